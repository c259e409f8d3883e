#include "objects/protect/WebProtectLogin.h"

#include "core/ObjectKind.h"
#include "util/RecordWalker.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebProtectLogin, CLoomObject);
LOOM_REGISTER_KIND(CWebProtectLogin, 68, "Login", KindRole::None,
                   {KindTrait::MemberForm, KindTrait::AnimatesOwnElementUnlessWrapped});

CWebProtectLogin::CWebProtectLogin() = default;
CWebProtectLogin::CWebProtectLogin(const wxRect& rect) : CLoomObject(rect) {}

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
