// Whole pages as the generator writes them for three small sites, compared
// line by line with stored copies (tests/data/generator/pages/): every
// section in its order, CR LF line ends, and with HTML formatting on the
// three-blank indentation. With LOOM_UPDATE_GOLDEN set the copies are
// rewritten (for a deliberate change, read with the diff).

#include "core/LoomDoc.h"
#include "core/LoomObject.h"
#include "core/LoomPage.h"
#include "generator/HtmlGenerator.h"
#include "support/TestHelpers.h"
#include "GoldenFile.h"

#include <gtest/gtest.h>
#include <wx/log.h>

#include <memory>

namespace {

using loomtest::golden::MatchesCrLfGoldenFile;

// A page object as the finished kinds answer: its element with its event
// attributes, a CSS rule and, for buttons, a ready script.
class CGoldenObject : public CLoomObject {
 public:
  CGoldenObject(const wxString& tag, const wxString& text, const wxRect& rect)
      : CLoomObject(rect), m_tag(tag), m_text(text) {}
  wxString GetHTML(bool, bool) override {
    wxString attributes = GetEventAttributes();
    if (!attributes.empty()) attributes = " " + attributes;
    return "<" + m_tag + " id=\"" + GetName() + "\"" + attributes + ">" + m_text + "</" + m_tag + ">";
  }
  wxString GetCSS() override { return "#" + GetName() + "\r\n{\r\n   margin: 0;\r\n   font-size: 13px;\r\n}\r\n"; }
  wxString GetReadyScript() override {
    return m_tag == "button" ? "   $('#" + GetName() + "').attr('title', 'ready');\r\n" : wxString();
  }

 private:
  wxString m_tag, m_text;
};

CGoldenObject* Add(CLoomPage* page, int id, const wxString& name, const wxString& tag, const wxString& text,
                   const wxRect& rect) {
  auto object = std::make_unique<CGoldenObject>(tag, text, rect);
  object->SetId(id);
  object->SetName(name);
  return static_cast<CGoldenObject*>(page->AddObject(std::move(object)));
}

wxString Generate(CLoomDoc& doc, const wxString& file) {
  loomtest::TempDir dir;
  wxLogNull quiet;
  for (const auto& item : doc.GetItems())
    EXPECT_TRUE(doc.GeneratePage(nullptr, item.get(), true, kGenerateAll, dir.Path(), false));
  return wxString::FromUTF8(loomtest::ReadText(dir.File(file)));
}

TEST(PageGolden, AnHtml5PageWithEverySectionFormatted) {
  CLoomDoc doc;
  doc.m_htmlFormatting = 1;
  CLoomPageItem* item = doc.AddItem(std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, "index", 1));
  CLoomPage* page = item->GetPage();
  page->m_documentType = 3;
  page->m_title = "Garden & \"Home\"";
  page->m_description = "Seeds, soil and <tools>";
  page->m_keywords = "garden, seeds";
  page->m_author = "Ann";
  page->m_language = "en";
  page->m_ogTitle = "Garden";
  page->m_canonicalUrl = "https://example.org/index.html";
  page->m_customHtml[CLoomPage::kHtmlHead] = "<meta name=\"theme-color\" content=\"#336699\">";
  page->m_customHtml[CLoomPage::kHtmlAfterBody] = "<!-- after body -->";
  page->m_customHtml[CLoomPage::kHtmlBeforeEndBody] = "<!-- before end -->";
  page->m_linkColour = wxColour(0x33, 0x66, 0x99);
  Add(page, 1, "Title1", "h1", "Garden", wxRect(10, 10, 400, 40));
  CGoldenObject* button = Add(page, 2, "More1", "button", "More", wxRect(10, 60, 100, 30));
  CEventEx click;
  click.m_event = "onclick";
  click.m_action = 1;  // hide
  click.m_target = "Title1";
  button->m_events.push_back(click);
  CBreakPoint narrow;
  narrow.width = 480;
  narrow.pageWidth = 320;
  narrow.pageHeight = 600;
  for (size_t i = 0; i < page->GetObjectCount(); ++i) {
    const CLoomObject* object = page->GetObject(i);
    wxRect rect = object->GetRect();
    rect.width = 300;
    narrow.AddObjectState(object->GetId(), true, rect, object->GetStyle());
  }
  page->m_breakpoints.push_back(narrow);
  EXPECT_TRUE(MatchesCrLfGoldenFile(Generate(doc, "index.html"), "pages/html5-formatted.html"));
}

TEST(PageGolden, AnEmptyHtml401PageHasEverySectionItNeeds) {
  CLoomDoc doc;
  CLoomPageItem* item = doc.AddItem(std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, "empty", 1));
  item->GetPage()->m_documentType = 1;
  EXPECT_TRUE(MatchesCrLfGoldenFile(Generate(doc, "empty.html"), "pages/html401-empty.html"));
}

TEST(PageGolden, AnXhtmlPhpPageWithAMembersOnlyObject) {
  CLoomDoc doc;
  CLoomPageItem* item = doc.AddItem(std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, "members", 1));
  CLoomPage* page = item->GetPage();
  page->m_documentType = 2;
  page->m_extension = "php";
  page->m_title = "Members";
  page->m_customHtml[CLoomPage::kHtmlStartOfPage] = "<?php $greeting = 'hello'; ?>";
  Add(page, 1, "Notice1", "p", "Members only", wxRect(10, 10, 300, 30))->m_loginVisibility = 1;
  Add(page, 2, "Public1", "p", "Welcome", wxRect(10, 50, 300, 30));
  EXPECT_TRUE(MatchesCrLfGoldenFile(Generate(doc, "members.php"), "pages/xhtml-members.php"));
}

}  // namespace

namespace {

TEST(PageGolden, APageGradientBackgroundReachesTheBodyRule) {
  // The page keeps its background kinds its own way (2 a gradient); the
  // driver hands them to the page writers as they are.
  CLoomDoc doc;
  CLoomPageItem* item = doc.AddItem(std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, "shade", 1));
  CLoomPage* page = item->GetPage();
  page->m_backgroundMode = 2;
  page->m_backgroundColour = wxColour(0x11, 0x22, 0x33);
  page->m_gradientColour = wxColour(0x44, 0x55, 0x66);
  page->m_gradientStyle = 1;
  const wxString html = Generate(doc, "shade.html");
  const int at = html.Find("\nbody\r\n{");
  ASSERT_NE(at, wxNOT_FOUND) << html;
  const wxString body = html.Mid(at).BeforeFirst('}');
  EXPECT_TRUE(body.Contains("#112233")) << body;
  // The two colours as a CSS gradient or as the generated strip picture.
  EXPECT_TRUE(body.Contains("gradient(") || body.Contains("_bkgrnd.png")) << body;
  EXPECT_FALSE(body.Contains("transparent")) << body;
}

}  // namespace
