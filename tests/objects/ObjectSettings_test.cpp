// What the page-object classes already answer to the object base: their own
// settings through the relation, event-target and layout-CSS interfaces, the
// child lists of containers, the page an embedded page shows, the badge's
// target and markup; and their own fields surviving the record and the clone.

#include <gtest/gtest.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/LoomDoc.h"
#include "core/LoomObject.h"
#include "core/LoomPage.h"
#include "objects/ObjectHooks.h"
#include "objects/cards/WebBootstrapCard.h"
#include "objects/cards/WebBootstrapCardContainer.h"
#include "objects/forms/WebButton.h"
#include "objects/forms/WebFileUpload.h"
#include "objects/forms/WebForm.h"
#include "objects/gallery/WebSlideShow.h"
#include "objects/image/WebLogo.h"
#include "objects/layout/WebCarousel.h"
#include "objects/layout/WebEmbeddedPage.h"
#include "objects/layout/WebFlexGrid.h"
#include "objects/layout/WebLayer.h"
#include "objects/layout/WebMasterPage.h"
#include "objects/misc/WebBadge.h"
#include "objects/protect/WebProtectChangePassword.h"
#include "objects/protect/WebProtectLogin.h"
#include "objects/protect/WebProtectPasswordRecovery.h"
#include "objects/protect/WebProtectSignup.h"
#include "objects/text/WebAnimatedHeadline.h"
#include "objects/text/WebFloatingText.h"
#include "objects/widgets/WebjQueryButton.h"
#include "objects/widgets/WebjQueryProgressbar.h"
#include "objects/widgets/WebjQueryTabs.h"
#include "objects/widgets/WebjQueryToolTip.h"
#include "util/FormatVersion.h"
#include "util/Serialize.h"
#include "support/ObjectBytes.h"

