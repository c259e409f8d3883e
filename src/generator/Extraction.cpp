#include "generator/HtmlGenerator.h"

void CHtmlGenerator::ExtractStyleBlocks(wxString& /*html*/, wxString& /*css*/) {}

void CHtmlGenerator::ExtractScriptBlocks(wxString& /*html*/, wxString& /*script*/) {}

void CHtmlGenerator::RemovePhpBlocks(wxString& /*html*/) {}

void CHtmlGenerator::ExtractInlineStyles(CPageWriteState& /*state*/, wxString& /*html*/) {}
