#pragma once
// Numbered backups of a project file, made before a save replaces it.
//
// Each project keeps its own series in a sub-folder of the backup folder,
// named after the project file's name (without folder and extension) and a
// short stable hash of the file's absolute path, so two projects with the same
// file name in different folders never rotate each other's copies away. Inside
// it the copies are "%s_%02d.lmr" (site_01.lmr, site_02.lmr, ...; from 100 on
// the number has three digits): number 1 is the oldest, the highest number the
// newest. When the series is full the oldest copy is dropped and the others
// move down one number. The layout is described in docs/file-format.md
// ("Backups").

#include <wx/string.h>

// The name of copy `number` of a project called `projectName`:
// "%s_%02d.lmr".
wxString GetNumberedBackupName(const wxString& projectName, int number);

// The name of the series sub-folder of a project: the project file's name
// without folder and extension, "-", and the first 8 hexadecimal digits of the
// MD5 digest of the file's absolute path (UTF-8). A relative path is made
// absolute against the current folder first.
wxString GetBackupSeriesName(const wxString& projectPath);

// The series folder of the project inside the backup folder (joined with
// SafeJoinPath). False, with `seriesFolder` emptied and `reason` set, when the
// project's name cannot be a folder name.
bool GetBackupSeriesFolder(const wxString& projectPath, const wxString& backupFolder, wxString& seriesFolder,
                           wxString* reason = nullptr);

// The preferences "MaxBackups" (default 5; 0 or below turns backups off and
// gives 0) and "BackupFolder" (default: the "backups" folder of the user
// folder) from the settings object.
void GetBackupSettings(int& maxBackups, wxString& backupFolder);

// Removes the backups in progress that a killed save left in the project's
// series folder (see MakeNumberedBackup), and nothing else.
void RemoveStaleBackupFiles(const wxString& projectPath, const wxString& backupFolder);

// Keeps a numbered copy of the project file before it is overwritten.
// `maxBackups` 0 (or below) turns backups off: nothing is created or touched
// and the result is true. Otherwise the series folder is created with every
// missing parent; a project file that does not exist yet (a first save) is
// not copied and gives true. The copy is a hard link of the file (through a
// symbolic link, of its target), or a copy of its bytes where no link can be
// made (another file system). It is made under a temporary name in the series
// folder (".<project file name>.<6 letters or digits>.tmp"; such files a
// killed save left are removed first) and renamed to its number only when
// complete, and only then is a full series rotated, so a failed copy leaves
// every older copy as it was. False, with `reason` set, when the folder cannot be made, the copy
// fails, or dropping or renumbering an old copy fails (the copies renamed so
// far keep their new numbers; the next run starts from the copies present).
// A series whose limit was lowered does not shrink: it keeps its length and
// drops one copy per backup.
bool MakeNumberedBackup(const wxString& projectPath, const wxString& backupFolder, int maxBackups,
                        wxString* reason = nullptr);
