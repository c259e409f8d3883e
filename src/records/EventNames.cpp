#include "records/EventNames.h"

#include <wx/string.h>

#include <initializer_list>

#include "util/TextHelpers.h"

namespace {

void Append(wxArrayString& names, std::initializer_list<const wxChar*> add) {
  for (const wxChar* name : add) names.Add(name);
}

void Replace(wxArrayString& names, std::initializer_list<const wxChar*> add) {
  names.Clear();
  Append(names, add);
}

// "activate [01]" ... with the given formats per slide, slides 1 to 25.
void ReplaceWithSlideNames(wxArrayString& names, std::initializer_list<const wxChar*> formats) {
  names.Clear();
  for (int n = 1; n <= 25; ++n) {
    for (const wxChar* format : formats) names.Add(wxString::Format(format, n));
  }
}

// Names of form fields that take input, offered in HTML5 pages only.
void AppendHtml5InputNames(wxArrayString& names, bool html5) {
  if (html5) Append(names, {wxT("oncontextmenu"), wxT("oninput"), wxT("oninvalid")});
}

}  // namespace

wxArrayString GetBaseEventNames() {
  wxArrayString names;
  Append(names, {wxT("onclick"), wxT("ondblclick"), wxT("onkeydown"), wxT("onkeypress"), wxT("onkeyup"),
                 wxT("onmouseenter"), wxT("onmouseleave"), wxT("onmouseover"), wxT("onmouseout"),
                 wxT("onmousedown"), wxT("onmouseup"), wxT("onmousemove")});
  return names;
}

