// The master-page merge on a real document: a master frame with a content
// placeholder and a page that uses it. Where the page's objects land, which
// master objects make room, the element written around the content, grid
// containers, breakpoint states, the settings each master type takes over,
// and that nothing of the project changes: every object comes back as it was
// and the saved project bytes are the same, also when the page cannot be
// written.
//
// The placeholder, container and merged-object classes live in the objects
// layer; the tests register kinds with the same roles that answer the merge's
// questions from plain fields.

#include "generator/MasterMerge.h"
#include "generator/GeneratorObjectInfo.h"

#include "core/BreakPoint.h"
#include "core/LoomDoc.h"
#include "core/LoomPage.h"
#include "core/ObjectKind.h"
#include "core/Style.h"
#include "generator/HtmlGenerator.h"
#include "records/AnimationCatalogue.h"
#include "records/EventEx.h"
#include "records/HyperLinkStyle.h"
#include "support/StandIns.h"
#include "support/TestHelpers.h"
#include "util/LoomAppServices.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

namespace {

class CTestPlaceholderKind : public CLoomObject, public CLoomObject::ContainerRelations {
 public:
  int layout = 0;
  int GetRelationSetting(Setting setting) const override { return setting == kLayerLayout ? layout : 0; }

 private:
  wxDECLARE_DYNAMIC_CLASS(CTestPlaceholderKind);
};
LOOMTEST_STAND_IN(CTestPlaceholderKind, CLoomObject);
LOOM_REGISTER_KIND(CTestPlaceholderKind, 0, "Unknown", KindRole::ContentPlaceHolder, {});

class CTestFormKind : public CLoomObject, public CMasterMergeParts {
 public:
  std::vector<int> children;
  void ShiftChildIds(int delta) override {
    for (int& id : children) id += delta;
  }

 private:
  wxDECLARE_DYNAMIC_CLASS(CTestFormKind);
};
LOOMTEST_STAND_IN(CTestFormKind, CLoomObject);
LOOM_REGISTER_KIND(CTestFormKind, 0, "Unknown", KindRole::Form, {KindTrait::Container});

class CTestLayoutGridProKind : public CTestFormKind {
  wxDECLARE_DYNAMIC_CLASS(CTestLayoutGridProKind);
};
LOOMTEST_STAND_IN(CTestLayoutGridProKind, CTestFormKind);
LOOM_REGISTER_KIND(CTestLayoutGridProKind, 0, "Unknown", KindRole::LayoutGridPro, {});

class CTestMergedKind : public CLoomObject, public CMasterMergeParts {
 public:
  std::vector<wxPoint> members;
  void MoveMembers(int dx, int dy) override {
    for (wxPoint& p : members) p += wxPoint(dx, dy);
  }

 private:
  wxDECLARE_DYNAMIC_CLASS(CTestMergedKind);
};
LOOMTEST_STAND_IN(CTestMergedKind, CLoomObject);
LOOM_REGISTER_KIND(CTestMergedKind, 0, "Unknown", KindRole::MergedObject, {});

class CTestBoxKind : public CLoomObject {
 public:
  wxString event;  // an event name the object uses
  wxArrayString classes, fonts, scripts;
  bool fail = false;  // asking for its events throws
  bool UsesEvent(const wxString& name) const override {
    if (fail) throw std::runtime_error("no events today");
    return !event.empty() && name == event;
  }
  void CollectClassNames(wxArrayString& names) override { WX_APPEND_ARRAY(names, classes); }
  bool CollectFonts(wxArrayString& list) override {
    WX_APPEND_ARRAY(list, fonts);
    return !fonts.empty();
  }
  void CollectScriptFiles(wxArrayString& files) override { WX_APPEND_ARRAY(files, scripts); }

 private:
  wxDECLARE_DYNAMIC_CLASS(CTestBoxKind);
};
LOOMTEST_STAND_IN(CTestBoxKind, CLoomObject);

// A navigation widget: link styles, code for the page positions and a
// jQuery UI theme.
class CTestNavigationKind : public CLoomObject, public CGeneratorObjectInfo {
 public:
  wxArrayString linkClasses;
  void CollectLinkClassNames(wxArrayString& names) const override { WX_APPEND_ARRAY(names, linkClasses); }
  wxString GetPositionedCode(int position) const override {
    return position == 3 ? wxString("<!--nav head-->") : position == 6 ? wxString("<!--nav end-->") : wxString();
  }
  bool UsesJQueryUiTheme() const override { return true; }

