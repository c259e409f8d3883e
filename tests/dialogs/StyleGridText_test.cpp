// The "Text", "Shadow", "Text Shadow" and "Text Stroke" rows of the named-style
// grid in a real wxPropertyGrid: what a fill shows, and what a change
// committed through the grid stores into the style (and what it leaves).
#include "core/Style.h"
#include "dialogs/StyleGrid.h"
#include "support/EventLoop.h"
#include "support/TestHelpers.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/fileconf.h>
#include <wx/fontenum.h>
#include <wx/frame.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/propgrid.h>
#include <wx/textctrl.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

bool IsColourRow(const wxString& name) { return name.Contains("Color"); }

struct StyleGridText : ::testing::Test {
  loomtest::TempDir settingsDir;
  std::unique_ptr<wxFileConfig> config;
  wxConfigBase* previousConfig = nullptr;
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "Grid");
  wxPropertyGrid* grid = new wxPropertyGrid(frame, wxID_ANY, wxDefaultPosition, wxSize(400, 600));
  CStyle style;
  int events = 0;
  wxString lastName;
  std::vector<wxString> names;

  void SetUp() override {
    previousConfig = wxConfigBase::Set(nullptr);
    config = std::make_unique<wxFileConfig>("Loomwright 13", "Brantwell", settingsDir.File("settings.ini"),
                                            wxString(), wxCONFIG_USE_LOCAL_FILE);
    wxConfigBase::Set(config.get());
    // Out-of-range input fails quietly instead of opening a message box.
    grid->SetValidationFailureBehavior(wxPG_VFB_STAY_IN_PROPERTY);
    // The dispatch the style dialog does: a null value reaches only the
    // colour rows; the row's key names what it stores.
    grid->Bind(wxEVT_PG_CHANGED, [this](wxPropertyGridEvent& event) {
      ++events;
      wxPGProperty* row = event.GetProperty();
      lastName = row->GetName();
      names.push_back(lastName);
      const wxVariant value = row->GetValue();
      if (value.IsNull() && !IsColourRow(lastName)) return;
      stylegrid::StoreText(style, lastName, value);
    });
    frame->Show();
  }
  void TearDown() override {
    wxConfigBase::Set(previousConfig);
    frame->Destroy();
    loomtest::Pump();
  }

  void Fill() {
    grid->Clear();
    stylegrid::FillText(*grid, style);
  }
  wxPGProperty* Category(const wxString& name) {
    wxPGProperty* category = grid->GetPropertyByName(name);
    EXPECT_NE(category, nullptr) << name;
    return category;
  }
  // A row of a category by its label: the "Text Shadow" rows repeat the
  // "Shadow" labels and are keyed with their category.
  wxPGProperty* Row(const wxString& category, const wxString& name) {
    const wxString key = category == "Text Shadow" ? category + "." + name : name;
    wxPGProperty* row = grid->GetPropertyByName(key);
    EXPECT_NE(row, nullptr) << category << " / " << name;
    EXPECT_EQ(row ? grid->GetPropertyCategory(row) : nullptr, Category(category))
        << category << " / " << name;
    return row;
  }
  std::vector<wxString> ChildNames(wxPGProperty* parent) {
    std::vector<wxString> names;
    for (unsigned i = 0; i < parent->GetChildCount(); ++i) names.push_back(parent->Item(i)->GetBaseName());
    return names;
  }
  std::vector<wxString> ChildLabels(wxPGProperty* parent) {
    std::vector<wxString> labels;
    for (unsigned i = 0; i < parent->GetChildCount(); ++i) labels.push_back(parent->Item(i)->GetLabel());
    return labels;
  }
  bool Change(wxPGProperty* row, const wxVariant& value) { return grid->ChangePropertyValue(row, value); }
  // Empties the row's text field, as a user clearing a colour does, and
  // commits it.
  bool ClearInEditor(wxPGProperty* row) {
    if (!grid->SelectProperty(row, true)) return false;
    auto* text = wxDynamicCast(grid->GetEditorControl(), wxTextCtrl);
    if (text == nullptr) return false;
    text->SetValue(wxString());
    return grid->CommitChangesFromEditor();
  }
  wxColour Shown(wxPGProperty* row) { return stylegrid::ColourOf(row->GetValue()); }
};

