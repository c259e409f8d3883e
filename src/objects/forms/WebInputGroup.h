#pragma once
// CWebInputGroup: an edit box with add-ons before or after it.

#include "objects/forms/WebEditbox.h"

class CWebInputGroup : public CWebEditbox {
 public:
  CWebInputGroup();
  explicit CWebInputGroup(const wxRect& rect);

 private:
  wxDECLARE_DYNAMIC_CLASS(CWebInputGroup);
};
