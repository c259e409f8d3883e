#pragma once
// Gradient styles and the SVG definitions of an object's fill.
//
// Objects published as inline SVG (shapes, drawn polygons, section dividers)
// fill their outline with a colour, a two-colour gradient, a gradient of the
// application's catalogue, one of the 48 two-colour patterns or an image.
// BuildSvgFill turns such a fill into the text the object puts inside its
// <defs> element and then references by id from its fill. Everything here is
// text generation: no state, no drawing.

#include <wx/colour.h>
#include <wx/string.h>

#include <cstdint>

class wxPGChoices;

// Fill kinds an object passes to BuildSvgFill. Any other value (0 transparent,
// 1 solid, ...) has nothing to define.
enum SvgFillKind : int {
  kSvgFillImage = 2,          // image pattern, fitted by the image mode
  kSvgFillGradient = 3,       // two-colour gradient of a gradient style
  kSvgFillNamedGradient = 4,  // gradient of the application's catalogue
  kSvgFillPattern = 5,        // 8 x 8 two-colour pattern
  kSvgFillImageTenth = 6,     // image tiled at a tenth of its size
};

// Image modes of an image fill; any other value behaves as tile.
enum SvgImageMode : int {
  kSvgImageTile = 0,     // repeated at the image's own pixel size
  kSvgImageStretch = 1,  // one copy stretched over the object's box
  kSvgImageCover = 2,    // one copy covering the box, centred, cut at the sides
};

// The 34 gradient styles, 0 to 33 ("linear up" ... "shiny glass").
inline constexpr int kGradientStyleCount = 34;

// The untranslated name of a gradient style; empty outside 0..33.
wxString GradientStyleName(int style);

// Appends the 34 gradient style names, translated and in order, each with the
// default value, so that a choice's value is its style number. Every property
// grid that offers a "Gradient Style" fills its list this way.
void AddGradientChoices(wxPGChoices& choices);

// The SVG cells of a fill pattern: eight row bytes, row 0 first; bit x of row
// y set means cell (x, y) shows the second colour. Null outside 0..47. These
// are the cells written into published pages; the canvas bitmaps keep their
// own table (FillPatterns.h).
const std::uint8_t* SvgPatternRows(int pattern);

// The definitions text of a fill; empty for kinds without definitions.
//
//  ownerAssetFolder  the owning object's own asset folder (may be empty); the
//                    image of kinds 2 and 6 is referenced from the folder the
//                    application publishes it into (LoomApp().GetTargetFolder)
//  kind              SvgFillKind
//  fillColour        colour A with its opacity in its alpha
//  secondColour      colour B (gradient or pattern colour) with its opacity;
//                    a catalogue gradient of two or more stops replaces A and
//                    B by its first and last stop colours
//  gradientStyle     0..33 (kinds 3 and 4); other values behave as 0
//  pattern           0..47 (kind 5)
//  imageFile         full path of the image (kinds 2 and 6)
//  imageMode         SvgImageMode (kind 2; kind 6 always tiles)
//  gradientName      name in the gradient catalogue (kind 4)
//  id                the id the definition receives
//  userSpace         linear gradients get gradientUnits="userSpaceOnUse"
//  flipX, flipY      mirror an image fill horizontally / vertically
wxString BuildSvgFill(const wxString& ownerAssetFolder, int kind, wxColour& fillColour,
                      wxColour& secondColour, int gradientStyle, int pattern, const wxString& imageFile,
                      int imageMode, const wxString& gradientName, const wxString& id, bool userSpace,
                      bool flipX, bool flipY);

// "   <stop offset=\"N%\" stop-color=\"COLOUR\" />\r\n" with N the integer part
// of offset * 100 computed in single precision.
wxString SvgGradientStop(const wxString& colourText, float offset);

// "0.50,\"#FF0000\"," - one entry of a JavaScript colour-stop array.
wxString AppendJsColourStop(const wxString& colourText, double offset);
