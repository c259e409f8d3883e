// The HTML document model and tokenizer: the tree each kind of markup gives,
// broken and hostile markup, ownership, list growth, the closing of elements
// through the index of open elements against a plain backward search, text
// conservation, and trees far deeper than the call stack would allow.

#include "markup/HtmlParser.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using Html = CHtmlParser;

wxString Quoted(const wxString& text) {
  wxString out = "'";
  for (wxUniChar c : text) {
    if (c == '\n')
      out += "\\n";
    else if (c == '\r')
      out += "\\r";
    else if (c == '\t')
      out += "\\t";
    else
      out += c;
  }
  return out + "'";
}

wxString Dump(const Html::CHtmlNodeCollection& list);

// One node in a compact form: element name, [attributes], "/" when
// self-closing, "{...}" with its children when closed or not empty; text in
// quotes; the other nodes with their delimiters or kind.
wxString DumpNode(const Html::CHtmlNode& node) {
  switch (node.GetNodeType()) {
    case Html::kNodeElement: {
      const auto& el = static_cast<const Html::CHtmlElement&>(node);
      wxString out = el.GetStoredName();
      const auto& attributes = el.GetAttributes();
      if (attributes.GetCount() > 0) {
        out += "[";
        for (size_t i = 0; i < attributes.GetCount(); ++i) {
          if (i > 0) out += " ";
          out += attributes.Item(i)->GetName();
          if (!attributes.Item(i)->GetValue().empty()) out += "=\"" + attributes.Item(i)->GetValue() + "\"";
        }
        out += "]";
      }
      if (el.IsSelfClosing()) out += "/";
      if (el.IsClosed() || el.GetChildren().GetCount() > 0) out += "{" + Dump(el.GetChildren()) + "}";
      return out;
    }
    case Html::kNodeText:
      return Quoted(static_cast<const Html::CHtmlText&>(node).GetText());
    case Html::kNodeComment:
      return "<!--" + static_cast<const Html::CHtmlComment&>(node).GetText() + "-->";
    case Html::kNodeDeclaration:
      return "<!" + static_cast<const Html::CSgmlComment&>(node).GetText() + ">";
    case Html::kNodeScript:
      return "script:" + Quoted(static_cast<const Html::CHtmlScript&>(node).GetText());
    case Html::kNodeStyleSheet:
      return "style:" + Quoted(static_cast<const Html::CHtmlStyleSheet&>(node).GetText());
    case Html::kNodePhp:
      return "php:" + Quoted(static_cast<const Html::CHtmlPHP&>(node).GetText());
    case Html::kNodeAsp:
      return "<%" + static_cast<const Html::CHtmlASP&>(node).GetText() + "%>";
    default:
      return "?";
  }
}

wxString Dump(const Html::CHtmlNodeCollection& list) {
  wxString out;
  for (size_t i = 0; i < list.GetCount(); ++i) {
    if (i > 0) out += ",";
    out += DumpNode(*list.Item(i));
  }
  return out;
}

wxString ParseAndDump(const wxString& text) {
  Html parser;
  auto document = parser.Parse(text);
  return Dump(document->GetNodes());
}

// Every parent pointer below the list names the element whose list holds it.
bool ParentsConsistent(const Html::CHtmlNodeCollection& list) {
  bool ok = true;
  Html::WalkNodes(list, [&ok](Html::CHtmlNode& node) {
    if (node.GetNodeType() == Html::kNodeElement) {
      auto& el = static_cast<Html::CHtmlElement&>(node);
      for (size_t i = 0; i < el.GetChildren().GetCount(); ++i) {
        ok = ok && el.GetChildren().Item(i)->GetParent() == &el;
      }
    }
    return true;
  });
  for (size_t i = 0; i < list.GetCount(); ++i) ok = ok && list.Item(i)->GetParent() == list.GetOwner();
  return ok;
}

struct TreeCase {
  const char* what;
  const wchar_t* input;
  const wchar_t* tree;
};

