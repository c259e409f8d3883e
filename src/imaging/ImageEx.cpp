#include "imaging/ImageEx.h"

#include <wx/buffer.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/stream.h>
#include <wx/wfstream.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#include "util/Geometry.h"
#include "util/ImageHeader.h"

namespace {

struct Rgba {
  unsigned char r = 0, g = 0, b = 0, a = 0;
};

// The channels of a colour; an invalid colour counts as transparent black
// (wx asserts when asked for the channels of an invalid colour).
Rgba Channels(const wxColour& colour) {
  Rgba c;
  if (colour.IsOk()) {
    c.r = colour.Red();
    c.g = colour.Green();
    c.b = colour.Blue();
    c.a = colour.Alpha();
  }
  return c;
}

bool ValidImage(const wxImage& image) {
  return image.IsOk() && image.GetWidth() > 0 && image.GetHeight() > 0;
}

std::size_t PixelCount(const wxImage& image) {
  return static_cast<std::size_t>(image.GetWidth()) * static_cast<std::size_t>(image.GetHeight());
}

}  // namespace

// ---- Construction, lifetime and files ----

CImageEx::CImageEx() = default;

CImageEx::CImageEx(const CImageEx& other) { Assign(other); }

CImageEx& CImageEx::operator=(const CImageEx& other) {
  if (this != &other) {
    if (other.IsOk())
      m_image = other.m_image.Copy();
    else
      m_image = wxImage();
  }
  return *this;
}

CImageEx::~CImageEx() = default;

void CImageEx::UnshareImage(wxImage& image) {
  if (!image.IsOk()) return;
  const wxObjectRefData* data = image.GetRefData();
  if (data != nullptr && data->GetRefCount() > 1 && image.GetWidth() > 0 && image.GetHeight() > 0) {
    // wx's setters copy shared data before they write; writing a pixel with
    // its own value is the public way to ask for that copy.
    image.SetRGB(0, 0, image.GetRed(0, 0), image.GetGreen(0, 0), image.GetBlue(0, 0));
  }
}

bool CImageEx::Create(int width, int height) {
  m_image = wxImage();
  if (width < 1 || height < 1) return false;
  m_image.Create(width, height, true);
  return IsOk();
}

bool CImageEx::Destroy() {
  m_image = wxImage();
  return true;
}

void CImageEx::Assign(const CImageEx& source) {
  if (source.IsOk()) m_image = source.m_image.Copy();
}

bool CImageEx::LoadFile(const wxString& name, int type, int opacity) {
  m_image = wxImage();
  m_loadError.clear();
  // A picture too large to hold is refused before it is decoded.
  if (!ImageFileWithinPixelBound(name, &m_loadError)) return false;
  {
    wxLogNull noLog;
    wxImage loaded;
    if (loaded.LoadFile(name, static_cast<wxBitmapType>(type), -1)) m_image = loaded;
  }
  if (!IsOk()) {
    m_image = wxImage();
    return false;
  }
  if (opacity < 255) SetOpacity(static_cast<unsigned char>(std::max(opacity, 0)));
  return IsOk();
}

bool CImageEx::LoadFromMemory(const void* data, std::size_t size, int type) {
  m_image = wxImage();
  m_loadError.clear();
  if (data == nullptr || size == 0) return false;
  if (!ImageWithinPixelBound(data, size, &m_loadError)) return false;
  {
    wxLogNull noLog;
    wxMemoryInputStream stream(data, size);
    wxImage loaded;
    if (loaded.LoadFile(stream, static_cast<wxBitmapType>(type), -1)) m_image = loaded;
  }
  if (!IsOk()) m_image = wxImage();
  return IsOk();
}

