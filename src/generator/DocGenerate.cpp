// The generation driver of the site document: CLoomDoc's members that make
// and fill page generators. They are declared with the document and defined
// here, in the generator layer, since they need the generator.
//
// Generating never changes the project: the page's extension is normalised
// for the file name only, the modified flags stay as they are (the publish
// run clears them after a successful publish), and the breakpoint shown is
// restored on every path. The one value that moves is the page's
// cache-busting counter, which is not part of the project file.
#include "generator/GeneratorObjectInfo.h"
#include "generator/HtmlGenerator.h"
#include "generator/PageFileWriter.h"
#include "generator/PageUsage.h"

#include "core/BreakPoint.h"
#include "core/LoomDoc.h"
#include "core/LoomObject.h"
#include "core/BackgroundCss.h"
#include "core/LoomPage.h"
#include "core/LoomView.h"
#include "core/ObjectKind.h"
#include "core/Style.h"
#include "records/AnimationCatalogue.h"
#include "records/AnimationKeyFrames.h"
#include "records/EventEx.h"
#include "records/HyperLinkStyle.h"
#include "records/ThemeLibrary.h"
#include "util/Files.h"
#include "util/LoomAppServices.h"
#include "util/TextHelpers.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/tokenzr.h>

#include <functional>

namespace {

// ---- Questions asked of every object of a page --------------------------------

bool AnyObject(const CLoomPage* page, const std::function<bool(CLoomObject&)>& test) {
  if (!page) return false;
  for (size_t i = 0; i < page->GetObjectCount(); ++i)
    if (test(*page->GetObject(i))) return true;
  return false;
}

void EachObject(const CLoomPage* page, const std::function<void(CLoomObject&)>& visit) {
  if (!page) return;
  for (size_t i = 0; i < page->GetObjectCount(); ++i) visit(*page->GetObject(i));
}

bool PageUsesEvent(const CLoomPage* page, const wxString& name) {
  return AnyObject(page, [&](CLoomObject& o) { return o.UsesEvent(name); });
}

// A style name, or for a name such as "menu:hover" the part before the ":".
wxString StyleBaseName(const wxString& name) { return name.Contains(L":") ? name.BeforeFirst(':') : name; }

// The custom code of one page position: the page's own, then what its objects
// add to the same position.
wxString PositionCode(const CLoomPage& page, int block, int position) {
  wxString code = page.m_customHtml[block];
  EachObject(&page, [&](CLoomObject& o) {
    if (const auto* info = GeneratorInfoOf(o)) code += info->GetPositionedCode(position);
  });
  return code;
}

}  // namespace

void CHtmlGenerator::TakeLayoutFlags(const CLoomPage& page) {
  // A page centres horizontally only: it keeps one centring switch, and the
  // page grid sets both full-size switches together.
  m_centerHorizontal = page.m_centreInBrowser;
  m_centerVertical = false;
  m_fullPageSize = page.m_fullWidth || page.m_fullHeight;
}

CLoomStyle CHtmlGenerator::PageStyleOf(const CLoomPage& page) {
  CLoomStyle style;
  // The page keeps its background in fields of its own, with its own kinds
  // (0 colour, 1 image, 2 gradient, 3 transparent ...), which the page
  // writers read as they are from slot 0.
  style.backgroundMode[0] = page.m_backgroundMode;
  style.backgroundColour[0] = page.m_backgroundColour;
  // Only an image background keeps its image.
  if (page.m_backgroundMode == loom::kPageBackgroundImage) style.backgroundImage[0] = page.m_backgroundImage;
  style.backgroundSize[0] = page.m_backgroundSize;
  style.backgroundHAlign[0] = page.m_backgroundHAlign;
  style.backgroundVAlign[0] = page.m_backgroundVAlign;
  style.backgroundRepeat[0] = page.m_backgroundRepeat;
  style.gradientColour[0] = page.m_gradientColour;
  style.gradientStyle[0] = page.m_gradientStyle;
  style.textColour[0] = page.m_textColour;
  style.fontName = page.m_fontFamily;
  style.fontSize = page.m_fontSize;
  return style;
}

