// Format and pixel size read from the first bytes of a picture: crafted
// headers of every format read, some of them claiming far more pixels than
// may be decoded, read from memory and from files.
#include "util/ImageHeader.h"

#include "support/TestHelpers.h"

#include <gtest/gtest.h>

#include <string>

using loomtest::ReadText;
using loomtest::TempDir;
using loomtest::WriteText;

namespace {

std::string Be32(uint32_t v) { return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)}; }
std::string Le16(uint32_t v) { return {char(v), char(v >> 8)}; }
std::string Le32(uint32_t v) { return Le16(v) + Le16(v >> 16); }

std::string Png(uint32_t w, uint32_t h) {
  return std::string("\x89PNG\r\n\x1a\n", 8) + Be32(13) + "IHDR" + Be32(w) + Be32(h) +
         std::string("\x08\x02\0\0\0", 5) + Be32(0);
}

std::string Jpeg(unsigned char frame, uint32_t w, uint32_t h) {
  std::string app = std::string("\xFF\xE0", 2) + char(0) + char(16) + "JFIF" + std::string(10, '\0');
  std::string sof = std::string("\xFF\xFF\xFF", 3) + char(frame) + char(0) + char(17) + char(8) +
                    char(h >> 8) + char(h) + char(w >> 8) + char(w) + std::string(12, '\0');
  return std::string("\xFF\xD8", 2) + app + sof;
}

std::string Gif(uint32_t sw, uint32_t sh, uint32_t fw, uint32_t fh) {
  return std::string("GIF89a") + Le16(sw) + Le16(sh) + char(0x80) + char(0) + char(0) + std::string(6, '\0') +
         std::string("\x21\xF9\x04\0\0\0\0\0", 8) + char(0x2C) + Le16(0) + Le16(0) + Le16(fw) + Le16(fh) +
         char(0);
}

std::string WebP(const char* kind, const std::string& payload) {
  return "RIFF" + Le32(uint32_t(payload.size() + 12)) + "WEBP" + kind + Le32(uint32_t(payload.size())) +
         payload + std::string(16, '\0');
}

std::string Bmp(int32_t w, int32_t h) {
  return "BM" + std::string(12, '\0') + Le32(40) + Le32(uint32_t(w)) + Le32(uint32_t(h)) +
         std::string(28, '\0');
}

// An icon of one entry pointing at an embedded picture.
std::string Ico(const std::string& embedded) {
  return std::string("\0\0\1\0", 4) + Le16(1) + char(16) + char(16) + std::string(6, '\0') +
         Le32(uint32_t(embedded.size())) + Le32(22) + embedded;
}

}  // namespace

