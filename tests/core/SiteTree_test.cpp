// The site tree: look-ups by id, name and page link in site order, parents,
// free page ids, external files and the per-node queries.
#include "core/LoomDoc.h"
#include "core/LoomPage.h"

#include <gtest/gtest.h>

namespace {

using Kind = CLoomPageItem::Kind;

// index(0), docs/(1) { intro(2), api/(3) { ref(12) }, Intro(4) }, notes(7) { sub(8) }
struct Tree {
  CLoomDoc doc;
  CLoomPageItem *index, *docs, *intro, *api, *ref, *intro2, *notes, *sub;
  Tree() {
    index = doc.AddItem(std::make_unique<CLoomPageItem>(Kind::kPage, "index", 0));
    auto d = std::make_unique<CLoomPageItem>(Kind::kFolder, "docs", 1);
    intro = d->AddChild(std::make_unique<CLoomPageItem>(Kind::kPage, "intro", 2));
    auto a = std::make_unique<CLoomPageItem>(Kind::kFolder, "api", 3);
    ref = a->AddChild(std::make_unique<CLoomPageItem>(Kind::kPage, "ref", 12));
    api = d->AddChild(std::move(a));
    intro2 = d->AddChild(std::make_unique<CLoomPageItem>(Kind::kPage, "Intro", 4));
    docs = doc.AddItem(std::move(d));
    auto n = std::make_unique<CLoomPageItem>(Kind::kPage, "notes", 7);
    sub = n->AddChild(std::make_unique<CLoomPageItem>(Kind::kPage, "sub", 8));
    notes = doc.AddItem(std::move(n));
  }
};

}  // namespace

TEST(SiteTree, LookUpsFollowSiteOrder) {
  Tree t;
  EXPECT_EQ(t.doc.FindPageItemById(12), t.ref);
  EXPECT_EQ(t.doc.FindPageItemById(0), t.index);
  EXPECT_EQ(t.doc.FindPageItemById(99), nullptr);
  // With a start node only the nodes below it, never the start node itself.
  EXPECT_EQ(t.doc.FindPageItemById(1, t.docs), nullptr);
  EXPECT_EQ(t.doc.FindPageItemById(12, t.docs), t.ref);
  EXPECT_EQ(t.doc.FindPageItemById(8, t.docs), nullptr);
  // Names ignore case; the first in pre-order wins (intro before api/ref
  // before Intro).
  EXPECT_EQ(t.doc.FindPageItemByName("INTRO"), t.intro);
  EXPECT_EQ(t.doc.FindPageItemByName("Intro", t.api), nullptr);
  EXPECT_EQ(t.doc.FindPageItemByName("REF"), t.ref);
  EXPECT_EQ(t.doc.FindPageItemByName("missing"), nullptr);
}

TEST(SiteTree, PageLinks) {
  Tree t;
  const struct {
    const char* text;
    CLoomPageItem* Tree::*expected;  // null member: no node
  } cases[] = {
      {"smartlink://page00012", &Tree::ref},
      {"smartlink://page12", &Tree::ref},  // fewer digits when the text ends
      {"smartlink://page00012?x=1#top", &Tree::ref},
      {"see smartlink://page00002 here", &Tree::intro},
      {"smartlink://pageabcde", &Tree::index},  // no number reads as id 0
      {"smartlink://page00099", nullptr},
      {"smartlink://next", nullptr},
      {"https://example.com/", nullptr},
  };
  for (const auto& c : cases)
    EXPECT_EQ(t.doc.FindPageItemByLink(c.text), c.expected ? t.*c.expected : nullptr) << c.text;
  // The strict form the page objects use wants all five digits.
  EXPECT_EQ(t.doc.FindPageBySmartLink("smartlink://page12"), nullptr);
  EXPECT_EQ(t.doc.FindPageBySmartLink("smartlink://page00012"), t.ref);
}

TEST(SiteTree, Parents) {
  Tree t;
  EXPECT_EQ(t.doc.FindParentItem(t.index), t.index);  // a top-level node answers itself
  EXPECT_EQ(t.doc.FindParentItem(t.intro), t.docs);
  EXPECT_EQ(t.doc.FindParentItem(t.ref), t.api);
  EXPECT_EQ(t.doc.FindParentItem(t.sub), t.notes);
  EXPECT_EQ(t.doc.FindParentItem(t.intro, t.docs), t.docs);
  EXPECT_EQ(t.doc.FindParentItem(t.ref, t.docs), t.api);
  EXPECT_EQ(t.doc.FindParentItem(t.sub, t.docs), nullptr);
  CLoomPageItem stranger(Kind::kPage, "x", 50);
  EXPECT_EQ(t.doc.FindParentItem(&stranger), nullptr);
  EXPECT_EQ(t.doc.FindItemOfPage(t.ref->GetPage()), t.ref);
  EXPECT_EQ(t.ref->GetPage()->GetDocument(), &t.doc);
}

