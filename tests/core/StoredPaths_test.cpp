// Links and stored paths: relative addresses between pages in folders, page
// links resolved for the editors, file references in their stored form, and
// embedded files (written once, hostile names refused, same names kept
// apart, oversized files refused).
#include "core/StoredPaths.h"
#include "core/LoomDoc.h"
#include "core/LoomPage.h"
#include "util/Serialize.h"

#include "support/TestHelpers.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/mstream.h>

namespace {

using Kind = CLoomPageItem::Kind;

// index, docs/ { intro, guide, api/ { ref } }, files (external: price.pdf)
struct Site {
  CLoomDoc doc;
  CLoomPageItem *index, *docs, *intro, *guide, *api, *ref, *pdf;
  Site() {
    index = doc.AddItem(std::make_unique<CLoomPageItem>(Kind::kPage, "index", 0));
    auto d = std::make_unique<CLoomPageItem>(Kind::kFolder, "docs", 1);
    intro = d->AddChild(std::make_unique<CLoomPageItem>(Kind::kPage, "intro", 2));
    guide = d->AddChild(std::make_unique<CLoomPageItem>(Kind::kPage, "guide", 3));
    auto a = std::make_unique<CLoomPageItem>(Kind::kFolder, "api", 4);
    ref = a->AddChild(std::make_unique<CLoomPageItem>(Kind::kPage, "ref", 5));
    ref->GetPage()->m_extension = "php";
    api = d->AddChild(std::move(a));
    docs = doc.AddItem(std::move(d));
    pdf = doc.AddItem(std::make_unique<CLoomPageItem>(Kind::kExternalFile, "price.pdf", 6));
  }
};

// The archive's bytes after the head, for the independent decoder.
std::vector<unsigned char> Bytes(const wxMemoryOutputStream& out) {
  std::vector<unsigned char> bytes(out.GetLength());
  out.CopyTo(bytes.data(), bytes.size());
  return bytes;
}

// Decodes the string items of an archive with python3, one per line.
std::string PythonStrings(const wxString& file) {
  const std::string script =
      "import struct,sys\n"
      "d=open(sys.argv[1],'rb').read()\n"
      "n=struct.unpack('>I',d[0:4])[0]; p=4+2*n+4\n"
      "while p<len(d):\n"
      "  t=chr(d[p]); p+=1\n"
      "  if t=='s':\n"
      "    n=struct.unpack('>I',d[p:p+4])[0]; p+=4\n"
      "    print(d[p:p+2*n].decode('utf-16-be')); p+=2*n\n"
      "  elif t=='i': p+=1+d[p]\n"
      "  elif t=='r': n=struct.unpack('>I',d[p:p+4])[0]; p+=4+n\n"
      "  else: sys.exit('unexpected tag '+t)\n";
  loomtest::TempDir dir;
  loomtest::WriteText(dir.File("decode.py"), script);
  std::string output;
  EXPECT_EQ(loomtest::RunCommand("python3 '" + std::string(dir.File("decode.py").utf8_str()) + "' '" +
                                     std::string(file.utf8_str()) + "'",
                                 &output),
            0);
  return output;
}

}  // namespace

