// The "Filter" and "Backdrop Filter" rows of the named-style grid in a real
// wxPropertyGrid: values shown from a style, ranges and editors, and changes
// committed through the grid landing in the set of the row's own category.
// The "Filter" rows are keyed by their labels, the backdrop rows by their
// labels prefixed with "Backdrop Filter.".
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/choice.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/frame.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>
#include <wx/spinbutt.h>
#include <wx/translation.h>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/Style.h"
#include "dialogs/AddStyleDlg.h"
#include "dialogs/StyleGrid.h"
#include "support/EventLoop.h"
#include "support/Translations.h"

namespace {

const char* const kLabels[] = {"blur",       "brightness", "contrast", "grayscale",
                               "hue-rotate", "invert",     "saturate", "sepia"};
const int kMax[] = {99, 200, 200, 100, 360, 100, 200, 100};

// A frame holding a grid filled with the filter rows of one style; committed
// changes go through StoreFilters by the row's key, as in the editor.
struct FilterGrid : ::testing::Test {
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "Filters");
  wxPropertyGrid* grid = new wxPropertyGrid(frame, wxID_ANY);
  CStyle style;
  CStyle* target = &style;  // the variant being edited
  int stored = 0;           // StoreFilters answers of true

  void SetUp() override {
    wxTheApp->SetTopWindow(frame);
    // A refused value marks the cell instead of opening a message box.
    grid->SetValidationFailureBehavior(wxPG_VFB_MARK_CELL);
    grid->Bind(wxEVT_PG_CHANGED, [this](wxPropertyGridEvent& event) {
      wxPGProperty* row = event.GetProperty();
      if (stylegrid::StoreFilters(*target, row->GetName(), row->GetValue())) ++stored;
    });
    frame->Show();
  }
  void TearDown() override {
    frame->Destroy();
    loomtest::Pump();
  }
  void Fill() {
    grid->Clear();
    stylegrid::FillFilters(*grid, style);
  }
  wxPGProperty* Category(const char* key) { return grid->GetProperty(key); }
  // The i-th row of a category.
  wxPGProperty* Row(const char* category, int i) {
    wxPGProperty* cat = Category(category);
    return cat && static_cast<unsigned>(i) < cat->GetChildCount() ? cat->Item(i) : nullptr;
  }
};

TEST_F(FilterGrid, NewStyleShowsNeutralValuesInOrderInBothCategories) {
  Fill();
  const std::array<long, 8> neutral{0, 100, 100, 0, 0, 0, 100, 0};
  for (const char* cat : {"Filter", "Backdrop Filter"}) {
    ASSERT_NE(Category(cat), nullptr) << cat;
    EXPECT_TRUE(Category(cat)->IsCategory());
    ASSERT_EQ(Category(cat)->GetChildCount(), 8u) << cat;
    for (int i = 0; i < 8; ++i) {
      wxPGProperty* row = Row(cat, i);
      SCOPED_TRACE(std::string(cat) + " " + kLabels[i]);
      EXPECT_EQ(row->GetName(), std::string(cat) == "Filter" ? wxString(kLabels[i])
                                                             : "Backdrop Filter." + wxString(kLabels[i]));
      EXPECT_EQ(row->GetLabel(), kLabels[i]);
      EXPECT_TRUE(wxDynamicCast(row, wxIntProperty));
      EXPECT_EQ(row->GetValue().GetLong(), neutral[i]);
      EXPECT_TRUE(row->GetHelpString().empty());
      EXPECT_TRUE(row->IsEnabled());
      EXPECT_TRUE(row->IsVisible());
    }
  }
  // The two categories are the whole grid, in this order.
  wxPropertyGridIterator it = grid->GetIterator(wxPG_ITERATE_CATEGORIES);
  ASSERT_FALSE(it.AtEnd());
  EXPECT_EQ(it.GetProperty(), Category("Filter"));
  ++it;
  ASSERT_FALSE(it.AtEnd());
  EXPECT_EQ(it.GetProperty(), Category("Backdrop Filter"));
  ++it;
  EXPECT_TRUE(it.AtEnd());
}

