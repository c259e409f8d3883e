#include "imaging/SvgPath.h"
#include "imaging/ImagingHooks.h"

#include "support/TestHelpers.h"

#include <gtest/gtest.h>
#include <wx/graphics.h>

#include <cstring>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Parsed {
  std::vector<int> commands;
  std::vector<double> values;
  std::string error;   // empty when the text was read in full
  long position = -1;  // where the cursor stood after the call
};

Parsed Parse(const std::string& text) {
  Parsed p;
  const char* cursor = text.data();
  try {
    ParseSvgPathData(cursor, text.data() + text.size(), p.commands, p.values);
  } catch (const std::runtime_error& e) {
    p.error = e.what();
  }
  p.position = cursor - text.data();
  return p;
}

// Collects what SetPathData reports instead of showing a message box.
class ReporterGuard {
 public:
  ReporterGuard() {
    ImagingHooks().svgPathErrorReporter = [this](const wxString& message, const wxString& caption) {
      messages.push_back(message);
      captions.push_back(caption);
    };
  }
  ~ReporterGuard() { ImagingHooks().svgPathErrorReporter = nullptr; }
  std::vector<wxString> messages;
  std::vector<wxString> captions;
};

// --- reading ----------------------------------------------------------------

TEST(SvgPathRead, CodesAndNumbers) {
  struct Case {
    const char* text;
    std::vector<int> commands;
    std::vector<double> values;
  } cases[] = {
      {"M10,20L30,40", {0, 2}, {10, 20, 30, 40}},
      {"M 10 20 30 40 50 60", {0, 2, 2}, {10, 20, 30, 40, 50, 60}},
      {"m 1 2 3 4", {1, 3}, {1, 2, 3, 4}},
      {"M10-20", {0}, {10, -20}},
      {"M.5.5", {0}, {0.5, 0.5}},
      {"M 1.5e2,3", {0}, {150, 3}},
      {"M 1.5E-1 +2.", {0}, {0.15, 2}},
      {"M -.5,-.25", {0}, {-0.5, -0.25}},
      {"H 5,,,6", {4, 4}, {5, 6}},
      {"h1v2V3", {5, 7, 6}, {1, 2, 3}},
      {"", {}, {}},
      {" \t\r\n\f\v", {}, {}},
      {"Zz", {18, 18}, {}},
      {"M0 0C1 2 3 4 5 6 7 8 9 10 11 12", {0, 10, 10}, {0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
      {"c1,2,3,4,5,6s7 8 9 10q1 2 3 4t5 6T7 8Q1 1 2 2S3 3 4 4",
       {11, 13, 15, 17, 16, 14, 12},
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2, 3, 4, 5, 6, 7, 8, 1, 1, 2, 2, 3, 3, 4, 4}},
      {"A 5 5 0 0 1 10 0 a1,2,3,4,5,6,7", {8, 9}, {5, 5, 0, 0, 1, 10, 0, 1, 2, 3, 4, 5, 6, 7}},
      {"L1 2\n3 4 Z m1 1", {2, 2, 18, 1}, {1, 2, 3, 4, 1, 1}},
  };
  for (const Case& c : cases) {
    const Parsed p = Parse(c.text);
    EXPECT_EQ(p.error, "") << c.text;
    EXPECT_EQ(p.commands, c.commands) << c.text;
    EXPECT_EQ(p.values, c.values) << c.text;
  }
}

TEST(SvgPathRead, ErrorsWithPositionAndKeptSegments) {
  struct Case {
    const char* text;
    long at;
    const char* message;
    std::vector<int> kept;
    std::vector<double> keptValues;
  } cases[] = {
      {"M 1e2,3", 3, "expected comma or whitespace before y coordinate, but \"e\" found", {}, {}},
      {"M 10", 4, "expected comma or whitespace before y coordinate", {}, {}},
      {"M 10,,20", 6, "expected y coordinate", {}, {}},
      {"M 10, ,20", 7, "expected y coordinate", {}, {}},
      {"X", 0, "unexpected command \"X\"", {}, {}},
      {"10 20", 0, "unexpected command \"1\"", {}, {}},
      {"C 1 2 3 4", 9, "expected comma of whitespace after coordinate", {}, {}},
      {"M 0 0 H", 7, "failure to read number, something wrong here", {0}, {0, 0}},
      {"M 0 0 A 5 5 0 0 1 10 0 1 2",
       26,
       "expected comma of whitespace after coordinate",
       {0, 8},
       {0, 0, 5, 5, 0, 0, 1, 10, 0}},
      {"M 1 2 L 3 4 5", 13, "expected comma or whitespace before y coordinate", {0, 2}, {1, 2, 3, 4}},
      {"M ,1", 2, "expected x coordinate", {}, {}},
      {"M 1 2.5e", 8, "expected y coordinate", {}, {}},
      {"M 1.5e+", 7, "expected x coordinate", {}, {}},
      {"L 1 2 +", 7, "expected x coordinate", {2}, {1, 2}},
      {"M 0 0 L 1 1 Q 1 2", 17, "expected comma of whitespace after coordinate", {0, 2}, {0, 0, 1, 1}},
      {"M 0 0 z k", 8, "unexpected command \"k\"", {0, 18}, {0, 0}},
      {"M 1 2 .", 7, "expected x coordinate", {0}, {1, 2}},
  };
  for (const Case& c : cases) {
    const Parsed p = Parse(c.text);
    EXPECT_EQ(p.error, "failure to read svg path at " + std::to_string(c.at) + ": " + c.message) << c.text;
    EXPECT_EQ(p.commands, c.kept) << c.text;
    EXPECT_EQ(p.values, c.keptValues) << c.text;
  }
}

TEST(SvgPathRead, NumberReaderMessages) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"", "failure to read number, something wrong here"},
      {"   ", "failure to read number, something wrong here"},
      {"1.5e", "failure to read number, expected power after exponent symbol"},
      {"1.5e-", "failure to read number, expected digits after sign"},
      {"-", "failure to convert from string \"-\" to double"},
      {".", "failure to convert from string \".\" to double"},
      {"1.5ex", "failure to convert from string \"1.5e\" to double"},
      {"1.5e999", "failure to convert from string \"1.5e999\" to double"},
  };
  for (const Case& c : cases) {
    const char* cursor = c.text;
    try {
      ReadSvgNumber(cursor, c.text + std::strlen(c.text));
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), c.message) << c.text;
    }
  }

  // "1e5" ends before the "e", the cursor standing on it.
  const char* text = "1e5";
  const char* cursor = text;
  EXPECT_EQ(ReadSvgNumber(cursor, text + 3), 1.0);
  EXPECT_EQ(cursor, text + 1);
}

