// The page-object base: defaults, registration, format copy, and the base
// rules of the interface (links, colours, renames, file use, texts and their
// translation, caches, theme application).

#include "core/LoomObject.h"
#include "core/CoreHooks.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>

#include <memory>
#include <ostream>
#include <vector>

#include "core/LoomPage.h"
#include "records/RecordsHooks.h"
#include "records/Theme.h"
#include "records/ThemeLibrary.h"

inline void PrintTo(const wxString& s, std::ostream* os) { *os << '"' << s.utf8_string() << '"'; }

namespace {

// An object with texts, files and links of its own, as derived classes have.
class CTestObject : public CLoomObject {
 public:
  std::vector<wxString> texts;
  std::vector<wxString> files;
  std::vector<wxString> links;
  wxArrayString scripts;
  int releases = 0;

  int GetTextCount() const override { return static_cast<int>(texts.size()); }
  wxString GetText(int index, int format) const override {
    EXPECT_EQ(format, 15);
    return texts[index];
  }
  void SetText(int index, const wxString& text) override { texts[index] = text; }
  int GetFileCount() override { return static_cast<int>(files.size()); }
  wxString GetFile(int index) override { return files[index]; }
  void SetFile(int index, const wxString& file) override { files[index] = file; }
  int GetLinkCount() const override { return static_cast<int>(links.size()); }
  wxString GetLink(int index) const override { return links[index]; }
  void SetLink(int index, const wxString& link) override { links[index] = link; }
  void CollectScriptFiles(wxArrayString& list) override {
    for (const wxString& s : scripts) list.Add(s);
  }
  void ReleaseCache() override {
    ++releases;
    CLoomObject::ReleaseCache();
  }
};

TEST(LoomObject, DefaultsAndRegistration) {
  const CLoomObject o;
  EXPECT_EQ(o.m_id, -1);
  EXPECT_EQ(o.m_parentId, -1);
  EXPECT_EQ(o.m_secondId, -1);
  EXPECT_EQ(o.m_opacity, 100);
  EXPECT_EQ(o.m_sizeMode, 1);
  EXPECT_EQ(o.GetSizeMode(), 1);  // outside flex containers: the stored mode
  EXPECT_EQ(o.m_maxWidth, 800);
  EXPECT_TRUE(o.m_visible);
  EXPECT_FALSE(o.m_useTheme);
  EXPECT_EQ(o.m_changed, 1);
  EXPECT_EQ(o.m_alignment, -1);
  EXPECT_EQ(o.m_graphicShadowOpacity, 50);
  EXPECT_EQ(o.m_graphicShadowColour, wxColour(0, 0, 0));
  EXPECT_EQ(o.m_style.backgroundColour[0], wxColour(255, 255, 255));
  EXPECT_EQ(o.m_style.gradientColour[0], wxColour(255, 255, 255));
  EXPECT_EQ(o.m_style.backgroundMode[0], 0);
  EXPECT_EQ(o.m_style.gradientName[0], "Aqua");
  EXPECT_EQ(o.m_style.flexAlignSelf, 4);
  EXPECT_TRUE(o.HasBreakpointOption());
  EXPECT_FALSE(o.HasBreakpointStyleOption());
  EXPECT_FALSE(o.IsBreakpointFlagSet());
  EXPECT_EQ(o.m_sizeModeValues[0], 32);
  EXPECT_EQ(o.m_sizeModeValues[2], -1);
  EXPECT_EQ(o.m_dividerFill[0].colour, wxColour(255, 255, 255));
  EXPECT_EQ(o.m_dividerFill[1].mode, 0);
  EXPECT_FALSE(o.m_dividerFlipV[0]);
  EXPECT_TRUE(o.m_dividerFlipV[1]);
  EXPECT_EQ(o.m_dividerOffset[1], "0");
  EXPECT_EQ(o.GetTypeName(), "Unknown");
  EXPECT_EQ(o.GetThemePart(), 1);
  EXPECT_EQ(o.GetWrapperTag(), "div");
  EXPECT_TRUE(CLoomObject().GetHTML(false, false).empty());

  const CLoomObject placed(wxRect(5, 6, 70, 80));
  EXPECT_EQ(placed.GetRect(), wxRect(5, 6, 70, 80));
  EXPECT_EQ(placed.GetBoundingRect(), wxRect(5, 6, 70, 80));
  EXPECT_EQ(placed.GetInnerWidth(), 70);

  std::unique_ptr<wxObject> made(wxCreateDynamicObject("CLoomObject"));
  ASSERT_NE(wxDynamicCast(made.get(), CLoomObject), nullptr);
}

TEST(LoomObject, LinkInfo) {
  CLoomObject o;
  EXPECT_EQ(o.SetLinkInfo("a.html", "_self", "A", 2), 2);
  EXPECT_EQ(o.SetLinkInfo("b.html", "_top", "B", -1), -1);  // -1 keeps the mode
  wxString url, target, title;
  int mode = 0;
  EXPECT_EQ(o.GetLinkInfo(url, target, title, mode), 2);
  EXPECT_EQ(url, "b.html");
  EXPECT_EQ(target, "_top");
  EXPECT_EQ(title, "B");
  EXPECT_EQ(mode, 2);
}

TEST(LoomObject, BackgroundColour) {
  CLoomObject o;
  o.m_style.backgroundMode[1] = 2;
  o.m_style.backgroundMode[3] = 2;
  o.m_style.backgroundColour[1] = wxColour(1, 2, 3);
  o.SetBackgroundColor(wxNullColour);
  EXPECT_EQ(o.m_style.backgroundMode[0], 2);
  EXPECT_EQ(o.m_style.backgroundColour[0], wxColour(255, 255, 255));
  EXPECT_EQ(o.m_style.backgroundColour[1], wxColour(1, 2, 3));
  o.SetBackgroundColor(wxColour(10, 20, 30));
  EXPECT_EQ(o.m_style.backgroundMode[0], 0);
  EXPECT_EQ(o.m_style.backgroundMode[1], 2);
  EXPECT_EQ(o.m_style.backgroundMode[3], 2);
  for (const wxColour& c : o.m_style.backgroundColour) EXPECT_EQ(c, wxColour(10, 20, 30));
  o.SetTextColor(wxColour(4, 5, 6));
  for (const wxColour& c : o.m_style.textColour) EXPECT_EQ(c, wxColour(4, 5, 6));
}

TEST(LoomObject, RenamesCompareExactly) {
  CLoomObject o;
  o.m_style.fontName = "Arial";
  EXPECT_NE(o.ReplaceFontName("arial", "Verdana"), 0);
  EXPECT_EQ(o.m_style.fontName, "Arial");
  EXPECT_EQ(o.ReplaceFontName("Arial", "Verdana"), 0);
  EXPECT_EQ(o.m_style.fontName, "Verdana");

  o.m_className = "Intro";
  EXPECT_NE(o.RenameStyleClass("intro", "x"), 0);
  EXPECT_EQ(o.RenameStyleClass("Intro", "Lead"), 0);
  EXPECT_EQ(o.m_className, "Lead");

  CEventEx e1, e2;
  e1.m_target = "Panel";
  e2.m_target = "panel";
  o.m_events = {e1, e2};
  CCondition c1, c2;
  c1.m_target = "Panel";
  c2.m_target = "Panel2";
  o.m_conditions = {c1, c2};
  o.m_syncTarget = "panel";
  EXPECT_NE(o.RenameObjectReferences("Panel", "Box"), 0);
  EXPECT_EQ(o.m_events[0].m_target, "Box");
  EXPECT_EQ(o.m_events[1].m_target, "panel");
  EXPECT_EQ(o.m_conditions[0].m_target, "Box");
  EXPECT_EQ(o.m_conditions[1].m_target, "Panel2");
  EXPECT_EQ(o.m_syncTarget, "panel");
  EXPECT_EQ(o.RenameObjectReferences("panel", "Box"), 0);
  EXPECT_EQ(o.m_syncTarget, "Box");

  o.ReplaceFontSize(12, 14);
  o.m_style.fontSize = 12;
  o.ReplaceFontSize(12, 14);
  EXPECT_EQ(o.m_style.fontSize, 14);
}

TEST(LoomObject, FilesAndLinks) {
  CTestObject o;
  o.files = {"/home/u/site/images/photo.jpg", "file:///tmp/other/logo.png", "docs/readme.txt"};
  o.scripts.Add("jquery.js");
  EXPECT_TRUE(o.UsesFile("photo.jpg"));
  EXPECT_TRUE(o.UsesFile("logo.png"));
  EXPECT_TRUE(o.UsesFile("readme.txt"));
  EXPECT_TRUE(o.UsesFile("jquery.js"));
  EXPECT_FALSE(o.UsesFile("Photo.jpg"));
  EXPECT_FALSE(o.UsesFile("images/photo.jpg"));

  o.ReplaceFile("docs/readme.txt", "docs/README.md");
  o.ReplaceFile("readme", "x");
  EXPECT_EQ(o.files[2], "docs/README.md");
  EXPECT_EQ(o.files[0], "/home/u/site/images/photo.jpg");

  o.links = {"http://old.example/a", "page.html", "http://old.example/old.example"};
  EXPECT_TRUE(o.HasLinkContaining("old.example"));
  EXPECT_FALSE(o.HasLinkContaining("OLD.example"));
  o.ReplaceInLinks("old.example", "new.example");
  EXPECT_EQ(o.links[0], "http://new.example/a");
  EXPECT_EQ(o.links[1], "page.html");
  EXPECT_EQ(o.links[2], "http://new.example/new.example");
  o.ReplaceInLinks("", "x");  // replaces nothing
  EXPECT_EQ(o.links[1], "page.html");
}

TEST(LoomObject, ContainsText) {
  CTestObject o;
  o.texts = {"Hello World", "Second"};
  EXPECT_FALSE(o.ContainsText("", false));
  EXPECT_TRUE(o.ContainsText("world", false));
  EXPECT_FALSE(o.ContainsText("world", true));
  EXPECT_TRUE(o.ContainsText("World", true));
  EXPECT_TRUE(o.ContainsText("SECOND", false));
  EXPECT_FALSE(CLoomObject().ContainsText("x", false));
}

// A stand-in service: answers "[de] " + the text after the prompt's ": ".
wxString g_lastPrompt;
bool FakeTranslator(const wxString& prompt, wxString& answer) {
  g_lastPrompt = prompt;
  answer = "[de] " + prompt.AfterFirst(':').Mid(1);
  return true;
}
bool HostileTranslator(const wxString&, wxString& answer) {
  answer = "Hallo <?php system('id'); ?> <?xml";
  return true;
}

TEST(LoomObject, TranslateTexts) {
  CTestObject o;
  o.texts = {"Good morning  ", "#heading", "12345", "x", "", "Bye"};
  // Without a service nothing changes.
  CoreHooks().textTranslator = nullptr;
  o.TranslateTexts("German");
  EXPECT_EQ(o.texts[0], "Good morning  ");
  EXPECT_EQ(o.releases, 1);

  CoreHooks().textTranslator = &FakeTranslator;
  o.TranslateTexts("German");
  EXPECT_EQ(g_lastPrompt, "Translate the following text into German: Bye");
  EXPECT_EQ(o.texts[0], "[de] Good morning");
  EXPECT_EQ(o.texts[1], "#heading");
  EXPECT_EQ(o.texts[2], "12345");
  EXPECT_EQ(o.texts[3], "x");
  EXPECT_EQ(o.texts[4], "");
  EXPECT_EQ(o.texts[5], "[de] Bye");
  EXPECT_EQ(o.releases, 2);

  // An answer is plain text: "<?" never reaches the page as server code.
  CoreHooks().textTranslator = &HostileTranslator;
  o.texts = {"Hello"};
  o.TranslateTexts("German");
  EXPECT_FALSE(o.texts[0].Contains("<?"));
  EXPECT_TRUE(o.texts[0].StartsWith("Hallo <"));
  CoreHooks().textTranslator = nullptr;

  // No texts: no cache release.
  CTestObject empty;
  empty.TranslateTexts("German");
  EXPECT_EQ(empty.releases, 0);
}

TEST(LoomObject, SimpleRules) {
  CLoomObject o;
  o.m_name = "Box";
  wxArrayString ids;
  o.CollectElementIds(ids);
  EXPECT_TRUE(ids.empty());
  o.m_elementIdFlag = true;
  o.CollectElementIds(ids);
  ASSERT_EQ(ids.size(), 1u);
  EXPECT_EQ(ids[0], "lw_Box");

  wxArrayString fonts;
  o.m_style.fontName = "Georgia";
  EXPECT_TRUE(o.CollectFonts(fonts));
  EXPECT_FALSE(o.CollectFonts(fonts));
  EXPECT_EQ(fonts.size(), 1u);

  EXPECT_FALSE(o.UsesPointerEffect(0));
  o.m_mouseTrackSpeed = -2;
  o.m_tiltAngle = 0;
  EXPECT_TRUE(o.UsesPointerEffect(0));
  EXPECT_FALSE(o.UsesPointerEffect(1));
  EXPECT_FALSE(o.UsesPointerEffect(2));

  EXPECT_FALSE(o.HasScrollTransition());
  CTransition t;
  o.m_transitions = {t};
  EXPECT_FALSE(o.HasScrollTransition());
  t.m_trigger = kTriggerScroll;
  o.m_transitions.push_back(t);
  EXPECT_TRUE(o.HasScrollTransition());

  CEventEx e;
  e.m_event = "onclick";
  o.m_events = {e};
  CEventExList events(1);
  o.GetEvents(events);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[1].m_event, "onclick");

