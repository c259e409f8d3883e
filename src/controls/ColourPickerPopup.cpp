#include "controls/ColourPickerPopup.h"

#include "controls/ColourContext.h"
#include "controls/ColourPicker.h"
#include "controls/ColourPropertyLwr.h"
#include "util/CssWriters.h"

#include <wx/dcbuffer.h>
#include <wx/display.h>
#include <wx/intl.h>
#include <wx/scrolwin.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/weakref.h>

#include <algorithm>

// CSS colour keywords, with Dark Slate Gray, Fuchsia and Aqua moved off their
// CSS values so that every cell's colour is unique (Fuchsia and Aqua would
// otherwise equal Magenta and Cyan).
const wchar_t* const ColourPaletteNames[kColourPaletteRows][kColourPaletteColumns] = {
    {L"Black", L"Midnight Blue", L"Indigo", L"Purple", L"Maroon", L"Brown", L"Rosy Brown", L"Dark Khaki",
     L"Sea Green", L"Dark Green", L"Slate Gray", L"Dark Cyan", L"Deep Pink", L"Medium Violet Red"},
    {L"Dark Slate Gray", L"Navy", L"Dark Slate Blue", L"Dark Magenta", L"Dark Red", L"Firebrick",
     L"Burly Wood", L"Khaki", L"Medium Sea Green", L"Teal", L"Light Slate Gray", L"Light Sea Green",
     L"Hot Pink", L"Pale Violet Red"},
    {L"Dim Gray", L"Dark Blue", L"Slate Blue", L"Blue Violet", L"Saddle Brown", L"Indian Red", L"Wheat",
     L"Pale Goldenrod", L"Lime Green", L"Dark Olive Green", L"Cadet Blue", L"Dark Turquoise", L"Fuchsia",
     L"Light Coral"},
    {L"Gray", L"Medium Blue", L"Medium Slate Blue", L"Dark Violet", L"Sienna", L"Crimson", L"Navajo White",
     L"Light Yellow", L"Light Green", L"Olive", L"Steel Blue", L"Medium Aquamarine", L"Magenta",
     L"Dark Salmon"},
    {L"Dark Gray", L"Blue", L"Medium Purple", L"Dark Orchid", L"Chocolate", L"Red", L"Peach Puff",
     L"Light Goldenrod Yellow", L"Pale Green", L"Olive Drab", L"Cornflower Blue", L"Medium Turquoise",
     L"Light Pink", L"Tan"},
    {L"Silver", L"Royal Blue", L"Thistle", L"Medium Orchid", L"Peru", L"Orange Red", L"Moccasin",
     L"Lemon Chiffon", L"Spring Green", L"Green", L"Light Steel Blue", L"Turquoise", L"Misty Rose",
     L"Orange"},
    {L"Light Gray", L"Dodger Blue", L"Lavender", L"Orchid", L"Dark Goldenrod", L"Tomato", L"Bisque",
     L"Old Lace", L"Lime", L"Forest Green", L"Light Blue", L"Aquamarine", L"Papaya Whip", L"Gold"},
    {L"Gainsboro", L"Deep Sky Blue", L"Alice Blue", L"Violet", L"Goldenrod", L"Coral", L"Blanched Almond",
     L"Linen", L"Lawn Green", L"Dark Sea Green", L"Powder Blue", L"Pale Turquoise", L"Lavender Blush",
     L"Yellow"},
    {L"White Smoke", L"Light Sky Blue", L"Honeydew", L"Plum", L"Dark Orange", L"Salmon", L"Cornsilk", L"Snow",
     L"Chartreuse", L"Yellow Green", L"Light Cyan", L"Aqua", L"Floral White", L"Antique White"},
    {L"White", L"Sky Blue", L"Mint Cream", L"Pink", L"Sandy Brown", L"Light Salmon", L"Beige", L"Ghost White",
     L"Green Yellow", L"Medium Spring Green", L"Azure", L"Cyan", L"Ivory", L"Sea Shell"},
};

