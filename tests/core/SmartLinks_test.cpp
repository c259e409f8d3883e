// Smart links resolved for the page that holds the object: relative page
// addresses across folders, sibling and parent targets, scripts, anchors.
#include "core/LoomDoc.h"
#include "core/LoomObject.h"
#include "core/LoomPage.h"
#include "core/ObjectKind.h"
#include "support/StandIns.h"

#include <gtest/gtest.h>

namespace {

// A test kind with the text role, which the link rules ask about.
class CTestTextKind : public CLoomObject {
  wxDECLARE_DYNAMIC_CLASS(CTestTextKind);
};
LOOMTEST_STAND_IN(CTestTextKind, CLoomObject);
LOOM_REGISTER_KIND(CTestTextKind, 0, "Unknown", KindRole::Text, {KindTrait::MakesImage});


// index(1), contact(2), about/ [team(3), history(4)], blog(6) [post(7)],
// manual.pdf(5)
struct Site {
  CLoomDoc doc;
  CLoomPageItem* index;
  CLoomPageItem* contact;
  CLoomPageItem* about;
  CLoomPageItem* team;
  CLoomPageItem* history;
  CLoomPageItem* blog;
  CLoomPageItem* post;
  CLoomPageItem* manual;

  Site() {
    index = doc.AddItem(std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, "index", 1));
    contact = doc.AddItem(std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, "contact", 2));
    auto folder = std::make_unique<CLoomPageItem>(CLoomPageItem::kFolder, "about", 0);
    team = folder->AddChild(std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, "team", 3));
    history = folder->AddChild(std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, "history", 4));
    about = doc.AddItem(std::move(folder));
    auto blogItem = std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, "blog", 6);
    blogItem->GetPage()->m_extension = "php";
    post = blogItem->AddChild(std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, "post", 7));
    blog = doc.AddItem(std::move(blogItem));
    manual = doc.AddItem(std::make_unique<CLoomPageItem>(CLoomPageItem::kExternalFile, "manual.pdf", 5));
  }

  CLoomObject* ObjectOn(CLoomPageItem* item) {
    CLoomObject* object = item->GetPage()->AddObject(std::make_unique<CLoomObject>());
    object->SetName("Link" + item->GetName());
    return object;
  }
};

struct Case {
  const char* link;
  const char* expected;
};

void Expect(const CLoomObject* object, std::initializer_list<Case> cases) {
  for (const Case& c : cases)
    EXPECT_EQ(std::string(CLoomObject::ResolveSmartLink(object, c.link).utf8_str()), c.expected) << c.link;
}

TEST(SmartLinks, FromATopLevelPage) {
  Site s;
  Expect(s.ObjectOn(s.index),
         {
             {"https://example.com/", "https://example.com/"},
             {"smartlink://page00002", "./contact.html"},
             {"smartlink://page00003", "./about/team.html"},
             {"smartlink://page00007", "./post.html"},  // sub pages stand beside their page
             {"smartlink://page00006?x=1#top", "./blog.php?x=1#top"},
             {"smartlink://page00005", "./manual.pdf"},
             {"smartlink://page00099", "#"},
             {"smartlink://page00099#top", "##top"},
             {"smartlink://page0001x", "#"},
             {"smartlink://parent", "./index.html"},
             {"smartlink://child", "#"},
             {"smartlink://previous", "#"},
             {"smartlink://next", "./contact.html"},
             {"smartlink://unknown", "smartlink://unknown"},
         });
  Expect(s.ObjectOn(s.blog), {
                                 {"smartlink://child", "./post.html"},
                                 {"smartlink://previous", "./about/"},
                                 {"smartlink://next", "./manual.pdf"},
                             });
}

TEST(SmartLinks, FromPagesInsideFolders) {
  Site s;
  Expect(s.ObjectOn(s.team), {
                                 {"smartlink://page00001", "./../index.html"},
                                 {"smartlink://page00004", "./history.html"},
                                 {"smartlink://page00007", "./../post.html"},
                                 {"smartlink://page00005", "./../manual.pdf"},
                                 {"smartlink://next", "./history.html"},
                                 {"smartlink://previous", "#"},
                                 {"smartlink://parent", "./"},  // the folder the page is in
                             });
  Expect(s.ObjectOn(s.history), {{"smartlink://next", "#"}, {"smartlink://previous", "./team.html"}});
  Expect(s.ObjectOn(s.post),
         {{"smartlink://parent", "./blog.php"}, {"smartlink://page00003", "./about/team.html"}});
}

TEST(SmartLinks, ScriptTargetsReplaceEveryOccurrence) {
  Site s;
  const CLoomObject* object = s.ObjectOn(s.index);
  Expect(object, {
                     {"smartlink://back", "javascript:history.back()"},
                     {"smartlink://close", "javascript:window.open('','_parent','');window.close()"},
                     {"smartlink://reload", "javascript:window.location.reload()"},
                     {"a smartlink://print b smartlink://print",
                      "a javascript:window.print() b javascript:window.print()"},
                 });
  // Without a page or document only the scripts resolve.
  CLoomObject detached;
  Expect(&detached, {{"smartlink://print", "javascript:window.print()"}, {"smartlink://page00001", "#"}});
  Expect(nullptr, {{"smartlink://next", "#"}});
}

TEST(SmartLinks, AnchorsOfWrappedTextObjectsOnTheOwnPage) {
  Site s;
  CLoomObject* link = s.ObjectOn(s.index);
  CLoomObject* text = s.index->GetPage()->AddObject(std::make_unique<CTestTextKind>());
  text->SetName("intro");
  s.index->GetPage()->AddObject(std::make_unique<CLoomObject>())->SetName("plain");
  Expect(link, {
                   {"smartlink://page00001#intro", "./index.html#lw_intro"},
                   {"smartlink://page00001#plain", "./index.html#plain"},
                   {"smartlink://page00001#missing", "./index.html#missing"},
                   // Another page's anchor is left alone.
                   {"smartlink://page00002#intro", "./contact.html#intro"},
               });
}

TEST(SmartLinks, LinksInHtmlText) {
  Site s;
  const CLoomObject* object = s.ObjectOn(s.team);
  wxString text = "<p>plain</p>";
  CLoomObject::ResolveLinksInText(object, text, true);
  EXPECT_EQ(text, "<p>plain</p>");

  text =
      "<a href=\"smartlink://page00001\">Home</a> | <a href=\"smartlink://page00004\" "
      "title=\"x\">History</a><a href=\"smartlink://back";
  CLoomObject::ResolveLinksInText(object, text, true);
  EXPECT_EQ(text,
            "<a href=\"./../index.html\">Home</a> | <a href=\"./history.html\" title=\"x\">History</a>"
            "<a href=\"javascript:history.back()");

  // File mode leaves smart links alone and the other way round.
  text = "<a href=\"smartlink://page00001\"><img src=\"file:///pics/a.zzz\">";
  CLoomObject::ResolveLinksInText(object, text, false);
  EXPECT_EQ(text, "<a href=\"smartlink://page00001\"><img src=\"./a.zzz\">");
}

}  // namespace
