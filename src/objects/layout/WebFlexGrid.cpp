#include "objects/layout/WebFlexGrid.h"

#include <algorithm>

#include "core/ObjectKind.h"
#include "util/RecordWalker.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebFlexGrid, CWebLayer);
LOOM_REGISTER_KIND(CWebFlexGrid, 96, "FlexGrid", KindRole::FlexGrid, {KindTrait::GridLayout});

CWebFlexGrid::CWebFlexGrid() = default;
CWebFlexGrid::CWebFlexGrid(const wxRect& rect) : CWebLayer(rect) {}

bool CWebFlexGrid::IsLayoutContainer() const { return true; }

const CWebFlexGrid::ChildCell* CWebFlexGrid::FindCell(int childId) const {
  for (const ChildCell& cell : m_childCells)
    if (cell.childId == childId) return &cell;
  return nullptr;
}

// The value names the area the child is dropped into.
void CWebFlexGrid::SetChildCell(int childId, const wxString& value) {
  for (ChildCell& cell : m_childCells) {
    if (cell.childId == childId) {
      cell.area = value;
      return;
    }
  }
  ChildCell cell;
  cell.childId = childId;
  cell.area = value;
  cell.flexDirection = m_itemFlexDirection;
  cell.alignItems = m_itemAlignItems;
  m_childCells.push_back(cell);
}

void CWebFlexGrid::RemoveChildCell(int childId) {
  m_childCells.erase(std::remove_if(m_childCells.begin(), m_childCells.end(),
                                    [childId](const ChildCell& c) { return c.childId == childId; }),
                     m_childCells.end());
}

int CWebFlexGrid::GetRelationSetting(CLoomObject::ContainerRelations::Setting setting) const {
  if (setting == kGridLayoutMode) return m_layoutMode;
  return CWebLayer::GetRelationSetting(setting);
}

// The grid shows its own children.
bool CWebFlexGrid::ShowsChild(int childId) const {
  return std::find(m_childIds.begin(), m_childIds.end(), childId) != m_childIds.end();
}

void CWebFlexGrid::GetChildCellFlex(int childId, int& direction, int& alignItems) const {
  const ChildCell* cell = FindCell(childId);
  direction = cell != nullptr ? cell->flexDirection : m_itemFlexDirection;
  alignItems = cell != nullptr ? cell->alignItems : m_itemAlignItems;
}

bool CWebFlexGrid::RemoveChild(int childId) {
  RemoveChildCell(childId);
  return CWebLayer::RemoveChild(childId);
}

void CWebFlexGrid::GetLayoutCssFields(CLoomObject::LayoutCssFields& fields) const {
  fields.gridAreas = m_templateAreas;
  fields.gridRowGap = m_rowGap;
  fields.gridInnerElement = !m_maximumWidth.empty();
}

CLoomObject* CWebFlexGrid::Clone(CLoomDoc* doc, CLoomPage* page) const {
  CLoomObject* copy = CWebLayer::Clone(doc, page);
  if (auto* same = wxDynamicCast(copy, CWebFlexGrid)) {
    static_cast<CWebFlexGridFields&>(*same) = *this;
  }
  return copy;
}

bool CWebFlexGrid::Serialize(wxSerialize& ar) {
  if (!CWebLayer::Serialize(ar)) return false;
  const bool ok = CRecordWalker::Part(ar, [this](CRecordWalker& io) {
    io.Int(m_layoutMode);
    io.String(m_templateAreas);
    io.Int(m_rowGap);
    io.String(m_maximumWidth);
    io.Int(m_itemFlexDirection);
    io.Int(m_itemAlignItems);
    if (io.IsStoring()) {
      int count = static_cast<int>(m_childCells.size());
      io.Int(count);
      for (ChildCell& cell : m_childCells)
        io.Int(cell.childId).String(cell.area).Int(cell.flexDirection).Int(cell.alignItems);
      return;
    }
    int stored = 0;
    io.Int(stored);
    if (!io.Ok() || stored < 0 || static_cast<wxUint32>(stored) > CRecordWalker::kMaxIdListCount) return;
    std::vector<ChildCell> cells;
    for (int i = 0; i < stored && io.Ok(); ++i) {
      ChildCell cell;
      io.Int(cell.childId).String(cell.area).Int(cell.flexDirection).Int(cell.alignItems);
      if (io.Ok()) cells.push_back(cell);
    }
    if (io.Ok()) m_childCells = std::move(cells);
  });
  return ok;
}
