#include "util/gui/IconDrawing.h"

#include "util/LoomAppServices.h"
#include "util/IconFonts.h"

#include <wx/filename.h>
#include <wx/font.h>

#include <cstdlib>

namespace {

wxFont MakeIconFont(const IconFontFace& face, int size) {
  const wxFontWeight weight = face.weight >= 700 ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL;
  return wxFont(LoomApp().ScaleFontSize(std::abs(size)), wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, weight,
                false, face.face, wxFONTENCODING_DEFAULT);
}

// Selects a font for the lifetime of the object and puts the previous one
// back when it was valid.
class CFontRestorer {
 public:
  CFontRestorer(wxDC& dc, const wxFont& font) : m_dc(dc), m_previous(dc.GetFont()) { m_dc.SetFont(font); }
  ~CFontRestorer() {
    if (m_previous.IsOk()) m_dc.SetFont(m_previous);
  }
  CFontRestorer(const CFontRestorer&) = delete;
  CFontRestorer& operator=(const CFontRestorer&) = delete;

 private:
  wxDC& m_dc;
  wxFont m_previous;
};

}  // namespace

void DrawIcon(wxDC& dc, const wxString& library, const wxString& iconName, int size, const wxColour& colour,
              const wxRect& rect, int version, int alignment) {
  if (rect.width <= 0 || rect.height <= 0) return;
  wxFont font = MakeIconFont(GetIconDrawingFace(library, iconName, version), size);
  // A negative size asks for pixels.
  if (size < 0 && font.IsOk()) font.SetPixelSize(wxSize(0, -size));
  dc.SetTextForeground(colour);
  CFontRestorer restore(dc, font);
  const wxString glyph = GetIconGlyph(library, iconName, version);
  dc.DrawLabel(glyph, rect, alignment, -1);
}

void DrawIconGlyph(wxDC& dc, int code, int size, const wxRect& rect, bool material, int version) {
  wxFont font = MakeIconFont(GetIconGlyphFace(code, material, version), size);
  // Here a positive size asks for pixels.
  if (size > 0 && font.IsOk()) font.SetPixelSize(wxSize(0, size));
  CFontRestorer restore(dc, font);
  if (code <= 0 || code > 0x10FFFF) return;
  dc.DrawLabel(wxString(wxUniChar(static_cast<unsigned>(code))), rect, wxALIGN_CENTER, -1);
}

bool RegisterIconFontFile(const wxString& path) {
  if (!wxFileName::FileExists(path)) return false;
#if wxUSE_PRIVATE_FONTS
  return wxFont::AddPrivateFont(path);
#else
  return false;
#endif
}
