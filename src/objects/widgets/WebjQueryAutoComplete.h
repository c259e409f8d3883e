#pragma once
// CWebjQueryAutoComplete: an edit box with suggestions.
//
// The class holds what the object base already relies on; its own issue fills
// in the rest of its settings, record and output.

#include "objects/forms/WebEditbox.h"

class CWebjQueryAutoComplete : public CWebEditbox {
 public:
  CWebjQueryAutoComplete();
  explicit CWebjQueryAutoComplete(const wxRect& rect);

 private:
  wxDECLARE_DYNAMIC_CLASS(CWebjQueryAutoComplete);
};
