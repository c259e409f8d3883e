#include "markup/CssParser.h"

#include "markup/CssFunctions.h"

#include <wx/file.h>
#include <wx/filename.h>
#include <wx/strconv.h>

#include <cwchar>
#include <string>

namespace {

// The punctuation the reader treats apart from letters and digits ("#" and
// "-" are not among them).
bool IsDelimiter(wchar_t c) {
  return c != 0 && std::wcschr(L"{};:()@='\"/,\\!$%&*+.<>?[]^`|~", c) != nullptr;
}

bool IsWhite(wchar_t c) { return c == '\t' || c == '\n' || c == 11 || c == '\r' || c == ' '; }

void TrimEnd(std::wstring& s) {
  size_t end = s.size();
  while (end > 0 && IsWhite(s[end - 1])) --end;
  s.erase(end);
}

void Trim(std::wstring& s) {
  TrimEnd(s);
  size_t start = 0;
  while (start < s.size() && IsWhite(s[start])) ++start;
  s.erase(0, start);
}

std::wstring Trimmed(std::wstring s) {
  Trim(s);
  return s;
}

// Only spaces and tabs (or nothing): an "@" there starts an at-rule.
bool IsBlank(const std::wstring& s) {
  for (wchar_t c : s)
    if (c != ' ' && c != '\t') return false;
  return true;
}

wxString ToWx(const std::wstring& s) { return wxString(s); }

enum class Next { kSelector, kValue, kAtHeader };

struct AtRule {
  const wchar_t* name;
  Next next;
};

// Searched in order; the text after "@" must begin with the name (with case).
// The first eleven are the at-rules the rule model knows; the rest keep the
// blocks of newer at-rules whole for the writer: the ones whose block is a
// declaration list read like a rule, the others like @media.
const AtRule kAtRules[] = {
    {L"page", Next::kSelector},
    {L"font-face", Next::kSelector},
    {L"charset", Next::kValue},
    {L"import", Next::kValue},
    {L"namespace", Next::kValue},
    {L"media", Next::kAtHeader},
    {L"-webkit-keyframes", Next::kAtHeader},
    {L"-moz-keyframes", Next::kAtHeader},
    {L"-o-keyframes", Next::kAtHeader},
    {L"-ms-keyframes", Next::kAtHeader},
    {L"keyframes", Next::kAtHeader},
    {L"property", Next::kSelector},
    {L"counter-style", Next::kSelector},
    {L"font-palette-values", Next::kSelector},
    {L"position-try", Next::kSelector},
    {L"view-transition", Next::kSelector},
    {L"-ms-viewport", Next::kSelector},
    {L"viewport", Next::kSelector},
};

// A sub-value that only the token text has: an empty one, as a blank before
// a "!" that directly follows a word would give. A NUL never comes from the
// text (Parse reads it as U+FFFD).
const std::wstring kTokenOnly(1, L'\0');

bool IsNameChar(wchar_t c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
         c >= 0x80;
}

}  // namespace

wxString CCssRule::GetValue(const wxString& property) const {
  int index = names.Index(property, true);
  return index == wxNOT_FOUND ? wxString() : values[index];
}

bool CCssRule::HasProperty(const wxString& property) const {
  return names.Index(property, true) != wxNOT_FOUND;
}

