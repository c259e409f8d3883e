// Fuzz target of the project file: the input is a whole project file, opened
// as File > Open reads it (ReadProjectFile, which DoOpenDocument calls) into a
// document that already holds a site, with every page-object class of the
// objects library registered. Embedded files unpack into a fresh folder per
// input. A refused file must leave the open site exactly as it was; an
// accepted one must save, read back from memory through the framework's
// stream loader, and save again to the same bytes. The input also goes
// through that stream loader directly: what it reads must match the file's.

#include <wx/mstream.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "core/LoomDoc.h"
#include "core/LoomPage.h"
#include "util/LoomAppServices.h"
#include "util/Serialize.h"

namespace {

// The document record in the newest layout.
std::string RecordBytes(CLoomDoc& doc) {
  std::ostringstream out;
  doc.SaveObject(out);
  if (!out) std::abort();  // a site in memory always writes
  return out.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const wxString& run = loomfuzz::RunFolder();
  LoomApp().SetUserFolder(run + "/user");
  LoomApp().SetFileTypes(CLoomAppServices::DefaultFileTypes());  // a file may set its own
  loomfuzz::CInputFolder folder;
  const wxString path = folder.Write("site.lmr", data, size);

  CLoomDoc doc;
  doc.m_detached = true;
  doc.SetTemplateDataFolder(folder.Path() + "/data");
  doc.AddItem(std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, "open", 0));
  doc.m_siteAddress = "https://open.example/";
  const std::string before = RecordBytes(doc);

  wxString reason;
  const bool opened = doc.ReadProjectFile(path, &reason);
  if (!opened) {
    if (reason.empty() || doc.GetFileError() != reason) std::abort();  // a refusal says why
    if (RecordBytes(doc) != before) std::abort();                      // and loses nothing
  }

  // The same bytes through the framework's stream loader, which reads from a
  // stream of unknown length: it takes what the file reader takes.
  CLoomDoc streamed;
  streamed.m_detached = true;
  streamed.SetTemplateDataFolder(folder.Path() + "/streamed");
  LoomApp().SetFileTypes(CLoomAppServices::DefaultFileTypes());
  std::istringstream raw(std::string(reinterpret_cast<const char*>(data), size));
  streamed.LoadObject(raw);
  if (!opened) return 0;
  const std::string saved = RecordBytes(doc);
  if (raw && RecordBytes(streamed) != saved) std::abort();

  // Saved, read back from memory, saved again: the same bytes.
  CLoomDoc again;
  again.m_detached = true;
  again.SetTemplateDataFolder(folder.Path() + "/again");
  std::istringstream in(saved);
  again.LoadObject(in);
  if (!in) std::abort();
  if (RecordBytes(again) != saved) std::abort();
  return 0;
}
