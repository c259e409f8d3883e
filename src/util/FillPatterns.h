#pragma once
// The 48 two-colour fill patterns. Objects store a pattern by its number
// (0 to 47); the property grids offer the names below in this order, and a
// chosen name is turned back into its number by its position.
//
// The screen cell table here is what the canvas draws (see
// CreatePatternBitmap in util/gui/Bitmaps.h). The SVG output keeps its own
// cell table, which differs in places; do not mix the two.

#include <wx/arrstr.h>
#include <wx/string.h>

#include <cstdint>

// Number of fill patterns.
inline constexpr int kFillPatternCount = 48;

// The 48 pattern names, indexed by pattern number. Built once on first use
// and kept until the program exits.
const wxArrayString& FillPatternNames();

// Other names the same table goes by in the object code.
inline const wxArrayString& PatternStyleNames() { return FillPatternNames(); }
inline const wxArrayString& PatternNames() { return FillPatternNames(); }

// The name of a pattern number; empty outside 0..47.
wxString FillPatternName(int number);

// The number of a pattern name (exact, case-sensitive); -1 when the name is
// not one of the 48.
int FillPatternNumber(const wxString& name);

// The screen cells of a pattern: eight row bytes, row 0 first. Bit x (value
// 1 << x) of row y set means cell (x, y) shows the second colour, clear the
// first colour. Null outside 0..47.
const std::uint8_t* FillPatternScreenRows(int number);

// Whether cell (x, y), each 0..7, of a pattern shows the second colour.
// False outside the table.
bool FillPatternScreenCell(int number, int x, int y);
