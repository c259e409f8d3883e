#pragma once
// The built-in Material Icons table: 2205 icons of the shipped Material Icons
// font, shared by "Material Icons" and its Outlined, Round and Sharp variants.
// Names are lower-case words separated by single blanks ("3d rotation") and
// are compared exactly. Rows are addressed by index, so their order is fixed;
// a code point may stand on two rows (two names of one glyph).
//
// Names and order are the program's own data (src/util/icontables/
// materialicons.txt); the code points are read from the font package at build
// time, so the array is generated into the build tree.

#include <wx/string.h>

struct MaterialIconEntry {
  const wchar_t* name;
  int codePoint;
};

inline constexpr int kMaterialIconCount = 2205;

// Code point of an unknown name: U+E88A, "home".
inline constexpr int kMaterialDefaultCodePoint = 59530;

extern const MaterialIconEntry MaterialIcons[kMaterialIconCount];

// 2205.
int GetMaterialIconCount();

// The one-character glyph text of row index; empty outside 0..2204.
wxString GetMaterialIconCharAt(int index);

// The one-character glyph text of the first row named name; empty when no row
// matches (not the "home" glyph).
wxString GetMaterialIconChar(const wxString& name);
inline wxString GetMaterialIconGlyph(const wxString& name) { return GetMaterialIconChar(name); }

// Index of the first row named name, or -1.
int FindMaterialIcon(const wxString& name);

// Code point of the first row named name, or kMaterialDefaultCodePoint.
int GetMaterialIconCodePoint(const wxString& name);
