// The page's own properties in a real property grid: edits made through the
// grid (which sends the change event as the user's edit does) reach the page
// with their follow-up effects. Also the link-target lists of the link
// dialogs and the preview scaling, which need real controls and bitmaps.
#include "core/CoreHooks.h"
#include "core/LoomDoc.h"
#include "core/LoomObject.h"
#include "core/LoomPage.h"
#include "core/ObjectKind.h"
#include "support/Translations.h"
#include "util/CharacterSet.h"
#include "util/LanguageID.h"
#include "support/StandIns.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/combobox.h>
#include <wx/config.h>
#include <wx/fileconf.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/propgrid.h>
#include <wx/sstream.h>

#include <functional>

namespace {

// Test kinds with the roles the core asks about.
#define LOOM_TEST_CLASS(Name, Base, ...) \
  class Name : public Base {             \
    wxDECLARE_DYNAMIC_CLASS(Name);       \
  };                                     \
  LOOMTEST_STAND_IN(Name, Base); \
  LOOM_REGISTER_KIND(Name, 0, "Unknown", __VA_ARGS__)

LOOM_TEST_CLASS(CTestMasterPageKind, CLoomObject, KindRole::MasterPage, {});
LOOM_TEST_CLASS(CTestBookmarkKind, CLoomObject, KindRole::Bookmark, {});
LOOM_TEST_CLASS(CTestLayerKind, CLoomObject, KindRole::Layer, {});
LOOM_TEST_CLASS(CTestLayoutGridKind, CTestLayerKind, KindRole::LayoutGrid, {});
LOOM_TEST_CLASS(CTestTabsKind, CTestLayerKind, KindRole::Tabs, {KindTrait::PanelContainer});
LOOM_TEST_CLASS(CTestTimerKind, CLoomObject, KindRole::Timer, {});
LOOM_TEST_CLASS(CTestEmbeddedPageKind, CLoomObject, KindRole::EmbeddedPage, {});
LOOM_TEST_CLASS(CTestInlineFrameKind, CLoomObject, KindRole::InlineFrame, {});


struct PageGrid : ::testing::Test {
  CLoomDoc doc;
  CLoomPageItem* item = nullptr;
  CLoomPage* page = nullptr;
  wxFrame* frame = nullptr;
  wxPropertyGrid* grid = nullptr;

  void SetUp() override {
    item = doc.AddItem(std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, "index", 1));
    doc.AddItem(std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, "master", 2));
    page = item->GetPage();
    frame = new wxFrame(nullptr, wxID_ANY, "page", wxPoint(40, 40), wxSize(420, 520));
    grid = new wxPropertyGrid(frame, wxID_ANY, wxDefaultPosition, wxSize(400, 500));
    // What the main frame's change handler does for the page.
    grid->Bind(wxEVT_PG_CHANGED, [this](wxPropertyGridEvent& event) {
      EXPECT_EQ(page->OnPropertyChanged(event.GetProperty()), 1);
    });
    frame->Show();
    page->FillPropertyGrid(grid);
  }
  void TearDown() override { frame->Destroy(); }

  wxPGProperty* Prop(const wxString& name) {
    wxPGProperty* p = grid->GetPropertyByName(name);
    EXPECT_NE(p, nullptr) << name;
    return p;
  }
  // An edit as the user makes it: the grid sends the change event.
  void Edit(const wxString& name, const wxVariant& value) {
    ASSERT_NE(Prop(name), nullptr);
    ASSERT_TRUE(grid->ChangePropertyValue(name, value)) << name;
  }
  size_t MasterObjects() const {
    size_t n = 0;
    for (size_t i = 0; i < page->GetObjectCount(); ++i)
      n += page->GetObject(i)->IsKindOf(wxCLASSINFO(CTestMasterPageKind)) ? 1 : 0;
    return n;
  }
};

