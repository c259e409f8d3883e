#include "objects/widgets/WebjQueryDialog.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebjQueryDialog, CWebjQueryTabs);

CWebjQueryDialog::CWebjQueryDialog() = default;
CWebjQueryDialog::CWebjQueryDialog(const wxRect& rect) : CWebjQueryTabs(rect) {}

wxString CWebjQueryDialog::GetTypeName() const { return wxT("Dialog"); }
int CWebjQueryDialog::GetType() const { return 53; }
