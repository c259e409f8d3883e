// The CSS and attributes every object kind shares: easy breakpoint values,
// the responsive media block, transitions, animations, borders, font-size
// shifting and the scroll/mouse effect attributes. Exact texts, then the
// layout, transition and animation CSS as a browser (headless Chromium)
// applies them at two window widths.
#include "core/LoomDoc.h"
#include "core/LoomObject.h"
#include "core/LoomPage.h"
#include "core/ObjectKind.h"
#include "records/AnimationCatalogue.h"
#include "records/RecordsHooks.h"
#include "support/TestHelpers.h"
#include "support/StandIns.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>

inline void PrintTo(const wxString& s, std::ostream* os) { *os << '"' << s.utf8_string() << '"'; }

// ---- Test kinds with the roles and traits the layout CSS asks about ----------
// The real classes live in the objects layer; these test classes register
// kinds of their own and answer the settings the CSS reads.

namespace {

class CTestTextKind : public CLoomObject {
  wxDECLARE_DYNAMIC_CLASS(CTestTextKind);
};
LOOMTEST_STAND_IN(CTestTextKind, CLoomObject);
LOOM_REGISTER_KIND(CTestTextKind, 0, "Unknown", KindRole::Text, {KindTrait::MakesImage});

class CTestLayoutGridKind : public CLoomObject {
  wxDECLARE_DYNAMIC_CLASS(CTestLayoutGridKind);
};
LOOMTEST_STAND_IN(CTestLayoutGridKind, CLoomObject);
LOOM_REGISTER_KIND(CTestLayoutGridKind, 0, "Unknown", KindRole::LayoutGrid, {});

class CTestPhotoGalleryKind : public CLoomObject {
  wxDECLARE_DYNAMIC_CLASS(CTestPhotoGalleryKind);
};
LOOMTEST_STAND_IN(CTestPhotoGalleryKind, CLoomObject);
LOOM_REGISTER_KIND(CTestPhotoGalleryKind, 0, "Unknown", KindRole::PhotoGallery,
                   {KindTrait::AnimatesOwnElementUnlessWrapped});

class CTestFlexBoxContainerKind : public CLoomObject {
 public:
  bool HasOuterWrapper() const override { return wrapped; }
  bool wrapped = false;
  wxDECLARE_DYNAMIC_CLASS(CTestFlexBoxContainerKind);
};
LOOMTEST_STAND_IN(CTestFlexBoxContainerKind, CLoomObject);
LOOM_REGISTER_KIND(CTestFlexBoxContainerKind, 0, "Unknown", KindRole::FlexBoxContainer,
                   {KindTrait::GridLayout});

class CTestCardContainerKind : public CTestFlexBoxContainerKind,
                               public CLoomObject::ContainerRelations,
                               public CLoomObject::LayoutCssSource {
 public:
  int GetRelationSetting(Setting setting) const override { return setting == kCardMode ? mode : 0; }
  void GetLayoutCssFields(CLoomObject::LayoutCssFields& fields) const override {
    fields.cardGutter = gutter;
    fields.cardColumnGap = gap;
  }
  int mode = 0, gutter = 0, gap = 0;
  wxDECLARE_DYNAMIC_CLASS(CTestCardContainerKind);
};
LOOMTEST_STAND_IN(CTestCardContainerKind, CTestFlexBoxContainerKind);
LOOM_REGISTER_KIND(CTestCardContainerKind, 0, "Unknown", KindRole::CardContainer, {});

class CTestFlexGridKind : public CLoomObject, public CLoomObject::LayoutCssSource {
 public:
  void GetLayoutCssFields(CLoomObject::LayoutCssFields& fields) const override {
    fields.gridAreas = areas;
    fields.gridRowGap = rowGap;
    fields.gridInnerElement = inner;
  }
  bool HasOuterWrapper() const override { return false; }
  wxString areas;
  int rowGap = 0;
  bool inner = false;
  wxDECLARE_DYNAMIC_CLASS(CTestFlexGridKind);
};
LOOMTEST_STAND_IN(CTestFlexGridKind, CLoomObject);
LOOM_REGISTER_KIND(CTestFlexGridKind, 0, "Unknown", KindRole::FlexGrid, {KindTrait::GridLayout});

class CTestWidgetMenuKind : public CLoomObject {
 public:
  void GetThemeSelectors(wxString& first, wxString& second) const override {
    first = m_name;
    second = m_name + "-bar";
  }
  wxDECLARE_DYNAMIC_CLASS(CTestWidgetMenuKind);
};
LOOMTEST_STAND_IN(CTestWidgetMenuKind, CLoomObject);
LOOM_REGISTER_KIND(CTestWidgetMenuKind, 0, "Unknown", KindRole::WidgetMenu,
                   {KindTrait::AnimatesOwnElementUnlessWrapped});

class CTestProtectLoginKind : public CLoomObject, public CLoomObject::LayoutCssSource {
 public:
  void GetLayoutCssFields(CLoomObject::LayoutCssFields& fields) const override {
    fields.formLayout = layout;
    fields.formBorderWidth = border;
  }
  int layout = 0, border = 0;
  wxDECLARE_DYNAMIC_CLASS(CTestProtectLoginKind);
};
LOOMTEST_STAND_IN(CTestProtectLoginKind, CLoomObject);
LOOM_REGISTER_KIND(CTestProtectLoginKind, 0, "Unknown", KindRole::None,
                   {KindTrait::MemberForm, KindTrait::AnimatesOwnElementUnlessWrapped});


// An object with text and alignment elements of its own and input sizing.
class CInnerElements : public CLoomObject {
 public:
  void GetThemeSelectors(wxString& first, wxString& second) const override {
    first = m_name + "-text";
    second = m_name + "-align";
  }
  bool AutoSizesWithFont() const override { return true; }
};

class CNoBreakpoints : public CLoomObject {
 public:
  bool SupportsBreakpoints() const override { return false; }
};

template <typename T = CLoomObject>
std::unique_ptr<T> Make(const wxString& name, const wxString& width) {
  auto o = std::make_unique<T>();
  o->SetName(name);
  o->m_breakpointEasy.breakpoint = width;
  return o;
}

// The application's key-frame catalogue for one test.
struct Catalogue {
  CAnimationCatalogue sets;
  Catalogue() { RecordsHooks().keyFrameSets = &sets; }
  ~Catalogue() { RecordsHooks().keyFrameSets = nullptr; }
  void Add(const wxString& name, std::vector<CAnimationKeyFrame> frames) {
    CAnimationKeyFrames set;
    set.m_name = name;
    set.m_frames = std::move(frames);
    sets.Append(set);
  }
};

CTransition Transition(int trigger, const wxString& property, const wxString& value, int duration = 0,
                       int timing = 0, int delay = 0) {
  CTransition t;
  t.m_trigger = trigger;
  t.m_property = property;
  t.m_value = value;
  t.m_duration = duration;
  t.m_timing = timing;
  t.m_delay = delay;
  return t;
}

CAnimation Animation(const wxString& name, int duration, int timing, int iterations, int fill,
                     int paused = 0) {
  CAnimation a;
  a.m_name = name;
  a.m_duration = duration;
  a.m_timing = timing;
  a.m_delay = 0;
  a.m_iterationCount = iterations;
  a.m_direction = 0;
  a.m_fillMode = fill;
  a.m_playState = paused;
  return a;
}

}  // namespace