TEST(ImageHeader, FormatsAndSizes) {
  struct Case {
    const char* name;
    std::string bytes;
    ImageFormat format;
    uint64_t width, height;
    bool withinBound, acceptable;
  } cases[] = {
      {"png", Png(3, 2), ImageFormat::Png, 3, 2, true, true},
      {"png 20000", Png(20000, 20000), ImageFormat::Png, 20000, 20000, false, false},
      {"png signature only", std::string("\x89PNG\r\n\x1a\n", 8), ImageFormat::Png, 0, 0, true, false},
      {"jpeg", Jpeg(0xC0, 3, 2), ImageFormat::Jpeg, 3, 2, true, true},
      {"jpeg progressive huge", Jpeg(0xC2, 65535, 65535), ImageFormat::Jpeg, 65535, 65535, false, false},
      {"jpeg without frame", std::string("\xFF\xD8\xFF\xD9", 4), ImageFormat::Jpeg, 0, 0, true, false},
      {"gif", Gif(3, 2, 3, 2), ImageFormat::Gif, 3, 2, true, true},
      {"gif frame beyond screen", Gif(3, 2, 60000, 60000), ImageFormat::Gif, 60000, 60000, false, false},
      {"webp lossy", WebP("VP8 ", std::string("\0\0\0\x9d\x01\x2a", 6) + Le16(5) + Le16(7)),
       ImageFormat::WebP, 5, 7, true, true},
      {"webp lossless", WebP("VP8L", std::string("\x2f", 1) + Le32(4 | (6u << 14))), ImageFormat::WebP, 5, 7,
       true, true},
      {"webp extended huge",
       WebP("VP8X", std::string(4, '\0') + Le16(16383) + char(0) + Le16(16383) + char(0)), ImageFormat::WebP,
       16384, 16384, false, false},
      {"bmp", Bmp(4, -3), ImageFormat::Bmp, 4, 3, true, true},
      {"bmp huge", Bmp(30000, 30000), ImageFormat::Bmp, 30000, 30000, false, false},
      {"ico of bmp", Ico(Le32(40) + Le32(16) + Le32(32) + std::string(28, '\0')), ImageFormat::Ico, 16, 16,
       true, true},
      {"ico of huge png", Ico(Png(20000, 20000)), ImageFormat::Ico, 20000, 20000, false, false},
      {"svg", "\xEF\xBB\xBF \n<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\"/>",
       ImageFormat::Svg, 0, 0, true, true},
      {"tiff little-endian",
       std::string("II*\0", 4) + Le32(8) + Le16(2) + Le16(256) + Le16(4) + Le32(1) + Le32(40000) + Le16(257) +
           Le16(3) + Le32(1) + Le32(30000),
       ImageFormat::Tiff, 40000, 30000, false, false},
      {"tiff big-endian",
       std::string("MM\0*", 4) + Be32(8) + std::string("\0\2\1\0\0\3", 6) + Be32(1) +
           std::string("\0\7\0\0\1\1\0\4", 8) + Be32(1) + Be32(5),
       ImageFormat::Tiff, 7, 5, true, false},
      {"pnm", "P6\n# made by hand\n 30000\t40000\n255\n", ImageFormat::Pnm, 30000, 40000, false, false},
      {"pnm small", "P5 3 2 255\n", ImageFormat::Pnm, 3, 2, true, false},
      {"pcx", std::string("\x0a\x05\x01\x08", 4) + Le16(0) + Le16(0) + Le16(59999) + Le16(59999),
       ImageFormat::Pcx, 60000, 60000, false, false},
      {"tga", std::string("\0\0\x02", 3) + std::string(9, '\0') + Le16(65535) + Le16(65535) + "\x18\x00",
       ImageFormat::Tga, 65535, 65535, false, false},
      {"html", "<html><body>not found</body></html>", ImageFormat::Unknown, 0, 0, true, false},
      {"empty", "", ImageFormat::Unknown, 0, 0, true, false},
  };
  TempDir dir;
  for (const Case& c : cases) {
    const CImageHeader header = ReadImageHeader(c.bytes.data(), c.bytes.size());
    EXPECT_EQ(header.format, c.format) << c.name;
    EXPECT_EQ(header.width, c.width) << c.name;
    EXPECT_EQ(header.height, c.height) << c.name;
    wxString reason;
    EXPECT_EQ(ImageWithinPixelBound(c.bytes.data(), c.bytes.size(), &reason), c.withinBound) << c.name;
    if (!c.withinBound) {
      EXPECT_TRUE(reason.Contains("pixels")) << c.name << ": " << reason;
    }

    // The same from a file.
    const wxString file = dir.File("picture");
    ASSERT_TRUE(WriteText(file, c.bytes));
    const CImageHeader fromFile = ReadImageFileHeader(file);
    EXPECT_EQ(fromFile.format, c.format) << c.name;
    EXPECT_EQ(fromFile.width, c.width) << c.name;
    EXPECT_EQ(fromFile.height, c.height) << c.name;
    EXPECT_EQ(ImageFileWithinPixelBound(file), c.withinBound) << c.name;
    reason.clear();
    EXPECT_EQ(IsAcceptableImageFile(file, &reason), c.acceptable) << c.name;
    if (!c.acceptable) {
      EXPECT_FALSE(reason.empty()) << c.name;
    }
  }
  EXPECT_EQ(ReadImageFileHeader(dir.File("missing")).format, ImageFormat::Unknown);
  EXPECT_FALSE(IsAcceptableImageFile(dir.File("missing")));
}

TEST(ImageHeader, HugePngFixtureIsRefusedByItsHeader) {
  const wxString path = wxString(LOOM_SOURCE_DIR) + "/tests/data/imaging/huge_20000x20000.png";
  const CImageHeader header = ReadImageFileHeader(path);
  EXPECT_EQ(header.format, ImageFormat::Png);
  EXPECT_EQ(header.Pixels(), 400'000'000u);
  wxString reason;
  EXPECT_FALSE(ImageFileWithinPixelBound(path, &reason));
  EXPECT_EQ(reason, "The picture is 20000 x 20000 pixels, more than the 100000000 pixels allowed");
}
