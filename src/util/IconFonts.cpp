#include "util/IconFonts.h"

#include "util/LoomAppServices.h"
#include "util/Files.h"
#include "util/FontAwesomeIcons.h"
#include "util/FontFace.h"
#include "util/MaterialIcons.h"
#include "util/TextHelpers.h"
#include "util/XmlDocument.h"

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <map>
#include <utility>
#include <vector>

namespace {

const wxString kFontAwesome = "Font Awesome";
const wxString kFontAwesomeNoBlank = "FontAwesome";
const wxString kMaterialIcons = "Material Icons";

wxString JoinPath(const wxString& folder, const wxString& name) {
  if (folder.empty() || folder.EndsWith(wxFileName::GetPathSeparator())) return folder + name;
  return folder + wxFileName::GetPathSeparator() + name;
}

// The folder of a library that lives in the user folder's "iconlibraries";
// empty when the name is not a single folder name ("", "..", "a/b"), so a
// library named in a project file never leads out of that folder.
wxString LibraryFolder(const wxString& library) {
  wxString folder;
  const wxString libraries = JoinPath(LoomApp().GetUserFolder(), "iconlibraries");
  if (!SafeJoinPath(libraries, library, folder)) {
    wxLogTrace("lw-icons", "icon library name \"%s\" refused", library);
    return wxString();
  }
  return folder;
}

// The visible entries of a folder (names beginning with a dot are skipped)
// that are files, in the order the folder lists them: (name, path) pairs.
std::vector<std::pair<wxString, wxString>> VisibleFiles(const wxString& folder) {
  std::vector<std::pair<wxString, wxString>> files;
  if (folder.empty() || !wxDirExists(folder)) return files;
  wxDir dir(folder);
  if (!dir.IsOpened()) return files;
  wxString name;
  for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_FILES | wxDIR_DIRS); more;
       more = dir.GetNext(&name)) {
    if (name.StartsWith(".")) continue;
    const wxString path = JoinPath(folder, name);
    if (wxFileName::FileExists(path)) files.emplace_back(name, path);
  }
  return files;
}

// The entries of a loaded map file: every member of every icon object in a
// top-level "icons" group, as "value|code".
void AppendIconMapEntries(const CXmlDocument& doc, wxArrayString& list) {
  for (CXmlElement* group : doc.m_root.m_children) {
    if (group->m_name != "icons") continue;
    for (CXmlElement* icon : group->m_children) {
      for (CXmlElement* member : icon->m_children) list.Add(member->m_value + "|" + icon->m_name);
    }
  }
}

// The icon glyph cache: "library|icon name" -> glyph. Only grows; a miss is
// kept as an empty glyph so a library's map files are read once per name.
std::map<wxString, wxString>& GlyphCache() {
  static std::map<wxString, wxString> cache;
  return cache;
}

struct JQueryUiIcon {
  const char* jqueryUi;
  const char* fontAwesome;
};

