#include "util/StyleTables.h"

#include "support/TestHelpers.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sstream>
#include <string>
#include <vector>

namespace {

using loomtest::JsonString;

std::string Quoted(const wxString& path) { return "'" + path.ToStdString() + "'"; }


// Runs a script of tests/data/text with node, the JSON job on its standard
// input, bounded by `seconds`. Returns the exit status (124 on time-out).
int RunNode(const char* script, const std::string& job, int seconds, std::string* output) {
  loomtest::TempDir dir;
  if (!loomtest::WriteText(dir.File("job.json"), job)) return -1;
  return loomtest::RunCommand("timeout " + std::to_string(seconds) + " node " +
                                  Quoted(loomtest::DataPath(wxString("text/") + script)) + " < " +
                                  Quoted(dir.File("job.json")),
                              output);
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// --- Validation patterns ---------------------------------------------------------

TEST(ValidationRegex, FixedTexts) {
  for (int type : {0, 1, 2, 15, 16, -1, 17, 1000}) EXPECT_EQ(GetValidationRegex(type), "") << type;
  EXPECT_EQ(GetValidationRegex(5), "/^3[47][0-9]{13}$/");
  EXPECT_EQ(GetValidationRegex(9), "/^4[0-9]{12}(?:[0-9]{3})?$/");
  EXPECT_EQ(GetValidationRegex(12),
            "/(19|20)[0-9]{2}[- \\/.](0[1-9]|1[012])[- \\/.](0[1-9]|[12][0-9]|3[01])/");
  for (int type = 3; type <= 14; ++type) {
    const wxString pattern = GetValidationRegex(type);
    EXPECT_TRUE(pattern.StartsWith("/")) << type;
    EXPECT_TRUE(pattern.EndsWith("/") || pattern.EndsWith("/i")) << type;
  }
}

class NodeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LOOM_REQUIRE_TOOL("node");
    LOOM_REQUIRE_TOOL("timeout");
  }
};

// Each pattern compiled and run by a browser's regular-expression engine.
TEST_F(NodeTest, PatternsBehaveInTheBrowser) {
  struct Case {
    int type;
    const char* input;
    bool matches;
  } cases[] = {
      {3, "john.doe@example.com", true},
      {3, "J_Smith-2@mail.Example.co.uk", true},
      {3, "a@b.cd", true},
      {3, "x@localhost", false},
      {3, ".a@example.com", false},
      {3, "a.@example.com", false},
      {3, "a@-example.com", false},
      {3, "a@example.toolongtld", false},
      {3, "a b@example.com", false},
      {3, "a@@example.com", false},
      {4, "4111111111111111", true},
      {4, "378282246310005", true},
      {4, "5555555555554444", true},
      {4, "6011111111111117", true},
      {4, "30569309025904", true},
      {4, "1234567812345678", false},
      {5, "378282246310005", true},
      {5, "4111111111111111", false},
      {6, "30569309025904", true},
      {7, "6011111111111117", true},
      {8, "5555555555554444", true},
      {8, "5655555555554444", false},
      {9, "4111111111111", true},
      {9, "41111111111111", false},
      {10, "31/12/1999", true},
      {10, "on 01-02-2024 we", true},  // not anchored
      {10, "32/12/1999", false},
      {11, "12.31.2024", true},
      {11, "13.31.2024", false},
      {12, "2024/02/29", true},
      {12, "1899/02/28", false},
      {13, "192.168.1.254", true},
      {13, "256.1.1.1", false},
      {14, "https://example.com/page?x=1", true},
      {14, "http://user:pw@host:8080/", true},
      {14, "ftp://example.com", false},
  };
  std::string job = "[";
  for (const Case& c : cases) {
    if (job.size() > 1) job += ",";
    job += "[" + JsonString(GetValidationRegex(c.type).ToStdString()) + "," + JsonString(c.input) + "]";
  }
  job += "]";
  std::string output;
  ASSERT_EQ(RunNode("regex_oracle.js", job, 60, &output), 0) << output;
  const std::vector<std::string> results = Lines(output);
  ASSERT_EQ(results.size(), std::size(cases)) << output;
  for (size_t i = 0; i < results.size(); ++i) {
    EXPECT_EQ(results[i], cases[i].matches ? "1" : "0") << "type " << cases[i].type << ": " << cases[i].input;
  }
}

