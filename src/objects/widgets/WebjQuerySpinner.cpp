#include "objects/widgets/WebjQuerySpinner.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebjQuerySpinner, CLoomObject);

CWebjQuerySpinner::CWebjQuerySpinner() = default;
CWebjQuerySpinner::CWebjQuerySpinner(const wxRect& rect) : CLoomObject(rect) {}

wxString CWebjQuerySpinner::GetTypeName() const { return wxT("Spinner"); }
int CWebjQuerySpinner::GetType() const { return 59; }
