// The generation driver: a real site document written into a folder (the
// files that appear, their bytes and permissions, "Don't Publish", the
// modes), hostile names kept inside the output folder, failures reported with
// the file and the project left as it was; and what FillGenerator copies.

#include "GenerateSite.h"

#include "core/LoomStyle.h"
#include "core/ObjectKind.h"
#include "core/Style.h"
#include "generator/GeneratorObjectInfo.h"
#include "generator/PageFileWriter.h"
#include "records/AnimationCatalogue.h"
#include "records/Condition.h"
#include "records/EventEx.h"
#include "records/Transition.h"
#include "support/StandIns.h"
#include "util/Files.h"

#include <wx/ffile.h>

#include <csignal>

#include <sys/resource.h>

using gentest::SiteTest;

namespace {

bool Exists(const wxString& path) { return wxFileName::FileExists(path); }

// A form with the built-in form processor, and the user administration.
class CTestFormKind : public CLoomObject, public CGeneratorObjectInfo {
 public:
  bool processor = true;
  wxString errorPage;
  bool UsesBuiltinFormProcessor() const override { return processor; }
  wxString GetFormErrorPageLink() const override { return errorPage; }

 private:
  wxDECLARE_DYNAMIC_CLASS(CTestFormKind);
};
LOOMTEST_STAND_IN(CTestFormKind, CLoomObject);
LOOM_REGISTER_KIND(CTestFormKind, 0, "Unknown", KindRole::Form, {});

class CTestAdminKind : public CLoomObject, public CGeneratorObjectInfo {
 public:
  bool IsUserAdministration() const override { return true; }
  wxString GetAvatarFolder() const override { return "avatars"; }

 private:
  wxDECLARE_DYNAMIC_CLASS(CTestAdminKind);
};
LOOMTEST_STAND_IN(CTestAdminKind, CLoomObject);
LOOM_REGISTER_KIND(CTestAdminKind, 0, "Unknown", {}, {});

}  // namespace

TEST_F(SiteTest, SiteTreeBecomesFoldersPagesAndCopiedFiles) {
  REQUIRE_TEXT_WRITER(dir.Path());
  const std::string before = gentest::SavedBytes(doc);
  ASSERT_TRUE(GenerateSite()) << doc.GetGenerateFailures()[0];
  EXPECT_TRUE(doc.GetGenerateFailures().empty());

  // A sub page lies in its parent page's folder; the external file is copied
  // byte for byte.
  const std::vector<std::string> expected = {"about.html",      "docs",       "docs/detail.html",
                                             "docs/intro.html", "index.html", "notes.txt"};
  EXPECT_EQ(gentest::Listing(out), expected);
  EXPECT_EQ(loomtest::ReadText(out + "/notes.txt"), "external notes\n");

  const int fileMode = 0666 & ~gentest::CurrentUmask();
  for (const char* page : {"index.html", "about.html", "docs/intro.html", "docs/detail.html"}) {
    SCOPED_TRACE(page);
    const std::string bytes = loomtest::ReadText(out + "/" + page);
    EXPECT_FALSE(gentest::HasBareLineEnd(bytes));
    EXPECT_FALSE(bytes.rfind("\xEF\xBB\xBF", 0) == 0) << "no byte order mark unless the page asks";
    EXPECT_FALSE(wxString::FromUTF8(bytes.data(), bytes.size()).empty() && !bytes.empty()) << "valid UTF-8";
    EXPECT_EQ(gentest::ModeOf(out + "/" + page), fileMode);
  }
  EXPECT_EQ(gentest::ModeOf(out + "/docs"), 0777 & ~gentest::CurrentUmask());

  // A busy message names each page while it is written, and every one ends.
  EXPECT_EQ(host.busy.size(), 4u);
  EXPECT_EQ(host.busy[0], "Generating 'index.html'...");
  EXPECT_EQ(host.ended, 4);

  EXPECT_TRUE(gentest::SameBytes(before, gentest::SavedBytes(doc))) << "generating changed the project";
}

TEST_F(SiteTest, ExtensionAndPhpRemovalDecideTheFileName) {
  REQUIRE_TEXT_WRITER(dir.Path());
  struct Case {
    const char* extension;
    bool preview;
    bool removePhp;
    const char* file;
  } cases[] = {
      {"html", false, true, "index.html"}, {".htm", false, true, "index.htm"},
      {"", false, true, "index.html"},     {"php", false, true, "index.php"},
      {"php", true, true, "index.html"},   {"php", true, false, "index.php"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.extension) + (c.preview ? " preview" : "") + (c.removePhp ? " remove" : ""));
    DeleteDirectory(out);
    index->GetPage()->m_extension = c.extension;
    LoomApp().GeneratorPreferences().previewRemovePhp = c.removePhp;
    const std::string before = gentest::SavedBytes(doc);
    ASSERT_TRUE(doc.GeneratePage(nullptr, index, false, kGenerateAll, out, c.preview));
    EXPECT_EQ(gentest::Listing(out), std::vector<std::string>{c.file});
    EXPECT_EQ(index->GetPage()->m_extension, c.extension) << "the page keeps its own extension";
    EXPECT_TRUE(gentest::SameBytes(before, gentest::SavedBytes(doc)));
  }
}

