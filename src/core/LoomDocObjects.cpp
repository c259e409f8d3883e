// The document's operations on the objects of its pages: ids, look-ups, the
// hit test, removal, the modified flags (with their spread to the pages that
// embed a changed page) and the walks that call one object operation on every
// object of the site.
//
// The page-object classes live in the objects layer; they are recognised here
// by their registered class names and read through the interfaces of the
// object base.

#include "core/HitTestScope.h"
#include "core/LoomDoc.h"
#include "core/LoomObject.h"
#include "core/LoomPage.h"
#include "core/LoomView.h"
#include "core/ObjectKind.h"

#include <wx/docview.h>

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

namespace {

// Master type of a page that uses another page as its master page.
constexpr int kMasterTypePage = 1;

const wxString kPageLinkPrefix = "smartlink://page";

// The page id named by the first "smartlink://page" in the text: the five
// characters after the prefix read as a decimal number; -1 when there is no
// prefix or no number.
int PageIdInLink(const wxString& text) {
  const int at = text.Find(kPageLinkPrefix);
  if (at == wxNOT_FOUND) return -1;
  const wxString digits = text.Mid(size_t(at) + kPageLinkPrefix.length(), 5);
  long value = 0;
  size_t used = 0;
  for (; used < digits.length() && digits[used] >= '0' && digits[used] <= '9'; ++used)
    value = value * 10 + (digits[used] - '0');
  return used == 0 ? -1 : int(value);
}

bool IsEmbeddedPageObject(const CLoomObject* object) { return IsKind(object, KindRole::EmbeddedPage); }
bool IsMasterPageObject(const CLoomObject* object) { return IsKind(object, KindRole::MasterPage); }
bool IsContainer(const CLoomObject* object) { return HasTrait(object, KindTrait::Container); }

// The page an embedded-page object shows, or null.
CLoomPage* ShownPage(const CLoomObject* object) {
  CLoomObject::ContainerRelations* relations = CLoomObject::RelationsOf(object);
  return relations ? relations->GetShownPage() : nullptr;
}

// Whether the embedded-page object shows the page with that id.
bool ShowsPage(const CLoomObject* object, int pageId) {
  if (!IsEmbeddedPageObject(object)) return false;
  const CLoomPage* shown = ShownPage(object);
  return shown && shown->GetPageItem() && shown->GetPageItem()->GetPageId() == pageId;
}

// The size of what the embedded-page object shows: the largest right and
// bottom edges (inclusive) of the shown page's top-level objects; 0 x 0 with
// no page or inside a flow container.
wxSize EmbeddedContentSize(const CLoomObject* object) {
  const CLoomPage* shown = ShownPage(object);
  if (!shown || object->IsInFlowContainer()) return wxSize(0, 0);
  int width = 0, height = 0;
  for (size_t i = 0; i < shown->GetObjectCount(); ++i) {
    const CLoomObject* o = shown->GetObject(i);
    if (o->GetParentId() != -1) continue;
    const wxRect& r = o->GetRect();
    width = std::max(width, r.x + r.width - 1);
    height = std::max(height, r.y + r.height - 1);
  }
  return wxSize(width, height);
}

int FindBreakpoint(const CLoomPage& page, int width, int orientation) {
  for (size_t i = 0; i < page.m_breakpoints.size(); ++i)
    if (page.m_breakpoints[i].width == width && page.m_breakpoints[i].orientation == orientation)
      return int(i);
  return -1;
}

void RemeasureInRecord(CLoomObject* object, CBreakPoint& record) {
  if (CBreakPointState* state = record.FindObjectState(object->GetId())) {
    const wxSize size = EmbeddedContentSize(object);
    state->rect.width = size.x;
    state->rect.height = size.y;
  }
}

// The object sets its rectangle again, which makes an embedded page recompute
// its size; a lock must not stop that.
void RemeasureLive(CLoomObject* object) {
  if (IsMasterPageObject(object)) return;
  const bool locked = object->IsLocked();
  object->SetLocked(false);
  object->SetRect(object->GetRect(), object->GetView());
  object->SetLocked(locked);
}

bool IsValidIndex(const CLoomPage& page, int index) {
  return index >= 0 && size_t(index) < page.m_breakpoints.size();
}

// Calls the function on the item and every item below it, a node before its
// children, with an explicit stack (deep trees of a damaged file).
void ForEachItem(CLoomPageItem* start, const std::function<void(CLoomPageItem&)>& visit) {
  std::vector<CLoomPageItem*> stack{start};
  while (!stack.empty()) {
    CLoomPageItem* item = stack.back();
    stack.pop_back();
    visit(*item);
    const auto& children = item->GetChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(it->get());
  }
}

// A single-pixel hit test at the point.
bool IsHit(CLoomObject* object, const wxPoint& point) { return object->HitTest(wxRect(point, wxSize(1, 1))); }
// Its geometric part alone: where this is false, so is IsHit.
bool Touches(const CLoomObject* object, const wxPoint& point) {
  return object->OutlineTouches(wxRect(point, wxSize(1, 1)));
}
bool IsShown(const CLoomObject* object) { return object->IsVisible() && object->IsVisibleInContainer(); }

// The page's first object in list order with the id, or null.
CLoomObject* FirstWithId(const CLoomPage& page, int id) {
  for (size_t i = 0; i < page.GetObjectCount(); ++i)
    if (page.GetObject(i)->GetId() == id) return page.GetObject(i);
  return nullptr;
}

// The first object with the id, read from the open hit test scope's index.
CLoomObject* FirstWithParentId(const CLoomPage& page, int id) {
  if (CHitTestScope* scope = CHitTestScope::For(&page)) return scope->FirstWithId(id);
  return FirstWithId(page, id);
}

// The hit child of the container (topmost first), descending into child
// containers; null when no direct child is hit. `touched` holds the page's
// objects whose outline the point touches, in list order: only they can be
// hit. The depth bound keeps a damaged page whose containers name each other
// as parents from recursing without end.
CLoomObject* FindHitChild(const CLoomPage& page, const std::vector<CLoomObject*>& touched,
                          CLoomObject* container, const wxPoint& point, int depth) {
  if (depth > 64) return nullptr;
  for (size_t i = touched.size(); i-- > 0;) {
    CLoomObject* o = touched[i];
    if (o == container) continue;
    if (o->GetParentId() == -1 || o->GetParentId() != container->GetId()) continue;
    if (!IsHit(o, point) || !IsShown(o)) continue;
    // A damaged page may hold two objects of one id: the parent is the first.
    if (FirstWithParentId(page, o->GetParentId()) != container) continue;
    if (!IsContainer(o)) return o;
    CLoomObject* inner = FindHitChild(page, touched, o, point, depth + 1);
    return inner ? inner : o;
  }
  return nullptr;
}

int SmallestFreeId(const CLoomPage& page, int (*idOf)(const CLoomObject*)) {
  std::set<int> used;
  for (size_t i = 0; i < page.GetObjectCount(); ++i) used.insert(idOf(page.GetObject(i)));
  int candidate = 0;
  while (used.count(candidate)) ++candidate;
  return candidate;
}

}  // namespace

