// Numbered backups on real files: the rotation of a series, the names, one
// series per project, and failures that keep every older copy.

#include "core/Backups.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "support/TestHelpers.h"
#include "util/Files.h"

namespace {

using loomtest::ReadText;
using loomtest::TempDir;
using loomtest::WriteText;

// The numbers present in the series folder and each copy's text, in order.
std::vector<std::pair<int, std::string>> Series(const wxString& folder, const wxString& name) {
  std::vector<std::pair<int, std::string>> found;
  for (int k = 1; k <= 200; ++k) {
    const wxString path = folder + "/" + GetNumberedBackupName(name, k);
    if (wxFileName::FileExists(path)) found.emplace_back(k, ReadText(path));
  }
  return found;
}

// Every entry name of the folder (hidden ones included).
std::vector<wxString> Entries(const wxString& folder) {
  std::vector<wxString> names;
  wxDir dir(folder);
  wxString name;
  for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN); more;
       more = dir.GetNext(&name))
    names.push_back(name);
  std::sort(names.begin(), names.end());
  return names;
}

// Replaces the project as a save does: a new file renamed over it. A backup
// may be a hard link of the old file, which the save never writes into.
bool ReplaceText(const wxString& path, const std::string& text) {
  return WriteText(path + ".new", text) && rename((path + ".new").fn_str(), path.fn_str()) == 0;
}

TEST(Backups, NamesAndSeriesFolder) {
  EXPECT_EQ(GetNumberedBackupName("site", 1), "site_01.lmr");
  EXPECT_EQ(GetNumberedBackupName("site", 42), "site_42.lmr");
  EXPECT_EQ(GetNumberedBackupName("site", 100), "site_100.lmr");

  // The series name against md5sum of the absolute path.
  TempDir dir;
  const wxString project = dir.File("my site.lmr");
  std::string digest;
  ASSERT_EQ(loomtest::RunCommand("printf '%s' '" + project.utf8_string() + "' | md5sum", &digest), 0);
  EXPECT_EQ(GetBackupSeriesName(project), "my site-" + wxString(digest.substr(0, 8)));
  // A relative path names the same series as its absolute form.
  const wxString cwd = wxGetCwd();
  ASSERT_TRUE(wxSetWorkingDirectory(dir.Path()));
  EXPECT_EQ(GetBackupSeriesName("my site.lmr"), GetBackupSeriesName(project));
  EXPECT_EQ(GetBackupSeriesName("./sub/../my site.lmr"), GetBackupSeriesName(project));
  wxSetWorkingDirectory(cwd);

  wxString folder;
  ASSERT_TRUE(GetBackupSeriesFolder(project, "/b", folder));
  EXPECT_EQ(folder, "/b/" + GetBackupSeriesName(project));
  wxString reason;
  EXPECT_FALSE(GetBackupSeriesFolder(dir.File("bad\x01name.lmr"), "/b", folder, &reason));
  EXPECT_TRUE(folder.empty());
  EXPECT_FALSE(reason.empty());
}

TEST(Backups, RotatesTheSeries) {
  struct Case {
    const char* what;
    int maxBackups;
    int present;                        // copies 1..present before the save
    std::vector<std::string> expected;  // texts of copies 1, 2, ... afterwards
  };
  const std::vector<Case> cases = {
      {"room left", 5, 3, {"c1", "c2", "c3", "project"}},
      {"empty series", 5, 0, {"project"}},
      {"full series", 5, 5, {"c2", "c3", "c4", "c5", "project"}},
      {"limit lowered", 3, 10, {"c2", "c3", "c4", "c5", "c6", "c7", "c8", "c9", "c10", "project"}},
      {"limit one", 1, 1, {"project"}},
  };
  for (const auto& c : cases) {
    TempDir dir;
    const wxString project = dir.File("site.lmr");
    ASSERT_TRUE(WriteText(project, "project"));
    const wxString backups = dir.File("backups");
    wxString series;
    ASSERT_TRUE(GetBackupSeriesFolder(project, backups, series));
    ASSERT_TRUE(MakeDirectory(series));
    for (int k = 1; k <= c.present; ++k)
      ASSERT_TRUE(WriteText(series + "/" + GetNumberedBackupName("site", k), "c" + std::to_string(k)));

    wxString reason;
    ASSERT_TRUE(MakeNumberedBackup(project, backups, c.maxBackups, &reason)) << c.what << ": " << reason;
    const auto found = Series(series, "site");
    ASSERT_EQ(found.size(), c.expected.size()) << c.what;
    for (size_t i = 0; i < found.size(); ++i) {
      EXPECT_EQ(found[i].first, static_cast<int>(i + 1)) << c.what;
      EXPECT_EQ(found[i].second, c.expected[i]) << c.what << " copy " << i + 1;
    }
    // Nothing else is left behind: no temporary file.
    EXPECT_EQ(Entries(series).size(), c.expected.size()) << c.what;
    EXPECT_EQ(ReadText(project), "project") << c.what;
  }
}

TEST(Backups, RepeatedSavesKeepTheNewestCopies) {
  TempDir dir;
  const wxString project = dir.File("site.lmr");
  const wxString backups = dir.File("deep/er/backups");
  for (int save = 1; save <= 8; ++save) {
    ASSERT_TRUE(ReplaceText(project, "v" + std::to_string(save)));
    ASSERT_TRUE(MakeNumberedBackup(project, backups, 3));
  }
  wxString series;
  ASSERT_TRUE(GetBackupSeriesFolder(project, backups, series));
  const auto found = Series(series, "site");
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0].second, "v6");
  EXPECT_EQ(found[1].second, "v7");
  EXPECT_EQ(found[2].second, "v8");
  EXPECT_EQ(Entries(backups), std::vector<wxString>{GetBackupSeriesName(project)});
}

