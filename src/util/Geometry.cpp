#include "util/Geometry.h"

#include <algorithm>
#include <cmath>

wxIMPLEMENT_DYNAMIC_CLASS(CTransform, wxObject);

namespace {

// Tenths of a degree to radians, in single precision with the factor the
// stored rotations were made with.
float TenthsToRadians(int tenths) { return static_cast<float>(tenths) / 10.0f * 0.01745328f; }

// Left of the directed line p1 -> p2 (y down: a positive cross product).
bool IsLeft(const wxPoint& p1, const wxPoint& p2, const wxPoint& q) {
  const std::int64_t cross = std::int64_t(p2.x - p1.x) * std::int64_t(q.y - p1.y) -
                             std::int64_t(p2.y - p1.y) * std::int64_t(q.x - p1.x);
  return cross > 0;
}

}  // namespace

int RoundFloatHalfAway(float value) {
  const float magnitude = std::fabs(value);
  float whole = std::trunc(magnitude);
  if (magnitude - whole >= 0.5f) whole += 1.0f;
  const int result = static_cast<int>(whole);
  return value < 0 ? -result : result;
}

// ---- CTransform ------------------------------------------------------------

void CTransform::SetIdentity() {
  m_a = m_d = 1.0f;
  m_b = m_c = m_tx = m_ty = 0.0f;
}

bool CTransform::IsIdentity() const {
  return m_a == 1.0f && m_b == 0.0f && m_c == 0.0f && m_d == 1.0f && m_tx == 0.0f && m_ty == 0.0f;
}

bool CTransform::operator==(const CTransform& o) const {
  return m_a == o.m_a && m_b == o.m_b && m_c == o.m_c && m_d == o.m_d && m_tx == o.m_tx && m_ty == o.m_ty;
}

CTransform CTransform::operator+(const CTransform& o) const {
  CTransform r(*this);
  r += o;
  return r;
}

CTransform CTransform::operator-(const CTransform& o) const {
  CTransform r(*this);
  r -= o;
  return r;
}

CTransform& CTransform::operator+=(const CTransform& o) {
  m_a += o.m_a;
  m_b += o.m_b;
  m_c += o.m_c;
  m_d += o.m_d;
  m_tx += o.m_tx;
  m_ty += o.m_ty;
  return *this;
}

CTransform& CTransform::operator-=(const CTransform& o) {
  m_a -= o.m_a;
  m_b -= o.m_b;
  m_c -= o.m_c;
  m_d -= o.m_d;
  m_tx -= o.m_tx;
  m_ty -= o.m_ty;
  return *this;
}

CTransform operator*(const CTransform& x, const CTransform& y) {
  return CTransform(x.m_a * y.m_a + x.m_c * y.m_b, x.m_b * y.m_a + x.m_d * y.m_b,
                    x.m_a * y.m_c + x.m_c * y.m_d, x.m_b * y.m_c + x.m_d * y.m_d,
                    x.m_a * y.m_tx + x.m_c * y.m_ty + x.m_tx, x.m_b * y.m_tx + x.m_d * y.m_ty + x.m_ty);
}

CTransform& CTransform::operator*=(const CTransform& b) {
  *this = *this * b;
  return *this;
}

std::pair<float, float> CTransform::operator[](int index) const {
  if (index == 0) return {m_a, m_b};
  if (index == 1) return {m_c, m_d};
  return {m_tx, m_ty};
}

void CTransform::Translate(int dx, int dy) {
  m_tx += static_cast<float>(dx);
  m_ty += static_cast<float>(dy);
}

void CTransform::Translate(float dx, float dy) {
  m_tx += dx;
  m_ty += dy;
}

void CTransform::SetTranslation(int x, int y) {
  m_tx = static_cast<float>(x);
  m_ty = static_cast<float>(y);
}

void CTransform::GetTranslation(int& x, int& y) const {
  x = RoundFloatHalfAway(m_tx);
  y = RoundFloatHalfAway(m_ty);
}

bool CTransform::HasTranslation() const { return m_tx != 0.0f || m_ty != 0.0f; }

void CTransform::Rotate(int tenths) {
  const float t = TenthsToRadians(tenths);
  const float cs = std::cos(t);
  const float sn = std::sin(t);
  auto turn = [cs, sn](float& x, float& y) {
    const float nx = cs * x - sn * y;
    const float ny = sn * x + cs * y;
    x = nx;
    y = ny;
  };
  turn(m_a, m_b);
  turn(m_c, m_d);
  turn(m_tx, m_ty);
}

void CTransform::RotateAround(int tenths, const wxSize& aspect, float cx, float cy) {
  m_tx -= cx;
  m_ty -= cy;
  const int w = aspect.x;
  const int h = aspect.y;
  float s1 = 1.0f;
  float s2 = 1.0f;
  bool stretched = false;
  if (h != w && h != 0 && w != 0) {
    if (h < w) {
      s2 = static_cast<float>(w) / static_cast<float>(h);
      stretched = s2 != 1.0f;
    } else {
      s1 = static_cast<float>(h) / static_cast<float>(w);
      stretched = s1 != 1.0f;
    }
  }
  if (!stretched) {
    Rotate(tenths);
  } else {
    Scale(s1, s2);
    Rotate(tenths);
    Scale(1.0f / s1, 1.0f / s2);
  }
  m_tx += cx;
  m_ty += cy;
}

