// The site search index: a script file that lists every page of the site with
// its address, title, keywords and description, for the site search box to
// search in the visitor's browser. Every text is written as a JavaScript
// string literal, escaped, so that no page title or text can end the literal
// or the script that loads the file.
#include "generator/HtmlGenerator.h"

#include "core/BreakPoint.h"
#include "core/LoomDoc.h"
#include "core/LoomPage.h"
#include "markup/HtmlParser.h"
#include "util/Escaping.h"
#include "util/Files.h"
#include "util/LoomAppServices.h"

#include <wx/file.h>
#include <wx/log.h>

#include <set>

namespace {

constexpr size_t kIndexCapacity = 65536;
constexpr int kPageTextCapacity = 4096;

// Keyword sources of the "Create index from" setting.
enum { kSourceMetaTags = 0, kSourcePageContent = 1, kSourceTextOnly = 2 };

// Characters that separate words; they become blanks. The wider set keeps
// punctuation inside words when all text is indexed.
const wxString kAllTextSeparators = L"\t\r\n[]{}<>)(*^~:;\\|";
const wxString kWordSeparators = L"\t\r\n'\"[]{}<>,.-=_+)(*&^%$#@!~`:;\\|,./";

void ReplaceSeparators(wxString& text, const wxString& separators) {
  for (auto it = text.begin(); it != text.end(); ++it)
    if (separators.Find(*it) != wxNOT_FOUND) *it = ' ';
}

// The keyword field: every word followed by one blank. With all text the
// pieces between single blanks stay as they are (empty ones included);
// otherwise words are lower-cased, lose surrounding single quotes and leading
// digits, and are kept once when longer than one character.
wxString KeywordField(const wxString& text, bool allText) {
  wxString field;
  if (allText) {
    wxString piece;
    for (wxUniChar ch : text) {
      if (ch == ' ') {
        field += piece + " ";
        piece.clear();
      } else {
        piece += ch;
      }
    }
    return field + piece + " ";
  }
  std::set<wxString> seen;
  wxArrayString pieces = wxSplit(text, ' ', '\0');
  for (wxString word : pieces) {
    word.Trim(true).Trim(false);
    while (!word.empty() && word[0] == '\'') word.erase(0, 1);
    while (!word.empty() && word.Last() == '\'') word.RemoveLast();
    size_t digits = 0;
    while (digits < word.length() && word[digits] >= '0' && word[digits] <= '9') ++digits;
    word.erase(0, digits);
    word.MakeLower();
    if (word.length() > 1 && seen.insert(word).second) field += word + " ";
  }
  return field;
}

// The text of the generated page: the text nodes in document order; scripts,
// style sheets, comments and PHP add nothing. A failure keeps what was
// collected so far.
void AppendGeneratedPageText(CLoomDoc& doc, CLoomPageItem* item, wxString& text) {
  CLoomPage* page = item->GetPage();
  // Switching layouts stores the objects' states into the breakpoint
  // records anew: they are put back as they were afterwards.
  const int shown = page->m_activeBreakpoint;
  const CBreakPointList breakpoints = page->m_breakpoints;
  const CBreakPoint defaultLayout = page->m_defaultLayout;
  try {
    page->SelectBreakPoint(-1);
    CHtmlGenerator generator;
    doc.FillGenerator(page, generator);
    CLoomObjectList objects;
    for (size_t i = 0; i < page->GetObjectCount(); ++i) objects.push_back(page->GetObject(i));
    const wxString html = generator.GetPageHtml(item, objects, wxString());
    text.reserve(text.length() + html.length());
    CHtmlParser parser;
    std::unique_ptr<CHtmlParser::CHtmlDocument> document = parser.Parse(html);
    document->GetNodes().AppendText(text);
  } catch (...) {
    // The index goes on with the next page.
  }
  page->SelectBreakPoint(shown, 0, false, true);
  page->m_breakpoints = breakpoints;
  page->m_defaultLayout = defaultLayout;
}

// The page's extension as the generator writes it.
wxString PageExtension(const CLoomPageItem& item) {
  wxString extension = item.GetExtension();
  if (extension.StartsWith(".")) extension.erase(0, 1);
  return extension.empty() ? wxString("html") : extension;
}

}  // namespace

