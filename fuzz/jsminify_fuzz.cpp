// Fuzz target of the script minifier. The first byte picks how the bytes
// become a wide text (UTF-8, else 8-bit); the rest is the script. Besides
// running crash-free on any text, it checks two properties exactly:
// - idempotence: minifying the output again gives the same text;
// - literals are copied as written: the text is split in two, the first part
//   (cleared of the characters that would end it) becomes the contents of a
//   string literal and of a template literal that open the script, the second
//   part follows as arbitrary code; the output must begin with that literal
//   unchanged. Literals further inside arbitrary text are not checked, since
//   where one begins there depends on the minifier's own reading of the text
//   before it (a slash read as division or as a regular expression).

#include "markup/JavaScriptMinify.h"

#include <wx/init.h>
#include <wx/log.h>

#include <cstdint>
#include <cstdlib>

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
  return 0;
}
