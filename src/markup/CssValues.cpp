// The typed queries of CCssParser over its rule model. Each answers from the
// one rule whose selector equals the given one without regard to case; no
// cascading or inheritance is applied.

#include <charconv>
#include <climits>
#include <cmath>
#include <string>

#include "markup/CssFunctions.h"
#include "markup/CssParser.h"
#include "util/CssWriters.h"
#include "util/TextHelpers.h"

namespace {

// The leading integer of a text: optional sign, decimal digits, reading stops
// at the first other character; 0 without digits. Kept within int.
int LeadingInt(const wxString& text) {
  size_t i = 0;
  bool negative = false;
  if (i < text.length() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  long long value = 0;
  for (; i < text.length() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i].GetValue() - '0');
    if (value > INT_MAX) value = static_cast<long long>(INT_MAX) + 1;
  }
  if (negative) value = -value;
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

int UnitlessInt(wxString text) {
  text.Replace("px", "");
  text.Replace("pt", "");
  text.Replace("em", "");
  return LeadingInt(text);
}

int Clamp255(int value) { return value < 0 ? 0 : value > 255 ? 255 : value; }

int HexDigit(wxUniChar c) {
  if (c >= '0' && c <= '9') return int(c.GetValue()) - '0';
  if (c >= 'a' && c <= 'f') return int(c.GetValue()) - 'a' + 10;
  if (c >= 'A' && c <= 'F') return int(c.GetValue()) - 'A' + 10;
  return -1;
}

// A hash and six hexadecimal digits as a colour; anything else is not valid.
wxColour HashColour(const wxString& text) {
  if (text.length() != 7 || text[0] != '#') return wxColour();
  int d[6];
  for (int k = 0; k < 6; ++k) {
    d[k] = HexDigit(text[k + 1]);
    if (d[k] < 0) return wxColour();
  }
  return wxColour(d[0] * 16 + d[1], d[2] * 16 + d[3], d[4] * 16 + d[5]);
}

// The remainder after the function name split at "," into trimmed parts.
wxArrayString Arguments(const wxString& text, size_t nameLength) {
  wxArrayString parts = wxSplit(text.Mid(nameLength), ',', 0);
  for (wxString& part : parts) part.Trim(true).Trim(false);
  return parts;
}

}  // namespace

wxString CCssParser::GetValue(const wxString& selector, const wxString& property) const {
  const CCssRule* rule = FindRule(selector);
  return rule ? rule->GetValue(property) : wxString();
}

bool CCssParser::HasProperty(const wxString& selector, const wxString& property) const {
  return !GetValue(selector, property).empty();
}

bool CCssParser::HasSelector(const wxString& selector) const { return FindRule(selector) != nullptr; }

int CCssParser::GetBorderStyle(const wxString& selector) const {
  wxString text = GetValue(selector, "border-style");
  if (text.empty()) {
    const wxString border = GetValue(selector, "border");
    if (border.empty()) return 3;
    text = GetDelimitedField(border, 1, ' ');
  }
  for (int n = 0; n < 9; ++n)
    if (text.IsSameAs(BorderStyleToCss(n), false)) return n;
  return 3;
}

int CCssParser::GetBorderWidth(const wxString& selector) const {
  wxString text = GetValue(selector, "border-width");
  if (text.empty()) text = GetDelimitedField(GetValue(selector, "border"), 0, ' ');
  return text.empty() ? 0 : UnitlessInt(text);
}

wxColour CCssParser::GetBorderColor(const wxString& selector) const {
  int alpha = 255;
  const wxString colour = GetValue(selector, "border-color");
  if (!colour.empty()) return ParseColor(colour, alpha);
  const wxString border = GetValue(selector, "border");
  if (border.empty()) return wxColour();
  return ParseColor(GetDelimitedField(border, 2, ' '), alpha);
}

wxColour CCssParser::GetColor(const wxString& selector) const {
  int alpha = 255;
  return ParseColor(GetValue(selector, "color"), alpha);
}

wxColour CCssParser::GetBackgroundColor(const wxString& selector) const {
  int alpha = 255;
  return ParseColor(GetValue(selector, "background-color"), alpha);
}

wxString CCssParser::GetBackgroundImage(const wxString& selector) const {
  wxString text = GetValue(selector, "background-image");
  if (text.empty()) return text;
  text.Replace("url(", m_baseFolder);
  text.Replace("'n", "*n");
  text.Replace("'", "");
  text.Replace("*n", "'n");
  text.Replace("\"", "");
  while (!text.empty() && (text.Last() == ' ' || text.Last() == ')')) text.RemoveLast();
  text.Replace("\\", "/");
  text.Replace("//", "/");
  return text;
}

