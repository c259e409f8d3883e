#pragma once
// What the page-object classes provide to the core's hooks (CCoreHooks): the
// badge markup, the readers of the site-wide services, the style-sheet
// receiver and the link-target listers. The application calls
// InstallObjectHooks once at start-up (InstallHooks in src/app); tests of the
// page-object classes call it where they rely on those hooks.

struct CDocObjectReaders;

void InstallObjectHooks();

// The readers of the site-wide services (DocReaders.cpp).
void InstallDocObjectReaders(CDocObjectReaders& readers);
