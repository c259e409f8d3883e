#include "markup/JavaScriptMinify.h"

#include <cwchar>
#include <vector>

namespace {

// Characters that form a different operator (or a comment) when joined with
// the same kind: "+ +", "- -", "/ /", "* /".
bool IsNoJoin(int c) { return c == '*' || c == '+' || c == '-' || c == '/'; }

bool IsOneOf(int c, const char* set) {
  if (c <= 0 || c > 127) return false;
  for (; *set; ++set)
    if (*set == c) return true;
  return false;
}

bool IsQuote(int c) { return c == '"' || c == '\'' || c == '`'; }

// Keywords after which a slash opens a regular expression: none of them can
// end an expression.
bool IsKeywordBeforeExpression(const std::wstring& word) {
  static const wchar_t* const keywords[] = {L"return", L"typeof", L"instanceof", L"in", L"new", L"delete",
                                            L"void",   L"throw",  L"case",       L"do", L"else"};
  for (const wchar_t* k : keywords)
    if (word == k) return true;
  return false;
}

}  // namespace

CJavaScriptMinify::CJavaScriptMinify() = default;

CJavaScriptMinify::~CJavaScriptMinify() = default;

bool CJavaScriptMinify::IsWordChar(int c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$' ||
         c == '\\' || c > 126;
}

int CJavaScriptMinify::ReadRaw() {
  if (m_lookAhead != kNone) {
    const int c = m_lookAhead;
    m_lookAhead = kNone;
    return c;
  }
  if (m_position >= m_input.size()) return kEnd;
  return static_cast<int>(m_input[m_position++]);
}

namespace {
int Normalise(int c) {
  if (c >= 32 || c == '\n' || c < 0) return c;
  return c == '\r' ? '\n' : ' ';
}
}  // namespace

int CJavaScriptMinify::ReadChar() { return Normalise(ReadRaw()); }

int CJavaScriptMinify::PeekChar() {
  m_lookAhead = ReadRaw();
  return Normalise(m_lookAhead);
}

bool CJavaScriptMinify::IsDigitAhead() {
  const int c = m_lookAhead != kNone ? Normalise(m_lookAhead) : PeekChar();
  return c >= '0' && c <= '9';
}

bool CJavaScriptMinify::InputContinuesWith(const wchar_t* text) const {
  return m_lookAhead == kNone && m_input.compare(m_position, wcslen(text), text) == 0;
}

int CJavaScriptMinify::SkipLineComment() {
  for (;;) {
    const int c = ReadRaw();
    if (c == kEnd) return kEnd;
    if (IsLineTerminator(c)) return '\n';
  }
}

int CJavaScriptMinify::ReadSignificant() {
  int c = ReadChar();
  if (c == '/') {
    const int after = PeekChar();
    if (after == '/') {
      m_lookAhead = kNone;
      c = SkipLineComment();
    } else if (after == '*') {
      m_lookAhead = kNone;
      bool star = false;
      bool lineBreak = false;
      for (;;) {
        const int k = ReadRaw();
        if (k == kEnd) {
          c = kEnd;
          break;
        }
        if (star && k == '/') {
          // A comment that spans lines ends a statement where a line break would.
          c = lineBreak ? '\n' : ' ';
          break;
        }
        star = k == '*';
        if (IsLineTerminator(k)) lineBreak = true;
      }
    }
  } else if ((c == '<' && InputContinuesWith(L"!--")) ||
             (c == '-' && m_lineStart && InputContinuesWith(L"->"))) {
    // The comments that scripts inside HTML comments use: "<!--" anywhere
    // and "-->" first on a line run to the end of the line.
    c = SkipLineComment();
  }
  if (c == '\n')
    m_lineStart = true;
  else if (c != ' ')
    m_lineStart = false;
  m_beforeLast = m_last;
  m_last = c;
  return c;
}

