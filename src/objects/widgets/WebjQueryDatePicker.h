#pragma once
// CWebjQueryDatePicker: the date and time input.

#include "objects/forms/WebEditbox.h"

class CWebjQueryDatePicker : public CWebEditbox {
 public:
  CWebjQueryDatePicker();
  explicit CWebjQueryDatePicker(const wxRect& rect);

  bool HasBreakpointState() const override;

 private:
  wxDECLARE_DYNAMIC_CLASS(CWebjQueryDatePicker);
};
