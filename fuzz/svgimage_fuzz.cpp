// Fuzz target of the SVG image: the bytes are loaded as SVG text and, when
// they load, painted into a small image through a graphics context with
// every fill kind, mirror and rotation. Nothing may crash; a load that fails
// must leave the image empty with a reason; a loaded image keeps its
// outlines' numbers consistent with their commands.

#include "imaging/ImagingHooks.h"
#include "imaging/SvgImage.h"

#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static wxInitializer init;
  wxLog::EnableLogging(false);
  ImagingHooks().svgPathErrorReporter = [](const wxString&, const wxString&) {};
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Pictures are small; large inputs only slow the search down.
  if (size > 64 * 1024) return 0;
  const wxString text = wxString::FromUTF8(reinterpret_cast<const char*>(data), size);

  CSvgImage image;
  if (!image.Load(text, true)) {
    if (!image.IsEmpty() || image.GetLastError().empty()) abort();
    return 0;
  }
  for (const auto& path : image.m_paths) {
    size_t needed = 0;
    for (int code : path->m_commands) needed += SvgPathValueCount(code);
    if (needed != path->m_values.size()) abort();
  }
  if (image.IsEmpty()) return 0;

  wxImage target(32, 24);
  target.InitAlpha();
  std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(target));
  if (!gc) return 0;
  const int flags = size ? data[0] : 0;
  for (int angle : {0, 90, -90}) {
    for (int kind : {0, 1, 2}) {
      image.Draw(*gc, 2, 3, 28, 18, wxColour(200, 10, 10, 255), flags & 1, flags & 2, angle, flags & 4, kind,
                 *wxBLUE, "", (flags >> 3) % 34);
    }
  }
  return 0;
}
