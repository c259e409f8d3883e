// The project file: round trips through the framework's open and save, the
// layout against an independent python encoder/decoder (tests/data/core/
// project/lmr.py), older format versions and their conversions, refused and
// damaged files (the open site and the file untouched), and saves killed
// half-way that must still leave a readable project.

#include "core/Backups.h"
#include "core/CoreHooks.h"
#include "core/LoomDoc.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "core/LoomObject.h"
#include "core/LoomPage.h"
#include "core/Style.h"
#include "records/HyperLinkStyle.h"
#include "support/TestHelpers.h"
#include "util/LoomAppServices.h"
#include "util/Serialize.h"
#include "support/StandIns.h"

namespace {
class CProjectTestBox : public CLoomObject {
 public:
  int m_corner = 0;
  bool Serialize(wxSerialize& ar) override {
    if (!CLoomObject::Serialize(ar)) return false;
    return ar.IsStoring() ? ar.WriteInt(m_corner) : ar.ReadInt(m_corner);
  }

 private:
  wxDECLARE_DYNAMIC_CLASS(CProjectTestBox);
};
LOOMTEST_STAND_IN(CProjectTestBox, CLoomObject);
}  // namespace

namespace {

using Bytes = std::vector<unsigned char>;

class RecordingHost : public CDocumentHost {
 public:
  void ShowFileError(const wxString& caption, const wxString& message) override {
    captions.push_back(caption);
    messages.push_back(message);
  }
  std::vector<wxString> captions, messages;
};

class HostScope {
 public:
  HostScope() { CoreHooks().documentHost = &host; }
  ~HostScope() { CoreHooks().documentHost = nullptr; }
  RecordingHost host;
};

void AddObjects(CLoomPageItem* item, int count, int seed) {
  for (int i = 0; i < count; ++i) {
    auto box = std::make_unique<CProjectTestBox>();
    box->SetId(i);
    box->SetName(wxString::Format("box%d", i + 1));
    box->m_corner = seed * 1000 + i;
    item->GetPage()->AddObject(std::move(box));
  }
}

// 3 folders, 12 pages (4 at the top, 8 inside folders, one folder nested),
// objects on every page, breakpoints, named and hyperlink styles.
void BuildSite(CLoomDoc& doc, int objectsPerPage = 5) {
  doc.ClearItems();
  int id = 0;
  auto page = [&](const wxString& name) {
    auto item = std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, name, id++);
    item->GetPage()->m_title = "Title of " + name;
    return item;
  };
  for (int i = 0; i < 4; ++i) AddObjects(doc.AddItem(page(wxString::Format("page%d", i))), objectsPerPage, i);
  for (int f = 0; f < 2; ++f) {
    CLoomPageItem* folder = doc.AddItem(
        std::make_unique<CLoomPageItem>(CLoomPageItem::kFolder, wxString::Format("folder%d", f), id++));
    for (int i = 0; i < 3; ++i)
      AddObjects(folder->AddChild(page(wxString::Format("f%dpage%d", f, i))), objectsPerPage, 10 * f + i);
    if (f == 1) {
      CLoomPageItem* inner =
          folder->AddChild(std::make_unique<CLoomPageItem>(CLoomPageItem::kFolder, "inner", id++));
      for (int i = 0; i < 2; ++i)
        AddObjects(inner->AddChild(page(wxString::Format("deep%d", i))), objectsPerPage, 50 + i);
    }
  }
  CLoomPage* first = doc.GetItems()[0]->GetPage();
  CBreakPoint bp;
  bp.width = 480;
  bp.AddObjectState(0, true, wxRect(1, 2, 30, 40), CLoomStyle());
  first->m_breakpoints.push_back(bp);
  bp.width = 768;
  first->m_breakpoints.push_back(bp);

  auto link = std::make_unique<CHyperLinkStyle>();
  link->m_name = "navlink";
  link->m_color[0] = wxColour(10, 20, 30);
  link->m_bold[3] = true;
  doc.m_hyperLinkStyles.push_back(std::move(link));
  link = std::make_unique<CHyperLinkStyle>();
  link->m_name = "footer";
  link->m_duration = 250;
  doc.m_hyperLinkStyles.push_back(std::move(link));

