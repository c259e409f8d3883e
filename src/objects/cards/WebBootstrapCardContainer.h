#pragma once
// CWebBootstrapCardContainer: the card container: cards in a row, a grid, a masonry wall, portlets, a
// carousel or a swiper.

#include "objects/layout/WebFlexBoxContainer.h"

// The own fields of CWebBootstrapCardContainer: one assignment copies them all for a clone.
struct CWebBootstrapCardContainerFields {
  int m_columnCount = 3;  // "Column Count": cards per row or per carousel page
  int m_columnGap = 16;   // "Column Gap" outside the flex types (also the masonry gutter), pixels
  int m_cardSpacing = 0;  // "Column Gap" in the flex types, pixels
};

class CWebBootstrapCardContainer : public CWebFlexBoxContainer,
                                   public CLoomObject::EventTargetSettings,
                                   public CLoomObject::LayoutCssSource,
                                   public CWebBootstrapCardContainerFields {
 public:
  CWebBootstrapCardContainer();
  explicit CWebBootstrapCardContainer(const wxRect& rect);

  int GetRelationSetting(CLoomObject::ContainerRelations::Setting setting) const override;
  int GetEventTargetSetting(CLoomObject::EventTargetSettings::Setting setting) const override;
  void GetLayoutCssFields(CLoomObject::LayoutCssFields& fields) const override;
  CLoomObject* Clone(CLoomDoc* doc, CLoomPage* page) const override;
  bool Serialize(wxSerialize& ar) override;

  int m_previewPage = 0;  // the page of a paged type the canvas shows (-1 none)

 private:
  wxDECLARE_DYNAMIC_CLASS(CWebBootstrapCardContainer);
};
