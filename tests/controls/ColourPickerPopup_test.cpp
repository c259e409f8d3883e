// The colour popup on a real frame: its palette, layout and hit testing, its
// painting, the hover and tooltip, what it hands to its owners, and where it
// opens.
#include "controls/ColourPickerPopup.h"
#include "controls/ColourContext.h"
#include "controls/ControlsHooks.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/colourdata.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/scrolwin.h>
#include <wx/settings.h>
#include <wx/tooltip.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include <set>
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

// A format toolbar as the popup sees it: records what it is asked to do and
// closes its popup as the real one does.
class CRecordingToolbar : public CColourPopupToolbar {
 public:
  void ApplyColour(const wxColour& colour) override {
    m_calls.push_back("apply");
    m_applied.push_back(colour);
  }
  void CloseColourPopup() override {
    m_calls.push_back("close");
    if (m_popup) {
      wxColourPickerPopup* popup = m_popup;
      m_popup = nullptr;
      popup->Destroy();
    }
  }
  void DeferMoreColours(const wxColour& pending) override {
    m_calls.push_back("more");
    m_pending = pending;
  }
  void ColourPopupDestroyed(wxColourPickerPopup* popup) override {
    if (m_popup == popup) m_popup = nullptr;
  }

  wxColourPickerPopup* m_popup = nullptr;
  std::vector<std::string> m_calls;
  std::vector<wxColour> m_applied;
  wxColour m_pending;
};

void Send(wxWindow* window, wxEventType type, int x, int y) {
  wxMouseEvent event(type);
  event.SetPosition(wxPoint(x, y));
  event.SetEventObject(window);
  window->GetEventHandler()->ProcessEvent(event);
}

wxPoint CellCentre(int row, int column) {
  return wxColourCtrl::GetCellRect(row, column).GetPosition() + wxSize(9, 9);
}

class ColourPopupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_frame = new wxFrame(nullptr, wxID_ANY, "colour popup", wxPoint(40, 40), wxSize(400, 300));
    m_frame->Show();
    Pump();
  }
  void TearDown() override {
    m_frame->Destroy();
    wxTheApp->ProcessIdle();
  }

  wxColourCtrl* Open(bool recent, const wxColour& current = wxColour(255, 255, 255)) {
    m_toolbar.m_popup = new wxColourPickerPopup(m_frame, &m_toolbar, recent);
    wxColourCtrl* ctrl = m_toolbar.m_popup->GetColourCtrl();
    ctrl->SetColour(current);
    m_toolbar.m_popup->Move(m_frame->ClientToScreen(wxPoint(20, 20)));
    m_toolbar.m_popup->Popup();
    return ctrl;
  }

  CScopedContext m_context;
  CRecordingToolbar m_toolbar;
  wxFrame* m_frame = nullptr;
};

// ---- The palette -------------------------------------------------------------

TEST(ColourPalette, OneHundredFortyDistinctOpaqueNamedColours) {
  std::set<unsigned long> colours;
  std::set<std::wstring> names;
  for (int r = 0; r < kColourPaletteRows; ++r) {
    for (int c = 0; c < kColourPaletteColumns; ++c) {
      const wxColour& colour = ColourPaletteColours[r][c];
      ASSERT_TRUE(colour.IsOk());
      EXPECT_EQ(colour.Alpha(), 255);
      colours.insert(colour.GetRGB());
      names.insert(ColourPaletteNames[r][c]);
      EXPECT_EQ(std::wstring(ColourPaletteNames[r][c]).find(L"Grey"), std::wstring::npos);
    }
  }
  EXPECT_EQ(colours.size(), 140u);
  EXPECT_EQ(names.size(), 140u);
}