TEST(HtmlParser, BuildsTheTreeEachKindOfMarkupGives) {
  const TreeCase cases[] = {
      {"empty input", L"", L""},
      {"plain text", L"a &amp; b\r\n", L"'a &amp; b\\r\\n'"},
      {"paragraph with a line break", L"<p>a<br>b</p>", L"p{'a',br,'b'}"},
      {"list items without end tags", L"<ul><li>a<li>b</ul>", L"ul{li,'a',li,'b'}"},
      {"same name nested closes inside out", L"<div><div>a</div>b</div>", L"div{div{'a'},'b'}"},
      {"end tag in capitals, blanks around its name", L"<b>x</ B >y", L"b{'x'},'y'"},
      {"closed but empty", L"<div></div>", L"div{}"},
      {"attributes quoted, single-quoted, bare, valueless", L"<a href=\"x y\" title='a\"b' n=1 checked>",
       L"a[href=\"x y\" title=\"a\"b\" n=\"1\" checked]"},
      {"blanks around =", L"<a href = \"x\">", L"a[href=\"x\"]"},
      {"valueless attribute before />", L"<input type=\"checkbox\" checked/>",
       L"input[type=\"checkbox\" checked]/"},
      {"unquoted value ending in /", L"<img src=a.png/>", L"img[src=\"a.png\"]/"},
      {"quoted value, blank, />", L"<img src=\"a.png\" />", L"img[src=\"a.png\"]/"},
      {"self-closing name", L"<br/>x", L"br/,'x'"},
      {"doctype", L"<!DOCTYPE html PUBLIC \"a>b\">", L"<!DOCTYPE html PUBLIC \"a>b\">"},
      {"comment", L"<!-- c -->", L"<!-- c -->"},
      {"empty comment", L"<!---->", L"<!---->"},
      {"comment holding dashes", L"<!-- a -- b --->", L"<!-- a -- b --->"},
      {"server script", L"<% a %%> b %>c", L"<% a %%> b %>,'c'"},
      {"script with a comparison and a quoted end tag", L"<script>if (a<b) s=\"</div>\";</script>",
       L"script{script:'if (a<b) s=\"</div>\";'}"},
      {"script end tag in mixed case", L"<Script>x</sCRIPT>y", L"Script{script:'x'},'y'"},
      {"script ends at its end tag even in quotes", L"<script>s=\"</script>\";x</script>",
       L"script{script:'s=\"'},'\";x'"},
      {"self-closing script has no contents", L"<script src=\"a.js\"/><b>x</b>",
       L"script[src=\"a.js\"]/,b{'x'}"},
      {"style end tag inside quotes", L"<style>a{content:\"</style>\"}</style>",
       L"style{style:'a{content:\"</style>\"}'}"},
      {"apostrophe in a style comment runs to the end", L"<style>/* it's */ a{}</style><p>x</p>",
       L"style{style:'/* it's */ a{}</style><p>x</p>'}"},
      {"php block", L"<?php echo 1; ?>x", L"php{php:' echo 1; '},'x'"},
      {"php in capitals", L"<?PHP x?>", L"php{php:' x'}"},
      {"short echo block", L"<?= $a ?>", L"php{php:'= $a '}"},
      {"xml declaration", L"<?xml version=\"1.0\"?>", L"php{php:'xml version=\"1.0\"'}"},
      {"partial php letters stay in the contents", L"<?phx?>", L"php{php:'phx'}"},
      {"php block where an attribute stands", L"<input <?php echo 'checked'; ?>>",
       L"input[<?php echo 'checked'; ?>]"},
      {"echo block where an attribute stands", L"<p class=\"a\" <?= $x ?> id=b>",
       L"p[class=\"a\" <?= $x ?> id=\"b\"]"},
      {"block glued to an attribute name", L"<p data-<?= $k ?>=1>", L"p[data-<?= $k ?> =\"1\"]"},
      {"block glued to the tag name", L"<div<?php echo 1 ?>>x</div>", L"div[<?php echo 1 ?>]{'x'}"},
      {"less-than before a tag is text", L"a<<p>b<<?php x ?>", L"'a<',p,'b<',php{php:' x '}"},
      {"server script where an attribute stands", L"<div <%= x %>>y", L"div[<%= x %>],'y'"},
      {"php in a quoted value", L"<a title=\"<?php echo $t ?>\">", L"a[title=\"<?php echo $t ?>\"]"},
      {"white space separates name and attributes", L"<div\n\tclass=\"x\">a</div>", L"div[class=\"x\"]{'a'}"},
      {"CR LF and blanks before the attributes", L"<div\r\n  class=x\r\n>y</div \r\n>",
       L"div[class=\"x\"]{'y'}"},
      {"form feed and tab around =", L"<a\fhref\t=\t'x'>", L"a[href=\"x\"]"},
      {"unquoted value ends at white space", L"<a x=1\ty=2>", L"a[x=\"1\" y=\"2\"]"},
      {"mis-nested tags", L"<b><i>t</b></i>", L"b{i,'t'}"},
      {"unmatched end tag is dropped", L"a</div>b", L"'a','b'"},
      {"end tag with a further word", L"<div>x</div foo>", L"div{'x'},'foo>'"},
      {"end tag without a name", L"a</>b", L"'a','b'"},
      {"a slash alone in a tag adds no attribute", L"<div / >", L"div"},
  };
  for (const TreeCase& c : cases) {
    Html parser;
    auto document = parser.Parse(c.input);
    EXPECT_EQ(Dump(document->GetNodes()), wxString(c.tree)) << c.what;
    EXPECT_TRUE(ParentsConsistent(document->GetNodes())) << c.what;
  }
}

