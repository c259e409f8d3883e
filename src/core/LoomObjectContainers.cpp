// CLoomObject container relations and page queries. Page objects lie flat in
// their page's list; containment is only the parent id. These operations read
// those ids (and the few settings of the container classes, through
// ContainerRelations) to answer who holds an object, whether it is shown,
// whether it is laid out in flow or as a flex item, which object has a given
// name and of what kind, and a few page and document settings.
//
// Parent chains come from project files and may be damaged: every walk up a
// chain ends when it meets an object it has already passed.

#include "core/HitTestScope.h"
#include "core/LoomDoc.h"
#include "core/LoomObject.h"
#include "core/LoomPage.h"
#include "core/LoomView.h"
#include "core/ObjectKind.h"
#include "core/Style.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_set>
#include <vector>

namespace {

using R = CLoomObject::ContainerRelations;

int Setting(const CLoomObject* object, R::Setting setting) {
  const R* relations = CLoomObject::RelationsOf(object);
  return relations != nullptr ? relations->GetRelationSetting(setting) : 0;
}

bool IsLayoutGrid(const CLoomObject* o) {
  return IsKind(o, KindRole::LayoutGrid) || IsKind(o, KindRole::LayoutGridPro);
}

bool IsTabType(const CLoomObject* o) { return HasTrait(o, KindTrait::PanelContainer); }

// Card containers are flexbox containers in every mode.
bool IsFlexBox(const CLoomObject* o) {
  return IsKind(o, KindRole::FlexBoxContainer) || IsKind(o, KindRole::CardContainer);
}

// The objects of an embedded page object's shown page (one level).
CLoomPage* ShownPage(const CLoomObject* o) {
  if (!IsKind(o, KindRole::EmbeddedPage) && !IsKind(o, KindRole::MasterPage)) return nullptr;
  const R* relations = CLoomObject::RelationsOf(o);
  return relations != nullptr ? relations->GetShownPage() : nullptr;
}

// Visits the objects named `name`: the page's objects in order, an embedded
// page offering the objects of the page it shows in its place (one level),
// then the current master page the same way. The visitor gets the object
// and the embedded page that offered it (null for a direct hit) and returns
// true to stop.
using NameVisitor = std::function<bool(CLoomObject* found, CLoomObject* via)>;

// The names VisitPage visits, in the order it visits them, into the index.
void FillNameIndex(CLoomPage::NameIndex& index, const CLoomPage* page) {
  index.reserve(page->GetObjectCount());
  for (size_t i = 0; i < page->GetObjectCount(); ++i) {
    CLoomObject* o = page->GetObject(i);
    index[o->GetName()].push_back({o, nullptr});
    CLoomPage* shown = ShownPage(o);
    if (shown == nullptr || shown == page) continue;
    for (size_t j = 0; j < shown->GetObjectCount(); ++j) {
      CLoomObject* inner = shown->GetObject(j);
      index[inner->GetName()].push_back({inner, o});
    }
  }
}

// The index of a scope open on the page, or null. A scope leaves the index
// empty until the first look-up fills it (many pages are written without
// one); a page with objects always has names in a filled index.
const CLoomPage::NameIndex* NameIndexOf(const CLoomPage* page) {
  const CLoomPage::NameIndex* index = page->GetNameIndex();
  if (index != nullptr && index->empty() && page->GetObjectCount() > 0)
    // The index is the page's own working state, made by the scope.
    FillNameIndex(*const_cast<CLoomPage::NameIndex*>(index), page);
  return index;
}

bool VisitPage(CLoomPage* page, const wxString& name, const NameVisitor& visit) {
  if (page == nullptr) return false;
  if (const CLoomPage::NameIndex* index = NameIndexOf(page)) {
    const auto hits = index->find(name);
    if (hits == index->end()) return false;
    for (const CLoomPage::NameHit& hit : hits->second)
      if (visit(hit.found, hit.via)) return true;
    return false;
  }
  for (size_t i = 0; i < page->GetObjectCount(); ++i) {
    CLoomObject* o = page->GetObject(i);
    if (o->GetName() == name && visit(o, nullptr)) return true;
    CLoomPage* shown = ShownPage(o);
    if (shown == nullptr || shown == page) continue;
    for (size_t j = 0; j < shown->GetObjectCount(); ++j) {
      CLoomObject* inner = shown->GetObject(j);
      if (inner->GetName() == name && visit(inner, o)) return true;
    }
  }
  return false;
}

bool VisitNamed(const CLoomObject& self, const wxString& name, const NameVisitor& visit) {
  CLoomPage* page = self.GetPage();
  if (VisitPage(page, name, visit)) return true;
  CLoomPage* master = self.GetDocument() != nullptr ? self.GetDocument()->m_masterPage : nullptr;
  if (master != nullptr && master != page) return VisitPage(master, name, visit);
  return false;
}

// Whether the named target qualifies for IsNamedTargetOfKind.
bool QualifiesAsKind(const CLoomObject* o, int kind) {
  if (IsKind(o, KindRole::Layer) && Setting(o, R::kLayerMode) == kind) return true;
  const bool dialog = IsKind(o, KindRole::Dialog);
  switch (kind) {
    case 'B':
      if (IsKind(o, KindRole::Layer) && Setting(o, R::kLayerMode) == 6 && Setting(o, R::kModal) == 1)
        return true;
      return dialog && Setting(o, R::kModal) == 1;
    case 6:
      return dialog && Setting(o, R::kModal) == 0;
    case 'M': {
      if (!IsKind(o, KindRole::Card)) return false;
      const int modal = Setting(o, R::kCardModalMode);
      return modal != 0 && modal != 5;
    }
    case 'X':
      return IsKind(o, KindRole::ToolTip);
    default:
      return false;
  }
}

bool LayoutRuleApplies(const CLoomObject& object) {
  if (!object.SupportsBreakpoints()) return false;
  const CBreakPointEasy& easy = object.m_breakpointEasy;
  if (easy.breakpoint.empty()) return false;
  const CLoomPage* page = object.GetPage();
  const CLoomPageItem* item = page != nullptr ? page->GetPageItem() : nullptr;
  if (item == nullptr) return false;
  return easy.GetBreakpointWidth() >= item->GetPageWidth();
}

}  // namespace

