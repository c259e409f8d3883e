#pragma once
// CLoomDoc: the open site, and CLoomPageItem, one node of its site tree (a
// page, a folder or an external file).
//
// The document owns the site tree (top-level items; every item owns its
// children, there is no parent pointer), the site-wide style lists and every
// site setting. Pages refer to each other by page id ("smartlink://page" +
// five digits), never by file name; files are referred to by path and stored
// relative to the project file (StoredPaths.cpp).
//
// What the document asks of the main window (the Site Manager pane, the
// view, the timers) goes through CDocumentHost, which the application
// installs; without one the document works on its own (tests, short-lived
// documents that read templates and blocks).

#include "core/LoomPage.h"
#include "util/FormatVersion.h"

#include <wx/arrstr.h>
#include <wx/colour.h>
#include <wx/docview.h>
#include <wx/string.h>
#include <wx/treebase.h>

#include <array>
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <memory>
#include <vector>

class CHyperLinkStyle;
class CLoomObject;
class CLoomStyle;
class CStyle;
class wxSerialize;
class wxRichTextStyleSheet;
class wxTreeCtrl;
class wxBitmap;
class wxColourData;
class wxComboBox;

// ---- Site tree node ----------------------------------------------------------

class CLoomPageItem : public wxObject {
 public:
  enum Kind { kPage, kFolder, kExternalFile };
  using Children = std::vector<std::unique_ptr<CLoomPageItem>>;

  // An empty node: a page with no name; the page id is left for the creator
  // to set (-1 until then).
  CLoomPageItem();
  CLoomPageItem(Kind kind, const wxString& name, int pageId);
  ~CLoomPageItem() override;
  CLoomPageItem(const CLoomPageItem&) = delete;
  CLoomPageItem& operator=(const CLoomPageItem&) = delete;

  // An external file wins over a folder should a damaged file set both flags.
  Kind GetKind() const { return m_externalFile ? kExternalFile : m_folder ? kFolder : kPage; }
  bool IsExternalFile() const { return m_externalFile != 0; }
  bool IsFolder() const { return m_folder != 0 && m_externalFile == 0; }
  bool IsPage() const { return GetKind() == kPage; }
  void SetFolder(bool folder) { m_folder = folder ? 1 : 0; }
  void SetExternalFile(bool external) { m_externalFile = external ? 1 : 0; }

  int GetPageId() const { return m_pageId; }
  void SetPageId(int pageId) { m_pageId = pageId; }
  // The file name without extension, the folder's name, or an external
  // file's name with its extension.
  wxString GetName() const { return m_name; }
  void SetName(const wxString& name) { m_name = name; }
  // Full path of an external file on disk; empty for pages and folders.
  const wxString& GetExternalFilePath() const { return m_externalFilePath; }
  void SetExternalFilePath(const wxString& path) { m_externalFilePath = path; }
  // The extension of the item's page file ("html", "htm" or "php").
  wxString GetExtension() const;

  // Every node embeds a page; folders use its flags and settings, the page of
  // an external file stays empty.
  CLoomPage* GetPage() const { return m_page.get(); }
  // The width at which the page is laid out: the site's mobile view width
  // when the page's "Mobile View" flag is on and it belongs to a document,
  // else the width of its master page when it uses one, else its own width.
  int GetPageWidth() const;

  const Children& GetChildren() const { return m_children; }
  Children& GetChildren() { return m_children; }
  // The node's record in the project file (LoomDocProjectFile.cpp): name, id, the
  // two flags, the external path, the children's records, then the page.
  // Reading appends every child whose record began, and stops at the first
  // failure; the result is the archive's state after the page record.
  bool Serialize(wxSerialize& ar);
  // Appends a child; its pages join this node's document.
  CLoomPageItem* AddChild(std::unique_ptr<CLoomPageItem> child);

 private:
  friend class CLoomDoc;

  Children m_children;
  std::unique_ptr<CLoomPage> m_page;  // always present
  wxString m_name;
  int m_pageId = -1;
  wxByte m_folder = 0;
  wxByte m_externalFile = 0;
  wxString m_externalFilePath;

