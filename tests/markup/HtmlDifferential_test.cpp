// The tokenizer against two reference tokenizers, html5lib (Debian's
// python3-html5lib) and parse5 (node_modules), over more than a thousand real
// pages (HtmlCorpus.h) and the small pages of tests/data/markup/differential.
//
// A subclass of the parser records every node the tokenizer hands on, in
// source order: that is our token stream. It goes to one python process
// (tests/markup/tools/html_token_diff.py), which tokenizes every page with
// html5lib while one node process does the same with parse5, normalises all
// three streams for the differences that are ours by design (raw character
// references, names as written, ...: one commented rule each in the script),
// compares them and classifies every difference that remains by the table
// tests/data/markup/html_token_differences.tsv. A difference that no entry of
// the table explains is a fault, and fails the test.

#include "HtmlCorpus.h"
#include "markup/HtmlParser.h"
#include "support/TestHelpers.h"

#include <gtest/gtest.h>

#include <wx/dir.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using loomtest::htmlcorpus::AppendJsonString;
using loomtest::htmlcorpus::Quote;

// Records each node as a JSON token (the shapes html_token_diff.py reads) and
// hands it on to the default hook, so the document is built as usual.
class CTokenRecorder : public CHtmlParser {
 public:
  std::string tokens;

  void Record(const std::string& kind, std::initializer_list<wxString> fields) {
    if (!tokens.empty()) tokens += ',';
    tokens += "[\"" + kind + "\"";
    for (const wxString& field : fields) {
      tokens += ',';
      AppendJsonString(tokens, field);
    }
  }

 protected:
  void AddText(CHtmlDocument* document, CHtmlText* node) override {
    Record("T", {node->GetText()});
    tokens += ']';
    CHtmlParser::AddText(document, node);
  }
  void AddScript(CHtmlDocument* document, CHtmlScript* node) override {
    Record("R", {m_lastName, node->GetText()});
    tokens += ']';
    CHtmlParser::AddScript(document, node);
  }
  void AddStyleSheet(CHtmlDocument* document, CHtmlStyleSheet* node) override {
    Record("R", {m_lastName, node->GetText()});
    tokens += ']';
    CHtmlParser::AddStyleSheet(document, node);
  }
  void AddPHP(CHtmlDocument* document, CHtmlPHP* node) override {
    // A "<?" block: its element and the end tag made for it are not tags of
    // the source, so the block is one token with its opener.
    Record("P", {m_lastOpener, node->GetText()});
    tokens += ']';
    m_skipEndTag = !m_lastOpener.empty();
    CHtmlParser::AddPHP(document, node);
  }
  void AddElement(CHtmlDocument* document, CHtmlElement* node) override {
    m_lastName = node->GetName();
    m_lastOpener = node->GetPhpOpener();
    if (m_lastOpener.empty()) {
      Record("S", {node->GetName()});
      tokens += ",[";
      const CHtmlAttributeCollection& attributes = node->GetAttributes();
      for (size_t i = 0; i < attributes.GetCount(); ++i) {
        if (i) tokens += ',';
        tokens += '[';
        AppendJsonString(tokens, attributes.Item(i)->GetName());
        tokens += ',';
        AppendJsonString(tokens, attributes.Item(i)->GetValue());
        tokens += ']';
      }
      tokens += "]]";
    }
    CHtmlParser::AddElement(document, node);
  }
  void OnEndTag(CHtmlDocument* document, CHtmlElementClose* node) override {
    if (m_skipEndTag) {
      m_skipEndTag = false;
    } else {
      Record("E", {node->GetText()});
      tokens += ']';
    }
    CHtmlParser::OnEndTag(document, node);
  }
  void AddComment(CHtmlDocument* document, CHtmlComment* node) override {
    Record(node->GetNodeType() == kNodeDeclaration ? "D" : "C", {node->GetText()});
    tokens += ']';
    CHtmlParser::AddComment(document, node);
  }

 private:
  wxString m_lastName;
  wxString m_lastOpener;
  bool m_skipEndTag = false;
};

