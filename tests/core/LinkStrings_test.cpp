// Link strings: decomposing a stored link into what the hyperlink dialog
// edits and composing it back, over a small site with bookmarks.
#include "core/LinkStrings.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/LoomDoc.h"
#include "core/LoomObject.h"
#include "core/LoomPage.h"
#include "core/ObjectKind.h"
#include "support/StandIns.h"

namespace {

// Test kinds with the roles the anchor list recognises (the real classes live
// in the objects layer).
#define LOOM_FAKE_CLASS(Name, Base, ...) \
  class Name : public Base {             \
    wxDECLARE_DYNAMIC_CLASS(Name);       \
  };                                     \
  LOOMTEST_STAND_IN(Name, Base); \
  LOOM_REGISTER_KIND(Name, 0, "Unknown", __VA_ARGS__)

LOOM_FAKE_CLASS(CTestBookmarkKind, CLoomObject, KindRole::Bookmark, {});
LOOM_FAKE_CLASS(CTestLayerKind, CLoomObject, KindRole::Layer, {});
LOOM_FAKE_CLASS(CTestTabsKind, CTestLayerKind, KindRole::Tabs, {KindTrait::PanelContainer});
LOOM_FAKE_CLASS(CTestPlainThingKind, CLoomObject, KindRole::None, {});


wxArrayString Strings(std::initializer_list<const char*> items) {
  wxArrayString list;
  for (const char* item : items) list.Add(item);
  return list;
}

template <typename T>
void AddNamed(CLoomPageItem* item, const wxString& name) {
  auto object = std::make_unique<T>();
  object->SetName(name);
  item->GetPage()->AddObject(std::move(object));
}

// index (1, top level, bookmarks "top" and "layer1"), blog/post (12,
// bookmarks "top" and "comments"), master (30, bookmark "footer").
class LinkStringsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    index = doc.AddItem(std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, "index", 1));
    auto blog = std::make_unique<CLoomPageItem>(CLoomPageItem::kFolder, "blog", 2);
    post = blog->AddChild(std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, "post", 12));
    doc.AddItem(std::move(blog));
    master = doc.AddItem(std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, "master", 30));
    AddNamed<CTestBookmarkKind>(index, "top");
    AddNamed<CTestPlainThingKind>(index, "text1");  // not an anchor
    AddNamed<CTestLayerKind>(index, "layer1");
    AddNamed<CTestTabsKind>(index, "tabs1");  // tab containers are not anchors
    AddNamed<CTestBookmarkKind>(post, "comments");
    AddNamed<CTestBookmarkKind>(post, "top");
    AddNamed<CTestBookmarkKind>(master, "footer");
    post->GetPage()->m_masterPage = master->GetPage();
  }

  // Decomposes and composes back without changing anything.
  void RoundTrip(const wxString& link, const wxString& target = "_self", CLoomPageItem* current = nullptr) {
    SCOPED_TRACE(link);
    CLinkParts parts;
    parts.SetLink(link, target, 0, &doc, current ? current : index);
    wxString out, outTarget;
    int rel = -1;
    parts.GetLink(out, outTarget, rel);
    EXPECT_EQ(out, link);
    EXPECT_EQ(rel, 0);
  }

  CLoomDoc doc;
  CLoomPageItem* index = nullptr;
  CLoomPageItem* post = nullptr;
  CLoomPageItem* master = nullptr;
};

}  // namespace

TEST(LinkStringFunctions, Protocols) {
  EXPECT_EQ(GetLinkProtocol("mailto"), kLinkEmail);
  EXPECT_EQ(GetLinkProtocol("file"), kLinkFile);
  EXPECT_EQ(GetLinkProtocol("smartlink"), kLinkSmart);
  EXPECT_EQ(GetLinkProtocol("facetime"), kLinkFaceTime);
  EXPECT_EQ(GetLinkProtocol("tel"), kLinkPhone);
  EXPECT_EQ(GetLinkProtocol("sms"), kLinkSms);
  EXPECT_EQ(GetLinkProtocol("skype"), kLinkSkype);
  EXPECT_EQ(GetLinkProtocol("whatsapp"), kLinkWhatsApp);
  EXPECT_EQ(GetLinkProtocol("MAILTO"), kLinkWebSite);
  EXPECT_EQ(GetLinkProtocol("https"), kLinkWebSite);
  EXPECT_EQ(GetLinkProtocol(""), kLinkWebSite);
}

