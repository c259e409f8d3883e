// Geometry of page objects: handle positions and squares, the hit tests,
// resizing by a handle (turned objects included), the turned bounds, the size
// modes, the shadow extent, flex item sizes and the colour behind an object.
//
// The turned cases are checked against a rotation written here in double
// precision, on random rectangles and angles from a fixed seed.
#include "core/LoomDoc.h"
#include "core/LoomObject.h"
#include "core/LoomPage.h"
#include "core/LoomView.h"
#include "util/LoomAppServices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

constexpr double kPi = 3.14159265358979323846;

struct P {
  double x, y;
};

// Turns p about c by `degrees`, clockwise on screen (y grows downwards).
P Turn(P p, P c, double degrees) {
  const double t = degrees * kPi / 180.0;
  const double dx = p.x - c.x, dy = p.y - c.y;
  return {c.x + dx * std::cos(t) - dy * std::sin(t), c.y + dx * std::sin(t) + dy * std::cos(t)};
}

P CentreOf(const wxRect& r) { return {double(r.x + r.width / 2), double(r.y + r.height / 2)}; }

// -1 clearly outside the turned rectangle, +1 clearly inside, 0 within
// `margin` pixels of its outline (where rounding may decide either way).
int Side(const wxRect& r, double degrees, P p, double margin) {
  const P local = Turn(p, CentreOf(r), -degrees);
  const double left = r.x, right = r.x + r.width - 1, top = r.y, bottom = r.y + r.height - 1;
  const double inside = std::min({local.x - left, right - local.x, local.y - top, bottom - local.y});
  if (inside > margin) return 1;
  if (inside < -margin) return -1;
  return 0;
}

std::unique_ptr<CLoomObject> MakeObject(const wxRect& r, int rotation = 0) {
  auto o = std::make_unique<CLoomObject>(r);
  o->m_rotation = rotation;
  return o;
}

}  // namespace

TEST(ObjectGeometry, HandlePositionsOnAndOutsideTheRectangle) {
  auto o = MakeObject(wxRect(10, 20, 100, 50));
  const wxPoint centre(60, 45);
  EXPECT_EQ(o->GetCentre(), centre);
  const wxPoint on[] = {{0, 0},    {10, 20}, {60, 20}, {108, 20}, {108, 45},
                        {108, 68}, {60, 68}, {10, 68}, {10, 45},  {0, 0}};
  for (int h = 0; h <= 9; ++h) EXPECT_EQ(o->GetHandlePosition(h), on[h]) << "handle " << h;
  o->m_rotateHandles = true;
  const wxPoint outside[] = {{0, 0},    {4, 14},  {60, 14}, {115, 14}, {115, 45},
                             {115, 75}, {60, 75}, {4, 75},  {4, 45},   {0, 0}};
  for (int h = 0; h <= 9; ++h) EXPECT_EQ(o->GetHandlePosition(h), outside[h]) << "handle " << h;
  // Squares are 6 x 6 around the position; handle 9 without a button sits at
  // the origin.
  o->m_rotateHandles = false;
  EXPECT_EQ(o->GetHandleRect(5, nullptr), wxRect(105, 65, 6, 6));
  EXPECT_EQ(o->GetHandleRect(9, nullptr), wxRect(-3, -3, 6, 6));
  EXPECT_EQ(o->GetHandleCount(), 8);
}

TEST(ObjectGeometry, HitTestEdgesOfAnUnturnedObject) {
  auto o = MakeObject(wxRect(0, 0, 10, 10));
  EXPECT_TRUE(o->HitTest(wxRect(9, 9, 1, 1)));
  EXPECT_FALSE(o->HitTest(wxRect(10, 10, 1, 1)));
  EXPECT_TRUE(o->HitTest(wxRect(0, 0, 1, 1)));
  EXPECT_FALSE(o->HitTest(wxRect(-1, 5, 1, 1)));
  // A rectangle given the wrong way round is normalised first.
  EXPECT_TRUE(o->HitTest(wxRect(20, 20, -15, -15)));
  // The body test leaves the last column and row out.
  EXPECT_EQ(o->HitTestHandles(wxPoint(8, 8), nullptr, false), 1);
  EXPECT_EQ(o->HitTestHandles(wxPoint(9, 5), nullptr, false), 0);
  // Bounds: a width of 1 counts as 2.
  auto line = MakeObject(wxRect(50, 50, 1, 30));
  EXPECT_TRUE(line->HitTestBounds(wxRect(51, 60, 1, 1)));
  EXPECT_FALSE(line->HitTestBounds(wxRect(52, 60, 1, 1)));
  // Hidden objects and objects while the rotation tool works are never hit.
  o->SetVisible(false);
  EXPECT_FALSE(o->HitTest(wxRect(5, 5, 1, 1)));
  EXPECT_FALSE(o->HitTestBounds(wxRect(5, 5, 1, 1)));
  o->SetVisible(true);
  o->m_rotateHandles = true;
  EXPECT_EQ(o->HitTestHandles(wxPoint(5, 5), nullptr, false), 0);
}

