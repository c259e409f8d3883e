#include "records/Theme.h"

#include "util/XmlDocument.h"

#include <wx/log.h>

#include <climits>
#include <cstdint>

namespace {

const wxString kPartNames[kThemeNamedParts] = {"header", "content", "default-state", "hover-state",
                                               "active-state"};

struct Palette {
  std::uint32_t background, border, text, icon;  // 0xRRGGBB
};

// One row per named part: header, content, default, hover, active.
constexpr Palette kLight[kThemeNamedParts] = {
    {0xF8F8F8, 0xD2D2D2, 0x212529, 0x212529}, {0xFFFFFF, 0xDEE2E6, 0x212529, 0x0D6EFD},
    {0x0D6EFD, 0x0D6EFD, 0xFFFFFF, 0xFFFFFF}, {0x0B5ED7, 0x0A58CA, 0xFFFFFF, 0xFFFFFF},
    {0x0A58CA, 0x0A53BE, 0xFFFFFF, 0xFFFFFF},
};
constexpr Palette kDark[kThemeNamedParts] = {
    {0x272B2F, 0x424549, 0xDEE2E6, 0xDEE2E6}, {0x212529, 0x495057, 0xDEE2E6, 0x0D6EFD},
    {0x0D6EFD, 0x0D6EFD, 0xFFFFFF, 0xFFFFFF}, {0x0B5ED7, 0x0A58CA, 0xFFFFFF, 0xFFFFFF},
    {0x0A58CA, 0x0A53BE, 0xFFFFFF, 0xFFFFFF},
};

wxColour Rgb(std::uint32_t rgb) {
  return wxColour(static_cast<unsigned char>(rgb >> 16), static_cast<unsigned char>(rgb >> 8),
                  static_cast<unsigned char>(rgb));
}

// Colours compare as set/unset first; two unset colours are equal, and set
// ones compare all four channels.
bool SameColour(const wxColour& a, const wxColour& b) {
  if (a.IsOk() != b.IsOk()) return false;
  if (!a.IsOk()) return true;
  return a.Red() == b.Red() && a.Green() == b.Green() && a.Blue() == b.Blue() && a.Alpha() == b.Alpha();
}

// C's base-10 string-to-integer reading: optional leading white space and
// sign, then digits up to the first other character; 0 when there are none.
// Values beyond the int range saturate.
int ParseDecimal(const wxString& text) {
  size_t i = 0;
  const size_t n = text.length();
  while (i < n) {
    const wxUniChar c = text[i];
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v')
      ++i;
    else
      break;
  }
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  std::int64_t value = 0;
  for (; i < n; ++i) {
    const wxUniChar c = text[i];
    if (c < '0' || c > '9') break;
    if (value <= static_cast<std::int64_t>(INT_MAX) + 1) value = value * 10 + (c.GetValue() - '0');
  }
  if (negative) value = -value;
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

// The framework's colour parser ("#RRGGBB", rgb(...), rgba(...), colour
// names); text it does not accept gives an unset colour.
wxColour ParseColour(const wxString& text) {
  if (text.empty()) return wxColour();
  wxColour colour;
  // The name lookup logs nothing, but a failed parse must not reach the user.
  wxLogNull quiet;
  if (!colour.Set(text) || !colour.IsOk()) return wxColour();
  return colour;
}

}  // namespace

bool CThemePart::operator==(const CThemePart& o) const {
  return m_backgroundMode == o.m_backgroundMode && SameColour(m_backgroundColour, o.m_backgroundColour) &&
         m_backgroundImage == o.m_backgroundImage && SameColour(m_gradientColour, o.m_gradientColour) &&
         m_gradientName == o.m_gradientName && m_gradientStyle == o.m_gradientStyle &&
         m_patternStyle == o.m_patternStyle && m_backgroundOpacity == o.m_backgroundOpacity &&
         m_gradientOpacity == o.m_gradientOpacity && m_backgroundRepeat == o.m_backgroundRepeat &&
         m_horizontalPosition == o.m_horizontalPosition && m_verticalPosition == o.m_verticalPosition &&
         m_backgroundSize == o.m_backgroundSize && m_texture == o.m_texture &&
         m_borderWidth == o.m_borderWidth && m_borderStyle == o.m_borderStyle &&
         SameColour(m_borderColour, o.m_borderColour) && SameColour(m_textColour, o.m_textColour) &&
         SameColour(m_iconColour, o.m_iconColour);
}

CTheme::CTheme() { SetDefaultColors(false); }

CTheme& CTheme::operator=(const CTheme& other) {
  if (this != &other) {
    m_name = other.m_name;
    m_radius = other.m_radius;
    m_parts = other.m_parts;
  }
  return *this;
}

CTheme::~CTheme() = default;

bool CTheme::operator==(const CTheme& other) const {
  return m_name == other.m_name && m_radius == other.m_radius && m_parts == other.m_parts;
}

void CTheme::SetDefaultColors(bool dark) {
  const Palette* palette = dark ? kDark : kLight;
  for (int i = 0; i < kThemeNamedParts; ++i) {
    CThemePart& p = m_parts[static_cast<size_t>(i)];
    p.m_backgroundColour = Rgb(palette[i].background);
    p.m_gradientColour = Rgb(palette[i].background);
    p.m_borderColour = Rgb(palette[i].border);
    p.m_textColour = Rgb(palette[i].text);
    p.m_iconColour = Rgb(palette[i].icon);
  }
}

int CTheme::GetBorderStyleCode(int part) const {
  const int style = GetPart(part).m_borderStyle;
  return (style == 0 || style == 1 || style == 2) ? style : 3;
}

int CTheme::ObjectBackgroundMode(int themeMode) {
  switch (themeMode) {
    case kThemeBgTransparent:
      return 2;
    case kThemeBgSolid:
      return 0;
    case kThemeBgImage:
      return 1;
    case kThemeBgGradient:
      return 3;
    case kThemeBgMultiGradient:
      return 4;
    case kThemeBgPattern:
      return 6;
    default:
      return -1;
  }
}

int CTheme::StyleBorderCode(int themeBorderStyle) {
  switch (themeBorderStyle) {
    case 0:
      return 1;
    case 1:
      return 2;
    case 2:
      return 3;
    default:
      return 4;
  }
}

CThemeStateValues CTheme::GetStateValues(int part) const {
  const CThemePart& p = GetPart(part);
  CThemeStateValues v;
  const int mode = ObjectBackgroundMode(p.m_backgroundMode);
  v.m_setBackgroundMode = mode >= 0;
  v.m_backgroundMode = mode >= 0 ? mode : 0;
  v.m_borderColour = p.m_borderColour;
  v.m_backgroundColour = p.m_backgroundColour;
  v.m_gradientColour = p.m_gradientColour;
  v.m_textColour = p.m_textColour;
  v.m_gradientStyle = p.m_gradientStyle;
  v.m_gradientName = p.m_gradientName;
  v.m_patternStyle = p.m_patternStyle;
  v.m_texture = p.m_texture;
  v.m_backgroundImage = p.m_backgroundImage;
  v.m_horizontalPosition = p.m_horizontalPosition;
  v.m_verticalPosition = p.m_verticalPosition;
  v.m_backgroundRepeat = p.m_backgroundRepeat;
  v.m_backgroundSize = p.m_backgroundSize;
  return v;
}

wxString CTheme::GetPartName(int part) {
  if (part < 0 || part >= kThemeNamedParts) return wxString();
  return kPartNames[part];
}

int CTheme::FindPartByName(const wxString& name) {
  for (int i = 0; i < kThemeNamedParts; ++i)
    if (name == kPartNames[i]) return i;
  return -1;
}

void CTheme::LoadFromXml(CXmlDocument& /*document*/, CXmlElement* element) {
  if (!element) return;
  // Values are read decoded: the writer escapes "&" (and the document writer
  // "<", ">" and quotes), so any text survives the round trip.
  auto text = [](const CXmlElement* e, const char* name) { return e->GetAttributeDecoded(name); };
  // Walk by index rather than with the element's own iteration state, so a
  // caller walking the same element is not disturbed.
  for (size_t ci = 0; ci < element->GetChildCount(); ++ci) {
    const CXmlElement* item = element->GetChild(ci);
    if (!item || !item->m_name.IsSameAs("item", false)) continue;
    const int slot = FindPartByName(text(item, "name"));
    if (slot < 0) continue;
    CThemePart& p = m_parts[static_cast<size_t>(slot)];

    p.m_backgroundMode = ParseDecimal(text(item, "background-mode"));
    p.m_backgroundColour = ParseColour(text(item, "background-color"));
    p.m_backgroundImage = text(item, "background-image");
    p.m_gradientColour = ParseColour(text(item, "gradient-color"));
    p.m_gradientStyle = ParseDecimal(text(item, "gradient-style"));
    p.m_gradientName = text(item, "gradient-theme");
    if (p.m_gradientName.empty()) p.m_gradientName = "Apple Glass";
    p.m_patternStyle = ParseDecimal(text(item, "pattern-style"));
    const wxString borderStyle = text(item, "border-style");
    if (!borderStyle.empty()) p.m_borderStyle = ParseDecimal(borderStyle);
    p.m_borderColour = ParseColour(text(item, "border-color"));
    p.m_textColour = ParseColour(text(item, "text-color"));
    p.m_iconColour = ParseColour(text(item, "icon-color"));
    const wxString bgAlpha = text(item, "background-color-alpha");
    p.m_backgroundOpacity = bgAlpha.empty() ? 255 : ParseDecimal(bgAlpha);
    const wxString gradAlpha = text(item, "gradient-color-alpha");
    p.m_gradientOpacity = gradAlpha.empty() ? 255 : ParseDecimal(gradAlpha);
    const wxString borderWidth = text(item, "border-width");
    if (!borderWidth.empty()) p.m_borderWidth = ParseDecimal(borderWidth);
    p.m_texture = text(item, "texture");
    if (p.m_texture.empty()) p.m_texture = "texture1.bmp";
    p.m_horizontalPosition = ParseDecimal(text(item, "background-horizontal-align"));
    p.m_verticalPosition = ParseDecimal(text(item, "background-vertical-align"));
    p.m_backgroundRepeat = ParseDecimal(text(item, "background-repeat"));
    p.m_backgroundSize = text(item, "background-size");
  }
  m_radius = ParseDecimal(text(element, "radius"));
}
