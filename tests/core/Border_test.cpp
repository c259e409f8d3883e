// The border descriptor's values: the CSS-order setters stored in slot order
// (left, top, right, bottom), the alpha setters, the darker shade and the CSS
// keywords of the style codes. Drawing is tested in tests/core/gui.
#include "core/Border.h"

#include <gtest/gtest.h>

#include <string>

#include "StyleFixtures.h"

namespace {

using stylefixtures::Describe;

TEST(Border, Defaults) {
  const CBorder border;
  for (int slot = 0; slot < CBorder::kSlots; ++slot) {
    EXPECT_EQ(Describe(border.GetColour(slot)), "0,0,0,255");
    EXPECT_EQ(border.GetStyle(slot), CBorder::kStyleSolid);
    EXPECT_EQ(border.GetWidth(slot), 1);
    EXPECT_EQ(border.GetRadius(slot), 0);
  }
}

TEST(Border, FourValueSettersRotateCssOrderIntoSlots) {
  CBorder border;
  border.SetWidths(1, 2, 3, 4);  // top, right, bottom, left
  border.SetStyles(5, 6, 7, 8);
  border.SetRadii(11, 12, 13, 14);  // top-left, top-right, bottom-right, bottom-left
  border.SetColours(wxColour(1, 0, 0), wxColour(2, 0, 0), wxColour(3, 0, 0), wxColour(4, 0, 0));
  const int widths[] = {4, 1, 2, 3};
  const int styles[] = {8, 5, 6, 7};
  const int radii[] = {14, 11, 12, 13};
  const int reds[] = {4, 1, 2, 3};
  for (int slot = 0; slot < CBorder::kSlots; ++slot) {
    EXPECT_EQ(border.GetWidth(slot), widths[slot]) << slot;
    EXPECT_EQ(border.GetStyle(slot), styles[slot]) << slot;
    EXPECT_EQ(border.GetRadius(slot), radii[slot]) << slot;
    EXPECT_EQ(border.GetColour(slot).Red(), reds[slot]) << slot;
  }
  border.SetWidth(7);
  border.SetStyle(2);
  border.SetRadius(9);
  border.SetColour(wxColour(5, 6, 7, 8));
  for (int slot = 0; slot < CBorder::kSlots; ++slot) {
    EXPECT_EQ(border.GetWidth(slot), 7);
    EXPECT_EQ(border.GetStyle(slot), 2);
    EXPECT_EQ(border.GetRadius(slot), 9);
    EXPECT_EQ(Describe(border.GetColour(slot)), "5,6,7,8");
  }
}

TEST(Border, AlphaSetters) {
  CBorder border;
  border.SetColours(wxColour(10, 11, 12), wxColour(20, 21, 22), wxColour(30, 31, 32), wxColour(40, 41, 42));
  CBorder shared = border;
  // SetAlpha: every side takes the left side's colour with the alpha.
  shared.SetAlpha(128);
  for (int slot = 0; slot < CBorder::kSlots; ++slot)
    EXPECT_EQ(Describe(shared.GetColour(slot)), "40,41,42,128");
  // SetAlphas: each side keeps its colour, the alphas in CSS order.
  border.SetAlphas(1, 2, 3, 4);
  EXPECT_EQ(Describe(border.GetColour(CBorder::kLeft)), "40,41,42,4");
  EXPECT_EQ(Describe(border.GetColour(CBorder::kTop)), "10,11,12,1");
  EXPECT_EQ(Describe(border.GetColour(CBorder::kRight)), "20,21,22,2");
  EXPECT_EQ(Describe(border.GetColour(CBorder::kBottom)), "30,31,32,3");
}

TEST(Border, DarkenColour) {
  const struct {
    wxColour in;
    const char* out;
  } cases[] = {
      {wxColour(200, 100, 0, 128), "150,75,0,255"},     // alpha becomes opaque
      {wxColour(255, 255, 255, 0), "191,191,191,255"},  // 191.25
      {wxColour(2, 6, 10), "2,5,8,255"},                // 1.5 and 4.5 round away from zero, 7.5 too
      {wxColour(1, 3, 5), "1,2,4,255"},                 // 0.75, 2.25, 3.75
      {wxColour(0, 0, 0), "0,0,0,255"},
  };
  for (const auto& c : cases) EXPECT_EQ(Describe(DarkenColour(c.in)), c.out) << Describe(c.in);
}

TEST(Border, CssKeywords) {
  const char* expected[] = {"none",   "dotted", "dashed", "solid",  "double",
                            "groove", "ridge",  "inset",  "outset", "none"};
  for (int code = 0; code <= 9; ++code) EXPECT_EQ(BorderStyleToCss(code), expected[code]) << code;
  EXPECT_EQ(BorderStyleToCss(-3), "none");
  EXPECT_EQ(BorderStyleToCss(CBorder::kStyleInset), "inset");
}

}  // namespace
