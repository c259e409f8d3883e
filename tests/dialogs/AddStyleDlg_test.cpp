// The named-style editor in a real wxApp: the breakpoint choice and its three
// commands (driving the nested breakpoint dialogs), the grid following the
// chosen variant, changes reaching that variant only, renaming, copy and
// paste through a row's context menu, and OK/Cancel through the style
// manager.
#include "dialogs/AddStyleDlg.h"

#include "controls/ColourContext.h"
#include "core/LoomDoc.h"
#include "core/Style.h"
#include "dialogs/AddBreakPointDlg.h"
#include "dialogs/EditBreakPointsDlg.h"
#include "dialogs/DialogHooks.h"
#include "dialogs/StyleManagerDlg.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/choice.h>
#include <wx/clipbrd.h>
#include <wx/combobox.h>
#include <wx/dataobj.h>
#include <wx/frame.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/propgrid/propgrid.h>
#include <wx/textctrl.h>

#include <memory>
#include <vector>

#include "support/DialogScripts.h"
#include "support/EventLoop.h"

namespace {

using loomtest::CDialogScripts;
using loomtest::PressButton;

std::unique_ptr<CResponsiveStyle> Variant(int width, int orientation, int radius) {
  auto v = std::make_unique<CResponsiveStyle>();
  v->name = "box";
  v->breakpointWidth = width;
  v->breakpointOrientation = orientation;
  v->borderRadius = radius;
  return v;
}

wxVariant ColourVariant(const wxColour& colour) {
  wxVariant v;
  v << colour;
  return v;
}

struct AddStyleDlgTest : ::testing::Test {
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "Main");
  std::unique_ptr<CAddStyleDlg> dlg;

  void SetUp() override { wxTheApp->SetTopWindow(frame); }
  void TearDown() override {
    DialogHooks().menuChooser = nullptr;
    dlg.reset();
    wxTheApp->SetTopWindow(nullptr);
    frame->Destroy();
  }

  // Own values radius 5; variants stored as 1024 (radius 10), 480 (radius
  // 20), 768 (radius 30).
  void Open(bool withVariants = true) {
    dlg = std::make_unique<CAddStyleDlg>(frame, 10000, "General");
    dlg->m_style.name = "box";
    dlg->m_style.borderRadius = 5;
    if (withVariants) {
      dlg->m_style.responsiveStyles.push_back(Variant(1024, 1, 10));
      dlg->m_style.responsiveStyles.push_back(Variant(480, 2, 20));
      dlg->m_style.responsiveStyles.push_back(Variant(768, 0, 30));
    }
    dlg->InitControls();
  }

  wxChoice& Choice() { return *dlg->GetBreakpointChoice(); }
  wxPropertyGrid& Grid() { return *dlg->GetPropertyGrid(); }
  CResponsiveStyle& V(size_t i) { return *dlg->m_style.responsiveStyles.at(i); }

  std::vector<wxString> Items() {
    std::vector<wxString> items;
    for (unsigned i = 0; i < Choice().GetCount(); ++i) items.push_back(Choice().GetString(i));
    return items;
  }
  intptr_t Data(int item) { return reinterpret_cast<intptr_t>(Choice().GetClientData(item)); }
  int FindItem(const wxString& label) { return Choice().FindString(label, true); }

  // Chooses a choice item as the user does.
  void Choose(int item) {
    Choice().SetSelection(item);
    wxCommandEvent event(wxEVT_CHOICE, CAddStyleDlg::kBreakpointChoiceId);
    event.SetInt(item);
    event.SetEventObject(&Choice());
    Choice().GetEventHandler()->ProcessEvent(event);
  }
  void ChooseCommand(int fromEnd) { Choose(static_cast<int>(Choice().GetCount()) - fromEnd); }

