// The "Link Styles" page in a real wxApp, inside a dialog with a page book as
// the Style Manager builds it: loading the document's styles, Add (proposed
// name), Copy, Edit and Remove through the real link style editor, the sample
// link following the selection, and the document changing only on a save.
#include "dialogs/HyperLinkStyleSheetDlg.h"

#include "core/LoomDoc.h"
#include "dialogs/AddHyperLinkStyleDlg.h"
#include "records/HyperLinkStyle.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/hyperlink.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>

#include <functional>
#include <memory>

#include "support/DialogScripts.h"

namespace {

using loomtest::CDialogScripts;
using loomtest::PressButton;
using Page = CHyperLinkStyleSheetDlg;
constexpr int kLink = 0, kVisited = 1, kHover = 3;

bool SameStyle(const CHyperLinkStyle& a, const CHyperLinkStyle& b) {
  for (int i = 0; i < kHyperLinkStateCount; ++i) {
    if (a.m_color[i] != b.m_color[i] || a.m_backgroundColor[i] != b.m_backgroundColor[i] ||
        a.m_bold[i] != b.m_bold[i] || a.m_italic[i] != b.m_italic[i] ||
        a.m_underline[i] != b.m_underline[i] || a.m_shadowColor[i] != b.m_shadowColor[i] ||
        a.m_shadowOpacity[i] != b.m_shadowOpacity[i] || a.m_shadowOffsetX[i] != b.m_shadowOffsetX[i] ||
        a.m_shadowOffsetY[i] != b.m_shadowOffsetY[i] || a.m_blur[i] != b.m_blur[i])
      return false;
  }
  return a.m_name == b.m_name && a.m_customCss == b.m_customCss && a.m_transition == b.m_transition &&
         a.m_duration == b.m_duration && a.m_timing == b.m_timing && a.m_lineWidth == b.m_lineWidth &&
         a.m_reverseTransition == b.m_reverseTransition;
}

std::unique_ptr<CHyperLinkStyle> MakeStyle(const wxString& name, const wxColour& link,
                                           const wxColour& hover) {
  auto s = std::make_unique<CHyperLinkStyle>();
  s->m_name = name;
  s->m_color[kLink] = link;
  s->m_color[kHover] = hover;
  return s;
}

// What one editor run saw when it opened.
struct Seen {
  wxString title, name;
  CHyperLinkStyle style;
};

CAddHyperLinkStyleDlg& Editor(wxDialog& dialog) {
  auto* editor = dynamic_cast<CAddHyperLinkStyleDlg*>(&dialog);
  EXPECT_NE(editor, nullptr);
  return *editor;
}

// An editor script: records what the editor showed, then runs `edit` (which
// may type a name or change the style) and presses `button`.
CDialogScripts::Script Record(Seen& seen, int button,
                              std::function<void(CAddHyperLinkStyleDlg&)> edit = nullptr) {
  return [&seen, button, edit](wxDialog& dialog) {
    CAddHyperLinkStyleDlg& editor = Editor(dialog);
    seen.title = editor.GetTitle();
    seen.name = editor.GetNameText()->GetValue();
    seen.style = editor.m_style;
    if (edit) edit(editor);
    return button;
  };
}

struct LinkStylesPage : ::testing::Test {
  CLoomDoc doc;
  wxDialog* sheet = nullptr;
  wxNotebook* book = nullptr;
  Page* page = nullptr;

  void SetUp() override {
    doc.m_hyperLinkStyles.clear();
    sheet = new wxDialog(nullptr, wxID_ANY, "Style Manager");
    book = new wxNotebook(sheet, wxID_ANY);
  }
  void TearDown() override { sheet->Destroy(); }

