// What the document's site-wide services read of the page-object classes:
// the core only knows the base class, so this library installs the readers
// when the program starts (the library is linked whole, so the registrar
// below is always kept).
//
// Readers are installed only for data the classes hold. The others (the text
// object's buffer, the navigation bar's and menu bar's items, the generated
// image names, table cells and inline-frame names) stay empty and read as
// "nothing".

#include "core/LoomDoc.h"
#include "core/LoomObject.h"
#include "objects/layout/WebEmbeddedPage.h"

namespace {

const CWebEmbeddedPage* AsEmbeddedPage(const CLoomObject& object) {
  return dynamic_cast<const CWebEmbeddedPage*>(&object);
}

// The page an embedded page (or a master page, which derives from it) shows.
CLoomPage* ReadEmbeddedPage(const CLoomObject& object) {
  const CWebEmbeddedPage* embedded = AsEmbeddedPage(object);
  return embedded ? embedded->GetShownPage() : nullptr;
}

// The stored page reference as it is: "smartlink://page" plus the page id,
// or a page name.
wxString ReadEmbeddedPageLink(const CLoomObject& object) {
  const CWebEmbeddedPage* embedded = AsEmbeddedPage(object);
  return embedded ? embedded->m_pageRef : wxString();
}

struct ReadersRegistrar {
  ReadersRegistrar() {
    CDocObjectReaders& readers = DocObjectReaders();
    readers.embeddedPage = ReadEmbeddedPage;
    readers.embeddedPageLink = ReadEmbeddedPageLink;
  }
};

const ReadersRegistrar registrar;

}  // namespace
