#pragma once
// CWebInputGroup: an edit box with add-ons before or after it.
//
// The class holds what the object base already relies on; its own issue fills
// in the rest of its settings, record and output.

#include "objects/forms/WebEditbox.h"

class CWebInputGroup : public CWebEditbox {
 public:
  CWebInputGroup();
  explicit CWebInputGroup(const wxRect& rect);

 private:
  wxDECLARE_DYNAMIC_CLASS(CWebInputGroup);
};
