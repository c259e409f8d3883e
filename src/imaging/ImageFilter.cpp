#include "imaging/ImageFilter.h"

#include <algorithm>

CImageEx::CImageFilter::~CImageFilter() = default;

wxImage CImageEx::CImageFilter::Apply(wxImage& image, bool twoBuffers) {
  if (!image.IsOk() || image.GetWidth() < 1 || image.GetHeight() < 1) {
    m_width = 0;
    m_height = 0;
    return image;
  }
  m_width = image.GetWidth();
  m_height = image.GetHeight();

  // In-place filters write through the raw data pointer; another wxImage
  // holding the same data must keep its picture.
  UnshareImage(image);
  if (!image.HasAlpha()) {
    image.InitAlpha();
    if (image.HasMask()) image.SetMask(false);
  }

  unsigned char* data = image.GetData();
  unsigned char* buffer = nullptr;
  wxImage copy;
  if (twoBuffers) {
    copy = image.Copy();
    buffer = copy.GetData();
  }

  // A step below 1 would never advance; walk every pixel then.
  const int step = std::max(1, GetStep());
  for (int y = 0; y < m_height; y += step) {
    for (int x = 0; x < m_width; x += step) FilterPixel(data, buffer, x, y);
    if (m_height - y <= step) break;  // y + step would pass the end (and may overflow)
  }

  if (twoBuffers) image = copy;
  return image;
}

void CImageEx::CImageFilter::FilterPixel(unsigned char* /*data*/, unsigned char* /*buffer*/, int /*x*/,
                                         int /*y*/) {}

int CImageEx::CImageFilter::GetStep() { return 1; }

// ---- HSL colours ----

wxColour CImageEx::RgbToHsl(const wxColour& colour) {
  const int r = colour.IsOk() ? colour.Red() : 0;
  const int g = colour.IsOk() ? colour.Green() : 0;
  const int b = colour.IsOk() ? colour.Blue() : 0;
  const int max = std::max({r, g, b});
  const int min = std::min({r, g, b});
  const int l = (max + min + 1) >> 1;
  int h;
  int s;
  if (max == min) {
    h = 170;
    s = 0;
  } else {
    const int d = max - min;
    const int sum = l >= 128 ? 510 - max - min : max + min;
    s = (d * 255 + sum / 2) / sum;
    const int half = d / 2;
    const int rd = ((max - r) * 42 + half) / d;
    const int gd = ((max - g) * 42 + half) / d;
    const int bd = ((max - b) * 42 + half) / d;
    if (r == max)
      h = bd - gd;
    else if (g == max)
      h = 85 + rd - bd;
    else
      h = 170 + gd - rd;
  }
  // Stored as bytes: the hue wraps modulo 256.
  return wxColour(static_cast<unsigned char>(h & 255), static_cast<unsigned char>(s & 255),
                  static_cast<unsigned char>(l & 255), 255);
}

float CImageEx::HueToRgb(float m1, float m2, float hue) {
  if (hue > 360.0f)
    hue -= 360.0f;
  else if (hue < 0.0f)
    hue += 360.0f;
  if (hue < 60.0f) return m1 + (m2 - m1) * hue / 60.0f;
  if (hue < 180.0f) return m2;
  if (hue < 240.0f) return m1 + (m2 - m1) * (240.0f - hue) / 60.0f;
  return m1;
}

wxColour CImageEx::HslToRgb(const wxColour& hsl) {
  const int hue = hsl.IsOk() ? hsl.Red() : 0;
  const int sat = hsl.IsOk() ? hsl.Green() : 0;
  const int light = hsl.IsOk() ? hsl.Blue() : 0;
  const float s = static_cast<float>(sat) / 255.0f;
  const float l = static_cast<float>(light) / 255.0f;
  const float m2 = l <= 0.5f ? l * (1.0f + s) : l + s - l * s;
  int r;
  int g;
  int b;
  if (s == 0.0f) {
    r = g = b = static_cast<int>(l * 255.0f);
  } else {
    const float m1 = 2.0f * l - m2;
    const float h = static_cast<float>(hue * 360) / 255.0f;
    r = static_cast<int>(255.0f * HueToRgb(m1, m2, h + 120.0f));
    g = static_cast<int>(255.0f * HueToRgb(m1, m2, h));
    b = static_cast<int>(255.0f * HueToRgb(m1, m2, h - 120.0f));
  }
  return wxColour(static_cast<unsigned char>(r), static_cast<unsigned char>(g), static_cast<unsigned char>(b),
                  255);
}
