// The two writers of the HTML document tree: the formatted form (re-indented
// by nesting, three blanks a level, or compacted at a negative level) and the
// XHTML form.
//
// Both walk the tree with an explicit stack, so a tree many thousands of
// levels deep is written without a call per level. Both keep what the page
// needs byte for byte: the contents of script, style and "<?" blocks and
// everything inside pre and textarea are written exactly as read, and an
// attribute value holding a double quote is quoted so that the tag stays
// intact.

#include "markup/HtmlParser.h"

#include "util/TextHelpers.h"

#include <span>
#include <string_view>
#include <vector>

using Html = CHtmlParser;

namespace {

// The XHTML namespace name added to the html element.
constexpr const wchar_t* kXhtmlNamespace = L"http://www.w3.org/1999/xhtml";

using NameList = std::span<const std::wstring_view>;

// Elements whose start tag is never re-indented.
constexpr std::wstring_view kUnindented[] = {L"html", L"style", L"body", L"title", L"head",
                                  L"link", L"meta",  L"%",    L"prg",   L"php"};
// Elements without children that still get an end tag, formatted form.
constexpr std::wstring_view kClosedWhenEmptyHtml[] = {
    L"textarea", L"lottie-player", L"label", L"canvas", L"title", L"iframe", L"form", L"div", L"strong",
    L"strike",   L"video",         L"audio", L"a",      L"b",     L"i",      L"em",   L"u",   L"li",
    L"ul",       L"h1",            L"h2",    L"h3",     L"h4",    L"h5",     L"h6",   L"span"};
// The same for the XHTML form; the others are closed with "/>".
constexpr std::wstring_view kClosedWhenEmptyXhtml[] = {L"textarea", L"div", L"label", L"canvas", L"video", L"audio",
                                            L"title",    L"strong", L"strike", L"a",   L"b",     L"i",
                                            L"em",       L"u",   L"li",    L"ul",     L"h1",    L"h2",
                                            L"h3",       L"h4",  L"h5",    L"h6",     L"span",  L"iframe"};
// End tags (of kept end-tag nodes) that are never re-indented.
constexpr std::wstring_view kEndTagUnindented[] = {L"html", L"style", L"body", L"title", L"head", L"meta", L"%", L"php"};
// Attributes written without a value when their value is empty.
constexpr std::wstring_view kBareAttributes[] = {L"async",    L"autofocus", L"autoplay", L"checked",     L"controls", L"default",
                                      L"defer",    L"disabled",  L"download", L"loop",        L"multiple", L"muted",
                                      L"playsinline", L"readonly", L"required", L"selected"};
// Elements whose contents are written exactly as read, in every form.
constexpr std::wstring_view kVerbatim[] = {L"pre", L"textarea"};
// Elements that flow with the text around them: compact output keeps one
// blank between two of them, since the blank shows on the page.
constexpr std::wstring_view kInline[] = {
    L"a",     L"abbr",     L"acronym", L"audio",  L"b",      L"bdi",   L"bdo",    L"big",  L"br",     L"button",
    L"canvas", L"cite",    L"code",    L"data",   L"del",    L"dfn",   L"em",     L"embed", L"font",  L"i",
    L"iframe", L"img",     L"input",   L"ins",    L"kbd",    L"label", L"mark",   L"math", L"meter",  L"object",
    L"output", L"picture", L"progress", L"q",     L"ruby",   L"s",     L"samp",   L"select", L"small", L"span",
    L"strike", L"strong",  L"sub",     L"sup",    L"svg",    L"textarea", L"time", L"tt",   L"u",      L"var",
    L"video",  L"wbr",     L"php",     L"%",      L"prg"};
// Elements that show nothing on the page: a blank run around them counts as
// one run with the blanks on their other side.
constexpr std::wstring_view kInvisible[] = {L"script", L"style", L"link", L"meta", L"base", L"template", L"noscript"};

// The characters of a string, without a copy. Every comparison with a name
// goes through wide views: a narrow literal would be converted through the
// locale on every use.
std::wstring_view View(const wxString& text) { return std::wstring_view(text.wc_str(), text.length()); }

bool InList(std::wstring_view name, NameList list) {
  for (std::wstring_view item : list) {
    if (item == name) return true;
  }
  return false;
}
bool InList(const wxString& name, NameList list) { return InList(View(name), list); }

// True when `text` equals `lower` (written in lower case) once A to Z in
// `text` are taken as a to z.
bool EqualsLower(std::wstring_view text, std::wstring_view lower) {
  if (text.size() != lower.size()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    wchar_t c = text[i];
    if (c >= L'A' && c <= L'Z') c = wchar_t(c + (L'a' - L'A'));
    if (c != lower[i]) return false;
  }
  return true;
}

// InList of the name's lower-case form, without making that copy.
bool InListLower(const wxString& name, NameList list) {
  const std::wstring_view view = View(name);
  for (std::wstring_view item : list) {
    if (EqualsLower(view, item)) return true;
  }
  return false;
}

// True when the element's GetName (its stored name without carriage returns
// and line feeds) is exactly `name`, without copying the name.
bool NameIs(const Html::CHtmlElement& element, std::wstring_view name) {
  const std::wstring_view stored = View(element.GetStoredName());
  size_t at = 0;
  for (wchar_t c : stored) {
    if (c == L'\r' || c == L'\n') continue;
    if (at == name.size() || name[at] != c) return false;
    ++at;
  }
  return at == name.size();
}

// Tag and attribute names in HTML are ASCII; lower-casing only A to Z keeps a
// name that holds other letters from turning into another element (a dotted
// capital I would otherwise become the "i" of "script").
wxString AsciiLower(const wxString& text) {
  wxString out(text);
  for (auto it = out.begin(); it != out.end(); ++it) {
    const wxUniChar c = *it;
    if (c >= 'A' && c <= 'Z') *it = wxUniChar(c.GetValue() + ('a' - 'A'));
  }
  return out;
}

bool IsBlankChar(wxUniChar c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// True when the text is empty or made only of blanks, tabs and line breaks.
bool IsBlankText(const wxString& text) {
  for (wxUniChar c : text) {
    if (!IsBlankChar(c)) return false;
  }
  return true;
}

// True when the output is empty or its last line holds only blanks and tabs.
bool LineIsBlank(const wxString& text) {
  const std::wstring_view view = View(text);
  for (size_t i = view.size(); i > 0; --i) {
    const wchar_t c = view[i - 1];
    if (c == '\r' || c == '\n') return true;
    if (c != ' ' && c != '\t') return false;
  }
  return true;
}

// Takes the blanks and tabs off the end of the output, then indents by three
// blanks a level (nothing at level 0 or below).
void IndentAt(wxString& text, int level) {
  const size_t keep = text.find_last_not_of(L" \t");
  text.Truncate(keep == wxString::npos ? 0 : keep + 1);
  if (level > 0) text.append(size_t(level) * 3, ' ');
}

// Appends "<", and a blank after it before a name that would otherwise open a
// declaration, a "<?" block or a server-script block when read again, or
// whose "<" would make the first "<" text; a name that is empty is fine.
void AppendTagOpener(wxString& out, const wxString& name) {
  const std::wstring_view view = View(name);
  const bool guard = !view.empty() && (view[0] == L'!' || view[0] == L'?' || view[0] == L'%' || view[0] == L'<');
  out += guard ? L"< " : L"<";
}

// The declarations of a style attribute with the blanks after each colon
// taken out (all of them, so that a second writing changes nothing more);
// quoted strings in the value are left as they are.
wxString TightenStyle(const wxString& value) {
  wxString out;
  out.reserve(value.length());
  wxUniChar quote = 0;
  for (size_t i = 0; i < value.length(); ++i) {
    const wxUniChar c = value[i];
    out += c;
    if (quote != 0) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == ':') {
      while (i + 1 < value.length() && value[i + 1] == ' ') ++i;
    }
  }
  return out;
}

// The name as the tag writes it: "SCRIPT" and "STYLE" keep their capitals,
// every other name is written in lower case.
const wxString& TagName(const Html::CHtmlElement& element, const wxString& lower) {
  const wxString& stored = element.GetStoredName();
  const std::wstring_view view = View(stored);
  if (view == L"SCRIPT" || view == L"STYLE") return stored;
  return lower;
}

// True when the element or one of its ancestors keeps its contents verbatim.
bool InsideVerbatim(const Html::CHtmlElement* element) {
  for (; element; element = element->GetParent()) {
    if (InListLower(element->GetStoredName(), kVerbatim)) return true;
  }
  return false;
}

// How a blank text relates to its neighbours in compact output.
enum class Side { Inline, Block, EarlierBlank };

// Looks from the node at `index` towards one end of the list (step -1 or 1)
// for the first neighbour that shows on the page.
Side Neighbour(const Html::CHtmlNodeCollection& list, size_t index, int step) {
  for (size_t i = index + step; i < list.GetCount(); i += step) {  // wraps past 0
    Html::CHtmlNode* node = list.Item(i);
    switch (node->GetNodeType()) {
      case Html::kNodeText: {
        if (!IsBlankText(static_cast<Html::CHtmlText*>(node)->GetText())) return Side::Inline;
        if (step < 0) return Side::EarlierBlank;
        break;
      }
      case Html::kNodeElement: {
        auto* element = static_cast<Html::CHtmlElement*>(node);
        if (!element->GetPhpOpener().empty()) return Side::Inline;
        const wxString& name = element->GetStoredName();
        if (InListLower(name, kInvisible)) break;
        return InListLower(name, kInline) ? Side::Inline : Side::Block;
      }
      case Html::kNodeAsp:
        return Side::Inline;
      default:  // comments, declarations, end tags
        break;
    }
  }
  const Html::CHtmlElement* owner = list.GetOwner();
  if (owner && (!owner->GetPhpOpener().empty() || InListLower(owner->GetStoredName(), kInline)))
    return Side::Inline;
  return Side::Block;
}

// True when an element's children would all vanish from compact output
// while its end tag stays, so that it would read back as another element:
// its children are all blank texts and its name gets no end tag when empty.
bool HoldsOnlyBlankTexts(const Html::CHtmlNodeCollection& list) {
  const Html::CHtmlElement* owner = list.GetOwner();
  if (!owner || list.GetCount() == 0 || InListLower(owner->GetStoredName(), kClosedWhenEmptyHtml))
    return false;
  for (size_t i = 0; i < list.GetCount(); ++i) {
    Html::CHtmlNode* node = list.Item(i);
    if (node->GetNodeType() != Html::kNodeText || !IsBlankText(static_cast<Html::CHtmlText*>(node)->GetText()))
      return false;
  }
  return true;
}

// A text node in the formatted form. `list` and `index` place it among its
// siblings (null when unknown), `onlyBlanks` is what HoldsOnlyBlankTexts
// says of the list, `verbatim` says it is inside pre or textarea.
void WriteTextNode(wxString& out, Html::CHtmlText& node, const Html::CHtmlNodeCollection* list, size_t index,
                   bool onlyBlanks, bool compact, bool verbatim) {
  // The text goes out first (a text node's XHTML form is its text
  // unchanged, appended without a copy); a blank text that compact output
  // drops is taken off again.
  const size_t start = out.length();
  node.WriteXhtml(out);
  if (!compact || verbatim) return;
  for (wchar_t c : View(out).substr(start)) {
    if (!IsBlankChar(c)) return;
  }
  const Html::CHtmlElement* parent = node.GetParent();
  if (parent && (NameIs(*parent, L"a") || NameIs(*parent, L"font"))) return;
  const bool empty = out.length() == start;
  out.Truncate(start);
  // An element that holds only blanks keeps one, so that it is still the
  // element with its end tag when read again.
  if (onlyBlanks) {
    if (index == 0 && !empty) out += ' ';
    return;
  }
  // A blank run between two pieces of inline content shows as one blank;
  // next to a block, or at the edge of a block, it shows nothing.
  if (!list || empty) return;
  if (Neighbour(*list, index, -1) == Side::Inline && Neighbour(*list, index, 1) == Side::Inline) out += ' ';
}

// A blank and the text of every attribute. An empty style attribute writes
// nothing, not even its blank, so that the tag reads back as written; so
// does an attribute without a name (from a stray "=" in a tag), which after a
// value-less attribute would read back as that attribute's value.
void WriteAttributes(wxString& out, const Html::CHtmlAttributeCollection& attributes) {
  for (size_t i = 0; i < attributes.GetCount(); ++i) {
    if (attributes.Item(i)->GetName().empty()) continue;
    const wxString text = attributes.Item(i)->ToHtml();
    if (text.empty()) continue;
    out += ' ';
    out += text;
  }
}

// Writes "<?" blocks: a real PHP block as "<php>" contents "</php>" (the
// page generator turns those into "<?php" and "?>"), any other one ("<?=",
// "<?xml") verbatim.
const wchar_t* BlockOpener(const Html::CHtmlElement& element) { return element.IsPhpBlock() ? L"<php>" : L"<?"; }
const wchar_t* BlockCloser(const Html::CHtmlElement& element) { return element.IsPhpBlock() ? L"</php>" : L"?>"; }

// A text "<" (the tokenizer keeps a "<" that opens no markup as text) reads
// back as text only when what follows it opens no markup either. Where the
// writer puts a letter, "/", "!", "?" or "%" after it (a text whose end tag
// between was dropped), an empty comment goes between them, so the "<" does
// not open a tag with what follows.
class CLessThanGuard {
 public:
  // Call after appending a text node's text. A "<" still waiting from an
  // earlier text is settled first: this text may be what follows it.
  void AfterText(wxString& out) {
    Check(out);
    if (!out.empty() && out.Last() == '<') m_at = out.length();
  }
  // Call before appending anything else, and once at the end.
  void Check(wxString& out) {
    if (m_at == wxString::npos || out.length() <= m_at) return;  // nothing after it yet
    const wchar_t next = out[m_at];
    const bool opensMarkup = (next >= 'a' && next <= 'z') || (next >= 'A' && next <= 'Z') || next == '/' ||
                             next == '!' || next == '?' || next == '%';
    if (opensMarkup) out.insert(m_at, L"<!---->");
    m_at = wxString::npos;
  }

