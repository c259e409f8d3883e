// Fuzz target of the site-template reader: the input is a whole template
// file, read by LoadFromTemplate into a document that already holds a site,
// its files unpacked into a fresh folder per input. A refused template must
// say why, leave the site as it was and write nothing; an accepted one may
// write only inside the template-data folder.

#include <wx/dir.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "FuzzSupport.h"
#include "core/LoomDoc.h"
#include "core/LoomPage.h"
#include "core/SiteTemplate.h"
#include "util/LoomAppServices.h"

namespace {

std::string RecordBytes(CLoomDoc& doc) {
  std::ostringstream out;
  doc.SaveObject(out);
  if (!out) std::abort();
  return out.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const wxString& run = loomfuzz::RunFolder();
  LoomApp().SetUserFolder(run + "/user");
  LoomApp().SetFileTypes(CLoomAppServices::DefaultFileTypes());
  // Small bounds keep the run in memory; the reader's checks are the same.
  ActiveSiteTemplateLimits().maxEntries = 1000;
  loomfuzz::CInputFolder folder;
  const wxString path = folder.Write("site.lmrt", data, size);

  CLoomDoc doc;
  doc.m_detached = true;
  doc.m_maxEmbeddedFileSize = size_t(1) << 20;
  doc.SetTemplateDataFolder(folder.Path() + "/data");
  doc.AddItem(std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, "open", 0));
  const std::string before = RecordBytes(doc);

  wxString reason;
  const bool ok = doc.LoadFromTemplate(path, &reason);
  // Besides the template itself only the data folder may have been written.
  const wxString dataFolder = folder.Path() + "/data";
  wxArrayString written;
  wxDir::GetAllFiles(folder.Path(), &written, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
  size_t inData = 0;
  for (const wxString& entry : written) {
    if (entry == path) continue;
    if (entry != dataFolder && !entry.StartsWith(dataFolder + "/")) std::abort();
    if (entry != dataFolder) ++inData;
  }
  if (ok) return 0;
  if (reason.empty()) std::abort();
  if (RecordBytes(doc) != before) std::abort();
  if (inData != 0) std::abort();  // a refused template unpacks nothing
  return 0;
}
