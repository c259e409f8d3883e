#pragma once
// CHtmlGenerator: the state of one page generation, and the writers that turn
// a page of the site into its web document. A generator is always a local
// object: the generation driver makes one per page, fills it from the page,
// the site and the preferences (CLoomDoc::FillGenerator), lets the page files
// writer use it and destroys it. Containers make a private one to lay out
// their children; the page HTML dialog, the search index and the style
// manager's CSS export make one too. Nothing is shared between two
// generators except the element counter of the object wrapper.
//
// CHtmlObject is one positioned element of a generated page: the markup of
// one object with what its wrapper element needs.
//
// The writers are split by section of the document, one source file each;
// every block of declarations below names the file that defines it. Generated
// text uses CR LF line ends and three-blank indentation.

#include "core/LoomStyle.h"
#include "core/LoomObject.h"

#include <wx/arrstr.h>
#include <wx/colour.h>
#include <wx/datetime.h>
#include <wx/gdicmn.h>
#include <wx/object.h>
#include <wx/string.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CAnimationKeyFrames;
class CBreakPoint;
class CEventEx;
class CHyperLinkStyle;
class CLoomDoc;
class CLoomPage;
class CLoomPageItem;
class CLoomView;
class CStyle;
class CTheme;

// What GeneratePageFiles writes: everything, the page file only, or only what
// changed since the last publish.
enum GenerateMode { kGenerateAll = 0, kGeneratePageOnly = 1, kGenerateChanged = 2 };

class CHtmlObject : public wxObject {
 public:
  CHtmlObject();
  ~CHtmlObject() override;

  wxString m_markup;        // may hold "$LEFT$", "$TOP$", "$WIDTH$", "$HEIGHT$", "$Z_INDEX$", "$CX$", "$CY$"
  wxRect m_rect;            // display rectangle in page pixels
  int m_alignment = -1;     // the object's wrapper alignment (its text alignment)
  int m_sizingMode = 0;     // 0 to 6, read by the flow form of the wrapper
  bool m_wrapped = true;    // write a wrapper element around the markup
  bool m_numbered = true;   // the wrapper takes a z-index
  bool m_relative = false;  // a badge was appended to the markup
  int m_opacity = 100;      // percent
  bool m_visible = true;
  wxString m_name = L"lw_";  // the object's name; the wrapper id is "lw_" + name
  wxString m_style;         // text of the wrapper's style attribute
  wxString m_attributes;    // further attribute text of the wrapper
  int m_margins[4] = {0, 0, 0, 0};  // top, right, bottom, left
  wxString m_tag = L"div";
  wxString m_classes;
  int m_accessMode = 0;  // 0 everyone, 1 logged-in visitors, 2 visitors not logged in, 3 listed roles
  wxString m_roles;      // role names separated by "|"
  bool m_affix = false;

 private:
  wxDECLARE_DYNAMIC_CLASS(CHtmlObject);
};

// The working state of one call of the page writer (GetPageHtml): the texts
// and flags the collection pass gathers from the objects and the later
// sections write. Created empty for each call and released at its end.
struct CPageWriteState {
  CLoomPageItem* item = nullptr;  // may be null
  CLoomPage* page = nullptr;      // the item's page, or null
  wxString outputFolder;          // empty: nothing is copied or written

  // Publish folders of a style sheet and of a script ("x.css", "x.js"), each
  // with a trailing "/" when not empty; they prefix addresses in the page.
  wxString cssFolder;
  wxString jsFolder;

  // ---- Filled by the collection pass (CollectionPass.cpp) ----
  wxString headCode;        // the objects' head code, each block once
  wxString phpCode;         // the objects' page-top PHP, captcha checks first
  bool sessionNeeded = false;  // an object is shown to logged-in visitors or roles only
  wxString listenerScript;
  wxString widgetList;      // shop widget entries, "{widgetType:...}" joined by ", "
  wxString afterStyleHtml;  // written right after the page style block
  wxString readyScript;     // inside the document-ready function
  wxString plainScript;     // inside the DOMContentLoaded function
  wxString objectCss;       // the objects' CSS and layout CSS
  wxString responsiveCss;   // the media blocks of the page's breakpoints
  bool shadowRotate = false, shadowPulse = false, shadowFlash = false, shadowHeartbeat = false,
       shadowVanish = false;

