// Event action statements, the class-switch statement, the questions which
// actions and features an object uses, the scroll-view and listener scripts
// and the publication of the files that actions name.

#include "core/ObjectKind.h"
#include "core/browser/EventTestKinds.h"
#include "support/TestHelpers.h"
#include "util/LoomAppServices.h"
#include "support/StandIns.h"

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

LOOM_EVENT_TEST_KINDS();

using eventtest::MakeEvent;
using eventtest::Site;
using Rel = CLoomObject::ContainerRelations;
using Set = CLoomObject::EventTargetSettings;


// A page with one object of every kind the statements tell apart.
struct ActionSite : Site {
  ActionSite() {
    Add<CEventTestKind>("Box");
    Add<CEventTestKind>("Wrapped").wrapper = true;
    Add<CTestDialogKind>("BsModal").Relation(Rel::kModal, 1);
    Add<CTestDialogKind>("UiDialog").Relation(Rel::kModal, 0);
    Add<CTestLayerKind>("Light").Relation(Rel::kLayerMode, 8);
    Add<CTestLayerKind>("PanelLayer").Relation(Rel::kLayerMode, 7);
    Add<CTestPanelMenuKind>("PanelMenu");
    Add<CTestOverlayMenuKind>("Overlay");
    Add<CTestToastKind>("Toast");
    Add<CTestCardKind>("Card").Relation(Rel::kCardModalMode, 1).Text(Set::kCardPopoverElement, "CardPop");
    Add<CTestToolTipKind>("Tip").Text(Set::kTooltipTarget, "TipHost");
    Add<CTestToolTipKind>("BsTip").Set(Set::kTooltipStyle, 1).Text(Set::kTooltipTarget, "TipHost");
    Add<CTestCarouselKind>("CarFull").Set(Set::kCarouselFullPage, 1);
    Add<CTestCarouselKind>("CarBs").Set(Set::kCarouselBootstrap, 1);
    Add<CTestCarouselKind>("CarPlain").Set(Set::kCarouselEffectMode, 4);
    Add<CTestCarouselKind>("CarFx").Set(Set::kCarouselEffectMode, 5);
    Add<CTestCardContainerKind>("Cards").Set(Set::kCardContainerLayout, 5);
    Add<CTestCardContainerKind>("CardsSwiper").Set(Set::kCardContainerLayout, 9);
    Add<CTestYouTubeKind>("Yt");
    Add<CTestVimeoKind>("Vim");
    Add<CTestLottieKind>("Lot");
    Add<CTestLogoKind>("LogoText").Set(Set::kLogoAnimatedText, 1);
    Add<CTestLogoKind>("LogoSvg");
    Add<CTestAnimatedHeadlineKind>("HeadSvg").Set(Set::kHeadlineSvg, 1);
    Add<CTestAnimatedHeadlineKind>("HeadText");
    Add<CTestShapeKind>("Shape");
    Add<CTestPolygonKind>("Poly");
    Add<CTestSlideShowKind>("Swipe").Set(Set::kSlideShowEngine, 8);
    Add<CTestSlideShowKind>("BsShow").Set(Set::kSlideShowEngine, 4);
    Add<CTestSlideShowKind>("Slides");
    Add<CTestProgressbarKind>("Bar0");
    Add<CTestProgressbarKind>("Bar1").Set(Set::kProgressbarStyle, 1);
    Add<CTestProgressbarKind>("Bar2").Set(Set::kProgressbarStyle, 2);
    Add<CTestLabelKind>("Label");
    Add<CTestHeadingKind>("Heading");
    Add<CTestTextKind>("Text");
    Add<CTestEditboxKind>("Edit");
    Add<CTestComboboxKind>("Combo");
    Add<CTestButtonKind>("Check");
    Add<CTestButtonKind>("Radio").Set(Set::kButtonKind, 1);
    Add<CTestButtonKind>("Push").Set(Set::kButtonKind, 2);
    Add<CTestFlipSwitchKind>("Flip");
    Add<CTestSliderKind>("Slider");
    Add<CTestBadgeKind>("Badge");
    Add<CTestFileUploadKind>("Upload").Set(Set::kFileUploadButton, 1);
    Add<CTestFileUploadKind>("Upload2");
    Add<CTestIconButtonKind>("JqBtn");
  }
};

struct StatementCase {
  int action;
  const char* target;
  const char* expected;
  // Optional field values.
  const char* value = "";
  int effect = 0;
  int easing = 0;
  int length = 500;
};

CEventEx EventOf(const StatementCase& c) {
  CEventEx event = MakeEvent("onclick", c.action, c.target);
  event.m_value = c.value;
  event.m_effect = c.effect;
  event.m_easing = c.easing;
  event.m_length = c.length;
  return event;
}

