// The image cache against real servers on 127.0.0.1: an HTTPS server with a
// self-signed certificate made here (a small python3 script written by the
// test, which counts the requests of every path), plus local files, SVG
// placeholders and drawing into real bitmaps.
#include "core/LoomImage.h"

#include "support/TestHelpers.h"
#include "support/servers/ServerProcess.h"
#include "util/LoomAppServices.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/rawbmp.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using loomtest::ReadText;
using loomtest::TempDir;
using loomtest::WriteText;

namespace {

// Serves ROOT/<path> for GET /<path>, counts every request by path (GET
// /count/<path> answers the count) and /stall sends a head, then nothing.
const char* kServer = R"PY(
import http.server, os, ssl, sys, threading, time
root, port_file, cert, key = sys.argv[1:5]
hits = {}
lock = threading.Lock()
class H(http.server.BaseHTTPRequestHandler):
    def log_message(self, *a): pass
    def answer(self, code, body):
        self.send_response(code)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)
    def do_GET(self):
        path = self.path.split("?")[0]
        if path.startswith("/count/"):
            with lock:
                return self.answer(200, str(hits.get(path[6:], 0)).encode())
        with lock:
            hits[path] = hits.get(path, 0) + 1
        if path == "/stall":
            self.send_response(200)
            self.send_header("Content-Length", "1000")
            self.end_headers()
            self.wfile.flush()
            time.sleep(30)
            return
        full = os.path.realpath(os.path.join(root, path.lstrip("/")))
        if not full.startswith(os.path.realpath(root) + os.sep) or not os.path.isfile(full):
            return self.answer(404, b"not found")
        with open(full, "rb") as f:
            self.answer(200, f.read())
s = http.server.ThreadingHTTPServer(("127.0.0.1", 0), H)
s.daemon_threads = True
c = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
c.load_cert_chain(cert, key)
s.socket = c.wrap_socket(s.socket, server_side=True)
with open(port_file + ".tmp", "w") as f: f.write(str(s.server_address[1]))
os.rename(port_file + ".tmp", port_file)
s.serve_forever()
)PY";

wxImage Solid(int w, int h, unsigned char r, unsigned char g, unsigned char b) {
  wxImage image(w, h);
  image.SetRGB(wxRect(0, 0, w, h), r, g, b);
  return image;
}

