// The mesh gradient control on a real frame: what it paints (read back from a
// rendered bitmap), how presses, drags and releases move its layers, and the
// events its parent receives.
#include "controls/MeshGradientCtrl.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/settings.h>
#include <wx/stopwatch.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>
#include <utility>
#include <vector>

#include "support/EventLoop.h"
#include "support/ImageCompare.h"

namespace {

using loomtest::Pump;
using loomtest::PumpUntil;

// 256 x 176 client pixels: the gradient area is (8, 8) 240 x 160.
constexpr int kWidth = 256;
constexpr int kHeight = 176;
constexpr int kCtrlId = 11800;

struct Sent {
  wxEventType type;
  int id;
  int index;
  wxObject* object;
};

class MeshGradientCtrlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_frame = new wxFrame(nullptr, wxID_ANY, "mesh gradient", wxPoint(30, 30), wxSize(400, 320));
    // A panel between frame and control, so the control keeps its own size.
    m_parent = new wxPanel(m_frame, wxID_ANY);
    m_ctrl = new CMeshGradientCtrl(m_parent, kCtrlId, wxPoint(10, 10), wxSize(kWidth, kHeight));
    m_frame->Show();
    for (const auto& type : {wxEVT_MESH_GRADIENT_SELECTED, wxEVT_MESH_GRADIENT_MOVED}) {
      m_parent->Bind(type, [this](wxCommandEvent& event) {
        Sent sent{event.GetEventType(), event.GetId(), event.GetInt(), event.GetEventObject()};
        // What the parent sees of the record when the event arrives.
        if (event.GetEventType() == wxEVT_MESH_GRADIENT_MOVED) {
          m_seenX.push_back(m_ctrl->m_gradient.m_positions[event.GetInt()]);
        }
        m_sent.push_back(sent);
      });
      // The control's own chain must not see its notifications.
      m_ctrl->Bind(type, [this](wxCommandEvent& event) {
        ++m_ownChain;
        event.Skip();
      });
    }
    Pump();
    ASSERT_EQ(m_ctrl->GetClientSize(), wxSize(kWidth, kHeight));
  }

  void TearDown() override {
    if (m_ctrl->HasCapture()) m_ctrl->ReleaseMouse();
    m_frame->Destroy();
    wxTheApp->ProcessIdle();
  }

  // Base colour plus layers given as (colour, size, x, y).
  void SetRecord(const wxColour& base, const std::vector<std::tuple<wxColour, int, double, double>>& layers) {
    CGradientColor record;
    record.m_mesh = true;
    record.AddColor(base, 255, 0, 0, 0);
    for (const auto& [colour, size, x, y] : layers) record.AddColor(colour, 255, size, x, y);
    m_ctrl->m_gradient = record;
    m_ctrl->Refresh(false);
  }

  void Mouse(wxEventType type, int x, int y) { loomtest::SendMouse(m_ctrl, type, x, y); }
  void Press(int x, int y) { Mouse(wxEVT_LEFT_DOWN, x, y); }
  void Move(int x, int y) { Mouse(wxEVT_MOTION, x, y); }
  void Release(int x, int y) { Mouse(wxEVT_LEFT_UP, x, y); }

  wxImage Snapshot() {
    return loomtest::Render(kWidth, kHeight, *wxBLACK, [this](wxDC& dc) { m_ctrl->PaintTo(dc); });
  }

  int Count(wxEventType type) const {
    int n = 0;
    for (const Sent& sent : m_sent) n += sent.type == type;
    return n;
  }

  wxFrame* m_frame = nullptr;
  wxPanel* m_parent = nullptr;
  CMeshGradientCtrl* m_ctrl = nullptr;
  std::vector<Sent> m_sent;
  std::vector<double> m_seenX;
  int m_ownChain = 0;
};

