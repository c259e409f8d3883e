// Fuzz target of the script minifier. The first byte picks how the bytes
// become a wide text (UTF-8, else 8-bit); the rest is the script. Besides
// running crash-free on any text, it checks these properties exactly:
// - idempotence: minifying the output again gives the same text;
// - literals are copied as written, in two ways:
//   - the text is split in two, the first part (cleared of the characters
//     that would end it) becomes the contents of a string literal and of a
//     template literal that open the script, the second part follows as
//     arbitrary code; the output must begin with that literal unchanged;
//   - the bytes are also read as a list of tokens (words, numbers, blanks,
//     line breaks, comments, operators, brackets, strings, templates with
//     substitutions, regular expressions after "("), each literal holding
//     any characters but those that would end it; every literal of that
//     script must appear in the output unchanged and in order.
// Literals further inside arbitrary text are not checked, since where one
// begins there depends on the minifier's own reading of the text before it
// (a slash read as division or as a regular expression).

#include "markup/JavaScriptMinify.h"

#include <wx/init.h>
#include <wx/log.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

wxString Minify(const wxString& text) {
  CJavaScriptMinify minify;
  return minify.Minify(text);
}

void CheckIdempotent(const wxString& text) {
  const wxString once = Minify(text);
  if (Minify(once) != once) abort();
}

// The script `x=<quote><contents><quote>;<rest>` minifies to a text that
// begins with a line feed and `x=<quote><contents><quote>`.
void CheckLiteral(wchar_t quote, const wxString& contents, const wxString& rest) {
  wxString literal;
  literal << quote;
  for (wxUniChar c : contents) {
    // Characters that would end the literal, escape or open a substitution.
    if (c == quote || c == '\\' || c == '$' || c == '\n' || c == '\r') continue;
    literal << c;
  }
  literal << quote;
  const wxString out = Minify("x=" + literal + ";" + rest);
  if (!out.StartsWith("\nx=" + literal)) abort();
}

// Contents of a literal from the bytes: characters 1 to 255 (a zero byte
// becomes a tab) without those the literal's reading stops at.
wxString Contents(const uint8_t* data, size_t size, const char* excluded) {
  wxString out;
  for (size_t i = 0; i < size; ++i) {
    const int c = data[i] ? data[i] : '\t';
    if (c == '\\' || c == '\n' || c == '\r' || strchr(excluded, c)) continue;
    out << wxUniChar(c);
  }
  return out;
}

void CheckTokenLiterals(const uint8_t* data, size_t size) {
  static const char* const operators[] = {"+", "-", "*", "=", "!", "&", "|", "?",
                                          ":", ",", ";", ".", "%", "^", "~"};
  static const char* const brackets[] = {"(", ")", "[", "]", "{", "}"};
  wxString script;
  std::vector<wxString> literals;
  for (size_t i = 0; i < size; ++i) {
    const int b = data[i];
    const size_t take = std::min<size_t>(b >> 4, size - i - 1);
    const uint8_t* body = data + i + 1;
    wxString literal;
    switch (b % 14) {
      case 0:
        script << "x" << (b >> 4);
        break;
      case 1:
        script << (b >> 4) << "0";
        break;
      case 2:
        script << " ";
        break;
      case 3:
        script << "\n";
        break;
      case 4:
        script << "/* c */";
        break;
      case 5:
        script << "// c\n";
        break;
      case 6:
        script << operators[(b >> 4) % 15];
        break;
      case 7:
        script << brackets[(b >> 4) % 6];
        break;
      case 8:
        literal = "\"" + Contents(body, take, "\"") + "\"";
        break;
      case 9:
        literal = "'" + Contents(body, take, "'") + "'";
        break;
      case 10:
        literal = "`" + Contents(body, take, "`$") + "`";
        break;
      case 11:
        literal = "`" + Contents(body, take / 2, "`$") + "${ `" +
                  Contents(body + take / 2, take - take / 2, "`$") + "` }`";
        break;
      case 12:
        literal = "/r" + Contents(body, take, "/[") + "/g";
        break;
      case 13:
        script << "return ";
        break;
    }
    if (!literal.empty()) {
      if (literal[0] == '/') script << "(";
      script << literal;
      if (literal[0] == '/') script << ")";
      literals.push_back(literal);
      i += take;
    }
  }
  const wxString out = Minify(script);
  size_t from = 0;
  for (const wxString& literal : literals) {
    const size_t at = out.find(literal, from);
    if (at == wxString::npos) abort();
    from = at + literal.length();
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static wxInitializer init;
  wxLog::EnableLogging(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const char* text = reinterpret_cast<const char*>(data + 1);
  const size_t len = size - 1;
  wxString input = (data[0] & 1) ? wxString::From8BitData(text, len) : wxString::FromUTF8(text, len);
  if (input.empty() && len) input = wxString::From8BitData(text, len);

  CheckIdempotent(input);
  const size_t half = input.length() / 2;
  const wxString contents = input.Left(half);
  const wxString rest = input.Mid(half);
  CheckLiteral('"', contents, rest);
  CheckLiteral('\'', contents, rest);
  CheckLiteral('`', contents, rest);
  CheckTokenLiterals(data + 1, size - 1);
  return 0;
}
