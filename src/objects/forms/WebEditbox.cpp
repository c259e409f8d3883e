#include "objects/forms/WebEditbox.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebEditbox, CLoomObject);

CWebEditbox::CWebEditbox() = default;
CWebEditbox::CWebEditbox(const wxRect& rect) : CLoomObject(rect) {}

wxString CWebEditbox::GetTypeName() const { return wxT("Editbox"); }
int CWebEditbox::GetType() const { return 11; }

bool CWebEditbox::AutoSizesWithFont() const { return true; }
