#include "generator/HtmlGenerator.h"

bool CHtmlGenerator::GeneratePageFiles(CLoomPageItem* /*item*/, CLoomObjectList& /*objects*/, const wxString& /*path*/, int mode, bool /*merge*/) { m_generateMode = mode; return false; }
