#pragma once
// CWebjQueryTabs: the tabs container: up to 25 panels, each with its own list of child
// ids. The base of the accordion, the dialog (and the wizard), the carousel,
// the layer menu and the roll-over layer.

#include "objects/layout/WebLayer.h"

#include <vector>

// The own fields of CWebjQueryTabs: one assignment copies them all for a clone.
struct CWebjQueryTabsFields {
  static constexpr int kMaxPanels = 25;

  int m_currentPanel = 0;                   // the panel shown on the canvas (-1 none)
  int m_panelCount = 2;                     // panels in use, 1 to kMaxPanels
  std::vector<int> m_panelIds[kMaxPanels];  // the child ids of each panel
};

class CWebjQueryTabs : public CWebLayer, public CWebjQueryTabsFields {
 public:
  CWebjQueryTabs();
  explicit CWebjQueryTabs(const wxRect& rect);

  int GetRelationSetting(CLoomObject::ContainerRelations::Setting setting) const override;
  std::vector<int> GetRelationChildIds(int panel) const override;
  bool RemoveChild(int childId) override;
  CLoomObject* Clone(CLoomDoc* doc, CLoomPage* page) const override;
  bool Serialize(wxSerialize& ar) override;

 private:
  wxDECLARE_DYNAMIC_CLASS(CWebjQueryTabs);
};
