#include "core/LoomDoc.h"

#include "core/Backups.h"
#include "core/CoreHooks.h"
#include "core/LoomObject.h"
#include "core/LoomPage.h"
#include "core/LoomView.h"
#include "core/Style.h"
#include "records/HyperLinkStyle.h"
#include "util/LoomAppServices.h"
#include "util/Files.h"
#include "util/RecordWalker.h"

#include <wx/cmdline.h>
#include <wx/config.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/stream.h>
#include <wx/file.h>
#include <wx/log.h>
#include <wx/stdstream.h>
#include <wx/treectrl.h>
#include <wx/utils.h>

#include <unordered_map>
#include <vector>
#include <wx/wfstream.h>

#include <algorithm>
#include <climits>
#include <functional>
#ifndef __WINDOWS__
#include <unistd.h>
#endif
#include <map>
#include <set>

wxIMPLEMENT_DYNAMIC_CLASS(CLoomPageItem, wxObject);
wxIMPLEMENT_DYNAMIC_CLASS(CLoomDoc, wxDocument);

const wxString CLoomDoc::kPlaceholderAddress = "http://www.example.com";

// ---- The document host ------------------------------------------------------------

namespace {
CDocumentHost g_defaultHost;
}  // namespace

bool CDocumentHost::OpenInBrowser(const wxString& path, const wxString& browserCommand) {
  const wxString address = "file://" + path;
  if (browserCommand.empty()) return wxLaunchDefaultBrowser(address);
  // No shell: the configured command is split into its arguments and the
  // address follows as one argument of its own, whatever characters it holds.
  wxArrayString arguments = wxCmdLineParser::ConvertStringToArgs(browserCommand, wxCMD_LINE_SPLIT_UNIX);
  if (arguments.empty()) return false;
  arguments.Add(address);
  std::vector<const wchar_t*> argv;
  for (const auto& argument : arguments) argv.push_back(argument.wc_str());
  argv.push_back(nullptr);
  return wxExecute(argv.data(), wxEXEC_ASYNC) > 0;
}

void CDocumentHost::ShowStartPage(CLoomDoc* doc) {
  if (!doc) return;
  if (auto* view = dynamic_cast<CLoomView*>(doc->GetFirstView())) view->ShowStartPage();
}

CDocumentHost& DocumentHost() {
  CDocumentHost* host = CoreHooks().documentHost;
  return host ? *host : g_defaultHost;
}

// ---- CLoomPageItem ----------------------------------------------------------

CLoomPageItem::CLoomPageItem() : m_page(std::make_unique<CLoomPage>()) { m_page->SetPageItem(this); }

CLoomPageItem::CLoomPageItem(Kind kind, const wxString& name, int pageId)
    : m_page(std::make_unique<CLoomPage>()), m_name(name), m_pageId(pageId) {
  m_folder = kind == kFolder ? 1 : 0;
  m_externalFile = kind == kExternalFile ? 1 : 0;
  m_page->SetPageItem(this);
  m_page->m_name = name;
}

CLoomPageItem::~CLoomPageItem() {
  // Children first (whole subtrees), then the page. Deep trees are taken
  // apart iteratively so that a damaged file cannot exhaust the stack.
  std::vector<std::unique_ptr<CLoomPageItem>> pending;
  for (auto& child : m_children) pending.push_back(std::move(child));
  m_children.clear();
  while (!pending.empty()) {
    std::unique_ptr<CLoomPageItem> item = std::move(pending.back());
    pending.pop_back();
    for (auto& child : item->m_children) pending.push_back(std::move(child));
    item->m_children.clear();
  }
}

wxString CLoomPageItem::GetExtension() const { return m_page->m_extension; }

int CLoomPageItem::GetPageWidth() const {
  if (m_page->m_mobileView && m_page->GetDocument()) return m_page->GetDocument()->m_mobileViewWidth;
  if (m_page->m_masterPage && !m_page->m_masterPageOff) return m_page->m_masterPage->m_width;
  return m_page->m_width;
}