TEST_F(FilterGrid, RowsShowStoredValuesEvenOutsideTheirRange) {
  style.filter = {1, 2, 3, 4, 5, 6, 7, 8};
  style.backdropFilter = {11, 12, 13, 14, 15, 16, 17, 500};
  Fill();
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(Row("Filter", i)->GetValue().GetLong(), style.filter[i]) << kLabels[i];
    EXPECT_EQ(Row("Backdrop Filter", i)->GetValue().GetLong(), style.backdropFilter[i]) << kLabels[i];
  }
  EXPECT_EQ(style.backdropFilter[7], 500);  // shown, not clamped
}

TEST_F(FilterGrid, EveryRowHasSpinEditorAndItsOwnRange) {
  Fill();
  for (const char* cat : {"Filter", "Backdrop Filter"})
    for (int i = 0; i < 8; ++i) {
      wxPGProperty* row = Row(cat, i);
      SCOPED_TRACE(std::string(cat) + " " + kLabels[i]);
      EXPECT_EQ(row->GetEditorClass(), wxPGEditor_SpinCtrl);
      EXPECT_EQ(row->GetAttribute(wxPG_ATTR_MIN).GetLong(), 0);
      EXPECT_EQ(row->GetAttribute(wxPG_ATTR_MAX).GetLong(), kMax[i]);
      EXPECT_TRUE(row->GetAttribute(wxPG_ATTR_SPINCTRL_STEP).IsNull());
    }
}

TEST_F(FilterGrid, ChangeLandsInTheSetOfTheRowsCategoryOnly) {
  for (const char* cat : {"Filter", "Backdrop Filter"})
    for (int i = 0; i < 8; ++i) {
      SCOPED_TRACE(std::string(cat) + " " + kLabels[i]);
      style = CStyle();
      const CStyle before = style;
      Fill();
      const long value = kMax[i] - 1;  // in range and never the neutral value
      ASSERT_TRUE(grid->ChangePropertyValue(Row(cat, i), value));
      std::array<int, 8> filter = before.filter, backdrop = before.backdropFilter;
      (std::string(cat) == "Filter" ? filter : backdrop)[i] = value;
      EXPECT_EQ(style.filter, filter);
      EXPECT_EQ(style.backdropFilter, backdrop);
      // The twin row in the other category still shows its own value.
      const char* other = std::string(cat) == "Filter" ? "Backdrop Filter" : "Filter";
      EXPECT_EQ(Row(other, i)->GetValue().GetLong(), before.filter[i]);
    }
  EXPECT_EQ(stored, 16);
}

TEST_F(FilterGrid, BackdropBrightnessAndBackToNeutral) {
  Fill();
  // The backdrop row, by its key.
  ASSERT_TRUE(grid->ChangePropertyValue("Backdrop Filter.brightness", 150L));
  EXPECT_EQ(style.backdropFilter[1], 150);
  EXPECT_EQ(style.filter[1], 100);
  EXPECT_EQ(Row("Filter", 1)->GetValue().GetLong(), 100);

  ASSERT_TRUE(grid->ChangePropertyValue(Row("Filter", 6), 40L));
  EXPECT_EQ(style.filter[6], 40);
  ASSERT_TRUE(grid->ChangePropertyValue(Row("Filter", 6), 100L));
  EXPECT_EQ(style.filter[6], 100);  // stored though neutral
  EXPECT_EQ(style.backdropFilter[6], 100);
}

TEST_F(FilterGrid, GridRefusesValuesOutsideTheRange) {
  struct Case {
    int row;
    long value;
    bool accepted;
  };
  const Case cases[] = {
      {0, 99, true},  {0, 100, false}, {0, -1, false}, {4, 360, true},  {4, 361, false},
      {1, 200, true}, {1, 201, false}, {3, 0, true},   {7, 101, false},
  };
  for (const char* cat : {"Filter", "Backdrop Filter"})
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(cat) + " " + kLabels[c.row] + " " + std::to_string(c.value));
      style = CStyle();
      Fill();
      const CStyle before = style;
      EXPECT_EQ(grid->ChangePropertyValue(Row(cat, c.row), c.value), c.accepted);
      auto& set = std::string(cat) == "Filter" ? style.filter : style.backdropFilter;
      EXPECT_EQ(set[c.row],
                c.accepted ? c.value
                           : (std::string(cat) == "Filter" ? before.filter : before.backdropFilter)[c.row]);
    }
}

