#pragma once
// CWebProtectSignup: the sign-up form; the base of the edit-profile object.

#include "core/LoomObject.h"

// The own fields of CWebProtectSignup: one assignment copies them all for a clone.
struct CWebProtectSignupFields {
  int m_layout = 1;       // "Layout": 0 fixed, 1 responsive
  int m_borderWidth = 1;  // "Border Width" of the form box, pixels
};

class CWebProtectSignup : public CLoomObject,
                          public CLoomObject::LayoutCssSource,
                          public CWebProtectSignupFields {
 public:
  CWebProtectSignup();
  explicit CWebProtectSignup(const wxRect& rect);

  void GetLayoutCssFields(CLoomObject::LayoutCssFields& fields) const override;
  CLoomObject* Clone(CLoomDoc* doc, CLoomPage* page) const override;
  bool Serialize(wxSerialize& ar) override;

  // The form box's own border width, not the object border's.
  using CWebProtectSignupFields::m_borderWidth;

 private:
  wxDECLARE_DYNAMIC_CLASS(CWebProtectSignup);
};
