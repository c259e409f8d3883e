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
// Every row and category is labelled and named with the translation of its
// English label (wxPG_LABEL); a child row's name is "<parent>.<child>". A row
// name that exists in two categories ("Shadow Color" under "Shadow" and "Text
// Shadow", the filter rows under "Filter" and "Backdrop Filter") is told
// apart by `category`, the translated name of the category that holds the
// changed row. `value` is the row's value; for the colour rows an unspecified
// value (a cleared colour) arrives as a null variant and stores the colour as
// not set. The "Name" row is appended by the general group but stored by the
// dialog itself (it renames the style and every variant).

#include <wx/colour.h>
#include <wx/debug.h>
#include <wx/string.h>
#include <wx/variant.h>

class CStyle;
class wxPGProperty;
class wxPropertyGrid;

namespace stylegrid {

void FillGeneral(wxPropertyGrid& grid, const CStyle& variant);
bool StoreGeneral(CStyle& variant, const wxString& name, const wxString& category, const wxVariant& value);

void FillText(wxPropertyGrid& grid, const CStyle& variant);
bool StoreText(CStyle& variant, const wxString& name, const wxString& category, const wxVariant& value);

void FillAnimation(wxPropertyGrid& grid, const CStyle& variant);
bool StoreAnimation(CStyle& variant, const wxString& name, const wxString& category, const wxVariant& value);

void FillFilters(wxPropertyGrid& grid, const CStyle& variant);
bool StoreFilters(CStyle& variant, const wxString& name, const wxString& category, const wxVariant& value);

// ---- Shared by the groups (StyleGrid.cpp) ---------------------------------
// The translated label, used as both label and name.
wxString Label(const char* english);
// Appends a category row.
void AppendCategory(wxPropertyGrid& grid, const char* english);
// Appends a colour row (the program's colour property). A colour that is not
// set leaves the row without a value (an empty cell) unless `keepUnset`.
wxPGProperty* AppendColour(wxPropertyGrid& grid, const char* english, const wxColour& colour,
                           bool keepUnset = false);
// Sets a help text on the row of that name appended last.
void SetHelp(wxPropertyGrid& grid, const char* english, const char* help);
// The colour of a colour row's value; the null colour for a null value.
wxColour ColourOf(const wxVariant& value);
// True when `name` is the translated label `english`.
bool Is(const wxString& name, const char* english);
// The low 32 bits of an integer row's value as a signed 32-bit number; false
// when the value is not an integer.
bool LowInt32(const wxVariant& value, int& out);

// While it lives, the framework's debug check against two rows of one name
// is silenced (the editor has such rows on purpose, told apart by category);
// every other failed check still reaches the handler installed before.
// Guards may nest; only the outermost one installs and restores.
class CDuplicateRowNames {
 public:
  CDuplicateRowNames() {
    if (s_depth++ == 0) s_previous = wxSetAssertHandler(&Handler);
  }
  ~CDuplicateRowNames() {
    if (--s_depth == 0) wxSetAssertHandler(s_previous);
  }
  CDuplicateRowNames(const CDuplicateRowNames&) = delete;
  CDuplicateRowNames& operator=(const CDuplicateRowNames&) = delete;

 private:
  static void Handler(const wxString& file, int line, const wxString& func, const wxString& cond,
                      const wxString& msg) {
    if (file.Contains("propgrid") && msg.Contains("already exists")) return;
    if (s_previous) s_previous(file, line, func, cond, msg);
  }
  static inline wxAssertHandler_t s_previous = nullptr;
  static inline int s_depth = 0;
};

}  // namespace stylegrid
