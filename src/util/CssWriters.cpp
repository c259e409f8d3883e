#include "util/CssWriters.h"

#include "util/TextHelpers.h"

#include <charconv>
#include <iterator>

namespace {

const wxString kLineEnd = L"\r\n";

// A fraction with two decimals and a decimal point whatever the locale: the
// single-precision value as printf("%0.2f") would write it in the C locale.
wxString TwoDecimals(float value) {
  char buffer[64];
  const auto result = std::to_chars(std::begin(buffer), std::end(buffer), value, std::chars_format::fixed, 2);
  return wxString::FromAscii(buffer, result.ptr - buffer);
}

// Built in one buffer: declarations are written for every object of a site.
wxString Line(const wxString& property, const wxString& value) {
  wxString text;
  text.reserve(property.length() + value.length() + 8);
  text += L"   ";
  text += property;
  text += L": ";
  text += value;
  text += L";\r\n";
  return text;
}

// "<n>px" appended to the text.
void AppendPx(wxString& text, int value) {
  text += IntToString(value);
  text += L"px";
}

// "<top>px <right>px <bottom>px <left>px".
wxString FourPx(int top, int right, int bottom, int left) {
  wxString text;
  text.reserve(24);
  AppendPx(text, top);
  text += L' ';
  AppendPx(text, right);
  text += L' ';
  AppendPx(text, bottom);
  text += L' ';
  AppendPx(text, left);
  return text;
}

bool IsAllZero(const wxColour& colour) {
  return colour.IsOk() && colour.Red() == 0 && colour.Green() == 0 && colour.Blue() == 0 &&
         colour.Alpha() == 0;
}

// "#RRGGBB" at full alpha, the rgba form otherwise.
wxString ColourText(const wxColour& colour, int alpha) {
  return alpha == 255 ? ColourToHtml(colour) : ColourToRgba(colour, alpha);
}

// The form used inside a style attribute: no blanks, no line ends.
wxString StripBlanksAndLineEnds(wxString text) {
  text.Replace(L" ", L"");
  text.Replace(L"\r", L"");
  text.Replace(L"\n", L"");
  return text;
}

// The value with "px" appended unless it carries its own unit (or, where
// allowed, is the keyword "auto").
wxString WithPx(const wxString& value, bool autoIsUnit) {
  if (HasCssUnit(value) || (autoIsUnit && value == L"auto")) return value;
  return value + L"px";
}

}  // namespace

wxString BorderStyleToCss(int styleCode) {
  switch (styleCode) {
    case 1:
      return L"dotted";
    case 2:
      return L"dashed";
    case 3:
      return L"solid";
    case 4:
      return L"double";
    case 5:
      return L"groove";
    case 6:
      return L"ridge";
    case 7:
      return L"inset";
    case 8:
      return L"outset";
    default:
      return L"none";
  }
}

// ---- Colour and size values -------------------------------------------------

wxString ColourToHtml(const wxColour& colour) {
  static const char kHex[] = "0123456789ABCDEF";
  wxString text = L"#";
  for (unsigned char channel : {colour.Red(), colour.Green(), colour.Blue()}) {
    text += kHex[channel >> 4];
    text += kHex[channel & 0x0F];
  }
  return text;
}

wxString ColourToRgba(const wxColour& colour, int alpha) {
  return L"rgba(" + IntToString(colour.Red()) + L", " + IntToString(colour.Green()) + L", " +
         IntToString(colour.Blue()) + L", " + TwoDecimals(static_cast<float>(alpha) / 255.0f) + L")";
}

bool HasCssUnit(const wxString& size) {
  return size.Contains(L"%") || size.Contains(L"em") || size.Contains(L"pt") || size.Contains(L"px");
}