const std::vector<StatementCase>& StatementCases() {
  static const std::vector<StatementCase> cases = {
      // Show and Hide by target category.
      {kEventShow, "Box", "ShowObject('Box', 1)"},
      {kEventHide, "Box", "ShowObject('Box', 0)"},
      {kEventShow, "(self)", "ShowObject('Owner', 1)"},
      {kEventShow, "Wrapped", "ShowObject('lw_Wrapped', 1)"},
      {kEventHide, "Nobody", "ShowObject('Nobody', 0)"},
      {kEventShow, "BsModal", "$('#BsModal').modal('show')"},
      {kEventHide, "BsModal", "$('#BsModal').modal('hide')"},
      {kEventShow, "UiDialog", "$('#UiDialog').dialog('open')"},
      {kEventHide, "UiDialog", "$('#UiDialog').dialog('close')"},
      {kEventShow, "PanelLayer", "ShowPanel('PanelLayer', event)"},
      {kEventHide, "PanelMenu", "HidePanel('PanelMenu', event)"},
      {kEventShow, "Overlay", "$.overlay.show($('#Overlay-overlay'))"},
      {kEventHide, "Overlay", "$.overlay.hide($('#Overlay-overlay'))"},
      {kEventShow, "Light", "openLightboxLight()"},
      {kEventHide, "Light", "closeLightboxLight()"},
      {kEventShow, "Card", "$('#CardPop').popover('show')"},
      {kEventHide, "Card", "$('#CardPop').popover('hide')"},
      {kEventShow, "Tip", "$('#TipHost').tooltip('open')"},
      {kEventHide, "Tip", "$('#TipHost').tooltip('close')"},
      {kEventShow, "BsTip", "bootstrap.Tooltip.getInstance('#TipHost').show()"},
      {kEventHide, "BsTip", "bootstrap.Tooltip.getInstance('#TipHost').hide()"},
      {kEventShow, "Toast", "$('#Toast').toast('show')"},
      {kEventHide, "Toast", "$('#Toast').toast('hide')"},
      // Effects on special targets are plain show and hide.
      {kEventShowEffect, "BsModal", "$('#BsModal').modal('show')", "", 2},
      {kEventHideEffect, "Toast", "$('#Toast').toast('hide')", "", 2},
      {kEventShowEffect, "PanelMenu", "ShowPanel('PanelMenu', event)", "", 2},
      {kEventHideEffect, "Light", "closeLightboxLight()", "", 2},
      // Effects elsewhere; the easing argument only when it is not linear.
      {kEventShowEffect, "Box", "ShowObjectWithEffect('Box', 1, 'bounce', 400)", "", 2, 0, 400},
      {kEventHideEffect, "Wrapped", "ShowObjectWithEffect('lw_Wrapped', 0, 'slidedown', 250, 'easeInQuad')",
       "", 20, 3, 250},
      // Toggle.
      {kEventToggle, "BsModal", "$('#BsModal').modal('toggle')"},
      {kEventToggle, "Card", "$('#CardPop').popover('toggle')"},
      {kEventToggle, "Tip", "$('#TipHost').tooltip('open')"},
      {kEventToggle, "BsTip", "bootstrap.Tooltip.getInstance('#TipHost').toggle()"},
      {kEventToggle, "PanelMenu", "TogglePanel('PanelMenu', event)"},
      {kEventToggle, "Box", "Toggle('Box', 'fade', 300, 'swing')", "", 10, 1, 300},
      {kEventToggle, "Light", "Toggle('Light', 'blindhorizontal', 500)"},
      // Other actions.
      {kEventSetImage, "Box", "SetImage('Box','https://example.com/a.png')", "https://example.com/a.png"},
      {kEventSetImage, "Box", "SetImage('Box','images/photo 1.jpg')", "/home/me/pictures/photo 1.jpg"},
      {kEventSetImage, "Box", "SetImage('Box','notes.txt')", "/home/me/notes.txt"},
      {kEventSetClass, "Box", "SetClass('#Box','big')", "big"},
      {kEventSetClass, "Wrapped", "SetClass('#lw_Wrapped','big')", "big"},
      {kEventSetClass, "Nobody", "", "big"},
      {kEventToggleClass, "Box", "ToggleStyle('Box', 'on', 250, 'linear')", "on", 0, 0, 250},
      {kEventCss3AnimationPause, "Wrapped", "AnimationPause('lw_Wrapped')"},
      {kEventCss3AnimationResume, "Box", "AnimationResume('Box')"},
      {kEventLink, "Box", "window.location.href='https://example.org/?a=1'", "https://example.org/?a=1"},
      {kEventFormSubmit, "Form1", "document.getElementById('Form1').submit()"},
      {kEventFormReset, "Form1", "document.getElementById('Form1').reset()"},
      {kEventDisable, "JqBtn", "$('#JqBtn').button('option','disabled',true)"},
      {kEventEnable, "JqBtn", "$('#JqBtn').button('option','disabled',false)"},
      {kEventEnable, "Upload", "document.getElementById('Upload-file').disabled=false"},
      {kEventDisable, "Upload2", "document.getElementById('Upload2').disabled=true"},
      {kEventDisable, "Box", "document.getElementById('Box').disabled=true"},
      {kEventEcommerce, "Box", ""},
      {kEventTimerStart, "My Timer-1", "TimerStartMyTimer1()"},
      {kEventTimerStop, "Clock", "TimerStopClock()"},
      {kEventToggleDarkScheme, "Box",
       "document.documentElement.classList.toggle('darktheme');setCookie('darktheme', "
       "document.documentElement.classList.contains('darktheme') ? 'true' : '', 7)"},
      {kEventPrintDocument, "Box", "window.print()"},
      {kEventPrintElement, "Wrapped", "printElement('lw_Wrapped')"},
      {kEventClipboardCopy, "Edit", "navigator.clipboard.writeText(document.getElementById('Edit').value)"},
      {kEventClipboardCopy, "Box", "navigator.clipboard.writeText(document.getElementById('Box').innerText)"},
      {kEventClipboardPaste, "Label",
       "navigator.clipboard.readText().then(text => document.getElementById('Label').value = text)"},
      {kEventClipboardPaste, "Nobody",
       "navigator.clipboard.readText().then(text => document.getElementById('Nobody').innerText = text)"},
      // Media.
      {kEventMediaPlay, "CarFull", ""},
      {kEventMediaPlay, "CarBs", "bootstrap.Carousel.getInstance('#CarBs').cycle()"},
      {kEventMediaStop, "CarBs", "bootstrap.Carousel.getInstance('#CarBs').pause()"},
      {kEventMediaPause, "CarPlain", "$('#CarPlain').carousel('stop')"},
      {kEventMediaPlay, "CarFx", "$('#CarFx').carouseleffects('start')"},
      {kEventMediaPlay, "Cards", "$('#Cards').trigger('play.owl.autoplay')"},
      {kEventMediaStop, "Cards", "$('#Cards').trigger('stop.owl.autoplay')"},
      {kEventMediaPlay, "Yt", "playerYt.playVideo()"},
      {kEventMediaStop, "Yt", "playerYt.pauseVideo()"},
      {kEventMediaPause, "Vim", "playerVim.pause()"},
      {kEventMediaStop, "Lot", "document.getElementById('Lot').stop()"},
      {kEventMediaStop, "LogoText", "$('#LogoText').animatetext('stop')"},
      {kEventMediaPlay, "LogoSvg", "$('#LogoSvg svg').animatesvg('animate')"},
      {kEventMediaPause, "HeadSvg", "$('#HeadSvg svg').animatesvg('stop')"},
      {kEventMediaPlay, "HeadText", "$('#HeadText').animatetext('start')"},
      {kEventMediaPlay, "Shape", "$('#Shape').animatesvg('animate')"},
      {kEventMediaStop, "Poly", "$('#Poly').animatesvg('stop')"},
      {kEventMediaPlay, "Box", "PlayAudio('Box')"},
      {kEventMediaPause, "Nobody", "PauseAudio('Nobody')"},
      {kEventMediaStop, "Box", "StopAudio('Box')"},
      // Slides.
      {kEventSlideShowNext, "CardsSwiper", "document.querySelector('#CardsSwiper').swiper.slideNext()"},
      {kEventSlideShowPrevious, "Cards", "$('#Cards').owlCarousel('prev')"},
      {kEventSlideShowNext, "CarFull", "$.fn.fullpage.moveSectionDown()"},
      {kEventSlideShowPrevious, "CarFull", "$.fn.fullpage.moveSectionUp()"},
      {kEventSlideShowPrevious, "CarBs", "bootstrap.Carousel.getInstance('#CarBs').prev()"},
      {kEventSlideShowNext, "CarPlain", "$('#CarPlain').carousel('next')"},
      {kEventSlideShowPrevious, "CarFx", "$('#CarFx').carouseleffects('prev')"},
      {kEventSlideShowPrevious, "Swipe", "document.querySelector('#Swipe').swiper.slidePrev()"},
      {kEventSlideShowNext, "BsShow", "bootstrap.Carousel.getInstance('#BsShow').next()"},
      {kEventSlideShowNext, "Slides", "$('#Slides').slideshow('nextimage')"},
      {kEventSlideShowPrevious, "Slides", "$('#Slides').slideshow('previmage')"},
      {kEventSlideShowNext, "Box", ""},
      {kEventSlideShowNext, "Nobody", ""},
      // Set Value.
      {kEventSetValue, "Bar0", "$('#Bar0').progressbar('option','value',40)", "40"},
      {kEventSetValue, "Bar1", "document.querySelector('#Bar1 .progress-bar').style.width='40%'", "40"},
      {kEventSetValue, "Bar2", "document.querySelector('#Bar2').style.setProperty('--percentage', 40)", "40"},
      {kEventSetValue, "Label", "document.querySelector('#Label').innerText='Hi'", "Hi"},
      {kEventSetValue, "Heading", "document.querySelector('#Heading').innerText='Hi'", "Hi"},
      {kEventSetValue, "Text", "document.querySelector('#Text').innerHTML='Hi'", "Hi"},
      {kEventSetValue, "Edit", "document.querySelector('#Edit').value='v'", "v"},
      {kEventSetValue, "Combo", "document.querySelector('#Combo').value='v'", "v"},
      {kEventSetValue, "Check", "document.querySelector('#Check').checked=true", "true"},
      {kEventSetValue, "Radio", "document.querySelector('#Radio').checked=false", "false"},
      {kEventSetValue, "Flip", "document.querySelector('#Flip').checked=1", "1"},
      {kEventSetValue, "Push", "document.querySelector('#Push').value='Go'", "Go"},
      {kEventSetValue, "Slider", "$('#Slider').slider('option','value',7.5)", "7.5"},
      {kEventSetValue, "Badge", "document.querySelector('#Badge-text').innerText='3'", "3"},
      {kEventSetValue, "Box", "", "3"},
      // A value the statement writes bare becomes a string when it is no
      // number, so the statement stays valid script.
      {kEventSetValue, "Check", "document.querySelector('#Check').checked='yes please'", "yes please"},
      {kEventSetValue, "Bar0", "$('#Bar0').progressbar('option','value','')", ""},
      // Kinds outside the table.
      {kEventActionCount, "Box", ""},
      {-1, "Box", ""},
  };
  return cases;
}

