#pragma once
// The bytes a record writes: a writing archive over a memory stream, filled
// by the caller, closed, and the stream's bytes returned. Record tests compare
// them with what ArchiveEncoder builds from the layout alone.

#include <gtest/gtest.h>
#include <wx/mstream.h>

#include <vector>

#include "util/Serialize.h"

namespace loomtest {

using Bytes = std::vector<unsigned char>;

inline Bytes StreamBytes(const wxMemoryOutputStream& out) {
  Bytes b(out.GetLength());
  if (!b.empty()) out.CopyTo(b.data(), b.size());
  return b;
}

template <typename F>
Bytes Written(F fill) {
  wxMemoryOutputStream out;
  {
    wxSerialize ar(out);
    fill(ar);
    EXPECT_TRUE(ar.IsOk());
  }
  return StreamBytes(out);
}

}  // namespace loomtest