  wxDECLARE_DYNAMIC_CLASS(CLoomPageItem);
};

// What a Site Manager tree-control item points at (not owned). The root item
// carries no data.
class CLoomTreeItemData : public wxTreeItemData {
 public:
  explicit CLoomTreeItemData(CLoomPageItem* item) : m_pageItem(item) {}
  CLoomPageItem* GetPageItem() const { return m_pageItem; }

 private:
  CLoomPageItem* m_pageItem;
};

// Icons of the Site Manager's image list, by index.
enum SiteTreeImage {
  kSiteImageRoot = 0,
  kSiteImagePage = 1,
  kSiteImageFolder = 2,
  kSiteImagePageNotPublished = 3,
  kSiteImageExternalFile = 4,
  kSiteImageFolderNotPublished = 5,
};

// ---- The main window, as the document sees it ---------------------------------

class CDocumentHost {
 public:
  virtual ~CDocumentHost() = default;

  // The Site Manager pane: its tree control (null when there is none), its
  // search text, and its document pointer.
  virtual wxTreeCtrl* GetSiteTreeCtrl() { return nullptr; }
  virtual wxString GetSiteSearchText() { return wxString(); }
  virtual void SetSiteManagerDocument(CLoomDoc* /*doc*/) {}
  // The Object Manager pane: its document pointer; emptied when a site closes.
  virtual void SetObjectManagerDocument(CLoomDoc* /*doc*/) {}
  virtual void ClearObjectManager() {}
  // The main frame.
  virtual void StartAutoBackupTimer() {}
  virtual void StartAutoSaveTimer() {}
  // Forgets the object shown in the property grid and refills the grid.
  virtual void RefreshPropertyGrid() {}
  // The main frame rebuilds its breakpoint menu and bar for the shown page,
  // and selects the view's current tool in the toolbox.
  virtual void UpdateBreakPointBar() {}
  virtual void SyncToolBox() {}
  // The view of the document: show the start page, end in-place text
  // editing, carry the loading flag while a file is read.
  // By default the document's first view, when it is a CLoomView, shows its
  // start page (CLoomView::ShowStartPage).
  virtual void ShowStartPage(CLoomDoc* doc);
  virtual void EndInPlaceEdit() {}
  virtual void SetViewLoading(CLoomDoc* /*doc*/, bool /*loading*/) {}
  // Shown once after an open when images were missing.
  virtual void WarnMissingImages() {}
  // The Object Manager pane rebuilds its object tree (force: even for the
  // same view), and the view drops an object from its selection.
  virtual void RefreshObjectManager(bool /*force*/) {}
  virtual void RemoveFromSelection(CLoomObject* /*object*/) {}
  // Preference "EnableAssetManagement".
  virtual bool IsAssetManagementEnabled() { return false; }
  // The address of the publish location of that name; empty when none.
  virtual wxString GetPublishLocationUrl(const wxString& /*name*/) { return wxString(); }
  // An error message box about a project file (a refused format, a damaged
  // or unreadable file); the core never shows one itself.
  virtual void ShowFileError(const wxString& /*caption*/, const wxString& /*message*/) {}
  // Page generation: a busy-information window while a long generation runs,
  // the preview's warning box, and the browser that shows a preview. The
  // default opens the file in the desktop's default browser, or runs the
  // configured browser's command (split into arguments, no shell) with the
  // file address as one more argument; false when it could not be started.
  virtual void BeginBusy(const wxString& /*message*/) {}
  virtual void EndBusy() {}
  virtual void ShowWarningBox(const wxString& /*caption*/, const wxString& /*message*/) {}
  virtual bool OpenInBrowser(const wxString& path, const wxString& browserCommand);

  // Image objects raise it while their records are read and an image file
  // cannot be loaded; an open sets it to 0 first, and to -1 after warning.
  int m_missingImages = 0;
};

