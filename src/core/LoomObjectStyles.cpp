// CLoomObject: where an object takes its look from (its named style, the
// page's colour theme or its own fields), and the colour commands that act on
// every colour of an object at once.

#include "core/CoreHooks.h"
#include "core/LoomDoc.h"
#include "core/LoomObject.h"
#include "core/LoomPage.h"
#include "core/ObjectKind.h"
#include "core/Style.h"
#include "imaging/ImageEx.h"
#include "imaging/SvgImage.h"
#include "records/AnimationKeyFrames.h"
#include "util/LoomAppServices.h"
#include "util/CssWriters.h"
#include "util/TextHelpers.h"

#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/dcmemory.h>
#include <wx/font.h>
#include <wx/fontenum.h>
#include <wx/image.h>

#include <algorithm>
#include <cmath>

namespace {

int LeadingInt(const wxString& text) { return CAnimationKeyFrame::ReadWholeNumber(text); }

bool DarkScheme() { return LoomApp().IsDarkScheme(); }

// The dark variant when the dark scheme is on and the style defines one.
const wxColour& DarkOr(const wxColour& dark, const wxColour& normal) {
  return (DarkScheme() && dark.IsOk()) ? dark : normal;
}

// The style an object's class name or theme flag stands for, or null.
CStyle* EffectiveStyle(const CLoomObject& object, int state) {
  if (object.m_className.empty() && !object.m_useTheme) return nullptr;
  return object.FindThemeStyle(object.m_className, state, object.m_useTheme);
}

// The body every GetBorderWidth entry shares.
int BorderWidthOf(const CLoomObject& object, int state) {
  if (const CStyle* style = EffectiveStyle(object, state)) return LeadingInt(style->borderWidth);
  return object.m_borderWidth;
}

int ClampByte(int value) { return std::clamp(value, 0, 255); }
int ClampByte(double value) { return static_cast<int>(std::clamp(value, 0.0, 255.0)); }

int Parameter(const std::vector<double>& parameters, size_t index) {
  return index < parameters.size() ? static_cast<int>(parameters[index]) : 0;
}

}  // namespace

// ---- Theme-style lookups ------------------------------------------------------

CStyle* CLoomObject::FindThemeStyle(const wxString& name, int state, bool useTheme) const {
  if (m_document == nullptr) return nullptr;
  CStyle* style = m_document->GetTheme(name, m_page, state, useTheme);
  if (style == nullptr) {
    const size_t hover = name.find(":hover");
    if (hover != wxString::npos) style = m_document->GetTheme(name.substr(0, hover), m_page, state, useTheme);
  }
  return style;
}

int CLoomObject::GetBorderStyle(int state) const {
  if (const CStyle* style = EffectiveStyle(*this, state)) return std::max(style->borderStyle - 1, 0);
  return m_borderStyle;
}

int CLoomObject::GetBorderWidth(int state) const { return BorderWidthOf(*this, state); }
int CLoomObject::GetBorderWidthRight(int state) const { return BorderWidthOf(*this, state); }
int CLoomObject::GetBorderWidthBottom(int state) const { return BorderWidthOf(*this, state); }
int CLoomObject::GetBorderWidthLeft(int state) const { return BorderWidthOf(*this, state); }
int CLoomObject::GetBorderWidthFifth(int state) const { return BorderWidthOf(*this, state); }

int CLoomObject::GetBorderRadius(int state) const {
  if (const CStyle* style = EffectiveStyle(*this, state)) return style->borderRadius;
  return m_borderRadius;
}

wxColour CLoomObject::GetThemeBorderColor(int state) const {
  if (const CStyle* style = EffectiveStyle(*this, state)) {
    if (DarkScheme() && style->darkBorderColour.IsOk()) return style->darkBorderColour;
    return style->borderColour.IsOk() ? style->borderColour : *wxBLACK;
  }
  return m_style.borderColour[0];
}

