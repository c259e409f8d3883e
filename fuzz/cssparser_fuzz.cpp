// Fuzz target of the CSS parser and writer. The first byte picks how the bytes
// become a wide text; the rest is the style sheet. Every rule is checked for
// shape and every query is asked about it; the sheet is then written in each
// layout, and each output must keep every declaration value exactly (url(...)
// and strings included) and must read back into text that writes the same
// again.

#include "markup/CssFunctions.h"
#include "markup/CssParser.h"

#include <wx/init.h>
#include <wx/log.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static wxInitializer init;
  wxLog::EnableLogging(false);
  return 0;
}

namespace {

void Fail(const char* what, const wxString& detail) {
  fprintf(stderr, "%s\n%s\n", what, static_cast<const char*>(detail.utf8_str()));
  abort();
}

void AskEveryQuery(const CCssParser& parser) {
  for (const CCssRule& rule : parser.GetRules()) {
    if (rule.names.size() != rule.values.size()) abort();
    if (rule.names.size() > CCssParser::kMaxDeclarations) abort();
    const wxString& s = rule.selector;
    int alpha = 0;
    parser.GetBackgroundImage(s);
    parser.GetBackgroundPosition(s, true);
    if (parser.GetBackgroundRepeat(s) < 0 || parser.GetBackgroundRepeat(s) > 5) abort();
    if (parser.GetBackgroundPositionX(s) > 2 || parser.GetBackgroundPositionY(s) > 2) abort();
    parser.GetBorderColor(s);
    parser.GetBorderWidth(s);
    const int style = parser.GetBorderStyle(s);
    if (style < 0 || style > 8) abort();
    parser.GetColor(s);
    parser.GetBackgroundColor(s);
    parser.GetBoxShadowColor(s);
    parser.GetBoxShadowX(s);
    parser.GetBoxShadowY(s);
    parser.GetBoxBlur(s);
    parser.GetTextShadowColor(s, alpha);
    if (alpha < 0 || alpha > 255) abort();
    parser.GetTextShadowX(s);
    parser.GetTextShadowY(s);
    parser.GetTextBlur(s);
    for (const wxString& value : rule.values) {
      CCssParser::ParseColor(value, alpha);
      if (alpha < 0 || alpha > 255) abort();
      parser.ToPixels(value);
      wxArrayString parts;
      SplitCssValue(value, parts);
      wxString name, arguments;
      SplitCssFunction(value, name, arguments);
      CssToFloat(value);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const char* text = reinterpret_cast<const char*>(data + 1);
  const size_t len = size - 1;
  wxString input = (data[0] & 1) ? wxString::From8BitData(text, len) : wxString::FromUTF8(text, len);
  if (input.empty() && len) input = wxString::From8BitData(text, len);

  CCssParser plain;
  plain.Parse(input);
  if (plain.GetRules().size() > CCssParser::kMaxRules) abort();
  if (!plain.GetTokens().empty()) abort();
  AskEveryQuery(plain);

  CCssParser kept;
  kept.m_keepStructure = true;
  kept.Parse(input);
  AskEveryQuery(kept);
  for (int mode = 0; mode < 3; ++mode) {
    const wxString out = kept.Format(mode);
    for (const CCssToken& token : kept.GetTokens())
      if (token.kind == CCssToken::kValue && out.find(token.text) == wxString::npos)
        Fail("a value was changed by the writer", token.text + "\n--- in ---\n" + out);
    CCssParser again;
    again.m_keepStructure = true;
    again.Parse(out);
    const wxString second = again.Format(mode);
    if (second != out) Fail("writing the read output changed it", out + "\n--- became ---\n" + second);
  }
  return 0;
}