TEST_F(SiteTest, DontPublishAndChangedOnlyModeSkipANodeButNotItsChildren) {
  REQUIRE_TEXT_WRITER(dir.Path());
  intro->GetPage()->m_dontPublish = 1;
  notes->GetPage()->m_dontPublish = 1;
  ASSERT_TRUE(GenerateSite());
  EXPECT_EQ(gentest::Listing(out),
            (std::vector<std::string>{"about.html", "docs", "docs/detail.html", "index.html"}));

  // Mode 2 writes only the pages that changed since the last publish; each
  // child is judged by its own flag.
  DeleteDirectory(out);
  intro->GetPage()->m_dontPublish = 0;
  for (CLoomPageItem* item : {index, intro, detail, about}) {
    item->GetPage()->SetModified(false);
    item->GetPage()->m_objectsModified = {0, 0, 0};
  }
  detail->GetPage()->SetModified(true);
  about->GetPage()->m_objectsModified[0] = 1;
  const std::string before = gentest::SavedBytes(doc);
  ASSERT_TRUE(GenerateSite(kGenerateChanged));
  EXPECT_EQ(gentest::Listing(out), (std::vector<std::string>{"about.html", "docs", "docs/detail.html"}));
  EXPECT_TRUE(gentest::SameBytes(before, gentest::SavedBytes(doc)))
      << "the publish run, not generation, clears the flags";

  // Mode 1 writes the page file only.
  DeleteDirectory(out);
  ASSERT_TRUE(GenerateSite(kGeneratePageOnly));
  EXPECT_EQ(gentest::Listing(out), (std::vector<std::string>{"about.html", "docs", "docs/detail.html",
                                                             "docs/intro.html", "index.html"}));
}

TEST_F(SiteTest, HostileNamesNeverLeaveTheOutputFolder) {
  const char* names[] = {"../x", "a/../../b", "/etc/evil"};
  for (const char* name : names) {
    for (CLoomPageItem* item : {index, docs, notes}) {
      SCOPED_TRACE(std::string(name) + " as " + item->GetName().utf8_string());
      const wxString saved = item->GetName();
      item->SetName(name);
      const std::string before = gentest::SavedBytes(doc);
      EXPECT_FALSE(doc.GeneratePage(nullptr, item, true, kGenerateAll, out, false));
      ASSERT_FALSE(doc.GetGenerateFailures().empty());
      EXPECT_TRUE(doc.GetGenerateFailures()[0].Contains(name)) << doc.GetGenerateFailures()[0];
      EXPECT_EQ(gentest::Listing(dir.Path()), (std::vector<std::string>{"notes.txt"}))
          << "nothing written beside or above the output folder";
      EXPECT_TRUE(gentest::SameBytes(before, gentest::SavedBytes(doc)));
      item->SetName(saved);
      DeleteDirectory(out);
    }
  }
}

TEST_F(SiteTest, AHostilePageExtensionIsRefused) {
  index->GetPage()->m_extension = "html/../../../x";
  EXPECT_FALSE(doc.GeneratePage(nullptr, index, false, kGenerateAll, out, false));
  ASSERT_EQ(doc.GetGenerateFailures().size(), 1u);
  EXPECT_TRUE(doc.GetGenerateFailures()[0].Contains("index.html/../../../x")) << doc.GetGenerateFailures()[0];
  EXPECT_EQ(gentest::Listing(dir.Path()), (std::vector<std::string>{"notes.txt"}));
}

TEST_F(SiteTest, AnOutputFolderThatCannotBeMadeFailsNamingIt) {
  // A file where the output folder should be: no folder can be made there,
  // whoever runs the test.
  loomtest::WriteText(out, "in the way");
  const std::string before = gentest::SavedBytes(doc);
  EXPECT_FALSE(GenerateSite());
  ASSERT_EQ(doc.GetGenerateFailures().size(), 1u);
  EXPECT_TRUE(doc.GetGenerateFailures()[0].StartsWith(out)) << doc.GetGenerateFailures()[0];
  EXPECT_TRUE(gentest::SameBytes(before, gentest::SavedBytes(doc)));
  EXPECT_EQ(loomtest::ReadText(out), "in the way");
}

