#pragma once
// Start-up's one installation of every hook of every layer (CUtilHooks,
// CImagingHooks, CRecordsHooks, CControlsHooks, CCoreHooks, CDialogHooks).
// Hooks whose providers are not built yet get stand-ins that behave exactly
// as an empty hook does, so the list is complete and a start-up test can
// check that nothing was forgotten.

#include <string>
#include <vector>

class CLoomAppServices;

// Installs them all; `app` is the application object (not owned, it must
// outlive the hooks). Called once from the application's OnInit, before the
// catalogues are loaded.
void InstallHooks(CLoomAppServices& app);

// The hooks of every layer that are not set, as "CCoreHooks.documentHost".
std::vector<std::string> UnsetHooks();
