// The base style block of a page: the font faces of the local web fonts, the
// key-frame sets, the hyperlink styles and the named styles, in one style
// element.

#include "generator/HtmlGenerator.h"

#include "records/AnimationKeyFrames.h"
#include "records/HyperLinkStyle.h"
#include "util/Files.h"
#include "util/LoomAppServices.h"
#include "util/XmlDocument.h"

namespace {

// The fields of a local web font entry.
enum FontField { kFamily = 0, kEot, kSvg, kTrueType, kWoff, kWoff2, kWeight, kFontFieldCount };

// The entry's fields split at "|"; missing fields are empty.
std::vector<wxString> FontFields(const wxString& entry) {
  std::vector<wxString> fields;
  size_t start = 0;
  while (fields.size() < kFontFieldCount) {
    const size_t bar = entry.find('|', start);
    if (bar == wxString::npos) {
      fields.push_back(entry.Mid(start));
      break;
    }
    fields.push_back(entry.Mid(start, bar - start));
    start = bar + 1;
  }
  fields.resize(kFontFieldCount);
  return fields;
}

// The id of the font inside an SVG font file ("svg" > "defs" > "font"); the
// family name when the file cannot be read or holds no font element.
wxString SvgFontId(const wxString& path, const wxString& family) {
  CXmlDocument document;
  if (!document.LoadFile(path)) return family;
  CXmlElement* defs = CXmlDocument::FindChild(&document.m_root, L"defs");
  CXmlElement* font = defs ? CXmlDocument::FindChild(defs, L"font") : nullptr;
  return font ? font->GetAttribute(L"id") : family;
}

// One "@font-face" rule; `prefix` leads every file address.
wxString FontFaceRule(const wxString& entry, const wxString& prefix) {
  const std::vector<wxString> f = FontFields(entry);
  wxString out = L"@font-face\r\n{\r\n   font-family: \"" + f[kFamily];
  if (!f[kWeight].empty() && f[kWeight] != L"400") out << L" " << GetFontWeightName(wxAtoi(f[kWeight]));
  out << L"\";\r\n   font-display: swap;\r\n";

  bool first = true;
  auto source = [&](const wxString& path, const wxString& format) {
    if (path.empty()) return;
    out << (first ? L"   src: url('" : L"        url('") << prefix << ExtractFileName(path) << format
        << L",\r\n";
    first = false;
  };
  source(f[kWoff2], L"') format('woff2')");
  source(f[kWoff], L"') format('woff')");
  source(f[kTrueType], f[kTrueType].Contains(L".otf") ? L"') format('opentype')" : L"') format('truetype')");
  if (!f[kSvg].empty()) source(f[kSvg], L"#" + SvgFontId(f[kSvg], f[kFamily]) + L"') format('svg')");
  source(f[kEot], L"') format('embedded-opentype')");

  while (!out.empty() && (out.Last() == '\n' || out.Last() == '\r' || out.Last() == ',')) out.RemoveLast();
  out << L";\r\n}\r\n";
  return out;
}

}  // namespace

wxString CHtmlGenerator::GetStyleBlock(CLoomPageItem* item) {
  wxString out = L"<style type=\"text/css\">\r\n";

  // The style text may end up in a style sheet inside the CSS folder, beside
  // which the fonts folder lies.
  wxString prefix;
  if ((m_globalStyleSheet || m_externalPageCss) && !LoomApp().GetTargetFolder(L"x.css").empty())
    prefix = L"../";
  const wxString fontFolder = LoomApp().GetTargetFolder(L"x.ttf");
  if (!fontFolder.empty()) prefix << fontFolder << L"/";

  for (const wxString& entry : m_fontFaceFonts) out << FontFaceRule(entry, prefix);
  for (const auto& frames : m_animations)
    if (frames) out << frames->GetCss();
  for (const auto& link : m_linkStyles)
    if (link) out << GetHyperlinkStyleCss(*link);
  out << GetNamedStylesCss(item);
  out << L"</style>\r\n";
  return out;
}
