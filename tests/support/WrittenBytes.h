#pragma once
// The bytes a record writes: a writing archive over a memory stream, filled
// by the caller, closed, and the stream's bytes returned. Record tests compare
// them with what ArchiveEncoder builds from the layout alone.

#include <gtest/gtest.h>
#include <wx/mstream.h>

#include <algorithm>
#include <climits>

#include <vector>

#include "util/Serialize.h"

namespace loomtest {

using Bytes = std::vector<unsigned char>;

// Byte comparison that names the first offset that differs.
inline ::testing::AssertionResult SameBytes(const Bytes& actual, const Bytes& expected) {
  const size_t n = std::min(actual.size(), expected.size());
  for (size_t i = 0; i < n; ++i) {
    if (actual[i] != expected[i]) {
      return ::testing::AssertionFailure() << "first difference at offset " << i << ": " << int(actual[i])
                                           << " instead of " << int(expected[i]);
    }
  }
  if (actual.size() != expected.size()) {
    return ::testing::AssertionFailure() << "size " << actual.size() << " instead of " << expected.size();
  }
  return ::testing::AssertionSuccess();
}

inline Bytes StreamBytes(const wxMemoryOutputStream& out) {
  Bytes b(out.GetLength());
  if (!b.empty()) out.CopyTo(b.data(), b.size());
  return b;
}

// The bytes, whether or not the archive stayed ok (for tests that look at
// what a failing write left behind, or check the result themselves).
template <typename F>
Bytes WrittenRaw(F fill) {
  wxMemoryOutputStream out;
  {
    wxSerialize ar(out);
    fill(ar);
  }
  return StreamBytes(out);
}

// The bytes; the archive must still be ok afterwards.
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

// A list record against its fixture, both ways: writing `expected` and then
// a sentinel int gives the fixture's bytes; reading the fixture into `read`
// gives `expected` and stops exactly at the sentinel; writing what was read
// gives the fixture again. `serialize(ar, list)` reads or writes by the
// archive's direction and answers whether it succeeded.
template <typename List, typename Serialize>
void ExpectListRoundTrip(const Bytes& fixture, const List& expected, List read, Serialize serialize) {
  constexpr int kSentinel = 0x5A5A;
  const auto write = [&](List list) {
    return Written([&](wxSerialize& ar) {
      EXPECT_TRUE(serialize(ar, list));
      ar.WriteInt(kSentinel);
    });
  };
  EXPECT_EQ(write(expected), fixture);
  wxMemoryInputStream in(fixture.data(), fixture.size());
  wxSerialize ar(in);
  ASSERT_TRUE(serialize(ar, read));
  EXPECT_EQ(read, expected);
  int tail = 0;
  EXPECT_TRUE(ar.ReadInt(tail));
  EXPECT_EQ(tail, kSentinel);
  EXPECT_EQ(write(read), fixture);
}

}  // namespace loomtest
