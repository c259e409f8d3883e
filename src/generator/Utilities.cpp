#include "generator/HtmlGenerator.h"

#include "util/Files.h"
#include "util/Geometry.h"
#include "util/LoomAppServices.h"
#include "util/TextHelpers.h"

#include <wx/filename.h>

#include <fcntl.h>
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

wxRect CHtmlGenerator::DisplayRect(const CLoomObject& object) {
  wxRect rect = object.UsesOwnRectForLayout() ? object.GetRect() : object.GetDrawRect();
  NormalizeRect(rect);
  if (!object.IsBorderBox()) {
    rect.height -= object.GetBorderWidth(1) + object.GetBorderWidthBottom(1);
    rect.width -= object.GetBorderWidthLeft(1) + object.GetBorderWidthRight(1);
    rect.height -= object.GetPaddingTop() + object.GetPaddingBottom();
    rect.width -= object.GetPaddingLeft() + object.GetPaddingRight();
  }
  if (object.GetRotation() == 0) {
    rect.height -= object.GetMarginTop() + object.GetMarginBottom();
    rect.width -= object.GetMarginLeft() + object.GetMarginRight();
  }
  return rect;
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

bool CHtmlGenerator::WriteTextFile(const wxString& path, const wxString& text, bool bom) {
  const int fd = open(path.fn_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) {
    ReportFailure(path, wxString::FromUTF8(std::strerror(errno)));
    return false;
  }
  std::string bytes;
  if (bom) bytes = "\xEF\xBB\xBF";
  const wxScopedCharBuffer utf8 = text.utf8_str();
  bytes.append(utf8.data(), utf8.length());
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
