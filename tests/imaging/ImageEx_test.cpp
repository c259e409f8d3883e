#include "imaging/ImageEx.h"

#include "imaging/WEBPHandler.h"
#include "support/TestHelpers.h"
#include "util/ImageHeader.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>

#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

// Expected pixels come from tests/data/imaging/buffer/oracle.py, which writes
// and reads PNG files from their bytes and does the arithmetic of each
// operation on its own; pictures travel between the two as raw RGBA files.

namespace {

using loomtest::DataPath;
using loomtest::RunCommand;
using loomtest::TempDir;

void EnsureHandlers() {
  [[maybe_unused]] static const bool done = [] {
    wxInitAllImageHandlers();
    return true;
  }();
}

std::string Quote(const wxString& text) {
  std::string s = text.utf8_string();
  std::string out = "'";
  for (char c : s) {
    if (c == '\'')
      out += "'\\''";
    else
      out += c;
  }
  return out + "'";
}

// The python3 interpreter itself (asked once: wrappers found on PATH can
// cost more than the work of a call).
const std::string& Python() {
  static const std::string path = [] {
    std::string out;
    if (RunCommand("python3 -c 'import sys; print(sys.executable)'", &out) != 0)
      return std::string("python3");
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out.empty() ? std::string("python3") : Quote(wxString::FromUTF8(out));
  }();
  return path;
}

// Runs the oracle; returns its standard output, fails the test on an error.
std::string Oracle(const std::string& args) {
  std::string out;
  const int status =
      RunCommand(Python() + " " + Quote(DataPath("imaging/buffer/oracle.py")) + " " + args + " 2>&1", &out);
  EXPECT_EQ(status, 0) << "oracle " << args << "\n" << out;
  return out;
}

struct Raw {
  int w = 0;
  int h = 0;
  bool alpha = false;
  std::vector<unsigned char> rgba;
  const unsigned char* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * w + x) * 4]; }
};

Raw ReadRaw(const wxString& path) {
  Raw raw;
  const std::vector<unsigned char> bytes = loomtest::ReadBytes(path);
  size_t nl = 0;
  while (nl < bytes.size() && bytes[nl] != '\n') ++nl;
  std::istringstream header(std::string(bytes.begin(), bytes.begin() + nl));
  std::string magic, flag;
  header >> magic >> raw.w >> raw.h >> flag;
  raw.alpha = flag == "A";
  if (magic != "LOOMRGBA" || nl + 1 + static_cast<size_t>(raw.w) * raw.h * 4 != bytes.size()) {
    ADD_FAILURE() << "bad raw file " << path;
    return Raw();
  }
  raw.rgba.assign(bytes.begin() + nl + 1, bytes.end());
  return raw;
}

void WriteRaw(const wxImage& image, const wxString& path) {
  std::string header = "LOOMRGBA " + std::to_string(image.GetWidth()) + " " +
                       std::to_string(image.GetHeight()) + (image.HasAlpha() ? " A\n" : " N\n");
  std::vector<unsigned char> bytes(header.begin(), header.end());
  const unsigned char* rgb = image.GetData();
  const unsigned char* alpha = image.GetAlpha();
  const size_t n = static_cast<size_t>(image.GetWidth()) * image.GetHeight();
  for (size_t i = 0; i < n; ++i) {
    bytes.insert(bytes.end(), rgb + i * 3, rgb + i * 3 + 3);
    bytes.push_back(alpha ? alpha[i] : 255);
  }
  ASSERT_TRUE(loomtest::WriteBytes(path, bytes));
}

// A test picture made by the oracle (PNG from bytes) and loaded with wx. The
// pictures are remembered, so each is made once per run.
CImageEx Generated(const TempDir& dir, const std::string& kind, int w, int h, bool alpha, int seed = 1) {
  EnsureHandlers();
  static std::map<std::string, wxImage> made;
  const std::string key = wxString::Format("%s_%dx%d_%d_%d", kind, w, h, alpha ? 1 : 0, seed).utf8_string();
  CImageEx image;
  auto found = made.find(key);
  if (found != made.end()) {
    image.SetImage(found->second.Copy());
    return image;
  }
  const wxString png = dir.File(wxString::FromUTF8(key) + ".png");
  Oracle("gen " + kind + " " + std::to_string(w) + " " + std::to_string(h) + " " + Quote(png) + " " +
         (alpha ? "alpha" : "opaque") + " " + std::to_string(seed));
  EXPECT_TRUE(image.LoadFile(png, wxBITMAP_TYPE_PNG, 255)) << png;
  if (image.IsOk()) made[key] = image.GetImage().Copy();
  return image;
}

// Pixel-by-pixel comparison. On a difference a picture is written to the
// system temporary folder (differing pixels red, equal ones dimmed) and its
// path is part of the failure text.
::testing::AssertionResult SamePixels(const wxImage& actual, const Raw& expected, const std::string& name,
                                      bool compareAlpha = true) {
  if (!actual.IsOk()) return ::testing::AssertionFailure() << name << ": no picture";
  if (actual.GetWidth() != expected.w || actual.GetHeight() != expected.h)
    return ::testing::AssertionFailure()
           << name << ": size " << actual.GetWidth() << "x" << actual.GetHeight() << ", expected "
           << expected.w << "x" << expected.h;
  if (compareAlpha && actual.HasAlpha() != expected.alpha)
    return ::testing::AssertionFailure()
           << name << ": alpha plane " << actual.HasAlpha() << ", expected " << expected.alpha;
  wxImage diff(expected.w, expected.h);
  int bad = 0;
  std::string first;
  for (int y = 0; y < expected.h; ++y)
    for (int x = 0; x < expected.w; ++x) {
      const unsigned char* e = expected.At(x, y);
      const int a = actual.HasAlpha() ? actual.GetAlpha(x, y) : 255;
      const bool same = actual.GetRed(x, y) == e[0] && actual.GetGreen(x, y) == e[1] &&
                        actual.GetBlue(x, y) == e[2] && (!compareAlpha || a == e[3]);
      if (same) {
        const unsigned char grey = static_cast<unsigned char>(128 + (e[0] + e[1] + e[2]) / 6);
        diff.SetRGB(x, y, grey, grey, grey);
      } else {
        diff.SetRGB(x, y, 255, 0, 0);
        if (bad++ == 0)
          first = "(" + std::to_string(x) + "," + std::to_string(y) + ") is " +
                  std::to_string(actual.GetRed(x, y)) + "," + std::to_string(actual.GetGreen(x, y)) + "," +
                  std::to_string(actual.GetBlue(x, y)) + "," + std::to_string(a) + " expected " +
                  std::to_string(e[0]) + "," + std::to_string(e[1]) + "," + std::to_string(e[2]) + "," +
                  std::to_string(e[3]);
      }
    }
  if (bad == 0) return ::testing::AssertionSuccess();
  EnsureHandlers();
  const wxString path = wxFileName::GetTempDir() + "/loom-imagebuf-" + wxString::FromUTF8(name) + "-diff.png";
  diff.SaveFile(path, wxBITMAP_TYPE_PNG);
  return ::testing::AssertionFailure() << name << ": " << bad << " pixels differ, first " << first
                                       << "; diff picture: " << path.utf8_string();
}

// Runs an oracle operation on `input` and returns the expected picture.
Raw Expected(const TempDir& dir, const wxImage& input, const std::string& op, const std::string& args) {
  static int counter = 0;
  const wxString in = dir.File(wxString::Format("in%d.raw", ++counter));
  const wxString out = dir.File(wxString::Format("out%d.raw", counter));
  WriteRaw(input, in);
  Oracle(op + " " + Quote(in) + " " + args + " " + Quote(out));
  return ReadRaw(out);
}

// Counts what reaches wx's log while it lives.
class CountingLog : public wxLog {
 public:
  CountingLog() : m_old(wxLog::SetActiveTarget(this)) {}
  ~CountingLog() override { wxLog::SetActiveTarget(m_old); }
  int count = 0;

 protected:
  void DoLogRecord(wxLogLevel, const wxString&, const wxLogRecordInfo&) override { ++count; }

 private:
  wxLog* m_old;
};

wxString ColourText(const wxColour& c) {
  return wxString::Format("%d,%d,%d,%d", c.Red(), c.Green(), c.Blue(), c.Alpha());
}

}  // namespace

