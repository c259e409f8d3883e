#include "objects/text/WebHeading.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebHeading, CLoomObject);

CWebHeading::CWebHeading() = default;
CWebHeading::CWebHeading(const wxRect& rect) : CLoomObject(rect) {}

wxString CWebHeading::GetTypeName() const { return wxT("Heading"); }
int CWebHeading::GetType() const { return 84; }

bool CWebHeading::IsAnchorTarget() const { return true; }
bool CWebHeading::HasPartFormatting() const { return true; }
bool CWebHeading::IsSectionLike() const { return true; }
bool CWebHeading::HasBreakpointStyle() const { return true; }
