// The page view's dialog commands in a real wxApp: breakpoints added and
// managed from the default layout (undo snapshot, modified flags, breakpoint
// bar), the Style Manager writing every page back only on OK, and the page's
// custom HTML with the analytics placeholder.
#include "view/ViewCommands.h"

#include "core/CoreHooks.h"
#include "core/LoomDoc.h"
#include "core/LoomObject.h"
#include "core/LoomPage.h"
#include "core/LoomView.h"
#include "core/Style.h"
#include "core/TextStyleSheet.h"
#include "records/HyperLinkStyle.h"
#include "util/LoomAppServices.h"
#include "dialogs/AddBreakPointDlg.h"
#include "dialogs/EditBreakPointsDlg.h"
#include "dialogs/DialogHooks.h"
#include "dialogs/GradientManagerDlg.h"
#include "dialogs/HyperLinkStyleSheetDlg.h"
#include "dialogs/PageHtmlDlg.h"
#include "dialogs/StyleManagerDlg.h"
#include "support/DialogScripts.h"
#include "view/StyleManagerSheet.h"
#include "dialogs/StyleSheetPage.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/listctrl.h>
#include <wx/mstream.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <memory>
#include <vector>

using loomtest::CDialogScripts;

namespace {

class CRecordingHost : public CDocumentHost {
 public:
  int barUpdates = 0;
  int gridRefreshes = 0;
  void UpdateBreakPointBar() override { ++barUpdates; }
  void RefreshPropertyGrid() override { ++gridRefreshes; }
};

class CRecordingView : public CLoomView {
 public:
  int pageRefreshes = 0;
  void RefreshPage() override { ++pageRefreshes; }
};

// A written-back page beyond "General Styles".
class CTestLinkPage : public wxPanel, public CStyleSheetPage {
 public:
  explicit CTestLinkPage(wxWindow* parent) : wxPanel(parent) {}
  static inline int loads = 0, stores = 0, lastKind = 0;
  static inline CLoomDoc* lastDoc = nullptr;
  void LoadSheetStyles(CLoomDoc& doc, int kind) override {
    ++loads;
    lastKind = kind;
    lastDoc = &doc;
  }
  void StoreSheetStyles(CLoomDoc& doc) override {
    ++stores;
    lastDoc = &doc;
  }
};

// A page without a write-back: its edits could not be kept.
class CTestPlainPage : public wxPanel {
 public:
  explicit CTestPlainPage(wxWindow* parent) : wxPanel(parent) {}
};

// The main window's style lists, recording what the rebuilt sheet offers.
class CRecordingStyleHost : public CTextStyleHost {
 public:
  wxArrayString entries;
  int resets = 0;
  bool HasStyleChoice() override { return true; }
  void ResetStyleLists(const wxString&, int) override {
    ++resets;
    entries.clear();
  }
  void AppendStyleEntry(const wxString& label, int) override { entries.push_back(label); }
  void SelectFirstStyleEntry() override {}
  CLoomView* GetView() override { return nullptr; }
};

bool AcceptingEditor(wxWindow*, CStyle&, const wxString&) { return true; }

std::vector<char> PageBytes(CLoomPage& page) {
  wxMemoryOutputStream out;
  EXPECT_TRUE(page.WriteState(out));
  std::vector<char> bytes(out.GetLength());
  out.CopyTo(bytes.data(), bytes.size());
  return bytes;
}

CLoomStyle StyleWithColour(int red) {
  CLoomStyle style;
  style.backgroundMode[0] = 0;
  style.backgroundColour[0] = wxColour(red, 20, 30);
  return style;
}

struct ViewCommands : ::testing::Test {
  CLoomDoc doc;
  CLoomPageItem* item = doc.AddItem(std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, "index", 1));
  CLoomPage& page = *item->GetPage();
  CRecordingView view;
  CRecordingHost host;
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "Main");
  std::vector<CLoomObject*> objects;

  ViewCommands() {
    wxTheApp->SetTopWindow(frame);
    CoreHooks().documentHost = &host;
    view.SetDocument(&doc);
    view.SetPage(&page);
    page.SetUndoDocument(&doc);
    for (int id : {1, 2}) {
      auto object = std::make_unique<CLoomObject>();
      object->SetId(id);
      object->SetRect(wxRect(10 * id, 20 * id, 100, 50), nullptr);
      object->SetVisible(id == 1);
      object->GetStyle() = StyleWithColour(id);
      objects.push_back(page.AddObject(std::move(object)));
    }
    page.m_guides.resize(2);
    page.m_guides[0].position = 120;
    page.m_guides[1].position = 480;
    page.m_height = 900;
  }
  ~ViewCommands() override {
    CoreHooks().documentHost = nullptr;
    view.SetDocument(nullptr);
    wxTheApp->SetTopWindow(nullptr);
    frame->Destroy();
  }

  // A breakpoint of the page with one state, entered and left again, so the
  // page holds a recorded default layout and shows `show`.
  void AddRecordedBreakpoint(int width, int show) {
    CBreakPoint bp;
    bp.width = width;
    bp.pageWidth = width;
    bp.AddObjectState(1, true, wxRect(1, 2, 30, 40), StyleWithColour(99));
    page.m_breakpoints.push_back(bp);
    page.SelectBreakPoint(0);
    page.SelectBreakPoint(show);
  }

  // The default layout's states turned into a new breakpoint's: same id,
  // visible flag and style, no rectangle.
  void ExpectStatesFromDefault(const CBreakPoint& bp) {
    ASSERT_EQ(bp.states.size(), 2u);
    for (size_t n = 0; n < 2; ++n) {
      SCOPED_TRACE(n);
      EXPECT_EQ(bp.states[n].objectId, int(n) + 1);
      EXPECT_EQ(bp.states[n].visible, n == 0);
      EXPECT_FALSE(bp.states[n].HasRect());
      EXPECT_EQ(bp.states[n].style.backgroundColour[0], wxColour(int(n) + 1, 20, 30));
    }
    ASSERT_EQ(bp.guideLines.size(), 2u);
    EXPECT_EQ(bp.guideLines[1].position, 480);
  }
};

