// Named styles exchanged with CSS files: export then import gives the styles
// back, the import's declaration table, font sizes, matching of rules to
// styles, and damaged or missing files.

#include "generator/StylesCss.h"

#include "generator/HtmlGenerator.h"
#include "core/Style.h"
#include "support/TestHelpers.h"
#include "util/LoomAppServices.h"
#include "markup/CssParser.h"

#include <gtest/gtest.h>
#include <wx/log.h>

#include <clocale>
#include <string>

namespace {

// Every field the style sheet carries in both directions.
void ExpectSameCssFields(const CStyle& a, const CStyle& b) {
  SCOPED_TRACE(a.name.utf8_string());
#define SAME(field) EXPECT_EQ(a.field, b.field) << #field
  SAME(name);
  SAME(tag);
  SAME(textColour);
  SAME(backgroundColour);
  SAME(backgroundAlpha);
  SAME(borderColour);
  SAME(borderWidth);
  SAME(borderStyle);
  SAME(borderRadius);
  SAME(backgroundImage);
  SAME(backgroundSize);
  SAME(bold);
  SAME(italic);
  SAME(underline);
  SAME(strikeOut);
  SAME(fontFamily);
  SAME(fontSize);
  SAME(extraCss);
  SAME(textAlign);
  SAME(cursor);
  SAME(marginLeft);
  SAME(marginTop);
  SAME(marginRight);
  SAME(marginBottom);
  SAME(paddingLeft);
  SAME(paddingTop);
  SAME(paddingRight);
  SAME(paddingBottom);
  SAME(boxShadowOffsetX);
  SAME(boxShadowOffsetY);
  SAME(boxShadowBlur);
  SAME(boxShadowColour);
  SAME(textShadowOffsetX);
  SAME(textShadowOffsetY);
  SAME(textShadowBlur);
  SAME(textShadowColour);
  SAME(textShadowAlpha);
  SAME(animationName);
  SAME(animationDuration);
  SAME(animationDelay);
  SAME(animationTiming);
  SAME(animationIterations);
  SAME(animationDirection);
  SAME(animationFillMode);
  SAME(transitionProperty);
  SAME(transitionDuration);
  SAME(transitionDelay);
  SAME(transitionTiming);
#undef SAME
}

std::unique_ptr<CStyle> FullStyle() {
  auto s = std::make_unique<CStyle>();
  s->name = "Card";
  s->fontFamily = "Open Sans";
  s->bold = "True";
  s->italic = "False";
  s->fontSize = "12";
  s->textAlign = 2;
  s->underline = "True";
  s->textColour = wxColour(0x11, 0x22, 0x33);
  s->backgroundColour = wxColour(0x44, 0x55, 0x66);
  s->backgroundAlpha = 51;  // written as 0.20, read back as 51
  s->borderColour = wxColour(0x77, 0x88, 0x99);
  s->borderWidth = "2";
  s->borderStyle = 3;
  s->borderRadius = 6;
  s->cursor = "pointer";
  s->marginLeft = s->marginTop = s->marginRight = s->marginBottom = "10";
  s->paddingLeft = s->paddingTop = s->paddingRight = s->paddingBottom = "2em";
  s->boxShadowOffsetX = 2;
  s->boxShadowOffsetY = -3;
  s->boxShadowBlur = 4;
  s->boxShadowColour = wxColour(1, 2, 3);
  s->textShadowOffsetX = 1;
  s->textShadowOffsetY = 2;
  s->textShadowBlur = 3;
  s->textShadowColour = wxColour(4, 5, 6);
  s->textShadowAlpha = 204;
  s->animationName = "spin";
  s->animationDuration = 750;
  s->animationDelay = 100;
  s->animationTiming = 3;
  s->animationIterations = 2;
  s->animationDirection = 1;
  s->animationFillMode = 3;
  s->transitionProperty = "opacity";
  s->transitionDuration = 300;
  s->transitionDelay = 50;
  s->transitionTiming = 4;
  s->extraCss = "z-index: 3;opacity: 0.5;";
  return s;
}

std::unique_ptr<CStyle> SecondStyle() {
  auto s = std::make_unique<CStyle>();
  s->name = "Hero Box";  // a blank in the name
  s->bold = "False";
  s->italic = "True";
  s->strikeOut = "True";
  s->fontSize = "24";
  s->textAlign = 4;
  s->backgroundColour = wxColour(250, 0, 5);  // opaque: written as hex
  s->backgroundImage = "bg.png";
  s->backgroundSize = "cover";
  s->borderColour = wxColour(0, 0, 0);
  s->borderWidth = "0";
  s->borderStyle = 1;  // none
  s->textShadowOffsetX = 5;
  s->textShadowColour = wxColour(9, 9, 9);
  s->animationName = "fade";
  s->animationTiming = 0;
  s->animationIterations = -1;
  s->transitionProperty = "all";
  s->transitionTiming = 1;
  // Per-breakpoint variants are not part of the style sheet.
  auto variant = std::make_unique<CResponsiveStyle>();
  variant->name = s->name;
  variant->breakpointWidth = 480;
  variant->fontSize = "9";
  s->responsiveStyles.push_back(std::move(variant));
  return s;
}

CStyleRows Table() {
  CStyleRows rows;
  rows.push_back(FullStyle());
  rows.push_back(SecondStyle());
  rows.push_back(std::make_unique<CStyle>());
  rows.back()->name = "Plain";
  return rows;
}

CStyleRows Clones(const CStyleRows& rows) {
  CStyleRows copy;
  for (const auto& row : rows) copy.emplace_back(row->Clone());
  return copy;
}

bool WriteCss(const wxString& path, const char* text) { return loomtest::WriteText(path, std::string(text)); }

CStyle ImportOne(const char* css, const CStyle& start = CStyle()) {
  loomtest::TempDir dir;
  EXPECT_TRUE(WriteCss(dir.File("one.css"), css));
  CStyleRows rows;
  rows.emplace_back(start.Clone());
  rows[0]->name = "t";
  EXPECT_TRUE(ImportStylesCss(dir.File("one.css"), rows));
  EXPECT_EQ(rows.size(), 1u);
  return *rows[0];
}

TEST(StylesCss, ExportThenImportGivesTheStylesBack) {
  loomtest::TempDir dir;
  const CStyleRows original = Table();
  ASSERT_TRUE(ExportStylesCss(dir.File("styles.css"), original));
  std::string text = loomtest::ReadText(dir.File("styles.css"));
  EXPECT_EQ(text.find("@media"), std::string::npos);  // variants stay out
  EXPECT_NE(text.find(".Card\r\n{\r\n"), std::string::npos);

  // Into an empty list: one new style per rule, with the values back.
  CStyleRows imported;
  int added = 0;
  ASSERT_TRUE(ImportStylesCss(dir.File("styles.css"), imported, &added));
  ASSERT_EQ(imported.size(), 3u);
  EXPECT_EQ(added, 3);
  CStyle expectedSecond(*original[1]);
  wxString folder = LoomApp().GetTargetFolder("bg.png");
  expectedSecond.backgroundImage = folder.empty() ? wxString("bg.png") : folder + "/bg.png";
  ExpectSameCssFields(*imported[0], *original[0]);
  ExpectSameCssFields(*imported[1], expectedSecond);
  ExpectSameCssFields(*imported[2], *original[2]);

  // Into the styles themselves: no new rows, nothing changes, variants kept;
  // a second import changes nothing further.
  CStyleRows working = Clones(original);
  working[1]->backgroundImage = expectedSecond.backgroundImage;
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(ImportStylesCss(dir.File("styles.css"), working, &added));
    EXPECT_EQ(added, 0);
    ASSERT_EQ(working.size(), 3u);
    ExpectSameCssFields(*working[0], *original[0]);
    ExpectSameCssFields(*working[1], expectedSecond);
    ExpectSameCssFields(*working[2], *original[2]);
    ASSERT_EQ(working[1]->responsiveStyles.size(), 1u);
    EXPECT_EQ(working[1]->responsiveStyles[0]->fontSize, "9");
    EXPECT_EQ(working[1]->responsiveStyles[0]->breakpointWidth, 480);
  }
}

