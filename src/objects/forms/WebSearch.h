#pragma once
// CWebSearch: the site search box.

#include "objects/forms/WebEditbox.h"

class CWebSearch : public CWebEditbox {
 public:
  CWebSearch();
  explicit CWebSearch(const wxRect& rect);

  bool HasBreakpointState() const override;

 private:
  wxDECLARE_DYNAMIC_CLASS(CWebSearch);
};
