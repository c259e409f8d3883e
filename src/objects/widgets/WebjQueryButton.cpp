#include "objects/widgets/WebjQueryButton.h"

#include "core/ObjectKind.h"
#include "util/RecordWalker.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebjQueryButton, CWebButton);
LOOM_REGISTER_KIND(CWebjQueryButton, 51, "IconButton", KindRole::IconButton, {});

CWebjQueryButton::CWebjQueryButton() = default;
CWebjQueryButton::CWebjQueryButton(const wxRect& rect) : CWebButton(rect) {}

bool CWebjQueryButton::IsPlainButton() const {
  const bool plainType = (m_buttonType >= 0 && m_buttonType <= 3) || m_buttonType == 7;
  return plainType && !m_useTheme;
}

CLoomObject* CWebjQueryButton::Clone(CLoomDoc* doc, CLoomPage* page) const {
  CLoomObject* copy = CWebButton::Clone(doc, page);
  if (auto* same = wxDynamicCast(copy, CWebjQueryButton)) {
    static_cast<CWebjQueryButtonFields&>(*same) = *this;
  }
  return copy;
}

bool CWebjQueryButton::Serialize(wxSerialize& ar) {
  if (!CWebButton::Serialize(ar)) return false;
  const bool ok = CRecordWalker::Part(ar, [this](CRecordWalker& io) { io.Int(m_buttonType); });
  return ok;
}