wxColour CLoomObject::GetThemeTextColor(int state) const {
  if (const CStyle* style = EffectiveStyle(*this, state)) {
    if (DarkScheme() && style->darkTextColour.IsOk()) return style->darkTextColour;
    return style->textColour.IsOk() ? style->textColour : *wxBLACK;
  }
  return m_style.textColour[0].IsOk() ? m_style.textColour[0] : *wxBLACK;
}

wxColour CLoomObject::GetThemeBackgroundColor(int state) const {
  if (const CStyle* style = EffectiveStyle(*this, state)) {
    if (DarkScheme() && style->darkBackgroundColour.IsOk()) return style->darkBackgroundColour;
    return style->backgroundColour.IsOk() ? style->backgroundColour : GetInheritedBackgroundColor();
  }
  return m_style.backgroundColour[0];
}

wxString CLoomObject::GetThemeFontName() const {
  if (!m_className.empty()) {
    const CStyle* style = FindThemeStyle(m_className, 1, false);
    if (style != nullptr && !style->fontFamily.empty()) return style->fontFamily;
  }
  return m_style.fontName;
}

int CLoomObject::GetThemeFontSize() const {
  if (!m_className.empty()) {
    const CStyle* style = FindThemeStyle(m_className, 1, false);
    if (style != nullptr && !style->fontSize.empty()) return LeadingInt(style->fontSize);
  }
  return m_style.fontSize;
}

const wxFont* CLoomObject::GetStyleFont() const {
  if (m_className.empty() || m_document == nullptr) return nullptr;
  CStyle* style = FindThemeStyle(m_className, 1, false);
  return style != nullptr ? style->GetFont() : nullptr;
}

void CLoomObject::ApplyClassFont(wxFont& font) const {
  if (m_className.empty() || m_document == nullptr) return;
  const CStyle* style = FindThemeStyle(m_className, 1, false);
  if (style == nullptr) return;

  if (!style->fontFamily.empty()) {
    wxString face = style->fontFamily;
    const WebFontFaceFinder finder = CoreHooks().webFontFaceFinder;
    if (!wxFontEnumerator::IsValidFacename(face) && finder != nullptr) {
      const wxString webFace = finder(face);
      if (!webFace.empty() && wxFontEnumerator::IsValidFacename(webFace)) face = webFace;
    }
    font.SetFaceName(face);
  }
  if (!style->fontSize.empty()) font.SetPointSize(LoomApp().ScaleFontSize(LeadingInt(style->fontSize)));
  if (!style->bold.empty()) font.SetNumericWeight(style->bold == "true" ? 700 : 400);
  if (!style->italic.empty())
    font.SetStyle(style->italic == "true" ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL);
  if (!style->underline.empty()) font.SetUnderlined(style->underline == "true");
  if (!style->strikeOut.empty()) font.SetStrikethrough(style->strikeOut == "true");
}

