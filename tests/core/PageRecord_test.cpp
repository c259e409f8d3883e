// The page record: its layout against a hand encoder written from the table in
// docs/file-format.md ("Page record"), round trips, objects of unknown or
// unregistered class names skipped with the rest of the page intact, older
// format versions, damaged pages, and undo giving back byte-identical pages.
//
// The encoder lays down the page's own items itself. The embedded records
// (object records, events, breakpoints) have layouts of their own, tested with
// their classes; their bytes come from their own writers on a separate archive.

#include "core/LoomPage.h"

#include "support/ArchiveEncoder.h"
#include "support/WrittenBytes.h"

#include <gtest/gtest.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/LoomDoc.h"
#include "core/LoomObject.h"
#include "util/Serialize.h"
#include "support/StandIns.h"

// Two page-object classes of this test, registered like the real ones: each
// stores the base record, then a field of its own.
namespace {
class CTestBox : public CLoomObject {
 public:
  int m_corner = 0;
  bool Serialize(wxSerialize& ar) override {
    if (!CLoomObject::Serialize(ar)) return false;
    return ar.IsStoring() ? ar.WriteInt(m_corner) : ar.ReadInt(m_corner);
  }

 private:
  wxDECLARE_DYNAMIC_CLASS(CTestBox);
};
LOOMTEST_STAND_IN(CTestBox, CLoomObject);

class CTestText : public CLoomObject {
 public:
  wxString m_text;
  bool Serialize(wxSerialize& ar) override {
    if (!CLoomObject::Serialize(ar)) return false;
    return ar.IsStoring() ? ar.WriteString(m_text) : ar.ReadString(m_text);
  }

 private:
  wxDECLARE_DYNAMIC_CLASS(CTestText);
};
LOOMTEST_STAND_IN(CTestText, CLoomObject);
}  // namespace

