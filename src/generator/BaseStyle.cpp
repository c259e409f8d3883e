#include "generator/HtmlGenerator.h"

wxString CHtmlGenerator::GetStyleBlock(CLoomPageItem* /*item*/) { return "<style type=\"text/css\">\r\n</style>\r\n"; }
