#pragma once
// CWebEditbox: the single-line form input; the base of the search box, the label, the
// input group, the autocomplete input and the date picker.

#include "core/LoomObject.h"

class CWebEditbox : public CLoomObject {
 public:
  CWebEditbox();
  explicit CWebEditbox(const wxRect& rect);

  bool AutoSizesWithFont() const override;

 private:
  wxDECLARE_DYNAMIC_CLASS(CWebEditbox);
};
