// The JSON reader: a one-pass tokenizer into a flat token array, and a walk
// that turns the tokens into elements of the XML document model under a root
// named "JSON". Names and values keep the raw text between the delimiters;
// DecodeJsonString resolves the escapes for callers that use them as text.

#include "util/XmlDocument.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <deque>
#include <new>
#include <string>

#include <wx/log.h>

namespace {

// One token of a ParseJSON call, kept by value in one array: the fields of
// CJsonToken, and for an object, how many more elements than keys it becomes
// (a key whose value is an array gives one element per item). Packed into 32
// bytes: a large text holds a token per few bytes, and the array is written
// once and read once, so its size is what it costs.
struct Token {
  size_t start = CJsonToken::kUnset;
  size_t end = CJsonToken::kUnset;
  int size = 0;
  int parent = -1;
  int extraChildren = 0;
  int16_t depth = 0;  // at most kJsonMaxDepth
  int8_t type = CJsonToken::kNone;
};
static_assert(sizeof(Token) == 32);
using TokenList = std::vector<Token>;

inline bool IsHexDigit(wxUint32 c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Character code of a wide character or of a byte of UTF-8 text.
inline wxUint32 Code(wchar_t c) { return static_cast<wxUint32>(c); }
inline wxUint32 Code(char c) { return static_cast<unsigned char>(c); }

inline bool IsContainer(int type) { return type == CJsonToken::kObject || type == CJsonToken::kArray; }

inline bool IsAsciiSpace(wxChar c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Splits the text into tokens (positions are indices into `s`, characters or
// bytes). Strings and bare words are only delimited here; their text is taken
// when the tokens become elements.
template <typename Ch>
int Tokenize(const Ch* s, const size_t len, TokenList& tokens) {
  int super = -1;
  bool comment = false;
  // Typical texts hold a token per six to twenty characters; reserving for
  // the densest of them saves copying the array as it grows (pages reserved
  // and never written cost nothing).
  tokens.reserve(std::min<size_t>(len / 6, INT_MAX) + 16);
  // Open objects and arrays, innermost last. Every open token lies on the
  // parent chain of the last token taken, so the innermost one is the first
  // open token that walk would meet; keeping them here makes each closing
  // bracket O(1).
  std::vector<int> open;

  // The first token of the last token's parent chain. The parent of a new
  // token (`super`) always lies on that chain, so the chain's first token only
  // changes when a token without a parent starts a new one.
  int chainRoot = 0;

  auto take = [&](int type, size_t start) -> Token* {
    if (tokens.size() >= static_cast<size_t>(INT_MAX)) return nullptr;
    const int index = static_cast<int>(tokens.size());
    int depth = 0;
    if (super != -1) {
      Token& p = tokens[super];
      ++p.size;
      depth = p.depth + (IsContainer(p.type) ? 1 : 0);
    } else {
      chainRoot = index;
    }
    return &tokens.emplace_back(Token{start, CJsonToken::kUnset, 0, super, 0, static_cast<int16_t>(depth),
                                      static_cast<int8_t>(type)});
  };

  for (size_t pos = 0; pos < len; ++pos) {
    const wxUint32 c = Code(s[pos]);
    if (comment) {
      if (c == '\r' || c == '\n') comment = false;
      continue;
    }
    switch (c) {
      case '\t':
      case '\n':
      case '\r':
      case ' ':
        break;

      case '{':
      case '[': {
        Token* t = take(c == '{' ? CJsonToken::kObject : CJsonToken::kArray, pos);
        if (!t) return kJsonInvalid;
        if (t->depth >= kJsonMaxDepth) return kJsonTooDeep;
        super = static_cast<int>(tokens.size()) - 1;
        open.push_back(super);
        break;
      }

      case '}':
      case ']': {
        const int type = c == '}' ? CJsonToken::kObject : CJsonToken::kArray;
        if (tokens.empty()) return kJsonInvalid;
        if (!open.empty()) {
          Token& t = tokens[open.back()];
          if (t.type != type) return kJsonInvalid;
          t.end = pos + 1;
          super = t.parent;
          open.pop_back();
          if (type == CJsonToken::kArray && super >= 0) {
            const Token& key = tokens[super];
            if (key.type == CJsonToken::kString && key.parent >= 0 &&
                tokens[key.parent].type == CJsonToken::kObject)
              tokens[key.parent].extraChildren += t.size - 1;
          }
        } else {
          const Token& top = tokens[chainRoot];
          if (top.type != type || super == -1) return kJsonInvalid;
          // otherwise the bracket is ignored
        }
        break;
      }

      case '"': {
        const size_t start = pos + 1;
        size_t i = start;
        bool closed = false;
        for (; i < len; ++i) {
          const Ch d = s[i];
          if (d == '"') {
            closed = true;
            break;
          }
          if (d == '\\' && i + 1 < len) {
            ++i;
            switch (Code(s[i])) {
              case '"':
              case '/':
              case '\\':
              case 'b':
              case 'f':
              case 'n':
              case 'r':
              case 't':
                break;
              case 'u': {
                ++i;
                for (int k = 0; k < 4 && i < len; ++k, ++i)
                  if (!IsHexDigit(Code(s[i]))) return kJsonInvalid;
                --i;
                break;
              }
              default:
                return kJsonInvalid;
            }
          }
        }
        if (!closed) return kJsonIncomplete;
        Token* t = take(CJsonToken::kString, start);
        if (!t) return kJsonInvalid;
        t->end = i;
        pos = i;
        break;
      }

      case ',':
        if (super != -1 && !IsContainer(tokens[super].type)) super = tokens[super].parent;
        break;

      case ':':
        super = static_cast<int>(tokens.size()) - 1;
        break;

      case '/':
        comment = true;
        break;

      default: {
        const size_t start = pos;
        size_t i = pos;
        for (; i < len; ++i) {
          const wxUint32 d = Code(s[i]);
          if (d == '\t' || d == '\r' || d == '\n' || d == ' ' || d == ',' || d == ']' || d == '}') break;
          if (d < 32 || d >= 127) return kJsonInvalid;
        }
        Token* t = take(CJsonToken::kPrimitive, start);
        if (!t) return kJsonInvalid;
        t->end = i;
        pos = i - 1;  // the character that ended it is looked at next
        break;
      }
    }
  }

  if (!open.empty()) return kJsonIncomplete;
  return kJsonOk;
}

// Puts the text of a token from a wide text into `out` (in place: wxString
// has no moving assignment, and a temporary would cost a second copy).
struct WideText {
  const wxChar* s;
  size_t len;
  void operator()(const Token& t, wxString& out) const {
    if (t.start == CJsonToken::kUnset || t.end == CJsonToken::kUnset || t.end < t.start || t.end > len)
      out.clear();
    else
      out.assign(s + t.start, t.end - t.start);
  }
};

// The text of a token from UTF-8 text that has been checked to be well
// formed; tokens begin and end at ASCII delimiters, so every slice holds
// whole sequences.
struct Utf8Text {
  const char* s;
  size_t len;
  std::vector<wchar_t>* scratch;
  void operator()(const Token& t, wxString& out) const {
    if (t.start == CJsonToken::kUnset || t.end == CJsonToken::kUnset || t.end < t.start || t.end > len) {
      out.clear();
      return;
    }
    const unsigned char* p = reinterpret_cast<const unsigned char*>(s) + t.start;
    const unsigned char* e = reinterpret_cast<const unsigned char*>(s) + t.end;
    if (scratch->size() < static_cast<size_t>(e - p)) scratch->resize(e - p);
    wchar_t* buffer = scratch->data();
    size_t n = 0;
    while (p < e) {
      const unsigned c = *p;
      if (c < 0x80) {
        buffer[n++] = static_cast<wchar_t>(c);
        ++p;
      } else if (c < 0xE0) {
        buffer[n++] = static_cast<wchar_t>(((c & 0x1F) << 6) | (p[1] & 0x3F));
        p += 2;
      } else if (c < 0xF0) {
        buffer[n++] = static_cast<wchar_t>(((c & 0x0F) << 12) | ((p[1] & 0x3F) << 6) | (p[2] & 0x3F));
        p += 3;
      } else {
        buffer[n++] = static_cast<wchar_t>(((c & 0x07) << 18) | ((p[1] & 0x3F) << 12) | ((p[2] & 0x3F) << 6) |
                                           (p[3] & 0x3F));
        p += 4;
      }
    }
    out.assign(buffer, n);
  }
};

// True when the bytes are well-formed UTF-8: no overlong forms, no
// surrogates, nothing above U+10FFFF.
bool IsWellFormedUtf8(const char* data, size_t size) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(data);
  const unsigned char* e = p + size;
  while (p < e) {
    // Runs of ASCII eight bytes at a time.
    while (e - p >= 8) {
      uint64_t w;
      std::memcpy(&w, p, 8);
      if (w & 0x8080808080808080ull) break;
      p += 8;
    }
    if (p == e) break;
    const unsigned c = *p;
    if (c < 0x80) {
      ++p;
      continue;
    }
    size_t n;
    unsigned lo = 0x80, hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
      n = 1;
    } else if (c >= 0xE0 && c <= 0xEF) {
      n = 2;
      if (c == 0xE0) lo = 0xA0;
      if (c == 0xED) hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      n = 3;
      if (c == 0xF0) lo = 0x90;
      if (c == 0xF4) hi = 0x8F;
    } else {
      return false;
    }
    if (static_cast<size_t>(e - p) <= n) return false;
    if (p[1] < lo || p[1] > hi) return false;
    for (size_t k = 2; k <= n; ++k)
      if ((p[k] & 0xC0) != 0x80) return false;
    p += n + 1;
  }
  return true;
}

// Reads a regular file whole; false when it cannot be.
bool ReadWholeFile(const wxString& path, std::string& bytes) {
  wxLogNull quiet;
  wxFile file;
  if (!file.Open(path) || !file.IsOpened()) return false;
  const wxFileOffset length = file.Length();
  if (length <= 0) return false;
  try {
    bytes.resize(static_cast<size_t>(length));
  } catch (const std::bad_alloc&) {
    return false;
  }
  size_t total = 0;
  while (total < bytes.size()) {
    const ssize_t got = file.Read(bytes.data() + total, bytes.size() - total);
    if (got == wxInvalidOffset || got == 0) return false;
    total += static_cast<size_t>(got);
  }
  // A file that grew while it was read goes the converting way.
  char extra;
  return file.Read(&extra, 1) == 0;
}

// Appends a child (named so when `name` is given) to the parent; none
// without a parent (its tokens are still consumed).
inline CXmlElement* NewChild(CXmlElement* parent, const wxString* name) {
  if (!parent) return nullptr;
  CXmlElement* e = new CXmlElement;
  if (name) e->m_name = *name;
  parent->AddChildElement(e);
  return e;
}

// Makes room for `more` further children at once, so a container's children
// cost one allocation of the size they need.
inline void ReserveChildren(CXmlElement* element, int more) {
  if (element && more > 0)
    element->m_children.reserve(element->m_children.size() + static_cast<size_t>(more));
}

// The converting walk recurses once per nesting level; the tokenizer refuses
// deeper texts, and this guard keeps even a token array that did not come
// from the tokenizer from recursing without bound.
constexpr int kMaxConvertDepth = 2 * kJsonMaxDepth + 16;

// The names given to the items of arrays being converted, one per nesting
// level, so that each level reuses its string rather than making a fresh one
// per array. A deque: growing it keeps the names of the levels above in place.
using ItemNames = std::deque<wxString>;

// The name of the items of an array that is not the value of a key.
const wxString& UnknownItemName() {
  static const wxString name(L"unknown");
  return name;
}

template <typename Text>
int ConvertTokens(const Text& text, const TokenList& tokens, int index, int count, CXmlElement* element,
                  int depth, ItemNames& names) {
  if (count <= 0 || index < 0 || static_cast<size_t>(index) >= tokens.size()) return 0;
  // Never look past the array, whatever count says.
  count = static_cast<int>(std::min<size_t>(static_cast<size_t>(count), tokens.size() - index));
  const Token& t = tokens[index];

  switch (t.type) {
    case CJsonToken::kPrimitive:
      if (t.size == 0 && element) text(t, element->m_value);
      return 1;

    case CJsonToken::kString:
      if (element) {
        if (t.size != 0)
          text(t, element->m_name);
        else
          text(t, element->m_value);
      }
      return 1;

    case CJsonToken::kObject: {
      if (depth >= kMaxConvertDepth) return 1;
      ReserveChildren(element, static_cast<int>(std::min<long long>(
                                   static_cast<long long>(t.size) + t.extraChildren, count - 1)));
      int used = 0;
      for (int k = 0; k < t.size; ++k) {
        const int left = count - 1 - used;
        if (left <= 0) break;
        const int key = index + 1 + used;
        const bool valueIsArray = left >= 2 && tokens[key + 1].type == CJsonToken::kArray;
        if (valueIsArray) {
          // The array's items become children of this element, named after the key.
          used += ConvertTokens(text, tokens, key, left, nullptr, depth + 1, names);
          used += ConvertTokens(text, tokens, index + 1 + used, count - 1 - used, element, depth + 1, names);
        } else {
          CXmlElement* child = NewChild(element, nullptr);
          const bool hasValue = tokens[key].size > 0;
          used += ConvertTokens(text, tokens, key, left, child, depth + 1, names);
          if (hasValue)
            used += ConvertTokens(text, tokens, index + 1 + used, count - 1 - used, child, depth + 1, names);
        }
      }
      return used + 1;
    }

    case CJsonToken::kArray: {
      if (depth >= kMaxConvertDepth) return 1;
      const wxString* itemName = &UnknownItemName();
      if (element && t.parent >= 0 && static_cast<size_t>(t.parent) < tokens.size() &&
          tokens[t.parent].type == CJsonToken::kString) {
        if (names.size() <= static_cast<size_t>(depth)) names.resize(static_cast<size_t>(depth) + 1);
        wxString& name = names[static_cast<size_t>(depth)];
        // Trimmed of ASCII white space, as CXmlDocument::AddChild names children.
        text(tokens[t.parent], name);
        size_t end = name.length();
        while (end > 0 && IsAsciiSpace(name[end - 1])) --end;
        size_t begin = 0;
        while (begin < end && IsAsciiSpace(name[begin])) ++begin;
        if (end < name.length()) name.erase(end);
        if (begin > 0) name.erase(0, begin);
        itemName = &name;
      }
      ReserveChildren(element, std::min(t.size, count - 1));
      int used = 0;
      for (int k = 0; k < t.size; ++k) {
        const int left = count - 1 - used;
        if (left <= 0) break;
        CXmlElement* child = NewChild(element, itemName);
        used += ConvertTokens(text, tokens, index + 1 + used, left, child, depth + 1, names);
      }
      return used + 1;
    }

    default:
      return 0;
  }
}

}  // namespace

void AllocJsonToken(CJsonTokenArray& tokens) {
  if (tokens.size() == tokens.capacity())
    tokens.reserve(tokens.capacity() + std::max<size_t>(16, tokens.size()));
  tokens.push_back(new CJsonToken);
}

int CXmlDocument::ParseJSON(const wxString& json) {
  Clear();
  m_parseError.clear();
  const wxChar* s = json.wc_str();
  const size_t len = json.length();
  TokenList tokens;
  const int rc = Tokenize(s, len, tokens);
  if (rc != kJsonOk) return rc;
  m_root.m_name = "JSON";
  CXmlElementBatch batch;
  ItemNames names;
  ConvertTokens(WideText{s, len}, tokens, 0, static_cast<int>(tokens.size()), &m_root, 0, names);
  return kJsonOk;
}

int CXmlDocument::ParseJSONUtf8(std::string_view utf8) {
  Clear();
  m_parseError.clear();
  if (!IsWellFormedUtf8(utf8.data(), utf8.size())) return kJsonInvalid;
  TokenList tokens;
  const int rc = Tokenize(utf8.data(), utf8.size(), tokens);
  if (rc != kJsonOk) return rc;
  m_root.m_name = "JSON";
  CXmlElementBatch batch;
  std::vector<wchar_t> scratch;
  ItemNames names;
  ConvertTokens(Utf8Text{utf8.data(), utf8.size(), &scratch}, tokens, 0, static_cast<int>(tokens.size()),
                &m_root, 0, names);
  return kJsonOk;
}

int CXmlDocument::JsonTokensToElements(const wxString& json, CJsonTokenArray& tokens, int index, int count,
                                       CXmlElement* element) {
  // A missing token converts to nothing, as a token of no type does.
  TokenList list(tokens.size());
  for (size_t i = 0; i < tokens.size(); ++i) {
    if (!tokens[i]) continue;
    const CJsonToken& t = *tokens[i];
    // A type outside the known ones converts to nothing, as kNone does; the
    // depth only bounds the tokenizer.
    list[i].type = static_cast<int8_t>(
        t.m_type >= CJsonToken::kNone && t.m_type <= CJsonToken::kPrimitive ? t.m_type : CJsonToken::kNone);
    list[i].size = t.m_size;
    list[i].parent = t.m_parent;
    list[i].start = t.m_start;
    list[i].end = t.m_end;
  }
  CXmlElementBatch batch;
  ItemNames names;
  return ConvertTokens(WideText{json.wc_str(), json.length()}, list, index, count, element, 0, names);
}

namespace {

int HexValue(wxChar c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return c - 'A' + 10;
}

// Reads four hex digits at s[i..i+3]; -1 when they are not all there.
long ReadHex4(const wxString& s, size_t i) {
  if (i + 4 > s.length()) return -1;
  long v = 0;
  for (size_t k = 0; k < 4; ++k) {
    if (!IsHexDigit(s[i + k].GetValue())) return -1;
    v = v * 16 + HexValue(s[i + k]);
  }
  return v;
}

}  // namespace

int CXmlDocument::LoadJSONFile(const wxString& path) {
  Clear();
  if (!wxFile::Exists(path)) return kJsonIncomplete;
  // Well-formed UTF-8 without NUL bytes (so no UTF-16 or UTF-32 text) reads
  // as the converting path below would read it, and is parsed as it stands.
  {
    std::string bytes;
    if (ReadWholeFile(path, bytes)) {
      std::string_view text(bytes);
      if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
      if (text.find('\0') == std::string_view::npos && IsWellFormedUtf8(text.data(), text.size()))
        return ParseJSONUtf8(text);
    }
  }
  wxXmlFile file(path);
  if (!file.Open(wxConvAuto())) return kJsonIncomplete;
  return ParseJSON(file.GetText());
}

wxString CXmlDocument::DecodeJsonString(const wxString& raw) {
  if (raw.find('\\') == wxString::npos) return raw;
  wxString out;
  out.reserve(raw.length());
  const size_t n = raw.length();
  for (size_t i = 0; i < n; ++i) {
    const wxChar c = raw[i];
    if (c != '\\' || i + 1 >= n) {
      out += c;
      continue;
    }
    const wxChar d = raw[++i];
    switch (d) {
      case '"':
        out += '"';
        break;
      case '\\':
        out += '\\';
        break;
      case '/':
        out += '/';
        break;
      case 'b':
        out += '\b';
        break;
      case 'f':
        out += '\f';
        break;
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      case 't':
        out += '\t';
        break;
      case 'u': {
        long cp = ReadHex4(raw, i + 1);
        if (cp < 0) {  // not a complete escape: keep it as written
          out += '\\';
          out += d;
          break;
        }
        i += 4;
        if (cp >= 0xD800 && cp <= 0xDBFF) {
          long low = (i + 2 < n && raw[i + 1] == '\\' && raw[i + 2] == 'u') ? ReadHex4(raw, i + 3) : -1;
          if (low >= 0xDC00 && low <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
            i += 6;
          } else {
            cp = 0xFFFD;
          }
        } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
          cp = 0xFFFD;
        }
        out += wxUniChar(static_cast<wxUint32>(cp));
        break;
      }
      default:  // not a JSON escape: keep both characters
        out += '\\';
        out += d;
        break;
    }
  }
  return out;
}

wxString CXmlDocument::GetJsonValue(const CXmlElement* element) {
  return element ? DecodeJsonString(element->m_value) : wxString();
}

wxString CXmlDocument::GetJsonChildValue(CXmlElement* parent, const wxString& name) {
  CXmlElement* child = FindChild(parent, name);
  return child ? DecodeJsonString(child->m_value) : wxString();
}
