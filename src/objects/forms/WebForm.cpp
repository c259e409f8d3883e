#include "objects/forms/WebForm.h"

#include <algorithm>

#include "core/ObjectKind.h"
#include "util/RecordWalker.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebForm, CLoomObject);
LOOM_REGISTER_KIND(CWebForm, 7, "Form", KindRole::Form, {KindTrait::Container});

CWebForm::CWebForm() = default;
CWebForm::CWebForm(const wxRect& rect) : CLoomObject(rect) {}

bool CWebForm::IsAnchorTarget() const { return true; }
bool CWebForm::SupportsPositioning() const { return false; }

std::vector<int> CWebForm::GetRelationChildIds(int panel) const {
  if (panel != -1) return {};
  return m_childIds;
}

bool CWebForm::RemoveChild(int childId) {
  const auto at = std::find(m_childIds.begin(), m_childIds.end(), childId);
  if (at == m_childIds.end()) return false;
  m_childIds.erase(at);
  return true;
}

CLoomObject* CWebForm::Clone(CLoomDoc* doc, CLoomPage* page) const {
  CLoomObject* copy = CLoomObject::Clone(doc, page);
  if (auto* same = wxDynamicCast(copy, CWebForm)) {
    static_cast<CWebFormFields&>(*same) = *this;
  }
  return copy;
}

bool CWebForm::Serialize(wxSerialize& ar) {
  if (!CLoomObject::Serialize(ar)) return false;
  const bool ok = CRecordWalker::Part(ar, [this](CRecordWalker& io) {
    io.IdList(m_childIds);
    io.Int(m_positionChildren);
  });
  return ok;
}
