#include "util/CssWriters.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <locale>
#include <string>
#include <vector>

namespace {

const wxColour kRed(255, 0, 0);
const wxColour kBlack(0, 0, 0);
const wxColour kTransparent(0, 0, 0, 0);

struct Case {
  const char* what;
  wxString actual;
  wxString expected;
};

void ExpectCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.what;
}

// printf("%0.2f") of a single-precision value in the C locale: the oracle for
// the two-decimal texts (glibc's printf, not the code under test).
std::string PrintfTwoDecimals(float value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%0.2f", static_cast<double>(value));
  return buffer;
}

}  // namespace

TEST(CssWriters, DeclarationLinesHaveThreeBlanksNameValueAndCrLf) {
  ExpectCases({
      {"CssDeclaration", CssDeclaration("display: none"), "   display: none;\r\n"},
      {"FormatCssLine", FormatCssLine("left: %dpx", -12), "   left: -12px;\r\n"},
      {"FormatCssDeclaration", FormatCssDeclaration("z-index: %d", 7), "   z-index: 7;\r\n"},
      {"FormatCssLine text", FormatCssLine("font-family: %s", wxString("Arial")),
       "   font-family: Arial;\r\n"},
      {"bold", CssFontWeight(true), "   font-weight: bold;\r\n"},
      {"normal", CssFontWeight(false), "   font-weight: normal;\r\n"},
      {"bold inline", CssFontWeight(true, true), "font-weight:bold;"},
      {"normal inline", CssFontWeight(false, true), "font-weight:normal;"},
      {"italic", CssFontStyle(true), "   font-style: italic;\r\n"},
      {"not italic", CssFontStyle(false), "   font-style: normal;\r\n"},
      {"align 0", CssTextAlign(0), "   text-align: left;\r\n"},
      {"align 1", CssTextAlign(1), "   text-align: center;\r\n"},
      {"align 2", CssTextAlign(2), "   text-align: right;\r\n"},
      {"align 3", CssTextAlign(3), "   text-align: justify;\r\n"},
      {"align 9", CssTextAlign(9), "   text-align: left;\r\n"},
      {"align -1", CssTextAlign(-1), "   text-align: left;\r\n"},
      {"transform 0", CssTextTransform(0), "   text-transform: none;\r\n"},
      {"transform 1", CssTextTransform(1), "   text-transform: uppercase;\r\n"},
      {"transform 2", CssTextTransform(2), "   text-transform: lowercase;\r\n"},
      {"transform 3", CssTextTransform(3), "   text-transform: capitalize;\r\n"},
      {"transform 4", CssTextTransform(4), "   text-transform: ;\r\n"},
      {"underline", CssTextDecoration(true), "   text-decoration: underline;\r\n"},
      {"no underline", CssTextDecoration(false), "   text-decoration: none;\r\n"},
      {"decoration 0", CssTextDecorationEx(0), "   text-decoration: none;\r\n"},
      {"decoration 1", CssTextDecorationEx(1), "   text-decoration: underline;\r\n"},
      {"decoration 2", CssTextDecorationEx(2), "   text-decoration: line-through;\r\n"},
      {"decoration 5", CssTextDecorationEx(5), "   text-decoration: underline;\r\n"},
      {"font size 12", CssFontSize(12), "   font-size: 16px;\r\n"},
      {"font size 7", CssFontSize(7), "   font-size: 9.3px;\r\n"},
      {"family with blanks", CssFontFamily("Times New Roman"), "   font-family: \"Times New Roman\";\r\n"},
      {"family", CssFontFamily("Arial"), "   font-family: Arial;\r\n"},
      {"radius 500", CssBorderRadius(500), "   border-radius: 50%;\r\n"},
      {"radius 5", CssBorderRadius(5), "   border-radius: 5px;\r\n"},
      {"radius 0", CssBorderRadius(0), "   border-radius: 0px;\r\n"},
      {"opacity 50", CssOpacity(50), "   opacity: 0.50;\r\n"},
      {"opacity 33", CssOpacity(33), "   opacity: 0.33;\r\n"},
      {"opacity 0", CssOpacity(0), "   opacity: 0.00;\r\n"},
      {"opacity 50 inline", CssOpacity(50, true), "opacity:0.50;"},
      {"width 0", CssWidth(0), "   width: 100%;\r\n"},
      {"width 20", CssWidth(20), "   width: calc(100% - 20px);\r\n"},
      {"width 20 inline", CssWidth(20, true), "width: calc(100% - 20px);"},
      {"width 0 inline", CssWidth(0, true), "width: 100%;"},
      {"padding 0", CssPadding(0, 0, 0, 0), "   padding: 0px 0px 0px 0px;\r\n"},
      {"padding", CssPadding(1, 2, 3, 4), "   padding: 1px 2px 3px 4px;\r\n"},
      {"margin 0", CssMargin(0, 0, 0, 0), "   margin: 0;\r\n"},
      {"margin", CssMargin(0, -5, 0, 10), "   margin: 0px -5px 0px 10px;\r\n"},
      {"size rule", CssSizeRule("box", 200, 100, false),
       "#box\r\n{\r\n   width: 200px;\r\n   height: 100px;\r\n}\r\n"},
      {"size rule important", CssSizeRule("lw_1", 20, 10, true),
       "#lw_1\r\n{\r\n   width: 20px !important;\r\n   height: 10px !important;\r\n}\r\n"},
  });
}

