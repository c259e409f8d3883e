// The script minifier: a table of tricky inputs with their exact output, and
// the page libraries the program ships, minified, still parsing (node --check)
// and, for lodash and underscore, still computing the same results.

#include "markup/JavaScriptMinify.h"

#include "support/TestHelpers.h"

#include <gtest/gtest.h>
#include <wx/filename.h>

#include <string>

namespace {

using namespace std::string_literals;

wxString Minify(const wxString& text) {
  CJavaScriptMinify minify;
  return minify.Minify(text);
}

// Shows line feeds, carriage returns, tabs and other control characters in
// failure messages.
std::string Shown(const wxString& text) {
  std::string out;
  for (wxUniChar c : text) {
    if (c == '\n')
      out += "\\n";
    else if (c == '\r')
      out += "\\r";
    else if (c == '\t')
      out += "\\t";
    else if (c < 32)
      out += "\\x" + std::to_string(c.GetValue());
    else
      out += wxString(c).ToStdString(wxConvUTF8);
  }
  return out;
}

TEST(JavaScriptMinify, TrickyCases) {
  struct Case {
    const char* name;
    std::wstring input;
    std::wstring expected;
  } cases[] = {
      {"empty", L"", L""},
      {"blanks only", L" \t\r\n ", L""},
      {"declaration", L"var a = 1 ;", L"\nvar a=1;"},
      {"leading punctuator", L"  ;x", L";x"},
      {"plus plus", L"a + +b; a+ b; a - -b; a + ++b; a++ + b; a-- - -b",
       L"\na+ +b;a+b;a- -b;a+ ++b;a++ +b;a-- - -b"},
      {"comment between pluses", L"a+/**/+b", L"\na+ +b"},
      {"comment between words", L"a/**/b", L"\na b"},
      {"license comment goes too", L"/*! (c) someone */\nvar a", L"\nvar a"},
      {"comment between brackets", L"f(/* x */)", L"\nf()"},
      {"line comment leaves its break", L"a // note\nb", L"\na\nb"},
      {"carriage returns", L"a\r\nb\r\rc", L"\na\nb\nc"},
      {"comment across lines ends a statement", L"return /*\n*/ x", L"\nreturn\nx"},
      {"return then line break", L"return\nx", L"\nreturn\nx"},
      {"break before increment", L"a\n++b", L"\na\n++b"},
      {"break before call", L"a\n(b)", L"\na\n(b)"},
      {"break before string", L"a\n'use strict'", L"\na\n'use strict'"},
      {"break before template", L"return\n`x`", L"\nreturn\n`x`"},
      {"break before private name", L"a = 1\n#b", L"\na=1\n#b"},
      {"break before generator method", L"class A { x\n*g() {} }", L"\nclass A{x\n*g(){}}"},
      {"interpreter line", L"#!/usr/bin/env node\nf()", L"\nf()"},
      {"break dropped before dot", L"a\n  .b()\n  .c()", L"\na.b().c()"},
      {"break kept before fraction", L"a\n.5", L"\na\n.5"},
      {"integer then dot", L"1 .toString(); 1.5 .toFixed(); x = 2\n.toString()",
       L"\n1 .toString();1.5.toFixed();x=2\n.toString()"},
      {"division", L"x = a / b / c; y = (a) / 2 / b; z = q[1] / 2 / r", L"\nx=a/b/c;y=(a)/2/b;z=q[1]/2/r"},
      {"postfix then division", L"x = a++ / 2 / b; y = a-- / c / d", L"\nx=a++ /2/b;y=a-- /c/d"},
      {"regex after plus", L"x = a + /b c/.source", L"\nx=a+/b c/.source"},
      {"regex after return", L"return / +x/.test(s)", L"\nreturn/ +x/.test(s)"},
      {"regex after typeof", L"typeof /a b/", L"\ntypeof/a b/"},
      {"property named return divides", L"x = o.return / 2 / y", L"\nx=o.return/2/y"},
      {"regex after punctuators", L"f( /a b/, [ /c d/ ], ! /e f/, x && /g h/, y ? /i j/ : /k l/, {a: /m n/})",
       L"\nf(/a b/,[/c d/],!/e f/,x&&/g h/,y?/i j/:/k l/,{a:/m n/})"},
      {"regex after brace and semicolon", L"if (a) { b() } /x y/.test(s); /z w/.exec(t)",
       L"\nif(a){b()}/x y/.test(s);/z w/.exec(t)"},
      {"regex at start", L"/a b/.test(s)", L"\n/a b/.test(s)"},
      {"slash in class", L"x = /[/]+/g", L"\nx=/[/]+/g"},
      {"comment marks in regex", L"x = /\\/*y/ ; z = /[/*]/", L"\nx=/\\/*y/;z=/[/*]/"},
      {"regex then word", L"x = /a/ in b", L"\nx=/a/ in b"},
      {"regex then division", L"x = /a/ / 2", L"\nx=/a/ /2"},
      {"division by regex", L"x = a / /b/", L"\nx=a/ /b/"},
      {"regex then line", L"x = /a/\nfoo()", L"\nx=/a/\nfoo()"},
      {"regex on the next line divides", L"x = y\n/re/.test(z)", L"\nx=y\n/re/.test(z)"},
      {"division on the next line", L"x = a\n / 2 + \"http://x\"", L"\nx=a\n/2+\"http://x\""},
      {"comment marks in strings", L"s = \"/* x */\"; t = '//'; u = `/*`", L"\ns=\"/* x */\";t='//';u=`/*`"},
      {"tabs in strings", L"s = \"a\tb\"; t = 'c\t\td'; u = `e\tf`", L"\ns=\"a\tb\";t='c\t\td';u=`e\tf`"},
      {"escaped quotes", L"s = 'it\\'s' + \"say \\\"hi\\\"\"", L"\ns='it\\'s'+\"say \\\"hi\\\"\""},
      {"line continuation", L"s = 'a\\\r\nb'", L"\ns='a\\\r\nb'"},
      {"template with carriage return", L"t = `a\r\nb`", L"\nt=`a\r\nb`"},
      {"nested templates", L"t = `a ${ `b ${ c /* } */ } d` + '}`' } e` ; u = 1",
       L"\nt=`a ${ `b ${ c /* } */ } d` + '}`' } e`;u=1"},
      {"escaped substitution", L"t = `\\${a} $ {b}` ; u", L"\nt=`\\${a} $ {b}`;u"},
      {"template then division", L"x = `a` / 2 / b", L"\nx=`a`/2/b"},
      {"zero character in a string", L"s = 'a\0b'"s, L"\ns='a\0b'"s},
      {"non-ASCII words", L"var \u00e4 = \u00fc + 1 ; \u00e4 \u00fc", L"\nvar \u00e4=\u00fc+1;\u00e4 \u00fc"},
      {"line separator ends a line comment", L"a // c\u2028b", L"\na\nb"},
      {"html comment opener not formed", L"x = a < !--b", L"\nx=a< !--b"},
      {"html comments", L"<!--\nvar a = 1 <!-- c\n  /* x\n */ --> y\nf(a)\n//-->", L"\nvar a=1\nf(a)"},
      {"decrement then greater", L"x = a-->b; -->c; a-- > b\n/**/ -- > y", L"\nx=a-->b;-->c;a-- >b\n-- >y"},
      {"decrement then break then greater", L"--\r\r>", L"\n--\n>"},
      {"unterminated string", L"s = \"abc", L"\ns=\"abc"},
      {"unterminated template", L"s = `abc ${ d", L"\ns=`abc ${ d"},
      {"unterminated comment", L"a /* open", L"\na"},
      {"unterminated regex", L"x = /ab[c", L"\nx=/ab[c"},
      {"string cut by a line break", L"s = 'abc\n; t = 1", L"\ns='abc\n;t=1"},
      {"regex cut by a line break", L"x = (/ab\n) ; y", L"\nx=(/ab\n);y"},
      {"trailing backslash", L"s = 'a\\", L"\ns='a\\"},
      {"string cut after a continuation", L"s = 'a\\\r\r; t", L"\ns='a\\\r\r;t"},
      {"dot then blank then digit", L"a. 1; b .\n2", L"\na. 1;b. 2"},
  };
  for (const Case& c : cases) {
    const wxString out = Minify(wxString(c.input));
    EXPECT_EQ(Shown(out), Shown(wxString(c.expected))) << c.name;
    EXPECT_EQ(Shown(Minify(out)), Shown(out)) << c.name << ": minifying again changes the text";
  }
}

// The npm packages of the source tree (installed by npm ci).
wxString NodeModules() { return loomtest::DataPath("../../node_modules"); }

std::string Quoted(const wxString& path) { return "'" + path.ToStdString(wxConvUTF8) + "'"; }

// Minifies a script file of node_modules into the folder; returns the path
// of the copy, empty when the file cannot be read.
wxString MinifyInto(const loomtest::TempDir& dir, const wxString& relative, std::string* failure) {
  const std::string source = loomtest::ReadText(NodeModules() + "/" + relative);
  if (source.empty()) {
    *failure = "cannot read " + relative.ToStdString();
    return "";
  }
  const wxString text = wxString::FromUTF8(source.data(), source.size());
  const wxString minified = Minify(text);
  if (Minify(minified) != minified) *failure = relative.ToStdString() + ": minifying again changes the text";
  if (minified.length() >= text.length()) *failure = relative.ToStdString() + ": nothing was saved";
  wxString name = relative;
  name.Replace("/", "_");
  const wxString path = dir.File(name);
  const wxScopedCharBuffer utf8 = minified.utf8_str();
  loomtest::WriteText(path, std::string(utf8.data(), utf8.length()));
  return path;
}

bool HaveLibraries() { return wxFileName::FileExists(NodeModules() + "/lodash/lodash.js"); }

TEST(JavaScriptMinify, ShippedLibrariesStillParse) {
  LOOM_REQUIRE_TOOL("node");
  LOOM_REQUIRE_TOOL_IF(HaveLibraries(), "node_modules (npm ci)");
  const char* scripts[] = {
      "jquery/dist/jquery.js",
      "jquery/dist/jquery.min.js",
      "jquery-3/dist/jquery.js",
      "jquery-3/dist/jquery.min.js",
      "jquery-3/dist/jquery.slim.js",
      "jquery-3/dist/jquery.slim.min.js",
      "jquery-ui/dist/jquery-ui.js",
      "bootstrap/dist/js/bootstrap.js",
      "bootstrap/dist/js/bootstrap.bundle.js",
      "lodash/lodash.js",
      "underscore/underscore.js",
      "underscore/underscore-umd.js",
  };
  loomtest::TempDir dir;
  for (const char* script : scripts) {
    std::string failure;
    const wxString path = MinifyInto(dir, script, &failure);
    EXPECT_EQ(failure, "") << script;
    if (path.empty()) continue;
    std::string output;
    EXPECT_EQ(loomtest::RunCommand("node --check " + Quoted(path) + " 2>&1", &output), 0) << script << "\n"
                                                                                          << output;
  }
}

TEST(JavaScriptMinify, LodashAndUnderscoreComputeTheSameMinified) {
  LOOM_REQUIRE_TOOL("node");
  LOOM_REQUIRE_TOOL_IF(HaveLibraries(), "node_modules (npm ci)");
  const std::string probe = Quoted(loomtest::DataPath("markup/library_probe.js"));
  auto run = [&](const wxString& lodash, const wxString& underscore) {
    std::string output;
    const int status = loomtest::RunCommand(
        "timeout 60 node " + probe + " " + Quoted(lodash) + " " + Quoted(underscore), &output);
    EXPECT_EQ(status, 0) << output;
    return output;
  };
  const std::string expected =
      run(NodeModules() + "/lodash/lodash.js", NodeModules() + "/underscore/underscore.js");
  ASSERT_NE(expected.find("\"template\":\"<li>Ada (36)</li>"), std::string::npos) << expected;
  loomtest::TempDir dir;
  std::string failure;
  const wxString lodash = MinifyInto(dir, "lodash/lodash.js", &failure);
  const wxString underscore = MinifyInto(dir, "underscore/underscore.js", &failure);
  const wxString umd = MinifyInto(dir, "underscore/underscore-umd.js", &failure);
  ASSERT_EQ(failure, "");
  EXPECT_EQ(run(lodash, underscore), expected);
  EXPECT_EQ(run(lodash, umd), expected);
}

}  // namespace
