#pragma once
// Icon fonts: where a library's font file is, under which face name it is
// requested, which icons it has, the process-wide glyph cache, and the two
// tables that map the jQuery UI icon numbers of older project files. Drawing
// lives in util/gui/IconDrawing.h.
//
// Libraries: "Font Awesome" and "FontAwesome" (built in, two sets chosen by a
// version flag: 1 newer, anything else older), "Material Icons" and its
// variants "Material Icons Outlined", "... Round", "... Sharp" (built in), and
// any other name: a folder of the user folder's "iconlibraries" holding the
// library's TrueType font and its JSON map files (".json" / ".ijmap"). Such a
// name must be a single folder name: "", "..", "../x" or "a/b" name no
// library (no font, no face, no icons), so nothing outside that folder is read.
//
// Icon entries are texts "name|code": "%s|%04x" for the built-in tables, the
// code exactly as written for map files.

#include <wx/arrstr.h>
#include <wx/string.h>

// True for "Font Awesome" and "FontAwesome".
bool IsFontAwesome(const wxString& library);

// True for "Material Icons" only (not for the variants).
bool IsMaterialIcons(const wxString& library);

// True for "Material Icons" and its Outlined, Round and Sharp variants.
bool IsMaterialIconsFamily(const wxString& library);

// Full path of the library's font file, or empty. "Font Awesome" gives the
// application folder's "fontawesome/fontawesome-webfont.svg" when it exists
// (filePart plays no part); "Material Icons" looks in the application folder's
// "materialicons"; every other name in the user folder's
// "iconlibraries/<library>". There the first visible entry in listing order
// that is a file whose name contains filePart wins.
wxString GetIconFontPath(const wxString& library, const wxString& filePart);

// The face name under which the library's font is requested.
wxString GetIconFontFaceName(const wxString& library);

// Appends the library's icon entries to list (not cleared). version chooses
// the Font Awesome set.
void GetIconList(const wxString& library, wxArrayString& list, int version);

// Reads one map file and appends its entries ("value|code") to list. False
// when the file does not load as JSON.
bool ReadIconMapFile(const wxString& path, wxArrayString& list);

// The same for the text of a map file.
bool ReadIconMapText(const wxString& text, wxArrayString& list);

// The glyph of a code text of a map file: one character is the glyph itself,
// anything else a hexadecimal code. Text that is not a usable code (zero, a
// surrogate, beyond U+10FFFF, not hexadecimal) gives an empty glyph.
wxString GlyphOfCodeText(const wxString& code);

// The glyph cache: true and the cached glyph when library|iconName is cached;
// false otherwise, leaving glyph as it was.
bool LookupIconCode(const wxString& library, const wxString& iconName, wxString& glyph);

// The glyph of an icon of a folder library or a Material variant: from the
// cache, else from the library's icon list (read once), then cached, a miss as
// an empty glyph. A code of one character is the glyph itself; any other code
// is hexadecimal.
wxString ResolveCachedIconGlyph(const wxString& library, const wxString& iconName);

// The glyph text that draws an icon of any library: Font Awesome from the
// version's table, "Material Icons" from the Material table, the rest through
// ResolveCachedIconGlyph. Empty when the icon is unknown.
wxString GetIconGlyph(const wxString& library, const wxString& iconName, int version);

// Face name and weight (400 normal, 700 bold) of the font that draws a named
// icon, and of the font that draws an icon code.
struct IconFontFace {
  wxString face;
  int weight = 400;
};
IconFontFace GetIconDrawingFace(const wxString& library, const wxString& iconName, int version);
IconFontFace GetIconGlyphFace(int code, bool material, int version);

// jQuery UI icon number (0..173) to its class name ("ui-icon-caret-1-n") and
// to the older-set Font Awesome name that replaces it; empty otherwise.
wxString GetJQueryUiIconName(int number);
wxString GetFontAwesomeIconName(int number);
