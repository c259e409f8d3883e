#pragma once
// CLoomPage: one page of the site. It owns all its objects in one flat list in
// z-order (objects inside containers included), its ruler guides, its page
// events and its breakpoints, and keeps its undo history as whole-page
// snapshots of its record. The record layout is in docs/file-format.md
// ("Page record").

#include "core/BreakPoint.h"
#include "core/GuideLine.h"
#include "core/Undo.h"
#include "records/EventEx.h"

#include <wx/colour.h>
#include <wx/datetime.h>
#include <wx/gdicmn.h>
#include <wx/object.h>
#include <wx/hashmap.h>
#include <wx/string.h>

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

class CLoomDoc;
class CLoomObject;
class CLoomPageItem;
class wxSerialize;
class wxPGProperty;
class wxPropertyGrid;

class CLoomPage : public wxObject, public CUndo {
 public:
  // An empty page: "Untitled Page", the default font, the page defaults, no
  // objects, guides, events or breakpoints, an empty undo history.
  CLoomPage();
  // The same, already attached to its document (also the undo document).
  explicit CLoomPage(CLoomDoc* doc);
  ~CLoomPage() override;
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

  // Name look-ups (CLoomObject::FindNamedObject and its kin) walk the page's
  // objects and the pages its embedded page objects show. While a
  // NameIndexScope is open on the page they read an index of those names
  // instead, built once at the first look-up and dropped when the scope
  // closes, so that writing a whole page costs one walk rather than one per
  // look-up, and none when nothing is looked up.
  // Adding, removing or clearing objects drops the index early (look-ups walk
  // again); objects must not be renamed, and embedded pages must not change
  // the page they show, while a scope is open.
  struct NameHit {
    CLoomObject* found;  // the object of that name
    CLoomObject* via;    // the embedded page object that offers it, or null
  };
  using NameIndex = std::unordered_map<wxString, std::vector<NameHit>, wxStringHash, wxStringEqual>;
  class NameIndexScope {
   public:
    // Indexes the page and the document's master page, each unless it is
    // null or already indexed by an outer scope. The pages outlive the scope.
    explicit NameIndexScope(CLoomPage* page);
    ~NameIndexScope();
    NameIndexScope(const NameIndexScope&) = delete;
    NameIndexScope& operator=(const NameIndexScope&) = delete;

   private:
    std::vector<CLoomPage*> m_indexed;
  };
  // The index of an open scope, or null.
  const NameIndex* GetNameIndex() const { return m_nameIndex.get(); }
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

  // ---- Page services (LoomPageServices.cpp) -----------------------------------------
  // The page's size: from its content (the right and bottom edges of the
  // objects' bounding rectangles) when the automatic size is on and the page
  // holds objects, else the page's own width and height.
  wxSize GetPageSize() const;
  // The page's own file references: 0 the background image, 1 to 3 the 16,
  // 32 and 64 pixel favourite icons. An index out of range reads empty and
  // is ignored by SetFile; "|" in a favourite icon becomes "%7C".
  static constexpr int kPageFileCount = 4;
  int GetFileCount() const { return kPageFileCount; }
  wxString GetFile(int index) const;
  void SetFile(int index, const wxString& file);
  // The embedded files of the page: writing forgets the document's embedded
  // paths, then writes the page's own files and every object's files in list
  // order; reading reads them back in the same order into the page's file
  // references and the objects. Needs the page's document; false without one
  // or when the archive failed.
  bool SerializeFiles(wxSerialize& ar);
  // Sets the three objects-modified bytes and the modified state of every
  // object (their files are written again at the next publish).
  void SetObjectsModified(bool modified);
  // Tells every object that the site changed.
  void NotifySiteChanged();
  // The index of the breakpoint with that width and orientation, or -1.
  int FindBreakpoint(int width, int orientation) const;
  // The width of the breakpoint shown and its orientation; -1 (orientation
  // 0) while the default layout is shown.
  int GetActiveBreakpoint(int& orientation) const;
  // Switches the objects to the states of breakpoint `index` (-1: the default
  // layout). Nothing happens for the current index or one out of range.
  // Leaving a breakpoint stores the page size, guides, page style and every
  // object's state into it; leaving the default layout stores them as the
  // default layout unless `keepDefaultLayout` is set. `value` and `refresh`
  // are passed by the editors and not used by the page itself.
  void SelectBreakPoint(int index, int value = 0, bool refresh = false, bool keepDefaultLayout = false);
  // While the default layout is shown (no breakpoint active), records the
  // objects' current states, the page size and guides as the default layout;
  // the record is otherwise only brought up to date when the page leaves it,
  // so commands that copy it (a new breakpoint) call this first.
  void StoreDefaultState();