// ---- Files ----

TEST(ImageBufferFiles, LoadsPngWrittenFromBytes) {
  TempDir dir;
  for (bool alpha : {false, true}) {
    SCOPED_TRACE(alpha ? "with alpha" : "opaque");
    const wxString png = dir.File(alpha ? "a.png" : "o.png");
    Oracle("gen noise 17 11 " + Quote(png) + (alpha ? " alpha" : " opaque") + " 7");
    Oracle("png2raw " + Quote(png) + " " + Quote(png + ".raw"));
    CImageEx image;
    EnsureHandlers();
    ASSERT_TRUE(image.LoadFile(png));
    EXPECT_EQ(image.GetWidth(), 17);
    EXPECT_EQ(image.GetHeight(), 11);
    EXPECT_EQ(image.HasAlpha(), alpha);
    EXPECT_TRUE(SamePixels(image.GetImage(), ReadRaw(png + ".raw"), alpha ? "load-alpha" : "load-opaque"));
  }
}

TEST(ImageBufferFiles, OpacityOverwritesEveryAlpha) {
  TempDir dir;
  const wxString png = dir.File("a.png");
  Oracle("gen noise 9 6 " + Quote(png) + " alpha 3");
  EnsureHandlers();
  struct Case {
    int opacity;
    bool hasAlpha;
    int expected;  // -1: the file's own alpha
  } cases[] = {{128, true, 128}, {0, true, 0}, {255, true, -1}, {300, true, -1}, {-5, true, 0}};
  CImageEx original;
  ASSERT_TRUE(original.LoadFile(png));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.opacity);
    CImageEx image;
    ASSERT_TRUE(image.LoadFile(png, wxBITMAP_TYPE_ANY, c.opacity));
    ASSERT_EQ(image.HasAlpha(), c.hasAlpha);
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 9; ++x) {
        EXPECT_EQ(image.GetAlpha(x, y), c.expected < 0 ? original.GetAlpha(x, y) : c.expected);
        EXPECT_EQ(image.GetPixel(x, y).Red(), original.GetPixel(x, y).Red());
      }
  }
  // An opaque file gets an alpha plane only when an opacity asks for one.
  const wxString opaque = dir.File("o.png");
  Oracle("gen grad 5 4 " + Quote(opaque) + " opaque");
  CImageEx image;
  ASSERT_TRUE(image.LoadFile(opaque, wxBITMAP_TYPE_PNG, 255));
  EXPECT_FALSE(image.HasAlpha());
  ASSERT_TRUE(image.LoadFile(opaque, wxBITMAP_TYPE_PNG, 128));
  EXPECT_TRUE(image.HasAlpha());
  EXPECT_EQ(image.GetAlpha(4, 3), 128);
}

TEST(ImageBufferFiles, BadFilesFailQuietlyAndLeaveBufferEmpty) {
  TempDir dir;
  EnsureHandlers();
  const wxString good = dir.File("good.png");
  Oracle("gen grad 8 8 " + Quote(good) + " opaque");
  const std::vector<unsigned char> png = loomtest::ReadBytes(good);
  ASSERT_GT(png.size(), 60u);

  std::vector<unsigned char> truncated(png.begin(), png.begin() + png.size() / 2);
  std::vector<unsigned char> badCrc = png;
  badCrc[29] ^= 0x55;  // inside the IHDR CRC
  std::vector<unsigned char> badSize = png;
  badSize[16] = badSize[17] = badSize[18] = badSize[19] = 0;  // width 0
  ASSERT_TRUE(loomtest::WriteBytes(dir.File("truncated.png"), truncated));
  ASSERT_TRUE(loomtest::WriteBytes(dir.File("badcrc.png"), badCrc));
  ASSERT_TRUE(loomtest::WriteBytes(dir.File("badsize.png"), badSize));
  ASSERT_TRUE(loomtest::WriteText(dir.File("text.png"), "this is not a picture\n"));
  ASSERT_TRUE(loomtest::WriteBytes(dir.File("empty.png"), {}));
  wxFileName::Mkdir(dir.File("folder.png"));
  // A JPEG cut after its first segments: no frame to decode.
  {
    CImageEx jpeg;
    ASSERT_TRUE(jpeg.LoadFile(good));
    ASSERT_TRUE(jpeg.SaveFile(dir.File("whole.jpg"), wxBITMAP_TYPE_JPEG));
    std::vector<unsigned char> bytes = loomtest::ReadBytes(dir.File("whole.jpg"));
    bytes.resize(24);
    ASSERT_TRUE(loomtest::WriteBytes(dir.File("damaged_truncated.jpg"), bytes));
  }

  const wxString names[] = {"missing.png", "truncated.png", "badcrc.png", "badsize.png",
                            "text.png",    "empty.png",     "folder.png", "damaged_truncated.jpg"};
  for (const wxString& name : names) {
    SCOPED_TRACE(name.utf8_string());
    const wxString path = dir.File(name);
    for (int type : {int(wxBITMAP_TYPE_ANY), int(wxBITMAP_TYPE_PNG)}) {
      CImageEx image;
      ASSERT_TRUE(image.LoadFile(good));
      CountingLog log;
      EXPECT_FALSE(image.LoadFile(path, type, 128));
      EXPECT_FALSE(image.IsOk());
      EXPECT_EQ(image.GetWidth(), 0);
      EXPECT_EQ(log.count, 0) << "the load reported through wx's log";
    }
  }
  // The files the loads touched are as they were.
  EXPECT_EQ(loomtest::ReadBytes(dir.File("truncated.png")), truncated);
  EXPECT_EQ(loomtest::ReadBytes(good), png);
}

TEST(ImageBufferFiles, LoadFromMemory) {
  TempDir dir;
  EnsureHandlers();
  const wxString png = dir.File("m.png");
  Oracle("gen noise 6 5 " + Quote(png) + " alpha 11");
  Oracle("png2raw " + Quote(png) + " " + Quote(png + ".raw"));
  std::vector<unsigned char> bytes = loomtest::ReadBytes(png);
  CImageEx image;
  ASSERT_TRUE(image.LoadFromMemory(bytes.data(), bytes.size(), wxBITMAP_TYPE_PNG));
  EXPECT_TRUE(SamePixels(image.GetImage(), ReadRaw(png + ".raw"), "memory"));

  CountingLog log;
  EXPECT_FALSE(image.LoadFromMemory(bytes.data(), bytes.size() / 3, wxBITMAP_TYPE_ANY));
  EXPECT_FALSE(image.IsOk());
  ASSERT_TRUE(image.LoadFromMemory(bytes.data(), bytes.size()));
  EXPECT_FALSE(image.LoadFromMemory(nullptr, 10));
  EXPECT_FALSE(image.IsOk());
  EXPECT_FALSE(image.LoadFromMemory(bytes.data(), 0));
  EXPECT_EQ(log.count, 0);
}

TEST(ImageBufferFiles, HeadersOfSavedPicturesGiveTheirSize) {
  EnsureHandlers();
  if (!wxImage::FindHandler("webp", wxBITMAP_TYPE_ANY)) wxImage::AddHandler(new wxWEBPHandler);
  TempDir dir;
  wxImage picture(37, 23);
  picture.SetRGB(wxRect(0, 0, 37, 23), 10, 200, 30);
  // Each written by wx in the format of its extension (GIF: crafted in the
  // util tests, as wx writes it only from a palette).
  const struct {
    const char* name;
    ImageFormat format;
    bool web;  // kept by the image cache
  } cases[] = {{"p.png", ImageFormat::Png, true},   {"p.jpg", ImageFormat::Jpeg, true},
               {"p.bmp", ImageFormat::Bmp, true},   {"p.ico", ImageFormat::Ico, true},
               {"p.webp", ImageFormat::WebP, true}, {"p.tif", ImageFormat::Tiff, false},
               {"p.pnm", ImageFormat::Pnm, false},  {"p.pcx", ImageFormat::Pcx, false},
               {"p.tga", ImageFormat::Tga, false}};
  for (const auto& c : cases) {
    const wxString path = dir.File(c.name);
    ASSERT_TRUE(picture.SaveFile(path)) << c.name;
    const CImageHeader header = ReadImageFileHeader(path);
    EXPECT_EQ(header.format, c.format) << c.name;
    EXPECT_EQ(header.width, 37u) << c.name;
    EXPECT_EQ(header.height, 23u) << c.name;
    EXPECT_EQ(IsAcceptableImageFile(path), c.web) << c.name;
    CImageEx image;
    EXPECT_TRUE(image.LoadFile(path)) << c.name;
    EXPECT_TRUE(image.LoadError().empty()) << c.name;
  }
}

