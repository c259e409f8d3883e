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

const wxString kSelf = "(self)";

// The 72 HTML event names, in the order their attributes are written.
const std::array<const char*, 72> kHtmlEventNames = {
    "onclick",        "ondblclick",       "onload",           "onmouseenter", "onmouseleave",
    "onmousemove",    "onmouseover",      "onmouseout",       "onmousedown",  "onmouseup",
    "onsubmit",       "onreset",          "onselect",         "onfocus",      "onfocusin",
    "onfocusout",     "onblur",           "onchange",         "onhelp",       "onkeydown",
    "onkeypress",     "onkeyup",          "onscroll",         "onabort",      "onunload",
    "oncanplay",      "oncanplaythrough", "ondurationchange", "onemptied",    "onended",
    "onerror",        "onloadeddata",     "onloadedmetadata", "onloadstart",  "onpause",
    "onplay",         "onplaying",        "onprogress",       "onratechange", "onreadystatechange",
    "onseeked",       "onseeking",        "onstalled",        "onsuspend",    "ontimeupdate",
    "onvolumechange", "onwaiting",        "oncontextmenu",    "oninput",      "oninvalid",
    "onafterprint",   "onbeforeprint",    "onbeforeonload",   "onhaschange",  "onmessage",
    "onoffline",      "ononline",         "onpagehide",       "onpageshow",   "onpopstate",
    "onredo",         "onresize",         "onstorage",        "onundo",       "ondrag",
    "ondragend",      "ondragenter",      "ondragleave",      "ondragover",   "ondragstart",
    "ondrop",         "onwheel"};

// Positions of the two click events in kHtmlEventNames.
constexpr int kOnClick = 0;
constexpr int kOnDblClick = 1;

// Triggers of the listener script (CSS animation, transition and touch events).
const std::array<const char*, 8> kListenerTriggers = {
    "onAnimationStart", "onAnimationEnd", "onAnimationIteration", "onTransitionEnd",
    "ontouchcancel",    "ontouchend",     "ontouchmove",          "ontouchstart"};

// Feature names of the e-commerce platforms, by platform number.
const std::array<const char*, 8> kEcommerceFeatures = {
    "ecommerce-ewcid",    "ecommerce-gumroad", "ecommerce-paddle",       "ecommerce-paypal",
    "ecommerce-snipcart", "ecommerce-stripe",  "ecommerce-vibracartpro", "ecommerce-webmoney"};

// Text for the inside of a JavaScript string literal, quoted either way. A
// text holding "<?" is server code and stays as typed, as the HTML escapers
// leave it, so that it still runs on the server.
wxString JsText(const wxString& text) {
  if (text.Contains("<?")) return text;
  wxString out;
  out.reserve(text.length() + 8);
  for (wxUniChar ch : text) {
    const wxUint32 c = ch.GetValue();
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\'':
        out += "\\'";
        break;
      case '"':
        out += "\\x22";
        break;
      case '&':
        out += "\\x26";
        break;
      case '<':
        out += "\\x3C";
        break;
      case '>':
        out += "\\x3E";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      case 0x2028:
        out += "\\u2028";
        break;
      case 0x2029:
        out += "\\u2029";
        break;
      default:
        if (c < 0x20 || c == 0x7F) {
          out += wxString::Format("\\x%02X", static_cast<unsigned>(c));
        } else {
          out += ch;
        }
    }
  }
  return out;
}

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
        out += "\\-";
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
wxString Quote(const wxString& text) { return "'" + JsText(text) + "'"; }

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
  return "window[" + Quote(prefix + name) + "]";
}

// A value the statement writes without quotes (a number, an angle, a check
// state): written as typed when it is a number or true/false, otherwise as a
// string literal so the statement stays valid.
wxString BareValue(const wxString& text) {
  if (text == "true" || text == "false") return text;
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
  return name + "=\"" + HtmlEscape(value) + "\"";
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
  const wxString id = (NeedsOuterWrapper() ? "lw_" : "") + m_name;
  return "SetClass('#" + Sel(id) + "','" + JsText(className) + "')";
}

