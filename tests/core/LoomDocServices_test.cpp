// Site-wide document services: recently used custom colours, generated image
// names, theme and named-style lookups, image names in use and the page text
// of the search index.
#include "core/CoreHooks.h"
#include "core/LoomDoc.h"
#include "core/LoomObject.h"
#include "core/LoomPage.h"
#include "core/ObjectKind.h"
#include "core/Style.h"
#include "records/RecordsHooks.h"
#include "records/ThemeLibrary.h"
#include "util/LoomAppServices.h"
#include "support/StandIns.h"

#include <gtest/gtest.h>
#include <wx/colourdata.h>
#include <wx/fileconf.h>
#include <wx/sstream.h>

#include <map>

namespace {

// Test kinds with the roles and traits the services ask about; the core
// library does not link the real page-object classes.
#define LOOM_TEST_CLASS(Name, Base, ...) \
  class Name : public Base {             \
   public:                               \
    wxString value;                      \
    std::vector<wxArrayString> cells;    \
    CLoomPage* shows = nullptr;          \
    wxDECLARE_DYNAMIC_CLASS(Name);       \
  };                                     \
  LOOMTEST_STAND_IN(Name, Base); \
  LOOM_REGISTER_KIND(Name, 0, "Unknown", __VA_ARGS__)

LOOM_TEST_CLASS(CTestTextKind, CLoomObject, KindRole::Text, {KindTrait::MakesImage});
class CTestMarqueeKind : public CTestTextKind {
  wxDECLARE_DYNAMIC_CLASS(CTestMarqueeKind);
};
LOOMTEST_STAND_IN(CTestMarqueeKind, CTestTextKind);
LOOM_REGISTER_KIND(CTestMarqueeKind, 0, "Unknown", KindRole::None, {});
LOOM_TEST_CLASS(CTestImageKind, CLoomObject, KindRole::Image,
                {KindTrait::MakesImage, KindTrait::AnimatesOwnElement});
LOOM_TEST_CLASS(CTestTableKind, CLoomObject, KindRole::Table, {});
LOOM_TEST_CLASS(CTestNavigationBarKind, CLoomObject, KindRole::NavigationBar, {});
LOOM_TEST_CLASS(CTestEmbeddedPageKind, CLoomObject, KindRole::EmbeddedPage, {});
LOOM_TEST_CLASS(CTestSlideShowKind, CLoomObject, KindRole::SlideShow, {});


template <class T>
T* Add(CLoomPage* page, const wxString& value, int id = 1) {
  auto object = std::make_unique<T>();
  object->value = value;
  object->SetId(id);
  return static_cast<T*>(page->AddObject(std::move(object)));
}

// Reads the stand-ins' fields the way the page-object library reads its own.
struct ReadersInstalled {
  ReadersInstalled() {
    CDocObjectReaders& r = CoreHooks().objectReaders;
    r.generatedImageName = [](const CLoomObject& o) {
      return o.IsKindOf(wxCLASSINFO(CTestImageKind)) ? static_cast<const CTestImageKind&>(o).value
                                                     : wxString();
    };
    r.navigationItems = [](const CLoomObject& o) {
      return wxSplit(static_cast<const CTestNavigationBarKind&>(o).value, '\n', '\0');
    };
    r.plainText = [](const CLoomObject& o) { return static_cast<const CTestTextKind&>(o).value; };
    r.tableCells = [](const CLoomObject& o) { return static_cast<const CTestTableKind&>(o).cells; };
    r.embeddedPage = [](const CLoomObject& o) { return static_cast<const CTestEmbeddedPageKind&>(o).shows; };
  }
  ~ReadersInstalled() { CoreHooks().objectReaders = CDocObjectReaders(); }
};

// Preferences of the settings file's root group, for one test.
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

std::array<wxColour, 16> Grey() {
  std::array<wxColour, 16> list;
  for (int i = 0; i < 16; ++i) list[i] = wxColour(16 * i, 16 * i, 16 * i);
  return list;
}

TEST(CustomColours, NewDocumentHasGreyRampAndDialogGetsAllSixteen) {
  CLoomDoc doc;
  EXPECT_EQ(doc.m_customColours, Grey());
  wxColourData data;
  doc.AddCustomColour(wxColour(1, 2, 3, 4));
  doc.GetCustomColours(data);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(data.GetCustomColour(i), doc.m_customColours[i]) << i;
  EXPECT_EQ(data.GetCustomColour(0).Alpha(), 4);
}

TEST(CustomColours, MostRecentFirstKnownMovesUnsetIgnored) {
  CLoomDoc doc;
  // 17 new colours: the last 16 stay, newest first.
  for (int i = 0; i < 17; ++i) doc.AddCustomColour(wxColour(200, i, 7));
  for (int i = 0; i < 16; ++i) EXPECT_EQ(doc.m_customColours[i], wxColour(200, 16 - i, 7)) << i;

  // The third one moves to the front; the other 15 keep their order.
  const auto before = doc.m_customColours;
  doc.AddCustomColour(before[2]);
  EXPECT_EQ(doc.m_customColours[0], before[2]);
  EXPECT_EQ(doc.m_customColours[1], before[0]);
  EXPECT_EQ(doc.m_customColours[2], before[1]);
  for (int i = 3; i < 16; ++i) EXPECT_EQ(doc.m_customColours[i], before[i]) << i;

  // The front one stays where it is; an unset colour changes nothing.
  const auto now = doc.m_customColours;
  doc.AddCustomColour(now[0]);
  EXPECT_EQ(doc.m_customColours, now);
  doc.AddCustomColour(wxNullColour);
  EXPECT_EQ(doc.m_customColours, now);

  // Alpha counts: the same RGB with another alpha is a new colour.
  doc.AddCustomColour(wxColour(now[0].Red(), now[0].Green(), now[0].Blue(), 10));
  EXPECT_EQ(doc.m_customColours[1], now[0]);
  EXPECT_EQ(doc.m_customColours[15], now[14]);
}

struct TwoPages {
  CLoomDoc doc;
  CLoomPageItem* index;
  CLoomPageItem* about;
  TwoPages() {
    index = doc.AddItem(std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, "index", 1));
    about = doc.AddItem(std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, "about", 2));
  }
};

