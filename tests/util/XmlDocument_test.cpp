// The XML document model: parser rules on small texts, the writer's exact
// layout, escaping, navigation and editing, file round trips checked by
// xmllint, damaged and cut files, and saving that never loses the old file.

#include "util/XmlDocument.h"

#include "support/TestHelpers.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <csignal>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>

namespace {

using loomtest::TempDir;

// One line per element, "  " per level: name [attributes] = value.
wxString Tree(const CXmlElement& e, int depth = 0) {
  wxString out = wxString(' ', 2 * depth) + e.m_name;
  for (size_t i = 0; i < e.m_attrNames.size(); ++i) out += " " + e.m_attrNames[i] + "=" + e.m_attrValues[i];
  out += " = " + e.m_value + "\n";
  for (const CXmlElement* c : e.m_children) out += Tree(*c, depth + 1);
  return out;
}

std::string Utf8(const wxString& s) { return std::string(s.utf8_str()); }

std::string ShellQuote(const wxString& s) {
  std::string out = "'";
  for (char c : Utf8(s)) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// ---------------------------------------------------------------------------
// Parsing

struct ParseCase {
  const char* name;
  const wchar_t* text;
  bool keepWhiteSpace;
  const wchar_t* tree;  // Tree() of the root
};

class ParseRules : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseRules, BuildsTheExpectedTree) {
  const ParseCase& c = GetParam();
  CXmlDocument doc;
  doc.m_keepWhiteSpace = c.keepWhiteSpace;
  EXPECT_TRUE(doc.Parse(c.text));
  EXPECT_EQ(Utf8(Tree(doc.m_root)), Utf8(c.tree));
}

const ParseCase kParseCases[] = {
    {"FirstTagIsRootAndClosingNeverLeavesIt", L"<a>1</a><b>2</b>", false, L"a = 1\n  b = 2\n"},
    {"BrInsideValue", L"<p>one<br>two</p>", false, L"p = one<br>two\n"},
    {"SelfClosingBrIsAChild", L"<p>one<br/>two</p>", false, L"p = onetwo\n  br = \n"},
    {"UpperCaseBrOpensAnElement", L"<p>a<BR>b</p>", false, L"p = a\n  BR = b\n"},
    {"ClosingBrClosesTheElement", L"<r><p>a</br>b</p></r>", false, L"r = b\n  p = a\n"},
    {"InteriorLineBreakKeptTrailingBlankTrimmed", L"<p>a\r\n  b </p>", false, L"p = a\r\n  b\n"},
    {"KeepWhiteSpaceKeepsItAll", L"<p>a\r\n  b </p>", true, L"p = a\r\n  b \n"},
    {"OnlyDoubleQuotesDelimitValues", L"<x a=\"1\" b='2' c=\"3\">", false, L"x a=1 b=3 = \n"},
    {"AttributeNamesFoldCase", L"<x A=\"1\" a=\"2\"/>", false, L"x A=2 = \n"},
    {"AttributeEntitiesStayEscaped", L"<x a=\"a&amp;b\">v&amp;w</x>", false, L"x a=a&amp;b = v&amp;w\n"},
    {"CommentHidesTags", L"<x><!-- <y> --></x>", false, L"x = \n"},
    {"CdataKeptVerbatim", L"<x>1<![CDATA[<&>]]>2</x>", false, L"x = 1<&>2\n"},
    {"UnclosedCommentEndsParse", L"<x>keep<!-- <y>z</y>", false, L"x = keep\n"},
    {"UnclosedCdataTakesTheRest", L"<x>a<![CDATA[<b>c", false, L"x = a<b>c\n"},
    {"TextAfterLastTagDropped", L"<x>a</x>tail", false, L"x = a\n"},
    {"TextWithoutTagsLeavesNothing", L"just text", false, L" = \n"},
    {"DeclarationIsSkipped", L"<?xml version=\"1.0\"?><r><c k=\"v\">t</c></r>", false,
     L"r = \n  c k=v = t\n"},
    {"MetaSelfCloses", L"<head><meta charset=\"utf-8\"><title>T</title></head>", false,
     L"head = \n  meta charset=utf-8 = \n  title = T\n"},
    {"StrayGreaterThanOpensNamelessElement", L"<r>a>b</r>", false, L"r = \n   = b\n"},
    // TAB and line ends inside a tag are dropped, not read as blanks.
    {"TabsAndLineEndsInsideTagsSkipped", L"<r\ta=\"1\"\n><c/></r>", false, L"ra=\"1\" = \n  c = \n"},
    {"SurplusClosingTagsStopAtRoot", L"<r><a></a></a></r><b/>", false, L"r = \n  a = \n  b = \n"},
};

INSTANTIATE_TEST_SUITE_P(Xml, ParseRules, ::testing::ValuesIn(kParseCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(XmlParse, TagTypes) {
  struct Case {
    const wchar_t* tag;
    int kind;
    const wchar_t* text;
  } cases[] = {
      {L"", -1, L""},
      {L"<?xml x?>", -1, L""},
      {L"<!DOCTYPE html>", -1, L""},
      {L"<a b=\"1\">", 0, L"a b=\"1\""},
      {L"</a>", 1, L"a"},
      {L"<a/>", 2, L"a"},
      {L"<a x=\"1\" />", 2, L"a x=\"1\" "},
      {L"<br>", 3, L"br"},
      {L"<br />", 2, L"br "},
      {L"</br>", 1, L"br"},
      {L"<meta x=\"1\">", 2, L"meta x=\"1\""},
      {L"<BR>", 0, L"BR"},
  };
  for (const Case& c : cases) {
    wxString text;
    EXPECT_EQ(CXmlDocument::GetTagType(c.tag, text), c.kind) << Utf8(c.tag);
    if (c.kind != -1) {
      EXPECT_EQ(Utf8(text), Utf8(c.text)) << Utf8(c.tag);
    }
  }
}

TEST(XmlParse, ReportsWhyATextIsIncomplete) {
  struct Case {
    const wchar_t* text;
    const char* fragment;  // in the reason; "" for a clean text
  } cases[] = {
      {L"<?xml version=\"1.0\"?><r><a x=\"1\">t</a><b/></r>", ""},
      {L"<r><a>t</a>", "1 element"},
      {L"<r><a>t", "2 elements"},
      {L"<r><a x=\"1", "inside a tag"},
      {L"<r><!-- cut", "comment"},
      {L"<r><![CDATA[ cut", "CDATA"},
      {L"<r><a></b></r>", "does not match"},
      {L"", "no element"},
      {L"plain text", "no element"},
  };
  for (const Case& c : cases) {
    CXmlDocument doc;
    doc.Parse(c.text);
    if (*c.fragment == 0) {
      EXPECT_TRUE(doc.GetParseError().empty()) << Utf8(doc.GetParseError());
    } else {
      EXPECT_NE(Utf8(doc.GetParseError()).find(c.fragment), std::string::npos)
          << Utf8(c.text) << " -> " << Utf8(doc.GetParseError());
    }
  }
}

// Nesting is read up to kXmlMaxDepth levels (the root is level 1). A deeper
// element ends the reading with a reason, keeping what came before it, so a
// hostile 8,000-level text cannot write back as millions of TABs.
TEST(XmlParse, NestingDepthIsBounded) {
  struct Case {
    int depth;             // level of the innermost element
    const wchar_t* inner;  // the innermost element
  } cases[] = {
      {kXmlMaxDepth, L"<a>x</a>"}, {kXmlMaxDepth, L"<b/>"}, {kXmlMaxDepth + 1, L"<a>x</a>"},
      {kXmlMaxDepth + 1, L"<b/>"}, {8000, L"<a>x</a>"},     {250000, L"<a>x</a>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Utf8(wxString::Format("%d %ls", c.depth, c.inner)));
    wxString text = "<a><keep/>";
    text.reserve(c.depth * 8);
    for (int i = 2; i < c.depth; ++i) text += "<a>";
    text += c.inner;
    for (int i = 2; i < c.depth; ++i) text += "</a>";
    text += "<after/></a>";
    CXmlDocument doc;
    doc.Parse(text);
    int levels = 1;
    CXmlElement* e = &doc.m_root;
    for (CXmlElement* a; (a = CXmlDocument::FindChild(e, "a")) != nullptr; ++levels) e = a;
    if (c.depth <= kXmlMaxDepth) {
      EXPECT_TRUE(doc.GetParseError().empty()) << Utf8(doc.GetParseError());
      EXPECT_EQ(levels + (e->m_children.empty() ? 0 : 1), kXmlMaxDepth);
      EXPECT_EQ(doc.m_root.m_children.back()->m_name, "after");
      continue;
    }
    EXPECT_NE(Utf8(doc.GetParseError()).find("nested deeper than 512 levels"), std::string::npos)
        << Utf8(doc.GetParseError());
    EXPECT_EQ(levels, kXmlMaxDepth);
    // What came before the deep element is kept; nothing after it is read.
    ASSERT_EQ(doc.m_root.m_children.size(), 2u);
    EXPECT_EQ(doc.m_root.m_children[0]->m_name, "keep");
    EXPECT_TRUE(e->m_children.empty());
    const wxString out = doc.ToString();
    EXPECT_LE(out.Freq('\t'), size_t(kXmlMaxDepth) * kXmlMaxDepth);
    CXmlDocument back;
    back.Parse(out);
    EXPECT_TRUE(back.GetParseError().empty()) << Utf8(back.GetParseError());
  }
}

// A deeply nested tree built in code is searched and freed without recursion.
TEST(XmlTree, DeepTreeIsSearchedAndFreedWithoutRecursion) {
  constexpr int kDepth = 250000;
  auto doc = std::make_unique<CXmlDocument>();
  doc->m_root.m_name = "a";
  CXmlElement* parent = &doc->m_root;
  CXmlElement* e = CXmlDocument::AddChild(parent, "a");
  for (int i = 2; i < kDepth; ++i) {
    parent = e;
    e = CXmlDocument::AddChild(e, "a");
  }
  e->SetValue("x");
  EXPECT_TRUE(doc->DeleteElement(e));
  EXPECT_TRUE(parent->m_children.empty());
  doc.reset();  // destroys a 250,000-level tree
}

// Parsed elements are carved from shared blocks, yet each stays an element of
// its own: detached ones outlive their document, move to another tree, and
// are deleted alone, on another thread too, while their neighbours live on.
TEST(XmlTree, ParsedElementsLiveOnTheirOwn) {
  wxString xml = "<r>";
  for (int i = 0; i < 3000; ++i) xml += wxString::Format("<e n=\"%d\">v%d</e>", i, i);
  xml += "</r>";
  const std::string json = [] {
    std::string s = "[";
    for (int i = 0; i < 3000; ++i) s += (i ? ",\"j" : "\"j") + std::to_string(i) + "\"";
    return s + "]";
  }();

  std::vector<CXmlElement*> kept;
  CXmlDocument other;
  other.m_root.m_name = "other";
  {
    auto xmlDoc = std::make_unique<CXmlDocument>();
    xmlDoc->Parse(xml);
    auto jsonDoc = std::make_unique<CXmlDocument>();
    ASSERT_EQ(jsonDoc->ParseJSONUtf8(json), kJsonOk);
    ASSERT_EQ(xmlDoc->m_root.m_children.size(), 3000u);
    ASSERT_EQ(jsonDoc->m_root.m_children.size(), 3000u);
    for (int i : {0, 1, 1500, 2999}) kept.push_back(xmlDoc->m_root.m_children[i]);
    for (int i : {7, 2998}) kept.push_back(jsonDoc->m_root.m_children[i]);
    for (CXmlElement* e : kept) {
      CXmlDocument::DetachChild(&xmlDoc->m_root, e);
      CXmlDocument::DetachChild(&jsonDoc->m_root, e);
    }
    EXPECT_EQ(xmlDoc->m_root.m_children.size(), 2996u);
    // Some of the rest are deleted one by one before their documents go.
    EXPECT_TRUE(xmlDoc->DeleteElement(xmlDoc->m_root.m_children[100]));
    std::thread([&] { EXPECT_TRUE(jsonDoc->DeleteElement(jsonDoc->m_root.m_children[5])); }).join();
    // An element added by hand to a parsed tree goes with it.
    CXmlDocument::AddChild(&xmlDoc->m_root, "added", "x");
  }
  EXPECT_EQ(Utf8(Tree(*kept[0])), "e n=0 = v0\n");
  EXPECT_EQ(Utf8(Tree(*kept[3])), "e n=2999 = v2999\n");
  EXPECT_EQ(Utf8(kept[5]->m_value), "j2998");
  for (CXmlElement* e : kept) CXmlDocument::AppendChild(&other.m_root, e);
  EXPECT_EQ(Utf8(other.m_root.m_children[2]->GetAttribute("n")), "1500");
  EXPECT_EQ(Utf8(other.m_root.m_children[4]->m_value), "j7");
  // One is deleted on another thread, one here, the rest with the document.
  std::thread([&] { EXPECT_TRUE(other.DeleteElement(kept[1])); }).join();
  EXPECT_TRUE(other.DeleteElement(kept[4]));
  EXPECT_EQ(Utf8(Tree(other.m_root)),
            "other = \n  e n=0 = v0\n  e n=1500 = v1500\n  e n=2999 = v2999\n  unknown = j2998\n");

  // Batches nest; elements made by hand inside one behave the same.
  auto doc = std::make_unique<CXmlDocument>();
  CXmlElement* loose = nullptr;
  {
    CXmlElementBatch outer;
    {
      CXmlElementBatch inner;
      for (int i = 0; i < 600; ++i) CXmlDocument::AddChild(&doc->m_root, "a", wxString::Format("%d", i));
    }
    loose = new CXmlElement;
    loose->m_name = "loose";
  }
  EXPECT_EQ(Utf8(CXmlDocument::GetValue(doc->m_root.m_children[599])), "599");
  doc.reset();
  EXPECT_EQ(Utf8(loose->m_name), "loose");
  delete loose;
}

// The writer indents one TAB per level, so its output grows with the square
// of the depth; a few thousand levels show it writes without recursion. Up to
// the parser's depth bound the text reads back cleanly; deeper, reading stops
// at the bound with a reason.
TEST(XmlWrite, DeepTreeIsWrittenInFull) {
  for (int depth : {kXmlMaxDepth, 3000}) {
    SCOPED_TRACE(depth);
    CXmlDocument doc;
    doc.m_root.m_name = "a";
    CXmlElement* e = &doc.m_root;
    for (int i = 1; i < depth; ++i) e = CXmlDocument::AddChild(e, "a");
    e->SetValue("x");
    const wxString out = doc.ToString();
    EXPECT_EQ(out.Freq('<'), size_t(2 * depth + 1));
    CXmlDocument back;
    wxString flat = out;
    flat.Replace("\t", "");
    back.Parse(flat);
    if (depth <= kXmlMaxDepth) {
      EXPECT_TRUE(back.GetParseError().empty());
      EXPECT_EQ(back.ToString(), out);
    } else {
      EXPECT_TRUE(back.GetParseError().Contains("nested deeper")) << Utf8(back.GetParseError());
    }
  }
}

// ---------------------------------------------------------------------------
// Writing and escaping

TEST(XmlWrite, LayoutOfTheDocument) {
  CXmlDocument doc;
  doc.m_root.m_name = "items";
  CXmlElement* item = CXmlDocument::AddChild(&doc.m_root, "item", "x&y", "name=\"A\"");
  ASSERT_NE(item, nullptr);
  CXmlDocument::AddChild(&doc.m_root, "empty")->m_emptyElement = true;
  CXmlElement* group = CXmlDocument::AddChild(&doc.m_root, " group ");
  CXmlDocument::AddChild(group, "sub", "1");
  CXmlDocument::AddChild(&doc.m_root, "blank");

  const wxString expected =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
      "<items>\r\n"
      "\t<item name=\"A\" >x&amp;y</item>\r\n"
      "\t<empty/>\r\n"
      "\t<group>\r\n"
      "\t\t<sub>1</sub>\r\n"
      "\t</group>\r\n"
      "\t<blank>\t</blank>\r\n"
      "</items>\r\n";
  EXPECT_EQ(Utf8(doc.ToString()), Utf8(expected));

  // Read back as LoadFile would (line ends and TABs removed): same tree,
  // the empty-element flag lost.
  CXmlDocument back;
  wxString flat = expected;
  flat.Replace("\r", "");
  flat.Replace("\n", "");
  flat.Replace("\t", "");
  back.Parse(flat);
  EXPECT_EQ(Utf8(Tree(back.m_root)), Utf8(Tree(doc.m_root)));
  EXPECT_FALSE(back.m_root.m_children[1]->m_emptyElement);

  doc.SetEncoding("ISO-8859-1");
  EXPECT_TRUE(doc.ToString().StartsWith("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n"));
}

TEST(XmlWrite, EscapeTable) {
  struct Case {
    const wchar_t* text;
    bool quote;
    const char* escaped;
  } cases[] = {
      {L"a&b<c>d", false, "a&amp;b&lt;c&gt;d"},
      {L"\"q\" 'a'", false, "\"q\" 'a'"},
      {L"\"q\" 'a'", true, "&quot;q&quot; &apos;a&apos;"},
      {L"caf\u00e9 \u20ac \U0001F600", false, "caf&#233; &#8364; &#128512;"},
      {L"tab\tcr\rlf\n", false, "tab\tcr\rlf\n"},
      {L"", true, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utf8(CXmlDocument::Escape(c.text, c.quote)), c.escaped);
    EXPECT_EQ(Utf8(CXmlDocument::EscapeText(c.text, 1, c.quote)), c.escaped);
    // The entity decoder reverses it.
    EXPECT_EQ(Utf8(CXmlDocument::DecodeEntities(CXmlDocument::Escape(c.text, c.quote))), Utf8(c.text));
  }
  CXmlElement e;
  e.SetValue(L"\u00e9");
  EXPECT_EQ(e.m_value, "&#233;");
}

TEST(XmlWrite, AttributesStayRawValuesDecode) {
  CXmlDocument doc;
  doc.Parse("<r a=\"a&amp;b\"><v>a&amp;b &eacute; &#233; &#xE9; &bogus;</v></r>");
  EXPECT_EQ(doc.m_root.GetAttribute("A"), "a&amp;b");
  EXPECT_EQ(doc.m_root.GetAttributeDecoded("a"), "a&b");
  EXPECT_EQ(CXmlDocument::GetChildValue(&doc.m_root, "V"), wxString(L"a&b \u00e9 \u00e9 \u00e9 &bogus;"));
  EXPECT_EQ(CXmlDocument::GetChildValue(&doc.m_root, "missing"), "");
  EXPECT_EQ(doc.m_root.GetAttribute("missing"), "");
}

// ---------------------------------------------------------------------------
// Navigation and editing

TEST(XmlTree, IterationFindAndEdit) {
  CXmlDocument doc;
  doc.Parse("<r><a>1</a><B>2</B><a>3</a></r>");
  CXmlElement* r = &doc.m_root;

  std::vector<wxString> seen;
  for (CXmlElement* c = CXmlDocument::GetFirstChild(r); c; c = CXmlDocument::GetNextChild(r))
    seen.push_back(CXmlDocument::GetValue(c));
  EXPECT_EQ(seen, (std::vector<wxString>{"1", "2", "3"}));
  EXPECT_EQ(CXmlDocument::GetNextChild(r), nullptr);  // stays ended
  EXPECT_EQ(CXmlDocument::GetNextChild(r), nullptr);
  EXPECT_NE(CXmlDocument::GetFirstElement(r), nullptr);  // restart
  EXPECT_EQ(CXmlDocument::GetValue(CXmlDocument::GetNextElement(r)), "2");
  EXPECT_EQ(CXmlDocument::GetFirstChild(nullptr), nullptr);
  EXPECT_EQ(CXmlDocument::GetNextChild(nullptr), nullptr);

  CXmlElement* a = CXmlDocument::FindChild(r, "A");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(r->m_index, 0);
  CXmlElement* a2 = CXmlDocument::FindNextChild(r);
  ASSERT_NE(a2, nullptr);
  EXPECT_EQ(CXmlDocument::GetValue(a2), "3");
  EXPECT_EQ(CXmlDocument::FindNextChild(r), nullptr);
  EXPECT_EQ(r->m_index, 2);  // unchanged by the failed search
  EXPECT_EQ(CXmlDocument::FindChild(r, "zz"), nullptr);
  EXPECT_EQ(r->m_index, -1);
  EXPECT_EQ(CXmlDocument::GetNextChild(r), nullptr);  // a failed find ends the walk

  CXmlDocument::SetChildValue(r, "b", "<new>", "x=\"1\" y=\"2\"");
  CXmlDocument::SetChildValue(r, "b", "again", "y=\"3\"");
  CXmlDocument::SetChildValue(r, "c", "added");
  EXPECT_EQ(Utf8(Tree(*r)), "r = \n  a = 1\n  B x=1 y=3 = again\n  a = 3\n  c = added\n");

  // Detach and append move an element; detaching a stranger changes nothing.
  CXmlElement stranger;
  CXmlDocument::DetachChild(r, &stranger);
  EXPECT_EQ(r->m_children.size(), 4u);
  CXmlDocument::DetachChild(r, a);
  CXmlDocument::AppendChild(r, a);
  EXPECT_EQ(Utf8(Tree(*r)), "r = \n  B x=1 y=3 = again\n  a = 3\n  c = added\n  a = 1\n");

  // Delete from anywhere below the root; not found gives false.
  CXmlElement* deep = CXmlDocument::AddChild(CXmlDocument::AddChild(a2, "x"), "y");
  EXPECT_FALSE(doc.DeleteElement(&stranger));
  EXPECT_FALSE(doc.DeleteElement(r));
  EXPECT_TRUE(doc.DeleteElement(deep));
  EXPECT_TRUE(doc.DeleteElement(a2->m_children[0], a2));
  EXPECT_TRUE(doc.DeleteElement(a));
  EXPECT_EQ(Utf8(Tree(*r)), "r = \n  B x=1 y=3 = again\n  a = 3\n  c = added\n");

  doc.Clear();
  EXPECT_TRUE(doc.m_root.m_name.empty());
  EXPECT_TRUE(doc.m_root.m_children.empty());
  EXPECT_TRUE(doc.m_root.m_attrNames.empty());
}

TEST(XmlTree, SetAttributeKeepsFirstSpellingAndOrder) {
  CXmlElement e;
  e.m_name = "link";
  e.ParseAttributes("old=\"raw\"");
  e.SetAttribute("href", "a");
  e.SetAttribute("hreflang", "de");
  e.SetAttribute("HREF", "b");
  e.SetAttribute("rel", "alternate");
  EXPECT_EQ(std::vector<wxString>(e.m_attrNames.begin(), e.m_attrNames.end()),
            (std::vector<wxString>{"old", "href", "hreflang", "rel"}));
  EXPECT_EQ(e.GetAttribute("Href"), "b");
  EXPECT_TRUE(e.HasAttribute("REL"));
  EXPECT_FALSE(e.HasAttribute("title"));
}

// ---------------------------------------------------------------------------
// Files

// A tree of mixed content survives SaveFile and LoadFile; xmllint accepts
// the file and decodes every attribute to the text that was meant.
TEST(XmlFile, SavedFileIsWellFormedAndReadsBackEqual) {
  LOOM_REQUIRE_TOOL("xmllint");
  TempDir dir;
  const wxString path = dir.File("round.xml");

  const std::vector<wxString> texts = {
      L"plain",
      L"say \"hi\" & 'bye'",
      L"a<b>c & d > e",
      L"caf\u00e9 \u6f22\u5b57 \U0001F600",
      L"&amp; already &lt;escaped&gt; &#233; &eacute;",
      L"bare & and &unknown; and &#; and &",
      L"line\nbreak\ttab\rcr",
  };

  CXmlDocument doc;
  doc.m_root.m_name = "root";
  for (size_t i = 0; i < texts.size(); ++i) {
    CXmlElement* e = CXmlDocument::AddChild(&doc.m_root, "item");
    e->SetAttribute("raw", texts[i]);                              // caller did not escape
    e->SetAttribute("esc", CXmlDocument::Escape(texts[i], true));  // caller escaped
    e->SetValue(texts[i].BeforeFirst('\n').BeforeFirst('\t'));     // values hold no TAB/LF
  }
  ASSERT_TRUE(doc.SaveFile(path));

  std::string lint;
  EXPECT_EQ(loomtest::RunCommand("xmllint --noout " + ShellQuote(path) + " 2>&1", &lint), 0) << lint;

  CXmlDocument back;
  ASSERT_TRUE(back.LoadFile(path));
  EXPECT_TRUE(back.GetParseError().empty()) << Utf8(back.GetParseError());
  ASSERT_EQ(back.m_root.m_children.size(), texts.size());
  for (size_t i = 0; i < texts.size(); ++i) {
    const CXmlElement* orig = doc.m_root.m_children[i];
    const CXmlElement* read = back.m_root.m_children[i];
    SCOPED_TRACE(Utf8(texts[i]));
    // An escaped value reads back byte for byte (TAB, CR and LF, which a
    // loaded file cannot hold raw, come back as references).
    if (!texts[i].Contains("\n")) {
      EXPECT_EQ(Utf8(read->GetAttribute("esc")), Utf8(orig->GetAttribute("esc")));
    }
    EXPECT_EQ(read->m_value, orig->m_value);
    // Values the caller left raw read back in a form that decodes to them.
    wxString expectRaw = texts[i];
    if (texts[i].StartsWith("&amp;")) expectRaw = CXmlDocument::DecodeEntities(texts[i]);
    if (texts[i].StartsWith("bare")) expectRaw = texts[i];
    EXPECT_EQ(Utf8(read->GetAttributeDecoded("raw")), Utf8(expectRaw));
    EXPECT_EQ(Utf8(read->GetAttributeDecoded("esc")), Utf8(texts[i]));
    EXPECT_EQ(Utf8(CXmlDocument::GetValue(const_cast<CXmlElement*>(read))),
              Utf8(texts[i].BeforeFirst('\n').BeforeFirst('\t')));

    // xmllint, an independent reader, sees the meant text in both attributes.
    for (const char* attr : {"raw", "esc"}) {
      std::string got;
      std::string xpath = "string(/root/item[" + std::to_string(i + 1) + "]/@" + attr + ")";
      ASSERT_EQ(loomtest::RunCommand("xmllint --xpath '" + xpath + "' " + ShellQuote(path), &got), 0);
      if (!got.empty() && got.back() == '\n') got.pop_back();
      const wxString meant = std::string(attr) == "esc" ? texts[i] : expectRaw;
      EXPECT_EQ(got, Utf8(meant)) << attr;
    }
  }

  // The bytes are UTF-8 whatever the declaration and the locale say.
  std::string bytes = loomtest::ReadText(path);
  EXPECT_NE(bytes.find("caf\xC3\xA9"), std::string::npos);
}

TEST(XmlFile, LoadFileReadsEncodingsAndStripsLineEnds) {
  TempDir dir;
  EXPECT_FALSE(CXmlDocument().LoadFile(dir.File("missing.xml")));

  struct Case {
    const char* name;
    std::vector<unsigned char> bytes;
  };
  auto utf16le = [](const std::u16string& s, bool bom) {
    std::vector<unsigned char> b;
    if (bom) b = {0xFF, 0xFE};
    for (char16_t c : s) {
      b.push_back(c & 0xFF);
      b.push_back(c >> 8);
    }
    return b;
  };
  const std::string utf8 = "<r>\r\n\t<v>caf\xC3\xA9</v>\r\n</r>\r\n";
  const std::string utf8bom = "\xEF\xBB\xBF" + utf8;
  Case cases[] = {
      {"utf8.xml", std::vector<unsigned char>(utf8.begin(), utf8.end())},
      {"utf8bom.xml", std::vector<unsigned char>(utf8bom.begin(), utf8bom.end())},
      {"utf16.xml", utf16le(u"<r>\r\n\t<v>caf\u00e9</v>\r\n</r>", true)},
      {"latin1.xml",
       {'<', 'r', '>', '<', 'v', '>', 'c', 'a', 'f', 0xE9, '<', '/', 'v', '>', '<', '/', 'r', '>'}},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(loomtest::WriteBytes(dir.File(c.name), c.bytes));
    CXmlDocument doc;
    ASSERT_TRUE(doc.LoadFile(dir.File(c.name))) << c.name;
    EXPECT_EQ(doc.m_root.m_name, "r") << c.name;
    EXPECT_EQ(CXmlDocument::GetChildValue(&doc.m_root, "v"), wxString(L"caf\u00e9")) << c.name;
    EXPECT_EQ(doc.m_root.m_value, "") << c.name;
  }
}

// Damaged and cut files: no crash, the reason is given, the tree holds what
// could be read.
TEST(XmlFile, DamagedOrCutFileGivesAClearFailure) {
  TempDir dir;
  const std::string good =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<catalogue>\r\n\t<gradient name=\"Sun\" >"
      "<stop>#FF0000</stop></gradient>\r\n\t<gradient name=\"Sea\" ><stop>#0000FF</stop></gradient>\r\n"
      "</catalogue>\r\n";
  ASSERT_TRUE(loomtest::WriteText(dir.File("good.xml"), good));
  CXmlDocument doc;
  ASSERT_TRUE(doc.LoadFile(dir.File("good.xml")));
  EXPECT_TRUE(doc.GetParseError().empty());
  EXPECT_EQ(doc.m_root.m_children.size(), 2u);

  // Every cut of the file but the ones after the root's ">" reports a problem.
  const size_t rootEnd = good.rfind("</catalogue>") + std::string("</catalogue>").size();
  for (size_t cut = 0; cut < rootEnd; ++cut) {
    ASSERT_TRUE(loomtest::WriteText(dir.File("cut.xml"), good.substr(0, cut)));
    CXmlDocument d;
    ASSERT_TRUE(d.LoadFile(dir.File("cut.xml")));
    EXPECT_FALSE(d.GetParseError().empty()) << "cut at " << cut;
    EXPECT_LE(d.m_root.m_children.size(), 2u);
  }

  // A damaged middle: bytes overwritten with garbage and NULs.
  std::string damaged = good;
  for (size_t i = 60; i < 90; ++i) damaged[i] = static_cast<char>(i % 3 == 0 ? 0 : 0xFF - i);
  ASSERT_TRUE(loomtest::WriteText(dir.File("damaged.xml"), damaged));
  CXmlDocument d;
  EXPECT_TRUE(d.LoadFile(dir.File("damaged.xml")));
  EXPECT_FALSE(d.GetParseError().empty());

  // A folder is not a readable file.
  wxLogNull quiet;
  CXmlDocument f;
  EXPECT_FALSE(f.LoadFile(dir.Path()));
}

mode_t FileMode(const wxString& path) {
  struct stat st;
  return ::stat(path.fn_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

size_t EntriesIn(const wxString& folder) {
  wxArrayString files;
  wxDir::GetAllFiles(folder, &files, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
  return files.size();
}

TEST(XmlFile, SaveKeepsPermissionsAndReplacesWholly) {
  TempDir dir;
  const wxString path = dir.File("keep.xml");
  ASSERT_TRUE(loomtest::WriteText(path, "old content that is longer than the new one ...................."));
  ASSERT_EQ(::chmod(path.fn_str(), 0640), 0);

  CXmlDocument doc;
  doc.Parse("<r><a>1</a></r>");
  ASSERT_TRUE(doc.SaveFile(path));
  EXPECT_EQ(FileMode(path), 0640u);
  EXPECT_EQ(loomtest::ReadText(path), Utf8(doc.ToString()));
  EXPECT_EQ(EntriesIn(dir.Path()), 1u);  // no temporary file left

  // A new file gets 0666 less the process mask.
  const mode_t mask = ::umask(022);
  ASSERT_TRUE(doc.SaveFile(dir.File("new.xml")));
  ::umask(mask);
  EXPECT_EQ(FileMode(dir.File("new.xml")), 0644u);

  // Saving through a symbolic link writes the file it points at.
  const wxString link = dir.File("link.xml");
  ASSERT_EQ(::symlink(path.fn_str(), link.fn_str()), 0);
  doc.Parse("<r><b>2</b></r>");
  ASSERT_TRUE(doc.SaveFile(link));
  struct stat st;
  ASSERT_EQ(::lstat(link.fn_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ(loomtest::ReadText(path), Utf8(doc.ToString()));
}

// Failures that hold even for root: a path below a regular file, a target
// that is a folder, and a write cut short by the file-size limit. The old
// file stays as it was and no temporary file is left behind.
TEST(XmlFile, FailedSaveLeavesTheOldFileIntact) {
  TempDir dir;
  CXmlDocument doc;
  doc.m_root.m_name = "big";
  for (int i = 0; i < 2000; ++i)
    CXmlDocument::AddChild(&doc.m_root, "row", "some text to make the file large");

  ASSERT_TRUE(loomtest::WriteText(dir.File("plain"), "x"));
  EXPECT_FALSE(doc.SaveFile(dir.File("plain") + "/under.xml"));
  EXPECT_FALSE(doc.SaveFile(dir.File("nofolder/x.xml")));
  ASSERT_TRUE(wxFileName::Mkdir(dir.File("folder")));
  EXPECT_FALSE(doc.SaveFile(dir.File("folder")));
  EXPECT_TRUE(wxFileName::DirExists(dir.File("folder")));
  EXPECT_FALSE(doc.SaveFile(""));

  const wxString path = dir.File("old.xml");
  const std::string old = "<?xml version=\"1.0\"?><old>precious</old>";
  ASSERT_TRUE(loomtest::WriteText(path, old));
  const size_t before = EntriesIn(dir.Path());

  struct rlimit saved;
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  auto prevHandler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  small.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool saved_ok = doc.SaveFile(path);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, prevHandler);

  EXPECT_FALSE(saved_ok);
  EXPECT_EQ(loomtest::ReadText(path), old);
  EXPECT_EQ(EntriesIn(dir.Path()), before);
}

// A wide string holding a code point that UTF-8 cannot carry is refused.
TEST(XmlFile, UnconvertibleTextIsAFailure) {
  TempDir dir;
  const wxString path = dir.File("bad.xml");
  ASSERT_TRUE(loomtest::WriteText(path, "<old/>"));
  CXmlDocument doc;
  doc.m_root.m_name = "r";
  doc.m_root.SetAttribute("a", wxString(wxUniChar(0xD800)));
  EXPECT_FALSE(doc.SaveFile(path));
  EXPECT_EQ(loomtest::ReadText(path), "<old/>");
}

TEST(XmlFile, WholeFileReader) {
  TempDir dir;
  {
    wxXmlFile missing(dir.File("none.txt"));
    wxLogNull quiet;
    EXPECT_FALSE(missing.Open(wxConvAuto()));
  }
  // Line ends stay; the text is not split into lines.
  ASSERT_TRUE(loomtest::WriteText(dir.File("t.txt"), "a\r\nb\n\tc"));
  wxXmlFile f(dir.File("t.txt"));
  ASSERT_TRUE(f.Open(wxConvAuto()));
  EXPECT_EQ(f.GetText(), "a\r\nb\n\tc");
  EXPECT_EQ(f.GetLineCount(), 0u);

  // A large file is read whole.
  std::string big(100000, 'x');
  big[0] = '<';
  big.back() = '>';
  ASSERT_TRUE(loomtest::WriteText(dir.File("big.txt"), big));
  wxXmlFile b(dir.File("big.txt"));
  ASSERT_TRUE(b.Open(wxConvAuto()));
  EXPECT_EQ(b.GetText().length(), big.size());

  // An empty file reads as empty text.
  ASSERT_TRUE(loomtest::WriteText(dir.File("empty.txt"), ""));
  wxXmlFile e(dir.File("empty.txt"));
  EXPECT_TRUE(e.Open(wxConvAuto()));
  EXPECT_TRUE(e.GetText().empty());

  // A conversion that fails is an error, and the kept text stays.
  ASSERT_TRUE(loomtest::WriteBytes(dir.File("bad.txt"), {0xFF, 0xFE, 0xFD, 0xFC, 0xFB, 0xFA}));
  wxLogNull quiet;
  EXPECT_FALSE(f.Open(dir.File("bad.txt"), wxConvUTF8));
  EXPECT_EQ(f.GetText(), "a\r\nb\n\tc");
}

}  // namespace
