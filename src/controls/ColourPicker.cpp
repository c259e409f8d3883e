#include "controls/ColourPicker.h"

#include "controls/ColourContext.h"
#include "controls/ColourPickerPopup.h"

#include <wx/colordlg.h>
#include <wx/settings.h>

// Allocated in this order at program start.
wxDEFINE_EVENT(wxEVT_COLOURPICKEREX_CHANGED, wxColourPickerEventEx);
wxDEFINE_EVENT(wxEVT_COLOURPICKER_MORE_COLOURS, wxColourPickerEventMoreColours);

wxColourPickerEventEx::wxColourPickerEventEx(int id, const wxColour& colour)
    : wxCommandEvent(wxEVT_COLOURPICKEREX_CHANGED, id), m_colour(colour) {}

wxColourPickerEventMoreColours::wxColourPickerEventMoreColours(int id)
    : wxCommandEvent(wxEVT_COLOURPICKER_MORE_COLOURS, id) {}

// ---- wxColourPicker ------------------------------------------------------------

// clang-format off
wxBEGIN_EVENT_TABLE(wxColourPicker, wxBitmapButton)
  EVT_BUTTON(wxID_ANY, wxColourPicker::OnButton)
  EVT_TIMER(wxID_ANY, wxColourPicker::OnTimer)
  EVT_KEY_DOWN(wxColourPicker::OnKeyDown)
wxEND_EVENT_TABLE();
// clang-format on

std::array<wxColour, wxColourPicker::kRecentColourCount> wxColourPicker::DefaultRecentColours() {
  std::array<wxColour, kRecentColourCount> colours;
  for (int i = 0; i < kRecentColourCount; ++i) {
    const unsigned char level = static_cast<unsigned char>(14 * i);
    colours[i] = wxColour(level, level, level);
  }
  return colours;
}

wxColourPicker::wxColourPicker(wxWindow* parent, wxWindowID id, const wxSize& size)
    : wxBitmapButton(parent, id, MakeBitmap(wxColour(0, 0, 0), wxSize(20, 20)), wxDefaultPosition, size,
                     wxBU_AUTODRAW, wxDefaultValidator, "button"),
      m_recentColours(DefaultRecentColours()),
      m_colour(255, 255, 255) {
  if (size.x == -1 || size.y == -1) SetInitialSize();
  // The base class sized the button before this class's sizing hook was in
  // place: draw the face for that size now.
  UpdateFace();
}

wxColourPicker::~wxColourPicker() {
  delete m_timer;
  m_timer = nullptr;
  if (m_popup) {
    // The popup outlives us (its destruction is deferred): it must not call
    // back into a deleted button.
    wxColourPickerPopup* popup = m_popup;
    m_popup = nullptr;
    popup->GetColourCtrl()->ReleaseOwners();
    popup->Destroy();
  }
}

wxImage wxColourPicker::MakeFaceImage(const wxColour& colour, const wxSize& size, wxColour* maskColour) {
  const int w = size.x;
  const int h = size.y;
  const int iw = w - 10;
  const int ih = h - 10;
  // Magenta marks the transparent pixels, unless the swatch itself is
  // magenta (the face is drawn opaque, so its alpha plays no part).
  wxColour mask(255, 0, 255);
  if (colour.IsOk() && colour.Red() == 255 && colour.Green() == 0 && colour.Blue() == 255)
    mask = wxColour(192, 192, 192);
  if (maskColour) *maskColour = mask;
  if (iw < 1 || ih < 1) return wxImage();

  wxImage image(iw, ih, false);
  unsigned char* data = image.GetData();
  auto set = [&](int x, int y, const wxColour& c) {
    if (x < 0 || x >= iw || y < 0 || y >= ih) return;
    unsigned char* p = data + 3 * (static_cast<size_t>(y) * iw + x);
    p[0] = c.Red();
    p[1] = c.Green();
    p[2] = c.Blue();
  };
  for (int y = 0; y < ih; ++y)
    for (int x = 0; x < iw; ++x) set(x, y, mask);

  if (w > 22) {
    const wxColour fill = colour.IsOk() ? colour : wxColour(0, 0, 0);
    const wxColour ring = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW);
    const int right = w - 23;
    const int bottom = h - 11;
    for (int y = 0; y <= bottom; ++y) {
      for (int x = 0; x <= right; ++x) {
        const bool edge = x == 0 || x == right || y == 0 || y == bottom;
        set(x, y, edge ? ring : fill);
      }
    }
  }

  if (w > 16) {
    // A 9 x 5 down arrow in the theme's button text colour, so it shows in
    // the light and the dark look alike, centred on the face's height.
    const wxColour arrow = ArrowColour();
    const int top = (ih - 5) / 2;
    const int left = w - 21;
    for (int row = 0; row < 5; ++row)
      for (int x = left + row; x <= left + 8 - row; ++x) set(x, top + row, arrow);
  }
  return image;
}

