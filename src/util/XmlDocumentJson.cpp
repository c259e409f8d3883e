// The JSON reader: a one-pass tokenizer into a flat token array, and a walk
// that turns the tokens into elements of the XML document model under a root
// named "JSON". Names and values keep the raw text between the delimiters;
// DecodeJsonString resolves the escapes for callers that use them as text.

#include "util/XmlDocument.h"

#include <algorithm>
#include <climits>

namespace {

// Deletes the tokens of one ParseJSON call on every way out.
struct TokenOwner {
  CJsonTokenArray tokens;
  ~TokenOwner() {
    for (CJsonToken* t : tokens) delete t;
  }
};

inline bool IsHexDigit(wxChar c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

inline bool IsContainer(const CJsonToken* t) {
  return t->m_type == CJsonToken::kObject || t->m_type == CJsonToken::kArray;
}

wxString TokenText(const wxString& json, const CJsonToken* t) {
  if (t->m_start == CJsonToken::kUnset || t->m_end == CJsonToken::kUnset || t->m_end < t->m_start ||
      t->m_end > json.length())
    return wxString();
  return wxString(json.wc_str() + t->m_start, t->m_end - t->m_start);
}

// The converting walk recurses once per nesting level; the tokenizer refuses
// deeper texts, and this guard keeps even a token array that did not come
// from the tokenizer from recursing without bound.
constexpr int kMaxConvertDepth = 2 * kJsonMaxDepth + 16;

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
    if (!IsHexDigit(s[i + k])) return -1;
    v = v * 16 + HexValue(s[i + k]);
  }
  return v;
}

int ConvertTokens(CXmlDocument& doc, const wxString& json, CJsonTokenArray& tokens, int index, int count,
                  CXmlElement* element, int depth);

}  // namespace

void AllocJsonToken(CJsonTokenArray& tokens) {
  if (tokens.size() == tokens.capacity())
    tokens.reserve(tokens.capacity() + std::max<size_t>(16, tokens.size()));
  tokens.push_back(new CJsonToken);
}

int CXmlDocument::ParseJSON(const wxString& json) {
  Clear();
  m_parseError.clear();

  TokenOwner owner;
  CJsonTokenArray& tokens = owner.tokens;
  const wxChar* s = json.wc_str();
  const size_t len = json.length();

  int next = 0;
  int super = -1;
  bool comment = false;
  // Open objects and arrays, innermost last. Every open token lies on the
  // parent chain of the last token taken, so the innermost one is the first
  // open token that walk would meet; keeping them here makes each closing
  // bracket O(1). chainRoot[i] is the top of token i's parent chain.
  std::vector<int> open;
  std::vector<int> chainRoot;

  auto take = [&](int type, size_t start) -> CJsonToken* {
    if (next == INT_MAX) return nullptr;
    if (static_cast<size_t>(next) >= tokens.size()) AllocJsonToken(tokens);
    CJsonToken* t = tokens[next];
    t->m_type = type;
    t->m_start = start;
    t->m_parent = super;
    if (super != -1) {
      CJsonToken* p = tokens[super];
      ++p->m_size;
      t->m_depth = p->m_depth + (IsContainer(p) ? 1 : 0);
      chainRoot.push_back(chainRoot[super]);
    } else {
      t->m_depth = 0;
      chainRoot.push_back(next);
    }
    ++next;
    return t;
  };

  for (size_t pos = 0; pos < len; ++pos) {
    const wxChar c = s[pos];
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
        CJsonToken* t = take(c == '{' ? CJsonToken::kObject : CJsonToken::kArray, pos);
        if (!t) return kJsonInvalid;
        if (t->m_depth >= kJsonMaxDepth) return kJsonTooDeep;
        super = next - 1;
        open.push_back(super);
        break;
      }

      case '}':
      case ']': {
        const int type = c == '}' ? CJsonToken::kObject : CJsonToken::kArray;
        if (next == 0) return kJsonInvalid;
        if (!open.empty()) {
          CJsonToken* t = tokens[open.back()];
          if (t->m_type != type) return kJsonInvalid;
          t->m_end = pos + 1;
          super = t->m_parent;
          open.pop_back();
        } else {
          const CJsonToken* top = tokens[chainRoot[next - 1]];
          if (top->m_type != type || super == -1) return kJsonInvalid;
          // otherwise the bracket is ignored
        }
        break;
      }

      case '"': {
        const size_t start = pos + 1;
        size_t i = start;
        bool closed = false;
        for (; i < len; ++i) {
          const wxChar d = s[i];
          if (d == '"') {
            closed = true;
            break;
          }
          if (d == '\\' && i + 1 < len) {
            ++i;
            switch (s[i]) {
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
                  if (!IsHexDigit(s[i])) return kJsonInvalid;
                --i;
                break;
              }
              default:
                return kJsonInvalid;
            }
          }
        }
        if (!closed) return kJsonIncomplete;
        CJsonToken* t = take(CJsonToken::kString, start);
        if (!t) return kJsonInvalid;
        t->m_end = i;
        pos = i;
        break;
      }

      case ',':
        if (super != -1 && !IsContainer(tokens[super])) super = tokens[super]->m_parent;
        break;

      case ':':
        super = next - 1;
        break;

      case '/':
        comment = true;
        break;

      default: {
        const size_t start = pos;
        size_t i = pos;
        for (; i < len; ++i) {
          const wxChar d = s[i];
          if (d == '\t' || d == '\r' || d == '\n' || d == ' ' || d == ',' || d == ']' || d == '}') break;
          if (d < 32 || d >= 127) return kJsonInvalid;
        }
        CJsonToken* t = take(CJsonToken::kPrimitive, start);
        if (!t) return kJsonInvalid;
        t->m_end = i;
        pos = i - 1;  // the character that ended it is looked at next
        break;
      }
    }
  }

  if (!open.empty()) return kJsonIncomplete;

  m_root.m_name = "JSON";
  JsonTokensToElements(json, tokens, 0, next, &m_root);
  return kJsonOk;
}

