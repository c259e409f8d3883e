#pragma once
// CWebjQueryAutoComplete: an edit box with suggestions.

#include "objects/forms/WebEditbox.h"

class CWebjQueryAutoComplete : public CWebEditbox {
 public:
  CWebjQueryAutoComplete();
  explicit CWebjQueryAutoComplete(const wxRect& rect);

 private:
  wxDECLARE_DYNAMIC_CLASS(CWebjQueryAutoComplete);
};