// ---- Easy breakpoint values -------------------------------------------------------

TEST(BreakpointValues, LayoutValuesOnlyOnNarrowPages) {
  CLoomDoc doc;
  CLoomPage* page = doc.AddItem(std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, "index", 1))->GetPage();
  CLoomObject* o = page->AddObject(Make("Box", "768"));
  o->m_style.fontSize = 12;
  o->m_style.margin = {1, 2, 3, 4};
  o->m_breakpointEasy.fontSize = 20;
  o->m_breakpointEasy.margins = "5|10";

  page->m_width = 1000;
  EXPECT_EQ(o->GetFontSizeForBreakpoint(), 12);
  EXPECT_EQ(o->GetMarginForBreakpoint2(), 1);
  EXPECT_EQ(o->GetMarginForBreakpoint3(), 2);
  EXPECT_EQ(o->GetMarginForBreakpoint4(), 3);
  EXPECT_EQ(o->GetMarginForBreakpoint(), 4);

  page->m_width = 768;
  EXPECT_EQ(o->GetFontSizeForBreakpoint(), 20);
  EXPECT_EQ(o->GetMarginForBreakpoint2(), 5);
  EXPECT_EQ(o->GetMarginForBreakpoint3(), 10);
  EXPECT_EQ(o->GetMarginForBreakpoint4(), 0);  // missing fields read as 0
  EXPECT_EQ(o->GetMarginForBreakpoint(), 0);

  o->m_breakpointEasy.margins.clear();
  o->m_breakpointEasy.fontSize = -1;
  EXPECT_EQ(o->GetFontSizeForBreakpoint(), 12);
  EXPECT_EQ(o->GetMarginForBreakpoint2(), 1);

  CLoomObject* fixed = page->AddObject(Make<CNoBreakpoints>("Fixed", "768"));
  fixed->m_style.fontSize = 9;
  fixed->m_breakpointEasy.fontSize = 30;
  EXPECT_EQ(fixed->GetFontSizeForBreakpoint(), 9);

  CLoomObject detached;  // no page item: own values
  detached.m_breakpointEasy.breakpoint = "5000";
  detached.m_breakpointEasy.fontSize = 30;
  detached.m_style.fontSize = 8;
  EXPECT_EQ(detached.GetFontSizeForBreakpoint(), 8);
}

TEST(BreakpointValues, MarginCssUsesOwnMargins) {
  CLoomObject o;
  o.m_style.margin = {0, 0, 0, 0};
  o.m_breakpointEasy.margins = "9|9|9|9";
  EXPECT_EQ(o.GetMarginCss(), "   margin: 0;\r\n");
  o.m_style.margin = {10, 0, 0, 0};
  EXPECT_EQ(o.GetMarginCss(), "   margin: 10px 0px 0px 0px;\r\n");
}

// ---- Responsive layout CSS ---------------------------------------------------------

TEST(LayoutCss, NothingWithoutWidthOrSupport) {
  EXPECT_EQ(Make("Text1", "")->GetLayoutCSS(), "");
  auto fixed = Make<CNoBreakpoints>("Text1", "768");
  fixed->m_breakpointEasy.visibility = 1;
  EXPECT_EQ(fixed->GetLayoutCSS(), "");
}

