#pragma once
// The preview and editing surface of a mesh gradient: paints the gradient the
// way the page shows it (a flat base colour with soft radial spots on top)
// and lets the user pick a spot and drag its centre with the mouse. Each spot
// carries a small round handle in its own colour.
//
// The control owns one gradient record and edits only the centres of its
// spots. Everything else (colour, opacity, size, order, adding, removing) is
// changed by the owner, which writes m_gradient directly, keeps the selection
// consistent through SetSelection(index, false) and then calls
// Refresh(false).
//
// The keyboard does the same: the control takes the focus; Page Up and Page
// Down (or Home and End) select the previous and next layer, the arrow keys
// move the selected centre by 1 % of the area (10 % with Shift).
//
// The owner hears of the user's work through two command events, processed
// at once by the parent window's handler; both carry the control's id, the
// control as event object and the selected layer index as the integer:
//   wxEVT_MESH_GRADIENT_SELECTED  a press selected another layer
//   wxEVT_MESH_GRADIENT_MOVED     every mouse move while dragging a handle

#include <wx/event.h>
#include <wx/panel.h>

#include "util/GradientColor.h"

class wxDC;
class wxGraphicsContext;

wxDECLARE_EVENT(wxEVT_MESH_GRADIENT_SELECTED, wxCommandEvent);
wxDECLARE_EVENT(wxEVT_MESH_GRADIENT_MOVED, wxCommandEvent);

#define EVT_MESH_GRADIENT_SELECTED(id, func) \
  wx__DECLARE_EVT1(wxEVT_MESH_GRADIENT_SELECTED, id, wxCommandEventHandler(func))
#define EVT_MESH_GRADIENT_MOVED(id, func) \
  wx__DECLARE_EVT1(wxEVT_MESH_GRADIENT_MOVED, id, wxCommandEventHandler(func))

class CMeshGradientCtrl : public wxPanel {
 public:
  // Space between the client edge and the gradient area, on every side.
  static constexpr int kMargin = 8;
  // Radius of a handle, and of the extra ring round the selected one.
  static constexpr int kHandleRadius = 10;
  static constexpr int kSelectionRadius = 13;
  // Side of the square around a centre in which a press grabs the handle.
  static constexpr int kHitSize = 16;
  static constexpr int kMinWidth = 240;
  static constexpr int kMinHeight = 160;

  // Members only; the window comes from a later Create.
  CMeshGradientCtrl();
  CMeshGradientCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                    const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
  ~CMeshGradientCtrl() override;

  // Creates the panel (style plus wxFULL_REPAINT_ON_RESIZE, name "panel"),
  // then sets the paint background style and the minimum size 240 x 160.
  bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
              const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);

  // Selects a layer (1..count-1; entry 0 may be passed too); anything outside
  // -1..count-1 is taken as -1. Nothing happens when the selection does not
  // change; otherwise the control repaints and, with notify set, the parent
  // receives wxEVT_MESH_GRADIENT_SELECTED at once.
  void SetSelection(int index, bool notify);
  int GetSelection() const { return m_selection; }
  bool IsDragging() const { return m_dragging; }

  // The layer whose handle square holds the point (highest index first), or
  // -1. The base entry is never hit.
  int HitTest(const wxPoint& point) const;
  // Handles one key as described above, telling the parent as the mouse
  // does; false for a key the control leaves alone.
  bool HandleKey(int keyCode, bool shift);
  bool AcceptsFocus() const override { return true; }
  bool AcceptsFocusFromKeyboard() const override { return true; }
  // The client rectangle inset by the margin on every side.
  wxRect GetGradientRect() const;

  // Paints the whole control, as the paint handler does, into any device
  // context the size of the client area (a memory DC for a snapshot).
  void PaintTo(wxDC& dc);

  // The mesh gradient shown and edited; the owner reads and writes it
  // directly and then calls Refresh(false).
  CGradientColor m_gradient;

 protected:
  void OnPaint(wxPaintEvent& event);
  void OnLeftDown(wxMouseEvent& event);
  void OnMotion(wxMouseEvent& event);
  void OnLeftUp(wxMouseEvent& event);
  void OnCaptureLost(wxMouseCaptureLostEvent& event);
  void OnKeyDown(wxKeyEvent& event);
  void OnFocusChange(wxFocusEvent& event);

  // One soft radial spot, and the handles of all layers.
  void DrawLayer(wxGraphicsContext* gc, int index, const wxRect& area);
  void DrawHandles(wxGraphicsContext* gc, const wxRect& area);

 private:
  // Sends one of the control's events to the parent's handler, at once.
  void NotifyParent(wxEventType type, int index);

  int m_selection = -1;     // selected layer, -1 = none
  bool m_dragging = false;  // a handle is held by the mouse

  wxDECLARE_EVENT_TABLE();
};
