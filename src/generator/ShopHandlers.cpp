#include "generator/HtmlGenerator.h"

void CHtmlGenerator::WriteShopHandlers(CPageWriteState& /*state*/, wxString& /*out*/) {}