const wxColour ColourPaletteColours[kColourPaletteRows][kColourPaletteColumns] = {
    {wxColour{0, 0, 0}, wxColour{25, 25, 112}, wxColour{75, 0, 130}, wxColour{128, 0, 128},
     wxColour{128, 0, 0}, wxColour{165, 42, 42}, wxColour{188, 143, 143}, wxColour{189, 183, 107},
     wxColour{46, 139, 87}, wxColour{0, 100, 0}, wxColour{112, 128, 144}, wxColour{0, 139, 139},
     wxColour{255, 20, 147}, wxColour{199, 21, 133}},
    {wxColour{79, 79, 79}, wxColour{0, 0, 128}, wxColour{72, 61, 139}, wxColour{139, 0, 139},
     wxColour{139, 0, 0}, wxColour{178, 34, 34}, wxColour{222, 184, 135}, wxColour{240, 230, 140},
     wxColour{60, 179, 113}, wxColour{0, 128, 128}, wxColour{119, 136, 153}, wxColour{32, 178, 170},
     wxColour{255, 105, 180}, wxColour{219, 112, 147}},
    {wxColour{105, 105, 105}, wxColour{0, 0, 139}, wxColour{106, 90, 205}, wxColour{138, 43, 226},
     wxColour{139, 69, 19}, wxColour{205, 92, 92}, wxColour{245, 222, 179}, wxColour{238, 232, 170},
     wxColour{50, 205, 50}, wxColour{85, 107, 47}, wxColour{95, 158, 160}, wxColour{0, 206, 209},
     wxColour{254, 0, 254}, wxColour{240, 128, 128}},
    {wxColour{128, 128, 128}, wxColour{0, 0, 205}, wxColour{123, 104, 238}, wxColour{148, 0, 211},
     wxColour{160, 82, 45}, wxColour{220, 20, 60}, wxColour{255, 222, 173}, wxColour{255, 255, 224},
     wxColour{144, 238, 144}, wxColour{128, 128, 0}, wxColour{70, 130, 180}, wxColour{102, 205, 170},
     wxColour{255, 0, 255}, wxColour{233, 150, 122}},
    {wxColour{169, 169, 169}, wxColour{0, 0, 255}, wxColour{147, 112, 219}, wxColour{153, 50, 204},
     wxColour{210, 105, 30}, wxColour{255, 0, 0}, wxColour{255, 218, 185}, wxColour{250, 250, 210},
     wxColour{152, 251, 152}, wxColour{107, 142, 35}, wxColour{100, 149, 237}, wxColour{72, 209, 204},
     wxColour{255, 182, 193}, wxColour{210, 180, 140}},
    {wxColour{192, 192, 192}, wxColour{65, 105, 225}, wxColour{216, 191, 216}, wxColour{186, 85, 211},
     wxColour{205, 133, 63}, wxColour{255, 69, 0}, wxColour{255, 228, 181}, wxColour{255, 250, 205},
     wxColour{0, 255, 127}, wxColour{0, 128, 0}, wxColour{176, 196, 222}, wxColour{64, 224, 208},
     wxColour{255, 228, 225}, wxColour{255, 165, 0}},
    {wxColour{211, 211, 211}, wxColour{30, 144, 255}, wxColour{230, 230, 250}, wxColour{218, 112, 214},
     wxColour{184, 134, 11}, wxColour{255, 99, 71}, wxColour{255, 228, 196}, wxColour{253, 245, 230},
     wxColour{0, 255, 0}, wxColour{34, 139, 34}, wxColour{173, 216, 230}, wxColour{127, 255, 212},
     wxColour{255, 239, 213}, wxColour{255, 215, 0}},
    {wxColour{220, 220, 220}, wxColour{0, 191, 255}, wxColour{240, 248, 255}, wxColour{238, 130, 238},
     wxColour{218, 165, 32}, wxColour{255, 127, 80}, wxColour{255, 235, 205}, wxColour{250, 240, 230},
     wxColour{124, 252, 0}, wxColour{143, 188, 143}, wxColour{176, 224, 230}, wxColour{175, 238, 238},
     wxColour{255, 240, 245}, wxColour{255, 255, 0}},
    {wxColour{245, 245, 245}, wxColour{135, 206, 250}, wxColour{240, 255, 240}, wxColour{221, 160, 221},
     wxColour{255, 140, 0}, wxColour{250, 128, 114}, wxColour{255, 248, 220}, wxColour{255, 250, 250},
     wxColour{127, 255, 0}, wxColour{154, 205, 50}, wxColour{224, 255, 255}, wxColour{0, 254, 254},
     wxColour{255, 250, 240}, wxColour{250, 235, 215}},
    {wxColour{255, 255, 255}, wxColour{135, 206, 235}, wxColour{245, 255, 250}, wxColour{255, 192, 203},
     wxColour{244, 164, 96}, wxColour{255, 160, 122}, wxColour{245, 245, 220}, wxColour{248, 248, 255},
     wxColour{173, 255, 47}, wxColour{0, 250, 154}, wxColour{240, 255, 255}, wxColour{0, 255, 255},
     wxColour{255, 255, 240}, wxColour{255, 245, 238}},
};

