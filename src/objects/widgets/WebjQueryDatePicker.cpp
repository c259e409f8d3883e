#include "objects/widgets/WebjQueryDatePicker.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebjQueryDatePicker, CWebEditbox);

CWebjQueryDatePicker::CWebjQueryDatePicker() = default;
CWebjQueryDatePicker::CWebjQueryDatePicker(const wxRect& rect) : CWebEditbox(rect) {}

wxString CWebjQueryDatePicker::GetTypeName() const { return wxT("DatePicker"); }
int CWebjQueryDatePicker::GetType() const { return 52; }

bool CWebjQueryDatePicker::HasBreakpointState() const { return false; }
