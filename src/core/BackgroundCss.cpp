#include "core/BackgroundCss.h"

#include "core/LoomStyle.h"
#include "util/CssWriters.h"
#include "util/Escaping.h"
#include "util/Files.h"
#include "util/GradientColor.h"
#include "util/Gradients.h"
#include "util/Links.h"
#include "util/LoomAppServices.h"
#include "util/TextHelpers.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>

#include <algorithm>
#include <cmath>

namespace loom {

namespace {

const char* const kLineEnd = "\r\n";

// The colour, or black for a colour that is not set (the writers never fail
// on a missing colour).
wxColour OrBlack(const wxColour& colour) { return colour.IsOk() ? colour : wxColour(0, 0, 0); }

// Generated pictures are at most this many pixels on a side: a page or
// object size read from a damaged file must not ask for gigabytes.
constexpr int kMaxPictureSide = 16384;

wxSize BoundedSize(const wxSize& size) {
  return wxSize(std::clamp(size.x, 1, kMaxPictureSide), std::clamp(size.y, 1, kMaxPictureSide));
}

wxString Line(const wxString& declaration) { return "   " + declaration + ";" + kLineEnd; }

// "../" when the page CSS is in a style sheet of its own that is published
// into a folder: addresses then start one folder up.
wxString SheetPrefix(bool externalCss) {
  return externalCss && !LoomApp().GetTargetFolder("x.css").empty() ? wxString("../") : wxString();
}

wxString ImageLine(const wxString& address) { return Line("background-image: url('" + address + "')"); }

unsigned char Mix(unsigned char a, unsigned char b, double t) {
  return static_cast<unsigned char>(std::lround(a + (double(b) - double(a)) * t));
}

bool SavePng(wxImage& image, const wxString& path) {
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  wxLogNull quiet;  // the caller reports the failure
  return image.IsOk() && image.SaveFile(path, wxBITMAP_TYPE_PNG);
}

// Colour of a stop list at t (0..1): stops sorted by position.
struct Stop {
  wxColour colour;
  double position;
};
wxColour ColourAt(const std::vector<Stop>& stops, double t) {
  if (stops.empty()) return wxColour(0, 0, 0);
  if (t <= stops.front().position) return stops.front().colour;
  for (size_t i = 1; i < stops.size(); ++i) {
    if (t <= stops[i].position) {
      const Stop& a = stops[i - 1];
      const Stop& b = stops[i];
      const double span = b.position - a.position;
      const double f = span > 0 ? (t - a.position) / span : 1.0;
      return wxColour(Mix(a.colour.Red(), b.colour.Red(), f), Mix(a.colour.Green(), b.colour.Green(), f),
                      Mix(a.colour.Blue(), b.colour.Blue(), f));
    }
  }
  return stops.back().colour;
}

// The stops of the object style's gradient, first to last: the two colours
// of mode 3, the catalogue gradient's stops of mode 4.
std::vector<Stop> GradientStops(const CLoomStyle& style) {
  std::vector<Stop> stops;
  if (style.backgroundMode[0] == CLoomStyle::kBackgroundMultiGradient) {
    if (const CGradientColor* g = LoomApp().FindGradient(style.gradientName[0])) {
      for (int i = 0; i < g->StopCount(); ++i)
        stops.push_back({OrBlack(g->m_colors[i]), std::clamp(g->m_positions[i], 0.0, 1.0)});
      std::stable_sort(stops.begin(), stops.end(),
                       [](const Stop& a, const Stop& b) { return a.position < b.position; });
    }
  }
  if (stops.size() < 2) {
    stops.clear();
    stops.push_back({OrBlack(style.backgroundColour[0]), 0.0});
    stops.push_back({OrBlack(style.gradientColour[0]), 1.0});
  }
  return stops;
}

// Which way a generated gradient picture runs for a gradient style: the
// linear styles up and down run along y in a one pixel wide picture, left and
// right along x in a one pixel high one; every other style is drawn top to
// bottom over the whole object. `reverse` puts the first stop at the far
// end, `mirrored` the (50 percent) forms that run to the middle and back.
struct PictureShape {
  bool horizontal = false;
  bool thin = false;
  bool reverse = false;
  bool mirrored = false;
};
PictureShape ShapeOf(int gradientStyle) {
  PictureShape s;
  switch (gradientStyle) {
    case 0:  // up: the first colour at the bottom
      s.thin = true;
      s.reverse = true;
      break;
    case 4:  // down
      s.thin = true;
      break;
    case 8:
    case 9:
      s.thin = true;
      s.mirrored = true;
      s.reverse = gradientStyle == 8;
      break;
    case 2:  // left: the first colour at the right
      s.thin = s.horizontal = true;
      s.reverse = true;
      break;
    case 6:  // right
      s.thin = s.horizontal = true;
      break;
    case 10:
    case 11:
      s.thin = s.horizontal = true;
      s.mirrored = true;
      s.reverse = gradientStyle == 10;
      break;
    default:
      break;
  }
  return s;
}

}  // namespace

wxString PublishFolderOf(const wxString& outputFolder, const wxString& fileName,
                         const wxString& assetFolder) {
  wxString folder = LoomApp().GetTargetFolder(fileName, assetFolder);
  while (folder.EndsWith("/")) folder.RemoveLast();
  if (folder.empty()) return folder;
  wxString dir;
  // A folder that would leave the output folder is not used: the file goes
  // into the output folder itself.
  if (!SafeJoinRelativePath(outputFolder.empty() ? wxString(".") : outputFolder, folder, dir))
    return wxString();
  if (!outputFolder.empty()) MakeDirectory(dir);
  return folder;
}

wxString BackgroundColourLines(const wxColour& colour, int alpha) {
  const wxColour c = OrBlack(colour);
  wxString text = Line("background-color: " + ColourToHtml(c));
  if (alpha >= 0 && alpha < 255) text += Line("background-color: " + ColourToRgba(c, alpha));
  return text;
}

bool SaveLinearStrip(const wxString& path, const wxSize& size, bool horizontal, int span,
                     const wxColour& from, const wxColour& to) {
  if (size.x <= 0 || size.y <= 0) return false;
  const wxSize bounded = BoundedSize(size);
  wxImage image(bounded.x, bounded.y, false);
  const wxColour a = OrBlack(from), b = OrBlack(to);
  const int length = horizontal ? bounded.x : bounded.y;
  for (int i = 0; i < length; ++i) {
    const double t = span > 0 && i < span ? double(i) / span : 1.0;
    const unsigned char r = Mix(a.Red(), b.Red(), t), g = Mix(a.Green(), b.Green(), t),
                        bl = Mix(a.Blue(), b.Blue(), t);
    if (horizontal)
      for (int y = 0; y < bounded.y; ++y) image.SetRGB(i, y, r, g, bl);
    else
      for (int x = 0; x < bounded.x; ++x) image.SetRGB(x, i, r, g, bl);
  }
  return SavePng(image, path);
}

// ---- Page backgrounds ---------------------------------------------------

wxString GetPageBackgroundCss(const CLoomStyle& style, const PageBackgroundContext& context) {
  const int kind = style.backgroundMode[0];
  const wxColour colour = OrBlack(style.backgroundColour[0]);
  const wxColour second = OrBlack(style.gradientColour[0]);
  const int direction = style.gradientStyle[0];
  const bool atPageWidth = context.width == context.pageSize.x;
  const wxString prefix = SheetPrefix(context.externalCss);

  wxString css = "   background-color: ";
  if (kind == kPageBackgroundTransparent) {
    css += "transparent";
  } else if (kind == kPageBackgroundNamedGradient) {
    const CGradientColor* gradient = LoomApp().FindGradient(style.gradientName[0]);
    if (gradient && gradient->StopCount() > 0)
      css += ColourToHtml(OrBlack(gradient->m_colors[gradient->StopCount() - 1]));
    else
      css += ColourToHtml(colour);
  } else {
    css += ColourToHtml(colour);
  }
  css += ";";
  css += kLineEnd;

  // The name and address of a picture generated for the page.
  auto pictureName = [&]() {
    wxString name = context.pageFileName + "_bkgrnd";
    if (!atPageWidth) name += IntToString(context.width);
    return name + ".png";
  };
  auto pictureLine = [&](const wxString& name, const wxString& folder) {
    return ImageLine(prefix + (folder.empty() ? wxString() : folder + "/") + name);
  };

  switch (kind) {
    case kPageBackgroundColour:
    case kPageBackgroundTransparent:
      if (!atPageWidth) css += Line("background-image: none");
      break;
    case kPageBackgroundImage: {
      const wxString& image = style.backgroundImage[0];
      if (IsHttpUrl(image)) {
        css += ImageLine(image);
      } else {
        const wxString folder = PublishFolderOf(context.outputFolder, image);
        const wxString name = ExtractFileName(image);
        css += pictureLine(name, folder);
        if (!context.outputFolder.empty() && context.copyFiles && !image.empty() &&
            wxFileName::FileExists(image)) {
          wxString dir = context.outputFolder, target;
          if (!folder.empty()) SafeJoinRelativePath(context.outputFolder, folder, dir);
          if (SafeJoinPath(dir, name, target)) {
            wxLogNull quiet;  // a copy that fails leaves the page without its picture
            wxCopyFile(image, target, true);
          }
        }
      }
      const wxString& mode = style.backgroundSize[0];
      const int h = style.backgroundHAlign[0], v = style.backgroundVAlign[0];
      if (mode == "fixed" || v != 0 || mode.Contains("%"))
        css += Line("background-attachment: fixed");
      else
        css += Line("background-attachment: scroll");
      static const char* const kH[] = {"left ", "center ", "right "};
      static const char* const kV[] = {"top", "center", "bottom"};
      css += "   background-position: ";
      if (h >= 0 && h <= 2) css += kH[h];
      if (v >= 0 && v <= 2) css += kV[v];
      css += ";";
      css += kLineEnd;
      static const char* const kRepeat[] = {"repeat;",    "repeat-x;", "repeat-y;",
                                            "no-repeat;", "space;",    "round;"};
      css += "   background-repeat: ";
      const int r = style.backgroundRepeat[0];
      if (r >= 0 && r <= 5) css += kRepeat[r];
      css += kLineEnd;
      if (!mode.empty() && mode != "fixed") css += Line("background-size: " + mode);
      break;
    }
    case kPageBackgroundGradient:
    case kPageBackgroundNamedGradient: {
      if (kind == kPageBackgroundGradient && colour == second) break;
      if (direction != 0 && direction != 1) break;
      const wxString name = pictureName();
      const wxString folder = PublishFolderOf(context.outputFolder, name);
      if (!context.outputFolder.empty()) {
        wxString dir = context.outputFolder, target;
        if (!folder.empty()) SafeJoinRelativePath(context.outputFolder, folder, dir);
        const bool horizontal = direction == 0;
        const wxSize size = horizontal ? wxSize(context.width, 1) : wxSize(1, context.height);
        const int span = horizontal ? context.pageSize.x : context.pageSize.y;
        if (SafeJoinPath(dir, name, target)) SaveLinearStrip(target, size, horizontal, span, second, colour);
      }
      css += pictureLine(name, folder);
      css += Line(direction == 0 ? "background-repeat: repeat-y" : "background-repeat: repeat-x");
      break;
    }
    case kPageBackgroundPicture1:
    case kPageBackgroundPicture2: {
      const wxString name = pictureName();
      css += pictureLine(name, PublishFolderOf(context.outputFolder, name));
      break;
    }
    default:
      break;
  }
  return css;
}

// ---- Object backgrounds -------------------------------------------------

bool ObjectBackgroundNeedsPicture(const CLoomStyle& style, bool css3Gradients) {
  const int mode = style.backgroundMode[0];
  if (mode == CLoomStyle::kBackgroundPattern) return true;
  return !css3Gradients &&
         (mode == CLoomStyle::kBackgroundGradient || mode == CLoomStyle::kBackgroundMultiGradient);
}

wxString GetObjectBackgroundCss(const CLoomStyle& style, const ObjectBackgroundContext& context) {
  const int mode = style.backgroundMode[0];
  const wxColour& colour = style.backgroundColour[0];
  const int alpha =
      std::clamp(std::min(colour.IsOk() ? int(colour.Alpha()) : 255, style.backgroundAlpha[0]), 0, 255);
  const wxString prefix = SheetPrefix(context.externalCss);
  const wxString transparent = Line("background-color: transparent");
  const wxString noImage = Line("background-image: none");

  // The generated picture's address and how it repeats.
  auto pictureLines = [&](bool pattern) {
    if (context.generatedName.empty()) return wxString();
    const wxString folder = LoomApp().GetTargetFolder(context.generatedName, context.assetFolder);
    wxString css = ImageLine(prefix + (folder.empty() ? wxString() : folder + "/") + context.generatedName);
    if (pattern) return css + Line("background-repeat: repeat");
    const PictureShape shape = ShapeOf(style.gradientStyle[0]);
    if (!shape.thin) return css + Line("background-repeat: no-repeat") + Line("background-size: 100% 100%");
    return css + Line(shape.horizontal ? "background-repeat: repeat-y" : "background-repeat: repeat-x");
  };

  wxString css;
  switch (mode) {
    case CLoomStyle::kBackgroundSolid:
      css += colour.IsOk() ? BackgroundColourLines(colour, alpha) : transparent;
      css += noImage;
      return css;
    case CLoomStyle::kBackgroundTransparent:
      return transparent + noImage;
    case CLoomStyle::kBackgroundGradient:
    case CLoomStyle::kBackgroundMultiGradient: {
      if (colour.IsOk()) css += BackgroundColourLines(colour, alpha);
      if (!context.css3Gradients) return css + pictureLines(false);
      if (mode == CLoomStyle::kBackgroundMultiGradient) {
        if (const CGradientColor* g = LoomApp().FindGradient(style.gradientName[0]))
          css += g->GetCss(style.gradientStyle[0]);
        return css;
      }
      CGradientColor gradient;
      const wxColour& second = style.gradientColour[0];
      const int secondAlpha =
          std::clamp(std::min(second.IsOk() ? int(second.Alpha()) : 255, style.backgroundLevel[0]), 0, 255);
      gradient.AddColor(OrBlack(colour), alpha, 0, 0.0, 0.0);
      gradient.AddColor(OrBlack(second), secondAlpha, 0, 1.0, 0.0);
      return css + gradient.GetCss(style.gradientStyle[0]);
    }
    case CLoomStyle::kBackgroundPattern:
      return transparent + pictureLines(true);
    case CLoomStyle::kBackgroundImage:
    case CLoomStyle::kBackgroundVideo:
      break;
    default:
      return wxString();
  }

  // An image (or a video's still picture).
  css += transparent;
  const wxString& image = style.backgroundImage[0];
  if (image.empty()) return css;
  wxString address;
  if (IsHttpUrl(image)) {
    address = image;
  } else if (!context.imageAddress.empty()) {
    address = prefix + context.imageAddress;
  } else {
    const wxString folder = LoomApp().GetTargetFolder(image, context.assetFolder);
    address = prefix + (folder.empty() ? wxString() : folder + "/") + UrlEncode(ExtractFileName(image));
  }
  css += ImageLine(address);
  static const char* const kRepeat[] = {"repeat", "repeat-x", "repeat-y", "no-repeat", "space", "round"};
  const int r = style.backgroundRepeat[0];
  if (r >= 0 && r <= 5) css += Line(wxString("background-repeat: ") + kRepeat[r]);
  static const char* const kH[] = {"left", "center", "right"};
  static const char* const kV[] = {"top", "center", "bottom"};
  const int h = style.backgroundHAlign[0], v = style.backgroundVAlign[0];
  if (h >= 0 && h <= 2 && v >= 0 && v <= 2)
    css += Line(wxString("background-position: ") + kH[h] + " " + kV[v]);

  const wxString& size = style.backgroundSize[0];
  if (size == "fixed") {
    css += Line("background-attachment: fixed");
  } else if (size == "parallax") {
    css += Line("background-attachment: fixed") + Line("background-size: cover");
  } else {
    // A wider layout's fixed background does not carry on here.
    if (style.layoutValues[3] == 28) css += Line("background-attachment: scroll");
    if (!size.empty() && size != "universal-parallax") css += Line("background-size: " + size);
  }
  return css;
}

bool SaveObjectBackgroundPicture(const CLoomStyle& style, const wxSize& objectSize, const wxString& path) {
  if (style.backgroundMode[0] == CLoomStyle::kBackgroundPattern) {
    // A 40 by 40 tile of the 8 by 8 pattern, each cell five pixels square:
    // the background colour with the cells of the pattern in the second.
    const std::uint8_t* rows = SvgPatternRows(style.patternStyle[0]);
    const wxColour a = OrBlack(style.backgroundColour[0]), b = OrBlack(style.gradientColour[0]);
    wxImage image(40, 40, false);
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 40; ++x) {
        const bool on = rows && (rows[y / 5] & (1u << (x / 5)));
        const wxColour& c = on ? b : a;
        image.SetRGB(x, y, c.Red(), c.Green(), c.Blue());
      }
    return SavePng(image, path);
  }
  const PictureShape shape = ShapeOf(style.gradientStyle[0]);
  wxSize size = BoundedSize(objectSize);
  if (shape.thin) {
    if (shape.horizontal)
      size.y = 1;
    else
      size.x = 1;
  }
  const std::vector<Stop> stops = GradientStops(style);
  wxImage image(size.x, size.y, false);
  const int length = shape.horizontal ? size.x : size.y;
  for (int i = 0; i < length; ++i) {
    double t = length > 1 ? double(i) / (length - 1) : 0.0;
    if (shape.mirrored) t = t <= 0.5 ? t * 2.0 : (1.0 - t) * 2.0;
    if (shape.reverse) t = 1.0 - t;
    const wxColour c = ColourAt(stops, t);
    if (shape.horizontal)
      for (int y = 0; y < size.y; ++y) image.SetRGB(i, y, c.Red(), c.Green(), c.Blue());
    else
      for (int x = 0; x < size.x; ++x) image.SetRGB(x, i, c.Red(), c.Green(), c.Blue());
  }
  return SavePng(image, path);
}

}  // namespace loom
