// Fuzz target of the tree record readers: menu items, file items and the
// headline list. The first input byte picks the record (low two bits), the
// project format version of a menu item (next two bits) and whether the
// archive carries a document (bit 4); the rest is an archive stream (header
// included). Whatever the stream holds, reading must end without a crash or
// a deep recursion, and whatever was read must survive a write and a second
// read unchanged, with the same bytes written both times.

#include <wx/init.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "records/FileItem.h"
#include "records/HeadLine.h"
#include "records/MenuBarItem.h"
#include "util/Serialize.h"

namespace {

using Bytes = std::vector<unsigned char>;

template <typename Fill>
Bytes Write(Fill fill) {
  wxMemoryOutputStream out;
  {
    wxSerialize ar(out);
    if (!fill(ar)) std::abort();  // writing a value read back must not fail
  }
  Bytes b(out.GetLength());
  if (!b.empty()) out.CopyTo(b.data(), b.size());
  return b;
}

// Writes the value, reads it into a fresh one, writes that again.
template <typename T, typename Io, typename Same>
void CheckRoundTrip(T& value, Io io, Same same) {
  const Bytes first = Write([&](wxSerialize& ar) { return io(ar, value); });
  wxMemoryInputStream in(first.data(), first.size());
  wxSerialize ar(in);
  T back;
  if (!io(ar, back)) std::abort();
  if (!same(back, value)) std::abort();
  const Bytes second = Write([&](wxSerialize& a) { return io(a, back); });
  if (second != first) std::abort();
}

int Depth(const CMenuBarItem& item) {
  int deepest = 0;
  for (const CMenuBarItem* child : item.m_children) {
    const int d = Depth(*child);
    if (d > deepest) deepest = d;
  }
  return deepest + 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = [] {
    wxInitialize();
    wxLog::EnableLogging(false);
    return true;
  }();
  (void)ready;
  if (size == 0) return 0;
  const int control = data[0];
  static const int kVersions[] = {479, 579, 979, kVerMenuItemCurrent};
  const int version = kVersions[(control >> 2) & 3];
  const bool withDocument = (control & 16) != 0;
  wxMemoryInputStream in(data + 1, size - 1);
  wxSerialize ar(in);

  switch (control & 3) {
    case 0: {
      CMenuBarItem item;
      item.Serialize(ar, version, withDocument);
      if (Depth(item) > kMaxMenuItemDepth) std::abort();
      CheckRoundTrip(
          item,
          [&](wxSerialize& a, CMenuBarItem& v) { return v.Serialize(a, kVerMenuItemCurrent, withDocument); },
          [](const CMenuBarItem& x, const CMenuBarItem& y) { return x == y; });
      // Item strings of what was read parse back to the same fields.
      CMenuBarItem parsed;
      const wxString text = MenuItemString(item, true);
      ParseMenuItemString(text, true, parsed);
      if (MenuItemString(parsed, true) != text) std::abort();
      item.GetAccessPhp(true);
      break;
    }
    case 1: {
      CFileItemArray items;
      SerializeFileItemArray(ar, items);
      CheckRoundTrip(
          items, [](wxSerialize& a, CFileItemArray& v) { return SerializeFileItemArray(a, v); },
          [](const CFileItemArray& x, const CFileItemArray& y) {
            if (x.GetCount() != y.GetCount()) return false;
            for (size_t i = 0; i < x.GetCount(); ++i) {
              if (x[i] != y[i]) return false;
            }
            return true;
          });
      break;
    }
    case 2: {
      CHeadLineArray headlines;
      SerializeHeadLineArray(ar, headlines);
      CheckRoundTrip(
          headlines, [](wxSerialize& a, CHeadLineArray& v) { return SerializeHeadLineArray(a, v); },
          [](const CHeadLineArray& x, const CHeadLineArray& y) {
            if (x.GetCount() != y.GetCount()) return false;
            for (size_t i = 0; i < x.GetCount(); ++i) {
              if (x[i] != y[i]) return false;
            }
            return true;
          });
      break;
    }
    default: {
      CFileItem item;
      item.Serialize(ar);
      CheckRoundTrip(
          item, [](wxSerialize& a, CFileItem& v) { return v.Serialize(a); },
          [](const CFileItem& x, const CFileItem& y) { return x == y; });
      break;
    }
  }
  return 0;
}