void CTransform::Scale(float sx, float sy) {
  if (sx == 1.0f && sy == 1.0f) return;
  m_a *= sx;
  m_c *= sx;
  m_tx *= sx;
  m_b *= sy;
  m_d *= sy;
  m_ty *= sy;
}

void CTransform::ScaleAround(float sx, float sy, float cx, float cy) {
  if (sx == 1.0f && sy == 1.0f) return;
  m_a *= sx;
  m_c *= sx;
  m_b *= sy;
  m_d *= sy;
  m_tx = cx + sx * (m_tx - cx);
  m_ty = cy + sy * (m_ty - cy);
}

void CTransform::GetScale(float& sx, float& sy) const {
  sx = std::sqrt(m_a * m_a + m_c * m_c);
  if (m_a < 0) sx = -sx;
  sy = std::sqrt(m_d * m_d + m_c * m_c);
  if (m_d < 0) sy = -sy;
}

bool CTransform::IsScaled() const {
  float sx, sy;
  GetScale(sx, sy);
  return sx != 1.0f || sy != 1.0f;
}

bool CTransform::IsNonUniformScale() const {
  float sx, sy;
  GetScale(sx, sy);
  return sx != sy;
}

int CTransform::GetRotation() const {
  float sx, sy;
  GetScale(sx, sy);
  float a = m_a;
  float b = m_b;
  if (1.0f / sx != 1.0f || 1.0f / sy != 1.0f) {
    a /= sx;
    b /= sy;
  }
  // Guard acos/asin against rounding just outside [-1, 1].
  a = std::clamp(a, -1.0f, 1.0f);
  b = std::clamp(b, -1.0f, 1.0f);
  const float angle = std::acos(a);
  int tenths = RoundFloatHalfAway(angle * 10.0f * 57.295826f);
  if (std::asin(b) < 0) tenths = -tenths;
  return tenths;
}

bool CTransform::IsRotated() const { return GetRotation() != 0; }

wxPoint CTransform::TransformPoint(const wxPoint& pt) const {
  float x = static_cast<float>(pt.x);
  float y = static_cast<float>(pt.y);
  TransformPoint(x, y);
  return wxPoint(RoundFloatHalfAway(x), RoundFloatHalfAway(y));
}

void CTransform::TransformPoint(float& x, float& y) const {
  const float nx = m_a * x + m_c * y + m_tx;
  const float ny = m_b * x + m_d * y + m_ty;
  x = nx;
  y = ny;
}

void CTransform::TransformPoints(wxPoint* points, int count) const {
  for (int i = 0; i < count; ++i) points[i] = TransformPoint(points[i]);
}

void CTransform::TransformPoints(const wxPoint* source, wxPoint* target, int count) const {
  for (int i = 0; i < count; ++i) target[i] = TransformPoint(source[i]);
}

void CTransform::TransformPoints(std::vector<wxPoint>& points) const {
  for (wxPoint& p : points) p = TransformPoint(p);
}

wxPoint CTransform::InverseTransformPoint(const wxPoint& pt) const {
  const float det = m_a * m_d - m_b * m_c;
  if (det == 0.0f) return pt;
  const float dx = static_cast<float>(pt.x) - m_tx;
  const float dy = static_cast<float>(pt.y) - m_ty;
  const float x = (m_d * dx - m_c * dy) / det;
  const float y = (m_a * dy - m_b * dx) / det;
  return wxPoint(RoundFloatHalfAway(x), RoundFloatHalfAway(y));
}

void CTransform::InverseTransformPoints(wxPoint* points, int count) const {
  for (int i = 0; i < count; ++i) points[i] = InverseTransformPoint(points[i]);
}

void CTransform::InverseTransformPoints(const wxPoint* source, wxPoint* target, int count) const {
  for (int i = 0; i < count; ++i) target[i] = InverseTransformPoint(source[i]);
}

// ---- Rectangles ------------------------------------------------------------

void NormalizeRect(wxRect& rect) {
  if (rect.width <= 0) {
    rect.x = rect.x + rect.width - 1;
    rect.width = 2 - rect.width;
  }
  if (rect.height <= 0) {
    rect.y = rect.y + rect.height - 1;
    rect.height = 2 - rect.height;
  }
}

namespace {
void SpanCorners(wxRect& rect, int left, int top, int right, int bottom) {
  rect.x = left;
  rect.y = top;
  rect.width = right - left + 1;
  rect.height = bottom - top + 1;
}
}  // namespace

void DeflateRect(wxRect& rect, int left, int top, int right, int bottom) {
  const int r = rect.x + rect.width - 1;
  const int b = rect.y + rect.height - 1;
  SpanCorners(rect, rect.x + left, rect.y + top, r - right, b - bottom);
}