bool CImageEx::SaveFile(const wxString& name, int type) const {
  if (!IsOk() || name.empty()) return false;
  // Find the format before anything is written, so an unknown format never
  // touches the target.
  wxString mimeType;
  if (type == wxBITMAP_TYPE_ANY || type == wxBITMAP_TYPE_INVALID) {
    wxImageHandler* handler = wxImage::FindHandler(wxFileName(name).GetExt().Lower(), wxBITMAP_TYPE_ANY);
    if (handler == nullptr) return false;
    mimeType = handler->GetMimeType();
    type = handler->GetType();
  } else if (wxImage::FindHandler(static_cast<wxBitmapType>(type)) == nullptr) {
    return false;
  }

  wxTempFileOutputStream file(name);
  if (!file.IsOk()) return false;
  bool ok;
  {
    wxBufferedOutputStream stream(file);
    if (!mimeType.empty())
      ok = m_image.SaveFile(stream, mimeType);
    else
      ok = m_image.SaveFile(stream, static_cast<wxBitmapType>(type));
    ok = stream.Close() && ok;
  }
  if (!ok) {
    file.Discard();
    return false;
  }
  return file.Commit();
}

bool CImageEx::IsOk() const { return ValidImage(m_image); }

int CImageEx::GetWidth() const { return IsOk() ? m_image.GetWidth() : 0; }

int CImageEx::GetHeight() const { return IsOk() ? m_image.GetHeight() : 0; }

// ---- Geometry ----

bool CImageEx::Resize(int width, int height, bool /*quality*/) {
  if (!IsOk() || width < 1 || height < 1) return false;
  if (width == m_image.GetWidth() && height == m_image.GetHeight()) return true;
  // Always the normal quality, whatever the caller asked for: every resize of
  // a picture gives the same pixels.
  wxImage scaled = m_image.Scale(width, height, wxIMAGE_QUALITY_NORMAL);
  if (!ValidImage(scaled)) return false;
  m_image = scaled;
  return true;
}

bool CImageEx::Rotate(float degrees) {
  if (!IsOk()) return false;
  double whole = std::trunc(-static_cast<double>(degrees));
  if (!std::isfinite(whole)) return false;
  if (std::fabs(whole) > 1e9) whole = std::fmod(whole, 360.0);
  const double radians = IntDegreesToRadians(static_cast<int>(whole));
  const wxPoint centre(m_image.GetWidth() / 2, m_image.GetHeight() / 2);
  wxImage turned = m_image.Rotate(radians, centre, true, nullptr);
  if (!ValidImage(turned)) return false;
  m_image = turned;
  return true;
}

bool CImageEx::Rotate180() { return Rotate(180.0f); }

bool CImageEx::FlipHorizontal() {
  if (IsOk()) m_image = m_image.Mirror(true);
  return true;
}

bool CImageEx::FlipVertical() {
  if (IsOk()) m_image = m_image.Mirror(false);
  return true;
}

bool CImageEx::Crop(int left, int top, int right, int bottom) {
  if (!IsOk()) return false;
  const long long width = static_cast<long long>(right) - left;
  const long long height = static_cast<long long>(bottom) - top;
  if (width <= 0 || height <= 0 || width > INT_MAX || height > INT_MAX || left == INT_MIN || top == INT_MIN) {
    // No area: the buffer ends up empty, as wx gives no image for it.
    m_image = wxImage();
    return true;
  }
  m_image = m_image.Size(wxSize(static_cast<int>(width), static_cast<int>(height)), wxPoint(-left, -top), -1,
                         -1, -1);
  return true;
}

bool CImageEx::CropRect(const wxRect& rect) {
  return Crop(rect.x, rect.y, rect.x + rect.width, rect.y + rect.height);
}

