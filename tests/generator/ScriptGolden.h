#pragma once
// Golden texts of the script sections of generated pages: a section's text
// is compared with the expected file under tests/data/generator/scripts/,
// byte for byte (CR LF included). A mismatch names the first differing line
// and shows a few lines around it. With LOOM_UPDATE_GOLDEN set in the
// environment the expected file is written instead (review it before
// committing).

#include "support/TestHelpers.h"

#include <gtest/gtest.h>
#include <wx/string.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace scriptgolden {

inline std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find('\n', start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      return lines;
    }
    lines.push_back(text.substr(start, end + 1 - start));
    start = end + 1;
  }
}

inline std::string Visible(const std::string& line) {
  std::string out;
  for (char c : line) {
    if (c == '\r') {
      out += "\\r";
    } else if (c == '\n') {
      out += "\\n";
    } else {
      out += c;
    }
  }
  return out;
}

inline ::testing::AssertionResult MatchesGolden(const wxString& text, const std::string& name) {
  const wxString path = loomtest::DataPath("generator/scripts/" + wxString::FromUTF8(name));
  const std::string actual(text.utf8_str());
  const char* update = std::getenv("LOOM_UPDATE_GOLDEN");
  if (update != nullptr && *update != '\0') {
    loomtest::WriteText(path, actual);
    return ::testing::AssertionSuccess();
  }
  const std::string expected = loomtest::ReadText(path);
  if (expected == actual) return ::testing::AssertionSuccess();
  const std::vector<std::string> want = SplitLines(expected), got = SplitLines(actual);
  size_t line = 0;
  while (line < want.size() && line < got.size() && want[line] == got[line]) ++line;
  std::ostringstream report;
  report << name << " differs at line " << line + 1 << " (expected " << want.size() << " lines, got "
         << got.size() << ")\n";
  const size_t from = line > 3 ? line - 3 : 0;
  for (size_t i = from; i < line; ++i) report << "    " << Visible(want[i]) << "\n";
  for (size_t i = line; i < want.size() && i < line + 3; ++i) report << "  - " << Visible(want[i]) << "\n";
  for (size_t i = line; i < got.size() && i < line + 3; ++i) report << "  + " << Visible(got[i]) << "\n";
  return ::testing::AssertionFailure() << report.str();
}

// Whether node accepts the script text (node --check); the reason in `error`
// when it does not.
inline bool ScriptParses(const wxString& script, std::string& error) {
  loomtest::TempDir folder;
  loomtest::WriteText(folder.File("check.js"), std::string(script.utf8_str()));
  return loomtest::RunCommand("node --check " + folder.File("check.js").ToStdString() + " 2>&1", &error) == 0;
}

// The bodies of the script elements of an HTML text, one after another.
inline wxString ScriptBodies(const wxString& html) {
  wxString scripts;
  size_t at = 0;
  for (;;) {
    const size_t open = html.find("<script", at);
    if (open == wxString::npos) break;
    const size_t start = html.find(">", open);
    const size_t end = html.find("</script>", start);
    if (start == wxString::npos || end == wxString::npos) break;
    scripts += html.substr(start + 1, end - start - 1) + "\n";
    at = end + 9;
  }
  return scripts;
}

}  // namespace scriptgolden
