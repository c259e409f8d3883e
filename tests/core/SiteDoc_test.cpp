// A new site: its settings and defaults, the "index" page it starts with, the
// detached documents of template and block readers, and the save that never
// loses the previous file.
#include "core/CoreHooks.h"
#include "core/LoomDoc.h"
#include "core/LoomPage.h"
#include "core/Style.h"
#include "records/HyperLinkStyle.h"
#include "util/LoomAppServices.h"

#include "support/TestHelpers.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <ostream>

TEST(SiteDoc, NewSiteHoldsTheIndexPage) {
  CLoomDoc doc;
  ASSERT_TRUE(doc.OnNewDocument());
  ASSERT_EQ(doc.GetItems().size(), 1u);
  CLoomPageItem* item = doc.GetItems()[0].get();
  EXPECT_EQ(item->GetName(), "index");
  EXPECT_EQ(item->GetPageId(), 0);
  EXPECT_TRUE(item->IsPage());
  EXPECT_EQ(item->GetPage()->m_name, "index");
  EXPECT_TRUE(item->GetPage()->m_modified);
  EXPECT_EQ(item->GetPage()->GetDocument(), &doc);
  EXPECT_EQ(item->GetPage()->GetPageItem(), item);
  // A second new site starts over.
  doc.AddItem(std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, "extra", 1));
  ASSERT_TRUE(doc.OnNewDocument());
  EXPECT_EQ(doc.GetItems().size(), 1u);
}

TEST(SiteDoc, DetachedDocumentsStayEmpty) {
  CLoomDoc doc;
  doc.m_detached = true;
  ASSERT_TRUE(doc.OnNewDocument());
  EXPECT_TRUE(doc.GetItems().empty());
}

TEST(SiteDoc, Defaults) {
  CLoomDoc doc;
  const struct {
    const char* name;
    const char* fontFamily;
    const char* fontSize;
    const char* bold;
    const char* italic;
    wxColour colour;
  } styles[] = {
      {"Heading 1", "Arial", "24", "True", "", *wxBLACK},
      {"Heading 2", "Arial", "20", "True", "", *wxBLACK},
      {"Heading 3", "Arial", "18", "", "", *wxBLACK},
      {"Heading 4", "Arial", "16", "", "True", *wxBLACK},
      {"Heading 5", "Arial", "14", "", "", *wxBLACK},
      {"Heading 6", "Arial", "12", "", "", *wxBLACK},
      {"CustomStyle", "Courier New", "12", "True", "", wxColour(0, 0, 128)},
  };
  ASSERT_EQ(doc.m_styles.size(), std::size(styles));
  for (size_t i = 0; i < std::size(styles); ++i) {
    SCOPED_TRACE(styles[i].name);
    const CStyle& s = *doc.m_styles[i];
    EXPECT_EQ(s.name, styles[i].name);
    EXPECT_EQ(s.fontFamily, styles[i].fontFamily);
    EXPECT_EQ(s.fontSize, styles[i].fontSize);
    EXPECT_EQ(s.bold, styles[i].bold);
    EXPECT_EQ(s.italic, styles[i].italic);
    EXPECT_EQ(s.textColour, styles[i].colour);
    const bool heading = i < 6;
    EXPECT_EQ(s.tag, heading ? wxString::Format("h%zu", i + 1) : wxString());
    EXPECT_EQ(s.extraCss, heading ? "display: inline;" : "");
    EXPECT_EQ(s.spareNumber, static_cast<int>(i + 1));
    EXPECT_EQ(s.marginTop, heading ? "0" : "");
    EXPECT_EQ(s.paddingRight, heading ? "0" : "");
  }
  // Copies, not one style seven times.
  EXPECT_NE(doc.m_styles[0].get(), doc.m_styles[1].get());

  for (size_t i = 0; i < 16; ++i) EXPECT_EQ(doc.m_customColours[i], wxColour(16 * i, 16 * i, 16 * i)) << i;
  ASSERT_EQ(doc.m_userRoles.size(), 3u);
  EXPECT_EQ(doc.m_userRoles[0], "Administrator");
  EXPECT_EQ(doc.m_userRoles[1], "Member");
  EXPECT_EQ(doc.m_userRoles[2], "Guest");
  EXPECT_TRUE(doc.m_hyperLinkStyles.empty());
  EXPECT_TRUE(doc.m_siteVariables.empty());
  EXPECT_TRUE(doc.m_webFonts.empty());
  EXPECT_EQ(doc.m_fileTypes.size(), LoomApp().GetFileTypes().size());

  EXPECT_EQ(doc.m_formatVersion, 1310);
  EXPECT_EQ(doc.m_loadedFileVersion, 1310);
  EXPECT_TRUE(doc.m_siteAddress.StartsWith("http://"));
  EXPECT_EQ(doc.m_baseUrl, doc.m_siteAddress);
  EXPECT_EQ(doc.m_searchIndexFileName, "searchindex.js");
  EXPECT_EQ(doc.m_searchIndexSource, 1);
  EXPECT_FALSE(doc.m_createSitemap || doc.m_createRobotsTxt || doc.m_generateSearchIndex);
  EXPECT_TRUE(doc.m_customHtmlComments);
  EXPECT_TRUE(doc.m_css3Gradients);
  EXPECT_TRUE(doc.m_includeVisibility);
  EXPECT_TRUE(doc.m_syncMySqlSettings);
  EXPECT_EQ(doc.m_fontAwesomeVersion, 1);
  EXPECT_EQ(doc.m_mobileViewWidth, 600);
  EXPECT_EQ(doc.m_reservedNumber1, 5);
  EXPECT_EQ(doc.m_reservedNumber2, 4);
  EXPECT_EQ(doc.m_reservedNumber3, 1);
  EXPECT_FALSE(doc.m_detached);
  EXPECT_TRUE(doc.GetItems().empty());

  std::unique_ptr<wxObject> made(wxCreateDynamicObject("CLoomDoc"));
  EXPECT_NE(dynamic_cast<CLoomDoc*>(made.get()), nullptr);
}

