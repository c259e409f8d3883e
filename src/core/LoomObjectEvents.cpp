// Events of page objects: the JavaScript statement of each event action, the
// inline event-handler attributes and e-commerce data attributes of an
// object's element, the scroll-view and listener scripts, the questions which
// actions and script features an object uses, and the publication of the
// files that actions name.
//
// Escaping. Object names and event values end up inside JavaScript string
// literals, which in turn sit inside HTML attributes or script blocks. Each
// value is escaped for the innermost context first: ids used in CSS selectors
// get CSS escapes, then every literal gets JavaScript string escapes (quotes,
// backslashes, "&", "<", ">" and control characters as escape sequences, so a
// literal never holds a character that HTML or a script block would read),
// and finally the whole attribute value is HTML-escaped. The author's own
// script (the code of a "Javascript" action) is written as typed.

#include "core/LoomDoc.h"
#include "core/LoomObject.h"
#include "core/LoomPage.h"
#include "core/ObjectKind.h"
#include "util/Escaping.h"
#include "util/Files.h"
#include "util/Links.h"
#include "util/TextHelpers.h"

#include <wx/log.h>

#include <algorithm>
#include <array>
#include <climits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

const wxString kSelf = L"(self)";

// The 72 HTML event names, in the order their attributes are written.
const std::array<const wchar_t*, 72> kHtmlEventNames = {
    L"onclick",        L"ondblclick",       L"onload",           L"onmouseenter", L"onmouseleave",
    L"onmousemove",    L"onmouseover",      L"onmouseout",       L"onmousedown",  L"onmouseup",
    L"onsubmit",       L"onreset",          L"onselect",         L"onfocus",      L"onfocusin",
    L"onfocusout",     L"onblur",           L"onchange",         L"onhelp",       L"onkeydown",
    L"onkeypress",     L"onkeyup",          L"onscroll",         L"onabort",      L"onunload",
    L"oncanplay",      L"oncanplaythrough", L"ondurationchange", L"onemptied",    L"onended",
    L"onerror",        L"onloadeddata",     L"onloadedmetadata", L"onloadstart",  L"onpause",
    L"onplay",         L"onplaying",        L"onprogress",       L"onratechange", L"onreadystatechange",
    L"onseeked",       L"onseeking",        L"onstalled",        L"onsuspend",    L"ontimeupdate",
    L"onvolumechange", L"onwaiting",        L"oncontextmenu",    L"oninput",      L"oninvalid",
    L"onafterprint",   L"onbeforeprint",    L"onbeforeonload",   L"onhaschange",  L"onmessage",
    L"onoffline",      L"ononline",         L"onpagehide",       L"onpageshow",   L"onpopstate",
    L"onredo",         L"onresize",         L"onstorage",        L"onundo",       L"ondrag",
    L"ondragend",      L"ondragenter",      L"ondragleave",      L"ondragover",   L"ondragstart",
    L"ondrop",         L"onwheel"};

// Positions of the two click events in kHtmlEventNames.
constexpr int kOnClick = 0;
constexpr int kOnDblClick = 1;

// Triggers of the listener script (CSS animation, transition and touch events).
const std::array<const wchar_t*, 8> kListenerTriggers = {
    L"onAnimationStart", L"onAnimationEnd", L"onAnimationIteration", L"onTransitionEnd",
    L"ontouchcancel",    L"ontouchend",     L"ontouchmove",          L"ontouchstart"};

// Feature names of the e-commerce platforms, by platform number.
const std::array<const wchar_t*, 8> kEcommerceFeatures = {
    L"ecommerce-ewcid",    L"ecommerce-gumroad", L"ecommerce-paddle",       L"ecommerce-paypal",
    L"ecommerce-snipcart", L"ecommerce-stripe",  L"ecommerce-vibracartpro", L"ecommerce-webmoney"};

// Text for the inside of a JavaScript string literal, quoted either way. A
// text holding "<?" is server code and stays as typed, as the HTML escapers
// leave it, so that it still runs on the server.
wxString JsText(const wxString& text) { return text.Contains(L"<?") ? text : JsStringEscape(text); }

// An id as a CSS identifier for "#id" selectors: characters other than
// letters, digits, "_", "-" and non-ASCII ones get a backslash; a leading
// digit (or a digit after a leading "-") a hexadecimal escape. Ordinary names
// come back unchanged.
wxString CssIdent(const wxString& id) {
  wxString out;
  size_t index = 0;
  for (wxUniChar ch : id) {
    const wxUint32 c = ch.GetValue();
    const bool digit = c >= '0' && c <= '9';
    if (c == 0) {
      out += wxUniChar(0xFFFD);
    } else if (c < 0x20 || c == 0x7F || (digit && (index == 0 || (index == 1 && id[0] == '-')))) {
      out += wxString::Format("\\%x ", static_cast<unsigned>(c));
    } else if (c >= 0x80 || digit || c == '_' || c == '-' || (c >= 'a' && c <= 'z') ||
               (c >= 'A' && c <= 'Z')) {
      if (index == 0 && c == '-' && id.length() == 1) {
        out += L"\\-";
      } else {
        out += ch;
      }
    } else {
      out += '\\';
      out += ch;
    }
    ++index;
  }
  return out;
}

// An id inside a selector literal ("'#" + Sel(id) + "'").
wxString Sel(const wxString& id) { return JsText(CssIdent(id)); }

// A quoted string literal.
wxString Quote(const wxString& text) { return L"'" + JsText(text) + L"'"; }

bool IsAsciiIdentifierPart(const wxString& text) {
  if (text.empty()) return false;
  for (wxUniChar ch : text) {
    const wxUint32 c = ch.GetValue();
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
          c == '$')) {
      return false;
    }
  }
  return true;
}