  o.SetModifiedSincePublish(true);
  EXPECT_TRUE(o.m_modifiedSincePublish[0] && o.m_modifiedSincePublish[1]);
  o.m_changed = 0;
  o.SetRotation(30);
  EXPECT_EQ(o.m_rotation, 30);
  EXPECT_EQ(o.m_changed, 1);
  o.m_cachedHeight = 22;
  o.InvalidateCachedHeight();
  EXPECT_EQ(o.m_cachedHeight, 0);
  EXPECT_FALSE(o.UsesLoginVisibility());
  o.m_loginVisibility = 2;
  EXPECT_TRUE(o.UsesLoginVisibility());

  wxString first, second;
  o.GetThemeSelectors(first, second);
  EXPECT_EQ(first, "Box");
  EXPECT_EQ(second, "Box");
  o.GetThemeSelectors(o.m_name, o.m_name);  // the same string passed in
  EXPECT_EQ(o.m_name, "Box");

  o.SetDefaultFont("Tahoma", 13, wxColour(7, 7, 7));
  EXPECT_EQ(o.GetFontName(), "Tahoma");
  EXPECT_EQ(o.GetFontSize(), 13);
  EXPECT_EQ(o.GetTextColor(), wxColour(7, 7, 7));
  o.SetDefaultFont(o.m_style.fontName, 14, wxColour(8, 8, 8));
  EXPECT_EQ(o.GetFontName(), "Tahoma");
}

