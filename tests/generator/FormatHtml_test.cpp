// The HTML formatter on a page with PHP: the page comes back in XHTML form
// with every PHP block as it was written, still valid PHP that runs.

#include "GoldenFile.h"
#include "generator/HtmlGenerator.h"
#include "support/BrowserHarness.h"
#include "support/TestHelpers.h"

#include <gtest/gtest.h>

namespace {

wxString PageWithPhp() {
  return wxString::FromUTF8(loomtest::golden::ReadGoldenFile("wrapper/php-page.html"));
}

TEST(FormatHtml, PageWithPhp) {
  const wxString page = PageWithPhp();
  ASSERT_FALSE(page.empty());
  const wxString formatted = CHtmlGenerator::FormatHtml(page);
  EXPECT_TRUE(loomtest::golden::MatchesGoldenFile(formatted, "wrapper/php-page-formatted.html"));
  EXPECT_FALSE(formatted.Contains("<php>"));
  EXPECT_FALSE(formatted.Contains("</php>"));
}

// The formatted page is still a PHP program that shows what the page showed.
TEST(FormatHtml, FormattedPageRunsInPhp) {
  LOOM_REQUIRE_TOOL("php");
  const wxString formatted = CHtmlGenerator::FormatHtml(PageWithPhp());
  loomtest::TempDir dir;
  const wxString path = dir.File("page.php");
  ASSERT_TRUE(loomtest::WriteText(path, formatted.utf8_string()));
  const std::string quoted = loomtest::browser::ShellQuote(path.ToStdString());
  std::string output;
  ASSERT_EQ(loomtest::RunCommand("php -d short_open_tag=0 -l " + quoted + " 2>&1", &output), 0) << output;
  ASSERT_EQ(loomtest::RunCommand("php -d short_open_tag=0 -f " + quoted + " 2>&1", &output), 0) << output;
  EXPECT_NE(output.find("<p>Hello Ann &amp; Bob</p>"), std::string::npos) << output;
  EXPECT_NE(output.find("data-n=\"3\""), std::string::npos) << output;
  EXPECT_EQ(output.find("members only"), std::string::npos) << output;
}

TEST(FormatHtml, Fragments) {
  const struct {
    const char* source;
    const char* formatted;
  } cases[] = {
      {"", ""},
      {"<?php echo '<b>'; ?>", "<?php echo '<b>'; ?>"},
      {"<?php echo 1; ?><br>", "<?php echo 1; ?><br/>"},
      {"<?= $x ?>", "<?= $x ?>"},
      {"<?xml version=\"1.0\"?><a></a>", "<?xml version=\"1.0\"?><a></a>"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CHtmlGenerator::FormatHtml(c.source), wxString(c.formatted)) << c.source;
}

}  // namespace
