#include "util/gui/GradientDraw.h"

#include <wx/dcmemory.h>
#include <wx/graphics.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

wxColour StopColour(const CGradientColor& g, int i) {
  return g.m_colors[i].IsOk() ? g.m_colors[i] : wxColour(0, 0, 0);
}

// A position the framework's stop list accepts (it wants 0..1).
float StopPosition(double position) {
  if (std::isnan(position)) return 0.0f;
  return static_cast<float>(std::clamp(position, 0.0, 1.0));
}

}  // namespace

void DrawGradient(const CGradientColor& gradient, wxMemoryDC& dc, const wxRect& rect, bool mesh) {
  std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
  if (!gc) return;
  if (mesh) {
    DrawMeshGradient(gradient, *gc, rect);
    return;
  }
  const int n = gradient.StopCount();
  if (n == 0) return;
  // The first and last stops sit at the ends whatever their stored positions.
  wxGraphicsGradientStops stops(StopColour(gradient, 0), StopColour(gradient, n - 1));
  for (int i = 1; i < n - 1; ++i) stops.Add(StopColour(gradient, i), StopPosition(gradient.m_positions[i]));
  const double x = rect.x, y = rect.y, w = rect.width, h = rect.height;
  wxGraphicsBrush brush = gc->CreateLinearGradientBrush(x, y, x + w, y, stops);
  wxGraphicsPath path = gc->CreatePath();
  path.AddRectangle(x, y, w, h);
  gc->SetBrush(brush);
  gc->FillPath(path, wxODDEVEN_RULE);
}

void DrawMeshGradient(const CGradientColor& gradient, wxGraphicsContext& gc, const wxRect& rect) {
  const double x = rect.x, y = rect.y, w = rect.width, h = rect.height;
  const int n = gradient.StopCount();
  gc.PushState();
  if (n > 0) {
    gc.SetBrush(wxBrush(StopColour(gradient, 0)));
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.DrawRectangle(x, y, w, h);
  }
  gc.Clip(x, y, w, h);
  gc.SetPen(*wxTRANSPARENT_PEN);
  for (int i = 1; i < n; ++i) {
    const double f = gradient.m_sizes[i] * 0.01;
    if (!(f > 0.0)) continue;
    const double cx = x + w * gradient.m_positions[i];
    const double cy = y + h * gradient.m_positionsY[i];
    if (!std::isfinite(cx) || !std::isfinite(cy)) continue;
    double d = 0.0;
    for (const auto& [px, py] :
         {std::pair{x, y}, std::pair{x + w, y}, std::pair{x, y + h}, std::pair{x + w, y + h}})
      d = std::max(d, std::hypot(px - cx, py - cy));
    const double r = d * f;
    if (!(r > 0.0) || !std::isfinite(r)) continue;
    const wxColour colour = StopColour(gradient, i);
    wxGraphicsGradientStops stops(wxColour(0, 0, 0, 0), wxColour(0, 0, 0, 0));
    stops.Add(colour, 0.0f);
    stops.Add(wxColour(colour.Red(), colour.Green(), colour.Blue(), 0), 1.0f);
    gc.SetBrush(gc.CreateRadialGradientBrush(cx, cy, cx, cy, r, stops));
    gc.DrawEllipse(cx - r, cy - r, 2 * r, 2 * r);
  }
  gc.PopState();
}
