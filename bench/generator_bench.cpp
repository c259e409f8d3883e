// Generating a whole site into a folder, the way preview and publish do it:
// 1,000 pages of 40 objects each (headings, paragraphs with links, images,
// buttons with click events and transitions) in 20 sections of 50 pages,
// every page written with its library files. Beside it, in the same run, the reference: Hugo builds a
// site of 1,000 pages of the same text (one paragraph or heading per object)
// with a small template. Reported: pages a second of each, and the ratio of
// our time to Hugo's (below 1.0: faster).
#include "core/LoomDoc.h"
#include "core/LoomObject.h"
#include "core/LoomPage.h"
#include "generator/HtmlGenerator.h"
#include "util/Files.h"
#include "util/TextHelpers.h"

#include <benchmark/benchmark.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/utils.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kPages = 1000;
constexpr int kObjectsPerPage = 40;
constexpr int kPagesPerSection = 50;

const char* const kWords[] = {"garden", "river",  "lantern", "harbour", "meadow", "copper", "willow",
                              "stone",  "orchard", "compass", "thistle", "ember",  "lattice", "quarry"};

std::string Sentence(int seed, int words) {
  std::string text;
  for (int w = 0; w < words; ++w) {
    if (w) text += ' ';
    text += kWords[(seed * 7 + w * 3) % 14];
  }
  return text;
}

// A page object as the finished object kinds will answer: markup with layout
// placeholders, a CSS rule, and for buttons a ready script.
class CBenchObject : public CLoomObject {
 public:
  // The texts are the object's own data, held as a page object holds them.
  CBenchObject(int kind, int seed, const wxRect& rect)
      : CLoomObject(rect),
        m_kind(kind),
        m_seed(seed),
        m_heading(Text(seed, 5)),
        m_paragraph(Text(seed, 40)),
        m_link(Text(seed + 1, 3)),
        m_caption(Text(seed, 3)),
        m_label(Text(seed, 2)) {}
  wxString GetHTML(bool, bool) override {
    const wxString& id = GetName();
    switch (m_kind) {
      case 0:
        return L"<h2 id=\"" + id + L"\">" + m_heading + L"</h2>\r\n";
      case 1:
        return L"<div id=\"" + id + L"\"><p>" + m_paragraph + L" <a href=\"page" +
               IntToString(m_seed % kPages + 1) + L".html\">" + m_link +
               L"</a></p></div>\r\n";
      case 2:
        return L"<img src=\"images/photo" + IntToString(m_seed % 20) + L".jpg\" id=\"" + id +
               L"\" alt=\"" + m_caption + L"\" style=\"width:$WIDTH$px;height:$HEIGHT$px\">\r\n";
      default:
        return L"<button id=\"" + id + L"\" type=\"button\">" + m_label + L"</button>\r\n";
    }
  }
  wxString GetCSS() override {
    return L"#" + GetName() + L"\r\n{\r\n   font-family: Arial;\r\n   font-size: 13px;\r\n   color: #1F2937;\r\n}\r\n";
  }
  wxString GetReadyScript() override {
    return m_kind == 3 ? L"   $('#" + GetName() + L"').on('click', function() { $(this).toggleClass('on'); });\r\n"
                       : wxString();
  }

 private:
  static wxString Text(int seed, int words) { return wxString::FromUTF8(Sentence(seed, words)); }
  int m_kind;
  int m_seed;
  wxString m_heading, m_paragraph, m_link, m_caption, m_label;
};

struct Site {
  CLoomDoc doc;
  std::vector<CLoomPageItem*> pages;  // every page, in site order
  Site() {
    // As sites are laid out: 20 sections, each a page with 49 pages below it.
    CLoomPageItem* section = nullptr;
    for (int p = 0; p < kPages; ++p) {
      auto node = std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, wxString::Format("page%d", p + 1), p + 1);
      CLoomPageItem* item = p % kPagesPerSection == 0 ? section = doc.AddItem(std::move(node))
                                                      : section->AddChild(std::move(node));
      pages.push_back(item);
      CLoomPage* page = item->GetPage();
      page->m_width = 970;
      for (int i = 0; i < kObjectsPerPage; ++i) {
        const int kind = i == 0 ? 0 : (i % 10 == 5 ? 2 : (i % 10 == 9 ? 3 : (i % 6 == 0 ? 0 : 1)));
        auto object = std::make_unique<CBenchObject>(kind, p * kObjectsPerPage + i, wxRect(20, 20 + 60 * i, 900, 50));
        object->SetId(i + 1);
        object->SetName(wxString::Format("Object%d", i + 1));
        page->AddObject(std::move(object));
      }
    }
  }
};

