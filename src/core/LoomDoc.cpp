#include "core/LoomDoc.h"

#include "core/LoomObject.h"
#include "core/LoomPage.h"

#include <functional>

wxIMPLEMENT_DYNAMIC_CLASS(CLoomDoc, wxDocument);

// ---- CLoomPageItem ----------------------------------------------------------

CLoomPageItem::CLoomPageItem(Kind kind, const wxString& name, int pageId)
    : m_kind(kind), m_name(name), m_pageId(pageId) {
  if (kind == kPage) {
    m_page = std::make_unique<CLoomPage>();
    m_page->SetPageItem(this);
    m_page->m_name = name;
  }
}

CLoomPageItem::~CLoomPageItem() = default;

wxString CLoomPageItem::GetExtension() const { return m_page ? m_page->m_extension : wxString(); }

int CLoomPageItem::GetPageWidth() const {
  if (!m_page) return 0;
  if (m_page->m_masterPage && !m_page->m_masterPageOff) return m_page->m_masterPage->m_width;
  return m_page->m_width;
}

CLoomPageItem* CLoomPageItem::AddChild(std::unique_ptr<CLoomPageItem> child) {
  if (!child) return nullptr;
  if (child->m_page && m_page) child->m_page->SetDocument(m_page->GetDocument());
  m_children.push_back(std::move(child));
  return m_children.back().get();
}

// ---- CLoomDoc -----------------------------------------------------------------

namespace {
using Items = std::vector<std::unique_ptr<CLoomPageItem>>;

// Depth-first search over the site tree; the first item the test accepts.
CLoomPageItem* FindItem(const Items& items, const std::function<bool(const CLoomPageItem&)>& test) {
  // An explicit stack: a damaged or huge tree must not exhaust the call stack.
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

// The items that hold the item, outermost first; false when it is not in
// the tree.
bool FolderChain(const Items& items, const CLoomPageItem* target, std::vector<const CLoomPageItem*>& chain) {
  for (const auto& item : items) {
    if (item.get() == target) return true;
    chain.push_back(item.get());
    if (FolderChain(item->GetChildren(), target, chain)) return true;
    chain.pop_back();
  }
  return false;
}
}  // namespace

CLoomDoc::CLoomDoc() = default;
CLoomDoc::~CLoomDoc() = default;

CLoomPageItem* CLoomDoc::AddItem(std::unique_ptr<CLoomPageItem> item) {
  if (!item) return nullptr;
  // Every page below the item belongs to this document.
  std::function<void(CLoomPageItem&)> adopt = [&](CLoomPageItem& it) {
    if (it.GetPage()) it.GetPage()->SetDocument(this);
    for (const auto& c : it.GetChildren()) adopt(*c);
  };
  adopt(*item);
  m_items.push_back(std::move(item));
  return m_items.back().get();
}

CLoomObject* CLoomDoc::FindObjectById(CLoomPage* page, int id) const {
  return page ? page->FindObjectById(id) : nullptr;
}

CLoomPageItem* CLoomDoc::FindPageBySmartLink(const wxString& text) const {
  static const wxString prefix = "smartlink://page";
  const int at = text.Find(prefix);
  if (at == wxNOT_FOUND) return nullptr;
  const wxString digits = text.Mid(at + prefix.length(), 5);
  if (digits.length() != 5 || !digits.IsNumber()) return nullptr;
  long id = 0;
  if (!digits.ToLong(&id)) return nullptr;
  return FindPageItemById(static_cast<int>(id));
}

CLoomPageItem* CLoomDoc::FindPageItemById(int pageId) const {
  return FindItem(m_items, [pageId](const CLoomPageItem& i) { return i.GetPageId() == pageId; });
}

CLoomPageItem* CLoomDoc::FindParentItem(const CLoomPageItem* item) const {
  for (const auto& top : m_items)
    if (top.get() == item) return top.get();
  return FindItem(m_items, [item](const CLoomPageItem& i) {
    for (const auto& c : i.GetChildren())
      if (c.get() == item) return true;
    return false;
  });
}

CLoomPageItem* CLoomDoc::FindItemOfPage(const CLoomPage* page) const {
  if (!page) return nullptr;
  return FindItem(m_items, [page](const CLoomPageItem& i) { return i.GetPage() == page; });
}

wxString CLoomDoc::GetRelativePath(const CLoomPageItem* target, const CLoomPageItem* from) const {
  if (!target || target == from) return wxString();
  std::vector<const CLoomPageItem*> to;
  if (!FolderChain(m_items, target, to)) return wxString();
  std::vector<const CLoomPageItem*> base;
  if (from && !FolderChain(m_items, from, base)) base.clear();
  // Only folders make folders in the published site; sub pages of a page
  // stand beside it.
  auto foldersOnly = [](std::vector<const CLoomPageItem*>& chain) {
    std::erase_if(chain, [](const CLoomPageItem* i) { return !i->IsFolder(); });
  };
  foldersOnly(to);
  foldersOnly(base);
  size_t common = 0;
  while (common < to.size() && common < base.size() && to[common] == base[common]) ++common;
  wxString path;
  for (size_t i = common; i < base.size(); ++i) path += "../";
  for (size_t i = common; i < to.size(); ++i) path += to[i]->GetName() + "/";
  return path;
}

void CLoomDoc::SetPageModified(CLoomPageItem* item) {
  (void)item;
  Modify(true);
}

CStyle* CLoomDoc::GetTheme(const wxString& className, CLoomPage* page, int stateIndex, bool useTheme) {
  (void)className;
  (void)page;
  (void)stateIndex;
  (void)useTheme;
  return nullptr;
}
