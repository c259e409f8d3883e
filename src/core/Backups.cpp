#include "core/Backups.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

#include "util/Files.h"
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

bool MakeNumberedBackup(const wxString& projectPath, const wxString& backupFolder, int maxBackups,
                        wxString* reason) {
  if (maxBackups <= 0) return true;
  // Failures reach the caller through the result only; the file functions
  // would otherwise log their own.
  wxLogNull quiet;

  wxString series;
  if (!GetBackupSeriesFolder(projectPath, backupFolder, series, reason)) return false;
  if (!MakeDirectory(series)) return Fail(reason, "Cannot create the backup folder " + series);

  if (!wxFileName::FileExists(projectPath)) return true;  // a first save: nothing to keep

  const wxString name = wxFileName(projectPath).GetName();
  if (BackupPath(series, name, 1).empty())
    return Fail(reason, "The project's name cannot name a backup file: " + name);

  // The copy goes to a temporary file first: only a complete copy may cost an
  // older one its place.
  const wxString temp = wxFileName::CreateTempFileName(series + "/.backup-");
  if (temp.empty()) return Fail(reason, "Cannot create a temporary file in " + series);
  if (!wxCopyFile(projectPath, temp, true)) {
    wxRemoveFile(temp);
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