class ObjectEventsTest : public ::testing::Test {
 protected:
  void SetUp() override { CLoomObject::ResetPublishedNames(); }
  ActionSite site;
};

// Syntax-checks each script with node and returns the ones it refuses. Each
// script is compiled on its own without running (what `node --check` does,
// in one node process for all of them); then `node --check` itself reads
// them all, each wrapped in a function of its own.
std::vector<std::string> NodeCheck(const std::vector<wxString>& scripts) {
  loomtest::TempDir dir;
  std::vector<std::string> failures;
  std::string files;
  std::string combined;
  for (size_t i = 0; i < scripts.size(); ++i) {
    const wxString path = dir.File(wxString::Format("s%03zu.js", i));
    loomtest::WriteText(path, std::string(scripts[i].utf8_str()));
    files += " '" + path.ToStdString() + "'";
    combined +=
        "function script" + std::to_string(i) + "(event) {\n" + std::string(scripts[i].utf8_str()) + "\n}\n";
  }
  const std::string checker =
      "const fs = require('fs'), vm = require('vm');"
      "process.argv.slice(1).forEach((f, i) => {"
      "  try { new vm.Script(fs.readFileSync(f, 'utf8'), {filename: f}); } catch (e) { console.log(i); }"
      "});";
  std::string output;
  loomtest::RunCommand("node -e \"" + checker + "\"" + files, &output);
  size_t start = 0;
  while (start < output.size()) {
    size_t end = output.find('\n', start);
    if (end == std::string::npos) end = output.size();
    const std::string line = output.substr(start, end - start);
    if (!line.empty()) failures.push_back(std::string(scripts[std::stoul(line)].utf8_str()));
    start = end + 1;
  }
  const wxString all = dir.File("all.js");
  loomtest::WriteText(all, combined);
  std::string message;
  if (loomtest::RunCommand("node --check '" + all.ToStdString() + "' 2>&1", &message) != 0) {
    failures.push_back("node --check of all scripts: " + message);
  }
  return failures;
}

}  // namespace

