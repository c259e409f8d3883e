#pragma once
// The program's WebP image handler. Registered first in the framework's image
// handler list at start-up, so every wxImage load or save that meets a WebP
// file comes through here: still pictures only, lossy or lossless, with or
// without alpha, decoded and encoded by libwebp.
//
// Save options read from the image (wxImage::SetOption before saving):
//   "quality"            lossy quality, or compression effort when lossless;
//                        0..100, default 90
//   "WebP_LOSSLESS"      non-zero for lossless; default lossy
//   "WebP_METHOD"        speed against size, 0..6, default 4
//   "WebP_ALPHA_QUALITY" quality of the alpha plane, 0..100, default 100
// Out-of-range values are clamped. Failures are reported through wxLogError,
// only when the caller asks for messages, every text beginning "WebP: ".

#include <wx/image.h>

// Option keys read by wxWEBPHandler::SaveFile ("quality" is the framework's
// wxIMAGE_OPTION_QUALITY).
#define wxIMAGE_OPTION_WEBP_LOSSLESS wxString("WebP_LOSSLESS")
#define wxIMAGE_OPTION_WEBP_METHOD wxString("WebP_METHOD")
#define wxIMAGE_OPTION_WEBP_ALPHA_QUALITY wxString("WebP_ALPHA_QUALITY")

class wxWEBPHandler : public wxImageHandler {
 public:
  // Name "WebP file", extension "webp", MIME type "image/webp". The bitmap
  // type stays wxBITMAP_TYPE_INVALID: saving finds the handler by the file's
  // extension, loading by content recognition or the MIME type.
  wxWEBPHandler();

  // Decodes the rest of the stream into the image (the index is ignored: a
  // WebP file holds one still picture). False, with the image left empty, for
  // damaged data and for animated files.
  bool LoadFile(wxImage* image, wxInputStream& stream, bool verbose = true, int index = -1) override;

  // Encodes the image, carrying its alpha plane (a mask colour is not turned
  // into transparency), and writes the complete file in one write. Nothing
  // reaches the stream unless encoding succeeded.
  bool SaveFile(wxImage* image, wxOutputStream& stream, bool verbose = true) override;

 protected:
  // Always 1; the stream is not read.
  int DoGetImageCount(wxInputStream& stream) override;
  // "RIFF", four bytes of any size, "WEBP".
  bool DoCanRead(wxInputStream& stream) override;

 private:
  wxDECLARE_DYNAMIC_CLASS(wxWEBPHandler);
};
