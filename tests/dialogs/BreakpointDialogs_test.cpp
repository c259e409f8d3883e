// The add-breakpoint dialog and the breakpoints editor, in a real wxApp: the
// controls take input, OK writes back, Cancel leaves everything as it was, a
// refused width keeps the dialog open, and the editor's Add, Edit, Copy,
// Remove, Remove All and the moves act on rows and breakpoints together.
#include "dialogs/AddBreakPointDlg.h"
#include "dialogs/EditBreakPointsDlg.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/listctrl.h>
#include <wx/modalhook.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>

#include <deque>
#include <functional>
#include <vector>

#include "support/DialogScripts.h"

namespace {

using loomtest::CDialogScripts;
using loomtest::PressButton;

// A script for the add-breakpoint dialog: checks what it shows, enters the
// values and presses the button.
CDialogScripts::Script Enter(const wxString& width, int orientation, int button = wxID_OK,
                             wxString* shownWidth = nullptr, int* shownOrientation = nullptr) {
  return [=](wxDialog& d) {
    auto& dlg = dynamic_cast<CAddBreakPointDlg&>(d);
    if (shownWidth) *shownWidth = dlg.GetWidthCombo()->GetValue();
    if (shownOrientation) *shownOrientation = dlg.GetOrientationChoice()->GetSelection();
    dlg.GetWidthCombo()->SetValue(width);
    dlg.GetOrientationChoice()->SetSelection(orientation);
    return button;
  };
}

CBreakPoint MakeBreakPoint(int width, int orientation) {
  CBreakPoint bp;
  bp.width = width;
  bp.orientation = orientation;
  return bp;
}

std::vector<std::pair<wxString, wxString>> Rows(wxListCtrl* list) {
  std::vector<std::pair<wxString, wxString>> rows;
  for (long i = 0; i < list->GetItemCount(); ++i)
    rows.emplace_back(list->GetItemText(i, 0), list->GetItemText(i, 1));
  return rows;
}

std::vector<std::pair<int, int>> Values(const CEditBreakPointsDlg& dlg) {
  std::vector<std::pair<int, int>> values;
  for (const auto& bp : dlg.m_breakpoints) values.emplace_back(bp->width, bp->orientation);
  return values;
}

using RowList = std::vector<std::pair<wxString, wxString>>;
using ValueList = std::vector<std::pair<int, int>>;

// An editor filled like the page view fills it, destroyed with the test.
struct Editor {
  CEditBreakPointsDlg dlg{nullptr};
  explicit Editor(const CBreakPointList& list, bool mode = false) {
    dlg.m_activationMode = mode;
    dlg.AppendBreakPoints(list);
    dlg.FillList();
  }
  void Select(long row) { dlg.GetList()->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED); }
};

// ---- The add-breakpoint dialog ------------------------------------------------

TEST(AddBreakPointDialog, DefaultsAndControls) {
  CAddBreakPointDlg dlg(nullptr, true);
  EXPECT_EQ(dlg.GetTitle(), "Breakpoint");
  EXPECT_EQ(dlg.GetId(), CAddBreakPointDlg::kDialogId);
  EXPECT_EQ(dlg.GetName(), "dialog");
  EXPECT_TRUE(dlg.m_activationMode);
  EXPECT_TRUE(dlg.GetExtraStyle() & wxWS_EX_BLOCK_EVENTS);
  wxComboBox* combo = dlg.GetWidthCombo();
  ASSERT_EQ(combo->GetCount(), 7u);
  const char* widths[] = {"320", "768", "800", "980", "1024", "1280", "1920"};
  for (unsigned i = 0; i < 7; ++i) EXPECT_EQ(combo->GetString(i), widths[i]);
  wxChoice* choice = dlg.GetOrientationChoice();
  ASSERT_EQ(choice->GetCount(), 3u);
  EXPECT_EQ(choice->GetString(1), "landscape (use with caution!)");
  EXPECT_EQ(choice->GetString(2), "portrait (use with caution!)");
  dlg.Init();
  EXPECT_FALSE(dlg.m_activationMode);
  EXPECT_EQ(dlg.m_deviceWidth, "320");
  EXPECT_EQ(dlg.m_orientation, 0);

  CAddBreakPointDlg bare;
  EXPECT_EQ(bare.m_deviceWidth, "320");
  EXPECT_TRUE(bare.TransferDataFromWindow());  // no window: nothing to refuse
}

