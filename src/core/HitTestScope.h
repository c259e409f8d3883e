#pragma once
// CHitTestScope: while one is open on a page, the parent look-ups of that
// page's objects (CLoomObject::GetParent and the container walks) read an
// index of the page's object ids, built at the first look-up, and the answers
// of CLoomObject::IsVisible and IsVisibleInContainer are kept per object. So
// one hit test over a page of many nested objects finds each parent without
// scanning the page and walks each chain of containers once, not once per
// object under the mouse. The page's objects, their ids, parents, visibility
// and container settings must not change while the scope is open (the repair
// of an object named as its own parent drops the kept answers itself). One
// scope is active per thread: a scope opened while another is active does
// nothing.

#include <unordered_map>
#include <utility>
#include <vector>

class CLoomObject;
class CLoomPage;

class CHitTestScope {
 public:
  explicit CHitTestScope(const CLoomPage* page);
  ~CHitTestScope();
  CHitTestScope(const CHitTestScope&) = delete;
  CHitTestScope& operator=(const CHitTestScope&) = delete;

  // The active scope of this thread when it is open on the page, or null.
  static CHitTestScope* For(const CLoomPage* page);

  // The page's first object in list order with the id, or null: what the
  // document's FindObjectById answers.
  CLoomObject* FirstWithId(int id);
  // The ids of the page's objects in list order, read by a caller that walks
  // the objects anyway: the index is then built from them without visiting
  // the objects again.
  void SetIds(std::vector<int> ids) { m_ids = std::move(ids); }

  // Kept answers of IsVisible and IsVisibleInContainer: -1 when none is
  // kept, else 0 or 1. Forget drops them all.
  enum Answer { kVisible, kShownInContainer, kAnswerCount };
  int Known(Answer which, const CLoomObject* object);
  void Keep(Answer which, const CLoomObject* object, bool answer);
  void Forget();

 private:
  void BuildIndex();
  // The object's place in the table by id when it is the first of its id
  // there, else -1.
  int SlotOf(const CLoomObject* object);

  const CLoomPage* m_page;
  bool m_active = false;
  bool m_indexed = false;
  // Ids from m_lowestId up, when they lie close together; a map otherwise.
  int m_lowestId = 0;
  std::vector<CLoomObject*> m_dense;
  std::unordered_map<int, CLoomObject*> m_sparse;
  std::vector<int> m_ids;
  // Kept answers by slot (-1 none), and by object for objects without one.
  std::vector<signed char> m_kept[kAnswerCount];
  std::unordered_map<const CLoomObject*, bool> m_keptApart[kAnswerCount];
};
