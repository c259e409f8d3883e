#include "generator/HtmlGenerator.h"

#include "core/Style.h"
#include "util/LoomAppServices.h"
#include "util/CssWriters.h"
#include "util/Escaping.h"
#include "util/Files.h"
#include "util/GradientColor.h"
#include "util/TextHelpers.h"

namespace {

bool IsSet(const wxColour& colour) { return colour.IsOk(); }

// Shadow and stroke colours are written whenever their sizes are set; one
// that is not set (a dark copy's, say) is written black.
wxColour OrBlack(const wxColour& colour) { return colour.IsOk() ? colour : wxColour(0, 0, 0); }

wxString Easing(int code) {
  static const char* const kNames[] = {"linear", "ease", "ease-in", "ease-out", "ease-in-out"};
  return code >= 0 && code <= 4 ? wxString(kNames[code]) : wxString();
}

wxString FilterItems(const std::array<int, CStyleValues::kFilters>& values) {
  static const int kNeutral[] = {0, 100, 100, 0, 0, 0, 100, 0};
  static const char* const kHeads[] = {"blur(",       "brightness(", "contrast(", "grayscale(",
                                       "hue-rotate(", "invert(",     "saturate(", "sepia("};
  static const char* const kTails[] = {"px) ", "%) ", "%) ", "%) ", "deg) ", "%) ", "%) ", "%) "};
  wxString items;
  for (int k = 0; k < CStyleValues::kFilters; ++k)
    if (values[k] != kNeutral[k]) items << kHeads[k] << IntToString(values[k]) << kTails[k];
  return items;
}

wxString Side(const wxString& text) {
  wxString side = text.empty() ? wxString("0") : text;
  if (!HasCssUnit(text)) side += "px";
  return side;
}

// A style name (or tag) as it goes into a selector. Letters, digits,
// non-ASCII characters and the characters of simple selectors (". # : - _",
// blanks, the combinators and "*") stay; every other character becomes a CSS
// escape, so that a name with quotes, braces, ";" or "</style>" stays inside
// its selector and cannot end the rule or the style element.
wxString SelectorText(const wxString& name) {
  static const wxString kKept = "-_:.# >+~*";
  wxString out;
  out.reserve(name.length());
  for (wxUniChar c : name) {
    const wxUint32 code = c.GetValue();
    const bool plain = (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z') ||
                       (code >= '0' && code <= '9') || code >= 0xA0 || kKept.Find(c) != wxNOT_FOUND;
    if (plain && code != 0)
      out += c;
    else
      out += wxString::Format("\\%x ", code == 0 ? 0xFFFDu : code);
  }
  return out;
}

// The named style's mark that its rule also styles the jQuery UI widget
// states (copied with the style, not stored in the project).
bool TargetsJQueryUi(const CStyle& style) { return style.spareFlag; }

}  // namespace

void CHtmlGenerator::GetStyleCss(const CStyle& s, wxString& out, const CLoomPageItem* /*page*/,
                                 const wxString& prefix) {
  // Selector.
  const bool jqueryUi = TargetsJQueryUi(s);
  const wxString name = SelectorText(s.name);
  if (!s.tag.empty()) {
    const wxString tag = SelectorText(s.tag);
    out << prefix << tag;
    if (!s.name.Contains(" ")) out << "." << name;
    out << ", " << prefix << "." << tag;
  } else {
    out << prefix << "." << name;
    const int hover = s.name.Find(":hover");
    if (hover != wxNOT_FOUND) {
      const wxString base = SelectorText(s.name.Left(hover));
      out << ", " << prefix << "." << base << ".active";
      if (jqueryUi)
        out << ", " << prefix << "." << base << ".ui-state-active, " << prefix << "." << base
            << ".ui-state-hover";
    } else if (!s.name.Contains(":") && jqueryUi) {
      out << ", " << prefix << "." << name << ".ui-widget-content, " << prefix << "." << name
          << ".ui-state-default";
    }
  }
  out << "\r\n{\r\n";

  if (!s.fontFamily.empty()) out << "   font-family: " << QuoteIfSpaces(s.fontFamily) << ";\r\n";
  if (!s.bold.empty()) out << "   font-weight: " << (IsTrueString(s.bold) ? "bold" : "normal") << ";\r\n";
  if (!s.fontSize.empty()) {
    long points = 0;
    wxString digits;
    for (wxUniChar c : s.fontSize) {
      if (c < '0' || c > '9' || digits.length() >= 6) break;
      digits += c;
    }
    if (!digits.empty()) digits.ToLong(&points);
    out << CssFontSize(static_cast<int>(points));
  }
  if (!s.italic.empty())
    out << "   font-style: " << (IsTrueString(s.italic) ? "italic" : "normal") << ";\r\n";
  if (s.textAlign >= 1 && s.textAlign <= 4) {
    static const char* const kAlign[] = {"left", "center", "right", "justify"};
    out << "   text-align: " << kAlign[s.textAlign - 1] << ";\r\n";
  }
  wxString decoration;
  if (!s.underline.empty() || !s.strikeOut.empty()) {
    if (IsTrueString(s.underline)) decoration << "underline ";
    if (IsTrueString(s.strikeOut)) decoration << "line-through";
    decoration.Trim(true);
  }
  out << "   text-decoration: " << (decoration.empty() ? wxString("none") : decoration) << ";\r\n";
  if (IsSet(s.textColour)) {
    wxString hex = ColourToHtml(s.textColour);
    out << "   color: " << hex << ";\r\n   --color: " << hex << ";\r\n";
  }
  if (IsSet(s.backgroundColour)) {
    wxString value = s.backgroundAlpha == 255 ? ColourToHtml(s.backgroundColour)
                                              : ColourToRgba(s.backgroundColour, s.backgroundAlpha);
    out << "   background-color: " << value << ";\r\n   --background-color: " << value << ";\r\n";
  }
  if (!s.backgroundImage.empty()) {
    out << "   background-image: url('";
    if (m_externalPageCss && !LoomApp().GetTargetFolder("x.css").empty()) out << "../";
    wxString folder = LoomApp().GetTargetFolder(s.backgroundImage);
    if (!folder.empty()) out << folder << "/";
    out << UrlEncode(ExtractFileName(s.backgroundImage)) << "');\r\n";
    static const char* const kRepeat[] = {"no-repeat", "repeat", "repeat-x", "repeat-y", "space", "round"};
    if (s.backgroundRepeat >= 1 && s.backgroundRepeat <= 6)
      out << "   background-repeat: " << kRepeat[s.backgroundRepeat - 1] << ";\r\n";
    if (s.backgroundHAlign != 0 || s.backgroundVAlign != 0)
      out << "   background-position: "
          << (s.backgroundVAlign == 2   ? "center"
              : s.backgroundVAlign == 3 ? "bottom"
                                        : "top")
          << (s.backgroundHAlign == 2   ? " center"
              : s.backgroundHAlign == 3 ? " right"
                                        : " left")
          << ";\r\n";
    if (!s.backgroundSize.empty()) out << "   background-size: " << s.backgroundSize << ";\r\n";
  } else if (IsSet(s.gradientColour)) {
    // Stop positions run from 0 to 1: the background colour at the start,
    // the gradient colour at the end.
    CGradientColor gradient;
    gradient.AddColor(s.backgroundColour.IsOk() ? s.backgroundColour : wxColour(0, 0, 0), s.backgroundAlpha,
                      0, 0.0, 0.0);
    gradient.AddColor(s.gradientColour, s.gradientAlpha, 0, 1.0, 0.0);
    out << gradient.GetCss(s.gradientStyle);
  } else if (jqueryUi) {
    // The widget theme's own background picture would show through.
    out << "   background-image: none;\r\n";
  }
  if (IsSet(s.borderColour) && !s.borderWidth.empty()) {
    wxString hex = ColourToHtml(s.borderColour);
    out << "   border: " << s.borderWidth << "px " << BorderStyleToCss(std::max(0, s.borderStyle - 1)) << " "
        << hex << ";\r\n   --border-color: " << hex << ";\r\n";
  }
  if (s.borderRadius != 0) out << CssBorderRadius(s.borderRadius);
  if (!s.cursor.empty()) out << "   cursor: " << s.cursor << ";\r\n";
  wxString filter = FilterItems(s.filter);
  if (!filter.empty()) out << "   filter: " << filter << ";\r\n";
  wxString backdrop = FilterItems(s.backdropFilter);
  if (!backdrop.empty())
    out << "   backdrop-filter: " << backdrop << ";\r\n   -webkit-backdrop-filter: " << backdrop << ";\r\n";
  if (!s.marginTop.empty() || !s.marginRight.empty() || !s.marginBottom.empty() || !s.marginLeft.empty())
    out << "   margin: " << Side(s.marginTop) << " " << Side(s.marginRight) << " " << Side(s.marginBottom)
        << " " << Side(s.marginLeft) << ";\r\n";
  if (!s.paddingTop.empty() || !s.paddingRight.empty() || !s.paddingBottom.empty() || !s.paddingLeft.empty())
    out << "   padding: " << Side(s.paddingTop) << " " << Side(s.paddingRight) << " " << Side(s.paddingBottom)
        << " " << Side(s.paddingLeft) << ";\r\n";
  if (s.boxShadowOffsetX != 0 || s.boxShadowOffsetY != 0 || s.boxShadowBlur != 0)
    out << "   box-shadow: " << IntToString(s.boxShadowOffsetX) << "px " << IntToString(s.boxShadowOffsetY)
        << "px " << IntToString(s.boxShadowBlur) << "px " << ColourToHtml(OrBlack(s.boxShadowColour))
        << ";\r\n";
  if (s.textShadowOffsetX != 0 || s.textShadowOffsetY != 0 || s.textShadowBlur != 0)
    out << CssDeclaration("text-shadow: " + IntToString(s.textShadowOffsetX) + "px " +
                          IntToString(s.textShadowOffsetY) + "px " + IntToString(s.textShadowBlur) + "px " +
                          ColourToRgba(OrBlack(s.textShadowColour), s.textShadowAlpha));
  if (s.strokeWidth != 0)
    out << "   -webkit-text-stroke-width: " << IntToString(s.strokeWidth)
        << "px;\r\n   -webkit-text-stroke-color: " << ColourToRgba(OrBlack(s.strokeColour), s.strokeAlpha)
        << ";\r\n";
  if (!s.animationName.empty()) {
    static const char* const kDirection[] = {"normal", "alternate", "reverse", "alternate-reverse"};
    static const char* const kFill[] = {"none", "forwards", "backwards", "both"};
    out << CssDeclaration("animation-name: " + s.animationName);
    out << CssDeclaration("animation-duration: " + IntToString(s.animationDuration) + "ms");
    out << CssDeclaration("animation-delay: " + IntToString(s.animationDelay) + "ms");
    if (s.animationTiming >= 0 && s.animationTiming <= 4)
      out << CssDeclaration("animation-timing-function: " + Easing(s.animationTiming));
    out << CssDeclaration("animation-iteration-count: " + (s.animationIterations == -1
                                                               ? wxString("infinite")
                                                               : IntToString(s.animationIterations)));
    // Codes outside 0..3 do not occur in stored styles; they are written as the default.
    int direction = s.animationDirection >= 0 && s.animationDirection <= 3 ? s.animationDirection : 0;
    int fill = s.animationFillMode >= 0 && s.animationFillMode <= 3 ? s.animationFillMode : 0;
    out << CssDeclaration(wxString("animation-direction: ") + kDirection[direction]);
    out << CssDeclaration(wxString("animation-fill-mode: ") + kFill[fill]);
    if (s.animationPaused != 0) out << CssDeclaration("animation-play-state: paused");
  }
  if (!s.transitionProperty.empty()) {
    out << CssDeclaration("transition-property: " + s.transitionProperty);
    out << CssDeclaration("transition-duration: " + IntToString(s.transitionDuration) + "ms");
    out << CssDeclaration("transition-delay: " + IntToString(s.transitionDelay) + "ms");
    if (s.transitionTiming >= 0 && s.transitionTiming <= 4)
      out << CssDeclaration("transition-timing-function: " + Easing(s.transitionTiming));
  }

  out.Replace(" 0px", " 0");

  // Custom declarations, split at ";" unless escaped with a backslash.
  wxString piece;
  auto flush = [&]() {
    piece.Trim(true).Trim(false);
    if (!piece.empty()) out << "   " << piece << ";\r\n";
    piece.clear();
  };
  for (size_t i = 0; i < s.extraCss.length(); ++i) {
    wxUniChar c = s.extraCss[i];
    if (c == '\\' && i + 1 < s.extraCss.length() && s.extraCss[i + 1] == ';') {
      piece += ';';
      ++i;
    } else if (c == ';') {
      flush();
    } else {
      piece += c;
    }
  }
  flush();
  out << "}\r\n";
}