TEST_F(StyleGridText, CategoriesAndRowsInOrder) {
  Fill();
  std::vector<wxString> categories;
  for (wxPropertyGridIterator it = grid->GetIterator(wxPG_ITERATE_CATEGORIES); !it.AtEnd(); ++it)
    categories.push_back((*it)->GetName());
  EXPECT_EQ(categories, (std::vector<wxString>{"Text", "Shadow", "Text Shadow", "Text Stroke"}));

  EXPECT_EQ(ChildNames(Category("Text")),
            (std::vector<wxString>{"Bold", "Italic", "Font Family", "Font Size", "StrikeOut", "Text Color",
                                   "Text Color (dark-theme)", "Underline"}));
  const std::vector<wxString> shadowRows{"Shadow Color", "Shadow Color (dark-theme)", "Shadow Blur",
                                         "Offset X", "Offset Y"};
  EXPECT_EQ(ChildNames(Category("Shadow")), shadowRows);
  EXPECT_EQ(ChildLabels(Category("Shadow")), shadowRows);
  EXPECT_EQ(ChildLabels(Category("Text Shadow")), shadowRows);
  // The twin rows are keyed with their category, so no two rows share a name.
  std::vector<wxString> textShadowKeys;
  for (const wxString& name : shadowRows) textShadowKeys.push_back("Text Shadow." + name);
  EXPECT_EQ(ChildNames(Category("Text Shadow")), textShadowKeys);
  EXPECT_EQ(ChildNames(Category("Text Stroke")),
            (std::vector<wxString>{"Stroke Color", "Stroke Color (dark-theme)", "Stroke Width"}));

  // No row carries a help text; the choice rows are fixed lists.
  for (wxPropertyGridIterator it = grid->GetIterator(); !it.AtEnd(); ++it)
    EXPECT_TRUE((*it)->GetHelpString().empty()) << (*it)->GetName();
  EXPECT_TRUE(grid->GetPropertyByName("Bold")->IsKindOf(wxCLASSINFO(wxEnumProperty)));
  EXPECT_FALSE(grid->GetPropertyByName("Font Size")->IsKindOf(wxCLASSINFO(wxEditEnumProperty)));
}

TEST_F(StyleGridText, NewStyleShowsEmptyEntriesBlackShadowsAndZeros) {
  Fill();
  for (const char* name : {"Bold", "Italic", "StrikeOut", "Underline", "Font Family", "Font Size"}) {
    EXPECT_EQ(grid->GetPropertyByName(name)->GetValue().GetLong(), 0) << name;
    EXPECT_EQ(grid->GetPropertyByName(name)->GetValueAsString(), "") << name;
  }
  EXPECT_TRUE(Row("Text", "Text Color")->IsValueUnspecified());
  EXPECT_TRUE(Row("Text", "Text Color (dark-theme)")->IsValueUnspecified());
  for (const char* category : {"Shadow", "Text Shadow"}) {
    EXPECT_EQ(Shown(Row(category, "Shadow Color")), wxColour(0, 0, 0)) << category;
    EXPECT_TRUE(Row(category, "Shadow Color (dark-theme)")->IsValueUnspecified()) << category;
    for (const char* name : {"Shadow Blur", "Offset X", "Offset Y"})
      EXPECT_EQ(Row(category, name)->GetValue().GetLong(), 0) << category << " / " << name;
  }
  EXPECT_EQ(Shown(Row("Text Stroke", "Stroke Color")), wxColour(0, 0, 0));
  EXPECT_TRUE(Row("Text Stroke", "Stroke Color (dark-theme)")->IsValueUnspecified());
  EXPECT_EQ(Row("Text Stroke", "Stroke Width")->GetValue().GetLong(), 0);
}