wxColour Pixel(const wxImage& image, int x, int y) {
  return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

::testing::AssertionResult Near(const wxColour& got, const wxColour& want, int tolerance) {
  const int d = std::max({std::abs(got.Red() - want.Red()), std::abs(got.Green() - want.Green()),
                          std::abs(got.Blue() - want.Blue())});
  if (d <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "got " << got.GetAsString(wxC2S_CSS_SYNTAX) << " wanted " << want.GetAsString(wxC2S_CSS_SYNTAX);
}

// ---- Window and geometry --------------------------------------------------------

TEST_F(MeshGradientCtrlTest, CreatedAsAPaintedPanelWithAMinimumSize) {
  EXPECT_EQ(m_ctrl->GetName(), "panel");
  EXPECT_EQ(m_ctrl->GetBackgroundStyle(), wxBG_STYLE_PAINT);
  EXPECT_TRUE(m_ctrl->HasFlag(wxFULL_REPAINT_ON_RESIZE));
  EXPECT_EQ(m_ctrl->GetMinSize(), wxSize(240, 160));
  EXPECT_EQ(m_ctrl->GetSelection(), -1);
  EXPECT_FALSE(m_ctrl->IsDragging());
  EXPECT_EQ(m_ctrl->m_gradient.StopCount(), 0);
  EXPECT_EQ(m_ctrl->GetGradientRect(), wxRect(8, 8, 240, 160));

  // The two-step form builds the same window.
  auto* late = new CMeshGradientCtrl;
  EXPECT_EQ(late->GetSelection(), -1);
  ASSERT_TRUE(late->Create(m_parent, wxID_ANY, wxPoint(0, 200), wxSize(300, 200), wxBORDER_NONE));
  EXPECT_TRUE(late->HasFlag(wxFULL_REPAINT_ON_RESIZE));
  EXPECT_TRUE(late->HasFlag(wxBORDER_NONE));
  EXPECT_EQ(late->GetMinSize(), wxSize(240, 160));
  late->Destroy();
}

TEST_F(MeshGradientCtrlTest, SmallClientCollapsesTheAreaAtItsMiddle) {
  m_ctrl->SetMinSize(wxDefaultSize);
  m_ctrl->SetSize(wxSize(12, 40));
  Pump();
  ASSERT_EQ(m_ctrl->GetClientSize(), wxSize(12, 40));
  EXPECT_EQ(m_ctrl->GetGradientRect(), wxRect(6, 8, 0, 24));
  // A drag there leaves the collapsed coordinate alone and still maps the other.
  SetRecord(*wxWHITE, {{*wxRED, 50, 0.25, 0.5}});
  m_ctrl->SetSelection(1, false);
  Press(6 - 1, 20);  // hit square x: 6 + 0 - 8 = -2 .. 13
  ASSERT_TRUE(m_ctrl->IsDragging());
  Move(100, 14);
  EXPECT_EQ(m_ctrl->m_gradient.m_positions[1], 0.25);
  EXPECT_EQ(m_ctrl->m_gradient.m_positionsY[1], 0.25);
  Release(100, 14);
}

TEST_F(MeshGradientCtrlTest, HitSquareIsSixteenPixelsFromTheTruncatedCentre) {
  // Centre x = 8 + 0.2 * 240 = 56, y = 8 + 0.5 * 160 = 88; a second layer at
  // 0.25 / 0.25: (68, 48). The third one lies at 8 + 0.999 * 240 = 247.76, its
  // square's left at 8 + 239 - 8 = 239.
  SetRecord(*wxWHITE, {{*wxRED, 50, 0.2, 0.5}, {*wxBLUE, 50, 0.25, 0.25}, {*wxGREEN, 50, 0.999, 0.999}});
  struct Case {
    wxPoint point;
    int want;
  } cases[] = {
      {{48, 80}, 1},   {{63, 95}, 1},    {{47, 88}, -1},   {{64, 88}, -1}, {{56, 79}, -1},
      {{56, 96}, -1},  {{60, 40}, 2},    {{75, 55}, 2},    {{76, 48}, -1}, {{239, 159}, 3},
      {{254, 174}, 3}, {{238, 160}, -1}, {{255, 160}, -1}, {{8, 8}, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(m_ctrl->HitTest(c.point), c.want) << c.point.x << "," << c.point.y;
  }
  // The base entry has no handle even where its coordinates would put one.
  m_ctrl->m_gradient.m_positions[0] = 0.5;
  m_ctrl->m_gradient.m_positionsY[0] = 0.5;
  EXPECT_EQ(m_ctrl->HitTest(wxPoint(128, 88)), -1);
}

// ---- Selecting ------------------------------------------------------------------

TEST_F(MeshGradientCtrlTest, SetSelectionTakesOutOfRangeAsNoneAndNotifiesOnlyOnChange) {
  SetRecord(*wxWHITE, {{*wxRED, 50, 0.2, 0.2}, {*wxBLUE, 50, 0.8, 0.8}});
  m_ctrl->SetSelection(2, false);
  EXPECT_EQ(m_ctrl->GetSelection(), 2);
  EXPECT_TRUE(m_sent.empty());

  m_ctrl->SetSelection(2, true);  // no change, no event
  EXPECT_TRUE(m_sent.empty());

  m_ctrl->SetSelection(3, true);  // past the count
  EXPECT_EQ(m_ctrl->GetSelection(), -1);
  ASSERT_EQ(m_sent.size(), 1u);
  EXPECT_EQ(m_sent[0].type, wxEVT_MESH_GRADIENT_SELECTED);
  EXPECT_EQ(m_sent[0].index, -1);
  EXPECT_EQ(m_sent[0].id, kCtrlId);
  EXPECT_EQ(m_sent[0].object, m_ctrl);

  m_ctrl->SetSelection(-7, true);  // already none
  EXPECT_EQ(m_sent.size(), 1u);

  m_ctrl->SetSelection(0, true);  // the base entry may be named
  EXPECT_EQ(m_ctrl->GetSelection(), 0);
  ASSERT_EQ(m_sent.size(), 2u);
  EXPECT_EQ(m_sent[1].index, 0);
  EXPECT_EQ(m_ownChain, 0);
}

TEST_F(MeshGradientCtrlTest, EmptyOrBaseOnlyRecordIgnoresPresses) {
  for (int stops : {0, 1}) {
    CGradientColor record;
    if (stops) record.AddColor(*wxRED, 255, 0, 0, 0);
    m_ctrl->m_gradient = record;
    for (const wxPoint& p : {wxPoint(128, 88), wxPoint(8, 8), wxPoint(2, 2)}) {
      Press(p.x, p.y);
      Move(p.x + 5, p.y + 5);
      Release(p.x + 5, p.y + 5);
    }
    EXPECT_EQ(m_ctrl->GetSelection(), -1);
    EXPECT_FALSE(m_ctrl->IsDragging());
    EXPECT_FALSE(m_ctrl->HasCapture());
    EXPECT_TRUE(m_sent.empty()) << stops;
  }
}

TEST_F(MeshGradientCtrlTest, PressBesideTheHandlesSelectsTheNearestCentreWithoutDragging) {
  // Centres (56, 88) and (200, 88).
  SetRecord(*wxWHITE, {{*wxRED, 50, 0.2, 0.5}, {*wxBLUE, 50, 0.8, 0.5}});
  Press(150, 30);
  EXPECT_EQ(m_ctrl->GetSelection(), 2);
  EXPECT_FALSE(m_ctrl->IsDragging());
  EXPECT_FALSE(m_ctrl->HasCapture());
  ASSERT_EQ(m_sent.size(), 1u);
  EXPECT_EQ(m_sent[0].type, wxEVT_MESH_GRADIENT_SELECTED);
  EXPECT_EQ(m_sent[0].index, 2);

  Move(160, 40);
  Release(160, 40);
  EXPECT_EQ(m_ctrl->m_gradient.m_positions[2], 0.8);
  EXPECT_EQ(m_ctrl->m_gradient.m_positionsY[2], 0.5);
  EXPECT_EQ(Count(wxEVT_MESH_GRADIENT_MOVED), 0);

  // Exactly between the two centres: the lower index.
  Press(128, 150);
  EXPECT_EQ(m_ctrl->GetSelection(), 1);
  // Pressing beside the handles near the already selected layer sends nothing.
  Press(60, 150);
  EXPECT_EQ(m_sent.size(), 2u);
  EXPECT_EQ(m_ownChain, 0);
}

TEST_F(MeshGradientCtrlTest, MarginPressOnlyGrabsAHandleReachingIntoIt) {
  // One layer centred on the area's left-top corner (8, 8), one in the middle.
  SetRecord(*wxWHITE, {{*wxRED, 50, 0.0, 0.0}, {*wxBLUE, 50, 0.5, 0.5}});
  Press(200, 3);  // in the margin, far from a handle
  EXPECT_EQ(m_ctrl->GetSelection(), -1);
  EXPECT_TRUE(m_sent.empty());
  Press(kWidth - 2, kHeight - 2);
  EXPECT_EQ(m_ctrl->GetSelection(), -1);

  Press(2, 2);  // the corner handle's square runs from (0, 0)
  EXPECT_EQ(m_ctrl->GetSelection(), 1);
  EXPECT_TRUE(m_ctrl->IsDragging());
  Release(2, 2);
  EXPECT_FALSE(m_ctrl->IsDragging());
}

// ---- Dragging -------------------------------------------------------------------

TEST_F(MeshGradientCtrlTest, DragMovesTheHandleAndClampsAtTheEdges) {
  SetRecord(*wxWHITE, {{*wxRED, 50, 0.5, 0.5}});
  Press(130, 90);
  EXPECT_EQ(m_ctrl->GetSelection(), 1);
  EXPECT_TRUE(m_ctrl->IsDragging());
  EXPECT_TRUE(m_ctrl->HasCapture());
  ASSERT_EQ(m_sent.size(), 1u);

  struct Step {
    wxPoint pointer;
    double x, y;
  } steps[] = {
      // No snapping: the fraction is worked out in single precision.
      {{88, 48}, static_cast<double>(80.0f / 240.0f), static_cast<double>(40.0f / 160.0f)},
      {{-40, -3}, 0.0, 0.0},
      {{500, 400}, 1.0, 1.0},
      {{8, 168}, 0.0, 1.0},
      {{248, 8}, 1.0, 0.0},
  };
  for (const Step& step : steps) {
    Move(step.pointer.x, step.pointer.y);
    EXPECT_EQ(m_ctrl->m_gradient.m_positions[1], step.x) << step.pointer.x;
    EXPECT_EQ(m_ctrl->m_gradient.m_positionsY[1], step.y) << step.pointer.y;
  }
  EXPECT_NE(m_ctrl->m_gradient.m_positions[1], 1.0 / 3.0);
  ASSERT_EQ(Count(wxEVT_MESH_GRADIENT_MOVED), 5);
  for (size_t i = 1; i < m_sent.size(); ++i) {
    EXPECT_EQ(m_sent[i].index, 1);
    EXPECT_EQ(m_sent[i].id, kCtrlId);
    EXPECT_EQ(m_sent[i].object, m_ctrl);
  }
  // The record was written before the parent heard of the move.
  EXPECT_EQ(m_seenX[0], steps[0].x);
  EXPECT_EQ(m_seenX[2], 1.0);

  Release(248, 8);
  EXPECT_FALSE(m_ctrl->IsDragging());
  EXPECT_FALSE(m_ctrl->HasCapture());
  Move(100, 100);  // no longer dragging
  EXPECT_EQ(m_ctrl->m_gradient.m_positions[1], 1.0);
  EXPECT_EQ(Count(wxEVT_MESH_GRADIENT_MOVED), 5);
  EXPECT_EQ(m_ownChain, 0);
  // Other layers and fields are untouched.
  EXPECT_EQ(m_ctrl->m_gradient.m_sizes[1], 50);
  EXPECT_EQ(m_ctrl->m_gradient.StopCount(), 2);
}

TEST_F(MeshGradientCtrlTest, OverlappingHandlesGiveTheHigherIndex) {
  // Centres (128, 88) and (143, 88): both squares hold column 135.
  SetRecord(*wxWHITE, {{*wxRED, 50, 0.5, 0.5}, {*wxBLUE, 50, 0.5625, 0.5}});
  Press(135, 90);
  EXPECT_EQ(m_ctrl->GetSelection(), 2);
  Move(50, 50);
  EXPECT_EQ(m_ctrl->m_gradient.m_positions[1], 0.5);
  EXPECT_EQ(m_ctrl->m_gradient.m_positions[2], static_cast<double>(42.0f / 240.0f));
  Release(50, 50);
}

TEST_F(MeshGradientCtrlTest, PressOnTheSelectedHandleDragsWithoutReselecting) {
  SetRecord(*wxWHITE, {{*wxRED, 50, 0.5, 0.5}});
  m_ctrl->SetSelection(1, false);
  Press(128, 88);
  EXPECT_TRUE(m_ctrl->IsDragging());
  EXPECT_EQ(Count(wxEVT_MESH_GRADIENT_SELECTED), 0);
  Move(128, 88);  // the same place still reports
  Move(128, 88);
  Move(130, 88);
  EXPECT_EQ(Count(wxEVT_MESH_GRADIENT_MOVED), 3);
  Release(130, 88);
}

TEST_F(MeshGradientCtrlTest, LostCaptureEndsTheDragAndKeepsTheLastPosition) {
  SetRecord(*wxWHITE, {{*wxRED, 50, 0.5, 0.5}});
  Press(128, 88);
  Move(68, 48);
  wxMouseCaptureLostEvent lost(m_ctrl->GetId());
  lost.SetEventObject(m_ctrl);
  m_ctrl->GetEventHandler()->ProcessEvent(lost);
  EXPECT_FALSE(m_ctrl->IsDragging());
  Move(200, 150);
  EXPECT_EQ(m_ctrl->m_gradient.m_positions[1], 0.25);
  EXPECT_EQ(m_ctrl->m_gradient.m_positionsY[1], 0.25);
  EXPECT_EQ(Count(wxEVT_MESH_GRADIENT_MOVED), 1);
}

TEST_F(MeshGradientCtrlTest, DestroyedMidDragLeavesNoCapture) {
  SetRecord(*wxWHITE, {{*wxRED, 50, 0.5, 0.5}});
  Press(128, 88);
  ASSERT_TRUE(m_ctrl->HasCapture());
  delete m_ctrl;
  m_ctrl = new CMeshGradientCtrl(m_parent, kCtrlId, wxPoint(10, 10), wxSize(kWidth, kHeight));
  EXPECT_EQ(wxWindow::GetCapture(), nullptr);
}

TEST_F(MeshGradientCtrlTest, DragThroughTheWindowSystem) {
  // The pointer driven through the display server: press, move, release
  // arrive as native events and reach the control's own handlers. The frame
  // goes to the display's far corner, away from other tests' windows.
  SetRecord(*wxWHITE, {{*wxRED, 50, 0.5, 0.5}});
  const wxSize display = wxGetDisplaySize();
  m_frame->Move(std::max(0, display.x - 420), std::max(0, display.y - 340));
  m_frame->Raise();
  ASSERT_TRUE(PumpUntil([&] { return m_ctrl->IsShownOnScreen(); }));
  for (int i = 0; i < 5; ++i) Pump();
  wxUIActionSimulator sim;
  const auto at = [&](int x, int y) { return m_ctrl->ClientToScreen(wxPoint(x, y)); };
  sim.MouseMove(at(128, 88));
  Pump();
  sim.MouseDown();
  ASSERT_TRUE(PumpUntil([&] { return m_ctrl->IsDragging(); }));
  EXPECT_EQ(m_ctrl->GetSelection(), 1);
  sim.MouseMove(at(68, 48));
  ASSERT_TRUE(PumpUntil([&] { return m_ctrl->m_gradient.m_positions[1] == 0.25; }));
  sim.MouseUp();
  ASSERT_TRUE(PumpUntil([&] { return !m_ctrl->IsDragging(); }));
  EXPECT_FALSE(m_ctrl->HasCapture());
  EXPECT_EQ(m_ctrl->m_gradient.m_positionsY[1], 0.25);
  EXPECT_EQ(Count(wxEVT_MESH_GRADIENT_SELECTED), 1);
  EXPECT_GE(Count(wxEVT_MESH_GRADIENT_MOVED), 1);
}

// ---- Painting -------------------------------------------------------------------

TEST_F(MeshGradientCtrlTest, EmptyRecordPaintsButtonFaceAndBaseOnlyPaintsItsColour) {
  const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
  EXPECT_TRUE(loomtest::SameImage(Snapshot(), loomtest::Solid(kWidth, kHeight, face), "empty"));

  SetRecord(wxColour(20, 140, 60), {});
  EXPECT_TRUE(
      loomtest::SameImage(Snapshot(), loomtest::Solid(kWidth, kHeight, wxColour(20, 140, 60)), "base only"));
  // The real paint handler runs too.
  m_ctrl->Refresh(false);
  m_ctrl->Update();
  Pump();
}

TEST_F(MeshGradientCtrlTest, HandlesShowOpaqueLayerColourWithWhiteRings) {
  const wxColour base(0, 0, 120);
  // Size 0 and alpha 0: only the handles show, both opaque.
  SetRecord(base, {{wxColour(200, 30, 30), 0, 0.25, 0.5}, {wxColour(30, 200, 30, 0), 100, 0.75, 0.5}});
  m_ctrl->m_gradient.m_colors[2] = wxColour(30, 200, 30, 0);
  m_ctrl->SetSelection(2, false);
  const wxImage image = Snapshot();
  // Centres (68, 88) and (188, 88).
  EXPECT_TRUE(Near(Pixel(image, 68, 88), wxColour(200, 30, 30), 0));
  EXPECT_TRUE(Near(Pixel(image, 188, 88), wxColour(30, 200, 30), 0));
  // The 10-pixel ring, white, on both.
  EXPECT_TRUE(Near(Pixel(image, 78, 88), *wxWHITE, 40));
  EXPECT_TRUE(Near(Pixel(image, 198, 88), *wxWHITE, 40));
  // The 13-pixel ring only round the selected one, with base colour between.
  EXPECT_TRUE(Near(Pixel(image, 200, 88), *wxWHITE, 40));
  EXPECT_TRUE(Near(Pixel(image, 80, 88), base, 0));
  EXPECT_TRUE(Near(Pixel(image, 188, 100), *wxWHITE, 40));
  // Everything away from the handles is the plain base: no discs.
  for (const wxPoint& p : {wxPoint(68, 110), wxPoint(128, 88), wxPoint(188, 60), wxPoint(240, 120),
                           wxPoint(188, 115), wxPoint(3, 3)}) {
    EXPECT_TRUE(Near(Pixel(image, p.x, p.y), base, 0)) << p.x << "," << p.y;
  }
}

TEST_F(MeshGradientCtrlTest, LayerFadesOutOverItsRadius) {
  // Centre (128, 88); the farthest corner of the area is (8, 8), at
  // hypot(120, 80) = 144.2; size 50 gives R = 72.1.
  SetRecord(*wxWHITE, {{wxColour(255, 0, 0), 50, 0.5, 0.5}});
  const double radius = 0.5 * std::hypot(120.0, 80.0);
  const wxImage image = Snapshot();
  // The cover falls linearly from the centre to R (pixel centres at +0.5).
  for (const wxPoint& p : {wxPoint(128 + 20, 88), wxPoint(128 + 36, 88), wxPoint(128, 88 + 25),
                           wxPoint(128 - 30, 88 - 30), wxPoint(128 + 60, 88)}) {
    const double t = std::hypot(p.x + 0.5 - 128, p.y + 0.5 - 88) / radius;
    const int rest = static_cast<int>(std::lround(255 * t));
    EXPECT_TRUE(Near(Pixel(image, p.x, p.y), wxColour(255, rest, rest), 6)) << p.x << "," << p.y;
  }
  // Just inside R nearly nothing is left, just outside nothing at all.
  EXPECT_TRUE(Near(Pixel(image, 128 + static_cast<int>(radius) - 2, 88), *wxWHITE, 10));
  EXPECT_TRUE(Near(Pixel(image, 128 + static_cast<int>(radius) + 2, 88), *wxWHITE, 0));
  EXPECT_TRUE(Near(Pixel(image, 128, 88 + static_cast<int>(radius) + 2), *wxWHITE, 0));
  EXPECT_TRUE(Near(Pixel(image, 128 - static_cast<int>(radius) - 3, 88), *wxWHITE, 0));
}

TEST_F(MeshGradientCtrlTest, CornerLayerOfFullSizeReachesTheOppositeCornerAndTheMargin) {
  // Centre (8, 8), farthest point (247, 167): R = hypot(239, 159) = 287.06.
  SetRecord(*wxWHITE, {{wxColour(0, 0, 255), 100, 0.0, 0.0}});
  const wxImage image = Snapshot();
  const double radius = std::hypot(239.0, 159.0);
  // Along the diagonal the cover falls with the distance.
  for (double t : {0.25, 0.5, 0.75}) {
    const int x = 8 + static_cast<int>(std::lround(239 * t));
    const int y = 8 + static_cast<int>(std::lround(159 * t));
    const double cover = 1.0 - std::hypot(x + 0.5 - 8, y + 0.5 - 8) / radius;
    const int rest = static_cast<int>(std::lround(255 * (1 - cover)));
    EXPECT_TRUE(Near(Pixel(image, x, y), wxColour(rest, rest, 255), 6)) << t;
  }
  // At the opposite corner the colour has just run out.
  EXPECT_TRUE(Near(Pixel(image, 247, 167), *wxWHITE, 3));
  // The disc is not clipped to the area: it covers the margin beside the centre.
  EXPECT_TRUE(Near(Pixel(image, 8, 30), wxColour(0, 0, 255), 40));
  EXPECT_TRUE(Near(Pixel(image, 30, 2), wxColour(0, 0, 255), 40));
  // The client corner beyond the opposite corner of the area stays untouched.
  EXPECT_TRUE(Near(Pixel(image, 255, 175), *wxWHITE, 0));
}

TEST_F(MeshGradientCtrlTest, HigherLayersPaintOnTop) {
  // Two opaque layers on the same centre; the later one covers the earlier.
  SetRecord(*wxWHITE, {{wxColour(255, 0, 0), 60, 0.5, 0.5}, {wxColour(0, 0, 255), 60, 0.5, 0.5}});
  const wxImage image = Snapshot();
  // 15 pixels out: both near full; what shows is mostly blue.
  const wxColour p = Pixel(image, 128 + 15, 88);
  EXPECT_GT(p.Blue(), 200);
  EXPECT_LT(p.Red(), 120);
  // Swapping them turns it red.
  m_ctrl->m_gradient.SwapStops(1, 2);
  const wxColour q = Pixel(Snapshot(), 128 + 15, 88);
  EXPECT_GT(q.Red(), 200);
  EXPECT_LT(q.Blue(), 120);
}

}  // namespace

// ---- The keyboard -------------------------------------------------------------

// Page Up and Page Down pick a layer, the arrows move its centre by 1 % (10 %
// with Shift) within the area, and the parent hears of both as it does from
// the mouse.
TEST(MeshGradientCtrlKeys, SelectAndMoveTheCentre) {
  auto* frame = new wxFrame(nullptr, wxID_ANY, "mesh keys");
  auto* ctrl = new CMeshGradientCtrl(frame, wxID_ANY);
  EXPECT_TRUE(ctrl->AcceptsFocus());
  ctrl->m_gradient.m_mesh = true;
  ctrl->m_gradient.AddColor(wxColour(10, 20, 30), 255, 0, 0.0, 0.0);
  ctrl->m_gradient.AddColor(wxColour(200, 0, 0), 255, 50, 0.5, 0.5);
  ctrl->m_gradient.AddColor(wxColour(0, 200, 0), 255, 50, 0.95, 0.2);
  std::vector<std::pair<wxEventType, int>> heard;
  frame->Bind(wxEVT_MESH_GRADIENT_SELECTED,
              [&](wxCommandEvent& e) { heard.emplace_back(e.GetEventType(), e.GetInt()); });
  frame->Bind(wxEVT_MESH_GRADIENT_MOVED,
              [&](wxCommandEvent& e) { heard.emplace_back(e.GetEventType(), e.GetInt()); });

  EXPECT_TRUE(ctrl->HandleKey(WXK_PAGEDOWN, false));
  EXPECT_EQ(ctrl->GetSelection(), 1);
  EXPECT_TRUE(ctrl->HandleKey(WXK_RIGHT, false));
  EXPECT_TRUE(ctrl->HandleKey(WXK_UP, true));
  EXPECT_NEAR(ctrl->m_gradient.m_positions[1], 0.51, 1e-9);
  EXPECT_NEAR(ctrl->m_gradient.m_positionsY[1], 0.4, 1e-9);
  EXPECT_TRUE(ctrl->HandleKey(WXK_PAGEDOWN, false));
  EXPECT_EQ(ctrl->GetSelection(), 2);
  EXPECT_TRUE(ctrl->HandleKey(WXK_RIGHT, true));  // stays inside the area
  EXPECT_NEAR(ctrl->m_gradient.m_positions[2], 1.0, 1e-9);
  EXPECT_TRUE(ctrl->HandleKey(WXK_PAGEUP, false));
  EXPECT_EQ(ctrl->GetSelection(), 1);
  EXPECT_FALSE(ctrl->HandleKey('a', false));
  const std::vector<std::pair<wxEventType, int>> expected = {
      {wxEVT_MESH_GRADIENT_SELECTED, 1}, {wxEVT_MESH_GRADIENT_MOVED, 1}, {wxEVT_MESH_GRADIENT_MOVED, 1},
      {wxEVT_MESH_GRADIENT_SELECTED, 2}, {wxEVT_MESH_GRADIENT_MOVED, 2}, {wxEVT_MESH_GRADIENT_SELECTED, 1}};
  EXPECT_EQ(heard, expected);
  frame->Destroy();
  wxTheApp->ProcessIdle();
}
