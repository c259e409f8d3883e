// Pages, folders and objects joining the site: unique ids and names, and the
// follow-up effects of adding.
#include "core/CoreHooks.h"
#include "core/LoomDoc.h"
#include "core/LoomObject.h"
#include "core/LoomPage.h"
#include "core/ObjectKind.h"
#include "support/StandIns.h"

#include <gtest/gtest.h>

namespace {

class CTestTextKind : public CLoomObject, public CNewObjectDefaults {
 public:
  int siteChanged = 0;
  wxString GetTypeName() const override { return "Text"; }
  void OnSiteChanged() override { ++siteChanged; }
  void SetInheritedBackgroundColor(const wxColour& colour) override { m_style.backgroundColour[0] = colour; }

 private:
  wxDECLARE_DYNAMIC_CLASS(CTestTextKind);
};
LOOMTEST_STAND_IN(CTestTextKind, CLoomObject);
LOOM_REGISTER_KIND(CTestTextKind, 0, "Unknown", KindRole::Text, {KindTrait::MakesImage});

class CTestShapeKind : public CLoomObject, public CNewObjectDefaults {
 public:
  int format = 0;
  bool SupportsTheme() const override { return true; }
  void SetOutputFormat(int f) override { format = f; }

 private:
  wxDECLARE_DYNAMIC_CLASS(CTestShapeKind);
};
LOOMTEST_STAND_IN(CTestShapeKind, CLoomObject);
LOOM_REGISTER_KIND(CTestShapeKind, 0, "Unknown", KindRole::Shape,
                   {KindTrait::MakesImage, KindTrait::AnimatesOwnElementUnlessWrapped});

class CTestEmbeddedPageKind : public CLoomObject, public CLoomObject::ContainerRelations {
 public:
  wxString ref;
  CLoomPage* GetShownPage() const override {
    CLoomPageItem* item = m_document ? m_document->FindPageBySmartLink(ref) : nullptr;
    return item ? item->GetPage() : nullptr;
  }

 private:
  wxDECLARE_DYNAMIC_CLASS(CTestEmbeddedPageKind);
};
LOOMTEST_STAND_IN(CTestEmbeddedPageKind, CLoomObject);
LOOM_REGISTER_KIND(CTestEmbeddedPageKind, 0, "Unknown", KindRole::EmbeddedPage, {});

class ImageObject : public CLoomObject {
 public:
  wxString file;
  int GetFileCount() override { return 1; }
  wxString GetFile(int) override { return file; }

 private:
  wxDECLARE_DYNAMIC_CLASS(ImageObject);
};
LOOMTEST_STAND_IN(ImageObject, CLoomObject);

class Host : public CDocumentHost {
 public:
  int refreshes = 0;
  void RefreshObjectManager(bool) override { ++refreshes; }
};

template <class T = CTestTextKind>
std::unique_ptr<T> Make(int id = -1) {
  auto o = std::make_unique<T>();
  o->SetId(id);
  return o;
}

}  // namespace

TEST(DocAdding, PagesAndFoldersShareOneIdSpaceAndCaselessNames) {
  CLoomDoc doc;
  wxString name;
  EXPECT_EQ(doc.AddPage(name, -1), 0);
  EXPECT_EQ(name, "page1");
  name.clear();
  EXPECT_EQ(doc.AddPage(name, -1), 1);
  EXPECT_EQ(name, "page2");
  name.clear();
  EXPECT_EQ(doc.AddFolder(name, -1), 2);
  EXPECT_EQ(name, "folder1");
  CLoomPageItem* folder = doc.FindPageItemById(2);
  ASSERT_TRUE(folder && folder->IsFolder());
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(folder->GetPage()->m_modified, 1);
  EXPECT_EQ(folder->GetPage()->GetDocument(), &doc);
  EXPECT_EQ(folder->GetPage()->m_name, "folder1");

  // Into the folder; a caller's name is kept as given.
  wxString given = "Page3";
  EXPECT_EQ(doc.AddPage(given, 2), 3);
  EXPECT_EQ(folder->GetChildren().size(), 1u);
  EXPECT_EQ(doc.MakeUniquePageName(), "page4");  // Page3 counts, whatever its case

  // A freed id is given again.
  ASSERT_TRUE(doc.RemovePageItem(0, nullptr, true));
  name.clear();
  EXPECT_EQ(doc.AddPage(name, -1), 0);
  EXPECT_EQ(name, "page1");

  // An unknown parent links nothing.
  name = "lost";
  doc.AddPage(name, 77);
  EXPECT_EQ(doc.FindPageItemByName("lost"), nullptr);
}

