// Fuzz target of the reader of web-font style sheets, which come from the
// network when fonts are served with the site: every rule it returns has a
// weight of at most four digits (or none) and an address without quotes or a
// closing parenthesis.

#include "generator/HtmlGenerator.h"

#include <wx/init.h>
#include <wx/log.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static wxInitializer init;
  wxLog::EnableLogging(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const wxString sheet = wxString::FromUTF8(reinterpret_cast<const char*>(data), size);
  for (const CWebFontFace& face : ReadWebFontFaces(sheet)) {
    if (face.weight.length() > 4) abort();
    for (wxUniChar c : face.weight)
      if (c < '0' || c > '9') abort();
    if (face.address.EndsWith("\"") || face.address.EndsWith("'") || face.address.Contains(")")) {
      fprintf(stderr, "address: %s\n", static_cast<const char*>(face.address.utf8_str()));
      abort();
    }
  }
  return 0;
}
