#include "markup/CssFunctions.h"

#include <charconv>
#include <cmath>
#include <cwctype>
#include <string>

bool StartsWithNoCase(const wxString& text, const wxString& prefix) {
  if (text.length() < prefix.length()) return false;
  return text.Left(prefix.length()).IsSameAs(prefix, false);
}

float CssToFloat(const wxString& text) {
  size_t i = 0;
  const size_t n = text.length();
  while (i < n && std::iswspace(static_cast<wint_t>(wxUniChar(text[i]).GetValue()))) ++i;
  // The longest run of characters that can belong to a number, in ASCII.
  std::string chars;
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  for (; i < n && chars.size() < 400; ++i) {
    const wxUniChar c = text[i];
    if (!c.IsAscii()) break;
    const char a = static_cast<char>(c.GetValue());
    if (!std::isalnum(static_cast<unsigned char>(a)) && a != '.' && a != '+' && a != '-') break;
    chars += a;
  }
  double value = 0;
  const auto result = std::from_chars(chars.data(), chars.data() + chars.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    // Too large or too small for a double: the C library gives infinity or 0.
    value = chars.find_first_of("eE") != std::string::npos && chars.find("e-") != std::string::npos
                ? 0.0
                : HUGE_VAL;
  } else if (result.ec != std::errc()) {
    value = 0;
  }
  if (negative) value = -value;
  return static_cast<float>(value);
}

bool SplitCssFunction(const wxString& text, wxString& name, wxString& arguments) {
  const size_t open = text.find('(');
  const size_t close = text.rfind(')');
  if (open != wxString::npos && close != wxString::npos && open < close) {
    name = text.Left(open);
    name.Trim(true).Trim(false);
    arguments = text.Mid(open + 1, close - open - 1);
    arguments.Trim(true).Trim(false);
    return true;
  }
  name = text;
  name.Trim(true).Trim(false);
  arguments.clear();
  return false;
}

void SplitCssValue(const wxString& input, wxArrayString& list) {
  wxString text = input;
  text.Trim(true).Trim(false);
  int depth = 0;
  wxString part;
  auto flush = [&]() {
    part.Trim(true).Trim(false);
    if (!part.empty()) list.Add(part);
    part.clear();
  };
  for (wxUniChar c : text) {
    if (c == '(') {
      ++depth;
    } else if (c == ')') {
      if (depth > 0) --depth;
    } else if (depth == 0 && std::iswspace(static_cast<wint_t>(c.GetValue()))) {
      flush();
      depth = 0;
      continue;
    }
    part += c;
  }
  flush();
}

wxArrayString SplitCssTopLevel(const wxString& text, const std::function<bool(wxUniChar)>& isSeparator) {
  wxArrayString pieces;
  wxString piece;
  wxUniChar quote = 0;
  int depth = 0;
  bool escaped = false;
  for (wxUniChar c : text) {
    if (escaped) {
      escaped = false;
    } else if (c == '\\') {
      escaped = true;
    } else if (quote != 0) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '(') {
      ++depth;
    } else if (c == ')') {
      if (depth > 0) --depth;
    } else if (depth == 0 && isSeparator(c)) {
      pieces.Add(piece);
      piece.clear();
      continue;
    }
    piece += c;
  }
  pieces.Add(piece);
  return pieces;
}

wxString BlendModeToCss(int code) {
  static const char* const kModes[] = {"multiply",    "screen",     "overlay",    "darken",     "lighten",
                                       "color-dodge", "color-burn", "hard-light", "soft-light", "difference",
                                       "exclusion",   "hue",        "saturation", "color",      "luminosity"};
  if (code >= 11408 && code <= 11422) return kModes[code - 11408];
  return "normal";
}

bool IsCssWhiteSpace(wxUniChar c) { return c == '\t' || c == '\n' || c == 11 || c == '\r' || c == ' '; }