CLoomPageItem* CLoomPageItem::AddChild(std::unique_ptr<CLoomPageItem> child) {
  if (!child) return nullptr;
  if (CLoomDoc* doc = m_page->GetDocument()) {
    std::vector<CLoomPageItem*> stack{child.get()};
    while (!stack.empty()) {
      CLoomPageItem* item = stack.back();
      stack.pop_back();
      item->m_page->SetDocument(doc);
      for (const auto& c : item->m_children) stack.push_back(c.get());
    }
  }
  m_children.push_back(std::move(child));
  return m_children.back().get();
}

// ---- Tree walks ----------------------------------------------------------------

namespace {
using Items = CLoomPageItem::Children;

// Pre-order search over a list of nodes and their subtrees; the first node
// the test accepts. An explicit stack: a damaged or deep tree must not
// exhaust the call stack.
CLoomPageItem* FindItem(const Items& items, const std::function<bool(const CLoomPageItem&)>& test) {
  std::vector<std::pair<const Items*, size_t>> stack{{&items, 0}};
  while (!stack.empty()) {
    auto& [list, index] = stack.back();
    if (index >= list->size()) {
      stack.pop_back();
      continue;
    }
    CLoomPageItem* item = (*list)[index++].get();
    if (test(*item)) return item;
    if (!item->GetChildren().empty()) stack.push_back({&item->GetChildren(), 0});
  }
  return nullptr;
}

const Items& SearchList(const Items& top, const CLoomPageItem* start) {
  return start ? start->GetChildren() : top;
}

// Page id of a page link: the up to five characters after the prefix, read
// as a decimal number (leading digits; none gives 0).
constexpr wxStringCharType kPageLinkPrefix[] = wxS("smartlink://page");
constexpr size_t kPageLinkPrefixLength = 16;

bool PageIdOfLink(const wxString& text, bool strict, int& id) {
  const int at = text.Find(kPageLinkPrefix);
  if (at == wxNOT_FOUND) return false;
  const wxString digits = text.Mid(at + kPageLinkPrefixLength, 5);
  if (strict && (digits.length() != 5 || !digits.IsNumber())) return false;
  int value = 0;
  for (wxUniChar ch : digits) {
    if (ch < '0' || ch > '9') break;
    value = value * 10 + static_cast<int>(ch.GetValue() - '0');
  }
  id = value;
  return true;
}
}  // namespace

// ---- CLoomDoc: construction ------------------------------------------------------

CLoomDoc::CLoomDoc() : wxDocument(nullptr) {
  // Records store file references through the walker's link steps; they
  // reach the document of the archive through this pair.
  CRecordWalker::SetLinkConverter(
      {[](const CLoomDoc& doc, const wxString& link) { return doc.StoredFormOfLink(link); },
       [](const CLoomDoc& doc, const wxString& stored) { return doc.LinkOfStoredForm(stored); }});
  SetDefaults();
}

CLoomDoc::~CLoomDoc() {
  ClearItems();
  m_hyperLinkStyles.clear();
  m_styles.clear();
}

namespace {
// A default named style: the fields a new site's style sets; the others keep
// their defaults.
struct DefaultStyleRow {
  const char* name;
  const char* tag;
  const char* fontFamily;
  const char* fontSize;
  const char* bold;
  const char* italic;
  wxColour textColour;
  bool zeroSpacing;
  const char* extraCss;
  int spareNumber;
};

void ApplyDefaultStyleRow(CStyle& style, const DefaultStyleRow& row) {
  style.name = row.name;
  style.fontFamily = row.fontFamily;
  style.fontSize = row.fontSize;
  style.bold = row.bold;
  style.italic = row.italic;
  style.textColour = row.textColour;
  style.tag = row.tag;
  style.extraCss = row.extraCss;
  style.spareNumber = row.spareNumber;
  // A change from the previous row: only the headings set their spacing.
  const char* spacing = row.zeroSpacing ? "0" : "";
  style.marginLeft = style.marginTop = style.marginRight = style.marginBottom = spacing;
  style.paddingLeft = style.paddingTop = style.paddingRight = style.paddingBottom = spacing;
}
}  // namespace

