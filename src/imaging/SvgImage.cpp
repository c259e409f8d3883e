#include "imaging/SvgImage.h"
#include "imaging/ImagingHooks.h"

#include <wx/brush.h>
#include <wx/filename.h>
#include <wx/pen.h>

#include <locale.h>
#include <algorithm>
#include <clocale>
#include <cmath>
#include <cwchar>
#include <cwctype>

#include "util/LoomAppServices.h"
#include "util/Geometry.h"
#include "util/GradientColor.h"
#include "util/TextHelpers.h"
#include "util/XmlDocument.h"

wxIMPLEMENT_DYNAMIC_CLASS(CSvgImage, wxObject);

namespace {

locale_t CLocale() {
  static locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return locale;
}

// Stops from a record for a gradient running from `from` to `to`: as stored,
// or reversed (last stop first, positions mirrored); every stop colour takes
// the alpha when it is not 255.
wxGraphicsGradientStops RecordStops(const CGradientColor& record, bool reversed, int alpha) {
  const int n = record.StopCount();
  auto colourAt = [&](int i) {
    const wxColour& c = record.m_colors[i];
    return alpha == 255 ? c : wxColour(c.Red(), c.Green(), c.Blue(), alpha);
  };
  wxGraphicsGradientStops stops(colourAt(reversed ? n - 1 : 0), colourAt(reversed ? 0 : n - 1));
  if (reversed) {
    for (int i = n - 2; i >= 1; --i) stops.Add(colourAt(i), 1.0 - record.m_positions[i]);
  } else {
    for (int i = 1; i <= n - 2; ++i) stops.Add(colourAt(i), record.m_positions[i]);
  }
  return stops;
}

wxGraphicsBrush BuiltInGradientBrush(wxGraphicsContext& gc, const wxColour& colour1, const wxColour& colour2,
                                     int style, const CGradientColor* gradient, const wxRect& box) {
  if (gradient && gradient->m_mesh) return wxGraphicsBrush();
  const bool haveRecord = gradient && gradient->StopCount() >= 1;
  const double x = box.x, y = box.y, w = box.width, h = box.height;

  if (style == 12 || style == 13) {
    const bool inward = style == 13;
    const wxColour& centre = inward ? colour2 : colour1;
    const wxColour& edge = inward ? colour1 : colour2;
    wxGraphicsGradientStops stops =
        haveRecord ? RecordStops(*gradient, inward, centre.Alpha()) : wxGraphicsGradientStops(centre, edge);
    const double cx = x + w / 2, cy = y + h / 2;
    return gc.CreateRadialGradientBrush(cx, cy, cx, cy, std::max(w, h) / 2, stops);
  }

  struct Linear {
    double x1, y1, x2, y2;
    bool reversed;  // second colour first
  };
  Linear line;
  switch (style) {
    case 0:
      line = {x, y, x, y + h, true};
      break;
    case 1:
      line = {x, y, x + w - 1, y + h, false};
      break;
    case 2:
      line = {x, y, x + w, y, true};
      break;
    case 3:
      line = {x, y + h, x + w, y, true};
      break;
    case 5:
      line = {x, y, x + w - 1, y + h, true};
      break;
    case 6:
      line = {x, y, x + w, y, false};
      break;
    case 7:
      line = {x, y + h, x + w, y, false};
      break;
    default:
      line = {x, y, x, y + h, false};
      break;  // 4 and the styles not built here
  }
  wxGraphicsGradientStops stops = haveRecord      ? RecordStops(*gradient, line.reversed, colour1.Alpha())
                                  : line.reversed ? wxGraphicsGradientStops(colour2, colour1)
                                                  : wxGraphicsGradientStops(colour1, colour2);
  return gc.CreateLinearGradientBrush(line.x1, line.y1, line.x2, line.y2, stops);
}

// Everything the context is given must be finite, and scales must not be 0:
// a singular transformation puts a cairo context into a permanent error
// state, which would spoil the caller's later drawing too.
bool Usable(double v) { return std::isfinite(v); }
bool UsableScale(double v) { return std::isfinite(v) && v != 0; }

}  // namespace

// ---------------------------------------------------------------------------

wxGraphicsBrush BuiltInGradientBrushMaker(wxGraphicsContext& gc, const wxColour& colour1,
                                          const wxColour& colour2, int style, const CGradientColor* gradient,
                                          const wxRect& box, const wxGraphicsPath&, int) {
  return BuiltInGradientBrush(gc, colour1, colour2, style, gradient, box);
}

wxGraphicsBrush CreateGradientBrush(wxGraphicsContext& gc, const wxColour& colour1, const wxColour& colour2,
                                    int style, const CGradientColor* gradient, const wxRect& box,
                                    const wxGraphicsPath& path, int mode) {
  if (const GradientBrushMaker maker = ImagingHooks().gradientBrushMaker)
    return maker(gc, colour1, colour2, style, gradient, box, path, mode);
  return BuiltInGradientBrush(gc, colour1, colour2, style, gradient, box);
}

