// The raster helpers, drawn into real bitmaps and memory contexts and read
// back pixel by pixel. A failed image comparison writes the image got, the
// image wanted and a diff picture (differing pixels red) and prints where.

#include "util/gui/Bitmaps.h"

#include "support/ImageCompare.h"
#include "support/TestHelpers.h"
#include "util/LoomAppServices.h"
#include "util/FillPatterns.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/rawbmp.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

namespace {

using loomtest::Render;
using loomtest::SameImage;
using loomtest::Solid;

bool SameRGB(const wxImage& img, int x, int y, const wxColour& c) {
  return img.GetRed(x, y) == c.Red() && img.GetGreen(x, y) == c.Green() && img.GetBlue(x, y) == c.Blue();
}

wxString Data(const char* name) { return loomtest::DataPath(wxString("bitmaps/") + name); }

// ---- Fill patterns ---------------------------------------------------------

TEST(PatternBitmap, EveryPatternMatchesItsCellTable) {
  const wxColour first(10, 200, 30), second(250, 5, 120);
  for (int n = 0; n < kFillPatternCount; ++n) {
    wxBitmap bmp;
    CreatePatternBitmap(bmp, unsigned(n), first, second);
    ASSERT_TRUE(bmp.IsOk());
    ASSERT_EQ(bmp.GetSize(), wxSize(8, 8));
    wxImage want(8, 8);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) {
        const wxColour& c = FillPatternScreenCell(n, x, y) ? second : first;
        want.SetRGB(x, y, c.Red(), c.Green(), c.Blue());
      }
    EXPECT_TRUE(SameImage(bmp.ConvertToImage(), want, FillPatternName(n)));
    // Drawn through a context it tiles the same way.
    const wxImage drawn = Render(16, 16, *wxBLACK, [&](wxDC& dc) {
      for (int ty = 0; ty < 16; ty += 8)
        for (int tx = 0; tx < 16; tx += 8) dc.DrawBitmap(bmp, tx, ty, false);
    });
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x)
        ASSERT_TRUE(SameRGB(drawn, x, y, FillPatternScreenCell(n, x % 8, y % 8) ? second : first))
            << FillPatternName(n) << " at " << x << "," << y;
  }
}

TEST(PatternBitmap, FivePercentInWhiteAndRed) {
  wxBitmap bmp;
  CreatePatternBitmap(bmp, 0, *wxWHITE, *wxRED);
  wxImage want = Solid(8, 8, *wxWHITE);
  want.SetRGB(0, 0, 255, 0, 0);
  want.SetRGB(4, 4, 255, 0, 0);
  EXPECT_TRUE(SameImage(bmp.ConvertToImage(), want, "5%"));
}

TEST(PatternBitmap, NumbersBeyondTheTableOnlyRecolour) {
  // A 3 x 2 picture: black pixels become the second colour, any other the first.
  wxImage src(3, 2);
  src.SetRGB(0, 0, 0, 0, 0);
  src.SetRGB(1, 0, 1, 0, 0);  // nearly black is not black
  src.SetRGB(2, 0, 200, 200, 200);
  src.SetRGB(0, 1, 0, 0, 0);
  src.SetRGB(1, 1, 0, 0, 9);
  src.SetRGB(2, 1, 255, 255, 255);
  const wxColour first(0, 0, 255), second(255, 255, 0);
  wxImage want(3, 2);
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 2; ++y) {
      const bool black = src.GetRed(x, y) == 0 && src.GetGreen(x, y) == 0 && src.GetBlue(x, y) == 0;
      const wxColour& c = black ? second : first;
      want.SetRGB(x, y, c.Red(), c.Green(), c.Blue());
    }
  for (unsigned number : {48u, 1000u, unsigned(-1)}) {
    wxBitmap bmp(src, 24);
    CreatePatternBitmap(bmp, number, first, second);
    EXPECT_EQ(bmp.GetSize(), wxSize(3, 2));
    EXPECT_TRUE(SameImage(bmp.ConvertToImage(), want, wxString::Format("recolour %u", number)));
  }
  wxBitmap none;
  CreatePatternBitmap(none, 48, first, second);  // no bitmap: nothing to do, no crash
  EXPECT_FALSE(none.IsOk());
}

// ---- Soft shadow -----------------------------------------------------------

// The box filter by its definition: sum of the window around j, outside
// positions counting as 0, divided by the window.
std::vector<std::uint64_t> NaiveBox(const std::vector<std::uint64_t>& src, size_t lead, size_t window) {
  std::vector<std::uint64_t> out(src.size());
  for (size_t j = 0; j < src.size(); ++j) {
    std::uint64_t sum = 0;
    for (long long i = (long long)j - (long long)(window - lead - 1); i <= (long long)(j + lead); ++i)
      if (i >= 0 && i < (long long)src.size()) sum += src[size_t(i)];
    out[j] = sum / window;
  }
  return out;
}