TEST(ColourPalette, PlacesAndValues) {
  struct Cell {
    int row, column;
    const wchar_t* name;
    wxColour colour;
  };
  // CSS keyword values, except the three cells moved off them.
  const Cell cells[] = {
      {0, 0, L"Black", {0, 0, 0}},
      {0, 13, L"Medium Violet Red", {199, 21, 133}},
      {1, 0, L"Dark Slate Gray", {79, 79, 79}},
      {2, 1, L"Dark Blue", {0, 0, 139}},
      {2, 12, L"Fuchsia", {254, 0, 254}},
      {3, 0, L"Gray", {128, 128, 128}},
      {3, 12, L"Magenta", {255, 0, 255}},
      {4, 5, L"Red", {255, 0, 0}},
      {4, 7, L"Light Goldenrod Yellow", {250, 250, 210}},
      {5, 9, L"Green", {0, 128, 0}},
      {6, 8, L"Lime", {0, 255, 0}},
      {8, 11, L"Aqua", {0, 254, 254}},
      {9, 0, L"White", {255, 255, 255}},
      {9, 3, L"Pink", {255, 192, 203}},
      {9, 11, L"Cyan", {0, 255, 255}},
      {9, 13, L"Sea Shell", {255, 245, 238}},
  };
  for (const Cell& cell : cells) {
    EXPECT_STREQ(ColourPaletteNames[cell.row][cell.column], cell.name);
    EXPECT_EQ(ColourPaletteColours[cell.row][cell.column], cell.colour) << cell.row << "," << cell.column;
  }
}

// ---- The colour context -----------------------------------------------------

TEST(ColourContextList, CustomColoursNewestFirst) {
  CColourContext context;
  const auto ramp = CColourContext::DefaultCustomColours();
  for (int i = 0; i < 16; ++i) EXPECT_EQ(ramp[i], wxColour(16 * i, 16 * i, 16 * i, 255));
  EXPECT_EQ(context.GetCustomColours(), ramp);

  context.AddCustomColour(wxColour());  // unset: nothing
  EXPECT_EQ(context.GetCustomColours(), ramp);

  context.AddCustomColour(wxColour(1, 2, 3));  // new: in front, the last drops out
  auto list = context.GetCustomColours();
  EXPECT_EQ(list[0], wxColour(1, 2, 3));
  for (int i = 1; i < 16; ++i) EXPECT_EQ(list[i], ramp[i - 1]);

  context.AddCustomColour(wxColour(64, 64, 64));  // already at 5: moves to the front
  list = context.GetCustomColours();
  const wxColour expect[16] = {{64, 64, 64},    {1, 2, 3},       {0, 0, 0},       {16, 16, 16},
                               {32, 32, 32},    {48, 48, 48},    {80, 80, 80},    {96, 96, 96},
                               {112, 112, 112}, {128, 128, 128}, {144, 144, 144}, {160, 160, 160},
                               {176, 176, 176}, {192, 192, 192}, {208, 208, 208}, {224, 224, 224}};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(list[i], expect[i]) << i;

  context.AddCustomColour(wxColour(64, 64, 64));  // already first: unchanged
  EXPECT_EQ(context.GetCustomColours(), list);
  // The same colour with another alpha is another colour.
  context.AddCustomColour(wxColour(64, 64, 64, 10));
  EXPECT_EQ(context.GetCustomColours()[0], wxColour(64, 64, 64, 10));
  EXPECT_EQ(context.GetCustomColours()[1], wxColour(64, 64, 64));

  CColourContext::RecentColours recent;
  ASSERT_TRUE(context.GetRecentColours(recent));
  for (int i = 0; i < 14; ++i) EXPECT_EQ(recent[i], context.GetCustomColours()[i]);
  wxColourData data;
  context.FillColourData(data);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(data.GetCustomColour(i), context.GetCustomColours()[i]);

  // Without a site nothing is recorded or handed out.
  context.SetHasDocument(false);
  const auto kept = context.GetCustomColours();
  context.AddCustomColour(*wxRED);
  EXPECT_EQ(context.GetCustomColours(), kept);
  EXPECT_FALSE(context.GetRecentColours(recent));
}

