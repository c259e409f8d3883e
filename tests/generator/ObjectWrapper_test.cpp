// The object wrapper: the absolute form of page elements, the flow form of
// elements inside flow-layout containers (checked in Chromium too), the PHP
// guards of restricted elements (checked by PHP itself) and the element
// counter.

#include "GoldenFile.h"
#include "generator/HtmlGenerator.h"
#include "support/BrowserHarness.h"
#include "support/TestHelpers.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

struct ElementSpec {
  const char* name;
  wxRect rect;
  const char* markup;
  std::function<void(CHtmlObject&)> adjust = {};
};

CHtmlObject& Add(CHtmlGenerator& generator, const ElementSpec& spec) {
  auto element = std::make_unique<CHtmlObject>();
  element->m_name = spec.name;
  element->m_rect = spec.rect;
  element->m_markup = spec.markup;
  if (spec.adjust) spec.adjust(*element);
  generator.m_objects.push_back(std::move(element));
  return *generator.m_objects.back();
}

// One element written alone by a fresh generator with the counter at 0.
wxString WriteOne(const ElementSpec& spec, const std::function<void(CHtmlGenerator&)>& setup = {}) {
  CHtmlGenerator generator;
  if (setup) setup(generator);
  Add(generator, spec);
  CHtmlGenerator::ResetElementCounter();
  return generator.WriteObject();
}

TEST(ObjectWrapper, AbsoluteFormOfAPage) {
  CHtmlGenerator generator;
  Add(generator, {"Text1", wxRect(10, 20, 300, 40), "<div id=\"Text1\">Hello</div>"});
  Add(generator, {"Image1", wxRect(0, 100, 200, 150),
                  "<img src=\"a.png\" id=\"Image1\" style=\"z-index:$Z_INDEX$\">", [](CHtmlObject& e) {
                    e.m_visible = false;
                    e.m_opacity = 50;
                    e.m_alignment = 1;
                    e.m_style = "border:0;";
                    e.m_classes = "img-fluid shadow";
                    e.m_attributes = " data-x=\"1\"";
                    e.m_affix = true;
                  }});
  Add(generator, {"Line1", wxRect(5, 6, 7, 8),
                  "<hr style=\"position:absolute;left:$LEFT$px;top:$TOP$px;width:$WIDTH$px;height:$HEIGHT$px;"
                  "z-index:$Z_INDEX$\">",
                  [](CHtmlObject& e) { e.m_wrapped = false; }});
  Add(generator, {"Picture1", wxRect(1, 2, 3, 4), "<img src=\"p.jpg\">", [](CHtmlObject& e) {
                    e.m_tag = "picture";
                    e.m_numbered = false;
                  }});
  Add(generator, {"Section1", wxRect(0, 300, 900, 200), "<p>s</p>", [](CHtmlObject& e) {
                    e.m_tag = "section";
                    e.m_alignment = 3;
                  }});
  Add(generator, {"Login1", wxRect(0, 0, 10, 10), "x", [](CHtmlObject& e) { e.m_accessMode = 1; }});
  Add(generator, {"Guest1", wxRect(0, 0, 10, 10), "g", [](CHtmlObject& e) { e.m_accessMode = 2; }});
  Add(generator, {"Admin1", wxRect(0, 0, 10, 10), "a", [](CHtmlObject& e) {
                    e.m_accessMode = 3;
                    e.m_roles = " admin | 'editor' ";
                  }});
  CHtmlGenerator::ResetElementCounter();
  const wxString body = generator.WriteObject();
  EXPECT_TRUE(loomtest::golden::MatchesGoldenFile(body, "wrapper/absolute.html"));
  EXPECT_EQ(generator.m_bodyHtml, body);
  EXPECT_EQ(CHtmlGenerator::GetElementCounter(), 8);
}

