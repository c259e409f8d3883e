// The files of a page object: the file references, their publication into
// the output folder (exactly the expected tree, nothing outside it) and the
// rewriting of file links to their published place.
#include "core/LoomDoc.h"
#include "core/LoomObject.h"
#include "core/LoomPage.h"
#include "support/TestHelpers.h"
#include "util/LoomAppServices.h"
#include "util/Files.h"
#include "util/Links.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <wx/dir.h>
#include <wx/filename.h>
#include <set>

namespace {

using loomtest::ReadText;
using loomtest::TempDir;
using loomtest::WriteText;

// An object whose class exposes one link field as a file reference and keeps
// a list of links, as menus and text objects do.
class LinkedObject : public CLoomObject {
 public:
  wxString m_field;
  std::vector<wxString> m_links;
  void CollectFiles(std::vector<wxString*>& files) override {
    CLoomObject::CollectFiles(files);
    AddFileReference(m_field, files, true);
  }
  int GetLinkCount() const override { return static_cast<int>(m_links.size()); }
  wxString GetLink(int i) const override { return m_links[i]; }
  void SetLink(int i, const wxString& link) override { m_links[i] = link; }
};

CEventEx SetImageEvent(const wxString& image) {
  CEventEx event;
  event.m_action = kEventSetImage;
  event.m_target = "Image1";
  event.m_value = image;
  return event;
}

// Every file below the folder, as paths relative to it (folders are implied).
std::set<wxString> ListTree(const wxString& root) {
  std::set<wxString> files;
  wxArrayString all;
  wxDir::GetAllFiles(root, &all, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
  for (const wxString& f : all) files.insert(f.Mid(root.length() + 1));
  return files;
}

class ObjectFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoomApp().SetFileTypes(CLoomAppServices::DefaultFileTypes());
    CLoomObject::ResetPublishedNames();
    src = tmp.Path() + "/src";
    out = tmp.Path() + "/site/out";
    ASSERT_TRUE(MakeDirectory(src + "/a"));
    ASSERT_TRUE(MakeDirectory(src + "/b"));
    ASSERT_TRUE(MakeDirectory(src + "/.hidden"));
    ASSERT_TRUE(MakeDirectory(src + "/dir.jpg"));
    WriteText(src + "/a/photo.jpg", "photo a");
    WriteText(src + "/b/photo.jpg", "photo b");
    WriteText(src + "/b/Photo.JPG", "photo B upper");
    WriteText(src + "/doc.pdf", "pdf");
    WriteText(src + "/.hidden/x.jpg", "secret");
    WriteText(src + "/a/.secret.jpg", "secret");
    ASSERT_EQ(::mkfifo((src + "/pipe.jpg").utf8_str(), 0600), 0);
  }
  void TearDown() override {
    LoomApp().SetFileTypes(CLoomAppServices::DefaultFileTypes());
    CLoomObject::ResetPublishedNames();
  }
  TempDir tmp;
  wxString src, out;
};

TEST_F(ObjectFilesTest, FileReferencesComeFromSetImageEventsWithLocalFiles) {
  CLoomObject object;
  object.m_events.push_back(SetImageEvent("/pics/local.jpg"));
  object.m_events.push_back(SetImageEvent("https://example.com/remote.jpg"));
  object.m_events.push_back(SetImageEvent(""));
  CEventEx show;
  show.m_action = kEventShow;
  show.m_value = "/pics/not-an-image-action.jpg";
  object.m_events.push_back(show);

  EXPECT_EQ(object.GetFileCount(), 1);
  EXPECT_EQ(object.GetFile(0), "/pics/local.jpg");
  EXPECT_EQ(object.GetFile(1), "");
  EXPECT_EQ(object.GetFile(-1), "");

  object.m_changed = 0;
  object.SetFile(0, "/pics/other.png");
  EXPECT_EQ(object.m_events[0].m_value, "/pics/other.png");
  EXPECT_EQ(object.m_changed, 1);
  object.SetFile(3, "/nothing.png");  // out of range: nothing changes
  EXPECT_EQ(object.m_events[1].m_value, "https://example.com/remote.jpg");
}

TEST_F(ObjectFilesTest, SetFileKeepsThePopupWrapperOfAFileLink) {
  LinkedObject object;
  object.m_field = "javascript:popupwnd('file:///old/a.jpg','x','','','','','','','','','')";
  ASSERT_EQ(object.GetFileCount(), 1);
  EXPECT_EQ(object.GetFile(0), "/old/a.jpg");
  object.SetFile(0, "/new/b.jpg");
  EXPECT_EQ(object.m_field, "javascript:popupwnd('file:///new/b.jpg','x','','','','','','','','','')");
}

TEST_F(ObjectFilesTest, ReplaceFileLinkCountsOnlyFileLinks) {
  LinkedObject object;
  object.m_links = {"file:///a/one.jpg", "https://example.com/", "file:///a/two.jpg"};
  object.m_changed = 0;
  object.ReplaceFileLink(1, "/b/new.jpg");
  EXPECT_EQ(object.m_links[0], "file:///a/one.jpg");
  EXPECT_EQ(object.m_links[1], "https://example.com/");
  EXPECT_EQ(object.m_links[2], "file:///b/new.jpg");
  EXPECT_EQ(object.m_changed, 1);
}

