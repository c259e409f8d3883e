#include "objects/layout/WebFlexBoxContainer.h"

#include "core/ObjectKind.h"
#include "util/RecordWalker.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebFlexBoxContainer, CWebLayer);
LOOM_REGISTER_KIND(CWebFlexBoxContainer, 94, "FlexBoxContainer", KindRole::FlexBoxContainer,
                   {KindTrait::GridLayout});

CWebFlexBoxContainer::CWebFlexBoxContainer() = default;
CWebFlexBoxContainer::CWebFlexBoxContainer(const wxRect& rect) : CWebLayer(rect) {}

bool CWebFlexBoxContainer::IsLayoutContainer() const { return true; }
bool CWebFlexBoxContainer::IsSectionLike() const { return true; }
// The container writes its own wrapper when it needs one.
bool CWebFlexBoxContainer::HasOuterWrapper() const { return false; }

int CWebFlexBoxContainer::GetRelationSetting(CLoomObject::ContainerRelations::Setting setting) const {
  switch (setting) {
    case kFlexDirection:
      return m_flexDirection;
    case kAlignItems:
      return m_alignItems;
    case kWrapperOption:
      return m_maximumWidth.empty() ? 0 : 1;
    default:
      return CWebLayer::GetRelationSetting(setting);
  }
}

CLoomObject* CWebFlexBoxContainer::Clone(CLoomDoc* doc, CLoomPage* page) const {
  CLoomObject* copy = CWebLayer::Clone(doc, page);
  if (auto* same = wxDynamicCast(copy, CWebFlexBoxContainer)) {
    static_cast<CWebFlexBoxContainerFields&>(*same) = *this;
  }
  return copy;
}

bool CWebFlexBoxContainer::Serialize(wxSerialize& ar) {
  if (!CWebLayer::Serialize(ar)) return false;
  const bool ok = CRecordWalker::Part(ar, [this](CRecordWalker& io) {
    io.Int(m_flexDirection);
    io.Int(m_alignItems);
    io.String(m_maximumWidth);
  });
  return ok;
}