// jQuery UI icon numbers 0..173 of older project files: the jQuery UI class
// name (after "ui-icon-") and the older-set Font Awesome icon replacing it.
const JQueryUiIcon kJQueryUiIcons[] = {{"caret-1-n", "angle-up"},
                                       {"caret-1-ne", "angle-up"},
                                       {"caret-1-e", "angle-right"},
                                       {"caret-1-se", "angle-right"},
                                       {"caret-1-s", "angle-down"},
                                       {"caret-1-sw", "angle-down"},
                                       {"caret-1-w", "angle-left"},
                                       {"caret-1-nw", "angle-left"},
                                       {"caret-2-n-s", "sort"},
                                       {"caret-2-e-w", "exchange"},
                                       {"triangle-1-n", "caret-up"},
                                       {"triangle-1-ne", "caret-up"},
                                       {"triangle-1-e", "caret-right"},
                                       {"triangle-1-se", "caret-right"},
                                       {"triangle-1-s", "caret-down"},
                                       {"triangle-1-sw", "caret-down"},
                                       {"triangle-1-w", "caret-left"},
                                       {"triangle-1-nw", "caret-left"},
                                       {"triangle-2-n-s", "sort"},
                                       {"triangle-2-e-w", "arrows-h"},
                                       {"arrow-1-n", "arrow-up"},
                                       {"arrow-1-ne", "arrow-up"},
                                       {"arrow-1-e", "arrow-right"},
                                       {"arrow-1-se", "arrow-right"},
                                       {"arrow-1-s", "arrow-down"},
                                       {"arrow-1-sw", "arrow-down"},
                                       {"arrow-1-w", "arrow-left"},
                                       {"arrow-1-nw", "arrow-left"},
                                       {"arrow-2-n-s", "arrows-v"},
                                       {"arrow-2-ne-sw", "expand"},
                                       {"arrow-2-e-w", "arrows-h"},
                                       {"arrow-2-se-nw", "arrows-alt"},
                                       {"arrowstop-1-n", "chevron-up"},
                                       {"arrowstop-1-e", "chevron-right"},
                                       {"arrowstop-1-s", "chevron-down"},
                                       {"arrowstop-1-w", "chevron-left"},
                                       {"arrowthick-1-n", "arrow-up"},
                                       {"arrowthick-1-ne", "long-arrow-up"},
                                       {"arrowthick-1-e", "arrow-right"},
                                       {"arrowthick-1-se", "long-arrow-right"},
                                       {"arrowthick-1-s", "arrow-down"},
                                       {"arrowthick-1-sw", "long-arrow-down"},
                                       {"arrowthick-1-w", "arrow-left"},
                                       {"arrowthick-1-nw", "long-arrow-left"},
                                       {"arrowthick-2-n-s", "arrows-v"},
                                       {"arrowthick-2-ne-sw", "expand"},
                                       {"arrowthick-2-e-w", "arrows-h"},
                                       {"arrowthick-2-se-nw", "arrows-alt"},
                                       {"arrowthickstop-1-n", "chevron-circle-up"},
                                       {"arrowthickstop-1-e", "chevron-circle-right"},
                                       {"arrowthickstop-1-s", "chevron-circle-down"},
                                       {"arrowthickstop-1-w", "chevron-circle-left"},
                                       {"arrowreturnthick-1-w", "reply"},
                                       {"arrowreturnthick-1-n", "level-up"},
                                       {"arrowreturnthick-1-e", "share"},
                                       {"arrowreturnthick-1-s", "level-down"},
                                       {"arrowreturn-1-w", "caret-left"},
                                       {"arrowreturn-1-n", "caret-up"},
                                       {"arrowreturn-1-e", "caret-down"},
                                       {"arrowreturn-1-s", "caret-right"},
                                       {"arrowrefresh-1-w", "undo"},
                                       {"arrowrefresh-1-n", "undo"},
                                       {"arrowrefresh-1-e", "repeat"},
                                       {"arrowrefresh-1-s", "repeat"},
                                       {"arrow-4", "arrows"},
                                       {"arrow-4-diag", "arrows-alt"},
                                       {"extlink", "share-square-o"},
                                       {"newwin", "window-restore"},
                                       {"refresh", "refresh"},
                                       {"shuffle", "random"},
                                       {"transfer-e-w", "exchange"},
                                       {"transferthick-e-w", "exchange"},
                                       {"folder-collapsed", "folder"},
                                       {"folder-open", "folder-open"},
                                       {"document", "file"},
                                       {"document-b", "file-o"},
                                       {"note", "sticky-note-o"},
                                       {"mail-closed", "envelope-o"},
                                       {"mail-open", "envelope-open-o"},
                                       {"suitcase", "suitcase"},
                                       {"comment", "comment"},
                                       {"person", "user"},
                                       {"print", "print"},
                                       {"trash", "trash"},
                                       {"locked", "lock"},
                                       {"unlocked", "unlock"},
                                       {"bookmark", "bookmark"},
                                       {"tag", "tag"},
                                       {"home", "home"},
                                       {"flag", "flag"},
                                       {"calendar", "calendar"},
                                       {"cart", "shopping-cart"},
                                       {"pencil", "pencil"},
                                       {"clock", "clock-o"},
                                       {"disk", "save"},
                                       {"calculator", "calculator"},
                                       {"zoomin", "search-plus"},
                                       {"zoomout", "search-minus"},
                                       {"search", "search"},
                                       {"wrench", "wrench"},
                                       {"gear", "gear"},
                                       {"heart", "heart"},
                                       {"star", "star"},
                                       {"link", "link"},
                                       {"cancel", "ban"},
                                       {"plus", "plus"},
                                       {"plusthick", "plus"},
                                       {"minus", "minus"},
                                       {"minusthick", "minus"},
                                       {"close", "times"},
                                       {"closethick", "times"},
                                       {"key", "key"},
                                       {"lightbulb", "lightbulb-o"},
                                       {"scissors", "cut"},
                                       {"clipboard", "paste"},
                                       {"copy", "copy"},
                                       {"contact", "id-card-o"},
                                       {"image", "picture-o"},
                                       {"video", "film"},
                                       {"script", "code"},
                                       {"alert", "exclamation-triangle"},
                                       {"info", "info-circle"},
                                       {"notice", "exclamation"},
                                       {"help", "question"},
                                       {"check", "check"},
                                       {"bullet", "circle"},
                                       {"radio-off", "circle-o"},
                                       {"radio-on", "dot-circle-o"},
                                       {"pin-w", "map-pin"},
                                       {"pin-s", "thumb-tack"},
                                       {"play", "play"},
                                       {"pause", "pause"},
                                       {"seek-next", "forward"},
                                       {"seek-prev", "backward"},
                                       {"seek-end", "step-forward"},
                                       {"seek-start", "step-backward"},
                                       {"seek-first", "step-backward"},
                                       {"stop", "stop"},
                                       {"eject", "eject"},
                                       {"volume-off", "volume-off"},
                                       {"volume-on", "volume-up"},
                                       {"power", "power-off"},
                                       {"signal-diag", "rss"},
                                       {"signal", "signal"},
                                       {"battery-0", "battery-empty"},
                                       {"battery-1", "battery-quarter"},
                                       {"battery-2", "battery-half"},
                                       {"battery-3", "battery-full"},
                                       {"circle-plus", "plus-circle"},
                                       {"circle-minus", "minus-circle"},
                                       {"circle-close", "times-circle"},
                                       {"circle-triangle-e", "chevron-circle-right"},
                                       {"circle-triangle-s", "chevron-circle-down"},
                                       {"circle-triangle-w", "chevron-circle-left"},
                                       {"circle-triangle-n", "chevron-circle-up"},
                                       {"circle-arrow-e", "arrow-circle-right"},
                                       {"circle-arrow-s", "arrow-circle-down"},
                                       {"circle-arrow-w", "arrow-circle-left"},
                                       {"circle-arrow-n", "arrow-circle-up"},
                                       {"circle-zoomin", "search-plus"},
                                       {"circle-zoomout", "search-minus"},
                                       {"circle-check", "check-circle"},
                                       {"circlesmall-plus", "plus-square-o"},
                                       {"circlesmall-minus", "minus-square-o"},
                                       {"circlesmall-close", "times-circle-o"},
                                       {"squaresmall-plus", "plus-square"},
                                       {"squaresmall-minus", "minus-square"},
                                       {"squaresmall-close", "times-circle"},
                                       {"grip-dotted-vertical", "ellipsis-v"},
                                       {"grip-dotted-horizontal", "ellipsis-h"},
                                       {"grip-solid-vertical", "ellipsis-v"},
                                       {"grip-solid-horizontal", "ellipsis-h"},
                                       {"gripsmall-diagonal-se", "bars"},
                                       {"grip-diagonal-se", "bars"}};
