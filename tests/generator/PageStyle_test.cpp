// The page style block: the defaults of a generator never filled, a page
// with every option that switches a rule on, and the edge cases of the
// layout container, gradient, body, scrollbar, link and preloader rules.

#include "generator/HtmlGenerator.h"

#include "StyleGolden.h"
#include "core/LoomPage.h"
#include "core/ThemeCss.h"
#include "markup/CssParser.h"
#include "records/Theme.h"
#include "support/BrowserHarness.h"
#include "support/TestHelpers.h"
#include "util/CssWriters.h"
#include "util/LoomAppServices.h"

#include <gtest/gtest.h>

namespace {

using loomtest::styles::ExpectGolden;
using loomtest::styles::FileTypesScope;
using loomtest::styles::kClose;
using loomtest::styles::kOpen;

wxString PageStyle(CHtmlGenerator& generator, CPageWriteState& state) {
  wxString out;
  generator.WritePageStyle(state, out);
  return out;
}

wxString PageStyle(CHtmlGenerator& generator, CLoomPage* page = nullptr) {
  CPageWriteState state;
  state.page = page;
  return PageStyle(generator, state);
}

// The text between the rule's "{" line and its "}" line; a marker when the
// block has no such rule.
wxString RuleBody(const wxString& css, const wxString& selector) {
  const wxString head = "\n" + selector + "\r\n{\r\n";
  const size_t start = css.find(head);
  if (start == wxString::npos) return "<no rule>";
  const size_t body = start + head.length();
  return css.Mid(body, css.find("\r\n}\r\n", body) + 2 - body);
}

// A generator as the driver fills it for a plain page: black text, default
// link colours and underlining, a white page.
void FillPlain(CHtmlGenerator& generator) {
  generator.m_textColor = *wxBLACK;
  generator.m_linkColor = wxColour(0, 0, 255);
  generator.m_linkColorVisited = wxColour(128, 0, 128);
  generator.m_linkColorActive = wxColour(255, 0, 0);
  generator.m_linkColorHover = wxColour(0, 0, 255);
  generator.m_underlineMode = 1;
  generator.m_pageSize = wxSize(970, 1000);
  generator.m_pageStyle.backgroundColour[0] = *wxWHITE;
}

TEST(PageStyle, NeverFilledGolden) {
  FileTypesScope types(FileTypesScope::Types{});
  CHtmlGenerator generator;
  const wxString block = PageStyle(generator);
  ExpectGolden("page-style-defaults.html", block,
               {{"@BACKGROUND@", generator.GetBackgroundCss(generator.m_pageStyle, "", "")}});
}

TEST(PageStyle, PlainPageWritesOnlyTheBody) {
  FileTypesScope types(FileTypesScope::Types{});
  CHtmlGenerator generator;
  FillPlain(generator);
  const wxString block = PageStyle(generator);
  EXPECT_EQ(block, kOpen + "body\r\n{\r\n" + generator.GetBackgroundCss(generator.m_pageStyle, "", "") +
                       "   color: #000000;\r\n   font-family: Arial;\r\n   font-weight: normal;\r\n" +
                       CssFontSize(10) + "   margin: 0;\r\n   padding: 0;\r\n}\r\n" + kClose);
}

// A page with every option that switches a rule on, with a page object for
// the scrollbar and the Safari fix.
struct EveryOption {
  FileTypesScope types{FileTypesScope::Types{{"css", "css"}, {"gif", "images"}}};
  CLoomPage page;
  CHtmlGenerator generator;
  CPageWriteState state;