TEST(SvgPathRead, StringToDoubleMatchesTheCLocaleReader) {
  for (const char* ok : {"5.", "-0.25", "+3", "1.5e2", "0.000001", "123456789.125"}) {
    std::istringstream reference(ok);
    reference.imbue(std::locale::classic());
    double expected = 0;
    reference >> expected;
    EXPECT_EQ(SvgStringToDouble(ok), expected) << ok;
  }
  for (const char* bad : {"", "+", ".", "1.5e", "1,5", "1 ", "x"}) {
    EXPECT_THROW(SvgStringToDouble(bad), std::runtime_error) << bad;
  }
}

TEST(SvgPathRead, NumberFollowsStepsOverSeparators) {
  const char* text = " ,, \t-1";
  const char* cursor = text;
  EXPECT_TRUE(SvgNumberFollows(cursor, text + std::strlen(text)));
  EXPECT_EQ(*cursor, '-');
  const char* other = ", L";
  cursor = other;
  EXPECT_FALSE(SvgNumberFollows(cursor, other + 3));
  EXPECT_EQ(*cursor, 'L');
}

// --- CSvgPath -----------------------------------------------------------------

TEST(SvgPath, SetPathDataReplacesSegmentsAndKeepsViewBox) {
  ReporterGuard reports;
  CSvgPath path;
  EXPECT_EQ(path.m_opacity, 1.0);
  EXPECT_EQ(path.m_viewWidth, 0.0);
  path.m_opacity = 0.5;
  path.m_viewX = 1;
  path.m_viewWidth = 100;
  ASSERT_TRUE(path.SetPathData("M10,20L30,40"));
  ASSERT_TRUE(path.SetPathData("m 1 2 3 4"));
  EXPECT_EQ(path.m_commands, (std::vector<int>{1, 3}));
  EXPECT_EQ(path.m_values, (std::vector<double>{1, 2, 3, 4}));
  EXPECT_EQ(path.m_opacity, 0.5);
  EXPECT_EQ(path.m_viewX, 1.0);
  EXPECT_EQ(path.m_viewWidth, 100.0);
  EXPECT_TRUE(reports.messages.empty());

  EXPECT_TRUE(path.SetPathData(""));
  EXPECT_TRUE(path.m_commands.empty());
  EXPECT_TRUE(path.m_values.empty());
}

