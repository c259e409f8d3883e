#include "util/LoomAppServices.h"

#include "util/GradientCatalogue.h"
#include "util/UtilHooks.h"

#include <wx/filefn.h>
#include <wx/filename.h>

#include <cmath>

CLoomAppServices& LoomApp() {
  static CLoomAppServices fallback;
  CLoomAppServices* current = UtilHooks().appServices;
  return current ? *current : fallback;
}

CLoomAppServices::CLoomAppServices() { SetFileTypes(DefaultFileTypes()); }

void CLoomAppServices::SetFileTypes(const std::map<wxString, wxString>& types) {
  m_fileTypes.clear();
  for (const auto& [key, folder] : types) m_fileTypes.Add(key + "|" + folder);
}

namespace {

// The fields of a file-type entry split at "|"; "\|" stands for a "|" inside
// a field.
std::vector<wxString> SplitFileTypeEntry(const wxString& entry) {
  std::vector<wxString> fields(1);
  for (size_t i = 0; i < entry.length(); ++i) {
    if (entry[i] == '\\' && i + 1 < entry.length() && entry[i + 1] == '|') {
      fields.back() += '|';
      ++i;
    } else if (entry[i] == '|') {
      fields.emplace_back();
    } else {
      fields.back() += entry[i];
    }
  }
  return fields;
}

}  // namespace

std::map<wxString, wxString> CLoomAppServices::GetFileTypes() const {
  std::map<wxString, wxString> types;
  for (const wxString& entry : m_fileTypes) {
    const std::vector<wxString> fields = SplitFileTypeEntry(entry);
    if (fields.size() >= 2 && types.count(fields[0]) == 0) types[fields[0]] = fields[1];
  }
  return types;
}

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
  // An address may carry a query or fragment after the file name.
  const wxString name = fileNameOrAddress.BeforeFirst('?').BeforeFirst('#');
  const wxString fileName = wxFileName(name).GetFullName();
  wxString ext = wxFileName(name).GetExt().Lower();
  ext.Replace(".", wxString());
  for (const wxString& entry : m_fileTypes) {
    const std::vector<wxString> fields = SplitFileTypeEntry(entry.Lower());
    if (fields.size() < 2) continue;
    if (!ext.empty() && fields[0] == ext) return fields[1];
    // A pattern is matched against the name as it is; a hidden file's name
    // (a leading dot) never matches.
    if (fields[0].Contains(".") && !fileName.empty() && !fileName.StartsWith(".") &&
        wxMatchWild(fields[0], fileName, false))
      return fields[1];
  }
  return wxString();
}

const CGradientColor* CLoomAppServices::FindGradient(const wxString& name) const {
  const int mesh = name.Find(" [mesh]");
  if (mesh != wxNOT_FOUND) {
    const wxString base = name.Left(mesh);
    for (const auto& g : m_meshGradients)
      if (g.m_name.CmpNoCase(base) == 0) {
        // The catalogue's own record keeps the mark: the lists are this
        // object's, handed out for changing through MeshGradients().
        const_cast<CGradientColor&>(g).m_mesh = true;
        return &g;
      }
  }
  for (const auto& g : m_gradients)
    if (g.m_name.CmpNoCase(name) == 0) return &g;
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
