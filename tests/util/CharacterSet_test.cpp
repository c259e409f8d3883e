// The character-set list: its size, order, the charset names taken from the
// display texts, and the choice rules the property lists share.

#include "util/CharacterSet.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(CharacterSet, HoldsTheListInItsOrder) {
  const CCharacterSet table;
  ASSERT_EQ(table.GetCount(), 28);
  struct Row {
    int index;
    const char* name;
    const char* charset;
  };
  const Row rows[] = {
      {0, "Arabic (ISO-8859-6)", "ISO-8859-6"},
      {5, "Chinese Simplified (GB18030)", "GB18030"},
      {9, "Cyrillic (Windows-1251)", "Windows-1251"},
      // Not alphabetical: KOI8-R after Windows-1251, EUC-KR after KSC5601.
      {10, "Cyrillic (KOI8-R)", "KOI8-R"},
      {17, "Japanese (SHIFT_JIS)", "SHIFT_JIS"},
      {18, "Korean (KSC5601)", "KSC5601"},
      {19, "Korean (EUC-KR)", "EUC-KR"},
      {23, "Unicode (UTF-8)", "UTF-8"},
      {24, "US (US-ASCII)", "US-ASCII"},
      {25, "US/Western European (ISO-8859-1)", "ISO-8859-1"},
      {27, "Vietnamese (Windows-1258)", "Windows-1258"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.index);
    EXPECT_EQ(table.GetName(r.index), r.name);
    EXPECT_EQ(table.GetCharset(r.index), r.charset);
  }
  // Every entry has a group, a charset in parentheses, and no two entries
  // share a display text or a charset.
  std::set<wxString> names, charsets;
  for (int i = 0; i < table.GetCount(); ++i) {
    const wxString name = table.GetName(i);
    EXPECT_TRUE(name.EndsWith(")")) << i;
    EXPECT_EQ(name.Find(" ("), static_cast<int>(name.length() - table.GetCharset(i).length() - 3)) << i;
    names.insert(name);
    charsets.insert(table.GetCharset(i).Lower());
  }
  EXPECT_EQ(names.size(), 28u);
  EXPECT_EQ(charsets.size(), 28u);
  // Outside the list: empty, not a crash.
  EXPECT_EQ(table.GetName(28), "");
  EXPECT_EQ(table.GetCharset(-1), "");
}

TEST(CharacterSet, ChoicesFollowTheStoredCharsetIgnoringCase) {
  const wxArrayString choices = CCharacterSet::GetChoices();
  ASSERT_EQ(choices.size(), 29u);
  EXPECT_EQ(choices[0], "None");
  EXPECT_EQ(choices[24], "Unicode (UTF-8)");

  struct Case {
    const char* stored;
    int choice;
  };
  const Case cases[] = {
      {"UTF-8", 24}, {"utf-8", 24}, {"shift_jis", 18}, {"koi8-r", 11}, {"windows-1252", 27},
      {"", 0},       {"UTF8", 0},   {"None", 0},       {" UTF-8", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    EXPECT_EQ(CCharacterSet::FindChoice(c.stored), c.choice);
  }
  // Picking a choice stores the charset name, "None" stores nothing.
  EXPECT_EQ(CCharacterSet::CharsetOfChoice(24), "UTF-8");
  EXPECT_EQ(CCharacterSet::CharsetOfChoice(CCharacterSet::FindChoice("utf-8")), "UTF-8");
  EXPECT_EQ(CCharacterSet::CharsetOfChoice(0), "");
  EXPECT_EQ(CCharacterSet::CharsetOfChoice(29), "");
  EXPECT_EQ(CCharacterSet::CharsetOfChoice(-3), "");
  // Every entry round-trips through its choice.
  for (int i = 0; i < 28; ++i) {
    EXPECT_EQ(CCharacterSet::FindChoice(CCharacterSet().GetCharset(i)), i + 1);
  }
}

}  // namespace
