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
  if (archive.IsStoring()) {
    if (!archive.WriteInt(static_cast<int>(guides.size()))) return false;
    for (CGuideLine& guide : guides) {
      if (!guide.Serialize(archive)) return false;
    }
    return archive.IsOk();
  }
  int count = 0;
  if (!archive.ReadInt(count) || count < 0) return false;
  for (int i = 0; i < count; ++i) {
    CGuideLine guide;
    if (!guide.Serialize(archive)) return false;
    guides.push_back(guide);
  }
  return archive.IsOk();
}
