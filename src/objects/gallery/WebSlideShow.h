#pragma once
// CWebSlideShow: the slide show with its engines.

#include "core/LoomObject.h"

// The own fields of CWebSlideShow: one assignment copies them all for a clone.
struct CWebSlideShowFields {
  int m_type = 0;  // presentation type: 0 sequence ... 4 carousel (Bootstrap), 8 Swiper ...
};

class CWebSlideShow : public CLoomObject,
                      public CLoomObject::ContainerRelations,
                      public CLoomObject::EventTargetSettings,
                      public CWebSlideShowFields {
 public:
  CWebSlideShow();
  explicit CWebSlideShow(const wxRect& rect);

  int GetRelationSetting(CLoomObject::ContainerRelations::Setting setting) const override;
  int GetEventTargetSetting(CLoomObject::EventTargetSettings::Setting setting) const override;
  CLoomObject* Clone(CLoomDoc* doc, CLoomPage* page) const override;
  bool Serialize(wxSerialize& ar) override;

 private:
  wxDECLARE_DYNAMIC_CLASS(CWebSlideShow);
};
