// The responsive CSS writer: exact rule texts, and the @media blocks of a
// page checked in a real browser at widths on both sides of each breakpoint.
#include "core/ResponsiveCss.h"

#include "support/BrowserHarness.h"
#include "core/LoomObject.h"
#include "core/LoomPage.h"
#include "core/ObjectKind.h"
#include "support/TestHelpers.h"
#include "support/StandIns.h"

#include <gtest/gtest.h>
#include <wx/filename.h>

#include <map>
#include <memory>

namespace {

// Test kinds registering the roles the writer's rules ask about.
class TestObject : public CLoomObject, public loom::ResponsiveCssSource {
 public:
  loom::ResponsiveCssFacts facts;
  bool style = false, margins = false, padding = false;
  // Written bare unless set: the rules then address the object's own id.
  bool wrapped = false;
  wxString ownCss, backgroundCss;
  bool HasOuterWrapper() const override { return wrapped; }
  void GetResponsiveCssFacts(loom::ResponsiveCssFacts& out) const override { out = facts; }
  bool HasBreakpointStyle() const override { return style; }
  bool HasBreakpointMargins() const override { return margins; }
  bool HasBreakpointPadding() const override { return padding; }
  wxString GetFixedBackgroundCss(const wxString&) const override { return backgroundCss; }
  wxString GetBreakpointCss(int, int, const CBreakPoint&, const CBreakPoint&, const wxString&) override {
    return ownCss;
  }
  wxDECLARE_DYNAMIC_CLASS(TestObject);
};
LOOMTEST_STAND_IN(TestObject, CLoomObject);
#define LOOM_TEST_CLASS(NAME, BASE, ...) \
  class NAME : public BASE {             \
    wxDECLARE_DYNAMIC_CLASS(NAME);       \
  };                                     \
  LOOMTEST_STAND_IN(NAME, BASE); \
  LOOM_REGISTER_KIND(NAME, 0, "Unknown", __VA_ARGS__)
LOOM_TEST_CLASS(CTestFormKind, TestObject, KindRole::Form, {KindTrait::Container});
LOOM_TEST_CLASS(CTestLayerKind, CTestFormKind, KindRole::Layer, {});
LOOM_TEST_CLASS(CTestDialogKind, TestObject, KindRole::Dialog, {});
LOOM_TEST_CLASS(CTestHtmlKind, TestObject, KindRole::Html, {});


constexpr const char* kStretch = "stretch content (position and resize child objects relative to layer)";

template <class T>
T* Add(CLoomPage& page, int id, const wxString& name, const wxRect& rect, int parent = -1) {
  auto object = std::make_unique<T>();
  object->SetId(id);
  object->SetName(name);
  object->m_rect = rect;
  object->SetParentId(parent);
  return static_cast<T*>(page.AddObject(std::move(object)));
}

void State(CBreakPoint& bp, const CLoomObject& o, const wxRect& rect, bool visible = true) {
  bp.AddObjectState(o.GetId(), visible, rect, o.GetStyle());
}

CBreakPoint Breakpoint(int width) {
  CBreakPoint bp;
  bp.width = width;
  bp.pageWidth = width;
  bp.pageHeight = 600;
  return bp;
}

CBreakPoint NoPrevious() {
  CBreakPoint bp;
  bp.width = -1;
  return bp;
}

wxString Write(CLoomObject& o, const CBreakPoint& bp, const CBreakPoint& previous = NoPrevious()) {
  wxString out;
  loom::WriteBreakpointCss(o, bp, previous, out, wxString());
  return out;
}

TEST(ResponsiveCss, PlainObjectAndMissingState) {
  CLoomPage page;
  auto* a = Add<TestObject>(page, 1, "a", wxRect(0, 0, 200, 100));
  CBreakPoint bp = Breakpoint(480);
  EXPECT_EQ(Write(*a, bp), "") << "no state: no text, not even a selector";
  State(bp, *a, wxRect(0, 0, 0, 0));
  EXPECT_EQ(Write(*a, bp), "") << "a state without a rectangle writes nothing";
  bp.Clear();
  State(bp, *a, wxRect(10, 20, 100, 50));
  EXPECT_EQ(Write(*a, bp),
            "#a\r\n{\r\n   left: 10px;\r\n   top: 20px;\r\n   width: 100px;\r\n   height: 50px;\r\n"
            "   visibility: visible;\r\n   display: inline;\r\n}\r\n");
  bp.Clear();
  State(bp, *a, wxRect(10, 20, 100, 50), false);
  EXPECT_TRUE(Write(*a, bp).Contains("   visibility: hidden;\r\n   display: none;\r\n"));
}

// Rules address the outer element "lw_" + name where the object is written
// inside one.
TEST(ResponsiveCss, WrapperPrefix) {
  CLoomPage page;
  auto* bare = Add<TestObject>(page, 1, "bare", wxRect(0, 0, 10, 10));
  auto* wrapped = Add<TestObject>(page, 2, "wrapped", wxRect(0, 0, 10, 10));
  wrapped->wrapped = true;
  auto* form = Add<CTestFormKind>(page, 3, "form", wxRect(0, 0, 10, 10));
  auto* layer = Add<CTestLayerKind>(page, 4, "layer", wxRect(0, 0, 10, 10));
  CBreakPoint bp = Breakpoint(480);
  for (CLoomObject* o : {static_cast<CLoomObject*>(bare), static_cast<CLoomObject*>(wrapped),
                         static_cast<CLoomObject*>(form), static_cast<CLoomObject*>(layer)})
    State(bp, *o, wxRect(1, 2, 3, 4));
  EXPECT_TRUE(Write(*bare, bp).StartsWith("#bare\r\n{"));
  EXPECT_TRUE(Write(*wrapped, bp).StartsWith("#lw_wrapped\r\n{"));
  EXPECT_TRUE(Write(*form, bp).StartsWith("#lw_form\r\n{"));
  EXPECT_TRUE(Write(*layer, bp).StartsWith("#layer\r\n{"));
  EXPECT_TRUE(bare->HasWrapperId("wrapped"));
  EXPECT_FALSE(wrapped->HasWrapperId("bare"));
  EXPECT_FALSE(bare->HasWrapperId("nobody"));
}

TEST(ResponsiveCss, StretchLayerChildInPercentTruncated) {
  struct Case {
    int x, left, width;
  } cases[] = {{75, 25, 50}, {76, 25, 50}, {0, 0, 50}, {299, 99, 50}};
  for (const Case& c : cases) {
    CLoomPage page;
    auto* layer = Add<CTestLayerKind>(page, 1, "layer", wxRect(0, 0, 500, 500));
    layer->facts.alignment = kStretch;
    layer->facts.mode = "default";
    auto* child = Add<TestObject>(page, 2, "child", wxRect(0, 0, 10, 10), 1);
    CBreakPoint bp = Breakpoint(480);
    State(bp, *layer, wxRect(100, 40, 300, 200));
    State(bp, *child, wxRect(100 + c.x, 40 + 50, 150, 100));
    const wxString css = Write(*child, bp);
    EXPECT_TRUE(css.Contains(wxString::Format("   left: %d%%;\r\n", c.left))) << c.x << "\n" << css;
    EXPECT_TRUE(css.Contains("   top: 25%;\r\n   width: 50%;\r\n   height: 50%;\r\n")) << css;
  }
}

TEST(ResponsiveCss, JQueryDialogModes) {
  CLoomPage page;
  auto* dlg = Add<CTestDialogKind>(page, 1, "dlg", wxRect(0, 0, 300, 200));
  CBreakPoint bp = Breakpoint(480);
  State(bp, *dlg, wxRect(5, 6, 300, 200));
  dlg->facts.modalMode = "Bootstrap";
  EXPECT_EQ(Write(*dlg, bp), "#dlg .modal-dialog\r\n{\r\n   width: 300px;\r\n}\r\n");
  dlg->facts.modalMode = "jQuery UI";
  EXPECT_EQ(Write(*dlg, bp), "#dlg\r\n{\r\n}\r\n");
}

TEST(ResponsiveCss, HtmlObjectTypes) {
  CLoomPage page;
  auto* html = Add<CTestHtmlKind>(page, 1, "h", wxRect(0, 0, 30, 30));
  html->ownCss = "#h p { color: red; }\r\n";
  CBreakPoint bp = Breakpoint(480);
  State(bp, *html, wxRect(1, 2, 30, 30));
  html->facts.type = "CSS in media query";
  EXPECT_EQ(Write(*html, bp), "#h p { color: red; }\r\n");
  html->facts.type = "Inline";
  EXPECT_EQ(Write(*html, bp), "");
  html->facts.type = "Use <div> to set position and size of the HTML";
  EXPECT_TRUE(Write(*html, bp).StartsWith("#h\r\n{\r\n   left: 1px;\r\n"));
}

TEST(ResponsiveCss, FontSizeCascadesOnlyInSmallerThanMode) {
  CLoomPage page;
  auto* a = Add<TestObject>(page, 1, "a", wxRect(0, 0, 100, 20));
  a->style = true;
  a->GetStyle().fontSize = 12;
  a->GetStyle().backgroundMode[0] = 0;
  CBreakPoint wide = Breakpoint(768), narrow = Breakpoint(480);
  State(wide, *a, wxRect(0, 0, 100, 20));
  State(narrow, *a, wxRect(0, 0, 100, 20));
  EXPECT_FALSE(Write(*a, narrow, wide).Contains("font-size"));
  narrow.Clear();
  CLoomStyle bigger = a->GetStyle();
  bigger.fontSize = 20;
  narrow.AddObjectState(1, true, wxRect(0, 0, 100, 20), bigger);
  EXPECT_TRUE(Write(*a, narrow, wide).Contains("   font-size: "));
  narrow.Clear();
  State(narrow, *a, wxRect(0, 0, 100, 20));
  page.m_breakpointLargerThan = true;
  EXPECT_TRUE(Write(*a, narrow, wide).Contains("   font-size: "));
}

TEST(ResponsiveCss, RotatedObjectUsesRotatedBounds) {
  CLoomPage page;
  auto* a = Add<TestObject>(page, 1, "a", wxRect(0, 0, 100, 50));
  a->m_rotation = 90;
  CBreakPoint bp = Breakpoint(480);
  State(bp, *a, wxRect(100, 100, 100, 50));
  const wxString css = Write(*a, bp);
  EXPECT_TRUE(css.Contains("   width: 50px;\r\n   height: 100px;\r\n")) << css;
  EXPECT_TRUE(css.Contains("   left: 125px;\r\n")) << css;  // the box turned about its centre
}

TEST(ResponsiveCss, BackgroundImageNamesTakeTheBreakpointWidthInWholeText) {
  CLoomPage page;
  auto* a = Add<TestObject>(page, 1, "a", wxRect(0, 0, 100, 50));
  a->style = true;
  a->GetStyle().backgroundMode[0] = 0;
  a->backgroundCss = "   background-image: url(p_a_bkgrnd.png);\r\n";
  CLoomStyle state = a->GetStyle();
  state.backgroundColour[0] = wxColour(1, 2, 3);
  CBreakPoint bp = Breakpoint(480);
  bp.AddObjectState(1, true, wxRect(0, 0, 100, 50), state);
  wxString out = "#earlier { background-image: url(p_b_bkgrnd.png); }\r\n";
  loom::WriteBreakpointCss(*a, bp, NoPrevious(), out, wxString());
  EXPECT_TRUE(out.Contains("p_b_bkgrnd480.png")) << out;
  EXPECT_TRUE(out.Contains("url(p_a_bkgrnd480.png)")) << out;
  EXPECT_FALSE(out.Contains("_bkgrnd.png")) << out;
}

TEST(ResponsiveCss, MediaBlockOpeningsAndSortKeys) {
  CBreakPoint bp = Breakpoint(768);
  EXPECT_EQ(loom::BreakpointSortKey(bp), "0768.0");
  bp.orientation = 2;
  EXPECT_EQ(loom::BreakpointSortKey(bp), "0768.2");
  EXPECT_EQ(loom::BreakpointSortKey(Breakpoint(80)), "0080.0");
  EXPECT_EQ(loom::BreakpointSortKey(Breakpoint(1200)), "1200.0");
  EXPECT_EQ(loom::MediaBlockOpening(bp, false, -1, false, 1000),
            "@media only screen and (max-width: 768px) and (orientation: portrait)\r\n{\r\n");
  bp.orientation = 0;
  EXPECT_EQ(loom::MediaBlockOpening(bp, true, -1, false, 1000),
            "@media only screen and (min-width: 768px) and (max-width: 999px)\r\n{\r\n");
  EXPECT_EQ(loom::MediaBlockOpening(bp, true, 1024, true, 1000),
            "@media only screen and (max-width: 1023px)\r\n{\r\n");
  EXPECT_EQ(loom::MediaBlockOpening(Breakpoint(1000), true, -1, false, 1000),
            "@media only screen and (min-width: 1000px)\r\n{\r\n");
}

// ---- In the browser --------------------------------------------------------

bool RunAtWidth(const wxString& file, int width, wxString& result, std::string& error) {
  using namespace loomtest::browser;
  loomtest::TempDir profile;
  const std::string command =
      "timeout 90 " + FindChromium() +
      " --headless --no-sandbox --disable-gpu --disable-quic --no-first-run --disable-background-networking"
      " --disable-component-update --disable-sync --user-data-dir=" +
      ShellQuote(profile.Path().ToStdString()) + " --window-size=" + std::to_string(width) +
      ",800 --dump-dom " + ShellQuote("file://" + std::string(file.utf8_str())) + " 2>/dev/null";
  std::string dom;
  if (loomtest::RunCommand(command, &dom) != 0) {
    error = "chromium failed";
    return false;
  }
  const std::string open = "<pre id=\"loom-result\">";
  const size_t start = dom.find(open);
  const size_t end = start == std::string::npos ? start : dom.find("</pre>", start);
  if (end == std::string::npos) {
    error = "no result: " + dom;
    return false;
  }
  result = wxString::FromUTF8(UrlDecode(dom.substr(start + open.size(), end - start - open.size())));
  return true;
}

TEST(ResponsiveCssBrowser, BlocksApplyOnTheirSideOfEachBreakpoint) {
  LOOM_REQUIRE_TOOL_IF(!loomtest::browser::FindChromium().empty(), "chromium");
  for (bool largerThan : {false, true}) {
    CLoomPage page;
    page.m_breakpointLargerThan = largerThan;
    auto* a = Add<TestObject>(page, 1, "a", wxRect(0, 0, 200, 100));
    // Headless Chromium keeps windows at least 500 wide: breakpoints above that.
    CBreakPoint b768 = Breakpoint(1024), b480 = Breakpoint(768);
    State(b768, *a, wxRect(30, 5, 150, 60));
    State(b480, *a, wxRect(7, 9, 90, 40), false);
    // Widest first; the previous breakpoint of the first block has width -1.
    wxString css = "#a { position: absolute; left: 0px; top: 0px; width: 200px; height: 100px; }\r\n";
    css += loom::MediaBlockOpening(b768, largerThan, -1, false, 1400);
    loom::WriteBreakpointCss(*a, b768, NoPrevious(), css, wxString());
    css += "}\r\n" + loom::MediaBlockOpening(b480, largerThan, 1024, true, 1400);
    loom::WriteBreakpointCss(*a, b480, b768, css, wxString());
    css += "}\r\n";
    loomtest::TempDir dir;
    const wxString file = dir.Path() + "/page.html";
    const wxString html =
        "<!DOCTYPE html><html><head><style>\r\nbody{margin:0}\r\n" + css +
        "</style></head><body><div id=\"a\">x</div><pre id=\"loom-result\"></pre><script>"
        "var s=getComputedStyle(document.getElementById('a'));"
        "document.getElementById('loom-result').textContent=encodeURIComponent("
        "[innerWidth,s.left,s.top,s.width,s.height,s.visibility].join(' '));</script></body></html>";
    const std::string bytes(html.utf8_str());
    loomtest::WriteBytes(file, std::vector<unsigned char>(bytes.begin(), bytes.end()));
    // Smaller-than: up to 1024 the 1024 block, up to 768 the 768 block too.
    // Larger-than: the 1024 block from 1024 to 1399, the 768 block up to 1023.
    std::map<int, wxString> expected;
    if (!largerThan) {
      expected = {{1300, "0px 0px 200px 100px visible"}, {1025, "0px 0px 200px 100px visible"},
                  {1024, "30px 5px 150px 60px visible"}, {769, "30px 5px 150px 60px visible"},
                  {768, "7px 9px 90px 40px hidden"},     {600, "7px 9px 90px 40px hidden"}};
    } else {
      expected = {{1500, "0px 0px 200px 100px visible"}, {1400, "0px 0px 200px 100px visible"},
                  {1399, "30px 5px 150px 60px visible"}, {1024, "30px 5px 150px 60px visible"},
                  {1023, "7px 9px 90px 40px hidden"},    {600, "7px 9px 90px 40px hidden"}};
    }
    for (const auto& [width, values] : expected) {
      wxString result;
      std::string error;
      ASSERT_TRUE(RunAtWidth(file, width, result, error)) << error;
      EXPECT_EQ(result, wxString::Format("%d ", width) + values) << "larger-than " << largerThan << "\n"
                                                                 << css;
    }
  }
}

}  // namespace
