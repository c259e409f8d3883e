#pragma once
// Drawing icon-font glyphs on a device context. The fonts must be known to the
// toolkit: the application registers the shipped icon fonts at start-up
// (RegisterIconFontFile). Both functions restore the context's previous font;
// DrawIcon leaves the text colour it set.

#include <wx/dc.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

// Draws a named icon of a library into rect with the alignment flags. A
// negative size asks for |size| pixels, a positive size for points (scaled to
// the screen resolution). Does nothing when rect is empty; an unknown icon
// draws nothing (the text colour is still set).
void DrawIcon(wxDC& dc, const wxString& library, const wxString& iconName, int size, const wxColour& colour,
              const wxRect& rect, int version, int alignment = wxALIGN_CENTER);

// Draws the character code centred in rect in the context's text colour, with
// the Material Icons font or the Font Awesome font of the version. Here the
// sign is the other way round: a positive size asks for pixels, a negative
// size for |size| points.
void DrawIconGlyph(wxDC& dc, int code, int size, const wxRect& rect, bool material, int version);

// Makes a font file usable by the drawing above (the toolkit's private-font
// registration). False when the file is missing or the toolkit refuses it.
bool RegisterIconFontFile(const wxString& path);
