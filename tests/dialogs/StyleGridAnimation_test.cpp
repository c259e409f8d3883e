// The "Animations/Transitions" rows of the named-style grid in a real
// wxPropertyGrid: rows, kinds, limits and choices; the values they show;
// changes committed through the grid stored into exactly one member; the
// key-frame set list with and without aliases; the transition property list.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include "core/Style.h"
#include "dialogs/AddStyleDlg.h"
#include "dialogs/StyleGrid.h"
#include "records/AnimationCatalogue.h"
#include "records/RecordsHooks.h"

namespace {

// The twelve members the category edits.
struct Snapshot {
  wxString name;
  int direction, duration, delay, fillMode, paused, timing, iterations;
  int tDuration, tDelay, tTiming;
  wxString tProperty;
  bool operator==(const Snapshot&) const = default;
};

Snapshot Take(const CStyle& s) {
  return {s.animationName,      s.animationDirection, s.animationDuration, s.animationDelay,
          s.animationFillMode,  s.animationPaused,    s.animationTiming,   s.animationIterations,
          s.transitionDuration, s.transitionDelay,    s.transitionTiming,  s.transitionProperty};
}

std::ostream& operator<<(std::ostream& os, const Snapshot& s) {
  return os << "{" << s.name.utf8_string() << "," << s.direction << "," << s.duration << "," << s.delay << ","
            << s.fillMode << "," << s.paused << "," << s.timing << "," << s.iterations << "," << s.tDuration
            << "," << s.tDelay << "," << s.tTiming << "," << s.tProperty.utf8_string() << "}";
}

CAnimationKeyFrames Set(const wxString& name, const wxString& alias) {
  CAnimationKeyFrames set;
  set.m_name = name;
  set.m_alias = alias;
  return set;
}

const char* const kRows[] = {
    "Animation Name",      "Animation Direction", "Animation Duration",         "Animation Delay",
    "Animation FillMode",  "Animation PlayState", "Animation Timing Function",  "Animation Iteration Count",
    "Transition Duration", "Transition Delay",    "Transition Timing Function", "Transition Property"};

struct StyleGridAnimation : ::testing::Test {
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "Grid");
  wxPropertyGrid* grid = new wxPropertyGrid(frame, wxID_ANY);
  CAnimationCatalogue catalogue;
  CStyle style;
  int stored = 0;  // changes our Store took

  void SetUp() override {
    RecordsHooks().keyFrameSets = &catalogue;
    // No message box when a value is refused: the test only looks at the result.
    grid->SetValidationFailureBehavior(0);
    // What the dialog does with a committed change: the row's key and value.
    grid->Bind(wxEVT_PG_CHANGED, [this](wxPropertyGridEvent& event) {
      wxPGProperty* row = event.GetProperty();
      if (stylegrid::StoreAnimation(style, row->GetName(), row->GetValue())) ++stored;
    });
    frame->Show();
  }
  void TearDown() override {
    RecordsHooks().keyFrameSets = nullptr;
    frame->Destroy();
  }
  void Fill() {
    grid->Clear();
    stylegrid::FillAnimation(*grid, style);
  }
  wxPGProperty* Row(const wxString& name) {
    wxPGProperty* p = grid->GetPropertyByName(name);
    EXPECT_NE(p, nullptr) << name;
    return p;
  }
  wxString Shown(const wxString& name) { return Row(name)->GetValueAsString(); }
  std::vector<wxString> Entries(const wxString& name) {
    std::vector<wxString> out;
    const wxPGChoices& choices = Row(name)->GetChoices();
    for (unsigned i = 0; i < choices.GetCount(); ++i) {
      EXPECT_EQ(choices.GetValue(i), static_cast<int>(i)) << name;  // valued by position
      out.push_back(choices.GetLabel(i));
    }
    return out;
  }
};

