#include "util/FontAwesomeIcons.h"

// The generated tables (cmake/icon_tables.py): FontAwesome7Icons and
// FontAwesome4Icons with their code points from the shipped fonts.
#include "FontAwesomeTables.inc"

#include <cwchar>

namespace {

bool IsNewerSet(int version) { return version == 1; }

// Index of the first row named name in the version's table, or -1. Compares
// whole names, so "landmark-dome" does not find "landmark-dome ".
int FindRow(const wxString& name, int version) {
  const wchar_t* wanted = name.wc_str();
  const size_t length = name.length();
  if (IsNewerSet(version)) {
    for (int i = 0; i < kFontAwesome7IconCount; ++i) {
      const wchar_t* row = FontAwesome7Icons[i].name;
      if (std::wcslen(row) == length && std::wmemcmp(row, wanted, length) == 0) return i;
    }
  } else {
    for (int i = 0; i < kFontAwesome4IconCount; ++i) {
      const wchar_t* row = FontAwesome4Icons[i].name;
      if (std::wcslen(row) == length && std::wmemcmp(row, wanted, length) == 0) return i;
    }
  }
  return -1;
}

}  // namespace

int GetFontAwesomeIconCount(int version) {
  return IsNewerSet(version) ? kFontAwesome7IconCount : kFontAwesome4IconCount;
}

int FindFontAwesomeIcon(const wxString& name, int version) { return FindRow(name, version); }

const wchar_t* FontAwesomeIconNameAt(int index, int version) {
  if (index < 0 || index >= GetFontAwesomeIconCount(version)) return nullptr;
  return IsNewerSet(version) ? FontAwesome7Icons[index].name : FontAwesome4Icons[index].name;
}

int FontAwesomeCodePointAt(int index, int version) {
  if (index < 0 || index >= GetFontAwesomeIconCount(version)) return 0;
  return IsNewerSet(version) ? FontAwesome7Icons[index].codePoint : FontAwesome4Icons[index].codePoint;
}

int GetFontAwesomeCodePoint(const wxString& name, int version) {
  const int row = FindRow(name, version);
  return row < 0 ? kFontAwesomeDefaultCodePoint : FontAwesomeCodePointAt(row, version);
}

wxString GetFontAwesomeGlyph(const wxString& name, int version) {
  const int row = FindRow(name, version);
  if (row < 0) return wxString();
  return wxString(wxUniChar(static_cast<unsigned>(FontAwesomeCodePointAt(row, version))));
}

wxString MatchFontAwesomeIcon(const wxString& text) {
  if (FindRow(text, 1) >= 0) return text;
  for (const FontAwesomeIconEntry& row : FontAwesome7Icons) {
    if (wxString(row.name).Contains(text)) return row.name;
  }
  return "smile-o";
}

wxString GetFontAwesomeIconHtml(const wxString& name, int version, const wxString& extraClass) {
  wxString html = "<i class=\"fa fa-";
  if (IsNewerSet(version)) {
    const int row = FindRow(name, 1);
    if (row >= 0) {
      const FontAwesomeIconEntry& entry = FontAwesome7Icons[row];
      if (entry.style == kFontAwesomeRegular)
        html += "regular fa-";
      else if (entry.style == kFontAwesomeBrands)
        html += "brands fa-";
      html += entry.markupName ? entry.markupName : entry.name;
    }
  } else {
    html += name;
  }
  if (!extraClass.empty()) html += " " + extraClass;
  html += "\"></i>";
  return html;
}