  // The row of that English label under a category, found by its key: the
  // rows of "Text Shadow" and "Backdrop Filter" repeat the labels of another
  // category and are keyed with their own.
  wxPGProperty* Row(const char* category, const char* row) {
    const wxString cat = category;
    const wxString key = cat == "Text Shadow" || cat == "Backdrop Filter" ? cat + "." + row : wxString(row);
    wxPGProperty* p = Grid().GetPropertyByName(key);
    return p && Grid().GetPropertyCategory(p) == Grid().GetPropertyByName(cat) ? p : nullptr;
  }
  long Int(const char* category, const char* row) {
    wxPGProperty* p = Row(category, row);
    return p ? p->GetValue().GetLong() : -999;
  }
  void Change(const char* category, const char* row, const wxVariant& value) {
    wxPGProperty* p = Row(category, row);
    ASSERT_NE(p, nullptr) << row;
    Grid().ChangePropertyValue(p, value);
  }
  void RightClick(wxPGProperty* row, int command) {
    DialogHooks().menuChooser = [command](wxWindow&, wxMenu& menu) {
      EXPECT_NE(menu.FindItem(wxID_COPY), nullptr);
      EXPECT_NE(menu.FindItem(wxID_PASTE), nullptr);
      return command;
    };
    wxPropertyGridEvent event(wxEVT_PG_RIGHT_CLICK, CAddStyleDlg::kPropertyGridId);
    event.SetProperty(row);
    event.SetEventObject(&Grid());
    Grid().GetEventHandler()->ProcessEvent(event);
  }
};

const std::vector<wxString> kCommands = {"Add Breakpoint...", "Manage Breakpoints...",
                                         "Apply to All Breakpoints"};

TEST_F(AddStyleDlgTest, WindowAndControls) {
  Open();
  EXPECT_EQ(dlg->GetName(), "dialog");
  EXPECT_TRUE(dlg->GetExtraStyle() & wxWS_EX_BLOCK_EVENTS);
  EXPECT_EQ(Grid().GetId(), 11150);
  EXPECT_EQ(Choice().GetId(), 12401);
  EXPECT_EQ(dlg->GetBreakpoint(), -1);
  EXPECT_EQ(Choice().GetSelection(), 0);
  // OK is the default button; Enter in the grid (which commits a cell)
  // does not press it.
  auto* ok = wxDynamicCast(dlg->FindWindow(wxID_OK), wxButton);
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(dlg->GetDefaultItem(), ok);
  EXPECT_FALSE(CLoomDialog::EnterPressesDefault(&Grid()));
  EXPECT_EQ(dlg->GetInitialFocus(), &Grid());
  EXPECT_EQ(Int("Border", "Border Radius"), 5);
  if (!ColourContext().IsDarkMode()) {
    EXPECT_EQ(Grid().GetMarginColour(), wxColour(239, 239, 239));
    EXPECT_EQ(Grid().GetCaptionForegroundColour(), wxColour(70, 70, 70));
    EXPECT_EQ(Grid().GetSelectionBackgroundColour(), wxColour(207, 207, 207));
  }
}

TEST_F(AddStyleDlgTest, ChoiceListsVariantsByWidthWithTheirPositions) {
  Open(false);
  std::vector<wxString> expected = {"Default"};
  expected.insert(expected.end(), kCommands.begin(), kCommands.end());
  EXPECT_EQ(Items(), expected);

  Open(true);
  expected = {"Default", "480", "768", "1024"};
  expected.insert(expected.end(), kCommands.begin(), kCommands.end());
  EXPECT_EQ(Items(), expected);
  EXPECT_EQ(Data(1), 1);
  EXPECT_EQ(Data(2), 2);
  EXPECT_EQ(Data(3), 0);
}

TEST_F(AddStyleDlgTest, SortedInsertion) {
  struct Case {
    const char* label;
    int position;
  };
  // Existing items: 480, 768, 1024. Equal widths go before; labels are read
  // by their leading number; no digits count as 0.
  const Case cases[] = {{"100", 1},   {"480", 1},  {"481", 2}, {"768px", 2},
                        {" +900", 3}, {"5000", 4}, {"abc", 1}, {"-5", 1}};
  for (const Case& c : cases) {
    Open(true);
    EXPECT_EQ(CAddStyleDlg::InsertBreakpointItem(&Choice(), c.label), c.position) << c.label;
    EXPECT_EQ(Choice().GetString(c.position), c.label);
    EXPECT_EQ(Choice().GetCount(), 8u);
    EXPECT_EQ(Choice().GetString(7), "Apply to All Breakpoints");
  }
  EXPECT_EQ(CAddStyleDlg::LabelValue("  42px"), 42);
  EXPECT_EQ(CAddStyleDlg::LabelValue("px"), 0);
}

