// The CSS writer: the three layouts, what a read and write keeps (at-rules
// with their blocks, values with url(...) and strings whole) and what it
// drops (comments), and that writing the reading of written text gives the
// same text again.

#include "markup/CssParser.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Format(const std::string& css, int mode) {
  CCssParser parser;
  parser.m_keepStructure = true;
  parser.Parse(wxString::FromUTF8(css));
  return parser.Format(mode).utf8_string();
}

TEST(CssFormat, ThreeLayouts) {
  const std::string sheet = "@media print { a,b { color:red; margin:0 } }";
  EXPECT_EQ(Format(sheet, 0), "@media print {\r\na,\r\nb {\r\n   color: red;\r\n   margin: 0;\r\n}\r\n}\r\n");
  EXPECT_EQ(Format(sheet, 1), "@media print {\r\na,b { color:red; margin:0; }\r\n}\r\n");
  EXPECT_EQ(Format(sheet, 2), "@media print{a,b{color:red;margin:0;}}");
  EXPECT_EQ(Format(sheet, 7), Format(sheet, 2));
  EXPECT_EQ(Format(sheet, -1), Format(sheet, 2));
  EXPECT_EQ(Format("a{color:}", 0), "a {\r\n   color:;\r\n}\r\n");
  for (int mode = 0; mode < 3; ++mode) {
    EXPECT_EQ(Format("", mode), "");
    EXPECT_EQ(Format("/* only a comment */", mode), "");
    // Without m_keepStructure there are no tokens to write.
    CCssParser plain;
    plain.Parse("a{b:c}");
    EXPECT_EQ(plain.Format(mode), "");
  }
  // Comments go; selector lists split only at commas outside strings.
  EXPECT_EQ(Format("/* c */ a /* d */ , [title=\"x,y\"] { /* e */ b : c /* f */ }", 0),
            "a,\r\n[title=\"x,y\"] {\r\n   b: c;\r\n}\r\n");
}

