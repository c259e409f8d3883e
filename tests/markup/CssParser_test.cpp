// The CSS parser: rule list shape, the readers the style import uses, file
// decoding, and malformed or hostile text.

#include "markup/CssParser.h"

#include "support/TestHelpers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

CCssParser Parse(const char* text) {
  CCssParser parser;
  parser.ParseText(wxString::FromUTF8(text));
  return parser;
}

TEST(CssParser, RulesSplitGroupsMergeCaseInsensitivelyAndReplaceRepeats) {
  CCssParser p = Parse(
      "/* head */ h1, .Note , a:hover { color: red; margin : 4px ; }\n"
      ".note { color: blue; padding: 1px }\n"
      "@media screen { .inside { color: green } }\n"
      "@import url(x.css);\n"
      "div.x{background: #fff url('img/a b.png') no-repeat}");
  const auto& rules = p.GetRules();
  ASSERT_EQ(rules.size(), 4u);
  EXPECT_EQ(rules[0].selector, "h1");
  EXPECT_EQ(rules[1].selector, ".Note");
  EXPECT_EQ(rules[2].selector, "a:hover");
  EXPECT_EQ(rules[3].selector, "div.x");
  // ".note" merged into ".Note": the later colour replaces, padding appended.
  ASSERT_EQ(rules[1].properties.size(), 3u);
  EXPECT_EQ(rules[1].properties[0], "color");
  EXPECT_EQ(rules[1].values[0], "blue");
  EXPECT_EQ(rules[1].properties[1], "margin");
  EXPECT_EQ(rules[1].values[1], "4px");
  EXPECT_EQ(rules[1].values[2], "1px");
  // The background shorthand becomes its separate declarations.
  EXPECT_EQ(rules[3].GetValue("background-color"), "#fff");
  EXPECT_EQ(p.GetBackgroundImage("DIV.X"), "img/a b.png");
  EXPECT_EQ(p.FindRule(".inside"), nullptr);
  // A changed selector is what later lookups see.
  p.GetRules()[1].selector = "Note";
  EXPECT_EQ(p.FindRule(".note"), nullptr);
  EXPECT_NE(p.FindRule("note"), nullptr);
}

TEST(CssParser, ReadColourForms) {
  struct Case {
    const char* text;
    unsigned char r, g, b;
    int opacity;
  } cases[] = {
      {"#ff8000", 255, 128, 0, 255},
      {"#F80", 255, 136, 0, 255},
      {"rgb(1, 2, 3)", 1, 2, 3, 255},
      {"rgb(300,20,-5)", 255, 20, 0, 255},
      {"rgba(10,20,30,0.5)", 10, 20, 30, 127},
      {"red", 0, 0, 0, 255},
      {"#12", 0, 0, 0, 255},
      {"#zzzzzz", 0, 0, 0, 255},
      {"", 0, 0, 0, 255},
      {"rgba(1,2", 1, 2, 0, 255},
  };
  for (const Case& c : cases) {
    int opacity = -1;
    wxColour colour = CCssParser::ReadColour(c.text, opacity);
    EXPECT_TRUE(colour.IsOk()) << c.text;
    EXPECT_EQ(colour.Red(), c.r) << c.text;
    EXPECT_EQ(colour.Green(), c.g) << c.text;
    EXPECT_EQ(colour.Blue(), c.b) << c.text;
    EXPECT_EQ(opacity, c.opacity) << c.text;
  }
}

TEST(CssParser, BorderAndShadowReaders) {
  CCssParser p = Parse(
      ".a { border: 3px Dashed #00ff00 }"
      ".b { border: 2pt groove rgb(1, 2, 3); border-width: 1.5em }"
      ".c { border-style: wavy; border-color: #0000ff #fff }"
      ".d { box-shadow: 2px 3pt 4em #102030; text-shadow: 1px 1em 12pt rgba(1, 2, 3, 0.2) }"
      ".e { }");
  EXPECT_EQ(p.GetBorderColor(".a"), wxColour(0, 255, 0));
  EXPECT_EQ(p.GetBorderWidth(".a"), 3);
  EXPECT_EQ(p.GetBorderStyle(".a"), 2);
  EXPECT_EQ(p.GetBorderColor(".b"), wxColour(1, 2, 3));
  EXPECT_EQ(p.GetBorderWidth(".b"), 21);  // 1.5em at 14 px per em
  EXPECT_EQ(p.GetBorderStyle(".b"), 5);
  EXPECT_EQ(p.GetBorderStyle(".c"), 3);  // unknown word: solid
  EXPECT_EQ(p.GetBorderColor(".c"), wxColour(0, 0, 255));
  EXPECT_FALSE(p.GetBorderColor(".e").IsOk());
  EXPECT_EQ(p.GetBorderStyle(".missing"), 3);

  EXPECT_EQ(p.GetBoxShadowColour(".d"), wxColour(0x10, 0x20, 0x30));
  EXPECT_EQ(p.GetBoxShadowValue(".d", 0), 2);
  EXPECT_EQ(p.GetBoxShadowValue(".d", 1), 3);
  EXPECT_EQ(p.GetBoxShadowValue(".d", 2), 4);
  EXPECT_EQ(p.GetBoxShadowValue(".d", 7), 0);
  EXPECT_FALSE(p.GetBoxShadowColour(".e").IsOk());
  int opacity = 0;
  EXPECT_EQ(p.GetTextShadowColour(".d", opacity), wxColour(1, 2, 3));
  EXPECT_EQ(opacity, 51);
  EXPECT_EQ(p.GetTextShadowValue(".d", 0), 1);
  EXPECT_EQ(p.GetTextShadowValue(".d", 1), 14);
  EXPECT_EQ(p.GetTextShadowValue(".d", 2), 16);  // 12pt is 16 px
  EXPECT_FALSE(p.GetTextShadowColour(".e", opacity).IsOk());
  EXPECT_EQ(p.GetTextShadowValue(".e", 0), 0);
}