namespace {

// The extension the page file takes: the page's own without a leading ".",
// "html" when it has none. The page itself is left as it is.
wxString PageExtension(const CLoomPage& page) {
  wxString extension = page.m_extension;
  if (extension.StartsWith(L".")) extension.Remove(0, 1);
  if (extension.empty()) extension = L"html";
  return extension;
}

// Switches a page to its base layout for writing and back to the breakpoint
// it showed on every way out. Switching stores the objects' states into the
// records it leaves; the records are put back as they were, so that writing
// a page never changes it.
class CBreakpointRestorer {
 public:
  explicit CBreakpointRestorer(CLoomPage& page)
      : m_page(page),
        m_saved(page.m_activeBreakpoint),
        m_breakpoints(page.m_breakpoints),
        m_defaultLayout(page.m_defaultLayout),
        m_size(page.m_width, page.m_height) {
    m_page.SelectBreakPoint(-1);
  }
  ~CBreakpointRestorer() {
    m_page.SelectBreakPoint(m_saved, 0, false, true);
    m_page.m_breakpoints = m_breakpoints;
    m_page.m_defaultLayout = m_defaultLayout;
    m_page.m_width = m_size.x;
    m_page.m_height = m_size.y;
  }
  CBreakpointRestorer(const CBreakpointRestorer&) = delete;
  CBreakpointRestorer& operator=(const CBreakpointRestorer&) = delete;

 private:
  CLoomPage& m_page;
  int m_saved;
  CBreakPointList m_breakpoints;
  CBreakPoint m_defaultLayout;
  wxPoint m_size;
};

class CBusyMessage {
 public:
  explicit CBusyMessage(const wxString& message) { DocumentHost().BeginBusy(message); }
  ~CBusyMessage() { DocumentHost().EndBusy(); }
  CBusyMessage(const CBusyMessage&) = delete;
  CBusyMessage& operator=(const CBusyMessage&) = delete;
};

void CollectPageItems(const CLoomDoc::Items& items, std::vector<CLoomPageItem*>& list) {
  for (const auto& item : items) {
    if (item->IsPage()) list.push_back(item.get());
    CollectPageItems(item->GetChildren(), list);
  }
}

}  // namespace

// ---- The driver -----------------------------------------------------------------

std::vector<CLoomPageItem*> CLoomDoc::GetPageList() const {
  std::vector<CLoomPageItem*> list;
  CollectPageItems(m_items, list);
  return list;
}

bool CLoomDoc::GeneratePage(CLoomView* view, CLoomPageItem* item, bool recurse, int mode,
                            const wxString& rootFolder, bool preview) {
  m_generateFailures.clear();
  // Generating never changes the site tree, and every page link and page
  // folder looks it up.
  const CSiteIndexScope index(*this);
  // Pages go to disk on a thread of their own while the next one is written;
  // a page that could not be written fails the run once all are done.
  CPageFileWriter writer;
  m_pageFileWriter = &writer;
  bool ok = GenerateNode(view, item, recurse, mode, rootFolder, preview);
  m_pageFileWriter = nullptr;
  const wxArrayString failures = writer.Finish();
  for (const wxString& failure : failures) m_generateFailures.Add(failure);
  return ok && failures.empty();
}

