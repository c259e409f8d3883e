#include "objects/layout/WebLayer.h"

#include "core/ObjectKind.h"
#include "util/RecordWalker.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebLayer, CWebForm);
LOOM_REGISTER_KIND(CWebLayer, 28, "Layer", KindRole::Layer, {});

CWebLayer::CWebLayer() = default;
CWebLayer::CWebLayer(const wxRect& rect) : CWebForm(rect) {}

int CWebLayer::GetRelationSetting(CLoomObject::ContainerRelations::Setting setting) const {
  switch (setting) {
    case kLayerLayout:
      return m_positionChildren;
    case kLayerMode:
      return m_mode;
    case kModal:
      return m_modalMode;
    default:
      return CWebForm::GetRelationSetting(setting);
  }
}

CLoomObject* CWebLayer::Clone(CLoomDoc* doc, CLoomPage* page) const {
  CLoomObject* copy = CWebForm::Clone(doc, page);
  if (auto* same = wxDynamicCast(copy, CWebLayer)) {
    static_cast<CWebLayerFields&>(*same) = *this;
  }
  return copy;
}

bool CWebLayer::Serialize(wxSerialize& ar) {
  if (!CWebForm::Serialize(ar)) return false;
  const bool ok = CRecordWalker::Part(ar, [this](CRecordWalker& io) {
    io.Int(m_mode);
    io.Int(m_modalMode);
  });
  return ok;
}
