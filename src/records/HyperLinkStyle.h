#pragma once
// CHyperLinkStyle: one named hyperlink style of a site. How a link looks in
// each of its four states (text and background colour, bold, italic,
// underline, a text shadow and free custom CSS), and one hover line effect
// with its transition shared by all states. Links name the style; the page
// output writes rules for the selector "a." + name. The site document keeps
// the styles as an ordered list in the project file, each through Serialize.
//
// The record layout is in docs/file-format.md ("Hyperlink style record").

#include "util/FormatVersion.h"

#include <wx/arrstr.h>
#include <wx/colour.h>
#include <wx/object.h>
#include <wx/string.h>

class wxSerialize;

// Link states; every per-state field is indexed by them. Active comes before
// Hover everywhere, in the arrays and in the record.
enum class HyperLinkState : int { Link = 0, Visited = 1, Active = 2, Hover = 3 };
inline constexpr int kHyperLinkStateCount = 4;

// Hover line effects (m_transition).
enum HyperLinkEffect : int {
  kLinkEffectDefault = 0,  // no effect line
  kLinkEffectSlideFromBottom = 1,
  kLinkEffectSlideFromCenter = 2,
  kLinkEffectSlideFromLeft = 3,
  kLinkEffectSlideFromRight = 4,
  kLinkEffectFadeFromBottom = 5,
  kLinkEffectFadeFromTop = 6,
  kLinkEffectDoubleLine = 7,
  kLinkEffectDots = 8,
};
inline constexpr int kHyperLinkEffectCount = 9;
// The editor's item text of an effect; empty outside the table.
wxString HyperLinkEffectName(int effect);
// The CSS timing function name of m_timing: "linear", "ease", "ease-in",
// "ease-out", "ease-in-out"; empty outside 0..4.
wxString HyperLinkTimingName(int timing);
inline constexpr int kHyperLinkTimingCount = 5;

class CHyperLinkStyle : public wxObject {
 public:
  // The newest project format version; rows 5 to 7 joined the record at
  // kVerLinkStyleShadowAndEffect, row 8 at kVerLinkStyleReverseTransition.
  static constexpr int kVerNewest = kFormatVersionCurrent;

  CHyperLinkStyle();
  CHyperLinkStyle(const CHyperLinkStyle& other);
  CHyperLinkStyle& operator=(const CHyperLinkStyle& other);
  ~CHyperLinkStyle() override;

  // Writes the record when the archive is storing, reads it otherwise, in one
  // field order. Reading follows the project's format version (rows 5 to 8
  // only from the versions above); writing always writes every row. The
  // first item that fails ends the read; every later field keeps the value it
  // had. True when every item went through.
  virtual bool Serialize(wxSerialize& archive);
  // The same with the project's format version given by the caller (the
  // document passes the version it read at the start of the project).
  bool Serialize(wxSerialize& archive, int formatVersion);

  wxString m_name;                                   // CSS class of the links that use it
  wxColour m_color[kHyperLinkStateCount];            // text colour
  wxColour m_backgroundColor[kHyperLinkStateCount];  // invalid colour: no background
  bool m_bold[kHyperLinkStateCount];
  bool m_italic[kHyperLinkStateCount];
  bool m_underline[kHyperLinkStateCount];
  wxArrayString m_customCss;                     // empty or >= 4 entries, entry i for state i
  wxColour m_shadowColor[kHyperLinkStateCount];  // text-shadow colour
  int m_shadowOpacity[kHyperLinkStateCount];     // 0 clear .. 255 opaque
  int m_shadowOffsetX[kHyperLinkStateCount];     // pixels
  int m_shadowOffsetY[kHyperLinkStateCount];     // pixels
  int m_blur[kHyperLinkStateCount];              // pixels; 0 with both offsets 0: no shadow
  int m_transition = kLinkEffectDefault;         // HyperLinkEffect, shared by all states
  int m_duration = 0;                            // milliseconds; 0: no transition
  int m_timing = 0;                              // index of HyperLinkTimingName
  wxString m_lineWidth = "2";                    // "thickness" or "thickness|distance", as typed
  bool m_reverseTransition = false;              // line shown until hover, in the Link colour

 private:
  wxDECLARE_DYNAMIC_CLASS(CHyperLinkStyle);
};
