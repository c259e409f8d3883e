#include "generator/HtmlGenerator.h"

namespace {

// Joins lines with CR LF after each.
wxString Lines(std::initializer_list<const wchar_t*> lines) {
  wxString text;
  for (const wchar_t* line : lines) {
    text += line;
    text += L"\r\n";
  }
  return text;
}

wxString PhpMailerImports() {
  return Lines({L"use PHPMailer\\PHPMailer\\PHPMailer;", L"use PHPMailer\\PHPMailer\\Exception;",
                L"require __DIR__.'/Exception.php';", L"require __DIR__.'/PHPMailer.php';",
                L"require __DIR__.'/SMTP.php';", L""});
}

wxString ValidateEmailFunction() {
  return Lines({L"function validateEmail($email)", L"{",
                L"   return filter_var($email, FILTER_VALIDATE_EMAIL) !== false;", L"}"});
}

// Replaces each "$" + posted field name, and "$ipaddress", by its value in
// one pass. A name is replaced only as a whole token ("$a" never inside
// "$ab"), longer names first, and replaced text is never looked at again.
// The values are inserted as they are: callers escape the result for the
// context they use it in.
wxString ReplaceVariablesFunction() {
  return Lines({L"function replaceVariables($code)",
                L"{",
                L"   $values = array();",
                L"   foreach ($_POST as $key => $value)",
                L"   {",
                L"      if (is_array($value))",
                L"      {",
                L"         $value = implode(\",\", $value);",
                L"      }",
                L"      $values[(string)$key] = (string)$value;",
                L"   }",
                L"   if (!array_key_exists('ipaddress', $values))",
                L"   {",
                L"      $values['ipaddress'] = $_SERVER['REMOTE_ADDR'];",
                L"   }",
                L"   $names = array_keys($values);",
                L"   usort($names, function($a, $b) { return strlen($b) - strlen($a); });",
                L"   $alternatives = array();",
                L"   foreach ($names as $name)",
                L"   {",
                L"      if ($name !== '')",
                L"      {",
                L"         $alternatives[] = preg_quote($name, '/');",
                L"      }",
                L"   }",
                L"   if (count($alternatives) == 0)",
                L"   {",
                L"      return $code;",
                L"   }",
                L"   $pattern = '/\\$(' . implode('|', $alternatives) . ')(?![A-Za-z0-9_])/';",
                L"   return preg_replace_callback($pattern, function($match) use ($values)",
                L"   {",
                L"      return $values[$match[1]];",
                L"   }, $code);",
                L"}"});
}

// Adds the column to the table of the current database unless it is there.
// Table and column must be plain identifiers and the type a plain column
// type; anything else is refused before the database is asked.
wxString AddColumnFunction() {
  return Lines(
      {L"function addColumnIfNotExists($db, $mysql_table, $column_name, $column_type)",
       L"{",
       L"   if (!preg_match('/^[A-Za-z0-9_]+$/', $mysql_table) || "
       L"!preg_match('/^[A-Za-z0-9_]+$/', $column_name) || "
       L"!preg_match('/^[A-Za-z0-9_(), ]+$/', $column_type))",
       L"   {",
       L"      return false;",
       L"   }",
       L"   $stmt = mysqli_prepare($db, \"SELECT COUNT(*) FROM INFORMATION_SCHEMA.COLUMNS WHERE "
       L"TABLE_SCHEMA = DATABASE() AND TABLE_NAME = ? AND COLUMN_NAME = ?\");",
       L"   if (!$stmt)",
       L"   {",
       L"      return false;",
       L"   }",
       L"   $count = -1;",
       L"   mysqli_stmt_bind_param($stmt, 'ss', $mysql_table, $column_name);",
       L"   if (mysqli_stmt_execute($stmt))",
       L"   {",
       L"      mysqli_stmt_bind_result($stmt, $count);",
       L"      mysqli_stmt_fetch($stmt);",
       L"   }",
       L"   mysqli_stmt_close($stmt);",
       L"   if ($count == 0)",
       L"   {",
       L"      $sql = \"ALTER TABLE `\" . $mysql_table . \"` ADD `\" . $column_name . \"` \" . $column_type;",
       L"      return mysqli_query($db, $sql) ? true : false;",
       L"   }",
       L"   return $count > 0;",
       L"}"});
}

// Removes the PHP close and open tags between adjacent PHP blocks.
void MergePhpBlocks(wxString& code) {
  code.Replace(L"?><?php\r\n", L"");
  code.Replace(L"?>\r\n<?php\r\n", L"");
}

// Puts the text at the first occurrence of the placeholder and drops the
// others.
void PlaceOnce(wxString& code, const wxString& placeholder, const wxString& text) {
  if (ReplaceFirst(placeholder, text, code)) code.Replace(placeholder, L"");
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
    PlaceOnce(code, L"$PHPMAILER$", PhpMailerImports());
    PlaceOnce(code, L"$VALIDATE_EMAIL$", ValidateEmailFunction());
    PlaceOnce(code, L"$REPLACE_VARIABLES$", ReplaceVariablesFunction());
    PlaceOnce(code, L"$ADDCOLUMN_IFNOTEXISTS$", AddColumnFunction());
    MergePhpBlocks(code);
    out += code;
  }
  if (ReplaceFirst(L"$PHPSESSION$", L"session_start();\r\n", out))
    out.Replace(L"$PHPSESSION$", L"");
  else if (state.sessionNeeded)
    out.Prepend(L"<?php\r\nsession_start();\r\n?>\r\n");
}
