// Round trips through the writers, judged by a browser: for a sample of the
// real pages (HtmlCorpus.h) and the pages of tests/data/markup/roundtrip, the
// DOM headless Chromium builds from the page equals the DOM it builds from the
// page written formatted (level 0) and compacted (level -999), each followed
// by the page generator's replacements ("<php>" to "<?php" and so on). All
// pages are checked in one Chromium launch: one harness page holds them as
// strings and parses each with the browser's own HTML parser (DOMParser).
//
// The DOMs are compared as a canonical text: elements with their attributes in
// order, comments, the document type, and text. Whitespace-only text nodes are
// left out (formatting adds and compacting drops them), and elsewhere runs of
// white space count as one blank, except inside pre, textarea, script and
// style, where every character counts. Style attributes compare by the
// declarations the browser reads from them (the formatted form takes the
// blank out of ": "), and an empty style attribute counts as none (the
// writers leave it out).
//
// The PHP pages must also stay valid PHP: `php -l` accepts each written form,
// and each written form holds the same PHP blocks, character for character.

#include "HtmlCorpus.h"
#include "markup/HtmlParser.h"
#include "support/BrowserHarness.h"
#include "support/TestHelpers.h"

#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/filename.h>

#include <string>
#include <vector>

namespace {

using loomtest::htmlcorpus::AppendJsonString;
using loomtest::htmlcorpus::Quote;

// What the page generator does after writing a page: PHP and server blocks
// back to their openers, and doubled line breaks collapsed.
wxString GeneratorPass(wxString text) {
  text.Replace("<php>", "<?php");
  text.Replace("</php>", "?>");
  text.Replace("<prg>", "<?prg");
  text.Replace("</prg>", "?>");
  text.Replace("\r\n\r\n", "\r\n");
  return text;
}

wxString Written(const wxString& source, int level) {
  CHtmlParser parser;
  auto document = parser.Parse(source);
  wxString text;
  document->GetNodes().WriteHtml(text, &level);
  return GeneratorPass(text);
}

struct RoundTrip {
  std::string name;
  wxString source, formatted, compacted;
};

std::vector<std::string> Fixtures(const wxString& pattern) {
  wxArrayString files;
  wxDir::GetAllFiles(loomtest::DataPath("markup/roundtrip"), &files, pattern, wxDIR_FILES);
  std::vector<std::string> paths;
  for (const wxString& file : files) paths.push_back(file.utf8_string());
  std::sort(paths.begin(), paths.end());
  return paths;
}

RoundTrip MakeRoundTrip(const std::string& path) {
  RoundTrip trip;
  trip.name = path;
  trip.source = loomtest::htmlcorpus::ReadPage(path);
  trip.formatted = Written(trip.source, 0);
  trip.compacted = Written(trip.source, -999);
  return trip;
}

// The harness: every page as a JSON string (with "<" escaped, so no text in
// them can end the script), parsed three times, compared as canonical text.
const char* const kHarnessScript = R"JS(
const scratch = document.createElement('div');
function styleText(value) { scratch.setAttribute('style', value); return scratch.style.cssText; }
const KEEP = new Set(['pre', 'textarea', 'script', 'style', 'listing', 'xmp', 'plaintext']);
function canon(text) {
  const doc = new DOMParser().parseFromString(text, 'text/html');
  const out = [];
  if (doc.doctype) out.push('<!DOCTYPE ' + doc.doctype.name + ' "' + doc.doctype.publicId + '" "' + doc.doctype.systemId + '">');
  // An explicit stack: [node, keep-white-space] pairs, and closing tags.
  const stack = [[doc.documentElement, false]];
  while (stack.length) {
    const item = stack.pop();
    if (typeof item === 'string') { out.push(item); continue; }
    const [node, keep] = item;
    if (node.nodeType === 1) {
      const name = node.localName;
      let tag = '<' + name;
      for (const a of node.attributes) {
        let value = a.value;
        if (a.name === 'style') { value = styleText(value); if (value === '') continue; }
        tag += ' ' + a.name + '="' + value + '"';
      }
      out.push(tag + '>');
      stack.push('</' + name + '>');
      const inner = keep || KEEP.has(name);
      const kids = name === 'template' ? node.content.childNodes : node.childNodes;
      for (let i = kids.length - 1; i >= 0; --i) stack.push([kids[i], inner]);
    } else if (node.nodeType === 3) {
      if (keep) out.push(node.data);
      else if (!/^[ \t\n\f\r]*$/.test(node.data)) out.push(node.data.replace(/[ \t\n\f\r]+/g, ' '));
    } else if (node.nodeType === 8) {
      out.push('<!--' + node.data + '-->');
    }
  }
  return out.join('');
}
function firstDifference(a, b) {
  let i = 0;
  while (i < a.length && i < b.length && a[i] === b[i]) ++i;
  const from = Math.max(0, i - 80);
  return 'at ' + i + ':\n  page:    ' + JSON.stringify(a.slice(from, i + 120)) +
         '\n  written: ' + JSON.stringify(b.slice(from, i + 120));
}
const report = { checked: 0, mismatches: [] };
// A PHP page is compared as served by a server whose PHP prints nothing: a
// browser never sees PHP, and a block holding ">" ("$a->b") would otherwise
// end a bogus comment early and make its own text of the code.
const withoutPhp = (text) => text.replace(/<\?(?:php|=)[\s\S]*?(?:\?>|$)/gi, '');
for (const [name, source, formatted, compacted] of PAGES) {
  const php = name.endsWith('.php');
  const expected = canon(php ? withoutPhp(source) : source);
  for (const [form, text] of [['formatted', formatted], ['compacted', compacted]]) {
    const got = canon(php ? withoutPhp(text) : text);
    if (got !== expected) report.mismatches.push(name + ' (' + form + ') ' + firstDifference(expected, got));
  }
  ++report.checked;
}
document.getElementById('loom-result').textContent = encodeURIComponent(JSON.stringify(report));
)JS";

