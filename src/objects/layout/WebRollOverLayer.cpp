#include "objects/layout/WebRollOverLayer.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebRollOverLayer, CWebjQueryTabs);

CWebRollOverLayer::CWebRollOverLayer() = default;
CWebRollOverLayer::CWebRollOverLayer(const wxRect& rect) : CWebjQueryTabs(rect) {}

wxString CWebRollOverLayer::GetTypeName() const { return wxT("RollOverLayer"); }
int CWebRollOverLayer::GetType() const { return 90; }
