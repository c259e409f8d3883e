// The "General", "Background" and "Border" rows of the named-style grid in a
// real wxPropertyGrid: the rows, their values and limits as filled from a
// style, and committed changes (through the grid's own change event) stored
// into the right member of the variant being edited.
#include "core/Style.h"
#include "dialogs/AddStyleDlg.h"
#include "dialogs/StyleGrid.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/propgrid.h>
#include <wx/textctrl.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

wxVariant Col(const wxColour& colour) {
  wxVariant value;
  value << colour;
  return value;
}

// A style with a known, non-default value in every member these rows show.
CStyle KnownStyle() {
  CStyle s;
  s.name = "box";
  s.extraCss = "opacity: 0.5;";
  s.cursor = "pointer";
  s.backgroundColour = wxColour(10, 20, 30, 200);
  s.darkBackgroundColour = wxColour(1, 2, 3);
  s.backgroundImage = "images/back.png";
  s.backgroundSize = "auto 50%";
  s.gradientColour = wxColour(40, 50, 60, 70);
  s.darkGradientColour = wxColour(4, 5, 6);
  s.gradientStyle = 33;
  s.backgroundHAlign = 3;
  s.backgroundRepeat = 6;
  s.backgroundVAlign = 2;
  s.borderColour = wxColour(7, 8, 9);
  s.darkBorderColour = wxColour(9, 8, 7);
  s.borderRadius = 12;
  s.borderStyle = 9;
  s.borderWidth = "3";
  return s;
}

struct StyleGridGeneral : ::testing::Test {
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "Grid");
  wxPropertyGrid* grid = new wxPropertyGrid(frame, wxID_ANY);
  CStyle* target = nullptr;  // the variant being edited
  int stored = 0;            // changes the rows claimed
  int events = 0;

  void SetUp() override {
    grid->Bind(wxEVT_PG_CHANGED, [this](wxPropertyGridEvent& event) {
      ++events;
      wxPGProperty* row = event.GetProperty();
      if (target && stylegrid::StoreGeneral(*target, row->GetName(), row->GetValue())) ++stored;
    });
  }
  void TearDown() override { frame->Destroy(); }

  void Fill(CStyle& variant) {
    grid->Clear();
    target = &variant;
    stylegrid::FillGeneral(*grid, variant);
  }
  wxPGProperty* Row(const char* name) {
    wxPGProperty* p = grid->GetPropertyByName(name);
    EXPECT_NE(p, nullptr) << name;
    return p;
  }
  wxColour ColourRow(const char* name) { return stylegrid::ColourOf(Row(name)->GetValue()); }
  bool Change(const char* name, const wxVariant& value) {
    const int before = events;
    const bool accepted = grid->ChangePropertyValue(name, value);
    return accepted && events == before + 1;
  }
};

