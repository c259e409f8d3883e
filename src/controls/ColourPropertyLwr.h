#pragma once
// The colour property of the program's property grids: the colour property
// with its text field and button, except that the button opens the colour
// popup (palette, recent colours, "More Colors...") below the text field
// instead of the full colour dialog. A colour chosen in the popup becomes the
// value as if typed, so the grid's owner receives wxEVT_PG_CHANGED.

#include "controls/ObjectGridProperties.h"

#include <wx/colour.h>
#include <wx/propgrid/propgrid.h>

class wxColourPickerPopup;

class wxColourPropertyLwr : public wxColourPropertyEx {
 public:
  wxColourPropertyLwr(const wxString& label = wxPG_LABEL, const wxString& name = wxPG_LABEL,
                      const wxColour& colour = wxColour(255, 255, 255));
  ~wxColourPropertyLwr() override;

  // The editor's button opens the popup; every other event goes to the base.
  bool OnEvent(wxPropertyGrid* grid, wxWindow* primary, wxEvent& event) override;
  const wxPGEditor* DoGetEditorClass() const override;

  // Sets the value (refreshing the editor), then lets the grid validate and
  // apply it as a user edit, which sends wxEVT_PG_CHANGED.
  void SetColourValue(const wxColour& colour);
  // The full colour dialog seeded with the colour; a confirmed colour is
  // written back into colour, becomes the value and is recorded as the
  // site's newest custom colour.
  void ShowMoreColours(wxColour& colour);
  // The value as a colour; an invalid colour when the value holds none.
  wxColour GetColourValue() const;

  // Destroys the linked popup (deferred) and clears the link.
  void ClosePopup();
  wxColourPickerPopup* GetPopup() const { return m_popup; }
  // Called by a popup destroyed from elsewhere: clears the link to it.
  void ForgetPopup(const wxColourPickerPopup* popup) {
    if (m_popup == popup) m_popup = nullptr;
  }

 private:
  wxColourPickerPopup* m_popup = nullptr;

  wxDECLARE_DYNAMIC_CLASS(wxColourPropertyLwr);
};
