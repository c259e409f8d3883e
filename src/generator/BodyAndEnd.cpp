// The end of the head, the body with its layout container and the markup
// prepared before, the end-of-body scripts and the shop platforms' scripts,
// the closing tags; then the final passes over the whole document: optional
// re-formatting, redundant type attributes, adjacent style elements, the
// web-font renames, the site variables and the page and date placeholders.

#include "generator/HtmlGenerator.h"

#include "core/LoomDoc.h"
#include "core/LoomPage.h"
#include "markup/HtmlParser.h"
#include "records/EventEx.h"
#include "util/Escaping.h"
#include "util/LoomAppServices.h"
#include "util/TextHelpers.h"

#include <exception>

namespace {

wxString ShopField(const CLoomDoc* doc, int index) {
  return doc != nullptr ? GetDelimitedField(doc->m_ecommerceAccounts, index) : wxString();
}

// Cuts every style-sheet link element out of the text and returns them in
// their order; canonical and alternate links stay where they are.
wxString CutStyleLinks(wxString& text) {
  wxString links;
  size_t from = 0;
  for (;;) {
    const size_t start = text.find(L"<link", from);
    if (start == wxString::npos) break;
    size_t end = text.find(L">\r\n", start);
    size_t length = 3;
    if (end == wxString::npos) {
      end = text.find(L">", start);
      length = 1;
      if (end == wxString::npos) break;
    }
    const wxString element = text.substr(start, end + length - start);
    if (element.Contains(L"rel=\"canonical\"") || element.Contains(L"rel=\"alternate\"")) {
      from = start + 1;
      continue;
    }
    links += element;
    text.erase(start, end + length - start);
    from = start;
  }
  return links;
}

}  // namespace

