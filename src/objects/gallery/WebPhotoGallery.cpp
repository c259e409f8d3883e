#include "objects/gallery/WebPhotoGallery.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebPhotoGallery, CLoomObject);

CWebPhotoGallery::CWebPhotoGallery() = default;
CWebPhotoGallery::CWebPhotoGallery(const wxRect& rect) : CLoomObject(rect) {}

wxString CWebPhotoGallery::GetTypeName() const { return wxT("PhotoGallery"); }
int CWebPhotoGallery::GetType() const { return 34; }