TEST(DocAdding, ObjectIdsAndNamesAreUniqueOnThePage) {
  Host host;
  CoreHooks().documentHost = &host;
  CLoomDoc doc;
  wxString name = "about";
  CLoomPageItem* item = doc.FindPageItemById(doc.AddPage(name, -1));
  CLoomPage& page = *item->GetPage();

  auto first = Make();
  CTestTextKind* t1 = first.get();
  EXPECT_EQ(doc.AddObject(item, std::move(first), false), 0);
  EXPECT_EQ(t1->GetName(), "Text1");
  EXPECT_EQ(t1->siteChanged, 1);
  EXPECT_EQ(t1->GetDocument(), &doc);
  EXPECT_EQ(host.refreshes, 0);
  auto second = Make();
  CTestTextKind* t2 = second.get();
  EXPECT_EQ(doc.AddObject(item, std::move(second), true), 1);
  EXPECT_EQ(t2->GetName(), "Text2");
  EXPECT_EQ(page.GetObject(1), t2);  // on top
  EXPECT_EQ(host.refreshes, 1);

  // Text1 freed: given again.
  doc.RemoveObject(item, t1).reset();
  auto third = Make();
  CTestTextKind* t3 = third.get();
  doc.AddObject(item, std::move(third), false);
  EXPECT_EQ(t3->GetName(), "Text1");
  EXPECT_EQ(t3->GetId(), 0);

  // Ids 0, 1, 3: a new object gets 2; a clone carrying 1 then gets 4.
  page.AddObject(Make(3));
  EXPECT_EQ(doc.AddObject(item, Make(), false), 2);
  EXPECT_EQ(doc.AddObject(item, Make(1), false), 4);

  // With the page-name option the page's (or the merged page's) name leads.
  doc.m_includePageNameInIds = true;
  EXPECT_EQ(doc.MakeUniqueObjectName(item, "Text"), "aboutText1");
  wxString other = "index";
  doc.m_mergingItem = doc.FindPageItemById(doc.AddPage(other, -1));
  EXPECT_EQ(doc.MakeUniqueObjectName(item, "Text"), "indexText1");
  doc.m_mergingItem = nullptr;
  CoreHooks().documentHost = nullptr;
}

TEST(DocAdding, NamesOfEmbeddedAndMasterPagesAreTaken) {
  CLoomDoc doc;
  wxString n1 = "master", n2 = "page", n3 = "shown";
  CLoomPageItem* master = doc.FindPageItemById(doc.AddPage(n1, -1));
  CLoomPageItem* page = doc.FindPageItemById(doc.AddPage(n2, -1));
  CLoomPageItem* shown = doc.FindPageItemById(doc.AddPage(n3, -1));
  doc.AddObject(master, Make(), false);  // Text1
  doc.AddObject(shown, Make(), false);   // Text1
  doc.AddObject(shown, Make(), false);   // Text2
  CLoomPage& p = *page->GetPage();
  p.m_masterPageLink = "smartlink://page00000";
  p.m_enableMasterPage = 1;
  p.m_masterType = 1;  // "Master Page"
  EXPECT_EQ(doc.MakeUniqueObjectName(page, "Text"), "Text2");
  p.m_masterType = 0;  // a master frame is not compared
  EXPECT_EQ(doc.MakeUniqueObjectName(page, "Text"), "Text1");
  auto e = std::make_unique<CTestEmbeddedPageKind>();
  e->ref = "smartlink://page00002";
  doc.AddObject(page, std::move(e), false);
  EXPECT_EQ(doc.MakeUniqueObjectName(page, "Text"), "Text3");
  // Not reserved: asked twice, the same answer.
  EXPECT_EQ(doc.MakeUniqueObjectName(page, "Text"), "Text3");
}

TEST(DocAdding, TransparentTextTakesThePageColourAndThemedShapesTheirFormat) {
  CLoomDoc doc;
  wxString n = "p";
  CLoomPageItem* item = doc.FindPageItemById(doc.AddPage(n, -1));
  item->GetPage()->m_backgroundColour = wxColour(255, 255, 255);
  auto text = Make();
  text->GetStyle().backgroundMode[0] = CLoomStyle::kBackgroundTransparent;
  text->GetStyle().backgroundColour[0] = wxColour(1, 2, 3);
  CTestTextKind* t = text.get();
  doc.AddObject(item, std::move(text), false);
  EXPECT_EQ(t->GetStyle().backgroundColour[0], wxColour(255, 255, 255));

  doc.m_includeVisibility = false;
  auto shape = Make<CTestShapeKind>();
  shape->m_useTheme = true;
  CTestShapeKind* s = shape.get();
  doc.AddObject(item, std::move(shape), false);
  EXPECT_EQ(s->format, 3);
  EXPECT_EQ(s->m_options[0], 0);
  auto plain = Make<CTestShapeKind>();
  CTestShapeKind* s2 = plain.get();
  doc.AddObject(item, std::move(plain), false);
  EXPECT_EQ(s2->format, 0);
}

TEST(DocAdding, ImageNamesSkipUsedStemsAndNeverGoBack) {
  CLoomDoc doc;
  wxString n = "p";
  CLoomPageItem* item = doc.FindPageItemById(doc.AddPage(n, -1));
  EXPECT_EQ(doc.MakeImageFileName(item, "png"), "img0001.png");
  auto image = std::make_unique<ImageObject>();
  image->file = "images/IMG0002.PNG";
  ImageObject* img = image.get();
  doc.AddObject(item, std::move(image), false);
  EXPECT_EQ(doc.MakeImageFileName(item, "jpg"), "img0003.jpg");
  img->file = "img0004.gif";
  EXPECT_EQ(doc.MakeImageFileName(item, "png"), "img0005.png");
  doc.RemoveObject(item, img).reset();
  EXPECT_EQ(doc.MakeImageFileName(item, "png"), "img0006.png");
  doc.m_nextImageNumber = 9999;
  EXPECT_EQ(doc.MakeImageFileName(item, "png"), "img10000.png");
}
