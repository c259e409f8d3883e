#include "controls/GradientCtrl.h"

#include <wx/colordlg.h>
#include <wx/dcbuffer.h>
#include <wx/graphics.h>
#include <wx/renderer.h>
#include <wx/settings.h>

#include <algorithm>

namespace {

// trunc(float(width) * position): the width as a float times the position,
// the product rounded to float and truncated toward zero. The tracker
// places depend on this exact rounding.
int ScaledOffset(int width, double position) {
  return static_cast<int>(static_cast<float>(static_cast<float>(width) * position));
}

// Stops of a loaded record always hold valid colours; a slot that does not
// paints black rather than tripping the graphics layer.
wxColour Paintable(const wxColour& colour) { return colour.IsOk() ? colour : wxColour(0, 0, 0); }

// The rectangle test of the hit areas: x <= px < x + width, y <= py < y + height.
bool Inside(const wxRect& rect, const wxPoint& p) {
  return p.x >= rect.x && p.x < rect.x + rect.width && p.y >= rect.y && p.y < rect.y + rect.height;
}

}  // namespace

wxBEGIN_EVENT_TABLE(CGradientCtrl, wxWindow)
  EVT_PAINT(CGradientCtrl::OnPaint)
  EVT_ERASE_BACKGROUND(CGradientCtrl::OnEraseBackground)
  EVT_MOTION(CGradientCtrl::OnMotion)
  EVT_LEFT_DOWN(CGradientCtrl::OnLeftDown)
  EVT_LEFT_UP(CGradientCtrl::OnLeftUp)
  EVT_LEFT_DCLICK(CGradientCtrl::OnLeftDClick)
  EVT_MOUSE_CAPTURE_LOST(CGradientCtrl::OnCaptureLost)
  EVT_KEY_DOWN(CGradientCtrl::OnKeyDown)
  EVT_SET_FOCUS(CGradientCtrl::OnFocusChange)
  EVT_KILL_FOCUS(CGradientCtrl::OnFocusChange)
wxEND_EVENT_TABLE()

CGradientCtrl::CGradientCtrl() { Init(); }

CGradientCtrl::CGradientCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                             long style, const wxString& name)
    : wxWindow(parent, id, pos, size, style | wxWANTS_CHARS, name) {
  Init();
  // A size left open takes the best size: the bar and its whole tracker row.
  SetInitialSize(size);
}

wxSize CGradientCtrl::DoGetBestSize() const { return wxSize(288, kFullHeight); }

CGradientCtrl::~CGradientCtrl() = default;

void CGradientCtrl::Init() {
  m_selection = -1;
  m_lastMouse = wxPoint(0, 0);
  m_removedColour = wxColour();
  m_removedPosition = 0.f;
}

int CGradientCtrl::RowWidth() const {
  // A control narrower than its insets would divide by zero (or flip the
  // drag direction); such a control has no room to drag in anyway.
  return std::max(1, GetClientSize().x - 2 * kRowInset);
}

wxRect CGradientCtrl::GetBarRect() const {
  const wxSize size = GetClientSize();
  return wxRect(kBarInset, 0, size.x - 2 * kBarInset, kBarHeight);
}

wxRect CGradientCtrl::GetTrackerRow() const {
  const wxSize size = GetClientSize();
  return wxRect(kRowInset, kBarHeight, size.x - 2 * kRowInset, size.y - kBarHeight);
}

wxRect CGradientCtrl::GetTrackerRect(int index, const wxRect& row) const {
  if (index < 0 || index >= CGradientColor::kMaxStops) return wxRect();
  const int centre = row.x + ScaledOffset(row.width, m_gradient.m_positions[index]);
  return wxRect(centre - kTrackerHalf, row.y, 2 * kTrackerHalf, kTrackerHeight);
}

void CGradientCtrl::CheckSelection() {
  if (m_selection >= m_gradient.StopCount()) m_selection = -1;
}

void CGradientCtrl::MoveStop(int from, int to) {
  m_gradient.m_colors[to] = m_gradient.m_colors[from];
  m_gradient.m_positions[to] = m_gradient.m_positions[from];
}

void CGradientCtrl::RemoveStop(int index, float removedPosition) {
  const int count = m_gradient.StopCount();
  m_removedColour = m_gradient.m_colors[index];
  m_removedPosition = removedPosition;
  for (int j = index + 1; j < count; ++j) MoveStop(j, j - 1);
  m_gradient.m_count = count - 1;
  m_selection = -1;
}