namespace {
constexpr int kPaletteBottom = 181;  // the last y of the palette's hit area
constexpr int kRecentTop = 212;      // hit area of the recent row (drawn from 208)
constexpr int kRecentSwatchTop = 210;
constexpr int kRecentOuterTop = 208;

wxColour Opaque(const wxColour& colour) {
  if (!colour.IsOk()) return wxColour(0, 0, 0);
  return wxColour(colour.Red(), colour.Green(), colour.Blue(), 255);
}

// A brush for a swatch; an unset colour (a site may hold some) is drawn as
// an empty outline.
wxBrush SwatchBrush(const wxColour& colour) {
  return colour.IsOk() ? wxBrush(Opaque(colour)) : *wxTRANSPARENT_BRUSH;
}
}  // namespace

// ---- wxColourCtrl ------------------------------------------------------------

// clang-format off
wxBEGIN_EVENT_TABLE(wxColourCtrl, wxControl)
  EVT_PAINT(wxColourCtrl::OnPaint)
  EVT_MOTION(wxColourCtrl::OnMotion)
  EVT_LEAVE_WINDOW(wxColourCtrl::OnLeaveWindow)
  EVT_LEFT_DOWN(wxColourCtrl::OnLeftDown)
  EVT_MOUSE_CAPTURE_LOST(wxColourCtrl::OnMouseCaptureLost)
  EVT_KEY_DOWN(wxColourCtrl::OnKeyDown)
wxEND_EVENT_TABLE();
// clang-format on

std::array<wxColour, wxColourCtrl::kRecentColourCount> wxColourCtrl::DefaultRecentColours() {
  std::array<wxColour, kRecentColourCount> colours;
  for (int i = 0; i < kRecentColourCount; ++i) {
    const unsigned char level = static_cast<unsigned char>(14 * i);
    colours[i] = wxColour(level, level, level);
  }
  return colours;
}

wxColourCtrl::wxColourCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                           long style)
    : m_recentColours(DefaultRecentColours()) {
  for (int r = 0; r < kColourPaletteRows; ++r) {
    for (int c = 0; c < kColourPaletteColumns; ++c) {
      m_cellColours[r][c] = ColourPaletteColours[r][c];
      m_cellNames[r][c] = ColourPaletteNames[r][c];
    }
  }
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  wxControl::Create(parent, id, pos, size, style, wxDefaultValidator, "control");
  SetInitialSize(size);
}

wxColourCtrl::~wxColourCtrl() = default;

void wxColourCtrl::SetColour(const wxColour& colour) { m_colour = Opaque(colour); }

void wxColourCtrl::ReleaseOwners() {
  m_pickerOwner = nullptr;
  m_propertyOwner = nullptr;
  m_toolbarOwner = nullptr;
}

wxRect wxColourCtrl::GetCellRect(int row, int column) {
  return wxRect(2 + kCellStep * column, 2 + kCellStep * row, kCellStep, kCellStep);
}

