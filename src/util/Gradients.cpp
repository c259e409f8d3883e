#include "util/Gradients.h"

#include "util/ImageHeader.h"

#include "util/LoomAppServices.h"
#include "util/CssWriters.h"
#include "util/Files.h"
#include "util/FillPatterns.h"
#include "util/TextHelpers.h"
#include "util/XmlDocument.h"

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/propgrid/property.h>

#include <algorithm>
#include <charconv>
#include <iterator>

namespace {

const wxString kLineEnd = "\r\n";

const char* const kGradientStyleNames[kGradientStyleCount] = {
    wxTRANSLATE("linear up"),
    wxTRANSLATE("linear diagonal (down/right)"),
    wxTRANSLATE("linear left"),
    wxTRANSLATE("linear diagonal (down/left)"),
    wxTRANSLATE("linear down"),
    wxTRANSLATE("linear diagonal (up/left)"),
    wxTRANSLATE("linear right"),
    wxTRANSLATE("linear diagonal (up/right)"),
    wxTRANSLATE("linear up (50 percent)"),
    wxTRANSLATE("linear down (50 percent)"),
    wxTRANSLATE("linear left (50 percent)"),
    wxTRANSLATE("linear right (50 percent)"),
    wxTRANSLATE("ellipse from center"),
    wxTRANSLATE("ellipse to center"),
    wxTRANSLATE("linear from center"),
    wxTRANSLATE("linear to center"),
    wxTRANSLATE("from corner (down/right)"),
    wxTRANSLATE("from corner (down/left)"),
    wxTRANSLATE("from corner (up/right)"),
    wxTRANSLATE("from corner (up/left)"),
    wxTRANSLATE("vista"),
    wxTRANSLATE("glass"),
    wxTRANSLATE("glossy"),
    wxTRANSLATE("pipe vertical"),
    wxTRANSLATE("pipe horizontal"),
    wxTRANSLATE("radial top"),
    wxTRANSLATE("radial right"),
    wxTRANSLATE("radial bottom"),
    wxTRANSLATE("radial left"),
    wxTRANSLATE("radial top left"),
    wxTRANSLATE("radial top right"),
    wxTRANSLATE("radial bottom left"),
    wxTRANSLATE("radial bottom right"),
    wxTRANSLATE("shiny glass"),
};

// The SVG cells of the 48 patterns (see SvgPatternRows).
const std::uint8_t kSvgPatternRows[kFillPatternCount][8] = {
    {0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0x80},  // 0
    {0x00, 0x02, 0x00, 0x88, 0x00, 0x20, 0x00, 0x88},  // 1
    {0x00, 0x22, 0x00, 0xCC, 0x00, 0x22, 0x00, 0xCC},  // 2
    {0x00, 0xCC, 0x00, 0xCC, 0x00, 0xCC, 0x00, 0xCC},  // 3
    {0x00, 0xCC, 0x04, 0xCC, 0x00, 0xCC, 0x40, 0xCC},  // 4
    {0x44, 0xCC, 0x22, 0xCC, 0x44, 0xCC, 0x22, 0xCC},  // 5
    {0x55, 0xCC, 0x55, 0xCC, 0x55, 0xCC, 0x55, 0xCC},  // 6
    {0x55, 0xCD, 0x55, 0xEE, 0x55, 0xDC, 0x55, 0xEE},  // 7
    {0x55, 0xDD, 0x55, 0xFF, 0x55, 0xDD, 0x55, 0xFF},  // 8
    {0x55, 0xFF, 0x55, 0xFF, 0x55, 0xFF, 0x55, 0xFF},  // 9
    {0x55, 0xFF, 0x59, 0xFF, 0x55, 0xFF, 0x99, 0xFF},  // 10
    {0x77, 0xFF, 0xDD, 0xFF, 0x77, 0xFF, 0xFD, 0xFF},  // 11
    {0x11, 0x22, 0x44, 0x88, 0x11, 0x22, 0x44, 0x88},  // 12
    {0x88, 0x44, 0x22, 0x11, 0x88, 0x44, 0x22, 0x11},  // 13
    {0x99, 0x33, 0x66, 0xCC, 0x99, 0x33, 0x66, 0xCC},  // 14
    {0xCC, 0x66, 0x33, 0x99, 0xCC, 0x66, 0x33, 0x99},  // 15
    {0xC1, 0x83, 0x07, 0x0E, 0x1C, 0x38, 0x70, 0xE0},  // 16
    {0xE0, 0x70, 0x38, 0x1C, 0x0E, 0x07, 0x83, 0xC1},  // 17
    {0x88, 0x88, 0x88, 0x88, 0x88, 0x88, 0x88, 0x88},  // 18
    {0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0xFF},  // 19
    {0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA},  // 20
    {0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF},  // 21
    {0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC},  // 22
    {0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF},  // 23
    {0x00, 0x00, 0x11, 0x22, 0x44, 0x88, 0x00, 0x00},  // 24
    {0x00, 0x00, 0x88, 0x44, 0x22, 0x11, 0x00, 0x00},  // 25
    {0x00, 0x00, 0x00, 0x0F, 0x00, 0x00, 0x00, 0xF0},  // 26
    {0x08, 0x08, 0x08, 0x08, 0x80, 0x80, 0x80, 0x80},  // 27
    {0x04, 0x20, 0x01, 0x10, 0x02, 0x40, 0x08, 0x80},  // 28
    {0x8D, 0x0C, 0xC0, 0xD8, 0x1B, 0x03, 0x30, 0xB1},  // 29
    {0x18, 0x24, 0x42, 0x81, 0x18, 0x24, 0x42, 0x81},  // 30
    {0xC0, 0x25, 0x18, 0x00, 0xC0, 0x25, 0x18, 0x00},  // 31
    {0x81, 0x42, 0x24, 0x18, 0x08, 0x04, 0x02, 0x01},  // 32
    {0x08, 0x08, 0x08, 0xFF, 0x80, 0x80, 0x80, 0xFF},  // 33
    {0x51, 0x22, 0x14, 0x88, 0x45, 0x22, 0x54, 0x88},  // 34
    {0xF0, 0xF0, 0xF0, 0xF0, 0x55, 0xAA, 0x55, 0xAA},  // 35
    {0x80, 0x01, 0x80, 0x00, 0x10, 0x08, 0x10, 0x00},  // 36
    {0x00, 0x80, 0x00, 0x80, 0x00, 0x80, 0x00, 0xAA},  // 37
    {0x00, 0x22, 0x00, 0x08, 0x00, 0x22, 0x00, 0x80},  // 38
    {0x01, 0x01, 0x02, 0x0C, 0x30, 0x48, 0x84, 0x03},  // 39
    {0x99, 0xFF, 0x66, 0xFF, 0x99, 0xFF, 0x66, 0xFF},  // 40
    {0xF8, 0xF8, 0x98, 0x77, 0x8F, 0x8F, 0x89, 0x77},  // 41
    {0x88, 0x88, 0x88, 0xFF, 0x88, 0x88, 0x88, 0xFF},  // 42
    {0x08, 0x08, 0x08, 0xFF, 0x08, 0x08, 0x08, 0x08},  // 43
    {0x99, 0x66, 0x66, 0x99, 0x99, 0x66, 0x66, 0x99},  // 44
    {0x0F, 0x0F, 0x0F, 0x0F, 0xF0, 0xF0, 0xF0, 0xF0},  // 45
    {0x01, 0x82, 0x44, 0x28, 0x10, 0x28, 0x44, 0x82},  // 46
    {0x00, 0x10, 0x38, 0x7C, 0xFE, 0x7C, 0x38, 0x10},  // 47
};

// Styles outside 0..33 are written as style 0.
int NormalStyle(int style) { return style >= 0 && style < kGradientStyleCount ? style : 0; }

bool IsRadial(int style) { return (style >= 12 && style <= 19) || (style >= 25 && style <= 32); }

bool IsReversed(int style) {
  return style == 8 || style == 10 || style == 12 || style == 14 || (style >= 23 && style <= 32);
}

wxString Own(const wxColour& colour) { return ColourToRgba(colour, colour.Alpha()); }

wxString LinearOpening(const wxString& id, int style, bool userSpace) {
  struct Coords {
    int x1, y1, x2, y2;
  };
  Coords c{0, 0, 0, 100};
  switch (style) {
    case 1:
      c = {100, 100, 0, 0};
      break;
    case 2:
    case 10:
    case 11:
    case 24:
      c = {0, 0, 100, 0};
      break;
    case 3:
      c = {0, 100, 100, 0};
      break;
    case 4:
      c = {0, 100, 0, 0};
      break;
    case 5:
      c = {0, 0, 100, 100};
      break;
    case 6:
      c = {100, 0, 0, 0};
      break;
    case 7:
      c = {100, 0, 0, 100};
      break;
    default:
      break;
  }
  wxString text = "   <linearGradient id=\"" + id;
  if (style == 33)
    text += "-layer1\"";
  else {
    text += "\"";
    if (userSpace) text += " gradientUnits=\"userSpaceOnUse\"";
  }
  text += " x1=\"" + IntToString(c.x1) + "%\" y1=\"" + IntToString(c.y1) + "%\" x2=\"" + IntToString(c.x2) +
          "%\" y2=\"" + IntToString(c.y2) + "%\">" + kLineEnd;
  return text;
}

wxString RadialOpening(const wxString& id, int style) {
  const char* geometry = "\" cx=\"0.5\" cy=\"0.5\" r=\"0.75\"";
  switch (style) {
    case 16:
      geometry = "\" cx=\"0%\" cy=\"0%\" r=\"120%\"";
      break;
    case 17:
      geometry = "\" cx=\"100%\" cy=\"0%\" r=\"120%\"";
      break;
    case 18:
      geometry = "\" cx=\"0%\" cy=\"100%\" r=\"120%\"";
      break;
    case 19:
      geometry = "\" cx=\"100%\" cy=\"100%\" r=\"120%\"";
      break;
    case 25:
      geometry = "\" cx=\"50%\" cy=\"25%\" r=\"75%\"";
      break;
    case 26:
      geometry = "\" cx=\"75%\" cy=\"50%\" r=\"75%\"";
      break;
    case 27:
      geometry = "\" cx=\"50%\" cy=\"75%\" r=\"75%\"";
      break;
    case 28:
      geometry = "\" cx=\"25%\" cy=\"50%\" r=\"75%\"";
      break;
    case 29:
      geometry = "\" cx=\"25%\" cy=\"25%\" r=\"86%\"";
      break;
    case 30:
      geometry = "\" cx=\"75%\" cy=\"25%\" r=\"86%\"";
      break;
    case 31:
      geometry = "\" cx=\"25%\" cy=\"75%\" r=\"86%\"";
      break;
    case 32:
      geometry = "\" cx=\"75%\" cy=\"75%\" r=\"86%\"";
      break;
    default:
      break;  // 12 to 15
  }
  return "   <radialGradient id=\"" + id + geometry + ">" + kLineEnd;
}

wxString Opening(const wxString& id, int style, bool userSpace) {
  return IsRadial(style) ? RadialOpening(id, style) : LinearOpening(id, style, userSpace);
}

wxString Closing(int style) {
  return IsRadial(style) ? "   </radialGradient>" + kLineEnd : "   </linearGradient>" + kLineEnd;
}

wxString Html(const wxColour& colour) { return ColourToHtml(colour); }

wxString TwoColourStops(int style, const wxColour& a, const wxColour& b) {
  wxString text;
  switch (style) {
    case 8:
    case 9:
    case 10:
    case 11: {
      const wxColour& f = IsReversed(style) ? b : a;
      const wxColour& s = IsReversed(style) ? a : b;
      const wxString middle = SvgGradientStop(ColourToRgba(s, f.Alpha()), 0.5f);
      text += SvgGradientStop(Own(f), 0.0f) + middle + middle + SvgGradientStop(Own(f), 1.0f);
      break;
    }
    case 23:
    case 24: {
      const wxString quarter = SvgGradientStop(Own(a), 0.25f);
      text += SvgGradientStop(Own(b), 0.0f) + quarter + quarter + SvgGradientStop(Own(b), 1.0f);
      break;
    }
    case 20: {  // vista
      const wxColour white(255, 255, 255);
      text += SvgGradientStop(Html(BlendColours(white, a, 222)), 0.0f);
      text += SvgGradientStop(Html(BlendColours(white, a, 120)), 0.1f);
      text += SvgGradientStop(Html(BlendColours(white, a, 5)), 0.5f);
      text += SvgGradientStop(Html(BlendColours(b, a, 100)), 0.5f);
      text += SvgGradientStop(Html(BlendColours(white, a, 100)), 1.0f);
      break;
    }
    case 21:  // glass
      text += SvgGradientStop(Html(BlendColours(b, a, 180)), 0.0f);
      text += SvgGradientStop(Html(BlendColours(b, a, 10)), 0.25f);
      text += SvgGradientStop(Html(BlendColours(b, a, 180)), 1.0f);
      break;
    case 22:  // glossy
      text += SvgGradientStop(Html(BlendColours(b, a, 100)), 0.0f);
      text += SvgGradientStop(Html(BlendColours(b, a, 66)), 0.5f);
      text += SvgGradientStop(Html(BlendColours(b, a, 5)), 0.5f);
      text += SvgGradientStop(Html(BlendColours(b, a, 80)), 1.0f);
      break;
    default:
      if (IsReversed(style))
        text += SvgGradientStop(Own(a), 0.0f) + SvgGradientStop(Own(b), 1.0f);
      else
        text += SvgGradientStop(Own(b), 0.0f) + SvgGradientStop(Own(a), 1.0f);
      break;
  }
  return text;
}

// "Shiny glass": a white sheen over a radial glow of the fill colour over
// black, stacked in a pattern that the object references by the id itself.
wxString ShinyGlass(const wxString& id, const wxColour& a, bool userSpace) {
  const wxColour white(255, 255, 255);
  const wxColour black(0, 0, 0);
  wxString text = LinearOpening(id, 33, userSpace);
  text += SvgGradientStop(ColourToRgba(white, 153), 0.0f);
  text += SvgGradientStop(ColourToRgba(white, 51), 0.5f);
  text += SvgGradientStop(ColourToRgba(white, 0), 0.51f);
  text += SvgGradientStop(ColourToRgba(white, 0), 1.0f);
  text += "   </linearGradient>" + kLineEnd;
  text += "   <radialGradient id=\"" + id + "-layer2\" cx=\"50%\" cy=\"100%\" r=\"125%\">" + kLineEnd;
  text += SvgGradientStop(ColourToRgba(a, 255), 0.0f);
  text += SvgGradientStop(ColourToRgba(black, 0), 1.0f);
  text += "   </radialGradient>" + kLineEnd;
  text += "   <pattern id=\"" + id +
          "\" width=\"100%\" height=\"100%\" patternContentUnits=\"objectBoundingBox\">" + kLineEnd;
  const wxString rect = "      <rect x=\"0\" y=\"0\" width=\"1\" height=\"1\" fill=\"";
  text += rect + "#000000\" />" + kLineEnd;
  text += rect + "url(#" + id + "-layer2)\" />" + kLineEnd;
  text += rect + "url(#" + id + "-layer1)\" />" + kLineEnd;
  text += "   </pattern>" + kLineEnd;
  return text;
}

wxString CatalogueStops(int style, const CGradientColor* gradient, wxColour& a, wxColour& b) {
  if (!gradient) return wxString();
  const int n = gradient->StopCount();
  if (n > 1) {
    a = gradient->m_colors[0];
    b = gradient->m_colors[n - 1];
  }
  auto stop = [&](int i, double offset) {
    const wxColour& colour = gradient->m_colors[i];
    return SvgGradientStop(Html(colour.IsOk() ? colour : wxColour(0, 0, 0)), static_cast<float>(offset));
  };
  auto p = [&](int i) { return gradient->m_positions[i]; };
  wxString text;
  if (style == 8 || style == 10) {
    for (int i = n - 1; i >= 0; --i) text += stop(i, (1.0 - p(i)) / 2.0);
    for (int i = 0; i < n; ++i) text += stop(i, 0.5 + p(i) / 2.0);
  } else if (style == 9 || style == 11) {
    for (int i = 0; i < n; ++i) text += stop(i, p(i) / 2.0);
    for (int i = n - 1; i >= 0; --i) text += stop(i, 0.5 + (1.0 - p(i)) / 2.0);
  } else {
    for (int i = n - 1; i >= 0; --i) text += stop(i, 1.0 - p(i));
  }
  return text;
}

wxString PatternFill(const wxString& id, int pattern, const wxColour& a, const wxColour& b) {
  wxString text = "   <pattern id=\"" + id + "\" patternUnits=\"userSpaceOnUse\" fill=\"" + Html(b) +
                  "\" width=\"8\" height=\"8\">" + kLineEnd + "      <rect width=\"8\" height=\"8\" fill=\"" +
                  Html(a) + "\" />" + kLineEnd;
  // An unknown pattern number keeps the plain background, so the object's
  // reference still resolves and it shows its fill colour.
  if (const std::uint8_t* rows = SvgPatternRows(pattern)) {
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x)
        if (rows[y] & (1u << x))
          text += "      <rect x=\"" + IntToString(x) + "\" y=\"" + IntToString(y) +
                  "\" width=\"1\" height=\"1\" />" + kLineEnd;
  }
  text += "   </pattern>" + kLineEnd;
  return text;
}