TEST(ImagePrefix, PreferencesDecideTheReplacement) {
  TwoPages site;
  CLoomObject object;
  object.SetId(3);
  struct Case {
    const char* ini;
    const char* expected;
  } cases[] = {
      {"", "img0003.png"},
      {"ImagesPrefix=img\n", "img0003.png"},
      {"ImagesPrefix=pic\nUsePageName=0\n", "pic0003.png"},
      {"ImagesPrefix=IMG\n", "IMG0003.png"},  // differs from "img": exact comparison
      {"ImagesPrefix=pic\nUsePageName=1\n", "about_0003.png"},
      {"[Sub]\nUsePageName=1\n", "img0003.png"},  // only the root group counts
  };
  for (const Case& c : cases) {
    Preferences prefs(c.ini);
    EXPECT_EQ(site.doc.ApplyImagePrefix(site.about, &object, "img0003.png"), c.expected) << c.ini;
  }
  Preferences prefs("ImagesPrefix=x\n");
  EXPECT_EQ(site.doc.ApplyImagePrefix(site.about, &object, "imgimg.png"), "xx.png");  // every "img"
}

TEST(ImagePrefix, MergedPageNamesMasterObjectsButMasterFrameKeepsOwn) {
  TwoPages site;  // "about" is being merged; "index" is its master
  Preferences prefs("UsePageName=1\n");
  site.doc.m_mergingItem = site.about;
  CLoomObject own, fromMaster;
  own.SetId(5);
  fromMaster.SetId(25000);
  // Without a master link the merged item names every image.
  EXPECT_EQ(site.doc.ApplyImagePrefix(site.index, &own, "img1.png"), "about_1.png");
  // A master frame (type 0) naming the merged item: the page's own objects
  // keep the given page's name, objects with ids from 25000 take the merged one.
  CLoomPage* page = site.index->GetPage();
  page->m_masterPageLink = "smartlink://page00002";
  page->m_masterType = 0;
  EXPECT_EQ(site.doc.ApplyImagePrefix(site.index, &own, "img1.png"), "index_1.png");
  EXPECT_EQ(site.doc.ApplyImagePrefix(site.index, &fromMaster, "img1.png"), "about_1.png");
  page->m_masterType = 1;  // "Master Page": the merged item again
  EXPECT_EQ(site.doc.ApplyImagePrefix(site.index, &own, "img1.png"), "about_1.png");
  site.doc.m_mergingItem = nullptr;
  EXPECT_EQ(site.doc.ApplyImagePrefix(site.index, &fromMaster, "img1.png"), "index_1.png");
}

TEST(ImageNameInUse, BaseNamesCompareWithoutExtensionAndCase) {
  ReadersInstalled readers;
  TwoPages site;
  Add<CTestImageKind>(site.index->GetPage(), "img0001.JPG");
  Add<CTestNavigationBarKind>(site.about->GetPage(), "a|b|c|nav0002.gif|e\nshort|x");
  Add<CTestSlideShowKind>(site.about->GetPage(), "slide0003.png");  // slide shows are not asked
  struct Case {
    const char* name;
    const CLoomPageItem* item;
    bool used;
  } cases[] = {
      {"img0001.png", nullptr, true},      {"IMG0001", nullptr, true},
      {"img0001.png", site.index, true},   {"img0001.png", site.about, false},
      {"nav0002.png", nullptr, true},      {"nav0002.png", site.index, false},
      {"slide0003.png", nullptr, false},   {"img0002.png", nullptr, false},
      {"img0001.JPG.bak", nullptr, false},
  };
  for (const Case& c : cases) EXPECT_EQ(site.doc.IsImageFileNameUsed(c.name, c.item), c.used) << c.name;

  // Child pages are searched too.
  auto child = std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, "child", 9);
  Add<CTestImageKind>(child->GetPage(), "deep.png");
  site.about->AddChild(std::move(child));
  EXPECT_TRUE(site.doc.IsImageFileNameUsed("deep.webp", nullptr));
}