wxString CCssParser::GetBackgroundPosition(const wxString& selector, bool horizontal) const {
  const wxString text = GetValue(selector, "background-position");
  if (text.empty()) return text;
  wxArrayString parts;
  for (const wxString& part : wxSplit(text, ' ', 0))
    if (!part.empty()) parts.Add(part);
  if (parts.size() == 2) return horizontal ? parts[0] : parts[1];
  return text;
}

int CCssParser::GetBackgroundRepeat(const wxString& selector) const {
  const wxString text = GetValue(selector, "background-repeat");
  if (text == "repeat-x") return 1;
  if (text == "repeat-y") return 2;
  if (text == "no-repeat") return 3;
  if (text == "space") return 4;
  if (text == "round") return 5;
  return 0;
}

int CCssParser::GetBackgroundPositionX(const wxString& selector) const {
  const wxString text = GetBackgroundPosition(selector, true);
  return text == "center" ? 1 : text == "right" ? 2 : 0;
}

int CCssParser::GetBackgroundPositionY(const wxString& selector) const {
  const wxString text = GetBackgroundPosition(selector, false);
  return text == "center" ? 1 : text == "bottom" ? 2 : 0;
}

int CCssParser::ToPixels(const wxString& text) const {
  if (text.Contains("px")) return LeadingInt(text);
  if (text.Contains("em")) return ScaleToPixels(CssToFloat(text), m_pixelsPerEm);
  if (text.Contains("pt")) return LeadingInt(PointsToPixelSize(LeadingInt(text)));
  return 0;
}

int CCssParser::GetTextShadowX(const wxString& selector) const {
  return ToPixels(GetDelimitedField(GetValue(selector, "text-shadow"), 0, ' '));
}

int CCssParser::GetTextShadowY(const wxString& selector) const {
  return ToPixels(GetDelimitedField(GetValue(selector, "text-shadow"), 1, ' '));
}

int CCssParser::GetTextBlur(const wxString& selector) const {
  return ToPixels(GetDelimitedField(GetValue(selector, "text-shadow"), 2, ' '));
}

wxColour CCssParser::GetTextShadowColor(const wxString& selector) const {
  int alpha = 255;
  return GetTextShadowColor(selector, alpha);
}

wxColour CCssParser::GetTextShadowColor(const wxString& selector, int& alpha) const {
  alpha = 255;
  const wxString shadow = GetValue(selector, "text-shadow");
  if (shadow.empty()) return wxColour();
  return ParseColor(GetDelimitedField(shadow, 3, ' '), alpha);
}

int CCssParser::GetBoxShadowX(const wxString& selector) const {
  return UnitlessInt(GetDelimitedField(GetValue(selector, "box-shadow"), 0, ' '));
}

int CCssParser::GetBoxShadowY(const wxString& selector) const {
  return UnitlessInt(GetDelimitedField(GetValue(selector, "box-shadow"), 1, ' '));
}

int CCssParser::GetBoxBlur(const wxString& selector) const {
  return UnitlessInt(GetDelimitedField(GetValue(selector, "box-shadow"), 2, ' '));
}

wxColour CCssParser::GetBoxShadowColor(const wxString& selector) const {
  int alpha = 255;
  const wxString shadow = GetValue(selector, "box-shadow");
  if (shadow.empty()) return wxColour();
  return ParseColor(GetDelimitedField(shadow, 3, ' '), alpha);
}

wxColour CCssParser::ParseColor(const wxString& input, int& alpha) {
  alpha = 255;
  if (input.empty()) return wxColour(0, 0, 0);
  wxString text = input.Lower();
  if (text.StartsWith("rgb(")) {
    wxArrayString parts = Arguments(text, 4);
    if (parts.size() > 2) {
      // Negative components count as 0.
      text = wxString::Format("#%02x%02x%02x", Clamp255(LeadingInt(parts[0])), Clamp255(LeadingInt(parts[1])),
                              Clamp255(LeadingInt(parts[2])));
    }
  }
  if (text.StartsWith("rgba(")) {
    wxArrayString parts = Arguments(text, 5);
    if (parts.size() > 3) {
      const double opacity = CssToFloat(parts[3]) * 255.0;
      // The product is cut toward zero and kept within a channel's range.
      alpha = !(opacity > 0) ? 0 : opacity >= 255 ? 255 : static_cast<int>(opacity);
      return wxColour(Clamp255(LeadingInt(parts[0])), Clamp255(LeadingInt(parts[1])),
                      Clamp255(LeadingInt(parts[2])));
    }
  }
  if (text.length() == 4) {
    const wxString digits = text;
    text = "#";
    for (int k = 1; k <= 3; ++k) text << digits[k] << digits[k];
  }
  if (text.length() == 7) return HashColour(text);
  return wxColour(0, 0, 0);
}