TEST(ImageBufferFiles, TooManyPixelsAreRefusedUndecoded) {
  // The header asks for 20000 x 20000 pixels (1.2 GB decoded); the data
  // holds a few rows. Refused by the header, with the reason, from a file and
  // from memory.
  EnsureHandlers();
  const wxString path = DataPath("imaging/huge_20000x20000.png");
  const std::vector<unsigned char> bytes = loomtest::ReadBytes(path);
  ASSERT_FALSE(bytes.empty());
  const wxString reason = "The picture is 20000 x 20000 pixels, more than the 100000000 pixels allowed";
  CImageEx image;
  ASSERT_TRUE(image.Create(4, 4));
  EXPECT_FALSE(image.LoadFile(path));
  EXPECT_FALSE(image.IsOk());
  EXPECT_EQ(image.LoadError(), reason);
  EXPECT_FALSE(image.LoadFromMemory(bytes.data(), bytes.size()));
  EXPECT_EQ(image.LoadError(), reason);
  EXPECT_FALSE(image.LoadFromMemory(bytes.data(), bytes.size(), wxBITMAP_TYPE_PNG));
  EXPECT_EQ(loomtest::ReadBytes(path), bytes);

  // A complete, valid picture just over the bound (one-bit grey, 12 KB that
  // would decode to 300 MB).
  EXPECT_FALSE(image.LoadFile(DataPath("imaging/complete_10001x10000.png")));
  EXPECT_EQ(image.LoadError(), "The picture is 10001 x 10000 pixels, more than the 100000000 pixels allowed");
}

