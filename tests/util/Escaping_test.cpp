#include "util/Escaping.h"

#include "support/TestHelpers.h"
#include "util/XmlDocument.h"

#include <gtest/gtest.h>
#include <wx/base64.h>

#include <map>
#include <set>
#include <sstream>
#include <string>

namespace {

std::string Quoted(const wxString& path) { return "'" + path.ToStdString() + "'"; }

wxString U(const char* utf8) { return wxString::FromUTF8(utf8); }

// --- HtmlEscape and HtmlEncode ---------------------------------------------

TEST(HtmlEscape, Table) {
  struct Case {
    const char* text;  // UTF-8
    const char* expected;
  } cases[] = {
      {"a<?php echo 1; ?>&b", "a<?php echo 1; ?>&b"},  // server code passes unchanged
      {"\"<?=$x?>\" & \xC3\xA9", "\"<?=$x?>\" & \xC3\xA9"},
      {"Tom & Jerry <b>", "Tom &amp; Jerry &lt;b&gt;"},
      {"say \"hi\"", "say &quot;hi&quot;"},
      {"it's", "it's"},
      {"\xC3\xA9", "&#233;"},
      {"\xE4\xB8\xAD", "&#20013;"},
      {"\xF0\x9F\x98\x80", "&#128512;"},
      {"\xC2\xA0", "&#160;"},
      {"a\r\nb\tc", "a\r\nb\tc"},
      {"\x7F", "\x7F"},
      {"< ?", "&lt; ?"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(HtmlEscape(U(c.text)), U(c.expected)) << c.text;
}

TEST(HtmlEncode, Table) {
  struct Case {
    const char* text;
    const char* expected;
  } cases[] = {
      {"a\r\nb", "a<br>b"},
      {"a\n\nb\r", "a<br><br>b"},
      {"it's", "it&apos;s"},
      {"<a href=\"x\">&</a>", "&lt;a href=&quot;x&quot;&gt;&amp;&lt;/a&gt;"},
      {"\xC3\xA9", "&eacute;"},
      {"\xC2\xA0\xC2\xA9\xE2\x82\xAC", "&nbsp;&copy;&euro;"},
      {"\xE4\xB8\xAD", "&#20013;"},
      {"\xC2\x80", "&#128;"},
      {"a\tb\x01", "a\tb\x01"},
      {"<?php ?>", "&lt;?php ?&gt;"},  // only the escaper and the XML writer keep code
      {"a b", "a b"},
      {"a  b", "a&nbsp; b"},
      {"a   b", "a&nbsp;&nbsp; b"},
      {"a    b", "a&nbsp;&nbsp;&nbsp; b"},
      {"a      b", "a&nbsp;&nbsp; &nbsp;&nbsp; b"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(HtmlEncode(U(c.text)), U(c.expected)) << c.text;
}

// A browser collapses each run of ordinary blanks to one visible space and
// shows every no-break space: every run must keep its width, and no two
// ordinary blanks may be left side by side.
TEST(HtmlEncode, RunsOfBlanksKeepTheirWidth) {
  for (int run = 1; run <= 40; ++run) {
    const wxString out = HtmlEncode("x" + wxString(run, ' ') + "y");
    ASSERT_TRUE(out.StartsWith("x") && out.EndsWith("y")) << out;
    wxString middle = out.Mid(1, out.length() - 2);
    EXPECT_EQ(middle.Find("  "), wxNOT_FOUND) << run << ": " << out;
    const size_t nbsp = middle.Replace("&nbsp;", "\x01");
    int collapsedRuns = 0;
    for (size_t i = 0; i < middle.length(); ++i) {
      ASSERT_TRUE(middle[i] == ' ' || middle[i] == '\x01') << run << ": " << out;
      if (middle[i] == ' ' && (i == 0 || middle[i - 1] != ' ')) ++collapsedRuns;
    }
    EXPECT_EQ(static_cast<int>(nbsp) + collapsedRuns, run) << run << ": " << out;
  }
}

// --- Entity table --------------------------------------------------------------

TEST(HtmlEntities, TableMatchesPythonsHtml401Table) {
  LOOM_REQUIRE_TOOL("python3");
  std::string output;
  ASSERT_EQ(loomtest::RunCommand("python3 " + Quoted(loomtest::DataPath("text/entities_oracle.py")), &output),
            0);

  std::map<std::string, unsigned> expected;
  std::istringstream lines(output);
  std::string name;
  unsigned code;
  while (lines >> name >> code) expected[name] = code;
  ASSERT_EQ(expected.size(), 252u);
  expected["apos"] = 39;  // the one addition to HTML 4.01's set

  const auto table = HtmlEntityTable();
  ASSERT_EQ(table.size(), 253u);
  std::map<std::string, unsigned> ours;
  std::set<unsigned> codes;
  for (size_t i = 0; i < table.size(); ++i) {
    const std::string rowName = wxString(table[i].name).ToStdString();
    ours[rowName] = table[i].code;
    codes.insert(table[i].code);
    if (i > 0) {
      EXPECT_LT(wxString(table[i - 1].name).ToStdString(), rowName) << "table not sorted at " << i;
    }
  }
  EXPECT_EQ(ours, expected);
  EXPECT_EQ(codes.size(), 253u) << "a code occurs twice";
  EXPECT_EQ(wxString(table.front().name), "AElig");
  EXPECT_EQ(wxString(table.back().name), "zwnj");

  // Every code finds its name; every other code below U+3000 finds nothing
  // and leaves the output alone.
  for (const auto& [entityName, entityCode] : expected) {
    wxString out;
    ASSERT_TRUE(GetHtmlEntityName(entityCode, out)) << entityName;
    EXPECT_EQ(out, "&" + entityName + ";");
  }
  for (unsigned c = 0; c < 0x3000; ++c) {
    if (codes.count(c)) continue;
    wxString out = "untouched";
    EXPECT_FALSE(GetHtmlEntityName(c, out)) << c;
    EXPECT_EQ(out, "untouched");
  }
}

TEST(HtmlEntities, Lookups) {
  wxString out;
  EXPECT_TRUE(GetHtmlEntityName(39, out));
  EXPECT_EQ(out, "&apos;");
  out = "kept";
  EXPECT_FALSE(GetHtmlEntityName(128, out));
  EXPECT_EQ(out, "kept");
  EXPECT_TRUE(GetHtmlEntityName(8364, out));
  EXPECT_EQ(out, "&euro;");
}

// --- URLs ------------------------------------------------------------------------

TEST(UrlEncode, Table) {
  struct Case {
    const char* text;
    const char* expected;
  } cases[] = {
      {"a b&c.html", "a%20b%26c.html"},
      {"x~y_z-1.2!", "x~y_z-1.2!"},
      {"\t", "%09"},
      {"\xC3\xA9", "%E9"},
      {"\x7F", "%7F"},
      {"it's*", "it's*"},
      {"a+b=c?d#e", "a%2Bb%3Dc%3Fd%23e"},
      {"\xE4\xB8\xAD", "%E4%B8%AD"},
      {"\xF0\x9F\x98\x80", "%F0%9F%98%80"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(UrlEncode(U(c.text)), c.expected) << c.text;
}

TEST(UrlEncode, MatchesPythonsQuote) {
  LOOM_REQUIRE_TOOL("python3");
  std::vector<unsigned> codes;
  for (unsigned c = 0; c < 0x180; ++c) codes.push_back(c);
  for (unsigned c : {0x4E2Du, 0x20ACu, 0x7FFu, 0x800u, 0xFFFDu, 0x1F600u, 0x10FFFFu}) codes.push_back(c);

  loomtest::TempDir dir;
  std::string input;
  for (unsigned c : codes) input += std::to_string(c) + "\n";
  ASSERT_TRUE(loomtest::WriteText(dir.File("codes.txt"), input));
  std::string output;
  ASSERT_EQ(loomtest::RunCommand("python3 " + Quoted(loomtest::DataPath("text/urlquote_oracle.py")) + " < " +
                                     Quoted(dir.File("codes.txt")),
                                 &output),
            0);
  std::istringstream lines(output);
  unsigned code;
  std::string quoted;
  size_t seen = 0;
  while (lines >> code >> quoted) {
    const wxString ch(wxUniChar(static_cast<wxUint32>(code)));
    EXPECT_EQ(UrlEncode(ch).ToStdString(), quoted) << "code " << code;
    EXPECT_EQ(IsUrlUnsafeChar(ch[0]), quoted[0] == '%') << "code " << code;
    ++seen;
  }
  EXPECT_EQ(seen, codes.size());
}

TEST(UrlEncode, UnsafeSetHas26PrintableCharacters) {
  int unsafe = 0;
  for (int c = 32; c <= 126; ++c) unsafe += IsUrlUnsafeChar(wxUniChar(c)) ? 1 : 0;
  EXPECT_EQ(unsafe, 26);
}

// --- Base64, MD5, entities, XML ---------------------------------------------------

TEST(NormalizeBase64, StripsBreaksAndPads) {
  struct Case {
    const char* text;
    const char* expected;
  } cases[] = {
      {"QUJD\r\nREVG", "QUJDREVG"}, {"QUI", "QUI="},          {"QQ", "QQ=="}, {"", ""}, {"\r\n", ""},
      {"QU\nJD\rRE", "QUJDRE=="},   {"QUJDRA==", "QUJDRA=="}, {"Q", "Q==="},
  };
  for (const Case& c : cases) {
    const wxString out = NormalizeBase64(c.text);
    EXPECT_EQ(out, c.expected) << c.text;
    EXPECT_EQ(out.length() % 4, 0u);
  }
  // What the callers do with it: the strict decoder now takes the payload.
  const wxMemoryBuffer decoded = wxBase64Decode(NormalizeBase64("QUJD\nREVG\nSA"));
  ASSERT_EQ(decoded.GetDataLen(), 7u);
  EXPECT_EQ(std::string(static_cast<const char*>(decoded.GetData()), 7), "ABCDEFH");
}

TEST(GetMD5Hex, MatchesMd5sumInLowerCase) {
  LOOM_REQUIRE_TOOL("md5sum");
  loomtest::TempDir dir;
  for (const char* text : {"", "abc", "Caf\xC3\xA9 \xE4\xB8\xAD"}) {
    ASSERT_TRUE(loomtest::WriteText(dir.File("t"), text));
    std::string output;
    ASSERT_EQ(loomtest::RunCommand("md5sum " + Quoted(dir.File("t")), &output), 0);
    EXPECT_EQ(GetMD5Hex(U(text)).ToStdString(), output.substr(0, 32)) << text;
  }
}

TEST(DecodeHtmlEntities, DecodesReferences) {
  struct Case {
    const char* text;
    const char* expected;
  } cases[] = {
      {"&lt;b&gt; &amp; &quot;x&quot;", "<b> & \"x\""},
      {"caf&eacute; caf&#233; caf&#xE9; caf&#XE9;", "caf\xC3\xA9 caf\xC3\xA9 caf\xC3\xA9 caf\xC3\xA9"},
      {"&euro;&nbsp;5",
       "\xE2\x82\xAC\xC2\xA0"
       "5"},
      {"no entities", "no entities"},
      {"&#20013;", "\xE4\xB8\xAD"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(DecodeHtmlEntities(U(c.text)), U(c.expected)) << c.text;

  // The decoder knows every name of the table.
  for (const CHtmlEntity& row : HtmlEntityTable()) {
    const wxString decoded = DecodeHtmlEntities(wxString("&") + row.name + ";");
    ASSERT_EQ(decoded.length(), 1u) << row.name;
    EXPECT_EQ(decoded[0].GetValue(), row.code) << row.name;
  }
}

TEST(DecodeHtmlEntities, UndoesTheEscapers) {
  const char* texts[] = {
      "Tom & Jerry <b>\"quoted\" it's",
      "\xC3\xA9t\xC3\xA9 \xE2\x82\xAC 5 \xE4\xB8\xAD\xF0\x9F\x98\x80",
      "tab\there",
      "",
  };
  for (const char* text : texts) {
    EXPECT_EQ(DecodeHtmlEntities(HtmlEscape(U(text))), U(text)) << text;
    EXPECT_EQ(DecodeHtmlEntities(HtmlEncode(U(text))), U(text)) << text;
  }
}

TEST(XmlEscapeUnlessCode, KeepsServerCode) {
  struct Case {
    const char* text;
    bool quotes;
    const char* expected;
  } cases[] = {
      {"<?php $a = 1 & 2; ?>", true, "<?php $a = 1 & 2; ?>"},
      {"<?php $a = 1 & 2; ?>", false, "<?php $a = 1 & 2; ?>"},
      {"a & b", true, "a &amp; b"},
      {"\"a\" <'b'>", true, "&quot;a&quot; &lt;&apos;b&apos;&gt;"},
      {"\"a\" <'b'>", false, "\"a\" &lt;'b'&gt;"},
      {"\xC3\xA9", false, "&#233;"},
      {"", true, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(XmlEscapeUnlessCode(U(c.text), c.quotes), U(c.expected)) << c.text;
}

TEST(XmlEscape, Table) {
  struct Case {
    const char* text;  // UTF-8
    bool quotes;
    const char* expected;
  } cases[] = {
      {"<?php $a = 1 & 2; ?>", false, "&lt;?php $a = 1 &amp; 2; ?&gt;"},  // no exception for server code
      {"\"a\" <'b'>", true, "&quot;a&quot; &lt;&apos;b&apos;&gt;"},
      {"\"a\" <'b'>", false, "\"a\" &lt;'b'&gt;"},
      {"\x7F\xC2\x80\xF0\x9F\x98\x80", false, "\x7F&#128;&#128512;"},
      {"tab\tline\n", true, "tab\tline\n"},
      {"", true, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(XmlEscape(U(c.text), c.quotes), U(c.expected)) << c.text;
    EXPECT_EQ(XmlEscape(U(c.text), c.quotes, 1), U(c.expected)) << c.text;
    EXPECT_EQ(CXmlDocument::Escape(U(c.text), c.quotes), U(c.expected)) << c.text;
  }
}

// A value set through XmlAttributeText is stored in the model's escaped form
// and reads back as the very text, references included.
TEST(XmlAttributeText, StoredEscapedAndReadBackExactly) {
  struct Case {
    const char* text;  // UTF-8
    const char* stored;
  } cases[] = {
      {"Tom & Jerry", "Tom &amp; Jerry"},
      {"\"a\" <b>", "&quot;a&quot; &lt;b&gt;"},
      {"&amp; &eacute; &#233;", "&amp;amp; &amp;eacute; &amp;#233;"},
      {"it's \xC3\xA9", "it's \xC3\xA9"},
      {"tab\tline\nend\r", "tab&#9;line&#10;end&#13;"},
      {"", ""},
  };
  for (const Case& c : cases) {
    CXmlElement element;
    element.SetAttribute("name", XmlAttributeText(U(c.text)));
    EXPECT_EQ(element.GetAttribute("name"), U(c.stored)) << c.text;
    EXPECT_EQ(element.GetAttributeDecoded("name"), U(c.text)) << c.text;
  }
}


// --- JsStringEscape ------------------------------------------------------------

TEST(JsStringEscape, Table) {
  struct Case {
    const char* text;  // UTF-8
    const char* inMarkup;
    const char* doubleQuoted;
  } cases[] = {
      {"plain text 123", "plain text 123", "plain text 123"},
      {"back\\slash", "back\\\\slash", "back\\\\slash"},
      {"say \"hi\" it's", "say \\x22hi\\x22 it\\'s", "say \\\"hi\\\" it's"},
      {"a & b > c", "a \\x26 b \\x3E c", "a & b > c"},
      {"</script><!--", "\\x3C/script\\x3E\\x3C!--", "\\x3C/script>\\x3C!--"},
      {"l1\r\nl2\tt", "l1\\r\\nl2\\tt", "l1\\r\\nl2\\tt"},
      {"\x01\x1F\x7F", "\\x01\\x1F\\x7F", "\\x01\\x1F\\x7F"},
      {"\xE2\x80\xA8\xE2\x80\xA9", "\\u2028\\u2029", "\\u2028\\u2029"},
      {"\xC3\xA9\xF0\x9F\x98\x80", "\xC3\xA9\xF0\x9F\x98\x80", "\xC3\xA9\xF0\x9F\x98\x80"},
      {"<?php echo $a; ?>", "\\x3C?php echo $a; ?\\x3E", "\\x3C?php echo $a; ?>"},  // no exception for server code
      {"", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(JsStringEscape(U(c.text)), U(c.inMarkup)) << c.text;
    EXPECT_EQ(JsStringEscape(U(c.text), JsLiteral::kInMarkup), U(c.inMarkup)) << c.text;
    EXPECT_EQ(JsStringEscape(U(c.text), JsLiteral::kDoubleQuoted), U(c.doubleQuoted)) << c.text;
  }
}

// The escaped texts read back as the very texts in a JavaScript engine, in
// markup form between either quote and in the other form between double
// quotes.
TEST(JsStringEscape, ReadsBackInNode) {
  LOOM_REQUIRE_TOOL("node");
  const wxString texts[] = {U("say \"hi\" it's \\ & <b>"), U("l1\r\nl2\tt\x01\x7F"),
                            U("\xE2\x80\xA8\xE2\x80\xA9 \xC3\xA9\xF0\x9F\x98\x80"), U("</script>")};
  std::string program = "const v = [\n";
  std::string expected;
  for (const wxString& text : texts) {
    const std::string markup = JsStringEscape(text).utf8_string();
    program += "'" + markup + "', \"" + markup + "\", \"" +
               JsStringEscape(text, JsLiteral::kDoubleQuoted).utf8_string() + "\",\n";
    std::ostringstream codes;
    for (wxUniChar ch : text) codes << std::hex << ch.GetValue() << " ";
    for (int i = 0; i < 3; ++i) expected += codes.str() + "\n";
  }
  program +=
      "];\nfor (const s of v) console.log([...s].map(c => c.codePointAt(0).toString(16) + ' ').join(''));\n";
  loomtest::TempDir dir;
  ASSERT_TRUE(loomtest::WriteText(dir.File("check.js"), program));
  std::string output;
  ASSERT_EQ(loomtest::RunCommand("node " + Quoted(dir.File("check.js")), &output), 0) << output;
  EXPECT_EQ(output, expected);
}

}  // namespace
