// Downloads against real servers on 127.0.0.1: an HTTPS server with a
// self-signed certificate made here, and a plain HTTP one, both the python3
// script in tests/support/servers. Checks trust, replacement of the target,
// failures that must leave an existing file as it was, and the limits.
#include "util/Network.h"

#include "support/TestHelpers.h"
#include "support/servers/ServerProcess.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filefn.h>

#include <sys/stat.h>

#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <thread>

using loomtest::ReadText;
using loomtest::TempDir;
using loomtest::WriteText;

namespace {

// One server of the script, started on a port of its own choosing.
struct WebServer {
  loomtest::ServerProcess process;
  int port = -1;
  std::string log;

  bool Start(const TempDir& dir, const wxString& name, const wxString& root, bool tls) {
    const std::string script = std::string(LOOM_SOURCE_DIR) + "/tests/support/servers/web_server.py";
    const std::string portFile = std::string(dir.File(name + ".port").fn_str());
    log = std::string(dir.File(name + ".log").fn_str());
    std::vector<std::string> argv = {"python3",     script,  "--root", std::string(root.fn_str()),
                                     "--port-file", portFile};
    if (tls) {
      argv.insert(argv.end(), {"--cert", std::string(dir.File("cert.pem").fn_str()), "--key",
                               std::string(dir.File("key.pem").fn_str())});
    }
    if (!process.Start(argv, log)) return false;
    for (int i = 0; i < 400 && port < 0; ++i) {
      std::string text = ReadText(wxString::FromUTF8(portFile));
      if (!text.empty())
        port = std::stoi(text);
      else if (!process.Running())
        return false;
      else
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    return port > 0 && process.WaitForPort(port);
  }
};

class NetworkTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Only servers on this machine are asked; no proxy may stand between.
    for (const char* v : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"})
      unsetenv(v);
    if (!loomtest::HaveProgram("python3") || !loomtest::HaveProgram("openssl")) {
      s_skip = "python3 and openssl are needed for the download tests";
      return;
    }
    s_dir = std::make_unique<TempDir>();
    ASSERT_TRUE(wxMkdir(s_dir->File("root")));
    const std::string dir = std::string(s_dir->Path().fn_str());
    std::string out;
    int rc =
        loomtest::RunCommand("cd '" + dir +
                                 "' && openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 "
                                 "-nodes -keyout key.pem -out cert.pem -days 2 -subj /CN=127.0.0.1 "
                                 "-addext subjectAltName=IP:127.0.0.1 2>&1",
                             &out);
    ASSERT_EQ(rc, 0) << out;
    s_https = std::make_unique<WebServer>();
    ASSERT_TRUE(s_https->Start(*s_dir, "https", s_dir->File("root"), true)) << ReadText(s_https->log);
    s_http = std::make_unique<WebServer>();
    ASSERT_TRUE(s_http->Start(*s_dir, "http", s_dir->File("root"), false)) << ReadText(s_http->log);
  }

  static void TearDownTestSuite() {
    s_https.reset();
    s_http.reset();
    s_dir.reset();
  }

  void SetUp() override {
    LOOM_REQUIRE_TOOL_IF(s_skip.empty(), s_skip);
    ASSERT_TRUE(s_https && s_http) << "the test servers did not start";
  }

  static wxString Https(const wxString& path) {
    return wxString::Format("https://127.0.0.1:%d%s", s_https->port, path);
  }
  static wxString Http(const wxString& path) {
    return wxString::Format("http://127.0.0.1:%d%s", s_http->port, path);
  }
  static void Serve(const wxString& name, const std::string& body) {
    ASSERT_TRUE(WriteText(s_dir->File("root/" + name), body));
  }
  static CNetworkLimits Trusting() {
    CNetworkLimits limits;
    limits.caFile = s_dir->File("cert.pem");
    limits.connectTimeoutSeconds = 5;
    limits.stallTimeoutSeconds = 5;
    limits.totalTimeoutSeconds = 30;
    return limits;
  }
  // Names in the folder, hidden ones included: a failed download leaves no
  // temporary file.
  static size_t EntriesIn(const wxString& folder) {
    wxArrayString files;
    return wxDir::GetAllFiles(folder, &files, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN | wxDIR_DIRS);
  }

