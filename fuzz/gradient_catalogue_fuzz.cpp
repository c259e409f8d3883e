// Fuzz target of the gradient catalogue reader. The first byte picks the
// catalogue kind; the rest is the file's text. The records read are turned
// into CSS in every style, written back and read again: the second writing
// must give the same text as the first (whatever a damaged file held, what
// the program writes reads back unchanged).

#include "util/GradientCatalogue.h"
#include "util/XmlDocument.h"

#include <wx/init.h>
#include <wx/log.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static wxInitializer init;
  wxLog::EnableLogging(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const bool mesh = (data[0] & 1) != 0;
  const char* text = reinterpret_cast<const char*>(data + 1);
  wxString input = wxString::FromUTF8(text, size - 1);
  if (input.empty() && size > 1) input = wxString::From8BitData(text, size - 1);

  CXmlDocument doc;
  doc.Parse(input);
  std::vector<CGradientColor> list;
  ReadGradientCatalogue(doc, mesh, list);
  for (CGradientColor& g : list) {
    if (g.m_count < 0 || g.m_count > CGradientColor::kMaxStops) abort();
    for (int style = -1; style <= 34; ++style) (void)g.GetCss(style);
    (void)g.GetMeshCss();
    g.SwapStops(0, g.m_count - 1);
  }

  CXmlDocument first;
  BuildGradientCatalogue(first, list, mesh);
  const wxString once = first.ToString();
  CXmlDocument reread;
  reread.Parse(once);
  std::vector<CGradientColor> again;
  ReadGradientCatalogue(reread, mesh, again);
  if (again.size() != list.size()) abort();
  CXmlDocument second;
  BuildGradientCatalogue(second, again, mesh);
  if (second.ToString() != once) abort();
  return 0;
}
