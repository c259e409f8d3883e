#include "imaging/WEBPHandler.h"

#include "support/TestHelpers.h"

#include <gtest/gtest.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// --- helpers ------------------------------------------------------------------

// Collects what the code under test logs.
class LogCapture : public wxLog {
 public:
  LogCapture() { m_previous = wxLog::SetActiveTarget(this); }
  ~LogCapture() override { wxLog::SetActiveTarget(m_previous); }
  std::vector<wxString> errors;
  std::vector<wxString> all;

 protected:
  void DoLogRecord(wxLogLevel level, const wxString& text, const wxLogRecordInfo&) override {
    all.push_back(text);
    if (level == wxLOG_Error) errors.push_back(text);
  }

 private:
  wxLog* m_previous = nullptr;
};

// An RGBA raster as PAM files carry it (alpha 255 where the file has none).
struct Raster {
  int width = 0;
  int height = 0;
  bool hasAlpha = false;
  std::vector<unsigned char> rgba;
  const unsigned char* At(int i) const { return &rgba[4 * static_cast<size_t>(i)]; }
  int Pixels() const { return width * height; }
};

bool ReadPam(const wxString& path, Raster& out) {
  const std::vector<unsigned char> bytes = loomtest::ReadBytes(path);
  const std::string text(bytes.begin(), bytes.end());
  const size_t endhdr = text.find("ENDHDR\n");
  if (text.compare(0, 3, "P7\n") != 0 || endhdr == std::string::npos) return false;
  std::istringstream header(text.substr(3, endhdr - 3));
  std::string key;
  int depth = 0, maxval = 0;
  while (header >> key) {
    if (key == "WIDTH")
      header >> out.width;
    else if (key == "HEIGHT")
      header >> out.height;
    else if (key == "DEPTH")
      header >> depth;
    else if (key == "MAXVAL")
      header >> maxval;
    else
      header >> key;  // TUPLTYPE's value
  }
  if ((depth != 3 && depth != 4) || maxval != 255) return false;
  const size_t start = endhdr + 7;
  const size_t pixels = static_cast<size_t>(out.width) * out.height;
  if (bytes.size() < start + pixels * depth) return false;
  out.hasAlpha = depth == 4;
  out.rgba.assign(pixels * 4, 255);
  for (size_t i = 0; i < pixels; ++i)
    for (int c = 0; c < depth; ++c) out.rgba[4 * i + c] = bytes[start + i * depth + c];
  return true;
}

bool WritePam(const wxString& path, const Raster& r) {
  const int depth = r.hasAlpha ? 4 : 3;
  std::string header = "P7\nWIDTH " + std::to_string(r.width) + "\nHEIGHT " + std::to_string(r.height) +
                       "\nDEPTH " + std::to_string(depth) + "\nMAXVAL 255\nTUPLTYPE " +
                       (r.hasAlpha ? "RGB_ALPHA" : "RGB") + "\nENDHDR\n";
  std::vector<unsigned char> bytes(header.begin(), header.end());
  for (int i = 0; i < r.Pixels(); ++i) bytes.insert(bytes.end(), r.At(i), r.At(i) + depth);
  return loomtest::WriteBytes(path, bytes);
}

Raster FromImage(const wxImage& image) {
  Raster r;
  r.width = image.GetWidth();
  r.height = image.GetHeight();
  r.hasAlpha = image.HasAlpha();
  r.rgba.assign(static_cast<size_t>(r.Pixels()) * 4, 255);
  const unsigned char* rgb = image.GetData();
  const unsigned char* alpha = image.GetAlpha();
  for (int i = 0; i < r.Pixels(); ++i) {
    std::memcpy(&r.rgba[4 * static_cast<size_t>(i)], rgb + 3 * static_cast<size_t>(i), 3);
    if (alpha) r.rgba[4 * static_cast<size_t>(i) + 3] = alpha[i];
  }
  return r;
}

wxImage ToImage(const Raster& r) {
  wxImage image(r.width, r.height, false);
  if (r.hasAlpha) image.InitAlpha();
  for (int i = 0; i < r.Pixels(); ++i) {
    std::memcpy(image.GetData() + 3 * static_cast<size_t>(i), r.At(i), 3);
    if (r.hasAlpha) image.GetAlpha()[i] = r.At(i)[3];
  }
  return image;
}