TEST(CssParser, MalformedTextKeepsWhatCanBeRead) {
  const char* inputs[] = {
      "",
      "}}}{{{",
      ".a { color: red",               // unterminated block
      ".a { color red; : x; ;; b: }",  // declarations without name or colon
      "/* never closed .a { color: red }",
      "@media { .x { a: b }",  // unterminated at-rule
      ".a { content: \"};{\" ; color: #fff }",
      ".a { background-image: url(data:x;y) }",
      "\x01\x02\xff\xfe garbage ((((( ))) {",
      ", , { a: b }",
  };
  for (const char* text : inputs) {
    CCssParser p = Parse(text);
    for (const CCssRule& rule : p.GetRules()) {
      EXPECT_EQ(rule.properties.size(), rule.values.size());
      EXPECT_FALSE(rule.selector.empty());
      // Every reader answers on every rule without trouble.
      int opacity;
      p.GetBackgroundImage(rule.selector);
      p.GetBorderColor(rule.selector);
      p.GetBorderWidth(rule.selector);
      p.GetTextShadowColour(rule.selector, opacity);
      p.GetTextShadowValue(rule.selector, 2);
    }
  }
  CCssParser quoted = Parse(".a { content: \"};{\" ; color: #fff }");
  ASSERT_EQ(quoted.GetRules().size(), 1u);
  EXPECT_EQ(quoted.GetRules()[0].GetValue("color"), "#fff");
  CCssParser data = Parse(".a { background-image: url(data:x;y) }");
  EXPECT_EQ(data.GetBackgroundImage(".a"), "data:x;y");
  CCssParser open = Parse(".a { color: red");
  ASSERT_EQ(open.GetRules().size(), 1u);
  EXPECT_EQ(open.GetRules()[0].GetValue("color"), "red");
}

TEST(CssParser, RuleCountIsBounded) {
  std::string text;
  for (size_t i = 0; i < CCssParser::kMaxRules + 50; ++i) text += ".r" + std::to_string(i) + "{a:b}";
  CCssParser p;
  p.ParseText(wxString::FromUTF8(text));
  EXPECT_EQ(p.GetRules().size(), CCssParser::kMaxRules);
}

TEST(CssParser, FilesDecodeByMarkOrUtf8OrLatin1) {
  loomtest::TempDir dir;
  CCssParser missing;
  EXPECT_FALSE(missing.ParseFile(dir.File("none.css")));
  EXPECT_TRUE(missing.GetRules().empty());

  struct Case {
    const char* name;
    std::vector<unsigned char> bytes;
  } cases[] = {
      {"utf8.css", {'.', 0xC3, 0xA9, '{', 'a', ':', 'b', '}'}},
      {"bom.css", {0xEF, 0xBB, 0xBF, '.', 0xC3, 0xA9, '{', 'a', ':', 'b', '}'}},
      {"latin1.css", {'.', 0xE9, '{', 'a', ':', 'b', '}'}},
      {"utf16le.css", {0xFF, 0xFE, '.', 0, 0xE9, 0, '{', 0, 'a', 0, ':', 0, 'b', 0, '}', 0}},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(loomtest::WriteBytes(dir.File(c.name), c.bytes));
    CCssParser p;
    ASSERT_TRUE(p.ParseFile(dir.File(c.name))) << c.name;
    ASSERT_EQ(p.GetRules().size(), 1u) << c.name;
    EXPECT_EQ(p.GetRules()[0].selector, wxString::FromUTF8(".\xC3\xA9")) << c.name;
    EXPECT_EQ(p.GetRules()[0].GetValue("a"), "b") << c.name;
  }
}

}  // namespace
