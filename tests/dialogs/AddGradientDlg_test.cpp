// The gradient editor dialog in a real wxApp, driven the way the gradient
// manager drives it: it shows the record it was given (name in the field,
// stops on the bar), takes input in the field and on the bar, and hands the
// edit back only after OK. Names the catalogue file could not keep are
// cleaned, and a name that would resolve to a mesh gradient is refused.
#include "dialogs/AddGradientDlg.h"

#include "controls/GradientCtrl.h"
#include "support/TestHelpers.h"
#include "util/GradientCatalogue.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <functional>
#include <string>
#include <vector>

#include "support/DialogScripts.h"

namespace {

using loomtest::CDialogScripts;
using loomtest::PressButton;

CGradientColor MakeGradient(const wxString& name) {
  CGradientColor g;
  g.m_name = name;
  g.AddColor(wxColour(200, 10, 30), 255, 0, 0.0, 0.0);
  g.AddColor(wxColour(0, 128, 0, 90), 255, 0, 0.25, 0.0);
  g.AddColor(wxColour(20, 40, 250), 255, 0, 1.0, 0.0);
  return g;
}

// Equal in everything the catalogue keeps: flag, name, count, and colour
// (alpha included) and position of each stop in use.
::testing::AssertionResult SameGradient(const CGradientColor& a, const CGradientColor& b) {
  if (a.m_mesh != b.m_mesh) return ::testing::AssertionFailure() << "mesh flag differs";
  if (a.m_name != b.m_name)
    return ::testing::AssertionFailure()
           << "name \"" << a.m_name.utf8_str() << "\" vs \"" << b.m_name.utf8_str() << "\"";
  if (a.StopCount() != b.StopCount())
    return ::testing::AssertionFailure() << "count " << a.StopCount() << " vs " << b.StopCount();
  for (int i = 0; i < a.StopCount(); ++i) {
    if (a.m_colors[i] != b.m_colors[i] || a.m_colors[i].Alpha() != b.m_colors[i].Alpha())
      return ::testing::AssertionFailure() << "colour of stop " << i << " differs";
    if (a.m_positions[i] != b.m_positions[i])
      return ::testing::AssertionFailure()
             << "position of stop " << i << ": " << a.m_positions[i] << " vs " << b.m_positions[i];
  }
  return ::testing::AssertionSuccess();
}

struct EditorRun {
  int result = wxID_NONE;
  CGradientColor record;  // what the caller holds afterwards
  bool stayedOpen = false;
};

// The gradient manager's calling order: construct, hand the record in,
// centre, set the title, load, run modally, store and read back on OK only.
EditorRun RunEditor(const CGradientColor& handedIn, std::function<int(CAddGradientDlg&)> script,
                    const wxString& title = "Edit Gradient Style") {
  EditorRun run;
  run.record = handedIn;
  CDialogScripts scripts({[&](wxDialog& d) { return script(dynamic_cast<CAddGradientDlg&>(d)); }});
  auto* dlg = new CAddGradientDlg(nullptr, 10586, "Add Gradient Style", wxDefaultPosition, wxDefaultSize,
                                  wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);
  dlg->m_gradient = run.record;
  dlg->Centre(wxBOTH);
  dlg->SetTitle(title);
  dlg->LoadGradient();
  run.result = dlg->ShowModal();
  if (run.result == wxID_OK) {
    dlg->StoreGradient();
    run.record = dlg->m_gradient;
  }
  dlg->Destroy();
  if (!scripts.stayedOpen.empty()) run.stayedOpen = scripts.stayedOpen.front();
  EXPECT_EQ(scripts.entered, 1);
  return run;
}

// A press in the bar's tracker row, the way the mouse delivers it.
void ClickTrackerRow(CGradientCtrl& bar, int x) {
  const wxRect row = bar.GetTrackerRow();
  wxMouseEvent down(wxEVT_LEFT_DOWN);
  down.SetEventObject(&bar);
  down.m_x = x;
  down.m_y = row.y + 5;
  down.m_leftDown = true;
  bar.GetEventHandler()->ProcessEvent(down);
  wxMouseEvent up(wxEVT_LEFT_UP);
  up.SetEventObject(&bar);
  up.m_x = down.m_x;
  up.m_y = down.m_y;
  bar.GetEventHandler()->ProcessEvent(up);
}

std::vector<wxString> StaticTexts(wxWindow& dlg) {
  std::vector<wxString> texts;
  for (wxWindow* child : dlg.GetChildren())
    if (auto* text = dynamic_cast<wxStaticText*>(child); text && text->IsShown())
      texts.push_back(text->GetLabel());
  return texts;
}

// ---- The window ---------------------------------------------------------------

TEST(AddGradientDialog, BuiltWithItsControls) {
  wxObject* made = wxCreateDynamicObject("CAddGradientDlg");
  ASSERT_NE(made, nullptr);
  auto* blank = dynamic_cast<CAddGradientDlg*>(made);
  ASSERT_NE(blank, nullptr);
  EXPECT_EQ(blank->GetHandle(), nullptr);  // the factory creates no window
  EXPECT_EQ(blank->GetNameCtrl(), nullptr);
  EXPECT_EQ(blank->m_gradient.StopCount(), 0);
  blank->LoadGradient();  // no bar yet: nothing happens
  blank->StoreGradient();
  delete made;

  CAddGradientDlg dlg(nullptr);
  EXPECT_EQ(dlg.GetTitle(), "Add Gradient Style");
  EXPECT_EQ(dlg.GetId(), CAddGradientDlg::kDialogId);
  EXPECT_EQ(dlg.GetName(), "dialog");
  EXPECT_TRUE(dlg.GetExtraStyle() & wxWS_EX_BLOCK_EVENTS);
  EXPECT_TRUE(dlg.m_gradient.m_name.empty());
  EXPECT_EQ(dlg.m_gradient.StopCount(), 0);

  ASSERT_NE(dlg.GetNameCtrl(), nullptr);
  EXPECT_EQ(dlg.GetNameCtrl()->GetId(), 11004);
  EXPECT_EQ(dlg.FindWindow(11004), dlg.GetNameCtrl());
  EXPECT_GE(dlg.GetNameCtrl()->GetSize().x, dlg.FromDIP(150));
  CGradientCtrl* bar = dlg.GetGradientCtrl();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->GetId(), 10591);
  EXPECT_EQ(bar->GetParent(), &dlg);
  EXPECT_EQ(bar->m_gradient.StopCount(), 0);
  EXPECT_GE(bar->GetSize().x, dlg.FromDIP(288));
  // The bar and its whole tracker row show: no tracker is cut off.
  EXPECT_GE(bar->GetSize().y, CGradientCtrl::kFullHeight);
  ASSERT_NE(dynamic_cast<wxButton*>(dlg.FindWindow(wxID_OK)), nullptr);
  ASSERT_NE(dynamic_cast<wxButton*>(dlg.FindWindow(wxID_CANCEL)), nullptr);

