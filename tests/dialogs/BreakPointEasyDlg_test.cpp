// The "Easy Breakpoint" dialog in a real wxApp: the record shown in the
// controls, the flags trimming the choices, edits written back only on OK,
// Cancel changing nothing, and OK without choosing keeping stored values.
#include "dialogs/BreakPointEasyDlg.h"
#include "core/BreakPointEasy.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/modalhook.h>
#include <wx/textctrl.h>

#include <functional>

#include "support/DialogScripts.h"

namespace {

using loomtest::CDialogScript;
using loomtest::PressButton;

// Picks a choice item as the user does: selection plus the choice event.
void Choose(wxChoice* choice, int index) {
  choice->SetSelection(index);
  wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
  event.SetEventObject(choice);
  event.SetInt(index);
  choice->GetEventHandler()->ProcessEvent(event);
}

struct Flags {
  bool fontSize = true, alignment = false, columns = false, limited = false, floatOffered = false;
};

// Runs the dialog as the view's command does: load, flags, prepare, show; on
// OK save into the record. Answers the modal result.
int RunDialog(CBreakPointEasy& record, const Flags& flags, std::function<int(CBreakPointEasyDlg&)> script) {
  CBreakPointEasyDlg dlg(nullptr);
  dlg.LoadSettings(record);
  dlg.m_fontSizeOffered = flags.fontSize;
  dlg.m_alignmentOffered = flags.alignment;
  dlg.m_columnsOffered = flags.columns;
  dlg.m_columnsLimited = flags.limited;
  dlg.m_floatOffered = flags.floatOffered;
  dlg.PrepareControls();
  CDialogScript hook([&](wxDialog&) { return script(dlg); });
  const int result = dlg.ShowModal();
  if (result == wxID_OK) dlg.SaveSettings(record);
  return result;
}

CBreakPointEasy Sample() {
  CBreakPointEasy r;
  r.breakpoint = "768";
  r.fontSize = 24;
  r.visibility = 1;
  r.alignment = 2;
  r.columns = 3;
  r.margins = "10|20|30|40";
  r.paddings = "1|2|3|4";
  r.spareText = "spare";
  return r;
}

bool Same(const CBreakPointEasy& a, const CBreakPointEasy& b) {
  return a.breakpoint == b.breakpoint && a.fontSize == b.fontSize && a.visibility == b.visibility &&
         a.alignment == b.alignment && a.columns == b.columns && a.margins == b.margins &&
         a.paddings == b.paddings && a.spareText == b.spareText;
}

const Flags kAll{true, true, true, false, true};

}  // namespace

TEST(EasyResponsiveDlg, ShowsTheRecordAndOkUnchangedWritesItBack) {
  CBreakPointEasy record = Sample();
  const int result = RunDialog(record, kAll, [](CBreakPointEasyDlg& d) {
    EXPECT_TRUE(d.IsModal());
    EXPECT_EQ(d.m_breakpointCtrl->GetValue(), "768");
    EXPECT_EQ(d.m_marginTopCtrl->GetValue(), "10");
    EXPECT_EQ(d.m_marginRightCtrl->GetValue(), "20");
    EXPECT_EQ(d.m_marginBottomCtrl->GetValue(), "30");
    EXPECT_EQ(d.m_marginLeftCtrl->GetValue(), "40");
    EXPECT_EQ(d.m_paddingLeftCtrl->GetValue(), "4");
    EXPECT_EQ(d.m_fontSizeCtrl->GetStringSelection(), "24");
    EXPECT_EQ(d.m_visibilityCtrl->GetSelection(), 1);
    EXPECT_EQ(d.m_alignmentCtrl->GetSelection(), 2);
    EXPECT_EQ(d.m_columnsCtrl->GetSelection(), 3);
    EXPECT_EQ(d.m_visibilityCtrl->GetCount(), 4u);
    EXPECT_EQ(d.m_columnsCtrl->GetCount(), 6u);
    return wxID_OK;
  });
  EXPECT_EQ(result, wxID_OK);
  EXPECT_TRUE(Same(record, Sample()));
}

