// Taking style blocks, script blocks, PHP blocks and inline style attributes
// out of generated markup.

#include "generator/HtmlGenerator.h"
#include "support/BrowserHarness.h"
#include "support/TestHelpers.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

namespace {

TEST(Extraction, StyleBlocks) {
  const struct {
    const char* what;
    const char* html;
    const char* left;
    const char* moved;
  } cases[] = {
      {"no style block", "<p>a</p>\r\n", "<p>a</p>\r\n", ""},
      {"two blocks around text, the line end after a block goes with it",
       "a<style>x{}</style>\r\nb<style type=\"text/css\">\r\ny{}\r\n</style>c", "abc",
       "<style>x{}</style><style type=\"text/css\">\r\ny{}\r\n</style>"},
      {"an unclosed block stays with what follows", "a<style>x{}</style>b<style>y", "ab<style>y",
       "<style>x{}</style>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CHtmlGenerator generator;
    wxString html = c.html, css = "/*before*/";
    generator.ExtractStyleBlocks(html, css);
    EXPECT_EQ(html, wxString(c.left));
    EXPECT_EQ(css, "/*before*/" + wxString(c.moved));
  }
}

TEST(Extraction, ScriptBlocks) {
  const struct {
    const char* what;
    const char* html;
    bool external;
    const char* left;
    const char* moved;
  } cases[] = {
      {"an include stays", "a<script src=\"x.js\"></script>\r\nb", false,
       "a<script src=\"x.js\"></script>\r\nb", ""},
      {"an include moves with the external flag", "a<script src=\"x.js\"></script>\r\nb", true, "ab",
       "<script src=\"x.js\"></script>\r\n"},
      {"structured data never moves",
       "<script type=\"application/ld+json\">{}</script>\r\n<script>f()</script>", true,
       "<script type=\"application/ld+json\">{}</script>\r\n", "<script>f()</script>"},
      {"a body without line end", "a<script>f();</script>b", false, "ab", "<script>f();</script>"},
      {"each block ends at its own end tag", "a<script>f();</script><div>x</div><script>g();</script>\r\nb",
       false, "a<div>x</div>b", "<script>f();</script><script>g();</script>\r\n"},
      {"an unclosed block stays", "<script>f()</script><script>g(", false, "<script>g(",
       "<script>f()</script>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    wxString html = c.html, script;
    CHtmlGenerator::ExtractScriptBlocks(html, script, c.external);
    EXPECT_EQ(html, wxString(c.left));
    EXPECT_EQ(script, wxString(c.moved));
  }
  // The two-argument form leaves includes in the page.
  CHtmlGenerator generator;
  wxString html = "<script src=\"x.js\"></script><script>f()</script>", script;
  generator.ExtractScriptBlocks(html, script);
  EXPECT_EQ(html, wxString("<script src=\"x.js\"></script>"));
  EXPECT_EQ(script, wxString("<script>f()</script>"));
}

TEST(Extraction, PhpBlocks) {
  const struct {
    const char* html;
    const char* left;
  } cases[] = {
      {"a<?php echo 1; ?>b<?php if ($a) { ?>c<?php } ?>", "abc"},
      {"<?xml version=\"1.0\"?>x", "<?xml version=\"1.0\"?>x"},
      {"a<?php echo 1; ?>b<?php never closed", "ab<?php never closed"},
  };
  for (const auto& c : cases) {
    wxString html = c.html;
    CHtmlGenerator::RemovePhpBlocks(html);
    EXPECT_EQ(html, wxString(c.left)) << c.html;
  }
}

TEST(Extraction, InlineStyles) {
  const struct {
    const char* what;
    const char* html;
    bool optimize;
    const char* left;
    std::map<wxString, wxString> styles;
    int counter;  // after, from 3
  } cases[] = {
      {"id and style",
       "<div id=\"box\" style=\"color:red\">x</div>",
       false,
       "<div id=\"box\">x</div>",
       {{"box", "color:red"}},
       3},
      {"no id: one is given",
       "<span style=\"x:y\">t</span>",
       true,
       "<span id=\"lw_uid3\">t</span>",
       {{"lw_uid3", "x:y"}},
       4},
      {"no id and not optimising",
       "<span style=\"x:y\">t</span>",
       false,
       "<span style=\"x:y\">t</span>",
       {},
       3},
      {"addresses and quotes stay whole",
       "<div id=\"a\" style=\"background:url(https://x/a.png);font-family:'Open Sans'\"></div>",
       false,
       "<div id=\"a\"></div>",
       {{"a", "background:url(https://x/a.png);font-family:'Open Sans'"}},
       3},
      {"single-quoted attributes",
       "<div id='b' style='content:\"a;b\"'></div>",
       false,
       "<div id='b'></div>",
       {{"b", "content:\"a;b\""}},
       3},
      {"PHP inside a tag does not end it",
       "<div id=\"c\" <?php if ($x > 1) echo 'class=\"k\"'; ?> style=\"top:0\">",
       false,
       "<div id=\"c\" <?php if ($x > 1) echo 'class=\"k\"'; ?>>",
       {{"c", "top:0"}},
       3},
      {"a style the server fills in stays",
       "<div id=\"d\" style=\"color:<?php echo $c; ?>\">",
       true,
       "<div id=\"d\" style=\"color:<?php echo $c; ?>\">",
       {},
       3},
      {"an element behind a guard",
       "<?php if (isset($_SESSION['username'])) { ?>\r\n<div id=\"e\" style=\"left:1px\">e</div>\r\n<?php } "
       "?>\r\n",
       false,
       "<?php if (isset($_SESSION['username'])) { ?>\r\n<div id=\"e\">e</div>\r\n<?php } ?>\r\n",
       {{"e", "left:1px"}},
       3},
      {"an attribute ending in id= is no id",
       "<div data-id=\"z\" style=\"a:b\">",
       true,
       "<div data-id=\"z\" id=\"lw_uid3\">",
       {{"lw_uid3", "a:b"}},
       4},
      {"a tag left open at the end stays",
       "<p id=\"f\" style=\"a:b\">x</p><div id=\"g\" style=\"c:d\"",
       false,
       "<p id=\"f\">x</p><div id=\"g\" style=\"c:d\"",
       {{"f", "a:b"}},
       3},
      {"a tag cut short by > in a value is left alone",
       "<div id=\"h\" title=\"a>b\" style=\"c:d\">",
       true,
       "<div id=\"h\" title=\"a>b\" style=\"c:d\">",
       {},
       3},
      {"an unclosed style value is left alone",
       "<div id=\"i\" style=\"c:d>x",
       true,
       "<div id=\"i\" style=\"c:d>x",
       {},
       3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CHtmlGenerator generator;
    generator.m_optimizeInlineStyles = c.optimize;
    CPageWriteState state;
    state.generatedIdCounter = 3;
    wxString html = c.html;
    generator.ExtractInlineStyles(state, html);
    EXPECT_EQ(html, wxString(c.left));
    EXPECT_EQ(state.inlineStyles, c.styles);
    EXPECT_EQ(state.generatedIdCounter, c.counter);
  }
}

// The map and the counter carry over from one text to the next, and a later
// style of the same id wins.
TEST(Extraction, InlineStylesAcrossTexts) {
  CHtmlGenerator generator;
  generator.m_optimizeInlineStyles = true;
  CPageWriteState state;
  wxString body = "<div style=\"a:1\"></div><div id=\"x\" style=\"b:2\"></div>";
  wxString end = "<i style=\"c:3\"></i><b id=\"x\" style=\"d:4\"></b>";
  generator.ExtractInlineStyles(state, body);
  generator.ExtractInlineStyles(state, end);
  EXPECT_EQ(body, wxString("<div id=\"lw_uid0\"></div><div id=\"x\"></div>"));
  EXPECT_EQ(end, wxString("<i id=\"lw_uid1\"></i><b id=\"x\"></b>"));
  const std::map<wxString, wxString> expected = {{"lw_uid0", "a:1"}, {"lw_uid1", "c:3"}, {"x", "d:4"}};
  EXPECT_EQ(state.inlineStyles, expected);
  EXPECT_EQ(state.generatedIdCounter, 2);
}

TEST(Extraction, SplitInlineStyle) {
  using Declarations = std::vector<std::pair<wxString, wxString>>;
  const struct {
    const char* style;
    Declarations expected;
  } cases[] = {
      {"color:red; margin : 0 auto ;", {{"color", "red"}, {"margin", "0 auto"}}},
      {"background:url(https://x/a.png)", {{"background", "url(https://x/a.png)"}}},
      {"content:\"a;b\";font-family:'Open Sans', serif",
       {{"content", "\"a;b\""}, {"font-family", "'Open Sans', serif"}}},
      {"background-image:url(data:image/svg+xml;utf8,<svg></svg>);top:0",
       {{"background-image", "url(data:image/svg+xml;utf8,<svg></svg>)"}, {"top", "0"}}},
      {"content:'it\\'s;x'", {{"content", "'it\\'s;x'"}}},
      {";;nonsense;:novalue;width:", {{"width", ""}}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(CHtmlGenerator::SplitInlineStyle(c.style), c.expected) << c.style;
}

// Moving the inline styles of a page into rules changes nothing a browser
// shows: positions, sizes, fonts, backgrounds and generated content stay.
TEST(Extraction, MovedStylesRenderTheSame) {
  LOOM_REQUIRE_TOOL_IF(!loomtest::browser::FindChromium().empty(), "chromium");
  const wxString body =
      "<div id=\"lw_A\" style=\"position:absolute;left:10px;top:20px;width:300px;height:40px;z-index:0;\">"
      "<p style=\"font-family:'Open Sans', serif;margin:0\">a</p></div>\r\n"
      "<div id=\"lw_B\" style=\"position:absolute;left:0px;top:100px;width:200px;height:150px;opacity:0.50;"
      "background:url(data:image/gif;base64,R0lGODlhAQABAAAAACw=) no-repeat;\" class=\"q\">b</div>\r\n"
      "<?php if (isset($_SESSION['username'])) { ?>\r\n"
      "<span id=\"C\" style='position:absolute;left:5px;top:300px;width:50px;height:10px'>c</span>\r\n"
      "<?php } ?>\r\n";
  CHtmlGenerator generator;
  generator.m_optimizeInlineStyles = true;
  CPageWriteState state;
  wxString moved = body;
  generator.ExtractInlineStyles(state, moved);
  generator.RemovePhpBlocks(moved);
  ASSERT_FALSE(moved.Contains("style="));
  ASSERT_EQ(state.inlineStyles.size(), 4u);
  wxString rules;
  for (const auto& [id, style] : state.inlineStyles) {
    rules += "#" + id + "\r\n{\r\n";
    for (const auto& [name, value] : CHtmlGenerator::SplitInlineStyle(style))
      rules += "   " + name + ": " + value + ";\r\n";
    rules += "}\r\n";
  }
  wxString original = body;
  generator.RemovePhpBlocks(original);

  const auto page = [](const wxString& style, const wxString& content) {
    return "<!doctype html>\r\n<html><head><style>body{margin:0}\r\n" + style + "</style></head><body>\r\n" +
           content +
           "<pre id=\"loom-result\"></pre>\r\n<script>\r\n"
           "var out = [];\r\n"
           "document.querySelectorAll('div, p, span').forEach(function(e) {\r\n"
           "  var r = e.getBoundingClientRect(), s = getComputedStyle(e);\r\n"
           "  out.push([e.tagName, r.left, r.top, r.width, r.height, s.fontFamily, s.opacity, "
           "s.backgroundImage,\r\n"
           "            s.backgroundRepeat].join(' '));\r\n"
           "});\r\n"
           "document.getElementById('loom-result').textContent = encodeURIComponent(out.join('\\n'));\r\n"
           "</script></body></html>\r\n";
  };
  loomtest::TempDir dir;
  ASSERT_TRUE(loomtest::WriteText(dir.File("inline.html"), page("", original).utf8_string()));
  ASSERT_TRUE(loomtest::WriteText(dir.File("moved.html"), page(rules, moved).utf8_string()));
  wxString shown, shownMoved;
  std::string error;
  ASSERT_TRUE(loomtest::browser::RunPage(dir.File("inline.html"), shown, error)) << error;
  ASSERT_TRUE(loomtest::browser::RunPage(dir.File("moved.html"), shownMoved, error)) << error;
  EXPECT_TRUE(shown.Contains("DIV 10 20 300 40")) << shown;
  EXPECT_TRUE(shown.Contains("\"Open Sans\", serif")) << shown;
  EXPECT_TRUE(shown.Contains("url(\"data:image/gif")) << shown;
  EXPECT_EQ(shownMoved, shown);
}

}  // namespace
