// Fuzz target of the WebP image handler: any bytes go through recognition
// and loading; a picture that loads is saved again (lossy or lossless, as the
// first byte says) and read back. Nothing may crash or leak, a failed load
// must leave the image empty, and a lossless round trip must keep every
// visible pixel.

#include "imaging/WEBPHandler.h"

#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <webp/decode.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static wxInitializer init;
  wxLog::EnableLogging(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Keep the fuzzer's memory in bounds: the format allows 16383 x 16383
  // pixels from a few bytes, which is legitimate but only slows the search.
  WebPBitstreamFeatures features;
  if (WebPGetFeatures(data, size, &features) == VP8_STATUS_OK &&
      static_cast<int64_t>(features.width) * features.height > 1024 * 1024)
    return 0;

  wxWEBPHandler handler;
  wxMemoryInputStream probe(data, size);
  (void)handler.CanRead(probe);
  (void)handler.GetImageCount(probe);

  wxImage image;
  wxMemoryInputStream in(data, size);
  if (!handler.LoadFile(&image, in, size % 2 == 0, 0)) {
    if (image.IsOk()) abort();  // a failed load hands back no picture
    return 0;
  }
  if (!image.IsOk() || image.HasMask()) abort();
  if (image.GetWidth() * image.GetHeight() > 128 * 128) return 0;  // encoding is the slow part

  const bool lossless = size > 0 && (data[0] & 1);
  image.SetOption(wxIMAGE_OPTION_WEBP_LOSSLESS, lossless ? 1 : 0);
  image.SetOption(wxIMAGE_OPTION_WEBP_METHOD, size > 1 ? data[1] % 8 - 1 : 0);
  image.SetOption(wxIMAGE_OPTION_QUALITY, size > 2 ? data[2] % 120 - 10 : 50);
  wxMemoryOutputStream out;
  if (!handler.SaveFile(&image, out, true)) abort();  // a loaded picture always saves

  wxImage again;
  wxMemoryInputStream back(out.GetOutputStreamBuffer()->GetBufferStart(), out.GetSize());
  if (!handler.LoadFile(&again, back, true, -1)) abort();
  if (again.GetWidth() != image.GetWidth() || again.GetHeight() != image.GetHeight()) abort();
  if (lossless) {
    const size_t pixels = static_cast<size_t>(image.GetWidth()) * image.GetHeight();
    for (size_t i = 0; i < pixels; ++i) {
      const unsigned a1 = image.HasAlpha() ? image.GetAlpha()[i] : 255;
      const unsigned a2 = again.HasAlpha() ? again.GetAlpha()[i] : 255;
      if (a1 != a2) abort();
      if (a1 != 0 && std::memcmp(image.GetData() + 3 * i, again.GetData() + 3 * i, 3) != 0) abort();
    }
  }
  return 0;
}