TEST(SoftShadow, BoxPassMatchesItsDefinition) {
  const std::vector<std::uint64_t> ones(5, 1);
  std::vector<std::uint64_t> out(5);
  BoxBlurPass(ones.data(), out.data(), 5, 1, 3);
  EXPECT_EQ(out, (std::vector<std::uint64_t>{0, 1, 1, 1, 0}));

  std::mt19937 rng(5);
  std::uniform_int_distribution<std::uint64_t> value(0, 65280);
  for (size_t n : {1u, 2u, 7u, 64u, 301u})
    for (size_t window = 1; window <= std::min<size_t>(n, 9); ++window)
      for (size_t lead = 0; lead < window; ++lead) {
        std::vector<std::uint64_t> src(n), dst(n, 12345);
        for (auto& v : src) v = value(rng);
        BoxBlurPass(src.data(), dst.data(), n, lead, window);
        EXPECT_EQ(dst, NaiveBox(src, lead, window)) << "n " << n << " lead " << lead << " window " << window;
      }
}

TEST(SoftShadow, PassesRunAcrossRowEnds) {
  // 4 x 2 buffer: the window at the last pixel of row 0 (index 3) takes in the
  // first pixel of row 1 (index 4) when it looks one ahead.
  std::vector<std::uint64_t> v = {0, 0, 0, 0, 300, 0, 0, 0}, out(8);
  BoxBlurPassChecked(v.data(), out.data(), 8, 1, 3);
  EXPECT_EQ(out[3], 100u);
  // BoxBlurPassChecked skips a buffer shorter than the window.
  std::vector<std::uint64_t> untouched(8, 7);
  BoxBlurPassChecked(v.data(), untouched.data(), 8, 4, 9);
  EXPECT_EQ(untouched, std::vector<std::uint64_t>(8, 7));
}

TEST(SoftShadow, TrivialBlursChangeNothing) {
  std::vector<std::uint64_t> v = {1, 65280, 3, 4, 5, 6};
  const auto before = v;
  BoxBlurValues(v.data(), 3, 2, 1);
  EXPECT_EQ(v, before);
  BoxBlurValues(v.data(), 3, 2, 0);
  EXPECT_EQ(v, before);
  BoxBlurValues(v.data(), 3, 2, 7);  // window longer than the buffer: transposes only
  EXPECT_EQ(v, before);
  BoxBlurValues(nullptr, 0, 0, 5);  // empty: nothing, no crash
  BoxBlurValues(v.data(), 0, 2, 5);

  std::vector<std::uint64_t> t(6);
  TransposeValues(v.data(), t.data(), 3, 2);
  EXPECT_EQ(t, (std::vector<std::uint64_t>{1, 4, 65280, 5, 3, 6}));
}

TEST(SoftShadow, AlphaConversions) {
  wxImage img(4, 1);
  img.SetAlpha();
  const unsigned char alphas[4] = {0, 1, 3, 255};
  std::copy(alphas, alphas + 4, img.GetAlpha());
  std::uint64_t v[4];
  ImageAlphaToValues(img, v, 1.0);
  EXPECT_EQ(v[1], 256u);
  EXPECT_EQ(v[3], 65280u);
  ImageAlphaToValues(img, v, 1.0 / 3.0);  // 768 / 3 = 255.99.. rounds to 256
  EXPECT_EQ(v[2], 256u);
  ImageAlphaToValues(img, v, 0.5);
  EXPECT_EQ(v[1], 128u);
  EXPECT_EQ(v[3], 32640u);

  const std::uint64_t back[4] = {65280, 70000, 383, 0};
  wxImage out(4, 1);
  out.SetAlpha();
  ValuesToImageAlpha(out, back, wxColour(10, 20, 30));
  EXPECT_EQ(out.GetAlpha(0, 0), 255);
  EXPECT_EQ(out.GetAlpha(1, 0), 255);
  EXPECT_EQ(out.GetAlpha(2, 0), 1);
  EXPECT_EQ(out.GetAlpha(3, 0), 0);
  for (int x = 0; x < 4; ++x) EXPECT_TRUE(SameRGB(out, x, 0, wxColour(10, 20, 30)));

  // An image without alpha, or an invalid one, is left alone.
  wxImage plain(2, 2);
  std::uint64_t four[4] = {9, 9, 9, 9};
  ImageAlphaToValues(plain, four, 1.0);
  EXPECT_EQ(four[0], 9u);
  ImageAlphaToValues(wxImage(), four, 1.0);
  ValuesToImageAlpha(plain, four, *wxRED);
  EXPECT_FALSE(plain.HasAlpha());
}

// Builds the soft shadow of a w x h image whose opaque square is [s0, s1).
wxImage MakeShadow(int w, int h, int s0, int s1, int blur, const wxColour& colour, double factor = 1.0) {
  wxImage shape(w, h);
  shape.SetAlpha();
  std::fill(shape.GetAlpha(), shape.GetAlpha() + w * h, 0);
  for (int y = s0; y < s1; ++y)
    for (int x = s0; x < s1; ++x) shape.SetAlpha(x, y, 255);
  std::vector<std::uint64_t> values(size_t(w) * h);
  ImageAlphaToValues(shape, values.data(), factor);
  BoxBlurValues(values.data(), w, h, blur);
  wxImage shadow(w, h);
  shadow.SetAlpha();
  ValuesToImageAlpha(shadow, values.data(), colour);
  return shadow;
}