 private:
  size_t m_at = wxString::npos;
};

// True for an empty element whose end tag the source left out ("<li>" with
// its text after it, which the tokenizer keeps beside the element, not in
// it). Written without an end tag, it takes that text in again when a
// browser reads the page, as it did in the source; "</li>" would leave the
// text outside. Elements the source closed and elements built by code are
// not concerned.
bool EndTagOmitted(const Html::CHtmlElement& element) {
  return element.IsFromStartTag() && !element.IsClosed() && !element.IsSelfClosing() &&
         element.GetChildren().GetCount() == 0;
}

// Elements that never hold content: a browser reads an end tag of theirs as
// nothing or as another start tag, so none is ever written for them.
constexpr std::wstring_view kVoidElements[] = {L"area",  L"base",   L"br",    L"col",   L"embed", L"hr",  L"img",
                                               L"input", L"link",   L"meta",  L"param", L"source", L"track", L"wbr"};

// True for an empty element whose end tag stood in the source ("<p></p>",
// "<code></code>"). It keeps that end tag even when its name is not among
// those closed when empty: written as a bare start tag it would take in
// whatever follows it when a browser reads the page.
bool ClosedInSource(const Html::CHtmlElement& element, const wxString& lower) {
  return element.IsFromStartTag() && element.IsClosed() && !InList(lower, kVoidElements);
}

// The formatted writer: start tags, children and end tags of a subtree, with
// an explicit stack of the open elements.
class CFormattedWriter {
 public:
  CFormattedWriter(wxString& out, bool compact) : m_out(out), m_compact(compact) {}

