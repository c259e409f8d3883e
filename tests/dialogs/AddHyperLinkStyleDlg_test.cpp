// The link style editor in a real wxApp: it shows the style it was given one
// state at a time, every control writes into its own copy at once, the caller
// takes name and style back only after OK, the near-white "no background"
// colour, the preview rows, the custom CSS editor and the "|" in names.
#include "dialogs/AddHyperLinkStyleDlg.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/generic/stattextg.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>
#include <wx/textdlg.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <functional>
#include <memory>
#include <vector>

#include "controls/ColourPicker.h"
#include "support/DialogScripts.h"

namespace {

using loomtest::CDialogScripts;
using Dlg = CAddHyperLinkStyleDlg;

// --- Driving the controls as the user does --------------------------------

void Choose(wxChoice* choice, int index) {
  choice->SetSelection(index);
  wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
  event.SetInt(index);
  event.SetString(choice->GetString(index));
  event.SetEventObject(choice);
  choice->GetEventHandler()->ProcessEvent(event);
}

void Click(wxCheckBox* check, bool value) {
  check->SetValue(value);
  wxCommandEvent event(wxEVT_CHECKBOX, check->GetId());
  event.SetInt(value ? 1 : 0);
  event.SetEventObject(check);
  check->GetEventHandler()->ProcessEvent(event);
}

void Spin(wxSpinCtrl* spin, int value) {
  spin->SetValue(value);
  wxSpinEvent event(wxEVT_SPINCTRL, spin->GetId());
  event.SetPosition(spin->GetValue());
  event.SetEventObject(spin);
  spin->GetEventHandler()->ProcessEvent(event);
}

void LeftDown(wxWindow* window) {
  wxMouseEvent event(wxEVT_LEFT_DOWN);
  event.SetEventObject(window);
  event.SetId(window->GetId());
  window->GetEventHandler()->ProcessEvent(event);
}

// --- Styles ----------------------------------------------------------------

// A style whose four states differ in every field the dialog edits.
CHyperLinkStyle SampleStyle() {
  CHyperLinkStyle style;
  style.m_name = "nav";
  for (int i = 0; i < kHyperLinkStateCount; ++i) {
    style.m_color[i] = wxColour(10 + i, 20 + i, 30 + i);
    style.m_backgroundColor[i] = wxColour(100 + i, 110 + i, 120 + i);
    style.m_bold[i] = i % 2 == 0;
    style.m_italic[i] = i == 1;
    style.m_underline[i] = i != 2;
    style.m_shadowColor[i] = wxColour(200, 0, i);
    style.m_shadowOpacity[i] = 50 + i;
    style.m_shadowOffsetX[i] = -3 - i;
    style.m_shadowOffsetY[i] = 4 + i;
    style.m_blur[i] = 7 + i;
  }
  style.m_backgroundColor[2] = wxColour();  // the active state has no background
  style.m_transition = kLinkEffectDoubleLine;
  style.m_duration = 450;
  style.m_timing = 3;
  style.m_lineWidth = "3|4";
  style.m_reverseTransition = true;
  return style;
}

// Colours compare with their alpha and validity.
void ExpectSameStyle(const CHyperLinkStyle& a, const CHyperLinkStyle& b) {
  EXPECT_EQ(a.m_name, b.m_name);
  for (int i = 0; i < kHyperLinkStateCount; ++i) {
    SCOPED_TRACE(testing::Message() << "state " << i);
    EXPECT_EQ(a.m_color[i], b.m_color[i]);
    EXPECT_EQ(a.m_backgroundColor[i].IsOk(), b.m_backgroundColor[i].IsOk());
    EXPECT_EQ(a.m_backgroundColor[i], b.m_backgroundColor[i]);
    EXPECT_EQ(a.m_bold[i], b.m_bold[i]);
    EXPECT_EQ(a.m_italic[i], b.m_italic[i]);
    EXPECT_EQ(a.m_underline[i], b.m_underline[i]);
    EXPECT_EQ(a.m_shadowColor[i], b.m_shadowColor[i]);
    EXPECT_EQ(a.m_shadowOpacity[i], b.m_shadowOpacity[i]);
    EXPECT_EQ(a.m_shadowOffsetX[i], b.m_shadowOffsetX[i]);
    EXPECT_EQ(a.m_shadowOffsetY[i], b.m_shadowOffsetY[i]);
    EXPECT_EQ(a.m_blur[i], b.m_blur[i]);
  }
  EXPECT_EQ(a.m_customCss, b.m_customCss);
  EXPECT_EQ(a.m_transition, b.m_transition);
  EXPECT_EQ(a.m_duration, b.m_duration);
  EXPECT_EQ(a.m_timing, b.m_timing);
  EXPECT_EQ(a.m_lineWidth, b.m_lineWidth);
  EXPECT_EQ(a.m_reverseTransition, b.m_reverseTransition);
}

// A dialog filled the way the link style panel fills it.
std::unique_ptr<Dlg> OpenOn(const wxString& name, const CHyperLinkStyle& style) {
  auto dlg = std::make_unique<Dlg>(nullptr, wxID_ANY, "Edit Link Style");
  dlg->m_styleName = name;
  dlg->m_style = style;
  dlg->LoadStyle();
  return dlg;
}

// The panel's whole round: fill, show modally, copy back only after OK.
int EditModally(wxString& name, CHyperLinkStyle& style, std::vector<CDialogScripts::Script> scripts) {
  CDialogScripts driver(std::move(scripts));
  auto dlg = OpenOn(name, style);
  const int result = dlg->ShowModal();
  if (result == wxID_OK) {
    name = dlg->m_styleName;
    style = dlg->m_style;
    style.m_name = dlg->m_styleName;
  }
  return result;
}

// --- Construction and showing ----------------------------------------------

TEST(AddHyperLinkStyleDlg, DefaultConstructionMakesNoWindowAndRegistersTheClass) {
  Dlg bare;
  EXPECT_EQ(bare.GetHandle(), nullptr);
  EXPECT_TRUE(bare.m_styleName.empty());
  EXPECT_FALSE(bare.m_isBold || bare.m_isItalic || bare.m_isUnderlined);
  EXPECT_EQ(bare.GetStateChoice(), nullptr);
  EXPECT_EQ(bare.GetShownState(), -1);
  bare.LoadStyle();  // no controls: nothing happens
  ExpectSameStyle(bare.m_style, CHyperLinkStyle());

  std::unique_ptr<wxObject> made(wxCreateDynamicObject("CAddHyperLinkStyleDlg"));
  ASSERT_NE(made, nullptr);
  EXPECT_NE(dynamic_cast<Dlg*>(made.get()), nullptr);
}

TEST(AddHyperLinkStyleDlg, BuildsTheControlsWithTheirItemsAndRanges) {
  Dlg dlg(nullptr);
  EXPECT_TRUE(dlg.HasExtraStyle(wxWS_EX_BLOCK_EVENTS));
  const auto items = [](wxChoice* c) {
    std::vector<wxString> out;
    for (unsigned i = 0; i < c->GetCount(); ++i) out.push_back(c->GetString(i));
    return out;
  };
  EXPECT_EQ(items(dlg.GetStateChoice()),
            (std::vector<wxString>{"Link", "Visited Link", "Active Link", "Hover Link"}));
  EXPECT_EQ(dlg.GetStateChoice()->GetSelection(), 0);
  EXPECT_EQ(items(dlg.GetTransitionChoice()),
            (std::vector<wxString>{"Default", "Slide from Bottom", "Slide from Center", "Slide from Left",
                                   "Slide from Right", "Fade from Bottom", "Fade from Top", "Double Line",
                                   "Dots"}));
  EXPECT_EQ(items(dlg.GetTimingChoice()),
            (std::vector<wxString>{"linear", "ease", "ease-in", "ease-out", "ease-in-out"}));
  struct Range {
    wxSpinCtrl* spin;
    int min, max;
  };
  for (const Range& r : {Range{dlg.GetBlurSpin(), 0, 100}, Range{dlg.GetOffsetXSpin(), -99, 99},
                         Range{dlg.GetOffsetYSpin(), -99, 99}, Range{dlg.GetDurationSpin(), 0, 32000}}) {
    EXPECT_EQ(r.spin->GetMin(), r.min);
    EXPECT_EQ(r.spin->GetMax(), r.max);
    EXPECT_EQ(r.spin->GetValue(), 0);
  }
  for (int i = 0; i < kHyperLinkStateCount; ++i)
    EXPECT_EQ(dlg.GetPreviewSample(i)->GetLabel(), Dlg::PreviewSampleText());
  EXPECT_EQ(dlg.GetPreviewSample(4), nullptr);
  EXPECT_NE(dlg.FindWindow(wxID_OK), nullptr);
  EXPECT_NE(dlg.FindWindow(wxID_CANCEL), nullptr);
  EXPECT_EQ(dlg.GetMinSize(), dlg.GetSize());
}

TEST(AddHyperLinkStyleDlg, LoadStyleDrawsAllFourStatesAndShowsTheFirst) {
  const CHyperLinkStyle style = SampleStyle();
  auto dlg = OpenOn("nav", style);
  for (int i = 0; i < kHyperLinkStateCount; ++i) {
    SCOPED_TRACE(testing::Message() << "state " << i);
    wxGenericStaticText* sample = dlg->GetPreviewSample(i);
    EXPECT_EQ(sample->GetForegroundColour(), style.m_color[i]);
    if (style.m_backgroundColor[i].IsOk())
      EXPECT_EQ(sample->GetBackgroundColour(), style.m_backgroundColor[i]);
    else
      EXPECT_FALSE(sample->UseBackgroundColour());
    const wxFont font = sample->GetFont();
    EXPECT_EQ(font.GetNumericWeight(), style.m_bold[i] ? 700 : 400);
    EXPECT_EQ(font.GetUnderlined(), style.m_underline[i]);
    EXPECT_EQ(font.GetStyle(), style.m_italic[i] ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL);
  }
  EXPECT_EQ(dlg->GetShownState(), 0);
  EXPECT_EQ(dlg->GetNameText()->GetValue(), "nav");
  EXPECT_EQ(dlg->GetColorPicker()->GetColour(), style.m_color[0]);
  EXPECT_EQ(dlg->GetBackgroundPicker()->GetColour(), style.m_backgroundColor[0]);
  EXPECT_EQ(dlg->GetShadowColorPicker()->GetColour(), style.m_shadowColor[0]);
  EXPECT_TRUE(dlg->GetBoldCheck()->GetValue());
  EXPECT_FALSE(dlg->GetItalicCheck()->GetValue());
  EXPECT_TRUE(dlg->GetUnderlineCheck()->GetValue());
  EXPECT_EQ(dlg->GetBlurSpin()->GetValue(), 7);
  EXPECT_EQ(dlg->GetOffsetXSpin()->GetValue(), -3);
  EXPECT_EQ(dlg->GetOffsetYSpin()->GetValue(), 4);
  EXPECT_EQ(dlg->GetTransitionChoice()->GetSelection(), kLinkEffectDoubleLine);
  EXPECT_EQ(dlg->GetTimingChoice()->GetSelection(), 3);
  EXPECT_EQ(dlg->GetDurationSpin()->GetValue(), 450);
  EXPECT_EQ(dlg->GetLineWidthText()->GetValue(), "3|4");
  EXPECT_TRUE(dlg->GetLineWidthText()->IsEnabled());
  // Loading wrote the shown values back through the handlers: nothing moved.
  ExpectSameStyle(dlg->m_style, style);

  // The state without a background shows the near-white stand-in.
  Choose(dlg->GetStateChoice(), 2);
  EXPECT_EQ(dlg->GetBackgroundPicker()->GetColour(), Dlg::NoBackgroundColour());
  EXPECT_EQ(dlg->GetColorPicker()->GetColour(), style.m_color[2]);
  EXPECT_FALSE(dlg->GetUnderlineCheck()->GetValue());
  EXPECT_EQ(dlg->GetBlurSpin()->GetValue(), 9);
  ExpectSameStyle(dlg->m_style, style);
}

// --- The background --------------------------------------------------------

TEST(AddHyperLinkStyleDlg, OnlyTheExactNearWhiteTakesTheBackgroundAway) {
  struct Case {
    wxColour picked;
    bool keepsBackground;
  };
  const Case cases[] = {
      {wxColour(254, 254, 254, 255), false},
      {wxColour(255, 255, 255), true},       // white is a real background
      {wxColour(254, 254, 254, 128), true},  // the alpha counts too
      {wxColour(254, 254, 253), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picked.GetAsString(wxC2S_CSS_SYNTAX));
    auto dlg = OpenOn("s", SampleStyle());
    Choose(dlg->GetStateChoice(), 1);
    dlg->GetBackgroundPicker()->SetColour(c.picked);
    EXPECT_EQ(dlg->m_style.m_backgroundColor[1].IsOk(), c.keepsBackground);
    EXPECT_EQ(dlg->GetPreviewSample(1)->UseBackgroundColour(), c.keepsBackground);
    if (c.keepsBackground) {
      EXPECT_EQ(dlg->m_style.m_backgroundColor[1], c.picked);
      EXPECT_EQ(dlg->GetPreviewSample(1)->GetBackgroundColour(), c.picked);
    }
    // The other states keep theirs.
    EXPECT_EQ(dlg->m_style.m_backgroundColor[0], SampleStyle().m_backgroundColor[0]);
    EXPECT_EQ(dlg->m_style.m_backgroundColor[3], SampleStyle().m_backgroundColor[3]);
  }
}

TEST(AddHyperLinkStyleDlg, TransparentClearsTheShownStatesBackground) {
  CHyperLinkStyle style = SampleStyle();
  style.m_backgroundColor[3] = *wxRED;
  wxString name = "nav";
  const int result =
      EditModally(name, style, {[](wxDialog& d) {
                    auto& dlg = dynamic_cast<Dlg&>(d);
                    LeftDown(dlg.GetPreviewSample(3));
                    loomtest::PressButton(dlg, Dlg::kTransparentId);
                    EXPECT_EQ(dlg.GetBackgroundPicker()->GetColour(), Dlg::NoBackgroundColour());
                    EXPECT_FALSE(dlg.GetPreviewSample(3)->UseBackgroundColour());
                    return wxID_OK;
                  }});
  EXPECT_EQ(result, wxID_OK);
  EXPECT_FALSE(style.m_backgroundColor[3].IsOk());
  EXPECT_TRUE(style.m_backgroundColor[0].IsOk());
}

TEST(AddHyperLinkStyleDlg, OkWithoutChangesHandsTheStyleBackAsItCame) {
  const CHyperLinkStyle original = SampleStyle();  // the active state has no background
  CHyperLinkStyle style = original;
  wxString name = "nav";
  const int result = EditModally(name, style, {[](wxDialog& d) {
                                   auto& dlg = dynamic_cast<Dlg&>(d);
                                   // Walking through the states loads each into the controls.
                                   for (int i : {3, 2, 1, 0}) Choose(dlg.GetStateChoice(), i);
                                   return wxID_OK;
                                 }});
  EXPECT_EQ(result, wxID_OK);
  EXPECT_EQ(name, "nav");
  ExpectSameStyle(style, original);
}

// --- The preview -----------------------------------------------------------

TEST(AddHyperLinkStyleDlg, ClickingASampleShowsItsState) {
  const CHyperLinkStyle style = SampleStyle();
  auto dlg = OpenOn("nav", style);
  LeftDown(dlg->GetPreviewSample(3));
  EXPECT_EQ(dlg->GetStateChoice()->GetSelection(), 3);
  EXPECT_EQ(dlg->GetColorPicker()->GetColour(), style.m_color[3]);
  EXPECT_EQ(dlg->GetOffsetYSpin()->GetValue(), 7);
  LeftDown(dlg->GetPreviewSample(2));
  EXPECT_EQ(dlg->GetStateChoice()->GetSelection(), 2);
  EXPECT_EQ(dlg->GetBackgroundPicker()->GetColour(), Dlg::NoBackgroundColour());

  // A row's label is no sample: clicking it changes nothing.
  wxWindow* label = nullptr;
  for (wxWindow* child : dlg->GetPreviewSample(0)->GetParent()->GetChildren())
    if (child->GetLabel() == "Hover Link:") label = child;
  ASSERT_NE(label, nullptr);
  LeftDown(label);
  EXPECT_EQ(dlg->GetStateChoice()->GetSelection(), 2);
  ExpectSameStyle(dlg->m_style, style);
}

TEST(AddHyperLinkStyleDlg, FlagsChangeOnlyTheShownStateAndItsSample) {
  CHyperLinkStyle style;  // defaults: nothing bold or italic, all underlined
  auto dlg = OpenOn("s", style);
  Choose(dlg->GetStateChoice(), 1);
  std::vector<wxFont> before;
  for (int i = 0; i < kHyperLinkStateCount; ++i) before.push_back(dlg->GetPreviewSample(i)->GetFont());

  Click(dlg->GetBoldCheck(), true);
  Click(dlg->GetItalicCheck(), true);
  Click(dlg->GetUnderlineCheck(), false);
  for (int i = 0; i < kHyperLinkStateCount; ++i) {
    SCOPED_TRACE(testing::Message() << "state " << i);
    const bool shown = i == 1;
    EXPECT_EQ(dlg->m_style.m_bold[i], shown);
    EXPECT_EQ(dlg->m_style.m_italic[i], shown);
    EXPECT_EQ(dlg->m_style.m_underline[i], !shown);
    const wxFont font = dlg->GetPreviewSample(i)->GetFont();
    if (shown) {
      EXPECT_EQ(font.GetNumericWeight(), 700);
      EXPECT_EQ(font.GetStyle(), wxFONTSTYLE_ITALIC);
      EXPECT_FALSE(font.GetUnderlined());
    } else {
      EXPECT_EQ(font, before[i]);
    }
  }
  Click(dlg->GetBoldCheck(), false);
  EXPECT_FALSE(dlg->m_style.m_bold[1]);
  EXPECT_EQ(dlg->GetPreviewSample(1)->GetFont().GetNumericWeight(), 400);
}

TEST(AddHyperLinkStyleDlg, ColoursAndShadowGoIntoTheShownState) {
  const CHyperLinkStyle style = SampleStyle();
  auto dlg = OpenOn("nav", style);
  Choose(dlg->GetStateChoice(), 3);
  struct Look {
    wxColour fg, bg;
    wxFont font;
  };
  std::vector<Look> before;
  for (int i = 0; i < kHyperLinkStateCount; ++i) {
    wxGenericStaticText* s = dlg->GetPreviewSample(i);
    before.push_back({s->GetForegroundColour(), s->GetBackgroundColour(), s->GetFont()});
  }
  // The shadow is not previewed: no sample changes.
  Spin(dlg->GetBlurSpin(), 55);
  Spin(dlg->GetOffsetXSpin(), -99);
  Spin(dlg->GetOffsetYSpin(), 99);
  dlg->GetShadowColorPicker()->SetColour(wxColour(1, 2, 3));
  for (int i = 0; i < kHyperLinkStateCount; ++i) {
    wxGenericStaticText* s = dlg->GetPreviewSample(i);
    EXPECT_EQ(s->GetForegroundColour(), before[i].fg);
    EXPECT_EQ(s->GetBackgroundColour(), before[i].bg);
    EXPECT_EQ(s->GetFont(), before[i].font);
  }
  EXPECT_EQ(dlg->m_style.m_blur[3], 55);
  EXPECT_EQ(dlg->m_style.m_shadowOffsetX[3], -99);
  EXPECT_EQ(dlg->m_style.m_shadowOffsetY[3], 99);
  EXPECT_EQ(dlg->m_style.m_shadowColor[3], wxColour(1, 2, 3));

  dlg->GetColorPicker()->SetColour(wxColour(0, 128, 0));
  EXPECT_EQ(dlg->m_style.m_color[3], wxColour(0, 128, 0));
  EXPECT_EQ(dlg->GetPreviewSample(3)->GetForegroundColour(), wxColour(0, 128, 0));

  // Every other state is as it came.
  CHyperLinkStyle expected = style;
  expected.m_blur[3] = 55;
  expected.m_shadowOffsetX[3] = -99;
  expected.m_shadowOffsetY[3] = 99;
  expected.m_shadowColor[3] = wxColour(1, 2, 3);
  expected.m_color[3] = wxColour(0, 128, 0);
  ExpectSameStyle(dlg->m_style, expected);

  // Going back to a state shows its own values again.
  Choose(dlg->GetStateChoice(), 0);
  EXPECT_EQ(dlg->GetBlurSpin()->GetValue(), 7);
  Choose(dlg->GetStateChoice(), 3);
  EXPECT_EQ(dlg->GetBlurSpin()->GetValue(), 55);
}

// --- The shared transition -------------------------------------------------

TEST(AddHyperLinkStyleDlg, LineWidthIsEnabledOnlyForALineEffect) {
  auto dlg = OpenOn("s", SampleStyle());
  wxTextCtrl* width = dlg->GetLineWidthText();
  Choose(dlg->GetTransitionChoice(), kLinkEffectDefault);
  EXPECT_EQ(dlg->m_style.m_transition, kLinkEffectDefault);
  EXPECT_FALSE(width->IsEnabled());
  EXPECT_EQ(width->GetValue(), "3|4");
  EXPECT_EQ(dlg->m_style.m_lineWidth, "3|4");
  EXPECT_TRUE(dlg->GetDurationSpin()->IsEnabled());
  EXPECT_TRUE(dlg->GetTimingChoice()->IsEnabled());
  for (int effect = 1; effect < kHyperLinkEffectCount; ++effect) {
    Choose(dlg->GetTransitionChoice(), effect);
    EXPECT_TRUE(width->IsEnabled()) << effect;
    EXPECT_EQ(dlg->m_style.m_transition, effect);
  }

  // Shared values stay when the shown state changes, and apply to the style.
  Choose(dlg->GetTimingChoice(), 4);
  Spin(dlg->GetDurationSpin(), 32000);
  width->SetValue("");  // stored as typed, empty included
  EXPECT_EQ(dlg->m_style.m_lineWidth, "");
  width->SetValue("thick");
  Choose(dlg->GetStateChoice(), 2);
  EXPECT_EQ(dlg->GetTimingChoice()->GetSelection(), 4);
  EXPECT_EQ(dlg->GetDurationSpin()->GetValue(), 32000);
  EXPECT_EQ(width->GetValue(), "thick");
  EXPECT_EQ(dlg->m_style.m_timing, 4);
  EXPECT_EQ(dlg->m_style.m_duration, 32000);
  EXPECT_EQ(dlg->m_style.m_lineWidth, "thick");
}

TEST(AddHyperLinkStyleDlg, IndexesOutsideTheListsShowNothingAndStay) {
  CHyperLinkStyle style = SampleStyle();
  style.m_transition = 42;  // a damaged project
  style.m_timing = -7;
  wxString name = "x";
  const int result = EditModally(name, style, {[](wxDialog& d) {
                                   auto& dlg = dynamic_cast<Dlg&>(d);
                                   EXPECT_EQ(dlg.GetTransitionChoice()->GetSelection(), wxNOT_FOUND);
                                   EXPECT_EQ(dlg.GetTimingChoice()->GetSelection(), wxNOT_FOUND);
                                   return wxID_OK;
                                 }});
  EXPECT_EQ(result, wxID_OK);
  EXPECT_EQ(style.m_transition, 42);
  EXPECT_EQ(style.m_timing, -7);
}

// --- Custom CSS ------------------------------------------------------------

TEST(AddHyperLinkStyleDlg, CustomCssFillsTheListOnlyWhenConfirmed) {
  CHyperLinkStyle style;  // the list starts empty
  wxString name = "s";
  wxString shownText = "unset";
  const int result = EditModally(name, style,
                                 {[](wxDialog& d) {
                                    auto& dlg = dynamic_cast<Dlg&>(d);
                                    loomtest::PressButton(dlg, Dlg::kCustomCssId);  // Link state, cancelled
                                    EXPECT_TRUE(dlg.m_style.m_customCss.IsEmpty());
                                    Choose(dlg.GetStateChoice(), 3);
                                    loomtest::PressButton(dlg, Dlg::kCustomCssId);  // Hover state, confirmed
                                    return wxID_OK;
                                  },
                                  [](wxDialog& editor) {
                                    EXPECT_EQ(editor.GetTitle(), "Custom CSS");
                                    return wxID_CANCEL;
                                  },
                                  [&shownText](wxDialog& editor) {
                                    auto& entry = dynamic_cast<wxTextEntryDialog&>(editor);
                                    shownText = entry.GetValue();
                                    entry.SetValue("text-transform: uppercase;\nletter-spacing: 1px;");
                                    return wxID_OK;
                                  }});
  EXPECT_EQ(result, wxID_OK);
  EXPECT_EQ(shownText, "");
  ASSERT_EQ(style.m_customCss.GetCount(), 4u);
  EXPECT_EQ(style.m_customCss[0], "");
  EXPECT_EQ(style.m_customCss[1], "");
  EXPECT_EQ(style.m_customCss[2], "");
  EXPECT_EQ(style.m_customCss[3], "text-transform: uppercase;\nletter-spacing: 1px;");
}

TEST(AddHyperLinkStyleDlg, CustomCssEditsTheShownStatesEntry) {
  CHyperLinkStyle style;
  for (const char* css : {"a0", "a1", "a2", "a3", "extra"}) style.m_customCss.Add(css);
  wxString name = "s";
  wxString shownText;
  EditModally(name, style,
              {[](wxDialog& d) {
                 auto& dlg = dynamic_cast<Dlg&>(d);
                 Choose(dlg.GetStateChoice(), 1);
                 loomtest::PressButton(dlg, Dlg::kCustomCssId);
                 return wxID_OK;
               },
               [&shownText](wxDialog& editor) {
                 auto& entry = dynamic_cast<wxTextEntryDialog&>(editor);
                 shownText = entry.GetValue();
                 entry.SetValue("color: red;");
                 return wxID_OK;
               }});
  EXPECT_EQ(shownText, "a1");
  const wxArrayString expected = [] {
    wxArrayString a;
    for (const char* css : {"a0", "color: red;", "a2", "a3", "extra"}) a.Add(css);
    return a;
  }();
  EXPECT_EQ(style.m_customCss, expected);
}

// --- Ending the dialog -----------------------------------------------------

TEST(AddHyperLinkStyleDlg, CancelHandsNothingBack) {
  const CHyperLinkStyle original = SampleStyle();
  for (int button : {wxID_CANCEL, wxID_ABORT}) {
    CHyperLinkStyle style = original;
    wxString name = "nav";
    const int result = EditModally(name, style, {[button](wxDialog& d) {
                                     auto& dlg = dynamic_cast<Dlg&>(d);
                                     dlg.GetNameText()->SetValue("renamed");
                                     Click(dlg.GetBoldCheck(), false);
                                     dlg.GetColorPicker()->SetColour(*wxGREEN);
                                     loomtest::PressButton(dlg, Dlg::kTransparentId);
                                     Choose(dlg.GetTransitionChoice(), 0);
                                     Spin(dlg.GetDurationSpin(), 1);
                                     if (button == wxID_ABORT)
                                       dlg.EndModal(wxID_CANCEL);  // closed another way
                                     return wxID_CANCEL;
                                   }});
    EXPECT_EQ(result, wxID_CANCEL);
    EXPECT_EQ(name, "nav");
    ExpectSameStyle(style, original);
  }
}

TEST(AddHyperLinkStyleDlg, OkTakesTheNameAsTypedEvenEmpty) {
  CHyperLinkStyle style = SampleStyle();
  wxString name = "nav";
  EXPECT_EQ(EditModally(name, style, {[](wxDialog& d) {
                          dynamic_cast<Dlg&>(d).GetNameText()->SetValue("");
                          return wxID_OK;
                        }}),
            wxID_OK);
  EXPECT_EQ(name, "");

  name = "nav";
  EXPECT_EQ(EditModally(name, style, {[](wxDialog& d) {
                          dynamic_cast<Dlg&>(d).GetNameText()->SetValue("main-menu");
                          return wxID_OK;
                        }}),
            wxID_OK);
  EXPECT_EQ(name, "main-menu");
  EXPECT_EQ(style.m_name, "main-menu");
}

TEST(AddHyperLinkStyleDlg, ABarInTheNameBecomesABrokenBar) {
  EXPECT_EQ(Dlg::CleanStyleName("a|b||c"), wxString::FromUTF8("a\xC2\xA6"
                                                              "b\xC2\xA6\xC2\xA6"
                                                              "c"));
  EXPECT_EQ(Dlg::CleanStyleName("plain_name"), "plain_name");

  CHyperLinkStyle style;
  wxString name = "old";
  EditModally(name, style, {[](wxDialog& d) {
                auto& dlg = dynamic_cast<Dlg&>(d);
                dlg.GetNameText()->SetValue("nav|top");
                // The flags transfer the whole window: the box shows the kept name at once.
                Click(dlg.GetBoldCheck(), true);
                EXPECT_EQ(dlg.GetNameText()->GetValue(), wxString::FromUTF8("nav\xC2\xA6top"));
                return wxID_OK;
              }});
  EXPECT_EQ(name, wxString::FromUTF8("nav\xC2\xA6top"));
  EXPECT_TRUE(style.m_bold[0]);

  // A name handed in with a bar leaves cleaned too.
  name = "x|y";
  EditModally(name, style, {[](wxDialog&) { return wxID_OK; }});
  EXPECT_EQ(name, wxString::FromUTF8("x\xC2\xA6y"));
}

TEST(AddHyperLinkStyleDlg, WithNoStateChosenOnlySharedControlsWork) {
  const CHyperLinkStyle original = SampleStyle();
  wxString name = "nav";
  CHyperLinkStyle style = original;
  CDialogScripts driver(
      std::vector<CDialogScripts::Script>{});  // any dialog that opens is aborted and counted
  auto dlg = OpenOn(name, style);
  dlg->GetStateChoice()->SetSelection(wxNOT_FOUND);
  dlg->ShowLinkState(-1);
  EXPECT_EQ(dlg->GetShownState(), -1);
  Click(dlg->GetBoldCheck(), false);
  dlg->GetColorPicker()->SetColour(*wxGREEN);
  dlg->GetBackgroundPicker()->SetColour(Dlg::NoBackgroundColour());
  Spin(dlg->GetBlurSpin(), 99);
  loomtest::PressButton(*dlg, Dlg::kCustomCssId);
  EXPECT_EQ(driver.entered, 0);
  ExpectSameStyle(dlg->m_style, original);

  Spin(dlg->GetDurationSpin(), 5);
  Choose(dlg->GetTimingChoice(), 0);
  EXPECT_EQ(dlg->m_style.m_duration, 5);
  EXPECT_EQ(dlg->m_style.m_timing, 0);
}

}  // namespace

namespace {

// A real click of the pointer, through the window system, reaches the dialog.
TEST(AddHyperLinkStyleDlg, APointerClickOnASampleReachesTheDialog) {
  auto dlg = OpenOn("nav", SampleStyle());
  dlg->Show();
  wxGenericStaticText* sample = dlg->GetPreviewSample(3);
  for (int i = 0; i < 20 && !sample->IsShownOnScreen(); ++i) wxYield();
  dlg->Raise();
  for (int i = 0; i < 10; ++i) wxYield();
  wxUIActionSimulator sim;
  const wxRect rect = sample->GetScreenRect();
  sim.MouseMove(rect.GetLeft() + rect.GetWidth() / 2, rect.GetTop() + rect.GetHeight() / 2);
  for (int i = 0; i < 10; ++i) wxYield();
  sim.MouseClick();
  for (int i = 0; i < 50 && dlg->GetShownState() != 3; ++i) {
    wxMilliSleep(10);
    wxYield();
  }
  EXPECT_EQ(dlg->GetShownState(), 3);
  dlg->Hide();
}

}  // namespace