TEST_F(ObjectEventsTest, StatementsForEveryActionAndTargetKind) {
  for (const StatementCase& c : StatementCases()) {
    CEventEx event = EventOf(c);
    const CEventEx before = event;
    EXPECT_EQ(site.owner->GetActionScript(event), wxString::FromUTF8(c.expected))
        << "action " << c.action << " on " << c.target;
    EXPECT_TRUE(event == before);
  }
}

TEST_F(ObjectEventsTest, MoveAnimateAndRotateWriteTheirNumbers) {
  CEventEx move = MakeEvent("onclick", kEventMove, "Wrapped");
  move.m_x = 10;
  move.m_y = -20;
  EXPECT_EQ(site.owner->GetActionScript(move), "MoveObject('lw_Wrapped',10,-20)");

  CEventEx animate = MakeEvent("onclick", kEventAnimateJs, "Box");
  animate.m_left = "10px";
  animate.m_top = "20px";
  animate.m_width = "+=5";
  animate.m_opacity = "0.5";
  animate.m_duration = 800;
  animate.m_angle = "swing";
  EXPECT_EQ(site.owner->GetActionScript(animate),
            "Animate('Box', '10px', '20px', '+=5', '', '0.5', 800, 'swing')");

  CEventEx rotate = MakeEvent("onclick", kEventRotate, "Box");
  rotate.m_angle = "45";
  EXPECT_EQ(site.owner->GetActionScript(rotate), "Rotate('Box', 45)");
  rotate.m_angle = "-12.5";
  EXPECT_EQ(site.owner->GetActionScript(rotate), "Rotate('Box', -12.5)");

  CEventEx css = MakeEvent("onclick", kEventAnimateCss3, "Box");
  css.m_value = "bounceIn";
  css.m_length = 100;
  css.m_duration = 900;
  EXPECT_EQ(site.owner->GetActionScript(css), "AnimateCss('Box', 'bounceIn', 100, 900)");
}

