// Saving and opening a project of about 50 MB (200 pages of 100 page objects of
// the program's own kinds: texts, headings, images, buttons, input fields,
// layers holding some of them, cards and menus, each with its style) through
// the document's own functions, beside copying the same file with cp (and cp
// followed by an fsync of the copy, as a save ends), which bound what the disk
// allows. Opening is timed as File > Open does it: the file is read into a
// new site that then replaces the one open before (which is freed). The
// numbered backups go below the benchmark's private home.

#include <benchmark/benchmark.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/log.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "core/LoomDoc.h"
#include "core/LoomObject.h"
#include "core/LoomPage.h"
#include "core/Style.h"
#include "records/Animation.h"
#include "records/EventEx.h"

namespace {

constexpr int kPages = 200;
constexpr int kObjects = 100;
constexpr double kTargetBytes = 50.0 * 1024 * 1024;

// The kinds of a page, as many of each as a page of 100 objects holds.
struct KindShare {
  const char* className;
  int count;
};
constexpr KindShare kMix[] = {
    {"CWebText", 34},    {"CWebHeading", 14},  {"CWebLogo", 14},          {"CWebButton", 10},
    {"CWebEditbox", 6},  {"CWebCombobox", 4},  {"CWebLayer", 6},          {"CWebBootstrapCard", 4},
    {"CWebBadge", 4},    {"CWebNavigationBar", 2}, {"CWebFlexGrid", 2},
};

// Fields a designer sets on an object: place, name, style, a link on
// buttons, an event and an animation on some; texts carry their content.
void Fill(CLoomObject& o, const wxString& kind, int n, int parentId, const wxString& content) {
  o.SetId(n);
  o.SetParentId(parentId);
  o.SetName(wxString::Format("%s%d", kind.Mid(4).Lower(), n));
  o.m_rect = wxRect(20 + n % 7 * 130, 40 + n * 23, 120 + n % 50, 30 + n % 40);
  o.m_className = n % 3 ? "lead" : "";
  o.m_customStyle = n % 4 == 0 ? wxString("letter-spacing:1px;") : wxString();
  CLoomStyle& s = o.m_style;
  s.fontName = n % 2 ? "Open Sans" : "Georgia";
  s.fontSize = 12 + n % 8;
  s.bold = n % 5 == 0;
  s.textColour[0] = wxColour(30 + n % 50, 30, 40);
  if (n % 3 == 0) s.backgroundColour[0] = wxColour(240, 240 - n % 20, 235);
  if (n % 6 == 0) s.borderColour[0] = wxColour(200, 200, 200);
  s.padding = {4, 8, 4, 8};
  s.cornerRadius = n % 4;
  if (kind == "CWebButton") {
    o.m_linkUrl = wxString::Format("smartlink://page%05d", n % kPages);  // a page of the site
    s.backgroundColour[1] = wxColour(20, 90, 200);  // hover
  }
  if (kind == "CWebLogo") o.m_linkTitle = wxString::Format("Picture %d", n);
  if (!content.empty()) o.m_insideTagCode = content;
  if (n % 5 == 0) {
    CEventEx event;
    event.m_event = "onclick";
    event.m_action = kEventShowEffect;
    event.m_target = wxString::Format("layer%d", n - n % 10);
    event.m_duration = 300;
    o.m_events.push_back(event);
  }
  if (n % 7 == 0) {
    CAnimation animation;
    animation.m_name = "fadeIn";
    animation.m_duration = 700;
    o.m_animations.push_back(animation);
  }
}

struct Fixture {
  wxInitializer init;
  std::unique_ptr<CLoomDoc> doc = std::make_unique<CLoomDoc>();
  CLoomDoc opened;  // the site open in the program, replaced by every open
  wxString folder = wxFileName::CreateTempFileName("projbench");
  wxString path, copy;
  double bytes = 0;
  double recordBytes = 0;  // the file without the texts' content