wxString PointsToPixelSize(int points) {
  // Each point size is taken up to the next size of the font-size list and
  // converted at 96 px per 72 pt, rounded to a whole pixel; 7 pt keeps one
  // decimal. Sizes beyond the list fall back to "12".
  struct Step {
    int maxPoints;
    const wchar_t* pixels;
  };
  static const Step kSteps[] = {
      {6, L"8"},     {7, L"9.3"},   {8, L"11"},    {9, L"12"},    {10, L"13"},   {11, L"15"},   {12, L"16"},
      {13, L"17"},   {14, L"19"},   {15, L"20"},   {16, L"21"},   {18, L"24"},   {20, L"27"},   {22, L"29"},
      {24, L"32"},   {26, L"35"},   {28, L"37"},   {32, L"43"},   {36, L"48"},   {40, L"53"},   {48, L"64"},
      {56, L"75"},   {64, L"85"},   {72, L"96"},   {80, L"107"},  {88, L"117"},  {96, L"128"},  {104, L"139"},
      {112, L"149"}, {120, L"160"}, {128, L"171"}, {136, L"181"}, {144, L"192"}, {152, L"203"}, {160, L"213"},
  };
  for (const Step& step : kSteps)
    if (points <= step.maxPoints) return step.pixels;
  return L"12";
}

float PointsToPixels(float points) { return points * 96.0f / 72.0f; }

wxColour BlendColours(const wxColour& first, const wxColour& second, int weight) {
  auto mix = [weight](int a, int b) { return a * weight / 255 + b * (255 - weight) / 255; };
  return wxColour(static_cast<unsigned char>(mix(first.Red(), second.Red())),
                  static_cast<unsigned char>(mix(first.Green(), second.Green())),
                  static_cast<unsigned char>(mix(first.Blue(), second.Blue())), 255);
}

wxColour InvertColour(const wxColour& colour) {
  return wxColour(255 - colour.Red(), 255 - colour.Green(), 255 - colour.Blue(), colour.Alpha());
}

// ---- Declarations ------------------------------------------------------------

wxString CssDeclaration(const wxString& text) { return L"   " + text + L";" + kLineEnd; }

wxString CssFontWeight(bool bold, bool inlineForm) {
  const wxString text = Line(L"font-weight", bold ? L"bold" : L"normal");
  return inlineForm ? StripBlanksAndLineEnds(text) : text;
}

wxString CssFontStyle(bool italic) { return Line(L"font-style", italic ? L"italic" : L"normal"); }

wxString CssTextAlign(int alignment) {
  switch (alignment) {
    case 1:
      return Line(L"text-align", L"center");
    case 2:
      return Line(L"text-align", L"right");
    case 3:
      return Line(L"text-align", L"justify");
    default:
      return Line(L"text-align", L"left");
  }
}

wxString CssTextTransform(int transform) {
  switch (transform) {
    case 0:
      return Line(L"text-transform", L"none");
    case 1:
      return Line(L"text-transform", L"uppercase");
    case 2:
      return Line(L"text-transform", L"lowercase");
    case 3:
      return Line(L"text-transform", L"capitalize");
    default:
      return Line(L"text-transform", L"");
  }
}

wxString CssTextDecoration(bool underline) {
  return Line(L"text-decoration", underline ? L"underline" : L"none");
}

wxString CssTextDecorationEx(int decoration) {
  switch (decoration) {
    case 0:
      return Line(L"text-decoration", L"none");
    case 2:
      return Line(L"text-decoration", L"line-through");
    default:
      return Line(L"text-decoration", L"underline");
  }
}

wxString CssFontSize(int points) { return Line(L"font-size", PointsToPixelSize(points) + L"px"); }

wxString CssFontFamily(const wxString& family) { return Line(L"font-family", QuoteIfSpaces(family, false)); }

wxString CssColor(const wxColour& colour) {
  if (IsAllZero(colour)) return Line(L"color", L"transparent");
  if (!colour.IsOk()) return Line(L"color", L"inherit");
  return Line(L"color", ColourToHtml(colour));
}

wxString CssBackgroundColor(const wxColour& colour, int alpha) {
  if (IsAllZero(colour)) return Line(L"background-color", L"transparent");
  return Line(L"background-color", ColourText(colour, alpha));
}

wxString CssBorderColor(const wxColour& colour, int alpha) {
  wxString text = CssBackgroundColor(colour, alpha);
  text.Replace(L"background-", L"border-");
  return text;
}

wxString CssBorder(int styleCode, int width, const wxColour& colour, int alpha) {
  // A border of style 0 is still written, solid and transparent, so that the
  // box keeps the width the layout counted for it.
  const wxString colourText = styleCode == 0 ? wxString(L"transparent") : ColourText(colour, alpha);
  const wxString keyword = BorderStyleToCss(styleCode == 0 ? 3 : styleCode);
  return Line(L"border", IntToString(width) + L"px " + keyword + L" " + colourText);
}