TEST_F(StyleGridGeneral, RowsComeInOrderUnderTheirCategoriesWithTheirKinds) {
  CStyle style;
  Fill(style);
  struct Expected {
    const char* name;
    wxClassInfo* kind;
  };
  const std::vector<Expected> expected = {
      {"General", wxCLASSINFO(wxPropertyCategory)},
      {"Name", wxCLASSINFO(wxStringProperty)},
      {"CustomStyles", wxCLASSINFO(wxStringProperty)},
      {"Cursor", wxCLASSINFO(wxEditEnumProperty)},
      {"Background", wxCLASSINFO(wxPropertyCategory)},
      {"Background Alpha", wxCLASSINFO(wxIntProperty)},
      {"Background Color", wxClassInfo::FindClass("wxColourPropertyLwr")},
      {"Background Color (dark-theme)", wxClassInfo::FindClass("wxColourPropertyLwr")},
      {"Background Image", wxCLASSINFO(wxFileProperty)},
      {"Background Size", wxCLASSINFO(wxEditEnumProperty)},
      {"Gradient Alpha", wxCLASSINFO(wxIntProperty)},
      {"Gradient Color", wxClassInfo::FindClass("wxColourPropertyLwr")},
      {"Gradient Color (dark-theme)", wxClassInfo::FindClass("wxColourPropertyLwr")},
      {"Gradient Style", wxCLASSINFO(wxEnumProperty)},
      {"Horizontal Alignment", wxCLASSINFO(wxEnumProperty)},
      {"Repeat", wxCLASSINFO(wxEnumProperty)},
      {"Vertical Alignment", wxCLASSINFO(wxEnumProperty)},
      {"Border", wxCLASSINFO(wxPropertyCategory)},
      {"Border Color", wxClassInfo::FindClass("wxColourPropertyLwr")},
      {"Border Color (dark-theme)", wxClassInfo::FindClass("wxColourPropertyLwr")},
      {"Border Radius", wxCLASSINFO(wxIntProperty)},
      {"Border Style", wxCLASSINFO(wxEnumProperty)},
      {"Border Width", wxCLASSINFO(wxStringProperty)},
  };
  std::vector<wxPGProperty*> rows;
  for (auto it = grid->GetIterator(wxPG_ITERATE_ALL); !it.AtEnd(); it++) rows.push_back(*it);
  ASSERT_EQ(rows.size(), expected.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(rows[i]->GetName(), expected[i].name);
    EXPECT_EQ(rows[i]->GetLabel(), expected[i].name);
    ASSERT_NE(expected[i].kind, nullptr);
    EXPECT_EQ(rows[i]->GetClassInfo(), expected[i].kind);
    if (rows[i]->IsCategory()) {
      EXPECT_TRUE(rows[i]->IsExpanded());
    }
  }
}

TEST_F(StyleGridGeneral, RowsShowTheVariantsValues) {
  CStyle style = KnownStyle();
  Fill(style);
  EXPECT_EQ(Row("Name")->GetValueAsString(), "box");
  EXPECT_EQ(Row("CustomStyles")->GetValueAsString(), "opacity: 0.5;");
  EXPECT_EQ(Row("Cursor")->GetValueAsString(), "pointer");
  EXPECT_EQ(grid->GetPropertyValueAsInt("Background Alpha"), 200);
  EXPECT_EQ(ColourRow("Background Color"), wxColour(10, 20, 30, 200));
  EXPECT_EQ(ColourRow("Background Color (dark-theme)"), wxColour(1, 2, 3));
  EXPECT_EQ(Row("Background Image")->GetValue().GetString(), "images/back.png");
  EXPECT_EQ(Row("Background Size")->GetValueAsString(), "auto 50%");
  EXPECT_EQ(grid->GetPropertyValueAsInt("Gradient Alpha"), 70);
  EXPECT_EQ(ColourRow("Gradient Color"), wxColour(40, 50, 60, 70));
  EXPECT_EQ(ColourRow("Gradient Color (dark-theme)"), wxColour(4, 5, 6));
  EXPECT_EQ(grid->GetPropertyValueAsInt("Gradient Style"), 33);
  EXPECT_EQ(grid->GetPropertyValueAsInt("Horizontal Alignment"), 3);
  EXPECT_EQ(Row("Horizontal Alignment")->GetValueAsString(), "right");
  EXPECT_EQ(Row("Repeat")->GetValueAsString(), "round");
  EXPECT_EQ(Row("Vertical Alignment")->GetValueAsString(), "middle");
  EXPECT_EQ(ColourRow("Border Color"), wxColour(7, 8, 9));
  EXPECT_EQ(ColourRow("Border Color (dark-theme)"), wxColour(9, 8, 7));
  EXPECT_EQ(grid->GetPropertyValueAsInt("Border Radius"), 12);
  EXPECT_EQ(Row("Border Style")->GetValueAsString(), "outset");
  EXPECT_EQ(Row("Border Width")->GetValueAsString(), "3");
  // Filling reads only: the style is as it was.
  EXPECT_EQ(style.backgroundColour, wxColour(10, 20, 30, 200));
  EXPECT_EQ(style.name, "box");
}

