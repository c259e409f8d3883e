#include "objects/widgets/WebjQueryTabs.h"

#include <algorithm>

#include "core/ObjectKind.h"
#include "util/RecordWalker.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebjQueryTabs, CWebLayer);
LOOM_REGISTER_KIND(CWebjQueryTabs, 56, "Tabs", KindRole::Tabs, {KindTrait::PanelContainer});

CWebjQueryTabs::CWebjQueryTabs() = default;
CWebjQueryTabs::CWebjQueryTabs(const wxRect& rect) : CWebLayer(rect) {}

int CWebjQueryTabs::GetRelationSetting(CLoomObject::ContainerRelations::Setting setting) const {
  switch (setting) {
    case kTabLayout:
      return m_positionChildren;
    case kActivePanel:
      return m_currentPanel;
    default:
      return CWebLayer::GetRelationSetting(setting);
  }
}

std::vector<int> CWebjQueryTabs::GetRelationChildIds(int panel) const {
  if (panel == -1) return CWebLayer::GetRelationChildIds(panel);
  if (panel < 0 || panel >= kMaxPanels) return {};
  return m_panelIds[panel];
}

// The child leaves the container and whichever panel held it.
bool CWebjQueryTabs::RemoveChild(int childId) {
  const bool removed = CWebLayer::RemoveChild(childId);
  for (auto& ids : m_panelIds) ids.erase(std::remove(ids.begin(), ids.end(), childId), ids.end());
  return removed;
}

CLoomObject* CWebjQueryTabs::Clone(CLoomDoc* doc, CLoomPage* page) const {
  CLoomObject* copy = CWebLayer::Clone(doc, page);
  if (auto* same = wxDynamicCast(copy, CWebjQueryTabs)) {
    static_cast<CWebjQueryTabsFields&>(*same) = *this;
  }
  return copy;
}

bool CWebjQueryTabs::Serialize(wxSerialize& ar) {
  if (!CWebLayer::Serialize(ar)) return false;
  const bool ok = CRecordWalker::Part(ar, [this](CRecordWalker& io) {
    io.Int(m_currentPanel);
    io.Int(m_panelCount);
    for (std::vector<int>& ids : m_panelIds) io.IdList(ids);
  });
  // A damaged count must not reach the panel arrays.
  if (m_panelCount < 1) m_panelCount = 1;
  if (m_panelCount > kMaxPanels) m_panelCount = kMaxPanels;
  if (m_currentPanel < -1 || m_currentPanel >= m_panelCount) m_currentPanel = 0;
  return ok;
}
