#pragma once
// CStyle: a named style of the site (a CSS class the objects name as their
// class name) and the theme style the document fills from the page's colour
// theme. This holds the values the page objects read through their
// theme-style lookups; the record, its variants per breakpoint, the style
// manager and the CSS writer come with the styles subsystem.
//
// Colours that are not set are the null colour; texts that are not set are
// empty.

#include "util/AppServices.h"
#include "util/TextHelpers.h"

#include <wx/colour.h>
#include <wx/font.h>
#include <wx/object.h>
#include <wx/string.h>

#include <memory>

// The values of a named style, apart so that copies take them all at once.
struct CStyleValues {
  wxString name;
  wxColour textColour;        // null
  wxColour backgroundColour;  // null; its alpha is the background alpha
  wxColour borderColour;      // null
  wxString borderWidth;       // a number without unit, or empty
  int borderStyle = 0;        // one more than the border painter's code; 0 not set
  int borderRadius = 0;
  wxString backgroundImage;
  wxString backgroundSize;
  int backgroundRepeat = 0;
  int backgroundHAlign = 0;
  int backgroundVAlign = 0;
  wxString bold, italic, strikeOut, underline;  // "true" / other text; empty: not set
  wxString fontFamily;
  wxString fontSize;  // whole points as text, or empty
  int boxShadowBlur = 0, boxShadowOffsetX = 0, boxShadowOffsetY = 0;
  wxColour boxShadowColour{0, 0, 0};
  wxColour gradientColour;  // null: no gradient
  int gradientStyle = 0;
  wxString gradientName;
  int patternStyle = 0;
  wxString backgroundText;
  // Colours of the dark colour scheme; null where the style has none.
  wxColour darkBackgroundColour, darkBorderColour, darkShadowColour, darkGradientColour, darkTextColour;
};

class CStyle : public wxObject, public CStyleValues {
 public:
  CStyle() = default;
  CStyle(const CStyle& other) : wxObject(), CStyleValues(other) {}
  CStyle& operator=(const CStyle& other) {
    if (this != &other) Copy(other);
    return *this;
  }
  ~CStyle() override = default;

  // Every value; the cached font stays this style's own.
  void Copy(const CStyle& other) {
    static_cast<CStyleValues&>(*this) = static_cast<const CStyleValues&>(other);
  }

  // The font the style describes (owned by the style, rebuilt on each call):
  // the family or "Arial", the leading integer of the size or 12 when the
  // size is empty, scaled for the screen; italic, bold and underlined when
  // the texts are "true".
  const wxFont* GetFont() {
    long size = 12;
    if (!fontSize.empty()) {
      size = 0;
      wxString digits;
      for (wxUniChar ch : fontSize) {
        if (ch < '0' || ch > '9') break;
        digits += ch;
      }
      if (!digits.empty() && !digits.ToLong(&size)) size = 0;
    }
    wxFontInfo info(LoomApp().ScaleFontSize(static_cast<int>(size)));
    info.FaceName(fontFamily.empty() ? wxString("Arial") : fontFamily)
        .Italic(IsTrueString(italic))
        .Bold(IsTrueString(bold))
        .Underlined(IsTrueString(underline));
    m_cachedFont = std::make_unique<wxFont>(info);
    return m_cachedFont.get();
  }

 private:
  std::unique_ptr<wxFont> m_cachedFont;
};
