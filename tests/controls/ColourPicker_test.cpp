// The colour button on a real frame: its face, its events, the popup it opens
// and what comes back from the popup and the colour dialog.
#include "controls/ColourPicker.h"
#include "controls/ColourContext.h"
#include "controls/ColourPickerPopup.h"
#include "controls/ControlsHooks.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/colordlg.h>
#include <wx/frame.h>
#include <wx/modalhook.h>
#include <wx/settings.h>
#include <wx/stopwatch.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include <dlfcn.h>

#include <functional>
#include <vector>

// Readable colours in failure messages.
inline void PrintTo(const wxColour& colour, std::ostream* os) {
  *os << (colour.IsOk() ? colour.GetAsString(wxC2S_CSS_SYNTAX).ToStdString() : std::string("(null)"));
  if (colour.IsOk()) *os << " alpha " << int(colour.Alpha());
}

#include "support/EventLoop.h"

namespace {

using loomtest::Pump;
using loomtest::PumpUntil;

// Puts a colour into the native colour selection, as a user's choice; the
// dialog reads it back from there when it ends with OK. GTK is already loaded
// by the toolkit, so its functions are looked up rather than linked.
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
  const Rgba rgba{colour.Red() / 255.0, colour.Green() / 255.0, colour.Blue() / 255.0,
                  colour.Alpha() / 255.0};
  setRgba(getSelection(dialog->GetHandle()), &rgba);
}

// Answers the full colour dialog instead of the user: records the colour it
// was opened with and ends it with OK and a chosen colour, or with Cancel.
class CColourDialogAnswer : public wxModalDialogHook {
 public:
  CColourDialogAnswer(int answer, const wxColour& chosen) : m_answer(answer), m_chosen(chosen) { Register(); }
  ~CColourDialogAnswer() override { Unregister(); }

  int Enter(wxDialog* dialog) override {
    auto* colourDialog = wxDynamicCast(dialog, wxColourDialog);
    if (!colourDialog) return wxID_NONE;
    ++m_calls;
    m_opened = colourDialog->GetColourData().GetColour();
    m_chooseFull = colourDialog->GetColourData().GetChooseFull();
    m_parent = dialog->GetParent();
    if (m_answer == wxID_OK) Choose(colourDialog, m_chosen);
    return m_answer;
  }
  void Exit(wxDialog*) override {}

  int m_calls = 0;
  wxColour m_opened;
  bool m_chooseFull = false;
  wxWindow* m_parent = nullptr;

 private:
  int m_answer;
  wxColour m_chosen;
};

// A colour context of the test's own, installed for one test.
class CScopedContext : public CColourContext {
 public:
  CScopedContext() { ControlsHooks().colourContext = this; }
  ~CScopedContext() override { ControlsHooks().colourContext = nullptr; }
  // The main frame of these tests.
  wxWindow* GetDialogParent() const override { return m_mainFrame; }
  wxWindow* m_mainFrame = nullptr;
};

void PressAt(wxWindow* window, int x, int y) {
  wxMouseEvent event(wxEVT_LEFT_DOWN);
  event.SetPosition(wxPoint(x, y));
  event.SetEventObject(window);
  window->GetEventHandler()->ProcessEvent(event);
}

void PressButton(wxWindow* button) {
  wxCommandEvent event(wxEVT_BUTTON, button->GetId());
  event.SetEventObject(button);
  button->GetEventHandler()->ProcessEvent(event);
}

// The centre of a palette cell.
wxPoint CellCentre(int row, int column) {
  return wxColourCtrl::GetCellRect(row, column).GetPosition() + wxSize(9, 9);
}

class ColourPickerTest : public ::testing::Test {
 protected:
  static constexpr int kPickerId = 11500;

  void SetUp() override {
    m_frame = new wxFrame(nullptr, wxID_ANY, "colour picker", wxPoint(40, 40), wxSize(400, 300));
    m_frame->Show();
    m_context.m_mainFrame = m_frame;
    m_picker = new wxColourPicker(m_frame, kPickerId, wxSize(60, 24));
    m_picker->Move(10, 10);
    m_frame->Bind(
        wxEVT_COLOURPICKEREX_CHANGED,
        [this](wxColourPickerEventEx& event) {
          m_changed.push_back(event.GetColour());
          m_changedObject = event.GetEventObject();
        },
        kPickerId);
    m_frame->Bind(
        wxEVT_COLOURPICKER_MORE_COLOURS, [this](wxColourPickerEventMoreColours&) { ++m_moreEvents; },
        kPickerId);
    Pump();
  }