TEST(CssWriters, ColourTexts) {
  ExpectCases({
      {"html", ColourToHtml(wxColour(255, 128, 0)), "#FF8000"},
      {"html lower digits upper-case", ColourToHtml(wxColour(0xab, 0xcd, 0xef)), "#ABCDEF"},
      {"html ignores alpha", ColourToHtml(wxColour(1, 2, 3, 4)), "#010203"},
      {"rgba 128", ColourToRgba(kRed, 128), "rgba(255, 0, 0, 0.50)"},
      {"rgba 255", ColourToRgba(kRed, 255), "rgba(255, 0, 0, 1.00)"},
      {"rgba 0", ColourToRgba(wxColour(1, 2, 3), 0), "rgba(1, 2, 3, 0.00)"},
      {"color inherit", CssColor(wxColour()), "   color: inherit;\r\n"},
      {"color transparent", CssColor(kTransparent), "   color: transparent;\r\n"},
      {"color opaque", CssColor(wxColour(255, 128, 0, 255)), "   color: #FF8000;\r\n"},
      {"color ignores own alpha", CssColor(wxColour(255, 128, 0, 10)), "   color: #FF8000;\r\n"},
      {"color black opaque", CssColor(kBlack), "   color: #000000;\r\n"},
      {"background 255", CssBackgroundColor(kRed, 255), "   background-color: #FF0000;\r\n"},
      {"background 0", CssBackgroundColor(kRed, 0), "   background-color: rgba(255, 0, 0, 0.00);\r\n"},
      {"background transparent", CssBackgroundColor(kTransparent, 255),
       "   background-color: transparent;\r\n"},
      {"background transparent 7", CssBackgroundColor(kTransparent, 7),
       "   background-color: transparent;\r\n"},
      {"background from separate alpha", CssBackgroundColor(wxColour(0, 0, 0, 0x80), 255),
       "   background-color: #000000;\r\n"},
      {"border colour", CssBorderColor(kRed, 128), "   border-color: rgba(255, 0, 0, 0.50);\r\n"},
      {"border colour transparent", CssBorderColor(kTransparent, 0), "   border-color: transparent;\r\n"},
      {"border style 0", CssBorder(0, 1, kRed, 255), "   border: 1px solid transparent;\r\n"},
      {"border style 0 width 2", CssBorder(0, 2, kRed, 255), "   border: 2px solid transparent;\r\n"},
      {"border dashed", CssBorder(2, 3, kBlack, 255), "   border: 3px dashed #000000;\r\n"},
      {"border width 0", CssBorder(3, 0, kBlack, 255), "   border: 0px solid #000000;\r\n"},
      {"border rgba", CssBorder(1, 1, kRed, 51), "   border: 1px dotted rgba(255, 0, 0, 0.20);\r\n"},
      {"border unknown style", CssBorder(9, 1, kRed, 255), "   border: 1px none #FF0000;\r\n"},
  });
}

