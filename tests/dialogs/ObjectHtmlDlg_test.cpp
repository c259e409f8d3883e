// The "Object HTML" dialog and the dialog base, in a real wxApp: the preview
// built from the code, the tabs by kind, edits flowing into the texts and the
// preview, and the whole round trip through CLoomObject::EditCustomHtml with
// OK and Cancel pressed on the running modal dialog.
#include "dialogs/ObjectHtmlDlg.h"
#include "controls/ColourContext.h"
#include "core/CoreHooks.h"
#include "core/LoomDoc.h"
#include "core/LoomObject.h"
#include "core/LoomPage.h"
#include "dialogs/LoomDialog.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/modalhook.h>
#include <wx/notebook.h>
#include <wx/sizer.h>
#include <wx/stc/stc.h>
#include <wx/textctrl.h>

#include <functional>
#include <memory>
#include <vector>

#include "support/DialogScripts.h"

namespace {

using loomtest::CDialogScript;
using loomtest::PressButton;

// ---- Helpers ------------------------------------------------------------------

// Presses a button of the dialog as a click would: the button's command event
// goes through the dialog's handlers (OK validates and transfers).

// An object whose generated markup is fixed.
class CMarkupObject : public CLoomObject {
 public:
  wxString markup;
  wxString GetHTML(bool, bool) override { return markup; }
};

// A site with one page holding one object, and a main window.
struct SiteFixture {
  CLoomDoc doc;
  CLoomPageItem* item = doc.AddItem(std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, "index", 1));
  CMarkupObject* object = AddObject();
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "Main");
  SiteFixture() {
    wxTheApp->SetTopWindow(frame);
    CoreHooks().customHtmlEditor = &RunObjectHtmlEditor;
  }
  ~SiteFixture() {
    CoreHooks().customHtmlEditor = nullptr;
    wxTheApp->SetTopWindow(nullptr);
    frame->Destroy();
  }
  CMarkupObject* AddObject() {
    auto owned = std::make_unique<CMarkupObject>();
    CMarkupObject* o = owned.get();
    item->GetPage()->AddObject(std::move(owned));
    return o;
  }
};

// A dialog created as the object's editor creates it, owned by the test.
struct DialogHolder {
  CObjectHtmlDlg* dlg;
  DialogHolder(int kind, const wxString& markup, const wxString& before, const wxString& inside,
               const wxString& after, const wxString& cell, const wxString& style, bool hide)
      : dlg(new CObjectHtmlDlg(nullptr, kind, markup, before, inside, after, cell, style, hide,
                               CObjectHtmlDlg::kDialogId, "Object HTML")) {}
  ~DialogHolder() { dlg->Destroy(); }
  CObjectHtmlDlg* operator->() const { return dlg; }
};

std::vector<wxString> TabLabels(wxNotebook* notebook) {
  std::vector<wxString> labels;
  for (size_t i = 0; i < notebook->GetPageCount(); ++i) labels.push_back(notebook->GetPageText(i));
  return labels;
}

int PageOf(wxNotebook* notebook, wxWindow* page) { return notebook->FindPage(page); }

const char kPositioned[] =
    "<div id=\"Box1\" style=\"position:absolute;left:$LEFT$px;top:$TOP$px;width:$WIDTH$px;"
    "height:$HEIGHT$px;z-index:$Z_INDEX$;\">Hi</div>";

// ---- The preview --------------------------------------------------------------

