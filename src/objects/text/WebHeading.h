#pragma once
// CWebHeading: the heading page object; the base of the animated headline.

#include "core/LoomObject.h"

class CWebHeading : public CLoomObject {
 public:
  CWebHeading();
  explicit CWebHeading(const wxRect& rect);

  wxString GetTypeName() const override;
  int GetType() const override;
  bool IsAnchorTarget() const override;
  bool HasPartFormatting() const override;
  bool IsSectionLike() const override;
  bool HasBreakpointStyle() const override;

 private:
  wxDECLARE_DYNAMIC_CLASS(CWebHeading);
};
