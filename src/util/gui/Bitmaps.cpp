#include "util/gui/Bitmaps.h"

#include "util/LoomAppServices.h"
#include "util/FillPatterns.h"
#include "util/ImageHeader.h"

#include <wx/dcmemory.h>
#include <wx/filefn.h>
#include <wx/font.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/rawbmp.h>
#include <wx/utils.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

std::uint64_t RoundValue(double v) {
  if (v > 0) return static_cast<std::uint64_t>(static_cast<std::int64_t>(v + 0.5));
  if (v < 0) return static_cast<std::uint64_t>(static_cast<std::int64_t>(v - 0.5));
  return 0;
}

// Copies a block between two memory contexts (or into one) after clipping it
// to both bitmaps, so that a block reaching past either edge copies only the
// part inside both.
struct Block {
  int sx, sy, dx, dy, w, h;
};

bool ClipBlock(Block& b, const wxSize& src, const wxSize& dst) {
  auto clipAxis = [](int& s, int& d, int& len, int srcLen, int dstLen) {
    if (s < 0) {
      d -= s;
      len += s;
      s = 0;
    }
    if (d < 0) {
      s -= d;
      len += d;
      d = 0;
    }
    len = std::min(len, srcLen - s);
    len = std::min(len, dstLen - d);
  };
  clipAxis(b.sx, b.dx, b.w, src.x, dst.x);
  clipAxis(b.sy, b.dy, b.h, src.y, dst.y);
  return b.w > 0 && b.h > 0;
}

}  // namespace

// ---- Fill patterns ---------------------------------------------------------

void CreatePatternBitmap(wxBitmap& bitmap, unsigned pattern, const wxColour& first, const wxColour& second) {
  if (pattern < static_cast<unsigned>(kFillPatternCount)) {
    wxImage cells(8, 8);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) {
        const unsigned char v = FillPatternScreenCell(static_cast<int>(pattern), x, y) ? 0 : 255;
        cells.SetRGB(x, y, v, v, v);
      }
    bitmap = wxBitmap(cells, 24);
  }
  if (!bitmap.IsOk()) return;
  wxNativePixelData data(bitmap);
  if (!data) return;
  wxNativePixelData::Iterator row(data);
  for (int y = 0; y < data.GetHeight(); ++y) {
    wxNativePixelData::Iterator p = row;
    for (int x = 0; x < data.GetWidth(); ++x, ++p) {
      const wxColour& c = (p.Red() || p.Green() || p.Blue()) ? first : second;
      p.Red() = c.Red();
      p.Green() = c.Green();
      p.Blue() = c.Blue();
    }
    row.OffsetY(data, 1);
  }
}

// ---- Soft shadow -----------------------------------------------------------

void ImageAlphaToValues(const wxImage& image, std::uint64_t* values, double factor) {
  if (!image.IsOk() || !image.HasAlpha() || !values) return;
  const unsigned char* alpha = image.GetAlpha();
  const std::size_t n = std::size_t(image.GetWidth()) * std::size_t(image.GetHeight());
  for (std::size_t i = 0; i < n; ++i) values[i] = RoundValue(double(alpha[i]) * 256.0 * factor);
}

void BoxBlurPass(const std::uint64_t* src, std::uint64_t* dst, std::size_t n, std::size_t lead,
                 std::size_t window) {
  if (window == 0 || lead >= window || n == 0) return;
  const std::size_t behind = window - lead;  // the value leaving at j is src[j - behind]
  std::uint64_t sum = 0;
  for (std::size_t i = 0; i < lead && i < n; ++i) sum += src[i];
  for (std::size_t j = 0; j < n; ++j) {
    if (j + lead < n) sum += src[j + lead];
    if (j >= behind) sum -= src[j - behind];
    dst[j] = sum / window;
  }
}

void BoxBlurPassChecked(const std::uint64_t* src, std::uint64_t* dst, std::size_t n, std::size_t lead,
                        std::size_t window) {
  if (n >= window) BoxBlurPass(src, dst, n, lead, window);
}

void TransposeValues(const std::uint64_t* in, std::uint64_t* out, int width, int height) {
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) out[std::size_t(x) * height + y] = in[std::size_t(y) * width + x];
}