wxString CLoomObject::GetActionScript(const CEventEx& event) {
  int kind = event.m_action;
  if (kind < 0 || kind >= kEventActionCount || kind == kEventEcommerce) return wxString();

  const wxString target = event.m_target == kSelf ? m_name : event.m_target;
  auto wrapped = [&]() { return NamedObjectNeedsOuterWrapper(target) ? "lw_" + target : target; };
  auto animated = [&]() { return TargetsOuterWrapper(target) ? "lw_" + target : target; };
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
    return NamedObjectNeedsOuterWrapper(name) ? "lw_" + name : name;
  };
  auto bootstrapTooltip = [&]() {
    return is(KindRole::ToolTip) && SettingOf(object(), Settings::kTooltipStyle) == 1;
  };
  const wxString effect = event.GetEffectName();
  const wxString easing = event.GetEasingName();
  const wxString duration = IntToString(event.m_length);
  auto easingArgument = [&]() { return event.m_easing != 0 ? ", '" + JsText(easing) + "'" : wxString(); };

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
      if (cat.bootstrapModal) return "$('#" + Sel(target) + "').modal('" + (show ? "show" : "hide") + "')";
      if (cat.jqueryModal) return "$('#" + Sel(wrapped()) + "').dialog('" + (show ? "open" : "close") + "')";
      if (cat.panel) return wxString(show ? "ShowPanel(" : "HidePanel(") + Quote(target) + ", event)";
      if (cat.overlay) {
        return wxString(show ? "$.overlay.show" : "$.overlay.hide") + "($('#" + Sel(target) + "-overlay'))";
      }
      if (cat.lightbox) return GlobalName(show ? "openLightbox" : "closeLightbox", target) + "()";
      if (cat.popover) return "$('#" + Sel(popupId()) + "').popover('" + (show ? "show" : "hide") + "')";
      if (cat.tooltip) {
        if (bootstrapTooltip()) {
          return "bootstrap.Tooltip.getInstance('#" + Sel(popupId()) + "')." + (show ? "show" : "hide") +
                 "()";
        }
        return "$('#" + Sel(popupId()) + "').tooltip('" + (show ? "open" : "close") + "')";
      }
      if (cat.toast) return "$('#" + Sel(target) + "').toast('" + (show ? "show" : "hide") + "')";
      if (UsesDisplayToggle(target)) {
        return "ShowObjectWithEffect(" + Quote(wrapped()) + (show ? ", 1" : ", 0") + ", 'fade', 1)";
      }
      return "ShowObject(" + Quote(wrapped()) + (show ? ", 1)" : ", 0)");
    }
    case kEventMove:
      return "MoveObject(" + Quote(wrapped()) + "," + IntToString(event.m_x) + "," + IntToString(event.m_y) +
             ")";
    case kEventSetImage: {
      const wxString image = IsHttpUrl(event.m_value) ? event.m_value : GetPublishedPath(event.m_value);
      return "SetImage(" + Quote(target) + "," + Quote(image) + ")";
    }
    case kEventJavascript: {
      wxString code = event.m_code;
      code.Replace("$ID$", JsText(target));
      return code;
    }
    case kEventMediaPlay:
    case kEventMediaPause:
    case kEventMediaStop: {
      const int which = kind - kEventMediaPlay;  // 0 play, 1 pause, 2 stop
      auto pick = [&](const char* play, const char* pause, const char* stop) {
        return wxString(which == 0 ? play : which == 1 ? pause : stop);
      };
      const wxString sel = Sel(target);
      if (is(KindRole::Carousel)) {
        CLoomObject* carousel = object();
        if (SettingOf(carousel, Settings::kCarouselFullPage) != 0) return wxString();
        if (SettingOf(carousel, Settings::kCarouselBootstrap) != 0) {
          return "bootstrap.Carousel.getInstance('#" + sel + "')." + pick("cycle", "pause", "pause") + "()";
        }
        if (SettingOf(carousel, Settings::kCarouselEffectMode) < 5) {
          return "$('#" + sel + "').carousel('" + pick("start", "stop", "stop") + "')";
        }
        return "$('#" + sel + "').carouseleffects('" + pick("start", "stop", "stop") + "')";
      }
      if (is(KindRole::CardContainer)) {
        return "$('#" + sel + "').trigger('" + pick("play", "stop", "stop") + ".owl.autoplay')";
      }
      if (is(KindRole::YouTube)) {
        return GlobalName("player", target) + "." + pick("playVideo", "pauseVideo", "pauseVideo") + "()";
      }
      if (is(KindRole::Vimeo))
        return GlobalName("player", target) + "." + pick("play", "pause", "pause") + "()";
      if (is(KindRole::Lottie)) {
        return "document.getElementById(" + Quote(target) + ")." + pick("play", "pause", "stop") + "()";
      }
      const bool logo = is(KindRole::Logo);
      const bool headline = !logo && is(KindRole::AnimatedHeadline);
      if (logo || headline) {
        const bool text = logo ? SettingOf(object(), Settings::kLogoAnimatedText) != 0
                               : SettingOf(object(), Settings::kHeadlineSvg) == 0;
        if (text) return "$('#" + sel + "').animatetext('" + pick("start", "pause", "stop") + "')";
        return "$('#" + sel + " svg').animatesvg('" + pick("animate", "stop", "stop") + "')";
      }
      if (is(KindRole::Shape) || is(KindRole::Polygon)) {
        return "$('#" + sel + "').animatesvg('" + pick("animate", "stop", "stop") + "')";
      }
      return pick("PlayAudio(", "PauseAudio(", "StopAudio(") + Quote(target) + ")";
    }
    case kEventSlideShowNext:
    case kEventSlideShowPrevious: {
      const bool next = kind == kEventSlideShowNext;
      const wxString sel = Sel(target);
      const wxString swiper =
          "document.querySelector('#" + sel + "').swiper." + (next ? "slideNext()" : "slidePrev()");
      const wxString bootstrap =
          "bootstrap.Carousel.getInstance('#" + sel + "')." + (next ? "next()" : "prev()");
      if (is(KindRole::CardContainer)) {
        const int layout = SettingOf(object(), Settings::kCardContainerLayout);
        if (static_cast<unsigned>(layout - 6) <= 3u) return swiper;
        return "$('#" + sel + "').owlCarousel('" + (next ? "next" : "prev") + "')";
      }
      if (is(KindRole::Carousel)) {
        CLoomObject* carousel = object();
        if (SettingOf(carousel, Settings::kCarouselFullPage) != 0) {
          return next ? "$.fn.fullpage.moveSectionDown()" : "$.fn.fullpage.moveSectionUp()";
        }
        if (SettingOf(carousel, Settings::kCarouselBootstrap) != 0) return bootstrap;
        if (SettingOf(carousel, Settings::kCarouselEffectMode) < 5) {
          return "$('#" + sel + "').carousel('" + (next ? "next" : "prev") + "')";
        }
        return "$('#" + sel + "').carouseleffects('" + (next ? "next" : "prev") + "')";
      }
      if (is(KindRole::SlideShow)) {
        const int engine = SettingOf(object(), Settings::kSlideShowEngine);
        if (engine == 8) return swiper;
        if (engine == 4) return bootstrap;
        return "$('#" + sel + "').slideshow('" + (next ? "nextimage" : "previmage") + "')";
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
        const wxString opacity = show ? FloatToString(2, m_opacity / 100.0f) : wxString("0");
        return "$('#" + Sel(wrapped()) + "').stop().fadeTo(" + duration + "," + opacity + ")";
      }
      return "ShowObjectWithEffect(" + Quote(wrapped()) + (show ? ", 1, " : ", 0, ") + Quote(effect) + ", " +
             duration + easingArgument() + ")";
    }
    case kEventAnimateJs:
      return "Animate(" + Quote(wrapped()) + ", " + Quote(event.m_left) + ", " + Quote(event.m_top) + ", " +
             Quote(event.m_width) + ", " + Quote(event.m_height) + ", " + Quote(event.m_opacity) + ", " +
             IntToString(event.m_duration) + ", " + Quote(event.m_angle) + ")";
    case kEventRotate:
      return "Rotate(" + Quote(wrapped()) + ", " + BareValue(event.m_angle) + ")";
    case kEventTimerStart:
      return "TimerStart" + KeepAlphanumeric(target) + "()";
    case kEventTimerStop:
      return "TimerStop" + KeepAlphanumeric(target) + "()";
    case kEventToggle: {
      if (cat.bootstrapModal) return "$('#" + Sel(target) + "').modal('toggle')";
      if (cat.popover && !cat.panel) return "$('#" + Sel(popupId()) + "').popover('toggle')";
      if (cat.tooltip && !cat.panel) {
        if (bootstrapTooltip()) return "bootstrap.Tooltip.getInstance('#" + Sel(popupId()) + "').toggle()";
        return "$('#" + Sel(popupId()) + "').tooltip('open')";
      }
      if (!cat.panel) {
        return "Toggle(" + Quote(wrapped()) + ", " + Quote(effect) + ", " + duration + easingArgument() + ")";
      }
      return "TogglePanel(" + Quote(target) + ", event)";
    }
    case kEventToggleClass:
      return "ToggleStyle(" + Quote(wrapped()) + ", " + Quote(event.m_value) + ", " + duration + ", " +
             Quote(easing) + ")";
    case kEventCss3AnimationPause:
      return "AnimationPause(" + Quote(animated()) + ")";
    case kEventCss3AnimationResume:
      return "AnimationResume(" + Quote(animated()) + ")";
    case kEventLink:
      return "window.location.href=" + Quote(ResolveSmartLink(this, event.m_value));
    case kEventAnimateCss3:
      return "AnimateCss(" + Quote(wrapped()) + ", " + Quote(event.m_value) + ", " + duration + ", " +
             IntToString(event.m_duration) + ")";
    case kEventFormSubmit:
      return "document.getElementById(" + Quote(target) + ").submit()";
    case kEventFormReset:
      return "document.getElementById(" + Quote(target) + ").reset()";
    case kEventDisable:
    case kEventEnable: {
      const bool disable = kind == kEventDisable;
      if (IsJQueryButtonTarget(target)) {
        return "$('#" + Sel(target) + "').button('option','disabled'," + (disable ? "true)" : "false)");
      }
      wxString id = target;
      if (is(KindRole::FileUpload) && SettingOf(object(), Settings::kFileUploadButton) != 0) id += "-file";
      return "document.getElementById(" + Quote(id) + ").disabled=" + (disable ? "true" : "false");
    }
    case kEventSetValue: {
      const wxString& value = event.m_value;
      const wxString sel = Sel(target);
      if (is(KindRole::Progressbar)) {
        const int style = SettingOf(object(), Settings::kProgressbarStyle);
        if (style == 0) return "$('#" + sel + "').progressbar('option','value'," + BareValue(value) + ")";
        if (style == 1)
          return "document.querySelector('#" + sel + " .progress-bar').style.width=" + Quote(value + "%");
        return "document.querySelector('#" + sel + "').style.setProperty('--percentage', " +
               BareValue(value) + ")";
      }
      if (is(KindRole::Label) || is(KindRole::Heading))
        return "document.querySelector('#" + sel + "').innerText=" + Quote(value);
      if (is(KindRole::Text))
        return "document.querySelector('#" + Sel(wrapped()) + "').innerHTML=" + Quote(value);
      if (IsTextInput(object())) return "document.querySelector('#" + sel + "').value=" + Quote(value);
      const bool flipSwitch = is(KindRole::FlipSwitch);
      if (flipSwitch || is(KindRole::Button)) {
        const bool checkable =
            flipSwitch || static_cast<unsigned>(SettingOf(object(), Settings::kButtonKind)) <= 1u;
        if (checkable) return "document.querySelector('#" + sel + "').checked=" + BareValue(value);
        return "document.querySelector('#" + sel + "').value=" + Quote(value);
      }
      if (is(KindRole::Slider)) return "$('#" + sel + "').slider('option','value'," + BareValue(value) + ")";
      if (is(KindRole::Badge)) return "document.querySelector('#" + sel + "-text').innerText=" + Quote(value);
      return wxString();
    }
    case kEventToggleDarkScheme:
      return "document.documentElement.classList.toggle('darktheme');setCookie('darktheme', "
             "document.documentElement.classList.contains('darktheme') ? 'true' : '', 7)";
    case kEventPrintDocument:
      return "window.print()";
    case kEventPrintElement:
      return "printElement(" + Quote(wrapped()) + ")";
    case kEventClipboardCopy:
      return "navigator.clipboard.writeText(document.getElementById(" + Quote(target) + ")." +
             (IsTextInput(object()) ? "value)" : "innerText)");
    case kEventClipboardPaste:
      return "navigator.clipboard.readText().then(text => document.getElementById(" + Quote(target) + ")." +
             (IsTextInput(object()) ? "value = text)" : "innerText = text)");
    default:
      return wxString();
  }
}

