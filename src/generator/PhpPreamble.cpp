#include "generator/HtmlGenerator.h"

namespace {

// Joins lines with CR LF after each.
wxString Lines(std::initializer_list<const char*> lines) {
  wxString text;
  for (const char* line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

wxString PhpMailerImports() {
  return Lines({"use PHPMailer\\PHPMailer\\PHPMailer;", "use PHPMailer\\PHPMailer\\Exception;",
                "require __DIR__.'/Exception.php';", "require __DIR__.'/PHPMailer.php';",
                "require __DIR__.'/SMTP.php';", ""});
}

wxString ValidateEmailFunction() {
  return Lines({"function validateEmail($email)", "{",
                "   return filter_var($email, FILTER_VALIDATE_EMAIL) !== false;", "}"});
}

// Replaces each "$" + posted field name, and "$ipaddress", by its value in
// one pass. A name is replaced only as a whole token ("$a" never inside
// "$ab"), longer names first, and replaced text is never looked at again.
// The values are inserted as they are: callers escape the result for the
// context they use it in.
wxString ReplaceVariablesFunction() {
  return Lines({"function replaceVariables($code)",
                "{",
                "   $values = array();",
                "   foreach ($_POST as $key => $value)",
                "   {",
                "      if (is_array($value))",
                "      {",
                "         $value = implode(\",\", $value);",
                "      }",
                "      $values[(string)$key] = (string)$value;",
                "   }",
                "   if (!array_key_exists('ipaddress', $values))",
                "   {",
                "      $values['ipaddress'] = $_SERVER['REMOTE_ADDR'];",
                "   }",
                "   $names = array_keys($values);",
                "   usort($names, function($a, $b) { return strlen($b) - strlen($a); });",
                "   $alternatives = array();",
                "   foreach ($names as $name)",
                "   {",
                "      if ($name !== '')",
                "      {",
                "         $alternatives[] = preg_quote($name, '/');",
                "      }",
                "   }",
                "   if (count($alternatives) == 0)",
                "   {",
                "      return $code;",
                "   }",
                "   $pattern = '/\\$(' . implode('|', $alternatives) . ')(?![A-Za-z0-9_])/';",
                "   return preg_replace_callback($pattern, function($match) use ($values)",
                "   {",
                "      return $values[$match[1]];",
                "   }, $code);",
                "}"});
}

// Adds the column to the table of the current database unless it is there.
// Table and column must be plain identifiers and the type a plain column
// type; anything else is refused before the database is asked.
wxString AddColumnFunction() {
  return Lines(
      {"function addColumnIfNotExists($db, $mysql_table, $column_name, $column_type)",
       "{",
       "   if (!preg_match('/^[A-Za-z0-9_]+$/', $mysql_table) || "
       "!preg_match('/^[A-Za-z0-9_]+$/', $column_name) || "
       "!preg_match('/^[A-Za-z0-9_(), ]+$/', $column_type))",
       "   {",
       "      return false;",
       "   }",
       "   $stmt = mysqli_prepare($db, \"SELECT COUNT(*) FROM INFORMATION_SCHEMA.COLUMNS WHERE "
       "TABLE_SCHEMA = DATABASE() AND TABLE_NAME = ? AND COLUMN_NAME = ?\");",
       "   if (!$stmt)",
       "   {",
       "      return false;",
       "   }",
       "   $count = -1;",
       "   mysqli_stmt_bind_param($stmt, 'ss', $mysql_table, $column_name);",
       "   if (mysqli_stmt_execute($stmt))",
       "   {",
       "      mysqli_stmt_bind_result($stmt, $count);",
       "      mysqli_stmt_fetch($stmt);",
       "   }",
       "   mysqli_stmt_close($stmt);",
       "   if ($count == 0)",
       "   {",
       "      $sql = \"ALTER TABLE `\" . $mysql_table . \"` ADD `\" . $column_name . \"` \" . $column_type;",
       "      return mysqli_query($db, $sql) ? true : false;",
       "   }",
       "   return $count > 0;",
       "}"});
}

// Removes the PHP close and open tags between adjacent PHP blocks.
void MergePhpBlocks(wxString& code) {
  code.Replace("?><?php\r\n", "");
  code.Replace("?>\r\n<?php\r\n", "");
}

// Puts the text at the first occurrence of the placeholder and drops the
// others.
void PlaceOnce(wxString& code, const wxString& placeholder, const wxString& text) {
  if (ReplaceFirst(placeholder, text, code)) code.Replace(placeholder, "");
}

}  // namespace

void CHtmlGenerator::WritePhpPreamble(CPageWriteState& state, wxString& out) {
  if (!m_codeStartOfPage.empty()) {
    wxString code = m_codeStartOfPage;
    MergePhpBlocks(code);
    out += code;
  }
  if (!state.phpCode.empty()) {
    wxString code = state.phpCode;
    PlaceOnce(code, "$PHPMAILER$", PhpMailerImports());
    PlaceOnce(code, "$VALIDATE_EMAIL$", ValidateEmailFunction());
    PlaceOnce(code, "$REPLACE_VARIABLES$", ReplaceVariablesFunction());
    PlaceOnce(code, "$ADDCOLUMN_IFNOTEXISTS$", AddColumnFunction());
    MergePhpBlocks(code);
    out += code;
  }
  if (ReplaceFirst("$PHPSESSION$", "session_start();\r\n", out))
    out.Replace("$PHPSESSION$", "");
  else if (state.sessionNeeded)
    out.Prepend("<?php\r\nsession_start();\r\n?>\r\n");
}
