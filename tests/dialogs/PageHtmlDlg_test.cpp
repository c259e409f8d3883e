// The "Page HTML" dialog in a real wxApp: the tabs and the page blocks they
// edit, the generated HTML with the blocks merged in, edits written back only
// on OK, and the whole command run on a page of a site.
#include "dialogs/PageHtmlDlg.h"
#include "core/BreakPoint.h"
#include "core/LoomDoc.h"
#include "core/LoomObject.h"
#include "core/LoomPage.h"
#include "generator/HtmlGenerator.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/modalhook.h>
#include <wx/notebook.h>
#include <wx/stc/stc.h>
#include <wx/textctrl.h>

#include <functional>
#include <memory>

#include "support/DialogScripts.h"

namespace {

using loomtest::PressButton;

// Scripts for the page HTML dialog only; any other dialog is cancelled.
struct CDialogScript : loomtest::CDialogScript {
  explicit CDialogScript(std::function<int(CPageHtmlDlg&)> script)
      : loomtest::CDialogScript([script](wxDialog& dialog) {
          auto* dlg = wxDynamicCast(&dialog, CPageHtmlDlg);
          return dlg ? script(*dlg) : wxID_CANCEL;
        }) {}
};

class CMarkupObject : public CLoomObject {
 public:
  wxString markup;
  wxString GetHTML(bool, bool) override { return markup; }
};

struct SiteFixture {
  CLoomDoc doc;
  CLoomPageItem* item = doc.AddItem(std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, "index", 1));
  CLoomPage& page = *item->GetPage();
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "Main");
  SiteFixture() {
    wxTheApp->SetTopWindow(frame);
    auto object = std::make_unique<CMarkupObject>();
    object->markup = "<div id=\"wb_Text1\"><span>Hi</span></div>";
    page.AddObject(std::move(object));
    page.m_title = "Home & <away>";
  }
  ~SiteFixture() {
    wxTheApp->SetTopWindow(nullptr);
    frame->Destroy();
  }
};

// The page's text as a page generator filled from the document writes it
// with no output folder and no page code of its own.
wxString GeneratorText(CLoomDoc& doc, CLoomPage& page) {
  CHtmlGenerator generator;
  doc.FillGenerator(&page, generator);
  generator.m_doc = &doc;
  generator.m_codeStartOfPage = generator.m_codeHead = generator.m_codeInsideBody =
      generator.m_codeAfterBody = generator.m_codeBeforeBodyEnd = generator.m_codeEndOfPage =
          generator.m_codeInsideHtml = wxString();
  CLoomObjectList objects;
  for (size_t i = 0; i < page.GetObjectCount(); ++i) objects.push_back(page.GetObject(i));
  return generator.GetPageHtml(page.GetPageItem(), objects, wxString());
}

std::array<wxString, CLoomPage::kHtmlBlockCount> Blocks() {
  std::array<wxString, CLoomPage::kHtmlBlockCount> b;
  b[CLoomPage::kHtmlHead] = "<meta name=\"x\" content=\"</head>\">";
  b[CLoomPage::kHtmlTagAttributes] = "lang=\"en\"";
  b[CLoomPage::kBodyTagAttributes] = "class=\"b\"";
  b[CLoomPage::kHtmlAfterBody] = "<!--after-->";
  b[CLoomPage::kHtmlBeforeEndBody] = "<script>x()</script>";
  b[CLoomPage::kHtmlStartOfPage] = "<?php start(); ?>";
  b[CLoomPage::kHtmlEndOfPage] = "<!--end-->";
  return b;
}

}  // namespace

TEST(PageHtmlDlg, PreviewMergesEveryBlockAtItsPlace) {
  const wxString generated =
      "<!doctype html>\r\n<html>\r\n<head>\r\n</head>\r\n<body>\r\n<p>x</p>\r\n</body>\r\n</html>\r\n";
  EXPECT_EQ(CPageHtmlDlg::BuildPreview(generated, Blocks()),
            "<?php start(); ?><!doctype html>\r\n<html lang=\"en\">\r\n<head>\r\n"
            "<meta name=\"x\" content=\"</head>\">\r\n</head>\r\n<body class=\"b\">\r\n<!--after-->\r\n"
            "<p>x</p>\r\n<script>x()</script>\r\n</body>\r\n</html>\r\n<!--end-->");
  // No blocks: the generated HTML as it is; a text without the tags takes
  // only the start and end blocks.
  EXPECT_EQ(CPageHtmlDlg::BuildPreview(generated, {}), generated);
  EXPECT_EQ(CPageHtmlDlg::BuildPreview("<p>", Blocks()), "<?php start(); ?><p><!--end-->");
  // "<htmlx" and "<bodyguard" are not the tags.
  std::array<wxString, CLoomPage::kHtmlBlockCount> attrs;
  attrs[CLoomPage::kBodyTagAttributes] = "id=\"b\"";
  EXPECT_EQ(CPageHtmlDlg::BuildPreview("<bodyguard><BODY>", attrs), "<bodyguard><BODY id=\"b\">");
}

