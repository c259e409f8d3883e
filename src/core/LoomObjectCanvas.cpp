// CLoomObject canvas drawing support: the helpers the object painters share
// (name tags, built-in pictures, the memo of an image that failed to load,
// alignment flags, gradient brush stops, background caches) and the drawing
// of an image file.
//
// Painting never changes the document and never waits for the network: an
// image given by a web address is fetched once a session by a worker thread
// with short time-outs, and a placeholder is drawn until it has arrived.

#include "core/CoreHooks.h"
#include "core/LoomImage.h"
#include "core/LoomObject.h"
#include "util/GradientColor.h"
#include "util/ImageHeader.h"
#include "util/MD5.h"
#include "util/Network.h"
#include "util/gui/Bitmaps.h"

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/settings.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace {

// ---- Images fetched from the web ---------------------------------------------

struct FetchState {
  enum Kind { kPending, kArrived, kFailed };
  Kind kind = kPending;
  std::wstring localPath;
};

struct ImageSession {
  std::mutex mutex;
  std::map<std::wstring, FetchState> fetches;  // by address
  std::wstring folder;                         // made on first use
};

// Never destroyed: a worker thread may still finish while the program ends.
ImageSession& Session() {
  static ImageSession* session = new ImageSession;
  return *session;
}

bool IsWebAddress(const wxString& text) {
  const wxString lower = text.Lower();
  return lower.StartsWith("http://") || lower.StartsWith("https://");
}

// A safe extension for the local copy: the address's own (letters and digits,
// at most five) or "img".
wxString ExtensionOf(const wxString& url) {
  wxString path = url.BeforeFirst('?').BeforeFirst('#');
  const wxString last = path.AfterLast('/');
  if (!last.Contains(".")) return "img";
  const wxString ext = last.AfterLast('.').Lower();
  if (ext.empty() || ext.length() > 5) return "img";
  for (wxUniChar ch : ext)
    if (!((ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9'))) return "img";
  return ext;
}

// The session's download folder, private to this process; empty when it
// cannot be made. Called with the session lock held.
std::wstring SessionFolder(ImageSession& session) {
  if (session.folder.empty()) {
    const wxString folder = wxFileName::GetTempDir() + wxFILE_SEP_PATH +
                            wxString::Format("loomwright-images-%lu", wxGetProcessId());
    if (wxFileName::DirExists(folder) || wxFileName::Mkdir(folder, 0700, wxPATH_MKDIR_FULL))
      session.folder = folder.ToStdWstring();
  }
  return session.folder;
}

void StartFetch(const std::wstring& url, const std::wstring& localPath) {
  std::thread([url, localPath] {
    CNetworkLimits limits;
    limits.connectTimeoutSeconds = 5;
    limits.stallTimeoutSeconds = 5;
    limits.totalTimeoutSeconds = 20;
    limits.maxRedirects = 5;
    limits.maxBytes = kMaxImageDownloadBytes;
    limits.acceptBody = IsAcceptableImageFile;
    const bool ok = DownloadFile(wxString(url), wxString(localPath), nullptr, limits);
    ImageSession& session = Session();
    {
      std::lock_guard<std::mutex> lock(session.mutex);
      FetchState& state = session.fetches[url];
      state.kind = ok ? FetchState::kArrived : FetchState::kFailed;
    }
    const CLoomObject::ImageArrivedHandler handler = CoreHooks().imageArrivedHandler.load();
    if (handler != nullptr && wxTheApp != nullptr) wxTheApp->CallAfter([handler] { handler(); });
  }).detach();
}

}  // namespace

wxString CLoomObject::GetPaintImagePath(const wxString& fileName, bool* pending) {
  if (pending != nullptr) *pending = false;
  if (fileName.empty()) return wxString();
  if (!IsWebAddress(fileName)) return fileName;
  ImageSession& session = Session();
  const std::wstring url = fileName.ToStdWstring();
  std::lock_guard<std::mutex> lock(session.mutex);
  auto it = session.fetches.find(url);
  if (it == session.fetches.end()) {
    FetchState state;
    const std::wstring folder = SessionFolder(session);
    if (folder.empty()) {
      state.kind = FetchState::kFailed;
      session.fetches.emplace(url, state);
      return wxString();
    }
    state.localPath =
        (wxString(folder) + wxFILE_SEP_PATH + wxMD5::GetDigest(fileName) + "." + ExtensionOf(fileName))
            .ToStdWstring();
    it = session.fetches.emplace(url, state).first;
    StartFetch(url, state.localPath);
  }
  switch (it->second.kind) {
    case FetchState::kArrived:
      return wxString(it->second.localPath);
    case FetchState::kPending:
      if (pending != nullptr) *pending = true;
      return wxString();
    case FetchState::kFailed:
      break;
  }
  return wxString();
}

void CLoomObject::DrawImagePlaceholder(wxDC& dc, const wxRect& rect) {
  if (rect.width <= 0 || rect.height <= 0) return;
  FillSolidRect(dc, rect, wxColour(224, 224, 224));
  dc.SetPen(wxPen(wxColour(160, 160, 160), 1));
  dc.SetBrush(*wxTRANSPARENT_BRUSH);
  dc.DrawRectangle(rect);
  dc.DrawLine(rect.GetTopLeft(), rect.GetBottomRight());
  dc.DrawLine(rect.GetBottomLeft(), rect.GetTopRight());
}

// ---- The drawing of an image file -----------------------------------------------

void CLoomObject::DrawImageFile(wxDC& dc, const wxRect& rect, wxImage& image, wxBitmap*& bitmap,
                                const wxString& fileName) {
  if (!image.IsOk()) {
    delete bitmap;
    bitmap = nullptr;
    bool pending = false;
    const wxString path = GetPaintImagePath(fileName, &pending);
    if (path.empty()) {
      // A web image on its way, or one that could not be fetched.
      if (IsWebAddress(fileName)) DrawImagePlaceholder(dc, rect);
      return;
    }
    if (!wxFileName::FileExists(path) || !ImageFileWithinPixelBound(path)) return;
    wxImage loaded;
    {
      wxLogNull quiet;  // a broken file is simply not drawn
      if (!loaded.LoadFile(path, wxBITMAP_TYPE_ANY) || !loaded.IsOk()) return;
    }
    if (loaded.HasMask() && !loaded.HasAlpha()) loaded.InitAlpha();
    image = loaded;
    bitmap = new wxBitmap(image);
  }
  if (bitmap == nullptr) bitmap = new wxBitmap(image);
  if (!bitmap->IsOk()) return;
  // The copy starts at the bitmap's origin and never reads past its edges.
  const int width = std::min(rect.width, bitmap->GetWidth());
  const int height = std::min(rect.height, bitmap->GetHeight());
  if (width <= 0 || height <= 0) return;
  wxMemoryDC memory;
  memory.SelectObjectAsSource(*bitmap);
  dc.Blit(rect.x, rect.y, width, height, &memory, 0, 0, wxCOPY, false);
  memory.SelectObject(wxNullBitmap);
}

void CLoomObject::DrawOverlay(wxDC& /*dc*/) {}

// ---- Painter helpers ------------------------------------------------------------------

void CLoomObject::DrawNameTag(wxDC& dc, const wxRect& rect, const wxColour& colour) {
  dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
  dc.SetTextForeground(wxColour(255, 255, 255, 255));
  dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
  const wxSize extent = dc.GetTextExtent(m_name);
  const wxRect box(rect.x + 1, rect.y + 1, std::min(extent.x + 2, rect.width),
                   std::min(extent.y + 2, rect.height));
  FillSolidRect(dc, box, colour);
  dc.DrawLabel(m_name, box, wxALIGN_CENTRE_HORIZONTAL | wxALIGN_CENTRE_VERTICAL);
}

void CLoomObject::SetBitmap(const char* const* xpm, const wxColour& maskColour) {
  m_cacheBitmap.reset();
  m_bitmapWidth = 0;
  m_bitmapHeight = 0;
  if (xpm == nullptr) return;
  m_cacheBitmap = std::make_unique<wxBitmap>(xpm);
  if (!m_cacheBitmap->IsOk()) return;
  m_bitmapWidth = m_cacheBitmap->GetWidth();
  m_bitmapHeight = m_cacheBitmap->GetHeight();
  if (maskColour == wxColour(255, 255, 255, 255)) return;
  m_cacheBitmap->SetMask(new wxMask(*m_cacheBitmap, maskColour));
}

void CLoomObject::ClearCachedBitmap() { m_cachedBitmap.reset(); }

bool CLoomObject::UpdateCachedImage(wxBitmap& bitmap, const wxString& fileName) {
  if (fileName.empty()) return false;
  if (fileName == m_failedImageFile) return false;
  static const wxString kTypes[] = {"jpeg", "gif", "jpg", "bmp", "ico", "tiff", "png"};
  const wxString ext = wxFileName(fileName).GetExt().Lower();
  if (std::find(std::begin(kTypes), std::end(kTypes), ext) == std::end(kTypes)) return false;
  bool loaded = false;
  {
    wxLogNull quiet;
    loaded = LoadBitmapFile(bitmap, fileName);
  }
  if (loaded) {
    m_failedImageFile.clear();
    return true;
  }
  m_failedImageFile = fileName;
  return false;
}

int CLoomObject::ToWxAlignment(int alignment) {
  if (alignment == 1) return wxALIGN_CENTRE_HORIZONTAL;
  if (alignment == 2) return wxALIGN_RIGHT;
  return 0;
}

wxColour CLoomObject::ColourWithAlpha(const wxColour& colour, int alpha) {
  // A colour that is not set counts as black, as in the gradient records.
  const wxColour base = colour.IsOk() ? colour : wxColour(0, 0, 0);
  if (alpha == 255) return base;
  const auto a = static_cast<unsigned char>(std::clamp(alpha, 0, 255));
  return wxColour(base.Red(), base.Green(), base.Blue(), a);
}

void CLoomObject::FillGradientStops(wxGraphicsGradientStops& stops, const CGradientColor& gradient,
                                    bool reversed, int alpha) {
  const int n = gradient.StopCount();
  if (n < 1) return;
  const wxColour* c = gradient.m_colors;
  const double* p = gradient.m_positions;
  if (!reversed) {
    stops.SetStartColour(ColourWithAlpha(c[0], alpha));
    stops.SetEndColour(ColourWithAlpha(c[n - 1], alpha));
    for (int i = 1; i <= n - 2; ++i) stops.Add(ColourWithAlpha(c[i], alpha), static_cast<float>(p[i]));
  } else {
    stops.SetStartColour(ColourWithAlpha(c[n - 1], alpha));
    stops.SetEndColour(ColourWithAlpha(c[0], alpha));
    for (int i = n - 2; i >= 1; --i) stops.Add(ColourWithAlpha(c[i], alpha), static_cast<float>(1.0 - p[i]));
  }
}

CLoomObject::BackgroundCache::BackgroundCache() = default;
CLoomObject::BackgroundCache::~BackgroundCache() = default;

void CLoomObject::ResetBackgroundCache(BackgroundCache& cache, const wxRect& rect, const wxString& fileName,
                                       int value1, int value2, int value3, const wxString& text) {
  cache.bitmap.reset();
  double scale = 1.0;
  if (wxTheApp != nullptr)
    if (wxWindow* main = wxTheApp->GetTopWindow()) scale = main->GetContentScaleFactor();
  const int width = static_cast<int>(rect.width * scale);
  const int height = static_cast<int>(rect.height * scale);
  // An empty rectangle gets no bitmap (an image of no pixels cannot be made).
  if (width > 0 && height > 0) {
    wxImage image(width, height);
    image.InitAlpha();
    std::fill_n(image.GetAlpha(), size_t(width) * size_t(height), static_cast<unsigned char>(0));
    cache.bitmap = std::make_unique<wxBitmap>(image, -1, scale);
  }
  cache.rect = rect;
  cache.fileName = fileName;
  cache.values[0] = value1;
  cache.values[1] = value2;
  cache.values[2] = value3;
  cache.text = text;
}
