// The document head: whole heads of the three document types with every meta
// tag set, compared with the expected text under tests/data/generator/head/;
// the rules of single tags; the icons, social images and the preloader copied
// into a real output folder; and hostile page texts loaded in Chromium, where
// they must stay inside their attribute or element.
#include "generator/HtmlGenerator.h"

#include "GoldenFile.h"
#include "core/LoomDoc.h"
#include "core/LoomPage.h"
#include "support/BrowserHarness.h"
#include "support/TestHelpers.h"
#include "util/LoomAppServices.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/tokenzr.h>

#include <string>
#include <vector>

namespace {

using Kind = CLoomPageItem::Kind;

// Points the application folder at a test folder for one test.
class ScopedAppFolder {
 public:
  explicit ScopedAppFolder(const wxString& folder) : m_old(LoomApp().GetAppFolder()) {
    LoomApp().SetAppFolder(folder);
  }
  ~ScopedAppFolder() { LoomApp().SetAppFolder(m_old); }

 private:
  wxString m_old;
};

void Put32(std::vector<unsigned char>& b, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) b.push_back(static_cast<unsigned char>(v >> shift));
}

// The first bytes of a PNG picture of the size (signature and header chunk):
// all that is read of it here.
std::vector<unsigned char> PngBytes(uint32_t width, uint32_t height) {
  std::vector<unsigned char> b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Put32(b, 13);
  b.insert(b.end(), {'I', 'H', 'D', 'R'});
  Put32(b, width);
  Put32(b, height);
  b.insert(b.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});
  return b;
}

// An icon file with one 16x16 entry.
std::vector<unsigned char> IcoBytes() {
  std::vector<unsigned char> b = {0, 0, 1, 0, 1, 0, 16, 16, 0, 0, 1, 0, 32, 0, 0, 0, 0, 0, 22, 0, 0, 0};
  b.resize(64, 0);
  return b;
}

std::vector<unsigned char> GifBytes() {
  std::vector<unsigned char> b = {'G', 'I', 'F', '8', '9', 'a', 8, 0, 8, 0, 0, 0, 0, ';'};
  return b;
}

std::vector<unsigned char> SvgBytes() {
  const std::string text = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\"></svg>";
  return std::vector<unsigned char>(text.begin(), text.end());
}

// A site with the page docs/intro, and the pictures the head names.
struct HeadSite {
  loomtest::TempDir files;
  CLoomDoc doc;
  CLoomPageItem* intro = nullptr;
  HeadSite() {
    auto folder = std::make_unique<CLoomPageItem>(Kind::kFolder, "docs", 1);
    intro = folder->AddChild(std::make_unique<CLoomPageItem>(Kind::kPage, "intro", 2));
    doc.AddItem(std::move(folder));
    EXPECT_TRUE(loomtest::WriteBytes(files.File("favicon.ico"), IcoBytes()));
    EXPECT_TRUE(loomtest::WriteBytes(files.File("logo.svg"), SvgBytes()));
    EXPECT_TRUE(loomtest::WriteBytes(files.File("icon 32.png"), PngBytes(32, 32)));
    EXPECT_TRUE(loomtest::WriteBytes(files.File("touch.png"), PngBytes(180, 120)));
    EXPECT_TRUE(loomtest::WriteBytes(files.File("social.png"), PngBytes(1200, 630)));
  }
};