  static inline std::unique_ptr<TempDir> s_dir;
  static inline std::unique_ptr<WebServer> s_https, s_http;
  static inline std::string s_skip;
};

}  // namespace

TEST_F(NetworkTest, CertificateIsVerified) {
  Serve("a.txt", "served");
  TempDir out;
  const wxString target = out.File("a.txt");
  ASSERT_TRUE(WriteText(target, "old"));

  // The system's authorities do not know the self-signed certificate.
  wxString error;
  CNetworkLimits limits = Trusting();
  limits.caFile.clear();
  EXPECT_FALSE(DownloadFile(Https("/files/a.txt"), target, &error, limits));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(ReadText(target), "old");
  EXPECT_EQ(EntriesIn(out.Path()), 1u);

  // Some other authority is no better.
  TempDir other;
  ASSERT_EQ(
      loomtest::RunCommand("cd '" + std::string(other.Path().fn_str()) +
                           "' && openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes "
                           "-keyout k.pem -out c.pem -days 2 -subj /CN=127.0.0.1 "
                           "-addext subjectAltName=IP:127.0.0.1 >/dev/null 2>&1"),
      0);
  limits.caFile = other.File("c.pem");
  EXPECT_FALSE(DownloadFile(Https("/files/a.txt"), target, &error, limits));
  EXPECT_EQ(ReadText(target), "old");

  EXPECT_TRUE(DownloadFile(Https("/files/a.txt"), target, &error, Trusting())) << error;
  EXPECT_EQ(ReadText(target), "served");
}

