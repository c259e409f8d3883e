// CCssParser::Format: the token list printed again in one of three layouts.

#include "markup/CssFunctions.h"
#include "markup/CssParser.h"

namespace {

const char* const kBreak = "\r\n";
const char* const kIndent = "   ";

wxString TrimmedCss(const wxString& text) {
  size_t start = 0, end = text.length();
  while (start < end && IsCssWhiteSpace(text[start])) ++start;
  while (end > start && IsCssWhiteSpace(text[end - 1])) --end;
  return text.Mid(start, end - start);
}

// A selector list with a line break after each comma that is not inside a
// quoted string.
wxString SplitSelectorList(const wxString& selector) {
  wxString out;
  out.reserve(selector.length() + 16);
  wxUniChar quote = 0;
  for (wxUniChar c : selector) {
    out += c;
    if (quote != 0) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == ',') {
      out += kBreak;
    }
  }
  return out;
}

}  // namespace

wxString CCssParser::Format(int mode) const {
  wxString out;
  if (m_sourceLength > 0) out.reserve(m_sourceLength);

  // Mode 0 writes the declarations of a rule one per line: a property is held
  // until its value arrives, so a value is never split, not even at a ";"
  // inside a string or url(...).
  bool inRule = false;
  bool pendingDeclaration = false;
  wxString declaration;
  auto flush = [&]() {
    if (!pendingDeclaration) return;
    const wxString part = TrimmedCss(declaration);
    if (!part.empty()) out << kIndent << part << ";" << kBreak;
    declaration.clear();
    pendingDeclaration = false;
  };
  // Modes 1 and 2: a property left without a value is ended before the next
  // token, so that reading the output again gives the same tokens.
  bool openProperty = false;

  for (const CCssToken& token : m_tokens) {
    const wxString& text = token.text;
    if (mode == 0) {
      switch (token.kind) {
        case CCssToken::kAtBlockStart:
          flush();
          out << text << " {" << kBreak;
          break;
        case CCssToken::kAtBlockEnd:
          flush();
          out << "}" << kBreak;
          break;
        case CCssToken::kRuleStart:
          flush();
          out << SplitSelectorList(text) << " {" << kBreak;
          inRule = true;
          break;
        case CCssToken::kRuleEnd:
          flush();
          out << "}" << kBreak;
          inRule = false;
          break;
        case CCssToken::kProperty:
          if (inRule) {
            flush();
            declaration = text + ": ";
            pendingDeclaration = true;
          } else {
            out << kIndent << text << ": ";
          }
          break;
        case CCssToken::kValue:
          if (inRule && pendingDeclaration) {
            declaration << text;
            flush();
          } else {
            out << text << ";" << kBreak;
          }
          break;
        case CCssToken::kAtStatement:
          flush();
          out << text << ";" << kBreak;
          break;
      }
      continue;
    }

    if (openProperty && token.kind != CCssToken::kValue && token.kind != CCssToken::kRuleEnd) out << ";";
    openProperty = false;
    const bool lines = mode == 1;
    switch (token.kind) {
      case CCssToken::kAtBlockStart:
        out << text << (lines ? " {" : "{");
        if (lines) out << kBreak;
        break;
      case CCssToken::kAtBlockEnd:
        out << "}";
        if (lines) out << kBreak;
        break;
      case CCssToken::kRuleStart:
        out << text << (lines ? " {" : "{");
        break;
      case CCssToken::kRuleEnd:
        out << (lines ? " }" : "}");
        if (lines) out << kBreak;
        break;
      case CCssToken::kProperty:
        out << (lines ? " " : "") << text << ":";
        openProperty = true;
        break;
      case CCssToken::kValue:
        out << text << ";";
        break;
      case CCssToken::kAtStatement:
        out << text << ";";
        if (lines) out << kBreak;
        break;
    }
  }
  flush();
  return out;
}