TEST_F(PageGrid, PlainValuesOfEveryKindReachThePage) {
  struct Case {
    const char* name;
    wxVariant value;
    std::function<bool(const CLoomPage&)> check;
  };
  const Case cases[] = {
      {"Title", wxVariant("Welcome"), [](const CLoomPage& p) { return p.m_title == "Welcome"; }},
      {"Open Graph URL", wxVariant("https://x.test/"),
       [](const CLoomPage& p) { return p.m_ogUrl == "https://x.test/"; }},
      {"Exclude Browsers", wxVariant("Safari"),
       [](const CLoomPage& p) { return p.m_scrollDisableBrowsers == "Safari"; }},
      {"Class", wxVariant("page-main"), [](const CLoomPage& p) { return p.m_className == "page-main"; }},
      {"File Extension", wxVariant("php"), [](const CLoomPage& p) { return p.m_extension == "php"; }},
      {"Document Type", wxVariant(2L), [](const CLoomPage& p) { return p.m_documentType == 2; }},
      {"Robots", wxVariant(4L), [](const CLoomPage& p) { return p.m_robots == 4; }},
      {"Overflow-y", wxVariant(3L), [](const CLoomPage& p) { return p.m_overflowY == 3; }},
      {"Delay", wxVariant(7L), [](const CLoomPage& p) { return p.m_redirectDelay == 7; }},
      {"Scrollbar Width", wxVariant(12L), [](const CLoomPage& p) { return p.m_scrollbarWidth == 12; }},
      {"Border Width", wxVariant(2L), [](const CLoomPage& p) { return p.m_scrollbarBorderWidth == 2; }},
      {"Include a byte order mark (BOM)", wxVariant(true),
       [](const CLoomPage& p) { return p.m_byteOrderMark; }},
      {"Disable CSS animations and transitions for 'prefers-reduced-motion'", wxVariant(true),
       [](const CLoomPage& p) { return p.m_disableAnimationsReducedMotion; }},
      {"Use Theme", wxVariant(true), [](const CLoomPage& p) { return p.m_useTheme; }},
      {"Link Color (hover)", WXVARIANT(wxColour(10, 20, 30)),
       [](const CLoomPage& p) { return p.m_hoverLinkColour == wxColour(10, 20, 30); }},
      {"Track Color", WXVARIANT(wxColour(1, 2, 3)),
       [](const CLoomPage& p) { return p.m_trackColour == wxColour(1, 2, 3); }},
      {"Theme", wxVariant("bootstrap"), [](const CLoomPage& p) { return p.m_themeName == "bootstrap"; }},
      {"Categories", wxVariant("Travel"), [](const CLoomPage& p) { return p.m_categories == "Travel"; }},
      {"Apple Touch Icons", wxVariant("t180.png|t152.png"),
       [](const CLoomPage& p) { return p.m_appleTouchIcons == "t180.png|t152.png"; }},
      {"Viewport Meta Tag", wxVariant(false), [](const CLoomPage& p) { return !p.m_viewportMeta; }},
  };
  for (const Case& c : cases) {
    Edit(c.name, c.value);
    EXPECT_TRUE(c.check(*page)) << c.name;
  }
}

TEST_F(PageGrid, UnknownNameChangesNothing) {
  grid->Append(new wxStringProperty("Nope", "Nope", ""));
  const wxString title = page->m_title;
  Edit("Nope", wxVariant("Title"));
  EXPECT_EQ(page->m_title, title);
}

TEST_F(PageGrid, FavouriteIconsAlwaysThreeFields) {
  page->m_favIcons.clear();
  Edit("Favorites Icon (32x32)", wxVariant("icon32.png"));
  EXPECT_EQ(page->m_favIcons, "|icon32.png|");
  Edit("Favorites Icon (64x64)", wxVariant("icon.svg"));
  Edit("Favorites Icon", wxVariant("icon16.ico"));
  EXPECT_EQ(page->m_favIcons, "icon16.ico|icon32.png|icon.svg");
  // A "|" in a file name would shift the other fields.
  Edit("Favorites Icon", wxVariant("a|b.ico"));
  EXPECT_EQ(page->m_favIcons, "a%7Cb.ico|icon32.png|icon.svg");
}

TEST_F(PageGrid, BackgroundModeOtherThanImageClearsTheImage) {
  Edit("Background Mode", wxVariant(1L));
  Edit("Background Image", wxVariant("sky.jpg"));
  EXPECT_EQ(page->m_backgroundImage, "sky.jpg");
  EXPECT_TRUE(page->m_backgroundChanged);
  EXPECT_FALSE(Prop("Background Image")->HasFlag(wxPG_PROP_HIDDEN));
  Edit("Background Mode", wxVariant(0L));  // "solid"
  EXPECT_EQ(page->m_backgroundMode, 0);
  EXPECT_TRUE(page->m_backgroundImage.empty());
  EXPECT_TRUE(Prop("Background Image")->HasFlag(wxPG_PROP_HIDDEN));
  Edit("Background Mode", wxVariant(1L));
  EXPECT_TRUE(page->m_backgroundImage.empty());
}

