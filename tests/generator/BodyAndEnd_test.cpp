// The body and the end of the document, and the final passes over the whole
// text: type attributes, merged style elements, web-font renames, site
// variables and the page and date placeholders.

#include "generator/HtmlGenerator.h"

#include "GoldenFile.h"
#include "ScriptTestSupport.h"
#include "core/LoomDoc.h"
#include "core/LoomPage.h"
#include "records/EventEx.h"
#include "support/TestHelpers.h"
#include "util/LoomAppServices.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct EndPage : scripttest::SitePage {
  EndPage() : SitePage("about") {
    doc.m_ecommerceAccounts = "store 42|live_1234567|x|snip\"key|pk|/vc/path//|client id";
    page->m_extension = "php";
    state.jsFolder = "js/";
  }
  wxString Body(const wxString& head = "<head>\r\n") {
    wxString out = head;
    gen.WriteBody(state, out);
    return out;
  }
  wxString Finish(const wxString& text) {
    wxString out = text;
    gen.FinishPage(state, out);
    return out;
  }
};

}  // namespace

TEST(BodyAndEnd, BodyWithEveryPart) {
  EndPage p;
  CHtmlGenerator& g = p.gen;
  g.m_bodyClass = "lw-theme-content";
  g.m_usesScrollSpy = true;
  auto event = std::make_unique<CEventEx>();
  event->m_event = "onload";
  event->m_action = kEventHide;
  event->m_target = "Box1";
  g.m_pageEvents.push_back(std::move(event));
  g.m_codeInsideBody = "data-x=\"1\"";
  g.m_overflow[0] = 5;
  g.m_codeAfterBody = "<!-- after body -->";
  g.m_bodyTopHtml = "<div id=\"top\"></div>\r\n";
  g.m_centerVertical = true;
  g.m_bodyHtml = "<div id=\"lw_Box1\">box</div>\r\n";
  g.m_bodyEndHtml = "<div id=\"end\"></div>\r\n";
  g.m_codeBeforeBodyEnd = "<!-- before end -->\r\n";
  p.state.listenerScript = "var el = document.getElementById('Box1');\r\n";
  g.m_preloaderImage = "wait.gif";
  g.m_shopEcwid = g.m_shopGumroad = g.m_shopPaddle = g.m_shopSnipcart = g.m_shopStripe = g.m_shopPaypalSdk =
      g.m_shopVibracart = g.m_shopVibracartMini = true;
  p.state.widgetList = "{widgetType:'ProductBrowser'}";
  g.m_scriptFiles.Add("minicart.min.js");
  g.m_codeEndOfPage = "\r\n<?php // end ?>";
  EXPECT_TRUE(loomtest::golden::MatchesGoldenFile(p.Body(), "scripts/body_full.txt"));

  EndPage q;
  q.gen.m_bodyClass = "a\" onload=\"x";
  EXPECT_TRUE(q.Body("").StartsWith("</head>\r\n<body class=\"a&quot; onload=&quot;x\">\r\n"));
}

TEST(BodyAndEnd, LayoutContainerByTheThreeFlags) {
  struct Case {
    bool centre, vertical, full;
    const char* body;
  };
  const Case cases[] = {
      {false, false, false, "X"},
      {true, false, false, "<div id=\"container\">\r\nX</div>\r\n"},
      {false, false, true, "<div id=\"container\">\r\nX</div>\r\n"},
      {false, true, false, "<div id=\"space\"><br></div>\r\n<div id=\"container\">\r\nX</div>\r\n"},
      {true, true, false, "<div id=\"space\"><br></div>\r\n<div id=\"container\">\r\nX</div>\r\n"},
      {true, true, true, "X"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.centre << c.vertical << c.full);
    EndPage p;
    p.gen.m_centerHorizontal = c.centre;
    p.gen.m_centerVertical = c.vertical;
    p.gen.m_fullPageSize = c.full;
    p.gen.m_bodyHtml = "X";
    EXPECT_EQ(p.Body(""), wxString("</head>\r\n<body>\r\n") + c.body + "</body>\r\n</html>");
  }
}

TEST(BodyAndEnd, StyleLinksAndScriptsMoveToTheEnd) {
  EndPage p;
  p.gen.m_cssAtEnd = true;
  p.gen.m_scriptsAtEnd = true;
  const wxString head =
      "<head>\r\n<link rel=\"canonical\" href=\"https://a.example/\">\r\n<link href=\"a.css\" "
      "rel=\"stylesheet\">\r\n"
      "<script src=\"js/x.js\"></script>\r\n<script type=\"application/ld+json\">{}</script>\r\n"
      "<link rel=\"alternate\" hreflang=\"de\" href=\"de/\">\r\n<link href=\"b.css\" rel=\"stylesheet\">\r\n"
      "<script>\r\nrun();\r\n</script>\r\n";
  p.state.listenerScript = "listen();\r\n";
  EXPECT_EQ(p.Body(head),
            "<head>\r\n<link rel=\"canonical\" href=\"https://a.example/\">\r\n"
            "<script type=\"application/ld+json\">{}</script>\r\n"
            "<link rel=\"alternate\" hreflang=\"de\" href=\"de/\">\r\n</head>\r\n<body>\r\n"
            "<link href=\"a.css\" rel=\"stylesheet\">\r\n<link href=\"b.css\" rel=\"stylesheet\">\r\n"
            "<script src=\"js/x.js\"></script>\r\n<script>\r\nrun();\r\n</script>\r\n"
            "<script type=\"text/javascript\">\r\nlisten();\r\n</script>\r\n</body>\r\n</html>");
  // A script element ends at its own end tag, with or without a line end
  // after it; the markup after it stays in its place.
  EndPage r;
  r.gen.m_scriptsAtEnd = true;
  r.gen.m_bodyHtml = "<script>a()</script><p>x</p>\r\n<script>b()</script>\r\n";
  r.gen.m_bodyEndHtml = "<div id=\"end\"></div>\r\n";
  EXPECT_EQ(r.Body(""),
            "</head>\r\n<body>\r\n<p>x</p>\r\n<div id=\"end\"></div>\r\n"
            "<script>a()</script><script>b()</script>\r\n</body>\r\n</html>");
  // Without inline scripts no page script file is linked.
  EndPage q;
  q.gen.m_externalPageJs = true;
  EXPECT_EQ(q.Body("<head>\r\n<script src=\"js/x.js\"></script>\r\n"),
            "<head>\r\n<script src=\"js/x.js\"></script>\r\n</head>\r\n<body>\r\n</body>\r\n</html>");
}

