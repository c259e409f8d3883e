// Site templates: a site and its files written into one template and read
// back; hostile names, oversized and damaged templates refused before
// anything is written or changed.
#include "core/SiteTemplate.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>

#include "core/LoomDoc.h"
#include "core/LoomPage.h"
#include "support/TestHelpers.h"
#include "util/Serialize.h"

#include <sys/stat.h>
#include <unistd.h>

#include <set>

namespace {

using Kind = CLoomPageItem::Kind;
using Bytes = std::vector<unsigned char>;

Bytes Data(const std::string& text) { return Bytes(text.begin(), text.end()); }

// The document record alone, for comparing sites.
Bytes RecordBytes(CLoomDoc& doc) {
  wxMemoryOutputStream out;
  {
    wxSerialize ar(out);
    EXPECT_TRUE(doc.Serialize(ar));
  }
  Bytes bytes(out.GetLength());
  out.CopyTo(bytes.data(), bytes.size());
  return bytes;
}

// index (background a.png, icon fav.png), docs/ { intro (background a.png
// of another folder: same name, other bytes) }, price.pdf (external).
struct Site {
  loomtest::TempDir files;
  CLoomDoc doc;
  wxString a1, a2, fav;
  Site() {
    wxFileName::Mkdir(files.Path() + "/other");
    a1 = files.Path() + "/a.png";
    a2 = files.Path() + "/other/a.png";
    fav = files.Path() + "/fav.png";
    loomtest::WriteBytes(a1, Data("first image"));
    loomtest::WriteBytes(a2, Data("second image, other bytes"));
    loomtest::WriteBytes(fav, Data(std::string("\0\1\2icon", 7)));
    auto* index = doc.AddItem(std::make_unique<CLoomPageItem>(Kind::kPage, "index", 0));
    index->GetPage()->SetFile(0, a1);
    index->GetPage()->SetFile(1, fav);
    auto d = std::make_unique<CLoomPageItem>(Kind::kFolder, "docs", 1);
    auto* intro = d->AddChild(std::make_unique<CLoomPageItem>(Kind::kPage, "intro", 2));
    intro->GetPage()->SetFile(0, a2);
    intro->GetPage()->SetFile(2, a1);  // the same file on a second page
    doc.AddItem(std::move(d));
    doc.AddItem(std::make_unique<CLoomPageItem>(Kind::kExternalFile, "price.pdf", 3));
    doc.m_siteAddress = "https://example.test/";
  }
};

// A template of `pages` pages followed by `entries` embedded-file entries:
// the first carries the given name and the bytes "evil", the others are
// empty. A well-formed one has kPageFileCount entries per page.
Bytes CraftedTemplate(const wxString& entryName, int pages = 1, int entries = CLoomPage::kPageFileCount) {
  CLoomDoc doc;
  for (int i = 0; i < pages; ++i)
    doc.AddItem(std::make_unique<CLoomPageItem>(Kind::kPage, wxString::Format("page%d", i), i));
  wxMemoryOutputStream out;
  {
    wxSerialize ar(out);
    EXPECT_TRUE(doc.Serialize(ar));
    for (int i = 0; i < entries; ++i) {
      if (i > 0) {
        ar.WriteString(wxString());
        ar.WriteInt(0);
        continue;
      }
      ar.WriteString(entryName);
      ar.WriteInt(4);
      wxMemoryBuffer data;
      data.AppendData("evil", 4);
      ar.WriteRecord(data);
    }
  }
  Bytes bytes(out.GetLength());
  out.CopyTo(bytes.data(), bytes.size());
  return bytes;
}

size_t CountFiles(const wxString& folder) {
  if (!wxDirExists(folder)) return 0;
  wxArrayString found;
  return wxDir::GetAllFiles(folder, &found);
}

TEST(SiteTemplate, SavedAndOpenedGivesTheSameSiteAndFiles) {
  Site site;
  loomtest::TempDir place, unpack;
  const wxString path = place.Path() + "/Mine.lmrt";
  loomtest::WriteBytes(place.Path() + "/Mine.jpg", Data("old preview"));
  const Bytes before = RecordBytes(site.doc);
  wxString reason;
  ASSERT_TRUE(site.doc.SaveAsTemplate(path, &reason)) << reason;
  EXPECT_FALSE(wxFileExists(place.Path() + "/Mine.jpg"));  // the old preview went
  EXPECT_FALSE(wxFileExists(path + ".part"));
  EXPECT_EQ(RecordBytes(site.doc), before);  // saving changed nothing

  CLoomDoc loaded;
  loaded.SetTemplateDataFolder(unpack.Path() + "/data");
  loaded.AddItem(std::make_unique<CLoomPageItem>(Kind::kPage, "replaced", 9));
  ASSERT_TRUE(loaded.LoadFromTemplate(path, &reason)) << reason;
  ASSERT_EQ(loaded.GetItems().size(), 3u);
  CLoomPage* index = loaded.GetItems()[0]->GetPage();
  CLoomPage* intro = loaded.GetItems()[1]->GetChildren().at(0)->GetPage();
  // Every file unpacked inside the data folder with its own bytes; the two
  // different "a.png" stay apart, the shared one is carried for each page.
  const wxString data = unpack.Path() + "/data/";
  for (auto [page, index_, original] : {std::tuple{index, 0, site.a1}, std::tuple{index, 1, site.fav},
                                        std::tuple{intro, 0, site.a2}, std::tuple{intro, 2, site.a1}}) {
    const wxString file = page->GetFile(index_);
    EXPECT_TRUE(file.StartsWith(data)) << file;
    EXPECT_EQ(loomtest::ReadBytes(file), loomtest::ReadBytes(original)) << file;
  }
  EXPECT_NE(index->GetFile(0), intro->GetFile(0));

  // With the original paths put back, the site's record is byte for byte the one saved.
  index->SetFile(0, site.a1);
  index->SetFile(1, site.fav);
  intro->SetFile(0, site.a2);
  intro->SetFile(2, site.a1);
  EXPECT_EQ(RecordBytes(loaded), before);
}

TEST(SiteTemplate, HostileNamesWriteNothingAndFail) {
  loomtest::TempDir place;
  const wxString outside = place.Path() + "/outside.png";
  for (const wxString& name : {wxString("../outside.png"), wxString("../../outside.png"), outside,
                               wxString("sub/../../outside.png"), wxString("..")}) {
    SCOPED_TRACE(name.ToStdString());
    const wxString path = place.Path() + "/evil.lmrt";
    ASSERT_TRUE(loomtest::WriteBytes(path, CraftedTemplate(name)));
    CLoomDoc doc;
    doc.SetTemplateDataFolder(place.Path() + "/data/site");
    doc.AddItem(std::make_unique<CLoomPageItem>(Kind::kPage, "kept", 7));
    wxString reason;
    EXPECT_FALSE(doc.LoadFromTemplate(path, &reason));
    EXPECT_FALSE(reason.empty());
    EXPECT_FALSE(wxFileExists(outside));
    EXPECT_FALSE(wxFileExists(place.Path() + "/data/outside.png"));
    EXPECT_EQ(CountFiles(place.Path() + "/data"), 0u);
    ASSERT_EQ(doc.GetItems().size(), 1u);  // the document is as it was
    EXPECT_EQ(doc.GetItems()[0]->GetName(), "kept");
  }
  // The same template with a plain name is accepted: the refusal is the name's.
  const wxString path = place.Path() + "/good.lmrt";
  ASSERT_TRUE(loomtest::WriteBytes(path, CraftedTemplate("plain.png")));
  CLoomDoc doc;
  doc.SetTemplateDataFolder(place.Path() + "/data/site");
  wxString reason;
  EXPECT_TRUE(doc.LoadFromTemplate(path, &reason)) << reason;
  EXPECT_EQ(loomtest::ReadBytes(place.Path() + "/data/site/plain.png"), Data("evil"));
}

TEST(SiteTemplate, OversizedOrDamagedTemplatesFailCleanly) {
  Site site;
  loomtest::TempDir place;
  const wxString path = place.Path() + "/t.lmrt";
  ASSERT_TRUE(site.doc.SaveAsTemplate(path));
  const Bytes good = loomtest::ReadBytes(path);

  std::vector<std::pair<std::string, Bytes>> damaged;
  for (size_t cut : {size_t(1), size_t(5), size_t(30), good.size() / 2, good.size() - 8})
    damaged.emplace_back("cut " + std::to_string(cut), Bytes(good.begin(), good.end() - cut));
  Bytes trailing = good;
  trailing.push_back('s');
  damaged.emplace_back("trailing byte", trailing);
  damaged.emplace_back("garbage", Data("this is not a template at all"));
  damaged.emplace_back("empty", Bytes());

  const wxString data = place.Path() + "/data";
  auto check = [&](const std::string& what) {
    SCOPED_TRACE(what);
    CLoomDoc doc;
    doc.SetTemplateDataFolder(data);
    doc.AddItem(std::make_unique<CLoomPageItem>(Kind::kPage, "kept", 7));
    wxString reason;
    wxLogNull quiet;
    EXPECT_FALSE(doc.LoadFromTemplate(path, &reason));
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(CountFiles(data), 0u);
    ASSERT_EQ(doc.GetItems().size(), 1u);
    EXPECT_EQ(doc.GetItems()[0]->GetName(), "kept");
  };
  for (const auto& [what, bytes] : damaged) {
    ASSERT_TRUE(loomtest::WriteBytes(path, bytes));
    check(what);
  }

  ASSERT_TRUE(loomtest::WriteBytes(path, good));
  SiteTemplateLimits& limits = ActiveSiteTemplateLimits();
  const SiteTemplateLimits saved = limits;
  limits.maxFileBytes = good.size() - 1;
  check("file too large");
  limits = saved;
  limits.maxEntries = 3;
  check("too many entries");
  limits = saved;

  wxRemoveFile(path);
  check("missing file");
  {
    // The good template still loads after all that.
    ASSERT_TRUE(loomtest::WriteBytes(path, good));
    CLoomDoc doc;
    doc.SetTemplateDataFolder(data);
    EXPECT_TRUE(doc.LoadFromTemplate(path));
  }
}

TEST(SiteTemplate, SaveFailsWithoutTheFolderAndTargetsAreSafe) {
  Site site;
  loomtest::TempDir place;
  wxString reason;
  {
    wxLogNull quiet;
    EXPECT_FALSE(site.doc.SaveAsTemplate(place.Path() + "/missing/t.lmrt", &reason));
  }
  EXPECT_TRUE(reason.Contains("could not be opened for writing")) << reason;

  wxString target;
  EXPECT_TRUE(SiteTemplatePath("/u/templates", "Default", "Default", "Shop", target));
  EXPECT_EQ(target, "/u/templates/Shop.lmrt");
  EXPECT_TRUE(SiteTemplatePath("/u/templates", "Business", "Default", "Shop", target));
  EXPECT_EQ(target, "/u/templates/Business/Shop.lmrt");
  EXPECT_FALSE(SiteTemplatePath("/u/templates", "..", "Default", "Shop", target, &reason));
  EXPECT_FALSE(SiteTemplatePath("/u/templates", "Default", "Default", "../Shop", target, &reason));
  EXPECT_TRUE(target.empty());
  // No name would make a hidden ".lmrt".
  reason.clear();
  for (const char* category : {"Default", "Business"}) {
    EXPECT_FALSE(SiteTemplatePath("/u/templates", category, "Default", "", target, &reason)) << category;
    EXPECT_TRUE(target.empty());
    EXPECT_TRUE(reason.Contains("no name")) << reason;
  }
}

}  // namespace
namespace {
// An empty file is carried like any other.
TEST(SiteTemplate, EmptyFileIsCarried) {
  Site site;
  loomtest::TempDir place;
  loomtest::WriteBytes(site.files.Path() + "/empty.png", Bytes());
  site.doc.GetItems()[0]->GetPage()->SetFile(0, site.files.Path() + "/empty.png");
  ASSERT_TRUE(site.doc.SaveAsTemplate(place.Path() + "/e.lmrt"));
  CLoomDoc doc;
  doc.SetTemplateDataFolder(place.Path() + "/d");
  wxString reason;
  EXPECT_TRUE(doc.LoadFromTemplate(place.Path() + "/e.lmrt", &reason)) << reason;
}
}  // namespace