TEST(PageHtmlDlg, GeneratedHtmlAndXhtmlFormatting) {
  SiteFixture site;
  const auto blocks = Blocks();
  for (int b = 0; b < CLoomPage::kHtmlBlockCount; ++b) site.page.m_customHtml[b] = blocks[b];
  // The page generator's own text, without the page's blocks: the preview
  // puts those in from the editors.
  const wxString html = CPageHtmlDlg::GeneratePageText(site.page);
  EXPECT_EQ(html, GeneratorText(site.doc, site.page));
  for (const wxString& block : blocks) EXPECT_EQ(html.find(block), wxString::npos) << block;
  site.page.m_documentType = 2;
  EXPECT_EQ(CPageHtmlDlg::GeneratePageText(site.page),
            CHtmlGenerator::FormatHtml(GeneratorText(site.doc, site.page)));
  wxString formatted;
  CPageHtmlDlg::FormatHtml(formatted, "<div><php>echo 1;</php></div>");
  EXPECT_EQ(formatted, "<div>\r\n<?phpecho 1;?>\r\n</div>");
}

TEST(PageHtmlDlg, TabsEditThePageBlocksAndOkWritesThemBack) {
  SiteFixture site;
  const auto blocks = Blocks();
  for (int b = 0; b < CLoomPage::kHtmlBlockCount; ++b) site.page.m_customHtml[b] = blocks[b];
  site.page.m_htmlTab = 1;
  site.page.SetModified(false);

  for (const int button : {wxID_CANCEL, wxID_OK}) {
    SCOPED_TRACE(button);
    CDialogScript script([&](CPageHtmlDlg& dlg) {
      wxNotebook* notebook = dlg.GetNotebook();
      EXPECT_EQ(notebook->GetPageCount(), 7u);
      EXPECT_EQ(notebook->GetPageText(0), "Start of Page");
      EXPECT_EQ(notebook->GetPageText(1), "Between <head></head> tags");
      EXPECT_EQ(notebook->GetPageText(6), "Inside <html> tag");
      EXPECT_EQ(notebook->GetSelection(), 1);
      EXPECT_EQ(dlg.GetEditor(CPageHtmlDlg::kHead)->GetValue(), blocks[CLoomPage::kHtmlHead]);
      EXPECT_EQ(dlg.GetEditor(CPageHtmlDlg::kHtmlTag)->GetValue(), blocks[CLoomPage::kHtmlTagAttributes]);
      EXPECT_EQ(dlg.GetGeneratedHtml(), GeneratorText(site.doc, site.page));
      EXPECT_EQ(dlg.GetPreview()->GetText(), CPageHtmlDlg::BuildPreview(dlg.GetGeneratedHtml(), blocks));
      // An edit shows in the view at once.
      dlg.GetEditor(CPageHtmlDlg::kEndOfPage)->SetValue("<!--new end-->");
      EXPECT_TRUE(dlg.GetPreview()->GetText().EndsWith("<!--new end-->"));
      dlg.GetEditor(CPageHtmlDlg::kBodyTag)->SetValue("");
      // Not written back before OK.
      EXPECT_EQ(site.page.m_customHtml[CLoomPage::kHtmlEndOfPage], blocks[CLoomPage::kHtmlEndOfPage]);
      return button;
    });
    EXPECT_EQ(EditPageHtml(site.page), button == wxID_OK);
    EXPECT_EQ(script.entered, 1);
    if (button == wxID_CANCEL) {
      for (int b = 0; b < CLoomPage::kHtmlBlockCount; ++b) EXPECT_EQ(site.page.m_customHtml[b], blocks[b]);
      EXPECT_EQ(site.page.m_modified, 0);
    } else {
      EXPECT_EQ(site.page.m_customHtml[CLoomPage::kHtmlEndOfPage], "<!--new end-->");
      EXPECT_EQ(site.page.m_customHtml[CLoomPage::kBodyTagAttributes], "");
      EXPECT_EQ(site.page.m_customHtml[CLoomPage::kHtmlHead], blocks[CLoomPage::kHtmlHead]);
      EXPECT_NE(site.page.m_modified, 0);
    }
    EXPECT_EQ(site.page.m_htmlTab, 1);  // left as the caller set it
  }
}

TEST(PageHtmlDlg, XhtmlPageShowsFormattedHtmlAndBreakpointIsRestored) {
  SiteFixture site;
  site.page.m_documentType = 2;
  CBreakPoint bp;
  bp.width = 768;
  site.page.m_breakpoints.push_back(bp);
  site.page.SelectBreakPoint(0);
  ASSERT_EQ(site.page.m_activeBreakpoint, 0);

  CDialogScript script([&](CPageHtmlDlg& dlg) {
    EXPECT_EQ(site.page.m_activeBreakpoint, -1);  // generated from the default layout
    EXPECT_EQ(dlg.GetGeneratedHtml(), CHtmlGenerator::FormatHtml(GeneratorText(site.doc, site.page)));
    return wxID_CANCEL;
  });
  EXPECT_FALSE(EditPageHtml(site.page));
  EXPECT_EQ(site.page.m_activeBreakpoint, 0);
}
