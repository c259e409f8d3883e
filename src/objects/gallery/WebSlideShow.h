#pragma once
// CWebSlideShow: the slide show with its engines.
//
// The class holds what the object base already relies on; its own issue fills
// in the rest of its settings, record and output.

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

  wxString GetTypeName() const override;
  int GetType() const override;
  int GetRelationSetting(CLoomObject::ContainerRelations::Setting setting) const override;
  int GetEventTargetSetting(CLoomObject::EventTargetSettings::Setting setting) const override;
  CLoomObject* Clone(CLoomDoc* doc, CLoomPage* page) const override;
  bool Serialize(wxSerialize& ar) override;

 private:
  wxDECLARE_DYNAMIC_CLASS(CWebSlideShow);
};
