// Archive throughput: writing and reading ~50 MB of mixed items (many small
// ones, long strings among them) in memory, through wx memory streams and
// through the archive's own blocks, reported in bytes per second.

#include "util/Serialize.h"

#include <benchmark/benchmark.h>
#include <wx/init.h>
#include <wx/mstream.h>

#include <vector>

namespace {

constexpr size_t kTargetBytes = 50u * 1024 * 1024;

// One group of items, the mix a page-object record has: numbers, flags,
// texts, a colour, a position, a small binary record and a string list.
struct Group {
  wxString name = "Heading text of a page object, 40 chars";
  wxString longText = wxString::FromUTF8(
                          "<p>Gr\xC3\xBC\xC3\x9F"
                          "e \xE2\x82\xAC ") +
                      wxString('x', 200) + "</p>";
  wxArrayString list;
  wxMemoryBuffer record;
  Group() {
    list.Add("nofollow");
    list.Add("class-a class-b");
    list.Add(wxString());
    for (int i = 0; i < 64; ++i) record.AppendByte(static_cast<char>(i));
  }
};

void WriteGroup(wxSerialize& ar, const Group& g, int n) {
  ar.WriteInt(n);
  ar.WriteBool(n & 1);
  ar.WriteDouble(n * 0.25);
  ar.WriteString(g.name);
  ar.WriteString(g.longText);
  ar.WriteUint8(static_cast<wxUint8>(n));
  wxColour c(static_cast<unsigned char>(n), 20, 30);
  SerializeColour(ar, c);
  ar.WriteIntInt(n, -n);
  ar.WriteRecord(g.record);
  wxArrayString list = g.list;
  SerializeArrayString(ar, list);
  ar.WriteArrayString(g.list);
}

bool ReadGroup(wxSerialize& ar) {
  int i = 0, x = 0, y = 0;
  bool b = false;
  double d = 0;
  wxString s1, s2;
  wxUint8 u8 = 0;
  wxColour c;
  wxMemoryBuffer rec;
  wxArrayString list, arr;
  ar.ReadInt(i);
  ar.ReadBool(b);
  ar.ReadDouble(d);
  ar.ReadString(s1);
  ar.ReadString(s2);
  ar.ReadUint8(u8);
  SerializeColour(ar, c);
  ar.ReadIntInt(x, y);
  ar.ReadRecord(rec);
  SerializeArrayString(ar, list);
  ar.ReadArrayString(arr);
  benchmark::DoNotOptimize(d);
  return ar.IsOk();
}

// Writes groups until the stream holds about kTargetBytes; returns the count.
int WriteStream(wxMemoryOutputStream& out) {
  const Group g;
  wxSerialize ar(out, 1, wxEmptyString);
  int n = 0;
  while (static_cast<size_t>(out.GetLength()) < kTargetBytes) WriteGroup(ar, g, n++);
  return n;
}

void BM_ArchiveWrite(benchmark::State& state) {
  wxInitializer init;
  size_t bytes = 0;
  for (auto _ : state) {
    wxMemoryOutputStream out;
    WriteStream(out);
    bytes += static_cast<size_t>(out.GetLength());
    benchmark::DoNotOptimize(out.GetOutputStreamBuffer());
  }
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(BM_ArchiveWrite)->Unit(benchmark::kMillisecond);

// The same items through a vector archive's output blocks.
void BM_ArchiveWriteBlock(benchmark::State& state) {
  wxInitializer init;
  const Group g;
  size_t bytes = 0;
  for (auto _ : state) {
    std::vector<unsigned char> out;
    {
      wxSerialize ar(out);
      // Full blocks reach the vector as they fill.
      for (int n = 0; out.size() < kTargetBytes; ++n) WriteGroup(ar, g, n);
    }
    bytes += out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(BM_ArchiveWriteBlock)->Unit(benchmark::kMillisecond);

void BM_ArchiveRead(benchmark::State& state) {
  wxInitializer init;
  wxMemoryOutputStream out;
  const int groups = WriteStream(out);
  std::vector<unsigned char> data(out.GetLength());
  out.CopyTo(data.data(), data.size());
  size_t bytes = 0;
  for (auto _ : state) {
    wxMemoryInputStream in(data.data(), data.size());
    wxSerialize ar(in);
    for (int n = 0; n < groups; ++n) {
      if (!ReadGroup(ar)) {
        state.SkipWithError("read failed");
        return;
      }
    }
    bytes += data.size();
  }
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(BM_ArchiveRead)->Unit(benchmark::kMillisecond);

// The same bytes read straight from the memory block.
void BM_ArchiveReadBlock(benchmark::State& state) {
  wxInitializer init;
  wxMemoryOutputStream out;
  const int groups = WriteStream(out);
  std::vector<unsigned char> data(out.GetLength());
  out.CopyTo(data.data(), data.size());
  size_t bytes = 0;
  for (auto _ : state) {
    wxSerialize ar(data.data(), data.size());
    for (int n = 0; n < groups; ++n) {
      if (!ReadGroup(ar)) {
        state.SkipWithError("read failed");
        return;
      }
    }
    bytes += data.size();
  }
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(BM_ArchiveReadBlock)->Unit(benchmark::kMillisecond);

}  // namespace
