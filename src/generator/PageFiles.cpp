// The page files writer: one page of the site with everything it needs in
// its folder. The library files come from the copies built into the program,
// the jQuery UI theme folder from the user's themes, the font files of
// hand-made @font-face rules from the site's font list; the page document is
// post-processed (XHTML form, PHP removed for previews, style and script
// blocks moved into the page's own files or re-formatted, the master page's
// content moved to its insert point) and written last. Every file that
// cannot be written is recorded as a failure, and a failure makes the call
// answer false.
#include "generator/HtmlGenerator.h"
#include "generator/PageFileWriter.h"

#include "markup/CssParser.h"
#include "markup/JavaScriptMinify.h"
#include "records/EventEx.h"
#include "util/BuiltinFiles.h"
#include "util/Files.h"
#include "util/LoomAppServices.h"
#include "util/TextHelpers.h"

#include <wx/dir.h>
#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>

#include <cwchar>
#include <string>

namespace {

// Removes every occurrence of each text, in the order given.
void RemoveAll(wxString& text, std::initializer_list<const wchar_t*> pieces) {
  for (const wchar_t* piece : pieces) text.Replace(piece, wxString());
}

// Formats the style sheet text; unchanged when it does not parse.
wxString FormatCss(const wxString& css, int formatting) {
  CCssParser parser;
  parser.m_keepStructure = true;
  if (!parser.Parse(css)) return css;
  return parser.Format(formatting - 1);
}

// Re-formats the contents of every element `tag` ("style", "script") in place
// with the function; stops at the first element the function refuses.
template <class Reformat>
void ReformatBlocks(wxString& text, const wxString& tag, Reformat reformat) {
  const wxString open = L"<" + tag;
  const wxString close = L"</" + tag + L">";
  size_t from = 0;
  for (;;) {
    const size_t start = text.find(open, from);
    if (start == wxString::npos) return;
    const size_t gt = text.find('>', start);
    if (gt == wxString::npos) return;
    const size_t end = text.find(close, gt);
    if (end == wxString::npos) return;
    wxString content = text.substr(gt + 1, end - gt - 1);
    if (!reformat(content)) return;
    text.replace(gt + 1, end - gt - 1, content);
    from = gt + 1;
  }
}

// Every line end (CR LF, a lone LF, a lone CR) becomes CR LF.
void MakeLineEndsCrLf(wxString& text) {
  const wchar_t* data = text.wc_str();
  const size_t length = text.length();
  // A line end that is not CR LF: a CR alone or a LF alone.
  auto bareAt = [&](size_t from) {
    for (size_t i = from; i < length; ++i) {
      if (data[i] == L'\n') return i;
      if (data[i] == L'\r') {
        if (i + 1 < length && data[i + 1] == L'\n') {
          ++i;
          continue;
        }
        return i;
      }
    }
    return length;
  };
  size_t bare = bareAt(0);
  if (bare == length) return;  // the writers' own text: CR LF throughout
  wxString out;
  out.reserve(length + length / 32);
  size_t copied = 0;
  while (bare < length) {
    out.append(data + copied, bare - copied);
    out += L"\r\n";
    copied = bare + 1;
    bare = bareAt(copied);
  }
  out.append(data + copied, length - copied);
  text.swap(out);
}

// Writes the upper-case tag name in lower case where it opens ("<STYLE") or
// closes ("</STYLE>") an element, as replacing both texts would, in one pass
// that looks only at the places holding the name's first letter (few, in
// upper case).
void LowerCaseTagName(wxString& text, const wxString& name) {
  const wxString lower = name.Lower();
  const wchar_t* const letters = name.wc_str();
  const size_t length = name.length();
  const wchar_t* const begin = text.wc_str();
  const wchar_t* const end = begin + text.length();
  wxString out;
  const wchar_t* copied = begin;
  for (const wchar_t* at = begin; (at = std::wmemchr(at, letters[0], size_t(end - at))) != nullptr; ++at) {
    if (size_t(end - at) < length || std::wmemcmp(at, letters, length) != 0) continue;
    const bool opens = at - begin >= 1 && at[-1] == L'<';
    const bool closes = at - begin >= 2 && at[-2] == L'<' && at[-1] == L'/' && size_t(end - at) > length &&
                        at[length] == L'>';
    if (!opens && !closes) continue;
    if (copied == begin) out.reserve(text.length());
    out.append(copied, size_t(at - copied));
    out += lower;
    copied = at + length;
    at = copied - 1;
  }
  if (copied == begin) return;
  out.append(copied, size_t(end - copied));
  text.swap(out);
}

// Moves the content between the master page's start and end markers to its
// insert point. The text stays as it is unless all three markers are there
// and the start comes before the end.
void MoveContentToInsertPoint(wxString& text) {
  static const wxString kStart = L"$CONTENTPLACEHOLDER_START$";
  static const wxString kEnd = L"$CONTENTPLACEHOLDER_END$";
  static const wxString kInsert = L"$CONTENTPLACEHOLDER_INSERTPOINT$";
  const size_t start = text.find(kStart);
  const size_t end = text.find(kEnd);
  if (start == wxString::npos || end == wxString::npos || text.find(kInsert) == wxString::npos || end < start)
    return;
  const wxString content = text.substr(start + kStart.length(), end - start - kStart.length());
  text.erase(start, end + kEnd.length() - start);
  const size_t insert = text.find(kInsert);
  if (insert == wxString::npos) return;
  text = text.substr(0, insert) + content + text.substr(insert + kInsert.length());
  text.Replace(kInsert, wxString());
}

}  // namespace