  void TearDown() override {
    m_frame->Destroy();
    wxTheApp->ProcessIdle();
  }

  // Presses the button and returns the popup's control.
  wxColourCtrl* Open() {
    PressButton(m_picker);
    EXPECT_NE(m_picker->GetPopup(), nullptr);
    return m_picker->GetPopup() ? m_picker->GetPopup()->GetColourCtrl() : nullptr;
  }

  CScopedContext m_context;
  wxFrame* m_frame = nullptr;
  wxColourPicker* m_picker = nullptr;
  std::vector<wxColour> m_changed;
  wxObject* m_changedObject = nullptr;
  int m_moreEvents = 0;
};

// ---- The face -------------------------------------------------------------------

enum class Px { Mask, Ring, Fill, Arrow };

// Classifies every pixel of a face image.
std::vector<std::vector<Px>> Classify(const wxImage& image, const wxColour& fill, const wxColour& mask) {
  const wxColour ring = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW);
  std::vector<std::vector<Px>> rows(image.GetHeight(), std::vector<Px>(image.GetWidth(), Px::Mask));
  for (int y = 0; y < image.GetHeight(); ++y) {
    for (int x = 0; x < image.GetWidth(); ++x) {
      const wxColour c(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
      if (c == mask)
        rows[y][x] = Px::Mask;
      else if (c == wxColourPicker::ArrowColour() && fill != wxColourPicker::ArrowColour())
        rows[y][x] = Px::Arrow;
      else if (c == fill)
        rows[y][x] = Px::Fill;
      else if (c == ring)
        rows[y][x] = Px::Ring;
      else
        ADD_FAILURE() << "unexpected pixel at " << x << "," << y;
    }
  }
  return rows;
}

struct FaceCase {
  wxSize button;
  int swatchRight;  // last swatch column, -1 for none
  int arrowTop;     // first arrow row, -100 for none
  int arrowLeft;    // first column of the arrow's top row (9 wide, 5 rows)
};

TEST(ColourPickerFace, SwatchAndArrowFollowTheButtonSize) {
  const wxColour fill(10, 120, 230);
  const FaceCase cases[] = {
      {{60, 24}, 37, 4, 39},    // the 50 x 14 face: swatch 0..37, arrow rows 4..8 at 39..47
      {{20, 20}, -1, 2, -1},    // the first face: arrow only, x 0..7, rows 2..6
      {{22, 30}, -1, 7, 1},     // 22 wide: no swatch yet
      {{23, 30}, 0, 7, 2},      // 23 wide: a one-column swatch
      {{17, 20}, -1, 2, -4},    // the arrow cut at the left edge
      {{16, 20}, -1, -100, 0},  // 16 wide: nothing at all
  };
  for (const FaceCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.button.x << "x" << c.button.y);
    wxColour mask;
    const wxImage image = wxColourPicker::MakeFaceImage(fill, c.button, &mask);
    ASSERT_TRUE(image.IsOk());
    ASSERT_EQ(image.GetSize(), wxSize(c.button.x - 10, c.button.y - 10));
    EXPECT_EQ(mask, wxColour(255, 0, 255));
    const auto px = Classify(image, fill, mask);
    const int h = image.GetHeight();
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < image.GetWidth(); ++x) {
        Px want = Px::Mask;
        if (x <= c.swatchRight) {
          const bool edge = x == 0 || x == c.swatchRight || y == 0 || y == h - 1;
          want = edge ? Px::Ring : Px::Fill;
        }
        const int row = y - c.arrowTop;
        if (row >= 0 && row <= 4 && x >= c.arrowLeft + row && x <= c.arrowLeft + 8 - row) want = Px::Arrow;
        EXPECT_EQ(px[y][x], want) << "pixel " << x << "," << y;
      }
    }
  }
}