TEST(ObjectGeometry, HandleSquaresHitOnlyFivePixelsEachWay) {
  auto o = MakeObject(wxRect(100, 100, 60, 40));
  const wxRect s = o->GetHandleRect(1, nullptr);  // (97, 97, 6, 6)
  ASSERT_EQ(s, wxRect(97, 97, 6, 6));
  EXPECT_EQ(o->HitTestHandles(wxPoint(97, 97), nullptr, true), 1);
  EXPECT_EQ(o->HitTestHandles(wxPoint(101, 101), nullptr, true), 1);
  EXPECT_EQ(o->HitTestHandles(wxPoint(102, 101), nullptr, true), 0);
  EXPECT_EQ(o->HitTestHandles(wxPoint(101, 102), nullptr, true), 0);
  EXPECT_EQ(o->HitTestHandles(wxPoint(158, 138), nullptr, true), 5);
  EXPECT_EQ(o->HitTestHandles(wxPoint(130, 120), nullptr, true), 0);
}

// Random turned rectangles: the handle squares, the body test and HitTest
// against the rotation above, away from the outline where rounding decides.
TEST(ObjectGeometry, TurnedHitTestsAgreeWithAnIndependentRotation) {
  std::mt19937 rng(20240611);
  std::uniform_int_distribution<int> pos(40, 400), size(8, 260), angle(-179, 180);
  int checkedInside = 0, checkedOutside = 0;
  for (int round = 0; round < 150; ++round) {
    const wxRect r(pos(rng), pos(rng), size(rng), size(rng));
    const int degrees = angle(rng);
    auto o = MakeObject(r, degrees);
    const P c = CentreOf(r);
    for (int h = 1; h <= 8; ++h) {
      const wxPoint hp = o->GetHandlePosition(h);
      const P expected = Turn({double(hp.x), double(hp.y)}, c, degrees);
      const wxRect s = o->GetHandleRect(h, nullptr);
      EXPECT_NEAR(s.x + 3, expected.x, 1.0) << "handle " << h << " angle " << degrees;
      EXPECT_NEAR(s.y + 3, expected.y, 1.0) << "handle " << h << " angle " << degrees;
      EXPECT_EQ(s.width, 6);
    }
    std::uniform_int_distribution<int> px(r.x - r.width, r.x + 2 * r.width),
        py(r.y - r.height, r.y + 2 * r.height);
    for (int k = 0; k < 60; ++k) {
      const wxPoint p(px(rng), py(rng));
      const int side = Side(r, degrees, {double(p.x), double(p.y)}, 2.0);
      if (side == 0) continue;
      const bool inside = side > 0;
      (inside ? checkedInside : checkedOutside)++;
      EXPECT_EQ(o->HitTestHandles(p, nullptr, false) == 1, inside)
          << "rect " << r.x << "," << r.y << " " << r.width << "x" << r.height << " angle " << degrees
          << " point " << p.x << "," << p.y;
      EXPECT_EQ(o->HitTest(wxRect(p.x, p.y, 1, 1)), inside)
          << "rect " << r.x << "," << r.y << " " << r.width << "x" << r.height << " angle " << degrees
          << " point " << p.x << "," << p.y;
    }
    // Selection rectangles: true when some pixel of them lies in the object.
    std::uniform_int_distribution<int> span(1, 40);
    for (int k = 0; k < 20; ++k) {
      const wxRect area(px(rng), py(rng), span(rng), span(rng));
      bool clearlyIn = false, allClearlyOut = true;
      for (int y = area.y; y < area.y + area.height && !clearlyIn; ++y)
        for (int x = area.x; x < area.x + area.width; ++x) {
          const int side = Side(r, degrees, {x + 0.5, y + 0.5}, 2.0);
          if (side > 0) clearlyIn = true;
          if (side >= 0) allClearlyOut = false;
        }
      if (clearlyIn) {
        EXPECT_TRUE(o->HitTest(area)) << "area " << area.x << "," << area.y << " angle " << degrees;
      }
      if (allClearlyOut) {
        EXPECT_FALSE(o->HitTest(area)) << "area " << area.x << "," << area.y << " angle " << degrees;
      }
    }
    // Turned bounds hold every corner of the turned outline (turned either way).
    wxRect bounds;
    ASSERT_TRUE(o->GetRotatedBounds(bounds));
    for (P corner : {P{double(r.x), double(r.y)}, P{double(r.GetRight()), double(r.y)},
                     P{double(r.GetRight()), double(r.GetBottom())}, P{double(r.x), double(r.GetBottom())}}) {
      const P t = Turn(corner, c, -degrees);
      EXPECT_GE(t.x, bounds.x - 1.0);
      EXPECT_LE(t.x, bounds.GetRight() + 1.0);
      EXPECT_GE(t.y, bounds.y - 1.0);
      EXPECT_LE(t.y, bounds.GetBottom() + 1.0);
    }
  }
  EXPECT_GT(checkedInside, 500);
  EXPECT_GT(checkedOutside, 1000);
}