  auto style = std::make_unique<CStyle>();
  style->name = "Quote";
  style->fontFamily = "Georgia";
  doc.m_styles.push_back(std::move(style));

  doc.m_siteAddress = "https://site.example";
  doc.m_userRoles.Add("Editor");
  doc.m_siteVariables.Add("year|2026");
  doc.m_mobileViewWidth = 412;
  doc.m_darkColourScheme = 1;
  doc.m_mruPage = "page2";
  doc.m_reservedNumber2 = 77;
  doc.m_customColours[3] = wxColour(1, 2, 3);
}

int CountNodes(const CLoomDoc::Items& items, int& folders, int& pages, size_t& objects) {
  int n = 0;
  for (const auto& item : items) {
    ++n;
    if (item->IsFolder())
      ++folders;
    else
      ++pages;
    objects += item->GetPage()->GetObjectCount();
    n += CountNodes(item->GetChildren(), folders, pages, objects);
  }
  return n;
}

std::string Python(const std::string& args, std::string* out = nullptr) {
  const std::string script = std::string(LOOM_SOURCE_DIR) + "/tests/data/core/project/lmr.py";
  std::string output;
  const int rc = loomtest::RunCommand("python3 " + script + " " + args, &output);
  EXPECT_EQ(rc, 0) << output;
  if (out) *out = output;
  return output;
}

// The bytes the document writes now, through the framework's save.
Bytes SavedBytes(CLoomDoc& doc, const wxString& path) {
  EXPECT_TRUE(doc.OnSaveDocument(path));
  return loomtest::ReadBytes(path);
}

}  // namespace

TEST(ProjectFile, SaveOpenSaveGivesIdenticalBytes) {
  HostScope scope;
  loomtest::TempDir dir;
  CLoomDoc doc;
  BuildSite(doc);
  const Bytes first = SavedBytes(doc, dir.File("site.lmr"));
  ASSERT_GT(first.size(), 1000u);

  CLoomDoc reopened;
  ASSERT_TRUE(reopened.OnOpenDocument(dir.File("site.lmr"))) << reopened.GetFileError();
  int folders = 0, pages = 0;
  size_t objects = 0;
  EXPECT_EQ(CountNodes(reopened.GetItems(), folders, pages, objects), 15);
  EXPECT_EQ(folders, 3);
  EXPECT_EQ(pages, 12);
  EXPECT_EQ(objects, 60u);
  ASSERT_EQ(reopened.m_hyperLinkStyles.size(), 2u);
  EXPECT_EQ(reopened.m_hyperLinkStyles[0]->m_color[0], wxColour(10, 20, 30));
  EXPECT_EQ(reopened.m_styles.size(), doc.m_styles.size());
  EXPECT_EQ(reopened.m_styles.back()->fontFamily, "Georgia");
  EXPECT_EQ(reopened.m_siteAddress, "https://site.example");
  EXPECT_EQ(reopened.m_reservedNumber2, 77);
  EXPECT_EQ(reopened.m_customColours[3], wxColour(1, 2, 3));
  EXPECT_EQ(reopened.m_formatVersion, kFormatVersionCurrent);
  CLoomPage* page0 = reopened.GetItems()[0]->GetPage();
  ASSERT_EQ(page0->m_breakpoints.size(), 2u);
  EXPECT_EQ(page0->m_breakpoints[1].width, 768);
  EXPECT_EQ(page0->GetDocument(), &reopened);
  EXPECT_EQ(page0->GetPageItem(), reopened.GetItems()[0].get());
  EXPECT_EQ(page0->GetObject(0)->GetDocument(), &reopened);
  EXPECT_EQ(static_cast<CProjectTestBox*>(page0->GetObject(4))->m_corner, 4);
  CLoomPageItem* deep = reopened.FindPageItemByName("deep1");
  ASSERT_NE(deep, nullptr);
  EXPECT_EQ(deep->GetPage()->GetDocument(), &reopened);
  EXPECT_EQ(deep->GetPage()->m_title, "Title of deep1");

  EXPECT_EQ(SavedBytes(reopened, dir.File("again.lmr")), first);
}