namespace {

using loomtest::StreamBytes;

using Bytes = std::vector<unsigned char>;

// Bytes of a write archive after its 8-byte preamble.
Bytes WrittenItems(const std::function<bool(wxSerialize&)>& fill) {
  wxMemoryOutputStream out;
  {
    wxSerialize ar(out);
    EXPECT_TRUE(fill(ar));
    EXPECT_TRUE(ar.IsOk());
  }
  Bytes b = StreamBytes(out);
  return Bytes(b.begin() + 8, b.end());
}

Bytes PageBytes(CLoomPage& page, CLoomDoc* doc = nullptr) {
  wxMemoryOutputStream out;
  {
    wxSerialize ar(out);
    ar.SetDocument(doc);
    EXPECT_TRUE(page.Serialize(ar));
  }
  return StreamBytes(out);
}

bool ReadPage(CLoomPage& page, const Bytes& bytes, int version = kFormatVersionCurrent) {
  wxMemoryInputStream in(bytes.data(), bytes.size());
  wxSerialize ar(in);
  ar.SetFormatVersion(version);
  return page.Serialize(ar) && ar.IsOk();
}

using Encoder = loomtest::ArchiveEncoder;

// A page with a distinct, non-default value in every stored property.
void PopulateProperties(CLoomPage& p) {
  p.m_name = "about";
  p.m_extension = "php";
  p.m_title = wxString::FromUTF8("About \xC3\xA9\xF0\x9F\x98\x80");
  p.m_menuName = "About us";
  p.m_favIcons = "f16.png|f32.png|f64.png";
  p.m_className = "pg";
  p.m_charset = "UTF-8";
  p.m_language = "fr";
  p.m_textDirection = 1;
  p.m_documentType = 2;
  p.m_byteOrderMark = true;
  p.m_lastModified = wxDateTime(17, wxDateTime::Mar, 2025, 13, 45, 7, 250);
  p.m_dontPublish = 1;
  p.m_mobileView = 2;
  p.m_width = 1200;
  p.m_height = 3000;
  p.m_autoSize = true;
  p.m_workspaceWidth = 1600;
  p.m_workspaceHeight = 4000;
  p.m_centreInBrowser = false;
  p.m_fullWidth = true;
  p.m_fullHeight = true;
  p.m_overflowX = 2;
  p.m_overflowY = 3;
  p.m_pageLayout = 4;
  p.m_backgroundMode = 2;
  p.m_backgroundColour = wxColour(1, 2, 3, 4);
  p.m_gradientColour = wxColour(5, 6, 7, 8);
  p.m_gradientStyle = 5;
  p.m_backgroundImage = "bg.jpg";
  p.m_backgroundSize = "cover";
  p.m_backgroundHAlign = 6;
  p.m_backgroundRepeat = 7;
  p.m_backgroundVAlign = 8;
  p.m_safariBackgroundFix = true;
  p.m_backgroundChanged = true;
  p.m_fontFamily = "Verdana";
  p.m_fontSize = -1;
  p.m_lineHeight = "1.5";
  p.m_textColour = wxNullColour;  // not set stays not set
  p.m_linkColour = wxColour(10, 11, 12, 13);
  p.m_activeLinkColour = wxColour(14, 15, 16, 17);
  p.m_hoverLinkColour = wxColour(18, 19, 20, 21);
  p.m_visitedLinkColour = wxColour(22, 23, 24, 25);
  p.m_linkUnderline = 9;
  p.m_author = "A";
  p.m_description = "D";
  p.m_generator = "G";
  p.m_keywords = "K";
  p.m_userMeta = "<meta name=\"x\">";
  p.m_robots = 10;
  p.m_revisit = 11;
  p.m_expires = "E";
  p.m_redirect = true;
  p.m_redirectUrl = "https://example.com/";
  p.m_redirectDelay = 12;
  p.m_enableMasterPage = 1;
  p.m_masterPageOff = true;
  p.m_masterPageLink = "smartlink://page00007";
  p.m_masterType = 0;
  p.m_themeName = "Dark";
  p.m_useTheme = true;
  p.m_jqueryVersion = 13;
  p.m_lightboxScript = "L";
  p.m_disableMediaQueries = true;
  p.m_disableCustomCode = true;
  p.m_disableFormatting = true;
  p.m_disableScrollOnSmallScreens = true;
  p.m_scrollDisableWidth = "768";
  p.m_scrollDisableBrowsers = "ie";
  for (int i = 0; i < CLoomPage::kHtmlBlockCount; ++i) p.m_customHtml[i] = wxString::Format("h%d", i);
  p.m_socialAppId = "S";
  p.m_ogTitle = "OT";
  p.m_ogDescription = "OD";
  p.m_ogImage = "OI";
  p.m_ogType = "OY";
  p.m_ogUrl = "OU";
  p.m_canonicalUrl = "C";
  p.m_alternateLinks = "en|x.html";
  p.m_disableScrollTransitionsOnSmallScreens = true;
  p.m_disableAnimationsOnSmallScreens = true;
  p.m_disableAnimationsReducedMotion = true;
  p.m_preloaderImage = "P";
  p.m_preloaderOverlay = wxColour(26, 27, 28, 29);
  p.m_preloaderAlpha = 14;
  p.m_scrollbarRadius = 15;
  p.m_scrollbarBorderWidth = 16;
  p.m_scrollbarWidth = 17;
  p.m_thumbBorderColour = wxColour(30, 31, 32, 33);
  p.m_thumbBorderHoverColour = wxColour(34, 35, 36, 37);
  p.m_thumbColour = wxColour(38, 39, 40, 41);
  p.m_thumbHoverColour = wxNullColour;
  p.m_trackColour = wxColour(42, 43, 44, 45);
  p.m_categories = "CA";
  p.m_appleTouchIcons = "t1.png|t2.png";
  p.m_viewportMeta = false;
  p.m_excludeFromSearchIndex = true;
  p.m_twitterCardType = 3;
  p.m_twitterTitle = "TT";
  p.m_twitterDescription = "TD";
  p.m_twitterCreator = "TC";
  p.m_twitterSite = "TS";
  p.m_twitterImage = "TI";
  p.m_twitterImageAlt = "TA";
  p.m_twitterPlayerUrl = "TU";
  p.m_twitterPlayerWidth = "TW";
  p.m_twitterPlayerHeight = "TH";
}

// The items after the default layout (present in every record written now;
// a record written before them ends at the default layout).
void EncodeTail(Encoder& e) {
  e.Str(u"CA"), e.Str(u"t1.png|t2.png"), e.Bool(false), e.Bool(true), e.Int(3);
  e.Str(u"TT"), e.Str(u"TD"), e.Str(u"TC"), e.Str(u"TS"), e.Str(u"TI"), e.Str(u"TA"), e.Str(u"TU"), e.Str(u"TW"),
      e.Str(u"TH");
}

// The property items of PopulateProperties as a file of that version holds
// them, written from the documented table.
void EncodeProperties(Encoder& e, int version) {
  e.Str(u"about");
  e.Str(u"php");
  e.Str(u"About \u00E9\xD83D\xDE00");
  e.Str(u"About us");
  e.Str(u"f16.png|f32.png|f64.png");
  e.Str(u"pg");
  e.Str(u"UTF-8");
  e.Str(u"fr");
  e.Int(1);
  e.Int(2);
  e.Bool(true);
  e.Raw({'t', 17, 2, 0x07, 0xE9, 13, 45, 7, 0x00, 0xFA});
  e.Byte(1);
  e.Byte(2);
  e.Int(1200), e.Int(3000), e.Bool(true), e.Int(1600), e.Int(4000);
  e.Bool(false), e.Bool(true), e.Bool(true), e.Int(2), e.Int(3), e.Int(4);
  e.Int(2);
  e.Rgba(1, 2, 3, 4);
  e.Rgba(5, 6, 7, 8);
  e.Int(5), e.Str(u"bg.jpg"), e.Str(u"cover"), e.Int(6), e.Int(7), e.Int(8), e.Bool(true), e.Bool(true);
  e.Str(u"Verdana"), e.Int(-1), e.Str(u"1.5");
  e.NoColour();
  e.Rgba(10, 11, 12, 13), e.Rgba(14, 15, 16, 17), e.Rgba(18, 19, 20, 21), e.Rgba(22, 23, 24, 25);
  e.Int(9);
  e.Str(u"A"), e.Str(u"D"), e.Str(u"G"), e.Str(u"K"), e.Str(u"<meta name=\"x\">");
  e.Int(10), e.Int(11), e.Str(u"E");
  e.Bool(true), e.Str(u"https://example.com/"), e.Int(12);
  e.Byte(1), e.Bool(true), e.Str(u"smartlink://page00007"), e.Int(0), e.Str(u"Dark"), e.Bool(true);
  e.Int(13), e.Str(u"L"), e.Bool(true), e.Bool(true), e.Bool(true), e.Bool(true), e.Str(u"768"), e.Str(u"ie");
  e.Str(u"h0"), e.Str(u"h1"), e.Str(u"h2"), e.Str(u"h3"), e.Str(u"h4");
  if (version >= 480) {
    e.Str(u"S"), e.Str(u"OT"), e.Str(u"OD"), e.Str(u"OI"), e.Str(u"OY"), e.Str(u"OU"), e.Str(u"C");
    e.Str(u"en|x.html");
  }
  if (version >= 1280) {
    e.Bool(true), e.Bool(true), e.Bool(true), e.Str(u"P"), e.Rgba(26, 27, 28, 29), e.Int(14);
    e.Int(15), e.Int(16), e.Int(17);
    e.Rgba(30, 31, 32, 33), e.Rgba(34, 35, 36, 37), e.Rgba(38, 39, 40, 41), e.NoColour(),
        e.Rgba(42, 43, 44, 45);
    e.Str(u"h5"), e.Str(u"h6");
  }
}

// Three objects of three registered classes, two guides, one page event, one
// breakpoint with a state, and a default layout.
struct Contents {
  Bytes objects[3];
  const char* classNames[3] = {"CLoomObject", "CTestBox", "CTestText"};
  Bytes events, breakpoints, defaultLayout;
};

Contents Populate(CLoomPage& p) {
  PopulateProperties(p);
  auto plain = std::make_unique<CLoomObject>(wxRect(1, 2, 30, 40));
  plain->SetId(1);
  plain->SetName("plain1");
  auto box = std::make_unique<CTestBox>();
  box->SetId(2);
  box->SetName("box1");
  box->m_corner = 77;
  auto text = std::make_unique<CTestText>();
  text->SetId(3);
  text->SetName("text1");
  text->m_text = wxString::FromUTF8("h\xC3\xA9llo");
  p.AddObject(std::move(plain));
  p.AddObject(std::move(box));
  p.AddObject(std::move(text));

  CGuideLine g1;
  g1.horizontal = true, g1.position = 120, g1.locked = false;
  CGuideLine g2;
  g2.horizontal = false, g2.position = -1, g2.locked = true;
  p.m_guides = {g1, g2};

  CEventEx ev;
  ev.m_event = "onclick";
  ev.m_target = "box1";
  p.m_events.push_back(ev);

  CBreakPoint bp;
  bp.width = 480;
  bp.pageWidth = 460;
  bp.AddObjectState(2, false, wxRect(5, 6, 7, 8), CLoomStyle());
  p.m_breakpoints.push_back(bp);
  p.m_activeBreakpoint = 0;
  p.m_breakpointLargerThan = true;
  p.m_defaultLayout.width = 970;
  p.m_defaultLayout.AddObjectState(3, true, wxRect(9, 10, 11, 12), CLoomStyle());

  Contents c;
  for (size_t i = 0; i < 3; ++i)
    c.objects[i] = WrittenItems([&](wxSerialize& ar) { return p.GetObject(i)->Serialize(ar); });
  c.events = WrittenItems([&](wxSerialize& ar) { return SerializeEventList(ar, p.m_events); });
  c.breakpoints = WrittenItems([&](wxSerialize& ar) { return SerializeBreakPointList(ar, p.m_breakpoints); });
  c.defaultLayout = WrittenItems([&](wxSerialize& ar) { return p.m_defaultLayout.Serialize(ar); });
  return c;
}

// The whole page record of a populated page as a file of that version holds it;
// `names` overrides the stored class names.
Bytes EncodePage(const Contents& c, int version, const std::vector<std::u16string>& names = {}) {
  Encoder e;
  e.Enter();
  EncodeProperties(e, version);
  e.Int(3);
  for (size_t i = 0; i < 3; ++i) {
    std::u16string name = i < names.size()
                              ? names[i]
                              : std::u16string(c.classNames[i], c.classNames[i] + strlen(c.classNames[i]));
    e.Str(name);
    e.Enter();
    e.Raw(c.objects[i]);
    e.Leave();
  }
  e.Int(2);
  e.Bool(true), e.Int(120), e.Bool(false);
  e.Bool(false), e.Int(-1), e.Bool(true);
  e.Raw(c.events);
  if (version >= 400) {
    e.Raw(c.breakpoints);
    e.Int(0);
    e.Bool(true);
    e.Raw(c.defaultLayout);
    if (version >= kFormatVersionCurrent) EncodeTail(e);
  }
  e.Leave();
  return e.b;
}

// Collects the warnings logged while it lives.
class WarningCatcher : public wxLog {
 public:
  WarningCatcher() : m_old(wxLog::SetActiveTarget(this)) {}
  ~WarningCatcher() override { wxLog::SetActiveTarget(m_old); }
  std::vector<wxString> warnings;

