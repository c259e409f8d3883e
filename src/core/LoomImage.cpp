#include "core/LoomImage.h"

#include <wx/bitmap.h>
#include <wx/bmpbndl.h>
#include <wx/dc.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/region.h>
#include <wx/settings.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

#include "util/LoomAppServices.h"
#include "util/Escaping.h"
#include "util/Files.h"
#include "util/ImageHeader.h"
#include "util/Links.h"
#include "util/MD5.h"
#include "util/XmlDocument.h"

CImageCacheSettings& ImageCacheSettings() {
  static CImageCacheSettings settings;
  return settings;
}

wxString GetImportFolder(bool create) {
  wxString folder = ImageCacheSettings().importFolder;
  if (folder.empty()) {
    folder = LoomApp().GetUserFolder();
    if (!folder.empty() && !wxFileName::IsPathSeparator(folder.Last())) folder += wxFILE_SEP_PATH;
    folder += "import";
  }
  while (folder.length() > 1 && wxFileName::IsPathSeparator(folder.Last())) folder.RemoveLast();
  if (create && !wxDirExists(folder)) wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
  return folder;
}

wxString ImageCacheFileName(const wxString& address, const wxString& extension) {
  wxString name = wxMD5::GetDigest(address).Lower();
  if (!extension.empty()) name += "." + extension;
  return name;
}

namespace {

wxString ImportFile(const wxString& name) { return GetImportFolder(true) + wxFILE_SEP_PATH + name; }

// A file extension that is safe to put into a cache name: 1 to 5 letters or
// digits; anything else gives the fallback.
wxString SafeExtension(const wxString& text, const wxString& fallback) {
  if (text.empty() || text.length() > 5) return fallback;
  for (wxUniChar c : text)
    if (!(c < 128 && isalnum(static_cast<int>(c.GetValue())))) return fallback;
  return text.Lower();
}

// The extension of an address's file name, its query and fragment ignored.
wxString AddressExtension(const wxString& address) {
  wxString name = ExtractFileName(address);
  name = name.BeforeFirst('?').BeforeFirst('#');
  if (name.Find('.') == wxNOT_FOUND) return wxString();
  return SafeExtension(name.AfterLast('.'), wxString());
}

// The addresses that could not be fetched in this run (GUI thread only).
std::set<wxString>& FailedAddresses() {
  static std::set<wxString> failed;
  return failed;
}

bool HasFailed(const wxString& address) { return FailedAddresses().count(address) > 0; }

// "Opening" an address: fetching it whole into the local file, which is kept
// only when it is a picture within the bounds (or, for a service's reply,
// any text within the size cap). An address that cannot be fetched leaves
// the file as it was and is remembered as failed.
bool Fetch(const wxString& url, const wxString& localPath, bool picture = true) {
  if (HasFailed(url)) return false;
  CNetworkLimits limits = ImageCacheSettings().limits;
  if (picture) limits.acceptBody = IsAcceptableImageFile;
  wxString error;
  if (DownloadFile(url, localPath, &error, limits)) return true;
  wxLogTrace("lw-image", "%s is not cached: %s", url, error);
  FailedAddresses().insert(url);
  return false;
}

wxString TrimSlash(wxString base) {
  while (base.EndsWith("/")) base.RemoveLast();
  return base;
}

}  // namespace

void ForgetFailedImageAddresses() { FailedAddresses().clear(); }

CLoomImage::~CLoomImage() { FreeBitmap(); }

void CLoomImage::FreeBitmap() {
  delete m_bitmap;
  m_bitmap = nullptr;
}

void CLoomImage::Clear() {
  FreeBitmap();
  m_image.Destroy();
  m_failedPath.clear();
}

bool CLoomImage::Assign(const CLoomImage& other) {
  if (&other == this) return true;
  Clear();
  m_sourcePath = other.m_sourcePath;
  if (other.m_image.GetImage().IsOk()) m_image.SetImage(other.m_image.GetImage().Copy());
  return true;
}

bool CLoomImage::IsOk() const { return m_image.GetImage().IsOk() || m_unrasterisedSvg; }

void CLoomImage::Crop(int left, int top, int right, int bottom) {
  wxImage& image = m_image.GetImage();
  if (!image.IsOk()) return;
  wxRect box(wxPoint(left, top), wxPoint(right, bottom));
  box.Intersect(wxRect(0, 0, image.GetWidth(), image.GetHeight()));
  if (box.width <= 0 || box.height <= 0) return;
  m_image.SetImage(image.GetSubImage(box));
}