// The pixel size of an image file; 0 x 0 when it is missing or unreadable.
wxSize ImagePixelSize(const wxString& path) {
  [[maybe_unused]] static const bool handlersReady = [] {
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxInitAllImageHandlers();
    return true;
  }();
  if (path.empty() || !wxFileName::FileExists(path)) return wxSize(0, 0);
  // Read from the header without decoding; a picture too large to hold
  // counts as unreadable.
  if (!ImageFileWithinPixelBound(path)) return wxSize(0, 0);
  wxLogNull quiet;  // an unreadable image is not reported here
  wxImage image;
  if (!image.LoadFile(path, wxBITMAP_TYPE_ANY) || !image.IsOk()) return wxSize(0, 0);
  return image.GetSize();
}

wxString ImageFill(const wxString& ownerAssetFolder, int kind, const wxString& imageFile, int imageMode,
                   const wxString& id, bool flipX, bool flipY) {
  int mode = kind == kSvgFillImageTenth ? kSvgImageTile : imageMode;
  if (mode != kSvgImageStretch && mode != kSvgImageCover) mode = kSvgImageTile;
  const bool fitted = mode != kSvgImageTile;

  wxString text = "   <pattern id=\"" + id + "\"";
  if (fitted) {
    text += " patternContentUnits=\"objectBoundingBox\"";
    if (mode == kSvgImageCover) text += " viewBox=\"0 0 1 1\" preserveAspectRatio=\"xMidYMid slice\"";
  } else {
    text += " patternUnits=\"userSpaceOnUse\"";
  }

  if (kind == kSvgFillImageTenth) {
    if (flipX && flipY)
      text += " patternTransform=\"scale(-0.1 -0.1)\"";
    else if (flipX)
      text += " patternTransform=\"scale(-0.1 0.1)\"";
    else if (flipY)
      text += " patternTransform=\"scale(0.1 -0.1)\"";
    else
      text += " patternTransform=\"scale(0.1)\"";
  } else {
    if (flipX && flipY)
      text += " patternTransform=\"scale(-1 -1)\"";
    else if (flipX)
      text += " patternTransform=\"scale(-1 1)\"";
    else if (flipY)
      text += " patternTransform=\"scale(1 -1)\"";
  }

  wxSize size(0, 0);
  if (!fitted) size = ImagePixelSize(imageFile);

  text += " width=\"";
  if (fitted)
    text += "100%\" height=\"100%";
  else
    text += IntToString(size.x) + "\" height=\"" + IntToString(size.y);

  const wxString folder = LoomApp().GetTargetFolder(imageFile, ownerAssetFolder);
  wxString href;
  if (!folder.empty()) href = folder + "/";
  href += ExtractFileName(imageFile);
  text += "\">" + kLineEnd + "   <image xlink:href=\"" + CXmlDocument::Escape(href, true);

  text += "\" x=\"0\" y=\"0\" width=\"";
  if (mode == kSvgImageCover)
    text += "1\" height=\"1\" preserveAspectRatio=\"xMidYMid slice";
  else if (mode == kSvgImageStretch)
    text += "1\" height=\"1\" preserveAspectRatio=\"none";
  else
    text += IntToString(size.x) + "\" height=\"" + IntToString(size.y);
  text += "\" />" + kLineEnd + "   </pattern>" + kLineEnd;
  return text;
}

}  // namespace