bool CImageEx::ExpandCanvas(int left, int top, int right, int bottom, const wxColour& colour) {
  if (!IsOk()) return false;
  if (left < 0 || top < 0 || right < 0 || bottom < 0) return false;
  const int width = m_image.GetWidth();
  const int height = m_image.GetHeight();
  const long long newWidth = static_cast<long long>(left) + width + right;
  const long long newHeight = static_cast<long long>(top) + height + bottom;
  if (newWidth > INT_MAX || newHeight > INT_MAX) return false;

  wxImage canvas(static_cast<int>(newWidth), static_cast<int>(newHeight), false);
  if (!ValidImage(canvas)) return false;
  canvas.SetAlpha();
  const Rgba c = Channels(colour);
  unsigned char* rgb = canvas.GetData();
  unsigned char* alpha = canvas.GetAlpha();
  const std::size_t count = PixelCount(canvas);
  for (std::size_t i = 0; i < count; ++i) {
    rgb[i * 3] = c.r;
    rgb[i * 3 + 1] = c.g;
    rgb[i * 3 + 2] = c.b;
  }
  std::memset(alpha, c.a, count);
  if (c.a == 0) {
    // A transparent canvas keeps the picture itself opaque: only the margins
    // become see-through.
    for (int y = 0; y < height; ++y)
      std::memset(alpha + static_cast<std::size_t>(top + y) * newWidth + left, 255, width);
  }
  canvas.Paste(m_image, left, top, wxIMAGE_ALPHA_BLEND_OVER);
  m_image = canvas;
  return true;
}

bool CImageEx::CenterOnCanvas(int canvasWidth, int canvasHeight, const wxColour& colour) {
  if (!IsOk()) return false;
  const int width = m_image.GetWidth();
  const int height = m_image.GetHeight();
  if (canvasWidth < width || canvasHeight < height) return false;
  const int left = (canvasWidth - width) / 2;
  const int top = (canvasHeight - height) / 2;
  return ExpandCanvas(left, top, canvasWidth - left - width, canvasHeight - top - height, colour);
}

bool CImageEx::FitOnCanvas(int canvasWidth, int canvasHeight, const wxColour& colour) {
  if (!IsOk()) return false;
  if (canvasWidth < 1 || canvasHeight < 1) return false;
  const int width = m_image.GetWidth();
  const int height = m_image.GetHeight();
  if (canvasWidth < width || canvasHeight < height) {
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    const float cw = static_cast<float>(canvasWidth);
    const float ch = static_cast<float>(canvasHeight);
    const float scale = (cw / ch * h > w) ? ch / h : cw / w;
    // A very thin picture would shrink to nothing on one side; keep at least
    // one pixel so it still ends up on the canvas.
    const int newWidth = std::max(1, static_cast<int>(w * scale));
    const int newHeight = std::max(1, static_cast<int>(h * scale));
    Resize(newWidth, newHeight, true);
  }
  CenterOnCanvas(canvasWidth, canvasHeight, colour);
  return true;
}

// ---- Pixels and alpha ----

bool CImageEx::IsInside(int x, int y) const {
  return IsOk() && x >= 0 && y >= 0 && x < m_image.GetWidth() && y < m_image.GetHeight();
}

wxColour CImageEx::GetPixel(int x, int y) const {
  if (!IsInside(x, y)) return wxColour(0, 0, 0, 0);
  const unsigned char alpha = m_image.HasAlpha() ? m_image.GetAlpha(x, y) : 0;
  return wxColour(m_image.GetRed(x, y), m_image.GetGreen(x, y), m_image.GetBlue(x, y), alpha);
}

void CImageEx::SetPixel(int x, int y, const wxColour& colour, bool withAlpha) {
  if (!IsInside(x, y)) return;
  const Rgba c = Channels(colour);
  m_image.SetRGB(x, y, c.r, c.g, c.b);
  if (withAlpha && m_image.HasAlpha()) m_image.SetAlpha(x, y, c.a);
}

unsigned char CImageEx::GetAlpha(int x, int y) const {
  if (!IsInside(x, y) || !m_image.HasAlpha()) return 0;
  return m_image.GetAlpha(x, y);
}

void CImageEx::SetAlpha(int x, int y, unsigned char alpha) {
  if (!IsInside(x, y) || !m_image.HasAlpha()) return;
  m_image.SetAlpha(x, y, alpha);
}

bool CImageEx::HasAlpha() const { return IsOk() && m_image.HasAlpha(); }

