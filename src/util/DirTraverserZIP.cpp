#include "util/DirTraverserZIP.h"

#include <wx/datetime.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/zipstrm.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <vector>

namespace {

bool IsSymLink(const wxString& path) {
  struct stat st;
  return lstat(path.fn_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

// The path with every link resolved; empty when it does not resolve.
wxString RealPath(const wxString& path) {
  char* resolved = realpath(path.fn_str(), nullptr);
  if (!resolved) return wxString();
  wxString out = wxString(resolved, *wxConvFileName);
  free(resolved);
  return out;
}

// `path` relative to `folder` when it lies below it, as "a/b/c"; empty
// otherwise (also for the folder itself).
wxString RelativeInside(const wxString& path, const wxString& folder) {
  if (path.empty() || folder.empty()) return wxString();
  wxString prefix = folder;
  if (!prefix.EndsWith(wxFILE_SEP_PATH)) prefix += wxFILE_SEP_PATH;
  wxString rest;
  return path.StartsWith(prefix, &rest) ? rest : wxString();
}

// The components of a relative path; false when it is empty, absolute or has
// an empty, "." or ".." component, which the walk never hands over.
bool SplitRelative(const wxString& relative, std::vector<wxString>& parts) {
  parts.clear();
  if (relative.empty() || relative.StartsWith("/")) return false;
  size_t start = 0;
  for (;;) {
    const size_t slash = relative.find('/', start);
    const wxString part = relative.substr(start, slash == wxString::npos ? wxString::npos : slash - start);
    if (part.empty() || part == "." || part == "..") return false;
    parts.push_back(part);
    if (slash == wxString::npos) return true;
    start = slash + 1;
  }
}

// A descriptor closed when it goes out of scope.
class CFd {
 public:
  explicit CFd(int fd = -1) : m_fd(fd) {}
  ~CFd() { Reset(); }
  CFd(const CFd&) = delete;
  CFd& operator=(const CFd&) = delete;
  int Get() const { return m_fd; }
  void Reset(int fd = -1) {
    if (m_fd >= 0) close(m_fd);
    m_fd = fd;
  }

 private:
  int m_fd;
};

// How opening an entry below the base folder ended.
enum class OpenResult { kFile, kLink, kOther, kFailed };

// Opens parts[0]/parts[1]/... below the folder open as `baseFd`, following no
// link on the way: every folder is opened from its parent's descriptor with
// O_NOFOLLOW, so a folder or file swapped for a link after it was listed is
// met as a link, never passed through. The last part is looked at first and
// opened only when it is a regular file; O_NONBLOCK keeps an entry swapped for
// a FIFO meanwhile from blocking the open, and what was opened is looked at
// again. On kFile `fd` holds the open file and `st` its status.
OpenResult OpenInside(int baseFd, const std::vector<wxString>& parts, CFd& fd, struct stat& st) {
  if (baseFd < 0 || parts.empty()) return OpenResult::kFailed;
  CFd folder;
  int at = baseFd;
  for (size_t i = 0; i + 1 < parts.size(); ++i) {
    const int next = openat(at, parts[i].fn_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (next < 0) return errno == ELOOP || errno == ENOTDIR ? OpenResult::kLink : OpenResult::kFailed;
    folder.Reset(next);
    at = next;
  }
  const wxCharBuffer name = parts.back().fn_str();
  if (fstatat(at, name, &st, AT_SYMLINK_NOFOLLOW) != 0) return OpenResult::kFailed;
  if (S_ISLNK(st.st_mode)) return OpenResult::kLink;
  if (!S_ISREG(st.st_mode)) return OpenResult::kOther;
  const int file = openat(at, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (file < 0) {
    if (errno == ELOOP) return OpenResult::kLink;
    return errno == ENXIO ? OpenResult::kOther : OpenResult::kFailed;
  }
  fd.Reset(file);
  if (fstat(file, &st) != 0) return OpenResult::kFailed;
  return S_ISREG(st.st_mode) ? OpenResult::kFile : OpenResult::kOther;
}

// An entry stamped now, made on Unix with the file's permission bits, whose
// non-ASCII name is marked as UTF-8. (Readers take the names of an entry made
// on MS-DOS for its old code page whatever the flag says.)
class Utf8ZipEntry : public wxZipEntry {
 public:
  Utf8ZipEntry(const wxString& name, int mode) : wxZipEntry(name, wxDateTime::Now()) {
    SetSystemMadeBy(wxZIP_SYSTEM_UNIX);
    SetMode(mode);
    if (!name.IsAscii()) SetFlags(GetFlags() | wxZIP_LANG_ENC_UTF8);
  }
};

}  // namespace

wxDirTraverserZIP::wxDirTraverserZIP(wxZipOutputStream& archive, const wxString& baseFolder)
    : m_archive(&archive), m_baseFolder(baseFolder), m_realBase(RealPath(baseFolder)) {
  // The base folder itself may be reached through a link (the caller chose
  // it); everything below it is opened from this descriptor.
  if (!m_realBase.empty()) m_baseFd = open(m_realBase.fn_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

wxDirTraverserZIP::~wxDirTraverserZIP() {
  if (m_baseFd >= 0) close(m_baseFd);
}

wxDirTraverseResult wxDirTraverserZIP::OnFile(const wxString& filename) {
  wxFileName name(filename);
  name.MakeRelativeTo(m_baseFolder);
  const wxString entryName = name.GetFullPath();
  std::vector<wxString> parts;
  if (!SplitRelative(entryName, parts)) {
    m_failedPath = filename;
    return wxDIR_STOP;
  }
  CFd fd;
  struct stat st;
  OpenResult opened = OpenInside(m_baseFd, parts, fd, st);
  if (opened == OpenResult::kLink) {
    // A link is stored, with its target's contents, only when it ends at a
    // regular file inside the folder; that file is then opened as any other,
    // from the base folder without following links.
    wxLogTrace("lw-archive", "%s is a link", filename);
    std::vector<wxString> targetParts;
    const bool inside = SplitRelative(RelativeInside(RealPath(filename), m_realBase), targetParts);
    opened = inside ? OpenInside(m_baseFd, targetParts, fd, st) : OpenResult::kLink;
    if (opened != OpenResult::kFile) {
      m_skippedLinks.Add(filename);
      return wxDIR_CONTINUE;
    }
  }
  if (opened == OpenResult::kOther) {
    m_skippedOthers.Add(filename);
    return wxDIR_CONTINUE;
  }
  // Opened first, so that an unreadable file leaves no empty entry behind.
  // The caller reports the stopped walk; nothing is logged here.
  if (opened != OpenResult::kFile) {
    m_failedPath = filename;
    return wxDIR_STOP;
  }
  // Names are written as UTF-8 (the archive's default conversion); say so in
  // the entry, or readers take non-ASCII names for their old code page.
  auto* entry = new Utf8ZipEntry(entryName, static_cast<int>(st.st_mode & 0777));
  if (!m_archive->PutNextEntry(entry)) {
    m_failedPath = filename;
    return wxDIR_STOP;
  }
  std::vector<char> buffer(64 * 1024);
  for (;;) {
    const ssize_t n = read(fd.Get(), buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      m_failedPath = filename;
      return wxDIR_STOP;
    }
    if (n == 0) break;
    if (!m_archive->Write(buffer.data(), static_cast<size_t>(n)).IsOk()) break;
  }
  if (!m_archive->IsOk()) {
    m_failedPath = filename;
    return wxDIR_STOP;
  }
  return wxDIR_CONTINUE;
}

wxDirTraverseResult wxDirTraverserZIP::OnDir(const wxString& dirname) {
  if (IsSymLink(dirname)) {
    m_skippedLinks.Add(dirname);
    return wxDIR_IGNORE;
  }
  return wxDIR_CONTINUE;
}