  // Every node of the list at `level`.
  void WriteList(const Html::CHtmlNodeCollection& list, int level, bool verbatim) {
    Frame frame;
    frame.list = &list;
    frame.childLevel = level;
    frame.childVerbatim = verbatim;
    frame.isList = true;
    m_stack.push_back(std::move(frame));
    Run();
  }

  // One element and its subtree at `level`.
  void WriteElement(Html::CHtmlElement& element, int level, bool verbatim) {
    Open(element, level, verbatim);
    Run();
  }

 private:
  struct Frame {
    Html::CHtmlElement* element = nullptr;
    const Html::CHtmlNodeCollection* list = nullptr;
    size_t next = 0;
    wxString lower;    // the element's name in lower case
    int level = 0;     // the level the element is written at
    int childLevel = 0;
    bool indented = false;
    bool childVerbatim = false;
    bool isList = false;  // a bare list: no tags of its own
    bool onlyBlanks = false;  // compact: the children are all blank texts
  };

  void Run() {
    while (!m_stack.empty()) {
      m_lessThan.Check(m_out);
      Frame& top = m_stack.back();
      if (top.next >= top.list->GetCount()) {
        Frame done = std::move(top);
        m_stack.pop_back();
        if (!done.isList) WriteEnd(done);
        continue;
      }
      const size_t index = top.next++;
      Html::CHtmlNode* node = top.list->Item(index);
      const int level = top.childLevel;
      const bool verbatim = top.childVerbatim;
      switch (node->GetNodeType()) {
        case Html::kNodeElement:
          Open(*static_cast<Html::CHtmlElement*>(node), level, verbatim);  // may grow the stack
          break;
        case Html::kNodeText:
          WriteTextNode(m_out, *static_cast<Html::CHtmlText*>(node), top.list, index, top.onlyBlanks, m_compact,
                        verbatim);
          m_lessThan.AfterText(m_out);
          break;
        default: {
          int leafLevel = m_compact ? -1 : level;
          node->WriteHtml(m_out, &leafLevel);
          break;
        }
      }
    }
    m_lessThan.Check(m_out);
  }