TEST_F(FilterGrid, SpinButtonStopsAtTheEndsOfTheRange) {
  style.filter[0] = 98;           // blur
  style.backdropFilter[4] = 359;  // hue-rotate
  style.backdropFilter[5] = 1;    // invert
  Fill();
  struct Case {
    const char* cat;
    int row;
    wxEventType step;
    int expected;
  };
  const Case cases[] = {
      {"Filter", 0, wxEVT_SCROLL_LINEUP, 99},
      {"Backdrop Filter", 4, wxEVT_SCROLL_LINEUP, 360},
      {"Backdrop Filter", 5, wxEVT_SCROLL_LINEDOWN, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.cat) + " " + kLabels[c.row]);
    wxPGProperty* row = Row(c.cat, c.row);
    ASSERT_TRUE(grid->SelectProperty(row, true));
    loomtest::Pump();
    auto* spin = wxDynamicCast(grid->GetEditorControlSecondary(), wxSpinButton);
    ASSERT_NE(spin, nullptr);
    for (int n = 0; n < 3; ++n) {  // three steps; only the first may move
      wxSpinEvent step(c.step, spin->GetId());
      step.SetEventObject(spin);
      spin->GetEventHandler()->ProcessEvent(step);
      loomtest::Pump();
    }
    grid->CommitChangesFromEditor();
    loomtest::Pump();
    EXPECT_EQ(row->GetValue().GetLong(), c.expected);
    auto& set = std::string(c.cat) == "Filter" ? style.filter : style.backdropFilter;
    EXPECT_EQ(set[c.row], c.expected);
  }
}

TEST(StyleGridFiltersStore, OnlyItsOwnNamesAndTheLowBitsOfTheValue) {
  CStyle style;
  const CStyle before = style;
  // Names of other groups and categories are not ours.
  for (const char* name : {"Filter", "Backdrop Filter", "Blur", "Shadow Blur", "Name", ""})
    EXPECT_FALSE(stylegrid::StoreFilters(style, name, wxVariant(5L))) << name;
  EXPECT_EQ(style.filter, before.filter);

  // The backdrop rows' keys carry their category.
  EXPECT_TRUE(stylegrid::StoreFilters(style, "Backdrop Filter.sepia", wxVariant(7L)));
  EXPECT_EQ(style.backdropFilter[7], 7);
  EXPECT_TRUE(stylegrid::StoreFilters(style, "sepia", wxVariant(-3L)));
  EXPECT_EQ(style.filter[7], -3);  // nothing clamped

  // A 64-bit grid value keeps its low 32 bits.
  EXPECT_TRUE(stylegrid::StoreFilters(style, "invert", wxVariant(wxLongLong(0x100000005LL))));
  EXPECT_EQ(style.filter[5], 5);
  EXPECT_TRUE(stylegrid::StoreFilters(style, "invert", wxVariant(wxLongLong(0xFFFFFFFFLL))));
  EXPECT_EQ(style.filter[5], -1);

  // An emptied or non-numeric value stores nothing.
  const CStyle kept = style;
  EXPECT_TRUE(stylegrid::StoreFilters(style, "blur", wxVariant()));
  EXPECT_TRUE(stylegrid::StoreFilters(style, "blur", wxVariant(wxString("12"))));
  EXPECT_EQ(style.filter, kept.filter);
  EXPECT_EQ(style.backdropFilter, kept.backdropFilter);
}