// A global name made of a prefix and an object name ("openLightboxName",
// "playerName"): written plainly when the name fits an identifier, else
// looked up on window so that the statement stays valid script.
wxString GlobalName(const wxString& prefix, const wxString& name) {
  if (IsAsciiIdentifierPart(name)) return prefix + name;
  return L"window[" + Quote(prefix + name) + L"]";
}

// A value the statement writes without quotes (a number, an angle, a check
// state): written as typed when it is a number or true/false, otherwise as a
// string literal so the statement stays valid.
wxString BareValue(const wxString& text) {
  if (text == L"true" || text == L"false") return text;
  size_t i = 0;
  const size_t n = text.length();
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  size_t digits = 0;
  while (i < n && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
  if (i < n && text[i] == '.') {
    ++i;
    while (i < n && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
  }
  if (digits > 0 && i < n && (text[i] == 'e' || text[i] == 'E')) {
    size_t j = i + 1;
    if (j < n && (text[j] == '+' || text[j] == '-')) ++j;
    size_t expDigits = 0;
    while (j < n && text[j] >= '0' && text[j] <= '9') ++j, ++expDigits;
    if (expDigits > 0) i = j;
  }
  if (digits > 0 && i == n) return text;
  return Quote(text);
}

// An identifier made of an object name for function names: MakeIdentifier,
// then any character that cannot be part of an identifier becomes "_".
wxString ScriptIdentifier(const wxString& text) {
  wxString out;
  for (wxUniChar ch : text) {
    const wxUint32 c = ch.GetValue();
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                    c == '$' || (c >= 0x80 && wxIsalnum(ch));
    out += ok ? ch : wxUniChar('_');
  }
  return out;
}

int ParseDecimal(const wxString& text) {
  long value = 0;
  if (!text.ToLong(&value)) return 0;
  if (value > INT_MAX || value < INT_MIN) return 0;
  return static_cast<int>(value);
}

wxString Attribute(const wxString& name, const wxString& value) {
  return name + L"=\"" + HtmlEscape(value) + L"\"";
}

}  // namespace

// ---- Kinds and kind settings ------------------------------------------------

const CLoomObject::EventTargetSettings* CLoomObject::EventSettingsOf(const CLoomObject* object) {
  return dynamic_cast<const EventTargetSettings*>(object);
}

namespace {

using Settings = CLoomObject::EventTargetSettings;

int SettingOf(const CLoomObject* object, Settings::Setting setting) {
  const Settings* settings = CLoomObject::EventSettingsOf(object);
  return settings != nullptr ? settings->GetEventTargetSetting(setting) : 0;
}

wxString TextOf(const CLoomObject* object, Settings::Setting setting) {
  const Settings* settings = CLoomObject::EventSettingsOf(object);
  return settings != nullptr ? settings->GetEventTargetText(setting) : wxString();
}

}  // namespace

// ---- Action statements -------------------------------------------------------

namespace {

// How Show, Hide, their effect forms and Toggle address a target.
struct TargetCategories {
  bool bootstrapModal = false;
  bool jqueryModal = false;
  bool lightbox = false;
  bool popover = false;
  bool tooltip = false;
  bool panel = false;
  bool overlay = false;
  bool toast = false;
};

bool IsTextInput(const CLoomObject* object) { return HasTrait(object, KindTrait::TextInput); }

}  // namespace

wxString CLoomObject::GetClassSwitchScript(const wxString& className) {
  const wxString id = (NeedsOuterWrapper() ? L"lw_" : L"") + m_name;
  return L"SetClass('#" + Sel(id) + L"','" + JsText(className) + L"')";
}

wxString CLoomObject::GetActionScript(const CEventEx& event) {
  int kind = event.m_action;
  if (kind < 0 || kind >= kEventActionCount || kind == kEventEcommerce) return wxString();

  const wxString target = event.m_target == kSelf ? m_name : event.m_target;
  auto wrapped = [&]() { return NamedObjectNeedsOuterWrapper(target) ? L"lw_" + target : target; };
  auto animated = [&]() { return TargetsOuterWrapper(target) ? L"lw_" + target : target; };
  CLoomObject* found = nullptr;
  bool searched = false;
  auto object = [&]() -> CLoomObject* {
    if (!searched) {
      found = FindNamedObject(target);
      searched = true;
    }
    return found;
  };
  auto is = [&](KindRole role) { return IsKind(object(), role); };
  // The element through which a popover or tooltip target is shown.
  auto popupId = [&]() -> wxString {
    wxString name;
    if (is(KindRole::Card)) {
      name = TextOf(object(), Settings::kCardPopoverElement);
    } else if (is(KindRole::ToolTip)) {
      name = TextOf(object(), Settings::kTooltipTarget);
    } else {
      return target;
    }
    return NamedObjectNeedsOuterWrapper(name) ? L"lw_" + name : name;
  };
  auto bootstrapTooltip = [&]() {
    return is(KindRole::ToolTip) && SettingOf(object(), Settings::kTooltipStyle) == 1;
  };
  const wxString effect = event.GetEffectName();
  const wxString easing = event.GetEasingName();
  const wxString duration = IntToString(event.m_length);
  auto easingArgument = [&]() { return event.m_easing != 0 ? L", '" + JsText(easing) + L"'" : wxString(); };

  TargetCategories cat;
  const bool showHide = kind == kEventShow || kind == kEventHide || kind == kEventShowEffect ||
                        kind == kEventHideEffect || kind == kEventToggle;
  if (showHide) {
    cat.bootstrapModal = IsNamedTargetOfKind(target, 'B');
    cat.jqueryModal = !cat.bootstrapModal && IsNamedTargetOfKind(target, 6);
    cat.lightbox = !cat.bootstrapModal && !cat.jqueryModal && IsNamedTargetOfKind(target, 8);
    cat.popover =
        !cat.bootstrapModal && !cat.jqueryModal && !cat.lightbox && IsNamedTargetOfKind(target, 'M');
    cat.tooltip = !cat.bootstrapModal && !cat.jqueryModal && !cat.lightbox && !cat.popover &&
                  IsNamedTargetOfKind(target, 'X');
    cat.panel = is(KindRole::PanelMenu) || IsNamedTargetOfKind(target, 7);
    cat.overlay = is(KindRole::OverlayMenu);
    cat.toast = is(KindRole::Toast);
  }
  // Effects have no meaning for modals, pop-ups, panels, overlays and toasts:
  // those are shown and hidden their own way.
  if ((kind == kEventShowEffect || kind == kEventHideEffect) &&
      (cat.bootstrapModal || cat.jqueryModal || cat.lightbox || cat.popover || cat.panel || cat.tooltip ||
       cat.overlay || cat.toast)) {
    kind = kind == kEventShowEffect ? kEventShow : kEventHide;
  }

  switch (kind) {
    case kEventShow:
    case kEventHide: {
      const bool show = kind == kEventShow;
      if (cat.bootstrapModal)
        return L"$('#" + Sel(target) + L"').modal('" + (show ? L"show" : L"hide") + L"')";
      if (cat.jqueryModal)
        return L"$('#" + Sel(wrapped()) + L"').dialog('" + (show ? L"open" : L"close") + L"')";
      if (cat.panel) return wxString(show ? L"ShowPanel(" : L"HidePanel(") + Quote(target) + L", event)";
      if (cat.overlay) {
        return wxString(show ? L"$.overlay.show" : L"$.overlay.hide") + L"($('#" + Sel(target) +
               L"-overlay'))";
      }
      if (cat.lightbox) return GlobalName(show ? L"openLightbox" : L"closeLightbox", target) + L"()";
      if (cat.popover) return L"$('#" + Sel(popupId()) + L"').popover('" + (show ? L"show" : L"hide") + L"')";
      if (cat.tooltip) {
        if (bootstrapTooltip()) {
          return L"bootstrap.Tooltip.getInstance('#" + Sel(popupId()) + L"')." + (show ? L"show" : L"hide") +
                 L"()";
        }
        return L"$('#" + Sel(popupId()) + L"').tooltip('" + (show ? L"open" : L"close") + L"')";
      }
      if (cat.toast) return L"$('#" + Sel(target) + L"').toast('" + (show ? L"show" : L"hide") + L"')";
      if (UsesDisplayToggle(target)) {
        return L"ShowObjectWithEffect(" + Quote(wrapped()) + (show ? L", 1" : L", 0") + L", 'fade', 1)";
      }
      return L"ShowObject(" + Quote(wrapped()) + (show ? L", 1)" : L", 0)");
    }
    case kEventMove:
      return L"MoveObject(" + Quote(wrapped()) + L"," + IntToString(event.m_x) + L"," +
             IntToString(event.m_y) + L")";
    case kEventSetImage: {
      const wxString image = IsHttpUrl(event.m_value) ? event.m_value : GetPublishedPath(event.m_value);
      return L"SetImage(" + Quote(target) + L"," + Quote(image) + L")";
    }
    case kEventJavascript: {
      wxString code = event.m_code;
      code.Replace(L"$ID$", JsText(target));
      return code;
    }
    case kEventMediaPlay:
    case kEventMediaPause:
    case kEventMediaStop: {
      const int which = kind - kEventMediaPlay;  // 0 play, 1 pause, 2 stop
      auto pick = [&](const wchar_t* play, const wchar_t* pause, const wchar_t* stop) {
        return wxString(which == 0 ? play : which == 1 ? pause : stop);
      };
      const wxString sel = Sel(target);
      if (is(KindRole::Carousel)) {
        CLoomObject* carousel = object();
        if (SettingOf(carousel, Settings::kCarouselFullPage) != 0) return wxString();
        if (SettingOf(carousel, Settings::kCarouselBootstrap) != 0) {
          return L"bootstrap.Carousel.getInstance('#" + sel + L"')." + pick(L"cycle", L"pause", L"pause") +
                 L"()";
        }
        if (SettingOf(carousel, Settings::kCarouselEffectMode) < 5) {
          return L"$('#" + sel + L"').carousel('" + pick(L"start", L"stop", L"stop") + L"')";
        }
        return L"$('#" + sel + L"').carouseleffects('" + pick(L"start", L"stop", L"stop") + L"')";
      }
      if (is(KindRole::CardContainer)) {
        return L"$('#" + sel + L"').trigger('" + pick(L"play", L"stop", L"stop") + L".owl.autoplay')";
      }
      if (is(KindRole::YouTube)) {
        return GlobalName(L"player", target) + L"." + pick(L"playVideo", L"pauseVideo", L"pauseVideo") +
               L"()";
      }
      if (is(KindRole::Vimeo))
        return GlobalName(L"player", target) + L"." + pick(L"play", L"pause", L"pause") + L"()";
      if (is(KindRole::Lottie)) {
        return L"document.getElementById(" + Quote(target) + L")." + pick(L"play", L"pause", L"stop") + L"()";
      }
      const bool logo = is(KindRole::Logo);
      const bool headline = !logo && is(KindRole::AnimatedHeadline);
      if (logo || headline) {
        const bool text = logo ? SettingOf(object(), Settings::kLogoAnimatedText) != 0
                               : SettingOf(object(), Settings::kHeadlineSvg) == 0;
        if (text) return L"$('#" + sel + L"').animatetext('" + pick(L"start", L"pause", L"stop") + L"')";
        return L"$('#" + sel + L" svg').animatesvg('" + pick(L"animate", L"stop", L"stop") + L"')";
      }
      if (is(KindRole::Shape) || is(KindRole::Polygon)) {
        return L"$('#" + sel + L"').animatesvg('" + pick(L"animate", L"stop", L"stop") + L"')";
      }
      return pick(L"PlayAudio(", L"PauseAudio(", L"StopAudio(") + Quote(target) + L")";
    }
    case kEventSlideShowNext:
    case kEventSlideShowPrevious: {
      const bool next = kind == kEventSlideShowNext;
      const wxString sel = Sel(target);
      const wxString swiper =
          L"document.querySelector('#" + sel + L"').swiper." + (next ? L"slideNext()" : L"slidePrev()");
      const wxString bootstrap =
          L"bootstrap.Carousel.getInstance('#" + sel + L"')." + (next ? L"next()" : L"prev()");
      if (is(KindRole::CardContainer)) {
        const int layout = SettingOf(object(), Settings::kCardContainerLayout);
        if (static_cast<unsigned>(layout - 6) <= 3u) return swiper;
        return L"$('#" + sel + L"').owlCarousel('" + (next ? L"next" : L"prev") + L"')";
      }
      if (is(KindRole::Carousel)) {
        CLoomObject* carousel = object();
        if (SettingOf(carousel, Settings::kCarouselFullPage) != 0) {
          return next ? L"$.fn.fullpage.moveSectionDown()" : L"$.fn.fullpage.moveSectionUp()";
        }
        if (SettingOf(carousel, Settings::kCarouselBootstrap) != 0) return bootstrap;
        if (SettingOf(carousel, Settings::kCarouselEffectMode) < 5) {
          return L"$('#" + sel + L"').carousel('" + (next ? L"next" : L"prev") + L"')";
        }
        return L"$('#" + sel + L"').carouseleffects('" + (next ? L"next" : L"prev") + L"')";
      }
      if (is(KindRole::SlideShow)) {
        const int engine = SettingOf(object(), Settings::kSlideShowEngine);
        if (engine == 8) return swiper;
        if (engine == 4) return bootstrap;
        return L"$('#" + sel + L"').slideshow('" + (next ? L"nextimage" : L"previmage") + L"')";
      }
      return wxString();
    }
    case kEventSetClass: {
      CLoomObject* o = object();
      return o != nullptr ? o->GetClassSwitchScript(event.m_value) : wxString();
    }
    case kEventShowEffect:
    case kEventHideEffect: {
      const bool show = kind == kEventShowEffect;
      // While the scroll-view script asks, a fade of the object itself fades
      // to the object's own opacity rather than to fully opaque.
      if (m_scrollView && target == m_name && event.m_effect == 10) {
        const wxString opacity = show ? FloatToString(2, m_opacity / 100.0f) : wxString(L"0");
        return L"$('#" + Sel(wrapped()) + L"').stop().fadeTo(" + duration + L"," + opacity + L")";
      }
      return L"ShowObjectWithEffect(" + Quote(wrapped()) + (show ? L", 1, " : L", 0, ") + Quote(effect) +
             L", " + duration + easingArgument() + L")";
    }
    case kEventAnimateJs:
      return L"Animate(" + Quote(wrapped()) + L", " + Quote(event.m_left) + L", " + Quote(event.m_top) +
             L", " + Quote(event.m_width) + L", " + Quote(event.m_height) + L", " + Quote(event.m_opacity) +
             L", " + IntToString(event.m_duration) + L", " + Quote(event.m_angle) + L")";
    case kEventRotate:
      return L"Rotate(" + Quote(wrapped()) + L", " + BareValue(event.m_angle) + L")";
    case kEventTimerStart:
      return L"TimerStart" + KeepAlphanumeric(target) + L"()";
    case kEventTimerStop:
      return L"TimerStop" + KeepAlphanumeric(target) + L"()";
    case kEventToggle: {
      if (cat.bootstrapModal) return L"$('#" + Sel(target) + L"').modal('toggle')";
      if (cat.popover && !cat.panel) return L"$('#" + Sel(popupId()) + L"').popover('toggle')";
      if (cat.tooltip && !cat.panel) {
        if (bootstrapTooltip()) return L"bootstrap.Tooltip.getInstance('#" + Sel(popupId()) + L"').toggle()";
        return L"$('#" + Sel(popupId()) + L"').tooltip('open')";
      }
      if (!cat.panel) {
        return L"Toggle(" + Quote(wrapped()) + L", " + Quote(effect) + L", " + duration + easingArgument() +
               L")";
      }
      return L"TogglePanel(" + Quote(target) + L", event)";
    }
    case kEventToggleClass:
      return L"ToggleStyle(" + Quote(wrapped()) + L", " + Quote(event.m_value) + L", " + duration + L", " +
             Quote(easing) + L")";
    case kEventCss3AnimationPause:
      return L"AnimationPause(" + Quote(animated()) + L")";
    case kEventCss3AnimationResume:
      return L"AnimationResume(" + Quote(animated()) + L")";
    case kEventLink:
      return L"window.location.href=" + Quote(ResolveSmartLink(this, event.m_value));
    case kEventAnimateCss3:
      return L"AnimateCss(" + Quote(wrapped()) + L", " + Quote(event.m_value) + L", " + duration + L", " +
             IntToString(event.m_duration) + L")";
    case kEventFormSubmit:
      return L"document.getElementById(" + Quote(target) + L").submit()";
    case kEventFormReset:
      return L"document.getElementById(" + Quote(target) + L").reset()";
    case kEventDisable:
    case kEventEnable: {
      const bool disable = kind == kEventDisable;
      if (IsJQueryButtonTarget(target)) {
        return L"$('#" + Sel(target) + L"').button('option','disabled'," + (disable ? L"true)" : L"false)");
      }
      wxString id = target;
      if (is(KindRole::FileUpload) && SettingOf(object(), Settings::kFileUploadButton) != 0) id += L"-file";
      return L"document.getElementById(" + Quote(id) + L").disabled=" + (disable ? L"true" : L"false");
    }
    case kEventSetValue: {
      const wxString& value = event.m_value;
      const wxString sel = Sel(target);
      if (is(KindRole::Progressbar)) {
        const int style = SettingOf(object(), Settings::kProgressbarStyle);
        if (style == 0) return L"$('#" + sel + L"').progressbar('option','value'," + BareValue(value) + L")";
        if (style == 1)
          return L"document.querySelector('#" + sel + L" .progress-bar').style.width=" + Quote(value + L"%");
        return L"document.querySelector('#" + sel + L"').style.setProperty('--percentage', " +
               BareValue(value) + L")";
      }
      if (is(KindRole::Label) || is(KindRole::Heading))
        return L"document.querySelector('#" + sel + L"').innerText=" + Quote(value);
      if (is(KindRole::Text))
        return L"document.querySelector('#" + Sel(wrapped()) + L"').innerHTML=" + Quote(value);
      if (IsTextInput(object())) return L"document.querySelector('#" + sel + L"').value=" + Quote(value);
      const bool flipSwitch = is(KindRole::FlipSwitch);
      if (flipSwitch || is(KindRole::Button)) {
        const bool checkable =
            flipSwitch || static_cast<unsigned>(SettingOf(object(), Settings::kButtonKind)) <= 1u;
        if (checkable) return L"document.querySelector('#" + sel + L"').checked=" + BareValue(value);
        return L"document.querySelector('#" + sel + L"').value=" + Quote(value);
      }
      if (is(KindRole::Slider))
        return L"$('#" + sel + L"').slider('option','value'," + BareValue(value) + L")";
      if (is(KindRole::Badge))
        return L"document.querySelector('#" + sel + L"-text').innerText=" + Quote(value);
      return wxString();
    }
    case kEventToggleDarkScheme:
      return L"document.documentElement.classList.toggle('darktheme');setCookie('darktheme', "
             L"document.documentElement.classList.contains('darktheme') ? 'true' : '', 7)";
    case kEventPrintDocument:
      return L"window.print()";
    case kEventPrintElement:
      return L"printElement(" + Quote(wrapped()) + L")";
    case kEventClipboardCopy:
      return L"navigator.clipboard.writeText(document.getElementById(" + Quote(target) + L")." +
             (IsTextInput(object()) ? L"value)" : L"innerText)");
    case kEventClipboardPaste:
      return L"navigator.clipboard.readText().then(text => document.getElementById(" + Quote(target) + L")." +
             (IsTextInput(object()) ? L"value = text)" : L"innerText = text)");
    default:
      return wxString();
  }
}

// ---- Event attributes and e-commerce buttons ----------------------------------

namespace {

// The absolute address of a success or cancel page of a shop button: a page
// of the site chosen by smart link, a web address as typed, else the site.
wxString ShopPageAddress(const CLoomDoc* doc, const wxString& base, const wxString& field) {
  const wxString smart = L"smartlink://page";
  const int at = field.Find(smart);
  if (at != wxNOT_FOUND && doc != nullptr) {
    const wxString digits = field.Mid(at + smart.length(), 5);
    long id = 0;
    if (digits.length() == 5 && IsDigits(digits) && digits.ToLong(&id)) {
      if (CLoomPageItem* item = doc->FindPageItemById(static_cast<int>(id))) {
        wxString address = base + doc->GetRelativePath(item, nullptr);
        address.Replace(L"\\", L"/");
        return address + item->GetName() + L"." + item->GetExtension();
      }
    }
    return base;
  }
  if (at == wxNOT_FOUND && IsHttpUrl(field)) return field;
  return base;
}

}  // namespace

bool CLoomObject::UsesEcommercePlatform(const wxString& featureName, const CEventExList& events) {
  for (const CEventEx& event : events) {
    if (event.m_action != kEventEcommerce) continue;
    if (event.m_y >= 0 && event.m_y < static_cast<int>(kEcommerceFeatures.size()) &&
        featureName == kEcommerceFeatures[event.m_y]) {
      return true;
    }
  }
  return false;
}

namespace {

// The HTML event names as strings, made once.
const std::array<wxString, kHtmlEventNames.size()>& HtmlEventNames() {
  static const std::array<wxString, kHtmlEventNames.size()> names = [] {
    std::array<wxString, kHtmlEventNames.size()> made;
    for (size_t i = 0; i < made.size(); ++i) made[i] = kHtmlEventNames[i];
    return made;
  }();
  return names;
}

// The position of an event name in kHtmlEventNames, ignoring case, or -1.
int HtmlEventIndex(const wxString& name) {
  using Index = std::unordered_map<wxString, int, wxStringHash, wxStringEqual>;
  static const Index index = [] {
    Index made;
    const auto& names = HtmlEventNames();
    for (size_t i = 0; i < names.size(); ++i) made.emplace(names[i], static_cast<int>(i));
    return made;
  }();
  // The names are lower-case ASCII: lowering the event name the way the
  // case-blind comparison lowers each character finds the same one.
  const auto it = index.find(name.Lower());
  return it != index.end() ? it->second : -1;
}

}  // namespace

wxString CLoomObject::GetEventAttributes() {
  if (m_events.empty()) return wxString();
  auto ecommerceAttributes = [this](const CEventEx& event) -> wxString {
    const wxString& code = event.m_code;
    auto field = [&code](int index) { return GetDelimitedField(code, index); };
    const wxString siteAddress = m_document != nullptr ? m_document->m_siteAddress : wxString();
    const wxString base = siteAddress.EndsWith(L"/") ? siteAddress : siteAddress + L"/";
    const wxString success = ShopPageAddress(m_document, base, field(2));
    const wxString cancel = ShopPageAddress(m_document, base, field(3));
    wxArrayString a;
    switch (event.m_y) {
      case 0:
        if (!field(0).empty()) {
          a.Add(Attribute(L"data-ecommerce-platform", L"ecwid"));
          a.Add(Attribute(L"data-ecwid-product-id", field(0)));
        } else {
          a.Add(Attribute(L"data-ecommerce-platform", L"ecwid-cart"));
        }
        break;
      case 1:
        a.Add(Attribute(L"data-ecommerce-platform", L"gumroad"));
        a.Add(Attribute(L"data-gumroad-single-product", ParseDecimal(field(9)) == 1 ? L"true" : L"false"));
        a.Add(Attribute(L"data-href", field(0)));
        break;
      case 2:
        a.Add(Attribute(L"data-ecommerce-platform", L"paddle"));
        a.Add(Attribute(L"data-theme", L"none"));
        a.Add(Attribute(L"data-product", field(0)));
        a.Add(Attribute(L"data-allow-quantity", ParseDecimal(field(9)) == 1 ? L"false" : L"true"));
        a.Add(Attribute(L"data-quantity", field(1)));
        a.Add(Attribute(L"data-coupon", field(4)));
        a.Add(Attribute(L"data-success", success));
        break;
      case 3: {
        const wxString account =
            m_document != nullptr ? GetDelimitedField(m_document->m_ecommerceAccounts, 2) : wxString();
        a.Add(Attribute(L"data-ecommerce-platform", L"paypal"));
        a.Add(Attribute(L"data-business", account));
        a.Add(Attribute(L"data-item-name", field(8)));
        a.Add(Attribute(L"data-item-number", field(0)));
        a.Add(Attribute(L"data-amount", field(5)));
        a.Add(Attribute(L"data-currency-code", field(10)));
        a.Add(Attribute(L"data-success-url", success));
        a.Add(Attribute(L"data-cancel-url", cancel));
        a.Add(Attribute(L"data-cmd", ParseDecimal(field(11)) == 1 ? L"_xclick" : L"_cart"));
        const std::array<std::pair<const wchar_t*, int>, 5> optional = {{{L"data-shipping", 12},
                                                                         {L"data-shipping2", 13},
                                                                         {L"data-handling", 14},
                                                                         {L"data-no_shipping", 15},
                                                                         {L"data-weight", 16}}};
        for (const auto& [name, index] : optional) {
          if (!field(index).empty()) a.Add(Attribute(name, field(index)));
        }
        break;
      }
      case 4:
        a.Add(Attribute(L"data-ecommerce-platform", L"snipcart"));
        if (!field(0).empty()) {
          wxString itemAddress = base;
          if (m_page != nullptr) {
            CLoomPageItem* item = m_page->GetPageItem();
            if (item == nullptr && m_document != nullptr) item = m_document->FindItemOfPage(m_page);
            if (item != nullptr) {
              if (m_document != nullptr) itemAddress += m_document->GetRelativePath(item, nullptr);
              itemAddress += item->GetName() + L"." + item->GetExtension();
            } else {
              itemAddress += m_page->m_name + L"." + m_page->m_extension;
            }
          }
          const wxString image = IsHttpUrl(field(7)) ? field(7) : GetPublishedPath(field(7));
          a.Add(Attribute(L"class", L"snipcart-add-item"));
          a.Add(Attribute(L"data-item-id", field(0)));
          a.Add(Attribute(L"data-item-name", field(8)));
          a.Add(Attribute(L"data-item-price", field(5)));
          a.Add(Attribute(L"data-item-url", itemAddress));
          a.Add(Attribute(L"data-item-description", field(6)));
          a.Add(Attribute(L"data-item-image", image));
        } else {
          a.Add(Attribute(L"class", L"snipcart-checkout"));
        }
        break;
      case 5:
        a.Add(Attribute(L"data-ecommerce-platform", L"stripe"));
        a.Add(Attribute(L"data-stripe-payment-mode", event.m_x != 0 ? L"subscription" : L"payment"));
        a.Add(Attribute(L"data-stripe-theme", L"none"));
        a.Add(Attribute(L"data-stripe-price-id", field(0)));
        a.Add(Attribute(L"data-stripe-quantity", field(1)));
        a.Add(Attribute(L"data-stripe-success-url", success));
        a.Add(Attribute(L"data-stripe-cancel-url", cancel));
        break;
      case 6:
        a.Add(Attribute(L"data-ecommerce-platform", L"vibracartpro"));
        a.Add(Attribute(L"data-product-id", field(0)));
        a.Add(Attribute(L"data-currency", field(10)));
        break;
      case 7:
        a.Add(Attribute(L"data-ecommerce-platform", L"webmoney"));
        a.Add(Attribute(L"data-payee-purse", field(0)));
        a.Add(Attribute(L"data-payment-desc", field(8)));
        a.Add(Attribute(L"data-payment-amount", field(5)));
        a.Add(Attribute(L"data-success-url", success));
        a.Add(Attribute(L"data-fail-url", cancel));
        break;
      default:
        break;
    }
    return JoinStrings(a, ' ');
  };

  // Only clicks are cancelled: changes, input, keys, submits and the clicks
  // of check boxes and radio buttons keep their default action.
  const CObjectKind& kind = KindOf(*this);
  const bool checkable =
      kind.Is(KindRole::FlipSwitch) ||
      (kind.Is(KindRole::Button) && static_cast<unsigned>(SettingOf(this, Settings::kButtonKind)) <= 1u);

  // The object's events by the position of their name in kHtmlEventNames,
  // in their own order within one name; events of other names write nothing.
  std::vector<std::pair<int, const CEventEx*>> named;
  named.reserve(m_events.size());
  for (const CEventEx& event : m_events) {
    const int index = HtmlEventIndex(event.m_event);
    if (index >= 0) named.emplace_back(index, &event);
  }
  std::stable_sort(named.begin(), named.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });

  wxString result;
  for (size_t first = 0; first < named.size();) {
    const int nameIndex = named[first].first;
    size_t last = first;
    while (last < named.size() && named[last].first == nameIndex) ++last;
    const wxString& name = HtmlEventNames()[nameIndex];
    wxString script;
    for (size_t k = first; k < last; ++k) {
      const CEventEx& event = *named[k].second;
      if (event.m_action == kEventEcommerce) {
        const wxString attributes = ecommerceAttributes(event);
        if (attributes.empty()) continue;
        if (!result.empty()) result += ' ';
        result += attributes;
        continue;
      }
      script += GetActionScript(event);
      if (!script.EndsWith(L";")) script += ';';
    }
    first = last;
    if (script.empty()) continue;
    const bool cancels = (nameIndex == kOnClick || nameIndex == kOnDblClick) && !checkable;
    if (!result.empty()) result += ' ';
    result += Attribute(name, cancels ? script + L"return false;" : script);
  }
  return result;
}

