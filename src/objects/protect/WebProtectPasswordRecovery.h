#pragma once
// CWebProtectPasswordRecovery: the password-recovery form.

#include "core/LoomObject.h"

// The own fields of CWebProtectPasswordRecovery: one assignment copies them all for a clone.
struct CWebProtectPasswordRecoveryFields {
  int m_layout = 1;       // "Layout": 0 fixed, 1 responsive
  int m_borderWidth = 1;  // "Border Width" of the form box, pixels
};

class CWebProtectPasswordRecovery : public CLoomObject,
                                    public CLoomObject::LayoutCssSource,
                                    public CWebProtectPasswordRecoveryFields {
 public:
  CWebProtectPasswordRecovery();
  explicit CWebProtectPasswordRecovery(const wxRect& rect);

  void GetLayoutCssFields(CLoomObject::LayoutCssFields& fields) const override;
  CLoomObject* Clone(CLoomDoc* doc, CLoomPage* page) const override;
  bool Serialize(wxSerialize& ar) override;

  // The form box's own border width, not the object border's.
  using CWebProtectPasswordRecoveryFields::m_borderWidth;

 private:
  wxDECLARE_DYNAMIC_CLASS(CWebProtectPasswordRecovery);
};
