#include "objects/widgets/WebjQueryAccordion.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebjQueryAccordion, CWebjQueryTabs);

CWebjQueryAccordion::CWebjQueryAccordion() = default;
CWebjQueryAccordion::CWebjQueryAccordion(const wxRect& rect) : CWebjQueryTabs(rect) {}

wxString CWebjQueryAccordion::GetTypeName() const { return wxT("Accordion"); }
int CWebjQueryAccordion::GetType() const { return 49; }