// The classic e-mail pattern below backtracks exponentially on a long bad
// address. Ours must accept exactly the same addresses (checked on every
// string of up to 8 characters over letters of each class, "_", "-", "." and
// "@") and answer long bad addresses at once.
TEST_F(NodeTest, EmailPatternIsTheClassicLanguageInLinearTime) {
  const std::string reference =
      R"(/^([0-9a-z]([-.\w]*[0-9a-z])*@(([0-9a-z])+([-\w]*[0-9a-z])*\.)+[a-z]{2,6})$/i)";
  struct Long {
    const char* prefix;
    const char* unit;
    int count;
    const char* suffix;
    bool matches;
  } longs[] = {
      {"a@", "a", 100000, "!", false},            // the classic freezer: a long domain label, then junk
      {"", "a", 100000, "!@example.com", false},  // a long local part, then junk
      {"a@", "a-", 50000, ".com!", false},
      {"a@", "a.", 50000, "a1", false},  // many labels, a bad top-level name
      {"", "a.", 50000, "a@example.com", true},
      {"a@", "ab.", 30000, "com", true},
  };
  std::string job = "{\"candidate\":" + JsonString(GetValidationRegex(kValidateEmail).ToStdString()) +
                    ",\"reference\":" + JsonString(reference) +
                    ",\"alphabet\":[\"a\",\"B\",\"1\",\"_\",\"-\",\".\",\"@\"],\"maxLength\":8,\"long\":[";
  for (size_t i = 0; i < std::size(longs); ++i) {
    if (i > 0) job += ",";
    job += "{\"prefix\":" + JsonString(longs[i].prefix) + ",\"unit\":" + JsonString(longs[i].unit) +
           ",\"count\":" + std::to_string(longs[i].count) + ",\"suffix\":" + JsonString(longs[i].suffix) +
           "}";
  }
  job += "]}";

  // The bound is generous: the whole job takes about a second; the classic
  // pattern would not finish the first long input in years.
  std::string output;
  const int status = RunNode("email_oracle.js", job, 120, &output);
  ASSERT_NE(status, 124) << "the e-mail pattern did not answer in time";
  ASSERT_EQ(status, 0) << output;
  const std::vector<std::string> lines = Lines(output);
  ASSERT_EQ(lines.size(), std::size(longs) + 1) << output.substr(0, 2000);  // no "differs" lines
  for (size_t i = 0; i < std::size(longs); ++i) {
    EXPECT_EQ(lines[i], "long " + std::to_string(i) + (longs[i].matches ? " 1" : " 0"));
  }
  EXPECT_EQ(lines.back(), "checked 6725601");
}

// --- Fonts, easings, currencies ------------------------------------------------------

TEST(WebSafeFonts, WholeNamesWithoutCase) {
  for (const char* yes : {"arial", "TIMES NEW ROMAN", "Wingdings", "ms sans serif", "Lucida Sans Unicode"}) {
    EXPECT_TRUE(IsWebSafeFont(yes)) << yes;
  }
  for (const char* no : {"Helvetica", "Arial Narrow", "Arial, Helvetica", " Arial", "", "Times"}) {
    EXPECT_FALSE(IsWebSafeFont(no)) << no;
  }
}

TEST(Easings, CssTableAndJQueryMapping) {
  EXPECT_EQ(GetCssEasing(0), "linear");
  EXPECT_EQ(GetCssEasing(1), "ease");
  EXPECT_EQ(GetCssEasing(4), "ease-in-out");
  EXPECT_EQ(GetCssEasing(13), "cubic-bezier(0.77, 0, 0.175, 1)");
  EXPECT_EQ(GetCssEasing(28), "cubic-bezier(0.68, -0.55, 0.265, 1.55)");
  EXPECT_EQ(GetCssEasing(29), "linear");
  EXPECT_EQ(GetCssEasing(-1), "linear");

  // Written as CSS wants them: four numbers with ", " between, each in its
  // shortest form (no trailing zeros, "1" and "0" without decimals).
  for (int i = 5; i < kCssEasingCount; ++i) {
    const std::string text = GetCssEasing(i).ToStdString();
    ASSERT_TRUE(text.starts_with("cubic-bezier(") && text.ends_with(")")) << text;
    std::string numbers = text.substr(13, text.size() - 14);
    int count = 0;
    for (size_t start = 0; start <= numbers.size(); ++count) {
      size_t end = numbers.find(", ", start);
      if (end == std::string::npos) end = numbers.size();
      const std::string number = numbers.substr(start, end - start);
      double value = 0;
      const auto parsed = std::from_chars(number.data(), number.data() + number.size(), value);
      EXPECT_TRUE(parsed.ec == std::errc() && parsed.ptr == number.data() + number.size()) << text;
      char shortest[32];
      const auto written = std::to_chars(shortest, shortest + sizeof shortest, value);
      EXPECT_EQ(std::string(shortest, written.ptr), number) << text;
      start = end + 2;
    }
    EXPECT_EQ(count, 4) << text;
  }

  struct Case {
    int jquery, css;
  } cases[] = {{1, 1},   {2, 1},   {3, 5},  {23, 25}, {24, 2}, {25, 3}, {26, 4},
               {27, 26}, {29, 28}, {30, 2}, {32, 4},  {0, 0},  {33, 0}, {-1, 0}};
  for (const Case& c : cases) EXPECT_EQ(JQueryEasingToCss(c.jquery), c.css) << c.jquery;
  // Quad to Circ keep their curves in order.
  for (int i = 3; i <= 23; ++i) EXPECT_EQ(JQueryEasingToCss(i), i + 2) << i;
  EXPECT_EQ(GetCssEasing(JQueryEasingToCss(32)), "ease-in-out");
}

