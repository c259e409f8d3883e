#pragma once
// Expected style blocks kept as files under tests/data/generator/styles/.
// ExpectGolden compares a generated text with the file and, on a difference,
// shows the first differing line with a few lines of context (line ends made
// visible). With LOOM_UPDATE_GOLDEN set the file is written instead, for a
// person to review before it is committed.

#include "support/TestHelpers.h"

#include <gtest/gtest.h>
#include <wx/string.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace loomtest::styles {

inline std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size() - 1;
    lines.push_back(text.substr(start, end - start + 1));
    start = end + 1;
  }
  return lines;
}

inline std::string Visible(std::string line) {
  std::string out;
  for (char c : line) {
    if (c == '\r')
      out += "\\r";
    else if (c == '\n')
      out += "\\n";
    else
      out += c;
  }
  return out;
}

// The first differing line of the two texts with two lines of context before
// it; empty when they are equal.
inline std::string FirstDifference(const std::string& expected, const std::string& actual) {
  if (expected == actual) return std::string();
  const std::vector<std::string> a = SplitLines(expected), b = SplitLines(actual);
  size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  std::ostringstream out;
  out << "first difference at line " << i + 1 << "\n";
  for (size_t k = i >= 2 ? i - 2 : 0; k < i; ++k) out << "    " << Visible(a[k]) << "\n";
  out << "  - " << (i < a.size() ? Visible(a[i]) : std::string("<end of text>")) << "\n";
  out << "  + " << (i < b.size() ? Visible(b[i]) : std::string("<end of text>")) << "\n";
  for (size_t k = i + 1; k < i + 3 && k < b.size(); ++k) out << "    " << Visible(b[k]) << "\n";
  return out.str();
}

// The expected file's text with each marker replaced by its text (parts that
// other writers produce are put in by the test, so the file holds only what
// the block writes itself).
inline std::string ExpectedText(const wxString& name,
                                const std::vector<std::pair<std::string, wxString>>& markers = {}) {
  std::string text = ReadText(DataPath("generator/styles/" + name));
  for (const auto& [marker, replacement] : markers) {
    const std::string with = replacement.utf8_string();
    for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + with.size()))
      text.replace(at, marker.size(), with);
  }
  return text;
}

inline void ExpectGolden(const wxString& name, const wxString& actual,
                         const std::vector<std::pair<std::string, wxString>>& markers = {}) {
  const std::string got = actual.utf8_string();
  if (std::getenv("LOOM_UPDATE_GOLDEN")) {
    WriteText(DataPath("generator/styles/" + name), got);
    return;
  }
  const std::string expected = ExpectedText(name, markers);
  ASSERT_FALSE(expected.empty()) << "missing expected file " << name.utf8_string();
  EXPECT_TRUE(expected == got) << name.utf8_string() << ": " << FirstDifference(expected, got);
}

}  // namespace loomtest::styles