TEST_F(StyleGridAnimation, RowsKindsLimitsAndOrder) {
  Fill();
  wxPGProperty* category = grid->GetRoot()->Item(0);
  ASSERT_TRUE(category->IsCategory());
  EXPECT_EQ(category->GetLabel(), "Animations/Transitions");
  EXPECT_EQ(category->GetName(), "Animations/Transitions");
  ASSERT_EQ(category->GetChildCount(), 12u);

  struct Expect {
    bool spin;
    long min;
  };
  const Expect expect[12] = {{false, 0}, {false, 0}, {true, 0}, {true, 0}, {false, 0}, {false, 0},
                             {false, 0}, {true, -1}, {true, 0}, {true, 0}, {false, 0}, {false, 0}};
  for (unsigned i = 0; i < 12; ++i) {
    wxPGProperty* p = category->Item(i);
    SCOPED_TRACE(kRows[i]);
    EXPECT_EQ(p->GetLabel(), kRows[i]);
    EXPECT_EQ(p->GetName(), kRows[i]);
    EXPECT_TRUE(p->GetHelpString().empty());
    EXPECT_TRUE(p->IsEnabled());
    EXPECT_TRUE(p->IsVisible());
    if (expect[i].spin) {
      EXPECT_EQ(wxString(p->GetClassInfo()->GetClassName()), "wxIntProperty");
      EXPECT_EQ(p->GetEditorClass(), wxPGEditor_SpinCtrl);
      EXPECT_EQ(p->GetAttribute("Min").GetLong(), expect[i].min);
      EXPECT_EQ(p->GetAttribute("Max").GetLong(), 9999);
      EXPECT_TRUE(p->GetAttribute("Step").IsNull());
    } else {
      EXPECT_EQ(wxString(p->GetClassInfo()->GetClassName()), "wxEnumProperty");
    }
  }

  using V = std::vector<wxString>;
  EXPECT_EQ(Entries("Animation Direction"), (V{"normal", "alternate"}));
  EXPECT_EQ(Entries("Animation FillMode"), (V{"none", "forwards", "backwards", "both"}));
  EXPECT_EQ(Entries("Animation PlayState"), (V{"running", "paused"}));
  const V timing{"linear", "ease", "ease-in", "ease-out", "ease-in-out"};
  EXPECT_EQ(Entries("Animation Timing Function"), timing);
  EXPECT_EQ(Entries("Transition Timing Function"), timing);
  // No key-frame sets: the empty entry alone.
  EXPECT_EQ(Entries("Animation Name"), (V{""}));
}

TEST_F(StyleGridAnimation, NewStyleShowsDefaults) {
  Fill();
  const char* const shown[12] = {"",       "normal", "500", "0", "none",   "running",
                                 "linear", "-1",     "500", "0", "linear", ""};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(Shown(kRows[i]), shown[i]) << kRows[i];
  EXPECT_EQ(Row("Animation Name")->GetChoiceSelection(), 0);
  EXPECT_EQ(Row("Transition Property")->GetChoiceSelection(), 0);
}