TEST(SoftShadow, ShadowIsBlurredColouredAndKeepsItsMass) {
  const wxColour colour(40, 60, 200);
  for (int blur : {3, 6, 9}) {
    SCOPED_TRACE(blur);
    const int w = 80, s0 = 20, s1 = 60;  // a 40 x 40 square, 20 pixels of margin
    const wxImage shadow = MakeShadow(w, w, s0, s1, blur, colour);
    // Alpha spreads beyond the source edge and fades outward.
    EXPECT_GT(shadow.GetAlpha(s0 - 2, 40), 0);
    EXPECT_GT(shadow.GetAlpha(s1 + 1, 40), 0);
    EXPECT_GT(shadow.GetAlpha(40, s0 - 2), 0);
    EXPECT_LT(shadow.GetAlpha(s0 - 2, 40), shadow.GetAlpha(s0, 40));
    EXPECT_LT(shadow.GetAlpha(s0, 40), 255);  // the edge itself is softened
    EXPECT_EQ(shadow.GetAlpha(2, 2), 0);      // far corners stay clear
    EXPECT_EQ(shadow.GetAlpha(40, 40), 255);  // the middle stays solid
    for (int x = 0; x + 1 < 40; ++x) EXPECT_LE(shadow.GetAlpha(x, 40), shadow.GetAlpha(x + 1, 40)) << x;
    // The total opacity stays about that of the square.
    long long total = 0;
    for (int i = 0; i < w * w; ++i) total += shadow.GetAlpha()[i];
    EXPECT_NEAR(double(total), 40.0 * 40 * 255, 40.0 * 40 * 255 * 0.03);
    // Left and right, top and bottom look alike.
    for (int d = 1; d < 12; ++d) {
      EXPECT_NEAR(shadow.GetAlpha(s0 - d, 40), shadow.GetAlpha(s1 - 1 + d, 40), 3) << d;
      EXPECT_NEAR(shadow.GetAlpha(40, s0 - d), shadow.GetAlpha(40, s1 - 1 + d), 3) << d;
    }
    // Every pixel carries the shadow colour.
    for (int i = 0; i < w * w; ++i) {
      ASSERT_EQ(shadow.GetData()[3 * i], colour.Red());
      ASSERT_EQ(shadow.GetData()[3 * i + 1], colour.Green());
      ASSERT_EQ(shadow.GetData()[3 * i + 2], colour.Blue());
    }
  }
  // The opacity factor scales the shadow.
  const wxImage half = MakeShadow(60, 60, 15, 45, 4, colour, 0.5);
  EXPECT_NEAR(half.GetAlpha(30, 30), 127, 1);
}

TEST(SoftShadow, DrawnShadowBlendsTheColourOverTheBackground) {
  const wxColour colour(0, 0, 255);
  const wxImage shadow = MakeShadow(40, 40, 10, 30, 5, colour);
  const wxImage drawn =
      Render(40, 40, *wxWHITE, [&](wxDC& dc) { dc.DrawBitmap(wxBitmap(shadow), 0, 0, false); });
  EXPECT_TRUE(SameRGB(drawn, 20, 20, colour));
  EXPECT_TRUE(SameRGB(drawn, 1, 1, *wxWHITE));
  // At the soft edge: between white and blue in proportion to the alpha.
  const int a = shadow.GetAlpha(9, 20);
  ASSERT_GT(a, 20);
  ASSERT_LT(a, 235);
  EXPECT_NEAR(drawn.GetRed(9, 20), 255 - a, 3);
  EXPECT_EQ(drawn.GetBlue(9, 20), 255);
}

// ---- Bitmap helpers --------------------------------------------------------

// A w x h image with alpha whose every pixel is distinct; alpha is 255 so
// that no premultiplication can blur the comparison.
wxImage Distinct(int w, int h, bool alpha) {
  wxImage img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      img.SetRGB(x, y, (x * 23 + 7) % 256, (y * 41 + 3) % 256, (x * 5 + y * 11) % 256);
  if (alpha) {
    img.SetAlpha();
    std::fill(img.GetAlpha(), img.GetAlpha() + w * h, 255);
  }
  return img;
}

