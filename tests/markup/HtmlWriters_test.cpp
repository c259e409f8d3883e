// The HTML writers: formatted output (level 0), compact output (level -999)
// and XHTML output of parsed pages, the attribute writer, the changes the
// writers make to the tree, "<?" blocks, verbatim contents and trees far
// deeper than the call stack would allow a call per level.

#include "markup/HtmlParser.h"

#include "support/BrowserHarness.h"
#include "support/TestHelpers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Html = CHtmlParser;

std::unique_ptr<Html::CHtmlDocument> ParseUtf8(const char* source) {
  CHtmlParser parser;
  return parser.Parse(wxString::FromUTF8(source));
}

wxString WriteAtLevel(Html::CHtmlDocument& document, int level) {
  wxString out;
  int state = level;
  document.GetNodes().WriteHtml(out, &state);
  EXPECT_EQ(state, level) << "the writer must leave the level as it found it";
  return out;
}

wxString Formatted(const char* source) { return WriteAtLevel(*ParseUtf8(source), 0); }
wxString Compact(const char* source) { return WriteAtLevel(*ParseUtf8(source), -999); }
wxString Xhtml(const char* source) {
  wxString out;
  ParseUtf8(source)->GetNodes().WriteXhtml(out);
  return out;
}

// What the page generator does to the written text before it is published.
wxString AsPublished(wxString text) {
  text.Replace("<php>", "<?php");
  text.Replace("</php>", "?>");
  return text;
}

struct WriteCase {
  const char* what;
  const char* source;
  const char* expected;
};

// UTF-8, so that a failed comparison shows readable text.
std::string Utf8(const wxString& text) { return std::string(text.utf8_str()); }

void ExpectAll(const WriteCase* cases, size_t count, wxString (*write)(const char*)) {
  for (size_t i = 0; i < count; ++i) {
    EXPECT_EQ(Utf8(write(cases[i].source)), cases[i].expected) << cases[i].what;
  }
}

TEST(HtmlWriters, FormattedPageIndentsByNesting) {
  const char* page =
      "<html>\n<head>\n<title>T</title>\n<meta charset=\"utf-8\">\n<link rel=\"icon\" href=\"i.png\">\n"
      "<style>p{}</style>\n<noscript>x</noscript>\n<script>a();</script>\n</head>\n"
      "<body>\n<div>\n<p>Text</p>\n</div>\n</body>\n</html>\n";
  EXPECT_EQ(Utf8(Formatted(page)),
            "<html>\n<head>\n<title>T</title>\n<meta charset=\"utf-8\">\n<link rel=\"icon\" href=\"i.png\">\n"
            "<style>p{}</style>\n      <noscript>x</noscript>\n<script>a();</script>\n</head>\n"
            "<body>\n   <div>\n      <p>Text</p>\n   </div>\n</body>\n</html>\n");
}

