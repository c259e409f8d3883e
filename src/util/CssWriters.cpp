#include "util/CssWriters.h"

#include "util/TextHelpers.h"

#include <charconv>
#include <iterator>

namespace {

const wxString kLineEnd = "\r\n";

// A fraction with two decimals and a decimal point whatever the locale: the
// single-precision value as printf("%0.2f") would write it in the C locale.
wxString TwoDecimals(float value) {
  char buffer[64];
  const auto result = std::to_chars(std::begin(buffer), std::end(buffer), value, std::chars_format::fixed, 2);
  return wxString::FromAscii(buffer, result.ptr - buffer);
}

wxString Line(const wxString& property, const wxString& value) {
  return "   " + property + ": " + value + ";" + kLineEnd;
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
  text.Replace(" ", "");
  text.Replace("\r", "");
  text.Replace("\n", "");
  return text;
}

// The value with "px" appended unless it carries its own unit (or, where
// allowed, is the keyword "auto").
wxString WithPx(const wxString& value, bool autoIsUnit) {
  if (HasCssUnit(value) || (autoIsUnit && value == "auto")) return value;
  return value + "px";
}

}  // namespace

wxString BorderStyleToCss(int styleCode) {
  switch (styleCode) {
    case 1:
      return "dotted";
    case 2:
      return "dashed";
    case 3:
      return "solid";
    case 4:
      return "double";
    case 5:
      return "groove";
    case 6:
      return "ridge";
    case 7:
      return "inset";
    case 8:
      return "outset";
    default:
      return "none";
  }
}

// ---- Colour and size values -------------------------------------------------

wxString ColourToHtml(const wxColour& colour) {
  static const char kHex[] = "0123456789ABCDEF";
  wxString text = "#";
  for (unsigned char channel : {colour.Red(), colour.Green(), colour.Blue()}) {
    text += kHex[channel >> 4];
    text += kHex[channel & 0x0F];
  }
  return text;
}

wxString ColourToRgba(const wxColour& colour, int alpha) {
  return "rgba(" + IntToString(colour.Red()) + ", " + IntToString(colour.Green()) + ", " +
         IntToString(colour.Blue()) + ", " + TwoDecimals(static_cast<float>(alpha) / 255.0f) + ")";
}

bool HasCssUnit(const wxString& size) {
  return size.Contains("%") || size.Contains("em") || size.Contains("pt") || size.Contains("px");
}

