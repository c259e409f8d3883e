#pragma once
// CWebProtectLogin: the login form and the PHP that checks it.

#include "core/LoomObject.h"

class CWebProtectLogin : public CLoomObject, public CLoomObject::LayoutCssSource {
 public:
  CWebProtectLogin();
  explicit CWebProtectLogin(const wxRect& rect);

  void GetLayoutCssFields(CLoomObject::LayoutCssFields& fields) const override;
  CLoomObject* Clone(CLoomDoc* doc, CLoomPage* page) const override;
  bool Serialize(wxSerialize& ar) override;

  int m_layout = 1;       // "Layout": 0 fixed, 1 responsive
  int m_borderWidth = 1;  // "Border Width" of the form box, pixels

 private:
  wxDECLARE_DYNAMIC_CLASS(CWebProtectLogin);
};