bool CImageEx::EnsureAlpha() {
  if (!IsOk()) return false;
  if (!m_image.HasAlpha()) {
    UnshareImage(m_image);
    m_image.InitAlpha();
    if (m_image.HasMask()) m_image.SetMask(false);
  }
  return IsOk();
}

bool CImageEx::Fill(const wxColour& colour) {
  if (!IsOk()) return false;
  UnshareImage(m_image);
  const Rgba c = Channels(colour);
  unsigned char* rgb = m_image.GetData();
  const std::size_t count = PixelCount(m_image);
  for (std::size_t i = 0; i < count; ++i) {
    rgb[i * 3] = c.r;
    rgb[i * 3 + 1] = c.g;
    rgb[i * 3 + 2] = c.b;
  }
  if (unsigned char* alpha = m_image.GetAlpha()) std::memset(alpha, c.a, count);
  return true;
}

bool CImageEx::SetOpacity(unsigned char opacity) {
  if (!EnsureAlpha()) return false;
  UnshareImage(m_image);
  std::memset(m_image.GetAlpha(), opacity, PixelCount(m_image));
  return true;
}

bool CImageEx::CopyAlpha(const CImageEx& source) {
  if (!IsOk() || !source.HasAlpha()) return false;
  if (source.GetWidth() != GetWidth() || source.GetHeight() != GetHeight()) return false;
  EnsureAlpha();
  UnshareImage(m_image);
  std::memcpy(m_image.GetAlpha(), source.m_image.GetAlpha(), PixelCount(m_image));
  return true;
}

void CImageEx::GetAlphaBuffer(std::vector<std::uint64_t>& buffer, double factor) {
  if (!EnsureAlpha()) return;
  const std::size_t count = PixelCount(m_image);
  const unsigned char* alpha = m_image.GetAlpha();
  buffer.resize(count);
  for (std::size_t i = 0; i < count; ++i)
    buffer[i] = static_cast<std::uint64_t>(RoundHalfAway(alpha[i] * 256.0 * factor));
}

void CImageEx::SetAlphaFromBuffer(const std::vector<std::uint64_t>& buffer, const wxColour& colour) {
  if (!IsOk() || buffer.size() != PixelCount(m_image)) return;
  // Every alpha byte is written below, so an alpha plane made here is
  // harmless.
  EnsureAlpha();
  UnshareImage(m_image);
  const Rgba c = Channels(colour);
  unsigned char* rgb = m_image.GetData();
  unsigned char* alpha = m_image.GetAlpha();
  for (std::size_t i = 0; i < buffer.size(); ++i) {
    const std::uint64_t value = buffer[i];
    alpha[i] = value < 65281 ? static_cast<unsigned char>(value / 256) : 255;
    rgb[i * 3] = c.r;
    rgb[i * 3 + 1] = c.g;
    rgb[i * 3 + 2] = c.b;
  }
}

bool CImageEx::AlphaToGray() {
  if (!HasAlpha()) return false;
  UnshareImage(m_image);
  unsigned char* rgb = m_image.GetData();
  unsigned char* alpha = m_image.GetAlpha();
  const std::size_t count = PixelCount(m_image);
  for (std::size_t i = 0; i < count; ++i) {
    rgb[i * 3] = rgb[i * 3 + 1] = rgb[i * 3 + 2] = alpha[i];
    alpha[i] = 255;
  }
  return true;
}

bool CImageEx::InvertAlpha() {
  if (!HasAlpha()) return false;
  UnshareImage(m_image);
  unsigned char* alpha = m_image.GetAlpha();
  const std::size_t count = PixelCount(m_image);
  for (std::size_t i = 0; i < count; ++i) alpha[i] = static_cast<unsigned char>(255 - alpha[i]);
  return true;
}