void CHtmlGenerator::WriteBody(CPageWriteState& state, wxString& out) {
  const CGeneratorPreferences& services = LoomApp().GeneratorPreferences();
  out << L"</head>\r\n<body";
  if (!m_bodyClass.empty()) out << L" class=\"" << HtmlEscape(m_bodyClass) << L"\"";
  if (m_usesScrollSpy) out << L" data-bs-spy=\"scroll\"";

  // The page's own events become attributes of the body, asked of a blank
  // object that belongs to the page; the files they name are published.
  if (!m_pageEvents.empty()) {
    CLoomObject pageObject;
    pageObject.SetPage(state.page);
    pageObject.SetDocument(m_doc);
    for (const auto& event : m_pageEvents) {
      if (event) pageObject.m_events.push_back(*event);
    }
    if (!state.outputFolder.empty()) pageObject.PublishEventFiles(state.outputFolder);
    const wxString attributes = pageObject.GetEventAttributes();
    if (!attributes.empty()) out << L" " << attributes;
  }
  if (!m_codeInsideBody.empty()) out << L" " << m_codeInsideBody;
  out << L">\r\n";

  const bool noOverflow = m_overflow[0] == 5;
  if (noOverflow) out << L"<div id=\"no-overflow\">\r\n";
  if (!m_codeAfterBody.empty()) out << m_codeAfterBody << L"\r\n";
  out << m_bodyTopHtml;

  // The layout container: a vertical centring needs the spacer, except when
  // the page is both centred and full size.
  bool container = false;
  if (m_centerVertical && !(m_centerHorizontal && m_fullPageSize)) {
    out << L"<div id=\"space\"><br></div>\r\n<div id=\"container\">\r\n";
    container = true;
  } else if (!m_centerVertical && (m_centerHorizontal || m_fullPageSize)) {
    out << L"<div id=\"container\">\r\n";
    container = true;
  }
  out << m_bodyHtml;
  if (container) out << L"</div>\r\n";
  out << m_bodyEndHtml << m_codeBeforeBodyEnd;
  if (!state.listenerScript.empty()) {
    out << L"<script type=\"text/javascript\">\r\n" << state.listenerScript << L"</script>\r\n";
  }

  if (m_cssAtEnd) out << CutStyleLinks(out);
  if (!m_preloaderImage.empty()) out << L"<div id=\"preloader\"></div>\r\n";
  if (m_scriptsAtEnd) {
    // Every script element, includes too, moves to the end; structured data
    // stays where it is.
    wxString scripts;
    ExtractScriptBlocks(out, scripts, true);
    out << scripts;
  }

  // The page's own script file, when its inline scripts go into one.
  if (m_externalPageJs) {
    wxString copy = out, script;
    ExtractScriptBlocks(copy, script);
    if (!script.Strip(wxString::leading).empty()) {
      wxString element = L"<script src=\"" + state.jsFolder + m_pageFileName + L".js";
      element += m_cacheBustValue != -1 ? wxString::Format(L"?v=%d\"", m_cacheBustValue) : wxString(L"\"");
      if (m_asyncScripts) element += L" async";
      element += L"></script>\r\n";
      if (m_scriptsAtEnd) {
        out << element;
      } else {
        out.Replace(L"</head>", element + L"</head>");
      }
    }
  }
  ReplaceEvery(out, L"</HEAD>", L"</head>");
  if (noOverflow) out << L"</div>\r\n";

  // The shop platforms' own scripts.
  const wxString paddle = ShopField(m_doc, 1);
  if (m_shopEcwid) {
    out << L"<script data-cfasync=\"false\" type=\"text/javascript\" src=\"" << services.ecwidHost
        << L"/script.js?" << UrlEncode(ShopField(m_doc, 0)) << L"\" charset=\"utf-8\"></script>\r\n";
    if (!state.widgetList.empty()) {
      out << L"<script>\r\n   window._xnext_initialization_scripts=[" << state.widgetList
          << L"];\r\n</script>\r\n";
    }
  }
  if (m_shopGumroad) out << L"<script src=\"" << services.gumroadHost << L"/js/gumroad.js\"></script>\r\n";
  if (m_shopPaddle) {
    out << L"<script src=\"" << services.paddleHost
        << (paddle.length() < 11 ? L"/paddle/paddle.js" : L"/paddle/v2/paddle.js") << L"\"></script>\r\n";
  }
  if (m_shopSnipcart) {
    out << L"<script src=\"" << services.snipcartHost << L"/themes/v3.0.27/default/snipcart.js\"></script>\r\n"
        << L"<script type=\"text/javascript\" id=\"snipcart\" data-api-key=\""
        << HtmlEscape(ShopField(m_doc, 3)) << L"\" src=\"" << services.snipcartHost
        << L"/scripts/snipcart.js\"></script>\r\n";
  }
  if (m_shopStripe || m_shopVibracart)
    out << L"<script src=\"" << services.stripeJsHost << L"/v3\"></script>\r\n";
  if (m_shopPaypalSdk) {
    out << L"<script src=\"" << services.paypalHost << L"/sdk/js?client-id=" << UrlEncode(ShopField(m_doc, 6))
        << L"\" data-namespace=\"paypal_sdk\"></script>\r\n";
  }
  if (m_shopVibracart) {
    wxString path = ShopField(m_doc, 5);
    while (path.EndsWith(L"/")) path.RemoveLast();
    path = HtmlEscape(path);
    out << L"<script type=\"text/javascript\" src=\"" << path
        << (m_shopVibracartMini ? L"/vcsettingsminicart.js\"></script>\r\n"
                                : L"/vcsettingspopup.js\"></script>\r\n");
    out << L"<script type=\"text/javascript\" src=\"" << path << L"/vibracart.js\"></script>\r\n";
    out << L"<script type=\"text/javascript\">\r\nstartcart();\r\n</script>\r\n";
  }
  if (m_scriptFiles.Index(L"minicart.min.js") != wxNOT_FOUND) {
    out << L"<script type=\"text/javascript\" src=\"" << state.jsFolder << L"minicart.min.js\"></script>\r\n";
  }
  out << L"</body>\r\n</html>" << m_codeEndOfPage;
}