TEST(LoomObject, ReleaseCache) {
  CLoomObject o;
  o.m_cacheBitmap = std::make_unique<wxBitmap>();
  o.m_cachedBitmap = std::make_unique<wxBitmap>();
  o.m_cache2 = std::make_unique<wxObject>();
  o.m_cache3 = std::make_unique<wxObject>();
  o.m_cache4 = std::make_unique<wxObject>();
  o.ReleaseCache();
  EXPECT_FALSE(o.m_cacheBitmap || o.m_cachedBitmap || o.m_cache2 || o.m_cache3 || o.m_cache4);
  o.ReleaseCache();  // nothing left: no harm
}

TEST(LoomObject, ApplyTheme) {
  CThemeLibrary library;
  CTheme theme;
  theme.SetName("Ocean");
  theme.SetRadius(7);
  library.Append(theme);
  RecordsHooks().themes = &library;

  CLoomPage page;
  page.m_themeName = "Ocean";
  CLoomObject o;
  o.m_borderStyle = 5;
  o.m_borderWidth = 3;
  // Without a page, or without the use-theme flag, nothing happens.
  o.m_useTheme = true;
  const wxColour before = o.m_style.textColour[0];
  o.ApplyTheme();
  EXPECT_EQ(o.m_style.textColour[0], before);
  o.SetPage(&page);
  o.m_useTheme = false;
  o.ApplyTheme();
  EXPECT_EQ(o.m_style.textColour[0], before);

  // Part 1 (the header) goes into the normal state only.
  o.m_useTheme = true;
  o.m_style.textColour[2] = wxColour(1, 1, 1);
  o.ApplyTheme();
  const CThemeStateValues header = library.GetTheme(0).GetStateValues(1);
  EXPECT_EQ(o.m_style.textColour[0], header.m_textColour);
  EXPECT_EQ(o.m_style.backgroundColour[0], header.m_backgroundColour);
  EXPECT_EQ(o.m_style.textColour[2], wxColour(1, 1, 1));
  EXPECT_EQ(o.m_style.cornerRadius, 0);
  EXPECT_EQ(o.m_borderStyle, 5);
  EXPECT_EQ(o.m_borderWidth, 3);
  RecordsHooks().themes = nullptr;
}

