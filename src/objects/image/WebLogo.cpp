#include "objects/image/WebLogo.h"

#include "core/ObjectKind.h"
#include "util/RecordWalker.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebLogo, CLoomObject);
LOOM_REGISTER_KIND(CWebLogo, 22, "Logo", KindRole::Logo, {KindTrait::MakesImage});

CWebLogo::CWebLogo() = default;
CWebLogo::CWebLogo(const wxRect& rect) : CLoomObject(rect) {}

int CWebLogo::GetEventTargetSetting(CLoomObject::EventTargetSettings::Setting setting) const {
  return setting == kLogoAnimatedText && m_animatedText ? 1 : 0;
}

CLoomObject* CWebLogo::Clone(CLoomDoc* doc, CLoomPage* page) const {
  CLoomObject* copy = CLoomObject::Clone(doc, page);
  if (auto* same = wxDynamicCast(copy, CWebLogo)) {
    static_cast<CWebLogoFields&>(*same) = *this;
  }
  return copy;
}

bool CWebLogo::Serialize(wxSerialize& ar) {
  if (!CLoomObject::Serialize(ar)) return false;
  const bool ok = CRecordWalker::Part(ar, [this](CRecordWalker& io) { io.Bool(m_animatedText); });
  return ok;
}