TEST(CssWriters, BorderStyleKeywords) {
  const char* expected[] = {"none",   "dotted", "dashed", "solid",  "double",
                            "groove", "ridge",  "inset",  "outset", "none"};
  for (int code = 0; code <= 9; ++code) EXPECT_EQ(BorderStyleToCss(code), expected[code]) << code;
  EXPECT_EQ(BorderStyleToCss(-1), "none");
}

TEST(CssWriters, AlphaAndOpacityDecimalsMatchPrintf) {
  for (int alpha = 0; alpha <= 255; ++alpha) {
    const wxString expected =
        "rgba(10, 20, 30, " + PrintfTwoDecimals(static_cast<float>(alpha) / 255.0f) + ")";
    EXPECT_EQ(ColourToRgba(wxColour(10, 20, 30), alpha), expected) << alpha;
  }
  for (int percent = -10; percent <= 250; ++percent) {
    if (percent == 100) continue;
    const wxString expected =
        "   opacity: " + PrintfTwoDecimals(static_cast<float>(percent) / 100.0f) + ";\r\n";
    EXPECT_EQ(CssOpacity(percent), expected) << percent;
  }
}

TEST(CssWriters, WritersThatWriteNothing) {
  EXPECT_EQ(CssOpacity(100), "");
  EXPECT_EQ(CssOpacity(100, true), "");
  EXPECT_EQ(CssDropShadow(0, 0, 0, kBlack, 255), "");
  EXPECT_EQ(CssBoxShadow(0, 0, 0, kBlack, 255, 0, 0), "");
  EXPECT_EQ(CssBoxShadow(0, 0, 0, kBlack, 255, 1, 0), "");
  for (int type : {2, 3}) {
    EXPECT_EQ(CssBoxShadow(3, 4, 5, kBlack, 255, type, 2), "") << type;
    EXPECT_EQ(CssBoxShadow(2, 2, -4, kBlack, 255, type, 0), "") << type;
  }
}

TEST(CssWriters, Shadows) {
  ExpectCases({
      {"outer", CssBoxShadow(3, 4, 5, kBlack, 255, 0, 0), "   box-shadow: 3px 4px 5px #000000;\r\n"},
      {"inset with spread", CssBoxShadow(3, 4, 5, kBlack, 255, 1, 2),
       "   box-shadow: 3px 4px 5px 2px #000000 inset;\r\n"},
      {"other types are inset", CssBoxShadow(1, 1, 1, kBlack, 255, 7, 0),
       "   box-shadow: 1px 1px 1px #000000 inset;\r\n"},
      {"outer rgba", CssBoxShadow(1, 2, 3, kRed, 128, 0, 0),
       "   box-shadow: 1px 2px 3px rgba(255, 0, 0, 0.50);\r\n"},
      {"hard shadow", CssBoxShadow(2, 2, -4, kBlack, 255, 0, 0),
       "   box-shadow: 2px 2px 0px 4px rgba(0, 0, 0, 1.00);\r\n"},
      {"hard shadow ignores spread", CssBoxShadow(2, 2, -4, kBlack, 255, 0, 9),
       "   box-shadow: 2px 2px 0px 4px rgba(0, 0, 0, 1.00);\r\n"},
      {"unset blur", CssBoxShadow(1, 1, -99, kBlack, 255, 0, 0), "   box-shadow: 1px 1px 0px #000000;\r\n"},
      {"unset blur alone still written", CssBoxShadow(0, 0, -99, kBlack, 255, 0, 0),
       "   box-shadow: 0px 0px 0px #000000;\r\n"},
      {"spread only", CssBoxShadow(0, 0, 0, kBlack, 255, 0, 3),
       "   box-shadow: 0px 0px 0px 3px #000000;\r\n"},
      // A negative blur is not valid CSS; an inset shadow takes the hard form too.
      {"inset hard shadow", CssBoxShadow(2, 2, -4, kBlack, 255, 1, 0),
       "   box-shadow: 2px 2px 0px 4px rgba(0, 0, 0, 1.00) inset;\r\n"},
      {"drop shadow", CssDropShadow(1, -2, 3, kRed, 255),
       "   filter: drop-shadow(1px -2px 3px rgba(255, 0, 0, 1.00));\r\n"},
      {"drop shadow blur only", CssDropShadow(0, 0, 4, kBlack, 0),
       "   filter: drop-shadow(0px 0px 4px rgba(0, 0, 0, 0.00));\r\n"},
  });
}