// Our tokens of one page as a JSON array. Server-script blocks ("<%...%>")
// pass through no hook and are not recorded: none of the pages compared has
// one, and to a browser "<%" is text.
std::string OurTokens(const wxString& text) {
  CTokenRecorder recorder;
  auto document = recorder.Parse(text);
  return "[" + recorder.tokens + "]";
}

std::vector<std::string> FixturePages() {
  wxArrayString files;
  wxDir::GetAllFiles(loomtest::DataPath("markup/differential"), &files, "*.html", wxDIR_FILES);
  std::vector<std::string> pages;
  for (const wxString& file : files) pages.push_back(file.utf8_string());
  std::sort(pages.begin(), pages.end());
  return pages;
}

// "key value" lines of the script's report.
std::map<std::string, long> ReportNumbers(const std::string& report) {
  std::map<std::string, long> numbers;
  std::istringstream in(report);
  std::string line;
  while (std::getline(in, line)) {
    const size_t space = line.rfind(' ');
    if (space == std::string::npos || line.rfind("fault ", 0) == 0) continue;
    try {
      numbers[line.substr(0, space)] = std::stol(line.substr(space + 1));
    } catch (...) {
    }
  }
  return numbers;
}

}  // namespace

TEST(HtmlDifferential, TokensMatchHtml5libAndParse5OnRealPages) {
  const std::string python = loomtest::htmlcorpus::PythonWithHtml5lib();
  LOOM_REQUIRE_TOOL_IF(!python.empty(), "python3 with html5lib (python3-html5lib)");
  LOOM_REQUIRE_TOOL("node");
  const std::vector<std::string> corpus = loomtest::htmlcorpus::EveryNth(
      loomtest::htmlcorpus::AllPages(loomtest::htmlcorpus::kCorpusPageLimit), 2);
  LOOM_REQUIRE_TOOL_IF(corpus.size() >= 1000, "the HTML pages of python3-doc and wx3.2-doc");

  std::vector<std::string> pages = FixturePages();
  ASSERT_FALSE(pages.empty());
  const size_t fixtures = pages.size();
  pages.insert(pages.end(), corpus.begin(), corpus.end());

  loomtest::TempDir dir;
  std::string list;
  std::string ours;
  for (const std::string& page : pages) {
    list += page + "\n";
    ours += "{\"page\":";
    AppendJsonString(ours, wxString::FromUTF8(page));
    ours += ",\"tokens\":" + OurTokens(loomtest::htmlcorpus::ReadPage(page)) + "}\n";
  }
  ASSERT_TRUE(loomtest::WriteText(dir.File("pages.txt"), list));
  ASSERT_TRUE(loomtest::WriteText(dir.File("ours.jsonl"), ours));

  const std::string tools = loomtest::DataPath("../markup/tools/").utf8_string();
  std::string report;
  const int status = loomtest::RunCommand(
      python + " " + Quote(tools + "html_token_diff.py") + " " + Quote(dir.File("pages.txt").utf8_string()) +
          " " + Quote(dir.File("ours.jsonl").utf8_string()) + " " +
          Quote(loomtest::DataPath("markup/html_token_differences.tsv").utf8_string()) + " node 2>&1",
      &report);
  const std::map<std::string, long> numbers = ReportNumbers(report);
  EXPECT_EQ(status, 0) << report;
  EXPECT_EQ(numbers.count("pages") ? numbers.at("pages") : 0, static_cast<long>(pages.size())) << report;
  EXPECT_GE(pages.size() - fixtures, 1000u);
  // The references agree with each other everywhere; where they do not, the
  // page is not compared, so a growing number would hide pages.
  EXPECT_EQ(numbers.count("references-disagree") ? numbers.at("references-disagree") : -1, 0) << report;
  EXPECT_EQ(numbers.count("faults") ? numbers.at("faults") : -1, 0) << report;
  // Every difference of the table still happens somewhere (the fixtures hold
  // one of each), so the table holds no rule that explains nothing.
  for (const auto& [key, count] : numbers) {
    if (key.rfind("class ", 0) == 0) {
      EXPECT_GT(count, 0) << key << " explains nothing any more\n" << report;
    }
  }
  if (!HasFailure()) std::cout << report;
}
