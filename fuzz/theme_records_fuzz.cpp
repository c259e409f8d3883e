// Fuzz target of the theme library reader and the clip-art record reader. The
// first input byte picks the reader; the rest is a library text (UTF-8) or an
// archive stream (header included). Nothing may crash, and what was read must
// settle: a library written, read and written again gives the same text; a
// clip-art record read back from its own bytes is equal and writes the same
// bytes.

#include <wx/init.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "records/ClipArt.h"
#include "records/ThemeLibrary.h"
#include "util/Serialize.h"
#include "util/XmlDocument.h"

namespace {

using Bytes = std::vector<unsigned char>;

std::vector<CTheme> ReadLibrary(const wxString& text) {
  CXmlDocument doc;
  doc.Parse(text);
  std::vector<CTheme> themes;
  CThemeLibrary::ReadDocument(doc, themes);
  return themes;
}

void FuzzLibrary(const uint8_t* data, size_t size) {
  wxString text = wxString::FromUTF8(reinterpret_cast<const char*>(data), size);
  if (text.empty() && size > 0) text = wxString(reinterpret_cast<const char*>(data), wxConvISO8859_1, size);
  // The file loader strips these before parsing; do the same.
  text.Replace("\r", "");
  text.Replace("\n", "");
  text.Replace("\t", "");
  const std::vector<CTheme> first = ReadLibrary(text);
  if (first.size() > CThemeLibrary::kMaxThemes) std::abort();
  for (const CTheme& t : first)
    for (int i = 0; i < kThemePartSlots; ++i) {
      (void)t.GetBorderStyleCode(i);
      (void)t.GetStateValues(i);
    }
  // The first write normalises (defaults for empty texts, black for unset
  // colours); from then on the text must be stable.
  const std::vector<CTheme> second = ReadLibrary(CThemeLibrary::ToXml(first));
  const wxString secondText = CThemeLibrary::ToXml(second);
  const std::vector<CTheme> third = ReadLibrary(secondText);
  if (third.size() != first.size() || CThemeLibrary::ToXml(third) != secondText) std::abort();
}

Bytes Write(CClipArt& clip) {
  wxMemoryOutputStream out;
  {
    wxSerialize ar(out);
    if (!clip.Serialize(ar)) std::abort();
  }
  Bytes b(out.GetLength());
  if (!b.empty()) out.CopyTo(b.data(), b.size());
  return b;
}

void FuzzClipArt(const uint8_t* data, size_t size) {
  wxMemoryInputStream in(data, size);
  wxSerialize ar(in);
  CClipArt clip;
  clip.Serialize(ar);
  if (clip.GetPoints().size() != static_cast<size_t>(clip.GetCount()) ||
      clip.GetTypes().size() != static_cast<size_t>(clip.GetCount()))
    std::abort();
  const Bytes first = Write(clip);
  CClipArt again;
  wxMemoryInputStream in2(first.data(), first.size());
  wxSerialize ar2(in2);
  if (!again.Serialize(ar2) || again != clip) std::abort();
  if (Write(again) != first) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = [] {
    wxInitialize();
    wxLog::EnableLogging(false);
    return true;
  }();
  (void)ready;
  if (size == 0) return 0;
  if (data[0] & 1)
    FuzzClipArt(data + 1, size - 1);
  else
    FuzzLibrary(data + 1, size - 1);
  return 0;
}
