#pragma once
// Expected texts of the CSS writer tests, kept as files under
// tests/data/generator/css/. A mismatch names the first differing line and
// shows a few lines around it on both sides. With LOOM_UPDATE_GOLDEN=1 in the
// environment the files are rewritten from the actual texts instead (to be
// read and checked by hand before they are committed).

#include "support/TestHelpers.h"

#include <gtest/gtest.h>
#include <wx/string.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace loomtest::css {

inline std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t end = text.find('\n', start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start + 1));
    start = end + 1;
  }
  return lines;
}

// Lines [from, to) of the text with their numbers, line ends made visible.
inline std::string Excerpt(const std::vector<std::string>& lines, size_t from, size_t to) {
  std::ostringstream out;
  for (size_t i = from; i < to && i < lines.size(); ++i) {
    std::string line = lines[i];
    std::string shown;
    for (char c : line) {
      if (c == '\r')
        shown += "\\r";
      else if (c == '\n')
        shown += "\\n";
      else
        shown += c;
    }
    out << "  " << (i + 1) << ": " << shown << "\n";
  }
  return out.str();
}

inline ::testing::AssertionResult MatchesGolden(const wxString& actual, const std::string& name) {
  const wxString path = DataPath("generator/css/" + name);
  const std::string text = actual.utf8_string();
  const char* update = std::getenv("LOOM_UPDATE_GOLDEN");
  if (update && std::string(update) == "1") {
    WriteText(path, text);
    return ::testing::AssertionSuccess();
  }
  const std::string expected = ReadText(path);
  if (expected == text) return ::testing::AssertionSuccess();
  const std::vector<std::string> a = SplitLines(text), e = SplitLines(expected);
  size_t i = 0;
  while (i < a.size() && i < e.size() && a[i] == e[i]) ++i;
  const size_t from = i >= 3 ? i - 3 : 0;
  return ::testing::AssertionFailure() << name << ": first difference at line " << (i + 1) << "\nexpected:\n"
                                       << Excerpt(e, from, i + 4) << "actual:\n"
                                       << Excerpt(a, from, i + 4);
}

}  // namespace loomtest::css
