#include "util/TextHelpers.h"

#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Switches the C library to a locale for one test and back afterwards.
class ScopedLocale {
 public:
  ScopedLocale(int category, const char* name) : m_category(category) {
    const char* old = std::setlocale(category, nullptr);
    m_old = old ? old : "C";
    m_ok = std::setlocale(category, name) != nullptr;
  }
  ~ScopedLocale() { std::setlocale(m_category, m_old.c_str()); }
  bool ok() const { return m_ok; }

 private:
  int m_category;
  std::string m_old;
  bool m_ok = false;
};

std::vector<wxString> ToVector(const wxArrayString& list) { return {list.begin(), list.end()}; }

// --- Fields ------------------------------------------------------------------

TEST(DelimitedField, ReadsFieldsByIndex) {
  struct Case {
    const char* text;
    int index;
    char separator;
    const char* expected;
  } cases[] = {
      {"a|b|c", 0, '|', "a"},
      {"a|b|c", 2, '|', "c"},
      {"a||c", 1, '|', ""},
      {"a||c", 2, '|', "c"},
      {"a|b", 5, '|', ""},
      {"|b", 0, '|', ""},
      {"|b", 1, '|', "b"},
      {"a|b|", 2, '|', ""},
      {"", 0, '|', ""},
      {"x,y,z", 1, ',', "y"},
      {"a|b", -1, '|', ""},
      {" a | b ", 1, '|', " b "},
      {"Home|index.html|_self", 1, '|', "index.html"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetDelimitedField(c.text, c.index, c.separator), c.expected) << c.text << " index " << c.index;
  }
}

TEST(DelimitedField, SetNormalisesEveryField) {
  struct Case {
    const char* text;
    int index;
    const char* value;
    const char* expected;
  } cases[] = {
      {"a | b' |c||", 1, "X", "a|X|c"},  // trimmed, quotes gone, trailing empties dropped
      {"a|b", 3, "X", "a|b"},            // beyond the fields: only rebuilt
      {"", 0, "X", ""},
      {"a|b|c", 0, " 'v' ", " 'v' |b|c"},  // the new value is taken as it is
      {"a||c", 1, "B", "a|B|c"},           // inner empty fields are kept
      {"a|b", 1, "", "a|"},
  };
  for (const Case& c : cases) {
    wxString text = c.text;
    SetDelimitedField(text, c.index, c.value);
    EXPECT_EQ(text, c.expected) << c.text;
  }
}

TEST(SplitTrimmed, FollowsTheTokenizerDefaultMode) {
  struct Case {
    const char* text;
    const char* delimiters;
    std::vector<wxString> expected;
  } cases[] = {
      {"a||c", "|", {"a", "", "c"}},
      {"|a", "|", {"", "a"}},
      {"a|b||", "|", {"a", "b"}},
      {"|||", "|", {""}},
      {"", "|", {}},
      {" 'x' , y ,z", ",", {"x", "y", "z"}},
      {"  a   b\tc ", " \t", {"a", "b", "c"}},  // white space: no empty pieces
      {"it's|o'k", "|", {"its", "ok"}},
  };
  for (const Case& c : cases) {
    wxArrayString pieces;
    pieces.Add("stale");
    const int count = SplitTrimmed(c.text, c.delimiters, pieces);
    EXPECT_EQ(count, static_cast<int>(c.expected.size())) << c.text;
    EXPECT_EQ(ToVector(pieces), c.expected) << c.text;
  }
}

TEST(JoinStrings, JoinsWithSeparator) {
  wxArrayString list;
  EXPECT_EQ(JoinStrings(list, ','), "");
  list.Add("a");
  EXPECT_EQ(JoinStrings(list, ','), "a");
  list.Add("");
  list.Add("c");
  EXPECT_EQ(JoinStrings(list, '|'), "a||c");
}