TEST_F(PageGrid, MasterPageOnOffAndType) {
  Edit("Enable Master Page", wxVariant(true));
  EXPECT_FALSE(Prop("Page")->HasFlag(wxPG_PROP_HIDDEN));
  Edit("Type", wxVariant(1L));  // "Master Page"
  Edit("Page", wxVariant("smartlink://page00002"));
  EXPECT_EQ(page->m_masterPageLink, "smartlink://page00002");
  EXPECT_EQ(MasterObjects(), 1u);
  Edit("Type", wxVariant(0L));  // "Master Frame": no master-page object
  EXPECT_EQ(page->m_masterType, 0);
  EXPECT_EQ(MasterObjects(), 0u);
  Edit("Type", wxVariant(1L));
  EXPECT_EQ(MasterObjects(), 1u);

  Edit("Enable Master Page", wxVariant(false));
  EXPECT_TRUE(page->m_masterPageLink.empty());
  EXPECT_TRUE(Prop("Page")->GetValueAsString().empty());
  EXPECT_EQ(MasterObjects(), 0u);
}

TEST_F(PageGrid, FullSizeForcesCentringAndAutoSizeGreysSize) {
  page->m_centreInBrowser = false;
  Edit("Use 100% page width/height", wxVariant(true));
  EXPECT_TRUE(page->m_fullWidth);
  EXPECT_TRUE(page->m_fullHeight);
  EXPECT_TRUE(page->m_centreInBrowser);
  EXPECT_FALSE(Prop("Center in Browser Window")->IsEnabled());
  Edit("Use 100% page width/height", wxVariant(false));
  EXPECT_TRUE(Prop("Center in Browser Window")->IsEnabled());
  EXPECT_TRUE(page->m_centreInBrowser);

  Edit("Width", wxVariant(1200L));
  Edit("Height", wxVariant(900L));
  Edit("Automatic Page Size", wxVariant(true));
  EXPECT_TRUE(page->m_autoSize);
  EXPECT_FALSE(Prop("Width")->IsEnabled());
  EXPECT_FALSE(Prop("Height")->IsEnabled());
  EXPECT_EQ(page->m_workspaceWidth, 1200);
  EXPECT_EQ(page->m_workspaceHeight, 900);
  Edit("Automatic Page Size", wxVariant(false));
  EXPECT_TRUE(Prop("Width")->IsEnabled());
}

// Rows are named by their English keys and show their translations; the
// write-back and the enabling go by key whatever the language.
TEST_F(PageGrid, TranslatedLabelsKeepUntranslatedKeys) {
  loomtest::CTestTranslations french({{"Size", "Taille"},
                                      {"Title", "Titre"},
                                      {"Width", "Largeur"},
                                      {"Automatic Page Size", "Taille de page automatique"},
                                      {"Enable Redirect", "Activer la redirection"}});
  if (!french.Installed()) GTEST_SKIP() << "translations already installed";
  page->FillPropertyGrid(grid);
  EXPECT_EQ(Prop("Size")->GetLabel(), "Taille");
  EXPECT_TRUE(Prop("Size")->IsCategory());
  EXPECT_EQ(Prop("Title")->GetLabel(), "Titre");
  EXPECT_EQ(Prop("Width")->GetLabel(), "Largeur");
  EXPECT_EQ(Prop("Height")->GetLabel(), "Height");  // no translation: the English label

  Edit("Title", wxVariant(wxString("Bonjour")));
  EXPECT_EQ(page->m_title, "Bonjour");
  Edit("Automatic Page Size", wxVariant(true));
  EXPECT_TRUE(page->m_autoSize);
  EXPECT_FALSE(Prop("Width")->IsEnabled());
  EXPECT_FALSE(Prop("Height")->IsEnabled());
  EXPECT_TRUE(Prop("URL")->HasFlag(wxPG_PROP_HIDDEN));
  Edit("Enable Redirect", wxVariant(true));
  EXPECT_TRUE(page->m_redirect);
  EXPECT_FALSE(Prop("URL")->HasFlag(wxPG_PROP_HIDDEN));
}

TEST_F(PageGrid, PreloaderNoneFontSizeAndTables) {
  Edit("Preloader Image", wxVariant("spin.gif"));
  EXPECT_EQ(page->m_preloaderImage, "spin.gif");
  Edit("Preloader Image", wxVariant(wxGetTranslation("(none)")));
  EXPECT_TRUE(page->m_preloaderImage.empty());

  for (const auto& [text, size] : std::initializer_list<std::pair<const char*, int>>{
           {"14px", 14}, {"9", 9}, {"px", 0}, {"", 0}, {"  12", 0}}) {
    Edit("Font Size", wxVariant(text));
    EXPECT_EQ(page->m_fontSize, size) << text;
  }

  Edit("Character Set", wxVariant(1L));
  EXPECT_EQ(page->m_charset, CCharacterSet().GetCharset(0));
  EXPECT_FALSE(page->m_charset.empty());
  Edit("Character Set", wxVariant(0L));
  EXPECT_TRUE(page->m_charset.empty());
  Edit("Page Language", wxVariant(2L));
  EXPECT_EQ(page->m_language, CLanguageID().GetCode(1));
  Edit("Page Language", wxVariant(0L));
  EXPECT_TRUE(page->m_language.empty());
}