// The folder below the page folder into which files of that kind go: the page
// folder itself, or the sub-folder the file types name (made safe and created
// by GetPublishFolder). False with the reason for a sub-folder that would
// lead out of the page folder.
static bool PublishFolderOf(CHtmlGenerator& generator, const wxString& pageFolder, const wxString& sample,
                            wxString& folder) {
  wxString sub = generator.GetPublishFolder(pageFolder, sample);
  while (sub.EndsWith(L"/")) sub.RemoveLast();
  if (sub.empty()) {
    folder = pageFolder;
    return true;
  }
  wxString reason;
  if (!SafeJoinRelativePath(pageFolder, sub, folder, &reason)) {
    generator.ReportFailure(pageFolder + L"/" + sub, reason);
    return false;
  }
  return true;
}


bool CHtmlGenerator::GeneratePageFiles(CLoomPageItem* item, CLoomObjectList& objects, const wxString& path,
                                       int mode, bool merge) {
  m_generateMode = mode;
  const wxFileName name(path);
  const wxString pageFolder = name.GetPath();
  m_pageFileName = name.GetName();
  const size_t failuresBefore = GetFailures().size();

  wxString outputFolder;
  if (mode != kGeneratePageOnly) {
    // The libraries the page's features need besides what its objects ask.
    bool ready = false;
    for (const auto& event : m_pageEvents)
      if (event->m_event == L"ondocumentready") ready = true;
    if (m_usesPopupWindows || m_usesScrollReveal || m_actShowHide || m_actMove || m_actRotate ||
        m_actToggle || m_actToggleClass || m_actSetImage || m_actSetClass || m_actAnimate || m_actMediaPlay ||
        m_actMediaPause || m_actMediaStop || m_usesVideoBackground || m_actEffect ||
        !m_preloaderImage.empty() || m_usesLightboxLinks || ready)
      AddUniqueString(m_scriptFiles, L"jquery-1.12.4.min.js");
    if (m_actEffect || m_actToggle || m_actToggleClass) AddUniqueString(m_scriptFiles, L"jquery-ui.min.js");
    if (m_actAnimate || m_actRotate) AddUniqueString(m_scriptFiles, L"lw.rotate.min.js");
    if (m_uses3dTilt) AddUniqueString(m_scriptFiles, L"vanilla-tilt.min.js");

    for (const wxString& script : m_scriptFiles) {
      const bool jquery = script == L"jquery-1.12.4.min.js";
      const wxString fileName = jquery ? JQueryFileName(m_jqueryVersion) : script;
      if (!HasBuiltinFile(fileName)) continue;
      wxString folder, target, reason;
      if (!PublishFolderOf(*this, pageFolder, fileName, folder)) return false;
      if (!SafeJoinPath(folder, fileName, target, &reason)) {
        ReportFailure(folder + L"/" + fileName, reason);
        return false;
      }
      // A library the page cannot have ends the page: it would not work.
      if (!WriteBuiltinFile(target, fileName)) return false;
    }

    if (!m_jqueryUiTheme.empty()) {
      wxString cssFolder, target, source, reason;
      if (!PublishFolderOf(*this, pageFolder, L"x.css", cssFolder)) return false;
      const wxString themes =
          LoomApp().GetUserFolder().empty() ? wxString() : LoomApp().GetUserFolder() + L"/themes";
      if (!SafeJoinPath(cssFolder, m_jqueryUiTheme, target, &reason) ||
          (!themes.empty() && !SafeJoinPath(themes, m_jqueryUiTheme, source, &reason))) {
        ReportFailure(cssFolder + L"/" + m_jqueryUiTheme, reason);
      } else if (!MakeDirectory(target)) {
        ReportFailure(target, _(L"the folder cannot be created"));
      } else if (!source.empty() && wxDir::Exists(source) && !wxCopyDir(source, target)) {
        ReportFailure(target, _(L"the theme folder cannot be copied"));
      }
    }
    outputFolder = pageFolder;
  }

  OrderPageObjects(objects);
  wxString text = GetPageHtml(item, objects, outputFolder);

  if (mode != kGeneratePageOnly) {
    wxString fontFolder;
    if (!m_fontFaceFonts.empty() && PublishFolderOf(*this, pageFolder, L"x.ttf", fontFolder)) {
      for (const wxString& entry : m_fontFaceFonts)
        for (int field = 1; field <= 5; ++field) {
          const wxString font = GetDelimitedField(entry, field);
          if (font.empty() || !wxFileName::FileExists(font)) continue;
          wxString target, reason;
          if (!SafeJoinPath(fontFolder, ExtractFileName(font), target, &reason))
            ReportFailure(fontFolder + L"/" + ExtractFileName(font), reason);
          else if (!MakeDirectory(fontFolder) || !wxCopyFile(font, target, true))
            ReportFailure(target, _(L"the font file cannot be copied"));
        }
    }
  }

  FinishPageTextButLineEnds(text, path, merge);

  // The checkout script holds the shop's secret key: it goes out with a
  // published site only, never into a preview folder.
  if (m_shopStripe && !m_preview) {
    const size_t failuresNow = GetFailures().size();
    if (!WriteStripeCheckout(pageFolder) && GetFailures().size() == failuresNow)
      ReportFailure(pageFolder + L"/stripe-checkout.php", _(L"the checkout script cannot be written"));
  }

  if (m_pageFileWriter != nullptr) {
    // The run's writer takes the page and makes its line ends and UTF-8 on
    // its own thread; its failure fails the run at its end.
    m_pageFileWriter->WriteText(path, text, m_writeBom);
  } else {
    std::string bytes;
    bytes.reserve(text.length() + text.length() / 16 + 16);
    if (m_writeBom) bytes = "\xEF\xBB\xBF";
    AppendUtf8WithCrLf(bytes, text);
    WriteFileBytes(path, bytes);
  }
  return GetFailures().size() == failuresBefore;
}