TEST_F(AddStyleDlgTest, ChoosingAVariantRefillsAndEditsThatVariantOnly) {
  Open();
  Choose(FindItem("768"));
  EXPECT_EQ(dlg->GetBreakpoint(), 2);
  EXPECT_EQ(dlg->GetCurrentStyle(), &V(2));
  EXPECT_EQ(Int("Border", "Border Radius"), 30);

  Change("Border", "Border Radius", wxVariant(33L));
  EXPECT_EQ(V(2).borderRadius, 33);
  EXPECT_EQ(V(0).borderRadius, 10);
  EXPECT_EQ(V(1).borderRadius, 20);
  EXPECT_EQ(dlg->m_style.borderRadius, 5);

  Choose(0);
  EXPECT_EQ(dlg->GetBreakpoint(), -1);
  EXPECT_EQ(Int("Border", "Border Radius"), 5);
  Choose(FindItem("768"));
  EXPECT_EQ(Int("Border", "Border Radius"), 33);  // the edit was kept
}

TEST_F(AddStyleDlgTest, SameNamedRowsAreToldApartByCategory) {
  Open(false);
  const wxColour red(255, 0, 0), blue(0, 0, 255);
  Change("Text Shadow", "Shadow Color", ColourVariant(red));
  EXPECT_EQ(dlg->m_style.textShadowColour.GetRGB(), red.GetRGB());
  EXPECT_EQ(dlg->m_style.boxShadowColour.GetRGB(), wxColour(0, 0, 0).GetRGB());
  Change("Shadow", "Shadow Color", ColourVariant(blue));
  EXPECT_EQ(dlg->m_style.boxShadowColour.GetRGB(), blue.GetRGB());
  EXPECT_EQ(dlg->m_style.textShadowColour.GetRGB(), red.GetRGB());
  Change("Text Shadow", "Shadow Blur", wxVariant(7L));
  EXPECT_EQ(dlg->m_style.textShadowBlur, 7);
  EXPECT_EQ(dlg->m_style.boxShadowBlur, 0);
}

TEST_F(AddStyleDlgTest, ColourRowsShowAndStoreNotSet) {
  Open(false);
  wxPGProperty* bg = Row("Background", "Background Color");
  ASSERT_NE(bg, nullptr);
  EXPECT_TRUE(bg->IsValueUnspecified());  // not set: an empty cell
  Change("Background", "Background Color", ColourVariant(wxColour(1, 2, 3)));
  EXPECT_EQ(dlg->m_style.backgroundColour.GetRGB(), wxColour(1, 2, 3).GetRGB());
  EXPECT_FALSE(dlg->m_style.darkBackgroundColour.IsOk());
  // Cleared as the user does: the cell's text emptied and committed.
  dlg->Show();
  ASSERT_TRUE(Grid().SelectProperty(bg, true));
  auto* text = wxDynamicCast(Grid().GetEditorControl(), wxTextCtrl);
  ASSERT_NE(text, nullptr);
  text->SetValue(wxString());
  Grid().CommitChangesFromEditor();
  EXPECT_TRUE(bg->IsValueUnspecified());
  EXPECT_FALSE(dlg->m_style.backgroundColour.IsOk());

  // An unspecified value of a row that is not a colour row stores nothing.
  wxPGProperty* radius = Row("Border", "Border Radius");
  ASSERT_NE(radius, nullptr);
  radius->SetValueToUnspecified();
  wxPropertyGridEvent changed(wxEVT_PG_CHANGED, CAddStyleDlg::kPropertyGridId);
  changed.SetProperty(radius);
  changed.SetEventObject(&Grid());
  Grid().GetEventHandler()->ProcessEvent(changed);
  EXPECT_EQ(dlg->m_style.borderRadius, 5);
}

TEST_F(AddStyleDlgTest, NameRenamesTheStyleAndEveryVariant) {
  Open();
  Choose(FindItem("480"));
  wxPGProperty* name = Grid().GetPropertyByName("Name");
  ASSERT_NE(name, nullptr);
  Grid().ChangePropertyValue(name, wxVariant(wxString("renamed")));
  EXPECT_EQ(dlg->m_style.name, "renamed");
  for (const auto& v : dlg->m_style.responsiveStyles) EXPECT_EQ(v->name, "renamed");
}