  void AddDocStyle(const wxString& name, const wxColour& link, const wxColour& hover = *wxBLUE) {
    doc.m_hyperLinkStyles.push_back(MakeStyle(name, link, hover));
  }
  // The page as the Style Manager makes it: created by class name, given the
  // book as parent, loaded from the document.
  void Open() {
    wxObject* object = wxCreateDynamicObject("CHyperLinkStyleSheetDlg");
    page = wxDynamicCast(object, Page);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->Create(book));
    book->AddPage(page, "Link Styles");
    page->LoadSheetStyles(doc, CStyleSheetPage::kLinkStyles);
  }
  std::vector<wxString> RowNames() const {
    std::vector<wxString> names;
    for (long row = 0; row < page->GetList()->GetItemCount(); ++row) {
      names.push_back(page->GetList()->GetItemText(row));
      EXPECT_EQ(page->GetRowStyle(row)->m_name, names.back()) << "row " << row;
      EXPECT_EQ(reinterpret_cast<CHyperLinkStyle*>(page->GetList()->GetItemData(row)),
                page->GetRowStyle(row));
    }
    return names;
  }
  std::vector<wxString> DocNames() const {
    std::vector<wxString> names;
    for (const auto& s : doc.m_hyperLinkStyles) names.push_back(s->m_name);
    return names;
  }
  void Select(long row) { page->GetList()->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED); }
  void ExpectInitialPreview() {
    wxGenericHyperlinkCtrl* link = page->GetPreview();
    EXPECT_EQ(link->GetNormalColour(), *wxBLACK);
    EXPECT_EQ(link->GetHoverColour(), *wxBLACK);
    EXPECT_EQ(link->GetBackgroundColour(), page->DefaultSampleBackground());
    EXPECT_EQ(link->GetFont().GetNumericWeight(), 400);
    EXPECT_TRUE(link->GetFont().GetUnderlined());
    EXPECT_EQ(link->GetFont().GetStyle(), wxFONTSTYLE_NORMAL);
  }
};

// Command events of the page's controls end at the page (the Style Manager's
// own handlers of the same ids never see them), while the key hook goes on
// to the notebook that holds it (and so to the dialog: Escape works inside).
void ExpectCommandsStopAndKeysPass(wxWindow* page, wxWindow* holder) {
  wxWindow* list = page->FindWindow(Page::kListId);
  ASSERT_NE(list, nullptr);
  int commands = 0;
  int keys = 0;
  const auto onCommand = [&](wxCommandEvent& event) {
    ++commands;
    event.Skip();
  };
  const auto onKey = [&](wxKeyEvent& event) {
    ++keys;
    event.Skip();
  };
  holder->Bind(wxEVT_CHECKBOX, onCommand);
  holder->Bind(wxEVT_CHAR_HOOK, onKey);
  wxCommandEvent command(wxEVT_CHECKBOX, Page::kListId);
  command.SetEventObject(list);
  list->GetEventHandler()->ProcessEvent(command);
  wxKeyEvent key(wxEVT_CHAR_HOOK);
  key.m_keyCode = WXK_ESCAPE;
  key.SetEventObject(list);
  list->GetEventHandler()->ProcessEvent(key);
  holder->Unbind(wxEVT_CHECKBOX, onCommand);
  holder->Unbind(wxEVT_CHAR_HOOK, onKey);
  EXPECT_EQ(commands, 0);
  EXPECT_EQ(keys, 1);
  EXPECT_FALSE(page->HasExtraStyle(wxWS_EX_BLOCK_EVENTS));
}

TEST_F(LinkStylesPage, RegistersAsAStyleManagerPageAndBuildsItsControls) {
  const wxClassInfo* info = wxClassInfo::FindClass("CHyperLinkStyleSheetDlg");
  ASSERT_NE(info, nullptr);
  EXPECT_TRUE(info->IsKindOf(wxCLASSINFO(wxPanel)));
  // Made through the plain panel creation (what a registry-driven caller
  // may do), the page still builds its controls when it is loaded.
  wxObject* object = info->CreateObject();
  auto* panel = wxDynamicCast(object, wxPanel);
  ASSERT_NE(panel, nullptr);
  CStyleSheetPage* sheetPage = dynamic_cast<CStyleSheetPage*>(panel);
  ASSERT_NE(sheetPage, nullptr);
  ASSERT_TRUE(panel->Create(book, wxID_ANY));
  AddDocStyle("nav", *wxRED);
  sheetPage->LoadSheetStyles(doc, CStyleSheetPage::kLinkStyles);
  auto* p = static_cast<Page*>(panel);
  ASSERT_NE(p->GetList(), nullptr);
  EXPECT_EQ(p->GetList()->GetItemCount(), 1);
  ExpectCommandsStopAndKeysPass(p, book);

  // The full creation names the window and keeps command events in.
  Open();
  EXPECT_EQ(page->GetName(), "panel");
  ExpectCommandsStopAndKeysPass(page, page->GetParent());
  for (int id : {Page::kAddId, Page::kEditId, Page::kCopyId, Page::kRemoveId})
    EXPECT_NE(page->FindWindow(id), nullptr);
  EXPECT_EQ(page->GetPreview()->GetURL(), Page::kSampleAddress);
}