// Every setting of the head, for the document type; the Twitter card kind
// follows the type so that the three heads show the three kinds.
void FillHead(CHtmlGenerator& g, HeadSite& site, int docType) {
  g.m_doc = &site.doc;
  g.m_docType = docType;
  g.m_codeInsideHtml = "data-theme=\"light\"";
  g.m_language = "en";
  g.m_textDirection = docType == 2 ? 1 : 0;
  g.m_userMetaTags = "<meta name=\"theme-color\" content=\"#336699\">\r\n\r\n";
  g.m_charset = "UTF-8";
  g.m_title = L"Café & Bar";
  g.m_metaDescription = "Coffee, cake and a \"quiet\" corner";
  g.m_metaKeywords = "coffee, cake";
  g.m_metaAuthor = "Ann O'Neill";
  g.m_metaCategories = "food";
  g.m_robots[0] = docType;
  g.m_robots[1] = docType + 2;
  g.m_ogTitle = L"The Café";
  g.m_ogDescription = "Open daily";
  g.m_ogType = "website";
  g.m_ogUrl = "https://example.com/docs/intro.html";
  g.m_ogImage = site.files.File("social.png");
  g.m_fbAppId = "1234567890";
  g.m_twitterCardType = docType;
  g.m_twitterTitle = L"Café on Twitter";
  g.m_twitterDescription = "Cards & more";
  g.m_twitterSite = "@cafe";
  g.m_twitterCreator = "@ann";
  g.m_twitterImage = "https://cdn.example.com/card.jpg?w=600&h=300";
  g.m_twitterImageAlt = "A cup";
  g.m_twitterPlayerUrl = "https://example.com/player.html";
  g.m_twitterPlayerWidth = "640";
  g.m_twitterPlayerHeight = "360";
  g.m_metaGenerator = "Loomwright";
  g.m_redirectUrl = "https://example.com/new.html?a=1&b=2";
  g.m_redirectDelay = 5;
  g.m_viewportMeta = true;
  g.m_canonicalUrl = "https://example.com/docs/intro.html";
  g.m_alternateLanguages.Add("de|https://example.com/de/intro.html");
  g.m_alternateLanguages.Add("fr|https://example.com/fr/intro.html");
  g.m_favicon = site.files.File("favicon.ico") + "|" + site.files.File("logo.svg") + "| " +
                site.files.File("icon 32.png") + " ||";
  g.m_appleTouchIcon = site.files.File("touch.png");
  g.m_preloaderImage = "spinner";
}

wxString WriteHeadText(CHtmlGenerator& g, CLoomPageItem* item, const wxString& outputFolder) {
  CPageWriteState state;
  state.item = item;
  state.page = item ? item->GetPage() : nullptr;
  state.outputFolder = outputFolder;
  wxString out;
  g.WriteHead(state, out);
  return out;
}

}  // namespace

