#pragma once
// The real pages the HTML tests read: the HTML documentation Debian installs
// with python3-doc and wx3.2-doc. The choice is deterministic so every run
// reads the same pages: all ".html" files below both folders, sorted by path
// (bytes of UTF-8), those of at most kCorpusPageLimit bytes, every k-th of
// them. Also the reading of a page file into a wide string, and the shared
// helpers of the tests that drive outside tools (JSON strings, shell quoting).

#include "support/TestHelpers.h"

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/string.h>

#include <algorithm>
#include <string>
#include <vector>

namespace loomtest::htmlcorpus {

// Larger pages are left to the benchmark, which reads every page.
constexpr size_t kCorpusPageLimit = 20 * 1024;

inline const std::vector<std::string>& CorpusRoots() {
  static const std::vector<std::string> roots = {"/usr/share/doc/python3-doc/html",
                                                 "/usr/share/doc/wx3.2-doc/html"};
  return roots;
}

// Every page of the corpus of at most `limit` bytes, sorted by path.
inline std::vector<std::string> AllPages(size_t limit) {
  std::vector<std::string> pages;
  for (const std::string& root : CorpusRoots()) {
    if (!wxDirExists(wxString::FromUTF8(root))) continue;
    wxArrayString files;
    wxDir::GetAllFiles(wxString::FromUTF8(root), &files, "*.html", wxDIR_FILES | wxDIR_DIRS);
    for (const wxString& file : files) {
      if (wxFileName::GetSize(file).GetValue() <= limit) pages.push_back(file.utf8_string());
    }
  }
  std::sort(pages.begin(), pages.end());
  return pages;
}

// Every `step`-th page (the first, then every step-th after it).
inline std::vector<std::string> EveryNth(const std::vector<std::string>& pages, size_t step) {
  std::vector<std::string> chosen;
  for (size_t i = 0; i < pages.size(); i += step) chosen.push_back(pages[i]);
  return chosen;
}

// A page's text: UTF-8, or Latin-1 when it is not valid UTF-8.
inline wxString ReadPage(const std::string& path) {
  const std::string bytes = ReadText(wxString::FromUTF8(path));
  wxString text = wxString::FromUTF8(bytes);
  if (text.empty() && !bytes.empty()) text = wxString(bytes.data(), wxConvISO8859_1, bytes.size());
  return text;
}

// A JSON string literal of a wide string (UTF-8, control characters escaped).
inline void AppendJsonString(std::string& out, const wxString& text) {
  out += '"';
  for (const char c : text.utf8_string()) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (u < 0x20) {
      static const char hex[] = "0123456789abcdef";
      out += "\\u00";
      out += hex[u >> 4];
      out += hex[u & 15];
    } else {
      out += c;
    }
  }
  out += '"';
}

inline std::string Quote(const std::string& text) {
  std::string out = "'";
  for (const char c : text) {
    if (c == '\'') {
      out += "'\\''";
    } else {
      out += c;
    }
  }
  return out + "'";
}

// A python3 that has html5lib (Debian's python3-html5lib lives with the
// system's /usr/bin/python3, which a python3 earlier on PATH may not see);
// empty when there is none.
inline std::string PythonWithHtml5lib() {
  for (const char* python : {"python3", "/usr/bin/python3"}) {
    if (RunCommand(std::string(python) + " -c 'import html5lib' >/dev/null 2>&1") == 0) return python;
  }
  return std::string();
}

}  // namespace loomtest::htmlcorpus