TEST(ImageBufferFiles, SavedPngReadsBackByteForByte) {
  TempDir dir;
  for (bool alpha : {false, true}) {
    SCOPED_TRACE(alpha);
    CImageEx image = Generated(dir, "noise", 13, 7, alpha, 5);
    const wxString out = dir.File(alpha ? "saved_a.png" : "saved_o.png");
    // By type, and by the file name's extension.
    ASSERT_TRUE(image.SaveFile(out, wxBITMAP_TYPE_PNG));
    Oracle("png2raw " + Quote(out) + " " + Quote(out + ".raw"));
    EXPECT_TRUE(SamePixels(image.GetImage(), ReadRaw(out + ".raw"), "save-png"));
    ASSERT_TRUE(image.SaveFile(out, wxBITMAP_TYPE_ANY));
    Oracle("png2raw " + Quote(out) + " " + Quote(out + ".raw"));
    EXPECT_TRUE(SamePixels(image.GetImage(), ReadRaw(out + ".raw"), "save-any"));
  }
  // Replacing a file keeps its permissions.
  const wxString kept = dir.File("kept.png");
  ASSERT_TRUE(loomtest::WriteBytes(kept, {1, 2, 3}));
  ASSERT_EQ(chmod(kept.utf8_str(), 0640), 0);
  CImageEx image = Generated(dir, "grad", 3, 3, false);
  ASSERT_TRUE(image.SaveFile(kept, wxBITMAP_TYPE_PNG));
  struct stat info {};
  ASSERT_EQ(stat(kept.utf8_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
  EXPECT_GT(info.st_size, 3);
  // No temporary file stays behind.
  wxArrayString files;
  wxDir::GetAllFiles(dir.Path(), &files);
  for (const wxString& f : files) EXPECT_FALSE(f.Contains(".tmp")) << f;
}

TEST(ImageBufferFiles, JpegRoundTripKeepsFlatAreas) {
  TempDir dir;
  CImageEx image = Generated(dir, "quads", 64, 48, false);
  const wxString out = dir.File("q.jpg");
  ASSERT_TRUE(image.SaveFile(out, wxBITMAP_TYPE_JPEG));
  CImageEx back;
  ASSERT_TRUE(back.LoadFile(out));
  ASSERT_EQ(back.GetWidth(), 64);
  ASSERT_EQ(back.GetHeight(), 48);
  // Lossy: the middle of each flat quadrant stays close to its colour.
  for (auto [x, y] : {std::pair{16, 12}, {48, 12}, {16, 36}, {48, 36}}) {
    const wxColour a = image.GetPixel(x, y);
    const wxColour b = back.GetPixel(x, y);
    EXPECT_NEAR(a.Red(), b.Red(), 12) << x << "," << y;
    EXPECT_NEAR(a.Green(), b.Green(), 12) << x << "," << y;
    EXPECT_NEAR(a.Blue(), b.Blue(), 12) << x << "," << y;
  }
}

TEST(ImageBufferFiles, FailedSaveLeavesTargetAlone) {
  TempDir dir;
  CImageEx image = Generated(dir, "grad", 4, 4, false);
  const std::vector<unsigned char> old = {'o', 'l', 'd'};
  const wxString unknown = dir.File("target.unknownext");
  const wxString png = dir.File("target.png");
  ASSERT_TRUE(loomtest::WriteBytes(unknown, old));
  ASSERT_TRUE(loomtest::WriteBytes(png, old));

  EXPECT_FALSE(image.SaveFile(unknown, wxBITMAP_TYPE_ANY));  // no format for the extension
  EXPECT_EQ(loomtest::ReadBytes(unknown), old);
  EXPECT_FALSE(image.SaveFile(png, wxBITMAP_TYPE_MACCURSOR));  // no handler for the type
  EXPECT_EQ(loomtest::ReadBytes(png), old);
  CImageEx empty;
  EXPECT_FALSE(empty.SaveFile(png, wxBITMAP_TYPE_PNG));
  EXPECT_EQ(loomtest::ReadBytes(png), old);
  {
    wxLogNull quiet;  // wx reports the temporary file it could not make
    EXPECT_FALSE(image.SaveFile(dir.File("no/such/folder.png"), wxBITMAP_TYPE_PNG));
  }
  EXPECT_FALSE(wxFileName::Exists(dir.File("no")));

  wxArrayString files;
  wxDir::GetAllFiles(dir.Path(), &files);
  for (const wxString& f : files)
    EXPECT_TRUE(f.EndsWith(".png") || f.EndsWith(".unknownext")) << "left behind: " << f;
}

// ---- Values and sharing ----

TEST(ImageBufferValue, CopiesAreDeep) {
  TempDir dir;
  CImageEx a = Generated(dir, "noise", 5, 4, true);
  CImageEx b(a);
  ASSERT_TRUE(b.IsOk());
  EXPECT_NE(a.GetImage().GetData(), b.GetImage().GetData());
  EXPECT_NE(a.GetImage().GetAlpha(), b.GetImage().GetAlpha());
  const wxColour before = a.GetPixel(2, 2);
  b.SetPixel(2, 2, wxColour(1, 2, 3, 4), true);
  EXPECT_EQ(ColourText(a.GetPixel(2, 2)), ColourText(before));
  EXPECT_EQ(ColourText(b.GetPixel(2, 2)), "1,2,3,4");

  CImageEx empty;
  CImageEx c(empty);
  EXPECT_FALSE(c.IsOk());
  // Assign ignores an empty source; assignment copies the emptiness.
  b.Assign(empty);
  EXPECT_TRUE(b.IsOk());
  b = empty;
  EXPECT_FALSE(b.IsOk());
  b = a;
  EXPECT_NE(a.GetImage().GetData(), b.GetImage().GetData());
  EXPECT_EQ(ColourText(b.GetPixel(2, 2)), ColourText(before));
}

TEST(ImageBufferValue, CreateAndDestroy) {
  CImageEx image;
  EXPECT_FALSE(image.IsOk());
  ASSERT_TRUE(image.Create(3, 2));
  EXPECT_EQ(image.GetWidth(), 3);
  EXPECT_EQ(image.GetHeight(), 2);
  EXPECT_FALSE(image.HasAlpha());
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(ColourText(image.GetPixel(x, y)), "0,0,0,0");
  for (auto [w, h] : {std::pair{0, 5}, {5, 0}, {-1, 3}}) {
    EXPECT_FALSE(image.Create(w, h));
    EXPECT_FALSE(image.IsOk());
  }
  ASSERT_TRUE(image.Create(1, 1));
  EXPECT_TRUE(image.Destroy());
  EXPECT_FALSE(image.IsOk());
  EXPECT_TRUE(image.Destroy());
}

// Writing through the buffer never changes another holder of the same
// wxImage.
TEST(ImageBufferValue, WritesLeaveOtherHoldersAlone) {
  TempDir dir;
  CImageEx source = Generated(dir, "noise", 6, 6, true, 9);
  const wxImage pristine = source.GetImage().Copy();
  using Op = void (*)(CImageEx&);
  const std::pair<const char*, Op> ops[] = {
      {"Fill", [](CImageEx& i) { i.Fill(wxColour(1, 2, 3, 4)); }},
      {"SetOpacity", [](CImageEx& i) { i.SetOpacity(7); }},
      {"InvertAlpha", [](CImageEx& i) { i.InvertAlpha(); }},
      {"AlphaToGray", [](CImageEx& i) { i.AlphaToGray(); }},
      {"SetPixel", [](CImageEx& i) { i.SetPixel(1, 1, *wxRED, true); }},
      {"SetAlpha", [](CImageEx& i) { i.SetAlpha(1, 1, 3); }},
      {"DrawImage",
       [](CImageEx& i) {
         CImageEx s;
         s.Create(2, 2);
         s.EnsureAlpha();
         i.DrawImage(s, CImageEx::kDrawCopy, 0, 0, 1);
       }},
      {"SetAlphaFromBuffer",
       [](CImageEx& i) { i.SetAlphaFromBuffer(std::vector<std::uint64_t>(36, 300), *wxBLUE); }},
  };
  for (const auto& [name, op] : ops) {
    SCOPED_TRACE(name);
    CImageEx work(source);
    const wxImage held = work.GetImage();  // shares the data
    op(work);
    WriteRaw(pristine, dir.File("p.raw"));
    EXPECT_TRUE(SamePixels(held, ReadRaw(dir.File("p.raw")), std::string("shared-") + name));
  }
}

// ---- Geometry ----

// wx's normal-quality scaling: nearest neighbour, except that shrinking by
// whole factors in both directions averages the blocks.
TEST(ImageBufferGeometry, ResizeMatchesReference) {
  TempDir dir;
  for (bool alpha : {false, true}) {
    CImageEx image = Generated(dir, "noise", 20, 12, alpha, 4);
    for (auto [w, h] : {std::pair{10, 6}, {40, 24}, {5, 12}, {20, 3}, {7, 5}, {33, 17}, {1, 1}, {20, 13}}) {
      SCOPED_TRACE(wxString::Format("%dx%d alpha %d", w, h, alpha).utf8_string());
      CImageEx work(image);
      ASSERT_TRUE(work.Resize(w, h, true));
      const Raw expected =
          Expected(dir, image.GetImage(), "resize", std::to_string(w) + " " + std::to_string(h));
      EXPECT_TRUE(SamePixels(work.GetImage(), expected, "resize"));
    }
  }
  CImageEx image = Generated(dir, "grad", 8, 8, false);
  const unsigned char* data = image.GetImage().GetData();
  EXPECT_TRUE(image.Resize(8, 8, false));
  EXPECT_EQ(image.GetImage().GetData(), data);
  for (auto [w, h] : {std::pair{0, 8}, {8, 0}, {-4, 4}}) {
    EXPECT_FALSE(image.Resize(w, h, false));
    EXPECT_EQ(image.GetImage().GetData(), data);
  }
  CImageEx empty;
  EXPECT_FALSE(empty.Resize(4, 4, false));
}

TEST(ImageBufferGeometry, RotateTurnsClockwiseByWholeDegrees) {
  TempDir dir;
  // Quadrants: red top left, green top right, blue bottom left, yellow
  // bottom right.
  CImageEx quads = Generated(dir, "quads", 40, 30, false);
  auto colourAt = [](const CImageEx& i, double fx, double fy) {
    const wxColour c = i.GetPixel(int(fx * i.GetWidth()), int(fy * i.GetHeight()));
    return wxString::Format("%d,%d,%d", c.Red(), c.Green(), c.Blue());
  };
  const wxString red = "255,0,0", green = "0,255,0", blue = "0,0,255", yellow = "255,255,0";

  CImageEx cw(quads);
  ASSERT_TRUE(cw.Rotate(90.0f));
  // wx's bounding box of the turned picture has a few pixels to spare.
  EXPECT_NEAR(cw.GetWidth(), 30, 4);
  EXPECT_NEAR(cw.GetHeight(), 40, 4);
  EXPECT_EQ(colourAt(cw, 0.25, 0.25), blue);
  EXPECT_EQ(colourAt(cw, 0.75, 0.25), red);
  EXPECT_EQ(colourAt(cw, 0.75, 0.75), green);
  EXPECT_EQ(colourAt(cw, 0.25, 0.75), yellow);

  CImageEx ccw(quads);
  ASSERT_TRUE(ccw.Rotate(-90.0f));
  EXPECT_EQ(colourAt(ccw, 0.25, 0.25), green);
  EXPECT_EQ(colourAt(ccw, 0.25, 0.75), red);

  CImageEx half(quads);
  ASSERT_TRUE(half.Rotate180());
  CImageEx half2(quads);
  ASSERT_TRUE(half2.Rotate(180.0f));
  EXPECT_EQ(colourAt(half, 0.25, 0.25), yellow);
  EXPECT_EQ(colourAt(half, 0.75, 0.75), red);
  WriteRaw(half2.GetImage(), dir.File("half.raw"));
  EXPECT_TRUE(SamePixels(half.GetImage(), ReadRaw(dir.File("half.raw")), "rotate180"));

  // 12.7 and 12.2 both turn by 12 degrees; 13 is a different picture.
  CImageEx r12(quads), r127(quads), r122(quads), r13(quads);
  ASSERT_TRUE(r12.Rotate(12.0f));
  ASSERT_TRUE(r127.Rotate(12.7f));
  ASSERT_TRUE(r122.Rotate(12.2f));
  ASSERT_TRUE(r13.Rotate(13.0f));
  WriteRaw(r12.GetImage(), dir.File("r12.raw"));
  EXPECT_TRUE(SamePixels(r127.GetImage(), ReadRaw(dir.File("r12.raw")), "rotate12.7"));
  EXPECT_TRUE(SamePixels(r122.GetImage(), ReadRaw(dir.File("r12.raw")), "rotate12.2"));
  EXPECT_FALSE(SamePixels(r13.GetImage(), ReadRaw(dir.File("r12.raw")), "rotate13-differs"));

  // With an alpha plane the uncovered corners are transparent.
  CImageEx withAlpha(quads);
  withAlpha.EnsureAlpha();
  ASSERT_TRUE(withAlpha.Rotate(45.0f));
  EXPECT_GT(withAlpha.GetWidth(), 40);
  EXPECT_EQ(withAlpha.GetAlpha(0, 0), 0);
  EXPECT_EQ(withAlpha.GetAlpha(withAlpha.GetWidth() / 2, withAlpha.GetHeight() / 2), 255);

  CImageEx bad(quads);
  const unsigned char* data = bad.GetImage().GetData();
  EXPECT_FALSE(bad.Rotate(std::nanf("")));
  EXPECT_FALSE(bad.Rotate(INFINITY));
  EXPECT_EQ(bad.GetImage().GetData(), data);
  CImageEx empty;
  EXPECT_FALSE(empty.Rotate(10.0f));
  EXPECT_FALSE(empty.Rotate180());
}

TEST(ImageBufferGeometry, FlipsMirrorColoursAndAlpha) {
  TempDir dir;
  const CImageEx image = Generated(dir, "noise", 7, 5, true, 2);
  CImageEx h(image), v(image);
  EXPECT_TRUE(h.FlipHorizontal());
  EXPECT_TRUE(v.FlipVertical());
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x) {
      EXPECT_EQ(ColourText(h.GetPixel(x, y)), ColourText(image.GetPixel(6 - x, y)));
      EXPECT_EQ(ColourText(v.GetPixel(x, y)), ColourText(image.GetPixel(x, 4 - y)));
    }
  CImageEx empty;
  EXPECT_TRUE(empty.FlipHorizontal());
  EXPECT_TRUE(empty.FlipVertical());
  EXPECT_FALSE(empty.IsOk());
}

TEST(ImageBufferGeometry, CropCopiesRectangleAndMasksOutside) {
  TempDir dir;
  for (bool alpha : {false, true}) {
    const CImageEx image = Generated(dir, "noise", 40, 30, alpha, 6);
    struct Case {
      int l, t, r, b;
    } cases[] = {{10, 10, 30, 20}, {0, 0, 40, 30}, {-5, -3, 10, 8}, {35, 25, 45, 33}, {-2, -2, 42, 32}};
    for (const Case& c : cases) {
      SCOPED_TRACE(wxString::Format("%d,%d,%d,%d alpha %d", c.l, c.t, c.r, c.b, alpha).utf8_string());
      CImageEx work(image);
      ASSERT_TRUE(work.Crop(c.l, c.t, c.r, c.b));
      ASSERT_EQ(work.GetWidth(), c.r - c.l);
      ASSERT_EQ(work.GetHeight(), c.b - c.t);
      const wxImage& out = work.GetImage();
      const bool outside = c.l < 0 || c.t < 0 || c.r > 40 || c.b > 30;
      // Without alpha the fill colour becomes the mask colour; with alpha wx
      // turns it into transparent pixels instead and drops the mask.
      EXPECT_EQ(out.HasMask(), !alpha);
      EXPECT_EQ(out.HasAlpha(), alpha);
      int mr = 0, mg = 0, mb = 0;
      if (out.HasMask()) {
        mr = out.GetMaskRed();
        mg = out.GetMaskGreen();
        mb = out.GetMaskBlue();
      } else if (outside) {
        const int ox = c.l < 0 ? 0 : out.GetWidth() - 1;
        const int oy = c.t < 0 ? 0 : out.GetHeight() - 1;
        mr = out.GetRed(ox, oy);
        mg = out.GetGreen(ox, oy);
        mb = out.GetBlue(ox, oy);
      }
      if (outside) {
        // The fill colour is one the picture does not use.
        for (int y = 0; y < 30; ++y)
          for (int x = 0; x < 40; ++x) {
            const wxColour p = image.GetPixel(x, y);
            ASSERT_FALSE(p.Red() == mr && p.Green() == mg && p.Blue() == mb);
          }
      }
      const Raw expected =
          Expected(dir, image.GetImage(), "crop",
                   wxString::Format("%d %d %d %d %d %d %d", c.l, c.t, c.r, c.b, mr, mg, mb).utf8_string());
      EXPECT_TRUE(SamePixels(out, expected, "crop"));
      CImageEx byRect(image);
      ASSERT_TRUE(byRect.CropRect(wxRect(c.l, c.t, c.r - c.l, c.b - c.t)));
      EXPECT_TRUE(SamePixels(byRect.GetImage(), expected, "croprect"));
    }
  }
  const CImageEx image = Generated(dir, "grad", 40, 30, false);
  for (auto [l, t, r, b] : {std::tuple{5, 5, 5, 20}, {5, 5, 20, 5}, {20, 20, 10, 10}}) {
    CImageEx work(image);
    EXPECT_TRUE(work.Crop(l, t, r, b));
    EXPECT_FALSE(work.IsOk());
  }
  CImageEx empty;
  EXPECT_FALSE(empty.Crop(0, 0, 5, 5));
}

TEST(ImageBufferGeometry, ExpandCanvas) {
  TempDir dir;
  struct Case {
    const char* name;
    int w, h;
    bool alpha;
    int l, t, r, b;
    wxColour colour;
  } cases[] = {
      {"transparent-on-opaque", 20, 20, false, 10, 10, 10, 10, wxColour(0, 0, 0, 0)},
      {"coloured-transparent", 6, 5, false, 1, 2, 3, 4, wxColour(10, 200, 30, 0)},
      {"opaque-on-alpha", 9, 7, true, 3, 0, 2, 5, wxColour(40, 50, 60, 255)},
      {"half-on-opaque", 8, 8, false, 2, 2, 2, 2, wxColour(90, 80, 70, 128)},
      {"half-on-alpha", 8, 8, true, 0, 0, 0, 0, wxColour(90, 80, 70, 128)},
      {"1x1", 1, 1, false, 0, 1, 2, 3, wxColour(1, 2, 3, 4)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CImageEx image = Generated(dir, "noise", c.w, c.h, c.alpha, c.w);
    ASSERT_TRUE(image.ExpandCanvas(c.l, c.t, c.r, c.b, c.colour));
    const Raw expected =
        Expected(dir, Generated(dir, "noise", c.w, c.h, c.alpha, c.w).GetImage(), "expand",
                 wxString::Format("%d %d %d %d %d %d %d %d", c.l, c.t, c.r, c.b, c.colour.Red(),
                                  c.colour.Green(), c.colour.Blue(), c.colour.Alpha())
                     .utf8_string());
    EXPECT_TRUE(SamePixels(image.GetImage(), expected, std::string("expand-") + c.name));
  }
  CImageEx image = Generated(dir, "grad", 5, 5, false);
  const unsigned char* data = image.GetImage().GetData();
  EXPECT_FALSE(image.ExpandCanvas(1, -1, 1, 1, *wxRED));
  EXPECT_FALSE(image.ExpandCanvas(0, 0, 0, -3, *wxRED));
  EXPECT_EQ(image.GetImage().GetData(), data);
  CImageEx empty;
  EXPECT_FALSE(empty.ExpandCanvas(1, 1, 1, 1, *wxRED));
}

TEST(ImageBufferGeometry, CenterAndFitOnCanvas) {
  TempDir dir;
  const wxColour canvas(12, 34, 56, 255);
  const std::string colour = "12 34 56 255";

  CImageEx small = Generated(dir, "noise", 50, 50, false, 8);
  CImageEx centred(small);
  ASSERT_TRUE(centred.CenterOnCanvas(101, 100, canvas));
  EXPECT_TRUE(SamePixels(centred.GetImage(),
                         Expected(dir, small.GetImage(), "expand", "25 25 26 25 " + colour),
                         "center-101x100"));
  CImageEx tooSmall(small);
  EXPECT_FALSE(tooSmall.CenterOnCanvas(49, 100, canvas));
  EXPECT_FALSE(tooSmall.CenterOnCanvas(100, 10, canvas));
  EXPECT_EQ(tooSmall.GetWidth(), 50);
  EXPECT_FALSE(tooSmall.HasAlpha());

  // A picture that fits is only centred, never enlarged.
  CImageEx fits(small);
  ASSERT_TRUE(fits.FitOnCanvas(100, 100, canvas));
  EXPECT_TRUE(SamePixels(fits.GetImage(), Expected(dir, small.GetImage(), "expand", "25 25 25 25 " + colour),
                         "fit-small"));

  // 400 x 200 on 100 x 100: shrunk to 100 x 50, 25 rows above and below.
  CImageEx wide = Generated(dir, "noise", 400, 200, false, 3);
  CImageEx shrunk(wide);
  ASSERT_TRUE(shrunk.Resize(100, 50, false));
  CImageEx fitted(wide);
  ASSERT_TRUE(fitted.FitOnCanvas(100, 100, canvas));
  EXPECT_TRUE(SamePixels(fitted.GetImage(), Expected(dir, shrunk.GetImage(), "expand", "0 25 0 25 " + colour),
                         "fit-wide"));
  CImageEx tall = Generated(dir, "grad", 30, 90, false);
  ASSERT_TRUE(tall.FitOnCanvas(60, 45, canvas));
  EXPECT_EQ(tall.GetWidth(), 60);
  EXPECT_EQ(tall.GetHeight(), 45);
  EXPECT_EQ(ColourText(tall.GetPixel(0, 20)), "12,34,56,255");
  EXPECT_NE(ColourText(tall.GetPixel(30, 20)), "12,34,56,255");

  // A very thin picture keeps at least one pixel and still lands on the
  // canvas.
  CImageEx thin = Generated(dir, "grad", 1000, 1, false);
  ASSERT_TRUE(thin.FitOnCanvas(10, 10, canvas));
  EXPECT_EQ(thin.GetWidth(), 10);
  EXPECT_EQ(thin.GetHeight(), 10);

  CImageEx refused(small);
  EXPECT_FALSE(refused.FitOnCanvas(0, 100, canvas));
  EXPECT_FALSE(refused.FitOnCanvas(100, -1, canvas));
  EXPECT_EQ(refused.GetWidth(), 50);
  CImageEx empty;
  EXPECT_FALSE(empty.FitOnCanvas(10, 10, canvas));
  EXPECT_FALSE(empty.CenterOnCanvas(10, 10, canvas));
}

// ---- Pixels and alpha ----

TEST(ImageBufferPixels, AccessInsideAndOutside) {
  CImageEx image;
  ASSERT_TRUE(image.Create(3, 2));
  image.SetPixel(1, 1, wxColour(10, 20, 30, 40), true);  // no alpha plane: alpha ignored
  EXPECT_EQ(ColourText(image.GetPixel(1, 1)), "10,20,30,0");
  EXPECT_EQ(image.GetAlpha(1, 1), 0);
  image.SetAlpha(1, 1, 99);
  EXPECT_FALSE(image.HasAlpha());

  ASSERT_TRUE(image.EnsureAlpha());
  EXPECT_EQ(image.GetAlpha(1, 1), 255);
  image.SetPixel(2, 0, wxColour(1, 2, 3, 4), true);
  image.SetPixel(0, 0, wxColour(5, 6, 7, 8), false);
  image.SetAlpha(0, 1, 77);
  EXPECT_EQ(ColourText(image.GetPixel(2, 0)), "1,2,3,4");
  EXPECT_EQ(ColourText(image.GetPixel(0, 0)), "5,6,7,255");
  EXPECT_EQ(image.GetAlpha(0, 1), 77);

  const wxImage before = image.GetImage().Copy();
  for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {3, 0}, {0, 2}, {100, 100}}) {
    EXPECT_EQ(ColourText(image.GetPixel(x, y)), "0,0,0,0");
    EXPECT_EQ(image.GetAlpha(x, y), 0);
    EXPECT_FALSE(image.IsInside(x, y));
    image.SetPixel(x, y, *wxRED, true);
    image.SetAlpha(x, y, 1);
  }
  EXPECT_EQ(memcmp(before.GetData(), image.GetImage().GetData(), 18), 0);
  EXPECT_EQ(memcmp(before.GetAlpha(), image.GetImage().GetAlpha(), 6), 0);
  EXPECT_TRUE(image.IsInside(2, 1));

  CImageEx empty;
  EXPECT_EQ(ColourText(empty.GetPixel(0, 0)), "0,0,0,0");
  empty.SetPixel(0, 0, *wxRED, true);
  EXPECT_FALSE(empty.HasAlpha());
  EXPECT_FALSE(empty.EnsureAlpha());
  EXPECT_FALSE(empty.IsInside(0, 0));
}