bool CLoomDoc::WriteSearchIndex(const wxString& outputFolder) {
  if (!m_generateSearchIndex) return true;

  wxString folder = outputFolder;
  const wxString scriptFolder = LoomApp().GetTargetFolder("x.js");
  if (!scriptFolder.empty() && !SafeJoinRelativePath(outputFolder, scriptFolder, folder)) return false;
  wxString path;
  if (!SafeJoinPath(folder, m_searchIndexFileName, path)) return false;
  MakeDirectory(folder);

  wxString text;
  size_t capacity = kIndexCapacity;
  text.reserve(capacity);
  text += L"// search index for Loomwright\r\n";
  text += L"var database_length = 0;\r\n\r\n";
  text += L"function SearchPage(url, title, keywords, description)\r\n{\r\n";
  text += L"   this.url = url;\r\n   this.title = title;\r\n   this.keywords = keywords;\r\n";
  text += L"   this.description = description;\r\n   return this;\r\n}\r\n\r\n";
  text += L"function SearchDatabase()\r\n{\r\n   database_length = 0;\r\n";
  const CSiteIndexScope index(*this);  // every entry's address looks up the tree
  for (const auto& item : GetItems()) AddSearchIndexEntries(text, item.get(), capacity);
  text += L"   return this;\r\n}\r\n";

  wxLogNull quiet;  // a failure is answered, not shown
  wxFile file;
  if (!file.Create(path, true, wxS_DEFAULT)) return false;
  return file.Write(text, wxConvUTF8) && file.Close();
}

void CLoomDoc::AddSearchIndexEntries(wxString& text, CLoomPageItem* item, size_t& capacity) {
  if (item == nullptr) return;
  CLoomPage* page = item->GetPage();
  // Folders and external files have no page of their own to index; a page
  // the user keeps out of the index, or whose address could not be written
  // into the site, is left out as well. Children are visited either way.
  wxString address = GetRelativePath(item, nullptr);
  address.Replace("\\", "/");
  address += item->GetName() + "." + PageExtension(*item);
  wxString checked;
  if (item->IsPage() && page != nullptr && !page->m_excludeFromSearchIndex &&
      SafeJoinRelativePath("site", address, checked)) {
    if (m_searchIndexAbsoluteLinks) {
      wxString base = m_baseUrl;
      if (base.EndsWith("/")) base.RemoveLast();
      address = base + "/" + address;
    }
    if (text.length() > capacity) {
      capacity *= 2;
      text.reserve(capacity);
    }

    wxString keywords;
    switch (m_searchIndexSource) {
      case kSourceMetaTags:
        keywords = page->m_keywords;
        break;
      case kSourcePageContent:
        AppendGeneratedPageText(*this, item, keywords);
        break;
      case kSourceTextOnly: {
        int hint = kPageTextCapacity;
        keywords.reserve(hint);
        CollectPageText(item, keywords, hint);
        break;
      }
      default:
        break;
    }
    const wxString& separators = m_searchIndexAllText ? kAllTextSeparators : kWordSeparators;
    ReplaceSeparators(keywords, separators);
    wxString description = page->m_description;
    ReplaceSeparators(description, separators);

    text += L"   this[database_length++] = new SearchPage(\"";
    text += JsStringEscape(address, JsLiteral::kDoubleQuoted) + L"\", \"";
    text += JsStringEscape(page->m_title, JsLiteral::kDoubleQuoted) + L"\", \"";
    text += JsStringEscape(KeywordField(keywords, m_searchIndexAllText), JsLiteral::kDoubleQuoted) + L"\", \"";
    text += JsStringEscape(description, JsLiteral::kDoubleQuoted) + L"\");\r\n";
  }
  for (const auto& child : item->GetChildren()) AddSearchIndexEntries(text, child.get(), capacity);
}
