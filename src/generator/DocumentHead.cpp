// The document head up to the page style block: doctype, the html element,
// character set, title, search-engine and social-card meta tags, refresh,
// viewport, the page's own meta tags, canonical and alternate-language links
// and the favourite and touch icons. The local files these tags name (icons,
// social images, the preloader animation) are copied into the output folder.
//
// Every value that comes from the page's settings is escaped for the
// attribute or element it stands in, so that a quote, "</title>" or a line
// break in a title or description cannot end its element. The page's custom
// code (the html-tag code, the user-defined meta tags) is markup by design
// and is written as it is.
#include "generator/HtmlGenerator.h"

#include "core/LoomDoc.h"
#include "util/Escaping.h"
#include "util/Files.h"
#include "util/ImageHeader.h"
#include "util/Links.h"
#include "util/LoomAppServices.h"
#include "util/StyleTables.h"
#include "util/TextHelpers.h"

#include <wx/datetime.h>
#include <wx/filefn.h>
#include <wx/log.h>
#include <wx/uri.h>

namespace {

const wchar_t kCrLf[] = L"\r\n";

wxString HeadText(const wxString& text) { return CHtmlGenerator::EscapeHeadValue(text); }

// One meta element of the name (or property, or http-equiv) form:
// <meta NAMEATTR="NAME" content="VALUE">, written when the value is set.
void WriteMeta(wxString& out, const wchar_t* nameAttribute, const wxString& name, const wxString& value) {
  if (value.empty()) return;
  out << L"<meta " << nameAttribute << L"=\"" << name << L"\" content=\"" << HeadText(value) << L"\">" << kCrLf;
}

// The pixel size of a picture file, when its header tells one.
bool PictureSize(const wxString& path, wxSize& size) {
  const CImageHeader header = ReadImageFileHeader(path);
  if (header.format == ImageFormat::Unknown || header.width == 0 || header.height == 0) return false;
  size = wxSize(static_cast<int>(header.width), static_cast<int>(header.height));
  return true;
}

// The current time moved on by whole years; a 29 February that the target
// year lacks becomes 28 February.
wxDateTime YearsFromNow(int years) {
  wxDateTime now = wxDateTime::Now();
  const int year = now.GetYear() + years;
  wxDateTime::wxDateTime_t day = now.GetDay();
  if (now.GetMonth() == wxDateTime::Feb && day == 29 && !wxDateTime::IsLeapYear(year)) day = 28;
  return wxDateTime(day, now.GetMonth(), year, now.GetHour(), now.GetMinute(), now.GetSecond());
}

const wchar_t* RobotsText(int robots) {
  switch (robots) {
    case 2:
      return L"index, nofollow";
    case 3:
      return L"noindex, follow";
    case 4:
      return L"noindex, nofollow";
    default:
      return L"index, follow";
  }
}

const wchar_t* RevisitText(int revisit) {
  switch (revisit) {
    case 1:
      return L"1 day";
    case 2:
      return L"7 days";
    case 3:
      return L"31 days";
    case 4:
      return L"180 days";
    default:
      return L"365 days";
  }
}

const wchar_t* TwitterCardText(int kind) {
  switch (kind) {
    case 1:
      return L"summary";
    case 2:
      return L"summary_large_image";
    default:
      return L"player";
  }
}

}  // namespace

// Copies a local picture named by the page into the output folder: into its
// publish sub-folder, or into the folder itself. Only picture files are
// copied: a project names them, and a project from elsewhere must not carry
// any other file of the user's into a published site. A copy that fails is
// recorded as a failure of the generation.
static void PublishPicture(CHtmlGenerator& generator, const wxString& outputFolder, const wxString& path,
                           bool intoPublishFolder) {
  if (outputFolder.empty() || path.empty() || IsHttpUrl(path) || !wxFileExists(path)) return;
  if (!IsAcceptableImageFile(path)) return;
  wxString folder = outputFolder;
  if (intoPublishFolder) {
    const wxString sub = generator.GetPublishFolder(outputFolder, path);
    if (!sub.empty() && !SafeJoinRelativePath(outputFolder, sub, folder)) return;
  }
  wxString target;
  if (!SafeJoinPath(folder, ExtractFileName(path), target)) return;
  wxLogNull quiet;  // a failure is recorded instead
  if (!MakeDirectory(folder) || !wxCopyFile(path, target, true))
    generator.ReportFailure(target, L"the file could not be copied");
}

