#include "util/ImageHeader.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Reads up to n bytes at an offset; answers how many it got.
using ByteSource = std::function<size_t(uint64_t offset, unsigned char* out, size_t n)>;

uint32_t Be16(const unsigned char* p) { return (uint32_t(p[0]) << 8) | p[1]; }
uint32_t Be32(const unsigned char* p) {
  return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}
uint32_t Le16(const unsigned char* p) { return uint32_t(p[0]) | (uint32_t(p[1]) << 8); }
uint32_t Le24(const unsigned char* p) { return Le16(p) | (uint32_t(p[2]) << 16); }
uint32_t Le32(const unsigned char* p) { return Le24(p) | (uint32_t(p[3]) << 24); }

bool ReadExact(const ByteSource& source, uint64_t offset, unsigned char* out, size_t n) {
  return source(offset, out, n) == n;
}

const unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

bool ReadPngSize(const ByteSource& source, uint64_t offset, CImageHeader& header) {
  unsigned char b[24];
  if (!ReadExact(source, offset, b, sizeof b) || memcmp(b, kPngSignature, 8) != 0) return false;
  if (memcmp(b + 12, "IHDR", 4) == 0) {
    header.width = Be32(b + 16);
    header.height = Be32(b + 20);
  }
  return true;
}

void ReadJpeg(const ByteSource& source, CImageHeader& header) {
  uint64_t at = 2;
  // Segments until the first frame header; a bounded walk over a file that
  // never has one.
  for (int segment = 0; segment < 10000; ++segment) {
    unsigned char m[2];
    if (!ReadExact(source, at, m, 2) || m[0] != 0xFF) return;
    if (m[1] == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    const unsigned char marker = m[1];
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD9)) {  // no length
      if (marker == 0xD9) return;
      at += 2;
      continue;
    }
    unsigned char b[7];
    if (!ReadExact(source, at + 2, b, 7)) return;
    const uint32_t length = Be16(b);
    if (length < 2) return;
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      header.height = Be16(b + 3);
      header.width = Be16(b + 5);
      return;
    }
    at += 2 + length;
  }
}

void ReadGif(const ByteSource& source, CImageHeader& header) {
  unsigned char b[13];
  if (!ReadExact(source, 0, b, 13)) return;
  uint64_t width = Le16(b + 6), height = Le16(b + 8);
  uint64_t at = 13;
  if (b[10] & 0x80) at += 3u << ((b[10] & 7) + 1);
  // The first frame may reach beyond the logical screen; the decoder sizes
  // the picture by both.
  for (int block = 0; block < 100000; ++block) {
    unsigned char kind;
    if (!ReadExact(source, at, &kind, 1)) break;
    if (kind == 0x2C) {
      unsigned char d[8];
      if (ReadExact(source, at + 1, d, 8)) {
        width = std::max<uint64_t>(width, uint64_t(Le16(d)) + Le16(d + 4));
        height = std::max<uint64_t>(height, uint64_t(Le16(d + 2)) + Le16(d + 6));
      }
      break;
    }
    if (kind != 0x21) break;
    at += 2;  // introducer and label, then sub-blocks until an empty one
    for (;;) {
      unsigned char size;
      if (!ReadExact(source, at, &size, 1)) break;
      at += 1 + size;
      if (size == 0) break;
    }
  }
  header.width = width;
  header.height = height;
}

void ReadWebP(const ByteSource& source, CImageHeader& header) {
  unsigned char b[30];
  if (!ReadExact(source, 0, b, sizeof b)) return;
  if (memcmp(b + 12, "VP8 ", 4) == 0) {
    header.width = Le16(b + 26) & 0x3FFF;
    header.height = Le16(b + 28) & 0x3FFF;
  } else if (memcmp(b + 12, "VP8L", 4) == 0 && b[20] == 0x2F) {
    const uint32_t bits = Le32(b + 21);
    header.width = (bits & 0x3FFF) + 1;
    header.height = ((bits >> 14) & 0x3FFF) + 1;
  } else if (memcmp(b + 12, "VP8X", 4) == 0) {
    header.width = uint64_t(Le24(b + 24)) + 1;
    header.height = uint64_t(Le24(b + 27)) + 1;
  }
}

