// The HTML document model and the tokenizer that builds it.

#include "markup/HtmlParser.h"

#include <wx/log.h>

#include <cwctype>

using Html = CHtmlParser;

namespace {

constexpr const char* kTraceMask = "lw-markup";

// Any HTML white space separates the parts of a tag.
bool IsSpace(wchar_t c) { return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r'; }

// The capacity after adding one item to a full list of `count` items.
size_t GrownCapacity(size_t count, size_t capacity) {
  return std::max(count + 1, capacity + std::max<size_t>(16, count));
}

template <class T>
void AppendGrowing(std::vector<T>& items, size_t& capacity, T item) {
  if (items.size() == capacity) {
    capacity = GrownCapacity(items.size(), capacity);
    items.reserve(capacity);
  }
  items.push_back(item);
}

wchar_t AsciiLower(wchar_t c) { return c >= 'A' && c <= 'Z' ? static_cast<wchar_t>(c - 'A' + 'a') : c; }

bool IsAsciiLetter(wchar_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// True when `name` spells `lower` (given in ASCII lower case) ignoring ASCII
// case; carriage returns and line feeds in `name` are skipped, as GetName
// skips them. No copy is made.
bool NameIs(const wxString& name, std::wstring_view lower) {
  const wchar_t* p = name.wx_str();
  const size_t length = name.length();
  size_t k = 0;
  for (size_t i = 0; i < length; ++i) {
    const wchar_t c = p[i];
    if (c == '\r' || c == '\n') continue;
    if (k == lower.size() || AsciiLower(c) != lower[k]) return false;
    ++k;
  }
  return k == lower.size();
}

// The index key of a name: the name in ASCII lower case, written into a
// buffer that is reused from call to call; with skipLineEnds, without the
// carriage returns and line feeds that GetName leaves out.
void LowerKey(const wxString& name, bool skipLineEnds, std::wstring& key) {
  const wchar_t* p = name.wx_str();
  const size_t length = name.length();
  key.clear();
  for (size_t i = 0; i < length; ++i) {
    if (skipLineEnds && (p[i] == '\r' || p[i] == '\n')) continue;
    key += AsciiLower(p[i]);
  }
}

// Whether a "<" followed by `next` opens markup: a start tag needs an ASCII
// letter, and "/", "!", "?" and "%" open an end tag, a comment or
// declaration, a PHP block and a server-script block. Any other "<" (before
// white space, a digit, "=", another "<" or at the end of the input) is
// text: a browser shows it as text, so the page must keep it, and reading it
// as a tag would swallow the words after it, or the end tag that follows.
bool OpensMarkup(wchar_t next) {
  return IsAsciiLetter(next) || next == '/' || next == '!' || next == '?' || next == '%';
}

}  // namespace

// --- Nodes ------------------------------------------------------------------

void Html::CHtmlNode::AppendText(wxString&) const {}
void Html::CHtmlNode::Collect(wxString&, const wxString&) const {}
void Html::CHtmlNode::ScalePositions(int, int) {}

// --- Attribute list ---------------------------------------------------------

void Html::CHtmlAttributeCollection::Add(CHtmlAttribute* attribute) {
  AppendGrowing(m_items, m_capacity, attribute);
}

Html::CHtmlAttribute* Html::CHtmlAttributeCollection::Find(const wxString& name) const {
  for (CHtmlAttribute* attribute : m_items) {
    if (attribute->GetName().CmpNoCase(name) == 0) return attribute;
  }
  return nullptr;
}

std::vector<Html::CHtmlAttribute*> Html::CHtmlAttributeCollection::TakeAll() {
  std::vector<CHtmlAttribute*> out;
  out.swap(m_items);
  m_capacity = 0;
  return out;
}

// --- Node list ----------------------------------------------------------------

Html::CHtmlNodeCollection::~CHtmlNodeCollection() {
  // Children of an element are taken out of it before it is deleted, so each
  // element's own destructor finds an empty list and no call nests.
  std::vector<CHtmlNode*> pending;
  pending.swap(m_items);
  while (!pending.empty()) {
    CHtmlNode* node = pending.back();
    pending.pop_back();
    if (node->GetNodeType() == kNodeElement) {
      auto* element = static_cast<CHtmlElement*>(node);
      CHtmlNodeCollection& children = element->GetChildren();
      pending.insert(pending.end(), children.m_items.begin(), children.m_items.end());
      // The list's storage goes now, before the small nodes: freeing a large
      // block makes the allocator sweep every small block freed before it.
      std::vector<CHtmlNode*>().swap(children.m_items);
    }
    delete node;
  }
}

void Html::CHtmlNodeCollection::Add(CHtmlNode* node) {
  if (m_owner) node->SetParent(m_owner);
  AppendGrowing(m_items, m_capacity, node);
}

void Html::CHtmlNodeCollection::Append(const CHtmlNodeCollection& other) {
  for (CHtmlNode* node : other.m_items) Add(node);
}

void Html::CHtmlNodeCollection::CutBack(size_t count) {
  if (count < m_items.size()) m_items.resize(count);
}

// --- Element --------------------------------------------------------------------

Html::CHtmlElement::CHtmlElement(const wxString& name) : CHtmlElement(name, false) {}

Html::CHtmlElement::CHtmlElement(const wxString& name, bool noEndTag)
    : m_children(new CHtmlNodeCollection(this)), m_name(name), m_noEndTag(noEndTag) {}

Html::CHtmlElement::~CHtmlElement() {
  for (CHtmlAttribute* attribute : m_attributes.TakeAll()) delete attribute;
  delete m_children;
}

wxString Html::CHtmlElement::GetName() const {
  if (m_name.find_first_of(L"\r\n") == wxString::npos) return m_name;
  wxString name;
  name.reserve(m_name.length());
  for (wxUniChar c : m_name) {
    if (c != '\r' && c != '\n') name += c;
  }
  return name;
}

wxString Html::CHtmlElement::GetAttribute(const wxString& name) const {
  const CHtmlAttribute* attribute = m_attributes.Find(name);
  return attribute ? attribute->GetValue() : wxString();
}

bool Html::CHtmlElement::HasEnd() const { return m_children->GetCount() > 0 || m_selfClosing || m_closed; }

bool Html::CHtmlElement::IsPhpBlock() const { return NameIs(m_phpOpener, L"<?php"); }

// --- Walking ----------------------------------------------------------------------

void Html::WalkNodes(const CHtmlNodeCollection& list, const std::function<bool(CHtmlNode&)>& enter,
                     const std::function<void(CHtmlElement&)>& leave) {
  struct Frame {
    const CHtmlNodeCollection* list;
    size_t next;
    CHtmlElement* element;  // whose children these are; null for `list`
  };
  std::vector<Frame> stack;
  stack.push_back({&list, 0, nullptr});
  while (!stack.empty()) {
    Frame& top = stack.back();
    if (top.next >= top.list->GetCount()) {
      CHtmlElement* done = top.element;
      stack.pop_back();
      if (done && leave) leave(*done);
      continue;
    }
    CHtmlNode* node = top.list->Item(top.next++);
    const bool descend = enter(*node);
    if (descend && node->GetNodeType() == kNodeElement) {
      auto* element = static_cast<CHtmlElement*>(node);
      stack.push_back({&element->GetChildren(), 0, element});
    }
  }
}

// --- Tokenizer: input ---------------------------------------------------------------

// Every reader below relies on this: a current character c other than 0 is
// the one just before m_position, so a reader may scan m_chars from
// m_position - 1 and take the text it covers in one piece.

wchar_t Html::Next() {
  if (m_position >= m_chars.size()) return 0;
  return m_chars[m_position++];
}

wchar_t Html::Peek() const { return m_position < m_chars.size() ? m_chars[m_position] : 0; }

wchar_t Html::SkipSpace(wchar_t c) {
  while (IsSpace(c)) c = Next();
  return c;
}

// Continues after the character at `index`: returns it and moves past it, or
// 0 at the end.
wchar_t Html::ResumeAt(size_t index) {
  m_position = index;
  return Next();
}

// --- Tokenizer: the pass --------------------------------------------------------------

std::unique_ptr<Html::CHtmlDocument> Html::Parse(const wxString& text) {
  // The characters are read in place: the caller's text outlives the pass.
  m_position = 0;
  m_chars = std::wstring_view(text.wx_str(), text.length());
  const size_t nul = m_chars.find(L'\0');
  if (nul != std::wstring_view::npos) m_chars = m_chars.substr(0, nul);
  m_openElements.clear();
  m_lastEntries = nullptr;

  auto document = std::make_unique<CHtmlDocument>();
  wchar_t c = Next();
  while (c != 0) {
    if (c != '<' || !OpensMarkup(Peek())) {
      std::unique_ptr<CHtmlText> textNode;
      c = ReadText(c, textNode);
      if (textNode) AddText(document.get(), textNode.release());
      if (c == 0) break;
    }
    std::unique_ptr<CHtmlNode> node;
    c = ReadTag(node);
    if (!node) continue;
    switch (node->GetNodeType()) {
      case kNodeEndTag:
        OnEndTag(document.get(), static_cast<CHtmlElementClose*>(node.release()));
        break;
      case kNodeElement: {
        auto* element = static_cast<CHtmlElement*>(node.release());
        AddElement(document.get(), element);
        IndexOpenElement(document.get(), element);
        c = ReadRawBlock(document.get(), element, c);
        break;
      }
      case kNodeComment:
      case kNodeDeclaration:
        AddComment(document.get(), static_cast<CHtmlComment*>(node.release()));
        break;
      case kNodeText:
        AddText(document.get(), static_cast<CHtmlText*>(node.release()));
        break;
      default:
        document->GetNodes().Add(node.release());
        break;
    }
  }
  m_openElements.clear();
  m_lastEntries = nullptr;
  m_chars = {};
  return document;
}

wchar_t Html::ReadRawBlock(CHtmlDocument* document, CHtmlElement* element, wchar_t c) {
  if (element->GetChildren().GetCount() > 0 || element->IsSelfClosing() || element->IsClosed()) return c;
  const wxString& name = element->GetStoredName();
  const bool php = NameIs(name, L"php");
  const bool script = !php && NameIs(name, L"script");
  const bool style = !php && !script && NameIs(name, L"style");
  if (!php && !script && !style) return c;

  wxString contents;
  if (php) {
    c = ReadPHP(c, contents);
    AddPHP(document, new CHtmlPHP(contents));
  } else if (script) {
    c = ReadScript(c, contents);
    AddScript(document, new CHtmlScript(contents));
  } else {
    c = ReadStyleSheet(c, contents);
    AddStyleSheet(document, new CHtmlStyleSheet(contents));
  }
  OnEndTag(document, new CHtmlElementClose(element->GetName()));
  return c;
}

// --- Tokenizer: readers ------------------------------------------------------------------

wchar_t Html::ReadText(wchar_t c, std::unique_ptr<CHtmlText>& node) {
  if (c == 0) return 0;
  // Text runs up to a "<" that opens markup; any other "<" is part of it.
  const size_t start = m_position - 1;
  const size_t end = m_chars.size();
  size_t i = start;
  for (;;) {
    i = m_chars.find(L'<', i);
    if (i == std::wstring_view::npos) {
      i = end;
      break;
    }
    if (i + 1 < end && OpensMarkup(m_chars[i + 1])) break;
    ++i;
  }
  if (i > start) node = std::make_unique<CHtmlText>(wxString(m_chars.data() + start, i - start));
  return ResumeAt(i);
}

wchar_t Html::ReadTag(std::unique_ptr<CHtmlNode>& node) {
  // Parse calls this only where the "<" opens markup (OpensMarkup).
  wchar_t d = Next();
  if (d == '?') {
    // "<?php" in any case is PHP; any other "<?" block keeps what followed
    // "<?" as the start of its contents.
    wxString opener = wxS("<?");
    const size_t afterQuestion = m_position;
    const wchar_t* letters = L"php";
    size_t matched = 0;
    while (matched < 3 && afterQuestion + matched < m_chars.size() &&
           AsciiLower(m_chars[afterQuestion + matched]) == letters[matched]) {
      ++matched;
    }
    if (matched == 3) opener += wxString(m_chars.data() + afterQuestion, 3);
    auto element = std::make_unique<CHtmlElement>(wxS("php"));
    element->SetPhpOpener(opener);
    node = std::move(element);
    return ResumeAt(afterQuestion + (matched == 3 ? 3 : 0));
  }
  if (d == '%') {
    wxString text;
    wchar_t c = Next();
    while (c != 0) {
      if (c == '%') {
        const wchar_t after = Next();
        if (after == '>') {
          node = std::make_unique<CHtmlASP>(text);
          return Next();
        }
        text += c;
        if (after == 0) break;
        text += after;
        c = Next();
        continue;
      }
      text += c;
      c = Next();
    }
    node = std::make_unique<CHtmlASP>(text);
    return 0;
  }
  if (d == '!') {
    wxString text;
    wchar_t e = Next();
    if (e == '-') {
      wchar_t f = Next();
      if (f == '-') {
        wchar_t c = ReadComment(Next(), text);
        node = std::make_unique<CHtmlComment>(text);
        return c;
      }
      // A single dash is kept as the declaration's first character.
      wxString rest;
      wchar_t c = ReadDeclaration(f, rest);
      node = std::make_unique<CSgmlComment>(wxS("-") + rest);
      return c;
    }
    wchar_t c = ReadDeclaration(e, text);
    node = std::make_unique<CSgmlComment>(text);
    return c;
  }
  if (d == '/') {
    // Blanks around the name are skipped: "</ p >" closes p.
    wxString name;
    wchar_t e = SkipSpace(Next());
    if (e != 0) {
      e = ReadName(e, name);
      e = SkipSpace(e);
    }
    if (e == '>') e = Next();
    node = std::make_unique<CHtmlElementClose>(name);
    return e;
  }
  return ReadStartTag(d, node);
}

wchar_t Html::ReadStartTag(wchar_t c, std::unique_ptr<CHtmlNode>& node) {
  wxString name;
  c = ReadName(c, name);
  // The name reader stops at "?" or "%" only right after a "<": a block
  // glued to the tag name ("<div<?php ... ?>") is the first attribute.
  bool blockAfterName = c == '?' || c == '%';
  if (blockAfterName) name.RemoveLast();
  c = SkipSpace(c);
  auto element = std::make_unique<CHtmlElement>(name);
  element->SetFromStartTag(true);
  CHtmlElement* el = element.get();
  node = std::move(element);
  if (c == '>') return Next();
  if (c == 0) return 0;
  for (;;) {
    wxString attrName;
    wchar_t stop;
    if (blockAfterName) {
      attrName = wxS("<");
      stop = c;
      blockAfterName = false;
    } else {
      stop = ReadName(c, attrName);
    }
    const bool block = stop == '?' || stop == '%';
    c = SkipSpace(stop);
    if (c == '=') {
      wxString value;
      bool selfClosing = false;
      c = SkipSpace(Next());
      c = ReadValue(c, value, selfClosing);
      c = SkipSpace(c);
      el->GetAttributes().Add(new CHtmlAttribute(attrName, value));
      el->SetSelfClosing(selfClosing);
    } else if (c == '/') {
      if (!attrName.empty()) el->GetAttributes().Add(new CHtmlAttribute(attrName, wxString()));
      c = Next();
      if (c == '>') {
        el->SetSelfClosing(true);
        return Next();
      }
      if (c == 0) return 0;
      c = SkipSpace(c);
      continue;
    } else if (block) {
      // A block written where an attribute stands: the attribute's name is
      // the whole text as written, from the name's first character to the
      // block's end.
      wxString contents;
      const wchar_t* terminator = c == '?' ? L"?>" : L"%>";
      c = SkipSpace(ReadRawUntil(terminator, c, contents));
      el->GetAttributes().Add(new CHtmlAttribute(attrName + contents + terminator, wxString()));
    } else if (!attrName.empty()) {
      el->GetAttributes().Add(new CHtmlAttribute(attrName, wxString()));
    }
    if (c == 0) return 0;
    if (c == '>') return Next();
  }
}

wchar_t Html::ReadName(wchar_t c, wxString& name) {
  if (c == 0) {
    name.clear();
    return 0;
  }
  const size_t start = m_position - 1;
  const size_t end = m_chars.size();
  size_t i = start;
  while (i < end) {
    const wchar_t ch = m_chars[i];
    if (IsSpace(ch) || ch == '=' || ch == '>' || ch == '/') break;
    ++i;
    // A "<" right before "?" or "%" stays in the name, which stops there.
    if (ch == '<' && i < end && (m_chars[i] == '?' || m_chars[i] == '%')) break;
  }
  name.assign(m_chars.data() + start, i - start);
  return ResumeAt(i);
}

wchar_t Html::ReadValue(wchar_t c, wxString& value, bool& selfClosing) {
  selfClosing = false;
  if (c == 0) {
    value.clear();
    return 0;
  }
  const size_t end = m_chars.size();
  if (c == '"' || c == '\'') {
    // Everything up to the same quote, or to the end of the input.
    const size_t start = m_position;
    size_t close = m_chars.find(c, start);
    if (close == std::wstring_view::npos) close = end;
    value.assign(m_chars.data() + start, close - start);
    return close >= end ? ResumeAt(end) : ResumeAt(close + 1);
  }
  const size_t start = m_position - 1;
  size_t i = start;
  while (i < end && !IsSpace(m_chars[i]) && m_chars[i] != '>') ++i;
  size_t length = i - start;
  if (i < end && m_chars[i] == '>' && length > 0 && m_chars[i - 1] == '/') {
    --length;
    selfClosing = true;
  }
  value.assign(m_chars.data() + start, length);
  return ResumeAt(i);
}

wchar_t Html::ReadComment(wchar_t c, wxString& text) {
  if (c == 0) {
    text.clear();
    return 0;
  }
  // The comment ends at the first "-->" whose dashes both come after "<!--".
  const size_t start = m_position - 1;
  const size_t close = m_chars.find(L"-->", start);
  if (close != std::wstring_view::npos) {
    text.assign(m_chars.data() + start, close - start);
    return ResumeAt(close + 3);
  }
  // Unterminated: the comment keeps everything but a closing "--" it had.
  std::wstring_view rest = m_chars.substr(start);
  if (rest.size() >= 2 && rest.substr(rest.size() - 2) == L"--") rest.remove_suffix(2);
  text.assign(rest.data(), rest.size());
  return ResumeAt(m_chars.size());
}

wchar_t Html::ReadDeclaration(wchar_t c, wxString& text) {
  if (c == 0) {
    text.clear();
    return 0;
  }
  const size_t start = m_position - 1;
  const size_t end = m_chars.size();
  bool quoted = false;
  size_t i = start;
  for (; i < end; ++i) {
    const wchar_t ch = m_chars[i];
    if (ch == '"') quoted = !quoted;
    if (ch == '>' && !quoted) break;
  }
  text.assign(m_chars.data() + start, i - start);
  return i < end ? ResumeAt(i + 1) : ResumeAt(end);
}

wchar_t Html::ReadRawUntil(const wchar_t* terminator, wchar_t c, wxString& contents) {
  contents.clear();
  const std::wstring term(terminator);
  const size_t length = term.size();
  if (c == 0) {
    wxLogTrace(kTraceMask, "Unterminated block (%s) in page \"%s\"", wxString(term), m_pageName);
    return 0;
  }
  const bool quotes = term == L"</STYLE>";
  std::wstring raw;
  raw.reserve(128);
  size_t windowStart = 0;
  bool inSingle = false;
  bool inDouble = false;
  while (c != 0) {
    const wchar_t before = raw.empty() ? 0 : raw.back();
    raw += c;
    if (quotes && before != '\\') {
      if (c == '"' && !inSingle)
        inDouble = !inDouble;
      else if (c == '\'' && !inDouble)
        inSingle = !inSingle;
    }
    if (inSingle || inDouble) {
      windowStart = raw.size();
    } else if (raw.size() - windowStart >= length) {
      bool match = true;
      for (size_t k = 0; k < length && match; ++k) {
        match = static_cast<wchar_t>(std::towupper(raw[raw.size() - length + k])) == term[k];
      }
      if (match) {
        raw.resize(raw.size() - length);
        contents = raw;
        return Next();
      }
    }
    c = Next();
  }
  // The input ended first: the block takes the rest.
  bool endsWithTerminator = raw.size() >= length;
  for (size_t k = 0; k < length && endsWithTerminator; ++k) {
    endsWithTerminator = static_cast<wchar_t>(std::towupper(raw[raw.size() - length + k])) == term[k];
  }
  if (endsWithTerminator) {
    raw.resize(raw.size() - length);
  } else {
    wxLogTrace(kTraceMask, "Unterminated block (%s) in page \"%s\"", wxString(term), m_pageName);
  }
  contents = raw;
  return 0;
}

wchar_t Html::ReadScript(wchar_t c, wxString& contents) { return ReadRawUntil(L"</SCRIPT>", c, contents); }
wchar_t Html::ReadPHP(wchar_t c, wxString& contents) { return ReadRawUntil(L"?>", c, contents); }
wchar_t Html::ReadStyleSheet(wchar_t c, wxString& contents) { return ReadRawUntil(L"</STYLE>", c, contents); }

// --- Building the tree ------------------------------------------------------------------------

void Html::AddText(CHtmlDocument* document, CHtmlText* node) { document->GetNodes().Add(node); }
void Html::AddScript(CHtmlDocument* document, CHtmlScript* node) { document->GetNodes().Add(node); }
void Html::AddPHP(CHtmlDocument* document, CHtmlPHP* node) { document->GetNodes().Add(node); }
void Html::AddStyleSheet(CHtmlDocument* document, CHtmlStyleSheet* node) { document->GetNodes().Add(node); }
void Html::AddElement(CHtmlDocument* document, CHtmlElement* node) { document->GetNodes().Add(node); }
void Html::AddComment(CHtmlDocument* document, CHtmlComment* node) { document->GetNodes().Add(node); }
void Html::AddNode(CHtmlDocument* document, CHtmlNode* node) { document->GetNodes().Add(node); }

void Html::OnEndTag(CHtmlDocument* document, CHtmlElementClose* node) {
  CloseElement(document, node->GetText());
  delete node;
}

void Html::IndexOpenElement(CHtmlDocument* document, CHtmlElement* element) {
  const CHtmlNodeCollection& top = document->GetNodes();
  const size_t count = top.GetCount();
  if (count == 0 || top.Item(count - 1) != element) return;
  OpenEntries(element->GetStoredName(), true, true)->emplace_back(count - 1, element);
}

Html::OpenEntryList* Html::OpenEntries(const wxString& name, bool isElementName, bool create) {
  LowerKey(name, isElementName, m_key);
  // Runs of the same name (nesting, lists) skip the hash lookup. A value in
  // the map keeps its address while the map grows.
  if (m_lastEntries && m_key == m_lastKey) return m_lastEntries;
  OpenEntryList* entries = nullptr;
  if (create) {
    entries = &m_openElements[m_key];
  } else {
    auto found = m_openElements.find(m_key);
    if (found == m_openElements.end()) return nullptr;
    entries = &found->second;
  }
  m_lastKey = m_key;
  m_lastEntries = entries;
  return entries;
}

void Html::CloseElement(CHtmlDocument* document, const wxString& name) {
  // The last open top-level element of that name, found through the index:
  // an entry stands for an open element only while the top-level list still
  // holds that element at that index. Entries pushed later have larger
  // indices than every entry still valid, so the last valid entry is the one
  // a backward search over the list would find.
  CHtmlNodeCollection& top = document->GetNodes();
  OpenEntryList* found = OpenEntries(name, false, false);
  if (!found) return;
  OpenEntryList& entries = *found;
  while (!entries.empty()) {
    const auto [index, element] = entries.back();
    const bool open = index < top.GetCount() && top.Item(index) == element &&
                      element->GetChildren().GetCount() == 0 && !element->IsSelfClosing() &&
                      !element->IsClosed();
    entries.pop_back();
    if (!open) continue;
    CHtmlNodeCollection& children = element->GetChildren();
    for (size_t i = index + 1; i < top.GetCount(); ++i) children.Add(top.Item(i));
    top.CutBack(index + 1);
    element->SetClosed(true);
    return;
  }
}
