#include "generator/HtmlGenerator.h"

#include "util/BuiltinFiles.h"
#include "util/Files.h"
#include "util/Geometry.h"
#include "util/LoomAppServices.h"
#include "util/TextHelpers.h"

#include <wx/filename.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <functional>
#include <map>
#include <mutex>
#include <string_view>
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

namespace {

// True when the path names a regular file holding exactly these bytes. A
// site written again (every page of a run writes the same library files)
// then keeps the file instead of creating it anew.
bool HoldsSameBytes(const wxString& path, std::string_view bytes) {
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
    same = done == existing.size() && std::string_view(existing) == bytes;
  }
  close(fd);
  return same;
}

}  // namespace

bool WriteBytesToFile(const wxString& path, std::string_view bytes, wxString& reason) {
  if (HoldsSameBytes(path, bytes)) return true;
  const int fd = open(path.fn_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) {
    reason = wxString::FromUTF8(std::strerror(errno));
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
    reason = wxString::FromUTF8(std::strerror(error));
    return false;
  }
  return true;
}

bool CHtmlGenerator::WriteFileBytes(const wxString& path, std::string_view bytes) {
  wxString reason;
  if (WriteBytesToFile(path, bytes, reason)) return true;
  ReportFailure(path, reason);
  return false;
}

// Page texts are mostly ASCII, which is copied a character at a time; a lone
// surrogate half (which no valid text holds) becomes U+FFFD.
void AppendUtf8(std::string& out, const wxString& text) {
  const wchar_t* data = text.wc_str();
  const size_t length = text.length();
  // The ASCII run at the start goes in one piece.
  const size_t start = out.size();
  out.resize(start + length);
  size_t ascii = 0;
  while (ascii < length && static_cast<unsigned>(data[ascii]) < 0x80) {
    out[start + ascii] = static_cast<char>(data[ascii]);
    ++ascii;
  }
  out.resize(start + ascii);
  for (size_t i = ascii; i < length; ++i) {
    const wxUniChar::value_type c = static_cast<wxUniChar::value_type>(data[i]);
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      const wxUniChar::value_type v = (c >= 0xD800 && c <= 0xDFFF) ? 0xFFFD : c;
      out += static_cast<char>(0xE0 | (v >> 12));
      out += static_cast<char>(0x80 | ((v >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (v & 0x3F));
    } else if (c <= 0x10FFFF) {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += "\xEF\xBF\xBD";
    }
  }
}

bool CHtmlGenerator::WriteTextFile(const wxString& path, const wxString& text, bool bom) {
  std::string bytes;
  bytes.reserve(text.length() + 16);
  if (bom) bytes = "\xEF\xBB\xBF";
  AppendUtf8(bytes, text);
  return WriteFileBytes(path, bytes);
}

namespace {

// What a built-in file written (or found) at a path looked like then: while
// the file is still that file, unchanged, and the program's copy the same,
// a later page of the run need not look at its bytes again.
struct WrittenBuiltin {
  const char* data = nullptr;
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  struct timespec modified {};
};

std::mutex g_builtinsMutex;
std::map<wxString, WrittenBuiltin>& WrittenBuiltins() {
  static std::map<wxString, WrittenBuiltin> written;
  return written;
}

bool StatOf(const wxString& path, struct stat& info) {
  return lstat(path.fn_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool SameStat(const WrittenBuiltin& known, const struct stat& info) {
  return known.device == info.st_dev && known.inode == info.st_ino && known.size == info.st_size &&
         known.modified.tv_sec == info.st_mtim.tv_sec && known.modified.tv_nsec == info.st_mtim.tv_nsec;
}

}  // namespace

bool CHtmlGenerator::WriteBuiltinFile(const wxString& path, const wxString& name) {
  const std::string_view bytes = FindBuiltinFile(name.utf8_string());
  if (bytes.data() == nullptr) {
    ReportFailure(path, L"the program carries no copy of this file");
    return false;
  }
  struct stat info {};
  {
    std::lock_guard<std::mutex> lock(g_builtinsMutex);
    auto known = WrittenBuiltins().find(path);
    if (known != WrittenBuiltins().end() && known->second.data == bytes.data() && StatOf(path, info) &&
        SameStat(known->second, info))
      return true;
  }
  if (!WriteFileBytes(path, bytes)) return false;
  if (StatOf(path, info)) {
    WrittenBuiltin entry;
    entry.data = bytes.data();
    entry.device = info.st_dev;
    entry.inode = info.st_ino;
    entry.size = info.st_size;
    entry.modified = info.st_mtim;
    std::lock_guard<std::mutex> lock(g_builtinsMutex);
    WrittenBuiltins()[path] = entry;
  }
  return true;
}

size_t ReplaceEvery(wxString& text, const wxString& find, const wxString& with) {
  if (find.empty() || text.length() < find.length()) return 0;
  const wchar_t* const begin = text.wc_str();
  const wchar_t* const end = begin + text.length();
  const wchar_t* const pattern = find.wc_str();
  const std::boyer_moore_horspool_searcher searcher(pattern, pattern + find.length());
  const wchar_t* hit = std::search(begin, end, searcher);
  if (hit == end) return 0;
  wxString out;
  out.reserve(text.length());
  const wchar_t* copied = begin;
  size_t count = 0;
  while (hit != end) {
    out.append(copied, size_t(hit - copied));
    out += with;
    copied = hit + find.length();
    ++count;
    hit = std::search(copied, end, searcher);
  }
  out.append(copied, size_t(end - copied));
  text.swap(out);
  return count;
}
