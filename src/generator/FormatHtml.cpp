// The HTML formatter: the page text read by the HTML parser and written back
// node by node in XHTML form. PHP blocks keep their contents; the parser's
// "<php>" pseudo element of a real PHP block becomes "<?php" ... "?>" again,
// while other "<?" blocks ("<?xml", "<?=") come back as they were written.
#include "generator/HtmlGenerator.h"

#include "markup/HtmlParser.h"

wxString CHtmlGenerator::FormatHtml(const wxString& html) {
  wxString result;
  if (html.empty()) return result;
  CHtmlParser parser;
  std::unique_ptr<CHtmlParser::CHtmlDocument> document = parser.Parse(html);
  if (document == nullptr) return result;
  document->GetNodes().WriteXhtml(result);
  result.Replace("<php>", "<?php");
  result.Replace("</php>", "?>");
  return result;
}
