#pragma once
// Breakpoints of a responsive page.
//
// Besides its normal ("default") layout a page keeps a list of breakpoints: a
// device width, with an optional orientation, at which the page may have
// another size, other ruler guides, another page style and, for every page
// object, another visibility, rectangle and style (CBreakPointState). The page
// owns the list, the index of the active breakpoint and a breakpoint-shaped
// record of its default layout. Switching breakpoints clears the breakpoint
// being left, fills it again from the current objects (AddObjectState) and
// applies the states of the one entered; the responsive CSS writer reads the
// states through GetObjectState.
//
// "Not set" values: a state whose style has background mode -1 carries no
// style, a state whose rectangle is all zero carries no rectangle; the object
// then keeps what it inherits from the wider breakpoints or the default
// layout. The page style of a new breakpoint has font size -1, background mode
// -1 and no background colour. All of them survive copies and the record.
//
// Record layouts: docs/file-format.md ("Breakpoint record", "Breakpoint state
// record").

#include "core/GuideLine.h"
#include "core/LoomStyle.h"

#include <wx/gdicmn.h>
#include <wx/object.h>

#include <array>
#include <vector>

class wxSerialize;

// One object's state at one breakpoint.
class CBreakPointState : public wxObject {
 public:
  // Object id 0, not visible, no rectangle, a default style with background
  // mode -1 (no style).
  CBreakPointState();
  CBreakPointState(const CBreakPointState& other);
  CBreakPointState& operator=(const CBreakPointState& other);
  ~CBreakPointState() override;

  // The record, both directions; the style is read only from files of format
  // version 400 and later (older states keep background mode -1). True when
  // every item was read or written; a failed read stops there and leaves the
  // fields not reached as they were.
  virtual bool Serialize(wxSerialize& archive);

  // A rectangle is stored (not all four values 0).
  bool HasRect() const;
  // A style is stored (background mode of slot 0 other than -1).
  bool HasStyle() const { return style.backgroundMode[0] != CLoomStyle::kBackgroundNone; }

  int objectId;
  wxRect rect;  // page pixels; all zero: no rectangle here
  bool visible;
  CLoomStyle style;  // background mode -1: no style here

 private:
  wxDECLARE_DYNAMIC_CLASS(CBreakPointState);
};

// One breakpoint of a page.
class CBreakPoint : public wxObject {
 public:
  enum Orientation { kOrientationNone = 0, kOrientationLandscape = 1, kOrientationPortrait = 2 };

  // Five integers that travel with the breakpoint and its record. The third
  // serves the breakpoint manager of the named-style editor as a variant tag:
  // it holds the index of the named style's responsive variant the breakpoint
  // stands for, and the default (80) marks a breakpoint made by Add.
  static constexpr int kExtraCount = 5;
  static constexpr int kVariantTagIndex = 2;
  static constexpr int kVariantTagNew = 80;

  // Width, page size and orientation 0; the five integers 10, 10, 80, 12, 2;
  // a page style with font size -1, background mode -1 and no background
  // colour; no guides, no states.
  CBreakPoint();
  // Deep copies: the guides and states are copied in order.
  CBreakPoint(const CBreakPoint& other);
  CBreakPoint& operator=(const CBreakPoint& other);
  ~CBreakPoint() override;

  // Becomes a deep copy of the other breakpoint; itself changes nothing.
  void Assign(const CBreakPoint& other);
  // A new heap copy, owned by the caller.
  CBreakPoint* Clone() const;

  // Removes every guide and every object state; width, page size,
  // orientation, the five integers and the page style stay.
  void Clear();

  // Appends a state with copies of the values. An existing state of the same
  // object is not looked for: callers replacing a state remove it first.
  void AddObjectState(int objectId, bool visible, const wxRect& rect, const CLoomStyle& style);
  // Removes the first state of the object, keeping the others in order.
  void RemoveObjectState(int objectId);
  // The first state of the object, or null.
  const CBreakPointState* FindObjectState(int objectId) const;
  CBreakPointState* FindObjectState(int objectId);

  // The object's state here, onto values the caller pre-loads with the
  // object's own:
  // - no state: visible becomes the opposite of the "HideNewObjects"
  //   preference (HideNewObjects()); rect and style stay; false.
  // - a state: visible becomes its flag; its style is assigned when it has
  //   one; its rectangle is copied when it has one, and only then the result
  //   is true.
  bool GetObjectState(int objectId, bool& visible, wxRect& rect, CLoomStyle& style) const;
  // The first state of the object has a rectangle.
  bool HasObjectRect(int objectId) const;

  // The record, both directions. Reading appends the guides and states it
  // reads (readers use a new breakpoint); the page style is read only from
  // files of format version 400 and later. True when every item was read or
  // written; a damaged record stops at the first failed read (a negative
  // count fails it too) and keeps what was read completely.
  virtual bool Serialize(wxSerialize& archive);

  // The application preference "HideNewObjects": an object without a state
  // at a breakpoint counts as hidden there. The application sets it at start
  // and when the preferences change; off by default.
  static bool HideNewObjects();
  static void SetHideNewObjects(bool hide);

  int width;        // device width in pixels
  int pageWidth;    // 0 keeps the page's own width
  int pageHeight;   // 0 keeps the page's own height
  int orientation;  // Orientation
  CLoomStyle pageStyle;
  CGuideLineList guideLines;
  std::array<int, kExtraCount> extra;
  std::vector<CBreakPointState> states;  // insertion order; ids may repeat

 private:
  wxDECLARE_DYNAMIC_CLASS(CBreakPoint);
};

using CBreakPointList = std::vector<CBreakPoint>;

// A page's breakpoint list: an `i` count, then that many breakpoint records.
// Reading replaces the list; a negative count or a breakpoint that fails ends
// the read with false, keeping the breakpoints read completely before it. The
// list only grows with records that are really there.
bool SerializeBreakPointList(wxSerialize& archive, CBreakPointList& breakpoints);