// The address of a social-card picture: an address stays as it is; a local
// file is addressed below the site root that the Open Graph address names,
// in the page's folder and the publish folder of its kind.
static wxString SocialImageUrl(const CHtmlGenerator& generator, const CLoomPageItem* item,
                               const wxString& path) {
  if (IsHttpUrl(path)) return path;
  wxString base = generator.m_ogUrl;
  const wxString lower = base.Lower();
  if (lower.Contains(L".html") || lower.Contains(L".htm") || lower.Contains(L".xhtml") ||
      lower.Contains(L".asp") || lower.Contains(L".php")) {
    // The address names a page file: only the site root is kept.
    base = base.BeforeLast('/');
    wxURI uri(base);
    if (uri.HasScheme() && uri.HasServer()) {
      base = uri.GetScheme() + L"://" + uri.GetServer();
      if (uri.HasPort()) base << L":" << uri.GetPort();
    }
  }
  if (!base.empty()) {
    while (base.EndsWith(L"/")) base.RemoveLast();
    base += L"/";
  }
  wxString url = base;
  if (generator.m_doc && item && !generator.m_ogUrl.empty())
    url += generator.m_doc->GetRelativePath(item, nullptr);
  const wxString folder = LoomApp().GetTargetFolder(path);
  if (!folder.empty()) url += folder + L"/";
  return url + ExtractFileName(path);
}

wxString CHtmlGenerator::EscapeHeadValue(const wxString& text) {
  wxString out = XmlEscape(text, false);
  out.Replace(L"\"", L"&quot;");
  out.Replace(L"\r", L"&#13;");
  out.Replace(L"\n", L"&#10;");
  return out;
}