TEST(AddBreakPointDialog, OkAtOnceShowsAndYieldsTheDefaults) {
  CDialogScripts scripts({[](wxDialog& d) {
    auto& dlg = dynamic_cast<CAddBreakPointDlg&>(d);
    EXPECT_EQ(dlg.GetWidthCombo()->GetValue(), "320");
    EXPECT_EQ(dlg.GetOrientationChoice()->GetStringSelection(), "none");
    return wxID_OK;
  }});
  CAddBreakPointDlg dlg(nullptr);
  EXPECT_EQ(dlg.ShowModal(), wxID_OK);
  EXPECT_EQ(scripts.entered, 1);
  EXPECT_EQ(dlg.m_deviceWidth, "320");
  EXPECT_EQ(dlg.m_orientation, 0);
}

TEST(AddBreakPointDialog, PresetsShowAndTypedTextComesBackAsTyped) {
  wxString shown;
  int shownOrientation = -1;
  CDialogScripts scripts({Enter("768px", 1, wxID_OK, &shown, &shownOrientation)});
  CAddBreakPointDlg dlg(nullptr);
  dlg.m_deviceWidth = "1024";
  dlg.m_orientation = 2;
  EXPECT_EQ(dlg.ShowModal(), wxID_OK);
  EXPECT_EQ(shown, "1024");
  EXPECT_EQ(shownOrientation, 2);
  EXPECT_EQ(dlg.m_deviceWidth, "768px");
  EXPECT_EQ(dlg.GetDeviceWidthValue(), 768);
  EXPECT_EQ(dlg.m_orientation, 1);
}

TEST(AddBreakPointDialog, CancelKeepsThePresets) {
  CDialogScripts scripts({Enter("999", 2, wxID_CANCEL)});
  CAddBreakPointDlg dlg(nullptr);
  dlg.m_deviceWidth = "480";
  dlg.m_orientation = 1;
  EXPECT_EQ(dlg.ShowModal(), wxID_CANCEL);
  EXPECT_EQ(dlg.m_deviceWidth, "480");
  EXPECT_EQ(dlg.m_orientation, 1);
}

TEST(AddBreakPointDialog, WidthTextValueAndCheck) {
  struct Case {
    const char* text;
    int value;
    bool accepted;
  };
  const Case cases[] = {
      {"320", 320, true},
      {"768px", 768, true},
      {"  +980", 980, true},
      {"1024 wide", 1024, true},
      {"abc", 0, false},
      {"", 0, false},
      {"0", 0, false},
      {"-5", -5, false},
      {"px768", 0, false},
      {"- 5", 0, false},
      {"1000000", 1000000, true},
      {"1000001", 1000001, false},
      {"99999999999999999999", INT_MAX, false},
      {"-99999999999999999999", INT_MIN, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CAddBreakPointDlg::DeviceWidthFromText(c.text), c.value) << c.text;
    wxString reason;
    EXPECT_EQ(CAddBreakPointDlg::CheckDeviceWidth(c.text, &reason), c.accepted) << c.text;
    EXPECT_EQ(reason.empty(), c.accepted) << c.text;
  }
}

TEST(AddBreakPointDialog, RefusedWidthKeepsTheDialogOpen) {
  wxString message;
  CDialogScripts scripts({[&](wxDialog& d) {
    auto& dlg = dynamic_cast<CAddBreakPointDlg&>(d);
    for (const char* bad : {"abc", "0", "-320", ""}) {
      dlg.GetWidthCombo()->SetValue(bad);
      dlg.GetOrientationChoice()->SetSelection(2);
      PressButton(dlg, wxID_OK);
      EXPECT_TRUE(dlg.IsModal()) << bad;
      EXPECT_FALSE(dlg.GetMessageText()->GetLabel().empty()) << bad;
      EXPECT_EQ(dlg.m_deviceWidth, "320") << "nothing written back for " << bad;
      EXPECT_EQ(dlg.m_orientation, 0);
    }
    message = dlg.GetMessageText()->GetLabel();
    dlg.GetWidthCombo()->SetValue("800");
    return wxID_OK;
  }});
  CAddBreakPointDlg dlg(nullptr);
  EXPECT_EQ(dlg.ShowModal(), wxID_OK);
  EXPECT_EQ(message, "The device width must start with a number.");
  EXPECT_EQ(dlg.m_deviceWidth, "800");
  EXPECT_EQ(dlg.m_orientation, 2);
  EXPECT_TRUE(dlg.GetMessageText()->GetLabel().empty());
}