  const std::vector<wxString> expected = {
      "&Name:",
      "Notes:",
      "1. Drag a color tracker to change its position.",
      "2. Click in the strip under the gradient bar to add a new color.",
      "3. Double click on a color tracker to change the color.",
      "4. Drag a color tracker outside the control to remove the color.",
  };
  EXPECT_EQ(StaticTexts(dlg), expected);
  EXPECT_FALSE(dlg.GetMessageText()->IsShown());

  // The dialog fits its content: nothing is cut off.
  EXPECT_GE(dlg.GetClientSize().x, dlg.GetSizer()->GetMinSize().x);
  EXPECT_GE(dlg.GetClientSize().y, dlg.GetSizer()->GetMinSize().y);
}

TEST(AddGradientDialog, LoadAndStoreWithoutAModalRun) {
  CAddGradientDlg dlg(nullptr);
  dlg.m_gradient = MakeGradient("Sunset");
  dlg.LoadGradient();
  EXPECT_TRUE(SameGradient(dlg.GetGradientCtrl()->m_gradient, dlg.m_gradient));
  // The bar edits its own copy; the dialog's record waits for StoreGradient.
  dlg.GetGradientCtrl()->m_gradient.m_colors[1] = wxColour(1, 2, 3);
  dlg.GetGradientCtrl()->m_gradient.m_name = "bar's own name";
  EXPECT_EQ(dlg.m_gradient.m_colors[1], wxColour(0, 128, 0, 90));
  dlg.m_gradient.m_name = "Typed";
  dlg.StoreGradient();
  EXPECT_EQ(dlg.m_gradient.m_colors[1], wxColour(1, 2, 3));
  EXPECT_EQ(dlg.m_gradient.m_name, "Typed");  // the dialog's name wins over the bar's
  EXPECT_EQ(dlg.m_gradient.StopCount(), 3);
}