 protected:
  void DoLogTextAtLevel(wxLogLevel level, const wxString& msg) override {
    if (level == wxLOG_Warning) warnings.push_back(msg);
  }

 private:
  wxLog* m_old;
};

TEST(PageRecord, ConstructorsGiveAnEmptyPageWithThePageDefaults) {
  CLoomDoc doc;
  CLoomPage plain;
  CLoomPage attached(&doc);
  for (CLoomPage* p : {&plain, &attached}) {
    EXPECT_EQ(p->m_title, "Untitled Page");
    EXPECT_EQ(p->GetObjectCount(), 0u);
    EXPECT_TRUE(p->m_guides.empty() && p->m_events.empty() && p->m_breakpoints.empty());
    EXPECT_EQ(p->m_activeBreakpoint, -1);
    EXPECT_EQ(p->GetUndoCount(), 0u);
    EXPECT_EQ(p->GetUndoSizeHint(), 32768u);
    EXPECT_EQ(p->GetUndoLimit(), 255u);
    EXPECT_EQ(p->GetUndoDocument(), nullptr);
  }
  EXPECT_EQ(attached.GetDocument(), &doc);
  // An empty page goes through the record unchanged.
  CLoomPage back;
  ASSERT_TRUE(ReadPage(back, PageBytes(plain)));
  EXPECT_EQ(PageBytes(back), PageBytes(plain));
}

TEST(PageRecord, LayoutMatchesTheIndependentEncoderAndRoundTrips) {
  CLoomPage page;
  const Contents c = Populate(page);
  const Bytes expected = EncodePage(c, kFormatVersionCurrent);
  EXPECT_EQ(PageBytes(page), expected);

  CLoomPage back;
  ASSERT_TRUE(ReadPage(back, expected));
  EXPECT_EQ(PageBytes(back), expected);
  ASSERT_EQ(back.GetObjectCount(), 3u);
  EXPECT_STREQ(back.GetObject(0)->GetClassInfo()->GetClassName(), wxT("CLoomObject"));
  auto* box = dynamic_cast<CTestBox*>(back.GetObject(1));
  auto* text = dynamic_cast<CTestText*>(back.GetObject(2));
  ASSERT_TRUE(box && text);
  EXPECT_EQ(box->m_corner, 77);
  EXPECT_EQ(text->m_text, wxString::FromUTF8("h\xC3\xA9llo"));
  EXPECT_EQ(box->GetPage(), &back);
  EXPECT_EQ(back.m_title, page.m_title);
  EXPECT_FALSE(back.m_textColour.IsOk());
  EXPECT_EQ(back.m_backgroundColour.Alpha(), 4);
  EXPECT_EQ(back.m_lastModified, page.m_lastModified);
  EXPECT_EQ(back.m_guides.size(), 2u);
  EXPECT_EQ(back.m_events.size(), 1u);
  ASSERT_EQ(back.m_breakpoints.size(), 1u);
  EXPECT_EQ(back.m_breakpoints[0].width, 480);
  EXPECT_EQ(back.m_activeBreakpoint, 0);
  EXPECT_EQ(back.m_defaultLayout.states.size(), 1u);

  // Reading into a page that already holds contents replaces them.
  ASSERT_TRUE(ReadPage(back, expected));
  EXPECT_EQ(back.GetObjectCount(), 3u);
  EXPECT_EQ(back.m_defaultLayout.states.size(), 1u);
  EXPECT_EQ(PageBytes(back), expected);
}

// The bytes a reader of that version takes of a record written in the newest
// layout (the older layouts of the default layout's page style are prefixes).
Bytes PrefixReadAt(const Bytes& items, int version, const std::function<bool(wxSerialize&)>& read) {
  Bytes stream = {0, 0, 0, 0, 0, 0, 0, 1};
  stream.insert(stream.end(), items.begin(), items.end());
  wxMemoryInputStream in(stream.data(), stream.size());
  wxSerialize ar(in);
  ar.SetFormatVersion(version);
  EXPECT_TRUE(read(ar));
  const size_t used = static_cast<size_t>(in.TellI()) - 8;
  return Bytes(items.begin(), items.begin() + used);
}

TEST(PageRecord, OlderVersionsLeaveTheLaterFieldsAtTheirDefaults) {
  // Properties and a guide only: the embedded object, event and breakpoint
  // records have version gates of their own, tested with their classes.
  CLoomPage page;
  PopulateProperties(page);
  CGuideLine guide;
  guide.horizontal = false, guide.position = 33, guide.locked = true;
  page.m_guides = {guide};
  page.m_defaultLayout.width = 970;
  const Bytes layout = WrittenItems([&](wxSerialize& ar) { return page.m_defaultLayout.Serialize(ar); });
  const CLoomPage defaults;
  // The current version twice: as written now, and as written before the
  // record's last items were added (ending after the default layout).
  const struct {
    int version;
    bool tail;
  } cases[] = {{100, false},  {399, false},  {400, false}, {479, false}, {480, false},
               {1279, false}, {1280, false}, {kFormatVersionCurrent, false}, {kFormatVersionCurrent, true}};
  for (const auto& [version, tail] : cases) {
    SCOPED_TRACE(testing::Message() << version << (tail ? " with" : " without") << " the last items");
    Encoder e;
    e.Enter();
    EncodeProperties(e, version);
    e.Int(0);  // objects
    e.Int(1), e.Bool(false), e.Int(33), e.Bool(true);
    e.Int(0);  // events
    if (version >= 400) {
      e.Int(0), e.Int(-1), e.Bool(false);
      e.Raw(PrefixReadAt(layout, version, [](wxSerialize& ar) {
        CBreakPoint bp;
        return bp.Serialize(ar);
      }));
      if (tail) EncodeTail(e);
    }
    e.Leave();
    if (tail) {
      EXPECT_EQ(PageBytes(page), e.b);
    } else if (version == kFormatVersionCurrent) {
      // A page with the last items at their defaults writes none of them.
      CLoomPage plain;
      PopulateProperties(plain);
      plain.m_guides = page.m_guides;
      plain.m_defaultLayout = page.m_defaultLayout;
      plain.m_categories = plain.m_appleTouchIcons = wxString();
      plain.m_viewportMeta = true;
      plain.m_excludeFromSearchIndex = false;
      plain.m_twitterCardType = 0;
      for (wxString* text : {&plain.m_twitterTitle, &plain.m_twitterDescription, &plain.m_twitterCreator,
                             &plain.m_twitterSite, &plain.m_twitterImage, &plain.m_twitterImageAlt,
                             &plain.m_twitterPlayerUrl, &plain.m_twitterPlayerWidth, &plain.m_twitterPlayerHeight})
        text->clear();
      EXPECT_EQ(PageBytes(plain), e.b);
    }

    CLoomPage back;
    ASSERT_TRUE(ReadPage(back, e.b, version));
    EXPECT_EQ(back.m_title, page.m_title);
    EXPECT_EQ(back.m_customHtml[CLoomPage::kHtmlBeforeEndBody], "h4");
    ASSERT_EQ(back.m_guides.size(), 1u);
    EXPECT_EQ(back.m_guides[0].position, 33);
    EXPECT_EQ(back.m_ogTitle, version >= 480 ? page.m_ogTitle : defaults.m_ogTitle);
    EXPECT_EQ(back.m_alternateLinks, version >= 480 ? page.m_alternateLinks : defaults.m_alternateLinks);
    EXPECT_EQ(back.m_scrollbarWidth, version >= 1280 ? 17 : defaults.m_scrollbarWidth);
    EXPECT_EQ(back.m_preloaderOverlay,
              version >= 1280 ? page.m_preloaderOverlay : defaults.m_preloaderOverlay);
    EXPECT_EQ(back.m_customHtml[CLoomPage::kHtmlEndOfPage], version >= 1280 ? "h6" : "");
    EXPECT_EQ(back.m_defaultLayout.width, version >= 400 ? 970 : 0);
    EXPECT_EQ(back.m_categories, tail ? page.m_categories : defaults.m_categories);
    EXPECT_EQ(back.m_appleTouchIcons, tail ? page.m_appleTouchIcons : defaults.m_appleTouchIcons);
    EXPECT_EQ(back.m_viewportMeta, tail ? false : true);
    EXPECT_EQ(back.m_excludeFromSearchIndex, tail);
    EXPECT_EQ(back.m_twitterCardType, tail ? 3 : 0);
    EXPECT_EQ(back.m_twitterPlayerHeight, tail ? page.m_twitterPlayerHeight : defaults.m_twitterPlayerHeight);
    // What was read writes back as a record of the newest layout.
    if (version == kFormatVersionCurrent) {
      CLoomPage again;
      ASSERT_TRUE(ReadPage(again, PageBytes(back)));
      EXPECT_EQ(PageBytes(again), PageBytes(back));
    }
  }
}

TEST(PageRecord, UnknownClassNamesAreReportedAndSkipped) {
  CLoomPage page;
  const Contents c = Populate(page);
  // A name no class has, and a registered class that is no page object.
  const std::vector<std::vector<std::u16string>> cases = {
      {u"CLoomObject", u"CNoSuchObject"},
      {u"CLoomObject", u"CGuideLine"},
      {u"CLoomObject", u""},
      {u"CLoomPage", u"CNoSuchObject"},
  };
  for (const auto& names : cases) {
    SCOPED_TRACE(std::string(names[1].begin(), names[1].end()));
    WarningCatcher catcher;
    CLoomPage back;
    ASSERT_TRUE(ReadPage(back, EncodePage(c, kFormatVersionCurrent, names)));
    // The text object after the skipped ones and everything after the objects
    // arrive intact.
    const size_t skipped = names[0] == u"CLoomObject" ? 1 : 2;
    ASSERT_EQ(back.GetObjectCount(), 3u - skipped);
    auto* text = dynamic_cast<CTestText*>(back.GetObject(back.GetObjectCount() - 1));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->m_text, wxString::FromUTF8("h\xC3\xA9llo"));
    EXPECT_EQ(back.m_guides.size(), 2u);
    EXPECT_EQ(back.m_events.size(), 1u);
    EXPECT_EQ(back.m_breakpoints.size(), 1u);
    EXPECT_EQ(back.m_defaultLayout.states.size(), 1u);
    ASSERT_EQ(catcher.warnings.size(), skipped);
    if (!names[1].empty()) {
      const wxString name(std::string(names[1].begin(), names[1].end()));
      EXPECT_NE(catcher.warnings.back().Find(name), wxNOT_FOUND);
    }
  }
}

