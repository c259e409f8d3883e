#pragma once
// CStyle: a named style of the site. Its name becomes a CSS class (or, with a
// tag such as "h1", the rule of that tag); it carries fonts, colours,
// background, border, margins and paddings, shadows, text stroke, filters,
// animation and transition settings, colours for the dark colour scheme, free
// extra declarations and a list of per-breakpoint variants
// (CResponsiveStyle). The document owns the site's list of named styles and
// stores it in the project file; the style manager edits copies and hands
// clones back; the page generator, the CSS import and export and the page
// objects that follow a named style read the public fields.
//
// "Not set" values survive a write and a read unchanged: a colour that is not
// set is the null colour, a text that is not set is empty (a font size of
// "-1" is just text). Reopening a project therefore never changes its CSS.
// The record layout is described in docs/file-format.md ("Named style
// record").

#include <wx/colour.h>
#include <wx/font.h>
#include <wx/object.h>
#include <wx/string.h>

#include <array>
#include <memory>
#include <vector>

class wxSerialize;
class CResponsiveStyle;

// The owned, ordered list of a style's per-breakpoint variants.
using CResponsiveStyleList = std::vector<std::unique_ptr<CResponsiveStyle>>;

// The values of a named style, apart so that a copy takes them all at once.
// In declaration order; the record's order is another (see Serialize).
struct CStyleValues {
  static constexpr int kSides = 4;  // left, top, right, bottom
  static constexpr int kFilters =
      8;  // blur, brightness, contrast, grayscale, hue-rotate, invert, saturate, sepia

  int spareNumber = -1;       // stored, no further use
  wxString name;              // the CSS class; compared without letter case by the style manager
  wxString tag;               // "h1" to "h6", else empty
  wxColour textColour;        // null: not set
  wxColour backgroundColour;  // null: not set; its alpha is backgroundAlpha
  wxColour borderColour;      // null: not set
  wxString borderWidth;       // a number without unit, or empty
  // 1 none, 2 dotted, 3 dashed, 4 solid, 5 double, 6 groove, 7 ridge, 8 inset,
  // 9 outset (one more than the border painter's code), 10 per side, 0 not set.
  int borderStyle = 0;
  int borderRadius = 0;
  wxString backgroundImage;  // a file reference, stored through the document
  wxString backgroundSize;
  // The editor's list positions, which the style sheet writer reads: 0 not
  // set, 1 no-repeat, 2 repeat, 3 repeat-x, 4 repeat-y, 5 space, 6 round.
  int backgroundRepeat = 0;
  int backgroundHAlign = 0;       // 0 not set, 1 left, 2 center, 3 right
  int backgroundAlpha = 255;      // kept equal to backgroundColour's alpha by the record
  int backgroundVAlign = 0;       // 0 not set, 1 top, 2 middle, 3 bottom
  wxString bold, italic;          // "True", "False" or empty
  wxString strikeOut, underline;  // "True" or empty
  wxString fontFamily;
  wxString fontSize;  // whole points as text, or empty
  wxString extraCss;  // "property: value;" declarations joined without separator
  int textAlign = 0;  // 0 not set, 1 left, 2 center, 3 right, 4 justify
  wxString marginLeft, marginTop, marginBottom, marginRight;
  wxString paddingLeft, paddingTop, paddingBottom, paddingRight;
  int boxShadowBlur = 0, boxShadowOffsetX = 0, boxShadowOffsetY = 0;
  wxColour boxShadowColour{0, 0, 0, wxALPHA_OPAQUE};
  int boxShadowSpare = 255;  // copied, not stored
  int extraNumber = 0;       // stored from 580, no further use
  int laterInt1 = 0;         // stored from 1280, no further use (as are the ones below)
  wxColour laterColour;
  int laterInt2 = 0, laterInt3 = 0;
  wxString laterText;
  int laterInt4 = 0, laterInt5 = 0;
  wxString animationName;
  int animationDirection = 0;    // 0 normal, 1 alternate
  int animationDuration = 500;   // milliseconds
  int animationDelay = 0;        // milliseconds
  int animationTiming = 0;       // 1 ease, 2 ease-in, 3 ease-out, 4 ease-in-out, 0 linear
  int animationIterations = -1;  // -1 infinite
  int animationFillMode = 0;     // 1 forwards, 2 backwards, 3 both, 0 none
  int animationPaused = 0;       // not 0: paused
  int transitionDelay = 0;
  int transitionDuration = 500;
  int transitionTiming = 0;  // codes as animationTiming
  wxString transitionProperty;
  int textShadowBlur = 0, textShadowOffsetX = 0, textShadowOffsetY = 0;
  wxColour textShadowColour{0, 0, 0, wxALPHA_OPAQUE};
  int textShadowAlpha = 255;
  int strokeWidth = 0;
  wxColour strokeColour{0, 0, 0, wxALPHA_OPAQUE};
  int strokeAlpha = 255;
  wxColour gradientColour;  // null: no gradient; its alpha is gradientAlpha
  int gradientAlpha = 255;  // kept equal to gradientColour's alpha by the record
  int gradientStyle = 0;
  wxString gradientName;    // not stored
  int patternStyle = 0;     // not stored
  wxString backgroundText;  // not stored
  wxString cursor;
  // Per side, in the order left, top, right, bottom.
  std::array<int, kSides> sideBorderWidth{1, 1, 1, 1};
  std::array<wxColour, kSides> sideBorderColour{
      wxColour(0, 0, 0, wxALPHA_OPAQUE), wxColour(0, 0, 0, wxALPHA_OPAQUE), wxColour(0, 0, 0, wxALPHA_OPAQUE),
      wxColour(0, 0, 0, wxALPHA_OPAQUE)};
  std::array<int, kSides> sideBorderAlpha{255, 255, 255, 255};
  std::array<int, kSides> sideBorderStyle{3, 3, 3, 3};  // border painter's codes (0 none ... 8 outset)
  std::array<int, kSides> cornerRadius{0, 0, 0, 0};     // in the rotation the CSS import uses
  // Neutral amounts, at which a filter function is not applied.
  std::array<int, kFilters> filter{0, 100, 100, 0, 0, 0, 100, 0};
  std::array<int, kFilters> backdropFilter{0, 100, 100, 0, 0, 0, 100, 0};
  bool spareFlag = false;  // copied, not stored
  // Colours of the dark colour scheme, in place of background, border, box
  // shadow, gradient, text, text shadow and stroke colour; null where unset.
  wxColour darkBackgroundColour, darkBorderColour, darkShadowColour, darkGradientColour, darkTextColour,
      darkTextShadowColour, darkStrokeColour;
};