TEST(HtmlWriters, FormattedCases) {
  const WriteCase cases[] = {
      {"trailing blanks and tabs before an indented tag go; blanks inside a line stay",
       "<b>a  b</b>  \t\n\t \t<i>c</i>", "   <b>a  b</b>  \t\n   <i>c</i>"},
      {"blank before /> taken out", "<img src=\"a.png\" /><br />", "   <img src=\"a.png\"/><br/>"},
      // An empty element keeps the end tag the source gave it, whatever its
      // name: a bare "<p>" or "<code>" would take in what follows in a browser.
      {"empty paragraph closed in the source", "<p></p>", "   <p></p>"},
      {"empty paragraph left open: start tag alone", "<p>", "   <p>"},
      {"empty code element closed in the source", "<code></code> <span>x</span>", "   <code></code> <span>x</span>"},
      {"a line break given an end tag keeps none", "<br></br>", "   <br>"},
      {"empty div and line break", "<div></div><br>", "   <div></div><br>"},
      {"script always has its end tag", "<script src=\"a.js\"></script>", "   <script src=\"a.js\"></script>"},
      {"SCRIPT keeps its capitals", "<SCRIPT>x</SCRIPT>", "   <SCRIPT>x</SCRIPT>"},
      {"Script and DIV in lower case", "<Script>x</Script><DIV>y</DIV>", "   <script>x</script><div>y</div>"},
      {"empty style vanishes with its blank, bare checked, empty title", "<input style=\"\" checked title>",
       "   <input checked title=\"\">"},
      {"empty style before >", "<p style=\"\">x</p>", "   <p>x</p>"},
      {"an attribute without a name is left out", "<input checked =\"x\"=\"y\" a=1 =\"z\">",
       "   <input checked=\"x\" a=\"1\">"},
      {"script lines are never re-indented", "<div>\n<script>\nvar a = `x\n\n  y`;\n</script>\n</div>",
       "   <div>\n      <script>\nvar a = `x\n\n  y`;\n</script>\n   </div>"},
      {"script in head keeps the level", "<head><script>s</script><noscript>n</noscript></head>",
       "<head><script>s</script><noscript>n</noscript></head>"},
      {"pre contents are never re-indented", "<div>\n<pre>\n  x  \n  <b>y</b>\n</pre>\n</div>",
       "   <div>\n      <pre>\n  x  \n  <b>y</b>\n</pre>\n   </div>"},
      {"textarea contents stay", "<form>\n<textarea>\n  a\n  </textarea>\n</form>",
       "   <form>\n      <textarea>\n  a\n  </textarea>\n   </form>"},
      {"comment, declaration and server block", "<!DOCTYPE html><!-- c --><% x %>", "<!DOCTYPE html><!-- c --><% x %>"},
      {"unterminated declaration gets its quote closed", "<!x \"a", "<!x \"a\">"},
      {"unterminated server block with a lone percent", "<%a%", "<%a%"},
      {"a text \"<\" stays text", "<<b>x</b><</=<<\n<", "<<b>x</b><=<<\n<"},
      {"a dropped end tag between texts", "a<</x>b", "a<<!---->b"},
      {"a dropped end tag between texts, slash", "<<//", "<<!---->/"},
      {"a dropped end tag before a text that ends in \"<\"", "a<</x>b<", "a<<!---->b<"},
  };
  ExpectAll(cases, std::size(cases), Formatted);
}

TEST(HtmlWriters, CompactCases) {
  const WriteCase cases[] = {
      {"blank text between blocks disappears", "<div>\n  <p>x</p>\n</div>\n<div>y</div>\n",
       "<div><p>x</p></div><div>y</div>"},
      {"blank text inside a link stays", "<a href=\"#\">\n</a>\n<a>\n  y </a>", "<a href=\"#\">\n</a> <a>\n  y </a>"},
      {"blank run between inline elements is one blank", "<p><b>a</b>\n\t <i>b</i> <span>c</span></p>",
       "<p><b>a</b> <i>b</i> <span>c</span></p>"},
      {"between inline and block it goes", "<b>a</b>\n<div>b</div>\n<i>c</i>", "<b>a</b><div>b</div><i>c</i>"},
      {"at the edges of a block it goes", "<p>\n<b>a</b>\n</p>", "<p><b>a</b></p>"},
      {"at the edge of an inline element it stays", "<span><b>a</b>\n</span>", "<span><b>a</b> </span>"},
      {"text counts as inline; comments are looked past", "a<!-- c -->\n<b>x</b>", "a<!-- c --> <b>x</b>"},
      {"one blank for a run across a script", "<b>a</b> <script>s()</script>\n<i>b</i>",
       "<b>a</b> <script>s()</script><i>b</i>"},
      {"script contents as read", "<script>\n  if (a < b) x();\n</script>", "<script>\n  if (a < b) x();\n</script>"},
      {"pre contents as read", "<pre>\n  a\n   <b>x</b>\n</pre>", "<pre>\n  a\n   <b>x</b>\n</pre>"},
      {"textarea contents as read", "<textarea>\n  </textarea>", "<textarea>\n  </textarea>"},
      {"style contents as read", "<style>\n  p { color: red }\n</style>", "<style>\n  p { color: red }\n</style>"},
  };
  ExpectAll(cases, std::size(cases), Compact);
}

