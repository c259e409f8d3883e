#pragma once
// CWebHeading: the heading page object; the base of the animated headline.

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