namespace {

using Bytes = std::vector<unsigned char>;
using R = CLoomObject::ContainerRelations;
using E = CLoomObject::EventTargetSettings;

Bytes Store(CLoomObject& object) { return loomtest::StoreObject(object); }
bool Load(CLoomObject& object, const Bytes& bytes) { return loomtest::LoadObject(object, bytes); }

// A fresh object of the same class read from the object's record.
std::unique_ptr<CLoomObject> ReadBack(CLoomObject& object) {
  std::unique_ptr<CLoomObject> read(wxDynamicCast(object.GetClassInfo()->CreateObject(), CLoomObject));
  EXPECT_TRUE(read != nullptr && Load(*read, Store(object)));
  return read;
}

int Relation(const CLoomObject& o, R::Setting s) {
  const R* r = CLoomObject::RelationsOf(&o);
  return r != nullptr ? r->GetRelationSetting(s) : -999;
}
int Event(const CLoomObject& o, E::Setting s) {
  const E* e = CLoomObject::EventSettingsOf(&o);
  return e != nullptr ? e->GetEventTargetSetting(s) : -999;
}
wxString EventText(const CLoomObject& o, E::Setting s) {
  const E* e = CLoomObject::EventSettingsOf(&o);
  return e != nullptr ? e->GetEventTargetText(s) : wxString("<none>");
}

// One class's own settings set away from their defaults, then checked on the
// object, on its read-back copy and on its clone.
struct SettingCase {
  std::string name;
  std::function<std::unique_ptr<CLoomObject>()> make;  // with the settings set
  std::function<void(const CLoomObject&)> check;
};

std::vector<SettingCase> Cases() {
  std::vector<SettingCase> cases;
  cases.push_back(
      {"Layer",
       [] {
         auto o = std::make_unique<CWebLayer>();
         o->m_mode = 6;
         o->m_modalMode = 1;
         o->m_positionChildren = 2;
         o->m_childIds = {4, 9, 2};
         return o;
       },
       [](const CLoomObject& o) {
         EXPECT_EQ(Relation(o, R::kLayerMode), 6);
         EXPECT_EQ(Relation(o, R::kModal), 1);
         EXPECT_EQ(Relation(o, R::kLayerLayout), 2);
         EXPECT_EQ(CLoomObject::RelationsOf(&o)->GetRelationChildIds(-1), (std::vector<int>{4, 9, 2}));
       }});
  cases.push_back({"Tabs",
                   [] {
                     auto o = std::make_unique<CWebjQueryTabs>();
                     o->m_positionChildren = 1;
                     o->m_panelCount = 3;
                     o->m_currentPanel = 2;
                     o->m_childIds = {5, 6, 7};
                     o->m_panelIds[0] = {5};
                     o->m_panelIds[2] = {6, 7};
                     return o;
                   },
                   [](const CLoomObject& o) {
                     EXPECT_EQ(Relation(o, R::kTabLayout), 1);
                     EXPECT_EQ(Relation(o, R::kActivePanel), 2);
                     const R* r = CLoomObject::RelationsOf(&o);
                     EXPECT_EQ(r->GetRelationChildIds(0), std::vector<int>{5});
                     EXPECT_TRUE(r->GetRelationChildIds(1).empty());
                     EXPECT_EQ(r->GetRelationChildIds(2), (std::vector<int>{6, 7}));
                     EXPECT_TRUE(r->GetRelationChildIds(25).empty());
                   }});
  cases.push_back({"Carousel",
                   [] {
                     auto o = std::make_unique<CWebCarousel>();
                     o->m_fullPage = true;
                     o->m_bootstrap = true;
                     o->m_animation = 7;
                     return o;
                   },
                   [](const CLoomObject& o) {
                     EXPECT_EQ(Event(o, E::kCarouselFullPage), 1);
                     EXPECT_EQ(Event(o, E::kCarouselBootstrap), 1);
                     EXPECT_EQ(Event(o, E::kCarouselEffectMode), 7);
                     EXPECT_EQ(Relation(o, R::kCarouselFlag1), 1);
                     EXPECT_EQ(Relation(o, R::kCarouselFlag2), 0);
                     EXPECT_FALSE(o.HasOuterWrapper());
                   }});
  cases.push_back({"FlexGrid",
                   [] {
                     auto o = std::make_unique<CWebFlexGrid>();
                     o->m_layoutMode = 1;
                     o->m_templateAreas = "a b\nc c";
                     o->m_rowGap = 12;
                     o->m_maximumWidth = "960";
                     o->m_childIds = {3, 8};
                     o->SetChildCell(3, "a");
                     o->m_childCells[0].flexDirection = 1;
                     o->m_childCells[0].alignItems = 3;
                     return o;
                   },
                   [](const CLoomObject& o) {
                     EXPECT_EQ(Relation(o, R::kGridLayoutMode), 1);
                     const R* r = CLoomObject::RelationsOf(&o);
                     int direction = -1, align = -1;
                     r->GetChildCellFlex(3, direction, align);
                     EXPECT_EQ(direction, 1);
                     EXPECT_EQ(align, 3);
                     r->GetChildCellFlex(8, direction, align);  // in no cell: the item defaults
                     EXPECT_EQ(direction, 2);
                     EXPECT_EQ(align, 2);
                     EXPECT_TRUE(r->ShowsChild(8));
                     EXPECT_FALSE(r->ShowsChild(99));
                     CLoomObject::LayoutCssFields f;
                     dynamic_cast<const CLoomObject::LayoutCssSource&>(o).GetLayoutCssFields(f);
                     EXPECT_EQ(f.gridAreas, "a b\nc c");
                     EXPECT_EQ(f.gridRowGap, 12);
                     EXPECT_TRUE(f.gridInnerElement);
                   }});
  cases.push_back({"CardContainer",
                   [] {
                     auto o = std::make_unique<CWebBootstrapCardContainer>();
                     o->m_layoutType = 3;
                     o->m_columnCount = 4;
                     o->m_columnGap = 20;
                     o->m_cardSpacing = 10;
                     o->m_flexDirection = 2;
                     o->m_alignItems = 3;
                     o->m_maximumWidth = "1200px";
                     return o;
                   },
                   [](const CLoomObject& o) {
                     EXPECT_EQ(Relation(o, R::kCardMode), 3);
                     EXPECT_EQ(Relation(o, R::kCardsPerPage), 4);
                     EXPECT_EQ(Relation(o, R::kFlexDirection), 2);
                     EXPECT_EQ(Relation(o, R::kAlignItems), 3);
                     EXPECT_EQ(Relation(o, R::kWrapperOption), 1);
                     EXPECT_EQ(Event(o, E::kCardContainerLayout), 3);
                     CLoomObject::LayoutCssFields f;
                     dynamic_cast<const CLoomObject::LayoutCssSource&>(o).GetLayoutCssFields(f);
                     EXPECT_EQ(f.cardGutter, 20);
                     EXPECT_EQ(f.cardColumnGap, 10);
                   }});
  cases.push_back({"Card",
                   [] {
                     auto o = std::make_unique<CWebBootstrapCard>();
                     o->m_trigger = 2;
                     o->m_container = "Button1";
                     return o;
                   },
                   [](const CLoomObject& o) {
                     EXPECT_EQ(Relation(o, R::kCardModalMode), 2);
                     EXPECT_EQ(EventText(o, E::kCardPopoverElement), "Button1");
                   }});
  cases.push_back({"SlideShow",
                   [] {
                     auto o = std::make_unique<CWebSlideShow>();
                     o->m_type = 8;
                     return o;
                   },
                   [](const CLoomObject& o) {
                     EXPECT_EQ(Event(o, E::kSlideShowEngine), 8);
                     EXPECT_EQ(Relation(o, R::kSlideShowMode), 8);
                   }});
  cases.push_back({"ToolTip",
                   [] {
                     auto o = std::make_unique<CWebjQueryToolTip>();
                     o->m_type = 1;
                     o->m_targetObject = "Image1";
                     return o;
                   },
                   [](const CLoomObject& o) {
                     EXPECT_EQ(Event(o, E::kTooltipStyle), 1);
                     EXPECT_EQ(EventText(o, E::kTooltipTarget), "Image1");
                   }});
  cases.push_back({"Logo",
                   [] {
                     auto o = std::make_unique<CWebLogo>();
                     o->m_animatedText = true;
                     return o;
                   },
                   [](const CLoomObject& o) { EXPECT_EQ(Event(o, E::kLogoAnimatedText), 1); }});
  cases.push_back({"Headline",
                   [] {
                     auto o = std::make_unique<CWebAnimatedHeadline>();
                     o->m_svgAnimation = 1;
                     return o;
                   },
                   [](const CLoomObject& o) { EXPECT_EQ(Event(o, E::kHeadlineSvg), 1); }});
  cases.push_back({"FileUpload",
                   [] {
                     auto o = std::make_unique<CWebFileUpload>();
                     o->m_fileButton = true;
                     return o;
                   },
                   [](const CLoomObject& o) { EXPECT_EQ(Event(o, E::kFileUploadButton), 1); }});
  cases.push_back({"Progressbar",
                   [] {
                     auto o = std::make_unique<CWebjQueryProgressbar>();
                     o->m_displayStyle = 2;
                     return o;
                   },
                   [](const CLoomObject& o) { EXPECT_EQ(Event(o, E::kProgressbarStyle), 2); }});
  cases.push_back({"CheckBox", [] { return std::make_unique<CWebButton>(wxRect(0, 0, 20, 20), 0u); },
                   [](const CLoomObject& o) {
                     EXPECT_EQ(Event(o, E::kButtonKind), 0);
                     EXPECT_EQ(o.GetType(), 9);
                     EXPECT_EQ(o.GetTypeName(), "Checkbox");
                     EXPECT_EQ(o.GetThemePart(), 1);
                   }});
  cases.push_back({"RadioButton", [] { return std::make_unique<CWebButton>(wxRect(0, 0, 20, 20), 1u); },
                   [](const CLoomObject& o) {
                     EXPECT_EQ(o.GetType(), 10);
                     EXPECT_EQ(o.GetTypeName(), "RadioButton");
                   }});
  cases.push_back(
      {"IconButton",
       [] {
         auto o = std::make_unique<CWebjQueryButton>();
         o->m_buttonType = 5;
         return o;
       },
       [](const CLoomObject& o) { EXPECT_FALSE(CLoomObject::RelationsOf(&o)->IsPlainButton()); }});
  cases.push_back({"ChangePassword",
                   [] {
                     auto o = std::make_unique<CWebProtectChangePassword>();
                     o->m_layout = false;
                     o->m_borderWidth = 3;
                     return o;
                   },
                   [](const CLoomObject& o) {
                     CLoomObject::LayoutCssFields f;
                     dynamic_cast<const CLoomObject::LayoutCssSource&>(o).GetLayoutCssFields(f);
                     EXPECT_EQ(f.formLayout, 0);
                     EXPECT_EQ(f.formBorderWidth, 3);
                   }});
  cases.push_back({"Signup",
                   [] {
                     auto o = std::make_unique<CWebProtectSignup>();
                     o->m_layout = 0;
                     o->m_borderWidth = 4;
                     return o;
                   },
                   [](const CLoomObject& o) {
                     CLoomObject::LayoutCssFields f;
                     dynamic_cast<const CLoomObject::LayoutCssSource&>(o).GetLayoutCssFields(f);
                     EXPECT_EQ(f.formLayout, 0);
                     EXPECT_EQ(f.formBorderWidth, 4);
                   }});
  cases.push_back({"EmbeddedPage",
                   [] {
                     auto o = std::make_unique<CWebEmbeddedPage>();
                     o->m_pageRef = "smartlink://page00012";
                     o->m_isLayer = false;
                     return o;
                   },
                   [](const CLoomObject& o) {
                     const auto& e = dynamic_cast<const CWebEmbeddedPage&>(o);
                     EXPECT_EQ(e.m_pageRef, "smartlink://page00012");
                     EXPECT_FALSE(e.m_isLayer);
                   }});
  cases.push_back({"Badge",
                   [] {
                     auto o = std::make_unique<CWebBadge>();
                     o->m_targetName = "Card1";
                     return o;
                   },
                   [](const CLoomObject& o) {
                     EXPECT_EQ(dynamic_cast<const CLoomObject::BadgeTarget&>(o).GetBadgeTargetName(),
                               "Card1");
                   }});
  return cases;
}

class OwnSettings : public ::testing::TestWithParam<SettingCase> {};

}  // namespace