void CLoomDoc::SetDefaults() {
  const wxColour black(0, 0, 0);
  const DefaultStyleRow rows[] = {
      {"Heading 1", "h1", "Arial", "24", "True", "", black, true, "display: inline;", 1},
      {"Heading 2", "h2", "Arial", "20", "True", "", black, true, "display: inline;", 2},
      {"Heading 3", "h3", "Arial", "18", "", "", black, true, "display: inline;", 3},
      {"Heading 4", "h4", "Arial", "16", "", "True", black, true, "display: inline;", 4},
      {"Heading 5", "h5", "Arial", "14", "", "", black, true, "display: inline;", 5},
      {"Heading 6", "h6", "Arial", "12", "", "", black, true, "display: inline;", 6},
      {"CustomStyle", "", "Courier New", "12", "True", "", wxColour(0, 0, 128), false, "", 7},
  };
  CStyle working;
  for (const DefaultStyleRow& row : rows) {
    ApplyDefaultStyleRow(working, row);
    m_styles.push_back(std::make_unique<CStyle>(working));
  }
  for (size_t i = 0; i < m_customColours.size(); ++i) {
    const unsigned char grey = static_cast<unsigned char>(16 * i);
    m_customColours[i] = wxColour(grey, grey, grey);
  }
  m_userRoles.Add("Administrator");
  m_userRoles.Add("Member");
  m_userRoles.Add("Guest");
  m_siteAddress = kPlaceholderAddress;
  m_baseUrl = m_siteAddress;
  m_fileTypes = LoomApp().GetFileTypeList();
  m_mobileViewWidth = 600;
}

// ---- Framework operations ------------------------------------------------------------

bool CLoomDoc::OnNewDocument() {
  // A document made outside the document manager (no template: template
  // and block readers, tests) is emptied without asking for a new name.
  bool ok = true;
  if (GetDocumentManager()) {
    ok = wxDocument::OnNewDocument();
  } else {
    DeleteContents();
    Modify(false);
  }
  if (!ok || m_detached) return ok;
  ClearItems();
  auto item = std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, "index", GetFreePageId());
  CLoomPage* page = item->GetPage();
  page->SetDocument(this);
  page->SetPageItem(item.get());
  page->m_name = "index";
  page->SetModified(true);
  m_items.push_back(std::move(item));
  FillSiteTree();
  if (GetFirstView()) DocumentHost().ShowStartPage(this);
  return ok;
}

bool CLoomDoc::OnOpenDocument(const wxString& path) {
  wxBusyCursor busy;
  CDocumentHost& host = DocumentHost();
  const wxString previousPath = m_projectPath;
  m_projectPath = path;
  host.m_missingImages = 0;
  const bool hasView = GetFirstView() != nullptr;
  if (hasView) host.SetViewLoading(this, true);
  const bool ok = wxDocument::OnOpenDocument(path);
  if (hasView) host.SetViewLoading(this, false);
  // A refused file leaves the open site as it was, its path included.
  if (!ok) m_projectPath = previousPath;
  if (ok) {
    SetTitle(wxFileName(path).GetFullName());
    if (!m_detached) {
      FillSiteTree();
      host.StartAutoBackupTimer();
      host.StartAutoSaveTimer();
    }
    if (GetFirstView()) {
      host.ShowStartPage(this);
      if (host.m_missingImages > 0) {
        host.m_missingImages = -1;
        host.WarnMissingImages();
      }
    }
  }
  return ok;
}

bool CLoomDoc::OnSaveDocument(const wxString& path) {
  CDocumentHost& host = DocumentHost();
  // The numbered backup of the file about to be replaced comes first; a
  // failed backup is reported but never stops the save.
  {
    wxString reason;
    if (!MakeNumberedBackup(path, &reason))
      wxLogWarning(_("No numbered backup of \"%s\" was made: %s"), path, reason);
  }
  // The gathering of referenced files into the asset folder joins here.
  m_projectPath = path;
  const bool ok = wxDocument::OnSaveDocument(path);
  if (ok && !m_detached) {
    if (wxTreeCtrl* tree = host.GetSiteTreeCtrl()) {
      const wxTreeItemId root = tree->GetRootItem();
      if (root.IsOk()) tree->SetItemText(root, wxFileName(path).GetFullName());
    }
    host.StartAutoBackupTimer();
    host.StartAutoSaveTimer();
  }
  return ok;
}

bool CLoomDoc::MakeNumberedBackup(const wxString& projectPath, wxString* reason) {
  int limit = 0;
  wxString folder;
  GetBackupSettings(limit, folder);
  return ::MakeNumberedBackup(projectPath, folder, limit, reason);
}

