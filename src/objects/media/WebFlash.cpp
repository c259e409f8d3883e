#include "objects/media/WebFlash.h"

#include "core/ObjectKind.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebFlash, CLoomObject);
LOOM_REGISTER_KIND(CWebFlash, 18, "Flash", KindRole::None, {});

CWebFlash::CWebFlash() = default;
CWebFlash::CWebFlash(const wxRect& rect) : CLoomObject(rect) {}
