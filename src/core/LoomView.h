#pragma once
// CLoomView: the document's view: the page it shows, the selection, the zoom.
// The page objects reach their view through this class; the canvas and the
// editing commands extend it with the view layer. Without a canvas the view
// maps page coordinates unchanged and refreshes nothing.

#include <wx/docview.h>
#include <wx/gdicmn.h>

class CLoomDoc;
class CLoomObject;
class CLoomPage;
class CLoomPageItem;

class CLoomView : public wxView {
 public:
  CLoomView() = default;

  // The tool that selects and moves objects; the view starts with it.
  static constexpr int kSelectTool = 16000;

  CLoomPage* GetPage() const { return m_page; }
  void SetPage(CLoomPage* page) { m_page = page; }
  bool IsRefreshSuppressed() const { return m_suppressRefresh; }
  void SuppressRefresh(bool suppress) { m_suppressRefresh = suppress; }
  int GetTool() const { return m_tool; }
  void SetTool(int tool) { m_tool = tool; }
  CLoomDoc* GetLoomDocument() const;

  // A page rectangle in window coordinates.
  virtual wxRect PageToDevice(const wxRect& rect) const { return rect; }
  // Redraws the object's area of the window.
  virtual void RefreshObject(CLoomObject* /*object*/) {}
  // The object's rectangle changed: the canvas recomputes the page size and
  // schedules a refresh of the property grid.
  virtual void ObjectRectChanged() {}
  // Redraws the whole page (the canvas erases its background first).
  virtual void RefreshPage() {}
  // The canvas takes the page's size (plus a margin) and scrolls to the top.
  virtual void ResetCanvasForPage() {}

  // After a project or template was loaded: when no page is shown yet, shows
  // the page shown last (preference "MRUPage", the document's remembered page
  // name) or else the first page of the site; the page takes its first undo
  // snapshot, the select tool becomes current and the panes are refreshed.
  void ShowStartPage();
  // The first page item below `item` (the whole site when null), in tree
  // order, looking into folders and external files; null when there is none.
  static CLoomPageItem* FirstPage(const CLoomDoc& doc, const CLoomPageItem* item = nullptr);

  void OnDraw(wxDC* /*dc*/) override {}

 private:
  CLoomPage* m_page = nullptr;
  bool m_suppressRefresh = false;
  int m_tool = kSelectTool;

  wxDECLARE_DYNAMIC_CLASS(CLoomView);
};