TEST(HtmlParser, BrokenInputEndsUpInTheNodeItBelongsTo) {
  const TreeCase cases[] = {
      {"start tag cut off", L"<div", L"div"},
      {"start tag cut off after an attribute", L"<div a=1 b", L"div[a=\"1\" b]"},
      {"unclosed quote runs to the end", L"<a title=\"x>y\nz", L"a[title=\"x>y\nz\"]"},
      {"unclosed quote runs to the next same quote", L"<a title='x>\"y' b>z", L"a[title=\"x>\"y\" b],'z'"},
      {"< at the end is text", L"x <", L"'x <'"},
      {"< and blanks at the end are text", L"x < \n", L"'x < \\n'"},
      {"<! at the end", L"<!", L"<!>"},
      {"single dash declaration keeps its dash", L"<!-x>y", L"<!-x>,'y'"},
      {"unterminated comment keeps its text", L"<!-- abc", L"<!-- abc-->"},
      {"unterminated comment ending in --", L"<!-- abc--", L"<!-- abc-->"},
      {"unterminated declaration", L"<!DOCTYPE x", L"<!DOCTYPE x>"},
      {"unterminated server script", L"<% x %", L"<% x %%>"},
      {"unterminated script", L"<script>var a = 1;", L"script{script:'var a = 1;'}"},
      {"script start tag at the very end", L"<script>", L"script{script:''}"},
      {"unterminated php", L"<?php echo", L"php{php:' echo'}"},
      {"<? at the very end", L"<?", L"php{php:''}"},
      {"unterminated block in a tag", L"<p <?php x", L"p[<?php x?>]"},
  };
  for (const TreeCase& c : cases) {
    EXPECT_EQ(ParseAndDump(c.input), wxString(c.tree)) << c.what;
  }
  // A NUL in the middle of a wide string given whole.
  EXPECT_EQ(ParseAndDump(wxString(std::wstring(L"ab\0cd", 5))), "'ab'");
  EXPECT_EQ(ParseAndDump(wxString(std::wstring(L"\0cd", 3))), "");
}

