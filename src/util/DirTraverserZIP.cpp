#include "util/DirTraverserZIP.h"

#include <wx/datetime.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <sys/stat.h>
#include <climits>
#include <cstdlib>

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

// True when `path` is `folder` or lies below it (both resolved).
bool IsInside(const wxString& path, const wxString& folder) {
  if (path.empty() || folder.empty()) return false;
  if (path == folder) return true;
  wxString prefix = folder;
  if (!prefix.EndsWith(wxFILE_SEP_PATH)) prefix += wxFILE_SEP_PATH;
  return path.StartsWith(prefix);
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

int PermissionBits(const wxString& path) {
  struct stat st;
  if (stat(path.fn_str(), &st) != 0) return 0644;
  return static_cast<int>(st.st_mode & 0777);
}

}  // namespace

wxDirTraverserZIP::wxDirTraverserZIP(wxZipOutputStream& archive, const wxString& baseFolder)
    : m_archive(&archive), m_baseFolder(baseFolder), m_realBase(RealPath(baseFolder)) {}

wxDirTraverseResult wxDirTraverserZIP::OnFile(const wxString& filename) {
  if (IsSymLink(filename)) {
    wxString target = RealPath(filename);
    if (!IsInside(target, m_realBase) || !wxFileName::FileExists(target)) {
      m_skippedLinks.Add(filename);
      return wxDIR_CONTINUE;
    }
  }
  wxFileName name(filename);
  name.MakeRelativeTo(m_baseFolder);
  const wxString entryName = name.GetFullPath();
  // Open first, so that an unreadable file leaves no empty entry behind. The
  // caller reports the stopped walk; nothing is logged here.
  wxLogNull quiet;
  wxFFileInputStream input(filename);
  if (!input.IsOk()) {
    m_failedPath = filename;
    return wxDIR_STOP;
  }
  // Names are written as UTF-8 (the archive's default conversion); say so in
  // the entry, or readers take non-ASCII names for their old code page.
  auto* entry = new Utf8ZipEntry(entryName, PermissionBits(filename));
  if (!m_archive->PutNextEntry(entry)) {
    m_failedPath = filename;
    return wxDIR_STOP;
  }
  m_archive->Write(input);
  if (!input.Eof() || !m_archive->IsOk()) {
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