TEST(StylesCss, DarkColoursExportASecondRule) {
  loomtest::TempDir dir;
  CStyleRows rows;
  rows.push_back(std::make_unique<CStyle>());
  rows[0]->name = "Box";
  rows[0]->darkTextColour = wxColour(200, 201, 202);
  ASSERT_TRUE(ExportStylesCss(dir.File("dark.css"), rows));
  EXPECT_EQ(loomtest::ReadText(dir.File("dark.css")),
            ".Box\r\n{\r\n   text-decoration: none;\r\n}\r\n"
            ".darktheme .Box\r\n{\r\n   text-decoration: none;\r\n   color: #C8C9CA;\r\n"
            "   --color: #C8C9CA;\r\n}\r\n");
  // Imported back, the dark rule becomes a style of its own.
  ASSERT_TRUE(ImportStylesCss(dir.File("dark.css"), rows));
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1]->name, "darktheme .Box");
  EXPECT_EQ(rows[1]->textColour, wxColour(200, 201, 202));
  EXPECT_TRUE(rows[1]->extraCss.empty());  // the "--color" copy is not kept
}

TEST(StylesCss, NonAsciiTextIsWrittenCompletelyInTheLocaleEncoding) {
  const char* old = std::setlocale(LC_ALL, nullptr);
  std::string saved = old ? old : "C";
  if (!std::setlocale(LC_ALL, "C.UTF-8")) GTEST_SKIP() << "no C.UTF-8 locale";
  loomtest::TempDir dir;
  CStyleRows rows;
  rows.push_back(std::make_unique<CStyle>());
  rows[0]->name = wxString::FromUTF8("Titel\xC3\xBC");
  rows[0]->extraCss = wxString::FromUTF8("content: \"\xE2\x86\x92\";");
  ASSERT_TRUE(ExportStylesCss(dir.File("u.css"), rows));
  std::string text = loomtest::ReadText(dir.File("u.css"));
  EXPECT_EQ(text,
            ".Titel\xC3\xBC\r\n{\r\n   text-decoration: none;\r\n   content: \"\xE2\x86\x92\";\r\n}\r\n");
  std::setlocale(LC_ALL, saved.c_str());
}

