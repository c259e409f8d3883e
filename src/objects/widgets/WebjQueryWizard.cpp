#include "objects/widgets/WebjQueryWizard.h"

#include "core/ObjectKind.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebjQueryWizard, CWebjQueryDialog);
LOOM_REGISTER_KIND(CWebjQueryWizard, 99, "Wizard", KindRole::Wizard, {});

CWebjQueryWizard::CWebjQueryWizard() = default;
CWebjQueryWizard::CWebjQueryWizard(const wxRect& rect) : CWebjQueryDialog(rect) {}
