#pragma once
// CWebSearch: the site search box.
//
// The class holds what the object base already relies on; its own issue fills
// in the rest of its settings, record and output.

#include "objects/forms/WebEditbox.h"

class CWebSearch : public CWebEditbox {
 public:
  CWebSearch();
  explicit CWebSearch(const wxRect& rect);

  bool HasBreakpointState() const override;

 private:
  wxDECLARE_DYNAMIC_CLASS(CWebSearch);
};
