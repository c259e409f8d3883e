#pragma once
// Small free functions over CSS value texts: filter lists such as
// "blur(2px) brightness(120%)" split into their functions, blend-mode
// keywords, and CSS's own definition of white space.

#include <wx/arrstr.h>
#include <wx/string.h>

#include <functional>

// False when the text is shorter than the prefix; otherwise whether it begins
// with the prefix without regard to case.
bool StartsWithNoCase(const wxString& text, const wxString& prefix);

// The decimal number at the start of the text (leading white space skipped,
// reading stops at the first character that does not belong to the number;
// 0 when there is none), whatever the locale's decimal separator.
float CssToFloat(const wxString& text);

// Splits "name(arguments)" at the first "(" and the last ")", both parts
// trimmed; true. Without a "(" before a ")" the name is the whole text
// trimmed, the arguments are empty and the answer is false.
bool SplitCssFunction(const wxString& text, wxString& name, wxString& arguments);

// Appends the white-space separated parts of the value to the list (existing
// entries remain), never splitting inside parentheses.
void SplitCssValue(const wxString& text, wxArrayString& list);

// Splits the text at every character `isSeparator` accepts that stands at the
// top level: outside quotes and parentheses, and not escaped by a backslash
// (";" between declarations, "," between arguments, blanks between words).
// Every piece is kept as it is, empty ones too.
wxArrayString SplitCssTopLevel(const wxString& text, const std::function<bool(wxUniChar)>& isSeparator);

// The "mix-blend-mode" keyword of a blend-mode command id: 11408 "multiply"
// to 11422 "luminosity"; any other id "normal".
wxString BlendModeToCss(int code);

// Tab, line feed, vertical tab, carriage return and space; not form feed.
bool IsCssWhiteSpace(wxUniChar c);
