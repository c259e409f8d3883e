#pragma once
// CBorder: the CSS-like border that the canvas draws around a page object:
// four sides, each with a colour, a style code and a width, plus four corner
// radii. Drawing code builds one per paint from the object's (or the active
// breakpoint's) border settings; named styles keep one as their border and the
// style manager's preview paints with it.
//
// Slots run left, top, right, bottom (corners 0 to 3 likewise). The
// four-value setters take CSS order (top, right, bottom, left) and store it
// rotated, so their last argument lands in slot 0. Corner radii rotate the
// same way: slot 0 holds the bottom-left radius passed fourth, and slot 0
// alone decides whether the border is drawn as one rounded rectangle.
//
// Style codes: 1 dotted, 2 dashed, 3 solid, 4 double, 5 groove, 6 ridge,
// 7 inset, 8 outset, any other value none (BorderStyleToCss, util/CssWriters.h,
// gives the CSS keyword).
//
// Drawing leaves its last pen and brush selected in the device context.

#include "util/CssWriters.h"  // BorderStyleToCss

#include <wx/colour.h>
#include <wx/gdicmn.h>

#include <array>

class wxDC;

// The darker shade of a side (inset, outset, groove, ridge): red, green and
// blue each times 0.75 in single precision, rounded half away from zero;
// alpha 255 whatever the input's alpha.
wxColour DarkenColour(const wxColour& colour);

class CBorder {
 public:
  enum Slot { kLeft = 0, kTop = 1, kRight = 2, kBottom = 3 };
  static constexpr int kSlots = 4;

  // Style codes of the painter.
  enum {
    kStyleNone = 0,
    kStyleDotted = 1,
    kStyleDashed = 2,
    kStyleSolid = 3,
    kStyleDouble = 4,
    kStyleGroove = 5,
    kStyleRidge = 6,
    kStyleInset = 7,
    kStyleOutset = 8,
  };

  // Solid, 1 pixel, opaque black on every side; no radii.
  CBorder();
  CBorder(const CBorder&) = default;
  CBorder& operator=(const CBorder&) = default;
  virtual ~CBorder();

  void SetStyle(int style);
  void SetStyles(int top, int right, int bottom, int left);
  void SetWidth(int width);
  void SetWidths(int top, int right, int bottom, int left);
  void SetRadius(int radius);
  // Corners in CSS order; slot 0 gets the bottom-left radius.
  void SetRadii(int topLeft, int topRight, int bottomRight, int bottomLeft);
  void SetColour(const wxColour& colour);
  void SetColours(const wxColour& top, const wxColour& right, const wxColour& bottom, const wxColour& left);
  // Every side becomes the left side's red, green and blue with this alpha
  // (for borders whose sides share one colour).
  void SetAlpha(int alpha);
  // Each side keeps its red, green and blue and takes its own alpha.
  void SetAlphas(int top, int right, int bottom, int left);

  // Values by slot (0 left, 1 top, 2 right, 3 bottom; corners 0 to 3).
  const wxColour& GetColour(int slot) const { return m_colours[slot]; }
  int GetStyle(int slot) const { return m_styles[slot]; }
  int GetWidth(int slot) const { return m_widths[slot]; }
  int GetRadius(int slot) const { return m_radii[slot]; }

  // Paints the border of the rectangle: one rounded rectangle when corner
  // slot 0 is above 0, else side by side inside the rectangle's pixels.
  void Draw(wxDC& dc, const wxRect& rect) const;
  // One rounded rectangle with the left side's style, width and colour and
  // the radius of corner slot 0 (at most half the rectangle's width and
  // height); a fill of wxNullColour fills nothing. Nothing when the left
  // width is 0.
  void DrawRounded(wxDC& dc, const wxRect& rect, const wxColour& fill) const;

 protected:
  // Paints the four sides between the outer and the inner rectangle.
  void DrawSides(wxDC& dc, const wxRect& outer, const wxRect& inner) const;
  // Paints the quadrilateral of side j (0 left .. 3 bottom); a side one pixel
  // thick is drawn as a line so it covers exactly its row or column.
  void DrawSide(wxDC& dc, const wxPoint points[4], const wxColour& colour, int j) const;

 private:
  std::array<wxColour, kSlots> m_colours;
  std::array<int, kSlots> m_styles;
  std::array<int, kSlots> m_widths;
  std::array<int, kSlots> m_radii;
};
