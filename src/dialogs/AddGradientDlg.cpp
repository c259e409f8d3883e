#include "dialogs/AddGradientDlg.h"

#include "controls/GradientCtrl.h"

#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

wxIMPLEMENT_DYNAMIC_CLASS(CAddGradientDlg, CLoomDialog);

namespace {

// Choice lists mark mesh gradients by this suffix and resolve any name that
// holds it to the mesh catalogue first.
const char kMeshSuffix[] = " [mesh]";

// Characters XML 1.0 cannot carry at all, not even as a reference: the C0
// controls other than TAB, LF and CR, the UTF-16 surrogate codes and the two
// non-characters U+FFFE and U+FFFF.
bool IsUnstorable(wxUint32 code) {
  if (code < 0x20) return code != '\t' && code != '\n' && code != '\r';
  if (code >= 0xD800 && code <= 0xDFFF) return true;
  return code == 0xFFFE || code == 0xFFFF || code > 0x10FFFF;
}

}  // namespace

CAddGradientDlg::CAddGradientDlg() = default;

CAddGradientDlg::CAddGradientDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                 const wxSize& size, long style) {
  Create(parent, id, caption, pos, size, style);
}

CAddGradientDlg::~CAddGradientDlg() = default;

bool CAddGradientDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                             const wxSize& size, long style) {
  CLoomDialog::Create(parent, id, caption.empty() ? _("Add Gradient Style") : caption, pos, size, style,
                      "dialog");
  CreateControls();
  return true;
}

void CAddGradientDlg::CreateControls() {
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* content = new wxBoxSizer(wxVERTICAL);
  top->Add(content, 0, wxEXPAND | wxALL, 5);

  auto* nameRow = new wxBoxSizer(wxHORIZONTAL);
  content->Add(nameRow, 0, wxEXPAND | wxALL, 5);
  nameRow->Add(
      new wxStaticText(this, wxID_STATIC, _("&Name:"), wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE), 0,
      wxALIGN_CENTER_VERTICAL | wxALL, 5);
  m_nameCtrl = new wxTextCtrl(this, kNameId, wxEmptyString, wxDefaultPosition, FromDIP(wxSize(150, -1)), 0);
  nameRow->Add(m_nameCtrl, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

  // Says why a name was refused; hidden (and so taking no room) until then.
  m_messageText = new wxStaticText(this, wxID_STATIC, wxEmptyString);
  m_messageText->Hide();
  content->Add(m_messageText, 0, wxEXPAND | wxLEFT | wxRIGHT, 10);

  auto* barRow = new wxBoxSizer(wxHORIZONTAL);
  content->Add(barRow, 0, wxEXPAND | wxLEFT | wxRIGHT, 5);
  m_gradientCtrl =
      new CGradientCtrl(this, kGradientCtrlId, wxDefaultPosition, FromDIP(wxSize(288, -1)), 0, wxEmptyString);
  // Tall enough for the bar and the whole tracker row under it.
  m_gradientCtrl->SetMinSize(wxSize(FromDIP(288), CGradientCtrl::kFullHeight));
  barRow->Add(m_gradientCtrl, 1, wxEXPAND | wxALL, 5);

  const wxString notes[] = {
      _("Notes:"),
      _("1. Drag a color tracker to change its position."),
      _("2. Click in the strip under the gradient bar to add a new color."),
      _("3. Double click on a color tracker to change the color."),
      _("4. Drag a color tracker outside the control to remove the color."),
  };
  for (const wxString& note : notes) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    content->Add(row, 0, wxEXPAND | wxLEFT | wxRIGHT, 5);
    row->Add(new wxStaticText(this, wxID_STATIC, note, wxDefaultPosition, wxDefaultSize, 0), 0,
             wxALIGN_CENTER_VERTICAL | wxALL, 5);
  }

  AddOkCancelButtons(content, wxALL);

  // The name travels between the field and the record through the
  // framework: into the field when the dialog is shown, back on OK.
  m_nameCtrl->SetValidator(wxGenericValidator(&m_gradient.m_name));

  SetInitialFocus(m_nameCtrl);
  FinishLayout(top);
}

void CAddGradientDlg::LoadGradient() {
  if (!m_gradientCtrl) return;
  m_gradientCtrl->m_gradient = m_gradient;
  m_gradientCtrl->Refresh();
}

void CAddGradientDlg::StoreGradient() {
  if (!m_gradientCtrl) return;
  const wxString name = m_gradient.m_name;
  m_gradient = m_gradientCtrl->m_gradient;
  m_gradient.m_name = name;
}

bool CAddGradientDlg::TransferDataFromWindow() {
  if (!m_nameCtrl) return CLoomDialog::TransferDataFromWindow();
  // Checked before the validators run, so a refused OK leaves the record as
  // the caller handed it in (a later Cancel then hands back nothing new).
  wxString reason;
  if (!CheckGradientName(m_nameCtrl->GetValue(), &reason)) {
    m_messageText->SetLabel(reason);
    m_messageText->Show();
    Layout();
    GetSizer()->SetSizeHints(this);
    m_nameCtrl->SetFocus();
    return false;
  }
  if (m_messageText->IsShown()) {
    m_messageText->SetLabel(wxEmptyString);
    m_messageText->Hide();
    Layout();
  }
  if (!CLoomDialog::TransferDataFromWindow()) return false;
  m_gradient.m_name = CleanGradientName(m_gradient.m_name);
  return true;
}

wxString CAddGradientDlg::CleanGradientName(const wxString& name) {
  wxString out;
  out.reserve(name.length());
  for (const wxUniChar c : name) out += IsUnstorable(c.GetValue()) ? wxUniChar(' ') : c;
  return out;
}

bool CAddGradientDlg::CheckGradientName(const wxString& name, wxString* reason) {
  wxString why;
  if (CleanGradientName(name).Find(kMeshSuffix) != wxNOT_FOUND)
    why =
        wxString::Format(_("A gradient name must not contain \"%s\": it marks mesh gradients."), kMeshSuffix);
  if (reason) *reason = why;
  return why.empty();
}