void BoxBlurValues(std::uint64_t* values, int width, int height, int blur) {
  if (blur <= 1 || !values || width <= 0 || height <= 0) return;
  const std::size_t window = blur == 2 ? 3 : std::size_t(blur);
  const std::size_t leadA = std::size_t(blur / 2);
  std::size_t leadB = leadA;
  if (blur % 2 == 0) leadB = std::max<std::size_t>(leadA - 1, 1);
  const std::size_t n = std::size_t(width) * std::size_t(height);
  std::vector<std::uint64_t> scratch(n, 0);
  std::uint64_t* s = scratch.data();
  // The passes run over the whole buffer as one sequence: a window at the end
  // of a row also takes in the start of the next one.
  if (window <= n) {
    BoxBlurPass(values, s, n, leadA, window);
    BoxBlurPass(s, values, n, leadB, window);
    BoxBlurPass(values, s, n, leadA, window);
    BoxBlurPass(s, values, n, leadB, window);
  }
  TransposeValues(values, s, width, height);
  if (window <= n) {
    BoxBlurPass(s, values, n, leadB, window);
    BoxBlurPass(values, s, n, leadA, window);
    BoxBlurPass(s, values, n, leadB, window);
    BoxBlurPass(values, s, n, leadA, window);
  }
  TransposeValues(s, values, height, width);
}

void ValuesToImageAlpha(wxImage& image, const std::uint64_t* values, const wxColour& colour) {
  if (!image.IsOk() || !image.HasAlpha() || !values) return;
  unsigned char* alpha = image.GetAlpha();
  unsigned char* rgb = image.GetData();
  const std::size_t n = std::size_t(image.GetWidth()) * std::size_t(image.GetHeight());
  for (std::size_t i = 0; i < n; ++i) {
    alpha[i] = static_cast<unsigned char>(std::min<std::uint64_t>(values[i], kShadowOpaque) / 256);
    rgb[3 * i] = colour.Red();
    rgb[3 * i + 1] = colour.Green();
    rgb[3 * i + 2] = colour.Blue();
  }
}

// ---- Bitmaps ---------------------------------------------------------------

void CopyBitmapPixels(wxBitmap& dst, const wxBitmap& src, int sx, int sy, int dx, int dy, int width,
                      int height) {
  if (width <= 0 || height <= 0 || !dst.IsOk() || !src.IsOk()) return;
  Block b{sx, sy, dx, dy, width, height};
  if (!ClipBlock(b, src.GetSize(), dst.GetSize())) return;
  // Raw access needs a non-const bitmap; reading through it changes nothing.
  wxBitmap& source = const_cast<wxBitmap&>(src);
  if (&source == &dst) {
    // Same bitmap: copy through a snapshot so overlapping blocks stay sound.
    wxBitmap copy = src.GetSubBitmap(wxRect(b.sx, b.sy, b.w, b.h));
    CopyBitmapPixels(dst, copy, 0, 0, b.dx, b.dy, b.w, b.h);
    return;
  }
  wxAlphaPixelData from(source);
  if (!from) return;
  wxAlphaPixelData to(dst);
  if (!to) return;
  wxAlphaPixelData::Iterator srcRow(from);
  wxAlphaPixelData::Iterator dstRow(to);
  srcRow.Offset(from, b.sx, b.sy);
  dstRow.Offset(to, b.dx, b.dy);
  for (int y = 0; y < b.h; ++y) {
    wxAlphaPixelData::Iterator s = srcRow;
    wxAlphaPixelData::Iterator d = dstRow;
    for (int x = 0; x < b.w; ++x, ++s, ++d) {
      d.Red() = s.Red();
      d.Green() = s.Green();
      d.Blue() = s.Blue();
      d.Alpha() = s.Alpha();
    }
    srcRow.OffsetY(from, 1);
    dstRow.OffsetY(to, 1);
  }
}

void StretchBitmapToWidth(wxBitmap& dst, const wxBitmap& src, int width) {
  if (dst.IsOk() && dst.GetWidth() == width) return;
  if (!src.IsOk() || width <= 0) return;
  wxBitmap result(width, src.GetHeight(), src.GetDepth());
  if (!result.IsOk()) return;
  const int h = src.GetWidth() / 2;
  const int H = src.GetHeight();
  // Left half, right half, then 4-column strips of the middle; the right
  // half is written first so the last strip may overlap it.
  std::vector<Block> blocks;
  blocks.push_back({0, 0, 0, 0, h, H});
  blocks.push_back({h, 0, width - h, 0, h, H});
  for (int x = h; x < width - h; x += 4) blocks.push_back({h - 2, 0, x, 0, 4, H});

  if (src.HasAlpha()) {
    if (!result.HasAlpha()) result.UseAlpha();
    for (Block b : blocks)
      if (ClipBlock(b, src.GetSize(), result.GetSize()))
        CopyBitmapPixels(result, src, b.sx, b.sy, b.dx, b.dy, b.w, b.h);
  } else {
    wxMemoryDC from;
    from.SelectObjectAsSource(src);
    wxMemoryDC to(result);
    to.SetBackground(*wxWHITE_BRUSH);
    to.Clear();
    for (Block b : blocks)
      if (ClipBlock(b, src.GetSize(), result.GetSize()))
        to.Blit(b.dx, b.dy, b.w, b.h, &from, b.sx, b.sy, wxCOPY, false);
    to.SelectObject(wxNullBitmap);
    from.SelectObject(wxNullBitmap);
  }
  dst = result;
}

