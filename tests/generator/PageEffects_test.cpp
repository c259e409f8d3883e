// The lightbox launcher for each lightbox script, and the page-wide effects
// of the DOMContentLoaded script.

#include "generator/HtmlGenerator.h"

#include "GoldenFile.h"
#include "support/BrowserHarness.h"
#include "support/TestHelpers.h"
#include "util/BuiltinFiles.h"
#include "util/LoomAppServices.h"

#include <gtest/gtest.h>
#include <wx/filename.h>

#include <string>

namespace {

wxString Launcher(const wxString& kind, bool used = true) {
  CHtmlGenerator gen;
  gen.m_usesLightboxLinks = used;
  gen.m_lightboxKind = kind;
  CPageWriteState state;
  wxString out;
  gen.WriteLightboxAndEffects(state, out);
  return out;
}

// The first line of the launcher's body.
wxString FirstBodyLine(const wxString& launcher) {
  const wxString start = "{\r\n";
  const int at = launcher.Find(start);
  if (at == wxNOT_FOUND) return wxString();
  return launcher.Mid(at + start.length()).BeforeFirst('\r');
}

}  // namespace

TEST(PageEffects, LauncherBodyByLightboxScript) {
  struct Case {
    const char* kind;
    const char* firstLine;
  };
  const Case cases[] = {
      {"magnificpopup", "   options.items = { src: url };"},
      {"MagnificPopup", "   options.items = { src: url };"},
      {"prettyphoto", "   options.theme = 'facebook';"},
      {"colorbox", "   options.href = url;"},
      {"tosrus",
       "   var $content = $('<div style=\"display:none\"><div id=\"lightbox-content\"><iframe src=\"' + "
       "url + '\"></iframe></div></div>');"},
      {"venobox", "   var $trigger = $('<a data-vbtype=\"iframe\" href=\"' + url + '\"></a>');"},
      {"swipebox", "   url += '?swipeboxvideo=1';"},
      {"lightcase", "   options.href = url;"},
      {"spotlight",
       "   const imageExtensions = ['.jpg', '.jpeg', '.png', '.gif', '.avif', '.webp', '.svg'];"},
      {"GLightbox", "   var glightbox = GLightbox(options);"},
      {"lightgallery",
       "   const imageExtensions = ['.jpg', '.jpeg', '.png', '.gif', '.avif', '.webp', '.svg'];"},
      {"somethingelse", "   options.padding = 0;"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const wxString text = Launcher(c.kind);
    EXPECT_TRUE(text.StartsWith(
        "<script type=\"text/javascript\">\r\nfunction displaylightbox(url, options)\r\n{\r\n"));
    EXPECT_TRUE(text.EndsWith("}\r\n</script>\r\n"));
    EXPECT_EQ(FirstBodyLine(text), c.firstLine);
    EXPECT_EQ(Launcher(c.kind, false), "") << "no launcher without a lightbox link";
  }
  EXPECT_TRUE(loomtest::golden::MatchesGoldenFile(Launcher("spotlight"), "scripts/lightbox_spotlight.txt"));
}

TEST(PageEffects, NewerFancyboxInTheUserFolder) {
  loomtest::TempDir user;
  ASSERT_TRUE(wxFileName::Mkdir(user.Path() + "/lightbox/fancybox", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
  loomtest::WriteText(user.File("lightbox/fancybox/jquery.fancybox.min.js"), "/* */");
  const wxString saved = LoomApp().GetUserFolder();
  LoomApp().SetUserFolder(user.Path());
  EXPECT_EQ(FirstBodyLine(Launcher("fancybox")), "   options.src = url;");
  LoomApp().SetUserFolder(saved);
}

TEST(PageEffects, LightGalleryTakesTheLicenceSetting) {
  CGeneratorPreferences& prefs = LoomApp().GeneratorPreferences();
  const wxString saved = prefs.lightGalleryLicenseKey;
  prefs.lightGalleryLicenseKey = "KEY-'1'";
  EXPECT_TRUE(
      loomtest::golden::MatchesGoldenFile(Launcher("lightgallery"), "scripts/lightbox_lightgallery.txt"));
  prefs.lightGalleryLicenseKey = saved;
}

TEST(PageEffects, EveryLauncherIsValidScript) {
  LOOM_REQUIRE_TOOL("node");
  loomtest::TempDir folder;
  for (const char* kind : {"magnificpopup", "prettyphoto", "colorbox", "tosrus", "venobox", "swipebox",
                           "lightcase", "spotlight", "glightbox", "lightgallery", "fancybox"}) {
    SCOPED_TRACE(kind);
    wxString script = Launcher(kind);
    script.Replace("<script type=\"text/javascript\">\r\n", "");
    script.Replace("</script>\r\n", "");
    loomtest::WriteText(folder.File("launcher.js"), std::string(script.utf8_str()));
    std::string output;
    EXPECT_EQ(
        loomtest::RunCommand("node --check " + folder.File("launcher.js").ToStdString() + " 2>&1", &output),
        0)
        << output;
  }
}

TEST(PageEffects, PageWideEffectsInTheirOrder) {
  CHtmlGenerator gen;
  gen.m_usesMouseTrack = gen.m_actToggleDarkScheme = gen.m_uses3dTilt = true;
  CPageWriteState state;
  state.plainScript = "   first();\r\n";
  gen.AppendPageEffects(state);
  EXPECT_TRUE(loomtest::golden::MatchesGoldenFile(state.plainScript, "scripts/page_effects.txt"));
  CHtmlGenerator none;
  CPageWriteState empty;
  none.AppendPageEffects(empty);
  EXPECT_EQ(empty.plainScript, "");
}

TEST(PageEffects, MouseTrackingAndTiltRunInChromium) {
  LOOM_REQUIRE_TOOL_IF(!loomtest::browser::FindChromium().empty(), "chromium");
  CHtmlGenerator gen;
  gen.m_usesMouseTrack = gen.m_uses3dTilt = true;
  CPageWriteState state;
  wxString head;
  gen.WriteReadyScripts(state, head);

  loomtest::TempDir folder;
  std::string tilt;
  ASSERT_TRUE(GetBuiltinFile("vanilla-tilt.min.js", tilt));
  loomtest::WriteText(folder.File("vanilla-tilt.min.js"), tilt);
  const std::string page =
      "<!DOCTYPE html>\n<html><head><script src=\"vanilla-tilt.min.js\"></script>\n" +
      std::string(head.utf8_str()) +
      "</head><body>\n<div id=\"Near\" data-mousetrack=\"4\">n</div><div id=\"Far\" "
      "data-mousetrack=\"-2\">f</div>\n"
      "<div id=\"Card\" data-3dtilt=\"\">c</div>\n<pre id=\"loom-result\"></pre>\n<script>\n"
      "document.addEventListener('DOMContentLoaded', function() {\n"
      "  document.dispatchEvent(new MouseEvent('mousemove', {clientX: 100, clientY: 50}));\n"
      "  document.dispatchEvent(new MouseEvent('mousemove', {clientX: 200, clientY: 250}));\n"
      "  var result = [document.getElementById('Near').style.transform, "
      "document.getElementById('Far').style.transform,"
      " typeof document.getElementById('Card').vanillaTilt];\n"
      "  document.getElementById('loom-result').textContent = encodeURIComponent(result.join('|'));\n"
      "});\n</script></body></html>\n";
  loomtest::WriteText(folder.File("page.html"), page);
  wxString result;
  std::string error;
  ASSERT_TRUE(loomtest::browser::RunPage(folder.File("page.html"), result, error)) << error;
  EXPECT_EQ(result, "translate(1px, 2px)|translate(-0.5px, -1px)|object");
}
