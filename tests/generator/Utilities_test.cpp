// The generator's small utilities: replacing a first occurrence, site
// variables, publish folders (nothing made without an output folder, nothing
// outside it) and text files (UTF-8, byte order mark, permissions, failures
// recorded).

#include "generator/HtmlGenerator.h"

#include "support/TestHelpers.h"
#include "util/LoomAppServices.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filename.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST(Utilities, ReplaceFirst) {
  struct Case {
    const char* find;
    const char* replacement;
    const char* text;
    bool replaced;
    const char* result;
  };
  const Case cases[] = {
      {"ab", "X", "ab ab", true, "X ab"},
      {"zz", "X", "ab ab", false, "ab ab"},
      {"", "X", "ab", true, "Xab"},
      {"AB", "X", "ab", false, "ab"},
  };
  for (const Case& c : cases) {
    wxString text = c.text;
    EXPECT_EQ(ReplaceFirst(c.find, c.replacement, text), c.replaced) << c.find;
    EXPECT_EQ(text, c.result) << c.find;
  }
}

TEST(Utilities, SiteVariables) {
  CHtmlGenerator generator;
  generator.m_siteVariables.Add("$COLOUR$|red");
  generator.m_siteVariables.Add("$COLOUR$|blue");
  generator.m_siteVariables.Add("$BARE$");
  generator.m_siteVariables.Add("$THREE$|two|three");
  // Without the site document the defaults answer.
  EXPECT_EQ(generator.GetSiteVariable("$COLOUR$", "none"), "none");
  generator.m_doc = reinterpret_cast<CLoomDoc*>(&generator);  // only tested for null
  struct Case {
    const char* name;
    const char* value;
  };
  const Case cases[] = {
      {"$COLOUR$", "red"}, {"$colour$", "red"}, {"$BARE$", ""}, {"$THREE$", "two"}, {"$MISSING$", "default"}};
  for (const Case& c : cases) EXPECT_EQ(generator.GetSiteVariable(c.name, "default"), c.value) << c.name;
  generator.m_doc = nullptr;
}

