#pragma once
// The base of every per-pixel filter: CImageEx::CImageFilter and its pixel
// walk.
//
// A filter object lives for one effect operation: its creator assigns the
// parameter fields, calls Apply once on the wxImage of a CImageEx and assigns
// the returned image back. A filter works in one of two modes, fixed by its
// FilterPixel:
// - in place: FilterPixel reads and writes `data`; `buffer` is unused. Run
//   with twoBuffers false. The walk goes row by row from the top, each row
//   from the left, so a filter that reads neighbours sees those above and to
//   the left already filtered.
// - copy: FilterPixel reads `data` (unchanged during the walk) and writes
//   `buffer`, which starts as an exact copy of the picture; pixels it does
//   not write keep their value. Run with twoBuffers true.
//
// Pixel memory: RGB, 3 bytes per pixel, pixel (x, y) at (y * m_width + x) * 3;
// after the base Apply the image always has an alpha plane (index
// y * m_width + x, 255 opaque).

#include "imaging/ImageEx.h"

class CImageEx::CImageFilter {
 public:
  CImageFilter() = default;
  // Filters may own tables or images; they are never copied.
  CImageFilter(const CImageFilter&) = delete;
  CImageFilter& operator=(const CImageFilter&) = delete;
  virtual ~CImageFilter();

  // Runs the filter over `image`: sets m_width and m_height, gives the image
  // an alpha plane when it has none (opaque, or transparent at the mask
  // colour), and calls FilterPixel at every GetStep()-th column and row. With
  // twoBuffers the writes go to a deep copy, which then becomes the image.
  // On return `image` holds the filtered picture and the result shares its
  // data. An image without pixels is returned as it is. Pixel data shared
  // with other wxImage holders is unshared first, so they keep their picture.
  virtual wxImage Apply(wxImage& image, bool twoBuffers);
  // Computes one output pixel at column x, row y. The base does nothing.
  virtual void FilterPixel(unsigned char* data, unsigned char* buffer, int x, int y);
  // The walk's step in both directions; the base returns 1. A step below 1
  // walks every pixel.
  virtual int GetStep();

  // Size of the image of the current Apply call.
  int m_width = 0;
  int m_height = 0;
};