  // Writes the start tag; an element with children goes on the stack, one
  // without gets its end tag (if any) at once.
  void Open(Html::CHtmlElement& element, int level, bool verbatim) {
    Frame frame;
    frame.element = &element;
    frame.list = &element.GetChildren();
    frame.lower = AsciiLower(element.GetStoredName());
    frame.level = level;
    frame.childVerbatim = verbatim || InList(frame.lower, kVerbatim);
    const bool block = !element.GetPhpOpener().empty();
    bool scriptInHead = false;

    if (verbatim || block || InList(frame.lower, kUnindented)) {
      frame.indented = false;
    } else if (View(frame.lower) == L"script" && element.GetParent() && NameIs(*element.GetParent(), L"head")) {
      frame.indented = false;  // a script in head stays where it stands, one level lower
      scriptInHead = true;
    } else {
      frame.indented = true;
      if (LineIsBlank(m_out)) IndentAt(m_out, m_compact ? -1 : level);
    }

    const bool hasChildren = element.GetChildren().GetCount() > 0;
    if (block) {
      m_out += BlockOpener(element);
    } else {
      Html::CHtmlAttributeCollection& attributes = element.GetAttributes();
      for (size_t i = 0; i < attributes.GetCount(); ++i) {
        Html::CHtmlAttribute* attribute = attributes.Item(i);
        if (EqualsLower(View(attribute->GetName()), L"style")) attribute->SetValue(TightenStyle(attribute->GetValue()));
      }
      const wxString& name = TagName(element, frame.lower);
      AppendTagOpener(m_out, name);
      m_out += name;
      // A nameless element (from "<>" or "<=...") is written "<>": its first
      // attribute would read back as its name, and "</>" as an end tag.
      if (!name.empty()) {
        WriteAttributes(m_out, attributes);
        if (!hasChildren && element.IsSelfClosing()) m_out += '/';
      }
      m_out += '>';
    }

    const bool level0 = View(frame.lower) == L"body" || View(frame.lower) == L"html";
    frame.childLevel = (m_compact || level0 || scriptInHead) ? level : level + 1;
    if (hasChildren) {
      frame.onlyBlanks = m_compact && HoldsOnlyBlankTexts(*frame.list);
      m_stack.push_back(std::move(frame));
    } else {
      WriteEnd(frame);
    }
  }