TEST(LayoutCss, ExactBlocks) {
  struct Case {
    const char* what;
    std::unique_ptr<CLoomObject> object;
    wxString expected;
  };
  std::vector<Case> cases;

  auto hidden = Make("Text1", "768");
  hidden->m_breakpointEasy.visibility = 1;
  cases.push_back({"hidden", std::move(hidden),
                   "@media all and (max-width:768px) \r\n{\r\n#Text1\r\n{\r\n   display: none "
                   "!important;\r\n}\r\n}\r\n"});

  auto zero = Make("A", "320");
  zero->m_breakpointEasy.margins = "0|0|0|0";
  cases.push_back({"zero margin", std::move(zero),
                   "@media all and (max-width:320px) \r\n{\r\n#A\r\n{\r\n   margin: 0;\r\n}\r\n}\r\n"});

  auto centred = Make("B", "980");
  centred->m_breakpointEasy.alignment = 2;
  cases.push_back(
      {"centred", std::move(centred),
       "@media all and (max-width:980px) \r\n{\r\n#B\r\n{\r\n   text-align: center;\r\n}\r\n}\r\n"});

  auto inner = Make<CInnerElements>("Box", "480");
  inner->m_breakpointEasy.visibility = 3;
  inner->m_breakpointEasy.fontSize = 12;
  inner->m_breakpointEasy.alignment = 3;
  inner->m_breakpointEasy.margins = "1|2|3|4";
  inner->m_breakpointEasy.paddings = "5|6|7|8";
  cases.push_back(
      {"inner elements", std::move(inner),
       "@media all and (max-width:480px) \r\n{\r\n#Box\r\n{\r\n"
       "   display: inline !important;\r\n   position: relative !important;\r\n"
       "   margin: 1px 2px 3px 4px;\r\n}\r\n#Box-text\r\n{\r\n   font-size: 16px;\r\n"
       "   height: auto !important;\r\n   width: auto !important;\r\n"
       "   padding: 5px 6px 7px 8px;\r\n}\r\n#Box-align\r\n{\r\n   text-align: right;\r\n}\r\n}\r\n"});

  auto menu = Make<CTestWidgetMenuKind>("Menu", "768");
  menu->m_breakpointEasy.alignment = 2;
  cases.push_back({"jquery menu", std::move(menu),
                   "@media all and (max-width:768px) \r\n{\r\n#Menu\r\n{\r\n}\r\n#Menu-bar\r\n{\r\n"
                   "   float: none;\r\n   display: flex;\r\n   flex-direction: row;\r\n"
                   "   justify-content: center;\r\n}\r\n}\r\n"});

  auto gallery = Make<CTestPhotoGalleryKind>("Gallery", "768");
  gallery->m_breakpointEasy.columns = 2;
  cases.push_back(
      {"gallery", std::move(gallery),
       "@media all and (max-width:768px) \r\n{\r\n#Gallery\r\n{\r\n}\r\n#Gallery .thumbnails\r\n{\r\n"
       "   grid-template-columns: repeat(2, minmax(0, 1fr));\r\n}\r\n}\r\n"});

  auto grid = Make<CTestFlexGridKind>("Grid", "768");
  grid->m_breakpointEasy.columns = 1;
  grid->areas = "head head\n nav  main \n. main\r\n";
  grid->rowGap = 12;
  grid->inner = true;
  cases.push_back({"flex grid", std::move(grid),
                   "@media all and (max-width:768px) \r\n{\r\n#Grid\r\n{\r\n}\r\n#Grid-grid\r\n{\r\n"
                   "   grid-template-columns: 1fr;\r\n   grid-template-rows: auto;\r\n"
                   "   grid-template-areas:       \"head\"\r\n      \"nav\"\r\n      \"main\";\r\n"
                   "   grid-column-gap: 0;\r\n   grid-row-gap: 12px;\r\n}\r\n#Grid-grid > div\r\n{\r\n"
                   "   box-sizing: border-box;\r\n   width: 100%;\r\n}\r\n}\r\n"});

  auto masonry = Make<CTestCardContainerKind>("Cards", "768");
  masonry->m_breakpointEasy.columns = 3;
  masonry->m_breakpointEasy.alignment = 2;
  masonry->mode = 3;
  masonry->gutter = 10;
  cases.push_back({"masonry", std::move(masonry),
                   "@media all and (max-width:768px) \r\n{\r\n#Cards\r\n{\r\n   text-align: center;\r\n}\r\n"
                   "#Cards\r\n{\r\n   align-items: center;\r\n}\r\n"
                   "#Cards .grid-item\r\n{\r\n   width: calc((100% - 22px) / 3);\r\n}\r\n"
                   "#Cards .grid-sizer\r\n{\r\n   width: calc((100% - 22px) / 3);\r\n}\r\n}\r\n"});

  auto rows = Make<CTestCardContainerKind>("Cards", "768");
  rows->m_breakpointEasy.columns = 3;
  rows->mode = 4;
  rows->gap = 3;  // half of it rounds to 2
  cases.push_back(
      {"card rows", std::move(rows),
       "@media all and (max-width:768px) \r\n{\r\n#Cards\r\n{\r\n}\r\n#Cards\r\n{\r\n}\r\n"
       "#Cards .card\r\n{\r\n   flex-basis: 33.33%;\r\n   max-width: calc(33.33% - 4px);\r\n}\r\n}\r\n"});

  auto flow = Make<CTestCardContainerKind>("Cards", "768");
  flow->m_breakpointEasy.columns = 2;
  flow->mode = 2;
  flow->m_breakpointEasy.alignment = 1;
  cases.push_back({"card paged", std::move(flow),
                   "@media all and (max-width:768px) \r\n{\r\n#Cards\r\n{\r\n   text-align: left;\r\n}\r\n"
                   "#Cards\r\n{\r\n   flex-direction: column;\r\n   align-items: flex-start;\r\n}\r\n}\r\n"});

  auto flexbox = Make<CTestFlexBoxContainerKind>("Flex", "768");
  flexbox->m_breakpointEasy.columns = 1;
  flexbox->m_breakpointEasy.alignment = 3;
  cases.push_back({"flexbox", std::move(flexbox),
                   "@media all and (max-width:768px) \r\n{\r\n#Flex\r\n{\r\n   text-align: right;\r\n}\r\n"
                   "#Flex\r\n{\r\n   flex-direction: column;\r\n   align-items: flex-end;\r\n}\r\n}\r\n"});

  auto login = Make<CTestProtectLoginKind>("Login", "768");
  login->m_breakpointEasy.fontSize = 12;
  login->layout = 1;
  login->border = 2;
  login->m_style.padding = {5, 0, 5, 0};
  cases.push_back({"login", std::move(login),
                   "@media all and (max-width:768px) \r\n{\r\n#Login\r\n{\r\n   font-size: 16px;\r\n}\r\n"
                   "#Login .input\r\n{\r\n   height: 30px;\r\n}\r\n}\r\n"});

  for (Case& c : cases) EXPECT_EQ(c.object->GetLayoutCSS(), c.expected) << c.what;
}

