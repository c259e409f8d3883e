#include "util/gui/GradientDraw.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/image.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

const wxColour kWhite(255, 255, 255);

// A bitmap of the size filled with white, painted by `paint` through a memory
// device context and read back as an image.
template <typename Paint>
wxImage Render(int width, int height, Paint paint) {
  wxBitmap bitmap(width, height, 24);
  {
    wxMemoryDC dc(bitmap);
    dc.SetBackground(wxBrush(kWhite));
    dc.Clear();
    paint(dc);
    dc.SelectObject(wxNullBitmap);
  }
  return bitmap.ConvertToImage();
}

wxColour Pixel(const wxImage& image, int x, int y) {
  return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

std::string Text(const wxColour& c) {
  return std::to_string(c.Red()) + "," + std::to_string(c.Green()) + "," + std::to_string(c.Blue());
}

// Colours equal within a tolerance per channel (anti-aliasing and the
// sampling of a gradient at pixel centres).
::testing::AssertionResult Near(const wxColour& actual, const wxColour& expected, int tolerance) {
  if (std::abs(actual.Red() - expected.Red()) <= tolerance &&
      std::abs(actual.Green() - expected.Green()) <= tolerance &&
      std::abs(actual.Blue() - expected.Blue()) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "pixel " << Text(actual) << ", expected " << Text(expected) << " +-" << tolerance;
}

}  // namespace

TEST(GradientDraw, LinearFromFirstToLastStop) {
  CGradientColor g;
  // Stored positions of the first and last stops play no part.
  g.AddColor(wxColour(255, 0, 0), 255, 0, 0.3, 0.0);
  g.AddColor(wxColour(0, 255, 0), 255, 0, 0.5, 0.0);
  g.AddColor(wxColour(0, 0, 255), 255, 0, 0.7, 0.0);
  const wxRect rect(10, 5, 200, 20);
  const wxImage image = Render(220, 30, [&](wxMemoryDC& dc) { DrawGradient(g, dc, rect, false); });
  for (int y : {5, 15, 24}) {
    EXPECT_TRUE(Near(Pixel(image, 10, y), wxColour(255, 0, 0), 6)) << "left end, y " << y;
    EXPECT_TRUE(Near(Pixel(image, 110, y), wxColour(0, 255, 0), 6)) << "middle, y " << y;
    EXPECT_TRUE(Near(Pixel(image, 209, y), wxColour(0, 0, 255), 6)) << "right end, y " << y;
  }
  // Halfway between red and green: both halves mixed.
  const wxColour quarter = Pixel(image, 60, 15);
  EXPECT_TRUE(Near(quarter, wxColour(128, 128, 0), 12)) << Text(quarter);
  // Outside the rectangle nothing changed.
  for (auto [x, y] : {std::pair{9, 15}, std::pair{210, 15}, std::pair{100, 4}, std::pair{100, 25}})
    EXPECT_EQ(Pixel(image, x, y), kWhite) << x << "," << y;
}

TEST(GradientDraw, TranslucentStopBlendsWithWhatIsBelow) {
  CGradientColor g;
  g.AddColor(wxColour(0, 0, 0), 0, 0, 0.0, 0.0);  // fully transparent black
  g.AddColor(wxColour(0, 0, 0), 255, 0, 1.0, 0.0);
  const wxImage image =
      Render(100, 10, [&](wxMemoryDC& dc) { DrawGradient(g, dc, wxRect(0, 0, 100, 10), false); });
  EXPECT_TRUE(Near(Pixel(image, 0, 5), kWhite, 6));
  EXPECT_TRUE(Near(Pixel(image, 99, 5), wxColour(0, 0, 0), 6));
}

TEST(GradientDraw, NoStopsPaintNothingAndOneStopFills) {
  CGradientColor none;
  const wxImage blank =
      Render(40, 10, [&](wxMemoryDC& dc) { DrawGradient(none, dc, wxRect(0, 0, 40, 10), false); });
  for (int x : {0, 20, 39}) EXPECT_EQ(Pixel(blank, x, 5), kWhite);

  CGradientColor one;
  one.AddColor(wxColour(10, 200, 30), 255, 0, 0.5, 0.0);
  const wxImage filled =
      Render(40, 10, [&](wxMemoryDC& dc) { DrawGradient(one, dc, wxRect(0, 0, 40, 10), false); });
  for (int x : {0, 20, 39}) EXPECT_TRUE(Near(Pixel(filled, x, 5), wxColour(10, 200, 30), 2)) << x;
}

TEST(GradientDraw, MeshBaseAndSpots) {
  const wxColour base(30, 41, 59);
  CGradientColor g;
  g.m_mesh = true;
  g.AddColor(base, 255, 0, 0.0, 0.0);
  // A spot left of centre: its radius, 30 % of the 126.5 pixels to the
  // farthest corner, stays clear of the near corners.
  g.AddColor(wxColour(255, 0, 0), 255, 30, 0.25, 0.5);
  g.AddColor(wxColour(0, 255, 0), 255, 0, 0.75, 0.5);  // size 0: not drawn
  const wxRect rect(20, 10, 160, 80);
  // The flag of the call decides the form, not the record's.
  const wxImage image = Render(200, 100, [&](wxMemoryDC& dc) { DrawGradient(g, dc, rect, true); });
  // The spot's centre shows its colour; the corners and the size-0 spot the base.
  EXPECT_TRUE(Near(Pixel(image, 60, 50), wxColour(255, 0, 0), 12));
  EXPECT_TRUE(Near(Pixel(image, 140, 50), base, 2));
  for (auto [x, y] : {std::pair{20, 10}, std::pair{179, 10}, std::pair{20, 89}, std::pair{179, 89}})
    EXPECT_TRUE(Near(Pixel(image, x, y), base, 2)) << x << "," << y;
  // The spot fades: halfway out it is between the two.
  const wxColour half = Pixel(image, 60 + 19, 50);
  EXPECT_GT(half.Red(), base.Red() + 20) << Text(half);
  EXPECT_LT(half.Red(), 255 - 20) << Text(half);
  // Clipped to the rectangle.
  for (auto [x, y] : {std::pair{19, 50}, std::pair{180, 50}, std::pair{60, 9}, std::pair{60, 90}})
    EXPECT_EQ(Pixel(image, x, y), kWhite) << x << "," << y;

  // The same record through DrawGradient without the flag: a linear gradient.
  const wxImage linear = Render(200, 100, [&](wxMemoryDC& dc) { DrawGradient(g, dc, rect, false); });
  EXPECT_TRUE(Near(Pixel(linear, 20, 50), base, 6));
  EXPECT_TRUE(Near(Pixel(linear, 179, 50), wxColour(0, 255, 0), 6));
}

TEST(GradientDraw, MeshWithOneStopIsTheBaseOnly) {
  CGradientColor g;
  g.AddColor(wxColour(200, 100, 50), 255, 80, 0.5, 0.5);
  const wxImage image = Render(50, 50, [&](wxMemoryDC& dc) {
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
    ASSERT_TRUE(gc);
    DrawMeshGradient(g, *gc, wxRect(0, 0, 50, 50));
    // The context's own state is back as it was: a later fill is not clipped.
    gc->SetBrush(wxBrush(wxColour(0, 0, 0)));
    gc->DrawRectangle(0, 0, 50, 50);
  });
  EXPECT_TRUE(Near(Pixel(image, 25, 25), wxColour(0, 0, 0), 1));
  const wxImage only =
      Render(50, 50, [&](wxMemoryDC& dc) { DrawGradient(g, dc, wxRect(0, 0, 50, 50), true); });
  for (auto [x, y] : {std::pair{0, 0}, std::pair{25, 25}, std::pair{49, 49}})
    EXPECT_TRUE(Near(Pixel(only, x, y), wxColour(200, 100, 50), 1)) << x << "," << y;
}

TEST(GradientDraw, DamagedValuesDoNotUpsetTheDrawing) {
  CGradientColor g;
  g.AddColor(wxColour(255, 0, 0), 255, 0, 0.0, 0.0);
  g.AddColor(wxColour(0, 255, 0), 255, -20, -3.0, 1e300);  // position outside 0..1
  g.AddColor(wxColour(0, 0, 255), 255, 1000000, 5.0, -1e300);
  const wxImage plain =
      Render(60, 20, [&](wxMemoryDC& dc) { DrawGradient(g, dc, wxRect(0, 0, 60, 20), false); });
  EXPECT_TRUE(Near(Pixel(plain, 59, 10), wxColour(0, 0, 255), 6));
  // A negative size is skipped; a spot centred absurdly far away is drawn
  // without upsetting anything.
  const wxImage mesh =
      Render(60, 20, [&](wxMemoryDC& dc) { DrawGradient(g, dc, wxRect(0, 0, 60, 20), true); });
  EXPECT_TRUE(mesh.IsOk());
  // A count beyond the table reads only the 16 slots.
  g.m_count = 1000;
  for (bool asMesh : {false, true})
    EXPECT_TRUE(
        Render(60, 20, [&](wxMemoryDC& dc) { DrawGradient(g, dc, wxRect(0, 0, 60, 20), asMesh); }).IsOk());
}
