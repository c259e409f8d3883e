// The document's operations on page objects: free ids, the hit test in
// z-order, removal, and the spread of a page change to the pages that embed
// it (ending on cycles), plus the site-wide walks.
#include "core/CoreHooks.h"
#include "core/LoomDoc.h"
#include "core/LoomObject.h"
#include "core/LoomPage.h"
#include "core/ObjectKind.h"
#include "support/StandIns.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Test kinds with the roles the document asks about, standing in for the
// objects layer.
class CTestFormKind : public CLoomObject {
  wxDECLARE_DYNAMIC_CLASS(CTestFormKind);
};
LOOMTEST_STAND_IN(CTestFormKind, CLoomObject);
LOOM_REGISTER_KIND(CTestFormKind, 0, "Unknown", KindRole::Form, {KindTrait::Container});

class CTestBadgeKind : public CLoomObject {
  wxDECLARE_DYNAMIC_CLASS(CTestBadgeKind);
};
LOOMTEST_STAND_IN(CTestBadgeKind, CLoomObject);
LOOM_REGISTER_KIND(CTestBadgeKind, 0, "Unknown", KindRole::Badge, {});

class CTestEmbeddedPageKind : public CLoomObject, public CLoomObject::ContainerRelations {
 public:
  wxString ref;  // "smartlink://page%05d"
  int setRects = 0;
  bool lockedWhenSet = false;
  CLoomPage* GetShownPage() const override {
    CLoomPageItem* item = m_document ? m_document->FindPageBySmartLink(ref) : nullptr;
    return item ? item->GetPage() : nullptr;
  }
  void SetRect(const wxRect& rect, CLoomView* view) override {
    ++setRects;
    lockedWhenSet = IsLocked();
    CLoomObject::SetRect(rect, view);
  }

 private:
  wxDECLARE_DYNAMIC_CLASS(CTestEmbeddedPageKind);
};
LOOMTEST_STAND_IN(CTestEmbeddedPageKind, CLoomObject);
LOOM_REGISTER_KIND(CTestEmbeddedPageKind, 0, "Unknown", KindRole::EmbeddedPage, {});

class CTestMasterPageKind : public CTestEmbeddedPageKind {
  wxDECLARE_DYNAMIC_CLASS(CTestMasterPageKind);
};
LOOMTEST_STAND_IN(CTestMasterPageKind, CTestEmbeddedPageKind);
LOOM_REGISTER_KIND(CTestMasterPageKind, 0, "Unknown", KindRole::MasterPage, {});

// Records the walks' calls.
class Probe : public CLoomObject {
 public:
  std::vector<int> syncs;
  int applied = 0, siteChanged = 0, loaded = 0;
  void SynchroniseItems(int a, int b) override { syncs.push_back(a * 10 + b); }
  void ApplyTheme() override { ++applied; }
  void OnSiteChanged() override { ++siteChanged; }
  void OnDocumentLoaded() override { ++loaded; }

 private:
  wxDECLARE_DYNAMIC_CLASS(Probe);
};
LOOMTEST_STAND_IN(Probe, CLoomObject);

class Host : public CDocumentHost {
 public:
  std::vector<CLoomObject*> deselected;
  int refreshes = 0;
  void RefreshObjectManager(bool force) override { refreshes += force ? 1 : 100; }
  void RemoveFromSelection(CLoomObject* object) override { deselected.push_back(object); }
};

struct Site {
  CLoomDoc doc;
  CLoomPageItem* Page(const wxString& name, int id, CLoomPageItem* parent = nullptr) {
    auto item = std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, name, id);
    return parent ? parent->AddChild(std::move(item)) : doc.AddItem(std::move(item));
  }
  template <class T = CLoomObject>
  T* Add(CLoomPageItem* item, int id, const wxRect& rect, int parent = -1) {
    auto object = std::make_unique<T>();
    object->SetId(id);
    object->SetParentId(parent);
    object->m_rect = rect;
    T* raw = object.get();
    item->GetPage()->AddObject(std::move(object));
    return raw;
  }
  CTestEmbeddedPageKind* Embed(CLoomPageItem* on, CLoomPageItem* shown, int id, const wxRect& rect) {
    auto* e = Add<CTestEmbeddedPageKind>(on, id, rect);
    e->ref = wxString::Format("smartlink://page%05d", shown->GetPageId());
    return e;
  }
};

}  // namespace