TEST_F(StyleGridText, ShowsTheVariantsValues) {
  style.bold = "TRUE";
  style.italic = "False";
  style.strikeOut = "yes";  // neither true nor false: the empty entry
  style.underline = "true";
  style.fontSize = "24";
  style.textColour = wxColour(10, 20, 30);
  style.darkTextColour = wxColour(40, 50, 60);
  style.boxShadowColour = wxColour(1, 2, 3);
  style.boxShadowBlur = 5;
  style.boxShadowOffsetX = -7;
  style.boxShadowOffsetY = 9;
  style.darkShadowColour = wxColour(4, 5, 6);
  style.textShadowColour = wxColour(7, 8, 9);
  style.textShadowBlur = 11;
  style.textShadowOffsetX = 12;
  style.textShadowOffsetY = -13;
  style.darkTextShadowColour = wxColour(14, 15, 16);
  style.strokeColour = wxColour(17, 18, 19);
  style.darkStrokeColour = wxColour(20, 21, 22);
  style.strokeWidth = 3;
  Fill();

  EXPECT_EQ(grid->GetPropertyByName("Bold")->GetValue().GetLong(), 1);
  EXPECT_EQ(grid->GetPropertyByName("Italic")->GetValue().GetLong(), 2);
  EXPECT_EQ(grid->GetPropertyByName("StrikeOut")->GetValue().GetLong(), 0);
  EXPECT_EQ(grid->GetPropertyByName("Underline")->GetValueAsString(), "true");
  EXPECT_EQ(grid->GetPropertyByName("Font Size")->GetValueAsString(), "24");
  EXPECT_EQ(Shown(Row("Text", "Text Color")), wxColour(10, 20, 30));
  EXPECT_EQ(Shown(Row("Text", "Text Color (dark-theme)")), wxColour(40, 50, 60));

  struct Expect {
    const char* category;
    const char* name;
    long number;
  };
  const Expect numbers[] = {{"Shadow", "Shadow Blur", 5},      {"Shadow", "Offset X", -7},
                            {"Shadow", "Offset Y", 9},         {"Text Shadow", "Shadow Blur", 11},
                            {"Text Shadow", "Offset X", 12},   {"Text Shadow", "Offset Y", -13},
                            {"Text Stroke", "Stroke Width", 3}};
  for (const Expect& e : numbers)
    EXPECT_EQ(Row(e.category, e.name)->GetValue().GetLong(), e.number) << e.name;
  EXPECT_EQ(Shown(Row("Shadow", "Shadow Color")), wxColour(1, 2, 3));
  EXPECT_EQ(Shown(Row("Shadow", "Shadow Color (dark-theme)")), wxColour(4, 5, 6));
  EXPECT_EQ(Shown(Row("Text Shadow", "Shadow Color")), wxColour(7, 8, 9));
  EXPECT_EQ(Shown(Row("Text Shadow", "Shadow Color (dark-theme)")), wxColour(14, 15, 16));
  EXPECT_EQ(Shown(Row("Text Stroke", "Stroke Color")), wxColour(17, 18, 19));
  EXPECT_EQ(Shown(Row("Text Stroke", "Stroke Color (dark-theme)")), wxColour(20, 21, 22));
}

TEST_F(StyleGridText, TrueFalseRowsStoreLowerCaseTextOrEmpty) {
  style.bold = "TRUE";
  style.italic = "FALSE";
  Fill();
  wxPGProperty* bold = grid->GetPropertyByName("Bold");
  ASSERT_EQ(bold->GetValue().GetLong(), 1);
  ASSERT_TRUE(Change(bold, 2L));
  EXPECT_EQ(style.bold, "false");
  ASSERT_TRUE(Change(bold, 1L));
  EXPECT_EQ(style.bold, "true");
  ASSERT_TRUE(Change(bold, 0L));
  EXPECT_EQ(style.bold, "");
  EXPECT_EQ(style.italic, "FALSE");  // the other rows keep their text

  // The four rows share one list of the entries "", "true", "false".
  for (const char* name : {"Bold", "Italic", "StrikeOut", "Underline"}) {
    const wxPGChoices& choices = grid->GetPropertyByName(name)->GetChoices();
    ASSERT_EQ(choices.GetCount(), 3u) << name;
    EXPECT_EQ(choices.GetLabel(0), "");
    EXPECT_EQ(choices.GetLabel(1), "true");
    EXPECT_EQ(choices.GetLabel(2), "false");
    EXPECT_EQ(choices.GetId(), grid->GetPropertyByName("Bold")->GetChoices().GetId()) << name;
  }
  struct Case {
    const char* name;
    wxString CStyleValues::*member;
  };
  for (const Case& c : {Case{"Italic", &CStyleValues::italic}, Case{"StrikeOut", &CStyleValues::strikeOut},
                        Case{"Underline", &CStyleValues::underline}}) {
    ASSERT_TRUE(Change(grid->GetPropertyByName(c.name), 1L)) << c.name;
    EXPECT_EQ(style.*c.member, "true") << c.name;
  }
  EXPECT_EQ(style.bold, "");
}

