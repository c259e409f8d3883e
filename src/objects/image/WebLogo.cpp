#include "objects/image/WebLogo.h"

#include "util/RecordWalker.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebLogo, CLoomObject);

CWebLogo::CWebLogo() = default;
CWebLogo::CWebLogo(const wxRect& rect) : CLoomObject(rect) {}

wxString CWebLogo::GetTypeName() const { return wxT("Logo"); }
int CWebLogo::GetType() const { return 22; }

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
