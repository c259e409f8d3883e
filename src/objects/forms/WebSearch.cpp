#include "objects/forms/WebSearch.h"

#include "core/ObjectKind.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebSearch, CWebEditbox);
LOOM_REGISTER_KIND(CWebSearch, 61, "SiteSearch", KindRole::None, {});

CWebSearch::CWebSearch() = default;
CWebSearch::CWebSearch(const wxRect& rect) : CWebEditbox(rect) {}

bool CWebSearch::HasBreakpointState() const { return false; }