CLoomObject::ContainerRelations* CLoomObject::RelationsOf(const CLoomObject* object) {
  return dynamic_cast<ContainerRelations*>(const_cast<CLoomObject*>(object));
}

void CLoomObject::UpdateViews() {
  if (m_document != nullptr) m_document->UpdateAllViews(nullptr, nullptr);
}

CLoomObject* CLoomObject::GetParent() const {
  if (m_parentId == -1 || m_page == nullptr) return nullptr;
  if (CHitTestScope* scope = CHitTestScope::For(m_page)) return scope->FirstWithId(m_parentId);
  if (m_document != nullptr) return m_document->FindObjectById(m_page, m_parentId);
  return m_page->FindObjectById(m_parentId);
}

CLoomObject* CLoomObject::GetLayoutParent() const {
  if (m_parentId == -1) return nullptr;
  CLoomPage* master = m_document != nullptr ? m_document->m_masterPage : nullptr;
  if (m_id > 24999 && master != nullptr && master->FindObjectById(m_id) != nullptr) {
    const std::int64_t shifted = std::int64_t(m_parentId) + 25000;
    if (shifted > INT32_MAX) return nullptr;
    return master->FindObjectById(int(shifted));
  }
  return GetParent();
}

bool CLoomObject::IsVisible() const {
  CHitTestScope* scope = CHitTestScope::For(m_page);
  std::vector<const CLoomObject*> passed;
  std::unordered_set<const CLoomObject*> passedSet;  // beside a long chain only
  const CLoomObject* o = this;
  bool visible = true;
  for (;;) {
    if (scope != nullptr) {
      const int known = scope->Known(CHitTestScope::kVisible, o);
      if (known >= 0) {
        visible = known == 1;
        break;
      }
    }
    passed.push_back(o);
    if (!o->m_visible) {
      visible = false;
      break;
    }
    const CLoomObject* parent = o->GetParent();
    if (parent == nullptr || parent == o) break;
    // A cycle of parents: the answer depends on where the walk began, so it
    // is not kept.
    bool cycle = false;
    if (passed.size() <= 32) {
      cycle = std::find(passed.begin(), passed.end(), parent) != passed.end();
    } else {
      if (passedSet.empty()) passedSet.insert(passed.begin(), passed.end() - 1);
      passedSet.insert(o);
      cycle = passedSet.count(parent) != 0;
    }
    if (cycle) return true;
    o = parent;
  }
  // Every object passed is shown exactly when the end of the chain is.
  if (scope != nullptr)
    for (const CLoomObject* p : passed) scope->Keep(CHitTestScope::kVisible, p, visible);
  return visible;
}

