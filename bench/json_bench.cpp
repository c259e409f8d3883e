// JSON reader throughput in bytes of UTF-8 text per second, beside Python's
// json.loads on the same text in the same run.
//
// The manifests input is a ~6 MB array built by repeating the npm package
// manifests under tests/data/json; the reply input is a generated ~8 MB reply
// of a stock-image search (objects in an array, escaped addresses, numbers,
// nested arrays). Each is parsed from a wide string (against json.loads of a
// str) and from UTF-8 bytes with ParseJSONUtf8 (against json.loads of
// bytes). Both sides parse once untimed and then take the best of the same
// number of timed runs (kRuns): Python with timeit, once per input and form.
// The counter "vs_python" is Python's best time divided by ours, so 1 or more
// means at least as fast.

#include "util/XmlDocument.h"

#include <benchmark/benchmark.h>
#include <wx/filename.h>
#include <wx/init.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Timed runs of each parser on each input, after one untimed run.
constexpr int kRuns = 15;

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

// tests/data/json of the source tree: found above the folder of this program
// (the build folder lies in the tree) or of the working folder.
fs::path TestDataDir() {
  std::error_code ec;
  for (fs::path start : {fs::read_symlink("/proc/self/exe", ec).parent_path(), fs::current_path(ec)})
    for (fs::path p = start; !p.empty(); p = p.parent_path()) {
      if (fs::is_directory(p / "tests" / "data" / "json", ec)) return p / "tests" / "data" / "json";
      if (p == p.parent_path()) break;
    }
  return {};
}

// The package manifests of the tests, repeated in an array to about 6 MB.
const std::string& ManifestsUtf8() {
  static const std::string text = [] {
    std::vector<std::string> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(TestDataDir(), ec)) {
      const std::string name = entry.path().filename().string();
      if (name.rfind("pkg_", 0) != 0 || entry.path().extension() != ".json") continue;
      std::ifstream in(entry.path(), std::ios::binary);
      files.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::sort(files.begin(), files.end());
    std::string s = "[";
    if (!files.empty())
      while (s.size() < 6u * 1024 * 1024)
        for (const std::string& f : files) s += (s.size() > 1 ? ",\n" : "") + f;
    s += "]";
    return s;
  }();
  return text;
}

const std::string& Input(int which) { return which == 0 ? ManifestsUtf8() : ReplyUtf8(); }

// Python's best time in seconds for json.loads of the text (asBytes false:
// a str; true: the UTF-8 bytes); 0 when python3 cannot be run.
double PythonSeconds(int which, bool asBytes) {
  static std::map<std::pair<int, bool>, double> cache;
  const auto key = std::make_pair(which, asBytes);
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  const wxString path = wxFileName::CreateTempFileName("json_bench");
  {
    std::ofstream out(path.utf8_string(), std::ios::binary);
    out << Input(which);
  }
  const std::string cmd =
      std::string("python3 -c 'import json,sys,timeit\n"
                  "b=open(sys.argv[1],\"rb\").read()\n") +
      (asBytes ? "d=b\n" : "d=b.decode(\"utf-8\")\n") +
      "json.loads(d)\n"
      "print(min(timeit.repeat(lambda: json.loads(d), number=1, repeat=" + std::to_string(kRuns) +
      ")))' '" + path.utf8_string() + "' 2>/dev/null";
  double seconds = 0;
  if (FILE* p = popen(cmd.c_str(), "r")) {
    char line[64] = {};
    if (fgets(line, sizeof line, p)) seconds = std::strtod(line, nullptr);
    pclose(p);
  }
  wxRemoveFile(path);
  cache[key] = seconds;
  return seconds;
}

template <typename Parse>
void RunBeside(benchmark::State& state, int which, bool fromBytes, Parse parse) {
  const std::string& bytes = Input(which);
  const double python = PythonSeconds(which, fromBytes);
  parse(bytes);  // warm-up
  double best = 1e30;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    if (!parse(bytes)) state.SkipWithError("parse failed");
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * bytes.size());
  state.counters["MB"] = bytes.size() / 1e6;
  if (python > 0) {
    state.counters["python_ms"] = python * 1e3;
    state.counters["best_ms"] = best * 1e3;
    state.counters["vs_python"] = python / best;
  }
}

void BM_JsonParseWide(benchmark::State& state) {
  wxInitializer init;
  const int which = static_cast<int>(state.range(0));
  const wxString text = wxString::FromUTF8(Input(which).data(), Input(which).size());
  state.SetLabel(which == 0 ? "manifests" : "reply");
  RunBeside(state, which, false, [&](const std::string&) {
    CXmlDocument doc;
    const bool ok = doc.ParseJSON(text) == kJsonOk;
    benchmark::DoNotOptimize(doc.m_root.m_children.size());
    return ok;
  });
}
BENCHMARK(BM_JsonParseWide)->Arg(0)->Arg(1)->Iterations(kRuns)->Unit(benchmark::kMillisecond);

void BM_JsonParseFromUtf8(benchmark::State& state) {
  wxInitializer init;
  const int which = static_cast<int>(state.range(0));
  state.SetLabel(which == 0 ? "manifests" : "reply");
  RunBeside(state, which, true, [&](const std::string& bytes) {
    CXmlDocument doc;
    const bool ok = doc.ParseJSONUtf8(bytes) == kJsonOk;
    benchmark::DoNotOptimize(doc.m_root.m_children.size());
    return ok;
  });
}
BENCHMARK(BM_JsonParseFromUtf8)->Arg(0)->Arg(1)->Iterations(kRuns)->Unit(benchmark::kMillisecond);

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
