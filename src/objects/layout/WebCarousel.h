#pragma once
// CWebCarousel: the carousel: each slide is a panel of the tabs container.

#include "objects/widgets/WebjQueryTabs.h"

// The own fields of CWebCarousel: one assignment copies them all for a clone.
struct CWebCarouselFields {
  bool m_fullPage = false;   // published as full-page sections (fullPage)
  bool m_flexible = false;   // the flexible layout type
  bool m_bootstrap = false;  // published as a Bootstrap carousel
  int m_animation = 0;       // slide effect: 0-4 the "carousel" plug-in, 5 and more "carouseleffects"
};

class CWebCarousel : public CWebjQueryTabs,
                     public CLoomObject::EventTargetSettings,
                     public CWebCarouselFields {
 public:
  CWebCarousel();
  explicit CWebCarousel(const wxRect& rect);

  bool HasOuterWrapper() const override;
  int GetRelationSetting(CLoomObject::ContainerRelations::Setting setting) const override;
  int GetEventTargetSetting(CLoomObject::EventTargetSettings::Setting setting) const override;
  CLoomObject* Clone(CLoomDoc* doc, CLoomPage* page) const override;
  bool Serialize(wxSerialize& ar) override;

 private:
  wxDECLARE_DYNAMIC_CLASS(CWebCarousel);
};
