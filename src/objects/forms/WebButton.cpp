#include "objects/forms/WebButton.h"

#include "core/ObjectKind.h"
#include "util/RecordWalker.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebButton, CLoomObject);
LOOM_REGISTER_KIND(CWebButton, 8, "Button", KindRole::Button, {}, {{9, "Checkbox"}, {10, "RadioButton"}});

CWebButton::CWebButton() = default;
CWebButton::CWebButton(const wxRect& rect) : CLoomObject(rect) {}

CWebButton::CWebButton(const wxRect& rect, unsigned int kind) : CLoomObject(rect) { m_kind = kind; }

// Kinds 0 and 1 are the check box and radio button variants of the
// registered kind; every other kind is a push button.
wxString CWebButton::GetTypeName() const { return KindOf(*this).TypeNameOf(m_kind <= 1 ? m_kind + 1 : 0); }
int CWebButton::GetType() const { return KindOf(*this).TypeIdOf(m_kind <= 1 ? m_kind + 1 : 0); }

int CWebButton::GetThemePart() const { return m_kind <= 1 ? 1 : 2; }

int CWebButton::GetEventTargetSetting(CLoomObject::EventTargetSettings::Setting setting) const {
  return setting == kButtonKind ? static_cast<int>(m_kind) : 0;
}

CLoomObject* CWebButton::Clone(CLoomDoc* doc, CLoomPage* page) const {
  CLoomObject* copy = CLoomObject::Clone(doc, page);
  if (auto* same = wxDynamicCast(copy, CWebButton)) {
    static_cast<CWebButtonFields&>(*same) = *this;
  }
  return copy;
}

bool CWebButton::Serialize(wxSerialize& ar) {
  if (!CLoomObject::Serialize(ar)) return false;
  const bool ok = CRecordWalker::Part(ar, [this](CRecordWalker& io) { io.Unsigned(m_kind); });
  return ok;
}
