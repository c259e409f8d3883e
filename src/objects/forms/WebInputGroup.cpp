#include "objects/forms/WebInputGroup.h"

#include "core/ObjectKind.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebInputGroup, CWebEditbox);
LOOM_REGISTER_KIND(CWebInputGroup, 144, "InputGroup", KindRole::None, {});

CWebInputGroup::CWebInputGroup() = default;
CWebInputGroup::CWebInputGroup(const wxRect& rect) : CWebEditbox(rect) {}
