#pragma once
// The record part that a page-object class adds behind its base's record.
//
// Every class writes its own fields between object markers of their own, so
// a reader passes over fields that a newer writer added to that class and the
// next class's part still starts where it should. Reading stops at the first
// item that fails; the fields not reached keep their values, so the object
// stays usable.

#include <wx/string.h>

#include <utility>
#include <vector>

#include "util/Serialize.h"

namespace loomobjects {

// The largest id list a record may hold; a longer count is damage.
constexpr wxUint32 kMaxIdListCount = 100000;

class PartIO {
 public:
  explicit PartIO(wxSerialize& ar) : m_ar(ar), m_storing(ar.IsStoring()) {}

  bool Storing() const { return m_storing; }
  bool Ok() const { return m_ok; }

  PartIO& Int(int& value) {
    if (m_ok) m_ok = m_storing ? m_ar.WriteInt(value) : m_ar.ReadInt(value);
    return *this;
  }
  PartIO& Bool(bool& value) {
    if (m_ok) m_ok = m_storing ? m_ar.WriteBool(value) : m_ar.ReadBool(value);
    return *this;
  }
  PartIO& String(wxString& value) {
    if (m_ok) m_ok = m_storing ? m_ar.WriteString(value) : m_ar.ReadString(value);
    return *this;
  }
  // An unsigned value stored as a 32-bit int item.
  PartIO& Unsigned(unsigned int& value) {
    int v = static_cast<int>(value);
    Int(v);
    if (m_ok) value = static_cast<unsigned int>(v);
    return *this;
  }
  // A count (uint32) and that many int items. Reading replaces the list only
  // when the whole list was read.
  PartIO& IdList(std::vector<int>& ids) {
    if (!m_ok) return *this;
    if (m_storing) {
      m_ok = m_ar.WriteUint32(static_cast<wxUint32>(ids.size()));
      for (int id : ids) {
        if (!m_ok) break;
        m_ok = m_ar.WriteInt(id);
      }
      return *this;
    }
    wxUint32 count = 0;
    m_ok = m_ar.ReadUint32(count) && count <= kMaxIdListCount;
    std::vector<int> read;
    for (wxUint32 i = 0; m_ok && i < count; ++i) {
      int id = 0;
      m_ok = m_ar.ReadInt(id);
      if (m_ok) read.push_back(id);
    }
    if (m_ok) ids = std::move(read);
    return *this;
  }

 private:
  wxSerialize& m_ar;
  bool m_storing;
  bool m_ok = true;
};

// Writes or reads one class's part: "<", the fields, ">". False when any of it
// failed.
template <typename Fields>
bool SerializePart(wxSerialize& ar, Fields&& fields) {
  if (!ar.EnterObject()) return false;
  PartIO io(ar);
  fields(io);
  if (!io.Ok()) return false;
  return ar.LeaveObject() && ar.IsOk();
}

}  // namespace loomobjects
