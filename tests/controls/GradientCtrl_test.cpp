// The gradient bar on a real frame: where its trackers sit, what a press, a
// drag, a release and a double-click do to the record, and what it paints.
#include "controls/GradientCtrl.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/colordlg.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/modalhook.h>
#include <wx/panel.h>
#include <wx/settings.h>

#include <dlfcn.h>

#include <cmath>
#include <cstdlib>
#include <vector>

inline void PrintTo(const wxColour& colour, std::ostream* os) {
  *os << (colour.IsOk() ? colour.GetAsString(wxC2S_CSS_SYNTAX).ToStdString() : std::string("(null)"));
  if (colour.IsOk()) *os << " alpha " << int(colour.Alpha());
}

#include "support/EventLoop.h"

namespace {

const wxColour kRed(255, 0, 0);
const wxColour kGreen(0, 200, 0);
const wxColour kYellow(255, 255, 0);
const wxColour kBlue(0, 0, 255);

struct Stop {
  wxColour colour;
  double position;
};

CGradientColor Make(const std::vector<Stop>& stops) {
  CGradientColor gradient;
  for (const Stop& stop : stops) gradient.AddColor(stop.colour, 255, 0, stop.position, 0);
  return gradient;
}

// Client size of the control in these tests: the tracker row is 288 wide.
constexpr int kWidth = 300;
constexpr int kHeight = 40;
constexpr int kRow = kWidth - 12;
constexpr int kTrackerY = 30;

// The centre of a tracker at that position, as the control places it.
int Centre(double position) { return 6 + static_cast<int>(static_cast<float>(float(kRow) * position)); }

class GradientCtrlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_frame = new wxFrame(nullptr, wxID_ANY, "gradient bar", wxPoint(30, 30), wxSize(420, 200));
    // A panel between frame and control: a frame stretches a lone child.
    auto* panel = new wxPanel(m_frame);
    m_ctrl = new CGradientCtrl(panel, 10591, wxPoint(10, 10), wxSize(kWidth, kHeight));
    m_frame->Show();
    wxTheApp->ProcessPendingEvents();
    ASSERT_EQ(m_ctrl->GetClientSize(), wxSize(kWidth, kHeight));
    Load({{kRed, 0}, {kBlue, 1}});
  }

  void TearDown() override {
    if (m_ctrl->HasCapture()) m_ctrl->ReleaseMouse();
    m_frame->Destroy();
    wxTheApp->ProcessIdle();
  }

  void Load(const std::vector<Stop>& stops) {
    m_ctrl->m_gradient = Make(stops);
    m_ctrl->Refresh();
  }

  void Send(wxEventType type, int x, int y) { loomtest::SendMouse(m_ctrl, type, x, y); }
  void Press(int x, int y) { Send(wxEVT_LEFT_DOWN, x, y); }
  void Move(int x, int y) { Send(wxEVT_MOTION, x, y); }
  void Release(int x, int y) { Send(wxEVT_LEFT_UP, x, y); }

  // The stops of the control's record.
  std::vector<Stop> Stops() const {
    std::vector<Stop> stops;
    const CGradientColor& g = m_ctrl->m_gradient;
    for (int i = 0; i < g.StopCount(); ++i) stops.push_back({g.m_colors[i], g.m_positions[i]});
    return stops;
  }

  void ExpectStops(const std::vector<Stop>& expected, const char* where) {
    SCOPED_TRACE(where);
    const std::vector<Stop> stops = Stops();
    ASSERT_EQ(stops.size(), expected.size());
    for (size_t i = 0; i < stops.size(); ++i) {
      EXPECT_EQ(stops[i].colour, expected[i].colour) << "stop " << i;
      EXPECT_NEAR(stops[i].position, expected[i].position, 1e-6) << "stop " << i;
    }
  }

  wxFrame* m_frame = nullptr;
  CGradientCtrl* m_ctrl = nullptr;
};

// ---- Geometry ---------------------------------------------------------------

