// The site search index: the file a real site writes, loaded in node the way
// the search box loads it (titles and texts with quotes, backslashes, line
// breaks and script ends come back unchanged), the keyword rules with and
// without all text, absolute links, and files that cannot or must not be
// written.

#include "generator/HtmlGenerator.h"

#include "GoldenFile.h"
#include "core/CoreHooks.h"
#include "core/LoomDoc.h"
#include "core/LoomPage.h"
#include "core/ObjectKind.h"
#include "support/StandIns.h"
#include "support/TestHelpers.h"
#include "util/LoomAppServices.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sstream>
#include <string>

namespace {

// A text object: its plain text is what the document's text reader gives.
class CTestTextKind : public CLoomObject {
 public:
  wxString text;

 private:
  wxDECLARE_DYNAMIC_CLASS(CTestTextKind);
};
LOOMTEST_STAND_IN(CTestTextKind, CLoomObject);
LOOM_REGISTER_KIND(CTestTextKind, 0, "Unknown", KindRole::Text, {});

std::string Quoted(const wxString& text) { return "'" + text.utf8_string() + "'"; }

class SearchIndex : public ::testing::Test {
 protected:
  CLoomDoc doc;
  loomtest::TempDir dir;

  void SetUp() override {
    doc.m_generateSearchIndex = true;
    doc.m_searchIndexSource = 0;  // the meta keywords
    LoomApp().SetFileTypes({{"js", "js"}});
  }
  void TearDown() override { LoomApp().SetFileTypes(CLoomAppServices::DefaultFileTypes()); }

  CLoomPage* AddPage(const wxString& name, int parent, const wxString& title, const wxString& keywords,
                     const wxString& description) {
    wxString n = name;
    const int id = doc.AddPage(n, parent);
    CLoomPage* page = doc.FindPageItemById(id)->GetPage();
    page->m_title = title;
    page->m_keywords = keywords;
    page->m_description = description;
    return page;
  }
  int AddFolder(const wxString& name) {
    wxString n = name;
    return doc.AddFolder(n, -1);
  }
  // The entry line the item gives.
  wxString Entry(CLoomPage* page) {
    wxString text;
    size_t capacity = 16;
    doc.AddSearchIndexEntries(text, page->GetPageItem(), capacity);
    return text;
  }
  wxString IndexPath() const { return dir.Path() + "/js/searchindex.js"; }
  std::string Node(const std::string& extra = "") {
    std::string output;
    const wxString script = loomtest::DataPath("generator/search/dump-index.js");
    EXPECT_EQ(loomtest::RunCommand("node " + Quoted(script) + " " + Quoted(IndexPath()) + extra, &output), 0);
    return output;
  }
};

}  // namespace

TEST_F(SearchIndex, TheWrittenFileMatchesItsGoldenCopyAndLoadsInNode) {
  AddPage("index", -1, L"Say \"hi\"", L"Cats, dogs; 2024 pets", L"A \"quoted\" text; with, marks");
  const int docs = AddFolder("docs");
  AddPage("guide", docs, L"Back\\slash\r\nand </script> \u2028 end", L"guide Guide GUIDE", L"d\\e");
  CLoomPage* other = AddPage("skip", -1, "Skipped", "", "");
  other->m_extension = ".php";

  ASSERT_TRUE(doc.WriteSearchIndex(dir.Path()));
  EXPECT_TRUE(loomtest::golden::MatchesGoldenText(loomtest::ReadText(IndexPath()), "search/meta-tags.js"));
  struct stat info {};
  ASSERT_EQ(stat(IndexPath().utf8_string().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0111, 0u);

  LOOM_REQUIRE_TOOL("node");
  EXPECT_EQ(Node(), R"([["index.html","Say \"hi\"","cats dogs pets ","A  quoted  text  with  marks"],)"
                    R"(["docs/guide.html","Back\\slash\r\nand </script> )"
                    "\u2028"
                    R"( end","guide ","d e"],["skip.php","Skipped","",""]])");
  EXPECT_EQ(Node(" pets"), R"(["index.html"])");
  EXPECT_EQ(Node(" SCRIPT"), R"(["docs/guide.html"])");
  EXPECT_EQ(Node(" nothing"), "[]");
}

TEST_F(SearchIndex, KeywordsFollowTheAllTextSetting) {
  struct Case {
    bool allText;
    const wchar_t* keywords;
    const wchar_t* field;
  } cases[] = {
      {false, L"Cats, dogs; 2024 pets", L"cats dogs pets "},
      {true, L"Cats, dogs; 2024 pets", L"Cats, dogs  2024 pets "},
      {false, L"word Word word", L"word "},
      {true, L"word Word word", L"word Word word "},
      {false, L"'quoted' 12abc a", L"quoted abc "},
      {true, L"say \"so\"", L"say \\\"so\\\" "},
  };
  CLoomPage* page = AddPage("p", -1, "T", "", "");
  for (const Case& c : cases) {
    doc.m_searchIndexAllText = c.allText;
    page->m_keywords = c.keywords;
    const wxString entry = Entry(page);
    const wxString expected = wxString(L"\"p.html\", \"T\", \"") + c.field + L"\", \"\");\r\n";
    EXPECT_TRUE(entry.EndsWith(expected)) << c.keywords << "\n" << entry;
  }
}

