#include "objects/widgets/WebjQueryDialog.h"

#include "core/ObjectKind.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebjQueryDialog, CWebjQueryTabs);
LOOM_REGISTER_KIND(CWebjQueryDialog, 53, "Dialog", KindRole::Dialog, {});

CWebjQueryDialog::CWebjQueryDialog() = default;
CWebjQueryDialog::CWebjQueryDialog(const wxRect& rect) : CWebjQueryTabs(rect) {}