TEST(DocObjects, FreeIdsFillTheFirstGap) {
  Site s;
  CLoomPageItem* p = s.Page("index", 0);
  EXPECT_EQ(s.doc.GetFreeObjectId(p), 0);
  EXPECT_EQ(s.doc.GetFreeGroupId(p), 0);
  CLoomObject* a = s.Add(p, 0, {0, 0, 5, 5});
  CLoomObject* b = s.Add(p, 1, {0, 0, 5, 5});
  s.Add(p, 2, {0, 0, 5, 5});
  delete s.doc.RemoveObject(p, b).release();
  EXPECT_EQ(s.doc.GetFreeObjectId(p), 1);
  a->m_secondId = 0;
  EXPECT_EQ(s.doc.GetFreeGroupId(p), 1);  // the others carry -1
  // Duplicate ids: the first in list order wins.
  CLoomObject* dup = s.Add(p, 2, {0, 0, 5, 5});
  EXPECT_NE(s.doc.FindObjectById(p, 2), dup);
  EXPECT_EQ(s.doc.FindObjectById(static_cast<CLoomPageItem*>(nullptr), 2), nullptr);
}

TEST(DocObjects, HitTestFollowsZOrderAndPasses) {
  Site s;
  CLoomPageItem* p = s.Page("index", 0);
  auto* layer = s.Add<CTestFormKind>(p, 1, {0, 0, 100, 100});
  CLoomObject* text = s.Add(p, 2, {10, 10, 20, 20}, 1);
  CLoomObject* outside = s.Add(p, 3, {150, 150, 20, 20}, 1);  // sticks out of the layer
  EXPECT_EQ(s.doc.ObjectAtPoint(p, {15, 15}), text);
  EXPECT_EQ(s.doc.ObjectAtPoint(p, {50, 50}), layer);
  EXPECT_EQ(s.doc.ObjectAtPoint(p, {155, 155}), outside);
  EXPECT_EQ(s.doc.ObjectAtPoint(p, {500, 500}), nullptr);

  // A hidden child is never answered.
  text->SetVisible(false);
  EXPECT_EQ(s.doc.ObjectAtPoint(p, {15, 15}), layer);
  text->SetVisible(true);

  // A nested container answers its own hit child, or itself.
  auto* inner = s.Add<CTestFormKind>(p, 4, {40, 40, 40, 40}, 1);
  CLoomObject* deep = s.Add(p, 5, {45, 45, 5, 5}, 4);
  EXPECT_EQ(s.doc.ObjectAtPoint(p, {46, 46}), deep);
  EXPECT_EQ(s.doc.ObjectAtPoint(p, {70, 70}), inner);

  // A badge below everything still wins.
  auto* badge = s.Add<CTestBadgeKind>(p, 6, {12, 12, 4, 4});
  p->GetPage()->AddObject(s.doc.RemoveObject(p, badge));  // to the top ...
  auto owned = p->GetPage()->RemoveObject(text);          // ... then the text above it
  p->GetPage()->AddObject(std::move(owned));
  EXPECT_EQ(s.doc.ObjectAtPoint(p, {13, 13}), badge);
}

TEST(DocObjects, OnlyTheTopContainerIsSearched) {
  Site s;
  CLoomPageItem* p = s.Page("index", 0);
  s.Add<CTestFormKind>(p, 1, {0, 0, 100, 100});
  CLoomObject* lowChild = s.Add(p, 2, {10, 10, 10, 10}, 1);
  auto* upper = s.Add<CTestFormKind>(p, 3, {5, 5, 100, 100});
  // The lower container's child lies below the upper container: pass 3 finds
  // the upper container first.
  EXPECT_EQ(s.doc.ObjectAtPoint(p, {12, 12}), upper);
  // Above the upper container in the list, pass 3 answers it.
  p->GetPage()->AddObject(p->GetPage()->RemoveObject(lowChild));
  EXPECT_EQ(s.doc.ObjectAtPoint(p, {12, 12}), lowChild);
}