  void Build(size_t textLength) {
    doc->ClearItems();
    doc->m_styles.clear();
    // Paragraphs of markup, as a text object holds them.
    wxString content;
    const wxString paragraph = "<p>Lorem ipsum dolor sit amet, consectetur <b>adipiscing</b> elit. </p>";
    while (content.length() < textLength) content += paragraph;
    content.Truncate(textLength);
    for (int p = 0; p < kPages; ++p) {
      auto item = std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, wxString::Format("page%d", p), p);
      item->GetPage()->m_title = wxString::Format("Page %d of the site", p);
      int n = 0, layer = -1;
      for (const KindShare& share : kMix) {
        for (int i = 0; i < share.count; ++i) {
          ++n;
          auto* object = wxDynamicCast(wxCreateDynamicObject(share.className), CLoomObject);
          if (!object) {
            std::fprintf(stderr, "no page-object class %s\n", share.className);
            std::abort();
          }
          const bool text = wxString(share.className) == "CWebText";
          // The objects after a layer sit in it, a few at a time.
          Fill(*object, share.className, n, layer > 0 && n - layer < 4 ? layer : -1, text ? content : wxString());
          if (wxString(share.className) == "CWebLayer") layer = n;
          item->GetPage()->AddObject(std::unique_ptr<CLoomObject>(object));
        }
      }
      doc->AddItem(std::move(item));
    }
    for (int i = 0; i < 20; ++i) {
      auto style = std::make_unique<CStyle>();
      style->name = wxString::Format("style%d", i);
      style->fontFamily = "Georgia";
      style->fontSize = "14";
      style->textColour = wxColour(10 * i, 20, 30);
      doc->m_styles.push_back(std::move(style));
    }
  }

  Fixture() {
    wxRemoveFile(folder);
    wxFileName::Mkdir(folder);
    path = folder + "/site.lmr";
    copy = folder + "/copy.lmr";
    // Size the texts' content so that the file comes to about 50 MB.
    int texts = 0;
    for (const KindShare& share : kMix)
      if (wxString(share.className) == "CWebText") texts = share.count;
    Build(0);
    doc->OnSaveDocument(path);
    const double base = static_cast<double>(wxFileName::GetSize(path).ToDouble());
    recordBytes = base;
    const double perText = (kTargetBytes - base) / (kPages * texts) / 2.0;  // UTF-16
    Build(perText > 0 ? static_cast<size_t>(perText) : 0);
    doc->OnSaveDocument(path);
    bytes = wxFileName::GetSize(path).ToDouble();
    wxString reason;
    if (!opened.ReadProjectFile(path, &reason)) {
      std::fprintf(stderr, "the benchmark project does not open: %s\n", static_cast<const char*>(reason.utf8_str()));
      std::abort();
    }
  }
  ~Fixture() {
    wxRemoveFile(path);
    if (wxFileExists(copy)) wxRemoveFile(copy);
    wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
  }
};

Fixture& Shared() {
  static Fixture fixture;
  return fixture;
}

void BM_ProjectSave(benchmark::State& state) {
  Fixture& f = Shared();
  for (auto _ : state) {
    if (!f.doc->OnSaveDocument(f.path)) state.SkipWithError("save failed");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.bytes));
  state.counters["MB"] = f.bytes / (1024 * 1024);
  state.counters["recordMB"] = f.recordBytes / (1024 * 1024);
}
BENCHMARK(BM_ProjectSave)->Unit(benchmark::kMillisecond)->UseRealTime();

// File > Open over the site opened before: read, build, replace, free the old.
void BM_ProjectOpen(benchmark::State& state) {
  Fixture& f = Shared();
  for (auto _ : state) {
    wxString reason;
    if (!f.opened.ReadProjectFile(f.path, &reason)) state.SkipWithError("open failed");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.bytes));
}
BENCHMARK(BM_ProjectOpen)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same file copied by cp (process start included).
void BM_CopyWithCp(benchmark::State& state) {
  Fixture& f = Shared();
  const std::string command = "cp '" + f.path.ToStdString() + "' '" + f.copy.ToStdString() + "'";
  for (auto _ : state) {
    if (std::system(command.c_str()) != 0) state.SkipWithError("cp failed");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.bytes));
}
BENCHMARK(BM_CopyWithCp)->Unit(benchmark::kMillisecond)->UseRealTime();

// cp, then the copy flushed to the disk, the yardstick of a save.
void BM_CopyWithCpFsync(benchmark::State& state) {
  Fixture& f = Shared();
  const std::string command = "cp '" + f.path.ToStdString() + "' '" + f.copy.ToStdString() + "' && sync '" +
                              f.copy.ToStdString() + "'";
  for (auto _ : state) {
    if (std::system(command.c_str()) != 0) state.SkipWithError("cp failed");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.bytes));
}
BENCHMARK(BM_CopyWithCpFsync)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
