#include "util/gui/DialogHelpers.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>

TEST(DialogHelpers, MenuHelpTextDerivedFromLabel) {
  wxMenu menu;
  struct Case {
    const char* label;
    const char* help;
    const char* expected;
  } cases[] = {
      {"Save &As...", "", "Save As"},
      {"&Open...", "", "Open"},
      {"Save &As...", "Store a copy", "Store a copy"},
      {"&Print\tCtrl+P", "", "Print\tCtrl+P"},
  };
  int id = 100;
  for (const auto& c : cases) {
    wxMenuItem* item = AppendMenuItem(&menu, id++, c.label, c.help);
    EXPECT_EQ(item->GetHelp(), c.expected) << c.label;
  }
  wxMenuItem* check = AppendMenuItemEx(&menu, id++, "&Grid", "", 0, 0, wxITEM_CHECK);
  EXPECT_TRUE(check->IsCheckable());
  EXPECT_EQ(check->GetHelp(), "Grid");
}

TEST(DialogHelpers, OkCancelRowHasSpacerCancelOkAndDefaultOk) {
  wxDialog dlg(nullptr, wxID_ANY, "t");
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  dlg.SetSizer(sizer);
  CreateOkCancelButtons(&dlg, sizer, wxALL);
  ASSERT_EQ(sizer->GetItemCount(), 1u);
  wxSizer* row = sizer->GetItem(size_t{0})->GetSizer();
  ASSERT_NE(row, nullptr);
  ASSERT_EQ(row->GetItemCount(), 3u);
  EXPECT_TRUE(row->GetItem(size_t{0})->IsSpacer());
  EXPECT_EQ(row->GetItem(size_t{1})->GetWindow()->GetId(), wxID_CANCEL);
  EXPECT_EQ(row->GetItem(size_t{2})->GetWindow()->GetId(), wxID_OK);
  EXPECT_EQ(dlg.GetDefaultItem(), row->GetItem(size_t{2})->GetWindow());
}

TEST(DialogHelpers, HideSubPropertyFindsAndHidesChild) {
  wxDialog dlg(nullptr, wxID_ANY, "t");
  auto* grid = new wxPropertyGrid(&dlg, wxID_ANY);
  wxPGProperty* parent = grid->Append(new wxStringProperty("Padding", "Padding", "<composed>"));
  wxPGProperty* child = grid->AppendIn(parent, new wxIntProperty("Left", "Left", 4));
  EXPECT_FALSE(HideSubProperty(grid, "Margin", "Left", true));
  EXPECT_FALSE(HideSubProperty(grid, "Padding", "Right", true));
  EXPECT_TRUE(HideSubProperty(grid, "Padding", "Left", true));
  EXPECT_FALSE(child->IsVisible());
  EXPECT_TRUE(HideSubProperty(grid, "Padding", "Left", false));
  EXPECT_TRUE(child->IsVisible());
}

TEST(DialogHelpers, FontFaceNamesFillAControl) {
  wxDialog dlg(nullptr, wxID_ANY, "t");
  auto* combo = new wxComboBox(&dlg, wxID_ANY);
  ASSERT_TRUE(FillFontFaceNames(combo));
  EXPECT_GT(combo->GetCount(), 0u);
}