TEST(HtmlWriters, XhtmlCases) {
  const WriteCase cases[] = {
      {"empty paragraph, div and line break", "<p></p><div></div><br>", "<p/><div></div><br/>"},
      {"form and lottie-player close with />", "<form></form><lottie-player></lottie-player>",
       "<form/><lottie-player/>"},
      {"bold and italic", "<b>x</b><I>y</I><b></b>", "<strong>x</strong><em>y</em><strong></strong>"},
      {"font with colour and a face with blanks",
       "<font color=\"red\" size=\"2\" face=\"Times New Roman\">x</font>",
       "<span size=\"2\" style=\"color:red;font-family:'Times New Roman';\">x</span>"},
      {"font with an existing style", "<font style=\"margin:0\" face=\"Arial\" color=\"#f00\">x</font>",
       "<span style=\"font-family:Arial;color:#f00;margin:0;\">x</span>"},
      {"html gets the namespace", "<html><body>x</body></html>",
       "<html xmlns=\"http://www.w3.org/1999/xhtml\"><body>x</body></html>"},
      {"an existing namespace is not repeated", "<html xmlns=\"http://www.w3.org/1999/xhtml\"></html>",
       "<html xmlns=\"http://www.w3.org/1999/xhtml\"/>"},
      {"text, script and style as read", "<p>\n a &amp; b </p><script>\n x<y\n</script><style> p{} </style>",
       "<p>\n a &amp; b </p><script>\n x<y\n</script><style> p{} </style>"},
      {"names in lower case, SCRIPT too", "<DIV CLASS=\"a\">x</DIV><SCRIPT></SCRIPT>",
       "<div CLASS=\"a\">x</div><script></script>"},
  };
  ExpectAll(cases, std::size(cases), Xhtml);
}

// An element whose end tag the source left out is empty in the tree, with
// what followed it beside it. The formatted and compact forms write it
// without an end tag, so a browser puts that content back inside it; an
// element the source closed keeps the usual rule, and the XHTML form writes
// the tree as it stands, as well-formed XML.
TEST(HtmlWriters, OmittedEndTags) {
  const struct {
    const char* what;
    const char* source;
    const char* formatted;
    const char* compact;
    const char* xhtml;
  } cases[] = {
      {"list items", "<ul>\n  <li>first item\n  <li>second item\n</ul>",
       "   <ul>\n      <li>first item\n      <li>second item\n   </ul>", "<ul><li>first item\n<li>second item\n</ul>",
       "<ul>\n  <li></li>first item\n  <li></li>second item\n</ul>"},
      {"an open span before a closed one", "<span>a<span></span>", "   <span>a<span></span>", "<span>a<span></span>",
       "<span></span>a<span></span>"},
      {"table cells holding open inline elements", "<table><tr><td><b>x<td><a href=\"#\">y</table>",
       "   <table><tr><td><b>x<td><a href=\"#\">y</table>", "<table><tr><td><b>x<td><a href=\"#\">y</table>",
       "<table><tr/><td/><strong></strong>x<td/><a href=\"#\"></a>y</table>"},
      {"a div and a heading before a closed div", "<div><h2>Title\n<div>text\n</div>",
       "   <div><h2>Title\n   <div>text\n   </div>", "<div><h2>Title\n<div>text\n</div>",
       "<div></div><h2></h2>Title\n<div>text\n</div>"},
      {"closed in the source: end tag kept", "<ul><li></li><li>x</li></ul><i class=\"icon\"></i>",
       "   <ul><li></li><li>x</li></ul><i class=\"icon\"></i>", "<ul><li></li><li>x</li></ul><i class=\"icon\"></i>",
       "<ul><li></li><li>x</li></ul><em class=\"icon\"></em>"},
      {"self-closing in the source", "<div/>x<span/>", "   <div/>x<span/>", "<div/>x<span/>", "<div></div>x<span></span>"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8(Formatted(c.source)), c.formatted) << c.what;
    EXPECT_EQ(Utf8(Compact(c.source)), c.compact) << c.what;
    EXPECT_EQ(Utf8(Xhtml(c.source)), c.xhtml) << c.what;
  }
  // Built by code, an empty li still gets its end tag.
  Html::CHtmlElement item("li");
  wxString out;
  int level = 0;
  item.WriteHtml(out, &level);
  EXPECT_EQ(out, "<li></li>");
}

TEST(HtmlWriters, AttributeText) {
  const struct {
    const char* name;
    const char* value;
    const char* expected;
  } cases[] = {
      {"class", "x y", "class=\"x y\""},
      {"onclick", "f(\"x\")", "onclick='f(\"x\")'"},
      {"data-j", "{\"a\":'b'}", "data-j=\"{&quot;a&quot;:'b'}\""},
      {"alt", "it's", "alt=\"it's\""},
      {"checked", "", "checked"},
      {"playsinline", "", "playsinline"},
      {"Checked", "", "Checked=\"\""},
      {"style", "", ""},
      {"title", "", "title=\"\""},
      {"<?php echo $a ?>", "", "<?php echo $a ?>"},
      {"<?= $x ?>", "", "<?= $x ?>"},
      {"data-<?= $x ?>", "", "data-<?= $x ?>"},
      {"<% x %>", "", "<% x %>"},
  };
  for (const auto& c : cases) {
    Html::CHtmlAttribute attribute(wxString::FromUTF8(c.name), wxString::FromUTF8(c.value));
    EXPECT_EQ(attribute.ToHtml(), wxString::FromUTF8(c.expected)) << c.name;
  }
}

