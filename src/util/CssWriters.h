#pragma once
// Writers of single CSS declarations and the colour texts behind them.
//
// Every writer returns a new string that the caller appends to the text of a
// rule: a declaration line is three blanks, the property, ": ", the value,
// ";" and CR LF ("   font-weight: bold;\r\n"). A writer with nothing to say
// returns the empty string. The exact text is part of the output of published
// sites, so it never depends on the user's locale: numbers with decimals are
// always written with a decimal point.
//
// Colours: an invalid wxColour means "inherit" (only CssColor accepts it);
// red, green, blue and alpha all 0 means "transparent"; any other colour is
// written from its red, green and blue, and how opaque it is comes from the
// separate alpha argument (0 to 255), never from the colour's own alpha.

#include <wx/colour.h>
#include <wx/string.h>

// The CSS border-style keyword of a border style code: 1 "dotted", 2 "dashed",
// 3 "solid", 4 "double", 5 "groove", 6 "ridge", 7 "inset", 8 "outset", any
// other code "none".
wxString BorderStyleToCss(int styleCode);

// ---- Colour and size values -------------------------------------------------

// "#RRGGBB" with upper-case hexadecimal digits.
wxString ColourToHtml(const wxColour& colour);
// "rgba(r, g, b, a)" with a = alpha / 255 written with two decimals.
wxString ColourToRgba(const wxColour& colour, int alpha);
// True when the text contains "%", "em", "pt" or "px" anywhere (case-sensitive).
bool HasCssUnit(const wxString& size);
// The CSS pixel size of a font point size, as text ("16" for 12 points, "9.3"
// for 7). Sizes are rounded up to the next size of the font-size list first.
wxString PointsToPixelSize(int points);
// points * 96 / 72.
float PointsToPixels(float points);
// Per channel first * weight / 255 + second * (255 - weight) / 255 (integer
// divisions); the result is opaque. Weight 255 gives the first colour.
wxColour BlendColours(const wxColour& first, const wxColour& second, int weight);
// 255 minus red, green and blue; alpha kept.
wxColour InvertColour(const wxColour& colour);

// ---- Declarations ------------------------------------------------------------

// "   " + text + ";\r\n".
wxString CssDeclaration(const wxString& text);

// "   " + the formatted text + ";\r\n". The format is printf-style and is
// formatted by wxString::Format, so a "%f" in it follows the C locale of the
// process: pass decimals already written as text (FloatToString) instead.
template <typename... Args>
wxString FormatCssLine(const wxFormatString& format, Args... args) {
  return CssDeclaration(wxString::Format(format, args...));
}
template <typename... Args>
wxString FormatCssDeclaration(const wxFormatString& format, Args... args) {
  return CssDeclaration(wxString::Format(format, args...));
}

// Inline form (inlineForm true): every blank, CR and LF removed
// ("font-weight:bold;"), for use inside a style attribute.
wxString CssFontWeight(bool bold, bool inlineForm = false);
wxString CssFontStyle(bool italic);
// 1 "center", 2 "right", 3 "justify", anything else "left".
wxString CssTextAlign(int alignment);
// 0 "none", 1 "uppercase", 2 "lowercase", 3 "capitalize"; another code writes
// an empty value.
wxString CssTextTransform(int transform);
wxString CssTextDecoration(bool underline);
// 0 "none", 2 "line-through", anything else "underline".
wxString CssTextDecorationEx(int decoration);
// "   font-size: <PointsToPixelSize>px;\r\n".
wxString CssFontSize(int points);
// The family name in double quotes when it contains a blank.
wxString CssFontFamily(const wxString& family);

// "transparent", "inherit" (invalid colour) or "#RRGGBB".
wxString CssColor(const wxColour& colour);
// "transparent", "#RRGGBB" at alpha 255, else "rgba(...)".
wxString CssBackgroundColor(const wxColour& colour, int alpha);
// As CssBackgroundColor with the property "border-color".
wxString CssBorderColor(const wxColour& colour, int alpha);
// "   border: <width>px <style> <colour>;\r\n"; style code 0 writes a solid
// transparent border so the box keeps its border width.
wxString CssBorder(int styleCode, int width, const wxColour& colour, int alpha);
// "   border-radius: <radius>px;\r\n"; 500 stands for "50%".
wxString CssBorderRadius(int radius);
// Empty at 100; otherwise "   opacity: 0.50;\r\n" (percent / 100). Inline form
// as for CssFontWeight ("opacity:0.50;").
wxString CssOpacity(int percent, bool inlineForm = false);
// "   width: 100%;\r\n", or "calc(100% - <margin>px)" with a non-zero margin.
// Inline form: no leading blanks and no line end ("width: 100%;").
wxString CssWidth(int margin, bool inlineForm = false);
// "   padding: Tpx Rpx Bpx Lpx;\r\n".
wxString CssPadding(int top, int right, int bottom, int left);
// "   margin: 0;\r\n" when all are 0, else the padding form with "margin".
wxString CssMargin(int top, int right, int bottom, int left);
// A whole rule "#id\r\n{\r\n   width: Wpx;\r\n   height: Hpx;\r\n}\r\n", with
// " !important" before each ";" when important is set.
wxString CssSizeRule(const wxString& id, int width, int height, bool important);
// flex-grow, flex-shrink, flex-basis (when set), align-self (0 "flex-start",
// 1 "flex-end", 2 "center", 3 "stretch", 4 "auto", another code an empty
// value), order, min-width and min-height (when set). Bare numbers get "px".
wxString CssFlexItem(int grow, int shrink, const wxString& basis, int alignSelf, const wxString& order,
                     const wxString& minWidth, const wxString& minHeight);
// One "box-shadow" declaration or nothing. Type 0 is an outer shadow, types 2
// and 3 are not written here, any other type is an inset shadow. A blur of
// -99 means "unset" (0); a negative blur on an outer shadow is a hard shadow
// whose spread is the negated blur.
wxString CssBoxShadow(int offsetX, int offsetY, int blur, const wxColour& colour, int alpha, int type,
                      int spread);
// "   filter: drop-shadow(Xpx Ypx Bpx rgba(...));\r\n"; empty when all three
// lengths are 0.
wxString CssDropShadow(int offsetX, int offsetY, int blur, const wxColour& colour, int alpha);