void DrawImageInRect(wxDC& dc, const wxImage& image, const wxRect& rect) {
  if (!image.IsOk() || rect.width <= 0 || rect.height <= 0) return;
  const wxBitmap bitmap(image.Scale(rect.width, rect.height, wxIMAGE_QUALITY_NORMAL), -1, 1.0);
  dc.DrawBitmap(bitmap, rect.x, rect.y, false);
}

void PaintBitmapInRect(wxDC& dc, const wxBitmap& bitmap, const wxRect& rect, bool stretch) {
  if (!bitmap.IsOk()) return;
  wxMemoryDC mem;
  mem.SelectObjectAsSource(bitmap);
  if (stretch)
    dc.StretchBlit(rect.x, rect.y, rect.width, rect.height, &mem, 0, 0, bitmap.GetWidth(), bitmap.GetHeight(),
                   wxCOPY, false);
  else
    dc.Blit(rect.x, rect.y, bitmap.GetWidth(), bitmap.GetHeight(), &mem, 0, 0, wxCOPY, false);
  mem.SelectObject(wxNullBitmap);
}

void PaintBitmapCovering(wxDC& dc, const wxBitmap& bitmap, const wxRect& rect) {
  if (!bitmap.IsOk() || bitmap.GetHeight() <= 0) return;
  if (rect.width <= 0 || rect.height <= 0) return;  // nothing to cover
  wxRect oldClip;
  const bool hadClip = dc.GetClippingBox(oldClip);
  dc.SetClippingRegion(rect);

  const double a = double(bitmap.GetWidth()) / double(bitmap.GetHeight());
  const double r = double(rect.width) / double(rect.height);
  int drawnW, drawnH, offX = 0, offY = 0;
  if (r > a) {
    drawnW = rect.width;
    drawnH = static_cast<int>(rect.width / a);
    offY = (rect.height - drawnH) / 2;
  } else {
    drawnH = rect.height;
    drawnW = static_cast<int>(rect.height * a);
    offX = (rect.width - drawnW) / 2;
  }
  wxMemoryDC mem;
  mem.SelectObjectAsSource(bitmap);
  dc.StretchBlit(rect.x + offX, rect.y + offY, drawnW, drawnH, &mem, 0, 0, bitmap.GetWidth(),
                 bitmap.GetHeight(), wxCOPY, false);
  mem.SelectObject(wxNullBitmap);

  dc.DestroyClippingRegion();
  if (hadClip) dc.SetClippingRegion(oldClip);
}

bool LoadBitmapFile(wxBitmap& bitmap, const wxString& path) {
  if (path.empty() || !wxFileExists(path) || !ImageFileWithinPixelBound(path)) return false;
  wxImage image;
  {
    wxLogNull quiet;  // an unreadable file is the caller's to report
    if (!image.LoadFile(path, wxBITMAP_TYPE_ANY)) return false;
  }
  if (!image.IsOk()) return false;
  if (image.HasMask() && !image.HasAlpha()) image.InitAlpha();
  bitmap = wxBitmap(image, -1, 1.0);
  return true;
}

wxBitmap BitmapFromMemory(const void* bytes, std::size_t count) {
  if (!bytes || count == 0 || !ImageWithinPixelBound(bytes, count)) return wxBitmap();
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  wxMemoryInputStream stream(bytes, count);
  wxImage image;
  {
    wxLogNull quiet;
    if (!image.LoadFile(stream, wxBITMAP_TYPE_PNG) || !image.IsOk()) return wxBitmap();
  }
  if (!image.HasAlpha()) image.InitAlpha();
  return wxBitmap(image, -1, 1.0);
}

void SetBitmapMask(wxBitmap& bitmap) {
  if (!bitmap.IsOk()) return;
  bitmap.SetMask(new wxMask(bitmap, wxColour(192, 192, 192)));
}