// ---- Look-ups and ids ---------------------------------------------------------------

CLoomObject* CLoomDoc::FindObjectById(CLoomPage* page, int id) const {
  return page ? FirstWithId(*page, id) : nullptr;
}

CLoomObject* CLoomDoc::FindObjectById(CLoomPageItem* item, int id) const {
  return item ? FirstWithId(*item->GetPage(), id) : nullptr;
}

int CLoomDoc::GetFreeObjectId(CLoomPageItem* item) const {
  if (!item) return 0;
  return SmallestFreeId(*item->GetPage(), [](const CLoomObject* o) { return o->GetId(); });
}

int CLoomDoc::GetFreeGroupId(CLoomPageItem* item) const {
  if (!item) return 0;
  // The group id is the integer stored after the parent id.
  return SmallestFreeId(*item->GetPage(), [](const CLoomObject* o) { return o->m_secondId; });
}

// ---- The hit test -----------------------------------------------------------------

CLoomObject* CLoomDoc::ObjectAtPoint(CLoomPageItem* item, const wxPoint& point) const {
  if (!item) return nullptr;
  const CLoomPage& page = *item->GetPage();
  const size_t count = page.GetObjectCount();
  // Parents are found through an index, and each chain of containers is
  // walked once, for the whole look-up.
  CHitTestScope scope(&page);
  // One pass over the page finds the objects whose outline the point
  // touches; every hit is one of them, so the passes below ask only those.
  // The ids are read on the way for the scope's index of parents.
  std::vector<CLoomObject*> touched;
  std::vector<int> ids(count);
  for (size_t i = 0; i < count; ++i) {
    CLoomObject* o = page.GetObject(i);
    ids[i] = o->GetId();
    if (Touches(o, point)) touched.push_back(o);
  }
  scope.SetIds(std::move(ids));
  // Badges sit on other objects and are always reachable.
  for (size_t i = touched.size(); i-- > 0;) {
    CLoomObject* o = touched[i];
    if (IsKind(o, KindRole::Badge) && IsHit(o, point) && IsShown(o)) return o;
  }
  // The topmost container hit is searched for a child; only that container.
  for (size_t i = touched.size(); i-- > 0;) {
    CLoomObject* o = touched[i];
    if (!IsContainer(o) || !IsHit(o, point) || !o->IsVisible()) continue;
    if (CLoomObject* child = FindHitChild(page, touched, o, point, 0)) return child;
    break;
  }
  for (size_t i = touched.size(); i-- > 0;) {
    CLoomObject* o = touched[i];
    if (IsHit(o, point) && IsShown(o)) return o;
  }
  return nullptr;
}