TEST(PageText, TablesTextsAndEmbeddedPagesInListOrder) {
  ReadersInstalled readers;
  TwoPages site;
  CTestTableKind* table = Add<CTestTableKind>(site.index->GetPage(), "");
  table->cells = {wxSplit("one two", ' '), wxSplit("three four", ' ')};
  wxString text;
  int hint = 4;
  site.doc.CollectPageText(site.index, text, hint);
  EXPECT_EQ(text, "one two three four ");
  EXPECT_GE(hint, static_cast<int>(text.length()));
  EXPECT_EQ(hint, 32);  // 4 doubled until the text fits

  CLoomPage* about = site.about->GetPage();
  Add<CTestMarqueeKind>(about, "Hello");
  Add<CTestImageKind>(about, "ignored.png");
  CTestEmbeddedPageKind* embed = Add<CTestEmbeddedPageKind>(about, "");
  embed->shows = site.index->GetPage();
  Add<CTestTextKind>(about, "end");
  // An embedded page that shows its own page is not walked twice.
  Add<CTestEmbeddedPageKind>(about, "")->shows = about;
  text = "x ";
  site.doc.CollectPageText(site.about, text, hint);
  EXPECT_EQ(text, "x Hello one two three four end ");
}

// ---- Theme and named-style lookups ---------------------------------------------------

struct Themes {
  CThemeLibrary library;
  Themes() { RecordsHooks().themes = &library; }
  ~Themes() {
    RecordsHooks().themes = nullptr;
    LoomApp().SetDarkScheme(false);
  }
};

TEST(ThemeLookup, FillsScratchFromThePartByBackgroundMode) {
  Themes themes;
  CTheme light;
  light.SetName("ocean");
  light.SetRadius(6);
  CThemePart& part = light.GetPart(kThemeHoverState);
  part.m_textColour = wxColour(1, 2, 3);
  part.m_backgroundMode = kThemeBgGradient;
  part.m_backgroundColour = wxColour(10, 20, 30);
  part.m_backgroundOpacity = 128;
  part.m_gradientColour = wxColour(40, 50, 60);
  part.m_gradientOpacity = 64;
  part.m_gradientStyle = 2;
  part.m_borderWidth = 3;
  part.m_borderStyle = 1;  // dotted
  part.m_borderColour = wxColour(7, 8, 9);
  themes.library.Append(light);

  TwoPages site;
  CLoomPage* page = site.index->GetPage();
  page->m_themeName = "ocean";
  CStyle* style = site.doc.GetTheme("ignored", page, kThemeHoverState, true);
  ASSERT_NE(style, nullptr);
  EXPECT_EQ(style->textColour, wxColour(1, 2, 3));
  EXPECT_EQ(style->backgroundColour, wxColour(10, 20, 30, 128));
  EXPECT_EQ(style->backgroundAlpha, 128);
  EXPECT_EQ(style->gradientColour, wxColour(40, 50, 60, 64));
  EXPECT_EQ(style->gradientAlpha, 64);
  EXPECT_EQ(style->gradientStyle, 2);
  EXPECT_EQ(style->borderWidth, "3");
  EXPECT_EQ(style->borderColour, wxColour(7, 8, 9));
  EXPECT_EQ(style->borderRadius, 6);
  EXPECT_EQ(style->borderStyle, 2);  // CSS code 1 (dotted) + 1

  // Solid: the second gradient colour is unset again; the record is shared.
  part.m_backgroundMode = kThemeBgSolid;
  part.m_backgroundImage = "never.png";
  *themes.library.FindTheme("ocean") = light;
  CStyle* again = site.doc.GetTheme("", page, kThemeHoverState, true);
  EXPECT_EQ(again, style);
  EXPECT_FALSE(again->gradientColour.IsOk());
  EXPECT_TRUE(again->backgroundImage.empty());

  // Image: colour untouched, image values from the part.
  part.m_backgroundMode = kThemeBgImage;
  part.m_backgroundSize = "cover";
  part.m_backgroundRepeat = 3;
  part.m_horizontalPosition = 1;
  part.m_verticalPosition = 2;
  *themes.library.FindTheme("ocean") = light;
  site.doc.GetTheme("", page, kThemeHoverState, true);
  EXPECT_EQ(style->backgroundImage, "never.png");
  EXPECT_EQ(style->backgroundSize, "cover");
  EXPECT_EQ(style->backgroundRepeat, 3);
  EXPECT_EQ(style->backgroundHAlign, 1);
  EXPECT_EQ(style->backgroundVAlign, 2);
  EXPECT_EQ(style->backgroundColour, wxColour(10, 20, 30, 128));

  // Transparent: background colour unset.
  part.m_backgroundMode = kThemeBgTransparent;
  *themes.library.FindTheme("ocean") = light;
  site.doc.GetTheme("", page, kThemeHoverState, true);
  EXPECT_FALSE(style->backgroundColour.IsOk());
  EXPECT_TRUE(style->backgroundImage.empty());
}

