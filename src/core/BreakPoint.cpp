#include "core/BreakPoint.h"

#include "util/FormatVersions.h"
#include "util/RecordWalker.h"
#include "util/Serialize.h"

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(CBreakPointState, wxObject);
wxIMPLEMENT_DYNAMIC_CLASS(CBreakPoint, wxObject);

namespace {

bool g_hideNewObjects = false;

// A style copied as it is. CLoomStyle's own copy keeps the target's padding
// and margin where the source's are not set (-1), which would turn "not set"
// into the default spacing; a breakpoint's copy must not change what the page
// generates.
void CopyStyleExactly(CLoomStyle& target, const CLoomStyle& source) {
  target = source;
  target.padding = source.padding;
  target.margin = source.margin;
}

}  // namespace

// ---- CBreakPointState ---------------------------------------------------------

CBreakPointState::CBreakPointState() : objectId(0), rect(0, 0, 0, 0), visible(false) {
  style.backgroundMode[0] = CLoomStyle::kBackgroundNone;
}

CBreakPointState::CBreakPointState(const CBreakPointState& other)
    : wxObject(), objectId(other.objectId), rect(other.rect), visible(other.visible) {
  CopyStyleExactly(style, other.style);
}

CBreakPointState& CBreakPointState::operator=(const CBreakPointState& other) {
  if (this != &other) {
    objectId = other.objectId;
    rect = other.rect;
    visible = other.visible;
    CopyStyleExactly(style, other.style);
  }
  return *this;
}

CBreakPointState::~CBreakPointState() = default;

bool CBreakPointState::HasRect() const {
  return rect.x != 0 || rect.y != 0 || rect.width != 0 || rect.height != 0;
}

bool CBreakPointState::Serialize(wxSerialize& archive) {
  CRecordWalker io(archive);
  io.Int(objectId).Bool(visible).Int(rect.x).Int(rect.y).Int(rect.width).Int(rect.height);
  if (!io.Ok()) return false;
  if (!io.Has(kVerBreakPointStyle)) return true;
  return style.Serialize(archive);
}

// ---- CBreakPoint ----------------------------------------------------------------

bool CBreakPoint::HideNewObjects() { return g_hideNewObjects; }
void CBreakPoint::SetHideNewObjects(bool hide) { g_hideNewObjects = hide; }

CBreakPoint::CBreakPoint()
    : width(0),
      pageWidth(0),
      pageHeight(0),
      orientation(kOrientationNone),
      extra{10, 10, kVariantTagNew, 12, 2} {
  pageStyle.fontSize = CLoomStyle::kNotSet;
  pageStyle.backgroundMode[0] = CLoomStyle::kBackgroundNone;
  pageStyle.backgroundColour[0] = wxNullColour;
}

CBreakPoint::CBreakPoint(const CBreakPoint& other) : CBreakPoint() { Assign(other); }

CBreakPoint& CBreakPoint::operator=(const CBreakPoint& other) {
  Assign(other);
  return *this;
}

CBreakPoint::~CBreakPoint() = default;

void CBreakPoint::Assign(const CBreakPoint& other) {
  if (this == &other) return;
  Clear();
  width = other.width;
  pageWidth = other.pageWidth;
  pageHeight = other.pageHeight;
  orientation = other.orientation;
  extra = other.extra;
  CopyStyleExactly(pageStyle, other.pageStyle);
  guideLines = other.guideLines;
  states = other.states;
}

CBreakPoint* CBreakPoint::Clone() const { return new CBreakPoint(*this); }

void CBreakPoint::Clear() {
  guideLines.clear();
  states.clear();
}

void CBreakPoint::AddObjectState(int objectId, bool visible, const wxRect& rect, const CLoomStyle& style) {
  CBreakPointState& state = states.emplace_back();
  state.objectId = objectId;
  state.visible = visible;
  state.rect = rect;
  CopyStyleExactly(state.style, style);
}

void CBreakPoint::RemoveObjectState(int objectId) {
  auto it = std::find_if(states.begin(), states.end(),
                         [objectId](const CBreakPointState& s) { return s.objectId == objectId; });
  if (it != states.end()) states.erase(it);
}

const CBreakPointState* CBreakPoint::FindObjectState(int objectId) const {
  for (const CBreakPointState& s : states)
    if (s.objectId == objectId) return &s;
  return nullptr;
}

CBreakPointState* CBreakPoint::FindObjectState(int objectId) {
  for (CBreakPointState& s : states)
    if (s.objectId == objectId) return &s;
  return nullptr;
}

bool CBreakPoint::GetObjectState(int objectId, bool& visible, wxRect& rect, CLoomStyle& style) const {
  const CBreakPointState* state = FindObjectState(objectId);
  if (state == nullptr) {
    visible = !HideNewObjects();
    return false;
  }
  visible = state->visible;
  if (state->HasStyle()) style = state->style;
  if (!state->HasRect()) return false;
  rect = state->rect;
  return true;
}

bool CBreakPoint::HasObjectRect(int objectId) const {
  const CBreakPointState* state = FindObjectState(objectId);
  return state != nullptr && state->HasRect();
}

bool CBreakPoint::Serialize(wxSerialize& archive) {
  CRecordWalker io(archive);
  io.Int(width).Int(pageWidth).Int(pageHeight);
  // Guides and states are read straight into the entries they become, so a
  // style's "not set" values arrive as they were stored; an entry whose
  // record fails is dropped again.
  io.RecordList(guideLines).RecordList(states);
  for (int& value : extra) io.Int(value);
  io.Int(orientation);
  if (!io.Ok()) return false;
  if (!io.Has(kVerBreakPointStyle)) return true;
  return pageStyle.Serialize(archive);
}

bool SerializeBreakPointList(wxSerialize& archive, CBreakPointList& breakpoints) {
  if (!archive.IsStoring()) breakpoints.clear();
  return CRecordWalker(archive).RecordList(breakpoints).Ok();
}
