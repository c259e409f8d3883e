#include "objects/text/WebHeading.h"

#include "core/ObjectKind.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebHeading, CLoomObject);
LOOM_REGISTER_KIND(CWebHeading, 84, "Heading", KindRole::Heading, {});

CWebHeading::CWebHeading() = default;
CWebHeading::CWebHeading(const wxRect& rect) : CLoomObject(rect) {}

bool CWebHeading::IsAnchorTarget() const { return true; }
bool CWebHeading::HasPartFormatting() const { return true; }
bool CWebHeading::IsSectionLike() const { return true; }
bool CWebHeading::HasBreakpointStyle() const { return true; }
