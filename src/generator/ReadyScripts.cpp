// The two start-up scripts at the end of the head: the DOMContentLoaded
// function (plain JavaScript) and the jQuery document-ready function, with
// what the page writer adds to the texts the objects started: the page's own
// events, the elements hidden until scrolled into view, the parallax start,
// the Safari background fix, the shop handlers, the background-video resizing
// and the page-wide effects; then the preloader handling and the page's
// custom code for the head.

#include "generator/HtmlGenerator.h"

#include "core/LoomPage.h"
#include "records/EventEx.h"
#include "util/Escaping.h"
#include "util/TextHelpers.h"

#include <wx/tokenzr.h>

namespace {

// The Safari fix's selectors, joined by ",": the collection pass hands them
// as a list separated by commas or line breaks.
wxString JoinSelectors(const wxString& selectors) {
  wxString joined;
  wxStringTokenizer parts(selectors, L",\r\n", wxTOKEN_STRTOK);
  while (parts.HasMoreTokens()) {
    const wxString part = parts.GetNextToken().Strip(wxString::both);
    if (part.empty()) continue;
    if (!joined.empty()) joined += L",";
    joined += part;
  }
  return joined;
}

}  // namespace

void CHtmlGenerator::WriteReadyScripts(CPageWriteState& state, wxString& out) {
  // Libraries that the assembled scripts call; the page files writer writes
  // them from the whole list.
  if (m_actAnimate || m_actRotate) AddUniqueString(m_scriptFiles, L"lw.rotate.min.js");
  if (m_uses3dTilt) AddUniqueString(m_scriptFiles, L"vanilla-tilt.min.js");

  wxString& ready = state.readyScript;
  wxString& loaded = state.plainScript;

  // The page's own events, asked of a blank object that belongs to the page.
  if (!m_pageEvents.empty()) {
    CLoomObject pageObject;
    pageObject.SetPage(state.page);
    pageObject.SetDocument(m_doc);
    for (const auto& event : m_pageEvents) {
      if (!event) continue;
      wxString* text = event->m_event == L"ondocumentready"      ? &ready
                       : event->m_event == L"ondomcontentloaded" ? &loaded
                                                                : nullptr;
      if (text == nullptr) continue;
      *text << L"   " << pageObject.GetActionScript(*event);
      if (!text->EndsWith(L";")) *text << L";";
      *text << L"\r\n";
    }
  }

  // Elements that scroll-reveal animations show later start hidden.
  if (!m_scrollRevealIds.empty()) {
    const bool smallScreens = state.page != nullptr && state.page->m_disableScrollOnSmallScreens &&
                              !state.page->m_scrollDisableWidth.empty();
    const wxString indent = smallScreens ? L"      " : L"   ";
    wxString block;
    if (smallScreens)
      block << L"   if ($(window).width() >= " << state.page->m_scrollDisableWidth << L")\r\n   {\r\n";
    for (const wxString& id : m_scrollRevealIds) {
      block << indent << L"$('#" << JsStringEscape(id) << L"').addClass('visibility-hidden');\r\n";
    }
    if (smallScreens) block << L"   }\r\n";
    ready.Prepend(block);
  }

  if (state.universalParallax) {
    const wxString speed = GetSiteVariable(L"$PARALLAX_SPEED$");
    loaded << L"   new universalParallax().init(";
    if (!speed.empty()) loaded << L"{speed:" << speed << L"}";
    loaded << L");\r\n";
  }

  const wxString selectors = JoinSelectors(state.safariSelectors);
  if (state.page != nullptr && state.page->m_safariBackgroundFix && !selectors.empty()) {
    ready << L"   var iOS = !!navigator.platform && /iPad|iPhone|iPod/.test(navigator.platform);\r\n"
          << L"   if (iOS)\r\n   {\r\n"
          << L"      $('" << selectors << L"').css('background-attachment', 'scroll');\r\n"
          << L"   }\r\n";
  }

  WriteShopHandlers(state, ready);

  // Background videos keep their size with the window; inside the handler
  // the lines end in a line feed alone.
  if (!state.videoBackgroundCalls.empty()) {
    ready << L"   $(window).on('resize', function()\r\n"
          << L"   {\r\n";
    wxStringTokenizer lines(state.videoBackgroundCalls, L"\n", wxTOKEN_RET_EMPTY_ALL);
    while (lines.HasMoreTokens()) {
      const wxString line = lines.GetNextToken().Strip(wxString::both);
      if (!line.empty()) ready << L"   " << line << L"\n";
    }
    ready << L"   });\r\n" << state.videoBackgroundCalls;
  }

  AppendPageEffects(state);

  if (!loaded.empty()) {
    out << L"<script type=\"text/javascript\">\r\n"
        << L"document.addEventListener('DOMContentLoaded', function(event)\r\n{\r\n"
        << loaded << L"});\r\n</script>\r\n";
  }
  const bool preloader = !m_preloaderImage.empty();
  if (!ready.empty() || preloader) {
    out << L"<script type=\"text/javascript\">\r\n"
        << L"$(document).ready(function()\r\n{\r\n"
        << ready;
    if (preloader) {
      out << L"   if (navigator.userAgent.indexOf('Safari') != -1 && navigator.userAgent.indexOf('Chrome') == "
             L"-1) "
             L"{$('#preloader').remove();}\r\n";
    }
    out << L"});\r\n";
    if (preloader) {
      out << L"$(window).on('load', function()\r\n"
          << L"{\r\n"
          << L"   $('#preloader').remove();\r\n"
          << L"});\r\n";
    }
    out << L"</script>\r\n";
  }

  if (!m_codeHead.empty()) out << m_codeHead << L"\r\n";
}
