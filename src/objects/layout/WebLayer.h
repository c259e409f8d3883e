#pragma once
// CWebLayer: the layer, the general container of child objects, and the base of
// every container derived from the form.

#include "objects/forms/WebForm.h"

// The own fields of CWebLayer: one assignment copies them all for a clone.
struct CWebLayerFields {
  // 0 default, 1 sticky, 2 header/footer, 3 docking, 4 anchored, 5 floating, 6 modal, 7 panel, 8 lightbox.
  int m_mode = 0;
  int m_modalMode = 0;  // modal layer (and dialog): 0 jQuery UI dialog, 1 Bootstrap modal
};

class CWebLayer : public CWebForm, public CWebLayerFields {
 public:
  CWebLayer();
  explicit CWebLayer(const wxRect& rect);

  int GetRelationSetting(CLoomObject::ContainerRelations::Setting setting) const override;
  CLoomObject* Clone(CLoomDoc* doc, CLoomPage* page) const override;
  bool Serialize(wxSerialize& ar) override;

 private:
  wxDECLARE_DYNAMIC_CLASS(CWebLayer);
};