TEST(LayoutCss, CardRowsWithoutGapAndSingleMasonryColumn) {
  for (int mode : {4, 5}) {
    auto cards = Make<CTestCardContainerKind>("C", "768");
    cards->m_breakpointEasy.columns = 3;
    cards->mode = mode;
    const wxString css = cards->GetLayoutCSS();
    EXPECT_TRUE(css.Contains("   flex-basis: 33.33%;\r\n   max-width: 33.33%;\r\n")) << css;
  }
  auto masonry = Make<CTestCardContainerKind>("C", "768");
  masonry->m_breakpointEasy.columns = 1;
  masonry->mode = 3;
  masonry->gutter = 40;
  EXPECT_TRUE(masonry->GetLayoutCSS().Contains("calc((100% - 0px) / 1)"));
}

TEST(LayoutCss, FullWidthTextInAFlowContainer) {
  CLoomDoc doc;
  CLoomPage* page = doc.AddItem(std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, "index", 1))->GetPage();
  CLoomObject* grid = page->AddObject(std::make_unique<CTestLayoutGridKind>());
  grid->SetId(1);
  grid->SetName("LayoutGrid1");
  auto text = Make<CTestTextKind>("Text1", "768");
  text->SetId(2);
  text->SetParentId(1);
  text->m_sizeMode = 1;
  text->m_breakpointEasy.margins = "0|10|0|15";
  text->m_breakpointEasy.fontSize = 10;
  CLoomObject* t = page->AddObject(std::move(text));
  // Addressed through its wrapper; full width, so no "width: auto".
  EXPECT_EQ(t->GetLayoutCSS(),
            "@media all and (max-width:768px) \r\n{\r\n#lw_Text1\r\n{\r\n   margin: 0px 10px 0px 15px;\r\n"
            "   width: calc(100% - 25px);\r\n}\r\n#Text1\r\n{\r\n   font-size: 13px;\r\n}\r\n}\r\n");

  // A flex grid and a card container address their plain name.
  auto cards = Make<CTestCardContainerKind>("Cards", "768");
  cards->SetId(3);
  cards->m_breakpointEasy.columns = 2;
  cards->mode = 1;
  cards->wrapped = true;
  CLoomObject* c = page->AddObject(std::move(cards));
  EXPECT_EQ(c->GetLayoutCSS(),
            "@media all and (max-width:768px) \r\n{\r\n#lw_Cards\r\n{\r\n}\r\n#Cards\r\n{\r\n}\r\n"
            "#Cards\r\n{\r\n   grid-template-columns: repeat(2, 1fr);\r\n}\r\n}\r\n");
}

// ---- Transitions, animations, borders ----------------------------------------------

TEST(TransitionCss, RulesPerTriggerInOrderOfFirstUse) {
  CLoomObject o;
  o.SetName("Box");
  EXPECT_EQ(o.GetTransitionRules(false), "");
  o.m_transitions = {Transition(6, "width", "200", 500, 1, 0)};
  EXPECT_EQ(o.GetTransitionRules(false),
            "#Box:hover\r\n{\r\n   width: 200px;\r\n   transition: width 500ms ease 0ms;\r\n}\r\n");
  EXPECT_EQ(o.GetTransitionRules(true),
            "#lw_Box:hover\r\n{\r\n   width: 200px;\r\n   transition: width 500ms ease 0ms;\r\n}\r\n");

  o.m_transitions = {Transition(6, "opacity", "0.5", 100), Transition(0, "height", "50%", 200),
                     Transition(9, "opacity", "1"), Transition(6, "border-top-color", "#FF0000", 300, 0, 20)};
  EXPECT_EQ(o.GetTransitionRules(false),
            "#Box:hover\r\n{\r\n   opacity: 0.5;\r\n   border-top-color: #FF0000;\r\n"
            "   transition: opacity 100ms linear 0ms, border-top-color 300ms linear 20ms;\r\n}\r\n"
            "#Box\r\n{\r\n   height: 50%;\r\n   transition: height 200ms linear 0ms;\r\n}\r\n");

  o.m_transitions = {Transition(9, "opacity", "1"), Transition(9, "color", "red")};
  EXPECT_EQ(o.GetTransitionRules(false), "");

  // Only bare numbers of length properties take "px".
  o.m_transitions = {Transition(5, "max-width", "auto"), Transition(5, "letter-spacing", "2"),
                     Transition(5, "all", "x", 10)};
  EXPECT_EQ(o.GetTransitionRules(false),
            "#Box:focus\r\n{\r\n   max-width: auto;\r\n   letter-spacing: 2px;\r\n"
            "   transition: max-width 0ms linear 0ms, letter-spacing 0ms linear 0ms, all 10ms linear "
            "0ms;\r\n}\r\n");
}