  void WriteEnd(const Frame& frame) {
    Html::CHtmlElement& element = *frame.element;
    if (!element.GetPhpOpener().empty()) {
      m_out += BlockCloser(element);
      return;
    }
    const bool hadChildren = element.GetChildren().GetCount() > 0;
    if (hadChildren) {
      if (element.HasNoEndTag()) return;
    } else if (element.IsSelfClosing() || EndTagOmitted(element) ||
               !(InList(frame.lower, kClosedWhenEmptyHtml) || ClosedInSource(element, frame.lower))) {
      return;
    }
    // The end tag of an element whose contents are kept verbatim is never
    // indented: the blanks would become part of its contents.
    const bool rawContents = View(frame.lower) == L"script" || InList(frame.lower, kVerbatim);
    if (frame.indented && !rawContents && LineIsBlank(m_out)) IndentAt(m_out, m_compact ? -1 : frame.level);
    m_out += L"</";
    m_out += TagName(element, frame.lower);
    m_out += '>';
  }

  wxString& m_out;
  bool m_compact;
  std::vector<Frame> m_stack;
  CLessThanGuard m_lessThan;
};

// The XHTML writer, with the same explicit stack.
class CXhtmlWriter {
 public:
  explicit CXhtmlWriter(wxString& out) : m_out(out) {}

