// Container relations and page queries: visibility through the chain of
// containers (damaged chains that run in a circle included), flow and flex
// parents, outer wrappers, name searches through embedded and master pages,
// id look-ups and the page and document settings.
//
// The container classes live in the objects layer; these tests register test
// kinds with the same roles and traits, answering ContainerRelations from
// plain fields.
#include "core/LoomDoc.h"
#include "core/LoomObject.h"
#include "core/LoomPage.h"
#include "core/LoomView.h"
#include "core/ObjectKind.h"
#include "support/StandIns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace {

class FakeContainer : public CLoomObject, public CLoomObject::ContainerRelations {
 public:
  std::map<int, int> settings;
  std::vector<int> children;
  std::vector<std::vector<int>> panels;
  std::set<int> hidden;  // children a grid does not show
  int cellDirection = 0, cellAlign = 0;
  bool plain = false;
  int resets = 0;
  CLoomPage* shown = nullptr;

  int GetRelationSetting(Setting s) const override {
    auto it = settings.find(s);
    return it == settings.end() ? 0 : it->second;
  }
  std::vector<int> GetRelationChildIds(int panel) const override {
    if (panel < 0) return children;
    return size_t(panel) < panels.size() ? panels[size_t(panel)] : std::vector<int>();
  }
  bool ShowsChild(int id) const override { return hidden.count(id) == 0; }
  void GetChildCellFlex(int, int& d, int& a) const override {
    d = cellDirection;
    a = cellAlign;
  }
  bool RemoveChild(int id) override {
    auto it = std::find(children.begin(), children.end(), id);
    if (it == children.end()) return false;
    children.erase(it);
    return true;
  }
  bool IsPlainButton() const override { return plain; }
  void ResetTextPieces() override { ++resets; }
  CLoomPage* GetShownPage() const override { return shown; }
  // Without an outer wrapper of their own, so that only the class rules give one.
  bool HasOuterWrapper() const override { return false; }

 private:
  wxDECLARE_DYNAMIC_CLASS(FakeContainer);
};
LOOMTEST_STAND_IN(FakeContainer, CLoomObject);

#define LOOM_FAKE_CLASS(Name, Base, ...) \
  class Name : public Base {             \
    wxDECLARE_DYNAMIC_CLASS(Name);       \
  };                                     \
  LOOMTEST_STAND_IN(Name, Base); \
  LOOM_REGISTER_KIND(Name, 0, "Unknown", __VA_ARGS__)

LOOM_FAKE_CLASS(CTestFormKind, FakeContainer, KindRole::Form, {KindTrait::Container});
LOOM_FAKE_CLASS(CTestAddonKind, CTestFormKind, KindRole::Addon, {});
LOOM_FAKE_CLASS(CTestLayerKind, CTestFormKind, KindRole::Layer, {});
LOOM_FAKE_CLASS(CTestFloatingTextKind, CTestLayerKind, KindRole::FloatingText, {});
LOOM_FAKE_CLASS(CTestTabsKind, CTestLayerKind, KindRole::Tabs, {KindTrait::PanelContainer});
LOOM_FAKE_CLASS(CTestCarouselKind, CTestTabsKind, KindRole::Carousel, {});
LOOM_FAKE_CLASS(CTestDialogKind, CTestTabsKind, KindRole::Dialog, {});
LOOM_FAKE_CLASS(CTestWizardKind, CTestDialogKind, KindRole::Wizard, {});
LOOM_FAKE_CLASS(CTestFlexBoxContainerKind, CTestLayerKind, KindRole::FlexBoxContainer,
                {KindTrait::GridLayout});
LOOM_FAKE_CLASS(CTestCardContainerKind, CTestFlexBoxContainerKind, KindRole::CardContainer, {});
LOOM_FAKE_CLASS(CTestFlexGridKind, CTestLayerKind, KindRole::FlexGrid, {KindTrait::GridLayout});
LOOM_FAKE_CLASS(CTestLayoutGridKind, CTestLayerKind, KindRole::LayoutGrid, {});
LOOM_FAKE_CLASS(CTestLayoutGridProKind, CTestLayerKind, KindRole::LayoutGridPro,
                {KindTrait::GridLayout, KindTrait::AnimatesOwnElement});