TEST_F(PageGrid, FillShowsThePageValues) {
  page->m_title = "Shown";
  page->m_charset = CCharacterSet().GetCharset(3);
  page->m_favIcons = "a.ico|b.png|c.svg";
  page->m_autoSize = true;
  page->FillPropertyGrid(grid);
  EXPECT_EQ(Prop("Title")->GetValueAsString(), "Shown");
  EXPECT_EQ(Prop("Character Set")->GetValue().GetLong(), 4);
  EXPECT_EQ(Prop("Favorites Icon (64x64)")->GetValueAsString(), "c.svg");
  EXPECT_FALSE(Prop("Height")->IsEnabled());
  EXPECT_EQ(Prop("Type")->GetValueAsString(), "Master Page");
}

// ---- Link targets and preview scaling -----------------------------------------------

template <class T>
T* Put(CLoomPage* page, const wxString& name) {
  auto object = std::make_unique<T>();
  object->SetName(name);
  return static_cast<T*>(page->AddObject(std::move(object)));
}

wxArrayString Items(wxComboBox* combo) { return combo->GetStrings(); }

struct Preferences {
  explicit Preferences(const wxString& ini) {
    wxStringInputStream in(ini);
    m_config = new wxFileConfig(in);
    m_previous = wxConfigBase::Set(m_config);
  }
  ~Preferences() {
    wxConfigBase::Set(m_previous);
    delete m_config;
  }
  wxConfigBase* m_config;
  wxConfigBase* m_previous;
};

TEST(LinkTargets, AnchorsFollowEmbeddedPagesOnceAndFramesAppend) {
  CLoomDoc doc;
  CLoomPageItem* index = doc.AddItem(std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, "index", 1));
  CLoomPageItem* part = doc.AddItem(std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, "part", 2));
  CLoomPage* page = index->GetPage();
  Put<CTestBookmarkKind>(page, "top");
  Put<CLoomObject>(page, "plain");
  Put<CTestLayoutGridKind>(page, "grid");
  Put<CTestTabsKind>(page, "tabs");
  Put<CTestTimerKind>(page, "timer");
  Put<CTestEmbeddedPageKind>(page, "embed");
  Put<CTestInlineFrameKind>(page, "frame1");
  Put<CTestLayerKind>(part->GetPage(), "inner");
  Put<CTestEmbeddedPageKind>(part->GetPage(), "back");  // points back at index: a cycle

  CoreHooks().objectReaders.embeddedPageLink = [](const CLoomObject& o) {
    return o.GetName() == "embed" ? wxString("smartlink://page00002") : wxString("smartlink://page00001");
  };
  CoreHooks().objectReaders.frameName = [](const CLoomObject& o) { return o.GetName() + "-frame"; };

  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "links");
  auto* combo = new wxComboBox(frame, wxID_ANY);
  combo->Append("existing");
  AddAnchorTargets(combo, index);
  EXPECT_EQ(wxJoin(Items(combo), ','), "existing,top,grid,inner");
  {
    Preferences prefs("DisplayAllAnchors=1\n");
    combo->Clear();
    AddAnchorTargets(combo, index);
    EXPECT_EQ(wxJoin(Items(combo), ','), "top,plain,grid,tabs,frame1");
  }
  combo->Clear();
  AddInlineFrameTargets(combo, nullptr);
  AddInlineFrameTargets(combo, index);
  EXPECT_EQ(wxJoin(Items(combo), ','), "frame1-frame");
  CoreHooks().objectReaders = CDocObjectReaders();
  frame->Destroy();
}

TEST(PreviewScaling, FillsBackgroundThenScalesSource) {
  wxImage source(4, 2);
  source.SetRGB(wxRect(0, 0, 4, 2), 200, 0, 0);
  const wxBitmap scaled = ScaleBitmap(wxBitmap(source), 40, 20, *wxBLUE);
  ASSERT_TRUE(scaled.IsOk());
  EXPECT_EQ(scaled.GetWidth(), 40);
  EXPECT_EQ(scaled.GetHeight(), 20);
  const wxImage out = scaled.ConvertToImage();
  EXPECT_EQ(out.GetRed(20, 10), 200);
  EXPECT_EQ(out.GetBlue(20, 10), 0);
  // No source: the colour alone.
  const wxImage empty = ScaleBitmap(wxBitmap(), 5, 5, *wxBLUE).ConvertToImage();
  EXPECT_EQ(empty.GetBlue(2, 2), 255);
  EXPECT_FALSE(ScaleBitmap(wxBitmap(source), 0, 5, *wxBLUE).IsOk());
}

}  // namespace