 private:
  wxDECLARE_DYNAMIC_CLASS(CTestNavigationKind);
};
LOOMTEST_STAND_IN(CTestNavigationKind, CLoomObject);

wxArrayString List(std::initializer_list<const char*> items) {
  wxArrayString list;
  for (const char* item : items) list.Add(item);
  return list;
}

std::string SavedBytes(CLoomDoc& doc) {
  std::ostringstream out;
  doc.SaveObject(out);
  return out.str();
}

// A master page (id 0) and a page (id 1) that uses it as its master frame.
class MasterMerge : public ::testing::Test {
 protected:
  CLoomDoc doc;
  CLoomPage* master = nullptr;
  CLoomPage* page = nullptr;
  CLoomPageItem* item = nullptr;
  CTestPlaceholderKind* placeholder = nullptr;

  void SetUp() override {
    wxString name = "master";
    master = doc.FindPageItemById(doc.AddPage(name, -1))->GetPage();
    name = "page";
    item = doc.FindPageItemById(doc.AddPage(name, -1));
    page = item->GetPage();
    page->m_enableMasterPage = 1;
    page->m_masterPageLink = "smartlink://page00000";
    page->m_masterType = 0;
  }

  template <class T>
  T* Add(CLoomPage* on, int id, const wxRect& rect, const wxString& name = wxString()) {
    auto object = std::make_unique<T>();
    object->SetId(id);
    object->m_rect = rect;
    object->SetName(name.empty() ? wxString::Format("obj%d", id) : name);
    return static_cast<T*>(on->AddObject(std::move(object)));
  }
  // A plain placeholder: no border, background or shadow.
  CTestPlaceholderKind* AddPlaceholder(int id, const wxRect& rect, int layout = 0) {
    placeholder = Add<CTestPlaceholderKind>(master, id, rect, "Content1");
    placeholder->m_style.backgroundMode[0] = CLoomStyle::kBackgroundTransparent;
    placeholder->layout = layout;
    return placeholder;
  }
  static std::vector<int> Ids(const CLoomObjectList& objects) {
    std::vector<int> ids;
    for (const CLoomObject* o : objects) ids.push_back(o->GetId());
    return ids;
  }
};

}  // namespace

TEST_F(MasterMerge, PlainPlaceholderPlacesTheContentAndMakesRoom) {
  struct Case {
    const char* what;
    int alignment;
    wxRect content;     // the page's one object
    wxPoint contentAt;  // where it is written
    int belowY;         // master object under the placeholder (starts at y 620)
    int rightX;         // master object right of it (starts at x 720)
  } cases[] = {
      {"fits", 0, {0, 0, 500, 300}, {100, 200}, 620, 720},
      {"taller by 99", 0, {0, 0, 500, 500}, {100, 200}, 719, 720},
      {"centred", 1, {0, 0, 300, 100}, {100 + 151, 200}, 620, 720},
      {"right", 2, {0, 0, 300, 100}, {100 + 301, 200}, 620, 720},
      {"wider by 200", 0, {0, 0, 801, 100}, {100, 200}, 620, 920},
  };
  AddPlaceholder(5, {100, 200, 600, 400});
  auto* below = Add<CTestBoxKind>(master, 6, {150, 620, 50, 50});
  auto* right = Add<CTestBoxKind>(master, 7, {720, 250, 50, 50});
  auto* content = Add<CTestBoxKind>(page, 1, {});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    placeholder->m_alignment = c.alignment;
    content->m_rect = c.content;
    CHtmlGenerator generator;
    {
      CMasterFrameMerge merge(doc, *item, generator);
      ASSERT_TRUE(merge.Begin());
      EXPECT_FALSE(merge.IsInGrid());
      // No element around the content: the placeholder gives way to it.
      EXPECT_EQ(Ids(merge.GetObjects()), (std::vector<int>{1, 25006, 25007}));
      EXPECT_EQ(content->m_rect.GetPosition(), c.contentAt);
      EXPECT_EQ(below->m_rect.y, c.belowY);
      EXPECT_EQ(right->m_rect.x, c.rightX);
      EXPECT_EQ(below->GetPage(), page);
      EXPECT_EQ(doc.m_masterPage, master);
      EXPECT_EQ(doc.m_mergingItem, item);
    }
    EXPECT_EQ(content->m_rect, c.content);
    EXPECT_EQ(below->m_rect, wxRect(150, 620, 50, 50));
    EXPECT_EQ(right->m_rect, wxRect(720, 250, 50, 50));
    EXPECT_EQ(below->GetId(), 6);
    EXPECT_EQ(below->GetPage(), master);
    EXPECT_EQ(doc.m_masterPage, nullptr);
    EXPECT_EQ(doc.m_mergingItem, nullptr);
  }
}

