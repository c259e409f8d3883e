#pragma once
// The hooks of the records layer: the program's shared catalogues. The
// application installs them at start-up (InstallHooks in src/app); tests set
// the members directly to catalogues of their own. None is owned.

#include "util/Hooks.h"

class CAnimationCatalogue;
class CThemeLibrary;

struct CRecordsHooks {
  // The key-frame sets of the animations (LoomKeyFrameSets()). Installed by
  // the application with the catalogue it loads at start-up. Null: an empty
  // default catalogue.
  CAnimationCatalogue* keyFrameSets = nullptr;
  // The site themes (LoomThemes()). Installed by the application with the
  // list it loads at start-up. Null: an empty default list.
  CThemeLibrary* themes = nullptr;

  template <class Visit>
  void ForEachHook(Visit&& visit) const {
    visit("keyFrameSets", IsHookSet(keyFrameSets));
    visit("themes", IsHookSet(themes));
  }
};

CRecordsHooks& RecordsHooks();
