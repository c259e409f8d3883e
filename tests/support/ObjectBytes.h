#pragma once
// A page object's record as bytes at the current format version, and back.

#include <gtest/gtest.h>
#include <wx/mstream.h>

#include <vector>

#include "core/LoomObject.h"
#include "support/WrittenBytes.h"
#include "util/FormatVersion.h"
#include "util/Serialize.h"

namespace loomtest {

inline std::vector<unsigned char> StoreObject(CLoomObject& object) {
  wxMemoryOutputStream out;
  {
    wxSerialize ar(out);
    ar.SetFormatVersion(kFormatVersionCurrent);
    EXPECT_TRUE(object.Serialize(ar));
  }
  return StreamBytes(out);
}

inline bool LoadObject(CLoomObject& object, const std::vector<unsigned char>& bytes) {
  wxMemoryInputStream in(bytes.data(), bytes.size());
  wxSerialize ar(in);
  ar.SetFormatVersion(kFormatVersionCurrent);
  return object.Serialize(ar);
}

}  // namespace loomtest