wxRect wxColourCtrl::GetRecentCellRect(int index) {
  return wxRect(2 + kCellStep * index, kRecentOuterTop, kCellStep, kCellStep);
}

wxRect wxColourCtrl::GetMoreRect() const {
  const wxSize size = GetClientSize();
  const int top = GetMoreTop();
  return wxRect(6, top, size.x - 12, size.y - top - 6);
}

wxColourCtrl::HitResult wxColourCtrl::HitTest(int x, int y) const {
  HitResult hit;
  const wxSize size = GetClientSize();
  // Integer division truncates toward zero, so the first column and row
  // reach a little to the left of and above the control's origin.
  const int column = (x - 2) / kCellStep;
  const int row = (y - 2) / kCellStep;
  if (column >= 0 && column < kColourPaletteColumns && y >= 0 && y <= kPaletteBottom) {
    hit.colour = m_cellColours[row][column];
    hit.text = m_cellNames[row][column];
    return hit;
  }
  const int top = GetMoreTop();
  if (x >= 6 && x < size.x - 6 && y >= top && y < size.y - 6) {
    hit.more = true;
    hit.text = _("More Colors");
    return hit;
  }
  if (m_showRecentColours) {
    for (int i = 0; i < kRecentColourCount; ++i) {
      if (wxRect(2 + kCellStep * i, kRecentTop, kCellStep, kCellStep).Contains(x, y)) {
        hit.recent = true;
        hit.colour = m_recentColours[i];
        if (hit.colour.IsOk()) hit.text = ColourToHtml(hit.colour);
        return hit;
      }
    }
  }
  return hit;
}

void wxColourCtrl::OnMotion(wxMouseEvent& event) {
  const wxPoint pos = event.GetPosition();
  const HitResult hit = HitTest(pos.x, pos.y);
  const bool changed =
      hit.colour != m_hoverColour || hit.more != m_hoverOnMore || hit.recent != m_hoverInRecent;
  m_hoverColour = hit.colour;
  m_hoverOnMore = hit.more;
  m_hoverInRecent = hit.recent;
  const wxSize size = GetClientSize();
  if (changed && pos.x >= 0 && pos.x <= size.x && pos.y >= 0 && pos.y <= size.y) {
    SetToolTip(hit.text);
    Refresh();
  }
}

void wxColourCtrl::OnLeaveWindow(wxMouseEvent& WXUNUSED(event)) {
  m_hoverColour = wxNullColour;
  m_hoverOnMore = false;
  m_hoverInRecent = false;
  Refresh();
}

void wxColourCtrl::OnMouseCaptureLost(wxMouseCaptureLostEvent& event) { event.Skip(); }

void wxColourCtrl::OnLeftDown(wxMouseEvent& event) {
  const wxPoint pos = event.GetPosition();
  const HitResult hit = HitTest(pos.x, pos.y);
  if (hit.more) {
    // The property opens a modal dialog from here, during which the popup
    // may lose the focus (and be dismissed) and its deferred destruction may
    // run: the flag keeps the dismissal from serving the owner a second
    // time, the weak reference keeps us from touching a deleted control.
    wxWeakRef<wxColourCtrl> self(this);
    m_morePending = true;
    ServeMore();
    if (self) m_morePending = false;
    return;
  }
  // A press on no target hands the owner its own colour again.
  Choose(hit.colour);
}

void wxColourCtrl::Choose(const wxColour& colour) {
  if (colour.IsOk()) {
    m_colour = Opaque(colour);
    CColourContext& context = ColourContext();
    if (context.HasDocument()) context.AddCustomColour(m_colour);
  }
  ServeColour();
}

