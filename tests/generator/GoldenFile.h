#pragma once
// Expected texts of the generator's tests, kept as files under
// tests/data/generator/ (the path given is relative to that folder).
//
// MatchesGoldenFile compares a generated text with its file byte for byte;
// MatchesCrLfGoldenFile first checks that every line of the text ends in
// CR LF and compares it, with plain line feeds, with a file kept with plain
// line feeds. A mismatch names the file and the first differing line, with a
// few lines of context on both sides and the line ends made visible. With
// LOOM_UPDATE_GOLDEN set (not empty) in the environment the file is written
// from the generated text instead and the comparison passes: read the diff
// before committing it.

#include "support/TestHelpers.h"

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/string.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace loomtest::golden {

// Rewrite the files instead of comparing with them.
inline bool UpdatingGoldenFiles() {
  const char* update = std::getenv("LOOM_UPDATE_GOLDEN");
  return update != nullptr && *update != '\0';
}

inline wxString GoldenPath(const wxString& relative) { return DataPath("generator/" + relative); }

// The file's text; empty when it is missing.
inline std::string ReadGoldenFile(const wxString& relative) { return ReadText(GoldenPath(relative)); }

// The lines of the text, each with its line end.
inline std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    end = end == std::string::npos ? text.size() : end + 1;
    lines.push_back(text.substr(start, end - start));
    start = end;
  }
  return lines;
}

// The line with its CR and LF shown, so a missing or extra one is visible.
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

// Equal, or a failure naming `name` and the first differing line, with up to
// three equal lines before it and up to three lines of each text from it.
inline ::testing::AssertionResult SameText(const std::string& expected, const std::string& actual,
                                           const std::string& name) {
  if (expected == actual) return ::testing::AssertionSuccess();
  const std::vector<std::string> want = SplitLines(expected), got = SplitLines(actual);
  size_t line = 0;
  while (line < want.size() && line < got.size() && want[line] == got[line]) ++line;
  std::ostringstream report;
  report << name << " differs at line " << line + 1 << " (expected " << want.size() << " lines, got "
         << got.size() << ")\n";
  for (size_t i = line > 3 ? line - 3 : 0; i < line; ++i) report << "    " << Visible(want[i]) << "\n";
  if (line >= want.size()) report << "  - <end of text>\n";
  for (size_t i = line; i < want.size() && i < line + 3; ++i) report << "  - " << Visible(want[i]) << "\n";
  if (line >= got.size()) report << "  + <end of text>\n";
  for (size_t i = line; i < got.size() && i < line + 3; ++i) report << "  + " << Visible(got[i]) << "\n";
  return ::testing::AssertionFailure() << report.str();
}

// Compares the UTF-8 text with the file (or writes the file, see above).
inline ::testing::AssertionResult MatchesGoldenText(const std::string& actual, const wxString& relative) {
  const wxString path = GoldenPath(relative);
  if (UpdatingGoldenFiles()) {
    if (!WriteText(path, actual)) return ::testing::AssertionFailure() << "cannot write " << path;
    return ::testing::AssertionSuccess();
  }
  if (!wxFileName::FileExists(path))
    return ::testing::AssertionFailure()
           << "no expected file " << path << " (LOOM_UPDATE_GOLDEN=1 writes it)";
  return SameText(ReadText(path), actual, relative.utf8_string());
}

inline ::testing::AssertionResult MatchesGoldenFile(const wxString& actual, const wxString& relative) {
  return MatchesGoldenText(actual.utf8_string(), relative);
}

inline ::testing::AssertionResult MatchesCrLfGoldenFile(const wxString& actual, const wxString& relative) {
  const std::string text = actual.utf8_string();
  std::string plain;
  plain.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
      return ::testing::AssertionFailure() << relative << ": bare line feed at " << i;
    if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) plain += text[i];
  }
  return MatchesGoldenText(plain, relative);
}

}  // namespace loomtest::golden
