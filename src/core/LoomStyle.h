#pragma once
// CLoomStyle: the style value every page object carries (fonts, per-state
// backgrounds and colours, borders, shadow, padding, margin, flex-item
// settings, divider sizes and a few layout numbers).
//
// A style has five state slots. Slot 0 is what the object shows and what the
// CSS writers read; slots 1 to 4 are alternative states whose meaning the
// owning class gives them (the jQuery UI widgets and site themes: 0 content,
// 1 header, 2 default, 3 hover, 4 active). To write another state, copy the
// style, call SelectState on the copy and read slot 0.
//
// Values that mean "not set" survive a write and a read unchanged: the null
// colour, a font size of -1 (a breakpoint's page style), padding and margin
// of -1 and background mode -1. Reopening a project therefore never changes
// the CSS it generates. The record layout is described in docs/file-format.md
// ("Object style record").
//
// A plain value type: copies are deep, and the fields are public because the
// page objects read and write them directly.

#include <wx/colour.h>
#include <wx/object.h>
#include <wx/string.h>

#include <array>

class wxSerialize;

class CLoomStyle : public wxObject {
 public:
  // Number of state slots, and how many of them the main record stores.
  static constexpr int kStates = 5;
  static constexpr int kStoredStates = 4;
  // Side, corner and spacing groups.
  static constexpr int kSides = 4;

  // Background modes (backgroundMode).
  enum {
    kBackgroundNone = -1,  // slot 0 of a breakpoint state's style: no style here
    kBackgroundSolid = 0,
    kBackgroundImage = 1,
    kBackgroundTransparent = 2,
    kBackgroundGradient = 3,
    kBackgroundMultiGradient = 4,
    kBackgroundVideo = 5,
    kBackgroundPattern = 6,
    kBackgroundNamedStyle = 7,  // uses backgroundText
  };
  // "Not set" for fontSize (a breakpoint's page style), padding and margin.
  static constexpr int kNotSet = -1;

  template <typename T>
  using PerState = std::array<T, kStates>;

  CLoomStyle();
  // Defaults first, then Copy: a padding or margin group that Copy skips
  // holds the defaults.
  CLoomStyle(const CLoomStyle& other);
  CLoomStyle& operator=(const CLoomStyle& other);
  ~CLoomStyle() override;

  // Copies every field of all five slots and every shared field, except that
  // the four padding values are copied only when other.padding[0] != -1 and
  // the four margin values only when other.margin[0] != -1; otherwise this
  // style keeps its own group.
  void Copy(const CLoomStyle& other);
  // A new heap copy, owned by the caller.
  CLoomStyle* Clone() const;

  // Opaque black and white made once; a default copied from them shares
  // their data instead of allocating a colour of its own.
  static const wxColour& OpaqueBlack();
  static const wxColour& OpaqueWhite();

  // The style record, both directions; slots 0 to 3 only. Version gates
  // follow the archive's format version. True when every item of the record
  // (as far as the version reaches) was read or written; a failed read stops
  // the record and leaves the fields not yet read as they were.
  virtual bool Serialize(wxSerialize& archive);
  // The per-state blocks of all five slots alone (jQuery UI widgets), no
  // version gates; background images are file references as in Serialize.
  bool SerializeStates(wxSerialize& archive);

  // Makes slot i the shown state: the per-state block of slot 0 takes the
  // values of slot i. i = 0 (or out of range) changes nothing.
  void SelectState(int i);
  // Three-way merge: every covered field whose value equals before's takes
  // after's value. Slot 4, the fifth side entry, padding, margin and the flex
  // item fields are not covered.
  void MergeChanges(const CLoomStyle& before, const CLoomStyle& after);
  // True when the background group of the slot is equal in both styles.
  bool HasSameBackground(const CLoomStyle& other, int slot) const;

  // ---- Fields, in declaration order ------------------------------------
  PerState<wxColour> textColour;  // null
  wxString fontName;              // "Arial"
  int fontSize;                   // 0; read below 1 as 10, except -1 (not set)
  bool bold, italic, underline;

  // Per-state background group (plus textColour, borderColour, borderAlpha
  // this forms the per-state block).
  PerState<wxColour> backgroundColour;  // null
  PerState<wxString> backgroundImage;   // file or link, stored through the document
  PerState<int> backgroundMode;         // 0 (see the enum)
  PerState<int> backgroundRepeat;       // 0 repeat, 1 repeat-x, 2 repeat-y, 3 no-repeat, 4 space, 5 round
  PerState<int> backgroundHAlign;       // 0 left, 1 center, 2 right
  PerState<int> backgroundVAlign;       // 0 top, 1 middle, 2 bottom
  PerState<int> backgroundAlpha;        // 255; kept equal to backgroundColour's alpha by the record
  PerState<wxString> backgroundSize;    // CSS text or keyword ("cover", "parallax", ...)
  PerState<wxColour> gradientColour;    // null
  PerState<int> backgroundLevel;        // 255
  PerState<int> gradientStyle;          // 0
  PerState<wxString> backgroundText;    // used with background mode 7
  PerState<wxString> gradientName;      // multi-colour gradient of the site's catalogue
  PerState<int> patternStyle;           // 0

  int opacity;     // 100 (percent; 100 writes no CSS)
  int textAlign;   // 0 left, 1 center, 2 right, 3 justify
  int extraValue;  // 0; stored and copied only

  PerState<wxColour> borderColour;  // null
  PerState<int> borderAlpha;        // 255
  int themeBorderCode;              // 0
  int cornerRadius;                 // 0

  // Per-side border (object border style 9); entries 0 to 3 are the sides,
  // entry 4 is copied but never stored or merged.
  PerState<wxColour> sideBorderColour;  // opaque black
  PerState<int> sideBorderAlpha;        // 255
  PerState<int> sideBorderStyle;        // 3 (border painter codes, BorderStyleToCss)
  PerState<int> cornerRadii;            // 0

  int shadowBlur, shadowOffsetX, shadowOffsetY;  // 0
  wxColour shadowColour;                         // opaque black; its alpha is the shadow alpha
  int shadowType, shadowSpread;                  // 0
  wxColour shadowGradientColour;                 // opaque white
  int shadowGradientValue;                       // 255
  int shadowGradientStyle;                       // 0
  wxString shadowGradientName;

  std::array<int, 2> extraPair;  // 0, 1000; stored and copied only

  std::array<int, kSides> padding;  // top, right, bottom, left; -1 not set
  std::array<int, kSides> margin;   // top, right, bottom, left; -1 not set

  int flexGrow, flexShrink;  // 0
  wxString flexBasis;
  wxString flexOrder;
  int flexAlignSelf;  // 4: 0 flex-start, 1 flex-end, 2 center, 3 stretch, 4 auto
  wxString flexMinWidth, flexMinHeight;

  std::array<int, 2> dividerHeight;       // 50, 50 (top, bottom)
  std::array<wxString, 2> dividerOffset;  // "0", "0" (percent)
  std::array<int, kSides> layoutValues;   // 0; meaning belongs to the owning container

  int secondFontSize;       // 0; read like fontSize
  wxString secondFontName;  // "Arial"
  bool secondBold, secondItalic, secondUnderline;

 private:
  void SetDefaults();
  wxDECLARE_DYNAMIC_CLASS(CLoomStyle);
};
