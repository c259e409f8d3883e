// Rules of named hyperlink styles: the four link states, every decoration
// effect shown or hidden while idle, the effect parameters, and names that
// try to break out of their selector or of the style element.

#include "generator/HtmlGenerator.h"

#include "StyleGolden.h"
#include "markup/CssParser.h"
#include "records/HyperLinkStyle.h"
#include "support/BrowserHarness.h"
#include "support/TestHelpers.h"

#include <gtest/gtest.h>

namespace {

using loomtest::styles::ExpectGolden;

CHyperLinkStyle Style(const wxString& name, int effect = 0) {
  CHyperLinkStyle style;
  style.m_name = name;
  style.m_transition = effect;
  return style;
}

// The text between the rule's "{" line and its "}" line.
wxString RuleBody(const wxString& css, const wxString& selector) {
  const wxString head = selector + "\r\n{\r\n";
  const size_t start = css.find(head);
  if (start == wxString::npos) return "<no rule " + selector + ">";
  const size_t body = start + head.length();
  return css.Mid(body, css.find("}\r\n", body) - body);
}

TEST(HyperlinkStyles, DefaultStyleWritesFourUnderlinedStates) {
  EXPECT_EQ(CHtmlGenerator::GetHyperlinkStyleCss(Style("nav")),
            "a.nav\r\n{\r\n   color: #0000FF;\r\n   text-decoration: underline;\r\n}\r\n"
            "a.nav:visited\r\n{\r\n   color: #800080;\r\n   text-decoration: underline;\r\n}\r\n"
            "a.nav:active\r\n{\r\n   color: #FF0000;\r\n   text-decoration: underline;\r\n}\r\n"
            "a.nav:hover\r\n{\r\n   color: #0000FF;\r\n   text-decoration: underline;\r\n}\r\n");
}

TEST(HyperlinkStyles, StateDeclarations) {
  CHyperLinkStyle style = Style("s");
  style.m_backgroundColor[1] = wxColour(1, 2, 3);
  style.m_bold[2] = true;
  style.m_italic[2] = true;
  style.m_underline[3] = false;
  style.m_shadowColor[0] = wxColour(10, 20, 30);
  style.m_shadowOpacity[0] = 128;
  style.m_shadowOffsetX[0] = 1;
  style.m_shadowOffsetY[0] = -2;
  style.m_blur[0] = 3;
  style.m_shadowOpacity[3] = 128;  // offsets and blur 0: no shadow
  style.m_duration = 250;
  style.m_timing = 4;
  const wxString css = CHtmlGenerator::GetHyperlinkStyleCss(style);
  EXPECT_EQ(
      RuleBody(css, "a.s"),
      "   color: #0000FF;\r\n   text-decoration: underline;\r\n"
      "   text-shadow: 1px -2px 3px rgba(10, 20, 30, 0.50);\r\n   transition: all 250ms ease-in-out;\r\n");
  EXPECT_EQ(RuleBody(css, "a.s:visited"),
            "   color: #800080;\r\n   background: #010203;\r\n   text-decoration: underline;\r\n");
  EXPECT_EQ(RuleBody(css, "a.s:active"),
            "   color: #FF0000;\r\n   font-weight: bold;\r\n   font-style: italic;\r\n"
            "   text-decoration: underline;\r\n");
  EXPECT_EQ(RuleBody(css, "a.s:hover"), "   color: #0000FF;\r\n   text-decoration: none;\r\n");
}

TEST(HyperlinkStyles, CustomCssNeedsAnEntryPerState) {
  CHyperLinkStyle style = Style("c");
  style.m_customCss = wxArrayString();
  for (const char* text : {"   a0: 1;\r\n", "   a1: 1;\r\n", "   a2: 1;\r\n"}) style.m_customCss.Add(text);
  EXPECT_EQ(CHtmlGenerator::GetHyperlinkStyleCss(style), CHtmlGenerator::GetHyperlinkStyleCss(Style("c")));
  style.m_customCss.Add("   cursor: crosshair;\r\n");
  const wxString css = CHtmlGenerator::GetHyperlinkStyleCss(style);
  EXPECT_EQ(RuleBody(css, "a.c:hover"),
            "   color: #0000FF;\r\n   text-decoration: underline;\r\n   cursor: crosshair;\r\n");
  EXPECT_TRUE(RuleBody(css, "a.c").EndsWith("   a0: 1;\r\n"));
}

TEST(HyperlinkStyles, EffectTakesOverTheUnderline) {
  CHyperLinkStyle style = Style("e", kLinkEffectSlideFromBottom);
  style.m_duration = 0;
  const wxString css = CHtmlGenerator::GetHyperlinkStyleCss(style);
  // No transition line in the link rule at duration 0; the effect keeps its own.
  EXPECT_EQ(RuleBody(css, "a.e"),
            "   color: #0000FF;\r\n   text-decoration: none;\r\n   position: relative;\r\n"
            "   display: inline-block;\r\n");
  EXPECT_EQ(RuleBody(css, "a.e:hover"), "   color: #0000FF;\r\n   text-decoration: none;\r\n");
  EXPECT_TRUE(RuleBody(css, "a.e::after").Contains("   transition: all 0ms linear;\r\n"));
  // The decoration rules follow the link rule, before ":visited".
  EXPECT_LT(css.find("a.e::after"), css.find("a.e:visited"));
  EXPECT_GT(css.find("a.e::after"), css.find("a.e\r\n"));
}

TEST(HyperlinkStyles, SlideFromBottomRules) {
  CHyperLinkStyle style = Style("u", kLinkEffectSlideFromBottom);
  style.m_lineWidth = "2";
  style.m_duration = 300;
  style.m_timing = 1;
  style.m_color[3] = wxColour(0x12, 0xAB, 0xEF);
  EXPECT_EQ(
      CHtmlGenerator::GetHyperlinkEffectCss(style),
      "a.u::after\r\n{\r\n   background: transparent;\r\n   content: \"\";\r\n   display: block;\r\n"
      "   height: 0;\r\n   width: 100%;\r\n   margin-top: 2px;\r\n   transition: all 300ms ease;\r\n}\r\n"
      "a.u:hover::after\r\n{\r\n   background: #12ABEF;\r\n   height: 2px;\r\n}\r\n");
}

TEST(HyperlinkStyles, EffectParameters) {
  struct Case {
    const char* parameters;
    const char* height;     // W
    const char* marginTop;  // O
  } cases[] = {
      {"3", "3", "3"}, {"3|", "3", "3"}, {"3|5", "3", "5"}, {" 4 | 6 |9", "4", "6"}, {"", "2", "2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.parameters);
    CHyperLinkStyle style = Style("p", kLinkEffectSlideFromLeft);
    style.m_lineWidth = c.parameters;
    const wxString body = RuleBody(CHtmlGenerator::GetHyperlinkEffectCss(style), "a.p::after");
    EXPECT_TRUE(body.Contains(wxString("   height: ") + c.height + "px;\r\n")) << body;
    EXPECT_TRUE(body.Contains(wxString("   margin-top: ") + c.marginTop + "px;\r\n")) << body;
  }
}

TEST(HyperlinkStyles, NoEffectOrUnknownEffectWritesNoDecoration) {
  for (int effect : {0, -1, 9, 1000}) {
    CHyperLinkStyle style = Style("n", effect);
    EXPECT_EQ(CHtmlGenerator::GetHyperlinkEffectCss(style), "");
    EXPECT_FALSE(CHtmlGenerator::GetHyperlinkStyleCss(style).Contains("::after"));
  }
}

// Every effect, hidden and shown while idle, with distinct colours so each
// line shows where it came from; the rules also parse.
TEST(HyperlinkStyles, EveryEffectGolden) {
  wxString css;
  for (int effect = 1; effect < kHyperLinkEffectCount; ++effect) {
    for (bool shown : {false, true}) {
      CHyperLinkStyle style = Style(wxString::Format("fx%d%s", effect, shown ? "-shown" : ""), effect);
      style.m_reverseTransition = shown;
      style.m_lineWidth = "3|5";
      style.m_duration = 400;
      style.m_timing = 3;
      style.m_color[0] = wxColour(0x11, 0x22, 0x33);
      style.m_color[3] = wxColour(0xAA, 0xBB, 0xCC);
      css << CHtmlGenerator::GetHyperlinkStyleCss(style);
    }
  }
  ExpectGolden("hyperlink-effects.css", css);

  CCssParser parser;
  parser.Parse(css);
  EXPECT_EQ(parser.GetValue("a.fx7::before", "top"), "-5px");
  EXPECT_EQ(parser.GetValue("a.fx8-shown::after", "text-shadow"), "10px 0 #112233, -10px 0 #112233");
  EXPECT_EQ(parser.GetValue("a.fx5:hover::after", "transform"), "translateY(0px)");
  EXPECT_EQ(parser.GetValue("a.fx1-shown", "display"), "inline-block");
}

TEST(HyperlinkStyles, EscapedIdentifiers) {
  struct Case {
    const wxString name;
    const wxString escaped;
  } cases[] = {
      {"nav-main_2", "nav-main_2"},
      {"a b", "a\\ b"},
      {"x\"y'{z}", "x\\\"y\\'\\{z\\}"},
      {"</style>", "\\<\\/style\\>"},
      {"2col", "\\32 col"},
      {"-3", "-\\33 "},
      {"-", "\\-"},
      {"line\r\nbreak", "line\\d \\a break"},
      {"caf\u00e9", "caf\u00e9"},
      {"a.b:c;d", "a\\.b\\:c\\;d"},
  };
  for (const Case& c : cases) EXPECT_EQ(CHtmlGenerator::EscapeCssIdentifier(c.name), c.escaped) << c.name;
}

// A style name made to end the style element and inject markup stays a class
// name: in Chromium no injected element appears, the hostile style applies to
// a link of exactly that class, and the style after it still applies.
TEST(HyperlinkStyles, HostileNameCannotLeaveTheStyleBlock) {
  LOOM_REQUIRE_TOOL_IF(!loomtest::browser::FindChromium().empty(), "chromium");
  // No blank in it: a class attribute can then carry the very name.
  const wxString hostile = "x\"}</style><b/id=injected>{'";
  CHtmlGenerator generator;
  auto first = std::make_unique<CHyperLinkStyle>(Style(hostile));
  first->m_color[0] = wxColour(1, 2, 3);
  auto second = std::make_unique<CHyperLinkStyle>(Style("after"));
  second->m_color[0] = wxColour(4, 5, 6);
  generator.m_linkStyles.push_back(std::move(first));
  generator.m_linkStyles.push_back(std::move(second));
  const wxString block = generator.GetStyleBlock(nullptr);

  loomtest::TempDir dir;
  const wxString page =
      "<!DOCTYPE html><html><head>" + block +
      "</head><body><a id=\"h\" href=\"#\">h</a> <a id=\"n\" class=\"after\" href=\"#\">n</a>"
      "<pre id=\"loom-result\"></pre><script>"
      "document.getElementById('h').className = " +
      "'x\"}</' + 'style><b/id=injected>{\\'';"
      "var r = [document.getElementById('injected') ? 'injected' : 'clean',"
      " getComputedStyle(document.getElementById('h')).color,"
      " getComputedStyle(document.getElementById('n')).color,"
      " document.getElementsByTagName('style').length];"
      "document.getElementById('loom-result').textContent = encodeURIComponent(r.join('|'));"
      "</script></body></html>";
  ASSERT_TRUE(loomtest::WriteText(dir.File("page.html"), page.utf8_string()));
  wxString result;
  std::string error;
  ASSERT_TRUE(loomtest::browser::RunPage(dir.File("page.html"), result, error)) << error;
  EXPECT_EQ(result, "clean|rgb(1, 2, 3)|rgb(4, 5, 6)|1");
}

}  // namespace
