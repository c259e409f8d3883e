// The colour property in a real property grid: its value and text, the
// popup its button opens, and the change events that reach the grid's owner.
#include "controls/ColourContext.h"
#include "controls/ColourPickerPopup.h"
#include "controls/ColourPropertyLwr.h"
#include "controls/ControlsHooks.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/colordlg.h>
#include <wx/frame.h>
#include <wx/modalhook.h>
#include <wx/propgrid/propgrid.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/weakref.h>

#include <dlfcn.h>

#include <memory>
#include <string>
#include <vector>

inline void PrintTo(const wxColour& colour, std::ostream* os) {
  *os << (colour.IsOk() ? colour.GetAsString(wxC2S_CSS_SYNTAX).ToStdString() : std::string("(null)"));
  if (colour.IsOk()) *os << " alpha " << int(colour.Alpha());
}

#include "support/EventLoop.h"

namespace {

using loomtest::Pump;

class CScopedContext : public CColourContext {
 public:
  CScopedContext() { ControlsHooks().colourContext = this; }
  ~CScopedContext() override { ControlsHooks().colourContext = nullptr; }
};

// Puts a colour into the native colour selection as the user's choice (GTK is
// loaded by the toolkit; its functions are looked up, not linked).
void Choose(wxColourDialog* dialog, const wxColour& colour) {
  struct Rgba {
    double red, green, blue, alpha;
  };
  using GetSelection = void* (*)(void*);
  using SetRgba = void (*)(void*, const Rgba*);
  static auto getSelection =
      reinterpret_cast<GetSelection>(dlsym(RTLD_DEFAULT, "gtk_color_selection_dialog_get_color_selection"));
  static auto setRgba =
      reinterpret_cast<SetRgba>(dlsym(RTLD_DEFAULT, "gtk_color_selection_set_current_rgba"));
  ASSERT_NE(getSelection, nullptr);
  ASSERT_NE(setRgba, nullptr);
  const Rgba rgba{colour.Red() / 255.0, colour.Green() / 255.0, colour.Blue() / 255.0, 1.0};
  setRgba(getSelection(dialog->GetHandle()), &rgba);
}

class CColourDialogAnswer : public wxModalDialogHook {
 public:
  CColourDialogAnswer(int answer, const wxColour& chosen) : m_answer(answer), m_chosen(chosen) { Register(); }
  ~CColourDialogAnswer() override { Unregister(); }
  int Enter(wxDialog* dialog) override {
    auto* colourDialog = wxDynamicCast(dialog, wxColourDialog);
    if (!colourDialog) return wxID_NONE;
    ++m_calls;
    m_opened = colourDialog->GetColourData().GetColour();
    if (m_answer == wxID_OK) Choose(colourDialog, m_chosen);
    return m_answer;
  }
  void Exit(wxDialog*) override {}

  int m_calls = 0;
  wxColour m_opened;

 private:
  int m_answer;
  wxColour m_chosen;
};

wxPoint CellCentre(int row, int column) {
  return wxColourCtrl::GetCellRect(row, column).GetPosition() + wxSize(9, 9);
}

void PressAt(wxWindow* window, int x, int y) {
  wxMouseEvent event(wxEVT_LEFT_DOWN);
  event.SetPosition(wxPoint(x, y));
  event.SetEventObject(window);
  window->GetEventHandler()->ProcessEvent(event);
}

class ColourPropertyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_frame = new wxFrame(nullptr, wxID_ANY, "colour property", wxPoint(40, 40), wxSize(420, 320));
    m_grid = new wxPropertyGrid(m_frame, wxID_ANY, wxDefaultPosition, wxSize(400, 300));
    m_property = new wxColourPropertyLwr("Color", "Color", wxColour(10, 20, 30));
    m_grid->Append(m_property);
    m_grid->Append(new wxStringProperty("Name", "Name", "x"));
    m_frame->Bind(wxEVT_PG_CHANGED, [this](wxPropertyGridEvent& event) {
      if (event.GetProperty() == m_property) m_changes.push_back(m_property->GetColourValue());
    });
    m_frame->Show();
    Pump();
  }
  void TearDown() override {
    m_frame->Destroy();
    wxTheApp->ProcessIdle();
  }

  // Selects the property and presses its editor's button, as a click does.
  wxColourCtrl* PressEditorButton() {
    m_grid->SelectProperty(m_property, true);
    Pump();
    wxWindow* button = m_grid->GetEditorControlSecondary();
    EXPECT_NE(button, nullptr);
    if (!button) return nullptr;
    wxCommandEvent event(wxEVT_BUTTON, button->GetId());
    event.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(event);
    return m_property->GetPopup() ? m_property->GetPopup()->GetColourCtrl() : nullptr;
  }

  CScopedContext m_context;
  wxFrame* m_frame = nullptr;
  wxPropertyGrid* m_grid = nullptr;
  wxColourPropertyLwr* m_property = nullptr;
  std::vector<wxColour> m_changes;
};

