#pragma once
// CWebProtectPasswordRecovery: the password-recovery form.

#include "core/LoomObject.h"

class CWebProtectPasswordRecovery : public CLoomObject, public CLoomObject::LayoutCssSource {
 public:
  CWebProtectPasswordRecovery();
  explicit CWebProtectPasswordRecovery(const wxRect& rect);

  void GetLayoutCssFields(CLoomObject::LayoutCssFields& fields) const override;
  CLoomObject* Clone(CLoomDoc* doc, CLoomPage* page) const override;
  bool Serialize(wxSerialize& ar) override;

  int m_layout = 1;       // "Layout": 0 fixed, 1 responsive
  int m_borderWidth = 1;  // "Border Width" of the form box, pixels

 private:
  wxDECLARE_DYNAMIC_CLASS(CWebProtectPasswordRecovery);
};
