#pragma once
// CWebFlexGrid: the CSS grid container: named areas, each a flex item that holds
// children.

#include "objects/layout/WebLayer.h"

#include <vector>

// The own fields of CWebFlexGrid: one assignment copies them all for a clone.
struct CWebFlexGridFields {
  // The cell a child lies in, with the flex settings of that cell.
  struct ChildCell {
    int childId = -1;
    wxString area;
    int flexDirection = 2;
    int alignItems = 2;
  };

  int m_layoutMode = 0;  // 0 flex (a flex parent), 1 flow
  // Area names: rows at line feeds, cells at blanks.
  wxString m_templateAreas =
      wxT("header header header header\nnav main main sidebar\nfooter footer footer footer");
  int m_rowGap = 0;                     // space between rows, pixels
  wxString m_maximumWidth;              // not empty: the grid is written into an inner element "<name>-grid"
  int m_itemFlexDirection = 2;          // flex direction of children in no cell
  int m_itemAlignItems = 2;             // align-items of children in no cell
  std::vector<ChildCell> m_childCells;  // the cell of each placed child
};

class CWebFlexGrid : public CWebLayer, public CLoomObject::LayoutCssSource, public CWebFlexGridFields {
 public:
  CWebFlexGrid();
  explicit CWebFlexGrid(const wxRect& rect);

  bool IsLayoutContainer() const override;
  void SetChildCell(int childId, const wxString& value) override;
  void RemoveChildCell(int childId) override;
  int GetRelationSetting(CLoomObject::ContainerRelations::Setting setting) const override;
  bool ShowsChild(int childId) const override;
  void GetChildCellFlex(int childId, int& direction, int& alignItems) const override;
  bool RemoveChild(int childId) override;
  void GetLayoutCssFields(CLoomObject::LayoutCssFields& fields) const override;
  CLoomObject* Clone(CLoomDoc* doc, CLoomPage* page) const override;
  bool Serialize(wxSerialize& ar) override;

 private:
  const ChildCell* FindCell(int childId) const;

  wxDECLARE_DYNAMIC_CLASS(CWebFlexGrid);
};