TEST_P(OwnSettings, HoldOnTheObjectItsRecordAndItsClone) {
  const SettingCase& c = GetParam();
  std::unique_ptr<CLoomObject> object = c.make();
  {
    SCOPED_TRACE("object");
    c.check(*object);
  }
  {
    SCOPED_TRACE("read back");
    std::unique_ptr<CLoomObject> read = ReadBack(*object);
    ASSERT_NE(read, nullptr);
    c.check(*read);
    EXPECT_EQ(Store(*read), Store(*object));
  }
  {
    SCOPED_TRACE("clone");
    std::unique_ptr<CLoomObject> copy(object->Clone(nullptr, nullptr));
    ASSERT_NE(copy, nullptr);
    c.check(*copy);
    EXPECT_EQ(Store(*copy), Store(*object));
  }
}

INSTANTIATE_TEST_SUITE_P(Classes, OwnSettings, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<SettingCase>& info) { return info.param.name; });

TEST(ObjectSettings, DefaultsTheBaseReadsAreTheClassesOwn) {
  EXPECT_EQ(CWebjQueryTabs().m_panelCount, 2);
  EXPECT_EQ(CWebButton().m_kind, 2u);
  EXPECT_EQ(CWebButton().GetTypeName(), "Button");
  EXPECT_EQ(CWebFlexBoxContainer().m_alignItems, 2);
  EXPECT_EQ(Relation(CWebFlexBoxContainer(), R::kWrapperOption), 0);
  EXPECT_TRUE(CWebEmbeddedPage().m_isLayer);
  EXPECT_EQ(CWebProtectLogin().m_layout, 1);
  EXPECT_TRUE(CWebProtectChangePassword().m_layout);
  EXPECT_EQ(CWebProtectPasswordRecovery().m_borderWidth, 1);
  // The theme off, types 0-3 and 7 are plain buttons; the theme makes widgets.
  for (int type : {0, 1, 2, 3, 4, 5, 6, 7, 8}) {
    CWebjQueryButton button;
    button.m_buttonType = type;
    EXPECT_EQ(button.IsPlainButton(), type <= 3 || type == 7) << type;
    button.m_useTheme = true;
    EXPECT_FALSE(button.IsPlainButton()) << type;
  }
  // Objects without the interfaces answer none.
  CLoomObject plain;
  EXPECT_EQ(CLoomObject::RelationsOf(&plain), nullptr);
  EXPECT_EQ(CLoomObject::EventSettingsOf(&plain), nullptr);
}