namespace {

bool IsLink(const wxString& path) {
  struct stat st;
  return lstat(path.fn_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

// Every entry of the folder, hidden ones and links too.
std::set<wxString> Entries(const wxString& folder) {
  std::set<wxString> names;
  wxDir dir(folder);
  wxString name;
  for (bool more =
           dir.GetFirst(&name, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN | wxDIR_NO_FOLLOW);
       more; more = dir.GetNext(&name))
    names.insert(name);
  return names;
}

// Templates whose entries do not match their pages are refused before their
// first file is written: the data folder keeps the file the open site uses.
TEST(SiteTemplate, EntriesNotMatchingThePagesWriteNothing) {
  Site site;
  loomtest::TempDir place;
  const wxString path = place.Path() + "/t.lmrt";
  ASSERT_TRUE(site.doc.SaveAsTemplate(path));
  const Bytes good = loomtest::ReadBytes(path);
  // One empty entry as the writer puts it; the last node (price.pdf) ends
  // with kPageFileCount of them.
  size_t emptyEntry = 0;
  {
    wxMemoryOutputStream out;
    wxSerialize ar(out);
    ar.WriteString(wxString());
    ar.WriteInt(0);
    emptyEntry = out.GetLength();
  }
  ASSERT_GT(emptyEntry, 0u);
  const size_t pageEntries = emptyEntry * CLoomPage::kPageFileCount;

  const std::vector<std::pair<std::string, Bytes>> cases = {
      {"one page, five entries", CraftedTemplate("a.png", 1, 5)},
      {"one page, three entries", CraftedTemplate("a.png", 1, 3)},
      {"two pages, one page's entries", CraftedTemplate("a.png", 2, CLoomPage::kPageFileCount)},
      {"one page, no entries", CraftedTemplate("a.png", 1, 0)},
      {"saved template without its last entry", Bytes(good.begin(), good.end() - emptyEntry)},
      {"saved template without its last page's entries", Bytes(good.begin(), good.end() - pageEntries)},
  };
  const wxString data = place.Path() + "/data";
  ASSERT_TRUE(wxFileName::Mkdir(data));
  const Bytes own = Data("the open site's image");
  for (const auto& [what, bytes] : cases) {
    SCOPED_TRACE(what);
    ASSERT_TRUE(loomtest::WriteBytes(data + "/a.png", own));
    ASSERT_TRUE(loomtest::WriteBytes(path, bytes));
    CLoomDoc doc;
    doc.SetTemplateDataFolder(data);
    doc.AddItem(std::make_unique<CLoomPageItem>(Kind::kPage, "kept", 7));
    wxString reason;
    EXPECT_FALSE(doc.LoadFromTemplate(path, &reason));
    EXPECT_TRUE(reason.Contains("damaged")) << reason;
    EXPECT_EQ(loomtest::ReadBytes(data + "/a.png"), own);
    EXPECT_EQ(Entries(data), std::set<wxString>{"a.png"});
    ASSERT_EQ(doc.GetItems().size(), 1u);
    EXPECT_EQ(doc.GetItems()[0]->GetName(), "kept");
  }
  // The counts are what is refused: the matching templates load.
  for (const Bytes& bytes : {CraftedTemplate("a.png", 1), good}) {
    ASSERT_TRUE(loomtest::WriteBytes(path, bytes));
    CLoomDoc doc;
    doc.SetTemplateDataFolder(data);
    wxString reason;
    EXPECT_TRUE(doc.LoadFromTemplate(path, &reason)) << reason;
  }
}

// Symbolic links already in the data folder, or planted where the template
// is saved, are replaced as links; what they point to is never written.
TEST(SiteTemplate, LinksInTheFoldersAreReplacedNeverWrittenThrough) {
  loomtest::TempDir place;
  const wxString outside = place.Path() + "/outside";
  ASSERT_TRUE(wxFileName::Mkdir(outside));
  const wxString victim = outside + "/victim.png";
  const Bytes victimBytes = Data("not the template's to change");
  const wxString path = place.Path() + "/evil.lmrt";
  ASSERT_TRUE(loomtest::WriteBytes(path, CraftedTemplate("a.png")));

  // Unpacking: a link to an existing file outside, and a dangling one.
  for (const wxString& pointsTo : {victim, outside + "/created.png"}) {
    SCOPED_TRACE(pointsTo.ToStdString());
    ASSERT_TRUE(loomtest::WriteBytes(victim, victimBytes));
    loomtest::TempDir unpack;
    const wxString data = unpack.Path() + "/data";
    ASSERT_TRUE(wxFileName::Mkdir(data));
    ASSERT_EQ(symlink(pointsTo.fn_str(), (data + "/a.png").fn_str()), 0);
    CLoomDoc doc;
    doc.SetTemplateDataFolder(data);
    wxString reason;
    ASSERT_TRUE(doc.LoadFromTemplate(path, &reason)) << reason;
    EXPECT_EQ(doc.GetItems()[0]->GetPage()->GetFile(0), data + "/a.png");
    EXPECT_FALSE(IsLink(data + "/a.png"));
    EXPECT_EQ(loomtest::ReadBytes(data + "/a.png"), Data("evil"));
    EXPECT_EQ(loomtest::ReadBytes(victim), victimBytes);
    EXPECT_FALSE(wxFileExists(outside + "/created.png"));
    EXPECT_EQ(Entries(data), std::set<wxString>{"a.png"});  // no temporary file left
  }

  // Saving: links planted at the template's name and at its old temporary
  // name, pointing at an existing file and at a missing one.
  Site site;
  loomtest::TempDir templates;
  const wxString target = templates.Path() + "/Mine.lmrt";
  ASSERT_TRUE(loomtest::WriteBytes(victim, victimBytes));
  ASSERT_EQ(symlink(victim.fn_str(), (target + ".part").fn_str()), 0);
  for (const wxString& pointsTo : {victim, outside + "/created.lmrt"}) {
    SCOPED_TRACE(pointsTo.ToStdString());
    wxRemoveFile(target);
    ASSERT_EQ(symlink(pointsTo.fn_str(), target.fn_str()), 0);
    wxString reason;
    ASSERT_TRUE(site.doc.SaveAsTemplate(target, &reason)) << reason;
    EXPECT_FALSE(IsLink(target));
    EXPECT_TRUE(IsLink(target + ".part"));
    EXPECT_EQ(loomtest::ReadBytes(victim), victimBytes);
    EXPECT_FALSE(wxFileExists(outside + "/created.lmrt"));
    EXPECT_EQ(Entries(templates.Path()), (std::set<wxString>{"Mine.lmrt", "Mine.lmrt.part"}));
    CLoomDoc loaded;
    loaded.SetTemplateDataFolder(templates.Path() + "/data");
    EXPECT_TRUE(loaded.LoadFromTemplate(target, &reason)) << reason;
    ASSERT_TRUE(wxFileName::Rmdir(templates.Path() + "/data", wxPATH_RMDIR_RECURSIVE));
  }
}

}  // namespace