  void WriteList(const Html::CHtmlNodeCollection& list) {
    m_stack.push_back({nullptr, &list, 0, wxString()});
    Run();
  }

  void WriteElement(Html::CHtmlElement& element) {
    Open(element);
    Run();
  }

 private:
  struct Frame {
    Html::CHtmlElement* element;  // null for a bare list
    const Html::CHtmlNodeCollection* list;
    size_t next;
    wxString name;  // the name as written, after the conversions
  };

  void Run() {
    while (!m_stack.empty()) {
      m_lessThan.Check(m_out);
      Frame& top = m_stack.back();
      if (top.next >= top.list->GetCount()) {
        Frame done = std::move(top);
        m_stack.pop_back();
        if (done.element) WriteEnd(done);
        continue;
      }
      Html::CHtmlNode* node = top.list->Item(top.next++);
      if (node->GetNodeType() == Html::kNodeElement) {
        Open(*static_cast<Html::CHtmlElement*>(node));  // may grow the stack
      } else {
        node->WriteXhtml(m_out);
        if (node->GetNodeType() == Html::kNodeText) m_lessThan.AfterText(m_out);
      }
    }
    m_lessThan.Check(m_out);
  }

  void Open(Html::CHtmlElement& element) {
    Frame frame{&element, &element.GetChildren(), 0, wxString()};
    const bool hasChildren = element.GetChildren().GetCount() > 0;
    if (!element.GetPhpOpener().empty()) {
      m_out += BlockOpener(element);
      if (hasChildren) {
        m_stack.push_back(std::move(frame));
      } else {
        WriteEnd(frame);
      }
      return;
    }
    frame.name = AsciiLower(element.GetStoredName());
    Html::CHtmlAttributeCollection& attributes = element.GetAttributes();
    const std::wstring_view name = View(frame.name);
    if (name == L"font") {
      frame.name = L"span";
      FontToStyle(attributes);
    } else if (name == L"b") {
      frame.name = L"strong";
    } else if (name == L"i") {
      frame.name = L"em";
    } else if (name == L"html" && !attributes.Find(L"xmlns")) {
      // Only once: a second xmlns would make the page ill-formed XML.
      attributes.Add(new Html::CHtmlAttribute(L"xmlns", kXhtmlNamespace));
    }
    AppendTagOpener(m_out, frame.name);
    m_out += frame.name;
    if (!frame.name.empty()) WriteAttributes(m_out, attributes);  // see the formatted writer
    if (hasChildren) {
      m_out += '>';
      m_stack.push_back(std::move(frame));
      return;
    }
    // "</>" would read as an end tag: a nameless element gets "<></>". An
    // element whose end tag the source left out is written as the tree holds
    // it, empty, like any other: XML needs every element closed, and "<li/>"
    // would be an empty li to an XML reader but an open one to a browser.
    if (frame.name.empty() || InList(frame.name, kClosedWhenEmptyXhtml)) {
      m_out += '>';
      WriteEnd(frame);
    } else {
      m_out += L"/>";
    }
  }

