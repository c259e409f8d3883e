#include "core/LoomStyle.h"

#include "util/FormatVersions.h"
#include "util/RecordWalker.h"
#include "util/Serialize.h"

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(CLoomStyle, wxObject);

// ---- CLoomStyle -------------------------------------------------------------

namespace {

// Font sizes below 1 read as 10, except the "not set" of a breakpoint's page
// style (-1) and the record's own default (0): a style that was never given a
// size must read back as it was written, or reopening a project changes it.
int ReadFontSize(int size) { return (size < 1 && size != CLoomStyle::kNotSet && size != 0) ? 10 : size; }

// The default values that need storage of their own, made once: a style
// copies them (a colour copy shares its data, a string copies characters
// without converting them), so a new style allocates no colours and converts
// no text. Never destroyed: styles may outlive static destruction.
struct StyleDefaults {
  const wxColour opaqueBlack{0, 0, 0, wxALPHA_OPAQUE};
  const wxColour opaqueWhite{255, 255, 255, wxALPHA_OPAQUE};
  const wxString arial{L"Arial"};
  const wxString zero{L"0"};
};
const StyleDefaults& Defaults() {
  static const StyleDefaults* defaults = new StyleDefaults;
  return *defaults;
}

// One field of the three-way merge.
template <typename T>
bool Take(T& mine, const T& before, const T& after) {
  if (mine == before) {
    mine = after;
    return true;
  }
  return false;
}

}  // namespace

const wxColour& CLoomStyle::OpaqueBlack() { return Defaults().opaqueBlack; }
const wxColour& CLoomStyle::OpaqueWhite() { return Defaults().opaqueWhite; }

CLoomStyle::CLoomStyle() { SetDefaults(); }

CLoomStyle::CLoomStyle(const CLoomStyle& other) : wxObject() {
  SetDefaults();
  Copy(other);
}

CLoomStyle& CLoomStyle::operator=(const CLoomStyle& other) {
  if (this != &other) Copy(other);
  return *this;
}

CLoomStyle::~CLoomStyle() = default;

CLoomStyle* CLoomStyle::Clone() const { return new CLoomStyle(*this); }

// Called on members just constructed (colours null, texts empty), so only
// the values that differ from those are set.
void CLoomStyle::SetDefaults() {
  const StyleDefaults& d = Defaults();
  fontName = d.arial;
  fontSize = 0;
  bold = italic = underline = false;

  backgroundMode.fill(kBackgroundSolid);
  backgroundRepeat.fill(0);
  backgroundHAlign.fill(0);
  backgroundVAlign.fill(0);
  backgroundAlpha.fill(255);
  backgroundLevel.fill(255);
  gradientStyle.fill(0);
  patternStyle.fill(0);

  opacity = 100;
  textAlign = 0;
  extraValue = 0;

  borderAlpha.fill(255);
  themeBorderCode = 0;
  cornerRadius = 0;

  sideBorderColour.fill(d.opaqueBlack);
  sideBorderAlpha.fill(255);
  sideBorderStyle.fill(3);
  cornerRadii.fill(0);

  shadowBlur = shadowOffsetX = shadowOffsetY = 0;
  shadowColour = d.opaqueBlack;
  shadowType = shadowSpread = 0;
  shadowGradientColour = d.opaqueWhite;
  shadowGradientValue = 255;
  shadowGradientStyle = 0;

  extraPair = {0, 1000};
  padding.fill(0);
  margin.fill(0);

  flexGrow = flexShrink = 0;
  flexAlignSelf = 4;

  dividerHeight = {50, 50};
  dividerOffset = {d.zero, d.zero};
  layoutValues.fill(0);

  secondFontSize = 0;
  secondFontName = d.arial;
  secondBold = secondItalic = secondUnderline = false;
}