// Link-target lists of the link dialogs (LoomDocServices.cpp): the frame names
// of the page's inline frames, and the names of its link anchors (embedded
// pages followed, each page once), appended to the combo box's items.
void AddInlineFrameTargets(wxComboBox* combo, const CLoomPageItem* item);
void AddAnchorTargets(wxComboBox* combo, const CLoomPageItem* item);
// A new bitmap of that size and the source's depth: the colour fills it, then
// the source is drawn scaled (smoothly) to fill it.
wxBitmap ScaleBitmap(const wxBitmap& source, int width, int height, const wxColour& background);

// The host installed in CoreHooks().documentHost, or a default one (every
// service a no-op) while none is.
CDocumentHost& DocumentHost();

// What adding an object asks of particular page-object classes (the text
// family, the drawings, the card); they implement it beside CLoomObject.
class CNewObjectDefaults {
 public:
  virtual ~CNewObjectDefaults() = default;
  // A transparent object takes the page's own background colour.
  virtual void SetInheritedBackgroundColor(const wxColour& /*colour*/) {}
  // A themed new drawing's "Output Format".
  virtual void SetOutputFormat(int /*format*/) {}
  // A themed new card: the "Use Theme" flag of every card item.
  virtual void SetItemsUseTheme(bool /*on*/) {}
};

// ---- The document ---------------------------------------------------------------

class CLoomDoc : public wxDocument {
 public:
  using Items = CLoomPageItem::Children;

  CLoomDoc();
  ~CLoomDoc() override;
  CLoomDoc(const CLoomDoc&) = delete;
  CLoomDoc& operator=(const CLoomDoc&) = delete;

  // ---- Framework operations
  bool OnNewDocument() override;
  bool OnOpenDocument(const wxString& path) override;
  bool OnSaveDocument(const wxString& path) override;
  bool OnCloseDocument() override;
  bool DeleteContents() override;

  // ---- The project file (LoomDocProjectFile.cpp)
  // The document record: written in the newest layout, read from any format
  // version from 100 up; a newer file is refused (message through the
  // document host). True when every record read or written completely.
  bool Serialize(wxSerialize& ar);
  // The framework's framing: the archive head, then the document record.
  std::ostream& SaveObject(std::ostream& stream) override;
  std::istream& LoadObject(std::istream& stream) override;
  // Reads the project file into a fresh document and takes its contents
  // only when the whole file was read; otherwise this document is left as it
  // was and the reason is kept (GetFileError) and shown through the host.
  bool ReadProjectFile(const wxString& path, wxString* reason = nullptr);
  // Why the last open or save failed; empty after a success.
  const wxString& GetFileError() const { return m_fileError; }
  // Keeps a numbered copy of the project file about to be overwritten (see
  // core/Backups.h), with the preferences "MaxBackups" (default 5, 0 off) and
  // "BackupFolder" (default: the "backups" folder of the user folder). The
  // save calls it first and goes on whatever it answers; a failure is logged
  // as a warning.
  bool MakeNumberedBackup(const wxString& projectPath, wxString* reason = nullptr);

  // ---- Site templates (SiteTemplate.cpp)
  // Writes the site and every file its pages and objects use into a template
  // file; the document itself is not changed. False (with the reason) when
  // the file cannot be written completely.
  bool SaveAsTemplate(const wxString& path, wxString* reason = nullptr);
  // Reads a template into this document (its file name and title stay),
  // unpacking its files into the template-data folder. The template is
  // checked first: a damaged or oversized one, or one naming a file outside
  // that folder, is refused with the reason and nothing is written or changed.
  bool LoadFromTemplate(const wxString& path, wxString* reason = nullptr);
  // The "Save as Template" command: asks for the category and name (the
  // installed asker, see SiteTemplate.h; nothing happens without one or when
  // it is cancelled), then saves into the user's templates folder. True when
  // a template was written.
  bool OnFileSaveAsTemplate(wxWindow* parent = nullptr);

