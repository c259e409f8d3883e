#include "objects/forms/WebLabel.h"

#include "core/ObjectKind.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebLabel, CWebEditbox);
LOOM_REGISTER_KIND(CWebLabel, 85, "Label", KindRole::Label, {});

CWebLabel::CWebLabel() = default;
CWebLabel::CWebLabel(const wxRect& rect) : CWebEditbox(rect) {}