TEST(ColourPickerFace, TinyButtonsAndMagenta) {
  // Too small for any face: no image, no crash.
  EXPECT_FALSE(wxColourPicker::MakeFaceImage(*wxRED, wxSize(10, 30)).IsOk());
  EXPECT_FALSE(wxColourPicker::MakeBitmap(*wxRED, wxSize(5, 5)).IsOk());
  // A face one pixel high: the arrow's rows start above the image and are
  // clipped.
  const wxImage flat = wxColourPicker::MakeFaceImage(*wxRED, wxSize(40, 11));
  ASSERT_TRUE(flat.IsOk());
  EXPECT_EQ(flat.GetSize(), wxSize(30, 1));

  // Magenta swatch: light grey becomes the transparent colour.
  wxColour mask;
  wxImage image = wxColourPicker::MakeFaceImage(wxColour(255, 0, 255), wxSize(60, 24), &mask);
  EXPECT_EQ(mask, wxColour(192, 192, 192));
  EXPECT_EQ(wxColour(image.GetRed(5, 5), image.GetGreen(5, 5), image.GetBlue(5, 5)), wxColour(255, 0, 255));
  EXPECT_EQ(wxColour(image.GetRed(40, 1), image.GetGreen(40, 1), image.GetBlue(40, 1)), mask);
  // Semi-transparent magenta is drawn opaque as well, so it must not vanish
  // into the mask either.
  wxColour halfMask;
  wxColourPicker::MakeFaceImage(wxColour(255, 0, 255, 100), wxSize(60, 24), &halfMask);
  EXPECT_EQ(halfMask, wxColour(192, 192, 192));
  // Light grey swatch: magenta stays the transparent colour.
  image = wxColourPicker::MakeFaceImage(wxColour(192, 192, 192), wxSize(60, 24), &mask);
  EXPECT_EQ(mask, wxColour(255, 0, 255));
  EXPECT_EQ(wxColour(image.GetRed(5, 5), image.GetGreen(5, 5), image.GetBlue(5, 5)), wxColour(192, 192, 192));

  const wxBitmap bitmap = wxColourPicker::MakeBitmap(wxColour(1, 2, 3), wxSize(60, 24));
  ASSERT_TRUE(bitmap.IsOk());
  EXPECT_NE(bitmap.GetMask(), nullptr);
  EXPECT_EQ(bitmap.GetSize(), wxSize(50, 14));
}

TEST_F(ColourPickerTest, FaceFollowsSizeAndColour) {
  EXPECT_EQ(m_picker->GetColour(), wxColour(255, 255, 255));
  EXPECT_EQ(m_picker->GetBitmapLabel().GetSize(), wxSize(50, 14));
  m_picker->SetSize(90, 30);
  EXPECT_EQ(m_picker->GetBitmapLabel().GetSize(), wxSize(80, 20));
  EXPECT_TRUE(m_changed.empty()) << "resizing sends no event";

  // Alpha is not drawn, but kept and reported.
  m_picker->SetColour(wxColour(10, 20, 30, 128));
  const wxImage face = m_picker->GetBitmapLabel().ConvertToImage();
  EXPECT_EQ(wxColour(face.GetRed(5, 5), face.GetGreen(5, 5), face.GetBlue(5, 5)), wxColour(10, 20, 30));
  EXPECT_EQ(m_picker->GetColour(), wxColour(10, 20, 30, 128));
  ASSERT_EQ(m_changed.size(), 1u);
  EXPECT_EQ(m_changed[0], wxColour(10, 20, 30, 128));
}

TEST_F(ColourPickerTest, DefaultSizeFitsTheFirstFace) {
  auto* picker = new wxColourPicker(m_frame, wxID_ANY);
  EXPECT_GE(picker->GetSize().x, 20);
  EXPECT_GE(picker->GetSize().y, 20);
  EXPECT_EQ(picker->GetColour(), wxColour(255, 255, 255));
  EXPECT_FALSE(picker->m_showRecentColours);
  EXPECT_FALSE(picker->m_moreColoursByEvent);
  for (int i = 0; i < 14; ++i) EXPECT_EQ(picker->m_recentColours[i], wxColour(14 * i, 14 * i, 14 * i));
}

// ---- Events -------------------------------------------------------------------