TEST(ColourContextList, InstalledContextServes) {
  CColourContext& fallback = ColourContext();
  {
    CScopedContext mine;
    EXPECT_EQ(&ColourContext(), &mine);
  }
  EXPECT_EQ(&ColourContext(), &fallback);
}

// ---- Layout and hit testing ------------------------------------------------------

TEST_F(ColourPopupTest, SizesAndTheMoreButton) {
  wxColourCtrl* ctrl = Open(false);
  EXPECT_EQ(m_toolbar.m_popup->GetClientSize(), wxSize(256, 213));
  EXPECT_EQ(ctrl->GetClientSize(), wxSize(256, 213));
  EXPECT_EQ(ctrl->GetMoreRect(), wxRect(6, 184, 244, 23));
  m_toolbar.CloseColourPopup();

  ctrl = Open(true);
  EXPECT_EQ(m_toolbar.m_popup->GetClientSize(), wxSize(256, 261));
  EXPECT_EQ(ctrl->GetMoreRect(), wxRect(6, 232, 244, 23));
  for (int i = 0; i < 14; ++i) EXPECT_EQ(ctrl->m_recentColours[i], wxColour(14 * i, 14 * i, 14 * i));
}

TEST_F(ColourPopupTest, Structure) {
  Open(false);
  wxColourPickerPopup* popup = m_toolbar.m_popup;
  EXPECT_STREQ(popup->GetClassInfo()->GetClassName(), L"wxColourPickerPopup");
  ASSERT_EQ(popup->GetChildren().size(), 1u);
  wxWindow* panel = popup->GetChildren().front();
  EXPECT_TRUE(wxDynamicCast(panel, wxScrolledWindow));
  EXPECT_EQ(panel->GetName(), "panel");
  EXPECT_EQ(panel->GetBackgroundColour(), wxColour(192, 192, 192));
  EXPECT_EQ(popup->GetColourCtrl()->GetParent(), panel);
  EXPECT_EQ(popup->GetColourCtrl()->GetName(), "control");
  wxMouseEvent press(wxEVT_LEFT_DOWN);
  EXPECT_FALSE(popup->ProcessLeftDown(press));
}

TEST_F(ColourPopupTest, HitTest) {
  struct Case {
    bool recent;
    int x, y;
    const char* expect;  // a colour name, "more", "#RRGGBB" for the recent row, "" for nothing
  };
  const Case cases[] = {
      {false, 3, 3, "Black"},
      {false, 0, 0, "Black"},  // truncation toward zero reaches the first cell
      {false, 255, 3, ""},
      {false, 253, 3, "Medium Violet Red"},
      {false, 60, 181, "Pink"},
      {false, 60, 182, ""},
      {false, 60, 183, ""},
      {false, 6, 184, "more"},
      {false, 5, 190, ""},
      {false, 249, 206, "more"},
      {false, 250, 190, ""},
      {false, 100, 207, ""},
      {true, 3, 212, "#000000"},
      {true, 3, 209, ""},  // the outer square is drawn from 208, the hit area starts at 212
      {true, 237, 229, "#B6B6B6"},
      {true, 100, 230, ""},
      {true, 6, 232, "more"},
      {true, 60, 181, "Pink"},
  };
  for (bool recent : {false, true}) {
    wxColourCtrl* ctrl = Open(recent);
    for (const Case& c : cases) {
      if (c.recent != recent) continue;
      SCOPED_TRACE(testing::Message() << c.x << "," << c.y << (recent ? " with recent row" : ""));
      const wxColourCtrl::HitResult hit = ctrl->HitTest(c.x, c.y);
      const std::string expect = c.expect;
      if (expect.empty()) {
        EXPECT_FALSE(hit.colour.IsOk());
        EXPECT_FALSE(hit.more);
        EXPECT_FALSE(hit.recent);
        EXPECT_TRUE(hit.text.empty());
      } else if (expect == "more") {
        EXPECT_TRUE(hit.more);
        EXPECT_FALSE(hit.colour.IsOk());
        EXPECT_EQ(hit.text, "More Colors");
      } else if (expect[0] == '#') {
        EXPECT_TRUE(hit.recent);
        EXPECT_EQ(hit.text, expect);
      } else {
        EXPECT_FALSE(hit.recent);
        EXPECT_EQ(hit.text, expect);
        EXPECT_TRUE(hit.colour.IsOk());
      }
    }
    m_toolbar.CloseColourPopup();
  }
}

