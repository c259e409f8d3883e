// The XML document model: elements, the forgiving parser, the writer, file
// loading and saving, and wxXmlFile. The JSON reader lives in XmlDocumentJson.cpp.

#include "util/XmlDocument.h"

#include "util/Escaping.h"

#include <wx/filename.h>
#include <wx/html/htmlpars.h>
#include <wx/intl.h>
#include <wx/log.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <new>
#include <random>
#include <string>
#include <unordered_map>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

inline bool IsAsciiSpace(wxChar c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Trims ASCII white space at both ends, in place.
void TrimAscii(wxString& s) {
  size_t end = s.length();
  while (end > 0 && IsAsciiSpace(s[end - 1])) --end;
  size_t begin = 0;
  while (begin < end && IsAsciiSpace(s[begin])) ++begin;
  if (end < s.length()) s.erase(end);
  if (begin > 0) s.erase(0, begin);
}

wxString TrimmedAscii(const wxString& s) {
  wxString t(s);
  TrimAscii(t);
  return t;
}

void AppendDecimal(wxString& out, unsigned long value) {
  char digits[24];
  auto res = std::to_chars(digits, digits + sizeof digits, value);
  for (const char* p = digits; p != res.ptr; ++p) out += wxUniChar(*p);
}

// One shared entity parser: building its table is not free.
const wxHtmlEntitiesParser& EntityParser() {
  static const wxHtmlEntitiesParser parser;
  return parser;
}

bool IsAsciiAlpha(wxChar c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiDigit(wxChar c) { return c >= '0' && c <= '9'; }
bool IsAsciiHex(wxChar c) { return IsAsciiDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Length of a well-formed character reference "&name;", "&#123;" or "&#x1F;"
// starting at `pos` (which holds '&'), or 0.
size_t ReferenceLength(const wxString& s, size_t pos) {
  const size_t n = s.length();
  size_t i = pos + 1;
  if (i < n && s[i] == '#') {
    ++i;
    bool hex = i < n && (s[i] == 'x' || s[i] == 'X');
    if (hex) ++i;
    size_t digitsStart = i;
    while (i < n && (hex ? IsAsciiHex(s[i]) : IsAsciiDigit(s[i]))) ++i;
    if (i == digitsStart || i >= n || s[i] != ';') return 0;
    return i + 1 - pos;
  }
  if (i >= n || !IsAsciiAlpha(s[i])) return 0;
  while (i < n && (IsAsciiAlpha(s[i]) || IsAsciiDigit(s[i]))) ++i;
  if (i >= n || s[i] != ';') return 0;
  return i + 1 - pos;
}

// An attribute value as written between double quotes: values are kept in
// escaped form, so references already in it stay as they are; what would
// break the markup (a quote, an angle bracket, a bare ampersand, a named
// entity XML does not know) is escaped so that the file is well-formed and
// the value reads back the same, or as a form that decodes to the same text.
// TAB, CR and LF become references because loading strips them raw.
wxString EscapeAttributeForWrite(const wxString& value) {
  wxString out;
  out.reserve(value.length() + 8);
  const size_t n = value.length();
  for (size_t i = 0; i < n; ++i) {
    const wxChar c = value[i];
    switch (c) {
      case '"':
        out += "&quot;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '\t':
        out += "&#9;";
        break;
      case '\n':
        out += "&#10;";
        break;
      case '\r':
        out += "&#13;";
        break;
      case '&': {
        size_t len = ReferenceLength(value, i);
        if (len == 0) {
          out += "&amp;";
          break;
        }
        wxString ref = value.Mid(i, len);
        if (ref[1] != '#' && ref != "&amp;" && ref != "&lt;" && ref != "&gt;" && ref != "&quot;" &&
            ref != "&apos;") {
          // An HTML name such as &eacute;: XML only knows it as a number.
          wxChar ch = EntityParser().GetEntityChar(ref.Mid(1, len - 2));
          if (ch == 0) {
            out += "&amp;";
            break;
          }
          out += "&#";
          AppendDecimal(out, static_cast<unsigned long>(ch));
          out += ';';
        } else {
          out += ref;
        }
        i += len - 1;
        break;
      }
      default:
        out += c;
        break;
    }
  }
  return out;
}

}  // namespace

// ---------------------------------------------------------------------------
// CXmlElement

#if defined(__SANITIZE_ADDRESS__)
#define LOOM_XML_PLAIN_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LOOM_XML_PLAIN_HEAP 1
#endif
#endif

namespace {

#ifndef LOOM_XML_PLAIN_HEAP
// While a CXmlElementBatch lives on a thread, its elements come from slabs of
// slots handed out in order and never reused; a batch's slabs start small and
// grow, so a small document costs little and a large one few slabs. A slab
// counts the slots handed out and not yet deleted, plus one while it is being
// filled, and goes back when the count reaches zero: deleting an element
// touches only that count, so an element may be deleted on any thread and
// outlive its document. Every slot starts with the address of its slab; an
// element made outside a batch (or of another size) has a null one and comes
// from the heap alone. Slabs stay below the size the heap would map on its
// own, so that memory freed by one tree serves the next without fresh page
// faults.
struct ElementSlab {
  std::atomic<size_t> refs;
};

constexpr size_t kSlotHeader = 16;  // keeps the element 16-byte aligned
constexpr size_t kSlabHeader = (sizeof(ElementSlab) + 15) / 16 * 16;
constexpr size_t kSlotSize = kSlotHeader + (sizeof(CXmlElement) + 15) / 16 * 16;
constexpr size_t kFirstSlabSlots = 16;
constexpr size_t kLargestSlabSlots = 256;
static_assert(kSlabHeader + kLargestSlabSlots * kSlotSize < 128 * 1024);

void ReleaseSlab(ElementSlab* slab, size_t count) {
  if (slab->refs.fetch_sub(count, std::memory_order_acq_rel) != count) return;
  slab->~ElementSlab();
  std::free(slab);
}

// The batches open on a thread and the slab they fill.
struct SlabFiller {
  int batches = 0;
  ElementSlab* slab = nullptr;
  size_t next = 0;
  size_t slots = 0;
  size_t nextSlots = kFirstSlabSlots;

  // Hands the slab back: the slots never handed out, and the filler's own count.
  void Retire() {
    if (!slab) return;
    ReleaseSlab(slab, slots - next + 1);
    slab = nullptr;
  }

  void* Take() {
    if (!slab || next == slots) {
      Retire();
      const size_t want = nextSlots;
      void* raw = std::malloc(kSlabHeader + want * kSlotSize);
      if (!raw) throw std::bad_alloc();
      slab = new (raw) ElementSlab{{want + 1}};
      slots = want;
      next = 0;
      nextSlots = std::min(want * 2, kLargestSlabSlots);
    }
    char* slot = reinterpret_cast<char*>(slab) + kSlabHeader + next++ * kSlotSize;
    *reinterpret_cast<ElementSlab**>(slot) = slab;
    return slot + kSlotHeader;
  }
};

thread_local SlabFiller t_slabFiller;
#endif

}  // namespace

CXmlElementBatch::CXmlElementBatch() {
#ifndef LOOM_XML_PLAIN_HEAP
  ++t_slabFiller.batches;
#endif
}

CXmlElementBatch::~CXmlElementBatch() {
#ifndef LOOM_XML_PLAIN_HEAP
  SlabFiller& filler = t_slabFiller;
  if (--filler.batches > 0) return;
  filler.Retire();
  filler.nextSlots = kFirstSlabSlots;
#endif
}

void* CXmlElement::operator new(size_t size) {
#ifdef LOOM_XML_PLAIN_HEAP
  return ::operator new(size);
#else
  if (size == sizeof(CXmlElement) && t_slabFiller.batches > 0) return t_slabFiller.Take();
  char* raw = static_cast<char*>(std::malloc(kSlotHeader + size));
  if (!raw) throw std::bad_alloc();
  *reinterpret_cast<ElementSlab**>(raw) = nullptr;
  return raw + kSlotHeader;
#endif
}

void CXmlElement::operator delete(void* p) noexcept {
#ifdef LOOM_XML_PLAIN_HEAP
  ::operator delete(p);
#else
  if (!p) return;
  char* slot = static_cast<char*>(p) - kSlotHeader;
  if (ElementSlab* slab = *reinterpret_cast<ElementSlab**>(slot))
    ReleaseSlab(slab, 1);
  else
    std::free(slot);
#endif
}

CXmlElement::CXmlElement() = default;

CXmlElement::~CXmlElement() { DeleteChildren(); }

constexpr size_t kPrefetchAhead = 4;

void CXmlElement::DeleteChildren() {
  // Iterative so that a deeply nested tree cannot exhaust the stack: each
  // element's children are taken over before the element itself is deleted.
  if (m_children.empty()) return;
  std::vector<CXmlElement*> pending(m_children.begin(), m_children.end());
  m_children.clear();  // keeps the capacity
  while (!pending.empty()) {
    CXmlElement* e = pending.back();
    pending.pop_back();
    // A large tree lies far out of the cache: fetch an element due soon.
    if (pending.size() >= kPrefetchAhead) {
      const char* ahead = reinterpret_cast<const char*>(pending[pending.size() - kPrefetchAhead]);
      for (size_t line = 0; line < sizeof(CXmlElement); line += 64) __builtin_prefetch(ahead + line);
    }
    if (!e) continue;
    pending.insert(pending.end(), e->m_children.begin(), e->m_children.end());
    e->m_children.clear();
    delete e;
  }
}

void CXmlElement::AddChildElement(CXmlElement* child) {
  if (m_children.size() == m_children.capacity())
    m_children.reserve(m_children.capacity() + std::max<size_t>(16, m_children.size()));
  m_children.push_back(child);
}

void CXmlElement::SetValue(const wxString& text) {
  m_value = CXmlDocument::EscapeText(text, text.length(), false);
}

wxString CXmlElement::GetAttribute(const wxString& name) const {
  for (size_t i = 0; i < m_attrNames.size(); ++i)
    if (m_attrNames[i].IsSameAs(name, false)) return i < m_attrValues.size() ? m_attrValues[i] : wxString();
  return wxString();
}

wxString CXmlElement::GetAttributeDecoded(const wxString& name) const {
  return CXmlDocument::DecodeEntities(GetAttribute(name));
}

bool CXmlElement::HasAttribute(const wxString& name) const {
  for (const wxString& n : m_attrNames)
    if (n.IsSameAs(name, false)) return true;
  return false;
}

namespace {

// Gives the element the attribute with the value stored as given: the first
// name equal without regard to case keeps its spelling and place, else the
// pair is appended.
void StoreAttribute(CXmlElement& element, const wxString& name, const wxString& value) {
  for (size_t i = 0; i < element.m_attrNames.size(); ++i) {
    if (element.m_attrNames[i].IsSameAs(name, false)) {
      if (i < element.m_attrValues.size()) element.m_attrValues[i] = value;
      return;
    }
  }
  element.m_attrNames.Add(name);
  element.m_attrValues.Add(value);
}

// Up to this many attributes an element's names are compared one by one;
// parsing a tag with more looks them up in a hash index instead, so that one
// tag with a great many attributes reads in linear time.
constexpr size_t kAttributeIndexFrom = 16;

// The name with every character lowered as IsSameAs(name, false) lowers it
// (character by character), so that names matching without regard to case
// have the same key.
std::wstring CaseFoldedName(const wxString& name) {
  std::wstring key = name.ToStdWstring();
  for (wchar_t& c : key) c = static_cast<wchar_t>(wxTolower(c));
  return key;
}

// StoreAttribute for many attributes: the index maps each folded name to the
// first attribute that has it, and is built from the element's names on first
// use. Gives the same result as StoreAttribute.
class CAttributeIndex {
 public:
  explicit CAttributeIndex(CXmlElement& element) : m_element(element) {}

  void Store(const wxString& name, const wxString& value) {
    if (!m_built && m_element.m_attrNames.size() < kAttributeIndexFrom) {
      StoreAttribute(m_element, name, value);
      return;
    }
    if (!m_built) {
      m_built = true;
      m_first.reserve(m_element.m_attrNames.size() * 2);
      for (size_t i = 0; i < m_element.m_attrNames.size(); ++i)
        m_first.emplace(CaseFoldedName(m_element.m_attrNames[i]), i);  // keeps the first of equal names
    }
    auto [it, added] = m_first.emplace(CaseFoldedName(name), m_element.m_attrNames.size());
    if (!added && it->second < m_element.m_attrNames.size() &&
        m_element.m_attrNames[it->second].IsSameAs(name, false)) {
      if (it->second < m_element.m_attrValues.size()) m_element.m_attrValues[it->second] = value;
      return;
    }
    if (!added) {
      // Folded alike but not the same to IsSameAs: keep its exact rule.
      StoreAttribute(m_element, name, value);
      return;
    }
    // wxArrayString grows by a bounded step; doubling keeps appending linear.
    for (wxArrayString* list : {&m_element.m_attrNames, &m_element.m_attrValues})
      if (list->size() == list->capacity()) list->reserve(2 * list->size());
    m_element.m_attrNames.Add(name);
    m_element.m_attrValues.Add(value);
  }

 private:
  CXmlElement& m_element;
  bool m_built = false;
  std::unordered_map<std::wstring, size_t> m_first;
};

}  // namespace

void CXmlElement::SetAttribute(const wxString& name, const wxString& value) {
  // Values are kept in escaped form: quotes, angle brackets and bare
  // ampersands are escaped here, references already in the value stay.
  StoreAttribute(*this, name, EscapeAttributeForWrite(value));
}

void CXmlElement::ParseAttributes(const wxString& text) {
  if (text.empty()) return;
  // At most one attribute per "=": reserving that many up front spares a
  // parsed element the arrays' default block of sixteen strings each.
  if (m_attrNames.empty() && m_attrValues.empty()) {
    const size_t most = static_cast<size_t>(std::count(text.wc_str(), text.wc_str() + text.length(), L'='));
    if (most > 0 && most < kAttributeIndexFrom) {
      m_attrNames.Alloc(most);
      m_attrValues.Alloc(most);
    }
  }
  CAttributeIndex index(*this);
  const size_t n = text.length();
  size_t pos = 0;
  while (pos < n) {
    size_t eq = text.find('=', pos);
    if (eq == wxString::npos) break;
    wxString name = TrimmedAscii(text.substr(pos, eq - pos));
    wxString value;
    bool last = false;
    size_t open = text.find('"', eq + 1);
    if (open == wxString::npos) {
      last = true;  // no value at all: an empty one, and nothing follows
    } else {
      size_t close = text.find('"', open + 1);
      if (close == wxString::npos) {
        value = text.substr(open + 1);
        last = true;
      } else {
        value = text.substr(open + 1, close - open - 1);
        pos = close + 1;
      }
    }
    index.Store(name, value);  // parsed text is already in escaped form
    if (last) break;
  }
}

// ---------------------------------------------------------------------------
// CXmlDocument: construction, navigation, editing

CXmlDocument::CXmlDocument() : m_encoding("UTF-8"), m_current(&m_root) {}

CXmlDocument::~CXmlDocument() = default;

void CXmlDocument::Clear() {
  m_root.DeleteChildren();
  m_root.m_name.clear();
  m_root.m_value.clear();
  m_root.m_attributes.clear();
  m_root.m_attrNames.clear();
  m_root.m_attrValues.clear();
  m_root.m_findName.clear();
  m_root.m_index = -1;
  m_root.m_parent = nullptr;
  m_current = &m_root;
}

CXmlElement* CXmlDocument::GetFirstChild(CXmlElement* element) {
  if (!element || element->m_children.empty()) return nullptr;
  element->m_index = 0;
  return element->m_children[0];
}

CXmlElement* CXmlDocument::GetNextChild(CXmlElement* element) {
  if (!element || element->m_index == -1) return nullptr;
  const int count = static_cast<int>(std::min<size_t>(element->m_children.size(), INT_MAX - 1));
  // Past the end the index stays at the end, so the walk keeps returning null.
  if (element->m_index < count) ++element->m_index;
  if (element->m_index < 0 || element->m_index >= count) return nullptr;
  return element->m_children[element->m_index];
}

CXmlElement* CXmlDocument::FindChild(CXmlElement* element, const wxString& name) {
  if (!element) return nullptr;
  element->m_index = -1;
  element->m_findName = name;
  for (size_t i = 0; i < element->m_children.size(); ++i) {
    CXmlElement* c = element->m_children[i];
    if (c && c->m_name.IsSameAs(name, false)) {
      element->m_index = static_cast<int>(i);
      return c;
    }
  }
  return nullptr;
}

CXmlElement* CXmlDocument::FindNextChild(CXmlElement* element) {
  if (!element) return nullptr;
  size_t start = element->m_index < 0 ? 0 : static_cast<size_t>(element->m_index) + 1;
  for (size_t i = start; i < element->m_children.size(); ++i) {
    CXmlElement* c = element->m_children[i];
    if (c && c->m_name.IsSameAs(element->m_findName, false)) {
      element->m_index = static_cast<int>(i);
      return c;
    }
  }
  return nullptr;
}

CXmlElement* CXmlDocument::AddChild(CXmlElement* parent, const wxString& name, const wxString& value,
                                    const wxString& attributes) {
  if (!parent) return nullptr;
  CXmlElement* e = new CXmlElement;
  e->m_name = TrimmedAscii(name);
  if (!value.empty()) e->m_value = EscapeText(value, value.length(), false);
  if (!attributes.empty()) {
    e->m_attributes = attributes;
    e->ParseAttributes(attributes);
  }
  parent->AddChildElement(e);
  return e;
}

void CXmlDocument::SetChildValue(CXmlElement* parent, const wxString& name, const wxString& value,
                                 const wxString& attributes) {
  if (!parent) return;
  CXmlElement* child = FindChild(parent, name);
  if (!child) {
    AddChild(parent, name, value, attributes);
    return;
  }
  child->m_value = EscapeText(value, value.length(), false);
  if (!attributes.empty()) {
    child->m_attributes = attributes;
    child->ParseAttributes(attributes);
  }
}

wxString CXmlDocument::GetValue(CXmlElement* element) {
  return element ? DecodeEntities(element->m_value) : wxString();
}

wxString CXmlDocument::GetChildValue(CXmlElement* parent, const wxString& name) {
  CXmlElement* child = FindChild(parent, name);
  return child ? DecodeEntities(child->m_value) : wxString();
}

void CXmlDocument::AppendChild(CXmlElement* parent, CXmlElement* element) {
  if (parent && element) parent->AddChildElement(element);
}

void CXmlDocument::DetachChild(CXmlElement* parent, CXmlElement* element) {
  if (!parent) return;
  auto it = std::find(parent->m_children.begin(), parent->m_children.end(), element);
  if (it != parent->m_children.end()) parent->m_children.erase(it);
}

bool CXmlDocument::DeleteElement(CXmlElement* element, CXmlElement* parent) {
  if (!element) return false;
  CXmlElement* start = parent ? parent : &m_root;
  // Depth-first walk with an explicit stack; each visited element's own
  // iteration index is the cursor over its children.
  std::vector<CXmlElement*> stack{start};
  CXmlElement* child = GetFirstChild(start);
  while (!stack.empty()) {
    if (child) {
      CXmlElement* owner = stack.back();
      if (child == element) {
        owner->m_children.erase(owner->m_children.begin() + owner->m_index);
        delete child;
        return true;
      }
      stack.push_back(child);
      child = GetFirstChild(child);
    } else {
      stack.pop_back();
      if (!stack.empty()) child = GetNextChild(stack.back());
    }
  }
  return false;
}

// ---------------------------------------------------------------------------
// Escaping

wxString CXmlDocument::EscapeText(const wxString& text, size_t lengthHint, bool quote) {
  return XmlEscape(text, quote, lengthHint);
}

wxString CXmlDocument::Escape(const wxString& text, bool quote) {
  return EscapeText(text, text.length(), quote);
}

wxString CXmlDocument::DecodeEntities(const wxString& text) {
  if (text.find('&') == wxString::npos) return text;
  return EntityParser().Parse(text);
}

wxString CXmlDocument::ReplaceUnstorable(const wxString& text) {
  auto unstorable = [](wxUint32 code) {
    if (code < 0x20) return code != '\t' && code != '\n' && code != '\r';
    return (code >= 0xD800 && code <= 0xDFFF) || code == 0xFFFE || code == 0xFFFF || code > 0x10FFFF;
  };
  wxString out = text;
  const size_t n = out.length();
  for (size_t i = 0; i < n; ++i)
    if (unstorable(out[i].GetValue())) out[i] = ' ';
  return out;
}

// ---------------------------------------------------------------------------
// Parsing

int CXmlDocument::GetTagType(const wxString& tag, wxString& tagText) {
  tagText.clear();
  if (tag.empty()) return -1;
  int mark = -1;
  bool havePrev = false;
  wxChar prev = 0;
  for (wxString::const_iterator it = tag.begin(); it != tag.end(); ++it) {
    const wxChar c = *it;
    if (havePrev && prev == '<') {
      if (c == '!' || c == '?') return -1;
      if (c == '/')
        mark = 1;
      else if (c != '<' && c != '>')
        tagText += c;
    } else if (havePrev && prev == '/') {
      if (c == '>') {
        if (!tagText.empty()) tagText.RemoveLast();
        mark = 2;
      } else if (c != '<') {
        tagText += c;
      }
    } else if (c != '<' && c != '>') {
      tagText += c;
    }
    prev = c;
    havePrev = true;
  }
  if (mark != -1) return mark;
  wxString word = tagText.BeforeFirst(' ');
  TrimAscii(word);
  if (word == "br") return 3;
  if (word == "meta") return 2;
  return 0;
}

bool CXmlDocument::Parse(const wxString& text) {
  Clear();
  m_source = text;
  CXmlElementBatch batch;
  ParseText(m_source);
  return true;
}

void CXmlDocument::ParseText(const wxString& text) {
  m_parseError.clear();
  const wxChar* s = text.wc_str();
  const size_t n = text.length();

  std::wstring tag;
  tag.reserve(65536);  // grows by doubling when a tag reaches it

  size_t w = 0, e = 0;
  bool inTag = false;
  CXmlElement* cur = &m_root;
  int level = 1;  // of `cur`; the root is level 1

  // Diagnostics only: they never change the tree.
  bool tagStarted = false;  // a "<" was seen whose ">" has not come yet
  size_t openCount = 0;     // elements opened and not yet closed, root included
  auto problem = [this](const wxString& why) {
    if (m_parseError.empty()) m_parseError = why;
  };

  // Appends the pending text to the current element's value; `trimAlways`
  // trims the whole value even when nothing was appended.
  auto flushPending = [&](bool trimAlways) {
    const bool appended = w < e;
    if (appended) cur->m_value.append(s + w, e - w);
    if (!m_keepWhiteSpace && (appended || trimAlways)) TrimAscii(cur->m_value);
  };

  auto startsWith = [&](size_t p, const wchar_t* lit, size_t len) {
    return n - p >= len && std::wmemcmp(s + p, lit, len) == 0;
  };

  auto find = [&](size_t from, const wchar_t* lit, size_t len) -> size_t {
    if (from > n) return wxString::npos;
    std::wstring_view hay(s + from, n - from);
    size_t at = hay.find(std::wstring_view(lit, len));
    return at == std::wstring_view::npos ? wxString::npos : from + at;
  };

  size_t p = 0;
  while (p < n) {
    const wxChar c = s[p];

    if (c == '<') {
      if (startsWith(p, L"<!--", 4)) {
        flushPending(false);
        size_t endComment = find(p + 4, L"-->", 3);
        if (endComment == wxString::npos) {
          problem(wxString::Format(_("The text ends inside a comment that starts at character %zu."), p));
          m_current = cur;
          return;
        }
        w = e = p = endComment + 3;
        continue;
      }
      if (startsWith(p, L"<![CDATA[", 9)) {
        if (w < e) cur->m_value.append(s + w, e - w);
        size_t body = p + 9;
        size_t endData = find(body, L"]]>", 3);
        if (endData == wxString::npos) {
          cur->m_value.append(s + body, n - body);
          problem(
              wxString::Format(_("The text ends inside a CDATA section that starts at character %zu."), p));
          m_current = cur;
          return;
        }
        cur->m_value.append(s + body, endData - body);
        w = e = p = endData + 3;
        continue;
      }
      // Any other "<" starts a tag; an unfinished one is thrown away.
      tag.assign(1, L'<');
      flushPending(true);
      w = p;
      inTag = true;
      tagStarted = true;
      ++p;
      continue;
    }

    if (c == '>') {
      tag += L'>';
      wxString tagText;
      const int kind = GetTagType(wxString(tag), tagText);
      tag.clear();
      tagStarted = false;
      if (kind == -1) {
        ++p;  // declaration or comment-like tag: stay "in tag"
        continue;
      }
      if (kind == 3) {
        cur->m_value += "<br>";
      } else if (kind == 0 || kind == 2) {
        wxString name, attrs;
        bool hasBlank = false;
        size_t blank = tagText.find(' ');
        if (blank == wxString::npos) {
          name = tagText;
        } else {
          hasBlank = true;
          name = tagText.substr(0, blank);
          attrs = tagText.substr(blank + 1);
          TrimAscii(attrs);
        }
        if (m_root.m_name.empty()) {
          m_root.m_name = name;
          if (hasBlank) {
            m_root.m_attributes = attrs;
            m_root.ParseAttributes(attrs);
          }
          if (kind == 0 && !name.empty()) openCount = 1;
        } else {
          if (openCount == 0 && cur == &m_root)
            problem(wxString::Format(
                _("Element <%s> at character %zu stands after the end of the root element."), name, p));
          if (level >= kXmlMaxDepth) {
            // Reading on would let a hostile text build a tree too deep to
            // write back in any reasonable size: stop with what came before.
            m_parseError = wxString::Format(
                _("Element <%s> at character %zu is nested deeper than %d levels; the text after it was "
                  "not read."),
                name, p, kXmlMaxDepth);
            m_current = cur;
            return;
          }
          CXmlElement* el = new CXmlElement;
          el->m_name = name;
          if (hasBlank) {
            el->m_attributes = attrs;
            el->ParseAttributes(attrs);
          }
          el->m_parent = cur;
          cur->AddChildElement(el);
          cur = el;
          if (kind == 2) {
            if (cur->m_parent) cur = cur->m_parent;
          } else {
            ++openCount;
            ++level;
          }
        }
      } else if (kind == 1) {
        wxString closing = tagText.BeforeFirst(' ');
        TrimAscii(closing);
        if (openCount == 0)
          problem(wxString::Format(_("Closing tag </%s> at character %zu has no open element."), closing, p));
        else if (closing != cur->m_name)
          problem(wxString::Format(_("Closing tag </%s> at character %zu does not match <%s>."), closing, p,
                                   cur->m_name));
        if (openCount > 0) --openCount;
        if (cur->m_parent) {
          cur = cur->m_parent;
          --level;
        }
      }
      w = e = p + 1;
      inTag = false;
      ++p;
      continue;
    }

    if (m_keepWhiteSpace && !inTag) {
      e = p + 1;
      ++p;
      continue;
    }
    if (c == '\t' || c == '\n' || c == '\r') {
      ++p;
      continue;
    }
    if (!inTag) {
      e = p + 1;
      ++p;
      continue;
    }
    // Inside a tag: copy the run up to the next character that needs a look.
    size_t q = p;
    while (q < n && s[q] != '<' && s[q] != '>' && s[q] != '\t' && s[q] != '\n' && s[q] != '\r') ++q;
    tag.append(s + p, q - p);
    p = q;
  }
  m_current = cur;

  if (tagStarted)
    problem(_("The text ends inside a tag."));
  else if (m_root.m_name.empty())
    problem(_("The text holds no element."));
  else if (openCount > 0)
    problem(wxString::Format(wxPLURAL("The text ends before %zu element is closed.",
                                      "The text ends before %zu elements are closed.", openCount),
                             openCount));
}

bool CXmlDocument::LoadFile(const wxString& path) {
  if (!wxFileName::FileExists(path)) return false;
  wxString text;
  bool readOk = false;
  {
    wxXmlFile file(path);
    if (file.Open(wxConvAuto())) {
      readOk = true;
      const wxString& raw = file.GetText();
      text.reserve(raw.length());
      for (wxString::const_iterator it = raw.begin(); it != raw.end(); ++it) {
        const wxUniChar c = *it;
        if (c != '\n' && c != '\r' && c != '\t') text += c;
      }
    }
  }
  Parse(text);
  if (!readOk) m_parseError = wxString::Format(_("The file \"%s\" could not be read as text."), path);
  return true;
}

// ---------------------------------------------------------------------------
// Writing

bool CXmlDocument::WriteElement(CXmlElement* element, wxString& out) {
  if (!element) return true;

  // Writes the start tag (and the value); false when the element is done.
  auto open = [&](CXmlElement* el) -> bool {
    ++m_depth;
    out.append(static_cast<size_t>(std::max(m_depth, 0)), '\t');
    out += '<';
    out += el->m_name;
    wxString attrs;
    for (size_t i = 0; i < el->m_attrNames.size(); ++i) {
      attrs += el->m_attrNames[i];
      attrs += "=\"";
      if (i < el->m_attrValues.size()) attrs += EscapeAttributeForWrite(el->m_attrValues[i]);
      attrs += "\" ";
    }
    el->m_attributes = attrs;
    if (!attrs.empty()) {
      out += ' ';
      out += attrs;
    }
    if (el->m_emptyElement && el->m_value.empty() && el->m_children.empty()) {
      out += "/>\r\n";
      --m_depth;
      return false;
    }
    out += '>';
    if (!el->m_value.empty())
      out += el->m_value;
    else if (!el->m_children.empty())
      out += "\r\n";
    return true;
  };
  auto close = [&](CXmlElement* el) {
    if (el->m_value.empty()) out.append(static_cast<size_t>(std::max(m_depth, 0)), '\t');
    out += "</";
    out += el->m_name;
    out += ">\r\n";
    --m_depth;
  };

  // An explicit stack instead of recursion: parsed trees can be very deep.
  struct Frame {
    CXmlElement* el;
    size_t next;
  };
  std::vector<Frame> stack;
  if (open(element)) stack.push_back({element, 0});
  while (!stack.empty()) {
    Frame& top = stack.back();
    if (top.next < top.el->m_children.size()) {
      CXmlElement* child = top.el->m_children[top.next++];
      if (child && open(child)) stack.push_back({child, 0});
    } else {
      close(top.el);
      stack.pop_back();
    }
  }
  return true;
}

wxString CXmlDocument::ToString() {
  m_depth = -1;
  wxString out;
  out.reserve(4096);
  out += "<?xml version=\"1.0\" encoding=\"";
  out += m_encoding;
  out += "\"?>\r\n";
  WriteElement(&m_root, out);
  return out;
}

bool CXmlDocument::SaveFile(const wxString& path) {
  if (path.empty()) return false;
  const wxString text = ToString();
  // A code point that UTF-8 cannot carry (a lone surrogate) would otherwise be
  // written as bytes no reader accepts.
  for (wxString::const_iterator it = text.begin(); it != text.end(); ++it) {
    const wxUint32 code = (*it).GetValue();
    if ((code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return false;
  }
  const wxScopedCharBuffer bytes = text.utf8_str();
  if (!text.empty() && bytes.length() == 0) return false;

  // Save through a symbolic link into the file it points at.
  std::string target(static_cast<const char*>(path.fn_str()));
  struct stat st;
  bool exists = false;
  if (::lstat(target.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    char* real = ::realpath(target.c_str(), nullptr);
    if (real) {
      target = real;
      std::free(real);
    }
  }
  if (::stat(target.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode)) return false;  // never replace a folder or a device
    exists = true;
  }

  const size_t slash = target.rfind('/');
  const std::string dir = slash == std::string::npos ? std::string(".") : target.substr(0, slash + 1);
  const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);

  std::random_device rd;
  std::string temp;
  int fd = -1;
  for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
    char suffix[32];
    auto res =
        std::to_chars(suffix, suffix + sizeof suffix, (static_cast<unsigned long>(rd()) << 16) ^ rd(), 36);
    temp = (slash == std::string::npos ? std::string() : dir) + "." + base + ".tmp" +
           std::string(suffix, res.ptr);
    // 0666 less the process mask, as a new file would get.
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return false;
  }
  if (fd < 0) return false;

  bool ok = true;
  if (exists) {
    if (::fchmod(fd, st.st_mode & 07777) != 0) ok = false;
    // Keep the owner where allowed; not being allowed is no failure.
    if (ok && ::fchown(fd, st.st_uid, st.st_gid) != 0) {
      // fine: an ordinary user cannot give a file away
    }
  }
  const char* data = bytes.data();
  size_t left = bytes.length();
  while (ok && left > 0) {
    ssize_t written = ::write(fd, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    data += written;
    left -= static_cast<size_t>(written);
  }
  if (ok && ::fsync(fd) != 0) ok = false;
  if (::close(fd) != 0) ok = false;
  if (ok && ::rename(temp.c_str(), target.c_str()) != 0) ok = false;
  if (!ok) ::unlink(temp.c_str());
  return ok;
}

// ---------------------------------------------------------------------------
// wxXmlFile

wxXmlFile::wxXmlFile(const wxString& path) : wxTextFile(path) {}

bool wxXmlFile::OnExists() const { return wxFile::Exists(m_strBufferName); }

bool wxXmlFile::OnOpen(const wxString& name, wxTextBufferOpenMode mode) {
  wxFile::OpenMode fileMode = wxFile::read_write;
  switch (mode) {
    case ReadAccess:
      fileMode = wxFile::read;
      break;
    case WriteAccess:
      fileMode = wxFile::write;
      break;
  }
  if (fileMode == wxFile::read_write) return false;
  return m_xmlFile.Open(name, fileMode);
}

bool wxXmlFile::OnClose() { return m_xmlFile.Close(); }

bool wxXmlFile::OnRead(const wxMBConv& conv) {
  wxCHECK_MSG(m_xmlFile.IsOpened(), false, "can't read closed file");

  constexpr size_t kBlock = 4096;
  wxFileOffset length;
  {
    wxLogNull noLog;
    length = m_xmlFile.Length();
  }

  std::vector<char> buffer;
  size_t total = 0;
  if (length > 0) {
    try {
      buffer.resize(static_cast<size_t>(length) + 1);
    } catch (const std::bad_alloc&) {
      return false;
    }
    while (total < static_cast<size_t>(length)) {
      size_t want = std::min(kBlock, static_cast<size_t>(length) - total);
      ssize_t got = m_xmlFile.Read(buffer.data() + total, want);
      if (got == wxInvalidOffset) return false;
      if (got == 0) break;
      total += static_cast<size_t>(got);
    }
  } else {
    char block[kBlock];
    for (;;) {
      ssize_t got = m_xmlFile.Read(block, kBlock);
      if (got == wxInvalidOffset) return false;
      if (got == 0) break;
      buffer.insert(buffer.end(), block, block + got);
      total += static_cast<size_t>(got);
    }
    if (total == 0) return true;
  }

  wxString converted(buffer.data(), conv, total);
  if (total > 4 && converted.empty()) {
    wxLogError(_("Failed to convert file \"%s\" to Unicode."), m_strBufferName);
    return false;
  }
  m_text = std::move(converted);
  return true;
}