TEST(ColourPickerEvents, TypesAndClones) {
  EXPECT_NE(wxEVT_COLOURPICKEREX_CHANGED, wxEVT_COLOURPICKER_MORE_COLOURS);
  EXPECT_LT(wxEVT_COLOURPICKEREX_CHANGED, wxEVT_COLOURPICKER_MORE_COLOURS);

  wxColourPickerEventEx event(77, wxColour(1, 2, 3, 4));
  EXPECT_EQ(event.GetEventType(), wxEVT_COLOURPICKEREX_CHANGED);
  EXPECT_EQ(event.GetId(), 77);
  EXPECT_EQ(event.GetEventObject(), nullptr);
  EXPECT_TRUE(event.IsCommandEvent());
  std::unique_ptr<wxEvent> clone(event.Clone());
  auto* copy = dynamic_cast<wxColourPickerEventEx*>(clone.get());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetColour(), wxColour(1, 2, 3, 4));
  EXPECT_EQ(copy->GetId(), 77);

  wxColourPickerEventMoreColours more(78);
  EXPECT_EQ(more.GetEventType(), wxEVT_COLOURPICKER_MORE_COLOURS);
  std::unique_ptr<wxEvent> moreClone(more.Clone());
  EXPECT_NE(dynamic_cast<wxColourPickerEventMoreColours*>(moreClone.get()), nullptr);
  EXPECT_EQ(moreClone->GetId(), 78);
}

// A dialog-like window that handles the button's events in its static event
// table, as the program's dialogs do.
class CTableFrame : public wxFrame {
 public:
  CTableFrame() : wxFrame(nullptr, wxID_ANY, "table") {}
  std::vector<wxColour> m_colours;
  int m_more = 0;

 private:
  void OnChanged(wxColourPickerEventEx& event) { m_colours.push_back(event.GetColour()); }
  void OnMore(wxColourPickerEventMoreColours&) { ++m_more; }
  wxDECLARE_EVENT_TABLE();
};

// clang-format off
wxBEGIN_EVENT_TABLE(CTableFrame, wxFrame)
  EVT_COLOURPICKEREX_CHANGED(4711, CTableFrame::OnChanged)
  EVT_COLOURPICKER_MORE_COLOURS(4711, CTableFrame::OnMore)
wxEND_EVENT_TABLE();
// clang-format on

TEST(ColourPickerEvents, ReachTheParentsEventTableByTheButtonsId) {
  CScopedContext context;
  auto* frame = new CTableFrame;
  auto* picker = new wxColourPicker(frame, 4711, wxSize(40, 24));
  auto* other = new wxColourPicker(frame, 4712, wxSize(40, 24));
  picker->SetColour(*wxRED);
  other->SetColour(*wxGREEN);  // another id: not this handler's
  picker->m_moreColoursByEvent = true;
  wxColour colour = *wxBLUE;
  picker->ShowMoreColours(colour);
  EXPECT_EQ(frame->m_colours, std::vector<wxColour>{*wxRED});
  EXPECT_EQ(frame->m_more, 1);
  frame->Destroy();
  wxTheApp->ProcessIdle();
}

TEST_F(ColourPickerTest, EverySetColourSendsAnEvent) {
  m_picker->SetColour(wxColour(1, 2, 3));
  m_picker->SetColour(wxColour(1, 2, 3));
  ASSERT_EQ(m_changed.size(), 2u);
  EXPECT_EQ(m_changed[1], wxColour(1, 2, 3));
  EXPECT_EQ(m_changedObject, m_picker);
}

// ---- The popup ------------------------------------------------------------------

TEST_F(ColourPickerTest, PressOpensThePopupBelowTheButton) {
  m_picker->SetColour(wxColour(40, 50, 60, 70));
  m_changed.clear();
  wxColourCtrl* ctrl = Open();
  ASSERT_NE(ctrl, nullptr);
  wxColourPickerPopup* popup = m_picker->GetPopup();
  EXPECT_TRUE(popup->IsShown());
  EXPECT_EQ(popup->GetParent(), m_frame);
  EXPECT_EQ(ctrl->GetColour(), wxColour(40, 50, 60, 255));
  EXPECT_FALSE(ctrl->m_showRecentColours);
  EXPECT_EQ(popup->GetClientSize(), wxSize(256, 213));
  EXPECT_EQ(ctrl->GetPickerOwner(), m_picker);
  // The frame sits near the top left of the screen: the popup opens right
  // below the button's left edge.
  const wxPoint expected = m_picker->ClientToScreen(wxPoint(0, m_picker->GetClientSize().y));
  EXPECT_EQ(popup->GetPosition(), expected);
  EXPECT_TRUE(m_changed.empty());
}