TEST_F(FilterGrid, VariantOfABreakpointChangesAlone) {
  for (int width : {768, 480}) {
    style.responsiveStyles.push_back(std::make_unique<CResponsiveStyle>());
    style.responsiveStyles.back()->breakpointWidth = width;
  }
  style.responsiveStyles[0]->filter[2] = 120;
  target = style.responsiveStyles[0].get();
  grid->Clear();
  stylegrid::FillFilters(*grid, *target);
  EXPECT_EQ(Row("Filter", 2)->GetValue().GetLong(), 120);

  ASSERT_TRUE(grid->ChangePropertyValue(Row("Filter", 3), 60L));
  ASSERT_TRUE(grid->ChangePropertyValue(Row("Backdrop Filter", 0), 4L));
  const CStyle neutral;
  EXPECT_EQ(style.responsiveStyles[0]->filter, (std::array<int, 8>{0, 100, 120, 60, 0, 0, 100, 0}));
  EXPECT_EQ(style.responsiveStyles[0]->backdropFilter, (std::array<int, 8>{4, 100, 100, 0, 0, 0, 100, 0}));
  EXPECT_EQ(style.filter, neutral.filter);
  EXPECT_EQ(style.backdropFilter, neutral.backdropFilter);
  EXPECT_EQ(style.responsiveStyles[1]->filter, neutral.filter);
  EXPECT_EQ(style.responsiveStyles[1]->backdropFilter, neutral.backdropFilter);
}

TEST_F(FilterGrid, TranslatedLabelsKeepUntranslatedKeys) {
  if (wxTranslations::Get()) GTEST_SKIP() << "translations already installed";
  loomtest::CTestTranslations french({{"Filter", "Filtre"},
                                      {"Backdrop Filter", "Filtre d'arri\xc3\xa8re-plan"},
                                      {"blur", "flou"},
                                      {"brightness", "luminosit\xc3\xa9"}});
  ASSERT_TRUE(french.Installed());
  ASSERT_EQ(stylegrid::Label("blur"), "flou");

  Fill();
  ASSERT_NE(Category("Filter"), nullptr);
  EXPECT_EQ(Category("Filter")->GetLabel(), "Filtre");
  EXPECT_EQ(Category("Backdrop Filter")->GetLabel(), wxString::FromUTF8("Filtre d'arri\xc3\xa8re-plan"));
  EXPECT_EQ(Category("Backdrop Filter")->GetName(), "Backdrop Filter");
  EXPECT_EQ(Row("Filter", 0)->GetLabel(), "flou");
  EXPECT_EQ(Row("Filter", 0)->GetName(), "blur");
  EXPECT_EQ(Row("Backdrop Filter", 1)->GetName(), "Backdrop Filter.brightness");
  EXPECT_EQ(Row("Backdrop Filter", 1)->GetLabel(), wxString::FromUTF8("luminosit\xc3\xa9"));
  EXPECT_EQ(Row("Filter", 2)->GetName(), "contrast");  // untranslated labels stay English

  ASSERT_TRUE(grid->ChangePropertyValue(Row("Filter", 0), 7L));
  ASSERT_TRUE(grid->ChangePropertyValue(Row("Backdrop Filter", 1), 150L));
  ASSERT_TRUE(grid->ChangePropertyValue(Row("Filter", 2), 90L));
  EXPECT_EQ(style.filter, (std::array<int, 8>{7, 100, 90, 0, 0, 0, 100, 0}));
  EXPECT_EQ(style.backdropFilter, (std::array<int, 8>{0, 150, 100, 0, 0, 0, 100, 0}));
  // The key names the row whatever the language; the translated label does not.
  EXPECT_FALSE(stylegrid::StoreFilters(style, "flou", wxVariant(3L)));
  EXPECT_TRUE(stylegrid::StoreFilters(style, "blur", wxVariant(3L)));
  EXPECT_EQ(style.filter[0], 3);
}

// Filling raises no assertion (no two rows share a name, so the grid's own
// duplicate-name check has nothing to say) and leaves the handler alone.
int g_asserts = 0;
void CountAssert(const wxString&, int, const wxString&, const wxString&, const wxString&) { ++g_asserts; }