bool CLoomObject::GetThemeStyleValues(const wxString& name, ThemeStyleValues& values, int state,
                                      bool useTheme) const {
  if (m_document == nullptr || (name.empty() && !useTheme)) return false;
  const CStyle* style = FindThemeStyle(name, state, useTheme);
  if (style == nullptr) return false;

  values.backgroundKind = 2;
  if (style->backgroundColour.IsOk()) {
    values.backgroundColour = DarkOr(style->darkBackgroundColour, style->backgroundColour);
    values.backgroundKind = 0;
  }
  if (style->gradientColour.IsOk()) {
    values.gradientColour = DarkOr(style->darkGradientColour, style->gradientColour);
    values.backgroundKind = 3;
    values.gradientValue = style->gradientStyle;
  }
  if (!style->gradientName.empty()) {
    values.gradientText = style->gradientName;
    values.backgroundKind = 4;
    values.gradientValue = style->gradientStyle;
  }
  if (style->patternStyle != 0) {
    values.patternValue = style->patternStyle;
    values.backgroundKind = 6;
    if (!style->backgroundText.empty()) {
      values.patternText = style->backgroundText;
      values.backgroundKind = 7;
    }
  }
  if (!style->backgroundImage.empty()) {
    values.imageText = style->backgroundImage;
    values.backgroundKind = 1;
    values.imageRepeat = style->backgroundRepeat;
    values.imageHAlign = style->backgroundHAlign;
    values.imageVAlign = style->backgroundVAlign;
    values.imageSize = style->backgroundSize;
  }

  values.borderColour = DarkOr(style->darkBorderColour, style->borderColour);
  if (!style->borderWidth.empty()) values.borderWidth = LeadingInt(style->borderWidth);
  // Only "not set" is reported; a set style code leaves the caller's value.
  if (style->borderStyle == 0) values.borderStyle = 0;
  values.cornerRadius = style->borderRadius;
  values.textColour = DarkOr(style->darkTextColour, style->textColour);
  if (!style->fontFamily.empty()) values.fontFamily = style->fontFamily;
  if (!style->fontSize.empty()) values.fontSize = LeadingInt(style->fontSize);
  if (!style->bold.empty()) values.bold = style->bold == "true";
  return true;
}

bool CLoomObject::HasShadow() const {
  if (m_style.shadowType > 1) return false;
  if (m_style.shadowOffsetX != 0 || m_style.shadowOffsetY != 0 || m_style.shadowBlur != 0) return true;
  return m_style.shadowSpread != 0;
}

bool CLoomObject::HasGradientShadow() const {
  int type = m_style.shadowType;
  // A named style carries no shadow type of its own: it counts as an
  // ordinary (outset) shadow.
  if (!m_className.empty() && FindThemeStyle(m_className, 0, false) != nullptr) type = 0;
  return type == 2 || type == 3;
}

void CLoomObject::DrawAttachedBadge(wxDC& dc) {
  if (m_page == nullptr) return;
  bool drawn = false;
  for (size_t i = 0; i < m_page->GetObjectCount(); ++i) {
    CLoomObject* object = m_page->GetObject(i);
    if (object == nullptr || object == this || !IsKind(object, KindRole::Badge)) continue;
    auto* badge = dynamic_cast<BadgeTarget*>(object);
    if (badge == nullptr || badge->GetBadgeTargetName() != m_name) continue;
    if (!drawn) {
      object->Draw(dc);
      drawn = true;
    } else {
      badge->SetBadgeTargetName(wxString());
    }
  }
}

void CLoomObject::InvertBitmap(wxBitmap& bitmap) {
  if (!bitmap.IsOk()) return;
  const int depth = bitmap.GetDepth();
  wxImage image = bitmap.ConvertToImage();
  if (!image.IsOk()) return;
  unsigned char* rgb = image.GetData();
  const size_t pixels = static_cast<size_t>(image.GetWidth()) * image.GetHeight();
  for (size_t i = 0; i < pixels * 3; ++i) rgb[i] = static_cast<unsigned char>(255 - rgb[i]);
  if (depth == 32) {
    if (!image.HasAlpha()) image.InitAlpha();
    std::fill(image.GetAlpha(), image.GetAlpha() + pixels, static_cast<unsigned char>(255));
  }
  bitmap = wxBitmap(image, depth);
}

void CLoomObject::DrawInverted(wxDC& dc) {
  const wxRect area = GetDrawRect();
  if (area.width <= 0 || area.height <= 0) return;
  wxBitmap bitmap(area.width, area.height);
  {
    wxMemoryDC memory(bitmap);
    memory.Blit(0, 0, area.width, area.height, &dc, area.x, area.y, wxSRC_INVERT);
    const wxRect saved = m_rect;
    m_rect = wxRect(0, 0, saved.width, saved.height);
    Draw(memory);
    m_rect = saved;
    memory.SelectObject(wxNullBitmap);
  }
  InvertBitmap(bitmap);
  wxMemoryDC source(bitmap);
  dc.Blit(area.x, area.y, area.width, area.height, &source, 0, 0, wxCOPY);
}