  // ---- Page generation (defined in the generator layer: DocGenerate.cpp,
  // Preview.cpp, MasterMerge.cpp, SearchIndex.cpp)
  // Writes one node of the site tree below the root folder: a folder becomes
  // a folder, an external file is copied, a page is generated; with recurse
  // its children follow. Mode: GenerateMode (HtmlGenerator.h). False when a
  // page or file could not be written (the failures are kept, see
  // GetGenerateFailures); true for a null item.
  bool GeneratePage(class CLoomView* view, CLoomPageItem* item, bool recurse, int mode, const wxString& rootFolder,
                    bool preview);
  // Copies into a fresh generator everything its writers need of the page,
  // the site and the application.
  void FillGenerator(CLoomPage* page, class CHtmlGenerator& generator);
  // Shows the page open in the view in a browser (command 12155 the default
  // browser, 12156 + n configured browser n).
  void PreviewPage(int commandId);
  // Generates the page inside its master frame; false when the page has no
  // master frame (the caller then writes the page itself).
  bool MergeMasterPage(CLoomPageItem* item, class CHtmlGenerator& generator, const wxString& path, int mode);
  // Writes the site search index file into the output folder; false when it
  // cannot be written.
  bool WriteSearchIndex(const wxString& outputFolder);
  void AddSearchIndexEntries(wxString& text, CLoomPageItem* item, size_t& capacity);
  // What the last GeneratePage could not write, each "path: reason".
  const wxArrayString& GetGenerateFailures() const { return m_generateFailures; }
  wxArrayString m_generateFailures;
  // The writer of page files while a GeneratePage call runs; null otherwise.
  class CPageFileWriter* m_pageFileWriter = nullptr;
  // Every page item of the site (folders and external files left out), in
  // tree order: each node before its children.
  std::vector<CLoomPageItem*> GetPageList() const;
  // The folder of the user administration's avatars as seen from the item
  // (or from the site's first page): "avatars" when the site has none.
  wxString GetAvatarsPath(const CLoomPageItem* item, bool fromFirstPage) const;
  // Stores the error page of the page's first form with the built-in form
  // processor in the generator; false when the page has none.
  bool GetFormErrorPage(CLoomPage* page, class CHtmlGenerator& generator);

  // ---- The site tree
  // The top-level items, in site order.
  const Items& GetItems() const { return m_items; }
  Items& GetItems() { return m_items; }
  // Appends a top-level item; every page below it joins this document.
  CLoomPageItem* AddItem(std::unique_ptr<CLoomPageItem> item);
  // Deletes every node.
  void ClearItems();

  // Searches are depth-first in pre-order (a node before its children). With
  // a start node only the nodes below it are searched, never the start node.
  CLoomPageItem* FindPageItemById(int pageId, const CLoomPageItem* start = nullptr) const;
  // Names compare ignoring letter case.
  CLoomPageItem* FindPageItemByName(const wxString& name, const CLoomPageItem* start = nullptr) const;
  // The node named by the first "smartlink://page" in the text: the up to
  // five characters after it read as a decimal id (no number reads as 0).
  CLoomPageItem* FindPageItemByLink(const wxString& text) const;
  // The same, strict: exactly five digits must follow the prefix. (The link
  // resolver of the page objects.)
  CLoomPageItem* FindPageBySmartLink(const wxString& text) const;
  // The node whose children hold the node. Without a start node a top-level
  // node answers itself; with one only the start node's subtree is searched.
  // Null when the node is not found.
  CLoomPageItem* FindParentItem(const CLoomPageItem* item, const CLoomPageItem* start = nullptr) const;
  // The item that holds the page, or null.
  CLoomPageItem* FindItemOfPage(const CLoomPage* page) const;

  // While one lives, the searches of the whole tree by page id and for a
  // node's parent (no start node) are answered from an index of the tree
  // made when the first scope starts, with the same answers. For runs that
  // read the tree very often and never change it, such as generating a site
  // (every page link and every page folder looks up the tree). Scopes nest.
  class CSiteIndexScope {
   public:
    explicit CSiteIndexScope(const CLoomDoc& doc);
    ~CSiteIndexScope();
    CSiteIndexScope(const CSiteIndexScope&) = delete;
    CSiteIndexScope& operator=(const CSiteIndexScope&) = delete;