void CLoomStyle::Copy(const CLoomStyle& o) {
  textColour = o.textColour;
  fontName = o.fontName;
  fontSize = o.fontSize;
  bold = o.bold;
  italic = o.italic;
  underline = o.underline;

  backgroundColour = o.backgroundColour;
  backgroundImage = o.backgroundImage;
  backgroundMode = o.backgroundMode;
  backgroundRepeat = o.backgroundRepeat;
  backgroundHAlign = o.backgroundHAlign;
  backgroundVAlign = o.backgroundVAlign;
  backgroundAlpha = o.backgroundAlpha;
  backgroundSize = o.backgroundSize;
  gradientColour = o.gradientColour;
  backgroundLevel = o.backgroundLevel;
  gradientStyle = o.gradientStyle;
  backgroundText = o.backgroundText;
  gradientName = o.gradientName;
  patternStyle = o.patternStyle;

  opacity = o.opacity;
  textAlign = o.textAlign;
  extraValue = o.extraValue;

  borderColour = o.borderColour;
  borderAlpha = o.borderAlpha;
  themeBorderCode = o.themeBorderCode;
  cornerRadius = o.cornerRadius;

  sideBorderColour = o.sideBorderColour;
  sideBorderAlpha = o.sideBorderAlpha;
  sideBorderStyle = o.sideBorderStyle;
  cornerRadii = o.cornerRadii;

  shadowBlur = o.shadowBlur;
  shadowOffsetX = o.shadowOffsetX;
  shadowOffsetY = o.shadowOffsetY;
  shadowColour = o.shadowColour;
  shadowType = o.shadowType;
  shadowSpread = o.shadowSpread;
  shadowGradientColour = o.shadowGradientColour;
  shadowGradientValue = o.shadowGradientValue;
  shadowGradientStyle = o.shadowGradientStyle;
  shadowGradientName = o.shadowGradientName;

  extraPair = o.extraPair;
  // A group whose first value is "not set" leaves this style's group alone:
  // copying a style over an object keeps the object's own spacing.
  if (o.padding[0] != kNotSet) padding = o.padding;
  if (o.margin[0] != kNotSet) margin = o.margin;

  flexGrow = o.flexGrow;
  flexShrink = o.flexShrink;
  flexBasis = o.flexBasis;
  flexOrder = o.flexOrder;
  flexAlignSelf = o.flexAlignSelf;
  flexMinWidth = o.flexMinWidth;
  flexMinHeight = o.flexMinHeight;

  dividerHeight = o.dividerHeight;
  dividerOffset = o.dividerOffset;
  layoutValues = o.layoutValues;

  secondFontSize = o.secondFontSize;
  secondFontName = o.secondFontName;
  secondBold = o.secondBold;
  secondItalic = o.secondItalic;
  secondUnderline = o.secondUnderline;
}

bool CLoomStyle::Serialize(wxSerialize& archive) {
  CRecordWalker io(archive);
  const bool reading = !io.IsStoring();

  io.Int(fontSize);
  if (reading && io.Ok()) fontSize = ReadFontSize(fontSize);
  io.String(fontName).Bool(italic).Bool(underline).Bool(bold);
  io.Int(secondFontSize);
  if (reading && io.Ok()) secondFontSize = ReadFontSize(secondFontSize);
  io.String(secondFontName).Bool(secondItalic).Bool(secondUnderline).Bool(secondBold);

  for (int s = 0; s < kStoredStates; ++s) {
    io.StrictColour(textColour[s]).StrictColour(backgroundColour[s]).Link(backgroundImage[s]);
    io.Int(backgroundMode[s]).Int(backgroundRepeat[s]).Int(backgroundHAlign[s]).Int(backgroundVAlign[s]);
    io.AlphaOf(backgroundColour[s], backgroundAlpha[s]);
    io.String(backgroundSize[s])
        .StrictColour(gradientColour[s])
        .Int(backgroundLevel[s])
        .Int(gradientStyle[s]);
    io.String(backgroundText[s]).String(gradientName[s]).Int(patternStyle[s]).StrictColour(borderColour[s]);
  }

  io.Int(opacity).Int(textAlign).Int(extraValue).Int(themeBorderCode).Int(cornerRadius);
  for (int e = 0; e < kSides; ++e)
    io.StrictColour(sideBorderColour[e]).Int(sideBorderStyle[e]).Int(cornerRadii[e]);

  io.Int(shadowBlur).Int(shadowOffsetX).Int(shadowOffsetY).StrictColour(shadowColour);
  // The shadow alpha: 255 leaves the colour as read (opaque), and a shadow
  // colour that is not set writes 255 so it stays not set.
  int shadowAlpha = shadowColour.IsOk() ? shadowColour.Alpha() : 255;
  io.Int(shadowAlpha);
  if (reading && io.Ok() && shadowAlpha != 255 && shadowColour.IsOk()) {
    shadowColour.Set(shadowColour.Red(), shadowColour.Green(), shadowColour.Blue(),
                     static_cast<unsigned char>(std::clamp(shadowAlpha, 0, 255)));
  }

  for (int& v : layoutValues) io.Int(v);

  if (!io.Ok()) return false;
  if (!io.Has(kVerStylePadding)) {
    padding.fill(kNotSet);
    margin.fill(kNotSet);
  } else {
    for (int& v : padding) io.Int(v);
    for (int& v : margin) io.Int(v);
    if (!io.Ok()) return false;
  }
  if (!io.Has(kVerStyleMarginFlex)) {
    // Margins of these versions are not the margins of today.
    margin.fill(kNotSet);
    return true;
  }

  io.Int(flexGrow).Int(flexShrink).String(flexBasis).Int(flexAlignSelf).String(flexOrder);
  for (int s = 0; s < kStoredStates; ++s) io.Int(borderAlpha[s]).Int(sideBorderAlpha[s]);
  io.Int(shadowType).String(flexMinWidth).String(flexMinHeight);

  if (!io.Has(kVerStyleDividerHeight)) return io.Ok();
  io.Int(dividerHeight[0]).Int(dividerHeight[1]);

  if (!io.Has(kVerStyleDividerOffset)) return io.Ok();
  io.String(dividerOffset[0]).String(dividerOffset[1]);

  if (!io.Has(kVerStyleShadowGradient)) return io.Ok();
  io.Int(shadowSpread).StrictColour(shadowGradientColour).Int(shadowGradientValue).Int(shadowGradientStyle);
  io.String(shadowGradientName).Int(extraPair[0]).Int(extraPair[1]);
  return io.Ok();
}