// ---- Hover and tooltips -------------------------------------------------------------

TEST_F(ColourPopupTest, HoverShowsNamesAndCodes) {
  wxColourCtrl* ctrl = Open(true);
  ctrl->m_recentColours[2] = wxColour(18, 52, 86);
  const wxPoint darkBlue = CellCentre(2, 1);
  Send(ctrl, wxEVT_MOTION, darkBlue.x, darkBlue.y);
  EXPECT_EQ(ctrl->GetToolTipText(), "Dark Blue");
  EXPECT_EQ(ctrl->GetHoverColour(), wxColour(0, 0, 139));

  Send(ctrl, wxEVT_MOTION, 2 + 18 * 2 + 5, 215);
  EXPECT_EQ(ctrl->GetToolTipText(), "#123456");

  Send(ctrl, wxEVT_MOTION, 100, 240);
  EXPECT_TRUE(ctrl->IsHoverOnMore());
  EXPECT_EQ(ctrl->GetToolTipText(), "More Colors");

  Send(ctrl, wxEVT_LEAVE_WINDOW, 300, 300);
  EXPECT_FALSE(ctrl->GetHoverColour().IsOk());
  EXPECT_FALSE(ctrl->IsHoverOnMore());
}

// ---- Painting -----------------------------------------------------------------------

wxColour Pixel(const wxImage& image, const wxPoint& p) {
  return wxColour(image.GetRed(p.x, p.y), image.GetGreen(p.x, p.y), image.GetBlue(p.x, p.y));
}

wxImage Render(wxColourCtrl* ctrl) {
  wxBitmap bitmap(ctrl->GetClientSize(), 24);
  {
    wxMemoryDC dc(bitmap);
    ctrl->Draw(dc);
  }
  return bitmap.ConvertToImage();
}

TEST_F(ColourPopupTest, CurrentColourHighlightsOnlyItsCell) {
  ASSERT_FALSE(m_context.IsDarkMode()) << "the test display runs a light theme";
  const wxColour background(253, 253, 253);
  const wxColour soft =
      wxColourCtrl::SoftColour(background, wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT));
  ASSERT_NE(soft, background);
  // Inside the outer square, outside the swatch.
  auto inner = [](int row, int column) {
    return wxColourCtrl::GetCellRect(row, column).GetPosition() + wxSize(1, 1);
  };

  wxColourCtrl* ctrl = Open(false, wxColour(254, 0, 254));
  wxImage image = Render(ctrl);
  EXPECT_EQ(Pixel(image, inner(2, 12)), soft) << "Fuchsia";
  EXPECT_EQ(Pixel(image, inner(3, 12)), background) << "Magenta";
  // The swatch itself sits on top.
  EXPECT_EQ(Pixel(image, CellCentre(2, 12)), wxColour(254, 0, 254));
  // A palette colour: the "More Colors..." button has no frame.
  const wxRect more = ctrl->GetMoreRect();
  EXPECT_EQ(Pixel(image, more.GetPosition() + wxSize(2, 2)), background);

  ctrl->SetColour(wxColour(255, 0, 255, 10));
  image = Render(ctrl);
  EXPECT_EQ(Pixel(image, inner(2, 12)), background) << "Fuchsia";
  EXPECT_EQ(Pixel(image, inner(3, 12)), soft) << "Magenta";

  // A colour outside the palette: the button gets the soft fill.
  ctrl->SetColour(wxColour(1, 2, 3));
  image = Render(ctrl);
  EXPECT_EQ(Pixel(image, more.GetPosition() + wxSize(2, 2)), soft);
  for (int r = 0; r < kColourPaletteRows; ++r)
    for (int c = 0; c < kColourPaletteColumns; ++c) ASSERT_EQ(Pixel(image, inner(r, c)), background);
}