   private:
    const CLoomDoc& m_doc;
  };
  // The smallest id from 0 up that no node has.
  int GetFreePageId() const;
  // Adds an external-file node (parent -1: top level) and answers its id.
  int AddExternalFile(const wxString& path, int parentId);
  // True when the node or one below it has alternate-language links.
  bool HasAlternateLanguageLinks(const CLoomPageItem* item) const;
  // Takes the node with that id out of the tree (below `parent`, or the whole
  // site); deleted with its subtree when `deleteItem` is set, otherwise
  // handed to the caller through `removed` (when given). True when found.
  bool RemovePageItem(int pageId, CLoomPageItem* parent, bool deleteItem,
                      std::unique_ptr<CLoomPageItem>* removed = nullptr);

  // The Site Manager pane's tree control, filled from the tree, and the tree
  // rebuilt from the control after the user rearranged it. Without a
  // control both do nothing. The rebuild keeps every node: one the control
  // does not show stays below its former parent.
  void FillSiteTree();
  bool RebuildSiteTreeFromControl();

  // ---- Objects on pages and site-wide walks (LoomDocObjects.cpp)
  // The first object in list order with that id; null without a page.
  CLoomObject* FindObjectById(CLoomPage* page, int id) const;
  CLoomObject* FindObjectById(CLoomPageItem* item, int id) const;
  // The smallest id (group id) from 0 up that no object of the page has.
  int GetFreeObjectId(CLoomPageItem* item) const;
  int GetFreeGroupId(CLoomPageItem* item) const;
  // The object under the point (page pixels): badges first, then a child of
  // the topmost container hit, then anything shown and hit; null for none.
  CLoomObject* ObjectAtPoint(CLoomPageItem* item, const wxPoint& point) const;
  // Takes the object off the page without deleting it: the caller owns it
  // from then on (null when it was not on the page). The document and page
  // are marked modified, pages embedding it updated, the selection and the
  // Object Manager told, even when it was not on the page.
  std::unique_ptr<CLoomObject> RemoveObject(CLoomPageItem* item, CLoomObject* object);
  // Marks the document modified; with an item also the page and every page
  // that shows it through an embedded-page object (re-measured).
  void SetPageModified(CLoomPageItem* item);
  // Re-measures the embedded-page objects below B (null: the whole site)
  // that show page A, and marks their pages modified. Stops at A itself.
  void PropagatePageChange(CLoomPageItem* changed, CLoomPageItem* into);
  // B uses A as its master page or shows A in an embedded-page object.
  bool DependsOnPage(const CLoomPageItem* a, const CLoomPageItem* b) const;
  // The walks below visit a page's objects in order, then the item's
  // children depth-first; a null item walks the whole site.
  // SynchroniseItems(reason, flag) on every object.
  void UpdateSiteNavigation(CLoomPageItem* item, int reason, bool flag = false);
  void RenameTheme(CLoomPageItem* item, const wxString& oldName, const wxString& newName);
  void ClearCachedBitmaps(CLoomPageItem* item);
  void NotifySiteChanged(CLoomPageItem* item);
  void FixUpLoadedObjects(CLoomPageItem* item);
  // After publishing: clears page and object modified flags of published
  // pages (folders and "Don't Publish" pages keep theirs).
  void ClearPublishedFlags(CLoomPageItem* item, bool recurse, bool pages, bool objects);

  // ---- Adding pages, folders and objects (LoomDocAdding.cpp)
  // "img%04d.<ext>" with the next number no image of the site uses; the
  // counter only moves forward.
  wxString MakeImageFileName(CLoomPageItem* item, const wxString& extension);
  bool IsImageFileNameUsed(const wxString& name) const;
  // "page1", "page2" ... (folder1 ...): first name no item has, any case.
  wxString MakeUniquePageName() const;
  wxString MakeUniqueFolderName() const;
  // Adds a page (folder) below the parent (-1: top level); an empty name is
  // replaced by a unique one. Answers the new page id.
  int AddPage(wxString& name, int parentId);
  int AddFolder(wxString& name, int parentId);
  // The first "<type>n" (with the page-name option "<page><type>n") that no
  // object of the page, of pages it embeds or of its master page has.
  wxString MakeUniqueObjectName(CLoomPageItem* item, const wxString& typeName) const;
  // Puts the object on top of the item's page (which owns it from then on)
  // with a fresh id and name; answers the id. The item must not be null.
  int AddObject(CLoomPageItem* item, std::unique_ptr<CLoomObject> object, bool refresh);
  // The style a class name stands for: with the use-theme flag and a page,
  // the theme's style; otherwise the named style of that name, or null.
  // (LoomDocServices.cpp) The returned theme style is the document's scratch
  // record, overwritten by the next lookup: copy what you need at once.
  virtual CStyle* GetTheme(const wxString& className, CLoomPage* page, int stateIndex, bool useTheme);