  void WriteEnd(const Frame& frame) {
    if (!frame.element->GetPhpOpener().empty()) {
      m_out += BlockCloser(*frame.element);
      return;
    }
    m_out += L"</";
    m_out += frame.name;
    m_out += '>';
  }

  // A font element's colour and face become declarations of its style
  // attribute (a new one after the others when it has none).
  static void FontToStyle(Html::CHtmlAttributeCollection& attributes) {
    wxString declarations;
    std::vector<Html::CHtmlAttribute*> kept;
    for (Html::CHtmlAttribute* attribute : attributes.TakeAll()) {
      const wxString lower = AsciiLower(attribute->GetName());
      if (lower == L"color") {
        declarations << L"color:" << attribute->GetValue() << L";";
        delete attribute;
      } else if (lower == L"face") {
        declarations << L"font-family:" << QuoteIfSpaces(attribute->GetValue(), true) << L";";
        delete attribute;
      } else {
        kept.push_back(attribute);
      }
    }
    bool hasStyle = false;
    for (Html::CHtmlAttribute* attribute : kept) {
      if (AsciiLower(attribute->GetName()) == L"style") {
        hasStyle = true;
        wxString value = declarations + attribute->GetValue() + L";";
        value.Replace(L";;", L";");
        attribute->SetValue(value);
      }
      attributes.Add(attribute);
    }
    if (!hasStyle && !declarations.empty()) attributes.Add(new Html::CHtmlAttribute(L"style", declarations));
  }

  wxString& m_out;
  std::vector<Frame> m_stack;
  CLessThanGuard m_lessThan;
};

// The comment, declaration and server-script forms, shared by both writers.
void WriteComment(wxString& out, const wxString& text) { out << L"<!--" << text << L"-->"; }

void WriteDeclaration(wxString& out, const wxString& text) {
  // A declaration whose double quotes do not pair ran to the end of the page
  // unterminated; closing its quote makes the ">" end it when read again.
  size_t quotes = 0;
  for (wxUniChar c : text) {
    if (c == '"') ++quotes;
  }
  out << L"<!" << text << (quotes % 2 ? L"\">" : L">");
}

void WriteServerBlock(wxString& out, const wxString& text) {
  // A "%" takes the character after it along, so a block whose text ends in
  // an unpaired "%" ran to the end of the page: "%>" would not end it.
  size_t i = 0;
  while (i < text.length()) i += text[i] == '%' ? 2 : 1;
  out << L"<%" << text;
  if (i == text.length()) out << L"%>";
}

}  // namespace

void Html::CHtmlNode::WriteHtml(wxString&, int*) {}
void Html::CHtmlNode::WriteXhtml(wxString&) {}

void Html::CHtmlNodeCollection::WriteHtml(wxString& text, int* level) {
  CFormattedWriter writer(text, *level < 0);
  writer.WriteList(*this, *level + 1, InsideVerbatim(GetOwner()));
}

void Html::CHtmlNodeCollection::WriteXhtml(wxString& text) { CXhtmlWriter(text).WriteList(*this); }

void Html::CHtmlElement::WriteHtml(wxString& text, int* level) {
  CFormattedWriter writer(text, *level < 0);
  writer.WriteElement(*this, *level, InsideVerbatim(GetParent()));
}