TEST_F(ColourPopupTest, HoverHighlightsItsCell) {
  const wxColour highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
  wxColourCtrl* ctrl = Open(true, wxColour(1, 2, 3));
  ctrl->m_recentColours[4] = wxColour(0, 0, 139);  // also Dark Blue
  const wxPoint darkBlue = CellCentre(2, 1);
  Send(ctrl, wxEVT_MOTION, darkBlue.x, darkBlue.y);
  wxImage image = Render(ctrl);
  EXPECT_EQ(Pixel(image, wxColourCtrl::GetCellRect(2, 1).GetPosition() + wxSize(1, 1)), highlight);
  // Hovering the palette does not light the recent cell of the same colour.
  EXPECT_NE(Pixel(image, wxColourCtrl::GetRecentCellRect(4).GetPosition() + wxSize(1, 1)), highlight);

  Send(ctrl, wxEVT_MOTION, 2 + 18 * 4 + 5, 215);
  image = Render(ctrl);
  EXPECT_EQ(Pixel(image, wxColourCtrl::GetRecentCellRect(4).GetPosition() + wxSize(1, 1)), highlight);
  EXPECT_NE(Pixel(image, wxColourCtrl::GetCellRect(2, 1).GetPosition() + wxSize(1, 1)), highlight);
  EXPECT_EQ(Pixel(image, wxPoint(4 + 18 * 4 + 7, 217)), wxColour(0, 0, 139));

  Send(ctrl, wxEVT_MOTION, 100, 240);
  image = Render(ctrl);
  EXPECT_EQ(Pixel(image, ctrl->GetMoreRect().GetPosition() + wxSize(2, 2)), highlight);
}

// ---- Serving the owner ----------------------------------------------------------------

TEST_F(ColourPopupTest, PaletteAndRecentPressesApplyAndRecord) {
  wxColourCtrl* ctrl = Open(true);
  wxWeakRef<wxColourPickerPopup> popup(m_toolbar.m_popup);
  const wxPoint gold = CellCentre(6, 13);
  Send(ctrl, wxEVT_LEFT_DOWN, gold.x, gold.y);
  EXPECT_EQ(m_toolbar.m_calls, (std::vector<std::string>{"apply", "close"}));
  EXPECT_EQ(m_toolbar.m_applied.back(), wxColour(255, 215, 0));
  EXPECT_EQ(m_context.GetCustomColours()[0], wxColour(255, 215, 0));
  EXPECT_FALSE(ctrl->HasOwner());
  wxTheApp->ProcessIdle();
  EXPECT_FALSE(popup);

  // The next popup shows it first in its recent row (the owner fills it).
  ctrl = Open(true);
  CColourContext::RecentColours recent;
  ASSERT_TRUE(m_context.GetRecentColours(recent));
  ctrl->m_recentColours = recent;
  m_toolbar.m_calls.clear();
  Send(ctrl, wxEVT_LEFT_DOWN, 3, 212);
  EXPECT_EQ(m_toolbar.m_applied.back(), wxColour(255, 215, 0));
  // Already first: the list is unchanged.
  EXPECT_EQ(m_context.GetCustomColours()[0], wxColour(255, 215, 0));
  EXPECT_EQ(m_context.GetCustomColours()[1], wxColour(0, 0, 0));
}

TEST_F(ColourPopupTest, PressOnNothingHandsBackTheCurrentColour) {
  const auto before = m_context.GetCustomColours();
  Open(false, wxColour(10, 20, 30, 40));
  wxColourCtrl* ctrl = m_toolbar.m_popup->GetColourCtrl();
  Send(ctrl, wxEVT_LEFT_DOWN, 255, 3);
  EXPECT_EQ(m_toolbar.m_calls, (std::vector<std::string>{"apply", "close"}));
  EXPECT_EQ(m_toolbar.m_applied.back(), wxColour(10, 20, 30, 255));
  EXPECT_EQ(m_context.GetCustomColours(), before);
}

