#pragma once
// CWebFlexBoxContainer: the flexbox container; the base of the card container.

#include "objects/layout/WebLayer.h"

// The own fields of CWebFlexBoxContainer: one assignment copies them all for a clone.
struct CWebFlexBoxContainerFields {
  int m_flexDirection = 0;  // 0 row, 1 row-reverse, 2 column, 3 column-reverse
  int m_alignItems = 2;     // 0 flex-start, 1 flex-end, 2 center, 3 stretch
  wxString m_maximumWidth;  // "Maximum Width"; not empty: the container writes an outer "lw_" wrapper
  int m_layoutType = 0;     // 0 for this class; the card container's layout type (stored by its record)
};

class CWebFlexBoxContainer : public CWebLayer, public CWebFlexBoxContainerFields {
 public:
  CWebFlexBoxContainer();
  explicit CWebFlexBoxContainer(const wxRect& rect);

  bool IsLayoutContainer() const override;
  bool IsSectionLike() const override;
  bool HasOuterWrapper() const override;
  int GetRelationSetting(CLoomObject::ContainerRelations::Setting setting) const override;
  CLoomObject* Clone(CLoomDoc* doc, CLoomPage* page) const override;
  bool Serialize(wxSerialize& ar) override;

 private:
  wxDECLARE_DYNAMIC_CLASS(CWebFlexBoxContainer);
};