// ---- Painting ---------------------------------------------------------------

void CGradientCtrl::OnPaint(wxPaintEvent&) {
  wxBufferedPaintDC dc(this);
  Render(dc, GetClientSize());
}

void CGradientCtrl::OnEraseBackground(wxEraseEvent&) {
  // Consumed: the paint handler covers every pixel through its buffer.
}

void CGradientCtrl::Render(wxDC& dc, const wxSize& size) {
  const int w = size.x;
  const int h = size.y;
  dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE), wxBRUSHSTYLE_SOLID));
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.DrawRectangle(0, 0, w, h);

  wxGraphicsContext* gc = wxGraphicsContext::CreateFromUnknownDC(dc);
  if (!gc) return;

  const int count = m_gradient.StopCount();
  wxGraphicsPath bar = gc->CreatePath();
  bar.AddRectangle(kBarInset, 0, w - 2 * kBarInset, kBarHeight);
  if (count > 0) {
    wxGraphicsGradientStops stops(Paintable(m_gradient.m_colors[0]),
                                  Paintable(m_gradient.m_colors[count - 1]));
    for (int i = 1; i < count - 1; ++i)
      stops.Add(Paintable(m_gradient.m_colors[i]), static_cast<float>(m_gradient.m_positions[i]));
    gc->SetBrush(gc->CreateLinearGradientBrush(kBarInset, 0, w - kBarInset - 1, kBarHeight - 1, stops));
    gc->FillPath(bar, wxODDEVEN_RULE);
  }
  // Without stops (the owner loads a record before showing the control)
  // only the empty outline shows.
  gc->SetPen(*wxBLACK_PEN);
  if (count > 0)
    gc->DrawPath(bar, wxODDEVEN_RULE);
  else
    gc->StrokePath(bar);

  const wxRect row(kRowInset, kBarHeight, w - 2 * kRowInset, h - kBarHeight);
  for (int i = 0; i < count; ++i) DrawTracker(gc, i, row);
  delete gc;
  if (HasFocus()) wxRendererNative::Get().DrawFocusRect(this, dc, wxRect(1, 1, w - 2, kBarHeight - 2));
}

void CGradientCtrl::DrawTracker(wxGraphicsContext* gc, int index, const wxRect& row) {
  if (!gc || index < 0 || index >= m_gradient.StopCount()) return;
  const double a = row.x + ScaledOffset(row.width, m_gradient.m_positions[index]);
  const double top = row.y;

  wxGraphicsPath path = gc->CreatePath();
  path.MoveToPoint(a - 5, top + 16);
  path.AddLineToPoint(a - 5, top + 5);
  path.AddLineToPoint(a, top);
  path.AddLineToPoint(a + 5, top + 5);
  path.AddLineToPoint(a + 5, top + 16);
  path.CloseSubpath();

  gc->SetPen(wxPen(wxColour(0, 0, 0, 255), index == m_selection ? 2 : 1, wxPENSTYLE_SOLID));
  gc->SetBrush(wxBrush(wxColour(255, 255, 255, 255), wxBRUSHSTYLE_SOLID));
  gc->DrawPath(path, wxODDEVEN_RULE);

  gc->SetPen(*wxTRANSPARENT_PEN);
  gc->SetBrush(wxBrush(Paintable(m_gradient.m_colors[index]), wxBRUSHSTYLE_SOLID));
  gc->DrawRectangle(a - 3, top + 6, 7, 9);
}

// ---- The mouse --------------------------------------------------------------

void CGradientCtrl::OnLeftDown(wxMouseEvent& event) {
  CheckSelection();
  const wxPoint p = event.GetPosition();
  m_selection = -1;
  m_lastMouse = p;

  const int count = m_gradient.StopCount();
  wxRect row = GetTrackerRow();
  row.Offset(GetClientAreaOrigin());
  bool hit = false;
  for (int i = 0; i < count; ++i) {
    if (Inside(GetTrackerRect(i, row), p)) {
      m_selection = i;
      if (!HasCapture()) CaptureMouse();
      m_lastMouse = p;
      hit = true;
      break;
    }
  }

  // The insertion strip is the top of the tracker row, its edges excluded.
  const wxRect strip(row.x, row.y, row.width, kTrackerHeight);
  const bool inStrip =
      p.x > strip.x && p.x < strip.x + strip.width && p.y > strip.y && p.y < strip.y + strip.height;
  if (!hit && count < CGradientColor::kMaxStops && inStrip) {
    const float t = static_cast<float>(p.x - kRowInset) / static_cast<float>(RowWidth());
    if (t > 0.01f && t < 0.99f) {
      int at = -1;
      for (int i = 0; i < count; ++i) {
        if (m_gradient.m_positions[i] > t) {
          at = i;
          break;
        }
      }
      if (at >= 0) {
        // The new stop takes the colour of the stop it is put in front of.
        for (int j = count - 1; j >= at; --j) MoveStop(j, j + 1);
        m_gradient.m_count = count + 1;
        m_gradient.m_positions[at] = t;
        m_selection = at;
      }
    }
  }
  Refresh();
  event.Skip();
}

