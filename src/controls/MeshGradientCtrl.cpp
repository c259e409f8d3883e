#include "controls/MeshGradientCtrl.h"

#include <wx/dcbuffer.h>
#include <wx/graphics.h>
#include <wx/renderer.h>
#include <wx/settings.h>

#include <algorithm>
#include <cmath>
#include <memory>

wxDEFINE_EVENT(wxEVT_MESH_GRADIENT_SELECTED, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_MESH_GRADIENT_MOVED, wxCommandEvent);

// clang-format off
wxBEGIN_EVENT_TABLE(CMeshGradientCtrl, wxPanel)
  EVT_PAINT(CMeshGradientCtrl::OnPaint)
  EVT_LEFT_DOWN(CMeshGradientCtrl::OnLeftDown)
  EVT_MOTION(CMeshGradientCtrl::OnMotion)
  EVT_LEFT_UP(CMeshGradientCtrl::OnLeftUp)
  EVT_MOUSE_CAPTURE_LOST(CMeshGradientCtrl::OnCaptureLost)
  EVT_KEY_DOWN(CMeshGradientCtrl::OnKeyDown)
  EVT_SET_FOCUS(CMeshGradientCtrl::OnFocusChange)
  EVT_KILL_FOCUS(CMeshGradientCtrl::OnFocusChange)
wxEND_EVENT_TABLE()
// clang-format on

namespace {
// A colour the owner left unset paints as black, as the record's own
// AddColor stores it, rather than tripping the graphics layer.
wxColour LayerColour(const wxColour& colour) { return colour.IsOk() ? colour : wxColour(0, 0, 0); }

}  // namespace

CMeshGradientCtrl::CMeshGradientCtrl() = default;

CMeshGradientCtrl::CMeshGradientCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                     long style) {
  Create(parent, id, pos, size, style);
}

CMeshGradientCtrl::~CMeshGradientCtrl() {
  // Destroyed in the middle of a drag: do not leave the capture behind.
  if (m_dragging && HasCapture()) ReleaseMouse();
}

bool CMeshGradientCtrl::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                               long style) {
  if (!wxPanel::Create(parent, id, pos, size, style | wxFULL_REPAINT_ON_RESIZE | wxWANTS_CHARS, "panel"))
    return false;
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  SetMinSize(wxSize(kMinWidth, kMinHeight));
  return true;
}

void CMeshGradientCtrl::SetSelection(int index, bool notify) {
  const int n = (index >= -1 && index < m_gradient.StopCount()) ? index : -1;
  if (n == m_selection) return;
  m_selection = n;
  Refresh(false);
  if (notify) NotifyParent(wxEVT_MESH_GRADIENT_SELECTED, n);
}

void CMeshGradientCtrl::NotifyParent(wxEventType type, int index) {
  wxWindow* parent = GetParent();
  if (!parent) return;
  wxCommandEvent event(type, GetId());
  event.SetInt(index);
  event.SetEventObject(this);
  parent->GetEventHandler()->ProcessEvent(event);
}

wxRect CMeshGradientCtrl::GetGradientRect() const {
  return wxRect(GetClientAreaOrigin(), GetClientSize()).Deflate(kMargin);
}

int CMeshGradientCtrl::HitTest(const wxPoint& point) const {
  const wxRect area = GetGradientRect();
  for (int n = m_gradient.StopCount() - 1; n >= 1; --n) {
    const int left = area.x + static_cast<int>(m_gradient.m_positions[n] * area.width) - kHitSize / 2;
    const int top = area.y + static_cast<int>(m_gradient.m_positionsY[n] * area.height) - kHitSize / 2;
    if (point.x >= left && point.x < left + kHitSize && point.y >= top && point.y < top + kHitSize) return n;
  }
  return -1;
}

