#include "generator/HtmlGenerator.h"

void CHtmlGenerator::WriteScriptIncludes(CPageWriteState& /*state*/, wxString& /*out*/) {}
