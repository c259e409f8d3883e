#pragma once
// Paths, folders and files: splitting and changing file names, creating,
// copying and deleting folder trees, MIME types, writing a block of bytes held
// by the program, the pieces of a safe file replacement (temporary files,
// links, folder sync), the application folder and the lightbox style folders.
// Paths use "/" as separator. Nothing here shows a dialog; only wxCopyDir logs.

#include <wx/string.h>

#include <cstddef>
#include <functional>

class CLoomObject;
class wxOutputStream;

// ---- Path texts (no file-system access) -----------------------------------

// The last component of the path with its extension (/a/b/c.png -> c.png).
wxString ExtractFileName(const wxString& path);

// The extension of the last component in lower case without the dot; empty
// when there is none (a name whose only dot is its first character has none).
wxString GetFileExtension(const wxString& path);

// The text up to and including the last "." anywhere in the path followed by
// the new extension (given without dot); the path unchanged without a ".".
wxString ChangeFileExtension(const wxString& path, const wxString& extension);

// The path taken as a folder: its last folder component; "Folder" when it has
// none ("/"); empty for an empty path.
wxString GetFolderName(const wxString& path);

// The text with "/" appended unless it already ends in "/" ("" gives "/").
wxString AddTrailingSlash(const wxString& text);

// ---- Safe names ------------------------------------------------------------

// Joins one name taken from project or outside data to a base folder. The name
// must be a single component: not empty, not "." or "..", and without "/",
// NUL or control characters. On success `result` is base + "/" + name, which
// stays under base; on refusal `result` is emptied and `reason` (when given)
// says why.
bool SafeJoinPath(const wxString& base, const wxString& name, wxString& result, wxString* reason = nullptr);

// The same for a relative path of several components separated by "/" (an
// archive entry, say): every component must pass the test above; an absolute
// path is refused.
bool SafeJoinRelativePath(const wxString& base, const wxString& relative, wxString& result,
                          wxString* reason = nullptr);

// ---- Folders and files -----------------------------------------------------

// Creates the folder and every missing parent (permissions 0777 before the
// file-creation mask); true when the folder exists afterwards.
bool MakeDirectory(const wxString& path);

// Deletes a folder tree. A path of 6 characters or fewer, a path that is not a
// folder and a symbolic link are refused. Links inside the tree are removed as
// links; what they point to is never touched. True when the folder is gone.
bool DeleteDirectory(const wxString& path);

// Copies a folder tree, hidden entries included. Files already present in the
// target are left untouched; symbolic links are copied as links (their targets
// are never read or written); anything that is neither a file, a folder nor a
// link (a FIFO, a device) cannot be copied. Logs its errors; false when the
// source is missing, the target cannot be created or anything could not be
// copied (the copy may then be partial).
bool wxCopyDir(const wxString& source, const wxString& target);

// Sets `mime` from the desktop's MIME database by the file's extension
// ("application/octet-stream" when the database knows the extension but has no
// type for it); leaves it unchanged when the extension is unknown.
void GetMimeType(const wxString& file, wxString& mime);

// Writes a block of bytes held by the program as folder/name, replacing an
// existing file. Reports nothing; a name that is not a plain file name, or a
// file that cannot be written, leaves nothing behind.
void WriteEmbeddedFile(const wxString& name, const wxString& folder, const void* data, size_t size);

// ---- Files written into shared folders ----------------------------------------

// Writes the file `target` in a folder that is not the program's alone (the
// unpacked data of a template, a saved template) without ever following a
// symbolic link: `write` fills a fresh temporary file of a random name beside
// the target, created exclusively and never through a link (O_CREAT | O_EXCL |
// O_NOFOLLOW), which is then renamed over the target. The rename replaces a
// link standing at the target itself, never what it points to. A plain file
// replaced keeps its permissions; a new one gets 0666 before the file-creation
// mask. `write` answers whether it wrote everything; it is not called when the
// temporary file cannot be created. On failure the temporary file is removed,
// the target is left as it was and `reason` (when given) says why.
bool WriteIntoSharedFolder(const wxString& target, const std::function<bool(wxOutputStream&)>& write,
                           wxString* reason = nullptr);