TEST(AddBreakPointDialog, OutOfRangeOrientationPresetShowsNone) {
  int shown = -1;
  CDialogScripts scripts({[&](wxDialog& d) {
    shown = dynamic_cast<CAddBreakPointDlg&>(d).GetOrientationChoice()->GetSelection();
    return wxID_OK;
  }});
  CAddBreakPointDlg dlg(nullptr);
  dlg.m_orientation = 7;
  EXPECT_EQ(dlg.ShowModal(), wxID_OK);
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(dlg.m_orientation, 0);
}

// ---- Orientation names --------------------------------------------------------

TEST(BreakPointOrientationNames, BothDirections) {
  EXPECT_EQ(GetOrientationName(0), "none");
  EXPECT_EQ(GetOrientationName(1), "landscape");
  EXPECT_EQ(GetOrientationName(2), "portrait");
  EXPECT_EQ(GetOrientationName(3), "");
  EXPECT_EQ(GetOrientationName(-1), "");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(GetOrientationFromName(GetOrientationName(i)), i);
  for (const char* other : {"none", "Landscape", "PORTRAIT", "", "landscape "})
    EXPECT_EQ(GetOrientationFromName(other), 0) << other;
}

// ---- The breakpoints editor ---------------------------------------------------

TEST(BreakPointsEditor, ControlsAndFill) {
  Editor e({MakeBreakPoint(480, 0), MakeBreakPoint(1024, 2), MakeBreakPoint(0, 9)});
  CEditBreakPointsDlg& dlg = e.dlg;
  EXPECT_EQ(dlg.GetTitle(), "Manage Breakpoints");
  EXPECT_EQ(dlg.GetId(), CEditBreakPointsDlg::kDialogId);
  EXPECT_TRUE(dlg.GetExtraStyle() & wxWS_EX_BLOCK_EVENTS);
  const int ids[] = {11084, 11151, 11000, 11107, 11152,   11053,
                     11054, 11055, 11033, 11034, wxID_OK, wxID_CANCEL};
  for (int id : ids) EXPECT_NE(dlg.FindWindow(id), nullptr) << id;
  wxListCtrl* list = dlg.GetList();
  ASSERT_EQ(list->GetColumnCount(), 2);
  wxListItem column;
  column.SetMask(wxLIST_MASK_TEXT);
  list->GetColumn(0, column);
  EXPECT_EQ(column.GetText(), "Device width");
  list->GetColumn(1, column);
  EXPECT_EQ(column.GetText(), "Orientation");
  EXPECT_EQ(Rows(list), (RowList{{"480", "none"}, {"1024", "portrait"}, {"0", ""}}));
  EXPECT_TRUE(dlg.GetSmallerThanButton()->GetValue());
  ASSERT_NE(dlg.GetActivationPanel(), nullptr);
  EXPECT_EQ(dlg.GetLargerThanButton()->GetParent(), dlg.GetActivationPanel());
}

