#include "core/LoomPage.h"

#include "core/LoomObject.h"

#include <algorithm>
#include <set>

CLoomPage::CLoomPage() = default;
CLoomPage::~CLoomPage() = default;

CLoomObject* CLoomPage::AddObject(std::unique_ptr<CLoomObject> object) {
  if (!object) return nullptr;
  object->SetPage(this);
  object->SetDocument(m_document);
  m_objects.push_back(std::move(object));
  return m_objects.back().get();
}

std::unique_ptr<CLoomObject> CLoomPage::RemoveObject(CLoomObject* object) {
  auto it = std::find_if(m_objects.begin(), m_objects.end(),
                         [object](const std::unique_ptr<CLoomObject>& o) { return o.get() == object; });
  if (it == m_objects.end()) return nullptr;
  std::unique_ptr<CLoomObject> owned = std::move(*it);
  m_objects.erase(it);
  return owned;
}

CLoomObject* CLoomPage::FindObjectById(int id) const {
  for (const auto& o : m_objects)
    if (o->GetId() == id) return o.get();
  return nullptr;
}

int CLoomPage::GetFreeObjectId() const {
  std::set<int> used;
  for (const auto& o : m_objects) used.insert(o->GetId());
  int id = 1;
  while (used.count(id)) ++id;
  return id;
}

wxString CLoomPage::MakeUniqueObjectName(const wxString& base) const {
  std::set<wxString> used;
  for (const auto& o : m_objects) used.insert(o->GetName());
  for (int n = 1;; ++n) {
    wxString name = base + wxString::Format("%d", n);
    if (!used.count(name)) return name;
  }
}

wxColour CLoomPage::GetEffectiveBackgroundColour() const {
  if (m_masterPage && m_masterPage != this && !m_masterPageOff) return m_masterPage->m_backgroundColour;
  return m_backgroundColour;
}
