#pragma once
// CCssParser: reads a CSS style sheet into a flat list of rules, one per
// selector, and answers the questions the style import asks about a rule
// (background image, border, shadows). Style sheets come from outside: the
// parser never fails on malformed text, it keeps what it can read and bounds
// the size of what it keeps.

#include <wx/arrstr.h>
#include <wx/colour.h>
#include <wx/string.h>

#include <string>
#include <unordered_map>
#include <vector>

// One rule: a single selector with its declarations in order. The two lists
// always have the same length; a property appears at most once.
struct CCssRule {
  wxString selector;
  wxArrayString properties;
  wxArrayString values;

  // The value of the property (exact name), or empty.
  wxString GetValue(const wxString& property) const;
  bool HasProperty(const wxString& property) const;
};

class CCssParser {
 public:
  CCssParser() = default;
  ~CCssParser() = default;

  // Bounds on what one parser keeps from hostile input.
  static constexpr size_t kMaxFileBytes = 16 * 1024 * 1024;
  static constexpr size_t kMaxRules = 20000;
  static constexpr size_t kMaxDeclarations = 2000;         // per rule
  static constexpr size_t kMaxTotalDeclarations = 500000;  // all rules

  // False when the file does not exist, cannot be read or is larger than
  // kMaxFileBytes; otherwise decodes it (byte-order mark, else UTF-8, else
  // Latin-1) and parses it into the rule list.
  bool ParseFile(const wxString& path);
  // Parses the text and appends its rules. Never fails: text it cannot read
  // is skipped.
  void ParseText(const wxString& text);

  // Rules in order of first appearance. A caller may change a selector; later
  // lookups compare against the changed text.
  std::vector<CCssRule>& GetRules() { return m_rules; }
  const std::vector<CCssRule>& GetRules() const { return m_rules; }
  // The rule of the selector, compared without letter case; null when none.
  CCssRule* FindRule(const wxString& selector);
  const CCssRule* FindRule(const wxString& selector) const;

  // The address inside url(...) of "background-image" (the shorthand is
  // recorded as background-image), without quotes; empty when none.
  wxString GetBackgroundImage(const wxString& selector) const;
  // From "border-color", else the colour word of "border"; null when none.
  wxColour GetBorderColor(const wxString& selector) const;
  // Pixels from "border-width", else the width word of "border" (px, pt, em).
  int GetBorderWidth(const wxString& selector) const;
  // 0 none, 1 dotted ... 8 outset from "border-style" or the second word of
  // "border"; 3 (solid) when missing or unknown.
  int GetBorderStyle(const wxString& selector) const;
  // rgb(...), rgba(...), #rgb and #rrggbb; anything else (names included)
  // gives black. The opacity is 255 unless an rgba form sets it.
  static wxColour ReadColour(const wxString& text, int& opacity);
  // The fourth field of "box-shadow" through ReadColour; null when missing.
  wxColour GetBoxShadowColour(const wxString& selector) const;
  // Field 0..2 of "box-shadow" without px, pt and em, as integer; 0 if missing.
  int GetBoxShadowValue(const wxString& selector, int index) const;
  // The fourth field of "text-shadow" through ReadColour; null when missing.
  wxColour GetTextShadowColour(const wxString& selector, int& opacity) const;
  // Field 0..2 of "text-shadow" in pixels (px, em, pt); 0 otherwise.
  int GetTextShadowValue(const wxString& selector, int index) const;

  // Pixels per em for em lengths.
  int emSize = 14;

 private:
  void AddDeclarations(const wxString& selectors, const wxString& block);
  void SetDeclaration(CCssRule& rule, const wxString& property, const wxString& value);
  static wxString GetTextInParenthesesSafe(const wxString& text);
  wxString ValueOf(const wxString& selector, const wxString& property) const;

  std::vector<CCssRule> m_rules;
  size_t m_declarationCount = 0;
  // Lower-case selector -> rule index, valid only while ParseText runs (a
  // caller may change selectors between parses).
  std::unordered_map<std::wstring, size_t> m_index;
};