TEST(Search, FindCountAndBrackets) {
  EXPECT_EQ(FindCharFrom("a.b.c", '.', 2), 3);
  EXPECT_EQ(FindCharFrom("a.b.c", '.', 1), 1);
  EXPECT_EQ(FindCharFrom("a.b.c", '.', 9), -1);
  EXPECT_EQ(FindCharFrom("a.b.c", '.', 5), -1);
  EXPECT_EQ(FindCharFrom("a.b.c", '.', -4), 1);
  EXPECT_EQ(FindCharFrom("abc", '.', 0), -1);
  EXPECT_EQ(CountChar("a.b.c", '.'), 2);
  EXPECT_EQ(CountChar("", '.'), 0);

  struct Case {
    const char* text;
    const char* parentheses;
    const char* angles;
  } cases[] = {
      {"f(a)(b)", "a", "f(a)(b)"},
      {"none", "none", "none"},
      {"rgb(1, 2", "1, 2", "rgb(1, 2"},
      {"()", "", "()"},
      {"Name <a@b.c>", "Name <a@b.c>", "a@b.c"},
      {"x<y", "x<y", "y"},
      {"a)b(c)", "c", "a)b(c)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetTextInParentheses(c.text), c.parentheses) << c.text;
    EXPECT_EQ(GetTextInAngleBrackets(c.text), c.angles) << c.text;
  }
}

TEST(UniqueLists, AddOnlyNewItems) {
  wxArrayString list;
  EXPECT_TRUE(AddUniqueString(list, "Arial"));
  EXPECT_TRUE(AddUniqueString(list, "arial"));  // case-sensitive
  EXPECT_FALSE(AddUniqueString(list, "Arial"));
  EXPECT_EQ(list.GetCount(), 2u);

  wxArrayInt ints;
  AddUniqueInt(ints, 3);
  AddUniqueInt(ints, 3);
  AddUniqueInt(ints, -1);
  ASSERT_EQ(ints.GetCount(), 2u);
  EXPECT_EQ(ints[0], 3);
  EXPECT_EQ(ints[1], -1);
}

TEST(AppendCString, ConvertsWithTheLocale) {
  wxString text = "x";
  AppendCString(text, "abc");
  AppendCString(text, nullptr);
  EXPECT_EQ(text, "xabc");

  ScopedLocale utf8(LC_CTYPE, "C.UTF-8");
  if (!utf8.ok()) GTEST_SKIP() << "C.UTF-8 locale not available";
  wxString accented;
  AppendCString(accented, "caf\xC3\xA9");
  EXPECT_EQ(accented, wxString::FromUTF8("caf\xC3\xA9"));
}

// --- Numbers -------------------------------------------------------------------

struct FloatCase {
  int decimals;
  float value;
  const char* expected;
};

const FloatCase kFloatCases[] = {
    {2, 1.5f, "1.5"},           {3, 2.0f, "2"},         {2, -0.004f, "-0"},
    {0, 12.25f, "12"},          {2, 0.0f, "0"},         {1, 100.0f, "100"},
    {2, 0.125f, "0.12"},        {2, 0.375f, "0.38"},    {3, -1.25f, "-1.25"},
    {2, 1234567.0f, "1234567"}, {4, 0.0625f, "0.0625"}, {1, 0.05f, "0.1"},
    {-3, 7.75f, "8"},           {6, 0.1f, "0.1"},       {9, 0.1f, "0.100000001"},
};

// The oracle for every case is the C library's "%.*f" in the C locale, with the
// trailing zeros cut by hand.
std::string PrintfReference(int decimals, float value) {
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals < 0 ? 0 : decimals, static_cast<double>(value));
  std::string text = buffer;
  const size_t point = text.find('.');
  if (point == std::string::npos) return text;
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

TEST(Numbers, FloatToStringTrimsTheFraction) {
  ScopedLocale plain(LC_NUMERIC, "C");
  for (const FloatCase& c : kFloatCases) {
    EXPECT_EQ(FloatToString(c.decimals, c.value), c.expected) << c.decimals << " " << c.value;
    EXPECT_EQ(FloatToString(c.decimals, c.value).ToStdString(), PrintfReference(c.decimals, c.value));
  }
}

// Numbers go into CSS, scripts and files: a German desktop must still get a
// decimal point. The locale comes from the "locales" package (locale-gen
// de_DE.UTF-8); without it the test is skipped.
TEST(Numbers, IndependentOfTheNumericLocale) {
  ScopedLocale german(LC_ALL, "de_DE.UTF-8");
  if (!german.ok()) GTEST_SKIP() << "de_DE.UTF-8 locale not installed (locale-gen de_DE.UTF-8)";
  char probe[32];
  std::snprintf(probe, sizeof probe, "%.1f", 1.5);
  ASSERT_STREQ(probe, "1,5") << "the German locale is not in effect";

  for (const FloatCase& c : kFloatCases) {
    EXPECT_EQ(FloatToString(c.decimals, c.value), c.expected) << c.decimals << " " << c.value;
  }
  EXPECT_EQ(IntToString(1234567), "1234567");
  EXPECT_EQ(IntToString(-42), "-42");
}

TEST(Numbers, IntAndPercent) {
  EXPECT_EQ(IntToString(0), "0");
  EXPECT_EQ(IntToString(INT_MIN), "-2147483648");
  EXPECT_EQ(IntToString(INT_MAX), "2147483647");

  struct Case {
    int value, percent, expected;
  } cases[] = {
      {7, 50, 3},
      {-7, 50, -3},
      {7, 100, 7},
      {200, 150, 300},
      {1, 0, 0},
      {99, 33, 32},
      {-99, 33, -32},
      {INT_MAX, 100, INT_MAX},
      {2000000000, 200, INT_MAX},  // the product does not overflow; the result is capped
      {16777217, 100, 16777217},   // at 100 the value is returned as it is, not through a float
  };
  for (const auto& c : cases)
    EXPECT_EQ(ScalePercent(c.value, c.percent), c.expected) << c.value << "@" << c.percent;

  wxRect rect(10, -20, 30, 41);
  ScaleSizePercent(rect, 50);
  EXPECT_EQ(rect, wxRect(5, -10, 15, 20));
  ScaleSizePercent(rect, 100);
  EXPECT_EQ(rect, wxRect(5, -10, 15, 20));
}

TEST(Values, TrueFalseDigitsPrices) {
  EXPECT_TRUE(IsTrueString("TRUE"));
  EXPECT_TRUE(IsTrueString("True"));
  EXPECT_FALSE(IsTrueString("true "));
  EXPECT_FALSE(IsTrueString("1"));
  EXPECT_EQ(ParseTrueFalse("False"), 2);
  EXPECT_EQ(ParseTrueFalse("tRuE"), 1);
  EXPECT_EQ(ParseTrueFalse("yes"), 0);
  EXPECT_EQ(ParseTrueFalse(""), 0);

  EXPECT_TRUE(IsDigits(""));
  EXPECT_TRUE(IsDigits("0123456789"));
  EXPECT_FALSE(IsDigits("12a"));
  EXPECT_FALSE(IsDigits("-1"));
  EXPECT_FALSE(IsDigits(wxString::FromUTF8("\xD9\xA3")));  // Arabic-Indic three is no 0-9

  EXPECT_EQ(ExtractPriceDigits("$ 1'234.50 USD"), "1'234.50");
  EXPECT_EQ(ExtractPriceDigits("1,5 EUR"), "1,5");
  EXPECT_EQ(ExtractPriceDigits("free"), "");
}

// --- Case ----------------------------------------------------------------------

TEST(Case, ModesOfChangeCase) {
  struct Case {
    const char* text;
    int mode;
    const char* expected;
  } cases[] = {
      {"hELLO wORLD. how ARE you?fine", 5, "Hello world. How are you?fine"},
      {"jEAN-luc o'neil", 3, "Jean-Luc O'Neil"},
      {"abc 1x2y", 3, "Abc 1X2Y"},
      {"MiXeD 1!", 1, "MIXED 1!"},
      {"MiXeD 1!", 2, "mixed 1!"},
      {"MiXeD 1!", 4, "mIxEd 1!"},
      {"wow!  really? yes.no", 5, "Wow!  Really? Yes.no"},
      {"  ...hello", 5, "  ...Hello"},
      {"end.\nnext", 5, "End.\nNext"},
      {"Keep Me", 0, "Keep Me"},
      {"Keep Me", 6, "Keep Me"},
      {"Keep Me", -1, "Keep Me"},
      {"", 3, ""},
  };
  for (const Case& c : cases) {
    wxString text = c.text;
    ChangeCase(text, c.mode);
    EXPECT_EQ(text, c.expected) << c.text << " mode " << c.mode;
    wxString again = c.text;
    ChangeTextCase(again, c.mode);
    EXPECT_EQ(again, c.expected);
  }
  EXPECT_EQ(SentenceCase("already. lower"), "Already. Lower");
  EXPECT_EQ(ToggleCase("aB"), "Ab");
  EXPECT_EQ(CapitalizeEachWord("HELLO"), "Hello");
}

TEST(Case, NonAsciiLettersFollowTheLocale) {
  ScopedLocale utf8(LC_CTYPE, "C.UTF-8");
  if (!utf8.ok()) GTEST_SKIP() << "C.UTF-8 locale not available";
  const wxString elan = wxString::FromUTF8("\xC3\xA9lan \xC3\x89T\xC3\x89");  // "élan ÉTÉ"
  EXPECT_EQ(CapitalizeEachWord(elan), wxString::FromUTF8("\xC3\x89lan \xC3\x89t\xC3\xA9"));
  wxString upper = elan;
  ChangeCase(upper, kCaseUpper);
  EXPECT_EQ(upper, wxString::FromUTF8("\xC3\x89LAN \xC3\x89T\xC3\x89"));
  EXPECT_EQ(KeepAlphanumeric(wxString::FromUTF8("a-\xC3\xA9_1!")), wxString::FromUTF8("a\xC3\xA9"
                                                                                      "1"));
}

// --- Name filters ----------------------------------------------------------------

TEST(Names, FiltersMakeSafeNames) {
  wxString file = "My Page (1).html";
  MakeSafeFileName(file);
  EXPECT_EQ(file, "My_Page__1__html");

  wxString all = "&~!@$%^*()=,./';\"\\?><[]|#";
  ASSERT_EQ(all.length(), 25u);
  ReplaceSpecialChars(all);
  EXPECT_EQ(all, wxString(25, '_'));

  wxString kept = " -+:{}`a1";
  ReplaceSpecialChars(kept);
  EXPECT_EQ(kept, " -+:{}`a1");

  EXPECT_EQ(MakeIdentifier("my object-1 x"), "my_object_1_x");
  EXPECT_EQ(MakeCssName("Heading 1.big"), "Heading-1-big");
  EXPECT_EQ(KeepAlphanumeric("a-b_c 1.2"), "abc12");
  EXPECT_EQ(ReverseString("abc"), "cba");
  EXPECT_EQ(ReverseString(""), "");
}

TEST(Names, QuoteIfSpaces) {
  EXPECT_EQ(QuoteIfSpaces("Open Sans", false), "\"Open Sans\"");
  EXPECT_EQ(QuoteIfSpaces("Open Sans", true), "'Open Sans'");
  EXPECT_EQ(QuoteIfSpaces("Arial", false), "Arial");
  EXPECT_EQ(QuoteIfSpaces("Arial", true), "Arial");
  EXPECT_EQ(QuoteIfSpaces("Tab\tName"), "Tab\tName");  // only a blank counts
}

TEST(Names, TrimCharSets) {
  struct Case {
    const char* text;
    const char* set;
    const char* left;
    const char* right;
  } cases[] = {
      {"##a#", "#", "a#", "##a"}, {"####", "#", "", ""},
      {"", "#", "", ""},          {"xyzabczyx", "zyx", "abczyx", "xyzabc"},
      {"abc", "", "abc", "abc"},
  };
  for (const Case& c : cases) {
    wxString left = c.text, right = c.text;
    TrimLeftChars(left, c.set);
    TrimRightChars(right, c.set);
    EXPECT_EQ(left, c.left) << c.text;
    EXPECT_EQ(right, c.right) << c.text;
  }
}

// --- Parsers -----------------------------------------------------------------------

TEST(Parsers, CollectFontFamilies) {
  wxArrayString families;
  EXPECT_EQ(CollectFontFamilies("'Open Sans', Arial, 12px", ",", families), 3);
  EXPECT_EQ(ToVector(families), (std::vector<wxString>{"open sans", "arial", "px"}));

  // Added to, not replaced; duplicates and one-letter pieces are skipped;
  // double quotes and inner blanks stay.
  EXPECT_EQ(CollectFontFamilies("arial,,'',x, \"Times New\" ,''Roboto''", ",", families), 5);
  EXPECT_EQ(ToVector(families),
            (std::vector<wxString>{"open sans", "arial", "px", "\"times new\"", "roboto"}));

  wxArrayString empty;
  EXPECT_EQ(CollectFontFamilies("", ",", empty), 0);
}

TEST(Parsers, ParseItemColours) {
  wxColour first(1, 2, 3), second(4, 5, 6);

  wxString text = "Sale{20%,#FF0000,#FFFFFF}";
  EXPECT_EQ(ParseItemColours(text, first, second), "20%");
  EXPECT_EQ(text, "Sale");
  EXPECT_EQ(first, wxColour(255, 0, 0));
  EXPECT_EQ(second, wxColour(255, 255, 255));

  text = "A{1,#000000,#00ff00}";
  EXPECT_EQ(ParseItemColours(text, first, second), "1");
  EXPECT_EQ(text, "A");
  EXPECT_EQ(first, wxColour(0, 0, 0));
  EXPECT_EQ(second, wxColour(0, 255, 0));

  first.Set(1, 2, 3);
  second.Set(4, 5, 6);
  text = "Sale{20%}";
  EXPECT_EQ(ParseItemColours(text, first, second), "20%");
  EXPECT_EQ(text, "Sale");
  EXPECT_EQ(first, wxColour(1, 2, 3));  // untouched
  EXPECT_EQ(second, wxColour(4, 5, 6));

  for (const char* unchanged : {"Sale", "Sale}", "{x}y", ""}) {
    text = unchanged;
    EXPECT_EQ(ParseItemColours(text, first, second), "") << unchanged;
    EXPECT_EQ(text, unchanged);
  }

  // The last "{" opens the value; an unreadable colour gives an invalid one.
  text = "a{b}{5,#GGGGGG}";
  EXPECT_EQ(ParseItemColours(text, first, second), "5");
  EXPECT_EQ(text, "a{b}");
  EXPECT_FALSE(first.IsOk());
  EXPECT_FALSE(second.IsOk());
}

}  // namespace