// A BMP information header (as in a BMP file or an icon entry) at offset.
bool ReadDibSize(const ByteSource& source, uint64_t offset, bool icon, uint64_t& width, uint64_t& height) {
  unsigned char b[12];
  if (!ReadExact(source, offset, b, sizeof b)) return false;
  const uint32_t size = Le32(b);
  int64_t w = 0, h = 0;
  if (size == 12) {
    w = Le16(b + 4);
    h = Le16(b + 6);
  } else if (size >= 16) {
    w = static_cast<int32_t>(Le32(b + 4));
    h = static_cast<int32_t>(Le32(b + 8));
  } else {
    return false;
  }
  w = w < 0 ? -w : w;
  h = h < 0 ? -h : h;
  if (icon) h /= 2;  // the colour and mask planes stacked
  width = static_cast<uint64_t>(w);
  height = static_cast<uint64_t>(h);
  return true;
}

void ReadIco(const ByteSource& source, CImageHeader& header) {
  unsigned char b[6];
  if (!ReadExact(source, 0, b, 6)) return;
  const uint32_t count = Le16(b + 4);
  for (uint32_t i = 0; i < count; ++i) {
    unsigned char e[16];
    if (!ReadExact(source, 6 + 16ull * i, e, 16)) return;
    uint64_t w = e[0] ? e[0] : 256, h = e[1] ? e[1] : 256;
    const uint64_t offset = Le32(e + 12);
    CImageHeader png;
    if (ReadPngSize(source, offset, png)) {
      w = png.width;
      h = png.height;
    } else {
      uint64_t dw = 0, dh = 0;
      if (ReadDibSize(source, offset, true, dw, dh)) {
        w = dw;
        h = dh;
      }
    }
    if (w * h > header.width * header.height) {
      header.width = w;
      header.height = h;
    }
  }
}

void ReadTiff(const ByteSource& source, bool bigEndian, CImageHeader& header) {
  auto u16 = [bigEndian](const unsigned char* p) { return bigEndian ? Be16(p) : Le16(p); };
  auto u32 = [bigEndian](const unsigned char* p) { return bigEndian ? Be32(p) : Le32(p); };
  unsigned char b[8];
  if (!ReadExact(source, 0, b, 8)) return;
  const uint64_t ifd = u32(b + 4);
  unsigned char c[2];
  if (!ReadExact(source, ifd, c, 2)) return;
  const uint32_t count = u16(c);
  for (uint32_t i = 0; i < count; ++i) {
    unsigned char e[12];
    if (!ReadExact(source, ifd + 2 + 12ull * i, e, 12)) return;
    const uint32_t tag = u16(e), type = u16(e + 2);
    const uint64_t value = type == 3 ? u16(e + 8) : type == 4 ? u32(e + 8) : 0;
    if (tag == 256) header.width = value;
    if (tag == 257) header.height = value;
  }
}

void ReadPnm(const ByteSource& source, CImageHeader& header) {
  unsigned char b[512];
  const size_t n = source(0, b, sizeof b);
  size_t at = 2;
  uint64_t numbers[2] = {0, 0};
  for (uint64_t& number : numbers) {
    for (;;) {  // blanks and comments
      while (at < n && strchr(" \t\r\n", b[at]) && b[at] != 0) ++at;
      if (at < n && b[at] == '#') {
        while (at < n && b[at] != '\n') ++at;
        continue;
      }
      break;
    }
    if (at >= n || b[at] < '0' || b[at] > '9') return;
    while (at < n && b[at] >= '0' && b[at] <= '9') {
      if (number > (uint64_t(1) << 40)) return;  // beyond any real picture
      number = number * 10 + (b[at++] - '0');
    }
  }
  header.width = numbers[0];
  header.height = numbers[1];
}

bool LooksLikeSvg(const ByteSource& source) {
  unsigned char b[4096];
  const size_t n = source(0, b, sizeof b);
  std::string text(reinterpret_cast<const char*>(b), n);
  size_t at = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
  while (at < text.size() && text[at] != 0 && strchr(" \t\r\n", text[at])) ++at;
  if (text.compare(at, 1, "<") != 0) return false;
  return text.find("<svg", at) != std::string::npos;
}

