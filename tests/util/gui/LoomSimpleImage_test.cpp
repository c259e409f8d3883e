// The cached background image, painted into real memory contexts. The tile
// fixture's pixels encode their own position (red = 20 x + 5, green =
// 20 y + 5), so every painted pixel says which tile pixel landed there; the
// expected pictures are built from the tile origins the placement rules give.

#include "util/gui/LoomSimpleImage.h"

#include "support/ImageCompare.h"
#include "support/TestHelpers.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/filename.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using loomtest::Render;
using loomtest::SameImage;
using loomtest::Solid;

wxString Data(const char* name) { return loomtest::DataPath(wxString("bitmaps/") + name); }

// The expected painting of the 10 x 10 position tile: the target filled with
// `outside`, the rectangle with `background`, and the tiles at the given
// origins (relative to the rectangle) on top, clipped to the rectangle.
wxImage Expected(const wxSize& target, const wxRect& rect, const wxColour& outside,
                 const wxColour& background, const std::vector<wxPoint>& origins) {
  wxImage img = Solid(target.x, target.y, outside);
  img.SetRGB(rect, background.Red(), background.Green(), background.Blue());
  for (const wxPoint& o : origins)
    for (int ty = 0; ty < 10; ++ty)
      for (int tx = 0; tx < 10; ++tx) {
        const int x = o.x + tx, y = o.y + ty;
        if (x < 0 || y < 0 || x >= rect.width || y >= rect.height) continue;
        img.SetRGB(rect.x + x, rect.y + y, 20 * tx + 5, 20 * ty + 5, 77);
      }
  return img;
}

std::vector<wxPoint> Grid(const std::vector<int>& xs, const std::vector<int>& ys) {
  std::vector<wxPoint> out;
  for (int y : ys)
    for (int x : xs) out.emplace_back(x, y);
  return out;
}

const wxColour kOutside(90, 90, 90);
const wxColour kBackground(250, 240, 10);

TEST(SimpleImage, PlacementAndRepeatModes) {
  CLoomSimpleImage image;
  ASSERT_TRUE(image.LoadFile(Data("tile10_rgb.png")));
  ASSERT_TRUE(image.IsOk());

  struct Case {
    const char* label;
    wxSize rect;
    const char *h, *v, *repeat;
    std::vector<wxPoint> origins;
  };
  const std::vector<Case> cases = {
      {"repeat from left top", {25, 25}, "left", "top", "repeat", Grid({0, 10, 20}, {0, 10, 20})},
      // "center": 12 - 5 = 7, moved back to -3 to cover the left edge.
      {"repeat from centre", {25, 25}, "center", "center", "anything", Grid({-3, 7, 17}, {-3, 7, 17})},
      {"no-repeat right bottom", {25, 25}, "right", "bottom", "no-repeat", {{14, 14}}},
      {"no-repeat centre", {25, 25}, "center", "center", "no-repeat", {{7, 7}}},
      {"no-repeat 50%", {101, 20}, "50%", "top", "no-repeat", {{45, 0}}},
      {"repeat 50%",
       {101, 20},
       "50%",
       "top",
       "repeat",
       Grid({-5, 5, 15, 25, 35, 45, 55, 65, 75, 85, 95}, {0, 10})},
      {"repeat-x", {25, 25}, "left", "center", "repeat-x", Grid({0, 10, 20}, {7})},
      {"repeat-y", {25, 25}, "right", "top", "repeat-y", Grid({14}, {0, 10, 20})},
      {"pixel positions", {30, 30}, "4", "-3", "no-repeat", {{4, -3}}},
      {"pixel positions repeated", {30, 30}, "4", "6", "repeat", Grid({-6, 4, 14, 24}, {-4, 6, 16, 26})},
      {"sliding door", {30, 12}, "right", "bottom", "sliding-door", {{0, 0}, {4, 0}}},
      {"percent 100", {30, 30}, "100%", "0%", "no-repeat", {{19, 0}}},
  };
  for (const Case& c : cases) {
    const wxRect rect(3, 2, c.rect.x, c.rect.y);
    const wxSize target(c.rect.x + 6, c.rect.y + 5);
    image.Clear();
    ASSERT_TRUE(image.LoadFile(Data("tile10_rgb.png")));  // a fresh rendering each time
    const wxImage got = Render(target.x, target.y, kOutside,
                               [&](wxDC& dc) { image.Draw(dc, rect, c.h, c.v, c.repeat, kBackground); });
    EXPECT_TRUE(SameImage(got, Expected(target, rect, kOutside, kBackground, c.origins), c.label));
  }
}