wxString PointsToPixelSize(int points) {
  // Each point size is taken up to the next size of the font-size list and
  // converted at 96 px per 72 pt, rounded to a whole pixel; 7 pt keeps one
  // decimal. Sizes beyond the list fall back to "12".
  struct Step {
    int maxPoints;
    const char* pixels;
  };
  static const Step kSteps[] = {
      {6, "8"},     {7, "9.3"},   {8, "11"},    {9, "12"},    {10, "13"},   {11, "15"},   {12, "16"},
      {13, "17"},   {14, "19"},   {15, "20"},   {16, "21"},   {18, "24"},   {20, "27"},   {22, "29"},
      {24, "32"},   {26, "35"},   {28, "37"},   {32, "43"},   {36, "48"},   {40, "53"},   {48, "64"},
      {56, "75"},   {64, "85"},   {72, "96"},   {80, "107"},  {88, "117"},  {96, "128"},  {104, "139"},
      {112, "149"}, {120, "160"}, {128, "171"}, {136, "181"}, {144, "192"}, {152, "203"}, {160, "213"},
  };
  for (const Step& step : kSteps)
    if (points <= step.maxPoints) return step.pixels;
  return "12";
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

wxString CssDeclaration(const wxString& text) { return "   " + text + ";" + kLineEnd; }

wxString CssFontWeight(bool bold, bool inlineForm) {
  const wxString text = Line("font-weight", bold ? "bold" : "normal");
  return inlineForm ? StripBlanksAndLineEnds(text) : text;
}

wxString CssFontStyle(bool italic) { return Line("font-style", italic ? "italic" : "normal"); }

wxString CssTextAlign(int alignment) {
  switch (alignment) {
    case 1:
      return Line("text-align", "center");
    case 2:
      return Line("text-align", "right");
    case 3:
      return Line("text-align", "justify");
    default:
      return Line("text-align", "left");
  }
}

wxString CssTextTransform(int transform) {
  switch (transform) {
    case 0:
      return Line("text-transform", "none");
    case 1:
      return Line("text-transform", "uppercase");
    case 2:
      return Line("text-transform", "lowercase");
    case 3:
      return Line("text-transform", "capitalize");
    default:
      return Line("text-transform", "");
  }
}

wxString CssTextDecoration(bool underline) {
  return Line("text-decoration", underline ? "underline" : "none");
}

wxString CssTextDecorationEx(int decoration) {
  switch (decoration) {
    case 0:
      return Line("text-decoration", "none");
    case 2:
      return Line("text-decoration", "line-through");
    default:
      return Line("text-decoration", "underline");
  }
}

wxString CssFontSize(int points) { return Line("font-size", PointsToPixelSize(points) + "px"); }

wxString CssFontFamily(const wxString& family) { return Line("font-family", QuoteIfSpaces(family, false)); }

wxString CssColor(const wxColour& colour) {
  if (IsAllZero(colour)) return Line("color", "transparent");
  if (!colour.IsOk()) return Line("color", "inherit");
  return Line("color", ColourToHtml(colour));
}

wxString CssBackgroundColor(const wxColour& colour, int alpha) {
  if (IsAllZero(colour)) return Line("background-color", "transparent");
  return Line("background-color", ColourText(colour, alpha));
}

wxString CssBorderColor(const wxColour& colour, int alpha) {
  wxString text = CssBackgroundColor(colour, alpha);
  text.Replace("background-", "border-");
  return text;
}

wxString CssBorder(int styleCode, int width, const wxColour& colour, int alpha) {
  // A border of style 0 is still written, solid and transparent, so that the
  // box keeps the width the layout counted for it.
  const wxString colourText = styleCode == 0 ? wxString("transparent") : ColourText(colour, alpha);
  const wxString keyword = BorderStyleToCss(styleCode == 0 ? 3 : styleCode);
  return Line("border", IntToString(width) + "px " + keyword + " " + colourText);
}

wxString CssBorderRadius(int radius) {
  wxString text = Line("border-radius", IntToString(radius) + "px");
  if (radius == 500) text.Replace("500px", "50%");
  return text;
}

wxString CssOpacity(int percent, bool inlineForm) {
  if (percent == 100) return wxString();
  wxString text = Line("opacity", TwoDecimals(static_cast<float>(percent) / 100.0f));
  text.Replace(",", ".");
  return inlineForm ? StripBlanksAndLineEnds(text) : text;
}

wxString CssWidth(int margin, bool inlineForm) {
  wxString text = Line("width", "100%");
  if (margin != 0) text.Replace("100%", "calc(100% - " + IntToString(margin) + "px)");
  if (inlineForm) {
    text.Trim(false);
    while (!text.empty() && (text.Last() == '\r' || text.Last() == '\n')) text.RemoveLast();
  }
  return text;
}

wxString CssPadding(int top, int right, int bottom, int left) {
  return Line("padding", IntToString(top) + "px " + IntToString(right) + "px " + IntToString(bottom) + "px " +
                             IntToString(left) + "px");
}

wxString CssMargin(int top, int right, int bottom, int left) {
  if (top == 0 && right == 0 && bottom == 0 && left == 0) return Line("margin", "0");
  return Line("margin", IntToString(top) + "px " + IntToString(right) + "px " + IntToString(bottom) + "px " +
                            IntToString(left) + "px");
}

wxString CssSizeRule(const wxString& id, int width, int height, bool important) {
  const wxString unit = important ? "px !important;\r\n" : "px;\r\n";
  return "#" + id + kLineEnd + "{" + kLineEnd + "   width: " + IntToString(width) + unit +
         "   height: " + IntToString(height) + unit + "}" + kLineEnd;
}

wxString CssFlexItem(int grow, int shrink, const wxString& basis, int alignSelf, const wxString& order,
                     const wxString& minWidth, const wxString& minHeight) {
  wxString text = Line("flex-grow", IntToString(grow)) + Line("flex-shrink", IntToString(shrink));
  if (!basis.empty()) text += Line("flex-basis", WithPx(basis, true));
  static const char* const kAlign[] = {"flex-start", "flex-end", "center", "stretch", "auto"};
  text += Line("align-self", alignSelf >= 0 && alignSelf <= 4 ? kAlign[alignSelf] : "");
  if (!order.empty()) text += Line("order", order);
  if (!minWidth.empty()) text += Line("min-width", WithPx(minWidth, false));
  if (!minHeight.empty()) text += Line("min-height", WithPx(minHeight, false));
  return text;
}

wxString CssBoxShadow(int offsetX, int offsetY, int blur, const wxColour& colour, int alpha, int type,
                      int spread) {
  if (type == 2 || type == 3) return wxString();
  if (offsetX == 0 && offsetY == 0 && blur == 0 && spread == 0) return wxString();
  if (blur == -99) blur = 0;  // "unset"
  const wxString inset = type == 0 ? "" : " inset";
  if (blur < 0) {
    // A hard shadow: no blur, the negated blur as its spread. A negative blur
    // is not valid CSS, so an inset shadow takes the same hard form rather
    // than a declaration every browser drops.
    return Line("box-shadow", IntToString(offsetX) + "px " + IntToString(offsetY) + "px 0px " +
                                  IntToString(-blur) + "px " + ColourToRgba(colour, alpha) + inset);
  }
  const wxString spreadText = spread == 0 ? wxString() : " " + IntToString(spread) + "px";
  return Line("box-shadow", IntToString(offsetX) + "px " + IntToString(offsetY) + "px " + IntToString(blur) +
                                "px" + spreadText + " " + ColourText(colour, alpha) + inset);
}

wxString CssDropShadow(int offsetX, int offsetY, int blur, const wxColour& colour, int alpha) {
  if (offsetX == 0 && offsetY == 0 && blur == 0) return wxString();
  return Line("filter", "drop-shadow(" + IntToString(offsetX) + "px " + IntToString(offsetY) + "px " +
                            IntToString(blur) + "px " + ColourToRgba(colour, alpha) + ")");
}
