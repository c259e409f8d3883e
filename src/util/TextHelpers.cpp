#include "util/TextHelpers.h"

#include <wx/tokenzr.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cwctype>

namespace {

// The C library's classification of a wide character; wxUniChar values above
// the range of wint_t cannot occur in a valid text.
bool IsLetter(wxUniChar c) { return std::iswalpha(static_cast<wint_t>(c.GetValue())) != 0; }
bool IsLower(wxUniChar c) { return std::iswlower(static_cast<wint_t>(c.GetValue())) != 0; }
bool IsSpace(wxUniChar c) { return std::iswspace(static_cast<wint_t>(c.GetValue())) != 0; }
bool IsAlnum(wxUniChar c) { return std::iswalnum(static_cast<wint_t>(c.GetValue())) != 0; }
wxUniChar ToUpper(wxUniChar c) {
  return wxUniChar(static_cast<wxUint32>(std::towupper(static_cast<wint_t>(c.GetValue()))));
}
wxUniChar ToLower(wxUniChar c) {
  return wxUniChar(static_cast<wxUint32>(std::towlower(static_cast<wint_t>(c.GetValue()))));
}

bool IsAsciiDigit(wxUniChar c) { return c >= '0' && c <= '9'; }

wxString MapEach(const wxString& text, wxUniChar (*map)(wxUniChar)) {
  wxString out;
  out.reserve(text.length());
  for (wxUniChar c : text) out += map(c);
  return out;
}

wxString ReplaceChars(const wxString& text, const wxString& which, wxUniChar by) {
  wxString out;
  out.reserve(text.length());
  for (wxUniChar c : text) out += (which.find(c) != wxString::npos) ? by : c;
  return out;
}

// The text between the first `open` and the next `close` (see
// GetTextInParentheses).
wxString TextBetween(const wxString& text, wxUniChar open, wxUniChar close) {
  const size_t start = text.find(open);
  if (start == wxString::npos) return text;
  const size_t end = text.find(close, start + 1);
  if (end == wxString::npos) return text.substr(start + 1);
  return text.substr(start + 1, end - start - 1);
}

}  // namespace

// --- Splitting, joining and fields -----------------------------------------

wxString GetDelimitedField(const wxString& text, int index, wxUniChar separator) {
  wxString field;
  if (index < 0) return field;
  int count = 0;
  for (wxUniChar c : text) {
    if (c == separator) {
      if (++count > index) break;
    } else if (count == index) {
      field += c;
    }
  }
  return field;
}

void SetDelimitedField(wxString& text, int index, const wxString& value) {
  wxArrayString fields;
  const int count = SplitTrimmed(text, "|", fields);
  wxString rebuilt;
  for (int i = 0; i < count; ++i) {
    if (i > 0) rebuilt += '|';
    rebuilt += (i == index) ? value : fields[i];
  }
  text = rebuilt;
}

int SplitTrimmed(const wxString& text, const wxString& delimiters, wxArrayString& pieces) {
  pieces.Clear();
  wxStringTokenizer tokenizer(text, delimiters, wxTOKEN_DEFAULT);
  while (tokenizer.HasMoreTokens()) {
    wxString piece = tokenizer.GetNextToken();
    piece.Trim(true).Trim(false);
    piece.Replace("'", wxEmptyString);
    pieces.Add(piece);
  }
  return static_cast<int>(pieces.GetCount());
}

wxString JoinStrings(const wxArrayString& items, wxUniChar separator) {
  wxString out;
  for (size_t i = 0; i < items.GetCount(); ++i) {
    if (i > 0) out += separator;
    out += items[i];
  }
  return out;
}

int FindCharFrom(const wxString& text, wxUniChar ch, int start) {
  if (start < 0) start = 0;
  if (static_cast<size_t>(start) >= text.length()) return -1;
  const size_t pos = text.find(ch, static_cast<size_t>(start));
  return pos == wxString::npos ? -1 : static_cast<int>(pos);
}

int CountChar(const wxString& text, wxUniChar ch) {
  return static_cast<int>(std::count(text.begin(), text.end(), ch));
}

wxString GetTextInParentheses(const wxString& text) { return TextBetween(text, '(', ')'); }

