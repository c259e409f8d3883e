#include "generator/HtmlGenerator.h"

void CHtmlGenerator::WritePageStyle(CPageWriteState& /*state*/, wxString& /*out*/) {}
