// The page a view shows first after a project or template was loaded: the
// page shown last when "MRUPage" is on and it still exists, else the first
// page of the site tree (looking into folders, skipping folders and external
// files themselves); the page takes its first undo snapshot and the main
// frame is told to refresh its panes and breakpoint bar.
#include "core/CoreHooks.h"
#include "core/LoomView.h"

#include <gtest/gtest.h>
#include <wx/config.h>
#include <wx/fileconf.h>

#include "core/LoomDoc.h"
#include "core/LoomPage.h"

namespace {

using Kind = CLoomPageItem::Kind;

struct RecordingHost : CDocumentHost {
  int breakpointBars = 0, propertyGrids = 0, toolBoxes = 0;
  void UpdateBreakPointBar() override { ++breakpointBars; }
  void RefreshPropertyGrid() override { ++propertyGrids; }
  void SyncToolBox() override { ++toolBoxes; }
};

// price.pdf (external), docs/ { old.pdf (external) { }, news/ { latest } },
// contact
// A view of the document for the test's length. It leaves the document's
// view list quietly: the framework deletes a document whose last view goes.
struct AttachedView {
  CLoomDoc& doc;
  CLoomView view;
  explicit AttachedView(CLoomDoc& d) : doc(d) { view.SetDocument(&doc); }
  ~AttachedView() {
    doc.GetViews().DeleteObject(&view);
    view.SetDocument(nullptr);
  }
};

struct Site {
  CLoomDoc doc;
  AttachedView attached{doc};
  CLoomView* view = &attached.view;
  CLoomPageItem *latest = nullptr, *contact = nullptr;
  Site() {
    doc.AddItem(std::make_unique<CLoomPageItem>(Kind::kExternalFile, "price.pdf", 0));
    auto docs = std::make_unique<CLoomPageItem>(Kind::kFolder, "docs", 1);
    docs->AddChild(std::make_unique<CLoomPageItem>(Kind::kExternalFile, "old.pdf", 2));
    auto news = std::make_unique<CLoomPageItem>(Kind::kFolder, "news", 3);
    latest = news->AddChild(std::make_unique<CLoomPageItem>(Kind::kPage, "latest", 4));
    docs->AddChild(std::move(news));
    doc.AddItem(std::move(docs));
    contact = doc.AddItem(std::make_unique<CLoomPageItem>(Kind::kPage, "contact", 5));
  }
};

class StartPage : public ::testing::Test {
 protected:
  void SetUp() override {
    CoreHooks().documentHost = &host;
    previous = wxConfigBase::Set(&config);
  }
  void TearDown() override {
    wxConfigBase::Set(previous);
    CoreHooks().documentHost = nullptr;
  }
  RecordingHost host;
  wxFileConfig config{"loomwright-test", "", "", "", 0};
  wxConfigBase* previous = nullptr;
};

TEST_F(StartPage, FirstPageLooksIntoFoldersInTreeOrder) {
  Site site;
  EXPECT_EQ(CLoomView::FirstPage(site.doc), site.latest);
  EXPECT_EQ(CLoomView::FirstPage(site.doc, site.contact), nullptr);
  CLoomDoc empty;
  EXPECT_EQ(CLoomView::FirstPage(empty), nullptr);
}

TEST_F(StartPage, ChoosesThePageShownLastOnlyWhenAskedTo) {
  struct Case {
    bool mru;
    const char* remembered;
    const char* expected;
  } cases[] = {
      {false, "contact", "latest"},  // preference off
      {true, "contact", "contact"},
      {true, "", "latest"},
      {true, "deleted-page", "latest"},  // the remembered page is gone
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.remembered);
    config.Write("/MRUPage", c.mru);
    Site site;
    site.doc.m_mruPage = c.remembered;
    DocumentHost().ShowStartPage(&site.doc);
    ASSERT_NE(site.view->GetPage(), nullptr);
    EXPECT_EQ(site.view->GetPage()->GetPageItem()->GetName(), c.expected);
  }
}

TEST_F(StartPage, ShownPageTakesItsFirstSnapshotAndThePanesRefresh) {
  Site site;
  site.view->SetTool(16013);
  site.view->ShowStartPage();
  CLoomPage* page = site.view->GetPage();
  ASSERT_EQ(page, site.latest->GetPage());
  EXPECT_EQ(page->GetDocument(), &site.doc);
  EXPECT_EQ(page->GetUndoCount(), 1u);
  EXPECT_EQ(site.view->GetTool(), CLoomView::kSelectTool);
  EXPECT_EQ(host.breakpointBars, 1);
  EXPECT_EQ(host.propertyGrids, 1);
  EXPECT_EQ(host.toolBoxes, 1);

  // A view that already shows a page keeps it.
  site.view->SetPage(site.contact->GetPage());
  site.view->ShowStartPage();
  EXPECT_EQ(site.view->GetPage(), site.contact->GetPage());
}

TEST_F(StartPage, SiteWithoutPagesShowsNothing) {
  CLoomDoc doc;
  AttachedView attached(doc);
  CLoomView* view = &attached.view;
  doc.AddItem(std::make_unique<CLoomPageItem>(Kind::kFolder, "empty", 0));
  view->ShowStartPage();
  EXPECT_EQ(view->GetPage(), nullptr);
  EXPECT_EQ(host.breakpointBars, 0);
}

}  // namespace
