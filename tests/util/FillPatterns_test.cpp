// The fill-pattern list: names <-> numbers and the shape of the screen cells.
// The cell checks test each family's geometry (diagonals shift by one cell per
// row, verticals repeat their row, ...), so a mistyped row byte shows up.

#include "util/FillPatterns.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(FillPatterns, NamesRoundTripThroughNumbers) {
  const wxArrayString& names = FillPatternNames();
  ASSERT_EQ(names.size(), 48u);
  EXPECT_EQ(names[0], "5%");
  EXPECT_EQ(names[11], "90%");
  EXPECT_EQ(names[12], "Light downward diagonal");
  EXPECT_EQ(names[47], "Solid diamond");
  for (int i = 0; i < kFillPatternCount; ++i) {
    EXPECT_EQ(FillPatternNumber(names[i]), i) << names[i];
    EXPECT_EQ(FillPatternName(i), names[i]);
  }
  // All names differ, so the lookup by name is unambiguous.
  for (size_t i = 0; i < names.size(); ++i)
    for (size_t j = i + 1; j < names.size(); ++j) EXPECT_NE(names[i], names[j]);
  // The aliases are the same table.
  EXPECT_EQ(&PatternStyleNames(), &names);
  EXPECT_EQ(&PatternNames(), &names);
}

TEST(FillPatterns, UnknownNamesAndNumbers) {
  EXPECT_EQ(FillPatternNumber("light vertical"), -1);  // case-sensitive
  EXPECT_EQ(FillPatternNumber("Light vertical "), -1);
  EXPECT_EQ(FillPatternNumber(""), -1);
  EXPECT_EQ(FillPatternNumber("Light vertical"), 18);
  EXPECT_TRUE(FillPatternName(-1).empty());
  EXPECT_TRUE(FillPatternName(48).empty());
  EXPECT_EQ(FillPatternScreenRows(-1), nullptr);
  EXPECT_EQ(FillPatternScreenRows(48), nullptr);
  EXPECT_FALSE(FillPatternScreenCell(0, 8, 0));
  EXPECT_FALSE(FillPatternScreenCell(0, 0, -1));
}

bool Cell(const char* name, int x, int y) {
  return FillPatternScreenCell(FillPatternNumber(name), ((x % 8) + 8) % 8, ((y % 8) + 8) % 8);
}

int CountCells(const char* name) {
  int n = 0;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) n += Cell(name, x, y);
  return n;
}

// Every cell of the pattern satisfies cell(x, y) == rule(x, y).
void ExpectRule(const char* name, const std::function<bool(int, int)>& rule) {
  ASSERT_GE(FillPatternNumber(name), 0) << name;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) EXPECT_EQ(Cell(name, x, y), rule(x, y)) << name << " cell " << x << "," << y;
}

TEST(FillPatterns, ScreenCellsHaveTheirFamilyShape) {
  // Diagonals: a set cell continues one cell right (downward) or left
  // (upward) on the next row, wrapping at the cell's edges.
  for (const char* name : {"Light downward diagonal", "Dark downward diagonal", "Wide downward diagonal"})
    ExpectRule(name, [name](int x, int y) { return Cell(name, x + 1, y + 1); });
  for (const char* name : {"Light upward diagonal", "Dark upward diagonal", "Wide upward diagonal"})
    ExpectRule(name, [name](int x, int y) { return Cell(name, x - 1, y + 1); });
  // Verticals repeat row 0; horizontals have full or empty rows.
  for (const char* name : {"Light vertical", "Narrow vertical", "Dark vertical"})
    ExpectRule(name, [name](int x, int) { return Cell(name, x, 0); });
  for (const char* name : {"Light horizontal", "Narrow horizontal", "Dark horizontal"})
    ExpectRule(name, [name](int, int y) { return Cell(name, 0, y); });
  // Checker boards of one, two and four cells.
  ExpectRule("30%", [](int x, int y) { return (x + y) % 2 == 0; });
  ExpectRule("Small checker board", [](int x, int y) { return (x / 2 + y / 2) % 2 == 1; });
  ExpectRule("Large checker board", [](int x, int y) { return ((x + 7) % 8 < 4) == ((y + 3) % 8 < 4); });
  // The small grid: row 0 and row 4 full, columns 0 and 4 full.
  ExpectRule("Small grid", [](int x, int y) { return x % 4 == 0 || y % 4 == 0; });
  // Sparse patterns, by cell count.
  EXPECT_EQ(CountCells("5%"), 2);
  EXPECT_TRUE(Cell("5%", 0, 0));
  EXPECT_TRUE(Cell("5%", 4, 4));
  EXPECT_EQ(CountCells("10%"), 4);
  EXPECT_EQ(CountCells("20%"), 8);
  EXPECT_EQ(CountCells("25%"), 16);
  EXPECT_EQ(CountCells("90%"), 62);
  // The solid diamond is symmetric about column 4 (its tip is at row 4,
  // columns 1..7).
  ExpectRule("Solid diamond", [](int x, int y) { return x >= 1 && Cell("Solid diamond", 8 - x, y); });
}

}  // namespace