TEST(HtmlWriters, QuotedValuesSurviveAFormattedRoundTrip) {
  const char* source = "<button onclick='f(\"x\")' data-j='{\"a\":1}' title=\"it's\">go</button>";
  for (int level : {0, -999}) {
    auto first = ParseUtf8(source);
    const wxString written = WriteAtLevel(*first, level);
    CHtmlParser parser;
    auto again = parser.Parse(written);
    auto* button = static_cast<Html::CHtmlElement*>(again->GetNodes().FindElement("button"));
    ASSERT_NE(button, nullptr) << written;
    EXPECT_EQ(button->GetAttribute("onclick"), "f(\"x\")");
    EXPECT_EQ(button->GetAttribute("data-j"), "{\"a\":1}");
    EXPECT_EQ(button->GetAttribute("title"), "it's");
    EXPECT_EQ(button->GetChildren().GetCount(), 1u);
  }
}

TEST(HtmlWriters, BlocksOpenedByQuestionMark) {
  // Each source as published after the formatted, compact and XHTML passes.
  const struct {
    const char* what;
    const char* source;
    const char* formatted;
    const char* compact;
    const char* xhtml;
  } cases[] = {
      {"real PHP", "<p><?php echo 1; ?></p>", "   <p><?php echo 1; ?></p>", "<p><?php echo 1; ?></p>",
       "<p><?php echo 1; ?></p>"},
      {"PHP in capitals", "<?PHP x?>", "<?php x?>", "<?php x?>", "<?php x?>"},
      {"short echo", "<p><?= $x ?></p>", "   <p><?= $x ?></p>", "<p><?= $x ?></p>", "<p><?= $x ?></p>"},
      {"xml declaration", "<?xml version=\"1.0\"?>", "<?xml version=\"1.0\"?>", "<?xml version=\"1.0\"?>",
       "<?xml version=\"1.0\"?>"},
      {"PHP where an attribute stands", "<a <?php echo $h ?>>x</a>", "   <a <?php echo $h ?>>x</a>",
       "<a <?php echo $h ?>>x</a>", "<a <?php echo $h ?>>x</a>"},
      {"echo where an attribute stands", "<a href=\"#\" <?= $c ?>>x</a>", "   <a href=\"#\" <?= $c ?>>x</a>",
       "<a href=\"#\" <?= $c ?>>x</a>", "<a href=\"#\" <?= $c ?>>x</a>"},
      {"PHP contents never re-indented", "<div>\n<?php\n  if ($a) {\n    b();\n  }\n?>\n</div>",
       "   <div>\n<?php\n  if ($a) {\n    b();\n  }\n?>\n   </div>", "<div><?php\n  if ($a) {\n    b();\n  }\n?></div>",
       "<div>\n<?php\n  if ($a) {\n    b();\n  }\n?>\n</div>"},
  };
  for (const auto& c : cases) {
    const wxString outputs[] = {AsPublished(Formatted(c.source)), AsPublished(Compact(c.source)),
                                AsPublished(Xhtml(c.source))};
    EXPECT_EQ(Utf8(outputs[0]), c.formatted) << c.what;
    EXPECT_EQ(Utf8(outputs[1]), c.compact) << c.what;
    EXPECT_EQ(Utf8(outputs[2]), c.xhtml) << c.what;
    for (const wxString& out : outputs) {
      EXPECT_EQ(out.Find("<?php="), wxNOT_FOUND) << c.what;
      EXPECT_EQ(out.Find("<?phpxml"), wxNOT_FOUND) << c.what;
    }
  }
}

