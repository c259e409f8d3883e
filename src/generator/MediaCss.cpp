#include "generator/HtmlGenerator.h"

wxString CHtmlGenerator::GetMediaCss(CLoomPage* /*page*/, const CLoomObjectList& /*objects*/, const wxString& /*outputFolder*/) { return wxString(); }