// A "<" that opens no markup is text a browser shows: it stays in its text
// node, and the end tag after it still closes its element.
TEST(HtmlParser, LessThanBeforeNoTagIsText) {
  const TreeCase cases[] = {
      {"blank, digit and comma after <", L"a < b, a<3, x > y", L"'a < b, a<3, x > y'"},
      {"lone < before a line end and an end tag", L"<p>a lone < at the end of a line\n</p>",
       L"p{'a lone < at the end of a line\\n'}"},
      {"< at the start of the input", L"< b</b>x", L"'< b','x'"},
      {"< before = and before <", L"<i>x <= y <<b>z</b></i>", L"i{'x <= y <',b{'z'}}"},
      {"< before white space of every kind", L"1 <\t2 <\r\n3 <\f4", L"'1 <\\t2 <\\r\\n3 <\f4'"},
      {"< before a letter outside ASCII", L"<p>x<\u00e9y</p>", L"p{'x<\u00e9y'}"},
      {"< before a slash and a blank is still an end tag", L"<p>a < b</ p >c", L"p{'a < b'},'c'"},
      {"letters, !, ? and % still open markup", L"a<b>c<!--d--><?php e ?><%f%></b>",
       L"'a',b{'c',<!--d-->,php{php:' e '},<%f%>}"},
  };
  for (const TreeCase& c : cases) {
    Html parser;
    auto document = parser.Parse(c.input);
    EXPECT_EQ(Dump(document->GetNodes()), wxString(c.tree)) << c.what;
    EXPECT_TRUE(ParentsConsistent(document->GetNodes())) << c.what;
  }

  // Written formatted and compact, then read again, the page keeps its text
  // (white space aside, which the writers indent or compact) and both
  // paragraphs stay closed inside the div.
  const wxString page = "<div><p>a < b, a<3, x > y</p>\n<p>a lone < at the end of a line\n</p></div>";
  for (int level : {0, -999}) {
    Html parser;
    auto document = parser.Parse(page);
    wxString written;
    int state = level;
    document->GetNodes().WriteHtml(written, &state);
    auto again = parser.Parse(written);
    wxString text;
    again->GetNodes().AppendText(text);
    text.Replace(" ", "");
    text.Replace("\n", "");
    EXPECT_EQ(text, "a<b,a<3,x>yalone<attheendofaline") << written;
    auto* div = again->GetNodes().FindElement("div");
    ASSERT_NE(div, nullptr) << written;
    int closedParagraphs = 0;
    Html::WalkNodes(div->GetChildren(), [&](Html::CHtmlNode& node) {
      if (node.GetNodeType() == Html::kNodeElement) {
        auto& el = static_cast<Html::CHtmlElement&>(node);
        if (el.GetName() == "p" && el.IsClosed() && el.GetParent() == div) ++closedParagraphs;
      }
      return true;
    });
    EXPECT_EQ(closedParagraphs, 2) << written;
  }
}

TEST(HtmlParser, BlocksOpenedByLessThanQuestionMarkRecordTheirOpener) {
  struct Case {
    const wchar_t* input;
    const wchar_t* opener;
    bool php;
  };
  const Case cases[] = {
      {L"<?php x ?>", L"<?php", true}, {L"<?PhP x ?>", L"<?PhP", true}, {L"<?= x ?>", L"<?", false},
      {L"<?xml v?>", L"<?", false},    {L"<?ph x?>", L"<?", false},     {L"<php>x</php>", L"", false},
  };
  for (const Case& c : cases) {
    Html parser;
    auto document = parser.Parse(c.input);
    ASSERT_EQ(document->GetNodes().GetCount(), 1u) << c.input;
    auto* el = static_cast<Html::CHtmlElement*>(document->GetNodes().Item(0));
    ASSERT_EQ(el->GetNodeType(), Html::kNodeElement);
    EXPECT_EQ(el->GetName(), "php") << c.input;
    EXPECT_EQ(el->GetPhpOpener(), c.opener) << c.input;
    EXPECT_EQ(el->IsPhpBlock(), c.php) << c.input;
    EXPECT_TRUE(el->IsClosed());
    ASSERT_EQ(el->GetChildren().GetCount(), 1u);
    EXPECT_EQ(el->GetChildren().Item(0)->GetNodeType(), Html::kNodePhp);
  }
}

TEST(HtmlParser, ParsesAgainAndOutlivesTheParser) {
  std::unique_ptr<Html::CHtmlDocument> first;
  {
    Html parser;
    parser.m_pageName = "index";
    first = parser.Parse("<p>one</p>");
    auto second = parser.Parse("<i>two</i>");
    EXPECT_EQ(Dump(second->GetNodes()), "i{'two'}");
  }
  EXPECT_EQ(Dump(first->GetNodes()), "p{'one'}");
}

