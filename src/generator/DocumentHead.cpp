#include "generator/HtmlGenerator.h"

void CHtmlGenerator::WriteHead(CPageWriteState& /*state*/, wxString& /*out*/) {}