bool CLoomStyle::SerializeStates(wxSerialize& archive) {
  CRecordWalker io(archive);
  for (int s = 0; s < kStates; ++s) {
    io.StrictColour(textColour[s]).StrictColour(backgroundColour[s]).Link(backgroundImage[s]);
    io.Int(backgroundMode[s]).Int(backgroundRepeat[s]).Int(backgroundHAlign[s]).Int(backgroundVAlign[s]);
    io.AlphaOf(backgroundColour[s], backgroundAlpha[s]);
    io.String(backgroundSize[s])
        .StrictColour(gradientColour[s])
        .Int(backgroundLevel[s])
        .Int(gradientStyle[s]);
    io.String(backgroundText[s]).String(gradientName[s]).Int(patternStyle[s]).StrictColour(borderColour[s]);
  }
  return io.Ok();
}

void CLoomStyle::SelectState(int i) {
  if (i <= 0 || i >= kStates) return;
  textColour[0] = textColour[i];
  backgroundColour[0] = backgroundColour[i];
  backgroundImage[0] = backgroundImage[i];
  backgroundMode[0] = backgroundMode[i];
  backgroundRepeat[0] = backgroundRepeat[i];
  backgroundHAlign[0] = backgroundHAlign[i];
  backgroundVAlign[0] = backgroundVAlign[i];
  backgroundAlpha[0] = backgroundAlpha[i];
  backgroundSize[0] = backgroundSize[i];
  gradientColour[0] = gradientColour[i];
  backgroundLevel[0] = backgroundLevel[i];
  gradientStyle[0] = gradientStyle[i];
  backgroundText[0] = backgroundText[i];
  gradientName[0] = gradientName[i];
  patternStyle[0] = patternStyle[i];
  borderColour[0] = borderColour[i];
  borderAlpha[0] = borderAlpha[i];
}

