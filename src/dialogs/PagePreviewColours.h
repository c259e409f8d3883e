#pragma once
// The colours previews of page content are drawn in. A preview shows what
// the page will show, so it uses the page's own background and text colour
// (white and black unless the document's home page says otherwise), never
// the desktop theme's, which in a dark look would make the sample unreadable.

#include <wx/colour.h>

class CLoomDoc;

struct CPagePreviewColours {
  wxColour background{255, 255, 255};
  wxColour text{0, 0, 0};
};

// The home page's background (as the page shows it, with its master page)
// and text colour; white and black without a document or a page.
CPagePreviewColours PagePreviewColours(const CLoomDoc* doc);