TEST_F(MasterMerge, EveryObjectComesBackAndTheProjectBytesStayTheSame) {
  AddPlaceholder(5, {100, 200, 600, 400});
  auto* form = Add<CTestFormKind>(master, 1, {0, 700, 300, 100});
  form->children = {2};
  Add<CTestBoxKind>(master, 2, {10, 710, 20, 20})->SetParentId(1);
  auto* merged = Add<CTestMergedKind>(master, 3, {150, 650, 10, 10});
  merged->members = {{50, 650}, {55, 655}};
  auto* pageMerged = Add<CTestMergedKind>(page, 2, {0, 0, 10, 10});
  pageMerged->members = {{0, 0}};
  Add<CTestBoxKind>(page, 3, {0, 0, 500, 500});  // taller than the placeholder by 99
  const std::string before = SavedBytes(doc);

  CHtmlGenerator generator;
  {
    CMasterFrameMerge merge(doc, *item, generator);
    ASSERT_TRUE(merge.Begin());
    // A page object and a master object of the same id stay apart.
    EXPECT_EQ(Ids(merge.GetObjects()), (std::vector<int>{2, 3, 25001, 25002, 25003}));
    EXPECT_EQ(form->children, std::vector<int>{25002});
    EXPECT_EQ(form->m_rect.y, 799);
    EXPECT_EQ(merged->members, (std::vector<wxPoint>{{50, 749}, {55, 754}}));
    EXPECT_EQ(pageMerged->members, (std::vector<wxPoint>{{100, 200}}));
  }
  EXPECT_EQ(form->children, std::vector<int>{2});
  EXPECT_EQ(merged->members, (std::vector<wxPoint>{{50, 650}, {55, 655}}));
  EXPECT_EQ(pageMerged->members, (std::vector<wxPoint>{{0, 0}}));
  EXPECT_TRUE(SavedBytes(doc) == before) << "the saved project changed";

  // Through the document, into a folder that cannot be made: the page is
  // handed over, the failure is recorded, the project is untouched.
  loomtest::TempDir dir;
  ASSERT_TRUE(loomtest::WriteText(dir.File("file"), "x"));
  CHtmlGenerator failing;
  EXPECT_TRUE(doc.MergeMasterPage(item, failing, dir.File("file/page.html"), kGenerateAll));
  EXPECT_TRUE(failing.HasFailures());
  EXPECT_TRUE(SavedBytes(doc) == before) << "the saved project changed";
  EXPECT_EQ(form->children, std::vector<int>{2});
}

TEST_F(MasterMerge, PlaceholderThatDrawsItselfGetsAnElementAroundTheContent) {
  AddPlaceholder(5, {100, 200, 600, 400});
  placeholder->m_borderWidth = 2;
  placeholder->m_borderStyle = 3;
  placeholder->m_borderRadius = 5;
  placeholder->m_style.borderColour[0] = wxColour(255, 0, 0);
  placeholder->m_afterTagCode = "<!--after-->";
  auto* content = Add<CTestBoxKind>(page, 1, {10, 20, 100, 100});
  CHtmlGenerator generator;
  CMasterFrameMerge merge(doc, *item, generator);
  ASSERT_TRUE(merge.Begin());
  const CLoomObjectList& objects = merge.GetObjects();
  ASSERT_EQ(objects.size(), 4u);
  EXPECT_EQ(objects[0]->GetHTML(false, false),
            "<div id=\"Content1\" style=\"position:absolute;left:$LEFT$px;top:$TOP$px;width:$WIDTH$px;"
            "height:$HEIGHT$px;border-style:solid;border-width:2px;border-color:#FF0000;border-radius:5px;"
            "z-index:$Z_INDEX$\">");
  EXPECT_EQ(objects[0]->m_rect, wxRect(100, 200, 596, 396));
  EXPECT_FALSE(objects[0]->HasOuterWrapper());
  EXPECT_EQ(objects[1], placeholder);
  EXPECT_EQ(objects[2], content);
  EXPECT_EQ(content->m_rect, wxRect(10, 20, 100, 100));  // inside the element, in its own coordinates
  EXPECT_EQ(objects[3]->GetHTML(false, false), "</div><!--after-->");
}