// ---- Colour helpers ---------------------------------------------------------

double CLoomObject::ColourDistance(const wxColour& a, const wxColour& b) {
  const double dr = a.Red() - b.Red(), dg = a.Green() - b.Green(), db = a.Blue() - b.Blue();
  return std::sqrt(dr * dr + dg * dg + db * db);
}

wxColour CLoomObject::ScaleColour(const wxColour& colour, double factor) {
  auto scale = [factor](int channel) { return ClampByte(static_cast<int>(channel * factor)); };
  return wxColour(scale(colour.Red()), scale(colour.Green()), scale(colour.Blue()), 255);
}

wxColour CLoomObject::AddToChannels(const wxColour& colour, int amount) {
  return wxColour(ClampByte(colour.Red() + amount), ClampByte(colour.Green() + amount),
                  ClampByte(colour.Blue() + amount), 255);
}

int CLoomObject::MixChannel(int a, int b, double factor) { return ClampByte((a - b) * factor + b); }

void CLoomObject::LightenColour(int& red, int& green, int& blue, double amount) {
  auto lighten = [amount](int c) { return ClampByte((c - 255) * (1.0 - amount) + 255.0); };
  red = lighten(red);
  green = lighten(green);
  blue = lighten(blue);
}

double CLoomObject::HueToRgb(double p, double q, double t) {
  if (t < 0) t += 1;
  if (t > 1) t -= 1;
  if (t < 1.0 / 6.0) return p + (q - p) * 6 * t;
  if (t < 1.0 / 2.0) return q;
  if (t < 2.0 / 3.0) return p + (q - p) * (2.0 / 3.0 - t) * 6;
  return p;
}

wxColour CLoomObject::HslToRgb(double h, double s, double l) {
  double r, g, b;
  if (s == 0) {
    r = g = b = l;
  } else {
    const double q = l < 0.5 ? l * (1 + s) : l + s - l * s;
    const double p = 2 * l - q;
    r = HueToRgb(p, q, h + 1.0 / 3.0);
    g = HueToRgb(p, q, h);
    b = HueToRgb(p, q, h - 1.0 / 3.0);
  }
  return wxColour(ClampByte(r * 255), ClampByte(g * 255), ClampByte(b * 255), 255);
}

void CLoomObject::RgbToHsl(const wxColour& colour, double& h, double& s, double& l) {
  const double r = colour.Red() / 255.0, g = colour.Green() / 255.0, b = colour.Blue() / 255.0;
  const double max = std::max({r, g, b}), min = std::min({r, g, b});
  l = (max + min) / 2;
  if (max == min) {
    h = s = 0;
    return;
  }
  const double d = max - min;
  s = l > 0.5 ? d / (2 - max - min) : d / (max + min);
  if (max == r)
    h = (g - b) / d + (g < b ? 6 : 0);
  else if (max == g)
    h = (b - r) / d + 2;
  else
    h = (r - g) / d + 4;
  h /= 6;
}

wxColour CLoomObject::ShadeColour(const wxColour& colour, double amount) {
  if (amount > 0) {
    double h, s, l;
    RgbToHsl(colour, h, s, l);
    const double factor = std::max(1.0 - amount, 0.0);
    l = std::min(l * factor, 1.0);
    s = std::min(s * factor, 1.0);
    return HslToRgb(h, s, l);
  }
  int r = colour.Red(), g = colour.Green(), b = colour.Blue();
  LightenColour(r, g, b, -amount);
  return wxColour(r, g, b, colour.Alpha());
}

wxColour CLoomObject::NearestColour(const wxColour& colour, const std::vector<wxColour>& palette) {
  if (palette.empty()) return colour;
  const wxColour* best = &palette.front();
  double bestDistance = ColourDistance(colour, *best);
  for (const wxColour& candidate : palette) {
    const double distance = ColourDistance(colour, candidate);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = &candidate;
    }
  }
  return wxColour(best->Red(), best->Green(), best->Blue(), colour.Alpha());
}

