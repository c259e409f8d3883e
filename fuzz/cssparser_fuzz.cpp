// Fuzz target of the CSS parser. The first byte picks how the bytes become a
// wide text; the rest is the style sheet. Every rule is checked for shape and
// every reader is asked about it.

#include "markup/CssParser.h"

#include <wx/init.h>
#include <wx/log.h>

#include <cstdint>
#include <cstdlib>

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

  CCssParser parser;
  parser.ParseText(input);
  if (parser.GetRules().size() > CCssParser::kMaxRules) abort();
  for (const CCssRule& rule : parser.GetRules()) {
    if (rule.properties.size() != rule.values.size() || rule.selector.empty()) abort();
    if (rule.properties.size() > CCssParser::kMaxDeclarations) abort();
    int opacity = 0;
    parser.GetBackgroundImage(rule.selector);
    parser.GetBorderColor(rule.selector);
    parser.GetBorderWidth(rule.selector);
    int style = parser.GetBorderStyle(rule.selector);
    if (style < 0 || style > 8) abort();
    parser.GetBoxShadowColour(rule.selector);
    parser.GetTextShadowColour(rule.selector, opacity);
    if (opacity < 0 || opacity > 255) abort();
    for (int i = 0; i < 3; ++i) {
      parser.GetBoxShadowValue(rule.selector, i);
      parser.GetTextShadowValue(rule.selector, i);
    }
    for (const wxString& value : rule.values) {
      CCssParser::ReadColour(value, opacity);
      if (opacity < 0 || opacity > 255) abort();
    }
  }
  return 0;
}
