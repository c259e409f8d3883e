#pragma once
// CWebRollOverLayer: a container of two panels that swap when hovered.
//
// The class holds what the object base already relies on; its own issue fills
// in the rest of its settings, record and output.

#include "objects/widgets/WebjQueryTabs.h"

class CWebRollOverLayer : public CWebjQueryTabs {
 public:
  CWebRollOverLayer();
  explicit CWebRollOverLayer(const wxRect& rect);

 private:
  wxDECLARE_DYNAMIC_CLASS(CWebRollOverLayer);
};
