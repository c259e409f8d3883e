// File references in a saved project: every field that names a local file is
// stored relative to the project's folder, so a project moved with its files
// finds them in the new place; projects that stored absolute paths open as
// they were, and texts that are not file paths pass unchanged.
#include "core/LoomDoc.h"
#include "core/LoomObject.h"
#include "core/LoomPage.h"
#include "core/Style.h"
#include "records/FileItem.h"
#include "records/HeadLine.h"
#include "records/MenuBarItem.h"
#include "util/Serialize.h"

#include "support/StandIns.h"
#include "support/TestHelpers.h"

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {
class CFileRefTestBox : public CLoomObject {
 private:
  wxDECLARE_DYNAMIC_CLASS(CFileRefTestBox);
};
LOOMTEST_STAND_IN(CFileRefTestBox, CLoomObject);
}  // namespace

namespace {

// One file field of the site: where it lives and the file it names, relative
// to the project folder.
struct Field {
  const char* what;
  const char* file;
  std::function<wxString&(CLoomDoc&)> at;
};

CLoomPage& Page(CLoomDoc& doc) { return *doc.GetItems()[0]->GetPage(); }
CLoomObject& Object(CLoomDoc& doc) { return *Page(doc).GetObject(0); }

const std::vector<Field>& Fields() {
  static const std::vector<Field> fields = {
      {"page background", "images/bg.png",
       [](CLoomDoc& d) -> wxString& { return Page(d).m_backgroundImage; }},
      {"Open Graph image", "images/og.jpg", [](CLoomDoc& d) -> wxString& { return Page(d).m_ogImage; }},
      {"preloader image", "images/wait.gif",
       [](CLoomDoc& d) -> wxString& { return Page(d).m_preloaderImage; }},
      {"object style background", "images/box.png",
       [](CLoomDoc& d) -> wxString& { return Object(d).m_style.backgroundImage[0]; }},
      {"hover background", "images/hover.png",
       [](CLoomDoc& d) -> wxString& { return Object(d).m_style.backgroundImage[2]; }},
      {"divider fill", "images/wave.svg",
       [](CLoomDoc& d) -> wxString& { return Object(d).m_dividerFill[1].image; }},
      {"link address", "files/price list.pdf", [](CLoomDoc& d) -> wxString& { return Object(d).m_linkUrl; }},
      {"named style background", "images/quote.png",
       [](CLoomDoc& d) -> wxString& { return d.m_styles[0]->backgroundImage; }},
  };
  return fields;
}

const char* const kIcons[] = {"icons/fav16.png", "icons/fav32.png", "icons/fav64.png"};
const char* const kFonts[] = {"fonts/brand.woff2", "fonts/brand.woff"};

wxString Joined(const wxString& folder, const char* const* names, size_t count) {
  wxString text;
  for (size_t i = 0; i < count; ++i) text += (i ? "|" : "") + folder + "/" + names[i];
  return text;
}

// A site of one page and one object whose file fields name files in `folder`,
// each of which is created there.
void BuildSite(CLoomDoc& doc, const wxString& folder) {
  doc.ClearItems();
  doc.AddItem(std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, "index", 0));
  auto box = std::make_unique<CFileRefTestBox>();
  box->SetId(1);
  box->SetName("box1");
  Page(doc).AddObject(std::move(box));
  doc.m_styles.clear();
  doc.m_styles.push_back(std::make_unique<CStyle>());
  doc.m_styles[0]->name = "Quote";
  std::vector<wxString> files;
  for (const Field& f : Fields()) {
    f.at(doc) = folder + "/" + f.file;
    files.push_back(f.file);
  }
  Page(doc).m_favIcons = Joined(folder, kIcons, 3);
  doc.m_webFonts.Clear();
  doc.m_webFonts.Add("Brand|" + Joined(folder, kFonts, 2));
  for (const char* n : kIcons) files.push_back(n);
  for (const char* n : kFonts) files.push_back(n);
  for (const wxString& name : files) {
    const wxString path = folder + "/" + name;
    ASSERT_TRUE(wxFileName::Mkdir(wxFileName(path).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    ASSERT_TRUE(loomtest::WriteText(path, name.ToStdString()));
  }
}

// Every file field of the opened site names the file in `folder`, and the
// file is there.
void ExpectFieldsIn(CLoomDoc& doc, const wxString& folder) {
  ASSERT_EQ(doc.GetItems().size(), 1u);
  ASSERT_EQ(Page(doc).GetObjectCount(), 1u);
  ASSERT_EQ(doc.m_styles.size(), 1u);
  for (const Field& f : Fields()) {
    const wxString& value = f.at(doc);
    EXPECT_EQ(value, folder + "/" + f.file) << f.what;
    EXPECT_TRUE(wxFileName::FileExists(value)) << f.what << ": " << value;
  }
  EXPECT_EQ(Page(doc).m_favIcons, Joined(folder, kIcons, 3));
  ASSERT_EQ(doc.m_webFonts.size(), 1u);
  EXPECT_EQ(doc.m_webFonts[0], "Brand|" + Joined(folder, kFonts, 2));
}

// The UTF-16 big-endian units of a text, as a string item holds them.
std::string Utf16(const wxString& text) {
  std::string units;
  for (wxUniChar c : text) {
    const unsigned v = c.GetValue();
    units += static_cast<char>((v >> 8) & 0xFF);
    units += static_cast<char>(v & 0xFF);
  }
  return units;
}

std::string FileText(const wxString& path) {
  const std::vector<unsigned char> bytes = loomtest::ReadBytes(path);
  return std::string(bytes.begin(), bytes.end());
}

// The document record written straight to a file, as a build that stored
// every path as it stands wrote it.
void WriteWithAbsolutePaths(CLoomDoc& doc, const wxString& path) {
  wxFileOutputStream out(path);
  ASSERT_TRUE(out.IsOk());
  wxSerialize ar(out);
  ASSERT_TRUE(doc.Serialize(ar));
}

}  // namespace

TEST(FileReferences, MovedProjectFindsItsFilesInTheNewFolder) {
  loomtest::TempDir dir;
  const wxString a = dir.File("siteA"), b = dir.File("siteB");
  {
    CLoomDoc doc;
    BuildSite(doc, a);
    ASSERT_TRUE(doc.OnSaveDocument(a + "/site.lmr"));
  }
  const std::string saved = FileText(a + "/site.lmr");
  EXPECT_EQ(saved.find(Utf16(dir.Path())), std::string::npos) << "an absolute path was written";
  for (const Field& f : Fields()) EXPECT_NE(saved.find(Utf16(f.file)), std::string::npos) << f.what;
  EXPECT_NE(saved.find(Utf16(wxString("Brand|") + kFonts[0] + "|" + kFonts[1])), std::string::npos);
  EXPECT_NE(saved.find(Utf16(wxString(kIcons[0]) + "|" + kIcons[1] + "|" + kIcons[2])), std::string::npos);

  ASSERT_TRUE(wxRenameFile(a, b));
  CLoomDoc moved;
  wxString reason;
  ASSERT_TRUE(moved.ReadProjectFile(b + "/site.lmr", &reason)) << reason;
  ExpectFieldsIn(moved, b);

  // Saved again in its new place, the file holds the same bytes.
  ASSERT_TRUE(moved.OnSaveDocument(b + "/again.lmr"));
  EXPECT_TRUE(FileText(b + "/again.lmr") == saved);
}

TEST(FileReferences, ProjectWithAbsolutePathsOpensUnchanged) {
  loomtest::TempDir dir;
  const wxString files = dir.File("files"), project = dir.File("elsewhere/old.lmr");
  ASSERT_TRUE(wxFileName::Mkdir(dir.File("elsewhere"), wxS_DIR_DEFAULT, 0));
  {
    CLoomDoc doc;  // no project path: every path is written as it stands
    BuildSite(doc, files);
    WriteWithAbsolutePaths(doc, project);
  }
  EXPECT_NE(FileText(project).find(Utf16(files + "/images/bg.png")), std::string::npos);
  CLoomDoc doc;
  wxString reason;
  ASSERT_TRUE(doc.ReadProjectFile(project, &reason)) << reason;
  ExpectFieldsIn(doc, files);
}

TEST(FileReferences, TextsThatAreNotLocalPathsPassUnchanged) {
  loomtest::TempDir dir;
  const struct {
    const char* text;
  } cases[] = {
      {""},
      {"https://example.org/a.png"},
      {"HTTP://Example.org/b.pdf"},
      {"about.html"},             // a page address, relative: not a file here
      {"../shared/missing.png"},  // relative and missing: kept as stored
      {"mailto:ann@example.org"},
      {"{"},
      {"smartlink://page00003"},
  };
  for (const auto& c : cases) {
    CLoomDoc doc;
    BuildSite(doc, dir.File("a"));
    for (const Field& f : Fields()) f.at(doc) = c.text;
    Page(doc).m_favIcons = wxString(c.text) + "||" + c.text;
    doc.m_webFonts[0] = wxString("Brand|") + c.text;
    ASSERT_TRUE(doc.OnSaveDocument(dir.File("a/site.lmr")));
    CLoomDoc back;
    wxString reason;
    ASSERT_TRUE(back.ReadProjectFile(dir.File("a/site.lmr"), &reason)) << reason;
    for (const Field& f : Fields()) EXPECT_EQ(f.at(back), c.text) << f.what << ": " << c.text;
    EXPECT_EQ(Page(back).m_favIcons, wxString(c.text) + "||" + c.text);
    EXPECT_EQ(back.m_webFonts[0], wxString("Brand|") + c.text);
  }
}

TEST(FileReferences, RecordsBelowTheDocumentStoreThemRelativeInItsArchives) {
  loomtest::TempDir dir;
  const wxString image = dir.File("img/menu.png"), pdf = dir.File("files/a.pdf"),
                 song = dir.File("media/a.mp3");
  for (const wxString& path : {image, pdf, song}) {
    ASSERT_TRUE(wxFileName::Mkdir(wxFileName(path).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    ASSERT_TRUE(loomtest::WriteText(path, "x"));
  }
  CLoomDoc doc;
  doc.m_projectPath = dir.File("site.lmr");
  CMenuBarItem menu;
  menu.m_image = image;
  menu.m_link = pdf;
  CHeadLine headline;
  headline.m_enclosure = song;
  CFileItem file = CFileItem::MakeFile(pdf);

  for (CLoomDoc* context : {&doc, static_cast<CLoomDoc*>(nullptr)}) {
    wxMemoryOutputStream out;
    {
      wxSerialize ar(out);
      ar.SetDocument(context);
      ASSERT_TRUE(menu.Serialize(ar) && headline.Serialize(ar) && file.Serialize(ar));
    }
    std::vector<unsigned char> bytes(out.GetLength());
    out.CopyTo(bytes.data(), bytes.size());
    const std::string text(bytes.begin(), bytes.end());
    // With a document: relative paths only; without one: as they stand.
    EXPECT_EQ(text.find(Utf16(dir.Path())) == std::string::npos, context != nullptr);
    if (context) {
      for (const char* stored : {"img/menu.png", "files/a.pdf", "media/a.mp3"})
        EXPECT_NE(text.find(Utf16(stored)), std::string::npos) << stored;
    }

    wxMemoryInputStream in(out);
    wxSerialize ar(in);
    ar.SetDocument(context);
    CMenuBarItem menuBack;
    CHeadLine headlineBack;
    CFileItem fileBack;
    ASSERT_TRUE(menuBack.Serialize(ar) && headlineBack.Serialize(ar) && fileBack.Serialize(ar));
    EXPECT_EQ(menuBack.m_image, image);
    EXPECT_EQ(menuBack.m_link, pdf);
    EXPECT_EQ(headlineBack.m_enclosure, song);
    EXPECT_EQ(fileBack.m_path, pdf);
  }
}
