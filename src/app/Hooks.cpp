#include "app/Hooks.h"

#include "controls/ColourContext.h"
#include "controls/ControlsHooks.h"
#include "core/CoreHooks.h"
#include "core/LoomDoc.h"
#include "dialogs/DialogHooks.h"
#include "imaging/ImagingHooks.h"
#include "objects/ObjectHooks.h"
#include "records/AnimationCatalogue.h"
#include "records/RecordsHooks.h"
#include "records/ThemeLibrary.h"
#include "util/LoomAppServices.h"
#include "util/UtilHooks.h"

#include <wx/msgdlg.h>

namespace {

// ---- The program's own objects behind the hooks ----

// The catalogues start-up loads (the key-frame sets and the site themes).
CAnimationCatalogue& ProgramKeyFrameSets() {
  static CAnimationCatalogue catalogue;
  return catalogue;
}
CThemeLibrary& ProgramThemes() {
  static CThemeLibrary themes;
  return themes;
}

// The colour context and the document host of the main frame, which is not
// built yet: until it is, the base classes' own behaviour (a site counts as
// open, the grey ramp of a new site; every document service a no-op).
CColourContext& ProgramColourContext() {
  static CColourContext context;
  return context;
}
CDocumentHost& ProgramDocumentHost() {
  static CDocumentHost host;
  return host;
}

// The main frame's style choice is not built yet: a host without one, so
// updating the text styles does nothing, as without a host.
class CNoStyleChoiceHost : public CTextStyleHost {
 public:
  bool HasStyleChoice() override { return false; }
  void ResetStyleLists(const wxString&, int) override {}
  void AppendStyleEntry(const wxString&, int) override {}
  void SelectFirstStyleEntry() override {}
  CLoomView* GetView() override { return nullptr; }
};
CTextStyleHost& ProgramTextStyleHost() {
  static CNoStyleChoiceHost host;
  return host;
}

// Path data typed by the user that does not parse is reported in a box.
void ShowSvgPathError(const wxString& message, const wxString& caption) {
  wxMessageBox(message, caption, wxOK | wxICON_ERROR);
}

// ---- Stand-ins for providers still to come ----

// There is no canvas to repaint when a web image arrives.
void IgnoreImageArrival() {}
// There is no translation service: every request answers false.
bool NoTranslation(const wxString&, wxString&) { return false; }
// There is no web font catalogue: every family is used as it is.
wxString NoWebFontFace(const wxString&) { return wxString(); }

template <class Hooks>
void AddUnset(std::vector<std::string>& out, const char* structName, const Hooks& hooks) {
  for (const std::string& name : MissingHooks(hooks)) out.push_back(std::string(structName) + "." + name);
}

}  // namespace

void InstallHooks(CLoomAppServices& app) {
  UtilHooks().appServices = &app;

  CImagingHooks& imaging = ImagingHooks();
  imaging.svgPathErrorReporter = &ShowSvgPathError;
  // The shape painter's own maker is not built yet.
  imaging.gradientBrushMaker = &BuiltInGradientBrushMaker;

  CRecordsHooks& records = RecordsHooks();
  records.keyFrameSets = &ProgramKeyFrameSets();
  records.themes = &ProgramThemes();

  ControlsHooks().colourContext = &ProgramColourContext();

  CCoreHooks& core = CoreHooks();
  core.documentHost = &ProgramDocumentHost();
  core.textStyleHost = &ProgramTextStyleHost();
  core.imageArrivedHandler = &IgnoreImageArrival;
  core.textTranslator = &NoTranslation;
  core.webFontFaceFinder = &NoWebFontFace;

  // What the page-object classes and the dialogs provide to the layers below.
  InstallObjectHooks();
  InstallDialogHooks();
}

std::vector<std::string> UnsetHooks() {
  std::vector<std::string> unset;
  AddUnset(unset, "CUtilHooks", UtilHooks());
  AddUnset(unset, "CImagingHooks", ImagingHooks());
  AddUnset(unset, "CRecordsHooks", RecordsHooks());
  AddUnset(unset, "CControlsHooks", ControlsHooks());
  AddUnset(unset, "CCoreHooks", CoreHooks());
  AddUnset(unset, "CDialogHooks", DialogHooks());
  return unset;
}
