#pragma once
// CWebProtectLogin: the login form and the PHP that checks it.

#include "core/LoomObject.h"

// The own fields of CWebProtectLogin: one assignment copies them all for a clone.
struct CWebProtectLoginFields {
  int m_layout = 1;       // "Layout": 0 fixed, 1 responsive
  int m_borderWidth = 1;  // "Border Width" of the form box, pixels
};

class CWebProtectLogin : public CLoomObject,
                         public CLoomObject::LayoutCssSource,
                         public CWebProtectLoginFields {
 public:
  CWebProtectLogin();
  explicit CWebProtectLogin(const wxRect& rect);

  void GetLayoutCssFields(CLoomObject::LayoutCssFields& fields) const override;
  CLoomObject* Clone(CLoomDoc* doc, CLoomPage* page) const override;
  bool Serialize(wxSerialize& ar) override;

  // The form box's own border width, not the object border's.
  using CWebProtectLoginFields::m_borderWidth;

 private:
  wxDECLARE_DYNAMIC_CLASS(CWebProtectLogin);
};
