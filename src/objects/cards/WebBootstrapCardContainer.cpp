#include "objects/cards/WebBootstrapCardContainer.h"

#include "core/ObjectKind.h"
#include "util/RecordWalker.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebBootstrapCardContainer, CWebFlexBoxContainer);
LOOM_REGISTER_KIND(CWebBootstrapCardContainer, 101, "CardContainer", KindRole::CardContainer, {});

CWebBootstrapCardContainer::CWebBootstrapCardContainer() = default;
CWebBootstrapCardContainer::CWebBootstrapCardContainer(const wxRect& rect) : CWebFlexBoxContainer(rect) {}

int CWebBootstrapCardContainer::GetRelationSetting(CLoomObject::ContainerRelations::Setting setting) const {
  switch (setting) {
    case CLoomObject::ContainerRelations::kCardMode:
      return m_layoutType;
    case CLoomObject::ContainerRelations::kCardPage:
      return m_previewPage;
    case CLoomObject::ContainerRelations::kCardsPerPage:
      return m_columnCount;
    default:
      return CWebFlexBoxContainer::GetRelationSetting(setting);
  }
}

int CWebBootstrapCardContainer::GetEventTargetSetting(
    CLoomObject::EventTargetSettings::Setting setting) const {
  return setting == CLoomObject::EventTargetSettings::kCardContainerLayout ? m_layoutType : 0;
}

void CWebBootstrapCardContainer::GetLayoutCssFields(CLoomObject::LayoutCssFields& fields) const {
  fields.cardGutter = m_columnGap;
  fields.cardColumnGap = m_cardSpacing;
}

CLoomObject* CWebBootstrapCardContainer::Clone(CLoomDoc* doc, CLoomPage* page) const {
  CLoomObject* copy = CWebFlexBoxContainer::Clone(doc, page);
  if (auto* same = wxDynamicCast(copy, CWebBootstrapCardContainer)) {
    static_cast<CWebBootstrapCardContainerFields&>(*same) = *this;
  }
  return copy;
}

bool CWebBootstrapCardContainer::Serialize(wxSerialize& ar) {
  if (!CWebFlexBoxContainer::Serialize(ar)) return false;
  const bool ok = CRecordWalker::Part(ar, [this](CRecordWalker& io) {
    io.Int(m_layoutType);
    io.Int(m_columnCount);
    io.Int(m_columnGap);
    io.Int(m_cardSpacing);
  });
  return ok;
}
