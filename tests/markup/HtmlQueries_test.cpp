// Passes over a parsed HTML tree: plain text, the text of elements of one
// name, finding an element, and rescaling positions to percentages.

#include "markup/HtmlParser.h"

#include <gtest/gtest.h>

namespace {

using Html = CHtmlParser;

Html::CHtmlElement* ElementAt(const Html::CHtmlNodeCollection& list, size_t index) {
  return static_cast<Html::CHtmlElement*>(list.Item(index));
}

TEST(HtmlQueries, AppendTextJoinsTheTextNodesOnly) {
  struct Case {
    const char* input;
    const char* text;
  };
  const Case cases[] = {
      {"<h1>Title</h1><p>Body</p>", "TitleBody"},
      {"<h1>Title</h1>\n<p>Body &amp; more</p>", "Title\nBody &amp; more"},
      {"<p>a<script>var s = 'x';</script>b<style>p{}</style><!-- c --><?php d ?><% e %></p>", "ab"},
      {"<!DOCTYPE html><html><head><title>T</title></head><body><ul><li>1<li>2</ul></body></html>", "T12"},
      {"", ""},
  };
  for (const Case& c : cases) {
    Html parser;
    auto document = parser.Parse(c.input);
    wxString text = "[";
    document->GetNodes().AppendText(text);
    EXPECT_EQ(text, wxString("[") + c.text) << c.input;
  }
  // An element gives the text of its own subtree; other nodes give none.
  Html parser;
  auto document = parser.Parse("<!-- c --><h1>Title <i>x</i></h1><p>Body</p>");
  wxString text;
  document->GetNodes().Item(0)->AppendText(text);
  EXPECT_EQ(text, "");
  document->GetNodes().Item(1)->AppendText(text);
  EXPECT_EQ(text, "Title x");
  document->GetNodes().Item(2)->AppendText(text);
  EXPECT_EQ(text, "Title xBody");
}

TEST(HtmlQueries, CollectTakesTheTextInsideElementsOfTheName) {
  struct Case {
    const char* input;
    const char* tag;
    const char* text;
  };
  const Case cases[] = {
      {"<h1>Main <a href=\"x\">link</a></h1><p>not</p>", "h1", "Main link"},
      {"<H1>upper</H1><h1>lower</h1>", "h1", "lower"},
      {"<div><h1>one</h1><p>no</p><h1>two</h1></div>", "h1", "onetwo"},
      {"<div><section><h1>deep <b>bold</b></h1></section></div>", "h1", "deep bold"},
      {"<h1>a<h1>b</h1>c</h1>", "h1", "abc"},
      {"<p>x</p>y<!-- z -->", "*", "xy"},
      {"<p>x</p>", "h1", ""},
  };
  for (const Case& c : cases) {
    Html parser;
    auto document = parser.Parse(c.input);
    wxString text;
    document->GetNodes().Collect(text, c.tag);
    EXPECT_EQ(text, c.text) << c.input;
  }
}

TEST(HtmlQueries, FindElementLooksAtTheListAndTheDirectChildren) {
  Html parser;
  auto page = parser.Parse("<!DOCTYPE html>\n<html><head></head><body></body></html>");
  Html::CHtmlElement* html = page->GetNodes().FindElement("HTML");
  ASSERT_NE(html, nullptr);
  EXPECT_EQ(html->GetName(), "html");
  ASSERT_NE(html->GetChildren().FindElement("BODY"), nullptr);
  EXPECT_EQ(html->GetChildren().FindElement("BODY")->GetName(), "body");

  // A name found among the direct children gives the parent.
  auto shallow = parser.Parse("text<div><span>x</span></div>");
  EXPECT_EQ(shallow->GetNodes().FindElement("span"), ElementAt(shallow->GetNodes(), 1));
  auto deep = parser.Parse("<div><p><span>x</span></p></div>");
  EXPECT_EQ(deep->GetNodes().FindElement("span"), nullptr);
  EXPECT_EQ(deep->GetNodes().FindElement("table"), nullptr);

  // Attributes on the next line after CR LF and blanks.
  auto crlf = parser.Parse("<div\r\n  class=\"x\">a</div>");
  Html::CHtmlElement* div = crlf->GetNodes().FindElement("div");
  ASSERT_NE(div, nullptr);
  EXPECT_TRUE(div->IsClosed());
  EXPECT_EQ(div->GetAttribute("class"), "x");

  // A name that a caller gave line ends is compared without them.
  Html::CHtmlNodeCollection list;
  list.Add(new Html::CHtmlElement("Di\r\nv"));
  EXPECT_EQ(list.FindElement("div"), list.Item(0));
}

TEST(HtmlQueries, ScalePositionsRewritesTheFourPropertiesOnly) {
  struct Case {
    const char* what;
    const char* attributes;
    int width, height;
    const char* style;  // expected style value
    const char* sizeW;  // expected width attribute ("-" when absent)
    const char* sizeH;  // expected height attribute
  };
  const Case cases[] = {
      {"the four at 400 x 200",
       "style=\"position:absolute;left:100px;top:50px;width:200px;height:100px\" width=\"120\" "
       "height=\"100px\"",
       400, 200, "position:absolute;left:25%;top:25%;width:50%;height:50%;", "30%", "50%"},
      {"blank after the colon", "style=\"left: 100px; top :50px\"", 400, 200, "left:25%;top:25%;", "-", "-"},
      {"reference 0 gives 100%", "style=\"left:10px;top:7px;width:1px\" width=5", 0, 0,
       "left:100%;top:100%;width:100%;", "100%", "-"},
      {"similar names stay", "style=\"line-height:20px;margin-left:10px;max-width:9px;border-top:1px solid\"",
       400, 200, "line-height:20px;margin-left:10px;max-width:9px;border-top:1px solid;", "-", "-"},
      {"quotes and other declarations stay", "style=\"font-family:'Open Sans';left:4px\"", 400, 200,
       "font-family:'Open Sans';left:1%;", "-", "-"},
      {"empty piece stays, last semicolon adds none", "style=\"color:red;;left:8px;\"", 400, 200,
       "color:red;;left:2%;", "-", "-"},
      {"property in capitals", "style=\"LEFT:40px\"", 400, 200, "left:10%;", "-", "-"},
      {"no number gives 0", "style=\"left:auto;top:-20px\"", 400, 200, "left:0%;top:-10%;", "-", "-"},
      {"fraction cut at its point, result toward zero", "style=\"width:133.9px\"", 400, 200, "width:33%;",
       "-", "-"},
      {"empty style becomes empty", "style=\"\" class=\"left:1px\" id=top", 400, 200, "", "-", "-"},
  };
  for (const Case& c : cases) {
    Html parser;
    auto document = parser.Parse(wxString("<div ") + c.attributes +
                                 "><p style=\"top:3px;color:red\" width=7>x</p></div>");
    document->GetNodes().ScalePositions(c.width, c.height);
    Html::CHtmlElement* div = ElementAt(document->GetNodes(), 0);
    EXPECT_EQ(div->GetAttribute("style"), c.style) << c.what;
    const auto* width = div->GetAttributes().Find("width");
    const auto* height = div->GetAttributes().Find("height");
    EXPECT_EQ(width ? width->GetValue() : wxString("-"), c.sizeW) << c.what;
    EXPECT_EQ(height ? height->GetValue() : wxString("-"), c.sizeH) << c.what;
    if (div->GetAttributes().Find("class")) {
      EXPECT_EQ(div->GetAttribute("class"), "left:1px") << c.what;
      EXPECT_EQ(div->GetAttribute("id"), "top") << c.what;
    }
    // Below the top level everything is scaled against 0, that is to 100%.
    Html::CHtmlElement* p = ElementAt(div->GetChildren(), 0);
    EXPECT_EQ(p->GetAttribute("style"), "top:100%;color:red;") << c.what;
    EXPECT_EQ(p->GetAttribute("width"), "100%") << c.what;
  }
}

}  // namespace
