// The CSS parser: rule list shape, the rule model and token list of the
// reading rules, file decoding, and malformed or hostile text.

#include "markup/CssParser.h"

#include "support/TestHelpers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

CCssParser Parse(const char* text) {
  CCssParser parser;
  EXPECT_TRUE(parser.Parse(wxString::FromUTF8(text)));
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
  ASSERT_EQ(rules[1].names.size(), 3u);
  EXPECT_EQ(rules[1].names[0], "color");
  EXPECT_EQ(rules[1].values[0], "blue");
  EXPECT_EQ(rules[1].names[1], "margin");
  EXPECT_EQ(rules[1].values[1], "4px");
  EXPECT_EQ(rules[1].values[2], "1px");
  // The background shorthand becomes its separate declarations.
  EXPECT_EQ(rules[3].GetValue("background-color"), "#fff");
  // The shorthand is split into words, but never inside url(...): an image
  // path may hold a blank.
  EXPECT_EQ(rules[3].GetValue("background-image"), "url(img/a b.png)");
  EXPECT_EQ(rules[3].GetValue("background-repeat"), "no-repeat");
  EXPECT_EQ(p.GetBackgroundImage("DIV.X"), "img/a b.png");
  EXPECT_EQ(p.FindRule(".inside"), nullptr);
  // A changed selector is what later lookups see.
  p.GetRules()[1].selector = "Note";
  EXPECT_EQ(p.FindRule(".note"), nullptr);
  EXPECT_NE(p.FindRule("note"), nullptr);
}

TEST(CssParser, ParseColorForms) {
  struct Case {
    const char* text;
    bool valid;
    unsigned char r, g, b;
    int opacity;
  } cases[] = {
      {"#ff8000", true, 255, 128, 0, 255},
      {"#F80", true, 255, 136, 0, 255},
      {"rgb(1, 2, 3)", true, 1, 2, 3, 255},
      {"rgb(300,20,-5)", true, 255, 20, 0, 255},
      {"rgba(10,20,30,0.5)", true, 10, 20, 30, 127},
      {"red", true, 0, 0, 0, 255},
      {"#12", true, 0, 0, 0, 255},
      // Seven characters that are not a hash with six hexadecimal digits.
      {"#zzzzzz", false, 0, 0, 0, 255},
      {"", true, 0, 0, 0, 255},
      // rgba with three parts or fewer is read no further: black.
      {"rgba(1,2", true, 0, 0, 0, 255},
      {"RGB(300, 10, 5)", true, 255, 10, 5, 255},
      {"rgba(0, 0, 255, 0.5)", true, 0, 0, 255, 127},
      {"#AbC", true, 170, 187, 204, 255},
      {"rgb(1,2)", true, 0, 0, 0, 255},
      {"rgba(1,2,3,7)", true, 1, 2, 3, 255},
      {"rgba(1,2,3,-1)", true, 1, 2, 3, 0},
  };
  for (const Case& c : cases) {
    int opacity = -1;
    wxColour colour = CCssParser::ParseColor(c.text, opacity);
    EXPECT_EQ(colour.IsOk(), c.valid) << c.text;
    EXPECT_EQ(opacity, c.opacity) << c.text;
    if (!c.valid) continue;
    EXPECT_EQ(colour.Red(), c.r) << c.text;
    EXPECT_EQ(colour.Green(), c.g) << c.text;
    EXPECT_EQ(colour.Blue(), c.b) << c.text;
    EXPECT_EQ(colour.Alpha(), 255) << c.text;
  }
}