void CMeshGradientCtrl::OnLeftDown(wxMouseEvent& event) {
  SetFocus();
  const wxPoint point = event.GetPosition();
  const int hit = HitTest(point);
  if (hit != -1) {
    SetSelection(hit, true);
    m_dragging = true;
    if (!HasCapture()) CaptureMouse();
    return;
  }
  const wxRect area = GetGradientRect();
  const int count = m_gradient.StopCount();
  if (!area.Contains(point) || count < 2) return;
  // A press beside the handles picks the layer with the nearest centre; ties
  // keep the lower index.
  int nearest = -1;
  double best = 0;
  for (int i = 1; i < count; ++i) {
    const double dx = point.x - (area.x + m_gradient.m_positions[i] * area.width);
    const double dy = point.y - (area.y + m_gradient.m_positionsY[i] * area.height);
    const double d = dx * dx + dy * dy;
    if (nearest < 0 || d < best) {
      nearest = i;
      best = d;
    }
  }
  SetSelection(nearest, true);
}

void CMeshGradientCtrl::OnMotion(wxMouseEvent& event) {
  if (!m_dragging || m_selection < 0) {
    event.Skip();
    return;
  }
  const wxRect area = GetGradientRect();
  const wxPoint point = event.GetPosition();
  const auto fraction = [](int offset, int length) {
    float f = static_cast<float>(offset) / static_cast<float>(length);
    return std::clamp(f, 0.0f, 1.0f);
  };
  // An area collapsed to nothing in one direction has no place to map the
  // pointer to: that coordinate stays where it was.
  if (area.width > 0) m_gradient.m_positions[m_selection] = fraction(point.x - area.x, area.width);
  if (area.height > 0) m_gradient.m_positionsY[m_selection] = fraction(point.y - area.y, area.height);
  Refresh(false);
  NotifyParent(wxEVT_MESH_GRADIENT_MOVED, m_selection);
}

void CMeshGradientCtrl::OnLeftUp(wxMouseEvent&) {
  if (!m_dragging) return;
  m_dragging = false;
  if (HasCapture()) ReleaseMouse();
}

void CMeshGradientCtrl::OnCaptureLost(wxMouseCaptureLostEvent&) { m_dragging = false; }

bool CMeshGradientCtrl::HandleKey(int keyCode, bool shift) {
  const int count = m_gradient.StopCount();
  if (count < 2) return false;
  const int s = m_selection;
  switch (keyCode) {
    case WXK_PAGEUP:
    case WXK_HOME:
      SetSelection(s <= 1 ? 1 : s - 1, true);
      return true;
    case WXK_PAGEDOWN:
    case WXK_END:
      SetSelection(s < 1 ? 1 : std::min(s + 1, count - 1), true);
      return true;
    case WXK_LEFT:
    case WXK_RIGHT:
    case WXK_UP:
    case WXK_DOWN: {
      if (s < 1) {
        SetSelection(1, true);
        return true;
      }
      const double step = shift ? 0.1 : 0.01;
      const auto nudge = [step](double value, int direction) {
        return std::clamp(value + direction * step, 0.0, 1.0);
      };
      if (keyCode == WXK_LEFT || keyCode == WXK_RIGHT)
        m_gradient.m_positions[s] = nudge(m_gradient.m_positions[s], keyCode == WXK_LEFT ? -1 : 1);
      else
        m_gradient.m_positionsY[s] = nudge(m_gradient.m_positionsY[s], keyCode == WXK_UP ? -1 : 1);
      Refresh(false);
      NotifyParent(wxEVT_MESH_GRADIENT_MOVED, s);
      return true;
    }
    default:
      return false;
  }
}

void CMeshGradientCtrl::OnKeyDown(wxKeyEvent& event) {
  const int modifiers = event.GetModifiers();
  if ((modifiers & ~wxMOD_SHIFT) == 0 && HandleKey(event.GetKeyCode(), modifiers == wxMOD_SHIFT)) return;
  if (event.GetKeyCode() == WXK_TAB && (modifiers & ~wxMOD_SHIFT) == 0) {
    Navigate(event.ShiftDown() ? wxNavigationKeyEvent::IsBackward : wxNavigationKeyEvent::IsForward);
    return;
  }
  event.Skip();
}

