// Fuzz target of the hyperlink style record. The first two bytes pick the
// project format version the record is read with; the rest is an archive
// stream. Whatever is read must write a record that reads back and writes
// again byte for byte.

#include "records/HyperLinkStyle.h"
#include "util/Serialize.h"

#include <wx/init.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

std::vector<unsigned char> Write(CHyperLinkStyle& style) {
  wxMemoryOutputStream out;
  {
    wxSerialize ar(out);
    style.Serialize(ar);
  }
  std::vector<unsigned char> bytes(out.GetLength());
  out.CopyTo(bytes.data(), bytes.size());
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static wxInitializer init;
  wxLog::EnableLogging(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const int version = (data[0] << 8 | data[1]) % 1400;
  CHyperLinkStyle style;
  {
    wxMemoryInputStream in(data + 2, size - 2);
    wxSerialize ar(in);
    style.Serialize(ar, version);
  }
  const std::vector<unsigned char> once = Write(style);
  CHyperLinkStyle back;
  {
    wxMemoryInputStream in(once.data(), once.size());
    wxSerialize ar(in);
    if (!back.Serialize(ar, CHyperLinkStyle::kVerNewest)) abort();
  }
  const std::vector<unsigned char> twice = Write(back);
  if (twice != once) abort();
  CHyperLinkStyle copy(back);
  copy = copy;
  return 0;
}
