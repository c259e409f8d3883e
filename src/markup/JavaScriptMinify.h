#pragma once
// CJavaScriptMinify: shrinks script text at publish time. It deletes
// comments, drops white space that no token needs and collapses line breaks,
// in one forward pass with a look-ahead of a few characters and without
// parsing the language. String, template and regular-expression literals are
// copied exactly as written. The output begins with a line feed when the text
// begins with a word, a bracket, a sign, a quote or a regular expression.
//
// What the output keeps so that it still parses, and parses the same way:
// - a blank between two word characters (identifiers, keywords, numbers), in
//   "+ +", "- -", "+ ++", "/ /", "< !" and "- >", between an integer and a dot
//   ("1 .x") and between a dot and a digit (". 1");
// - a line break wherever a statement could end there without a semicolon
//   ("return\nx", "a\n++b", "a\n(b)", "x = y\n/re/..."), and after a string or
//   regular expression that a line break cut off;
// - a block comment that spans lines becomes a line break, not a blank.
// A slash opens a regular expression at the start of the text and after any
// punctuator other than ")", "]" and ".", after a closing "}" and after the
// keywords that cannot end an expression (return, typeof, ...); after a
// word, ")", "]", a literal or a postfix "++"/"--" it divides. A line break
// between does not change that reading, as in the language itself.
// "<!--" and, first on a line, "-->" start comments to the end of the line,
// as in scripts embedded in HTML; "a < !--b" keeps its blank. An interpreter
// line "#!..." that opens the text goes like a comment.
// A template literal is copied whole up to its own closing grave accent,
// substitutions and templates nested in them included.
// Input the language would reject is copied through without harm: a string or
// regular expression ends at a line break, and a literal or comment left open
// at the end of the text stops there with all that was read written out (an
// open comment is dropped). A zero character is an ordinary character.

#include <wx/string.h>

#include <string>

class CJavaScriptMinify {
 public:
  CJavaScriptMinify();
  virtual ~CJavaScriptMinify();

  // The minified text. One object minifies one text: its output is not
  // cleared between calls.
  wxString Minify(const wxString& text);

 private:
  static bool IsWordChar(int c);
  // The next input character: a carriage return as a line feed, any other
  // control character as a blank; kEnd at (and after) the end.
  int ReadChar();
  // The next input character as written (for literals).
  int ReadRaw();
  // Reads one character as written into `c` and appends it to the output; at
  // the end of the text makes the current character the end and answers false.
  bool CopyRaw(int& c);
  // Reads one character ahead; returns it as ReadChar would.
  int PeekChar();
  // Whether the character ahead (read into the look-ahead) is a digit.
  bool IsDigitAhead();
  // The next character with comments taken out: a line comment leaves its
  // line break, a block comment one blank (a line feed if it spans lines).
  int ReadSignificant();
  // Skips the rest of a line comment; returns the line feed that ends it, or
  // kEnd.
  int SkipLineComment();
  // Whether the input after the character just read begins with the text.
  bool InputContinuesWith(const wchar_t* text) const;
  // 1: write the current character, 2: drop it, 3: drop the next one.
  void Step(int mode);

  // Copies the string or template literal the current quote opens.
  void CopyQuoted();
  void CopyTemplate();
  // Copies the regular expression the next slash opens.
  void CopyRegex();
  // Whether a slash read after the current character opens a regular
  // expression.
  bool IsRegexContext() const;
  // The character that writes the current one: a line feed that ends a cut
  // literal can become a carriage return.
  int BreakAfterLiteral(int c) const;
  // Whether the output ends in a number that a following dot would continue.
  bool OutputEndsWithInteger() const;
  static bool IsLineTerminator(int c) { return c == '\n' || c == '\r' || c == 0x2028 || c == 0x2029; }

  static constexpr int kEnd = -1;   // end of the text
  static constexpr int kNone = -2;  // no look-ahead

  std::wstring m_input;
  std::wstring m_output;
  int m_current = 0;
  int m_next = 0;
  int m_lookAhead = kNone;  // raw
  int m_last = 0;
  int m_beforeLast = 0;
  size_t m_position = 0;
  // The current character is the closing slash of a regular expression.
  bool m_regexEnd = false;
  // The current line feed ends a literal a line break cut off: it is written.
  bool m_keepBreak = false;
  // Nothing but blanks and comments since the last line break (or the start).
  bool m_lineStart = true;
  // The last significant character written (0 before any) and whether it
  // closed a regular expression: what a slash after blanks follows.
  int m_prev = 0;
  bool m_prevRegexEnd = false;
};