TEST_F(ColourPopupTest, MoreColoursClosesAndDefers) {
  const auto before = m_context.GetCustomColours();
  wxColourCtrl* ctrl = Open(false, wxColour(7, 8, 9));
  Send(ctrl, wxEVT_LEFT_DOWN, 100, 190);
  EXPECT_EQ(m_toolbar.m_calls, (std::vector<std::string>{"close", "more"}));
  EXPECT_EQ(m_toolbar.m_pending, wxColour(7, 8, 9));
  EXPECT_TRUE(m_toolbar.m_applied.empty());
  EXPECT_EQ(m_context.GetCustomColours(), before);
}

TEST_F(ColourPopupTest, DismissalClosesOnlyOnce) {
  const auto before = m_context.GetCustomColours();
  Open(true);
  wxColourPickerPopup* popup = m_toolbar.m_popup;
  popup->Dismiss();
  EXPECT_EQ(m_toolbar.m_calls, std::vector<std::string>{"close"});
  popup->Dismiss();  // already served: nothing more
  EXPECT_EQ(m_toolbar.m_calls, std::vector<std::string>{"close"});
  EXPECT_TRUE(m_toolbar.m_applied.empty());
  EXPECT_EQ(m_context.GetCustomColours(), before);
}

TEST_F(ColourPopupTest, WithoutADocumentNothingIsRecorded) {
  m_context.SetHasDocument(false);
  const auto before = m_context.GetCustomColours();
  wxColourCtrl* ctrl = Open(false);
  Send(ctrl, wxEVT_LEFT_DOWN, 3, 3);
  EXPECT_EQ(m_toolbar.m_applied.back(), wxColour(0, 0, 0));
  EXPECT_EQ(m_context.GetCustomColours(), before);
}

// The keyboard: arrows move the current cell through the palette (stopping
// at its edges), Enter or Space chooses it, Escape closes and chooses nothing.
TEST_F(ColourPopupTest, KeysMoveChooseAndClose) {
  const auto press = [](wxColourCtrl* ctrl, int key) {
    wxKeyEvent event(wxEVT_KEY_DOWN);
    event.m_keyCode = key;
    event.SetEventObject(ctrl);
    return ctrl->GetEventHandler()->ProcessEvent(event);
  };
  wxColourCtrl* ctrl = Open(false, *wxRED);  // "Red": row 4, column 5
  EXPECT_TRUE(ctrl->AcceptsFocus());
  EXPECT_TRUE(press(ctrl, WXK_LEFT));
  EXPECT_EQ(ctrl->GetColour(), ColourPaletteColours[4][4]);
  EXPECT_TRUE(press(ctrl, WXK_DOWN));
  EXPECT_EQ(ctrl->GetColour(), ColourPaletteColours[5][4]);
  for (int i = 0; i < 20; ++i) press(ctrl, WXK_UP);
  EXPECT_EQ(ctrl->GetColour(), ColourPaletteColours[0][4]);
  EXPECT_FALSE(press(ctrl, 'a'));  // other keys are left alone
  EXPECT_TRUE(m_toolbar.m_calls.empty());
  EXPECT_TRUE(ctrl->HasOwner());
  EXPECT_TRUE(press(ctrl, WXK_RETURN));
  ASSERT_FALSE(m_toolbar.m_applied.empty());
  EXPECT_EQ(m_toolbar.m_applied.back(), ColourPaletteColours[0][4]);

  m_toolbar.m_calls.clear();
  m_toolbar.m_applied.clear();
  ctrl = Open(false, *wxRED);
  EXPECT_TRUE(press(ctrl, WXK_ESCAPE));
  EXPECT_EQ(m_toolbar.m_calls, std::vector<std::string>{"close"});
  EXPECT_TRUE(m_toolbar.m_applied.empty());
}