TEST_F(StyleGridGeneral, UnsetColoursShowEmptyCellsAndTheAlphaRowsZero) {
  CStyle style;  // a new style: every colour here is not set
  Fill(style);
  for (const char* name : {"Background Color", "Background Color (dark-theme)", "Gradient Color",
                           "Gradient Color (dark-theme)", "Border Color", "Border Color (dark-theme)"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(Row(name)->IsValueUnspecified());
    EXPECT_EQ(Row(name)->GetValueAsString(), "");
  }
  EXPECT_EQ(grid->GetPropertyValueAsInt("Background Alpha"), 0);
  EXPECT_EQ(grid->GetPropertyValueAsInt("Gradient Alpha"), 0);
  // The position rows show their empty first entry, gradient style its first style.
  for (const char* name : {"Horizontal Alignment", "Repeat", "Vertical Alignment", "Border Style"}) {
    EXPECT_EQ(grid->GetPropertyValueAsInt(name), 0) << name;
    EXPECT_EQ(Row(name)->GetValueAsString(), "") << name;
  }
  EXPECT_EQ(grid->GetPropertyValueAsInt("Gradient Style"), 0);
  EXPECT_EQ(Row("Cursor")->GetValueAsString(), "");
}

TEST_F(StyleGridGeneral, ChoicesEditorsLimitsAndHelp) {
  CStyle style;
  Fill(style);
  const wxPGChoices& cursors = Row("Cursor")->GetChoices();
  ASSERT_EQ(cursors.GetCount(), 38u);
  EXPECT_EQ(cursors.GetLabel(0), "");
  EXPECT_EQ(cursors.GetLabel(1), "alias");
  EXPECT_EQ(cursors.GetLabel(21), "nwse-resize");
  EXPECT_EQ(cursors.GetLabel(22), "no-drop");
  EXPECT_EQ(cursors.GetLabel(37), "inherit");

  struct ChoiceCase {
    const char* row;
    std::vector<const char*> labels;
  };
  const std::vector<ChoiceCase> lists = {
      {"Background Size", {"", "cover", "contain", "100% 100%", "50px 50px"}},
      {"Horizontal Alignment", {"", "left", "center", "right"}},
      {"Repeat", {"", "no-repeat", "repeat", "repeat-x", "repeat-y", "space", "round"}},
      {"Vertical Alignment", {"", "top", "middle", "bottom"}},
      {"Border Style",
       {"", "none", "dotted", "dashed", "solid", "double", "groove", "ridge", "inset", "outset"}},
  };
  for (const auto& c : lists) {
    SCOPED_TRACE(c.row);
    const wxPGChoices& choices = Row(c.row)->GetChoices();
    ASSERT_EQ(choices.GetCount(), c.labels.size());
    for (size_t i = 0; i < c.labels.size(); ++i) {
      EXPECT_EQ(choices.GetLabel(i), c.labels[i]);
      EXPECT_EQ(choices.GetValue(i), static_cast<int>(i));  // the value is the position
    }
  }
  const wxPGChoices& gradients = Row("Gradient Style")->GetChoices();
  ASSERT_EQ(gradients.GetCount(), 34u);
  EXPECT_EQ(gradients.GetLabel(0), "linear up");
  EXPECT_EQ(gradients.GetLabel(33), "shiny glass");

  struct SpinCase {
    const char* row;
    int max;
    const char* help;
  };
  for (const SpinCase& c :
       {SpinCase{"Background Alpha", 255, "Specifies the alpha value of the background color."},
        SpinCase{"Gradient Alpha", 255, "Specifies the alpha value of the gradient color."},
        SpinCase{"Border Radius", 500, "Specifies the radius of the border."}}) {
    SCOPED_TRACE(c.row);
    wxPGProperty* p = Row(c.row);
    EXPECT_EQ(p->GetEditorClass(), wxPGEditor_SpinCtrl);
    EXPECT_EQ(p->GetAttribute(wxPG_ATTR_MIN).GetLong(), 0);
    EXPECT_EQ(p->GetAttribute(wxPG_ATTR_MAX).GetLong(), c.max);
    EXPECT_EQ(p->GetHelpString(), c.help);
    // The grid refuses a number outside the range before any change is raised.
    wxVariant tooBig(static_cast<long>(c.max + 1));
    wxVariant negative(-1L);
    EXPECT_FALSE(p->ValidateValue(tooBig, grid->GetValidationInfo()));
    EXPECT_FALSE(p->ValidateValue(negative, grid->GetValidationInfo()));
    wxVariant top(static_cast<long>(c.max));
    wxVariant zero(0L);
    EXPECT_TRUE(p->ValidateValue(top, grid->GetValidationInfo()));
    EXPECT_TRUE(p->ValidateValue(zero, grid->GetValidationInfo()));
  }
  for (const char* name : {"Name", "CustomStyles", "Cursor", "Background Color", "Background Image",
                           "Background Size", "Gradient Style", "Border Style", "Border Width"})
    EXPECT_EQ(Row(name)->GetHelpString(), "") << name;
  EXPECT_TRUE(Row("Background Image")->GetAttribute(wxPG_FILE_WILDCARD).IsNull());
}

TEST_F(StyleGridGeneral, ChangesAreStoredIntoTheirMembers) {
  struct Case {
    const char* row;
    wxVariant value;
    std::function<bool(const CStyle&)> check;
  };
  const std::vector<Case> cases = {
      {"CustomStyles", wxVariant("color: red;"), [](const CStyle& s) { return s.extraCss == "color: red;"; }},
      {"CustomStyles", wxVariant(""), [](const CStyle& s) { return s.extraCss.empty(); }},
      {"Cursor", wxVariant("url(hand.cur), auto"),
       [](const CStyle& s) { return s.cursor == "url(hand.cur), auto"; }},
      {"Cursor", wxVariant("zoom-in"), [](const CStyle& s) { return s.cursor == "zoom-in"; }},
      // A text naming an entry in other letters stands for that entry.
      {"Cursor", wxVariant("Not-Allowed"), [](const CStyle& s) { return s.cursor == "not-allowed"; }},
      {"Cursor", wxVariant(37L), [](const CStyle& s) { return s.cursor == "inherit"; }},
      {"Cursor", wxVariant(""), [](const CStyle& s) { return s.cursor.empty(); }},
      {"Background Image", wxVariant("/tmp/a b.jpg"),
       [](const CStyle& s) { return s.backgroundImage == "/tmp/a b.jpg"; }},
      {"Background Size", wxVariant("auto 50%"),
       [](const CStyle& s) { return s.backgroundSize == "auto 50%"; }},
      {"Background Size", wxVariant("cover"), [](const CStyle& s) { return s.backgroundSize == "cover"; }},
      {"Background Size", wxVariant("100% 100%"),
       [](const CStyle& s) { return s.backgroundSize == "100% 100%"; }},
      {"Gradient Style", wxVariant(5L), [](const CStyle& s) { return s.gradientStyle == 5; }},
      {"Gradient Style", wxVariant(0L), [](const CStyle& s) { return s.gradientStyle == 0; }},
      {"Horizontal Alignment", wxVariant(1L), [](const CStyle& s) { return s.backgroundHAlign == 1; }},
      {"Horizontal Alignment", wxVariant(0L), [](const CStyle& s) { return s.backgroundHAlign == 0; }},
      {"Repeat", wxVariant(1L), [](const CStyle& s) { return s.backgroundRepeat == 1; }},
      {"Repeat", wxVariant(0L), [](const CStyle& s) { return s.backgroundRepeat == 0; }},
      {"Vertical Alignment", wxVariant(3L), [](const CStyle& s) { return s.backgroundVAlign == 3; }},
      {"Vertical Alignment", wxVariant(0L), [](const CStyle& s) { return s.backgroundVAlign == 0; }},
      {"Border Style", wxVariant(4L), [](const CStyle& s) { return s.borderStyle == 4; }},
      {"Border Style", wxVariant(0L), [](const CStyle& s) { return s.borderStyle == 0; }},
      {"Border Width", wxVariant("2.5"), [](const CStyle& s) { return s.borderWidth == "2.5"; }},
      {"Border Radius", wxVariant(500L), [](const CStyle& s) { return s.borderRadius == 500; }},
      {"Border Radius", wxVariant(0L), [](const CStyle& s) { return s.borderRadius == 0; }},
      {"Background Color", Col(wxColour(1, 2, 3)),
       [](const CStyle& s) { return s.backgroundColour == wxColour(1, 2, 3); }},
      {"Background Color (dark-theme)", Col(wxColour(4, 5, 6)),
       [](const CStyle& s) { return s.darkBackgroundColour == wxColour(4, 5, 6); }},
      {"Gradient Color", Col(wxColour(7, 8, 9)),
       [](const CStyle& s) { return s.gradientColour == wxColour(7, 8, 9); }},
      {"Gradient Color (dark-theme)", Col(wxColour(10, 11, 12)),
       [](const CStyle& s) { return s.darkGradientColour == wxColour(10, 11, 12); }},
      {"Border Color", Col(wxColour(13, 14, 15)),
       [](const CStyle& s) { return s.borderColour == wxColour(13, 14, 15); }},
      {"Border Color (dark-theme)", Col(wxColour(16, 17, 18)),
       [](const CStyle& s) { return s.darkBorderColour == wxColour(16, 17, 18); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.row) + " <- " + c.value.MakeString().utf8_string());
    CStyle style = KnownStyle();
    Fill(style);
    const int storedBefore = stored;
    ASSERT_TRUE(Change(c.row, c.value));
    EXPECT_EQ(stored, storedBefore + 1);
    EXPECT_TRUE(c.check(style));
    // Every other member these rows reach keeps its value.
    CStyle expected = KnownStyle();
    const CStyle& s = style;
    const std::string row = c.row;
    if (row != "CustomStyles") {
      EXPECT_EQ(s.extraCss, expected.extraCss);
    }
    if (row != "Cursor") {
      EXPECT_EQ(s.cursor, expected.cursor);
    }
    if (row != "Background Image") {
      EXPECT_EQ(s.backgroundImage, expected.backgroundImage);
    }
    if (row != "Background Size") {
      EXPECT_EQ(s.backgroundSize, expected.backgroundSize);
    }
    if (row != "Gradient Style") {
      EXPECT_EQ(s.gradientStyle, expected.gradientStyle);
    }
    if (row != "Horizontal Alignment") {
      EXPECT_EQ(s.backgroundHAlign, expected.backgroundHAlign);
    }
    if (row != "Repeat") {
      EXPECT_EQ(s.backgroundRepeat, expected.backgroundRepeat);
    }
    if (row != "Vertical Alignment") {
      EXPECT_EQ(s.backgroundVAlign, expected.backgroundVAlign);
    }
    if (row != "Border Style") {
      EXPECT_EQ(s.borderStyle, expected.borderStyle);
    }
    if (row != "Border Width") {
      EXPECT_EQ(s.borderWidth, expected.borderWidth);
    }
    if (row != "Border Radius") {
      EXPECT_EQ(s.borderRadius, expected.borderRadius);
    }
    if (row != "Background Color") {
      EXPECT_EQ(s.backgroundColour, expected.backgroundColour);
    }
    if (row != "Background Color (dark-theme)") {
      EXPECT_EQ(s.darkBackgroundColour, expected.darkBackgroundColour);
    }
    if (row != "Gradient Color") {
      EXPECT_EQ(s.gradientColour, expected.gradientColour);
    }
    if (row != "Gradient Color (dark-theme)") {
      EXPECT_EQ(s.darkGradientColour, expected.darkGradientColour);
    }
    if (row != "Border Color") {
      EXPECT_EQ(s.borderColour, expected.borderColour);
    }
    if (row != "Border Color (dark-theme)") {
      EXPECT_EQ(s.darkBorderColour, expected.darkBorderColour);
    }
    EXPECT_EQ(s.name, expected.name);
  }
}

TEST_F(StyleGridGeneral, ChoosingTheOutsetEntryThroughTheGridStoresNine) {
  CStyle style;
  Fill(style);
  ASSERT_TRUE(Change("Border Style", wxVariant(9L)));
  EXPECT_EQ(style.borderStyle, 9);
  EXPECT_EQ(Row("Border Style")->GetValueAsString(), "outset");
}

TEST_F(StyleGridGeneral, ClearedColoursAreStoredAsNotSet) {
  for (const char* row : {"Background Color", "Background Color (dark-theme)", "Gradient Color",
                          "Gradient Color (dark-theme)", "Border Color", "Border Color (dark-theme)"}) {
    SCOPED_TRACE(row);
    CStyle style = KnownStyle();
    Fill(style);
    // Emptying the cell's text leaves the row without a value, and the grid
    // reports that as a change.
    frame->Show();
    ASSERT_TRUE(grid->SelectProperty(row, true));
    auto* text = wxDynamicCast(grid->GetEditorControl(), wxTextCtrl);
    ASSERT_NE(text, nullptr);
    text->SetValue("");
    const int storedBefore = stored;
    ASSERT_TRUE(grid->CommitChangesFromEditor());
    EXPECT_TRUE(Row(row)->IsValueUnspecified());
    EXPECT_EQ(stored, storedBefore + 1);
    const wxColour* members[] = {&style.backgroundColour, &style.darkBackgroundColour,
                                 &style.gradientColour,   &style.darkGradientColour,
                                 &style.borderColour,     &style.darkBorderColour};
    const char* names[] = {"Background Color", "Background Color (dark-theme)",
                           "Gradient Color",   "Gradient Color (dark-theme)",
                           "Border Color",     "Border Color (dark-theme)"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(members[i]->IsOk(), wxString(names[i]) != row) << names[i];
  }
  // After a cleared background colour the next fill shows the alpha as 0 and the cell empty.
  CStyle style = KnownStyle();
  Fill(style);
  EXPECT_TRUE(stylegrid::StoreGeneral(style, "Background Color", wxVariant()));
  EXPECT_FALSE(style.backgroundColour.IsOk());
  Fill(style);
  EXPECT_EQ(grid->GetPropertyValueAsInt("Background Alpha"), 0);
  EXPECT_TRUE(Row("Background Color")->IsValueUnspecified());
}

TEST_F(StyleGridGeneral, AlphaRowsChangeOnlyTheAlphaOfASetColour) {
  CStyle style;
  style.backgroundColour = wxColour(10, 20, 30, 255);
  style.gradientColour = wxColour(40, 50, 60, 255);
  Fill(style);
  ASSERT_TRUE(Change("Background Alpha", wxVariant(128L)));
  EXPECT_EQ(style.backgroundColour, wxColour(10, 20, 30, 128));
  EXPECT_EQ(style.gradientColour, wxColour(40, 50, 60, 255));
  ASSERT_TRUE(Change("Gradient Alpha", wxVariant(0L)));
  EXPECT_EQ(style.gradientColour, wxColour(40, 50, 60, 0));
  EXPECT_EQ(style.backgroundColour, wxColour(10, 20, 30, 128));
  // Only the low 8 bits of a number reach the colour.
  EXPECT_TRUE(stylegrid::StoreGeneral(style, "Background Alpha", wxVariant(0x1FFL)));
  EXPECT_EQ(style.backgroundColour, wxColour(10, 20, 30, 255));

  // Without a colour the alpha is dropped: nothing is stored and the next fill shows 0.
  CStyle unset;
  Fill(unset);
  ASSERT_TRUE(Change("Background Alpha", wxVariant(128L)));
  ASSERT_TRUE(Change("Gradient Alpha", wxVariant(128L)));
  EXPECT_FALSE(unset.backgroundColour.IsOk());
  EXPECT_FALSE(unset.gradientColour.IsOk());
  Fill(unset);
  EXPECT_EQ(grid->GetPropertyValueAsInt("Background Alpha"), 0);
  EXPECT_EQ(grid->GetPropertyValueAsInt("Gradient Alpha"), 0);
}

TEST_F(StyleGridGeneral, ANewColourLeavesTheShownAlphaUntilTheNextFill) {
  CStyle style;
  style.backgroundColour = wxColour(10, 20, 30, 100);
  Fill(style);
  ASSERT_TRUE(Change("Background Color", Col(wxColour(90, 80, 70, 50))));
  EXPECT_EQ(style.backgroundColour, wxColour(90, 80, 70, 50));
  EXPECT_EQ(grid->GetPropertyValueAsInt("Background Alpha"), 100);
  Fill(style);
  EXPECT_EQ(grid->GetPropertyValueAsInt("Background Alpha"), 50);
}

TEST_F(StyleGridGeneral, DarkAndLightColoursAreIndependent) {
  CStyle style = KnownStyle();
  Fill(style);
  ASSERT_TRUE(Change("Border Color (dark-theme)", Col(wxColour(200, 0, 0))));
  EXPECT_EQ(style.darkBorderColour, wxColour(200, 0, 0));
  EXPECT_EQ(style.borderColour, wxColour(7, 8, 9));
  ASSERT_TRUE(Change("Border Color", Col(wxColour(0, 200, 0))));
  EXPECT_EQ(style.borderColour, wxColour(0, 200, 0));
  EXPECT_EQ(style.darkBorderColour, wxColour(200, 0, 0));
  ASSERT_TRUE(Change("Background Color (dark-theme)", Col(wxColour(0, 0, 200))));
  EXPECT_EQ(style.backgroundColour, wxColour(10, 20, 30, 200));
}

TEST_F(StyleGridGeneral, ChangesReachOnlyTheVariantBeingEdited) {
  CStyle style = KnownStyle();
  auto variant = std::make_unique<CResponsiveStyle>();
  variant->Copy(style);
  variant->breakpointWidth = 768;
  variant->borderRadius = 4;
  CResponsiveStyle* shown = variant.get();
  style.responsiveStyles.push_back(std::move(variant));

  Fill(*shown);
  EXPECT_EQ(grid->GetPropertyValueAsInt("Border Radius"), 4);
  ASSERT_TRUE(Change("Border Radius", wxVariant(9L)));
  ASSERT_TRUE(Change("Cursor", wxVariant("wait")));
  EXPECT_EQ(shown->borderRadius, 9);
  EXPECT_EQ(shown->cursor, "wait");
  EXPECT_EQ(style.borderRadius, 12);
  EXPECT_EQ(style.cursor, "pointer");
  Fill(style);  // "Default" shows the unchanged own values
  EXPECT_EQ(grid->GetPropertyValueAsInt("Border Radius"), 12);
  EXPECT_EQ(Row("Cursor")->GetValueAsString(), "pointer");
}

TEST_F(StyleGridGeneral, NameOtherGroupsRowsAndEmptyValuesAreNotStoredHere) {
  CStyle style = KnownStyle();
  const CStyle before = KnownStyle();
  // The dialog renames the style and its variants itself.
  EXPECT_FALSE(stylegrid::StoreGeneral(style, "Name", wxVariant("other")));
  EXPECT_EQ(style.name, "box");
  // Rows and categories of other groups, and unknown names, are not this group's.
  for (const char* name :
       {"General", "Background", "Text Color", "Shadow Color", "Bold", "blur", "", "Nothing"})
    EXPECT_FALSE(stylegrid::StoreGeneral(style, name, wxVariant(1L))) << name;
  // A row left without a value keeps what the variant holds.
  for (const char* name : {"Cursor", "Border Radius", "Border Style", "Background Alpha", "Background Size"})
    stylegrid::StoreGeneral(style, name, wxVariant());
  EXPECT_EQ(style.cursor, before.cursor);
  EXPECT_EQ(style.borderRadius, before.borderRadius);
  EXPECT_EQ(style.borderStyle, before.borderStyle);
  EXPECT_EQ(style.backgroundColour, before.backgroundColour);
  EXPECT_EQ(style.backgroundSize, before.backgroundSize);
}

// Positions no list entry has (a border style of 10 means "per side", other
// numbers come from damaged files) fill without complaint and are kept until
// a new entry is chosen.
TEST_F(StyleGridGeneral, PositionsOutsideTheListsAreShownEmptyAndKept) {
  CStyle style;
  style.borderStyle = 10;
  style.backgroundRepeat = -1;
  style.backgroundHAlign = 4;
  style.gradientStyle = 99;
  Fill(style);
  for (const char* name : {"Border Style", "Repeat", "Horizontal Alignment", "Gradient Style"})
    EXPECT_EQ(Row(name)->GetValueAsString(), "") << name;
  ASSERT_TRUE(Change("Horizontal Alignment", wxVariant(2L)));
  EXPECT_EQ(style.backgroundHAlign, 2);
  EXPECT_EQ(style.borderStyle, 10);
  EXPECT_EQ(style.backgroundRepeat, -1);
  EXPECT_EQ(style.gradientStyle, 99);
}

// Through the style editor itself: with the 768 variant chosen, the rows of
// these categories edit that variant only, and "Name" renames them all.
TEST_F(StyleGridGeneral, InTheStyleEditorRowsEditTheChosenVariant) {
  auto* dialog = new CAddStyleDlg(frame);
  dialog->m_style = KnownStyle();
  auto variant = std::make_unique<CResponsiveStyle>();
  variant->Copy(dialog->m_style);
  variant->breakpointWidth = 768;
  variant->backgroundColour = wxColour(100, 110, 120, 255);
  dialog->m_style.responsiveStyles.push_back(std::move(variant));
  dialog->InitControls();
  wxPropertyGrid* editorGrid = dialog->GetPropertyGrid();

  wxChoice* choice = dialog->GetBreakpointChoice();
  const int item = choice->FindString("768");
  ASSERT_NE(item, wxNOT_FOUND);
  choice->SetSelection(item);
  wxCommandEvent pick(wxEVT_CHOICE, choice->GetId());
  pick.SetEventObject(choice);
  pick.SetInt(item);
  choice->GetEventHandler()->ProcessEvent(pick);
  ASSERT_EQ(dialog->GetCurrentStyle(), dialog->m_style.responsiveStyles[0].get());
  EXPECT_EQ(editorGrid->GetPropertyValueAsInt("Background Alpha"), 255);

  EXPECT_TRUE(editorGrid->ChangePropertyValue("Background Alpha", wxVariant(128L)));
  EXPECT_TRUE(editorGrid->ChangePropertyValue("Repeat", wxVariant(0L)));
  EXPECT_TRUE(editorGrid->ChangePropertyValue("Border Color (dark-theme)", Col(wxColour(1, 1, 1))));
  EXPECT_TRUE(editorGrid->ChangePropertyValue("Name", wxVariant("card")));
  const CStyle& shown = *dialog->m_style.responsiveStyles[0];
  EXPECT_EQ(shown.backgroundColour, wxColour(100, 110, 120, 128));
  EXPECT_EQ(shown.backgroundRepeat, 0);
  EXPECT_EQ(shown.darkBorderColour, wxColour(1, 1, 1));
  EXPECT_EQ(shown.borderColour, wxColour(7, 8, 9));
  // The style's own values keep theirs; the name is everybody's.
  EXPECT_EQ(dialog->m_style.backgroundColour, wxColour(10, 20, 30, 200));
  EXPECT_EQ(dialog->m_style.backgroundRepeat, 6);
  EXPECT_EQ(dialog->m_style.darkBorderColour, wxColour(9, 8, 7));
  EXPECT_EQ(dialog->m_style.name, "card");
  EXPECT_EQ(shown.name, "card");

  choice->SetSelection(0);  // "Default"
  wxCommandEvent back(wxEVT_CHOICE, choice->GetId());
  back.SetEventObject(choice);
  back.SetInt(0);
  choice->GetEventHandler()->ProcessEvent(back);
  EXPECT_EQ(editorGrid->GetPropertyValueAsInt("Background Alpha"), 200);
  EXPECT_EQ(editorGrid->GetPropertyByName("Repeat")->GetValueAsString(), "round");
  EXPECT_EQ(editorGrid->GetPropertyByName("Name")->GetValueAsString(), "card");
  dialog->Destroy();
}

}  // namespace