// A picture with smooth gradients (lossy coding keeps them well; hard colour
// edges are lossless material) and three alpha levels with hard edges.
Raster TestPicture(int width, int height, bool alpha) {
  Raster r;
  r.width = width;
  r.height = height;
  r.hasAlpha = alpha;
  r.rgba.resize(static_cast<size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      unsigned char* p = &r.rgba[4 * static_cast<size_t>(y * width + x)];
      p[0] = static_cast<unsigned char>(x * 255 / (width - 1));
      p[1] = static_cast<unsigned char>(y * 255 / (height - 1));
      p[2] = static_cast<unsigned char>(255 - (x + y) * 255 / (width + height - 2));
      p[3] = !alpha ? 255 : x < width / 4 ? 0 : x < width / 2 ? 100 : 255;
    }
  return r;
}

// Peak signal-to-noise ratio of the colour channels over visible pixels.
double Psnr(const Raster& a, const Raster& b) {
  double sum = 0;
  long n = 0;
  for (int i = 0; i < a.Pixels(); ++i) {
    if (a.At(i)[3] == 0) continue;
    for (int c = 0; c < 3; ++c) {
      const double d = double(a.At(i)[c]) - b.At(i)[c];
      sum += d * d;
      ++n;
    }
  }
  if (sum == 0) return 99;
  return 10 * std::log10(255.0 * 255.0 / (sum / n));
}

// Alpha everywhere and colour where visible must be equal: without "exact"
// the encoder may change the colour under fully transparent pixels.
::testing::AssertionResult SameVisiblePixels(const Raster& expected, const Raster& actual) {
  if (expected.width != actual.width || expected.height != actual.height)
    return ::testing::AssertionFailure() << "size " << actual.width << "x" << actual.height;
  for (int i = 0; i < expected.Pixels(); ++i) {
    const unsigned char* e = expected.At(i);
    const unsigned char* a = actual.At(i);
    if (e[3] != a[3] || (e[3] != 0 && std::memcmp(e, a, 3) != 0))
      return ::testing::AssertionFailure()
             << "pixel " << i << ": expected " << int(e[0]) << "," << int(e[1]) << "," << int(e[2]) << ","
             << int(e[3]) << " got " << int(a[0]) << "," << int(a[1]) << "," << int(a[2]) << "," << int(a[3]);
  }
  return ::testing::AssertionSuccess();
}

std::vector<unsigned char> Encode(wxImage image, bool verbose = true) {
  wxWEBPHandler handler;
  wxMemoryOutputStream out;
  if (!handler.SaveFile(&image, out, verbose)) return {};
  std::vector<unsigned char> bytes(out.GetSize());
  out.CopyTo(bytes.data(), bytes.size());
  return bytes;
}

bool Decode(const std::vector<unsigned char>& bytes, wxImage& image, bool verbose = true, int index = -1) {
  wxWEBPHandler handler;
  wxMemoryInputStream in(bytes.data(), bytes.size());
  return handler.LoadFile(&image, in, verbose, index);
}

// dwebp's own decoding of a WebP file.
bool DecodeWithDwebp(const loomtest::TempDir& dir, const std::vector<unsigned char>& webp, Raster& out) {
  const wxString in = dir.File("in.webp"), pam = dir.File("out.pam");
  if (!loomtest::WriteBytes(in, webp)) return false;
  if (loomtest::RunCommand("dwebp -quiet '" + in.ToStdString() + "' -pam -o '" + pam.ToStdString() + "'") !=
      0)
    return false;
  return ReadPam(pam, out);
}

std::string ChunkFourCC(const std::vector<unsigned char>& webp) {
  return webp.size() >= 16 ? std::string(webp.begin() + 12, webp.begin() + 16) : std::string();
}

#define REQUIRE_PROGRAM(name) LOOM_REQUIRE_TOOL(name)

// --- identity and recognition ---------------------------------------------------

TEST(WebpHandler, Identity) {
  wxWEBPHandler handler;
  EXPECT_EQ(handler.GetName(), "WebP file");
  EXPECT_EQ(handler.GetExtension(), "webp");
  EXPECT_TRUE(handler.GetAltExtensions().empty());
  EXPECT_EQ(handler.GetMimeType(), "image/webp");
  EXPECT_EQ(handler.GetType(), wxBITMAP_TYPE_INVALID);

  std::unique_ptr<wxObject> created(wxCreateDynamicObject("wxWEBPHandler"));
  ASSERT_TRUE(created);
  ASSERT_TRUE(created->IsKindOf(wxCLASSINFO(wxImageHandler)));
  EXPECT_EQ(static_cast<wxImageHandler*>(created.get())->GetMimeType(), "image/webp");
}

