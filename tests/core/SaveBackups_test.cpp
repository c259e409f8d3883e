// Numbered backups made by the document's save: the preferences come from
// the settings file (a temporary HOME here), the series rotates as saves go
// on, and a backup that cannot be made never stops the save. Also what the
// save does to the files around it: permissions kept, symbolic links saved
// through, backups as hard links, and the leftovers of killed saves removed
// by the next open or save.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wx/config.h>
#include <wx/dir.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/Backups.h"
#include "core/LoomDoc.h"
#include "support/TestHelpers.h"
#include "util/Files.h"
#include "util/LoomAppServices.h"

namespace {

// Collects the warnings the save logs.
class WarningLog : public wxLog {
 public:
  std::vector<wxString> warnings;

 protected:
  void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo&) override {
    if (level == wxLOG_Warning) warnings.push_back(msg);
  }
};

// A temporary HOME with the settings file in it, installed as the settings
// object for the test; the user folder points into it too.
class SaveBackups : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* old = getenv("HOME");
    m_oldHome = old ? old : "";
    setenv("HOME", home.Path().utf8_str(), 1);
    m_config = new wxFileConfig("Loomwright", wxEmptyString, home.File(".loomwright"), wxEmptyString,
                                wxCONFIG_USE_LOCAL_FILE);
    m_previousConfig = wxConfigBase::Set(m_config);
    m_oldUserFolder = LoomApp().GetUserFolder();
    LoomApp().SetUserFolder(home.File("userdata"));
    m_previousLog = wxLog::SetActiveTarget(&log);
  }
  void TearDown() override {
    wxLog::SetActiveTarget(m_previousLog);
    LoomApp().SetUserFolder(m_oldUserFolder);
    wxConfigBase::Set(m_previousConfig);
    delete m_config;
    setenv("HOME", m_oldHome.c_str(), 1);
  }

  void Save(CLoomDoc& doc, const wxString& path, const wxString& content) {
    doc.m_siteAddress = content;  // each save writes a file of its own
    ASSERT_TRUE(doc.OnSaveDocument(path));
    m_saved.push_back(loomtest::ReadText(path));
  }
  wxString Series(const wxString& projectPath, const wxString& backupFolder) {
    wxString folder;
    EXPECT_TRUE(GetBackupSeriesFolder(projectPath, backupFolder, folder));
    return folder;
  }

  loomtest::TempDir home;
  WarningLog log;
  std::vector<std::string> m_saved;

 private:
  std::string m_oldHome;
  wxString m_oldUserFolder;
  wxFileConfig* m_config = nullptr;
  wxConfigBase* m_previousConfig = nullptr;
  wxLog* m_previousLog = nullptr;
};

TEST_F(SaveBackups, SavesRotateASeriesOfMaxBackupsCopies) {
  wxConfigBase::Get()->Write("/MaxBackups", 2L);
  wxConfigBase::Get()->Write("/BackupFolder", home.File("bk"));
  ASSERT_TRUE(wxFileName::Mkdir(home.File("proj"), wxS_DIR_DEFAULT, 0));
  const wxString path = home.File("proj/site.lmr");
  const wxString series = Series(path, home.File("bk"));
  const wxString copy1 = series + "/" + GetNumberedBackupName("site", 1);
  const wxString copy2 = series + "/" + GetNumberedBackupName("site", 2);
  const wxString copy3 = series + "/" + GetNumberedBackupName("site", 3);
  EXPECT_TRUE(copy1.EndsWith("site_01.lmr"));

  CLoomDoc doc;
  Save(doc, path, "https://one.example");  // first save: the folder appears, nothing to copy
  EXPECT_TRUE(wxFileName::DirExists(series));
  EXPECT_FALSE(wxFileName::FileExists(copy1));

  Save(doc, path, "https://two.example");
  EXPECT_EQ(loomtest::ReadText(copy1), m_saved[0]);
  EXPECT_FALSE(wxFileName::FileExists(copy2));

  Save(doc, path, "https://three.example");
  EXPECT_EQ(loomtest::ReadText(copy1), m_saved[0]);
  EXPECT_EQ(loomtest::ReadText(copy2), m_saved[1]);

  Save(doc, path, "https://four.example");  // full: the oldest goes, the newest is number 2
  EXPECT_EQ(loomtest::ReadText(copy1), m_saved[1]);
  EXPECT_EQ(loomtest::ReadText(copy2), m_saved[2]);
  EXPECT_FALSE(wxFileName::FileExists(copy3));
  EXPECT_EQ(loomtest::ReadText(path), m_saved[3]);
  EXPECT_NE(m_saved[2], m_saved[3]);
  EXPECT_TRUE(log.warnings.empty());
}

