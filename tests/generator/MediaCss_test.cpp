// Responsive style CSS: the @media blocks of the named styles' variants and
// of a page in both width modes against expected files, the order of the
// blocks (widest first, portrait before landscape before any), and the
// blocks as Chromium reads them.
#include "generator/HtmlGenerator.h"

#include "GoldenFile.h"
#include "core/BreakPoint.h"
#include "core/LoomObject.h"
#include "core/LoomPage.h"
#include "core/Style.h"
#include "support/BrowserHarness.h"
#include "support/StandIns.h"
#include "support/TestHelpers.h"

#include <gtest/gtest.h>
#include <wx/image.h>

#include <memory>

namespace {

// A page object whose style changes at breakpoints.
class CStyledBox : public CLoomObject {
 public:
  bool HasBreakpointStyle() const override { return true; }
  wxDECLARE_DYNAMIC_CLASS(CStyledBox);
};
LOOMTEST_STAND_IN(CStyledBox, CLoomObject);

void AddBreakpoint(CHtmlGenerator& g, int width, int orientation, int pageWidth = 0, int pageHeight = 0) {
  auto bp = std::make_unique<CBreakPoint>();
  bp->width = width;
  bp->orientation = orientation;
  bp->pageWidth = pageWidth ? pageWidth : width;
  bp->pageHeight = pageHeight ? pageHeight : 600;
  g.m_breakpoints.push_back(std::move(bp));
}

void AddVariant(CStyle& style, int width, int orientation, const wxString& fontSize) {
  auto v = std::make_unique<CResponsiveStyle>();
  v->name = style.name;
  v->tag = style.tag;
  v->breakpointWidth = width;
  v->breakpointOrientation = orientation;
  v->fontSize = fontSize;
  style.responsiveStyles.push_back(std::move(v));
}

// Breakpoints given out of order: 768, 480, 768 landscape, 768 portrait, 1200.
void StyleSite(CHtmlGenerator& g) {
  g.m_pageSize = wxSize(960, 800);
  AddBreakpoint(g, 768, 0);
  AddBreakpoint(g, 480, 0);
  AddBreakpoint(g, 768, 1);
  AddBreakpoint(g, 768, 2);
  AddBreakpoint(g, 1200, 0);
  auto box = std::make_unique<CStyle>();
  box->name = "Box";
  AddVariant(*box, 480, 0, "9");
  AddVariant(*box, 768, 2, "11");
  AddVariant(*box, 768, 0, "12");
  AddVariant(*box, 640, 0, "99");  // no such breakpoint: never written
  auto title = std::make_unique<CStyle>();
  title->name = "Title";
  title->tag = "h1";
  AddVariant(*title, 1200, 0, "30");
  AddVariant(*title, 768, 0, "20");
  g.AddStyle(box.release());
  g.AddStyle(title.release());
}

TEST(MediaCss, NamedStyleVariantsInBothModes) {
  for (bool minWidth : {false, true}) {
    CHtmlGenerator g;
    StyleSite(g);
    g.m_minWidthQueries = minWidth;
    const wxString css = g.GetMediaCss(true, nullptr, CLoomObjectList(), wxString());
    EXPECT_TRUE(loomtest::golden::MatchesGoldenFile(
        css, minWidth ? "css/media-styles-min.css" : "css/media-styles-max.css"));
  }
}

wxString Openings(const wxString& css) {
  wxString out;
  for (const wxString& line : wxSplit(css, '\n', 0))
    if (line.StartsWith("@media")) out << line.BeforeFirst('\r') << "\n";
  return out;
}

TEST(MediaCss, BlockOpenings) {
  struct Case {
    const char* what;
    bool minWidth;
    std::vector<std::pair<int, int>> breakpoints;  // width, orientation
    const char* openings;
  } cases[] = {
      {"none", false, {}, ""},
      {"max-width",
       false,
       {{480, 0}, {768, 0}},
       "@media only screen and (max-width: 768px)\n@media only screen and (max-width: 480px)\n"},
      {"min-width",
       true,
       {{768, 0}, {480, 0}},
       "@media only screen and (min-width: 768px) and (max-width: 959px)\n"
       "@media only screen and (max-width: 767px)\n"},
      {"orientations",
       true,
       {{768, 1}, {768, 2}},
       "@media only screen and (min-width: 768px) and (max-width: 959px) and (orientation: portrait)\n"
       "@media only screen and (max-width: 767px) and (orientation: landscape)\n"},
      {"five digits sort as text",
       false,
       {{9999, 0}, {10000, 0}},
       "@media only screen and (max-width: 9999px)\n@media only screen and (max-width: 10000px)\n"},
  };
  for (const Case& c : cases) {
    CHtmlGenerator g;
    g.m_pageSize = wxSize(960, 600);
    g.m_minWidthQueries = c.minWidth;
    for (const auto& [width, orientation] : c.breakpoints) AddBreakpoint(g, width, orientation);
    EXPECT_EQ(Openings(g.GetMediaCss(true, nullptr, CLoomObjectList(), wxString())), c.openings) << c.what;
  }
}

// A page 960 wide, centred, with one object that has its own state at each
// breakpoint and page backgrounds that change, stay, vanish and come back.
TEST(MediaCss, PageBlocks) {
  CLoomPage page;
  auto object = std::make_unique<CLoomObject>();
  object->SetId(7);
  object->SetName("Box1");
  object->m_rect = wxRect(10, 20, 300, 200);
  CLoomObject* box = page.AddObject(std::move(object));

  for (bool minWidth : {false, true}) {
    CHtmlGenerator g;
    g.m_pageFileName = "index";
    g.m_pageSize = wxSize(960, 1000);
    g.m_pageStyle.backgroundColour[0] = wxColour(255, 255, 255);
    g.m_centerHorizontal = true;
    g.m_minWidthQueries = minWidth;
    const wxColour red(255, 0, 0);
    AddBreakpoint(g, 480, 0, 460, 1400);  // background red again after none
    AddBreakpoint(g, 768, 0, 740, 1200);  // background red
    AddBreakpoint(g, 640, 0, 620, 1300);  // background not set
    AddBreakpoint(g, 700, 0, 680, 1250);  // the same red as 768: no body block
    for (auto& bp : g.m_breakpoints) {
      if (bp->width != 640) bp->pageStyle.backgroundColour[0] = red, bp->pageStyle.backgroundMode[0] = 0;
      bp->AddObjectState(7, true, wxRect(5, 5, bp->width / 2, 100), box->GetStyle());
    }
    CLoomObjectList objects{box};
    const wxString css = g.GetMediaCss(&page, objects, wxString());
    EXPECT_TRUE(loomtest::golden::MatchesGoldenFile(
        css, minWidth ? "css/media-page-min.css" : "css/media-page-max.css"));
  }

  // The container rule follows the page's layout switches.
  struct Layout {
    bool h, v, full;
    const char* rule;
  } layouts[] = {
      {false, false, false, ""},
      {true, false, false, "div#container\r\n{\r\n   width: 740px;\r\n}\r\n"},
      {false, false, true, "div#container\r\n{\r\n   width: 740px;\r\n   height: 1200px;\r\n}\r\n"},
      {false, true, false, "div#container\r\n{\r\n   width: 740px;\r\n   height: 1200px;\r\n}\r\n"},
      {true, true, false, "div#container\r\n{\r\n   width: 740px;\r\n   height: 1200px;\r\n}\r\n"},
      {true, true, true, ""},
  };
  for (const Layout& l : layouts) {
    CHtmlGenerator g;
    g.m_pageSize = wxSize(960, 1000);
    g.m_centerHorizontal = l.h;
    g.m_centerVertical = l.v;
    g.m_fullPageSize = l.full;
    AddBreakpoint(g, 768, 0, 740, 1200);
    const wxString css = g.GetMediaCss(&page, CLoomObjectList(), wxString());
    EXPECT_EQ(css, "@media only screen and (max-width: 768px)\r\n{\r\n" + wxString(l.rule) + "}\r\n")
        << l.h << l.v << l.full;
  }
}

// An object whose pattern background changes colour at a breakpoint: its
// rule there names the picture drawn for that breakpoint, and the picture is
// in the output folder.
TEST(MediaCss, ObjectBackgroundPictureOfABreakpoint) {
  loomtest::TempDir out;
  CLoomPage page;
  page.m_name = "home";
  auto object = std::make_unique<CStyledBox>();
  object->SetId(3);
  object->SetName("Box1");
  object->m_rect = wxRect(0, 0, 200, 100);
  object->GetStyle().backgroundMode[0] = 6;
  object->GetStyle().backgroundColour[0] = wxColour(0, 0, 255);
  CLoomObject* box = page.AddObject(std::move(object));
  CHtmlGenerator g;
  g.m_pageSize = wxSize(960, 600);
  AddBreakpoint(g, 768, 0);
  CLoomStyle red = box->GetStyle();
  red.backgroundColour[0] = wxColour(255, 0, 0);
  g.m_breakpoints[0]->AddObjectState(3, true, wxRect(0, 0, 150, 80), red);
  const wxString css = g.GetMediaCss(&page, CLoomObjectList{box}, out.Path());
  EXPECT_TRUE(
      css.Contains("   background-color: transparent;\r\n"
                   "   background-image: url('images/home_Box1_bkgrnd768.png');\r\n"))
      << css;
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  wxImage picture;
  ASSERT_TRUE(picture.LoadFile(out.File("images/home_Box1_bkgrnd768.png"), wxBITMAP_TYPE_PNG));
  EXPECT_EQ(picture.GetSize(), wxSize(40, 40));
  EXPECT_EQ(picture.GetRed(0, 0), 255);
  // The object's own style is as it was.
  EXPECT_EQ(box->GetStyle().backgroundColour[0], wxColour(0, 0, 255));
}

// Chromium reads every block with its condition and the rules inside.
TEST(MediaCss, ChromiumReadsTheBlocks) {
  if (loomtest::browser::FindChromium().empty()) GTEST_SKIP() << "chromium is not installed";
  CHtmlGenerator g;
  StyleSite(g);
  g.m_minWidthQueries = true;
  const wxString css = g.GetMediaCss(true, nullptr, CLoomObjectList(), wxString());
  loomtest::TempDir dir;
  const wxString page = dir.File("media.html");
  const std::string html =
      "<!doctype html><html><head><style>\n" + std::string(css.utf8_str()) +
      "</style></head><body><pre id=\"loom-result\"></pre><script>\n"
      "var rules = document.styleSheets[0].cssRules, out = [];\n"
      "for (var i = 0; i < rules.length; ++i)\n"
      "  out.push(rules[i].conditionText + ' ' + rules[i].cssRules.length);\n"
      "document.getElementById('loom-result').textContent = encodeURIComponent(out.join('\\n'));\n"
      "</script></body></html>";
  ASSERT_TRUE(loomtest::WriteText(page, html));
  wxString result;
  std::string error;
  ASSERT_TRUE(loomtest::browser::RunPage(page, result, error)) << error;
  EXPECT_EQ(result.utf8_string(),
            "only screen and (min-width: 1200px) 1\n"
            "only screen and (min-width: 768px) and (max-width: 1199px) and (orientation: portrait) 1\n"
            "only screen and (min-width: 768px) and (max-width: 767px) and (orientation: landscape) 0\n"
            "only screen and (min-width: 768px) and (max-width: 767px) 2\n"
            "only screen and (max-width: 767px) 1")
      << css;
}

}  // namespace
