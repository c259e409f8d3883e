#pragma once
// CWebRollOverLayer: a container of two panels that swap when hovered.

#include "objects/widgets/WebjQueryTabs.h"

class CWebRollOverLayer : public CWebjQueryTabs {
 public:
  CWebRollOverLayer();
  explicit CWebRollOverLayer(const wxRect& rect);

 private:
  wxDECLARE_DYNAMIC_CLASS(CWebRollOverLayer);
};