TEST_F(ObjectFilesTest, PublishingWritesExactlyTheExpectedTree) {
  CLoomObject object;
  wxString reason;
  EXPECT_TRUE(object.PublishFile(out, src + "/a/photo.jpg", &reason)) << reason;
  EXPECT_TRUE(object.PublishFile(out, src + "/b/photo.jpg", &reason)) << reason;
  EXPECT_TRUE(object.PublishFile(out, src + "/b/Photo.JPG", &reason)) << reason;
  EXPECT_TRUE(object.PublishFile(out, src + "/doc.pdf", &reason)) << reason;
  EXPECT_TRUE(object.PublishFile(out, "https://example.com/remote.jpg"));
  // Publishing the same file again keeps its name and replaces the copy.
  WriteText(src + "/a/photo.jpg", "photo a, edited");
  EXPECT_TRUE(object.PublishFile(out, src + "/a/photo.jpg"));

  struct Refused {
    wxString path;
    const char* why;
  } refused[] = {
      {src + "/missing.jpg", "not found"}, {src + "/.hidden/x.jpg", "hidden"},
      {src + "/a/.secret.jpg", "hidden"},  {src + "/pipe.jpg", "regular"},
      {src + "/dir.jpg", "regular"},       {"", "no file"},
  };
  for (const Refused& r : refused) {
    reason.clear();
    EXPECT_FALSE(object.PublishFile(out, r.path, &reason)) << r.path;
    EXPECT_NE(reason.Find(r.why), wxNOT_FOUND) << reason;
  }

  const std::set<wxString> expected = {"images/photo.jpg", "images/photo_2.jpg", "images/Photo_3.JPG",
                                       "doc.pdf"};
  EXPECT_EQ(ListTree(out), expected);
  EXPECT_EQ(ReadText(out + "/images/photo.jpg"), "photo a, edited");
  EXPECT_EQ(ReadText(out + "/images/photo_2.jpg"), "photo b");
  EXPECT_EQ(ReadText(out + "/images/Photo_3.JPG"), "photo B upper");
  EXPECT_EQ(ReadText(out + "/doc.pdf"), "pdf");
}

TEST_F(ObjectFilesTest, LinksAndCopiesAgreeOnPublishedNamesInAnyOrder) {
  CLoomObject object;
  // The second file's link is written before anything is copied.
  const wxString linkB = object.ResolveLink("file://" + src + "/b/photo.jpg");
  const wxString linkA = object.ResolveLink("file://" + src + "/a/photo.jpg");
  EXPECT_EQ(linkB, "./images/photo.jpg");
  EXPECT_EQ(linkA, "./images/photo_2.jpg");
  ASSERT_TRUE(object.PublishFile(out, src + "/a/photo.jpg"));
  ASSERT_TRUE(object.PublishFile(out, src + "/b/photo.jpg"));
  EXPECT_EQ(ReadText(out + "/images/photo.jpg"), "photo b");
  EXPECT_EQ(ReadText(out + "/images/photo_2.jpg"), "photo a");
  EXPECT_EQ(object.GetPublishedPath(src + "/a/photo.jpg"), "images/photo_2.jpg");
  EXPECT_EQ(object.GetPublishedPath(src + "/doc.pdf"), "doc.pdf");
}

TEST_F(ObjectFilesTest, HostileFoldersWriteNothingOutsideTheOutput) {
  const wxString site = tmp.Path() + "/site";
  struct Case {
    wxString assetFolder;
    std::map<wxString, wxString> fileTypes;
  } cases[] = {
      {"../escape", CLoomAppServices::DefaultFileTypes()},
      {"images/../../escape", CLoomAppServices::DefaultFileTypes()},
      {"/tmp/escape-abs", CLoomAppServices::DefaultFileTypes()},
      {"", {{"jpg", "../escape"}}},
      {"", {{"jpg", "../../escape"}}},
  };
  for (const Case& c : cases) {
    LoomApp().SetFileTypes(c.fileTypes);
    CLoomObject object;
    object.m_assetFolder = c.assetFolder;
    wxString reason;
    EXPECT_FALSE(object.PublishFile(out, src + "/a/photo.jpg", &reason)) << c.assetFolder;
    EXPECT_TRUE(object.GetPublishFileName(out, src + "/a/photo.jpg").empty());
    object.PublishPlaceholderImage(out, src + "/a/photo.jpg");
    object.PublishLinkedFiles("<a href=\"file://" + src + "/a/photo.jpg\">", out);
  }
  EXPECT_FALSE(wxFileName::DirExists(site + "/escape"));
  EXPECT_FALSE(wxFileName::DirExists(tmp.Path() + "/escape"));
  EXPECT_FALSE(wxFileName::DirExists("/tmp/escape-abs"));
  EXPECT_TRUE(ListTree(out).empty());
  // A file name that is no name at all is refused as well.
  CLoomObject object;
  EXPECT_FALSE(object.PublishFile(out, src + "/a/.."));
  // A safe asset folder of several levels is created.
  LoomApp().SetFileTypes(CLoomAppServices::DefaultFileTypes());
  object.m_assetFolder = "assets/pics";
  EXPECT_TRUE(object.PublishFile(out, src + "/doc.pdf"));
  EXPECT_EQ(ReadText(out + "/assets/pics/doc.pdf"), "pdf");
}