LOOM_FAKE_CLASS(CTestTableKind, FakeContainer, KindRole::Table, {});
LOOM_FAKE_CLASS(CTestEmbeddedPageKind, FakeContainer, KindRole::EmbeddedPage, {});
LOOM_FAKE_CLASS(CTestMasterPageKind, CTestEmbeddedPageKind, KindRole::MasterPage, {});
LOOM_FAKE_CLASS(CTestIconButtonKind, FakeContainer, KindRole::IconButton, {});
LOOM_FAKE_CLASS(CTestTextKind, FakeContainer, KindRole::Text, {KindTrait::MakesImage});
LOOM_FAKE_CLASS(CTestPictureKind, FakeContainer, KindRole::Picture, {});
LOOM_FAKE_CLASS(CTestImageKind, FakeContainer, KindRole::Image,
                {KindTrait::MakesImage, KindTrait::AnimatesOwnElement});
LOOM_FAKE_CLASS(CTestResponsiveMenuKind, FakeContainer, KindRole::None, {KindTrait::AnimatesWrapper});
LOOM_FAKE_CLASS(CTestToolTipKind, FakeContainer, KindRole::ToolTip, {});
LOOM_FAKE_CLASS(CTestCardKind, FakeContainer, KindRole::Card, {});
LOOM_FAKE_CLASS(CTestSlideShowKind, FakeContainer, KindRole::SlideShow, {});

class CTestBadgeKind : public CLoomObject, public CLoomObject::BadgeTarget {
 public:
  wxString target;
  wxString GetBadgeTargetName() const override { return target; }
  void SetBadgeTargetName(const wxString& name) override { target = name; }

 private:
  wxDECLARE_DYNAMIC_CLASS(CTestBadgeKind);
};
LOOMTEST_STAND_IN(CTestBadgeKind, CLoomObject);
LOOM_REGISTER_KIND(CTestBadgeKind, 0, "Unknown", KindRole::Badge, {});

using R = CLoomObject::ContainerRelations;

// A site of one page (and room for more); objects are added with an id, a
// name and a parent id.
struct Site {
  CLoomDoc doc;
  CLoomPageItem* item;
  CLoomPage* page;

  Site() {
    item = doc.AddItem(std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, "index", 1));
    page = item->GetPage();
  }

  template <typename T = CLoomObject>
  T* Add(CLoomPage* on, int id, const wxString& name, int parent = -1) {
    auto made = std::make_unique<T>();
    T* o = made.get();
    o->SetId(id);
    o->SetName(name);
    o->SetParentId(parent);
    o->SetRect(wxRect(0, 0, 100, 100), nullptr);
    on->AddObject(std::move(made));
    return o;
  }
  template <typename T = CLoomObject>
  T* Add(int id, const wxString& name, int parent = -1) {
    return Add<T>(page, id, name, parent);
  }
};

}  // namespace

TEST(ObjectContainers, VisibilityThroughTheParentChainEndsAtCycles) {
  Site s;
  auto* outer = s.Add(1, "outer");
  auto* inner = s.Add(2, "inner", 1);
  auto* leaf = s.Add(3, "leaf", 2);
  EXPECT_TRUE(leaf->IsVisible());
  outer->SetVisible(false);
  EXPECT_FALSE(leaf->IsVisible());
  EXPECT_FALSE(inner->IsVisible());
  outer->SetVisible(true);
  leaf->SetParentId(99);  // missing parent: the own flag
  EXPECT_TRUE(leaf->IsVisible());
  leaf->SetParentId(3);  // names itself
  EXPECT_TRUE(leaf->IsVisible());
  leaf->SetVisible(false);
  EXPECT_FALSE(leaf->IsVisible());

  // A damaged file: 1 -> 2 -> 1. The walk ends instead of running forever.
  outer->SetParentId(2);
  EXPECT_TRUE(outer->IsVisible());
  EXPECT_TRUE(inner->IsVisible());
  inner->SetVisible(false);
  EXPECT_FALSE(outer->IsVisible());
  EXPECT_TRUE(outer->IsVisibleInContainer());  // plain objects restrict nothing
  EXPECT_TRUE(outer->GetParentId() == 2);
}

