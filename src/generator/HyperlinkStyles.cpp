// The rules of the site's named hyperlink styles: one rule per link state
// ("a.NAME", ":visited", ":active", ":hover") and, for a style with a
// decoration effect, the rules of the line or dots drawn by the link's
// "::after" (and "::before") pseudo-element and animated on hover.

#include "generator/HtmlGenerator.h"

#include "records/HyperLinkStyle.h"
#include "util/CssWriters.h"

namespace {

const wxString kStateSuffix[kHyperLinkStateCount] = {"", ":visited", ":active", ":hover"};

// "#RRGGBB"; a colour that is not set leaves the value to the browser.
wxString Hex(const wxColour& colour) { return colour.IsOk() ? ColourToHtml(colour) : wxString("inherit"); }

// A stored timing outside the editor's five names is taken as the first one.
wxString TimingName(int timing) {
  return HyperLinkTimingName(timing >= 0 && timing < kHyperLinkTimingCount ? timing : 0);
}

wxString TransitionLine(const CHyperLinkStyle& style) {
  return CssDeclaration(
      wxString::Format("transition: all %dms %s", style.m_duration, TimingName(style.m_timing)));
}

// A damaged record may hold an effect outside the table: no decoration then.
int EffectOf(const CHyperLinkStyle& style) {
  return style.m_transition > 0 && style.m_transition < kHyperLinkEffectCount ? style.m_transition : 0;
}

// The line width W and the offset O of the effect parameters "W|O"; O is W
// when the second field is missing or empty, W the default 2 when empty.
void EffectSizes(const wxString& parameters, wxString& width, wxString& offset) {
  const int bar = parameters.Find('|');
  width = bar == wxNOT_FOUND ? parameters : parameters.Left(bar);
  offset = bar == wxNOT_FOUND ? wxString() : parameters.Mid(bar + 1);
  const int second = offset.Find('|');
  if (second != wxNOT_FOUND) offset.Truncate(second);
  width.Trim(true).Trim(false);
  offset.Trim(true).Trim(false);
  if (width.empty()) width = "2";
  if (offset.empty()) offset = width;
}

wxString TranslateY(const wxString& amount) {
  return CssDeclaration("transform: translateY(" + amount + ")");
}

}  // namespace

wxString CHtmlGenerator::EscapeCssIdentifier(const wxString& name) {
  wxString out;
  const size_t length = name.length();
  size_t index = 0;
  for (auto it = name.begin(); it != name.end(); ++it, ++index) {
    const wxUniChar ch = *it;
    const wxUint32 code = ch.GetValue();
    const bool digit = code >= '0' && code <= '9';
    if (code == 0) {
      out += wxUniChar(0xFFFD);
    } else if (code < 0x20 || code == 0x7F || (index == 0 && digit) ||
               (index == 1 && digit && name[0] == '-')) {
      // Control characters and a leading digit go as a code point escape;
      // the blank after it ends the escape.
      out += wxString::Format("\\%x ", code);
    } else if (index == 0 && length == 1 && code == '-') {
      out += "\\-";
    } else if (code >= 0x80 || digit || code == '-' || code == '_' || (code >= 'a' && code <= 'z') ||
               (code >= 'A' && code <= 'Z')) {
      out += ch;
    } else {
      out += '\\';
      out += ch;
    }
  }
  return out;
}

wxString CHtmlGenerator::GetHyperlinkStyleCss(const CHyperLinkStyle& style) {
  const wxString name = EscapeCssIdentifier(style.m_name);
  const int effect = EffectOf(style);
  const bool custom = style.m_customCss.size() >= kHyperLinkStateCount;
  wxString out;
  for (int state = 0; state < kHyperLinkStateCount; ++state) {
    out << "a." << name << kStateSuffix[state] << "\r\n{\r\n   color: " << Hex(style.m_color[state])
        << ";\r\n";
    if (style.m_backgroundColor[state].IsOk())
      out << wxString::Format("   background: %s;\r\n", ColourToHtml(style.m_backgroundColor[state]));
    if (style.m_bold[state]) out << "   font-weight: bold;\r\n";
    if (style.m_italic[state]) out << "   font-style: italic;\r\n";
    // A decoration effect draws its own line: the text is never underlined.
    out << (style.m_underline[state] && effect == 0 ? "   text-decoration: underline;\r\n"
                                                    : "   text-decoration: none;\r\n");
    if (style.m_blur[state] != 0 || style.m_shadowOffsetX[state] != 0 || style.m_shadowOffsetY[state] != 0) {
      const wxColour& shadow = style.m_shadowColor[state].IsOk() ? style.m_shadowColor[state] : *wxBLACK;
      out << CssDeclaration(wxString::Format("text-shadow: %dpx %dpx %dpx %s", style.m_shadowOffsetX[state],
                                             style.m_shadowOffsetY[state], style.m_blur[state],
                                             ColourToRgba(shadow, style.m_shadowOpacity[state])));
    }
    if (state == 0) {
      if (style.m_duration != 0) out << TransitionLine(style);
      if (effect != 0) out << "   position: relative;\r\n   display: inline-block;\r\n";
    }
    if (custom) out << style.m_customCss[state];
    out << "}\r\n";
    if (state == 0 && effect != 0) out << GetHyperlinkEffectCss(style);
  }
  return out;
}