TEST_F(SearchIndex, AbsoluteLinksStartWithTheBaseAddressWithoutChangingIt) {
  AddPage("index", -1, "Home", "", "");
  const int folder = AddFolder("f");
  CLoomPage* sub = AddPage("sub", folder, "Sub", "", "");
  doc.m_searchIndexAbsoluteLinks = true;
  for (const wxString base : {"https://example.com", "https://example.com/"}) {
    doc.m_baseUrl = base;
    EXPECT_TRUE(Entry(sub).StartsWith(
        L"   this[database_length++] = new SearchPage(\"https://example.com/f/sub.html\""))
        << Entry(sub);
    EXPECT_EQ(doc.m_baseUrl, base);
  }
}

TEST_F(SearchIndex, NothingIsWrittenWhenOffOrOutsideTheOutputFolder) {
  AddPage("index", -1, "Home", "", "");
  doc.m_generateSearchIndex = false;
  EXPECT_TRUE(doc.WriteSearchIndex(dir.Path()));
  EXPECT_FALSE(wxFileExists(IndexPath()));

  doc.m_generateSearchIndex = true;
  for (const wxString name : {"../escape.js", "a/b.js", "", ".."}) {
    doc.m_searchIndexFileName = name;
    EXPECT_FALSE(doc.WriteSearchIndex(dir.Path() + "/out")) << name;
  }
  EXPECT_FALSE(wxFileExists(dir.Path() + "/out/escape.js"));
  EXPECT_FALSE(wxFileExists(dir.Path() + "/escape.js"));

  // A file where the folder should be: the index cannot be created.
  doc.m_searchIndexFileName = "searchindex.js";
  ASSERT_TRUE(loomtest::WriteText(dir.Path() + "/js", "not a folder"));
  EXPECT_FALSE(doc.WriteSearchIndex(dir.Path()));
  EXPECT_EQ(loomtest::ReadText(dir.Path() + "/js"), "not a folder");
}

TEST_F(SearchIndex, PagesWithUnsafeNamesAndFoldersGetNoEntry) {
  AddPage("../outside", -1, "Bad", "", "");
  const int folder = AddFolder("f");
  AddPage("inside", folder, "Good", "", "");
  ASSERT_TRUE(doc.WriteSearchIndex(dir.Path()));
  const std::string text = loomtest::ReadText(IndexPath());
  EXPECT_EQ(text.find("outside"), std::string::npos);
  EXPECT_NE(text.find("\"f/inside.html\", \"Good\""), std::string::npos);
}

TEST_F(SearchIndex, APageKeptOutOfTheIndexGetsNoEntryButItsChildrenDo) {
  CLoomPage* parent = AddPage("private", -1, "Private", "secret", "");
  parent->m_excludeFromSearchIndex = true;
  AddPage("public", parent->GetPageItem()->GetPageId(), "Public", "open", "");
  ASSERT_TRUE(doc.WriteSearchIndex(dir.Path()));
  const std::string text = loomtest::ReadText(IndexPath());
  EXPECT_EQ(text.find("Private"), std::string::npos);
  EXPECT_EQ(text.find("secret"), std::string::npos);
  EXPECT_NE(text.find("\"Public\""), std::string::npos);
}

TEST_F(SearchIndex, AnEmptySiteGivesTheFunctionsAlone) {
  ASSERT_TRUE(doc.WriteSearchIndex(dir.Path()));
  const std::string text = loomtest::ReadText(IndexPath());
  EXPECT_EQ(text.find("new SearchPage("), std::string::npos);
  EXPECT_NE(
      text.find("function SearchDatabase()\r\n{\r\n   database_length = 0;\r\n   return this;\r\n}\r\n"),
      std::string::npos);
  LOOM_REQUIRE_TOOL("node");
  EXPECT_EQ(Node(), "[]");
}

TEST_F(SearchIndex, PageContentLeavesTheShownBreakpointAsItWas) {
  CLoomPage* page = AddPage("index", -1, "Home", "", "");
  page->m_breakpoints.resize(1);
  page->m_breakpoints[0].width = 480;
  page->SelectBreakPoint(0);
  std::ostringstream before;
  doc.SaveObject(before);
  doc.m_searchIndexSource = 1;
  EXPECT_TRUE(
      Entry(page).StartsWith(L"   this[database_length++] = new SearchPage(\"index.html\", \"Home\""));
  EXPECT_EQ(page->m_activeBreakpoint, 0);
  doc.m_searchIndexSource = 0;  // the setting itself is part of the project
  std::ostringstream after;
  doc.SaveObject(after);
  EXPECT_TRUE(before.str() == after.str()) << "the saved project changed";
}

TEST_F(SearchIndex, TextOnlyIndexesThePlainTextOfTheTextObjects) {
  CLoomPage* page = AddPage("index", -1, "Home", "meta words", "");
  for (const wchar_t* words : {L"Hello \"world\"", L"hello again</script>"}) {
    auto text = std::make_unique<CTestTextKind>();
    text->text = words;
    page->AddObject(std::move(text));
  }
  const auto previous = CoreHooks().objectReaders.plainText;
  CoreHooks().objectReaders.plainText = [](const CLoomObject& o) -> std::optional<wxString> {
    if (const auto* text = dynamic_cast<const CTestTextKind*>(&o)) return text->text;
    return std::nullopt;
  };
  doc.m_searchIndexSource = 2;
  const wxString entry = Entry(page);
  CoreHooks().objectReaders.plainText = previous;
  EXPECT_TRUE(entry.EndsWith(L"\"Home\", \"hello world again script \", \"\");\r\n")) << entry;
}