  EveryOption() {
    page.m_safariBackgroundFix = true;
    page.m_thumbColour = wxColour(10, 20, 30, 128);
    page.m_trackColour = wxColour(200, 210, 220);
    page.m_thumbBorderColour = wxColour(1, 1, 1);
    page.m_thumbHoverColour = wxColour(40, 50, 60);
    page.m_thumbBorderHoverColour = wxColour(2, 2, 2);
    page.m_scrollbarWidth = 8;
    page.m_scrollbarRadius = 4;
    page.m_scrollbarBorderWidth = 1;

    FillPlain(generator);
    generator.m_centerVertical = true;
    generator.m_centerHorizontal = true;
    generator.m_pageStyle.backgroundMode[0] = 2;
    generator.m_pageStyle.backgroundColour[0] = wxColour(0x10, 0x20, 0x30);
    generator.m_pageStyle.gradientColour[0] = wxColour(0xF0, 0xE0, 0xD0);
    generator.m_pageStyle.gradientStyle[0] = 3;
    generator.m_pageStyle.backgroundSize[0] = "cover";
    generator.m_textColor = wxColour(0x33, 0x33, 0x33);
    generator.m_defaultFontName = "Open Sans";
    generator.m_defaultFontSize = 12;
    generator.m_lineHeight = "1.5";
    generator.m_overflow[0] = 5;
    generator.m_overflow[1] = 3;
    generator.m_linkColor = wxColour(0xAA, 0, 0);
    generator.m_linkColorVisited = wxColour(0, 0xAA, 0);
    generator.m_linkColorActive = wxColour(0, 0, 0xAA);
    generator.m_linkColorHover = wxColour(0xAA, 0xAA, 0);
    generator.m_underlineMode = 3;
    generator.m_scrollRevealIds.Add("reveal1");
    generator.m_preloaderImage = "spinner";
    generator.m_preloaderOverlayColor = wxColour(255, 255, 255);
    generator.m_preloaderAlpha = 128;
    generator.m_externalPageCss = true;

    state.page = &page;
    state.shadowRotate = state.shadowPulse = state.shadowHeartbeat = state.shadowFlash = state.shadowVanish =
        true;
    state.safariSelectors = "#Layer1, #Layer2";
  }
  wxString Block() { return PageStyle(generator, state); }
};

// The parts other writers produce come in through markers.
TEST(PageStyle, EveryOptionGolden) {
  EveryOption every;
  const wxString block = every.Block();
  wxString background = every.generator.GetBackgroundCss(every.generator.m_pageStyle, "", "");
  background.Replace("   background-attachment: fixed;\r\n", "");
  background.Replace("   background-attachment: scroll;\r\n", "");
  ExpectGolden("page-style-every-option.html", block, {{"@BACKGROUND_AFTER@", background}});

  CCssParser parser;
  parser.Parse(block.Mid(kOpen.length(), block.length() - kOpen.length() - kClose.length()));
  EXPECT_EQ(parser.GetValue("div#container", "width"), "970px");
  EXPECT_EQ(parser.GetValue("body", "overflow-y"), "scroll");
  EXPECT_EQ(parser.GetValue("a:hover", "text-decoration"), "line-through");
  EXPECT_EQ(parser.GetValue("#preloader", "opacity"), "0.5");
  EXPECT_EQ(parser.GetValue(".visibility-hidden", "visibility"), "hidden");
}

// A browser accepts every rule of the page style, object style and
// hyperlink style blocks: a rule it cannot read would be dropped silently.
TEST(PageStyle, BlocksLoadInChromium) {
  LOOM_REQUIRE_TOOL_IF(!loomtest::browser::FindChromium().empty(), "chromium");
  EveryOption every;
  const wxString pageStyle = every.Block();
  const wxString objectStyle = loomtest::styles::ExpectedText("object-styles-every-option.html");
  const wxString links = "<style type=\"text/css\">\r\n" +
                         wxString::FromUTF8(loomtest::styles::ExpectedText("hyperlink-effects.css")) + kClose;
  loomtest::TempDir dir;
  const wxString html =
      "<!DOCTYPE html><html><head>" + pageStyle + wxString::FromUTF8(objectStyle) + links +
      "</head><body><pre id=\"loom-result\"></pre><script>"
      "function count(rules) {"
      "  var n = 0;"
      "  for (var i = 0; i < rules.length; ++i)"
      "    n += rules[i].type == 4 ? 1 + count(rules[i].cssRules) : 1;"
      "  return n;"
      "}"
      "var r = [];"
      "for (var i = 0; i < document.styleSheets.length; ++i) r.push(count(document.styleSheets[i].cssRules));"
      "var thumb = [].filter.call(document.styleSheets[0].cssRules,"
      "  function(x) { return /::-webkit-scrollbar-thumb$/.test(x.selectorText || ''); })[0];"
      "r.push(thumb ? thumb.style.borderRadius + ' ' + thumb.style.borderTopWidth : 'none');"
      "document.getElementById('loom-result').textContent = encodeURIComponent(r.join('|'));"
      "</script></body></html>";
  ASSERT_TRUE(loomtest::WriteText(dir.File("page.html"), html.utf8_string()));
  wxString result;
  std::string error;
  ASSERT_TRUE(loomtest::browser::RunPage(dir.File("page.html"), result, error)) << error;
  // Page style: 19 rules, 4 "@property", 5 "@keyframes", 2 "@media" with
  // one rule each. Object style: 5 rules, 3 "@media" with one rule each.
  // Links: 14 styles of 6 rules, the double line 8 and 9.
  EXPECT_EQ(result, "32|11|101|4px 1px");
}

// The site theme's rules close the block, the jQuery UI rules only with a
// jQuery UI theme.
TEST(PageStyle, SiteTheme) {
  CTheme theme;
  for (const char* uiTheme : {"", "base"}) {
    CHtmlGenerator generator;
    FillPlain(generator);
    generator.m_theme = &theme;
    generator.m_jqueryUiTheme = uiTheme;
    const wxString block = PageStyle(generator);
    const size_t header = block.find("\r\n.lw-theme-header");
    ASSERT_NE(header, wxString::npos);
    EXPECT_GT(header, block.find("\r\nbody\r\n"));
    EXPECT_EQ(block.Contains(".ui-widget-header"), *uiTheme != 0) << uiTheme;
    EXPECT_TRUE(block.EndsWith("}\r\n" + kClose));
  }
}

TEST(PageStyle, LayoutContainer) {
  struct Case {
    bool vertical, centre, full;
    const char* selector;
    const char* body;
  } cases[] = {
      {true, true, true, "html, body, #container", "   width: 100%;\r\n   height: 100%;\r\n"},
      {true, false, true, "div#container",
       "   width: 970px;\r\n   height: 1001px;\r\n   margin: 0 auto;\r\n   position: relative;\r\n"
       "   clear: left;\r\n"},
      {false, true, true, "div#container",
       "   width: 970px;\r\n   position: relative;\r\n   margin: 0 auto 0 auto;\r\n   text-align: left;\r\n"},
      {false, false, true, "div#container",
       "   width: 970px;\r\n   height: 1001px;\r\n   margin-top: 0;\r\n   margin-left: 0;\r\n"
       "   text-align: left;\r\n"},
  };
  for (const Case& c : cases) {
    CHtmlGenerator generator;
    FillPlain(generator);
    generator.m_pageSize = wxSize(970, 1001);
    generator.m_centerVertical = c.vertical;
    generator.m_centerHorizontal = c.centre;
    generator.m_fullPageSize = c.full;
    const wxString block = PageStyle(generator);
    EXPECT_EQ(RuleBody(block, c.selector), c.body) << c.selector;
    if (c.vertical && !(c.centre && c.full)) {
      EXPECT_EQ(RuleBody(block, "div#space"),
                "   width: 1px;\r\n   height: 50%;\r\n   margin-bottom: -500px;\r\n   float:left\r\n");
    }
  }
  CHtmlGenerator none;
  FillPlain(none);
  EXPECT_FALSE(PageStyle(none).Contains("container"));
}

TEST(PageStyle, PageGradient) {
  LoomApp().Gradients().clear();
  CGradientColor named;
  named.m_name = "Sunset";
  named.AddColor(wxColour(255, 0, 0), 255, 0, 0.0, 0.0);
  named.AddColor(wxColour(0, 0, 255), 255, 0, 1.0, 0.0);
  LoomApp().Gradients().push_back(named);
  CGradientColor two;
  two.AddColor(wxColour(1, 2, 3), 255, 0, 0.0, 0.0);
  two.AddColor(wxColour(4, 5, 6), 255, 0, 1.0, 0.0);
  struct Case {
    int kind, direction;
    wxColour first, second;
    wxString gradientCss;  // empty: no "body:before"
  } cases[] = {
      {2, 2, wxColour(1, 2, 3), wxColour(4, 5, 6), two.GetCss(0)},
      {2, 5, wxColour(1, 2, 3), wxColour(4, 5, 6), two.GetCss(3)},
      {2, 2, wxColour(1, 2, 3), wxColour(1, 2, 3), ""},
      {2, 1, wxColour(1, 2, 3), wxColour(4, 5, 6), ""},
      {4, 3, wxColour(1, 2, 3), wxColour(1, 2, 3), named.GetCss(1)},
      {4, 0, wxColour(1, 2, 3), wxColour(1, 2, 3), ""},
      {0, 3, wxColour(1, 2, 3), wxColour(4, 5, 6), ""},
  };
  for (const Case& c : cases) {
    CHtmlGenerator generator;
    FillPlain(generator);
    generator.m_pageStyle.backgroundMode[0] = c.kind;
    generator.m_pageStyle.gradientStyle[0] = c.direction;
    generator.m_pageStyle.backgroundColour[0] = c.first;
    generator.m_pageStyle.gradientColour[0] = c.second;
    generator.m_pageStyle.gradientName[0] = "Sunset";
    const wxString body = RuleBody(PageStyle(generator), "body:before");
    if (c.gradientCss.empty()) {
      EXPECT_EQ(body, "<no rule>") << c.kind << " " << c.direction;
    } else {
      EXPECT_EQ(body,
                "   content: \"\";\r\n   position: fixed;\r\n   left: 0;\r\n   top: 0;\r\n   right: 0;\r\n"
                "   bottom: 0;\r\n   z-index: -1;\r\n" +
                    c.gradientCss)
          << c.kind << " " << c.direction;
    }
  }
  LoomApp().Gradients().clear();
}

TEST(PageStyle, BodyRule) {
  struct Case {
    wxString bodyClass;
    wxString lineHeight;
    int overflowX, overflowY;
    bool centre;
    wxString expected;
  } cases[] = {
      {"", "", 0, 0, false,
       "@BG   color: #000000;\r\n   font-family: Arial;\r\n   font-weight: normal;\r\n@SIZE"
       "   margin: 0;\r\n   padding: 0;\r\n"},
      {"lw-theme-content", "20px", 1, 4, true,
       "   border-width: 0 !important;\r\n   font-weight: normal;\r\n@SIZE   line-height: 20px;\r\n"
       "   margin: 0;\r\n   text-align: center;\r\n   overflow-x: visible;\r\n   overflow-y: auto;\r\n"},
      {"lw-theme-header", "", 2, 0, false,
       "   font-weight: normal;\r\n@SIZE   margin: 0;\r\n   padding: 0;\r\n   overflow-x: hidden;\r\n"},
      {"other", "", 5, 2, false,
       "   font-weight: normal;\r\n@SIZE   margin: 0;\r\n   padding: 0;\r\n   overflow-y: hidden;\r\n"},
  };
  for (const Case& c : cases) {
    CHtmlGenerator generator;
    FillPlain(generator);
    generator.m_bodyClass = c.bodyClass;
    generator.m_lineHeight = c.lineHeight;
    generator.m_overflow[0] = c.overflowX;
    generator.m_overflow[1] = c.overflowY;
    generator.m_centerHorizontal = c.centre;
    wxString expected = c.expected;
    expected.Replace("@BG", generator.GetBackgroundCss(generator.m_pageStyle, "", ""));
    expected.Replace("@SIZE", CssFontSize(10));
    const wxString block = PageStyle(generator);
    EXPECT_EQ(RuleBody(block, "body"), expected) << c.bodyClass;
    EXPECT_EQ(block.Contains("#no-overflow\r\n{\r\n   overflow-x: hidden;\r\n}\r\n"), c.overflowX == 5);
  }
}

TEST(PageStyle, SafariFixMovesFixedBackgroundsToALayer) {
  struct Case {
    const char* mode;
    bool fix;
    bool layer;
  } cases[] = {
      {"cover", true, true}, {"fixed", true, true}, {"50% auto", true, false}, {"cover", false, false}};
  for (const Case& c : cases) {
    CLoomPage page;
    page.m_safariBackgroundFix = c.fix;
    CHtmlGenerator generator;
    FillPlain(generator);
    generator.m_pageStyle.backgroundSize[0] = c.mode;
    CPageWriteState state;
    state.page = &page;
    state.safariSelectors = "#a";
    const wxString block = PageStyle(generator, state);
    EXPECT_EQ(block.Contains("body:after\r\n"), c.layer) << c.mode;
    EXPECT_EQ(block.Contains("@media only screen"), c.fix) << c.mode;
    if (c.layer) {
      EXPECT_TRUE(RuleBody(block, "body:after")
                      .EndsWith("   content: \"\";\r\n   height: 100vh;\r\n   left: 0;\r\n"
                                "   position: fixed;\r\n   right: 0;\r\n   top: 0;\r\n"
                                "   z-index: -1;\r\n"));
    }
  }
  // Without a page nothing of the page's own settings is written.
  CHtmlGenerator generator;
  FillPlain(generator);
  CPageWriteState state;
  state.safariSelectors = "#a";
  EXPECT_FALSE(PageStyle(generator, state).Contains("@media"));
}

TEST(PageStyle, Scrollbar) {
  CLoomPage page;
  page.m_thumbColour = wxColour(1, 2, 3);
  CHtmlGenerator generator;
  FillPlain(generator);
  EXPECT_FALSE(PageStyle(generator, &page).Contains("scrollbar"));  // no track colour

  page.m_trackColour = wxColour(4, 5, 6);
  struct Case {
    int width;
    bool thin;
  } cases[] = {{0, false}, {1, true}, {15, true}, {16, false}};
  for (const Case& c : cases) {
    page.m_scrollbarWidth = c.width;
    const wxString block = PageStyle(generator, &page);
    EXPECT_EQ(RuleBody(block, "*"), "   scrollbar-color: rgba(1, 2, 3, 1.00) rgba(4, 5, 6, 1.00);\r\n" +
                                        wxString(c.thin ? "   scrollbar-width: thin;\r\n" : ""));
    EXPECT_EQ(RuleBody(block, "*::-webkit-scrollbar"), wxString::Format("   width: %dpx;\r\n", c.width));
    EXPECT_EQ(RuleBody(block, "*::-webkit-scrollbar-thumb"), "   background-color: rgba(1, 2, 3, 1.00);\r\n");
    EXPECT_EQ(RuleBody(block, "*::-webkit-scrollbar-corner"), "   background: rgba(4, 5, 6, 1.00);\r\n");
    EXPECT_EQ(RuleBody(block, "*::-webkit-scrollbar-thumb:hover"), "<no rule>");
  }
  // Hover colours equal to the normal ones write no hover rule.
  page.m_thumbHoverColour = page.m_thumbColour;
  EXPECT_FALSE(PageStyle(generator, &page).Contains(":hover"));
  page.m_thumbBorderColour = wxColour(7, 8, 9);
  page.m_thumbBorderHoverColour = wxColour(9, 9, 9);
  EXPECT_EQ(RuleBody(PageStyle(generator, &page), "*::-webkit-scrollbar-thumb:hover"),
            "   border-color: rgba(9, 9, 9, 1.00);\r\n");
}

TEST(PageStyle, LinkRules) {
  const wxColour blue(0, 0, 255), purple(128, 0, 128), red(255, 0, 0), other(1, 2, 3);
  struct Case {
    wxColour link, visited, active, hover;
    int underline;
    const char* expected;
  } cases[] = {
      {blue, purple, red, blue, 1, ""},
      {blue, purple, red, other, 1,
       "a\r\n{\r\n   color: #0000FF;\r\n   text-decoration: underline;\r\n}\r\n"
       "a:visited\r\n{\r\n   color: #800080;\r\n}\r\n"
       "a:active\r\n{\r\n   color: #FF0000;\r\n}\r\n"
       "a:hover\r\n{\r\n   color: #010203;\r\n   text-decoration: underline;\r\n}\r\n"},
      {other, other, other, other, 0,
       "a\r\n{\r\n   color: #010203;\r\n   text-decoration: none;\r\n}\r\n"
       "a:hover\r\n{\r\n   color: #010203;\r\n   text-decoration: none;\r\n}\r\n"},
      {blue, purple, red, blue, 2,
       "a\r\n{\r\n   color: #0000FF;\r\n   text-decoration: none;\r\n}\r\n"
       "a:visited\r\n{\r\n   color: #800080;\r\n}\r\n"
       "a:active\r\n{\r\n   color: #FF0000;\r\n}\r\n"
       "a:hover\r\n{\r\n   color: #0000FF;\r\n   text-decoration: underline;\r\n}\r\n"},
      {other, other, red, other, 3,
       "a\r\n{\r\n   color: #010203;\r\n   text-decoration: none;\r\n}\r\n"
       "a:active\r\n{\r\n   color: #FF0000;\r\n}\r\n"
       "a:hover\r\n{\r\n   color: #010203;\r\n   text-decoration: line-through;\r\n}\r\n"},
  };
  for (const Case& c : cases) {
    CHtmlGenerator generator;
    FillPlain(generator);
    generator.m_linkColor = c.link;
    generator.m_linkColorVisited = c.visited;
    generator.m_linkColorActive = c.active;
    generator.m_linkColorHover = c.hover;
    generator.m_underlineMode = c.underline;
    const wxString block = PageStyle(generator);
    const size_t links = block.find("\r\na\r\n{");
    const wxString written = links == wxString::npos
                                 ? wxString()
                                 : block.Mid(links + 2, block.length() - links - 2 - kClose.length());
    EXPECT_EQ(written, c.expected) << c.underline;
  }
}

TEST(PageStyle, Preloader) {
  struct Case {
    std::map<wxString, wxString> types;
    bool external;
    int alpha;
    const char* expected;
  } cases[] = {
      {{},
       false,
       255,
       "   background: #FFFFFF url(\"dots.gif\") no-repeat center center;\r\n   bottom: 0;\r\n"
       "   position: fixed;\r\n   top: 0;\r\n   width: 100%;\r\n   z-index: 99999;\r\n"},
      {{{"gif", "images"}},
       false,
       128,
       "   background: #FFFFFF url(\"images/dots.gif\") no-repeat center center;\r\n   bottom: 0;\r\n"
       "   opacity: 0.5;\r\n   position: fixed;\r\n   top: 0;\r\n   width: 100%;\r\n   z-index: 99999;\r\n"},
      {{{"gif", "images"}, {"css", "css"}},
       true,
       0,
       "   background: #FFFFFF url(\"../images/dots.gif\") no-repeat center center;\r\n   bottom: 0;\r\n"
       "   opacity: 0;\r\n   position: fixed;\r\n   top: 0;\r\n   width: 100%;\r\n   z-index: 99999;\r\n"},
      {{{"css", "css"}},
       false,
       100,
       "   background: #FFFFFF url(\"dots.gif\") no-repeat center center;\r\n   bottom: 0;\r\n"
       "   opacity: 0.39;\r\n   position: fixed;\r\n   top: 0;\r\n   width: 100%;\r\n   z-index: 99999;\r\n"},
  };
  for (const Case& c : cases) {
    FileTypesScope types(c.types);
    CHtmlGenerator generator;
    FillPlain(generator);
    generator.m_preloaderImage = "dots";
    generator.m_preloaderOverlayColor = *wxWHITE;
    generator.m_preloaderAlpha = c.alpha;
    generator.m_externalPageCss = c.external;
    EXPECT_EQ(RuleBody(PageStyle(generator), "#preloader"), c.expected) << c.alpha;
  }
}

}  // namespace
