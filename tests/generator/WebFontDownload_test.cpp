// Hosted web fonts against a real HTTPS server on 127.0.0.1 whose certificate
// a private test authority (made here with openssl) signed: the style sheet
// service answers by user agent with a WOFF or a WOFF2 style sheet, as the
// real one does. Fonts and style sheets are cached by name (a second run
// sends no request), and fonts that are not fonts of the format, or that
// come from another host, are refused.
#include "generator/HtmlGenerator.h"

#include "support/TestHelpers.h"
#include "support/servers/ServerProcess.h"
#include "util/LoomAppServices.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filefn.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

using loomtest::ReadText;
using loomtest::TempDir;
using loomtest::WriteText;

namespace {

class WebFontDownloadTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    for (const char* v : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"})
      unsetenv(v);
    if (!loomtest::HaveProgram("python3") || !loomtest::HaveProgram("openssl")) {
      s_skip = "python3 and openssl are needed for the font download tests";
      return;
    }
    s_dir = std::make_unique<TempDir>();
    ASSERT_TRUE(wxMkdir(s_dir->File("root")));
    ASSERT_TRUE(WriteText(s_dir->File("server.ext"),
                          "subjectAltName=IP:127.0.0.1,DNS:localhost\nbasicConstraints=CA:FALSE\n"));
    const std::string dir = std::string(s_dir->Path().fn_str());
    const std::string ec = " -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes ";
    std::string out;
    const int rc = loomtest::RunCommand(
        "cd '" + dir + "' && openssl req -x509" + ec +
            "-keyout ca-key.pem -out ca.pem -days 2 -subj /CN=Loomwright-Test-Authority "
            "-addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign,cRLSign 2>&1 && "
            "openssl req" +
            ec +
            "-keyout key.pem -out server.csr -subj /CN=127.0.0.1 2>&1 && "
            "openssl x509 -req -in server.csr -CA ca.pem -CAkey ca-key.pem -CAcreateserial -days 2 "
            "-extfile server.ext -out cert.pem 2>&1",
        &out);
    ASSERT_EQ(rc, 0) << out;

    const std::string script = std::string(LOOM_SOURCE_DIR) + "/tests/support/servers/web_server.py";
    const std::string portFile = std::string(s_dir->File("port").fn_str());
    s_log = s_dir->File("requests.log");
    s_server = std::make_unique<loomtest::ServerProcess>();
    ASSERT_TRUE(s_server->Start(
        {"python3", script, "--root", std::string(s_dir->File("root").fn_str()), "--port-file", portFile,
         "--cert", std::string(s_dir->File("cert.pem").fn_str()), "--key",
         std::string(s_dir->File("key.pem").fn_str()), "--request-log", std::string(s_log.fn_str())},
        std::string(s_dir->File("server.log").fn_str())));
    for (int i = 0; i < 400 && s_port < 0; ++i) {
      const std::string text = ReadText(wxString::FromUTF8(portFile));
      if (!text.empty())
        s_port = std::stoi(text);
      else
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    ASSERT_TRUE(s_port > 0 && s_server->WaitForPort(s_port)) << ReadText(s_dir->File("server.log"));
  }

  static void TearDownTestSuite() {
    s_server.reset();
    s_dir.reset();
  }

  void SetUp() override {
    LOOM_REQUIRE_TOOL_IF(s_skip.empty(), s_skip);
    ASSERT_TRUE(s_server) << "the test server did not start";
    CGeneratorPreferences& preferences = LoomApp().GeneratorPreferences();
    m_preferences = preferences;
    m_userFolder = LoomApp().GetUserFolder();
    // Style sheets come from "localhost", fonts from "127.0.0.1": the two
    // hosts of the service, both this one server.
    preferences.webFontsHost = wxString::Format("https://localhost:%d", s_port);
    preferences.webFontFilesHost = wxString::Format("https://127.0.0.1:%d", s_port);
    preferences.webFontsCaFile = s_dir->File("ca.pem");
    LoomApp().SetUserFolder(m_user.Path());
    ASSERT_TRUE(WriteText(s_log, ""));
  }

  void TearDown() override {
    LoomApp().GeneratorPreferences() = m_preferences;
    LoomApp().SetUserFolder(m_userFolder);
  }

  // The address of a served file on the font-files host.
  static wxString Files(const wxString& name) {
    return wxString::Format("https://127.0.0.1:%d/files/%s", s_port, name);
  }
  static void Serve(const wxString& name, const std::string& body) {
    ASSERT_TRUE(WriteText(s_dir->File("root/" + name), body));
  }
  // A @font-face rule as the style sheet service writes it.
  static std::string Face(const char* family, const char* style, const char* weight, const wxString& url,
                          const char* format) {
    std::string rule =
        std::string("@font-face {\n  font-family: '") + family + "';\n  font-style: " + style + ";\n";
    if (weight) rule += std::string("  font-weight: ") + weight + ";\n";
    return rule + "  src: url(" + std::string(url.utf8_str()) + ") format('" + format + "');\n}\n";
  }
  static std::string Requests() { return ReadText(s_log); }
  // A list one item a line, for readable differences.
  static wxString Lines(const wxArrayString& items) { return wxJoin(items, '\n', 0); }
  wxString Downloads(const wxString& name) const { return m_user.File("downloads/" + name); }

  static inline std::unique_ptr<TempDir> s_dir;
  static inline std::unique_ptr<loomtest::ServerProcess> s_server;
  static inline wxString s_log;
  static inline int s_port = -1;
  static inline std::string s_skip;

  TempDir m_user;
  CGeneratorPreferences m_preferences;
  wxString m_userFolder;
};

}  // namespace

