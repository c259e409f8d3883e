// The site tree look-ups the page objects rely on: smart links, parents and
// relative folder paths.
#include "core/LoomDoc.h"
#include "core/LoomPage.h"

#include <gtest/gtest.h>

namespace {

// index, about/ (team, history/ (y2020)), shop (external file)
struct Site {
  CLoomDoc doc;
  CLoomPageItem* index = nullptr;
  CLoomPageItem* about = nullptr;
  CLoomPageItem* team = nullptr;
  CLoomPageItem* history = nullptr;
  CLoomPageItem* y2020 = nullptr;
  CLoomPageItem* file = nullptr;

  Site() {
    index = doc.AddItem(std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, "index", 1));
    auto aboutItem = std::make_unique<CLoomPageItem>(CLoomPageItem::kFolder, "about", 2);
    team = aboutItem->AddChild(std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, "team", 3));
    auto historyItem = std::make_unique<CLoomPageItem>(CLoomPageItem::kFolder, "history", 4);
    y2020 = historyItem->AddChild(std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, "y2020", 12345));
    history = aboutItem->AddChild(std::move(historyItem));
    about = doc.AddItem(std::move(aboutItem));
    file = doc.AddItem(std::make_unique<CLoomPageItem>(CLoomPageItem::kExternalFile, "shop.pdf", 6));
  }
};

}  // namespace

TEST(LoomDoc, FindsItemsDepthFirstAndBySmartLink) {
  Site s;
  EXPECT_EQ(s.doc.FindPageItemById(3), s.team);
  EXPECT_EQ(s.doc.FindPageItemById(12345), s.y2020);
  EXPECT_EQ(s.doc.FindPageItemById(99), nullptr);
  EXPECT_EQ(s.doc.FindPageBySmartLink("smartlink://page12345"), s.y2020);
  EXPECT_EQ(s.doc.FindPageBySmartLink("smartlink://page00003#top"), s.team);
  EXPECT_EQ(s.doc.FindPageBySmartLink("smartlink://page3"), nullptr);
  EXPECT_EQ(s.doc.FindPageBySmartLink("smartlink://next"), nullptr);
  EXPECT_EQ(s.doc.FindPageBySmartLink("https://example.com"), nullptr);
}

TEST(LoomDoc, ParentsAndPagesBelongToTheDocument) {
  Site s;
  EXPECT_EQ(s.doc.FindParentItem(s.index), s.index);
  EXPECT_EQ(s.doc.FindParentItem(s.team), s.about);
  EXPECT_EQ(s.doc.FindParentItem(s.y2020), s.history);
  CLoomPageItem stranger(CLoomPageItem::kPage, "x", 77);
  EXPECT_EQ(s.doc.FindParentItem(&stranger), nullptr);
  ASSERT_NE(s.y2020->GetPage(), nullptr);
  EXPECT_EQ(s.y2020->GetPage()->GetDocument(), &s.doc);
  EXPECT_EQ(s.doc.FindItemOfPage(s.y2020->GetPage()), s.y2020);
  EXPECT_TRUE(s.file->IsExternalFile());
}

TEST(LoomDoc, RelativePathsBetweenFolders) {
  Site s;
  const struct {
    CLoomPageItem* target;
    CLoomPageItem* from;
    const char* path;
  } cases[] = {
      {s.team, s.index, "about/"}, {s.y2020, s.index, "about/history/"},
      {s.index, s.team, "../"},    {s.index, s.y2020, "../../"},
      {s.team, s.y2020, "../"},    {s.y2020, s.team, "history/"},
      {s.team, s.team, ""},        {s.y2020, nullptr, "about/history/"},
      {s.index, nullptr, ""},      {s.file, s.y2020, "../../"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(s.doc.GetRelativePath(c.target, c.from), c.path)
        << c.target->GetName() << " from " << (c.from ? c.from->GetName() : wxString("(site)"));
}