TEST(StylesCss, ExportToAFolderThatCannotBeCreatedFails) {
  loomtest::TempDir dir;
  wxLogNull quiet;
  EXPECT_FALSE(ExportStylesCss(dir.File("missing/folder/x.css"), Table()));
}

TEST(StylesCss, MatchingRulesToStyles) {
  loomtest::TempDir dir;
  CStyleRows rows;
  rows.push_back(std::make_unique<CStyle>());
  rows[0]->name = "Lead";
  rows[0]->tag = "h2";
  rows[0]->cursor = "keep";
  rows.push_back(std::make_unique<CStyle>());
  rows[1]->name = "h2";
  ASSERT_TRUE(WriteCss(dir.File("a.css"),
                       ".note { a: 1 }\nnote { b: 2 }\n..NOTE { color: #ff0000 }\n"
                       "H2 { text-align: right }\nH1 { c: 3 }\nh3 { d: 4 }\n"
                       "div.note, #top, .a .b { e: 5 }\n"));
  int added = 0;
  ASSERT_TRUE(ImportStylesCss(dir.File("a.css"), rows, &added));
  // note (three rules, one style), H1, h3, div.note, #top, a .b.
  ASSERT_EQ(rows.size(), 8u);
  EXPECT_EQ(added, 6);
  EXPECT_EQ(rows[0]->textAlign, 3);  // the tag of the first row matched
  EXPECT_EQ(rows[0]->cursor, "keep");
  EXPECT_EQ(rows[1]->textAlign, 0);
  EXPECT_EQ(rows[2]->name, "note");
  // The parser keeps ".note", "note" and "..NOTE" apart; each empties the
  // extra declarations first, so the last one's are what is left.
  EXPECT_EQ(rows[2]->extraCss, "");
  EXPECT_EQ(rows[2]->textColour, wxColour(255, 0, 0));
  EXPECT_EQ(rows[3]->name, "H1");
  EXPECT_EQ(rows[3]->tag, "");
  EXPECT_EQ(rows[4]->name, "h3");
  EXPECT_EQ(rows[4]->tag, "h3");
  EXPECT_EQ(rows[5]->name, "div.note");
  EXPECT_EQ(rows[6]->name, "#top");
  EXPECT_EQ(rows[7]->name, "a .b");
  EXPECT_EQ(rows[7]->extraCss, "e: 5;");

  // A later rule for h1 updates the style named H1.
  ASSERT_TRUE(WriteCss(dir.File("b.css"), "h1 { f: 6 }"));
  ASSERT_TRUE(ImportStylesCss(dir.File("b.css"), rows, &added));
  EXPECT_EQ(added, 0);
  EXPECT_EQ(rows[3]->extraCss, "f: 6;");
}