  // ---- Scroll and video scripts (ScrollVideoScripts.cpp) ----
  wxString youTubePlayers;        // "var player<identifier>;" CRLF, one a player
  wxString youTubeHandlers;       // the players' event handler functions
  wxString youTubeCreation;       // the players' creation inside onYouTubeIframeAPIReady
  wxString videoBackgroundCalls;  // background-video start-up calls
  wxString safariSelectors;       // selectors of the Safari background fix, joined by ","
  bool universalParallax = false;
  bool parallax = false;
  wxString skrollrStart;  // the skrollr start-up, once a page (also appended to the ready script)

  // ---- Object style block (ObjectStyles.cpp) ----
  // Element id to the declarations taken from its inline style, and the
  // running number of the ids given to elements that had none.
  std::map<wxString, wxString> inlineStyles;
  int generatedIdCounter = 0;

  // ---- Body and document end (BodyAndEnd.cpp) ----
  // The time the page and date placeholders show; read once by FinishPage
  // when still invalid.
  wxDateTime now;
};

class CHtmlGenerator : public wxObject {
 public:
  CHtmlGenerator();
  ~CHtmlGenerator() override;
  CHtmlGenerator(const CHtmlGenerator&) = delete;
  CHtmlGenerator& operator=(const CHtmlGenerator&) = delete;

  // ---- The generator object (HtmlGenerator.cpp) ----
  // Makes one element from the object and appends it to m_objects.
  void AddObject(CLoomObject* object, const wxString& markup, const wxRect& rect, bool wrapped, bool visible,
                 const wxString& style, const wxString& attributes, const wxString& classes);
  // Appends a named style; the generator owns it from now on.
  void AddStyle(CStyle* style);
  const std::vector<std::unique_ptr<CStyle>>& GetStyles() const { return m_styles; }

  // Files that could not be written in this generation, each "path: reason".
  // Generation fails when any is recorded; nothing reports success with a
  // page or file missing.
  void ReportFailure(const wxString& path, const wxString& reason);
  const wxArrayString& GetFailures() const { return m_failures; }
  bool HasFailures() const { return !m_failures.empty(); }

  // ---- Page document writer (PageWriter.cpp) ----
  // The complete text of the page document of the item, written from the
  // objects in z-order. An empty output folder writes and copies nothing.
  // The object list is lent to forms and may be extended by a master-page
  // footer for the call; on return it is as it was.
  wxString GetPageHtml(CLoomPageItem* item, CLoomObjectList& objects, const wxString& outputFolder);

  // ---- Object collection pass (CollectionPass.cpp) ----
  // Asks every object once for all its output parts (texts into the state,
  // positioned elements into m_objects) and publishes their support files
  // when the output folder is set; then builds the responsive CSS.
  void CollectObjects(CPageWriteState& state, CLoomObjectList& objects);
  // ---- Scroll and video scripts (ScrollVideoScripts.cpp) ----
  // The parallax, Safari, background-video, skrollr, YouTube and scroll-reveal
  // contributions of one object to the state (steps of the collection pass).
  void CollectScrollAndVideo(CPageWriteState& state, CLoomObject& object);
  void CollectSkrollr(CPageWriteState& state, CLoomObject& object);
  void CollectYouTubeAndReveal(CPageWriteState& state, CLoomObject& object);

  // ---- PHP preamble (PhpPreamble.cpp) ----
  void WritePhpPreamble(CPageWriteState& state, wxString& out);

  // ---- Document head (DocumentHead.cpp) ----
  // Doctype, html element, head and its meta, link and icon elements; the
  // icons, social images and preloader animation are published.
  void WriteHead(CPageWriteState& state, wxString& out);
  // A page text as a double-quoted attribute value or element text: markup
  // characters and quotes as references, line breaks as "&#13;" / "&#10;".
  static wxString EscapeHeadValue(const wxString& text);

  // ---- Page style block (PageStyle.cpp) ----
  void WritePageStyle(CPageWriteState& state, wxString& out);