// Edit, Copy and Remove act on the selected row: enabled only while a row is
// selected; Move Up and Move Down only where the selected row can move.
TEST(BreakPointsEditor, RowCommandsNeedASelectedRow) {
  Editor e({MakeBreakPoint(480, 0), MakeBreakPoint(1024, 2)});
  const int rowCommands[] = {CEditBreakPointsDlg::kEditId, CEditBreakPointsDlg::kCopyId,
                             CEditBreakPointsDlg::kRemoveId};
  const auto expectEnabled = [&](bool enabled, bool up, bool down) {
    e.dlg.UpdateWindowUI(wxUPDATE_UI_RECURSE);
    for (int id : rowCommands) EXPECT_EQ(e.dlg.FindWindow(id)->IsEnabled(), enabled) << id;
    EXPECT_EQ(e.dlg.FindWindow(CEditBreakPointsDlg::kMoveUpId)->IsEnabled(), up);
    EXPECT_EQ(e.dlg.FindWindow(CEditBreakPointsDlg::kMoveDownId)->IsEnabled(), down);
    EXPECT_TRUE(e.dlg.FindWindow(CEditBreakPointsDlg::kAddId)->IsEnabled());
  };
  expectEnabled(false, false, false);
  e.dlg.GetList()->SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
  expectEnabled(true, true, false);
  e.dlg.GetList()->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
  e.dlg.GetList()->SetItemState(1, 0, wxLIST_STATE_SELECTED);
  expectEnabled(true, false, true);
  e.dlg.GetList()->SetItemState(0, 0, wxLIST_STATE_SELECTED);
  expectEnabled(false, false, false);
}

TEST(BreakPointsEditor, EmptyListButtonsDoNothing) {
  CDialogScripts scripts({});  // any dialog opened would be aborted and counted
  Editor e({});
  for (int id :
       {CEditBreakPointsDlg::kEditId, CEditBreakPointsDlg::kCopyId, CEditBreakPointsDlg::kRemoveId,
        CEditBreakPointsDlg::kMoveUpId, CEditBreakPointsDlg::kMoveDownId, CEditBreakPointsDlg::kRemoveAllId})
    PressButton(e.dlg, id);
  EXPECT_EQ(scripts.entered, 0);
  EXPECT_EQ(e.dlg.GetList()->GetItemCount(), 0);
  EXPECT_TRUE(e.dlg.m_breakpoints.empty());
  EXPECT_EQ(e.dlg.GetList()->GetColumnCount(), 2);
}

TEST(BreakPointsEditor, NoSelectionMeansNoDialog) {
  CDialogScripts scripts({});
  Editor e({MakeBreakPoint(480, 0), MakeBreakPoint(800, 1)});
  for (int id : {CEditBreakPointsDlg::kEditId, CEditBreakPointsDlg::kCopyId, CEditBreakPointsDlg::kRemoveId,
                 CEditBreakPointsDlg::kMoveUpId, CEditBreakPointsDlg::kMoveDownId})
    PressButton(e.dlg, id);
  EXPECT_EQ(scripts.entered, 0);
  EXPECT_EQ(Values(e.dlg), (ValueList{{480, 0}, {800, 1}}));
}

TEST(BreakPointsEditor, AddAppendsRowAndDefaultBreakPoint) {
  wxString shownWidth;
  int shownOrientation = -1;
  CDialogScripts scripts({Enter("768", 1, wxID_OK, &shownWidth, &shownOrientation), Enter("768", 0),
                          Enter("1280px", 2), Enter("555", 1, wxID_CANCEL)});
  CBreakPoint withStates = MakeBreakPoint(480, 0);
  withStates.AddObjectState(7, true, wxRect(1, 2, 3, 4), CLoomStyle());
  Editor e({withStates, MakeBreakPoint(1024, 0)});
  e.Select(0);
  for (int i = 0; i < 4; ++i) PressButton(e.dlg, CEditBreakPointsDlg::kAddId);
  EXPECT_EQ(scripts.entered, 4);
  EXPECT_EQ(shownWidth, "320");  // Add starts from the defaults, whatever is selected
  EXPECT_EQ(shownOrientation, 0);
  EXPECT_EQ(
      Rows(e.dlg.GetList()),
      (RowList{
          {"480", "none"}, {"1024", "none"}, {"768", "landscape"}, {"768", "none"}, {"1280px", "portrait"}}));
  EXPECT_EQ(Values(e.dlg), (ValueList{{480, 0}, {1024, 0}, {768, 1}, {768, 0}, {1280, 2}}));
  const CBreakPoint& added = *e.dlg.m_breakpoints[2];
  const CBreakPoint fresh;
  EXPECT_TRUE(added.states.empty());
  EXPECT_TRUE(added.guideLines.empty());
  EXPECT_EQ(added.extra, fresh.extra);
  EXPECT_EQ(added.pageWidth, 0);
  EXPECT_EQ(e.dlg.m_breakpoints[0]->states.size(), 1u);
}