bool CLoomDoc::GenerateNode(CLoomView* view, CLoomPageItem* item, bool recurse, int mode,
                            const wxString& rootFolder, bool preview) {
  if (!item) return true;
  CLoomPage* page = item->GetPage();
  auto fail = [&](const wxString& path, const wxString& reason) {
    m_generateFailures.Add(path + L": " + reason);
    return false;
  };

  const bool changed = page->m_modified != 0 || page->m_objectsModified[0] != 0 ||
                       page->m_objectsModified[1] != 0 || page->m_objectsModified[2] != 0;
  const bool write = mode != kGenerateChanged || changed;

  if (!preview && m_cacheBusting) {
    ++page->m_generationCounter;
    if (page->m_generationCounter > 65534) page->m_generationCounter = 0;
  }

  wxString root = rootFolder;
  while (root.length() > 1 && root.EndsWith(L"/")) root.RemoveLast();

  if (write) {
    // The node's folder below the root; every component is one name of the
    // project and may not lead out of the root.
    wxString relative = GetRelativePath(item, nullptr);
    while (relative.EndsWith(L"/")) relative.RemoveLast();
    wxString folder = root;
    wxString reason;
    if (!relative.empty() && !SafeJoinRelativePath(root, relative, folder, &reason))
      return fail(root + L"/" + relative, reason);

    if (item->IsFolder()) {
      if (!MakeDirectory(folder)) return fail(folder, _(L"the folder cannot be created"));
    } else if (item->IsExternalFile()) {
      if (page->m_dontPublish) return true;
      wxString target;
      if (!SafeJoinPath(folder, item->GetName(), target, &reason))
        return fail(folder + L"/" + item->GetName(), reason);
      const wxString& source = item->GetExternalFilePath();
      if (!wxFileName::FileExists(source))
        return fail(target, _(L"the source file does not exist: ") + source);
      if (!MakeDirectory(folder)) return fail(folder, _(L"the folder cannot be created"));
      if (!wxCopyFile(source, target, true)) return fail(target, _(L"the file cannot be copied"));
      // An external file has no children.
      return true;
    } else if (!page->m_dontPublish) {
      wxString extension = PageExtension(*page);
      const bool stripPhp = preview && LoomApp().GeneratorPreferences().previewRemovePhp;
      if (stripPhp && extension == L"php") extension = L"html";
      wxString path;
      if (!SafeJoinPath(folder, item->GetName() + L"." + extension, path, &reason))
        return fail(folder + L"/" + item->GetName() + L"." + extension, reason);

      CBusyMessage busy(wxString::Format(_(L"Generating '%s.%s'..."), item->GetName(), extension));
      CHtmlGenerator generator;
      if (!MakeDirectory(folder)) return fail(folder, _(L"the folder cannot be created"));
      generator.m_stripPhp = stripPhp;
      generator.m_preview = preview;
      generator.m_pageFileWriter = m_pageFileWriter;
      {
        CBreakpointRestorer restorer(*page);
        FillGenerator(page, generator);
        // A page written in mode 2 tells the writers whether the page itself
        // changed; its flag is cleared by the publish run once it succeeded.
        generator.m_pageChanged = mode == kGenerateChanged ? page->m_modified != 0 : true;
        generator.m_doc = this;
        generator.m_view = view;
        bool written = MergeMasterPage(item, generator, path, mode);
        if (!written) {
          CLoomObjectList objects;
          for (size_t i = 0; i < page->GetObjectCount(); ++i) objects.push_back(page->GetObject(i));
          written = generator.GeneratePageFiles(item, objects, path, mode, false);
          if (!written && !generator.HasFailures())
            generator.ReportFailure(path, _(L"the page was not written"));
        }
      }
      if (generator.HasFailures()) {
        for (const wxString& failure : generator.GetFailures()) m_generateFailures.Add(failure);
        return false;
      }
    }
  }

  if (recurse) {
    for (auto& child : item->GetChildren()) {
      if (!GenerateNode(view, child.get(), true, mode, rootFolder, preview)) return false;
      CLoomPage* childPage = child->GetPage();
      const bool shown = view && view->GetPage() == childPage;
      if (!shown) EachObject(childPage, [](CLoomObject& o) { o.ReleaseCache(); });
    }
  }
  return true;
}

// ---- Filling a generator ------------------------------------------------------------

