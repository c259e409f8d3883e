#pragma once
// The hooks of the dialogs layer, and the installation of what the dialogs
// provide to the layers below (the "Object HTML" editor, the "Save as
// Template" dialog, the editors behind property buttons). The application
// calls InstallDialogHooks once at start-up (InstallHooks in src/app); tests
// set the members directly.

#include "dialogs/AddStyleDlg.h"
#include "dialogs/StyleManagerDlg.h"
#include "util/Hooks.h"

struct CDialogHooks {
  // The editor of a named style in the Style Manager. Installed by
  // InstallDialogHooks with the built-in dialog
  // (CStyleManagerDlg::EditStyleInDialog). Null: the built-in one.
  CStyleManagerDlg::StyleEditor styleEditor = nullptr;
  // Chooses the command of a style row's context menu. Installed by
  // InstallDialogHooks with CAddStyleDlg::PopUpMenuChooser. Empty: that one.
  CAddStyleDlg::MenuChooser menuChooser;

  template <class Visit>
  void ForEachHook(Visit&& visit) const {
    visit("styleEditor", IsHookSet(styleEditor));
    visit("menuChooser", IsHookSet(menuChooser));
  }
};

CDialogHooks& DialogHooks();

// Installs this layer's hooks and what the dialogs provide to the core and
// the controls (CCoreHooks, CControlsHooks).
void InstallDialogHooks();