TEST(ProjectFile, PythonDecoderReadsWhatIsWritten) {
  LOOM_REQUIRE_TOOL("python3");
  loomtest::TempDir dir;
  CLoomDoc doc;
  BuildSite(doc, 2);
  SavedBytes(doc, dir.File("site.lmr"));
  std::string out = Python("decode " + dir.File("site.lmr").ToStdString());
  EXPECT_NE(out.find("\"version\": 1310"), std::string::npos) << out;
  EXPECT_NE(out.find("\"pageRecords\": 15"), std::string::npos) << out;
  EXPECT_NE(out.find("\"hyperLinkStyles\": 2"), std::string::npos) << out;
  EXPECT_NE(
      out.find("{\"children\": [], \"external\": false, \"folder\": false, \"id\": 0, \"name\": \"page0\""),
      std::string::npos)
      << out;
  EXPECT_NE(out.find("\"folder\": true, \"id\": 12, \"name\": \"inner\""), std::string::npos) << out;
  EXPECT_NE(out.find("\"mobileViewWidth\": 412"), std::string::npos) << out;
  EXPECT_NE(out.find("\"mruPage\": \"page2\""), std::string::npos) << out;
  EXPECT_NE(out.find("\"darkColourScheme\": 1"), std::string::npos) << out;

  // Without style lists the decoder reads every setting in order.
  doc.m_hyperLinkStyles.clear();
  doc.m_styles.clear();
  doc.ClearItems();
  SavedBytes(doc, dir.File("bare.lmr"));
  out = Python("decode " + dir.File("bare.lmr").ToStdString());
  for (const char* expected :
       {"\"siteAddress\": \"https://site.example\"", "\"reservedNumber2\": 77", "\"namedStyles\": 0",
        "\"siteVariables\": [\"year|2026\"]",
        "\"userRoles\": [\"Administrator\", \"Member\", \"Guest\", \"Editor\"]",
        "\"obsoleteHtmlFlag\": false", "\"fontAwesomeVersion\": 1", "\"mobileViewWidth\": 412"})
    EXPECT_NE(out.find(expected), std::string::npos) << expected << "\n" << out;
}

