#pragma once
// The hooks of the core layer: what the page-object base, the pages and the
// document ask of the layers above them (the page-object classes, the
// dialogs, the main window). The application installs every one at start-up
// (InstallHooks in src/app, which calls InstallObjectHooks and
// InstallDialogHooks); tests set the members directly. Pointers are not owned.

#include "core/LoomObject.h"
#include "core/PageListProperties.h"
#include "core/SiteTemplate.h"
#include "core/TextStyleSheet.h"
#include "util/Hooks.h"

#include <wx/arrstr.h>
#include <wx/string.h>

#include <atomic>
#include <functional>
#include <optional>
#include <vector>

class CDocumentHost;
class CLoomPage;
class CLoomPageItem;

// Link-target listers of the link editors (LinkStrings.h): they append the
// names found for the page item to `names`.
using AnchorLister = void (*)(CLoomPageItem* item, wxArrayString& names);
using FrameTargetLister = void (*)(CLoomPageItem* item, wxArrayString& names);

// What the site-wide services read of page-object classes that the core does
// not know; the page-object library installs them (InstallObjectHooks). An
// empty function reads as empty text (or no page), and so does a plain text
// or frame name answered with std::nullopt (the object holds none: no word
// and no separator is added); which classes are asked is the services' rule.
struct CDocObjectReaders {
  std::function<wxString(const CLoomObject&)> generatedImageName;        // image-making objects
  std::function<wxArrayString(const CLoomObject&)> navigationItems;      // "|"-joined item strings
  std::function<std::optional<wxString>(const CLoomObject&)> plainText;  // text objects
  // Table cells row by row, each row's columns in order.
  std::function<std::vector<wxArrayString>(const CLoomObject&)> tableCells;
  std::function<CLoomPage*(const CLoomObject&)> embeddedPage;  // the page it shows, or null
  std::function<wxString(const CLoomObject&)> embeddedPageLink;
  std::function<std::optional<wxString>(const CLoomObject&)> frameName;  // inline frames

  template <class Visit>
  void ForEachHook(Visit&& visit) const {
    visit("objectReaders.generatedImageName", IsHookSet(generatedImageName));
    visit("objectReaders.navigationItems", IsHookSet(navigationItems));
    visit("objectReaders.plainText", IsHookSet(plainText));
    visit("objectReaders.tableCells", IsHookSet(tableCells));
    visit("objectReaders.embeddedPage", IsHookSet(embeddedPage));
    visit("objectReaders.embeddedPageLink", IsHookSet(embeddedPageLink));
    visit("objectReaders.frameName", IsHookSet(frameName));
  }
};

struct CCoreHooks {
  // ---- The main window ----
  // What the document asks of the main window (Site Manager, view, timers,
  // error boxes). Installed by the application. Null: DocumentHost() gives a
  // default host whose services do nothing.
  CDocumentHost* documentHost = nullptr;
  // The main window's style choice and Style submenu, refilled when the
  // site's named styles change. Installed by the application. Null: the
  // update does nothing.
  CTextStyleHost* textStyleHost = nullptr;
  // Repaints the canvas when a web image the painters wait for has arrived;
  // called on the main thread. Installed by the application. Null: nothing
  // is told. Read from download threads, hence atomic.
  std::atomic<CLoomObject::ImageArrivedHandler> imageArrivedHandler{nullptr};

  // ---- Outside services ----
  // The translation service of the text commands. Installed by the
  // application. Null: every request answers false. Read from worker
  // threads, hence atomic.
  std::atomic<CLoomObject::TextTranslator> textTranslator{nullptr};
  // The face name of a web font family the system lacks. Installed by the
  // application. Null: the family is used as it is.
  CLoomObject::WebFontFaceFinder webFontFaceFinder = nullptr;

  // ---- The page-object classes (InstallObjectHooks) ----
  // The markup of a badge object. Empty: no object has badge markup.
  CLoomObject::BadgeMarkupWriter badgeMarkupWriter = nullptr;
  // Hands the document's text style sheet to a text or table object. Empty:
  // objects are not told.
  TextStyleSheetReceiver textStyleSheetReceiver;
  // The anchor names of a page for the link editors. Empty: the built-in
  // list (BuiltInAnchorLister).
  AnchorLister anchorLister = nullptr;
  // The frame names of a page's inline frames. Empty: none.
  FrameTargetLister frameTargetLister = nullptr;
  CDocObjectReaders objectReaders;

  // ---- The dialogs (InstallDialogHooks) ----
  // The "Object HTML" editor of CLoomObject::EditCustomHtml. Empty: the
  // command does nothing.
  CLoomObject::CustomHtmlEditor customHtmlEditor = nullptr;
  // The "Save as Template" dialog. Empty: saving as a template does nothing.
  SaveAsTemplateAsker saveAsTemplateAsker;
  // The editors behind the page properties' buttons. Empty: the button does
  // nothing.
  PageListEditor masterPageEditor;
  PageListEditor twitterCardEditor;
  PageListEditor hrefLangEditor;

  template <class Visit>
  void ForEachHook(Visit&& visit) const {
    visit("documentHost", IsHookSet(documentHost));
    visit("textStyleHost", IsHookSet(textStyleHost));
    visit("imageArrivedHandler", IsHookSet(imageArrivedHandler));
    visit("textTranslator", IsHookSet(textTranslator));
    visit("webFontFaceFinder", IsHookSet(webFontFaceFinder));
    visit("badgeMarkupWriter", IsHookSet(badgeMarkupWriter));
    visit("textStyleSheetReceiver", IsHookSet(textStyleSheetReceiver));
    visit("anchorLister", IsHookSet(anchorLister));
    visit("frameTargetLister", IsHookSet(frameTargetLister));
    objectReaders.ForEachHook(visit);
    visit("customHtmlEditor", IsHookSet(customHtmlEditor));
    visit("saveAsTemplateAsker", IsHookSet(saveAsTemplateAsker));
    visit("masterPageEditor", IsHookSet(masterPageEditor));
    visit("twitterCardEditor", IsHookSet(twitterCardEditor));
    visit("hrefLangEditor", IsHookSet(hrefLangEditor));
  }
};

CCoreHooks& CoreHooks();