bool CLoomDoc::OnCloseDocument() {
  CDocumentHost& host = DocumentHost();
  if (!m_detached) {
    host.EndInPlaceEdit();
    if (wxTreeCtrl* tree = host.GetSiteTreeCtrl()) tree->DeleteAllItems();
  }
  const bool ok = wxDocument::OnCloseDocument();
  if (ok && !m_detached) host.ClearObjectManager();
  return ok;
}

bool CLoomDoc::DeleteContents() {
  ClearItems();
  wxDocument::DeleteContents();
  return true;
}

// ---- The site tree -----------------------------------------------------------------

CLoomPageItem* CLoomDoc::AddItem(std::unique_ptr<CLoomPageItem> item) {
  if (!item) return nullptr;
  std::vector<CLoomPageItem*> stack{item.get()};
  while (!stack.empty()) {
    CLoomPageItem* it = stack.back();
    stack.pop_back();
    it->GetPage()->SetDocument(this);
    for (const auto& c : it->GetChildren()) stack.push_back(c.get());
  }
  m_items.push_back(std::move(item));
  return m_items.back().get();
}

void CLoomDoc::ClearItems() { m_items.clear(); }

struct CLoomDoc::SiteIndex {
  std::unordered_map<const CLoomPageItem*, CLoomPageItem*> parents;  // top-level nodes answer themselves
  std::unordered_map<int, CLoomPageItem*> ids;                       // the first node in pre-order
};

CLoomDoc::CSiteIndexScope::CSiteIndexScope(const CLoomDoc& doc) : m_doc(doc) {
  if (m_doc.m_siteIndexScopes++ > 0) return;
  auto index = std::make_unique<SiteIndex>();
  // Pre-order without recursion (a deep tree needs no deep stack): the first
  // node of an id, as the search finds it, keeps its place in the index.
  std::vector<std::pair<CLoomPageItem*, CLoomPageItem*>> pending;  // node, parent
  for (auto top = m_doc.m_items.rbegin(); top != m_doc.m_items.rend(); ++top)
    pending.emplace_back(top->get(), top->get());
  while (!pending.empty()) {
    const auto [node, parent] = pending.back();
    pending.pop_back();
    index->parents.emplace(node, parent);
    index->ids.emplace(node->GetPageId(), node);
    const auto& children = node->GetChildren();
    for (auto child = children.rbegin(); child != children.rend(); ++child) pending.emplace_back(child->get(), node);
  }
  m_doc.m_siteIndex = std::move(index);
}

CLoomDoc::CSiteIndexScope::~CSiteIndexScope() {
  if (--m_doc.m_siteIndexScopes == 0) m_doc.m_siteIndex.reset();
}

CLoomPageItem* CLoomDoc::FindPageItemById(int pageId, const CLoomPageItem* start) const {
  if (m_siteIndex && !start) {
    const auto found = m_siteIndex->ids.find(pageId);
    return found == m_siteIndex->ids.end() ? nullptr : found->second;
  }
  return FindItem(SearchList(m_items, start),
                  [pageId](const CLoomPageItem& i) { return i.GetPageId() == pageId; });
}

CLoomPageItem* CLoomDoc::FindPageItemByName(const wxString& name, const CLoomPageItem* start) const {
  return FindItem(SearchList(m_items, start),
                  [&name](const CLoomPageItem& i) { return i.GetName().IsSameAs(name, false); });
}

CLoomPageItem* CLoomDoc::FindPageItemByLink(const wxString& text) const {
  int id = 0;
  return PageIdOfLink(text, false, id) ? FindPageItemById(id) : nullptr;
}

CLoomPageItem* CLoomDoc::FindPageBySmartLink(const wxString& text) const {
  int id = 0;
  return PageIdOfLink(text, true, id) ? FindPageItemById(id) : nullptr;
}