int CJavaScriptMinify::BreakAfterLiteral(int c) const {
  // A string cut off right after a line continuation written "\\" CR: a line
  // feed would join that CR to a continuation, so the break is a CR too.
  if (c == '\n' && m_keepBreak && !m_output.empty() && m_output.back() == '\r') return '\r';
  return c;
}

bool CJavaScriptMinify::CopyRaw(int& c) {
  c = ReadRaw();
  if (c == kEnd) {
    m_current = kEnd;
    return false;
  }
  m_output += static_cast<wchar_t>(c);
  return true;
}

void CJavaScriptMinify::CopyQuoted() {
  const int quote = m_current;
  if (quote == '`') {
    CopyTemplate();
    return;
  }
  m_output += static_cast<wchar_t>(quote);
  m_lineStart = false;
  for (;;) {
    const int c = ReadRaw();
    if (c == kEnd) {
      m_current = kEnd;
      return;
    }
    if (c == quote) {
      m_current = quote;
      return;
    }
    if (c == '\n' || c == '\r') {
      // A string cannot hold a line break: the literal ends here unclosed and
      // the line break stays, so the next line is read as it was.
      m_current = '\n';
      m_keepBreak = true;
      m_lineStart = true;
      m_prev = quote;
      m_prevRegexEnd = false;
      return;
    }
    m_output += static_cast<wchar_t>(c);
    if (c == '\\') {
      int escaped = 0;
      if (!CopyRaw(escaped)) return;
      if (escaped == '\r') {  // a line continuation written with CR LF
        const int lf = ReadRaw();
        if (lf == '\n')
          m_output += L'\n';
        else
          m_lookAhead = lf;
      }
    }
  }
}

void CJavaScriptMinify::CopyTemplate() {
  // Everything up to the template's own closing grave accent is copied as
  // written. The scan only finds that end: it follows substitutions "${...}"
  // (with their braces, strings, comments and regular expressions) and the
  // templates nested in them, on a stack rather than by recursion.
  constexpr int kText = -1;  // template text; otherwise the brace depth of a substitution
  std::vector<int> stack{kText};
  m_lineStart = false;
  int prev = '{';  // last significant character inside a substitution
  m_output += L'`';
  for (;;) {
    int c = ReadRaw();
    if (c == kEnd) {
      m_current = kEnd;
      return;
    }
    if (stack.back() == kText) {
      if (c == '`') {
        stack.pop_back();
        if (stack.empty()) {
          m_current = '`';
          return;
        }
        m_output += L'`';
        prev = '`';
        continue;
      }
      m_output += static_cast<wchar_t>(c);
      if (c == '\\') {
        int escaped = 0;
        if (!CopyRaw(escaped)) return;
      } else if (c == '$') {
        const int brace = ReadRaw();
        if (brace == '{') {
          m_output += L'{';
          stack.push_back(0);
          prev = '{';
        } else {
          m_lookAhead = brace;
        }
      }
      continue;
    }
    // Inside a substitution.
    m_output += static_cast<wchar_t>(c);
    if (c == '`') {
      stack.push_back(kText);
    } else if (c == '{') {
      ++stack.back();
      prev = c;
    } else if (c == '}') {
      if (stack.back() == 0)
        stack.pop_back();  // back in the template's text
      else
        --stack.back();
      prev = c;
    } else if (c == '"' || c == '\'') {
      for (;;) {
        int k = 0;
        if (!CopyRaw(k)) return;
        if (k == c || k == '\n' || k == '\r') break;
        if (k == '\\') {
          int escaped = 0;
          if (!CopyRaw(escaped)) return;
        }
      }
      prev = c;
    } else if (c == '/') {
      const int after = ReadRaw();
      if (after == kEnd) {
        m_current = kEnd;
        return;
      }
      if (after == '/' || after == '*') {
        m_output += static_cast<wchar_t>(after);
        bool star = false;
        for (;;) {
          int k = 0;
          if (!CopyRaw(k)) return;
          if (after == '/' ? IsLineTerminator(k) : (star && k == '/')) break;
          star = k == '*';
        }
      } else if (!IsWordChar(prev) && !IsOneOf(prev, ")].\"'`")) {
        m_lookAhead = after;
        bool inClass = false;
        for (;;) {
          int k = 0;
          if (!CopyRaw(k)) return;
          if (IsLineTerminator(k)) break;
          if (k == '\\') {
            int escaped = 0;
            if (!CopyRaw(escaped)) return;
          } else if (inClass) {
            inClass = k != ']';
          } else if (k == '[') {
            inClass = true;
          } else if (k == '/') {
            break;
          }
        }
        prev = ')';  // what follows a regular expression divides
      } else {
        m_lookAhead = after;
        prev = '/';
      }
    } else if (c > ' ') {
      prev = c;
    }
  }
}