TEST(BreakPointsEditor, EditPresetsFromTheRowAndKeepsTheRest) {
  wxString shownWidth;
  int shownOrientation = -1;
  CDialogScripts scripts({Enter("1024px", 0, wxID_OK, &shownWidth, &shownOrientation)});
  CBreakPoint bp = MakeBreakPoint(800, 2);
  bp.AddObjectState(3, false, wxRect(), CLoomStyle());
  bp.pageHeight = 900;
  Editor e({MakeBreakPoint(480, 0), bp});
  e.Select(1);
  PressButton(e.dlg, CEditBreakPointsDlg::kEditId);
  EXPECT_EQ(shownWidth, "800");
  EXPECT_EQ(shownOrientation, 2);
  EXPECT_EQ(Rows(e.dlg.GetList()), (RowList{{"480", "none"}, {"1024px", "none"}}));
  EXPECT_EQ(Values(e.dlg), (ValueList{{480, 0}, {1024, 0}}));
  EXPECT_EQ(e.dlg.m_breakpoints[1]->states.size(), 1u);
  EXPECT_EQ(e.dlg.m_breakpoints[1]->pageHeight, 900);
}

TEST(BreakPointsEditor, EditCancelledAndUnknownOrientationText) {
  int shownOrientation = -1;
  CDialogScripts scripts({Enter("1", 1, wxID_CANCEL, nullptr, &shownOrientation)});
  Editor e({MakeBreakPoint(600, 5)});  // shows an empty orientation text
  e.Select(0);
  PressButton(e.dlg, CEditBreakPointsDlg::kEditId);
  EXPECT_EQ(shownOrientation, 0);
  EXPECT_EQ(Rows(e.dlg.GetList()), (RowList{{"600", ""}}));
  EXPECT_EQ(Values(e.dlg), (ValueList{{600, 5}}));
}

TEST(BreakPointsEditor, DoubleClickEdits) {
  CDialogScripts scripts({Enter("333", 1)});
  Editor e({MakeBreakPoint(480, 0)});
  e.Select(0);
  wxListEvent activated(wxEVT_LIST_ITEM_ACTIVATED, CEditBreakPointsDlg::kListId);
  activated.SetEventObject(e.dlg.GetList());
  e.dlg.GetList()->GetEventHandler()->ProcessEvent(activated);
  EXPECT_EQ(scripts.entered, 1);
  EXPECT_EQ(Values(e.dlg), (ValueList{{333, 1}}));
}

TEST(BreakPointsEditor, CopyTakesEverythingButTheNewWidthAndOrientation) {
  wxString shownWidth;
  CDialogScripts scripts({Enter("600", 1, wxID_OK, &shownWidth)});
  CBreakPoint source = MakeBreakPoint(1024, 2);
  source.AddObjectState(11, true, wxRect(5, 6, 70, 80), CLoomStyle());
  source.AddObjectState(12, false, wxRect(), CLoomStyle());
  source.guideLines.resize(2);
  source.pageHeight = 1500;
  source.extra[CBreakPoint::kVariantTagIndex] = 3;
  Editor e({MakeBreakPoint(480, 0), source});
  e.Select(1);
  PressButton(e.dlg, CEditBreakPointsDlg::kCopyId);
  EXPECT_EQ(shownWidth, "1024");
  EXPECT_EQ(Rows(e.dlg.GetList()), (RowList{{"480", "none"}, {"1024", "portrait"}, {"600", "landscape"}}));
  ASSERT_EQ(e.dlg.m_breakpoints.size(), 3u);
  const CBreakPoint& copy = *e.dlg.m_breakpoints[2];
  EXPECT_EQ(copy.width, 600);
  EXPECT_EQ(copy.orientation, 1);
  ASSERT_EQ(copy.states.size(), 2u);
  EXPECT_EQ(copy.states[0].objectId, 11);
  EXPECT_EQ(copy.states[0].rect, wxRect(5, 6, 70, 80));
  EXPECT_EQ(copy.guideLines.size(), 2u);
  EXPECT_EQ(copy.pageHeight, 1500);
  EXPECT_EQ(copy.extra[CBreakPoint::kVariantTagIndex], 3);
  EXPECT_EQ(e.dlg.m_breakpoints[1]->width, 1024);  // the source stays
  EXPECT_EQ(e.dlg.m_breakpoints[1]->orientation, 2);
}

