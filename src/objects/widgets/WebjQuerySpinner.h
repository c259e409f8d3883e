#pragma once
// CWebjQuerySpinner: the number input with up and down buttons.

#include "core/LoomObject.h"

class CWebjQuerySpinner : public CLoomObject {
 public:
  CWebjQuerySpinner();
  explicit CWebjQuerySpinner(const wxRect& rect);

 private:
  wxDECLARE_DYNAMIC_CLASS(CWebjQuerySpinner);
};
