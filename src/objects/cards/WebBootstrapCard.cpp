#include "objects/cards/WebBootstrapCard.h"

#include "core/ObjectKind.h"
#include "util/RecordWalker.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebBootstrapCard, CLoomObject);
LOOM_REGISTER_KIND(CWebBootstrapCard, 95, "Card", KindRole::Card, {});

CWebBootstrapCard::CWebBootstrapCard() = default;
CWebBootstrapCard::CWebBootstrapCard(const wxRect& rect) : CLoomObject(rect) {}

bool CWebBootstrapCard::IsInCardContainer() const {
  const CLoomObject* parent = GetParent();
  return parent != nullptr && parent->IsOfClass(wxT("CWebBootstrapCardContainer"));
}

bool CWebBootstrapCard::IsSectionLike() const { return true; }
bool CWebBootstrapCard::HasBreakpointStyle() const { return true; }

// The modal mode is the trigger: 1 to 4 show the card as a popover.
int CWebBootstrapCard::GetRelationSetting(CLoomObject::ContainerRelations::Setting setting) const {
  return setting == CLoomObject::ContainerRelations::kCardModalMode ? m_trigger : 0;
}

wxString CWebBootstrapCard::GetEventTargetText(CLoomObject::EventTargetSettings::Setting setting) const {
  return setting == CLoomObject::EventTargetSettings::kCardPopoverElement ? m_container : wxString();
}

CLoomObject* CWebBootstrapCard::Clone(CLoomDoc* doc, CLoomPage* page) const {
  CLoomObject* copy = CLoomObject::Clone(doc, page);
  if (auto* same = wxDynamicCast(copy, CWebBootstrapCard)) {
    static_cast<CWebBootstrapCardFields&>(*same) = *this;
  }
  return copy;
}

bool CWebBootstrapCard::Serialize(wxSerialize& ar) {
  if (!CLoomObject::Serialize(ar)) return false;
  const bool ok = CRecordWalker::Part(ar, [this](CRecordWalker& io) {
    io.Int(m_trigger);
    io.String(m_container);
  });
  return ok;
}