TEST(HtmlWriters, FormattedWritingTightensStyleAttributesInTheTree) {
  auto document = ParseUtf8("<div style=\"color: red; margin:   0; content: 'a: b'\">x</div>");
  EXPECT_EQ(WriteAtLevel(*document, 0), "   <div style=\"color:red; margin:0; content:'a: b'\">x</div>");
  auto* div = static_cast<Html::CHtmlElement*>(document->GetNodes().Item(0));
  EXPECT_EQ(div->GetAttribute("style"), "color:red; margin:0; content:'a: b'");
}

TEST(HtmlWriters, XhtmlWritingChangesTheTreeOnce) {
  auto document = ParseUtf8("<html><font color=\"blue\">x</font></html>");
  wxString first;
  wxString second;
  document->GetNodes().WriteXhtml(first);
  document->GetNodes().WriteXhtml(second);
  EXPECT_EQ(first, "<html xmlns=\"http://www.w3.org/1999/xhtml\"><span style=\"color:blue;\">x</span></html>");
  EXPECT_EQ(second, first);
  auto* html = static_cast<Html::CHtmlElement*>(document->GetNodes().Item(0));
  EXPECT_EQ(html->GetAttributes().GetCount(), 1u);
  EXPECT_EQ(html->GetStoredName(), "html");
  auto* font = static_cast<Html::CHtmlElement*>(html->GetChildren().Item(0));
  EXPECT_EQ(font->GetStoredName(), "font");
  EXPECT_EQ(font->GetAttribute("style"), "color:blue;");
  EXPECT_EQ(font->GetAttributes().Find("color"), nullptr);
}

TEST(HtmlWriters, HandBuiltNodes) {
  Html::CHtmlDocument document;
  auto* item = new Html::CHtmlElement("li", true);
  item->GetChildren().Add(new Html::CHtmlText("x"));
  document.GetNodes().Add(item);
  document.GetNodes().Add(new Html::CHtmlElement("LI", true));
  document.GetNodes().Add(new Html::CHtmlText("y\n"));
  document.GetNodes().Add(new Html::CHtmlElementClose("DIV"));
  document.GetNodes().Add(new Html::CHtmlText("\n"));
  document.GetNodes().Add(new Html::CHtmlElementClose("Body"));
  // No end tag for an element with children and the flag; an empty one gets
  // its end tag; kept end tags are indented unless they are page-level.
  EXPECT_EQ(WriteAtLevel(document, 0), "   <li>x<li></li>y\n   </div>\n</body>");
  wxString xhtml;
  document.GetNodes().WriteXhtml(xhtml);
  EXPECT_EQ(xhtml, "<li>x</li><li></li>y\n</div>\n</body>");

  // A single node written alone: a blank text in compact output shows only
  // between inline neighbours.
  auto* paragraph = new Html::CHtmlElement("p");
  document.GetNodes().Add(paragraph);
  paragraph->GetChildren().Add(new Html::CHtmlElement("b"));
  auto* blank = new Html::CHtmlText(" \n");
  paragraph->GetChildren().Add(blank);
  paragraph->GetChildren().Add(new Html::CHtmlElement("i"));
  wxString text;
  int level = -999;
  blank->WriteHtml(text, &level);
  EXPECT_EQ(text, " ");
  level = 2;
  blank->WriteHtml(text, &level);
  EXPECT_EQ(text, "  \n");
  wxString element;
  paragraph->WriteHtml(element, &level);
  EXPECT_EQ(level, 2);
  EXPECT_EQ(element, "      <p><b></b> \n         <i></i></p>");
}

// Elements named "!x" or nothing, built by hand as the tokenizer once made
// them from "< !x>" and "<>" (it now reads a "<" before a blank or ">" as
// text, as a browser does).
TEST(HtmlWriters, NamelessAndBangNamedElements) {
  auto element = [](const wxString& name, const wxString& text, bool closed) {
    auto* el = new Html::CHtmlElement(name);
    if (!text.empty()) el->GetChildren().Add(new Html::CHtmlText(text));
    el->SetClosed(closed);
    return el;
  };
  auto namelessWithAttributes = [] {
    auto* el = new Html::CHtmlElement(wxString());
    el->GetAttributes().Add(new Html::CHtmlAttribute(wxString(), "x"));
    el->GetAttributes().Add(new Html::CHtmlAttribute("b", wxString()));
    el->SetSelfClosing(true);
    return el;
  };
  {
    // A name that would open a declaration.
    Html::CHtmlDocument document;
    document.GetNodes().Add(element("!x", "y", true));
    EXPECT_EQ(WriteAtLevel(document, 0), "   < !x>y</!x>");
  }
  {
    // A nameless element is never written as an end tag.
    Html::CHtmlDocument document;
    document.GetNodes().Add(element(wxString(), "a", true));
    document.GetNodes().Add(namelessWithAttributes());
    EXPECT_EQ(WriteAtLevel(document, 0), "   <>a</><>");
  }
  {
    // An element holding only blanks keeps one, so it keeps its end tag.
    Html::CHtmlDocument document;
    document.GetNodes().Add(element("p", "\n \n", true));
    document.GetNodes().Add(element(wxString(), "\n", true));
    document.GetNodes().Add(element("div", "\n", true));
    EXPECT_EQ(WriteAtLevel(document, -999), "<p> </p><> </><div></div>");
  }
  {
    Html::CHtmlDocument document;
    document.GetNodes().Add(element(wxString(), wxString(), false));
    document.GetNodes().Add(namelessWithAttributes());
    wxString xhtml;
    document.GetNodes().WriteXhtml(xhtml);
    EXPECT_EQ(xhtml, "<></><></>");
  }
}