// ---- The class -----------------------------------------------------------------------

TEST(ColourPropertyClass, RegisteredWithADefaultFactory) {
  std::unique_ptr<wxObject> object(wxCreateDynamicObject("wxColourPropertyLwr"));
  auto* property = wxDynamicCast(object.get(), wxColourPropertyLwr);
  ASSERT_NE(property, nullptr);
  EXPECT_TRUE(property->IsKindOf(wxCLASSINFO(wxColourPropertyEx)));
  EXPECT_STREQ(property->GetClassInfo()->GetBaseClassName1(), L"wxColourPropertyEx");
  EXPECT_EQ(property->GetLabel(), property->GetName());
  EXPECT_EQ(property->GetColourValue(), wxColour(255, 255, 255));
  EXPECT_EQ(property->GetPopup(), nullptr);
}

TEST(ColourPropertyClass, ConstructionAndEditor) {
  wxColourPropertyLwr invalid("A", "A", wxColour());
  EXPECT_EQ(invalid.GetColourValue(), wxColour(255, 255, 255));
  EXPECT_EQ(invalid.GetValue().GetType(), "wxColour");
  EXPECT_TRUE(invalid.HasFlag(wxPG_PROP_CLASS_SPECIFIC_1));
  wxColourPropertyLwr red("B", "B", wxColour(255, 0, 0));
  EXPECT_EQ(red.GetColourValue(), wxColour(255, 0, 0));
  EXPECT_EQ(red.DoGetEditorClass(), wxPGEditor_TextCtrlAndButton);
}

// ---- Value and text through the grid ---------------------------------------------

