#pragma once
// The hooks of the controls layer. The application installs them at start-up
// (InstallHooks in src/app, the editors through InstallDialogHooks); tests set
// the members directly.

#include "controls/ObjectGridProperties.h"
#include "util/Hooks.h"

class CColourContext;

struct CControlsHooks {
  // What the colour controls ask of the program (the document's custom
  // colours, the dialog parent, dark mode). Installed by the application;
  // not owned. Null: ColourContext() gives a default context.
  CColourContext* colourContext = nullptr;
  // The editor behind the buttons of the collection and pop-up window
  // properties; true when what the property edits changed. Installed by
  // the dialogs layer. Empty: the buttons do nothing.
  ObjectPropertyButtonHandler objectPropertyButtonHandler;

  template <class Visit>
  void ForEachHook(Visit&& visit) const {
    visit("colourContext", IsHookSet(colourContext));
    visit("objectPropertyButtonHandler", IsHookSet(objectPropertyButtonHandler));
  }
};

CControlsHooks& ControlsHooks();
