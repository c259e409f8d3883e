#include "generator/HtmlGenerator.h"

#include "core/LoomDoc.h"

bool CLoomDoc::WriteSearchIndex(const wxString& /*outputFolder*/) { return true; }

void CLoomDoc::AddSearchIndexEntries(wxString& /*text*/, CLoomPageItem* /*item*/, size_t& /*capacity*/) {}
