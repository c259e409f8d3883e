#include "objects/layout/WebRollOverLayer.h"

#include "core/ObjectKind.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebRollOverLayer, CWebjQueryTabs);
LOOM_REGISTER_KIND(CWebRollOverLayer, 90, "RollOverLayer", KindRole::RollOverLayer, {});

CWebRollOverLayer::CWebRollOverLayer() = default;
CWebRollOverLayer::CWebRollOverLayer(const wxRect& rect) : CWebjQueryTabs(rect) {}