namespace {
struct SchemeHost : CDocumentHost {
  wxString GetPublishLocationUrl(const wxString& name) override {
    return name == "Live" ? wxString("https://www.example.org/") : wxString();
  }
};
}  // namespace

TEST(SiteDoc, PublishScheme) {
  SchemeHost host;
  CoreHooks().documentHost = &host;
  CLoomDoc doc;
  EXPECT_EQ(doc.GetPublishScheme(), "http://");
  doc.m_publishLocation = "Live";
  EXPECT_EQ(doc.GetPublishScheme(), "https://");
  doc.m_publishLocation = "Elsewhere";
  EXPECT_EQ(doc.GetPublishScheme(), "http://");
  CoreHooks().documentHost = nullptr;
}

namespace {
// A document whose record is a fixed text, or fails half way.
class FixedDoc : public CLoomDoc {
 public:
  bool fail = false;
  std::ostream& SaveObject(std::ostream& stream) override {
    stream << "NEW CONTENT";
    if (fail) stream.setstate(std::ios::badbit);
    return stream;
  }
};
}  // namespace

TEST(SiteDoc, SaveReplacesTheFileOnlyWhenComplete) {
  loomtest::TempDir dir;
  const wxString path = dir.File("site.lmr");
  ASSERT_TRUE(loomtest::WriteText(path, "OLD"));
  {
    FixedDoc doc;
    doc.fail = true;
    wxLogNull quiet;
    EXPECT_FALSE(doc.OnSaveDocument(path));
    EXPECT_EQ(loomtest::ReadText(path), "OLD");
    wxArrayString left;
    EXPECT_EQ(wxDir::GetAllFiles(dir.Path(), &left), 1u);  // no temporary file stays
  }
  FixedDoc doc;
  EXPECT_TRUE(doc.OnSaveDocument(path));
  EXPECT_EQ(loomtest::ReadText(path), "NEW CONTENT");
  EXPECT_EQ(doc.m_projectPath, path);
}