void CMeshGradientCtrl::OnFocusChange(wxFocusEvent& event) {
  Refresh(false);
  event.Skip();
}

void CMeshGradientCtrl::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  PaintTo(dc);
  // The focus ring belongs to the window on screen, not to the picture of
  // the gradient that PaintTo draws.
  if (HasFocus()) {
    const wxRect client(GetClientAreaOrigin(), GetClientSize());
    wxRendererNative::Get().DrawFocusRect(this, dc, wxRect(client).Deflate(2));
  }
}

void CMeshGradientCtrl::PaintTo(wxDC& dc) {
  dc.SetBackground(wxBrush(GetBackgroundColour(), wxBRUSHSTYLE_SOLID));
  dc.Clear();
  std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::CreateFromUnknownDC(dc));
  if (!gc) return;

  const int count = m_gradient.StopCount();
  const wxRect client(GetClientAreaOrigin(), GetClientSize());
  const wxRect area = GetGradientRect();
  const wxColour base =
      count > 0 ? LayerColour(m_gradient.m_colors[0]) : wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
  gc->SetBrush(wxBrush(base, wxBRUSHSTYLE_SOLID));
  gc->SetPen(*wxTRANSPARENT_PEN);
  gc->DrawRectangle(client.x, client.y, client.width, client.height);
  if (count > 0) {
    gc->DrawRectangle(area.x, area.y, area.width, area.height);
    for (int i = 1; i < count; ++i) DrawLayer(gc.get(), i, area);
  }
  DrawHandles(gc.get(), area);
}

void CMeshGradientCtrl::DrawLayer(wxGraphicsContext* gc, int index, const wxRect& area) {
  const double cx = area.x + m_gradient.m_positions[index] * area.width;
  const double cy = area.y + m_gradient.m_positionsY[index] * area.height;
  const double right = area.x + area.width - 1;
  const double bottom = area.y + area.height - 1;
  const double d = std::max({std::hypot(cx - area.x, cy - area.y), std::hypot(cx - right, cy - area.y),
                             std::hypot(cx - area.x, cy - bottom), std::hypot(cx - right, cy - bottom)});
  const double radius = m_gradient.m_sizes[index] / 100.0 * d;

  const wxColour colour = LayerColour(m_gradient.m_colors[index]);
  wxGraphicsGradientStops stops;
  stops.Add(colour, 0.0);
  stops.Add(wxColour(colour.Red(), colour.Green(), colour.Blue(), 0), 1.0);
  gc->SetBrush(gc->CreateRadialGradientBrush(cx, cy, cx, cy, std::max(radius, 1.0), stops));
  gc->SetPen(*wxTRANSPARENT_PEN);
  gc->DrawEllipse(cx - radius, cy - radius, 2 * radius, 2 * radius);
}

void CMeshGradientCtrl::DrawHandles(wxGraphicsContext* gc, const wxRect& area) {
  const wxPen ring(wxColour(255, 255, 255), 2, wxPENSTYLE_SOLID);
  const int count = m_gradient.StopCount();
  for (int i = 1; i < count; ++i) {
    const double cx = area.x + m_gradient.m_positions[i] * area.width;
    const double cy = area.y + m_gradient.m_positionsY[i] * area.height;
    const wxColour colour = LayerColour(m_gradient.m_colors[i]);
    gc->SetBrush(wxBrush(wxColour(colour.Red(), colour.Green(), colour.Blue(), 255), wxBRUSHSTYLE_SOLID));
    gc->SetPen(ring);
    gc->DrawEllipse(cx - kHandleRadius, cy - kHandleRadius, 2 * kHandleRadius, 2 * kHandleRadius);
    if (i == m_selection) {
      gc->SetBrush(*wxTRANSPARENT_BRUSH);
      gc->SetPen(ring);
      gc->DrawEllipse(cx - kSelectionRadius, cy - kSelectionRadius, 2 * kSelectionRadius,
                      2 * kSelectionRadius);
    }
  }
}
