// The built-in action script "lmr13.min.js" (with the rotate plug-in
// "lw.rotate.min.js") in headless Chromium: a page with
// jQuery, jQuery UI and the script holds buttons whose click handlers are the
// statements the event writer makes for each action kind; clicking each one
// makes the expected change to the page. The carried copy is the program's
// own minification of the readable script.

#include "generator/HtmlGenerator.h"

#include "core/browser/EventTestKinds.h"
#include "markup/JavaScriptMinify.h"
#include "support/BrowserHarness.h"
#include "support/TestHelpers.h"
#include "util/BuiltinFiles.h"
#include "util/Escaping.h"
#include "util/LoomAppServices.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

LOOM_EVENT_TEST_KINDS();

using eventtest::MakeEvent;

// One button of the page: its click handler, the elements it acts on, and a
// script expression read after the click with the value it must have.
struct ClickCase {
  std::string name;
  wxString onclick;
  std::string html;
  std::string check;
  std::string expected;
};

// The click handler the event writer makes for one event of a button.
wxString Handler(eventtest::Site& site, const CEventEx& event) {
  site.owner->m_events.assign({event});
  return site.owner->GetEventAttributes();
}

CEventEx Event(int action, const wxString& target, const std::function<void(CEventEx&)>& set = {}) {
  CEventEx event = MakeEvent("onclick", action, target);
  event.m_easing = 0;
  event.m_effect = 10;
  event.m_length = 100;
  event.m_duration = 100;
  if (set) set(event);
  return event;
}

std::string Utf8(const wxString& text) { return std::string(text.utf8_str()); }

// Writes a page with the libraries, the action script and a button per case,
// runs it in Chromium and gives the line "missing=" + the names of action
// functions the script lacks, then the value of each case's check.
void RunClicks(const std::vector<ClickCase>& cases, const std::vector<std::string>& libraries,
               std::vector<std::string>& results) {
  loomtest::TempDir folder;
  std::string includes;
  std::vector<std::string> files = libraries;
  files.push_back("lmr13.min.js");
  for (const std::string& name : files) {
    std::string bytes;
    ASSERT_TRUE(GetBuiltinFile(wxString::FromUTF8(name), bytes)) << name;
    loomtest::WriteText(folder.File(wxString::FromUTF8(name)), bytes);
    includes += "<script src=\"" + name + "\"></script>\n";
  }
  std::string page =
      "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">\n"
      "<style>@keyframes pulse { from { opacity: 0 } to { opacity: 1 } } .visibility-hidden { visibility: "
      "hidden; }"
      "</style>\n" +
      includes +
      "<script>\n"
      "function E(id) { return document.getElementById(id); }\n"
      "if ($.fx) $.fx.off = true;\n"
      "var panelCalls = [];\n"
      "$.panel = { show: function(p) { panelCalls.push('show:' + p.attr('id')); },"
      " hide: function(p) { panelCalls.push('hide:' + p.attr('id')); } };\n"
      "var printLog = '';\n"
      "window.print = function() { printLog = ['Printed', 'Other', 'Wrap'].map(function(id) {"
      " return E(id).classList.contains('lw-print-hide'); }).slice(0, 2).join(',') + ',' +"
      " (document.querySelectorAll('.lw-print-hide').length > 2); };\n"
      "var openLog = '';\n"
      "window.open = function(url, name, features) { openLog = url + '|' + features; return null; };\n"
      "</script></head><body>\n";
  for (size_t i = 0; i < cases.size(); ++i) {
    page += cases[i].html + "\n<button id=\"b" + std::to_string(i) + "\" " + Utf8(cases[i].onclick) + ">" +
            cases[i].name + "</button>\n";
  }
  page += "<pre id=\"loom-result\"></pre>\n<script>\nvar checks = [\n";
  for (const ClickCase& c : cases) page += "  function() { return " + c.check + "; },\n";
  page +=
      "];\nvar results = [];\n"
      "var names = ['popupwnd', 'printElement', 'ShowObject', 'MoveObject', 'Rotate', 'SetImage', 'SetClass',"
      " 'UpdateClass', 'Animate', 'LoadValue', 'StoreValue', 'PlayAudio', 'PauseAudio', 'StopAudio', "
      "'ToggleHelper',"
      " 'ShowObjectWithEffect', 'Toggle', 'ToggleStyle', 'AnimationResume', 'AnimationPause', 'AnimateCss',"
      " 'ShowPanel', 'HidePanel', 'TogglePanel', 'ResponsiveVideo', 'setCookie', 'getCookie', 'hasCookie'];\n"
      "results.push('missing=' + names.filter(function(n) { return typeof window[n] !== 'function'; "
      "}).join(','));\n"
      "for (var i = 0; i < checks.length; i++) {\n"
      "  try { E('b' + i).click(); results.push(String(checks[i]())); }\n"
      "  catch (e) { results.push('error ' + e); }\n"
      "}\n"
      "E('loom-result').textContent = encodeURIComponent(results.join('\\n'));\n"
      "</script></body></html>\n";
  ASSERT_TRUE(loomtest::WriteText(folder.File("page.html"), page));

  wxString result;
  std::string error;
  ASSERT_TRUE(loomtest::browser::RunPage(folder.File("page.html"), result, error)) << error;
  for (const wxString& line : wxSplit(result, '\n', '\0')) results.push_back(Utf8(line));
}

}  // namespace

