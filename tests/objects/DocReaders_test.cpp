// The document's site-wide services reading the real page-object classes:
// page text walked through embedded pages (each page once), image-name
// checks over pages holding real objects, and the defaults that adding an
// object gives the text and logo classes.

#include <gtest/gtest.h>

#include <memory>

#include "core/CoreHooks.h"
#include "core/LoomDoc.h"
#include "core/LoomObject.h"
#include "core/LoomPage.h"
#include "core/LoomStyle.h"
#include "objects/ObjectHooks.h"
#include "objects/image/WebLogo.h"
#include "objects/layout/WebEmbeddedPage.h"
#include "objects/layout/WebMasterPage.h"
#include "objects/menus/WebMenuBar.h"
#include "objects/menus/WebNavigationBar.h"
#include "objects/text/WebText.h"

namespace {

struct Site {
  CLoomDoc doc;
  CLoomPageItem* index;
  CLoomPageItem* about;
  CLoomPageItem* news;  // a child of "about"
  Site() {
    index = doc.AddItem(std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, "index", 1));
    about = doc.AddItem(std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, "about", 2));
    news = about->AddChild(std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, "news", 3));
  }
  // Adds through the document, as the program does (document, page, id, name).
  template <class T>
  T* Add(CLoomPageItem* item, std::unique_ptr<T> object = std::make_unique<T>()) {
    T* raw = object.get();
    doc.AddObject(item, std::move(object), false);
    return raw;
  }
  CWebEmbeddedPage* Embed(CLoomPageItem* item, const wxString& ref) {
    CWebEmbeddedPage* embed = Add<CWebEmbeddedPage>(item);
    embed->m_pageRef = ref;
    return embed;
  }
  // A text object with a name of its own (the document names new objects per page).
  wxString AddText(CLoomPageItem* item, const wxString& name) {
    Add<CWebText>(item)->SetName(name);
    return name;
  }
  wxString Text(const CLoomPageItem* item) {
    wxString text;
    int hint = 0;
    doc.CollectPageText(item, text, hint);
    return text;
  }
};

// The text object holds no text buffer; for the walk the test reads each
// text object's name as its text, keeping the installed readers otherwise.
struct NamesAsText {
  CDocObjectReaders saved = CoreHooks().objectReaders;
  NamesAsText() {
    CoreHooks().objectReaders.plainText = [](const CLoomObject& o) { return o.GetName(); };
  }
  ~NamesAsText() { CoreHooks().objectReaders = saved; }
};

TEST(DocReaders, InstalledAtStartUpForTheDataTheClassesHold) {
  InstallObjectHooks();  // as start-up does
  const CDocObjectReaders& readers = CoreHooks().objectReaders;
  EXPECT_TRUE(readers.embeddedPage);
  EXPECT_TRUE(readers.embeddedPageLink);

  Site site;
  CWebEmbeddedPage* byLink = site.Embed(site.index, "smartlink://page00003");
  CWebEmbeddedPage* byName = site.Embed(site.index, "about");
  CWebMasterPage* master = site.Add<CWebMasterPage>(site.index);
  master->m_pageRef = "smartlink://page00002";
  struct Case {
    const CLoomObject* object;
    const CLoomPage* page;
    const char* link;
  } cases[] = {
      {byLink, site.news->GetPage(), "smartlink://page00003"},
      {byName, site.about->GetPage(), "about"},  // the stored reference, as it is
      {master, site.about->GetPage(), "smartlink://page00002"},
      {site.Embed(site.index, "smartlink://page00099"), nullptr, "smartlink://page00099"},
      {site.Embed(site.index, "nowhere"), nullptr, "nowhere"},
      {site.Embed(site.index, ""), nullptr, ""},
      {site.Add<CWebText>(site.index), nullptr, ""},  // not an embedded page
  };
  for (const Case& c : cases) {
    EXPECT_EQ(readers.embeddedPage(*c.object), c.page) << c.link;
    EXPECT_EQ(readers.embeddedPageLink(*c.object), c.link);
  }
}

