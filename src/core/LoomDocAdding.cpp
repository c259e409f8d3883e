// Pages, folders and objects joining the open site: the name and id makers
// and the single doors (AddPage, AddFolder, AddObject) through which every
// new, cloned, pasted or converted thing enters the site, with every
// follow-up effect its callers rely on.

#include "core/LoomDoc.h"
#include "core/LoomObject.h"
#include "core/LoomPage.h"
#include "core/ObjectKind.h"

#include <wx/intl.h>

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

namespace {

constexpr int kMasterTypePage = 1;  // the page uses another page as its master page
const wxString kPageLinkPrefix = "smartlink://page";

// Output formats given to themed new drawings.
constexpr int kShapeSvg = 3;
constexpr int kLogoCss = 1;
constexpr int kLineSvg = 1;  // "Publish as <svg>": a themed line keeps its look in every browser
constexpr int kPolygonCss = 3;

void ForEachItem(const CLoomDoc::Items& items, const std::function<void(CLoomPageItem&)>& visit) {
  std::vector<CLoomPageItem*> stack;
  for (auto it = items.rbegin(); it != items.rend(); ++it) stack.push_back(it->get());
  while (!stack.empty()) {
    CLoomPageItem* item = stack.back();
    stack.pop_back();
    visit(*item);
    const auto& children = item->GetChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(it->get());
  }
}

// The file name without folders and without everything from its last ".".
wxString NameStem(const wxString& text) {
  wxString name = text;
  const int slash = std::max(name.Find('/', true), name.Find('\\', true));
  if (slash != wxNOT_FOUND) name = name.Mid(size_t(slash) + 1);
  const int dot = name.Find('.', true);
  if (dot != wxNOT_FOUND) name.Truncate(size_t(dot));
  return name.Lower();
}

void CollectNames(const CLoomPage& page, std::set<wxString>& names) {
  for (size_t i = 0; i < page.GetObjectCount(); ++i) names.insert(page.GetObject(i)->GetName());
}

void SetOutputFormat(CLoomObject& object, int format) {
  if (auto* defaults = dynamic_cast<CNewObjectDefaults*>(&object)) defaults->SetOutputFormat(format);
}

}  // namespace

// ---- Names and ids --------------------------------------------------------------

bool CLoomDoc::IsImageFileNameUsed(const wxString& name) const {
  const wxString stem = NameStem(name);
  bool used = false;
  ForEachItem(m_items, [&](CLoomPageItem& item) {
    const CLoomPage& page = *item.GetPage();
    for (size_t i = 0; i < page.GetObjectCount() && !used; ++i) {
      CLoomObject* o = page.GetObject(i);
      const int count = o->GetFileCount();
      for (int f = 0; f < count && !used; ++f) {
        const wxString file = o->GetFile(f);
        if (!file.empty() && NameStem(file) == stem) used = true;
      }
    }
  });
  return used;
}

wxString CLoomDoc::MakeImageFileName(CLoomPageItem* /*item*/, const wxString& extension) {
  // The page plays no part: image names are unique across the whole site.
  int number = m_nextImageNumber;
  wxString name;
  do {
    ++number;
    name = wxString::Format("img%04d.%s", number, extension);
  } while (IsImageFileNameUsed(name));
  m_nextImageNumber = number;
  return name;
}

namespace {
wxString FirstFreeItemName(const CLoomDoc& doc, const wxString& base) {
  for (int n = 1;; ++n) {
    const wxString candidate = wxString::Format("%s%d", base, n);
    if (!doc.FindPageItemByName(candidate)) return candidate;
  }
}
}  // namespace

wxString CLoomDoc::MakeUniquePageName() const { return FirstFreeItemName(*this, _("page")); }
wxString CLoomDoc::MakeUniqueFolderName() const { return FirstFreeItemName(*this, _("folder")); }

