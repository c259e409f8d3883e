#include "generator/HtmlGenerator.h"

void CHtmlGenerator::WriteReadyScripts(CPageWriteState& /*state*/, wxString& /*out*/) {}
