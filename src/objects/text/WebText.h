#pragma once
// CWebText: the rich-text page object. The base of the table cell, the marquee, the
// content text block and the toast.

#include "core/LoomDoc.h"
#include "core/LoomObject.h"

class CWebText : public CLoomObject, public CNewObjectDefaults {
 public:
  CWebText();
  explicit CWebText(const wxRect& rect);

  bool IsBlockElement() const override;
  // A transparent new text takes the page's own background colour.
  void SetInheritedBackgroundColor(const wxColour& colour) override;

 private:
  wxDECLARE_DYNAMIC_CLASS(CWebText);
};