TEST(TransitionCss, TransformTexts) {
  CLoomObject o;
  o.SetName("T");
  o.m_transitions = {Transition(0, "transform", "45,1.0,1.0,0,0,10,20%", 300)};
  EXPECT_EQ(o.GetTransitionRules(false),
            "#T\r\n{\r\n   transform: translate(10px,20%) rotate(45deg) ;\r\n"
            "   transition: transform 300ms linear 0ms;\r\n}\r\n");
  o.m_transitions = {Transition(0, "transform", "0,1,1.0,5,-7,0,0")};
  EXPECT_TRUE(o.GetTransitionRules(false).Contains(
      "   transform: rotate(0deg) scale(1,1.0) skewX(5deg) skewY(-7deg);\r\n"));
  o.m_transitions = {Transition(1, "transform-3d", "10,20,0,1.0,1.0,1.0,0,5,0,800", 400)};
  EXPECT_EQ(o.GetTransitionRules(false),
            "#T:active\r\n{\r\n   transform: perspective(800px)  translate3d(0px,5px,0px) rotateX(10deg) "
            "rotateY(20deg) ;\r\n   transition: transform 400ms linear 0ms;\r\n}\r\n");
  o.m_transitions = {Transition(1, "transform-3d", "0,0,3,2,1.0,1.0,0,0,0,")};
  EXPECT_TRUE(o.GetTransitionRules(false).Contains(
      "   transform: rotateX(0deg) rotateZ(3deg) scale3d(2,1.0,1.0);\r\n"));
}

TEST(TransitionCss, RulesForOneProperty) {
  CLoomObject o;
  o.SetName("M");
  o.m_transitions = {Transition(6, "mix-blend-mode", "multiply", 250), Transition(6, "opacity", "1", 100)};
  EXPECT_EQ(o.GetTransitionRulesFor("mix-blend-mode", false),
            "#M:hover\r\n{\r\n   mix-blend-mode: multiply;\r\n   transition: mix-blend-mode 250ms linear "
            "0ms;\r\n}\r\n");
  EXPECT_EQ(o.m_transitions.size(), 2u);
  EXPECT_EQ(o.GetTransitionRulesFor("color", false), "");
}

TEST(AnimationCss, KnownSetsOnly) {
  Catalogue catalogue;
  CLoomObject o;
  o.m_animations = {Animation("bounce", 1000, 1, -1, 1)};
  EXPECT_EQ(o.GetAnimationCss(), "");  // empty catalogue
  catalogue.Add("bounce", {CAnimationKeyFrame(0, "opacity", "0"), CAnimationKeyFrame(100, "opacity", "1")});
  EXPECT_EQ(o.GetAnimationCss(), "   animation: bounce 1000ms ease 0ms infinite normal forwards;\r\n");
  o.m_animations = {Animation("missing", 1, 0, 1, 0, 1), Animation("bounce", 200, 0, 0, 3, 1)};
  EXPECT_EQ(o.GetAnimationCss(),
            "   animation: bounce 200ms linear 0ms 0 normal both;\r\n   animation-play-state: paused;\r\n");
}

TEST(BorderCss, BorderAndRadius) {
  CLoomObject o;
  o.m_style.borderColour[0] = wxColour();
  o.m_borderWidth = 2;
  o.m_borderStyle = 3;
  EXPECT_EQ(o.GetBorderCss(), "");
  o.m_style.borderColour[0] = wxColour(255, 10, 0);
  EXPECT_EQ(o.GetBorderCss(), "   border: 2px solid #FF0A00;\r\n");
  o.m_borderStyle = 0;
  o.m_borderWidth = 0;
  EXPECT_EQ(o.GetBorderCss(), "   border: 0px none #FF0A00;\r\n");
  o.m_borderRadius = 0;
  EXPECT_EQ(o.GetBorderRadiusCss(), "");
  o.m_borderRadius = 500;
  EXPECT_EQ(o.GetBorderRadiusCss(), "   border-radius: 50%;\r\n");
  o.m_borderRadius = 499;
  EXPECT_EQ(o.GetBorderRadiusCss(), "   border-radius: 499px;\r\n");
}