// ---- Removing and modified flags ------------------------------------------------------

std::unique_ptr<CLoomObject> CLoomDoc::RemoveObject(CLoomPageItem* item, CLoomObject* object) {
  if (!object) return nullptr;
  std::unique_ptr<CLoomObject> taken;
  if (item) taken = item->GetPage()->RemoveObject(object);
  Modify(true);
  if (item) {
    item->GetPage()->SetModified(true);
    PropagatePageChange(item, nullptr);
  }
  CDocumentHost& host = DocumentHost();
  if (!m_detached) {
    host.RemoveFromSelection(object);
    host.RefreshObjectManager(true);
  }
  return taken;
}

void CLoomDoc::SetPageModified(CLoomPageItem* item) {
  Modify(true);
  if (!item) return;
  item->GetPage()->SetModified(true);
  PropagatePageChange(item, nullptr);
}

void CLoomDoc::PropagatePageChange(CLoomPageItem* changed, CLoomPageItem* into) {
  if (!changed) return;
  const CLoomPage& a = *changed->GetPage();
  const int pageId = changed->GetPageId();
  std::vector<CLoomPageItem*> stack;
  if (into) {
    stack.push_back(into);
  } else {
    for (auto it = m_items.rbegin(); it != m_items.rend(); ++it) stack.push_back(it->get());
  }
  while (!stack.empty()) {
    CLoomPageItem* target = stack.back();
    stack.pop_back();
    // The walk does not descend below the changed page itself.
    if (target == changed) continue;
    CLoomPage& b = *target->GetPage();
    for (size_t i = 0; i < b.GetObjectCount(); ++i) {
      CLoomObject* e = b.GetObject(i);
      if (!ShowsPage(e, pageId)) continue;
      if (a.m_activeBreakpoint == -1 && IsValidIndex(b, b.m_activeBreakpoint)) {
        const CBreakPoint& shown = b.m_breakpoints[size_t(b.m_activeBreakpoint)];
        if (FindBreakpoint(a, shown.width, shown.orientation) >= 0 || IsMasterPageObject(e))
          RemeasureInRecord(e, b.m_defaultLayout);
        else
          RemeasureLive(e);
      } else if (a.m_activeBreakpoint == -1) {
        // B's default layout (or an active index that names no breakpoint).
        for (CBreakPoint& record : b.m_breakpoints)
          if (FindBreakpoint(a, record.width, record.orientation) < 0) RemeasureInRecord(e, record);
        RemeasureLive(e);
      } else if (IsValidIndex(a, a.m_activeBreakpoint)) {
        const CBreakPoint& shown = a.m_breakpoints[size_t(a.m_activeBreakpoint)];
        const int index = FindBreakpoint(b, shown.width, shown.orientation);
        if (index == b.m_activeBreakpoint && index >= 0)
          RemeasureLive(e);
        else if (index >= 0)
          RemeasureInRecord(e, b.m_breakpoints[size_t(index)]);
      }
      b.SetModified(true);
    }
    const auto& children = target->GetChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(it->get());
  }
}

