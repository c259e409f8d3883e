#include "objects/layout/WebLayoutGrid.h"

#include "core/ObjectKind.h"

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(CWebLayoutGrid, CWebLayer);
LOOM_REGISTER_KIND(CWebLayoutGrid, 107, "LayoutGrid", KindRole::LayoutGrid, {});

CWebLayoutGrid::CWebLayoutGrid() = default;
CWebLayoutGrid::CWebLayoutGrid(const wxRect& rect) : CWebLayer(rect) {}

bool CWebLayoutGrid::ShowsChild(int childId) const {
  return std::find(m_hiddenChildIds.begin(), m_hiddenChildIds.end(), childId) == m_hiddenChildIds.end();
}