constexpr int kJQueryUiIconCount = static_cast<int>(sizeof(kJQueryUiIcons) / sizeof(kJQueryUiIcons[0]));
static_assert(kJQueryUiIconCount == 174);

// Built on first use, kept until exit.
const wxArrayString& JQueryUiNames() {
  static const wxArrayString names = [] {
    wxArrayString list;
    for (const JQueryUiIcon& icon : kJQueryUiIcons) list.Add(wxString("ui-icon-") + icon.jqueryUi);
    return list;
  }();
  return names;
}

const wxArrayString& JQueryUiFontAwesomeNames() {
  static const wxArrayString names = [] {
    wxArrayString list;
    for (const JQueryUiIcon& icon : kJQueryUiIcons) list.Add(icon.fontAwesome);
    return list;
  }();
  return names;
}

}  // namespace

bool IsFontAwesome(const wxString& library) {
  return library == kFontAwesome || library == kFontAwesomeNoBlank;
}

bool IsMaterialIcons(const wxString& library) { return library == kMaterialIcons; }

bool IsMaterialIconsFamily(const wxString& library) {
  return library == kMaterialIcons || library == "Material Icons Outlined" ||
         library == "Material Icons Round" || library == "Material Icons Sharp";
}

wxString GetIconFontPath(const wxString& library, const wxString& filePart) {
  if (library == kFontAwesome) {
    const wxString path =
        JoinPath(JoinPath(LoomApp().GetAppFolder(), "fontawesome"), "fontawesome-webfont.svg");
    return wxFileName::FileExists(path) ? path : wxString();
  }
  const wxString folder = library == kMaterialIcons ? JoinPath(LoomApp().GetAppFolder(), "materialicons")
                                                    : LibraryFolder(library);
  for (const auto& [name, path] : VisibleFiles(folder)) {
    if (name.Contains(filePart)) return path;
  }
  return wxString();
}

wxString GetIconFontFaceName(const wxString& library) {
  if (library == kFontAwesome) return "FontAwesome";
  if (IsMaterialIconsFamily(library)) return library;
  static const std::map<wxString, wxString> known = {
      {"Linearicons Free", "Linearicons-Free"}, {"Captain Icon", "captainicon"},
      {"Fabric", "Fabric MDL2 Assets"},         {"Weather Icons", "Weather Icons Regular"},
      {"Payment Webfont", "payment-webfont"},
  };
  const auto it = known.find(library);
  if (it != known.end()) return it->second;
  const wxString path = GetIconFontPath(library, ".ttf");
  return path.empty() ? wxString() : ReadFontFaceName(path);
}