TEST_F(StyleGridText, FontSizeListAndSizesOutsideIt) {
  style.fontSize = "17";
  Fill();
  wxPGProperty* size = grid->GetPropertyByName("Font Size");
  EXPECT_EQ(size->GetValue().GetLong(), 0);
  EXPECT_EQ(style.fontSize, "17");  // kept until the row is changed

  const wxPGChoices& choices = size->GetChoices();
  std::vector<wxString> labels;
  for (unsigned i = 0; i < choices.GetCount(); ++i) {
    labels.push_back(choices.GetLabel(i));
    EXPECT_EQ(choices.GetValue(i), static_cast<int>(i));
  }
  const std::vector<wxString> expected{"",   "6",   "7",   "8",   "9",   "10",  "11",  "12",  "13",
                                       "14", "15",  "16",  "18",  "20",  "22",  "24",  "26",  "28",
                                       "32", "36",  "40",  "48",  "56",  "64",  "72",  "80",  "88",
                                       "96", "104", "112", "120", "128", "136", "144", "152", "160"};
  EXPECT_EQ(labels, expected);

  ASSERT_TRUE(Change(size, 12L));  // "18"
  EXPECT_EQ(style.fontSize, "18");
  ASSERT_TRUE(Change(size, 35L));
  EXPECT_EQ(style.fontSize, "160");
  ASSERT_TRUE(Change(size, 0L));
  EXPECT_EQ(style.fontSize, "");
}

TEST_F(StyleGridText, FontFamilyListComesFromTheInstalledFaces) {
  config->Write("/WebSafeFonts", false);  // every installed face
  wxArrayString faces = wxFontEnumerator::GetFacenames();
  if (faces.empty()) GTEST_SKIP() << "no font installed";
  faces.Sort();
  const wxString face = faces.Last();

  style.fontFamily = "No Such Font Family";
  Fill();
  wxPGProperty* family = grid->GetPropertyByName("Font Family");
  EXPECT_EQ(family->GetValue().GetLong(), 0);
  EXPECT_EQ(style.fontFamily, "No Such Font Family");

  // Ascending, no duplicates, the empty entry first.
  const wxPGChoices& choices = family->GetChoices();
  ASSERT_GE(choices.GetCount(), 2u);
  EXPECT_EQ(choices.GetLabel(0), "");
  for (unsigned i = 2; i < choices.GetCount(); ++i) EXPECT_LT(choices.GetLabel(i - 1), choices.GetLabel(i));
  const int position = choices.Index(face);
  ASSERT_GT(position, 0) << face;

  ASSERT_TRUE(Change(family, static_cast<long>(position)));
  EXPECT_EQ(style.fontFamily, face);

  // A family in the list is shown at its entry; case counts.
  Fill();
  EXPECT_EQ(grid->GetPropertyByName("Font Family")->GetValue().GetLong(), position);
  style.fontFamily = face.Upper() == face ? face.Lower() : face.Upper();
  Fill();
  EXPECT_EQ(grid->GetPropertyByName("Font Family")->GetValue().GetLong(), 0);
  ASSERT_TRUE(Change(grid->GetPropertyByName("Font Family"), 0L));
  EXPECT_EQ(style.fontFamily, "");
}

