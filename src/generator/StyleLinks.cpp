// The stretch of the head after the page style block: the objects' after-style
// text, then every style sheet and web font the page needs — the jQuery UI
// theme, the listed style sheets, Font Awesome, Google web fonts (linked, or
// downloaded and served from the site), the page's base style (inline, or as
// the site's global style sheet), the page's own style sheet and the shops'
// style sheets. Web-font variants ("Open Sans Bold") are requested as weights
// of their family, and the CSS that names a variant is rewritten to the
// family and the weight; the renames still to apply to the finished page are
// kept in m_webFontRenames.
#include "generator/HtmlGenerator.h"

#include "core/LoomDoc.h"
#include "core/Style.h"
#include "markup/CssParser.h"
#include "util/Escaping.h"
#include "util/Files.h"
#include "util/LoomAppServices.h"
#include "util/StyleTables.h"
#include "util/TextHelpers.h"

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/log.h>

#include <vector>

namespace {

// The style sheet of the shop cart's default theme, below the cart's host.
const wchar_t kSnipcartThemePath[] = L"/themes/v3.0.27/default/snipcart.css";

void WriteLink(wxString& out, const wxString& address) {
  out << L"<link href=\"" << address << L"\" rel=\"stylesheet\" type=\"text/css\">\r\n";
}

// A name from the project used as one component of an address: it must be a
// plain name that could stand for a file or folder of the output.
bool IsPlainName(const wxString& name) {
  wxString joined;
  return SafeJoinPath(L"/", name, joined);
}

// "?v=" and the page's generation number, when cache busting is on.
wxString CacheBust(int value) { return value == -1 ? wxString() : wxString::Format(L"?v=%d", value); }

// Copies the files (not the sub-folders) of one of the program's own folders
// into a folder of the output.
void CopyFolderFiles(CHtmlGenerator& generator, const wxString& source, const wxString& target) {
  if (!wxDir::Exists(source)) return;
  if (!MakeDirectory(target)) {
    generator.ReportFailure(target, L"the folder could not be created");
    return;
  }
  wxLogNull quiet;  // failures are recorded instead
  wxDir dir(source);
  wxString name;
  for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_FILES); more; more = dir.GetNext(&name)) {
    const wxString to = target + L"/" + name;
    if (!wxCopyFile(source + L"/" + name, to, true))
      generator.ReportFailure(to, L"the file could not be copied");
  }
}

// The global style sheet's name as a file name without extension: blanks as
// "_", the extension and a trailing "." taken off. Empty when what is left is
// not a plain file name.
wxString GlobalSheetName(const wxString& projectCssName) {
  wxString name = projectCssName;
  name.Replace(L" ", L"_");
  if (name.Contains(L".")) name = name.BeforeLast('.');
  if (name.EndsWith(L".")) name.RemoveLast();
  return IsPlainName(name) ? name : wxString();
}

// The web fonts of the page and of its named styles, named as variants, are
// rewritten to their families and weights in the global style sheet's text
// (and, for some forms, in the page written so far).
void RewriteSheetFonts(const CHtmlGenerator& generator, wxString& documentText, wxString& css) {
  wxArrayString names;
  for (const wxString& name : generator.m_webFonts) AddUniqueString(names, name);
  for (const auto& style : generator.m_styles) {
    if (LoomApp().FindGoogleFont(style->fontFamily)) AddUniqueString(names, style->fontFamily);
  }
  for (const wxString& name : names) {
    if (!LoomApp().FindGoogleFont(name) && IsWebSafeFont(name)) continue;
    wxString family = name, weight;
    SplitFontWeight(family, weight);
    if (weight == L"400") continue;
    CHtmlGenerator::RewriteFontVariant(name, family, weight, documentText, &css);
  }
}

}  // namespace

void CHtmlGenerator::RewriteFontVariant(const wxString& name, const wxString& family, const wxString& weight,
                                        wxString& documentText, wxString* styleText) {
  wxString& style = styleText ? *styleText : documentText;
  // The first pass rewrites declarations that pair the variant with a normal
  // or bold weight, the second the variant alone.
  for (int pass = 0; pass < 2; ++pass) {
    wxString p1 = wxString::Format(L"font-family: \"%s\";", name);
    if (pass == 0) p1 += L"\r\n   font-weight: normal;";
    const wxString r1 = wxString::Format(L"font-family: \"%s\";\r\n   font-weight: %s;", family, weight);
    documentText.Replace(p1, r1);
    // The style text takes every form: left to the second pass, a variant
    // beside "font-weight: normal" would keep that weight after the new one.
    if (styleText) style.Replace(p1, r1);
    wxString p2 = p1;
    p2.Replace(L": normal", L": bold");
    style.Replace(p2, r1);
    wxString p3 = p2, r3 = r1;
    p3.Replace(L"\"", L"");
    r3.Replace(L"\"", L"");
    style.Replace(p3, r3);

    wxString p4 = wxString::Format(L"font-family:'%s';", name);
    if (pass == 0) p4 += L"font-weight:normal;";
    const wxString r4 = wxString::Format(L"font-family:'%s';font-weight:%s;", family, weight);
    style.Replace(p4, r4);
    wxString p5 = p4;
    p5.Replace(L":normal", L":bold");
    documentText.Replace(p5, r4);
    if (styleText) style.Replace(p5, r4);
    wxString p6 = p5, r6 = r4;
    p6.Replace(L"'", L"");
    r6.Replace(L"'", L"");
    style.Replace(p6, r6);
  }
}

