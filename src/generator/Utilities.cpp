#include "generator/HtmlGenerator.h"

wxString CHtmlGenerator::GetSiteVariable(const wxString& /*name*/, const wxString& defaultValue) const { return defaultValue; }

wxString CHtmlGenerator::GetPublishFolder(const wxString& /*pageFolder*/, const wxString& /*fileName*/) { return wxString(); }

bool CHtmlGenerator::WriteTextFile(const wxString& /*path*/, const wxString& /*text*/, bool /*bom*/) { return false; }