TEST_F(FilterGrid, FillingLeavesTheAssertionHandlerAsItWas) {
  g_asserts = 0;
  const wxAssertHandler_t before = wxSetAssertHandler(CountAssert);
  Fill();
  EXPECT_EQ(g_asserts, 0);
  wxFAIL_MSG("after filling");
  EXPECT_EQ(g_asserts, 1);
  EXPECT_EQ(wxSetAssertHandler(before), &CountAssert);
}

// Through the editor itself: a variant of a breakpoint chosen, filter rows
// changed by a commit and by a paste, each landing in that variant's set of
// the row's category.
TEST(StyleGridFiltersInEditor, BreakpointVariantAndPaste) {
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "Main");
  wxTheApp->SetTopWindow(frame);
  {
    CAddStyleDlg dlg(frame, wxID_ANY, "Style");
    dlg.m_style.name = "box";
    for (int width : {1024, 768}) {
      auto v = std::make_unique<CResponsiveStyle>();
      v->name = "box";
      v->breakpointWidth = width;
      v->filter[4] = width == 768 ? 45 : 0;
      dlg.m_style.responsiveStyles.push_back(std::move(v));
    }
    dlg.InitControls();
    wxChoice& choice = *dlg.GetBreakpointChoice();
    const int item = choice.FindString("768", true);
    ASSERT_NE(item, wxNOT_FOUND);
    choice.SetSelection(item);
    wxCommandEvent chosen(wxEVT_CHOICE, CAddStyleDlg::kBreakpointChoiceId);
    chosen.SetInt(item);
    chosen.SetEventObject(&choice);
    choice.GetEventHandler()->ProcessEvent(chosen);
    ASSERT_EQ(dlg.GetCurrentStyle(), dlg.m_style.responsiveStyles[1].get());

    wxPropertyGrid& grid = *dlg.GetPropertyGrid();
    auto row = [&grid](const char* category, int i) {
      wxPGProperty* cat = grid.GetProperty(category);
      return cat ? cat->Item(i) : nullptr;
    };
    // The filter categories end the grid.
    std::vector<wxPGProperty*> categories;
    for (auto it = grid.GetIterator(wxPG_ITERATE_CATEGORIES); !it.AtEnd(); ++it)
      categories.push_back(it.GetProperty());
    ASSERT_GE(categories.size(), 2u);
    EXPECT_EQ(categories[categories.size() - 2], grid.GetProperty("Filter"));
    EXPECT_EQ(categories.back(), grid.GetProperty("Backdrop Filter"));
    EXPECT_EQ(categories.back()->GetChildCount(), 8u);

    ASSERT_NE(row("Filter", 4), nullptr);
    EXPECT_EQ(row("Filter", 4)->GetValue().GetLong(), 45);
    ASSERT_TRUE(grid.ChangePropertyValue(row("Backdrop Filter", 1), 150L));

    ASSERT_TRUE(wxTheClipboard->Open());
    wxTheClipboard->SetData(new wxTextDataObject("60"));
    wxTheClipboard->Close();
    ASSERT_TRUE(dlg.PasteRowValue(row("Filter", 3)));

    const CStyle neutral;
    const CResponsiveStyle& edited = *dlg.m_style.responsiveStyles[1];
    EXPECT_EQ(edited.filter, (std::array<int, 8>{0, 100, 100, 60, 45, 0, 100, 0}));
    EXPECT_EQ(edited.backdropFilter, (std::array<int, 8>{0, 150, 100, 0, 0, 0, 100, 0}));
    EXPECT_EQ(dlg.m_style.filter, neutral.filter);
    EXPECT_EQ(dlg.m_style.backdropFilter, neutral.backdropFilter);
    EXPECT_EQ(dlg.m_style.responsiveStyles[0]->filter, neutral.filter);
    EXPECT_EQ(dlg.m_style.responsiveStyles[0]->backdropFilter, neutral.backdropFilter);
  }
  wxTheApp->SetTopWindow(nullptr);
  frame->Destroy();
  loomtest::Pump();
}

}  // namespace