void CLoomDoc::FillGenerator(CLoomPage* page, CHtmlGenerator& g) {
  if (!page) return;
  CHtmlGenerator::ResetElementCounter();
  g.m_title = page->m_title;
  g.m_pageStyle = CHtmlGenerator::PageStyleOf(*page);

  g.m_textColor = page->m_textColour;
  g.m_defaultFontName = page->m_fontFamily;
  g.m_defaultFontSize = page->m_fontSize;
  g.m_lineHeight = page->m_lineHeight;
  g.m_docType = page->m_documentType;
  g.m_linkColor = page->m_linkColour;
  g.m_linkColorVisited = page->m_visitedLinkColour;
  g.m_linkColorActive = page->m_activeLinkColour;
  g.m_linkColorHover = page->m_hoverLinkColour;
  g.m_underlineMode = page->m_linkUnderline;
  g.m_bodyClass = page->m_useTheme ? wxString(L"lw-theme-content") : page->m_className;
  g.TakeLayoutFlags(*page);
  g.m_pageSize = page->GetPageSize();

  g.m_charset = page->m_charset;
  g.m_language = page->m_language;
  g.m_textDirection = page->m_textDirection;
  g.m_favicon = page->m_favIcons;
  g.m_appleTouchIcon = page->m_appleTouchIcons;
  g.m_writeBom = page->m_byteOrderMark;
  g.m_preloaderImage = page->m_preloaderImage;
  g.m_preloaderOverlayColor = page->m_preloaderOverlay;
  g.m_preloaderAlpha = page->m_preloaderAlpha;
  g.m_noMediaQueries = page->m_disableMediaQueries;
  g.m_noCustomCode = page->m_disableCustomCode;

  if (!page->m_disableCustomCode) {
    g.m_codeStartOfPage = PositionCode(*page, CLoomPage::kHtmlStartOfPage, 2);
    g.m_codeHead = PositionCode(*page, CLoomPage::kHtmlHead, 3);
    g.m_codeInsideBody = PositionCode(*page, CLoomPage::kBodyTagAttributes, 4);
    g.m_codeAfterBody = PositionCode(*page, CLoomPage::kHtmlAfterBody, 5);
    g.m_codeBeforeBodyEnd = PositionCode(*page, CLoomPage::kHtmlBeforeEndBody, 6);
    g.m_codeEndOfPage = PositionCode(*page, CLoomPage::kHtmlEndOfPage, 7);
    g.m_codeInsideHtml = PositionCode(*page, CLoomPage::kHtmlTagAttributes, 8);
    g.m_userMetaTags = page->m_userMeta;
  }

  g.m_metaDescription = page->m_description;
  g.m_metaKeywords = page->m_keywords;
  g.m_metaAuthor = page->m_author;
  g.m_metaGenerator = page->m_generator;
  g.m_metaCategories = page->m_categories;
  g.m_ogTitle = page->m_ogTitle;
  g.m_fbAppId = page->m_socialAppId;
  g.m_ogImage = page->m_ogImage;
  g.m_ogDescription = page->m_ogDescription;
  g.m_ogType = page->m_ogType;
  g.m_ogUrl = page->m_ogUrl;
  g.m_twitterCardType = page->m_twitterCardType;
  g.m_twitterTitle = page->m_twitterTitle;
  g.m_twitterDescription = page->m_twitterDescription;
  g.m_twitterCreator = page->m_twitterCreator;
  g.m_twitterSite = page->m_twitterSite;
  g.m_twitterImage = page->m_twitterImage;
  g.m_twitterImageAlt = page->m_twitterImageAlt;
  g.m_twitterPlayerUrl = page->m_twitterPlayerUrl;
  g.m_twitterPlayerWidth = page->m_twitterPlayerWidth;
  g.m_twitterPlayerHeight = page->m_twitterPlayerHeight;

  // What the page's objects use, asked in one walk.
  const CPageUsage usage = GatherPageUsage(*page);

  // The viewport tag is for pages that adapt (with breakpoints or a flexible
  // layout container), unless the page switches it off.
  g.m_viewportMeta = page->m_viewportMeta && (page->GetBreakpointCount() > 0 || usage.adaptiveLayout);
  g.m_minWidthQueries = page->m_breakpointLargerThan;

  TakeUsageFlags(usage, *page, g, false);
  g.m_fontAwesomeVersion = usage.iconFonts ? m_fontAwesomeVersion : -1;

  g.m_robots[0] = page->m_robots;
  g.m_robots[1] = page->m_revisit;
  g.m_expiresAfter = page->m_expires;
  g.m_canonicalUrl = page->m_canonicalUrl;
  g.m_alternateLanguages.clear();
  wxStringTokenizer links(page->m_alternateLinks, L"\n");
  while (links.HasMoreTokens()) {
    wxString link = links.GetNextToken();
    if (link.EndsWith(L"\r")) link.RemoveLast();
    if (!link.Trim(true).Trim(false).empty()) g.m_alternateLanguages.push_back(link);
  }
  g.m_overflow[0] = page->m_overflowX;
  g.m_overflow[1] = page->m_overflowY;
  g.m_hideWithDisplayNone = m_hideWithDisplay;

  g.m_projectCssName = GetTitle();
  for (const wxString& variable : m_siteVariables)
    if (GetDelimitedField(variable, 0) == L"$PROJECT_CSS$") {
      g.m_projectCssName = GetDelimitedField(variable, 1);
      break;
    }

  if (usage.jqueryUiTheme)
    g.m_jqueryUiTheme = page->m_themeName.empty() ? wxString(L"bootstrap") : page->m_themeName;
  g.m_theme = usage.theme ? const_cast<CTheme*>(LoomThemes().FindExisting(page->m_themeName)) : nullptr;

  if (page->m_redirect) {
    g.m_redirectUrl = ResolveSmartLink(page->m_redirectUrl, this, page->GetPageItem());
    g.m_redirectDelay = page->m_redirectDelay;
  }

  g.m_pageEvents.clear();
  g.m_pageEvents.reserve(std::max<size_t>(16, page->m_events.size()));
  for (const CEventEx& event : page->m_events) g.m_pageEvents.push_back(std::make_unique<CEventEx>(event));

  g.m_externalPageCss = m_externalPageCss;
  g.m_keepInlineStylesRwd = m_keepInlineStyles;
  g.m_globalStyleSheet = m_singleGlobalCss;
  g.m_externalPageJs = m_externalPageScripts;
  g.m_optimizeInlineStyles = m_optimizeInlineStyles;
  g.m_useCss3Gradients = m_css3Gradients;
  g.m_html5SemanticTags = m_semanticTags;
  g.m_asyncScripts = m_asyncScripts;
  g.m_darkSchemeMode = m_darkColourScheme;
  if (page->m_disableFormatting) {
    g.m_htmlFormatting = g.m_cssFormatting = g.m_jsFormatting = 0;
  } else {
    g.m_htmlFormatting = m_htmlFormatting;
    g.m_cssFormatting = m_cssFormatting;
    g.m_jsFormatting = m_jsFormatting;
    g.m_scriptsAtEnd = m_scriptsToEnd;
    g.m_cssAtEnd = m_cssToEnd;
  }
  if (m_cacheBusting) g.m_cacheBustValue = page->m_generationCounter;

  // Hyperlink styles and named styles: all with the global style sheet,
  // otherwise those the page uses.
  wxArrayString used;
  EachObject(page, [&](CLoomObject& o) {
    if (const auto* info = GeneratorInfoOf(o)) info->CollectLinkClassNames(used);
  });
  for (const auto& style : m_hyperLinkStyles)
    if (g.m_globalStyleSheet || used.Index(style->m_name, true) != wxNOT_FOUND)
      g.m_linkStyles.push_back(std::make_unique<CHyperLinkStyle>(*style));
  EachObject(page, [&](CLoomObject& o) { o.CollectClassNames(used); });
  for (const auto& style : m_styles) {
    bool take = g.m_globalStyleSheet;
    for (size_t i = 0; !take && i < used.size(); ++i)
      take = used[i] == style->name || (!style->tag.empty() && used[i].CmpNoCase(style->tag) == 0) ||
             (style->name.Contains(L":") && used[i] == style->name.BeforeFirst(':'));
    if (take) g.AddStyle(style->Clone());
  }

  std::vector<CLoomPage*> scope;
  if (g.m_globalStyleSheet) {
    for (CLoomPageItem* item : GetPageList()) scope.push_back(item->GetPage());
  } else {
    scope.push_back(page);
  }
  for (const auto& style : g.m_styles) {
    const wxString base = StyleBaseName(style->name);
    style->spareFlag = false;
    for (CLoomPage* p : scope)
      if (AnyObject(
              p, [&](CLoomObject& o) { return o.UsesStyleClass(style->name) || o.UsesStyleClass(base); })) {
        style->spareFlag = true;
        break;
      }
  }

  for (const CAnimationKeyFrames& set : LoomKeyFrameSets().GetSets()) {
    bool take = false;
    for (CLoomPage* p : scope)
      if (PageUsesEvent(p, set.m_name)) {
        take = true;
        break;
      }
    for (size_t i = 0; !take && i < g.m_styles.size(); ++i) take = g.m_styles[i]->animationName == set.m_name;
    if (take) g.m_animations.push_back(std::make_unique<CAnimationKeyFrames>(set));
  }

  EachObject(page, [&](CLoomObject& o) { o.CollectIconFonts(g.m_iconFonts); });
  if (g.m_globalStyleSheet)
    for (CLoomPage* p : scope)
      if (p != page) EachObject(p, [&](CLoomObject& o) { o.CollectIconFonts(g.m_iconFonts); });
  g.AddIconFontFiles();

  g.m_breakpoints.clear();
  for (const CBreakPoint& breakpoint : page->m_breakpoints)
    g.m_breakpoints.push_back(std::make_unique<CBreakPoint>(breakpoint));

  g.m_jqueryVersion = page->m_jqueryVersion;
  if (!page->m_lightboxScript.empty()) g.m_lightboxKind = page->m_lightboxScript;

  EachObject(page, [&](CLoomObject& o) { o.CollectScriptFiles(g.m_scriptFiles); });
  for (const wxString& file : g.m_scriptFiles)
    if (file.Contains(L"scrollspy")) g.m_usesScrollSpy = true;
  g.AdjustScriptFiles();

  wxArrayString families;
  EachObject(page, [&](CLoomObject& o) { o.CollectFonts(families); });
  for (const wxString& family : families)
    if (m_webFontMode == 2 || LoomApp().FindGoogleFont(family)) AddUniqueString(g.m_webFonts, family);
  if (m_webFontMode == 1)
    for (const wxString& entry : m_webFonts) g.m_fontFaceFonts.Add(entry);

  g.m_siteVariables = m_siteVariables;
  GetFormErrorPage(page, g);
}