TEST(SvgPath, ErrorIsReportedOnceAndCompleteSegmentsStay) {
  ReporterGuard reports;
  CSvgPath path;
  EXPECT_FALSE(path.SetPathData("M 0 0 A 5 5 0 0 1 10 0 1 2"));
  ASSERT_EQ(reports.messages.size(), 1u);
  EXPECT_EQ(reports.messages[0],
            "failure to read svg path at 26: expected comma of whitespace after coordinate");
  EXPECT_EQ(reports.captions[0], "Parse SVG Path");
  EXPECT_EQ(path.m_commands, (std::vector<int>{0, 8}));
  EXPECT_EQ(path.m_values.size(), 9u);

  // Every stored code has exactly its numbers, whatever the error.
  for (const char* text : {"C 1 2 3 4", "M 0 0 H", "M 1 2 L 3 4 5", "q 1 2 3", "M0 0 T", "X"}) {
    EXPECT_FALSE(path.SetPathData(text)) << text;
    size_t needed = 0;
    for (int code : path.m_commands) needed += SvgPathValueCount(code);
    EXPECT_EQ(needed, path.m_values.size()) << text;
  }
}

TEST(SvgPath, TextThatIsNoPathDataFails) {
  ReporterGuard reports;
  CSvgPath path;
  // Whatever the locale makes of a non-ASCII letter, it is no command.
  EXPECT_FALSE(path.SetPathData(wxString::FromUTF8("M 0 0 L 1 1 \xC3\xA9")));
  ASSERT_EQ(reports.messages.size(), 1u);
  EXPECT_FALSE(reports.messages[0].empty());
  EXPECT_TRUE(reports.messages[0].StartsWith("failure to read svg path at "));
}

TEST(SvgPath, TextEndsAtFirstNul) {
  ReporterGuard reports;
  CSvgPath path;
  wxString text("M 1 2");
  text += wxUniChar(0);
  text += "X";
  EXPECT_TRUE(path.SetPathData(text));
  EXPECT_EQ(path.m_commands, (std::vector<int>{0}));
}

TEST(SvgPath, CopyCloneAndDynamicCreation) {
  CSvgPath path;
  ASSERT_TRUE(path.SetPathData("M 0 0 L 1 2 Z"));
  path.m_opacity = 0.25;
  path.m_viewHeight = 7;
  std::unique_ptr<CSvgPath> clone(path.Clone());
  EXPECT_EQ(clone->m_commands, path.m_commands);
  EXPECT_EQ(clone->m_values, path.m_values);
  EXPECT_EQ(clone->m_opacity, 0.25);
  EXPECT_EQ(clone->m_viewHeight, 7.0);
  clone->m_values[0] = 99;  // a deep copy
  EXPECT_EQ(path.m_values[0], 0.0);

  CSvgPath assigned;
  assigned = path;
  EXPECT_EQ(assigned.m_values, path.m_values);

  std::unique_ptr<wxObject> created(wxCreateDynamicObject("CSvgPath"));
  ASSERT_TRUE(created);
  EXPECT_TRUE(created->IsKindOf(wxCLASSINFO(CSvgPath)));
  EXPECT_EQ(static_cast<CSvgPath*>(created.get())->m_opacity, 1.0);
}

