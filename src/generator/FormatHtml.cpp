#include "generator/HtmlGenerator.h"

wxString CHtmlGenerator::FormatHtml(const wxString& html) { return html; }