TEST_F(ObjectEventsTest, JavascriptCodeIsWrittenAsTypedWithItsIdsReplaced) {
  CEventEx event = MakeEvent("onclick", kEventJavascript, "(self)");
  event.m_code = "alert(\"a & b\");";
  EXPECT_EQ(site.owner->GetActionScript(event), "alert(\"a & b\");");
  event.m_code = "$('#$ID$').hide(); log('$ID$')";
  EXPECT_EQ(site.owner->GetActionScript(event), "$('#Owner').hide(); log('Owner')");
}

TEST_F(ObjectEventsTest, DisplayToggleTargetsShowWithTheFadeFunction) {
  site.doc.m_hideWithDisplay = true;
  EXPECT_EQ(site.owner->GetActionScript(MakeEvent("onclick", kEventShow, "Box")),
            "ShowObjectWithEffect('Box', 1, 'fade', 1)");
  EXPECT_EQ(site.owner->GetActionScript(MakeEvent("onclick", kEventHide, "Wrapped")),
            "ShowObjectWithEffect('lw_Wrapped', 0, 'fade', 1)");
  // Modals keep their own form.
  EXPECT_EQ(site.owner->GetActionScript(MakeEvent("onclick", kEventShow, "BsModal")),
            "$('#BsModal').modal('show')");
}

TEST_F(ObjectEventsTest, ShowWithEffectOnAModalKeepsTheEventKind) {
  CEventEx event = MakeEvent("onclick", kEventShowEffect, "BsModal");
  site.owner->m_events.push_back(event);
  site.owner->GetEventAttributes();
  EXPECT_EQ(site.owner->m_events[0].m_action, kEventShowEffect);
  EXPECT_EQ(site.owner->m_events[0].GetActionName(), "Show with Effect");
}

TEST_F(ObjectEventsTest, NamesAndValuesAreEscapedForScriptAndSelectors) {
  const wxString name = wxString::FromUTF8("a\"'&<b\\ c");
  EXPECT_EQ(site.owner->GetActionScript(MakeEvent("onclick", kEventShow, name)),
            "ShowObject('a\\x22\\'\\x26\\x3Cb\\\\ c', 1)");
  // An id inside a selector is CSS-escaped first, then escaped for the literal.
  EXPECT_EQ(site.owner->GetActionScript(MakeEvent("onclick", kEventToggle, "x y")),
            "Toggle('x y', 'blindhorizontal', 500)");
  auto& weird = site.Add<CTestDialogKind>("x y");
  weird.Relation(Rel::kModal, 1);
  EXPECT_EQ(site.owner->GetActionScript(MakeEvent("onclick", kEventShow, "x y")),
            "$('#x\\\\ y').modal('show')");
  // Global names that cannot be identifiers are looked up on window.
  auto& light = site.Add<CTestLayerKind>("my light");
  light.Relation(Rel::kLayerMode, 8);
  EXPECT_EQ(site.owner->GetActionScript(MakeEvent("onclick", kEventShow, "my light")),
            "window['openLightboxmy light']()");
  // Server code stays as typed.
  CEventEx value = MakeEvent("onclick", kEventSetValue, "Edit");
  value.m_value = "<?php echo $total; ?>";
  EXPECT_EQ(site.owner->GetActionScript(value),
            "document.querySelector('#Edit').value='<?php echo $total; ?>'");
}

TEST_F(ObjectEventsTest, NodeAcceptsEveryStatement) {
  LOOM_REQUIRE_TOOL("node");
  std::vector<wxString> scripts;
  auto add = [&](const CEventEx& event) {
    const wxString statement = site.owner->GetActionScript(event);
    if (!statement.empty()) scripts.push_back(statement + ";\n");
  };
  for (const StatementCase& c : StatementCases()) add(EventOf(c));
  // The same statements with hostile names and values.
  const wxString hostile = wxString::FromUTF8("q\"'&<>\\ </script> é\n");
  for (const StatementCase& c : StatementCases()) {
    CEventEx event = EventOf(c);
    event.m_target = hostile;
    event.m_value = hostile;
    event.m_left = event.m_top = event.m_width = event.m_height = event.m_opacity = event.m_angle = hostile;
    add(event);
  }
  for (const char* name : {"Light", "Yt", "Vim"}) {
    auto& o = site.Add<CTestLayerKind>(hostile + name);
    o.Relation(Rel::kLayerMode, 8);
    add(MakeEvent("onclick", kEventShow, hostile + name));
  }
  ASSERT_GT(scripts.size(), 150u);
  const std::vector<std::string> failures = NodeCheck(scripts);
  for (const std::string& failure : failures) ADD_FAILURE() << "node --check refused: " << failure;
}