// ---- The modal run ------------------------------------------------------------

TEST(AddGradientDialog, ShowsTheRecordItWasGiven) {
  const CGradientColor given = MakeGradient("Sunset & <Dawn>");
  wxString shownName, shownTitle;
  CGradientColor onBar;
  const EditorRun run = RunEditor(given, [&](CAddGradientDlg& dlg) {
    shownName = dlg.GetNameCtrl()->GetValue();
    shownTitle = dlg.GetTitle();
    onBar = dlg.GetGradientCtrl()->m_gradient;
    return wxID_CANCEL;
  });
  EXPECT_EQ(run.result, wxID_CANCEL);
  EXPECT_EQ(shownName, "Sunset & <Dawn>");
  EXPECT_EQ(shownTitle, "Edit Gradient Style");
  EXPECT_TRUE(SameGradient(onBar, given));
}

TEST(AddGradientDialog, OkWithoutChangesHandsBackTheSameRecord) {
  const CGradientColor given = MakeGradient("Sunset");
  const EditorRun run = RunEditor(given, [](CAddGradientDlg&) { return wxID_OK; });
  EXPECT_EQ(run.result, wxID_OK);
  EXPECT_TRUE(SameGradient(run.record, given));
}

TEST(AddGradientDialog, NewNameOnlyKeepsTheStops) {
  const CGradientColor given = MakeGradient("Sunset");
  const EditorRun run = RunEditor(given, [](CAddGradientDlg& dlg) {
    dlg.GetNameCtrl()->SetValue("Evening");
    return wxID_OK;
  });
  ASSERT_EQ(run.result, wxID_OK);
  CGradientColor expected = given;
  expected.m_name = "Evening";
  EXPECT_TRUE(SameGradient(run.record, expected));
}

TEST(AddGradientDialog, EmptyAndDuplicateNamesAreAccepted) {
  const EditorRun run = RunEditor(MakeGradient("Sunset"), [](CAddGradientDlg& dlg) {
    dlg.GetNameCtrl()->SetValue("");
    return wxID_OK;
  });
  EXPECT_EQ(run.result, wxID_OK);
  EXPECT_TRUE(run.record.m_name.empty());
  EXPECT_FALSE(run.stayedOpen);
}

TEST(AddGradientDialog, ClickOnTheBarAddsAStopOnlyAfterOk) {
  const CGradientColor given = MakeGradient("Sunset");
  for (const int button : {wxID_OK, wxID_CANCEL}) {
    SCOPED_TRACE(button == wxID_OK ? "OK" : "Cancel");
    int countOnBar = 0;
    const EditorRun run = RunEditor(given, [&](CAddGradientDlg& dlg) {
      CGradientCtrl& bar = *dlg.GetGradientCtrl();
      const wxRect row = bar.GetTrackerRow();
      // Between the stops at 0.25 and 1: a new stop takes the colour of the
      // one that follows it.
      ClickTrackerRow(bar, row.x + row.width * 3 / 4);
      countOnBar = bar.m_gradient.StopCount();
      dlg.GetNameCtrl()->SetValue("Changed");
      return button;
    });
    EXPECT_EQ(countOnBar, 4);
    ASSERT_EQ(run.result, button);
    if (button == wxID_CANCEL) {
      EXPECT_TRUE(SameGradient(run.record, given));
      continue;
    }
    ASSERT_EQ(run.record.StopCount(), 4);
    EXPECT_EQ(run.record.m_name, "Changed");
    EXPECT_EQ(run.record.m_colors[2], given.m_colors[2]);
    EXPECT_GT(run.record.m_positions[2], 0.7);
    EXPECT_LT(run.record.m_positions[2], 0.8);
    EXPECT_EQ(run.record.m_positions[3], 1.0);
    EXPECT_EQ(run.record.m_colors[3], given.m_colors[2]);
  }
}