TEST_F(StyleGridText, WebSafeSettingLimitsTheFontList) {
  Fill();  // the setting is missing: web-safe faces only
  const wxPGChoices& choices = grid->GetPropertyByName("Font Family")->GetChoices();
  for (unsigned i = 1; i < choices.GetCount(); ++i) {
    const wxString name = choices.GetLabel(i);
    EXPECT_FALSE(name.StartsWith("DejaVu")) << name;
    EXPECT_FALSE(name.StartsWith("Liberation")) << name;
  }
}

TEST_F(StyleGridText, MarginAndPaddingOnlyWithAdvancedStyles) {
  style.marginTop = "1px";
  style.marginRight = "2em";
  style.marginBottom = "3%";
  style.marginLeft = "4px";
  style.paddingTop = "5px";
  style.paddingRight = "6px";
  style.paddingBottom = "7px";
  style.paddingLeft = "8px";

  for (long setting : {-1L, 0L}) {
    if (setting >= 0) config->Write("/AdvancedStyles", setting);
    Fill();
    EXPECT_EQ(ChildNames(Category("Text")).back(), "Underline") << setting;
    EXPECT_EQ(grid->GetPropertyByName("Margin"), nullptr);
    EXPECT_EQ(grid->GetPropertyByName("Padding"), nullptr);
  }

  config->Write("/AdvancedStyles", 2L);
  Fill();
  const std::vector<wxString> text = ChildNames(Category("Text"));
  ASSERT_GE(text.size(), 2u);
  EXPECT_EQ(text[text.size() - 3], "Underline");
  EXPECT_EQ(text[text.size() - 2], "Margin");
  EXPECT_EQ(text.back(), "Padding");
  const std::vector<wxString> sides{"top", "right", "bottom", "left"};
  for (const char* name : {"Margin", "Padding"}) {
    wxPGProperty* parent = grid->GetPropertyByName(name);
    ASSERT_NE(parent, nullptr);
    EXPECT_FALSE(parent->IsExpanded()) << name;
    EXPECT_TRUE(parent->HasFlag(wxPG_PROP_READONLY)) << name;
    EXPECT_EQ(ChildNames(parent), sides);
    for (unsigned i = 0; i < parent->GetChildCount(); ++i)
      EXPECT_FALSE(parent->Item(i)->HasFlag(wxPG_PROP_READONLY)) << name << "." << sides[i];
  }
  EXPECT_EQ(grid->GetPropertyByName("Margin.right")->GetValueAsString(), "2em");
  EXPECT_EQ(grid->GetPropertyByName("Padding.bottom")->GetValueAsString(), "7px");
  EXPECT_TRUE(grid->GetPropertyByName("Margin")->GetValueAsString().Contains("3%"));

  // A side is stored exactly as typed; nothing else moves.
  names.clear();
  ASSERT_TRUE(Change(grid->GetPropertyByName("Margin.left"), wxString("auto")));
  // The grid reports the side, then the composed row, which stores nothing.
  EXPECT_EQ(names, (std::vector<wxString>{"Margin.left", "Margin"}));
  EXPECT_EQ(style.marginLeft, "auto");
  EXPECT_EQ(style.marginTop, "1px");
  EXPECT_EQ(style.marginRight, "2em");
  EXPECT_EQ(style.marginBottom, "3%");
  EXPECT_EQ(style.paddingTop, "5px");
  EXPECT_EQ(style.paddingRight, "6px");
  EXPECT_EQ(style.paddingBottom, "7px");
  EXPECT_EQ(style.paddingLeft, "8px");

  struct Case {
    const char* name;
    wxString CStyleValues::*member;
  };
  const Case cases[] = {
      {"Margin.top", &CStyleValues::marginTop},       {"Margin.right", &CStyleValues::marginRight},
      {"Margin.bottom", &CStyleValues::marginBottom}, {"Padding.top", &CStyleValues::paddingTop},
      {"Padding.right", &CStyleValues::paddingRight}, {"Padding.bottom", &CStyleValues::paddingBottom},
      {"Padding.left", &CStyleValues::paddingLeft}};
  for (const Case& c : cases) {
    const wxString typed = wxString(" not|css; ") + c.name;
    ASSERT_TRUE(Change(grid->GetPropertyByName(c.name), typed)) << c.name;
    EXPECT_EQ(style.*c.member, typed) << c.name;
  }
  ASSERT_TRUE(Change(grid->GetPropertyByName("Padding.left"), wxString()));
  EXPECT_EQ(style.paddingLeft, "");
  EXPECT_EQ(style.marginLeft, "auto");
}

