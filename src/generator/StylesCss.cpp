#include "generator/StylesCss.h"

#include <wx/file.h>
#include <wx/log.h>
#include <wx/strconv.h>

#include <charconv>
#include <cmath>
#include <string>

#include "generator/HtmlGenerator.h"
#include "core/Style.h"
#include "markup/CssFunctions.h"
#include "markup/CssParser.h"
#include "util/CssWriters.h"
#include "util/TextHelpers.h"

namespace {

// The ASCII number characters at the start of a text (sign, digits and, when
// allowed, one decimal point).
std::string LeadingDigits(const wxString& text, bool decimals) {
  std::string digits;
  size_t i = 0;
  while (i < text.length() && (text[i] == ' ' || text[i] == '\t')) ++i;
  if (i < text.length() && text[i] == '-') digits += char(text[i++]);
  bool dot = false;
  for (; i < text.length() && digits.size() < 40; ++i) {
    wxUniChar c = text[i];
    if (c >= '0' && c <= '9')
      digits += char(c);
    else if (decimals && c == '.' && !dot)
      digits += '.', dot = true;
    else
      break;
  }
  return digits;
}

// The leading decimal integer of a text; 0 when there is none.
int LeadingInt(const wxString& text) {
  std::string digits = LeadingDigits(text, false);
  long long value = 0;
  auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (result.ec == std::errc::result_out_of_range) return digits[0] == '-' ? INT_MIN : INT_MAX;
  if (result.ec != std::errc()) return 0;
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

// The decimal number at the start of a text; 0 when there is none.
double LeadingDouble(const wxString& text) {
  std::string digits = LeadingDigits(text, true);
  double value = 0;
  auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return result.ec == std::errc() && std::isfinite(value) ? value : 0;
}

int Clamp255(long long value) { return value < 0 ? 0 : value > 255 ? 255 : static_cast<int>(value); }

// The framework's reading of a colour text; null when it cannot be read.
wxColour TextColour(const wxString& text) {
  wxColour colour;
  if (text.empty() || !colour.Set(text)) return wxColour();
  return colour;
}

int TimingCode(const wxString& value) {
  if (value == "ease") return 1;
  if (value == "ease-in") return 2;
  if (value == "ease-out") return 3;
  if (value == "ease-in-out") return 4;
  return 0;
}

int FillModeCode(const wxString& value) {
  if (value == "forwards") return 1;
  if (value == "backwards") return 2;
  if (value == "both") return 3;
  return 0;
}

// CSS lists four sides as top, right, bottom, left; the style keeps them as
// left, top, right, bottom.
constexpr int kCssPieceOfSide[4] = {3, 0, 1, 2};

// The first blank-separated field of the value with "px" removed.
wxString FirstLength(wxString value) {
  value.Replace("px", "");
  value.Trim(true).Trim(false);
  return GetDelimitedField(value, 0, ' ');
}

int PixelsToPoints(int n) {
  struct Step {
    int maxPixels, points;
  };
  static constexpr Step kSteps[] = {{8, 6},   {10, 7},  {11, 8},  {12, 9},   {13, 10}, {15, 11}, {16, 12},
                                    {17, 13}, {19, 14}, {20, 15}, {21, 16},  {24, 18}, {27, 20}, {29, 22},
                                    {32, 24}, {35, 26}, {37, 28}, {43, 32},  {48, 36}, {53, 40}, {64, 48},
                                    {75, 56}, {85, 64}, {96, 72}, {107, 80}, {128, 96}};
  for (const Step& step : kSteps)
    if (n <= step.maxPixels) return step.points;
  return 10;
}

// The import reads a rule's border, shadow and background image declarations
// its own way: shorthand words split outside parentheses and quotes (so
// "rgba(1, 2, 3, 0.5)" stays one word, as the style sheets written by
// GetStylesCssText have it), lengths in em at 14 pixels per em, and the
// address inside url(...) as written.
constexpr double kImportPixelsPerEm = 14.0;

bool IsBlankChar(wxUniChar c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }

// Splits at blanks outside parentheses and quotes; empty pieces dropped.
wxArrayString SplitWords(const wxString& text) {
  wxArrayString words;
  for (const wxString& word : SplitCssTopLevel(text, IsBlankChar))
    if (!word.empty()) words.Add(word);
  return words;
}

// Leading decimal number of a text (after leading blanks, with a sign); 0 when
// none.
double LeadingNumber(const wxString& text) {
  std::string digits;
  size_t i = 0;
  while (i < text.length() && IsBlankChar(text[i])) ++i;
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

bool LooksLikeColour(const wxString& word) {
  wxString w = word.Lower();
  return w.StartsWith("#") || w.StartsWith("rgb(") || w.StartsWith("rgba(") || w.StartsWith("hsl") ||
         w == "transparent";
}

int HexDigit(wxUniChar c) {
  if (c >= '0' && c <= '9') return int(c) - '0';
  if (c >= 'a' && c <= 'f') return int(c) - 'a' + 10;
  if (c >= 'A' && c <= 'F') return int(c) - 'A' + 10;
  return -1;
}

// rgb(...), rgba(...), #rgb and #rrggbb; anything else (names included)
// gives black. The opacity is 255 unless an rgba form sets it.
wxColour ReadColour(const wxString& input, int& opacity) {
  opacity = 255;
  wxString text = input;
  text.Trim(true).Trim(false);
  text.MakeLower();
  if (text.StartsWith("rgba(") || text.StartsWith("rgb(")) {
    wxString inner = GetTextInParentheses(text);
    wxArrayString parts = SplitCssTopLevel(inner, [](wxUniChar c) { return c == ','; });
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
    for (int v : d)
      if (v < 0) return wxColour(0, 0, 0);
    return wxColour(d[0] * 16 + d[1], d[2] * 16 + d[3], d[4] * 16 + d[5]);
  }
  return wxColour(0, 0, 0);
}

// Pixels of a length word with px, pt or em.
int LengthToPixels(const wxString& word) {
  if (word.Contains("em"))
    return ClampInt(std::round(LeadingNumber(word) * kImportPixelsPerEm), -1000000, 1000000);
  if (word.Contains("pt"))
    return ClampInt(LeadingNumber(PointsToPixelSize(ClampInt(LeadingNumber(word), -100000, 100000))),
                    -1000000, 1000000);
  return ClampInt(LeadingNumber(word), -1000000, 1000000);
}

// The address inside url(...) of "background-image", without quotes.
wxString RuleBackgroundImage(const CCssRule& rule) {
  wxString value = rule.GetValue("background-image");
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

// "border-color", else the colour word of "border"; null when neither.
wxColour RuleBorderColour(const CCssRule& rule) {
  int opacity = 255;
  if (rule.HasProperty("border-color")) {
    wxArrayString words = SplitWords(rule.GetValue("border-color"));
    return ReadColour(words.empty() ? wxString() : words[0], opacity);
  }
  if (!rule.HasProperty("border")) return wxColour();
  wxArrayString words = SplitWords(rule.GetValue("border"));
  for (const wxString& word : words)
    if (LooksLikeColour(word)) return ReadColour(word, opacity);
  return ReadColour(words.size() >= 3 ? words[2] : wxString(), opacity);
}

int RuleBorderWidth(const CCssRule& rule) {
  wxArrayString words =
      SplitWords(rule.GetValue(rule.HasProperty("border-width") ? "border-width" : "border"));
  return LengthToPixels(words.empty() ? wxString() : words[0]);
}

// 0 none ... 8 outset; 3 (solid) when missing or unknown.
int RuleBorderStyle(const CCssRule& rule) {
  static const char* const kNames[] = {"none",   "dotted", "dashed", "solid", "double",
                                       "groove", "ridge",  "inset",  "outset"};
  wxString word;
  if (rule.HasProperty("border-style")) {
    word = rule.GetValue("border-style");
  } else {
    wxArrayString words = SplitWords(rule.GetValue("border"));
    if (words.size() >= 2) word = words[1];
  }
  for (int k = 0; k < 9; ++k)
    if (word.IsSameAs(kNames[k], false)) return k;
  return 3;
}

// The fourth word of the shadow through ReadColour; null when missing.
wxColour ShadowColour(const CCssRule& rule, const char* property, int& opacity) {
  opacity = 255;
  if (!rule.HasProperty(property)) return wxColour();
  wxArrayString words = SplitWords(rule.GetValue(property));
  return ReadColour(words.size() >= 4 ? words[3] : wxString(), opacity);
}

// Word 0..2 of "box-shadow" without px, pt and em, as integer.
int BoxShadowValue(const CCssRule& rule, size_t index) {
  wxArrayString words = SplitWords(rule.GetValue("box-shadow"));
  if (index >= words.size()) return 0;
  wxString word = words[index];
  word.Replace("px", "");
  word.Replace("pt", "");
  word.Replace("em", "");
  return ClampInt(LeadingNumber(word), -1000000, 1000000);
}

// Word 0..2 of "text-shadow" in pixels (px, em, pt); 0 otherwise.
int TextShadowValue(const CCssRule& rule, size_t index) {
  wxArrayString words = SplitWords(rule.GetValue("text-shadow"));
  if (index >= words.size()) return 0;
  const wxString& word = words[index];
  if (word.Contains("px")) return ClampInt(LeadingNumber(word), -1000000, 1000000);
  return word.Contains("em") || word.Contains("pt") ? LengthToPixels(word) : 0;
}

bool IsHeadingSelector(const wxString& selector) {
  return selector.length() == 2 && selector[0] == 'h' && selector[1] >= '1' && selector[1] <= '6';
}

}  // namespace

int BorderStyleCode(const wxString& keyword) {
  static const char* const kNames[] = {"dotted", "dashed", "solid", "double",
                                       "groove", "ridge",  "inset", "outset"};
  for (int k = 0; k < 8; ++k)
    if (keyword == kNames[k]) return k + 2;
  return 1;
}

wxString EmToPixelText(double x) {
  double pixels = std::floor(std::fabs(x) * 14.0 + 0.5);
  if (!std::isfinite(pixels) || pixels > 1e15) pixels = 1e15;
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(pixels));
  return wxString::FromAscii(buffer, result.ptr - buffer);
}

wxString CssFontSizeToPoints(const wxString& input) {
  wxString value = input;
  if (value.Contains("em")) {
    value.Replace("em", "");
    value = EmToPixelText(LeadingDouble(value));
  } else if (value.Contains("%")) {
    value.Replace("%", "");
    value = EmToPixelText(LeadingDouble(value) / 100.0);
  } else if (value.Contains("pt")) {
    value.Replace("pt", "");
    value = PointsToPixelSize(LeadingInt(value));
  } else if (value.Contains("px")) {
    value.Replace("px", "");
  }
  return IntToString(PixelsToPoints(LeadingInt(value)));
}

void ApplyCssRule(const CCssRule& rule, CStyle& style) {
  const wxArrayString& properties = rule.names;
  const wxArrayString& values = rule.values;
  const size_t count = std::min(properties.size(), values.size());
  for (size_t i = 0; i < count; ++i) {
    const wxString& property = properties[i];
    const wxString& value = values[i];
    wxArrayString pieces;

    if (property == "background-color") {
      if (value == "transparent") {
        style.backgroundColour = wxColour(254, 254, 254);
      } else if (value.Left(5) == "rgba(") {
        if (SplitTrimmed(value.Mid(5), ",", pieces) >= 4) {
          style.backgroundColour = wxColour(Clamp255(LeadingInt(pieces[0])), Clamp255(LeadingInt(pieces[1])),
                                            Clamp255(LeadingInt(pieces[2])));
          style.backgroundAlpha =
              Clamp255(static_cast<long long>(std::clamp(LeadingDouble(pieces[3]), -1.0, 2.0) * 255));
        }
      } else {
        style.backgroundColour = TextColour(value);
      }
    } else if (property == "background-image") {
      style.backgroundImage = RuleBackgroundImage(rule);
    } else if (property == "background-size") {
      style.backgroundSize = value;
    } else if (property == "background-clip" || property == "letter-spacing" || property == "line-height" ||
               property == "--color" || property == "--background-color" || property == "--border-color") {
      // Recognised, no field. The custom properties are the copies of the
      // colours that exported rules carry; kept as extra declarations they
      // would outlive a later change of the colour itself.
    } else if (property == "border-color") {
      if (SplitTrimmed(value, " ", pieces) == 4) {
        for (int side = 0; side < 4; ++side) {
          int opacity = 255;
          style.sideBorderColour[side] = ReadColour(pieces[kCssPieceOfSide[side]], opacity);
          style.sideBorderAlpha[side] = opacity;
        }
      }
    } else if (property == "border-style") {
      if (SplitTrimmed(value, " ", pieces) == 4) {
        for (int side = 0; side < 4; ++side)
          style.sideBorderStyle[side] = BorderStyleCode(pieces[kCssPieceOfSide[side]]) - 1;
        style.borderStyle = 10;
      } else {
        style.borderStyle = BorderStyleCode(value);
      }
    } else if (property == "border-width") {
      if (SplitTrimmed(value, " ", pieces) == 4) {
        for (int side = 0; side < 4; ++side)
          style.sideBorderWidth[side] = LeadingInt(pieces[kCssPieceOfSide[side]]);
      } else {
        wxString width = value;
        width.Replace("px", "");
        style.borderWidth = width;
      }
    } else if (property == "border-radius") {
      if (SplitTrimmed(value, " ", pieces) == 4) {
        for (int slot = 0; slot < 4; ++slot)
          style.cornerRadius[slot] = LeadingInt(pieces[kCssPieceOfSide[slot]]);
      } else {
        style.borderRadius = LeadingInt(value);
      }
    } else if (property == "border") {
      style.borderColour = RuleBorderColour(rule);
      style.borderWidth = IntToString(RuleBorderWidth(rule));
      style.borderStyle = RuleBorderStyle(rule) + 1;
    } else if (property == "color") {
      style.textColour = TextColour(value);
    } else if (property == "font-weight") {
      style.bold = value == "bold" ? "True" : "False";
    } else if (property == "font-family") {
      wxString family = value;
      auto strip = [](wxUniChar c) { return c == '\'' || c == '"' || c == ' '; };
      while (!family.empty() && strip(family[0])) family.Remove(0, 1);
      while (!family.empty() && strip(family.Last())) family.RemoveLast();
      style.fontFamily = family;
    } else if (property == "font-size") {
      style.fontSize = CssFontSizeToPoints(value);
    } else if (property == "font-style") {
      style.italic = value == "italic" ? "True" : "False";
    } else if (property == "text-decoration") {
      style.underline = value == "underline" ? "True" : "";
      style.strikeOut = value == "line-through" ? "True" : "";
    } else if (property == "text-align") {
      style.textAlign = value == "left"      ? 1
                        : value == "center"  ? 2
                        : value == "right"   ? 3
                        : value == "justify" ? 4
                                             : 0;
    } else if (property == "cursor") {
      style.cursor = value;
    } else if (property == "margin") {
      wxString first = FirstLength(value);
      style.marginLeft = style.marginTop = style.marginRight = style.marginBottom = first;
    } else if (property == "padding") {
      wxString first = FirstLength(value);
      style.paddingLeft = style.paddingTop = style.paddingRight = style.paddingBottom = first;
    } else if (property == "box-shadow") {
      int opacity = 255;
      style.boxShadowColour = ShadowColour(rule, "box-shadow", opacity);
      style.boxShadowOffsetX = BoxShadowValue(rule, 0);
      style.boxShadowOffsetY = BoxShadowValue(rule, 1);
      style.boxShadowBlur = BoxShadowValue(rule, 2);
    } else if (property == "text-shadow") {
      int opacity = 255;
      style.textShadowColour = ShadowColour(rule, "text-shadow", opacity);
      style.textShadowAlpha = opacity;
      style.textShadowOffsetX = TextShadowValue(rule, 0);
      style.textShadowOffsetY = TextShadowValue(rule, 1);
      style.textShadowBlur = TextShadowValue(rule, 2);
    } else if (property == "animation-name") {
      style.animationName = value;
    } else if (property == "animation-duration") {
      style.animationDuration = LeadingInt(value);
    } else if (property == "animation-delay") {
      style.animationDelay = LeadingInt(value);
    } else if (property == "animation-timing-function") {
      style.animationTiming = TimingCode(value);
    } else if (property == "animation-iteration-count") {
      style.animationIterations = value == "infinite" ? -1 : LeadingInt(value);
    } else if (property == "animation-direction") {
      style.animationDirection = value == "alternate" ? 1 : 0;
    } else if (property == "animation-fill-mode") {
      style.animationFillMode = FillModeCode(value);
    } else if (property == "transition-property") {
      style.transitionProperty = value;
    } else if (property == "transition-duration") {
      style.transitionDuration = LeadingInt(value);
    } else if (property == "transition-delay") {
      style.transitionDelay = LeadingInt(value);
    } else if (property == "transition-timing-function") {
      style.transitionTiming = TimingCode(value);
    } else if (property.Contains("-webkit-") || property.Contains("-o-") || property.Contains("-ms-") ||
               property.Contains("-moz-")) {
      // vendor-prefixed: dropped
    } else {
      style.extraCss += property + ": " + value + ";";
    }
  }
}

bool ImportStylesCss(const wxString& path, CStyleRows& styles, int* added) {
  if (added) *added = 0;
  CCssParser parser;
  if (!parser.ParseFile(path)) return false;
  for (CCssRule& rule : parser.GetRules()) {
    // A rule the parser keeps for an empty part of a selector list ("a,,b")
    // names no style.
    if (rule.selector.empty()) continue;
    while (rule.selector.StartsWith(".")) rule.selector.Remove(0, 1);
    const wxString& selector = rule.selector;

    CStyle* style = nullptr;
    for (auto& row : styles) {
      if (row->name.IsSameAs(selector, false) || row->tag.IsSameAs(selector, false)) {
        style = row.get();
        break;
      }
    }
    if (!style) {
      auto created = std::make_unique<CStyle>();
      created->name = selector;
      if (IsHeadingSelector(selector)) created->tag = selector;
      style = created.get();
      styles.push_back(std::move(created));
      if (added) ++*added;
    }
    style->extraCss.clear();

    // Once leading dots are gone, ".note" and "note" are two rules with one
    // selector; each is read from its own declarations.
    ApplyCssRule(rule, *style);
  }
  return true;
}

wxString GetStylesCssText(const CStyleRows& styles) {
  CHtmlGenerator generator;
  for (const auto& style : styles) generator.AddStyle(style->Clone());
  return generator.GetNamedStylesCss(nullptr);
}

bool ExportStylesCss(const wxString& path, const CStyleRows& styles) {
  wxString text = GetStylesCssText(styles);
  wxFile file;
  if (!file.Create(path, true)) return false;  // wxFile logs the system error
  wxCharBuffer bytes = text.mb_str(*wxConvCurrent);
  if (!text.empty() && (!bytes.data() || bytes.length() == 0)) {
    wxLogError("The style sheet cannot be written in this system's character encoding.");
    return false;  // the file is left empty
  }
  if (bytes.length() > 0 && file.Write(bytes.data(), bytes.length()) != bytes.length()) {
    wxLogError("Could not write \"%s\".", path);
    return false;
  }
  return file.Close();
}