TEST_F(ColourPopupTest, ParentGoingFirstClearsTheOwnersLink) {
  auto* other = new wxFrame(nullptr, wxID_ANY, "other");
  m_toolbar.m_popup = new wxColourPickerPopup(other, &m_toolbar, false);
  other->Destroy();
  wxTheApp->ProcessIdle();
  EXPECT_EQ(m_toolbar.m_popup, nullptr);
  EXPECT_TRUE(m_toolbar.m_calls.empty());
}

// A real pointer on the display: move over a cell, press, and the toolbar
// receives that cell's colour.
TEST_F(ColourPopupTest, RealMouseClickChoosesTheCell) {
  wxColourCtrl* ctrl = Open(false);
  for (int i = 0; i < 20 && !ctrl->IsShownOnScreen(); ++i) Pump();
  const wxPoint target = ctrl->ClientToScreen(CellCentre(4, 10));  // "Cornflower Blue"
  wxUIActionSimulator sim;
  sim.MouseMove(target);
  Pump();
  sim.MouseClick();
  for (int i = 0; i < 50 && m_toolbar.m_applied.empty(); ++i) {
    Pump();
    wxMilliSleep(2);
  }
  ASSERT_FALSE(m_toolbar.m_applied.empty());
  EXPECT_EQ(m_toolbar.m_applied.back(), wxColour(100, 149, 237));
}

// A real press outside the popup dismisses it: the toolbar only closes it.
TEST_F(ColourPopupTest, RealClickOutsideDismisses) {
  const auto before = m_context.GetCustomColours();
  wxColourCtrl* ctrl = Open(true);
  for (int i = 0; i < 20 && !ctrl->IsShownOnScreen(); ++i) Pump();
  wxUIActionSimulator sim;
  sim.MouseMove(m_frame->ClientToScreen(wxPoint(360, 250)));
  Pump();
  sim.MouseClick();
  for (int i = 0; i < 50 && m_toolbar.m_calls.empty(); ++i) {
    Pump();
    wxMilliSleep(2);
  }
  EXPECT_EQ(m_toolbar.m_calls, std::vector<std::string>{"close"});
  EXPECT_TRUE(m_toolbar.m_applied.empty());
  EXPECT_EQ(m_context.GetCustomColours(), before);
}

// ---- Placement ----------------------------------------------------------------------

TEST(ColourPopupAnchor, BelowAboveAndRightAligned) {
  struct Case {
    wxRect anchor;   // the anchor's client area on the screen
    wxRect display;  // the display's geometry
    wxPoint expect;
  };
  const wxRect screen(0, 0, 1024, 768);
  const Case cases[] = {
      {{100, 100, 80, 20}, screen, {100, 120}},             // room everywhere: below
      {{100, 648, 80, 20}, screen, {100, 648 - 261}},       // bottom edge 100 above the display's: above
      {{100, 150, 80, 20}, {0, 0, 1024, 300}, {100, 170}},  // no room below, none above either
      {{900, 100, 80, 20}, screen, {900 + 80 - 256, 120}},  // no room on the right: right-aligned
      {{256, 100, 80, 20}, {0, 0, 400, 768}, {256, 120}},   // x 256: never right-aligned
      {{257, 100, 80, 20}, {0, 0, 400, 768}, {257 + 80 - 256, 120}},
      {{1100, 500, 80, 20}, {1024, 0, 800, 600}, {1100, 500 - 261}},  // a second display
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.anchor.x << "," << c.anchor.y);
    EXPECT_EQ(wxColourPickerPopup::AnchorPosition(c.anchor, c.display), c.expect);
  }
}

TEST_F(ColourPopupTest, AnchorWindowOnTheScreen) {
  wxWindow* anchor = new wxWindow(m_frame, wxID_ANY, wxPoint(5, 5), wxSize(50, 20));
  const wxPoint bottomLeft = anchor->ClientToScreen(wxPoint(0, anchor->GetClientSize().y));
  EXPECT_EQ(wxColourPickerPopup::AnchorPosition(anchor), bottomLeft);
}

}  // namespace
