// The free functions over CSS value texts, and the em rounding they share
// with the value queries.

#include "markup/CssFunctions.h"
#include "util/TextHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

TEST(CssFunctions, SplitCssValue) {
  struct Case {
    const char* text;
    std::vector<const char*> parts;
  } cases[] = {
      {"blur(2px)   drop-shadow(1px 2px 3px #000)", {"blur(2px)", "drop-shadow(1px 2px 3px #000)"}},
      {"a) b", {"a)", "b"}},
      {"  ", {}},
      {"\ta\nb(c\td)\f e", {"a", "b(c\td)", "e"}},
      {"f(g(h i) j) k", {"f(g(h i) j)", "k"}},
  };
  for (const Case& c : cases) {
    wxArrayString list;
    list.Add("kept");
    SplitCssValue(c.text, list);
    ASSERT_EQ(list.size(), c.parts.size() + 1) << c.text;
    EXPECT_EQ(list[0], "kept");
    for (size_t i = 0; i < c.parts.size(); ++i) EXPECT_EQ(list[i + 1], c.parts[i]) << c.text;
  }
}

TEST(CssFunctions, SplitCssTopLevel) {
  struct Case {
    const char* text;
    std::vector<const char*> pieces;
  } cases[] = {
      {"a:1;b:url(x;y);c", {"a:1", "b:url(x;y)", "c"}},
      {"content:\"a;b\";x:'c;d'", {"content:\"a;b\"", "x:'c;d'"}},
      {"q:\"a\\\";b\";r", {"q:\"a\\\";b\"", "r"}},  // an escaped quote stays inside
      {"a\\;b;", {"a\\;b", ""}},                      // an escaped separator, an empty last piece
      {"f(g(;)) ; ) ;x", {"f(g(;)) ", " ) ", "x"}},       // a stray ")" is passed over
      {"", {""}},
  };
  for (const Case& c : cases) {
    const wxArrayString pieces = SplitCssTopLevel(c.text, [](wxUniChar ch) { return ch == ';'; });
    ASSERT_EQ(pieces.size(), c.pieces.size()) << c.text;
    for (size_t i = 0; i < c.pieces.size(); ++i) EXPECT_EQ(pieces[i], c.pieces[i]) << c.text;
  }
}

TEST(CssFunctions, SplitCssFunction) {
  struct Case {
    const char* text;
    const char* name;
    const char* arguments;
    bool split;
  } cases[] = {
      {"hue-rotate( 90deg )", "hue-rotate", "90deg", true},
      {"grayscale", "grayscale", "", false},
      {"a)b(c", "a)b(c", "", false},
      {" drop-shadow(1px 2px (3px)) ", "drop-shadow", "1px 2px (3px)", true},
      {"", "", "", false},
  };
  for (const Case& c : cases) {
    wxString name = "x", arguments = "y";
    EXPECT_EQ(SplitCssFunction(c.text, name, arguments), c.split) << c.text;
    EXPECT_EQ(name, c.name) << c.text;
    EXPECT_EQ(arguments, c.arguments) << c.text;
  }
}

TEST(CssFunctions, SmallOnes) {
  EXPECT_TRUE(StartsWithNoCase("BLUR(3px)", "blur"));
  EXPECT_FALSE(StartsWithNoCase("bl", "blur"));
  EXPECT_TRUE(StartsWithNoCase("x", ""));

  EXPECT_FLOAT_EQ(CssToFloat("120%"), 120.0f);
  EXPECT_FLOAT_EQ(CssToFloat(".5"), 0.5f);
  EXPECT_FLOAT_EQ(CssToFloat("px"), 0.0f);
  EXPECT_FLOAT_EQ(CssToFloat("  -1.25e2deg"), -125.0f);
  EXPECT_FLOAT_EQ(CssToFloat("+3"), 3.0f);
  EXPECT_FLOAT_EQ(CssToFloat(""), 0.0f);

  EXPECT_EQ(BlendModeToCss(11407), "normal");
  EXPECT_EQ(BlendModeToCss(0), "normal");
  EXPECT_EQ(BlendModeToCss(11408), "multiply");
  EXPECT_EQ(BlendModeToCss(11413), "color-dodge");
  EXPECT_EQ(BlendModeToCss(11422), "luminosity");
  EXPECT_EQ(BlendModeToCss(11423), "normal");

  for (int c : {9, 10, 11, 13, 32}) EXPECT_TRUE(IsCssWhiteSpace(wxUniChar(c))) << c;
  for (int c : {0, 12, 0xA0, int('a')}) EXPECT_FALSE(IsCssWhiteSpace(wxUniChar(c))) << c;
}

TEST(CssFunctions, ScaleToPixels) {
  EXPECT_EQ(ScaleToPixels(1.5, 12.0), 18);
  EXPECT_EQ(ScaleToPixels(2, -12.0), 24);     // the factor's sign is dropped
  EXPECT_EQ(ScaleToPixels(-0.25, 14.0), -3);  // -3.5: halves go up
  EXPECT_EQ(ScaleToPixels(0.125, 12.0), 2);   // 1.5
  EXPECT_EQ(ScaleToPixels(1e300, 12.0), 2147483647);
  EXPECT_EQ(ScaleToPixels(-1e300, 12.0), -2147483647 - 1);
  EXPECT_EQ(ScaleToPixels(std::nan(""), 12.0), 0);
}

}  // namespace