TEST(PageRecord, DamagedPagesFailCleanly) {
  wxLogNull quiet;
  CLoomPage page;
  const Contents c = Populate(page);
  const Bytes good = EncodePage(c, kFormatVersionCurrent);
  // Cut at every byte: the read fails and the page stays usable.
  for (size_t n = 0; n < good.size(); ++n) {
    CLoomPage back;
    EXPECT_FALSE(ReadPage(back, Bytes(good.begin(), good.begin() + n))) << n;
    Bytes again = PageBytes(back);
    EXPECT_GT(again.size(), 8u);
  }

  // Huge and negative counts of objects and guides.
  Encoder head;
  head.Enter();
  EncodeProperties(head, kFormatVersionCurrent);
  const size_t objectCountAt = head.b.size();
  for (wxUint32 count : {0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu, 100001u, 4u}) {
    SCOPED_TRACE(count);
    Bytes bad = good;
    for (int k = 0; k < 4; ++k)
      bad[objectCountAt + 2 + k] = static_cast<unsigned char>(count >> (24 - 8 * k));
    CLoomPage back;
    EXPECT_FALSE(ReadPage(back, bad));
    EXPECT_LE(back.GetObjectCount(), 3u);
  }
  // The guide count sits right after the last object's end marker.
  Encoder upToGuides = head;
  upToGuides.Int(3);
  for (size_t i = 0; i < 3; ++i) {
    upToGuides.Str(std::u16string(c.classNames[i], c.classNames[i] + strlen(c.classNames[i])));
    upToGuides.Enter();
    upToGuides.Raw(c.objects[i]);
    upToGuides.Leave();
  }
  const size_t guideCountAt = upToGuides.b.size();
  ASSERT_EQ(Bytes(good.begin(), good.begin() + guideCountAt), upToGuides.b);
  for (wxUint32 count : {0x7FFFFFFFu, 0xFFFFFFFFu}) {
    Bytes bad = good;
    for (int k = 0; k < 4; ++k) bad[guideCountAt + 2 + k] = static_cast<unsigned char>(count >> (24 - 8 * k));
    CLoomPage back;
    EXPECT_FALSE(ReadPage(back, bad));
    EXPECT_EQ(back.GetObjectCount(), 3u);
    EXPECT_LE(back.m_guides.size(), 2u);
  }
}

