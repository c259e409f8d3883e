#pragma once
// Named styles exchanged with CSS files: a style sheet imported into the style
// manager's working list, and the list exported as one style sheet.

#include <wx/arrstr.h>
#include <wx/string.h>

#include <memory>
#include <vector>

struct CCssRule;
class CStyle;

// The style manager's working list; the list owns its styles.
using CStyleRows = std::vector<std::unique_ptr<CStyle>>;

// Applies the declarations of one parsed rule to a named style, pair by pair
// in order; the border shorthand, the shadows and the background image are
// read from the rule's own values.
void ApplyCssRule(const CCssRule& rule, CStyle& style);

// The named-style border style code of a CSS keyword (exact comparison):
// 1 none, 2 dotted, 3 dashed, 4 solid, 5 double, 6 groove, 7 ridge, 8 inset,
// 9 outset; any other text gives 1.
int BorderStyleCode(const wxString& keyword);

// Decimal text of |x| * 14 rounded to the nearest whole number, halves up.
wxString EmToPixelText(double x);

// The "fontSize" text (whole points) of a CSS font-size value.
wxString CssFontSizeToPoints(const wxString& value);

// Reads the style sheet and merges every rule into the list: a rule whose
// selector (leading dots removed) equals a style's name, or else its tag,
// ignoring case, updates the first such style; any other rule appends a new
// style named after the selector. False, with the list unchanged, when the
// file cannot be read. `added` (optional) receives the number of new rows.
bool ImportStylesCss(const wxString& path, CStyleRows& styles, int* added = nullptr);

// The style sheet text of the list: each style's rule as pages carry it, and
// its dark-scheme rule when it has dark colours. Variants are not written.
wxString GetStylesCssText(const CStyleRows& styles);

// Writes GetStylesCssText to the file in the locale's multibyte encoding,
// replacing it. False when the file cannot be created (the system error goes
// to the log); when the text cannot be converted the file is left empty.
bool ExportStylesCss(const wxString& path, const CStyleRows& styles);
