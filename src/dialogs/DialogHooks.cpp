#include "dialogs/DialogHooks.h"

#include "controls/ControlsHooks.h"
#include "core/CoreHooks.h"
#include "dialogs/ObjectHtmlDlg.h"
#include "dialogs/SaveAsTemplateDlg.h"

namespace {

// The master-page, social-card and alternate-language editors are not built
// yet: the properties' buttons do nothing.
bool NoPageListEditor(wxWindow*, CLoomPage*, wxString&) { return false; }

// The editors of the collection and pop-up window properties are not built
// yet: their buttons do nothing.
bool NoObjectPropertyEditor(wxPGProperty&, wxPropertyGrid*) { return false; }

}  // namespace

CDialogHooks& DialogHooks() {
  static CDialogHooks hooks;
  return hooks;
}

void InstallDialogHooks() {
  CDialogHooks& own = DialogHooks();
  own.styleEditor = &CStyleManagerDlg::EditStyleInDialog;
  own.menuChooser = &CAddStyleDlg::PopUpMenuChooser;

  CCoreHooks& core = CoreHooks();
  core.customHtmlEditor = &RunObjectHtmlEditor;
  core.saveAsTemplateAsker = &AskSaveAsTemplate;
  core.masterPageEditor = &NoPageListEditor;
  core.twitterCardEditor = &NoPageListEditor;
  core.hrefLangEditor = &NoPageListEditor;

  ControlsHooks().objectPropertyButtonHandler = &NoObjectPropertyEditor;
}