TEST_F(ObjectEventsTest, ClassSwitchOfTheBase) {
  auto& wrapped = static_cast<CEventTestKind&>(*site.owner);
  EXPECT_EQ(wrapped.GetClassSwitchScript("active"), "SetClass('#Owner','active')");
  wrapped.wrapper = true;
  EXPECT_EQ(wrapped.GetClassSwitchScript("it's"), "SetClass('#lw_Owner','it\\'s')");
}

// ---- UsesAction, UsesEvent, script files ------------------------------------

TEST_F(ObjectEventsTest, UsesActionCountsEventsAndConditions) {
  CLoomObject& o = *site.owner;
  EXPECT_FALSE(o.UsesAction(kEventMediaPlay));
  o.m_events.push_back(MakeEvent("onclick", kEventMediaPlay, "CarBs"));
  EXPECT_FALSE(o.UsesAction(kEventMediaPlay)) << "a Bootstrap carousel plays through Bootstrap";
  o.m_events.push_back(MakeEvent("onclick", kEventMediaPlay, "CarFull"));
  EXPECT_TRUE(o.UsesAction(kEventMediaPlay)) << "counts although its statement is empty";
  EXPECT_FALSE(o.UsesAction(kEventShow));

  CCondition show;
  show.m_action = kConditionShow;
  show.m_target = "Box";
  o.m_conditions.push_back(show);
  EXPECT_TRUE(o.UsesAction(kEventShow));
  EXPECT_FALSE(o.UsesAction(kEventHide));
  EXPECT_FALSE(o.UsesAction(kEventShowEffect));
  EXPECT_FALSE(o.UsesAction(kEventSetClass));
  CCondition setClass;
  setClass.m_action = kConditionSetClass;
  o.m_conditions.push_back(setClass);
  EXPECT_TRUE(o.UsesAction(kEventSetClass));

  // Display-toggle targets need the effect function for plain show and hide.
  site.doc.m_hideWithDisplay = true;
  EXPECT_TRUE(o.UsesAction(kEventShowEffect)) << "through the Show condition";
  EXPECT_FALSE(o.UsesAction(kEventHideEffect));
  o.m_events.push_back(MakeEvent("onclick", kEventHide, "(self)"));
  EXPECT_TRUE(o.UsesAction(kEventHideEffect));
  EXPECT_FALSE(o.UsesAction(kEventToggle));
  EXPECT_FALSE(o.UsesAction(-1));
}

TEST_F(ObjectEventsTest, UsesEventAnswersFeatureNames) {
  CLoomObject& o = *site.owner;
  EXPECT_FALSE(o.UsesEvent("onscrollreveal"));
  o.m_events.push_back(MakeEvent("OnScrollReveal", kEventShow, "Box"));
  EXPECT_FALSE(o.UsesEvent("onscrollreveal")) << "scroll triggers compare exactly";
  o.m_events.push_back(MakeEvent("onscrollhide", kEventShow, "Box"));
  EXPECT_TRUE(o.UsesEvent("onscrollreveal"));
  o.m_events.clear();
  o.m_dividerName[1] = "waves";
  EXPECT_FALSE(o.UsesEvent("onscrollreveal"));
  o.m_dividerShowOnScroll[1] = true;
  EXPECT_TRUE(o.UsesEvent("onscrollreveal"));

  EXPECT_FALSE(o.UsesEvent("video-background"));
  o.m_style.backgroundMode[0] = CLoomStyle::kBackgroundVideo;
  EXPECT_TRUE(o.UsesEvent("video-background"));

  CAnimation animation;
  animation.m_name = "pulse";
  o.m_animations.push_back(animation);
  EXPECT_TRUE(o.UsesEvent("pulse"));
  EXPECT_FALSE(o.UsesEvent("Pulse"));

  CEventEx css = MakeEvent("onmouseover", kEventAnimateCss3, "Box");
  css.m_value = "wobble";
  o.m_events.push_back(css);
  EXPECT_TRUE(o.UsesEvent("wobble"));

  CTransition transition;
  transition.m_property = "animation-name";
  transition.m_value = "spin";
  transition.m_trigger = kTriggerScroll;
  o.m_transitions.push_back(transition);
  EXPECT_FALSE(o.UsesEvent("spin")) << "scroll transitions do not count";
  o.m_transitions[0].m_trigger = kTriggerHover;
  EXPECT_TRUE(o.UsesEvent("spin"));

  CEventEx shop = MakeEvent("ondblclick", kEventEcommerce, "");
  shop.m_y = 0;
  o.m_events.push_back(shop);
  EXPECT_TRUE(o.UsesEvent("ecommerce-ewcid"));
  EXPECT_FALSE(o.UsesEvent("ecommerce-gumroad"));
}

