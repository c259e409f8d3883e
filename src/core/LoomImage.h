#pragma once
// CLoomImage: the small picture holder embedded by page objects, galleries
// and editors. It loads a local raster file, an SVG file, a web address, the
// thumbnail of a YouTube or Vimeo video or a stock photo, keeps what it
// downloaded in the user folder "import", remembers a path that failed so
// that a broken picture is not retried on every repaint, and draws the
// picture scaled into a rectangle, reusing the bitmap scaled for the last
// drawn size. An SVG that the framework cannot rasterise is drawn as a
// labelled placeholder box.
//
// Downloads go through DownloadFile (util/Network.h) with its time-outs; an
// https address is always fetched over https. Cached files are named by the
// MD5 of the address they came from, never by parts of it, so that no
// address can choose a file name. A download is capped at
// kMaxImageDownloadBytes and kept only when it is a picture of a known format
// within kMaxImagePixels (util/ImageHeader.h); an address that could not be
// fetched is remembered for the program run and not asked again. GUI thread
// only: a download blocks the caller for at most the time-outs of
// ImageCacheSettings().limits.

#include <wx/gdicmn.h>
#include <wx/string.h>

#include "imaging/ImageEx.h"
#include "util/Network.h"

class wxBitmap;
class wxDC;

// The largest picture the image cache downloads.
inline constexpr int64_t kMaxImageDownloadBytes = 50 * 1024 * 1024;

// Where the image cache fetches from and how long it waits. The program keeps
// the defaults; tests point the services at a local server.
struct CImageCacheSettings {
  // Base of the video service's thumbnail images: base + "/vi/" + id +
  // "/maxresdefault.jpg" (or "/0.jpg").
  wxString youTubeThumbnailBase = "https://img.youtube.com";
  // Base of the other video service's oEmbed endpoint: base +
  // "/api/oembed.xml?url=" + the encoded video address.
  wxString vimeoOEmbedBase = "https://vimeo.com";
  // The stock-photo service's domain, found anywhere in an address.
  wxString stockPhotoDomain = "unsplash.com";
  // The cache folder; empty: "import" in the user folder.
  wxString importFolder;
  CNetworkLimits limits = DefaultLimits();

  static CNetworkLimits DefaultLimits() {
    CNetworkLimits l;
    l.connectTimeoutSeconds = 10;
    l.stallTimeoutSeconds = 15;
    l.totalTimeoutSeconds = 120;
    l.maxBytes = kMaxImageDownloadBytes;
    return l;
  }
};
CImageCacheSettings& ImageCacheSettings();

// Forgets the addresses that could not be fetched, so that they are asked
// again (the program keeps them for its run; tests start afresh).
void ForgetFailedImageAddresses();

// The cache folder (created with its parents when create is set), with no
// trailing separator.
wxString GetImportFolder(bool create);
// The name of the cached copy of an address: the address's MD5 in lower-case
// hexadecimal, then "." and the extension when one is given.
wxString ImageCacheFileName(const wxString& address, const wxString& extension);

class CLoomImage {
 public:
  CLoomImage() = default;
  virtual ~CLoomImage();
  CLoomImage(const CLoomImage&) = delete;
  CLoomImage& operator=(const CLoomImage&) = delete;

  // Deletes the scaled bitmap, empties the picture and the failed path; the
  // source path and the SVG fields stay.
  void Clear();
  // Clear, then the other's source path and a deep copy of its picture.
  bool Assign(const CLoomImage& other);
  bool IsOk() const;
  void FreeBitmap();
  // Crops the picture to the inclusive box; the scaled bitmap stays.
  void Crop(int left, int top, int right, int bottom);
  // Format by the path's extension: png, jpg/jpeg, gif; anything else PNG.
  bool SaveFile(const wxString& path);
  // A local file, an SVG file or a web address; the opacity (0..255) applies
  // to local raster files only. True when a picture (or an unrasterised SVG)
  // is now held.
  bool Load(const wxString& path, int opacity = 255);
  void Draw(wxDC& dc, const wxRect& rect);
  // Draws through a clip of the clipping rectangle with rounded corners; the
  // corner is the side of the corner arc's square, 500 rounds fully.
  void DrawRounded(wxDC& dc, const wxRect& rect, const wxRect& clip, int corner);

  CImageEx m_image;
  wxString m_sourcePath;
  wxString m_failedPath;
  wxRect m_drawnRect;
  wxBitmap* m_bitmap = nullptr;  // owned
  bool m_unrasterisedSvg = false;
  int m_svgWidth = 0;
  int m_svgHeight = 0;

 private:
  bool LoadAddress(const wxString& address);
  bool LoadVideo(const wxString& address);
};

// A local path for the path or address: local paths unchanged; an address
// gives its cached copy in "import" (downloaded when missing), or the
// application folder's "placeholder.png" when it cannot be fetched or failed
// before in this run.
wxString GetLocalImagePath(const wxString& path);

// The rounded-rectangle outline that DrawRounded clips to: the rectangle with
// each corner replaced by a quarter ellipse of the corner size's square.
std::vector<wxPoint> RoundedRectPolygon(const wxRect& rect, int corner);
