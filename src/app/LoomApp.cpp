// The program entry: start-up (hooks, application services, image handlers,
// catalogues) and a main window that names the project files given on the
// command line, which it does not open.
#include "app/Hooks.h"
#include "imaging/WEBPHandler.h"
#include "records/AnimationCatalogue.h"
#include "records/ThemeLibrary.h"
#include "util/LoomAppServices.h"
#include "util/Files.h"
#include "util/GradientCatalogue.h"
#include "util/MemoryTuning.h"

#include <wx/app.h>
#include <wx/cmdline.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/stdpaths.h>

namespace {

class CLoomApp : public wxApp, public CLoomAppServices {
 public:
  bool OnInit() override;
  void OnInitCmdLine(wxCmdLineParser& parser) override;
  bool OnCmdLineParsed(wxCmdLineParser& parser) override;

 private:
  wxArrayString m_projectFiles;
};

bool CLoomApp::OnInit() {
  if (!wxApp::OnInit()) return false;
  KeepFreedMemoryForReuse();
  SetAppName("Loomwright");
  SetVendorName("Brantwell");
  // Every layer's hooks, this object among them, before anything below
  // asks for one.
  InstallHooks(*this);
  wxInitAllImageHandlers();
  wxImage::AddHandler(new wxWEBPHandler);

  // The shipped data, then the user's own folder with the sub-folders the
  // catalogues are copied into.
  SetAppFolder(FindAppPath(argv[0], wxGetCwd(), "MYAPPDIR", GetAppName()));
  const wxString userFolder = wxStandardPaths::Get().GetDocumentsDir() + "/" + GetAppName();
  SetUserFolder(userFolder);
  for (const char* sub : {"", "/templates", "/extensions"}) MakeDirectory(userFolder + sub);

  // Catalogues. A missing file leaves the built-in default; a damaged one
  // keeps what could be read, and the user hears of it once the window is up.
  for (bool mesh : {false, true}) {
    const wxString file = GradientCatalogueFileName(mesh);
    const bool present = wxFileExists(userFolder + "/" + file) || wxFileExists(GetAppFolder() + "/" + file);
    wxString reason;
    if (!LoadGradients(mesh ? MeshGradients() : Gradients(), mesh, &reason) && present)
      wxLogWarning("%s", reason);
  }
  // Key-frame sets of the animations and the site themes; both keep what they
  // can read and stay quiet about missing files.
  LoomKeyFrameSets().Load(userFolder, GetAppFolder());
  LoomThemes().LoadThemes(userFolder, GetAppFolder());

  auto* frame = new wxFrame(nullptr, wxID_ANY, "Loomwright", wxDefaultPosition, wxSize(1024, 700));
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  wxString text = _("Loomwright is not able to open or edit sites yet.");
  for (const auto& file : m_projectFiles) text += "\n" + wxString::Format(_("Not opened: %s"), file);
  sizer->Add(new wxStaticText(frame, wxID_ANY, text), wxSizerFlags().Border(wxALL, 20));
  frame->SetSizer(sizer);
  frame->CreateStatusBar();
  frame->Show();
  return true;
}

void CLoomApp::OnInitCmdLine(wxCmdLineParser& parser) {
  wxApp::OnInitCmdLine(parser);
  parser.AddParam("lmr file", wxCMD_LINE_VAL_STRING, wxCMD_LINE_PARAM_OPTIONAL | wxCMD_LINE_PARAM_MULTIPLE);
}

bool CLoomApp::OnCmdLineParsed(wxCmdLineParser& parser) {
  for (size_t i = 0; i < parser.GetParamCount(); ++i) {
    wxFileName name(parser.GetParam(i));
    if (name.GetExt().Lower() != "lmr") continue;
    name.MakeAbsolute();
    if (name.FileExists()) m_projectFiles.Add(name.GetFullPath());
  }
  return wxApp::OnCmdLineParsed(parser);
}

}  // namespace

wxIMPLEMENT_APP(CLoomApp);