TEST(ThemeLookup, DarkSchemePrefersDarkVariant) {
  Themes themes;
  CTheme light, dark;
  light.SetName("sea");
  light.GetPart(kThemeContent).m_textColour = wxColour(0, 0, 1);
  dark.SetName("sea-dark");
  dark.GetPart(kThemeContent).m_textColour = wxColour(0, 0, 2);
  themes.library.Append(light);
  themes.library.Append(dark);
  CTheme solo;
  solo.SetName("land");
  solo.GetPart(kThemeContent).m_textColour = wxColour(0, 0, 3);
  themes.library.Append(solo);

  TwoPages site;
  CLoomPage* page = site.index->GetPage();
  page->m_themeName = "sea";
  EXPECT_EQ(site.doc.GetTheme("", page, kThemeContent, true)->textColour, wxColour(0, 0, 1));
  LoomApp().SetDarkScheme(true);
  EXPECT_EQ(site.doc.GetTheme("", page, kThemeContent, true)->textColour, wxColour(0, 0, 2));
  page->m_themeName = "land";  // no dark variant: the theme itself
  EXPECT_EQ(site.doc.GetTheme("", page, kThemeContent, true)->textColour, wxColour(0, 0, 3));
  // A missing "-dark" theme is not found: the scratch style as left.
  page->m_themeName = "gone-dark";
  EXPECT_EQ(site.doc.GetTheme("", page, kThemeContent, true)->textColour, wxColour(0, 0, 3));
  EXPECT_EQ(themes.library.GetCount(), 3u);
}

TEST(NamedStyleLookup, CaseInsensitiveFirstMatchAndBreakpointVariants) {
  TwoPages site;
  site.doc.m_styles.clear();  // a new site's own styles
  auto heading = std::make_unique<CStyle>();
  heading->name = "Heading 1";
  heading->fontSize = "32";
  for (int width : {768, 480}) {
    auto variant = std::make_unique<CResponsiveStyle>();
    variant->name = "Heading 1";
    variant->breakpointWidth = width;
    variant->fontSize = wxString::Format("%d", width / 24);
    heading->responsiveStyles.push_back(std::move(variant));
  }
  CStyle* first = heading.get();
  site.doc.m_styles.push_back(std::move(heading));
  auto duplicate = std::make_unique<CStyle>();
  duplicate->name = "HEADING 1";
  site.doc.m_styles.push_back(std::move(duplicate));

  CLoomPage* page = site.index->GetPage();
  EXPECT_EQ(site.doc.GetTheme("heading 1", nullptr, 0, false), first);
  EXPECT_NE(site.doc.GetTheme("heading 1", page, 0, true), first)
      << "use-theme reads the theme, not the style";
  EXPECT_EQ(site.doc.GetTheme("heading", page, 0, false), nullptr);

  CBreakPoint bp480, bp480Landscape, bp320;
  bp480.width = 480;
  bp480.orientation = 0;
  bp480Landscape.width = 480;
  bp480Landscape.orientation = CBreakPoint::kOrientationLandscape;
  bp320.width = 320;
  bp320.orientation = 0;
  page->m_breakpoints = {bp320, bp480, bp480Landscape};
  page->m_activeBreakpoint = -1;
  EXPECT_EQ(site.doc.GetTheme("heading 1", page, 0, false), first);
  page->m_activeBreakpoint = 1;
  CStyle* found = site.doc.GetTheme("heading 1", page, 0, false);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->fontSize, "20");
  page->m_activeBreakpoint = 2;  // orientation must match too
  EXPECT_EQ(site.doc.GetTheme("heading 1", page, 0, false), first);
  page->m_activeBreakpoint = 0;  // no variant of that width
  EXPECT_EQ(site.doc.GetTheme("heading 1", page, 0, false), first);
  page->m_activeBreakpoint = 7;  // a damaged index reads as the default layout
  EXPECT_EQ(site.doc.GetTheme("heading 1", page, 0, false), first);
}

}  // namespace