TEST(FontSizeShift, RewritesPixelSizesOnly) {
  struct Case {
    const char* in;
    float amount;
    const char* out;
  };
  const Case cases[] = {
      {"   font-size: 13px;\r\n", 1.5f, "   font-size:14.5px;\r\n"},
      {"font-size:12px", 2.0f, "font-size:14.0px"},
      {"a{font-size:12px;}b{font-size: 20px;color:red}", -1.0f,
       "a{font-size:11.0px;}b{font-size:19.0px;color:red}"},
      {"color: red;", 3.0f, "color: red;"},
      {"font-size: 1.2em; width: 10px; font-size:8px", 1.0f,
       "font-size: 1.2em; width: 10px; font-size:9.0px"},
      {"font-size: large;", 1.0f, "font-size: large;"},
      {"font-size:.5px", 0.25f, "font-size:0.8px"},
  };
  for (const Case& c : cases) {
    wxString css = wxString::FromUTF8(c.in);
    CLoomObject::ShiftCssFontSizes(css, c.amount);
    EXPECT_EQ(css, wxString::FromUTF8(c.out)) << c.in;
  }
}

// ---- Scroll and mouse effect attributes ----------------------------------------------

TEST(StyleAttributes, ScrollKeyFramesAndMouseEffects) {
  CLoomObject o;
  EXPECT_EQ(o.GetStyleAttributes(), "");

  o.m_transitions = {Transition(6, "opacity", "0"), Transition(0, "color", "red")};
  EXPECT_EQ(o.GetStyleAttributes(), "");

  // trigger, property, value, duration = offset, timing = easing, delay = anchor
  o.m_transitions = {Transition(9, "opacity", "0"), Transition(9, "color", "#FF0000")};
  EXPECT_EQ(o.GetStyleAttributes(), " data-top=\"opacity:0;color:rgb(255,0,0);\"");

  o.m_transitions = {Transition(9, "opacity", "1", 0, 2), Transition(9, "opacity", "1", 0, 5, 7),
                     Transition(9, "left", "3px", -50, 0, 3), Transition(9, "opacity", "1", 100, 4, 5)};
  EXPECT_EQ(o.GetStyleAttributes(),
            " data-top=\"opacity[swing]:1;\" data-start=\"opacity:1;\" data--50-bottom-top=\"left:3px;\""
            " data-100-center-bottom=\"opacity[bounce]:1;\"");

  o.m_transitions = {Transition(9, "transform", "0,1.0,1.0,0,0,0,0"),
                     Transition(9, "transform", "45,1.0,1.0,0,0,0,-100", 200)};
  EXPECT_EQ(o.GetStyleAttributes(),
            " data-top=\"transform:translate(0px,0px) rotate(0deg);\""
            " data-200-top=\"transform:translate(0px,-100px) rotate(45deg);\"");

  o.m_transitions = {Transition(9, "transform", "0,1,1.0,0,3,10%,0", 0, 1)};
  EXPECT_EQ(o.GetStyleAttributes(),
            " data-top=\"transform[quadratic]:translate(10%,0px) scale(1,1.0) skewY(3deg);\"");
  o.m_transitions = {Transition(9, "transform", "15,1.0,1.0,0,0,0,0")};
  EXPECT_EQ(o.GetStyleAttributes(), " data-top=\"transform: rotate(15deg);\"");
  o.m_transitions = {Transition(9, "transform", "0,1.0,1.0,0,0,0,0")};
  EXPECT_EQ(o.GetStyleAttributes(), " data-top=\"transform:;\"");

  o.m_transitions = {Transition(9, "transform-3d", "10,0,0,1.0,1.0,1.0,0,0,0,800"),
                     Transition(9, "transform-3d", "0,0,5,1.0,1.0,1.0,0,0,4em,", 100)};
  EXPECT_EQ(
      o.GetStyleAttributes(),
      " data-top=\"transform:perspective(800px) rotateX(10deg) rotateZ(0deg) translate3d(0px,0px,0px);\""
      " data-100-top=\"transform:rotateX(0deg) rotateZ(5deg) translate3d(0px,0px,4em);\"");

  o.m_transitions = {Transition(9, "background-color", "rgba(0,0,0,0.5)"),
                     Transition(9, "border-color", "blue")};
  EXPECT_EQ(o.GetStyleAttributes(),
            " data-top=\"background-color:rgba(0,0,0,0.5);border-color:rgb(0,0,255);\"");

  // Values are attribute text: quotes and angle brackets are escaped.
  o.m_transitions = {Transition(9, "content", "\"<b>\"")};
  EXPECT_EQ(o.GetStyleAttributes(), " data-top=\"content:&quot;&lt;b&gt;&quot;;\"");

  o.m_transitions.clear();
  o.m_mouseTrackSpeed = -3;
  o.m_tiltAngle = 15;
  EXPECT_EQ(o.GetStyleAttributes(), " data-mousetrack=\"-3\" data-3dtilt data-tilt-max=\"15\"");
  o.m_mouseTrackSpeed = 0;
  o.m_tiltAngle = -20;
  EXPECT_EQ(o.GetStyleAttributes(), " data-3dtilt data-tilt-max=\"20\" data-tilt-reverse=\"true\"");
}

