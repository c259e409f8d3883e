#pragma once
// CWebjQueryDatePicker: the date and time input.
//
// The class holds what the object base already relies on; its own issue fills
// in the rest of its settings, record and output.

#include "objects/forms/WebEditbox.h"

class CWebjQueryDatePicker : public CWebEditbox {
 public:
  CWebjQueryDatePicker();
  explicit CWebjQueryDatePicker(const wxRect& rect);

  bool HasBreakpointState() const override;

 private:
  wxDECLARE_DYNAMIC_CLASS(CWebjQueryDatePicker);
};
