#include "core/GuideLine.h"

#include "util/RecordWalker.h"
#include "util/Serialize.h"

wxIMPLEMENT_DYNAMIC_CLASS(CGuideLine, wxObject);

CGuideLine::CGuideLine() : horizontal(true), position(-1), locked(false) {}

CGuideLine::CGuideLine(const CGuideLine& other)
    : wxObject(), horizontal(other.horizontal), position(other.position), locked(other.locked) {}

CGuideLine& CGuideLine::operator=(const CGuideLine& other) {
  if (this != &other) {
    horizontal = other.horizontal;
    position = other.position;
    locked = other.locked;
  }
  return *this;
}

CGuideLine::~CGuideLine() = default;

CGuideLine* CGuideLine::Clone() const { return new CGuideLine(*this); }

bool CGuideLine::Serialize(wxSerialize& archive) {
  CRecordWalker io(archive);
  io.Bool(horizontal).Int(position).Bool(locked);
  return io.Ok();
}

bool SerializeGuideLineList(wxSerialize& archive, CGuideLineList& guides) {
  // Reading appends to the list.
  return CRecordWalker(archive).RecordList(guides).Ok();
}