TEST(BitmapHelpers, CopyBitmapPixelsCopiesABlock) {
  const wxImage srcImg = Distinct(12, 9, true);
  wxBitmap src(srcImg, 32);
  wxImage dstImg = Solid(10, 10, wxColour(1, 2, 3));
  dstImg.SetAlpha();
  std::fill(dstImg.GetAlpha(), dstImg.GetAlpha() + 100, 255);
  wxBitmap dst(dstImg, 32);
  CopyBitmapPixels(dst, src, 2, 3, 5, 1, 4, 6);
  wxImage want = dstImg.Copy();
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 4; ++x)
      want.SetRGB(5 + x, 1 + y, srcImg.GetRed(2 + x, 3 + y), srcImg.GetGreen(2 + x, 3 + y),
                  srcImg.GetBlue(2 + x, 3 + y));
  EXPECT_TRUE(SameImage(dst.ConvertToImage(), want, "block"));

  // Nothing for a width of 0; a block reaching outside is cut, not written
  // past the bitmap.
  wxBitmap again(dstImg, 32);
  CopyBitmapPixels(again, src, 0, 0, 0, 0, 0, 5);
  EXPECT_TRUE(SameImage(again.ConvertToImage(), dstImg, "width 0"));
  CopyBitmapPixels(again, src, 10, 7, 8, 8, 50, 50);
  wxImage cut = dstImg.Copy();
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x)
      cut.SetRGB(8 + x, 8 + y, srcImg.GetRed(10 + x, 7 + y), srcImg.GetGreen(10 + x, 7 + y),
                 srcImg.GetBlue(10 + x, 7 + y));
  EXPECT_TRUE(SameImage(again.ConvertToImage(), cut, "clipped"));
}

TEST(BitmapHelpers, CopyBitmapPixelsKeepsAlpha) {
  wxImage srcImg = Solid(2, 1, wxColour(255, 255, 255));
  srcImg.SetAlpha();
  srcImg.SetAlpha(0, 0, 0);
  srcImg.SetAlpha(1, 0, 255);
  wxBitmap src(srcImg, 32);
  wxImage dstImg = Solid(2, 1, wxColour(0, 0, 0));
  dstImg.SetAlpha();
  dstImg.SetAlpha(0, 0, 255);
  dstImg.SetAlpha(1, 0, 0);
  wxBitmap dst(dstImg, 32);
  CopyBitmapPixels(dst, src, 0, 0, 0, 0, 2, 1);
  const wxImage out = dst.ConvertToImage();
  ASSERT_TRUE(out.HasAlpha());
  EXPECT_EQ(out.GetAlpha(0, 0), 0);
  EXPECT_EQ(out.GetAlpha(1, 0), 255);
  EXPECT_TRUE(SameRGB(out, 1, 0, *wxWHITE));
}

// Expected columns of a 10-wide source widened to 21: 0-4 from 0-4, strips
// of 3-6 at 5, 9 and 13 (the last one covering column 16), 17-20 from 6-9.
const int kWidenedColumns[21] = {0, 1, 2, 3, 4, 3, 4, 5, 6, 3, 4, 5, 6, 3, 4, 5, 6, 6, 7, 8, 9};

TEST(BitmapHelpers, StretchToWidthRepeatsTheMiddle) {
  for (bool alpha : {true, false}) {
    SCOPED_TRACE(alpha ? "with alpha" : "without alpha");
    const wxImage srcImg = Distinct(10, 3, alpha);
    const wxBitmap src(srcImg, alpha ? 32 : 24);
    ASSERT_EQ(src.HasAlpha(), alpha);
    wxBitmap dst;
    StretchBitmapToWidth(dst, src, 21);
    ASSERT_TRUE(dst.IsOk());
    EXPECT_EQ(dst.GetSize(), wxSize(21, 3));
    wxImage want(21, 3);
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 21; ++x) {
        const int sx = kWidenedColumns[x];
        want.SetRGB(x, y, srcImg.GetRed(sx, y), srcImg.GetGreen(sx, y), srcImg.GetBlue(sx, y));
      }
    EXPECT_TRUE(SameImage(dst.ConvertToImage(), want, alpha ? "widened alpha" : "widened plain"));

    // Already that wide: kept, even though the source changed.
    const wxImage before = dst.ConvertToImage();
    const wxBitmap other(Solid(10, 3, *wxRED), 24);
    StretchBitmapToWidth(dst, other, 21);
    EXPECT_TRUE(SameImage(dst.ConvertToImage(), before, "kept"));

    // Narrower than the source: the two halves overlap, no strips, no crash.
    wxBitmap narrow;
    StretchBitmapToWidth(narrow, src, 6);
    ASSERT_TRUE(narrow.IsOk());
    wxImage wantNarrow(6, 3);
    // Left half (columns 0-4) first, then the right half (5-9) at 1-5.
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 6; ++x) {
        const int sx = x == 0 ? 0 : x + 4;
        wantNarrow.SetRGB(x, y, srcImg.GetRed(sx, y), srcImg.GetGreen(sx, y), srcImg.GetBlue(sx, y));
      }
    EXPECT_TRUE(SameImage(narrow.ConvertToImage(), wantNarrow, alpha ? "narrow alpha" : "narrow plain"));
  }
  wxBitmap untouched;
  StretchBitmapToWidth(untouched, wxNullBitmap, 20);
  EXPECT_FALSE(untouched.IsOk());
}

