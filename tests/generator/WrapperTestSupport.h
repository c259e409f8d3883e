#pragma once
// Shared by the wrapper, container and extraction tests: comparison of a
// generated text with its expected text kept under tests/data/generator/wrapper.

#include "support/TestHelpers.h"

#include <gtest/gtest.h>
#include <wx/string.h>

#include <sstream>
#include <string>
#include <vector>

namespace wraptest {

inline std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end + 1 - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

// Line ends shown, so a missing CR is visible in the message.
inline std::string Visible(const std::string& line) {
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

// Equal, or a failure naming the first differing line with two lines of
// context before it.
inline ::testing::AssertionResult SameText(const std::string& expected, const std::string& actual) {
  if (expected == actual) return ::testing::AssertionSuccess();
  const std::vector<std::string> a = SplitLines(expected), b = SplitLines(actual);
  size_t line = 0;
  while (line < a.size() && line < b.size() && a[line] == b[line]) ++line;
  std::ostringstream message;
  message << "texts differ at line " << line + 1 << "\n";
  for (size_t i = line >= 2 ? line - 2 : 0; i < line; ++i) message << "    " << Visible(a[i]) << "\n";
  message << "  expected: " << (line < a.size() ? Visible(a[line]) : "<end of text>") << "\n";
  message << "  actual:   " << (line < b.size() ? Visible(b[line]) : "<end of text>") << "\n";
  return ::testing::AssertionFailure() << message.str();
}

// The expected text of `name` under tests/data/generator/wrapper.
inline std::string Expected(const char* name) {
  return loomtest::ReadText(loomtest::DataPath(wxString("generator/wrapper/") + name));
}

inline ::testing::AssertionResult MatchesFile(const char* name, const wxString& actual) {
  const std::string expected = Expected(name);
  if (expected.empty()) return ::testing::AssertionFailure() << "no expected text " << name;
  return SameText(expected, actual.utf8_string());
}

}  // namespace wraptest