TEST(ObjectGeometry, TurnedBoundsClampAtTheOrigin) {
  auto o = MakeObject(wxRect(100, 100, 40, 40), 45);
  wxRect b;
  o->GetRotatedBounds(b);
  EXPECT_NEAR(b.width, 40 * std::sqrt(2.0), 2.0);
  EXPECT_NEAR(b.x + b.width / 2, 120, 1.0);
  // The maxima start at 0: an object wholly left of the page reaches to 0.
  auto left = MakeObject(wxRect(-100, 10, 40, 40), 30);
  left->GetRotatedBounds(b);
  EXPECT_EQ(b.GetRight(), 0);
  auto plain = MakeObject(wxRect(-5, -5, 3, 3));
  plain->GetRotatedBounds(b);
  EXPECT_EQ(b, wxRect(-5, -5, 3, 3));
}

TEST(ObjectGeometry, ResizingUnturnedObjectsByEachHandle) {
  struct Case {
    int handle;
    wxPoint to;
    wxRect expected;
  } cases[] = {
      {1, {5, 15}, wxRect(5, 15, 105, 55)},    {2, {0, 30}, wxRect(10, 30, 100, 40)},
      {3, {129, 10}, wxRect(10, 10, 120, 60)}, {4, {59, 0}, wxRect(10, 20, 50, 50)},
      {5, {59, 39}, wxRect(10, 20, 50, 20)},   {6, {0, 79}, wxRect(10, 20, 100, 60)},
      {7, {30, 79}, wxRect(30, 20, 80, 60)},   {8, {0, 0}, wxRect(0, 20, 110, 50)},
      {0, {0, 0}, wxRect(10, 20, 100, 50)},    {4, {0, 0}, wxRect(0, 20, 11, 50)},  // dragged past the left
  };
  for (const Case& c : cases) {
    auto o = MakeObject(wxRect(10, 20, 100, 50));
    o->MoveHandle(c.handle, c.to, nullptr);
    EXPECT_EQ(o->GetRect(), c.expected) << "handle " << c.handle;
  }
}

TEST(ObjectGeometry, DraggingTheRightHandleOfAQuarterTurnedObjectKeepsItsLeftSide) {
  auto o = MakeObject(wxRect(100, 100, 80, 40), 90);
  const P c0 = CentreOf(o->GetRect());
  // The object's left side, on the page, before the drag.
  const P leftBefore = Turn({100.0, 119.0}, c0, 90);
  // Handle 4 sits below the centre on the page for a quarter turn: drag it
  // 20 pixels further down.
  const wxRect handle = o->GetHandleRect(4, nullptr);
  o->MoveHandle(4, wxPoint(handle.x + 3, handle.y + 3 + 20), nullptr);
  const wxRect r = o->GetRect();
  EXPECT_EQ(o->m_rotation, 90);
  EXPECT_NEAR(r.width, 100, 1);
  EXPECT_EQ(r.height, 40);
  const P leftAfter = Turn({double(r.x), double(r.y + 19)}, CentreOf(r), 90);
  EXPECT_NEAR(leftAfter.x, leftBefore.x, 1.5);
  EXPECT_NEAR(leftAfter.y, leftBefore.y, 1.5);
}