TEST(StoredPaths, RelativeAddressesBetweenPagesAndFolders) {
  Site s;
  const struct {
    CLoomPageItem* Site::*a;
    CLoomPageItem* Site::*b;
    const char* path;
  } cases[] = {
      {&Site::intro, &Site::index, "docs/"},
      {&Site::index, &Site::intro, "../"},
      {&Site::ref, &Site::intro, "api/"},
      {&Site::intro, &Site::ref, "../"},
      {&Site::guide, &Site::intro, "./"},
      {&Site::index, &Site::pdf, "./"},
      {&Site::ref, &Site::index, "docs/api/"},
      {&Site::index, &Site::ref, "../../"},
      {&Site::intro, &Site::intro, ""},
      {&Site::api, &Site::api, ""},
      {&Site::api, &Site::intro, "api/"},  // a folder's path ends in the folder itself
      {&Site::docs, &Site::ref, "../"},
      {&Site::ref, nullptr, "docs/api/"},
      {&Site::index, nullptr, ""},
      {&Site::api, nullptr, "docs/api/"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(s.doc.GetRelativePath(s.*c.a, c.b ? s.*c.b : nullptr), c.path)
        << (s.*c.a)->GetName() << " from " << (c.b ? (s.*c.b)->GetName() : wxString("(site)"));

  EXPECT_EQ(RelativeFolderPath("Docs/", "docs/"), "../Docs/");  // names compare with case
}

TEST(StoredPaths, PageLinksForTheEditors) {
  Site s;
  const struct {
    const char* link;
    CLoomPageItem* Site::*from;
    const char* url;
  } cases[] = {
      {"smartlink://page00003", &Site::intro, "./guide.html"},
      {"smartlink://page00000", &Site::intro, "./../index.html"},
      {"smartlink://page00005", &Site::intro, "./api/ref.php"},
      {"smartlink://page00002", &Site::intro, "./intro.html"},  // the linking page itself
      {"smartlink://page00005", nullptr, "/docs/api/ref.php"},
      {"smartlink://page00000", nullptr, "/index.html"},
      {"smartlink://page00006", &Site::ref, "./../../price.pdf"},
      {"smartlink://page00003?lang=en#top", &Site::index, "./docs/guide.html"},
      {"smartlink://page00099", &Site::index, "smartlink://page00099"},
      {"smartlink://next", &Site::index, "smartlink://next"},
      {"https://example.com/a.html", &Site::index, "https://example.com/a.html"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CLoomDoc::ResolveSmartLink(c.link, &s.doc, c.from ? s.*c.from : nullptr), c.url) << c.link;
  EXPECT_EQ(CLoomDoc::ResolveSmartLink("smartlink://page00003", nullptr, nullptr), "smartlink://page00003");
}

TEST(StoredPaths, FileReferencesRoundTrip) {
  loomtest::TempDir dir;
  ASSERT_TRUE(wxFileName::Mkdir(dir.File("images"), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
  ASSERT_TRUE(wxFileName::Mkdir(dir.File("shop"), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
  ASSERT_TRUE(loomtest::WriteText(dir.File("images/logo.png"), "png"));
  ASSERT_TRUE(loomtest::WriteText(dir.File("shop/moved.jpg"), "jpg"));

  CLoomDoc doc;
  doc.m_projectPath = dir.File("shop.lmr");
  const wxString values[] = {
      "",
      "<",
      ">",
      "{",
      "}",
      "red",
      "HTTPS://Example.com/x.png",
      dir.File("images/logo.png"),
      "/nowhere/lost.gif",
  };
  wxMemoryOutputStream out;
  {
    wxSerialize ar(out);
    for (wxString v : values) ASSERT_TRUE(doc.SerializeLink(ar, v));
    wxString moved = dir.File("elsewhere/moved.jpg");  // found again by name in shop/
    ASSERT_TRUE(doc.SerializeLink(ar, moved));
    // A stored path with Windows separators is accepted.
    ar.WriteString("images\\logo.png");
  }
  loomtest::WriteBytes(dir.File("links.bin"), Bytes(out));
  const std::string decoded = PythonStrings(dir.File("links.bin"));
  EXPECT_NE(decoded.find("\nred\nHTTPS://Example.com/x.png\nimages/logo.png\n"), std::string::npos)
      << decoded;
  EXPECT_NE(decoded.find("elsewhere/moved.jpg\n"), std::string::npos) << decoded;
  EXPECT_EQ(decoded.find(std::string(dir.Path().utf8_str())), std::string::npos)
      << "no absolute paths: " << decoded;

  wxMemoryInputStream in(out);
  wxSerialize ar(in);
  for (const wxString& v : values) {
    wxString back;
    ASSERT_TRUE(doc.SerializeLink(ar, back));
    if (v == "/nowhere/lost.gif")
      EXPECT_NE(back, "") << "a missing file keeps its stored form";
    else
      EXPECT_EQ(back, v);
  }
  wxString moved;
  ASSERT_TRUE(doc.SerializeLink(ar, moved));
  EXPECT_EQ(moved, dir.File("shop/moved.jpg"));
  wxString windows;
  ASSERT_TRUE(doc.SerializeLink(ar, windows));
  EXPECT_EQ(windows, dir.File("images/logo.png"));
  // A damaged stream leaves the reference as it was.
  wxString kept = "unchanged.png";
  wxLogNull quiet;
  EXPECT_FALSE(doc.SerializeLink(ar, kept));
  EXPECT_EQ(kept, "unchanged.png");
}

TEST(StoredPaths, EmbeddedFilesWrittenAndReadBack) {
  loomtest::TempDir source, target;
  ASSERT_TRUE(wxFileName::Mkdir(source.File("a"), wxS_DIR_DEFAULT, 0));
  ASSERT_TRUE(wxFileName::Mkdir(source.File("b"), wxS_DIR_DEFAULT, 0));
  ASSERT_TRUE(loomtest::WriteText(source.File("a/logo.png"), "AAAA"));
  ASSERT_TRUE(loomtest::WriteText(source.File("b/logo.png"), "BBBBBB"));  // same name, other file
  ASSERT_TRUE(loomtest::WriteText(source.File("empty.gif"), ""));
  ASSERT_TRUE(loomtest::WriteText(source.File("README"), "text"));

  CLoomDoc writer;
  wxMemoryOutputStream out;
  {
    wxSerialize ar(out);
    for (const wxString& p :
         {source.File("a/logo.png"), source.File("a/logo.png"), source.File("b/logo.png"), wxString(),
          wxString("{"), source.File("empty.gif"), source.File("README"), source.File("missing.jpg")})
      ASSERT_TRUE(writer.WriteEmbeddedFile(ar, p));
  }
  loomtest::WriteBytes(source.File("embedded.bin"), Bytes(out));
  EXPECT_EQ(PythonStrings(source.File("embedded.bin")), "logo.png\nlogo.png\nlogo_2.png\n\n{\nempty.gif\n" +
                                                            std::string(source.File("README").utf8_str()) +
                                                            "\nmissing.jpg\n");

  CLoomDoc reader;
  reader.SetTemplateDataFolder(target.Path());
  wxMemoryInputStream in(out);
  wxSerialize ar(in);
  const wxString first = reader.ReadEmbeddedFile(ar);
  EXPECT_EQ(first, target.File("logo.png"));
  EXPECT_EQ(loomtest::ReadText(first), "AAAA");
  EXPECT_EQ(reader.ReadEmbeddedFile(ar), first);  // embedded once, same path again
  const wxString second = reader.ReadEmbeddedFile(ar);
  EXPECT_EQ(second, target.File("logo_2.png"));
  EXPECT_EQ(loomtest::ReadText(second), "BBBBBB");
  EXPECT_EQ(loomtest::ReadText(first), "AAAA");  // not overwritten
  EXPECT_EQ(reader.ReadEmbeddedFile(ar), "");
  EXPECT_EQ(reader.ReadEmbeddedFile(ar), "{");
  EXPECT_EQ(reader.ReadEmbeddedFile(ar), target.File("empty.gif"));
  EXPECT_FALSE(wxFileName::FileExists(target.File("empty.gif")));  // size 0: nothing written
  EXPECT_EQ(reader.ReadEmbeddedFile(ar), source.File("README"));   // no "." in the name: kept
  EXPECT_EQ(reader.ReadEmbeddedFile(ar), target.File("missing.jpg"));
  EXPECT_TRUE(ar.IsOk());
}

TEST(StoredPaths, SameNameOnTwoPagesKeepsBothFiles) {
  loomtest::TempDir source, target;
  ASSERT_TRUE(wxFileName::Mkdir(source.File("p1"), wxS_DIR_DEFAULT, 0));
  ASSERT_TRUE(wxFileName::Mkdir(source.File("p2"), wxS_DIR_DEFAULT, 0));
  ASSERT_TRUE(loomtest::WriteText(source.File("p1/bg.jpg"), "one"));
  ASSERT_TRUE(loomtest::WriteText(source.File("p2/bg.jpg"), "two"));
  CLoomDoc writer;
  wxMemoryOutputStream out;
  {
    wxSerialize ar(out);
    writer.ClearEmbeddedFiles();  // page 1
    writer.WriteEmbeddedFile(ar, source.File("p1/bg.jpg"));
    writer.ClearEmbeddedFiles();  // page 2: its own list, so the name repeats
    writer.WriteEmbeddedFile(ar, source.File("p2/bg.jpg"));
    writer.WriteEmbeddedFile(ar, source.File("p2/bg.jpg"));
    writer.ClearEmbeddedFiles();  // page 3 carries page 1's file again
    writer.WriteEmbeddedFile(ar, source.File("p1/bg.jpg"));
  }
  CLoomDoc reader;
  reader.SetTemplateDataFolder(target.Path());
  wxMemoryInputStream in(out);
  wxSerialize ar(in);
  const wxString a = reader.ReadEmbeddedFile(ar);
  const wxString b = reader.ReadEmbeddedFile(ar);
  EXPECT_NE(a, b);
  EXPECT_EQ(reader.ReadEmbeddedFile(ar), b);
  EXPECT_EQ(loomtest::ReadText(a), "one");
  EXPECT_EQ(loomtest::ReadText(b), "two");
  EXPECT_EQ(reader.ReadEmbeddedFile(ar), a);  // the same bytes reuse the same file
}

TEST(StoredPaths, HostileAndOversizedEmbeddedFilesWriteNothing) {
  loomtest::TempDir outer;
  const wxString folder = outer.File("data");
  auto record = [](const wxString& name, const std::string& bytes) {
    wxMemoryOutputStream out;
    {
      wxSerialize ar(out);
      ar.WriteString(name);
      ar.WriteInt(static_cast<int>(bytes.size()));
      wxMemoryBuffer buffer;
      buffer.AppendData(bytes.data(), bytes.size());
      ar.WriteRecord(buffer);
      ar.WriteString("next");  // the archive stays in step
    }
    return Bytes(out);
  };
  for (const wxString& name : {wxString("../evil.png"), wxString("sub/evil.png"), wxString(".."),
                               wxString("/tmp/evil.png"), wxString("a\x01.png")}) {
    SCOPED_TRACE(name);
    CLoomDoc doc;
    doc.SetTemplateDataFolder(folder);
    const auto bytes = record(name, "xyz");
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxSerialize ar(in);
    EXPECT_EQ(doc.ReadEmbeddedFile(ar), "");
    wxString next;
    EXPECT_TRUE(ar.ReadString(next));
    EXPECT_EQ(next, "next");
  }
  wxArrayString files;
  EXPECT_EQ(wxDir::GetAllFiles(outer.Path(), &files), 0u) << (files.empty() ? wxString() : files[0]);

  // Oversized: refused on reading, and written with size 0.
  CLoomDoc doc;
  doc.SetTemplateDataFolder(folder);
  doc.m_maxEmbeddedFileSize = 4;
  const auto big = record("big.png", "12345");
  wxMemoryInputStream in(big.data(), big.size());
  wxSerialize ar(in);
  EXPECT_EQ(doc.ReadEmbeddedFile(ar), "");
  EXPECT_FALSE(wxFileName::FileExists(folder + "/big.png"));

  ASSERT_TRUE(loomtest::WriteText(outer.File("big.png"), "12345"));
  wxMemoryOutputStream out;
  {
    wxSerialize w(out);
    doc.WriteEmbeddedFile(w, outer.File("big.png"));
  }
  const auto written = Bytes(out);
  // head (8), 's' + 4 + 2*7, then 'i' 4 0.
  ASSERT_EQ(written.size(), 8u + 1 + 4 + 14 + 6);
  EXPECT_EQ(std::vector<unsigned char>(written.end() - 6, written.end()),
            (std::vector<unsigned char>{'i', 4, 0, 0, 0, 0}));
}

TEST(StoredPaths, DistinctNamesAndKeptValues) {
  wxArrayString taken;
  EXPECT_EQ(MakeDistinctFileName("a.png", taken), "a.png");
  taken.Add("a.png");
  taken.Add("a_2.png");
  EXPECT_EQ(MakeDistinctFileName("a.png", taken), "a_3.png");
  taken.Add("noext");
  EXPECT_EQ(MakeDistinctFileName("noext", taken), "noext_2");
  for (const char* kept : {"", "<", ">", "{", "}", "red", "http://x.org/a.png", "HTTPS://x.org/a.png"})
    EXPECT_TRUE(IsKeptLinkValue(kept)) << kept;
  EXPECT_FALSE(IsKeptLinkValue("a.png"));
  EXPECT_FALSE(IsKeptLinkValue("/home/u/a.png"));
}