void CGradientCtrl::OnMotion(wxMouseEvent& event) {
  if (!HasCapture()) {
    event.Skip();
    return;
  }
  CheckSelection();
  const wxPoint p = event.GetPosition();
  const int dx = p.x - m_lastMouse.x;
  const float dt = static_cast<float>(dx) / static_cast<float>(RowWidth());
  const int count = m_gradient.StopCount();

  if (p.y >= GetClientSize().y) {
    // Below the control: the stop leaves the gradient (end stops stay).
    if (m_selection < 0) {
      m_removedPosition += dt;
    } else if (m_selection != 0 && m_selection != count - 1) {
      RemoveStop(m_selection, static_cast<float>(m_gradient.m_positions[m_selection]));
      Refresh();
    }
    m_lastMouse = p;
    return;
  }

  if (m_selection < 0) {
    // A stop left during this drag; it comes back once the pointer is over
    // the bar again, next to the end it is closer to.
    m_removedPosition += dt;
    if (m_removedPosition >= 0.f && m_removedPosition <= 1.f && count >= 1 &&
        count < CGradientColor::kMaxStops) {
      if (m_removedPosition > 0.5f) {
        MoveStop(count - 1, count);
        m_gradient.m_positions[count] = 1.0;
        m_gradient.m_colors[count - 1] = m_removedColour;
        m_gradient.m_positions[count - 1] = m_removedPosition;
        m_selection = count - 1;
      } else {
        for (int j = count - 1; j >= 1; --j) MoveStop(j, j + 1);
        m_gradient.m_colors[1] = m_removedColour;
        m_gradient.m_positions[1] = m_removedPosition;
        m_selection = 1;
      }
      m_gradient.m_count = count + 1;
    }
  } else {
    const int s = m_selection;
    const double moved = m_gradient.m_positions[s] + dt;
    m_gradient.m_positions[s] = moved;
    if (moved > 0 && s == 0) {
      // The first stop stays at 0 and leaves a copy that follows the pointer.
      if (count < CGradientColor::kMaxStops) {
        for (int j = count - 1; j >= 1; --j) MoveStop(j, j + 1);
        m_gradient.m_colors[1] = m_gradient.m_colors[0];
        m_gradient.m_positions[1] = std::min(moved, 1.0);
        m_gradient.m_count = count + 1;
        m_selection = 1;
      }
      m_gradient.m_positions[0] = 0.0;
    } else if (moved < 1 && s == count - 1) {
      // The last stop likewise stays at 1.
      if (count < CGradientColor::kMaxStops) {
        m_gradient.m_colors[count] = m_gradient.m_colors[s];
        m_gradient.m_positions[count] = 1.0;
        m_gradient.m_positions[s] = std::max(moved, 0.0);
        m_gradient.m_count = count + 1;
      } else {
        m_gradient.m_positions[s] = 1.0;
      }
    } else if (moved < 0) {
      m_gradient.m_positions[s] = 0.0;
      if (s != 0) RemoveStop(s, 0.f);
    } else if (moved > 1) {
      m_gradient.m_positions[s] = 1.0;
      if (s != count - 1) RemoveStop(s, 1.f);
    } else if (s > 0 && m_gradient.m_positions[s - 1] > moved) {
      // One exchange per event keeps the stops in order; a fast drag across
      // several stops settles over the next events.
      std::swap(m_gradient.m_colors[s], m_gradient.m_colors[s - 1]);
      std::swap(m_gradient.m_positions[s], m_gradient.m_positions[s - 1]);
      m_selection = s - 1;
    } else if (s < count - 1 && moved > m_gradient.m_positions[s + 1]) {
      std::swap(m_gradient.m_colors[s], m_gradient.m_colors[s + 1]);
      std::swap(m_gradient.m_positions[s], m_gradient.m_positions[s + 1]);
      m_selection = s + 1;
    }
  }
  Refresh();
  m_lastMouse = p;
  event.Skip();
}