TEST_F(LinkStylesPage, EmptySiteShowsNothingAndProposesStyle1) {
  Open();
  EXPECT_EQ(page->GetList()->GetItemCount(), 0);
  EXPECT_EQ(page->GetSelectedRow(), -1);
  ExpectInitialPreview();

  // Edit, Copy and Remove need a selection: no editor opens, nothing changes.
  {
    CDialogScripts none({});
    for (int id : {Page::kEditId, Page::kCopyId, Page::kRemoveId}) PressButton(*page, id);
    EXPECT_EQ(none.entered, 0);
  }

  Seen seen;
  CDialogScripts scripts({Record(seen, wxID_CANCEL)});
  PressButton(*page, Page::kAddId);
  ASSERT_EQ(scripts.entered, 1);
  EXPECT_EQ(seen.title, "Add Link Style");
  EXPECT_EQ(seen.name, "style1");
  EXPECT_TRUE(SameStyle(seen.style, CHyperLinkStyle()));  // the record's defaults
  EXPECT_EQ(page->GetList()->GetItemCount(), 0);          // cancelled: nothing added
  ExpectInitialPreview();
}

TEST_F(LinkStylesPage, LoadsCopiesInOrderAndShowsTheFirst) {
  AddDocStyle("nav", wxColour(200, 10, 10), wxColour(0, 128, 0));
  doc.m_hyperLinkStyles[0]->m_bold[kLink] = true;
  doc.m_hyperLinkStyles[0]->m_italic[kLink] = true;
  doc.m_hyperLinkStyles[0]->m_underline[kLink] = false;
  doc.m_hyperLinkStyles[0]->m_backgroundColor[kLink] = wxColour(250, 240, 230);
  doc.m_hyperLinkStyles[0]->m_bold[kVisited] = false;  // not shown by the sample
  AddDocStyle("footer", wxColour(1, 2, 3), wxColour(4, 5, 6));
  Open();

  EXPECT_EQ(RowNames(), (std::vector<wxString>{"nav", "footer"}));
  for (long row = 0; row < 2; ++row) {
    EXPECT_NE(page->GetRowStyle(row), doc.m_hyperLinkStyles[row].get());  // copies, not the document's
    EXPECT_TRUE(SameStyle(*page->GetRowStyle(row), *doc.m_hyperLinkStyles[row]));
  }
  EXPECT_EQ(page->GetSelectedRow(), 0);
  wxGenericHyperlinkCtrl* link = page->GetPreview();
  EXPECT_EQ(link->GetNormalColour(), wxColour(200, 10, 10));
  EXPECT_EQ(link->GetHoverColour(), wxColour(0, 128, 0));
  EXPECT_EQ(link->GetBackgroundColour(), wxColour(250, 240, 230));
  EXPECT_EQ(link->GetFont().GetNumericWeight(), 700);
  EXPECT_FALSE(link->GetFont().GetUnderlined());
  EXPECT_EQ(link->GetFont().GetStyle(), wxFONTSTYLE_ITALIC);

  // Selecting the second row (from code, as a click does) follows it; its
  // background is none, so the sample goes back to the default one.
  Select(1);
  EXPECT_EQ(link->GetNormalColour(), wxColour(1, 2, 3));
  EXPECT_EQ(link->GetHoverColour(), wxColour(4, 5, 6));
  EXPECT_EQ(link->GetBackgroundColour(), page->DefaultSampleBackground());
  EXPECT_EQ(link->GetFont().GetNumericWeight(), 400);
  EXPECT_TRUE(link->GetFont().GetUnderlined());  // the record's default underline
  EXPECT_EQ(link->GetFont().GetStyle(), wxFONTSTYLE_NORMAL);
}

TEST_F(LinkStylesPage, AddProposesTheFirstFreeNameIgnoringCaseAndAppends) {
  AddDocStyle("style1", *wxRED);
  AddDocStyle("Style2", *wxGREEN);
  Open();

  Seen seen;
  CDialogScripts scripts({Record(seen, wxID_OK, [](CAddHyperLinkStyleDlg& editor) {
    editor.m_style.m_color[kLink] = wxColour(9, 8, 7);
    editor.m_style.m_color[kHover] = wxColour(7, 8, 9);
  })});
  PressButton(*page, Page::kAddId);
  ASSERT_EQ(scripts.entered, 1);
  EXPECT_EQ(seen.name, "style3");
  EXPECT_EQ(RowNames(), (std::vector<wxString>{"style1", "Style2", "style3"}));
  EXPECT_EQ(page->GetSelectedRow(), 2);
  EXPECT_EQ(page->GetRowStyle(2)->m_color[kLink], wxColour(9, 8, 7));
  EXPECT_EQ(page->GetPreview()->GetNormalColour(), wxColour(9, 8, 7));
  EXPECT_EQ(page->GetPreview()->GetHoverColour(), wxColour(7, 8, 9));
  // Not saved: the document is as it was.
  EXPECT_EQ(DocNames(), (std::vector<wxString>{"style1", "Style2"}));
}