TEST(StyleAttributes, KeyFrameSetsSpreadOverTheScrollRange) {
  Catalogue catalogue;
  catalogue.Add("fade", {CAnimationKeyFrame(0, "opacity", "0"), CAnimationKeyFrame(50, "color", "#00FF00"),
                         CAnimationKeyFrame(100, "opacity", "1"),
                         CAnimationKeyFrame(100, "transform", "5,2,2,0,0,1,2")});
  CLoomObject o;
  o.m_tiltAngle = 4;
  // Earlier scroll transitions are dropped, later ones not looked at.
  o.m_transitions = {Transition(9, "opacity", "1"), Transition(9, "animation-name", "fade"),
                     Transition(9, "color", "red")};
  EXPECT_EQ(o.GetStyleAttributes(),
            " data-0p-top=\"transform:translate(1px,2px) scale(2,2) skewX(0deg) skewY(0deg) "
            "rotate(5deg);opacity:1;\""
            " data-50p-top=\"color:rgba(0,255,0,1.0);\" data-100p-top=\"opacity:0;\""
            " data-3dtilt data-tilt-max=\"4\"");

  o.m_tiltAngle = 0;
  o.m_transitions = {Transition(9, "animation-name", "fade", 10, 2, 4)};  // centre: N = O + U/2 - 25
  EXPECT_EQ(o.GetStyleAttributes(),
            " data--15p-center=\"transform[swing]:translate(1px,2px) scale(2,2) skewX(0deg) skewY(0deg) "
            "rotate(5deg);opacity[swing]:1;\" data-10p-center=\"color[swing]:rgba(0,255,0,1.0);\""
            " data-35p-center=\"opacity[swing]:0;\"");
  o.m_transitions = {Transition(9, "animation-name", "fade", 0, 0, 6)};
  EXPECT_TRUE(o.GetStyleAttributes().StartsWith(" data--0p-center-top=")) << o.GetStyleAttributes();
  o.m_transitions = {Transition(9, "animation-name", "fade", 0, 0, 8)};
  EXPECT_TRUE(o.GetStyleAttributes().StartsWith(" data-0p-start=")) << o.GetStyleAttributes();

  o.m_transitions = {Transition(9, "opacity", "1"), Transition(9, "animation-name", "nope")};
  o.m_mouseTrackSpeed = 2;
  EXPECT_EQ(o.GetStyleAttributes(), " data-mousetrack=\"2\"");
}

// ---- In a browser ------------------------------------------------------------------

namespace {

const char* const kChromium = "/usr/bin/chromium";

// Loads the page at the window width and returns the "key=value" lines the
// page's script wrote into its <pre id="out">.
std::map<std::string, std::string> Computed(const loomtest::TempDir& dir, const wxString& page, int width) {
  std::map<std::string, std::string> values;
  const std::string command = std::string(kChromium) +
                              " --headless --no-sandbox --disable-gpu --disable-quic --no-first-run"
                              " --disable-background-networking --disable-component-update --disable-sync"
                              " --user-data-dir='" +
                              dir.File("profile").utf8_string() + "' --window-size=" + std::to_string(width) +
                              ",800 --dump-dom 'file://" + page.utf8_string() + "' 2>/dev/null";
  std::string dom;
  if (loomtest::RunCommand(command, &dom) != 0) return values;
  const size_t start = dom.find("<pre id=\"out\">");
  const size_t end = dom.find("</pre>", start);
  if (start == std::string::npos || end == std::string::npos) return values;
  std::istringstream lines(dom.substr(start + 14, end - start - 14));
  std::string line;
  while (std::getline(lines, line)) {
    const size_t eq = line.find('=');
    if (eq != std::string::npos) values[line.substr(0, eq)] = line.substr(eq + 1);
  }
  return values;
}

}  // namespace

