// Script minifier throughput on jQuery (1.12.4 and 3.7.1 as shipped in
// node_modules), in characters of script text per second (reported as bytes
// per second), with the size of the result. No other minifier is installed on
// the build machines to compare against, so the figure stands alone.

#include "markup/JavaScriptMinify.h"

#include <benchmark/benchmark.h>
#include <wx/init.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

// node_modules of the source tree: found above the folder of this program
// (the build folder lies in the tree) or of the working folder.
fs::path NodeModules() {
  std::error_code ec;
  for (fs::path start : {fs::read_symlink("/proc/self/exe", ec).parent_path(), fs::current_path(ec)})
    for (fs::path p = start; !p.empty(); p = p.parent_path()) {
      if (fs::is_directory(p / "node_modules" / "jquery", ec)) return p / "node_modules";
      if (p == p.parent_path()) break;
    }
  return {};
}

wxString ReadScript(const char* relative) {
  std::ifstream in(NodeModules() / relative, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return wxString::FromUTF8(bytes.data(), bytes.size());
}

void BM_JavaScriptMinify(benchmark::State& state) {
  wxInitializer init;
  const char* script = state.range(0) == 0 ? "jquery/dist/jquery.js" : "jquery-3/dist/jquery.js";
  const wxString text = ReadScript(script);
  if (text.empty()) {
    state.SkipWithError("jQuery is not installed (npm ci)");
    return;
  }
  state.SetLabel(script);
  size_t outLength = 0;
  for (auto _ : state) {
    CJavaScriptMinify minify;
    const wxString out = minify.Minify(text);
    outLength = out.length();
    benchmark::DoNotOptimize(out.wx_str());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * text.length());
  state.counters["in_kchars"] = text.length() / 1e3;
  state.counters["out_percent"] = 100.0 * outLength / text.length();
}
BENCHMARK(BM_JavaScriptMinify)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
