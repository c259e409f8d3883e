#include "generator/HtmlGenerator.h"

wxString CHtmlGenerator::GetObjectsHtml(CLoomPage* /*page*/, const CLoomObjectList& /*objects*/, const wxPoint& /*offset*/, bool /*allObjects*/, bool /*childrenOnly*/) { return wxString(); }