TEST(DocReaders, PageTextFollowsEmbeddedPagesOnceEachInListOrder) {
  InstallObjectHooks();
  NamesAsText names;
  Site site;
  const wxString indexText = site.AddText(site.index, "t-index");
  site.Embed(site.index, "smartlink://page00002");  // about, which embeds news and index again
  const wxString afterText = site.AddText(site.index, "t-after");

  const wxString aboutText = site.AddText(site.about, "t-about");
  site.Embed(site.about, "news");
  site.Embed(site.about, "smartlink://page00001");  // back to index: a cycle
  site.Embed(site.about, "about");                  // itself

  const wxString newsText = site.AddText(site.news, "t-news");
  site.Add<CWebMasterPage>(site.news)->m_pageRef = "smartlink://page00002";  // a master page, a cycle
  site.Embed(site.news, "smartlink://page00042");                            // a missing page

  EXPECT_EQ(site.Text(site.index), indexText + " " + aboutText + " " + newsText + " " + afterText + " ");
  EXPECT_EQ(site.Text(site.news), newsText + " " + aboutText + " " + indexText + " " + afterText + " ");
}

TEST(DocReaders, ImageNameChecksOverRealObjectsFindNoUnheldNames) {
  Site site;
  // The image-making and navigation classes hold no generated image names.
  site.Add<CWebLogo>(site.index);
  site.Add<CWebMenuBar>(site.about);
  site.Add<CWebNavigationBar>(site.news);
  site.Add<CWebText>(site.news);
  site.Embed(site.news, "smartlink://page00001");
  // An object without a generated image must not make the empty name (or a
  // bare extension) look taken.
  for (const char* name : {"img0001.png", "logo.gif", "nav0002", "", ".png"}) {
    EXPECT_FALSE(site.doc.IsImageFileNameUsed(name, nullptr)) << name;
    EXPECT_FALSE(site.doc.IsImageFileNameUsed(name, site.news)) << name;
  }
}

TEST(NewObjectDefaults, TransparentTextTakesThePageColour) {
  Site site;
  site.index->GetPage()->m_backgroundColour = wxColour(10, 20, 30, 40);

  auto transparent = std::make_unique<CWebText>();
  transparent->m_style.backgroundMode[0] = CLoomStyle::kBackgroundTransparent;
  CWebText* taken = site.Add(site.index, std::move(transparent));
  EXPECT_EQ(taken->m_style.backgroundColour[0], wxColour(10, 20, 30, 40));
  EXPECT_EQ(taken->m_style.backgroundAlpha[0], 40);
  EXPECT_EQ(taken->m_style.backgroundMode[0], CLoomStyle::kBackgroundTransparent);

  auto coloured = std::make_unique<CWebText>();
  coloured->m_style.backgroundMode[0] = CLoomStyle::kBackgroundTransparent + 1;
  coloured->m_style.backgroundColour[0] = wxColour(1, 2, 3);
  CWebText* kept = site.Add(site.index, std::move(coloured));
  EXPECT_EQ(kept->m_style.backgroundColour[0], wxColour(1, 2, 3));
}

TEST(NewObjectDefaults, ThemedLogoIsPublishedAsCss) {
  Site site;
  auto themed = std::make_unique<CWebLogo>();
  themed->m_useTheme = true;
  EXPECT_EQ(site.Add(site.index, std::move(themed))->m_outputFormat, 1);
  EXPECT_EQ(site.Add<CWebLogo>(site.index)->m_outputFormat, 0);  // without the theme: as it was

  CWebLogo logo;
  logo.m_outputFormat = 1;
  std::unique_ptr<CLoomObject> copy(logo.Clone(nullptr, nullptr));
  EXPECT_EQ(static_cast<CWebLogo&>(*copy).m_outputFormat, 1);
}

}  // namespace