bool wxColourCtrl::HandleKey(int keyCode) {
  int row = -1;
  int column = -1;
  for (int r = 0; r < kColourPaletteRows && row < 0; ++r)
    for (int c = 0; c < kColourPaletteColumns && row < 0; ++c)
      if (m_cellColours[r][c] == m_colour) row = r, column = c;
  switch (keyCode) {
    case WXK_LEFT:
    case WXK_RIGHT:
    case WXK_UP:
    case WXK_DOWN:
      if (row < 0) {
        row = 0;
        column = 0;
      } else if (keyCode == WXK_LEFT) {
        column = std::max(column - 1, 0);
      } else if (keyCode == WXK_RIGHT) {
        column = std::min(column + 1, kColourPaletteColumns - 1);
      } else if (keyCode == WXK_UP) {
        row = std::max(row - 1, 0);
      } else {
        row = std::min(row + 1, kColourPaletteRows - 1);
      }
      m_colour = m_cellColours[row][column];
      SetToolTip(m_cellNames[row][column]);
      Refresh();
      return true;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
    case WXK_SPACE:
      Choose(m_colour);
      return true;
    case WXK_ESCAPE:
      ServeDismissal();
      return true;
    default:
      return false;
  }
}

void wxColourCtrl::OnKeyDown(wxKeyEvent& event) {
  if (event.GetModifiers() != wxMOD_NONE || !HandleKey(event.GetKeyCode())) event.Skip();
}

void wxColourCtrl::ServeColour() {
  const wxColour colour = m_colour;
  // Forget the owner before serving it: serving closes the popup, and a
  // dismissal on the way must not reach the owner again.
  wxColourPicker* picker = m_pickerOwner;
  wxColourPropertyLwr* property = m_propertyOwner;
  CColourPopupToolbar* toolbar = m_toolbarOwner;
  ReleaseOwners();
  if (picker) {
    picker->SetColour(colour);
    picker->ClosePopup();
  } else if (property) {
    property->SetColourValue(colour);
    property->ClosePopup();
  } else if (toolbar) {
    toolbar->ApplyColour(colour);
    toolbar->CloseColourPopup();
  }
}

void wxColourCtrl::ServeMore() {
  wxColour colour = m_colour;
  wxColourPicker* picker = m_pickerOwner;
  wxColourPropertyLwr* property = m_propertyOwner;
  CColourPopupToolbar* toolbar = m_toolbarOwner;
  ReleaseOwners();
  if (picker) {
    picker->ClosePopup();
    picker->StartMoreColoursTimer();
  } else if (property) {
    property->ClosePopup();
    property->ShowMoreColours(colour);
  } else if (toolbar) {
    toolbar->CloseColourPopup();
    toolbar->DeferMoreColours(colour);
  }
}

void wxColourCtrl::ServeDismissal() {
  if (m_morePending) return;
  wxColourPicker* picker = m_pickerOwner;
  wxColourPropertyLwr* property = m_propertyOwner;
  CColourPopupToolbar* toolbar = m_toolbarOwner;
  ReleaseOwners();
  if (picker)
    picker->ClosePopup();
  else if (property)
    property->ClosePopup();
  else if (toolbar)
    toolbar->CloseColourPopup();
}

void wxColourCtrl::OnPaint(wxPaintEvent& WXUNUSED(event)) {
  wxBufferedPaintDC dc(this);
  Draw(dc);
}