// A tree 100,000 levels deep, written in all three forms without a call per
// level (a recursive writer would overflow the stack).
TEST(HtmlWriters, DeepTreeInAllThreeForms) {
  constexpr size_t kDepth = 100000;
  Html::CHtmlDocument document;
  auto* element = new Html::CHtmlElement("div");
  document.GetNodes().Add(element);
  for (size_t i = 1; i < kDepth; ++i) {
    auto* child = new Html::CHtmlElement(i % 2 ? "span" : "div");
    element->GetChildren().Add(child);
    element = child;
  }
  element->GetChildren().Add(new Html::CHtmlText("x"));

  wxString open;
  wxString close;
  for (size_t i = 0; i < kDepth; ++i) {
    open += i % 2 ? "<span>" : "<div>";
  }
  for (size_t i = kDepth; i-- > 0;) close += i % 2 ? "</span>" : "</div>";
  const wxString flat = open + "x" + close;

  EXPECT_TRUE(WriteAtLevel(document, 0) == "   " + flat);
  EXPECT_TRUE(WriteAtLevel(document, -999) == flat);
  wxString xhtml;
  document.GetNodes().WriteXhtml(xhtml);
  EXPECT_TRUE(xhtml == flat);
}

// Loads the markup in Chromium inside a page of its own, followed by the
// report script (which the writers never see), and returns what the script
// put into the result element.
std::string RenderInChromium(loomtest::TempDir& dir, const wxString& name, const wxString& markup,
                             const wxString& report) {
  const wxString path = dir.File(name);
  const wxString page = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head><body>\n" + markup + report +
                        "</body></html>";
  EXPECT_TRUE(loomtest::WriteText(path, std::string(page.utf8_str())));
  wxString result;
  std::string error;
  EXPECT_TRUE(loomtest::browser::RunPage(path, result, error)) << name << ": " << error;
  return std::string(result.utf8_str());
}