  // ---- Style sheet and font links (StyleLinks.cpp) ----
  void WriteStyleLinks(CPageWriteState& state, wxString& out);
  // Rewrites the declarations of the web-font variant `name` (such as "Open
  // Sans Bold") to its family and numeric weight. The rows that look at the
  // page so far change `documentText`, the others `styleText`; without a
  // style text every row changes the document text.
  static void RewriteFontVariant(const wxString& name, const wxString& family, const wxString& weight,
                                 wxString& documentText, wxString* styleText);
  // Applies every entry of the web-font rename list to the finished page.
  void ApplyWebFontRenames(wxString& text) const;

  // ---- Object style block and body markup (ObjectStyles.cpp) ----
  // Builds the body markup of the positioned elements (WriteObject) and
  // writes the objects' CSS, the rules taken from inline styles, the
  // responsive, small-screen, reduced-motion and dark-scheme rules.
  void WriteObjectStyles(CPageWriteState& state, wxString& out);

  // ---- Script includes (ScriptIncludes.cpp) ----
  void WriteScriptIncludes(CPageWriteState& state, wxString& out);
  // The jQuery file the page links and is written with for the page's
  // "jQuery Version" (0 1.7.2, 1 1.12.4, 2 4.0.0, 3 3.7.1, 4 3.7.1 slim).
  static wxString JQueryFileName(int version);
  // ---- Lightbox launcher and page-wide effects (PageEffects.cpp) ----
  // Writes the lightbox launcher function into the head.
  void WriteLightboxAndEffects(CPageWriteState& state, wxString& out);
  // Appends the mouse-tracking, dark-theme and 3D-tilt start-up to the
  // DOMContentLoaded script (called by WriteReadyScripts after its own
  // additions).
  void AppendPageEffects(CPageWriteState& state);
  // ---- Document-ready scripts (ReadyScripts.cpp) ----
  void WriteReadyScripts(CPageWriteState& state, wxString& out);
  // ---- Shop button handlers (ShopHandlers.cpp) ----
  // Appends the click handlers of the page's shop platforms to `out` (the
  // document-ready script) and gathers the price ids of the Stripe buttons.
  void WriteShopHandlers(CPageWriteState& state, wxString& out);
  // The price ids of the page's Stripe buttons, the only ones its checkout
  // script accepts.
  wxArrayString m_stripePriceIds;
  // Writes "stripe-checkout.php" into the page folder for pages with Stripe
  // buttons; only when publishing (never for a preview). False, with the
  // failure recorded, when it cannot be written.
  bool WriteStripeCheckout(const wxString& pageFolder);
  // ---- Body and document end (BodyAndEnd.cpp) ----
  // "</head>", the body with the layout container and the end of the
  // document.
  void WriteBody(CPageWriteState& state, wxString& out);
  // The final whole-text passes: formatter, type attributes, style merging,
  // web-font renames, site variables, page and date placeholders.
  void FinishPage(CPageWriteState& state, wxString& out);

  // ---- Object wrapper (ObjectWrapper.cpp) ----
  // Writes every element of m_objects into m_bodyHtml (appending) and returns
  // a copy of the whole buffer.
  wxString WriteObject();
  static void ResetElementCounter();
  static int GetElementCounter();
  // The counter's value, then advances it by one (numbering of markup
  // outside the elements: "$Z_INDEX$" placeholders, "z-index:7777").
  static int NextElementNumber();

  // ---- Children of containers (ContainerChildren.cpp) ----
  // The markup of the listed objects as positioned elements, their positions
  // moved by the offset; containers pass both flags set.
  wxString GetObjectsHtml(CLoomPage* page, const CLoomObjectList& objects, const wxPoint& offset, bool allObjects,
                          bool childrenOnly);

