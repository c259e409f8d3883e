#include "generator/HtmlGenerator.h"

bool CHtmlGenerator::DownloadWebFont(const wxString& /*family*/, const wxString& /*weights*/) { return false; }