TEST(LinkStringFunctions, RelFlags) {
  EXPECT_EQ(RelFlagsToString(31), "nofollow,noopener,noreferrer,sponsored,ugc");
  EXPECT_EQ(GetRelFlags("nofollow,noopener,noreferrer,sponsored,ugc"), 31);
  EXPECT_EQ(GetRelFlags("nofollow noopener"), 3);
  EXPECT_EQ(GetRelFlags("ugc;NOFOLLOW"), 16);
  EXPECT_EQ(RelFlagsToString(0), "");
  EXPECT_EQ(RelFlagsToString(8), "sponsored");
  EXPECT_EQ(RelFlagsToString(16 | 1), "nofollow,ugc");
  for (int flags = 0; flags < 32; ++flags) EXPECT_EQ(GetRelFlags(RelFlagsToString(flags)), flags);
}

TEST(LinkStringFunctions, SmartLinksAndPageLinks) {
  EXPECT_EQ(GetSmartLink(0), "smartlink://parent");
  EXPECT_EQ(GetSmartLink(7), "smartlink://reload");
  EXPECT_EQ(GetSmartLink(8), "");
  EXPECT_EQ(GetSmartLinkLabel(5), "Close the current browser window");
  EXPECT_EQ(MakePageLink(12), "smartlink://page00012");
  EXPECT_EQ(MakePageLink(99999), "smartlink://page99999");
}

TEST_F(LinkStringsTest, BookmarkListOfAPageAndItsMaster) {
  wxArrayString entries;
  FillBookmarkList(entries, index);
  EXPECT_EQ(entries, Strings({" ", "top", "layer1"}));
  FillBookmarkList(entries, post);
  EXPECT_EQ(entries, Strings({" ", "comments", "top", "footer"}));
  FillBookmarkList(entries, nullptr);
  EXPECT_EQ(entries, Strings({" "}));
}

TEST_F(LinkStringsTest, PageLinkWithParametersAndBookmark) {
  CLinkParts parts;
  parts.SetLink("smartlink://page00012?lang=en#top", "", 0, &doc, index);
  EXPECT_EQ(parts.m_kind, kLinkPage);
  EXPECT_EQ(parts.m_parameters, "lang=en");
  EXPECT_EQ(parts.GetBookmark(), "top");
  EXPECT_EQ(parts.m_link, "smartlink://page00012#top");
  EXPECT_EQ(parts.m_urlText, "./blog/post.html");
  EXPECT_EQ(parts.m_targetIndex, kLinkTargetSelf);
  // The bookmarks are those of the linked page.
  EXPECT_NE(parts.m_bookmarks.Index("comments"), wxNOT_FOUND);
  wxString link, target;
  int rel = 0;
  parts.GetLink(link, target, rel);
  EXPECT_EQ(link, "smartlink://page00012?lang=en#top");
  EXPECT_EQ(target, "_self");

  // Typed parameters lose every "?"; the blank bookmark gives none.
  parts.m_parameters = "?a=1?b";
  parts.m_bookmarkIndex = 0;
  parts.GetLink(link, target, rel);
  EXPECT_EQ(link, "smartlink://page00012?a=1b");
  parts.m_parameters.clear();
  parts.SelectBookmark("comments");
  parts.GetLink(link, target, rel);
  EXPECT_EQ(link, "smartlink://page00012#comments");
}

TEST_F(LinkStringsTest, OrdinaryLinksComposeBackUnchanged) {
  for (const char* link : {"http://example.com/a?b=1",
                           "https://example.com/",
                           "ftp://files.example.com/x.zip",
                           "javascript:alert(1)",
                           "mailto:someone@example.com?subject=Hello there",
                           "MAILTO:someone@example.com",
                           "file:///home/me/a.pdf",
                           "tel:+49 30 1234",
                           "sms:+4930",
                           "skype:someone",
                           "whatsapp:+4930",
                           "facetime:me@example.com",
                           "smartlink://page00012",
                           "smartlink://page00001#layer1",
                           "smartlink://page00012?x=1&y=2",
                           "./blog/post.html",
                           "./nowhere/missing.php",
                           "plain.html",
                           "http://example.com/#top",
                           "#top",
                           "smartlink://parent",
                           "smartlink://reload"})
    RoundTrip(link);
}