std::string HarnessPage(const std::vector<RoundTrip>& trips) {
  std::string pages = "const PAGES = [";
  for (const RoundTrip& trip : trips) {
    pages += "[";
    AppendJsonString(pages, wxString::FromUTF8(trip.name));
    for (const wxString* text : {&trip.source, &trip.formatted, &trip.compacted}) {
      pages += ",";
      AppendJsonString(pages, *text);
    }
    pages += "],\n";
  }
  pages += "];\n";
  std::string escaped;
  for (const char c : pages) {
    if (c == '<') {
      escaped += "\\u003c";
    } else {
      escaped += c;
    }
  }
  return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head>"
         "<body><pre id=\"loom-result\"></pre><script>" +
         escaped + kHarnessScript + "</script></body></html>";
}

// Loads the harness in Chromium and returns its report (JSON), or fails.
std::string RunInChromium(const std::vector<RoundTrip>& trips) {
  loomtest::TempDir dir;
  const wxString page = dir.File("roundtrip.html");
  EXPECT_TRUE(loomtest::WriteText(page, HarnessPage(trips)));
  wxString result;
  std::string error;
  EXPECT_TRUE(loomtest::browser::RunPage(page, result, error)) << error.substr(0, 2000);
  return result.utf8_string();
}

// Every "<?...?>" block of a text, in order.
std::vector<wxString> PhpBlocks(const wxString& text) {
  std::vector<wxString> blocks;
  size_t from = 0;
  while ((from = text.find("<?", from)) != wxString::npos) {
    const size_t end = text.find("?>", from + 2);
    blocks.push_back(text.substr(from, end == wxString::npos ? wxString::npos : end + 2 - from));
    if (end == wxString::npos) break;
    from = end + 2;
  }
  return blocks;
}

