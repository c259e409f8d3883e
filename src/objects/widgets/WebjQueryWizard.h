#pragma once
// CWebjQueryWizard: a dialog whose panels are the steps of a wizard.
//
// The class holds what the object base already relies on; its own issue fills
// in the rest of its settings, record and output.

#include "objects/widgets/WebjQueryDialog.h"

class CWebjQueryWizard : public CWebjQueryDialog {
 public:
  CWebjQueryWizard();
  explicit CWebjQueryWizard(const wxRect& rect);

 private:
  wxDECLARE_DYNAMIC_CLASS(CWebjQueryWizard);
};
