// Fuzz target of the undo history's restore: the input is the bytes of one
// page snapshot, restored into a page of a document (every page-object class
// registered) that already holds objects. A restore that fails must leave
// the page exactly as it was; one that succeeds must give a page whose own
// snapshot restores to the same snapshot again.

#include <wx/mstream.h>
#include <wx/object.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "FuzzSupport.h"
#include "core/LoomDoc.h"
#include "core/LoomObject.h"
#include "core/LoomPage.h"

namespace {

using Bytes = std::vector<unsigned char>;

Bytes Snapshot(CLoomPage& page) {
  wxMemoryOutputStream out;
  if (!page.WriteState(out)) std::abort();  // a page in memory always writes
  Bytes b(out.GetLength());
  if (!b.empty()) out.CopyTo(b.data(), b.size());
  return b;
}

// The first few registered page-object classes, for a page that has content.
void AddSomeObjects(CLoomPage& page) {
  int added = 0;
  for (const wxClassInfo* info = wxClassInfo::GetFirst(); info && added < 4; info = info->GetNext()) {
    if (!info->IsDynamic() || !info->IsKindOf(wxCLASSINFO(CLoomObject)) || info == wxCLASSINFO(CLoomObject))
      continue;
    auto* object = wxDynamicCast(info->CreateObject(), CLoomObject);
    if (!object) continue;
    object->SetId(++added);
    object->SetName(wxString::Format("kept%d", added));
    page.AddObject(std::unique_ptr<CLoomObject>(object));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  (void)loomfuzz::RunFolder();
  CLoomDoc doc;
  doc.m_detached = true;
  CLoomPage* page = doc.AddItem(std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, "index", 0))->GetPage();
  page->SetUndoDocument(&doc);
  page->m_title = "Kept";
  AddSomeObjects(*page);
  const Bytes before = Snapshot(*page);

  wxMemoryOutputStream snapshot;
  if (size) snapshot.Write(data, size);
  if (!page->ReadState(snapshot)) {
    if (Snapshot(*page) != before) std::abort();
    return 0;
  }
  const Bytes restored = Snapshot(*page);
  wxMemoryOutputStream again;
  again.Write(restored.data(), restored.size());
  if (!page->ReadState(again) || Snapshot(*page) != restored) std::abort();
  return 0;
}