TEST(CssWriters, FlexItem) {
  EXPECT_EQ(CssFlexItem(1, 0, "200", 2, "", "", ""),
            "   flex-grow: 1;\r\n   flex-shrink: 0;\r\n   flex-basis: 200px;\r\n   align-self: center;\r\n");
  EXPECT_EQ(CssFlexItem(0, 1, "", 7, "", "", ""),
            "   flex-grow: 0;\r\n   flex-shrink: 1;\r\n   align-self: ;\r\n");
  EXPECT_EQ(CssFlexItem(2, 3, "auto", 4, "-1", "auto", "10em"),
            "   flex-grow: 2;\r\n   flex-shrink: 3;\r\n   flex-basis: auto;\r\n   align-self: auto;\r\n"
            "   order: -1;\r\n   min-width: autopx;\r\n   min-height: 10em;\r\n");
  struct {
    const char* basis;
    const char* written;
  } bases[] = {{"50%", "50%"},     {"2rem", "2rem"}, {"12pt", "12pt"}, {"30px", "30px"},
               {"Auto", "Autopx"}, {"0", "0px"},     {"1.5", "1.5px"}};
  for (const auto& b : bases)
    EXPECT_EQ(CssFlexItem(0, 0, b.basis, 0, "", "", ""),
              wxString("   flex-grow: 0;\r\n   flex-shrink: 0;\r\n   flex-basis: ") + b.written +
                  ";\r\n   align-self: flex-start;\r\n")
        << b.basis;
  const char* keywords[] = {"flex-start", "flex-end", "center", "stretch", "auto"};
  for (int code = 0; code < 5; ++code)
    EXPECT_TRUE(CssFlexItem(0, 0, "", code, "", "", "")
                    .EndsWith(wxString("   align-self: ") + keywords[code] + ";\r\n"));
  EXPECT_TRUE(CssFlexItem(0, 0, "", 0, "3", "40", "").EndsWith("   order: 3;\r\n   min-width: 40px;\r\n"));
}

TEST(CssWriters, HasCssUnit) {
  for (const char* yes : {"10%", "2em", "1.5rem", "12pt", "3px", "em"}) EXPECT_TRUE(HasCssUnit(yes)) << yes;
  for (const char* no : {"", "12", "auto", "10PX", "2EM", "1vw"}) EXPECT_FALSE(HasCssUnit(no)) << no;
}

TEST(CssWriters, PointsToPixelSize) {
  // The font-size list: steps of 1 up to 16, of 2 up to 28, then 32, 36, 40
  // and steps of 8 up to 160. A size is taken up to the next list size and
  // converted at 96 px per 72 pt to the nearest pixel.
  std::vector<int> list;
  for (int s = 6; s <= 16; ++s) list.push_back(s);
  for (int s = 18; s <= 28; s += 2) list.push_back(s);
  for (int s : {32, 36, 40}) list.push_back(s);
  for (int s = 48; s <= 160; s += 8) list.push_back(s);
  for (int points = -3; points <= 200; ++points) {
    wxString expected = "12";  // beyond the list
    for (int size : list) {
      if (points <= size) {
        expected = std::to_string(std::lround(size * 96.0 / 72.0));
        break;
      }
    }
    if (points == 7) expected = "9.3";
    EXPECT_EQ(PointsToPixelSize(points), expected) << points;
  }
  EXPECT_EQ(PointsToPixelSize(12), "16");
  EXPECT_EQ(PointsToPixelSize(17), "24");
  EXPECT_EQ(PointsToPixelSize(160), "213");
  EXPECT_EQ(PointsToPixelSize(161), "12");
  EXPECT_EQ(PointsToPixelSize(-3), "8");
  EXPECT_FLOAT_EQ(PointsToPixels(12.0f), 16.0f);
  EXPECT_FLOAT_EQ(PointsToPixels(7.5f), 10.0f);
}