// Files written by the independent encoder, at several format versions.
TEST(ProjectFile, ReadsFilesOfEveryVersion) {
  LOOM_REQUIRE_TOOL("python3");
  HostScope scope;
  loomtest::TempDir dir;
  const auto savedTypes = LoomApp().GetFileTypes();
  LoomApp().SetFileTypes({{"pdf", "docs"}});

  // One empty page record, as the page writes it.
  {
    CLoomPage page;
    wxMemoryOutputStream mem;
    {
      wxSerialize ar(mem);
      ASSERT_TRUE(page.Serialize(ar));
    }
    Bytes all(mem.GetLength());
    mem.CopyTo(all.data(), all.size());
    ASSERT_TRUE(loomtest::WriteBytes(dir.File("page.bin"), Bytes(all.begin() + 8, all.end())));
  }
  auto encode = [&](const std::string& json) {
    const wxString spec = dir.File("spec.json"), file = dir.File("in.lmr");
    EXPECT_TRUE(loomtest::WriteText(spec, json));
    Python("encode " + spec.ToStdString() + " " + file.ToStdString());
    return file;
  };

  {  // current version with a tree
    const wxString file = encode(
        R"({"version": 1310, "page": ")" + dir.File("page.bin").ToStdString() +
        R"(", "items": [{"name": "home", "id": 4}, {"name": "docs", "id": 7, "folder": true, "children": [
        {"name": "a.pdf", "id": 9, "external": true, "path": "/x/a.pdf"}]}],
        "fields": {"siteAddress": "http://py.example", "fileTypes": ["zip|downloads"], "mobileViewWidth": 333,
        "syncMySqlSettings": true, "htmlFormatting": 2, "obsoleteHtmlFlag": true}})");
    CLoomDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(file)) << doc.GetFileError();
    ASSERT_EQ(doc.GetItems().size(), 2u);
    EXPECT_EQ(doc.GetItems()[0]->GetName(), "home");
    EXPECT_EQ(doc.GetItems()[0]->GetPageId(), 4);
    const CLoomPageItem* ext = doc.GetItems()[1]->GetChildren().at(0).get();
    EXPECT_TRUE(ext->IsExternalFile());
    EXPECT_EQ(ext->GetExternalFilePath(), "/x/a.pdf");
    EXPECT_TRUE(doc.GetItems()[1]->IsFolder());
    EXPECT_EQ(doc.m_siteAddress, "http://py.example");
    EXPECT_EQ(doc.m_mobileViewWidth, 333);
    EXPECT_TRUE(doc.m_syncMySqlSettings);
    EXPECT_EQ(doc.m_htmlFormatting, 2);  // item 42 wins over the obsolete flag
    EXPECT_EQ(LoomApp().GetFileTypes().size(), 1u);
    EXPECT_EQ(LoomApp().GetFileTypes().count("zip"), 1u);  // the project's list rules
    EXPECT_TRUE(doc.m_hyperLinkStyles.empty());
    EXPECT_TRUE(scope.host.messages.empty());
  }
  LoomApp().SetFileTypes({{"pdf", "docs"}});
  struct Case {
    int version;
    bool obsoleteFlag, sync;
    int htmlFormatting;
    bool syncAfter;
    int reserved3;
  } cases[] = {
      {187, true, true, 0, false, 0},    // before the output options: flag never read
      {300, true, true, 1, false, 0},    // the obsolete flag decides
      {400, true, true, 2, false, 0},    // item 42 as stored
      {1079, false, true, 2, false, 9},  // MySQL synchronisation reset below 1080
      {1080, false, true, 2, true, 9},  {99, true, true, 0, false, 0},  // below the oldest: read as 100
      {0, true, true, 0, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    const wxString file =
        encode("{\"version\": " + std::to_string(c.version) +
               ", \"fields\": {\"obsoleteHtmlFlag\": " + (c.obsoleteFlag ? "true" : "false") +
               ", \"syncMySqlSettings\": true, \"htmlFormatting\": 2, \"reservedNumber3\": 9," +
               " \"publishLocation\": \"ftp1\"}}");
    CLoomDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(file)) << doc.GetFileError();
    EXPECT_EQ(doc.m_publishLocation, "ftp1");
    EXPECT_EQ(doc.m_htmlFormatting, c.htmlFormatting);
    EXPECT_EQ(doc.m_syncMySqlSettings, c.syncAfter);
    EXPECT_EQ(doc.m_reservedNumber3, c.reserved3);
    EXPECT_EQ(doc.m_formatVersion, kFormatVersionCurrent);
    EXPECT_EQ(doc.m_loadedFileVersion, c.version >= 100 && c.version <= 32000 ? c.version : 100);
    if (c.version < 680) {
      ASSERT_EQ(doc.m_fileTypes.size(), 1u);
      EXPECT_EQ(doc.m_fileTypes[0], "pdf|docs");
    }
  }
  EXPECT_TRUE(scope.host.messages.empty());
  LoomApp().SetFileTypes(savedTypes);
}