TEST(ObjectSettings, ContainersDropRemovedChildrenFromEveryList) {
  CWebjQueryTabs tabs;
  tabs.m_childIds = {1, 2, 3};
  tabs.m_panelIds[0] = {1, 3};
  tabs.m_panelIds[1] = {2};
  R* r = CLoomObject::RelationsOf(&tabs);
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(r->RemoveChild(3));
  EXPECT_FALSE(r->RemoveChild(3));
  EXPECT_EQ(tabs.m_childIds, (std::vector<int>{1, 2}));
  EXPECT_EQ(tabs.m_panelIds[0], std::vector<int>{1});

  CWebFlexGrid grid;
  grid.m_childIds = {4};
  grid.SetChildCell(4, "main");
  EXPECT_TRUE(CLoomObject::RelationsOf(&grid)->RemoveChild(4));
  EXPECT_TRUE(grid.m_childIds.empty());
  EXPECT_TRUE(grid.m_childCells.empty());
}

TEST(ObjectSettings, DetachingAChildRemovesItFromItsContainer) {
  CLoomPage page;
  auto* form = static_cast<CWebForm*>(page.AddObject(std::make_unique<CWebForm>()));
  form->SetId(1);
  auto* child = page.AddObject(std::make_unique<CWebButton>());
  child->SetId(2);
  child->SetParentId(1);
  form->m_childIds = {2};
  child->DetachAndDelete(&page);
  EXPECT_TRUE(form->m_childIds.empty());
  EXPECT_EQ(page.GetObjectCount(), 1u);
}