bool CLoomDoc::DependsOnPage(const CLoomPageItem* a, const CLoomPageItem* b) const {
  if (!a || !b || a == b) return false;
  const CLoomPage& page = *b->GetPage();
  if (!page.m_masterPageLink.empty() && page.m_masterType == kMasterTypePage &&
      PageIdInLink(page.m_masterPageLink) == a->GetPageId())
    return true;
  for (size_t i = 0; i < page.GetObjectCount(); ++i)
    if (ShowsPage(page.GetObject(i), a->GetPageId())) return true;
  return false;
}

// ---- Site-wide walks ----------------------------------------------------------------

namespace {

// Visits the item (null: every top-level item in order) and everything below.
void WalkSite(CLoomDoc::Items& items, CLoomPageItem* item, const std::function<void(CLoomPageItem&)>& visit) {
  if (item) {
    ForEachItem(item, visit);
    return;
  }
  for (const auto& top : items) ForEachItem(top.get(), visit);
}

void ForEachObject(CLoomPage& page, const std::function<void(CLoomObject&)>& call) {
  for (size_t i = 0; i < page.GetObjectCount(); ++i) call(*page.GetObject(i));
}

}  // namespace

void CLoomDoc::UpdateSiteNavigation(CLoomPageItem* item, int reason, bool flag) {
  WalkSite(m_items, item, [reason, flag](CLoomPageItem& i) {
    ForEachObject(*i.GetPage(), [reason, flag](CLoomObject& o) { o.SynchroniseItems(reason, flag ? 1 : 0); });
  });
}

void CLoomDoc::RenameTheme(CLoomPageItem* item, const wxString& oldName, const wxString& newName) {
  wxView* view = GetFirstView();
  WalkSite(m_items, item, [&](CLoomPageItem& i) {
    CLoomPage& page = *i.GetPage();
    if (page.m_themeName == oldName) {
      page.m_themeName = newName;
      ForEachObject(page, [](CLoomObject& o) { o.ApplyTheme(); });
    }
    if (view) view->OnUpdate(nullptr, nullptr);
  });
  if (!item && view) view->OnUpdate(nullptr, nullptr);
}

void CLoomDoc::ClearCachedBitmaps(CLoomPageItem* item) {
  WalkSite(m_items, item, [](CLoomPageItem& i) {
    ForEachObject(*i.GetPage(), [](CLoomObject& o) { o.ClearCachedBitmap(); });
  });
}

void CLoomDoc::NotifySiteChanged(CLoomPageItem* item) {
  WalkSite(m_items, item,
           [](CLoomPageItem& i) { ForEachObject(*i.GetPage(), [](CLoomObject& o) { o.OnSiteChanged(); }); });
}

void CLoomDoc::FixUpLoadedObjects(CLoomPageItem* item) {
  WalkSite(m_items, item, [](CLoomPageItem& i) {
    ForEachObject(*i.GetPage(), [](CLoomObject& o) { o.OnDocumentLoaded(); });
  });
}

void CLoomDoc::ClearPublishedFlags(CLoomPageItem* item, bool recurse, bool pages, bool objects) {
  if (!item) return;
  std::vector<CLoomPageItem*> stack{item};
  while (!stack.empty()) {
    CLoomPageItem* it = stack.back();
    stack.pop_back();
    CLoomPage& page = *it->GetPage();
    if (it->IsPage() && !page.m_dontPublish) {
      if (pages) page.SetModified(false);
      if (objects) {
        page.m_objectsModified.fill(0);
        ForEachObject(page, [](CLoomObject& o) { o.SetModifiedSincePublish(false); });
      }
    }
    if (!recurse) break;
    const auto& children = it->GetChildren();
    for (auto c = children.rbegin(); c != children.rend(); ++c) stack.push_back(c->get());
  }
}
