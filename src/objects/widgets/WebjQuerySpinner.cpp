#include "objects/widgets/WebjQuerySpinner.h"

#include "core/ObjectKind.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebjQuerySpinner, CLoomObject);
LOOM_REGISTER_KIND(CWebjQuerySpinner, 59, "Spinner", KindRole::None, {KindTrait::TextInput, KindTrait::KeepsHostObjectId});

CWebjQuerySpinner::CWebjQuerySpinner() = default;
CWebjQuerySpinner::CWebjQuerySpinner(const wxRect& rect) : CLoomObject(rect) {}
