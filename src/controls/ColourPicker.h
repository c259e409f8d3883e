#pragma once
// The colour button of the dialogs: a swatch of the current colour with a
// down arrow. A press (a click, Space or Enter, or the Down key as on a drop-
// down list) opens the colour popup below it; a colour chosen
// there becomes the button's colour and the owning dialog hears of it through
// a wxColourPickerEventEx (a command event, so it reaches the dialog's event
// table by the button's id).

#include <wx/bmpbuttn.h>
#include <wx/colour.h>
#include <wx/event.h>
#include <wx/image.h>
#include <wx/timer.h>

#include <array>

class wxColourPickerPopup;

// Sent by the button whenever its colour is set (also to the same colour).
class wxColourPickerEventEx : public wxCommandEvent {
 public:
  wxColourPickerEventEx(int id = 0, const wxColour& colour = wxColour());
  ~wxColourPickerEventEx() override = default;

  wxColour GetColour() const { return m_colour; }
  void SetColour(const wxColour& colour) { m_colour = colour; }

  wxEvent* Clone() const override { return new wxColourPickerEventEx(*this); }

 private:
  wxColour m_colour;
};

// Sent instead of opening the colour dialog when the button's owner asked to
// handle "More Colors..." itself.
class wxColourPickerEventMoreColours : public wxCommandEvent {
 public:
  explicit wxColourPickerEventMoreColours(int id = 0);
  ~wxColourPickerEventMoreColours() override = default;

  wxEvent* Clone() const override { return new wxColourPickerEventMoreColours(*this); }
};

wxDECLARE_EVENT(wxEVT_COLOURPICKEREX_CHANGED, wxColourPickerEventEx);
wxDECLARE_EVENT(wxEVT_COLOURPICKER_MORE_COLOURS, wxColourPickerEventMoreColours);

typedef void (wxEvtHandler::*wxColourPickerEventExFunction)(wxColourPickerEventEx&);
typedef void (wxEvtHandler::*wxColourPickerEventMoreColoursFunction)(wxColourPickerEventMoreColours&);
#define wxColourPickerEventExHandler(func) wxEVENT_HANDLER_CAST(wxColourPickerEventExFunction, func)
#define wxColourPickerEventMoreColoursHandler(func) \
  wxEVENT_HANDLER_CAST(wxColourPickerEventMoreColoursFunction, func)
#define EVT_COLOURPICKEREX_CHANGED(id, func) \
  wx__DECLARE_EVT1(wxEVT_COLOURPICKEREX_CHANGED, id, wxColourPickerEventExHandler(func))
#define EVT_COLOURPICKER_MORE_COLOURS(id, func) \
  wx__DECLARE_EVT1(wxEVT_COLOURPICKER_MORE_COLOURS, id, wxColourPickerEventMoreColoursHandler(func))

class wxColourPicker : public wxBitmapButton {
 public:
  static constexpr int kRecentColourCount = 14;
  // The delay between "More Colors..." and the colour dialog, so that the
  // popup has left the screen first.
  static constexpr int kMoreColoursDelayMs = 50;

  wxColourPicker(wxWindow* parent, wxWindowID id, const wxSize& size = wxDefaultSize);
  ~wxColourPicker() override;

  wxColour GetColour() const { return m_colour; }
  // Stores the colour, redraws the face and sends wxEVT_COLOURPICKEREX_CHANGED
  // synchronously, every time.
  void SetColour(const wxColour& colour);

  // Destroys the linked popup (deferred) and clears the link.
  void ClosePopup();
  wxColourPickerPopup* GetPopup() const { return m_popup; }
  // Called by a popup destroyed from elsewhere: clears the link to it.
  void ForgetPopup(const wxColourPickerPopup* popup) {
    if (m_popup == popup) m_popup = nullptr;
  }

  // "More Colors...": the more-colours event when m_moreColoursByEvent is
  // set, else the full colour dialog seeded with the colour; a confirmed
  // colour is written back into colour, set on the button and recorded as
  // the site's newest custom colour.
  void ShowMoreColours(wxColour& colour);

  // Called by the popup after "More Colors...": starts (or restarts) the
  // one-shot timer whose tick runs ShowMoreColours with the current colour.
  void StartMoreColoursTimer();
  bool IsMoreColoursPending() const { return m_timer != nullptr; }

  // The face for a button of the given full size: a swatch of the colour
  // (opaque) at the left and a 9 x 5 down arrow (ArrowColour) at the right,
  // on a transparent background. The image is 10 pixels narrower and lower than
  // the button; maskColour receives the colour that stands for transparent.
  static wxImage MakeFaceImage(const wxColour& colour, const wxSize& size, wxColour* maskColour = nullptr);
  // MakeFaceImage as a bitmap with its mask; invalid for a button of 10
  // pixels or less either way.
  static wxBitmap MakeBitmap(const wxColour& colour, const wxSize& size);
  // The arrow's colour: the theme's button text.
  static wxColour ArrowColour();

  // Set by the owning dialog right after creating the button.
  bool m_showRecentColours = false;
  std::array<wxColour, kRecentColourCount> m_recentColours;
  bool m_moreColoursByEvent = false;

  static std::array<wxColour, kRecentColourCount> DefaultRecentColours();

 protected:
  void DoSetSize(int x, int y, int width, int height, int sizeFlags = wxSIZE_AUTO) override;

 private:
  void OnButton(wxCommandEvent& event);
  void OnKeyDown(wxKeyEvent& event);
  void OnTimer(wxTimerEvent& event);
  void UpdateFace();

  wxColourPickerPopup* m_popup = nullptr;
  wxColour m_colour;
  wxTimer* m_timer = nullptr;
  bool m_updatingFace = false;

  wxDECLARE_EVENT_TABLE();
};
