#pragma once
// CHtmlGenerator: the generator of one page's named-style sheet. It owns an
// ordered list of named styles and writes their CSS as pages carry it.

#include <wx/string.h>

#include <memory>
#include <vector>

class CStyle;
class CLoomPageItem;

class CHtmlGenerator {
 public:
  CHtmlGenerator();
  ~CHtmlGenerator();
  CHtmlGenerator(const CHtmlGenerator&) = delete;
  CHtmlGenerator& operator=(const CHtmlGenerator&) = delete;

  // Appends a style; the generator owns it from now on.
  void AddStyle(CStyle* style) { m_styles.emplace_back(style); }
  const std::vector<std::unique_ptr<CStyle>>& GetStyles() const { return m_styles; }

  // Every named style's rule in list order, each followed by its dark-scheme
  // rule when one of its dark colours is set (".darktheme " prefix, or inside
  // an "@media (prefers-color-scheme: dark)" block in scheme mode 1). With
  // media queries disabled only the normal rules are written. This generator
  // holds no breakpoints, so no per-breakpoint rules follow.
  wxString GetNamedStylesCss(const CLoomPageItem* page);

  // Appends the rule of one style, every selector part prefixed.
  void GetStyleCss(const CStyle& style, wxString& output, const CLoomPageItem* page, const wxString& prefix);

  int m_darkSchemeMode = 0;  // 0 class "darktheme", 1 prefers-color-scheme
  bool m_noMediaQueries = false;
  bool m_externalPageCss = false;

 private:
  std::vector<std::unique_ptr<CStyle>> m_styles;
};
