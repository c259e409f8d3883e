#include "objects/forms/WebCombobox.h"

#include "core/ObjectKind.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebCombobox, CLoomObject);
LOOM_REGISTER_KIND(CWebCombobox, 13, "Select", KindRole::None,
                   {KindTrait::TextInput, KindTrait::SizedInnerInput, KindTrait::KeepsHostObjectId});

CWebCombobox::CWebCombobox() = default;
CWebCombobox::CWebCombobox(const wxRect& rect) : CLoomObject(rect) {}