double SvgLeadingNumber(const wxString& text) {
  const wxWCharBuffer buffer = text.wc_str();
  const wchar_t* start = buffer.data();
  if (!start) return 0;
  const double value = wcstod_l(start, nullptr, CLocale());
  return value;
}

wxColour SvgOpacityColour(const wxColour& colour, double opacity) {
  if (opacity == 1.0) return colour;
  // The low 8 bits of the integer part, as a two's-complement integer would
  // hold them; fmod keeps this exact (and defined) for any finite product.
  const double whole = std::trunc(opacity * 255.0);
  int alpha = 0;
  if (std::isfinite(whole)) alpha = static_cast<int>(static_cast<long long>(std::fmod(whole, 256.0)) & 0xFF);
  return wxColour(colour.Red(), colour.Green(), colour.Blue(), static_cast<unsigned char>(alpha));
}

wxString SvgPolygonPathData(const wxString& points) { return "M " + points + "Z"; }

wxString SvgRectPathData(const wxString& x, const wxString& y, const wxString& width,
                         const wxString& height) {
  const double left = SvgLeadingNumber(x);
  const double top = SvgLeadingNumber(y);
  const wxString right = FloatToString(2, static_cast<float>(left + SvgLeadingNumber(width)));
  const wxString bottom = FloatToString(2, static_cast<float>(top + SvgLeadingNumber(height)));
  return "M " + x + "," + y + " " + right + "," + y + " " + right + "," + bottom + " " + x + "," + bottom +
         " Z";
}

double SvgElementOpacity(const wxString& style, const wxString& opacityAttribute) {
  wxString text;
  if (style.Contains("opacity")) {
    text = style;
    text.Replace("opacity:", wxEmptyString);
    text.Replace(";", wxEmptyString);
  } else {
    text = opacityAttribute;
  }
  return text.empty() ? 1.0 : SvgLeadingNumber(text);
}

int SvgRotatedGradientStyle(int style, int angle) {
  if (angle == 90) {
    switch (style) {
      case 0:
        return 6;
      case 2:
        return 0;
      case 4:
        return 2;
      case 6:
        return 4;
      default:
        return style;
    }
  }
  if (angle == -90) {
    switch (style) {
      case 0:
        return 2;
      case 2:
        return 4;
      case 4:
        return 6;
      case 6:
        return 0;
      default:
        return style;
    }
  }
  return style;
}

// ---------------------------------------------------------------------------

CSvgImage::CSvgImage() = default;

CSvgImage::~CSvgImage() = default;

bool CSvgImage::Load(const wxString& source, bool isText) {
  m_lastError.clear();
  CXmlDocument doc;
  if (isText) {
    doc.Parse(source);
  } else if (!doc.LoadFile(source)) {
    m_lastError = wxString::Format(_("The SVG file \"%s\" does not exist."), source);
    return false;
  }
  // The parser is forgiving and builds a tree from anything; a picture whose
  // text is cut off or badly nested is refused whole rather than half drawn.
  if (!doc.GetParseError().empty()) {
    m_lastError = doc.GetParseError();
    return false;
  }

  CXmlElement* root = &doc.m_root;
  double viewX = 0, viewY = 0, viewWidth = 0, viewHeight = 0;
  const wxString viewBox = root->GetAttribute("viewBox");
  if (!viewBox.empty()) {
    viewX = SvgLeadingNumber(GetDelimitedField(viewBox, 0, ' '));
    viewY = SvgLeadingNumber(GetDelimitedField(viewBox, 1, ' '));
    viewWidth = SvgLeadingNumber(GetDelimitedField(viewBox, 2, ' '));
    viewHeight = SvgLeadingNumber(GetDelimitedField(viewBox, 3, ' '));
  }

  for (CXmlElement* e = CXmlDocument::GetFirstChild(root); e; e = CXmlDocument::GetNextChild(root)) {
    wxString data;
    if (e->m_name.IsSameAs("path", false)) {
      data = e->GetAttribute("d");
    } else if (e->m_name.IsSameAs("polygon", false)) {
      data = SvgPolygonPathData(e->GetAttribute("points"));
    } else if (e->m_name.IsSameAs("rect", false)) {
      data = SvgRectPathData(e->GetAttribute("x"), e->GetAttribute("y"), e->GetAttribute("width"),
                             e->GetAttribute("height"));
    } else {
      continue;
    }
    auto path = std::make_unique<CSvgPath>();
    path->m_opacity = SvgElementOpacity(e->GetAttribute("style"), e->GetAttribute("opacity"));
    path->m_viewX = viewX;
    path->m_viewY = viewY;
    path->m_viewWidth = viewWidth;
    path->m_viewHeight = viewHeight;
    // An error is reported by the reader; the segments before it are kept.
    path->SetPathData(data);
    m_paths.emplace_back(path.release());
  }
  return true;
}

