#include "objects/protect/WebProtectLogin.h"

#include "util/RecordWalker.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebProtectLogin, CLoomObject);

CWebProtectLogin::CWebProtectLogin() = default;
CWebProtectLogin::CWebProtectLogin(const wxRect& rect) : CLoomObject(rect) {}

wxString CWebProtectLogin::GetTypeName() const { return wxT("Login"); }
int CWebProtectLogin::GetType() const { return 68; }

void CWebProtectLogin::GetLayoutCssFields(CLoomObject::LayoutCssFields& fields) const {
  fields.formLayout = m_layout;
  fields.formBorderWidth = m_borderWidth;
}

CLoomObject* CWebProtectLogin::Clone(CLoomDoc* doc, CLoomPage* page) const {
  CLoomObject* copy = CLoomObject::Clone(doc, page);
  if (auto* same = wxDynamicCast(copy, CWebProtectLogin)) {
    static_cast<CWebProtectLoginFields&>(*same) = *this;
  }
  return copy;
}

bool CWebProtectLogin::Serialize(wxSerialize& ar) {
  if (!CLoomObject::Serialize(ar)) return false;
  const bool ok = CRecordWalker::Part(ar, [this](CRecordWalker& io) {
    io.Int(m_layout);
    io.Int(m_borderWidth);
  });
  return ok;
}