TEST(ObjectSettings, DamagedTabsRecordKeepsPanelIndexesInRange) {
  for (int count : {0, -5, 26, 1000}) {
    CWebjQueryTabs tabs;
    tabs.m_panelCount = count;  // as a damaged file would carry it
    tabs.m_currentPanel = 40;
    CWebjQueryTabs read;
    ASSERT_TRUE(Load(read, Store(tabs)));
    EXPECT_GE(read.m_panelCount, 1) << count;
    EXPECT_LE(read.m_panelCount, CWebjQueryTabs::kMaxPanels) << count;
    EXPECT_LT(read.m_currentPanel, read.m_panelCount) << count;
  }
}

TEST(ObjectSettings, HugeIdCountFailsWithoutAllocating) {
  CWebForm form;
  form.m_childIds = {1, 2};
  Bytes bytes = Store(form);
  // The count item of the child list: 'l' then four big-endian bytes, just
  // before the first id item 'i' 0x04 0 0 0 1.
  const Bytes pattern = {'l', 0, 0, 0, 2, 'i', 4, 0, 0, 0, 1};
  auto at = std::search(bytes.begin(), bytes.end(), pattern.begin(), pattern.end());
  ASSERT_NE(at, bytes.end());
  at[1] = 0x7F;  // about two thousand million ids
  CWebForm read;
  read.m_childIds = {9};
  wxLogNull quiet;
  EXPECT_FALSE(Load(read, bytes));
  EXPECT_EQ(read.m_childIds, std::vector<int>{9});
}

