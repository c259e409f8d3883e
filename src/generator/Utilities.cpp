#include "generator/HtmlGenerator.h"

#include "util/Files.h"
#include "util/LoomAppServices.h"
#include "util/TextHelpers.h"

#include <wx/filename.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

bool ReplaceFirst(const wxString& find, const wxString& replacement, wxString& text) {
  const size_t at = text.find(find);
  if (at == wxString::npos) return false;
  text.replace(at, find.length(), replacement);
  return true;
}

wxString CHtmlGenerator::GetSiteVariable(const wxString& name, const wxString& defaultValue) const {
  if (m_doc == nullptr) return defaultValue;
  for (const wxString& entry : m_siteVariables) {
    if (GetDelimitedField(entry, 0).IsSameAs(name, false)) return GetDelimitedField(entry, 1);
  }
  return defaultValue;
}

wxString CHtmlGenerator::GetPublishFolder(const wxString& pageFolder, const wxString& fileName) {
  wxString name = LoomApp().GetTargetFolder(fileName);
  // Without an output folder only the name is wanted: nothing is created
  // (a bare name would be made in the current folder).
  if (pageFolder.empty()) return name;
  if (name.empty()) {
    MakeDirectory(pageFolder);
    return name;
  }
  // The folder name comes from the project's file-type list: it must stay
  // below the output folder.
  wxString folder;
  if (!SafeJoinRelativePath(pageFolder, name, folder)) return wxString();
  if (!wxFileName::DirExists(folder)) MakeDirectory(folder);
  return name;
}

namespace {

// True when the path names a regular file holding exactly these bytes. A
// site written again (every page of a run writes the same library files)
// then keeps the file instead of creating it anew.
bool HoldsSameBytes(const wxString& path, const std::string& bytes) {
  const int fd = open(path.fn_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return false;
  struct stat info {};
  bool same = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && static_cast<size_t>(info.st_size) == bytes.size();
  if (same) {
    std::string existing(bytes.size(), '\0');
    size_t done = 0;
    while (done < existing.size()) {
      const ssize_t n = read(fd, existing.data() + done, existing.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    same = done == existing.size() && existing == bytes;
  }
  close(fd);
  return same;
}

}  // namespace

bool CHtmlGenerator::WriteFileBytes(const wxString& path, const std::string& bytes) {
  if (HoldsSameBytes(path, bytes)) return true;
  const int fd = open(path.fn_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) {
    ReportFailure(path, wxString::FromUTF8(std::strerror(errno)));
    return false;
  }
  size_t done = 0;
  int error = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = errno;
      break;
    }
    done += static_cast<size_t>(n);
  }
  if (close(fd) != 0 && error == 0) error = errno;
  if (error != 0) {
    ReportFailure(path, wxString::FromUTF8(std::strerror(error)));
    return false;
  }
  return true;
}

bool CHtmlGenerator::WriteTextFile(const wxString& path, const wxString& text, bool bom) {
  std::string bytes;
  if (bom) bytes = "\xEF\xBB\xBF";
  const wxScopedCharBuffer utf8 = text.utf8_str();
  bytes.append(utf8.data(), utf8.length());
  return WriteFileBytes(path, bytes);
}