// --- building the outline -------------------------------------------------------

// Behaves as a graphics path does for the current point: (0, 0) while empty,
// the subpath's start after a close.
class RecordingSink : public CSvgOutlineSink {
 public:
  struct Op {
    char kind;  // M, L, C, Z
    std::vector<double> p;
    bool operator==(const Op&) const = default;
  };
  std::vector<Op> ops;

  void GetCurrentPoint(double* x, double* y) const override {
    *x = m_x;
    *y = m_y;
  }
  void MoveToPoint(double x, double y) override {
    ops.push_back({'M', {x, y}});
    m_x = m_startX = x;
    m_y = m_startY = y;
  }
  void AddLineToPoint(double x, double y) override {
    ops.push_back({'L', {x, y}});
    m_x = x;
    m_y = y;
  }
  void AddCurveToPoint(double a, double b, double c, double d, double x, double y) override {
    ops.push_back({'C', {a, b, c, d, x, y}});
    m_x = x;
    m_y = y;
  }
  void CloseSubpath() override {
    ops.push_back({'Z', {}});
    m_x = m_startX;
    m_y = m_startY;
  }

 private:
  double m_x = 0, m_y = 0, m_startX = 0, m_startY = 0;
};

std::vector<RecordingSink::Op> Outline(const char* text) {
  CSvgPath path;
  EXPECT_TRUE(path.SetPathData(text)) << text;
  RecordingSink sink;
  path.BuildOutline(sink);
  return sink.ops;
}

TEST(SvgPathOutline, Segments) {
  constexpr double k = 0.6666666666666666;
  using Op = RecordingSink::Op;
  struct Case {
    const char* text;
    std::vector<Op> ops;
  } cases[] = {
      {"M 0 0 Q 10 10 20 0", {{'M', {0, 0}}, {'C', {10 * k, 10 * k, 20 + (10 - 20) * k, 10 * k, 20, 0}}}},
      {"M 0 0 C 1 1 2 1 3 0 S 5 -1 6 0",
       {{'M', {0, 0}}, {'C', {1, 1, 2, 1, 3, 0}}, {'C', {4, -1, 5, -1, 6, 0}}}},
      {"M 0 0 L 10 0 S 20 10 30 0", {{'M', {0, 0}}, {'L', {10, 0}}, {'C', {10, 0, 20, 10, 30, 0}}}},
      {"M 0 0 T 10 0", {{'M', {0, 0}}, {'C', {0, 0, 10 + (0 - 10) * k, 0, 10, 0}}}},
      {"M 0 0 A 5 5 0 0 1 10 0 l 5 0", {{'M', {0, 0}}, {'L', {5, 0}}}},
      {"m 5 5 l 1 1", {{'M', {5, 5}}, {'L', {6, 6}}}},
      {"M 0 0 L 10 0 z m 1 1", {{'M', {0, 0}}, {'L', {10, 0}}, {'Z', {}}, {'M', {1, 1}}}},
      {"M 1 2 H 5 h 1 V 7 v -2", {{'M', {1, 2}}, {'L', {5, 2}}, {'L', {6, 2}}, {'L', {6, 7}}, {'L', {6, 5}}}},
      {"M 10 10 c 1 2 3 4 5 6 s 1 1 2 2",
       {{'M', {10, 10}}, {'C', {11, 12, 13, 14, 15, 16}}, {'C', {17, 18, 16, 17, 17, 18}}}},
      // The smooth cubic after a smooth cubic reflects that one's control.
      {"M 0 0 S 1 1 2 0 S 3 -1 4 0", {{'M', {0, 0}}, {'C', {0, 0, 1, 1, 2, 0}}, {'C', {3, -1, 3, -1, 4, 0}}}},
      // T after Q reflects Q's control point; T after T reflects T's own.
      {"M 0 0 Q 3 3 6 0 T 12 0 t 6 0",
       {{'M', {0, 0}},
        {'C', {3 * k, 3 * k, 6 + (3 - 6) * k, 3 * k, 6, 0}},
        {'C', {6 + (9 - 6) * k, -3 * k, 12 + (9 - 12) * k, -3 * k, 12, 0}},
        {'C', {12 + (15 - 12) * k, 3 * k, 18 + (15 - 18) * k, 3 * k, 18, 0}}}},
      // q offsets both points from the start; an arc in between breaks the reflection.
      {"M 1 1 q 2 2 4 0 A 1 1 0 0 0 9 9 T 9 1",
       {{'M', {1, 1}},
        {'C', {1 + 2 * k, 1 + 2 * k, 5 + (3 - 5) * k, 1 + 2 * k, 5, 1}},
        {'C', {5, 1, 9 + (5 - 9) * k, 1, 9, 1}}}},
  };
  for (const Case& c : cases) EXPECT_EQ(Outline(c.text), c.ops) << c.text;

  // The first example in numbers.
  const auto ops = Outline("M 0 0 Q 10 10 20 0");
  EXPECT_DOUBLE_EQ(ops[1].p[0], 20.0 / 3);
  EXPECT_DOUBLE_EQ(ops[1].p[2], 40.0 / 3);
}

