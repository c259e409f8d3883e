#pragma once
// CCssParser: a forgiving single-pass reader of CSS text. It keeps two
// results: the rule model (for every selector, its property names and values,
// read by the typed queries below) and, when the caller sets m_keepStructure,
// an ordered list of structure tokens from which Format prints the same sheet
// again in one of three layouts. It never reports an error: malformed text
// only changes what is stored. Style sheets come from outside, so the size of
// the rule model is bounded.

#include <wx/arrstr.h>
#include <wx/colour.h>
#include <wx/string.h>

#include <string>
#include <unordered_map>
#include <vector>

// One rule: a single selector with its declarations in order of first
// appearance. The two lists always have the same length; a name appears at
// most once (exact comparison).
struct CCssRule {
  wxString selector;
  wxArrayString names;
  wxArrayString values;

  // The value of the property (exact name), or empty.
  wxString GetValue(const wxString& property) const;
  bool HasProperty(const wxString& property) const;
};

// One structure event of a parsed sheet, its text trimmed at both ends.
struct CCssToken {
  enum Kind {
    kAtBlockStart = 0,  // the at-rule header with its condition: "@media screen"
    kAtBlockEnd = 1,    // the current at-rule header
    kRuleStart = 2,     // the selector text
    kRuleEnd = 3,       // the selector text
    kProperty = 4,      // the property name as written
    kValue = 5,         // the assembled value
    kAtStatement = 6,   // a whole at-rule without a block: "@import url(x.css)"
  };
  int kind = kRuleStart;
  wxString text;
};

class CCssParser {
 public:
  CCssParser() = default;
  virtual ~CCssParser() = default;

  // Bounds on what one parser keeps from hostile input.
  static constexpr size_t kMaxFileBytes = 16 * 1024 * 1024;
  static constexpr size_t kMaxRules = 20000;
  static constexpr size_t kMaxDeclarations = 2000;         // per rule
  static constexpr size_t kMaxTotalDeclarations = 500000;  // all rules

  // Reads the text into the rule model, and into the token list while
  // m_keepStructure is on. Rules and tokens of earlier calls remain. Always
  // true.
  bool Parse(const wxString& text);
  // False when the file does not exist, cannot be read or is larger than
  // kMaxFileBytes (the model is then unchanged); otherwise decodes it
  // (byte-order mark, else UTF-8, else Latin-1), sets the base folder to the
  // path up to its last "/" and parses it.
  bool ParseFile(const wxString& path);
  // Stores one declaration when the media is exactly "standard": a rule is
  // found by selector without regard to case, a name within it exactly; the
  // last declaration of a name wins.
  void AddDeclaration(const wxString& selector, const wxString& name, const wxString& value,
                      const wxString& media);
  // Stores a declaration list such as the text of a style attribute under one
  // selector. A piece with more or fewer than one ":" is ignored.
  void ParseDeclarations(const wxString& selector, const wxString& text);

  // Rules in order of creation. A caller may change a selector; later lookups
  // compare against the changed text.
  std::vector<CCssRule>& GetRules() {
    m_indexValid = false;
    return m_rules;
  }
  const std::vector<CCssRule>& GetRules() const { return m_rules; }
  const std::vector<CCssToken>& GetTokens() const { return m_tokens; }
  // The path of the parsed file up to and including its last "/"; empty
  // unless the sheet came from ParseFile.
  const wxString& GetBaseFolder() const { return m_baseFolder; }
  // The first rule of the selector, compared without letter case; null when
  // none.
  CCssRule* FindRule(const wxString& selector);
  const CCssRule* FindRule(const wxString& selector) const;