TEST_F(WebFontDownloadTest, FontsAreDownloadedOnceAndRecordedForBothFormats) {
  Serve("css-woff", Face("Open Sans", "normal", "400", Files("os-400.woff"), "woff") +
                        Face("Open Sans", "italic", "400", Files("os-400.woff"), "woff") +
                        Face("Open Sans", "normal", "700", Files("os-700.woff"), "woff"));
  Serve("css-woff2", Face("Open Sans", "normal", "400", Files("os-400.woff2"), "woff2") +
                         Face("Open Sans", "normal", "700", Files("os-700.woff2"), "woff2"));
  for (const char* name : {"os-400.woff", "os-700.woff"}) Serve(name, std::string("wOFF") + name);
  for (const char* name : {"os-400.woff2", "os-700.woff2"}) Serve(name, std::string("wOF2") + name);

  const wxArrayString expected = [this] {
    wxArrayString entries;
    entries.Add("Open Sans||||" + Downloads("Open-Sans.woff") + "|" + Downloads("Open-Sans.woff2") + "|400");
    entries.Add("Open Sans||||" + Downloads("Open-Sans-Bold.woff") + "|" + Downloads("Open-Sans-Bold.woff2") +
                "|700");
    return entries;
  }();
  const std::string requests =
      "/css?family=Open+Sans:400,700\n/files/os-400.woff\n/files/os-700.woff\n"
      "/css?family=Open+Sans:400,700\n/files/os-400.woff2\n/files/os-700.woff2\n";
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run == 0 ? "first run" : "second run, from the cache");
    CHtmlGenerator generator;
    EXPECT_TRUE(generator.DownloadWebFont("Open+Sans", ":400,700"));
    EXPECT_EQ(Lines(generator.m_fontFaceFonts), Lines(expected));
    EXPECT_EQ(Requests(), requests);  // nothing more on the second run
  }
  EXPECT_EQ(ReadText(Downloads("Open-Sans-Bold.woff2")), "wOF2os-700.woff2");
  EXPECT_EQ(ReadText(Downloads("OpenSans-400-700-woff.css")), ReadText(s_dir->File("root/css-woff")));
  EXPECT_TRUE(wxFileExists(Downloads("OpenSans-400-700-woff2.css")));
}

