// The language list and the translation list: size, telling rows, code
// shape, the choice rules of the property lists and the exact-match name
// lookup, and the bounds of the translation functions.

#include "util/LanguageID.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

namespace {

TEST(LanguageID, HoldsTheListInItsOrder) {
  const CLanguageID table;
  ASSERT_EQ(table.GetCount(), 149);
  struct Row {
    int index;
    const char* name;
    const char* code;
  };
  const Row rows[] = {
      {0, "Afrikaans", "af"},
      {15, "Arabic (Syria)", "ar-se"},
      {21, "Azeri (Cyrillic)", "az-az-cyrl"},
      {39, "English", "en"},
      {49, "English (United Kingdom)", "en-gb"},
      {50, "English (United States)", "en-us"},
      {62, "FYRO Macedonian", "mk"},
      {64, "Gaelic (Scots", "gd"},
      {88, "Macedonian (FYROM)", "mk"},
      {96, "Norweigan (Nynorsk)", "nn-no"},
      {100, "Portuguese (Portugal)", "pt"},
      {105, "Serbian (Cyrillic)", "sr-cyrl"},
      {132, "Syriac", "syr"},
      {147, "Yiddish", "ji"},
      {148, "Zulu", "zu"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.index);
    EXPECT_EQ(table.GetName(r.index), r.name);
    EXPECT_EQ(table.GetCode(r.index), r.code);
  }
  // Codes: lower case, a subtag of letters, further subtags after "-"; names
  // unique; codes unique except "mk".
  std::set<wxString> names, codes;
  int duplicates = 0;
  for (int i = 0; i < table.GetCount(); ++i) {
    const wxString code = table.GetCode(i);
    EXPECT_FALSE(code.empty()) << i;
    EXPECT_EQ(code, code.Lower()) << i;
    EXPECT_FALSE(code.StartsWith("-") || code.EndsWith("-") || code.Contains("--")) << i;
    for (wxUniChar ch : code) EXPECT_TRUE((ch >= 'a' && ch <= 'z') || ch == '-') << i;
    names.insert(table.GetName(i));
    if (!codes.insert(code).second) ++duplicates;
  }
  EXPECT_EQ(names.size(), 149u);
  EXPECT_EQ(duplicates, 1);
  EXPECT_EQ(table.GetName(149), "");
  EXPECT_EQ(table.GetCode(-1), "");
}

TEST(LanguageID, ChoicesTakeTheLastRowIgnoringCase) {
  const wxArrayString choices = CLanguageID::GetChoices();
  ASSERT_EQ(choices.size(), 150u);
  EXPECT_EQ(choices[0], "None");
  EXPECT_EQ(choices[1], "Afrikaans");
  EXPECT_EQ(choices[149], "Zulu");

  struct Case {
    const char* stored;
    int choice;
  };
  const Case cases[] = {
      {"en-gb", 50}, {"EN-GB", 50}, {"mk", 89}, {"MK", 89},  {"zu", 149},
      {"", 0},       {"en_gb", 0},  {"xx", 0},  {"None", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    EXPECT_EQ(CLanguageID::FindChoice(c.stored), c.choice);
  }
  EXPECT_EQ(CLanguageID::CodeOfChoice(CLanguageID::FindChoice("EN-GB")), "en-gb");
  EXPECT_EQ(CLanguageID::CodeOfChoice(0), "");
  EXPECT_EQ(CLanguageID::CodeOfChoice(150), "");

  const wxArrayString codes = CLanguageID::GetCodes();
  ASSERT_EQ(codes.size(), 149u);
  EXPECT_EQ(codes[50], "en-us");
}

TEST(LanguageID, ExactNameLookupTakesTheFirstRow) {
  EXPECT_EQ(CLanguageID::FindNameExact("mk"), "FYRO Macedonian");
  EXPECT_EQ(CLanguageID::FindNameExact("en-us"), "English (United States)");
  EXPECT_EQ(CLanguageID::FindNameExact("EN-US"), "");
  EXPECT_EQ(CLanguageID::FindNameExact(""), "");
}

TEST(TranslateLanguages, InRangeEntriesAndEnglishOutside) {
  struct Case {
    int index;
    const char* name;
    const char* code;
  };
  const Case cases[] = {
      {0, "English", "en"},  {7, "Japanese", "jp"},   {9, "Korean", "kr"},        {17, "Greek", "gr"},
      {25, "Czech", "cz"},   {26, "Hungarian", "hu"}, {27, "Romanian", "ro"},     {28, "English", "en"},
      {30, "English", "en"}, {-1, "English", "en"},   {INT_MIN, "English", "en"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(GetTranslateLanguageName(c.index), c.name);
    EXPECT_EQ(GetTranslateLanguageCode(c.index), c.code);
  }
  std::set<wxString> names;
  for (int i = 0; i < kTranslateLanguageCount; ++i) names.insert(GetTranslateLanguageName(i));
  EXPECT_EQ(names.size(), 28u);
}

}  // namespace
