#pragma once
// Support of the style block tests: expected style blocks under
// tests/data/generator/styles/ that leave markers for parts other writers
// produce (the test puts those in), the style element's tags, and the
// publish folders of file kinds set for one test.

#include "GoldenFile.h"
#include "support/TestHelpers.h"
#include "util/LoomAppServices.h"

#include <gtest/gtest.h>
#include <wx/string.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace loomtest::styles {

inline const wxString kOpen = "<style type=\"text/css\">\r\n";
inline const wxString kClose = "</style>\r\n";

// The expected file's text with each marker replaced by its text (parts that
// other writers produce are put in by the test, so the file holds only what
// the block writes itself).
inline std::string ExpectedText(const wxString& name,
                                const std::vector<std::pair<std::string, wxString>>& markers = {}) {
  std::string text = golden::ReadGoldenFile("styles/" + name);
  for (const auto& [marker, replacement] : markers) {
    const std::string with = replacement.utf8_string();
    for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + with.size()))
      text.replace(at, marker.size(), with);
  }
  return text;
}

// Compares the block with its expected file, markers replaced; with
// LOOM_UPDATE_GOLDEN set the file is written from the block instead, the
// markers put back where their texts stand.
inline void ExpectGolden(const wxString& name, const wxString& actual,
                         const std::vector<std::pair<std::string, wxString>>& markers = {}) {
  if (golden::UpdatingGoldenFiles()) {
    wxString text = actual;
    for (const auto& [marker, replacement] : markers) {
      if (!replacement.empty()) text.Replace(replacement, wxString::FromUTF8(marker));
    }
    EXPECT_TRUE(golden::MatchesGoldenFile(text, "styles/" + name));
    return;
  }
  if (markers.empty()) {
    EXPECT_TRUE(golden::MatchesGoldenFile(actual, "styles/" + name));
    return;
  }
  const std::string expected = ExpectedText(name, markers);
  ASSERT_FALSE(expected.empty()) << "missing expected file " << name.utf8_string();
  EXPECT_TRUE(golden::SameText(expected, actual.utf8_string(), "styles/" + name.utf8_string()));
}

// Publish folders of file kinds for one test (style sheets and fonts in
// folders of their own, or both in the page folder); the previous ones come
// back when the scope ends.
class FileTypesScope {
 public:
  using Types = std::map<wxString, wxString>;
  explicit FileTypesScope(const Types& types) : m_saved(LoomApp().GetFileTypes()) {
    LoomApp().SetFileTypes(types);
  }
  ~FileTypesScope() { LoomApp().SetFileTypes(m_saved); }
  FileTypesScope(const FileTypesScope&) = delete;
  FileTypesScope& operator=(const FileTypesScope&) = delete;

 private:
  Types m_saved;
};

}  // namespace loomtest::styles
