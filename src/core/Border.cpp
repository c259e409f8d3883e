#include "core/Border.h"

#include "util/Geometry.h"

#include <wx/brush.h>
#include <wx/dc.h>
#include <wx/graphics.h>
#include <wx/pen.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>

wxColour DarkenColour(const wxColour& colour) {
  auto darker = [](unsigned char channel) {
    const float value = static_cast<float>(channel) * 0.75f;
    return static_cast<unsigned char>(std::clamp<std::int64_t>(RoundHalfAway(value), 0, 255));
  };
  return wxColour(darker(colour.Red()), darker(colour.Green()), darker(colour.Blue()), wxALPHA_OPAQUE);
}

namespace {

// Corner points of a rectangle in slot order: 0 bottom-left, 1 top-left,
// 2 top-right, 3 bottom-right (right and bottom inclusive).
void Corners(const wxRect& r, wxPoint out[4]) {
  const int left = r.x;
  const int top = r.y;
  const int right = r.x + r.width - 1;
  const int bottom = r.y + r.height - 1;
  out[0] = wxPoint(left, bottom);
  out[1] = wxPoint(left, top);
  out[2] = wxPoint(right, top);
  out[3] = wxPoint(right, bottom);
}

// The rectangle spanning two corners, both included.
wxRect Span(int left, int top, int right, int bottom) {
  return wxRect(left, top, right - left + 1, bottom - top + 1);
}

// One third of a thickness for the bands of a double border, the remainder 2
// rounding up (2 gives 1, 4 gives 1, 5 gives 2).
int Third(int thickness) { return thickness / 3 + (thickness % 3 == 2 ? 1 : 0); }

// The pixels of a horizontal or vertical one-pixel line from `from` towards
// `to`, the end point left out. Filled as a rectangle rather than stroked: an
// anti-aliasing device context centres a stroke on the pixel grid lines and
// would shade half pixels beyond both ends.
void FillPixelLine(wxDC& dc, const wxColour& colour, const wxPoint& from, const wxPoint& to) {
  wxRect pixels;
  if (from.y == to.y && from.x != to.x) {
    pixels =
        to.x > from.x ? wxRect(from.x, from.y, to.x - from.x, 1) : wxRect(to.x + 1, from.y, from.x - to.x, 1);
  } else if (from.x == to.x && from.y != to.y) {
    pixels =
        to.y > from.y ? wxRect(from.x, from.y, 1, to.y - from.y) : wxRect(from.x, to.y + 1, 1, from.y - to.y);
  } else {
    return;  // a line of no length draws nothing
  }
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.SetBrush(wxBrush(colour, wxBRUSHSTYLE_SOLID));
  dc.DrawRectangle(pixels);
}

}  // namespace

CBorder::CBorder() {
  m_colours.fill(wxColour(0, 0, 0, wxALPHA_OPAQUE));
  m_styles.fill(kStyleSolid);
  m_widths.fill(1);
  m_radii.fill(0);
}

CBorder::~CBorder() = default;

void CBorder::SetStyle(int style) { m_styles.fill(style); }

void CBorder::SetStyles(int top, int right, int bottom, int left) { m_styles = {left, top, right, bottom}; }

void CBorder::SetWidth(int width) { m_widths.fill(width); }

void CBorder::SetWidths(int top, int right, int bottom, int left) { m_widths = {left, top, right, bottom}; }

void CBorder::SetRadius(int radius) { m_radii.fill(radius); }

void CBorder::SetRadii(int topLeft, int topRight, int bottomRight, int bottomLeft) {
  m_radii = {bottomLeft, topLeft, topRight, bottomRight};
}

void CBorder::SetColour(const wxColour& colour) { m_colours.fill(colour); }

void CBorder::SetColours(const wxColour& top, const wxColour& right, const wxColour& bottom,
                         const wxColour& left) {
  m_colours = {left, top, right, bottom};
}

void CBorder::SetAlpha(int alpha) {
  const wxColour& first = m_colours[kLeft];
  const wxColour shared(first.Red(), first.Green(), first.Blue(), static_cast<unsigned char>(alpha));
  m_colours.fill(shared);
}