TEST_F(SiteTest, AFolderMadeReadOnlyMidRunFailsNamingThePage) {
  REQUIRE_TEXT_WRITER(dir.Path());
  // As the page intro is about to be written its folder becomes read-only,
  // and a folder stands where its file would go (which stops even a user
  // whom permissions do not stop).
  host.onBusy = [&](const wxString& message) {
    if (!message.Contains("intro")) return;
    wxMkdir(out + "/docs/intro.html");
    chmod((out + "/docs").fn_str(), 0555);
  };
  const std::string before = gentest::SavedBytes(doc);
  const bool ok = GenerateSite();
  chmod((out + "/docs").fn_str(), 0755);
  EXPECT_FALSE(ok);
  ASSERT_FALSE(doc.GetGenerateFailures().empty());
  EXPECT_TRUE(doc.GetGenerateFailures()[0].StartsWith(out + "/docs/intro.html"))
      << doc.GetGenerateFailures()[0];
  // Nothing claims success, and the run stops with the call that failed:
  // pages of that call may still have been written while the failed page
  // went to disk (its write is learnt at the call's end), later calls not.
  EXPECT_FALSE(Exists(out + "/about.html"));
  EXPECT_TRUE(Exists(out + "/index.html"));
  EXPECT_TRUE(gentest::SameBytes(before, gentest::SavedBytes(doc)));
}

TEST_F(SiteTest, CacheBustingCountsPublishesButNotPreviews) {
  REQUIRE_TEXT_WRITER(dir.Path());
  CLoomPage* page = index->GetPage();
  const std::string before = gentest::SavedBytes(doc);
  ASSERT_TRUE(doc.GeneratePage(nullptr, index, false, kGenerateAll, out, false));
  EXPECT_EQ(page->m_generationCounter, 0) << "off unless the site asks";
  doc.m_cacheBusting = true;
  const std::string withOption = gentest::SavedBytes(doc);
  ASSERT_TRUE(doc.GeneratePage(nullptr, index, false, kGenerateAll, out, false));
  ASSERT_TRUE(doc.GeneratePage(nullptr, index, false, kGenerateAll, out, false));
  EXPECT_EQ(page->m_generationCounter, 2);
  ASSERT_TRUE(doc.GeneratePage(nullptr, index, false, kGenerateAll, out, true));
  EXPECT_EQ(page->m_generationCounter, 2) << "a preview never counts";
  page->m_generationCounter = 65534;
  ASSERT_TRUE(doc.GeneratePage(nullptr, index, false, kGenerateAll, out, false));
  EXPECT_EQ(page->m_generationCounter, 0);
  EXPECT_TRUE(gentest::SameBytes(withOption, gentest::SavedBytes(doc)))
      << "the counter is not part of the project";

  CHtmlGenerator generator;
  page->m_generationCounter = 7;
  doc.FillGenerator(page, generator);
  EXPECT_EQ(generator.m_cacheBustValue, 7);
  doc.m_cacheBusting = false;
  CHtmlGenerator plain;
  doc.FillGenerator(page, plain);
  EXPECT_EQ(plain.m_cacheBustValue, -1);
  (void)before;
}

TEST_F(SiteTest, GeneratingAPageOnABreakpointRestoresIt) {
  REQUIRE_TEXT_WRITER(dir.Path());
  CLoomPage* page = index->GetPage();
  CBreakPoint breakpoint;
  page->m_breakpoints.push_back(breakpoint);
  page->SelectBreakPoint(0);
  ASSERT_EQ(page->m_activeBreakpoint, 0);
  const std::string before = gentest::SavedBytes(doc);
  ASSERT_TRUE(doc.GeneratePage(nullptr, index, false, kGenerateAll, out, false));
  EXPECT_EQ(page->m_activeBreakpoint, 0);
  EXPECT_TRUE(gentest::SameBytes(before, gentest::SavedBytes(doc)));
}

// ---- FillGenerator ---------------------------------------------------------------

TEST_F(SiteTest, FillGeneratorTakesFeatureFlagsFromTheObjects) {
  CLoomPage* page = index->GetPage();
  auto object = std::make_unique<gentest::FakeObject>();
  object->events = gentest::Strings({"onscrollreveal", "ecommerce-stripe", "video-background"});
  object->links = gentest::Strings({"javascript:popupwnd('a.html')"});
  object->actions = {kEventCss3AnimationPause, kEventRotate, kEventHideEffect};
  object->scripts = gentest::Strings({"lw.scrollspy.min.js"});
  page->AddObject(std::move(object));
  CEventEx toggle;
  toggle.m_action = kEventToggle;
  page->m_events.push_back(toggle);

  CHtmlGenerator g;
  doc.FillGenerator(page, g);
  EXPECT_TRUE(g.m_usesScrollReveal);
  EXPECT_TRUE(g.m_shopStripe);
  EXPECT_TRUE(g.m_usesVideoBackground);
  EXPECT_FALSE(g.m_shopPaypal);
  EXPECT_TRUE(g.m_usesPopupWindows);
  EXPECT_FALSE(g.m_usesLightboxLinks);
  EXPECT_TRUE(g.m_actShowHide) << "an animation pause counts as show and hide";
  EXPECT_TRUE(g.m_actRotate);
  EXPECT_TRUE(g.m_actEffect);
  EXPECT_TRUE(g.m_actToggle) << "the page's own events count";
  EXPECT_FALSE(g.m_actMove);
  EXPECT_TRUE(g.m_usesScrollSpy);
  ASSERT_EQ(g.m_pageEvents.size(), 1u);
  EXPECT_EQ(g.m_pageEvents[0]->m_action, kEventToggle);
}