TEST_F(ObjectEventsTest, EventScriptFiles) {
  CLoomObject& o = *site.owner;
  wxArrayString files;
  o.CollectEventScriptFiles(files);
  EXPECT_TRUE(files.empty());
  o.m_events.push_back(MakeEvent("onclick", kEventEcommerce, ""));
  o.CollectEventScriptFiles(files);
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0], "jquery-1.12.4.min.js");
  o.m_events.push_back(MakeEvent("onclick", kEventToggle, "Box"));
  o.CollectEventScriptFiles(files);
  ASSERT_EQ(files.size(), 2u);
  EXPECT_EQ(files[1], "jquery-ui.min.js");
}

// ---- Page scripts -------------------------------------------------------------

TEST_F(ObjectEventsTest, ViewportScriptWithRevealAndHide) {
  CLoomObject& o = *site.owner;
  EXPECT_EQ(o.GetViewportScript(), "");
  o.m_events.push_back(MakeEvent("onclick", kEventShow, "Box"));
  EXPECT_EQ(o.GetViewportScript(), "") << "no scroll triggers";
  o.SetName("My Obj-1");
  o.m_opacity = 75;
  CEventEx fade = MakeEvent("onscrollreveal", kEventShowEffect, "(self)");
  fade.m_effect = 10;
  fade.m_length = 600;
  o.m_events.push_back(fade);
  CEventEx out = MakeEvent("onscrollhide", kEventHideEffect, "(self)");
  out.m_effect = 10;
  out.m_length = 300;
  o.m_events.push_back(out);
  o.m_events.push_back(MakeEvent("onscrollrevealpartial", kEventShow, "Box"));
  site.page->m_disableScrollOnSmallScreens = true;
  site.page->m_scrollDisableWidth = "768";
  site.page->m_scrollDisableBrowsers = "Android|iPhone";
  const wxString expected =
      "   function onScrollMy_Obj_1()\r\n   {\r\n"
      "      if ($(window).width() < 768)\r\n         return;\r\n"
      "      if ((/Android|iPhone/i).test(navigator.userAgent || navigator.vendor))\r\n         return;\r\n"
      "      var $obj = $(\"#My\\\\ Obj-1\");\r\n"
      "      if (!$obj.hasClass(\"in-viewport\") && $obj.inViewPort(false))\r\n      {\r\n"
      "         $obj.addClass(\"in-viewport\");\r\n"
      "         $('#My\\\\ Obj-1').stop().fadeTo(600,0.75);\r\n"
      "      }\r\n"
      "      if (!$obj.hasClass(\"in-viewport\") && $obj.inViewPort(true))\r\n      {\r\n"
      "         $obj.addClass(\"in-viewport\");\r\n"
      "         ShowObject('Box', 1);\r\n"
      "      }\r\n"
      "      else\r\n"
      "      if ($obj.hasClass(\"in-viewport\") && !$obj.inViewPort(true))\r\n      {\r\n"
      "         $obj.removeClass(\"in-viewport\");\r\n"
      "         $('#My\\\\ Obj-1').stop().fadeTo(300,0);\r\n"
      "      }\r\n"
      "   }\r\n"
      "   if (!$('#My\\\\ Obj-1').inViewPort(true))\r\n   {\r\n      $('#My\\\\ "
      "Obj-1').addClass(\"in-viewport\");\r\n   }\r\n"
      "   onScrollMy_Obj_1();\r\n   $(window).scroll(function(event)\r\n   {\r\n      "
      "onScrollMy_Obj_1();\r\n   });\r\n";
  EXPECT_EQ(o.GetViewportScript(), expected);
  EXPECT_FALSE(o.m_scrollView) << "the flag is cleared afterwards";
  // Outside the scroll-view script the same event is an ordinary effect.
  EXPECT_EQ(o.GetActionScript(fade), "ShowObjectWithEffect('My Obj-1', 1, 'fade', 600)");
  if (loomtest::HaveTool("node")) {
    EXPECT_TRUE(NodeCheck({o.GetViewportScript()}).empty());
  }
}

TEST_F(ObjectEventsTest, ViewportScriptWithHideOnly) {
  CLoomObject& o = *site.owner;
  o.m_events.push_back(MakeEvent("onscrollhide", kEventHide, "Box"));
  o.m_events.push_back(MakeEvent("onScrollHide", kEventShow, "Box"));  // not a scroll trigger here
  const wxString expected =
      "   function onScrollOwner()\r\n   {\r\n"
      "      var $obj = $(\"#Owner\");\r\n"
      "      if ($obj.hasClass(\"in-viewport\") && !$obj.inViewPort(true))\r\n      {\r\n"
      "         $obj.removeClass(\"in-viewport\");\r\n"
      "         ShowObject('Box', 0);\r\n"
      "      }\r\n"
      "      else\r\n      if ($obj.inViewPort(false))\r\n      {\r\n"
      "         $obj.addClass(\"in-viewport\");\r\n      }\r\n"
      "   }\r\n"
      "   if (!$('#Owner').inViewPort(true))\r\n   {\r\n      $('#Owner').addClass(\"in-viewport\");\r\n   "
      "}\r\n"
      "   onScrollOwner();\r\n   $(window).scroll(function(event)\r\n   {\r\n      onScrollOwner();\r\n   "
      "});\r\n";
  EXPECT_EQ(o.GetViewportScript(), expected);
}

