#pragma once
// CWebjQueryDatePicker: the date and time input.

#include "objects/forms/WebEditbox.h"

class CWebjQueryDatePicker : public CWebEditbox {
 public:
  CWebjQueryDatePicker();
  explicit CWebjQueryDatePicker(const wxRect& rect);

  wxString GetTypeName() const override;
  int GetType() const override;
  bool HasBreakpointState() const override;

 private:
  wxDECLARE_DYNAMIC_CLASS(CWebjQueryDatePicker);
};