void wxColourCtrl::Draw(wxDC& dc) const {
  const wxSize size = GetClientSize();
  const int w = size.x;
  const int h = size.y;

  wxColour background(253, 253, 253);
  wxColour line(205, 205, 205);
  if (ColourContext().IsDarkMode()) {
    background = wxSystemSettings::GetColour(wxSYS_COLOUR_MENU);
    line = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW);
  }
  const wxColour highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
  const wxColour soft = SoftColour(background, highlight);
  const wxPen solidLine(line, 1, wxPENSTYLE_SOLID);

  dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW), 1, wxPENSTYLE_SOLID));
  dc.SetBrush(wxBrush(background));
  dc.SetBackground(wxBrush(background));
  dc.Clear();
  dc.DrawRectangle(0, 0, w, h);

  // Outer squares of the current and the hovered palette cell.
  bool currentInPalette = false;
  for (int r = 0; r < kColourPaletteRows; ++r) {
    for (int c = 0; c < kColourPaletteColumns; ++c) {
      const wxColour& cell = m_cellColours[r][c];
      if (cell == m_colour) {
        dc.SetBrush(wxBrush(soft));
        dc.SetPen(wxPen(highlight));
        dc.DrawRectangle(GetCellRect(r, c));
        currentInPalette = true;
      }
      if (m_hoverColour.IsOk() && !m_hoverInRecent && cell == m_hoverColour) {
        dc.SetBrush(wxBrush(highlight));
        dc.SetPen(wxPen(highlight));
        dc.DrawRectangle(GetCellRect(r, c));
      }
    }
  }

  if (m_showRecentColours) {
    dc.SetPen(wxPen(line, 1, wxPENSTYLE_DOT));
    dc.DrawLine(4, 186, 252, 186);
    dc.DrawLine(4, 230, 252, 230);
    for (int i = 0; i < kRecentColourCount; ++i) {
      const wxColour& cell = m_recentColours[i];
      if (m_hoverColour.IsOk() && m_hoverInRecent && cell == m_hoverColour) {
        dc.SetBrush(wxBrush(highlight));
        dc.SetPen(wxPen(highlight));
        dc.DrawRectangle(GetRecentCellRect(i));
      }
      dc.SetBrush(SwatchBrush(cell));
      dc.SetPen(solidLine);
      dc.DrawRectangle(4 + kCellStep * i, kRecentSwatchTop, 14, 14);
    }
  }

  dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
  if (m_showRecentColours) {
    dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_MENUTEXT));
    dc.DrawText(_("Recent Colors"), 4, 190);
  }

  const wxRect more = GetMoreRect();
  if (m_hoverOnMore) {
    dc.SetBrush(wxBrush(highlight));
    dc.SetPen(wxPen(highlight));
    dc.DrawRectangle(more);
    dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT));
  } else if (currentInPalette) {
    dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_MENUTEXT));
  } else {
    dc.SetBrush(wxBrush(soft));
    dc.SetPen(wxPen(highlight));
    dc.DrawRectangle(more);
    dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_MENUTEXT));
  }
  const wxString label = _("More Colors...");
  const wxSize extent = dc.GetTextExtent(label);
  const int top = GetMoreTop();
  dc.DrawText(label, (w - extent.x) / 2, top + (h - top - 6 - extent.y) / 2);

  dc.SetPen(solidLine);
  for (int r = 0; r < kColourPaletteRows; ++r) {
    for (int c = 0; c < kColourPaletteColumns; ++c) {
      dc.SetBrush(wxBrush(m_cellColours[r][c]));
      dc.DrawRectangle(4 + kCellStep * c, 4 + kCellStep * r, 14, 14);
    }
  }
}

wxColour wxColourCtrl::SoftColour(const wxColour& background, const wxColour& highlight) {
  auto mix = [](int b, int hl) { return static_cast<unsigned char>((b * 207 + hl * 48) / 256); };
  return wxColour(mix(background.Red(), highlight.Red()), mix(background.Green(), highlight.Green()),
                  mix(background.Blue(), highlight.Blue()));
}

// ---- wxColourPickerPopup -----------------------------------------------------

wxIMPLEMENT_CLASS(wxColourPickerPopup, wxPopupTransientWindow);

// clang-format off
wxBEGIN_EVENT_TABLE(wxColourPickerPopup, wxPopupTransientWindow)
  EVT_MOUSE_EVENTS(wxColourPickerPopup::OnMouse)
wxEND_EVENT_TABLE();
// clang-format on

wxColourPickerPopup::wxColourPickerPopup(wxWindow* parent, wxColourPicker* owner, bool showRecentColours)
    : wxPopupTransientWindow(parent, wxBORDER_NONE) {
  BuildContent(showRecentColours);
  m_colourCtrl->SetPickerOwner(owner);
}

wxColourPickerPopup::wxColourPickerPopup(wxWindow* parent, CColourPopupToolbar* owner, bool showRecentColours)
    : wxPopupTransientWindow(parent, wxBORDER_NONE) {
  BuildContent(showRecentColours);
  m_colourCtrl->SetToolbarOwner(owner);
}