  // ---- The record -------------------------------------------------------------
  // Reads or writes the page record in the archive's direction: the page
  // properties, the objects in z-order (class name, then the object's record
  // between object markers), the guides, the page events and the breakpoints.
  // Reading tests the archive's format version; an object of a class name
  // that is not a registered page-object class is reported and skipped. False
  // at the first read or write that fails; the page stays usable and keeps
  // what was read completely.
  virtual bool Serialize(wxSerialize& ar);

  // Deletes the objects, guides, page events and breakpoints and empties
  // their lists; the page properties stay.
  void ClearContents();

  // ---- Undo (CUndo) ---------------------------------------------------------
  bool SerializeUndoState(wxSerialize& ar) override { return Serialize(ar); }
  void ClearUndoState() override { ClearContents(); }
  // Stamps the last-modified time, takes the page's document as the undo
  // document when none is set yet, then takes the snapshot.
  void SaveUndoState() override;

  // Upper bounds of the counts a page record may hold; a larger count is a
  // damaged record.
  static constexpr int kMaxObjects = 100000;

  // ---- Fields read by the page objects --------------------------------------
  int m_documentType = 3;  // 2 XHTML, 3 HTML5
  wxString m_charset = "utf-8";
  // The page's breakpoints in order, the index of the one shown (-1: the
  // default layout) and the record of the default layout.
  size_t GetBreakpointCount() const { return m_breakpoints.size(); }
  CBreakPointList m_breakpoints;
  int m_activeBreakpoint = -1;
  CBreakPoint m_defaultLayout;
  bool m_breakpointLargerThan = false;  // activation mode: false smaller-than, true larger-than
  int m_pageLayout = 0;
  wxString m_themeName;
  wxString m_masterPageLink;          // "smartlink://page" + five-digit page id
  bool m_masterPageOff = false;       // the master page is switched off for this page
  wxByte m_enableMasterPage = 0;      // "Enable Master Page"
  int m_masterType = 1;               // 0 "Master Frame", 1 "Master Page"
  CLoomPage* m_masterPage = nullptr;  // not owned; resolved by the document
  wxString m_name = "index";
  wxString m_extension = "html";
  int m_width = 970;
  int m_height = 1000;
  bool m_autoSize = false;
  // Site-tree state of the page (the Site Manager and the view toggle them).
  wxByte m_modified = 0;
  void SetModified(bool modified) { m_modified = modified ? 1 : 0; }
  std::array<wxByte, 3> m_objectsModified{0, 0, 0};
  wxByte m_dontPublish = 0;
  wxByte m_mobileView = 0;
  // Alternate-language links: one per line, each the language code and the
  // address joined by "|"; empty when none.
  wxString m_alternateLinks;
  wxColour m_backgroundColour{255, 255, 255};
  // Scroll events switched off on small screens or some browsers.
  bool m_disableScrollOnSmallScreens = false;
  wxString m_scrollDisableWidth;     // "Minimum Width"
  wxString m_scrollDisableBrowsers;  // "Exclude Browsers"
  wxDateTime m_lastModified;         // invalid until the first change
  // Raised by each publish with cache busting on (1 to 65534, then 0); it
  // numbers the page's style sheet and script addresses. Not stored.
  int m_generationCounter = 0;

