#pragma once
// The theme library file "themes-v2.dat" and the application's theme list.
//
// The file is XML: a root (its name plays no part when reading; "themes" when
// written) with one "theme" element per theme ("name", "radius"), each with
// one "item" element per named part. Layout and defaults are described in
// docs/file-format.md ("Theme library").
//
// CThemeLibrary is the application's list of themes, read once at start-up
// and owned by the application object; FindTheme is the lookup that page
// objects and the page generator use. The theme manager keeps its own plain
// array and uses the static readers and the writer directly.

#include "records/Theme.h"

#include <wx/string.h>

#include <cstddef>
#include <memory>
#include <vector>

class CXmlDocument;

class CThemeLibrary {
 public:
  static const wxString kFileName;  // "themes-v2.dat"
  // More "theme" elements than this in one file are ignored, so a damaged or
  // hostile file cannot grow the list without bound.
  static constexpr size_t kMaxThemes = 10000;

  CThemeLibrary() = default;
  CThemeLibrary(const CThemeLibrary&) = delete;
  CThemeLibrary& operator=(const CThemeLibrary&) = delete;

  // --- The file ----------------------------------------------------------------

  // The library to read: the user folder's file when it exists, else the
  // application folder's (whether or not that exists).
  static wxString LocateFile(const wxString& userFolder, const wxString& appFolder);
  // Where the theme manager writes: always the user folder.
  static wxString UserFile(const wxString& userFolder);

  // Appends the themes of a parsed library document to `themes`, in file
  // order: every child of the root named "theme" in any case becomes a
  // default theme named by its "name" attribute and filled by
  // CTheme::LoadFromXml. Characters XML cannot hold in the name and the
  // parts' texts become spaces (CXmlDocument::ReplaceUnstorable), so the
  // themes can always be written back. Returns the number appended.
  static size_t ReadDocument(CXmlDocument& document, std::vector<CTheme>& themes);
  // Loads the file and appends its themes. False (with the reason in `why`)
  // when there is no such file; a file that is damaged still yields the
  // themes the forgiving parser finds, and `why` then says what was wrong.
  static bool ReadFile(const wxString& path, std::vector<CTheme>& themes, wxString* why = nullptr);

  // The library document: root "themes", per theme "theme" with "name" and
  // "radius", per named part an "item" with its attributes in file order.
  static void BuildDocument(const std::vector<CTheme>& themes, CXmlDocument& document);
  // The text SaveFile writes (declaration, tabs, CR LF).
  static wxString ToXml(const std::vector<CTheme>& themes);
  // Replaces the file (through a temporary file in the same folder); false
  // when it cannot be written, leaving any previous file untouched.
  static bool WriteFile(const wxString& path, const std::vector<CTheme>& themes);

  // The theme manager's reading: the library by the location rule; a theme
  // named "BlackWhite" when it yields none.
  static void LoadManagerThemes(const wxString& userFolder, const wxString& appFolder,
                                std::vector<CTheme>& themes);
  // The theme manager's writing: the user folder's library file.
  static bool SaveManagerThemes(const wxString& userFolder, const std::vector<CTheme>& themes);

  // --- The application's list ----------------------------------------------------

  // Start-up reading: empties the list, reads the library by the location
  // rule, and when that yields no theme adds "bootstrap" and "bootstrap-dark"
  // (dark palette).
  void LoadThemes(const wxString& userFolder, const wxString& appFolder);

  // The first theme named exactly `name`. When there is none: "bootstrap-dark"
  // is created with the dark palette, appended and returned; any other name
  // containing "-dark" gives null; every other name is created with the light
  // palette, appended and returned. Returned pointers stay valid until the
  // list is cleared or reloaded.
  CTheme* FindTheme(const wxString& name);
  // The first theme named exactly `name`, or null; never creates one.
  const CTheme* FindExisting(const wxString& name) const;
  // The theme whose name is `name` + "-dark", or null; never creates one.
  const CTheme* FindDarkVariant(const wxString& name) const { return FindExisting(name + "-dark"); }

  size_t GetCount() const { return m_themes.size(); }
  CTheme& GetTheme(size_t index) { return *m_themes[index]; }
  const CTheme& GetTheme(size_t index) const { return *m_themes[index]; }
  // Appends a copy and returns it.
  CTheme& Append(const CTheme& theme);
  void Clear() { m_themes.clear(); }
  // Copies of the themes, in list order.
  std::vector<CTheme> GetThemes() const;

 private:
  std::vector<std::unique_ptr<CTheme>> m_themes;
};

// The application's theme list: the one installed in RecordsHooks().themes,
// else an empty default list.
CThemeLibrary& LoomThemes();