void DeflateRectBy(wxRect& rect, const wxRect& m) {
  const int r = rect.x + rect.width - 1;
  const int b = rect.y + rect.height - 1;
  const int mr = m.x + m.width - 1;
  const int mb = m.y + m.height - 1;
  SpanCorners(rect, rect.x + m.x, rect.y + m.y, r - mr, b - mb);
}

// ---- Numbers and angles ----------------------------------------------------

int RoundToInt(double value) { return static_cast<int>(std::nearbyint(value)); }

std::int64_t RoundHalfAway(double value) {
  if (value > 0) return static_cast<std::int64_t>(value + 0.5);
  if (value < 0) return static_cast<std::int64_t>(value - 0.5);
  return 0;
}

double DegreesToRadians(double degrees) { return degrees * kLoomPi / 180.0; }

double IntDegreesToRadians(int degrees) { return static_cast<double>(degrees) * kLoomPi / 180.0; }

double RadiansToDegrees(double radians) { return radians * 180.0 / kLoomPi; }

int NormalizeAngle(int degrees) {
  if (degrees >= 0) return degrees % 360;
  // Negate in 64 bits so INT_MIN does not overflow.
  const int rest = static_cast<int>(-static_cast<std::int64_t>(degrees) % 360);
  return rest == 0 ? 0 : 360 - rest;
}

// ---- Rotation --------------------------------------------------------------

wxPoint RotatePoint(const wxPoint& vector, int degrees) {
  const int angle = NormalizeAngle(degrees);
  if (angle == 0) return vector;
  const double x = vector.x;
  const double y = vector.y;
  const double r = std::sqrt(x * x + y * y);
  const std::int64_t direction = RoundHalfAway(std::atan2(y, x) * 180.0 / kLoomPi);
  const double t = DegreesToRadians(static_cast<double>(direction - angle));
  return wxPoint(static_cast<int>(RoundHalfAway(r * std::cos(t))),
                 static_cast<int>(RoundHalfAway(r * std::sin(t))));
}

void RotatePointAround(wxPoint& point, const wxPoint& centre, double degrees) {
  CTransform t;
  t.RotateAround(static_cast<int>(degrees * 10.0), wxSize(1, 1), static_cast<float>(centre.x),
                 static_cast<float>(centre.y));
  point = t.TransformPoint(point);
}

void RotatePointsAround(wxPoint* points, int count, const wxPoint& centre, double degrees) {
  for (int i = 0; i < count; ++i) RotatePointAround(points[i], centre, degrees);
}

wxSize GetRotatedSize(int width, int height, double degrees) {
  const double t = -degrees * 1.5707963705062866 / 90.0;
  const double cs = std::cos(t);
  const double sn = std::sin(t);
  const double corners[3][2] = {
      {double(width), 0.0}, {0.0, double(height)}, {double(width - 1), double(height)}};
  double minX = 0, maxX = 0, minY = 0, maxY = 0;
  for (const auto& c : corners) {
    const double x = std::floor(c[0] * cs - c[1] * sn);
    const double y = std::floor(c[0] * sn + c[1] * cs);
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
    minY = std::min(minY, y);
    maxY = std::max(maxY, y);
  }
  return wxSize(static_cast<int>(maxX - minX) + 2, static_cast<int>(maxY - minY) + 2);
}

// ---- Hit tests -------------------------------------------------------------

bool IsPointNearSegment(const wxPoint& p, const wxPoint& a, const wxPoint& b) {
  const double dx = double(b.x) - a.x;
  const double dy = double(b.y) - a.y;
  const double len2 = dx * dx + dy * dy;
  if (len2 == 0) return false;
  double u = ((double(p.x) - a.x) * dx + (double(p.y) - a.y) * dy) / len2;
  if (u < 0) u = 0;
  if (u > 1) u = 1;
  const double ex = a.x + u * dx - p.x;
  const double ey = a.y + u * dy - p.y;
  return ex * ex + ey * ey < 4.0;
}

int PointOrientation(const wxPoint& a, const wxPoint& b, const wxPoint& c) {
  return IsLeft(a, b, c) ? 1 : -1;
}

bool SegmentsIntersect(const wxPoint& a, const wxPoint& b, const wxPoint& c, const wxPoint& d) {
  if (IsLeft(a, b, c) == IsLeft(a, b, d)) return false;
  return IsLeft(c, d, a) != IsLeft(c, d, b);
}

bool PointInPolygon(const wxPoint* points, int count, const wxPoint& p, const wxRect& bounds) {
  if (!points || count < 1) return false;
  if (p.x < bounds.x || p.x > bounds.x + bounds.width - 1 || p.y < bounds.y ||
      p.y > bounds.y + bounds.height - 1)
    return false;
  const wxPoint q(bounds.x + bounds.width + 49, p.y);
  int crossings = 0;
  for (int i = 0; i + 1 < count; ++i) {
    const wxPoint& e1 = points[i];
    const wxPoint& e2 = points[i + 1];
    if ((e1.y > p.y) != (e2.y > p.y) && IsLeft(e1, e2, p) != IsLeft(e1, e2, q)) ++crossings;
  }
  if (SegmentsIntersect(p, q, points[count - 1], points[0])) ++crossings;
  return crossings % 2 == 1;
}