  // ---- Page properties --------------------------------------------------------
  wxString m_title = "Untitled Page";
  wxString m_menuName;
  wxString m_favIcons;  // "|"-joined 16, 32 and 64 pixel file names
  wxString m_className;
  wxString m_language;
  int m_textDirection = 0;
  // Background.
  int m_backgroundMode = 0;  // 0 colour, 1 image, 2 gradient
  wxColour m_gradientColour{255, 255, 255};
  int m_gradientStyle = 0;
  wxString m_backgroundImage;
  wxString m_backgroundSize;
  int m_backgroundHAlign = 0;
  int m_backgroundRepeat = 0;
  int m_backgroundVAlign = 0;
  bool m_safariBackgroundFix = false;
  bool m_backgroundChanged = false;
  // Layout.
  bool m_centreInBrowser = true;
  bool m_fullWidth = false;
  bool m_fullHeight = false;
  int m_workspaceWidth = 0;
  int m_workspaceHeight = 0;
  int m_overflowX = 0;
  int m_overflowY = 0;
  // Text and links.
  wxString m_fontFamily = "Arial";
  int m_fontSize = 13;
  wxString m_lineHeight;
  wxColour m_textColour{0, 0, 0};
  wxColour m_linkColour{0, 0, 255};
  wxColour m_activeLinkColour{0, 0, 255};
  wxColour m_hoverLinkColour{0, 0, 255};
  wxColour m_visitedLinkColour{128, 0, 128};
  int m_linkUnderline = 0;
  // Meta data.
  wxString m_author;
  wxString m_description;
  wxString m_generator;
  wxString m_keywords;
  wxString m_userMeta;
  wxString m_socialAppId;
  wxString m_ogTitle;
  wxString m_ogDescription;
  wxString m_ogImage;
  wxString m_ogType;
  wxString m_ogUrl;
  wxString m_canonicalUrl;
  wxString m_categories;       // the "categories" meta tag
  wxString m_appleTouchIcons;  // "Apple Touch Icons": "|"-joined file names
  // The viewport meta tag is written for pages that adapt to the screen
  // (breakpoints or a flexible layout) unless this is switched off.
  bool m_viewportMeta = true;
  bool m_excludeFromSearchIndex = false;  // "Don't Include this Page in the Search Index"
  // Social (Twitter) card: 0 none, 1 summary, 2 summary with large image,
  // 3 player; the image is a file name.
  int m_twitterCardType = 0;
  wxString m_twitterTitle;
  wxString m_twitterDescription;
  wxString m_twitterCreator;
  wxString m_twitterSite;
  wxString m_twitterImage;
  wxString m_twitterImageAlt;
  wxString m_twitterPlayerUrl;
  wxString m_twitterPlayerWidth;
  wxString m_twitterPlayerHeight;
  int m_robots = 0;
  int m_revisit = 0;
  wxString m_expires;
  // Redirect.
  bool m_redirect = false;
  wxString m_redirectUrl;
  int m_redirectDelay = 0;
  // Output and scripts.
  bool m_byteOrderMark = false;
  int m_jqueryVersion = 0;
  wxString m_lightboxScript;
  bool m_disableMediaQueries = false;
  bool m_disableCustomCode = false;
  bool m_disableFormatting = false;
  bool m_disableScrollTransitionsOnSmallScreens = false;
  bool m_disableAnimationsOnSmallScreens = false;
  bool m_disableAnimationsReducedMotion = false;
  bool m_useTheme = false;
  // Preloader.
  wxString m_preloaderImage;
  wxColour m_preloaderOverlay{255, 255, 255};
  int m_preloaderAlpha = 100;
  // Scrollbar.
  int m_scrollbarRadius = 0;
  int m_scrollbarBorderWidth = 0;
  int m_scrollbarWidth = 0;
  wxColour m_thumbBorderColour;  // not set: the browser's own
  wxColour m_thumbBorderHoverColour;
  wxColour m_thumbColour;
  wxColour m_thumbHoverColour;
  wxColour m_trackColour;
  // The seven custom HTML blocks, in record order.
  enum {
    kHtmlHead,
    kHtmlTagAttributes,
    kBodyTagAttributes,
    kHtmlAfterBody,
    kHtmlBeforeEndBody,
    kHtmlStartOfPage,
    kHtmlEndOfPage,
    kHtmlBlockCount
  };
  std::array<wxString, kHtmlBlockCount> m_customHtml;
  int m_htmlTab = 0;  // the Page-HTML tab shown; not stored

  // ---- Contents besides the objects --------------------------------------------
  CGuideLineList m_guides;
  CEventExList m_events;

  // ---- The page's own properties in the property grid (LoomPageProperties.cpp) ----
  // Fills the grid with the page's categories and properties; each property
  // is named by its label.
  void FillPropertyGrid(wxPropertyGrid* grid);
  // Writes the value of one changed property into the page, with its
  // follow-up effects; always answers 1 (handled).
  int OnPropertyChanged(wxPGProperty* property);
  // Shows or hides the properties that depend on others (background mode,
  // redirect, master page).
  void UpdatePropertyVisibility(wxPropertyGrid* grid);
  // Adds the master-page object when the page shows a master page of type 1
  // ("Master Page"), and removes it otherwise.
  void UpdateMasterPageObject();

 private:
  bool SerializeProperties(wxSerialize& ar);
  bool SerializeObjects(wxSerialize& ar);
  // The items added after the breakpoints, just before the record's end: a
  // record written before them ends there, and older readers pass over them.
  bool SerializeTail(wxSerialize& ar);
  void StoreLayout(CBreakPoint& layout) const;
  void ApplyLayout(const CBreakPoint& layout);

  std::vector<std::unique_ptr<CLoomObject>> m_objects;
  std::unique_ptr<NameIndex> m_nameIndex;
  CLoomDoc* m_document = nullptr;
  CLoomPageItem* m_item = nullptr;

  wxDECLARE_DYNAMIC_CLASS(CLoomPage);
};
