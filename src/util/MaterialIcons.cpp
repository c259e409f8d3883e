#include "util/MaterialIcons.h"

// The generated table (cmake/icon_tables.py): MaterialIcons with the code
// points of the shipped Material Icons font.
#include "MaterialIconsTable.inc"

#include <cwchar>

int GetMaterialIconCount() { return kMaterialIconCount; }

int FindMaterialIcon(const wxString& name) {
  const wchar_t* wanted = name.wc_str();
  const size_t length = name.length();
  for (int i = 0; i < kMaterialIconCount; ++i) {
    const wchar_t* row = MaterialIcons[i].name;
    if (std::wcslen(row) == length && std::wmemcmp(row, wanted, length) == 0) return i;
  }
  return -1;
}

wxString GetMaterialIconCharAt(int index) {
  if (index < 0 || index >= kMaterialIconCount) return wxString();
  return wxString(wxUniChar(static_cast<unsigned>(MaterialIcons[index].codePoint)));
}

wxString GetMaterialIconChar(const wxString& name) { return GetMaterialIconCharAt(FindMaterialIcon(name)); }

int GetMaterialIconCodePoint(const wxString& name) {
  const int row = FindMaterialIcon(name);
  return row < 0 ? kMaterialDefaultCodePoint : MaterialIcons[row].codePoint;
}