TEST(SvgPathOutline, DamagedArraysStopTheOutline) {
  CSvgPath path;
  path.m_commands = {0, 2, 10};
  path.m_values = {1, 2, 3, 4, 5};  // the curve's numbers are missing
  RecordingSink sink;
  path.BuildOutline(sink);
  EXPECT_EQ(sink.ops.size(), 2u);
  path.m_commands = {99, 0};
  path.m_values = {1, 2};
  RecordingSink other;
  path.BuildOutline(other);
  EXPECT_TRUE(other.ops.empty());
}

// The real graphics path agrees with the recording sink about current points.
TEST(SvgPathOutline, IntoAGraphicsPath) {
  wxGraphicsRenderer* renderer = wxGraphicsRenderer::GetCairoRenderer();
  if (!renderer) GTEST_SKIP() << "no Cairo renderer";
  wxGraphicsPath gp = renderer->CreatePath();
  CSvgPath path;
  ASSERT_TRUE(path.SetPathData("M 2 3 L 10 3 L 10 9 z l 1 1 A 5 5 0 0 1 50 50"));
  path.AddToGraphicsPath(gp);
  double x = -1, y = -1;
  gp.GetCurrentPoint(&x, &y);
  EXPECT_DOUBLE_EQ(x, 3);
  EXPECT_DOUBLE_EQ(y, 4);
  const wxRect2DDouble box = gp.GetBox();
  EXPECT_DOUBLE_EQ(box.m_x, 2);
  EXPECT_DOUBLE_EQ(box.m_y, 3);
  EXPECT_DOUBLE_EQ(box.GetRight(), 10);
  EXPECT_DOUBLE_EQ(box.GetBottom(), 9);
}

// --- real path data -------------------------------------------------------------

TEST(SvgPathRead, DividerShapesFromTheDataFolder) {
  const std::string text = loomtest::ReadText(loomtest::DataPath("imaging/svg/paths.txt"));
  ASSERT_FALSE(text.empty());
  std::istringstream lines(text);
  std::string line;
  int count = 0;
  while (std::getline(lines, line)) {
    if (line.empty() || line[0] == '#') continue;
    // "<segments> <numbers> <path data>"
    std::istringstream fields(line);
    size_t segments = 0, numbers = 0;
    fields >> segments >> numbers;
    std::string data;
    std::getline(fields, data);
    const Parsed p = Parse(data);
    EXPECT_EQ(p.error, "") << data;
    EXPECT_EQ(p.commands.size(), segments) << data;
    EXPECT_EQ(p.values.size(), numbers) << data;
    ++count;
  }
  EXPECT_GE(count, 3);
}

}  // namespace