int CLoomObject::Clamp(int value, int low, int high) { return std::max(low, std::min(value, high)); }
double CLoomObject::Clamp(double value, double low, double high) {
  return std::max(low, std::min(value, high));
}

int CLoomObject::BrightenChannel(int channel, int percent) {
  return ClampByte(channel + percent * 255 / 100);
}

int CLoomObject::ContrastChannel(int channel, int percent) {
  return ClampByte((percent + 100) * (channel - 128) / 100 + 128);
}

// ---- Colour commands --------------------------------------------------------

void CLoomObject::AdjustColor(wxColour& colour, int command, int /*kind*/,
                              const std::vector<double>& parameters) {
  if (!colour.IsOk()) return;  // "not set" stays not set
  const unsigned char alpha = colour.Alpha();
  int r = colour.Red(), g = colour.Green(), b = colour.Blue();

  switch (command) {
    case kColourGrayscale: {
      const int grey = static_cast<int>((21 * r + 72 * g + 7 * b) / 100.0);
      r = g = b = grey;
      break;
    }
    case kColourInvertLuminance: {
      wxColour hsl = CImageEx::RgbToHsl(wxColour(r, g, b));
      hsl = CImageEx::HslToRgb(wxColour(hsl.Red(), hsl.Green(), 255 - hsl.Blue()));
      r = hsl.Red();
      g = hsl.Green();
      b = hsl.Blue();
      break;
    }
    case kColourBrightnessContrast: {
      const int brightness = Clamp(Parameter(parameters, 0), -100, 100);
      const int contrast = Clamp(Parameter(parameters, 1), -100, 100);
      const int shift = brightness * 255 / 100;
      auto apply = [&](int channel) {
        int v = ClampByte(channel + shift);
        v = (v - 128) * (contrast + 100) / 100;
        return ClampByte(v + 128);
      };
      r = apply(r);
      g = apply(g);
      b = apply(b);
      break;
    }
    case kColourHueSaturation: {
      const int hue = Clamp(Parameter(parameters, 0), -180, 180);
      const int saturation = Clamp(Parameter(parameters, 1), 0, 200);
      double h, s, l;
      RgbToHsl(wxColour(r, g, b), h, s, l);
      h += hue / 360.0;
      if (h < 0) h += 1;
      if (h >= 1) h -= 1;
      s = Clamp(saturation / 100.0 * s, 0.0, 1.0);
      const wxColour result = HslToRgb(h, s, l);
      r = result.Red();
      g = result.Green();
      b = result.Blue();
      break;
    }
    case kColourInvert: {
      const wxColour inverted = InvertColour(wxColour(r, g, b));
      r = inverted.Red();
      g = inverted.Green();
      b = inverted.Blue();
      break;
    }
    case kColourSepia: {
      const int amount = Clamp(Parameter(parameters, 0), 0, 100);
      const double f = (amount / 2) / 100.0;
      const int lum = static_cast<int>(0.299 * r + 0.587 * g + 0.114 * b);
      r = ClampByte(static_cast<int>((255 - lum) * f + lum));
      g = ClampByte(static_cast<int>((187 - lum) * f + lum));
      b = ClampByte(static_cast<int>((117 - lum) * f + lum));
      break;
    }
    case kColourReplace: {
      if (parameters.size() < 6) return;
      auto byte = [&](size_t i) { return static_cast<unsigned char>(Parameter(parameters, i)); };
      if (colour == wxColour(byte(0), byte(1), byte(2), 255)) {
        r = byte(3);
        g = byte(4);
        b = byte(5);
      }
      break;
    }
    case kColourTemperatureTint: {
      const int temperature = Clamp(Parameter(parameters, 0), -100, 100);
      const int tint = Clamp(Parameter(parameters, 1), -100, 100);
      const int q = tint / 4;
      r = ClampByte(ClampByte(r + temperature) - q);
      g = ClampByte(g + tint / 2);
      b = ClampByte(ClampByte(b - temperature) - q);
      break;
    }
    case kColourFromImage: {
      std::vector<wxColour> palette;
      for (size_t i = 0; i + 2 < parameters.size(); i += 3)
        palette.emplace_back(static_cast<unsigned char>(Parameter(parameters, i)),
                             static_cast<unsigned char>(Parameter(parameters, i + 1)),
                             static_cast<unsigned char>(Parameter(parameters, i + 2)), 255);
      wxColour working(r, g, b, alpha);
      if (working == wxColour(0, 0, 0, 255))
        working = AddToChannels(working, 40);
      else if (working == wxColour(255, 255, 255, 255))
        working = AddToChannels(working, -30);
      working = NearestColour(working, palette);
      r = working.Red();
      g = working.Green();
      b = working.Blue();
      break;
    }
    default:
      return;
  }
  colour.Set(static_cast<unsigned char>(r), static_cast<unsigned char>(g), static_cast<unsigned char>(b),
             alpha);
}