void CImageEx::DrawImage(const CImageEx& source, int mode, int x, int y, int alphaFlag) {
  if (!IsOk() || !source.IsOk()) return;
  if (mode != kDrawCopy && mode != kDrawBlend) return;
  const bool sourceAlpha = source.m_image.HasAlpha();
  const bool withAlpha = sourceAlpha && (alphaFlag & 1) != 0;
  if (withAlpha) EnsureAlpha();
  UnshareImage(m_image);

  const int sw = source.m_image.GetWidth();
  const int sh = source.m_image.GetHeight();
  const int dw = m_image.GetWidth();
  const int dh = m_image.GetHeight();
  // Clip to the target on every side (a negative position clips at the left
  // and top).
  const int i0 = std::max(0, -x);
  const int j0 = std::max(0, -y);
  const long long i1 = std::min<long long>(sw, static_cast<long long>(dw) - x);
  const long long j1 = std::min<long long>(sh, static_cast<long long>(dh) - y);

  const unsigned char* srgb = source.m_image.GetData();
  const unsigned char* salpha = sourceAlpha ? source.m_image.GetAlpha() : nullptr;
  unsigned char* drgb = m_image.GetData();
  unsigned char* dalpha = m_image.GetAlpha();

  for (long long j = j0; j < j1; ++j) {
    for (long long i = i0; i < i1; ++i) {
      const std::size_t si = static_cast<std::size_t>(j) * sw + i;
      const std::size_t di = static_cast<std::size_t>(y + j) * dw + (x + i);
      const unsigned char* s = srgb + si * 3;
      unsigned char* d = drgb + di * 3;
      const int a = salpha ? salpha[si] : 255;
      if (mode == kDrawCopy) {
        d[0] = s[0];
        d[1] = s[1];
        d[2] = s[2];
        if (withAlpha) dalpha[di] = static_cast<unsigned char>(a);
        continue;
      }
      // Blend.
      if (a == 0) continue;
      if (a > 249) {
        d[0] = s[0];
        d[1] = s[1];
        d[2] = s[2];
        if (withAlpha) dalpha[di] = static_cast<unsigned char>(a);
        continue;
      }
      const int b = dalpha ? dalpha[di] : 255;
      for (int k = 0; k < 3; ++k) d[k] = static_cast<unsigned char>((s[k] * a + d[k] * b) / (a + b));
      if (withAlpha) dalpha[di] = static_cast<unsigned char>(b + (255 - b) * a / 255);
    }
  }
}

void CImageEx::GetDominantColours(std::vector<wxColour>& colours, int count) {
  if (count < 1) return;
  std::vector<std::uint32_t> histogram(4096, 0);
  if (EnsureAlpha()) {
    const unsigned char* rgb = m_image.GetData();
    const unsigned char* alpha = m_image.GetAlpha();
    const std::size_t pixels = PixelCount(m_image);
    for (std::size_t i = 0; i < pixels; ++i) {
      if (alpha[i] < 128) continue;
      const unsigned char* p = rgb + i * 3;
      ++histogram[(p[0] / 16) * 256 + (p[1] / 16) * 16 + (p[2] / 16)];
    }
  }
  struct Bin {
    std::int32_t bin;
    std::int32_t count;
  };
  std::vector<Bin> bins;
  for (int i = 0; i < 4096; ++i)
    if (histogram[i] != 0) {
      // A count is at most the pixel count, which wx keeps within int.
      bins.push_back({i, static_cast<std::int32_t>(std::min<std::uint32_t>(histogram[i], INT32_MAX))});
    }
  std::stable_sort(bins.begin(), bins.end(), [](const Bin& a, const Bin& b) { return a.count > b.count; });

  const std::size_t taken = std::min<std::size_t>(bins.size(), static_cast<std::size_t>(count));
  for (std::size_t i = 0; i < taken; ++i) {
    const int bin = bins[i].bin;
    colours.push_back(wxColour(((bin >> 8) & 15) * 17, ((bin >> 4) & 15) * 17, (bin & 15) * 17, 255));
  }
  for (std::size_t i = taken; i < static_cast<std::size_t>(count); ++i) {
    if (!bins.empty())
      colours.push_back(colours.front());
    else
      colours.push_back(wxColour(255, 255, 255, 255));
  }
}

