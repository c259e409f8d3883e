#include "generator/HtmlGenerator.h"

#include "core/LoomDoc.h"

bool CLoomDoc::MergeMasterPage(CLoomPageItem* /*item*/, CHtmlGenerator& /*generator*/, const wxString& /*path*/,
                               int /*mode*/) {
  return false;
}
