// The border painter drawn into real bitmaps and checked at the pixels that
// tell the styles apart: exact outlines of one-pixel borders, the side widths
// in CSS order, the shading of inset, outset, groove and ridge, the bands of
// double borders, dots and dashes, and rounded borders.
#include "core/Border.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

const wxColour kWhite(255, 255, 255);
const wxColour kBlack(0, 0, 0);
const wxColour kOrange(200, 100, 0);
const wxColour kDarkOrange(150, 75, 0);

// The border drawn on a white canvas of the size.
wxImage Paint(const CBorder& border, const wxRect& rect, int width, int height,
              const wxColour* roundedFill = nullptr) {
  wxImage image(width, height);
  image.SetRGB(wxRect(0, 0, width, height), 255, 255, 255);
  wxBitmap bitmap(image);
  {
    wxMemoryDC dc(bitmap);
    if (roundedFill != nullptr) {
      border.DrawRounded(dc, rect, *roundedFill);
    } else {
      border.Draw(dc, rect);
    }
  }
  return bitmap.ConvertToImage();
}

wxColour At(const wxImage& image, int x, int y) {
  return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

bool IsWhite(const wxImage& image, int x, int y) { return At(image, x, y) == kWhite; }

// Colour equality within a small tolerance per channel (blending).
::testing::AssertionResult Near(const wxColour& actual, int r, int g, int b, int tolerance = 2) {
  if (std::abs(actual.Red() - r) <= tolerance && std::abs(actual.Green() - g) <= tolerance &&
      std::abs(actual.Blue() - b) <= tolerance) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << "(" << int(actual.Red()) << ", " << int(actual.Green()) << ", " << int(actual.Blue())
         << ") instead of (" << r << ", " << g << ", " << b << ")";
}

::testing::AssertionResult Is(const wxColour& actual, const wxColour& expected) {
  return Near(actual, expected.Red(), expected.Green(), expected.Blue(), 0);
}

// Which pixels of a column (vertical) or row are painted, as '#' and '.'.
std::string Column(const wxImage& image, int x, int y0, int y1) {
  std::string s;
  for (int y = y0; y <= y1; ++y) s += IsWhite(image, x, y) ? '.' : '#';
  return s;
}
std::string Row(const wxImage& image, int y, int x0, int x1) {
  std::string s;
  for (int x = x0; x <= x1; ++x) s += IsWhite(image, x, y) ? '.' : '#';
  return s;
}

// The longest run of painted pixels, and whether there is a gap, along a
// stretch of a row.
int LongestRun(const std::string& pixels) {
  int best = 0, run = 0;
  for (char c : pixels) {
    run = c == '#' ? run + 1 : 0;
    best = std::max(best, run);
  }
  return best;
}

bool SameImage(const wxImage& a, const wxImage& b) {
  return a.GetWidth() == b.GetWidth() && a.GetHeight() == b.GetHeight() &&
         std::equal(a.GetData(), a.GetData() + a.GetWidth() * a.GetHeight() * 3, b.GetData());
}

TEST(BorderDraw, DefaultBorderCoversExactlyTheOutline) {
  const CBorder border;
  const wxRect r(10, 10, 100, 50);
  const wxImage image = Paint(border, r, 130, 80);
  for (int y = 0; y < 80; ++y) {
    for (int x = 0; x < 130; ++x) {
      const bool inside = r.Contains(x, y);
      const bool outline = inside && (x == r.x || y == r.y || x == r.GetRight() || y == r.GetBottom());
      ASSERT_TRUE(Is(At(image, x, y), outline ? kBlack : kWhite)) << x << "," << y;
    }
  }
}

TEST(BorderDraw, WidthsInCssOrder) {
  CBorder border;
  border.SetWidths(1, 2, 3, 4);  // top, right, bottom, left
  const wxRect r(10, 10, 60, 40);
  const wxImage image = Paint(border, r, 80, 60);
  // Across the middle: 4 painted at the left, 2 at the right; down the
  // middle: 1 at the top, 3 at the bottom. The inner rectangle runs from
  // x + 4 to x + w - 2 and from y + 1 to y + h - 3 (pixel edges).
  EXPECT_EQ(Row(image, 30, 9, 15), ".####..");
  EXPECT_EQ(Row(image, 30, 66, 70), "..##.");
  EXPECT_EQ(Column(image, 40, 9, 12), ".#..");
  EXPECT_EQ(Column(image, 40, 45, 50), "..###.");
}

TEST(BorderDraw, InsetAndOutsetShading) {
  // Left and top darker for inset, right and bottom for outset; the darker
  // colour is opaque, the other keeps the side's alpha (blended on white).
  const int blendR = (200 * 128 + 255 * 127) / 255, blendG = (100 * 128 + 255 * 127) / 255,
            blendB = (255 * 127) / 255;
  for (int style : {CBorder::kStyleInset, CBorder::kStyleOutset}) {
    SCOPED_TRACE(style);
    CBorder border;
    border.SetWidth(4);
    border.SetStyle(style);
    border.SetColour(wxColour(200, 100, 0, 128));
    const wxImage image = Paint(border, wxRect(10, 10, 60, 40), 80, 60);
    const wxColour left = At(image, 11, 30), top = At(image, 40, 11);
    const wxColour right = At(image, 68, 30), bottom = At(image, 40, 48);
    const bool inset = style == CBorder::kStyleInset;
    for (const wxColour& dark : {inset ? left : right, inset ? top : bottom})
      EXPECT_TRUE(Is(dark, kDarkOrange));
    for (const wxColour& plain : {inset ? right : left, inset ? bottom : top})
      EXPECT_TRUE(Near(plain, blendR, blendG, blendB));
    EXPECT_TRUE(IsWhite(image, 40, 30));
  }
}

TEST(BorderDraw, GrooveAndRidgeHalves) {
  for (int style : {CBorder::kStyleGroove, CBorder::kStyleRidge}) {
    SCOPED_TRACE(style);
    CBorder border;
    border.SetWidth(4);
    border.SetStyle(style);
    border.SetColour(kOrange);
    const wxImage image = Paint(border, wxRect(10, 10, 60, 40), 80, 60);
    const bool groove = style == CBorder::kStyleGroove;
    // Outer half, inner half of each side (two pixels each).
    const struct {
      const char* side;
      wxPoint outer, inner;
      bool outerDarkInGroove;
    } sides[] = {
        {"left", {10, 30}, {13, 30}, true},
        {"top", {40, 10}, {40, 13}, true},
        {"right", {69, 30}, {66, 30}, false},
        {"bottom", {40, 49}, {40, 46}, false},
    };
    for (const auto& s : sides) {
      SCOPED_TRACE(s.side);
      const bool outerDark = groove == s.outerDarkInGroove;
      EXPECT_TRUE(Is(At(image, s.outer.x, s.outer.y), outerDark ? kDarkOrange : kOrange));
      EXPECT_TRUE(Is(At(image, s.inner.x, s.inner.y), outerDark ? kOrange : kDarkOrange));
    }
  }
}

TEST(BorderDraw, DoubleBands) {
  // 5 pixels: bands of 2 with a gap of 1; 4 pixels: bands of 1 with a gap of 2.
  const struct {
    int width;
    const char* across;  // from one pixel outside the border to one inside
  } cases[] = {{5, ".##.##."}, {4, ".#..#."}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    CBorder border;
    border.SetWidth(c.width);
    border.SetStyle(CBorder::kStyleDouble);
    const wxRect r(10, 10, 60, 40);
    const wxImage image = Paint(border, r, 80, 60);
    const std::string across = c.across;
    const int n = static_cast<int>(across.size());
    std::string reversed(across.rbegin(), across.rend());
    EXPECT_EQ(Row(image, 30, r.x - 1, r.x - 2 + n), across);                           // left
    EXPECT_EQ(Row(image, 30, r.GetRight() + 2 - n, r.GetRight() + 1), reversed);       // right
    EXPECT_EQ(Column(image, 40, r.y - 1, r.y - 2 + n), across);                        // top
    EXPECT_EQ(Column(image, 40, r.GetBottom() + 2 - n, r.GetBottom() + 1), reversed);  // bottom
  }
}

TEST(BorderDraw, DottedAndDashedSides) {
  const wxRect r(10, 10, 200, 40);
  CBorder dotted;
  dotted.SetWidth(2);
  dotted.SetStyle(CBorder::kStyleDotted);
  const wxImage dots = Paint(dotted, r, 230, 60);
  const std::string dotRow = Row(dots, 11, 30, 190);
  EXPECT_NE(dotRow.find('.'), std::string::npos);
  EXPECT_LE(LongestRun(dotRow), 4);
  EXPECT_TRUE(IsWhite(dots, 110, 9));  // nothing outside the border
  EXPECT_TRUE(IsWhite(dots, 110, 30));

  // A straight dashed border uses short dashes, a rounded one long dashes.
  CBorder dashed;
  dashed.SetWidth(2);
  dashed.SetStyle(CBorder::kStyleDashed);
  const wxImage shortDashes = Paint(dashed, r, 230, 60);
  const std::string shortRow = Row(shortDashes, 11, 30, 190);
  EXPECT_NE(shortRow.find('.'), std::string::npos);
  const int shortRun = LongestRun(shortRow);
  EXPECT_GT(shortRun, LongestRun(dotRow));

  dashed.SetRadius(8);
  const wxImage longDashes = Paint(dashed, r, 230, 60);
  std::string longRow;
  for (int y = 9; y <= 13; ++y) {
    const std::string row = Row(longDashes, y, 30, 190);
    if (LongestRun(row) > LongestRun(longRow)) longRow = row;
  }
  EXPECT_NE(longRow.find('.'), std::string::npos);
  EXPECT_GT(LongestRun(longRow), shortRun + 4);
}

TEST(BorderDraw, NoneAndUnknownStylesPaintNothing) {
  for (int style : {0, 9, -1, 100}) {
    CBorder border;
    border.SetWidth(3);
    border.SetStyle(style);
    const wxImage image = Paint(border, wxRect(5, 5, 30, 20), 40, 30);
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 40; ++x) ASSERT_TRUE(IsWhite(image, x, y)) << style << " at " << x << "," << y;
  }
}