TEST_F(AddStyleDlgTest, ApplyToAllCopiesValuesOnly) {
  Open(false);
  ChooseCommand(1);  // nothing to copy to
  EXPECT_EQ(dlg->m_style.borderRadius, 5);
  EXPECT_EQ(Choice().GetSelection(), 3);
  EXPECT_EQ(Int("Border", "Border Radius"), 5);

  Open(true);
  Choose(FindItem("768"));
  ChooseCommand(1);
  EXPECT_EQ(Choice().GetStringSelection(), "Apply to All Breakpoints");
  EXPECT_EQ(dlg->GetBreakpoint(), 2);
  EXPECT_EQ(dlg->m_style.borderRadius, 30);
  ASSERT_EQ(dlg->m_style.responsiveStyles.size(), 3u);
  const int widths[] = {1024, 480, 768}, orientations[] = {1, 2, 0};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(V(i).borderRadius, 30);
    EXPECT_EQ(V(i).breakpointWidth, widths[i]);
    EXPECT_EQ(V(i).breakpointOrientation, orientations[i]);
    EXPECT_TRUE(V(i).responsiveStyles.empty());
  }
  // The grid still edits the 768 variant.
  Change("Border", "Border Radius", wxVariant(44L));
  EXPECT_EQ(V(2).borderRadius, 44);
  EXPECT_EQ(V(0).borderRadius, 30);
}

// A script for the add-breakpoint dialog.
CDialogScripts::Script EnterBreakpoint(const wxString& width, int orientation, int button = wxID_OK) {
  return [=](wxDialog& d) {
    auto& add = dynamic_cast<CAddBreakPointDlg&>(d);
    EXPECT_EQ(add.GetId(), 10752);
    add.GetWidthCombo()->SetValue(width);
    add.GetOrientationChoice()->SetSelection(orientation);
    return button;
  };
}

TEST_F(AddStyleDlgTest, AddBreakpointStartsFromTheStylesOwnValues) {
  Open();
  Choose(FindItem("768"));
  {
    CDialogScripts scripts({EnterBreakpoint("768px", 2)});
    ChooseCommand(3);
    EXPECT_EQ(scripts.entered, 1);
  }
  ASSERT_EQ(dlg->m_style.responsiveStyles.size(), 4u);
  EXPECT_EQ(V(3).breakpointWidth, 768);
  EXPECT_EQ(V(3).breakpointOrientation, 2);
  EXPECT_EQ(V(3).borderRadius, 5);  // the own values, not the 768 variant's
  EXPECT_EQ(V(3).name, "box");
  EXPECT_EQ(dlg->GetBreakpoint(), 3);
  // Shown as entered, before the existing 768, and selected.
  EXPECT_EQ(Choice().GetString(2), "768px");
  EXPECT_EQ(Choice().GetString(3), "768");
  EXPECT_EQ(Choice().GetSelection(), 2);
  EXPECT_EQ(Data(2), 3);
  EXPECT_EQ(Int("Border", "Border Radius"), 5);
  Change("Border", "Border Radius", wxVariant(9L));
  EXPECT_EQ(V(3).borderRadius, 9);
  EXPECT_EQ(dlg->m_style.borderRadius, 5);

  // Cancelled: back to "Default", nothing added.
  {
    CDialogScripts scripts({EnterBreakpoint("100", 0, wxID_CANCEL)});
    ChooseCommand(3);
  }
  EXPECT_EQ(dlg->m_style.responsiveStyles.size(), 4u);
  EXPECT_EQ(Choice().GetSelection(), 0);
  EXPECT_EQ(dlg->GetBreakpoint(), -1);
  EXPECT_EQ(Choice().GetCount(), 8u);
}

void SelectRow(wxListCtrl* list, long row) {
  for (long i = 0; i < list->GetItemCount(); ++i) list->SetItemState(i, 0, wxLIST_STATE_SELECTED);
  list->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
}