namespace {

// Containers whose children lie on the page's list by their parent id.
class CTestFlexBoxKind : public CLoomObject {
  wxDECLARE_DYNAMIC_CLASS(CTestFlexBoxKind);
};
LOOMTEST_STAND_IN(CTestFlexBoxKind, CLoomObject);
LOOM_REGISTER_KIND(CTestFlexBoxKind, 0, "Unknown", KindRole::FlexBoxContainer, {KindTrait::Container});
class CTestLayerKind : public CLoomObject {
  wxDECLARE_DYNAMIC_CLASS(CTestLayerKind);
};
LOOMTEST_STAND_IN(CTestLayerKind, CLoomObject);
LOOM_REGISTER_KIND(CTestLayerKind, 0, "Unknown", KindRole::Layer, {KindTrait::Container});

CEventEx Event(const char* name, int action, const char* value = "", int y = 0) {
  CEventEx event;
  event.m_event = name;
  event.m_action = action;
  event.m_value = value;
  event.m_y = y;
  return event;
}

// The page's features as FillGenerator answered them, named.
using FlagList = std::vector<std::pair<std::string, bool>>;
FlagList FlagsOf(const CHtmlGenerator& g) {
  return {{"viewport", g.m_viewportMeta},
          {"popup", g.m_usesPopupWindows},
          {"lightbox", g.m_usesLightboxLinks},
          {"scroll reveal", g.m_usesScrollReveal},
          {"ecwid", g.m_shopEcwid},
          {"gumroad", g.m_shopGumroad},
          {"paddle", g.m_shopPaddle},
          {"snipcart", g.m_shopSnipcart},
          {"stripe", g.m_shopStripe},
          {"vibracart", g.m_shopVibracart},
          {"vibracart mini", g.m_shopVibracartMini},
          {"webmoney", g.m_shopWebmoney},
          {"paypal", g.m_shopPaypal},
          {"paypal sdk", g.m_shopPaypalSdk},
          {"video background", g.m_usesVideoBackground},
          {"mouse track", g.m_usesMouseTrack},
          {"tilt", g.m_uses3dTilt},
          {"show hide", g.m_actShowHide},
          {"move", g.m_actMove},
          {"set image", g.m_actSetImage},
          {"media play", g.m_actMediaPlay},
          {"media pause", g.m_actMediaPause},
          {"media stop", g.m_actMediaStop},
          {"set class", g.m_actSetClass},
          {"effect", g.m_actEffect},
          {"animate", g.m_actAnimate},
          {"rotate", g.m_actRotate},
          {"toggle", g.m_actToggle},
          {"toggle class", g.m_actToggleClass},
          {"toggle dark scheme", g.m_actToggleDarkScheme}};
}

// The same features asked one question at a time, every object of the page
// in turn, and the page's own events for the actions.
FlagList FlagsAskedOneByOne(const CLoomPage& page) {
  auto any = [&page](const std::function<bool(const CLoomObject&)>& question) {
    for (size_t i = 0; i < page.GetObjectCount(); ++i)
      if (question(*page.GetObject(i))) return true;
    return false;
  };
  auto event = [&](const char* name) { return any([&](const CLoomObject& o) { return o.UsesEvent(name); }); };
  auto link = [&](const char* text) {
    return any([&](const CLoomObject& o) { return o.HasLinkContaining(text); });
  };
  auto action = [&](int kind) {
    for (const CEventEx& e : page.m_events)
      if (e.m_action == kind) return true;
    return any([&](const CLoomObject& o) { return o.UsesAction(kind); });
  };
  const bool adaptive = any([](const CLoomObject& o) {
    return IsKind(&o, KindRole::LayoutGrid) || IsKind(&o, KindRole::FlexBoxContainer) ||
           IsKind(&o, KindRole::FlexGrid);
  });
  const bool vibracart = event("ecommerce-vibracartpro");
  return {{"viewport", page.GetBreakpointCount() > 0 || adaptive},
          {"popup", link("javascript:popupwnd(")},
          {"lightbox", link("javascript:displaylightbox(")},
          {"scroll reveal", event("onscrollreveal")},
          {"ecwid", event("ecommerce-ewcid")},
          {"gumroad", event("ecommerce-gumroad")},
          {"paddle", event("ecommerce-paddle")},
          {"snipcart", event("ecommerce-snipcart")},
          {"stripe", event("ecommerce-stripe")},
          {"vibracart", vibracart},
          {"vibracart mini", vibracart && event("ecommerce-vibracartpro-mini")},
          {"webmoney", event("ecommerce-webmoney")},
          {"paypal", event("ecommerce-paypal")},
          {"paypal sdk", event("ecommerce-paypal-sdk")},
          {"video background", event("video-background")},
          {"mouse track", any([](const CLoomObject& o) { return o.UsesPointerEffect(0); })},
          {"tilt", any([](const CLoomObject& o) { return o.UsesPointerEffect(1); })},
          {"show hide", action(kEventShow) || action(kEventHide) || action(kEventCss3AnimationResume) ||
                            action(kEventCss3AnimationPause) || action(kEventAnimateCss3)},
          {"move", action(kEventMove)},
          {"set image", action(kEventSetImage)},
          {"media play", action(kEventMediaPlay)},
          {"media pause", action(kEventMediaPause)},
          {"media stop", action(kEventMediaStop)},
          {"set class", action(kEventSetClass)},
          {"effect", action(kEventShowEffect) || action(kEventHideEffect)},
          {"animate", action(kEventAnimateJs)},
          {"rotate", action(kEventRotate)},
          {"toggle", action(kEventToggle)},
          {"toggle class", action(kEventToggleClass)},
          {"toggle dark scheme", action(kEventToggleDarkScheme)}};
}

}  // namespace