// A bitmap of four vertical stripes (or horizontal ones) in four colours.
const wxColour kStripes[4] = {wxColour(200, 0, 0), wxColour(0, 200, 0), wxColour(0, 0, 200),
                              wxColour(200, 200, 0)};

wxBitmap StripeBitmap(int w, int h, bool vertical) {
  wxImage img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const wxColour& c = kStripes[vertical ? x * 4 / w : y * 4 / h];
      img.SetRGB(x, y, c.Red(), c.Green(), c.Blue());
    }
  return wxBitmap(img, 24);
}

TEST(BitmapHelpers, PaintBitmapCoveringCentresAndClips) {
  const wxColour grey(128, 128, 128);
  // 200 x 100 into 100 x 100: drawn at (-50, 0), so the middle two stripes show.
  const wxImage wide = Render(120, 120, grey, [](wxDC& dc) {
    PaintBitmapCovering(dc, StripeBitmap(200, 100, true), wxRect(0, 0, 100, 100));
  });
  wxImage want = Solid(120, 120, grey);
  want.SetRGB(wxRect(0, 0, 50, 100), 0, 200, 0);
  want.SetRGB(wxRect(50, 0, 50, 100), 0, 0, 200);
  EXPECT_TRUE(SameImage(wide, want, "wide"));

  // 100 x 200: drawn at (0, -50).
  const wxImage tall = Render(120, 120, grey, [](wxDC& dc) {
    PaintBitmapCovering(dc, StripeBitmap(100, 200, false), wxRect(10, 10, 100, 100));
  });
  wxImage wantTall = Solid(120, 120, grey);
  wantTall.SetRGB(wxRect(10, 10, 100, 50), 0, 200, 0);
  wantTall.SetRGB(wxRect(10, 60, 100, 50), 0, 0, 200);
  EXPECT_TRUE(SameImage(tall, wantTall, "tall"));

  // Scaled up: 40 x 20 into 80 x 80 becomes 160 x 80 at (-40, 0). Check
  // inside the stripes, away from the scaled edges.
  const wxImage up = Render(80, 80, grey, [](wxDC& dc) {
    PaintBitmapCovering(dc, StripeBitmap(40, 20, true), wxRect(0, 0, 80, 80));
  });
  EXPECT_TRUE(SameRGB(up, 5, 40, kStripes[1]));
  EXPECT_TRUE(SameRGB(up, 35, 40, kStripes[1]));
  EXPECT_TRUE(SameRGB(up, 45, 40, kStripes[2]));
  EXPECT_TRUE(SameRGB(up, 75, 40, kStripes[2]));

  // An invalid bitmap draws nothing.
  const wxImage none =
      Render(20, 20, grey, [](wxDC& dc) { PaintBitmapCovering(dc, wxNullBitmap, wxRect(0, 0, 20, 20)); });
  EXPECT_TRUE(SameImage(none, Solid(20, 20, grey), "invalid"));
}

TEST(BitmapHelpers, PaintBitmapCoveringRestoresTheClipping) {
  const wxColour grey(128, 128, 128);
  const wxImage img = Render(60, 60, grey, [](wxDC& dc) {
    dc.SetClippingRegion(wxRect(0, 0, 40, 60));
    PaintBitmapCovering(dc, StripeBitmap(20, 20, true), wxRect(30, 30, 20, 20));
    FillSolidRect(dc, wxRect(0, 0, 60, 60), *wxBLACK);  // still clipped to x < 40
  });
  wxImage want = Solid(60, 60, grey);
  want.SetRGB(wxRect(0, 0, 40, 60), 0, 0, 0);
  EXPECT_TRUE(SameImage(img, want, "clip restored"));
}