  // --- Value queries: each answers from the one rule of the selector --------
  wxString GetValue(const wxString& selector, const wxString& property) const;
  // The value is not empty.
  bool HasProperty(const wxString& selector, const wxString& property) const;
  bool HasSelector(const wxString& selector) const;
  // 0 none, 1 dotted ... 8 outset from "border-style", else the second field
  // of "border"; 3 (solid) when missing or unknown.
  int GetBorderStyle(const wxString& selector) const;
  // The leading integer of "border-width", else of the first field of
  // "border", with px, pt and em deleted (no unit conversion).
  int GetBorderWidth(const wxString& selector) const;
  // "border-color", else the third field of "border"; null when both are
  // empty.
  wxColour GetBorderColor(const wxString& selector) const;
  // ParseColor of "color" / "background-color" (opaque black when absent).
  wxColour GetColor(const wxString& selector) const;
  wxColour GetBackgroundColor(const wxString& selector) const;
  // "background-image" as a file path: url( replaced by the base folder,
  // quotes and the closing parenthesis removed, backslashes made slashes.
  wxString GetBackgroundImage(const wxString& selector) const;
  // The first (horizontal) or second part of a two-part
  // "background-position", else the whole value.
  wxString GetBackgroundPosition(const wxString& selector, bool horizontal) const;
  // 1 repeat-x, 2 repeat-y, 3 no-repeat, 4 space, 5 round, else 0.
  int GetBackgroundRepeat(const wxString& selector) const;
  // 0 left, 1 center, 2 right.
  int GetBackgroundPositionX(const wxString& selector) const;
  // 0 top, 1 center, 2 bottom.
  int GetBackgroundPositionY(const wxString& selector) const;
  // Fields 0, 1 and 2 of "text-shadow" through ToPixels.
  int GetTextShadowX(const wxString& selector) const;
  int GetTextShadowY(const wxString& selector) const;
  int GetTextBlur(const wxString& selector) const;
  // Field 3 of "text-shadow"; null when the property is empty.
  wxColour GetTextShadowColor(const wxString& selector) const;
  wxColour GetTextShadowColor(const wxString& selector, int& alpha) const;
  // Fields 0, 1 and 2 of "box-shadow", px, pt and em deleted.
  int GetBoxShadowX(const wxString& selector) const;
  int GetBoxShadowY(const wxString& selector) const;
  int GetBoxBlur(const wxString& selector) const;
  // Field 3 of "box-shadow"; null when the property is empty.
  wxColour GetBoxShadowColor(const wxString& selector) const;
  // Pixels of a size text: px by its leading integer, em (rem too) times the
  // pixels per em, pt through the point-to-pixel table; 0 otherwise.
  int ToPixels(const wxString& text) const;
  // rgb(...), rgba(...), #rgb and #rrggbb. An empty or other text gives
  // opaque black; a seven-character text that is not a hash with six
  // hexadecimal digits gives a colour that is not valid. `alpha` receives
  // the rgba opacity times 255 (kept within 0..255), else 255.
  static wxColour ParseColor(const wxString& text, int& alpha);

  // --- Writer ---------------------------------------------------------------
  // The sheet printed again from the token list: mode 0 formatted (one
  // declaration per line, three spaces of indentation, selector lists split
  // after each comma), 1 one line per rule, anything else compact. Lines end
  // with "\r\n". A declaration value is never split.
  wxString Format(int mode) const;

  // Set before Parse: tokens are recorded and quotes are never stripped.
  bool m_keepStructure = false;
  // Factor of the em conversion in ToPixels.
  double m_pixelsPerEm = 12.0;

 private:
  void ExpandBackground(const wxString& selector, const wxString& value, const wxString& media,
                        bool rgbaIsColour);
  void AddToken(int kind, const std::wstring& text);
  void RebuildIndex();

  std::vector<CCssRule> m_rules;
  std::vector<CCssToken> m_tokens;
  wxString m_baseFolder;
  int m_sourceLength = 0;
  size_t m_declarationCount = 0;
  // Lower-case selector -> index of its first rule; rebuilt after a caller
  // had write access to the rules.
  std::unordered_map<std::wstring, size_t> m_index;
  bool m_indexValid = true;
};