TEST(CssParser, BorderAndShadowReaders) {
  CCssParser p = Parse(
      ".a { border: 3px Dashed #00ff00 }"
      ".b { border: 2pt groove rgb(1, 2, 3); border-width: 1.5em }"
      ".c { border-style: wavy; border-color: #0000ff #fff }"
      ".d { box-shadow: 2px 3pt 4em #102030; text-shadow: 1px 1em 12pt rgba(1, 2, 3, 0.2) }"
      ".e { }"
      ".f { box-shadow: 2px; text-shadow: 1px 1px 1px rgba(1,2,3,0.2); border-color: #0000ff }");
  EXPECT_EQ(p.GetBorderColor(".a"), wxColour(0, 255, 0));
  EXPECT_EQ(p.GetBorderWidth(".a"), 3);
  EXPECT_EQ(p.GetBorderStyle(".a"), 2);
  // Fields are split at every space: field 2 of the border is "rgb(1,".
  EXPECT_EQ(p.GetBorderColor(".b"), wxColour(0, 0, 0));
  EXPECT_EQ(p.GetBorderWidth(".b"), 1);  // units are deleted, not converted
  EXPECT_EQ(p.GetBorderStyle(".b"), 5);
  EXPECT_EQ(p.GetBorderStyle(".c"), 3);  // unknown word: solid
  // The whole border-color value is one colour text: not one ParseColor reads.
  EXPECT_EQ(p.GetBorderColor(".c"), wxColour(0, 0, 0));
  EXPECT_EQ(p.GetBorderColor(".f"), wxColour(0, 0, 255));
  EXPECT_FALSE(p.GetBorderColor(".e").IsOk());
  EXPECT_FALSE(p.HasSelector(".e"));  // a rule without declarations is not kept
  EXPECT_EQ(p.GetBorderStyle(".missing"), 3);

  EXPECT_EQ(p.GetBoxShadowColor(".d"), wxColour(0x10, 0x20, 0x30));
  EXPECT_EQ(p.GetBoxShadowX(".d"), 2);
  EXPECT_EQ(p.GetBoxShadowY(".d"), 3);
  EXPECT_EQ(p.GetBoxBlur(".d"), 4);
  EXPECT_EQ(p.GetBoxShadowY(".f"), 0);
  EXPECT_EQ(p.GetBoxBlur(".f"), 0);
  EXPECT_EQ(p.GetBoxShadowColor(".f"), wxColour(0, 0, 0));  // present, field 3 empty
  EXPECT_FALSE(p.GetBoxShadowColor(".e").IsOk());
  int opacity = 0;
  // Field 3 of the text shadow is "rgba(1,": seven characters, no colour.
  EXPECT_FALSE(p.GetTextShadowColor(".d", opacity).IsOk());
  EXPECT_EQ(opacity, 255);
  EXPECT_EQ(p.GetTextShadowColor(".f", opacity), wxColour(1, 2, 3));
  EXPECT_EQ(opacity, 51);
  EXPECT_EQ(p.GetTextShadowX(".d"), 1);
  EXPECT_EQ(p.GetTextShadowY(".d"), 12);  // 1em at 12 px per em
  EXPECT_EQ(p.GetTextBlur(".d"), 16);     // 12pt is 16 px
  EXPECT_FALSE(p.GetTextShadowColor(".e", opacity).IsOk());
  EXPECT_EQ(p.GetTextShadowX(".e"), 0);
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
    for (bool keep : {false, true}) {
      CCssParser p;
      p.m_keepStructure = keep;
      EXPECT_TRUE(p.Parse(wxString::FromUTF8(text)));
      for (const CCssRule& rule : p.GetRules()) {
        EXPECT_EQ(rule.names.size(), rule.values.size());
        // Empty parts of a selector list count as selectors of their own.
        EXPECT_TRUE(!rule.selector.empty() || std::string(text) == ", , { a: b }") << text;
        // Every reader answers on every rule without trouble.
        int opacity;
        p.GetBackgroundImage(rule.selector);
        p.GetBorderColor(rule.selector);
        p.GetBorderWidth(rule.selector);
        p.GetTextShadowColor(rule.selector, opacity);
        p.GetTextBlur(rule.selector);
      }
      for (int mode = 0; mode < 3; ++mode) p.Format(mode);
    }
  }
  CCssParser quoted = Parse(".a { content: \"};{\" ; color: #fff }");
  ASSERT_EQ(quoted.GetRules().size(), 1u);
  EXPECT_EQ(quoted.GetRules()[0].GetValue("color"), "#fff");
  EXPECT_EQ(quoted.GetRules()[0].GetValue("content"), "\"};{\"");
  CCssParser data = Parse(".a { background-image: url(data:x;y) }");
  EXPECT_EQ(data.GetBackgroundImage(".a"), "data:x;y");
  // A declaration not ended by ";" or "}" is dropped.
  CCssParser open = Parse(".a { color: red");
  EXPECT_TRUE(open.GetRules().empty());
  CCssParser empty = Parse(", , { a: b }");
  ASSERT_EQ(empty.GetRules().size(), 1u);
  EXPECT_EQ(empty.GetRules()[0].selector, "");
  EXPECT_EQ(empty.GetRules()[0].GetValue("a"), "b");
}

