// Fuzz target of the icon map reader (the ".json" / ".ijmap" files of a folder
// icon library). The first byte picks how the bytes become a wide text; the
// rest is the map text. Every entry read must be "value|code", and its code
// must give no glyph or one valid character, as the icon drawing asks for.

#include "util/IconFonts.h"
#include "util/TextHelpers.h"

#include <wx/init.h>
#include <wx/log.h>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static wxInitializer init;
  wxLog::EnableLogging(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const char* text = reinterpret_cast<const char*>(data + 1);
  const size_t len = size - 1;
  wxString input = (data[0] & 1) ? wxString::From8BitData(text, len) : wxString::FromUTF8(text, len);
  if (input.empty() && len) input = wxString::From8BitData(text, len);

  wxArrayString list;
  list.Add("kept");
  const bool ok = ReadIconMapText(input, list);
  if (list.empty() || list[0] != "kept") abort();  // entries are appended only
  if (!ok && list.size() != 1) abort();            // a failed read adds nothing
  for (size_t i = 1; i < list.size(); ++i) {
    const wxString& entry = list[i];
    if (entry.Find('|') == wxNOT_FOUND) abort();
    // The icon drawing looks a name up by the first field and takes the glyph
    // of the second, as here.
    (void)GetDelimitedField(entry, 0);
    const wxString glyph = GlyphOfCodeText(GetDelimitedField(entry, 1));
    if (glyph.length() > 1) abort();
    if (glyph.length() == 1 && GetDelimitedField(entry, 1).length() > 1) {
      const wxUint32 c = glyph[0].GetValue();
      if (c == 0 || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) abort();
    }
  }
  return 0;
}