// Random turned rectangles dragged by a random handle to a random spot: the
// object keeps its angle, the dragged sides reach the spot and the opposite
// sides stay where they were on the page.
TEST(ObjectGeometry, TurnedResizingAgreesWithAnIndependentRotation) {
  std::mt19937 rng(77031);
  std::uniform_int_distribution<int> pos(200, 600), size(30, 240), angle(-179, 180), handlePick(1, 8),
      change(-25, 60);
  for (int round = 0; round < 400; ++round) {
    const wxRect r(pos(rng), pos(rng), size(rng), size(rng));
    const int degrees = angle(rng);
    const int handle = handlePick(rng);
    auto o = MakeObject(r, degrees);
    const P c = CentreOf(r);
    double left = r.x, right = r.GetRight(), top = r.y, bottom = r.GetBottom();
    // The new edges in the object's own frame: outward by `change` pixels.
    const double dx = change(rng), dy = change(rng);
    if (handle == 1 || handle == 7 || handle == 8) left -= dx;
    if (handle == 3 || handle == 4 || handle == 5) right += dx;
    if (handle == 1 || handle == 2 || handle == 3) top -= dy;
    if (handle == 5 || handle == 6 || handle == 7) bottom += dy;
    // The drag point: the local handle point (on the new edges) turned onto the page.
    const double hx = (handle == 1 || handle == 7 || handle == 8) ? left
                      : (handle == 2 || handle == 6)              ? c.x
                                                                  : right;
    const double hy = (handle == 1 || handle == 2 || handle == 3) ? top
                      : (handle == 4 || handle == 8)              ? c.y
                                                                  : bottom;
    const P drag = Turn({hx, hy}, c, degrees);
    o->MoveHandle(handle, wxPoint(int(std::lround(drag.x)), int(std::lround(drag.y))), nullptr);
    const wxRect n = o->GetRect();
    SCOPED_TRACE(testing::Message() << "rect " << r.x << "," << r.y << " " << r.width << "x" << r.height
                                    << " angle " << degrees << " handle " << handle << " change " << dx << ","
                                    << dy);
    EXPECT_EQ(o->m_rotation, degrees);
    EXPECT_NEAR(n.width, right - left + 1, 3.0);
    EXPECT_NEAR(n.height, bottom - top + 1, 3.0);
    // Every corner of the result, turned about its own centre, lies where the
    // expected local corners fall on the page.
    const P nc = CentreOf(n);
    const P got[] = {Turn({double(n.x), double(n.y)}, nc, degrees),
                     Turn({double(n.GetRight()), double(n.y)}, nc, degrees),
                     Turn({double(n.GetRight()), double(n.GetBottom())}, nc, degrees),
                     Turn({double(n.x), double(n.GetBottom())}, nc, degrees)};
    const P want[] = {Turn({left, top}, c, degrees), Turn({right, top}, c, degrees),
                      Turn({right, bottom}, c, degrees), Turn({left, bottom}, c, degrees)};
    for (int k = 0; k < 4; ++k) {
      EXPECT_NEAR(got[k].x, want[k].x, 3.5) << "corner " << k;
      EXPECT_NEAR(got[k].y, want[k].y, 3.5) << "corner " << k;
    }
  }
}

TEST(ObjectGeometry, SetRectWithoutAViewStoresAnything) {
  auto o = MakeObject(wxRect(10, 10, 50, 50));
  o->SetRect(wxRect(-5, 3, 0, 7), nullptr);
  EXPECT_EQ(o->GetRect(), wxRect(-5, 3, 0, 7));
  CLoomView view;  // no window: stores as well
  o->SetRect(wxRect(1, 2, 1, 1), &view);
  EXPECT_EQ(o->GetRect(), wxRect(1, 2, 1, 1));
}

