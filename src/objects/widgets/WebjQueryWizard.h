#pragma once
// CWebjQueryWizard: a dialog whose panels are the steps of a wizard.

#include "objects/widgets/WebjQueryDialog.h"

class CWebjQueryWizard : public CWebjQueryDialog {
 public:
  CWebjQueryWizard();
  explicit CWebjQueryWizard(const wxRect& rect);

 private:
  wxDECLARE_DYNAMIC_CLASS(CWebjQueryWizard);
};