TEST_F(MasterMerge, WrapperMarkupCoversEverySetting) {
  AddPlaceholder(5, {0, 0, 10, 10}, 2);
  CTestPlaceholderKind& p = *placeholder;
  p.m_beforeTagCode = "<!--b-->";
  p.m_insideTagCode = "class=\"x\"";
  p.m_visible = false;
  p.m_customStyle = "color:red;";
  p.m_style.backgroundMode[0] = CLoomStyle::kBackgroundImage;
  p.m_style.backgroundColour[0] = wxColour(0x10, 0x20, 0x30);
  p.m_style.backgroundImage[0] = "https://example.com/bg.png";
  p.m_style.backgroundRepeat[0] = 3;
  p.m_style.backgroundHAlign[0] = 1;
  p.m_style.backgroundVAlign[0] = 2;
  p.m_style.backgroundSize[0] = "cover";
  p.m_style.shadowOffsetX = 2;
  p.m_style.shadowOffsetY = 3;
  p.m_style.shadowBlur = 4;
  p.m_style.shadowColour = wxColour(0, 0, 0, 255);
  EXPECT_EQ(CMasterFrameMerge::GetWrapperStart(p, true),
            "$CONTENTPLACEHOLDER_START$<!--b--><div id=\"Content1\" class=\"x\" style =\"position:absolute;"
            "overflow:auto;left:$LEFT$px;top:$TOP$px;width:$WIDTH$px;height:$HEIGHT$px;visibility:hidden;"
            "background-color:#102030;background-image:url(https://example.com/bg.png);"
            "background-repeat:no-repeat;background-position:center bottom;   background-size: cover;\r\n"
            "box-shadow: 2px 3px 4px #000000;color:red;z-index:$Z_INDEX$\">");
  p.layout = 3;
  p.m_style.backgroundImage[0].clear();
  p.m_style.backgroundMode[0] = CLoomStyle::kBackgroundTransparent;
  p.m_style.shadowOffsetX = p.m_style.shadowOffsetY = p.m_style.shadowBlur = 0;
  p.m_visible = true;
  p.m_name = "a\"b";
  EXPECT_EQ(CMasterFrameMerge::GetWrapperStart(p, false),
            "<!--b--><div id=\"a&quot;b\" class=\"x\" style=\"color:red;z-index:$Z_INDEX$\">");
}

TEST_F(MasterMerge, PlaceholderInAGridMovesTheContentToItsInsertPoint) {
  auto* grid = Add<CTestLayoutGridProKind>(master, 1, {0, 0, 970, 500});
  grid->children = {5};
  AddPlaceholder(5, {0, 0, 970, 500}, 3)->SetParentId(1);
  Add<CTestBoxKind>(page, 1, {0, 0, 100, 100});
  CHtmlGenerator generator;
  CMasterFrameMerge merge(doc, *item, generator);
  ASSERT_TRUE(merge.Begin());
  EXPECT_TRUE(merge.IsInGrid());
  const CLoomObjectList& objects = merge.GetObjects();
  ASSERT_EQ(objects.size(), 5u);
  EXPECT_TRUE(objects[1]->GetHTML(false, false).StartsWith("$CONTENTPLACEHOLDER_START$<div id=\"Content1\""));
  EXPECT_TRUE(objects[4]->GetHTML(false, false).EndsWith("$CONTENTPLACEHOLDER_END$"));
  EXPECT_EQ(grid->children, std::vector<int>{25005});
}