TEST_F(StyleGridAnimation, KnownValuesShowAndEachChangeStoresOneMember) {
  catalogue.Append(Set("bounce", ""));
  catalogue.Append(Set("fade", ""));
  style.animationName = "bounce";
  style.animationDirection = 1;
  style.animationDuration = 1200;
  style.animationDelay = 300;
  style.animationFillMode = 3;
  style.animationPaused = 1;
  style.animationTiming = 4;
  style.animationIterations = 7;
  style.transitionDuration = 250;
  style.transitionDelay = 50;
  style.transitionTiming = 2;
  style.transitionProperty = "opacity";
  Fill();
  const char* const shown[12] = {"bounce",      "alternate", "1200", "300", "both",    "paused",
                                 "ease-in-out", "7",         "250",  "50",  "ease-in", "opacity"};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(Shown(kRows[i]), shown[i]) << kRows[i];

  struct Change {
    const char* row;
    long value;
    std::function<void(Snapshot&)> expect;
    const char* shownAfter;
  };
  const std::vector<Change> changes = {
      {"Animation Name", 2, [](Snapshot& s) { s.name = "fade"; }, "fade"},
      {"Animation Direction", 0, [](Snapshot& s) { s.direction = 0; }, "normal"},
      {"Animation Duration", 9999, [](Snapshot& s) { s.duration = 9999; }, "9999"},
      {"Animation Delay", 0, [](Snapshot& s) { s.delay = 0; }, "0"},
      {"Animation FillMode", 1, [](Snapshot& s) { s.fillMode = 1; }, "forwards"},
      {"Animation PlayState", 0, [](Snapshot& s) { s.paused = 0; }, "running"},
      {"Animation Timing Function", 1, [](Snapshot& s) { s.timing = 1; }, "ease"},
      {"Animation Iteration Count", -1, [](Snapshot& s) { s.iterations = -1; }, "-1"},
      {"Transition Duration", 0, [](Snapshot& s) { s.tDuration = 0; }, "0"},
      {"Transition Delay", 9999, [](Snapshot& s) { s.tDelay = 9999; }, "9999"},
      {"Transition Timing Function", 3, [](Snapshot& s) { s.tTiming = 3; }, "ease-out"},
      {"Transition Property", 72, [](Snapshot& s) { s.tProperty = "z-index"; }, "z-index"},
  };
  const wxColour textColour(1, 2, 3);
  style.textColour = textColour;
  for (const Change& change : changes) {
    SCOPED_TRACE(change.row);
    Snapshot expected = Take(style);
    change.expect(expected);
    const int before = stored;
    EXPECT_TRUE(grid->ChangePropertyValue(change.row, wxVariant(change.value)));
    EXPECT_EQ(stored, before + 1);
    EXPECT_EQ(Take(style), expected);
    EXPECT_EQ(Shown(change.row), change.shownAfter);
  }
  EXPECT_EQ(style.textColour, textColour);  // nothing outside the category moved
  // A refill shows what was stored.
  Fill();
  const char* const after[12] = {"fade", "normal", "9999", "0",    "forwards", "running",
                                 "ease", "-1",     "0",    "9999", "ease-out", "z-index"};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(Shown(kRows[i]), after[i]) << kRows[i];
}

TEST_F(StyleGridAnimation, IntegerRowsStopAtTheirLimits) {
  Fill();
  struct Case {
    const char* row;
    long value;
    bool accepted;
  };
  const Case cases[] = {
      {"Animation Duration", 0, true},
      {"Animation Duration", -1, false},
      {"Animation Duration", 9999, true},
      {"Animation Duration", 10000, false},
      {"Animation Delay", -1, false},
      {"Animation Delay", 10000, false},
      {"Animation Iteration Count", -1, true},
      {"Animation Iteration Count", -2, false},
      {"Animation Iteration Count", 9999, true},
      {"Animation Iteration Count", 10000, false},
      {"Transition Duration", -1, false},
      {"Transition Duration", 10000, false},
      {"Transition Delay", 0, true},
      {"Transition Delay", 10000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.row << " " << c.value);
    const Snapshot before = Take(style);
    const bool changed = grid->ChangePropertyValue(c.row, wxVariant(c.value));
    EXPECT_EQ(changed, c.accepted);
    if (!c.accepted)
      EXPECT_EQ(Take(style), before);
    else
      EXPECT_EQ(Row(c.row)->GetValue().GetLong(), c.value);
  }
  EXPECT_EQ(style.animationDuration, 9999);
  EXPECT_EQ(style.animationIterations, 9999);
  EXPECT_EQ(style.transitionDelay, 0);
  // A stored number outside the range is shown unchanged.
  style.animationDelay = 20000;
  Fill();
  EXPECT_EQ(Shown("Animation Delay"), "20000");
}