TEST(EasyResponsiveDlg, OkWritesTheEditsCancelChangesNothing) {
  for (const int button : {wxID_OK, wxID_CANCEL}) {
    SCOPED_TRACE(button);
    CBreakPointEasy record = Sample();
    const int result = RunDialog(record, kAll, [button](CBreakPointEasyDlg& d) {
      d.m_breakpointCtrl->SetValue("600");
      Choose(d.m_fontSizeCtrl, 0);  // "default"
      Choose(d.m_visibilityCtrl, 3);
      Choose(d.m_alignmentCtrl, 3);
      Choose(d.m_columnsCtrl, 5);
      d.m_marginTopCtrl->SetValue("5");
      d.m_marginRightCtrl->SetValue("");
      d.m_marginBottomCtrl->SetValue("");
      d.m_marginLeftCtrl->SetValue("");
      for (wxTextCtrl* t :
           {d.m_paddingTopCtrl, d.m_paddingRightCtrl, d.m_paddingBottomCtrl, d.m_paddingLeftCtrl})
        t->SetValue("");
      return button;
    });
    EXPECT_EQ(result, button);
    if (button == wxID_CANCEL) {
      EXPECT_TRUE(Same(record, Sample()));
      continue;
    }
    EXPECT_EQ(record.breakpoint, "600");
    EXPECT_EQ(record.fontSize, -1);
    EXPECT_EQ(record.visibility, 3);
    EXPECT_EQ(record.alignment, 3);
    EXPECT_EQ(record.columns, 5);
    EXPECT_EQ(record.margins, "5|||");     // three separators, nothing between
    EXPECT_EQ(record.paddings, "");        // all four cleared: empty, not "|||"
    EXPECT_EQ(record.spareText, "spare");  // never touched
  }
}

TEST(EasyResponsiveDlg, FontSizeOutsideTheListIsKeptUnlessChosen) {
  struct Case {
    int choose;  // -1: leave the choice alone
    int expected;
  } cases[] = {{-1, 17}, {0, -1}, {-2, 24}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choose);
    CBreakPointEasy record = Sample();
    record.fontSize = 17;
    RunDialog(record, kAll, [&](CBreakPointEasyDlg& d) {
      EXPECT_EQ(d.m_fontSizeCtrl->GetSelection(), wxNOT_FOUND);
      if (c.choose == 0) Choose(d.m_fontSizeCtrl, 0);
      if (c.choose == -2) Choose(d.m_fontSizeCtrl, d.m_fontSizeCtrl->FindString("24", true));
      return wxID_OK;
    });
    EXPECT_EQ(record.fontSize, c.expected);
  }
}

TEST(EasyResponsiveDlg, HiddenAndTrimmedChoicesKeepStoredValuesOnOk) {
  CBreakPointEasy record = Sample();
  record.visibility = 3;  // "float", not offered
  record.columns = 4;     // trimmed away by the limit
  record.fontSize = 40;
  record.alignment = 1;
  Flags flags;
  flags.fontSize = false;
  flags.alignment = false;
  flags.columns = true;
  flags.limited = true;
  flags.floatOffered = false;
  RunDialog(record, flags, [](CBreakPointEasyDlg& d) {
    EXPECT_FALSE(d.m_fontSizeCtrl->IsShown());
    EXPECT_FALSE(d.m_alignmentCtrl->IsShown());
    EXPECT_TRUE(d.m_columnsCtrl->IsShown());
    EXPECT_EQ(d.m_visibilityCtrl->GetCount(), 3u);
    EXPECT_EQ(d.m_visibilityCtrl->GetString(2), "show");
    EXPECT_EQ(d.m_columnsCtrl->GetCount(), 2u);
    EXPECT_EQ(d.m_columnsCtrl->GetString(1), "1");
    EXPECT_EQ(d.m_visibilityCtrl->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(d.m_columnsCtrl->GetSelection(), wxNOT_FOUND);
    return wxID_OK;
  });
  EXPECT_EQ(record.visibility, 3);
  EXPECT_EQ(record.columns, 4);
  EXPECT_EQ(record.fontSize, 40);
  EXPECT_EQ(record.alignment, 1);
}

TEST(EasyResponsiveDlg, ChoosingFromTheBreakpointListAndShortMargins) {
  CBreakPointEasy record;
  record.margins = "5";
  RunDialog(record, Flags{}, [](CBreakPointEasyDlg& d) {
    EXPECT_EQ(d.m_marginTopCtrl->GetValue(), "5");
    EXPECT_EQ(d.m_marginRightCtrl->GetValue(), "");
    EXPECT_EQ(d.m_marginLeftCtrl->GetValue(), "");
    d.m_breakpointCtrl->SetSelection(d.m_breakpointCtrl->FindString("1024"));
    d.m_paddingRightCtrl->SetValue("a|b");  // a "|" typed into a side cannot shift the others
    return wxID_OK;
  });
  EXPECT_EQ(record.breakpoint, "1024");
  EXPECT_EQ(record.margins, "5|||");
  EXPECT_EQ(CBreakPointEasy::GetSide(record.paddings, 2), "");
  EXPECT_EQ(record.paddings.Freq('|'), 3u);
}
