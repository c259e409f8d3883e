#include "core/Style.h"

#include "core/LoomStyle.h"
#include "util/LoomAppServices.h"
#include "util/FormatVersions.h"
#include "util/RecordWalker.h"
#include "util/Serialize.h"
#include "util/TextHelpers.h"

wxIMPLEMENT_DYNAMIC_CLASS(CStyle, wxObject);
wxIMPLEMENT_DYNAMIC_CLASS(CResponsiveStyle, CStyle);

// ---- CStyle -----------------------------------------------------------------

CStyle::CStyle() = default;

CStyle::CStyle(const CStyle& other) : wxObject(), CStyleValues() { Copy(other); }

CStyle& CStyle::operator=(const CStyle& other) {
  if (this != &other) Copy(other);
  return *this;
}

CStyle::~CStyle() = default;

void CStyle::Copy(const CStyle& other) {
  if (this == &other) return;
  static_cast<CStyleValues&>(*this) = static_cast<const CStyleValues&>(other);
  // Clone first: other may be one of this style's own variants.
  CResponsiveStyleList variants;
  variants.reserve(other.responsiveStyles.size());
  for (const auto& variant : other.responsiveStyles) {
    if (!variant) continue;
    variants.emplace_back(variant->Clone());
    variants.back()->name = name;
  }
  responsiveStyles = std::move(variants);
}

CStyle* CStyle::Clone() const { return new CStyle(*this); }

void CStyle::ClearVariants(CResponsiveStyleList& list) {
  list.clear();
  list.shrink_to_fit();
}

const wxFont* CStyle::GetFont() {
  long size = 12;
  if (!fontSize.empty()) {
    size = 0;
    wxString digits;
    for (wxUniChar ch : fontSize) {
      if (ch < '0' || ch > '9') break;
      digits += ch;
    }
    // Too many digits for a long: no usable size either.
    if (!digits.empty() && (!digits.ToLong(&size) || size > 10000)) size = 0;
  }
  wxFontInfo info(LoomApp().ScaleFontSize(static_cast<int>(size)));
  info.FaceName(fontFamily.empty() ? wxString("Arial") : fontFamily)
      .Family(wxFONTFAMILY_DEFAULT)
      .Italic(IsTrueString(italic))
      .Bold(IsTrueString(bold))
      .Underlined(IsTrueString(underline));
  m_cachedFont = std::make_unique<wxFont>(info);
  return m_cachedFont.get();
}

bool CStyle::Serialize(wxSerialize& archive) { return SerializeStyle(archive, 0); }