TEST_F(SiteTest, FillGeneratorAnswersInOneWalkAsEachQuestionAlone) {
  // Each case fills the page: real event, animation, transition and
  // condition records the objects' own answers come from, objects in nested
  // containers, the page's own events, and objects with set answers.
  using Fill = std::function<void(CLoomPage&)>;
  auto add = [](CLoomPage& page, std::unique_ptr<CLoomObject> object, int parent = -1) {
    object->SetId(page.GetFreeObjectId());
    object->SetName(page.MakeUniqueObjectName("Object"));
    object->SetParentId(parent);
    return page.AddObject(std::move(object));
  };
  auto plain = [&](CLoomPage& page, int parent = -1) {
    return add(page, std::make_unique<CLoomObject>(), parent);
  };
  const struct {
    const char* name;
    Fill fill;
  } cases[] = {
      {"no objects", [](CLoomPage&) {}},
      {"the page's own events",
       [](CLoomPage& page) {
         page.m_events = {Event("onclick", kEventToggle), Event("onload", kEventCss3AnimationResume)};
       }},
      {"events deep in nested containers",
       [&](CLoomPage& page) {
         plain(page);
         CLoomObject* flex = add(page, std::make_unique<CTestFlexBoxKind>());
         CLoomObject* layer = add(page, std::make_unique<CTestLayerKind>(), flex->GetId());
         CLoomObject* inner = plain(page, layer->GetId());
         inner->m_events = {Event("onclick", kEventMove), Event("onclick", kEventEcommerce, "", 5),
                            Event("onscrollreveal", kEventShow),
                            Event("onclick", kEventAnimateCss3, "bounce")};
         plain(page, flex->GetId())->m_events = {Event("onclick", kEventEcommerce, "", 6),
                                                 Event("onclick", kEventSetImage)};
       }},
      {"animations, transitions, conditions, dividers, video",
       [&](CLoomPage& page) {
         CLoomObject* a = plain(page);
         a->m_animations.resize(1);
         a->m_animations[0].m_name = "video-background";
         CLoomObject* b = plain(page);
         b->m_conditions.resize(2);
         b->m_conditions[0].m_action = kConditionShow;
         b->m_conditions[1].m_action = kConditionSetClass;
         CLoomObject* c = plain(page);
         c->m_dividerName[1] = "wave";
         c->m_dividerShowOnScroll[1] = true;
         c->m_style.backgroundMode[0] = CLoomStyle::kBackgroundVideo;
         c->m_mouseTrackSpeed = 3;
         CLoomObject* d = plain(page);
         d->m_transitions.resize(1);
         d->m_transitions[0].m_property = "animation-name";
         d->m_transitions[0].m_value = "ecommerce-paypal";
         d->m_transitions[0].m_trigger = kTriggerScroll;  // a scroll transition does not count
         d->m_tiltAngle = 10;
       }},
      {"links and set answers after plain objects",
       [&](CLoomPage& page) {
         for (int i = 0; i < 3; ++i) plain(page);
         auto first = std::make_unique<gentest::FakeObject>();
         first->links = gentest::Strings({"javascript:displaylightbox('a.jpg')", "page.html"});
         first->events = gentest::Strings({"ecommerce-vibracartpro-mini", "ecommerce-gumroad"});
         first->actions = {kEventMediaPlay, kEventToggleDarkScheme};
         add(page, std::move(first));
         auto second = std::make_unique<gentest::FakeObject>();
         second->links = gentest::Strings({"javascript:popupwnd('b.html')"});
         second->events = gentest::Strings({"ecommerce-vibracartpro", "ecommerce-gumroad"});
         second->actions = {kEventMediaPlay, kEventMediaStop, kEventHideEffect, kEventRotate};
         add(page, std::move(second));
         page.m_events = {Event("onclick", kEventAnimateJs)};
       }},
      {"a breakpoint and every shop",
       [&](CLoomPage& page) {
         page.m_breakpoints.resize(1);
         auto shops = std::make_unique<gentest::FakeObject>();
         shops->events = gentest::Strings({"ecommerce-ewcid", "ecommerce-paddle", "ecommerce-snipcart",
                                           "ecommerce-stripe", "ecommerce-webmoney", "ecommerce-paypal",
                                           "ecommerce-paypal-sdk", "ecommerce-vibracartpro-mini"});
         shops->actions = {kEventSetClass, kEventToggleClass, kEventMediaPause, kEventHide};
         add(page, std::move(shops));
       }},
  };
  FlagList seen = FlagsOf(CHtmlGenerator());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    wxString name = c.name;
    CLoomPage* page = doc.FindPageItemById(doc.AddPage(name, -1))->GetPage();
    c.fill(*page);
    CHtmlGenerator g;
    doc.FillGenerator(page, g);
    const FlagList flags = FlagsOf(g);
    EXPECT_EQ(flags, FlagsAskedOneByOne(*page));
    for (size_t i = 0; i < flags.size(); ++i) seen[i].second = seen[i].second || flags[i].second;
  }
  // The cases between them turn every feature on.
  for (const auto& [feature, on] : seen) EXPECT_TRUE(on) << feature;
}

