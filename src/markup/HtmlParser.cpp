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

std::wstring LowerKey(const wxString& name) { return name.Lower().ToStdWstring(); }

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
      children.m_items.clear();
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

bool Html::CHtmlElement::IsPhpBlock() const { return m_phpOpener.CmpNoCase("<?php") == 0; }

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

wchar_t Html::Next() {
  if (m_position >= m_chars.size()) return 0;
  return m_chars[m_position++];
}

wchar_t Html::Peek() const { return m_position < m_chars.size() ? m_chars[m_position] : 0; }

wchar_t Html::SkipSpace(wchar_t c) {
  while (IsSpace(c)) c = Next();
  return c;
}

// --- Tokenizer: the pass --------------------------------------------------------------

std::unique_ptr<Html::CHtmlDocument> Html::Parse(const wxString& text) {
  m_input = text;
  m_position = 0;
  m_chars = m_input.ToStdWstring();
  const size_t nul = m_chars.find(L'\0');
  if (nul != std::wstring::npos) m_chars.resize(nul);
  m_openElements.clear();

  auto document = std::make_unique<CHtmlDocument>();
  wchar_t c = Next();
  while (c != 0) {
    if (c != '<') {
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
  m_chars.clear();
  return document;
}

wchar_t Html::ReadRawBlock(CHtmlDocument* document, CHtmlElement* element, wchar_t c) {
  if (element->GetChildren().GetCount() > 0 || element->IsSelfClosing() || element->IsClosed()) return c;
  const wxString name = element->GetName().Upper();
  const bool php = name == "PHP";
  const bool script = name == "SCRIPT";
  const bool style = name == "STYLE";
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
  wxString text;
  text.reserve(128);
  while (c != 0 && c != '<') {
    text += c;
    c = Next();
  }
  if (!text.empty()) node = std::make_unique<CHtmlText>(text);
  return c;
}

wchar_t Html::ReadTag(std::unique_ptr<CHtmlNode>& node) {
  const size_t start = m_position;  // just after the "<"
  wchar_t d = Next();
  if (d == 0) {
    // A "<" that ends the input was text.
    node = std::make_unique<CHtmlText>("<");
    return 0;
  }
  if (d == '<') {
    // "<<": the first one was text; the second starts the tag.
    node = std::make_unique<CHtmlText>("<");
    return d;
  }
  if (d == '?') {
    // "<?php" in any case is PHP; any other "<?" block keeps what followed
    // "<?" as the start of its contents.
    wxString opener = "<?";
    const size_t afterQuestion = m_position;
    const wchar_t* letters = L"php";
    size_t matched = 0;
    wxString written;
    wchar_t c = Next();
    while (matched < 3 && c != 0 && static_cast<wchar_t>(std::towlower(c)) == letters[matched]) {
      written += c;
      ++matched;
      c = Next();
    }
    if (matched == 3) {
      opener += written;
    } else {
      m_position = afterQuestion;
      c = Next();
    }
    auto element = std::make_unique<CHtmlElement>("php");
    element->SetPhpOpener(opener);
    node = std::move(element);
    return c;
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
      text = "-";
      wxString rest;
      wchar_t c = ReadDeclaration(f, rest);
      node = std::make_unique<CSgmlComment>(text + rest);
      return c;
    }
    wchar_t c = ReadDeclaration(e, text);
    node = std::make_unique<CSgmlComment>(text);
    return c;
  }
  const wchar_t c = SkipSpace(d);
  if (c == 0) {
    // "<" and only white space up to the end: text as well.
    node = std::make_unique<CHtmlText>(wxString(m_chars.substr(start - 1)));
    return 0;
  }
  if (c == '/') {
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
  return ReadStartTag(c, node);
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
      attrName = "<";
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
  name.clear();
  name.reserve(32);
  while (c != 0 && !IsSpace(c) && c != '=' && c != '>' && c != '/') {
    name += c;
    if (c == '<') {
      const wchar_t next = Peek();
      if (next == '?' || next == '%') return Next();
    }
    c = Next();
  }
  return c;
}

wchar_t Html::ReadValue(wchar_t c, wxString& value, bool& selfClosing) {
  value.clear();
  value.reserve(256);
  selfClosing = false;
  if (c == '"' || c == '\'') {
    const wchar_t quote = c;
    c = Next();
    while (c != 0 && c != quote) {
      value += c;
      c = Next();
    }
    return c == 0 ? 0 : Next();
  }
  while (c != 0 && !IsSpace(c) && c != '>') {
    value += c;
    c = Next();
  }
  if (c == '>' && value.EndsWith("/")) {
    value.RemoveLast();
    selfClosing = true;
  }
  return c;
}

wchar_t Html::ReadComment(wchar_t c, wxString& text) {
  text.clear();
  while (c != 0) {
    const size_t n = text.length();
    if (c == '>' && n >= 2 && text[n - 1] == '-' && text[n - 2] == '-') {
      text.RemoveLast(2);
      return Next();
    }
    text += c;
    c = Next();
  }
  // Unterminated: the comment keeps everything but a closing "--" it had.
  if (text.EndsWith("--")) text.RemoveLast(2);
  return 0;
}

wchar_t Html::ReadDeclaration(wchar_t c, wxString& text) {
  text.clear();
  bool quoted = false;
  while (c != 0) {
    if (c == '"') quoted = !quoted;
    if (c == '>' && !quoted) return Next();
    text += c;
    c = Next();
  }
  return 0;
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
  m_openElements[LowerKey(element->GetName())].emplace_back(count - 1, element);
}

void Html::CloseElement(CHtmlDocument* document, const wxString& name) {
  // The last open top-level element of that name, found through the index:
  // an entry stands for an open element only while the top-level list still
  // holds that element at that index. Entries pushed later have larger
  // indices than every entry still valid, so the last valid entry is the one
  // a backward search over the list would find.
  CHtmlNodeCollection& top = document->GetNodes();
  auto found = m_openElements.find(LowerKey(name));
  if (found == m_openElements.end()) return;
  auto& entries = found->second;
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
