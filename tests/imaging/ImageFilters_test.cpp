#include "imaging/ImageFilter.h"

#include "support/TestHelpers.h"

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/image.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

// The pixel walk of the filter base, checked with small filters defined here,
// and the HSL conversions, checked against tables computed independently by
// tests/data/imaging/buffer/oracle.py.

namespace {

using loomtest::DataPath;
using loomtest::RunCommand;
using loomtest::TempDir;

std::string Quote(const wxString& text) {
  std::string out = "'";
  for (char c : text.utf8_string()) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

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

std::string Oracle(const std::string& args) {
  std::string out;
  const int status =
      RunCommand(Python() + " " + Quote(DataPath("imaging/buffer/oracle.py")) + " " + args + " 2>&1", &out);
  EXPECT_EQ(status, 0) << "oracle " << args << "\n" << out;
  return out;
}

void WriteRaw(const wxImage& image, const wxString& path) {
  std::string header = "LOOMRGBA " + std::to_string(image.GetWidth()) + " " +
                       std::to_string(image.GetHeight()) + (image.HasAlpha() ? " A\n" : " N\n");
  std::vector<unsigned char> bytes(header.begin(), header.end());
  const size_t n = static_cast<size_t>(image.GetWidth()) * image.GetHeight();
  for (size_t i = 0; i < n; ++i) {
    bytes.insert(bytes.end(), image.GetData() + i * 3, image.GetData() + i * 3 + 3);
    bytes.push_back(image.HasAlpha() ? image.GetAlpha()[i] : 255);
  }
  ASSERT_TRUE(loomtest::WriteBytes(path, bytes));
}

// Compares with a raw picture from the oracle; on a difference writes a
// picture (differing pixels red) to the system temporary folder.
::testing::AssertionResult SameAsRaw(const wxImage& actual, const wxString& rawPath,
                                     const std::string& name) {
  const std::vector<unsigned char> bytes = loomtest::ReadBytes(rawPath);
  size_t nl = 0;
  while (nl < bytes.size() && bytes[nl] != '\n') ++nl;
  std::istringstream header(std::string(bytes.begin(), bytes.begin() + nl));
  std::string magic, flag;
  int w = 0, h = 0;
  header >> magic >> w >> h >> flag;
  if (magic != "LOOMRGBA" || bytes.size() != nl + 1 + static_cast<size_t>(w) * h * 4)
    return ::testing::AssertionFailure() << "bad raw file " << rawPath;
  if (actual.GetWidth() != w || actual.GetHeight() != h)
    return ::testing::AssertionFailure() << name << ": size differs";
  const unsigned char* e = bytes.data() + nl + 1;
  wxImage diff(w, h);
  int bad = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x, e += 4) {
      const int a = actual.HasAlpha() ? actual.GetAlpha(x, y) : 255;
      const bool same = actual.GetRed(x, y) == e[0] && actual.GetGreen(x, y) == e[1] &&
                        actual.GetBlue(x, y) == e[2] && a == e[3];
      const unsigned char grey = static_cast<unsigned char>(128 + (e[0] + e[1] + e[2]) / 6);
      if (same)
        diff.SetRGB(x, y, grey, grey, grey);
      else {
        diff.SetRGB(x, y, 255, 0, 0);
        ++bad;
      }
    }
  if (bad == 0) return ::testing::AssertionSuccess();
  wxImage::AddHandler(new wxPNGHandler);
  const wxString path = wxFileName::GetTempDir() + "/loom-filters-" + wxString::FromUTF8(name) + "-diff.png";
  diff.SaveFile(path, wxBITMAP_TYPE_PNG);
  return ::testing::AssertionFailure()
         << name << ": " << bad << " pixels differ; diff picture: " << path.utf8_string();
}

// Records every call of the walk.
class RecordingFilter : public CImageEx::CImageFilter {
 public:
  explicit RecordingFilter(int step = 1) : m_step(step) {}
  void FilterPixel(unsigned char* data, unsigned char* buffer, int x, int y) override {
    calls.emplace_back(x, y);
    datas.push_back(data);
    buffers.push_back(buffer);
  }
  int GetStep() override { return m_step; }
  std::vector<std::pair<int, int>> calls;
  std::vector<unsigned char*> datas;
  std::vector<unsigned char*> buffers;