TEST(ObjectWrapper, AbsoluteFormOptions) {
  const ElementSpec hidden{"Box1", wxRect(1, 2, 3, 4), "m", [](CHtmlObject& e) {
                             e.m_visible = false;
                             e.m_tag = "nav";
                           }};
  struct Case {
    const char* what;
    ElementSpec spec;
    std::function<void(CHtmlGenerator&)> setup;
    const char* expected;
  } cases[] = {
      {"hidden with display none, semantic tag, formatted", hidden,
       [](CHtmlGenerator& g) {
         g.m_hideWithDisplayNone = true;
         g.m_html5SemanticTags = true;
         g.m_htmlFormatting = 1;
       },
       "<nav id=\"lw_Box1\" "
       "style=\"position:absolute;left:1px;top:2px;width:3px;height:4px;display:none;z-index:0;\">"
       "\r\nm\r\n</nav>\r\n"},
      {"numbering off",
       {"Box1", wxRect(1, 2, 3, 4),
        "<i style=\"a:b;z-index:$Z_INDEX$\"></i><b style=\"z-index:$Z_INDEX$;c:d\"></b>"},
       [](CHtmlGenerator& g) { g.m_numberZIndex = false; },
       "<div id=\"lw_Box1\" style=\"position:absolute;left:1px;top:2px;width:3px;height:4px;\">\r\n"
       "<i style=\"a:b\"></i><b style=\";c:d\"></b></div>\r\n"},
      {"opacity and right alignment",
       {"Box1", wxRect(1, 2, 3, 4), "m",
        [](CHtmlObject& e) {
          e.m_opacity = 5;
          e.m_alignment = 2;
        }},
       {},
       "<div id=\"lw_Box1\" style=\"position:absolute;left:1px;top:2px;width:3px;height:4px;opacity:0.05;"
       "text-align:right;z-index:0;\">\r\nm</div>\r\n"},
      {"roles all blank: shown to everyone",
       {"Box1", wxRect(1, 2, 3, 4), "m",
        [](CHtmlObject& e) {
          e.m_accessMode = 3;
          e.m_roles = " | ";
        }},
       {},
       "<div id=\"lw_Box1\" "
       "style=\"position:absolute;left:1px;top:2px;width:3px;height:4px;z-index:0;\">\r\nm</div>\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(WriteOne(c.spec, c.setup), wxString(c.expected));
  }
}

TEST(ObjectWrapper, EmptyListKeepsTheBuffer) {
  CHtmlGenerator generator;
  EXPECT_EQ(generator.WriteObject(), wxString());
  generator.m_bodyHtml = "<p>before</p>\r\n";
  CHtmlGenerator::ResetElementCounter();
  EXPECT_EQ(generator.WriteObject(), wxString("<p>before</p>\r\n"));
  EXPECT_EQ(CHtmlGenerator::GetElementCounter(), 0);
  // Written elements come after what the buffer held.
  Add(generator, {"A", wxRect(0, 0, 1, 1), "a", [](CHtmlObject& e) { e.m_wrapped = false; }});
  EXPECT_EQ(generator.WriteObject(), wxString("<p>before</p>\r\na\r\n"));
}

// The flow form: one element per sizing mode, badge, display override, a
// hidden element and an unnumbered one.
void AddFlowElements(CHtmlGenerator& generator) {
  generator.m_flowLayout = true;
  Add(generator, {"Heading1", wxRect(0, 0, 120, 30), "<h1 id=\"Heading1\" style=\"width:$CX$px\">T</h1>",
                  [](CHtmlObject& e) { e.m_sizingMode = 0; }});
  Add(generator, {"Text1", wxRect(0, 0, 300, 40), "<p>a</p>", [](CHtmlObject& e) {
                    e.m_sizingMode = 1;
                    e.m_margins[3] = 10;
                    e.m_margins[1] = 15;
                    e.m_relative = true;
                    e.m_style = "color:red;";
                  }});
  Add(generator, {"Box1", wxRect(0, 0, 300, 40), "b", [](CHtmlObject& e) {
                    e.m_sizingMode = 2;
                    e.m_style = "color:red;display:flex;";
                  }});
  Add(generator, {"Wide1", wxRect(0, 0, 300, 70), "w", [](CHtmlObject& e) { e.m_sizingMode = 3; }});
  Add(generator, {"Hidden1", wxRect(0, 0, 50, 60), "h", [](CHtmlObject& e) {
                    e.m_sizingMode = 4;
                    e.m_visible = false;
                    e.m_style = "display:grid;";
                  }});
  Add(generator, {"Img1", wxRect(0, 0, 80, 90), "i", [](CHtmlObject& e) {
                    e.m_sizingMode = 5;
                    e.m_numbered = false;
                  }});
  Add(generator, {"Free1", wxRect(0, 0, 80, 90), "f", [](CHtmlObject& e) { e.m_sizingMode = 6; }});
}

TEST(ObjectWrapper, FlowFormOfEverySizingMode) {
  CHtmlGenerator generator;
  AddFlowElements(generator);
  CHtmlGenerator::ResetElementCounter();
  EXPECT_TRUE(loomtest::golden::MatchesGoldenFile(generator.WriteObject(), "wrapper/flow.html"));
  // The moved display declaration is gone from the element's style.
  EXPECT_EQ(generator.m_objects[2]->m_style, wxString("color:red;"));
  EXPECT_EQ(generator.m_objects[4]->m_style, wxString());
}

TEST(ObjectWrapper, FlowFormEdgeCases) {
  const auto flow = [](CHtmlGenerator& g) { g.m_flowLayout = true; };
  struct Case {
    const char* what;
    ElementSpec spec;
    const char* expected;
  } cases[] = {
      {"a sizing mode out of range sizes like mode 0 but displays as a block",
       {"A", wxRect(0, 0, 7, 8), "m", [](CHtmlObject& e) { e.m_sizingMode = 9; }},
       "<div id=\"lw_A\" style=\"display:block;width:7px;height:8px;z-index:0;\">\r\nm\r\n</div>\r\n"},
      {"a display declaration without its semicolon gets one",
       {"A", wxRect(0, 0, 7, 8), "m", [](CHtmlObject& e) { e.m_style = "color:red;display:flex"; }},
       "<div id=\"lw_A\" "
       "style=\"display:flex;width:7px;height:8px;z-index:0;color:red;\">\r\nm\r\n</div>\r\n"},
      {"inline-block is replaced for sizing mode 0, also in the markup",
       {"A", wxRect(0, 0, 7, 8), "<b style=\"display:inline-block;\">m</b>",
        [](CHtmlObject& e) { e.m_style = "display:inline-flex;"; }},
       "<div id=\"lw_A\" style=\"display:inline-flex;width:7px;height:8px;z-index:0;\">\r\n"
       "<b style=\"display:inline-flex;\">m</b>\r\n</div>\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(WriteOne(c.spec, flow), wxString(c.expected));
  }
}

// The flow-form wrappers in a 400 pixel wide box, measured by Chromium.
TEST(ObjectWrapper, FlowFormLaysOutInABrowser) {
  LOOM_REQUIRE_TOOL_IF(!loomtest::browser::FindChromium().empty(), "chromium");
  CHtmlGenerator generator;
  AddFlowElements(generator);
  // Every element holds a block 33 pixels tall.
  for (auto& element : generator.m_objects) element->m_markup = "<div style=\"height:33px\"></div>";
  CHtmlGenerator::ResetElementCounter();
  const wxString body = generator.WriteObject();
  const wxString page =
      "<!doctype html>\r\n<html><head><style>body{margin:0}</style></head><body>\r\n"
      "<div id=\"box\" style=\"width:400px\">\r\n" +
      body +
      "</div>\r\n<pre id=\"loom-result\"></pre>\r\n<script>\r\n"
      "var out = [];\r\n"
      "['Heading1','Text1','Box1','Wide1','Hidden1','Img1','Free1'].forEach(function(n) {\r\n"
      "  var e = document.getElementById('lw_' + n);\r\n"
      "  out.push(n + ' ' + e.offsetWidth + 'x' + e.offsetHeight + ' ' + getComputedStyle(e).display);\r\n"
      "});\r\n"
      "document.getElementById('loom-result').textContent = encodeURIComponent(out.join('\\n'));\r\n"
      "</script></body></html>\r\n";
  loomtest::TempDir dir;
  ASSERT_TRUE(loomtest::WriteText(dir.File("flow.html"), page.utf8_string()));
  wxString result;
  std::string error;
  ASSERT_TRUE(loomtest::browser::RunPage(dir.File("flow.html"), result, error)) << error;
  EXPECT_EQ(result, wxString("Heading1 120x30 inline-block\n"
                             "Text1 375x33 block\n"
                             "Box1 400x33 flex\n"
                             "Wide1 400x70 block\n"
                             "Hidden1 0x0 none\n"
                             "Img1 400x90 block\n"
                             "Free1 400x33 block"));
}

// The guards run by PHP: who sees which element.
TEST(ObjectWrapper, AccessGuardsRunInPhp) {
  LOOM_REQUIRE_TOOL("php");
  CHtmlGenerator generator;
  const auto guarded = [&](const char* name, int mode, const char* roles) {
    Add(generator, {name, wxRect(0, 0, 1, 1), name, [=](CHtmlObject& e) {
                      e.m_wrapped = false;
                      e.m_accessMode = mode;
                      e.m_roles = roles;
                    }});
  };
  guarded("ALL", 0, "");
  guarded("MEMBERS", 1, "");
  guarded("GUESTS", 2, "");
  guarded("STAFF", 3, "admin|ed\\itor|it's");
  guarded("BACKSLASH", 3, "\\");
  CHtmlGenerator::ResetElementCounter();
  const wxString body = generator.WriteObject();
  EXPECT_TRUE(body.Contains("$_SESSION['role'] == 'ed\\\\itor' || $_SESSION['role'] == 'its'")) << body;

  loomtest::TempDir dir;
  ASSERT_TRUE(loomtest::WriteText(dir.File("page.php"), body.utf8_string()));
  std::string lint;
  EXPECT_EQ(
      loomtest::RunCommand(
          "php -l " + loomtest::browser::ShellQuote(dir.File("page.php").ToStdString()) + " 2>&1", &lint),
      0)
      << lint;

  struct Visitor {
    const char* session;
    const char* sees;
  } visitors[] = {
      {"", "ALL GUESTS"},
      {"$_SESSION = ['username' => 'u', 'role' => 'guest'];", "ALL MEMBERS"},
      {"$_SESSION = ['username' => 'u', 'role' => 'ed\\\\itor'];", "ALL MEMBERS STAFF"},
      {"$_SESSION = ['username' => 'u', 'role' => 'its'];", "ALL MEMBERS STAFF"},
      {"$_SESSION = ['username' => 'u', 'role' => '\\\\'];", "ALL MEMBERS BACKSLASH"},
  };
  for (const Visitor& v : visitors) {
    SCOPED_TRACE(v.session);
    const wxString script = wxString("<?php error_reporting(0); ") + v.session + " ?>" + body;
    ASSERT_TRUE(loomtest::WriteText(dir.File("run.php"), script.utf8_string()));
    std::string output;
    ASSERT_EQ(loomtest::RunCommand(
                  "php -f " + loomtest::browser::ShellQuote(dir.File("run.php").ToStdString()), &output),
              0);
    wxString seen = wxString::FromUTF8(output);
    seen.Replace("\r\n", " ");
    seen.Trim();
    EXPECT_EQ(seen, wxString(v.sees));
  }
}

}  // namespace
