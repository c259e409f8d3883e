#include "core/TextStyleSheet.h"

#include <gtest/gtest.h>
#include <wx/richtext/richtextstyles.h>

#include <string>
#include <utility>
#include <vector>

#include "core/BreakPoint.h"
#include "core/CoreHooks.h"
#include "core/LoomDoc.h"
#include "core/LoomObject.h"
#include "core/LoomPage.h"
#include "core/LoomView.h"
#include "core/Style.h"

namespace {

std::string U8(const wxString& s) { return std::string(s.utf8_str()); }

// Stands in for the main window: records what the update does to its style
// choice and Style submenu.
class RecordingHost : public CTextStyleHost {
 public:
  bool HasStyleChoice() override { return ready; }
  void ResetStyleLists(const wxString& none, int noneId) override {
    entries.clear();
    entries.emplace_back(U8(none), noneId);
    ++resets;
  }
  void AppendStyleEntry(const wxString& label, int id) override { entries.emplace_back(U8(label), id); }
  void SelectFirstStyleEntry() override { selectedFirst = true; }
  CLoomView* GetView() override { return view; }

  bool ready = true;
  int resets = 0;
  bool selectedFirst = false;
  CLoomView* view = nullptr;
  std::vector<std::pair<std::string, int>> entries;
};

struct HostGuard {
  explicit HostGuard(CTextStyleHost* host) { CoreHooks().textStyleHost = host; }
  ~HostGuard() { CoreHooks().textStyleHost = nullptr; }
};

// A new document comes with its default named styles: tests start from none.
struct EmptyDoc : CLoomDoc {
  EmptyDoc() { m_styles.clear(); }
};

CStyle& AddStyle(CLoomDoc& doc, const wxString& name, const wxString& tag = wxString()) {
  auto style = std::make_unique<CStyle>();
  style->name = name;
  style->tag = tag;
  doc.m_styles.push_back(std::move(style));
  return *doc.m_styles.back();
}

std::vector<std::string> CharacterStyleNames(wxRichTextStyleSheet& sheet) {
  std::vector<std::string> names;
  for (size_t i = 0; i < sheet.GetCharacterStyleCount(); ++i)
    names.push_back(U8(sheet.GetCharacterStyle(i)->GetName()));
  return names;
}

}  // namespace

// Without named styles only the two list styles are there, and the lists
// hold "(None)" alone with its command id; without a main window nothing
// happens at all.
TEST(TextStyleSheet, EmptySiteAndMissingWindow) {
  EmptyDoc doc;
  AddStyle(doc, "Early");
  doc.UpdateTextStyles(true);  // no host installed: nothing happens
  EXPECT_EQ(doc.GetTextStyleSheet()->GetCharacterStyleCount(), 0u);

  RecordingHost host;
  HostGuard guard(&host);
  host.ready = false;
  doc.UpdateTextStyles(true);
  EXPECT_EQ(doc.GetTextStyleSheet()->GetCharacterStyleCount(), 0u);
  EXPECT_EQ(host.resets, 0);

  host.ready = true;
  doc.m_styles.clear();
  doc.UpdateTextStyles(true);
  wxRichTextStyleSheet* sheet = doc.GetTextStyleSheet();
  EXPECT_EQ(sheet->GetCharacterStyleCount(), 0u);
  EXPECT_EQ(sheet->GetParagraphStyleCount(), 0u);
  ASSERT_EQ(sheet->GetListStyleCount(), 2u);
  EXPECT_TRUE(sheet->FindListStyle("Bullet List"));
  EXPECT_TRUE(sheet->FindListStyle("Numbered List"));
  EXPECT_EQ(host.entries, (std::vector<std::pair<std::string, int>>{{"(None)", 12500}}));
  EXPECT_TRUE(host.selectedFirst);
}