TEST_F(SaveBackups, DefaultFolderIsBackupsInTheUserFolder) {
  const wxString path = home.File("site.lmr");
  CLoomDoc doc;
  Save(doc, path, "https://one.example");
  Save(doc, path, "https://two.example");
  const wxString series = Series(path, home.File("userdata/backups"));
  EXPECT_EQ(loomtest::ReadText(series + "/site_01.lmr"), m_saved[0]);
}

TEST_F(SaveBackups, MaxBackupsZeroTouchesNothing) {
  wxConfigBase::Get()->Write("/MaxBackups", 0L);
  wxConfigBase::Get()->Write("/BackupFolder", home.File("bk"));
  const wxString path = home.File("site.lmr");
  CLoomDoc doc;
  Save(doc, path, "https://one.example");
  Save(doc, path, "https://two.example");
  EXPECT_FALSE(wxFileName::DirExists(home.File("bk")));
  EXPECT_EQ(loomtest::ReadText(path), m_saved[1]);
}

TEST_F(SaveBackups, AnUnusableBackupFolderStillSavesTheProject) {
  // A file where the folder should be: no folder can be made below it, even
  // for a user who may write everywhere.
  ASSERT_TRUE(loomtest::WriteText(home.File("blocker"), "not a folder"));
  wxConfigBase::Get()->Write("/MaxBackups", 2L);
  wxConfigBase::Get()->Write("/BackupFolder", home.File("blocker/bk"));
  const wxString path = home.File("site.lmr");
  CLoomDoc doc;
  Save(doc, path, "https://one.example");
  Save(doc, path, "https://two.example");
  EXPECT_EQ(loomtest::ReadText(path), m_saved[1]);
  EXPECT_NE(m_saved[0], m_saved[1]);
  ASSERT_FALSE(log.warnings.empty());
  EXPECT_TRUE(log.warnings.back().Contains(path)) << log.warnings.back();
  EXPECT_EQ(loomtest::ReadText(home.File("blocker")), "not a folder");
}

unsigned ModeOf(const wxString& path) {
  struct stat st;
  return lstat(path.fn_str(), &st) == 0 ? unsigned(st.st_mode & 07777) : 0xffffffffu;
}

ino_t InodeOf(const wxString& path) {
  struct stat st;
  return stat(path.fn_str(), &st) == 0 ? st.st_ino : 0;
}

// The entry names of a folder, hidden ones included, sorted.
std::vector<wxString> Names(const wxString& folder) {
  std::vector<wxString> names;
  wxDir dir(folder);
  wxString name;
  for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN); more;
       more = dir.GetNext(&name))
    names.push_back(name);
  std::sort(names.begin(), names.end());
  return names;
}

