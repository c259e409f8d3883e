#pragma once
// CWebHeading: the heading page object; the base of the animated headline.
//
// The class holds what the object base already relies on; its own issue fills
// in the rest of its settings, record and output.

#include "core/LoomObject.h"

class CWebHeading : public CLoomObject {
 public:
  CWebHeading();
  explicit CWebHeading(const wxRect& rect);

  bool IsAnchorTarget() const override;
  bool HasPartFormatting() const override;
  bool IsSectionLike() const override;
  bool HasBreakpointStyle() const override;

 private:
  wxDECLARE_DYNAMIC_CLASS(CWebHeading);
};
