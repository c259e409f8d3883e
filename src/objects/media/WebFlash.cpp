#include "objects/media/WebFlash.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebFlash, CLoomObject);

CWebFlash::CWebFlash() = default;
CWebFlash::CWebFlash(const wxRect& rect) : CLoomObject(rect) {}

wxString CWebFlash::GetTypeName() const { return wxT("Flash"); }
int CWebFlash::GetType() const { return 18; }