  // ---- Text styles (TextStyleSheet.cpp)
  // Rebuilds the rich-text style sheet from the named styles and hands it to
  // the text and table objects of the top-level pages; with refillLists the
  // main window's style choice and Style submenu are refilled too. Does
  // nothing until the main window's style choice exists (core/TextStyleSheet.h).
  void UpdateTextStyles(bool refillLists);
  // The document's sheet (created on first use, owned by the document).
  wxRichTextStyleSheet* GetTextStyleSheet();

  // ---- Site-wide services (LoomDocServices.cpp)
  // The recently used custom colours, newest first: an unset colour changes
  // nothing, a known one moves to the front, a new one pushes the last out.
  void AddCustomColour(const wxColour& colour);
  // Copies the 16 colours into the colour dialog's custom colours 0..15.
  void GetCustomColours(wxColourData& data) const;
  // A generated image name ("img0001.png") with "img" replaced by the page
  // name + "_" (preference "UsePageName") or by the preference
  // "ImagesPrefix" when that is not "img".
  wxString ApplyImagePrefix(const CLoomPageItem* item, const CLoomObject* object, const wxString& name) const;
  // True when an object below the item (null: the whole site) refers to a
  // file of the same base name (extension and letter case ignored).
  bool IsImageFileNameUsed(const wxString& name, const CLoomPageItem* item) const;
  // Appends the plain text of the page's objects, each followed by a space;
  // `hint` doubles (and the text reserves it) whenever the text outgrows it.
  void CollectPageText(const CLoomPageItem* item, wxString& text, int& hint) const;
  // Kept for the site wizard: checking a new site's fonts does nothing.
  void CheckFonts() {}
  // The page generator's item being merged with its master page (not
  // owned); null outside a merge.
  CLoomPageItem* m_mergingItem = nullptr;

  // "http://" or "https://": the scheme of the publish location last chosen.
  wxString GetPublishScheme() const;

  // ---- Links and stored paths (StoredPaths.cpp)
  // The relative folder path from B's folder to A's folder, "/"-separated and
  // ending in "/" ("./" for the same folder); empty when A is B; with no B,
  // A's folder path within the site.
  wxString GetRelativePath(const CLoomPageItem* a, const CLoomPageItem* b) const;
  // A page link replaced by the target page's address as seen from the
  // from-item ("./" + folders + name + "." + extension; with no from-item "/"
  // + folder path + name ...); what followed the five digits is dropped. Any
  // other text, an unknown page, or no document: the link unchanged.
  static wxString ResolveSmartLink(const wxString& link, const CLoomDoc* doc, const CLoomPageItem* from);
  // A file path in the form written to the project file (relative to the
  // project file's folder) and back (with fallbacks when the file moved).
  wxString LinkToStored(const wxString& path) const;
  wxString LinkFromStored(const wxString& stored) const;
  // The text a record stores for a file reference, and the reference a stored
  // text stands for: the values that are not file paths (empty, "<", ">",
  // "{", "}", no ".", web addresses) pass unchanged; an absolute local path
  // is stored relative to the project file's folder with "/" separators, and
  // a relative one as it stands. Records reach them through CRecordWalker's
  // link steps, which every document installs.
  wxString StoredFormOfLink(const wxString& link) const;
  wxString LinkOfStoredForm(const wxString& stored) const;
  // One file reference as a string item, in those forms.
  bool SerializeLink(wxSerialize& archive, wxString& link);
  // An embedded file: its name, its size and its bytes. Each file is
  // embedded once between two ClearEmbeddedFiles(); two different files of
  // the same name are written under distinct names. Files larger than the
  // embedded-file limit are written with size 0.
  bool WriteEmbeddedFile(wxSerialize& archive, const wxString& path);
  // Reads what WriteEmbeddedFile wrote, stores the bytes in the document's
  // template-data folder and answers the new path (the marker or bare name
  // for values that are not files; empty for a name that is refused).
  wxString ReadEmbeddedFile(wxSerialize& archive);
  // Forgets the files embedded so far (before each block and each page of a
  // template is written).
  void ClearEmbeddedFiles();
  // Where ReadEmbeddedFile puts files: documents folder/"Loomwright"/
  // "templatedata"/title without extension; overridable for tests.
  wxString GetTemplateDataFolder() const;
  void SetTemplateDataFolder(const wxString& folder) { m_templateDataFolder = folder; }
  // Copies a file into the folder (its extension lower-cased); the path
  // becomes the copy's. False for a web address or a file already there.
  static bool CopyFileToFolder(const wxString& folder, wxString& path);
  // The document's file name moved into the folder, with extension "lmr".
  void SetFileNameInFolder(const wxString& folder);

