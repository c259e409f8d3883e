#pragma once
// The hooks of the foundation layer (util_base). The application installs
// them at start-up (InstallHooks in src/app); tests set the members directly.

#include "util/Hooks.h"

class CLoomAppServices;

struct CUtilHooks {
  // The application object as the lower layers see it (folders, screen
  // resolution, publish folders, gradient catalogue). Installed by the
  // application with itself; not owned. Null: LoomApp() gives a default
  // object with empty folders.
  CLoomAppServices* appServices = nullptr;

  template <class Visit>
  void ForEachHook(Visit&& visit) const {
    visit("appServices", IsHookSet(appServices));
  }
};

CUtilHooks& UtilHooks();
