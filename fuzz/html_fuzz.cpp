// Fuzz target of the HTML tokenizer, writers and queries. The bytes are a page
// (UTF-8, or Latin-1 when they are not valid UTF-8). The page is parsed,
// written in the three forms and queried, and two properties are checked for
// each form:
//
// Text conservation. Let T(page) be AppendText of the parsed page, and
// "written" the form's output after the page generator's replacement of
// "<php>" by "<?php" and "</php>" by "?>". Then
//   - XHTML:     T(written) == T(page);
//   - formatted: the two agree once every run of blanks and tabs that follows
//                a carriage return, a line feed or the start of the text is
//                taken out of both (indenting takes such runs off the end of
//                the output and writes new ones; nothing else in a text
//                changes);
//   - compact:   the two agree once every blank, tab, carriage return and
//                line feed is taken out of both (compacting drops blank texts
//                or writes them as one blank, and trims like formatting).
// Idempotence. In the XHTML form, writing the parsed "written" text gives the
// output again, character for character. The formatted and compact forms
// write an element whose end tag the source left out without one, so it
// reads back as the same open element, and an empty element the source
// closed keeps its end tag. An empty element built without a start tag of the
// source's may still be written bare, and a tree can then change once when the
// text is read again: the second writing is the fixed point, so writing the
// text parsed from it gives it again, character for character.
//
// Both are checked only when every "<php>" and "</php>" of the output is the
// wrapper of a real PHP block; a page that holds those texts itself (an
// element named php, a comment) is changed by the replacement as the
// generator would change it.

#include "markup/HtmlParser.h"

#include <wx/init.h>
#include <wx/log.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

using Html = CHtmlParser;

// Longer pages find nothing new and only slow the run down.
constexpr size_t kMaxInput = 4096;

enum Form { kFormatted, kCompact, kXhtml };

wxString Write(Html::CHtmlDocument& document, Form form) {
  wxString out;
  int level = form == kCompact ? -999 : 0;
  if (form == kXhtml) {
    document.GetNodes().WriteXhtml(out);
  } else {
    document.GetNodes().WriteHtml(out, &level);
    if (level != (form == kCompact ? -999 : 0)) abort();
  }
  return out;
}

wxString Published(wxString text) {
  text.Replace(L"<php>", L"<?php");
  text.Replace(L"</php>", L"?>");
  return text;
}

size_t CountOf(const wxString& text, const wxString& what) {
  size_t count = 0;
  for (size_t at = text.find(what); at != wxString::npos; at = text.find(what, at + what.length())) ++count;
  return count;
}

size_t CountPhpBlocks(const Html::CHtmlNodeCollection& list) {
  size_t count = 0;
  Html::WalkNodes(list, [&count](Html::CHtmlNode& node) {
    if (node.GetNodeType() == Html::kNodeElement && static_cast<Html::CHtmlElement&>(node).IsPhpBlock()) ++count;
    return true;
  });
  return count;
}

wxString PlainText(const Html::CHtmlDocument& document) {
  wxString text;
  document.GetNodes().AppendText(text);
  return text;
}

// Takes out every run of blanks and tabs that follows a line break or the start.
wxString DropIndentation(const wxString& text) {
  wxString out;
  bool lineStart = true;
  for (wxUniChar c : text) {
    if (lineStart && (c == ' ' || c == '\t')) continue;
    lineStart = c == '\r' || c == '\n';
    out += c;
  }
  return out;
}

wxString DropWhitespace(const wxString& text) {
  wxString out;
  for (wxUniChar c : text) {
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') out += c;
  }
  return out;
}

wxString Normalised(const wxString& text, Form form) {
  switch (form) {
    case kFormatted:
      return DropIndentation(text);
    case kCompact:
      return DropWhitespace(text);
    case kXhtml:
      break;
  }
  return text;
}

[[noreturn]] void Fail(const char* what, Form form, const wxString& first, const wxString& second) {
  fprintf(stderr, "%s (form %d)\n--- first\n%s\n--- second\n%s\n", what, int(form), first.utf8_str().data(),
          second.utf8_str().data());
  abort();
}

void CheckForm(const wxString& page, const wxString& pageText, Form form) {
  CHtmlParser parser;
  std::unique_ptr<Html::CHtmlDocument> document = parser.Parse(page);
  const wxString written = Write(*document, form);
  const size_t blocks = CountPhpBlocks(document->GetNodes());
  if (CountOf(written, L"<php>") != blocks || CountOf(written, L"</php>") != blocks) return;

  std::unique_ptr<Html::CHtmlDocument> again = parser.Parse(Published(written));
  const wxString text = PlainText(*again);
  if (Normalised(text, form) != Normalised(pageText, form)) Fail("text not conserved", form, pageText, text);
  const wxString rewritten = Write(*again, form);
  if (form == kXhtml) {
    if (rewritten != written) Fail("writing is not idempotent", form, written, rewritten);
    return;
  }
  const wxString third = Write(*parser.Parse(Published(rewritten)), form);
  if (third != rewritten) Fail("writing twice is not idempotent", form, rewritten, third);
}

void RunQueries(const wxString& page, const wxString& pageText) {
  CHtmlParser parser;
  std::unique_ptr<Html::CHtmlDocument> document = parser.Parse(page);
  wxString headings;
  document->GetNodes().Collect(headings, "h1");
  wxString all;
  document->GetNodes().Collect(all, "*");
  if (all != pageText) Fail("Collect \"*\" differs from AppendText", kXhtml, pageText, all);
  if (Html::CHtmlElement* html = document->GetNodes().FindElement("HTML")) {
    html->GetChildren().FindElement("HEAD");
    html->GetChildren().FindElement("BODY");
  }
  // The layer object's path: rescale, then write formatted.
  document->GetNodes().ScalePositions(800, 600);
  Write(*document, kFormatted);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static wxInitializer init;
  wxLog::EnableLogging(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > kMaxInput) return 0;
  const char* bytes = reinterpret_cast<const char*>(data);
  wxString page = wxString::FromUTF8(bytes, size);
  if (page.empty() && size) page = wxString::From8BitData(bytes, size);

  CHtmlParser parser;
  const wxString pageText = PlainText(*parser.Parse(page));
  for (Form form : {kFormatted, kCompact, kXhtml}) CheckForm(page, pageText, form);
  RunQueries(page, pageText);
  return 0;
}