wxString GetTextInAngleBrackets(const wxString& text) { return TextBetween(text, '<', '>'); }

bool AddUniqueString(wxArrayString& list, const wxString& text) {
  if (list.Index(text, /*bCase=*/true) != wxNOT_FOUND) return false;
  list.Add(text);
  return true;
}

void AddUniqueInt(wxArrayInt& list, int value) {
  if (list.Index(value) == wxNOT_FOUND) list.Add(value);
}

void AppendCString(wxString& text, const char* cstring) {
  if (cstring == nullptr) return;
  text += wxString(cstring, wxConvLibc);
}

// --- Values and numbers ------------------------------------------------------

wxString IntToString(int value) {
  char buffer[16];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  // Digits and a sign are ASCII: widen them directly rather than through the
  // locale's multibyte conversion.
  wchar_t wide[16];
  const size_t length = size_t(result.ptr - buffer);
  for (size_t i = 0; i < length; ++i) wide[i] = wchar_t(buffer[i]);
  return wxString(wide, length);
}

wxString FloatToString(int decimals, float value) {
  // Precision beyond what a float can hold only adds zeros, which are
  // trimmed anyway; the cap keeps the buffer bounded.
  decimals = std::clamp(decimals, 0, 160);
  char buffer[400];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
                                    std::chars_format::fixed, decimals);
  if (result.ec != std::errc()) return wxString();
  const std::string formatted(buffer, result.ptr);
  const size_t point = formatted.find('.');
  std::string whole = formatted.substr(0, point);
  std::string fraction = point == std::string::npos ? std::string() : formatted.substr(point + 1);
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  if (!fraction.empty()) whole += "." + fraction;
  return wxString::FromAscii(whole.c_str());
}

int ScaleToPixels(double number, double factor) {
  const double scaled = std::floor(number * std::fabs(factor) + 0.5);
  if (std::isnan(scaled)) return 0;
  if (scaled <= static_cast<double>(INT_MIN)) return INT_MIN;
  if (scaled >= static_cast<double>(INT_MAX)) return INT_MAX;
  return static_cast<int>(scaled);
}

int ScalePercent(int value, int percent) {
  if (percent == 100) return value;
  // The product in 64 bits: a large value times a percent must not overflow.
  const float product = static_cast<float>(static_cast<long long>(value) * percent);
  const float scaled = product / 100.0f;
  if (!(scaled > static_cast<float>(INT_MIN))) return INT_MIN;
  if (!(scaled < static_cast<float>(INT_MAX))) return INT_MAX;
  return static_cast<int>(scaled);
}

void ScaleSizePercent(wxRect& rect, int percent) {
  if (percent == 100) return;
  rect.x = ScalePercent(rect.x, percent);
  rect.y = ScalePercent(rect.y, percent);
  rect.width = ScalePercent(rect.width, percent);
  rect.height = ScalePercent(rect.height, percent);
}

bool IsTrueString(const wxString& text) { return text.IsSameAs("true", /*caseSensitive=*/false); }

int ParseTrueFalse(const wxString& text) {
  if (text.IsSameAs("true", false)) return 1;
  if (text.IsSameAs("false", false)) return 2;
  return 0;
}

bool IsDigits(const wxString& text) { return std::all_of(text.begin(), text.end(), IsAsciiDigit); }

wxString ExtractPriceDigits(const wxString& text) {
  wxString out;
  for (wxUniChar c : text) {
    if (IsAsciiDigit(c) || c == '\'' || c == ',' || c == '.') out += c;
  }
  return out;
}

// --- Case ----------------------------------------------------------------------

void ChangeCase(wxString& text, int mode) {
  switch (mode) {
    case kCaseUpper:
      text = MapEach(text, ToUpper);
      break;
    case kCaseLower:
      text = MapEach(text, ToLower);
      break;
    case kCaseCapitalizeWords:
      text = CapitalizeEachWord(text);
      break;
    case kCaseToggle:
      text = ToggleCase(text);
      break;
    case kCaseSentence:
      text = SentenceCase(MapEach(text, ToLower));
      break;
    default:
      break;
  }
}