void CBorder::SetAlphas(int top, int right, int bottom, int left) {
  const int alphas[kSlots] = {left, top, right, bottom};
  for (int i = 0; i < kSlots; ++i) {
    const wxColour& c = m_colours[i];
    m_colours[i] = wxColour(c.Red(), c.Green(), c.Blue(), static_cast<unsigned char>(alphas[i]));
  }
}

void CBorder::Draw(wxDC& dc, const wxRect& rect) const {
  if (m_radii[0] > 0) {
    DrawRounded(dc, rect, wxNullColour);
    return;
  }
  const wxRect outer(rect.x, rect.y, rect.width + 1, rect.height + 1);
  const wxRect inner = Span(rect.x + m_widths[kLeft], rect.y + m_widths[kTop],
                            rect.x + rect.width - m_widths[kRight], rect.y + rect.height - m_widths[kBottom]);
  // Square sides meet on diagonals; anti-aliased, both sides would shade the
  // pixels on the seam only partly and leave a light line through every
  // corner. The sides are drawn on whole pixels, as they are laid out.
  wxGraphicsContext* gc = dc.GetGraphicsContext();
  const wxAntialiasMode previous = gc != nullptr ? gc->GetAntialiasMode() : wxANTIALIAS_NONE;
  if (gc != nullptr) gc->SetAntialiasMode(wxANTIALIAS_NONE);
  DrawSides(dc, outer, inner);
  if (gc != nullptr) gc->SetAntialiasMode(previous);
}

void CBorder::DrawRounded(wxDC& dc, const wxRect& rect, const wxColour& fill) const {
  const int width = m_widths[kLeft];
  if (width == 0) return;
  wxPen pen(m_colours[kLeft], width, wxPENSTYLE_SOLID);
  if (m_styles[kLeft] == kStyleDotted) {
    pen.SetStyle(wxPENSTYLE_DOT);
  } else if (m_styles[kLeft] == kStyleDashed) {
    pen.SetStyle(wxPENSTYLE_LONG_DASH);
    pen.SetCap(wxCAP_PROJECTING);
  }
  dc.SetPen(pen);
  if (fill == wxNullColour) {
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
  } else {
    dc.SetBrush(wxBrush(fill, wxBRUSHSTYLE_SOLID));
  }
  const int radius = std::min({m_radii[0], rect.width / 2, rect.height / 2});
  const int half = static_cast<int>(RoundHalfAway(width / 2.0));
  wxRect shape = rect;
  shape.Deflate(half, half);
  dc.DrawRoundedRectangle(shape, radius);
}