TEST(ProjectFile, RefusedAndDamagedFilesLeaveSiteAndFileUntouched) {
  LOOM_REQUIRE_TOOL("python3");
  HostScope scope;
  loomtest::TempDir dir;
  CLoomDoc current;
  BuildSite(current, 3);
  const Bytes good = SavedBytes(current, dir.File("good.lmr"));
  const Bytes before = SavedBytes(current, dir.File("before.lmr"));
  // The program's file-type list, tried in its order, comes back as it was
  // after every failed read (a file cut late has set its own list already).
  const wxArrayString savedTypes = LoomApp().GetFileTypeList();
  wxArrayString ordered;
  ordered.Add("js|js");
  ordered.Add("*.min.js|scripts");
  LoomApp().SetFileTypeList(ordered);

  auto expectRefused = [&](const Bytes& content, const std::string& what) -> wxString {
    SCOPED_TRACE(what);
    const wxString path = dir.File("bad.lmr");
    EXPECT_TRUE(loomtest::WriteBytes(path, content));
    const size_t shown = scope.host.messages.size();
    wxString reason;
    EXPECT_FALSE(current.ReadProjectFile(path, &reason));
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(scope.host.messages.size(), shown + 1);
    EXPECT_EQ(loomtest::ReadBytes(path), content);  // nothing written to it
    EXPECT_EQ(current.m_projectPath, dir.File("before.lmr"));
    return reason;
  };

  // A newer format: the version in the message.
  {
    const wxString spec = dir.File("spec.json");
    ASSERT_TRUE(loomtest::WriteText(spec, R"({"version": 1311})"));
    Python("encode " + spec.ToStdString() + " " + dir.File("newer.lmr").ToStdString());
    const wxString reason = expectRefused(loomtest::ReadBytes(dir.File("newer.lmr")), "newer");
    EXPECT_EQ(scope.host.captions.back(), "Unsupported Project Format");
    EXPECT_EQ(scope.host.messages.back(),
              "This project was created in a newer version of Loomwright.\r\n\r\n"
              "The required version is 13.11 or higher.");
    EXPECT_TRUE(reason.Contains("13.11"));
  }
  // Every version above ours is too new, however large; a negative one is
  // damage. The release number in the message is exact.
  struct Refused {
    long long version;
    const char* shown;  // the release number in the message; empty for damage
  };
  for (const Refused& c :
       {Refused{1320, "13.2"}, Refused{1400, "14"}, Refused{32001, "320.01"}, Refused{40000, "400"},
        Refused{2147483647, "21474836.47"}, Refused{-7, ""}, Refused{-1, ""}, Refused{-2147483648LL, ""}}) {
    const wxString spec = dir.File("spec.json");
    ASSERT_TRUE(loomtest::WriteText(spec, "{\"version\": " + std::to_string(c.version) + "}"));
    Python("encode " + spec.ToStdString() + " " + dir.File("odd.lmr").ToStdString());
    const wxString reason =
        expectRefused(loomtest::ReadBytes(dir.File("odd.lmr")), std::to_string(c.version));
    if (*c.shown) {
      EXPECT_EQ(scope.host.captions.back(), "Unsupported Project Format");
      EXPECT_EQ(reason,
                "This project was created in a newer version of Loomwright.\r\n\r\n"
                "The required version is " +
                    std::string(c.shown) + " or higher.");
    } else {
      EXPECT_EQ(scope.host.captions.back(), "Open Project");
      EXPECT_TRUE(reason.Contains("damaged")) << reason;
    }
  }
  // The file cut at many offsets, and the end dropped by one byte.
  for (size_t cut : {size_t(0), size_t(5), size_t(8), size_t(14), size_t(40), good.size() / 3,
                     good.size() / 2, good.size() - 40, good.size() - 1}) {
    expectRefused(Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(cut)),
                  "cut at " + std::to_string(cut));
  }
  // A huge top-level count (item 3 at bytes 8 + 6 + 5 = 19: 'i', 4, value).
  {
    Bytes huge = good;
    ASSERT_EQ(huge[19], 'i');
    huge[21] = 0x7f;
    huge[22] = huge[23] = huge[24] = 0xff;
    expectRefused(huge, "huge count");
    huge[21] = 0xff;  // negative
    expectRefused(huge, "negative count");
  }
  // Garbage in the middle.
  {
    Bytes garbled = good;
    for (size_t i = good.size() / 2; i < good.size() / 2 + 16; ++i) garbled[i] = 'Q';
    expectRefused(garbled, "garbled");
  }
  expectRefused(Bytes{'n', 'o', 't'}, "not a project");
  EXPECT_FALSE(current.ReadProjectFile(dir.File("missing.lmr")));
  EXPECT_FALSE(current.GetFileError().empty());

  // The open site is exactly as it was.
  EXPECT_EQ(LoomApp().GetFileTypeList(), ordered);
  LoomApp().SetFileTypeList(savedTypes);
  EXPECT_EQ(SavedBytes(current, dir.File("after.lmr")), before);
  // The framework's open fails the same way.
  ASSERT_TRUE(loomtest::WriteBytes(dir.File("bad.lmr"), Bytes(good.begin(), good.begin() + 100)));
  EXPECT_FALSE(current.OnOpenDocument(dir.File("bad.lmr")));
  EXPECT_EQ(current.m_projectPath, dir.File("after.lmr"));
  EXPECT_EQ(SavedBytes(current, dir.File("after2.lmr")), before);
}

