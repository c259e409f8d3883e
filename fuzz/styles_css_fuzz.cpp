// Fuzz target of the CSS import into named styles: the input is a style
// sheet file, imported into a list that already holds styles (the Style
// Manager's "Import"), then exported and the export imported into a fresh
// list. Nothing may crash; an import that reads the file must keep the rows
// it had and add as many as it says.

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "FuzzSupport.h"
#include "core/Style.h"
#include "generator/StylesCss.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  loomfuzz::CInputFolder folder;
  const wxString path = folder.Write("styles.css", data, size);

  CStyleRows styles;
  auto quote = std::make_unique<CStyle>();
  quote->name = "Quote";
  styles.push_back(std::move(quote));
  auto heading = std::make_unique<CStyle>();
  heading->name = "Heading 1";
  heading->tag = "h1";
  styles.push_back(std::move(heading));

  int added = -1;
  if (!ImportStylesCss(path, styles, &added)) return 0;
  if (added < 0 || styles.size() != 2 + static_cast<size_t>(added)) std::abort();

  const wxString exported = folder.Path() + "/exported.css";
  if (!ExportStylesCss(exported, styles)) return 0;
  CStyleRows again;
  (void)ImportStylesCss(exported, again);
  (void)GetStylesCssText(again);
  return 0;
}
