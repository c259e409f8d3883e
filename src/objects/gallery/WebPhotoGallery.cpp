#include "objects/gallery/WebPhotoGallery.h"

#include "core/ObjectKind.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebPhotoGallery, CLoomObject);
LOOM_REGISTER_KIND(CWebPhotoGallery, 34, "PhotoGallery", KindRole::PhotoGallery,
                   {KindTrait::AnimatesOwnElementUnlessWrapped});

CWebPhotoGallery::CWebPhotoGallery() = default;
CWebPhotoGallery::CWebPhotoGallery(const wxRect& rect) : CLoomObject(rect) {}
