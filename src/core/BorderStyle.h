#pragma once
// CBackgroundStyle and CBorderStyle: the background and the border of a box
// that a container holds apart from its page object (a slide, grid cell, card
// item, menu bar part, the section dividers of every object). Containers store
// them inside their own records by calling Serialize where they choose; the
// record layouts are in docs/file-format.md ("Background style record",
// "Border style record").
//
// Plain values with public fields; the only virtual operation is the
// destructor.

#include <wx/colour.h>
#include <wx/string.h>

#include <array>

class CLoomStyle;
class wxSerialize;

class CBackgroundStyle {
 public:
  CBackgroundStyle();
  CBackgroundStyle(const CBackgroundStyle& other);
  CBackgroundStyle& operator=(const CBackgroundStyle& other);
  virtual ~CBackgroundStyle();

  // Fills the record from one state slot of a style (slot outside 0 to 4:
  // nothing changes). extraValue and extraText keep their values.
  void SetFromStyle(const CLoomStyle& style, int slot);

  // The background record, both directions. The version-gated tail
  // (extraValue, extraText) belongs to records of a project: it is written and
  // read only when the archive carries a document. True when every item that
  // applies was read or written; a failed read stops the record there.
  bool Serialize(wxSerialize& archive);

  // Fields in declaration order; codes as in CLoomStyle's slot fields.
  int mode;                 // 2 (transparent); 0 solid, 1 image, 3 gradient, 4 multi-colour gradient
  wxColour colour;          // opaque white; the null colour means not set
  wxColour gradientColour;  // opaque white
  int alpha;                // 255; kept equal to colour's alpha by the record
  int level;                // 255
  int gradientStyle;        // 0
  int patternStyle;         // 0
  wxString gradientName;
  wxString text;
  wxString image;      // file or link, stored through the document
  int repeat;          // 0 repeat, 1 repeat-x, 2 repeat-y, 3 no-repeat, 4 space, 5 round
  int hAlign;          // 0 left, 1 center, 2 right
  int vAlign;          // 0 top, 1 middle, 2 bottom
  wxString size;       // "cover", "contain", "100% 100%", ...
  int extraValue;      // 0; stored from format version 580
  wxString extraText;  // stored from format version 980
};

class CBorderStyle {
 public:
  static constexpr int kSides = 4;
  // style value meaning that the per-side arrays apply.
  static constexpr int kPerSide = 9;

  CBorderStyle();
  CBorderStyle(const CBorderStyle& other);
  CBorderStyle& operator=(const CBorderStyle& other);
  virtual ~CBorderStyle();

  // The border record, both directions, no version gates. True when every
  // item was read or written; a failed read stops the record there.
  bool Serialize(wxSerialize& archive);

  // Fields in declaration order.
  wxColour colour;  // null (not set)
  int alpha;        // 255; a plain value, the record does not fold it into colour
  int width;        // 0
  int style;        // 3; border painter codes (BorderStyleToCss), 9 per side
  int radius;       // 0
  // Per-side values in entry order 0 to 3 (the painter's left, top, right,
  // bottom; corners in the painter's slot order).
  std::array<int, kSides> sideWidth;        // 0
  std::array<wxColour, kSides> sideColour;  // opaque black
  std::array<int, kSides> sideAlpha;        // 255
  std::array<int, kSides> sideStyle;        // 3
  std::array<int, kSides> cornerRadius;     // 0
};
