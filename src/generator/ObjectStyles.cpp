#include "generator/HtmlGenerator.h"

void CHtmlGenerator::WriteObjectStyles(CPageWriteState& /*state*/, wxString& /*out*/) {}
