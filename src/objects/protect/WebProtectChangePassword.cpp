#include "objects/protect/WebProtectChangePassword.h"

#include "core/ObjectKind.h"
#include "util/RecordWalker.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebProtectChangePassword, CLoomObject);
LOOM_REGISTER_KIND(CWebProtectChangePassword, 66, "ChangePassword", KindRole::None,
                   {KindTrait::MemberForm, KindTrait::AnimatesOwnElementUnlessWrapped});

CWebProtectChangePassword::CWebProtectChangePassword() = default;
CWebProtectChangePassword::CWebProtectChangePassword(const wxRect& rect) : CLoomObject(rect) {}

void CWebProtectChangePassword::GetLayoutCssFields(CLoomObject::LayoutCssFields& fields) const {
  fields.formLayout = m_layout ? 1 : 0;
  fields.formBorderWidth = m_borderWidth;
}

CLoomObject* CWebProtectChangePassword::Clone(CLoomDoc* doc, CLoomPage* page) const {
  CLoomObject* copy = CLoomObject::Clone(doc, page);
  if (auto* same = wxDynamicCast(copy, CWebProtectChangePassword)) {
    static_cast<CWebProtectChangePasswordFields&>(*same) = *this;
  }
  return copy;
}

bool CWebProtectChangePassword::Serialize(wxSerialize& ar) {
  if (!CLoomObject::Serialize(ar)) return false;
  const bool ok = CRecordWalker::Part(ar, [this](CRecordWalker& io) {
    io.Bool(m_layout);
    io.Int(m_borderWidth);
  });
  return ok;
}