TEST(SiteTree, AnIndexScopeGivesTheSameAnswersAsTheSearches) {
  Tree t;
  // A second node with id 12 later in pre-order: the search finds ref first.
  CLoomPageItem* twin = t.notes->AddChild(std::make_unique<CLoomPageItem>(Kind::kPage, "twin", 12));
  CLoomPageItem stranger(Kind::kPage, "x", 50);
  const std::vector<const CLoomPageItem*> nodes = {t.index, t.docs, t.intro, t.api, t.ref,
                                                   t.intro2, t.notes, t.sub, twin, &stranger, nullptr};
  auto answers = [&] {
    std::vector<const CLoomPageItem*> found;
    for (int id = -1; id <= 60; ++id) found.push_back(t.doc.FindPageItemById(id));
    for (const CLoomPageItem* node : nodes) found.push_back(t.doc.FindParentItem(node));
    for (const CLoomPageItem* node : nodes) found.push_back(t.doc.FindParentItem(node, t.docs));
    found.push_back(t.doc.FindPageItemById(12, t.notes));
    found.push_back(t.doc.FindPageItemByLink("smartlink://page00012"));
    return found;
  };
  const auto searched = answers();
  {
    const CLoomDoc::CSiteIndexScope outer(t.doc);
    EXPECT_EQ(answers(), searched);
    { const CLoomDoc::CSiteIndexScope inner(t.doc); }
    EXPECT_EQ(answers(), searched);  // the outer scope's index is still there
  }
  EXPECT_EQ(t.doc.FindPageItemById(12), t.ref);
  // Once the scopes have ended, the searches see changes again.
  t.doc.AddItem(std::make_unique<CLoomPageItem>(Kind::kPage, "late", 40));
  EXPECT_NE(t.doc.FindPageItemById(40), nullptr);
}

TEST(SiteTree, FreePageIdsAreReused) {
  CLoomDoc doc;
  EXPECT_EQ(doc.GetFreePageId(), 0);
  EXPECT_EQ(doc.FindPageItemById(0), nullptr);
  doc.AddItem(std::make_unique<CLoomPageItem>(Kind::kPage, "a", 0));
  auto folder = std::make_unique<CLoomPageItem>(Kind::kFolder, "f", 1);
  folder->AddChild(std::make_unique<CLoomPageItem>(Kind::kPage, "b", 3));
  doc.AddItem(std::move(folder));
  EXPECT_EQ(doc.GetFreePageId(), 2);
  EXPECT_TRUE(doc.RemovePageItem(0, nullptr, true));
  EXPECT_EQ(doc.GetFreePageId(), 0);
  EXPECT_FALSE(doc.RemovePageItem(42, nullptr, true));
}

TEST(SiteTree, RemovingWithoutDeletingHandsTheNodeOver) {
  Tree t;
  std::unique_ptr<CLoomPageItem> taken;
  ASSERT_TRUE(t.doc.RemovePageItem(3, nullptr, false, &taken));  // api/, nested
  ASSERT_EQ(taken.get(), t.api);
  EXPECT_EQ(taken->GetChildren().size(), 1u);  // with its subtree
  EXPECT_EQ(t.doc.FindPageItemById(12), nullptr);
  EXPECT_EQ(t.docs->GetChildren().size(), 2u);
  EXPECT_TRUE(t.doc.IsModified());
}

TEST(SiteTree, ExternalFiles) {
  Tree t;
  const int id = t.doc.AddExternalFile("/home/u/My Price List.PDF", -1);
  EXPECT_EQ(id, 5);
  CLoomPageItem* item = t.doc.GetItems().back().get();
  EXPECT_EQ(item->GetPageId(), id);
  EXPECT_EQ(item->GetName(), "My Price List.PDF");
  EXPECT_EQ(item->GetExternalFilePath(), "/home/u/My Price List.PDF");
  EXPECT_TRUE(item->IsExternalFile());
  EXPECT_FALSE(item->IsFolder());
  EXPECT_EQ(item->GetPage()->m_name, "My Price List.PDF");
  EXPECT_TRUE(item->GetPage()->m_modified);
  EXPECT_TRUE(t.doc.IsModified());
  // Below a nested parent, at the end of its children.
  const int inApi = t.doc.AddExternalFile("/tmp/spec.txt", 3);
  EXPECT_EQ(t.api->GetChildren().back()->GetPageId(), inApi);
  EXPECT_EQ(t.doc.FindPageItemByName("spec.txt"), t.api->GetChildren().back().get());
}

TEST(SiteTree, PerNodeQueries) {
  Tree t;
  EXPECT_FALSE(t.doc.HasAlternateLanguageLinks(nullptr));
  EXPECT_FALSE(t.doc.HasAlternateLanguageLinks(t.docs));
  t.ref->GetPage()->m_alternateLinks = "de|https://example.com/de/";
  EXPECT_TRUE(t.doc.HasAlternateLanguageLinks(t.docs));
  EXPECT_FALSE(t.doc.HasAlternateLanguageLinks(t.index));

  t.index->GetPage()->m_width = 970;
  EXPECT_EQ(t.index->GetPageWidth(), 970);
  t.index->GetPage()->m_mobileView = 1;
  EXPECT_EQ(t.index->GetPageWidth(), 600);
  t.doc.m_mobileViewWidth = 480;
  EXPECT_EQ(t.index->GetPageWidth(), 480);
  // A page of no document keeps its own width.
  CLoomPageItem loose(Kind::kPage, "loose", 1);
  loose.GetPage()->m_mobileView = 1;
  EXPECT_EQ(loose.GetPageWidth(), 970);
}

TEST(SiteTree, EveryNodeCarriesAPage) {
  Tree t;
  for (CLoomPageItem* item : {t.index, t.docs, t.api}) {
    ASSERT_NE(item->GetPage(), nullptr);
    EXPECT_EQ(item->GetPage()->GetPageItem(), item);
  }
  CLoomPageItem empty;  // the factory's node
  EXPECT_EQ(empty.GetPageId(), -1);
  EXPECT_TRUE(empty.IsPage());
  EXPECT_TRUE(empty.GetChildren().empty());
  std::unique_ptr<wxObject> made(wxCreateDynamicObject("CLoomPageItem"));
  EXPECT_NE(dynamic_cast<CLoomPageItem*>(made.get()), nullptr);
}