TEST(BodyAndEnd, TypeAttributesAndAdjacentStyles) {
  const wxString text =
      "<style type=\"text/css\">\r\na{}\r\n</style>\r\n<style type=\"text/css\">\r\nb{}\r\n</style>\r\n"
      "<script type=\"text/javascript\" src=\"x.js\"></script>\r\n";
  EndPage html5;
  html5.gen.m_docType = 3;
  EXPECT_EQ(html5.Finish(text), "<style>\r\na{}\r\nb{}\r\n</style>\r\n<script src=\"x.js\"></script>\r\n");
  EndPage html4;
  EXPECT_EQ(html4.Finish(text),
            "<style type=\"text/css\">\r\na{}\r\nb{}\r\n</style>\r\n"
            "<script type=\"text/javascript\" src=\"x.js\"></script>\r\n");
}

TEST(BodyAndEnd, SiteVariablesThenPlaceholders) {
  EndPage p;
  p.gen.m_title = "About us";
  p.gen.m_siteVariables.Add("$A$|$B$ and $B$");
  p.gen.m_siteVariables.Add("$B$|bee|ignored");
  p.gen.m_siteVariables.Add("|empty name");
  p.page->m_lastModified = wxDateTime(24, wxDateTime::Dec, 2025, 18, 30, 0);
  p.state.now = wxDateTime(5, wxDateTime::Jan, 2026, 9, 7, 3);
  EXPECT_EQ(
      p.Finish("$A$;$PAGE_NAME$;$PAGE_TITLE$;$PAGE_FILENAME$;$PAGE_DATE_MODIFIED$;$PAGE_DATE_PUBLISHED$;"
               "$DATE_YEAR$;$DATE_MONTH$;$DATE_DAY$;$DATE_TIME$;<script>t='$PAGE_NAME$'</script>"),
      "bee and bee;about;About us;about.php;2025-12-24;2026-01-05;2026;1;5;09:07:03;"
      "<script>t='about'</script>");
  EndPage q;
  q.state.now = wxDateTime(31, wxDateTime::Dec, 2026, 23, 59, 59);
  EXPECT_EQ(q.Finish("$DATE_MONTH$/$DATE_DAY$ $PAGE_DATE_MODIFIED$."), "12/31 .");
}

TEST(BodyAndEnd, WebFontRenames) {
  EndPage p;
  p.gen.m_webFontRenames.Add("Open Sans Light|Open Sans|300");
  EXPECT_EQ(p.Finish("a{font-family: \"Open Sans Light\";\r\n   font-weight: normal;}"
                     "b{font-family:'Open Sans Light';font-weight:bold;}"
                     "c{font-family: Open Sans Light;\r\n   font-weight: bold;}"
                     "d{font-family:Open Sans Light;}"),
            "a{font-family: \"Open Sans\";\r\n   font-weight: 300;}"
            "b{font-family:'Open Sans';font-weight:300;}"
            "c{font-family: Open Sans;\r\n   font-weight: 300;}"
            "d{font-family:Open Sans;font-weight:300;}");
}

TEST(BodyAndEnd, FormattingKeepsPhpBlocks) {
  EndPage p;
  p.gen.m_htmlFormatting = 2;
  const wxString text =
      p.Finish("<?php $a = 1; ?>\r\n<html>\r\n\r\n<body>\r\n<p>x</p>\r\n</body>\r\n</html>");
  EXPECT_TRUE(text.StartsWith("<?php $a = 1; ?>")) << text;
  EXPECT_FALSE(text.Contains("<php>"));
  EXPECT_FALSE(text.Contains("\r\n\r\n"));
  EXPECT_TRUE(text.Contains("<p>x</p>"));
}

TEST(BodyAndEnd, PageEventsPublishTheirFiles) {
  loomtest::TempDir source, site;
  loomtest::WriteText(source.File("pic.png"), "not really a picture");
  EndPage p;
  auto event = std::make_unique<CEventEx>();
  event->m_event = "onload";
  event->m_action = kEventSetImage;
  event->m_target = "Image1";
  event->m_value = source.File("pic.png");
  p.gen.m_pageEvents.push_back(std::move(event));
  p.state.outputFolder = site.Path();
  const wxString folder = LoomApp().GetTargetFolder("pic.png");
  const wxString published = (folder.empty() ? wxString() : folder + "/") + "pic.png";
  EXPECT_TRUE(
      p.Body("").StartsWith("</head>\r\n<body onload=\"SetImage('Image1','" + published + "');\">\r\n"));
  EXPECT_EQ(loomtest::ReadText(site.File(published)), "not really a picture");
}
