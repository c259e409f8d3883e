// Text operations that take pieces out of generated markup so they can be
// written elsewhere: style blocks (to the page's style sheet), script blocks
// (to the page's script file or the end of the document), inline style
// attributes (to CSS rules keyed by element id) and PHP blocks (dropped when
// a preview shows a PHP page as plain HTML). They search for fixed texts and
// do not parse the HTML.
#include "generator/HtmlGenerator.h"

#include "markup/CssFunctions.h"

#include <wx/crt.h>

namespace {

// Position of the attribute `name` (which ends in "=") in a tag's text: the
// name must follow white space, so "data-id=" is not "id=". npos when absent.
size_t FindAttribute(const wxString& tag, const wxString& name) {
  size_t at = tag.find(name);
  while (at != wxString::npos) {
    if (at > 0 && wxIsspace(tag[at - 1])) return at;
    at = tag.find(name, at + 1);
  }
  return wxString::npos;
}

// The quoted value that starts at `open` (the position of its quote), its
// end (the closing quote) in `close`. False when there is no quote there or
// it is never closed.
bool QuotedValue(const wxString& tag, size_t open, wxString& value, size_t& close) {
  if (open >= tag.length()) return false;
  const wxUniChar quote = tag[open];
  if (quote != '"' && quote != '\'') return false;
  close = tag.find(quote, open + 1);
  if (close == wxString::npos) return false;
  value = tag.substr(open + 1, close - open - 1);
  return true;
}

}  // namespace

void CHtmlGenerator::ExtractStyleBlocks(wxString& html, wxString& css) {
  html.Replace("</style>\r\n", "</style>");
  for (;;) {
    const size_t start = html.find("<style");
    if (start == wxString::npos) break;
    const size_t close = html.find("</style>", start);
    if (close == wxString::npos) break;
    const size_t end = close + 8;
    css += html.substr(start, end - start);
    html.erase(start, end - start);
  }
}

void CHtmlGenerator::ExtractScriptBlocks(wxString& html, wxString& script) {
  ExtractScriptBlocks(html, script, false);
}

void CHtmlGenerator::ExtractScriptBlocks(wxString& html, wxString& script, bool externalScripts) {
  size_t position = 0;
  for (;;) {
    const size_t start = html.find("<script", position);
    if (start == wxString::npos) break;
    // The block ends at its own end tag, with the line end that follows it.
    const size_t close = html.find("</script>", start);
    if (close == wxString::npos) break;
    size_t end = close + 9;
    if (html.compare(end, 2, "\r\n") == 0) end += 2;
    const wxString block = html.substr(start, end - start);
    const bool stays =
        block.Contains("application/ld+json") || (!externalScripts && block.Contains("></script>"));
    if (stays) {
      position = end;
      continue;
    }
    script += block;
    html.erase(start, end - start);
    position = start;
  }
}

void CHtmlGenerator::RemovePhpBlocks(wxString& html) {
  for (;;) {
    const size_t start = html.find("<?php");
    if (start == wxString::npos) break;
    const size_t close = html.find("?>", start);
    if (close == wxString::npos) break;
    html.erase(start, close + 2 - start);
  }
}

void CHtmlGenerator::ExtractInlineStyles(CPageWriteState& state, wxString& html) {
  // One tag: its style attribute goes into the map under the element's id.
  auto takeStyle = [&](wxString& tag) {
    const size_t stylePos = FindAttribute(tag, "style=");
    if (stylePos == wxString::npos) return;
    wxString style;
    size_t styleClose = 0;
    // A style that cannot be read whole, or that the server fills in, stays.
    if (!QuotedValue(tag, stylePos + 6, style, styleClose) || style.Contains("<?")) return;
    const size_t cutFrom = stylePos - 1;
    const size_t cutLength = styleClose + 1 - cutFrom;

    const size_t idPos = FindAttribute(tag, "id=");
    if (idPos != wxString::npos) {
      wxString id;
      size_t idClose = 0;
      if (!QuotedValue(tag, idPos + 3, id, idClose) || id.empty() || id.Contains("<?")) return;
      state.inlineStyles[id] = style;
      tag.erase(cutFrom, cutLength);
    } else if (m_optimizeInlineStyles) {
      const wxString id = wxString::Format("%suid%d", "lw_", state.generatedIdCounter);
      state.inlineStyles[id] = style;
      tag.replace(cutFrom, cutLength, " id=\"" + id + "\"");
      ++state.generatedIdCounter;
    }
  };

  wxString result;
  result.reserve(html.length());
  wxString tag;
  bool inTag = false;
  bool inPhp = false;  // inside "<?" ... "?>" written within a tag
  wxUniChar previous = ' ';
  for (wxString::const_iterator it = html.begin(); it != html.end(); ++it) {
    const wxUniChar c = *it;
    if (c == '<') {
      const auto next = it + 1;
      if (next != html.end() && *next == '?') inPhp = true;
      tag += c;
      inTag = true;
      continue;
    }
    if (c == '>' && inTag) {
      // "?>" ends a PHP block, and a ">" inside one is PHP's own.
      if (previous == '?') {
        inPhp = false;
      } else if (!inPhp) {
        tag += c;
        takeStyle(tag);
        result += tag;
        tag.clear();
        inTag = false;
        continue;
      }
    }
    previous = c;
    if (inTag)
      tag += c;
    else
      result += c;
  }
  result += tag;
  html = result;
}

std::vector<std::pair<wxString, wxString>> CHtmlGenerator::SplitInlineStyle(const wxString& style) {
  std::vector<std::pair<wxString, wxString>> declarations;
  for (const wxString& piece : SplitCssTopLevel(style, [](wxUniChar c) { return c == ';'; })) {
    const int colon = piece.Find(':');
    if (colon == wxNOT_FOUND) continue;
    wxString name = piece.Left(size_t(colon)), value = piece.Mid(size_t(colon) + 1);
    name.Trim(true).Trim(false);
    value.Trim(true).Trim(false);
    if (!name.empty()) declarations.emplace_back(name, value);
  }
  return declarations;
}
