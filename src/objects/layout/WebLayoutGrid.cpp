#include "objects/layout/WebLayoutGrid.h"

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(CWebLayoutGrid, CWebLayer);

CWebLayoutGrid::CWebLayoutGrid() = default;
CWebLayoutGrid::CWebLayoutGrid(const wxRect& rect) : CWebLayer(rect) {}

wxString CWebLayoutGrid::GetTypeName() const { return wxT("LayoutGrid"); }
int CWebLayoutGrid::GetType() const { return 107; }

bool CWebLayoutGrid::ShowsChild(int childId) const {
  return std::find(m_hiddenChildIds.begin(), m_hiddenChildIds.end(), childId) == m_hiddenChildIds.end();
}