TEST_F(NetworkTest, SecondDownloadReplacesTheFile) {
  TempDir out;
  const wxString target = out.File("b.bin");
  ASSERT_TRUE(WriteText(target, std::string(5000, 'o')));  // longer than what comes
  ASSERT_EQ(chmod(target.fn_str(), 0640), 0);

  std::mt19937 random(7);
  std::string first(300000, '\0');
  for (char& c : first) c = static_cast<char>(random());
  Serve("b.bin", first);
  wxString error;
  ASSERT_TRUE(DownloadFile(Https("/files/b.bin"), target, &error, Trusting())) << error;
  EXPECT_EQ(ReadText(target), first);
  struct stat st;
  ASSERT_EQ(stat(target.fn_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);  // a replaced file keeps its permissions

  Serve("b.bin", "second, shorter");
  ASSERT_TRUE(DownloadFile(Https("/files/b.bin"), target, &error, Trusting())) << error;
  EXPECT_EQ(ReadText(target), "second, shorter");
  EXPECT_EQ(EntriesIn(out.Path()), 1u);

  // A new file, over plain HTTP and through one redirect.
  Serve("c.txt", "via redirect");
  ASSERT_TRUE(DownloadFile(Http("/redirect/c.txt"), out.File("new.txt"), &error, Trusting())) << error;
  EXPECT_EQ(ReadText(out.File("new.txt")), "via redirect");
}

TEST_F(NetworkTest, FailuresLeaveTheOldFileAlone) {
  TempDir out;
  const wxString target = out.File("keep.txt");
  ASSERT_TRUE(WriteText(target, "precious"));
  const int deadPort = loomtest::FreeLoopbackPort();
  ASSERT_GT(deadPort, 0);

  const wxString failing[] = {
      Https("/files/missing.txt"),                                     // 404
      Https("/status/500"),                                            //
      Http("/status/403"),                                             //
      wxString::Format("https://127.0.0.1:%d/files/a.txt", deadPort),  // nobody listens
      Https("/to-file"),                                               // redirect to file:
      "ftp://127.0.0.1/x",                                             // not a web address
      "file:///etc/hostname",                                          //
      "",                                                              //
  };
  for (const wxString& url : failing) {
    wxString error;
    EXPECT_FALSE(DownloadFile(url, target, &error, Trusting())) << url;
    EXPECT_FALSE(error.empty()) << url;
    EXPECT_EQ(ReadText(target), "precious") << url;
    EXPECT_EQ(EntriesIn(out.Path()), 1u) << url;
  }

  // A target folder that does not exist.
  Serve("a.txt", "served");
  wxString error;
  EXPECT_FALSE(DownloadFile(Https("/files/a.txt"), out.File("no/such/file"), &error, Trusting()));
  EXPECT_FALSE(error.empty());
}

TEST_F(NetworkTest, RedirectLoopStopsWithinTheBound) {
  CHttpClient client(Https(""), Trusting());
  const long before = std::stol(ReadUrlToString(client, "/hits").ToStdString());

  TempDir out;
  ASSERT_TRUE(WriteText(out.File("t"), "old"));
  CNetworkLimits limits = Trusting();
  limits.maxRedirects = 4;
  wxString error;
  EXPECT_FALSE(DownloadFile(Https("/loop/0"), out.File("t"), &error, limits));
  EXPECT_TRUE(error.Lower().Contains("redirect")) << error;
  EXPECT_EQ(ReadText(out.File("t")), "old");

  const long after = std::stol(ReadUrlToString(client, "/hits").ToStdString());
  EXPECT_LE(after - before, limits.maxRedirects + 1);
  EXPECT_GE(after - before, 1);
}

TEST_F(NetworkTest, StalledTransferIsGivenUp) {
  TempDir out;
  ASSERT_TRUE(WriteText(out.File("t"), "old"));
  CNetworkLimits limits = Trusting();
  limits.stallTimeoutSeconds = 1;
  wxString error;
  EXPECT_FALSE(DownloadFile(Https("/stall"), out.File("t"), &error, limits));
  EXPECT_EQ(ReadText(out.File("t")), "old");
  EXPECT_EQ(EntriesIn(out.Path()), 1u);
}

TEST_F(NetworkTest, HttpsIsNotRedirectedToHttp) {
  Serve("r.txt", "secret");
  TempDir out;
  const wxString target = out.File("r.txt");
  ASSERT_TRUE(WriteText(target, "old"));
  wxString error;
  const wxString away = Https(wxString::Format("/to-http/%d/r.txt", s_http->port));
  EXPECT_FALSE(DownloadFile(away, target, &error, Trusting()));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(ReadText(target), "old");
  EXPECT_EQ(EntriesIn(out.Path()), 1u);
  // https to https and http to http still follow.
  EXPECT_TRUE(DownloadFile(Https("/redirect/r.txt"), target, &error, Trusting())) << error;
  EXPECT_EQ(ReadText(target), "secret");
  EXPECT_TRUE(DownloadFile(Http("/redirect/r.txt"), out.File("plain.txt"), &error, Trusting())) << error;
}

TEST_F(NetworkTest, FewBytesThenNothingFailsWithinTheStallLimit) {
  TempDir out;
  ASSERT_TRUE(WriteText(out.File("t"), "old"));
  CNetworkLimits limits = Trusting();
  limits.stallTimeoutSeconds = 1;
  limits.totalTimeoutSeconds = 60;
  wxString error;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(DownloadFile(Https("/trickle"), out.File("t"), &error, limits));
  const auto elapsed = std::chrono::steady_clock::now() - start;
  // The stall limit plus slack for a busy machine; libcurl's averaged
  // low-speed check alone would wait five seconds more than the limit.
  EXPECT_LT(elapsed, std::chrono::seconds(limits.stallTimeoutSeconds + 4));
  EXPECT_TRUE(error.Contains("nothing")) << error;
  EXPECT_EQ(ReadText(out.File("t")), "old");
  EXPECT_EQ(EntriesIn(out.Path()), 1u);
}

TEST_F(NetworkTest, BodiesOverTheCapAreRefused) {
  TempDir out;
  ASSERT_TRUE(WriteText(out.File("t"), "old"));
  CNetworkLimits limits = Trusting();
  limits.maxBytes = 100000;
  struct {
    const char* path;
    bool ok;
  } cases[] = {
      {"/big/300000", false},          // refused by the announced length
      {"/big-unsized/300000", false},  // refused while it arrives
      {"/big/67108864", false},        // 64 MiB announced: not read at all
      {"/big/100000", true},           // exactly the cap
      {"/big-unsized/100000", true},   //
  };
  for (const auto& c : cases) {
    wxString error;
    ASSERT_TRUE(WriteText(out.File("t"), "old"));
    EXPECT_EQ(DownloadFile(Https(c.path), out.File("t"), &error, limits), c.ok) << c.path << ": " << error;
    EXPECT_EQ(EntriesIn(out.Path()), 1u) << c.path;
    if (c.ok) {
      EXPECT_EQ(ReadText(out.File("t")).size(), 100000u) << c.path;
    } else {
      EXPECT_TRUE(error.Contains("larger")) << error;
      EXPECT_EQ(ReadText(out.File("t")), "old") << c.path;
    }
  }
}

TEST_F(NetworkTest, RefusedBodyLeavesNothing) {
  Serve("page.png", "<html>not a picture</html>");
  TempDir out;
  ASSERT_TRUE(WriteText(out.File("t.png"), "old"));
  CNetworkLimits limits = Trusting();
  wxString seen;
  limits.acceptBody = [&seen](const wxString& path, wxString* reason) {
    seen = wxString::FromUTF8(ReadText(path));
    *reason = "not a picture";
    return false;
  };
  wxString error;
  EXPECT_FALSE(DownloadFile(Https("/files/page.png"), out.File("t.png"), &error, limits));
  EXPECT_EQ(seen, "<html>not a picture</html>") << "the check sees the whole body";
  EXPECT_EQ(error, "not a picture");
  EXPECT_EQ(ReadText(out.File("t.png")), "old");
  EXPECT_EQ(EntriesIn(out.Path()), 1u);
}

TEST_F(NetworkTest, ReadAndSaveThroughAClient) {
  Serve("text.txt",
        "Gr\xc3\xbc\xc3\x9f"
        "e \xe2\x82\xac");
  CHttpClient secure(Https("/"), Trusting());
  EXPECT_EQ(secure.MakeUrl("/files/text.txt"), Https("/files/text.txt"));
  EXPECT_EQ(secure.MakeUrl("files/text.txt"), Https("/files/text.txt"));
  EXPECT_EQ(ReadUrlToString(secure, "/files/text.txt"), wxString::FromUTF8("Grüße €"));
  EXPECT_EQ(ReadUrlToString(secure, "/files/missing"), "");  // the error page is not the resource

  CHttpClient plain(Http(""), Trusting());
  EXPECT_EQ(ReadUrlToString(plain, "/files/text.txt"), wxString::FromUTF8("Grüße €"));

  CHttpClient untrusted(Https(""));
  EXPECT_EQ(ReadUrlToString(untrusted, "/files/text.txt"), "");

  TempDir out;
  ASSERT_TRUE(WriteText(out.File("s.txt"), "old"));
  wxString error;
  EXPECT_FALSE(SaveUrlToFile(secure, "/files/missing", out.File("s.txt"), &error));
  EXPECT_EQ(ReadText(out.File("s.txt")), "old");
  EXPECT_TRUE(SaveUrlToFile(secure, "/files/text.txt", out.File("s.txt"), &error)) << error;
  EXPECT_EQ(ReadText(out.File("s.txt")),
            "Gr\xc3\xbc\xc3\x9f"
            "e \xe2\x82\xac");
}

TEST(NetworkText, CleanKitErrorText) {
  struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"Connection refused", "Connection refused"},
      {"", ""},
      {"ChilkatLog: failed", "LMR-API-Log: failed"},
      {"Chilkat Chilkat", "LMR-API- LMR-API-"},
      {"Built with Visual C++ 6.0 runtime", "Built with Visual C++ runtime"},
      {"chilkat stays", "chilkat stays"},
  };
  for (const auto& c : cases) EXPECT_EQ(CleanKitErrorText(c.in), c.out) << c.in;
}
