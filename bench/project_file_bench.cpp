// Saving and opening a project of about 50 MB (200 pages of 100 objects)
// through the document's own functions, beside copying the same file with cp
// (and cp followed by an fsync of the copy, as a save ends), which bound what
// the disk allows. The numbered backups go below the benchmark's private home.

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
#include "util/Serialize.h"

class CBenchTextBox : public CLoomObject {
 public:
  wxString m_text;
  bool Serialize(wxSerialize& ar) override {
    if (!CLoomObject::Serialize(ar)) return false;
    return ar.IsStoring() ? ar.WriteString(m_text) : ar.ReadString(m_text);
  }

 private:
  wxDECLARE_DYNAMIC_CLASS(CBenchTextBox);
};
wxIMPLEMENT_DYNAMIC_CLASS(CBenchTextBox, CLoomObject);

namespace {

constexpr int kPages = 200;
constexpr int kObjects = 100;
constexpr double kTargetBytes = 50.0 * 1024 * 1024;

struct Fixture {
  wxInitializer init;
  std::unique_ptr<CLoomDoc> doc = std::make_unique<CLoomDoc>();
  wxString folder = wxFileName::CreateTempFileName("projbench");
  wxString path, copy;
  double bytes = 0;

  void Build(size_t textLength) {
    doc->ClearItems();
    const wxString text(wxChar('x'), textLength);
    for (int p = 0; p < kPages; ++p) {
      auto item = std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, wxString::Format("page%d", p), p);
      for (int o = 0; o < kObjects; ++o) {
        auto box = std::make_unique<CBenchTextBox>();
        box->SetId(o);
        box->SetName(wxString::Format("text%d", o + 1));
        box->m_text = text;
        item->GetPage()->AddObject(std::move(box));
      }
      doc->AddItem(std::move(item));
    }
  }

  Fixture() {
    wxRemoveFile(folder);
    wxFileName::Mkdir(folder);
    path = folder + "/site.lmr";
    copy = folder + "/copy.lmr";
    // Size the objects' text so that the file comes to about 50 MB.
    Build(0);
    doc->OnSaveDocument(path);
    const double base = static_cast<double>(wxFileName::GetSize(path).ToDouble());
    const double perObject = (kTargetBytes - base) / (kPages * kObjects) / 2.0;  // UTF-16
    Build(perObject > 0 ? static_cast<size_t>(perObject) : 0);
    doc->OnSaveDocument(path);
    bytes = wxFileName::GetSize(path).ToDouble();
  }
  ~Fixture() {
    wxRemoveFile(path);
    wxRemoveFile(copy);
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
}
BENCHMARK(BM_ProjectSave)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ProjectOpen(benchmark::State& state) {
  Fixture& f = Shared();
  for (auto _ : state) {
    CLoomDoc doc;
    wxString reason;
    if (!doc.ReadProjectFile(f.path, &reason)) state.SkipWithError("open failed");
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
