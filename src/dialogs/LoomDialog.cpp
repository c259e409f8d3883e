#include "dialogs/LoomDialog.h"

#include "util/gui/DialogHelpers.h"

#include <wx/sizer.h>

wxIMPLEMENT_DYNAMIC_CLASS(CLoomDialog, wxDialog);

namespace {
int g_codeFontSize = 10;
}  // namespace

CLoomDialog::CLoomDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                         const wxSize& size, long style, const wxString& name) {
  Create(parent, id, title, pos, size, style, name);
}

bool CLoomDialog::Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                         const wxSize& size, long style, const wxString& name) {
  SetExtraStyle(GetExtraStyle() | wxWS_EX_BLOCK_EVENTS);
  return wxDialog::Create(parent, id, title, pos, size, style, name);
}

bool CLoomDialog::Show(bool show) {
  const bool changed = wxDialog::Show(show);
  if (show && m_initialFocus) m_initialFocus->SetFocus();
  return changed;
}

int CLoomDialog::GetCodeFontSize() { return g_codeFontSize; }

void CLoomDialog::SetCodeFontSize(int points) {
  if (points >= 4 && points <= 72) g_codeFontSize = points;
}

void CLoomDialog::AddOkCancelButtons(wxSizer* sizer, int flags) { CreateOkCancelButtons(this, sizer, flags); }

void CLoomDialog::FinishLayout(wxSizer* top) {
  SetSizer(top);
  top->SetSizeHints(this);  // fits the dialog and makes that its minimum size
  Centre(wxBOTH);
}
