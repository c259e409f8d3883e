#include "util/gui/LoomSimpleImage.h"

#include "util/ImageHeader.h"

#include <wx/dcmemory.h>
#include <wx/filefn.h>
#include <wx/log.h>

#include <climits>
#include <cstring>

namespace {

enum RepeatMode { kRepeatBoth = 0, kRepeatX = 1, kRepeatY = 2, kNoRepeat = 3, kSlidingDoor = 4 };

RepeatMode ParseRepeat(const wxString& repeat) {
  if (repeat == "repeat-x") return kRepeatX;
  if (repeat == "repeat-y") return kRepeatY;
  if (repeat == "no-repeat") return kNoRepeat;
  if (repeat == "sliding-door") return kSlidingDoor;
  return kRepeatBoth;
}

// Leading white space, an optional sign and decimal digits; 0 when there are
// no digits. Stops at the first other character; saturates instead of
// overflowing.
int ParseLeadingInt(const wxString& text) {
  std::size_t i = 0;
  const std::size_t n = text.length();
  while (i < n && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r' ||
                   text[i] == '\v' || text[i] == '\f'))
    ++i;
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  long long value = 0;
  for (; i < n && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i].GetValue() - '0');
    if (value > INT_MAX) value = INT_MAX;
  }
  return static_cast<int>(negative ? -value : value);
}

// The first tile's coordinate on one axis. near/far are the rectangle's first
// and last pixel; size is the image's extent on that axis.
int FirstTile(const wxString& pos, const wxString& nearWord, const wxString& farWord, int nearEdge,
              int farEdge, int size) {
  if (pos == nearWord) return nearEdge;
  if (pos == "center") return nearEdge + (farEdge - nearEdge) / 2 - size / 2;
  if (pos == farWord) return farEdge - size;
  if (pos.Find('%') != wxNOT_FOUND) {
    wxString number = pos;
    number.Replace("%", "");
    const int p = ParseLeadingInt(number);
    const float span = static_cast<float>(farEdge - nearEdge) * static_cast<float>(p) / 100.0f;
    const float own = static_cast<float>(static_cast<int>(static_cast<float>(size) * static_cast<float>(p)));
    return nearEdge + static_cast<int>(span) - static_cast<int>(own / 100.0f);
  }
  // A plain number of pixels is used as it is.
  return ParseLeadingInt(pos);
}

// Pastes the image into the tile image at (x, y), blending over what is
// there; the part left of or above the tile image is cut off first.
void PasteTile(wxImage& tile, const wxImage& image, int x, int y) {
  const int iw = image.GetWidth();
  const int ih = image.GetHeight();
  if (x >= tile.GetWidth() || y >= tile.GetHeight() || x + iw <= 0 || y + ih <= 0) return;
  if (x < 0 || y < 0) {
    const int cutX = x < 0 ? -x : 0;
    const int cutY = y < 0 ? -y : 0;
    const wxImage part = image.GetSubImage(wxRect(cutX, cutY, iw - cutX, ih - cutY));
    tile.Paste(part, x + cutX, y + cutY, wxIMAGE_ALPHA_BLEND_COMPOSE);
  } else {
    tile.Paste(image, x, y, wxIMAGE_ALPHA_BLEND_COMPOSE);
  }
}

}  // namespace

CLoomSimpleImage::CLoomSimpleImage() : m_cachedRect(0, 0, 0, 0) {}

CLoomSimpleImage::~CLoomSimpleImage() = default;

bool CLoomSimpleImage::LoadFile(const wxString& path) {
  Clear();
  if (path.empty() || !wxFileExists(path) || !ImageFileWithinPixelBound(path)) return false;
  wxLogNull quiet;  // a damaged image simply shows no tiles
  m_image.LoadFile(path, wxBITMAP_TYPE_ANY);
  return m_image.IsOk();
}

void CLoomSimpleImage::Clear() {
  m_cachedBitmap.reset();
  m_image.Destroy();
}