TEST(WebpHandler, CanReadLooksAtTwelveBytes) {
  struct Case {
    std::string bytes;
    bool expected;
  } cases[] = {
      {"", false},
      {"RIFF", false},
      {std::string("RIFF\0\0\0\0WEB", 11), false},
      {std::string("RIFF\0\0\0\0WEBP", 12), true},
      {"RIFF\xff\xff\xff\xffWEBPjunk", true},  // the size field is not examined
      {"RIFX\x10\0\0\0WEBPVP8 ", false},
      {"RIFF\x10\0\0\0WEBQVP8 ", false},
      {"riff\x10\0\0\0webpVP8 ", false},
      {"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", false},
  };
  wxWEBPHandler handler;
  for (const Case& c : cases) {
    wxMemoryInputStream in(c.bytes.data(), c.bytes.size());
    EXPECT_EQ(handler.CanRead(in), c.expected) << c.bytes.size();
    EXPECT_EQ(in.TellI(), 0) << "position restored";
  }
}

TEST(WebpHandler, ImageCountIsAlwaysOne) {
  wxWEBPHandler handler;
  for (const char* name : {"lossy.webp", "animated.webp", "bad_header.webp"}) {
    wxFileInputStream in(loomtest::DataPath(wxString("imaging/webp/") + name));
    ASSERT_TRUE(in.IsOk());
    EXPECT_EQ(handler.GetImageCount(in), 1) << name;
  }
  wxMemoryInputStream empty("", 0);
  EXPECT_EQ(handler.GetImageCount(empty), 1);
}

// --- loading ------------------------------------------------------------------------

TEST(WebpHandler, LoadsLosslessWithAlphaExactly) {
  Raster source;
  ASSERT_TRUE(ReadPam(loomtest::DataPath("imaging/webp/source_alpha.pam"), source));
  for (int index : {-1, 0, 2}) {  // the index is ignored
    wxImage image(2, 2);
    image.SetMaskColour(1, 2, 3);
    ASSERT_TRUE(Decode(loomtest::ReadBytes(loomtest::DataPath("imaging/webp/lossless_alpha.webp")), image,
                       true, index));
    EXPECT_TRUE(image.HasAlpha());
    EXPECT_FALSE(image.HasMask());
    EXPECT_TRUE(SameVisiblePixels(source, FromImage(image)));
  }
}

TEST(WebpHandler, LoadsLossyLikeDwebp) {
  REQUIRE_PROGRAM("dwebp");
  loomtest::TempDir dir;
  for (const char* name : {"lossy.webp", "lossy_alpha.webp"}) {
    const auto bytes = loomtest::ReadBytes(loomtest::DataPath(wxString("imaging/webp/") + name));
    wxImage image;
    ASSERT_TRUE(Decode(bytes, image)) << name;
    EXPECT_EQ(image.HasAlpha(), std::string(name) == "lossy_alpha.webp") << name;
    EXPECT_FALSE(image.HasMask());
    Raster reference;
    ASSERT_TRUE(DecodeWithDwebp(dir, bytes, reference)) << name;
    const Raster ours = FromImage(image);
    EXPECT_EQ(ours.rgba, reference.rgba) << name;  // same library, same pixels
  }
}

TEST(WebpHandler, DamagedFilesFailCleanly) {
  struct Case {
    const char* file;  // below imaging/webp, or raw bytes when it starts with '='
    const char* message;
  } cases[] = {
      {"=", "WebP: GetFeatures not OK."},
      {"=RIFF", "WebP: GetFeatures not OK."},
      {"=RIFF\x04\0\0\0WEBP", "WebP: GetFeatures not OK."},
      {"bad_header.webp", "WebP: GetFeatures not OK."},
      {"truncated.webp", "WebP: image data damaged, decoding failed."},
      {"corrupt_lossless.webp", "WebP: image data damaged, decoding failed."},
      {"animated.webp", "WebP: animated images are not supported."},
  };
  for (const Case& c : cases) {
    std::vector<unsigned char> bytes;
    if (c.file[0] == '=')
      bytes.assign(c.file + 1, c.file + std::strlen(c.file));
    else
      bytes = loomtest::ReadBytes(loomtest::DataPath(wxString("imaging/webp/") + c.file));
    for (bool verbose : {true, false}) {
      LogCapture log;
      wxImage image(4, 4);
      EXPECT_FALSE(Decode(bytes, image, verbose)) << c.file;
      EXPECT_FALSE(image.IsOk()) << c.file << ": no picture of undefined pixels is handed back";
      if (verbose) {
        ASSERT_EQ(log.errors.size(), 1u) << c.file;
        EXPECT_EQ(log.errors[0], c.message) << c.file;
      } else {
        EXPECT_TRUE(log.all.empty()) << c.file;
      }
    }
  }
}

