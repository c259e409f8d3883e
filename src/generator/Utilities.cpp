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
#include <array>
#include <cerrno>
#include <map>
#include <mutex>
#include <string_view>
#include <cstring>
#include <cwchar>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

namespace {

// Appends one character as UTF-8; a lone surrogate half (which no valid text
// holds) and a value beyond Unicode become U+FFFD.
void AppendUtf8Char(std::string& out, wxUniChar::value_type c) {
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

// Appends the characters [from, to), all ASCII, in one piece.
void AppendAscii(std::string& out, const wchar_t* from, const wchar_t* to) {
  const size_t start = out.size();
  out.resize(start + size_t(to - from));
  char* target = out.data() + start;
  while (from != to) *target++ = static_cast<char>(*from++);
}

}  // namespace

// Page texts are mostly ASCII, which goes in runs.
void AppendUtf8(std::string& out, const wxString& text) {
  const wchar_t* data = text.wc_str();
  const wchar_t* const end = data + text.length();
  while (data != end) {
    const wchar_t* run = data;
    while (run != end && static_cast<unsigned>(*run) < 0x80) ++run;
    AppendAscii(out, data, run);
    if (run == end) break;
    AppendUtf8Char(out, static_cast<wxUniChar::value_type>(*run));
    data = run + 1;
  }
}

void AppendUtf8WithCrLf(std::string& out, const wxString& text) {
  const wchar_t* data = text.wc_str();
  const wchar_t* const end = data + text.length();
  while (data != end) {
    // A run of ASCII up to the next line end goes in one piece.
    const wchar_t* run = data;
    while (run != end && static_cast<unsigned>(*run) < 0x80 && *run != L'\r' && *run != L'\n') ++run;
    AppendAscii(out, data, run);
    if (run == end) break;
    if (*run == L'\r' || *run == L'\n') {
      out += "\r\n";
      // CR LF is one line end; a CR or a LF alone is one too.
      data = run + (*run == L'\r' && run + 1 != end && run[1] == L'\n' ? 2 : 1);
    } else {
      AppendUtf8Char(out, static_cast<wxUniChar::value_type>(*run));
      data = run + 1;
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

namespace {

// A search for one text in page texts. Where the processor has SSE2 it looks
// at eight places at a time and compares the whole text only where the
// first and the last character both match, which in markup is seldom. The
// rest (and every place on other processors) goes by Horspool's search, its
// skip table indexed by a character's low byte: characters that share a low
// byte share the smallest of their skips, which never passes over a match.
class CTextSearch {
 public:
  explicit CTextSearch(const wxString& pattern) : m_pattern(pattern.wc_str()), m_length(pattern.length()) {
    m_skip.fill(m_length);
    for (size_t i = 0; i + 1 < m_length; ++i) m_skip[Slot(m_pattern[i])] = m_length - 1 - i;
  }
  // The first match in [from, end), or end.
  const wchar_t* Find(const wchar_t* from, const wchar_t* end) const {
#if defined(__SSE2__) && WCHAR_MAX > 0xFFFF
    const __m128i firsts = _mm_set1_epi32(static_cast<int>(m_pattern[0]));
    const __m128i lasts = _mm_set1_epi32(static_cast<int>(m_pattern[m_length - 1]));
    // The eight places from `from` on, each with its last character.
    while (size_t(end - from) >= m_length + 7) {
      const wchar_t* tail = from + m_length - 1;
      const __m128i low =
          _mm_and_si128(_mm_cmpeq_epi32(Load(from), firsts), _mm_cmpeq_epi32(Load(tail), lasts));
      const __m128i high =
          _mm_and_si128(_mm_cmpeq_epi32(Load(from + 4), firsts), _mm_cmpeq_epi32(Load(tail + 4), lasts));
      unsigned candidates = unsigned(_mm_movemask_ps(_mm_castsi128_ps(low))) |
                            unsigned(_mm_movemask_ps(_mm_castsi128_ps(high))) << 4;
      for (; candidates != 0; candidates &= candidates - 1) {
        const wchar_t* at = from + __builtin_ctz(candidates);
        if (std::wmemcmp(at, m_pattern, m_length) == 0) return at;
      }
      from += 8;
    }
#endif
    const wchar_t last = m_pattern[m_length - 1];
    while (size_t(end - from) >= m_length) {
      const wchar_t tail = from[m_length - 1];
      if (tail == last && std::wmemcmp(from, m_pattern, m_length - 1) == 0) return from;
      from += m_skip[Slot(tail)];
    }
    return end;
  }

 private:
  static size_t Slot(wchar_t c) { return static_cast<size_t>(c) & 0xFF; }
#if defined(__SSE2__) && WCHAR_MAX > 0xFFFF
  static __m128i Load(const wchar_t* at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at)); }
#endif
  const wchar_t* m_pattern;
  size_t m_length;
  std::array<size_t, 256> m_skip;
};

}  // namespace

size_t ReplaceEvery(wxString& text, const wxString& find, const wxString& with) {
  if (find.empty() || text.length() < find.length()) return 0;
  const CTextSearch search(find);
#if wxUSE_UNICODE_WCHAR && wxUSE_STL_BASED_WXSTRING
  // A replacement no longer than what it replaces is made in the text's own
  // buffer, the rest moved forward behind it: a page-wide pass then takes
  // (and touches) no new memory. In this build a wxString keeps its
  // characters in the std::wstring it hands out, which is changed here
  // (not when the text is also what is looked for or put in).
  if (with.length() <= find.length() && &find != &text && &with != &text) {
    std::wstring& characters = const_cast<std::wstring&>(text.ToStdWstring());
    wchar_t* const begin = characters.data();
    const wchar_t* const end = begin + characters.length();
    const wchar_t* hit = search.Find(begin, end);
    if (hit == end) return 0;
    wchar_t* written = begin + (hit - begin);
    const wchar_t* copied = hit;
    size_t count = 0;
    while (hit != end) {
      std::wmemmove(written, copied, size_t(hit - copied));
      written += hit - copied;
      std::wmemcpy(written, with.wc_str(), with.length());
      written += with.length();
      copied = hit + find.length();
      ++count;
      hit = search.Find(copied, end);
    }
    std::wmemmove(written, copied, size_t(end - copied));
    characters.resize(size_t(written - begin) + size_t(end - copied));
    return count;
  }
#endif
  const wchar_t* const begin = text.wc_str();
  const wchar_t* const end = begin + text.length();
  const wchar_t* hit = search.Find(begin, end);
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
    hit = search.Find(copied, end);
  }
  out.append(copied, size_t(end - copied));
  text.swap(out);
  return count;
}