int CXmlDocument::JsonTokensToElements(const wxString& json, CJsonTokenArray& tokens, int index, int count,
                                       CXmlElement* element) {
  return ConvertTokens(*this, json, tokens, index, count, element, 0);
}

namespace {

int ConvertTokens(CXmlDocument& doc, const wxString& json, CJsonTokenArray& tokens, int index, int count,
                  CXmlElement* element, int depth) {
  if (count <= 0 || index < 0 || static_cast<size_t>(index) >= tokens.size()) return 0;
  // Never look past the array, whatever count says.
  count = static_cast<int>(std::min<size_t>(static_cast<size_t>(count), tokens.size() - index));
  CJsonToken* t = tokens[index];
  if (!t) return 0;

  switch (t->m_type) {
    case CJsonToken::kPrimitive:
      if (t->m_size == 0 && element) element->m_value = TokenText(json, t);
      return 1;

    case CJsonToken::kString:
      if (element) {
        if (t->m_size != 0)
          element->m_name = TokenText(json, t);
        else
          element->m_value = TokenText(json, t);
      }
      return 1;

    case CJsonToken::kObject: {
      if (depth >= kMaxConvertDepth) return 1;
      int used = 0;
      for (int k = 0; k < t->m_size; ++k) {
        const int left = count - 1 - used;
        if (left <= 0) break;
        const int key = index + 1 + used;
        const bool valueIsArray = left >= 2 && tokens[key + 1]->m_type == CJsonToken::kArray;
        if (valueIsArray) {
          // The array's items become children of this element, named after the key.
          used += ConvertTokens(doc, json, tokens, key, left, nullptr, depth + 1);
          used += ConvertTokens(doc, json, tokens, index + 1 + used, count - 1 - used, element, depth + 1);
        } else {
          CXmlElement* child = CXmlDocument::AddChild(element, wxString(), wxString(), wxString());
          const bool hasValue = tokens[key]->m_size > 0;
          used += ConvertTokens(doc, json, tokens, key, left, child, depth + 1);
          if (hasValue)
            used += ConvertTokens(doc, json, tokens, index + 1 + used, count - 1 - used, child, depth + 1);
        }
      }
      return used + 1;
    }

    case CJsonToken::kArray: {
      if (depth >= kMaxConvertDepth) return 1;
      wxString itemName = "unknown";
      if (t->m_parent >= 0 && static_cast<size_t>(t->m_parent) < tokens.size() &&
          tokens[t->m_parent]->m_type == CJsonToken::kString)
        itemName = TokenText(json, tokens[t->m_parent]);
      int used = 0;
      for (int k = 0; k < t->m_size; ++k) {
        const int left = count - 1 - used;
        if (left <= 0) break;
        CXmlElement* child = CXmlDocument::AddChild(element, itemName, wxString(), wxString());
        used += ConvertTokens(doc, json, tokens, index + 1 + used, left, child, depth + 1);
      }
      return used + 1;
    }

    default:
      return 0;
  }
}

}  // namespace

int CXmlDocument::LoadJSONFile(const wxString& path) {
  Clear();
  if (!wxFile::Exists(path)) return kJsonIncomplete;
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
