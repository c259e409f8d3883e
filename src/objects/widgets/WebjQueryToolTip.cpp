#include "objects/widgets/WebjQueryToolTip.h"

#include "core/ObjectKind.h"
#include "util/RecordWalker.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebjQueryToolTip, CLoomObject);
LOOM_REGISTER_KIND(CWebjQueryToolTip, 60, "jQueryToolTip", KindRole::ToolTip, {});

CWebjQueryToolTip::CWebjQueryToolTip() = default;
CWebjQueryToolTip::CWebjQueryToolTip(const wxRect& rect) : CLoomObject(rect) {}

int CWebjQueryToolTip::GetEventTargetSetting(CLoomObject::EventTargetSettings::Setting setting) const {
  return setting == kTooltipStyle ? m_type : 0;
}

wxString CWebjQueryToolTip::GetEventTargetText(CLoomObject::EventTargetSettings::Setting setting) const {
  return setting == kTooltipTarget ? m_targetObject : wxString();
}

CLoomObject* CWebjQueryToolTip::Clone(CLoomDoc* doc, CLoomPage* page) const {
  CLoomObject* copy = CLoomObject::Clone(doc, page);
  if (auto* same = wxDynamicCast(copy, CWebjQueryToolTip)) {
    static_cast<CWebjQueryToolTipFields&>(*same) = *this;
  }
  return copy;
}

bool CWebjQueryToolTip::Serialize(wxSerialize& ar) {
  if (!CLoomObject::Serialize(ar)) return false;
  const bool ok = CRecordWalker::Part(ar, [this](CRecordWalker& io) {
    io.Int(m_type);
    io.String(m_targetObject);
  });
  return ok;
}
