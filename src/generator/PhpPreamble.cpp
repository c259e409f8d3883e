#include "generator/HtmlGenerator.h"

void CHtmlGenerator::WritePhpPreamble(CPageWriteState& /*state*/, wxString& /*out*/) {}
