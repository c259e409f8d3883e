#pragma once
// The hooks of the imaging layer. The application installs them at start-up
// (InstallHooks in src/app); tests set the members directly.

#include "imaging/SvgImage.h"
#include "imaging/SvgPath.h"
#include "util/Hooks.h"

struct CImagingHooks {
  // Where path data that does not parse is reported (message, caption).
  // Installed by the application: a modal error box. Empty: the report goes
  // to the log at error level.
  CSvgPath::ErrorReporter svgPathErrorReporter;
  // The maker of the numbered gradient styles' brushes (CreateGradientBrush).
  // The shape painter owns the complete routine; until it exists the
  // application installs BuiltInGradientBrushMaker. Empty: the built-in one.
  GradientBrushMaker gradientBrushMaker = nullptr;

  template <class Visit>
  void ForEachHook(Visit&& visit) const {
    visit("svgPathErrorReporter", IsHookSet(svgPathErrorReporter));
    visit("gradientBrushMaker", IsHookSet(gradientBrushMaker));
  }
};

CImagingHooks& ImagingHooks();