wxString CHtmlGenerator::GetHyperlinkEffectCss(const CHyperLinkStyle& style) {
  const int kind = EffectOf(style);
  if (kind == 0) return wxString();
  const wxString name = EscapeCssIdentifier(style.m_name);
  const bool shown = style.m_reverseTransition;  // the decoration shows while idle
  const wxString c0 = Hex(style.m_color[0]);
  const wxString c3 = Hex(style.m_color[3]);
  wxString w, o;
  EffectSizes(style.m_lineWidth, w, o);

  // The idle rule.
  wxString out = "a." + name + "::after";
  if (kind == kLinkEffectDoubleLine) out << ",\r\na." << name << "::before";
  out << "\r\n{\r\n";
  out << "   background: " << (shown && kind != kLinkEffectDots ? c0 : wxString("transparent")) << ";\r\n";
  out << (kind == kLinkEffectDots ? "   content: \"\\2022\";\r\n" : "   content: \"\";\r\n");
  out << "   display: block;\r\n";
  switch (kind) {
    case kLinkEffectSlideFromBottom:
      out << (shown ? "   height: " + w + "px;\r\n" : wxString("   height: 0;\r\n")) << "   width: 100%;\r\n";
      break;
    case kLinkEffectSlideFromCenter:
      out << "   margin: auto;\r\n   height: " << w << "px;\r\n"
          << (shown ? "   width: 100%;\r\n" : "   width: 0;\r\n");
      break;
    case kLinkEffectSlideFromLeft:
      out << (shown ? "   width: 100%;\r\n" : "   width: 0;\r\n") << "   height: " << w << "px;\r\n";
      break;
    case kLinkEffectSlideFromRight:
      out << "   position: absolute;\r\n   right: 0;\r\n"
          << (shown ? "   width: 100%;\r\n" : "   bottom: 0;\r\n   width: 0;\r\n") << "   height: " << w
          << "px;\r\n";
      break;
    case kLinkEffectFadeFromBottom:
    case kLinkEffectFadeFromTop:
      out << "   position: absolute;\r\n   top: 100%;\r\n   width: 100%;\r\n   left: 0;\r\n   height: " << w
          << "px;\r\n   background: " << c3 << ";\r\n";
      if (shown)
        out << "   opacity: 1;\r\n" << TranslateY("0px");
      else
        out << "   opacity: 0;\r\n" << TranslateY(kind == kLinkEffectFadeFromBottom ? "10px" : "-4px");
      break;
    case kLinkEffectDoubleLine:
      out << "   position: absolute;\r\n   width: 100%;\r\n   height: " << w
          << "px;\r\n   background: " << (shown ? c0 : c3) << ";\r\n"
          << (shown ? "   opacity: 1;\r\n" : "   opacity: 0;\r\n");
      break;
    case kLinkEffectDots:
      out << "   position: absolute;\r\n   top: 50%;\r\n   left: 50%;\r\n";
      if (shown)
        out << "   color: " << c0 << ";\r\n   text-shadow: 10px 0 " << c0 << ", -10px 0 " << c0 << ";\r\n";
      else
        out << "   color: transparent;\r\n   text-shadow: 0 0 transparent;\r\n";
      out << "   font-size: 1.2em;\r\n" << CssDeclaration("transform: translateX(-50%)");
      break;
  }
  if (kind != kLinkEffectDoubleLine) out << "   margin-top: " << o << "px;\r\n";
  out << TransitionLine(style) << "}\r\n";

  // The double line places its two lines above and below the text.
  if (kind == kLinkEffectDoubleLine) {
    out << "a." << name << "::before\r\n{\r\n   top: -" << o << "px;\r\n"
        << TranslateY(shown ? "0px" : "-10px") << "}\r\n";
    out << "a." << name << "::after\r\n{\r\n   bottom: -" << o << "px;\r\n"
        << TranslateY(shown ? "0px" : "10px") << "}\r\n";
  }

  // The hover rule.
  out << "a." << name << ":hover::after";
  if (kind == kLinkEffectDoubleLine) out << ",\r\na." << name << ":hover::before";
  out << "\r\n{\r\n";
  if (kind == kLinkEffectDots) {
    if (shown)
      out << "   color: transparent;\r\n   text-shadow: 0 0 transparent;\r\n";
    else
      out << "   color: " << c3 << ";\r\n   text-shadow: 10px 0 " << c3 << ", -10px 0 " << c3 << ";\r\n";
  } else {
    out << "   background: " << (shown ? wxString("transparent") : c3) << ";\r\n";
    switch (kind) {
      case kLinkEffectSlideFromBottom:
        out << (shown ? wxString("   height: 0;\r\n") : "   height: " + w + "px;\r\n");
        break;
      case kLinkEffectSlideFromCenter:
      case kLinkEffectSlideFromLeft:
      case kLinkEffectSlideFromRight:
        out << (shown ? "   width: 0;\r\n" : "   width: 100%;\r\n");
        break;
      default:  // the fades and the double line
        if (shown) {
          out << "   opacity: 0;\r\n"
              << TranslateY(kind == kLinkEffectDoubleLine       ? "-10px"
                            : kind == kLinkEffectFadeFromBottom ? "10px"
                                                                : "-4px");
        } else {
          out << "   opacity: 1;\r\n" << TranslateY("0px");
        }
        break;
    }
  }
  out << "}\r\n";

  // A double line shown while idle: on hover the lower line leaves downwards
  // while the upper one leaves upwards.
  if (kind == kLinkEffectDoubleLine && shown)
    out << "a." << name << ":hover::after\r\n{\r\n" << TranslateY("10px") << "}\r\n";
  return out;
}