  // ---- Inline style, script and PHP extraction (Extraction.cpp) ----
  // Moves every style element of the text, tags included, to the end of
  // `css`, in their order.
  void ExtractStyleBlocks(wxString& html, wxString& css);
  // Moves every script element with a body, tags and the line end after
  // them included, to the end of `script`, in their order.
  void ExtractScriptBlocks(wxString& html, wxString& script);
  // As above; with `externalScripts` set, script elements without a body
  // (includes of script files) move too. Blocks of structured data
  // ("application/ld+json") always stay.
  static void ExtractScriptBlocks(wxString& html, wxString& script, bool externalScripts);
  // Removes every PHP block.
  static void RemovePhpBlocks(wxString& html);
  // Lifts the inline style attributes of the markup into the state's style
  // map, giving elements without an id one ("lw_uid" + number).
  void ExtractInlineStyles(CPageWriteState& state, wxString& html);
  // The declarations of such a style in order, as name and value: split at
  // every ";" outside quotes and parentheses, each at its first ":", both
  // trimmed, quotes kept ("content:\"a;b\"", "background:url(https://x/a.png)").
  // Pieces without a ":" or a name are dropped.
  static std::vector<std::pair<wxString, wxString>> SplitInlineStyle(const wxString& style);

  // ---- HTML formatter (FormatHtml.cpp) ----
  static wxString FormatHtml(const wxString& html);

  // ---- Script list and object order fix-ups (FixUps.cpp) ----
  void AdjustScriptFiles();
  void OrderPageObjects(CLoomObjectList& objects);

  // ---- Web-font weights and icon-font files (FontWeights.cpp) ----
  void AddIconFontFiles();

  // ---- Generator utilities (Utilities.cpp) ----
  // The value of a site variable ("$NAME$"), or the default.
  wxString GetSiteVariable(const wxString& name, const wxString& defaultValue = wxString()) const;
  // The publish sub-folder of the file's kind below the page folder, created
  // when missing; empty when such files go into the page folder itself.
  wxString GetPublishFolder(const wxString& pageFolder, const wxString& fileName);
  // Writes the text as UTF-8 (with a byte order mark when asked) with
  // permissions 0666; a failure is recorded (ReportFailure) and answers false.
  bool WriteTextFile(const wxString& path, const wxString& text, bool bom = false);
  // Writes the bytes as the file (permissions 0666 before the creation mask);
  // a file that already holds exactly these bytes is left as it is. A failure
  // is recorded and answers false.
  bool WriteFileBytes(const wxString& path, std::string_view bytes);
  // Writes the program's copy of the named library file as the file; a file
  // that still holds what an earlier page of the run wrote there is kept
  // without reading it again. False, with the failure recorded, when the
  // program has no such copy or the file cannot be written.
  bool WriteBuiltinFile(const wxString& path, const wxString& name);
  // The rectangle an object's wrapper gets: the drawn extent (or the
  // object's own rectangle) less borders and paddings unless the box sizing
  // includes them, less the margins unless the object is turned.
  static wxRect DisplayRect(const CLoomObject& object);
  // (GetPublishFolder with an empty page folder only names the folder and
  // creates nothing; a folder name that would leave the page folder gives "".)

  // ---- Style rule writer (StyleRule.cpp) ----
  // Appends the rule of one named style, every selector part prefixed.
  void GetStyleCss(const CStyle& style, wxString& output, const CLoomPageItem* page, const wxString& prefix);
  // ---- Background CSS (BackgroundCss.cpp) ----
  // The background declarations of a page or breakpoint style.
  // The page's own background at the page size; `imageName` is the base name
  // of pictures generated for the page (empty: m_pageFileName).
  wxString GetBackgroundCss(const CLoomStyle& style, const wxString& outputFolder, const wxString& imageName);
  // The background of a style laid out at the width and height (a
  // breakpoint's page size; a picture drawn for another width than the
  // page's carries the width in its name). The page item is not used.
  wxString GetBackgroundCss(const CLoomStyle& style, const wxString& outputFolder, const CLoomPageItem* page,
                            int width, int height);
  // Copy a local page background image into the output folder (on unless a
  // caller turns it off).
  bool m_copyBackgroundFiles = true;
  // ---- Responsive style CSS (MediaCss.cpp) ----
  // The @media blocks of the page's breakpoints, widest first.
  wxString GetMediaCss(CLoomPage* page, const CLoomObjectList& objects, const wxString& outputFolder);
  // In style mode each block holds the named styles' variants for its
  // breakpoint; in page mode the container size, the page background where
  // it changes and every object's breakpoint rule (the three-argument form).
  wxString GetMediaCss(bool styleMode, CLoomPage* page, const CLoomObjectList& objects,
                       const wxString& outputFolder);
  // ---- Named style sheet and dark colour scheme (NamedStyles.cpp) ----
  wxString GetNamedStylesCss(const CLoomPageItem* page);

