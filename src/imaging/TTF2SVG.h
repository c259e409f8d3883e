#pragma once
// Reads the face name of a TrueType font file straight from its naming
// table, without a font library: the icon routines and the web-font manager
// learn under which name a font file's typeface is known.

#include <wx/string.h>

class CTTF2SVG {
 public:
  CTTF2SVG() = default;
  virtual ~CTTF2SVG() = default;

  // The first full font name (name ID 4) in file order whose bytes read as a
  // non-empty UTF-8 text, else the first such family name (name ID 1). Only
  // TrueType files of version 1.0 (starting 00 01 00 00) are read; platform,
  // encoding and language play no part, so in practice the Macintosh
  // platform's 8-bit name wins and a font naming itself in UTF-16 only gives
  // nothing. Empty when the file can't be opened, isn't such a font, has no
  // naming table or no usable name, or is cut short. Never throws; the file
  // is opened and closed within the call and never read whole.
  wxString GetFontName(const wxString& path);
};
