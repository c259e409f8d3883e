#pragma once
// CWebLayerMenu: a row of menu buttons, each opening a drop-down layer of objects (a
// panel of the tabs container).

#include "objects/widgets/WebjQueryTabs.h"

class CWebLayerMenu : public CWebjQueryTabs {
 public:
  CWebLayerMenu();
  explicit CWebLayerMenu(const wxRect& rect);

  int GetThemePart() const override;

 private:
  wxDECLARE_DYNAMIC_CLASS(CWebLayerMenu);
};