TEST(ImageBufferPixels, EnsureAlphaTurnsMaskTransparent) {
  CImageEx image;
  ASSERT_TRUE(image.Create(4, 1));
  image.SetPixel(1, 0, wxColour(9, 8, 7));
  image.SetPixel(3, 0, wxColour(9, 8, 7));
  image.GetImage().SetMaskColour(9, 8, 7);
  ASSERT_TRUE(image.EnsureAlpha());
  EXPECT_FALSE(image.GetImage().HasMask());
  const int expected[] = {255, 0, 255, 0};
  for (int x = 0; x < 4; ++x) EXPECT_EQ(image.GetAlpha(x, 0), expected[x]) << x;
  // An existing alpha plane is left as it is.
  image.SetAlpha(0, 0, 5);
  ASSERT_TRUE(image.EnsureAlpha());
  EXPECT_EQ(image.GetAlpha(0, 0), 5);
}

TEST(ImageBufferPixels, FillOpacityInvertAndGray) {
  TempDir dir;
  const CImageEx image = Generated(dir, "noise", 5, 4, true, 12);

  CImageEx filled(image);
  ASSERT_TRUE(filled.Fill(wxColour(1, 2, 3, 4)));
  CImageEx opaqueFill = Generated(dir, "noise", 5, 4, false, 12);
  ASSERT_TRUE(opaqueFill.Fill(wxColour(1, 2, 3, 4)));  // no alpha plane: colour only
  EXPECT_FALSE(opaqueFill.HasAlpha());
  CImageEx opacity(image);
  ASSERT_TRUE(opacity.SetOpacity(200));
  CImageEx inverted(image);
  ASSERT_TRUE(inverted.InvertAlpha());
  CImageEx grey(image);
  ASSERT_TRUE(grey.AlphaToGray());
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 5; ++x) {
      const wxColour p = image.GetPixel(x, y);
      const int a = p.Alpha();
      EXPECT_EQ(ColourText(filled.GetPixel(x, y)), "1,2,3,4");
      EXPECT_EQ(ColourText(opaqueFill.GetPixel(x, y)), "1,2,3,0");
      EXPECT_EQ(ColourText(opacity.GetPixel(x, y)),
                wxString::Format("%d,%d,%d,200", p.Red(), p.Green(), p.Blue()));
      EXPECT_EQ(inverted.GetAlpha(x, y), 255 - a);
      EXPECT_EQ(ColourText(grey.GetPixel(x, y)), wxString::Format("%d,%d,%d,255", a, a, a));
    }
  CImageEx noAlpha = Generated(dir, "grad", 3, 3, false);
  EXPECT_FALSE(noAlpha.InvertAlpha());
  EXPECT_FALSE(noAlpha.AlphaToGray());
  EXPECT_TRUE(noAlpha.SetOpacity(10));
  EXPECT_EQ(noAlpha.GetAlpha(2, 2), 10);
  CImageEx empty;
  EXPECT_FALSE(empty.Fill(*wxRED));
  EXPECT_FALSE(empty.SetOpacity(1));
  EXPECT_FALSE(empty.InvertAlpha());
  EXPECT_FALSE(empty.AlphaToGray());
}