CImageHeader ReadHeader(const ByteSource& source) {
  CImageHeader header;
  unsigned char b[16] = {0};
  const size_t n = source(0, b, sizeof b);
  if (n >= 8 && memcmp(b, kPngSignature, 8) == 0) {
    header.format = ImageFormat::Png;
    ReadPngSize(source, 0, header);
  } else if (n >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF) {
    header.format = ImageFormat::Jpeg;
    ReadJpeg(source, header);
  } else if (n >= 6 && (memcmp(b, "GIF87a", 6) == 0 || memcmp(b, "GIF89a", 6) == 0)) {
    header.format = ImageFormat::Gif;
    ReadGif(source, header);
  } else if (n >= 12 && memcmp(b, "RIFF", 4) == 0 && memcmp(b + 8, "WEBP", 4) == 0) {
    header.format = ImageFormat::WebP;
    ReadWebP(source, header);
  } else if (n >= 2 && b[0] == 'B' && b[1] == 'M') {
    header.format = ImageFormat::Bmp;
    ReadDibSize(source, 14, false, header.width, header.height);
  } else if (n >= 6 && b[0] == 0 && b[1] == 0 && (b[2] == 1 || b[2] == 2) && b[3] == 0 && Le16(b + 4) > 0) {
    header.format = ImageFormat::Ico;
    ReadIco(source, header);
  } else if (LooksLikeSvg(source)) {
    header.format = ImageFormat::Svg;
  } else if (n >= 8 && (memcmp(b, "II*\0", 4) == 0 || memcmp(b, "MM\0*", 4) == 0)) {
    header.format = ImageFormat::Tiff;
    ReadTiff(source, b[0] == 'M', header);
  } else if (n >= 3 && b[0] == 'P' && b[1] >= '1' && b[1] <= '6' && strchr(" \t\r\n#", b[2]) && b[2] != 0) {
    header.format = ImageFormat::Pnm;
    ReadPnm(source, header);
  } else if (n >= 12 && b[0] == 0x0A && b[1] <= 5 && b[2] == 1) {
    header.format = ImageFormat::Pcx;
    const uint32_t xmin = Le16(b + 4), ymin = Le16(b + 6), xmax = Le16(b + 8), ymax = Le16(b + 10);
    header.width = xmax >= xmin ? xmax - xmin + 1 : 0;
    header.height = ymax >= ymin ? ymax - ymin + 1 : 0;
  } else if (n >= 16 && b[1] <= 1 && strchr("\x01\x02\x03\x09\x0a\x0b", b[2]) && b[2] != 0) {
    header.format = ImageFormat::Tga;
    header.width = Le16(b + 12);
    header.height = Le16(b + 14);
  }
  return header;
}

ByteSource MemorySource(const void* data, size_t size) {
  return [data, size](uint64_t offset, unsigned char* out, size_t n) -> size_t {
    if (data == nullptr || offset >= size) return 0;
    const size_t count = static_cast<size_t>(std::min<uint64_t>(n, size - offset));
    memcpy(out, static_cast<const unsigned char*>(data) + offset, count);
    return count;
  };
}

struct FileCloser {
  void operator()(FILE* f) const {
    if (f) fclose(f);
  }
};

CImageHeader ReadFromFile(const wxString& path) {
  std::unique_ptr<FILE, FileCloser> file(fopen(path.fn_str(), "rb"));
  if (!file) return CImageHeader();
  FILE* f = file.get();
  return ReadHeader([f](uint64_t offset, unsigned char* out, size_t n) -> size_t {
    if (offset > static_cast<uint64_t>(INT64_MAX) || fseeko(f, static_cast<off_t>(offset), SEEK_SET) != 0)
      return 0;
    return fread(out, 1, n, f);
  });
}

bool WithinBound(const CImageHeader& header, wxString* reason) {
  if (header.Pixels() <= kMaxImagePixels) return true;
  if (reason)
    *reason = wxString::Format("The picture is %llu x %llu pixels, more than the %llu pixels allowed",
                               static_cast<unsigned long long>(header.width),
                               static_cast<unsigned long long>(header.height),
                               static_cast<unsigned long long>(kMaxImagePixels));
  return false;
}

}  // namespace

CImageHeader ReadImageHeader(const void* data, std::size_t size) {
  return ReadHeader(MemorySource(data, size));
}

CImageHeader ReadImageFileHeader(const wxString& path) { return ReadFromFile(path); }

bool ImageWithinPixelBound(const void* data, std::size_t size, wxString* reason) {
  return WithinBound(ReadImageHeader(data, size), reason);
}

bool ImageFileWithinPixelBound(const wxString& path, wxString* reason) {
  return WithinBound(ReadImageFileHeader(path), reason);
}

bool IsAcceptableImageFile(const wxString& path, wxString* reason) {
  const CImageHeader header = ReadImageFileHeader(path);
  const ImageFormat f = header.format;
  if (f != ImageFormat::Png && f != ImageFormat::Jpeg && f != ImageFormat::Gif && f != ImageFormat::WebP &&
      f != ImageFormat::Bmp && f != ImageFormat::Ico && f != ImageFormat::Svg) {
    if (reason) *reason = "The data is not a picture in a known format";
    return false;
  }
  if (header.format != ImageFormat::Svg && header.Pixels() == 0) {
    if (reason) *reason = "The picture's header is damaged";
    return false;
  }
  return WithinBound(header, reason);
}