  // ---- Base style block (BaseStyle.cpp, HyperlinkStyles.cpp) ----
  // The complete style element of font faces, key frames, hyperlink styles
  // and named styles; never empty.
  wxString GetStyleBlock(CLoomPageItem* item);
  // The rules of one hyperlink style: its four link states, with the rules of
  // its decoration effect after the link state (HyperlinkStyles.cpp).
  static wxString GetHyperlinkStyleCss(const CHyperLinkStyle& style);
  // The decoration rules alone; empty for a style without an effect.
  static wxString GetHyperlinkEffectCss(const CHyperLinkStyle& style);
  // The name as a CSS identifier: every character that could end or change
  // the selector (quotes, braces, blanks, "<", "/") is escaped.
  static wxString EscapeCssIdentifier(const wxString& name);

  // ---- Hosted web-font download (WebFontDownload.cpp) ----
  // Downloads the family's font files for serving from the site and adds
  // their entries to the hosted web-font list; false when they cannot be had.
  // The family is written with "+" for blanks; `weights` is what follows it in
  // the request's family parameter (":400,700", "&subset=greek" or nothing).
  // Both formats are fetched, WOFF and WOFF2.
  bool DownloadWebFont(const wxString& family, const wxString& weights);
  // One format (0 WOFF, 1 WOFF2) of the family from the style-sheet address,
  // which must be on the configured fonts host. The style sheet and the fonts
  // are cached by name in the user folder's "downloads" folder; fonts come
  // only from the fonts hosts, over https, and only as files of the format.
  // False when the style sheet names no font or a font could not be had.
  bool DownloadWebFontFormat(const wxString& family, const wxString& address, int format);

  // ---- Generation driver (DocGenerate.cpp) ----
  // The page's default style as the page writers read it: its background in
  // slot 0 with the page's own background kinds, its text colour and font.
  static CLoomStyle PageStyleOf(const CLoomPage& page);
  // The page's layout switches (centring and full size), taken the same way
  // from a page and from its master frame.
  void TakeLayoutFlags(const CLoomPage& page);

  // ---- Page files writer (PageFiles.cpp) ----
  // Writes the page at the full path with the files it needs; false, with the
  // failures recorded, when any file could not be written.
  bool GeneratePageFiles(CLoomPageItem* item, CLoomObjectList& objects, const wxString& path, int mode,
                         bool merge);
  // The page document's final form before it is written at the path: XHTML
  // formatting, PHP removal, style and script blocks moved into the page's
  // own files (written here) or re-formatted, tags in lower case, the master
  // page's content moved to its insert point (with merge), CR LF line ends.
  wxString FinishPageText(const wxString& html, const wxString& path, bool merge);
  // FinishPageText on the text in place, all but the line ends: the page
  // files writer makes those as it turns the text into the file's bytes.
  // m_pageFileName is the page's file name already.
  void FinishPageTextButLineEnds(wxString& text, const wxString& path, bool merge);

  // ======================================================================
  // Fields, in declaration order. Working state of the writers:
  std::vector<std::unique_ptr<CHtmlObject>> m_objects;
  wxString m_bodyHtml;
  wxString m_bodyEndHtml;
  wxString m_bodyTopHtml;
  int m_generateMode = 0;
  wxString m_title;
  bool m_pageChanged = true;
  CLoomStyle m_pageStyle;

  // Page settings.
  wxString m_favicon;
  wxString m_appleTouchIcon;
  wxString m_preloaderImage;
  wxColour m_preloaderOverlayColor;
  int m_preloaderAlpha = 0;
  bool m_writeBom = false;
  bool m_stripPhp = false;
  bool m_externalPageCss = false;
  int m_jqueryVersion = 1;  // 0 1.7.2, 1 1.12.4, 2 4.0.0, 3 3.7.1, 4 3.7.1 slim
  bool m_flowLayout = false;
  wxString m_projectCssName;

