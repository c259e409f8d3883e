#pragma once
// Reading the face name of a TrueType font file from its 'name' table, so that
// an icon library found on disk can be requested by the name its font carries.

#include <wx/string.h>

// The first non-empty full font name (name ID 4) of the file, else the first
// non-empty family name (name ID 1). Names stored as UTF-16 (Unicode and
// Windows platforms) are decoded as such; other records are read as 8-bit
// UTF-8 text up to their first zero byte. Empty when the file cannot be
// opened, is not a TrueType font (version field 00 01 00 00) or has no
// 'name' table.
wxString ReadFontFaceName(const wxString& path);