TEST(CssParser, RuleCountIsBounded) {
  std::string text;
  for (size_t i = 0; i < CCssParser::kMaxRules + 50; ++i) text += ".r" + std::to_string(i) + "{a:b}";
  CCssParser p;
  p.Parse(wxString::FromUTF8(text));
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
    EXPECT_EQ(p.GetBaseFolder(), dir.Path() + "/") << c.name;
  }
}

// The token list as "kind:text" entries separated by "|".
std::string Tokens(const CCssParser& p) {
  std::string out;
  for (const CCssToken& token : p.GetTokens()) {
    if (!out.empty()) out += "|";
    out += std::to_string(token.kind) + ":" + token.text.utf8_string();
  }
  return out;
}

CCssParser ParseKept(const char* text) {
  CCssParser parser;
  parser.m_keepStructure = true;
  EXPECT_TRUE(parser.Parse(wxString::FromUTF8(text)));
  return parser;
}

// The rule model as "selector{name=value;...}" entries.
std::string Model(const CCssParser& p) {
  std::string out;
  for (const CCssRule& rule : p.GetRules()) {
    out += rule.selector.utf8_string() + "{";
    for (size_t i = 0; i < rule.names.size(); ++i)
      out += rule.names[i].utf8_string() + "=" + rule.values[i].utf8_string() + ";";
    out += "}";
  }
  return out;
}