TEST(BreakPointsEditor, RemoveAndRemoveAll) {
  CDialogScripts scripts({});  // no confirmation is asked
  Editor e({MakeBreakPoint(480, 0), MakeBreakPoint(800, 1), MakeBreakPoint(1024, 2)});
  e.Select(1);
  PressButton(e.dlg, CEditBreakPointsDlg::kRemoveId);
  EXPECT_EQ(Rows(e.dlg.GetList()), (RowList{{"480", "none"}, {"1024", "portrait"}}));
  EXPECT_EQ(Values(e.dlg), (ValueList{{480, 0}, {1024, 2}}));
  PressButton(e.dlg, CEditBreakPointsDlg::kRemoveAllId);
  EXPECT_EQ(e.dlg.GetList()->GetItemCount(), 0);
  EXPECT_TRUE(e.dlg.m_breakpoints.empty());
  EXPECT_EQ(scripts.entered, 0);
}

TEST(BreakPointsEditor, MovesExchangeRowsAndBreakPointsAndFollowTheSelection) {
  CBreakPoint third = MakeBreakPoint(1024, 2);
  third.AddObjectState(4, true, wxRect(), CLoomStyle());
  Editor e({MakeBreakPoint(480, 0), MakeBreakPoint(800, 1), third});
  e.Select(0);
  PressButton(e.dlg, CEditBreakPointsDlg::kMoveUpId);  // first row: nothing
  EXPECT_EQ(Values(e.dlg), (ValueList{{480, 0}, {800, 1}, {1024, 2}}));
  EXPECT_EQ(e.dlg.GetSelectedRow(), 0);

  e.dlg.GetList()->SetItemState(0, 0, wxLIST_STATE_SELECTED);
  e.Select(2);
  PressButton(e.dlg, CEditBreakPointsDlg::kMoveDownId);  // last row: nothing
  EXPECT_EQ(Values(e.dlg), (ValueList{{480, 0}, {800, 1}, {1024, 2}}));

  PressButton(e.dlg, CEditBreakPointsDlg::kMoveUpId);
  EXPECT_EQ(e.dlg.GetSelectedRow(), 1);
  EXPECT_EQ(Rows(e.dlg.GetList()), (RowList{{"480", "none"}, {"1024", "portrait"}, {"800", "landscape"}}));
  EXPECT_EQ(Values(e.dlg), (ValueList{{480, 0}, {1024, 2}, {800, 1}}));
  EXPECT_EQ(e.dlg.m_breakpoints[1]->states.size(), 1u);
  EXPECT_TRUE(e.dlg.m_breakpoints[2]->states.empty());

  e.dlg.GetList()->SetItemState(1, 0, wxLIST_STATE_SELECTED);
  e.Select(0);
  PressButton(e.dlg, CEditBreakPointsDlg::kMoveDownId);
  EXPECT_EQ(e.dlg.GetSelectedRow(), 1);
  EXPECT_EQ(Values(e.dlg), (ValueList{{1024, 2}, {480, 0}, {800, 1}}));
  EXPECT_EQ(Rows(e.dlg.GetList())[0], (std::pair<wxString, wxString>{"1024", "portrait"}));
}

// ---- The round trip on the caller's list -------------------------------------------

CDialogScripts::Script OnEditor(std::function<void(CEditBreakPointsDlg&)> edit, int button) {
  return [=](wxDialog& d) {
    edit(dynamic_cast<CEditBreakPointsDlg&>(d));
    return button;
  };
}