void CJavaScriptMinify::CopyRegex() {
  if (m_current != ' ') {
    m_output += static_cast<wchar_t>(BreakAfterLiteral(m_current));
    if (m_current == '\n') {
      m_keepBreak = false;
    } else {
      m_prev = m_current;
      m_prevRegexEnd = false;
    }
    // "/ /re/" and "* /re/" keep their blank: "//" would open a comment.
    if (m_current == '/' || m_current == '*') m_output += L' ';
  }
  m_output += L'/';
  m_regexEnd = false;
  m_lineStart = false;
  bool inClass = false;
  for (;;) {
    int c = ReadRaw();
    if (c == kEnd) {
      m_current = kEnd;
      return;
    }
    if (c == '\\') {
      m_output += L'\\';
      c = ReadRaw();
      if (c == kEnd) {
        m_current = kEnd;
        return;
      }
    } else if (inClass) {
      inClass = c != ']';
    } else if (c == '[') {
      inClass = true;
    } else if (c == '/') {
      m_current = '/';
      m_regexEnd = true;
      return;
    }
    if (IsLineTerminator(c)) {
      // A regular expression cannot hold a line break: it ends here unclosed
      // and the line break stays.
      m_current = '\n';
      m_keepBreak = true;
      m_lineStart = true;
      m_prev = '/';
      m_prevRegexEnd = true;
      return;
    }
    m_output += static_cast<wchar_t>(c);
  }
}

bool CJavaScriptMinify::IsRegexContext() const {
  int c = m_current;
  bool regexEnd = m_regexEnd;
  const bool pending = c != ' ' && c != '\n';  // the current character is not written yet
  if (!pending) {
    // Blanks and line breaks do not change the reading: what counts is the
    // last significant character written.
    c = m_prev;
    regexEnd = m_prevRegexEnd;
    if (c == 0) return true;  // start of the text
  }
  if (regexEnd) return false;
  size_t end = m_output.size();
  if (!pending)
    while (end > 0 && (m_output[end - 1] == ' ' || m_output[end - 1] == '\n')) --end;
  if (IsWordChar(c)) {
    constexpr size_t kLongestKeyword = 10;
    size_t start = end;
    while (start > 0 && end - start <= kLongestKeyword && IsWordChar(m_output[start - 1])) --start;
    if (start > 0 && (IsWordChar(m_output[start - 1]) || m_output[start - 1] == '.')) return false;
    std::wstring word = m_output.substr(start, end - start);
    if (pending) word += static_cast<wchar_t>(c);
    return IsKeywordBeforeExpression(word);
  }
  if (c == '+' || c == '-') {
    // "a++ /b" divides; "a + /b/" and "a+ ++/b" hold a regular expression:
    // an even run of the sign ends in a postfix operator.
    size_t run = pending ? 1 : 0;
    for (size_t i = end; i > 0 && m_output[i - 1] == static_cast<wchar_t>(c); --i) ++run;
    return run % 2 == 1;
  }
  return !IsOneOf(c, ")].\"'`");
}

