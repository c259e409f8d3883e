#pragma once
// CLanguageID: the program's list of human languages, 149 names with the
// language codes stored in projects and written into generated pages (page
// language, RSS feed language, subtitle tracks, alternate-language links).
// Beside it, the 28 target languages of the translation commands, each with
// a name and a short code, reached through GetTranslateLanguageName and
// GetTranslateLanguageCode.
//
// Both lists are kept exactly as projects and generated pages know them,
// oddities included (two rows share "mk"; the translation codes are the
// short forms the page names and the site wizard use), because stored codes
// must keep finding their row.

#include <wx/arrstr.h>
#include <wx/string.h>

class CLanguageID {
 public:
  static constexpr int kCount = 149;

  CLanguageID() = default;
  virtual ~CLanguageID() = default;

  int GetCount() const { return kCount; }
  // Name and code of row `index` (0 to 148; outside that range the empty
  // text).
  wxString GetName(int index) const;
  wxString GetCode(int index) const;

  // How the property lists of the page and the RSS feed use the table.
  // Choices: "None" first, then the 149 names; choice k >= 1 stands for row
  // k - 1.
  static wxArrayString GetChoices();
  // The choice to show for a stored code: the last row whose code equals it
  // ignoring case, as a choice index (row + 1); 0 ("None") when no row
  // matches or the code is empty.
  static int FindChoice(const wxString& code);
  // The code a picked choice stores: empty for "None" (0) and for an index
  // out of range, else the row's code.
  static wxString CodeOfChoice(int choice);
  // The 149 codes in table order (the editable code lists of the
  // alternate-language and subtitle dialogs).
  static wxArrayString GetCodes();
  // The name of the first row whose code equals `code` exactly (letter case
  // counts); empty when no row has it.
  static wxString FindNameExact(const wxString& code);
};

// Number of target languages of the translation commands.
constexpr int kTranslateLanguageCount = 28;

// Name of translation entry `index` when the index, taken as unsigned, is at
// most 27; "English" for any other index, negative ones included.
wxString GetTranslateLanguageName(int index);
// Code of translation entry `index` under the same rule; "en" otherwise.
wxString GetTranslateLanguageCode(int index);