void CSvgImage::Draw(wxGraphicsContext& gc, int x, int y, int width, int height, const wxColour& colour,
                     bool mirrorH, bool mirrorV, int angle, bool outlineOnly, int fillKind,
                     const wxColour& secondColour, const wxString& gradientName, int gradientStyle) {
  SvgDrawParams p;
  p.x = x;
  p.y = y;
  p.width = width;
  p.height = height;
  p.colour = colour;
  p.mirrorH = mirrorH;
  p.mirrorV = mirrorV;
  p.angle = angle;
  p.outlineOnly = outlineOnly;
  p.fillKind = fillKind;
  p.secondColour = secondColour;
  p.gradientName = gradientName;
  p.gradientStyle = gradientStyle;
  Draw(gc, p);
}

void CSvgImage::Draw(wxGraphicsContext& gc, const SvgDrawParams& params) {
  for (auto& path : m_paths) SvgPathDraw(*path, gc, params);
}

// ---------------------------------------------------------------------------

void SvgPathDraw(CSvgPath& svg, wxGraphicsContext& gc, const SvgDrawParams& p) {
  wxGraphicsPath path = gc.CreatePath();
  svg.AddToGraphicsPath(path);

  if (svg.m_viewWidth == 0 || svg.m_viewHeight == 0) {
    double bx = 0, by = 0, bw = 0, bh = 0;
    path.GetBox(&bx, &by, &bw, &bh);
    svg.m_viewX = bx;
    svg.m_viewY = by;
    svg.m_viewWidth = bw;
    svg.m_viewHeight = bh;
  }

  const double w = p.width, h = p.height;
  const double sx = svg.m_viewWidth == 0 ? 1.0 : w / svg.m_viewWidth;
  const double sy = svg.m_viewHeight == 0 ? 1.0 : h / svg.m_viewHeight;
  const double scaleX = p.angle == 0 ? sx : sy;
  const double scaleY = p.angle == 0 ? sy : sx;
  // An empty rectangle, or a view box the context cannot map, paints nothing.
  if (!UsableScale(scaleX) || !UsableScale(scaleY) || !Usable(svg.m_viewX * scaleX) ||
      !Usable(svg.m_viewY * scaleY))
    return;
  {
    // The context's own transformation times ours must stay invertible.
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    gc.GetTransform().Get(&a, &b, &c, &d, &tx, &ty);
    if (!UsableScale((a * d - b * c) * scaleX * scaleY)) return;
  }

  gc.PushState();
  gc.Translate(p.x, p.y);

  if (p.mirrorH || p.mirrorV) {
    const bool both = p.mirrorH && p.mirrorV;
    double tx = 0, ty = 0, mx = 1, my = 1;
    if (p.angle == 90) {
      if (both)
        tx = -h, ty = w, mx = -1, my = -1;
      else if (p.mirrorH)
        ty = w, my = -1;
      else
        tx = -h, mx = -1;
    } else if (p.angle == -90) {
      if (both)
        tx = h, ty = -w, mx = -1, my = -1;
      else if (p.mirrorH)
        ty = -w, my = -1;
      else
        tx = h, mx = -1;
    } else {
      if (both)
        tx = w, ty = h, mx = -1, my = -1;
      else if (p.mirrorH)
        tx = w, mx = -1;
      else
        ty = h, my = -1;
    }
    gc.Translate(tx, ty);
    gc.Scale(mx, my);
  }

  gc.Scale(scaleX, scaleY);
  gc.Translate(-svg.m_viewX, -svg.m_viewY);

  const wxColour colour = SvgOpacityColour(p.colour, svg.m_opacity);

  if (p.angle != 0) {
    wxGraphicsMatrix matrix = gc.CreateMatrix();
    matrix.Rotate(IntDegreesToRadians(p.angle));
    path.Transform(matrix);
  }

  if (p.fillKind == kSvgImageFillGradient || p.fillKind == kSvgImageFillSavedGradient) {
    wxRect box(0, 0, p.width, p.height);
    wxColour first = colour;
    wxColour second = SvgOpacityColour(p.secondColour, svg.m_opacity);
    const CGradientColor* gradient = nullptr;
    if (p.fillKind == kSvgImageFillSavedGradient) {
      gradient = LoomApp().FindGradient(p.gradientName);
      if (gradient && gradient->StopCount() > 0) {
        first = SvgOpacityColour(gradient->m_colors[0], svg.m_opacity);
        second = SvgOpacityColour(gradient->m_colors[gradient->StopCount() - 1], svg.m_opacity);
      }
    }
    int style = p.gradientStyle;
    if (p.angle == 90 || p.angle == -90) {
      box = wxRect(0, 0, p.height, p.width);
      style = SvgRotatedGradientStyle(style, p.angle);
    }
    const wxGraphicsBrush brush = CreateGradientBrush(gc, first, second, style, gradient, box, path, 0);
    if (!brush.IsNull()) {
      gc.SetBrush(brush);
      gc.FillPath(path, wxWINDING_RULE);
    }
  } else if (p.outlineOnly) {
    gc.SetPen(wxPen(colour, 1, wxPENSTYLE_SOLID));
    gc.DrawPath(path, wxWINDING_RULE);
  } else {
    gc.SetBrush(wxBrush(colour, wxBRUSHSTYLE_SOLID));
    gc.FillPath(path, wxWINDING_RULE);
  }

  gc.PopState();
}