TEST(ObjectContainers, ShownInTabsCardsAndGrids) {
  Site s;
  auto* tabs = s.Add<CTestTabsKind>(1, "tabs");
  tabs->panels = {{10}, {11, 12}};
  auto* a = s.Add(10, "a", 1);
  auto* b = s.Add(11, "b", 1);
  tabs->settings[R::kActivePanel] = 1;
  EXPECT_FALSE(a->IsVisibleInContainer());
  EXPECT_TRUE(b->IsVisibleInContainer());
  tabs->settings[R::kActivePanel] = -1;
  EXPECT_FALSE(b->IsVisibleInContainer());

  // A plain dialog shows all its children; a wizard one panel at a time.
  auto* dialog = s.Add<CTestDialogKind>(2, "dialog");
  dialog->settings[R::kActivePanel] = -1;
  auto* inDialog = s.Add(20, "d1", 2);
  EXPECT_TRUE(inDialog->IsVisibleInContainer());
  auto* wizard = s.Add<CTestWizardKind>(3, "wizard");
  wizard->panels = {{30}, {31}};
  auto* step = s.Add(31, "step", 3);
  EXPECT_FALSE(step->IsVisibleInContainer());
  wizard->settings[R::kActivePanel] = 1;
  EXPECT_TRUE(step->IsVisibleInContainer());

  // Paged cards: page 1 of 2 cards per page shows the third and fourth child.
  auto* cards = s.Add<CTestCardContainerKind>(4, "cards");
  cards->children = {40, 41, 42, 43, 44};
  cards->settings[R::kCardMode] = 2;
  cards->settings[R::kCardPage] = 1;
  cards->settings[R::kCardsPerPage] = 2;
  std::vector<CLoomObject*> card;
  for (int id = 40; id <= 44; ++id) card.push_back(s.Add(id, wxString::Format("card%d", id), 4));
  const bool shown[] = {false, false, true, true, false};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(card[i]->IsVisibleInContainer(), shown[i]) << i;
  cards->settings[R::kCardPage] = 2;  // the last, short page
  EXPECT_TRUE(card[4]->IsVisibleInContainer());
  cards->settings[R::kCardPage] = 7;  // beyond the cards
  EXPECT_FALSE(card[4]->IsVisibleInContainer());
  cards->settings[R::kCardPage] = -1;
  EXPECT_FALSE(card[0]->IsVisibleInContainer());
  cards->settings[R::kCardMode] = 1;  // not paged
  EXPECT_TRUE(card[0]->IsVisibleInContainer());

  auto* grid = s.Add<CTestLayoutGridKind>(5, "grid");
  auto* cell = s.Add(50, "cell", 5);
  EXPECT_TRUE(cell->IsVisibleInContainer());
  grid->hidden.insert(50);
  EXPECT_FALSE(cell->IsVisibleInContainer());
  grid->hidden.clear();

  // The container itself must be shown in its own container.
  grid->SetParentId(1);
  tabs->settings[R::kActivePanel] = 0;
  EXPECT_FALSE(cell->IsVisibleInContainer());
  tabs->panels[0].push_back(5);
  EXPECT_TRUE(cell->IsVisibleInContainer());
  // ... and hidden objects are never hit.
  tabs->panels[0].pop_back();
  EXPECT_FALSE(cell->HitTest(wxRect(5, 5, 1, 1)));
  EXPECT_EQ(cell->HitTestHandles(wxPoint(5, 5), nullptr, false), 0);
}

TEST(ObjectContainers, ContainerCyclesAndSelfParents) {
  Site s;
  auto* self = s.Add(1, "self", 1);
  EXPECT_TRUE(self->IsVisibleInContainer());
  EXPECT_EQ(self->GetParentId(), -1);  // repaired

  auto* a = s.Add<CTestLayerKind>(2, "a", 3);
  auto* b = s.Add<CTestLayerKind>(3, "b", 2);
  auto* child = s.Add(4, "child", 2);
  EXPECT_TRUE(child->IsVisibleInContainer());
  EXPECT_TRUE(a->IsVisibleInContainer());
  EXPECT_FALSE(child->IsInFlowContainer());
  b->SetVisible(false);
  EXPECT_FALSE(child->IsVisible());
}

TEST(ObjectContainers, FlowAndFlexParents) {
  Site s;
  struct Case {
    CLoomObject* parent;
    bool flow;
    bool flex;
  };
  auto* grid = s.Add<CTestLayoutGridProKind>(1, "grid");
  auto* tabsFlow = s.Add<CTestTabsKind>(2, "tabsFlow");
  tabsFlow->settings[R::kTabLayout] = 1;
  auto* tabs = s.Add<CTestTabsKind>(3, "tabs");
  auto* cardsFlow = s.Add<CTestCardContainerKind>(4, "cardsFlow");
  cardsFlow->settings[R::kCardMode] = 1;
  cardsFlow->settings[R::kLayerLayout] = 0;
  auto* cards = s.Add<CTestCardContainerKind>(5, "cards");
  cards->settings[R::kLayerLayout] = 2;  // the card rule comes first
  auto* layerFlow = s.Add<CTestLayerKind>(6, "layerFlow");
  layerFlow->settings[R::kLayerLayout] = 2;
  auto* layer = s.Add<CTestLayerKind>(7, "layer");
  auto* table = s.Add<CTestTableKind>(8, "table");
  auto* flexGrid = s.Add<CTestFlexGridKind>(9, "flexGrid");
  auto* flowGrid = s.Add<CTestFlexGridKind>(10, "flowGrid");
  flowGrid->settings[R::kGridLayoutMode] = 1;
  auto* flexBox = s.Add<CTestFlexBoxContainerKind>(11, "flexBox");
  const Case cases[] = {{grid, true, false},     {tabsFlow, true, false}, {tabs, false, false},
                        {cardsFlow, true, true}, {cards, false, true},    {layerFlow, true, false},
                        {layer, false, false},   {table, true, false},    {flexGrid, false, true},
                        {flowGrid, true, false}, {flexBox, false, true}};
  int id = 100;
  for (const Case& c : cases) {
    auto* child = s.Add(id++, "child", c.parent->GetId());
    EXPECT_EQ(child->IsInFlowContainer(), c.flow) << c.parent->GetName();
    EXPECT_EQ(child->GetFlexParent(), c.flex ? c.parent : nullptr) << c.parent->GetName();
    EXPECT_EQ(child->IsInFlexContainer(), c.flex);
  }
  auto* top = s.Add(300, "top");
  EXPECT_FALSE(top->IsInFlowContainer());
  EXPECT_EQ(top->GetFlexParent(), nullptr);
}

