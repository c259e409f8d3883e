// Plane geometry and the affine transform: hand-computed values, round trips
// and an independent even-odd polygon test as oracle for the hit tests.

#include "util/Geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

namespace {

::testing::AssertionResult SameRect(const wxRect& got, const wxRect& want) {
  if (got == want) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "got (" << got.x << ", " << got.y << ", " << got.width << ", " << got.height << ") want ("
         << want.x << ", " << want.y << ", " << want.width << ", " << want.height << ")";
}

// ---- Rectangles, rounding, angles -----------------------------------------

TEST(Geometry, NormalizeRect) {
  struct Case {
    wxRect in, out;
  } cases[] = {
      {{10, 0, -5, 5}, {4, 0, 7, 5}}, {{10, 0, 0, 5}, {9, 0, 2, 5}}, {{10, 0, 5, 5}, {10, 0, 5, 5}},
      {{0, 10, 5, -3}, {0, 6, 5, 5}}, {{3, 3, 1, 1}, {3, 3, 1, 1}},
  };
  for (const Case& c : cases) {
    wxRect r = c.in;
    NormalizeRect(r);
    EXPECT_TRUE(SameRect(r, c.out));
  }
}

TEST(Geometry, DeflateRect) {
  wxRect r(10, 10, 100, 50);  // right edge 109, bottom edge 59
  DeflateRect(r, 1, 2, 3, 4);
  EXPECT_TRUE(SameRect(r, wxRect(11, 12, 96, 44)));

  wxRect same(5, 6, 7, 8);
  DeflateRectBy(same, wxRect(0, 0, 1, 1));  // a margin whose right/bottom edge is 0
  EXPECT_TRUE(SameRect(same, wxRect(5, 6, 7, 8)));

  wxRect by(0, 0, 100, 100);              // edges 99, 99
  DeflateRectBy(by, wxRect(2, 3, 4, 5));  // margin edges 5, 7: spans (2, 3) to (94, 92)
  EXPECT_TRUE(SameRect(by, wxRect(2, 3, 93, 90)));
}

TEST(Geometry, Rounding) {
  EXPECT_EQ(RoundToInt(2.5), 2);
  EXPECT_EQ(RoundToInt(3.5), 4);
  EXPECT_EQ(RoundToInt(-2.5), -2);
  EXPECT_EQ(RoundToInt(2.4999), 2);
  EXPECT_EQ(RoundHalfAway(2.5), 3);
  EXPECT_EQ(RoundHalfAway(-2.5), -3);
  EXPECT_EQ(RoundHalfAway(0.0), 0);
  EXPECT_EQ(RoundHalfAway(-0.49), 0);
  EXPECT_EQ(RoundHalfAway(5e12 + 0.5), std::int64_t(5000000000001));
  EXPECT_EQ(RoundFloatHalfAway(2.5f), 3);
  EXPECT_EQ(RoundFloatHalfAway(-2.5f), -3);
  EXPECT_EQ(RoundFloatHalfAway(-2.49f), -2);
}

TEST(Geometry, Angles) {
  struct {
    int in, out;
  } cases[] = {{0, 0}, {360, 0}, {725, 5}, {-1, 359}, {-360, 0}, {-370, 350}, {359, 359}, {-720, 0}};
  for (auto c : cases) EXPECT_EQ(NormalizeAngle(c.in), c.out) << c.in;
  EXPECT_GE(NormalizeAngle(INT32_MIN), 0);
  EXPECT_LT(NormalizeAngle(INT32_MIN), 360);

  // The program's angle constant, not full-precision pi.
  EXPECT_DOUBLE_EQ(DegreesToRadians(180.0), 3.141592654);
  EXPECT_DOUBLE_EQ(IntDegreesToRadians(90), 3.141592654 / 2);
  EXPECT_DOUBLE_EQ(RadiansToDegrees(3.141592654), 180.0);
  EXPECT_NEAR(RadiansToDegrees(DegreesToRadians(37.25)), 37.25, 1e-12);
}

// ---- Rotation of points and sizes -----------------------------------------

TEST(Geometry, RotatePoint) {
  for (int a : {0, 360, -720}) {
    EXPECT_EQ(RotatePoint(wxPoint(3, 4), a), wxPoint(3, 4));
    EXPECT_EQ(RotatePoint(wxPoint(-7, 2), a), wxPoint(-7, 2));
  }
  // Positive angles turn anticlockwise on screen (y down).
  EXPECT_EQ(RotatePoint(wxPoint(10, 0), 90), wxPoint(0, -10));
  EXPECT_EQ(RotatePoint(wxPoint(0, 10), 90), wxPoint(10, 0));
  EXPECT_EQ(RotatePoint(wxPoint(10, 0), 180), wxPoint(-10, 0));
  EXPECT_EQ(RotatePoint(wxPoint(10, 0), -90), wxPoint(0, 10));
  // (3, 4) points at 53.13 degrees, snapped to 53: turning by 53 lays it on
  // the x axis with its length 5.
  EXPECT_EQ(RotatePoint(wxPoint(3, 4), 53), wxPoint(5, 0));
}

TEST(Geometry, RotatePointAround) {
  wxPoint p(10, 0);
  RotatePointAround(p, wxPoint(0, 0), 90);
  EXPECT_EQ(p, wxPoint(0, 10));  // clockwise on screen

  // 90.06 degrees is used as 900 tenths: the same result as 90.
  wxPoint q(10, 0);
  RotatePointAround(q, wxPoint(0, 0), 90.06);
  EXPECT_EQ(q, wxPoint(0, 10));
  wxPoint far(1000, 0), farRef(1000, 0);
  RotatePointAround(far, wxPoint(0, 0), 90.06);
  RotatePointAround(farRef, wxPoint(0, 0), 90.0);
  EXPECT_EQ(far, farRef);

  wxPoint c(15, 10);
  RotatePointAround(c, wxPoint(10, 10), 180);
  EXPECT_EQ(c, wxPoint(5, 10));

  wxPoint pts[3] = {{20, 10}, {10, 20}, {10, 10}};
  RotatePointsAround(pts, 3, wxPoint(10, 10), 90);
  EXPECT_EQ(pts[0], wxPoint(10, 20));
  EXPECT_EQ(pts[1], wxPoint(0, 10));
  EXPECT_EQ(pts[2], wxPoint(10, 10));
  RotatePointsAround(pts, 0, wxPoint(0, 0), 45);  // nothing
  EXPECT_EQ(pts[0], wxPoint(10, 20));
}

TEST(Geometry, RotatingByAThenMinusAGivesThePointBack) {
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> coord(-300, 300);
  std::uniform_int_distribution<int> tenths(-3600, 3600);
  for (int i = 0; i < 500; ++i) {
    const wxPoint start(coord(rng), coord(rng));
    const wxPoint centre(coord(rng), coord(rng));
    const double degrees = tenths(rng) / 10.0;
    // Exactly, on the float transform.
    CTransform t;
    t.RotateAround(static_cast<int>(degrees * 10), wxSize(1, 1), float(centre.x), float(centre.y));
    t.RotateAround(-static_cast<int>(degrees * 10), wxSize(1, 1), float(centre.x), float(centre.y));
    float x = float(start.x), y = float(start.y);
    t.TransformPoint(x, y);
    EXPECT_NEAR(x, start.x, 0.02);
    EXPECT_NEAR(y, start.y, 0.02);
    // On integer points the two roundings may move it by a pixel at most.
    wxPoint p = start;
    RotatePointAround(p, centre, degrees);
    RotatePointAround(p, centre, -degrees);
    EXPECT_LE(std::abs(p.x - start.x), 1) << degrees;
    EXPECT_LE(std::abs(p.y - start.y), 1) << degrees;
  }
  // Quarter turns are exact on integers.
  for (int q = -8; q <= 8; ++q) {
    wxPoint p(123, -45);
    RotatePointAround(p, wxPoint(7, 9), 90.0 * q);
    RotatePointAround(p, wxPoint(7, 9), -90.0 * q);
    EXPECT_EQ(p, wxPoint(123, -45)) << q;
  }
}

TEST(Geometry, RotatedSize) {
  EXPECT_EQ(GetRotatedSize(100, 50, 0), wxSize(102, 52));
  // Values computed independently in double precision (python3 math).
  EXPECT_EQ(GetRotatedSize(100, 50, 90), wxSize(52, 102));
  EXPECT_EQ(GetRotatedSize(100, 50, 45), wxSize(107, 108));
  // A square turned by 45 degrees grows by about sqrt(2).
  const wxSize s = GetRotatedSize(100, 100, 45);
  EXPECT_NEAR(s.x, 100 * std::sqrt(2.0) + 2, 2);
  EXPECT_NEAR(s.y, 100 * std::sqrt(2.0) + 2, 2);
}

// ---- Segment and polygon tests --------------------------------------------

TEST(Geometry, PointNearSegment) {
  const wxPoint a(0, 0), b(10, 0);
  EXPECT_TRUE(IsPointNearSegment({1, 1}, a, b));
  EXPECT_FALSE(IsPointNearSegment({5, 2}, a, b));   // exactly 2 away
  EXPECT_FALSE(IsPointNearSegment({12, 0}, a, b));  // nearest point is the end (10, 0)
  EXPECT_TRUE(IsPointNearSegment({11, 1}, a, b));   // sqrt(2) from the end
  EXPECT_TRUE(IsPointNearSegment({-1, 0}, a, b));
  EXPECT_FALSE(IsPointNearSegment({3, 3}, {3, 3}, {3, 3}));  // no segment
  // Diagonal: distance from (0, 2) to the line y = x is sqrt(2).
  EXPECT_TRUE(IsPointNearSegment({0, 2}, {-10, -10}, {10, 10}));
  EXPECT_FALSE(IsPointNearSegment({0, 3}, {-10, -10}, {10, 10}));
}

TEST(Geometry, OrientationAndIntersection) {
  EXPECT_EQ(PointOrientation({0, 0}, {10, 0}, {5, 5}), 1);
  EXPECT_EQ(PointOrientation({0, 0}, {10, 0}, {5, -5}), -1);
  EXPECT_EQ(PointOrientation({0, 0}, {10, 10}, {20, 20}), -1);  // collinear

  EXPECT_TRUE(SegmentsIntersect({0, 0}, {10, 10}, {0, 10}, {10, 0}));
  EXPECT_FALSE(SegmentsIntersect({0, 0}, {10, 0}, {0, 5}, {10, 5}));    // parallel
  EXPECT_FALSE(SegmentsIntersect({0, 0}, {10, 10}, {20, 0}, {11, 9}));  // lines cross beyond the ends
  EXPECT_TRUE(SegmentsIntersect({0, 0}, {10, 0}, {5, 0}, {5, 5}));      // T junction
  // Large coordinates do not overflow the products.
  EXPECT_TRUE(SegmentsIntersect({-100000, -100000}, {100000, 100000}, {-100000, 100000}, {100000, -100000}));
}

// Independent even-odd test (crossings of a rightward ray, in doubles).
bool ReferenceInside(const std::vector<wxPoint>& poly, double px, double py) {
  bool inside = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const double xi = poly[i].x, yi = poly[i].y, xj = poly[j].x, yj = poly[j].y;
    if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) inside = !inside;
  }
  return inside;
}