TEST(ActionScript, CarriedCopiesAreTheMinifiedSources) {
  for (const char* name : {"lmr13", "lw.rotate"}) {
    SCOPED_TRACE(name);
    const std::string source =
        loomtest::ReadText(wxString(LOOM_SOURCE_DIR) + "/src/generator/scripts/" + name + ".js");
    ASSERT_FALSE(source.empty());
    CJavaScriptMinify minifier;
    wxString minified = minifier.Minify(wxString::FromUTF8(source));
    minified.Trim(false);
    if (!minified.EndsWith("\n")) minified += "\n";
    std::string carried;
    ASSERT_TRUE(GetBuiltinFile(wxString(name) + ".min.js", carried));
    EXPECT_EQ(carried, Utf8(minified));
    EXPECT_LT(carried.size(), source.size() * 2 / 3);
  }
}

TEST(ActionScript, ClicksRunTheActionsInChromium) {
  LOOM_REQUIRE_TOOL_IF(!loomtest::browser::FindChromium().empty(), "chromium");
  eventtest::Site site;
  site.Add<CEventTestKind>("Styled");
  site.Add<CTestPanelMenuKind>("Panel1");
  // A local picture is addressed where publishing puts it (no page loads
  // anything from outside).
  const wxString imageFolder = LoomApp().GetTargetFolder("b.png");
  const std::string publishedImage = Utf8((imageFolder.empty() ? wxString() : imageFolder + "/") + "b.png");

  const std::vector<ClickCase> cases = {
      {"show", Handler(site, Event(kEventShow, "Shown")),
       "<div id=\"Shown\" style=\"visibility:hidden\">s</div>", "getComputedStyle(E('Shown')).visibility",
       "visible"},
      {"hide", Handler(site, Event(kEventHide, "Hidden")), "<div id=\"Hidden\">h</div>",
       "getComputedStyle(E('Hidden')).visibility", "hidden"},
      {"show and hide by display", Handler(site, Event(kEventShow, "Collapsed")),
       "<div id=\"Collapsed\" style=\"display:none\">d</div>",
       "getComputedStyle(E('Collapsed')).display + ',' + (ShowObject('Collapsed', 0), "
       "getComputedStyle(E('Collapsed')).display)",
       "block,none"},
      {"move", Handler(site, Event(kEventMove, "Moved", [](CEventEx& e) { e.m_x = 30, e.m_y = 40; })),
       "<div id=\"Moved\" style=\"position:absolute\">m</div>",
       "E('Moved').style.left + ',' + E('Moved').style.top", "30px,40px"},
      {"set image",
       Handler(site,
               Event(kEventSetImage, "Pic", [](CEventEx& e) { e.m_value = "/home/user/pictures/b.png"; })),
       "<div id=\"Pic\"><img src=\"a.png\" srcset=\"a2.png 2x\" alt=\"\"></div>",
       "E('Pic').firstChild.getAttribute('src') + ',' + E('Pic').firstChild.hasAttribute('srcset')",
       publishedImage + ",false"},
      {"set class", Handler(site, Event(kEventSetClass, "Styled", [](CEventEx& e) { e.m_value = "big"; })),
       "<div id=\"Styled\" class=\"small\">c</div>", "E('Styled').className", "big"},
      {"show with effect",
       Handler(site, Event(kEventShowEffect, "Blind", [](CEventEx& e) { e.m_effect = 0; })),
       "<div id=\"Blind\" style=\"visibility:hidden\">b</div>",
       "getComputedStyle(E('Blind')).visibility + ',' + getComputedStyle(E('Blind')).display",
       "visible,block"},
      {"hide with effect",
       Handler(site, Event(kEventHideEffect, "Faded", [](CEventEx& e) { e.m_easing = 3; })),
       "<div id=\"Faded\">f</div>", "getComputedStyle(E('Faded')).display", "none"},
      {"animate",
       Handler(site, Event(kEventAnimateJs, "Anim",
                           [](CEventEx& e) {
                             e.m_left = "50";
                             e.m_top = "";
                             e.m_width = "120";
                             e.m_height = "";
                             e.m_opacity = "50";
                             e.m_angle = "";
                           })),
       "<div id=\"Anim\" style=\"position:absolute;left:0;width:10px\">a</div>",
       "E('Anim').style.left + ',' + E('Anim').style.width + ',' + E('Anim').style.opacity",
       "50px,120px,0.5"},
      {"animate with a turn",
       Handler(site, Event(kEventAnimateJs, "AnimTurn",
                           [](CEventEx& e) {
                             e.m_left = "20";
                             e.m_top = e.m_width = e.m_height = e.m_opacity = "";
                             e.m_angle = "90";
                           })),
       "<div id=\"AnimTurn\" style=\"position:absolute;left:0\">a</div>",
       "E('AnimTurn').style.left + ',' + E('AnimTurn').style.transform + ',' + $('#AnimTurn').css('rotate')",
       "20px,rotate(90deg),90"},
      {"rotate", Handler(site, Event(kEventRotate, "Turned", [](CEventEx& e) { e.m_angle = "45"; })),
       "<div id=\"Turned\">r</div>", "E('Turned').style.transform", "rotate(45deg)"},
      {"toggle", Handler(site, Event(kEventToggle, "Toggled")), "<div id=\"Toggled\">t</div>",
       "getComputedStyle(E('Toggled')).display", "none"},
      {"toggle class",
       Handler(site, Event(kEventToggleClass, "Classy", [](CEventEx& e) { e.m_value = "on"; })),
       "<div id=\"Classy\" class=\"a\">k</div>", "E('Classy').classList.contains('on')", "true"},
      {"animation pause", Handler(site, Event(kEventCss3AnimationPause, "Spin")),
       "<div id=\"Spin\"><i>x</i></div>",
       "E('Spin').style.animationPlayState + ',' + E('Spin').firstChild.style.animationPlayState",
       "paused,paused"},
      {"animation resume", Handler(site, Event(kEventCss3AnimationResume, "Spin")), "",
       "E('Spin').style.animationPlayState", "running"},
      {"animate css",
       Handler(site, Event(kEventAnimateCss3, "Pulse", [](CEventEx& e) { e.m_value = "pulse"; })),
       "<div id=\"Pulse\" class=\"visibility-hidden\">p</div>",
       "E('Pulse').style.animationName + ',' + E('Pulse').style.animationDuration + ',' + "
       "E('Pulse').classList.contains('visibility-hidden')",
       "pulse,100ms,false"},
      // The media element's own methods record their calls: a page loaded
      // from a file may not start sound.
      {"media play", Handler(site, Event(kEventMediaPlay, "Sound")),
       "<audio id=\"Sound\"></audio><script>var mediaLog = [];"
       "E('Sound').play = function() { mediaLog.push('play'); return Promise.reject(new Error('no sound')); "
       "};"
       "E('Sound').pause = function() { mediaLog.push('pause'); };</script>",
       "mediaLog.join(',')", "play"},
      {"media pause", Handler(site, Event(kEventMediaPause, "Sound")), "", "mediaLog.join(',')",
       "play,pause"},
      {"media stop", Handler(site, Event(kEventMediaStop, "Sound")), "",
       "mediaLog.join(',') + '/' + E('Sound').currentTime", "play,pause,pause/0"},
      {"show panel", Handler(site, Event(kEventShow, "Panel1")), "<div id=\"Panel1_panel\">n</div>",
       "panelCalls.join(',')", "show:Panel1_panel"},
      {"toggle panel", Handler(site, Event(kEventToggle, "Panel1")), "", "panelCalls.join(',')",
       "show:Panel1_panel,hide:Panel1_panel"},
      {"hide panel", Handler(site, Event(kEventHide, "Panel1")), "", "panelCalls.join(',')",
       "show:Panel1_panel,hide:Panel1_panel,hide:Panel1_panel"},
      {"dark scheme", Handler(site, Event(kEventToggleDarkScheme, "")), "",
       "document.documentElement.classList.contains('darktheme')", "true"},
      {"print element", Handler(site, Event(kEventPrintElement, "Printed")),
       "<div id=\"Wrap\"><div id=\"Printed\">p</div><div id=\"Other\">o</div></div>",
       "printLog + '/' + document.querySelectorAll('.lw-print-hide').length", "false,true,true/0"},
      {"script with its target",
       Handler(site, Event(kEventJavascript, "Js", [](CEventEx& e) { e.m_code = "E('$ID$').title='done'"; })),
       "<div id=\"Js\">j</div>", "E('Js').title", "done"},
      // Functions the form and page scripts call directly.
      {"stored values",
       "onclick=\"E('Field').value='kept';StoreValue('Field', 'session', 0);E('Field').value='';"
       "LoadValue('Field', 'session', 0);LoadValue('Missing', 'session', 0);\"",
       "<input id=\"Field\" value=\"\">", "E('Field').value", "kept"},
      {"stored check and choice",
       "onclick=\"E('Check').checked=true;E('Pick').selectedIndex=2;StoreValue('Check', 'session', 1);"
       "StoreValue('Pick', 'session', 2);E('Check').checked=false;E('Pick').selectedIndex=0;"
       "LoadValue('Check', 'session', 1);LoadValue('Pick', 'session', 2);\"",
       "<input type=\"checkbox\" id=\"Check\"><select id=\"Pick\"><option>a</option><option>b</option>"
       "<option>c</option></select>",
       "E('Check').checked + ',' + E('Pick').selectedIndex + ',' + sessionStorage.getItem('Check')",
       "true,2,true"},
      {"update class", "onclick=\"UpdateClass('#Upd [data-class]','dark');\"",
       "<div id=\"Upd\"><p class=\"keep light\" data-class=\"light\">u</p></div>",
       "E('Upd').firstChild.className + ',' + E('Upd').firstChild.getAttribute('data-class')",
       "keep dark,dark"},
      {"popup window",
       "onclick=\"popupwnd('page.html','no','no','no','yes','yes','no','10','20','300','200');\"", "",
       "openLog",
       "page.html|toolbar=no,menubar=no,location=no,resizable=yes,scrollbars=yes,status=no,left=10,top=20,"
       "width=300,"
       "height=200"},
      {"responsive video", "onclick=\"ResponsiveVideo('V-video');\"",
       "<div style=\"position:relative;width:400px;height:100px;overflow:hidden\">"
       "<iframe id=\"V-video\" style=\"position:absolute\"></iframe></div>",
       "E('V-video').style.width + ',' + E('V-video').style.height + ',' + E('V-video').style.top",
       "400px,225px,-62px"},
  };

  std::vector<std::string> results;
  ASSERT_NO_FATAL_FAILURE(
      RunClicks(cases, {"jquery-1.12.4.min.js", "jquery-ui.min.js", "lw.rotate.min.js"}, results));
  ASSERT_EQ(results.size(), cases.size() + 1);
  EXPECT_EQ(results[0], "missing=");
  for (size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(results[i + 1], cases[i].expected) << cases[i].name << ": " << Utf8(cases[i].onclick);
  }
}