TEST(StylesCss, SameSelectorAfterDotRemovalReadsItsOwnRule) {
  // ".n" and "n" are separate rules; each border declaration must be read
  // from its own rule, not from the first rule that now carries the name.
  CStyle s = ImportOne(".t { border: 1px dotted #ff0000 }\nt { border: 5px double #00ff00 }");
  EXPECT_EQ(s.borderWidth, "5");
  EXPECT_EQ(s.borderStyle, 5);
  EXPECT_EQ(s.borderColour, wxColour(0, 255, 0));
}

TEST(StylesCss, DeclarationTable) {
  CStyle s = ImportOne(
      ".t { font-weight: 700; font-style: oblique; text-decoration: underline line-through;"
      " margin: 10px 20px; padding: auto; animation-duration: 0.5s; animation-delay: 500ms;"
      " -webkit-transition: all 1s; transition: all 1s; -moz-x: 1; opacity: 0.5;"
      " background-color: rgba(255,0,0,0.5); background-clip: text; line-height: 2;"
      " border-color: #ff0000 #00ff00 #0000ff #000000; border-style: solid none dashed outset;"
      " border-width: 1px 2px 3px 4px; border-radius: 1px 2px 3px 4px;"
      " font-family: \"'Comic, Sans'  \"; animation-iteration-count: infinite;"
      " animation-fill-mode: backwards; animation-timing-function: linear; transition-timing-function: "
      "ease-out;"
      " cursor: move; background-size: 10px auto; text-align: middle }");
  EXPECT_EQ(s.bold, "False");
  EXPECT_EQ(s.italic, "False");
  EXPECT_EQ(s.underline, "");
  EXPECT_EQ(s.strikeOut, "");
  EXPECT_EQ(s.marginLeft, "10");
  EXPECT_EQ(s.marginTop, "10");
  EXPECT_EQ(s.marginRight, "10");
  EXPECT_EQ(s.marginBottom, "10");
  EXPECT_EQ(s.paddingLeft, "auto");
  EXPECT_EQ(s.paddingBottom, "auto");
  EXPECT_EQ(s.animationDuration, 0);
  EXPECT_EQ(s.animationDelay, 500);
  EXPECT_EQ(s.extraCss, "transition: all 1s;opacity: 0.5;");
  EXPECT_EQ(s.backgroundColour, wxColour(255, 0, 0));
  EXPECT_EQ(s.backgroundAlpha, 127);
  // Sides left, top, right, bottom from CSS top, right, bottom, left.
  EXPECT_EQ(s.sideBorderColour[0], wxColour(0, 0, 0));
  EXPECT_EQ(s.sideBorderColour[1], wxColour(255, 0, 0));
  EXPECT_EQ(s.sideBorderColour[2], wxColour(0, 255, 0));
  EXPECT_EQ(s.sideBorderColour[3], wxColour(0, 0, 255));
  EXPECT_EQ(s.sideBorderAlpha, (std::array<int, 4>{255, 255, 255, 255}));
  EXPECT_EQ(s.sideBorderStyle, (std::array<int, 4>{8, 3, 0, 2}));
  EXPECT_EQ(s.borderStyle, 10);
  EXPECT_EQ(s.sideBorderWidth, (std::array<int, 4>{4, 1, 2, 3}));
  EXPECT_EQ(s.cornerRadius, (std::array<int, 4>{4, 1, 2, 3}));
  EXPECT_EQ(s.fontFamily, "Comic, Sans");
  EXPECT_EQ(s.animationIterations, -1);
  EXPECT_EQ(s.animationFillMode, 2);
  EXPECT_EQ(s.animationTiming, 0);
  EXPECT_EQ(s.transitionTiming, 3);
  EXPECT_EQ(s.cursor, "move");
  EXPECT_EQ(s.backgroundSize, "10px auto");
  EXPECT_EQ(s.textAlign, 0);

  // Ignored forms leave the style as it was.
  CStyle before;
  before.backgroundColour = wxColour(1, 1, 1);
  before.backgroundAlpha = 9;
  CStyle same = ImportOne(
      ".t { background-color: rgba(1,2,3); border-color: #ff0000; border-color: red green }", before);
  EXPECT_EQ(same.backgroundColour, wxColour(1, 1, 1));
  EXPECT_EQ(same.backgroundAlpha, 9);
  EXPECT_EQ(same.sideBorderColour, before.sideBorderColour);

  CStyle named = ImportOne(
      ".t { border-color: red green blue black; background-color: transparent;"
      " color: #zz; border-style: wavy; border-width: 3px }");
  for (const wxColour& side : named.sideBorderColour) EXPECT_EQ(side, wxColour(0, 0, 0));
  EXPECT_EQ(named.backgroundColour, wxColour(254, 254, 254));
  EXPECT_FALSE(named.textColour.IsOk());
  EXPECT_EQ(named.borderStyle, 1);
  EXPECT_EQ(named.borderWidth, "3");
}

