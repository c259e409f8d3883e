#include "util/CharacterSet.h"

#include "util/TextHelpers.h"

namespace {

// Constant data: nothing to build at start-up, nothing to change later.
constexpr const wchar_t* kCharsets[CCharacterSet::kCount] = {
    L"Arabic (ISO-8859-6)",
    L"Arabic (Windows-1256)",
    L"Baltic (Windows-1257)",
    L"Central European (ISO-8859-2)",
    L"Central European (Windows-1250)",
    L"Chinese Simplified (GB18030)",
    L"Chinese Simplified (GB2312)",
    L"Chinese Traditional (BIG5)",
    L"Cyrillic (ISO-8859-5)",
    L"Cyrillic (Windows-1251)",
    L"Cyrillic (KOI8-R)",
    L"Greek (ISO-8859-7)",
    L"Greek (Windows-1253)",
    L"Hebrew (ISO-8859-8)",
    L"Hebrew (Windows-1255)",
    L"Japanese (EUC-JP)",
    L"Japanese (ISO-2022-JP)",
    L"Japanese (SHIFT_JIS)",
    L"Korean (KSC5601)",
    L"Korean (EUC-KR)",
    L"Thai (Windows-874)",
    L"Turkish (ISO-8859-9)",
    L"Turkish (Windows-1254)",
    L"Unicode (UTF-8)",
    L"US (US-ASCII)",
    L"US/Western European (ISO-8859-1)",
    L"US/Western European (Windows-1252)",
    L"Vietnamese (Windows-1258)",
};

bool InRange(int index) { return index >= 0 && index < CCharacterSet::kCount; }

}  // namespace

wxString CCharacterSet::GetName(int index) const {
  return InRange(index) ? wxString(kCharsets[index]) : wxString();
}

wxString CCharacterSet::GetCharset(int index) const {
  return InRange(index) ? GetTextInParentheses(kCharsets[index]) : wxString();
}

wxArrayString CCharacterSet::GetChoices() {
  wxArrayString choices;
  choices.Add("None");
  for (const wchar_t* entry : kCharsets) choices.Add(entry);
  return choices;
}

int CCharacterSet::FindChoice(const wxString& charset) {
  if (charset.empty()) return 0;
  const CCharacterSet table;
  int choice = 0;
  // Every entry is compared; the last match wins.
  for (int i = 0; i < kCount; ++i) {
    if (table.GetCharset(i).IsSameAs(charset, false)) choice = i + 1;
  }
  return choice;
}

wxString CCharacterSet::CharsetOfChoice(int choice) {
  if (choice < 1 || choice > kCount) return wxString();
  return CCharacterSet().GetCharset(choice - 1);
}