TEST(ActionScript, EffectsWithEveryJQueryBuild) {
  LOOM_REQUIRE_TOOL_IF(!loomtest::browser::FindChromium().empty(), "chromium");
  eventtest::Site site;
  const std::vector<ClickCase> cases = {
      {"show with effect",
       Handler(site, Event(kEventShowEffect, "Blind", [](CEventEx& e) { e.m_effect = 0; })),
       "<div id=\"Blind\" style=\"visibility:hidden\">b</div>",
       "getComputedStyle(E('Blind')).visibility + ',' + getComputedStyle(E('Blind')).display",
       "visible,block"},
      {"hide with effect", Handler(site, Event(kEventHideEffect, "Faded")), "<div id=\"Faded\">f</div>",
       "getComputedStyle(E('Faded')).display", "none"},
      {"toggle twice", Handler(site, Event(kEventToggle, "Toggled")), "<div id=\"Toggled\">t</div>",
       "(E('b2').click(), getComputedStyle(E('Toggled')).display)", "block"},
      {"animate",
       Handler(site, Event(kEventAnimateJs, "Anim",
                           [](CEventEx& e) {
                             e.m_left = "5%";
                             e.m_top = "7";
                             e.m_width = "";
                             e.m_height = "";
                             e.m_opacity = "0.25";
                             e.m_angle = "";
                           })),
       "<div id=\"Anim\" style=\"position:absolute;left:0;top:0\">a</div>",
       "E('Anim').style.left + ',' + E('Anim').style.top + ',' + E('Anim').style.opacity", "5%,7px,0.25"},
      {"animate with a turn",
       Handler(site, Event(kEventAnimateJs, "AnimTurn",
                           [](CEventEx& e) {
                             e.m_left = "3";
                             e.m_top = e.m_width = e.m_height = e.m_opacity = "";
                             e.m_angle = "30";
                           })),
       "<div id=\"AnimTurn\" style=\"position:absolute;left:0\">a</div>",
       "E('AnimTurn').style.left + ',' + E('AnimTurn').style.transform", "3px,rotate(30deg)"},
  };
  for (const char* jquery : {"jquery-4.0.0.min.js", "jquery-3.7.1.slim.min.js", "jquery-1.7.2.min.js"}) {
    SCOPED_TRACE(jquery);
    std::vector<std::string> results;
    ASSERT_NO_FATAL_FAILURE(RunClicks(cases, {jquery, "lw.rotate.min.js"}, results));
    ASSERT_EQ(results.size(), cases.size() + 1);
    EXPECT_EQ(results[0], "missing=");
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(results[i + 1], cases[i].expected) << cases[i].name;
  }
}