// What a browser shows is what counts: the rendered text of each fragment
// (innerText, which collapses white space as the page shows it), the values
// of its text areas and the strings its scripts build are the same for the
// source, its formatted form and its compact form.
TEST(HtmlWriters, BrowserRendersTheWrittenFormsAlike) {
  LOOM_REQUIRE_TOOL_IF(!loomtest::browser::FindChromium().empty(), "chromium");
  const char* fragments[] = {
      "<p><b>a</b> <i>b</i></p>",
      "<p><span>x</span>\n  <a href=\"#\">y</a>\n<em>z</em>\t<u>w</u></p>",
      "<div>\n  <p>one</p>\n  <p>two</p>\n</div>",
      "<ul>\n <li>one</li>\n <li><b>two</b> <u>three</u></li>\n</ul>",
      "<pre>\n  keep   this\n    <b>and</b>  this  \n</pre>",
      "<form>\n<textarea>\n  a\n   b  </textarea>\n</form>",
      "<p>a<!-- c -->\n<b>x</b></p>",
      "<p><b>a</b> <script>var s = 1;</script>\n<i>b</i></p>",
      "<p><span><b>a</b>\n</span>c</p>",
      "<p>Text with <code>code</code>\n and <kbd>keys</kbd>.</p>",
      "<div><span>a</span>\n<div>b</div>\n<span>c</span></div>",
      "<div>\n<script>\nwindow.t = `line 1\n\n    line 2 ${1 + 1}`;\n</script>\n</div>",
      "<table>\n <tr>\n  <td><b>a</b> <i>b</i></td>\n </tr>\n</table>",
  };
  wxString body;
  for (size_t i = 0; i < std::size(fragments); ++i) {
    body << "<div class=\"case\">\n" << wxString::FromUTF8(fragments[i]) << "\n</div>\n";
  }
  // The reporting script stays outside what the writers see.
  const wxString report =
      "<pre id=\"loom-result\"></pre><script>\n"
      "var out = [];\n"
      "document.querySelectorAll('div.case').forEach(function (c) {\n"
      "  var parts = [c.innerText];\n"
      "  c.querySelectorAll('textarea').forEach(function (t) { parts.push(t.value); });\n"
      "  out.push(parts.join('|'));\n"
      "});\n"
      "out.push(window.t);\n"
      "document.getElementById('loom-result').textContent = encodeURIComponent(out.join('\\n#\\n'));\n"
      "</script>";

  loomtest::TempDir dir;
  auto render = [&](const wxString& name, const wxString& markup) { return RenderInChromium(dir, name, markup, report); };
  const std::string source = render("source.html", body);
  ASSERT_FALSE(source.empty());
  EXPECT_NE(source.find("line 1\n\n    line 2 2"), std::string::npos) << source;
  EXPECT_EQ(render("formatted.html", WriteAtLevel(*CHtmlParser().Parse(body), 0)), source);
  EXPECT_EQ(render("compact.html", WriteAtLevel(*CHtmlParser().Parse(body), -999)), source);
}

// Elements whose end tag the source left out: the document Chromium builds
// from the formatted and the compact form is the one it builds from the
// source (element nesting and the texts in it, white space collapsed and
// blank texts left out, since indenting and compacting change only those).
TEST(HtmlWriters, BrowserBuildsTheSourceDocumentWhereEndTagsWereOmitted) {
  LOOM_REQUIRE_TOOL_IF(!loomtest::browser::FindChromium().empty(), "chromium");
  const char* fragments[] = {
      "<ul>\n  <li>first item\n  <li>second item\n</ul>",
      "<ol>\n<li><span>span one\n<li><label>label <b>two</b>\n</ol>",
      "<table>\n  <tr>\n    <td><b>bold cell\n    <td><span>span cell\n  <tr>\n    <td><div>block cell\n</table>",
      "<table>\n<tr><td><a href=\"#\">x</a><td><div>y\n</table>",
      "<div><h2>Title\n</div>",
      "<p><span>open span\n<span>closed</span> after</p>",
      "<ul><li></li><li>closed</li></ul><i class=\"icon\"></i>",
  };
  wxString body;
  for (size_t i = 0; i < std::size(fragments); ++i) {
    body << "<div class=\"case\">\n" << wxString::FromUTF8(fragments[i]) << "\n</div>\n";
  }
  const wxString report =
      "<pre id=\"loom-result\"></pre><script>\n"
      "function tree(node) {\n"
      "  if (node.nodeType === 3) {\n"
      "    var text = node.data.replace(/\\s+/g, ' ').trim();\n"
      "    return text ? JSON.stringify(text) : '';\n"
      "  }\n"
      "  if (node.nodeType !== 1) return '';\n"
      "  var parts = [];\n"
      "  node.childNodes.forEach(function (child) { var t = tree(child); if (t) parts.push(t); });\n"
      "  return node.nodeName.toLowerCase() + '(' + parts.join(' ') + ')';\n"
      "}\n"
      "var out = [];\n"
      "document.querySelectorAll('div.case').forEach(function (c) { out.push(tree(c)); });\n"
      "document.getElementById('loom-result').textContent = encodeURIComponent(out.join('\\n'));\n"
      "</script>";

  loomtest::TempDir dir;
  const std::string source = RenderInChromium(dir, "source.html", body, report);
  ASSERT_FALSE(source.empty());
  EXPECT_NE(source.find("li(\"first item\") li(\"second item\")"), std::string::npos) << source;
  EXPECT_EQ(RenderInChromium(dir, "formatted.html", WriteAtLevel(*CHtmlParser().Parse(body), 0), report), source);
  EXPECT_EQ(RenderInChromium(dir, "compact.html", WriteAtLevel(*CHtmlParser().Parse(body), -999), report), source);
}

}  // namespace
