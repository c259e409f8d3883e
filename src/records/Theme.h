#pragma once
// CTheme: a named colour theme for the visual states of themed widgets (a
// header, a content area and buttons in their default, hover and active
// states), and the copy of its parts into a page object's five-state style.
//
// A theme named like another one with "-dark" appended is that theme's dark
// variant; the record holds no link to it (see CThemeLibrary::FindTheme).
// The library file that holds the themes is read and written by
// CThemeLibrary (records/ThemeLibrary.h); the element reader of one theme is
// CTheme::LoadFromXml.

#include <wx/colour.h>
#include <wx/string.h>

#include <array>

class CXmlDocument;
class CXmlElement;

// Part slots. The sixth slot is carried, copied and compared with the record,
// but no operation reads or writes it and the library file does not store it.
enum : int {
  kThemeHeader = 0,
  kThemeContent = 1,
  kThemeDefaultState = 2,
  kThemeHoverState = 3,
  kThemeActiveState = 4,
  kThemeNamedParts = 5,  // header .. active state
  kThemePartSlots = 6,
};

// Background modes of a theme part (a page object's own style numbers them
// differently; see CTheme::ObjectBackgroundMode).
enum : int {
  kThemeBgTransparent = 0,
  kThemeBgSolid = 1,
  kThemeBgImage = 2,
  kThemeBgGradient = 3,
  kThemeBgMultiGradient = 4,
  kThemeBgPattern = 5,
};

// One part of a theme. Defaults are those of a new theme before its palette.
struct CThemePart {
  int m_backgroundMode = kThemeBgSolid;
  wxColour m_backgroundColour{255, 255, 255};  // also the first gradient colour
  wxString m_backgroundImage;                  // file path or URL (mode 2)
  wxColour m_gradientColour{0, 0, 0};          // second gradient colour
  wxString m_gradientName{"Aqua"};             // library gradient (mode 4)
  int m_gradientStyle = 0;                     // as the gradient CSS writer numbers them
  int m_patternStyle = 0;                      // index into the designer's pattern list
  int m_backgroundOpacity = 255;               // 0..255
  int m_gradientOpacity = 255;                 // 0..255
  int m_backgroundRepeat = 0;    // 0 repeat, 1 repeat-x, 2 repeat-y, 3 no-repeat, 4 space, 5 round
  int m_horizontalPosition = 0;  // 0 left, 1 center, 2 right
  int m_verticalPosition = 0;    // 0 top, 1 center, 2 bottom
  wxString m_backgroundSize;     // CSS size or "fixed", "parallax", ...
  wxString m_texture;            // texture image file name
  int m_borderWidth = 1;         // pixels
  int m_borderStyle = 3;         // 0 none, 1 dotted, 2 dashed, 3 (or any other) solid
  wxColour m_borderColour{0, 0, 0};
  wxColour m_textColour{0, 0, 0};
  wxColour m_iconColour{0, 0, 0};

  bool operator==(const CThemePart& other) const;
  bool operator!=(const CThemePart& other) const { return !(*this == other); }
};

// What one theme part gives one state of a five-state style record.
struct CThemeStateValues {
  bool m_setBackgroundMode = false;  // false: the part's mode has no page-object code
  int m_backgroundMode = 0;          // page-object code (valid when m_setBackgroundMode)
  wxColour m_borderColour;
  wxColour m_backgroundColour;
  wxColour m_gradientColour;
  wxColour m_textColour;
  int m_gradientStyle = 0;
  wxString m_gradientName;
  int m_patternStyle = 0;
  wxString m_texture;
  wxString m_backgroundImage;
  int m_horizontalPosition = 0;
  int m_verticalPosition = 0;
  int m_backgroundRepeat = 0;
  wxString m_backgroundSize;
};

class CTheme {
 public:
  // Name empty, radius 0, every slot at the CThemePart defaults, then the
  // light palette.
  CTheme();
  CTheme(const CTheme& other) = default;
  CTheme& operator=(const CTheme& other);
  virtual ~CTheme();

  bool operator==(const CTheme& other) const;
  bool operator!=(const CTheme& other) const { return !(*this == other); }

  // Overwrites the background, gradient, border, text and icon colours of the
  // five named parts with the light (false) or dark (true) palette; every
  // other field and the sixth slot stay.
  void SetDefaultColors(bool dark);

