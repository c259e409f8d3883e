#pragma once
// CCharacterSet: the fixed list of character encodings a page (and the RSS
// feed object) may declare. Each entry is a display text, a language group
// followed by the charset name in parentheses; the charset name, the text
// inside the parentheses, is what projects store and generated pages write.
//
// The entries keep their listed order, which is not strictly alphabetical
// ("Cyrillic (KOI8-R)" follows "Cyrillic (Windows-1251)"), because the
// property lists offer them in that order.

#include <wx/arrstr.h>
#include <wx/string.h>

class CCharacterSet {
 public:
  static constexpr int kCount = 28;

  CCharacterSet() = default;
  virtual ~CCharacterSet() = default;

  int GetCount() const { return kCount; }
  // Display text of entry `index` (0 to 27; the index is not checked beyond
  // giving the empty text outside that range).
  wxString GetName(int index) const;
  // The charset name of entry `index`: the text inside the parentheses of
  // its display text, letter case as written ("UTF-8", "SHIFT_JIS").
  wxString GetCharset(int index) const;

  // How the property lists use the table, so that every list behaves alike.
  // Choices: "None" first, then the 28 display texts; choice k >= 1 stands
  // for entry k - 1.
  static wxArrayString GetChoices();
  // The choice to show for a stored charset name: the last entry whose
  // charset equals it ignoring case, as a choice index (entry + 1); 0
  // ("None") when none matches or the name is empty.
  static int FindChoice(const wxString& charset);
  // The charset name a picked choice stores: empty for "None" (0) and for an
  // index out of range, else the entry's charset name.
  static wxString CharsetOfChoice(int choice);
};