// The entry names of a folder, hidden ones included.
std::vector<wxString> Names(const wxString& folder) {
  std::vector<wxString> names;
  wxDir dir(folder);
  wxString name;
  for (bool more =
           dir.IsOpened() && dir.GetFirst(&name, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
       more; more = dir.GetNext(&name))
    names.push_back(name);
  return names;
}

// A save killed at any point leaves the old or the new project, readable,
// and a backup of the project it replaced; the next open removes its
// leftovers.
TEST(ProjectFile, KilledSaveLeavesReadableProject) {
  loomtest::TempDir dir;
  const wxString path = dir.File("site.lmr");
  CLoomDoc doc;
  BuildSite(doc, 800);
  doc.m_siteAddress = "old";
  ASSERT_TRUE(doc.OnSaveDocument(path));
  doc.m_siteAddress = "new";

  int maxBackups = 0;
  wxString backupFolder, series;
  GetBackupSettings(maxBackups, backupFolder);
  ASSERT_GT(maxBackups, 0);
  ASSERT_TRUE(GetBackupSeriesFolder(path, backupFolder, series));

  std::mt19937 random(12345);
  int sawNew = 0, sawOld = 0, leftovers = 0;
  for (int round = 0; round < 8; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (;;) doc.OnSaveDocument(path);  // save over and over until killed
      _exit(0);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(2000 + random() % 60000));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);

    const auto inSeries = Names(series);
    if (Names(dir.Path()).size() > 1 ||
        std::any_of(inSeries.begin(), inSeries.end(), [](const wxString& n) { return n.StartsWith("."); }))
      ++leftovers;

    CLoomDoc reader;
    wxString reason;
    ASSERT_TRUE(reader.ReadProjectFile(path, &reason)) << "round " << round << ": " << reason;
    EXPECT_TRUE(reader.m_siteAddress == "old" || reader.m_siteAddress == "new");
    (reader.m_siteAddress == "new" ? sawNew : sawOld)++;
    int folders = 0, pages = 0;
    size_t objects = 0;
    CountNodes(reader.GetItems(), folders, pages, objects);
    EXPECT_EQ(pages, 12);
    EXPECT_EQ(objects, 12u * 800u);

    // The backup is made before the rename: a project that holds the new
    // site has a readable backup of the file it replaced.
    int newest = 0;
    while (wxFileName::FileExists(series + "/" + GetNumberedBackupName("site", newest + 1))) ++newest;
    if (reader.m_siteAddress == "new") {
      ASSERT_GE(newest, 1) << "round " << round;
      CLoomDoc backup;
      EXPECT_TRUE(backup.ReadProjectFile(series + "/" + GetNumberedBackupName("site", newest), &reason))
          << "round " << round << ": " << reason;
    }
    // The open removed what the killed save left: no temporary file beside
    // the project, no backup in progress.
    for (const wxString& name : Names(dir.Path())) EXPECT_EQ(name, "site.lmr") << "round " << round;
    for (const wxString& name : Names(series)) EXPECT_FALSE(name.StartsWith(".")) << "round " << round;
  }
  EXPECT_EQ(sawNew + sawOld, 8);
  RecordProperty("killedSavesLeavingLeftovers", leftovers);
}
