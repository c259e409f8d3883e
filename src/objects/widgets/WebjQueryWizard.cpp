#include "objects/widgets/WebjQueryWizard.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebjQueryWizard, CWebjQueryDialog);

CWebjQueryWizard::CWebjQueryWizard() = default;
CWebjQueryWizard::CWebjQueryWizard(const wxRect& rect) : CWebjQueryDialog(rect) {}

wxString CWebjQueryWizard::GetTypeName() const { return wxT("Wizard"); }
int CWebjQueryWizard::GetType() const { return 99; }