// Labels, definition names, skipped styles, consecutive ids and the
// character attributes of each definition.
TEST(TextStyleSheet, OneCharacterStylePerNamedStyle) {
  EmptyDoc doc;
  CStyle& heading = AddStyle(doc, "Heading 1", "h1");
  heading.fontFamily = "Georgia";
  heading.fontSize = "24";
  heading.bold = "True";
  heading.italic = "TRUE";
  heading.underline = "true";
  heading.strikeOut = "True";
  heading.textColour = wxColour(0x12, 0x34, 0x56);
  heading.backgroundColour = wxColour(0xFE, 0xDC, 0xBA);
  AddStyle(doc, "a:hover").bold = "True";
  CStyle& plain = AddStyle(doc, "plain & <simple>");
  plain.bold = "False";
  AddStyle(doc, "Title <old>", "h2");

  RecordingHost host;
  HostGuard guard(&host);
  doc.UpdateTextStyles(true);
  wxRichTextStyleSheet* sheet = doc.GetTextStyleSheet();
  EXPECT_EQ(CharacterStyleNames(*sheet), (std::vector<std::string>{"h1", "simple", "h2"}));
  EXPECT_EQ(
      host.entries,
      (std::vector<std::pair<std::string, int>>{
          {"(None)", 12500}, {"Heading 1 <h1>", 12501}, {"plain & <simple>", 12502}, {"Title <h2>", 12503}}));

  const wxRichTextAttr& h = sheet->GetCharacterStyle(0)->GetStyle();
  EXPECT_EQ(h.GetFontFaceName(), "Georgia");
  EXPECT_EQ(h.GetFontSize(), 24);
  EXPECT_TRUE(h.HasFontPointSize());
  EXPECT_EQ(h.GetFontWeight(), wxFONTWEIGHT_BOLD);
  EXPECT_EQ(h.GetFontStyle(), wxFONTSTYLE_ITALIC);
  EXPECT_TRUE(h.HasFontUnderlined() && h.GetFontUnderlined());
  EXPECT_TRUE(h.HasTextEffects());
  EXPECT_EQ(h.GetTextEffects() & wxTEXT_ATTR_EFFECT_STRIKETHROUGH, wxTEXT_ATTR_EFFECT_STRIKETHROUGH);
  EXPECT_EQ(h.GetTextColour(), wxColour(0x12, 0x34, 0x56));
  EXPECT_EQ(h.GetBackgroundColour(), wxColour(0xFE, 0xDC, 0xBA));

  // Empty family and size: Arial, 10 points; normal weight and style.
  const wxRichTextAttr& p = sheet->GetCharacterStyle(1)->GetStyle();
  EXPECT_EQ(p.GetFontFaceName(), "Arial");
  EXPECT_EQ(p.GetFontSize(), 10);
  EXPECT_TRUE(p.HasFontWeight());
  EXPECT_EQ(p.GetFontWeight(), wxFONTWEIGHT_NORMAL);
  EXPECT_EQ(p.GetFontStyle(), wxFONTSTYLE_NORMAL);
  EXPECT_FALSE(p.GetFontUnderlined());
  EXPECT_EQ(p.GetTextEffects() & wxTEXT_ATTR_EFFECT_STRIKETHROUGH, 0);
  EXPECT_TRUE(p.HasTextEffects());

  // A label with no tag but angle brackets: defined by what stands between them, escaped.
  EXPECT_EQ(TextStyleDefinitionName("a & <b&c>"), "b&amp;c");
  EXPECT_EQ(TextStyleDefinitionName("x<y"), "y");

  // Refilled without the lists: the choice and the menu stay as they were.
  const auto before = host.entries;
  host.selectedFirst = false;
  AddStyle(doc, "Later");
  doc.UpdateTextStyles(false);
  EXPECT_EQ(host.entries, before);
  EXPECT_FALSE(host.selectedFirst);
  EXPECT_EQ(sheet->GetCharacterStyleCount(), 4u);
  EXPECT_EQ(sheet->GetListStyleCount(), 2u);  // rebuilt, not added twice
}

// Only the first 99 named styles are offered; ids stay consecutive.
TEST(TextStyleSheet, FirstNinetyNineStylesOnly) {
  EmptyDoc doc;
  for (int i = 0; i < 150; ++i)
    AddStyle(doc, i == 5 || i == 120 ? wxString::Format("s%d:focus", i) : wxString::Format("s%d", i));
  RecordingHost host;
  HostGuard guard(&host);
  doc.UpdateTextStyles(true);
  EXPECT_EQ(doc.GetTextStyleSheet()->GetCharacterStyleCount(), 98u);
  ASSERT_EQ(host.entries.size(), 99u);
  EXPECT_EQ(host.entries.back(), std::make_pair(std::string("s98"), 12598));
}

