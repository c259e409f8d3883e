#pragma once
// Golden texts of the page writer's tests: expected output kept in files
// under tests/data/generator/writer/ with plain line feeds; the generated
// text must use CR LF throughout. A mismatch shows the first differing line
// with a few lines of context. With LOOM_UPDATE_GOLDEN set the file is
// rewritten instead (for a deliberate change, checked by reading the diff).

#include "support/TestHelpers.h"

#include <gtest/gtest.h>
#include <wx/string.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace writertest {

inline std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

inline void ExpectGolden(const wxString& actual, const char* name) {
  const wxString path = loomtest::DataPath(wxString("generator/writer/") + name);
  std::string text = actual.utf8_string();
  // Every line end is CR LF.
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n') {
      EXPECT_TRUE(i > 0 && text[i - 1] == '\r') << name << ": bare line feed at " << i;
    }
  }
  std::string plain;
  for (char c : text)
    if (c != '\r') plain += c;
  if (std::getenv("LOOM_UPDATE_GOLDEN") != nullptr) {
    loomtest::WriteText(path, plain);
    return;
  }
  const std::string expected = loomtest::ReadText(path);
  if (plain == expected) return;
  const std::vector<std::string> a = SplitLines(expected), b = SplitLines(plain);
  size_t first = 0;
  while (first < a.size() && first < b.size() && a[first] == b[first]) ++first;
  std::ostringstream diff;
  const size_t from = first >= 3 ? first - 3 : 0;
  for (size_t i = from; i < first; ++i) diff << "  " << a[i] << "\n";
  for (size_t i = first; i < std::min(a.size(), first + 3); ++i) diff << "- " << a[i] << "\n";
  for (size_t i = first; i < std::min(b.size(), first + 3); ++i) diff << "+ " << b[i] << "\n";
  ADD_FAILURE() << name << " differs at line " << first + 1 << ":\n" << diff.str();
}

}  // namespace writertest