bool CLoomObject::IsInFlowContainer() const {
  const CLoomObject* parent = GetLayoutParent();
  if (parent == nullptr) return false;
  if (IsLayoutGrid(parent)) return true;
  if (IsTabType(parent) && Setting(parent, R::kTabLayout) == 1) return true;
  if (IsKind(parent, KindRole::CardContainer)) return Setting(parent, R::kCardMode) == 1;
  if (IsKind(parent, KindRole::Layer)) {
    const int layout = Setting(parent, R::kLayerLayout);
    if (layout == 1 || layout == 2) return true;
  }
  if (IsKind(parent, KindRole::Table)) return true;
  if (IsKind(parent, KindRole::FlexGrid)) return Setting(parent, R::kGridLayoutMode) == 1;
  return false;
}

CLoomObject* CLoomObject::GetFlexParent() const {
  CLoomObject* parent = GetLayoutParent();
  if (parent == nullptr) return nullptr;
  if (IsKind(parent, KindRole::FlexGrid) && Setting(parent, R::kGridLayoutMode) == 0) return parent;
  if (IsFlexBox(parent)) return parent;
  return nullptr;
}

bool CLoomObject::IsInFlexContainer() const { return GetFlexParent() != nullptr; }

namespace {
// The flex direction and align-items that apply to the object in its flex
// parent: a flex grid answers for the object's cell.
void FlexContext(const CLoomObject& object, const CLoomObject& parent, int& direction, int& alignItems) {
  direction = 0;
  alignItems = 0;
  const R* relations = CLoomObject::RelationsOf(&parent);
  if (relations == nullptr) return;
  if (KindOf(parent).Is(KindRole::FlexGrid)) {
    relations->GetChildCellFlex(object.GetId(), direction, alignItems);
    return;
  }
  direction = relations->GetRelationSetting(R::kFlexDirection);
  alignItems = relations->GetRelationSetting(R::kAlignItems);
}
}  // namespace

bool CLoomObject::HasFixedWidth() const {
  const CLoomObject* parent = GetFlexParent();
  if (parent == nullptr) return true;
  int direction = 0, alignItems = 0;
  FlexContext(*this, *parent, direction, alignItems);
  const bool column = direction == 2 || direction == 3;
  if (column) return GetEffectiveAlignSelf(alignItems) != 3;
  return m_style.flexGrow == 0 && m_style.flexShrink == 0;
}

bool CLoomObject::HasFixedHeight() const {
  const CLoomObject* parent = GetFlexParent();
  if (parent == nullptr) return true;
  int direction = 0, alignItems = 0;
  FlexContext(*this, *parent, direction, alignItems);
  const bool column = direction == 2 || direction == 3;
  if (!column) return GetEffectiveAlignSelf(alignItems) != 3;
  return m_style.flexGrow == 0 && m_style.flexShrink == 0;
}

bool CLoomObject::NeedsOuterWrapper() const {
  const CObjectKind& kind = KindOf(*this);
  if (kind.Is(KindRole::LayoutGridPro)) return true;
  if (IsFlexBox(this) && Setting(this, R::kWrapperOption) != 0) return true;
  if (kind.Is(KindRole::Picture)) return true;
  if (kind.Is(KindRole::Carousel) && Setting(this, R::kWrapperOption) != 0) return true;
  if (kind.Is(KindRole::Form) && !kind.Is(KindRole::Layer) && !kind.Is(KindRole::Addon)) return true;
  if (kind.Is(KindRole::SlideShow) && Setting(this, R::kSlideShowMode) == 4) return true;
  if (kind.Is(KindRole::Text) && (IsInFlowContainer() || GetFlexParent() != nullptr)) return true;
  return HasOuterWrapper();
}

// ---- Named objects -------------------------------------------------------------

CLoomPage::NameIndexScope::NameIndexScope(CLoomPage* page) {
  CLoomPage* master = page != nullptr && page->GetDocument() != nullptr ? page->GetDocument()->m_masterPage : nullptr;
  for (CLoomPage* p : {page, master}) {
    if (p == nullptr || p->m_nameIndex != nullptr) continue;
    p->m_nameIndex = std::make_unique<NameIndex>();  // filled at the first look-up
    m_indexed.push_back(p);
  }
}

CLoomPage::NameIndexScope::~NameIndexScope() {
  for (CLoomPage* p : m_indexed) p->m_nameIndex.reset();
}

CLoomObject* CLoomObject::FindNamedObject(const wxString& name) const {
  CLoomObject* result = nullptr;
  VisitNamed(*this, name, [&](CLoomObject* found, CLoomObject*) {
    result = found;
    return true;
  });
  return result;
}