void ChangeTextCase(wxString& text, int mode) { ChangeCase(text, mode); }

wxString CapitalizeEachWord(const wxString& text) {
  wxString out;
  out.reserve(text.length());
  bool wordStart = true;
  for (wxUniChar c : text) {
    if (IsLetter(c)) {
      out += wordStart ? ToUpper(c) : ToLower(c);
      wordStart = false;
    } else {
      out += c;
      wordStart = true;
    }
  }
  return out;
}

wxString ToggleCase(const wxString& text) {
  return MapEach(text, [](wxUniChar c) { return IsLower(c) ? ToUpper(c) : ToLower(c); });
}

wxString SentenceCase(const wxString& text) {
  wxString out;
  out.reserve(text.length());
  bool capitalise = true;
  const size_t length = text.length();
  for (size_t i = 0; i < length; ++i) {
    const wxUniChar c = text[i];
    if ((c == '!' || c == '.' || c == '?') && i + 1 < length && IsSpace(text[i + 1])) {
      capitalise = true;
      out += c;
    } else if (capitalise && IsLetter(c)) {
      out += ToUpper(c);
      capitalise = false;
    } else {
      out += c;
    }
  }
  return out;
}

// --- Filters that make names ---------------------------------------------------

void ReplaceSpecialChars(wxString& text) { text = ReplaceChars(text, "&~!@$%^*()=,./';\"\\?><[]|#", '_'); }

void MakeSafeFileName(wxString& text) {
  text.Replace(" ", "_");
  ReplaceSpecialChars(text);
}

wxString MakeIdentifier(const wxString& text) { return ReplaceChars(text, " -", '_'); }

wxString MakeCssName(const wxString& text) { return ReplaceChars(text, " .", '-'); }

wxString KeepAlphanumeric(const wxString& text) {
  wxString out;
  for (wxUniChar c : text) {
    if (IsAlnum(c)) out += c;
  }
  return out;
}

wxString QuoteIfSpaces(const wxString& text, bool singleQuote) {
  if (text.find(' ') == wxString::npos) return text;
  const wxString quote = singleQuote ? "'" : "\"";
  return quote + text + quote;
}

wxString ReverseString(const wxString& text) {
  wxString out;
  out.reserve(text.length());
  for (auto it = text.rbegin(); it != text.rend(); ++it) out += *it;
  return out;
}

void TrimLeftChars(wxString& text, const wxString& set) {
  size_t start = 0;
  while (start < text.length() && set.find(text[start]) != wxString::npos) ++start;
  text.erase(0, start);
}

void TrimRightChars(wxString& text, const wxString& set) {
  size_t end = text.length();
  while (end > 0 && set.find(text[end - 1]) != wxString::npos) --end;
  text.erase(end);
}

// --- Small parsers ---------------------------------------------------------------

int CollectFontFamilies(const wxString& text, const wxString& delimiters, wxArrayString& families) {
  wxStringTokenizer tokenizer(text, delimiters, wxTOKEN_DEFAULT);
  while (tokenizer.HasMoreTokens()) {
    wxString family = tokenizer.GetNextToken();
    family.Trim(true).Trim(false);
    TrimLeftChars(family, "'");
    TrimRightChars(family, "'");
    TrimLeftChars(family, "0123456789");
    family = MapEach(family, ToLower);
    if (family.length() > 1) AddUniqueString(families, family);
  }
  return static_cast<int>(families.GetCount());
}

wxString ParseItemColours(wxString& text, wxColour& first, wxColour& second) {
  if (!text.EndsWith("}") || text.find('{') == wxString::npos) return wxString();
  const size_t open = text.rfind('{');
  const wxString inner = text.substr(open + 1, text.length() - open - 2);
  text.erase(open);
  if (inner.find(',') == wxString::npos || inner.find('#') == wxString::npos) return inner;

  auto colourOf = [](const wxString& spec) {
    wxColour colour;
    if (!spec.empty() && !colour.Set(spec)) colour = wxColour();
    return colour;
  };
  first = colourOf(GetDelimitedField(inner, 1, ','));
  second = colourOf(GetDelimitedField(inner, 2, ','));
  return GetDelimitedField(inner, 0, ',');
}
