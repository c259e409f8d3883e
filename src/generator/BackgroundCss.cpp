#include "generator/HtmlGenerator.h"

wxString CHtmlGenerator::GetBackgroundCss(const CLoomStyle& /*style*/, const wxString& /*outputFolder*/, const wxString& /*imageName*/) { return wxString(); }