void CHtmlGenerator::FinishPage(CPageWriteState& state, wxString& out) {
  if (m_htmlFormatting != 0) {
    try {
      CHtmlParser parser;
      std::unique_ptr<CHtmlParser::CHtmlDocument> document = parser.Parse(out);
      wxString written;
      int level = m_htmlFormatting == 1 ? 0 : -999;
      document->GetNodes().WriteHtml(written, &level);
      written.Replace(L"<php>", L"<?php");
      written.Replace(L"</php>", L"?>");
      written.Replace(L"<prg>", L"<?prg");
      written.Replace(L"</prg>", L"?>");
      written.Replace(L"\r\n\r\n", L"\r\n");
      if (m_htmlFormatting == 1 && m_externalPageJs) {
        // The page's own script element stands unindented.
        const wxString element = L"<script src=\"" + state.jsFolder + m_pageFileName + L".js";
        size_t at = 0;
        while ((at = written.find(L"   " + element, at)) != wxString::npos) written.erase(at, 3);
      }
      out = written;
    } catch (const std::exception&) {
      // The document stays as it was.
    }
  }

  if (m_docType == 3) {
    ReplaceEvery(out, L" type=\"text/css\"", L"");
    ReplaceEvery(out, L" type=\"text/javascript\"", L"");
    ReplaceEvery(out, L"</style>\r\n<style>\r\n", L"");
  } else {
    ReplaceEvery(out, L"</style>\r\n<style type=\"text/css\">\r\n", L"");
  }

  ApplyWebFontRenames(out);

  for (const wxString& variable : m_siteVariables) {
    const wxString name = GetDelimitedField(variable, 0);
    if (!name.empty()) ReplaceEvery(out, name, GetDelimitedField(variable, 1));
  }

  // The page and date placeholders; the time is read once. Most pages hold
  // none of them: one look for each family spares the rest.
  const bool pagePlaceholders = out.find(L"$PAGE_") != wxString::npos;
  bool datePlaceholders = out.find(L"$DATE_") != wxString::npos;
  if (!pagePlaceholders && !datePlaceholders) return;
  if (!state.now.IsValid()) state.now = wxDateTime::Now();
  const wxDateTime& now = state.now;
  const wxString format = GetSiteVariable(L"$DATE_FORMAT$", L"%Y-%m-%d");
  if (pagePlaceholders) {
    wxString name, extension;
    wxDateTime modified;
    if (state.item != nullptr) {
      name = state.item->GetName();
      extension = state.item->GetExtension();
    } else if (state.page != nullptr) {
      name = state.page->m_name;
      extension = state.page->m_extension;
    }
    if (state.page != nullptr) modified = state.page->m_lastModified;
    out.Replace(L"$PAGE_NAME$", name);
    out.Replace(L"$PAGE_TITLE$", m_title);
    out.Replace(L"$PAGE_FILENAME$", name + L"." + extension);
    out.Replace(L"$PAGE_DATE_MODIFIED$", modified.IsValid() ? modified.Format(format) : wxString());
    out.Replace(L"$PAGE_DATE_PUBLISHED$", now.Format(format));
    // A page title may itself hold a date placeholder.
    datePlaceholders = out.find(L"$DATE_") != wxString::npos;
  }
  if (datePlaceholders) {
    out.Replace(L"$DATE_YEAR$", wxString::Format(L"%04d", now.GetYear()));
    out.Replace(L"$DATE_MONTH$", wxString::Format(L"%d", static_cast<int>(now.GetMonth()) + 1));
    out.Replace(L"$DATE_DAY$", wxString::Format(L"%d", static_cast<int>(now.GetDay())));
    out.Replace(L"$DATE_TIME$", now.Format(L"%H:%M:%S"));
  }
}