TEST(CssParser, ReadingRules) {
  struct Case {
    const char* css;
    const char* model;   // the rule model, with m_keepStructure off
    const char* tokens;  // the token list, with m_keepStructure on
  } cases[] = {
      {"a{color:red}A{color:blue}", "a{color=blue;}", "2:a|4:color|5:red|3:a|2:A|4:color|5:blue|3:A"},
      {"h1, h2 { COLOR: Red }", "h1{color=Red;}h2{color=Red;}", "2:h1,h2|4:COLOR|5:Red|3:h1,h2"},
      {"@media print { a { color: red } }", "", "0:@media print|2:a|4:color|5:red|3:a|1:@media print"},
      // The import statement stores nothing but is kept for the writer.
      {"@import url(x.css); a{b:c}", "a{b=c;}", "6:@import url(x.css)|2:a|4:b|5:c|3:a"},
      {"a{background: url(img/bg.png) no-repeat #fff center top}",
       "a{background-image=url(img/bg.png);background-repeat=no-repeat;background-color=#fff;"
       "background-position=center top;}",
       "2:a|4:background|5:url(img/bg.png) no-repeat #fff center top|3:a"},
      {"a{background: none}", "a{background-image=none;background-color=transparent;}",
       "2:a|4:background|5:none|3:a"},
      {"a{background: rgba(0,0,0,0.5) fixed}",
       "a{background-color=rgba(0,0,0,0.5);background-attachment=fixed;}",
       "2:a|4:background|5:rgba(0,0,0,0.5) fixed|3:a"},
      // A colour function written with blanks stays one piece.
      {"a{background: rgba(0, 0, 0, 0.5) fixed}",
       "a{background-color=rgba(0, 0, 0, 0.5);background-attachment=fixed;}",
       "2:a|4:background|5:rgba(0, 0, 0, 0.5) fixed|3:a"},
      {"a{b:url(data:image/png;base64,AAA=)}", "", "2:a|4:b|5:url(data:image/png;base64,AAA=)|3:a"},
      {"a{b:c;d:e", "a{b=c;}", "2:a|4:b|5:c|4:d"},
      {"*.cls{x:y}*{x:y}", ".cls{x=y;}*{x=y;}", "2:.cls|4:x|5:y|3:.cls|2:*|4:x|5:y|3:*"},
      {"a **[b], */**/:c, * .d, *#e{x:y}", "a [b]{x=y;}:c{x=y;}* .d{x=y;}#e{x=y;}",
       "2:a [b],:c,* .d,#e|4:x|5:y|3:a [b],:c,* .d,#e"},
      // Outside the table an at-rule still opens a block: its rules are not
      // stored, and the block comes back whole.
      {"@layer base { a{b:c} }", "", "0:@layer base|2:a|4:b|5:c|3:a|1:@layer base"},
      {"a{color: red !important}", "a{color=red  !important;}", "2:a|4:color|5:red  !important|3:a"},
      // The token has the two spaces of the spaced form, so that written and
      // read again it stays the same.
      {"a{color: red!important}", "a{color=red !important;}", "2:a|4:color|5:red  !important|3:a"},
      {"", "", ""},
      {"@media /**/ print { a{b:c} }", "", "0:@media print|2:a|4:b|5:c|3:a|1:@media print"},
      {"@font-face { font-family: X; src: url(x.woff) }", "@font-face{font-family=X;src=url(x.woff);}",
       "2:@font-face|4:font-family|5:X|4:src|5:url(x.woff)|3:@font-face"},
      {"@page :first { margin: 1in }", "@page :first{margin=1in;}",
       "2:@page :first|4:margin|5:1in|3:@page :first"},
      {"a,,b,{c:d}", "a{c=d;}{c=d;}b{c=d;}", "2:a,,b,|4:c|5:d|3:a,,b,"},
      // A comment in the property name is read only before the name begins.
      {"a { /* x */ b /* y */ : c /* z */ ; }", "a{by=c;}", "2:a|4:by|5:c|3:a"},
      {"a{B:c}", "a{b=c;}", "2:a|4:B|5:c|3:a"},
      {"a{b=c}", "a{b=c;}", "2:a|4:b|5:c|3:a"},
      {"@charset \"UTF-8\";@namespace svg url(http://www.w3.org/2000/svg);a{b:c}", "a{b=c;}",
       "6:@charset \"UTF-8\"|6:@namespace svg url(http://www.w3.org/2000/svg)|2:a|4:b|5:c|3:a"},
      {"@layer base, theme;a{b:c}", "a{b=c;}", "6:@layer base,theme|2:a|4:b|5:c|3:a"},
      // Nested at-blocks: the outer header comes back when the inner one ends.
      {"@supports (x: y) { @media print { a { b: c } } d { e: f } } g{h:i}", "g{h=i;}",
       "0:@supports (x: y)|0:@media print|2:a|4:b|5:c|3:a|1:@media print|2:d|4:e|5:f|3:d|"
       "1:@supports (x: y)|2:g|4:h|5:i|3:g"},
      {"@property --x { syntax: '<length>'; inherits: false }",
       "@property --x{syntax='<length>';inherits=false;}",
       "2:@property --x|4:syntax|5:'<length>'|4:inherits|5:false|3:@property --x"},
      // A block without a selector keeps nothing of its declarations.
      {"{a:b;c:d}e{f:g}", "e{f=g;}", "2:|4:a|4:c|3:|2:e|4:f|5:g|3:e"},
  };
  for (const Case& c : cases) {
    CCssParser model = Parse(c.css);
    EXPECT_TRUE(model.GetTokens().empty()) << c.css;
    EXPECT_EQ(Model(model), c.model) << c.css;
    CCssParser kept = ParseKept(c.css);
    EXPECT_EQ(Model(kept), c.model) << c.css;
    EXPECT_EQ(Tokens(kept), c.tokens) << c.css;
  }
}

