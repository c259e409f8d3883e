#pragma once
// CWebBootstrapCard: the card: an ordered list of typed items; with a trigger it serves as a
// popover or speech bubble of another object. The base of the section.

#include "core/LoomObject.h"

// The own fields of CWebBootstrapCard: one assignment copies them all for a clone.
struct CWebBootstrapCardFields {
  // 0 none (an ordinary card), 1 hover, 2 click, 3 focus, 4 manual (popovers), 5 speech bubble.
  int m_trigger = 0;
  wxString m_container;  // name of the element that shows the card's popover
};

class CWebBootstrapCard : public CLoomObject,
                          public CLoomObject::ContainerRelations,
                          public CLoomObject::EventTargetSettings,
                          public CWebBootstrapCardFields {
 public:
  CWebBootstrapCard();
  explicit CWebBootstrapCard(const wxRect& rect);

  bool IsInCardContainer() const override;
  bool IsSectionLike() const override;
  bool HasBreakpointStyle() const override;
  int GetRelationSetting(CLoomObject::ContainerRelations::Setting setting) const override;
  wxString GetEventTargetText(CLoomObject::EventTargetSettings::Setting setting) const override;
  CLoomObject* Clone(CLoomDoc* doc, CLoomPage* page) const override;
  bool Serialize(wxSerialize& ar) override;

 private:
  wxDECLARE_DYNAMIC_CLASS(CWebBootstrapCard);
};