TEST(ObjectHtmlPreview, CodeGoesInPlaceForEachKind) {
  struct Case {
    const char* what;
    int kind;
    const char* markup;
    const char* before;
    const char* inside;
    const char* after;
    const char* cell;
    const char* style;
    const char* expected;
  };
  const Case cases[] = {
      {"positioned tag", 0, kPositioned, "<!--b-->", "data-x=\"1\"", "<!--a-->", "", "color:red;",
       "<!--b--><div id=\"Box1\" style=\"position:absolute;color:red;\" data-x=\"1\">Hi</div><!--a-->"},
      {"other placeholders stay", 0, "<div id=\"$ID$\" style=\"width: $WIDTH$px;z-index:$Z_INDEX$\">x</div>",
       "", "", "", "", "", "<div id=\"$ID$\" style=\"width: $WIDTH$px;\">x</div>"},
      {"no style attribute", 0, "<img src=\"a.png\">", "", "", "", "", "color:red;", "<img src=\"a.png\">"},
      {"style attribute without closing quote", 0, "<div style=\"a:b;>x", "", "", "", "", "c:d;",
       "<div style=\"a:b;c:d;>x"},
      {"php block first", 0, "<?php echo 1; ?><span style=\"\">x</span>", "", "a=1", "", "", "b:c;",
       "<?php echo 1; ?><span style=\"b:c;\" a=1>x</span>"},
      {"empty markup", 0, "", "B", "I", "A", "", "s:t;", "B IA"},
      {"anchor around image", 3, "<a href=\"p.html\"><img src=\"a.png\" style=\"border:0;\"></a>", "[",
       "alt=\"x\"", "]", "target=\"_blank\"", "opacity:0.5;",
       "[<a href=\"p.html\" target=\"_blank\"><img src=\"a.png\" style=\"border:0;opacity:0.5;\" "
       "alt=\"x\"></a>]"},
      {"linkable without anchor", 3, "<img src=\"a\" style=\"\">", "", "i", "", "", "s:t;",
       "<img src=\"a\" style=\"s:t;\" i>"},
      {"linkable: php end not skipped", 3, "<?php x ?><img src=\"a\">", "", "i", "", "", "",
       "<?php x ? i><img src=\"a\">"},
      {"table cell", 2, "<td class=\"c\" style=\"width:10px;\">content</td>", "(", "id=\"c1\"", ")",
       "<b>X</b>", "color:red;", "(<td class=\"c\" style=\"width:10px;\" id=\"c1\"><b>X</b>content</td>)"},
      {"table cell without code", 2, "<td>c</td>", "", "", "", "", "", "<td>c</td>"},
      {"unknown kind counts as plain", 7, "<p style=\"\">x</p>", "", "", "", "", "q:r;",
       "<p style=\"q:r;\">x</p>"},
  };
  for (const Case& c : cases) {
    wxString markup = wxString::FromUTF8(c.markup);
    CObjectHtmlDlg::StripPositionDeclarations(markup);
    const wxString stripped = markup;
    CObjectHtmlDlg::StripPositionDeclarations(markup);
    EXPECT_EQ(markup, stripped) << c.what << ": stripping twice changes nothing";
    EXPECT_EQ(CObjectHtmlDlg::BuildPreview(c.kind, markup, c.before, c.inside, c.after, c.cell, c.style),
              wxString::FromUTF8(c.expected))
        << c.what;
  }
}

TEST(ObjectHtmlPreview, DialogShowsThePreviewReadOnly) {
  DialogHolder d(0, kPositioned, "<!--b-->", "data-x=\"1\"", "<!--a-->", "", "color:red;", false);
  wxStyledTextCtrl* preview = d->GetPreview();
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->GetText(), "");  // until the caller asks
  d->UpdatePreview();
  const wxString expected =
      "<!--b--><div id=\"Box1\" style=\"position:absolute;color:red;\" data-x=\"1\">Hi</div><!--a-->";
  EXPECT_EQ(preview->GetText(), expected);
  d->UpdatePreview();
  EXPECT_EQ(preview->GetText(), expected);
  EXPECT_TRUE(preview->GetReadOnly());
  EXPECT_EQ(preview->GetLexer(), wxSTC_LEX_HTML);
  EXPECT_EQ(preview->GetName(), "stcwindow");
  EXPECT_EQ(preview->GetWrapMode(), wxSTC_WRAP_WORD);
  EXPECT_EQ(preview->GetMarginWidth(0), 0);
  const bool dark = ColourContext().IsDarkMode();
  EXPECT_EQ(preview->StyleGetForeground(wxSTC_H_TAG), dark ? wxColour(59, 104, 140) : wxColour(128, 0, 128));
  EXPECT_EQ(preview->StyleGetForeground(wxSTC_H_DOUBLESTRING),
            dark ? wxColour(44, 150, 202) : wxColour(0, 0, 255));
  EXPECT_EQ(preview->StyleGetForeground(wxSTC_H_ENTITY), wxColour(255, 0, 0));
  EXPECT_EQ(preview->StyleGetSize(wxSTC_STYLE_DEFAULT), CLoomDialog::GetCodeFontSize());
}

// ---- The dialog -----------------------------------------------------------------