TEST(BorderDraw, MixedSidesPaintEachInItsOwnWay) {
  CBorder border;
  border.SetWidth(4);
  border.SetStyles(CBorder::kStyleSolid, CBorder::kStyleNone, CBorder::kStyleDouble, CBorder::kStyleInset);
  border.SetColours(*wxRED, *wxGREEN, *wxBLUE, kOrange);
  const wxImage image = Paint(border, wxRect(10, 10, 60, 40), 80, 60);
  EXPECT_TRUE(Is(At(image, 40, 11), *wxRED));      // top solid
  EXPECT_TRUE(IsWhite(image, 68, 30));             // right none
  EXPECT_EQ(Column(image, 40, 45, 50), ".#..#.");  // bottom double
  EXPECT_TRUE(Is(At(image, 40, 46), *wxBLUE));
  EXPECT_TRUE(Is(At(image, 11, 30), kDarkOrange));  // left inset: darker
}

TEST(BorderDraw, RoundedBorders) {
  const wxRect r(10, 10, 60, 40);
  // One radius for all corners: a rounded rectangle, the corner pixel left
  // out; the edges' middles are painted.
  CBorder rounded;
  rounded.SetWidth(2);
  rounded.SetRadius(8);
  const wxImage image = Paint(rounded, r, 80, 60);
  EXPECT_TRUE(IsWhite(image, 10, 10));
  EXPECT_TRUE(IsWhite(image, 69, 49));
  EXPECT_FALSE(IsWhite(image, 40, 10));
  EXPECT_FALSE(IsWhite(image, 10, 30));
  EXPECT_TRUE(IsWhite(image, 40, 30));

  // SetRadii in CSS order: slot 0 is the bottom-left corner, here 0, so the
  // border is drawn side by side with square corners.
  CBorder square;
  square.SetWidth(2);
  square.SetRadii(8, 8, 0, 0);
  EXPECT_EQ(square.GetRadius(0), 0);
  EXPECT_EQ(square.GetRadius(1), 8);
  const wxImage squareImage = Paint(square, r, 80, 60);
  EXPECT_TRUE(Is(At(squareImage, 10, 10), kBlack));
  EXPECT_TRUE(Is(At(squareImage, 69, 49), kBlack));

  // The radius is at most half the width and height: 40 on 30 x 20 draws
  // what 10 draws, not what 8 draws.
  auto roundedWith = [](int radius) {
    CBorder b;
    b.SetWidth(2);
    b.SetRadius(radius);
    return Paint(b, wxRect(5, 5, 30, 20), 40, 30);
  };
  EXPECT_TRUE(SameImage(roundedWith(40), roundedWith(10)));
  EXPECT_FALSE(SameImage(roundedWith(40), roundedWith(8)));
}

TEST(BorderDraw, DrawRoundedFillsOnlyWhenAsked) {
  CBorder border;
  border.SetWidth(2);
  border.SetRadius(6);
  border.SetColour(*wxBLUE);
  const wxRect r(10, 10, 60, 40);
  const wxColour fill = *wxGREEN;
  const wxColour none = wxNullColour;
  EXPECT_TRUE(Is(At(Paint(border, r, 80, 60, &fill), 40, 30), *wxGREEN));
  EXPECT_TRUE(IsWhite(Paint(border, r, 80, 60, &none), 40, 30));
  EXPECT_TRUE(Is(At(Paint(border, r, 80, 60, &none), 40, 10), *wxBLUE));

  // No width: nothing at all, not even the fill.
  border.SetWidth(0);
  const wxImage empty = Paint(border, r, 80, 60, &fill);
  EXPECT_TRUE(IsWhite(empty, 40, 30));
  EXPECT_TRUE(IsWhite(empty, 40, 10));
}

}  // namespace
