// The built-in Material Icons table: fixed rows, exact lookups, and every code
// point a glyph of the shipped font (read with FreeType).
#include "util/MaterialIcons.h"

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <set>
#include <string>

namespace {

wxString BuildDataFolder() {
  wxFileName dir(wxStandardPaths::Get().GetExecutablePath());
  for (int up = 0; up < 6 && dir.GetDirCount() > 0; ++up) {
    const wxString candidate = dir.GetPath() + "/data";
    if (wxDirExists(candidate + "/materialicons")) return candidate;
    dir.RemoveLastDir();
  }
  return wxString();
}

struct TellingRow {
  int index;
  const char* name;
  int codePoint;
};

const TellingRow kTellingRows[] = {
    {0, "123", 0xEB8D},
    {1, "3d rotation", 0xE84D},
    {2, "abc", 0xEB94},
    {52, "bookmark outline", 0xE867},
    {55, "bookmark border", 0xE867},
    {175, "home", 0xE88A},
    {312, "search", 0xE8B6},
    {319, "settings", 0xE8B8},
    {466, "10k", 0xE951},
    {730, "add", 0xE145},
    {1742, "close", 0xE5CD},
    {1756, "menu", 0xE5D2},
    {2084, "person", 0xE7FD},
    {2180, "star", 0xE838},
    {2204, "u turn left", 0xEBA1},
};

}  // namespace

TEST(MaterialIcons, FixedRows) {
  EXPECT_EQ(GetMaterialIconCount(), 2205);
  for (const TellingRow& row : kTellingRows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(wxString(MaterialIcons[row.index].name), wxString(row.name));
    EXPECT_EQ(MaterialIcons[row.index].codePoint, row.codePoint);
    EXPECT_EQ(FindMaterialIcon(row.name), row.index);
    EXPECT_EQ(GetMaterialIconCodePoint(row.name), row.codePoint);
    EXPECT_EQ(GetMaterialIconCharAt(row.index), wxString(wxUniChar(row.codePoint)));
  }
  EXPECT_EQ(GetMaterialIconGlyph("3d rotation"), wxString(wxUniChar(0xE84D)));
}

TEST(MaterialIcons, ExactComparison) {
  EXPECT_EQ(FindMaterialIcon("home"), 175);
  EXPECT_EQ(GetMaterialIconCodePoint("home"), 59530);
  for (const char* name : {"Home", "3d_rotation", "account_balance", "", " home", "home "}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(FindMaterialIcon(name), -1);
    EXPECT_EQ(GetMaterialIconCodePoint(name), 59530);
    EXPECT_TRUE(GetMaterialIconChar(name).empty());
  }
  EXPECT_TRUE(GetMaterialIconCharAt(-1).empty());
  EXPECT_TRUE(GetMaterialIconCharAt(2205).empty());
}

TEST(MaterialIcons, TwoNamesOfOneGlyph) {
  EXPECT_EQ(GetMaterialIconCodePoint("bookmark outline"), GetMaterialIconCodePoint("bookmark border"));
  EXPECT_EQ(FindMaterialIcon("bookmark outline"), 52);
  EXPECT_EQ(FindMaterialIcon("bookmark border"), 55);
  EXPECT_EQ(GetMaterialIconCodePoint("favorite border"), GetMaterialIconCodePoint("favorite outline"));
  EXPECT_EQ(GetMaterialIconCodePoint("directions boat"), GetMaterialIconCodePoint("directions ferry"));
}

TEST(MaterialIcons, NamesAndCodePointsAreWellFormed) {
  std::set<std::wstring> names;
  for (const MaterialIconEntry& row : MaterialIcons) {
    const std::wstring name = row.name;
    EXPECT_TRUE(names.insert(name).second) << "duplicate " << wxString(row.name);
    EXPECT_FALSE(name.empty());
    EXPECT_NE(name.front(), L' ');
    EXPECT_NE(name.back(), L' ');
    EXPECT_EQ(name.find(L"  "), std::wstring::npos);
    for (wchar_t c : name)
      EXPECT_TRUE((c >= L'a' && c <= L'z') || (c >= L'0' && c <= L'9') || c == L' ') << wxString(row.name);
    EXPECT_GE(row.codePoint, 0xE000) << wxString(row.name);
    EXPECT_LE(row.codePoint, 0xF8FF) << wxString(row.name);
  }
}

TEST(MaterialIcons, CodePointsAreGlyphsOfTheShippedFont) {
  const wxString data = BuildDataFolder();
  ASSERT_FALSE(data.empty()) << "no data/materialicons above the test program";
  FT_Library library;
  ASSERT_EQ(FT_Init_FreeType(&library), 0);
  FT_Face face;
  const std::string path = (data + "/materialicons/MaterialIcons-Regular.ttf").ToStdString();
  ASSERT_EQ(FT_New_Face(library, path.c_str(), 0, &face), 0) << path;
  for (const MaterialIconEntry& row : MaterialIcons)
    EXPECT_NE(FT_Get_Char_Index(face, row.codePoint), 0u) << wxString(row.name);
  FT_Done_Face(face);
  FT_Done_FreeType(library);
}