TEST_F(ColourPropertyTest, ValueAndTextRoundTrip) {
  // The grid's full text carries the alpha; the shown text names the colours
  // of the property's list.
  EXPECT_EQ(m_grid->GetPropertyValueAsString("Color").ToStdString(), "(10,20,30,255)");
  EXPECT_EQ(m_property->GetValueAsString(0).ToStdString(), "(10,20,30)");
  struct Case {
    const char* text;
    wxColour colour;
    const char* shown;
  };
  const Case cases[] = {
      {"(200,100,50)", {200, 100, 50}, "(200,100,50)"},
      {"(0,0,0)", {0, 0, 0}, "Black"},
      {"Red", {255, 0, 0}, "Red"},
      {"(255,255,255)", {255, 255, 255}, "White"},
      {"(0,128,128)", {0, 128, 128}, "Teal"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    m_grid->SetPropertyValueString("Color", c.text);
    EXPECT_EQ(m_property->GetColourValue(), c.colour);
    const wxString shown = m_property->GetValueAsString(0);
    EXPECT_EQ(shown.ToStdString(), c.shown);
    // The shown and the full text read back as the same colour.
    for (const wxString& text : {shown, m_grid->GetPropertyValueAsString("Color")}) {
      m_grid->SetPropertyValueString("Color", "(1,1,1)");
      m_grid->SetPropertyValueString("Color", text);
      EXPECT_EQ(m_property->GetColourValue(), c.colour) << text;
    }
  }
  m_grid->SetPropertyValue("Color", WXVARIANT(wxColour(1, 2, 3)));
  EXPECT_EQ(m_property->GetColourValue(), wxColour(1, 2, 3));
  EXPECT_TRUE(m_changes.empty()) << "programmatic changes are not user edits";

  m_property->SetValueToUnspecified();
  EXPECT_FALSE(m_property->GetColourValue().IsOk());
}

TEST_F(ColourPropertyTest, SetColourValueIsAUserEdit) {
  m_property->SetColourValue(wxColour(5, 6, 7));
  EXPECT_EQ(m_property->GetColourValue(), wxColour(5, 6, 7));
  EXPECT_EQ(m_changes, std::vector<wxColour>{wxColour(5, 6, 7)});
  EXPECT_EQ(m_grid->GetPropertyValueAsString("Color").ToStdString(), "(5,6,7,255)");
}

TEST_F(ColourPropertyTest, VetoedChangeKeepsTheValueButSendsNoChange) {
  m_grid->SetValidationFailureBehavior(wxPG_VFB_MARK_CELL);
  m_frame->Bind(wxEVT_PG_CHANGING, [](wxPropertyGridEvent& event) {
    event.Veto();
    event.SetValidationFailureBehavior(wxPG_VFB_MARK_CELL);
  });
  m_property->SetColourValue(wxColour(9, 9, 9));
  EXPECT_TRUE(m_changes.empty());
  EXPECT_EQ(m_property->GetColourValue(), wxColour(9, 9, 9)) << "the value was set before validation";
}

// ---- The button and the popup --------------------------------------------------------

TEST_F(ColourPropertyTest, ButtonOpensThePopupBelowTheTextField) {
  m_property->SetValue(WXVARIANT(wxColour(10, 20, 30, 128)));
  wxColourCtrl* ctrl = PressEditorButton();
  ASSERT_NE(ctrl, nullptr);
  wxColourPickerPopup* popup = m_property->GetPopup();
  EXPECT_TRUE(popup->IsShown());
  EXPECT_EQ(popup->GetParent(), m_frame);
  EXPECT_EQ(ctrl->GetPropertyOwner(), m_property);
  EXPECT_TRUE(ctrl->m_showRecentColours);
  EXPECT_EQ(popup->GetClientSize(), wxSize(256, 261));
  EXPECT_EQ(ctrl->GetColour(), wxColour(10, 20, 30, 255));
  // The recent row: the site's newest 14 custom colours (a new site's grey
  // ramp: 0, 16, 32, ...).
  for (int i = 0; i < 14; ++i) EXPECT_EQ(ctrl->m_recentColours[i], wxColour(16 * i, 16 * i, 16 * i));
  wxWindow* text = m_grid->GetEditorControl();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(popup->GetPosition(), wxColourPickerPopup::AnchorPosition(text));
  EXPECT_EQ(popup->GetPosition(), text->ClientToScreen(wxPoint(0, text->GetClientSize().y)));
  EXPECT_TRUE(m_changes.empty()) << "opening the popup changes nothing";
}

TEST_F(ColourPropertyTest, WithoutADocumentTheRecentRowIsGrey) {
  m_context.SetHasDocument(false);
  wxColourCtrl* ctrl = PressEditorButton();
  ASSERT_NE(ctrl, nullptr);
  for (int i = 0; i < 14; ++i) EXPECT_EQ(ctrl->m_recentColours[i], wxColour(14 * i, 14 * i, 14 * i));
  PressAt(ctrl, 3, 3);  // "Black": the value changes, nothing is recorded
  EXPECT_EQ(m_property->GetColourValue(), wxColour(0, 0, 0));
  EXPECT_EQ(m_context.GetCustomColours(), CColourContext::DefaultCustomColours());
}

TEST_F(ColourPropertyTest, NoColourOpensWithBlack) {
  m_property->SetValueToUnspecified();
  wxColourCtrl* ctrl = PressEditorButton();
  ASSERT_NE(ctrl, nullptr);
  EXPECT_EQ(ctrl->GetColour(), wxColour(0, 0, 0));
}

TEST_F(ColourPropertyTest, PaletteChoiceBecomesTheValueWithOneChange) {
  wxColourCtrl* ctrl = PressEditorButton();
  ASSERT_NE(ctrl, nullptr);
  wxWeakRef<wxColourPickerPopup> popup(m_property->GetPopup());
  const wxPoint teal = CellCentre(1, 9);
  PressAt(ctrl, teal.x, teal.y);
  EXPECT_EQ(m_property->GetColourValue(), wxColour(0, 128, 128, 255));
  EXPECT_EQ(m_changes, std::vector<wxColour>{wxColour(0, 128, 128)});
  EXPECT_EQ(m_property->GetPopup(), nullptr);
  EXPECT_EQ(m_context.GetCustomColours()[0], wxColour(0, 128, 128));
  auto* text = wxDynamicCast(m_grid->GetEditorControl(), wxTextCtrl);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->GetValue().ToStdString(), "Teal") << "the editor shows the new value";
  wxTheApp->ProcessIdle();
  EXPECT_FALSE(popup);

  // The next popup of any colour property shows it first.
  ctrl = PressEditorButton();
  ASSERT_NE(ctrl, nullptr);
  EXPECT_EQ(ctrl->m_recentColours[0], wxColour(0, 128, 128));
  EXPECT_EQ(ctrl->m_recentColours[1], wxColour(0, 0, 0));
}