// ---- Event attributes and e-commerce buttons ----------------------------------

namespace {

// The absolute address of a success or cancel page of a shop button: a page
// of the site chosen by smart link, a web address as typed, else the site.
wxString ShopPageAddress(const CLoomDoc* doc, const wxString& base, const wxString& field) {
  const wxString smart = "smartlink://page";
  const int at = field.Find(smart);
  if (at != wxNOT_FOUND && doc != nullptr) {
    const wxString digits = field.Mid(at + smart.length(), 5);
    long id = 0;
    if (digits.length() == 5 && IsDigits(digits) && digits.ToLong(&id)) {
      if (CLoomPageItem* item = doc->FindPageItemById(static_cast<int>(id))) {
        wxString address = base + doc->GetRelativePath(item, nullptr);
        address.Replace("\\", "/");
        return address + item->GetName() + "." + item->GetExtension();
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
    const wxString base = siteAddress.EndsWith("/") ? siteAddress : siteAddress + "/";
    const wxString success = ShopPageAddress(m_document, base, field(2));
    const wxString cancel = ShopPageAddress(m_document, base, field(3));
    wxArrayString a;
    switch (event.m_y) {
      case 0:
        if (!field(0).empty()) {
          a.Add(Attribute("data-ecommerce-platform", "ecwid"));
          a.Add(Attribute("data-ecwid-product-id", field(0)));
        } else {
          a.Add(Attribute("data-ecommerce-platform", "ecwid-cart"));
        }
        break;
      case 1:
        a.Add(Attribute("data-ecommerce-platform", "gumroad"));
        a.Add(Attribute("data-gumroad-single-product", ParseDecimal(field(9)) == 1 ? "true" : "false"));
        a.Add(Attribute("data-href", field(0)));
        break;
      case 2:
        a.Add(Attribute("data-ecommerce-platform", "paddle"));
        a.Add(Attribute("data-theme", "none"));
        a.Add(Attribute("data-product", field(0)));
        a.Add(Attribute("data-allow-quantity", ParseDecimal(field(9)) == 1 ? "false" : "true"));
        a.Add(Attribute("data-quantity", field(1)));
        a.Add(Attribute("data-coupon", field(4)));
        a.Add(Attribute("data-success", success));
        break;
      case 3: {
        const wxString account =
            m_document != nullptr ? GetDelimitedField(m_document->m_ecommerceAccounts, 2) : wxString();
        a.Add(Attribute("data-ecommerce-platform", "paypal"));
        a.Add(Attribute("data-business", account));
        a.Add(Attribute("data-item-name", field(8)));
        a.Add(Attribute("data-item-number", field(0)));
        a.Add(Attribute("data-amount", field(5)));
        a.Add(Attribute("data-currency-code", field(10)));
        a.Add(Attribute("data-success-url", success));
        a.Add(Attribute("data-cancel-url", cancel));
        a.Add(Attribute("data-cmd", ParseDecimal(field(11)) == 1 ? "_xclick" : "_cart"));
        const std::array<std::pair<const char*, int>, 5> optional = {{{"data-shipping", 12},
                                                                      {"data-shipping2", 13},
                                                                      {"data-handling", 14},
                                                                      {"data-no_shipping", 15},
                                                                      {"data-weight", 16}}};
        for (const auto& [name, index] : optional) {
          if (!field(index).empty()) a.Add(Attribute(name, field(index)));
        }
        break;
      }
      case 4:
        a.Add(Attribute("data-ecommerce-platform", "snipcart"));
        if (!field(0).empty()) {
          wxString itemAddress = base;
          if (m_page != nullptr) {
            CLoomPageItem* item = m_page->GetPageItem();
            if (item == nullptr && m_document != nullptr) item = m_document->FindItemOfPage(m_page);
            if (item != nullptr) {
              if (m_document != nullptr) itemAddress += m_document->GetRelativePath(item, nullptr);
              itemAddress += item->GetName() + "." + item->GetExtension();
            } else {
              itemAddress += m_page->m_name + "." + m_page->m_extension;
            }
          }
          const wxString image = IsHttpUrl(field(7)) ? field(7) : GetPublishedPath(field(7));
          a.Add(Attribute("class", "snipcart-add-item"));
          a.Add(Attribute("data-item-id", field(0)));
          a.Add(Attribute("data-item-name", field(8)));
          a.Add(Attribute("data-item-price", field(5)));
          a.Add(Attribute("data-item-url", itemAddress));
          a.Add(Attribute("data-item-description", field(6)));
          a.Add(Attribute("data-item-image", image));
        } else {
          a.Add(Attribute("class", "snipcart-checkout"));
        }
        break;
      case 5:
        a.Add(Attribute("data-ecommerce-platform", "stripe"));
        a.Add(Attribute("data-stripe-payment-mode", event.m_x != 0 ? "subscription" : "payment"));
        a.Add(Attribute("data-stripe-theme", "none"));
        a.Add(Attribute("data-stripe-price-id", field(0)));
        a.Add(Attribute("data-stripe-quantity", field(1)));
        a.Add(Attribute("data-stripe-success-url", success));
        a.Add(Attribute("data-stripe-cancel-url", cancel));
        break;
      case 6:
        a.Add(Attribute("data-ecommerce-platform", "vibracartpro"));
        a.Add(Attribute("data-product-id", field(0)));
        a.Add(Attribute("data-currency", field(10)));
        break;
      case 7:
        a.Add(Attribute("data-ecommerce-platform", "webmoney"));
        a.Add(Attribute("data-payee-purse", field(0)));
        a.Add(Attribute("data-payment-desc", field(8)));
        a.Add(Attribute("data-payment-amount", field(5)));
        a.Add(Attribute("data-success-url", success));
        a.Add(Attribute("data-fail-url", cancel));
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
      if (!script.EndsWith(";")) script += ';';
    }
    first = last;
    if (script.empty()) continue;
    const bool cancels = (nameIndex == kOnClick || nameIndex == kOnDblClick) && !checkable;
    if (!result.empty()) result += ' ';
    result += Attribute(name, cancels ? script + "return false;" : script);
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
  if (eventName == "onscrollreveal") {
    for (const CEventEx& event : events) {
      if (event.m_event == "onscrollreveal" || event.m_event == "onscrollrevealpartial" ||
          event.m_event == "onscrollhide") {
        return true;
      }
    }
    for (int position = 0; position < 2; ++position) {
      if (!m_dividerName[position].empty() && m_dividerShowOnScroll[position]) return true;
    }
    return false;
  }
  if (eventName == "video-background") return m_style.backgroundMode[0] == CLoomStyle::kBackgroundVideo;
  if (UsesEcommercePlatform(eventName, events)) return true;
  for (const CEventEx& event : events) {
    if (event.m_action == kEventAnimateCss3 && event.m_value == eventName) return true;
  }
  for (const CTransition& transition : m_transitions) {
    if (transition.m_property == "animation-name" && transition.m_value == eventName &&
        transition.m_trigger != kTriggerScroll) {
      return true;
    }
  }
  return false;
}

void CLoomObject::CollectEventScriptFiles(wxArrayString& files) {
  if (UsesAction(kEventShowEffect) || UsesAction(kEventHideEffect) || UsesAction(kEventToggle)) {
    AddUniqueString(files, "jquery-1.12.4.min.js");
    AddUniqueString(files, "jquery-ui.min.js");
  }
  if (UsesAction(kEventEcommerce)) AddUniqueString(files, "jquery-1.12.4.min.js");
}

// ---- Page scripts ---------------------------------------------------------------

wxString CLoomObject::GetViewportScript() {
  if (m_events.empty()) return wxString();
  static const wxString kReveal = "onscrollreveal", kPartial = "onscrollrevealpartial", kHide = "onscrollhide";
  wxString reveal, partial, hide;
  m_scrollView = true;
  for (const CEventEx& event : m_events) {
    wxString* list = event.m_event == kReveal    ? &reveal
                     : event.m_event == kPartial ? &partial
                     : event.m_event == kHide    ? &hide
                                                 : nullptr;
    if (list != nullptr) *list += "         " + GetActionScript(event) + ";\r\n";
  }
  m_scrollView = false;
  if (reveal.empty() && partial.empty() && hide.empty()) return wxString();
  const wxString ident = ScriptIdentifier(MakeIdentifier(m_name));
  const wxString view = Sel((NamedObjectNeedsOuterWrapper(m_name) ? "lw_" : "") + m_name);

  wxString s = "   function onScroll" + ident + "()\r\n   {\r\n";
  if (m_page != nullptr && m_page->m_disableScrollOnSmallScreens) {
    if (!m_page->m_scrollDisableWidth.empty()) {
      s += "      if ($(window).width() < " + m_page->m_scrollDisableWidth + ")\r\n";
      s += "         return;\r\n";
    }
    if (!m_page->m_scrollDisableBrowsers.empty()) {
      s += "      if ((/" + m_page->m_scrollDisableBrowsers +
           "/i).test(navigator.userAgent || navigator.vendor))\r\n";
      s += "         return;\r\n";
    }
  }
  s += "      var $obj = $(\"#" + view + "\");\r\n";
  if (!reveal.empty()) {
    s += "      if (!$obj.hasClass(\"in-viewport\") && $obj.inViewPort(false))\r\n      {\r\n";
    s += "         $obj.addClass(\"in-viewport\");\r\n" + reveal + "      }\r\n";
  }
  if (!partial.empty()) {
    s += "      if (!$obj.hasClass(\"in-viewport\") && $obj.inViewPort(true))\r\n      {\r\n";
    s += "         $obj.addClass(\"in-viewport\");\r\n" + partial + "      }\r\n";
  }
  if (!hide.empty()) {
    const bool shown = !reveal.empty() || !partial.empty();
    if (shown) s += "      else\r\n";
    s += "      if ($obj.hasClass(\"in-viewport\") && !$obj.inViewPort(true))\r\n      {\r\n";
    s += "         $obj.removeClass(\"in-viewport\");\r\n" + hide + "      }\r\n";
    if (!shown) {
      s += "      else\r\n      if ($obj.inViewPort(false))\r\n      {\r\n";
      s += "         $obj.addClass(\"in-viewport\");\r\n      }\r\n";
    }
  }
  s += "   }\r\n";
  if (!hide.empty()) {
    s += "   if (!$('#" + view + "').inViewPort(true))\r\n   {\r\n      $('#" + view +
         "').addClass(\"in-viewport\");\r\n   }\r\n";
  }
  s += "   onScroll" + ident + "();\r\n   $(window).scroll(function(event)\r\n   {\r\n      onScroll" +
       ident + "();\r\n   });\r\n";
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
      safe.Replace("-", "");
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
      body += "   " + GetActionScript(event);
      if (!body.EndsWith(";")) body += ';';
      body += "\r\n";
    }
    if (body.empty()) continue;
    functions += "function " + trigger + identifier() + "(e)\r\n{\r\n" + body + "}\r\n";
    listeners += "   el.addEventListener('" + trigger.Mid(2).Lower() + "', " + trigger + identifier() + ");\r\n";
  }
  if (functions.empty()) return wxString();
  const CObjectKind& kind = KindOf(*this);
  const bool wrapped = kind.Is(KindRole::Text) || kind.Is(KindRole::Card);
  return "var el = document.getElementById(" + Quote((wrapped ? "lw_" : "") + m_name) + ");\r\n" +
         "if (el.addEventListener)\r\n{\r\n" + listeners + "}\r\n" + functions;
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