wxColourPickerPopup::wxColourPickerPopup(wxWindow* parent, wxColourPropertyLwr* owner, bool showRecentColours)
    : wxPopupTransientWindow(parent, wxBORDER_NONE) {
  BuildContent(showRecentColours);
  m_colourCtrl->SetPropertyOwner(owner);
}

wxColourPickerPopup::~wxColourPickerPopup() {
  // Destroyed while an owner still links to us (its parent window went
  // first): the owner must not keep a dangling link.
  if (m_colourCtrl && m_colourCtrl->HasOwner()) {
    wxColourPicker* picker = m_colourCtrl->GetPickerOwner();
    wxColourPropertyLwr* property = m_colourCtrl->GetPropertyOwner();
    CColourPopupToolbar* toolbar = m_colourCtrl->GetToolbarOwner();
    m_colourCtrl->ReleaseOwners();
    if (picker) picker->ForgetPopup(this);
    if (property) property->ForgetPopup(this);
    if (toolbar) toolbar->ColourPopupDestroyed(this);
  }
}

void wxColourPickerPopup::BuildContent(bool showRecentColours) {
  const int height = showRecentColours ? wxColourCtrl::kHeightWithRecent : wxColourCtrl::kHeight;
  m_panel =
      new wxScrolledWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxHSCROLL | wxVSCROLL, "panel");
  m_panel->SetBackgroundColour(wxColour(192, 192, 192));
  m_panel->Bind(wxEVT_MOTION, &wxColourPickerPopup::OnMouse, this);

  m_colourCtrl = new wxColourCtrl(m_panel, wxID_ANY, wxDefaultPosition, wxSize(wxColourCtrl::kWidth, height),
                                  wxBORDER_NONE | wxWANTS_CHARS);
  m_colourCtrl->m_showRecentColours = showRecentColours;
  m_colourCtrl->ReleaseOwners();

  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_colourCtrl, 0, wxALL, 0);
  m_panel->SetSizer(sizer);
  sizer->Fit(m_panel);

  SetClientSize(wxColourCtrl::kWidth, height);
  m_colourCtrl->Raise();
  m_colourCtrl->SetFocus();
}

wxPoint wxColourPickerPopup::AnchorPosition(wxWindow* anchor) {
  const wxSize client = anchor->GetClientSize();
  const wxPoint origin = anchor->ClientToScreen(wxPoint(0, 0));
  const wxPoint below = anchor->ClientToScreen(wxPoint(0, client.y));
  const int index = wxDisplay::GetFromPoint(below);
  const wxRect display = index != wxNOT_FOUND ? wxDisplay(static_cast<unsigned>(index)).GetGeometry()
                                              : wxRect(wxPoint(0, 0), wxGetDisplaySize());
  return AnchorPosition(wxRect(origin, client), display);
}

wxPoint wxColourPickerPopup::AnchorPosition(const wxRect& anchor, const wxRect& display) {
  const wxPoint below(anchor.x, anchor.y + anchor.height);
  wxPoint pos = below;
  if (below.y + kAnchorHeight > display.GetBottom() && below.y > kAnchorHeight)
    pos.y = anchor.y - kAnchorHeight;
  if (below.x + kAnchorWidth > display.GetRight() && below.x > kAnchorWidth)
    pos.x = anchor.x + anchor.width - kAnchorWidth;
  return pos;
}

void wxColourPickerPopup::Popup(wxWindow* WXUNUSED(focus)) { wxPopupTransientWindow::Popup(nullptr); }

void wxColourPickerPopup::Dismiss() {
  wxPopupTransientWindow::Dismiss();
  if (m_colourCtrl) m_colourCtrl->ServeDismissal();
}

bool wxColourPickerPopup::ProcessLeftDown(wxMouseEvent& WXUNUSED(event)) { return false; }

void wxColourPickerPopup::OnDismiss() {}

void wxColourPickerPopup::OnMouse(wxMouseEvent& event) { event.Skip(); }
