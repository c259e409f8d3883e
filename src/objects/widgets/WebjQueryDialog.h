#pragma once
// CWebjQueryDialog: the dialog container, published as a jQuery UI dialog or a Bootstrap
// modal (the layer's modal mode).

#include "objects/widgets/WebjQueryTabs.h"

class CWebjQueryDialog : public CWebjQueryTabs {
 public:
  CWebjQueryDialog();
  explicit CWebjQueryDialog(const wxRect& rect);

 private:
  wxDECLARE_DYNAMIC_CLASS(CWebjQueryDialog);
};