// ---- Questions about actions and features ------------------------------------

bool CLoomObject::UsesAction(int actionKind) const {
  CEventExList events;
  GetEvents(events);
  for (const CEventEx& event : events) {
    if (event.m_action != actionKind) continue;
    if (actionKind == kEventMediaPlay || actionKind == kEventMediaPause || actionKind == kEventMediaStop) {
      // A Bootstrap carousel plays and pauses through Bootstrap's own script.
      const wxString target = event.m_target == kSelf ? m_name : event.m_target;
      CLoomObject* o = FindNamedObject(target);
      if (o != nullptr && IsKind(o, KindRole::Carousel) && SettingOf(o, Settings::kCarouselBootstrap) != 0 &&
          SettingOf(o, Settings::kCarouselFullPage) == 0) {
        continue;
      }
    }
    return true;
  }
  auto hasCondition = [this](int conditionAction, bool displayToggleOnly) {
    for (const CCondition& condition : m_conditions) {
      if (condition.m_action == conditionAction &&
          (!displayToggleOnly || UsesDisplayToggle(condition.m_target))) {
        return true;
      }
    }
    return false;
  };
  switch (actionKind) {
    case kEventShow:
      return hasCondition(kConditionShow, false);
    case kEventHide:
      return hasCondition(kConditionHide, false);
    case kEventShowEffect:
    case kEventHideEffect: {
      // Plain show and hide of display-toggle targets are written with the
      // effect function.
      const int plain = actionKind == kEventShowEffect ? kEventShow : kEventHide;
      for (const CEventEx& event : events) {
        if (event.m_action != plain) continue;
        if (UsesDisplayToggle(event.m_target == kSelf ? m_name : event.m_target)) return true;
      }
      return hasCondition(actionKind == kEventShowEffect ? kConditionShow : kConditionHide, true);
    }
    case kEventSetClass:
      return hasCondition(kConditionSetClass, false);
    default:
      return false;
  }
}