wxColour wxColourPicker::ArrowColour() { return wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT); }

wxBitmap wxColourPicker::MakeBitmap(const wxColour& colour, const wxSize& size) {
  wxColour mask;
  const wxImage image = MakeFaceImage(colour, size, &mask);
  if (!image.IsOk()) return wxBitmap();
  wxBitmap bitmap(image, -1, 1.0);
  if (bitmap.IsOk()) bitmap.SetMask(new wxMask(bitmap, mask));
  return bitmap;
}

void wxColourPicker::UpdateFace() {
  // Setting the face may resize the button, which would come back here.
  if (m_updatingFace) return;
  const wxBitmap face = MakeBitmap(m_colour, GetSize());
  if (!face.IsOk()) return;
  m_updatingFace = true;
  Freeze();
  SetBitmapLabel(face);
  Thaw();
  m_updatingFace = false;
}

void wxColourPicker::DoSetSize(int x, int y, int width, int height, int sizeFlags) {
  wxBitmapButton::DoSetSize(x, y, width, height, sizeFlags);
  UpdateFace();
}

void wxColourPicker::SetColour(const wxColour& colour) {
  m_colour = colour;
  UpdateFace();
  wxColourPickerEventEx event(GetId(), m_colour);
  event.SetEventObject(this);
  GetEventHandler()->ProcessEvent(event);
}

void wxColourPicker::ClosePopup() {
  if (!m_popup) return;
  wxColourPickerPopup* popup = m_popup;
  m_popup = nullptr;
  popup->Destroy();
}

void wxColourPicker::OnButton(wxCommandEvent& WXUNUSED(event)) {
  if (m_popup) {
    wxColourPickerPopup* old = m_popup;
    m_popup = nullptr;
    old->GetColourCtrl()->ReleaseOwners();
    delete old;
  }
  m_popup = new wxColourPickerPopup(GetParent(), this, m_showRecentColours);
  wxColourCtrl* ctrl = m_popup->GetColourCtrl();
  ctrl->SetColour(m_colour);
  ctrl->m_recentColours = m_recentColours;
  m_popup->PlaceUnder(this);
  m_popup->Popup();
}

void wxColourPicker::OnKeyDown(wxKeyEvent& event) {
  const int key = event.GetKeyCode();
  const bool plainDown = (key == WXK_DOWN || key == WXK_NUMPAD_DOWN) &&
                         (event.GetModifiers() == wxMOD_NONE || event.GetModifiers() == wxMOD_ALT);
  if (!plainDown) {
    event.Skip();
    return;
  }
  wxCommandEvent press(wxEVT_BUTTON, GetId());
  press.SetEventObject(this);
  OnButton(press);
}

void wxColourPicker::StartMoreColoursTimer() {
  delete m_timer;
  m_timer = new wxTimer(this);
  m_timer->StartOnce(kMoreColoursDelayMs);
}

void wxColourPicker::OnTimer(wxTimerEvent& WXUNUSED(event)) {
  if (!m_timer) return;
  delete m_timer;
  m_timer = nullptr;
  wxColour colour = m_colour;
  ShowMoreColours(colour);
}

void wxColourPicker::ShowMoreColours(wxColour& colour) {
  if (m_moreColoursByEvent) {
    wxColourPickerEventMoreColours event(GetId());
    event.SetEventObject(this);
    GetEventHandler()->ProcessEvent(event);
    return;
  }
  CColourContext& context = ColourContext();
  wxColourData data;
  data.SetChooseFull(true);
  data.SetColour(colour);
  wxColourDialog dialog(context.GetDialogParent(), &data);
  dialog.Centre(wxBOTH);
  if (dialog.ShowModal() != wxID_OK) return;
  colour = dialog.GetColourData().GetColour();
  SetColour(colour);
  if (context.HasDocument()) context.AddCustomColour(colour);
}