TEST(WebpHandler, EveryCutOfAFileFailsOrLoads) {
  // Cut a lossy and a lossless file at every length: each load either
  // succeeds with the full picture or fails, never anything else.
  for (const char* name : {"lossy_alpha.webp", "lossless_alpha.webp"}) {
    const auto bytes = loomtest::ReadBytes(loomtest::DataPath(wxString("imaging/webp/") + name));
    wxImage full;
    ASSERT_TRUE(Decode(bytes, full));
    for (size_t n = 0; n < bytes.size(); ++n) {
      std::vector<unsigned char> cut(bytes.begin(), bytes.begin() + n);
      wxImage image;
      if (Decode(cut, image, false)) {
        EXPECT_EQ(FromImage(image).rgba, FromImage(full).rgba) << name << " cut at " << n;
      } else {
        EXPECT_FALSE(image.IsOk());
      }
    }
  }
}

// --- saving -------------------------------------------------------------------------

TEST(WebpHandler, LosslessRoundTripThroughDwebp) {
  REQUIRE_PROGRAM("dwebp");
  loomtest::TempDir dir;
  for (bool alpha : {true, false}) {
    const Raster source = TestPicture(61, 37, alpha);
    wxImage image = ToImage(source);
    image.SetOption(wxIMAGE_OPTION_WEBP_LOSSLESS, 1);
    const auto webp = Encode(image);
    ASSERT_FALSE(webp.empty());
    EXPECT_EQ(ChunkFourCC(webp), "VP8L");
    Raster decoded;
    ASSERT_TRUE(DecodeWithDwebp(dir, webp, decoded));
    EXPECT_TRUE(SameVisiblePixels(source, decoded)) << "alpha " << alpha;
    wxImage back;
    ASSERT_TRUE(Decode(webp, back));
    EXPECT_EQ(back.HasAlpha(), alpha);
    EXPECT_TRUE(SameVisiblePixels(source, FromImage(back)));
  }
}

TEST(WebpHandler, LossyRoundTripThroughDwebp) {
  REQUIRE_PROGRAM("dwebp");
  loomtest::TempDir dir;
  for (bool alpha : {true, false}) {
    const Raster source = TestPicture(64, 48, alpha);
    const auto webp = Encode(ToImage(source));  // no options: lossy, quality 90
    ASSERT_FALSE(webp.empty());
    EXPECT_EQ(ChunkFourCC(webp), alpha ? "VP8X" : "VP8 ");
    Raster decoded;
    ASSERT_TRUE(DecodeWithDwebp(dir, webp, decoded));
    ASSERT_EQ(decoded.width, 64);
    const double ours = Psnr(source, decoded);
    EXPECT_GT(ours, 35.0) << "alpha " << alpha;
    // cwebp with the same settings reaches the same quality.
    if (loomtest::HaveTool("cwebp")) {
      ASSERT_TRUE(WritePam(dir.File("s.pam"), source));
      const std::string out = dir.File("c.webp").ToStdString();
      ASSERT_EQ(loomtest::RunCommand("cwebp -quiet -q 90 -m 4 '" + dir.File("s.pam").ToStdString() +
                                     "' -o '" + out + "'"),
                0);
      Raster theirs;
      ASSERT_TRUE(DecodeWithDwebp(dir, loomtest::ReadBytes(out), theirs));
      EXPECT_NEAR(ours, Psnr(source, theirs), 0.5) << "alpha " << alpha;
    }
    // Alpha quality 100 keeps the alpha plane exact.
    for (int i = 0; i < source.Pixels(); ++i) ASSERT_EQ(decoded.At(i)[3], source.At(i)[3]) << i;
    wxImage back;
    ASSERT_TRUE(Decode(webp, back));
    EXPECT_EQ(FromImage(back).rgba, decoded.rgba);
  }
}

