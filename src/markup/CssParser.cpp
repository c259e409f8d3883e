#include "markup/CssParser.h"

#include <wx/file.h>
#include <wx/filename.h>
#include <wx/strconv.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "util/CssWriters.h"

namespace {

bool IsSpace(wxUniChar c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }

// Leading decimal number of a text (after leading blanks); 0 when none.
double LeadingNumber(const wxString& text, bool* found = nullptr) {
  std::string digits;
  size_t i = 0;
  while (i < text.length() && IsSpace(text[i])) ++i;
  if (i < text.length() && (text[i] == '-' || text[i] == '+')) digits += char(text[i++]);
  bool any = false, dot = false;
  for (; i < text.length() && digits.size() < 64; ++i) {
    wxUniChar c = text[i];
    if (c >= '0' && c <= '9') {
      digits += char(c);
      any = true;
    } else if (c == '.' && !dot) {
      digits += '.';
      dot = true;
    } else {
      break;
    }
  }
  if (found) *found = any;
  if (!any) return 0;
  if (digits[0] == '+') digits.erase(0, 1);
  double value = 0;
  auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return result.ec == std::errc() ? value : 0;
}

int ClampInt(double v, int lo, int hi) {
  if (!(v >= lo)) return lo;  // also NaN
  if (v > hi) return hi;
  return static_cast<int>(v);
}

// Splits at blanks outside parentheses and quotes; empty pieces dropped.
wxArrayString SplitWords(const wxString& text) {
  wxArrayString words;
  wxString current;
  int depth = 0;
  wxUniChar quote = 0;
  for (wxUniChar c : text) {
    if (quote != 0) {
      if (c == quote) quote = 0;
      current += c;
    } else if (c == '"' || c == '\'') {
      quote = c;
      current += c;
    } else if (c == '(') {
      ++depth;
      current += c;
    } else if (c == ')') {
      if (depth > 0) --depth;
      current += c;
    } else if (IsSpace(c) && depth == 0) {
      if (!current.empty()) words.Add(current);
      current.clear();
    } else {
      current += c;
    }
  }
  if (!current.empty()) words.Add(current);
  return words;
}

// Splits at the separator outside parentheses and quotes; pieces kept as they are.
wxArrayString SplitOutside(const wxString& text, wxUniChar separator) {
  wxArrayString pieces;
  wxString current;
  int depth = 0;
  wxUniChar quote = 0;
  for (wxUniChar c : text) {
    if (quote != 0) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '(') {
      ++depth;
    } else if (c == ')') {
      if (depth > 0) --depth;
    } else if (c == separator && depth == 0) {
      pieces.Add(current);
      current.clear();
      continue;
    }
    current += c;
  }
  pieces.Add(current);
  return pieces;
}

bool LooksLikeColour(const wxString& word) {
  wxString w = word.Lower();
  return w.StartsWith("#") || w.StartsWith("rgb(") || w.StartsWith("rgba(") || w.StartsWith("hsl") ||
         w == "transparent";
}

// Pixels of a length word with px, pt or em.
int LengthToPixels(const wxString& word, int emSize) {
  if (word.Contains("em")) return static_cast<int>(std::lround(LeadingNumber(word) * emSize));
  if (word.Contains("pt"))
    return static_cast<int>(LeadingNumber(PointsToPixelSize(ClampInt(LeadingNumber(word), -100000, 100000))));
  return ClampInt(LeadingNumber(word), -1000000, 1000000);
}

int HexDigit(wxUniChar c) {
  if (c >= '0' && c <= '9') return int(c) - '0';
  if (c >= 'a' && c <= 'f') return int(c) - 'a' + 10;
  if (c >= 'A' && c <= 'F') return int(c) - 'A' + 10;
  return -1;
}

}  // namespace

wxString CCssRule::GetValue(const wxString& property) const {
  int index = properties.Index(property, true);
  return index == wxNOT_FOUND ? wxString() : values[index];
}

bool CCssRule::HasProperty(const wxString& property) const {
  return properties.Index(property, true) != wxNOT_FOUND;
}