bool CLoomImage::SaveFile(const wxString& path) {
  const wxString ext = path.AfterLast('.').Lower();
  wxBitmapType type = wxBITMAP_TYPE_PNG;
  if (path.Find('.') != wxNOT_FOUND) {
    if (ext == "jpg" || ext == "jpeg")
      type = wxBITMAP_TYPE_JPEG;
    else if (ext == "gif")
      type = wxBITMAP_TYPE_GIF;
  }
  if (!m_image.GetImage().IsOk()) return false;
  wxLogNull quiet;
  return m_image.GetImage().SaveFile(path, type);
}

bool CLoomImage::Load(const wxString& path, int opacity) {
  if (path.empty() || path == m_failedPath) return false;
  Clear();
  m_sourcePath = path;
  if (IsHttpUrl(path)) return LoadAddress(path);

  if (path.Contains(".svg")) {
    m_unrasterisedSvg = true;
    {
      wxLogNull quiet;
      wxBitmapBundle bundle = wxBitmapBundle::FromSVGFile(path, wxSize(512, 512));
      if (bundle.IsOk()) {
        wxBitmap bitmap = bundle.GetBitmap(wxSize(512, 512));
        if (bitmap.IsOk()) {
          m_unrasterisedSvg = false;
          m_image.SetImage(bitmap.ConvertToImage());
          return true;
        }
      }
    }
    m_svgWidth = 128;
    m_svgHeight = 128;
    CXmlDocument xml;
    if (xml.LoadFile(path)) {
      const CXmlElement& root = xml.m_root;
      for (size_t i = 0; i < root.m_attrNames.size(); ++i) {
        if (!root.m_attrNames[i].IsSameAs("viewBox", false) || root.m_attrValues[i].empty()) continue;
        wxArrayString fields = wxSplit(root.m_attrValues[i], ' ', 0);
        fields.erase(std::remove(fields.begin(), fields.end(), wxString()), fields.end());
        double w = 0, h = 0;
        if (fields.size() >= 4 && fields[2].ToCDouble(&w) && fields[3].ToCDouble(&h) && std::isfinite(w) &&
            std::isfinite(h) && std::fabs(w) < 1e9 && std::fabs(h) < 1e9) {
          m_svgWidth = static_cast<int>(w);
          m_svgHeight = static_cast<int>(h);
        }
        break;
      }
    }
    return true;
  }

  m_unrasterisedSvg = false;
  if (m_image.LoadFile(path, wxBITMAP_TYPE_ANY, opacity)) return true;
  m_failedPath = path;
  return false;
}

bool CLoomImage::LoadVideo(const wxString& address) {
  const CImageCacheSettings& settings = ImageCacheSettings();
  const wxString jpg = ImportFile(ImageCacheFileName(address, "jpg"));
  if (wxFileExists(jpg)) return Load(jpg, 255);
  // A video whose thumbnail could not be had is not asked again in this run.
  if (HasFailed(address)) {
    m_failedPath = address;
    return false;
  }
  const wxString id = GetYouTubeVideoId(address);
  wxString thumbnail;
  if (address.Contains("vimeo.")) {
    const wxString oembed = TrimSlash(settings.vimeoOEmbedBase) + "/api/oembed.xml?url=" + UrlEncode(address);
    const wxString xmlFile = ImportFile(ImageCacheFileName(address, "xml"));
    if (Fetch(oembed, xmlFile, false)) {
      CXmlDocument xml;
      thumbnail = xml.LoadFile(xmlFile) ? CXmlDocument::GetChildValue(&xml.m_root, "thumbnail_url") : oembed;
      // A reply that names a plain-http thumbnail of an https page is still
      // asked over https.
      if (address.Lower().StartsWith("https:") && thumbnail.Lower().StartsWith("http:"))
        thumbnail = "https:" + thumbnail.Mid(5);
    }
  } else {
    thumbnail = TrimSlash(settings.youTubeThumbnailBase) + "/vi/" + UrlEncode(id) + "/maxresdefault.jpg";
  }
  bool fetched = IsHttpUrl(thumbnail) && Fetch(thumbnail, jpg);
  if (!fetched && IsHttpUrl(thumbnail)) {
    // The smaller picture, when the address names a larger one at all.
    wxString second = thumbnail;
    if (second.Replace("maxresdefault.jpg", "0.jpg") > 0) fetched = Fetch(second, jpg);
  }
  if (!fetched) {
    FailedAddresses().insert(address);
    m_failedPath = address;
    return false;
  }
  return Load(jpg, 255);
}