wxColour CImageEx::GetFirstVisiblePixel() const {
  if (!IsOk()) return wxColour();
  const int width = m_image.GetWidth();
  const int height = m_image.GetHeight();
  wxColour pixel;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      pixel = GetPixel(x, y);
      if (pixel.Alpha() != 0) return pixel;
    }
  return pixel;
}

void CImageEx::PasteInto(CImageEx& target, int x, int y) const {
  if (!IsOk() || !target.IsOk()) return;
  if (m_image.HasAlpha()) target.EnsureAlpha();
  target.m_image.Paste(m_image, x, y, wxIMAGE_ALPHA_BLEND_OVER);
}

// ---- Pixel arithmetic ----

double CImageEx::Luminance(int r, int g, int b) {
  const float sum = static_cast<unsigned char>(r) * 0.299f + static_cast<unsigned char>(g) * 0.587f +
                    static_cast<unsigned char>(b) * 0.114f;
  return static_cast<double>(sum) / 255.0;
}

int CImageEx::Luminance709(int r, int g, int b) {
  const float sum = static_cast<unsigned char>(r) * 0.2125f + static_cast<unsigned char>(g) * 0.7154f +
                    static_cast<unsigned char>(b) * 0.0721f;
  return static_cast<int>(sum);
}

unsigned char CImageEx::ClampByte(double x) {
  if (!(x >= 0.0)) return 0;  // also NaN
  if (x > 255.0) return 255;
  return static_cast<unsigned char>(x);
}

int CImageEx::BlendValue(int a, int b, int w) {
  if (w == 0) return a;
  if (w == 255) return b;
  return static_cast<int>(((255 - w) * a + w * b) * 0.00390625);
}

float CImageEx::CubicBSpline(float x) {
  if (x > 2.0f) return 0.0f;
  const auto p = [](float t) { return t > 0.0f ? t * t * t : 0.0f; };
  return (p(x + 2.0f) - 4.0f * p(x + 1.0f) + 6.0f * p(x) - 4.0f * p(x - 1.0f)) * 0.1666667f;
}

void CImageEx::SampleBilinear(int width, int height, unsigned char* out, const unsigned char* data,
                              int stride, float x, float y) {
  if (out == nullptr || data == nullptr) return;
  if (!(x >= 0.0f) || !(y >= 0.0f) || x >= static_cast<float>(width) || y >= static_cast<float>(height))
    return;
  const int x0 = static_cast<int>(x);
  const int y0 = static_cast<int>(y);
  const int x1 = std::min(x0 + 1, width - 1);
  const int y1 = std::min(y0 + 1, height - 1);
  const float fx = x - static_cast<float>(x0);
  const float fy = y - static_cast<float>(y0);
  const unsigned char* p00 = data + static_cast<std::size_t>(y0) * stride + x0 * 4;
  const unsigned char* p10 = data + static_cast<std::size_t>(y0) * stride + x1 * 4;
  const unsigned char* p01 = data + static_cast<std::size_t>(y1) * stride + x0 * 4;
  const unsigned char* p11 = data + static_cast<std::size_t>(y1) * stride + x1 * 4;
  for (int k = 0; k < 3; ++k) {
    const float top = p00[k] + (p10[k] - p00[k]) * fx;
    const float bottom = p01[k] + (p11[k] - p01[k]) * fx;
    out[k] = static_cast<unsigned char>(static_cast<int>(top + (bottom - top) * fy));
  }
}

bool CImageEx::IntersectRect(const wxRect& first, const wxRect& second, wxRect& result) {
  if (!first.Intersects(second)) return false;
  result = first;
  result.Intersect(second);
  return true;
}

bool CImageEx::IntersectRect(int width, int height, const wxRect& second, wxRect& result) {
  return IntersectRect(wxRect(0, 0, width, height), second, result);
}