wxString GlyphOfCodeText(const wxString& code) {
  if (code.length() == 1) return code;
  unsigned long value = 0;
  if (code.empty() || !code.ToULong(&value, 16)) return wxString();
  if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return wxString();
  return wxString(wxUniChar(static_cast<unsigned>(value)));
}

bool ReadIconMapFile(const wxString& path, wxArrayString& list) {
  CXmlDocument doc;
  if (doc.LoadJSONFile(path) != kJsonOk) return false;
  AppendIconMapEntries(doc, list);
  return true;
}

bool ReadIconMapText(const wxString& text, wxArrayString& list) {
  CXmlDocument doc;
  if (doc.ParseJSON(text) != kJsonOk) return false;
  AppendIconMapEntries(doc, list);
  return true;
}

void GetIconList(const wxString& library, wxArrayString& list, int version) {
  if (IsFontAwesome(library)) {
    const int count = GetFontAwesomeIconCount(version);
    for (int i = 0; i < count; ++i)
      list.Add(
          wxString::Format("%s|%04x", FontAwesomeIconNameAt(i, version), FontAwesomeCodePointAt(i, version)));
    return;
  }
  if (IsMaterialIconsFamily(library)) {
    const int count = GetMaterialIconCount();
    for (int i = 0; i < count; ++i)
      list.Add(wxString::Format("%s|%04x", MaterialIcons[i].name, MaterialIcons[i].codePoint));
    return;
  }
  // Map files are not searched for in sub-folders; a name matching either
  // part is read once.
  for (const auto& [name, path] : VisibleFiles(LibraryFolder(library))) {
    if (name.Contains(".json") || name.Contains(".ijmap")) ReadIconMapFile(path, list);
  }
}

bool LookupIconCode(const wxString& library, const wxString& iconName, wxString& glyph) {
  for (const auto& [key, value] : GlyphCache()) {
    if (GetDelimitedField(key, 0) == library && GetDelimitedField(key, 1) == iconName) {
      glyph = value;
      return true;
    }
  }
  return false;
}

wxString ResolveCachedIconGlyph(const wxString& library, const wxString& iconName) {
  wxString glyph;
  if (LookupIconCode(library, iconName, glyph)) return glyph;
  wxArrayString list;
  GetIconList(library, list, 0);
  for (const wxString& entry : list) {
    if (GetDelimitedField(entry, 0) == iconName) {
      glyph = GlyphOfCodeText(GetDelimitedField(entry, 1));
      break;
    }
  }
  GlyphCache().emplace(library + "|" + iconName, glyph);
  return glyph;
}

wxString GetIconGlyph(const wxString& library, const wxString& iconName, int version) {
  if (IsFontAwesome(library)) return GetFontAwesomeGlyph(iconName, version);
  if (IsMaterialIcons(library)) return GetMaterialIconGlyph(iconName);
  return ResolveCachedIconGlyph(library, iconName);
}

namespace {
IconFontFace FaceOfStyle(int style) {
  switch (style) {
    case kFontAwesomeSolid:
      return {"Font Awesome 7 Free", 700};
    case kFontAwesomeRegular:
      return {"Font Awesome 7 Free", 400};
    case kFontAwesomeBrands:
      return {"Font Awesome 7 Brands", 400};
    default:
      return {"FontAwesome", 400};
  }
}
}  // namespace

IconFontFace GetIconDrawingFace(const wxString& library, const wxString& iconName, int version) {
  if (!IsFontAwesome(library)) return {GetIconFontFaceName(library), 400};
  if (version == 1) {
    const int row = FindFontAwesomeIcon(iconName, 1);
    if (row >= 0) return FaceOfStyle(FontAwesome7Icons[row].style);
  }
  return {"FontAwesome", 400};
}

IconFontFace GetIconGlyphFace(int code, bool material, int version) {
  if (material) return {kMaterialIcons, 400};
  if (version == 1) {
    for (const FontAwesomeIconEntry& row : FontAwesome7Icons) {
      if (row.codePoint == code) return FaceOfStyle(row.style);
    }
  }
  return {"FontAwesome", 400};
}

wxString GetJQueryUiIconName(int number) {
  if (number < 0 || number >= kJQueryUiIconCount) return wxString();
  return JQueryUiNames()[number];
}

wxString GetFontAwesomeIconName(int number) {
  if (number < 0 || number >= kJQueryUiIconCount) return wxString();
  return JQueryUiFontAwesomeNames()[number];
}
