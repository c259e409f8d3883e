// The master page's settings taken over into the generator of a page that
// uses it: page settings for type "Master Page"; for type "Master Frame" also
// the usage flags, styles, fonts and scripts of the master page's objects,
// whose markup joins the page. Only the generator changes, never a page.
#include "generator/MasterMerge.h"

#include "core/BackgroundCss.h"
#include "core/BreakPoint.h"
#include "core/LoomDoc.h"
#include "core/LoomPage.h"
#include "core/Style.h"
#include "generator/GeneratorObjectInfo.h"
#include "generator/HtmlGenerator.h"
#include "generator/PageUsage.h"
#include "records/AnimationCatalogue.h"
#include "records/AnimationKeyFrames.h"
#include "records/EventEx.h"
#include "records/HyperLinkStyle.h"
#include "records/ThemeLibrary.h"
#include "util/LoomAppServices.h"
#include "util/TextHelpers.h"

#include <functional>
#include <set>

namespace {

wxString BodyClassOf(const CLoomPage& page) {
  return page.m_useTheme ? wxString("lw-theme-content") : page.m_className;
}

void TakeColours(const CLoomPage& master, CHtmlGenerator& g) {
  g.m_linkColor = master.m_linkColour;
  g.m_linkColorVisited = master.m_visitedLinkColour;
  g.m_linkColorActive = master.m_activeLinkColour;
  g.m_linkColorHover = master.m_hoverLinkColour;
  g.m_textColor = master.m_textColour;
  g.m_underlineMode = master.m_linkUnderline;
  g.m_bodyClass = BodyClassOf(master);
}

// The generator's breakpoint of the same width and orientation, or null.
CBreakPoint* MatchingBreakpoint(CHtmlGenerator& g, const CBreakPoint& point) {
  for (const auto& own : g.m_breakpoints)
    if (own->width == point.width && own->orientation == point.orientation) return own.get();
  return nullptr;
}

// The master page's own code of each of the seven page positions, after the
// page's.
void AppendCustomCode(const CLoomPage& master, CHtmlGenerator& g) {
  const auto& code = master.m_customHtml;
  g.m_codeAfterBody += code[CLoomPage::kHtmlAfterBody];
  g.m_codeHead += code[CLoomPage::kHtmlHead];
  g.m_codeInsideBody += code[CLoomPage::kBodyTagAttributes];
  g.m_codeBeforeBodyEnd += code[CLoomPage::kHtmlBeforeEndBody];
  g.m_codeStartOfPage += code[CLoomPage::kHtmlStartOfPage];
  g.m_codeEndOfPage += code[CLoomPage::kHtmlEndOfPage];
  g.m_codeInsideHtml += code[CLoomPage::kHtmlTagAttributes];
}


// What the master page's objects add to each of the seven page positions,
// after the master page's own code.
void AppendObjectsCode(const CLoomPage& master, CHtmlGenerator& g) {
  wxString* const texts[] = {&g.m_codeStartOfPage, &g.m_codeHead,         &g.m_codeInsideBody,
                             &g.m_codeAfterBody,   &g.m_codeBeforeBodyEnd, &g.m_codeEndOfPage,
                             &g.m_codeInsideHtml};
  for (int position = 2; position <= 8; ++position)
    for (size_t i = 0; i < master.GetObjectCount(); ++i)
      if (const auto* info = GeneratorInfoOf(*master.GetObject(i)))
        *texts[position - 2] += info->GetPositionedCode(position);
}

// Meta texts of both pages, joined with ", ".
void JoinMeta(wxString& text, const wxString& more) {
  if (more.empty()) return;
  text = text.empty() ? more : text + ", " + more;
}

void AppendMetaTexts(const CLoomPage& page, const CLoomPage& master, CHtmlGenerator& g) {
  JoinMeta(g.m_metaDescription, master.m_description);
  JoinMeta(g.m_metaKeywords, master.m_keywords);
  JoinMeta(g.m_metaCategories, master.m_categories);
  if (!page.m_disableCustomCode) g.m_userMetaTags += master.m_userMeta;
}

void AppendEvents(const CLoomPage& master, CHtmlGenerator& g) {
  for (const CEventEx& event : master.m_events) g.m_pageEvents.push_back(std::make_unique<CEventEx>(event));
}

bool AnyObject(const CLoomPage& page, const std::function<bool(CLoomObject&)>& test) {
  for (size_t i = 0; i < page.GetObjectCount(); ++i)
    if (test(*page.GetObject(i))) return true;
  return false;
}

void CollectFromObjects(const CLoomPage& page, wxArrayString& list,
                        const std::function<void(CLoomObject&, wxArrayString&)>& collect) {
  for (size_t i = 0; i < page.GetObjectCount(); ++i) {
    wxArrayString found;
    collect(*page.GetObject(i), found);
    for (const wxString& entry : found) AddUniqueString(list, entry);
  }
}

// Removes every repeated entry, keeping the first.
void KeepFirstOccurrences(wxArrayString& list) {
  wxArrayString unique;
  for (const wxString& entry : list) AddUniqueString(unique, entry);
  list = unique;
}

// Whether a class name used on the pages selects the named style: its name,
// its heading tag (any case), or the part of its name before a ":".
bool StyleIsUsed(const CStyle& style, const std::set<wxString>& names) {
  if (names.count(style.name)) return true;
  for (const wxString& name : names)
    if (!style.tag.empty() && name.CmpNoCase(style.tag) == 0) return true;
  const int colon = style.name.Find(':');
  return colon != wxNOT_FOUND && names.count(style.name.Left(colon)) != 0;
}

// The named styles in site order, now those that either page uses.
void RebuildStyles(const CLoomDoc& doc, const CLoomPage& page, const CLoomPage& master, CHtmlGenerator& g) {
  // Hyperlink styles by the link class names of both pages; those names
  // select named styles too, as they do for a page of its own.
  wxArrayString collected;
  for (const CLoomPage* p : {&page, &master})
    CollectFromObjects(*p, collected, [](CLoomObject& o, wxArrayString& list) {
      if (const auto* info = GeneratorInfoOf(o)) info->CollectLinkClassNames(list);
    });
  g.m_linkStyles.clear();
  for (const auto& style : doc.m_hyperLinkStyles)
    if (g.m_globalStyleSheet || collected.Index(style->m_name, true) != wxNOT_FOUND)
      g.m_linkStyles.push_back(std::make_unique<CHyperLinkStyle>(*style));

  for (const CLoomPage* p : {&page, &master})
    CollectFromObjects(*p, collected, [](CLoomObject& o, wxArrayString& list) { o.CollectClassNames(list); });
  const std::set<wxString> names(collected.begin(), collected.end());

  std::vector<std::unique_ptr<CStyle>> previous = std::move(g.m_styles);
  g.m_styles.clear();
  for (const auto& style : doc.m_styles) {
    if (!g.m_globalStyleSheet && !StyleIsUsed(*style, names)) continue;
    // A copy the page already had keeps what the driver marked on it.
    std::unique_ptr<CStyle> copy;
    for (auto& kept : previous)
      if (kept && kept->name == style->name) {
        copy = std::move(kept);
        break;
      }
    g.m_styles.push_back(copy ? std::move(copy) : std::unique_ptr<CStyle>(style->Clone()));
  }
}

void MergeFonts(const CLoomDoc& doc, const CLoomPage& page, const CLoomPage& master, CHtmlGenerator& g) {
  wxArrayString families;
  for (const CLoomPage* p : {&page, &master})
    CollectFromObjects(*p, families, [](CLoomObject& o, wxArrayString& list) { o.CollectFonts(list); });
  for (const auto& style : g.m_styles)
    if (!style->fontFamily.empty()) AddUniqueString(families, style->fontFamily);
  for (const wxString& family : families) {
    if (g.m_webFonts.Index(family) != wxNOT_FOUND || g.m_fontFaceFonts.Index(family) != wxNOT_FOUND) continue;
    if (doc.m_webFontMode == 2 || LoomApp().FindGoogleFont(family) != nullptr) g.m_webFonts.Add(family);
  }
  if (doc.m_webFontMode == 1)
    for (const wxString& entry : doc.m_webFonts) AddUniqueString(g.m_fontFaceFonts, entry);
}

}  // namespace