TEST(ObjectSettings, EmbeddedPageShowsTheReferencedPage) {
  CLoomDoc doc;
  CLoomPageItem* index = doc.AddItem(std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, "index", 1));
  auto folder = std::make_unique<CLoomPageItem>(CLoomPageItem::kFolder, "parts", 2);
  CLoomPageItem* footer =
      folder->AddChild(std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, "footer", 12));
  doc.AddItem(std::move(folder));
  ASSERT_NE(footer->GetPage(), nullptr);

  CWebEmbeddedPage embedded;
  const R* r = CLoomObject::RelationsOf(&embedded);
  EXPECT_EQ(r->GetShownPage(), nullptr);  // no document
  embedded.SetDocument(&doc);
  EXPECT_EQ(r->GetShownPage(), nullptr);  // no reference
  embedded.m_pageRef = "smartlink://page00012";
  EXPECT_EQ(r->GetShownPage(), footer->GetPage());
  embedded.m_pageRef = "index";
  EXPECT_EQ(r->GetShownPage(), index->GetPage());
  embedded.m_pageRef = "parts";  // a folder is no page
  EXPECT_EQ(r->GetShownPage(), nullptr);
  embedded.m_pageRef = "smartlink://page00099";
  EXPECT_EQ(r->GetShownPage(), nullptr);

  CWebMasterPage master;
  master.SetDocument(&doc);
  master.m_pageRef = "footer";
  EXPECT_EQ(CLoomObject::RelationsOf(&master)->GetShownPage(), footer->GetPage());
}

TEST(ObjectSettings, TheTargetWritesItsBadgesMarkup) {
  InstallObjectHooks();  // as start-up does: the badge class writes the markup
  CLoomPage page;
  CLoomObject* card = page.AddObject(std::make_unique<CWebBootstrapCard>());
  card->SetId(1);
  card->SetName("Card1");
  auto* badge = static_cast<CWebBadge*>(page.AddObject(std::make_unique<CWebBadge>()));
  badge->SetId(2);
  badge->SetName("Badge1");
  badge->m_className = "hot";
  badge->m_beforeTagCode = "<!--b-->";
  badge->m_afterTagCode = "<!--a-->";
  badge->m_customStyle = "top:0";
  badge->m_insideTagCode = "data-x=\"1\"";
  EXPECT_EQ(card->GetBadgeHtml(), "");  // not attached yet
  badge->SetBadgeTargetName("Card1");
  EXPECT_EQ(card->FindBadge(), badge);
  EXPECT_EQ(card->GetBadgeHtml(),
            "<!--b--><div id=\"Badge1\" class=\"hot\" style=\"top:0\" data-x=\"1\"><div id=\"Badge1-text\">"
            "</div></div><!--a-->");
  EXPECT_EQ(badge->GetMarkup(true), "<div id=\"Badge1\" class=\"hot\"><div id=\"Badge1-text\"></div></div>");
  badge->m_useTheme = true;
  EXPECT_EQ(badge->GetMarkup(true),
            "<div id=\"Badge1\" class=\"lw-theme-static\"><div id=\"Badge1-text\"></div></div>");
}

TEST(ObjectSettings, WrappingTextDropsItsPiecesInWrapMode) {
  CWebFloatingText text;
  text.m_textPieces.push_back({"word", wxRect(0, 0, 30, 12)});
  text.m_pieceCount = 1;
  text.m_currentPiece = 0;
  text.m_positionChildren = 2;
  EXPECT_EQ(Relation(text, R::kWrapMode), 2);
  CLoomObject::RelationsOf(&text)->ResetTextPieces();
  EXPECT_TRUE(text.m_textPieces.empty());
  EXPECT_EQ(text.m_pieceCount, 0);
  EXPECT_EQ(text.m_currentPiece, -1);
}

TEST(ObjectSettings, CardKnowsItsCardContainer) {
  CLoomPage page;
  CLoomObject* container = page.AddObject(std::make_unique<CWebBootstrapCardContainer>());
  container->SetId(1);
  CLoomObject* layer = page.AddObject(std::make_unique<CWebLayer>());
  layer->SetId(2);
  CLoomObject* card = page.AddObject(std::make_unique<CWebBootstrapCard>());
  card->SetId(3);
  EXPECT_FALSE(card->IsInCardContainer());
  card->SetParentId(2);
  EXPECT_FALSE(card->IsInCardContainer());
  card->SetParentId(1);
  EXPECT_TRUE(card->IsInCardContainer());
}
