#pragma once
// Drawing pages outside the canvas: a whole page into a thumbnail bitmap, and
// the part of a page that lies below one object (for objects that show what
// is behind them). Both use the page objects' own Draw, so the result looks
// like the canvas at 100 % without grid, guides or handles. GUI thread only.

#include <wx/colour.h>

class CLoomDoc;
class CLoomObject;
class CLoomPageItem;
class wxBitmap;
class wxDC;

// Draws the page of the item (null: the first top-level node) at its own size
// and scales the result down to fit maxWidth x maxHeight (never enlarged).
// With the null colour as fill the objects are drawn on white; with any other
// colour the page's background colour is drawn under them and the colour
// fills the margins of the scaled result. False, leaving the output alone,
// when the site has no page item.
bool DrawPagePreview(CLoomDoc& doc, wxBitmap& output, int maxWidth, int maxHeight, CLoomPageItem* item,
                     const wxColour& fill);

// Draws, into the target at (0, 0), width x height pixels of the page from the
// object's drawing position: the page's background and every other visible
// top-level object, in list order; with stopAtObject only those before the
// object. The object itself is never drawn.
void DrawObjectBackdrop(wxDC& dc, CLoomPageItem* item, CLoomObject* object, int width, int height,
                        bool stopAtObject);