TEST_F(GradientCtrlTest, TrackerRectanglesFollowTheSinglePrecisionScale) {
  struct Case {
    double position;
    int x;
  };
  // 0.5 - 1e-12 times 288 is just below 144 in double precision but rounds
  // to 144 in single precision, which is where the tracker sits.
  const Case cases[] = {
      {0.0, 1}, {0.1, 6 + 28 - 5}, {0.5, 6 + 144 - 5}, {0.5 - 1e-12, 6 + 144 - 5}, {1.0, 6 + 288 - 5}};
  for (const Case& c : cases) {
    Load({{kRed, c.position}, {kBlue, 1}});
    const wxRect rect = m_ctrl->GetTrackerRect(0, m_ctrl->GetTrackerRow());
    EXPECT_EQ(rect, wxRect(c.x, 20, 10, 20)) << "position " << c.position;
  }
  EXPECT_EQ(m_ctrl->GetTrackerRow(), wxRect(6, 20, kRow, kHeight - 20));
  EXPECT_EQ(m_ctrl->GetBarRect(), wxRect(5, 0, kWidth - 10, 20));
  // Under a row given by the caller.
  Load({{kRed, 0}, {kBlue, 0.25}});
  EXPECT_EQ(m_ctrl->GetTrackerRect(1, wxRect(100, 7, 40, 5)), wxRect(100 + 10 - 5, 7, 10, 20));
}

TEST_F(GradientCtrlTest, FreshControlHoldsNoStopsAndNoSelection) {
  CGradientCtrl bare;
  EXPECT_EQ(bare.m_gradient.StopCount(), 0);
  EXPECT_EQ(bare.GetSelection(), -1);
  EXPECT_EQ(bare.GetLastMousePosition(), wxPoint(0, 0));
  EXPECT_FALSE(bare.GetRemovedColour().IsOk());
  EXPECT_EQ(m_ctrl->GetSelection(), -1);
}

// ---- Pressing: selecting and adding ----------------------------------------

TEST_F(GradientCtrlTest, PressInTheMiddleOfTheStripAddsAStopOfTheNextColour) {
  Press(6 + kRow / 2, kTrackerY);
  ExpectStops({{kRed, 0}, {kBlue, 0.5}, {kBlue, 1}}, "added");
  EXPECT_EQ(m_ctrl->GetSelection(), 1);
  EXPECT_FALSE(m_ctrl->HasCapture()) << "a new stop needs a new press to drag";
  // Without capture a motion does nothing.
  Move(6 + kRow / 2 + 50, kTrackerY);
  ExpectStops({{kRed, 0}, {kBlue, 0.5}, {kBlue, 1}}, "after motion");
}

TEST_F(GradientCtrlTest, PressInsertsBeforeTheFirstStopBeyondIt) {
  Load({{kRed, 0}, {kGreen, 0.25}, {kYellow, 0.75}, {kBlue, 1}});
  Press(6 + kRow / 2, kTrackerY);  // t = 0.5
  ExpectStops({{kRed, 0}, {kGreen, 0.25}, {kYellow, 0.5}, {kYellow, 0.75}, {kBlue, 1}}, "inserted");
  EXPECT_EQ(m_ctrl->GetSelection(), 2);
  // Second coordinate and size stay in their slots.
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(m_ctrl->m_gradient.m_positionsY[i], 0.0);
    EXPECT_EQ(m_ctrl->m_gradient.m_sizes[i], 0);
  }
}

