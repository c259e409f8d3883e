#include "util/LoomAppServices.h"

#include "util/GradientCatalogue.h"
#include "util/UtilHooks.h"

#include <wx/filename.h>

#include <cmath>

CLoomAppServices& LoomApp() {
  static CLoomAppServices fallback;
  CLoomAppServices* current = UtilHooks().appServices;
  return current ? *current : fallback;
}

CLoomAppServices::CLoomAppServices() : m_fileTypes(DefaultFileTypes()) {}

std::map<wxString, wxString> CLoomAppServices::DefaultFileTypes() {
  return {{"bmp", "images"}, {"jpg", "images"}, {"gif", "images"}, {"png", "images"}, {"js", "js"}};
}

int CLoomAppServices::ScaleFontSize(int size) const {
  if (m_dpi == 96) return size;
  // Rounded to nearest, halves away from zero.
  return static_cast<int>(std::lround(static_cast<double>(size) * 96.0 / m_dpi));
}

wxString CLoomAppServices::GetTargetFolder(const wxString& fileNameOrAddress,
                                           const wxString& ownerAssetFolder) const {
  if (!ownerAssetFolder.empty()) return ownerAssetFolder;
  wxString name = fileNameOrAddress;
  // An address may carry a query or fragment after the file name.
  name = name.BeforeFirst('?').BeforeFirst('#');
  wxString ext = wxFileName(name).GetExt().Lower();
  if (ext.empty()) return wxString();
  auto it = m_fileTypes.find(ext);
  return it == m_fileTypes.end() ? wxString() : it->second;
}

const CGradientColor* CLoomAppServices::FindGradient(const wxString& name) const {
  const int mesh = name.Find(" [mesh]");
  if (mesh != wxNOT_FOUND) {
    const wxString base = name.Left(mesh);
    for (const auto& g : m_meshGradients)
      if (g.m_name == base) return &g;
  }
  for (const auto& g : m_gradients)
    if (g.m_name == name) return &g;
  if (!m_gradients.empty()) return &m_gradients.front();
  return nullptr;
}

bool CLoomAppServices::LoadGradients(std::vector<CGradientColor>& list, bool mesh, wxString* reason) {
  const wxString name = GradientCatalogueFileName(mesh);
  // The user's copy wins whenever it exists, even when damaged: the shipped
  // copy never silently replaces the user's edits.
  wxString path;
  if (!m_userFolder.empty()) {
    const wxString user = wxFileName(m_userFolder, name).GetFullPath();
    if (wxFileName::FileExists(user)) path = user;
  }
  if (path.empty()) path = wxFileName(m_appFolder, name).GetFullPath();
  const bool clean = ReadGradientCatalogueFile(path, mesh, list, reason);
  if (list.empty()) list.push_back(DefaultCatalogueGradient(mesh));
  return clean;
}

const CGoogleFontInfo* CLoomAppServices::FindGoogleFont(const wxString& family) const {
  // A face name may carry one weight word after the family ("Open Sans Bold").
  static const char* const kWeightWords[] = {" Bold",       " Thin",   " Light",    " Heavy",     " Black",
                                             " ExtraLight", " Medium", " SemiBold", " ExtraBold", " Regular"};
  for (const auto& font : m_googleFonts) {
    if (font.family.IsSameAs(family, false)) return &font;
    for (const char* word : kWeightWords) {
      wxString name = family;
      if (name.EndsWith(word, &name) && font.family.IsSameAs(name, false)) return &font;
    }
  }
  return nullptr;
}