  // ---- Site content
  std::vector<std::unique_ptr<CHyperLinkStyle>> m_hyperLinkStyles;
  std::vector<std::unique_ptr<CStyle>> m_styles;  // the named styles
  std::array<wxColour, 16> m_customColours;
  wxArrayString m_userRoles;
  wxArrayString m_siteVariables;  // "name|value"
  wxArrayString m_fileTypes;      // "extension|folder"
  wxArrayString m_webFonts;       // "name|file1|...|file5"

  // ---- Versions
  int m_formatVersion = kFormatVersionCurrent;
  int m_loadedFileVersion = kFormatVersionCurrent;

  // ---- Publishing, sitemap, robots.txt and search index
  int m_publishScope = 0;
  wxString m_publishLocation;
  wxString m_siteAddress;
  bool m_createSitemap = false;
  bool m_createRobotsTxt = false;
  int m_robotsTxtRule = 0;  // 0 "Allow: /", else "Disallow: /"
  bool m_generateSearchIndex = false;
  wxString m_searchIndexFileName = "searchindex.js";
  int m_searchIndexSource = 1;  // 0 meta keywords, 1 page content, 2 text only
  bool m_searchIndexUniqueWords = false;
  bool m_searchIndexAllText = false;
  bool m_searchIndexAbsoluteLinks = false;
  wxString m_baseUrl;
  // "|"-separated: 0 Ecwid store id, 1 Paddle vendor id, 2 PayPal e-mail,
  // 3 Snipcart API key, 4 Stripe publishable key, 5 Vibracart Pro path,
  // 6 PayPal client id.
  wxString m_ecommerceAccounts;
  wxString m_mruPage;  // the page the view showed last

  // ---- Output options
  bool m_includePageNameInIds = false;
  bool m_semanticTags = false;
  bool m_cacheBusting = false;
  bool m_imageSizeAttributes = false;
  bool m_microdata = false;  // structured data in navigation objects
  bool m_customHtmlComments = true;
  int m_htmlFormatting = 0;  // 0 default, 1 beautify, 2 minify
  bool m_externalPageCss = false;
  bool m_singleGlobalCss = false;
  bool m_optimizeInlineStyles = false;
  bool m_cssToEnd = false;
  bool m_css3Gradients = true;
  int m_cssFormatting = 0;  // 0 default, 1 beautify, 2 minify
  bool m_hideWithDisplay = false;
  int m_darkColourScheme = 0;  // 0 manual, 1 prefers-color-scheme
  bool m_externalPageScripts = false;
  bool m_scriptsToEnd = false;
  bool m_asyncScripts = false;
  int m_jsFormatting = 0;            // 0 default, 1 minify
  int m_webFontMode = 0;             // 0 none, 1 manual @font-face, 2 Google Fonts
  int m_fontAwesomeVersion = 1;      // 0 version 4, 1 version 7
  bool m_iconFontsDisabled = false;  // icon glyphs published as inline SVG
  bool m_keepInlineStyles = false;
  bool m_includeVisibility = true;
  int m_mobileViewWidth = 600;
  bool m_syncMySqlSettings = true;