TEST_F(SaveBackups, SaveKeepsPermissionsAndWritesThroughLinks) {
  wxConfigBase::Get()->Write("/BackupFolder", home.File("bk"));
  CLoomDoc doc;
  const mode_t oldMask = umask(022);
  // A new project follows the file-creation mask.
  for (const mode_t mask : {mode_t(022), mode_t(027)}) {
    umask(mask);
    const wxString path = home.File(wxString::Format("new%o.lmr", unsigned(mask)));
    Save(doc, path, "https://new.example");
    EXPECT_EQ(ModeOf(path), unsigned(0666 & ~mask)) << path;
  }
  // An existing project keeps its permissions, whatever the mask.
  umask(077);
  const wxString shared = home.File("new22.lmr");
  ASSERT_EQ(chmod(shared.fn_str(), 0664), 0);
  Save(doc, shared, "https://shared.example");
  EXPECT_EQ(ModeOf(shared), 0664u);
  umask(oldMask);

  // Saved through a link: the link stays, its target gets the new bytes,
  // and the backup holds the target's previous bytes.
  ASSERT_TRUE(MakeDirectory(home.File("real")));
  ASSERT_TRUE(MakeDirectory(home.File("links")));
  const wxString target = home.File("real/site.lmr");
  const wxString link = home.File("links/site.lmr");
  ASSERT_EQ(symlink("../real/site.lmr", link.fn_str()), 0);
  Save(doc, link, "https://first.example");  // through a link to a file not there yet
  Save(doc, link, "https://second.example");
  struct stat st;
  ASSERT_EQ(lstat(link.fn_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ(loomtest::ReadText(target), m_saved.back());
  EXPECT_EQ(Names(home.File("real")), std::vector<wxString>{"site.lmr"});
  EXPECT_EQ(Names(home.File("links")), std::vector<wxString>{"site.lmr"});
  EXPECT_EQ(loomtest::ReadText(Series(link, home.File("bk")) + "/site_01.lmr"), m_saved[m_saved.size() - 2]);
  EXPECT_TRUE(log.warnings.empty());
}

TEST_F(SaveBackups, BackupIsAHardLinkOfTheReplacedFile) {
  wxConfigBase::Get()->Write("/BackupFolder", home.File("bk"));
  const wxString path = home.File("site.lmr");
  CLoomDoc doc;
  Save(doc, path, "https://one.example");
  const ino_t first = InodeOf(path);
  Save(doc, path, "https://two.example");
  const wxString copy = Series(path, home.File("bk")) + "/site_01.lmr";
  EXPECT_EQ(InodeOf(copy), first);
  EXPECT_NE(InodeOf(path), first);
  EXPECT_EQ(loomtest::ReadText(copy), m_saved[0]);
  EXPECT_EQ(loomtest::ReadText(path), m_saved[1]);

  // A backup folder on another file system gets a copy.
  struct stat shm, here;
  if (stat("/dev/shm", &shm) != 0 || stat(home.Path().fn_str(), &here) != 0 || shm.st_dev == here.st_dev)
    GTEST_SKIP() << "no second file system (tmpfs at /dev/shm)";
  std::string pattern = "/dev/shm/loomtest-XXXXXX";
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const wxString other = wxString::FromUTF8(pattern.c_str());
  wxConfigBase::Get()->Write("/BackupFolder", other);
  Save(doc, path, "https://three.example");
  const wxString otherCopy = Series(path, other) + "/site_01.lmr";
  EXPECT_EQ(loomtest::ReadText(otherCopy), m_saved[1]);
  ASSERT_EQ(stat(otherCopy.fn_str(), &shm), 0);
  EXPECT_NE(shm.st_dev, here.st_dev);
  EXPECT_EQ(Names(Series(path, other)), std::vector<wxString>{"site_01.lmr"});
  EXPECT_TRUE(log.warnings.empty());
  wxFileName::Rmdir(other, wxPATH_RMDIR_RECURSIVE);
}

// What killed saves leave (their temporary files beside the project and
// their backups in progress) goes with the next open or save of that
// project; nothing else does, and a refused open removes nothing.
TEST_F(SaveBackups, NextOpenOrSaveRemovesWhatKilledSavesLeft) {
  wxConfigBase::Get()->Write("/BackupFolder", home.File("bk"));
  ASSERT_TRUE(MakeDirectory(home.File("proj")));
  const wxString path = home.File("proj/site.lmr");
  const wxString series = Series(path, home.File("bk"));
  const std::vector<wxString> staleBeside = {".site.lmr.a8Zk3Q.tmp", ".site.lmr.Q00000.tmp"};
  const std::vector<wxString> keptBeside = {".other.lmr.a8Zk3Q.tmp", ".site.lmr.a8Zk.tmp",
                                            "site.lmr.a8Zk3Q.tmp", "notes.txt"};
  const std::vector<wxString> staleBackup = {".site.lmr.b7Yj2P.tmp"};
  const std::vector<wxString> keptBackup = {".backup-a8Zk3Q", ".other.lmr.b7Yj2P.tmp"};
  auto plant = [&] {
    for (const auto& name : staleBeside) ASSERT_TRUE(loomtest::WriteText(home.File("proj/" + name), "half"));
    for (const auto& name : keptBeside) ASSERT_TRUE(loomtest::WriteText(home.File("proj/" + name), "keep"));
    for (const auto& name : staleBackup) ASSERT_TRUE(loomtest::WriteText(series + "/" + name, "half"));
    for (const auto& name : keptBackup) ASSERT_TRUE(loomtest::WriteText(series + "/" + name, "keep"));
  };
  auto expectCleaned = [&](const char* what) {
    std::vector<wxString> beside = keptBeside;
    beside.push_back("site.lmr");
    std::sort(beside.begin(), beside.end());
    EXPECT_EQ(Names(home.File("proj")), beside) << what;
    for (const auto& name : staleBackup) EXPECT_FALSE(wxFileName::FileExists(series + "/" + name)) << what;
    for (const auto& name : keptBackup) EXPECT_EQ(loomtest::ReadText(series + "/" + name), "keep") << what;
  };

  CLoomDoc doc;
  Save(doc, path, "https://one.example");
  Save(doc, path, "https://two.example");
  plant();
  Save(doc, path, "https://three.example");
  expectCleaned("save");
  EXPECT_EQ(loomtest::ReadText(series + "/site_02.lmr"), m_saved[1]);

  plant();
  CLoomDoc reader;
  ASSERT_TRUE(reader.OnOpenDocument(path)) << reader.GetFileError();
  EXPECT_EQ(reader.m_siteAddress, "https://three.example");
  expectCleaned("open");

  // A damaged project refused: its folder stays exactly as it was.
  plant();
  const std::vector<wxString> before = Names(home.File("proj")), backupsBefore = Names(series);
  ASSERT_TRUE(loomtest::WriteText(path, "damaged"));
  EXPECT_FALSE(reader.ReadProjectFile(path));
  EXPECT_EQ(Names(home.File("proj")), before);
  EXPECT_EQ(Names(series), backupsBefore);
}

}  // namespace