TEST_F(ColourPropertyTest, PressOnNothingReappliesTheValueOpaque) {
  m_property->SetValue(WXVARIANT(wxColour(10, 20, 30, 128)));
  const auto before = m_context.GetCustomColours();
  wxColourCtrl* ctrl = PressEditorButton();
  ASSERT_NE(ctrl, nullptr);
  PressAt(ctrl, 255, 3);
  EXPECT_EQ(m_changes, std::vector<wxColour>{wxColour(10, 20, 30, 255)});
  EXPECT_EQ(m_property->GetColourValue(), wxColour(10, 20, 30, 255));
  EXPECT_EQ(m_context.GetCustomColours(), before);
}

TEST_F(ColourPropertyTest, DismissalChangesNothing) {
  wxColourCtrl* ctrl = PressEditorButton();
  ASSERT_NE(ctrl, nullptr);
  m_property->GetPopup()->Dismiss();
  EXPECT_EQ(m_property->GetPopup(), nullptr);
  EXPECT_TRUE(m_changes.empty());
  EXPECT_EQ(m_property->GetColourValue(), wxColour(10, 20, 30));
  EXPECT_EQ(m_context.GetCustomColours(), CColourContext::DefaultCustomColours());
}

TEST_F(ColourPropertyTest, SecondPressReplacesThePopup) {
  PressEditorButton();
  wxWeakRef<wxColourPickerPopup> first(m_property->GetPopup());
  ASSERT_TRUE(first);
  PressEditorButton();
  EXPECT_FALSE(first);
  EXPECT_NE(m_property->GetPopup(), nullptr);
}

TEST_F(ColourPropertyTest, OtherEventsGoToTheBaseClass) {
  m_grid->SelectProperty(m_property, true);
  Pump();
  wxWindow* primary = m_grid->GetEditorControl();
  wxWindow* button = m_grid->GetEditorControlSecondary();
  ASSERT_NE(button, nullptr);
  wxCommandEvent otherButton(wxEVT_BUTTON, button->GetId() + 1);
  EXPECT_FALSE(m_property->OnEvent(m_grid, primary, otherButton));
  wxCommandEvent text(wxEVT_TEXT, primary->GetId());
  EXPECT_FALSE(m_property->OnEvent(m_grid, primary, text));
  EXPECT_EQ(m_property->GetPopup(), nullptr);

  wxCommandEvent ours(wxEVT_BUTTON, button->GetId());
  EXPECT_TRUE(m_property->OnEvent(m_grid, primary, ours));
  EXPECT_NE(m_property->GetPopup(), nullptr);
}

