#include "objects/text/WebFloatingText.h"

#include "core/ObjectKind.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebFloatingText, CWebLayer);
LOOM_REGISTER_KIND(CWebFloatingText, 81, "WrappingText", KindRole::FloatingText, {});

CWebFloatingText::CWebFloatingText() = default;
CWebFloatingText::CWebFloatingText(const wxRect& rect) : CWebLayer(rect) {}

// The wrap mode is the layer's layout value (2 wraps the text around shapes).
int CWebFloatingText::GetRelationSetting(CLoomObject::ContainerRelations::Setting setting) const {
  if (setting == kWrapMode) return m_positionChildren;
  return CWebLayer::GetRelationSetting(setting);
}

void CWebFloatingText::ResetTextPieces() {
  m_textPieces.clear();
  m_pieceCount = 0;
  m_currentPiece = -1;
}