  // Site output options.
  bool m_globalStyleSheet = false;
  bool m_externalPageJs = false;
  bool m_optimizeInlineStyles = false;
  bool m_useCss3Gradients = false;
  bool m_keepInlineStylesRwd = false;
  bool m_scriptsAtEnd = false;
  bool m_cssAtEnd = false;
  bool m_html5SemanticTags = false;
  bool m_usesScrollSpy = false;
  bool m_asyncScripts = false;
  bool m_noMediaQueries = false;
  bool m_noCustomCode = false;
  int m_darkSchemeMode = 0;  // 0 class "darktheme", 1 prefers-color-scheme
  int m_cacheBustValue = -1;
  bool m_hideWithDisplayNone = false;
  int m_htmlFormatting = 0;
  int m_cssFormatting = 0;
  int m_jsFormatting = 0;

  // More page settings.
  int m_docType = 1;  // 1 HTML 4.01 Transitional, 2 XHTML 1.0 Transitional, 3 HTML 5
  int m_textDirection = 0;
  bool m_numberZIndex = true;
  wxString m_bodyClass;
  wxColour m_linkColorVisited, m_linkColorActive, m_linkColor, m_linkColorHover;
  wxColour m_textColor;
  int m_underlineMode = 1;
  wxString m_defaultFontName = L"Arial";
  int m_defaultFontSize = 10;
  wxString m_lineHeight;
  wxString m_metaAuthor, m_metaDescription, m_metaKeywords, m_metaGenerator, m_metaCategories;
  wxString m_userMetaTags;
  wxString m_ogTitle, m_fbAppId, m_ogImage, m_ogDescription, m_ogType, m_ogUrl;
  int m_twitterCardType = 0;
  wxString m_twitterTitle, m_twitterDescription, m_twitterCreator, m_twitterSite, m_twitterImageAlt,
      m_twitterPlayerWidth, m_twitterPlayerHeight, m_twitterPlayerUrl, m_twitterImage;
  wxString m_codeHead, m_codeInsideBody, m_codeAfterBody, m_codeInsideHtml, m_codeBeforeBodyEnd, m_codeStartOfPage,
      m_codeEndOfPage;
  bool m_centerHorizontal = false, m_centerVertical = false;
  bool m_fullPageSize = false;
  wxSize m_pageSize{0, 0};
  wxString m_charset;
  wxString m_language;
  int m_robots[2] = {0, 0};  // "Robots", "Revisit After"
  wxString m_expiresAfter;
  wxString m_canonicalUrl;
  wxArrayString m_alternateLanguages;  // each two texts joined by "|"
  int m_overflow[2] = {0, 0};          // overflow-x, overflow-y

  // Lists copied or gathered by the driver; the generator owns the records.
  std::vector<std::unique_ptr<CStyle>> m_styles;
  std::vector<std::unique_ptr<CHyperLinkStyle>> m_linkStyles;
  std::vector<std::unique_ptr<CEventEx>> m_pageEvents;
  std::vector<std::unique_ptr<CAnimationKeyFrames>> m_animations;
  wxArrayString m_scriptFiles;  // library file names in order of first mention
  wxString m_jqueryUiTheme;
  CTheme* m_theme = nullptr;  // not owned
  wxArrayString m_fontFaceFonts;  // name and five font-file paths joined by "|"
  wxArrayString m_webFonts;
  wxArrayString m_iconFonts;
  wxArrayString m_siteVariables;  // name and value joined by "|"
  wxArrayString m_scrollRevealIds;
  wxArrayString m_darkInvertIds;

  // Feature flags derived from the page's objects by the driver.
  bool m_usesPopupWindows = false;
  bool m_usesLightboxLinks = false;
  bool m_usesScrollReveal = false;
  int m_fontAwesomeVersion = -1;
  bool m_usesMouseTrack = false;
  bool m_uses3dTilt = false;
  bool m_actShowHide = false;
  bool m_actMove = false, m_actSetImage = false, m_actMediaPlay = false, m_actMediaPause = false,
       m_actMediaStop = false, m_actSetClass = false;
  bool m_actEffect = false;
  bool m_actAnimate = false;
  bool m_actRotate = false, m_actToggle = false, m_actToggleClass = false, m_actToggleDarkScheme = false;
  bool m_usesVideoBackground = false;
  bool m_shopEcwid = false, m_shopGumroad = false, m_shopPaddle = false, m_shopSnipcart = false,
       m_shopStripe = false, m_shopVibracart = false, m_shopVibracartMini = false, m_shopPaypal = false;
  bool m_hasPaypalCart = false;
  bool m_cardShipping = false;
  bool m_shopPaypalSdk = false, m_shopWebmoney = false;