TEST_F(WebFontDownloadTest, OnlyFontsOfTheFormatFromTheFontHostsAreTaken) {
  Serve("evil.php", "wOF2<?php system($_GET['c']); ?>");
  Serve("elsewhere.woff2", "wOF2elsewhere");
  Serve("page.woff2", "<html>not a font</html>");
  Serve("thin.woff2", "wOF2thin");
  Serve("plain.woff", "wOFFplain");
  const wxString otherHost = wxString::Format("https://127.0.0.2:%d/files/elsewhere.woff2", s_port);
  Serve("css-woff2", Face("Bad Font", "normal", "400", Files("evil.php"), "woff2") +
                         Face("Bad Font", "normal", "500", otherHost, "woff2") +
                         Face("Bad Font", "normal", "600", Files("page.woff2"), "woff2") +
                         Face("Bad Font", "normal", "650", Files("plain.woff"), "woff") +
                         Face("Bad Font", "normal", "100", Files("thin.woff2"), "woff2") +
                         Face("Bad Font", "normal", nullptr, Files("thin.woff2"), "woff2"));

  CHtmlGenerator generator;
  const wxString address = LoomApp().GeneratorPreferences().webFontsHost + "/css?family=Bad+Font";
  EXPECT_FALSE(generator.DownloadWebFontFormat("Bad+Font", address, 1));
  // The light weight has a real name; a rule without a weight has none.
  wxArrayString expected;
  expected.Add("Bad Font|||||" + Downloads("Bad-Font-Thin.woff2") + "|100");
  expected.Add("Bad Font|||||" + Downloads("Bad-Font.woff2") + "|");
  EXPECT_EQ(Lines(generator.m_fontFaceFonts), Lines(expected));
  // The font that was not a font was asked for and refused; the others were
  // never asked for.
  EXPECT_EQ(Requests(), "/css?family=Bad+Font\n/files/page.woff2\n/files/thin.woff2\n/files/thin.woff2\n");
  wxArrayString files;
  wxDir::GetAllFiles(m_user.File("downloads"), &files, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
  files.Sort();
  EXPECT_EQ(files.size(), 3u) << wxJoin(files, ' ');
  EXPECT_FALSE(wxFileExists(Downloads("Bad-Font-SemiBold.woff2")));

  // A style sheet on any other host than the configured one is not asked for.
  ASSERT_TRUE(WriteText(s_log, ""));
  CHtmlGenerator other;
  EXPECT_FALSE(other.DownloadWebFontFormat("X", Files("../css?family=X"), 1));
  EXPECT_FALSE(
      other.DownloadWebFontFormat("X", wxString::Format("http://localhost:%d/css?family=X", s_port), 1));
  EXPECT_TRUE(other.m_fontFaceFonts.empty());
  EXPECT_EQ(Requests(), "");
}

TEST_F(WebFontDownloadTest, HostedFontsReplaceTheLinkOfThePage) {
  Serve("css-woff", Face("Lato", "normal", "300", Files("lato-300.woff"), "woff"));
  Serve("css-woff2", Face("Lato", "normal", "300", Files("lato-300.woff2"), "woff2"));
  Serve("lato-300.woff", "wOFFlato");
  Serve("lato-300.woff2", "wOF2lato");
  CLoomAppServices& app = LoomApp();
  const auto catalogue = app.GoogleFonts();
  app.GoogleFonts() = {{"Lato", {"latin", "latin-ext"}}};
  app.GeneratorPreferences().localGoogleFonts = true;

  CHtmlGenerator generator;
  generator.m_webFonts.Add("Lato Light");
  CPageWriteState state;
  wxString out;
  generator.WriteStyleLinks(state, out);
  app.GoogleFonts() = catalogue;

  EXPECT_FALSE(out.Contains("/css?family=")) << out;
  EXPECT_EQ(Requests(),
            "/css?family=Lato:300&subset=latin-ext\n/files/lato-300.woff\n"
            "/css?family=Lato:300&subset=latin-ext\n/files/lato-300.woff2\n");
  ASSERT_EQ(generator.m_fontFaceFonts.size(), 1u);
  EXPECT_EQ(generator.m_fontFaceFonts[0],
            "Lato||||" + Downloads("Lato-Light.woff") + "|" + Downloads("Lato-Light.woff2") + "|300");
  EXPECT_TRUE(wxFileExists(Downloads("Lato-300_subset_latin-ext-woff2.css")));
}
