// Numbered backups made by the document's save: the preferences come from
// the settings file (a temporary HOME here), the series rotates as saves go
// on, and a backup that cannot be made never stops the save.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <wx/config.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <string>
#include <vector>

#include "core/Backups.h"
#include "core/LoomDoc.h"
#include "support/TestHelpers.h"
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

}  // namespace