TEST(WebpHandler, ReadsWhatCwebpWrites) {
  REQUIRE_PROGRAM("cwebp");
  REQUIRE_PROGRAM("dwebp");
  loomtest::TempDir dir;
  const Raster source = TestPicture(50, 30, true);
  ASSERT_TRUE(WritePam(dir.File("source.pam"), source));
  struct Case {
    const char* args;
    bool exact;
  } cases[] = {
      {"-lossless", true}, {"-lossless -exact -m 6", true}, {"-q 75", false}, {"-q 20 -alpha_q 50", false}};
  for (const Case& c : cases) {
    const std::string out = dir.File("c.webp").ToStdString();
    ASSERT_EQ(loomtest::RunCommand(std::string("cwebp -quiet ") + c.args + " '" +
                                   dir.File("source.pam").ToStdString() + "' -o '" + out + "'"),
              0);
    const auto webp = loomtest::ReadBytes(out);
    wxImage image;
    ASSERT_TRUE(Decode(webp, image)) << c.args;
    const Raster ours = FromImage(image);
    if (c.exact) {
      EXPECT_TRUE(SameVisiblePixels(source, ours)) << c.args;
    } else {
      EXPECT_GT(Psnr(source, ours), 30.0) << c.args;
    }
    Raster reference;
    ASSERT_TRUE(DecodeWithDwebp(dir, webp, reference));
    EXPECT_EQ(ours.rgba, reference.rgba) << c.args;
  }
}

TEST(WebpHandler, OptionsAreClamped) {
  const wxImage base = ToImage(TestPicture(40, 40, true));
  auto with = [&](std::vector<std::pair<wxString, wxString>> options) {
    wxImage image = base.Copy();
    for (const auto& [key, value] : options) image.SetOption(key, value);
    const auto bytes = Encode(image);
    EXPECT_FALSE(bytes.empty());
    return bytes;
  };
  const wxString q = wxIMAGE_OPTION_QUALITY, lossless = wxIMAGE_OPTION_WEBP_LOSSLESS,
                 method = wxIMAGE_OPTION_WEBP_METHOD, alphaQ = wxIMAGE_OPTION_WEBP_ALPHA_QUALITY;

  EXPECT_EQ(with({}), with({{q, "90"}, {method, "4"}, {lossless, "0"}}));
  EXPECT_EQ(with({{q, "150"}}), with({{q, "100"}}));
  EXPECT_EQ(with({{q, "-5"}}), with({{q, "0"}}));
  EXPECT_NE(with({{q, "100"}}), with({{q, "0"}}));
  EXPECT_EQ(with({{method, "9"}}), with({{method, "6"}}));
  EXPECT_EQ(with({{method, "-3"}}), with({{method, "0"}}));
  EXPECT_EQ(with({{alphaQ, "400"}}), with({{alphaQ, "100"}}));
  EXPECT_EQ(with({{alphaQ, "-1"}}), with({{alphaQ, "0"}}));
  EXPECT_NE(with({{alphaQ, "0"}}), with({{alphaQ, "100"}}));
  EXPECT_EQ(with({{q, "75abc"}}), with({{q, "75"}}));  // the leading number counts
  const auto twoMeansLossless = with({{lossless, "2"}});
  EXPECT_EQ(twoMeansLossless, with({{lossless, "1"}}));
  EXPECT_EQ(ChunkFourCC(twoMeansLossless), "VP8L");
}

TEST(WebpHandler, EncodesLikeCwebpWithTheSameSettings) {
  // The same settings in the same library give the same lossless file.
  REQUIRE_PROGRAM("cwebp");
  loomtest::TempDir dir;
  const Raster source = TestPicture(33, 21, false);
  ASSERT_TRUE(WritePam(dir.File("s.pam"), source));
  const std::string out = dir.File("c.webp").ToStdString();
  ASSERT_EQ(loomtest::RunCommand("cwebp -quiet -lossless -q 90 -m 4 '" + dir.File("s.pam").ToStdString() +
                                 "' -o '" + out + "'"),
            0);
  wxImage image = ToImage(source);
  image.SetOption(wxIMAGE_OPTION_WEBP_LOSSLESS, 1);
  EXPECT_EQ(Encode(image), loomtest::ReadBytes(out));
}

