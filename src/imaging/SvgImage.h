#pragma once
// CSvgImage: a small SVG picture (a file, or SVG text held in memory) read
// into a list of outlines and painted into a rectangle of a graphics context.
// The picture's own colours are ignored: the caller chooses the colour or
// gradient and whether outlines are filled or only stroked; from the document
// come the shapes, the view box and each element's opacity.
//
// What is read: the root element's "viewBox" (four fields separated by single
// spaces) and its direct children named "path" ("d"), "polygon" ("points")
// and "rect" ("x", "y", "width", "height"), names compared ignoring case, with
// the "style"/"opacity" of each. Everything else (groups and their content,
// circles, transforms, the root's size and aspect ratio, fills and strokes)
// is not read. The view box is stretched to the target rectangle
// independently in x and y.
//
// Used for decorations on the canvas (section dividers, menu arrows, divider
// lines): the owner creates one on the heap, loads it once and draws it
// repeatedly. Graphical-interface thread only.

#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/graphics.h>
#include <wx/object.h>
#include <wx/string.h>

#include <memory>
#include <vector>

#include "imaging/SvgPath.h"

class CGradientColor;

// The fill kinds of CSvgImage::Draw; any other value paints as kSvgImageFillColour.
enum ESvgImageFill {
  kSvgImageFillColour = 0,        // a solid colour
  kSvgImageFillGradient = 1,      // a two-colour gradient
  kSvgImageFillSavedGradient = 2  // a gradient of the catalogue, by name
};

// Everything one drawing of a picture needs besides the context and the
// outlines: the target rectangle and the caller's paint.
struct SvgDrawParams {
  int x = 0, y = 0, width = 0, height = 0;  // target rectangle
  wxColour colour;                          // fill or stroke colour
  bool mirrorH = false;                     // mirror horizontally
  bool mirrorV = false;                     // mirror vertically
  int angle = 0;                            // whole degrees; callers pass 0, 90 or -90
  bool outlineOnly = false;                 // stroke 1 px instead of filling
  int fillKind = kSvgImageFillColour;       // ESvgImageFill
  wxColour secondColour;                    // second gradient colour
  wxString gradientName;                    // saved gradient (fill kind 2)
  int gradientStyle = 0;                    // gradient style number
};

class CSvgImage : public wxObject {
 public:
  CSvgImage();
  CSvgImage(const CSvgImage&) = delete;
  CSvgImage& operator=(const CSvgImage&) = delete;
  ~CSvgImage() override;

  // Reads the picture: with isText the source is the SVG text itself,
  // otherwise the path of an SVG file. Appends one outline per drawable
  // element (outlines already held stay). False when the document cannot be
  // read: no such file, or a text the XML parser reports as damaged (cut
  // off, badly nested, no element); nothing is appended then and
  // GetLastError says why. True otherwise, also when nothing was drawable or
  // some path data had errors (those are reported through CSvgPath's error
  // reporter and keep the segments read before the error).
  bool Load(const wxString& source, bool isText);
  const wxString& GetLastError() const { return m_lastError; }

  // Paints every outline, in order, with SvgPathDraw (below).
  void Draw(wxGraphicsContext& gc, int x, int y, int width, int height, const wxColour& colour, bool mirrorH,
            bool mirrorV, int angle, bool outlineOnly, int fillKind, const wxColour& secondColour,
            const wxString& gradientName, int gradientStyle);
  void Draw(wxGraphicsContext& gc, const SvgDrawParams& params);

  bool IsEmpty() const { return m_paths.empty(); }
  size_t GetCount() const { return m_paths.size(); }

  // The outlines in document order; the picture owns them.
  std::vector<std::unique_ptr<CSvgPath>> m_paths;

 private:
  wxString m_lastError;
  wxDECLARE_DYNAMIC_CLASS(CSvgImage);
};

// Draws one outline into the rectangle of the context. When the outline's
// view-box width or height is 0, its bounding box becomes its view box (so it
// is stretched to the rectangle on its own); that is the only change made to
// the path. The context's state is restored afterwards; its antialiasing and
// clipping are left as the caller set them; the pen or brush it painted with
// stays set (the context keeps those outside its saved state). An empty
// rectangle, or a view box that would make the context's transformation
// singular or infinite, paints nothing.
void SvgPathDraw(CSvgPath& path, wxGraphicsContext& gc, const SvgDrawParams& params);

// The colour with its alpha replaced for an element's opacity: unchanged at
// opacity 1, else alpha = low 8 bits of the integer part of opacity * 255
// (truncated toward zero, not clamped).
wxColour SvgOpacityColour(const wxColour& colour, double opacity);

// The path data of a polygon ("M " + points + "Z") and of a rectangle whose
// attributes are given as written ("M x,y x2,y x2,y2 x,y2 Z", the computed
// corners with at most two decimals).
wxString SvgPolygonPathData(const wxString& points);
wxString SvgRectPathData(const wxString& x, const wxString& y, const wxString& width, const wxString& height);

// An element's opacity from its "style" and "opacity" attributes: when the
// style contains "opacity", the style text without every "opacity:" and ";",
// else the opacity attribute; an empty text is 1.
double SvgElementOpacity(const wxString& style, const wxString& opacityAttribute);

// The gradient brush of the program's numbered gradient styles, made for a
// box and an outline (the shape painter owns the complete routine and
// installs it as CImagingHooks::gradientBrushMaker; mode 0 is the SVG
// image's). A null
// brush means nothing more is to be painted. Until a maker is installed
// CreateGradientBrush builds the linear styles 0 to 7 exactly (a record's
// stops replacing the two colours), styles 12 and 13 as radial gradients from
// the box's centre, and every other style as style 4 (top to bottom, first
// colour to second); a mesh record gives a null brush.
using GradientBrushMaker = wxGraphicsBrush (*)(wxGraphicsContext& gc, const wxColour& colour1,
                                               const wxColour& colour2, int style,
                                               const CGradientColor* gradient, const wxRect& box,
                                               const wxGraphicsPath& path, int mode);
// The built-in maker described above (the path and the mode are not used).
wxGraphicsBrush BuiltInGradientBrushMaker(wxGraphicsContext& gc, const wxColour& colour1,
                                          const wxColour& colour2, int style, const CGradientColor* gradient,
                                          const wxRect& box, const wxGraphicsPath& path, int mode);
wxGraphicsBrush CreateGradientBrush(wxGraphicsContext& gc, const wxColour& colour1, const wxColour& colour2,
                                    int style, const CGradientColor* gradient, const wxRect& box,
                                    const wxGraphicsPath& path, int mode);

// Reads a number as the standard library's wide-text conversion does
// (leading white space skipped, longest leading number, 0 when none), but
// always in the "C" locale.
double SvgLeadingNumber(const wxString& text);

// The gradient-style number and box size for a rotated drawing: for angle 90
// styles 0, 2, 4, 6 become 6, 0, 2, 4, for -90 they become 2, 4, 6, 0 (the
// box's width and height swap for both); other styles and angles stay.
int SvgRotatedGradientStyle(int style, int angle);
