// The preview: the shown page or the whole site generated into a folder
// private to the user and opened in the browser the command names; a failed
// generation opens nothing; emptying the folder never follows a link.

#include "GenerateSite.h"

#include "core/LoomView.h"
#include "util/Files.h"

#include <wx/utils.h>

#include <cstdlib>

namespace {

constexpr int kDefaultBrowser = 12155;

class PreviewTest : public gentest::SiteTest {
 protected:
  void SetUp() override {
    SiteTest::SetUp();
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    savedRuntime = runtime ? runtime : "";
    hadRuntime = runtime != nullptr;
    runtimeDir = dir.File("run");
    wxMkdir(runtimeDir, 0700);
    setenv("XDG_RUNTIME_DIR", runtimeDir.fn_str(), 1);
    preview = runtimeDir + "/loomwright-preview";
    view.SetDocument(&doc);
    view.SetPage(intro->GetPage());
  }
  void TearDown() override {
    if (hadRuntime)
      setenv("XDG_RUNTIME_DIR", savedRuntime.c_str(), 1);
    else
      unsetenv("XDG_RUNTIME_DIR");
    SiteTest::TearDown();
  }

  CLoomView view;
  wxString runtimeDir, preview;
  std::string savedRuntime;
  bool hadRuntime = false;
};

}  // namespace

TEST_F(PreviewTest, TheShownPageIsWrittenAndOpened) {
  REQUIRE_TEXT_WRITER(dir.Path());
  struct Case {
    const char* extension;
    bool removePhp;
    const char* file;
  } cases[] = {{"html", true, "intro.html"},
               {"php", true, "intro.html"},
               {"php", false, "intro.php"},
               {".htm", true, "intro.htm"}};
  intro->GetPage()->m_dontPublish = 1;  // previewed all the same
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    host.opened.clear();
    intro->GetPage()->m_extension = c.extension;
    LoomApp().GeneratorPreferences().previewRemovePhp = c.removePhp;
    const std::string before = gentest::SavedBytes(doc);
    doc.PreviewPage(kDefaultBrowser);
    ASSERT_EQ(host.opened.size(), 1u) << (host.warnings.empty() ? "" : host.warnings[0]);
    EXPECT_EQ(host.opened[0].first, preview + "/docs/" + c.file);
    EXPECT_EQ(host.opened[0].second, "");
    EXPECT_EQ(gentest::Listing(preview), (std::vector<std::string>{"docs", std::string("docs/") + c.file}))
        << "the shown page alone, in a folder emptied first";
    EXPECT_EQ(gentest::ModeOf(preview), 0700);
    EXPECT_TRUE(gentest::SameBytes(before, gentest::SavedBytes(doc)));
  }
  EXPECT_EQ(intro->GetPage()->m_dontPublish, 1);
  EXPECT_EQ(host.inPlaceEnded, 4);
}

TEST_F(PreviewTest, ConfiguredBrowsersByCommand) {
  REQUIRE_TEXT_WRITER(dir.Path());
  LoomApp().GeneratorPreferences().browserCommands = {"firefox", "chromium --incognito"};
  const std::pair<int, const char*> cases[] = {
      {12155, ""}, {12156, "firefox"}, {12157, "chromium --incognito"}, {12158, ""}};
  for (const auto& [id, command] : cases) {
    host.opened.clear();
    doc.PreviewPage(id);
    ASSERT_EQ(host.opened.size(), 1u);
    EXPECT_EQ(host.opened[0].second, command) << id;
  }
}