TEST_F(StyleGridText, SharedShadowNamesStoreByCategory) {
  style.boxShadowBlur = 4;
  style.textShadowBlur = 6;
  Fill();
  struct Case {
    const char* name;
    wxVariant value;
    std::function<void(const CStyle&, bool textShadow)> check;
  };
  const std::vector<Case> cases{
      {"Shadow Blur", 20L,
       [](const CStyle& s, bool text) {
         EXPECT_EQ(text ? s.textShadowBlur : s.boxShadowBlur, 20);
         EXPECT_EQ(text ? s.boxShadowBlur : s.textShadowBlur, text ? 4 : 6);
       }},
      {"Offset X", -30L,
       [](const CStyle& s, bool text) {
         EXPECT_EQ(text ? s.textShadowOffsetX : s.boxShadowOffsetX, -30);
         EXPECT_EQ(text ? s.boxShadowOffsetX : s.textShadowOffsetX, 0);
       }},
      {"Offset Y", 40L,
       [](const CStyle& s, bool text) {
         EXPECT_EQ(text ? s.textShadowOffsetY : s.boxShadowOffsetY, 40);
         EXPECT_EQ(text ? s.boxShadowOffsetY : s.textShadowOffsetY, 0);
       }},
      {"Shadow Color", WXVARIANT(wxColour(200, 100, 50)),
       [](const CStyle& s, bool text) {
         EXPECT_EQ(text ? s.textShadowColour : s.boxShadowColour, wxColour(200, 100, 50));
         EXPECT_EQ(text ? s.boxShadowColour : s.textShadowColour, wxColour(0, 0, 0));
       }},
      {"Shadow Color (dark-theme)", WXVARIANT(wxColour(9, 99, 199)),
       [](const CStyle& s, bool text) {
         EXPECT_EQ(text ? s.darkTextShadowColour : s.darkShadowColour, wxColour(9, 99, 199));
         EXPECT_FALSE((text ? s.darkShadowColour : s.darkTextShadowColour).IsOk());
       }},
  };
  for (bool text : {true, false}) {
    for (const Case& c : cases) {
      style = CStyle();  // a fresh style each time, so only this change shows
      style.boxShadowBlur = 4;
      style.textShadowBlur = 6;
      ASSERT_TRUE(Change(Row(text ? "Text Shadow" : "Shadow", c.name), c.value)) << c.name;
      c.check(style, text);
    }
  }
}

TEST_F(StyleGridText, ColourRowsSetAndClearOnlyTheirMember) {
  style.textColour = wxColour(1, 1, 1);
  style.darkTextColour = wxColour(2, 2, 2);
  style.strokeColour = wxColour(3, 3, 3);
  style.darkStrokeColour = wxColour(4, 4, 4);
  style.textShadowColour = wxColour(5, 5, 5);
  Fill();

  ASSERT_TRUE(Change(Row("Text Stroke", "Stroke Color (dark-theme)"), WXVARIANT(wxColour(40, 41, 42))));
  EXPECT_EQ(style.darkStrokeColour, wxColour(40, 41, 42));
  EXPECT_EQ(style.strokeColour, wxColour(3, 3, 3));
  ASSERT_TRUE(Change(Row("Text Stroke", "Stroke Color"), WXVARIANT(wxColour(30, 31, 32))));
  EXPECT_EQ(style.strokeColour, wxColour(30, 31, 32));
  EXPECT_EQ(style.darkStrokeColour, wxColour(40, 41, 42));

  ASSERT_TRUE(Change(Row("Text", "Text Color"), WXVARIANT(wxColour(10, 11, 12))));
  EXPECT_EQ(style.textColour, wxColour(10, 11, 12));
  EXPECT_EQ(style.darkTextColour, wxColour(2, 2, 2));

  // A cleared colour is stored as not set; its twins keep theirs.
  struct Case {
    const char* category;
    const char* name;
    wxColour CStyleValues::*member;
  };
  const Case cleared[] = {{"Shadow", "Shadow Color", &CStyleValues::boxShadowColour},
                          {"Text", "Text Color (dark-theme)", &CStyleValues::darkTextColour},
                          {"Text Stroke", "Stroke Color", &CStyleValues::strokeColour}};
  for (const Case& c : cleared) {
    ASSERT_TRUE(ClearInEditor(Row(c.category, c.name))) << c.name;
    EXPECT_FALSE((style.*c.member).IsOk()) << c.name;
    EXPECT_TRUE(Row(c.category, c.name)->IsValueUnspecified()) << c.name;
  }
  EXPECT_EQ(style.textShadowColour, wxColour(5, 5, 5));
  EXPECT_EQ(style.textColour, wxColour(10, 11, 12));
  EXPECT_EQ(style.darkStrokeColour, wxColour(40, 41, 42));
}