TEST_F(GradientCtrlTest, PressesThatAddNothing) {
  struct Case {
    const char* what;
    std::vector<Stop> stops;
    wxPoint at;
    bool adds;
  };
  std::vector<Stop> full;
  for (int i = 0; i < 16; ++i) full.push_back({kGreen, i / 15.0});
  // With the first stop at 0.5 nothing is hit at the left end of the row.
  const std::vector<Stop> late = {{kRed, 0.5}, {kBlue, 1}};
  const Case cases[] = {
      {"just inside the outer 1 %", late, {6 + 3, kTrackerY}, true},  // t = 0.0104
      {"within the left 1 %", late, {6 + 2, kTrackerY}, false},       // t = 0.0069
      {"within the right 1 %", {{kRed, 0}, {kBlue, 1.02}}, {6 + 286, kTrackerY}, false},
      {"on the gradient bar", {{kRed, 0}, {kBlue, 1}}, {150, 10}, false},
      {"on the strip's top edge", {{kRed, 0}, {kBlue, 1}}, {150, 20}, false},
      {"below the strip", {{kRed, 0}, {kBlue, 1}}, {150, 40}, false},
      {"no stop beyond the place", {{kRed, 0}, {kBlue, 0.3}}, {150, kTrackerY}, false},
      {"sixteen stops", full, {6 + 10, kTrackerY + 5}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Load(c.stops);
    Press(c.at.x, c.at.y);
    EXPECT_EQ(m_ctrl->m_gradient.StopCount(), int(c.stops.size()) + (c.adds ? 1 : 0));
    if (!c.adds) {
      EXPECT_EQ(m_ctrl->GetSelection(), -1);
    }
    EXPECT_FALSE(m_ctrl->HasCapture());
  }
}

TEST_F(GradientCtrlTest, PressOnATrackerSelectsItAndCapturesTheMouse) {
  Load({{kRed, 0}, {kGreen, 0.5}, {kBlue, 1}});
  Press(Centre(0.5) + 4, kTrackerY + 9);  // inside the 10 x 20 hit rectangle
  EXPECT_EQ(m_ctrl->GetSelection(), 1);
  EXPECT_TRUE(m_ctrl->HasCapture());
  EXPECT_EQ(m_ctrl->GetLastMousePosition(), wxPoint(Centre(0.5) + 4, kTrackerY + 9));
  Release(Centre(0.5) + 4, kTrackerY + 9);
  EXPECT_FALSE(m_ctrl->HasCapture());
  EXPECT_EQ(m_ctrl->GetSelection(), 1) << "the selection stays after release";
  ExpectStops({{kRed, 0}, {kGreen, 0.5}, {kBlue, 1}}, "unchanged");
  // The rectangle's right edge is outside it: a press there adds a stop.
  Press(Centre(0.5) + 5, kTrackerY);
  EXPECT_FALSE(m_ctrl->HasCapture());
  EXPECT_EQ(m_ctrl->m_gradient.StopCount(), 4);
}

// ---- Dragging ---------------------------------------------------------------

TEST_F(GradientCtrlTest, DraggingAnInnerStopMovesItAndKeepsTheOrder) {
  Load({{kRed, 0}, {kGreen, 0.25}, {kYellow, 0.5}, {kBlue, 1}});
  const int x = Centre(0.25);
  Press(x, kTrackerY);
  Move(x + 29, kTrackerY);
  const double moved = 0.25 + double(29.f / float(kRow));
  ExpectStops({{kRed, 0}, {kGreen, moved}, {kYellow, 0.5}, {kBlue, 1}}, "moved");
  EXPECT_EQ(m_ctrl->GetSelection(), 1);
  // Past the yellow stop: one exchange, and the selection follows.
  Move(x + 100, kTrackerY);
  const double past = moved + double(71.f / float(kRow));
  ExpectStops({{kRed, 0}, {kYellow, 0.5}, {kGreen, past}, {kBlue, 1}}, "exchanged");
  EXPECT_EQ(m_ctrl->GetSelection(), 2);
  // Dragging above the control only moves it too.
  Move(x + 90, -60);
  ExpectStops({{kRed, 0}, {kYellow, 0.5}, {kGreen, past - double(10.f / float(kRow))}, {kBlue, 1}}, "above");
  Release(x + 90, -60);
  EXPECT_FALSE(m_ctrl->HasCapture());
}

TEST_F(GradientCtrlTest, AFastDragAcrossSeveralStopsSettlesOneExchangeAtATime) {
  Load({{kRed, 0}, {kGreen, 0.2}, {kYellow, 0.3}, {kBlue, 0.4}, {kRed, 1}});
  const int x = Centre(0.2);
  Press(x, kTrackerY);
  Move(x + 72, kTrackerY);  // 0.2 + 0.25 = 0.45: beyond 0.3 and 0.4
  const double p = 0.2 + double(72.f / float(kRow));
  EXPECT_EQ(m_ctrl->GetSelection(), 2);
  ExpectStops({{kRed, 0}, {kYellow, 0.3}, {kGreen, p}, {kBlue, 0.4}, {kRed, 1}}, "first event");
  Move(x + 72, kTrackerY);  // no movement: the next exchange
  EXPECT_EQ(m_ctrl->GetSelection(), 3);
  ExpectStops({{kRed, 0}, {kYellow, 0.3}, {kBlue, 0.4}, {kGreen, p}, {kRed, 1}}, "settled");
}

TEST_F(GradientCtrlTest, DraggingTheFirstStopInwardPeelsOffACopy) {
  Load({{kRed, 0}, {kBlue, 1}});
  Press(Centre(0), kTrackerY);
  ASSERT_EQ(m_ctrl->GetSelection(), 0);
  Move(Centre(0) + kRow / 2, kTrackerY);
  ExpectStops({{kRed, 0}, {kRed, 0.5}, {kBlue, 1}}, "peeled");
  EXPECT_EQ(m_ctrl->GetSelection(), 1);
  // The copy follows the pointer.
  Move(Centre(0) + kRow / 2 + 36, kTrackerY);
  ExpectStops({{kRed, 0}, {kRed, 0.5 + 0.125}, {kBlue, 1}}, "following");
  Release(Centre(0) + kRow / 2 + 36, kTrackerY);
}

TEST_F(GradientCtrlTest, DraggingTheLastStopInwardPeelsOffACopy) {
  Load({{kRed, 0}, {kBlue, 1}});
  Press(Centre(1), kTrackerY);
  ASSERT_EQ(m_ctrl->GetSelection(), 1);
  Move(Centre(1) - kRow / 4, kTrackerY);
  ExpectStops({{kRed, 0}, {kBlue, 0.75}, {kBlue, 1}}, "peeled");
  EXPECT_EQ(m_ctrl->GetSelection(), 1);
}

TEST_F(GradientCtrlTest, AJumpBeyondTheBarLeavesThePeeledCopyInsideIt) {
  // One motion event can carry the pointer farther than the whole row (the
  // pointer left the window and came back): the copy stays within 0..1.
  Load({{kRed, 0}, {kBlue, 1}});
  Press(Centre(0), kTrackerY);
  Move(Centre(0) + 2 * kRow, kTrackerY);
  ExpectStops({{kRed, 0}, {kRed, 1}, {kBlue, 1}}, "first stop");
  Release(0, 0);
  Load({{kRed, 0}, {kBlue, 1}});
  Press(Centre(1), kTrackerY);
  Move(Centre(1) - 2 * kRow, kTrackerY);
  ExpectStops({{kRed, 0}, {kBlue, 0}, {kBlue, 1}}, "last stop");
}

TEST_F(GradientCtrlTest, AControlNoWiderThanItsInsetsKeepsFinitePositions) {
  auto* narrow = new CGradientCtrl(m_ctrl->GetParent(), wxID_ANY, wxPoint(10, 100), wxSize(12, 40));
  narrow->m_gradient = Make({{kRed, 0}, {kGreen, 0.5}, {kBlue, 1}});
  wxMouseEvent press(wxEVT_LEFT_DOWN);
  press.SetPosition(wxPoint(6, 30));
  narrow->GetEventHandler()->ProcessEvent(press);
  wxMouseEvent motion(wxEVT_MOTION);
  motion.SetPosition(wxPoint(6, 30));
  motion.SetLeftDown(true);
  narrow->GetEventHandler()->ProcessEvent(motion);
  for (int i = 0; i < narrow->m_gradient.StopCount(); ++i)
    EXPECT_TRUE(std::isfinite(narrow->m_gradient.m_positions[i])) << "stop " << i;
  if (narrow->HasCapture()) narrow->ReleaseMouse();
}

TEST_F(GradientCtrlTest, EndStopsDoNotSplitAtSixteenStops) {
  std::vector<Stop> full;
  for (int i = 0; i < 16; ++i) full.push_back({i == 0 ? kRed : i == 15 ? kBlue : kGreen, i / 15.0});
  for (const int end : {0, 15}) {
    SCOPED_TRACE(end);
    Load(full);
    const int x = Centre(end / 15.0);
    Press(x, kTrackerY);
    ASSERT_EQ(m_ctrl->GetSelection(), end);
    Move(end == 0 ? x + 5 : x - 5, kTrackerY);
    ExpectStops(full, "snapped back");
    EXPECT_EQ(m_ctrl->GetSelection(), end);
    Release(x, kTrackerY);
  }
}

TEST_F(GradientCtrlTest, VerticalOnlyDragsOfEndStopsChangeNothing) {
  const std::vector<Stop> stops = {{kRed, 0}, {kGreen, 0.5}, {kBlue, 1}};
  const int ys[] = {kTrackerY + 5, 5, -40, kHeight, kHeight + 30};
  for (const double end : {0.0, 1.0}) {
    Load(stops);
    Press(Centre(end), kTrackerY);
    for (const int y : ys) {
      Move(Centre(end), y);
      ExpectStops(stops, end == 0 ? "first" : "last");
    }
    Release(Centre(end), kTrackerY);
  }
}

TEST_F(GradientCtrlTest, DraggingPastTheRightEndRemovesAndRightHalfBringsItBackBeforeTheLast) {
  Load({{kRed, 0}, {kGreen, 0.25}, {kYellow, 0.5}, {kBlue, 1}});
  const int x = Centre(0.25);
  Press(x, kTrackerY);
  Move(x + 230, kTrackerY);  // 0.25 + 0.8 > 1
  ExpectStops({{kRed, 0}, {kYellow, 0.5}, {kBlue, 1}}, "removed");
  EXPECT_EQ(m_ctrl->GetSelection(), -1);
  EXPECT_EQ(m_ctrl->GetRemovedColour(), kGreen);
  EXPECT_EQ(m_ctrl->GetRemovedPosition(), 1.f);
  // Farther out it stays away, and the removed place follows the pointer.
  Move(x + 260, kTrackerY);
  const float away = 1.f + 30.f / float(kRow);
  EXPECT_FLOAT_EQ(m_ctrl->GetRemovedPosition(), away);
  EXPECT_EQ(m_ctrl->m_gradient.StopCount(), 3);
  // Back over the right half of the bar: it returns just before the last stop.
  Move(x + 260 - 88, kTrackerY);
  const float back = away + float(-88) / float(kRow);
  ExpectStops({{kRed, 0}, {kYellow, 0.5}, {kGreen, back}, {kBlue, 1}}, "returned");
  EXPECT_EQ(m_ctrl->GetSelection(), 2);
  // The returned stop is the one dragged on.
  Move(x + 260 - 88 - 10, kTrackerY);
  EXPECT_NEAR(m_ctrl->m_gradient.m_positions[2], back - 10.0 / kRow, 1e-6);
  Release(x, kTrackerY);
}

TEST_F(GradientCtrlTest, RemovedStopReturningInTheLeftHalfComesBackAtIndexOne) {
  Load({{kRed, 0}, {kGreen, 0.5}, {kYellow, 0.75}, {kBlue, 1}});
  const int x = Centre(0.75);
  Press(x, kTrackerY);
  Move(x + 100, kTrackerY);  // past the right end
  ExpectStops({{kRed, 0}, {kGreen, 0.5}, {kBlue, 1}}, "removed");
  Move(x + 100 - 230, kTrackerY);
  const float back = 1.f + float(-230) / float(kRow);
  ASSERT_LT(back, 0.5f);
  ExpectStops({{kRed, 0}, {kYellow, back}, {kGreen, 0.5}, {kBlue, 1}}, "returned");
  EXPECT_EQ(m_ctrl->GetSelection(), 1);
  Release(x, kTrackerY);
  EXPECT_FALSE(m_ctrl->HasCapture());
  // Removed below and released there, a stop stays removed: later motion
  // without the button brings nothing back.
  Press(Centre(back), kTrackerY);
  ASSERT_EQ(m_ctrl->GetSelection(), 1);
  Move(Centre(back), kHeight + 10);
  Release(Centre(back), kHeight + 10);
  Move(Centre(back), kTrackerY);
  ExpectStops({{kRed, 0}, {kGreen, 0.5}, {kBlue, 1}}, "after release");
}

TEST_F(GradientCtrlTest, DraggingPastTheLeftEndRemovesWithPlaceZero) {
  Load({{kRed, 0}, {kGreen, 0.25}, {kBlue, 1}});
  const int x = Centre(0.25);
  Press(x, kTrackerY);
  Move(x - 80, kTrackerY);
  ExpectStops({{kRed, 0}, {kBlue, 1}}, "removed");
  EXPECT_EQ(m_ctrl->GetRemovedPosition(), 0.f);
  EXPECT_EQ(m_ctrl->GetRemovedColour(), kGreen);
}

TEST_F(GradientCtrlTest, DraggingBelowTheControlRemovesAndComingBackRestores) {
  Load({{kRed, 0}, {kGreen, 0.25}, {kYellow, 0.5}, {kBlue, 1}});
  const int x = Centre(0.25);
  Press(x, kTrackerY);
  Move(x, kHeight);  // the bottom edge is already outside
  ExpectStops({{kRed, 0}, {kYellow, 0.5}, {kBlue, 1}}, "removed below");
  EXPECT_EQ(m_ctrl->GetRemovedColour(), kGreen);
  EXPECT_FLOAT_EQ(m_ctrl->GetRemovedPosition(), 0.25f);
  // Sideways below the control the removed place follows.
  Move(x + 36, kHeight + 20);
  EXPECT_FLOAT_EQ(m_ctrl->GetRemovedPosition(), 0.25f + 0.125f);
  Move(x + 36, kTrackerY);
  ExpectStops({{kRed, 0}, {kGreen, 0.375}, {kYellow, 0.5}, {kBlue, 1}}, "back inside");
  EXPECT_EQ(m_ctrl->GetSelection(), 1);
  Release(x + 36, kTrackerY);
  EXPECT_FALSE(m_ctrl->HasCapture());
}

TEST_F(GradientCtrlTest, LosingTheCaptureEndsTheDragQuietly) {
  Load({{kRed, 0}, {kGreen, 0.5}, {kBlue, 1}});
  Press(Centre(0.5), kTrackerY);
  ASSERT_TRUE(m_ctrl->HasCapture());
  wxMouseCaptureLostEvent lost(m_ctrl->GetId());
  lost.SetEventObject(m_ctrl);
  EXPECT_TRUE(m_ctrl->GetEventHandler()->ProcessEvent(lost));
  // The record is kept as it was.
  ExpectStops({{kRed, 0}, {kGreen, 0.5}, {kBlue, 1}}, "kept");
}

TEST_F(GradientCtrlTest, ASelectionLeftBeyondAReplacedRecordCountsAsNone) {
  Load({{kRed, 0}, {kGreen, 0.25}, {kYellow, 0.5}, {kBlue, 1}});
  Press(Centre(0.5), kTrackerY);
  ASSERT_EQ(m_ctrl->GetSelection(), 2);
  Load({{kRed, 0}, {kBlue, 1}});  // the owner swaps the record mid-drag
  Move(Centre(0.5) + 10, kHeight + 5);
  ExpectStops({{kRed, 0}, {kBlue, 1}}, "untouched");
}

// ---- Double-click and the colour dialog -------------------------------------

// Puts a colour into the native colour chooser, as a user's choice; the
// dialog reads it from there when it ends with OK. GTK is loaded by the
// toolkit already, so its functions are looked up rather than linked.
void ChooseNative(wxColourDialog* dialog, const wxColour& colour) {
  struct Rgba {
    double red, green, blue, alpha;
  };
  using GetSelection = void* (*)(void*);
  using SetRgba = void (*)(void*, const Rgba*);
  auto getSelection =
      reinterpret_cast<GetSelection>(dlsym(RTLD_DEFAULT, "gtk_color_selection_dialog_get_color_selection"));
  auto setRgba = reinterpret_cast<SetRgba>(dlsym(RTLD_DEFAULT, "gtk_color_selection_set_current_rgba"));
  ASSERT_NE(getSelection, nullptr);
  ASSERT_NE(setRgba, nullptr);
  const Rgba rgba{colour.Red() / 255.0, colour.Green() / 255.0, colour.Blue() / 255.0,
                  colour.Alpha() / 255.0};
  setRgba(getSelection(dialog->GetHandle()), &rgba);
}

// Stands in for the user at the colour dialog.
class CColourAnswer : public wxModalDialogHook {
 public:
  CColourAnswer(int answer, const wxColour& chosen) : m_answer(answer), m_chosen(chosen) { Register(); }
  ~CColourAnswer() override { Unregister(); }
  int Enter(wxDialog* dialog) override {
    auto* colourDialog = wxDynamicCast(dialog, wxColourDialog);
    if (!colourDialog) return wxID_NONE;
    ++calls;
    opened = colourDialog->GetColourData().GetColour();
    parent = dialog->GetParent();
    if (m_answer == wxID_OK) ChooseNative(colourDialog, m_chosen);
    return m_answer;
  }
  void Exit(wxDialog*) override {}
  int calls = 0;
  wxColour opened;
  wxWindow* parent = nullptr;

 private:
  int m_answer;
  wxColour m_chosen;
};

TEST_F(GradientCtrlTest, DoubleClickOnATrackerChoosesItsColour) {
  Load({{kRed, 0}, {kGreen, 0.5}, {kBlue, 1}});
  {
    CColourAnswer answer(wxID_OK, wxColour(10, 20, 30));
    Send(wxEVT_LEFT_DCLICK, Centre(0.5), kTrackerY);
    EXPECT_EQ(answer.calls, 1);
    EXPECT_EQ(answer.opened, kGreen);
    EXPECT_EQ(answer.parent, wxGetTopLevelParent(m_ctrl)) << "the dialog sits on the control's frame";
  }
  ExpectStops({{kRed, 0}, {wxColour(10, 20, 30), 0.5}, {kBlue, 1}}, "chosen");
  EXPECT_EQ(m_ctrl->GetSelection(), 1);
  {
    CColourAnswer answer(wxID_CANCEL, wxColour(99, 99, 99));
    Send(wxEVT_LEFT_DCLICK, Centre(1), kTrackerY);
    EXPECT_EQ(answer.calls, 1);
    EXPECT_EQ(answer.opened, kBlue);
  }
  ExpectStops({{kRed, 0}, {wxColour(10, 20, 30), 0.5}, {kBlue, 1}}, "cancelled");
  EXPECT_EQ(m_ctrl->GetSelection(), 2);
}

TEST_F(GradientCtrlTest, DoubleClickBetweenTrackersOpensNothingAndClearsTheSelection) {
  Load({{kRed, 0}, {kGreen, 0.5}, {kBlue, 1}});
  Press(Centre(0.5), kTrackerY);
  ASSERT_TRUE(m_ctrl->HasCapture());
  CColourAnswer answer(wxID_OK, wxColour(1, 2, 3));
  Send(wxEVT_LEFT_DCLICK, Centre(0.25), kTrackerY);
  EXPECT_EQ(answer.calls, 0);
  EXPECT_EQ(m_ctrl->GetSelection(), -1);
  EXPECT_FALSE(m_ctrl->HasCapture());
  ExpectStops({{kRed, 0}, {kGreen, 0.5}, {kBlue, 1}}, "unchanged");
}

// ---- Painting ---------------------------------------------------------------

wxImage Render(CGradientCtrl& ctrl) {
  wxBitmap bitmap(kWidth, kHeight, 24);
  {
    wxMemoryDC dc(bitmap);
    ctrl.Render(dc, wxSize(kWidth, kHeight));
  }
  return bitmap.ConvertToImage();
}

wxColour Pixel(const wxImage& image, int x, int y) {
  return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

bool Near(const wxColour& a, const wxColour& b, int tolerance) {
  return std::abs(a.Red() - b.Red()) <= tolerance && std::abs(a.Green() - b.Green()) <= tolerance &&
         std::abs(a.Blue() - b.Blue()) <= tolerance;
}

TEST_F(GradientCtrlTest, PaintsTheBarTheTrackersAndTheirSwatches) {
  // Two stops at one place: the later tracker paints over the earlier one.
  Load({{kRed, 0}, {kGreen, 0.5}, {kYellow, 0.5}, {kBlue, 1}});
  const wxImage image = Render(*m_ctrl);
  const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
  EXPECT_EQ(Pixel(image, 2, 10), face) << "left of the bar";
  EXPECT_EQ(Pixel(image, 100, 38), face) << "under the trackers";
  EXPECT_EQ(Pixel(image, 0, 0), face);
  // The outline of the bar is black, its inside the gradient.
  EXPECT_TRUE(Near(Pixel(image, 5, 10), *wxBLACK, 90)) << Pixel(image, 5, 10).GetAsString();
  EXPECT_TRUE(Near(Pixel(image, 8, 10), kRed, 40)) << Pixel(image, 8, 10).GetAsString();
  EXPECT_TRUE(Near(Pixel(image, kWidth - 8, 10), kBlue, 40)) << Pixel(image, kWidth - 8, 10).GetAsString();
  EXPECT_TRUE(Near(Pixel(image, 150, 10), kYellow, 60) || Near(Pixel(image, 150, 10), kGreen, 60))
      << Pixel(image, 150, 10).GetAsString();
  // Swatches: the colour of each stop inside a white tracker.
  const int a = Centre(0.5);
  EXPECT_EQ(Pixel(image, a, 30), kYellow);
  EXPECT_EQ(Pixel(image, Centre(0) + 1, 30), kRed);
  EXPECT_EQ(Pixel(image, Centre(1) - 1, 30), kBlue);
  EXPECT_EQ(Pixel(image, a - 4, 30), *wxWHITE);
  EXPECT_EQ(Pixel(image, a + 4, 30), *wxWHITE);
  EXPECT_EQ(Pixel(image, a, 23), *wxWHITE) << "below the tip";
  EXPECT_EQ(Pixel(image, a, 25), *wxWHITE) << "above the swatch";
}

TEST_F(GradientCtrlTest, TheSelectedTrackerHasAThickerOutline) {
  Load({{kRed, 0}, {kGreen, 0.5}, {kBlue, 1}});
  const int a = Centre(0.5);
  const wxImage plain = Render(*m_ctrl);
  Press(a, kTrackerY);
  ASSERT_EQ(m_ctrl->GetSelection(), 1);
  const wxImage selected = Render(*m_ctrl);
  // A 2-pixel pen on x = a - 5 covers the whole pixel a - 6; the 1-pixel pen
  // only half of it.
  const wxColour thin = Pixel(plain, a - 6, 30);
  const wxColour thick = Pixel(selected, a - 6, 30);
  EXPECT_EQ(thick, *wxBLACK) << thick.GetAsString();
  EXPECT_GT(thin.Red() + thin.Green() + thin.Blue(), 150) << thin.GetAsString();
  // The unselected ends look the same in both.
  EXPECT_EQ(Pixel(plain, Centre(1) - 6, 30), Pixel(selected, Centre(1) - 6, 30));
}

TEST_F(GradientCtrlTest, AnEmptyRecordPaintsTheFrameOnly) {
  m_ctrl->m_gradient = CGradientColor();
  const wxImage image = Render(*m_ctrl);
  const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
  EXPECT_EQ(Pixel(image, 150, 10), face);
  EXPECT_EQ(Pixel(image, 150, 30), face);
  // A real paint of the window runs as well.
  m_ctrl->Refresh();
  m_ctrl->Update();
  wxTheApp->ProcessPendingEvents();
}

TEST_F(GradientCtrlTest, OneStopFillsTheBarWithIt) {
  Load({{kGreen, 0.5}});
  const wxImage image = Render(*m_ctrl);
  EXPECT_TRUE(Near(Pixel(image, 20, 10), kGreen, 10)) << Pixel(image, 20, 10).GetAsString();
  EXPECT_TRUE(Near(Pixel(image, 280, 10), kGreen, 10));
  EXPECT_EQ(Pixel(image, Centre(0.5), 30), kGreen);
}

}  // namespace

// ---- The keyboard -------------------------------------------------------------

// The keys do what the mouse does: Up and Down pick a stop, Left and Right
// move it between its neighbours (the end stops stay), Insert adds a stop
// halfway to the next one, Delete takes an inner stop away.
TEST(GradientCtrlKeys, SelectMoveAddAndRemove) {
  auto* frame = new wxFrame(nullptr, wxID_ANY, "gradient keys");
  auto* ctrl = new CGradientCtrl(frame, wxID_ANY);
  EXPECT_TRUE(ctrl->AcceptsFocus());
  EXPECT_GE(ctrl->GetBestSize().y, CGradientCtrl::kFullHeight);
  EXPECT_GE(ctrl->GetSize().y, CGradientCtrl::kFullHeight);
  ctrl->m_gradient.AddColor(*wxRED, 255, 0, 0.0, 0);
  ctrl->m_gradient.AddColor(*wxGREEN, 255, 0, 0.5, 0);
  ctrl->m_gradient.AddColor(*wxBLUE, 255, 0, 1.0, 0);
  const auto positions = [ctrl] {
    std::vector<double> out;
    for (int i = 0; i < ctrl->m_gradient.StopCount(); ++i) out.push_back(ctrl->m_gradient.m_positions[i]);
    return out;
  };

  EXPECT_TRUE(ctrl->HandleKey(WXK_DOWN, false));
  EXPECT_EQ(ctrl->GetSelection(), 0);
  EXPECT_TRUE(ctrl->HandleKey(WXK_RIGHT, false));  // an end stop stays
  EXPECT_EQ(positions(), (std::vector<double>{0.0, 0.5, 1.0}));
  EXPECT_TRUE(ctrl->HandleKey(WXK_DOWN, false));
  EXPECT_EQ(ctrl->GetSelection(), 1);
  EXPECT_TRUE(ctrl->HandleKey(WXK_RIGHT, false));
  EXPECT_NEAR(ctrl->m_gradient.m_positions[1], 0.51, 1e-9);
  EXPECT_TRUE(ctrl->HandleKey(WXK_LEFT, true));
  EXPECT_NEAR(ctrl->m_gradient.m_positions[1], 0.41, 1e-9);
  for (int i = 0; i < 10; ++i) ctrl->HandleKey(WXK_LEFT, true);  // never past its neighbour
  EXPECT_NEAR(ctrl->m_gradient.m_positions[1], 0.0, 1e-9);
  ctrl->HandleKey(WXK_RIGHT, true);
  ctrl->HandleKey(WXK_RIGHT, true);
  ctrl->HandleKey(WXK_RIGHT, true);  // 0.3
  EXPECT_TRUE(ctrl->HandleKey(WXK_INSERT, false));
  ASSERT_EQ(ctrl->m_gradient.StopCount(), 4);
  EXPECT_EQ(ctrl->GetSelection(), 2);
  EXPECT_NEAR(ctrl->m_gradient.m_positions[2], 0.65, 1e-9);
  EXPECT_EQ(ctrl->m_gradient.m_colors[2], *wxGREEN);
  EXPECT_TRUE(ctrl->HandleKey(WXK_DELETE, false));
  ASSERT_EQ(ctrl->m_gradient.StopCount(), 3);
  EXPECT_EQ(ctrl->m_gradient.m_colors[2], *wxBLUE);
  EXPECT_TRUE(ctrl->HandleKey(WXK_UP, false));
  EXPECT_TRUE(ctrl->HandleKey(WXK_UP, false));
  EXPECT_EQ(ctrl->GetSelection(), 0);
  EXPECT_TRUE(ctrl->HandleKey(WXK_DELETE, false));  // the first stop stays
  EXPECT_EQ(ctrl->m_gradient.StopCount(), 3);
  EXPECT_FALSE(ctrl->HandleKey('a', false));
  frame->Destroy();
  wxTheApp->ProcessIdle();
}