  // The part's border style as a CSS border code: 0, 1 and 2 as stored, 3 for
  // any other value. Part 0..5.
  int GetBorderStyleCode(int part) const;

  // Reads the "item" children of a theme element of the library file and its
  // "radius" into this theme; the caller sets the name. Parts without an item
  // keep their values. Never fails: unparsable numbers read as 0, unparsable
  // colours as unset.
  void LoadFromXml(CXmlDocument& document, CXmlElement* element);

  // --- Copying into a page object's five-state style ----------------------

  // Theme background mode -> page-object background code: 0 -> 2, 1 -> 0,
  // 2 -> 1, 3 -> 3, 4 -> 4, 5 -> 6; -1 for any other value (the state keeps
  // its own mode).
  static int ObjectBackgroundMode(int themeMode);
  // Theme border style -> the style record's shared border code (the CSS
  // border code plus one): 0 -> 1, 1 -> 2, 2 -> 3, anything else 4.
  static int StyleBorderCode(int themeBorderStyle);
  // The values CopyPartToStyle gives a state. Part 0..5.
  CThemeStateValues GetStateValues(int part) const;

  // Copies part `part` (0..5) into state `state` (0..4) of a five-state style
  // record: the shared border code, the state's background mode (when the
  // part's mode is 0..5), border, background, gradient and text colours,
  // gradient style and name, pattern style, texture, image, positions, repeat
  // and size. Icon colour, border width, opacities and radius are not copied.
  // The style type is the page objects' CLoomStyle (per-state arrays and the
  // shared themeBorderCode / cornerRadius); the part's texture goes into the
  // state's background text.
  template <class Style>
  void CopyPartToStyle(int part, Style& style, int state) const {
    const CThemeStateValues v = GetStateValues(part);
    style.themeBorderCode = StyleBorderCode(m_parts[ClampPart(part)].m_borderStyle);
    if (v.m_setBackgroundMode) style.backgroundMode[state] = v.m_backgroundMode;
    style.borderColour[state] = v.m_borderColour;
    style.backgroundColour[state] = v.m_backgroundColour;
    style.gradientColour[state] = v.m_gradientColour;
    style.textColour[state] = v.m_textColour;
    style.gradientStyle[state] = v.m_gradientStyle;
    style.gradientName[state] = v.m_gradientName;
    style.patternStyle[state] = v.m_patternStyle;
    style.backgroundText[state] = v.m_texture;
    style.backgroundImage[state] = v.m_backgroundImage;
    style.backgroundHAlign[state] = v.m_horizontalPosition;
    style.backgroundVAlign[state] = v.m_verticalPosition;
    style.backgroundRepeat[state] = v.m_backgroundRepeat;
    style.backgroundSize[state] = v.m_backgroundSize;
  }

  // The radius, then content -> state 0, header -> 1, default -> 2, hover ->
  // 3, active -> 4. The shared border code ends with the active part's value.
  template <class Style>
  void ApplyToStyle(Style& style) const {
    style.cornerRadius = m_radius;
    static constexpr int kOrder[5] = {kThemeContent, kThemeHeader, kThemeDefaultState, kThemeHoverState,
                                      kThemeActiveState};
    for (int state = 0; state < 5; ++state) CopyPartToStyle(kOrder[state], style, state);
  }

  // --- Fields ----------------------------------------------------------------
  const CThemePart& GetPart(int part) const { return m_parts[ClampPart(part)]; }
  CThemePart& GetPart(int part) { return m_parts[ClampPart(part)]; }
  const wxString& GetName() const { return m_name; }
  void SetName(const wxString& name) { m_name = name; }
  int GetRadius() const { return m_radius; }
  void SetRadius(int radius) { m_radius = radius; }

  // The library file's names of the five named parts ("header", "content",
  // "default-state", "hover-state", "active-state"); empty for other slots.
  static wxString GetPartName(int part);
  // The slot whose library name is exactly `name` (case-sensitive), or -1.
  static int FindPartByName(const wxString& name);

  static constexpr int kFullyRound = 500;  // a radius written as "50%"

  wxString m_name;
  int m_radius = 0;  // corner radius in pixels, common to all parts
  std::array<CThemePart, kThemePartSlots> m_parts;

 private:
  // Callers guarantee 0..5; an index outside still stays inside the array.
  static int ClampPart(int part) {
    return part < 0 ? 0 : (part >= kThemePartSlots ? kThemePartSlots - 1 : part);
  }
};
