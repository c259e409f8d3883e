#pragma once
// CWebAnimatedHeadline: a heading whose text is animated.

#include "objects/text/WebHeading.h"

// The own fields of CWebAnimatedHeadline: one assignment copies them all for a clone.
struct CWebAnimatedHeadlineFields {
  int m_svgAnimation = 0;  // non-zero: animated as SVG (event scripts address its inner "svg" element)
};

class CWebAnimatedHeadline : public CWebHeading,
                             public CLoomObject::EventTargetSettings,
                             public CWebAnimatedHeadlineFields {
 public:
  CWebAnimatedHeadline();
  explicit CWebAnimatedHeadline(const wxRect& rect);

  int GetEventTargetSetting(CLoomObject::EventTargetSettings::Setting setting) const override;
  CLoomObject* Clone(CLoomDoc* doc, CLoomPage* page) const override;
  bool Serialize(wxSerialize& ar) override;

 private:
  wxDECLARE_DYNAMIC_CLASS(CWebAnimatedHeadline);
};