TEST_F(StyleGridAnimation, KeyFrameSetsByNameAndByAlias) {
  catalogue.Append(Set("spin", "Spin around"));
  catalogue.Append(Set("fade", ""));
  catalogue.Append(Set("pulse", "Spin around"));
  catalogue.Append(Set("spin", "Twirl"));  // a second set of the same name
  using V = std::vector<wxString>;

  // By name: every set, the first of two equal names selected.
  style.animationName = "spin";
  Fill();
  EXPECT_EQ(Entries("Animation Name"), (V{"", "spin", "fade", "pulse", "spin"}));
  EXPECT_EQ(Row("Animation Name")->GetChoiceSelection(), 1);
  EXPECT_TRUE(grid->ChangePropertyValue("Animation Name", wxVariant(3L)));
  EXPECT_EQ(style.animationName, "pulse");
  EXPECT_TRUE(grid->ChangePropertyValue("Animation Name", wxVariant(0L)));
  EXPECT_EQ(style.animationName, "");

  // By alias: sets without one are left out; the chosen alias stores the
  // name of the first set bearing it.
  catalogue.SetDisplayAliases(true);
  struct Shows {
    const char* name;
    int selection;
  };
  for (const Shows& s : {Shows{"spin", 1}, Shows{"pulse", 2}, Shows{"fade", 0}, Shows{"gone", 0}}) {
    SCOPED_TRACE(s.name);
    style.animationName = s.name;
    Fill();
    EXPECT_EQ(Entries("Animation Name"), (V{"", "Spin around", "Spin around", "Twirl"}));
    EXPECT_EQ(Row("Animation Name")->GetChoiceSelection(), s.selection);
    EXPECT_EQ(style.animationName, s.name);  // filling never overwrites it
  }
  struct Chooses {
    const char* from;
    long entry;
    const char* stores;
  };
  for (const Chooses& c : {Chooses{"fade", 2, "spin"}, Chooses{"fade", 3, "spin"}, Chooses{"spin", 0, ""}}) {
    SCOPED_TRACE(c.entry);
    style.animationName = c.from;
    Fill();
    EXPECT_TRUE(grid->ChangePropertyValue("Animation Name", wxVariant(c.entry)));
    EXPECT_EQ(style.animationName, c.stores);
  }
}

TEST_F(StyleGridAnimation, TransitionPropertyList) {
  Fill();
  const std::vector<wxString> entries = Entries("Transition Property");
  ASSERT_EQ(entries.size(), 73u);
  EXPECT_EQ(entries[0], "");
  EXPECT_EQ(entries[1], "all");
  EXPECT_EQ(entries[2], "animation-delay");
  EXPECT_EQ(entries[72], "z-index");
  auto at = [&](const char* text) {
    return std::find(entries.begin(), entries.end(), text) - entries.begin();
  };
  EXPECT_EQ(at("color") + 1, at("clip"));
  EXPECT_EQ(at("border-width") + 1, at("bottom"));
  EXPECT_EQ(at("transform") + 1, at("transform-3d"));
  for (size_t i = 1; i < entries.size(); ++i)
    for (size_t j = i + 1; j < entries.size(); ++j) EXPECT_NE(entries[i], entries[j]);

  struct Case {
    const char* stored;
    const char* shown;
  };
  for (const Case& c :
       {Case{"opacity", "opacity"}, Case{"all", "all"}, Case{"opacity, color", ""}, Case{"Opacity", ""}}) {
    SCOPED_TRACE(c.stored);
    style.transitionProperty = c.stored;
    Fill();
    EXPECT_EQ(Shown("Transition Property"), c.shown);
    EXPECT_EQ(style.transitionProperty, c.stored);
  }
  EXPECT_EQ(Row("Transition Property")->GetChoiceSelection(), 0);
  // Choosing an entry and then the empty one.
  EXPECT_TRUE(grid->ChangePropertyValue("Transition Property", wxVariant(1L)));
  EXPECT_EQ(style.transitionProperty, "all");
  EXPECT_TRUE(grid->ChangePropertyValue("Transition Property", wxVariant(0L)));
  EXPECT_EQ(style.transitionProperty, "");
}

TEST_F(StyleGridAnimation, PositionsOutsideAListSelectNothingAndStay) {
  style.animationTiming = 7;
  style.transitionTiming = 5;
  style.animationDirection = 2;
  style.animationFillMode = -1;
  Fill();
  for (const char* row : {"Animation Timing Function", "Transition Timing Function", "Animation Direction",
                          "Animation FillMode"}) {
    SCOPED_TRACE(row);
    EXPECT_TRUE(Row(row)->IsValueUnspecified());
    EXPECT_EQ(Shown(row), "");
  }
  EXPECT_EQ(style.animationTiming, 7);
  EXPECT_EQ(style.transitionTiming, 5);
  EXPECT_TRUE(grid->ChangePropertyValue("Animation Timing Function", wxVariant(2L)));
  EXPECT_EQ(style.animationTiming, 2);
  EXPECT_EQ(style.transitionTiming, 5);
}

