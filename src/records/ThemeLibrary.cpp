#include "records/ThemeLibrary.h"

#include "records/RecordsHooks.h"

#include "util/CssWriters.h"
#include "util/Escaping.h"
#include "util/TextHelpers.h"
#include "util/XmlDocument.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>

namespace {

// An unset colour has no channels to write; it stands as black.
wxString ColourText(const wxColour& colour) {
  return ColourToHtml(colour.IsOk() ? colour : wxColour(0, 0, 0));
}

wxString JoinPath(const wxString& folder, const wxString& name) {
  if (folder.empty()) return name;
  wxFileName fn(folder, name);
  return fn.GetFullPath();
}

CThemeLibrary g_defaultThemes;

}  // namespace

const wxString CThemeLibrary::kFileName = "themes-v2.dat";

wxString CThemeLibrary::LocateFile(const wxString& userFolder, const wxString& appFolder) {
  const wxString user = JoinPath(userFolder, kFileName);
  if (!userFolder.empty() && wxFileName::FileExists(user)) return user;
  return JoinPath(appFolder, kFileName);
}

wxString CThemeLibrary::UserFile(const wxString& userFolder) { return JoinPath(userFolder, kFileName); }

size_t CThemeLibrary::ReadDocument(CXmlDocument& document, std::vector<CTheme>& themes) {
  size_t added = 0;
  CXmlElement& root = document.m_root;
  for (size_t i = 0; i < root.GetChildCount(); ++i) {
    CXmlElement* e = root.GetChild(i);
    if (!e || !e->m_name.IsSameAs("theme", false)) continue;
    if (added >= kMaxThemes) break;
    CTheme theme;
    theme.SetName(CXmlDocument::ReplaceUnstorable(e->GetAttributeDecoded("name")));
    theme.LoadFromXml(document, e);
    // Texts whose references decode to characters XML cannot hold would make
    // the library unwritable: they read with a space in their place.
    for (int slot = 0; slot < kThemeNamedParts; ++slot) {
      CThemePart& p = theme.GetPart(slot);
      for (wxString* text : {&p.m_backgroundImage, &p.m_gradientName, &p.m_texture, &p.m_backgroundSize})
        *text = CXmlDocument::ReplaceUnstorable(*text);
    }
    themes.push_back(theme);
    ++added;
  }
  return added;
}

bool CThemeLibrary::ReadFile(const wxString& path, std::vector<CTheme>& themes, wxString* why) {
  CXmlDocument document;
  if (path.empty() || !document.LoadFile(path)) {
    if (why) *why = wxString::Format(_("The theme library \"%s\" does not exist."), path);
    return false;
  }
  if (why) why->clear();
  if (!document.GetParseError().empty() && why)
    *why = wxString::Format(_("The theme library \"%s\" is damaged: %s"), path, document.GetParseError());
  ReadDocument(document, themes);
  return true;
}