TEST_F(StyleGridText, IntegerRowsUseSpinEditorWithinTheirLimits) {
  Fill();
  struct Case {
    const char* category;
    const char* name;
    long min, max;
    int CStyleValues::*member;
  };
  const Case cases[] = {{"Shadow", "Shadow Blur", 0, 99, &CStyleValues::boxShadowBlur},
                        {"Shadow", "Offset X", -99, 99, &CStyleValues::boxShadowOffsetX},
                        {"Shadow", "Offset Y", -99, 99, &CStyleValues::boxShadowOffsetY},
                        {"Text Shadow", "Shadow Blur", 0, 99, &CStyleValues::textShadowBlur},
                        {"Text Shadow", "Offset X", -99, 99, &CStyleValues::textShadowOffsetX},
                        {"Text Shadow", "Offset Y", -99, 99, &CStyleValues::textShadowOffsetY},
                        {"Text Stroke", "Stroke Width", 0, 99, &CStyleValues::strokeWidth}};
  for (const Case& c : cases) {
    wxPGProperty* row = Row(c.category, c.name);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetEditorClass(), wxPGEditor_SpinCtrl) << c.category << " / " << c.name;
    EXPECT_EQ(row->GetAttribute("Min").GetLong(), c.min) << c.category << " / " << c.name;
    EXPECT_EQ(row->GetAttribute("Max").GetLong(), c.max) << c.category << " / " << c.name;
    EXPECT_TRUE(Change(row, c.min));
    EXPECT_EQ(style.*c.member, c.min) << c.name;
    EXPECT_TRUE(Change(row, c.max));
    EXPECT_EQ(style.*c.member, c.max) << c.name;
    // Beyond the limits the grid refuses the value and nothing is stored.
    EXPECT_FALSE(Change(row, c.max + 1));
    EXPECT_FALSE(Change(row, c.min - 1));
    EXPECT_EQ(style.*c.member, c.max) << c.name;
  }
}

TEST_F(StyleGridText, StoreAnswersOnlyForItsOwnRows) {
  CStyle untouched;
  for (const char* name : {"Name", "Background Color", "Border Width", "Cursor", "blur", "Margin", "Text"}) {
    EXPECT_FALSE(stylegrid::StoreText(style, name, wxVariant(wxString("x")))) << name;
  }
  EXPECT_EQ(style.name, untouched.name);
  // A choice position that names no entry is taken but stores nothing.
  style.bold = "True";
  style.fontSize = "12";
  EXPECT_TRUE(stylegrid::StoreText(style, "Bold", wxVariant(7L)));
  EXPECT_TRUE(stylegrid::StoreText(style, "Font Size", wxVariant(-1L)));
  EXPECT_TRUE(stylegrid::StoreText(style, "Font Family", wxVariant(100000L)));
  EXPECT_EQ(style.bold, "True");
  EXPECT_EQ(style.fontSize, "12");
  EXPECT_EQ(style.fontFamily, "");
}

}  // namespace
