#include "objects/widgets/WebjQueryDatePicker.h"

#include "core/ObjectKind.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebjQueryDatePicker, CWebEditbox);
LOOM_REGISTER_KIND(CWebjQueryDatePicker, 52, "DatePicker", KindRole::None, {});

CWebjQueryDatePicker::CWebjQueryDatePicker() = default;
CWebjQueryDatePicker::CWebjQueryDatePicker(const wxRect& rect) : CWebEditbox(rect) {}

bool CWebjQueryDatePicker::HasBreakpointState() const { return false; }