void CHtmlGenerator::WriteHead(CPageWriteState& state, wxString& out) {
  // Document type.
  switch (m_docType) {
    case 1:
      out << L"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
             L"\"https://www.w3.org/TR/html4/loose.dtd\">"
          << kCrLf;
      break;
    case 2:
      out << L"<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
             L"\"https://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">"
          << kCrLf;
      break;
    case 3:
      out << L"<!doctype html>" << kCrLf;
      break;
    default:
      break;
  }

  // The html element.
  out << L"<html";
  if (!m_codeInsideHtml.empty()) out << L" " << m_codeInsideHtml;
  if (m_docType == 3 && !m_language.empty()) out << L" lang=\"" << HeadText(m_language) << L"\"";
  if (m_textDirection == 1) out << L" dir=\"rtl\"";
  out << L">" << kCrLf << L"<head>" << kCrLf;

  // The page's own meta tags stand here unless they begin with "*".
  wxString metaTags = m_userMetaTags;
  metaTags.Trim(true);
  if (!metaTags.empty() && !metaTags.StartsWith(L"*")) out << metaTags << kCrLf;

  // Character set and language.
  if (m_docType == 3) {
    if (!m_charset.empty()) out << L"<meta charset=\"" << HeadText(m_charset.Lower()) << L"\">" << kCrLf;
  } else {
    WriteMeta(out, L"http-equiv", L"Content-Language", m_language);
    if (!m_charset.empty())
      out << L"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=" << HeadText(m_charset) << L"\">"
          << kCrLf;
  }

  // The title, also when empty.
  out << L"<title>" << HeadText(m_title) << L"</title>" << kCrLf;

  // Search engines.
  WriteMeta(out, L"name", L"description", m_metaDescription);
  WriteMeta(out, L"name", L"keywords", m_metaKeywords);
  WriteMeta(out, L"name", L"author", m_metaAuthor);
  WriteMeta(out, L"name", L"categories", m_metaCategories);
  if (m_robots[0] != 0) WriteMeta(out, L"name", L"robots", RobotsText(m_robots[0]));
  if (m_robots[1] != 0) WriteMeta(out, L"name", L"revisit-after", RevisitText(m_robots[1]));
  long years = 0;
  if (!m_expiresAfter.empty() && m_expiresAfter.ToLong(&years) && years >= 1 && years <= 2499)
    WriteMeta(out, L"name", L"expires", FormatHttpDate(YearsFromNow(static_cast<int>(years))));

  // Open Graph.
  WriteMeta(out, L"property", L"og:title", m_ogTitle);
  WriteMeta(out, L"property", L"og:description", m_ogDescription);
  WriteMeta(out, L"property", L"og:type", m_ogType);
  WriteMeta(out, L"property", L"og:url", m_ogUrl);
  if (!m_ogImage.empty()) {
    PublishPicture(*this, state.outputFolder, m_ogImage, true);
    WriteMeta(out, L"property", L"og:image", SocialImageUrl(*this, state.item, m_ogImage));
  }
  WriteMeta(out, L"property", L"fb:app_id", m_fbAppId);

  // Twitter card.
  if (m_twitterCardType > 0) {
    WriteMeta(out, L"name", L"twitter:card", TwitterCardText(m_twitterCardType));
    WriteMeta(out, L"name", L"twitter:title", m_twitterTitle);
    WriteMeta(out, L"name", L"twitter:description", m_twitterDescription);
    WriteMeta(out, L"name", L"twitter:site", m_twitterSite);
    if (m_twitterCardType == 2) WriteMeta(out, L"name", L"twitter:creator", m_twitterCreator);
    if (!m_twitterImage.empty()) {
      PublishPicture(*this, state.outputFolder, m_twitterImage, true);
      WriteMeta(out, L"name", L"twitter:image", SocialImageUrl(*this, state.item, m_twitterImage));
    }
    WriteMeta(out, L"name", L"twitter:image:alt", m_twitterImageAlt);
    if (m_twitterCardType == 3) {
      WriteMeta(out, L"name", L"twitter:player", m_twitterPlayerUrl);
      WriteMeta(out, L"name", L"twitter:player:width", m_twitterPlayerWidth);
      WriteMeta(out, L"name", L"twitter:player:height", m_twitterPlayerHeight);
    }
  }

  // Generator, refresh, viewport, the page's own meta tags marked
  // with a leading "*".
  WriteMeta(out, L"name", L"generator", m_metaGenerator);
  if (!m_redirectUrl.empty())
    out << L"<meta http-equiv=\"refresh\" content=\"" << m_redirectDelay << L"; URL=" << HeadText(m_redirectUrl)
        << L"\">" << kCrLf;
  if (m_viewportMeta)
    out << L"<meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0\">" << kCrLf;
  if (metaTags.StartsWith(L"*")) out << metaTags.Mid(1) << kCrLf;

  // Canonical and alternate-language links.
  if (!m_canonicalUrl.empty())
    out << L"<link href=\"" << HeadText(m_canonicalUrl) << L"\" rel=\"canonical\">" << kCrLf;
  for (const wxString& item : m_alternateLanguages) {
    out << L"<link href=\"" << HeadText(GetDelimitedField(item, 1)) << L"\" hreflang=\""
        << HeadText(GetDelimitedField(item, 0)) << L"\" rel=\"alternate\">" << kCrLf;
  }

  // Favourite icons, copied into the page's folder itself.
  wxArrayString icons;
  SplitTrimmed(m_favicon, L"|", icons);
  for (wxString icon : icons) {
    icon.Trim(true);
    if (icon.empty()) continue;
    PublishPicture(*this, state.outputFolder, icon, false);
    out << L"<link href=\"" << UrlEncode(ExtractFileName(icon)) << L"\"";
    const wxString lower = icon.Lower();
    wxSize size;
    if (lower.Contains(L".svg")) {
      out << L" rel=\"icon\" type=\"image/svg+xml\"";
    } else if (lower.Contains(L".png")) {
      out << L" rel=\"icon\"";
      if (PictureSize(icon, size)) out << wxString::Format(L" sizes=\"%dx%d\"", size.x, size.y);
      out << L" type=\"image/png\"";
    } else {
      out << L" rel=\"shortcut icon\" type=\"image/x-icon\"";
    }
    out << L">" << kCrLf;
  }

  // Touch icons.
  SplitTrimmed(m_appleTouchIcon, L"|", icons);
  for (wxString icon : icons) {
    icon.Trim(true);
    if (icon.empty()) continue;
    PublishPicture(*this, state.outputFolder, icon, false);
    out << L"<link href=\"" << HeadText(ExtractFileName(icon)) << L"\" rel=\"apple-touch-icon\"";
    wxSize size;
    if (PictureSize(icon, size)) out << wxString::Format(L" sizes=\"%dx%d\"", size.x, size.y);
    out << L">" << kCrLf;
  }

  // The preloader animation, one of the program's own: its name must be
  // a plain file name inside the "preloaders" folder.
  wxString preloader;
  if (!m_preloaderImage.empty() &&
      SafeJoinPath(LoomApp().GetAppFolder() + L"/preloaders", m_preloaderImage + L".gif", preloader))
    PublishPicture(*this, state.outputFolder, preloader, true);
}