TEST_F(LinkStylesPage, CopyTakesTheSelectedStyleAndDoesNotDeduplicate) {
  AddDocStyle("style1", wxColour(11, 22, 33), wxColour(44, 55, 66));
  doc.m_hyperLinkStyles[0]->m_customCss = wxArrayString(4, std::vector<wxString>{"a", "b", "c", "d"}.data());
  doc.m_hyperLinkStyles[0]->m_transition = kLinkEffectDots;
  doc.m_hyperLinkStyles[0]->m_shadowOpacity[kHover] = 77;
  Open();

  Seen first, second;
  {
    CDialogScripts scripts({Record(first, wxID_OK), Record(second, wxID_OK)});
    PressButton(*page, Page::kCopyId);  // copies style1 (selected after loading)
    Select(0);
    PressButton(*page, Page::kCopyId);
    ASSERT_EQ(scripts.entered, 2);
  }
  EXPECT_EQ(first.title, "Add Link Style");
  EXPECT_EQ(first.name, "style1_copy");
  EXPECT_EQ(second.name, "style1_copy");
  EXPECT_TRUE(SameStyle(first.style, *doc.m_hyperLinkStyles[0]));
  EXPECT_EQ(RowNames(), (std::vector<wxString>{"style1", "style1_copy", "style1_copy"}));
  for (long row : {1, 2}) {
    CHyperLinkStyle expected(*doc.m_hyperLinkStyles[0]);
    expected.m_name = "style1_copy";
    EXPECT_TRUE(SameStyle(*page->GetRowStyle(row), expected)) << "row " << row;
  }
  EXPECT_EQ(page->GetSelectedRow(), 2);

  // A cancelled copy adds nothing.
  Seen cancelled;
  CDialogScripts more({Record(cancelled, wxID_CANCEL)});
  PressButton(*page, Page::kCopyId);
  EXPECT_EQ(page->GetList()->GetItemCount(), 3);
}

TEST_F(LinkStylesPage, EditRenamesRowAndStyleAndCancelChangesNothing) {
  AddDocStyle("nav", *wxRED);
  AddDocStyle("footer", *wxGREEN);
  Open();
  Select(1);

  Seen cancelled;
  {
    CDialogScripts scripts({Record(cancelled, wxID_CANCEL, [](CAddHyperLinkStyleDlg& editor) {
      editor.GetNameText()->SetValue("changed");
      editor.m_style.m_color[kLink] = *wxBLUE;
    })});
    PressButton(*page, Page::kEditId);
    ASSERT_EQ(scripts.entered, 1);
  }
  EXPECT_EQ(cancelled.title, "Edit Link Style");
  EXPECT_EQ(cancelled.name, "footer");
  EXPECT_TRUE(SameStyle(cancelled.style, *doc.m_hyperLinkStyles[1]));
  EXPECT_EQ(RowNames(), (std::vector<wxString>{"nav", "footer"}));
  EXPECT_EQ(page->GetRowStyle(1)->m_color[kLink], *wxGREEN);
  EXPECT_EQ(page->GetPreview()->GetNormalColour(), *wxGREEN);

  Seen seen;
  CHyperLinkStyle* before = page->GetRowStyle(1);
  CDialogScripts scripts({Record(seen, wxID_OK, [](CAddHyperLinkStyleDlg& editor) {
    editor.GetNameText()->SetValue("nav");  // a name another row has: accepted unchanged
    editor.m_style.m_color[kLink] = wxColour(1, 100, 200);
    editor.m_style.m_italic[kLink] = true;
  })});
  PressButton(*page, Page::kEditId);
  ASSERT_EQ(scripts.entered, 1);
  EXPECT_EQ(RowNames(), (std::vector<wxString>{"nav", "nav"}));
  EXPECT_EQ(page->GetRowStyle(1), before);  // edited in place
  EXPECT_EQ(page->GetRowStyle(1)->m_color[kLink], wxColour(1, 100, 200));
  EXPECT_EQ(page->GetSelectedRow(), 1);
  EXPECT_EQ(page->GetPreview()->GetNormalColour(), wxColour(1, 100, 200));
  EXPECT_EQ(page->GetPreview()->GetFont().GetStyle(), wxFONTSTYLE_ITALIC);
  // The document sees the new name only after a save.
  EXPECT_EQ(DocNames(), (std::vector<wxString>{"nav", "footer"}));
  EXPECT_EQ(doc.m_hyperLinkStyles[1]->m_color[kLink], *wxGREEN);
  page->StoreSheetStyles(doc);
  EXPECT_EQ(DocNames(), (std::vector<wxString>{"nav", "nav"}));
  EXPECT_EQ(doc.m_hyperLinkStyles[1]->m_color[kLink], wxColour(1, 100, 200));
}

