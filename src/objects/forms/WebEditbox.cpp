#include "objects/forms/WebEditbox.h"

#include "core/ObjectKind.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebEditbox, CLoomObject);
LOOM_REGISTER_KIND(CWebEditbox, 11, "Editbox", KindRole::None,
                   {KindTrait::TextInput, KindTrait::SizedInnerInput, KindTrait::KeepsHostObjectId});

CWebEditbox::CWebEditbox() = default;
CWebEditbox::CWebEditbox(const wxRect& rect) : CLoomObject(rect) {}

bool CWebEditbox::AutoSizesWithFont() const { return true; }