bool CLoomObject::IsJQueryButtonTarget(const wxString& name) const {
  const CLoomObject* found = FindNamedObject(name);
  if (found == nullptr || !IsKind(found, KindRole::IconButton)) return false;
  const ContainerRelations* relations = RelationsOf(found);
  return relations == nullptr || !relations->IsPlainButton();
}

bool CLoomObject::FindObjectByName(const wxString& name, KindRole role) const {
  return IsKind(FindNamedObject(name), role);
}

bool CLoomObject::IsNamedTargetOfKind(const wxString& name, int kind) const {
  // A named object that does not qualify does not end the search.
  return VisitNamed(*this, name,
                    [kind](CLoomObject* found, CLoomObject*) { return QualifiesAsKind(found, kind); });
}

bool CLoomObject::UsesDisplayToggle(const wxString& name) const {
  if (m_document != nullptr && m_document->m_hideWithDisplay) return true;
  bool answer = false;
  VisitNamed(*this, name, [&answer](CLoomObject* found, CLoomObject* via) {
    if (via != nullptr) {
      // The embedded page reports the name as its own.
      answer = true;
      return true;
    }
    const CLoomObject* o = found;
    answer = IsKind(o, KindRole::LayoutGridPro) || IsFlexBox(o) || IsKind(o, KindRole::FlexGrid) ||
             (IsKind(o, KindRole::Carousel) &&
              (Setting(o, R::kCarouselFlag1) != 0 || Setting(o, R::kCarouselFlag2) != 0)) ||
             (IsKind(o, KindRole::Layer) && Setting(o, R::kLayerMode) == 5) || o->IsInFlowContainer() ||
             o->GetFlexParent() != nullptr;
    return true;
  });
  return answer;
}

bool CLoomObject::NamedObjectNeedsOuterWrapper(const wxString& name) const {
  if (const CLoomObject* found = FindNamedObject(name)) return found->NeedsOuterWrapper();
  // A master page used through a smart link: search its objects too.
  if (m_page == nullptr || m_document == nullptr) return false;
  static const wxString prefix = "smartlink://page";
  const wxString& link = m_page->m_masterPageLink;
  if (link.empty() || m_page->m_masterPageOff) return false;
  const int at = link.Find(prefix);
  if (at == wxNOT_FOUND) return false;
  long pageId = 0;
  const wxString digits = link.Mid(size_t(at) + prefix.length(), 5);
  if (digits.length() != 5 || !digits.IsNumber() || !digits.ToLong(&pageId)) return false;
  const CLoomPageItem* item = m_document->FindPageItemById(int(pageId));
  const CLoomPage* master = item != nullptr ? item->GetPage() : nullptr;
  if (master == nullptr) return false;
  if (const CLoomPage::NameIndex* index = NameIndexOf(master)) {
    const auto hits = index->find(name);
    if (hits == index->end()) return false;
    for (const CLoomPage::NameHit& hit : hits->second)
      if (hit.via == nullptr) return hit.found->NeedsOuterWrapper();
    return false;
  }
  for (size_t i = 0; i < master->GetObjectCount(); ++i) {
    const CLoomObject* o = master->GetObject(i);
    if (o->GetName() == name) return o->NeedsOuterWrapper();
  }
  return false;
}

bool CLoomObject::TargetsOuterWrapper(const wxString& name) const {
  const CLoomObject* found = FindNamedObject(name);
  if (found != nullptr) {
    const CObjectKind& kind = KindOf(*found);
    if (kind.Has(KindTrait::AnimatesOwnElement)) return false;
    if (kind.Has(KindTrait::AnimatesWrapper)) return true;
    if (kind.Has(KindTrait::AnimatesOwnElementUnlessWrapped)) return false;
  }
  return NamedObjectNeedsOuterWrapper(name);
}

CLoomObject* CLoomObject::FindObjectByIdEverywhere(int id) const {
  if (m_extraObjects != nullptr) {
    const std::int64_t shifted = std::int64_t(id) + 25000;
    for (CLoomObject* o : *m_extraObjects) {
      if (o == nullptr) continue;
      if (o->GetId() == id || (o->GetId() > 25000 && o->GetId() == shifted)) return o;
    }
  }
  if (m_page != nullptr)
    if (CLoomObject* o = m_page->FindObjectById(id)) return o;
  CLoomPage* master = m_document != nullptr ? m_document->m_masterPage : nullptr;
  return master != nullptr ? master->FindObjectById(id) : nullptr;
}

