#pragma once
// CWebjQueryButton: the icon button: a button with an optional icon, published as a plain
// HTML button or as a jQuery UI button widget.

#include "objects/forms/WebButton.h"

// The own fields of CWebjQueryButton: one assignment copies them all for a clone.
struct CWebjQueryButtonFields {
  int m_buttonType = 2;  // "Button Type": 0-3 and 7 are published as plain buttons (without the theme)
};

class CWebjQueryButton : public CWebButton,
                         public CLoomObject::ContainerRelations,
                         public CWebjQueryButtonFields {
 public:
  CWebjQueryButton();
  explicit CWebjQueryButton(const wxRect& rect);

  bool IsPlainButton() const override;
  CLoomObject* Clone(CLoomDoc* doc, CLoomPage* page) const override;
  bool Serialize(wxSerialize& ar) override;

 private:
  wxDECLARE_DYNAMIC_CLASS(CWebjQueryButton);
};
