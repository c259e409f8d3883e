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
  CXmlElement* defs = CXmlDocument::FindChild(&document.m_root, "defs");
  CXmlElement* font = defs ? CXmlDocument::FindChild(defs, "font") : nullptr;
  return font ? font->GetAttribute("id") : family;
}

// One "@font-face" rule; `prefix` leads every file address.
wxString FontFaceRule(const wxString& entry, const wxString& prefix) {
  const std::vector<wxString> f = FontFields(entry);
  wxString out = "@font-face\r\n{\r\n   font-family: \"" + f[kFamily];
  if (!f[kWeight].empty() && f[kWeight] != "400") out << " " << GetFontWeightName(wxAtoi(f[kWeight]));
  out << "\";\r\n   font-display: swap;\r\n";

  bool first = true;
  auto source = [&](const wxString& path, const wxString& format) {
    if (path.empty()) return;
    out << (first ? "   src: url('" : "        url('") << prefix << ExtractFileName(path) << format
        << ",\r\n";
    first = false;
  };
  source(f[kWoff2], "') format('woff2')");
  source(f[kWoff], "') format('woff')");
  source(f[kTrueType], f[kTrueType].Contains(".otf") ? "') format('opentype')" : "') format('truetype')");
  if (!f[kSvg].empty()) source(f[kSvg], "#" + SvgFontId(f[kSvg], f[kFamily]) + "') format('svg')");
  source(f[kEot], "') format('embedded-opentype')");

  while (!out.empty() && (out.Last() == '\n' || out.Last() == '\r' || out.Last() == ',')) out.RemoveLast();
  out << ";\r\n}\r\n";
  return out;
}

}  // namespace

wxString CHtmlGenerator::GetStyleBlock(CLoomPageItem* item) {
  wxString out = "<style type=\"text/css\">\r\n";

  // The style text may end up in a style sheet inside the CSS folder, beside
  // which the fonts folder lies.
  wxString prefix;
  if ((m_globalStyleSheet || m_externalPageCss) && !LoomApp().GetTargetFolder("x.css").empty())
    prefix = "../";
  const wxString fontFolder = LoomApp().GetTargetFolder("x.ttf");
  if (!fontFolder.empty()) prefix << fontFolder << "/";

  for (const wxString& entry : m_fontFaceFonts) out << FontFaceRule(entry, prefix);
  for (const auto& frames : m_animations)
    if (frames) out << frames->GetCss();
  for (const auto& link : m_linkStyles)
    if (link) out << GetHyperlinkStyleCss(*link);
  out << GetNamedStylesCss(item);
  out << "</style>\r\n";
  return out;
}