bool CLoomImage::LoadAddress(const wxString& address) {
  const CImageCacheSettings& settings = ImageCacheSettings();
  if (address.Contains("youtube.") || address.Contains("youtu.be") || address.Contains("vimeo."))
    return LoadVideo(address);

  wxString ext = AddressExtension(address);
  if (!settings.stockPhotoDomain.empty() && address.Contains(settings.stockPhotoDomain)) {
    ext = "jpg";
    int fm = address.Find("fm=");
    if (fm != wxNOT_FOUND) {
      wxString rest = address.Mid(fm + 3);
      int amp = rest.Find('&');
      if (amp != wxNOT_FOUND) ext = SafeExtension(rest.Left(amp), "jpg");
    }
  }
  // Fetched as given: an https address is never downgraded to http.
  const wxString file = ImportFile(ImageCacheFileName(address, ext));
  if (wxFileExists(file)) return Load(file, 255);
  if (!Fetch(address, file)) {
    m_failedPath = address;
    return false;
  }
  return Load(file, 255);
}

void CLoomImage::Draw(wxDC& dc, const wxRect& rect) {
  if (rect.width <= 0 || rect.height <= 0) return;
  if (m_unrasterisedSvg) {
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.SetPen(wxPen(wxColour(201, 201, 201), 1, wxPENSTYLE_SOLID));
    dc.DrawRectangle(rect);
    dc.SetClippingRegion(rect);
    dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    dc.SetTextForeground(*wxBLACK);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    const wxString text = _("<SVG>");
    wxSize size = dc.GetTextExtent(text);
    dc.DrawText(text, rect.x + (rect.width - size.x) / 2, rect.y + (rect.height - size.y) / 2);
    dc.DestroyClippingRegion();
    return;
  }
  wxImage& image = m_image.GetImage();
  if (!image.IsOk()) return;
  if (m_bitmap && m_drawnRect.width == rect.width && m_drawnRect.height == rect.height) {
    m_drawnRect = rect;
    dc.DrawBitmap(*m_bitmap, rect.x, rect.y, false);
    return;
  }
  FreeBitmap();
  if (image.HasMask() && !image.HasAlpha()) image.InitAlpha();
  wxImage scaled = image.Scale(rect.width, rect.height, wxIMAGE_QUALITY_NORMAL);
  m_bitmap = new wxBitmap(scaled, wxBITMAP_SCREEN_DEPTH, 1.0);
  m_drawnRect = rect;
  dc.DrawBitmap(*m_bitmap, rect.x, rect.y, false);
}

std::vector<wxPoint> RoundedRectPolygon(const wxRect& r, int corner) {
  std::vector<wxPoint> points;
  const double radius = corner / 2.0;
  const int steps = std::max(2, std::min(32, corner / 2));
  // Corner centres and the start angle of each quarter, clockwise in screen
  // coordinates from the top-left corner.
  const double cx[4] = {r.x + radius, r.x + r.width - radius, r.x + r.width - radius, r.x + radius};
  const double cy[4] = {r.y + radius, r.y + radius, r.y + r.height - radius, r.y + r.height - radius};
  const double start[4] = {180, 270, 0, 90};
  for (int c = 0; c < 4; ++c) {
    for (int i = 0; i <= steps; ++i) {
      double a = (start[c] + 90.0 * i / steps) * std::numbers::pi / 180.0;
      points.emplace_back(static_cast<int>(std::lround(cx[c] + radius * std::cos(a))),
                          static_cast<int>(std::lround(cy[c] + radius * std::sin(a))));
    }
  }
  return points;
}

void CLoomImage::DrawRounded(wxDC& dc, const wxRect& rect, const wxRect& clip, int corner) {
  const int m = std::min(clip.width, clip.height);
  const int effective = corner == 500 ? m : std::min(corner, m);
  if (effective > 2) {
    std::vector<wxPoint> points = RoundedRectPolygon(clip, effective);
    for (wxPoint& p : points) p = wxPoint(dc.LogicalToDeviceX(p.x), dc.LogicalToDeviceY(p.y));
    wxRegion region(points.size(), points.data());
    dc.SetDeviceClippingRegion(region);
  } else {
    wxRect device(wxPoint(dc.LogicalToDeviceX(clip.x), dc.LogicalToDeviceY(clip.y)),
                  wxSize(dc.LogicalToDeviceXRel(clip.width), dc.LogicalToDeviceYRel(clip.height)));
    dc.SetDeviceClippingRegion(wxRegion(device));
  }
  Draw(dc, rect);
  dc.DestroyClippingRegion();
}

wxString GetLocalImagePath(const wxString& path) {
  if (!IsHttpUrl(path)) return path;
  const wxString file = ImportFile(ImageCacheFileName(path, AddressExtension(path)));
  if (wxFileExists(file)) return file;
  if (Fetch(path, file)) return file;  // not asked again once it failed
  wxString app = LoomApp().GetAppFolder();
  if (!app.empty() && !wxFileName::IsPathSeparator(app.Last())) app += wxFILE_SEP_PATH;
  return app + "placeholder.png";
}
