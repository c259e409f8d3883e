#pragma once
// Plane geometry for the page editor: a two-dimensional affine transform in
// single precision and free functions for rectangles, rounding, angles,
// rotation and the point, segment and polygon tests of hit testing.
//
// Points, sizes and rectangles are wx's integer types; a rectangle's right
// edge is x + width - 1 and its bottom edge y + height - 1. The angle
// constant is the decimal 3.141592654 (not full-precision pi), because the
// stored rotations and hit tests have always been computed with it.

#include <wx/gdicmn.h>
#include <wx/object.h>

#include <cstdint>
#include <utility>
#include <vector>

// The angle constant used by every conversion here.
inline constexpr double kLoomPi = 3.141592654;

// A 2-D affine transform: the point (x, y) maps to
// (a x + c y + tx, b x + d y + ty). Angles are integers in tenths of a degree.
// "After M" below means the new operation acts on the output of the old one.
class CTransform : public wxObject {
 public:
  CTransform() = default;
  CTransform(float a, float b, float c, float d, float tx, float ty)
      : m_a(a), m_b(b), m_c(c), m_d(d), m_tx(tx), m_ty(ty) {}
  CTransform(const CTransform& other) = default;
  CTransform& operator=(const CTransform& other) = default;
  ~CTransform() override = default;

  float A() const { return m_a; }
  float B() const { return m_b; }
  float C() const { return m_c; }
  float D() const { return m_d; }
  float Tx() const { return m_tx; }
  float Ty() const { return m_ty; }

  void SetIdentity();
  bool IsIdentity() const;

  bool operator==(const CTransform& o) const;
  bool operator!=(const CTransform& o) const { return !(*this == o); }

  // Value by value sum and difference.
  CTransform operator+(const CTransform& o) const;
  CTransform operator-(const CTransform& o) const;
  CTransform& operator+=(const CTransform& o);
  CTransform& operator-=(const CTransform& o);

  // The matrix product A x B: B applied first, then A. M *= B makes M into M x B.
  friend CTransform operator*(const CTransform& a, const CTransform& b);
  CTransform& operator*=(const CTransform& b);

  // (a, b) for 0, (c, d) for 1, (tx, ty) for 2 (and for anything else).
  std::pair<float, float> operator[](int index) const;

  // A translation after M.
  void Translate(int dx, int dy);
  void Translate(float dx, float dy);
  void SetTranslation(int x, int y);
  void GetTranslation(int& x, int& y) const;  // rounded half away from zero
  bool HasTranslation() const;

  // M becomes R x M, R the rotation by the angle (tenths of a degree); with
  // the y axis down a positive angle turns clockwise on screen.
  void Rotate(int tenths);
  // Rotation about (cx, cy) in a space stretched to the aspect w : h, so a
  // shape of that aspect turns as if it were square:
  // M becomes T(c) x S^-1 x R x S x T(-c) x M.
  void RotateAround(int tenths, const wxSize& aspect, float cx, float cy);

  // A scaling after M; nothing when both factors are exactly 1.
  void Scale(float sx, float sy);
  void ScaleAround(float sx, float sy, float cx, float cy);
  // sx = sqrt(a^2 + c^2) with the sign of a, sy = sqrt(d^2 + c^2) with the
  // sign of d.
  void GetScale(float& sx, float& sy) const;
  bool IsScaled() const;
  bool IsNonUniformScale() const;

  // The rotation in tenths of a degree.
  int GetRotation() const;
  bool IsRotated() const;

  wxPoint TransformPoint(const wxPoint& pt) const;  // rounded
  void TransformPoint(float& x, float& y) const;    // exact
  void TransformPoints(wxPoint* points, int count) const;
  void TransformPoints(const wxPoint* source, wxPoint* target, int count) const;
  void TransformPoints(std::vector<wxPoint>& points) const;

  // The point whose image is pt. A transform without an inverse (determinant
  // 0) gives the point back unchanged.
  wxPoint InverseTransformPoint(const wxPoint& pt) const;
  void InverseTransformPoints(wxPoint* points, int count) const;
  void InverseTransformPoints(const wxPoint* source, wxPoint* target, int count) const;

 private:
  float m_a = 1.0f;
  float m_b = 0.0f;
  float m_c = 0.0f;
  float m_d = 1.0f;
  float m_tx = 0.0f;
  float m_ty = 0.0f;

  wxDECLARE_DYNAMIC_CLASS(CTransform);
};

// The rectangle spanning, inclusively, (x, y) and (x + width - 1,
// y + height - 1) whichever way round they lie. A width of 0 or less gives
// x + width - 1 as the new x and 2 - width as the new width (the same for
// the height).
void NormalizeRect(wxRect& rect);
// The rectangle spanning (x + left, y + top) and (right edge - right,
// bottom edge - bottom).
void DeflateRect(wxRect& rect, int left, int top, int right, int bottom);
// The rectangle spanning (x + m.x, y + m.y) and (right edge - m's right edge,
// bottom edge - m's bottom edge).
void DeflateRectBy(wxRect& rect, const wxRect& margins);

// Nearest integer, ties to even.
int RoundToInt(double value);
// Nearest integer, ties away from zero.
std::int64_t RoundHalfAway(double value);
// Float to int, ties away from zero (the rounding of the transform).
int RoundFloatHalfAway(float value);

double DegreesToRadians(double degrees);
double IntDegreesToRadians(int degrees);
double RadiansToDegrees(double radians);
// Degrees into 0..359.
int NormalizeAngle(int degrees);

// The vector turned about the origin by whole degrees, anticlockwise on
// screen (y down) for a positive angle. The input direction is snapped to
// whole degrees first.
wxPoint RotatePoint(const wxPoint& vector, int degrees);
// The point turned about the centre, clockwise on screen for a positive
// angle, in whole tenths of a degree (the angle x 10 truncated).
void RotatePointAround(wxPoint& point, const wxPoint& centre, double degrees);
void RotatePointsAround(wxPoint* points, int count, const wxPoint& centre, double degrees);
// The size of the box around a w x h rectangle rotated by the angle
// (w + 2, h + 2 at 0 degrees: the box keeps a pixel to spare on each side).
wxSize GetRotatedSize(int width, int height, double degrees);

// True when p lies less than 2 pixels from the segment ab; false for a
// segment whose ends coincide.
bool IsPointNearSegment(const wxPoint& p, const wxPoint& a, const wxPoint& b);
// +1 when (b - a) x (c - a) is positive, otherwise -1 (also when collinear).
int PointOrientation(const wxPoint& a, const wxPoint& b, const wxPoint& c);
// Whether the segments ab and cd cross.
bool SegmentsIntersect(const wxPoint& a, const wxPoint& b, const wxPoint& c, const wxPoint& d);
// Whether p lies inside the polygon (even-odd rule); bounds is the polygon's
// bounding rectangle. False for fewer than one point.
bool PointInPolygon(const wxPoint* points, int count, const wxPoint& p, const wxRect& bounds);