TEST(BitmapHelpers, PaintInRectAndDrawImage) {
  const wxColour grey(128, 128, 128);
  const wxBitmap stripes = StripeBitmap(8, 4, true);
  // At its own size; the rectangle's size plays no part.
  const wxImage own =
      Render(20, 20, grey, [&](wxDC& dc) { PaintBitmapInRect(dc, stripes, wxRect(3, 5, 2, 2), false); });
  wxImage want = Solid(20, 20, grey);
  for (int i = 0; i < 4; ++i)
    want.SetRGB(wxRect(3 + 2 * i, 5, 2, 4), kStripes[i].Red(), kStripes[i].Green(), kStripes[i].Blue());
  EXPECT_TRUE(SameImage(own, want, "own size"));

  // Stretched to 16 x 8: each stripe 4 columns wide; check stripe middles.
  const wxImage big =
      Render(20, 20, grey, [&](wxDC& dc) { PaintBitmapInRect(dc, stripes, wxRect(2, 2, 16, 8), true); });
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(SameRGB(big, 2 + 4 * i + 2, 6, kStripes[i])) << i;
  EXPECT_TRUE(SameRGB(big, 1, 6, grey));
  EXPECT_TRUE(SameRGB(big, 18, 6, grey));
  EXPECT_TRUE(SameRGB(big, 10, 10, grey));

  // An image scaled to the rectangle: quadrants of a 2 x 2 image.
  wxImage quad(2, 2);
  quad.SetRGB(0, 0, 255, 0, 0);
  quad.SetRGB(1, 0, 0, 255, 0);
  quad.SetRGB(0, 1, 0, 0, 255);
  quad.SetRGB(1, 1, 255, 255, 255);
  const wxImage drawn =
      Render(30, 30, grey, [&](wxDC& dc) { DrawImageInRect(dc, quad, wxRect(5, 5, 20, 20)); });
  // wx's nearest-neighbour scaling may put the quadrant border a pixel either
  // side of the middle; compare everything else exactly.
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 30; ++x) {
      if ((x >= 14 && x <= 16) || (y >= 14 && y <= 16)) continue;
      const bool inside = x >= 5 && x < 25 && y >= 5 && y < 25;
      const wxColour want = inside ? wxColour(quad.GetRed(x >= 15, y >= 15), quad.GetGreen(x >= 15, y >= 15),
                                              quad.GetBlue(x >= 15, y >= 15))
                                   : grey;
      ASSERT_TRUE(SameRGB(drawn, x, y, want)) << x << "," << y;
    }
  const wxImage nothing = Render(10, 10, grey, [&](wxDC& dc) {
    DrawImageInRect(dc, wxImage(), wxRect(0, 0, 5, 5));
    DrawImageInRect(dc, quad, wxRect(0, 0, 0, 5));
  });
  EXPECT_TRUE(SameImage(nothing, Solid(10, 10, grey), "nothing"));
}

TEST(BitmapHelpers, LoadBitmapFile) {
  wxBitmap bmp(3, 3, 24);
  EXPECT_FALSE(LoadBitmapFile(bmp, Data("no_such_file.png")));
  EXPECT_FALSE(LoadBitmapFile(bmp, Data("not_an_image.png")));
  EXPECT_FALSE(LoadBitmapFile(bmp, Data("truncated.png")));
  EXPECT_EQ(bmp.GetSize(), wxSize(3, 3));  // unchanged

  ASSERT_TRUE(LoadBitmapFile(bmp, Data("tile10_rgb.png")));
  EXPECT_EQ(bmp.GetSize(), wxSize(10, 10));
  const wxImage img = bmp.ConvertToImage();
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x)
      ASSERT_TRUE(SameRGB(img, x, y, wxColour(20 * x + 5, 20 * y + 5, 77))) << x << "," << y;

  // A masked image without alpha gets alpha from its mask.
  wxBitmap masked;
  ASSERT_TRUE(LoadBitmapFile(masked, Data("masked.xpm")));
  const wxImage m = masked.ConvertToImage();
  ASSERT_TRUE(m.HasAlpha());
  EXPECT_EQ(m.GetAlpha(0, 0), 255);
  EXPECT_EQ(m.GetAlpha(1, 0), 0);
  EXPECT_EQ(m.GetAlpha(3, 0), 255);
  EXPECT_EQ(m.GetAlpha(0, 1), 0);
  EXPECT_TRUE(SameRGB(m, 0, 0, *wxRED));
  EXPECT_TRUE(SameRGB(m, 3, 0, wxColour(0, 0, 255)));
}

TEST(BitmapHelpers, BitmapFromMemory) {
  const std::vector<unsigned char> png = loomtest::ReadBytes(Data("rgba_3x2.png"));
  ASSERT_FALSE(png.empty());
  const wxBitmap bmp = BitmapFromMemory(png.data(), png.size());
  ASSERT_TRUE(bmp.IsOk());
  EXPECT_EQ(bmp.GetSize(), wxSize(3, 2));
  EXPECT_TRUE(bmp.HasAlpha());
  const wxImage img = bmp.ConvertToImage();
  ASSERT_TRUE(img.HasAlpha());
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_NEAR(img.GetAlpha(x, y), 255 - x * 100, 1) << x;
  EXPECT_TRUE(SameRGB(img, 0, 0, wxColour(10, 20, 200)));
  EXPECT_TRUE(SameRGB(img, 0, 1, wxColour(10, 120, 200)));

  // An opaque PNG still comes back with alpha.
  const std::vector<unsigned char> rgb = loomtest::ReadBytes(Data("tile10_rgb.png"));
  const wxBitmap opaque = BitmapFromMemory(rgb.data(), rgb.size());
  ASSERT_TRUE(opaque.IsOk());
  EXPECT_TRUE(opaque.HasAlpha());
  EXPECT_EQ(opaque.ConvertToImage().GetAlpha(4, 4), 255);

  // Damaged data: an invalid bitmap, not a crash.
  EXPECT_FALSE(BitmapFromMemory(png.data(), 30).IsOk());
  const char text[] = "definitely not a png";
  EXPECT_FALSE(BitmapFromMemory(text, sizeof text).IsOk());
  EXPECT_FALSE(BitmapFromMemory(nullptr, 0).IsOk());
  std::vector<unsigned char> flipped = png;
  for (size_t i = 40; i < flipped.size(); i += 3) flipped[i] ^= 0x5A;
  BitmapFromMemory(flipped.data(), flipped.size());  // whatever it gives, it returns
}

