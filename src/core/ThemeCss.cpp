#include "core/ThemeCss.h"

#include <algorithm>

#include "core/LoomObject.h"
#include "core/LoomStyle.h"
#include "records/ColorFilterSolver.h"
#include "records/Theme.h"
#include "records/ThemeLibrary.h"
#include "util/CssWriters.h"
#include "util/TextHelpers.h"

namespace {

// Unset colours are written as black, and in the rgba form with all four
// values 0.
wxColour ColourOrBlack(const wxColour& colour) { return colour.IsOk() ? colour : wxColour(0, 0, 0); }
wxString RgbaText(const wxColour& colour) {
  return colour.IsOk() ? ColourToRgba(colour, colour.Alpha()) : ColourToRgba(wxColour(0, 0, 0), 0);
}

// The icon colour and its filter, as the content rule writes them.
wxString IconLines(const CTheme& theme) {
  const wxColour icon = ColourOrBlack(theme.GetPart(kThemeContent).m_iconColour);
  return "   --icon-color: " + ColourToHtml(icon) +
         ";\r\n   --colorize: " + FormatColorFilter(SolveColorFilter(icon));
}

// The rules of one theme; `prefix` goes before every selector.
wxString ThemeRules(const CTheme& theme, const wxString& prefix) {
  const wxString& p = prefix;
  wxString css;
  css += p + ".lw-theme-header\r\n{\r\n" + GetThemePartCss(theme, kThemeHeader);
  css += "}\r\n" + p + ".lw-theme-content\r\n{\r\n" + GetThemePartCss(theme, kThemeContent);
  css += IconLines(theme);
  css += "\r\n}\r\n" + p + ".lw-theme-button, " + p + ".lw-theme-static\r\n{\r\n" +
         GetThemePartCss(theme, kThemeDefaultState);
  css += "}\r\n" + p + ".lw-theme-button:hover\r\n{\r\n" + GetThemePartCss(theme, kThemeHoverState);
  css += "}\r\n" + p + ".lw-theme-button.active, " + p + ".lw-theme-button:active, " + p +
         ".active > .lw-theme-button\r\n{\r\n" + GetThemePartCss(theme, kThemeActiveState);
  css += "}\r\n";
  return css;
}

}  // namespace

wxString GetThemePartCss(const CTheme& theme, int part) {
  const CThemePart& source = theme.GetPart(part);

  // The background goes through a page object in its default state,
  // attached to no page, so it is written exactly as an object's would be.
  CLoomObject object;
  CLoomStyle& style = object.GetStyle();
  theme.CopyPartToStyle(part, style, 0);
  style.backgroundAlpha[0] = source.m_backgroundOpacity;
  style.backgroundLevel[0] = source.m_gradientOpacity;
  style.gradientStyle[0] = std::min(source.m_gradientStyle, 34);

  wxString css = object.GetFixedBackgroundCss(wxString());
  css += CssBorder(theme.GetBorderStyleCode(part), source.m_borderWidth, ColourOrBlack(source.m_borderColour),
                   255);
  css += CssBorderRadius(theme.GetRadius());
  css += CssColor(source.m_textColour);
  css += "   --background-color: " + RgbaText(source.m_backgroundColour) +
         ";\r\n   --border-color: " + ColourToHtml(ColourOrBlack(source.m_borderColour)) +
         ";\r\n   --border-width: " + IntToString(source.m_borderWidth) +
         "px;\r\n   --color: " + ColourToHtml(ColourOrBlack(source.m_textColour)) + ";\r\n";
  return css;
}

wxString GetThemeCss(const CTheme& theme) {
  wxString css = ThemeRules(theme, wxString());
  if (const CTheme* dark = LoomThemes().FindDarkVariant(theme.GetName()))
    css += ThemeRules(*dark, ".darktheme ");
  return css;
}

wxString GetThemeJQueryUiCss(const CTheme& theme) {
  wxString css = GetThemeCss(theme);
  static const wxChar* const kRenames[][2] = {
      {wxS(", .lw-theme-static"), wxS("")},
      {wxS("lw-theme-header"), wxS("ui-widget-header")},
      {wxS("lw-theme-content"), wxS("ui-widget-content")},
      {wxS("lw-theme-button:hover"), wxS("ui-state-hover")},
      {wxS("lw-theme-button:active"), wxS("ui-state-active")},
      {wxS("lw-theme-button"), wxS("ui-state-default")},
  };
  for (const auto& rename : kRenames) css.Replace(rename[0], rename[1]);

  const wxString darkName = theme.GetName() + "-dark";
  CThemeLibrary& themes = LoomThemes();
  for (size_t i = 0; i < themes.GetCount(); ++i) {
    const CTheme& dark = themes.GetTheme(i);
    if (dark.GetName() != darkName) continue;
    css += ".darktheme .ui-button{\r\n" + GetThemePartCss(dark, kThemeDefaultState);
    css += "}\r\n.darktheme .ui-button:hover\r\n{\r\n" + GetThemePartCss(dark, kThemeHoverState);
    css += "}\r\n.darktheme .ui-button:active\r\n{\r\n" + GetThemePartCss(dark, kThemeActiveState);
    css += "}\r\n";
  }
  return css;
}