TEST(ObjectContainers, FixedSizesOfFlexItems) {
  Site s;
  auto* box = s.Add<CTestFlexBoxContainerKind>(1, "box");
  auto* item = s.Add(2, "item", 1);
  struct Case {
    int direction, alignItems, alignSelf, grow, shrink;
    bool fixedWidth, fixedHeight;
  } cases[] = {
      {0, 0, 4, 0, 0, true, true},  {0, 3, 4, 0, 0, true, false}, {1, 0, 3, 0, 0, true, false},
      {0, 0, 4, 1, 0, false, true}, {0, 0, 4, 0, 1, false, true}, {2, 3, 4, 0, 0, false, true},
      {3, 0, 3, 0, 0, false, true}, {2, 0, 4, 1, 0, true, false}, {2, 0, 4, 0, 0, true, true},
  };
  for (const Case& c : cases) {
    box->settings[R::kFlexDirection] = c.direction;
    box->settings[R::kAlignItems] = c.alignItems;
    item->m_style.flexAlignSelf = c.alignSelf;
    item->m_style.flexGrow = c.grow;
    item->m_style.flexShrink = c.shrink;
    EXPECT_EQ(item->HasFixedWidth(), c.fixedWidth)
        << c.direction << c.alignItems << c.alignSelf << c.grow << c.shrink;
    EXPECT_EQ(item->HasFixedHeight(), c.fixedHeight)
        << c.direction << c.alignItems << c.alignSelf << c.grow << c.shrink;
  }
  // The flex grid answers for the item's cell; its own settings do not count.
  auto* grid = s.Add<CTestFlexGridKind>(3, "grid");
  grid->settings[R::kFlexDirection] = 0;
  grid->cellDirection = 2;
  grid->cellAlign = 3;
  auto* cell = s.Add(4, "cell", 3);
  EXPECT_FALSE(cell->HasFixedWidth());
  EXPECT_TRUE(cell->HasFixedHeight());
  auto* loose = s.Add(5, "loose");
  loose->m_style.flexGrow = 1;
  EXPECT_TRUE(loose->HasFixedWidth());
  EXPECT_TRUE(loose->HasFixedHeight());
}

TEST(ObjectContainers, ShiftedMasterPageObjectsFindTheirParentOnTheMasterPage) {
  Site s;
  CLoomPageItem* masterItem =
      s.doc.AddItem(std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, "master", 2));
  CLoomPage* master = masterItem->GetPage();
  s.doc.m_masterPage = master;
  s.Add<CTestLayoutGridKind>(7, "decoy");  // the unshifted id on the page itself
  auto* parent = s.Add<CTestFlexBoxContainerKind>(master, 25007, "masterBox");
  auto* shifted = s.Add(master, 25003, "shifted", 7);
  EXPECT_EQ(shifted->GetLayoutParent(), parent);
  EXPECT_EQ(shifted->GetFlexParent(), parent);
  EXPECT_FALSE(shifted->IsInFlowContainer());
  // An object not on the master page looks on its own page.
  auto* plain = s.Add(25010, "plain", 7);
  EXPECT_TRUE(plain->IsInFlowContainer());
}