bool CJavaScriptMinify::OutputEndsWithInteger() const {
  size_t start = m_output.size();
  while (start > 0 && IsWordChar(m_output[start - 1])) --start;
  if (start == m_output.size() || (start > 0 && m_output[start - 1] == '.')) return false;
  if (m_output[start] < '0' || m_output[start] > '9') return false;
  for (size_t i = start; i < m_output.size(); ++i)
    if ((m_output[i] < '0' || m_output[i] > '9') && m_output[i] != '_') return false;
  return true;
}

void CJavaScriptMinify::Step(int mode) {
  if (mode == 1) {
    m_output += static_cast<wchar_t>(BreakAfterLiteral(m_current));
    if (m_current == '\n') {
      m_keepBreak = false;
    } else if (m_current != ' ') {
      m_prev = m_current;
      m_prevRegexEnd = m_regexEnd;
    }
    if ((m_beforeLast == ' ' || m_beforeLast == '\n') && IsNoJoin(m_current) && IsNoJoin(m_next))
      m_output += static_cast<wchar_t>(m_beforeLast);
    else if (m_current == '<' && m_next == '!')
      m_output += L' ';  // "<!--" would open a comment line
    else if (m_current == '-' && m_next == '>' && (m_beforeLast == ' ' || m_beforeLast == '\n'))
      m_output += L' ';  // and so would "-->" first on a line
    else if (m_current == '.' && m_next >= '0' && m_next <= '9' &&
             (m_beforeLast == ' ' || m_beforeLast == '\n'))
      m_output += L' ';  // ". 1" is no number
  }
  if (mode <= 2) {
    m_current = m_next;
    m_regexEnd = false;
    if (IsQuote(m_current)) CopyQuoted();
  }
  for (;;) {
    m_next = ReadSignificant();
    if (m_next != '/' || m_current == kEnd || !IsRegexContext()) break;
    CopyRegex();
  }
}

wxString CJavaScriptMinify::Minify(const wxString& text) {
  m_input = text.ToStdWstring();
  m_output.reserve(m_output.size() + m_input.size());
  m_position = 0;
  m_lookAhead = kNone;
  m_last = m_beforeLast = 0;
  m_prev = 0;
  m_prevRegexEnd = m_regexEnd = m_keepBreak = false;
  m_lineStart = true;
  m_current = '\n';
  if (m_input.compare(0, 2, L"#!") == 0) SkipLineComment();  // the first line names an interpreter
  Step(3);
  while (m_current != kEnd) {
    const int c = m_current;
    const int n = m_next;
    int mode;
    if (c == ' ') {
      if (IsWordChar(n) || (n == '.' && OutputEndsWithInteger()))
        mode = 1;
      else if (n == '/' && !m_output.empty() && m_output.back() == '/')
        mode = 1;  // a regular expression's end and a division: "//" would open a comment
      else
        mode = 2;
    } else if (c == '\n') {
      if (n == ' ' || (m_keepBreak && n == '\n'))
        mode = 3;
      else if (m_keepBreak || IsWordChar(n) || IsOneOf(n, "{[(+-!~*\"'`#@/"))
        mode = 1;
      else if (n == '>' && m_output.size() >= 2 && m_output.compare(m_output.size() - 2, 2, L"--") == 0)
        mode = 1;  // "-->" would open a comment line
      else if (n == '.' && (OutputEndsWithInteger() || IsDigitAhead()))
        mode = 1;  // "a\n.5" is two statements
      else
        mode = 2;
    } else if (n == ' ') {
      mode = (IsWordChar(c) || m_regexEnd) ? 1 : 3;
    } else if (n == '\n') {
      mode = (IsWordChar(c) || m_regexEnd || IsOneOf(c, "}])+-\"'`")) ? 1 : 3;
    } else {
      mode = 1;
    }
    Step(mode);
  }
  return wxString(m_output);
}
