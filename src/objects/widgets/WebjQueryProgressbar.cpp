#include "objects/widgets/WebjQueryProgressbar.h"

#include "core/ObjectKind.h"
#include "util/RecordWalker.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebjQueryProgressbar, CLoomObject);
LOOM_REGISTER_KIND(CWebjQueryProgressbar, 54, "Progressbar", KindRole::Progressbar, {});

CWebjQueryProgressbar::CWebjQueryProgressbar() = default;
CWebjQueryProgressbar::CWebjQueryProgressbar(const wxRect& rect) : CLoomObject(rect) {}

int CWebjQueryProgressbar::GetEventTargetSetting(CLoomObject::EventTargetSettings::Setting setting) const {
  return setting == kProgressbarStyle ? m_displayStyle : 0;
}

CLoomObject* CWebjQueryProgressbar::Clone(CLoomDoc* doc, CLoomPage* page) const {
  CLoomObject* copy = CLoomObject::Clone(doc, page);
  if (auto* same = wxDynamicCast(copy, CWebjQueryProgressbar)) {
    static_cast<CWebjQueryProgressbarFields&>(*same) = *this;
  }
  return copy;
}

bool CWebjQueryProgressbar::Serialize(wxSerialize& ar) {
  if (!CLoomObject::Serialize(ar)) return false;
  const bool ok = CRecordWalker::Part(ar, [this](CRecordWalker& io) { io.Int(m_displayStyle); });
  return ok;
}