wxString GradientStyleName(int style) {
  if (style < 0 || style >= kGradientStyleCount) return wxString();
  return kGradientStyleNames[style];
}

void AddGradientChoices(wxPGChoices& choices) {
  for (const char* name : kGradientStyleNames) choices.Add(wxGetTranslation(name));
}

const std::uint8_t* SvgPatternRows(int pattern) {
  if (pattern < 0 || pattern >= kFillPatternCount) return nullptr;
  return kSvgPatternRows[pattern];
}

wxString SvgGradientStop(const wxString& colourText, float offset) {
  const float percent = offset * 100.0f;  // single precision: 0.51 gives 51
  return "   <stop offset=\"" + IntToString(static_cast<int>(percent)) + "%\" stop-color=\"" + colourText +
         "\" />" + kLineEnd;
}

wxString AppendJsColourStop(const wxString& colourText, double offset) {
  char buffer[64];
  const auto result =
      std::to_chars(std::begin(buffer), std::end(buffer), offset, std::chars_format::fixed, 2);
  return wxString::FromAscii(buffer, result.ptr - buffer) + ",\"" + colourText + "\",";
}

wxString BuildSvgFill(const wxString& ownerAssetFolder, int kind, wxColour& fillColour,
                      wxColour& secondColour, int gradientStyle, int pattern, const wxString& imageFile,
                      int imageMode, const wxString& gradientName, const wxString& id, bool userSpace,
                      bool flipX, bool flipY) {
  switch (kind) {
    case kSvgFillImage:
    case kSvgFillImageTenth:
      return ImageFill(ownerAssetFolder, kind, imageFile, imageMode, id, flipX, flipY);
    case kSvgFillGradient: {
      const int style = NormalStyle(gradientStyle);
      if (style == 33) return ShinyGlass(id, fillColour, userSpace);
      return Opening(id, style, userSpace) + TwoColourStops(style, fillColour, secondColour) + Closing(style);
    }
    case kSvgFillNamedGradient: {
      const int style = NormalStyle(gradientStyle);
      const CGradientColor* gradient = LoomApp().FindGradient(gradientName);
      // Style 33 keeps only its "-layer1" sheen gradient, with the catalogue's stops.
      return Opening(id, style, userSpace) + CatalogueStops(style, gradient, fillColour, secondColour) +
             Closing(style);
    }
    case kSvgFillPattern:
      return PatternFill(id, pattern, fillColour, secondColour);
    default:
      return wxString();
  }
}