bool CLoomObject::UsesEvent(const wxString& eventName) const {
  for (const CAnimation& animation : m_animations) {
    if (animation.m_name == eventName) return true;
  }
  CEventExList events;
  GetEvents(events);
  if (eventName == L"onscrollreveal") {
    for (const CEventEx& event : events) {
      if (event.m_event == L"onscrollreveal" || event.m_event == L"onscrollrevealpartial" ||
          event.m_event == L"onscrollhide") {
        return true;
      }
    }
    for (int position = 0; position < 2; ++position) {
      if (!m_dividerName[position].empty() && m_dividerShowOnScroll[position]) return true;
    }
    return false;
  }
  if (eventName == L"video-background") return m_style.backgroundMode[0] == CLoomStyle::kBackgroundVideo;
  if (UsesEcommercePlatform(eventName, events)) return true;
  for (const CEventEx& event : events) {
    if (event.m_action == kEventAnimateCss3 && event.m_value == eventName) return true;
  }
  for (const CTransition& transition : m_transitions) {
    if (transition.m_property == L"animation-name" && transition.m_value == eventName &&
        transition.m_trigger != kTriggerScroll) {
      return true;
    }
  }
  return false;
}

void CLoomObject::CollectEventScriptFiles(wxArrayString& files) {
  if (UsesAction(kEventShowEffect) || UsesAction(kEventHideEffect) || UsesAction(kEventToggle)) {
    AddUniqueString(files, L"jquery-1.12.4.min.js");
    AddUniqueString(files, L"jquery-ui.min.js");
  }
  if (UsesAction(kEventEcommerce)) AddUniqueString(files, L"jquery-1.12.4.min.js");
}