void CBorder::DrawSides(wxDC& dc, const wxRect& outer, const wxRect& inner) const {
  wxPoint o[4], in[4];
  Corners(outer, o);
  Corners(inner, in);

  const int thickness[kSlots] = {
      inner.x - outer.x,
      inner.y - outer.y,
      (outer.x + outer.width) - (inner.x + inner.width),
      (outer.y + outer.height) - (inner.y + inner.height),
  };

  auto anySide = [this](std::initializer_list<int> styles) {
    return std::any_of(m_styles.begin(), m_styles.end(), [&styles](int s) {
      return std::find(styles.begin(), styles.end(), s) != styles.end();
    });
  };

  // The line through the middle of the sides (dotted, dashed) and the seam of
  // the two halves (groove, ridge).
  wxPoint m[4];
  if (anySide({kStyleDotted, kStyleDashed, kStyleGroove, kStyleRidge})) {
    Corners(
        Span((o[1].x + in[1].x) / 2, (o[1].y + in[1].y) / 2, (o[3].x + in[3].x) / 2, (o[3].y + in[3].y) / 2),
        m);
  }
  // The inner edge of the outer band (d) and the outer edge of the inner
  // band (e) of a double border.
  wxPoint d[4], e[4];
  if (anySide({kStyleDouble})) {
    int third[kSlots];
    for (int i = 0; i < kSlots; ++i) third[i] = Third(thickness[i]);
    Corners(
        Span(o[1].x + third[kLeft], o[1].y + third[kTop], o[3].x - third[kRight], o[3].y - third[kBottom]),
        d);
    Corners(Span(in[1].x - third[kLeft], in[1].y - third[kTop], in[3].x + third[kRight],
                 in[3].y + third[kBottom]),
            e);
  }

  // The pen of dotted and dashed sides is made again only when a side differs
  // from the previous one.
  bool havePen = false;
  int penStyle = 0, penThickness = 0;
  wxColour penColour;

  for (int j = 0; j < kSlots; ++j) {
    const int k = (j + 1) % kSlots;
    const wxColour& colour = m_colours[j];
    const bool leftOrTop = j == kLeft || j == kTop;
    switch (m_styles[j]) {
      case kStyleSolid:
      case kStyleInset:
      case kStyleOutset: {
        const bool dark =
            (m_styles[j] == kStyleInset && leftOrTop) || (m_styles[j] == kStyleOutset && !leftOrTop);
        const wxPoint quad[4] = {o[j], o[k], in[k], in[j]};
        DrawSide(dc, quad, dark ? DarkenColour(colour) : colour, j);
        break;
      }
      case kStyleGroove:
      case kStyleRidge: {
        // Groove: the outer half dark at the top left, the inner half dark at
        // the bottom right; ridge the other way round.
        const bool groove = m_styles[j] == kStyleGroove;
        const bool outerDark = groove ? leftOrTop : !leftOrTop;
        const wxPoint outerHalf[4] = {o[j], o[k], m[k], m[j]};
        DrawSide(dc, outerHalf, outerDark ? DarkenColour(colour) : colour, j);
        const wxPoint innerHalf[4] = {m[j], m[k], in[k], in[j]};
        DrawSide(dc, innerHalf, outerDark ? colour : DarkenColour(colour), j);
        break;
      }
      case kStyleDouble: {
        const wxPoint outerBand[4] = {o[j], o[k], d[k], d[j]};
        DrawSide(dc, outerBand, colour, j);
        const wxPoint innerBand[4] = {e[j], e[k], in[k], in[j]};
        DrawSide(dc, innerBand, colour, j);
        break;
      }
      case kStyleDotted:
      case kStyleDashed: {
        // A side of no thickness shows nothing (a pen of width 0 would still
        // draw a hairline).
        if (thickness[j] <= 0) break;
        if (!havePen || penStyle != m_styles[j] || penColour != colour || penThickness != thickness[j]) {
          wxPen pen(colour, thickness[j],
                    m_styles[j] == kStyleDotted ? wxPENSTYLE_DOT : wxPENSTYLE_SHORT_DASH);
          if (m_styles[j] == kStyleDashed) pen.SetCap(wxCAP_PROJECTING);
          dc.SetPen(pen);
          havePen = true;
          penStyle = m_styles[j];
          penColour = colour;
          penThickness = thickness[j];
        }
        dc.DrawLine(m[j], m[k]);
        break;
      }
      default:
        break;
    }
  }
}

void CBorder::DrawSide(wxDC& dc, const wxPoint p[4], const wxColour& colour, int j) const {
  const bool vertical = j == kLeft || j == kRight;
  const int thickness = vertical ? std::abs(p[2].x - p[1].x) : std::abs(p[1].y - p[2].y);
  if (thickness == 1) {
    // One pixel: exactly the pixels of a one-pixel line from the first point
    // up to, not including, the second, so a one-pixel border covers the
    // outline of the rectangle's pixels and nothing outside it.
    switch (j) {
      case kLeft:
        FillPixelLine(dc, colour, wxPoint(p[0].x, p[1].y), wxPoint(p[0].x, p[3].y));
        break;
      case kTop:
        FillPixelLine(dc, colour, wxPoint(p[0].x, p[1].y), wxPoint(p[1].x, p[1].y));
        break;
      case kRight:
        FillPixelLine(dc, colour, wxPoint(p[2].x, p[0].y), wxPoint(p[2].x, p[1].y));
        break;
      default:
        FillPixelLine(dc, colour, wxPoint(p[1].x, p[3].y), wxPoint(p[3].x, p[3].y));
        break;
    }
    return;
  }
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.SetBrush(wxBrush(colour, wxBRUSHSTYLE_SOLID));
  wxPoint points[4] = {p[0], p[1], p[2], p[3]};
  dc.DrawPolygon(4, points, 0, 0, wxODDEVEN_RULE);
}
