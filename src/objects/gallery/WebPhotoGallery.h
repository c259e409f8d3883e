#pragma once
// CWebPhotoGallery: the photo gallery; the base of the photo collage, the lightbox gallery
// and the media grid.

#include "core/LoomObject.h"

class CWebPhotoGallery : public CLoomObject {
 public:
  CWebPhotoGallery();
  explicit CWebPhotoGallery(const wxRect& rect);

 private:
  wxDECLARE_DYNAMIC_CLASS(CWebPhotoGallery);
};