wxString CLoomDoc::MakeUniqueObjectName(CLoomPageItem* item, const wxString& typeName) const {
  std::set<wxString> taken;
  wxString pageName;
  if (item) {
    const CLoomPage& page = *item->GetPage();
    CollectNames(page, taken);
    // Pages shown by embedded-page objects, one level deep.
    for (size_t i = 0; i < page.GetObjectCount(); ++i) {
      CLoomObject* o = page.GetObject(i);
      if (!IsKind(o, KindRole::EmbeddedPage)) continue;
      CLoomObject::ContainerRelations* relations = CLoomObject::RelationsOf(o);
      if (const CLoomPage* shown = relations ? relations->GetShownPage() : nullptr)
        CollectNames(*shown, taken);
    }
    if (page.m_enableMasterPage && page.m_masterType == kMasterTypePage &&
        page.m_masterPageLink.StartsWith(kPageLinkPrefix)) {
      long id = 0;
      const wxString digits = page.m_masterPageLink.Mid(kPageLinkPrefix.length(), 5);
      if (!digits.empty() && digits.ToLong(&id))
        if (const CLoomPageItem* master = FindPageItemById(int(id))) CollectNames(*master->GetPage(), taken);
    }
    pageName = (m_mergingItem ? m_mergingItem : item)->GetName();
  }
  for (int n = 1;; ++n) {
    const wxString candidate = m_includePageNameInIds ? wxString::Format("%s%s%d", pageName, typeName, n)
                                                      : wxString::Format("%s%d", typeName, n);
    if (!taken.count(candidate)) return candidate;
  }
}

// ---- Pages and folders ----------------------------------------------------------

namespace {
int AddSiteItem(CLoomDoc& doc, wxString& name, int parentId, bool folder) {
  if (name.empty()) name = folder ? doc.MakeUniqueFolderName() : doc.MakeUniquePageName();
  auto item = std::make_unique<CLoomPageItem>(folder ? CLoomPageItem::kFolder : CLoomPageItem::kPage, name,
                                              doc.GetFreePageId());
  CLoomPageItem* added = item.get();
  const int id = added->GetPageId();
  added->GetPage()->SetDocument(&doc);
  added->GetPage()->SetPageItem(added);
  added->GetPage()->m_name = name;
  if (parentId == -1) {
    doc.GetItems().push_back(std::move(item));
  } else if (CLoomPageItem* parent = doc.FindPageItemById(parentId)) {
    parent->AddChild(std::move(item));
  } else {
    // No such parent: nothing joins the site, nothing changes.
    return id;
  }
  doc.Modify(true);
  added->GetPage()->SetModified(true);
  doc.PropagatePageChange(added, nullptr);
  for (const auto& top : doc.GetItems()) doc.UpdateSiteNavigation(top.get(), 0);
  return id;
}
}  // namespace

int CLoomDoc::AddPage(wxString& name, int parentId) { return AddSiteItem(*this, name, parentId, false); }
int CLoomDoc::AddFolder(wxString& name, int parentId) { return AddSiteItem(*this, name, parentId, true); }

// ---- Objects --------------------------------------------------------------------

int CLoomDoc::AddObject(CLoomPageItem* item, std::unique_ptr<CLoomObject> owned, bool refresh) {
  if (!item || !owned) return -1;
  CLoomPage& page = *item->GetPage();
  CLoomObject* object = page.AddObject(std::move(owned));

  Modify(true);
  page.SetModified(true);
  PropagatePageChange(item, nullptr);

  object->SetDocument(this);
  object->SetPage(&page);

  if (object->GetStyle().backgroundMode[0] == CLoomStyle::kBackgroundTransparent)
    if (auto* defaults = dynamic_cast<CNewObjectDefaults*>(object))
      defaults->SetInheritedBackgroundColor(page.m_backgroundColour);

  // The object is in the list already, so an id it brings counts as taken.
  int candidate = 0;
  for (bool clash = true; clash;) {
    clash = false;
    for (size_t i = 0; i < page.GetObjectCount(); ++i) {
      if (page.GetObject(i)->GetId() == candidate) {
        candidate = candidate + 1;
        clash = true;
        break;
      }
    }
  }
  object->SetId(candidate);
  object->SetName(MakeUniqueObjectName(item, object->GetTypeName()));

  object->OnSiteChanged();
  object->m_options[0] = m_includeVisibility ? 1 : 0;

  if (object->SupportsTheme() && object->m_useTheme) {
    if (IsKind(object, KindRole::Shape))
      SetOutputFormat(*object, kShapeSvg);
    else if (IsKind(object, KindRole::Logo))
      SetOutputFormat(*object, kLogoCss);
    else if (IsKind(object, KindRole::Line))
      SetOutputFormat(*object, kLineSvg);
    else if (IsKind(object, KindRole::Polygon))
      SetOutputFormat(*object, kPolygonCss);
    else if (IsKind(object, KindRole::Card))
      if (auto* defaults = dynamic_cast<CNewObjectDefaults*>(object)) defaults->SetItemsUseTheme(true);
  }

  if (refresh && !m_detached) DocumentHost().RefreshObjectManager(true);
  return candidate;
}
