#include "core/Backups.h"

#include <wx/config.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/stdpaths.h>

#include <algorithm>
#include <climits>

#include "util/Files.h"
#include "util/LoomAppServices.h"
#include "util/MD5.h"

namespace {

// The copy's name joined to the series folder; empty when the name is refused.
wxString BackupPath(const wxString& seriesFolder, const wxString& projectName, int number) {
  wxString path;
  SafeJoinPath(seriesFolder, GetNumberedBackupName(projectName, number), path);
  return path;
}

// A copy's number is taken when anything at all holds its name.
bool NameTaken(const wxString& path) {
  return wxFileName::Exists(path, wxFILE_EXISTS_ANY | wxFILE_EXISTS_NO_FOLLOW);
}

bool Fail(wxString* reason, const wxString& text) {
  if (reason) *reason = text;
  return false;
}

}  // namespace

wxString GetNumberedBackupName(const wxString& projectName, int number) {
  return wxString::Format("%s_%02d.lmr", projectName, number);
}

wxString GetBackupSeriesName(const wxString& projectPath) {
  wxFileName file(projectPath);
  file.MakeAbsolute();
  const wxString digest = wxMD5::GetDigest(file.GetFullPath());
  return file.GetName() + "-" + digest.Left(8);
}

bool GetBackupSeriesFolder(const wxString& projectPath, const wxString& backupFolder, wxString& seriesFolder,
                           wxString* reason) {
  wxString why;
  if (!SafeJoinPath(backupFolder, GetBackupSeriesName(projectPath), seriesFolder, &why)) {
    seriesFolder.clear();
    return Fail(reason, "The project's name cannot name a backup folder: " + why);
  }
  return true;
}

void GetBackupSettings(int& maxBackups, wxString& backupFolder) {
  long count = 5;
  backupFolder.clear();
  if (wxConfigBase* config = wxConfigBase::Get(false)) {
    config->Read("/MaxBackups", &count, 5L);
    backupFolder = config->Read("/BackupFolder", wxString());
  }
  maxBackups = count <= 0 ? 0 : int(std::min<long>(count, INT_MAX));
  if (backupFolder.empty()) {
    wxString user = LoomApp().GetUserFolder();
    if (user.empty()) user = wxStandardPaths::Get().GetUserDataDir();
    backupFolder = wxFileName(user, wxString()).GetPathWithSep() + "backups";
  }
}

void RemoveStaleBackupFiles(const wxString& projectPath, const wxString& backupFolder) {
  wxString series;
  if (!GetBackupSeriesFolder(projectPath, backupFolder, series)) return;
  RemoveStaleTempFiles(series, wxFileName(projectPath).GetFullName());
}

bool MakeNumberedBackup(const wxString& projectPath, const wxString& backupFolder, int maxBackups,
                        wxString* reason) {
  if (maxBackups <= 0) return true;
  // Failures reach the caller through the result only; the file functions
  // would otherwise log their own.
  wxLogNull quiet;

  wxString series;
  if (!GetBackupSeriesFolder(projectPath, backupFolder, series, reason)) return false;
  if (!MakeDirectory(series)) return Fail(reason, "Cannot create the backup folder " + series);

  // Backups in progress that a killed save left behind.
  const wxString fullName = wxFileName(projectPath).GetFullName();
  RemoveStaleTempFiles(series, fullName);

  if (!wxFileName::FileExists(projectPath)) return true;  // a first save: nothing to keep

  const wxString name = wxFileName(projectPath).GetName();
  if (BackupPath(series, name, 1).empty())
    return Fail(reason, "The project's name cannot name a backup file: " + name);

  // The file a save replaces (through a symbolic link, its target) gets a
  // second name in the series folder: a hard link, as the save renames a new
  // file over the project and never writes into the old one; a copy where no
  // link can be made. It goes to a temporary name first: only a complete
  // backup may cost an older one its place.
  wxString temp;
  for (int attempt = 0; attempt < 100 && (temp.empty() || NameTaken(temp)); ++attempt)
    temp = MakeTempNameBeside(series + "/" + fullName);
  if (!LinkOrCopyFile(ResolveSaveTarget(projectPath), temp)) {
    return Fail(reason, "Cannot copy " + projectPath + " to the backup folder");
  }

  // n: the first free number; the copies present are 1 to n - 1 (a gap ends
  // the series). Bounded by the entries the folder can hold.
  int n = 1;
  while (NameTaken(BackupPath(series, name, n))) ++n;

  int number = n;
  if (n > maxBackups) {
    // The series is full: drop the oldest and move the others down one.
    if (!wxRemoveFile(BackupPath(series, name, 1))) {
      wxRemoveFile(temp);
      return Fail(reason, "Cannot delete the oldest backup " + BackupPath(series, name, 1));
    }
    for (int k = 1; k <= n - 2; ++k) {
      if (!wxRenameFile(BackupPath(series, name, k + 1), BackupPath(series, name, k), true)) {
        wxRemoveFile(temp);
        return Fail(reason, "Cannot renumber the backup " + BackupPath(series, name, k + 1));
      }
    }
    number = n - 1;
  }

  const wxString target = BackupPath(series, name, number);
  if (!wxRenameFile(temp, target, true)) {
    wxRemoveFile(temp);
    return Fail(reason, "Cannot write the backup " + target);
  }
  return true;
}
