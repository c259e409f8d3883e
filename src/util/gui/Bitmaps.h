#pragma once
// Raster helpers shared by the canvas, the property grids and the dialogs:
// fill-pattern bitmaps, the soft-shadow blur, bitmap and device-context
// helpers, a text badge, a word-wrapping text painter and a "cover" painter.
//
// Drawing helpers leave the brush, pen and text colour they set selected in
// the device context.

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/dc.h>
#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/string.h>

#include <cstddef>
#include <cstdint>

// ---- Fill patterns ---------------------------------------------------------

// The bitmap becomes the 8 x 8 screen cell bitmap of the pattern (0..47):
// cells whose bit is clear in the first colour, cells whose bit is set in
// the second. A larger number (a negative one taken unsigned is larger too)
// keeps the bitmap's pixels and only recolours them: non-black pixels become
// the first colour, pure black ones the second.
void CreatePatternBitmap(wxBitmap& bitmap, unsigned pattern, const wxColour& first, const wxColour& second);

// ---- Soft shadow -----------------------------------------------------------
// A shadow is made by filling a value buffer from an image's alpha channel,
// blurring it and writing it back as alpha in the shadow colour. A value
// buffer is width x height opacities, row by row, in fixed point with 8
// fraction bits: alpha x 256 (65280 and above mean fully opaque).

// Opacity of a fully opaque pixel in the value buffer.
inline constexpr std::uint64_t kShadowOpaque = 65280;

// values[i] = round(alpha x 256 x factor), halves away from zero. The image
// must have an alpha channel and the buffer width x height values.
void ImageAlphaToValues(const wxImage& image, std::uint64_t* values, double factor);

// One running-sum box filter: dst[j] = (sum of src[j - (window - lead - 1)]
// .. src[j + lead], outside positions counting as 0) / window. Needs
// lead < window <= n.
void BoxBlurPass(const std::uint64_t* src, std::uint64_t* dst, std::size_t n, std::size_t lead,
                 std::size_t window);
// BoxBlurPass only when n >= window.
void BoxBlurPassChecked(const std::uint64_t* src, std::uint64_t* dst, std::size_t n, std::size_t lead,
                        std::size_t window);
// out[x x height + y] = in[y x width + x].
void TransposeValues(const std::uint64_t* in, std::uint64_t* out, int width, int height);
// Four box passes horizontally, four vertically (an approximate Gaussian of
// about the blur's width); a blur of 1 or less does nothing.
void BoxBlurValues(std::uint64_t* values, int width, int height, int blur);
// alpha = min(value, 65280) / 256 and every pixel painted in the colour. The
// image must have an alpha channel.
void ValuesToImageAlpha(wxImage& image, const std::uint64_t* values, const wxColour& colour);

// ---- Bitmaps ---------------------------------------------------------------

// Copies a width x height block of 32-bit pixels (all four bytes) from
// (sx, sy) of the source to (dx, dy) of the destination. Nothing when either
// bitmap has no 32-bit raw access or the width is 0 or less. Both blocks
// must lie inside their bitmaps.
void CopyBitmapPixels(wxBitmap& dst, const wxBitmap& src, int sx, int sy, int dx, int dy, int width,
                      int height);
// The destination becomes the source widened to the width: the source's
// left and right halves at the two ends and its four middle columns repeated
// in between. Nothing when the destination already has that width.
void StretchBitmapToWidth(wxBitmap& dst, const wxBitmap& src, int width);
// Draws the image scaled to the rectangle.
void DrawImageInRect(wxDC& dc, const wxImage& image, const wxRect& rect);
// Draws the bitmap stretched to the rectangle, or at its own size at the
// rectangle's top-left corner.
void PaintBitmapInRect(wxDC& dc, const wxBitmap& bitmap, const wxRect& rect, bool stretch);
// Draws the bitmap centred so that it covers the rectangle, keeping its
// aspect; the overflow is clipped.
void PaintBitmapCovering(wxDC& dc, const wxBitmap& bitmap, const wxRect& rect);
// Loads any image type wx reads; true when loaded. A masked image without
// alpha gets alpha from its mask. The bitmap is unchanged on failure.
bool LoadBitmapFile(wxBitmap& bitmap, const wxString& path);
// A bitmap decoded from PNG bytes, always with alpha; invalid for bytes that
// are not a readable PNG.
wxBitmap BitmapFromMemory(const void* bytes, std::size_t count);
// Gives the bitmap a mask with RGB 192, 192, 192 as the transparent colour.
void SetBitmapMask(wxBitmap& bitmap);
// A tinted (blue-grey) copy of the image; pixels of the mask colour and the
// alpha channel are kept.
wxImage TintImage(const wxImage& image);

// ---- Device-context helpers ------------------------------------------------

// Fills the rectangle; the solid brush and transparent pen stay selected.
void FillSolidRect(wxDC& dc, const wxRect& rect, const wxColour& colour);
// A rubber band: the rectangle's outline in XOR mode with a dotted pen.
void DrawXorRect(wxDC& dc, const wxRect& rect);
// Draws the text in a rounded badge at the top right of the rectangle. The
// font (size scaled for the screen) stays selected.
void PaintTextBadge(wxDC& dc, const wxString& text, const wxColour& textColour, const wxColour& badgeColour,
                    const wxRect& rect, const wxString& faceName, int size);
// Wraps the text to the rectangle's width with the context's font, draws it
// from (x, y) when asked, sets the rectangle's height to the total height
// and returns it.
int WordWrapText(wxDC& dc, const wxString& text, wxRect& rect, bool draw);