TEST_F(SiteTest, FillGeneratorCopiesTheStylesThePageUses) {
  doc.m_styles.clear();
  for (const char* name : {"menu:hover", "menu", "unused", "Heading"}) {
    auto style = std::make_unique<CStyle>();
    style->name = name;
    if (wxString(name) == "Heading") style->tag = "h2";
    doc.m_styles.push_back(std::move(style));
  }
  auto object = std::make_unique<gentest::FakeObject>();
  object->classes = gentest::Strings({"menu", "H2"});
  index->GetPage()->AddObject(std::move(object));

  CHtmlGenerator g;
  doc.FillGenerator(index->GetPage(), g);
  std::vector<std::pair<std::string, bool>> copied;
  for (const auto& style : g.m_styles) copied.push_back({style->name.utf8_string(), style->spareFlag});
  const std::vector<std::pair<std::string, bool>> expected = {
      {"menu:hover", true}, {"menu", true}, {"Heading", false}};
  EXPECT_EQ(copied, expected);

  // The single global style sheet takes every style.
  doc.m_singleGlobalCss = true;
  CHtmlGenerator global;
  doc.FillGenerator(index->GetPage(), global);
  EXPECT_EQ(global.m_styles.size(), 4u);
}

TEST_F(SiteTest, FillGeneratorNamesTheProjectStyleSheetAndCopiesOptions) {
  struct Case {
    std::vector<const char*> variables;
    const char* expected;
  } cases[] = {
      {{}, "site"},
      {{"$OTHER$|x", "$PROJECT_CSS$|theme"}, "theme"},
      {{"$PROJECT_CSS$X|no", "$PROJECT_CSS$|first", "$PROJECT_CSS$|second"}, "first"},
  };
  doc.SetTitle("site");
  for (const Case& c : cases) {
    doc.m_siteVariables.clear();
    for (const char* variable : c.variables) doc.m_siteVariables.Add(variable);
    CHtmlGenerator g;
    doc.FillGenerator(index->GetPage(), g);
    EXPECT_EQ(g.m_projectCssName, c.expected);
    EXPECT_EQ(g.m_siteVariables, doc.m_siteVariables);
  }

  CLoomPage* page = index->GetPage();
  doc.m_htmlFormatting = 2;
  doc.m_cssFormatting = 1;
  doc.m_jsFormatting = 1;
  doc.m_scriptsToEnd = true;
  page->m_byteOrderMark = true;
  page->m_title = "Welcome";
  CHtmlGenerator g;
  doc.FillGenerator(page, g);
  EXPECT_EQ(g.m_title, "Welcome");
  EXPECT_TRUE(g.m_writeBom);
  EXPECT_EQ(g.m_htmlFormatting, 2);
  EXPECT_EQ(g.m_cssFormatting, 1);
  EXPECT_TRUE(g.m_scriptsAtEnd);
  page->m_disableFormatting = true;
  CHtmlGenerator unformatted;
  doc.FillGenerator(page, unformatted);
  EXPECT_EQ(unformatted.m_htmlFormatting + unformatted.m_cssFormatting + unformatted.m_jsFormatting, 0);
  EXPECT_FALSE(unformatted.m_scriptsAtEnd);
}