TEST_F(ColourPickerTest, RecentRowCarriesTheButtonsColours) {
  m_picker->m_showRecentColours = true;
  wxColourCtrl* ctrl = Open();
  ASSERT_NE(ctrl, nullptr);
  EXPECT_TRUE(ctrl->m_showRecentColours);
  EXPECT_EQ(m_picker->GetPopup()->GetClientSize(), wxSize(256, 261));
  for (int i = 0; i < 14; ++i) EXPECT_EQ(ctrl->m_recentColours[i], wxColour(14 * i, 14 * i, 14 * i));
  m_picker->ClosePopup();

  m_picker->m_recentColours[0] = wxColour(18, 52, 86);
  ctrl = Open();
  ASSERT_NE(ctrl, nullptr);
  EXPECT_EQ(ctrl->m_recentColours[0], wxColour(18, 52, 86));
  // A press on that recent colour sets it and records it first.
  PressAt(ctrl, 3, 212);
  ASSERT_EQ(m_changed.size(), 1u);
  EXPECT_EQ(m_changed[0], wxColour(18, 52, 86));
  EXPECT_EQ(m_context.GetCustomColours()[0], wxColour(18, 52, 86));
}

TEST_F(ColourPickerTest, SecondPressReplacesThePopup) {
  Open();
  wxWeakRef<wxColourPickerPopup> first(m_picker->GetPopup());
  Open();
  EXPECT_FALSE(first) << "the old popup is deleted at once";
  EXPECT_NE(m_picker->GetPopup(), nullptr);
}

TEST_F(ColourPickerTest, PaletteColourBecomesTheButtonsColour) {
  m_picker->SetColour(wxColour(9, 9, 9, 9));
  m_changed.clear();
  wxColourCtrl* ctrl = Open();
  ASSERT_NE(ctrl, nullptr);
  wxWeakRef<wxColourPickerPopup> popup(m_picker->GetPopup());
  const wxPoint red = CellCentre(4, 5);  // "Red"
  PressAt(ctrl, red.x, red.y);
  ASSERT_EQ(m_changed.size(), 1u);
  EXPECT_EQ(m_changed[0], wxColour(255, 0, 0, 255));
  EXPECT_EQ(m_picker->GetColour(), wxColour(255, 0, 0));
  EXPECT_EQ(m_picker->GetPopup(), nullptr);
  EXPECT_EQ(m_context.GetCustomColours()[0], wxColour(255, 0, 0));
  EXPECT_EQ(m_context.GetCustomColours()[1], wxColour(0, 0, 0)) << "the grey ramp moved down";
  wxTheApp->ProcessIdle();
  EXPECT_FALSE(popup) << "destroyed by the deferred destruction";
}

TEST_F(ColourPickerTest, PressOnNothingReturnsTheButtonsOwnColourOpaque) {
  m_picker->SetColour(wxColour(10, 20, 30, 128));
  m_changed.clear();
  const auto before = m_context.GetCustomColours();
  wxColourCtrl* ctrl = Open();
  ASSERT_NE(ctrl, nullptr);
  PressAt(ctrl, 255, 3);
  ASSERT_EQ(m_changed.size(), 1u);
  EXPECT_EQ(m_changed[0], wxColour(10, 20, 30, 255));
  EXPECT_EQ(m_picker->GetPopup(), nullptr);
  EXPECT_EQ(m_context.GetCustomColours(), before);
}

TEST_F(ColourPickerTest, DismissalDeliversNothing) {
  const auto before = m_context.GetCustomColours();
  Open();
  wxWeakRef<wxColourPickerPopup> popup(m_picker->GetPopup());
  popup->Dismiss();
  EXPECT_EQ(m_picker->GetPopup(), nullptr);
  EXPECT_TRUE(m_changed.empty());
  EXPECT_EQ(m_context.GetCustomColours(), before);
  wxTheApp->ProcessIdle();
  EXPECT_FALSE(popup);
}

