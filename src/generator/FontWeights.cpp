#include "generator/HtmlGenerator.h"

void CHtmlGenerator::AddIconFontFiles() {}

void SplitFontWeight(wxString& /*fontName*/, wxString& /*weight*/) {}

wxString GetFontWeightName(int /*weight*/) { return wxString(); }
