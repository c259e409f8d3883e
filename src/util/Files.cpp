#include "util/Files.h"

#include "util/LoomAppServices.h"

#include <wx/convauto.h>
#include <wx/dir.h>
#include <wx/file.h>
#include <wx/fileconf.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/fs_mem.h>
#include <wx/log.h>
#include <wx/mimetype.h>
#include <wx/mstream.h>
#include <wx/stream.h>
#include <wx/utils.h>
#include <wx/wfstream.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace {

// What a path is, without following a symbolic link at its end.
enum class EntryKind { kMissing, kFile, kFolder, kLink, kOther };

EntryKind KindOf(const wxString& path) {
  struct stat st;
  if (lstat(path.fn_str(), &st) != 0) return EntryKind::kMissing;
  if (S_ISLNK(st.st_mode)) return EntryKind::kLink;
  if (S_ISDIR(st.st_mode)) return EntryKind::kFolder;
  if (S_ISREG(st.st_mode)) return EntryKind::kFile;
  return EntryKind::kOther;
}

wxString JoinName(const wxString& folder, const wxString& name) {
  if (folder.empty() || folder.Last() == '/') return folder + name;
  return folder + "/" + name;
}

// The names of a folder in the order the listing returns them. With
// wxDIR_NO_FOLLOW a link to a folder is listed among the files, so links are
// never entered; callers classify each name with KindOf.
bool ListFolder(const wxString& folder, bool withHidden, std::vector<wxString>& names) {
  wxLogNull quiet;
  wxDir dir(folder);
  if (!dir.IsOpened()) return false;
  int flags = wxDIR_FILES | wxDIR_DIRS | wxDIR_NO_FOLLOW;
  if (withHidden) flags |= wxDIR_HIDDEN;
  wxString name;
  for (bool more = dir.GetFirst(&name, wxEmptyString, flags); more; more = dir.GetNext(&name))
    names.push_back(name);
  return true;
}

// Removes a folder with everything in it, hidden entries included, removing
// links as links.
bool RemoveTree(const wxString& folder) {
  std::vector<wxString> names;
  if (!ListFolder(folder, true, names)) return false;
  for (const wxString& name : names) {
    wxString path = JoinName(folder, name);
    EntryKind kind = KindOf(path);
    if (kind == EntryKind::kFolder) {
      if (!RemoveTree(path)) return false;
    } else if (kind != EntryKind::kMissing && unlink(path.fn_str()) != 0) {
      return false;
    }
  }
  return rmdir(folder.fn_str()) == 0;
}

bool IsControl(wxUniChar c) {
  unsigned v = c.GetValue();
  return v < 0x20 || (v >= 0x7f && v <= 0x9f);
}

bool CheckComponent(const wxString& name, wxString* reason) {
  auto refuse = [&](const char* why) {
    if (reason) *reason = wxString::Format("\"%s\" %s", name, why);
    return false;
  };
  if (name.empty()) return refuse("is an empty name");
  if (name == "." || name == "..") return refuse("names a folder itself, not an entry in it");
  for (wxUniChar c : name) {
    if (c == '/') return refuse("contains \"/\"");
    if (c == 0) return refuse("contains a NUL character");
    if (IsControl(c)) return refuse("contains a control character");
  }
  return true;
}

wxString FolderOf(const wxString& path) {
  int slash = path.Find('/', true);
  if (slash == wxNOT_FOUND) return wxString();
  if (slash == 0) return "/";
  return path.Left(slash);
}