  // The remaining fields.
  wxString m_redirectUrl;
  int m_redirectDelay = 0;
  wxString m_pageFileName;
  bool m_minWidthQueries = false;
  bool m_viewportMeta = false;
  std::vector<std::unique_ptr<CBreakPoint>> m_breakpoints;
  wxString m_lightboxKind = L"magnificpopup";
  // What gallery objects built on lightGallery write, inside a JavaScript
  // string in their markup, where the licence key belongs; the page writer
  // puts the key from the settings there.
  static constexpr const wchar_t* kLightGalleryLicensePlaceholder = L"$LIGHTGALLERY_LICENSE_KEY$";
  CLoomDoc* m_doc = nullptr;    // not owned
  CLoomView* m_view = nullptr;  // not owned
  // The run's writer of page files (not owned): when set, the page document
  // is queued to it and its failure comes with the end of the run; when
  // null the page is written at once.
  class CPageFileWriter* m_pageFileWriter = nullptr;

  // Beyond the page settings: set by the driver for a preview (passed down to
  // the pages below the first level), the form error page's address, and the
  // web-font rename list (font name, family, weight). Hosted web fonts join
  // m_fontFaceFonts (family, three empty fields, WOFF path, WOFF2 path,
  // weight).
  bool m_preview = false;
  wxString m_formErrorPage;
  wxArrayString m_webFontRenames;

 private:
  // Whether a badge of the object's page is attached to the object.
  bool PageHasBadgeFor(const CLoomObject& object);
  const CLoomPage* m_badgePage = nullptr;
  size_t m_badgePageObjects = 0;
  std::set<wxString> m_badgeTargets;
  wxArrayString m_failures;
  wxDECLARE_DYNAMIC_CLASS(CHtmlGenerator);
};

// ---- Generator utilities (Utilities.cpp) ----
// Replaces the first occurrence of `find` in the text (case-sensitive); an
// empty `find` puts the replacement in front. True when replaced.
bool ReplaceFirst(const wxString& find, const wxString& replacement, wxString& text);

// ---- Generator utilities (Utilities.cpp) ----
// Writes the bytes as the file (created or replaced, permissions 0666 before
// the creation mask; a file that already holds exactly these bytes is kept).
// False with the system's reason when it cannot.
bool WriteBytesToFile(const wxString& path, std::string_view bytes, wxString& reason);
// Appends the text to the bytes as UTF-8.
void AppendUtf8(std::string& out, const wxString& text);
// Appends the text to the bytes as UTF-8 with every line end (CR LF, a CR
// alone, a LF alone) written as CR LF.
void AppendUtf8WithCrLf(std::string& out, const wxString& text);
// Replaces every occurrence of `find`, left to right, as wxString::Replace
// does, but searching with a skip table: the page-wide passes look for texts
// whose first character (a blank, "<") stands everywhere in a page. Answers
// how many were replaced.
size_t ReplaceEvery(wxString& text, const wxString& find, const wxString& with);

// ---- Hosted web fonts (WebFontDownload.cpp) ----
// One @font-face rule of a web-font style sheet as the download reads it: the
// weight as decimal text ("" when it names none) and the font's address.
struct CWebFontFace {
  wxString weight;
  wxString address;
};
// The @font-face rules of a style sheet the fonts service sent, in order.
std::vector<CWebFontFace> ReadWebFontFaces(const wxString& sheet);

// ---- Web-font weights (FontWeights.cpp) ----
// Takes the style words off a font name ("Roboto Light Italic") and gives the
// weight as decimal text ("300").
void SplitFontWeight(wxString& fontName, wxString& weight);
// The name of a weight: 100 "Thin", 200 "ExtraLight", ... 900 "Heavy"; empty
// for 400 and for weights that have none.
wxString GetFontWeightName(int weight);