TEST(CssParser, QuotesAreStrippedOnlyFromReadValuesWithBlanks) {
  const char* css =
      "a{font-family: \"Open Sans\"; b: \"Arial\"; content: \"a b\"; d: url(\"x y.png\"); e: url('xy.png');"
      " f: (\"ab\")}";
  CCssParser plain = Parse(css);
  EXPECT_EQ(plain.GetValue("a", "font-family"), "Open Sans");
  EXPECT_EQ(plain.GetValue("a", "b"), "\"Arial\"");
  EXPECT_EQ(plain.GetValue("a", "content"), "\"a b\"");
  EXPECT_EQ(plain.GetValue("a", "d"), "url(x y.png)");
  EXPECT_EQ(plain.GetValue("a", "e"), "url('xy.png')");
  CCssParser kept = ParseKept(css);
  EXPECT_EQ(kept.GetValue("a", "font-family"), "\"Open Sans\"");
  EXPECT_EQ(kept.GetValue("a", "d"), "url(\"x y.png\")");
  // Parenthesised strings lose tabs and line breaks outside quotes only.
  CCssParser breaks = ParseKept("a{b: calc(1px\n+\t2px); c: url(\"x\ty\")}");
  EXPECT_EQ(breaks.GetValue("a", "b"), "calc(1px+2px)");
  EXPECT_EQ(breaks.GetValue("a", "c"), "url(\"x\ty\")");
}

TEST(CssParser, DeclarationListsAndSingleDeclarations) {
  CCssParser p;
  p.ParseDeclarations("div",
                      "position:absolute; left: 10px ;top:20px;; width:30px; background: url(a.png) #fff"
                      " rgba(0,0,0,0) repeat-y; cursor: url(http://x/c.cur); LEFT: 11px");
  EXPECT_EQ(p.GetValue("DIV", "left"), "10px");
  EXPECT_EQ(p.GetValue("div", "LEFT"), "11px");  // names as written
  EXPECT_EQ(p.GetValue("div", "top"), "20px");
  EXPECT_EQ(p.GetValue("div", "width"), "30px");
  EXPECT_FALSE(p.HasProperty("div", "cursor"));  // a second colon loses the declaration
  EXPECT_EQ(p.GetValue("div", "background-image"), "url(a.png)");
  EXPECT_EQ(p.GetValue("div", "background-color"), "#fff");
  EXPECT_EQ(p.GetValue("div", "background-repeat"), "repeat-y");
  // rgba is a colour only while reading a sheet.
  EXPECT_EQ(p.GetValue("div", "background-position"), "rgba(0,0,0,0)");

  p.AddDeclaration("div", "left", "12px", "standard");
  p.AddDeclaration("div", "top", "99px", "@media print");
  p.AddDeclaration("span", "x", "y", "");
  EXPECT_EQ(p.GetValue("div", "left"), "12px");
  EXPECT_EQ(p.GetValue("div", "top"), "20px");
  EXPECT_FALSE(p.HasSelector("span"));
}

TEST(CssParser, SecondParseAddsToTheFirst) {
  CCssParser p;
  p.m_keepStructure = true;
  p.Parse("a{b:c}");
  p.Parse("A{b:d;e:f}");
  ASSERT_EQ(p.GetRules().size(), 1u);
  EXPECT_EQ(Model(p), "a{b=d;e=f;}");
  EXPECT_EQ(Tokens(p), "2:a|4:b|5:c|3:a|2:A|4:b|5:d|4:e|5:f|3:A");
}

}  // namespace