void CLoomObject::AdjustColors(int command, const std::vector<double>& parameters) {
  for (int state = 0; state < CLoomStyle::kStates; ++state) {
    AdjustColor(m_style.backgroundColour[state], command, kColourKindBackground, parameters);
    AdjustColor(m_style.gradientColour[state], command, kColourKindBackground, parameters);
    AdjustColor(m_style.textColour[state], command, kColourKindText, parameters);
    AdjustColor(m_style.borderColour[state], command, kColourKindBorder, parameters);
  }
  AdjustColor(m_graphicShadowColour, command, kColourKindOther, parameters);
  AdjustColor(m_style.shadowColour, command, kColourKindOther, parameters);
  AdjustColor(m_dividerFill[0].colour, command, kColourKindBackground, parameters);
  AdjustColor(m_dividerFill[1].colour, command, kColourKindBackground, parameters);
  for (int side = 0; side < CLoomStyle::kSides; ++side)
    AdjustColor(m_style.sideBorderColour[side], command, kColourKindBorder, parameters);
}

bool CLoomObject::ReplaceColorIfEqual(wxColour& field, const wxColour& oldColour, const wxColour& newColour,
                                      int kindFilter, int fieldKind) {
  if (!(field == oldColour)) return false;
  if (kindFilter == kColourKindAny || kindFilter == fieldKind) field = newColour;
  return true;
}

void CLoomObject::ReplaceColor(const wxColour& oldColour, const wxColour& newColour, int kinds) {
  // A field is replaced when it equals the old colour and the kind passes.
  auto replace = [&](wxColour& field, int fieldKind) {
    if (!(field == oldColour) || (kinds != kColourKindAny && kinds != fieldKind)) return false;
    field = newColour;
    return true;
  };
  replace(m_style.textColour[0], kColourKindText);
  replace(m_style.backgroundColour[0], kColourKindBackground);
  replace(m_style.gradientColour[0], kColourKindBackground);
  replace(m_style.borderColour[0], kColourKindBorder);
  replace(m_graphicShadowColour, kColourKindOther);
  for (int i = 0; i < 2; ++i)
    if (replace(m_dividerFill[i].colour, kColourKindBackground)) m_dividerDrawing[i].reset();
  if (replace(m_style.shadowColour, kColourKindOther)) m_cachedBitmap.reset();
}

void CLoomObject::CollectClassNames(wxArrayString& names) {
  if (!m_className.empty()) AddUniqueString(names, m_className);
  CEventExList events;
  GetEvents(events);
  for (const CEventEx& event : events) {
    if ((event.m_action == kEventSetClass || event.m_action == kEventToggleClass) && !event.m_angle.empty())
      AddUniqueString(names, event.m_angle);
  }
}
