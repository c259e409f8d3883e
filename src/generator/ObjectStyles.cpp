// The object style block: makes the body markup of the positioned elements
// (held back for the body section), numbers the stacking placeholders,
// lifts inline styles into rules when the site asks for it, and writes the
// second style element of the head with the objects' CSS, those rules, the
// responsive CSS and the rules that switch animations off or apply the dark
// colour scheme.

#include "generator/HtmlGenerator.h"

#include "core/LoomPage.h"
#include "util/CssWriters.h"
#include "util/Escaping.h"
#include "util/LoomAppServices.h"
#include "util/TextHelpers.h"

namespace {

// Replaces each "$Z_INDEX$" of the text, first to last, by the next number
// of the element counter.
void NumberPlaceholders(wxString& text) {
  static const wxString kPlaceholder = L"$Z_INDEX$";
  size_t at = 0;
  while ((at = text.find(kPlaceholder, at)) != wxString::npos) {
    const wxString number = IntToString(CHtmlGenerator::NextElementNumber());
    text.replace(at, kPlaceholder.length(), number);
    at += number.length();
  }
}

// The rule of one element's inline style. A declaration is split at its
// first ":" so values with a scheme ("url(https://...)") survive; quotes are
// kept. A declaration without a value is dropped.
wxString InlineStyleRule(const wxString& id, const wxString& style) {
  wxString out = L"#" + id + L"\r\n{\r\n";
  for (auto [name, value] : CHtmlGenerator::SplitInlineStyle(style)) {
    if (value.empty()) continue;
    // A family name with blanks must be quoted; one already quoted stays.
    if (name == L"font-family" && !value.Contains(L"\"") && !value.Contains(L"'")) value = L"\"" + value + L"\"";
    out << L"   " << name << L": " << value << L";\r\n";
  }
  out << L"}\r\n";
  return out;
}

const wchar_t kNoAnimations[] =
    L"*\r\n{\r\n   transition-property: none !important;\r\n   animation: none !important;\r\n}\r\n";

}  // namespace

void CHtmlGenerator::WriteObjectStyles(CPageWriteState& state, wxString& out) {
  // The stacking numbers run through the page: the children of containers
  // took theirs in the collection pass, then the markup outside the layout
  // container, the page's elements, the end-of-body markup and the one
  // "z-index:7777" left for the topmost element.
  NumberPlaceholders(m_bodyTopHtml);
  wxString body = WriteObject();
  NumberPlaceholders(m_bodyEndHtml);
  ReplaceEvery(body, L"z-index:7777", L"z-index:" + IntToString(NextElementNumber()));
  if (m_usesLightboxLinks && m_lightboxKind.IsSameAs(L"lightgallery", false) &&
      body.Contains(kLightGalleryLicensePlaceholder))
    body.Replace(kLightGalleryLicensePlaceholder,
                 JsStringEscape(LoomApp().GeneratorPreferences().lightGalleryLicenseKey, JsLiteral::kInMarkup));

  wxString& css = state.objectCss;
  if ((!m_breakpoints.empty() && !m_keepInlineStylesRwd) || m_optimizeInlineStyles) {
    for (wxString* text : {&body, &m_bodyEndHtml, &m_bodyTopHtml, &m_codeAfterBody, &m_codeBeforeBodyEnd})
      ExtractInlineStyles(state, *text);
    for (const auto& [id, style] : state.inlineStyles) css << InlineStyleRule(id, style);
  }

  css << state.responsiveCss;
  const CLoomPage* page = state.page;
  if (page && page->m_disableAnimationsOnSmallScreens && !page->m_scrollDisableWidth.empty())
    css << L"@media all and (max-width:" << page->m_scrollDisableWidth << L"px)\r\n{\r\n"
        << kNoAnimations << L"}\r\n";
  if (page && page->m_disableAnimationsReducedMotion)
    css << L"@media (prefers-reduced-motion: reduce)\r\n{\r\n" << kNoAnimations << L"}\r\n";

  // The dark colour scheme: the inverted page colour while the scheme is
  // simulated, and the elements whose colours are inverted.
  if (m_darkSchemeMode == 0 || m_darkSchemeMode == 1) {
    const wxColour& background = m_pageStyle.backgroundColour[0];
    const bool simulated =
        LoomApp().IsDarkScheme() && m_pageStyle.backgroundMode[0] == 0 && background.IsOk();
    wxString invertList;
    for (const wxString& id : m_darkInvertIds) {
      if (!invertList.empty()) invertList << L",\r\n";
      invertList << (m_darkSchemeMode == 1 ? L"#" : L".darktheme #") << id;
    }
    if (!invertList.empty()) invertList << L"\r\n{\r\n   filter: invert(100%);\r\n}\r\n";
    wxString backgroundRule;
    if (simulated) {
      const wxColour inverted = InvertColour(background);
      backgroundRule << (m_darkSchemeMode == 1 ? L"body\r\n{\r\n" : L".darktheme body\r\n{\r\n")
                     << CssBackgroundColor(wxColour(inverted.Red(), inverted.Green(), inverted.Blue()), 255)
                     << L"}\r\n";
    }
    if (m_darkSchemeMode == 0) {
      css << backgroundRule << invertList;
    } else if (simulated || !invertList.empty()) {
      css << L"@media (prefers-color-scheme: dark)\r\n{\r\n" << backgroundRule << invertList << L"}\r\n";
    }
  }

  ReplaceEvery(body, L"style =", L"style=");
  m_bodyHtml.swap(body);

  if (!css.empty()) out << L"<style type=\"text/css\">\r\n" << css << L"</style>\r\n";
}
