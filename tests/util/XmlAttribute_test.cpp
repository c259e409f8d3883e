#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/TestHelpers.h"
#include "util/XmlDocument.h"

namespace {

std::string U8(const wxString& s) { return std::string(s.utf8_str()); }
std::vector<wxString> Names(const CXmlElement& e) { return {e.m_attrNames.begin(), e.m_attrNames.end()}; }

// The start tag of the first child as the writer writes it.
wxString StartTag(CXmlDocument& doc) {
  wxString text = doc.ToString();
  size_t open = text.find("<link");
  if (open == wxString::npos) return wxString();
  return text.substr(open, text.find('>', open) - open + 1);
}

}  // namespace

// Pairs are appended in the order first set, a name set again (in any case)
// keeps its first spelling and place, and the writer follows that order.
TEST(XmlAttribute, OrderCaseAndReplacement) {
  CXmlDocument doc;
  doc.m_root.m_name = "urlset";
  CXmlElement* link = CXmlDocument::AddChild(&doc.m_root, "link");
  link->m_emptyElement = true;
  link->SetAttribute("href", "https://example.com/de/");
  EXPECT_EQ(Names(*link), std::vector<wxString>{"href"});
  link->SetAttribute("hreflang", "de");
  link->SetAttribute("rel", "x");
  link->SetAttribute("HREF", "https://example.com/fr/");
  link->SetAttribute("rel", "alternate");
  EXPECT_EQ(Names(*link), (std::vector<wxString>{"href", "hreflang", "rel"}));
  ASSERT_EQ(link->m_attrValues.size(), 3u);
  for (const char* n : {"href", "Href", "HREF"}) EXPECT_EQ(link->GetAttribute(n), "https://example.com/fr/");
  EXPECT_EQ(link->GetAttribute("REL"), "alternate");
  EXPECT_EQ(StartTag(doc), "<link href=\"https://example.com/fr/\" hreflang=\"de\" rel=\"alternate\" />");

  // An empty name is matched and appended like any other.
  link->SetAttribute("", "1");
  link->SetAttribute("", "2");
  EXPECT_EQ(Names(*link), (std::vector<wxString>{"href", "hreflang", "rel", ""}));
  EXPECT_EQ(link->m_attrValues.Last(), "2");
}

// Quotes, ampersands and angle brackets are escaped when set; the decoded
// value, a file written and read again, and xmllint all give back the text.
// A value the caller escaped already is not escaped twice.
TEST(XmlAttribute, ValuesAreEscapedAndReadBack) {
  struct Case {
    wxString text;
    wxString stored;
    wxString meant = wxString();  // the text the value stands for, when not `text`
  };
  const std::vector<Case> cases = {
      {"plain", "plain"},
      {"a&b", "a&amp;b"},
      {"say \"hi\"", "say &quot;hi&quot;"},
      {"<script>x</script>", "&lt;script&gt;x&lt;/script&gt;"},
      {"?q=1&lang=en\"><b>", "?q=1&amp;lang=en&quot;&gt;&lt;b&gt;"},
      {"it's", "it's"},
      // A reference already present stays: the value means what it says.
      {"a & b &amp; c", "a &amp; b &amp; c", "a & b & c"},
      {L"caf\u00e9", L"caf\u00e9"},
  };
  loomtest::TempDir dir;
  const wxString path = dir.File("attrs.xml");
  CXmlDocument doc;
  doc.m_root.m_name = "root";
  for (const Case& c : cases) {
    SCOPED_TRACE(U8(c.text));
    CXmlElement* e = CXmlDocument::AddChild(&doc.m_root, "item");
    e->SetAttribute("v", c.text);
    EXPECT_EQ(U8(e->GetAttribute("v")), U8(c.stored));
    // Escaped by the caller first: stored the same, not twice.
    e->SetAttribute("pre", CXmlDocument::Escape(c.text, true));
    EXPECT_EQ(U8(e->GetAttributeDecoded("pre")), U8(c.text));
    EXPECT_EQ(U8(e->GetAttributeDecoded("v")), U8(c.meant.empty() ? c.text : c.meant));
  }
  ASSERT_TRUE(doc.SaveFile(path));

  CXmlDocument back;
  ASSERT_TRUE(back.LoadFile(path));
  EXPECT_TRUE(back.GetParseError().empty());
  ASSERT_EQ(back.m_root.m_children.size(), cases.size());
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(U8(cases[i].text));
    const wxString meant = cases[i].meant.empty() ? cases[i].text : cases[i].meant;
    EXPECT_EQ(U8(back.m_root.m_children[i]->GetAttributeDecoded("v")), U8(meant));
    EXPECT_EQ(U8(back.m_root.m_children[i]->GetAttributeDecoded("pre")), U8(cases[i].text));
  }

  LOOM_REQUIRE_TOOL("xmllint");
  std::string lint;
  ASSERT_EQ(loomtest::RunCommand("xmllint --noout '" + U8(path) + "' 2>&1", &lint), 0) << lint;
  for (size_t i = 0; i < cases.size(); ++i) {
    std::string got;
    ASSERT_EQ(loomtest::RunCommand(
                  "xmllint --xpath 'string(/root/item[" + std::to_string(i + 1) + "]/@v)' '" + U8(path) + "'",
                  &got),
              0);
    if (!got.empty() && got.back() == '\n') got.pop_back();
    EXPECT_EQ(got, U8(cases[i].meant.empty() ? cases[i].text : cases[i].meant));
  }
}