// The same with a block of bytes.
bool WriteIntoSharedFolder(const wxString& target, const void* data, size_t size, wxString* reason = nullptr);

// ---- Replacing a file safely -----------------------------------------------
// A save writes a hidden temporary file beside the file it replaces,
// ".<name>.<6 letters or digits>.tmp" (".site.lmr.a8Zk3Q.tmp"), and renames it
// over that file only when complete.

// The file a save to `path` replaces: `path` itself, or the end of the chain
// of symbolic links starting at `path` (a relative link taken against its own
// folder; a link to a missing file gives that file). A chain of more than 40
// links gives `path`.
wxString ResolveSaveTarget(const wxString& path);

// A new name for a temporary file beside `target`, in the pattern above. The
// name is not reserved: CreateTempFileBeside creates one safely.
wxString MakeTempNameBeside(const wxString& target);

// True when `name` (a name without folder) follows the temporary-file
// pattern for a file named `targetName`.
bool IsTempNameFor(const wxString& name, const wxString& targetName);

// Creates a new temporary file beside `target` for writing: created
// exclusively, never through a symbolic link, with the permissions of the
// existing `target` (a plain file), else 0666 before the file-creation mask.
// Returns the open descriptor and sets `tempPath`; -1 (errno set) on failure,
// with nothing left behind.
int CreateTempFileBeside(const wxString& target, wxString& tempPath);

// Removes the plain files of `folder` whose names follow the temporary-file
// pattern for `targetName` (left by a killed save); links, folders and every
// other name stay. An empty folder is the current one. Returns how many were
// removed.
int RemoveStaleTempFiles(const wxString& folder, const wxString& targetName);

// Flushes the folder's entries to the disk (after a rename in it). An empty
// folder is the current one. False when the folder cannot be opened (it must
// be readable) or the sync fails; true where the file system cannot sync a
// folder at all.
bool SyncFolder(const wxString& folder);

// Gives the plain file `source` a second name `target`, which must not
// exist: a hard link where the file system allows one, else an exclusive
// copy with the source's permissions. A symbolic link at `source` is refused.
// False when neither works; a failed copy leaves nothing behind.
bool LinkOrCopyFile(const wxString& source, const wxString& target);

// ---- The application folder ------------------------------------------------

// The application folder (the program's shipped data): the environment
// variable `variableName` when it is set and not empty; else the folder of the
// running program (/proc/self/exe); else GetInstallDataFolder(). The program
// path, current folder and application name are accepted for the start-up call
// but not used: the current folder and a search of PATH are never trusted.
wxString FindAppPath(const wxString& programPath, const wxString& currentFolder, const wxString& variableName,
                     const wxString& appName);

// The installed data folder: <install prefix>/share/loomwright, the prefix
// given at build time (LOOM_INSTALL_PREFIX), "/usr/local" by default.
wxString GetInstallDataFolder();

// ---- Lightbox styles -------------------------------------------------------
// A style is a sub-folder of the application folder's "lightbox" folder.

// Application folder / "lightbox" / style / "lightbox.ini"; empty when the
// style is not a plain folder name.
wxString GetLightboxIniPath(const wxString& style);

// False only when the style's "lightbox.ini" sets "jquery" in its "/init"
// group to exactly "false"; true otherwise (also when the file is missing).
bool LightboxNeedsJQuery(const wxString& style);

// True when user folder / "lightbox" / "fancybox" holds "jquery.fancybox.min.js".
bool HasFancyboxScript();

// The style-sheet and script tags that include the style's files in a page:
// style sheets, then the first scripts, then the other scripts. Empty when the
// style folder does not exist. The object is accepted for callers that pass
// the object asking; it does not change the result.
wxString BuildIncludeTags(const wxString& style, const CLoomObject* object = nullptr);