// --- Model ------------------------------------------------------------------

TEST(HtmlModel, AddSetsTheParentOnlyInAnElementsList) {
  Html::CHtmlDocument document;
  auto* div = new Html::CHtmlElement("div");
  auto* inside = new Html::CHtmlText("x");
  div->GetChildren().Add(inside);
  EXPECT_EQ(inside->GetParent(), div);
  EXPECT_EQ(div->GetChildren().GetOwner(), div);
  document.GetNodes().Add(div);
  EXPECT_EQ(div->GetParent(), nullptr);
  EXPECT_EQ(document.GetNodes().GetOwner(), nullptr);

  // A node added to the top-level list keeps whatever parent it had.
  Html::CHtmlElement other("p");
  auto* text = new Html::CHtmlText("y");
  text->SetParent(&other);
  document.GetNodes().Add(text);
  EXPECT_EQ(text->GetParent(), &other);

  // Append adds the other list's nodes; that list is emptied before it goes.
  Html::CHtmlNodeCollection moved;
  moved.Add(new Html::CHtmlText("a"));
  moved.Add(new Html::CHtmlComment("b"));
  div->GetChildren().Append(moved);
  moved.Release();
  EXPECT_EQ(Dump(div->GetChildren()), "'x','a',<!--b-->");
  EXPECT_TRUE(ParentsConsistent(div->GetChildren()));
  EXPECT_TRUE(div->HasEnd());
}

TEST(HtmlModel, ElementNameAttributesAndFlags) {
  Html::CHtmlElement el("Di\r\nv");
  EXPECT_EQ(el.GetName(), "Div");
  EXPECT_EQ(el.GetStoredName(), "Di\r\nv");
  EXPECT_FALSE(el.HasEnd());
  EXPECT_FALSE(el.HasNoEndTag());
  EXPECT_TRUE(Html::CHtmlElement("li", true).HasNoEndTag());
  el.SetSelfClosing(true);
  EXPECT_TRUE(el.HasEnd());
  el.SetSelfClosing(false);
  el.SetClosed(true);
  EXPECT_TRUE(el.HasEnd());

  Html parser;
  auto document = parser.Parse("<a href=\"x.html\" title HREF=\"second\">");
  auto* a = static_cast<Html::CHtmlElement*>(document->GetNodes().Item(0));
  EXPECT_EQ(a->GetAttribute("HREF"), "x.html");
  EXPECT_EQ(a->GetAttribute("title"), "");
  EXPECT_EQ(a->GetAttribute("missing"), "");
  EXPECT_NE(a->GetAttributes().Find("TITLE"), nullptr);
  EXPECT_EQ(a->GetAttributes().Find("missing"), nullptr);
  EXPECT_EQ(a->GetAttributes().Item(2)->GetName(), "HREF");
}

TEST(HtmlModel, ListsGrowByTheirRule) {
  Html::CHtmlElement el("div");
  std::vector<size_t> attributeCapacity;
  std::vector<size_t> childCapacity;
  for (int i = 0; i < 65; ++i) {
    el.GetAttributes().Add(new Html::CHtmlAttribute("a", "b"));
    el.GetChildren().Add(new Html::CHtmlText("t"));
    attributeCapacity.push_back(el.GetAttributes().GetCapacity());
    childCapacity.push_back(el.GetChildren().GetCapacity());
  }
  // The 1st item reserves 16 slots, the 17th 32, the 33rd 64, the 65th 128.
  for (const auto* capacity : {&attributeCapacity, &childCapacity}) {
    EXPECT_EQ((*capacity)[0], 16u);
    EXPECT_EQ((*capacity)[15], 16u);
    EXPECT_EQ((*capacity)[16], 32u);
    EXPECT_EQ((*capacity)[31], 32u);
    EXPECT_EQ((*capacity)[32], 64u);
    EXPECT_EQ((*capacity)[64], 128u);
  }
}