 private:
  int m_step;
};

// The mean of the 3 x 3 neighbourhood at interior pixels; in place or into
// the second buffer.
class Box3Filter : public CImageEx::CImageFilter {
 public:
  explicit Box3Filter(bool copy) : m_copy(copy) {}
  void FilterPixel(unsigned char* data, unsigned char* buffer, int x, int y) override {
    if (x < 1 || y < 1 || x >= m_width - 1 || y >= m_height - 1) return;
    unsigned char* out = (m_copy ? buffer : data) + (y * m_width + x) * 3;
    for (int k = 0; k < 3; ++k) {
      int total = 0;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) total += data[((y + dy) * m_width + x + dx) * 3 + k];
      out[k] = static_cast<unsigned char>(total / 9);
    }
  }

 private:
  bool m_copy;
};

class NegativeFilter : public CImageEx::CImageFilter {
 public:
  void FilterPixel(unsigned char* data, unsigned char*, int x, int y) override {
    unsigned char* p = data + (y * m_width + x) * 3;
    for (int k = 0; k < 3; ++k) p[k] = static_cast<unsigned char>(255 - p[k]);
  }
};

wxImage Noise(int w, int h, unsigned seed) {
  wxImage image(w, h, false);
  unsigned state = seed;
  unsigned char* p = image.GetData();
  for (int i = 0; i < w * h * 3; ++i) {
    state = state * 1103515245u + 12345u;
    p[i] = static_cast<unsigned char>(state >> 16);
  }
  return image;
}

}  // namespace

TEST(FilterWalk, VisitsEveryPixelRowByRow) {
  wxImage image = Noise(7, 5, 1);
  RecordingFilter filter;
  wxImage result = filter.Apply(image, false);
  EXPECT_EQ(filter.m_width, 7);
  EXPECT_EQ(filter.m_height, 5);
  ASSERT_EQ(filter.calls.size(), 35u);
  for (int i = 0; i < 35; ++i) {
    EXPECT_EQ(filter.calls[i], std::make_pair(i % 7, i / 7));
    EXPECT_EQ(filter.datas[i], image.GetData());
    EXPECT_EQ(filter.buffers[i], nullptr);
  }
  EXPECT_EQ(result.GetData(), image.GetData());  // shares the filtered data

  wxImage image2 = Noise(3, 2, 2);
  const unsigned char* before = image2.GetData();
  RecordingFilter copy;
  wxImage result2 = copy.Apply(image2, true);
  ASSERT_EQ(copy.calls.size(), 6u);
  EXPECT_EQ(copy.datas[0], before);
  ASSERT_NE(copy.buffers[0], nullptr);
  EXPECT_NE(copy.buffers[0], before);
  // The image now is the second buffer.
  EXPECT_EQ(image2.GetData(), copy.buffers[0]);
  EXPECT_EQ(result2.GetData(), image2.GetData());
  ASSERT_TRUE(image2.HasAlpha());
}