TEST_F(LinkStylesPage, ActivatingARowEditsIt) {
  AddDocStyle("nav", *wxRED);
  Open();
  Seen seen;
  CDialogScripts scripts({Record(seen, wxID_CANCEL)});
  wxListEvent activate(wxEVT_LIST_ITEM_ACTIVATED, Page::kListId);
  activate.SetEventObject(page->GetList());
  activate.m_itemIndex = 0;
  page->GetList()->GetEventHandler()->ProcessEvent(activate);
  ASSERT_EQ(scripts.entered, 1);
  EXPECT_EQ(seen.title, "Edit Link Style");
  EXPECT_EQ(seen.name, "nav");
}

TEST_F(LinkStylesPage, RemoveDropsTheRowAndThePreviewLeavesIt) {
  AddDocStyle("nav", wxColour(200, 0, 0), wxColour(0, 0, 200));
  AddDocStyle("footer", *wxGREEN);
  AddDocStyle("aside", wxColour(5, 5, 5));
  const CHyperLinkStyle original(*doc.m_hyperLinkStyles[0]);
  Open();
  ASSERT_EQ(page->GetPreview()->GetNormalColour(), wxColour(200, 0, 0));

  PressButton(*page, Page::kRemoveId);  // the loaded selection: "nav", no question asked
  EXPECT_EQ(RowNames(), (std::vector<wxString>{"footer", "aside"}));
  EXPECT_EQ(page->GetSelectedRow(), -1);
  ExpectInitialPreview();               // no longer showing the removed style
  PressButton(*page, Page::kRemoveId);  // nothing selected: nothing happens
  EXPECT_EQ(page->GetList()->GetItemCount(), 2);

  // Rows after a removal still carry their own styles.
  Select(1);
  EXPECT_EQ(page->GetPreview()->GetNormalColour(), wxColour(5, 5, 5));
  EXPECT_EQ(page->GetRowStyle(1)->m_name, "aside");

  // Not saved (the Style Manager was cancelled): the document keeps "nav".
  ASSERT_EQ(DocNames(), (std::vector<wxString>{"nav", "footer", "aside"}));
  EXPECT_TRUE(SameStyle(*doc.m_hyperLinkStyles[0], original));
  // Saved (OK): exactly the rows, in row order, as copies.
  page->SaveToDocument();
  EXPECT_EQ(DocNames(), (std::vector<wxString>{"footer", "aside"}));
  for (long row = 0; row < 2; ++row) {
    EXPECT_NE(doc.m_hyperLinkStyles[row].get(), page->GetRowStyle(row));
    EXPECT_TRUE(SameStyle(*doc.m_hyperLinkStyles[row], *page->GetRowStyle(row)));
  }
  // Removing every row and saving leaves an empty list.
  Select(0);
  PressButton(*page, Page::kRemoveId);
  Select(0);
  PressButton(*page, Page::kRemoveId);
  page->SaveToDocument();
  EXPECT_TRUE(doc.m_hyperLinkStyles.empty());
}

// The page inside a modal "Style Manager": the document changes only when
// the dialog ends with OK and the caller then saves.
TEST_F(LinkStylesPage, WritesBackOnlyAfterOk) {
  AddDocStyle("nav", *wxRED);
  Open();
  sheet->CreateButtonSizer(wxOK | wxCANCEL);
  for (int answer : {wxID_CANCEL, wxID_OK}) {
    Seen added;
    // The sheet's script adds a style through the editor (the second script,
    // run inside the editor's own modal loop), then ends the sheet.
    CDialogScripts scripts({[&](wxDialog& dialog) {
                              EXPECT_EQ(&dialog, sheet);
                              PressButton(*page, Page::kAddId);
                              return answer;
                            },
                            Record(added, wxID_OK)});
    if (sheet->ShowModal() == wxID_OK) page->SaveToDocument();
    EXPECT_EQ(scripts.entered, 2);
    if (answer == wxID_CANCEL) {
      EXPECT_EQ(added.name, "style1");
      EXPECT_EQ(DocNames(), (std::vector<wxString>{"nav"}));
    } else {
      EXPECT_EQ(added.name, "style2");  // the cancelled sheet's row is still a row of the page
      EXPECT_EQ(DocNames(), (std::vector<wxString>{"nav", "style1", "style2"}));
    }
  }
}

}  // namespace
