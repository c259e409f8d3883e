#pragma once
// CLoomPage: one page of the site. It owns all its objects in one flat list in
// z-order (objects inside containers included). This is the part of the page
// that the page-object base reads; the page record, its properties, guides,
// breakpoints and undo history grow here with the page model.

#include "core/BreakPoint.h"

#include <wx/colour.h>
#include <wx/string.h>

#include <memory>
#include <vector>

class CLoomDoc;
class CLoomObject;
class CLoomPageItem;

class CLoomPage {
 public:
  CLoomPage();
  ~CLoomPage();
  CLoomPage(const CLoomPage&) = delete;
  CLoomPage& operator=(const CLoomPage&) = delete;

  // The objects in z-order (back to front). The page owns them.
  size_t GetObjectCount() const { return m_objects.size(); }
  CLoomObject* GetObject(size_t index) const { return m_objects[index].get(); }
  // Takes ownership; the object gets this page and the page's document.
  CLoomObject* AddObject(std::unique_ptr<CLoomObject> object);
  // Gives up ownership of the object (null when it is not on the page).
  std::unique_ptr<CLoomObject> RemoveObject(CLoomObject* object);
  // The object with that id, or null.
  CLoomObject* FindObjectById(int id) const;
  // A free object id of the page, and a name not yet used on it, made of the
  // base followed by the first free number (base1, base2, ...).
  int GetFreeObjectId() const;
  wxString MakeUniqueObjectName(const wxString& base) const;

  // The page's background colour, taken from the master page when the page
  // uses one.
  wxColour GetEffectiveBackgroundColour() const;

  CLoomDoc* GetDocument() const { return m_document; }
  void SetDocument(CLoomDoc* doc) { m_document = doc; }
  CLoomPageItem* GetPageItem() const { return m_item; }
  void SetPageItem(CLoomPageItem* item) { m_item = item; }

  // Fields read by the page objects.
  int m_documentType = 3;  // 2 XHTML, 3 HTML5
  wxString m_charset = "utf-8";
  // The page's breakpoints in order, the index of the one shown (-1: the
  // default layout) and the record of the default layout.
  size_t GetBreakpointCount() const { return m_breakpoints.size(); }
  CBreakPointList m_breakpoints;
  int m_activeBreakpoint = -1;
  CBreakPoint m_defaultLayout;
  int m_pageLayout = 0;
  wxString m_themeName;
  wxString m_masterPageLink;
  bool m_masterPageOff = false;
  CLoomPage* m_masterPage = nullptr;  // not owned; resolved by the document
  wxString m_name = "index";
  wxString m_extension = "html";
  int m_width = 970;
  // Site-tree state of the page (the Site Manager and the view toggle them).
  wxByte m_modified = 0;
  void SetModified(bool modified) { m_modified = modified ? 1 : 0; }
  wxByte m_dontPublish = 0;
  wxByte m_mobileView = 0;
  wxString m_alternateLinks;  // alternate-language links; empty when none
  wxColour m_backgroundColour{255, 255, 255};
  // Scroll events switched off on small screens or some browsers.
  bool m_disableScrollOnSmallScreens = false;
  wxString m_scrollDisableWidth;
  wxString m_scrollDisableBrowsers;

 private:
  std::vector<std::unique_ptr<CLoomObject>> m_objects;
  CLoomDoc* m_document = nullptr;
  CLoomPageItem* m_item = nullptr;
};