// ---- Page scripts ---------------------------------------------------------------

wxString CLoomObject::GetViewportScript() {
  if (m_events.empty()) return wxString();
  static const wxString kReveal = L"onscrollreveal", kPartial = L"onscrollrevealpartial",
                        kHide = L"onscrollhide";
  wxString reveal, partial, hide;
  m_scrollView = true;
  for (const CEventEx& event : m_events) {
    wxString* list = event.m_event == kReveal    ? &reveal
                     : event.m_event == kPartial ? &partial
                     : event.m_event == kHide    ? &hide
                                                 : nullptr;
    if (list != nullptr) *list += L"         " + GetActionScript(event) + L";\r\n";
  }
  m_scrollView = false;
  if (reveal.empty() && partial.empty() && hide.empty()) return wxString();
  const wxString ident = ScriptIdentifier(MakeIdentifier(m_name));
  const wxString view = Sel((NamedObjectNeedsOuterWrapper(m_name) ? L"lw_" : L"") + m_name);

  wxString s = L"   function onScroll" + ident + L"()\r\n   {\r\n";
  if (m_page != nullptr && m_page->m_disableScrollOnSmallScreens) {
    if (!m_page->m_scrollDisableWidth.empty()) {
      s += L"      if ($(window).width() < " + m_page->m_scrollDisableWidth + L")\r\n";
      s += L"         return;\r\n";
    }
    if (!m_page->m_scrollDisableBrowsers.empty()) {
      s += L"      if ((/" + m_page->m_scrollDisableBrowsers +
           L"/i).test(navigator.userAgent || navigator.vendor))\r\n";
      s += L"         return;\r\n";
    }
  }
  s += L"      var $obj = $(\"#" + view + L"\");\r\n";
  if (!reveal.empty()) {
    s += L"      if (!$obj.hasClass(\"in-viewport\") && $obj.inViewPort(false))\r\n      {\r\n";
    s += L"         $obj.addClass(\"in-viewport\");\r\n" + reveal + L"      }\r\n";
  }
  if (!partial.empty()) {
    s += L"      if (!$obj.hasClass(\"in-viewport\") && $obj.inViewPort(true))\r\n      {\r\n";
    s += L"         $obj.addClass(\"in-viewport\");\r\n" + partial + L"      }\r\n";
  }
  if (!hide.empty()) {
    const bool shown = !reveal.empty() || !partial.empty();
    if (shown) s += L"      else\r\n";
    s += L"      if ($obj.hasClass(\"in-viewport\") && !$obj.inViewPort(true))\r\n      {\r\n";
    s += L"         $obj.removeClass(\"in-viewport\");\r\n" + hide + L"      }\r\n";
    if (!shown) {
      s += L"      else\r\n      if ($obj.inViewPort(false))\r\n      {\r\n";
      s += L"         $obj.addClass(\"in-viewport\");\r\n      }\r\n";
    }
  }
  s += L"   }\r\n";
  if (!hide.empty()) {
    s += L"   if (!$('#" + view + L"').inViewPort(true))\r\n   {\r\n      $('#" + view +
         L"').addClass(\"in-viewport\");\r\n   }\r\n";
  }
  s += L"   onScroll" + ident + L"();\r\n   $(window).scroll(function(event)\r\n   {\r\n      onScroll" +
       ident + L"();\r\n   });\r\n";
  return s;
}

