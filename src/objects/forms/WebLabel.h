#pragma once
// CWebLabel: the form label.
//
// The class holds what the object base already relies on; its own issue fills
// in the rest of its settings, record and output.

#include "objects/forms/WebEditbox.h"

class CWebLabel : public CWebEditbox {
 public:
  CWebLabel();
  explicit CWebLabel(const wxRect& rect);

 private:
  wxDECLARE_DYNAMIC_CLASS(CWebLabel);
};