TEST(ObjectContainers, OuterWrappers) {
  Site s;
  auto* pro = s.Add<CTestLayoutGridProKind>(1, "pro");
  auto* box = s.Add<CTestFlexBoxContainerKind>(2, "box");
  auto* picture = s.Add<CTestPictureKind>(3, "picture");
  auto* carousel = s.Add<CTestCarouselKind>(4, "carousel");
  auto* form = s.Add<CTestFormKind>(5, "form");
  auto* layer = s.Add<CTestLayerKind>(6, "layer");
  auto* addon = s.Add<CTestAddonKind>(7, "addon");
  auto* show = s.Add<CTestSlideShowKind>(8, "show");
  auto* text = s.Add<CTestTextKind>(9, "text");
  auto* flowText = s.Add<CTestTextKind>(10, "flowText", 1);
  auto* plain = s.Add(11, "plain");
  EXPECT_TRUE(plain->NeedsOuterWrapper());  // the base has an outer wrapper
  EXPECT_TRUE(pro->NeedsOuterWrapper());
  EXPECT_TRUE(picture->NeedsOuterWrapper());
  EXPECT_TRUE(form->NeedsOuterWrapper());
  EXPECT_FALSE(layer->NeedsOuterWrapper());
  EXPECT_FALSE(addon->NeedsOuterWrapper());
  EXPECT_FALSE(text->NeedsOuterWrapper());
  EXPECT_TRUE(flowText->NeedsOuterWrapper());  // in the grid's flow
  EXPECT_FALSE(box->NeedsOuterWrapper());
  box->settings[R::kWrapperOption] = 1;
  EXPECT_TRUE(box->NeedsOuterWrapper());
  EXPECT_FALSE(carousel->NeedsOuterWrapper());
  carousel->settings[R::kWrapperOption] = 1;
  EXPECT_TRUE(carousel->NeedsOuterWrapper());
  EXPECT_FALSE(show->NeedsOuterWrapper());
  show->settings[R::kSlideShowMode] = 4;
  EXPECT_TRUE(show->NeedsOuterWrapper());
  flowText->SetParentId(2);  // a flex item
  EXPECT_TRUE(flowText->NeedsOuterWrapper());

  // Name look-ups of the wrapper.
  EXPECT_TRUE(s.page->GetObject(0)->NamedObjectNeedsOuterWrapper("pro"));
  EXPECT_FALSE(plain->NamedObjectNeedsOuterWrapper("nobody"));
  [[maybe_unused]] auto* image = s.Add<CTestImageKind>(12, "image");
  [[maybe_unused]] auto* menu = s.Add<CTestResponsiveMenuKind>(13, "menu");
  EXPECT_FALSE(plain->TargetsOuterWrapper("image"));
  EXPECT_FALSE(plain->TargetsOuterWrapper("pro"));
  EXPECT_TRUE(plain->TargetsOuterWrapper("menu"));
  EXPECT_TRUE(plain->TargetsOuterWrapper("form"));
  EXPECT_FALSE(plain->TargetsOuterWrapper("layer"));
  EXPECT_FALSE(plain->TargetsOuterWrapper("nobody"));

  // A master page used through a smart link is searched as well.
  CLoomPageItem* masterItem =
      s.doc.AddItem(std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, "master", 42));
  s.Add<CTestPictureKind>(masterItem->GetPage(), 1, "banner");
  EXPECT_FALSE(plain->NamedObjectNeedsOuterWrapper("banner"));
  s.page->m_masterPageLink = "smartlink://page00042";
  EXPECT_TRUE(plain->NamedObjectNeedsOuterWrapper("banner"));
  s.page->m_masterPageOff = true;
  EXPECT_FALSE(plain->NamedObjectNeedsOuterWrapper("banner"));
}