wxRect Bounds(const std::vector<wxPoint>& poly) {
  int x0 = poly[0].x, x1 = x0, y0 = poly[0].y, y1 = y0;
  for (const wxPoint& p : poly) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return wxRect(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
}

TEST(Geometry, PointInConcavePolygons) {
  // A "U": two arms joined at the top, the notch open at the bottom.
  const std::vector<wxPoint> u = {{0, 0}, {30, 0}, {30, 30}, {20, 30}, {20, 10}, {10, 10}, {10, 30}, {0, 30}};
  const wxRect ub = Bounds(u);
  struct {
    wxPoint p;
    bool inside;
  } cases[] = {
      {{5, 20}, true},   {{25, 20}, true}, {{15, 5}, true},  {{15, 20}, false},  // in the notch
      {{15, 29}, false}, {{35, 5}, false}, {{-1, 5}, false}, {{5, 10}, true},    // ray along the notch's top
      {{5, 31}, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PointInPolygon(u.data(), int(u.size()), c.p, ub), c.inside) << c.p.x << "," << c.p.y;

  // An "L".
  const std::vector<wxPoint> l = {{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}};
  EXPECT_TRUE(PointInPolygon(l.data(), 6, {2, 8}, Bounds(l)));
  EXPECT_TRUE(PointInPolygon(l.data(), 6, {8, 2}, Bounds(l)));
  EXPECT_FALSE(PointInPolygon(l.data(), 6, {8, 8}, Bounds(l)));
  // Outside the given bounds is outside, whatever the points say.
  EXPECT_FALSE(PointInPolygon(l.data(), 6, {2, 8}, wxRect(0, 0, 2, 2)));
  EXPECT_FALSE(PointInPolygon(l.data(), 0, {2, 8}, Bounds(l)));
}

TEST(Geometry, PointInPolygonAgreesWithAReferenceOnRandomStars) {
  std::mt19937 rng(11);
  std::uniform_int_distribution<int> radius(5, 60);
  for (int shape = 0; shape < 40; ++shape) {
    // A star-shaped (usually concave) polygon around (100, 100).
    const int n = 5 + shape % 9;
    std::vector<wxPoint> poly;
    for (int i = 0; i < n; ++i) {
      const double t = 2 * M_PI * i / n;
      const int r = radius(rng);
      poly.emplace_back(100 + int(std::lround(r * std::cos(t))), 100 + int(std::lround(r * std::sin(t))));
    }
    const wxRect b = Bounds(poly);
    for (int y = 35; y <= 165; y += 3) {
      // Rows through a vertex are ambiguous between conventions: skip them.
      bool vertexRow = false;
      for (const wxPoint& p : poly) vertexRow |= p.y == y;
      if (vertexRow) continue;
      for (int x = 35; x <= 165; x += 3) {
        bool onEdge = false;
        for (int i = 0; i < n; ++i) onEdge |= IsPointNearSegment({x, y}, poly[i], poly[(i + 1) % n]);
        if (onEdge) continue;
        EXPECT_EQ(PointInPolygon(poly.data(), n, {x, y}, b), ReferenceInside(poly, x, y))
            << "shape " << shape << " point " << x << "," << y;
      }
    }
  }
}

TEST(Geometry, RotatedRectangleHitTest) {
  // A 100 x 100 square turned by 45 degrees about its centre becomes a
  // diamond with its tips about 70.7 pixels from (50, 50).
  wxPoint corners[4] = {{0, 0}, {99, 0}, {99, 99}, {0, 99}};
  RotatePointsAround(corners, 4, wxPoint(50, 50), 45);
  std::vector<wxPoint> poly(corners, corners + 4);
  const wxRect b = Bounds(poly);
  EXPECT_NEAR(b.width, 141, 2);
  struct {
    wxPoint p;
    bool inside;
  } cases[] = {
      {{50, 50}, true},   {{50, -17}, true},  {{50, -24}, false},  // top tip
      {{117, 50}, true},  {{124, 50}, false},                      // right tip
      {{2, 2}, false},                                             // an old corner, now cut off
      {{-17, 50}, true},  {{-24, 50}, false}, {{50, 117}, true},
      {{50, 124}, false}, {{14, 14}, false},  {{18, 18}, true},  // just outside / inside the upper-left side
  };
  for (const auto& c : cases)
    EXPECT_EQ(PointInPolygon(poly.data(), 4, c.p, b), c.inside) << c.p.x << "," << c.p.y;
}

// ---- CTransform ------------------------------------------------------------

TEST(Transform, IdentityCopyAndRegistry) {
  CTransform t;
  EXPECT_TRUE(t.IsIdentity());
  EXPECT_FALSE(t.HasTranslation());
  EXPECT_FALSE(t.IsScaled());
  EXPECT_FALSE(t.IsRotated());
  t.Translate(3, 4);
  EXPECT_FALSE(t.IsIdentity());
  CTransform copy(t);
  EXPECT_EQ(copy, t);
  copy.SetIdentity();
  EXPECT_TRUE(copy.IsIdentity());
  EXPECT_NE(copy, t);

  std::unique_ptr<wxObject> made(wxCreateDynamicObject("CTransform"));
  ASSERT_TRUE(made);
  auto* created = wxDynamicCast(made.get(), CTransform);
  ASSERT_TRUE(created);
  EXPECT_TRUE(created->IsIdentity());
}

TEST(Transform, ArithmeticAndPairs) {
  const CTransform a(1, 2, 3, 4, 5, 6), b(0.5f, 0.25f, 2, 1, -1, -2);
  const CTransform sum = a + b;
  EXPECT_EQ(sum, CTransform(1.5f, 2.25f, 5, 5, 4, 4));
  EXPECT_EQ(sum - b, a);
  CTransform c = a;
  c += b;
  c -= b;
  EXPECT_EQ(c, a);
  EXPECT_EQ(a[0], std::make_pair(1.0f, 2.0f));
  EXPECT_EQ(a[1], std::make_pair(3.0f, 4.0f));
  EXPECT_EQ(a[2], std::make_pair(5.0f, 6.0f));
}

TEST(Transform, ProductAppliesTheRightFactorFirst) {
  CTransform rotate;
  rotate.Rotate(300);
  CTransform move;
  move.Translate(10.0f, -4.0f);
  move.Scale(2.0f, 3.0f);
  const CTransform ab = rotate * move;  // move first, then rotate
  for (float x : {-5.0f, 0.0f, 7.5f})
    for (float y : {-3.0f, 2.0f}) {
      float x1 = x, y1 = y;
      ab.TransformPoint(x1, y1);
      float x2 = x, y2 = y;
      move.TransformPoint(x2, y2);
      rotate.TransformPoint(x2, y2);
      EXPECT_NEAR(x1, x2, 1e-4);
      EXPECT_NEAR(y1, y2, 1e-4);
    }
  CTransform m = rotate;
  m *= move;
  EXPECT_EQ(m, ab);
  // Rotating a transform is the same as multiplying a rotation on its left.
  CTransform r2 = move;
  r2.Rotate(300);
  float x1 = 3, y1 = 4, x2 = 3, y2 = 4;
  r2.TransformPoint(x1, y1);
  ab.TransformPoint(x2, y2);
  EXPECT_NEAR(x1, x2, 1e-4);
  EXPECT_NEAR(y1, y2, 1e-4);
}

TEST(Transform, RotationQuarterTurn) {
  CTransform t;
  t.Rotate(900);
  EXPECT_EQ(t.TransformPoint(wxPoint(1, 0)), wxPoint(0, 1));
  EXPECT_EQ(t.TransformPoint(wxPoint(0, 1)), wxPoint(-1, 0));
  EXPECT_EQ(t.GetRotation(), 900);
  EXPECT_TRUE(t.IsRotated());
  for (int tenths : {-900, -450, -1, 0, 1, 125, 450, 899}) {
    CTransform r;
    r.Rotate(tenths);
    EXPECT_EQ(r.GetRotation(), tenths) << tenths;
  }
  // A uniformly scaled rotation still reads back its angle.
  CTransform s;
  s.Scale(2.0f, 2.0f);
  s.Rotate(300);
  EXPECT_EQ(s.GetRotation(), 300);
}

TEST(Transform, RotateAroundWithAspect) {
  // Square aspect: a plain rotation about the centre.
  CTransform sq;
  sq.RotateAround(900, wxSize(10, 10), 10.0f, 10.0f);
  EXPECT_EQ(sq.TransformPoint(wxPoint(12, 10)), wxPoint(10, 12));
  // Aspect 2 : 1: y is stretched by 2 before the turn and shrunk after, so
  // (2, 0) from the centre lands on (0, 1): the shape's ellipse, not a circle.
  CTransform wide;
  wide.RotateAround(900, wxSize(2, 1), 10.0f, 10.0f);
  EXPECT_EQ(wide.TransformPoint(wxPoint(12, 10)), wxPoint(10, 11));
  EXPECT_EQ(wide.TransformPoint(wxPoint(10, 10)), wxPoint(10, 10));
  // Aspect 1 : 2: x is stretched instead.
  CTransform tall;
  tall.RotateAround(900, wxSize(1, 2), 0.0f, 0.0f);
  EXPECT_EQ(tall.TransformPoint(wxPoint(0, 2)), wxPoint(-1, 0));
}

TEST(Transform, TranslationAndScale) {
  CTransform t;
  t.SetTranslation(7, -3);
  EXPECT_TRUE(t.HasTranslation());
  int x = 0, y = 0;
  t.GetTranslation(x, y);
  EXPECT_EQ(x, 7);
  EXPECT_EQ(y, -3);
  t.Translate(0.5f, 0.5f);  // 7.5 and -2.5 round away from zero
  t.GetTranslation(x, y);
  EXPECT_EQ(x, 8);
  EXPECT_EQ(y, -3);

  CTransform s;
  s.Scale(1.0f, 1.0f);
  EXPECT_TRUE(s.IsIdentity());
  s.Scale(2.0f, 3.0f);
  float sx = 0, sy = 0;
  s.GetScale(sx, sy);
  EXPECT_FLOAT_EQ(sx, 2.0f);
  EXPECT_FLOAT_EQ(sy, 3.0f);
  EXPECT_TRUE(s.IsScaled());
  EXPECT_TRUE(s.IsNonUniformScale());

  // Scaling by 2 about (5, 5) after a translation by (10, 0): the point (1, 1)
  // goes to (11, 1), then to (5, 5) + 2 x ((11, 1) - (5, 5)) = (17, -3).
  CTransform about;
  about.Translate(10, 0);
  about.ScaleAround(2.0f, 2.0f, 5.0f, 5.0f);
  EXPECT_EQ(about.TransformPoint(wxPoint(1, 1)), wxPoint(17, -3));
}

TEST(Transform, InverseUndoesTheTransform) {
  // Transforms that map integers to integers: the inverse is exact.
  CTransform exact;
  exact.Scale(2.0f, 3.0f);
  exact.Rotate(900);
  exact.Translate(7, -5);
  std::vector<wxPoint> pts;
  for (int i = -20; i <= 20; i += 5)
    for (int j = -15; j <= 15; j += 5) pts.emplace_back(i, j);
  std::vector<wxPoint> mapped(pts.size()), back(pts.size());
  exact.TransformPoints(pts.data(), mapped.data(), int(pts.size()));
  exact.InverseTransformPoints(mapped.data(), back.data(), int(pts.size()));
  for (size_t k = 0; k < pts.size(); ++k) EXPECT_EQ(back[k], pts[k]);
  std::vector<wxPoint> inPlace = pts;
  exact.TransformPoints(inPlace.data(), int(inPlace.size()));
  EXPECT_EQ(inPlace, mapped);
  exact.InverseTransformPoints(inPlace.data(), int(inPlace.size()));
  EXPECT_EQ(inPlace, pts);

  // Any rotation about any centre: back to within the pixel of rounding.
  // (Only square aspects: a stretched rotation magnifies the rounding.)
  std::mt19937 rng(3);
  std::uniform_int_distribution<int> coord(-500, 500), angle(-3600, 3600);
  for (int i = 0; i < 300; ++i) {
    CTransform t;
    t.RotateAround(angle(rng), wxSize(1, 1), float(coord(rng)), float(coord(rng)));
    t.Translate(coord(rng), coord(rng));
    const wxPoint p(coord(rng), coord(rng));
    const wxPoint q = t.InverseTransformPoint(t.TransformPoint(p));
    EXPECT_LE(std::abs(q.x - p.x), 1);
    EXPECT_LE(std::abs(q.y - p.y), 1);
  }

  // No inverse: the point comes back unchanged rather than as garbage.
  const CTransform flat(0, 0, 0, 0, 5, 5);
  EXPECT_EQ(flat.InverseTransformPoint(wxPoint(3, 4)), wxPoint(3, 4));
  // Counts below 1 do nothing.
  wxPoint one(1, 1);
  exact.TransformPoints(&one, 0);
  exact.InverseTransformPoints(&one, -1);
  EXPECT_EQ(one, wxPoint(1, 1));
}

}  // namespace