TEST_F(MasterMerge, NoMasterFrameLeavesEverythingAsItWas) {
  struct Case {
    const char* what;
    const char* link;
    bool placeholder;
  } cases[] = {
      {"no link", "", true},
      {"a folder", "smartlink://page00002", true},
      {"a page that does not exist", "smartlink://page00077", true},
      {"the page itself", "smartlink://page00001", true},
      {"no placeholder", "smartlink://page00000", false},
  };
  wxString folder = "folder";
  ASSERT_EQ(doc.AddFolder(folder, -1), 2);
  Add<CTestBoxKind>(master, 1, {0, 0, 10, 10});
  master->m_customHtml[CLoomPage::kHtmlHead] = "<meta name=\"m\">";
  master->m_linkColour = wxColour(1, 2, 3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    page->m_masterPageLink = c.link;
    if (c.placeholder && placeholder == nullptr) AddPlaceholder(5, {0, 0, 10, 10});
    if (!c.placeholder && placeholder != nullptr) {
      master->RemoveObject(placeholder);
      placeholder = nullptr;
    }
    CHtmlGenerator generator;
    EXPECT_FALSE(doc.MergeMasterPage(item, generator, "", kGenerateAll));
    EXPECT_TRUE(generator.m_codeHead.empty());
    EXPECT_NE(generator.m_linkColor, wxColour(1, 2, 3));
    EXPECT_EQ(doc.m_masterPage, nullptr);
  }
}

TEST_F(MasterMerge, MasterBreakpointStatesJoinThePageAndMakeRoomThere) {
  AddPlaceholder(5, {100, 100, 200, 200});
  Add<CTestBoxKind>(master, 6, {100, 320, 50, 50});
  Add<CTestBoxKind>(page, 1, {0, 0, 50, 50});
  CBreakPoint small;
  small.width = 480;
  small.AddObjectState(5, true, {0, 0, 100, 100}, CLoomStyle());
  small.AddObjectState(6, true, {0, 120, 50, 50}, CLoomStyle());
  small.pageStyle.backgroundMode[0] = 0;
  master->m_breakpoints.push_back(small);
  CHtmlGenerator generator;
  generator.m_breakpoints.push_back(std::make_unique<CBreakPoint>());
  generator.m_breakpoints[0]->width = 480;
  generator.m_breakpoints[0]->AddObjectState(1, true, {0, 0, 50, 149}, CLoomStyle());
  generator.m_breakpoints[0]->pageStyle.backgroundMode[0] = 3;
  CMasterFrameMerge merge(doc, *item, generator);
  ASSERT_TRUE(merge.Begin());
  const CBreakPoint& point = *generator.m_breakpoints[0];
  ASSERT_EQ(point.states.size(), 3u);
  EXPECT_EQ(point.FindObjectState(25005)->rect, wxRect(0, 0, 100, 148));  // grown by 48
  EXPECT_EQ(point.FindObjectState(25006)->rect, wxRect(0, 168, 50, 50));  // moved down by 48
  EXPECT_EQ(point.FindObjectState(1)->rect, wxRect(0, 0, 50, 149));       // at the placeholder's corner
  EXPECT_EQ(point.pageStyle.backgroundMode[0], 3);  // a master breakpoint background of kind 0 is not taken
  EXPECT_EQ(master->m_breakpoints[0].states.size(), 2u);
}

