#pragma once
// One image loaded from a file, painted the way a style sheet paints a
// background image: placed by a horizontal and a vertical position, repeated
// in both directions, along one axis or not at all, over a background colour,
// inside a rectangle. The rendering is kept as a bitmap of the rectangle's
// size, so redrawing at the same size costs one blit.
//
// Positions: "left"/"center"/"right" (or "top"/"center"/"bottom"), a number
// of pixels, or a percentage ("50%"). Repeat modes: "repeat-x", "repeat-y",
// "no-repeat", "sliding-door" (the image twice, the second copy half an
// image width to the right); any other text repeats in both directions.

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/dc.h>
#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/string.h>

#include <memory>

class CLoomSimpleImage {
 public:
  CLoomSimpleImage();
  virtual ~CLoomSimpleImage();
  CLoomSimpleImage(const CLoomSimpleImage&) = delete;
  CLoomSimpleImage& operator=(const CLoomSimpleImage&) = delete;

  // Drops the cache and the image, then loads the file (type from its
  // contents). False when there is no such file or it is not a valid image.
  bool LoadFile(const wxString& path);
  // Drops the cache and the image.
  void Clear();
  bool IsOk() const { return m_image.IsOk(); }
  const wxImage& GetImage() const { return m_image; }

  // Paints the background into the rectangle of the context through an
  // off-screen rendering.
  void Draw(wxDC& dc, const wxRect& rect, const wxString& hpos, const wxString& vpos, const wxString& repeat,
            const wxColour& background);
  // Renders into the cached bitmap when the size changed (position, repeat
  // mode and colour are not part of the cache key) and draws the bitmap at
  // the rectangle's top-left corner.
  void RenderTiles(wxDC& dc, const wxRect& rect, const wxString& hpos, const wxString& vpos,
                   const wxString& repeat, const wxColour& background);

 private:
  wxImage m_image;
  wxRect m_cachedRect;  // all 0 until the first rendering
  std::unique_ptr<wxBitmap> m_cachedBitmap;
};
