#include "objects/widgets/WebjQueryAccordion.h"

#include "core/ObjectKind.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebjQueryAccordion, CWebjQueryTabs);
LOOM_REGISTER_KIND(CWebjQueryAccordion, 49, "Accordion", KindRole::Accordion,
                   {KindTrait::AnimatesOwnElementUnlessWrapped});

CWebjQueryAccordion::CWebjQueryAccordion() = default;
CWebjQueryAccordion::CWebjQueryAccordion(const wxRect& rect) : CWebjQueryTabs(rect) {}