TEST(BreakPointsEditorRoundTrip, OkWritesBackCancelChangesNothing) {
  const CBreakPointList original{MakeBreakPoint(480, 0), MakeBreakPoint(1024, 1)};
  for (int button : {wxID_CANCEL, wxID_OK}) {
    CBreakPointList list = original;
    list[0].AddObjectState(9, true, wxRect(1, 1, 1, 1), CLoomStyle());
    bool largerThan = false;
    bool modeShown = true;
    CDialogScripts scripts({OnEditor(
                                [&](CEditBreakPointsDlg& dlg) {
                                  modeShown = dlg.GetLargerThanButton()->GetValue();
                                  dlg.GetList()->SetItemState(1, wxLIST_STATE_SELECTED,
                                                              wxLIST_STATE_SELECTED);
                                  PressButton(dlg, CEditBreakPointsDlg::kMoveUpId);
                                  PressButton(dlg, CEditBreakPointsDlg::kAddId);   // runs the next script
                                  PressButton(dlg, CEditBreakPointsDlg::kEditId);  // edits the moved row
                                  dlg.GetLargerThanButton()->SetValue(true);
                                },
                                button),
                            Enter("abc", 0, wxID_CANCEL), Enter("1024px", 2)});
    const bool ok = CEditBreakPointsDlg::EditBreakPoints(nullptr, list, largerThan);
    EXPECT_EQ(scripts.entered, 3);
    EXPECT_FALSE(modeShown);
    if (button == wxID_CANCEL) {
      EXPECT_FALSE(ok);
      EXPECT_FALSE(largerThan);
      ASSERT_EQ(list.size(), 2u);
      EXPECT_EQ(list[0].width, 480);
      EXPECT_EQ(list[0].states.size(), 1u);
      EXPECT_EQ(list[1].width, 1024);
      EXPECT_EQ(list[1].orientation, 1);
    } else {
      EXPECT_TRUE(ok);
      EXPECT_TRUE(largerThan);
      ASSERT_EQ(list.size(), 2u);
      EXPECT_EQ(list[0].width, 1024);
      EXPECT_EQ(list[0].orientation, 2);
      EXPECT_EQ(list[1].width, 480);
      EXPECT_EQ(list[1].states.size(), 1u);
    }
  }
}

TEST(BreakPointsEditorRoundTrip, ModeShownAndChosenBack) {
  CBreakPointList list{MakeBreakPoint(480, 0)};
  bool largerThan = true;
  bool shown = false;
  CDialogScripts scripts({OnEditor(
      [&](CEditBreakPointsDlg& dlg) {
        shown = dlg.GetLargerThanButton()->GetValue() && !dlg.GetSmallerThanButton()->GetValue();
        dlg.GetSmallerThanButton()->SetValue(true);
      },
      wxID_OK)});
  EXPECT_TRUE(CEditBreakPointsDlg::EditBreakPoints(nullptr, list, largerThan));
  EXPECT_TRUE(shown);
  EXPECT_FALSE(largerThan);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].width, 480);
}

TEST(BreakPointsEditorRoundTrip, ReopenedRowsComeFromStoredValues) {
  CBreakPointList list{MakeBreakPoint(480, 0)};
  bool largerThan = false;
  {
    CDialogScripts scripts({OnEditor(
                                [](CEditBreakPointsDlg& dlg) {
                                  dlg.GetList()->SetItemState(0, wxLIST_STATE_SELECTED,
                                                              wxLIST_STATE_SELECTED);
                                  PressButton(dlg, CEditBreakPointsDlg::kEditId);
                                  EXPECT_EQ(dlg.GetList()->GetItemText(0, 0), "1024px");
                                },
                                wxID_OK),
                            Enter("1024px", 0)});
    ASSERT_TRUE(CEditBreakPointsDlg::EditBreakPoints(nullptr, list, largerThan));
  }
  RowList reopened;
  CDialogScripts scripts(
      {OnEditor([&](CEditBreakPointsDlg& dlg) { reopened = Rows(dlg.GetList()); }, wxID_CANCEL)});
  CEditBreakPointsDlg::EditBreakPoints(nullptr, list, largerThan);
  EXPECT_EQ(reopened, (RowList{{"1024", "none"}}));
}

}  // namespace