TEST_F(LinkStringsTest, KindsAndUrlTexts) {
  struct Case {
    const char* link;
    int kind;
    const char* urlText;
  } cases[] = {
      {"MAILTO:someone", kLinkEmail, "MAILTO:someone"},
      {"file:///tmp/a.pdf", kLinkFile, "file:///tmp/a.pdf"},
      {"tel:123", kLinkPhone, "tel:123"},
      {"ftp://x", kLinkWebSite, "ftp://x"},
      {"./blog/post.html", kLinkPage, "post"},
      {"./nowhere/missing.php", kLinkWebSite, "./nowhere/missing.php"},
      {"http://example.com/#top", kLinkPage, "http://example.com/#top"},  // a bookmark of the current page
      {"http://example.com/#nope", kLinkWebSite, "http://example.com/#nope"},
      {"#top", kLinkPage, ""},
      {"smartlink://page00077", kLinkSmart, ""},  // no such page: a smart link, index as it was
      {"smartlink://next", kLinkSmart, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    CLinkParts parts;
    parts.SetLink(c.link, "", 0, &doc, index);
    EXPECT_EQ(parts.m_kind, c.kind);
    EXPECT_EQ(parts.m_urlText, c.urlText);
  }
  CLinkParts parts;
  parts.SetLink("smartlink://next", "", 0, &doc, index);
  EXPECT_EQ(parts.m_smartLinkIndex, 2);
  parts.SetLink("smartlink://page00077", "", 0, &doc, index);
  EXPECT_EQ(parts.m_smartLinkIndex, 2);  // kept from before
}

TEST_F(LinkStringsTest, SamePageAnchorWithTheBlankBookmarkGivesAnEmptyLink) {
  CLinkParts parts;
  parts.SetLink("#top", "_self", 0, &doc, index);
  EXPECT_EQ(parts.m_kind, kLinkPage);
  EXPECT_EQ(parts.GetBookmark(), "top");
  parts.m_bookmarkIndex = 0;
  wxString link, target;
  int rel = 0;
  parts.GetLink(link, target, rel);
  EXPECT_EQ(link, "");
}

TEST_F(LinkStringsTest, EmptyLinkOpensOnThePageKind) {
  CLinkParts parts;
  parts.SetLink("", "", 5, &doc, index);
  EXPECT_EQ(parts.m_kind, kLinkPage);
  EXPECT_TRUE(parts.m_presentPageKind);
  EXPECT_EQ(parts.m_relText, "nofollow,noreferrer");
  wxString link, target;
  int rel = 0;
  parts.GetLink(link, target, rel);
  EXPECT_EQ(link, "");
  EXPECT_EQ(rel, 5);
}

TEST_F(LinkStringsTest, Targets) {
  struct Case {
    const char* target;
    int index;
    const char* composed;
  } cases[] = {{"", kLinkTargetSelf, "_self"},
               {"_SELF", kLinkTargetSelf, "_self"},
               {"_Blank", kLinkTargetBlank, "_blank"},
               {"frame1", kLinkTargetNamed, "frame1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    CLinkParts parts;
    parts.SetLink("http://a.com", c.target, 0, &doc, index);
    EXPECT_EQ(parts.m_targetIndex, c.index);
    wxString link, target;
    int rel = 0;
    parts.GetLink(link, target, rel);
    EXPECT_EQ(target, c.composed);
  }
}

TEST_F(LinkStringsTest, PopupFormRoundTrip) {
  const wxString form = "javascript:popupwnd('a.html','no','no','no','no','no','no','-1','-1','400','300')";
  CLinkParts parts;
  parts.SetLink(form, "_self", 0, &doc, index);
  EXPECT_EQ(parts.m_targetIndex, kLinkTargetPopup);
  EXPECT_EQ(parts.m_link, "a.html");
  EXPECT_EQ(parts.m_urlText, "a.html");
  EXPECT_FALSE(parts.m_popup.m_bToolBar || parts.m_popup.m_bMenuBar || parts.m_popup.m_bLocationBar ||
               parts.m_popup.m_bResizable || parts.m_popup.m_bScrollbars || parts.m_popup.m_bStatusBar);
  EXPECT_EQ(parts.m_popup.m_strLeft, "-1");
  EXPECT_EQ(parts.m_popup.m_strTop, "-1");
  EXPECT_EQ(parts.m_popup.m_strWidth, "400");
  EXPECT_EQ(parts.m_popup.m_strHeight, "300");
  wxString link, target;
  int rel = 0;
  parts.GetLink(link, target, rel);
  EXPECT_EQ(link, form);
  EXPECT_EQ(target, "_self");

  // Flags in their order; a page link inside the wrapper.
  CPopupWindowInfo popup;
  popup.m_bToolBar = true;
  popup.m_bStatusBar = true;
  popup.m_strLeft = "10";
  popup.m_strTop = "20";
  popup.m_strWidth = "30";
  popup.m_strHeight = "40";
  const wxString wrapped = MakePopupLink("smartlink://page00012#comments", popup);
  EXPECT_EQ(wrapped,
            "javascript:popupwnd('smartlink://"
            "page00012#comments','yes','no','no','no','no','yes','10','20','30','40')");
  parts.SetLink(wrapped, "", 0, &doc, index);
  EXPECT_EQ(parts.m_kind, kLinkPage);
  EXPECT_EQ(parts.GetBookmark(), "comments");
  EXPECT_TRUE(parts.m_popup == popup);
  parts.GetLink(link, target, rel);
  EXPECT_EQ(link, wrapped);
}

TEST_F(LinkStringsTest, LightboxFormRoundTrip) {
  CLinkParts parts;
  parts.SetLink("javascript:displaylightbox('images/big.jpg',{width:250, height:250})", "", 0, &doc, index);
  EXPECT_EQ(parts.m_targetIndex, kLinkTargetLightbox);
  EXPECT_EQ(parts.m_link, "images/big.jpg");
  EXPECT_EQ(parts.m_lightboxOptions, "width:250, height:250");
  wxString link, target = "x";
  int rel = 0;
  parts.GetLink(link, target, rel);
  EXPECT_EQ(link, "javascript:displaylightbox('images/big.jpg',{width:250,height:250})");
  EXPECT_EQ(target, "");
  EXPECT_EQ(parts.m_lightboxOptions, "width:250,height:250");
  // Options without a closing brace run to the end of the arguments.
  parts.SetLink("javascript:displaylightbox('a.jpg',{width:1)", "", 0, &doc, index);
  EXPECT_EQ(parts.m_lightboxOptions, "width:1");
  EXPECT_EQ(parts.m_link, "a.jpg");
}

TEST_F(LinkStringsTest, QuotesCommasAndBracketsInWrappedAddressesReadBack) {
  const wxString addresses[] = {
      "file:///home/me/it's, a (copy).pdf",
      "http://example.com/search?q=a,b&x=(1)",
      "files/o'brien\\notes,v2).txt",
      "./blog/post.html",
      "already%2Cencoded",  // reads back as the character it stands for
  };
  CPopupWindowInfo popup;
  popup.m_strLeft = "-1";
  popup.m_strTop = "-1";
  popup.m_strWidth = "640";
  popup.m_strHeight = "480";
  for (const wxString& address : addresses) {
    SCOPED_TRACE(address);
    const wxString expected = address == "already%2Cencoded" ? wxString("already,encoded") : address;
    for (int targetIndex : {kLinkTargetPopup, kLinkTargetLightbox}) {
      CLinkParts parts;
      parts.m_kind = kLinkWebSite;
      parts.m_urlText = address;
      parts.m_targetIndex = targetIndex;
      parts.m_popup = popup;
      parts.m_lightboxOptions = "width:250";
      wxString link, target;
      int rel = 0;
      parts.GetLink(link, target, rel);
      // Nothing inside the quoted argument can end it.
      const wxString argument = link.AfterFirst('\'').BeforeFirst('\'');
      EXPECT_FALSE(argument.Contains(",") || argument.Contains(")") || argument.Contains("\\")) << link;

      CLinkParts back;
      back.SetLink(link, target, 0, &doc, index);
      EXPECT_EQ(back.m_targetIndex, targetIndex);
      EXPECT_EQ(back.m_link, expected);
      if (targetIndex == kLinkTargetPopup) {
        EXPECT_TRUE(back.m_popup == popup);
      }
      wxString again, againTarget;
      back.GetLink(again, againTarget, rel);
      EXPECT_EQ(again, link);  // stable from the first save on
    }
  }
}

TEST_F(LinkStringsTest, UnreadablePopupFormIsKeptWholeAndNotWrappedTwice) {
  // Written by hand: an unescaped comma gives twelve pieces.
  const wxString form = "javascript:popupwnd('a,b.html','no','no','no','no','no','no','-1','-1','400','300')";
  CLinkParts parts;
  parts.SetLink(form, "", 0, &doc, index);
  EXPECT_EQ(parts.m_targetIndex, kLinkTargetPopup);
  EXPECT_EQ(parts.m_kind, kLinkWebSite);
  EXPECT_EQ(parts.m_urlText, form);
  wxString link, target;
  int rel = 0;
  parts.GetLink(link, target, rel);
  EXPECT_EQ(link, form);
}

TEST_F(LinkStringsTest, PipesAndPopupSizesCannotBreakTheStoredForm) {
  CLinkParts parts;
  parts.m_urlText = "http://example.com/a|b";
  wxString link, target;
  int rel = 0;
  parts.GetLink(link, target, rel);
  EXPECT_EQ(link, "http://example.com/a%7Cb");

  CPopupWindowInfo popup;
  popup.m_strLeft = "1,2";
  popup.m_strTop = "3')";
  popup.m_strWidth = "4\\";
  popup.m_strHeight = "5";
  EXPECT_EQ(MakePopupLink("x", popup),
            "javascript:popupwnd('x','no','no','no','no','no','no','12','3','4','5')");
}
