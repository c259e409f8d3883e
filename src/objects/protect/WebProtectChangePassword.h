#pragma once
// CWebProtectChangePassword: the change-password form.

#include "core/LoomObject.h"

// The own fields of CWebProtectChangePassword: one assignment copies them all for a clone.
struct CWebProtectChangePasswordFields {
  bool m_layout = true;   // "Layout": 0 fixed, 1 responsive
  int m_borderWidth = 1;  // "Border Width" of the form box, pixels
};

class CWebProtectChangePassword : public CLoomObject,
                                  public CLoomObject::LayoutCssSource,
                                  public CWebProtectChangePasswordFields {
 public:
  CWebProtectChangePassword();
  explicit CWebProtectChangePassword(const wxRect& rect);

  void GetLayoutCssFields(CLoomObject::LayoutCssFields& fields) const override;
  CLoomObject* Clone(CLoomDoc* doc, CLoomPage* page) const override;
  bool Serialize(wxSerialize& ar) override;

  // The form box's own border width, not the object border's.
  using CWebProtectChangePasswordFields::m_borderWidth;

 private:
  wxDECLARE_DYNAMIC_CLASS(CWebProtectChangePassword);
};