void MergeMasterPageSettings(const CLoomPage& page, const CLoomPage& master, CHtmlGenerator& g) {
  if (master.m_backgroundMode != loom::kPageBackgroundTransparent) {
    g.m_pageStyle = CHtmlGenerator::PageStyleOf(master);
    TakeColours(master, g);
  }
  for (const CBreakPoint& point : master.m_breakpoints) {
    CBreakPoint* own = MatchingBreakpoint(g, point);
    const int kind = point.pageStyle.backgroundMode[0];
    if (own == nullptr || kind == loom::kPageBackgroundTransparent || kind == CLoomStyle::kBackgroundNone) continue;
    own->pageStyle = point.pageStyle;
    if (kind != CLoomStyle::kBackgroundImage) own->pageStyle.backgroundImage[0].clear();
  }
  if (!page.m_disableCustomCode) AppendCustomCode(master, g);
  g.m_metaAuthor = master.m_author;
  g.m_metaGenerator = master.m_generator;
  AppendMetaTexts(page, master, g);
  AppendEvents(master, g);
}

void MergeMasterFrameSettings(CLoomDoc& doc, CLoomPage& page, CLoomPage& master, CHtmlGenerator& g) {
  // The usage flags that the page left false, from what the master page
  // uses, asked as for a page of its own.
  const CPageUsage usage = GatherPageUsage(master);
  TakeUsageFlags(usage, master, g, true);
  if (g.m_fontAwesomeVersion == -1 && usage.iconFonts) g.m_fontAwesomeVersion = doc.m_fontAwesomeVersion;
  g.m_pageSize = wxSize(master.m_width, master.m_height);
  // The theme the master page uses, when the page uses none; only a theme
  // of the catalogue, none is made up for an unknown name.
  if (g.m_theme == nullptr && usage.theme)
    g.m_theme = const_cast<CTheme*>(LoomThemes().FindExisting(master.m_themeName));
  // The jQuery UI theme the master page's widgets need, chosen as for a page.
  if (g.m_jqueryUiTheme.empty() && usage.jqueryUiTheme)
    g.m_jqueryUiTheme = master.m_themeName.empty() ? wxString("bootstrap") : master.m_themeName;

  // Styles, icon fonts, scripts and fonts of both pages.
  RebuildStyles(doc, page, master, g);
  wxArrayString iconFonts;
  CollectFromObjects(master, iconFonts,
                     [](CLoomObject& o, wxArrayString& list) { o.CollectIconFonts(list); });
  if (g.m_globalStyleSheet) {
    // With one style sheet for the site, the icon fonts of every page.
    std::function<void(const CLoomPageItem&)> walk = [&](const CLoomPageItem& node) {
      if (node.IsPage() && node.GetPage() != nullptr)
        CollectFromObjects(*node.GetPage(), iconFonts,
                           [](CLoomObject& o, wxArrayString& list) { o.CollectIconFonts(list); });
      for (const auto& child : node.GetChildren()) walk(*child);
    };
    for (const auto& top : doc.GetItems()) walk(*top);
  }
  for (const wxString& font : iconFonts) AddUniqueString(g.m_iconFonts, font);
  g.AddIconFontFiles();
  KeepFirstOccurrences(g.m_fontFaceFonts);

  CollectFromObjects(master, g.m_scriptFiles,
                     [](CLoomObject& o, wxArrayString& list) { o.CollectScriptFiles(list); });
  for (const wxString& file : g.m_scriptFiles)
    if (file.Contains("scrollspy")) g.m_usesScrollSpy = true;
  g.AdjustScriptFiles();
  MergeFonts(doc, page, master, g);

  // Page settings.
  if (master.m_backgroundMode != loom::kPageBackgroundTransparent) g.m_pageStyle = CHtmlGenerator::PageStyleOf(master);
  g.m_docType = master.m_documentType;
  TakeColours(master, g);
  g.TakeLayoutFlags(master);
  g.m_charset = master.m_charset;
  g.m_language = master.m_language;
  g.m_textDirection = master.m_textDirection;
  g.m_writeBom = master.m_byteOrderMark;
  if (!master.m_favIcons.empty()) g.m_favicon = master.m_favIcons;
  if (!master.m_appleTouchIcons.empty()) g.m_appleTouchIcon = master.m_appleTouchIcons;
  if (!master.m_preloaderImage.empty()) {
    g.m_preloaderImage = master.m_preloaderImage;
    g.m_preloaderOverlayColor = master.m_preloaderOverlay;
    g.m_preloaderAlpha = master.m_preloaderAlpha;
  }
  if (!page.m_disableCustomCode) {
    AppendCustomCode(master, g);
    AppendObjectsCode(master, g);
  }
  if (g.m_metaAuthor.empty()) g.m_metaAuthor = master.m_author;
  if (g.m_metaGenerator.empty()) g.m_metaGenerator = master.m_generator;
  AppendMetaTexts(page, master, g);
  if (master.m_robots != 0) g.m_robots[0] = master.m_robots;
  if (master.m_revisit != 0) g.m_robots[1] = master.m_revisit;
  if (!master.m_expires.empty()) g.m_expiresAfter = master.m_expires;
  g.m_overflow[0] = master.m_overflowX;
  g.m_overflow[1] = master.m_overflowY;
  AppendEvents(master, g);

  // Key-frame sets the master page's objects name, each once.
  if (!g.m_globalStyleSheet) {
    for (const CAnimationKeyFrames& set : LoomKeyFrameSets().GetSets()) {
      bool present = false;
      for (const auto& own : g.m_animations) present = present || own->m_name == set.m_name;
      if (present || !AnyObject(master, [&set](CLoomObject& o) { return o.UsesEvent(set.m_name); })) continue;
      g.m_animations.push_back(std::make_unique<CAnimationKeyFrames>(set));
    }
  }
}
