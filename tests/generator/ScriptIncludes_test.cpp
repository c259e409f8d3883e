// Script includes of the head: when jQuery and the action script are
// needed, the jQuery version choice, the script attributes, the YouTube set-up
// and the action script file written into the page's script folder.

#include "generator/HtmlGenerator.h"

#include "GoldenFile.h"
#include "records/EventEx.h"
#include "support/TestHelpers.h"
#include "util/BuiltinFiles.h"
#include "util/LoomAppServices.h"

#include <gtest/gtest.h>
#include <wx/filename.h>

#include <memory>
#include <string>

namespace {

wxString Includes(CHtmlGenerator& gen, const wxString& outputFolder = wxString()) {
  CPageWriteState state;
  state.jsFolder = "js/";
  state.outputFolder = outputFolder;
  wxString out;
  gen.WriteScriptIncludes(state, out);
  return out;
}

}  // namespace

TEST(ScriptIncludes, FullHeadWithPlayersAndActionScript) {
  CHtmlGenerator gen;
  gen.m_actToggle = true;
  gen.m_jqueryVersion = 2;
  gen.m_asyncScripts = gen.m_externalPageJs = true;
  gen.m_scriptFiles.Add("swiper-bundle.min.css");
  gen.m_scriptFiles.Add("bootstrap.dropdown.min.js");
  gen.m_scriptFiles.Add("minicart.min.js");
  gen.m_scriptFiles.Add("jquery-3.7.1.min.js");
  CPageWriteState state;
  state.jsFolder = "js/";
  state.youTubePlayers = "YouTube1\nMy Video-2";
  state.youTubeCreation = "   playerYouTube1 = new YT.Player('YouTube1', {\r\n   });\r\n";
  state.youTubeHandlers = "function onReadyYouTube1(event)\r\n{\r\n}\r\n";
  state.headCode = "<link rel=\"stylesheet\" href=\"./lightbox/x.css\">\r\n";
  wxString out;
  gen.WriteScriptIncludes(state, out);
  EXPECT_TRUE(loomtest::golden::MatchesGoldenFile(out, "scripts/includes_full.txt"));
  // The list keeps the default jQuery name; the page links the chosen one.
  ASSERT_EQ(gen.m_scriptFiles.size(), 6u);
  EXPECT_EQ(gen.m_scriptFiles[4], "jquery-1.12.4.min.js");
  EXPECT_EQ(gen.m_scriptFiles[5], "jquery-ui.min.js");
}

TEST(ScriptIncludes, WhatNeedsJQueryAndTheActionScript) {
  const wxString jquery = "<script type=\"text/javascript\" src=\"js/jquery-1.12.4.min.js\"></script>\r\n";
  const wxString action = "<script type=\"text/javascript\" src=\"js/lmr13.min.js\"></script>\r\n";
  struct Case {
    const char* what;
    void (*set)(CHtmlGenerator&);
    wxString expected;
  };
  const Case cases[] = {
      {"nothing", [](CHtmlGenerator&) {}, ""},
      {"show action", [](CHtmlGenerator& g) { g.m_actShowHide = true; }, jquery + action},
      {"popup links", [](CHtmlGenerator& g) { g.m_usesPopupWindows = true; }, jquery + action},
      {"video background", [](CHtmlGenerator& g) { g.m_usesVideoBackground = true; }, jquery + action},
      {"document-ready event",
       [](CHtmlGenerator& g) {
         auto event = std::make_unique<CEventEx>();
         event->m_event = "ondocumentready";
         g.m_pageEvents.push_back(std::move(event));
       },
       jquery},
      {"other page event",
       [](CHtmlGenerator& g) {
         auto event = std::make_unique<CEventEx>();
         event->m_event = "ondomcontentloaded";
         g.m_pageEvents.push_back(std::move(event));
       },
       ""},
      {"preloader", [](CHtmlGenerator& g) { g.m_preloaderImage = "wait.gif"; }, jquery},
      {"lightbox", [](CHtmlGenerator& g) { g.m_usesLightboxLinks = true; }, jquery},
      {"dark scheme toggle only", [](CHtmlGenerator& g) { g.m_actToggleDarkScheme = true; }, ""},
      // Asynchronous loading needs both options.
      {"async alone",
       [](CHtmlGenerator& g) {
         g.m_asyncScripts = true;
         g.m_actMove = true;
       },
       jquery + action},
      {"mini cart and style sheets",
       [](CHtmlGenerator& g) {
         g.m_scriptFiles.Add("minicart.min.js");
         g.m_scriptFiles.Add("plyr.css");
       },
       ""},
      {"other jQuery kept",
       [](CHtmlGenerator& g) {
         g.m_jqueryVersion = 0;
         g.m_scriptFiles.Add("jquery-3.7.1.slim.min.js");
       },
       "<script type=\"text/javascript\" src=\"js/jquery-3.7.1.slim.min.js\"></script>\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CHtmlGenerator gen;
    c.set(gen);
    EXPECT_EQ(Includes(gen), c.expected);
  }
}

TEST(ScriptIncludes, JQueryVersionChoice) {
  const char* const names[] = {"jquery-1.7.2.min.js", "jquery-1.12.4.min.js",     "jquery-4.0.0.min.js",
                               "jquery-3.7.1.min.js", "jquery-3.7.1.slim.min.js", "jquery-1.12.4.min.js"};
  for (int version = 0; version < 6; ++version) {
    SCOPED_TRACE(version);
    CHtmlGenerator gen;
    gen.m_jqueryVersion = version;
    gen.m_scriptFiles.Add("jquery-1.12.4.min.js");  // as an object lists it
    EXPECT_EQ(Includes(gen),
              wxString("<script type=\"text/javascript\" src=\"js/") + names[version] + "\"></script>\r\n");
  }
}

TEST(ScriptIncludes, LightboxThatNeedsNoJQuery) {
  loomtest::TempDir app;
  ASSERT_TRUE(wxFileName::Mkdir(app.Path() + "/lightbox/plainbox", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
  loomtest::WriteText(app.File("lightbox/plainbox/lightbox.ini"), "[init]\njquery=false\n");
  const wxString saved = LoomApp().GetAppFolder();
  LoomApp().SetAppFolder(app.Path());
  CHtmlGenerator gen;
  gen.m_usesLightboxLinks = true;
  gen.m_lightboxKind = "PlainBox";  // names are compared in lower case
  EXPECT_EQ(Includes(gen), "");
  LoomApp().SetAppFolder(saved);
}

TEST(ScriptIncludes, ActionScriptWrittenIntoTheScriptFolder) {
  loomtest::TempDir site;
  CHtmlGenerator gen;
  gen.m_actSetImage = true;
  Includes(gen, site.Path());
  EXPECT_FALSE(gen.HasFailures());
  const wxString folder = gen.GetPublishFolder(site.Path(), "x.js");
  const wxString path = site.Path() + (folder.empty() ? "" : "/" + folder) + "/lmr13.min.js";
  std::string expected;
  ASSERT_TRUE(GetBuiltinFile("lmr13.min.js", expected));
  EXPECT_EQ(loomtest::ReadText(path), expected);

  // Without an output folder nothing is written; a folder that cannot be
  // made fails the generation with the path.
  loomtest::WriteText(site.File("plain"), "x");
  CHtmlGenerator broken;
  broken.m_actSetImage = true;
  Includes(broken, site.File("plain"));
  ASSERT_EQ(broken.GetFailures().size(), 1u);
  EXPECT_TRUE(broken.GetFailures()[0].Contains("lmr13.min.js: ")) << broken.GetFailures()[0];
}
