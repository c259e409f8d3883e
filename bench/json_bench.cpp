// JSON reader throughput on a generated ~8 MB reply of a stock-image search
// (objects in an array, escaped addresses, numbers, nested arrays), in bytes of
// its UTF-8 text per second: parsing into the element tree, parsing from
// UTF-8 bytes including the conversion, and decoding every value afterwards.

#include "util/XmlDocument.h"

#include <benchmark/benchmark.h>
#include <wx/init.h>

#include <string>

namespace {

const std::string& ReplyUtf8() {
  static const std::string text = [] {
    std::string s = "{\"total\":123456,\"page\":1,\"hits\":[";
    for (int i = 0; s.size() < 8u * 1024 * 1024; ++i) {
      const std::string n = std::to_string(i);
      if (i) s += ",";
      s += "{\"id\":" + n + ",\"pageURL\":\"https:\\/\\/images.example.com\\/photos\\/caf\\u00e9-" + n +
           "\\/\",\"type\":\"photo\",\"tags\":[\"coffee\",\"cup\",\"caf\xC3\xA9\"],"
           "\"previewWidth\":150,\"previewHeight\":99,\"ratio\":1.5151515,"
           "\"user\":{\"name\":\"Ren\\u00e9e \\\"R\\\"\",\"id\":" +
           n +
           "},\"sizes\":[[640,427],[1280,853]],"
           "\"public\":true,\"license\":null}";
    }
    s += "]}";
    return s;
  }();
  return text;
}

void BM_JsonParseWide(benchmark::State& state) {
  wxInitializer init;
  const wxString text = wxString::FromUTF8(ReplyUtf8().data(), ReplyUtf8().size());
  for (auto _ : state) {
    CXmlDocument doc;
    if (doc.ParseJSON(text) != kJsonOk) state.SkipWithError("parse failed");
    benchmark::DoNotOptimize(doc.m_root.m_children.size());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * ReplyUtf8().size());
}
BENCHMARK(BM_JsonParseWide)->Unit(benchmark::kMillisecond);

void BM_JsonParseFromUtf8(benchmark::State& state) {
  wxInitializer init;
  const std::string& bytes = ReplyUtf8();
  for (auto _ : state) {
    CXmlDocument doc;
    if (doc.ParseJSON(wxString::FromUTF8(bytes.data(), bytes.size())) != kJsonOk)
      state.SkipWithError("parse failed");
    benchmark::DoNotOptimize(doc.m_root.m_children.size());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * bytes.size());
}
BENCHMARK(BM_JsonParseFromUtf8)->Unit(benchmark::kMillisecond);

// Walking the tree the way callers do and decoding every value.
void BM_JsonDecodeValues(benchmark::State& state) {
  wxInitializer init;
  CXmlDocument doc;
  doc.ParseJSON(wxString::FromUTF8(ReplyUtf8().data(), ReplyUtf8().size()));
  for (auto _ : state) {
    size_t chars = 0;
    for (CXmlElement* hit = doc.GetFirstChild(&doc.m_root); hit; hit = doc.GetNextChild(&doc.m_root))
      for (CXmlElement* f = doc.GetFirstChild(hit); f; f = doc.GetNextChild(hit))
        chars += CXmlDocument::GetJsonValue(f).length();
    benchmark::DoNotOptimize(chars);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * ReplyUtf8().size());
}
BENCHMARK(BM_JsonDecodeValues)->Unit(benchmark::kMillisecond);

}  // namespace
