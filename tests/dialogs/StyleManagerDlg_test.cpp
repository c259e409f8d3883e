// The "General Styles" page of the Style Manager in a real wxApp: rows and
// names, Add/Edit/Copy/Remove through the style editor, the preview never
// left on a removed style, CSS export and import, and the whole Style Manager
// dialog writing back only on OK.
#include "dialogs/AddStyleDlg.h"
#include "dialogs/StyleManagerDlg.h"
#include "core/LoomDoc.h"
#include "core/Style.h"
#include "dialogs/DialogHooks.h"
#include "support/TestHelpers.h"

#include <gtest/gtest.h>
#include <wx/propgrid/propgrid.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/listctrl.h>
#include <wx/modalhook.h>
#include <wx/textctrl.h>

#include <functional>
#include <memory>

#include "support/DialogScripts.h"

namespace {

using loomtest::CDialogScript;
using loomtest::PressButton;

// A scripted style editor: counts its calls, records the title, applies the
// edit and answers the result.
struct EditorScript {
  int calls = 0;
  wxString title, nameIn;
  std::function<void(CStyle&)> edit;
  bool ok = true;
};
EditorScript* g_editor = nullptr;
bool ScriptedEditor(wxWindow*, CStyle& style, const wxString& title) {
  ++g_editor->calls;
  g_editor->title = title;
  g_editor->nameIn = style.name;
  if (g_editor->edit) g_editor->edit(style);
  return g_editor->ok;
}

std::unique_ptr<CStyle> MakeStyle(const wxString& name, const wxString& tag = wxString()) {
  auto s = std::make_unique<CStyle>();
  s->name = name;
  s->tag = tag;
  s->textColour = wxColour(10, 20, 30);
  s->bold = "True";
  return s;
}

struct StyleManagerPage : ::testing::Test {
  CLoomDoc doc;
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "Main");
  CStyleManagerDlg* page = nullptr;
  EditorScript editor;
  void SetUp() override {
    wxTheApp->SetTopWindow(frame);
    doc.m_styles.clear();  // a new document comes with the default styles; start from none
    g_editor = &editor;
    DialogHooks().styleEditor = &ScriptedEditor;
  }
  void TearDown() override {
    DialogHooks().styleEditor = nullptr;
    g_editor = nullptr;
    wxTheApp->SetTopWindow(nullptr);
    frame->Destroy();
  }
  void Open() {
    page = new CStyleManagerDlg(frame);
    page->m_document = &doc;
    page->LoadStyles();
  }
  // The preview shows nothing or the style of a row that exists.
  void ExpectPreviewValid() {
    CStyle* shown = page->GetPreview()->GetPreviewStyle();
    if (!shown) return;
    bool found = false;
    for (const auto& row : page->GetRows()) found = found || row.get() == shown;
    EXPECT_TRUE(found) << "the preview points at a style that is no row's";
  }
};

}  // namespace

TEST_F(StyleManagerPage, LoadsCopiesAndProposesTheFirstFreeName) {
  doc.m_styles.push_back(MakeStyle("style1"));
  doc.m_styles.push_back(MakeStyle("Style2"));
  Open();
  ASSERT_EQ(page->GetList()->GetItemCount(), 2);
  EXPECT_EQ(page->GetList()->GetItemText(1), "Style2");
  EXPECT_NE(page->GetRows()[0].get(), doc.m_styles[0].get());  // working copies
  EXPECT_EQ(page->GetSelectedRow(), 0);
  EXPECT_EQ(page->GetPreview()->GetPreviewStyle(), page->GetRows()[0].get());
  EXPECT_EQ(page->GetPreview()->GetForegroundColour(), wxColour(10, 20, 30));
  EXPECT_EQ(page->GetPreview()->GetFont().GetNumericWeight(), 700);
  EXPECT_EQ(page->MakeNewStyleName(), "style3");

  page->Add();
  EXPECT_EQ(editor.title, "Add Style");
  EXPECT_EQ(editor.nameIn, "style3");
  ASSERT_EQ(page->GetList()->GetItemCount(), 3);
  EXPECT_EQ(page->GetSelectedRow(), 2);
  EXPECT_EQ(page->GetPreview()->GetPreviewStyle(), page->GetRows()[2].get());

  editor.ok = false;  // a cancelled editor adds nothing
  page->Add();
  EXPECT_EQ(page->GetList()->GetItemCount(), 3);
}

TEST_F(StyleManagerPage, EmptyListShowsNothingAndCommandsNeedASelection) {
  Open();
  EXPECT_EQ(page->GetList()->GetItemCount(), 0);
  EXPECT_EQ(page->GetPreview()->GetPreviewStyle(), nullptr);
  page->Edit();
  page->Copy();
  page->Remove();
  EXPECT_EQ(editor.calls, 0);
  EXPECT_EQ(page->GetList()->GetItemCount(), 0);
}