void CHtmlGenerator::ApplyWebFontRenames(wxString& text) const {
  for (const wxString& entry : m_webFontRenames)
    RewriteFontVariant(GetDelimitedField(entry, 0), GetDelimitedField(entry, 1), GetDelimitedField(entry, 2),
                       text, nullptr);
}

void CHtmlGenerator::WriteStyleLinks(CPageWriteState& state, wxString& out) {
  const CGeneratorPreferences& preferences = LoomApp().GeneratorPreferences();
  const wxString& prefix = state.cssFolder;

  out += state.afterStyleHtml;

  // The jQuery UI theme's folder is published under the theme's name.
  if (!m_jqueryUiTheme.empty() && IsPlainName(m_jqueryUiTheme))
    WriteLink(out, prefix + EscapeHeadValue(m_jqueryUiTheme) + L"/jquery-ui.min.css");

  for (const wxString& file : m_scriptFiles) {
    if (file.Contains(L".css")) WriteLink(out, prefix + EscapeHeadValue(file));
  }

  if (m_fontAwesomeVersion != -1) {
    const bool older = m_fontAwesomeVersion == 0;
    WriteLink(out, wxString(L"fontawesome/") + (older ? L"font-awesome.min.css" : L"fontawesome7.min.css"));
    if (!state.outputFolder.empty())
      CopyFolderFiles(*this, LoomApp().GetAppFolder() + (older ? L"/fontawesome" : L"/fontawesome7"),
                      state.outputFolder + L"/fontawesome");
  }

  // Google web fonts: one request per family with the weights of all its
  // variants on the page.
  std::vector<bool> taken(m_webFonts.size(), false);
  for (size_t i = 0; i < m_webFonts.size(); ++i) {
    if (taken[i]) continue;
    const wxString& name = m_webFonts[i];
    const CGoogleFontInfo* record = LoomApp().FindGoogleFont(name);
    if (!record) continue;
    wxString family = name;
    family.Trim(true);
    if (family.empty()) continue;
    wxString weight;
    SplitFontWeight(family, weight);
    wxString weights = weight;
    if (name != family && weight != L"400") m_webFontRenames.Add(name + L"|" + family + L"|" + weight);
    for (size_t k = i + 1; k < m_webFonts.size(); ++k) {
      if (LoomApp().FindGoogleFont(m_webFonts[k]) != record) continue;
      taken[k] = true;
      wxString variantFamily = m_webFonts[k], variantWeight;
      SplitFontWeight(variantFamily, variantWeight);
      if (!weights.empty()) weights += L",";
      weights += variantWeight;
      if (m_webFonts[k] != variantFamily)
        m_webFontRenames.Add(m_webFonts[k] + L"|" + variantFamily + L"|" + variantWeight);
    }
    wxString subsets;
    for (const wxString& subset : record->subsets) {
      if (subset != L"latin") subsets += subset + L",";
    }
    while (subsets.EndsWith(L",")) subsets.RemoveLast();
    if (!subsets.empty()) weights += L"&subset=" + subsets;

    family.Replace(L" ", L"+");
    wxString parameterTail;
    if (!weights.empty() && weights != L"400") parameterTail = (weights.StartsWith(L"&") ? L"" : L":") + weights;
    if (preferences.localGoogleFonts) {
      DownloadWebFont(family, parameterTail);
    } else {
      // The family and its weights come from the web-font catalogue and the
      // weight table, so the address needs no escaping.
      WriteLink(out, preferences.webFontsHost + L"/css?family=" + family + parameterTail + L"&display=swap");
    }
  }

  // The page's base style: inline, or in the site's global style sheet.
  const wxString styleText = GetStyleBlock(state.item);
  const wxString sheetName = m_globalStyleSheet ? GlobalSheetName(m_projectCssName) : wxString();
  if (!m_globalStyleSheet || styleText.empty() || sheetName.empty()) {
    out += styleText;
  } else {
    WriteLink(out, prefix + EscapeHeadValue(sheetName) + L".css" + CacheBust(m_cacheBustValue));
    if (!state.outputFolder.empty()) {
      wxString css = styleText;
      for (const wchar_t* tag : {L"<style type=\"text/css\">\r\n", L"<style type=\"text/css\">", L"<style>\r\n",
                              L"<style>", L"</style>\r\n", L"</style>"})
        css.Replace(tag, L"");
      RewriteSheetFonts(*this, out, css);
      if (m_cssFormatting != 0) {
        css.Replace(L"content: ''", L"content: \"\"");
        css.Replace(L"content: ' '", L"content: \" \"");
        CCssParser parser;
        parser.m_keepStructure = true;
        parser.Parse(css);
        const wxString formatted = parser.Format(m_cssFormatting - 1);
        if (!formatted.empty() || css.empty()) css = formatted;
      }
      wxString folder = state.outputFolder, path;
      const wxString sub = GetPublishFolder(state.outputFolder, L"x.css");
      if ((sub.empty() || SafeJoinRelativePath(state.outputFolder, sub, folder)) &&
          SafeJoinPath(folder, sheetName + L".css", path))
        WriteTextFile(path, css);
    }
  }

  if (m_externalPageCss && IsPlainName(m_pageFileName + L".css"))
    WriteLink(out, prefix + EscapeHeadValue(m_pageFileName) + L".css" + CacheBust(m_cacheBustValue));

  if (m_shopVibracart) {
    wxString path = m_doc ? GetDelimitedField(m_doc->m_ecommerceAccounts, 5) : wxString();
    if (path.EndsWith(L"/")) path.RemoveLast();
    WriteLink(out, EscapeHeadValue(path) + L"/vcpopup.css");
  }
  if (m_shopSnipcart) WriteLink(out, preferences.snipcartHost + kSnipcartThemePath);
}