// Copies one plain file without following links on either side and without
// replacing anything: the target is created exclusively. Keeps the source's
// permission bits, as the framework's file copy does.
bool CopyPlainFile(const wxString& source, const wxString& target) {
  int in = open(source.fn_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (in < 0) return false;
  struct stat st;
  if (fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(in);
    return false;
  }
  int out = open(target.fn_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (out < 0) {
    close(in);
    return false;
  }
  bool ok = true;
  std::vector<char> buffer(1 << 16);
  for (;;) {
    ssize_t got = read(in, buffer.data(), buffer.size());
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    for (ssize_t done = 0; done < got;) {
      ssize_t put = write(out, buffer.data() + done, static_cast<size_t>(got - done));
      if (put < 0) {
        if (errno == EINTR) continue;
        ok = false;
        break;
      }
      done += put;
    }
    if (!ok) break;
  }
  if (ok && fchmod(out, st.st_mode & 0777) != 0) ok = false;
  if (close(out) != 0) ok = false;
  close(in);
  if (!ok) unlink(target.fn_str());
  return ok;
}

bool CopyLink(const wxString& source, const wxString& target) {
  std::vector<char> buffer(PATH_MAX + 1);
  ssize_t n = readlink(source.fn_str(), buffer.data(), buffer.size() - 1);
  if (n < 0) return false;
  buffer[static_cast<size_t>(n)] = '\0';
  return symlink(buffer.data(), target.fn_str()) == 0;
}

wxString RealPath(const wxString& path) {
  char* resolved = realpath(path.fn_str(), nullptr);
  if (!resolved) return wxString();
  wxString result(resolved, *wxConvFileName);
  free(resolved);
  return result;
}

void LogCopyFailure(const wxString& from, const wxString& to) {
  wxLogError("Could not copy %s to %s !", from, to);
}

// `inner` copies are of sub-folders found in the tree: their target must be a
// real folder, never a link that would carry the copy elsewhere.
bool CopyTree(const wxString& sourceIn, const wxString& targetIn, bool inner) {
  if (sourceIn.empty()) {
    wxLogError("%s does not exist!\r\nCan not copy directory", sourceIn);
    return false;
  }
  if (targetIn.empty()) {
    wxLogError("%s could not be created!", targetIn);
    return false;
  }
  wxString source = sourceIn;
  wxString target = targetIn;
  if (source.Last() != '/' && source.Last() != '\\') source += "/";
  if (target.Last() != '/' && target.Last() != '\\') target += "/";

  if (!wxDirExists(source)) {
    wxLogError("%s does not exist!\r\nCan not copy directory", source);
    return false;
  }
  if (inner) {
    EntryKind kind = KindOf(targetIn);
    if (kind == EntryKind::kMissing) {
      if (mkdir(targetIn.fn_str(), 0777) != 0) {
        wxLogError("%s could not be created!", target);
        return false;
      }
    } else if (kind != EntryKind::kFolder) {
      LogCopyFailure(sourceIn, targetIn);
      return false;
    }
  } else {
    bool created = false;
    if (!wxDirExists(target)) {
      if (!MakeDirectory(target)) {
        wxLogError("%s could not be created!", target);
        return false;
      }
      created = true;
    }
    // A target inside the source would be copied into itself without end.
    wxString realSource = RealPath(source);
    wxString realTarget = RealPath(target);
    if (realSource.empty() || realTarget.empty() || realTarget == realSource ||
        realTarget.StartsWith(AddTrailingSlash(realSource))) {
      if (created) rmdir(targetIn.fn_str());
      LogCopyFailure(source, target);
      return false;
    }
  }

  std::vector<wxString> names;
  if (!ListFolder(source, true, names)) {
    LogCopyFailure(source, target);
    return false;
  }
  for (const wxString& name : names) {
    wxString from = source + name;
    wxString to = target + name;
    switch (KindOf(from)) {
      case EntryKind::kFolder:
        if (!CopyTree(from, to, true)) return false;
        break;
      case EntryKind::kFile:
        if (KindOf(to) != EntryKind::kMissing) break;  // existing entries are left as they are
        if (!CopyPlainFile(from, to)) {
          LogCopyFailure(from, to);
          return false;
        }
        break;
      case EntryKind::kLink:
        if (KindOf(to) != EntryKind::kMissing) break;
        if (!CopyLink(from, to)) {
          LogCopyFailure(from, to);
          return false;
        }
        break;
      case EntryKind::kMissing:  // vanished since the listing
      case EntryKind::kOther:    // FIFOs, sockets and devices cannot be copied as data
        LogCopyFailure(from, to);
        return false;
    }
  }
  return true;
}

// Empty while the folder is not known: a relative path would be looked up in
// the current folder.
wxString LightboxFolder() {
  const wxString& app = LoomApp().GetAppFolder();
  return app.empty() ? wxString() : JoinName(app, "lightbox");
}

wxString UserFancyboxFolder() {
  const wxString& user = LoomApp().GetUserFolder();
  return user.empty() ? wxString() : JoinName(user, "lightbox/fancybox");
}

}  // namespace

// ---- Path texts -------------------------------------------------------------

wxString ExtractFileName(const wxString& path) { return wxFileName(path, wxPATH_UNIX).GetFullName(); }

wxString GetFileExtension(const wxString& path) {
  wxString ext = wxFileName(path, wxPATH_UNIX).GetExt().Lower();
  ext.Replace(".", "");
  return ext;
}

wxString ChangeFileExtension(const wxString& path, const wxString& extension) {
  int dot = path.Find('.', true);
  if (dot == wxNOT_FOUND) return path;
  return path.Left(static_cast<size_t>(dot) + 1) + extension;
}

wxString GetFolderName(const wxString& path) {
  if (path.empty()) return wxString();
  wxArrayString dirs = wxFileName::DirName(path, wxPATH_UNIX).GetDirs();
  if (dirs.empty()) return "Folder";
  return dirs.Last();
}

wxString AddTrailingSlash(const wxString& text) {
  if (!text.empty() && text.Last() == '/') return text;
  return text + "/";
}

// ---- Safe names ---------------------------------------------------------------

bool SafeJoinPath(const wxString& base, const wxString& name, wxString& result, wxString* reason) {
  result.clear();
  if (base.empty()) {
    if (reason) *reason = "no base folder was given";
    return false;
  }
  if (!CheckComponent(name, reason)) return false;
  wxString joined = JoinName(base, name);
  // With the checks above this always holds; kept as the stated guarantee.
  if (!joined.StartsWith(AddTrailingSlash(base)) || joined.length() <= AddTrailingSlash(base).length()) {
    if (reason) *reason = wxString::Format("\"%s\" does not stay inside \"%s\"", name, base);
    return false;
  }
  result = joined;
  return true;
}

bool SafeJoinRelativePath(const wxString& base, const wxString& relative, wxString& result,
                          wxString* reason) {
  result.clear();
  if (relative.StartsWith("/")) {
    if (reason) *reason = wxString::Format("\"%s\" is an absolute path", relative);
    return false;
  }
  wxString path = base;
  // Split by hand: a tokenizer would drop empty components ("a//b").
  size_t start = 0;
  for (;;) {
    size_t slash = relative.find('/', start);
    wxString component = relative.substr(start, slash == wxString::npos ? wxString::npos : slash - start);
    wxString next;
    if (!SafeJoinPath(path, component, next, reason)) return false;
    path = next;
    if (slash == wxString::npos) break;
    start = slash + 1;
  }
  result = path;
  return true;
}

// ---- Folders and files -------------------------------------------------------

bool MakeDirectory(const wxString& path) {
  if (path.empty()) return false;
  if (!wxDirExists(path)) {
    wxLogNull quiet;
    wxFileName::Mkdir(path, 0777, wxPATH_MKDIR_FULL);
  }
  return wxDirExists(path);
}

bool DeleteDirectory(const wxString& path) {
  if (path.length() <= 6) return false;
  wxString folder = path;
  while (folder.length() > 1 && folder.Last() == '/') folder.RemoveLast();
  // A link is not a folder of ours to empty, even when it points at one.
  if (KindOf(folder) != EntryKind::kFolder) return false;

  std::vector<wxString> names;
  if (!ListFolder(folder, false, names)) return false;
  // Plain entries first (links among them, removed as links), then sub-folders.
  for (const wxString& name : names) {
    wxString entry = JoinName(folder, name);
    EntryKind kind = KindOf(entry);
    if (kind != EntryKind::kFolder && kind != EntryKind::kMissing && unlink(entry.fn_str()) != 0)
      return false;
  }
  for (const wxString& name : names) {
    wxString entry = JoinName(folder, name);
    if (KindOf(entry) == EntryKind::kFolder && !DeleteDirectory(entry)) return false;
  }
  // What is left are hidden entries.
  return RemoveTree(folder);
}

bool wxCopyDir(const wxString& source, const wxString& target) { return CopyTree(source, target, false); }

void GetMimeType(const wxString& file, wxString& mime) {
  wxString ext = wxFileName(file, wxPATH_UNIX).GetExt();
  if (ext.empty()) return;
  wxLogNull quiet;
  std::unique_ptr<wxFileType> type(wxTheMimeTypesManager->GetFileTypeFromExtension(ext));
  if (!type) return;
  wxString found;
  if (type->GetMimeType(&found) && !found.empty())
    mime = found;
  else
    mime = "application/octet-stream";
}

void WriteEmbeddedFile(const wxString& name, const wxString& folder, const void* data, size_t size) {
  wxString path;
  if (!SafeJoinPath(folder, name, path)) return;
  if (!data && size > 0) return;

  if (!wxFileSystem::HasHandlerForPath("memory:" + name)) wxFileSystem::AddHandler(new wxMemoryFSHandlerBase);

  wxLogNull quiet;
  std::vector<unsigned char> bytes;
  wxFileSystem fs;
  // An entry of that name may already belong to someone else: leave it alone
  // and write from the caller's block directly.
  std::unique_ptr<wxFSFile> existing(fs.OpenFile("memory:" + name));
  bool added = false;
  if (!existing) {
    wxMemoryFSHandlerBase::AddFile(name, data, size);
    added = true;
    std::unique_ptr<wxFSFile> entry(fs.OpenFile("memory:" + name));
    wxInputStream* stream = entry ? entry->GetStream() : nullptr;
    if (stream) {
      bytes.resize(size);
      stream->Read(bytes.data(), size);
      if (stream->LastRead() != size) bytes.clear();
    }
  }
  if (bytes.size() != size) {
    const auto* begin = static_cast<const unsigned char*>(data);
    bytes.assign(begin, begin + size);
  }

  // Written beside the target and renamed over it, so a failed write leaves
  // neither a half file nor a damaged old one.
  {
    wxTempFile out;
    if (out.Open(path) && (bytes.empty() || out.Write(bytes.data(), bytes.size()))) out.Commit();
  }
  if (added) wxMemoryFSHandlerBase::RemoveFile(name);
}

// ---- Files written into shared folders ------------------------------------------

namespace {

// Random letters and digits, for temporary names nobody can guess ahead.
const char kTagAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

wxString RandomTag(size_t length) {
  std::random_device device;
  std::uniform_int_distribution<int> pick(0, static_cast<int>(sizeof kTagAlphabet) - 2);
  wxString tag;
  for (size_t i = 0; i < length; ++i) tag += kTagAlphabet[pick(device)];
  return tag;
}

}  // namespace

bool WriteIntoSharedFolder(const wxString& target, const std::function<bool(wxOutputStream&)>& write,
                           wxString* reason) {
  auto fail = [&](const wxString& text) {
    if (reason) *reason = text;
    return false;
  };
  const int slash = target.Find('/', true);
  const wxString folder = slash == wxNOT_FOUND ? wxString() : target.Left(slash + 1);
  // Hidden while it is written, and short enough for any file name the target may have.
  const wxString stem = folder + "." + target.Mid(slash + 1).Left(200) + ".";

  wxString temporary;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temporary = stem + RandomTag(8) + ".part";
    fd = open(temporary.fn_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0)
    return fail(wxString::Format("File \"%s\" could not be opened for writing: %s", target, strerror(errno)));

  // A plain file replaced keeps its permissions (a link's target is not looked at).
  struct stat st;
  if (lstat(target.fn_str(), &st) == 0 && S_ISREG(st.st_mode)) fchmod(fd, st.st_mode & 07777);

  bool ok = false;
  {
    wxLogNull quiet;
    wxFile file(fd);  // owns the descriptor from here on
    {
      wxFileOutputStream raw(file);
      wxBufferedOutputStream out(raw);
      ok = write && write(out) && out.IsOk();
      ok = out.Close() && ok && raw.IsOk();
    }
    ok = file.Close() && ok;
  }
  if (ok && rename(temporary.fn_str(), target.fn_str()) == 0) return true;
  const int error = errno;
  unlink(temporary.fn_str());
  return fail(ok ? wxString::Format("File \"%s\" could not be replaced: %s", target, strerror(error))
                 : wxString::Format("File \"%s\" could not be written.", target));
}

bool WriteIntoSharedFolder(const wxString& target, const void* data, size_t size, wxString* reason) {
  if (!data && size > 0) {
    if (reason) *reason = wxString::Format("File \"%s\": no bytes to write.", target);
    return false;
  }
  return WriteIntoSharedFolder(
      target, [&](wxOutputStream& out) { return size == 0 || out.WriteAll(data, size); }, reason);
}

// ---- Replacing a file safely ------------------------------------------------------

namespace {
constexpr size_t kTempRandomLength = 6;
}  // namespace

wxString ResolveSaveTarget(const wxString& path) {
  wxString current = path;
  for (int hops = 0; hops <= 40; ++hops) {
    if (KindOf(current) != EntryKind::kLink) return current;
    std::vector<char> buffer(PATH_MAX + 1);
    const ssize_t n = readlink(current.fn_str(), buffer.data(), buffer.size() - 1);
    if (n <= 0) return current;
    const wxString link(buffer.data(), *wxConvFileName, static_cast<size_t>(n));
    if (link.StartsWith("/")) {
      current = link;
    } else {
      const wxString folder = FolderOf(current);
      current = folder.empty() ? link : JoinName(folder, link);
    }
  }
  return path;
}

wxString MakeTempNameBeside(const wxString& target) {
  const wxString name = "." + ExtractFileName(target) + "." + RandomTag(kTempRandomLength) + ".tmp";
  const wxString folder = FolderOf(target);
  return folder.empty() ? name : JoinName(folder, name);
}

bool IsTempNameFor(const wxString& name, const wxString& targetName) {
  const wxString prefix = "." + targetName + ".";
  if (targetName.empty() || !name.StartsWith(prefix) || !name.EndsWith(".tmp")) return false;
  if (name.length() != prefix.length() + kTempRandomLength + 4) return false;
  for (size_t i = prefix.length(); i < prefix.length() + kTempRandomLength; ++i) {
    const wxUniChar c = name[i];
    if (!c.IsAscii() || !std::strchr(kTagAlphabet, static_cast<char>(c))) return false;
  }
  return true;
}

int CreateTempFileBeside(const wxString& target, wxString& tempPath) {
  tempPath.clear();
  struct stat st;
  const bool keepMode = stat(target.fn_str(), &st) == 0 && S_ISREG(st.st_mode);
  for (int attempt = 0; attempt < 100; ++attempt) {
    const wxString candidate = MakeTempNameBeside(target);
    const int fd = open(candidate.fn_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return -1;
    }
    if (keepMode && fchmod(fd, st.st_mode & 0777) != 0) {
      const int error = errno;
      close(fd);
      unlink(candidate.fn_str());
      errno = error;
      return -1;
    }
    tempPath = candidate;
    return fd;
  }
  errno = EEXIST;
  return -1;
}

int RemoveStaleTempFiles(const wxString& folder, const wxString& targetName) {
  const wxString where = folder.empty() ? wxString(".") : folder;
  std::vector<wxString> names;
  if (!ListFolder(where, true, names)) return 0;
  int removed = 0;
  for (const wxString& name : names) {
    if (!IsTempNameFor(name, targetName)) continue;
    const wxString path = JoinName(where, name);
    if (KindOf(path) == EntryKind::kFile && unlink(path.fn_str()) == 0) ++removed;
  }
  return removed;
}

bool SyncFolder(const wxString& folder) {
  const wxString where = folder.empty() ? wxString(".") : folder;
  const int fd = open(where.fn_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  // A file system that cannot sync a folder says so with EINVAL.
  const bool ok = fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP;
  return close(fd) == 0 && ok;
}

bool LinkOrCopyFile(const wxString& source, const wxString& target) {
  if (KindOf(source) != EntryKind::kFile) return false;
  if (link(source.fn_str(), target.fn_str()) == 0) return true;
  if (errno == EEXIST) return false;
  // Another file system, or one without hard links: a copy.
  return CopyPlainFile(source, target);
}

// ---- The application folder --------------------------------------------------

wxString GetInstallDataFolder() {
#ifdef LOOM_INSTALL_PREFIX
  wxString prefix = wxString::FromUTF8(LOOM_INSTALL_PREFIX);
#else
  wxString prefix = "/usr/local";
#endif
  return JoinName(prefix, "share/loomwright");
}

wxString FindAppPath(const wxString& /*programPath*/, const wxString& /*currentFolder*/,
                     const wxString& variableName, const wxString& /*appName*/) {
  if (!variableName.empty()) {
    wxString value;
    if (wxGetEnv(variableName, &value) && !value.empty()) return value;
  }
  wxString program = RealPath("/proc/self/exe");
  if (!program.empty()) {
    wxString folder = FolderOf(program);
    if (!folder.empty()) return folder;
  }
  return GetInstallDataFolder();
}

// ---- Lightbox styles -------------------------------------------------------------

wxString GetLightboxIniPath(const wxString& style) {
  wxString folder;
  if (!SafeJoinPath(LightboxFolder(), style, folder)) return wxString();
  return folder + "/lightbox.ini";
}

bool LightboxNeedsJQuery(const wxString& style) {
  wxString path = GetLightboxIniPath(style);
  if (path.empty() || !wxFileName::FileExists(path)) return true;
  wxLogNull quiet;
  // The encoding is detected on the whole file here: the configuration's own
  // stream reader does not cope with UTF-16.
  wxFile file;
  if (!file.Open(path)) return true;
  wxFileOffset length = file.Length();
  if (length < 0 || length > (1 << 20)) return true;
  std::vector<char> bytes(static_cast<size_t>(length));
  if (length > 0 && file.Read(bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) return true;
  wxString text(bytes.data(), wxConvAuto(), bytes.size());
  wxScopedCharBuffer utf8 = text.utf8_str();
  wxMemoryInputStream in(utf8.data(), utf8.length());
  wxFileConfig config(in, wxConvUTF8);
  wxString value;
  config.Read("/init/jquery", &value, wxString());
  return value != "false";
}

bool HasFancyboxScript() {
  wxString folder = UserFancyboxFolder();
  return !folder.empty() && wxDirExists(folder) && wxFileName::FileExists(folder + "/jquery.fancybox.min.js");
}

wxString BuildIncludeTags(const wxString& style, const CLoomObject* /*object*/) {
  wxString folder;
  if (!SafeJoinPath(LightboxFolder(), style, folder)) return wxString();
  if (style == "fancybox") {
    wxString own = UserFancyboxFolder();
    if (!own.empty() && wxDirExists(own)) folder = own;
  }
  if (!wxDirExists(folder)) return wxString();

  auto scriptTag = [&](const wxString& relative) {
    return "<script type=\"text/javascript\" src=\"" + style + "/" + relative + "\"></script>\r\n";
  };
  auto isFirstScript = [](const wxString& n) {
    return n == "jquery.fancybox.pack.js" || n == "lightgallery.min.js";
  };

  wxString sheets, firstScripts, otherScripts;
  wxLogNull quiet;
  wxDir dir(folder);
  if (!dir.IsOpened()) return wxString();
  wxString entry;
  for (bool more = dir.GetFirst(&entry, wxEmptyString, wxDIR_FILES | wxDIR_DIRS); more;
       more = dir.GetNext(&entry)) {
    wxString entryPath = folder + "/" + entry;
    if (!wxDirExists(entryPath)) {
      if (entry == "jquery.fancybox.js") continue;
      if (isFirstScript(entry))
        firstScripts += scriptTag(entry);
      else if (entry.Contains(".js"))
        otherScripts += scriptTag(entry);
      else if (entry.Contains(".css"))
        sheets += "<link rel=\"stylesheet\" href=\"./" + style + "/" + entry + "\" type=\"text/css\">\r\n";
      continue;
    }
    wxDir sub(entryPath);
    if (!sub.IsOpened()) continue;
    wxString file;
    for (bool inner = sub.GetFirst(&file, "*.*", wxDIR_FILES); inner; inner = sub.GetNext(&file)) {
      if (file == "jquery.fancybox.js") continue;
      if (file.Contains(".js")) {
        wxString tag = scriptTag(entry + "/" + file);
        if (isFirstScript(file))
          firstScripts += tag;
        else
          otherScripts += tag;
      } else if (file.Contains(".css")) {
        sheets += "<link rel=\"stylesheet\" href=\"" + style + "/" + entry + "/" + file +
                  "\" type=\"text/css\">\r\n";
      }
    }
  }
  return sheets + firstScripts + otherScripts;
}