TEST(WebpHandler, MaskColourIsNotTransparency) {
  Raster source = TestPicture(16, 16, false);
  wxImage image = ToImage(source);
  image.SetMaskColour(source.At(0)[0], source.At(0)[1], source.At(0)[2]);
  image.SetOption(wxIMAGE_OPTION_WEBP_LOSSLESS, 1);
  const auto webp = Encode(image);
  ASSERT_FALSE(webp.empty());
  EXPECT_EQ(ChunkFourCC(webp), "VP8L");
  wxImage back;
  ASSERT_TRUE(Decode(webp, back));
  EXPECT_FALSE(back.HasAlpha());
  EXPECT_FALSE(back.HasMask());
  EXPECT_EQ(FromImage(back).rgba, source.rgba);
  if (loomtest::HaveTool("dwebp")) {
    loomtest::TempDir dir;
    Raster decoded;
    ASSERT_TRUE(DecodeWithDwebp(dir, webp, decoded));
    for (int i = 0; i < decoded.Pixels(); ++i) ASSERT_EQ(decoded.At(i)[3], 255);
  }
}

TEST(WebpHandler, SaveFailuresAreReportedAndWriteNothing) {
  struct Case {
    wxImage image;
    const char* message;
  } cases[] = {
      {wxImage(), "WebP: invalid image."},
      {wxImage(16384, 1), "WebP: encode failed, error code 5."},
      {wxImage(1, 16384), "WebP: encode failed, error code 5."},
  };
  wxWEBPHandler handler;
  for (Case& c : cases) {
    for (bool verbose : {true, false}) {
      LogCapture log;
      wxMemoryOutputStream out;
      EXPECT_FALSE(handler.SaveFile(&c.image, out, verbose)) << c.message;
      EXPECT_EQ(out.GetSize(), 0u);
      if (verbose) {
        ASSERT_EQ(log.errors.size(), 1u);
        EXPECT_EQ(log.errors[0], c.message);
      } else {
        EXPECT_TRUE(log.all.empty());
      }
    }
  }
  LogCapture log;
  wxMemoryOutputStream out;
  EXPECT_FALSE(handler.SaveFile(nullptr, out, true));
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_EQ(log.errors[0], "WebP: invalid image.");

  // The largest allowed side still encodes.
  wxImage edge(16383, 1);
  EXPECT_FALSE(Encode(edge).empty());
}

TEST(WebpHandler, ShortOutputStreamIsAnError) {
  // Takes the first 16 bytes, then reports a write error.
  class ShortStream : public wxOutputStream {
   protected:
    size_t OnSysWrite(const void*, size_t size) override {
      const size_t taken = std::min(size, 16 - std::min<size_t>(m_taken, 16));
      m_taken += taken;
      if (taken < size) m_lasterror = wxSTREAM_WRITE_ERROR;
      return taken;
    }

   private:
    size_t m_taken = 0;
  };
  wxImage image = ToImage(TestPicture(20, 20, true));
  ShortStream out;
  wxWEBPHandler handler;
  LogCapture log;
  EXPECT_FALSE(handler.SaveFile(&image, out, true));
  EXPECT_NE(std::find(log.errors.begin(), log.errors.end(), "WebP: failed to write output stream."),
            log.errors.end());
}

// --- through the framework's registry -------------------------------------------------

TEST(WebpHandler, WorksThroughTheImageRegistry) {
  wxImage::InsertHandler(new wxWEBPHandler);
  loomtest::TempDir dir;
  const Raster source = TestPicture(24, 24, true);
  wxImage image = ToImage(source);
  image.SetOption(wxIMAGE_OPTION_WEBP_LOSSLESS, 1);
  const wxString path = dir.File("picture.webp");
  EXPECT_TRUE(image.SaveFile(path));                          // by extension
  EXPECT_TRUE(image.SaveFile(dir.File("p2"), "image/webp"));  // by MIME type
  wxImage loaded;
  EXPECT_TRUE(loaded.LoadFile(path));  // by content
  EXPECT_TRUE(SameVisiblePixels(source, FromImage(loaded)));
  EXPECT_EQ(wxImage::FindHandlerMime("image/webp"), wxImage::FindHandler("WebP file"));
  EXPECT_TRUE(wxImage::CanRead(path));
  EXPECT_EQ(wxImage::GetImageCount(path), 1);
  EXPECT_TRUE(wxImage::RemoveHandler("WebP file"));
}

}  // namespace