// ---- Services of the user administration and forms ------------------------------------

wxString CLoomDoc::GetAvatarsPath(const CLoomPageItem* item, bool fromFirstPage) const {
  const std::vector<CLoomPageItem*> pages = GetPageList();
  const CLoomPageItem* from = fromFirstPage ? (pages.empty() ? nullptr : pages.front()) : item;
  for (CLoomPageItem* pageItem : pages) {
    const CLoomPage* page = pageItem->GetPage();
    for (size_t i = 0; i < page->GetObjectCount(); ++i) {
      const auto* info = GeneratorInfoOf(*page->GetObject(i));
      if (info && info->IsUserAdministration())
        return GetRelativePath(pageItem, from) + info->GetAvatarFolder();
    }
  }
  return L"avatars";
}

bool CLoomDoc::GetFormErrorPage(CLoomPage* page, CHtmlGenerator& generator) {
  if (!page) return false;
  for (size_t i = 0; i < page->GetObjectCount(); ++i) {
    const CLoomObject* object = page->GetObject(i);
    const auto* info = GeneratorInfoOf(*object);
    if (IsKind(object, KindRole::Form) && info && info->UsesBuiltinFormProcessor()) {
      generator.m_formErrorPage = object->ResolveLink(info->GetFormErrorPageLink());
      return true;
    }
  }
  return false;
}