TEST(SimpleImage, TheCacheIsKeyedOnTheSizeOnly) {
  CLoomSimpleImage image;
  ASSERT_TRUE(image.LoadFile(Data("tile10_rgb.png")));
  const wxRect rect(0, 0, 25, 25);
  const wxImage first =
      Render(25, 25, kOutside, [&](wxDC& dc) { image.Draw(dc, rect, "left", "top", "repeat", kBackground); });
  // Same size, another position, mode, colour and place: the cached picture.
  const wxImage second = Render(30, 30, kOutside, [&](wxDC& dc) {
    image.Draw(dc, wxRect(5, 5, 25, 25), "center", "bottom", "no-repeat", *wxRED);
  });
  EXPECT_TRUE(SameImage(second.GetSubImage(wxRect(5, 5, 25, 25)), first, "cached"));
  // Another size renders anew.
  const wxImage other = Render(26, 25, kOutside, [&](wxDC& dc) {
    image.Draw(dc, wxRect(0, 0, 26, 25), "center", "center", "no-repeat", *wxRED);
  });
  EXPECT_TRUE(
      SameImage(other, Expected({26, 25}, wxRect(0, 0, 26, 25), kOutside, *wxRED, {{7, 7}}), "resized"));
  // LoadFile drops the cache: the same size renders again.
  ASSERT_TRUE(image.LoadFile(Data("tile10_rgb.png")));
  const wxImage reloaded = Render(26, 25, kOutside, [&](wxDC& dc) {
    image.Draw(dc, wxRect(0, 0, 26, 25), "left", "top", "no-repeat", kBackground);
  });
  EXPECT_TRUE(SameImage(reloaded, Expected({26, 25}, wxRect(0, 0, 26, 25), kOutside, kBackground, {{0, 0}}),
                        "reloaded"));
}

TEST(SimpleImage, MissingOrDamagedFilesPaintTheBackgroundOnly) {
  for (const char* name : {"no_such_file.png", "not_an_image.png", "truncated.png"}) {
    CLoomSimpleImage image;
    EXPECT_FALSE(image.LoadFile(Data(name))) << name;
    EXPECT_FALSE(image.IsOk());
    const wxRect rect(2, 2, 20, 10);
    const wxImage got = Render(24, 14, kOutside,
                               [&](wxDC& dc) { image.Draw(dc, rect, "left", "top", "repeat", kBackground); });
    EXPECT_TRUE(SameImage(got, Expected({24, 14}, rect, kOutside, kBackground, {}), name));
  }
  // A loaded image stays dropped after a failed load.
  CLoomSimpleImage image;
  ASSERT_TRUE(image.LoadFile(Data("tile10_rgb.png")));
  EXPECT_FALSE(image.LoadFile(Data("no_such_file.png")));
  EXPECT_FALSE(image.IsOk());
  EXPECT_FALSE(image.LoadFile(wxString()));
}

