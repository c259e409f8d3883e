// The style rule writer: a style with every field set against its expected
// file, the selector forms and the declarations' edge cases, and hostile
// style names that must stay inside their selector (checked in our CSS
// parser and in headless Chromium).
#include "generator/HtmlGenerator.h"

#include "GoldenFile.h"
#include "core/Style.h"
#include "markup/CssParser.h"
#include "support/BrowserHarness.h"
#include "support/TestHelpers.h"
#include "util/LoomAppServices.h"

#include <gtest/gtest.h>

namespace {

wxString Rule(const CStyle& style, const wxString& prefix = wxString()) {
  CHtmlGenerator generator;
  wxString out;
  generator.GetStyleCss(style, out, nullptr, prefix);
  return out;
}

CStyle Named(const wxString& name) {
  CStyle s;
  s.name = name;
  return s;
}

CStyle EveryField() {
  CStyle s = Named("Card:hover");
  s.spareFlag = true;  // also styles the jQuery UI widget states
  s.fontFamily = "Open Sans";
  s.bold = "true";
  s.fontSize = "12pt";
  s.italic = "false";
  s.textAlign = 4;
  s.underline = "true";
  s.strikeOut = "true";
  s.textColour = wxColour(0x12, 0x34, 0xAB);
  s.backgroundColour = wxColour(10, 20, 30, 128);
  s.backgroundAlpha = 128;
  s.backgroundImage = "/home/user/pictures/sky blue.png";
  s.backgroundRepeat = 3;
  s.backgroundHAlign = 3;
  s.backgroundVAlign = 2;
  s.backgroundSize = "cover";
  s.gradientColour = wxColour(1, 2, 3);  // not written beside an image
  s.borderColour = wxColour(0xFE, 0xDC, 0xBA);
  s.borderWidth = "2";
  s.borderStyle = 4;
  s.borderRadius = 500;
  s.cursor = "pointer";
  s.filter = {2, 120, 100, 50, 90, 100, 100, 30};
  s.backdropFilter = {4, 100, 80, 0, 0, 0, 150, 0};
  s.marginTop = "0";
  s.marginRight = "10";
  s.marginLeft = "2em";
  s.paddingTop = s.paddingRight = s.paddingBottom = s.paddingLeft = "5%";
  s.boxShadowOffsetX = 0;
  s.boxShadowOffsetY = 2;
  s.boxShadowBlur = 6;
  s.boxShadowColour = wxColour(0, 0, 0);
  s.textShadowOffsetX = 1;
  s.textShadowOffsetY = 1;
  s.textShadowBlur = 0;
  s.textShadowColour = wxColour(255, 0, 0);
  s.textShadowAlpha = 51;
  s.strokeWidth = 1;
  s.strokeColour = wxColour(0, 0, 255);
  s.strokeAlpha = 255;
  s.animationName = "pulse";
  s.animationDirection = 3;
  s.animationDuration = 1200;
  s.animationDelay = 100;
  s.animationTiming = 4;
  s.animationIterations = -1;
  s.animationFillMode = 2;
  s.animationPaused = 1;
  s.transitionProperty = "opacity";
  s.transitionDuration = 300;
  s.transitionDelay = 0;
  s.transitionTiming = 2;
  s.extraCss = "z-index: 3;  content: 'a\\;b' ;;";
  return s;
}

TEST(StyleRule, EveryFieldSet) {
  EXPECT_TRUE(loomtest::golden::MatchesGoldenFile(Rule(EveryField()), "css/style-every-field.css"));
  // The same style with a heading tag and the dark prefix.
  CStyle tagged = EveryField();
  tagged.name = "Card";
  tagged.tag = "h2";
  tagged.backgroundImage.clear();
  EXPECT_TRUE(loomtest::golden::MatchesGoldenFile(Rule(tagged, ".darktheme "), "css/style-tag-gradient.css"));
}

TEST(StyleRule, Selectors) {
  struct Case {
    const char* name;
    const char* tag;
    bool jqueryUi;
    const char* selector;
  } cases[] = {
      {"Plain", "", false, ".Plain"},
      {"Title", "h1", false, "h1.Title, .h1"},
      {"Big Title", "h1", true, "h1, .h1"},
      {"X:hover", "", false, ".X:hover, .X.active"},
      {"Btn:hover", "", true, ".Btn:hover, .Btn.active, .Btn.ui-state-active, .Btn.ui-state-hover"},
      {"Link:focus", "", true, ".Link:focus"},
      {"Widget", "", true, ".Widget, .Widget.ui-widget-content, .Widget.ui-state-default"},
  };
  for (const Case& c : cases) {
    CStyle s = Named(c.name);
    s.tag = c.tag;
    s.spareFlag = c.jqueryUi;
    const wxString rule = Rule(s);
    EXPECT_EQ(rule.BeforeFirst('\r'), c.selector) << c.name;
    // Without a gradient the jQuery UI form turns the theme's picture off.
    EXPECT_EQ(rule.Contains("   background-image: none;\r\n"), c.jqueryUi) << c.name;
  }
  CStyle p = Named("Btn:hover");
  p.spareFlag = true;
  EXPECT_EQ(Rule(p, ".darktheme ").BeforeFirst('\r'),
            ".darktheme .Btn:hover, .darktheme .Btn.active, .darktheme .Btn.ui-state-active, "
            ".darktheme .Btn.ui-state-hover");
}

TEST(StyleRule, DeclarationEdgeCases) {
  EXPECT_EQ(Rule(Named("E")), ".E\r\n{\r\n   text-decoration: none;\r\n}\r\n");

  struct Case {
    const char* what;
    void (*set)(CStyle&);
    const char* lines;  // what the rule holds after "text-decoration"
  } cases[] = {
      {"alpha 128", [](CStyle& s) { s.backgroundColour = wxColour(1, 2, 3, 128), s.backgroundAlpha = 128; },
       "   background-color: rgba(1, 2, 3, 0.50);\r\n   --background-color: rgba(1, 2, 3, 0.50);\r\n"},
      {"margins", [](CStyle& s) { s.marginRight = "10", s.marginLeft = "2em"; },
       "   margin: 0 10px 0 2em;\r\n"},
      {"brightness", [](CStyle& s) { s.filter[1] = 120; }, "   filter: brightness(120%) ;\r\n"},
      {"custom", [](CStyle& s) { s.extraCss = "a:1;;b:2\\;3"; }, "   a:1;\r\n   b:2;3;\r\n"},
      {"gradient stops",
       [](CStyle& s) {
         s.backgroundColour = wxColour(255, 0, 0), s.gradientColour = wxColour(0, 0, 255),
         s.gradientStyle = 4;
       },
       "   background-color: #FF0000;\r\n   --background-color: #FF0000;\r\n"
       "   background-image: linear-gradient(to bottom, #FF0000 0%, #0000FF 100%);\r\n"},
      {"border none",
       [](CStyle& s) { s.borderColour = wxColour(0, 0, 0), s.borderWidth = "1", s.borderStyle = 1; },
       "   border: 1px none #000000;\r\n   --border-color: #000000;\r\n"},
      {"underline only", [](CStyle& s) { s.underline = "true", s.strikeOut = "false"; }, ""},
  };
  for (const Case& c : cases) {
    CStyle s = Named("E");
    c.set(s);
    const wxString rule = Rule(s);
    const wxString after = rule.AfterFirst('\n').AfterFirst('\n').AfterFirst('\n');
    EXPECT_EQ(after, wxString(c.lines) + "}\r\n") << c.what << "\n" << rule;
  }
  CStyle u = Named("U");
  u.underline = "true";
  EXPECT_TRUE(Rule(u).Contains("   text-decoration: underline;\r\n"));

  // A second call rewrites the zero lengths the first one wrote.
  CStyle custom = Named("W");
  custom.extraCss = "width: 0px";
  CHtmlGenerator generator;
  wxString out;
  generator.GetStyleCss(custom, out, nullptr, wxString());
  EXPECT_TRUE(out.Contains("   width: 0px;\r\n"));
  generator.GetStyleCss(Named("V"), out, nullptr, wxString());
  EXPECT_TRUE(out.Contains("   width: 0;\r\n")) << out;

  // Behind a style sheet of its own, the image address goes one folder up.
  CStyle image = Named("I");
  image.backgroundImage = "/x/a b.png";
  auto saved = LoomApp().GetFileTypes();
  auto types = saved;
  types["css"] = "css";
  LoomApp().SetFileTypes(types);
  CHtmlGenerator external;
  external.m_externalPageCss = true;
  wxString sheet;
  external.GetStyleCss(image, sheet, nullptr, wxString());
  LoomApp().SetFileTypes(saved);
  EXPECT_TRUE(sheet.Contains("   background-image: url('../images/a%20b.png');\r\n")) << sheet;
}

// Names that try to end the rule or the style element stay in their
// selector: our parser and Chromium both see one rule per style, and the
// page keeps its one script.
TEST(StyleRule, HostileNamesStayInTheirSelector) {
  const char* names[] = {
      "a{}b", "x\"'</style><script>document.title='owned'</script>", "c;color:red", "d\\", "e\r\nf{", "g,h"};
  wxString css;
  CHtmlGenerator generator;
  for (const char* name : names) {
    CStyle s = Named(wxString::FromUTF8(name));
    s.textColour = wxColour(1, 2, 3);
    generator.GetStyleCss(s, css, nullptr, wxString());
  }
  EXPECT_FALSE(css.Contains("</style>"));
  CCssParser parser;
  parser.Parse(css);
  ASSERT_EQ(parser.GetRules().size(), std::size(names)) << css;
  for (const CCssRule& rule : parser.GetRules())
    EXPECT_EQ(rule.GetValue("color"), "#010203") << rule.selector;

  if (loomtest::browser::FindChromium().empty()) GTEST_SKIP() << "chromium is not installed";
  loomtest::TempDir dir;
  const wxString page = dir.File("styles.html");
  const std::string html =
      "<!doctype html><html><head><style>\n" + std::string(css.utf8_str()) +
      "</style></head><body><pre id=\"loom-result\"></pre><script>\n"
      "var sheet = document.styleSheets[0];\n"
      "var out = [document.styleSheets.length, document.scripts.length, document.title];\n"
      "for (var i = 0; i < sheet.cssRules.length; ++i)\n"
      "  out.push(sheet.cssRules[i].selectorText + ' ' + sheet.cssRules[i].style.color);\n"
      "document.getElementById('loom-result').textContent = encodeURIComponent(out.join('|'));\n"
      "</script></body></html>";
  ASSERT_TRUE(loomtest::WriteText(page, html));
  wxString result;
  std::string error;
  ASSERT_TRUE(loomtest::browser::RunPage(page, result, error)) << error;
  // One sheet, one script, the title untouched; every rule the browser
  // keeps carries only its own colour. (A selector that is not valid CSS, such
  // as one naming an unknown pseudo-class, drops its own rule alone.)
  EXPECT_EQ(result.utf8_string(),
            "1|1||.a\\{\\}b rgb(1, 2, 3)|.d\\\\ rgb(1, 2, 3)|"
            ".e\\d \\a f\\{ rgb(1, 2, 3)|.g\\,h rgb(1, 2, 3)")
      << css;
}

}  // namespace
