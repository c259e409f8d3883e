#pragma once
// The gradient bar: the editing surface of one plain gradient. A horizontal
// bar shows the gradient; under it, one tracker per stop. With the left
// button the user drags a tracker to move its stop, clicks the tracker row to
// add a stop, double-clicks a tracker to pick its colour, and drags a tracker
// past either end or below the control to remove its stop (it comes back
// while the button is still held and the pointer returns). The first and last
// stops stay at 0 and 1: dragging one inward peels off a new stop of the same
// colour.
//
// The keyboard does the same: the control takes the focus; Up and Down (or
// Page Up and Page Down) select the previous and next stop, Left and Right
// move the selected stop by 1 % (10 % with Shift; the end stops stay), Insert
// adds a stop halfway to the next one, Delete removes an inner stop, and
// Enter or Space picks the selected stop's colour.
//
// The control edits its record (m_gradient) in place and tells its owner
// nothing: the owner copies a record in before showing it, refreshes the
// control after writing it, and reads the record back when it is done.

#include "util/GradientColor.h"

#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/window.h>

class wxDC;
class wxGraphicsContext;

class CGradientCtrl : public wxWindow {
 public:
  // Geometry of the control, in client pixels.
  static constexpr int kBarInset = 5;        // the bar runs from x 5 to w - 5
  static constexpr int kBarHeight = 20;      // the bar's height; the tracker row starts below it
  static constexpr int kRowInset = 6;        // the tracker row runs from x 6 to w - 6
  static constexpr int kTrackerHalf = 5;     // half the width of a tracker
  static constexpr int kTrackerHeight = 20;  // height of a tracker's hit rectangle
  // The height that shows the bar and the whole tracker row.
  static constexpr int kFullHeight = kBarHeight + kTrackerHeight;

  // Members only; the window is created later with wxWindow::Create.
  CGradientCtrl();
  CGradientCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0, const wxString& name = wxString());
  ~CGradientCtrl() override;

  // The hit rectangle of stop `index`'s tracker under the given tracker row:
  // x = row.x + trunc(float(row.width) * position) - 5, y = row.y, 10 x 20.
  wxRect GetTrackerRect(int index, const wxRect& row) const;
  // Paints the tracker of stop `index` under the given tracker row.
  void DrawTracker(wxGraphicsContext* gc, int index, const wxRect& row);

  // Paints the whole control as the paint handler does, into any device
  // context of the client size (the paint handler passes its buffer).
  void Render(wxDC& dc, const wxSize& size);

  // The rectangles of the current client size.
  wxRect GetBarRect() const;
  wxRect GetTrackerRow() const;

  // State a caller (and a test) may look at.
  int GetSelection() const { return m_selection; }
  wxPoint GetLastMousePosition() const { return m_lastMouse; }
  const wxColour& GetRemovedColour() const { return m_removedColour; }
  float GetRemovedPosition() const { return m_removedPosition; }

  // Selects a stop (-1 for none) and repaints.
  void SelectStop(int index);
  // Handles one key as described above; false for a key the control leaves
  // alone. Enter and Space open the colour dialog (modal).
  bool HandleKey(int keyCode, bool shift);

  bool AcceptsFocus() const override { return true; }

  CGradientColor& GetGradient() { return m_gradient; }
  const CGradientColor& GetGradient() const { return m_gradient; }

  // The edited record; the owner reads and writes it directly.
  CGradientColor m_gradient;

 protected:
  void OnPaint(wxPaintEvent& event);
  void OnEraseBackground(wxEraseEvent& event);
  void OnMotion(wxMouseEvent& event);
  void OnLeftDown(wxMouseEvent& event);
  void OnLeftUp(wxMouseEvent& event);
  void OnLeftDClick(wxMouseEvent& event);
  void OnKeyDown(wxKeyEvent& event);
  void OnFocusChange(wxFocusEvent& event);
  wxSize DoGetBestSize() const override;

 private:
  void Init();
  // Drops stop `index` (an inner one) into the removed colour and position;
  // the later stops move down one place and the selection is cleared.
  void RemoveStop(int index, float removedPosition);
  // Ends a drag the system took away; the record stays as it is.
  void OnCaptureLost(wxMouseCaptureLostEvent& event);
  // A selection left pointing past the stops (the owner replaced the record)
  // counts as none.
  void CheckSelection();
  // Copies colour and position (only) of stop `from` into slot `to`.
  void MoveStop(int from, int to);
  // The tracker row width as the drag scale uses it: w - 12, never below 1.
  int RowWidth() const;
  // The colour dialog for stop index; its colour is taken on OK.
  void PickColour(int index);

  int m_selection = -1;           // selected stop, -1 = none; a drag moves it
  wxPoint m_lastMouse;            // pointer at the last press or captured motion
  wxColour m_removedColour;       // colour of the stop most recently dragged away
  float m_removedPosition = 0.f;  // where that stop is, as a fraction of the bar

  wxDECLARE_EVENT_TABLE();
  wxDECLARE_NO_COPY_CLASS(CGradientCtrl);
};