TEST(ImageBufferPixels, CopyAlpha) {
  TempDir dir;
  const CImageEx withAlpha = Generated(dir, "noise", 6, 4, true, 21);
  CImageEx target = Generated(dir, "grad", 6, 4, false);
  const CImageEx targetBefore(target);
  ASSERT_TRUE(target.CopyAlpha(withAlpha));
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x) {
      EXPECT_EQ(target.GetAlpha(x, y), withAlpha.GetAlpha(x, y));
      EXPECT_EQ(target.GetPixel(x, y).Red(), targetBefore.GetPixel(x, y).Red());
    }
  CImageEx other = Generated(dir, "grad", 6, 4, false);
  EXPECT_FALSE(other.CopyAlpha(targetBefore));  // source without alpha
  EXPECT_FALSE(other.HasAlpha());
  const CImageEx bigger = Generated(dir, "noise", 7, 4, true);
  EXPECT_FALSE(other.CopyAlpha(bigger));  // sizes differ
  EXPECT_FALSE(other.HasAlpha());
  CImageEx empty;
  EXPECT_FALSE(empty.CopyAlpha(withAlpha));
}

TEST(ImageBufferPixels, AlphaBufferRoundTrip) {
  TempDir dir;
  const CImageEx image = Generated(dir, "noise", 7, 5, true, 31);
  for (double factor : {1.0, 0.6, 0.3333, 0.0}) {
    SCOPED_TRACE(factor);
    CImageEx work(image);
    std::vector<std::uint64_t> buffer;
    work.GetAlphaBuffer(buffer, factor);
    ASSERT_EQ(buffer.size(), 35u);
    char number[32];
    std::snprintf(number, sizeof number, "%.17g", factor);  // a C locale number for the command line
    WriteRaw(image.GetImage(), dir.File("in.raw"));
    std::istringstream lines(Oracle("alphabuf " + Quote(dir.File("in.raw")) + " " + number));
    for (std::size_t i = 0; i < buffer.size(); ++i) {
      std::uint64_t value = 0;
      lines >> value;
      EXPECT_EQ(buffer[i], value) << "pixel " << i;
    }
    // Written back with factor 1 the alpha is the original.
    if (factor == 1.0) {
      work.SetAlphaFromBuffer(buffer, wxColour(7, 8, 9));
      for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
          EXPECT_EQ(ColourText(work.GetPixel(x, y)), wxString::Format("7,8,9,%d", image.GetAlpha(x, y)));
    }
  }
  // Values from 65281 up are fully opaque; below, the integer part of /256.
  CImageEx image2;
  ASSERT_TRUE(image2.Create(6, 1));
  const std::vector<std::uint64_t> values = {0, 255, 256, 65280, 65281, ~std::uint64_t(0)};
  image2.SetAlphaFromBuffer(values, *wxGREEN);
  const int expected[] = {0, 0, 1, 255, 255, 255};
  for (int x = 0; x < 6; ++x)
    EXPECT_EQ(ColourText(image2.GetPixel(x, 0)), wxString::Format("0,255,0,%d", expected[x]));
  // A buffer of the wrong size changes nothing.
  image2.SetAlphaFromBuffer(std::vector<std::uint64_t>(5, 0), *wxRED);
  EXPECT_EQ(ColourText(image2.GetPixel(5, 0)), "0,255,0,255");
  CImageEx empty;
  std::vector<std::uint64_t> untouched = {42};
  empty.GetAlphaBuffer(untouched, 1.0);
  EXPECT_EQ(untouched, std::vector<std::uint64_t>{42});
}