// Down on the button opens the popup, as on a drop-down list; other keys
// are the button's own.
TEST_F(ColourPickerTest, DownOpensThePopup) {
  wxKeyEvent other(wxEVT_KEY_DOWN);
  other.m_keyCode = WXK_UP;
  other.SetEventObject(m_picker);
  m_picker->GetEventHandler()->ProcessEvent(other);
  EXPECT_EQ(m_picker->GetPopup(), nullptr);
  wxKeyEvent down(wxEVT_KEY_DOWN);
  down.m_keyCode = WXK_DOWN;
  down.SetEventObject(m_picker);
  m_picker->GetEventHandler()->ProcessEvent(down);
  ASSERT_NE(m_picker->GetPopup(), nullptr);
  EXPECT_EQ(m_picker->GetPopup()->GetColourCtrl()->GetPickerOwner(), m_picker);
  EXPECT_TRUE(m_changed.empty());
}

// Arrow keys only move the popup's current cell; Enter hands that colour to
// the button, which closes the popup.
TEST_F(ColourPickerTest, KeysMoveThenEnterChooses) {
  wxColourCtrl* ctrl = Open();  // white: row 9, column 0
  ASSERT_NE(ctrl, nullptr);
  const auto press = [ctrl](int key) {
    wxKeyEvent down(wxEVT_KEY_DOWN);
    down.m_keyCode = key;
    down.SetEventObject(ctrl);
    ctrl->GetEventHandler()->ProcessEvent(down);
  };
  press(WXK_UP);
  press(WXK_RIGHT);
  EXPECT_TRUE(m_changed.empty());
  EXPECT_NE(m_picker->GetPopup(), nullptr);
  EXPECT_EQ(ctrl->GetPickerOwner(), m_picker);
  press(WXK_RETURN);
  ASSERT_EQ(m_changed.size(), 1u);
  EXPECT_EQ(m_changed[0], ColourPaletteColours[8][1]);
  EXPECT_EQ(m_picker->GetColour(), ColourPaletteColours[8][1]);
  EXPECT_EQ(m_picker->GetPopup(), nullptr);
}

TEST_F(ColourPickerTest, MoreColoursByEventOpensNoDialog) {
  CColourDialogAnswer answer(wxID_OK, *wxGREEN);
  const auto before = m_context.GetCustomColours();
  m_picker->m_moreColoursByEvent = true;
  wxColourCtrl* ctrl = Open();
  ASSERT_NE(ctrl, nullptr);
  const wxRect more = ctrl->GetMoreRect();
  PressAt(ctrl, more.x + 5, more.y + 5);
  EXPECT_EQ(m_picker->GetPopup(), nullptr);
  EXPECT_TRUE(m_picker->IsMoreColoursPending());
  EXPECT_EQ(m_moreEvents, 0) << "only after the popup has gone";
  ASSERT_TRUE(PumpUntil([&] { return m_moreEvents > 0; }));
  EXPECT_EQ(m_moreEvents, 1);
  EXPECT_FALSE(m_picker->IsMoreColoursPending());
  EXPECT_EQ(answer.m_calls, 0);
  EXPECT_TRUE(m_changed.empty());
  EXPECT_EQ(m_context.GetCustomColours(), before);
}

TEST_F(ColourPickerTest, MoreColoursDialogSetsAndRecordsTheColour) {
  CColourDialogAnswer answer(wxID_OK, wxColour(12, 34, 56));
  m_picker->SetColour(wxColour(200, 100, 0));
  m_changed.clear();
  wxColourCtrl* ctrl = Open();
  ASSERT_NE(ctrl, nullptr);
  const wxRect more = ctrl->GetMoreRect();
  PressAt(ctrl, more.x + 5, more.y + 5);
  ASSERT_TRUE(PumpUntil([&] { return answer.m_calls > 0; }));
  EXPECT_EQ(answer.m_opened, wxColour(200, 100, 0));
  EXPECT_TRUE(answer.m_chooseFull);
  EXPECT_EQ(answer.m_parent, m_frame);
  EXPECT_EQ(m_picker->GetColour(), wxColour(12, 34, 56));
  EXPECT_EQ(m_changed, std::vector<wxColour>{wxColour(12, 34, 56)});
  EXPECT_EQ(m_context.GetCustomColours()[0], wxColour(12, 34, 56));
}