void CLoomStyle::MergeChanges(const CLoomStyle& before, const CLoomStyle& after) {
  const CLoomStyle& b = before;
  const CLoomStyle& a = after;
  for (int s = 0; s < kStoredStates; ++s) {
    Take(textColour[s], b.textColour[s], a.textColour[s]);
    Take(backgroundColour[s], b.backgroundColour[s], a.backgroundColour[s]);
    Take(backgroundImage[s], b.backgroundImage[s], a.backgroundImage[s]);
    Take(backgroundMode[s], b.backgroundMode[s], a.backgroundMode[s]);
    Take(backgroundRepeat[s], b.backgroundRepeat[s], a.backgroundRepeat[s]);
    Take(backgroundHAlign[s], b.backgroundHAlign[s], a.backgroundHAlign[s]);
    Take(backgroundVAlign[s], b.backgroundVAlign[s], a.backgroundVAlign[s]);
    Take(backgroundAlpha[s], b.backgroundAlpha[s], a.backgroundAlpha[s]);
    Take(backgroundSize[s], b.backgroundSize[s], a.backgroundSize[s]);
    Take(gradientColour[s], b.gradientColour[s], a.gradientColour[s]);
    Take(backgroundLevel[s], b.backgroundLevel[s], a.backgroundLevel[s]);
    Take(gradientStyle[s], b.gradientStyle[s], a.gradientStyle[s]);
    Take(backgroundText[s], b.backgroundText[s], a.backgroundText[s]);
    Take(gradientName[s], b.gradientName[s], a.gradientName[s]);
    Take(patternStyle[s], b.patternStyle[s], a.patternStyle[s]);
    if (Take(borderColour[s], b.borderColour[s], a.borderColour[s])) borderAlpha[s] = a.borderAlpha[s];
  }

  Take(fontSize, b.fontSize, a.fontSize);
  Take(fontName, b.fontName, a.fontName);
  Take(bold, b.bold, a.bold);
  Take(italic, b.italic, a.italic);
  Take(underline, b.underline, a.underline);
  Take(opacity, b.opacity, a.opacity);
  Take(textAlign, b.textAlign, a.textAlign);
  Take(extraValue, b.extraValue, a.extraValue);
  Take(themeBorderCode, b.themeBorderCode, a.themeBorderCode);
  Take(cornerRadius, b.cornerRadius, a.cornerRadius);

  for (int e = 0; e < kSides; ++e) {
    if (Take(sideBorderColour[e], b.sideBorderColour[e], a.sideBorderColour[e])) {
      sideBorderAlpha[e] = a.sideBorderAlpha[e];
    }
    Take(sideBorderStyle[e], b.sideBorderStyle[e], a.sideBorderStyle[e]);
    Take(cornerRadii[e], b.cornerRadii[e], a.cornerRadii[e]);
  }

  Take(shadowBlur, b.shadowBlur, a.shadowBlur);
  Take(shadowOffsetX, b.shadowOffsetX, a.shadowOffsetX);
  Take(shadowOffsetY, b.shadowOffsetY, a.shadowOffsetY);
  Take(shadowColour, b.shadowColour, a.shadowColour);
  Take(shadowType, b.shadowType, a.shadowType);
  Take(shadowSpread, b.shadowSpread, a.shadowSpread);
  Take(shadowGradientColour, b.shadowGradientColour, a.shadowGradientColour);
  Take(shadowGradientValue, b.shadowGradientValue, a.shadowGradientValue);
  Take(shadowGradientStyle, b.shadowGradientStyle, a.shadowGradientStyle);
  Take(shadowGradientName, b.shadowGradientName, a.shadowGradientName);
  for (int i = 0; i < 2; ++i) Take(extraPair[i], b.extraPair[i], a.extraPair[i]);
  for (int i = 0; i < kSides; ++i) Take(layoutValues[i], b.layoutValues[i], a.layoutValues[i]);
  for (int i = 0; i < 2; ++i) Take(dividerHeight[i], b.dividerHeight[i], a.dividerHeight[i]);
  for (int i = 0; i < 2; ++i) Take(dividerOffset[i], b.dividerOffset[i], a.dividerOffset[i]);
  Take(secondFontSize, b.secondFontSize, a.secondFontSize);
  Take(secondFontName, b.secondFontName, a.secondFontName);
  Take(secondBold, b.secondBold, a.secondBold);
  Take(secondItalic, b.secondItalic, a.secondItalic);
  Take(secondUnderline, b.secondUnderline, a.secondUnderline);
}

bool CLoomStyle::HasSameBackground(const CLoomStyle& o, int s) const {
  if (s < 0 || s >= kStates) return false;
  return backgroundColour[s] == o.backgroundColour[s] && backgroundImage[s] == o.backgroundImage[s] &&
         backgroundMode[s] == o.backgroundMode[s] && backgroundRepeat[s] == o.backgroundRepeat[s] &&
         backgroundHAlign[s] == o.backgroundHAlign[s] && backgroundVAlign[s] == o.backgroundVAlign[s] &&
         backgroundAlpha[s] == o.backgroundAlpha[s] && backgroundSize[s] == o.backgroundSize[s] &&
         gradientColour[s] == o.gradientColour[s] && backgroundLevel[s] == o.backgroundLevel[s] &&
         gradientStyle[s] == o.gradientStyle[s] && backgroundText[s] == o.backgroundText[s] &&
         gradientName[s] == o.gradientName[s] && patternStyle[s] == o.patternStyle[s];
}