CLoomPageItem* CLoomObject::FindParentPageItem(CLoomPageItem* from, const CLoomPageItem* target) const {
  if (target == nullptr) return nullptr;
  std::vector<CLoomPageItem*> stack;
  if (from != nullptr) {
    stack.push_back(from);
  } else if (m_document != nullptr) {
    const auto& items = m_document->GetItems();
    for (auto it = items.rbegin(); it != items.rend(); ++it) stack.push_back(it->get());
  }
  // Depth first, children in order; an explicit stack keeps a deep site tree
  // off the call stack.
  while (!stack.empty()) {
    CLoomPageItem* item = stack.back();
    stack.pop_back();
    const auto& children = item->GetChildren();
    for (const auto& child : children)
      if (child.get() == target) return item;
    for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(it->get());
  }
  return nullptr;
}

bool CLoomObject::LinksToOwnPage(const wxString& link) const {
  if (m_document == nullptr || m_page == nullptr) return false;
  const CLoomPageItem* item = m_document->FindPageBySmartLink(link);
  return item != nullptr && item->GetPage() == m_page;
}

// ---- Page and document settings ------------------------------------------------

bool CLoomObject::IsHtml5Page() const { return m_page != nullptr && m_page->m_documentType == 3; }
bool CLoomObject::IsXhtmlPage() const { return m_page != nullptr && m_page->m_documentType == 2; }
bool CLoomObject::IsPageUtf8() const { return m_page != nullptr && m_page->m_charset == "UTF-8"; }
bool CLoomObject::PageHasBreakpoints() const { return m_page != nullptr && m_page->GetBreakpointCount() > 0; }
bool CLoomObject::IsPageLayoutOption() const { return m_page != nullptr && m_page->m_pageLayout == 1; }

bool CLoomObject::HasTransitionFor(const wxString& property) const {
  return std::any_of(m_transitions.begin(), m_transitions.end(),
                     [&property](const CTransition& t) { return t.m_property == property; });
}

wxString CLoomObject::GetHiddenStyle() const {
  return m_document != nullptr && m_document->m_hideWithDisplay ? "display:none;" : "visibility:hidden;";
}

wxString CLoomObject::GetCssClassName() const {
  // The object's class name is its CSS class.
  return m_className;
}

bool CLoomObject::HasThemeStyle() const {
  return m_document != nullptr && m_document->GetTheme(m_className, m_page, 0, false) != nullptr;
}

void CLoomObject::ResetWrapParent() {
  if (m_parentId == -1 || m_document == nullptr || m_view == nullptr) return;
  CLoomObject* parent = m_document->FindObjectById(m_view->GetPage(), m_parentId);
  if (parent == nullptr || parent == this || !IsKind(parent, KindRole::FloatingText)) return;
  ContainerRelations* relations = RelationsOf(parent);
  if (relations != nullptr && relations->GetRelationSetting(ContainerRelations::kWrapMode) == 2)
    relations->ResetTextPieces();
}

bool CLoomObject::UseImageSizeAttributes() const {
  return m_document != nullptr && m_document->m_imageSizeAttributes;
}
bool CLoomObject::UseMicrodata() const { return m_document != nullptr && m_document->m_microdata; }
bool CLoomObject::UseSemanticTags() const { return m_document != nullptr && m_document->m_semanticTags; }
bool CLoomObject::AreIconFontsDisabled() const {
  return m_document != nullptr && m_document->m_iconFontsDisabled;
}

int CLoomObject::GetBreakpointAlignment(int defaultValue) const {
  if (LayoutRuleApplies(*this) && m_breakpointEasy.alignment != 0) return m_breakpointEasy.alignment - 1;
  return defaultValue;
}

void CLoomObject::SplitAtBlanks(const wxString& text, wxArrayString& list) {
  list.Clear();
  wxString run;
  for (wxUniChar ch : text) {
    if (ch == '\t' || ch == '\r' || ch == ' ') {
      if (!run.empty()) list.Add(run);
      run.clear();
    } else {
      run += ch;
    }
  }
  if (!run.empty()) list.Add(run);
}

CLoomObject* CLoomObject::FindBadge() const {
  if (!CanBeTarget() || m_page == nullptr) return nullptr;
  for (size_t i = 0; i < m_page->GetObjectCount(); ++i) {
    CLoomObject* o = m_page->GetObject(i);
    if (o == this || !IsKind(o, KindRole::Badge)) continue;
    const auto* badge = dynamic_cast<const BadgeTarget*>(o);
    if (badge != nullptr && badge->GetBadgeTargetName() == m_name) return o;
  }
  return nullptr;
}

bool CLoomObject::HasBadge() const { return FindBadge() != nullptr; }