TEST(PageRecord, OutOfRangeActiveBreakpointShowsTheDefaultLayout) {
  CLoomPage page;
  const Contents c = Populate(page);
  Bytes bytes = EncodePage(c, kFormatVersionCurrent);
  // The active index is the `i` item after the breakpoint list.
  Bytes tail = {'i', 4, 0, 0, 0, 0, 'b', 1};
  tail.insert(tail.end(), c.defaultLayout.begin(), c.defaultLayout.end());
  Encoder last;
  EncodeTail(last);
  tail.insert(tail.end(), last.b.begin() + 8, last.b.end());  // after the archive preamble
  tail.push_back('>');
  ASSERT_EQ(Bytes(bytes.end() - tail.size(), bytes.end()), tail);
  bytes[bytes.size() - tail.size() + 5] = 5;
  CLoomPage back;
  ASSERT_TRUE(ReadPage(back, bytes));
  EXPECT_EQ(back.m_activeBreakpoint, -1);
}

TEST(PageRecord, UndoOfAPageChangeGivesBackByteIdenticalPages) {
  CLoomDoc doc;
  CLoomPage page(&doc);
  Populate(page);
  page.SaveUndoState();  // the page as shown
  EXPECT_EQ(page.GetUndoDocument(), &doc);
  EXPECT_TRUE(page.m_lastModified.IsValid());
  ASSERT_EQ(page.GetUndoCount(), 1u);
  const Bytes before = PageBytes(page, &doc);
  // The snapshot is exactly the page record.
  EXPECT_EQ(StreamBytes(*page.GetUndoSnapshot(0)), before);

  auto box = std::make_unique<CTestBox>();
  box->SetId(4);
  box->m_corner = 5;
  page.AddObject(std::move(box));
  page.m_title = "Changed";
  page.m_guides.pop_back();
  page.SaveUndoState();
  const Bytes after = PageBytes(page, &doc);
  ASSERT_NE(after, before);

  ASSERT_TRUE(page.Undo());
  EXPECT_EQ(PageBytes(page, &doc), before);
  EXPECT_EQ(page.GetObjectCount(), 3u);
  ASSERT_TRUE(page.Redo());
  EXPECT_EQ(PageBytes(page, &doc), after);
  EXPECT_EQ(page.GetObjectCount(), 4u);
  EXPECT_NE(dynamic_cast<CTestBox*>(page.GetObject(3)), nullptr);
}

TEST(PageRecord, ClearContentsEmptiesTheListsAndKeepsTheProperties) {
  CLoomPage page;
  Populate(page);
  page.ClearContents();
  EXPECT_EQ(page.GetObjectCount(), 0u);
  EXPECT_TRUE(page.m_guides.empty() && page.m_events.empty() && page.m_breakpoints.empty());
  EXPECT_EQ(page.m_title, wxString::FromUTF8("About \xC3\xA9\xF0\x9F\x98\x80"));
}

}  // namespace