TEST_F(AddStyleDlgTest, ManageBreakpointsRebuildsTheVariants) {
  Open();  // 1024 (r10), 480 (r20), 768 (r30)
  Choose(FindItem("480"));
  V(0).textColour = wxColour(9, 9, 9);
  {
    CDialogScripts scripts({
        [](wxDialog& d) {
          auto& mgr = dynamic_cast<CEditBreakPointsDlg&>(d);
          EXPECT_EQ(mgr.GetId(), 10764);
          EXPECT_EQ(mgr.GetTitle(), "Manage Breakpoints");
          EXPECT_FALSE(mgr.GetActivationPanel()->IsShown());
          wxListCtrl* list = mgr.GetList();
          EXPECT_EQ(list->GetItemCount(), 3);
          SelectRow(list, 1);  // 480: removed
          PressButton(mgr, CEditBreakPointsDlg::kRemoveId);
          SelectRow(list, 1);  // 768: moved up
          PressButton(mgr, CEditBreakPointsDlg::kMoveUpId);
          SelectRow(list, 1);  // 1024: copied as 2000
          PressButton(mgr, CEditBreakPointsDlg::kCopyId);
          return wxID_OK;
        },
        EnterBreakpoint("2000", 0),
    });
    ChooseCommand(2);
    EXPECT_EQ(scripts.entered, 2);
  }
  ASSERT_EQ(dlg->m_style.responsiveStyles.size(), 3u);
  EXPECT_EQ(V(0).breakpointWidth, 768);
  EXPECT_EQ(V(0).borderRadius, 30);
  EXPECT_EQ(V(1).breakpointWidth, 1024);
  EXPECT_EQ(V(1).borderRadius, 10);
  EXPECT_EQ(V(1).breakpointOrientation, 1);
  EXPECT_EQ(V(2).breakpointWidth, 2000);
  EXPECT_EQ(V(2).breakpointOrientation, 0);
  EXPECT_EQ(V(2).borderRadius, 10);
  EXPECT_EQ(V(2).textColour.GetRGB(), wxColour(9, 9, 9).GetRGB());

  std::vector<wxString> expected = {"Default", "768", "1024", "2000"};
  expected.insert(expected.end(), kCommands.begin(), kCommands.end());
  EXPECT_EQ(Items(), expected);
  EXPECT_EQ(Data(1), 0);
  EXPECT_EQ(Data(2), 1);
  EXPECT_EQ(Data(3), 2);
  EXPECT_EQ(Choice().GetSelection(), 0);
  EXPECT_EQ(dlg->GetBreakpoint(), -1);
  EXPECT_EQ(Int("Border", "Border Radius"), 5);

  Choose(FindItem("2000"));
  EXPECT_EQ(dlg->GetCurrentStyle(), &V(2));

  // A breakpoint added in the manager starts from the own values; Cancel
  // changes nothing.
  {
    CDialogScripts scripts({
        [](wxDialog& d) {
          PressButton(d, CEditBreakPointsDlg::kAddId);
          return wxID_OK;
        },
        EnterBreakpoint("300", 2),
    });
    ChooseCommand(2);
  }
  ASSERT_EQ(dlg->m_style.responsiveStyles.size(), 4u);
  EXPECT_EQ(V(3).breakpointWidth, 300);
  EXPECT_EQ(V(3).borderRadius, 5);
  EXPECT_EQ(Choice().GetString(1), "300");
  {
    CDialogScripts scripts({[](wxDialog& d) {
      PressButton(d, CEditBreakPointsDlg::kRemoveAllId);
      return wxID_CANCEL;
    }});
    ChooseCommand(2);
  }
  EXPECT_EQ(dlg->m_style.responsiveStyles.size(), 4u);
  EXPECT_EQ(Choice().GetCount(), 8u);
  EXPECT_EQ(Choice().GetSelection(), 0);
}

