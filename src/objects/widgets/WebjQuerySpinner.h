#pragma once
// CWebjQuerySpinner: the number input with up and down buttons.
//
// The class holds what the object base already relies on; its own issue fills
// in the rest of its settings, record and output.

#include "core/LoomObject.h"

class CWebjQuerySpinner : public CLoomObject {
 public:
  CWebjQuerySpinner();
  explicit CWebjQuerySpinner(const wxRect& rect);

 private:
  wxDECLARE_DYNAMIC_CLASS(CWebjQuerySpinner);
};