void CLoomSimpleImage::Draw(wxDC& dc, const wxRect& rect, const wxString& hpos, const wxString& vpos,
                            const wxString& repeat, const wxColour& background) {
  const int w = rect.width;
  const int h = rect.height;
  if (w <= 0 || h <= 0) return;
  wxBitmap offscreen;
  if (m_image.IsOk() && m_image.HasAlpha()) {
    // Start from white, fully transparent, so the transparent parts of the
    // rendering stay transparent on the target.
    wxImage clear(w, h, false);
    std::memset(clear.GetData(), 255, std::size_t(w) * h * 3);
    clear.SetAlpha();
    std::memset(clear.GetAlpha(), 0, std::size_t(w) * h);
    offscreen = wxBitmap(clear);
  } else {
    offscreen = wxBitmap(w, h);
  }
  if (!offscreen.IsOk()) return;
  wxMemoryDC mem(offscreen);
  RenderTiles(mem, wxRect(0, 0, w, h), hpos, vpos, repeat, wxColour(background));
  dc.Blit(rect.x, rect.y, w, h, &mem, 0, 0, wxCOPY, false);
  mem.SelectObject(wxNullBitmap);
}

void CLoomSimpleImage::RenderTiles(wxDC& dc, const wxRect& rect, const wxString& hpos, const wxString& vpos,
                                   const wxString& repeat, const wxColour& background) {
  const int w = rect.width;
  const int h = rect.height;
  if (w <= 0 || h <= 0) return;
  const int L = rect.x;
  const int T = rect.y;
  const int Rt = rect.x + w - 1;
  const int B = rect.y + h - 1;

  const bool cached =
      m_cachedBitmap && m_cachedBitmap->IsOk() && m_cachedRect.width == w && m_cachedRect.height == h;
  if (!cached) {
    m_cachedBitmap.reset();
    wxImage tile(w, h, true);
    if (!tile.IsOk()) return;
    tile.InitAlpha();  // opaque black
    if (background.IsOk()) {
      unsigned char* rgb = tile.GetData();
      const std::size_t n = std::size_t(w) * h;
      for (std::size_t i = 0; i < n; ++i) {
        rgb[3 * i] = background.Red();
        rgb[3 * i + 1] = background.Green();
        rgb[3 * i + 2] = background.Blue();
      }
      std::memset(tile.GetAlpha(), background.Alpha(), n);
    }

    const RepeatMode mode = ParseRepeat(repeat);
    const bool paste = m_image.IsOk() && !(m_image.GetWidth() <= 1 && m_image.GetHeight() <= 1);
    if (paste) {
      const int iw = m_image.GetWidth();
      const int ih = m_image.GetHeight();
      long long x0 = FirstTile(hpos, "left", "right", L, Rt, iw);
      long long y0 = FirstTile(vpos, "top", "bottom", T, B, ih);
      if (mode == kRepeatBoth || mode == kRepeatX || mode == kSlidingDoor) {
        // Back up so the tiles also cover the left edge.
        if (x0 > L) x0 -= ((x0 - L + iw - 1) / iw) * iw;
      }
      if (mode == kRepeatBoth || mode == kRepeatY || mode == kSlidingDoor) {
        if (y0 > T) y0 -= ((y0 - T + ih - 1) / ih) * ih;
      }
      // Tiles lying wholly before the rectangle paint nothing: start a
      // repeating axis at the first tile that reaches into it.
      auto firstVisible = [](long long start, int size, int edge) {
        if (start + size <= edge) start += ((edge - (start + size)) / size + 1) * size;
        return start;
      };
      // Tiles are placed in the tile image, whose origin is the rectangle's
      // top-left corner.
      auto put = [&](long long x, long long y) { PasteTile(tile, m_image, int(x - L), int(y - T)); };
      if (mode == kSlidingDoor) {
        PasteTile(tile, m_image, 0, 0);
        PasteTile(tile, m_image, iw / 2 - 1, 0);
      } else if (mode == kNoRepeat) {
        if (x0 <= Rt && y0 <= B && x0 + iw > L && y0 + ih > T) put(x0, y0);
      } else if (mode == kRepeatX) {
        if (y0 <= B && y0 + ih > T)
          for (long long x = firstVisible(x0, iw, L); x <= Rt; x += iw) put(x, y0);
      } else if (mode == kRepeatY) {
        if (x0 <= Rt && x0 + iw > L)
          for (long long y = firstVisible(y0, ih, T); y <= B; y += ih) put(x0, y);
      } else {
        for (long long y = firstVisible(y0, ih, T); y <= B; y += ih)
          for (long long x = firstVisible(x0, iw, L); x <= Rt; x += iw) put(x, y);
      }
    }
    m_cachedRect = rect;
    m_cachedBitmap = std::make_unique<wxBitmap>(tile);
  }
  dc.DrawBitmap(*m_cachedBitmap, L, T, false);
}