// Each sheet is written in every mode; the output must hold the given text,
// read back into the same tokens, and write the same text again.
TEST(CssFormat, AtRulesAndValuesSurviveEveryMode) {
  const std::string gif =
      "url(\"data:image/gif;base64,R0lGODlhAQABAIAAAAAAAP///yH5BAEAAAAALAAAAAABAAEAAAIBRAA7\")";
  const std::string svg = "url(data:image/svg+xml;utf8,<svg xmlns='http://www.w3.org/2000/svg'></svg>)";
  struct Case {
    std::string css;
    std::string compact;  // mode 2
  } cases[] = {
      {"@charset \"UTF-8\";\na { b: c }", "@charset \"UTF-8\";a{b:c;}"},
      {"@import url(\"x.css\") screen and (min-width: 1px);",
       "@import url(\"x.css\") screen and (min-width: 1px);"},
      {"@import 'y.css';/* gone */", "@import 'y.css';"},
      {"@namespace svg url(http://www.w3.org/2000/svg);", "@namespace svg url(http://www.w3.org/2000/svg);"},
      {"@supports (display: grid) and (not (display: inline-grid)) {\n  .a { display: grid }\n}",
       "@supports (display: grid) and (not (display: inline-grid)){.a{display:grid;}}"},
      {"@layer reset, base;\n@layer base { a { color: red } }\n@layer { b { color: blue } }",
       "@layer reset,base;@layer base{a{color:red;}}@layer{b{color:blue;}}"},
      {"@container sidebar (min-width: 400px) { .card { display: grid } }",
       "@container sidebar (min-width: 400px){.card{display:grid;}}"},
      {"@property --angle { syntax: '<angle>'; inherits: false; initial-value: 0deg; }",
       "@property --angle{syntax:'<angle>';inherits:false;initial-value:0deg;}"},
      {"@font-face { font-family: \"My Font\"; src: url(\"f.woff2\") format(\"woff2\"), url(f.ttf); }",
       "@font-face{font-family:\"My Font\";src:url(\"f.woff2\") format(\"woff2\"), url(f.ttf);}"},
      {"@keyframes spin { from { transform: rotate(0deg) } 50%, 60% { opacity: .5 } to { transform: "
       "rotate(1turn) } }",
       "@keyframes spin{from{transform:rotate(0deg);}50%,60%{opacity:.5;}to{transform:rotate(1turn);}}"},
      {"@-webkit-keyframes x { 0% { top: 0 } }", "@-webkit-keyframes x{0%{top:0;}}"},
      {"@supports (x: y) { @media print { @layer l { a { b: c } } } d { e: f } }",
       "@supports (x: y){@media print{@layer l{a{b:c;}}}d{e:f;}}"},
      {"@media screen and (max-width: 600px) { @font-face { font-family: Z; src: url(z.woff) } }",
       "@media screen and (max-width: 600px){@font-face{font-family:Z;src:url(z.woff);}}"},
      {".g { background: " + gif + " no-repeat; }", ".g{background:" + gif + " no-repeat;}"},
      {".s { background-image: " + svg + "; color: red }", ".s{background-image:" + svg + ";color:red;}"},
      {".q { content: \"a;b}c{d\"; quotes: '\\201C' \"\\201D\"; }",
       ".q{content:\"a;b}c{d\";quotes:'\\201C' \"\\201D\";}"},
      {".v { --empty: ; --x: calc(1px + 2px); width: var(--x, 3px) !important }",
       ".v{--empty:;--x:calc(1px + 2px);width:var(--x, 3px)  !important;}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.css);
    CCssParser original;
    original.m_keepStructure = true;
    original.Parse(wxString::FromUTF8(c.css));
    EXPECT_EQ(original.Format(2).utf8_string(), c.compact);
    for (int mode = 0; mode < 3; ++mode) {
      const wxString out = original.Format(mode);
      CCssParser again;
      again.m_keepStructure = true;
      again.Parse(out);
      ASSERT_EQ(again.GetTokens().size(), original.GetTokens().size()) << "mode " << mode << "\n" << out;
      for (size_t i = 0; i < original.GetTokens().size(); ++i) {
        EXPECT_EQ(again.GetTokens()[i].kind, original.GetTokens()[i].kind) << "mode " << mode;
        EXPECT_EQ(again.GetTokens()[i].text, original.GetTokens()[i].text) << "mode " << mode;
      }
      EXPECT_EQ(again.Format(mode), out) << "mode " << mode;
      // url(...) and strings come out exactly as written.
      if (c.css.find(gif) != std::string::npos) EXPECT_NE(out.utf8_string().find(gif), std::string::npos);
      if (c.css.find(svg) != std::string::npos) EXPECT_NE(out.utf8_string().find(svg), std::string::npos);
      EXPECT_EQ(out.utf8_string().find("gone"), std::string::npos);
    }
  }
}

TEST(CssFormat, SvgDataUrlStaysOnOneLineUnchanged) {
  const std::string css = "a{background:url(data:image/svg+xml;utf8,<svg></svg>) no-repeat;color:red}";
  EXPECT_EQ(
      Format(css, 0),
      "a {\r\n   background: url(data:image/svg+xml;utf8,<svg></svg>) no-repeat;\r\n   color: red;\r\n}\r\n");
}

// Malformed sheets: whatever the reading made of them, the written text reads
// back into the same text.
TEST(CssFormat, WrittenTextReadsBackTheSame) {
  const char* cases[] = {
      "a{color:red!important;b:c !x!y}",
      "a **[b], */**/.c{x:y}",
      "@.note, h1 ;-webk=; bmedia0screen { .a { b: }\n.x{c:url)}",
      "@;media screen { ,GGG@medi{ x=y",
      "@/**/media print{a:b}",
      "{a:b;c:d}e{f:g}",
      "a{b:c",
      "a{b",
      "}}a{b:c}}",
      "a{b:url(it's);c:d}e{f:\"g\"}",
      "@import url(x.css) }a{b:c}",
      "@media x { @media y { a { b: c } }",
      "a[title=\"x,y;z\"],b{c:'d;e'}",
  };
  for (const char* css : cases) {
    for (int mode = 0; mode < 3; ++mode) {
      CCssParser first;
      first.m_keepStructure = true;
      first.Parse(wxString::FromUTF8(css));
      const wxString out = first.Format(mode);
      CCssParser second;
      second.m_keepStructure = true;
      second.Parse(out);
      EXPECT_EQ(second.Format(mode), out) << css << " mode " << mode;
      for (const CCssToken& token : first.GetTokens())
        if (token.kind == CCssToken::kValue) EXPECT_NE(out.find(token.text), wxString::npos) << css;
    }
  }
}

}  // namespace
