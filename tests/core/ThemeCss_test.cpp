// Theme CSS: the exact texts of the theme rules, the dark variant and the
// jQuery UI form. The colour filter of the icon colour comes from a random
// search, so it is checked for its form and then replaced by a marker.
#include "core/ThemeCss.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "core/LoomObject.h"
#include "records/RecordsHooks.h"
#include "records/Theme.h"
#include "records/ThemeLibrary.h"

namespace {

const std::regex kFilter(
    R"(invert\(\d+%\) sepia\(\d+%\) saturate\(\d+%\) hue-rotate\(-?\d+deg\) brightness\(\d+%\) contrast\(\d+%\);)");

// The text with every colour filter checked and replaced by "FILTER;".
std::string WithoutFilters(const wxString& css) {
  const std::string text = css.ToStdString();
  std::string out = std::regex_replace(text, kFilter, "FILTER;");
  // Every "--colorize: " was followed by a filter of the right form.
  size_t at = 0, count = 0;
  while ((at = out.find("--colorize: ", at)) != std::string::npos) {
    EXPECT_EQ(out.compare(at + 12, 7, "FILTER;"), 0) << out.substr(at, 80);
    at += 12;
    ++count;
  }
  EXPECT_GT(count, 0u);
  return out;
}

// Removes the background lines the page object writes (each part starts
// with them), so the rest of the text can be compared exactly.
std::string WithoutBackgrounds(std::string text) {
  return std::regex_replace(text, std::regex("   background[^\r]*\r\n"), "");
}

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
  return n;
}

// A theme with explicit values in every part, so the tests do not depend on
// the palette: solid white parts, 1px solid #DEE2E6 border, text #212529,
// icon #0D6EFD.
CTheme MakeTheme(const wxString& name) {
  CTheme theme;
  theme.SetName(name);
  theme.SetRadius(0);
  for (int part = 0; part < kThemeNamedParts; ++part) {
    CThemePart& p = theme.GetPart(part);
    p.m_backgroundMode = kThemeBgSolid;
    p.m_backgroundColour = wxColour(255, 255, 255);
    p.m_borderWidth = 1;
    p.m_borderStyle = 3;
    p.m_borderColour = wxColour(0xDE, 0xE2, 0xE6);
    p.m_textColour = wxColour(0x21, 0x25, 0x29);
    p.m_iconColour = wxColour(0x0D, 0x6E, 0xFD);
  }
  return theme;
}

const char* kPartTail =
    "   border: 1px solid #DEE2E6;\r\n"
    "   border-radius: 0px;\r\n"
    "   color: #212529;\r\n"
    "   --background-color: rgba(255, 255, 255, 1.00);\r\n"
    "   --border-color: #DEE2E6;\r\n"
    "   --border-width: 1px;\r\n"
    "   --color: #212529;\r\n";

class ThemeCssTest : public ::testing::Test {
 protected:
  void SetUp() override { RecordsHooks().themes = &library; }
  void TearDown() override { RecordsHooks().themes = nullptr; }
  CThemeLibrary library;
};

}  // namespace

