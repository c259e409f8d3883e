#pragma once
// The master-page merge. A page may use another page of the site as its
// master: as a "Master Page" (type 1) it takes over the master page's page
// settings and is written from its own objects; as a "Master Frame" (type 0)
// its objects are written into the master page's content placeholder, the
// master page's objects around them.
//
// While a frame is merged the master page's objects carry their id plus
// kMasterObjectIdOffset (their child id lists too), belong to the page being
// written and may be moved out of the way of content that outgrows the
// placeholder; the page's objects are moved into the placeholder. Nothing of
// this outlives the merge: CMasterFrameMerge puts every object back as it was
// when it goes, whatever happened in between, so generating never changes
// the project.

#include "core/BreakPoint.h"
#include "core/LoomObject.h"

#include <wx/string.h>

#include <memory>
#include <vector>

class CHtmlGenerator;
class CLoomDoc;
class CLoomPage;
class CLoomPageItem;

// What the merge asks of page objects beyond CLoomObject. Container and
// merged-object classes implement it beside CLoomObject; an object that does
// not has neither child ids nor members.
class CMasterMergeParts {
 public:
  virtual ~CMasterMergeParts() = default;
  // Adds `delta` to every id of the object's child id lists: a container's
  // children, every panel of a tab control, the columns of a layout grid,
  // the cells of a flex grid.
  virtual void ShiftChildIds(int /*delta*/) {}
  // A merged object moves its member objects by the same amounts as itself.
  virtual void MoveMembers(int /*dx*/, int /*dy*/) {}
};

// The master page item the page's settings name ("Enable Master Page" and a
// "smartlink://page" link followed by its five-digit page id), or null.
CLoomPageItem* FindMasterPageItem(const CLoomDoc& doc, const CLoomPage& page);

// Takes over the master page's settings into a generator filled from the
// page: for type "Master Page" (MergeMasterPageSettings) and, once the
// objects are merged, for type "Master Frame" (MergeMasterFrameSettings).
// Only the generator changes. (MasterSettings.cpp)
void MergeMasterPageSettings(const CLoomPage& page, const CLoomPage& master, CHtmlGenerator& generator);
void MergeMasterFrameSettings(CLoomDoc& doc, CLoomPage& page, CLoomPage& master, CHtmlGenerator& generator);

// One page merged into its master frame.
class CMasterFrameMerge {
 public:
  CMasterFrameMerge(CLoomDoc& doc, CLoomPageItem& item, CHtmlGenerator& generator);
  // Puts every object, the master page's breakpoint and the document's record
  // of the merge back as they were.
  ~CMasterFrameMerge();
  CMasterFrameMerge(const CMasterFrameMerge&) = delete;
  CMasterFrameMerge& operator=(const CMasterFrameMerge&) = delete;

  // Merges the objects of both pages and the master page's settings into the
  // generator. False, with nothing changed, when the page has no master
  // frame: no master page, a master of type "Master Page" (whose settings are
  // then copied into the generator) or a master page without a content
  // placeholder.
  bool Begin();

  // The merged objects in the order they are written; the page's objects
  // take the placeholder's place.
  CLoomObjectList& GetObjects() { return m_objects; }
  // The placeholder sits in a grid container: the page's content is moved to
  // the insert point the placeholder writes into its container.
  bool IsInGrid() const { return m_grid; }

  // The opening markup of the element that stands for a placeholder with a
  // border, a background, a shadow, a scrolling layout or a grid container
  // around the page's content.
  static wxString GetWrapperStart(const CLoomObject& placeholder, bool grid);

 private:
  struct SavedObject {
    CLoomObject* object;
    wxRect rect;
    int dx = 0, dy = 0;   // how far its members were moved
    bool master = false;  // id, page and child ids shifted
    CLoomPage* page = nullptr;
  };
  void Restore();
  void MoveObject(SavedObject& saved, long long dx, long long dy);

  CLoomDoc& m_doc;
  CLoomPageItem& m_item;
  CHtmlGenerator& m_generator;
  CLoomPage* m_master = nullptr;
  int m_masterBreakpoint = -1;
  bool m_breakpointSwitched = false;
  // The master page's breakpoint records as they were: switching layouts
  // stores the objects' states into them anew.
  CBreakPointList m_savedBreakpoints;
  CBreakPoint m_savedDefaultLayout;
  bool m_recorded = false;
  CLoomPage* m_previousMasterPage = nullptr;
  CLoomPageItem* m_previousMergingItem = nullptr;
  bool m_grid = false;
  std::vector<SavedObject> m_saved;
  std::vector<std::unique_ptr<CLoomObject>> m_added;  // the wrapper element and the image publisher
  CLoomObjectList m_objects;
};