wxColour PixelAt(const wxBitmap& bitmap, int x, int y) {
  wxImage image = bitmap.ConvertToImage();
  return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

class ImageCacheTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    wxInitAllImageHandlers();
    for (const char* v : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"})
      unsetenv(v);
    if (!loomtest::HaveProgram("python3") || !loomtest::HaveProgram("openssl")) {
      s_skip = "python3 and openssl are needed for the image cache tests";
      return;
    }
    s_dir = std::make_unique<TempDir>();
    ASSERT_TRUE(wxMkdir(s_dir->File("root")));
    const std::string dir = std::string(s_dir->Path().fn_str());
    std::string out;
    ASSERT_EQ(
        loomtest::RunCommand("cd '" + dir +
                                 "' && openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 "
                                 "-nodes -keyout key.pem -out cert.pem -days 2 -subj /CN=127.0.0.1 "
                                 "-addext subjectAltName=IP:127.0.0.1 2>&1",
                             &out),
        0)
        << out;
    ASSERT_TRUE(WriteText(s_dir->File("server.py"), kServer));
    const std::string portFile = std::string(s_dir->File("port").fn_str());
    s_server = std::make_unique<loomtest::ServerProcess>();
    ASSERT_TRUE(s_server->Start(
        {"python3", dir + "/server.py", dir + "/root", portFile, dir + "/cert.pem", dir + "/key.pem"},
        dir + "/server.log"));
    for (int i = 0; i < 400 && s_port < 0; ++i) {
      std::string text = ReadText(wxString::FromUTF8(portFile));
      if (!text.empty())
        s_port = std::stoi(text);
      else
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    ASSERT_GT(s_port, 0) << ReadText(s_dir->File("server.log"));
    ASSERT_TRUE(s_server->WaitForPort(s_port));
    Solid(40, 20, 255, 0, 0).SaveFile(s_dir->File("root/red.png"), wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(wxMkdir(s_dir->File("root/stock")));
    Solid(40, 20, 255, 0, 0).SaveFile(s_dir->File("root/stock/red.png"), wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(wxMkdir(s_dir->File("root/vi")));
    ASSERT_TRUE(wxMkdir(s_dir->File("root/vi/abc123")));
    Solid(16, 9, 0, 0, 255).SaveFile(s_dir->File("root/vi/abc123/0.jpg"), wxBITMAP_TYPE_JPEG);
  }
  static void TearDownTestSuite() {
    s_server.reset();
    s_dir.reset();
  }

  void SetUp() override {
    LOOM_REQUIRE_TOOL_IF(s_skip.empty(), s_skip);
    m_import = std::make_unique<TempDir>();
    CImageCacheSettings& s = ImageCacheSettings();
    s = CImageCacheSettings();
    s.importFolder = m_import->File("import");
    s.youTubeThumbnailBase = Https("");
    s.stockPhotoDomain = "/stock/";
    s.limits.caFile = s_dir->File("cert.pem");
    s.limits.connectTimeoutSeconds = 3;
    s.limits.stallTimeoutSeconds = 1;
    s.limits.totalTimeoutSeconds = 3;
    ForgetFailedImageAddresses();
  }
  void TearDown() override {
    ImageCacheSettings() = CImageCacheSettings();
    ForgetFailedImageAddresses();
  }

  static wxString Https(const wxString& path) {
    return wxString::Format("https://127.0.0.1:%d%s", s_port, path);
  }
  static int Hits(const wxString& path) {
    // Asked with curl through the same trust, outside the code under test.
    std::string out;
    loomtest::RunCommand("curl -s --cacert '" + std::string(s_dir->File("cert.pem").fn_str()) + "' '" +
                             std::string(Https("/count" + path).fn_str()) + "'",
                         &out);
    return out.empty() ? -1 : std::stoi(out);
  }
  size_t ImportFiles() const {
    wxArrayString files;
    if (!wxDirExists(ImageCacheSettings().importFolder)) return 0;
    return wxDir::GetAllFiles(ImageCacheSettings().importFolder, &files, wxEmptyString,
                              wxDIR_FILES | wxDIR_HIDDEN);
  }

  std::unique_ptr<TempDir> m_import;
  static inline std::unique_ptr<TempDir> s_dir;
  static inline std::unique_ptr<loomtest::ServerProcess> s_server;
  static inline int s_port = -1;
  static inline std::string s_skip;
};

}  // namespace

TEST_F(ImageCacheTest, AddressIsDownloadedOnceAndCachedUnderItsHash) {
  LOOM_REQUIRE_TOOL("curl");
  const wxString address = Https("/red.png");
  const int before = Hits("/red.png");
  CLoomImage first;
  ASSERT_TRUE(first.Load(address));
  EXPECT_EQ(first.m_image.GetImage().GetWidth(), 40);
  const wxString cached = ImageCacheSettings().importFolder + "/" + ImageCacheFileName(address, "png");
  EXPECT_EQ(first.m_sourcePath, cached);
  // The name is the MD5 of the whole address, as md5sum computes it.
  std::string md5;
  loomtest::RunCommand("printf '%s' '" + std::string(address.fn_str()) + "' | md5sum | cut -c1-32", &md5);
  EXPECT_EQ(ImageCacheFileName(address, "png"), wxString::FromUTF8(md5.substr(0, 32)) + ".png");

  CLoomImage second;
  ASSERT_TRUE(second.Load(address));
  EXPECT_EQ(Hits("/red.png"), before + 1) << "the second load must come from the cache";
  EXPECT_EQ(ImportFiles(), 1u);
  EXPECT_EQ(GetLocalImagePath(address), cached);
  EXPECT_EQ(Hits("/red.png"), before + 1);
}

TEST_F(ImageCacheTest, HttpsIsNeverDowngraded) {
  // The stock-photo branch used to swap https for http; the server speaks
  // only TLS, so a downgraded request would fail.
  const wxString address = Https("/stock/red.png?fm=png&w=10");
  CLoomImage image;
  ASSERT_TRUE(image.Load(address));
  EXPECT_TRUE(image.m_sourcePath.EndsWith(".png"));
  EXPECT_EQ(image.m_image.GetImage().GetWidth(), 40);
  // fm=png at the very end gives "jpg", as before.
  CLoomImage tail;
  EXPECT_TRUE(tail.Load(Https("/stock/red.png?x=1&fm=png")));
  EXPECT_TRUE(tail.m_sourcePath.EndsWith(".jpg"));
}

TEST_F(ImageCacheTest, VideoThumbnailFallsBackToSmallerImage) {
  const wxString video = "https://www.youtube.com/watch?v=abc123";
  CLoomImage image;
  ASSERT_TRUE(image.Load(video));
  EXPECT_EQ(image.m_image.GetImage().GetWidth(), 16);
  EXPECT_EQ(image.m_sourcePath, ImageCacheSettings().importFolder + "/" + ImageCacheFileName(video, "jpg"));
  CLoomImage again;
  ASSERT_TRUE(again.Load(video));
  if (loomtest::HaveTool("curl")) {
    EXPECT_EQ(Hits("/vi/abc123/0.jpg"), 1);
  }
}

TEST_F(ImageCacheTest, DeadOrStallingServerFailsWithinTheTimeOut) {
  const int closedPort = loomtest::FreeLoopbackPort();
  const wxString dead = wxString::Format("https://127.0.0.1:%d/x.png", closedPort);
  const wxString stalling = Https("/stall");
  for (const wxString& address : {dead, stalling, Https("/missing.png")}) {
    const auto start = std::chrono::steady_clock::now();
    CLoomImage image;
    EXPECT_FALSE(image.Load(address)) << address;
    EXPECT_FALSE(image.IsOk());
    EXPECT_EQ(image.m_failedPath, address);
    // Generous bound: the total time-out is 3 s.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15)) << address;
    // Not retried: the same address fails at once without a request.
    EXPECT_FALSE(image.Load(address));
    EXPECT_EQ(ImportFiles(), 0u) << "a failed download leaves nothing in the cache";
  }
  LoomApp().SetAppFolder(m_import->Path());
  EXPECT_EQ(GetLocalImagePath(dead), m_import->Path() + "/placeholder.png");
  EXPECT_EQ(GetLocalImagePath("/local/file.png"), "/local/file.png");
}

TEST_F(ImageCacheTest, LocalFilesFailedPathAndSaveFormats) {
  TempDir dir;
  const wxString missing = dir.File("missing.png");
  CLoomImage image;
  EXPECT_FALSE(image.Load(missing));
  EXPECT_EQ(image.m_failedPath, missing);
  ASSERT_TRUE(Solid(8, 8, 0, 255, 0).SaveFile(missing, wxBITMAP_TYPE_PNG));
  EXPECT_FALSE(image.Load(missing)) << "a failed path is not retried";
  image.Clear();
  EXPECT_TRUE(image.Load(missing));

  // Upper-case .SVG goes to the raster loader (here: a PNG under that name).
  ASSERT_TRUE(Solid(5, 5, 1, 2, 3).SaveFile(dir.File("logo.SVG"), wxBITMAP_TYPE_PNG));
  CLoomImage svgName;
  EXPECT_TRUE(svgName.Load(dir.File("logo.SVG")));
  EXPECT_FALSE(svgName.m_unrasterisedSvg);

  struct Case {
    const char* name;
    const char* magic;
  } cases[] = {{"a.JPEG", "\xFF\xD8"}, {"b.webp", "\x89PNG"}, {"d.png", "\x89PNG"}};
  for (const Case& c : cases) {
    ASSERT_TRUE(image.SaveFile(dir.File(c.name))) << c.name;
    EXPECT_EQ(ReadText(dir.File(c.name)).substr(0, strlen(c.magic)), c.magic) << c.name;
  }

  CLoomImage copy;
  copy.Assign(image);
  copy.Crop(0, 0, 3, 1);
  EXPECT_EQ(copy.m_image.GetImage().GetWidth(), 4);
  EXPECT_EQ(image.m_image.GetImage().GetWidth(), 8) << "Assign makes a deep copy";
}

TEST_F(ImageCacheTest, DrawScalesOnceAndSvgPlaceholder) {
  TempDir dir;
  ASSERT_TRUE(Solid(10, 10, 255, 0, 0).SaveFile(dir.File("r.png"), wxBITMAP_TYPE_PNG));
  CLoomImage image;
  ASSERT_TRUE(image.Load(dir.File("r.png")));
  wxBitmap target(100, 100, 24);
  {
    wxMemoryDC dc(target);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    image.Draw(dc, wxRect(10, 10, 0, 50));
    EXPECT_EQ(image.m_bitmap, nullptr);
    image.Draw(dc, wxRect(10, 10, 50, 30));
    wxBitmap* scaled = image.m_bitmap;
    ASSERT_NE(scaled, nullptr);
    image.Draw(dc, wxRect(40, 60, 50, 30));
    EXPECT_EQ(image.m_bitmap, scaled) << "same size reuses the bitmap";
    EXPECT_EQ(image.m_bitmap->GetWidth(), 50);
  }
  EXPECT_EQ(PixelAt(target, 30, 20), *wxRED);
  EXPECT_EQ(PixelAt(target, 5, 5), *wxWHITE);
  EXPECT_EQ(PixelAt(target, 60, 45), *wxWHITE);

  // An SVG that cannot be rasterised (here: not readable at all) draws as a
  // labelled box.
  CLoomImage svg;
  EXPECT_TRUE(svg.Load(dir.File("unreadable.svg")));
  ASSERT_TRUE(svg.m_unrasterisedSvg);
  {
    EXPECT_TRUE(svg.IsOk());
    wxBitmap box(120, 80, 24);
    {
      wxMemoryDC dc(box);
      dc.SetBackground(*wxBLACK_BRUSH);
      dc.Clear();
      svg.Draw(dc, wxRect(10, 10, 100, 60));
    }
    EXPECT_EQ(PixelAt(box, 10, 40).GetAsString(wxC2S_HTML_SYNTAX), "#C9C9C9");
    EXPECT_EQ(PixelAt(box, 60, 69).GetAsString(wxC2S_HTML_SYNTAX), "#C9C9C9");
    EXPECT_EQ(PixelAt(box, 12, 12), *wxWHITE);
    EXPECT_EQ(PixelAt(box, 5, 5), *wxBLACK);
    wxImage pixels = box.ConvertToImage();
    int dark = 0;
    for (int y = 30; y < 50; ++y)
      for (int x = 40; x < 80; ++x) dark += pixels.GetRed(x, y) < 128;
    EXPECT_GT(dark, 5) << "the centred label";
  }
  // The nominal size of a missing SVG: 128 x 128; with a viewBox its numbers.
  CLoomImage none;
  EXPECT_TRUE(none.Load(dir.File("none.svg")));
  EXPECT_TRUE(none.m_unrasterisedSvg);
  EXPECT_EQ(none.m_svgWidth, 128);
  ASSERT_TRUE(WriteText(dir.File("vb.svg"), "<svg viewBox=\"0 0 300.7 150\"></svg>"));
  CLoomImage vb;
  EXPECT_TRUE(vb.Load(dir.File("vb.svg")));
  if (vb.m_unrasterisedSvg) {
    EXPECT_EQ(vb.m_svgWidth, 300);
    EXPECT_EQ(vb.m_svgHeight, 150);
  }
}

TEST_F(ImageCacheTest, RoundedClip) {
  CLoomImage image;
  image.m_image.SetImage(Solid(4, 4, 0, 0, 255));
  wxBitmap target(100, 60, 24);
  {
    wxMemoryDC dc(target);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    image.DrawRounded(dc, wxRect(0, 0, 100, 60), wxRect(0, 0, 100, 60), 500);
  }
  EXPECT_EQ(PixelAt(target, 1, 1), *wxWHITE) << "corner cut off";
  EXPECT_EQ(PixelAt(target, 50, 30), *wxBLUE);
  EXPECT_EQ(PixelAt(target, 50, 1), *wxBLUE) << "a 60-pixel arc leaves the middle of the edge";
  {
    wxMemoryDC dc(target);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    image.FreeBitmap();
    image.DrawRounded(dc, wxRect(0, 0, 100, 60), wxRect(0, 0, 100, 60), 2);
  }
  EXPECT_EQ(PixelAt(target, 0, 0), *wxBLUE) << "corner 2 clips to the plain rectangle";
}

TEST_F(ImageCacheTest, EveryKindOfAddressAsksAFailingServerOnce) {
  LOOM_REQUIRE_TOOL("curl");
  const wxString vimeoReply =
      "<oembed><thumbnail_url>" + Https("/vimeo-thumb.jpg") + "</thumbnail_url></oembed>";
  ASSERT_TRUE(wxFileName::Mkdir(s_dir->File("root/vimeo/api"), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
  ASSERT_TRUE(WriteText(s_dir->File("root/vimeo/api/oembed.xml"), vimeoReply.ToStdString()));
  LoomApp().SetAppFolder(m_import->Path());
  const wxString placeholder = m_import->Path() + "/placeholder.png";

  struct Case {
    const char* name;
    wxString address;
    wxString vimeoBase;
    std::vector<std::pair<wxString, int>> hits;  // path asked, times
  } cases[] = {
      {"plain", Https("/gone.png"), "", {{"/gone.png", 1}}},
      {"stock", Https("/stock/gone.png?fm=png&w=1"), "", {{"/stock/gone.png", 1}}},
      {"youtube",
       "https://www.youtube.com/watch?v=nothumb",
       "",
       {{"/vi/nothumb/maxresdefault.jpg", 1}, {"/vi/nothumb/0.jpg", 1}}},
      {"vimeo",
       "https://vimeo.com/111",
       Https("/vimeo"),
       {{"/vimeo/api/oembed.xml", 1}, {"/vimeo-thumb.jpg", 1}}},
      {"vimeo without reply", "https://vimeo.com/222", Https("/novimeo"), {{"/novimeo/api/oembed.xml", 1}}},
  };
  for (const Case& c : cases) {
    ImageCacheSettings().vimeoOEmbedBase = c.vimeoBase;
    for (int load = 0; load < 3; ++load) {
      CLoomImage image;
      EXPECT_FALSE(image.Load(c.address)) << c.name;
      EXPECT_EQ(image.m_failedPath, c.address) << c.name;
    }
    if (!c.address.Contains("vimeo.") && !c.address.Contains("youtube.")) {
      EXPECT_EQ(GetLocalImagePath(c.address), placeholder) << c.name;
    }
    for (const auto& [path, times] : c.hits) EXPECT_EQ(Hits(path), times) << c.name << " " << path;
  }
  // An address first met by GetLocalImagePath is remembered as well.
  const wxString other = Https("/gone-too.png");
  EXPECT_EQ(GetLocalImagePath(other), placeholder);
  EXPECT_EQ(GetLocalImagePath(other), placeholder);
  CLoomImage image;
  EXPECT_FALSE(image.Load(other));
  EXPECT_EQ(Hits("/gone-too.png"), 1);

  // Forgotten, an address is asked again.
  ForgetFailedImageAddresses();
  EXPECT_EQ(GetLocalImagePath(other), placeholder);
  EXPECT_EQ(Hits("/gone-too.png"), 2);
}

TEST_F(ImageCacheTest, OnlyPicturesWithinTheBoundsAreCached) {
  ASSERT_TRUE(WriteText(s_dir->File("root/page.png"), "<html><body>a login page</body></html>"));
  ASSERT_TRUE(wxCopyFile(loomtest::DataPath("imaging/huge_20000x20000.png"), s_dir->File("root/huge.png")));
  // Noise compresses badly: well over the cap set below.
  wxImage noise(100, 100);
  unsigned char* pixels = noise.GetData();
  for (int i = 0; i < 100 * 100 * 3; ++i) pixels[i] = static_cast<unsigned char>((i * 7919) ^ (i >> 3));
  ASSERT_TRUE(noise.SaveFile(s_dir->File("root/big.png"), wxBITMAP_TYPE_PNG));
  ImageCacheSettings().limits.maxBytes = 4000;

  for (const char* path : {"/page.png", "/huge.png", "/big.png"}) {
    CLoomImage image;
    EXPECT_FALSE(image.Load(Https(path))) << path;
    EXPECT_FALSE(image.IsOk()) << path;
    EXPECT_EQ(ImportFiles(), 0u) << path << ": a refused download leaves no file behind";
  }
  // A picture within the bounds still arrives.
  CLoomImage red;
  EXPECT_TRUE(red.Load(Https("/red.png")));
  EXPECT_EQ(ImportFiles(), 1u);
  EXPECT_EQ(kMaxImageDownloadBytes, 50 * 1024 * 1024);
  EXPECT_EQ(CImageCacheSettings::DefaultLimits().maxBytes, kMaxImageDownloadBytes);
}
