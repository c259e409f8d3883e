#include "util/LanguageID.h"

namespace {

struct LanguageRow {
  const wchar_t* name;
  const wchar_t* code;
};

// Constant data: nothing to build at start-up, nothing to change later. Kept
// as projects know it: "mk" is on two rows and some names are spelt as they
// always were, because the stored codes must keep finding their rows.
constexpr LanguageRow kLanguages[CLanguageID::kCount] = {
    {L"Afrikaans", L"af"},
    {L"Albanian", L"sq"},
    {L"Arabic", L"ar"},
    {L"Arabic (Algeria)", L"ar-dz"},
    {L"Arabic (Bahrain)", L"ar-bh"},
    {L"Arabic (Egypt)", L"ar-eg"},
    {L"Arabic (Iraq)", L"ar-iq"},
    {L"Arabic (Jordan)", L"ar-jo"},
    {L"Arabic (Kuwait)", L"ar-kw"},
    {L"Arabic (Lebanon)", L"ar-lb"},
    {L"Arabic (Libya)", L"ar-ly"},
    {L"Arabic (Morocco)", L"ar-ma"},
    {L"Arabic (Oman)", L"ar-om"},
    {L"Arabic (Qatar)", L"ar-qa"},
    {L"Arabic (Saudi Arabia)", L"ar-sa"},
    {L"Arabic (Syria)", L"ar-se"},
    {L"Arabic (Tunisia)", L"ar-tn"},
    {L"Arabic (U.A.E.)", L"ar-ae"},
    {L"Arabic (Yemen)", L"ar-ye"},
    {L"Armenian", L"hy"},
    {L"Assamese", L"as"},
    {L"Azeri (Cyrillic)", L"az-az-cyrl"},
    {L"Azeri (Latin)", L"az-az-latn"},
    {L"Basque", L"eu"},
    {L"Belarusian", L"be"},
    {L"Bengali", L"bn"},
    {L"Bulgarian", L"bg"},
    {L"Catalan", L"ca"},
    {L"Chinese", L"zh"},
    {L"Chinese (PRC)", L"zh-cn"},
    {L"Chinese (Hong Kong SAR)", L"zh-hk"},
    {L"Chinese (Singapore)", L"zh-sg"},
    {L"Chinese (Taiwan)", L"zh-tw"},
    {L"Croatian", L"hr"},
    {L"Czech", L"cs"},
    {L"Danish", L"da"},
    {L"Divehi", L"div"},
    {L"Dutch (Belgium)", L"nl-be"},
    {L"Dutch (Netherlands)", L"nl"},
    {L"English", L"en"},
    {L"English (Australia)", L"en-au"},
    {L"English (Belize)", L"en-bz"},
    {L"English (Canada)", L"en-ca"},
    {L"English (Ireland)", L"en-ie"},
    {L"English (Jamaica)", L"en-jm"},
    {L"English (New Zealand)", L"en-nz"},
    {L"English (Philippines)", L"en-ph"},
    {L"English (South Africa)", L"en-za"},
    {L"English (Trinidad)", L"en-tt"},
    {L"English (United Kingdom)", L"en-gb"},
    {L"English (United States)", L"en-us"},
    {L"English (Zimbabwe)", L"en-zw"},
    {L"Estonian", L"et"},
    {L"Faeroese", L"fo"},
    {L"Farsi", L"fa"},
    {L"Finnish", L"fi"},
    {L"French (Belgium)", L"fr-be"},
    {L"French (Canada)", L"fr-ca"},
    {L"French (France)", L"fr"},
    {L"French (Luxembourg)", L"fr-lu"},
    {L"French (Monaco)", L"fr-mc"},
    {L"French (Switzerland)", L"fr-ch"},
    {L"FYRO Macedonian", L"mk"},
    {L"Gaelic", L"ga"},
    {L"Gaelic (Scots", L"gd"},
    {L"Galician", L"gl"},
    {L"Georgian", L"ka"},
    {L"German (Austria)", L"de-at"},
    {L"German (Germany)", L"de"},
    {L"German (Liechtenstein)", L"de-li"},
    {L"German (Luxembourg)", L"de-lu"},
    {L"German (Switzerland)", L"de-ch"},
    {L"Greek", L"el"},
    {L"Gujarati", L"gu"},
    {L"Hebrew", L"he"},
    {L"Hindi", L"hi"},
    {L"Hungarian", L"hu"},
    {L"Icelandic", L"is"},
    {L"Indonesian", L"id"},
    {L"Italian (Italy)", L"it"},
    {L"Italian (Switzerland)", L"it-ch"},
    {L"Japanese", L"ja"},
    {L"Kannada", L"kn"},
    {L"Kazakh", L"kk"},
    {L"Konkani", L"kok"},
    {L"Korean", L"ko"},
    {L"Latvian", L"lv"},
    {L"Lithuanian", L"lt"},
    {L"Macedonian (FYROM)", L"mk"},
    {L"Malayalam", L"ml"},
    {L"Malaysian", L"ms"},
    {L"Maltese", L"mt"},
    {L"Marathi", L"mr"},
    {L"Nepali (India)", L"ne"},
    {L"Norwegian", L"no"},
    {L"Norwegian (Bokmal)", L"nb-no"},
    {L"Norweigan (Nynorsk)", L"nn-no"},
    {L"Oriya", L"or"},
    {L"Polish", L"pl"},
    {L"Portuguese (Brazil)", L"pt-br"},
    {L"Portuguese (Portugal)", L"pt"},
    {L"Punjabi", L"pa"},
    {L"Romanian", L"ro"},
    {L"Russian", L"ru"},
    {L"Sanskrit", L"sa"},
    {L"Serbian (Cyrillic)", L"sr-cyrl"},
    {L"Serbian (Latin)", L"sr"},
    {L"Slovak", L"sk"},
    {L"Slovenian", L"sl"},
    {L"Spanish", L"es"},
    {L"Spanish (Argentina)", L"es-ar"},
    {L"Spanish (Bolivia)", L"es-bo"},
    {L"Spanish (Chile)", L"es-cl"},
    {L"Spanish (Colombia)", L"es-co"},
    {L"Spanish (Costa Rica)", L"es-cr"},
    {L"Spanish (Dominican Republic)", L"es-do"},
    {L"Spanish (Ecuador)", L"es-ec"},
    {L"Spanish (El Salvador)", L"es-sv"},
    {L"Spanish (Guatemala)", L"es-gt"},
    {L"Spanish (Honduras)", L"es-hn"},
    {L"Spanish (Mexico)", L"es-mx"},
    {L"Spanish (Nicaragua)", L"es-ni"},
    {L"Spanish (Panama)", L"es-pa"},
    {L"Spanish (Paraguay)", L"es-py"},
    {L"Spanish (Peru)", L"es-pe"},
    {L"Spanish (Puerto Rico)", L"es-pr"},
    {L"Spanish (Uruguay)", L"es-uy"},
    {L"Spanish (Venezuela)", L"es-ve"},
    {L"Sutu", L"sx"},
    {L"Swahili", L"sw"},
    {L"Swedish", L"sv"},
    {L"Swedish (Finland)", L"sv-fi"},
    {L"Syriac", L"syr"},
    {L"Tamil", L"ta"},
    {L"Tatar", L"tt"},
    {L"Telugu", L"te"},
    {L"Thai", L"th"},
    {L"Tswana", L"tn"},
    {L"Turkish", L"tr"},
    {L"Ukrainian", L"uk"},
    {L"Urdu", L"ur"},
    {L"Uzbek", L"uz"},
    {L"Uzbek (Cyrillic)", L"uz-uz-cyrl"},
    {L"Uzbek (Latin)", L"uz-uz-latn"},
    {L"Vietnamese", L"vi"},
    {L"Welsh", L"cy"},
    {L"Xhosa", L"xh"},
    {L"Yiddish", L"ji"},
    {L"Zulu", L"zu"},
};

// Target languages of the translation commands, with the short codes that
// translated page names and the site wizard use.
constexpr LanguageRow kTranslateLanguages[kTranslateLanguageCount] = {
    {L"English", L"en"},    {L"French", L"fr"},     {L"German", L"de"},    {L"Italian", L"it"},
    {L"Spanish", L"es"},    {L"Portuguese", L"pt"}, {L"Russian", L"ru"},   {L"Japanese", L"jp"},
    {L"Chinese", L"zh"},    {L"Korean", L"kr"},     {L"Arabic", L"ar"},    {L"Hindi", L"hi"},
    {L"Indonesian", L"id"}, {L"Malay", L"ms"},      {L"Thai", L"th"},      {L"Vietnamese", L"vi"},
    {L"Turkish", L"tr"},    {L"Greek", L"gr"},      {L"Hebrew", L"he"},    {L"Dutch", L"nl"},
    {L"Polish", L"pl"},     {L"Swedish", L"sv"},    {L"Danish", L"da"},    {L"Norwegian", L"no"},
    {L"Finnish", L"fi"},    {L"Czech", L"cz"},      {L"Hungarian", L"hu"}, {L"Romanian", L"ro"},
};
bool InRange(int index) { return index >= 0 && index < CLanguageID::kCount; }

}  // namespace

