// Google web fonts served from the site itself: the style sheet of a family
// is fetched (once; it is cached by name) with a user agent that asks for one
// format, the font files it names are downloaded into the user folder's
// "downloads" folder (once each), and every font is recorded as a local
// @font-face entry of the generator, which the base style block declares.
//
// Everything here comes from outside, so it is taken with care: style sheets
// only from the configured fonts host, fonts only from that host or the
// configured font-files host, both over https without redirects; a font is
// only a file of the requested format (by its address's extension and by the
// signature of the downloaded bytes); the names of cached files are made of
// letters, digits, "-", "_" and "." only.
#include "generator/HtmlGenerator.h"

#include "markup/CssParser.h"
#include "util/Files.h"
#include "util/LoomAppServices.h"
#include "util/Network.h"
#include "util/TextHelpers.h"

#include <wx/ffile.h>
#include <wx/filefn.h>

namespace {

// The user agents that make the style-sheet service answer with WOFF and with
// WOFF2 fonts.
const char kWoffAgent[] = "Mozilla/5.0 (Windows NT 6.1; WOW64; rv:27.0) Gecko/20100101 Firefox/27.0";
const char kWoff2Agent[] = "Mozilla/5.0 (Windows NT 6.3; rv:39.0) Gecko/20100101 Firefox/39.0";

constexpr int64_t kMaxStyleSheetBytes = 1 << 20;
constexpr int64_t kMaxFontBytes = 16 << 20;
constexpr size_t kMaxCacheNameLength = 120;

// The text with every character other than a letter, a digit, "-", "_" and
// "." replaced by "_".
wxString SafeFileName(const wxString& text) {
  wxString out;
  for (wxUniChar c : text) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '_' || c == '.';
    out += plain ? c : wxUniChar('_');
  }
  return out;
}

// True when the address is an https address on the host (given as scheme and
// host, no path) and holds nothing that could end a CSS or HTML value.
bool IsAddressOnHost(const wxString& address, const wxString& host) {
  if (host.empty() || !host.Lower().StartsWith("https://")) return false;
  for (wxUniChar c : address) {
    if (c <= ' ' || c == '"' || c == '\'' || c == '\\' || c == '<' || c == '>' || c == 127) return false;
  }
  const wxString start = host + "/";
  return address.length() > start.length() && address.Left(start.length()).IsSameAs(start, false);
}

// The cache file of a style sheet: the family parameter of its address with
// "+" dropped and ":" and "," as "-", then the format.
wxString StyleSheetCacheName(const wxString& address, int format) {
  wxString name = address.AfterFirst('?');
  if (address.Contains("?family=")) name = address.AfterFirst('?').Mid(wxStrlen("family="));
  name.Replace("+", "");
  name.Replace(":", "-");
  name.Replace(",", "-");
  name = SafeFileName(name).Left(kMaxCacheNameLength);
  return name + (format == 0 ? "-woff" : "-woff2") + ".css";
}

// The weight of a @font-face rule as decimal text; "" when it names none.
wxString WeightText(const wxString& value) {
  wxString weight = value;
  weight.Trim(true).Trim(false);
  if (weight == "normal") return "400";
  if (weight == "bold") return "700";
  return IsDigits(weight) && weight.length() <= 4 ? weight : wxString();
}

// The font's address from the value of "src": from its first "https:" up to
// the closing parenthesis, without quotes.
wxString FontAddress(const wxString& source) {
  wxString address = source;
  const int https = address.Find("https:");
  if (https != wxNOT_FOUND) address = address.Mid(https);
  address = address.BeforeFirst(')');
  address.Trim(true).Trim(false);
  while (address.EndsWith("'") || address.EndsWith("\"")) address.RemoveLast();
  return address;
}

bool HasSignature(const wxString& path, const char* signature) {
  char bytes[4] = {0, 0, 0, 0};
  wxFFile file(path, "rb");
  return file.IsOpened() && file.Read(bytes, 4) == 4 && memcmp(bytes, signature, 4) == 0;
}

wxString ReadUtf8File(const wxString& path) {
  wxFFile file(path, "rb");
  wxString text;
  if (!file.IsOpened() || file.Length() > kMaxStyleSheetBytes) return text;
  file.ReadAll(&text, wxConvUTF8);
  return text;
}

}  // namespace

bool CHtmlGenerator::DownloadWebFont(const wxString& family, const wxString& weights) {
  const wxString address = LoomApp().GeneratorPreferences().webFontsHost + "/css?family=" + family + weights;
  const bool woff = DownloadWebFontFormat(family, address, 0);
  const bool woff2 = DownloadWebFontFormat(family, address, 1);
  return woff && woff2;
}

