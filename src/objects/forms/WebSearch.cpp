#include "objects/forms/WebSearch.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebSearch, CWebEditbox);

CWebSearch::CWebSearch() = default;
CWebSearch::CWebSearch(const wxRect& rect) : CWebEditbox(rect) {}

wxString CWebSearch::GetTypeName() const { return wxT("SiteSearch"); }
int CWebSearch::GetType() const { return 61; }

bool CWebSearch::HasBreakpointState() const { return false; }
