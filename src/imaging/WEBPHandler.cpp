#include "imaging/WEBPHandler.h"

#include <wx/log.h>
#include <wx/mstream.h>

#include <webp/decode.h>
#include <webp/encode.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

wxIMPLEMENT_DYNAMIC_CLASS(wxWEBPHandler, wxImageHandler);

namespace {

// Reads an integer option of the image, clamped to [lo, hi].
int ClampedOption(const wxImage& image, const wxString& key, int lo, int hi) {
  return std::clamp(image.GetOptionInt(key), lo, hi);
}

}  // namespace

wxWEBPHandler::wxWEBPHandler() {
  m_name = "WebP file";
  m_extension = "webp";
  m_mime = "image/webp";
  m_type = wxBITMAP_TYPE_INVALID;
}

int wxWEBPHandler::DoGetImageCount(wxInputStream& /*stream*/) { return 1; }

bool wxWEBPHandler::DoCanRead(wxInputStream& stream) {
  unsigned char header[12];
  if (!stream.Read(header, sizeof(header)) || stream.LastRead() != sizeof(header)) return false;
  return std::memcmp(header, "RIFF", 4) == 0 && std::memcmp(header + 8, "WEBP", 4) == 0;
}

bool wxWEBPHandler::LoadFile(wxImage* image, wxInputStream& stream, bool verbose, int /*index*/) {
  if (!image) return false;
  image->Destroy();

  // libwebp's simple decoder wants the whole file in memory.
  wxMemoryOutputStream memory;
  stream.Read(memory);
  const size_t size = memory.GetSize();
  const uint8_t* data = static_cast<const uint8_t*>(memory.GetOutputStreamBuffer()->GetBufferStart());

  WebPBitstreamFeatures features;
  if (!data || WebPGetFeatures(data, size, &features) != VP8_STATUS_OK) {
    if (verbose) wxLogError("WebP: GetFeatures not OK.");
    return false;
  }
  // The still-picture decoder cannot read animations; say so rather than
  // failing without a word.
  if (features.has_animation) {
    if (verbose) wxLogError("WebP: animated images are not supported.");
    return false;
  }

  const int width = features.width;
  const int height = features.height;
  if (!image->Create(width, height, false)) {
    if (verbose) wxLogError("WebP: out of memory.");
    return false;
  }
  const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);

  bool decoded = false;
  if (features.has_alpha) {
    int w = 0, h = 0;
    uint8_t* rgba = WebPDecodeRGBA(data, size, &w, &h);
    if (rgba && w == width && h == height) {
      image->InitAlpha();
      unsigned char* rgb = image->GetData();
      unsigned char* alpha = image->GetAlpha();
      for (size_t i = 0; i < pixels; ++i) {
        rgb[3 * i] = rgba[4 * i];
        rgb[3 * i + 1] = rgba[4 * i + 1];
        rgb[3 * i + 2] = rgba[4 * i + 2];
        alpha[i] = rgba[4 * i + 3];
      }
      decoded = true;
    }
    if (rgba) WebPFree(rgba);
  } else {
    decoded = WebPDecodeRGBInto(data, size, image->GetData(), pixels * 3, width * 3) != nullptr;
  }

  if (!decoded) {
    // Never hand back a picture of undefined pixels.
    image->Destroy();
    if (verbose) wxLogError("WebP: image data damaged, decoding failed.");
    return false;
  }
  image->SetMask(false);
  return true;
}

bool wxWEBPHandler::SaveFile(wxImage* image, wxOutputStream& stream, bool verbose) {
  if (!image || !image->IsOk()) {
    if (verbose) wxLogError("WebP: invalid image.");
    return false;
  }
  const int width = image->GetWidth();
  const int height = image->GetHeight();
  const unsigned char* rgb = image->GetData();
  if (width <= 0 || height <= 0 || !rgb) {
    if (verbose) wxLogError("WebP: image has no pixel data.");
    return false;
  }

  WebPConfig config;
  if (!WebPConfigInit(&config)) {
    if (verbose) wxLogError("WebP: WebPConfigInit failed.");
    return false;
  }
  config.lossless = 0;
  config.quality = 90.0f;
  config.method = 4;
  if (image->HasOption(wxIMAGE_OPTION_QUALITY))
    config.quality = static_cast<float>(ClampedOption(*image, wxIMAGE_OPTION_QUALITY, 0, 100));
  if (image->HasOption(wxIMAGE_OPTION_WEBP_LOSSLESS))
    config.lossless = image->GetOptionInt(wxIMAGE_OPTION_WEBP_LOSSLESS) != 0 ? 1 : 0;
  if (image->HasOption(wxIMAGE_OPTION_WEBP_METHOD))
    config.method = ClampedOption(*image, wxIMAGE_OPTION_WEBP_METHOD, 0, 6);
  if (image->HasOption(wxIMAGE_OPTION_WEBP_ALPHA_QUALITY))
    config.alpha_quality = ClampedOption(*image, wxIMAGE_OPTION_WEBP_ALPHA_QUALITY, 0, 100);
  if (!WebPValidateConfig(&config)) {
    if (verbose) wxLogError("WebP: invalid encoder configuration.");
    return false;
  }

  WebPPicture picture;
  if (!WebPPictureInit(&picture)) {
    if (verbose) wxLogError("WebP: WebPPictureInit failed.");
    return false;
  }
  picture.use_argb = 1;
  picture.width = width;
  picture.height = height;
  WebPMemoryWriter writer;
  WebPMemoryWriterInit(&writer);
  picture.writer = WebPMemoryWrite;
  picture.custom_ptr = &writer;

  // The format's own limit: the encoder would refuse the picture with the
  // same code after two full-size copies, and the import stride could overflow.
  if (width > WEBP_MAX_DIMENSION || height > WEBP_MAX_DIMENSION) {
    if (verbose)
      wxLogError("WebP: encode failed, error code %d.", static_cast<int>(VP8_ENC_ERROR_BAD_DIMENSION));
    WebPPictureFree(&picture);
    WebPMemoryWriterClear(&writer);
    return false;
  }

  const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
  uint8_t* rgba = static_cast<uint8_t*>(std::malloc(pixels * 4));
  if (!rgba) {
    if (verbose) wxLogError("WebP: out of memory.");
    WebPPictureFree(&picture);
    WebPMemoryWriterClear(&writer);
    return false;
  }
  // A mask colour is not turned into transparency: only a real alpha plane is.
  const unsigned char* alpha = image->HasAlpha() ? image->GetAlpha() : nullptr;
  for (size_t i = 0; i < pixels; ++i) {
    rgba[4 * i] = rgb[3 * i];
    rgba[4 * i + 1] = rgb[3 * i + 1];
    rgba[4 * i + 2] = rgb[3 * i + 2];
    rgba[4 * i + 3] = alpha ? alpha[i] : 255;
  }

  bool result = false;
  if (!WebPPictureImportRGBA(&picture, rgba, width * 4)) {
    if (verbose) wxLogError("WebP: WebPPictureImportRGBA failed.");
  } else if (!WebPEncode(&config, &picture)) {
    if (verbose) wxLogError("WebP: encode failed, error code %d.", static_cast<int>(picture.error_code));
  } else if (!writer.mem || writer.size == 0) {
    if (verbose) wxLogError("WebP: encoder produced no output.");
  } else if (!stream.WriteAll(writer.mem, writer.size)) {
    if (verbose) wxLogError("WebP: failed to write output stream.");
  } else {
    result = true;
  }

  std::free(rgba);
  WebPPictureFree(&picture);
  WebPMemoryWriterClear(&writer);
  return result;
}