TEST_F(SiteTest, FillGeneratorTakesTheAnimationsThePageUses) {
  const CAnimationKeyFramesList savedSets = LoomKeyFrameSets().GetSets();
  CAnimationKeyFramesList sets(3);
  sets[0].m_name = "fadeIn";
  sets[1].m_name = "spin";
  sets[2].m_name = "bounce";
  LoomKeyFrameSets().Replace(sets);
  doc.m_styles.clear();
  auto style = std::make_unique<CStyle>();
  style->name = "spinner";
  style->animationName = "spin";
  doc.m_styles.push_back(std::move(style));
  auto object = std::make_unique<gentest::FakeObject>();
  object->events = gentest::Strings({"fadeIn"});
  object->classes = gentest::Strings({"spinner"});
  index->GetPage()->AddObject(std::move(object));

  CHtmlGenerator g;
  doc.FillGenerator(index->GetPage(), g);
  std::vector<wxString> names;
  for (const auto& animation : g.m_animations) names.push_back(animation->m_name);
  EXPECT_EQ(names, (std::vector<wxString>{"fadeIn", "spin"}));
  LoomKeyFrameSets().Replace(savedSets);
}

TEST_F(SiteTest, FillGeneratorPicksWebFontsByTheSiteMode) {
  const auto savedFonts = LoomApp().GoogleFonts();
  LoomApp().GoogleFonts() = {{"Roboto", {"latin"}}};
  auto object = std::make_unique<gentest::FakeObject>();
  object->fonts = gentest::Strings({"Roboto", "Arial", "Roboto"});
  index->GetPage()->AddObject(std::move(object));
  doc.m_webFonts = gentest::Strings({"Brand|/fonts/brand.ttf||||"});
  struct Case {
    int mode;
    std::vector<wxString> webFonts, fontFaces;
  } cases[] = {
      {0, {"Roboto"}, {}}, {1, {"Roboto"}, {"Brand|/fonts/brand.ttf||||"}}, {2, {"Roboto", "Arial"}, {}}};
  for (const Case& c : cases) {
    doc.m_webFontMode = c.mode;
    CHtmlGenerator g;
    doc.FillGenerator(index->GetPage(), g);
    EXPECT_EQ(std::vector<wxString>(g.m_webFonts.begin(), g.m_webFonts.end()), c.webFonts) << c.mode;
    EXPECT_EQ(std::vector<wxString>(g.m_fontFaceFonts.begin(), g.m_fontFaceFonts.end()), c.fontFaces)
        << c.mode;
  }
  LoomApp().GoogleFonts() = savedFonts;
}

TEST_F(SiteTest, PageListAvatarFolderAndFormErrorPage) {
  std::vector<wxString> names;
  for (CLoomPageItem* item : doc.GetPageList()) names.push_back(item->GetName());
  EXPECT_EQ(names, (std::vector<wxString>{"index", "intro", "detail", "about"}));

  EXPECT_EQ(doc.GetAvatarsPath(detail, false), "avatars") << "no user administration on the site";
  intro->GetPage()->AddObject(std::make_unique<CTestAdminKind>());
  EXPECT_EQ(doc.GetAvatarsPath(index, false), "docs/avatars");
  EXPECT_EQ(doc.GetAvatarsPath(detail, false), "./avatars");
  EXPECT_EQ(doc.GetAvatarsPath(detail, true), "docs/avatars") << "as seen from the site's first page";

  CHtmlGenerator none;
  EXPECT_FALSE(doc.GetFormErrorPage(index->GetPage(), none));
  auto off = std::make_unique<CTestFormKind>();
  off->processor = false;
  index->GetPage()->AddObject(std::move(off));
  auto form = std::make_unique<CTestFormKind>();
  form->errorPage = wxString::Format("smartlink://page%05d", about->GetPageId());
  index->GetPage()->AddObject(std::move(form));
  CHtmlGenerator g;
  doc.FillGenerator(index->GetPage(), g);
  EXPECT_EQ(g.m_formErrorPage, "./about.html");
}

TEST_F(SiteTest, AFullDiskFailsNamingTheFileAndLosesNothing) {
  REQUIRE_TEXT_WRITER(dir.Path());
  // A file-size limit stands in for a full disk: a write past it fails with
  // an error (the signal it would raise is ignored), as on a full device.
  const std::string before = gentest::SavedBytes(doc);
  struct rlimit saved {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  void (*savedHandler)(int) = signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  small.rlim_cur = 512;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool ok = GenerateSite();
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, savedHandler);
  EXPECT_FALSE(ok);
  ASSERT_FALSE(doc.GetGenerateFailures().empty());
  EXPECT_TRUE(doc.GetGenerateFailures()[0].StartsWith(out)) << doc.GetGenerateFailures()[0];
  EXPECT_TRUE(doc.GetGenerateFailures()[0].Contains("large")) << doc.GetGenerateFailures()[0];
  EXPECT_TRUE(gentest::SameBytes(before, gentest::SavedBytes(doc)));
  // With room again the same run succeeds.
  EXPECT_TRUE(GenerateSite());
}

