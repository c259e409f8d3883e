#pragma once
// CWebLabel: the form label.

#include "objects/forms/WebEditbox.h"

class CWebLabel : public CWebEditbox {
 public:
  CWebLabel();
  explicit CWebLabel(const wxRect& rect);

 private:
  wxDECLARE_DYNAMIC_CLASS(CWebLabel);
};