TEST_F(ThemeCssTest, PartDeclarations) {
  CTheme theme = MakeTheme("Ocean");
  EXPECT_EQ(WithoutBackgrounds(GetThemePartCss(theme, kThemeContent).ToStdString()), kPartTail);

  struct Case {
    const char* what;
    void (*change)(CTheme&);
    const char* expected;
  } cases[] = {
      {"border style 0", [](CTheme& t) { t.GetPart(0).m_borderStyle = 0, t.GetPart(0).m_borderWidth = 2; },
       "   border: 2px solid transparent;\r\n"},
      {"dotted", [](CTheme& t) { t.GetPart(0).m_borderStyle = 1; }, "   border: 1px dotted #DEE2E6;\r\n"},
      {"dashed", [](CTheme& t) { t.GetPart(0).m_borderStyle = 2; }, "   border: 1px dashed #DEE2E6;\r\n"},
      {"other style", [](CTheme& t) { t.GetPart(0).m_borderStyle = 7; }, "   border: 1px solid #DEE2E6;\r\n"},
      {"radius", [](CTheme& t) { t.SetRadius(6); }, "   border-radius: 6px;\r\n"},
      {"round", [](CTheme& t) { t.SetRadius(500); }, "   border-radius: 50%;\r\n"},
      {"transparent text", [](CTheme& t) { t.GetPart(0).m_textColour = wxColour(0, 0, 0, 0); },
       "   color: transparent;\r\n"},
      {"unset text", [](CTheme& t) { t.GetPart(0).m_textColour = wxColour(); }, "   color: inherit;\r\n"},
      {"unset text property", [](CTheme& t) { t.GetPart(0).m_textColour = wxColour(); },
       "   --color: #000000;\r\n"},
      {"alpha 128", [](CTheme& t) { t.GetPart(0).m_backgroundColour = wxColour(10, 20, 30, 128); },
       "   --background-color: rgba(10, 20, 30, 0.50);\r\n"},
      {"opacity field unused", [](CTheme& t) { t.GetPart(0).m_backgroundOpacity = 10; },
       "   --background-color: rgba(255, 255, 255, 1.00);\r\n"},
      {"unset background", [](CTheme& t) { t.GetPart(0).m_backgroundColour = wxColour(); },
       "   --background-color: rgba(0, 0, 0, 0.00);\r\n"},
      {"unset border", [](CTheme& t) { t.GetPart(0).m_borderColour = wxColour(); },
       "   --border-color: #000000;\r\n"},
      {"border width", [](CTheme& t) { t.GetPart(0).m_borderWidth = 12; }, "   --border-width: 12px;\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CTheme changed = MakeTheme("Ocean");
    c.change(changed);
    const std::string css = GetThemePartCss(changed, kThemeHeader).ToStdString();
    EXPECT_NE(css.find(c.expected), std::string::npos) << css;
  }
}

TEST_F(ThemeCssTest, PartBackgrounds) {
  struct Case {
    const char* what;
    void (*change)(CThemePart&);
    const char* expected;  // the part's text up to its border line
  } cases[] = {
      {"transparent", [](CThemePart& p) { p.m_backgroundMode = kThemeBgTransparent; },
       "   background-color: transparent;\r\n   background-image: none;\r\n"},
      {"solid", [](CThemePart& p) { p.m_backgroundColour = wxColour(1, 2, 3); },
       "   background-color: #010203;\r\n   background-image: none;\r\n"},
      {"solid alpha 128", [](CThemePart& p) { p.m_backgroundColour = wxColour(1, 2, 3, 128); },
       "   background-color: #010203;\r\n   background-color: rgba(1, 2, 3, 0.50);\r\n"
       "   background-image: none;\r\n"},
      {"pattern", [](CThemePart& p) { p.m_backgroundMode = kThemeBgPattern; },
       "   background-color: transparent;\r\n"},
      {"image without file", [](CThemePart& p) { p.m_backgroundMode = kThemeBgImage; },
       "   background-color: transparent;\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CTheme theme = MakeTheme("Ocean");
    c.change(theme.GetPart(kThemeHoverState));
    const std::string css = GetThemePartCss(theme, kThemeHoverState).ToStdString();
    EXPECT_EQ(css.substr(0, css.find("   border:")), c.expected);
  }
  // A gradient style above 34 is written as 34.
  CTheme a = MakeTheme("Ocean"), b = MakeTheme("Ocean");
  a.GetPart(0).m_backgroundMode = b.GetPart(0).m_backgroundMode = kThemeBgGradient;
  a.GetPart(0).m_gradientStyle = 40;
  b.GetPart(0).m_gradientStyle = 34;
  EXPECT_EQ(GetThemePartCss(a, 0), GetThemePartCss(b, 0));
}

TEST_F(ThemeCssTest, StyleSheet) {
  const CTheme theme = MakeTheme("Ocean");
  const std::string tail = kPartTail;
  const std::string expected =
      ".lw-theme-header\r\n{\r\n" + tail + "}\r\n.lw-theme-content\r\n{\r\n" + tail +
      "   --icon-color: #0D6EFD;\r\n   --colorize: FILTER;\r\n}\r\n"
      ".lw-theme-button, .lw-theme-static\r\n{\r\n" +
      tail + "}\r\n.lw-theme-button:hover\r\n{\r\n" + tail +
      "}\r\n.lw-theme-button.active, .lw-theme-button:active, .active > .lw-theme-button\r\n{\r\n" + tail +
      "}\r\n";
  EXPECT_EQ(WithoutBackgrounds(WithoutFilters(GetThemeCss(theme))), expected);
  // Nothing was added to the theme list.
  EXPECT_EQ(library.GetCount(), 0u);

  // Radius 500 in all five part blocks.
  CTheme round = MakeTheme("Ocean");
  round.SetRadius(500);
  EXPECT_EQ(Count(GetThemeCss(round).ToStdString(), "   border-radius: 50%;\r\n"), 5u);
}

TEST_F(ThemeCssTest, DarkVariantIsFoundByItsExactName) {
  const CTheme theme = MakeTheme("Ocean");
  CTheme dark = MakeTheme("ocean-dark");
  dark.GetPart(kThemeHeader).m_textColour = wxColour(0xAB, 0xCD, 0xEF);
  library.Append(dark);
  EXPECT_EQ(GetThemeCss(theme).Find(".darktheme"), wxNOT_FOUND);

  dark.SetName("Ocean-dark");
  library.Append(dark);
  const std::string css = WithoutBackgrounds(WithoutFilters(GetThemeCss(theme)));
  const std::string tail = kPartTail;
  std::string darkTail = tail;
  darkTail.replace(darkTail.find("color: #212529"), 14, "color: #ABCDEF");
  darkTail.replace(darkTail.find("--color: #212529"), 16, "--color: #ABCDEF");
  const std::string darkBlock =
      ".darktheme .lw-theme-header\r\n{\r\n" + darkTail + "}\r\n.darktheme .lw-theme-content\r\n{\r\n" +
      tail +
      "   --icon-color: #0D6EFD;\r\n   --colorize: FILTER;\r\n}\r\n"
      ".darktheme .lw-theme-button, .darktheme .lw-theme-static\r\n{\r\n" +
      tail + "}\r\n.darktheme .lw-theme-button:hover\r\n{\r\n" + tail +
      "}\r\n.darktheme .lw-theme-button.active, .darktheme .lw-theme-button:active, .darktheme .active > "
      ".lw-theme-button\r\n{\r\n" +
      tail + "}\r\n";
  ASSERT_GE(css.size(), darkBlock.size());
  EXPECT_EQ(css.substr(css.size() - darkBlock.size()), darkBlock);
  EXPECT_EQ(Count(css, ".darktheme .lw-theme-header"), 1u);
}

TEST_F(ThemeCssTest, JQueryUiForm) {
  const CTheme theme = MakeTheme("Ocean");
  CTheme dark = MakeTheme("Ocean-dark");
  const std::string light = WithoutBackgrounds(WithoutFilters(GetThemeJQueryUiCss(theme)));
  const std::string tail = kPartTail;
  const std::string expected =
      ".ui-widget-header\r\n{\r\n" + tail + "}\r\n.ui-widget-content\r\n{\r\n" + tail +
      "   --icon-color: #0D6EFD;\r\n   --colorize: FILTER;\r\n}\r\n"
      ".ui-state-default\r\n{\r\n" +
      tail + "}\r\n.ui-state-hover\r\n{\r\n" + tail +
      "}\r\n.ui-state-default.active, .ui-state-active, .active > .ui-state-default\r\n{\r\n" + tail +
      "}\r\n";
  EXPECT_EQ(light, expected);

  // Two dark variants: the style sheet takes the first, the button rules
  // come once for each.
  library.Append(dark);
  library.Append(dark);
  const std::string css = WithoutBackgrounds(WithoutFilters(GetThemeJQueryUiCss(theme)));
  EXPECT_EQ(Count(css, ".darktheme .ui-widget-header\r\n"), 1u);
  EXPECT_EQ(Count(css, ".darktheme .ui-state-default, .darktheme .lw-theme-static\r\n"), 1u);
  EXPECT_EQ(Count(css, ".darktheme .ui-button{\r\n"), 2u);
  const std::string buttons = ".darktheme .ui-button{\r\n" + tail +
                              "}\r\n.darktheme .ui-button:hover\r\n{\r\n" + tail +
                              "}\r\n.darktheme .ui-button:active\r\n{\r\n" + tail + "}\r\n";
  EXPECT_EQ(css.substr(css.size() - 2 * buttons.size()), buttons + buttons);
}