void Html::CHtmlElement::WriteXhtml(wxString& text) { CXhtmlWriter(text).WriteElement(*this); }

void Html::CHtmlElementClose::WriteHtml(wxString& text, int* level) {
  const wxString lower = AsciiLower(m_text);
  if (!InList(lower, kEndTagUnindented) && LineIsBlank(text)) IndentAt(text, *level);
  text << L"</" << lower << L">";
}

void Html::CHtmlElementClose::WriteXhtml(wxString& text) { text << L"</" << AsciiLower(m_text) << L">"; }

void Html::CHtmlComment::WriteHtml(wxString& text, int*) { WriteComment(text, m_text); }
void Html::CHtmlComment::WriteXhtml(wxString& text) { WriteComment(text, m_text); }

void Html::CSgmlComment::WriteHtml(wxString& text, int*) { WriteDeclaration(text, GetText()); }
void Html::CSgmlComment::WriteXhtml(wxString& text) { WriteDeclaration(text, GetText()); }

// Script contents are written exactly as read in every form: re-indenting
// lines would change template literals and strings that span lines.
void Html::CHtmlScript::WriteHtml(wxString& text, int*) { text += m_text; }
void Html::CHtmlScript::WriteXhtml(wxString& text) { text += m_text; }

void Html::CHtmlStyleSheet::WriteHtml(wxString& text, int*) { text += m_text; }
void Html::CHtmlStyleSheet::WriteXhtml(wxString& text) { text += m_text; }

void Html::CHtmlText::WriteHtml(wxString& text, int* level) {
  // Alone, the node finds its place among its parent's children; at the top
  // level it has no known neighbours, and a blank text there shows nothing.
  const CHtmlElement* parent = GetParent();
  const CHtmlNodeCollection* list = parent ? &parent->GetChildren() : nullptr;
  size_t index = 0;
  if (list) {
    while (index < list->GetCount() && list->Item(index) != this) ++index;
    if (index == list->GetCount()) list = nullptr;
  }
  const bool onlyBlanks = list && *level < 0 && HoldsOnlyBlankTexts(*list);
  WriteTextNode(text, *this, list, index, onlyBlanks, *level < 0, InsideVerbatim(parent));
}

void Html::CHtmlText::WriteXhtml(wxString& text) { text += m_text; }

void Html::CHtmlPHP::WriteHtml(wxString& text, int*) { text += m_text; }
void Html::CHtmlPHP::WriteXhtml(wxString& text) { text += m_text; }

void Html::CHtmlASP::WriteHtml(wxString& text, int*) { WriteServerBlock(text, m_text); }
void Html::CHtmlASP::WriteXhtml(wxString& text) { WriteServerBlock(text, m_text); }

wxString Html::CHtmlAttribute::ToHtml() const {
  const std::wstring_view name = View(m_name);
  // A "<?...?>" or "<%...%>" block written where an attribute stands.
  if (name.find(L"<?") != name.npos || name.find(L"<%") != name.npos) return m_name;
  if (m_value.empty()) {
    if (InList(name, kBareAttributes)) return m_name;
    if (name == L"style") return wxString();
    wxString out;
    out.reserve(name.size() + 3);
    out += m_name;
    out += L"=\"\"";
    return out;
  }
  // Double quotes unless the value holds one: then single quotes, or, when
  // it holds both, double quotes with the double quotes written "&quot;".
  const std::wstring_view value = View(m_value);
  const bool hasDouble = value.find(L'"') != value.npos;
  const bool escape = hasDouble && value.find(L'\'') != value.npos;
  const wchar_t quote = hasDouble && !escape ? L'\'' : L'"';
  std::wstring out;
  out.reserve(name.size() + value.size() + 3);
  out.append(name);
  out += L'=';
  out += quote;
  if (!escape) {
    out.append(value);
  } else {
    for (wchar_t c : value) {
      if (c == L'"') {
        out.append(L"&quot;");
      } else {
        out += c;
      }
    }
  }
  out += quote;
  return wxString(out);
}