TEST(ObjectHtmlDialog, TabsFollowTheKindAndTheHidingFlag) {
  struct Case {
    const char* what;
    int kind;
    const char* markup;
    bool hide;
    std::vector<wxString> tabs;
  };
  const Case cases[] = {
      {"plain", 0, "<div>", false, {"Before Tag", "Inside Tag", "After Tag", "Custom Style"}},
      {"plain, hidden tag tabs", 0, "<div>", true, {"Before Tag", "After Tag"}},
      {"table cell", 2, "<td>", true, {"Before Tag", "Inside Tag", "After Tag", "Inside Cell"}},
      {"linked image",
       3,
       "<a href=\"x\"><img></a>",
       true,
       {"Before Tag", "Inside Tag", "After Tag", "Custom Style", "Inside Anchor"}},
      {"unlinked image", 3, "<img>", false, {"Before Tag", "Inside Tag", "After Tag", "Custom Style"}},
  };
  for (const Case& c : cases) {
    DialogHolder d(c.kind, c.markup, "", "", "", "", "", c.hide);
    wxNotebook* notebook = d->GetNotebook();
    ASSERT_NE(notebook, nullptr);
    EXPECT_EQ(TabLabels(notebook), c.tabs) << c.what;
    // Each tab is its editor, with its id, and a missing tab has no editor.
    const std::pair<wxTextCtrl*, int> editors[] = {
        {d->GetBeforeEditor(), CObjectHtmlDlg::kBeforeId},
        {d->GetInsideEditor(), CObjectHtmlDlg::kInsideId},
        {d->GetAfterEditor(), CObjectHtmlDlg::kAfterId},
        {d->GetCellOrAnchorEditor(), CObjectHtmlDlg::kCellOrAnchorId},
        {d->GetStyleEditor(), CObjectHtmlDlg::kStyleId}};
    size_t present = 0;
    for (const auto& [editor, id] : editors) {
      if (!editor) continue;
      ++present;
      EXPECT_EQ(editor->GetId(), id) << c.what;
      EXPECT_NE(PageOf(notebook, editor), wxNOT_FOUND) << c.what;
      EXPECT_TRUE(editor->IsMultiLine()) << c.what;
      EXPECT_EQ(editor->GetName(), "text");
      EXPECT_EQ(editor->GetFont().GetPointSize(), CLoomDialog::GetCodeFontSize());
      EXPECT_EQ(editor->GetFont().GetFaceName(), "Courier New");
    }
    EXPECT_EQ(present, c.tabs.size()) << c.what;
  }
}

TEST(ObjectHtmlDialog, ControlsAndLayout) {
  DialogHolder d(0, "<div>", "", "", "", "", "", false);
  EXPECT_EQ(d->GetTitle(), "Object HTML");
  EXPECT_EQ(d->GetId(), CObjectHtmlDlg::kDialogId);
  EXPECT_EQ(d->GetName(), "dialog");
  EXPECT_TRUE(d->HasExtraStyle(wxWS_EX_BLOCK_EVENTS));
  EXPECT_TRUE(d->HasFlag(wxRESIZE_BORDER));
  EXPECT_TRUE(d->HasFlag(wxMAXIMIZE_BOX));
  EXPECT_EQ(d->GetMinSize(), d->GetSize());
  EXPECT_GE(d->GetSize().x, 800);

  auto* snippets = wxDynamicCast(d->FindWindow(CObjectHtmlDlg::kSnippetsId), wxButton);
  ASSERT_NE(snippets, nullptr);
  EXPECT_EQ(snippets->GetLabel(), "Snippets");
  auto* ai = wxDynamicCast(d->FindWindow(CObjectHtmlDlg::kWriteCodeId), wxButton);
  ASSERT_NE(ai, nullptr);
  EXPECT_EQ(ai->GetLabel(), "Write code with AI...");
  auto* ok = wxDynamicCast(d->FindWindow(wxID_OK), wxButton);
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(d->GetDefaultItem(), ok);
  ASSERT_NE(d->FindWindow(wxID_CANCEL), nullptr);
  // Top to bottom: preview, editors, buttons; OK at the right of the row.
  EXPECT_LT(d->GetPreview()->GetPosition().y, d->GetNotebook()->GetPosition().y);
  EXPECT_LT(d->GetNotebook()->GetPosition().y, ok->GetPosition().y);
  EXPECT_LT(snippets->GetPosition().x, ok->GetPosition().x);
  EXPECT_EQ(d->GetInitialFocus(), d->GetBeforeEditor());
  // Registered under its class name.
  wxObject* made = wxCreateDynamicObject("CObjectHtmlDlg");
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(made->IsKindOf(wxCLASSINFO(CLoomDialog)));
  delete made;
}

