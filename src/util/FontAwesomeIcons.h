#pragma once
// The two built-in Font Awesome glyph tables and the small lookups over them.
//
// A site picks one of two icon-font versions; every caller passes that choice
// as an integer version flag: 1 selects the newer set (Font Awesome 7 Free,
// with solid, regular and brands styles), any other value the older set
// (Font Awesome 4). Names are compared exactly and case-sensitively.
//
// The names and their order are the program's own data
// (src/util/icontables/fontawesome7.txt and fontawesome4.txt); the code points
// are read from the shipped fonts' metadata at build time, so the arrays below
// are generated into the build tree.

#include <wx/string.h>

// Styles of the newer set.
inline constexpr int kFontAwesomeSolid = 0;
inline constexpr int kFontAwesomeRegular = 1;
inline constexpr int kFontAwesomeBrands = 2;

// One row of the newer table. markupName, when not null, is the name written
// into the page markup instead of name (the row is a compatibility name that
// shows another icon of the newer set).
struct FontAwesomeIconEntry {
  const wchar_t* name;
  int codePoint;
  const wchar_t* markupName;
  int style;
};

// One row of the older table.
struct FontAwesome4IconEntry {
  const wchar_t* name;
  int codePoint;
};

inline constexpr int kFontAwesome7IconCount = 2050;
inline constexpr int kFontAwesome4IconCount = 682;

// Code point of an unknown name: U+F015, "home" in both tables.
inline constexpr int kFontAwesomeDefaultCodePoint = 61461;

// The tables, in table order (icon pickers list them by index).
extern const FontAwesomeIconEntry FontAwesome7Icons[kFontAwesome7IconCount];
extern const FontAwesome4IconEntry FontAwesome4Icons[kFontAwesome4IconCount];

// 2050 for version 1, otherwise 682.
int GetFontAwesomeIconCount(int version);

// Index of the first row of the version's table whose name equals name, or -1.
int FindFontAwesomeIcon(const wxString& name, int version);

// Code point of the first row named name, or kFontAwesomeDefaultCodePoint.
int GetFontAwesomeCodePoint(const wxString& name, int version);

// The one-character glyph text of the first row named name; empty when there
// is none.
wxString GetFontAwesomeGlyph(const wxString& name, int version);
inline wxString GetFontAwesomeChar(const wxString& name, int version) {
  return GetFontAwesomeGlyph(name, version);
}

// Name and code point of row index of the version's table (null / 0 outside).
const wchar_t* FontAwesomeIconNameAt(int index, int version);
int FontAwesomeCodePointAt(int index, int version);

// A valid newer-set icon name for a free text (the caller has removed every
// "fa-"): the text itself when it is a name, else the first name in table
// order that contains it, else "smile-o".
wxString MatchFontAwesomeIcon(const wxString& text);

// The <i> markup of an icon: <i class="fa fa-NAME EXTRA"></i>. With version 1
// the name is looked up in the newer table for its style prefix ("regular fa-",
// "brands fa-") and markup name; an unknown name leaves the class ending in
// "fa-". Other versions write the name unchanged without a lookup.
wxString GetFontAwesomeIconHtml(const wxString& name, int version, const wxString& extraClass);