wxString CssBorderRadius(int radius) {
  wxString text = Line(L"border-radius", IntToString(radius) + L"px");
  if (radius == 500) text.Replace(L"500px", L"50%");
  return text;
}

wxString CssOpacity(int percent, bool inlineForm) {
  if (percent == 100) return wxString();
  wxString text = Line(L"opacity", TwoDecimals(static_cast<float>(percent) / 100.0f));
  text.Replace(L",", L".");
  return inlineForm ? StripBlanksAndLineEnds(text) : text;
}

wxString CssWidth(int margin, bool inlineForm) {
  wxString text = Line(L"width", L"100%");
  if (margin != 0) text.Replace(L"100%", L"calc(100% - " + IntToString(margin) + L"px)");
  if (inlineForm) {
    text.Trim(false);
    while (!text.empty() && (text.Last() == '\r' || text.Last() == '\n')) text.RemoveLast();
  }
  return text;
}

wxString CssPadding(int top, int right, int bottom, int left) {
  return Line(L"padding", FourPx(top, right, bottom, left));
}

wxString CssMargin(int top, int right, int bottom, int left) {
  if (top == 0 && right == 0 && bottom == 0 && left == 0) return Line(L"margin", L"0");
  return Line(L"margin", FourPx(top, right, bottom, left));
}

wxString CssSizeRule(const wxString& id, int width, int height, bool important) {
  const wxString unit = important ? L"px !important;\r\n" : L"px;\r\n";
  return L"#" + id + kLineEnd + L"{" + kLineEnd + L"   width: " + IntToString(width) + unit + L"   height: " +
         IntToString(height) + unit + L"}" + kLineEnd;
}

wxString CssFlexItem(int grow, int shrink, const wxString& basis, int alignSelf, const wxString& order,
                     const wxString& minWidth, const wxString& minHeight) {
  wxString text = Line(L"flex-grow", IntToString(grow)) + Line(L"flex-shrink", IntToString(shrink));
  if (!basis.empty()) text += Line(L"flex-basis", WithPx(basis, true));
  static const wchar_t* const kAlign[] = {L"flex-start", L"flex-end", L"center", L"stretch", L"auto"};
  text += Line(L"align-self", alignSelf >= 0 && alignSelf <= 4 ? kAlign[alignSelf] : L"");
  if (!order.empty()) text += Line(L"order", order);
  if (!minWidth.empty()) text += Line(L"min-width", WithPx(minWidth, false));
  if (!minHeight.empty()) text += Line(L"min-height", WithPx(minHeight, false));
  return text;
}

wxString CssBoxShadow(int offsetX, int offsetY, int blur, const wxColour& colour, int alpha, int type,
                      int spread) {
  if (type == 2 || type == 3) return wxString();
  if (offsetX == 0 && offsetY == 0 && blur == 0 && spread == 0) return wxString();
  if (blur == -99) blur = 0;  // "unset"
  const wxString inset = type == 0 ? L"" : L" inset";
  if (blur < 0) {
    // A hard shadow: no blur, the negated blur as its spread. A negative blur
    // is not valid CSS, so an inset shadow takes the same hard form rather
    // than a declaration every browser drops.
    return Line(L"box-shadow", IntToString(offsetX) + L"px " + IntToString(offsetY) + L"px 0px " +
                                   IntToString(-blur) + L"px " + ColourToRgba(colour, alpha) + inset);
  }
  const wxString spreadText = spread == 0 ? wxString() : L" " + IntToString(spread) + L"px";
  return Line(L"box-shadow", IntToString(offsetX) + L"px " + IntToString(offsetY) + L"px " +
                                 IntToString(blur) + L"px" + spreadText + L" " + ColourText(colour, alpha) +
                                 inset);
}

wxString CssDropShadow(int offsetX, int offsetY, int blur, const wxColour& colour, int alpha) {
  if (offsetX == 0 && offsetY == 0 && blur == 0) return wxString();
  return Line(L"filter", L"drop-shadow(" + IntToString(offsetX) + L"px " + IntToString(offsetY) + L"px " +
                             IntToString(blur) + L"px " + ColourToRgba(colour, alpha) + L")");
}