TEST(CssWriters, BlendAndInvert) {
  const wxColour grey = BlendColours(wxColour(255, 255, 255), kBlack, 128);
  EXPECT_EQ(grey, wxColour(128, 128, 128, 255));
  EXPECT_EQ(BlendColours(wxColour(10, 20, 30, 5), wxColour(200, 100, 50, 7), 255), wxColour(10, 20, 30, 255));
  EXPECT_EQ(BlendColours(wxColour(10, 20, 30, 5), wxColour(200, 100, 50, 7), 0), wxColour(200, 100, 50, 255));
  // Each term is divided on its own: 1*5/255 + 255*250/255 = 0 + 250.
  EXPECT_EQ(BlendColours(wxColour(1, 1, 1), wxColour(255, 255, 255), 5), wxColour(250, 250, 250));
  for (int w : {5, 100, 120, 128, 222}) {
    const wxColour c = BlendColours(wxColour(255, 0, 90), wxColour(0, 255, 10), w);
    EXPECT_EQ(c.Red(), 255 * w / 255) << w;
    EXPECT_EQ(c.Green(), 255 * (255 - w) / 255) << w;
    EXPECT_EQ(c.Blue(), 90 * w / 255 + 10 * (255 - w) / 255) << w;
    EXPECT_EQ(c.Alpha(), 255) << w;
  }
  EXPECT_EQ(InvertColour(wxColour(0, 128, 255, 77)), wxColour(255, 127, 0, 77));
}

namespace {

// Every writer that writes a decimal number, with fixed arguments.
wxString NumericOutputs() {
  wxString all;
  for (int percent : {0, 1, 33, 50, 99, 150}) all += CssOpacity(percent) + CssOpacity(percent, true);
  for (int alpha : {0, 1, 51, 128, 254, 255}) {
    all += ColourToRgba(kRed, alpha) + CssBackgroundColor(kRed, alpha) + CssBorderColor(kRed, alpha);
    all += CssBorder(2, 1, kRed, alpha) + CssBoxShadow(1, 2, 3, kRed, alpha, 0, 0);
    all += CssBoxShadow(1, 2, -3, kRed, alpha, 0, 0) + CssDropShadow(1, 2, 3, kRed, alpha);
  }
  for (int points : {7, 12, 100}) all += CssFontSize(points) + PointsToPixelSize(points);
  all += CssWidth(20) + CssWidth(20, true) + CssBorderRadius(500) + CssMargin(1, 2, 3, 4);
  return all;
}

// Switches the C and C++ locales to German for the life of the object.
class GermanLocale {
 public:
  GermanLocale() {
    m_oldC = std::setlocale(LC_ALL, nullptr);
    try {
      const std::locale german("de_DE.UTF-8");
      m_oldCpp = std::locale::global(german);
    } catch (const std::runtime_error&) {
      return;
    }
    m_ok = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
  }
  ~GermanLocale() {
    std::setlocale(LC_ALL, m_oldC.c_str());
    std::locale::global(m_oldCpp);
  }
  bool IsOk() const { return m_ok; }

 private:
  std::string m_oldC;
  std::locale m_oldCpp;
  bool m_ok = false;
};

}  // namespace

TEST(CssWriters, SameTextUnderADecimalCommaLocale) {
  const wxString plain = NumericOutputs();
  ASSERT_TRUE(plain.Contains("0.50"));
  GermanLocale german;
  if (!german.IsOk())
    GTEST_SKIP() << "locale de_DE.UTF-8 is not installed (Debian: install 'locales', enable "
                    "'de_DE.UTF-8 UTF-8' in /etc/locale.gen and run locale-gen)";
  // The locale really writes decimal commas, else this test proves nothing.
  char probe[16];
  std::snprintf(probe, sizeof probe, "%0.2f", 0.5);
  ASSERT_STREQ(probe, "0,50");
  EXPECT_EQ(NumericOutputs(), plain);
  EXPECT_EQ(CssOpacity(50), "   opacity: 0.50;\r\n");
  EXPECT_EQ(CssOpacity(50, true), "opacity:0.50;");
  EXPECT_EQ(ColourToRgba(kRed, 128), "rgba(255, 0, 0, 0.50)");
}