TEST_F(AddStyleDlgTest, CopyAndPasteThroughTheContextMenu) {
  Open();
  Choose(FindItem("768"));
  wxPGProperty* radius = Row("Border", "Border Radius");
  wxPGProperty* stroke = Row("Text Stroke", "Stroke Width");
  ASSERT_NE(radius, nullptr);
  ASSERT_NE(stroke, nullptr);

  RightClick(radius, wxID_COPY);
  wxString text;
  ASSERT_TRUE(wxTheClipboard->Open());
  if (wxTheClipboard->IsSupported(wxDF_UNICODETEXT)) {
    wxTextDataObject data;
    wxTheClipboard->GetData(data);
    text = data.GetText();
  }
  wxTheClipboard->Close();
  EXPECT_EQ(text, "30");

  RightClick(stroke, wxID_PASTE);
  EXPECT_EQ(V(2).strokeWidth, 30);
  EXPECT_EQ(dlg->m_style.strokeWidth, 0);

  // Text that is not a number leaves the value as it was.
  ASSERT_TRUE(wxTheClipboard->Open());
  wxTheClipboard->SetData(new wxTextDataObject("not a number"));
  wxTheClipboard->Close();
  RightClick(stroke, wxID_PASTE);
  EXPECT_EQ(V(2).strokeWidth, 30);
  EXPECT_EQ(stroke->GetValue().GetLong(), 30);

  // Only an image on the clipboard: nothing happens.
  ASSERT_TRUE(wxTheClipboard->Open());
  wxTheClipboard->SetData(new wxBitmapDataObject(wxBitmap(4, 4)));
  wxTheClipboard->Close();
  EXPECT_FALSE(dlg->PasteRowValue(radius));
  RightClick(radius, wxID_PASTE);
  EXPECT_EQ(V(2).borderRadius, 30);

  // No choice: nothing.
  RightClick(radius, wxID_NONE);
  EXPECT_EQ(V(2).borderRadius, 30);
}

// The style manager opens the real editor; OK hands the working style back,
// Cancel leaves the caller's style as it was.
TEST_F(AddStyleDlgTest, StyleManagerOpensTheEditor) {
  CLoomDoc doc;
  doc.m_styles.clear();
  auto style = std::make_unique<CStyle>();
  style->name = "box";
  style->borderRadius = 5;
  style->responsiveStyles.push_back(Variant(768, 0, 30));
  doc.m_styles.push_back(std::move(style));
  auto* page = new CStyleManagerDlg(frame);
  page->m_document = &doc;
  page->LoadStyles();
  ASSERT_EQ(page->GetRows().size(), 1u);
  page->GetList()->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);

  for (const int button : {wxID_CANCEL, wxID_OK}) {
    CDialogScripts scripts({[&](wxDialog& d) -> int {
      auto* editor = dynamic_cast<CAddStyleDlg*>(&d);
      EXPECT_NE(editor, nullptr);
      if (!editor) return wxID_CANCEL;
      EXPECT_EQ(editor->GetId(), 10000);
      EXPECT_EQ(editor->GetTitle(), "Edit Style");
      EXPECT_TRUE(editor->GetWindowStyle() & wxRESIZE_BORDER);
      EXPECT_EQ(editor->GetBreakpointChoice()->GetCount(), 5u);
      wxPropertyGrid* grid = editor->GetPropertyGrid();
      grid->ChangePropertyValue("Name", wxVariant(wxString("edited")));
      editor->GetBreakpointChoice()->SetSelection(1);
      wxCommandEvent event(wxEVT_CHOICE, CAddStyleDlg::kBreakpointChoiceId);
      event.SetInt(1);
      editor->GetBreakpointChoice()->GetEventHandler()->ProcessEvent(event);
      wxPGProperty* cat = grid->GetPropertyByName("Border");
      wxPGProperty* radius = cat ? cat->GetPropertyByName("Border Radius") : nullptr;
      EXPECT_NE(radius, nullptr);
      if (radius) grid->ChangePropertyValue(radius, wxVariant(31L));
      return button;
    }});
    page->Edit();
    EXPECT_EQ(scripts.entered, 1);
    const CStyle& row = *page->GetRows()[0];
    if (button == wxID_CANCEL) {
      EXPECT_EQ(row.name, "box");
      EXPECT_EQ(row.responsiveStyles[0]->borderRadius, 30);
    } else {
      EXPECT_EQ(row.name, "edited");
      ASSERT_EQ(row.responsiveStyles.size(), 1u);
      EXPECT_EQ(row.responsiveStyles[0]->name, "edited");
      EXPECT_EQ(row.responsiveStyles[0]->borderRadius, 31);
      EXPECT_EQ(row.borderRadius, 5);
    }
  }

  CDialogScripts scripts({[&](wxDialog& d) -> int {
    EXPECT_EQ(d.GetTitle(), "Add Style");
    EXPECT_NE(dynamic_cast<CAddStyleDlg*>(&d), nullptr);
    return wxID_OK;
  }});
  page->Add();
  EXPECT_EQ(scripts.entered, 1);
  ASSERT_EQ(page->GetRows().size(), 2u);
  EXPECT_EQ(page->GetRows()[1]->name, "style1");
}

}  // namespace