TEST(BitmapHelpers, MaskColourIsSilverGrey) {
  wxImage img = Solid(4, 1, wxColour(192, 192, 192));
  img.SetRGB(1, 0, 0, 0, 0);
  img.SetRGB(2, 0, 192, 192, 193);  // not quite the mask colour
  wxBitmap bmp(img, 24);
  SetBitmapMask(bmp);
  ASSERT_TRUE(bmp.GetMask());
  const wxImage drawn = Render(4, 1, *wxRED, [&](wxDC& dc) { dc.DrawBitmap(bmp, 0, 0, true); });
  EXPECT_TRUE(SameRGB(drawn, 0, 0, *wxRED));
  EXPECT_TRUE(SameRGB(drawn, 1, 0, *wxBLACK));
  EXPECT_TRUE(SameRGB(drawn, 2, 0, wxColour(192, 192, 193)));
  EXPECT_TRUE(SameRGB(drawn, 3, 0, *wxRED));
  wxBitmap none;
  SetBitmapMask(none);  // no crash
}

TEST(BitmapHelpers, TintImage) {
  wxImage img(3, 1);
  img.SetRGB(0, 0, 255, 255, 255);  // grey 255 -> (225, 239, 255)
  img.SetRGB(1, 0, 10, 10, 10);     // grey 10 is below 30 -> (0, 14, 30)
  img.SetRGB(2, 0, 255, 0, 255);    // the mask colour is kept
  img.SetMaskColour(255, 0, 255);
  img.SetAlpha();
  img.SetAlpha(0, 0, 77);
  const wxImage t = TintImage(img);
  EXPECT_TRUE(SameRGB(t, 0, 0, wxColour(225, 239, 255)));
  EXPECT_TRUE(SameRGB(t, 1, 0, wxColour(0, 14, 30)));
  EXPECT_TRUE(SameRGB(t, 2, 0, wxColour(255, 0, 255)));
  EXPECT_TRUE(t.HasMask());
  ASSERT_TRUE(t.HasAlpha());
  EXPECT_EQ(t.GetAlpha(0, 0), 77);
  // 0.299 x 100 + 0.587 x 50 + 0.114 x 200 = 82.15 -> 82.
  wxImage mid(1, 1);
  mid.SetRGB(0, 0, 100, 50, 200);
  EXPECT_TRUE(SameRGB(TintImage(mid), 0, 0, wxColour(52, 66, 82)));
}

// ---- Device-context helpers ------------------------------------------------

TEST(DcHelpers, FillSolidRectLeavesItsBrushAndPen) {
  const wxColour grey(128, 128, 128), fill(12, 34, 56);
  wxBrush brush;
  wxPen pen;
  const wxImage img = Render(20, 20, grey, [&](wxDC& dc) {
    FillSolidRect(dc, wxRect(3, 4, 10, 5), fill);
    brush = dc.GetBrush();
    pen = dc.GetPen();
  });
  wxImage want = Solid(20, 20, grey);
  want.SetRGB(wxRect(3, 4, 10, 5), 12, 34, 56);
  EXPECT_TRUE(SameImage(img, want, "fill"));
  EXPECT_EQ(brush.GetColour(), fill);
  EXPECT_EQ(brush.GetStyle(), wxBRUSHSTYLE_SOLID);
  EXPECT_EQ(pen.GetStyle(), wxPENSTYLE_TRANSPARENT);
}

TEST(DcHelpers, XorRectDoesNotLeaveXorMode) {
  wxRasterOperationMode mode = wxXOR;
  Render(20, 20, *wxWHITE, [&](wxDC& dc) {
    DrawXorRect(dc, wxRect(2, 2, 10, 10));
    mode = dc.GetLogicalFunction();
  });
  EXPECT_EQ(mode, wxCOPY);
}

