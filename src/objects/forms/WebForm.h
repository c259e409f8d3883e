#pragma once
// CWebForm: the form container, and the base of every container object (through
// CWebLayer). Containers keep the ids of their children in the order they
// were added; every child keeps its container's id as its parent id.

#include "core/LoomObject.h"

#include <vector>

// The own fields of CWebForm: one assignment copies them all for a clone.
struct CWebFormFields {
  std::vector<int> m_childIds;  // ids of the children, in the order they were added
  // "Position Children": 0 absolute, 1 floating (flow), 2 wrapping (wrapping text).
  int m_positionChildren = 0;
};

class CWebForm : public CLoomObject, public CLoomObject::ContainerRelations, public CWebFormFields {
 public:
  CWebForm();
  explicit CWebForm(const wxRect& rect);

  bool IsAnchorTarget() const override;
  bool SupportsPositioning() const override;
  std::vector<int> GetRelationChildIds(int panel) const override;
  bool RemoveChild(int childId) override;
  CLoomObject* Clone(CLoomDoc* doc, CLoomPage* page) const override;
  bool Serialize(wxSerialize& ar) override;

 private:
  wxDECLARE_DYNAMIC_CLASS(CWebForm);
};