TEST(ObjectHtmlDialog, ShowingFillsTheEditorsAndEditsUpdateTextsAndPreview) {
  DialogHolder d(0, "<p style=\"\">x</p>", "<b>", "a=1", "</b>", "", "c:d;", false);
  d->UpdatePreview();
  d->Show();
  wxYield();
  EXPECT_EQ(wxWindow::FindFocus(), d->GetBeforeEditor());
  // The initial fill neither copies half-filled editors back nor loses code.
  EXPECT_EQ(d->GetBeforeEditor()->GetValue(), "<b>");
  EXPECT_EQ(d->GetInsideEditor()->GetValue(), "a=1");
  EXPECT_EQ(d->GetAfterEditor()->GetValue(), "</b>");
  EXPECT_EQ(d->GetStyleEditor()->GetValue(), "c:d;");
  EXPECT_EQ(d->GetInsideCode(), "a=1");
  EXPECT_EQ(d->GetCustomStyle(), "c:d;");
  EXPECT_EQ(d->GetPreview()->GetText(), "<b><p style=\"c:d;\" a=1>x</p></b>");

  d->GetInsideEditor()->SetValue("data-y=\"2\"");
  EXPECT_EQ(d->GetInsideCode(), "data-y=\"2\"");
  EXPECT_EQ(d->GetPreview()->GetText(), "<b><p style=\"c:d;\" data-y=\"2\">x</p></b>");
  d->GetStyleEditor()->SetValue("");
  d->GetAfterEditor()->SetValue("<!--end-->");
  EXPECT_EQ(d->GetPreview()->GetText(), "<b><p style=\"\" data-y=\"2\">x</p><!--end-->");
  d->Hide();
}

TEST(ObjectHtmlDialog, InsertedCodeLandsAtTheCaretOfTheSelectedTabOnly) {
  DialogHolder d(0, "<p>x</p>", "before", "", "abcdef", "", "", false);
  d->UpdatePreview();
  d->Show();
  wxNotebook* notebook = d->GetNotebook();
  notebook->SetSelection(PageOf(notebook, d->GetAfterEditor()));
  d->GetAfterEditor()->SetInsertionPoint(3);
  ASSERT_TRUE(d->InsertCode("<hr>"));
  EXPECT_EQ(d->GetAfterEditor()->GetValue(), "abc<hr>def");
  EXPECT_EQ(d->GetBeforeEditor()->GetValue(), "before");
  EXPECT_EQ(d->GetInsideEditor()->GetValue(), "");
  EXPECT_EQ(d->GetAfterCode(), "abc<hr>def");
  EXPECT_EQ(d->GetPreview()->GetText(), "before<p>x</p>abc<hr>def");
  d->Hide();
}

// ---- Through CLoomObject::EditCustomHtml ------------------------------------

TEST(ObjectHtmlEditor, OkStoresTheEditedCodeAndMarksThePageModified) {
  SiteFixture site;
  CMarkupObject& object = *site.object;
  object.markup = "<div id=\"Box1\" style=\"position:absolute;left:$LEFT$px;\">Hi</div>";
  object.m_beforeTagCode = "<section>";
  object.m_insideTagCode = "data-a=\"1\"";
  object.m_afterTagCode = "</section>";
  object.m_customStyle = "color:red;";

  CDialogScript script([&](wxDialog& dialog) {
    auto* dlg = wxDynamicCast(&dialog, CObjectHtmlDlg);
    EXPECT_NE(dlg, nullptr);
    if (!dlg) return int(wxID_CANCEL);
    EXPECT_EQ(dlg->GetTitle(), "Object HTML");
    EXPECT_EQ(dlg->GetParent(), site.frame);
    EXPECT_EQ(TabLabels(dlg->GetNotebook()),
              (std::vector<wxString>{"Before Tag", "Inside Tag", "After Tag", "Custom Style"}));
    // Stored code shows in the editors and in the preview.
    EXPECT_EQ(dlg->GetInsideEditor()->GetValue(), "data-a=\"1\"");
    EXPECT_EQ(
        dlg->GetPreview()->GetText(),
        "<section><div id=\"Box1\" style=\"position:absolute;color:red;\" data-a=\"1\">Hi</div></section>");
    dlg->GetInsideEditor()->SetValue("");
    dlg->GetAfterEditor()->SetValue("</article>");
    dlg->GetStyleEditor()->SetValue("margin:0;");
    EXPECT_EQ(dlg->GetPreview()->GetText(),
              "<section><div id=\"Box1\" style=\"position:absolute;margin:0;\">Hi</div></article>");
    dlg->GetBeforeEditor()->ChangeValue("<article>");  // no change event: OK itself reads it
    return int(wxID_OK);
  });
  object.EditCustomHtml();
  EXPECT_EQ(script.entered, 1);
  EXPECT_EQ(object.m_beforeTagCode, "<article>");
  EXPECT_EQ(object.m_insideTagCode, "");
  EXPECT_EQ(object.m_afterTagCode, "</article>");
  EXPECT_EQ(object.m_customStyle, "margin:0;");
  EXPECT_TRUE(site.doc.IsModified());
}