// Counts constructions and destructions of the three kinds a tree owns.
int g_alive = 0;
int g_deleted = 0;
struct CountedElement : Html::CHtmlElement {
  explicit CountedElement(const wxString& name) : CHtmlElement(name) { ++g_alive; }
  ~CountedElement() override { --g_alive, ++g_deleted; }
};
struct CountedText : Html::CHtmlText {
  explicit CountedText(const wxString& text) : CHtmlText(text) { ++g_alive; }
  ~CountedText() override { --g_alive, ++g_deleted; }
};
struct CountedAttribute : Html::CHtmlAttribute {
  CountedAttribute() : CHtmlAttribute("n", "v") { ++g_alive; }
  ~CountedAttribute() override { --g_alive, ++g_deleted; }
};

TEST(HtmlModel, DeletingADocumentDeletesEveryNodeAndAttributeOnce) {
  g_alive = g_deleted = 0;
  {
    Html::CHtmlDocument document;
    Html::CHtmlNodeCollection* list = &document.GetNodes();
    for (int depth = 0; depth < 5; ++depth) {
      list->Add(new CountedText("before"));
      auto* el = new CountedElement("div");
      el->GetAttributes().Add(new CountedAttribute);
      el->GetAttributes().Add(new CountedAttribute);
      list->Add(el);
      list->Add(new CountedText("after"));
      list = &el->GetChildren();
    }
    EXPECT_EQ(g_alive, 5 * 5);
  }
  EXPECT_EQ(g_alive, 0);
  EXPECT_EQ(g_deleted, 25);
}

// --- Closing elements --------------------------------------------------------------

// The closing rule as a plain backward search over the top-level list.
class BackwardSearchParser : public Html {
 protected:
  void OnEndTag(CHtmlDocument* document, CHtmlElementClose* node) override {
    CHtmlNodeCollection& top = document->GetNodes();
    for (size_t i = top.GetCount(); i-- > 0;) {
      if (top.Item(i)->GetNodeType() != kNodeElement) continue;
      auto* el = static_cast<CHtmlElement*>(top.Item(i));
      if (el->GetName().CmpNoCase(node->GetText()) != 0 || el->GetChildren().GetCount() > 0 ||
          el->IsSelfClosing() || el->IsClosed()) {
        continue;
      }
      for (size_t j = i + 1; j < top.GetCount(); ++j) el->GetChildren().Add(top.Item(j));
      top.CutBack(i + 1);
      el->SetClosed(true);
      break;
    }
    delete node;
  }
};

TEST(HtmlParser, IndexOfOpenElementsClosesAsTheBackwardSearchDoes) {
  const char* pieces[] = {"<p>",   "</p>",  "<P>",    "<div>", "</DIV>",   "<b>",     "</b>",
                          "<i>",   "</i>",  "<br/>",  "text",  " ",        "<ul>",    "<li>",
                          "</ul>", "</li>", "<span>", "</x>",  "<!--c-->", "</span>", "<script>s</script>",
                          "<div/>"};
  std::mt19937 random(20261218);
  for (int round = 0; round < 300; ++round) {
    wxString input;
    const int length = 1 + static_cast<int>(random() % 60);
    for (int i = 0; i < length; ++i) input += pieces[random() % std::size(pieces)];
    Html indexed;
    BackwardSearchParser plain;
    auto a = indexed.Parse(input);
    auto b = plain.Parse(input);
    ASSERT_EQ(Dump(a->GetNodes()), Dump(b->GetNodes())) << input;
  }
}

TEST(HtmlParser, ManyUnmatchedEndTagsAfterManyOpenElements) {
  // With a backward search per end tag this input would take about 10^10
  // steps; the index makes it one pass.
  constexpr int kCount = 100000;
  wxString input;
  for (int i = 0; i < kCount; ++i) input += "<p>";
  for (int i = 0; i < kCount; ++i) input += "</div>";
  input += "<p>x</P>";
  Html parser;
  auto document = parser.Parse(input);
  const auto& top = document->GetNodes();
  ASSERT_EQ(top.GetCount(), static_cast<size_t>(kCount) + 1);
  auto* last = static_cast<Html::CHtmlElement*>(top.Item(kCount));
  EXPECT_EQ(Dump(last->GetChildren()), "'x'");
  EXPECT_FALSE(static_cast<Html::CHtmlElement*>(top.Item(0))->IsClosed());

  // Closing them all, innermost first, nests them and is linear too.
  wxString nested;
  for (int i = 0; i < kCount; ++i) nested += "<p>";
  for (int i = 0; i < kCount; ++i) nested += "</p>";
  auto closed = parser.Parse(nested);
  EXPECT_EQ(closed->GetNodes().GetCount(), 1u);
}

