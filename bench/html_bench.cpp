// HTML tokenizer and writers on real pages, beside libxml2's HTML parser on
// the same bytes in the same run: one page of about 2 MB and the whole corpus
// of pages Debian installs with python3-doc and wx3.2-doc (every ".html" file
// below /usr/share/doc/python3-doc/html and /usr/share/doc/wx3.2-doc/html).
// Throughput is in bytes of the pages' UTF-8 text per second.
//
// Our side parses from a wide string (the page generator holds its pages as
// wide strings); the conversion from UTF-8 is measured apart. libxml2 reads
// the UTF-8 bytes (htmlReadMemory, building its tree) and writes its tree back
// (htmlDocDumpMemory).
//
// Broken and deep input, where only linear time keeps a page usable:
// N unclosed <p> followed by N end tags that match nothing, and N nested
// <div> elements closed again, for N = 10,000 and 100,000; time per
// element should stay flat as N grows tenfold.

#include "markup/HtmlParser.h"

#include <benchmark/benchmark.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/init.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#ifdef LOOM_HAVE_LIBXML2
#include <libxml/HTMLparser.h>
#include <libxml/HTMLtree.h>
#include <libxml/parser.h>
#endif

namespace {

struct Page {
  std::string bytes;
};

std::vector<std::string> CorpusPaths() {
  std::vector<std::string> paths;
  for (const char* root : {"/usr/share/doc/python3-doc/html", "/usr/share/doc/wx3.2-doc/html"}) {
    if (!wxDirExists(root)) continue;
    wxArrayString files;
    wxDir::GetAllFiles(root, &files, "*.html", wxDIR_FILES | wxDIR_DIRS);
    for (const wxString& file : files) paths.push_back(file.utf8_string());
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  std::string bytes(static_cast<size_t>(std::max<std::streamoff>(0, in.tellg())), '\0');
  in.seekg(0);
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

const std::vector<std::string>& Corpus() {
  static const std::vector<std::string> pages = [] {
    std::vector<std::string> out;
    for (const std::string& path : CorpusPaths()) out.push_back(ReadFile(path));
    return out;
  }();
  return pages;
}

size_t CorpusBytes() {
  size_t total = 0;
  for (const std::string& page : Corpus()) total += page.size();
  return total;
}

// The corpus page closest to 2 MB.
const std::string& BigPage() {
  static const std::string page = [] {
    const std::string* best = nullptr;
    const size_t target = 2u * 1024 * 1024;
    auto distance = [&](size_t size) { return size > target ? size - target : target - size; };
    for (const std::string& page : Corpus()) {
      if (!best || distance(page.size()) < distance(best->size())) best = &page;
    }
    return best ? *best : std::string();
  }();
  return page;
}

wxString Wide(const std::string& bytes) { return wxString::FromUTF8(bytes.data(), bytes.size()); }

bool NeedCorpus(benchmark::State& state) {
  if (Corpus().empty()) {
    state.SkipWithError("no corpus: install python3-doc and wx3.2-doc");
    return false;
  }
  return true;
}

// N unclosed paragraphs, then N end tags that match no open element.
std::string UnclosedAndUnmatched(size_t n) {
  std::string text;
  text.reserve(n * 16);
  for (size_t i = 0; i < n; ++i) text += "<p>x";
  for (size_t i = 0; i < n; ++i) text += "</span>";
  return text;
}

// N nested div elements with a text at the bottom, each closed again.
std::string DeepNesting(size_t n) {
  std::string text;
  text.reserve(n * 11 + 8);
  for (size_t i = 0; i < n; ++i) text += "<div>";
  text += "bottom";
  for (size_t i = 0; i < n; ++i) text += "</div>";
  return text;
}

// ---------------------------------------------------------------------------
// Ours

void ParseAndWrite(const wxString& text, int form) {
  CHtmlParser parser;
  auto document = parser.Parse(text);
  if (form == 0) {
    benchmark::DoNotOptimize(document->GetNodes().GetCount());
    return;
  }
  wxString out;
  if (form == 3) {
    document->GetNodes().WriteXhtml(out);
  } else {
    int level = form == 1 ? 0 : -999;
    document->GetNodes().WriteHtml(out, &level);
  }
  benchmark::DoNotOptimize(out.length());
}

// form: 0 parse only, 1 parse and write formatted, 2 compact, 3 XHTML.
void BM_HtmlBigPage(benchmark::State& state) {
  wxInitializer init;
  if (!NeedCorpus(state)) return;
  const wxString text = Wide(BigPage());
  for (auto _ : state) ParseAndWrite(text, static_cast<int>(state.range(0)));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * BigPage().size()));
  state.SetLabel(std::to_string(BigPage().size()) + " bytes");
}
BENCHMARK(BM_HtmlBigPage)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

void BM_HtmlCorpus(benchmark::State& state) {
  wxInitializer init;
  if (!NeedCorpus(state)) return;
  for (auto _ : state) {
    for (const std::string& page : Corpus()) {
      state.PauseTiming();
      const wxString text = Wide(page);
      state.ResumeTiming();
      ParseAndWrite(text, static_cast<int>(state.range(0)));
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * CorpusBytes()));
  state.SetLabel(std::to_string(Corpus().size()) + " pages");
}
BENCHMARK(BM_HtmlCorpus)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(2);

// The conversion of the pages from UTF-8 that the corpus run leaves out.
void BM_HtmlCorpusUtf8ToWide(benchmark::State& state) {
  wxInitializer init;
  if (!NeedCorpus(state)) return;
  for (auto _ : state) {
    for (const std::string& page : Corpus()) benchmark::DoNotOptimize(Wide(page).length());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * CorpusBytes()));
}
BENCHMARK(BM_HtmlCorpusUtf8ToWide)->Unit(benchmark::kMillisecond)->Iterations(2);

