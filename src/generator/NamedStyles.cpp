#include "generator/HtmlGenerator.h"

#include "core/Style.h"

namespace {
bool IsSet(const wxColour& colour) { return colour.IsOk(); }
}  // namespace

wxString CHtmlGenerator::GetNamedStylesCss(const CLoomPageItem* page) {
  wxString out;
  for (const auto& style : m_styles) {
    GetStyleCss(*style, out, page, wxString());
    const CStyle& s = *style;
    if (m_noMediaQueries) continue;
    if (!IsSet(s.darkBackgroundColour) && !IsSet(s.darkBorderColour) && !IsSet(s.darkShadowColour) &&
        !IsSet(s.darkGradientColour) && !IsSet(s.darkTextColour) && !IsSet(s.darkTextShadowColour) &&
        !IsSet(s.darkStrokeColour))
      continue;
    if (m_darkSchemeMode == 1) out << "@media (prefers-color-scheme: dark)\r\n{\r\n";
    // A copy with the defaults of a new style that keeps what the dark
    // colours need around them, and the text decoration, so that the dark
    // rule does not take a style's underline away.
    CStyle dark;
    dark.name = s.name;
    dark.tag = s.tag;
    dark.spareFlag = s.spareFlag;
    dark.underline = s.underline;
    dark.strikeOut = s.strikeOut;
    dark.borderStyle = s.borderStyle;
    dark.borderWidth = s.borderWidth;
    dark.boxShadowOffsetX = s.boxShadowOffsetX;
    dark.boxShadowOffsetY = s.boxShadowOffsetY;
    dark.boxShadowBlur = s.boxShadowBlur;
    dark.gradientStyle = s.gradientStyle;
    dark.textShadowOffsetX = s.textShadowOffsetX;
    dark.textShadowOffsetY = s.textShadowOffsetY;
    dark.textShadowBlur = s.textShadowBlur;
    dark.textShadowAlpha = s.textShadowAlpha;
    dark.strokeWidth = s.strokeWidth;
    dark.strokeAlpha = s.strokeAlpha;
    dark.backgroundColour = s.darkBackgroundColour;
    dark.borderColour = s.darkBorderColour;
    dark.boxShadowColour = s.darkShadowColour;
    dark.gradientColour = s.darkGradientColour;
    dark.textColour = s.darkTextColour;
    dark.textShadowColour = s.darkTextShadowColour;
    dark.strokeColour = s.darkStrokeColour;
    GetStyleCss(dark, out, page, m_darkSchemeMode == 1 ? wxString() : wxString(".darktheme "));
    if (m_darkSchemeMode == 1) out << "}\r\n";
  }
  if (!m_noMediaQueries) out << GetMediaCss(true, nullptr, CLoomObjectList(), wxString());
  return out;
}
