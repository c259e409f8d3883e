// The document's object look-up under the mouse through real containers:
// layers, flex-box containers and tabs, nested, hidden, deep, and damaged
// (parents naming each other, two objects of one id, an object naming itself
// as parent). And the visibility answers kept by an open hit test scope are
// the answers the objects give without one.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/HitTestScope.h"
#include "core/LoomDoc.h"
#include "core/LoomObject.h"
#include "core/LoomPage.h"
#include "objects/layout/WebFlexBoxContainer.h"
#include "objects/layout/WebLayer.h"
#include "objects/widgets/WebjQueryTabs.h"

namespace {

struct Doc {
  CLoomDoc doc;
  CLoomPageItem* item = nullptr;
  Doc() { item = doc.AddItem(std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, "index", 1)); }
  CLoomPage& Page() { return *item->GetPage(); }
  template <typename T = CLoomObject>
  T* Add(int id, const wxRect& rect, int parentId = -1) {
    auto o = std::make_unique<T>(rect);
    o->SetId(id);
    o->SetParentId(parentId);
    return static_cast<T*>(Page().AddObject(std::move(o)));
  }
};

// A page, then the points to ask and the id answered at each (-1: none).
struct HitCase {
  std::string name;
  std::function<void(Doc&)> build;
  std::vector<std::pair<wxPoint, int>> hits;
};

int IdAt(Doc& d, const wxPoint& point) {
  const CLoomObject* o = d.doc.ObjectAtPoint(d.item, point);
  return o != nullptr ? o->GetId() : -1;
}

std::vector<HitCase> Cases() {
  std::vector<HitCase> cases;
  cases.push_back({"layer holding a text",
                   [](Doc& d) {
                     d.Add<CWebLayer>(1, {0, 0, 100, 100});
                     d.Add(2, {10, 10, 20, 20}, 1);
                     d.Add(3, {150, 150, 20, 20}, 1);  // sticks out of its layer
                   },
                   {{{15, 15}, 2}, {{50, 50}, 1}, {{155, 155}, 3}, {{500, 500}, -1}}});
  cases.push_back({"flex-box inside a layer",
                   [](Doc& d) {
                     d.Add<CWebLayer>(1, {0, 0, 200, 200});
                     d.Add<CWebFlexBoxContainer>(2, {20, 20, 100, 100}, 1);
                     d.Add(3, {30, 30, 10, 10}, 2);
                     d.Add(4, {150, 150, 10, 10}, 1);
                   },
                   {{{32, 32}, 3}, {{80, 80}, 2}, {{152, 152}, 4}, {{190, 20}, 1}}});
  cases.push_back({"hidden layer hides what it holds",
                   [](Doc& d) {
                     d.Add(9, {0, 0, 300, 300});  // below everything
                     d.Add<CWebLayer>(1, {0, 0, 100, 100})->SetVisible(false);
                     d.Add<CWebFlexBoxContainer>(2, {20, 20, 50, 50}, 1);
                     d.Add(3, {30, 30, 10, 10}, 2);
                   },
                   {{{32, 32}, 9}, {{60, 60}, 9}, {{200, 200}, 9}}});
  cases.push_back({"tabs show the active panel's children only",
                   [](Doc& d) {
                     auto* tabs = d.Add<CWebjQueryTabs>(1, {0, 0, 100, 100});
                     tabs->m_currentPanel = 0;
                     tabs->m_panelIds[0] = {2};
                     tabs->m_panelIds[1] = {3};
                     d.Add(2, {10, 10, 20, 20}, 1);
                     d.Add(3, {50, 50, 20, 20}, 1);
                   },
                   {{{15, 15}, 2}, {{55, 55}, 1}}});
  cases.push_back({"a chain of 100 layers",
                   [](Doc& d) {
                     for (int id = 1; id <= 100; ++id)
                       d.Add<CWebLayer>(id, {0, 0, 1000, 1000}, id - 1 > 0 ? id - 1 : -1);
                     d.Add(101, {10, 10, 5, 5}, 100);
                   },
                   {{{12, 12}, 101}, {{500, 500}, 100}}});
  cases.push_back({"a hidden layer half way down a chain",
                   [](Doc& d) {
                     for (int id = 1; id <= 100; ++id)
                       d.Add<CWebLayer>(id, {0, 0, 1000, 1000}, id - 1 > 0 ? id - 1 : -1);
                     d.Add(101, {10, 10, 5, 5}, 100);
                     d.Page().GetObject(49)->SetVisible(false);  // id 50
                   },
                   {{{12, 12}, 49}, {{500, 500}, 49}}});
  cases.push_back({"two layers naming each other as parent",
                   [](Doc& d) {
                     d.Add<CWebLayer>(1, {0, 0, 100, 100}, 2);
                     d.Add<CWebLayer>(2, {0, 0, 100, 100}, 1);
                     d.Add(3, {10, 10, 10, 10}, 2);
                   },
                   // The walk into containers stops after 64 levels, in the lower layer.
                   {{{12, 12}, 3}, {{50, 50}, 1}}});
  cases.push_back({"two layers of one id: the first is the parent",
                   [](Doc& d) {
                     d.Add<CWebLayer>(1, {0, 0, 100, 100});
                     d.Add<CWebLayer>(1, {200, 0, 100, 100})->SetVisible(false);
                     d.Add(3, {10, 10, 10, 10}, 1);
                   },
                   {{{12, 12}, 3}, {{250, 50}, -1}}});
  cases.push_back({"the hidden one of two layers of one id comes first",
                   [](Doc& d) {
                     d.Add<CWebLayer>(1, {200, 0, 100, 100})->SetVisible(false);
                     d.Add<CWebLayer>(1, {0, 0, 100, 100});
                     d.Add(3, {10, 10, 10, 10}, 1);
                   },
                   {{{12, 12}, 1}, {{50, 50}, 1}}});
  cases.push_back({"an object naming itself as parent",
                   [](Doc& d) {
                     d.Add<CWebLayer>(1, {0, 0, 100, 100});
                     d.Add(2, {10, 10, 10, 10}, 2);
                   },
                   {{{12, 12}, 2}, {{50, 50}, 1}}});
  return cases;
}