// Items: elements (paragraphs plus end tags, or nesting levels).
void BM_HtmlUnclosedAndUnmatched(benchmark::State& state) {
  wxInitializer init;
  const size_t n = static_cast<size_t>(state.range(0));
  const wxString text = Wide(UnclosedAndUnmatched(n));
  for (auto _ : state) ParseAndWrite(text, static_cast<int>(state.range(1)));
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * n));
}
BENCHMARK(BM_HtmlUnclosedAndUnmatched)->ArgsProduct({{10000, 100000}, {0, 1}})->Unit(benchmark::kMillisecond);

void BM_HtmlDeepNesting(benchmark::State& state) {
  wxInitializer init;
  const size_t n = static_cast<size_t>(state.range(0));
  const wxString text = Wide(DeepNesting(n));
  for (auto _ : state) ParseAndWrite(text, static_cast<int>(state.range(1)));
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * n));
}
BENCHMARK(BM_HtmlDeepNesting)->ArgsProduct({{10000, 100000}, {0, 1, 2, 3}})->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------------------
// libxml2 on the same bytes

#ifdef LOOM_HAVE_LIBXML2

const int kXmlOptions = HTML_PARSE_RECOVER | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET;

// write: also dump the tree back to text.
void LibxmlParse(const std::string& bytes, bool write, int extraOptions = 0) {
  htmlDocPtr doc = htmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), nullptr, "UTF-8",
                                  kXmlOptions | extraOptions);
  if (write && doc) {
    xmlChar* out = nullptr;
    int size = 0;
    htmlDocDumpMemory(doc, &out, &size);
    benchmark::DoNotOptimize(size);
    xmlFree(out);
  }
  benchmark::DoNotOptimize(doc);
  if (doc) xmlFreeDoc(doc);
}

void BM_LibxmlBigPage(benchmark::State& state) {
  if (!NeedCorpus(state)) return;
  for (auto _ : state) LibxmlParse(BigPage(), state.range(0) != 0);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * BigPage().size()));
}
BENCHMARK(BM_LibxmlBigPage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_LibxmlCorpus(benchmark::State& state) {
  if (!NeedCorpus(state)) return;
  for (auto _ : state) {
    for (const std::string& page : Corpus()) LibxmlParse(page, state.range(0) != 0);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * CorpusBytes()));
}
BENCHMARK(BM_LibxmlCorpus)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_LibxmlUnclosedAndUnmatched(benchmark::State& state) {
  const size_t n = static_cast<size_t>(state.range(0));
  const std::string text = UnclosedAndUnmatched(n);
  for (auto _ : state) LibxmlParse(text, state.range(1) != 0);
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * n));
}
BENCHMARK(BM_LibxmlUnclosedAndUnmatched)
    ->ArgsProduct({{10000, 100000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// libxml2 stops nesting at its depth limit unless told the input is huge.
void BM_LibxmlDeepNesting(benchmark::State& state) {
  const size_t n = static_cast<size_t>(state.range(0));
  const std::string text = DeepNesting(n);
  for (auto _ : state) LibxmlParse(text, state.range(1) != 0, XML_PARSE_HUGE);
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * n));
}
BENCHMARK(BM_LibxmlDeepNesting)->ArgsProduct({{10000, 100000}, {0, 1}})->Unit(benchmark::kMillisecond);

#endif  // LOOM_HAVE_LIBXML2

}  // namespace
