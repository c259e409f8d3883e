#include "objects/forms/WebButton.h"

#include "util/RecordWalker.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebButton, CLoomObject);

CWebButton::CWebButton() = default;
CWebButton::CWebButton(const wxRect& rect) : CLoomObject(rect) {}

CWebButton::CWebButton(const wxRect& rect, unsigned int kind) : CLoomObject(rect) { m_kind = kind; }

// Every kind other than 0 and 1 is a push button.
wxString CWebButton::GetTypeName() const {
  switch (m_kind) {
    case 0:
      return wxT("Checkbox");
    case 1:
      return wxT("RadioButton");
    default:
      return wxT("Button");
  }
}

int CWebButton::GetType() const {
  switch (m_kind) {
    case 0:
      return 9;
    case 1:
      return 10;
    default:
      return 8;
  }
}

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