  // ---- Reserved: carried by the file and by nothing else
  wxString m_reservedString1, m_reservedString2, m_reservedString3;
  bool m_reservedFlag1 = false;
  bool m_reservedFlag2 = false;
  int m_reservedNumber1 = 5;
  int m_reservedNumber2 = 4;
  int m_reservedNumber3 = 1;

  // ---- Working members (not in the file)
  // The project file being opened or saved; stored relative paths resolve
  // against its folder.
  wxString m_projectPath;
  // Paths already embedded, and the names they were written under.
  wxArrayString m_embeddedPaths;
  wxArrayString m_embeddedNames;
  // Files ReadEmbeddedFile wrote while this document lived, and where the
  // last file of each stored name went.
  wxArrayString m_unpackedPaths;
  wxArrayString m_unpackedNames;
  wxArrayString m_unpackedTargets;
  // Embedded files above this size are not embedded or unpacked.
  size_t m_maxEmbeddedFileSize = kMaxEmbeddedFileSize;
  int m_nextImageNumber = 0;
  // Short-lived documents of other parts (template and block readers):
  // they never touch the main window.
  bool m_detached = false;

  // Read by the page objects while they lay out.
  CLoomPage* m_masterPage = nullptr;  // the current master page, not owned
  int m_defaultPageWidth = -1;
  bool m_layoutChanged = false;

  static constexpr size_t kMaxEmbeddedFileSize = size_t(256) << 20;
  // The address a new site carries until the user gives its own.
  static const wxString kPlaceholderAddress;

 private:
  void SetDefaults();

 protected:
  bool DoSaveDocument(const wxString& file) override;
  bool DoOpenDocument(const wxString& file) override;

 private:
  // Exchanges everything the document record carries (and the tree) with
  // the other document; pages and objects are re-pointed at their owner.
  void SwapRecordWith(CLoomDoc& other);
  // GeneratePage's walk; failures are collected across the walk.
  bool GenerateNode(class CLoomView* view, CLoomPageItem* item, bool recurse, int mode,
                    const wxString& rootFolder, bool preview);
  wxString m_fileError;
  bool m_fileErrorShown = false;

  Items m_items;
  // The index of CSiteIndexScope; null while no scope lives.
  struct SiteIndex;
  mutable std::unique_ptr<SiteIndex> m_siteIndex;
  mutable int m_siteIndexScopes = 0;
  wxString m_templateDataFolder;
  std::unique_ptr<CStyle> m_scratchStyle;  // GetTheme's answer for theme lookups
  // The text style sheet (a shared_ptr: deletable where the type is incomplete).
  std::shared_ptr<wxRichTextStyleSheet> m_textStyleSheet;

  wxDECLARE_DYNAMIC_CLASS(CLoomDoc);
};

// -- Master-page merge (MasterFitting.cpp). Master-page objects carry their id
// plus 25000; the page's own objects keep ids below 25000.
// What content fitting reads of the master page's content container.
struct CContentFitInfo {
  int objectId = -1;
  int borderWidth = 0;
  int backgroundMode = 0;  // 2: transparent
  wxString backgroundImage;
  int shadowOffsetX = 0, shadowOffsetY = 0, shadowBlur = 0;
  int layerMode = 0;        // 1, 2 and 3 matter
  int alignment = 0;        // horizontal: 1 centre, 2 right
  static CContentFitInfo FromObject(const CLoomObject& container);
};
// Grows the container in every breakpoint record to hold the page's content,
// moves master-page objects below or right of it out of the way and shifts
// the page's own objects by the container's offset or alignment. Only the
// stored states change.
void FitMergedContent(const CContentFitInfo& container, std::vector<CBreakPoint>& breakpoints);
void FitMergedContent(const CLoomObject& container, std::vector<CBreakPoint>& breakpoints);