TEST(ObjectContainers, NameSearchesThroughEmbeddedAndMasterPages) {
  Site s;
  CLoomPageItem* otherItem = s.doc.AddItem(std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, "other", 2));
  CLoomPageItem* masterItem =
      s.doc.AddItem(std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, "master", 3));
  s.doc.m_masterPage = masterItem->GetPage();
  auto* self = s.Add(1, "self");
  auto* embed = s.Add<CTestEmbeddedPageKind>(2, "embed");
  embed->shown = otherItem->GetPage();
  auto* inner = s.Add<CTestToolTipKind>(otherItem->GetPage(), 1, "tip");
  auto* later = s.Add(3, "tip");  // after the embedded page in the list
  auto* onMaster = s.Add<CTestIconButtonKind>(masterItem->GetPage(), 1, "buy");

  EXPECT_EQ(self->FindNamedObject("tip"), inner);
  EXPECT_EQ(self->FindNamedObject("buy"), onMaster);
  EXPECT_EQ(self->FindNamedObject("Buy"), nullptr);  // exact names
  EXPECT_EQ(self->FindNamedObject("self"), self);
  EXPECT_TRUE(self->FindObjectByName("tip", KindRole::ToolTip));
  EXPECT_FALSE(self->FindObjectByName("tip", KindRole::Image));
  EXPECT_TRUE(self->IsJQueryButtonTarget("buy"));
  onMaster->plain = true;
  EXPECT_FALSE(self->IsJQueryButtonTarget("buy"));
  EXPECT_FALSE(self->IsJQueryButtonTarget("tip"));

  // Kinds: a non-qualifying object of the name does not end the search.
  later->SetName("dlg");
  auto* dialog = s.Add<CTestDialogKind>(4, "dlg");
  dialog->settings[R::kModal] = 1;
  EXPECT_TRUE(self->IsNamedTargetOfKind("dlg", 'B'));
  EXPECT_FALSE(self->IsNamedTargetOfKind("dlg", 6));
  EXPECT_TRUE(self->IsNamedTargetOfKind("tip", 'X'));
  auto* layer = s.Add<CTestLayerKind>(5, "layer");
  layer->settings[R::kLayerMode] = 3;
  EXPECT_TRUE(self->IsNamedTargetOfKind("layer", 3));
  EXPECT_FALSE(self->IsNamedTargetOfKind("layer", 'B'));
  layer->settings[R::kLayerMode] = 6;
  layer->settings[R::kModal] = 1;
  EXPECT_TRUE(self->IsNamedTargetOfKind("layer", 'B'));
  auto* card = s.Add<CTestCardKind>(6, "card");
  card->settings[R::kCardModalMode] = 5;
  EXPECT_FALSE(self->IsNamedTargetOfKind("card", 'M'));
  card->settings[R::kCardModalMode] = 2;
  EXPECT_TRUE(self->IsNamedTargetOfKind("card", 'M'));
  EXPECT_FALSE(self->IsNamedTargetOfKind("nobody", 'M'));

  // Display toggles.
  EXPECT_TRUE(self->UsesDisplayToggle("tip"));  // reported by the embedded page
  EXPECT_FALSE(self->UsesDisplayToggle("self"));
  EXPECT_FALSE(self->UsesDisplayToggle("nobody"));
  layer->settings[R::kLayerMode] = 5;
  EXPECT_TRUE(self->UsesDisplayToggle("layer"));
  [[maybe_unused]] auto* box = s.Add<CTestFlexBoxContainerKind>(7, "box");
  [[maybe_unused]] auto* item = s.Add(8, "item", 7);
  EXPECT_TRUE(self->UsesDisplayToggle("box"));
  EXPECT_TRUE(self->UsesDisplayToggle("item"));
  s.doc.m_hideWithDisplay = true;
  EXPECT_TRUE(self->UsesDisplayToggle("nobody"));
  EXPECT_EQ(self->GetHiddenStyle(), "display:none;");

  // An embedded page that shows its own page does not search it twice.
  embed->shown = s.page;
  EXPECT_EQ(self->FindNamedObject("nobody"), nullptr);
}

TEST(ObjectContainers, IdLookUpsAndSiteTree) {
  Site s;
  CLoomPageItem* masterItem =
      s.doc.AddItem(std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, "master", 2));
  s.doc.m_masterPage = masterItem->GetPage();
  auto* self = s.Add(1, "self");
  auto* onPage = s.Add(5, "five");
  auto* onMaster = s.Add(masterItem->GetPage(), 6, "six");
  CLoomObject extraShifted;
  extraShifted.SetId(25009);
  CLoomObject extraPlain;
  extraPlain.SetId(5);
  CLoomObjectList extras{&extraShifted, &extraPlain};
  EXPECT_EQ(self->FindObjectByIdEverywhere(5), onPage);
  EXPECT_EQ(self->FindObjectByIdEverywhere(6), onMaster);
  EXPECT_EQ(self->FindObjectByIdEverywhere(9), nullptr);
  self->m_extraObjects = &extras;
  EXPECT_EQ(self->FindObjectByIdEverywhere(9), &extraShifted);
  EXPECT_EQ(self->FindObjectByIdEverywhere(5), &extraPlain);
  self->m_extraObjects = nullptr;

  auto folder = std::make_unique<CLoomPageItem>(CLoomPageItem::kFolder, "docs", 10);
  auto sub = std::make_unique<CLoomPageItem>(CLoomPageItem::kFolder, "sub", 11);
  CLoomPageItem* deep = sub->AddChild(std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, "deep", 12));
  CLoomPageItem* subItem = folder->AddChild(std::move(sub));
  CLoomPageItem* folderItem = s.doc.AddItem(std::move(folder));
  EXPECT_EQ(self->FindParentPageItem(nullptr, deep), subItem);
  EXPECT_EQ(self->FindParentPageItem(nullptr, subItem), folderItem);
  EXPECT_EQ(self->FindParentPageItem(folderItem, deep), subItem);
  EXPECT_EQ(self->FindParentPageItem(subItem, subItem), nullptr);
  EXPECT_EQ(self->FindParentPageItem(nullptr, s.item), nullptr);  // a top-level item

  EXPECT_TRUE(self->LinksToOwnPage("smartlink://page00001"));
  EXPECT_FALSE(self->LinksToOwnPage("smartlink://page00002"));
  EXPECT_FALSE(self->LinksToOwnPage("https://example.com"));
}