TEST_F(PreviewTest, SiteScopeWritesEveryPageAndAFailureOpensNothing) {
  REQUIRE_TEXT_WRITER(dir.Path());
  LoomApp().GeneratorPreferences().previewScope = 1;
  doc.m_cacheBusting = true;
  doc.PreviewPage(kDefaultBrowser);
  ASSERT_EQ(host.opened.size(), 1u);
  EXPECT_EQ(host.opened[0].first, preview + "/docs/intro.html");
  std::vector<std::string> written = gentest::Listing(preview);
  std::erase(written, doc.m_searchIndexFileName.utf8_string());  // the site's search index comes with it
  EXPECT_EQ(written, (std::vector<std::string>{"about.html", "docs", "docs/detail.html", "docs/intro.html",
                                               "index.html", "notes.txt"}));
  // The preview flag reaches the pages below the first level: no counting.
  EXPECT_EQ(detail->GetPage()->m_generationCounter, 0);

  host.opened.clear();
  about->SetName("../escape");
  doc.PreviewPage(kDefaultBrowser);
  EXPECT_TRUE(host.opened.empty());
  ASSERT_EQ(host.warnings.size(), 1u);
  EXPECT_TRUE(host.warnings[0].StartsWith("Preview Exception\n")) << host.warnings[0];
  EXPECT_TRUE(host.warnings[0].Contains("../escape")) << host.warnings[0];
  EXPECT_EQ(gentest::Listing(dir.Path() + "/run"),
            (std::vector<std::string>{
                "loomwright-preview", "loomwright-preview/docs", "loomwright-preview/docs/detail.html",
                "loomwright-preview/docs/intro.html", "loomwright-preview/index.html"}));
}

TEST_F(PreviewTest, EmptyingTheFolderRemovesLinksNotWhatTheyPointAt) {
  REQUIRE_TEXT_WRITER(dir.Path());
  const wxString outside = dir.File("keep.txt");
  loomtest::WriteText(outside, "keep me");
  doc.PreviewPage(kDefaultBrowser);
  loomtest::WriteText(preview + "/stale.html", "old");
  ASSERT_EQ(symlink(outside.fn_str(), (preview + "/link.txt").fn_str()), 0);

  LoomApp().GeneratorPreferences().removePreviewFiles = false;
  doc.PreviewPage(kDefaultBrowser);
  EXPECT_EQ(loomtest::ReadText(preview + "/stale.html"), "old") << "kept when the preference says so";

  LoomApp().GeneratorPreferences().removePreviewFiles = true;
  doc.PreviewPage(kDefaultBrowser);
  EXPECT_EQ(gentest::Listing(preview), (std::vector<std::string>{"docs", "docs/intro.html"}));
  EXPECT_EQ(loomtest::ReadText(outside), "keep me");
}

TEST_F(PreviewTest, WithoutARuntimeFolderAPrivateFolderIsMadeInTheTemporaryFolder) {
  REQUIRE_TEXT_WRITER(dir.Path());
  unsetenv("XDG_RUNTIME_DIR");
  doc.PreviewPage(kDefaultBrowser);
  ASSERT_EQ(host.opened.size(), 1u);
  const wxString path = host.opened[0].first;
  const wxString prefix = wxFileName::GetTempDir() + "/loomwright-preview-" + wxGetUserId() + "-";
  EXPECT_TRUE(path.StartsWith(prefix)) << path;
  const wxString folder = path.BeforeLast('/').BeforeLast('/');
  EXPECT_EQ(folder.length(), prefix.length() + 6) << "a random name, not a fixed one";
  EXPECT_EQ(gentest::ModeOf(folder), 0700);
  EXPECT_TRUE(wxFileName::FileExists(path));
  DeleteDirectory(folder);
}

TEST_F(PreviewTest, ALinkInPlaceOfThePreviewFolderIsNeitherFollowedNorEmptied) {
  REQUIRE_TEXT_WRITER(dir.Path());
  const wxString elsewhere = dir.File("elsewhere");
  wxMkdir(elsewhere, 0700);
  loomtest::WriteText(elsewhere + "/mine.txt", "mine");
  ASSERT_EQ(symlink(elsewhere.fn_str(), preview.fn_str()), 0);
  doc.PreviewPage(kDefaultBrowser);
  ASSERT_EQ(host.opened.size(), 1u);
  EXPECT_FALSE(host.opened[0].first.StartsWith(runtimeDir)) << host.opened[0].first;
  EXPECT_EQ(gentest::Listing(elsewhere), std::vector<std::string>{"mine.txt"});
  DeleteDirectory(host.opened[0].first.BeforeLast('/').BeforeLast('/'));
}
