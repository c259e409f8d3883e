#include "generator/HtmlGenerator.h"

void CHtmlGenerator::WriteStyleLinks(CPageWriteState& /*state*/, wxString& /*out*/) {}
