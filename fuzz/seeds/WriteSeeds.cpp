// Writes the seed inputs of the document fuzz targets with the program's own
// writers, so that the fuzzers start from real files: project files (the
// saved every-kind fixture and small sites), site templates, page snapshots,
// condition lists and motion-effect records. Run by hand from the fuzz tree:
//   build-fuzz/fuzz/fuzz_seed_writer <source folder>
// It rewrites the generated files below fuzz/corpus/ of that folder.

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/object.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <vector>

#include "core/BreakPoint.h"
#include "core/GuideLine.h"
#include "core/LoomDoc.h"
#include "core/LoomObject.h"
#include "core/LoomPage.h"
#include "core/Style.h"
#include "records/Condition.h"
#include "records/MotionEffects.h"
#include "util/LoomAppServices.h"
#include "util/Serialize.h"

namespace {

wxString g_corpus;

void Save(const wxString& target, const wxString& name, const void* data, size_t size) {
  const wxString folder = g_corpus + "/" + target;
  wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
  wxFFile file(folder + "/" + name, "wb");
  if (!file.IsOpened() || file.Write(data, size) != size) {
    std::fprintf(stderr, "cannot write %s/%s\n", target.utf8_str().data(), name.utf8_str().data());
    std::exit(1);
  }
}

void Save(const wxString& target, const wxString& name, const wxMemoryOutputStream& out) {
  std::string bytes(out.GetLength(), '\0');
  out.CopyTo(bytes.data(), bytes.size());
  Save(target, name, bytes.data(), bytes.size());
}

void SaveProject(CLoomDoc& doc, const wxString& name) {
  std::ostringstream out;
  doc.SaveObject(out);
  if (!out) std::exit(1);
  Save("project_file", name, out.str().data(), out.str().size());
}

// A page with an object of each of the first few registered classes.
void Fill(CLoomPage& page, int count) {
  int added = 0;
  for (const wxClassInfo* info = wxClassInfo::GetFirst(); info && added < count; info = info->GetNext()) {
    if (!info->IsDynamic() || !info->IsKindOf(wxCLASSINFO(CLoomObject)) || info == wxCLASSINFO(CLoomObject))
      continue;
    auto* object = wxDynamicCast(info->CreateObject(), CLoomObject);
    if (!object) continue;
    object->SetId(++added);
    object->SetName(wxString::Format("obj%d", added));
    object->m_rect = wxRect(10 * added, 20, 100, 40);
    page.AddObject(std::unique_ptr<CLoomObject>(object));
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <source folder>\n", argv[0]);
    return 2;
  }
  wxInitializer init;
  wxLog::EnableLogging(false);
  const wxString source = wxString::FromUTF8(argv[1]);
  g_corpus = source + "/fuzz/corpus";
  wxString scratch = wxFileName::CreateTempFileName("loomseeds");
  wxRemoveFile(scratch);
  wxFileName::Mkdir(scratch, 0700);
  LoomApp().SetUserFolder(scratch + "/user");

  // The saved fixture, opened as File > Open does.
  CLoomDoc fixture;
  fixture.m_detached = true;
  fixture.SetTemplateDataFolder(scratch + "/data");
  wxString reason;
  if (!fixture.ReadProjectFile(source + "/tests/data/objects/v1310_every_kind.lmr", &reason)) {
    std::fprintf(stderr, "the fixture did not open: %s\n", reason.utf8_str().data());
    return 1;
  }
  SaveProject(fixture, "every_kind.lmr");
  // A snapshot of every page of it that holds objects, folders followed.
  int n = 0;
  std::vector<CLoomPageItem*> items;
  for (const auto& item : fixture.GetItems()) items.push_back(item.get());
  while (!items.empty()) {
    CLoomPageItem* item = items.back();
    items.pop_back();
    for (const auto& child : item->GetChildren()) items.push_back(child.get());
    CLoomPage* page = item->GetPage();
    if (!page || page->GetObjectCount() == 0) continue;
    page->SetUndoDocument(&fixture);
    wxMemoryOutputStream out;
    if (page->WriteState(out)) Save("undo_snapshot", wxString::Format("every_kind_page%d", n++), out);
  }

  // Small sites: empty, and one with a folder, a page with objects, a
  // breakpoint, guides and a style.
  CLoomDoc empty;
  empty.m_detached = true;
  SaveProject(empty, "empty.lmr");
  CLoomDoc small;
  small.m_detached = true;
  small.SetTemplateDataFolder(scratch + "/data");
  CLoomPageItem* index = small.AddItem(std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, "index", 0));
  auto folder = std::make_unique<CLoomPageItem>(CLoomPageItem::kFolder, "docs", 1);
  folder->AddChild(std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, "intro", 2));
  small.AddItem(std::move(folder));
  CLoomPage* page = index->GetPage();
  page->m_title = "Small";
  Fill(*page, 3);
  CBreakPoint bp;
  bp.width = 480;
  bp.AddObjectState(1, true, wxRect(1, 2, 30, 40), CLoomStyle());
  page->m_breakpoints.push_back(bp);
  for (bool horizontal : {true, false}) {
    CGuideLine guide;
    guide.horizontal = horizontal;
    guide.position = horizontal ? 120 : 640;
    guide.locked = horizontal;
    page->m_guides.push_back(guide);
  }
  auto style = std::make_unique<CStyle>();
  style->name = "Quote";
  small.m_styles.push_back(std::move(style));
  SaveProject(small, "small_site.lmr");
  page->SetUndoDocument(&small);
  {
    wxMemoryOutputStream out;
    if (page->WriteState(out)) Save("undo_snapshot", "small_page", out);
  }

  // Templates: the small site with an embedded background picture.
  const wxString picture = scratch + "/a.png";
  {
    wxFFile file(picture, "wb");
    file.Write("not really a picture", 20);
  }
  page->SetFile(0, picture);
  const wxString templatePath = scratch + "/small.lmrt";
  if (!small.SaveAsTemplate(templatePath, &reason)) {
    std::fprintf(stderr, "the template was not written: %s\n", reason.utf8_str().data());
    return 1;
  }
  {
    wxFFile file(templatePath, "rb");
    std::string bytes(static_cast<size_t>(file.Length()), '\0');
    file.Read(bytes.data(), bytes.size());
    Save("site_template", "small_site.lmrt", bytes.data(), bytes.size());
  }
  if (empty.SaveAsTemplate(scratch + "/empty.lmrt", &reason)) {
    wxFFile file(scratch + "/empty.lmrt", "rb");
    std::string bytes(static_cast<size_t>(file.Length()), '\0');
    file.Read(bytes.data(), bytes.size());
    Save("site_template", "empty.lmrt", bytes.data(), bytes.size());
  }

  // Condition lists.
  {
    CConditionList list(2);
    list[0].m_condition = "range";
    list[0].m_action = kConditionShow;
    list[0].m_target = "Editbox1";
    list[0].m_value = "1|10";
    list[1].m_condition = "equal to (choice)";
    list[1].m_action = kConditionSetChoices;
    list[1].m_target = "Combobox1";
    list[1].m_expression = "'One'=1, Two,Three=3";
    wxMemoryOutputStream out;
    {
      wxSerialize ar(out);
      SerializeConditionList(ar, list);
    }
    Save("condition", "two_conditions", out);
  }

  // Motion effects: every scroll effect, an entrance animation, both mouse values.
  {
    CMotionEffects effects;
    effects.m_enableScrollVertical = effects.m_enableScale = effects.m_enableTransparency = true;
    effects.m_enableBlur = effects.m_enableRotate = effects.m_enableMouseTrack = true;
    effects.m_entrance = 5;
    effects.m_entranceDelay = 20;
    effects.m_mouseTrackValue = -3;
    effects.m_tiltValue = 4;
    effects.m_enableTilt3D = true;
    effects.Encode();
    wxMemoryOutputStream out;
    {
      wxSerialize ar(out);
      SerializeTransitionList(ar, effects.m_transitions);
      SerializeEventList(ar, effects.m_events);
      ar.WriteInt(effects.m_mouseTrackValue);
      ar.WriteInt(effects.m_tiltValue);
    }
    Save("motion_effects", "all_effects", out);
  }
  wxFileName::Rmdir(scratch, wxPATH_RMDIR_RECURSIVE);
  std::printf("seeds written below %s\n", g_corpus.utf8_str().data());
  return 0;
}