bool CCssParser::ParseFile(const wxString& path) {
  if (!wxFileName::FileExists(path)) return false;
  wxFile file;
  if (!file.Open(path, wxFile::read)) return false;
  wxFileOffset length = file.Length();
  if (length < 0 || static_cast<unsigned long long>(length) > kMaxFileBytes) return false;
  std::string bytes(static_cast<size_t>(length), '\0');
  if (length > 0 && file.Read(bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) return false;

  wxString text;
  const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
  size_t n = bytes.size();
  if (n >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF) {
    text = wxString::FromUTF8(bytes.data() + 3, n - 3);
  } else if (n >= 2 && b[0] == 0xFF && b[1] == 0xFE) {
    wxMBConvUTF16LE conv;
    text = wxString(bytes.data() + 2, conv, n - 2);
  } else if (n >= 2 && b[0] == 0xFE && b[1] == 0xFF) {
    wxMBConvUTF16BE conv;
    text = wxString(bytes.data() + 2, conv, n - 2);
  } else {
    text = wxString::FromUTF8(bytes.data(), n);
    if (text.empty() && n > 0) text = wxString(bytes.data(), wxConvISO8859_1, n);
  }
  ParseText(text);
  return true;
}

void CCssParser::ParseText(const wxString& input) {
  // Comments go first; an unterminated comment runs to the end.
  wxString text;
  text.reserve(input.length());
  for (size_t i = 0; i < input.length();) {
    if (input[i] == '/' && i + 1 < input.length() && input[i + 1] == '*') {
      size_t end = input.find("*/", i + 2);
      if (end == wxString::npos) break;
      i = end + 2;
      continue;
    }
    // As CSS itself does, NUL reads as the replacement character.
    text += input[i] == wxUniChar(0) ? wxUniChar(0xFFFD) : input[i];
    ++i;
  }

  m_index.clear();
  for (size_t r = 0; r < m_rules.size(); ++r) m_index.emplace(m_rules[r].selector.Lower().ToStdWstring(), r);

  const size_t len = text.length();
  // Index of the character closing a block opened just before `from`,
  // skipping nested blocks and quoted text; len when unterminated.
  auto blockEnd = [&](size_t from) {
    int depth = 1;
    wxUniChar quote = 0;
    for (size_t k = from; k < len; ++k) {
      wxUniChar c = text[k];
      if (quote != 0) {
        if (c == '\\')
          ++k;
        else if (c == quote || c == '\n')
          quote = 0;
      } else if (c == '"' || c == '\'') {
        quote = c;
      } else if (c == '{') {
        ++depth;
      } else if (c == '}' && --depth == 0) {
        return k;
      }
    }
    return len;
  };

  size_t i = 0;
  while (i < len) {
    while (i < len && IsSpace(text[i])) ++i;
    if (i >= len) break;
    wxUniChar c = text[i];
    if (c == '}' || c == ';') {
      ++i;  // stray
      continue;
    }
    // The prelude runs to the next "{" or, for statements, ";".
    size_t k = i;
    while (k < len && text[k] != '{' && !(c == '@' && text[k] == ';')) ++k;
    if (k >= len) break;
    if (text[k] == ';') {  // @import, @charset ...
      i = k + 1;
      continue;
    }
    size_t end = blockEnd(k + 1);
    if (c == '@') {
      // At-rules (@media, @font-face, @keyframes ...) are not named styles.
      i = end + 1;
      continue;
    }
    wxString prelude = text.Mid(i, k - i);
    // A stray "}" inside the prelude ends earlier garbage.
    int lastBrace = prelude.Find('}', true);
    if (lastBrace != wxNOT_FOUND) prelude = prelude.Mid(lastBrace + 1);
    AddDeclarations(prelude, text.Mid(k + 1, end - k - 1));
    i = end + 1;
  }
  m_index.clear();
}

void CCssParser::AddDeclarations(const wxString& selectors, const wxString& block) {
  std::vector<std::pair<wxString, wxString>> declarations;
  for (const wxString& piece : SplitOutside(block, ';')) {
    int colon = piece.Find(':');
    if (colon == wxNOT_FOUND) continue;
    wxString property = piece.Left(colon).Trim(true).Trim(false);
    wxString value = piece.Mid(colon + 1).Trim(true).Trim(false);
    if (property.empty() || property.Contains("{") || property.Contains("}")) continue;
    if (property == "background") {
      // The shorthand is kept as the separate declarations it sets.
      for (const wxString& word : SplitWords(value)) {
        wxString lower = word.Lower();
        if (lower.StartsWith("url(") || lower.Contains("gradient("))
          declarations.emplace_back("background-image", word);
        else if (LooksLikeColour(word))
          declarations.emplace_back("background-color", word);
      }
      continue;
    }
    declarations.emplace_back(property, value);
  }
  for (wxString selector : SplitOutside(selectors, ',')) {
    selector.Trim(true).Trim(false);
    if (selector.empty()) continue;
    std::wstring key = selector.Lower().ToStdWstring();
    auto found = m_index.find(key);
    CCssRule* rule = nullptr;
    if (found != m_index.end()) {
      rule = &m_rules[found->second];
    } else {
      if (m_rules.size() >= kMaxRules) return;
      m_index.emplace(std::move(key), m_rules.size());
      m_rules.push_back(CCssRule{selector, {}, {}});
      rule = &m_rules.back();
    }
    for (const auto& [property, value] : declarations) SetDeclaration(*rule, property, value);
  }
}

void CCssParser::SetDeclaration(CCssRule& rule, const wxString& property, const wxString& value) {
  int index = rule.properties.Index(property, true);
  if (index != wxNOT_FOUND) {
    rule.values[index] = value;
  } else if (rule.properties.size() < kMaxDeclarations && m_declarationCount < kMaxTotalDeclarations) {
    ++m_declarationCount;
    rule.properties.Add(property);
    rule.values.Add(value);
  }
}

CCssRule* CCssParser::FindRule(const wxString& selector) {
  for (CCssRule& rule : m_rules)
    if (rule.selector.IsSameAs(selector, false)) return &rule;
  return nullptr;
}

const CCssRule* CCssParser::FindRule(const wxString& selector) const {
  return const_cast<CCssParser*>(this)->FindRule(selector);
}

wxString CCssParser::ValueOf(const wxString& selector, const wxString& property) const {
  const CCssRule* rule = FindRule(selector);
  return rule ? rule->GetValue(property) : wxString();
}

wxString CCssParser::GetBackgroundImage(const wxString& selector) const {
  wxString value = ValueOf(selector, "background-image");
  int start = value.Lower().Find("url(");
  if (start == wxNOT_FOUND) return {};
  wxString rest = value.Mid(start + 4);
  int close = rest.Find(')');
  if (close != wxNOT_FOUND) rest = rest.Left(close);
  rest.Trim(true).Trim(false);
  rest.Replace("\"", "");
  rest.Replace("'", "");
  return rest;
}

wxColour CCssParser::GetBorderColor(const wxString& selector) const {
  const CCssRule* rule = FindRule(selector);
  if (!rule) return wxColour();
  int opacity = 255;
  if (rule->HasProperty("border-color")) {
    wxArrayString words = SplitWords(rule->GetValue("border-color"));
    return ReadColour(words.empty() ? wxString() : words[0], opacity);
  }
  if (!rule->HasProperty("border")) return wxColour();
  wxArrayString words = SplitWords(rule->GetValue("border"));
  for (const wxString& word : words)
    if (LooksLikeColour(word)) return ReadColour(word, opacity);
  return ReadColour(words.size() >= 3 ? words[2] : wxString(), opacity);
}

int CCssParser::GetBorderWidth(const wxString& selector) const {
  const CCssRule* rule = FindRule(selector);
  if (!rule) return 0;
  wxString word;
  if (rule->HasProperty("border-width")) {
    wxArrayString words = SplitWords(rule->GetValue("border-width"));
    if (!words.empty()) word = words[0];
  } else {
    wxArrayString words = SplitWords(rule->GetValue("border"));
    if (!words.empty()) word = words[0];
  }
  return LengthToPixels(word, emSize);
}

int CCssParser::GetBorderStyle(const wxString& selector) const {
  static const char* const kNames[] = {"none",   "dotted", "dashed", "solid", "double",
                                       "groove", "ridge",  "inset",  "outset"};
  const CCssRule* rule = FindRule(selector);
  if (!rule) return 3;
  wxString word;
  if (rule->HasProperty("border-style")) {
    word = rule->GetValue("border-style");
  } else {
    wxArrayString words = SplitWords(rule->GetValue("border"));
    if (words.size() >= 2) word = words[1];
  }
  for (int k = 0; k < 9; ++k)
    if (word.IsSameAs(kNames[k], false)) return k;
  return 3;
}

wxColour CCssParser::ReadColour(const wxString& input, int& opacity) {
  opacity = 255;
  wxString text = input;
  text.Trim(true).Trim(false);
  text.MakeLower();
  if (text.StartsWith("rgba(") || text.StartsWith("rgb(")) {
    wxArrayString parts = SplitOutside(GetTextInParenthesesSafe(text), ',');
    int channel[3] = {0, 0, 0};
    for (size_t k = 0; k < 3 && k < parts.size(); ++k) channel[k] = ClampInt(LeadingNumber(parts[k]), 0, 255);
    if (text.StartsWith("rgba(") && parts.size() >= 4)
      opacity = ClampInt(LeadingNumber(parts[3]) * 255, 0, 255);
    return wxColour(channel[0], channel[1], channel[2]);
  }
  if (text.StartsWith("#")) {
    wxString hex = text.Mid(1);
    int d[6];
    if (hex.length() == 3) {
      for (int k = 0; k < 3; ++k) d[2 * k] = d[2 * k + 1] = HexDigit(hex[k]);
    } else if (hex.length() == 6) {
      for (int k = 0; k < 6; ++k) d[k] = HexDigit(hex[k]);
    } else {
      return wxColour(0, 0, 0);
    }
    if (std::any_of(d, d + 6, [](int v) { return v < 0; })) return wxColour(0, 0, 0);
    return wxColour(d[0] * 16 + d[1], d[2] * 16 + d[3], d[4] * 16 + d[5]);
  }
  return wxColour(0, 0, 0);
}

wxString CCssParser::GetTextInParenthesesSafe(const wxString& text) {
  int open = text.Find('(');
  if (open == wxNOT_FOUND) return text;
  wxString rest = text.Mid(open + 1);
  int close = rest.Find(')');
  return close == wxNOT_FOUND ? rest : rest.Left(close);
}

wxColour CCssParser::GetBoxShadowColour(const wxString& selector) const {
  const CCssRule* rule = FindRule(selector);
  if (!rule || !rule->HasProperty("box-shadow")) return wxColour();
  wxArrayString words = SplitWords(rule->GetValue("box-shadow"));
  int opacity = 255;
  return ReadColour(words.size() >= 4 ? words[3] : wxString(), opacity);
}

int CCssParser::GetBoxShadowValue(const wxString& selector, int index) const {
  wxArrayString words = SplitWords(ValueOf(selector, "box-shadow"));
  if (index < 0 || index >= static_cast<int>(words.size())) return 0;
  wxString word = words[index];
  word.Replace("px", "");
  word.Replace("pt", "");
  word.Replace("em", "");
  return ClampInt(LeadingNumber(word), -1000000, 1000000);
}

wxColour CCssParser::GetTextShadowColour(const wxString& selector, int& opacity) const {
  opacity = 255;
  const CCssRule* rule = FindRule(selector);
  if (!rule || !rule->HasProperty("text-shadow")) return wxColour();
  wxArrayString words = SplitWords(rule->GetValue("text-shadow"));
  return ReadColour(words.size() >= 4 ? words[3] : wxString(), opacity);
}

int CCssParser::GetTextShadowValue(const wxString& selector, int index) const {
  wxArrayString words = SplitWords(ValueOf(selector, "text-shadow"));
  if (index < 0 || index >= static_cast<int>(words.size())) return 0;
  const wxString& word = words[index];
  if (word.Contains("px")) return ClampInt(LeadingNumber(word), -1000000, 1000000);
  if (word.Contains("em")) return ClampInt(std::lround(LeadingNumber(word) * emSize), -1000000, 1000000);
  if (word.Contains("pt"))
    return ClampInt(LeadingNumber(PointsToPixelSize(ClampInt(LeadingNumber(word), -100000, 100000))),
                    -1000000, 1000000);
  return 0;
}