TEST(ObjectGeometry, ShadowExtentSizeModesAndFlexItems) {
  CLoomObject o(wxRect(0, 0, 100, 40));
  EXPECT_EQ(o.GetShadowExtent(), 0);
  o.m_style.shadowBlur = 3;
  o.m_style.shadowOffsetX = 2;
  o.m_style.shadowOffsetY = 5;
  o.m_style.shadowSpread = -4;
  EXPECT_EQ(o.GetShadowExtent(), 10);  // round(4.5) + 0 + 5
  o.m_style.shadowSpread = 2;
  EXPECT_EQ(o.GetShadowExtent(), 12);

  // Size modes.
  o.m_style.margin = {4, 6, 8, 7};  // top, right, bottom, left
  o.m_borderWidth = 3;
  o.m_sizeMode = 2;
  o.ApplySizeMode(wxRect(5, 5, 300, 5), nullptr);
  EXPECT_EQ(o.GetRect(), wxRect(5, 5, 10, 12));
  o.m_sizeMode = 0;
  o.ApplySizeMode(wxRect(5, 5, 3, 30), nullptr);
  EXPECT_EQ(o.GetRect(), wxRect(5, 5, 7 + 6 + 6 + 10, 30));
  o.ApplySizeMode(wxRect(5, 5, 300, 30), nullptr);
  EXPECT_EQ(o.GetRect().width, 300);

  // Flex items: modes 0 and 2 start from the paddings, a result of 0 is 10.
  o.m_style.padding = {3, -2, 4, 5};
  EXPECT_EQ(o.GetFlexItemSize(80, 60, 0, 0, 1), wxSize(5, 60));
  EXPECT_EQ(o.GetFlexItemSize(80, 60, 0, 2, 2), wxSize(5, 7));
  EXPECT_EQ(o.GetFlexItemSize(80, 60, 0, 1, 3), wxSize(80, 60));
  o.m_style.padding = {0, 0, 0, 0};
  EXPECT_EQ(o.GetFlexItemSize(0, 0, 0, 0, 0), wxSize(10, 10));
  EXPECT_EQ(o.GetFlexItemSize(2, 60, 0, 1, 1), wxSize(2, 60));
  // align-self "auto" (4) takes the container's align-items.
  EXPECT_EQ(o.GetEffectiveAlignSelf(3), 3);
  o.m_style.flexAlignSelf = 1;
  EXPECT_EQ(o.GetEffectiveAlignSelf(3), 1);
}

TEST(ObjectGeometry, ParentWidthsAndBackgroundColours) {
  CLoomDoc doc;
  CLoomPageItem* item = doc.AddItem(std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, "index", 1));
  CLoomPage* page = item->GetPage();
  page->m_width = 990;
  page->m_backgroundColour = wxColour(10, 20, 30);
  CLoomObject* box = page->AddObject(MakeObject(wxRect(0, 0, 300, 200)));
  box->SetId(1);
  CLoomObject* child = page->AddObject(MakeObject(wxRect(10, 10, 50, 50)));
  child->SetId(2);
  child->SetParentId(1);
  CLoomObject* loose = page->AddObject(MakeObject(wxRect(10, 10, 50, 50)));
  loose->SetId(3);

  EXPECT_EQ(child->GetParentInnerWidth(), 300);
  EXPECT_EQ(loose->GetParentInnerWidth(), 990);
  doc.m_defaultPageWidth = 1200;
  EXPECT_EQ(loose->GetParentInnerWidth(), 1200);
  CLoomObject detached;
  EXPECT_EQ(detached.GetParentInnerWidth(), 0);
  child->SetParentId(77);  // parent missing: the page widths
  EXPECT_EQ(child->GetParentInnerWidth(), 1200);
  child->SetParentId(1);

  // Transparent objects show what lies behind them.
  box->m_style.backgroundColour[0] = wxColour(200, 0, 0);
  child->m_style.backgroundMode[0] = 2;
  EXPECT_EQ(child->GetVisibleBackgroundColor(), wxColour(200, 0, 0));
  box->m_style.backgroundMode[0] = 2;
  EXPECT_EQ(child->GetVisibleBackgroundColor(), wxColour(10, 20, 30));
  child->m_style.backgroundMode[0] = 0;
  child->m_style.backgroundColour[0] = wxColour(1, 2, 3);
  EXPECT_EQ(child->GetVisibleBackgroundColor(), wxColour(1, 2, 3));
  // Two transparent objects holding each other end at the page colour.
  child->m_style.backgroundMode[0] = 2;
  box->SetParentId(2);
  EXPECT_EQ(child->GetVisibleBackgroundColor(), wxColour(10, 20, 30));
}