// The nested "Breakpoint" dialog: type a width, pick an orientation, OK.
CDialogScripts::Script EnterBreakpoint(const wxString& width, int orientation) {
  return [=](wxDialog& dialog) {
    auto* add = wxDynamicCast(&dialog, CAddBreakPointDlg);
    EXPECT_NE(add, nullptr);
    if (!add) return int(wxID_CANCEL);
    EXPECT_EQ(dialog.GetTitle(), "Breakpoint");
    add->GetWidthCombo()->SetValue(width);
    add->GetOrientationChoice()->SetSelection(orientation);
    return int(wxID_OK);
  };
}

}  // namespace

TEST_F(ViewCommands, MakeBreakPointReadsLeadingNumbers) {
  struct Case {
    const char* width;
    const char* fontSize;
    int expectWidth, expectFont;
  } cases[] = {{"768", "", 768, -1}, {"1024px", "14", 1024, 14}, {"abc", "x", 0, 0}, {" 480 ", "", 480, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    const CBreakPoint bp = CViewCommands::MakeBreakPoint(page, c.width, 2, c.fontSize);
    EXPECT_EQ(bp.width, c.expectWidth);
    EXPECT_EQ(bp.pageWidth, c.expectWidth);
    EXPECT_EQ(bp.pageHeight, 900);
    EXPECT_EQ(bp.orientation, 2);
    EXPECT_EQ(bp.pageStyle.fontSize, c.expectFont);
  }
}

TEST_F(ViewCommands, AddBreakpointOnAPageWithoutBreakpointsRecordsTheDefaultLayout) {
  const size_t undoBefore = page.GetUndoCount();
  CDialogScripts scripts({EnterBreakpoint("1024px", 1)});
  EXPECT_TRUE(CViewCommands::AddBreakPoint(view));
  EXPECT_EQ(scripts.entered, 1);

  ASSERT_EQ(page.m_breakpoints.size(), 1u);
  const CBreakPoint& bp = page.m_breakpoints[0];
  EXPECT_EQ(bp.width, 1024);
  EXPECT_EQ(bp.orientation, 1);
  EXPECT_EQ(bp.pageWidth, 1024);
  EXPECT_EQ(bp.pageHeight, 900);
  EXPECT_EQ(bp.pageStyle.fontSize, -1);
  ExpectStatesFromDefault(bp);
  // The default layout was recorded from the objects, untouched by it.
  ASSERT_EQ(page.m_defaultLayout.states.size(), 2u);
  EXPECT_EQ(page.m_defaultLayout.states[1].rect, wxRect(20, 40, 100, 50));
  EXPECT_EQ(objects[1]->GetRect(), wxRect(20, 40, 100, 50));
  EXPECT_TRUE(objects[0]->IsVisible());
  EXPECT_FALSE(objects[1]->IsVisible());

  EXPECT_EQ(page.m_activeBreakpoint, 0);  // the new breakpoint is shown
  EXPECT_EQ(page.m_width, 1024);
  EXPECT_EQ(page.GetUndoCount(), undoBefore + 1);
  EXPECT_NE(page.m_modified, 0);
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(host.barUpdates, 1);
  EXPECT_GE(view.pageRefreshes, 1);
}

TEST_F(ViewCommands, AddBreakpointWhileABreakpointIsShownUsesTheDefaultLayout) {
  AddRecordedBreakpoint(768, 0);
  page.m_guides.clear();  // the shown breakpoint's guides are not the default's
  page.m_height = 2000;
  CDialogScripts scripts({EnterBreakpoint("480", 2)});
  EXPECT_TRUE(CViewCommands::AddBreakPoint(view));
  ASSERT_EQ(page.m_breakpoints.size(), 2u);
  EXPECT_EQ(page.m_breakpoints[1].width, 480);
  EXPECT_EQ(page.m_breakpoints[1].pageHeight, 900);
  ExpectStatesFromDefault(page.m_breakpoints[1]);
  EXPECT_EQ(page.m_activeBreakpoint, 1);
}

TEST_F(ViewCommands, AddBreakpointSeesObjectsAddedSinceTheDefaultLayoutWasRecorded) {
  AddRecordedBreakpoint(768, -1);  // back on the default layout: its record holds objects 1 and 2
  auto late = std::make_unique<CLoomObject>();
  late->SetId(3);
  late->SetRect(wxRect(5, 5, 10, 10), nullptr);
  page.AddObject(std::move(late));
  CDialogScripts scripts({EnterBreakpoint("480", 0)});
  EXPECT_TRUE(CViewCommands::AddBreakPoint(view));
  ASSERT_EQ(page.m_breakpoints.size(), 2u);
  const auto& states = page.m_breakpoints[1].states;
  ASSERT_EQ(states.size(), 3u);
  EXPECT_EQ(states[2].objectId, 3);
  EXPECT_FALSE(states[2].HasRect());
}

TEST_F(ViewCommands, AddBreakpointCancelledChangesNothing) {
  const auto before = PageBytes(page);
  CDialogScripts scripts({[](wxDialog&) { return int(wxID_CANCEL); }});
  EXPECT_FALSE(CViewCommands::AddBreakPoint(view));
  EXPECT_EQ(PageBytes(page), before);
  EXPECT_EQ(page.GetUndoCount(), 0u);
  EXPECT_FALSE(doc.IsModified());
  EXPECT_EQ(host.barUpdates, 0);
}

TEST_F(ViewCommands, ManageBreakpointsOkReplacesAndInitialisesNewOnes) {
  AddRecordedBreakpoint(768, 0);
  ASSERT_EQ(page.m_activeBreakpoint, 0);
  const size_t undoBefore = page.GetUndoCount();

  CDialogScripts scripts({[&](wxDialog& dialog) {
                            EXPECT_EQ(dialog.GetTitle(), "Manage Breakpoints");
                            // Every object shows its default values meanwhile.
                            EXPECT_EQ(page.m_activeBreakpoint, -1);
                            EXPECT_EQ(objects[0]->GetRect(), wxRect(10, 20, 100, 50));
                            auto& edit = dynamic_cast<CEditBreakPointsDlg&>(dialog);
                            EXPECT_EQ(edit.GetList()->GetItemCount(), 1);
                            EXPECT_FALSE(edit.GetLargerThanButton()->GetValue());
                            loomtest::PressButton(dialog, CEditBreakPointsDlg::kAddId);
                            edit.GetLargerThanButton()->SetValue(true);
                            return int(wxID_OK);
                          },
                          EnterBreakpoint("480", 2)});
  EXPECT_TRUE(CViewCommands::ManageBreakPoints(view));
  EXPECT_EQ(scripts.entered, 2);

  ASSERT_EQ(page.m_breakpoints.size(), 2u);
  // The existing breakpoint keeps its own states.
  ASSERT_EQ(page.m_breakpoints[0].states.size(), 2u);
  EXPECT_EQ(page.m_breakpoints[0].width, 768);
  // The new one starts from the default layout.
  const CBreakPoint& added = page.m_breakpoints[1];
  EXPECT_EQ(added.width, 480);
  EXPECT_EQ(added.orientation, 2);
  EXPECT_EQ(added.pageWidth, 480);
  EXPECT_EQ(added.pageHeight, 900);
  ExpectStatesFromDefault(added);

  EXPECT_TRUE(page.m_breakpointLargerThan);
  EXPECT_EQ(page.m_activeBreakpoint, -1);
  EXPECT_EQ(page.GetUndoCount(), undoBefore + 1);
  EXPECT_NE(page.m_modified, 0);
  EXPECT_TRUE(doc.IsModified());
  EXPECT_GE(host.barUpdates, 1);
}

TEST_F(ViewCommands, ManageBreakpointsOnAPageThatNeverHadOneGivesNewOnesObjectStates) {
  CDialogScripts scripts({[&](wxDialog& dialog) {
                            loomtest::PressButton(dialog, CEditBreakPointsDlg::kAddId);
                            return int(wxID_OK);
                          },
                          EnterBreakpoint("320", 0)});
  EXPECT_TRUE(CViewCommands::ManageBreakPoints(view));
  ASSERT_EQ(page.m_breakpoints.size(), 1u);
  ExpectStatesFromDefault(page.m_breakpoints[0]);
  EXPECT_EQ(page.m_breakpoints[0].pageWidth, 320);
  EXPECT_EQ(objects[0]->GetRect(), wxRect(10, 20, 100, 50));
}

TEST_F(ViewCommands, ManageBreakpointsCancelLeavesThePageRecord) {
  AddRecordedBreakpoint(768, -1);
  page.SetModified(false);
  doc.Modify(false);
  const auto before = PageBytes(page);
  const size_t undoBefore = page.GetUndoCount();

  CDialogScripts scripts({[&](wxDialog& dialog) {
    auto& edit = dynamic_cast<CEditBreakPointsDlg&>(dialog);
    loomtest::PressButton(dialog, CEditBreakPointsDlg::kRemoveAllId);
    EXPECT_EQ(edit.GetList()->GetItemCount(), 0);
    edit.GetLargerThanButton()->SetValue(true);
    return int(wxID_CANCEL);
  }});
  EXPECT_FALSE(CViewCommands::ManageBreakPoints(view));
  EXPECT_EQ(PageBytes(page), before);
  EXPECT_EQ(page.GetUndoCount(), undoBefore);
  EXPECT_EQ(page.m_modified, 0);
  EXPECT_FALSE(doc.IsModified());
  EXPECT_EQ(host.barUpdates, 0);
}

struct StyleManagerCommand : ViewCommands {
  std::vector<CStyleSheetPageSpec> savedPages = StyleSheetExtraPages();
  StyleManagerCommand() {
    DialogHooks().styleEditor = &AcceptingEditor;
    doc.m_styles.clear();  // a new document brings its default styles
    auto s1 = std::make_unique<CStyle>();
    s1->name = "heading";
    auto s2 = std::make_unique<CStyle>();
    s2->name = "note";
    doc.m_styles.push_back(std::move(s1));
    doc.m_styles.push_back(std::move(s2));
    StyleSheetExtraPages() = {
        {[](wxWindow* notebook) -> wxPanel* { return new CTestLinkPage(notebook); }, "Link Styles",
         CStyleSheetPage::kLinkStyles},
        {[](wxWindow* notebook) -> wxPanel* { return new CTestPlainPage(notebook); }, "Plain",
         CStyleSheetPage::kGradientStyles},  // no write-back: left out
    };
    CTestLinkPage::loads = CTestLinkPage::stores = 0;
    for (CLoomObject* o : objects) o->m_cachedBitmap = std::make_unique<wxBitmap>(4, 4);
    page.SetModified(false);
    doc.Modify(false);
  }
  ~StyleManagerCommand() override {
    StyleSheetExtraPages() = savedPages;
    DialogHooks().styleEditor = nullptr;
  }
  // Removes the first style and adds one, then presses `button`.
  CDialogScripts::Script Edit(int button) {
    return [button](wxDialog& dialog) {
      auto* sheet = dynamic_cast<CStyleManagerSheet*>(&dialog);
      EXPECT_NE(sheet, nullptr);
      if (!sheet) return int(wxID_CANCEL);
      EXPECT_EQ(dialog.GetTitle(), "Style Manager");
      wxNotebook* notebook = sheet->GetNotebook();
      EXPECT_EQ(notebook->GetPageCount(), 2u);
      EXPECT_EQ(notebook->GetPageText(0), "General Styles");
      EXPECT_EQ(notebook->GetPageText(1), "Link Styles");
      EXPECT_EQ(notebook->GetSelection(), 0);
      EXPECT_EQ(notebook->GetPage(1)->GetParent(), notebook);
      EXPECT_EQ(CTestLinkPage::loads, 1);
      EXPECT_EQ(CTestLinkPage::lastKind, CStyleSheetPage::kLinkStyles);
      sheet->GetGeneralPage()->Remove();  // "heading", selected first
      sheet->GetGeneralPage()->Add();
      return button;
    };
  }
};

TEST_F(StyleManagerCommand, OkWritesEveryPageBackAndDropsCachedDrawings) {
  const size_t undoBefore = page.GetUndoCount();
  CRecordingStyleHost styleHost;
  CoreHooks().textStyleHost = &styleHost;
  CDialogScripts scripts({Edit(wxID_OK)});
  EXPECT_TRUE(CViewCommands::StyleManager(view));
  CoreHooks().textStyleHost = nullptr;
  EXPECT_EQ(scripts.entered, 1);
  // The text style sheet was rebuilt from the stored styles.
  EXPECT_EQ(styleHost.resets, 1);
  EXPECT_NE(styleHost.entries.Index("style1"), wxNOT_FOUND);
  EXPECT_EQ(styleHost.entries.Index("heading"), wxNOT_FOUND);
  ASSERT_EQ(doc.m_styles.size(), 2u);
  EXPECT_EQ(doc.m_styles[0]->name, "note");
  EXPECT_EQ(doc.m_styles[1]->name, "style1");
  EXPECT_EQ(CTestLinkPage::stores, 1);
  EXPECT_EQ(CTestLinkPage::lastDoc, &doc);
  for (CLoomObject* o : objects) EXPECT_EQ(o->m_cachedBitmap, nullptr);
  EXPECT_TRUE(doc.IsModified());
  EXPECT_NE(page.m_modified, 0);
  EXPECT_EQ(page.GetUndoCount(), undoBefore);  // no undo step
  EXPECT_GE(view.pageRefreshes, 1);
}

TEST_F(StyleManagerCommand, CancelAfterChangesLeavesTheStyles) {
  CDialogScripts scripts({Edit(wxID_CANCEL)});
  EXPECT_FALSE(CViewCommands::StyleManager(view));
  ASSERT_EQ(doc.m_styles.size(), 2u);
  EXPECT_EQ(doc.m_styles[0]->name, "heading");
  EXPECT_EQ(doc.m_styles[1]->name, "note");
  EXPECT_EQ(CTestLinkPage::stores, 0);
  for (CLoomObject* o : objects) EXPECT_NE(o->m_cachedBitmap, nullptr);
  EXPECT_FALSE(doc.IsModified());
  EXPECT_EQ(page.m_modified, 0);
}

TEST_F(ViewCommands, GoogleAnalyticsPrefillsAnEmptyHeadOnly) {
  const wxString placeholder = "<!-- Insert Google Analystics code here -->";
  struct Case {
    wxString head;
    int button;
    wxString expectShown, expectAfter;
  } cases[] = {
      {"", wxID_OK, placeholder, placeholder},
      {"", wxID_CANCEL, placeholder, ""},
      {"<script>ga()</script>", wxID_CANCEL, "<script>ga()</script>", "<script>ga()</script>"},
      {"<script>ga()</script>", wxID_OK, "<script>ga()</script>", "<script>ga()</script>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.head + " " + wxString::Format("%d", c.button));
    page.m_customHtml[CLoomPage::kHtmlHead] = c.head;
    page.m_htmlTab = 0;
    CDialogScripts scripts({[&](wxDialog& dialog) {
      auto& html = dynamic_cast<CPageHtmlDlg&>(dialog);
      EXPECT_EQ(html.GetNotebook()->GetSelection(), 1);
      EXPECT_EQ(html.GetEditor(CPageHtmlDlg::kHead)->GetValue(), c.expectShown);
      return c.button;
    }});
    EXPECT_EQ(CViewCommands::GoogleAnalytics(view), c.button == wxID_OK);
    EXPECT_EQ(scripts.entered, 1);
    EXPECT_EQ(page.m_customHtml[CLoomPage::kHtmlHead], c.expectAfter);
    EXPECT_EQ(page.m_htmlTab, 0);
  }
}

TEST_F(ViewCommands, PageHtmlOpensForPagesAndNotForFolders) {
  CLoomPageItem* folder = doc.AddItem(std::make_unique<CLoomPageItem>(CLoomPageItem::kFolder, "docs", 2));
  {
    CDialogScripts scripts({[](wxDialog&) { return int(wxID_OK); }});
    EXPECT_FALSE(CViewCommands::PageHtml(view, folder));
    EXPECT_EQ(scripts.entered, 0);
  }
  CLoomPageItem* other = doc.AddItem(std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, "about", 3));
  other->GetPage()->m_customHtml[CLoomPage::kHtmlHead] = "<meta name=\"about\">";
  CDialogScripts scripts({[](wxDialog& dialog) {
    auto& html = dynamic_cast<CPageHtmlDlg&>(dialog);
    EXPECT_EQ(html.GetEditor(CPageHtmlDlg::kHead)->GetValue(), "<meta name=\"about\">");
    html.GetEditor(CPageHtmlDlg::kHead)->SetValue("<meta name=\"changed\">");
    return int(wxID_OK);
  }});
  EXPECT_TRUE(CViewCommands::PageHtml(view, other));
  EXPECT_EQ(other->GetPage()->m_customHtml[CLoomPage::kHtmlHead], "<meta name=\"changed\">");
  EXPECT_EQ(other->GetPage()->GetDocument(), &doc);
  EXPECT_NE(other->GetPage()->m_modified, 0);
  EXPECT_EQ(page.m_modified, 0);
}

// The sheet as the program builds it: the real link-style and gradient pages,
// each loaded from its own list.
TEST_F(ViewCommands, StyleManagerShowsTheLinkAndGradientPages) {
  auto link = std::make_unique<CHyperLinkStyle>();
  link->m_name = "menu";
  doc.m_hyperLinkStyles.clear();
  doc.m_hyperLinkStyles.push_back(std::move(link));
  CGradientColor plain, mesh;
  plain.m_name = "Sunset";
  mesh.m_name = "Aurora";
  const auto savedPlain = LoomApp().Gradients();
  const auto savedMesh = LoomApp().MeshGradients();
  LoomApp().Gradients() = {plain};
  LoomApp().MeshGradients() = {mesh};

  CDialogScripts scripts({[](wxDialog& dialog) {
    auto& sheet = dynamic_cast<CStyleManagerSheet&>(dialog);
    wxNotebook* notebook = sheet.GetNotebook();
    EXPECT_EQ(notebook->GetPageCount(), 4u);
    const char* titles[] = {"General Styles", "Link Styles", "Gradient Styles", "Mesh Gradients"};
    for (size_t n = 0; n < 4 && n < notebook->GetPageCount(); ++n) EXPECT_EQ(notebook->GetPageText(n), titles[n]);
    if (notebook->GetPageCount() == 4) {
      auto* links = dynamic_cast<CHyperLinkStyleSheetDlg*>(notebook->GetPage(1));
      auto* gradients = dynamic_cast<CGradientManagerDlg*>(notebook->GetPage(2));
      auto* meshes = dynamic_cast<CGradientManagerDlg*>(notebook->GetPage(3));
      EXPECT_TRUE(links && gradients && meshes);
      if (links && gradients && meshes) {
        EXPECT_EQ(links->GetList()->GetItemText(0), "menu");
        EXPECT_EQ(gradients->GetList()->GetItemText(0), "Sunset");
        EXPECT_EQ(meshes->GetList()->GetItemText(0), "Aurora");
      }
    }
    return int(wxID_CANCEL);
  }});
  EXPECT_FALSE(CViewCommands::StyleManager(view));
  EXPECT_EQ(scripts.entered, 1);
  LoomApp().Gradients() = savedPlain;
  LoomApp().MeshGradients() = savedMesh;
}
