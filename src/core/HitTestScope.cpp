#include "core/HitTestScope.h"

#include "core/LoomObject.h"
#include "core/LoomPage.h"

#include <algorithm>
#include <cstdint>

namespace {

thread_local CHitTestScope* t_active = nullptr;
thread_local const CLoomPage* t_activePage = nullptr;

}  // namespace

CHitTestScope::CHitTestScope(const CLoomPage* page) : m_page(page) {
  if (t_active != nullptr || page == nullptr) return;
  m_active = true;
  t_active = this;
  t_activePage = page;
}

CHitTestScope::~CHitTestScope() {
  if (!m_active) return;
  t_active = nullptr;
  t_activePage = nullptr;
}

CHitTestScope* CHitTestScope::For(const CLoomPage* page) {
  return page != nullptr && page == t_activePage ? t_active : nullptr;
}

CLoomObject* CHitTestScope::FirstWithId(int id) {
  if (!m_indexed) BuildIndex();
  if (!m_dense.empty() || m_sparse.empty()) {
    const std::int64_t slot = std::int64_t(id) - m_lowestId;
    return slot >= 0 && slot < std::int64_t(m_dense.size()) ? m_dense[size_t(slot)] : nullptr;
  }
  const auto it = m_sparse.find(id);
  return it != m_sparse.end() ? it->second : nullptr;
}

int CHitTestScope::SlotOf(const CLoomObject* object) {
  if (!m_indexed) BuildIndex();
  if (m_dense.empty()) return -1;
  const std::int64_t slot = std::int64_t(object->GetId()) - m_lowestId;
  if (slot < 0 || slot >= std::int64_t(m_dense.size()) || m_dense[size_t(slot)] != object) return -1;
  return int(slot);
}

int CHitTestScope::Known(Answer which, const CLoomObject* object) {
  const int slot = SlotOf(object);
  if (slot >= 0) return m_kept[which].empty() ? -1 : m_kept[which][size_t(slot)];
  const auto it = m_keptApart[which].find(object);
  return it != m_keptApart[which].end() ? int(it->second) : -1;
}

void CHitTestScope::Keep(Answer which, const CLoomObject* object, bool answer) {
  const int slot = SlotOf(object);
  if (slot >= 0) {
    if (m_kept[which].empty()) m_kept[which].assign(m_dense.size(), -1);
    m_kept[which][size_t(slot)] = answer ? 1 : 0;
  } else {
    m_keptApart[which][object] = answer;
  }
}

void CHitTestScope::Forget() {
  for (int which = 0; which < kAnswerCount; ++which) {
    m_kept[which].clear();
    m_keptApart[which].clear();
  }
}

void CHitTestScope::BuildIndex() {
  m_indexed = true;
  const size_t count = m_page->GetObjectCount();
  if (count == 0) return;
  if (m_ids.size() != count) {
    m_ids.resize(count);
    for (size_t i = 0; i < count; ++i) m_ids[i] = m_page->GetObject(i)->GetId();
  }
  const auto [low, high] = std::minmax_element(m_ids.begin(), m_ids.end());
  const int lowest = *low, highest = *high;
  // Ids are usually 1..n: a table by id then costs no more than the list.
  if (std::int64_t(highest) - lowest < 4 * std::int64_t(count) + 64) {
    m_lowestId = lowest;
    m_dense.assign(size_t(std::int64_t(highest) - lowest + 1), nullptr);
    for (size_t i = 0; i < count; ++i) {
      CLoomObject*& slot = m_dense[size_t(std::int64_t(m_ids[i]) - lowest)];
      if (slot == nullptr) slot = m_page->GetObject(i);  // the first of an id wins
    }
    return;
  }
  m_sparse.reserve(count);
  for (size_t i = 0; i < count; ++i) m_sparse.emplace(m_ids[i], m_page->GetObject(i));
}