std::vector<CWebFontFace> ReadWebFontFaces(const wxString& sheet) {
  std::vector<CWebFontFace> faces;
  size_t start = sheet.find("@font-face");
  while (start != wxString::npos) {
    const size_t end = sheet.find("@font-face", start + 10);
    const wxString block = sheet.substr(start, end == wxString::npos ? wxString::npos : end - start);
    start = end;
    CCssParser parser;
    parser.Parse(block);
    faces.push_back({WeightText(parser.GetValue("@font-face", "font-weight")),
                     FontAddress(parser.GetValue("@font-face", "src"))});
  }
  return faces;
}

bool CHtmlGenerator::DownloadWebFontFormat(const wxString& familyParameter, const wxString& address,
                                           int format) {
  const CGeneratorPreferences& preferences = LoomApp().GeneratorPreferences();
  wxString family = familyParameter;
  family.Replace("+", " ");
  family.Replace("|", "");
  if (family.empty() || !IsAddressOnHost(address, preferences.webFontsHost)) return false;
  if (LoomApp().GetUserFolder().empty()) return false;
  const wxString folder = LoomApp().GetUserFolder() + "/downloads";
  if (!MakeDirectory(folder)) return false;

  CNetworkLimits limits;
  limits.caFile = preferences.webFontsCaFile;
  limits.userAgent = format == 0 ? kWoffAgent : kWoff2Agent;
  limits.maxRedirects = 0;  // a redirect could lead off the fonts hosts
  limits.totalTimeoutSeconds = 120;

  // The style sheet, from the cache when it holds one.
  wxString cachePath;
  if (!SafeJoinPath(folder, StyleSheetCacheName(address, format), cachePath)) return false;
  wxString text = wxFileExists(cachePath) ? ReadUtf8File(cachePath) : wxString();
  if (text.empty()) {
    CNetworkLimits sheetLimits = limits;
    sheetLimits.maxBytes = kMaxStyleSheetBytes;
    if (DownloadFile(address, cachePath, nullptr, sheetLimits)) text = ReadUtf8File(cachePath);
  }

  const wxString extension = format == 0 ? "woff" : "woff2";
  const char* signature = format == 0 ? "wOFF" : "wOF2";
  CNetworkLimits fontLimits = limits;
  fontLimits.maxBytes = kMaxFontBytes;
  fontLimits.acceptBody = [signature](const wxString& path, wxString* reason) {
    if (HasSignature(path, signature)) return true;
    if (reason) *reason = "the file is not a font of the requested format";
    return false;
  };

  bool complete = true;
  int fonts = 0;
  for (const CWebFontFace& face : ReadWebFontFaces(text)) {
    const wxString& weight = face.weight;
    const wxString& fontAddress = face.address;
    // Only a font of the requested format from one of the fonts hosts.
    if (!IsAddressOnHost(fontAddress, preferences.webFontsHost) &&
        !IsAddressOnHost(fontAddress, preferences.webFontFilesHost)) {
      complete = false;
      continue;
    }
    if (GetFileExtension(fontAddress.BeforeFirst('?').BeforeFirst('#')) != extension) {
      complete = false;
      continue;
    }

    wxString name = family;
    if (!weight.empty() && weight != "400") name += "-" + GetFontWeightName(wxAtoi(weight));
    name += "." + extension;
    name.Replace(" ", "-");
    wxString fontPath;
    if (!SafeJoinPath(folder, SafeFileName(name), fontPath)) {
      complete = false;
      continue;
    }
    if (!wxFileExists(fontPath) && !DownloadFile(fontAddress, fontPath, nullptr, fontLimits)) {
      complete = false;
      continue;
    }
    ++fonts;

    // One entry per family and weight, holding both formats' files.
    wxString woffPath = format == 0 ? fontPath : wxString();
    wxString woff2Path = format == 1 ? fontPath : wxString();
    bool found = false;
    for (wxString& entry : m_fontFaceFonts) {
      if (GetDelimitedField(entry, 0) != family || GetDelimitedField(entry, 6) != weight) continue;
      if (format == 0)
        woff2Path = GetDelimitedField(entry, 5);
      else
        woffPath = GetDelimitedField(entry, 4);
      entry = family + "||||" + woffPath + "|" + woff2Path + "|" + weight;
      found = true;
      break;
    }
    if (!found) m_fontFaceFonts.Add(family + "||||" + woffPath + "|" + woff2Path + "|" + weight);
  }
  return complete && fonts > 0;
}
