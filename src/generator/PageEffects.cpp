#include "generator/HtmlGenerator.h"

void CHtmlGenerator::WriteLightboxAndEffects(CPageWriteState& /*state*/, wxString& /*out*/) {}