TEST(ObjectContainers, PageAndDocumentSettings) {
  Site s;
  auto* o = s.Add(1, "o");
  CLoomObject detached;
  EXPECT_FALSE(detached.IsHtml5Page());
  EXPECT_FALSE(detached.IsPageUtf8());
  EXPECT_EQ(detached.GetHiddenStyle(), "visibility:hidden;");
  EXPECT_FALSE(detached.UseMicrodata());
  EXPECT_TRUE(o->IsHtml5Page());
  EXPECT_FALSE(o->IsXhtmlPage());
  EXPECT_FALSE(o->IsPageUtf8());  // "utf-8" is not "UTF-8"
  s.page->m_charset = "UTF-8";
  EXPECT_TRUE(o->IsPageUtf8());
  EXPECT_FALSE(o->PageHasBreakpoints());
  s.page->m_breakpoints.resize(2);
  EXPECT_TRUE(o->PageHasBreakpoints());
  s.page->m_pageLayout = 1;
  EXPECT_TRUE(o->IsPageLayoutOption());
  s.doc.m_imageSizeAttributes = true;
  s.doc.m_semanticTags = true;
  EXPECT_TRUE(o->UseImageSizeAttributes());
  EXPECT_TRUE(o->UseSemanticTags());
  EXPECT_FALSE(o->AreIconFontsDisabled());
  EXPECT_EQ(o->GetHiddenStyle(), "visibility:hidden;");

  CTransition fade;
  fade.m_property = "opacity";
  o->m_transitions.push_back(fade);
  EXPECT_TRUE(o->HasTransitionFor("opacity"));
  EXPECT_FALSE(o->HasTransitionFor("Opacity"));

  // The easy breakpoint's alignment while the page is no wider than it.
  o->m_breakpointEasy.breakpoint = "768";
  o->m_breakpointEasy.alignment = 3;
  s.page->m_width = 1000;
  EXPECT_EQ(o->GetBreakpointAlignment(-1), -1);
  s.page->m_width = 768;
  EXPECT_EQ(o->GetBreakpointAlignment(-1), 2);
  o->m_breakpointEasy.alignment = 0;
  EXPECT_EQ(o->GetBreakpointAlignment(7), 7);

  wxArrayString parts;
  parts.Add("stale");
  CLoomObject::SplitAtBlanks("one\ntwo three\t\tfour\r", parts);
  ASSERT_EQ(parts.size(), 3u);
  EXPECT_EQ(parts[0], "one\ntwo");
  EXPECT_EQ(parts[1], "three");
  EXPECT_EQ(parts[2], "four");
  CLoomObject::SplitAtBlanks("   ", parts);
  EXPECT_TRUE(parts.empty());
}

TEST(ObjectContainers, BadgesWrapParentsAndDetaching) {
  Site s;
  auto* target = s.Add(1, "Photo");
  auto* badge = s.Add<CTestBadgeKind>(2, "badge");
  badge->target = "photo";
  EXPECT_EQ(target->FindBadge(), nullptr);
  badge->target = "Photo1";
  EXPECT_FALSE(target->HasBadge());
  badge->target = "Photo";
  EXPECT_EQ(target->FindBadge(), badge);

  auto* wrap = s.Add<CTestFloatingTextKind>(3, "wrap");
  auto* piece = s.Add(4, "piece", 3);
  CLoomView view;
  view.SetPage(s.page);
  piece->SetView(&view);
  piece->ResetWrapParent();
  EXPECT_EQ(wrap->resets, 0);
  wrap->settings[R::kWrapMode] = 2;
  piece->ResetWrapParent();
  EXPECT_EQ(wrap->resets, 1);

  // Detaching tells a form container to drop the child.
  auto* form = s.Add<CTestFormKind>(5, "form");
  form->children = {6, 7};
  auto* field = s.Add(6, "field", 5);
  const size_t before = s.page->GetObjectCount();
  field->DetachAndDelete(s.page);
  EXPECT_EQ(form->children, std::vector<int>{7});
  EXPECT_EQ(s.page->GetObjectCount(), before - 1);
  EXPECT_EQ(s.page->FindObjectById(6), nullptr);
}