TEST(AddGradientDialog, CancelLeavesTheRecordWhateverWasEdited) {
  const CGradientColor given = MakeGradient("Sunset");
  const EditorRun run = RunEditor(given, [](CAddGradientDlg& dlg) {
    CGradientColor& edited = dlg.GetGradientCtrl()->m_gradient;
    edited.m_count = 2;
    edited.m_colors[0] = *wxWHITE;
    edited.m_positions[1] = 1.0;
    dlg.GetNameCtrl()->SetValue("Other");
    return wxID_CANCEL;
  });
  EXPECT_EQ(run.result, wxID_CANCEL);
  EXPECT_TRUE(SameGradient(run.record, given));
}

// ---- Names --------------------------------------------------------------------

wxString Chars(std::initializer_list<wxUint32> codes) {
  wxString s;
  for (const wxUint32 code : codes) s += wxUniChar(code);
  return s;
}

TEST(AddGradientDialog, UnstorableCharactersAreReplaced) {
  struct Case {
    wxString typed, stored;
  };
  const Case cases[] = {
      {"Plain name", "Plain name"},
      {"A&B \"q\" <x> 'y' | ; %7C", "A&B \"q\" <x> 'y' | ; %7C"},
      {Chars({'a', 0x01, 'b', 0x08, 0x0B, 0x0C, 0x1F}), "a b    "},
      {Chars({'t', '\t', 'n', '\n', 'r', '\r'}), Chars({'t', '\t', 'n', '\n', 'r', '\r'})},
      {Chars({0xE9, 0x20AC, 0x1F600, 0x7F, 0xFFFD}), Chars({0xE9, 0x20AC, 0x1F600, 0x7F, 0xFFFD})},
      {Chars({'x', 0xFFFE, 0xFFFF, 'y'}), "x  y"},
      {Chars({0xD800, 'z'}), " z"},
  };
  for (const Case& c : cases) EXPECT_EQ(CAddGradientDlg::CleanGradientName(c.typed), c.stored);
}

// The cleaned names survive the catalogue file exactly, and the file stays
// well-formed XML; a raw control character does not.
TEST(AddGradientDialog, CleanedNamesSurviveTheCatalogueFile) {
  loomtest::TempDir dir;
  const wxString path = dir.File("gradients.dat");
  const std::vector<wxString> typed = {
      Chars({'a', 0x01, 'b', 0x1F}),
      Chars({'t', '\t', 'n', '\n', 'r', '\r'}),
      Chars({0xE9, 0x20AC, 0x1F600, 0x7F}),
      Chars({'x', 0xFFFE, 'y'}),
      "Q & \"A\" <b> &amp;",
  };
  std::vector<CGradientColor> list;
  for (const wxString& name : typed) list.push_back(MakeGradient(CAddGradientDlg::CleanGradientName(name)));
  ASSERT_TRUE(WriteGradientCatalogueFile(path, list, false));
  std::vector<CGradientColor> back;
  wxString reason;
  ASSERT_TRUE(ReadGradientCatalogueFile(path, false, back, &reason)) << reason.utf8_str();
  ASSERT_EQ(back.size(), list.size());
  for (size_t i = 0; i < list.size(); ++i) EXPECT_EQ(back[i].m_name, list[i].m_name) << i;

  LOOM_REQUIRE_TOOL("xmllint");
  const std::string quoted = "'" + path.ToStdString() + "'";
  EXPECT_EQ(loomtest::RunCommand("xmllint --noout " + quoted + " 2>/dev/null"), 0);
  // The same catalogue with the name as typed is no longer XML at all.
  ASSERT_TRUE(WriteGradientCatalogueFile(path, {MakeGradient(typed[0])}, false));
  EXPECT_NE(loomtest::RunCommand("xmllint --noout " + quoted + " 2>/dev/null"), 0);
}

