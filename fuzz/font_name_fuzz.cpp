// Fuzz target of the two TrueType naming-table readers: the input is a font
// file, read by the face-name reader of the icon fonts and by the one of the
// imaging layer. Neither may crash or read outside the file, and each must
// answer the same name when asked twice.

#include <cstdint>
#include <cstdlib>

#include "FuzzSupport.h"
#include "imaging/TTF2SVG.h"
#include "util/FontFace.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  loomfuzz::CInputFolder folder;
  const wxString path = folder.Write("face.ttf", data, size);

  const wxString face = ReadFontFaceName(path);
  if (ReadFontFaceName(path) != face) std::abort();
  CTTF2SVG reader;
  const wxString name = reader.GetFontName(path);
  if (reader.GetFontName(path) != name) std::abort();
  return 0;
}