TEST(FilterWalk, StepSetsTheGrid) {
  struct Case {
    int w, h, step;
    std::vector<std::pair<int, int>> calls;
  } cases[] = {
      {4, 4, 10, {{0, 0}}},
      {7, 5, 3, {{0, 0}, {3, 0}, {6, 0}, {0, 3}, {3, 3}, {6, 3}}},
      {2, 2, 2, {{0, 0}}},
      {2, 2, 0, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},  // a step below 1 walks every pixel
      {2, 2, -3, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
      {1, 1, 1, {{0, 0}}},
      {3, 1, 0x7fffffff, {{0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(wxString::Format("%dx%d step %d", c.w, c.h, c.step).utf8_string());
    for (bool two : {false, true}) {
      wxImage image = Noise(c.w, c.h, 3);
      RecordingFilter filter(c.step);
      filter.Apply(image, two);
      EXPECT_EQ(filter.calls, c.calls);
    }
  }
  EXPECT_EQ(CImageEx::CImageFilter().GetStep(), 1);
}

TEST(FilterWalk, EmptyImageIsLeftAlone) {
  wxImage empty;
  RecordingFilter filter;
  wxImage result = filter.Apply(empty, true);
  EXPECT_TRUE(filter.calls.empty());
  EXPECT_FALSE(result.IsOk());
  EXPECT_FALSE(empty.IsOk());
}

TEST(FilterWalk, AlphaPlaneAfterApply) {
  for (bool two : {false, true}) {
    SCOPED_TRACE(two);
    // No alpha: fully opaque.
    wxImage plain = Noise(4, 3, 4);
    CImageEx::CImageFilter base;
    base.Apply(plain, two);
    ASSERT_TRUE(plain.HasAlpha());
    for (int i = 0; i < 12; ++i) EXPECT_EQ(plain.GetAlpha()[i], 255);

    // A mask colour: transparent there, and the mask is switched off.
    wxImage masked = Noise(4, 3, 5);
    masked.SetRGB(1, 1, 10, 20, 30);
    masked.SetRGB(3, 2, 10, 20, 30);
    masked.SetMaskColour(10, 20, 30);
    base.Apply(masked, two);
    ASSERT_TRUE(masked.HasAlpha());
    EXPECT_FALSE(masked.HasMask());
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 4; ++x)
        EXPECT_EQ(masked.GetAlpha(x, y), (x == 1 && y == 1) || (x == 3 && y == 2) ? 0 : 255) << x << "," << y;

    // An alpha plane stays as it was, and the base filter changes no colour.
    wxImage alpha = Noise(4, 3, 6);
    alpha.InitAlpha();
    for (int i = 0; i < 12; ++i) alpha.GetAlpha()[i] = static_cast<unsigned char>(i * 20);
    const wxImage before = alpha.Copy();
    base.Apply(alpha, two);
    EXPECT_EQ(memcmp(alpha.GetAlpha(), before.GetAlpha(), 12), 0);
    EXPECT_EQ(memcmp(alpha.GetData(), before.GetData(), 36), 0);
  }
}

TEST(FilterWalk, OtherHoldersKeepTheirPicture) {
  for (bool two : {false, true}) {
    wxImage image = Noise(5, 4, 7);
    const wxImage held = image;  // shares the data
    const wxImage pristine = image.Copy();
    NegativeFilter filter;
    image = filter.Apply(image, two);
    EXPECT_EQ(memcmp(held.GetData(), pristine.GetData(), 60), 0);
    EXPECT_FALSE(held.HasAlpha());
    // In place the result is negated; with two buffers an in-place filter
    // wrote into the input, which the untouched copy replaces.
    EXPECT_EQ(image.GetRed(2, 3), two ? pristine.GetRed(2, 3) : 255 - pristine.GetRed(2, 3));
  }
}

TEST(FilterWalk, OnePixel) {
  for (bool copy : {false, true}) {
    wxImage image(1, 1);
    image.SetRGB(0, 0, 10, 20, 30);
    Box3Filter box(copy);
    image = box.Apply(image, copy);
    EXPECT_EQ(image.GetRed(0, 0), 10);
    EXPECT_EQ(image.GetGreen(0, 0), 20);
    EXPECT_EQ(image.GetBlue(0, 0), 30);
    EXPECT_EQ(image.GetAlpha(0, 0), 255);
  }
}

// In place, a neighbourhood filter sees the pixels above and to the left
// already filtered; in copy mode it sees only the input, and pixels it does
// not write (the border here) keep their value.
TEST(FilterWalk, InPlaceAndCopyModesMatchReference) {
  TempDir dir;
  wxImage::AddHandler(new wxPNGHandler);
  for (bool alpha : {false, true}) {
    const wxString png = dir.File(alpha ? "a.png" : "o.png");
    Oracle("gen noise 23 17 " + Quote(png) + (alpha ? " alpha" : " opaque") + " 9");
    for (bool copy : {false, true}) {
      SCOPED_TRACE(wxString::Format("alpha %d copy %d", alpha, copy).utf8_string());
      CImageEx image;
      ASSERT_TRUE(image.LoadFile(png));
      WriteRaw(image.GetImage(), dir.File("in.raw"));
      Box3Filter box(copy);
      image.SetImage(box.Apply(image.GetImage(), copy));
      Oracle("box3 " + Quote(dir.File("in.raw")) + (copy ? " copy " : " inplace ") +
             Quote(dir.File("out.raw")));
      EXPECT_TRUE(SameAsRaw(image.GetImage(), dir.File("out.raw"), copy ? "box3-copy" : "box3-inplace"));
    }
  }
}

// ---- HSL ----

TEST(FilterHsl, NamedColours) {
  struct Case {
    wxColour rgb;
    int h, s, l;
  } cases[] = {
      {wxColour(255, 0, 0), 0, 255, 128},   {wxColour(0, 255, 0), 85, 255, 128},
      {wxColour(0, 0, 255), 170, 255, 128}, {wxColour(255, 0, 100), 240, 255, 128},
      {wxColour(0, 0, 0), 170, 0, 0},       {wxColour(255, 255, 255), 170, 0, 255},
      {wxColour(77, 77, 77), 170, 0, 77},   {wxColour(128, 128, 128), 170, 0, 128},
  };
  for (const Case& c : cases) {
    const wxColour hsl = CImageEx::RgbToHsl(c.rgb);
    EXPECT_EQ(hsl.Red(), c.h) << c.rgb.GetAsString().utf8_string();
    EXPECT_EQ(hsl.Green(), c.s) << c.rgb.GetAsString().utf8_string();
    EXPECT_EQ(hsl.Blue(), c.l) << c.rgb.GetAsString().utf8_string();
    EXPECT_EQ(hsl.Alpha(), 255);
  }
  // Saturation 0 gives the grey truncate(L * 255) for every hue.
  for (int hue : {0, 17, 128, 255})
    for (int l : {0, 1, 100, 128, 254, 255}) {
      const wxColour rgb = CImageEx::HslToRgb(wxColour(hue, 0, l, 7));
      const int grey = static_cast<int>(static_cast<float>(l) / 255.0f * 255.0f);
      EXPECT_EQ(rgb.Red(), grey);
      EXPECT_EQ(rgb.Green(), grey);
      EXPECT_EQ(rgb.Blue(), grey);
      EXPECT_EQ(rgb.Alpha(), 255);
    }
  // The hue wraps once into 0..360.
  EXPECT_FLOAT_EQ(CImageEx::HueToRgb(0.0f, 1.0f, 390.0f), 0.5f);
  EXPECT_FLOAT_EQ(CImageEx::HueToRgb(0.0f, 1.0f, -30.0f), 0.0f);
  EXPECT_FLOAT_EQ(CImageEx::HueToRgb(0.2f, 0.8f, 100.0f), 0.8f);
  EXPECT_FLOAT_EQ(CImageEx::HueToRgb(0.2f, 0.8f, 210.0f), 0.5f);
  EXPECT_FLOAT_EQ(CImageEx::HueToRgb(0.2f, 0.8f, 300.0f), 0.2f);
}

TEST(FilterHsl, TablesMatchReference) {
  TempDir dir;
  Oracle("hsltable " + Quote(dir.File("hsl.bin")));
  Oracle("rgbtable " + Quote(dir.File("rgb.bin")));
  for (const char* name : {"hsl.bin", "rgb.bin"}) {
    const bool toHsl = std::string(name) == "hsl.bin";
    const std::vector<unsigned char> table = loomtest::ReadBytes(dir.File(name));
    ASSERT_GT(table.size(), 100000u);
    ASSERT_EQ(table.size() % 6, 0u);
    int bad = 0;
    for (size_t i = 0; i < table.size(); i += 6) {
      const wxColour in(table[i], table[i + 1], table[i + 2]);
      const wxColour out = toHsl ? CImageEx::RgbToHsl(in) : CImageEx::HslToRgb(in);
      if (out.Red() != table[i + 3] || out.Green() != table[i + 4] || out.Blue() != table[i + 5]) {
        if (++bad <= 5)
          ADD_FAILURE() << name << " " << int(table[i]) << "," << int(table[i + 1]) << ","
                        << int(table[i + 2]) << " gives " << int(out.Red()) << "," << int(out.Green()) << ","
                        << int(out.Blue()) << ", expected " << int(table[i + 3]) << "," << int(table[i + 4])
                        << "," << int(table[i + 5]);
      }
    }
    EXPECT_EQ(bad, 0) << name;
  }
}