bool CCssParser::ParseFile(const wxString& path) {
  if (!wxFileName::FileExists(path)) return false;
  wxFile file;
  if (!file.Open(path, wxFile::read)) return false;
  wxFileOffset length = file.Length();
  if (length < 0 || static_cast<unsigned long long>(length) > kMaxFileBytes) return false;
  std::string bytes(static_cast<size_t>(length), '\0');
  if (length > 0 && file.Read(bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) return false;

  wxString text;
  const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
  size_t n = bytes.size();
  if (n >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF) {
    text = wxString::FromUTF8(bytes.data() + 3, n - 3);
  } else if (n >= 2 && b[0] == 0xFF && b[1] == 0xFE) {
    wxMBConvUTF16LE conv;
    text = wxString(bytes.data() + 2, conv, n - 2);
  } else if (n >= 2 && b[0] == 0xFE && b[1] == 0xFF) {
    wxMBConvUTF16BE conv;
    text = wxString(bytes.data() + 2, conv, n - 2);
  } else {
    text = wxString::FromUTF8(bytes.data(), n);
    if (text.empty() && n > 0) text = wxString(bytes.data(), wxConvISO8859_1, n);
  }
  const int slash = path.Find('/', true);
  m_baseFolder = slash == wxNOT_FOUND ? wxString() : path.Left(slash + 1);
  return Parse(text);
}

void CCssParser::RebuildIndex() {
  m_index.clear();
  for (size_t r = 0; r < m_rules.size(); ++r) m_index.emplace(m_rules[r].selector.Lower().ToStdWstring(), r);
  m_indexValid = true;
}

CCssRule* CCssParser::FindRule(const wxString& selector) {
  for (CCssRule& rule : m_rules)
    if (rule.selector.IsSameAs(selector, false)) return &rule;
  return nullptr;
}

const CCssRule* CCssParser::FindRule(const wxString& selector) const {
  for (const CCssRule& rule : m_rules)
    if (rule.selector.IsSameAs(selector, false)) return &rule;
  return nullptr;
}

void CCssParser::AddDeclaration(const wxString& selector, const wxString& name, const wxString& value,
                                const wxString& media) {
  if (media != "standard") return;
  if (!m_indexValid) RebuildIndex();
  std::wstring key = selector.Lower().ToStdWstring();
  auto found = m_index.find(key);
  if (found == m_index.end()) {
    if (m_rules.size() >= kMaxRules || m_declarationCount >= kMaxTotalDeclarations) return;
    m_index.emplace(std::move(key), m_rules.size());
    CCssRule rule;
    rule.selector = selector;
    rule.names.Add(name);
    rule.values.Add(value);
    m_rules.push_back(std::move(rule));
    ++m_declarationCount;
    return;
  }
  CCssRule& rule = m_rules[found->second];
  const int index = rule.names.Index(name, true);
  if (index != wxNOT_FOUND) {
    rule.values[index] = value;
  } else if (rule.names.size() < kMaxDeclarations && m_declarationCount < kMaxTotalDeclarations) {
    ++m_declarationCount;
    rule.names.Add(name);
    rule.values.Add(value);
  }
}

void CCssParser::ExpandBackground(const wxString& selector, const wxString& value, const wxString& media,
                                  bool rgbaIsColour) {
  // The pieces are the value's words, but a function such as url(...) or
  // rgba(...) stays whole: an image path or a data address may hold blanks.
  wxString position;
  wxArrayString pieces;
  SplitCssValue(value, pieces);
  for (const wxString& piece : pieces) {
    if (piece.Contains("url(")) {
      AddDeclaration(selector, "background-image", piece, media);
    } else if (piece.Contains("#") || (rgbaIsColour && piece.Contains("rgba"))) {
      AddDeclaration(selector, "background-color", piece, media);
    } else if (piece == "none") {
      AddDeclaration(selector, "background-image", "none", media);
      AddDeclaration(selector, "background-color", "transparent", media);
    } else if (piece.Contains("repeat")) {
      AddDeclaration(selector, "background-repeat", piece, media);
    } else if (piece != "fixed" && piece != "scroll") {
      position += " " + piece;
    } else {
      AddDeclaration(selector, "background-attachment", piece, media);
    }
  }
  position.Trim(true).Trim(false);
  if (!position.empty()) AddDeclaration(selector, "background-position", position, media);
}

void CCssParser::ParseDeclarations(const wxString& selector, const wxString& text) {
  for (wxString piece : wxSplit(text, ';', 0)) {
    piece.Trim(true).Trim(false);
    if (piece.empty()) continue;
    wxArrayString parts = wxSplit(piece, ':', 0);
    if (parts.size() != 2) continue;
    wxString name = parts[0], value = parts[1];
    name.Trim(true).Trim(false);
    value.Trim(true).Trim(false);
    if (name == "background")
      ExpandBackground(selector, value, "standard", false);
    else
      AddDeclaration(selector, name, value, "standard");
  }
}

void CCssParser::AddToken(int kind, const std::wstring& text) {
  if (!m_keepStructure) return;
  CCssToken token;
  token.kind = kind;
  token.text = ToWx(Trimmed(text));
  m_tokens.push_back(std::move(token));
}

bool CCssParser::Parse(const wxString& input) {
  std::wstring text = input.ToStdWstring();
  // As CSS itself does, NUL reads as the replacement character.
  for (wchar_t& c : text)
    if (c == 0) c = 0xFFFD;
  const size_t n = text.size();
  m_sourceLength = n > 0x7fffffff ? 0x7fffffff : static_cast<int>(n);

  enum State { kSelector, kProperty, kValue, kString, kComment, kAtHeader };
  State state = kSelector;
  State returnState = kSelector;
  std::wstring selector, property, subValue, value, string, header;
  std::vector<std::wstring> subValues;
  // Headers of the at-blocks around the current one, restored when it ends.
  std::vector<std::wstring> outerHeaders;
  wchar_t closing = 0;
  bool quoted = false;
  bool invalidAtRule = false;
  selector.reserve(4096);
  property.reserve(128);
  subValue.reserve(1024);
  string.reserve(1024);

  auto popHeader = [&]() {
    if (outerHeaders.empty()) {
      header.clear();
    } else {
      header = std::move(outerHeaders.back());
      outerHeaders.pop_back();
    }
  };
  // The value for the rule model and the text of its token.
  std::wstring tokenValue;
  auto assembleValue = [&]() {
    TrimEnd(subValue);
    if (!subValue.empty()) subValues.push_back(subValue);
    subValue.clear();
    value.clear();
    tokenValue.clear();
    for (const std::wstring& part : subValues) {
      if (part != kTokenOnly) value += part + L" ";
      tokenValue += part == kTokenOnly ? std::wstring(L" ") : part + L" ";
    }
    TrimEnd(value);
    TrimEnd(tokenValue);
  };
  auto endValue = [&]() {
    if (header.empty()) header = L"standard";
    Trim(header);
    Trim(selector);
    Trim(property);
    for (wchar_t& c : property) c = static_cast<wchar_t>(wxTolower(c));
    assembleValue();
    AddToken(CCssToken::kValue, tokenValue);
    if (value.find(L"data:image") == std::wstring::npos) {
      const wxString media = ToWx(header), name = ToWx(property), wxValue = ToWx(value);
      wxArrayString parts = wxSplit(ToWx(selector), ',', 0);
      if (!selector.empty() && selector.back() == ',') parts.pop_back();
      for (wxString part : parts) {
        part.Trim(true).Trim(false);
        if (property == L"background")
          ExpandBackground(part, wxValue, media, true);
        else
          AddDeclaration(part, name, wxValue, media);
      }
    }
    property.clear();
    subValues.clear();
    value.clear();
  };
  auto closeRule = [&]() {
    AddToken(CCssToken::kRuleEnd, selector);
    selector.clear();
    invalidAtRule = false;
    // What was read of a declaration the rule did not finish stays with it.
    property.clear();
    subValue.clear();
    subValues.clear();
    state = kSelector;
  };

  for (size_t i = 0; i < n; ++i) {
    const wchar_t c = text[i];
    const wchar_t next = i + 1 < n ? text[i + 1] : 0;
    switch (state) {
      case kSelector:
        if (c == '/' && next == '*') {
          returnState = kSelector;
          state = kComment;
          ++i;
        } else if (c == '@' && IsBlank(selector)) {
          const AtRule* found = nullptr;
          for (const AtRule& rule : kAtRules) {
            if (text.compare(i + 1, std::wcslen(rule.name), rule.name) == 0) {
              found = &rule;
              break;
            }
          }
          std::wstring name;
          Next target = Next::kAtHeader;
          if (found) {
            name = found->name;
            target = found->next;
          } else {
            // Any other named at-rule is a block of rules or a statement.
            for (size_t k = i + 1; k < n && IsNameChar(text[k]); ++k) name += text[k];
          }
          if (name.empty()) {
            selector = L"@";
            invalidAtRule = true;
            break;
          }
          if (target == Next::kAtHeader) {
            outerHeaders.push_back(header);
            header = L"@" + name;
            state = kAtHeader;
          } else {
            selector = L"@" + name;
            state = target == Next::kValue ? kValue : kSelector;
          }
          invalidAtRule = false;
          i += name.size();
        } else if (c == '\'' || c == '"') {
          string.assign(1, c);
          closing = c;
          returnState = kSelector;
          state = kString;
        } else if (c == ';' && invalidAtRule) {
          // Dropped; the flag stays until the rule closes, so that the
          // selector reads the same when written and read again.
        } else if (c == ',') {
          Trim(selector);
          selector += ',';
        } else if (c == '{') {
          AddToken(CCssToken::kRuleStart, selector);
          state = kProperty;
        } else if (c == '}') {
          AddToken(CCssToken::kAtBlockEnd, header);
          popHeader();
          selector.clear();
        } else if (IsWhite(c)) {
          if (!selector.empty() && !IsWhite(selector.back()) && selector.back() != ',') selector += c;
        } else {
          // A "*" directly before "#", ".", ":" or "[" goes ("*.x" is ".x"),
          // also when a comment stood between them.
          if (c == '#' || c == '.' || c == ':' || c == '[')
            while (!selector.empty() && selector.back() == '*') selector.pop_back();
          // A name after the "@" of an unknown at-rule, from which a dropped
          // ";" or comment kept it apart, stays apart: written as "@media"
          // it would read as an at-rule.
          if (invalidAtRule && selector == L"@" && IsNameChar(c)) selector += L' ';
          selector += c;
        }
        break;

      case kProperty:
        if (c == '/') {
          if (next == '*' && property.empty()) {
            returnState = kProperty;
            state = kComment;
            ++i;
          }
        } else if (c == ';') {
          property.clear();
        } else if (c == ':' || (c == '=' && !property.empty())) {
          AddToken(CCssToken::kProperty, property);
          state = kValue;
        } else if (c == '\\') {
          property += c;
        } else if (c == '}') {
          AddToken(CCssToken::kRuleEnd, selector);
          selector.clear();
          property.clear();
          invalidAtRule = false;
          state = kSelector;
        } else if (!IsDelimiter(c) && !IsWhite(c)) {
          property += c;
        }
        break;

      case kValue:
        if (c == '!') {
          Trim(subValue);
          const bool glued = !subValue.empty();
          subValues.push_back(subValue);
          // "red!important" is stored as "red !important", but its token
          // reads "red  !important" like the spaced form, so that reading
          // the writer's output gives the same token again.
          if (glued) subValues.push_back(kTokenOnly);
          subValue = L"!";
        } else if (c == '\'' || c == '"' || c == '(') {
          string.assign(1, c);
          closing = c == '(' ? L')' : c;
          returnState = kValue;
          state = kString;
        } else if (c == '/' && next == '*') {
          returnState = kValue;
          state = kComment;
          ++i;
        } else if ((c == ';' || c == '}') &&
                   (selector == L"@charset" || selector == L"@namespace" || selector == L"@import")) {
          // The statement is kept for the writer only. A "}" ends it too and
          // is then read at selector level.
          assembleValue();
          AddToken(CCssToken::kAtStatement, tokenValue.empty() ? selector : selector + L" " + tokenValue);
          subValues.clear();
          value.clear();
          selector.clear();
          state = kSelector;
          if (c == '}') --i;
        } else if (c == ';') {
          state = kProperty;
          if (!selector.empty()) {
            endValue();
          } else {
            // Without a selector nothing is stored; the declaration must not
            // run into the next one either.
            property.clear();
            subValue.clear();
            subValues.clear();
          }
        } else if (c == '}') {
          if (!selector.empty()) endValue();
          closeRule();
        } else {
          subValue += c;
          if (IsWhite(c)) {
            TrimEnd(subValue);
            if (!subValue.empty()) subValues.push_back(subValue);
            subValue.clear();
          }
        }
        break;

      case kString:
        if (closing == ')') {
          if ((c == '\t' || c == '\n' || c == '\r') && !quoted) break;
          if (c == '\'' || c == '"') quoted = !quoted;
        }
        string += c;
        if (c == closing && !quoted) {
          if (!m_keepStructure && property != L"content" &&
              string.find_first_of(L" \t\r\n") != std::wstring::npos) {
            if (closing == '\'' || closing == '"') {
              string = string.substr(1, string.size() - 2);
            } else if (string.size() > 3 && (string[1] == '\'' || string[1] == '"')) {
              string.erase(string.size() - 2, 1);
              string.erase(1, 1);
            }
          }
          state = returnState;
          if (state == kValue)
            subValue += string;
          else
            selector += string;
          string.clear();
        }
        break;

      case kComment:
        if (c == '*' && next == '/') {
          ++i;
          state = returnState;
        }
        break;

      case kAtHeader:
        if (c == '/' && next == '*') {
          returnState = kAtHeader;
          state = kComment;
          ++i;
        } else if (c == '{') {
          AddToken(CCssToken::kAtBlockStart, header);
          state = kSelector;
        } else if (c == ';') {
          // A statement such as "@layer base, theme;"
          AddToken(CCssToken::kAtStatement, header);
          popHeader();
          state = kSelector;
        } else if (c == ',') {
          Trim(header);
          header += ',';
        } else if (IsDelimiter(c)) {
          header += c;
        } else if (IsWhite(c)) {
          if (!header.empty() && !IsWhite(header.back()) && header.back() != ',') header += c;
        } else {
          header += c;
        }
        break;
    }
  }
  return true;
}