// --- Depth ------------------------------------------------------------------

TEST(HtmlParser, HundredThousandLevelsAreBuiltQueriedAndDeleted) {
  constexpr int kDepth = 100000;
  wxString input;
  input.reserve(kDepth * 20);
  for (int i = 0; i < kDepth; ++i) input += (i % 2) ? "<div style=\"left:5px\">" : "<h1>";
  input += "deep";
  for (int i = kDepth; i-- > 0;) input += (i % 2) ? "</div>" : "</h1>";
  Html parser;
  auto document = parser.Parse(input);
  ASSERT_EQ(document->GetNodes().GetCount(), 1u);

  int depth = 0;
  int deepest = 0;
  Html::WalkNodes(
      document->GetNodes(),
      [&](Html::CHtmlNode& node) {
        if (node.GetNodeType() == Html::kNodeElement) deepest = std::max(deepest, ++depth);
        return true;
      },
      [&](Html::CHtmlElement&) { --depth; });
  EXPECT_EQ(deepest, kDepth);
  EXPECT_EQ(depth, 0);

  wxString text;
  document->GetNodes().AppendText(text);
  EXPECT_EQ(text, "deep");
  text.clear();
  document->GetNodes().Collect(text, "div");
  EXPECT_EQ(text, "deep");
  EXPECT_NE(document->GetNodes().FindElement("div"), nullptr);
  document->GetNodes().ScalePositions(400, 200);
  auto* second = static_cast<Html::CHtmlElement*>(
      static_cast<Html::CHtmlElement*>(document->GetNodes().Item(0))->GetChildren().Item(0));
  EXPECT_EQ(second->GetAttribute("style"), "left:100%;");
  document.reset();

  // The same depth built by hand, then deleted.
  auto* root = new Html::CHtmlElement("div");
  Html::CHtmlElement* el = root;
  for (int i = 0; i < kDepth; ++i) {
    auto* child = new Html::CHtmlElement("span");
    el->GetChildren().Add(child);
    el = child;
  }
  delete root;
}

// --- Text conservation --------------------------------------------------------------

TEST(HtmlParser, EveryCharacterOfTextEndsUpInATextNode) {
  // Markup pieces that hold no text of their own, and text pieces made of the
  // characters that tend to get lost: white space, ">", quotes, references.
  const char* markup[] = {"<p>",
                          "</p>",
                          "<div class=\"a b\">",
                          "</div>",
                          "<br/>",
                          "<b>",
                          "</i>",
                          "<!-- c -->",
                          "<!DOCTYPE html>",
                          "<?php x ?>",
                          "<% y %>",
                          "</unknown>",
                          "<img\nsrc=x>",
                          "<script>a<b</script>",
                          "<style>p{}</style>",
                          "<a\thref='q'>"};
  const char* text[] = {" ", "\r\n", "\t", "word", ">", "\"",    "'",  "&amp;", "a > b",
                        "=", "/",    "%",  "?",    "!", "a < b", "<3", "< "};
  std::mt19937 random(4242);
  for (int round = 0; round < 300; ++round) {
    wxString input;
    wxString expected;
    const int length = 1 + static_cast<int>(random() % 40);
    for (int i = 0; i < length; ++i) {
      if (random() % 2) {
        input += markup[random() % std::size(markup)];
      } else {
        const char* piece = text[random() % std::size(text)];
        input += piece;
        expected += piece;
      }
    }
    Html parser;
    auto document = parser.Parse(input);
    wxString got;
    document->GetNodes().AppendText(got);
    ASSERT_EQ(got, expected) << input;
  }
}

}  // namespace
