#include "controls/ColourPropertyLwr.h"

#include "controls/ColourContext.h"
#include "controls/ColourPickerPopup.h"

#include <wx/colordlg.h>

wxIMPLEMENT_DYNAMIC_CLASS(wxColourPropertyLwr, wxColourPropertyEx);

wxColourPropertyLwr::wxColourPropertyLwr(const wxString& label, const wxString& name, const wxColour& colour)
    : wxColourPropertyEx(label, name, colour) {
  // Sets the value once more (an invalid colour becomes white) together with
  // the matching choice, or the last (custom) entry when none matches.
  const wxColour value = colour.IsOk() ? colour : wxColour(255, 255, 255);
  m_value = WXVARIANT(value);
  int index = ColToInd(value);
  if (index == wxNOT_FOUND) index = static_cast<int>(m_choices.GetCount()) - 1;
  SetIndex(index);
  SetFlag(wxPG_PROP_CLASS_SPECIFIC_1);
  m_popup = nullptr;
}

wxColourPropertyLwr::~wxColourPropertyLwr() {
  // The grid may drop the property while its popup is still open: the popup
  // must not serve a deleted property.
  if (m_popup) {
    wxColourPickerPopup* popup = m_popup;
    m_popup = nullptr;
    popup->GetColourCtrl()->ReleaseOwners();
    popup->Destroy();
  }
}

const wxPGEditor* wxColourPropertyLwr::DoGetEditorClass() const { return wxPGEditor_TextCtrlAndButton; }

bool wxColourPropertyLwr::OnEvent(wxPropertyGrid* grid, wxWindow* primary, wxEvent& event) {
  if (!grid || !grid->IsMainButtonEvent(event)) return wxColourPropertyEx::OnEvent(grid, primary, event);

  // Below the text field. The grid hands over the window the event came
  // from, which for the button is the button itself.
  wxWindow* anchor = grid->GetEditorControl();
  if (!anchor) anchor = primary ? primary : static_cast<wxWindow*>(grid);
  const wxPoint position = wxColourPickerPopup::AnchorPosition(anchor);

  if (m_popup) {
    wxColourPickerPopup* old = m_popup;
    m_popup = nullptr;
    old->GetColourCtrl()->ReleaseOwners();
    delete old;
  }
  wxWindow* parent = grid->GetParent() ? grid->GetParent() : static_cast<wxWindow*>(grid);
  m_popup = new wxColourPickerPopup(parent, this, true);

  wxColourCtrl* ctrl = m_popup->GetColourCtrl();
  ctrl->SetColour(GetColourValue());  // no colour: black
  CColourContext::RecentColours recent;
  if (ColourContext().GetRecentColours(recent)) ctrl->m_recentColours = recent;

  m_popup->Move(position);
  m_popup->Popup();
  return true;
}

void wxColourPropertyLwr::SetColourValue(const wxColour& colour) {
  wxVariant value;
  value << colour;
  SetValue(value, nullptr, wxPG_SETVAL_REFRESH_EDITOR);
  if (wxPropertyGrid* grid = GetGrid()) grid->ChangePropertyValue(this, value);
}

void wxColourPropertyLwr::ShowMoreColours(wxColour& colour) {
  CColourContext& context = ColourContext();
  wxColourData data;
  data.SetChooseFull(true);
  data.SetColour(colour);
  wxColourDialog dialog(context.GetDialogParent(), &data);
  dialog.Centre(wxBOTH);
  if (dialog.ShowModal() != wxID_OK) return;
  colour = dialog.GetColourData().GetColour();
  SetColourValue(colour);
  if (context.HasDocument()) context.AddCustomColour(colour);
}

wxColour wxColourPropertyLwr::GetColourValue() const {
  const wxVariant value = GetValue();
  if (value.IsNull() || value.GetType() != "wxColour") return wxColour();
  wxColour colour;
  colour << value;
  return colour;
}

void wxColourPropertyLwr::ClosePopup() {
  if (!m_popup) return;
  wxColourPickerPopup* popup = m_popup;
  m_popup = nullptr;
  popup->Destroy();
}