TEST(HitTestContainers, ObjectUnderTheMouse) {
  for (const HitCase& c : Cases()) {
    Doc d;
    c.build(d);
    for (const auto& [point, id] : c.hits)
      EXPECT_EQ(IdAt(d, point), id) << c.name << " at " << point.x << "," << point.y;
  }
}

TEST(HitTestContainers, RepairsAnObjectNamingItselfAsParent) {
  Doc d;
  d.Add<CWebLayer>(1, {0, 0, 100, 100});
  CLoomObject* self = d.Add(2, {10, 10, 10, 10}, 2);
  EXPECT_EQ(d.doc.ObjectAtPoint(d.item, {12, 12}), self);
  EXPECT_EQ(self->GetParentId(), -1);
}

// Every object's answers inside a scope, asked front to back and back to
// front, are the answers it gives outside one.
TEST(HitTestContainers, KeptAnswersAreTheObjectsOwn) {
  for (const HitCase& c : Cases()) {
    for (bool backwards : {false, true}) {
      Doc d;
      c.build(d);
      CLoomPage& page = d.Page();
      const size_t count = page.GetObjectCount();
      std::vector<bool> visible, shown;
      for (size_t i = 0; i < count; ++i) {
        visible.push_back(page.GetObject(i)->IsVisible());
        shown.push_back(page.GetObject(i)->IsVisibleInContainer());
      }
      CHitTestScope scope(&page);
      ASSERT_EQ(CHitTestScope::For(&page), &scope);
      for (size_t k = 0; k < count; ++k) {
        const size_t i = backwards ? count - 1 - k : k;
        EXPECT_EQ(page.GetObject(i)->IsVisible(), visible[i]) << c.name << " object " << i;
        EXPECT_EQ(page.GetObject(i)->IsVisibleInContainer(), shown[i]) << c.name << " object " << i;
        EXPECT_EQ(page.GetObject(i)->GetParent(),
                  page.GetObject(i)->GetParentId() == -1
                      ? nullptr
                      : d.doc.FindObjectById(&page, page.GetObject(i)->GetParentId()))
            << c.name << " object " << i;
      }
      // Asked again, the kept answers stand.
      for (size_t i = 0; i < count; ++i) {
        EXPECT_EQ(page.GetObject(i)->IsVisible(), visible[i]) << c.name << " object " << i;
        EXPECT_EQ(page.GetObject(i)->IsVisibleInContainer(), shown[i]) << c.name << " object " << i;
      }
    }
  }
}

TEST(HitTestContainers, OneScopeAtATime) {
  Doc a, b;
  {
    CHitTestScope outer(&a.Page());
    CHitTestScope inner(&b.Page());
    EXPECT_NE(CHitTestScope::For(&a.Page()), nullptr);
    EXPECT_EQ(CHitTestScope::For(&b.Page()), nullptr);
  }
  EXPECT_EQ(CHitTestScope::For(&a.Page()), nullptr);
  EXPECT_EQ(CHitTestScope::For(nullptr), nullptr);
}

}  // namespace
