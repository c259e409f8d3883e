#pragma once
// CWebProtectChangePassword: the change-password form.

#include "core/LoomObject.h"

class CWebProtectChangePassword : public CLoomObject, public CLoomObject::LayoutCssSource {
 public:
  CWebProtectChangePassword();
  explicit CWebProtectChangePassword(const wxRect& rect);

  void GetLayoutCssFields(CLoomObject::LayoutCssFields& fields) const override;
  CLoomObject* Clone(CLoomDoc* doc, CLoomPage* page) const override;
  bool Serialize(wxSerialize& ar) override;

  bool m_layout = true;   // "Layout": 0 fixed, 1 responsive
  int m_borderWidth = 1;  // "Border Width" of the form box, pixels

 private:
  wxDECLARE_DYNAMIC_CLASS(CWebProtectChangePassword);
};
