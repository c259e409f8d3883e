#include "objects/protect/WebProtectPasswordRecovery.h"

#include "core/ObjectKind.h"
#include "util/RecordWalker.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebProtectPasswordRecovery, CLoomObject);
LOOM_REGISTER_KIND(CWebProtectPasswordRecovery, 71, "PasswordRecovery", KindRole::None,
                   {KindTrait::MemberForm, KindTrait::AnimatesOwnElementUnlessWrapped});

CWebProtectPasswordRecovery::CWebProtectPasswordRecovery() = default;
CWebProtectPasswordRecovery::CWebProtectPasswordRecovery(const wxRect& rect) : CLoomObject(rect) {}

void CWebProtectPasswordRecovery::GetLayoutCssFields(CLoomObject::LayoutCssFields& fields) const {
  fields.formLayout = m_layout;
  fields.formBorderWidth = m_borderWidth;
}

CLoomObject* CWebProtectPasswordRecovery::Clone(CLoomDoc* doc, CLoomPage* page) const {
  CLoomObject* copy = CLoomObject::Clone(doc, page);
  if (auto* same = wxDynamicCast(copy, CWebProtectPasswordRecovery)) {
    static_cast<CWebProtectPasswordRecoveryFields&>(*same) = *this;
  }
  return copy;
}

bool CWebProtectPasswordRecovery::Serialize(wxSerialize& ar) {
  if (!CLoomObject::Serialize(ar)) return false;
  const bool ok = CRecordWalker::Part(ar, [this](CRecordWalker& io) {
    io.Int(m_layout);
    io.Int(m_borderWidth);
  });
  return ok;
}