TEST(StylesCss, FontSizesAndHelpers) {
  struct Case {
    const char* value;
    const char* points;
  } cases[] = {{"1em", "11"},   {"100%", "11"}, {"16px", "12"}, {"200px", "10"}, {"small", "6"},
               {"1.5em", "16"}, {"1rem", "11"}, {"12pt", "12"}, {"7pt", "7"},    {"8px", "6"},
               {"9px", "7"},    {"22px", "18"}, {"24px", "18"}, {"128px", "96"}, {"129px", "10"},
               {"-2em", "22"},  {"", "6"}};
  for (const Case& c : cases) EXPECT_EQ(CssFontSizeToPoints(c.value), c.points) << c.value;

  EXPECT_EQ(EmToPixelText(1.5), "21");
  EXPECT_EQ(EmToPixelText(-0.25), "4");  // 3.5 rounds up
  EXPECT_EQ(EmToPixelText(0), "0");
  const char* keywords[] = {"none",   "dotted", "dashed", "solid", "double",
                            "groove", "ridge",  "inset",  "outset"};
  for (int k = 0; k < 9; ++k) EXPECT_EQ(BorderStyleCode(keywords[k]), k + 1) << keywords[k];
  EXPECT_EQ(BorderStyleCode("Solid"), 1);
  EXPECT_EQ(BorderStyleCode(""), 1);
}

TEST(StylesCss, MissingOrDamagedFiles) {
  loomtest::TempDir dir;
  CStyleRows rows = Table();
  int added = -1;
  EXPECT_FALSE(ImportStylesCss(dir.File("none.css"), rows, &added));
  EXPECT_EQ(added, 0);
  ASSERT_EQ(rows.size(), 3u);
  ExpectSameCssFields(*rows[0], *FullStyle());

  // Garbage imports what can be read and nothing else, without harm. A block
  // without declarations makes no style, and a declaration the file does not
  // end with ";" or "}" is dropped.
  ASSERT_TRUE(
      loomtest::WriteBytes(dir.File("junk.css"), {0xFF, 0x00, '{', '}', '}', '.', 'C', 'a', 'r', 'd', '{',
                                                  'c',  'o',  'l', 'o', 'r', ':', '#', '0', '0', '0'}));
  EXPECT_TRUE(ImportStylesCss(dir.File("junk.css"), rows, &added));
  EXPECT_EQ(added, 0);
  ASSERT_EQ(rows.size(), 3u);
  ExpectSameCssFields(*rows[0], *FullStyle());
  ASSERT_TRUE(loomtest::WriteBytes(dir.File("junk2.css"),
                                   {0xFF, 0x00, '{', 'x', ':', 'y', '}', '}', '.', 'C', 'a', 'r', 'd',
                                    '{',  'c',  'o', 'l', 'o', 'r', ':', '#', '0', '0', '0', '}'}));
  EXPECT_TRUE(ImportStylesCss(dir.File("junk2.css"), rows, &added));
  EXPECT_EQ(added, 1);  // the garbage before "{x:y}" is a selector of its own
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[3]->name, wxString::FromUTF8("\xC3\xBF\xEF\xBF\xBD"));
  EXPECT_EQ(rows[3]->extraCss, wxString::FromUTF8("x: y;"));
  EXPECT_EQ(rows[0]->textColour, wxColour(0, 0, 0));
  EXPECT_EQ(rows[0]->extraCss, "");

  // Hostile numbers stay in range.
  CStyle big = ImportOne(
      ".t { animation-duration: 99999999999999999999ms; font-size: 99999999999999999999999999em;"
      " border-radius: -99999999999999; background-color: rgba(999,-5,3,7) }");
  EXPECT_EQ(big.animationDuration, INT_MAX);
  EXPECT_EQ(big.fontSize, "10");
  EXPECT_EQ(big.borderRadius, INT_MIN);
  EXPECT_EQ(big.backgroundColour, wxColour(255, 0, 3));
  EXPECT_EQ(big.backgroundAlpha, 255);
}

}  // namespace