// The values come from the variant of the breakpoint shown, when width and
// orientation both match; otherwise from the style itself.
TEST(TextStyleSheet, BreakpointVariantSuppliesValues) {
  EmptyDoc doc;
  CStyle& style = AddStyle(doc, "Body");
  style.fontSize = "12";
  auto landscape = std::make_unique<CResponsiveStyle>();
  landscape->breakpointWidth = 480;
  landscape->breakpointOrientation = CBreakPoint::kOrientationLandscape;
  landscape->fontSize = "9";
  style.responsiveStyles.push_back(std::move(landscape));

  CLoomPage page;
  CBreakPoint bp;
  bp.width = 480;
  bp.orientation = CBreakPoint::kOrientationPortrait;
  page.m_breakpoints.push_back(bp);
  page.m_activeBreakpoint = 0;
  CLoomView view;
  view.SetPage(&page);
  RecordingHost host;
  host.view = &view;
  HostGuard guard(&host);

  doc.UpdateTextStyles(false);
  EXPECT_EQ(doc.GetTextStyleSheet()->GetCharacterStyle(0)->GetStyle().GetFontSize(), 12);

  auto portrait = std::make_unique<CResponsiveStyle>();
  portrait->breakpointWidth = 480;
  portrait->breakpointOrientation = CBreakPoint::kOrientationPortrait;
  portrait->fontSize = "8";
  portrait->fontFamily = "Verdana";
  style.responsiveStyles.push_back(std::move(portrait));
  doc.UpdateTextStyles(false);
  const wxRichTextAttr& a = doc.GetTextStyleSheet()->GetCharacterStyle(0)->GetStyle();
  EXPECT_EQ(a.GetFontSize(), 8);
  EXPECT_EQ(a.GetFontFaceName(), "Verdana");

  page.m_activeBreakpoint = -1;  // the default layout: the style itself
  doc.UpdateTextStyles(false);
  EXPECT_EQ(doc.GetTextStyleSheet()->GetCharacterStyle(0)->GetStyle().GetFontSize(), 12);
  view.SetPage(nullptr);
}

// The two list styles: ten levels, indents 60 apart, the bullets and
// numbering of each level.
TEST(TextStyleSheet, ListStyles) {
  EmptyDoc doc;
  RecordingHost host;
  HostGuard guard(&host);
  doc.UpdateTextStyles(true);
  wxRichTextStyleSheet* sheet = doc.GetTextStyleSheet();
  wxRichTextListStyleDefinition* bullets = sheet->FindListStyle("Bullet List");
  wxRichTextListStyleDefinition* numbers = sheet->FindListStyle("Numbered List");
  ASSERT_TRUE(bullets && numbers);
  const int numbering[10] = {4353, 4228, 4240, 4232, 4353, 4353, 4353, 4353, 4353, 4353};
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    const wxRichTextAttr* b = bullets->GetLevelAttributes(i);
    const wxRichTextAttr* n = numbers->GetLevelAttributes(i);
    ASSERT_TRUE(b && n);
    EXPECT_EQ(b->GetLeftIndent(), 60 * (i + 1));
    EXPECT_EQ(b->GetLeftSubIndent(), 60);
    EXPECT_EQ(b->GetBulletStyle(), wxTEXT_ATTR_BULLET_STYLE_STANDARD);
    EXPECT_EQ(b->GetBulletName(), i == 1 || i == 3 ? "standard/square" : "standard/circle");
    EXPECT_EQ(n->GetLeftIndent(), 60 * (i + 1));
    EXPECT_EQ(n->GetLeftSubIndent(), 60);
    EXPECT_EQ(n->GetBulletStyle(), numbering[i]);
    EXPECT_TRUE(n->GetBulletText().empty());
  }
}

// The sheet goes to every object of the top-level pages (the receiver picks
// text objects and tables); pages inside folders are not visited.
TEST(TextStyleSheet, HandedToObjectsOfTopLevelPages) {
  EmptyDoc doc;
  CLoomPageItem* home = doc.AddItem(std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, "home", 1));
  CLoomPageItem* folder = doc.AddItem(std::make_unique<CLoomPageItem>(CLoomPageItem::kFolder, "docs", 2));
  CLoomPageItem* inner = folder->AddChild(std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, "inner", 3));
  CLoomObject* a = home->GetPage()->AddObject(std::make_unique<CLoomObject>());
  CLoomObject* b = home->GetPage()->AddObject(std::make_unique<CLoomObject>());
  inner->GetPage()->AddObject(std::make_unique<CLoomObject>());

  std::vector<std::pair<CLoomObject*, wxRichTextStyleSheet*>> given;
  CoreHooks().textStyleSheetReceiver = [&](CLoomObject& o, wxRichTextStyleSheet* s) {
    given.emplace_back(&o, s);
  };
  RecordingHost host;
  HostGuard guard(&host);
  doc.UpdateTextStyles(false);
  CoreHooks().textStyleSheetReceiver = nullptr;
  const std::vector<std::pair<CLoomObject*, wxRichTextStyleSheet*>> expected = {{a, doc.GetTextStyleSheet()},
                                                                                {b, doc.GetTextStyleSheet()}};
  EXPECT_EQ(given, expected);
}