void ExpectNoMismatches(const std::string& report, size_t pages) {
  EXPECT_NE(report.find("\"checked\":" + std::to_string(pages) + ","), std::string::npos) << report;
  EXPECT_NE(report.find("\"mismatches\":[]"), std::string::npos) << report;
}

}  // namespace

TEST(HtmlRoundTrip, WrittenPagesGiveTheSameDomInChromium) {
  LOOM_REQUIRE_TOOL_IF(!loomtest::browser::FindChromium().empty(), "chromium");
  std::vector<RoundTrip> trips;
  for (const std::string& path : Fixtures("*.html")) trips.push_back(MakeRoundTrip(path));
  for (const std::string& path : Fixtures("*.php")) trips.push_back(MakeRoundTrip(path));
  ASSERT_GE(trips.size(), 5u);
  // Every 40th of the pages of at most 256 KB (about 90 pages, the large
  // pages of the Python manual among them).
  const std::vector<std::string> sample =
      loomtest::htmlcorpus::EveryNth(loomtest::htmlcorpus::AllPages(256 * 1024), 40);
  for (const std::string& path : sample) trips.push_back(MakeRoundTrip(path));
  ExpectNoMismatches(RunInChromium(trips), trips.size());
}

// Empty elements whose end tag the source gives or leaves out. List items and
// links without end tags are held empty with their contents as following
// siblings, and a div left open by a stray "</p>" likewise: written with an
// end tag, the contents would leave them in the browser ("<li></li>first
// item"). A code element closed empty in the source ("<code></code>") must keep
// its end tag, or it swallows what follows.
//
// Two kinds of broken page still come back different, because the tree closes
// by name where a browser applies its own repair rules: a stray "</p>" inside
// a table cell (the tree closes the paragraph opened before the table; a
// browser makes an empty paragraph in the cell — 2 of 1,200 corpus pages), and
// a formatting element left open across a block ("<li><a>x</ul> <p>"), which a
// browser re-opens at the next text: in compact output that text is no longer
// the blank it was.
TEST(HtmlRoundTrip, OmittedEndTagsKeepTheirContents) {
  LOOM_REQUIRE_TOOL_IF(!loomtest::browser::FindChromium().empty(), "chromium");
  const std::vector<RoundTrip> trips = {
      MakeRoundTrip(loomtest::DataPath("markup/omitted_end_tags.html").utf8_string())};
  ExpectNoMismatches(RunInChromium(trips), trips.size());
}

TEST(HtmlRoundTrip, WrittenPhpPagesStayValidPhp) {
  LOOM_REQUIRE_TOOL("php");
  loomtest::TempDir dir;
  std::string files;
  int index = 0;
  for (const std::string& path : Fixtures("*.php")) {
    const RoundTrip trip = MakeRoundTrip(path);
    const std::string stem = wxFileName(wxString::FromUTF8(path)).GetName().utf8_string();
    for (const auto& [form, text] :
         {std::pair{"formatted", &trip.formatted}, std::pair{"compacted", &trip.compacted}}) {
      // The blocks come back exactly as they were (php -l alone would also
      // pass a page that had lost them).
      EXPECT_EQ(PhpBlocks(*text), PhpBlocks(trip.source)) << path << " (" << form << ")";
      const wxString file = dir.File(wxString::Format("%d-%s-%s.php", ++index, stem, form));
      ASSERT_TRUE(loomtest::WriteText(file, text->utf8_string()));
      files += " " + Quote(file.utf8_string());
    }
  }
  ASSERT_GE(index, 6);
  std::string output;
  const int status =
      loomtest::RunCommand("status=0; for f in" + files +
                               "; do php -n -l \"$f\" >/dev/null 2>&1 || { status=1; echo \"$f:\"; "
                               "php -n -l \"$f\" 2>&1; cat \"$f\"; }; done; exit $status",
                           &output);
  EXPECT_EQ(status, 0) << output;
}