// While a name index scope is open, every name question gets the answer the
// page walk gives, through embedded and master pages and past objects of a
// name that do not qualify; objects added or removed meanwhile are seen, and
// the index goes when the scope closes.
TEST(ObjectContainers, NameIndexAnswersAsThePageWalkDoes) {
  Site s;
  CLoomPageItem* otherItem = s.doc.AddItem(std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, "other", 2));
  CLoomPageItem* masterItem =
      s.doc.AddItem(std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, "master", 3));
  s.doc.m_masterPage = masterItem->GetPage();
  auto* self = s.Add(1, "self");
  auto* embed = s.Add<CTestEmbeddedPageKind>(2, "embed");
  embed->shown = otherItem->GetPage();
  s.Add<CTestToolTipKind>(otherItem->GetPage(), 1, "tip");
  s.Add(3, "tip");
  s.Add(4, "dlg");
  s.Add<CTestDialogKind>(5, "dlg")->settings[R::kModal] = 1;
  s.Add<CTestIconButtonKind>(masterItem->GetPage(), 1, "buy");
  s.Add<CTestPictureKind>(masterItem->GetPage(), 2, "dlg");
  s.Add<CTestLayoutGridProKind>(6, "grid");
  s.Add(7, "cell", 6);

  const std::vector<wxString> names = {"self", "embed", "tip", "dlg", "buy", "grid", "cell", "Tip", "nobody", ""};
  const std::vector<int> kinds = {'B', 6, 'M', 'X', 3};
  auto answers = [&]() {
    std::vector<wxString> out;
    for (const wxString& name : names) {
      const CLoomObject* found = self->FindNamedObject(name);
      wxString line = name + ":" + (found != nullptr ? wxString::Format("%p", found) : wxString("-"));
      line += self->UsesDisplayToggle(name) ? " toggle" : "";
      line += self->NamedObjectNeedsOuterWrapper(name) ? " wrapped" : "";
      line += self->TargetsOuterWrapper(name) ? " targets-wrapper" : "";
      line += self->IsJQueryButtonTarget(name) ? " button" : "";
      for (int kind : kinds) line += self->IsNamedTargetOfKind(name, kind) ? wxString::Format(" k%d", kind) : "";
      out.push_back(line);
    }
    return out;
  };

  const std::vector<wxString> walked = answers();
  EXPECT_TRUE(walked[2].Contains(" toggle") && walked[2].Contains(" k88"));  // the tool tip, via "embed"
  EXPECT_TRUE(walked[3].Contains(" k66"));  // the second "dlg" is a modal dialog
  EXPECT_TRUE(walked[4].Contains(" button"));  // on the master page
  EXPECT_EQ(s.page->GetNameIndex(), nullptr);
  {
    CLoomPage::NameIndexScope scope(s.page);
    ASSERT_NE(s.page->GetNameIndex(), nullptr);
    EXPECT_NE(s.doc.m_masterPage->GetNameIndex(), nullptr);
    EXPECT_EQ(answers(), walked);
    {
      CLoomPage::NameIndexScope inner(s.page);  // an inner scope leaves the outer index alone
    }
    EXPECT_NE(s.page->GetNameIndex(), nullptr);

    auto* added = s.Add(8, "nobody");
    EXPECT_EQ(self->FindNamedObject("nobody"), added);
    std::unique_ptr<CLoomObject> removed = s.page->RemoveObject(added);
    EXPECT_EQ(self->FindNamedObject("nobody"), nullptr);
  }
  EXPECT_EQ(s.page->GetNameIndex(), nullptr);
  EXPECT_EQ(s.doc.m_masterPage->GetNameIndex(), nullptr);
  self->SetName("renamed");
  EXPECT_EQ(self->FindNamedObject("renamed"), self);
}

// A scope indexes a page at its first name look-up: writing a page that asks
// for no name costs no index.
TEST(ObjectContainers, NameIndexIsMadeAtTheFirstLookUp) {
  Site s;
  auto* first = s.Add(1, "first");
  auto* second = s.Add(2, "second");
  CLoomPage::NameIndexScope scope(s.page);
  ASSERT_NE(s.page->GetNameIndex(), nullptr);
  EXPECT_TRUE(s.page->GetNameIndex()->empty());
  EXPECT_EQ(first->FindNamedObject("second"), second);
  EXPECT_EQ(s.page->GetNameIndex()->size(), 2u);
  EXPECT_EQ(second->FindNamedObject("first"), first);
  EXPECT_EQ(second->FindNamedObject("third"), nullptr);
}