TEST_F(ObjectEventsTest, ListenerScript) {
  CLoomObject& o = *site.owner;
  EXPECT_EQ(o.GetListenerScript(), "");
  o.m_events.push_back(MakeEvent("onclick", kEventShow, "Box"));
  EXPECT_EQ(o.GetListenerScript(), "");
  o.SetName("My-Obj 1");
  o.m_events.push_back(MakeEvent("ONTOUCHSTART", kEventHide, "Box"));
  o.m_events.push_back(MakeEvent("onAnimationEnd", kEventShow, "Box"));
  CEventEx code = MakeEvent("onanimationend", kEventJavascript, "");
  code.m_code = "done();";
  o.m_events.push_back(code);
  o.m_events.push_back(MakeEvent("ontouchstart", kEventEcommerce, ""));  // an empty statement
  const wxString expected =
      "var el = document.getElementById('My-Obj 1');\r\n"
      "if (el.addEventListener)\r\n{\r\n"
      "   el.addEventListener('animationend', onAnimationEndMyObj_1);\r\n"
      "   el.addEventListener('touchstart', ontouchstartMyObj_1);\r\n"
      "}\r\n"
      "function onAnimationEndMyObj_1(e)\r\n{\r\n"
      "   ShowObject('Box', 1);\r\n"
      "   done();\r\n"
      "}\r\n"
      "function ontouchstartMyObj_1(e)\r\n{\r\n"
      "   ShowObject('Box', 0);\r\n"
      "   ;\r\n"
      "}\r\n";
  EXPECT_EQ(o.GetListenerScript(), expected);
  if (loomtest::HaveTool("node")) {
    EXPECT_TRUE(NodeCheck({expected}).empty());
  }

  // Text objects and cards are addressed through their wrapper.
  auto& text = site.Add<CTestTextKind>("Intro");
  text.m_events.push_back(MakeEvent("ontouchend", kEventShow, "Box"));
  EXPECT_TRUE(text.GetListenerScript().StartsWith("var el = document.getElementById('lw_Intro');\r\n"));
}

// ---- Files named by actions ----------------------------------------------------

namespace {
class CapturingLog : public wxLog {
 public:
  std::vector<wxString> errors;

 protected:
  void DoLogTextAtLevel(wxLogLevel level, const wxString& text) override {
    if (level == wxLOG_Error) errors.push_back(text);
  }
};
}  // namespace

TEST_F(ObjectEventsTest, PublishEventFilesCopiesLocalImages) {
  loomtest::TempDir source;
  loomtest::TempDir output;
  ASSERT_TRUE(loomtest::WriteText(source.File("pic.png"), "PNG1"));
  ASSERT_TRUE(loomtest::WriteText(source.File("shop.jpg"), "JPG1"));
  CLoomObject& o = *site.owner;
  CEventEx image = MakeEvent("onclick", kEventSetImage, "Box");
  image.m_value = source.File("pic.png");
  o.m_events.push_back(image);
  CEventEx web = MakeEvent("onclick", kEventSetImage, "Box");
  web.m_value = "https://example.com/x.png";
  o.m_events.push_back(web);
  CEventEx missing = MakeEvent("onclick", kEventSetImage, "Box");
  missing.m_value = source.File("gone.png");
  o.m_events.push_back(missing);
  CEventEx shop = MakeEvent("onclick", kEventEcommerce, "");
  shop.m_y = 4;
  shop.m_code = "id1|||||9.99||" + source.File("shop.jpg") + "|Pizza";
  o.m_events.push_back(shop);

  auto* log = new CapturingLog;
  wxLog* previous = wxLog::SetActiveTarget(log);
  EXPECT_TRUE(o.PublishEventFiles(output.Path()));
  wxLog::FlushActive();
  wxLog::SetActiveTarget(previous);
  EXPECT_EQ(loomtest::ReadText(output.File("images/pic.png")), "PNG1");
  EXPECT_EQ(loomtest::ReadText(output.File("images/shop.jpg")), "JPG1");
  ASSERT_EQ(log->errors.size(), 1u);
  EXPECT_TRUE(log->errors[0].Contains("gone.png"));
  delete log;

  // Publishing again overwrites.
  ASSERT_TRUE(loomtest::WriteText(source.File("pic.png"), "PNG2"));
  EXPECT_TRUE(o.PublishEventFiles(output.Path()));
  EXPECT_EQ(loomtest::ReadText(output.File("images/pic.png")), "PNG2");
}