TEST_F(MasterMerge, EachMasterTypeTakesItsOwnShareOfTheSettings) {
  struct Case {
    const char* what;
    int type;
    int masterBackground;
    bool noCustomCode;
    bool colours, pageStyle, code;
    const char* author;
  } cases[] = {
      {"page, transparent", 1, 3, false, false, false, true, "Master"},
      {"page, solid", 1, 0, false, true, true, true, "Master"},
      {"frame, transparent", 0, 3, false, true, false, true, "Page"},
      {"frame, no custom code", 0, 0, true, true, true, false, "Page"},
      {"page, no custom code", 1, 0, true, true, true, false, "Master"},
  };
  AddPlaceholder(5, {0, 0, 970, 1000});
  master->m_linkColour = wxColour(1, 2, 3);
  master->m_linkUnderline = 2;
  master->m_backgroundColour = wxColour(9, 9, 9);
  master->m_keywords = "c";
  master->m_description = "master text";
  master->m_author = "Master";
  master->m_categories = "Food";
  master->m_userMeta = "<meta name=\"x\">";
  master->m_customHtml[CLoomPage::kHtmlHead] = "<!--m-->";
  CEventEx event;
  event.m_event = "onload";
  master->m_events.push_back(event);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    page->m_masterType = c.type;
    page->m_disableCustomCode = c.noCustomCode;
    master->m_backgroundMode = c.masterBackground;
    CHtmlGenerator generator;
    generator.m_metaKeywords = "a, b";
    generator.m_metaCategories = "Travel";
    generator.m_metaAuthor = "Page";
    generator.m_codeHead = "<!--p-->";
    generator.m_pageStyle.backgroundColour[0] = wxColour(7, 7, 7);
    {
      CMasterFrameMerge merge(doc, *item, generator);
      EXPECT_EQ(merge.Begin(), c.type == 0);
    }
    EXPECT_EQ(generator.m_linkColor == wxColour(1, 2, 3), c.colours);
    EXPECT_EQ(generator.m_underlineMode == 2, c.colours);
    EXPECT_EQ(generator.m_pageStyle.backgroundColour[0] == wxColour(9, 9, 9), c.pageStyle);
    EXPECT_EQ(generator.m_codeHead, c.code ? "<!--p--><!--m-->" : "<!--p-->");
    EXPECT_EQ(generator.m_userMetaTags, c.code ? "<meta name=\"x\">" : "");
    EXPECT_EQ(generator.m_metaKeywords, "a, b, c");
    EXPECT_EQ(generator.m_metaCategories, "Travel, Food");
    EXPECT_EQ(generator.m_metaDescription, "master text");
    EXPECT_EQ(generator.m_metaAuthor, c.author);
    ASSERT_EQ(generator.m_pageEvents.size(), 1u);
    EXPECT_EQ(generator.m_pageEvents[0]->m_event, "onload");
  }
}

TEST_F(MasterMerge, FrameTakesUsageFlagsAndStylesOfTheMasterObjects) {
  AddPlaceholder(5, {0, 0, 970, 1000});
  Add<CTestBoxKind>(master, 1, {0, 0, 10, 10})->event = "ecommerce-stripe";
  CHtmlGenerator generator;
  CMasterFrameMerge merge(doc, *item, generator);
  ASSERT_TRUE(merge.Begin());
  EXPECT_TRUE(generator.m_shopStripe);
  EXPECT_FALSE(generator.m_shopPaypal);
  EXPECT_EQ(generator.m_pageSize, wxSize(master->m_width, master->m_height));
}

TEST_F(MasterMerge, FrameListsHoldTheStylesFontsScriptsAndKeyFramesOfBothPagesOnce) {
  AddPlaceholder(5, {0, 0, 970, 1000});
  auto* masterBox = Add<CTestBoxKind>(master, 1, {0, 0, 10, 10});
  masterBox->classes = List({"menu", "H1"});
  masterBox->fonts = List({"Roboto"});
  masterBox->scripts = List({"jquery.scrollspy.min.js", "wwb.js"});
  masterBox->event = "fade";
  Add<CTestBoxKind>(page, 1, {0, 0, 10, 10})->fonts = List({"Roboto"});
  doc.m_styles.clear();
  for (const char* name : {"menu:hover", "unused", "heading"}) {
    doc.m_styles.push_back(std::make_unique<CStyle>());
    doc.m_styles.back()->name = name;
  }
  doc.m_styles.back()->tag = "h1";
  doc.m_webFontMode = 1;
  doc.m_webFonts = List({"Local|local.woff|||||"});
  LoomApp().GoogleFonts().push_back({"Roboto", {}});
  for (const char* name : {"bounce", "fade"}) {
    CAnimationKeyFrames set;
    set.m_name = name;
    LoomKeyFrameSets().Append(set);
  }

  // What the page brought itself.
  CHtmlGenerator generator;
  generator.m_webFonts = List({"Roboto"});
  generator.m_fontFaceFonts = List({"Local|local.woff|||||"});
  generator.m_scriptFiles = List({"wwb.js"});
  generator.m_animations.push_back(std::make_unique<CAnimationKeyFrames>(LoomKeyFrameSets().GetSet(1)));
  {
    CMasterFrameMerge merge(doc, *item, generator);
    ASSERT_TRUE(merge.Begin());
  }
  LoomKeyFrameSets().Clear();
  LoomApp().GoogleFonts().pop_back();

  std::vector<wxString> styles;
  for (const auto& style : generator.m_styles) styles.push_back(style->name);
  EXPECT_EQ(styles, (std::vector<wxString>{"menu:hover", "heading"}));
  EXPECT_EQ(generator.m_webFonts, List({"Roboto"}));
  EXPECT_EQ(generator.m_fontFaceFonts, List({"Local|local.woff|||||"}));
  EXPECT_EQ(std::count(generator.m_scriptFiles.begin(), generator.m_scriptFiles.end(), "wwb.js"), 1);
  EXPECT_NE(generator.m_scriptFiles.Index("jquery.scrollspy.min.js"), wxNOT_FOUND);
  EXPECT_TRUE(generator.m_usesScrollSpy);
  ASSERT_EQ(generator.m_animations.size(), 1u);
  EXPECT_EQ(generator.m_animations[0]->m_name, "fade");
}

