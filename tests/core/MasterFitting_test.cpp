// Fitting a page's content into its master page's content container, on the
// stored breakpoint states.

#include "core/BreakPoint.h"
#include "core/LoomDoc.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int kContainer = 25005;

CBreakPointState State(int id, int x, int y, int w, int h, bool visible = true) {
  CBreakPointState state;
  state.objectId = id;
  state.rect = wxRect(x, y, w, h);
  state.visible = visible;
  return state;
}

// A container that draws nothing: the page's content sits at its position.
CContentFitInfo Plain() {
  CContentFitInfo info;
  info.objectId = kContainer;
  info.backgroundMode = 2;
  return info;
}

wxRect RectOf(const CBreakPoint& bp, size_t index) { return bp.states.at(index).rect; }

TEST(MasterFitting, ContainerGrowsAndMasterObjectsMakeRoom) {
  std::vector<CBreakPoint> list(1);
  CBreakPoint& bp = list[0];
  bp.states = {
      State(kContainer, 100, 50, 300, 200), State(1, 0, 0, 400, 260),  // content: maxRight 399, maxBottom 259
      State(2, 0, 0, 900, 900, false),                                 // invisible: no extent
      State(25010, 400, 60, 50, 50),                                   // right of the container
      State(25011, 100, 249, 300, 40),                                 // footer under the container's columns
      State(25012, 500, 249, 50, 40),  // below, outside the columns, but right: moves right only
      State(25013, 0, 400, 99, 40),    // below, left of the columns: stays
      State(25014, 600, 10, 10, 10),   // right but above the container: stays
  };
  FitMergedContent(Plain(), list);
  EXPECT_EQ(RectOf(bp, 0), wxRect(100, 50, 399, 259));  // +99 wide, +59 high
  EXPECT_EQ(RectOf(bp, 1), wxRect(100, 50, 400, 260));  // shifted by the offset
  EXPECT_EQ(RectOf(bp, 2), wxRect(100, 50, 900, 900));
  EXPECT_EQ(RectOf(bp, 3), wxRect(499, 60, 50, 50));
  EXPECT_EQ(RectOf(bp, 4), wxRect(100, 308, 300, 40));
  EXPECT_EQ(RectOf(bp, 5), wxRect(599, 249, 50, 40));
  EXPECT_EQ(RectOf(bp, 6), wxRect(0, 400, 99, 40));
  EXPECT_EQ(RectOf(bp, 7), wxRect(600, 10, 10, 10));
}

TEST(MasterFitting, NarrowContentIsAlignedAndOffsetDependsOnTheContainer) {
  struct Case {
    const char* what;
    int alignment, borderWidth, backgroundMode, layerMode;
    int expectX;
  } cases[] = {
      {"centre, plain", 1, 0, 2, 0, 100 + 51},  // 300/2 - 199/2 = 51
      {"right, plain", 2, 0, 2, 0, 100 + 101},  // 300 - 199
      {"none, plain", 0, 0, 2, 0, 100},
      {"centre, painted background", 1, 0, 1, 0, 51},
      {"centre, border 10", 1, 10, 2, 0, 140 - 99},  // inner 280: 140 - 99, no offset
      {"centre, layer mode 2", 1, 0, 2, 2, 51},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<CBreakPoint> list(1);
    list[0].states = {State(kContainer, 100, 50, 300, 200), State(1, 0, 0, 200, 10)};
    CContentFitInfo info = Plain();
    info.alignment = c.alignment;
    info.borderWidth = c.borderWidth;
    info.backgroundMode = c.backgroundMode;
    info.layerMode = c.layerMode;
    FitMergedContent(info, list);
    EXPECT_EQ(RectOf(list[0], 0), wxRect(100, 50, 300, 200));
    EXPECT_EQ(RectOf(list[0], 1).x, c.expectX);
  }
  // Any shadow value or a background image also keeps page coordinates.
  std::vector<CBreakPoint> list(2);
  for (auto& bp : list) bp.states = {State(kContainer, 100, 50, 300, 200), State(1, 0, 0, 200, 10)};
  CContentFitInfo shadow = Plain();
  shadow.shadowBlur = 1;
  FitMergedContent(shadow, list);
  EXPECT_EQ(RectOf(list[0], 1).x, 0);
  EXPECT_EQ(RectOf(list[1], 1).x, 0);  // every record is fitted
  CContentFitInfo image = Plain();
  image.backgroundImage = "a.png";
  std::vector<CBreakPoint> one(1);
  one[0].states = {State(kContainer, 100, 50, 300, 200), State(1, 0, 0, 200, 10)};
  FitMergedContent(image, one);
  EXPECT_EQ(RectOf(one[0], 1).y, 0);
}

TEST(MasterFitting, LayerModeThreeNeverGrows) {
  std::vector<CBreakPoint> list(1);
  list[0].states = {State(kContainer, 100, 50, 300, 200), State(1, 0, 0, 400, 500),
                    State(25010, 400, 60, 5, 5)};
  CContentFitInfo info = Plain();
  info.layerMode = 3;
  FitMergedContent(info, list);
  EXPECT_EQ(RectOf(list[0], 0), wxRect(100, 50, 300, 200));
  EXPECT_EQ(RectOf(list[0], 1), wxRect(100, 50, 400, 500));  // moved by (dx, dy) only
  EXPECT_EQ(RectOf(list[0], 2), wxRect(400, 60, 5, 5));
}

TEST(MasterFitting, EmptyRecordsAndRepeatedContainerStates) {
  std::vector<CBreakPoint> list(2);
  // The last state of the container's id counts; all its states grow.
  list[1].states = {State(kContainer, 0, 0, 10, 10), State(kContainer, 100, 50, 300, 200),
                    State(1, 0, 0, 400, 10)};
  FitMergedContent(Plain(), list);
  EXPECT_TRUE(list[0].states.empty());
  EXPECT_EQ(RectOf(list[1], 0), wxRect(0, 0, 109, 10));
  EXPECT_EQ(RectOf(list[1], 1), wxRect(100, 50, 399, 200));
  EXPECT_EQ(RectOf(list[1], 2), wxRect(100, 50, 400, 10));

  // No container state: the rectangle is all 0; a master object right of it
  // moves right, but not down, as it covers none of the (empty) columns.
  std::vector<CBreakPoint> none(1);
  none[0].states = {State(1, 5, 5, 10, 10), State(25001, 50, 50, 10, 10)};
  FitMergedContent(Plain(), none);
  EXPECT_EQ(RectOf(none[0], 0), wxRect(5, 5, 10, 10));
  EXPECT_EQ(RectOf(none[0], 1), wxRect(64, 50, 10, 10));
}

}  // namespace
