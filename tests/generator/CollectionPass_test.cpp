// The collection pass of the page writer: what each object contributes to
// the texts of the page, which objects become positioned elements, the
// master-page footer lent to the walk, the support files written only with an
// output folder; and the scroll and video scripts gathered on the way
// (parallax, skrollr, YouTube players, scroll-reveal ids).

#include "generator/HtmlGenerator.h"

#include "GoldenFile.h"
#include "core/LinkStrings.h"
#include "core/LoomPage.h"
#include "core/ObjectKind.h"
#include "generator/PageWriterQueries.h"
#include "support/TestHelpers.h"
#include "util/LoomAppServices.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filename.h>

#include <memory>
#include <vector>

namespace {

using loomtest::golden::MatchesCrLfGoldenFile;

// A page object that answers with set texts.
class CWriterFake : public CLoomObject, public CPageWriterQueries, public CLoomObject::ContainerRelations {
 public:
  CWriterFake() = default;
  explicit CWriterFake(const wxString& name, const wxRect& rect = wxRect(10, 20, 100, 50)) {
    m_name = name;
    m_rect = rect;
  }

  wxString link, html, head, php, css, layoutCss, ready, script, bodyEnd;
  bool outer = true, scriptObject = false, fullWidthCarousel = false, jsApi = false;
  int fullScreen = 0, layerMode = 0, layerZ = 0, footerMode = 0, sectionPosition = 0, margins = 0;
  CLoomPage* shown = nullptr;
  int generating = 0;  // times the generating mark was set
  int published = 0;   // calls of PublishFiles

  int GetLinkCount() const override { return link.empty() ? 0 : 1; }
  wxString GetLink(int) const override { return link; }
  wxString GetHTML(bool, bool) override { return html; }
  wxString GetHeadCode() override { return head; }
  wxString GetPhpTopCode() override { return php; }
  wxString GetCSS() override { return css; }
  wxString GetLayoutCSS() override { return layoutCss; }
  wxString GetReadyScript() override { return ready; }
  wxString GetScript() override { return script; }
  wxString GetBodyEndHtml() override { return bodyEnd; }
  bool HasOuterWrapper() const override { return outer; }
  int GetMarginTop() const override { return margins; }
  int GetMarginBottom() const override { return margins; }
  int GetMarginLeft() const override { return margins; }
  int GetMarginRight() const override { return margins; }
  bool PublishFiles(const wxString&, bool) override {
    ++published;
    return true;
  }

