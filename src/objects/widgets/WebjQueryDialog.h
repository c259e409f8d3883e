#pragma once
// CWebjQueryDialog: the dialog container, published as a jQuery UI dialog or a Bootstrap
// modal (the layer's modal mode).
//
// The class holds what the object base already relies on; its own issue fills
// in the rest of its settings, record and output.

#include "objects/widgets/WebjQueryTabs.h"

class CWebjQueryDialog : public CWebjQueryTabs {
 public:
  CWebjQueryDialog();
  explicit CWebjQueryDialog(const wxRect& rect);

 private:
  wxDECLARE_DYNAMIC_CLASS(CWebjQueryDialog);
};
