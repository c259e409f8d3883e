#include "objects/forms/WebInputGroup.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebInputGroup, CWebEditbox);

CWebInputGroup::CWebInputGroup() = default;
CWebInputGroup::CWebInputGroup(const wxRect& rect) : CWebEditbox(rect) {}

wxString CWebInputGroup::GetTypeName() const { return wxT("InputGroup"); }
int CWebInputGroup::GetType() const { return 144; }