TEST(Currency, SymbolsAsJavaScriptText) {
  struct Case {
    const char* code;
    const char* symbol;
  } cases[] = {
      {"USD", "$"},
      {"MXN", "$"},
      {"EUR", "\\u20AC"},
      {"GBP", "\\u00A3"},
      {"RUB", "\\u0440\\u0443\\u0431"},
      {"JPY", "\\u00A5"},
      {"CZK", "Kc"},
      {"SEK", "kr"},
      {"HUF", "Ft"},
      {"BRL", "R$"},
      {"ILS", "\\u20AA"},
      {"MYR", "RM"},
      {"PHP", "Php"},
      {"TWD", "NT$"},
      {"THB", "\\u0E3F"},
      {"TRY", "TL"},
      {"eur", ""},
      {"CHF", ""},
      {"", ""},
      {"USD ", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(GetCurrencySymbol(c.code), c.symbol) << c.code;
  EXPECT_EQ(GetCurrencySymbol("EUR").length(), 6u);
  EXPECT_EQ(GetCurrencySymbol("RUB").length(), 18u);
}

// --- HTTP dates --------------------------------------------------------------------

class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* zone) {
    const char* old = std::getenv("TZ");
    m_had = old != nullptr;
    if (m_had) m_old = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~ScopedTimeZone() {
    if (m_had)
      setenv("TZ", m_old.c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

 private:
  bool m_had = false;
  std::string m_old;
};

TEST(HttpDate, IsGmtWhateverTheLocalZone) {
  for (const char* zone : {"UTC", "America/New_York", "Asia/Kolkata", "Pacific/Kiritimati"}) {
    ScopedTimeZone tz(zone);
    EXPECT_EQ(FormatHttpDate(wxDateTime(static_cast<time_t>(784111777))), "Sun, 06 Nov 1994 08:49:37 GMT")
        << zone;
    EXPECT_EQ(FormatHttpDate(wxDateTime(static_cast<time_t>(0))), "Thu, 01 Jan 1970 00:00:00 GMT") << zone;
  }
  EXPECT_EQ(FormatHttpDate(wxDateTime()), "");
}

// Python's email.utils.formatdate(usegmt=True) writes the same format.
TEST(HttpDate, MatchesPythonsFormatdate) {
  LOOM_REQUIRE_TOOL("python3");
  const long long stamps[] = {0,          784111777,  951782400,    951868799,
                              1700000000, 2147483647, 2147483648LL, 4102444800LL,
                              1234567890, 86399,      -1000000000};
  std::string list;
  for (long long s : stamps) list += (list.empty() ? "" : ",") + std::to_string(s);
  std::string output;
  ASSERT_EQ(loomtest::RunCommand("python3 -c \"import email.utils\nfor t in [" + list +
                                     "]: print(email.utils.formatdate(t, usegmt=True))\"",
                                 &output),
            0);
  const std::vector<std::string> lines = Lines(output);
  ASSERT_EQ(lines.size(), std::size(stamps));
  ScopedTimeZone tz("Europe/Berlin");
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(FormatHttpDate(wxDateTime(static_cast<time_t>(stamps[i]))).ToStdString(), lines[i])
        << stamps[i];
  }
}

}  // namespace