CLoomPageItem* CLoomDoc::FindParentItem(const CLoomPageItem* item, const CLoomPageItem* start) const {
  if (!item) return nullptr;
  if (m_siteIndex && !start) {
    const auto found = m_siteIndex->parents.find(item);
    return found == m_siteIndex->parents.end() ? nullptr : found->second;
  }
  if (!start) {
    for (const auto& top : m_items)
      if (top.get() == item) return top.get();
  }
  CLoomPageItem* parent = FindItem(SearchList(m_items, start), [item](const CLoomPageItem& i) {
    for (const auto& c : i.GetChildren())
      if (c.get() == item) return true;
    return false;
  });
  if (parent || !start) return parent;
  // A direct child of the start node.
  for (const auto& c : start->GetChildren())
    if (c.get() == item) return const_cast<CLoomPageItem*>(start);
  return nullptr;
}

CLoomPageItem* CLoomDoc::FindItemOfPage(const CLoomPage* page) const {
  if (!page) return nullptr;
  return FindItem(m_items, [page](const CLoomPageItem& i) { return i.GetPage() == page; });
}

int CLoomDoc::GetFreePageId() const {
  std::set<int> used;
  FindItem(m_items, [&used](const CLoomPageItem& i) {
    used.insert(i.GetPageId());
    return false;
  });
  int candidate = 0;
  while (used.count(candidate)) ++candidate;
  return candidate;
}

int CLoomDoc::AddExternalFile(const wxString& path, int parentId) {
  auto item =
      std::make_unique<CLoomPageItem>(CLoomPageItem::kExternalFile, ExtractFileName(path), GetFreePageId());
  item->SetExternalFilePath(path);
  CLoomPageItem* added = item.get();
  const int id = item->GetPageId();
  if (parentId == -1) {
    m_items.push_back(std::move(item));
  } else if (CLoomPageItem* parent = FindPageItemById(parentId)) {
    parent->m_children.push_back(std::move(item));
  } else {
    // No such parent: the node is linked nowhere, and nothing changes.
    return id;
  }
  Modify(true);
  added->GetPage()->SetModified(true);
  for (const auto& top : m_items) UpdateSiteNavigation(top.get(), 0);
  return id;
}

bool CLoomDoc::HasAlternateLanguageLinks(const CLoomPageItem* item) const {
  if (!item) return false;
  std::vector<const CLoomPageItem*> stack{item};
  while (!stack.empty()) {
    const CLoomPageItem* it = stack.back();
    stack.pop_back();
    if (!it->GetPage()->m_alternateLinks.empty()) return true;
    for (const auto& c : it->GetChildren()) stack.push_back(c.get());
  }
  return false;
}

bool CLoomDoc::RemovePageItem(int pageId, CLoomPageItem* parent, bool deleteItem,
                              std::unique_ptr<CLoomPageItem>* removed) {
  Items& list = parent ? parent->m_children : m_items;
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i]->GetPageId() != pageId) continue;
    std::unique_ptr<CLoomPageItem> taken = std::move(list[i]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    Modify(true);
    if (!parent) {
      UpdateSiteNavigation(nullptr, 0);
    } else {
      for (const auto& top : m_items) UpdateSiteNavigation(top.get(), 0);
    }
    // Kept alive for the caller when not deleted: through `removed`, or else
    // the caller's own pointer now owns it.
    if (!deleteItem) {
      if (removed)
        *removed = std::move(taken);
      else
        (void)taken.release();
    }
    return true;
  }
  for (const auto& item : list)
    if (RemovePageItem(pageId, item.get(), deleteItem, removed)) return true;
  return false;
}

void CLoomDoc::FillSiteTree() {
  CDocumentHost& host = DocumentHost();
  wxTreeCtrl* tree = host.GetSiteTreeCtrl();
  host.SetSiteManagerDocument(this);
  if (tree) {
    tree->Freeze();
    tree->DeleteAllItems();
    const wxTreeItemId root =
        tree->AddRoot(wxFileName(GetFilename()).GetFullName(), kSiteImageRoot, kSiteImageRoot);
    const wxString search = host.GetSiteSearchText();
    std::vector<std::pair<const CLoomPageItem*, wxTreeItemId>> stack;
    for (auto it = m_items.rbegin(); it != m_items.rend(); ++it) stack.push_back({it->get(), root});
    while (!stack.empty()) {
      auto [item, parentId] = stack.back();
      stack.pop_back();
      wxTreeItemId under = parentId;
      if (search.empty() || item->GetName().Lower().Contains(search)) {
        const CLoomPage* page = item->GetPage();
        int image;
        if (item->IsExternalFile())
          image = kSiteImageExternalFile;
        else if (item->IsFolder())
          image = page->m_dontPublish ? kSiteImageFolderNotPublished : kSiteImageFolder;
        else
          image = page->m_dontPublish ? kSiteImagePageNotPublished : kSiteImagePage;
        under = tree->AppendItem(parentId, item->GetName(), image, image,
                                 new CLoomTreeItemData(const_cast<CLoomPageItem*>(item)));
      }
      const auto& children = item->GetChildren();
      for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back({it->get(), under});
    }
    tree->Expand(root);
    tree->SelectItem(root);
    tree->Thaw();
  }
  host.SetObjectManagerDocument(this);
}

