#pragma once
// CLoomView: the document's view: the page it shows, the selection, the zoom.
// The page objects reach their view through this class; the canvas and the
// editing commands extend it with the view layer. Without a canvas the view
// maps page coordinates unchanged and refreshes nothing.

#include <wx/docview.h>
#include <wx/gdicmn.h>

class CLoomObject;
class CLoomPage;

class CLoomView : public wxView {
 public:
  CLoomView() = default;

  CLoomPage* GetPage() const { return m_page; }
  void SetPage(CLoomPage* page) { m_page = page; }
  bool IsRefreshSuppressed() const { return m_suppressRefresh; }
  void SuppressRefresh(bool suppress) { m_suppressRefresh = suppress; }

  // A page rectangle in window coordinates.
  virtual wxRect PageToDevice(const wxRect& rect) const { return rect; }
  // Redraws the object's area of the window.
  virtual void RefreshObject(CLoomObject* object) { (void)object; }
  // The object's rectangle changed: the canvas recomputes the page size and
  // schedules a refresh of the property grid.
  virtual void ObjectRectChanged() {}

  void OnDraw(wxDC* dc) override { (void)dc; }

 private:
  CLoomPage* m_page = nullptr;
  bool m_suppressRefresh = false;

  wxDECLARE_DYNAMIC_CLASS(CLoomView);
};
