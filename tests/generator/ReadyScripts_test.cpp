// The DOMContentLoaded and document-ready scripts of the head: the page's
// events, hidden scroll-reveal elements, the parallax start, the Safari fix,
// background-video resizing, the preloader and the head's custom code.

#include "generator/HtmlGenerator.h"

#include "GoldenFile.h"
#include "ScriptTestSupport.h"
#include "core/LoomDoc.h"
#include "core/LoomPage.h"
#include "records/EventEx.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct ReadyPage : scripttest::SitePage {
  ReadyPage() : SitePage("index") {}
  void AddEvent(const wxString& trigger, int action, const wxString& target,
                const wxString& code = wxString()) {
    auto event = std::make_unique<CEventEx>();
    event->m_event = trigger;
    event->m_action = action;
    event->m_target = target;
    event->m_code = code;
    gen.m_pageEvents.push_back(std::move(event));
  }
  wxString Write() {
    wxString out;
    gen.WriteReadyScripts(state, out);
    return out;
  }
};

}  // namespace

TEST(ReadyScripts, BothScriptsWithEveryAddition) {
  ReadyPage p;
  p.state.readyScript = "   $('#Menu1').menu();\r\n";
  p.state.plainScript = "   initGallery();\r\n";
  p.AddEvent("ondocumentready", kEventShow, "Box1");
  p.AddEvent("onload", kEventHide, "Box1");  // not a start-up trigger
  p.AddEvent("ondomcontentloaded", kEventJavascript, "", "startClock();");
  p.gen.m_scrollRevealIds.Add("Image1");
  p.gen.m_scrollRevealIds.Add("Text'2");
  p.page->m_disableScrollOnSmallScreens = true;
  p.page->m_scrollDisableWidth = "768";
  p.state.universalParallax = true;
  p.page->m_safariBackgroundFix = true;
  p.state.safariSelectors = "#lw_Layer1,#lw_Layer2";
  p.gen.m_shopGumroad = true;
  p.state.videoBackgroundCalls =
      "   ResponsiveVideo('Layer1-video');\r\n   ResponsiveVideo('Layer2-video');\r\n";
  p.gen.m_uses3dTilt = true;
  p.gen.m_preloaderImage = "wait.gif";
  p.gen.m_codeHead = "<meta name=\"x\" content=\"y\">";
  const wxString text = p.Write();
  EXPECT_TRUE(loomtest::golden::MatchesGoldenFile(text, "scripts/ready_full.txt"));
  if (loomtest::HaveTool("node")) {
    std::string error;
    EXPECT_TRUE(scripttest::ScriptParses(scripttest::ScriptBodies(text), error)) << error;
  }
  EXPECT_NE(p.gen.m_scriptFiles.Index("vanilla-tilt.min.js"), wxNOT_FOUND);
}

TEST(ReadyScripts, EdgeCases) {
  struct Case {
    const char* what;
    void (*set)(ReadyPage&);
    wxString expected;
  };
  const wxString readyStart = "<script type=\"text/javascript\">\r\n$(document).ready(function()\r\n{\r\n";
  const wxString readyEnd = "});\r\n</script>\r\n";
  const wxString loadedStart =
      "<script type=\"text/javascript\">\r\ndocument.addEventListener('DOMContentLoaded', "
      "function(event)\r\n{\r\n";
  const Case cases[] = {
      {"nothing", [](ReadyPage&) {}, ""},
      {"action ending in a semicolon",
       [](ReadyPage& p) { p.AddEvent("ondocumentready", kEventJavascript, "", "go();"); },
       readyStart + "   go();\r\n" + readyEnd},
      {"empty action", [](ReadyPage& p) { p.AddEvent("ondocumentready", kEventSlideShowNext, "Nobody"); },
       readyStart + "   ;\r\n" + readyEnd},
      {"small screens without a width",
       [](ReadyPage& p) {
         p.page->m_disableScrollOnSmallScreens = true;
         p.gen.m_scrollRevealIds.Add("A");
       },
       readyStart + "   $('#A').addClass('visibility-hidden');\r\n" + readyEnd},
      {"parallax without a speed", [](ReadyPage& p) { p.state.universalParallax = true; },
       loadedStart + "   new universalParallax().init();\r\n" + readyEnd},
      {"Safari fix switched off", [](ReadyPage& p) { p.state.safariSelectors = "#lw_A"; }, ""},
      {"preloader only", [](ReadyPage& p) { p.gen.m_preloaderImage = "w.gif"; },
       readyStart + "   if (navigator.userAgent.indexOf('Safari') != -1 && "
                    "navigator.userAgent.indexOf('Chrome') == -1) "
                    "{$('#preloader').remove();}\r\n});\r\n$(window).on('load', function()\r\n{\r\n   "
                    "$('#preloader').remove();\r\n});\r\n</script>\r\n"},
      {"video resizing lines end in a line feed",
       [](ReadyPage& p) { p.state.videoBackgroundCalls = "  ResponsiveVideo('V-video');  \n\n"; },
       readyStart +
           "   $(window).on('resize', function()\r\n   {\r\n   ResponsiveVideo('V-video');\n   });\r\n"
           "  ResponsiveVideo('V-video');  \n\n" +
           readyEnd},
      {"dark theme cookie", [](ReadyPage& p) { p.gen.m_actToggleDarkScheme = true; },
       loadedStart +
           "   if (hasCookie('darktheme'))\r\n   {\r\n      "
           "document.documentElement.classList.add('darktheme');\r\n"
           "   }\r\n" +
           readyEnd},
      {"head code", [](ReadyPage& p) { p.gen.m_codeHead = "<!-- x -->"; }, "<!-- x -->\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ReadyPage p;
    c.set(p);
    EXPECT_EQ(p.Write(), c.expected);
  }
}

TEST(ReadyScripts, RotateActionsListTheRotateScript) {
  ReadyPage p;
  p.gen.m_actAnimate = true;
  p.gen.m_scriptFiles.Add("lw.rotate.min.js");
  p.Write();
  EXPECT_EQ(p.gen.m_scriptFiles.size(), 1u);
  ReadyPage q;
  q.gen.m_actRotate = true;
  q.Write();
  EXPECT_NE(q.gen.m_scriptFiles.Index("lw.rotate.min.js"), wxNOT_FOUND);
}