TEST(SimpleImage, NullColourAndTinyImagesAndEmptyRectangles) {
  // A 1 x 1 image pastes nothing; with the null colour the rendering is
  // opaque black.
  CLoomSimpleImage single;
  ASSERT_TRUE(single.LoadFile(Data("single_pixel.png")));
  const wxImage black = Render(12, 12, kOutside, [&](wxDC& dc) {
    single.Draw(dc, wxRect(1, 1, 10, 10), "left", "top", "repeat", wxNullColour);
  });
  EXPECT_TRUE(
      SameImage(black, Expected({12, 12}, wxRect(1, 1, 10, 10), kOutside, *wxBLACK, {}), "null colour"));

  // Width or height 0 paints nothing and does not disturb the cache.
  CLoomSimpleImage image;
  ASSERT_TRUE(image.LoadFile(Data("tile10_rgb.png")));
  for (const wxRect& empty : {wxRect(2, 2, 0, 10), wxRect(2, 2, 10, 0), wxRect(2, 2, -4, 5)}) {
    const wxImage got = Render(12, 12, kOutside, [&](wxDC& dc) {
      image.Draw(dc, empty, "left", "top", "repeat", kBackground);
      image.RenderTiles(dc, empty, "left", "top", "repeat", kBackground);
    });
    EXPECT_TRUE(SameImage(got, Solid(12, 12, kOutside), "empty rectangle"));
  }
  // Far-away pixel positions: one tile far off paints nothing; repeated, the
  // tiles still line up on multiples of 10 (the loop skips the far ones).
  CLoomSimpleImage far;
  ASSERT_TRUE(far.LoadFile(Data("tile10_rgb.png")));
  const wxImage alone = Render(40, 40, kOutside, [&](wxDC& dc) {
    far.Draw(dc, wxRect(0, 0, 40, 40), "-2000000000", "2000000000", "no-repeat", kBackground);
  });
  EXPECT_TRUE(
      SameImage(alone, Expected({40, 40}, wxRect(0, 0, 40, 40), kOutside, kBackground, {}), "far alone"));
  far.Clear();
  ASSERT_TRUE(far.LoadFile(Data("tile10_rgb.png")));
  const wxImage tiled = Render(40, 40, kOutside, [&](wxDC& dc) {
    far.Draw(dc, wxRect(0, 0, 40, 40), "-2000000000", "2000000000", "repeat", kBackground);
  });
  EXPECT_TRUE(SameImage(
      tiled,
      Expected({40, 40}, wxRect(0, 0, 40, 40), kOutside, kBackground, Grid({0, 10, 20, 30}, {0, 10, 20, 30})),
      "far tiled"));
}

TEST(SimpleImage, TransparentPartsShowTheBackgroundColour) {
  // Left half of the tile opaque white, right half transparent.
  CLoomSimpleImage image;
  ASSERT_TRUE(image.LoadFile(Data("tile10_alpha.png")));
  ASSERT_TRUE(image.GetImage().HasAlpha());
  const wxColour blue(20, 40, 200);
  const wxImage got = Render(20, 10, kOutside, [&](wxDC& dc) {
    image.Draw(dc, wxRect(0, 0, 20, 10), "left", "top", "repeat-x", blue);
  });
  wxImage want = Solid(20, 10, blue);
  want.SetRGB(wxRect(0, 0, 5, 10), 255, 255, 255);
  want.SetRGB(wxRect(10, 0, 5, 10), 255, 255, 255);
  EXPECT_TRUE(SameImage(got, want, "alpha tile", 1));

  // RenderTiles draws the rendering straight at the rectangle's corner.
  CLoomSimpleImage direct;
  ASSERT_TRUE(direct.LoadFile(Data("tile10_rgb.png")));
  const wxRect rect(4, 3, 15, 12);
  const wxImage tiles = Render(22, 18, kOutside, [&](wxDC& dc) {
    direct.RenderTiles(dc, rect, "right", "top", "no-repeat", kBackground);
  });
  EXPECT_TRUE(SameImage(tiles, Expected({22, 18}, rect, kOutside, kBackground, {{4, 0}}), "render tiles"));
}

}  // namespace