TEST(Backups, OffAndFirstSave) {
  TempDir dir;
  const wxString project = dir.File("site.lmr");
  const wxString backups = dir.File("backups");
  ASSERT_TRUE(WriteText(project, "project"));
  // Off: nothing is created or touched.
  EXPECT_TRUE(MakeNumberedBackup(project, backups, 0));
  EXPECT_FALSE(wxFileName::DirExists(backups));

  // A first save: the folder is made, nothing is copied.
  const wxString fresh = dir.File("new.lmr");
  EXPECT_TRUE(MakeNumberedBackup(fresh, backups, 5));
  wxString series;
  ASSERT_TRUE(GetBackupSeriesFolder(fresh, backups, series));
  EXPECT_TRUE(wxFileName::DirExists(series));
  EXPECT_TRUE(Entries(series).empty());
}

TEST(Backups, ProjectsNamedAlikeKeepTheirOwnSeries) {
  TempDir dir;
  const wxString backups = dir.File("backups");
  ASSERT_TRUE(MakeDirectory(dir.File("a")));
  ASSERT_TRUE(MakeDirectory(dir.File("b")));
  const wxString first = dir.File("a/site.lmr");
  const wxString second = dir.File("b/site.lmr");
  for (int save = 1; save <= 4; ++save) {
    ASSERT_TRUE(ReplaceText(first, "a" + std::to_string(save)));
    ASSERT_TRUE(MakeNumberedBackup(first, backups, 2));
    ASSERT_TRUE(ReplaceText(second, "b" + std::to_string(save)));
    ASSERT_TRUE(MakeNumberedBackup(second, backups, 2));
  }
  wxString seriesA, seriesB;
  ASSERT_TRUE(GetBackupSeriesFolder(first, backups, seriesA));
  ASSERT_TRUE(GetBackupSeriesFolder(second, backups, seriesB));
  EXPECT_NE(seriesA, seriesB);
  const auto a = Series(seriesA, "site");
  const auto b = Series(seriesB, "site");
  ASSERT_EQ(a.size(), 2u);
  ASSERT_EQ(b.size(), 2u);
  EXPECT_EQ(a[0].second, "a3");
  EXPECT_EQ(a[1].second, "a4");
  EXPECT_EQ(b[0].second, "b3");
  EXPECT_EQ(b[1].second, "b4");
}

TEST(Backups, FailuresKeepTheOlderCopies) {
  // A backup folder below a regular file cannot be made.
  {
    TempDir dir;
    const wxString project = dir.File("site.lmr");
    ASSERT_TRUE(WriteText(project, "project"));
    ASSERT_TRUE(WriteText(dir.File("plain"), "x"));
    wxString reason;
    EXPECT_FALSE(MakeNumberedBackup(project, dir.File("plain/backups"), 5, &reason));
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(ReadText(project), "project");
    EXPECT_EQ(ReadText(dir.File("plain")), "x");
  }
  // A project file that cannot be read: a full series loses nothing and no
  // temporary file stays behind. (Reading /proc/self/mem from its start fails
  // for every user, root included.)
  {
    TempDir dir;
    const wxString project = "/proc/self/mem";
    ASSERT_TRUE(wxFileName::FileExists(project));
    wxString series;
    ASSERT_TRUE(GetBackupSeriesFolder(project, dir.Path(), series));
    ASSERT_TRUE(MakeDirectory(series));
    for (int k = 1; k <= 3; ++k)
      ASSERT_TRUE(WriteText(series + "/" + GetNumberedBackupName("mem", k), "c" + std::to_string(k)));
    const auto before = Entries(series);
    wxString reason;
    wxLogNull quiet;
    EXPECT_FALSE(MakeNumberedBackup(project, dir.Path(), 3, &reason));
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(Entries(series), before);
    const auto found = Series(series, "mem");
    ASSERT_EQ(found.size(), 3u);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(found[k - 1].second, "c" + std::to_string(k));
  }
  // An oldest copy that cannot be dropped (a folder holds its name) is
  // reported, and the other copy stays.
  {
    TempDir dir;
    const wxString project = dir.File("site.lmr");
    ASSERT_TRUE(WriteText(project, "project"));
    wxString series;
    ASSERT_TRUE(GetBackupSeriesFolder(project, dir.Path(), series));
    ASSERT_TRUE(MakeDirectory(series + "/site_01.lmr/inside"));
    ASSERT_TRUE(WriteText(series + "/site_02.lmr", "c2"));
    wxString reason;
    wxLogNull quiet;
    EXPECT_FALSE(MakeNumberedBackup(project, dir.Path(), 2, &reason));
    EXPECT_FALSE(reason.empty());
    EXPECT_TRUE(wxFileName::DirExists(series + "/site_01.lmr/inside"));
    EXPECT_EQ(ReadText(series + "/site_02.lmr"), "c2");
    // No temporary file stays behind.
    for (const auto& name : Entries(series)) EXPECT_FALSE(name.StartsWith(".")) << name;
  }
}

}  // namespace