wxString CLanguageID::GetName(int index) const {
  return InRange(index) ? wxString(kLanguages[index].name) : wxString();
}

wxString CLanguageID::GetCode(int index) const {
  return InRange(index) ? wxString(kLanguages[index].code) : wxString();
}

wxArrayString CLanguageID::GetChoices() {
  wxArrayString choices;
  choices.Add("None");
  for (const LanguageRow& row : kLanguages) choices.Add(row.name);
  return choices;
}

int CLanguageID::FindChoice(const wxString& code) {
  if (code.empty()) return 0;
  int choice = 0;
  // Every row is compared; the last match wins ("mk" shows the later row).
  for (int i = 0; i < kCount; ++i) {
    if (code.IsSameAs(kLanguages[i].code, false)) choice = i + 1;
  }
  return choice;
}

wxString CLanguageID::CodeOfChoice(int choice) {
  if (choice < 1 || choice > kCount) return wxString();
  return kLanguages[choice - 1].code;
}

wxArrayString CLanguageID::GetCodes() {
  wxArrayString codes;
  for (const LanguageRow& row : kLanguages) codes.Add(row.code);
  return codes;
}

wxString CLanguageID::FindNameExact(const wxString& code) {
  // The first exact match wins ("mk" names the earlier row).
  for (const LanguageRow& row : kLanguages) {
    if (code == row.code) return row.name;
  }
  return wxString();
}

wxString GetTranslateLanguageName(int index) {
  const unsigned entry = static_cast<unsigned>(index);
  return entry < static_cast<unsigned>(kTranslateLanguageCount) ? wxString(kTranslateLanguages[entry].name)
                                                                : wxString("English");
}

wxString GetTranslateLanguageCode(int index) {
  const unsigned entry = static_cast<unsigned>(index);
  return entry < static_cast<unsigned>(kTranslateLanguageCount) ? wxString(kTranslateLanguages[entry].code)
                                                                : wxString("en");
}