// The same site for Hugo: one markdown file a page with the text of its
// objects, and a template that writes a complete page.
std::string MakeHugoSite(const std::string& root) {
  std::filesystem::create_directories(root + "/content");
  std::filesystem::create_directories(root + "/layouts/_default");
  std::ofstream(root + "/config.toml") << "baseURL = 'http://127.0.0.1/'\ntitle = 'Bench'\n"
                                          "disableKinds = ['taxonomy', 'term', 'RSS', 'sitemap', 'robotsTXT']\n";
  std::ofstream(root + "/layouts/_default/single.html")
      << "<!doctype html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>{{ .Title }}</title>"
         "<link rel=\"stylesheet\" href=\"/site.css\"></head>\n<body><div id=\"container\">{{ .Content }}</div>"
         "<script src=\"/jquery.min.js\"></script></body></html>\n";
  std::ofstream(root + "/layouts/_default/list.html") << "<!doctype html><title>{{ .Title }}</title>\n";
  for (int p = 0; p < kPages; ++p) {
    std::ofstream page(root + "/content/page" + std::to_string(p + 1) + ".md");
    page << "---\ntitle: page" << p + 1 << "\n---\n";
    for (int i = 0; i < kObjectsPerPage; ++i) {
      const int seed = p * kObjectsPerPage + i;
      if (i == 0 || i % 6 == 0)
        page << "## " << Sentence(seed, 5) << "\n\n";
      else if (i % 10 == 5)
        page << "![" << Sentence(seed, 3) << "](images/photo" << seed % 20 << ".jpg)\n\n";
      else
        page << Sentence(seed, 40) << " [" << Sentence(seed + 1, 3) << "](page" << seed % kPages + 1 << ".html)\n\n";
    }
  }
  return root;
}

double HugoSeconds() {
  static double seconds = -1;
  if (seconds >= 0) return seconds;
  seconds = 0;
  if (std::system("command -v hugo >/dev/null 2>&1") != 0) return seconds;
  const std::string root = (wxFileName::GetTempDir() + "/loom-hugo-bench").utf8_string();
  std::filesystem::remove_all(root);
  MakeHugoSite(root);
  std::vector<double> runs;
  for (int run = 0; run < 3; ++run) {
    std::filesystem::remove_all(root + "/public");
    const auto start = std::chrono::steady_clock::now();
    if (std::system(("hugo --quiet --source '" + root + "' --destination '" + root + "/public' >/dev/null 2>&1")
                        .c_str()) != 0)
      return seconds;
    runs.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(runs.begin(), runs.end());
  seconds = runs[1];
  std::filesystem::remove_all(root);
  return seconds;
}

void BM_GenerateSite(benchmark::State& state) {
  wxLogNull quiet;
  Site site;
  const wxString root = wxFileName::GetTempDir() + "/loom-generator-bench";
  double total = 0;
  int runs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(root.utf8_string());
    std::filesystem::create_directories(root.utf8_string());
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    bool failed = false;
    for (const auto& item : site.doc.GetItems())
      failed = failed || !site.doc.GeneratePage(nullptr, item.get(), true, kGenerateAll, root, false);
    if (failed) {
      state.SkipWithError("generation failed");
      break;
    }
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ++runs;
  }
  std::filesystem::remove_all(root.utf8_string());
  const double ours = total / std::max(runs, 1);
  state.counters["pages_per_s"] = kPages / ours;
  const double hugo = HugoSeconds();
  if (hugo > 0) {
    state.counters["hugo_pages_per_s"] = kPages / hugo;
    state.counters["ratio_to_hugo"] = ours / hugo;
  }
}
BENCHMARK(BM_GenerateSite)->Unit(benchmark::kMillisecond)->Iterations(3);

// The page text alone (what the page HTML view shows): filling a generator
// and writing the document of every page, no file written.
void BM_PageText(benchmark::State& state) {
  wxLogNull quiet;
  Site site;
  size_t bytes = 0;
  for (auto _ : state) {
    for (CLoomPageItem* item : site.pages) {
      CHtmlGenerator generator;
      site.doc.FillGenerator(item->GetPage(), generator);
      CLoomObjectList objects;
      for (size_t i = 0; i < item->GetPage()->GetObjectCount(); ++i) objects.push_back(item->GetPage()->GetObject(i));
      bytes += generator.GetPageHtml(item, objects, wxString()).length();
    }
  }
  state.counters["pages_per_s"] = benchmark::Counter(double(kPages) * state.iterations(), benchmark::Counter::kIsRate);
  benchmark::DoNotOptimize(bytes);
}
BENCHMARK(BM_PageText)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