TEST_F(MasterMerge, FrameTakesTheMasterLayoutIconsThemeLinkStylesAndObjectCode) {
  AddPlaceholder(5, {0, 0, 970, 1000});
  auto* nav = Add<CTestNavigationKind>(master, 1, {0, 0, 10, 10});
  nav->linkClasses = List({"navlink"});
  master->m_centreInBrowser = true;
  master->m_fullWidth = true;
  master->m_fullHeight = false;
  master->m_appleTouchIcons = "touch.png";
  master->m_themeName = "smoothness";
  master->m_customHtml[CLoomPage::kHtmlHead] = "<!--master head-->";
  doc.m_hyperLinkStyles.clear();
  for (const char* name : {"navlink", "unused"}) {
    doc.m_hyperLinkStyles.push_back(std::make_unique<CHyperLinkStyle>());
    doc.m_hyperLinkStyles.back()->m_name = name;
  }
  doc.m_styles.clear();
  doc.m_styles.push_back(std::make_unique<CStyle>());
  doc.m_styles.back()->name = "navlink";  // a named style picked by the link class

  for (bool noCustomCode : {false, true}) {
    SCOPED_TRACE(noCustomCode);
    page->m_disableCustomCode = noCustomCode;
    CHtmlGenerator generator;
    generator.m_codeHead = "<!--page head-->";
    generator.m_appleTouchIcon = "own.png";
    {
      CMasterFrameMerge merge(doc, *item, generator);
      ASSERT_TRUE(merge.Begin());
    }
    // The master page written alone would centre horizontally only.
    EXPECT_TRUE(generator.m_centerHorizontal);
    EXPECT_FALSE(generator.m_centerVertical);
    EXPECT_TRUE(generator.m_fullPageSize);
    EXPECT_EQ(generator.m_appleTouchIcon, "touch.png");
    EXPECT_EQ(generator.m_jqueryUiTheme, "smoothness");
    ASSERT_EQ(generator.m_linkStyles.size(), 1u);
    EXPECT_EQ(generator.m_linkStyles[0]->m_name, "navlink");
    ASSERT_EQ(generator.m_styles.size(), 1u);
    EXPECT_EQ(generator.m_codeHead, noCustomCode ? "<!--page head-->"
                                                 : "<!--page head--><!--master head--><!--nav head-->");
    EXPECT_EQ(generator.m_codeBeforeBodyEnd, noCustomCode ? "" : "<!--nav end-->");
  }
}

TEST_F(MasterMerge, AFailureHalfWayPutsEverythingBack) {
  AddPlaceholder(5, {100, 200, 600, 400});
  auto* form = Add<CTestFormKind>(master, 1, {0, 700, 300, 100});
  form->children = {2};
  auto* failing = Add<CTestBoxKind>(master, 2, {0, 800, 10, 10});
  auto* content = Add<CTestBoxKind>(page, 1, {0, 0, 500, 500});
  const std::string before = SavedBytes(doc);
  failing->fail = true;  // the settings merge asks the master objects for their events
  CHtmlGenerator generator;
  EXPECT_THROW(doc.MergeMasterPage(item, generator, "", kGenerateAll), std::runtime_error);
  failing->fail = false;
  EXPECT_TRUE(SavedBytes(doc) == before) << "the saved project changed";
  EXPECT_EQ(form->children, std::vector<int>{2});
  EXPECT_EQ(form->GetPage(), master);
  EXPECT_EQ(content->m_rect, wxRect(0, 0, 500, 500));
  EXPECT_EQ(doc.m_masterPage, nullptr);
}