void CGradientCtrl::OnLeftUp(wxMouseEvent& event) {
  if (HasCapture()) ReleaseMouse();
  event.Skip();
}

void CGradientCtrl::OnCaptureLost(wxMouseCaptureLostEvent&) {
  // The drag ends where it is, as if the button had been released.
}

// ---- The keyboard -----------------------------------------------------------

void CGradientCtrl::SelectStop(int index) {
  m_selection = index >= 0 && index < m_gradient.StopCount() ? index : -1;
  Refresh();
}

void CGradientCtrl::PickColour(int index) {
  if (index < 0 || index >= m_gradient.StopCount()) return;
  wxColourData data;
  data.SetColour(m_gradient.m_colors[index]);
  wxColourDialog dialog(this, &data);
  dialog.Centre(wxBOTH);
  if (dialog.ShowModal() == wxID_OK) m_gradient.m_colors[index] = dialog.GetColourData().GetColour();
  Refresh();
}

bool CGradientCtrl::HandleKey(int keyCode, bool shift) {
  CheckSelection();
  const int count = m_gradient.StopCount();
  if (count <= 0) return false;
  const int s = m_selection;
  switch (keyCode) {
    case WXK_UP:
    case WXK_PAGEUP:
      SelectStop(s <= 0 ? 0 : s - 1);
      return true;
    case WXK_DOWN:
    case WXK_PAGEDOWN:
      SelectStop(s < 0 ? 0 : std::min(s + 1, count - 1));
      return true;
    case WXK_LEFT:
    case WXK_RIGHT: {
      if (s <= 0 || s >= count - 1) {
        if (s < 0) SelectStop(0);
        return true;  // the end stops stay at 0 and 1
      }
      const double step = (shift ? 0.1 : 0.01) * (keyCode == WXK_LEFT ? -1 : 1);
      // Between its neighbours, so the stops stay in order.
      const double lo = m_gradient.m_positions[s - 1];
      const double hi = m_gradient.m_positions[s + 1];
      m_gradient.m_positions[s] = std::clamp(m_gradient.m_positions[s] + step, lo, hi);
      Refresh();
      return true;
    }
    case WXK_INSERT:
    case WXK_NUMPAD_INSERT: {
      if (count >= CGradientColor::kMaxStops || count < 2) return true;
      const int at = s < 0 ? 1 : std::min(s + 1, count - 1);
      const double place = (m_gradient.m_positions[at - 1] + m_gradient.m_positions[at]) / 2;
      for (int j = count - 1; j >= at; --j) MoveStop(j, j + 1);
      m_gradient.m_count = count + 1;
      m_gradient.m_colors[at] = m_gradient.m_colors[at - 1];
      m_gradient.m_positions[at] = place;
      SelectStop(at);
      return true;
    }
    case WXK_DELETE:
    case WXK_NUMPAD_DELETE:
    case WXK_BACK:
      if (s > 0 && s < count - 1) {
        RemoveStop(s, static_cast<float>(m_gradient.m_positions[s]));
        SelectStop(std::min(s, m_gradient.StopCount() - 1));
      }
      return true;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
    case WXK_SPACE:
      if (s < 0) SelectStop(0);
      PickColour(m_selection);
      return true;
    default:
      return false;
  }
}

void CGradientCtrl::OnKeyDown(wxKeyEvent& event) {
  const int modifiers = event.GetModifiers();
  if ((modifiers & ~wxMOD_SHIFT) != 0 || !HandleKey(event.GetKeyCode(), modifiers == wxMOD_SHIFT)) {
    if (event.GetKeyCode() == WXK_TAB)
      Navigate(event.ShiftDown() ? wxNavigationKeyEvent::IsBackward : wxNavigationKeyEvent::IsForward);
    else
      event.Skip();
  }
}

void CGradientCtrl::OnFocusChange(wxFocusEvent& event) {
  Refresh();
  event.Skip();
}

void CGradientCtrl::OnLeftDClick(wxMouseEvent& event) {
  if (HasCapture()) ReleaseMouse();
  m_selection = -1;
  const wxPoint p = event.GetPosition();
  wxRect row = GetTrackerRow();
  row.Offset(GetClientAreaOrigin());
  const int count = m_gradient.StopCount();
  for (int i = 0; i < count; ++i) {
    if (!Inside(GetTrackerRect(i, row), p)) continue;
    m_selection = i;
    PickColour(i);
    break;
  }
  Refresh();
  event.Skip();
}