TEST(ObjectHtmlEditor, CancelChangesNothing) {
  SiteFixture site;
  CMarkupObject& object = *site.object;
  object.markup = "<p>x</p>";
  object.m_beforeTagCode = "<b>";
  object.m_customStyle = "color:red;";

  CDialogScript script([&](wxDialog& dialog) {
    auto* dlg = wxDynamicCast(&dialog, CObjectHtmlDlg);
    if (!dlg) return int(wxID_CANCEL);
    dlg->GetBeforeEditor()->SetValue("<i>");
    dlg->GetStyleEditor()->SetValue("");
    return int(wxID_CANCEL);
  });
  object.EditCustomHtml();
  EXPECT_EQ(script.entered, 1);
  EXPECT_EQ(object.m_beforeTagCode, "<b>");
  EXPECT_EQ(object.m_customStyle, "color:red;");
  EXPECT_FALSE(site.doc.IsModified());
}

TEST(ObjectHtmlEditor, HiddenTagTabsKeepInsideCodeAndStyle) {
  SiteFixture site;
  CMarkupObject& object = *site.object;
  object.markup = "<p style=\"\">x</p>";
  object.m_noTagAttributes = true;
  object.m_insideTagCode = "data-keep=\"1\"";
  object.m_customStyle = "color:red;";

  CDialogScript script([&](wxDialog& dialog) {
    auto* dlg = wxDynamicCast(&dialog, CObjectHtmlDlg);
    if (!dlg) return int(wxID_CANCEL);
    EXPECT_EQ(TabLabels(dlg->GetNotebook()), (std::vector<wxString>{"Before Tag", "After Tag"}));
    EXPECT_EQ(dlg->GetInsideEditor(), nullptr);
    EXPECT_EQ(dlg->GetStyleEditor(), nullptr);
    dlg->GetAfterEditor()->SetValue("<br>");
    return int(wxID_OK);
  });
  object.EditCustomHtml();
  EXPECT_EQ(object.m_afterTagCode, "<br>");
  EXPECT_EQ(object.m_insideTagCode, "data-keep=\"1\"");
  EXPECT_EQ(object.m_customStyle, "color:red;");
  EXPECT_TRUE(site.doc.IsModified());
}

// ---- The dialog base ----------------------------------------------------------

// A dialog that refuses an empty name.
class CNameDlg : public CLoomDialog {
 public:
  wxString name;
  wxTextCtrl* edit = nullptr;
  explicit CNameDlg(wxWindow* parent) : CLoomDialog(parent, wxID_ANY, "Name") {
    auto* top = new wxBoxSizer(wxVERTICAL);
    edit = new wxTextCtrl(this, wxID_ANY);
    top->Add(edit, wxSizerFlags().Border(wxALL, 5).Expand());
    AddOkCancelButtons(top);
    SetInitialFocus(edit);
    FinishLayout(top);
  }
  bool TransferDataToWindow() override {
    edit->ChangeValue(name);
    return true;
  }
  bool TransferDataFromWindow() override {
    if (edit->GetValue().empty()) return false;
    name = edit->GetValue();
    return true;
  }
};

TEST(LoomDialog, TransfersKeepTheDialogOpenOnBadInput) {
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "Main");
  CNameDlg dlg(frame);
  dlg.name = "first";
  EXPECT_EQ(dlg.GetMinSize(), dlg.GetSize());
  EXPECT_TRUE(dlg.HasExtraStyle(wxWS_EX_BLOCK_EVENTS));
  EXPECT_EQ(dlg.GetDefaultItem(), dlg.FindWindow(wxID_OK));
  CDialogScript script([&](wxDialog&) {
    EXPECT_EQ(dlg.edit->GetValue(), "first");
    dlg.edit->ChangeValue("");
    PressButton(dlg, wxID_OK);
    EXPECT_TRUE(dlg.IsModal()) << "an empty name keeps the dialog open";
    dlg.edit->ChangeValue("second");
    return int(wxID_OK);
  });
  EXPECT_EQ(dlg.ShowModal(), wxID_OK);
  EXPECT_EQ(dlg.name, "second");
  frame->Destroy();
}

}  // namespace