wxImage TintImage(const wxImage& image) {
  if (!image.IsOk()) return wxImage();
  const int w = image.GetWidth();
  const int h = image.GetHeight();
  wxImage out(w, h, false);
  const bool masked = image.HasMask();
  const unsigned char mr = image.GetMaskRed(), mg = image.GetMaskGreen(), mb = image.GetMaskBlue();
  if (masked) out.SetMaskColour(mr, mg, mb);
  const unsigned char* s = image.GetData();
  unsigned char* d = out.GetData();
  const std::size_t n = std::size_t(w) * std::size_t(h);
  for (std::size_t i = 0; i < n; ++i) {
    const unsigned char r = s[3 * i], g = s[3 * i + 1], b = s[3 * i + 2];
    if (masked && r == mr && g == mg && b == mb) {
      d[3 * i] = r;
      d[3 * i + 1] = g;
      d[3 * i + 2] = b;
      continue;
    }
    const int grey = static_cast<int>(RoundValue(0.299 * r + 0.587 * g + 0.114 * b));
    if (grey < 30) {
      d[3 * i] = 0;
      d[3 * i + 1] = 14;
      d[3 * i + 2] = 30;
    } else {
      d[3 * i] = static_cast<unsigned char>(grey - 30);
      d[3 * i + 1] = static_cast<unsigned char>(grey - 16);
      d[3 * i + 2] = static_cast<unsigned char>(grey);
    }
  }
  if (image.HasAlpha()) {
    out.SetAlpha();
    std::copy(image.GetAlpha(), image.GetAlpha() + n, out.GetAlpha());
  }
  return out;
}

// ---- Device-context helpers ------------------------------------------------

void FillSolidRect(wxDC& dc, const wxRect& rect, const wxColour& colour) {
  dc.SetBrush(wxBrush(colour, wxBRUSHSTYLE_SOLID));
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.DrawRectangle(rect);
}

void DrawXorRect(wxDC& dc, const wxRect& rect) {
  dc.SetLogicalFunction(wxXOR);
  dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_DOT));
  dc.SetBrush(*wxTRANSPARENT_BRUSH);
  dc.DrawRectangle(rect);
  dc.SetLogicalFunction(wxCOPY);
}

void PaintTextBadge(wxDC& dc, const wxString& text, const wxColour& textColour, const wxColour& badgeColour,
                    const wxRect& rect, const wxString& faceName, int size) {
  const wxFont font(LoomApp().ScaleFontSize(size), wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL,
                    wxFONTWEIGHT_NORMAL, false, faceName);
  dc.SetFont(font);
  wxCoord tw = 0, th = 0;
  dc.GetTextExtent(text, &tw, &th);
  const wxRect badge(rect.x + rect.width - tw - 9, rect.y, tw + 8, th + 4);
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.SetBrush(wxBrush(badgeColour, wxBRUSHSTYLE_SOLID));
  dc.DrawRoundedRectangle(badge, 4.0);
  dc.SetTextForeground(textColour);
  dc.DrawLabel(text, badge, wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL);
}

int WordWrapText(wxDC& dc, const wxString& text, wxRect& rect, bool draw) {
  rect.height = 0;
  const int x = rect.x;
  int y = rect.y;
  int lastHeight = 0;
  auto endLine = [&](const wxString& line, int lineHeight) {
    if (draw) dc.DrawText(line, x, y);
    y += lineHeight;
    rect.height += lineHeight;
  };

  wxString source = text;
  std::size_t start = 0;
  while (start <= source.length()) {
    std::size_t stop = source.find('\n', start);
    if (stop == wxString::npos) stop = source.length();
    const wxString line = source.substr(start, stop - start);
    start = stop + 1;
    if (line.empty()) continue;

    // Words keep their trailing blank; two blanks in a row give a word of one blank.
    std::vector<wxString> words;
    wxString word;
    for (wxUniChar ch : line) {
      word += ch;
      if (ch == ' ') {
        words.push_back(word);
        word.clear();
      }
    }
    if (!word.empty()) words.push_back(word);

    wxString output;
    int w = 0;
    for (wxString& current : words) {
      wxCoord ww = 0, wh = 0;
      dc.GetTextExtent(current, &ww, &wh);
      lastHeight = wh;
      w += ww;
      if (w > rect.width && !output.empty()) {
        endLine(output, wh);
        output.clear();
        w = ww;
      }
      if (ww > rect.width) {
        wxString piece;
        int pieceWidth = 0;
        for (wxUniChar ch : current) {
          wxCoord cw = 0, chh = 0;
          dc.GetTextExtent(wxString(ch), &cw, &chh);
          lastHeight = chh;
          pieceWidth += cw;
          if (pieceWidth > rect.width && !piece.empty()) {
            endLine(piece, chh);
            piece.clear();
            pieceWidth = cw;
          }
          piece += ch;
        }
        current = piece;
        w = pieceWidth;
      }
      output += current;
    }
    if (!output.empty()) endLine(output, lastHeight);
  }
  return rect.height;
}
