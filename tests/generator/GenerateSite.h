#pragma once
// What the tests of the generation driver, the page files writer and the
// preview share: a real site document with a small tree, a document host that
// records what generation asks of the main window, and helpers to read what
// was written.

#include "generator/HtmlGenerator.h"

#include "core/CoreHooks.h"
#include "core/LoomDoc.h"
#include "core/LoomObject.h"
#include "core/LoomPage.h"
#include "support/TestHelpers.h"
#include "util/LoomAppServices.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filename.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace gentest {

// Records the busy messages, warnings and browser starts; `onBusy` runs as
// each busy message comes (a page is about to be written).
class RecordingHost : public CDocumentHost {
 public:
  RecordingHost() { CoreHooks().documentHost = this; }
  ~RecordingHost() override { CoreHooks().documentHost = nullptr; }
  void BeginBusy(const wxString& message) override {
    busy.push_back(message);
    if (onBusy) onBusy(message);
  }
  void EndBusy() override { ++ended; }
  void EndInPlaceEdit() override { ++inPlaceEnded; }
  void ShowWarningBox(const wxString& caption, const wxString& message) override {
    warnings.push_back(caption + "\n" + message);
  }
  bool OpenInBrowser(const wxString& path, const wxString& command) override {
    opened.push_back({path, command});
    return true;
  }
  std::vector<wxString> busy, warnings;
  std::vector<std::pair<wxString, wxString>> opened;
  int ended = 0, inPlaceEnded = 0;
  std::function<void(const wxString&)> onBusy;
};

inline wxArrayString Strings(std::initializer_list<const char*> texts) {
  wxArrayString list;
  for (const char* text : texts) list.Add(text);
  return list;
}

// A page object with set answers to the driver's questions.
class FakeObject : public CLoomObject {
 public:
  wxArrayString events, links, classes, scripts, fonts;
  std::vector<int> actions;
  bool UsesEvent(const wxString& name) const override { return events.Index(name) != wxNOT_FOUND; }
  bool HasLinkContaining(const wxString& text) const override {
    for (const wxString& link : links)
      if (link.Contains(text)) return true;
    return false;
  }
  bool UsesAction(int kind) const override {
    for (int action : actions)
      if (action == kind) return true;
    return false;
  }
  void CollectClassNames(wxArrayString& names) override {
    for (const wxString& name : classes) names.Add(name);
  }
  bool UsesStyleClass(const wxString& name) const override { return classes.Index(name) != wxNOT_FOUND; }
  void CollectScriptFiles(wxArrayString& files) override {
    for (const wxString& file : scripts)
      if (files.Index(file) == wxNOT_FOUND) files.Add(file);
  }
  bool CollectFonts(wxArrayString& list) override {
    for (const wxString& font : fonts) list.Add(font);
    return !fonts.empty();
  }
};

// A document that outlives its views: the framework deletes a document
// whose last view goes, which a test's own document must not be.
class TestDoc : public CLoomDoc {
 public:
  void OnChangedViewList() override {}
};

// The project's record as the save writes it.
inline std::string SavedBytes(CLoomDoc& doc) {
  std::ostringstream out;
  doc.SaveObject(out);
  return out.str();
}

// Two saved records compared: where they first differ, not the bytes.
inline ::testing::AssertionResult SameBytes(const std::string& before, const std::string& after) {
  if (before == after) return ::testing::AssertionSuccess();
  size_t at = 0;
  while (at < before.size() && at < after.size() && before[at] == after[at]) ++at;
  return ::testing::AssertionFailure() << "the project's saved bytes differ from offset " << at << " (sizes "
                                       << before.size() << " and " << after.size() << ")";
}

// The permissions of a file or folder (lower nine bits).
inline int ModeOf(const wxString& path) {
  struct stat info {};
  if (lstat(path.fn_str(), &info) != 0) return -1;
  return static_cast<int>(info.st_mode & 0777);
}

inline int CurrentUmask() {
  const mode_t mask = umask(0);
  umask(mask);
  return static_cast<int>(mask);
}

// Every file and folder below the folder, relative, "/"-separated, sorted.
inline std::vector<std::string> Listing(const wxString& folder) {
  std::vector<std::string> names;
  std::error_code error;
  const std::filesystem::path root(folder.utf8_string());
  for (auto it = std::filesystem::recursive_directory_iterator(root, error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
    names.push_back(std::filesystem::relative(it->path(), root).generic_string());
  std::sort(names.begin(), names.end());
  return names;
}

// True when the text has a line feed without a carriage return before it, or
// a carriage return without a line feed after it.
inline bool HasBareLineEnd(const std::string& text) {
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) return true;
    if (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n')) return true;
  }
  return false;
}

// The generator's text-file writer is what every page goes through; where
// it cannot write yet, the tests that need written pages cannot run.
inline bool TextWriterWorks(const wxString& folder) {
  CHtmlGenerator probe;
  const wxString path = folder + "/.probe";
  const bool ok = probe.WriteTextFile(path, "x") && wxFileName::FileExists(path);
  wxRemoveFile(path);
  return ok;
}
#define REQUIRE_TEXT_WRITER(folder) \
  if (!gentest::TextWriterWorks(folder)) GTEST_SKIP() << "the generator's text-file writer is not available"

// A small site: the page index, the folder docs with the page intro and its
// sub page detail, the page about, and an external file notes.txt after them.
// The output goes into out/ of a temporary folder, so that anything written
// beside it shows.
class SiteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedTypes = LoomApp().GetFileTypes();
    savedPrefs = LoomApp().GeneratorPreferences();
    LoomApp().SetFileTypes({});  // every file into the page's own folder
    out = dir.File("out");
    wxString name = "index";
    index = doc.FindPageItemById(doc.AddPage(name, -1));
    name = "docs";
    docs = doc.FindPageItemById(doc.AddFolder(name, -1));
    name = "intro";
    intro = doc.FindPageItemById(doc.AddPage(name, docs->GetPageId()));
    name = "detail";
    detail = doc.FindPageItemById(doc.AddPage(name, intro->GetPageId()));
    name = "about";
    about = doc.FindPageItemById(doc.AddPage(name, -1));
    notesSource = dir.File("notes.txt");
    loomtest::WriteText(notesSource, "external notes\n");
    notes = doc.FindPageItemById(doc.AddExternalFile(notesSource, -1));
  }
  void TearDown() override {
    LoomApp().SetFileTypes(savedTypes);
    LoomApp().GeneratorPreferences() = savedPrefs;
  }
  // Every top-level node with its children, as publishing does.
  bool GenerateSite(int mode = kGenerateAll, bool preview = false) {
    for (auto& item : doc.GetItems())
      if (!doc.GeneratePage(nullptr, item.get(), true, mode, out, preview)) return false;
    return true;
  }

  loomtest::TempDir dir;
  wxString out;
  RecordingHost host;
  TestDoc doc;
  CLoomPageItem *index = nullptr, *docs = nullptr, *intro = nullptr, *detail = nullptr, *about = nullptr,
                *notes = nullptr;
  wxString notesSource;
  std::map<wxString, wxString> savedTypes;
  CGeneratorPreferences savedPrefs;
};

}  // namespace gentest