TEST(DcHelpers, TextBadgeSitsAtTheTopRight) {
  LoomApp().SetScreenDpi(96);
  const wxColour bg(255, 255, 255), badge(200, 30, 30), text(255, 255, 255);
  wxCoord tw = 0, th = 0;
  wxFont used;
  wxColour textColourLeft;
  const wxImage img = Render(120, 40, bg, [&](wxDC& dc) {
    PaintTextBadge(dc, "12", text, badge, wxRect(0, 0, 100, 40), wxString(), 9);
    dc.GetTextExtent("12", &tw, &th);
    used = dc.GetFont();
    textColourLeft = dc.GetTextForeground();
  });
  EXPECT_EQ(used.GetPointSize(), 9);
  EXPECT_EQ(textColourLeft, text);
  ASSERT_GT(tw, 0);
  const int x0 = 100 - tw - 9;  // badge width tw + 8: its right edge is at 98
  const int midY = (th + 4) / 2;
  EXPECT_TRUE(SameRGB(img, x0 + 1, midY, badge)) << "left inside";
  EXPECT_TRUE(SameRGB(img, x0 - 1, midY, bg)) << "left outside";
  EXPECT_TRUE(SameRGB(img, 97, midY, badge)) << "right inside";
  EXPECT_TRUE(SameRGB(img, 99, midY, bg)) << "right outside";
  EXPECT_TRUE(SameRGB(img, x0 + 2, th + 6, bg)) << "below";
  // The text is drawn inside the badge: some pixel in it differs from the badge.
  bool ink = false;
  for (int y = 2; y < th + 2; ++y)
    for (int x = x0 + 4; x < x0 + 4 + tw; ++x) ink |= !SameRGB(img, x, y, badge);
  EXPECT_TRUE(ink);
  // Everything outside the badge stays background (corners may be rounded off).
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 120; ++x)
      if (x < x0 || x > x0 + tw + 7 || y > th + 3) {
        ASSERT_TRUE(SameRGB(img, x, y, bg)) << x << "," << y;
      }
}

// Bounding box of the pixels that differ from the background.
wxRect InkBox(const wxImage& img, const wxColour& bg) {
  int x0 = img.GetWidth(), y0 = img.GetHeight(), x1 = -1, y1 = -1;
  for (int y = 0; y < img.GetHeight(); ++y)
    for (int x = 0; x < img.GetWidth(); ++x)
      if (!SameRGB(img, x, y, bg)) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
      }
  return x1 < 0 ? wxRect() : wxRect(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
}

TEST(DcHelpers, WordWrapWrapsAtTheWidth) {
  wxBitmap scratch(10, 10, 24);
  wxMemoryDC measure(scratch);
  measure.SetFont(wxFont(wxFontInfo(10).Family(wxFONTFAMILY_TELETYPE)));
  wxCoord ww = 0, lh = 0;
  measure.GetTextExtent("word ", &ww, &lh);
  ASSERT_GT(ww, 0);
  ASSERT_GT(lh, 0);

  struct Case {
    const char* text;
    int width;
    int lines;
  } cases[] = {
      {"word word word word", ww * 2 + 1, 2},  // two words a line
      {"word word word word", ww * 4 + 1, 1},  // all on one line
      {"word\n\nword", ww * 4, 2},             // two breaks count as one
      {"\nword\n", ww * 4, 1},                 // leading and trailing breaks vanish
      {"", ww, 0},
      {"\n\n", ww, 0},
  };
  for (const Case& c : cases) {
    wxRect r(0, 0, c.width, 999);
    EXPECT_EQ(WordWrapText(measure, c.text, r, false), c.lines * lh) << c.text << " / " << c.width;
    EXPECT_EQ(r.height, c.lines * lh);
  }
  // A word wider than the width is broken at once, with no empty line first;
  // a character wider than the width stands alone on its line.
  wxCoord cw = 0, ch = 0;
  measure.GetTextExtent("m", &cw, &ch);
  wxRect r(0, 0, cw * 3, 0);
  EXPECT_EQ(WordWrapText(measure, "mmmmmmm", r, false), 3 * ch);  // mmm mmm m
  wxRect tiny(0, 0, 1, 0);
  EXPECT_EQ(WordWrapText(measure, "abc", tiny, false), 3 * ch);
  measure.SelectObject(wxNullBitmap);

  // Drawn: the ink lies inside the column and within the reported height.
  const wxString text = "The quick brown fox jumps over the lazy dog and keeps running far away";
  wxRect column(10, 5, ww * 3, 0);
  int height = 0;
  const wxImage img = Render(400, 200, *wxWHITE, [&](wxDC& dc) {
    dc.SetFont(wxFont(wxFontInfo(10).Family(wxFONTFAMILY_TELETYPE)));
    dc.SetTextForeground(*wxBLACK);
    height = WordWrapText(dc, text, column, true);
  });
  EXPECT_EQ(height, column.height);
  EXPECT_GT(height, 2 * lh);  // it did wrap
  const wxRect ink = InkBox(img, *wxWHITE);
  ASSERT_FALSE(ink.IsEmpty());
  EXPECT_GE(ink.x, 10);
  EXPECT_LE(ink.GetRight(), 10 + column.width - 1);
  EXPECT_GE(ink.y, 5);
  EXPECT_LE(ink.GetBottom(), 5 + height - 1);
  // Not drawing draws nothing but measures the same.
  wxRect again(10, 5, ww * 3, 0);
  const wxImage blank = Render(400, 200, *wxWHITE, [&](wxDC& dc) {
    dc.SetFont(wxFont(wxFontInfo(10).Family(wxFONTFAMILY_TELETYPE)));
    EXPECT_EQ(WordWrapText(dc, text, again, false), height);
  });
  EXPECT_TRUE(InkBox(blank, *wxWHITE).IsEmpty());
}

}  // namespace