bool CStyle::SerializeStyle(wxSerialize& archive, int depth) {
  CRecordWalker io(archive);
  const bool storing = io.IsStoring();
  // Reading stops before the first group the file's version does not reach;
  // writing always writes the newest layout.
  auto reaches = [&io](int threshold) { return io.Ok() && io.Has(threshold); };

  io.String(name).Int(spareNumber).String(tag);
  io.StrictColour(textColour).StrictColour(backgroundColour).StrictColour(borderColour);
  io.String(borderWidth).Int(borderStyle).Link(backgroundImage);
  io.Int(backgroundRepeat).Int(backgroundHAlign).Int(backgroundVAlign);
  io.String(bold).String(italic).String(strikeOut).String(underline).String(fontFamily).String(fontSize);
  io.String(marginLeft).String(marginTop).String(marginRight).String(marginBottom);
  io.String(paddingLeft).String(paddingTop).String(paddingRight).String(paddingBottom);
  io.String(extraCss);

  if (!reaches(kVerNamedStyleShadow)) return io.Ok();
  io.Int(borderRadius)
      .Int(boxShadowBlur)
      .Int(boxShadowOffsetX)
      .Int(boxShadowOffsetY)
      .StrictColour(boxShadowColour);

  if (!reaches(kVerNamedStyleAnimation)) return io.Ok();
  io.String(animationName)
      .Int(animationDirection)
      .Int(animationDuration)
      .Int(animationDelay)
      .Int(animationTiming)
      .Int(animationIterations)
      .Int(transitionDelay)
      .Int(transitionDuration)
      .Int(transitionTiming)
      .String(transitionProperty);
  io.Int(textShadowBlur).Int(textShadowOffsetX).Int(textShadowOffsetY).StrictColour(textShadowColour);
  io.Int(textShadowAlpha).Int(textAlign).String(backgroundSize).Int(animationFillMode).Int(animationPaused);

  if (!reaches(kVerNamedStyleVariants)) return io.Ok();
  if (storing) {
    int count = static_cast<int>(responsiveStyles.size());
    io.Int(count);
    for (const auto& variant : responsiveStyles) {
      if (!io.Ok()) break;
      if (!variant->SerializeVariant(archive, depth + 1)) return false;
    }
  } else {
    ClearVariants(responsiveStyles);
    int count = 0;
    io.Int(count);
    if (!io.Ok()) return false;
    // A negative or absurd count, or variants inside variants beyond any
    // that this program writes, mark a damaged record.
    if (count < 0 || count > kMaxVariants || (count > 0 && depth >= kMaxVariantDepth)) return false;
    for (int i = 0; i < count; ++i) {
      auto variant = std::make_unique<CResponsiveStyle>();
      // Only whole variants join the list; the read stops at a broken one.
      if (!variant->SerializeVariant(archive, depth + 1)) return false;
      responsiveStyles.push_back(std::move(variant));
    }
  }

  if (!reaches(kVerNamedStyleSides)) return io.Ok();
  // Alpha: writing refreshes the int from the colour, reading puts it back
  // into a set colour (a colour that is not set stays not set).
  io.StrictColour(gradientColour).AlphaOf(gradientColour, gradientAlpha).Int(gradientStyle).String(cursor);
  io.AlphaOf(backgroundColour, backgroundAlpha);
  for (int side = 0; side < kSides; ++side) {
    io.Int(sideBorderWidth[side])
        .StrictColour(sideBorderColour[side])
        .Int(sideBorderAlpha[side])
        .Int(sideBorderStyle[side])
        .Int(cornerRadius[side]);
  }
  io.Int(extraNumber);

  if (!reaches(kVerNamedStyleFilters)) return io.Ok();
  for (int& amount : filter) io.Int(amount);
  for (int& amount : backdropFilter) io.Int(amount);

  if (!reaches(kVerNamedStyleStroke)) return io.Ok();
  io.Int(strokeWidth).StrictColour(strokeColour).Int(strokeAlpha);

  if (!reaches(kVerNamedStyleDarkColours)) return io.Ok();
  io.StrictColour(darkBackgroundColour)
      .StrictColour(darkBorderColour)
      .StrictColour(darkShadowColour)
      .StrictColour(darkGradientColour)
      .StrictColour(darkTextColour)
      .StrictColour(darkTextShadowColour)
      .StrictColour(darkStrokeColour);

  if (!reaches(kVerNamedStyleLaterFields)) return io.Ok();
  io.Int(laterInt1)
      .StrictColour(laterColour)
      .Int(laterInt2)
      .Int(laterInt3)
      .String(laterText)
      .Int(laterInt4)
      .Int(laterInt5);
  return io.Ok();
}

// ---- CResponsiveStyle ---------------------------------------------------------

CResponsiveStyle::CResponsiveStyle(const CResponsiveStyle& other)
    : CStyle(other),
      breakpointWidth(other.breakpointWidth),
      breakpointOrientation(other.breakpointOrientation) {}

CResponsiveStyle& CResponsiveStyle::operator=(const CResponsiveStyle& other) {
  if (this != &other) {
    Copy(other);
    breakpointWidth = other.breakpointWidth;
    breakpointOrientation = other.breakpointOrientation;
  }
  return *this;
}

CResponsiveStyle* CResponsiveStyle::Clone() const { return new CResponsiveStyle(*this); }

bool CResponsiveStyle::Serialize(wxSerialize& archive) { return SerializeVariant(archive, 0); }

bool CResponsiveStyle::SerializeVariant(wxSerialize& archive, int depth) {
  if (!SerializeStyle(archive, depth)) return false;
  CRecordWalker io(archive);
  io.Int(breakpointWidth).Int(breakpointOrientation);
  return io.Ok();
}
