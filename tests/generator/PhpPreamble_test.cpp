// The PHP preamble of a page: start-of-page code, the objects' PHP with each
// shared function placed once, adjacent blocks merged and the session start;
// the shared functions are valid PHP, and the two that touch outside input
// are run against a real MariaDB server.

#include "generator/HtmlGenerator.h"

#include "GoldenFile.h"
#include "support/TestHelpers.h"
#include "support/servers/ServerProcess.h"

#include <gtest/gtest.h>

#include <string>

namespace {

wxString Preamble(const wxString& startOfPage, const wxString& php, bool session = false) {
  CHtmlGenerator generator;
  generator.m_codeStartOfPage = startOfPage;
  CPageWriteState state;
  state.phpCode = php;
  state.sessionNeeded = session;
  wxString out;
  generator.WritePhpPreamble(state, out);
  return out;
}

TEST(PhpPreamble, EmptyWithoutCodeOrProtection) { EXPECT_EQ(Preamble("", ""), ""); }

TEST(PhpPreamble, BlocksMergeAndSessionStartsOnce) {
  struct Case {
    const char* what;
    const char* start;
    const char* php;
    bool session;
    const char* expected;
  };
  const Case cases[] = {
      {"adjacent object blocks merge", "", "<?php\r\na();\r\n?>\r\n<?php\r\nb();\r\n?>\r\n", false,
       "<?php\r\na();\r\nb();\r\n?>\r\n"},
      {"tight blocks merge", "<?php x(); ?><?php\r\ny(); ?>\r\n", "", false, "<?php x(); y(); ?>\r\n"},
      {"session placeholder", "<?php\r\n$PHPSESSION$?>\r\n", "<?php $PHPSESSION$ a(); ?>\r\n", true,
       "<?php\r\nsession_start();\r\n?>\r\n<?php  a(); ?>\r\n"},
      {"protected object without placeholder", "<!-- start -->\r\n", "", true,
       "<?php\r\nsession_start();\r\n?>\r\n<!-- start -->\r\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(Preamble(c.start, c.php, c.session), c.expected) << c.what;
}

TEST(PhpPreamble, EachSharedFunctionIsPlacedOnce) {
  const wxString php =
      "<?php\r\n$PHPMAILER$$VALIDATE_EMAIL$\r\n$REPLACE_VARIABLES$\r\n$ADDCOLUMN_IFNOTEXISTS$\r\nform1();"
      "\r\n?>\r\n"
      "<?php\r\n$PHPMAILER$$VALIDATE_EMAIL$\r\n$REPLACE_VARIABLES$\r\n$ADDCOLUMN_IFNOTEXISTS$\r\nform2();"
      "\r\n?>\r\n";
  const wxString out = Preamble("", php);
  EXPECT_TRUE(loomtest::golden::MatchesCrLfGoldenFile(out, "writer/preamble_functions.txt"));
  for (const char* name : {"use PHPMailer\\PHPMailer\\PHPMailer;", "function validateEmail(",
                           "function replaceVariables(", "function addColumnIfNotExists("}) {
    ASSERT_NE(out.find(name), wxString::npos) << name;
    EXPECT_EQ(out.find(name), out.rfind(name)) << name;
  }
  EXPECT_FALSE(out.Contains("$VALIDATE_EMAIL$"));
}

// Writes the text to a file and runs PHP on it; the output of the run.
std::string RunPhp(const loomtest::TempDir& dir, const wxString& name, const wxString& text,
                   const char* options, int* status) {
  const wxString path = dir.File(name);
  loomtest::WriteText(path, text.utf8_string());
  std::string output;
  *status =
      loomtest::RunCommand(std::string("php ") + options + " '" + path.utf8_string() + "' 2>&1", &output);
  return output;
}

TEST(PhpPreamble, SharedFunctionsAreValidPhp) {
  LOOM_REQUIRE_TOOL("php");
  loomtest::TempDir dir;
  for (const char* placeholder :
       {"$PHPMAILER$", "$VALIDATE_EMAIL$", "$REPLACE_VARIABLES$", "$ADDCOLUMN_IFNOTEXISTS$"}) {
    const wxString out = Preamble("", wxString("<?php\r\n") + placeholder + "\r\n?>\r\n");
    int status = -1;
    const std::string output = RunPhp(dir, "check.php", out, "-l", &status);
    EXPECT_EQ(status, 0) << placeholder << "\n" << output;
  }
}

// A private MariaDB server for one test: its own data folder, socket and
// port on 127.0.0.1, no passwords.
class PrivateMariaDb {
 public:
  bool Start(const loomtest::TempDir& dir) {
    const std::string data = dir.File("data").utf8_string();
    if (loomtest::RunCommand(
            "mariadb-install-db --no-defaults --datadir='" + data +
            "' --auth-root-authentication-method=normal --skip-test-db --user=\"$(id -un)\" >'" +
            dir.File("install.log").utf8_string() + "' 2>&1") != 0)
      return false;
    port = loomtest::FreeLoopbackPort();
    const std::string user = loomtest::RunCommand("id -un", &m_user) == 0 ? Trimmed(m_user) : "root";
    return m_server.Start({"mariadbd", "--no-defaults", "--datadir=" + data,
                           "--socket=" + dir.File("sock").utf8_string(), "--port=" + std::to_string(port),
                           "--bind-address=127.0.0.1", "--skip-grant-tables", "--skip-log-bin",
                           "--innodb-buffer-pool-size=16M", "--user=" + user},
                          dir.File("server.log").utf8_string()) &&
           m_server.WaitForPort(port);
  }
  int port = -1;

 private:
  static std::string Trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
  }
  loomtest::ServerProcess m_server;
  std::string m_user;
};

TEST(PhpPreamble, AddColumnAndReplaceVariablesAgainstMariaDb) {
  LOOM_REQUIRE_TOOL("php");
  LOOM_REQUIRE_TOOL("mariadbd");
  LOOM_REQUIRE_TOOL("mariadb-install-db");
  int status = -1;
  std::string modules;
  loomtest::RunCommand("php -m", &modules);
  LOOM_REQUIRE_TOOL_IF(modules.find("mysqli") != std::string::npos, "php-mysql (mysqli)");

  loomtest::TempDir dir;
  PrivateMariaDb server;
  ASSERT_TRUE(server.Start(dir)) << loomtest::ReadText(dir.File("install.log"))
                                 << loomtest::ReadText(dir.File("server.log"));

  const wxString preamble = Preamble("", "<?php\r\n$ADDCOLUMN_IFNOTEXISTS$\r\n$REPLACE_VARIABLES$\r\n?>\r\n");
  const wxString script = preamble + wxString::Format(R"php(<?php
function columns($db, $schema)
{
   $names = array();
   $result = mysqli_query($db, "SELECT COLUMN_NAME FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_SCHEMA = '" . $schema . "' AND TABLE_NAME = 'people' ORDER BY ORDINAL_POSITION");
   while ($row = mysqli_fetch_row($result)) $names[] = $row[0];
   return implode(',', $names);
}
function answer($value) { return var_export($value, true); }
$db = mysqli_connect('127.0.0.1', 'root', '', '', %d);
mysqli_query($db, "CREATE DATABASE one");
mysqli_query($db, "CREATE DATABASE two");
mysqli_query($db, "CREATE TABLE one.people (id INT)");
mysqli_query($db, "CREATE TABLE two.people (id INT)");
mysqli_select_db($db, 'one');
echo "added " . answer(addColumnIfNotExists($db, 'people', 'email', 'VARCHAR(80)')) . "\n";
echo "again " . answer(addColumnIfNotExists($db, 'people', 'email', 'VARCHAR(80)')) . "\n";
echo "column " . answer(addColumnIfNotExists($db, 'people', "x` INT, DROP COLUMN `id", 'INT')) . "\n";
echo "table " . answer(addColumnIfNotExists($db, "people` ADD `y", 'z', 'INT')) . "\n";
echo "type " . answer(addColumnIfNotExists($db, 'people', 'n', "INT; DROP TABLE people")) . "\n";
echo "one " . columns($db, 'one') . "\n";
echo "two " . columns($db, 'two') . "\n";
$_POST = array('a' => 'one', 'ab' => 'two', 'c' => '$ab', 'list' => array('x', 'y'), 'q' => "it's");
$_SERVER['REMOTE_ADDR'] = '192.0.2.7';
$text = replaceVariables('$a|$ab|$abc|$c|$list|$ipaddress|$q');
$insert = mysqli_prepare($db, "INSERT INTO people (id, email) VALUES (1, ?)");
mysqli_stmt_bind_param($insert, 's', $text);
mysqli_stmt_execute($insert);
$row = mysqli_fetch_row(mysqli_query($db, "SELECT email FROM people WHERE id = 1"));
echo "text " . $row[0] . "\n";
)php",
                                                      server.port);
  const std::string output = RunPhp(dir, "run.php", script, "-d display_errors=stderr", &status);
  EXPECT_EQ(status, 0) << output;
  EXPECT_EQ(output,
            "added true\n"
            "again true\n"
            "column false\n"
            "table false\n"
            "type false\n"
            "one id,email\n"
            "two id\n"
            "text one|two|$abc|$ab|x,y|192.0.2.7|it's\n");
}

}  // namespace
