// Real style sheets read and written in each layout give the same CSS object
// model in headless Chromium as the original: the text of every rule, through
// grouping rules, is compared.

#include "markup/CssParser.h"

#include "support/BrowserHarness.h"
#include "support/TestHelpers.h"

#include <gtest/gtest.h>
#include <wx/filename.h>

#include <string>

namespace {

struct Sheet {
  const char* name;
  const char* path;  // below the source folder
};

const Sheet kSheets[] = {
    {"bootstrap", "node_modules/bootstrap/dist/css/bootstrap.css"},
    {"jquery-ui", "node_modules/jquery-ui/dist/themes/base/jquery-ui.css"},
    {"fontawesome", "node_modules/@fortawesome/fontawesome-free/css/all.css"},
};

// The page holds every sheet as written and in the three layouts, each in a
// style element of its own, and reports every rule text of a written sheet
// that the original does not have ("+"), every one it lost ("-"), and rules
// that are all there but in another order.
const char* const kScript = R"(
<script>
function collect(rules, out, depth) {
  for (const rule of rules) {
    out.push(' '.repeat(depth) + rule.cssText);
    if (rule.cssRules) collect(rule.cssRules, out, depth + 1);
  }
  return out;
}
const lines = [];
for (const original of document.querySelectorAll('style[data-mode="original"]')) {
  const name = original.dataset.sheet;
  const expected = collect(original.sheet.cssRules, [], 0);
  lines.push(name + ' rules ' + expected.length);
  for (const written of document.querySelectorAll('style[data-sheet="' + name + '"]:not([data-mode="original"])')) {
    const got = collect(written.sheet.cssRules, [], 0);
    const count = new Map();
    for (const text of expected) count.set(text, (count.get(text) || 0) + 1);
    const added = [];
    for (const text of got) {
      if (count.get(text) > 0) count.set(text, count.get(text) - 1);
      else added.push(text);
    }
    for (const text of added) lines.push(name + ' mode ' + written.dataset.mode + ' + ' + text);
    for (const [text, n] of count) for (let i = 0; i < n; ++i) lines.push(name + ' mode ' + written.dataset.mode + ' - ' + text);
    const first = got.findIndex((text, i) => text !== expected[i]);
    if (first >= 0 && got.length === expected.length) lines.push(name + ' mode ' + written.dataset.mode + ' order changed at ' + first);
  }
}
document.getElementById('loom-result').textContent = encodeURIComponent(lines.join('\n'));
</script>
)";

TEST(CssBrowser, WrittenSheetsGiveTheSameObjectModel) {
  LOOM_REQUIRE_TOOL_IF(!loomtest::browser::FindChromium().empty(), "chromium");
  const wxString source = LOOM_SOURCE_DIR;
  for (const Sheet& sheet : kSheets)
    LOOM_REQUIRE_TOOL_IF(wxFileName::FileExists(source + "/" + sheet.path), sheet.path);

  std::string page = "<!DOCTYPE html><html><head><meta charset=\"utf-8\">\n";
  for (const Sheet& sheet : kSheets) {
    CCssParser parser;
    parser.m_keepStructure = true;
    ASSERT_TRUE(parser.ParseFile(source + "/" + sheet.path)) << sheet.path;
    ASSERT_FALSE(parser.GetTokens().empty()) << sheet.path;
    const std::string original = loomtest::ReadText(source + "/" + sheet.path);
    ASSERT_EQ(original.find("</style"), std::string::npos);
    page += std::string("<style data-sheet=\"") + sheet.name + "\" data-mode=\"original\">" + original +
            "</style>\n";
    for (int mode = 0; mode < 3; ++mode)
      page += std::string("<style data-sheet=\"") + sheet.name + "\" data-mode=\"" + std::to_string(mode) +
              "\">" + parser.Format(mode).utf8_string() + "</style>\n";
    // A control that differs by one rule shows that differences are seen.
    page += std::string("<style data-sheet=\"") + sheet.name + "\" data-mode=\"control\">" +
            parser.Format(2).utf8_string() + ".loom-control{color:red}</style>\n";
  }
  page += "</head><body><pre id=\"loom-result\"></pre>";
  page += kScript;
  page += "</body></html>\n";

  loomtest::TempDir dir;
  ASSERT_TRUE(loomtest::WriteText(dir.File("sheets.html"), page));
  wxString result;
  std::string error;
  ASSERT_TRUE(loomtest::browser::RunPage(dir.File("sheets.html"), result, error)) << error;

  // Reading and writing drops comments only, which the browser does not keep
  // either: every layout gives the original's rules, nothing else.
  const std::string expected =
      "bootstrap rules 2659\n"
      "bootstrap mode control + .loom-control { color: red; }\n"
      "jquery-ui rules 373\n"
      "jquery-ui mode control + .loom-control { color: red; }\n"
      "fontawesome rules 2831\n"
      "fontawesome mode control + .loom-control { color: red; }";
  EXPECT_EQ(result.utf8_string(), expected);
}

}  // namespace
