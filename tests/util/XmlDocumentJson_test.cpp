// The JSON reader: the element tree it builds, its result codes, the escape
// decoder, its nesting bound, and agreement with Python's json module on
// tricky and random documents and on real package manifests.

#include "util/XmlDocument.h"

#include "support/TestHelpers.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <map>
#include <sstream>
#include <string>

namespace {

std::string Utf8(const wxString& s) { return std::string(s.utf8_str()); }

// Raw tree: one line per element, "  " per level, name=value as stored.
wxString RawTree(const CXmlElement& e, int depth = 0) {
  wxString out;
  for (const CXmlElement* c : e.m_children) {
    out += wxString(' ', 2 * depth) + c->m_name + "=" + c->m_value + "\n";
    out += RawTree(*c, depth + 1);
  }
  return out;
}

// The decoded tree in the form json_tree.py prints.
wxString Esc(const wxString& s) {
  wxString out;
  for (wxString::const_iterator it = s.begin(); it != s.end(); ++it) {
    const wxUint32 c = (*it).GetValue();
    if (c < 32 || c == '\\' || c == 0xFFFD)
      out += wxString::Format("\\u%04x", c);
    else
      out += *it;
  }
  return out;
}

void DecodedTree(const CXmlElement& e, int depth, wxString& out) {
  for (const CXmlElement* c : e.m_children) {
    out += wxString(' ', 2 * depth) + Esc(CXmlDocument::DecodeJsonString(c->m_name)) + "=" +
           Esc(CXmlDocument::GetJsonValue(c)) + "\n";
    DecodedTree(*c, depth + 1, out);
  }
}

std::string DumpFile(const wxString& path) {
  CXmlDocument doc;
  const int rc = doc.LoadJSONFile(path);
  wxString out = "== " + wxFileName(path).GetFullName() + "\n";
  if (rc != kJsonOk) return Utf8(out) + "ERROR " + std::to_string(rc) + "\n";
  if (!doc.m_root.m_value.empty()) out += "=" + Esc(CXmlDocument::GetJsonValue(&doc.m_root)) + "\n";
  DecodedTree(doc.m_root, 0, out);
  return Utf8(out);
}

// Splits json_tree.py output into one dump per file name.
std::map<std::string, std::string> SplitDumps(const std::string& text) {
  std::map<std::string, std::string> dumps;
  std::istringstream in(text);
  std::string line, current;
  while (std::getline(in, line)) {
    if (line.rfind("== ", 0) == 0) current = line.substr(3);
    dumps[current] += line + "\n";
  }
  return dumps;
}

std::string ShellQuote(const wxString& s) {
  std::string out = "'";
  for (char c : Utf8(s)) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// ---------------------------------------------------------------------------

TEST(JsonReader, WorkedExample) {
  CXmlDocument doc;
  ASSERT_EQ(
      doc.ParseJSON(R"({"title":"Demo","count":2,"tags":["x","y"],"size":{"w":3},"grid":[[1],{"k":true}]})"),
      kJsonOk);
  EXPECT_EQ(doc.m_root.m_name, "JSON");
  EXPECT_EQ(Utf8(RawTree(doc.m_root)),
            "title=Demo\ncount=2\ntags=x\ntags=y\nsize=\n  w=3\ngrid=\n  unknown=1\ngrid=\n  k=true\n");
  // Read the way callers do.
  EXPECT_EQ(CXmlDocument::GetChildValue(&doc.m_root, "title"), "Demo");
  CXmlElement* size = CXmlDocument::FindChild(&doc.m_root, "size");
  ASSERT_NE(size, nullptr);
  EXPECT_EQ(CXmlDocument::GetChildValue(size, "w"), "3");
}

struct JsonCase {
  const char* name;
  const wchar_t* text;
  int result;
  const wchar_t* tree;  // RawTree of the root; the root's value after "|" when any
};

class JsonCases : public ::testing::TestWithParam<JsonCase> {};

TEST_P(JsonCases, ResultAndTree) {
  const JsonCase& c = GetParam();
  CXmlDocument doc;
  doc.Parse("<stale><x/></stale>");
  EXPECT_EQ(doc.ParseJSON(c.text), c.result);
  wxString tree = RawTree(doc.m_root);
  if (!doc.m_root.m_value.empty()) tree += "|" + doc.m_root.m_value;
  EXPECT_EQ(Utf8(tree), Utf8(c.tree));
  if (c.result != kJsonOk) {
    EXPECT_TRUE(doc.m_root.m_name.empty());
  } else {
    EXPECT_EQ(doc.m_root.m_name, "JSON");
  }

  // The same text as UTF-8 bytes gives the same result and tree.
  CXmlDocument fromBytes;
  fromBytes.Parse("<stale><x/></stale>");
  const std::string bytes = Utf8(c.text);
  EXPECT_EQ(fromBytes.ParseJSONUtf8(bytes), c.result);
  wxString bytesTree = RawTree(fromBytes.m_root);
  if (!fromBytes.m_root.m_value.empty()) bytesTree += "|" + fromBytes.m_root.m_value;
  EXPECT_EQ(Utf8(bytesTree), Utf8(c.tree));
  EXPECT_EQ(fromBytes.m_root.m_name, doc.m_root.m_name);
}

const JsonCase kJsonCases[] = {
    {"Empty", L"", kJsonOk, L""},
    {"Blanks", L" \t\r\n ", kJsonOk, L""},
    {"TopArray", L"[1,2]", kJsonOk, L"unknown=1\nunknown=2\n"},
    {"EmptyArrayMember", L"{\"a\":[]}", kJsonOk, L""},
    {"EmptyObjectMember", L"{\"a\":{}}", kJsonOk, L"a=\n"},
    {"OpenObject", L"{\"a\":1", kJsonIncomplete, L""},
    {"WrongBracket", L"{\"a\":1]", kJsonInvalid, L""},
    {"OpenString", L"[\"abc", kJsonIncomplete, L""},
    {"BackslashAtEnd", L"[\"abc\\", kJsonIncomplete, L""},
    {"EscapedQuoteStaysRaw", L"{\"a\":\"x\\\"y\"}", kJsonOk, L"a=x\\\"y\n"},
    {"EscapesStayRaw", L"{\"a\":\"\\u00e9\\n\\/\"}", kJsonOk, L"a=\\u00e9\\n\\/\n"},
    {"BadEscape", L"{\"a\":\"\\x\"}", kJsonInvalid, L""},
    {"BadUnicodeEscape", L"{\"a\":\"\\u12G4\"}", kJsonInvalid, L""},
    {"LineCommentAfter", L"{\"a\":1}// note\r\n", kJsonOk, L"a=1\n"},
    {"SlashCommentBefore", L"/ note\n{\"a\":1}", kJsonOk, L"a=1\n"},
    {"SpaceSplitsBareWord", L"{\"a\":tr ue}", kJsonOk, L"a=tr\n"},
    {"NonAsciiKey", L"{\"\u00e9\":1}", kJsonOk, L"\u00e9=1\n"},
    {"NonAsciiBareWord", L"{\"a\":\u00e9}", kJsonInvalid, L""},
    {"ControlInBareWord", L"{\"a\":1\u0001}", kJsonInvalid, L""},
    {"OnlyFirstValueConverted", L"{\"a\":1}{\"b\":2}", kJsonOk, L"a=1\n"},
    {"TopString", L"\"hello\"", kJsonOk, L"|hello"},
    {"TopNumber", L"-1.5e3", kJsonOk, L"|-1.5e3"},
    {"CloseWithoutOpen", L"]", kJsonInvalid, L""},
    {"SurplusClose", L"{\"a\":1}}", kJsonInvalid, L""},
    {"ArrayOfArrays", L"[[1,[2]],[]]", kJsonOk,
     L"unknown=\n  unknown=1\n  unknown=\n    unknown=2\nunknown=\n"},
    {"ArrayMemberNamesItems", L"{\"p\":[{\"q\":1},[true],null]}", kJsonOk,
     L"p=\n  q=1\np=\n  unknown=true\np=null\n"},
    {"NestedArraysKeepTheirItemNames", L"{\"a\":[{\" b \":[1]},[2],3],\"c\":[4]}", kJsonOk,
     L"a=\n  b=1\na=\n  unknown=2\na=3\nc=4\n"},
    {"TrailingCommaTolerated", L"{\"a\":1,}", kJsonOk, L"a=1\n"},
    {"ColonEndsNothing", L"{\"a\":b:c}", kJsonOk, L"a=b:c\n"},
    {"KeyWithoutValue", L"{\"a\"}", kJsonOk, L"=a\n"},
    {"ObjectAsKey", L"{{\"a\":1}:2}", kJsonOk, L"=2\n  a=\n"},
    {"AstralAndWideNames", L"{\" \U0001F600 \":[\"\u4e2d\u00e9\"],\"\u00e9\u4e2d\":\"\U0001D11E\"}", kJsonOk,
     L"\U0001F600=\u4e2d\u00e9\n\u00e9\u4e2d=\U0001D11E\n"},
};

INSTANTIATE_TEST_SUITE_P(Json, JsonCases, ::testing::ValuesIn(kJsonCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(JsonReader, DecodeJsonString) {
  struct Case {
    const wchar_t* raw;
    const wchar_t* decoded;
  } cases[] = {
      {L"plain", L"plain"},
      {L"a\\\"b\\\\c\\/d", L"a\"b\\c/d"},
      {L"\\b\\f\\n\\r\\t", L"\b\f\n\r\t"},
      {L"caf\\u00e9 \\u00E9", L"caf\u00e9 \u00e9"},
      {L"\\ud83d\\ude00!", L"\U0001F600!"},
      {L"\\ud83d alone", L"\uFFFD alone"},
      {L"\\ude00 low", L"\uFFFD low"},
      {L"\\ud83d\\u0041", L"\uFFFDA"},
      {L"\\u0000x", L""},  // NUL then x, set below
      {L"short \\u12", L"short \\u12"},
      {L"odd \\q", L"odd \\q"},
      {L"end\\", L"end\\"},
      {L"https:\\/\\/example.com\\/a?b=1&c=2", L"https://example.com/a?b=1&c=2"},
  };
  for (const Case& c : cases) {
    const wxString raw(c.raw);
    wxString expected(c.decoded);
    if (raw == "\\u0000x") expected = wxString(L"\0x", 2);
    EXPECT_EQ(Utf8(Esc(CXmlDocument::DecodeJsonString(raw))), Utf8(Esc(expected))) << Utf8(raw);
  }

  CXmlDocument doc;
  ASSERT_EQ(doc.ParseJSON(LR"({"url":"https:\/\/a.b\/c","name":"Ren\u00e9e"})"), kJsonOk);
  EXPECT_EQ(CXmlDocument::GetJsonChildValue(&doc.m_root, "url"), "https://a.b/c");
  EXPECT_EQ(CXmlDocument::GetJsonChildValue(&doc.m_root, "name"), wxString(L"Ren\u00e9e"));
  EXPECT_EQ(CXmlDocument::GetChildValue(&doc.m_root, "url"), "https:\\/\\/a.b\\/c");  // raw form kept
  EXPECT_EQ(CXmlDocument::GetJsonChildValue(&doc.m_root, "missing"), "");
}

// Bytes that are not well-formed UTF-8 are refused by the UTF-8 entry point
// and leave an empty document.
TEST(JsonReader, MalformedUtf8) {
  const std::string cases[] = {
      "{\"a\":\"\xC3\"}",             // cut sequence
      "{\"a\":\"\xC0\xAF\"}",         // overlong
      "{\"a\":\"\xED\xA0\x80\"}",     // surrogate
      "{\"a\":\"\xF4\x90\x80\x80\"}",  // above U+10FFFF
      "{\"a\":\"\xFF\"}",             // not a lead byte
      "[\"ok\"]\xE2\x82",              // cut at the end
  };
  for (const std::string& bytes : cases) {
    CXmlDocument doc;
    doc.Parse("<stale><x/></stale>");
    EXPECT_EQ(doc.ParseJSONUtf8(bytes), kJsonInvalid) << bytes;
    EXPECT_TRUE(doc.m_root.m_name.empty());
    EXPECT_TRUE(doc.m_root.m_children.empty());
  }
}

// Deep nesting is refused with its own result instead of exhausting the stack;
// up to the bound it is converted in full.
TEST(JsonReader, NestingBound) {
  auto nested = [](int depth, const wchar_t* open, const wchar_t* close) {
    wxString s;
    for (int i = 0; i < depth; ++i) s += open;
    s += "1";
    for (int i = 0; i < depth; ++i) s += close;
    return s;
  };
  CXmlDocument doc;
  EXPECT_EQ(doc.ParseJSON(nested(kJsonMaxDepth, L"[", L"]")), kJsonOk);
  int depth = 0;
  for (const CXmlElement* e = &doc.m_root; !e->m_children.empty(); e = e->m_children[0]) ++depth;
  EXPECT_EQ(depth, kJsonMaxDepth);
  EXPECT_EQ(doc.ParseJSON(nested(kJsonMaxDepth / 2, L"{\"k\":", L"}")), kJsonOk);
  EXPECT_EQ(doc.ParseJSON(nested(kJsonMaxDepth + 1, L"[", L"]")), kJsonTooDeep);
  EXPECT_TRUE(doc.m_root.m_name.empty());
  EXPECT_EQ(doc.ParseJSON(nested(kJsonMaxDepth + 1, L"{\"k\":", L"}")), kJsonTooDeep);
  EXPECT_EQ(doc.ParseJSON(wxString('[', 1000000)), kJsonTooDeep);
  // Long chains of keys without containers stay flat and cost no depth.
  wxString chain = "{";
  for (int i = 0; i < 100000; ++i) chain += "\"k\":";
  chain += "1}";
  EXPECT_EQ(doc.ParseJSON(chain), kJsonOk);
  wxString closes = "{}:" + wxString('}', 100000);
  EXPECT_EQ(doc.ParseJSON(closes), kJsonOk);  // ignored brackets
}

TEST(JsonReader, LoadJSONFile) {
  loomtest::TempDir dir;
  CXmlDocument doc;
  EXPECT_EQ(doc.LoadJSONFile(dir.File("missing.json")), kJsonIncomplete);
  EXPECT_TRUE(doc.m_root.m_name.empty());

  // UTF-16 with a byte-order mark; line breaks inside strings are kept raw.
  std::vector<unsigned char> bytes = {0xFF, 0xFE};
  for (char16_t c : std::u16string(u"{\"a\":\"\u00e9\",\r\n\"b\":[1]}")) {
    bytes.push_back(c & 0xFF);
    bytes.push_back(c >> 8);
  }
  ASSERT_TRUE(loomtest::WriteBytes(dir.File("u16.json"), bytes));
  ASSERT_EQ(doc.LoadJSONFile(dir.File("u16.json")), kJsonOk);
  EXPECT_EQ(Utf8(RawTree(doc.m_root)), Utf8(L"a=\u00e9\nb=1\n"));

  // UTF-8 with and without a byte-order mark, and Latin-1 (not UTF-8), read
  // to the same tree.
  const std::vector<std::pair<const char*, std::string>> encodings = {
      {"bom.json", "\xEF\xBB\xBF{\"caf\xC3\xA9\":[\"\xE2\x82\xAC\"]}"},
      {"plain.json", "{\"caf\xC3\xA9\":[\"\xE2\x82\xAC\"]}"},
  };
  for (const auto& [name, text] : encodings) {
    ASSERT_TRUE(loomtest::WriteBytes(dir.File(name), std::vector<unsigned char>(text.begin(), text.end())));
    ASSERT_EQ(doc.LoadJSONFile(dir.File(name)), kJsonOk) << name;
    EXPECT_EQ(Utf8(RawTree(doc.m_root)), Utf8(L"caf\u00e9=\u20ac\n")) << name;
  }
  const std::string latin1 = "{\"caf\xE9\":\"x\"}";
  ASSERT_TRUE(loomtest::WriteBytes(dir.File("latin1.json"), std::vector<unsigned char>(latin1.begin(), latin1.end())));
  ASSERT_EQ(doc.LoadJSONFile(dir.File("latin1.json")), kJsonOk);
  EXPECT_EQ(Utf8(RawTree(doc.m_root)), Utf8(L"caf\u00e9=x\n"));

  // A cut file.
  ASSERT_TRUE(loomtest::WriteText(dir.File("cut.json"), "{\"a\":[1,2"));
  EXPECT_EQ(doc.LoadJSONFile(dir.File("cut.json")), kJsonIncomplete);
  EXPECT_TRUE(doc.m_root.m_children.empty());

  // A folder cannot be read.
  wxLogNull quiet;
  EXPECT_NE(doc.LoadJSONFile(dir.Path()), kJsonOk);
}

// Python's json module, through tests/data/json/json_tree.py, is the oracle:
// every document must give the same tree of decoded names and values.
class JsonOracle : public ::testing::Test {
 protected:
  void SetUp() override {
    LOOM_REQUIRE_TOOL("python3");
  }
  static std::string Script() { return ShellQuote(loomtest::DataPath("json/json_tree.py")); }

  void Compare(const std::vector<wxString>& files) {
    std::string cmd = "python3 " + Script() + " dump";
    for (const wxString& f : files) cmd += " " + ShellQuote(f);
    std::string out;
    ASSERT_EQ(loomtest::RunCommand(cmd, &out), 0) << out;
    const auto expected = SplitDumps(out);
    ASSERT_EQ(expected.size(), files.size());
    for (const wxString& f : files) {
      const std::string name = Utf8(wxFileName(f).GetFullName());
      auto it = expected.find(name);
      ASSERT_NE(it, expected.end()) << name;
      EXPECT_EQ(DumpFile(f), it->second) << name;
    }
  }
};

TEST_F(JsonOracle, TrickyAndRandomDocuments) {
  loomtest::TempDir dir;
  ASSERT_EQ(loomtest::RunCommand("python3 " + Script() + " make " + ShellQuote(dir.Path()) + " 300"), 0);
  wxArrayString files;
  wxDir::GetAllFiles(dir.Path(), &files, "*.json");
  ASSERT_EQ(files.size(), 302u);
  Compare(std::vector<wxString>(files.begin(), files.end()));

  // The tricky document holds what the decoder must resolve.
  CXmlDocument doc;
  ASSERT_EQ(doc.LoadJSONFile(dir.File("tricky.json")), kJsonOk);
  EXPECT_EQ(CXmlDocument::GetJsonChildValue(&doc.m_root, "url"), "https://example.com/a?b=1&c=<2>");
  EXPECT_EQ(CXmlDocument::GetJsonChildValue(&doc.m_root, "astral"),
            wxString(L"smile \U0001F600 and \U0001D11E"));
}

TEST_F(JsonOracle, PackageManifests) {
  wxArrayString files;
  wxDir::GetAllFiles(loomtest::DataPath("json"), &files, "pkg_*.json");
  ASSERT_GE(files.size(), 12u);
  Compare(std::vector<wxString>(files.begin(), files.end()));

  // Read as a caller would.
  CXmlDocument doc;
  ASSERT_EQ(doc.LoadJSONFile(loomtest::DataPath("json/pkg_libnpmpublish.json")), kJsonOk);
  EXPECT_EQ(CXmlDocument::GetJsonChildValue(&doc.m_root, "name"), "libnpmpublish");
  CXmlElement* repo = CXmlDocument::FindChild(&doc.m_root, "repository");
  ASSERT_NE(repo, nullptr);
  EXPECT_TRUE(CXmlDocument::GetJsonChildValue(repo, "url").Contains("github.com/npm/"));
}

}  // namespace