TEST(DocumentHead, WholeHeadsOfTheThreeDocumentTypes) {
  const struct {
    int docType;
    const char* file;
  } cases[] = {{1, "html4.txt"}, {2, "xhtml.txt"}, {3, "html5.txt"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    HeadSite site;
    CHtmlGenerator g;
    FillHead(g, site, c.docType);
    EXPECT_TRUE(loomtest::golden::MatchesCrLfGoldenFile(WriteHeadText(g, site.intro, wxString()),
                                                        wxString("head/") + c.file));
  }
}

TEST(DocumentHead, SingleTags) {
  const struct {
    const char* what;
    void (*set)(CHtmlGenerator&);
    const char* present;  // a line the head holds
    const char* absent;   // a text it does not hold
  } cases[] = {
      {"no doctype", [](CHtmlGenerator& g) { g.m_docType = 0; }, "<html>", "<!"},
      {"html 4 with language",
       [](CHtmlGenerator& g) {
         g.m_language = "en";
         g.m_charset = "UTF-8";
       },
       "<meta http-equiv=\"Content-Language\" content=\"en\">", "lang="},
      {"html 5 with language",
       [](CHtmlGenerator& g) {
         g.m_docType = 3;
         g.m_language = "en";
         g.m_charset = "UTF-8";
       },
       "<meta charset=\"utf-8\">", "Content-Language"},
      {"late meta tags",
       [](CHtmlGenerator& g) {
         g.m_viewportMeta = true;
         g.m_userMetaTags = "*<meta name=\"x\" content=\"y\">";
       },
       "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0\">\r\n<meta name=\"x\" "
       "content=\"y\">",
       "*<meta"},
      {"early meta tags",
       [](CHtmlGenerator& g) { g.m_userMetaTags = "<meta name=\"x\" content=\"y\">  \r\n"; },
       "<head>\r\n<meta name=\"x\" content=\"y\">\r\n<title></title>", "*"},
      {"robots 1", [](CHtmlGenerator& g) { g.m_robots[0] = 1; },
       "<meta name=\"robots\" content=\"index, follow\">", "revisit"},
      {"robots out of range", [](CHtmlGenerator& g) { g.m_robots[0] = 9; },
       "<meta name=\"robots\" content=\"index, follow\">", "nofollow"},
      {"revisit 7", [](CHtmlGenerator& g) { g.m_robots[1] = 7; },
       "<meta name=\"revisit-after\" content=\"365 days\">", "robots"},
      {"expires 0", [](CHtmlGenerator& g) { g.m_expiresAfter = "0"; }, "<title></title>", "expires"},
      {"expires 2500", [](CHtmlGenerator& g) { g.m_expiresAfter = "2500"; }, "<title></title>", "expires"},
      {"expires text", [](CHtmlGenerator& g) { g.m_expiresAfter = "soon"; }, "<title></title>", "expires"},
      {"creator needs the large card",
       [](CHtmlGenerator& g) {
         g.m_twitterCardType = 1;
         g.m_twitterCreator = "@ann";
       },
       "<meta name=\"twitter:card\" content=\"summary\">", "creator"},
      {"player fields need the player card",
       [](CHtmlGenerator& g) {
         g.m_twitterCardType = 2;
         g.m_twitterPlayerUrl = "https://example.com/p";
       },
       "<meta name=\"twitter:card\" content=\"summary_large_image\">", "twitter:player"},
      {"no card kind", [](CHtmlGenerator& g) { g.m_twitterTitle = "t"; }, "<title></title>", "twitter"},
      {"social image at an address", [](CHtmlGenerator& g) { g.m_ogImage = "https://cdn.example.com/a.png"; },
       "<meta property=\"og:image\" content=\"https://cdn.example.com/a.png\">", "images/"},
      {"social image without a site address", [](CHtmlGenerator& g) { g.m_ogImage = "/pictures/a.png"; },
       "<meta property=\"og:image\" content=\"images/a.png\">", "pictures"},
      {"social image below a site folder",
       [](CHtmlGenerator& g) {
         g.m_ogUrl = "https://example.com/shop//";
         g.m_ogImage = "/pictures/a.png";
       },
       "<meta property=\"og:image\" content=\"https://example.com/shop/images/a.png\">", "pictures"},
      {"social image of a page address with a port",
       [](CHtmlGenerator& g) {
         g.m_ogUrl = "https://example.com:8443/shop/index.php";
         g.m_ogImage = "/pictures/a.png";
       },
       "<meta property=\"og:image\" content=\"https://example.com:8443/images/a.png\">", "shop/images"},
  };
  for (const auto& c : cases) {
    CHtmlGenerator g;
    c.set(g);
    const wxString head = WriteHeadText(g, nullptr, wxString());
    EXPECT_TRUE(head.Contains(c.present)) << c.what << ":\n" << head;
    EXPECT_FALSE(head.Contains(c.absent)) << c.what << ":\n" << head;
  }
}

TEST(DocumentHead, ExpiresYearsAhead) {
  CHtmlGenerator g;
  g.m_expiresAfter = "3";
  const wxString head = WriteHeadText(g, nullptr, wxString());
  const wxString year = wxString::Format(" %d ", wxDateTime::Now().GetYear() + 3);
  EXPECT_TRUE(head.Contains("<meta name=\"expires\" content=\"")) << head;
  EXPECT_TRUE(head.Contains(year) && head.Contains(" GMT\">")) << head;
}

TEST(DocumentHead, PicturesAreCopiedIntoTheOutputFolder) {
  HeadSite site;
  loomtest::TempDir app, output;
  ScopedAppFolder appFolder(app.Path());
  ASSERT_TRUE(wxMkdir(app.File("preloaders")));
  ASSERT_TRUE(loomtest::WriteBytes(app.File("preloaders/spinner.gif"), GifBytes()));
  // A secret file named as an icon or social image is not a picture and is
  // not copied.
  ASSERT_TRUE(loomtest::WriteText(site.files.File("secret.ico"), "password=hunter2\n"));

  CHtmlGenerator g;
  FillHead(g, site, 3);
  g.m_favicon += "|" + site.files.File("secret.ico") + "|" + site.files.File("missing.png");
  const wxString text = WriteHeadText(g, site.intro, output.Path());
  EXPECT_FALSE(g.HasFailures()) << g.GetFailures()[0];

  for (const char* name : {"favicon.ico", "logo.svg", "icon 32.png", "touch.png"})
    EXPECT_TRUE(wxFileExists(output.File(name))) << name;
  const wxString images = g.GetPublishFolder(output.Path(), "social.png");
  const wxString imageFolder = images.empty() ? output.Path() : output.File(images);
  EXPECT_EQ(loomtest::ReadBytes(imageFolder + "/social.png"), PngBytes(1200, 630));
  EXPECT_EQ(loomtest::ReadBytes(imageFolder + "/spinner.gif"), GifBytes());
  EXPECT_FALSE(wxFileExists(output.File("secret.ico")));
  // The tags of files that are missing or not copied are written all the same.
  EXPECT_TRUE(text.Contains("<link href=\"secret.ico\" rel=\"shortcut icon\" type=\"image/x-icon\">"))
      << text;
  EXPECT_TRUE(text.Contains("<link href=\"missing.png\" rel=\"icon\" type=\"image/png\">")) << text;
  // The same head is written with and without an output folder.
  CHtmlGenerator again;
  FillHead(again, site, 3);
  again.m_favicon = g.m_favicon;
  EXPECT_EQ(WriteHeadText(again, site.intro, wxString()), text);

  // A copy that cannot be made fails the generation, naming the file.
  loomtest::TempDir blocked;
  ASSERT_TRUE(wxMkdir(blocked.File("touch.png")));
  CHtmlGenerator failing;
  failing.m_appleTouchIcon = site.files.File("touch.png");
  WriteHeadText(failing, nullptr, blocked.Path());
  ASSERT_EQ(failing.GetFailures().size(), 1u);
  EXPECT_TRUE(failing.GetFailures()[0].StartsWith(blocked.File("touch.png") + ": "))
      << failing.GetFailures()[0];

  // A preloader name that leaves the program's folder is not copied.
  loomtest::TempDir output2;
  ASSERT_TRUE(loomtest::WriteBytes(app.File("escaped.gif"), GifBytes()));
  CHtmlGenerator hostile;
  hostile.m_preloaderImage = "../escaped";
  WriteHeadText(hostile, nullptr, output2.Path());
  wxArrayString written;
  EXPECT_EQ(wxDir::GetAllFiles(output2.Path(), &written), 0u);
}

TEST(DocumentHead, HostileTextsStayInsideTheirElements) {
  LOOM_REQUIRE_TOOL_IF(!loomtest::browser::FindChromium().empty(), "chromium");
  const wxString title = "</title><script>document.title='pwned'</script>\"'&<b>";
  const wxString description = "a \"quoted\" text\r\nwith a line break\">\n<script>window.x=1</script>";
  const wxString canonical = "https://example.com/?q=\"><script>window.y=1</script>";
  const wxString language = "de\" onload=\"window.z=1";

  CHtmlGenerator g;
  g.m_docType = 3;
  g.m_charset = "UTF-8";
  g.m_title = title;
  g.m_metaDescription = description;
  g.m_metaKeywords = description;
  g.m_ogTitle = title;
  g.m_twitterCardType = 1;
  g.m_twitterDescription = description;
  g.m_canonicalUrl = canonical;
  g.m_alternateLanguages.Add(language + "|" + canonical);
  g.m_language = language;
  wxString page = WriteHeadText(g, nullptr, wxString());
  page +=
      "</head>\r\n<body><pre id=\"loom-result\"></pre><script>\r\n"
      "var m = function(s) { return document.querySelector(s).getAttribute('content'); };\r\n"
      "var r = [document.title, m('meta[name=description]'), m('meta[name=keywords]'),\r\n"
      "  m('meta[property=\"og:title\"]'), m('meta[name=\"twitter:description\"]'),\r\n"
      "  document.querySelector('link[rel=canonical]').getAttribute('href'),\r\n"
      "  document.querySelector('link[rel=alternate]').getAttribute('hreflang'),\r\n"
      "  document.documentElement.getAttribute('lang'),\r\n"
      "  String(document.scripts.length), String(window.x), String(window.y), String(window.z),\r\n"
      "  String(document.querySelectorAll('head > *').length)];\r\n"
      "document.getElementById('loom-result').textContent = encodeURIComponent(r.join('\\n--\\n'));\r\n"
      "</script></body></html>\r\n";
  loomtest::TempDir dir;
  ASSERT_TRUE(loomtest::WriteText(dir.File("head.html"), std::string(page.utf8_str())));
  wxString result;
  std::string error;
  ASSERT_TRUE(loomtest::browser::RunPage(dir.File("head.html"), result, error)) << error;

  wxArrayString values = wxStringTokenize(result, "\n", wxTOKEN_RET_EMPTY_ALL);
  std::vector<wxString> got;
  wxString current;
  for (size_t i = 0; i < values.size(); ++i) {
    if (values[i] == "--") {
      got.push_back(current);
      current.clear();
    } else {
      current += (current.empty() ? "" : "\n") + values[i];
    }
  }
  got.push_back(current);
  const std::vector<wxString> expected = {title, description, description, title, description, canonical,
                                          language, language, "1", "undefined", "undefined", "undefined",
                                          // charset, title, four metas, the Twitter card, two links
                                          "9"};
  ASSERT_EQ(got.size(), expected.size()) << result;
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(got[i], expected[i]) << "value " << i;
}
