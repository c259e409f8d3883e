#include "objects/widgets/WebjQueryAutoComplete.h"

#include "core/ObjectKind.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebjQueryAutoComplete, CWebEditbox);
LOOM_REGISTER_KIND(CWebjQueryAutoComplete, 50, "AutoComplete", KindRole::None, {});

CWebjQueryAutoComplete::CWebjQueryAutoComplete() = default;
CWebjQueryAutoComplete::CWebjQueryAutoComplete(const wxRect& rect) : CWebEditbox(rect) {}