TEST(DocObjects, RemoveLeavesTheObjectAliveAndTellsThePanes) {
  Host host;
  CoreHooks().documentHost = &host;
  Site s;
  CLoomPageItem* p = s.Page("index", 0);
  auto* form = s.Add<CTestFormKind>(p, 1, {0, 0, 100, 100});
  CLoomObject* child = s.Add(p, 2, {1, 1, 5, 5}, 1);
  std::unique_ptr<CLoomObject> taken = s.doc.RemoveObject(p, form);
  ASSERT_EQ(taken.get(), form);
  EXPECT_EQ(p->GetPage()->GetObjectCount(), 1u);
  EXPECT_EQ(p->GetPage()->GetObject(0), child);  // children stay; the caller removes them
  EXPECT_TRUE(s.doc.IsModified());
  EXPECT_EQ(p->GetPage()->m_modified, 1);
  ASSERT_EQ(host.deselected.size(), 1u);
  EXPECT_EQ(host.deselected[0], form);
  EXPECT_EQ(host.refreshes, 1);
  // Not on the page: the list stays, the effects still run; null: nothing.
  EXPECT_EQ(s.doc.RemoveObject(p, form), nullptr);
  EXPECT_EQ(host.refreshes, 2);
  EXPECT_EQ(s.doc.RemoveObject(p, nullptr), nullptr);
  EXPECT_EQ(host.refreshes, 2);
  CoreHooks().documentHost = nullptr;
}

TEST(DocObjects, ChangeReachesEmbeddingPagesAndLockedObjects) {
  Site s;
  CLoomPageItem* shown = s.Page("shown", 0);
  CLoomPageItem* host = s.Page("host", 1);
  s.Add(shown, 0, {0, 0, 300, 200});
  auto* e = s.Embed(host, shown, 0, {10, 10, 50, 50});
  e->SetLocked(true);
  host->GetPage()->m_breakpoints.resize(1);
  host->GetPage()->m_breakpoints[0].width = 480;
  host->GetPage()->m_breakpoints[0].AddObjectState(0, true, {0, 0, 1, 1}, CLoomStyle());
  s.doc.SetPageModified(shown);
  EXPECT_EQ(shown->GetPage()->m_modified, 1);
  EXPECT_EQ(host->GetPage()->m_modified, 1);
  EXPECT_EQ(e->setRects, 1);
  EXPECT_FALSE(e->lockedWhenSet);
  EXPECT_TRUE(e->IsLocked());
  // The breakpoint record A lacks follows the content size.
  EXPECT_EQ(host->GetPage()->m_breakpoints[0].states[0].rect.GetSize(), wxSize(299, 199));
  EXPECT_TRUE(s.doc.DependsOnPage(shown, host));
  EXPECT_FALSE(s.doc.DependsOnPage(host, shown));
  EXPECT_FALSE(s.doc.DependsOnPage(shown, shown));
}

TEST(DocObjects, WalkStopsAtTheChangedPageAndEndsOnCycles) {
  Site s;
  CLoomPageItem* a = s.Page("a", 0);
  CLoomPageItem* child = s.Page("child", 1, a);  // below A, embeds A
  CLoomPageItem* b = s.Page("b", 2);
  auto* inChild = s.Embed(child, a, 0, {0, 0, 10, 10});
  // A cycle: A shows B and B shows A.
  auto* aShowsB = s.Embed(a, b, 0, {0, 0, 10, 10});
  auto* bShowsA = s.Embed(b, a, 0, {0, 0, 10, 10});
  s.doc.SetPageModified(a);
  EXPECT_EQ(child->GetPage()->m_modified, 0);
  EXPECT_EQ(inChild->setRects, 0);
  EXPECT_EQ(b->GetPage()->m_modified, 1);
  EXPECT_EQ(bShowsA->setRects, 1);
  EXPECT_EQ(aShowsB->setRects, 0);  // B was marked, not changed again
}