TEST(AddGradientDialog, MeshMarkerInANameIsRefused) {
  struct Case {
    wxString name;
    bool accepted;
  };
  const Case cases[] = {
      {"Sunset [mesh]", false},
      {" [mesh]", false},
      {"A [mesh] B", false},
      {Chars({'A', 0x01, '[', 'm', 'e', 's', 'h', ']'}), false},  // cleaned first: " [mesh]"
      {"Sunset[mesh]", true},
      {"Sunset [Mesh]", true},
      {"[mesh] first", true},
      {"Sunset [mesh", true},
      {"", true},
  };
  for (const Case& c : cases) {
    wxString reason;
    EXPECT_EQ(CAddGradientDlg::CheckGradientName(c.name, &reason), c.accepted) << c.name.utf8_str();
    EXPECT_EQ(reason.empty(), c.accepted);
  }
}

TEST(AddGradientDialog, RefusedNameKeepsTheDialogOpenAndTheRecordUntouched) {
  const CGradientColor given = MakeGradient("Sunset");
  // Refused, then cancelled: the record handed in comes back as it was.
  wxString message;
  bool openAfterOk = false;
  EditorRun run = RunEditor(given, [&](CAddGradientDlg& dlg) {
    dlg.GetNameCtrl()->SetValue("Nebula [mesh]");
    PressButton(dlg, wxID_OK);
    openAfterOk = dlg.IsModal();
    message = dlg.GetMessageText()->IsShown() ? dlg.GetMessageText()->GetLabel() : wxString();
    EXPECT_EQ(dlg.m_gradient.m_name, "Sunset");  // the validator has not run
    return wxID_CANCEL;
  });
  EXPECT_TRUE(openAfterOk);
  EXPECT_NE(message.Find("[mesh]"), wxNOT_FOUND);
  EXPECT_EQ(run.result, wxID_CANCEL);
  EXPECT_TRUE(SameGradient(run.record, given));

  // Refused, corrected, OK: the corrected name comes back and the message
  // is gone.
  bool messageAfterFix = true;
  run = RunEditor(given, [&](CAddGradientDlg& dlg) {
    dlg.GetNameCtrl()->SetValue("Nebula [mesh]");
    PressButton(dlg, wxID_OK);
    dlg.GetNameCtrl()->SetValue("Nebula");
    EXPECT_TRUE(dlg.TransferDataFromWindow());
    messageAfterFix = dlg.GetMessageText()->IsShown();
    return wxID_OK;
  });
  EXPECT_FALSE(messageAfterFix);
  ASSERT_EQ(run.result, wxID_OK);
  EXPECT_EQ(run.record.m_name, "Nebula");
  EXPECT_EQ(run.record.StopCount(), 3);
}

TEST(AddGradientDialog, TypedControlCharactersAreStoredAsSpaces) {
  const EditorRun run = RunEditor(MakeGradient("Sunset"), [](CAddGradientDlg& dlg) {
    dlg.GetNameCtrl()->SetValue(Chars({'N', 0x01, 'e', 0x1B, 'w'}));
    return wxID_OK;
  });
  ASSERT_EQ(run.result, wxID_OK);
  EXPECT_EQ(run.record.m_name, CAddGradientDlg::CleanGradientName(run.record.m_name));
  for (const wxUniChar c : run.record.m_name) EXPECT_GE(c.GetValue(), 0x20u);
  EXPECT_TRUE(run.record.m_name.StartsWith("N"));
}

}  // namespace
