#pragma once
// CWebPhotoGallery: the photo gallery; the base of the photo collage, the lightbox gallery
// and the media grid.
//
// The class holds what the object base already relies on; its own issue fills
// in the rest of its settings, record and output.

#include "core/LoomObject.h"

class CWebPhotoGallery : public CLoomObject {
 public:
  CWebPhotoGallery();
  explicit CWebPhotoGallery(const wxRect& rect);

 private:
  wxDECLARE_DYNAMIC_CLASS(CWebPhotoGallery);
};