TEST(DocObjects, MasterPageObjectsAreNotMeasuredLive) {
  Site s;
  CLoomPageItem* master = s.Page("master", 0);
  CLoomPageItem* page = s.Page("page", 1);
  auto* m = s.Add<CTestMasterPageKind>(page, 0, {0, 0, 10, 10});
  m->ref = "smartlink://page00000";
  s.doc.SetPageModified(master);
  EXPECT_EQ(m->setRects, 0);
  EXPECT_EQ(page->GetPage()->m_modified, 1);
  page->GetPage()->m_masterPageLink = "smartlink://page00000";
  page->GetPage()->m_masterType = 1;
  page->GetPage()->RemoveObject(m).reset();
  EXPECT_TRUE(s.doc.DependsOnPage(master, page));
  page->GetPage()->m_masterType = 0;
  EXPECT_FALSE(s.doc.DependsOnPage(master, page));
}

TEST(DocObjects, WalksVisitObjectsThenChildren) {
  Site s;
  CLoomPageItem* top = s.Page("top", 0);
  CLoomPageItem* kid = s.Page("kid", 1, top);
  CLoomPageItem* other = s.Page("other", 2);
  auto* p1 = s.Add<Probe>(top, 0, {0, 0, 1, 1});
  auto* p2 = s.Add<Probe>(kid, 0, {0, 0, 1, 1});
  auto* p3 = s.Add<Probe>(other, 0, {0, 0, 1, 1});
  s.doc.UpdateSiteNavigation(top, 1, true);
  EXPECT_EQ(p1->syncs, std::vector<int>{11});
  EXPECT_EQ(p2->syncs, std::vector<int>{11});
  EXPECT_TRUE(p3->syncs.empty());
  s.doc.UpdateSiteNavigation(nullptr, -1);
  EXPECT_EQ(p3->syncs, std::vector<int>{-10});

  top->GetPage()->m_themeName = "Old";
  kid->GetPage()->m_themeName = "Old";
  other->GetPage()->m_themeName = "old";  // exact match only
  s.doc.RenameTheme(nullptr, "Old", "New");
  EXPECT_EQ(kid->GetPage()->m_themeName, "New");
  EXPECT_EQ(other->GetPage()->m_themeName, "old");
  EXPECT_EQ(p2->applied, 1);
  EXPECT_EQ(p3->applied, 0);

  s.doc.NotifySiteChanged(kid);
  s.doc.FixUpLoadedObjects(nullptr);
  EXPECT_EQ(p1->siteChanged, 0);
  EXPECT_EQ(p2->siteChanged, 1);
  EXPECT_EQ(p1->loaded + p2->loaded + p3->loaded, 3);
}

TEST(DocObjects, PublishedFlagsClearOnPagesNotFolders) {
  Site s;
  auto folder = std::make_unique<CLoomPageItem>(CLoomPageItem::kFolder, "f", 0);
  CLoomPageItem* f = s.doc.AddItem(std::move(folder));
  CLoomPageItem* page = s.Page("p", 1, f);
  CLoomPageItem* hidden = s.Page("h", 2, f);
  CLoomObject* o = s.Add(page, 0, {0, 0, 1, 1});
  o->m_modifiedSincePublish[0] = true;
  hidden->GetPage()->m_dontPublish = 1;
  for (CLoomPageItem* i : {f, page, hidden}) {
    i->GetPage()->SetModified(true);
    i->GetPage()->m_objectsModified.fill(1);
  }
  s.doc.ClearPublishedFlags(f, false, true, true);
  EXPECT_EQ(page->GetPage()->m_modified, 1);  // not recursing
  s.doc.ClearPublishedFlags(f, true, true, true);
  EXPECT_EQ(f->GetPage()->m_modified, 1);
  EXPECT_EQ(hidden->GetPage()->m_modified, 1);
  EXPECT_EQ(page->GetPage()->m_modified, 0);
  EXPECT_EQ(page->GetPage()->m_objectsModified[2], 0);
  EXPECT_FALSE(o->m_modifiedSincePublish[0]);
}