TEST(BrowserCss, LayoutTransitionAndAnimationAtTwoWidths) {
  LOOM_REQUIRE_TOOL_IF(wxFileExists(kChromium), "chromium (/usr/bin/chromium)");

  Catalogue catalogue;
  catalogue.Add("pulse", {CAnimationKeyFrame(0, "opacity", "0.25"), CAnimationKeyFrame(100, "opacity", "1")});

  auto box = Make("Box", "768");
  box->m_breakpointEasy.visibility = 1;
  auto text = Make("Words", "768");
  text->m_breakpointEasy.margins = "1|2|3|4";
  text->m_breakpointEasy.alignment = 2;
  text->m_breakpointEasy.fontSize = 24;
  text->m_breakpointEasy.paddings = "6|0|0|0";
  auto masonry = Make<CTestCardContainerKind>("Masonry", "768");
  masonry->m_breakpointEasy.columns = 3;
  masonry->mode = 3;
  masonry->gutter = 10;
  auto rows = Make<CTestCardContainerKind>("Rows", "768");
  rows->m_breakpointEasy.columns = 3;
  rows->mode = 4;
  rows->gap = 20;
  auto grid = Make<CTestFlexGridKind>("Grid", "768");
  grid->m_breakpointEasy.columns = 1;
  grid->areas = "head head\nnav main";
  grid->rowGap = 7;

  CLoomObject moving;
  moving.SetName("Moving");
  moving.m_transitions = {Transition(0, "transform", "0,1.0,1.0,0,0,30,0", 500, 1),
                          Transition(0, "width", "120", 250), Transition(6, "width", "300", 250)};
  CLoomObject animated;
  animated.SetName("Pulse");
  animated.m_animations = {Animation("pulse", 2000, 0, -1, 1, 1)};

  wxString css =
      "body { margin: 0; }\n#Box { display: block; }\n"
      "#Words { margin: 5px; text-align: left; font-size: 10px; }\n"
      "#Masonry .grid-item { display: block; }\n#Rows { display: flex; }\n"
      "#Grid { display: grid; grid-template-areas: \"head head\" \"nav main\"; }\n";
  css += box->GetLayoutCSS() + text->GetLayoutCSS() + masonry->GetLayoutCSS() + rows->GetLayoutCSS() +
         grid->GetLayoutCSS();
  css += moving.GetTransitionRules(false);
  css +=
      catalogue.sets.GetSet(0).GetKeyframesCss() + "#Pulse\r\n{\r\n" + animated.GetAnimationCss() + "}\r\n";

  const wxString html =
      "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><style>\n" + css +
      "</style></head><body>\n<div id=\"Box\">box</div><div id=\"Words\">words</div>\n"
      "<div id=\"Masonry\"><div class=\"grid-item\">a</div></div>\n"
      "<div id=\"Rows\"><div class=\"card\">a</div></div>\n"
      "<div id=\"Grid\"><div>h</div></div>\n<div id=\"Moving\">m</div><div id=\"Pulse\">p</div>\n"
      "<pre id=\"out\"></pre>\n<script>\n"
      "function cs(sel, p) { return getComputedStyle(document.querySelector(sel)).getPropertyValue(p); }\n"
      "var r = [\n"
      " 'box.display=' + cs('#Box', 'display'),\n"
      " 'words.margin=' + cs('#Words', 'margin'),\n"
      " 'words.align=' + cs('#Words', 'text-align'),\n"
      " 'words.size=' + cs('#Words', 'font-size'),\n"
      " 'words.padding=' + cs('#Words', 'padding-top'),\n"
      " 'masonry.width=' + cs('#Masonry .grid-item', 'width'),\n"
      " 'rows.basis=' + cs('#Rows .card', 'flex-basis'),\n"
      " 'rows.max=' + cs('#Rows .card', 'max-width'),\n"
      " 'grid.areas=' + cs('#Grid', 'grid-template-areas'),\n"
      " 'grid.gap=' + cs('#Grid', 'row-gap'),\n"
      " 'moving.transform=' + cs('#Moving', 'transform'),\n"
      " 'moving.width=' + cs('#Moving', 'width'),\n"
      " 'moving.property=' + cs('#Moving', 'transition-property'),\n"
      " 'moving.duration=' + cs('#Moving', 'transition-duration'),\n"
      " 'moving.timing=' + cs('#Moving', 'transition-timing-function'),\n"
      " 'pulse.name=' + cs('#Pulse', 'animation-name'),\n"
      " 'pulse.duration=' + cs('#Pulse', 'animation-duration'),\n"
      " 'pulse.count=' + cs('#Pulse', 'animation-iteration-count'),\n"
      " 'pulse.fill=' + cs('#Pulse', 'animation-fill-mode'),\n"
      " 'pulse.state=' + cs('#Pulse', 'animation-play-state'),\n"
      " 'pulse.opacity=' + cs('#Pulse', 'opacity')\n"
      "];\ndocument.getElementById('out').textContent = r.join('\\n');\n</script></body></html>\n";

  loomtest::TempDir dir;
  const wxString page = dir.File("page.html");
  ASSERT_TRUE(loomtest::WriteText(page, html.utf8_string()));

  auto narrow = Computed(dir, page, 600);
  auto wide = Computed(dir, page, 1000);
  ASSERT_FALSE(narrow.empty()) << "chromium gave no DOM";
  ASSERT_FALSE(wide.empty()) << "chromium gave no DOM";

  EXPECT_EQ(narrow["box.display"], "none");
  EXPECT_EQ(wide["box.display"], "block");
  EXPECT_EQ(narrow["words.margin"], "1px 2px 3px 4px");
  EXPECT_EQ(wide["words.margin"], "5px");
  EXPECT_EQ(narrow["words.align"], "center");
  EXPECT_EQ(wide["words.align"], "left");
  EXPECT_EQ(narrow["words.size"], "32px");  // 24 points
  EXPECT_EQ(wide["words.size"], "10px");
  EXPECT_EQ(narrow["words.padding"], "6px");
  // (600 - 22) / 3, in the browser's 1/64 px layout units
  EXPECT_NEAR(std::stod(narrow["masonry.width"].empty() ? "0" : narrow["masonry.width"]), 192.667, 0.02);
  EXPECT_EQ(wide["masonry.width"], "1000px");
  EXPECT_EQ(narrow["rows.basis"], "33.33%");
  EXPECT_EQ(narrow["rows.max"], "calc(33.33% - 20px)");
  EXPECT_EQ(wide["rows.basis"], "auto");
  EXPECT_EQ(narrow["grid.areas"], "\"head\" \"nav\" \"main\"");
  EXPECT_EQ(wide["grid.areas"], "\"head head\" \"nav main\"");
  EXPECT_EQ(narrow["grid.gap"], "7px");

  for (auto* values : {&narrow, &wide}) {
    auto& v = *values;
    EXPECT_EQ(v["moving.transform"], "matrix(1, 0, 0, 1, 30, 0)");
    EXPECT_EQ(v["moving.width"], "120px");
    EXPECT_EQ(v["moving.property"], "transform, width");
    EXPECT_EQ(v["moving.duration"], "0.5s, 0.25s");
    EXPECT_EQ(v["moving.timing"], "ease, linear");
    EXPECT_EQ(v["pulse.name"], "pulse");
    EXPECT_EQ(v["pulse.duration"], "2s");
    EXPECT_EQ(v["pulse.count"], "infinite");
    EXPECT_EQ(v["pulse.fill"], "forwards");
    EXPECT_EQ(v["pulse.state"], "paused");
    EXPECT_EQ(v["pulse.opacity"], "0.25");
  }
}
