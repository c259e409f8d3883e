#include "objects/protect/WebProtectSignup.h"

#include "core/ObjectKind.h"
#include "util/RecordWalker.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebProtectSignup, CLoomObject);
LOOM_REGISTER_KIND(CWebProtectSignup, 73, "Signup", KindRole::None,
                   {KindTrait::MemberForm, KindTrait::AnimatesOwnElementUnlessWrapped});

CWebProtectSignup::CWebProtectSignup() = default;
CWebProtectSignup::CWebProtectSignup(const wxRect& rect) : CLoomObject(rect) {}

void CWebProtectSignup::GetLayoutCssFields(CLoomObject::LayoutCssFields& fields) const {
  fields.formLayout = m_layout;
  fields.formBorderWidth = m_borderWidth;
}

CLoomObject* CWebProtectSignup::Clone(CLoomDoc* doc, CLoomPage* page) const {
  CLoomObject* copy = CLoomObject::Clone(doc, page);
  if (auto* same = wxDynamicCast(copy, CWebProtectSignup)) {
    static_cast<CWebProtectSignupFields&>(*same) = *this;
  }
  return copy;
}

bool CWebProtectSignup::Serialize(wxSerialize& ar) {
  if (!CLoomObject::Serialize(ar)) return false;
  const bool ok = CRecordWalker::Part(ar, [this](CRecordWalker& io) {
    io.Int(m_layout);
    io.Int(m_borderWidth);
  });
  return ok;
}