wxString CHtmlGenerator::FinishPageText(const wxString& html, const wxString& path, bool merge) {
  wxString text = html;
  m_pageFileName = wxFileName(path).GetName();
  FinishPageTextButLineEnds(text, path, merge);
  MakeLineEndsCrLf(text);
  return text;
}

void CHtmlGenerator::FinishPageTextButLineEnds(wxString& text, const wxString& path, bool merge) {
  if (m_docType == 2) text = FormatHtml(text);
  if (m_stripPhp) RemovePhpBlocks(text);

  if (m_externalPageCss) {
    const wxString pageFolder = wxFileName(path).GetPath();
    wxString css;
    ExtractStyleBlocks(text, css);
    RemoveAll(css, {L"<style type=\"text/css\">\r\n", L"<style type=\"text/css\">", L"<style>\r\n", L"<style>",
                    L"</style>\r\n", L"</style>"});
    wxString cssPath = ChangeFileExtension(path, L"css");
    wxString folder;
    if (PublishFolderOf(*this, pageFolder, L"x.css", folder) && folder != pageFolder) {
      wxString reason;
      if (!SafeJoinPath(folder, m_pageFileName + L".css", cssPath, &reason)) ReportFailure(folder, reason);
    }
    if (m_cssFormatting != 0) {
      css.Replace(L"content: ''", L"content: \"\"");
      css.Replace(L"content: ' '", L"content: \" \"");
      css = FormatCss(css, m_cssFormatting);
    }
    if (!cssPath.empty()) WriteTextFile(cssPath, css);
  } else if (m_cssFormatting != 0) {
    ReformatBlocks(text, L"style", [this](wxString& content) {
      content = FormatCss(content, m_cssFormatting);
      return true;
    });
  }
  LowerCaseTagName(text, L"STYLE");

  if (m_externalPageJs) {
    const wxString pageFolder = wxFileName(path).GetPath();
    wxString script;
    ExtractScriptBlocks(text, script);
    RemoveAll(script, {L"<script type=\"text/javascript\">\r\n", L"<script type=\"text/javascript\">",
                       L"<script>\r\n", L"<script>", L"</script>\r\n", L"</script>"});
    if (!script.empty()) {
      if (m_jsFormatting == 1) script = CJavaScriptMinify().Minify(script);
      wxString folder, jsPath, reason;
      if (PublishFolderOf(*this, pageFolder, L"x.js", folder)) {
        if (SafeJoinPath(folder, m_pageFileName + L".js", jsPath, &reason))
          WriteTextFile(jsPath, script);
        else
          ReportFailure(folder, reason);
      }
    }
  } else if (m_jsFormatting == 1) {
    ReformatBlocks(text, L"script", [](wxString& content) {
      if (!content.empty()) content = CJavaScriptMinify().Minify(content);
      return true;
    });
  }
  LowerCaseTagName(text, L"SCRIPT");

  if (merge) MoveContentToInsertPoint(text);
}