TEST_F(StyleManagerPage, EditCopyAndRemoveNeverLeaveThePreviewOnARemovedStyle) {
  doc.m_styles.push_back(MakeStyle("h1", "h1"));
  doc.m_styles.push_back(MakeStyle("b"));
  doc.m_styles.push_back(MakeStyle("c"));
  Open();

  page->Copy();  // of h1
  EXPECT_EQ(editor.nameIn, "h1_copy");
  ASSERT_EQ(page->GetRows().size(), 4u);
  EXPECT_EQ(page->GetRows()[3]->name, "h1_copy");
  EXPECT_EQ(page->GetRows()[3]->tag, "h1");

  CStyle* rowStyle = page->GetRows()[3].get();
  editor.edit = [](CStyle& s) { s.name = "renamed"; };
  page->Edit();
  EXPECT_EQ(editor.title, "Edit Style");
  EXPECT_EQ(page->GetRows()[3].get(), rowStyle);  // the row keeps its style object
  EXPECT_EQ(page->GetList()->GetItemText(3), "renamed");

  // Remove, from the last row back to an empty list; the preview is checked
  // after each step.
  while (!page->GetRows().empty()) {
    const size_t before = page->GetRows().size();
    page->Remove();
    ASSERT_EQ(page->GetRows().size(), before - 1);
    EXPECT_EQ(page->GetList()->GetItemCount(), static_cast<int>(before - 1));
    ExpectPreviewValid();
    page->GetPreview()->Update();  // a paint now must not touch freed memory
  }
  EXPECT_EQ(page->GetPreview()->GetPreviewStyle(), nullptr);
  EXPECT_EQ(doc.m_styles.size(), 3u);  // nothing stored yet
}

TEST_F(StyleManagerPage, ExportThenImportRoundTrip) {
  doc.m_styles.push_back(MakeStyle("alpha"));
  doc.m_styles.push_back(MakeStyle("beta"));
  Open();
  loomtest::TempDir dir;
  const wxString path = dir.Path() + "/styles.css";
  ASSERT_TRUE(page->ExportTo(path));
  page->Destroy();

  CLoomDoc other;
  other.m_styles.clear();
  page = new CStyleManagerDlg(frame);
  page->m_document = &other;
  page->LoadStyles();
  ASSERT_TRUE(page->ImportFrom(path));
  ASSERT_EQ(page->GetList()->GetItemCount(), 2);
  EXPECT_EQ(page->GetList()->GetItemText(0), "alpha");
  EXPECT_EQ(page->GetRows()[1]->name, "beta");
  EXPECT_FALSE(page->ImportFrom(dir.Path() + "/missing.css"));
  EXPECT_EQ(page->GetList()->GetItemCount(), 2);
}

TEST_F(StyleManagerPage, StyleManagerWritesBackOnlyOnOk) {
  doc.m_styles.push_back(MakeStyle("keep"));
  doc.m_styles.push_back(MakeStyle("gone"));
  for (const int button : {wxID_CANCEL, wxID_OK}) {
    SCOPED_TRACE(button);
    CDialogScript script([&](wxDialog& dlg) {
      CStyleManagerDlg* p = nullptr;
      for (wxWindow* w = dlg.FindWindow(CStyleManagerDlg::kListId); w && !p; w = w->GetParent())
        p = wxDynamicCast(w, CStyleManagerDlg);
      EXPECT_NE(p, nullptr);
      if (!p) return static_cast<int>(wxID_CANCEL);
      p->GetList()->SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
      p->Remove();
      editor.edit = [](CStyle& s) { s.name = "added"; };
      p->Add();
      return button;
    });
    const wxString firstBefore = doc.m_styles[0]->name;
    EXPECT_EQ(ShowStyleManager(doc), button == wxID_OK);
    EXPECT_EQ(script.entered, 1);
    ASSERT_EQ(doc.m_styles.size(), 2u);
    EXPECT_EQ(doc.m_styles[0]->name, firstBefore);
    EXPECT_EQ(doc.m_styles[1]->name, button == wxID_OK ? "added" : "gone");
  }
  EXPECT_TRUE(doc.IsModified());
}

TEST_F(StyleManagerPage, BuiltInEditorTakesInputAndCancelKeepsTheStyle) {
  DialogHooks().styleEditor = nullptr;
  Open();
  for (const int button : {wxID_CANCEL, wxID_OK}) {
    CDialogScript script([&](wxDialog& dlg) {
      EXPECT_EQ(dlg.GetTitle(), "Add Style");
      auto* editor = wxDynamicCast(&dlg, CAddStyleDlg);
      EXPECT_NE(editor, nullptr);
      if (editor) {
        wxPropertyGrid* grid = editor->GetPropertyGrid();
        EXPECT_EQ(grid->GetPropertyValueAsString("Name"), "style1");
        EXPECT_TRUE(grid->ChangePropertyValue("Name", wxString("typed")));
      }
      return button;
    });
    page->Add();
    EXPECT_EQ(script.entered, 1);
  }
  ASSERT_EQ(page->GetRows().size(), 1u);
  EXPECT_EQ(page->GetRows()[0]->name, "typed");
}