wxString CLoomObject::GetListenerScript() {
  if (m_events.empty()) return wxString();
  // The object's part of the function names, made when a trigger is used.
  wxString ident;
  auto identifier = [&]() -> const wxString& {
    if (ident.empty()) {
      wxString safe = m_name;
      MakeSafeFileName(safe);
      safe.Replace(L"-", L"");
      ident = ScriptIdentifier(safe);
    }
    return ident;
  };

  static const std::array<wxString, kListenerTriggers.size()> triggers = [] {
    std::array<wxString, kListenerTriggers.size()> made;
    for (size_t i = 0; i < made.size(); ++i) made[i] = kListenerTriggers[i];
    return made;
  }();
  wxString functions, listeners;
  for (const wxString& trigger : triggers) {
    wxString body;
    for (const CEventEx& event : m_events) {
      if (!event.m_event.IsSameAs(trigger, false)) continue;
      body += L"   " + GetActionScript(event);
      if (!body.EndsWith(L";")) body += ';';
      body += L"\r\n";
    }
    if (body.empty()) continue;
    functions += L"function " + trigger + identifier() + L"(e)\r\n{\r\n" + body + L"}\r\n";
    listeners +=
        L"   el.addEventListener('" + trigger.Mid(2).Lower() + L"', " + trigger + identifier() + L");\r\n";
  }
  if (functions.empty()) return wxString();
  const CObjectKind& kind = KindOf(*this);
  const bool wrapped = kind.Is(KindRole::Text) || kind.Is(KindRole::Card);
  return L"var el = document.getElementById(" + Quote((wrapped ? L"lw_" : L"") + m_name) + L");\r\n" +
         L"if (el.addEventListener)\r\n{\r\n" + listeners + L"}\r\n" + functions;
}

// ---- Files named by actions ---------------------------------------------------

bool CLoomObject::PublishEventFiles(const wxString& publishFolder) {
  CEventExList events;
  GetEvents(events);
  auto publish = [&](const wxString& path) {
    if (path.empty() || IsHttpUrl(path)) return;
    wxString reason;
    if (!PublishFile(publishFolder, path, &reason)) {
      wxLogError("Cannot publish '%s': %s", path, reason);
    }
  };
  for (const CEventEx& event : events) {
    if (event.m_action == kEventSetImage) {
      publish(event.m_value);
    } else if (event.m_action == kEventEcommerce) {
      publish(GetDelimitedField(event.m_code, 7));
    }
  }
  return true;
}
