#include "util/Links.h"

#include "util/Escaping.h"
#include "util/TextHelpers.h"
#include "util/XmlDocument.h"

namespace {

const wxString kPopup = "javascript:popupwnd(";
const wxString kLightbox = "javascript:displaylightbox(";
const wxString kFileScheme = "file://";

inline bool IsAsciiSpace(wxUniChar c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// An apostrophe of an address put inside a wrapper's quoted argument.
wxString EscapeQuotes(const wxString& text) {
  wxString out = text;
  out.Replace("'", "\\'");
  return out;
}

// Position of the first single quote at or after start that is not escaped
// as "\'", or wxNOT_FOUND.
int FindClosingQuote(const wxString& text, size_t start) {
  for (size_t i = start; i < text.length(); ++i) {
    const wxUniChar c = text[i];
    if (c == '\\' && i + 1 < text.length() && text[i + 1] == '\'') {
      ++i;
    } else if (c == '\'') {
      return static_cast<int>(i);
    }
  }
  return wxNOT_FOUND;
}

// One argument: trimmed, its quotes dropped and "\'" turned back into "'".
wxString DecodeArgument(const wxString& raw) {
  size_t b = 0, e = raw.length();
  while (b < e && IsAsciiSpace(raw[b])) ++b;
  while (e > b && IsAsciiSpace(raw[e - 1])) --e;
  wxString out;
  for (size_t i = b; i < e; ++i) {
    const wxUniChar c = raw[i];
    if (c == '\\' && i + 1 < e && raw[i + 1] == '\'') {
      out += '\'';
      ++i;
    } else if (c != '\'') {
      out += c;
    }
  }
  return out;
}

// Splits the arguments of a wrapper call at the commas outside single quotes,
// so that an address holding a comma or an escaped apostrophe stays one
// argument. Each piece is trimmed and unquoted. Empty pieces at the end are
// dropped, as the tokenizer does. False when a quote is left open; the caller
// then falls back to the plain split.
bool SplitArguments(const wxString& text, wxArrayString& pieces) {
  pieces.Clear();
  bool quoted = false;
  size_t start = 0;
  for (size_t i = 0; i < text.length(); ++i) {
    const wxUniChar c = text[i];
    if (c == '\\' && i + 1 < text.length() && text[i + 1] == '\'') {
      ++i;
    } else if (c == '\'') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      pieces.Add(DecodeArgument(text.Mid(start, i - start)));
      start = i + 1;
    }
  }
  if (quoted) return false;
  if (text.empty()) return true;
  pieces.Add(DecodeArgument(text.Mid(start)));
  while (pieces.GetCount() > 1 && pieces.Last().empty()) pieces.RemoveAt(pieces.GetCount() - 1);
  return true;
}

void SplitWrapperArguments(const wxString& text, wxArrayString& pieces) {
  if (!SplitArguments(text, pieces)) SplitTrimmed(text, ",", pieces);
}

}  // namespace

bool IsHttpUrl(const wxString& text) {
  const wxString lower = text.Lower();
  return lower.Contains("http://") || lower.Contains("https://");
}

bool IsFileUrl(const wxString& text) { return text.Contains(kFileScheme); }

void MakeFileLink(wxString& link, const wxString& path) {
  size_t start = 0;
  int p = link.Find(kPopup);
  if (p != wxNOT_FOUND) {
    start = p + kPopup.length() + 1;  // past the opening quote of the first argument
  } else {
    p = link.Find(kLightbox);
    if (p != wxNOT_FOUND) start = p + kLightbox.length() + 1;
  }
  if (p == wxNOT_FOUND) {
    link = kFileScheme + path;
    return;
  }
  wxString result = link.Left(start) + kFileScheme + EscapeQuotes(path);
  const int q = FindClosingQuote(link, start);
  if (q != wxNOT_FOUND) result += link.Mid(q);
  link = result;
}

wxString GetLinkUrl(const wxString& link) {
  wxString url = link;
  int p = link.Find(kPopup);
  if (p != wxNOT_FOUND) {
    wxArrayString pieces;
    SplitWrapperArguments(link.Mid(p + kPopup.length()), pieces);
    if (pieces.GetCount() == 11) url = pieces[0];
  }
  p = url.Find(kLightbox);
  if (p != wxNOT_FOUND) {
    wxArrayString pieces;
    SplitWrapperArguments(url.Mid(p + kLightbox.length()), pieces);
    if (!pieces.IsEmpty()) url = pieces[0];  // quotes already taken off
  }
  return url;
}

wxString GetLinkFilePath(const wxString& link) {
  const wxString url = GetLinkUrl(link);
  const int p = url.Find(kFileScheme);
  if (p == wxNOT_FOUND) return wxString();
  return url.Mid(p + kFileScheme.length());
}

void AddFileReference(wxString& field, CFileReferenceList& list, bool fileLinksOnly) {
  if (fileLinksOnly ? field.Contains(kFileScheme) : !field.empty()) list.push_back(&field);
}

void CollectLinkClasses(const wxString& html, wxArrayString& classes) {
  const wxString anchor = "<a href=";
  size_t from = 0;
  while (from < html.length()) {
    const size_t p = html.find(anchor, from);
    if (p == wxString::npos) break;
    const size_t q = html.find('>', p);
    const wxString tag = q == wxString::npos ? html.Mid(p + 3) : html.Mid(p + 3, q - (p + 3));
    CXmlElement element;
    element.ParseAttributes(tag);
    const wxString value = element.GetAttribute("class");
    if (!value.empty()) AddUniqueString(classes, value);
    if (q == wxString::npos) break;
    from = q;
  }
}

wxString GetYouTubeVideoId(const wxString& url) {
  wxString id = url;
  id.Replace("watch?v=", wxEmptyString);
  const int slash = id.Find('/', true);
  if (slash != wxNOT_FOUND) id = id.Mid(slash + 1);
  const size_t end = id.find_first_of("?&#");
  if (end != wxString::npos) id.Truncate(end);
  return id;
}

void AppendRelAttribute(wxString& out, int flags) {
  if (flags == 0) return;
  static const struct {
    int bit;
    const char* word;
  } kWords[] = {{kRelNoFollow, "nofollow"},
                {kRelNoOpener, "noopener"},
                {kRelNoReferrer, "noreferrer"},
                {kRelSponsored, "sponsored"},
                {kRelUgc, "ugc"}};
  out += " rel=\"";
  for (const auto& w : kWords) {
    if (flags & w.bit) {
      out += w.word;
      out += ' ';
    }
  }
  out.Trim(true);
  out += '"';
}

void AppendSizeAttributes(wxString& out, int width, int height) {
  out += wxString::Format(" width=\"%d\" height=\"%d\"", width, height);
}

void AppendTitleAttributes(wxString& out, const wxString& title) {
  const wxString text = GetDelimitedField(title, 0, '^');
  const wxString label = GetDelimitedField(title, 1, '^');
  if (!text.empty()) out += " title=\"" + XmlEscapeUnlessCode(text, true) + "\"";
  if (!label.empty()) out += " aria-label=\"" + XmlEscapeUnlessCode(label, true) + "\"";
}