TEST(Utilities, PublishFolders) {
  loomtest::TempDir out;
  CHtmlGenerator generator;
  EXPECT_EQ(generator.GetPublishFolder(out.Path() + "/site", "photo.png"), "images");
  EXPECT_TRUE(wxFileName::DirExists(out.Path() + "/site/images"));
  // A file without a folder of its own: only the output folder is made sure of.
  EXPECT_EQ(generator.GetPublishFolder(out.Path() + "/other", "page.txt"), "");
  EXPECT_TRUE(wxFileName::DirExists(out.Path() + "/other"));

  // Without an output folder only the name is given; nothing is made in the
  // current folder.
  const wxString previous = wxGetCwd();
  ASSERT_TRUE(wxSetWorkingDirectory(out.Path() + "/other"));
  EXPECT_EQ(generator.GetPublishFolder(wxString(), "photo.png"), "images");
  wxArrayString made;
  wxDir::GetAllFiles(out.Path() + "/other", &made, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
  EXPECT_TRUE(made.empty());
  EXPECT_FALSE(wxFileName::DirExists(out.Path() + "/other/images"));
  wxSetWorkingDirectory(previous);

  // A folder name from the project that would leave the output folder.
  auto types = LoomApp().GetFileTypes();
  LoomApp().SetFileTypes({{"png", "../../escape"}});
  EXPECT_EQ(generator.GetPublishFolder(out.Path() + "/site/deep", "photo.png"), "");
  EXPECT_FALSE(wxFileName::DirExists(out.Path() + "/escape"));
  LoomApp().SetFileTypes(types);
}

TEST(Utilities, TextFiles) {
  loomtest::TempDir out;
  CHtmlGenerator generator;
  const wxString path = out.File("page.html");
  ASSERT_TRUE(generator.WriteTextFile(path, wxString::FromUTF8("first \xC3\xA9\r\n")));
  EXPECT_EQ(loomtest::ReadText(path), "first \xC3\xA9\r\n");
  ASSERT_TRUE(generator.WriteTextFile(path, wxString::FromUTF8("\xE2\x82\xAC"), true));
  EXPECT_EQ(loomtest::ReadText(path), "\xEF\xBB\xBF\xE2\x82\xAC");  // only the second text, with its mark
  // Every length of UTF-8 sequence; a lone surrogate half (which a damaged
  // project text may carry) becomes U+FFFD instead of emptying the page.
  wxString mixed = wxString::FromUTF8("a\xC3\xA9\xE2\x82\xAC\xF0\x9D\x84\x9E");
  mixed += wxUniChar(0xD800);
  mixed += "z";
  ASSERT_TRUE(generator.WriteTextFile(path, mixed));
  EXPECT_EQ(loomtest::ReadText(path), "a\xC3\xA9\xE2\x82\xAC\xF0\x9D\x84\x9E\xEF\xBF\xBDz");

  const mode_t mask = umask(0);
  umask(mask);
  struct stat info;
  ASSERT_EQ(stat(path.fn_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0666u & ~mask);
  EXPECT_FALSE(generator.HasFailures());
}

TEST(Utilities, TextFileThatCannotBeWrittenIsAFailure) {
  loomtest::TempDir out;
  const wxString locked = out.File("locked");
  ASSERT_TRUE(wxFileName::Mkdir(locked, 0555));
  ASSERT_TRUE(loomtest::WriteText(out.File("plain"), "a file"));
  // A read-only folder (the superuser writes there all the same), a missing
  // folder and a file standing where the folder should be.
  const bool root = geteuid() == 0;
  const wxString paths[] = {locked + "/page.html", out.File("missing/page.html"),
                            out.File("plain/page.html")};
  for (const wxString& path : paths) {
    if (root && path.StartsWith(locked)) continue;
    CHtmlGenerator generator;
    EXPECT_FALSE(generator.WriteTextFile(path, "text")) << path;
    ASSERT_EQ(generator.GetFailures().size(), 1u) << path;
    EXPECT_TRUE(generator.GetFailures()[0].StartsWith(path + ": ")) << generator.GetFailures()[0];
    EXPECT_FALSE(wxFileName::FileExists(path));
  }
  chmod(locked.fn_str(), 0755);
}

TEST(Utilities, TextFileOnAFullDiskIsAFailure) {
  if (!wxFileName::Exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  CHtmlGenerator generator;
  EXPECT_FALSE(generator.WriteTextFile("/dev/full", wxString('x', 100000)));
  EXPECT_TRUE(generator.HasFailures());
}

}  // namespace

TEST(Utilities, ReplaceEveryMatchesTheLibrarysReplace) {
  const struct {
    const char* text;
    const char* find;
    const char* with;
  } cases[] = {
      {"<a type=\"text/css\"> <b type=\"text/css\">", " type=\"text/css\"", ""},
      {"aaaa", "aa", "b"},          // left to right, no overlaps
      {"abc", "abcd", "x"},         // pattern longer than the text
      {"", "a", "b"},               // empty text
      {"x y x", "x", "xx"},         // the replacement holds the pattern
      {"no match here", "zz", "q"},
      {"\r\n\r\n\r\n", "\r\n\r\n", "\r\n"},
      {"abcabcabd abd", "abcabd", "X"},  // a near match just before the match
      {"xAyA", "A", "B"},                // a pattern of one character
      {"<STYLE><style></STYLE>", "<STYLE", "<style"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    wxString ours = c.text, theirs = c.text;
    const size_t count = ReplaceEvery(ours, c.find, c.with);
    EXPECT_EQ(count, theirs.Replace(c.find, c.with));
    EXPECT_EQ(ours, theirs);
  }
  // The text itself as what is looked for.
  wxString self = L"abc";
  EXPECT_EQ(ReplaceEvery(self, self, L""), 1u);
  EXPECT_EQ(self, L"");
  // Characters beyond ASCII, some sharing their low byte with the pattern's
  // ("\u0141" and "A", "\u4E3C" and "<").
  const struct {
    const wchar_t* text;
    const wchar_t* find;
  } wide[] = {
      {L"\u0141A\u0141 A\u0141A", L"A\u0141A"},
      {L"\u4E3C<x> <\u4E3Cx> <x>", L"<x>"},
      {L"\u00E9t\u00E9 \u00E9t\u00E9", L"t\u00E9"},
      {L"AAAA\u0141AAA", L"\u0141A"},
  };
  for (const auto& c : wide) {
    wxString ours = c.text, theirs = c.text;
    const size_t count = ReplaceEvery(ours, c.find, L"#");
    EXPECT_EQ(count, theirs.Replace(c.find, L"#"));
    EXPECT_EQ(ours, theirs);
    EXPECT_GT(count, 0u) << ours;
  }
  // Texts and patterns of a few letters, in all lengths, so that matches
  // fall at every place of the search's blocks and near the text's end.
  const wchar_t letters[] = {L'a', L'b', L'<', L'\u0161', L'\u0100'};
  unsigned seed = 7;
  auto next = [&seed](unsigned range) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % range;
  };
  for (int round = 0; round < 3000; ++round) {
    wxString text, find;
    const unsigned length = next(60), patternLength = 1 + next(5);
    for (unsigned i = 0; i < length; ++i) text += letters[next(5)];
    for (unsigned i = 0; i < patternLength; ++i) find += letters[next(5)];
    // Replacements shorter, as long and longer, made in place or anew.
    const wxString with(L'#', next(5));
    wxString ours = text, theirs = text;
    const size_t count = ReplaceEvery(ours, find, with);
    ASSERT_EQ(count, theirs.Replace(find, with)) << text << " / " << find;
    ASSERT_EQ(ours, theirs) << text << " / " << find;
  }
}

TEST(Utilities, Utf8WithCrLfLineEnds) {
  const struct {
    const char* text;  // UTF-8
    const char* bytes;
  } cases[] = {
      {"", ""},
      {"a\r\nb\r\n", "a\r\nb\r\n"},              // CR LF stays
      {"a\nb\rc", "a\r\nb\r\nc"},                // a LF or a CR alone becomes CR LF
      {"\r\r\n\n\r", "\r\n\r\n\r\n\r\n"},        // runs of line-end characters
      {"\xC3\xA9\n\xE2\x82\xAC\r\xF0\x9D\x84\x9E", "\xC3\xA9\r\n\xE2\x82\xAC\r\n\xF0\x9D\x84\x9E"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::string bytes = "x";
    AppendUtf8WithCrLf(bytes, wxString::FromUTF8(c.text));
    EXPECT_EQ(bytes, std::string("x") + c.bytes);
  }
  // A lone surrogate half becomes U+FFFD, as in AppendUtf8.
  wxString damaged = "a";
  damaged += wxUniChar(0xDFFF);
  damaged += "\n";
  std::string bytes;
  AppendUtf8WithCrLf(bytes, damaged);
  EXPECT_EQ(bytes, "a\xEF\xBF\xBD\r\n");
}