  bool IsScriptObject() const override { return scriptObject; }
  bool IsFullWidthCarousel() const override { return fullWidthCarousel; }
  int GetFullScreenMode() const override { return fullScreen; }
  int GetLayerZIndex() const override { return layerZ; }
  int GetFooterMode() const override { return footerMode; }
  int GetSectionPosition() const override { return sectionPosition; }
  bool IsJsApiEnabled() const override { return jsApi; }
  void SetGenerating(bool on) override { generating += on ? 1 : 0; }
  int GetRelationSetting(Setting setting) const override { return setting == kLayerMode ? layerMode : 0; }
  CLoomPage* GetShownPage() const override { return shown; }
};

// Kinds with the roles the pass asks about.
#define WRITER_KIND(cls, id, role, ...)        \
  class cls : public CWriterFake {             \
   public:                                     \
    using CWriterFake::CWriterFake;            \
    cls() = default;                           \
    wxDECLARE_DYNAMIC_CLASS(cls);              \
  };                                           \
  wxIMPLEMENT_DYNAMIC_CLASS(cls, CLoomObject); \
  LOOM_REGISTER_KIND(cls, id, #cls, KindRole::role, {__VA_ARGS__})

WRITER_KIND(CGenWriterMaster, 9501, MasterPage);
WRITER_KIND(CGenWriterFooter, 9502, PageFooter, KindTrait::PageSection);
WRITER_KIND(CGenWriterLayer, 9503, Layer);
WRITER_KIND(CGenWriterCarousel, 9504, Carousel);
WRITER_KIND(CGenWriterSlides, 9505, SlideShow);
WRITER_KIND(CGenWriterYouTube, 9506, YouTube);
WRITER_KIND(CGenWriterForm, 9507, Form);

// Runs the pass over the objects with a fresh state.
struct Pass {
  CHtmlGenerator generator;
  CPageWriteState state;
  void Run(CLoomObjectList objects, const wxString& output = wxString(), CLoomPage* page = nullptr) {
    state.outputFolder = output;
    state.page = page;
    generator.CollectObjects(state, objects);
  }
};

CEventEx MakeEvent(const wxString& name, int action, const wxString& target,
                   const wxString& code = wxString()) {
  CEventEx event;
  event.m_event = name;
  event.m_action = action;
  event.m_target = target;
  event.m_code = code;
  return event;
}

TEST(CollectionPass, TextsOfEveryObjectAreGatheredInListOrder) {
  CWriterFake a("a"), b("b");
  a.head = "<script src=\"x.js\"></script>\r\n";
  b.head = "<script src=\"x.js\"></script>\r\n";  // identical: written once
  a.css = "#a\r\n{\r\n}\r\n";
  a.layoutCss = "#a-layout\r\n{\r\n}\r\n";
  b.css = "#b\r\n{\r\n}\r\n";
  a.ready = "   ra();\r\n";
  b.ready = "   rb();\r\n";
  a.script = "   sa();\r\n";
  b.bodyEnd = "<div id=\"end\"></div>\r\n";
  b.m_events.push_back(MakeEvent("ondocumentready", kEventJavascript, "", "ready()"));
  Pass pass;
  pass.Run({&a, &b});
  EXPECT_EQ(pass.state.headCode, a.head);
  EXPECT_EQ(pass.state.objectCss, a.css + a.layoutCss + b.css);
  EXPECT_EQ(pass.state.readyScript, "   ra();\r\n   rb();\r\n   ready();\r\n");
  EXPECT_EQ(pass.state.plainScript, a.script);
  EXPECT_EQ(pass.generator.m_bodyEndHtml, b.bodyEnd);
  ASSERT_EQ(pass.generator.m_objects.size(), 2u);
  EXPECT_EQ(pass.generator.m_objects[0]->m_name, "a");
  EXPECT_EQ(pass.generator.m_objects[1]->m_name, "b");
}

TEST(CollectionPass, HeadCodeContainedInEarlierCodeIsNotAddedAgain) {
  CWriterFake a("a"), b("b"), c("c");
  a.head = "<script>one();</script>\r\n<script>two();</script>\r\n";
  b.head = "<script>two();</script>\r\n";
  c.head = "<script>three();</script>\r\n";
  Pass pass;
  pass.Run({&a, &b, &c});
  EXPECT_EQ(pass.state.headCode, a.head + c.head);
}

TEST(CollectionPass, CaptchaPhpGoesFirstWhateverTheOrder) {
  const char* captchas[] = {"require 'recaptchalib.php';", "$_POST['g-recaptcha-response']",
                            "$_POST['h-captcha-response']", "if ($_POST['captcha_answer'] != 3) {}"};
  for (const char* captcha : captchas) {
    CWriterFake form("form"), check("check"), other("other");
    form.php = "<?php form(); ?>\r\n";
    check.php = wxString("<?php ") + captcha + " ?>\r\n";
    other.php = "<?php other(); ?>\r\n";
    Pass pass;
    pass.Run({&form, &check, &other});
    EXPECT_EQ(pass.state.phpCode, check.php + form.php + other.php) << captcha;
  }
}

TEST(CollectionPass, WrittenSizeLosesMarginsOnlyWhenNotRotated) {
  CWriterFake plain("plain", wxRect(0, 0, 200, 100)), turned("turned", wxRect(0, 0, 200, 100));
  plain.margins = turned.margins = 10;
  turned.m_rotation = 30;
  Pass pass;
  pass.Run({&plain, &turned});
  ASSERT_EQ(pass.generator.m_objects.size(), 2u);
  EXPECT_EQ(pass.generator.m_objects[0]->m_rect.GetSize(), wxSize(180, 80));
  // A rotated object's drawn extent is its turned bounds: the margins stay.
  const wxRect drawn = turned.GetDrawRect();
  EXPECT_EQ(pass.generator.m_objects[1]->m_rect.GetSize(), drawn.GetSize());
}

TEST(CollectionPass, ScriptObjectWithoutWrapperGoesAfterTheLayout) {
  CWriterFake script("script"), wrapped("wrapped");
  script.scriptObject = true;
  script.outer = false;
  script.html = "<script>go();</script>\r\n";
  wrapped.scriptObject = true;
  wrapped.html = "<script>wrapped();</script>\r\n";
  Pass pass;
  pass.Run({&script, &wrapped});
  EXPECT_EQ(pass.generator.m_bodyEndHtml, script.html);
  ASSERT_EQ(pass.generator.m_objects.size(), 1u);
  EXPECT_EQ(pass.generator.m_objects[0]->m_name, "wrapped");
}

TEST(CollectionPass, ObjectsInsideContainersOrAttachedAreNotPositioned) {
  CWriterFake top("top"), child("child"), attached("attached");
  child.m_parentId = 7;
  attached.m_hostObjectId = 3;  // a plain object loses its attachment while pages are written
  Pass pass;
  pass.Run({&top, &child, &attached});
  ASSERT_EQ(pass.generator.m_objects.size(), 2u);
  EXPECT_EQ(pass.generator.m_objects[0]->m_name, "top");
  EXPECT_EQ(pass.generator.m_objects[1]->m_name, "attached");
  EXPECT_EQ(attached.m_hostObjectId, -1);
}

TEST(CollectionPass, FullWindowObjectsLeaveTheCentredContainerOnly) {
  const wxString carouselDiv =
      "<div id=\"lw_wide\" style=\"position:absolute;left:10px;top:20px;width:100px;height:50px;"
      "z-index:$Z_INDEX$;\">\r\n<carousel/></div>\r\n";
  struct Case {
    const char* what;
    bool centred;
    int zIndex;
    wxString top, end;  // expected body-top and end-of-body markup
    size_t positioned;
  };
  const Case cases[] = {
      {"not centred", false, 1, "", "", 3},
      {"centred, layer z-index 1", true, 1, "slides $LEFT$|0|100%\r\n<layer 10 20 100 50>\r\n", carouselDiv,
       0},
      {"centred, layer z-index 2", true, 2, "slides $LEFT$|0|100%\r\n",
       carouselDiv + "<layer 10 20 100 50>\r\n", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CGenWriterCarousel carousel("wide");
    carousel.fullWidthCarousel = true;
    carousel.html = "<carousel/>";
    CGenWriterSlides slides("slides");
    slides.fullScreen = 2;
    slides.html = "slides $LEFT$|$LEFT$px|$WIDTH$px";
    CGenWriterLayer layer("sticky");
    layer.layerMode = 1;
    layer.layerZ = c.zIndex;
    layer.html = "<layer $LEFT$ $TOP$ $WIDTH$ $HEIGHT$>";
    Pass pass;
    pass.generator.m_centerHorizontal = c.centred;
    pass.Run({&carousel, &slides, &layer});
    EXPECT_EQ(pass.generator.m_objects.size(), c.positioned);
    EXPECT_EQ(pass.generator.m_bodyTopHtml, c.top);
    EXPECT_EQ(pass.generator.m_bodyEndHtml, c.end);
  }
}

TEST(CollectionPass, MasterFooterIsWalkedLastAndTheListIsLeftAsItWas) {
  CLoomPage masterPage;
  auto* footer = static_cast<CGenWriterFooter*>(
      masterPage.AddObject(std::make_unique<CGenWriterFooter>("footer", wxRect(0, 900, 970, 100))));
  footer->css = "#footer\r\n{\r\n}\r\n";
  footer->html = "<footer/>";
  CGenWriterMaster master("master");
  master.shown = &masterPage;
  master.html = "<master/>";
  CWriterFake text("text");
  Pass pass;
  pass.generator.m_pageSize = wxSize(970, 1500);
  CLoomObjectList objects = {&master, &text};
  const CLoomObjectList before = objects;
  pass.state.outputFolder = wxString();
  pass.generator.CollectObjects(pass.state, objects);
  EXPECT_EQ(objects, before);
  EXPECT_EQ(footer->GetRect(), wxRect(0, 900, 970, 100));
  EXPECT_EQ(master.generating, 1);
  EXPECT_EQ(pass.generator.m_bodyTopHtml, "<master/>");
  EXPECT_EQ(pass.state.objectCss, footer->css);
  ASSERT_EQ(pass.generator.m_objects.size(), 2u);
  EXPECT_EQ(pass.generator.m_objects[0]->m_name, "text");
  EXPECT_EQ(pass.generator.m_objects[1]->m_name, "footer");
  // Placed at the bottom of the generated page while it was walked.
  EXPECT_EQ(pass.generator.m_objects[1]->m_rect.y, 1400);
}

TEST(CollectionPass, FormsLookUpTheWholeListOnlyDuringTheirCall) {
  class CListWatcher : public CGenWriterForm {
   public:
    using CGenWriterForm::CGenWriterForm;
    size_t seen = 0;
    wxString GetHTML(bool, bool) override {
      seen = m_extraObjects != nullptr ? m_extraObjects->size() : 0;
      return wxString();
    }
  };
  CListWatcher form("form");
  CWriterFake other("other");
  Pass pass;
  pass.Run({&form, &other});
  EXPECT_EQ(form.seen, 2u);
  EXPECT_EQ(form.m_extraObjects, nullptr);
}

TEST(CollectionPass, SupportFilesOnlyWithAnOutputFolder) {
  loomtest::TempDir app, out;
  const wxString appFolder = LoomApp().GetAppFolder();
  LoomApp().SetAppFolder(app.Path());
  ASSERT_TRUE(wxFileName::Mkdir(app.Path() + "/lightbox/glow/css", 0755, wxPATH_MKDIR_FULL));
  loomtest::WriteText(app.Path() + "/lightbox/glow/lightbox.ini", "[init]\n");
  loomtest::WriteText(app.Path() + "/lightbox/glow/glow.js", "js");
  loomtest::WriteText(app.Path() + "/lightbox/glow/css/glow.css", "css");
  for (bool publish : {false, true}) {
    CWriterFake a("a");
    a.link = "javascript:displaylightbox('a.jpg',{})";
    Pass pass;
    pass.generator.m_lightboxKind = "glow";
    const wxString folder = out.Path() + (publish ? "/site" : "");
    pass.Run({&a}, publish ? folder : wxString());
    SCOPED_TRACE(publish);
    EXPECT_EQ(a.published, publish ? 1 : 0);
    EXPECT_EQ(wxFileName::FileExists(folder + "/glow/glow.js"), publish);
    EXPECT_EQ(wxFileName::FileExists(folder + "/glow/css/glow.css"), publish);
    EXPECT_FALSE(wxFileName::FileExists(folder + "/glow/lightbox.ini"));
  }
  // Nothing at all was made without the output folder.
  wxArrayString entries;
  wxDir::GetAllFiles(out.Path(), &entries, wxEmptyString, wxDIR_FILES);
  for (const wxString& entry : entries) EXPECT_TRUE(entry.StartsWith(out.Path() + "/site/")) << entry;
  LoomApp().SetAppFolder(appFolder);
}

// ---- Scroll and video scripts ------------------------------------------

TEST(ScrollVideoScripts, ParallaxOptionsFromSiteVariablesAndPage) {
  struct Case {
    const char* speed;  // null: no site variable
    bool smallScreens;
    const char* width;
    const char* expected;
  };
  const Case cases[] = {
      {nullptr, false, "", "   $('#lw_name').parallax();\r\n"},
      {"0.3", true, "768", "   $('#lw_name').parallax({speed:0.3,minWidth:768});\r\n"},
      {nullptr, true, "600", "   $('#lw_name').parallax({minWidth:600});\r\n"},
      {"0.5", true, "", "   $('#lw_name').parallax({speed:0.5});\r\n"},
  };
  for (const Case& c : cases) {
    CLoomPage page;
    page.m_disableScrollTransitionsOnSmallScreens = c.smallScreens;
    page.m_scrollDisableWidth = c.width;
    CWriterFake object("name");
    object.GetStyle().backgroundSize[0] = "parallax";
    Pass pass;
    if (c.speed != nullptr) pass.generator.m_siteVariables.Add(wxString("$PARALLAX_SPEED$|") + c.speed);
    pass.Run({&object}, wxString(), &page);
    EXPECT_EQ(pass.state.readyScript, c.expected);
    EXPECT_EQ(pass.state.safariSelectors, "#lw_name");
  }
}

TEST(ScrollVideoScripts, SafariSelectorsUniversalParallaxAndBackgroundVideo) {
  CWriterFake fixed("fixed"), cover("cover"), universal("universal"), video("video"), local("local");
  fixed.GetStyle().backgroundSize[0] = "fixed";
  cover.GetStyle().backgroundSize[0] = "cover";
  cover.outer = false;
  universal.GetStyle().backgroundSize[0] = "universal-parallax";
  video.GetStyle().backgroundMode[0] = CLoomStyle::kBackgroundVideo;
  video.GetStyle().backgroundImage[0] = "https://youtu.be/abc";
  local.GetStyle().backgroundMode[0] = CLoomStyle::kBackgroundVideo;
  local.GetStyle().backgroundImage[0] = "/home/u/clip.mp4";
  Pass pass;
  pass.Run({&fixed, &cover, &universal, &video, &local});
  EXPECT_EQ(pass.state.safariSelectors, "#lw_fixed,#cover");
  EXPECT_TRUE(pass.state.universalParallax);
  EXPECT_EQ(pass.state.videoBackgroundCalls, "   ResponsiveVideo('video-video');\r\n");
}

TEST(ScrollVideoScripts, SkrollrStartUpOncePerPage) {
  struct Case {
    const char* what;
    bool smallScreens;
    const char* width;
    const char* browsers;
    bool reducedMotion;
    const char* golden;
  };
  const Case cases[] = {
      {"plain", false, "600", "", false, "writer/skrollr_plain.txt"},
      {"small screens", true, "600", "", false, "writer/skrollr_small_screens.txt"},
      {"small screens and browsers", true, "600", "Android|iPhone", false, "writer/skrollr_browsers.txt"},
      {"reduced motion", false, "", "iPad", true, "writer/skrollr_reduced_motion.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CLoomPage page;
    page.m_disableScrollTransitionsOnSmallScreens = c.smallScreens;
    page.m_scrollDisableWidth = c.width;
    page.m_scrollDisableBrowsers = c.browsers;
    page.m_disableAnimationsReducedMotion = c.reducedMotion;
    CWriterFake first("first"), second("second");
    CTransition scroll;
    scroll.m_trigger = kTriggerScroll;
    first.m_transitions.push_back(scroll);
    second.m_transitions.push_back(scroll);
    Pass pass;
    pass.generator.m_siteVariables.Add("$SKROLLR_FORCEHEIGHT$|");
    pass.Run({&first, &second}, wxString(), &page);
    EXPECT_EQ(pass.state.readyScript, pass.state.skrollrStart);
    EXPECT_TRUE(MatchesCrLfGoldenFile(pass.state.skrollrStart, c.golden));
  }
}

TEST(ScrollVideoScripts, YouTubePlayersAndTheirHandlers) {
  CGenWriterYouTube full("clip one"), readyOnly("ready"), errorOnly("error"), silent("silent"), api("api");
  full.m_events = {MakeEvent("onplaying", kEventJavascript, "", "play()"),
                   MakeEvent("onended", kEventJavascript, "", "end()"),
                   MakeEvent("onerror", kEventJavascript, "", "oops()"),
                   MakeEvent("onready", kEventJavascript, "", "go()")};
  readyOnly.m_events = {MakeEvent("onready", kEventJavascript, "", "go()")};
  errorOnly.m_events = {MakeEvent("onerror", kEventJavascript, "", "oops()")};
  api.jsApi = true;
  Pass pass;
  pass.Run({&full, &readyOnly, &errorOnly, &silent, &api});
  EXPECT_EQ(pass.state.youTubePlayers,
            "var playerclip_one;\r\nvar playerready;\r\nvar playererror;\r\nvar playerapi;\r\n");
  EXPECT_TRUE(MatchesCrLfGoldenFile(pass.state.youTubeHandlers, "writer/youtube_handlers.txt"));
  EXPECT_TRUE(MatchesCrLfGoldenFile(pass.state.youTubeCreation, "writer/youtube_creation.txt"));
}

TEST(ScrollVideoScripts, ScrollRevealIds) {
  CWriterFake a("a"), b("b");
  a.m_events = {MakeEvent("onscrollreveal", kEventAnimateCss3, "(self)"),
                MakeEvent("onscrollrevealpartial", kEventAnimateCss3, "b"),
                MakeEvent("onscrollreveal", kEventAnimateCss3, "(None)"),
                MakeEvent("onclick", kEventAnimateCss3, "b"), MakeEvent("onscrollreveal", kEventShow, "b")};
  for (const char* autoHide : {"", "true", "false"}) {
    Pass pass;
    if (*autoHide != 0) pass.generator.m_siteVariables.Add(wxString("$SCROLLREVEAL_AUTOHIDE$|") + autoHide);
    pass.Run({&a, &b});
    wxArrayString expected;
    if (wxString(autoHide) != "false") {
      expected.Add("a");
      expected.Add("b");
    }
    EXPECT_EQ(pass.generator.m_scrollRevealIds, expected) << autoHide;
  }
}

}  // namespace

namespace {

// The whole writer: the PHP preamble comes first, and the caller's list is
// the same after the call even when a master-page footer joined the walk.
TEST(PageWriter, PreambleFirstAndTheObjectListUnchanged) {
  CLoomPage masterPage;
  masterPage.AddObject(std::make_unique<CGenWriterFooter>("footer", wxRect(0, 900, 970, 100)));
  CGenWriterMaster master("master");
  master.shown = &masterPage;
  CWriterFake form("form");
  form.php = "<?php\r\nform();\r\n?>\r\n";
  CLoomObjectList objects = {&master, &form};
  const CLoomObjectList before = objects;
  CHtmlGenerator generator;
  const wxString html = generator.GetPageHtml(nullptr, objects, wxString());
  EXPECT_TRUE(html.StartsWith(form.php)) << html;
  EXPECT_EQ(objects, before);
  EXPECT_EQ(generator.m_objects.size(), 2u);  // the form and the footer
}

}  // namespace