TEST(ImageBufferDraw, CopyAndBlendMatchReference) {
  TempDir dir;
  struct Case {
    const char* name;
    bool targetAlpha, sourceAlpha;
    int mode, x, y, flag;
  } cases[] = {
      {"copy", true, true, CImageEx::kDrawCopy, 3, 2, 1},
      {"copy-noflag", true, true, CImageEx::kDrawCopy, 3, 2, 0},
      {"copy-clipped", false, true, CImageEx::kDrawCopy, 14, 9, 1},
      {"copy-negative", true, true, CImageEx::kDrawCopy, -4, -3, 1},
      {"blend", true, true, CImageEx::kDrawBlend, 2, 1, 1},
      {"blend-noflag", true, true, CImageEx::kDrawBlend, 0, 0, 0},
      {"blend-opaque-target", false, true, CImageEx::kDrawBlend, 5, 5, 1},
      {"blend-clipped", true, true, CImageEx::kDrawBlend, 12, -2, 3},
      {"blend-opaque-source", true, false, CImageEx::kDrawBlend, 1, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CImageEx target = Generated(dir, "noise", 18, 12, c.targetAlpha, 40);
    const CImageEx source = Generated(dir, "noise", 8, 6, c.sourceAlpha, 41);
    WriteRaw(target.GetImage(), dir.File("dst.raw"));
    WriteRaw(source.GetImage(), dir.File("src.raw"));
    target.DrawImage(source, c.mode, c.x, c.y, c.flag);
    Oracle("draw " + Quote(dir.File("dst.raw")) + " " + Quote(dir.File("src.raw")) +
           wxString::Format(" %d %d %d %d ", c.mode, c.x, c.y, c.flag).utf8_string() +
           Quote(dir.File("out.raw")));
    EXPECT_TRUE(SamePixels(target.GetImage(), ReadRaw(dir.File("out.raw")), std::string("draw-") + c.name));
  }
}

TEST(ImageBufferDraw, BlendThresholds) {
  CImageEx target;
  ASSERT_TRUE(target.Create(3, 1));
  ASSERT_TRUE(target.EnsureAlpha());
  target.Fill(wxColour(100, 100, 100, 60));
  CImageEx source;
  ASSERT_TRUE(source.Create(3, 1));
  ASSERT_TRUE(source.EnsureAlpha());
  source.SetPixel(0, 0, wxColour(200, 10, 30, 250), true);  // above 249: copied exactly
  source.SetPixel(1, 0, wxColour(200, 10, 30, 0), true);    // transparent: target untouched
  source.SetPixel(2, 0, wxColour(200, 10, 30, 249), true);  // mixed
  target.DrawImage(source, CImageEx::kDrawBlend, 0, 0, 1);
  EXPECT_EQ(ColourText(target.GetPixel(0, 0)), "200,10,30,250");
  EXPECT_EQ(ColourText(target.GetPixel(1, 0)), "100,100,100,60");
  // (200*249 + 100*60) / 309 = 180, (10*249 + 100*60) / 309 = 27,
  // (30*249 + 100*60) / 309 = 43; alpha 60 + 195*249/255 = 250.
  EXPECT_EQ(ColourText(target.GetPixel(2, 0)), "180,27,43,250");

  // Unknown modes and empty buffers draw nothing.
  const wxImage before = target.GetImage().Copy();
  target.DrawImage(source, 7, 0, 0, 1);
  CImageEx empty;
  target.DrawImage(empty, CImageEx::kDrawCopy, 0, 0, 1);
  target.DrawImage(source, CImageEx::kDrawCopy, 3, 0, 1);  // wholly outside
  EXPECT_EQ(memcmp(before.GetData(), target.GetImage().GetData(), 9), 0);
  EXPECT_EQ(memcmp(before.GetAlpha(), target.GetImage().GetAlpha(), 3), 0);
  empty.DrawImage(source, CImageEx::kDrawCopy, 0, 0, 1);
  EXPECT_FALSE(empty.IsOk());

  // A copy with the alpha flag gives an opaque target an alpha plane.
  CImageEx opaque;
  ASSERT_TRUE(opaque.Create(2, 1));
  opaque.DrawImage(source, CImageEx::kDrawCopy, 1, 0, 1);
  ASSERT_TRUE(opaque.HasAlpha());
  EXPECT_EQ(ColourText(opaque.GetPixel(0, 0)), "0,0,0,255");
  EXPECT_EQ(ColourText(opaque.GetPixel(1, 0)), "200,10,30,250");
}

TEST(ImageBufferCensus, DominantColoursMatchReference) {
  TempDir dir;
  for (int n : {1, 5, 40}) {
    SCOPED_TRACE(n);
    CImageEx image = Generated(dir, "noise", 30, 20, true, 50 + n);
    WriteRaw(image.GetImage(), dir.File("d.raw"));
    std::istringstream lines(Oracle("dominant " + Quote(dir.File("d.raw")) + " " + std::to_string(n)));
    std::vector<wxColour> colours;
    image.GetDominantColours(colours, n);
    ASSERT_EQ(colours.size(), static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
      int r, g, b;
      lines >> r >> g >> b;
      EXPECT_EQ(ColourText(colours[i]), wxString::Format("%d,%d,%d,255", r, g, b)) << "entry " << i;
    }
  }
}

TEST(ImageBufferCensus, DominantColoursPaddingAndTies) {
  // Two opaque colours (6 and 3 pixels) and transparent pixels of a third.
  CImageEx image;
  ASSERT_TRUE(image.Create(4, 3));
  ASSERT_TRUE(image.EnsureAlpha());
  for (int i = 0; i < 12; ++i) {
    const int x = i % 4, y = i / 4;
    if (i < 6)
      image.SetPixel(x, y, wxColour(0, 0, 255, 255), true);  // bin 15
    else if (i < 9)
      image.SetPixel(x, y, wxColour(255, 0, 0, 128), true);  // bin 3840
    else
      image.SetPixel(x, y, wxColour(0, 255, 0, 127), true);  // ignored
  }
  std::vector<wxColour> colours = {wxColour(1, 1, 1)};
  image.GetDominantColours(colours, 3);
  ASSERT_EQ(colours.size(), 4u);
  EXPECT_EQ(ColourText(colours[1]), "0,0,255,255");
  EXPECT_EQ(ColourText(colours[2]), "255,0,0,255");
  EXPECT_EQ(ColourText(colours[3]), "1,1,1,255");  // a copy of the vector's first element

  // A higher bin with more pixels comes first; equal counts keep bin order.
  for (int i = 0; i < 12; ++i) image.SetPixel(i % 4, i / 4, wxColour(0, 0, 0, i < 4 ? 255 : 0), true);
  for (int x = 0; x < 4; ++x) image.SetPixel(x, 1, wxColour(255, 255, 255, 255), true);
  image.SetPixel(0, 2, wxColour(255, 255, 255, 255), true);
  colours.clear();
  image.GetDominantColours(colours, 2);
  ASSERT_EQ(colours.size(), 2u);
  EXPECT_EQ(ColourText(colours[0]), "255,255,255,255");
  EXPECT_EQ(ColourText(colours[1]), "0,0,0,255");
  image.SetPixel(0, 2, wxColour(0, 0, 0, 0), true);
  colours.clear();
  image.GetDominantColours(colours, 2);
  ASSERT_EQ(colours.size(), 2u);
  EXPECT_EQ(ColourText(colours[0]), "0,0,0,255");
  EXPECT_EQ(ColourText(colours[1]), "255,255,255,255");

  // Nothing counted: white; no request: nothing appended.
  image.SetOpacity(0);
  colours.clear();
  image.GetDominantColours(colours, 2);
  ASSERT_EQ(colours.size(), 2u);
  EXPECT_EQ(ColourText(colours[0]), "255,255,255,255");
  image.GetDominantColours(colours, 0);
  image.GetDominantColours(colours, -3);
  EXPECT_EQ(colours.size(), 2u);
  // An opaque picture gains an alpha plane and counts every pixel.
  CImageEx opaque;
  ASSERT_TRUE(opaque.Create(2, 2));
  colours.clear();
  opaque.GetDominantColours(colours, 1);
  EXPECT_TRUE(opaque.HasAlpha());
  EXPECT_EQ(ColourText(colours[0]), "0,0,0,255");
}

TEST(ImageBufferCensus, FirstVisiblePixel) {
  CImageEx image;
  ASSERT_TRUE(image.Create(3, 2));
  image.SetPixel(2, 1, wxColour(4, 5, 6));
  EXPECT_EQ(ColourText(image.GetFirstVisiblePixel()), "4,5,6,0");  // no alpha plane: last pixel, alpha 0
  ASSERT_TRUE(image.EnsureAlpha());
  EXPECT_EQ(ColourText(image.GetFirstVisiblePixel()), "0,0,0,255");
  image.SetOpacity(0);
  image.SetPixel(1, 1, wxColour(7, 8, 9, 3), true);
  image.SetPixel(2, 1, wxColour(1, 1, 1, 9), true);
  EXPECT_EQ(ColourText(image.GetFirstVisiblePixel()), "7,8,9,3");
  image.SetOpacity(0);
  EXPECT_EQ(ColourText(image.GetFirstVisiblePixel()), "1,1,1,0");
  CImageEx empty;
  EXPECT_FALSE(empty.GetFirstVisiblePixel().IsOk());
}

TEST(ImageBufferCensus, PasteInto) {
  CImageEx target;
  ASSERT_TRUE(target.Create(4, 4));
  CImageEx tile;
  ASSERT_TRUE(tile.Create(2, 2));
  tile.Fill(wxColour(9, 9, 9));
  tile.PasteInto(target, 1, 1);
  EXPECT_FALSE(target.HasAlpha());
  EXPECT_EQ(ColourText(target.GetPixel(2, 2)), "9,9,9,0");
  EXPECT_EQ(ColourText(target.GetPixel(3, 3)), "0,0,0,0");
  tile.EnsureAlpha();
  tile.SetAlpha(0, 0, 70);
  tile.PasteInto(target, 2, 2);
  ASSERT_TRUE(target.HasAlpha());
  EXPECT_EQ(target.GetAlpha(2, 2), 70);
  EXPECT_EQ(target.GetAlpha(0, 0), 255);
}

// ---- Small arithmetic helpers ----

TEST(ImageBufferMath, Helpers) {
  EXPECT_DOUBLE_EQ(CImageEx::Luminance(255, 255, 255),
                   double(255 * 0.299f + 255 * 0.587f + 255 * 0.114f) / 255);
  EXPECT_DOUBLE_EQ(CImageEx::Luminance(256 + 10, 0, 0), CImageEx::Luminance(10, 0, 0));  // low byte only
  EXPECT_EQ(CImageEx::Luminance709(100, 0, 0), 21);
  EXPECT_EQ(CImageEx::Luminance709(0, 100, 0), 71);
  EXPECT_EQ(CImageEx::Luminance709(0, 0, 100), 7);
  EXPECT_EQ(CImageEx::Luminance709(0, 512 + 100, 0), 71);

  EXPECT_EQ(CImageEx::ClampByte(-0.5), 0);
  EXPECT_EQ(CImageEx::ClampByte(12.9), 12);
  EXPECT_EQ(CImageEx::ClampByte(255.0), 255);
  EXPECT_EQ(CImageEx::ClampByte(1e9), 255);
  EXPECT_EQ(CImageEx::ClampByte(std::nan("")), 0);

  EXPECT_EQ(CImageEx::BlendValue(10, 200, 0), 10);
  EXPECT_EQ(CImageEx::BlendValue(10, 200, 255), 200);
  EXPECT_EQ(CImageEx::BlendValue(10, 200, 128), (127 * 10 + 128 * 200) / 256);
  EXPECT_EQ(CImageEx::BlendValue(255, 255, 254), 254);  // divided by 256, not 255

  EXPECT_FLOAT_EQ(CImageEx::CubicBSpline(0.0f), 4 * 0.1666667f);
  EXPECT_FLOAT_EQ(CImageEx::CubicBSpline(1.0f), 0.1666667f);
  EXPECT_FLOAT_EQ(CImageEx::CubicBSpline(-1.0f), 0.1666667f);
  EXPECT_FLOAT_EQ(CImageEx::CubicBSpline(2.0f), 0.0f);
  EXPECT_FLOAT_EQ(CImageEx::CubicBSpline(2.5f), 0.0f);
  for (float t : {0.0f, 0.25f, 0.5f, 0.9f}) {
    float sum = 0;
    for (int k = -2; k <= 2; ++k) sum += CImageEx::CubicBSpline(t - k);
    EXPECT_NEAR(sum, 1.0f, 1e-5f) << t;  // a partition of unity
  }

  // 2 x 2 pixels of 4 bytes with a row stride of 12.
  const unsigned char data[] = {0,   100, 200, 9, 100, 0,   0,   9, 0, 0, 0, 0,
                                200, 0,   100, 9, 100, 100, 100, 9, 0, 0, 0, 0};
  unsigned char out[3] = {1, 2, 3};
  CImageEx::SampleBilinear(2, 2, out, data, 12, 0.5f, 0.5f);
  EXPECT_EQ(out[0], 100);
  EXPECT_EQ(out[1], 50);
  EXPECT_EQ(out[2], 100);
  CImageEx::SampleBilinear(2, 2, out, data, 12, 1.5f, 1.0f);  // clamped neighbours
  EXPECT_EQ(out[0], 100);
  EXPECT_EQ(out[1], 100);
  EXPECT_EQ(out[2], 100);
  CImageEx::SampleBilinear(2, 2, out, data, 12, 0.25f, 0.0f);
  EXPECT_EQ(out[0], 25);
  EXPECT_EQ(out[1], 75);
  EXPECT_EQ(out[2], 150);
  for (auto [x, y] : {std::pair{-0.1f, 0.0f}, {0.0f, 2.0f}, {2.0f, 0.0f}}) {
    out[0] = out[1] = out[2] = 7;
    CImageEx::SampleBilinear(2, 2, out, data, 12, x, y);
    EXPECT_EQ(out[0], 7);
  }

  int row0[] = {1, 2, 3}, row1[] = {4, 5, 6};
  int* table[] = {row0, row1};
  EXPECT_EQ(CImageEx::GetGridValue(table, 1, 2, 2, 3), 6);
  EXPECT_EQ(CImageEx::GetGridValue(table, 2, 0, 2, 3), 0);
  EXPECT_EQ(CImageEx::GetGridValue(table, 0, -1, 2, 3), 0);

  wxRect result(1, 1, 1, 1);
  EXPECT_TRUE(CImageEx::IntersectRect(wxRect(0, 0, 10, 10), wxRect(5, 6, 10, 10), result));
  EXPECT_EQ(result, wxRect(5, 6, 5, 4));
  EXPECT_FALSE(CImageEx::IntersectRect(wxRect(0, 0, 10, 10), wxRect(10, 0, 5, 5), result));
  EXPECT_EQ(result, wxRect(5, 6, 5, 4));
  EXPECT_TRUE(CImageEx::IntersectRect(8, 8, wxRect(-2, -2, 4, 20), result));
  EXPECT_EQ(result, wxRect(0, 0, 2, 8));
}
