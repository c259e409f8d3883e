#pragma once
// The rows of the named-style editor's property grid (CAddStyleDlg), in four
// groups of categories, each in its own source file:
//   StyleGridGeneral.cpp     "General", "Background", "Border"
//   StyleGridText.cpp        "Text", "Shadow", "Text Shadow", "Text Stroke"
//   StyleGridAnimation.cpp   "Animations/Transitions"
//   StyleGridFilters.cpp     "Filter", "Backdrop Filter"
// The dialog fills the grid by calling the Fill functions in that order, and
// hands a committed change to the Store functions in that order until one
// answers true.
//
// Every row and category is named by an untranslated key and labelled with
// the translation of its English label. The key is the English label itself,
// prefixed with its category's key where two categories share the label: the
// "Text Shadow" rows repeat the "Shadow" labels ("Text Shadow.Shadow Color")
// and the "Backdrop Filter" rows those of "Filter" ("Backdrop Filter.blur").
// A child row's name is "<parent>.<child>" ("Margin.top"). No two rows share
// a name, so the grid's own duplicate-name check stays on. The Store
// functions take the changed row's name (its key) and its value; for the
// colour rows an unspecified value (a cleared colour) arrives as a null
// variant and stores the colour as not set. The "Name" row is appended by the
// general group but stored by the dialog itself (it renames the style and
// every variant).

#include <wx/colour.h>
#include <wx/string.h>
#include <wx/variant.h>

class CStyle;
class wxPGProperty;
class wxPropertyGrid;

namespace stylegrid {

void FillGeneral(wxPropertyGrid& grid, const CStyle& variant);
bool StoreGeneral(CStyle& variant, const wxString& key, const wxVariant& value);

void FillText(wxPropertyGrid& grid, const CStyle& variant);
bool StoreText(CStyle& variant, const wxString& key, const wxVariant& value);

void FillAnimation(wxPropertyGrid& grid, const CStyle& variant);
bool StoreAnimation(CStyle& variant, const wxString& key, const wxVariant& value);

void FillFilters(wxPropertyGrid& grid, const CStyle& variant);
bool StoreFilters(CStyle& variant, const wxString& key, const wxVariant& value);

// ---- Shared by the groups (StyleGrid.cpp) ---------------------------------
// The translated label of an English label.
wxString Label(const char* english);
// The key of a row whose label also exists in another category:
// "<category>.<english>".
wxString TwinKey(const char* category, const char* english);
// Appends a category row, named `key` and labelled with its translation.
void AppendCategory(wxPropertyGrid& grid, const char* key);
// Appends a colour row (the program's colour property) named `key`, labelled
// with the translation of `english`. A colour that is not set leaves the row
// without a value (an empty cell) unless `keepUnset`.
wxPGProperty* AppendColour(wxPropertyGrid& grid, const wxString& key, const char* english,
                           const wxColour& colour, bool keepUnset = false);
// The same for a row keyed by its own English label.
wxPGProperty* AppendColour(wxPropertyGrid& grid, const char* english, const wxColour& colour,
                           bool keepUnset = false);
// Sets a help text on the row named `key`.
void SetHelp(wxPropertyGrid& grid, const wxString& key, const char* help);
// The colour of a colour row's value; the null colour for a null value.
wxColour ColourOf(const wxVariant& value);
// The low 32 bits of an integer row's value as a signed 32-bit number; false
// when the value is not an integer.
bool LowInt32(const wxVariant& value, int& out);

}  // namespace stylegrid