// Through the style editor: a change while the variant of width 768 is shown
// goes into that variant alone, and "Default" still shows the own values.
TEST_F(StyleGridAnimation, EditorStoresIntoTheVariantBeingEdited) {
  auto* dlg = new CAddStyleDlg(frame);
  dlg->m_style.name = "card";
  dlg->m_style.transitionProperty = "opacity";
  for (int width : {480, 768}) {
    auto variant = std::make_unique<CResponsiveStyle>();
    variant->name = "card";
    variant->breakpointWidth = width;
    variant->transitionProperty = "opacity";
    dlg->m_style.responsiveStyles.push_back(std::move(variant));
  }
  dlg->InitControls();
  const Snapshot own = Take(dlg->m_style);
  const Snapshot small = Take(*dlg->m_style.responsiveStyles[0]);
  Snapshot wide = Take(*dlg->m_style.responsiveStyles[1]);

  wxChoice* choice = dlg->GetBreakpointChoice();
  int item = -1;
  for (unsigned i = 0; i < choice->GetCount(); ++i)
    if (choice->GetString(i) == "768") item = static_cast<int>(i);
  ASSERT_GT(item, 0);
  choice->SetSelection(item);
  wxCommandEvent select(wxEVT_CHOICE, choice->GetId());
  select.SetEventObject(choice);
  select.SetInt(item);
  choice->GetEventHandler()->ProcessEvent(select);
  ASSERT_EQ(dlg->GetBreakpoint(), 1);

  wxPropertyGrid* editorGrid = dlg->GetPropertyGrid();
  editorGrid->SetValidationFailureBehavior(0);
  EXPECT_TRUE(editorGrid->ChangePropertyValue("Transition Property", wxVariant(2L)));
  EXPECT_TRUE(editorGrid->ChangePropertyValue("Animation Iteration Count", wxVariant(3L)));
  wide.tProperty = "animation-delay";
  wide.iterations = 3;
  EXPECT_EQ(Take(*dlg->m_style.responsiveStyles[1]), wide);
  EXPECT_EQ(Take(*dlg->m_style.responsiveStyles[0]), small);
  EXPECT_EQ(Take(dlg->m_style), own);

  choice->SetSelection(0);
  select.SetInt(0);
  choice->GetEventHandler()->ProcessEvent(select);
  EXPECT_EQ(editorGrid->GetPropertyByName("Transition Property")->GetValueAsString(), "opacity");
  EXPECT_EQ(editorGrid->GetPropertyByName("Animation Iteration Count")->GetValueAsString(), "-1");
  dlg->Destroy();
}

TEST(StyleGridAnimationStore, RecognisesOnlyItsRowsAndIgnoresEmptyValues) {
  CStyle style;
  style.animationDuration = 800;
  style.transitionProperty = "color";
  const Snapshot before = Take(style);
  // Not ours: a category, another group's row, a different letter case.
  for (const char* name :
       {"Animations/Transitions", "Font Size", "animation duration", "Animation Duration "})
    EXPECT_FALSE(stylegrid::StoreAnimation(style, name, wxVariant(5L))) << name;
  // Ours, but an emptied cell: recognised, nothing stored.
  for (const char* name : kRows) EXPECT_TRUE(stylegrid::StoreAnimation(style, name, wxVariant())) << name;
  EXPECT_EQ(Take(style), before);
  // The low 32 bits of a wide number.
  EXPECT_TRUE(stylegrid::StoreAnimation(style, "Animation Delay", wxVariant(wxLongLong((1LL << 32) + 42))));
  EXPECT_EQ(style.animationDelay, 42);
  // A chosen entry arriving as its text is stored as that text.
  EXPECT_TRUE(stylegrid::StoreAnimation(style, "Transition Property", wxVariant(wxString("width"))));
  EXPECT_EQ(style.transitionProperty, "width");
}

}  // namespace