class CStyle : public wxObject, public CStyleValues {
 public:
  CStyle();
  // Empty caches and an empty variant list, then Copy.
  CStyle(const CStyle& other);
  // Copy unless both are the same object.
  CStyle& operator=(const CStyle& other);
  ~CStyle() override;

  // Every value (name included), but not the caches, which stay this style's
  // own; this style's variants are replaced by clones of the other's, in
  // order, each renamed to this style's name.
  void Copy(const CStyle& other);
  // A new heap copy, owned by the caller.
  virtual CStyle* Clone() const;

  // The font the style describes, rebuilt on each call and owned by the
  // style until the next call: the family or "Arial"; the leading integer of
  // the size (0 when it has none), or 12 when the size is empty, scaled for
  // the screen; italic, bold and underlined when those texts are "true" in
  // any letter case.
  const wxFont* GetFont();
  // The second cache slot (any object the writers keep with the style).
  wxObject* GetCachedData() const { return m_cachedData.get(); }
  void SetCachedData(wxObject* data) { m_cachedData.reset(data); }
  void ReleaseCache() { m_cachedData.reset(); }

  // The record, both directions. Version gates follow the archive's format
  // version. True when every item (as far as the version reaches) was read or
  // written; a failed read stops at the first failed item and leaves the
  // fields not yet read as they were.
  virtual bool Serialize(wxSerialize& archive);

  // Deletes every variant of a list and frees the list.
  static void ClearVariants(CResponsiveStyleList& list);

  // The per-breakpoint variants, each a complete style named as this one.
  CResponsiveStyleList responsiveStyles;

  // Variants nested deeper than this inside a record fail the read: a
  // variant's own list is empty, so only a damaged file goes that deep.
  static constexpr int kMaxVariantDepth = 4;
  // Bound on a variant count read from a file.
  static constexpr int kMaxVariants = 10000;

 protected:
  // The record at a nesting depth (0 for a style of the site's list).
  bool SerializeStyle(wxSerialize& archive, int depth);

 private:
  friend class CResponsiveStyle;
  std::unique_ptr<wxFont> m_cachedFont;
  std::unique_ptr<wxObject> m_cachedData;

  wxDECLARE_DYNAMIC_CLASS(CStyle);
};

// A named style's variant for one breakpoint: a complete style plus the
// breakpoint's device width and orientation. Its name equals its parent's and
// its own variant list is empty.
class CResponsiveStyle : public CStyle {
 public:
  CResponsiveStyle() = default;
  CResponsiveStyle(const CResponsiveStyle& other);
  CResponsiveStyle& operator=(const CResponsiveStyle& other);
  ~CResponsiveStyle() override = default;

  CResponsiveStyle* Clone() const override;

  // The style record, then the int breakpointWidth and the int
  // breakpointOrientation.
  bool Serialize(wxSerialize& archive) override;

  int breakpointWidth = 0;
  int breakpointOrientation = 0;  // 0 none, 1 landscape, 2 portrait

 private:
  friend class CStyle;
  bool SerializeVariant(wxSerialize& archive, int depth);

  wxDECLARE_DYNAMIC_CLASS(CResponsiveStyle);
};
