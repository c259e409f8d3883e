#pragma once
// CWebLayoutGrid: the layout grid: a container that lays its children out in the cells
// of a grid; the base of the extended layout grid.

#include "objects/layout/WebLayer.h"

#include <vector>

class CWebLayoutGrid : public CWebLayer {
 public:
  CWebLayoutGrid();
  explicit CWebLayoutGrid(const wxRect& rect);

  bool ShowsChild(int childId) const override;

  // Children the current layout does not show; worked out by the layout, not stored.
  std::vector<int> m_hiddenChildIds;

 private:
  wxDECLARE_DYNAMIC_CLASS(CWebLayoutGrid);
};