bool CLoomDoc::RebuildSiteTreeFromControl() {
  wxTreeCtrl* tree = DocumentHost().GetSiteTreeCtrl();
  if (!tree || !tree->GetRootItem().IsOk()) return true;

  // Take every node out of the tree, remembering its former parent, so that
  // a node the control does not show (a filtered view) can go back there.
  std::vector<std::unique_ptr<CLoomPageItem>> nodes;
  std::vector<CLoomPageItem*> formerParent;
  {
    std::vector<std::pair<std::unique_ptr<CLoomPageItem>, CLoomPageItem*>> stack;
    for (auto it = m_items.rbegin(); it != m_items.rend(); ++it) stack.push_back({std::move(*it), nullptr});
    m_items.clear();
    while (!stack.empty()) {
      auto [node, parent] = std::move(stack.back());
      stack.pop_back();
      CLoomPageItem* raw = node.get();
      for (auto it = raw->m_children.rbegin(); it != raw->m_children.rend(); ++it)
        stack.push_back({std::move(*it), raw});
      raw->m_children.clear();
      nodes.push_back(std::move(node));
      formerParent.push_back(parent);
    }
  }
  std::map<const CLoomPageItem*, size_t> indexOf;
  for (size_t i = 0; i < nodes.size(); ++i) indexOf[nodes[i].get()] = i;
  std::vector<bool> placed(nodes.size(), false);

  // The structure the control shows. Control items that name no node of this
  // site, or a node already placed, are passed over.
  std::vector<std::pair<wxTreeItemId, CLoomPageItem*>> stack{{tree->GetRootItem(), nullptr}};
  while (!stack.empty()) {
    auto [controlItem, parentNode] = stack.back();
    stack.pop_back();
    std::vector<std::pair<wxTreeItemId, CLoomPageItem*>> children;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId c = tree->GetFirstChild(controlItem, cookie); c.IsOk();
         c = tree->GetNextChild(controlItem, cookie)) {
      auto* data = dynamic_cast<CLoomTreeItemData*>(tree->GetItemData(c));
      auto found = data ? indexOf.find(data->GetPageItem()) : indexOf.end();
      if (found == indexOf.end() || placed[found->second]) continue;
      placed[found->second] = true;
      CLoomPageItem* node = nodes[found->second].get();
      Items& list = parentNode ? parentNode->m_children : m_items;
      list.push_back(std::move(nodes[found->second]));
      children.push_back({c, node});
    }
    for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(*it);
  }
  // Nodes the control did not show go back below their former parent (which
  // is placed by now: parents come first in pre-order), at the end.
  for (size_t i = 0; i < nodes.size(); ++i) {
    if (placed[i]) continue;
    placed[i] = true;
    CLoomPageItem* parent = formerParent[i];
    Items& list = parent ? parent->m_children : m_items;
    list.push_back(std::move(nodes[i]));
  }
  Modify(true);
  for (const auto& top : m_items) UpdateSiteNavigation(top.get(), 0);
  return true;
}

// ---- Objects and navigation ----------------------------------------------------------

// FindObjectById, SetPageModified and the site walks live in LoomDocObjects.cpp.

// GetTheme and the other site-wide services live in LoomDocServices.cpp.

wxString CLoomDoc::GetPublishScheme() const {
  if (!m_publishLocation.empty() &&
      DocumentHost().GetPublishLocationUrl(m_publishLocation).Contains("https:"))
    return "https://";
  return "http://";
}
