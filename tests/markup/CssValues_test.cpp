// The typed queries over the CSS rule model: borders, colours, background
// image and position, shadows and sizes.

#include "markup/CssParser.h"

#include "support/TestHelpers.h"

#include <gtest/gtest.h>

namespace {

CCssParser Parse(const char* text) {
  CCssParser parser;
  parser.Parse(wxString::FromUTF8(text));
  return parser;
}

TEST(CssValues, BordersAndShadows) {
  CCssParser p = Parse(
      ".a{border: 2px dashed #ff0000}"
      ".b{border: none}"
      ".c{border-width: 1.5em; text-shadow: 1.5em 0 0}"
      ".d{text-shadow: #000 1px 1px 2px}"
      ".e{box-shadow: -3px 2em 5pt rgba(1,2,3,0.5)}");
  EXPECT_EQ(p.GetBorderStyle(".a"), 2);
  EXPECT_EQ(p.GetBorderWidth(".a"), 2);
  EXPECT_EQ(p.GetBorderColor(".a"), wxColour(255, 0, 0));
  EXPECT_EQ(p.GetBorderStyle(".b"), 3);  // field 1 is empty
  EXPECT_EQ(p.GetBorderWidth(".b"), 0);
  EXPECT_EQ(p.GetBorderColor(".b"), wxColour(0, 0, 0));  // field 2 empty, property present
  EXPECT_EQ(p.GetBorderWidth(".c"), 1);                  // units deleted, not converted
  EXPECT_EQ(p.GetTextShadowX(".c"), 18);                 // 1.5em at 12 px per em
  EXPECT_EQ(p.GetTextShadowX(".d"), 0);                  // no unit
  EXPECT_EQ(p.GetTextShadowY(".d"), 1);
  EXPECT_EQ(p.GetTextBlur(".d"), 1);
  EXPECT_EQ(p.GetTextShadowColor(".d"), wxColour(0, 0, 0));  // from "2px"
  EXPECT_EQ(p.GetBoxShadowX(".e"), -3);
  EXPECT_EQ(p.GetBoxShadowY(".e"), 2);
  EXPECT_EQ(p.GetBoxBlur(".e"), 5);
  EXPECT_EQ(p.GetBoxShadowColor(".e"), wxColour(1, 2, 3));
  EXPECT_FALSE(p.GetBoxShadowColor(".a").IsOk());
  EXPECT_FALSE(p.GetTextShadowColor(".a").IsOk());
  EXPECT_FALSE(p.GetBorderColor(".x").IsOk());

  const char* keywords[] = {"none",   "dotted", "dashed", "SOLID", "double",
                            "groove", "Ridge",  "inset",  "outset"};
  for (int n = 0; n < 9; ++n) {
    CCssParser styles;
    styles.ParseDeclarations("b", wxString("border-style: ") + keywords[n]);
    styles.ParseDeclarations("s", wxString("border: 1px ") + keywords[n] + " #000");
    EXPECT_EQ(styles.GetBorderStyle("b"), n) << keywords[n];
    EXPECT_EQ(styles.GetBorderStyle("s"), n) << keywords[n];
  }
}

TEST(CssValues, ToPixels) {
  CCssParser p;
  struct Case {
    const char* text;
    int pixels;
  } cases[] = {{"12px", 12},
               {"-4px", -4},
               {"1.5px", 1},
               {"2rem", 24},
               {"1.5em", 18},
               {"-0.125em", -1},
               {"0pt", 8},
               {"7pt", 9},
               {"12pt", 16},
               {"12", 0},
               {"", 0},
               {"px", 0},
               {"99999999999px", 2147483647}};
  for (const Case& c : cases) EXPECT_EQ(p.ToPixels(c.text), c.pixels) << c.text;
  p.m_pixelsPerEm = 14;
  EXPECT_EQ(p.ToPixels("1.5em"), 21);
}

TEST(CssValues, Colours) {
  CCssParser p = Parse(
      ".a{color: RGB(300, 10, 5); background-color: #AbC}"
      ".b{color: red; background-color: rgba(0, 0, 255, 0.5)}"
      ".c{color: #12345g}");
  EXPECT_EQ(p.GetColor(".a"), wxColour(255, 10, 5));
  EXPECT_EQ(p.GetBackgroundColor(".a"), wxColour(170, 187, 204));
  EXPECT_EQ(p.GetColor(".b"), wxColour(0, 0, 0));  // names are not read
  EXPECT_EQ(p.GetBackgroundColor(".b"), wxColour(0, 0, 255));
  EXPECT_FALSE(p.GetColor(".c").IsOk());
  EXPECT_EQ(p.GetColor(".missing"), wxColour(0, 0, 0));
  EXPECT_EQ(p.GetBackgroundColor(".missing"), wxColour(0, 0, 0));
  int alpha = 0;
  EXPECT_EQ(CCssParser::ParseColor("rgba(0, 0, 255, 0.5)", alpha), wxColour(0, 0, 255));
  EXPECT_EQ(alpha, 127);
}

TEST(CssValues, BackgroundImageAndPosition) {
  loomtest::TempDir dir;
  ASSERT_TRUE(loomtest::WriteText(dir.File("theme.css"),
                                  ".ui{background-image: url('images/ui-bg.png')}"
                                  ".q{background-image: url(\"a\\b.png\")}"));
  CCssParser themed;
  ASSERT_TRUE(themed.ParseFile(dir.File("theme.css")));
  EXPECT_EQ(themed.GetBackgroundImage(".ui"), dir.Path() + "/images/ui-bg.png");

  CCssParser p = Parse(
      ".q{background-image: url(\"a\\b.png\")}"
      ".abs{background-image: url(http://example.com/a.png)}"
      ".rt{background-position: right top}"
      ".c{background-position: center}"
      ".lb{background: url(x.png) left bottom repeat-x}"
      ".r{background-repeat: no-repeat}"
      ".s{background-repeat: space}"
      ".rd{background-repeat: round}"
      ".y{background-repeat: repeat-y}"
      ".rep{background-repeat: repeat}");
  EXPECT_EQ(p.GetBackgroundImage(".q"), "a/b.png");
  EXPECT_EQ(p.GetBackgroundImage(".abs"), "http:/example.com/a.png");
  // An apostrophe before "n" survives, every other one goes.
  p.ParseDeclarations(".n", "background-image: url('it'n.png')");
  EXPECT_EQ(p.GetBackgroundImage(".n"), "it'n.png");
  EXPECT_EQ(p.GetBackgroundImage(".none"), "");
  EXPECT_EQ(p.GetBackgroundPositionX(".rt"), 2);
  EXPECT_EQ(p.GetBackgroundPositionY(".rt"), 0);
  EXPECT_EQ(p.GetBackgroundPosition(".rt", true), "right");
  EXPECT_EQ(p.GetBackgroundPosition(".rt", false), "top");
  EXPECT_EQ(p.GetBackgroundPositionX(".c"), 1);
  EXPECT_EQ(p.GetBackgroundPositionY(".c"), 1);
  EXPECT_EQ(p.GetBackgroundPositionX(".lb"), 0);
  EXPECT_EQ(p.GetBackgroundPositionY(".lb"), 2);
  EXPECT_EQ(p.GetBackgroundRepeat(".lb"), 1);
  EXPECT_EQ(p.GetBackgroundRepeat(".y"), 2);
  EXPECT_EQ(p.GetBackgroundRepeat(".r"), 3);
  EXPECT_EQ(p.GetBackgroundRepeat(".s"), 4);
  EXPECT_EQ(p.GetBackgroundRepeat(".rd"), 5);
  EXPECT_EQ(p.GetBackgroundRepeat(".rep"), 0);
  EXPECT_EQ(p.GetBackgroundRepeat(".missing"), 0);
}

TEST(CssValues, SelectorsIgnoreCasePropertiesDoNot) {
  CCssParser p = Parse("a:HOVER{color: #fff; Margin: 0}");
  EXPECT_TRUE(p.HasSelector("a:hover"));
  EXPECT_EQ(p.GetValue("A:Hover", "color"), "#fff");
  EXPECT_TRUE(p.HasProperty("a:hover", "margin"));  // stored lower-cased
  EXPECT_FALSE(p.HasProperty("a:hover", "COLOR"));
  EXPECT_EQ(p.GetValue("a:hover", "Color"), "");
  EXPECT_FALSE(p.HasSelector("a"));
}

}  // namespace
