#pragma once
// CWebCombobox: the form field that offers a list of choices; the base of the
// multi-select.

#include "core/LoomObject.h"

class CWebCombobox : public CLoomObject {
 public:
  CWebCombobox();
  explicit CWebCombobox(const wxRect& rect);

 private:
  wxDECLARE_DYNAMIC_CLASS(CWebCombobox);
};