TEST_F(MasterMerge, AMasterPageShownAtABreakpointKeepsItsRecords) {
  AddPlaceholder(5, {100, 200, 600, 400});
  Add<CTestBoxKind>(master, 6, {100, 700, 50, 50});
  Add<CTestBoxKind>(page, 1, {0, 0, 50, 50});
  CBreakPoint small;
  small.width = 480;
  small.AddObjectState(6, true, {0, 300, 40, 40}, CLoomStyle());
  master->m_breakpoints.push_back(small);
  master->SelectBreakPoint(0);
  const std::string before = SavedBytes(doc);
  CHtmlGenerator generator;
  {
    CMasterFrameMerge merge(doc, *item, generator);
    ASSERT_TRUE(merge.Begin());
    EXPECT_EQ(master->FindObjectById(25006)->m_rect, wxRect(100, 700, 50, 50));  // its base rectangle
  }
  EXPECT_EQ(master->m_activeBreakpoint, 0);
  EXPECT_EQ(master->FindObjectById(6)->m_rect, wxRect(0, 300, 40, 40));
  EXPECT_TRUE(SavedBytes(doc) == before) << "the saved project changed";
}

TEST_F(MasterMerge, ThePlaceholderBackgroundImageIsPublishedWithThePage) {
  loomtest::TempDir dir;
  const wxString image = dir.File("my bg.png");
  ASSERT_TRUE(loomtest::WriteText(image, "png bytes"));
  LoomApp().SetFileTypes({{"png", "images"}});
  AddPlaceholder(5, {0, 0, 200, 200});
  placeholder->m_style.backgroundImage[0] = image;
  Add<CTestBoxKind>(page, 1, {0, 0, 10, 10});
  CHtmlGenerator generator;
  {
    CMasterFrameMerge merge(doc, *item, generator);
    ASSERT_TRUE(merge.Begin());
    const CLoomObjectList& objects = merge.GetObjects();
    ASSERT_EQ(objects.size(), 5u);
    EXPECT_NE(objects[0]->GetHTML(false, false).Find("background-image:url(images/my%20bg.png);"),
              wxNOT_FOUND);
    EXPECT_EQ(objects[4]->m_rect, wxRect(0, 0, 1, 1));
    EXPECT_TRUE(objects[4]->PublishFiles(dir.File("site"), false));
  }
  LoomApp().SetFileTypes(CLoomAppServices::DefaultFileTypes());
  EXPECT_EQ(loomtest::ReadText(dir.File("site/images/my bg.png")), "png bytes");
}

TEST_F(MasterMerge, BreakpointBackgroundsFollowTheMasterType) {
  struct Case {
    int type;
    int kind;  // of the master breakpoint's page background
    bool taken;
    const char* image;  // left in the copy
  } cases[] = {
      {1, 0, true, ""},  {1, 1, true, "bg.png"}, {1, 3, false, ""},
      {0, 0, false, ""}, {0, 1, true, "bg.png"}, {0, 3, true, ""},
  };
  AddPlaceholder(5, {0, 0, 970, 1000});
  master->m_breakpoints.resize(1);
  master->m_breakpoints[0].width = 480;
  master->m_breakpoints[0].pageStyle.backgroundColour[0] = wxColour(1, 1, 1);
  master->m_breakpoints[0].pageStyle.backgroundImage[0] = "bg.png";
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << ", kind " << c.kind);
    page->m_masterType = c.type;
    master->m_breakpoints[0].pageStyle.backgroundMode[0] = c.kind;
    CHtmlGenerator generator;
    generator.m_breakpoints.push_back(std::make_unique<CBreakPoint>());
    generator.m_breakpoints[0]->width = 480;
    generator.m_breakpoints[0]->pageStyle.backgroundColour[0] = wxColour(2, 2, 2);
    CMasterFrameMerge merge(doc, *item, generator);
    merge.Begin();
    const CLoomStyle& style = generator.m_breakpoints[0]->pageStyle;
    EXPECT_EQ(style.backgroundColour[0] == wxColour(1, 1, 1), c.taken);
    if (c.taken) {
      EXPECT_EQ(style.backgroundImage[0], c.image);
    }
  }
}