TEST(LoomObject, CopyFormatTo) {
  CLoomObject source(wxRect(1, 2, 3, 4));
  source.m_name = "Src";
  source.m_opacity = 40;
  source.m_alignment = 1;
  source.m_className = "big";
  source.m_useTheme = true;
  source.m_bold = true;
  source.m_borderStyle = 3;
  source.m_borderWidth = 2;
  source.m_style.fontName = "Courier";
  source.m_style.textColour[4] = wxColour(4, 4, 4);
  source.m_style.shadowBlur = 6;
  source.m_style.padding = {5, 6, 7, 8};
  source.m_style.flexGrow = 3;
  source.m_breakpointEasy.breakpoint = "600";
  source.m_rotation = 90;
  source.m_formatFlags[0] = 9;
  source.m_formatFlags[1] = 1;
  CEventEx e;
  e.m_event = "onclick";
  source.m_events = {e};

  CLoomObject target(wxRect(10, 20, 30, 40));
  target.m_name = "Dst";
  target.m_rotation = 15;
  source.CopyFormatTo(target);
  EXPECT_EQ(target.m_opacity, 40);
  EXPECT_EQ(target.m_alignment, 1);
  EXPECT_EQ(target.m_className, "big");
  EXPECT_TRUE(target.m_useTheme);
  EXPECT_TRUE(target.m_bold);
  EXPECT_EQ(target.m_borderWidth, 2);
  EXPECT_EQ(target.m_style.fontName, "Courier");
  EXPECT_EQ(target.m_style.textColour[4], wxColour(4, 4, 4));
  EXPECT_EQ(target.m_style.shadowBlur, 6);
  EXPECT_EQ(target.m_style.padding[3], 8);
  EXPECT_EQ(target.m_breakpointEasy.breakpoint, "600");
  EXPECT_EQ(target.m_formatFlags[1], 1);
  // Not copied.
  EXPECT_EQ(target.m_formatFlags[0], 0);
  EXPECT_EQ(target.m_style.flexGrow, 0);
  EXPECT_EQ(target.GetRect(), wxRect(10, 20, 30, 40));
  EXPECT_EQ(target.m_name, "Dst");
  EXPECT_EQ(target.m_rotation, 15);
  EXPECT_TRUE(target.m_events.empty());

  // Onto itself: nothing changes.
  source.CopyFormatTo(source);
  EXPECT_EQ(source.m_style.fontName, "Courier");
  EXPECT_EQ(source.m_name, "Src");
  EXPECT_EQ(source.m_opacity, 40);
}

}  // namespace
