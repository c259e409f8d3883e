#pragma once
// CWebButton: the check box, the radio button and the push button, which share one
// class: the kind, fixed when the object is inserted, decides the type id
// and type name. The base of the icon button.

#include "core/LoomObject.h"

// The own fields of CWebButton: one assignment copies them all for a clone.
struct CWebButtonFields {
  unsigned int m_kind = 2;  // 0 check box, 1 radio button, 2 and more push button
};

class CWebButton : public CLoomObject, public CLoomObject::EventTargetSettings, public CWebButtonFields {
 public:
  CWebButton();
  explicit CWebButton(const wxRect& rect);
  CWebButton(const wxRect& rect, unsigned int kind);

  wxString GetTypeName() const override;
  int GetType() const override;
  int GetThemePart() const override;
  int GetEventTargetSetting(CLoomObject::EventTargetSettings::Setting setting) const override;
  CLoomObject* Clone(CLoomDoc* doc, CLoomPage* page) const override;
  bool Serialize(wxSerialize& ar) override;

 private:
  wxDECLARE_DYNAMIC_CLASS(CWebButton);
};