TEST_F(ColourPickerTest, MoreColoursCancelChangesNothing) {
  CColourDialogAnswer answer(wxID_CANCEL, *wxGREEN);
  const auto before = m_context.GetCustomColours();
  wxColour colour = *wxRED;
  m_picker->ShowMoreColours(colour);
  EXPECT_EQ(answer.m_calls, 1);
  EXPECT_EQ(colour, *wxRED);
  EXPECT_EQ(m_picker->GetColour(), wxColour(255, 255, 255));
  EXPECT_TRUE(m_changed.empty());
  EXPECT_EQ(m_context.GetCustomColours(), before);
}

TEST_F(ColourPickerTest, WithoutADocumentNothingIsRecorded) {
  m_context.SetHasDocument(false);
  const auto before = m_context.GetCustomColours();
  {
    CColourDialogAnswer answer(wxID_OK, wxColour(1, 1, 1));
    wxColour colour = *wxRED;
    m_picker->ShowMoreColours(colour);
    EXPECT_EQ(colour, wxColour(1, 1, 1));
    EXPECT_EQ(m_picker->GetColour(), wxColour(1, 1, 1));
  }
  wxColourCtrl* ctrl = Open();
  ASSERT_NE(ctrl, nullptr);
  PressAt(ctrl, 3, 3);  // "Black"
  EXPECT_EQ(m_picker->GetColour(), wxColour(0, 0, 0));
  EXPECT_EQ(m_context.GetCustomColours(), before);
}

TEST_F(ColourPickerTest, TimerTickWithoutPendingTimerDoesNothing) {
  CColourDialogAnswer answer(wxID_OK, *wxGREEN);
  wxTimer timer(m_picker);
  wxTimerEvent tick(timer);
  m_picker->GetEventHandler()->ProcessEvent(tick);
  EXPECT_EQ(answer.m_calls, 0);
}

TEST_F(ColourPickerTest, ButtonGoingAwayWhileItsPopupIsOpen) {
  Open();
  wxWeakRef<wxColourPickerPopup> popup(m_picker->GetPopup());
  ASSERT_TRUE(popup);
  m_picker->Destroy();
  m_picker = nullptr;
  // The popup no longer knows the button: a dismissal is harmless.
  if (popup) popup->Dismiss();
  wxTheApp->ProcessIdle();
  EXPECT_FALSE(popup);
}

TEST_F(ColourPickerTest, PopupGoingAwayFirstClearsTheLink) {
  Open();
  delete m_picker->GetPopup();
  EXPECT_EQ(m_picker->GetPopup(), nullptr);
  Open();  // and the button still opens a new one
  EXPECT_NE(m_picker->GetPopup(), nullptr);
}

// The whole way with a real pointer: press the button, then a cell.
TEST_F(ColourPickerTest, RealClicksChooseAColour) {
  for (int i = 0; i < 20 && !m_picker->IsShownOnScreen(); ++i) Pump();
  wxUIActionSimulator sim;
  sim.MouseMove(m_picker->ClientToScreen(wxPoint(10, 10)));
  Pump();
  sim.MouseClick();
  ASSERT_TRUE(PumpUntil([&] { return m_picker->GetPopup() && m_picker->GetPopup()->IsShownOnScreen(); }));
  wxColourCtrl* ctrl = m_picker->GetPopup()->GetColourCtrl();
  sim.MouseMove(ctrl->ClientToScreen(CellCentre(7, 4)));  // "Goldenrod"
  Pump();
  sim.MouseClick();
  ASSERT_TRUE(PumpUntil([&] { return !m_changed.empty(); }));
  EXPECT_EQ(m_changed, std::vector<wxColour>{wxColour(218, 165, 32)});
  EXPECT_EQ(m_picker->GetPopup(), nullptr);
}

}  // namespace