TEST(PageFileWriter, WritesInOrderAndReportsEveryFailureAtTheEnd) {
  loomtest::TempDir dir;
  CPageFileWriter writer;
  // The first file is written at once, the rest on the writer's thread.
  writer.Write(dir.File("a.html"), "first");
  EXPECT_EQ(loomtest::ReadText(dir.File("a.html")), "first");
  for (int i = 0; i < 50; ++i) writer.Write(dir.File(wxString::Format("p%d.html", i)), std::string(1000, 'x'));
  writer.Write(dir.File("missing/b.html"), "lost");
  writer.Write(dir.File("a.html"), "second");
  const wxArrayString failures = writer.Finish();
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_TRUE(failures[0].StartsWith(dir.File("missing/b.html") + ": ")) << failures[0];
  EXPECT_EQ(loomtest::ReadText(dir.File("a.html")), "second");
  EXPECT_EQ(loomtest::ReadText(dir.File("p49.html")), std::string(1000, 'x'));
  EXPECT_TRUE(writer.Finish().empty()) << "failures are handed over once";
}

TEST_F(SiteTest, FillGeneratorTakesTheSocialCardIconsCategoriesAndLanguageLinks) {
  CLoomPage* page = index->GetPage();
  page->m_categories = "Travel";
  page->m_appleTouchIcons = "/icons/t180.png|/icons/t152.png";
  page->m_twitterCardType = 2;
  page->m_twitterTitle = "Title";
  page->m_twitterCreator = "@ann";
  page->m_twitterImage = "/img/card.png";
  page->m_twitterPlayerHeight = "360";
  // One link a line; a line end from another system and blank lines are
  // not links.
  page->m_alternateLinks = "de|https://example.com/de/\r\n\n fr|https://example.com/fr/ \n";
  CHtmlGenerator g;
  doc.FillGenerator(page, g);
  EXPECT_EQ(g.m_metaCategories, "Travel");
  EXPECT_EQ(g.m_appleTouchIcon, page->m_appleTouchIcons);
  EXPECT_EQ(g.m_twitterCardType, 2);
  EXPECT_EQ(g.m_twitterTitle, "Title");
  EXPECT_EQ(g.m_twitterCreator, "@ann");
  EXPECT_EQ(g.m_twitterImage, "/img/card.png");
  EXPECT_EQ(g.m_twitterPlayerHeight, "360");
  EXPECT_EQ(g.m_alternateLanguages, gentest::Strings({"de|https://example.com/de/", "fr|https://example.com/fr/"}));
}

TEST_F(SiteTest, TheViewportTagFollowsThePageOptionAndItsLayout) {
  CLoomPage* page = index->GetPage();
  auto viewport = [&] {
    CHtmlGenerator g;
    doc.FillGenerator(page, g);
    return g.m_viewportMeta;
  };
  EXPECT_FALSE(viewport());  // a fixed layout without breakpoints
  CBreakPoint small;
  small.width = 480;
  page->m_breakpoints.push_back(small);
  EXPECT_TRUE(viewport());
  page->m_viewportMeta = false;
  EXPECT_FALSE(viewport());
}

TEST(PageFileWriter, PageTextsBecomeUtf8WithCrLfOnTheWritersThread) {
  loomtest::TempDir dir;
  CPageFileWriter writer;
  const wxString text = wxString::FromUTF8("<p>\xC3\xA9t\xC3\xA9</p>\n<p>two</p>\r\n");
  // The first file is written at once, the later ones by the thread; each
  // text is taken by the writer.
  for (int i = 0; i < 3; ++i) {
    wxString page = text;
    writer.WriteText(dir.File(wxString::Format("p%d.html", i)), page, i == 2);
    EXPECT_TRUE(page.empty());
  }
  wxString lost = text;
  writer.WriteText(dir.File("missing/b.html"), lost, false);
  const wxArrayString failures = writer.Finish();
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_TRUE(failures[0].StartsWith(dir.File("missing/b.html") + ": ")) << failures[0];
  const std::string bytes = "<p>\xC3\xA9t\xC3\xA9</p>\r\n<p>two</p>\r\n";
  EXPECT_EQ(loomtest::ReadText(dir.File("p0.html")), bytes);
  EXPECT_EQ(loomtest::ReadText(dir.File("p1.html")), bytes);
  EXPECT_EQ(loomtest::ReadText(dir.File("p2.html")), "\xEF\xBB\xBF" + bytes);
}
