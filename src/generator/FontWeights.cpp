// Web-font weights and icon-font files: the weight hidden in a font name
// ("Roboto Light" is Roboto at 300), the name of a weight for file and face
// names, and the local @font-face entries of the icon fonts a page uses.
#include "generator/HtmlGenerator.h"

#include "util/Files.h"
#include "util/IconFonts.h"
#include "util/LoomAppServices.h"

#include <wx/dir.h>

namespace {

// Style words of font names and their weights, in the order they are tried:
// a later match overrides an earlier one, and the longer words come before
// the words they end with (" ExtraLight" before " Light").
const struct {
  const char* suffix;
  const char* weight;
} kWeightSuffixes[] = {
    {" Thin", "100"},      {" ExtraLight", "200"}, {" Extralight", "200"}, {" Light", "300"},
    {" Medium", "500"},    {" SemiBold", "600"},   {" Semibold", "600"},   {" Bold", "700"},
    {" ExtraBold", "800"}, {" Extrabold", "800"},  {" Heavy", "900"},      {" Black", "900"},
};

// The slots of a local @font-face entry, in the entry's order after the name.
enum FontFileSlot { kEot, kSvg, kTrueType, kWoff, kWoff2, kSlotCount };

// Which slot a file of an icon library fills, by its lower-cased name; -1 for
// files that are no font.
int SlotOfFontFile(const wxString& name) {
  const wxString lower = name.Lower();
  if (lower.Contains(".eot")) return kEot;
  if (lower.Contains(".svg")) return kSvg;
  if (lower.Contains(".ttf") || lower.Contains(".otf")) return kTrueType;
  if (lower.Contains(".woff2")) return kWoff2;
  if (lower.Contains(".woff")) return kWoff;
  return -1;
}

}  // namespace

void SplitFontWeight(wxString& fontName, wxString& weight) {
  fontName.Replace(" Italic", "");
  for (const auto& entry : kWeightSuffixes) {
    if (fontName.Replace(entry.suffix, "") > 0) weight = entry.weight;
  }
  if (weight.empty()) weight = "400";
}

wxString GetFontWeightName(int weight) {
  switch (weight) {
    case 100:
      return "Thin";
    case 200:
      return "ExtraLight";
    case 300:
      return "Light";
    case 500:
      return "Medium";
    case 600:
      return "SemiBold";
    case 700:
      return "Bold";
    case 800:
      return "ExtraBold";
    case 900:
      return "Heavy";
    default:
      return wxString();
  }
}

void CHtmlGenerator::AddIconFontFiles() {
  for (const wxString& name : m_iconFonts) {
    if (name == "Font Awesome") continue;  // has style sheets of its own
    // A name that is not a single folder name names no library; one holding
    // "|" would break the fields of the entry.
    wxString folder;
    if (name.Contains("|")) continue;
    if (IsMaterialIcons(name)) {
      folder = LoomApp().GetAppFolder() + "/materialicons";
    } else if (!SafeJoinPath(LoomApp().GetUserFolder() + "/iconlibraries", name, folder)) {
      continue;
    }

    wxString paths[kSlotCount];
    wxDir dir;
    if (wxDir::Exists(folder) && dir.Open(folder)) {
      wxString file;
      for (bool more = dir.GetFirst(&file, "*.*", wxDIR_FILES); more; more = dir.GetNext(&file)) {
        const int slot = SlotOfFontFile(file);
        if (slot >= 0) paths[slot] = folder + "/" + file;
      }
    }
    m_fontFaceFonts.Add(name + "|" + paths[kEot] + "|" + paths[kSvg] + "|" + paths[kTrueType] + "|" +
                        paths[kWoff] + "|" + paths[kWoff2]);
  }
}
