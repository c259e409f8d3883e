// The generation driver of the site document: CLoomDoc's members that make
// and fill page generators. They are declared with the document and defined
// here, in the generator layer, since they need the generator.
#include "generator/HtmlGenerator.h"

#include "core/LoomDoc.h"
#include "core/LoomPage.h"

void CLoomDoc::FillGenerator(CLoomPage* /*page*/, CHtmlGenerator& /*generator*/) {}

bool CLoomDoc::GeneratePage(CLoomView* /*view*/, CLoomPageItem* item, bool /*recurse*/, int /*mode*/,
                            const wxString& /*rootFolder*/, bool /*preview*/) {
  return item == nullptr;
}
