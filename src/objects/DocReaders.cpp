// What the document's site-wide services read of the page-object classes:
// the core only knows the base class, so this library installs the readers
// at start-up (InstallObjectHooks).
//
// Readers are installed only for data the classes hold. The others (the text
// object's buffer, the navigation bar's and menu bar's items, the generated
// image names, table cells and inline-frame names) stay empty and read as
// "nothing".

#include "core/CoreHooks.h"
#include "core/LoomDoc.h"
#include "core/LoomObject.h"
#include "objects/ObjectHooks.h"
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

// The stand-ins of the classes still to come.
wxString NoGeneratedImageName(const CLoomObject&) { return wxString(); }
wxArrayString NoNavigationItems(const CLoomObject&) { return wxArrayString(); }
std::optional<wxString> NoPlainText(const CLoomObject&) { return std::nullopt; }
std::vector<wxArrayString> NoTableCells(const CLoomObject&) { return {}; }
std::optional<wxString> NoFrameName(const CLoomObject&) { return std::nullopt; }

}  // namespace

void InstallDocObjectReaders(CDocObjectReaders& readers) {
  readers.embeddedPage = ReadEmbeddedPage;
  readers.embeddedPageLink = ReadEmbeddedPageLink;
  readers.generatedImageName = NoGeneratedImageName;
  readers.navigationItems = NoNavigationItems;
  readers.plainText = NoPlainText;
  readers.tableCells = NoTableCells;
  readers.frameName = NoFrameName;
}