TEST_F(ObjectFilesTest, PublishingAFileOntoItselfKeepsIt) {
  CLoomObject object;
  LoomApp().SetFileTypes({});
  ASSERT_TRUE(object.PublishFile(src + "/a", src + "/a/photo.jpg"));
  EXPECT_EQ(ReadText(src + "/a/photo.jpg"), "photo a");
}

TEST_F(ObjectFilesTest, LinkedFilesInHtmlArePublished) {
  CLoomObject object;
  const wxString html = "<a href=\"file://" + src +
                        "/doc.pdf\">doc</a> <a href=\"javascript:popupwnd('file://" + src +
                        "/a/photo.jpg','x','','','','','','','','','')\">p</a> <a href=\"file://" + src +
                        "/.hidden/x.jpg\">h</a> text <img src=\"file://" + src + "/b/photo.jpg";
  object.PublishLinkedFiles(html, out);
  const std::set<wxString> expected = {"images/photo.jpg", "images/photo_2.jpg", "doc.pdf"};
  EXPECT_EQ(ListTree(out), expected);
  object.PublishLinkedFiles("no links at all", out);
  object.PublishLinkedFile(out, "https://example.com/x.jpg");
  EXPECT_EQ(ListTree(out), expected);
}

TEST_F(ObjectFilesTest, PlaceholderImageIsTheOnePixelGif) {
  CLoomObject object;
  object.PublishPlaceholderImage(out, src + "/a/photo.jpg");
  const auto bytes = loomtest::ReadBytes(out + "/images/placeholder.gif");
  ASSERT_EQ(bytes.size(), 43u);
  // Read back by an independent decoder.
  if (loomtest::HaveTool("python3")) {
    std::string output;
    const std::string script =
        "import sys;d=open(sys.argv[1],'rb').read();"
        "print(d[:6].decode(), d[6]|d[7]<<8, d[8]|d[9]<<8, d[19:21].hex(), d[22]&1, d[-1])";
    ASSERT_EQ(loomtest::RunCommand("python3 -c \"" + script + "\" '" +
                                       std::string((out + "/images/placeholder.gif").utf8_str()) + "'",
                                   &output),
              0);
    EXPECT_EQ(output, "GIF89a 1 1 21f9 1 59\n");
  }
}

TEST_F(ObjectFilesTest, BackgroundImageNameFollowsPageAndObject) {
  CLoomDoc doc;
  CLoomPageItem* about = doc.AddItem(std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, "about", 1));
  CLoomObject* header = about->GetPage()->AddObject(std::make_unique<CLoomObject>());
  header->SetName("Header1");
  EXPECT_EQ(header->GetBackgroundImageName(), "about_Header1_bkgrnd.png");
}

TEST_F(ObjectFilesTest, FileLinksAreMadeRelativeToTheirPublishFolder) {
  CLoomObject object;
  struct {
    const char* link;
    const char* expected;
  } cases[] = {
      {"file:///home/user/pictures/cat.jpg", "./images/cat.jpg"},
      {"file:///home/user/docs/price.pdf", "./price.pdf"},
      {"javascript:popupwnd('file:///home/user/pics/dog.jpg','x')",
       "javascript:popupwnd('./images/dog.jpg','x')"},
      {"https://example.com/a.jpg", "https://example.com/a.jpg"},
      {"smartlink://print", "javascript:window.print()"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(std::string(object.ResolveLink(c.link).utf8_str()), c.expected) << c.link;

  object.m_assetFolder = "media";
  EXPECT_EQ(object.ResolveLink("file:///home/user/docs/price.pdf"), "./media/price.pdf");
}

TEST_F(ObjectFilesTest, FileLinksInTextAreRewritten) {
  CLoomObject object;
  wxString text = "<p>no links</p>";
  CLoomObject::ResolveLinksInText(&object, text, false);
  EXPECT_EQ(text, "<p>no links</p>");

  text =
      "<a href=\"file:///x/cat.jpg\">a</a><a href=\"javascript:popupwnd('file:///x/doc.pdf','w')\">b</a>"
      "<img src=\"file:///y/cat.jpg\"><img src=\"file:///z/end.png";
  CLoomObject::ResolveLinksInText(&object, text, false);
  EXPECT_EQ(text,
            "<a href=\"./images/cat.jpg\">a</a><a href=\"javascript:popupwnd('./doc.pdf','w')\">b</a>"
            "<img src=\"./images/cat_2.jpg\"><img src=\"./images/end.png");
}

}  // namespace
