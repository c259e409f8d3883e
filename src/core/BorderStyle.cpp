#include "core/BorderStyle.h"

#include "core/LoomStyle.h"
#include "util/FormatVersions.h"
#include "util/RecordWalker.h"
#include "util/Serialize.h"

// ---- CBackgroundStyle -------------------------------------------------------

CBackgroundStyle::CBackgroundStyle()
    : mode(CLoomStyle::kBackgroundTransparent),
      colour(CLoomStyle::OpaqueWhite()),
      gradientColour(CLoomStyle::OpaqueWhite()),
      alpha(255),
      level(255),
      gradientStyle(0),
      patternStyle(0),
      repeat(0),
      hAlign(0),
      vAlign(0),
      extraValue(0) {}

CBackgroundStyle::CBackgroundStyle(const CBackgroundStyle& other) : CBackgroundStyle() { *this = other; }

CBackgroundStyle& CBackgroundStyle::operator=(const CBackgroundStyle& o) {
  if (this == &o) return *this;
  mode = o.mode;
  colour = o.colour;
  gradientColour = o.gradientColour;
  alpha = o.alpha;
  level = o.level;
  gradientStyle = o.gradientStyle;
  patternStyle = o.patternStyle;
  gradientName = o.gradientName;
  text = o.text;
  image = o.image;
  repeat = o.repeat;
  hAlign = o.hAlign;
  vAlign = o.vAlign;
  size = o.size;
  extraValue = o.extraValue;
  extraText = o.extraText;
  return *this;
}

CBackgroundStyle::~CBackgroundStyle() = default;

void CBackgroundStyle::SetFromStyle(const CLoomStyle& style, int slot) {
  if (slot < 0 || slot >= CLoomStyle::kStates) return;
  colour = style.backgroundColour[slot];
  image = style.backgroundImage[slot];
  mode = style.backgroundMode[slot];
  repeat = style.backgroundRepeat[slot];
  hAlign = style.backgroundHAlign[slot];
  vAlign = style.backgroundVAlign[slot];
  alpha = style.backgroundAlpha[slot];
  size = style.backgroundSize[slot];
  gradientColour = style.gradientColour[slot];
  level = style.backgroundLevel[slot];
  gradientStyle = style.gradientStyle[slot];
  text = style.backgroundText[slot];
  gradientName = style.gradientName[slot];
  patternStyle = style.patternStyle[slot];
}

bool CBackgroundStyle::Serialize(wxSerialize& archive) {
  CRecordWalker io(archive);
  io.StrictColour(colour).Link(image).Int(mode).Int(repeat).Int(hAlign).Int(vAlign);
  io.AlphaOf(colour, alpha);
  io.String(size).StrictColour(gradientColour).Int(level).Int(gradientStyle);
  io.String(text).String(gradientName).Int(patternStyle);

  // The version-gated tail exists only in a project's records; a record
  // written without a document ends here, and is read back the same way, so
  // whatever follows it in the stream stays in step.
  if (!archive.GetDocument()) return io.Ok();
  if (!io.Has(kVerBackgroundExtraValue)) return io.Ok();
  io.Int(extraValue);
  if (!io.Has(kVerBackgroundExtraText)) return io.Ok();
  io.String(extraText);
  return io.Ok();
}

// ---- CBorderStyle -----------------------------------------------------------

CBorderStyle::CBorderStyle() : alpha(255), width(0), style(3), radius(0) {
  sideWidth.fill(0);
  sideColour.fill(wxColour(0, 0, 0, wxALPHA_OPAQUE));
  sideAlpha.fill(255);
  sideStyle.fill(3);
  cornerRadius.fill(0);
}

CBorderStyle::CBorderStyle(const CBorderStyle& other) : CBorderStyle() { *this = other; }

CBorderStyle& CBorderStyle::operator=(const CBorderStyle& o) {
  if (this == &o) return *this;
  colour = o.colour;
  alpha = o.alpha;
  width = o.width;
  style = o.style;
  radius = o.radius;
  sideWidth = o.sideWidth;
  sideColour = o.sideColour;
  sideAlpha = o.sideAlpha;
  sideStyle = o.sideStyle;
  cornerRadius = o.cornerRadius;
  return *this;
}

CBorderStyle::~CBorderStyle() = default;

bool CBorderStyle::Serialize(wxSerialize& archive) {
  CRecordWalker io(archive);
  io.Int(width).Int(style).Int(radius).StrictColour(colour).Int(alpha);
  for (int e = 0; e < kSides; ++e) {
    io.Int(sideWidth[e]).StrictColour(sideColour[e]).Int(sideAlpha[e]).Int(sideStyle[e]).Int(cornerRadius[e]);
  }
  return io.Ok();
}
