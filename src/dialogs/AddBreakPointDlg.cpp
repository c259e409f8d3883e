#include "dialogs/AddBreakPointDlg.h"

#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <climits>

wxIMPLEMENT_DYNAMIC_CLASS(CAddBreakPointDlg, CLoomDialog);

wxBEGIN_EVENT_TABLE(CAddBreakPointDlg, CLoomDialog)
wxEND_EVENT_TABLE()

namespace {
// Parses the leading number; `digits` tells whether any digit was read and
// `overflow` whether the value left the int range (the value is then clamped).
int LeadingNumber(const wxString& text, bool& digits, bool& overflow) {
  digits = false;
  overflow = false;
  auto it = text.begin();
  while (it != text.end() &&
         (*it == ' ' || *it == '\t' || *it == '\n' || *it == '\r' || *it == '\f' || *it == '\v'))
    ++it;
  bool negative = false;
  if (it != text.end() && (*it == '+' || *it == '-')) {
    negative = *it == '-';
    ++it;
  }
  long long value = 0;
  for (; it != text.end() && *it >= '0' && *it <= '9'; ++it) {
    digits = true;
    if (!overflow) {
      value = value * 10 + (static_cast<int>((*it).GetValue()) - '0');
      if (value > static_cast<long long>(INT_MAX) + 1) overflow = true;
    }
  }
  if (negative) value = -value;
  if (overflow || value > INT_MAX || value < INT_MIN) {
    overflow = true;
    return negative ? INT_MIN : INT_MAX;
  }
  return static_cast<int>(value);
}

}  // namespace

CAddBreakPointDlg::CAddBreakPointDlg() { Init(); }

CAddBreakPointDlg::CAddBreakPointDlg(wxWindow* parent, bool activationMode, wxWindowID id,
                                     const wxString& title, const wxPoint& pos, const wxSize& size,
                                     long style) {
  Init();
  m_activationMode = activationMode;
  CLoomDialog::Create(parent, id, title.empty() ? _("Breakpoint") : title, pos, size, style, "dialog");
  CreateControls();
}

CAddBreakPointDlg::CAddBreakPointDlg(wxWindow* parent, wxWindowID id, const wxString& title,
                                     const wxPoint& pos, const wxSize& size, long style)
    : CAddBreakPointDlg(parent, false, id, title, pos, size, style) {}

CAddBreakPointDlg::~CAddBreakPointDlg() = default;

void CAddBreakPointDlg::Init() {
  m_orientation = 0;
  m_deviceWidth = "320";
  m_activationMode = false;
  m_spareText.clear();
  m_spareNumber = 0;
}

void CAddBreakPointDlg::CreateControls() {
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* content = new wxBoxSizer(wxVERTICAL);
  top->Add(content, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

  auto* widthRow = new wxBoxSizer(wxHORIZONTAL);
  content->Add(widthRow, 0, wxEXPAND | wxTOP | wxLEFT | wxRIGHT, 5);
  widthRow->Add(new wxStaticText(this, wxID_STATIC, _("&Device width:")), 0, wxALIGN_CENTER_VERTICAL | wxALL,
                5);
  wxArrayString widths;
  for (const char* w : {"320", "768", "800", "980", "1024", "1280", "1920"}) widths.Add(wxGetTranslation(w));
  m_widthCombo =
      new wxComboBox(this, kWidthId, "320", wxDefaultPosition, wxDefaultSize, widths, wxCB_DROPDOWN);
  // Room for any width up to the largest allowed and a unit ("99999px"),
  // reckoned with some slack: before the box is first shown the toolkit
  // measures its frame smaller than it draws it.
  m_widthCombo->SetMinSize(
      wxSize(m_widthCombo->GetSizeFromTextSize(m_widthCombo->GetTextExtent("99999px 999").x).x, -1));
  widthRow->Add(m_widthCombo, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT | wxBOTTOM, 5);

  auto* orientationRow = new wxBoxSizer(wxHORIZONTAL);
  content->Add(orientationRow, 0, wxEXPAND | wxTOP | wxLEFT, 5);
  orientationRow->Add(new wxStaticText(this, wxID_STATIC, _("&Orientation:")), 0,
                      wxALIGN_CENTER_VERTICAL | wxALL, 5);
  wxArrayString orientations;
  orientations.Add(_("none"));
  orientations.Add(_("landscape (use with caution!)"));
  orientations.Add(_("portrait (use with caution!)"));
  m_orientationChoice = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, orientations);
  orientationRow->Add(m_orientationChoice, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT | wxBOTTOM, 5);

  // The spare line names why a width was refused.
  auto* messageRow = new wxBoxSizer(wxHORIZONTAL);
  content->Add(messageRow, 0, wxEXPAND | wxTOP | wxLEFT, 5);
  m_messageText = new wxStaticText(this, wxID_STATIC, wxEmptyString);
  messageRow->Add(m_messageText, 1, wxALIGN_CENTER_VERTICAL, 0);

  AddOkCancelButtons(content);
  SetInitialFocus(m_widthCombo);
  FinishLayout(top);
}

bool CAddBreakPointDlg::TransferDataToWindow() {
  if (!m_widthCombo) return true;
  m_widthCombo->SetValue(m_deviceWidth);
  // A value outside the three entries (a damaged file) shows as "none".
  m_orientationChoice->SetSelection(m_orientation >= 0 && m_orientation <= 2 ? m_orientation : 0);
  m_messageText->SetLabel(wxEmptyString);
  return true;
}

bool CAddBreakPointDlg::TransferDataFromWindow() {
  if (!m_widthCombo) return true;
  const wxString width = m_widthCombo->GetValue();
  wxString reason;
  if (!CheckDeviceWidth(width, &reason)) {
    m_messageText->SetLabel(reason);
    Layout();
    GetSizer()->SetSizeHints(this);
    m_widthCombo->SetFocus();
    return false;
  }
  m_messageText->SetLabel(wxEmptyString);
  m_deviceWidth = width;
  const int selection = m_orientationChoice->GetSelection();
  m_orientation = selection == wxNOT_FOUND ? 0 : selection;
  return true;
}

int CAddBreakPointDlg::DeviceWidthFromText(const wxString& text) {
  bool digits = false;
  bool overflow = false;
  return LeadingNumber(text, digits, overflow);
}

bool CAddBreakPointDlg::CheckDeviceWidth(const wxString& text, wxString* reason) {
  bool digits = false;
  bool overflow = false;
  const int value = LeadingNumber(text, digits, overflow);
  wxString why;
  if (!digits)
    why = _("The device width must start with a number.");
  else if (value < 1)
    why = _("The device width must be at least 1 pixel.");
  else if (overflow || value > kMaxDeviceWidth)
    why = wxString::Format(_("The device width must not exceed %d pixels."), kMaxDeviceWidth);
  if (reason) *reason = why;
  return why.empty();
}