// Setting a value leaves the raw attribute text until the element is
// written; the written start tag carries the new value. Parsed attribute text
// is taken as it stands (already in escaped form).
TEST(XmlAttribute, RawTextKeptUntilWritten) {
  CXmlDocument doc;
  doc.m_root.m_name = "r";
  CXmlElement* link = CXmlDocument::AddChild(&doc.m_root, "link", wxString(), "href=\"old&amp;x\" w=\"0\"");
  link->m_emptyElement = true;
  EXPECT_EQ(link->GetAttribute("href"), "old&amp;x");
  const wxString raw = link->m_attributes;
  link->SetAttribute("W", "1");
  EXPECT_EQ(link->m_attributes, raw);
  EXPECT_EQ(Names(*link), (std::vector<wxString>{"href", "w"}));
  EXPECT_EQ(StartTag(doc), "<link href=\"old&amp;x\" w=\"1\" />");
}

// A tag with many attributes keeps the rule of a short one: a name met again
// in any case replaces the value of the first and keeps its spelling and
// place. The expected list comes from comparing each name with every earlier
// one, as the rule says.
TEST(XmlAttribute, ManyAttributesFollowTheSameRule) {
  std::vector<std::pair<wxString, wxString>> pairs;
  for (int i = 0; i < 40; ++i) pairs.push_back({wxString::Format("n%d", i), wxString::Format("%d", i)});
  const std::vector<std::pair<wxString, wxString>> repeats = {
      {"N3", "upper"},       {"n39", "again"}, {"", "empty"},       {"", "empty again"},
      {"Mixed", "m1"},       {"mIXED", "m2"},  {"n0", "first"},     {L"\u00c4rger", "a1"},
      {L"\u00c4RGER", "a2"}, {"n40", "new"},   {"N40", "new again"}};
  pairs.insert(pairs.end(), repeats.begin(), repeats.end());
  // One tag before the threshold and one beyond it, in two halves: the second
  // half parsed into an element that already holds the first.
  for (size_t count : {size_t(8), pairs.size()}) {
    SCOPED_TRACE(count);
    wxString first, second;
    std::vector<wxString> names, values;
    for (size_t i = 0; i < count; ++i) {
      const wxString text = pairs[i].first + "=\"" + pairs[i].second + "\" ";
      (i < count / 2 ? first : second) += text;
      size_t at = 0;
      while (at < names.size() && !names[at].IsSameAs(pairs[i].first, false)) ++at;
      if (at == names.size()) {
        names.push_back(pairs[i].first);
        values.push_back(pairs[i].second);
      } else {
        values[at] = pairs[i].second;
      }
    }
    CXmlElement e;
    e.ParseAttributes(first);
    e.ParseAttributes(second);
    EXPECT_EQ(Names(e), names);
    EXPECT_EQ(std::vector<wxString>(e.m_attrValues.begin(), e.m_attrValues.end()), values);
  }
}

// One tag with 200,000 attributes (several names repeated in other cases) is
// read whole; its speed is measured in bench/xml_bench.cpp.
TEST(XmlAttribute, TagWithTwoHundredThousandAttributesIsRead) {
  constexpr int kCount = 200000;
  wxString text = "<r ";
  text.reserve(kCount * 16);
  for (int i = 0; i < kCount; ++i) text += wxString::Format("a%d=\"%d\" ", i, i);
  text += "A7=\"seven\" A199999=\"last\" b=\"new\" /><next x=\"1\"/>";
  CXmlDocument doc;
  doc.Parse("<root>" + text + "</root>");
  EXPECT_TRUE(doc.GetParseError().empty()) << doc.GetParseError();
  ASSERT_EQ(doc.m_root.GetChildCount(), 2u);
  const CXmlElement& r = *doc.m_root.GetChild(0);
  ASSERT_EQ(r.GetAttributeCount(), size_t(kCount) + 1);
  EXPECT_EQ(r.m_attrNames[7], "a7");
  EXPECT_EQ(r.m_attrValues[7], "seven");
  EXPECT_EQ(r.m_attrValues[kCount - 1], "last");
  EXPECT_EQ(r.m_attrValues[12345], "12345");
  EXPECT_EQ(r.m_attrNames.Last(), "b");
  EXPECT_EQ(doc.m_root.GetChild(1)->GetAttribute("x"), "1");
}