void AddEventNames(wxArrayString& names, int objectKind, int documentType) {
  const bool html5 = documentType == kDocTypeHtml5;
  if (html5) {
    Append(names, {wxT("ondrag"), wxT("ondragend"), wxT("ondragenter"), wxT("ondragleave"), wxT("ondragover"),
                   wxT("ondragstart"), wxT("ondrop"), wxT("onwheel"), wxT("onscroll"), wxT("ontouchcancel"),
                   wxT("ontouchend"), wxT("ontouchmove"), wxT("ontouchstart"), wxT("onanimationstart"),
                   wxT("onanimationend"), wxT("onanimationiteration"), wxT("ontransitionend"),
                   wxT("ondocumentready")});
  }
  if (objectKind != kEventKindCardItem && objectKind != kEventKindToast) {
    Append(names, {wxT("onscrollhide"), wxT("onscrollreveal"), wxT("onscrollrevealpartial")});
  }

  switch (objectKind) {
    case kEventKindPage:
      names.Add(wxT("onload"));
      AddUniqueString(names, wxT("onscroll"));
      names.Add(wxT("onunload"));
      if (html5) {
        Append(names, {wxT("onafterprint"), wxT("onbeforeprint"), wxT("onbeforeonload"), wxT("onblur"),
                       wxT("onerror"), wxT("onfocus"), wxT("onhaschange"), wxT("onmessage"), wxT("onoffline"),
                       wxT("ononline"), wxT("onpagehide"), wxT("onpageshow"), wxT("onpopstate"),
                       wxT("onredo"), wxT("onresize"), wxT("onstorage"), wxT("onundo")});
      }
      AddUniqueString(names, wxT("ondocumentready"));
      break;
    case kEventKindText:
    case kEventKindPushButton:
      Append(names, {wxT("onblur"), wxT("onfocus"), wxT("onfocusin"), wxT("onfocusout")});
      break;
    case kEventKindEditBox:
    case kEventKindComboBox:
      Append(names, {wxT("onselect"), wxT("onfocus"), wxT("onfocusin"), wxT("onfocusout"), wxT("onblur"),
                     wxT("onchange")});
      AppendHtml5InputNames(names, html5);
      break;
    case kEventKindCheckBox:
    case kEventKindRadioButton:
      Append(names, {wxT("onfocus"), wxT("onfocusin"), wxT("onfocusout"), wxT("onblur"), wxT("onchange")});
      AppendHtml5InputNames(names, html5);
      break;
    case kEventKindForm:
      Append(names, {wxT("onsubmit"), wxT("onreset")});
      if (html5) Append(names, {wxT("oncontextmenu"), wxT("onchange"), wxT("oninput")});
      break;
    case kEventKindVimeo:
      Replace(names, {wxT("cuechange"), wxT("ended"), wxT("error"), wxT("loaded"), wxT("pause"), wxT("play"),
                      wxT("progress"), wxT("seeked"), wxT("texttrackchange"), wxT("timeupdate"),
                      wxT("volumechange")});
      break;
    case kEventKindMedia:
      Replace(
          names,
          {wxT("onabort"),          wxT("oncanplay"),      wxT("oncanplaythrough"), wxT("ondurationchange"),
           wxT("onemptied"),        wxT("onended"),        wxT("onerror"),          wxT("onloadeddata"),
           wxT("onloadedmetadata"), wxT("onloadstart"),    wxT("onpause"),          wxT("onplay"),
           wxT("onplaying"),        wxT("onprogress"),     wxT("onratechange"),     wxT("onreadystatechange"),
           wxT("onseeked"),         wxT("onseeking"),      wxT("onstalled"),        wxT("onsuspend"),
           wxT("ontimeupdate"),     wxT("onvolumechange"), wxT("onwaiting")});
      break;
    case kEventKindBookmark:
      Replace(names, {wxT("onscrollhide"), wxT("onscrollreveal"), wxT("onscrollrevealpartial")});
      break;
    case kEventKindSlideShow:
      ReplaceWithSlideNames(names, {wxT("activate [%02d]")});
      break;
    case kEventKindCarousel:
      ReplaceWithSlideNames(names,
                            {wxT("activate [%02d]"), wxT("beforeActivate [%02d]"), wxT("deactivate [%02d]")});
      break;
    case kEventKindRecaptcha:
      Replace(names, {wxT("callback")});
      break;
    case kEventKindYouTube:
      Replace(names, {wxT("onbuffering"), wxT("onerror"), wxT("onended"), wxT("onpaused"), wxT("onplaying"),
                      wxT("onready"), wxT("onunstarted"), wxT("onvideocued")});
      break;
    case kEventKindJQueryDialog:
      Replace(names, {wxT("onclick")});
      break;
    case kEventKindTimer:
      Replace(names, {wxT("ontimer")});
      break;
    case kEventKindToast:
      Append(names, {wxT("hide"), wxT("hidden"), wxT("show"), wxT("shown")});
      break;
    case kEventKindLottie:
      Replace(names, {wxT("complete"), wxT("error"), wxT("frame"), wxT("freeze"), wxT("load"), wxT("loop"),
                      wxT("play"), wxT("pause"), wxT("ready"), wxT("stop"), wxT("onclick"),
                      wxT("onmouseenter"), wxT("onmouseleave")});
      break;
    case kEventKindRive:
      Replace(names, {wxT("onLoad"), wxT("onLoadError"), wxT("onPlay"), wxT("onPause"), wxT("onStop"),
                      wxT("onLoop"), wxT("onStateChange"), wxT("onAdvance"), wxT("RiveEvent")});
      break;
    case kEventKindVisibility:
      Replace(names,
              {wxT("onFixed"), wxT("onUnfixed"), wxT("onOffScreen"), wxT("onOnScreen"), wxT("onBottomPassed"),
               wxT("onBottomPassedReverse"), wxT("onBottomVisible"), wxT("onBottomVisibleReverse"),
               wxT("onPassing"), wxT("onPassingReverse"), wxT("onTopPassed"), wxT("onTopPassedReverse"),
               wxT("onTopVisible"), wxT("onTopVisibleReverse")});
      break;
    default:
      Append(names, {wxT("onblur"), wxT("onfocus")});
      break;
  }
}
