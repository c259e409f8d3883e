#pragma once
// The gradient catalogue files "gradients.dat" (plain gradients) and
// "gradients-mesh.dat" (mesh gradients): XML documents whose root
// "gradient_styles" holds one "gradient" element per record (attribute "name")
// and, in it, one "color" element per stop ("value", "position", "alpha"; the
// mesh file also "position-y" and "size"). The layout is described in
// docs/file-format.md ("Gradient catalogues").
//
// The application reads both files at start-up, the user folder's copy before
// the shipped one (CLoomAppServices::LoadGradients); the gradient manager
// writes them back into the user folder (SaveUserGradientCatalogue).

#include "util/GradientColor.h"

#include <wx/string.h>

#include <cstddef>
#include <vector>

class CXmlDocument;

// More "gradient" elements than this in one file are ignored, so a damaged or
// hostile file cannot grow the list without bound.
inline constexpr size_t kMaxCatalogueGradients = 10000;

// "gradients-mesh.dat" or "gradients.dat".
wxString GradientCatalogueFileName(bool mesh);

// The record a catalogue gets when its file holds none: "BlackWhite" (black
// at 0, white at 1) or the mesh gradient "Dreamy Nebula".
CGradientColor DefaultCatalogueGradient(bool mesh);

// The catalogue as an XML document (root "gradient_styles"). Positions are
// written with two decimals and a point, whatever the locale. A name keeps
// every character: the four that would break the markup (& " < >) are
// written as references and decoded again on reading.
void BuildGradientCatalogue(CXmlDocument& doc, const std::vector<CGradientColor>& list, bool mesh);

// Replaces the list with the records of a loaded document: every "gradient"
// child of the root in order (deeper ones and other names are skipped; those
// beyond kMaxCatalogueGradients are ignored), its "color" children as stops
// (at most CGradientColor::kMaxStops; further ones are dropped). A name has
// its references decoded and every character XML cannot hold replaced by a
// space (CXmlDocument::ReplaceUnstorable), so the list can always be written
// back. The mesh flag of each record is `mesh`. Adds no default.
// Returns the number of "color" elements dropped beyond a record's capacity.
int ReadGradientCatalogue(CXmlDocument& doc, bool mesh, std::vector<CGradientColor>& list);

// Writes the catalogue file (through a temporary file, so a failed write
// leaves an existing file as it was). False with the reason on failure.
bool WriteGradientCatalogueFile(const wxString& path, const std::vector<CGradientColor>& list, bool mesh,
                                wxString* reason = nullptr);

// Replaces the list with the records of the file (no default added). True
// when the file exists and parsed cleanly; false when it is missing (list
// empty) or damaged (list holds whatever records were found), with the reason.
bool ReadGradientCatalogueFile(const wxString& path, bool mesh, std::vector<CGradientColor>& list,
                               wxString* reason = nullptr);

// Writes the list to its catalogue file in the application's user folder.
bool SaveUserGradientCatalogue(const std::vector<CGradientColor>& list, bool mesh,
                               wxString* reason = nullptr);