TEST_F(ColourPropertyTest, MoreColoursOpensTheDialogAtOnce) {
  CColourDialogAnswer answer(wxID_OK, wxColour(12, 34, 56));
  wxColourCtrl* ctrl = PressEditorButton();
  ASSERT_NE(ctrl, nullptr);
  PressAt(ctrl, 100, 240);
  EXPECT_EQ(answer.m_calls, 1);
  EXPECT_EQ(answer.m_opened, wxColour(10, 20, 30));
  EXPECT_EQ(m_property->GetPopup(), nullptr);
  EXPECT_EQ(m_property->GetColourValue(), wxColour(12, 34, 56));
  EXPECT_EQ(m_changes, std::vector<wxColour>{wxColour(12, 34, 56)});
  EXPECT_EQ(m_context.GetCustomColours()[0], wxColour(12, 34, 56));
  wxTheApp->ProcessIdle();
}

TEST_F(ColourPropertyTest, MoreColoursCancelChangesNothing) {
  CColourDialogAnswer answer(wxID_CANCEL, *wxRED);
  wxColourCtrl* ctrl = PressEditorButton();
  ASSERT_NE(ctrl, nullptr);
  PressAt(ctrl, 100, 240);
  EXPECT_EQ(answer.m_calls, 1);
  EXPECT_TRUE(m_changes.empty());
  EXPECT_EQ(m_property->GetColourValue(), wxColour(10, 20, 30));
  EXPECT_EQ(m_context.GetCustomColours(), CColourContext::DefaultCustomColours());
}

// Lets the real dialog run its modal loop; a timer inside that loop first
// runs the idle processing (so the popup's deferred destruction happens while
// the popup's press handler is still on the stack), then answers OK.
class CRealDialogRun : public wxModalDialogHook, public wxEvtHandler {
 public:
  explicit CRealDialogRun(const wxColour& chosen) : m_chosen(chosen), m_timer(this) {
    Register();
    Bind(wxEVT_TIMER, &CRealDialogRun::OnTimer, this);
  }
  ~CRealDialogRun() override { Unregister(); }
  int Enter(wxDialog* dialog) override {
    m_dialog = wxDynamicCast(dialog, wxColourDialog);
    if (m_dialog) m_timer.StartOnce(30);
    return wxID_NONE;
  }
  void Exit(wxDialog*) override {}

  wxColourDialog* m_dialog = nullptr;
  bool m_answered = false;

 private:
  void OnTimer(wxTimerEvent&) {
    wxTheApp->ProcessIdle();
    using Response = void (*)(void*, int);
    static auto response = reinterpret_cast<Response>(dlsym(RTLD_DEFAULT, "gtk_dialog_response"));
    if (!m_dialog || !response) return;
    Choose(m_dialog, m_chosen);
    m_answered = true;
    response(m_dialog->GetHandle(), -5);  // GTK_RESPONSE_OK
  }

  wxColour m_chosen;
  wxTimer m_timer;
};

TEST_F(ColourPropertyTest, MoreColoursThroughTheRealDialog) {
  CRealDialogRun run(wxColour(90, 80, 70));
  wxColourCtrl* ctrl = PressEditorButton();
  ASSERT_NE(ctrl, nullptr);
  wxWeakRef<wxColourPickerPopup> popup(m_property->GetPopup());
  PressAt(ctrl, 100, 240);
  EXPECT_TRUE(run.m_answered);
  EXPECT_FALSE(popup) << "its deferred destruction ran inside the dialog's loop";
  EXPECT_EQ(m_property->GetColourValue(), wxColour(90, 80, 70));
  EXPECT_EQ(m_changes, std::vector<wxColour>{wxColour(90, 80, 70)});
}

TEST_F(ColourPropertyTest, PropertyDeletedWhileItsPopupIsOpen) {
  PressEditorButton();
  wxWeakRef<wxColourPickerPopup> popup(m_property->GetPopup());
  ASSERT_TRUE(popup);
  m_grid->DeleteProperty(m_property);
  m_property = nullptr;
  wxTheApp->ProcessIdle();
  EXPECT_FALSE(popup) << "the popup went with its property";
}

}  // namespace