TEST(ObjectGeometry, DetachAndDeleteTakesTheObjectOffItsPage) {
  CLoomPage page;
  CLoomObject* a = page.AddObject(MakeObject(wxRect(0, 0, 10, 10)));
  a->SetId(1);
  CLoomObject* b = page.AddObject(MakeObject(wxRect(0, 0, 10, 10)));
  b->SetId(2);
  b->SetParentId(1);  // a plain object, not a container: nothing to tell it
  b->DetachAndDelete(&page);
  ASSERT_EQ(page.GetObjectCount(), 1u);
  EXPECT_EQ(page.GetObject(0), a);
  // An object that no page holds destroys itself.
  CLoomObject* loose = new CLoomObject(wxRect(0, 0, 5, 5));
  loose->DetachAndDelete(&page);
  EXPECT_EQ(page.GetObjectCount(), 1u);
}

namespace {
class ReplaceableImage : public CLoomObject {
 public:
  using CLoomObject::CLoomObject;
  bool CanReplaceImage() const override { return true; }
};
class CardLike : public CLoomObject {
 public:
  using CLoomObject::CLoomObject;
  bool IsInCardContainer() const override { return true; }
};
}  // namespace

TEST(ObjectGeometry, CursorsFollowTheTurn) {
  auto o = MakeObject(wxRect(0, 0, 100, 100));
  const wxStockCursor plain[] = {wxCURSOR_NONE,   wxCURSOR_SIZENWSE, wxCURSOR_SIZENS, wxCURSOR_SIZENESW,
                                 wxCURSOR_SIZEWE, wxCURSOR_SIZENWSE, wxCURSOR_SIZENS, wxCURSOR_SIZENESW,
                                 wxCURSOR_SIZEWE, wxCURSOR_NONE};
  for (int h = 0; h <= 9; ++h) EXPECT_EQ(o->GetHandleStockCursor(h), plain[h]) << h;
  struct Case {
    int angle, handle;
    wxStockCursor expected;
  } cases[] = {
      {45, 1, wxCURSOR_SIZENS},     {-170, 7, wxCURSOR_SIZENESW}, {29, 1, wxCURSOR_SIZENWSE},
      {30, 1, wxCURSOR_SIZENS},     {75, 1, wxCURSOR_SIZENESW},   {120, 1, wxCURSOR_SIZEWE},
      {165, 1, wxCURSOR_SIZENWSE},  {-30, 1, wxCURSOR_SIZEWE},    {-75, 2, wxCURSOR_SIZEWE},
      {-120, 8, wxCURSOR_SIZENWSE}, {-165, 4, wxCURSOR_SIZEWE},   {90, 4, wxCURSOR_SIZENS},
      {90, 0, wxCURSOR_NONE},
  };
  for (const Case& c : cases) {
    o->m_rotation = c.angle;
    EXPECT_EQ(o->GetHandleStockCursor(c.handle), c.expected) << c.angle << " handle " << c.handle;
  }
}

TEST(ObjectGeometry, TheExtraHandleOfImagesAndCards) {
  ReplaceableImage image(wxRect(100, 50, 200, 120));
  image.m_style.margin = {5, 10, 5, 20};  // top, right, bottom, left
  EXPECT_EQ(image.GetHandleCount(), 8);
  EXPECT_EQ(image.GetHandleStockCursor(9), wxCURSOR_NONE);
  LoomApp().SetImageButtonOption(true);
  EXPECT_EQ(image.GetHandleCount(), 9);
  // The rectangle without its margins is (120, 55, 170, 110).
  EXPECT_EQ(image.GetHandleRect(9, nullptr), wxRect(120 + 170 - 35, 55 + 10, 24, 24));
  EXPECT_EQ(image.GetHandleStockCursor(9), wxCURSOR_HAND);
  EXPECT_EQ(image.HitTestHandles(wxPoint(260, 70), nullptr, true), 9);
  LoomApp().SetImageButtonOption(false);

  CardLike card(wxRect(0, 0, 300, 100));
  EXPECT_EQ(card.GetHandleCount(), 9);
  EXPECT_EQ(card.GetHandleRect(9, nullptr), wxRect(300 - 13, (100 - 24) / 2, 24, 24));
  EXPECT_EQ(card.GetHandleStockCursor(9), wxCURSOR_HAND);
}