void CThemeLibrary::BuildDocument(const std::vector<CTheme>& themes, CXmlDocument& document) {
  document.Clear();
  document.m_root.m_name = "themes";
  for (const CTheme& theme : themes) {
    CXmlElement* t = CXmlDocument::AddChild(&document.m_root, "theme");
    t->SetAttribute("name", XmlAttributeText(theme.GetName()));
    t->SetAttribute("radius", IntToString(theme.GetRadius()));
    for (int slot = 0; slot < kThemeNamedParts; ++slot) {
      const CThemePart& p = theme.GetPart(slot);
      CXmlElement* item = CXmlDocument::AddChild(t, "item");
      item->SetAttribute("name", CTheme::GetPartName(slot));
      item->SetAttribute("background-mode", IntToString(p.m_backgroundMode));
      item->SetAttribute("background-color", ColourText(p.m_backgroundColour));
      item->SetAttribute("background-image", XmlAttributeText(p.m_backgroundImage));
      item->SetAttribute("gradient-color", ColourText(p.m_gradientColour));
      item->SetAttribute("gradient-style", IntToString(p.m_gradientStyle));
      item->SetAttribute("gradient-theme", XmlAttributeText(p.m_gradientName));
      item->SetAttribute("pattern-style", IntToString(p.m_patternStyle));
      item->SetAttribute("border-style", IntToString(p.m_borderStyle));
      item->SetAttribute("border-color", ColourText(p.m_borderColour));
      item->SetAttribute("text-color", ColourText(p.m_textColour));
      item->SetAttribute("icon-color", ColourText(p.m_iconColour));
      item->SetAttribute("background-color-alpha", IntToString(p.m_backgroundOpacity));
      item->SetAttribute("gradient-color-alpha", IntToString(p.m_gradientOpacity));
      item->SetAttribute("border-width", IntToString(p.m_borderWidth));
      item->SetAttribute("texture", XmlAttributeText(p.m_texture));
      item->SetAttribute("background-horizontal-align", IntToString(p.m_horizontalPosition));
      item->SetAttribute("background-vertical-align", IntToString(p.m_verticalPosition));
      item->SetAttribute("background-repeat", IntToString(p.m_backgroundRepeat));
      item->SetAttribute("background-size", XmlAttributeText(p.m_backgroundSize));
    }
  }
}

wxString CThemeLibrary::ToXml(const std::vector<CTheme>& themes) {
  CXmlDocument document;
  BuildDocument(themes, document);
  return document.ToString();
}

bool CThemeLibrary::WriteFile(const wxString& path, const std::vector<CTheme>& themes) {
  CXmlDocument document;
  BuildDocument(themes, document);
  return document.SaveFile(path);
}

void CThemeLibrary::LoadManagerThemes(const wxString& userFolder, const wxString& appFolder,
                                      std::vector<CTheme>& themes) {
  ReadFile(LocateFile(userFolder, appFolder), themes);
  if (themes.empty()) {
    CTheme theme;
    theme.SetName("BlackWhite");
    themes.push_back(theme);
  }
}

bool CThemeLibrary::SaveManagerThemes(const wxString& userFolder, const std::vector<CTheme>& themes) {
  return WriteFile(UserFile(userFolder), themes);
}

void CThemeLibrary::LoadThemes(const wxString& userFolder, const wxString& appFolder) {
  m_themes.clear();
  std::vector<CTheme> read;
  ReadFile(LocateFile(userFolder, appFolder), read);
  for (const CTheme& theme : read) Append(theme);
  if (m_themes.empty()) {
    CTheme light;
    light.SetName("bootstrap");
    Append(light);
    CTheme dark;
    dark.SetName("bootstrap-dark");
    dark.SetDefaultColors(true);
    Append(dark);
  }
}

CTheme* CThemeLibrary::FindTheme(const wxString& name) {
  for (auto& theme : m_themes)
    if (theme->GetName() == name) return theme.get();
  CTheme created;
  created.SetName(name);
  if (name == "bootstrap-dark")
    created.SetDefaultColors(true);
  else if (name.Contains("-dark"))
    return nullptr;
  return &Append(created);
}

const CTheme* CThemeLibrary::FindExisting(const wxString& name) const {
  for (const auto& theme : m_themes)
    if (theme->GetName() == name) return theme.get();
  return nullptr;
}

CTheme& CThemeLibrary::Append(const CTheme& theme) {
  m_themes.push_back(std::make_unique<CTheme>(theme));
  return *m_themes.back();
}

std::vector<CTheme> CThemeLibrary::GetThemes() const {
  std::vector<CTheme> out;
  out.reserve(m_themes.size());
  for (const auto& theme : m_themes) out.push_back(*theme);
  return out;
}

CThemeLibrary& LoomThemes() {
  CThemeLibrary* installed = RecordsHooks().themes;
  return installed ? *installed : g_defaultThemes;
}
