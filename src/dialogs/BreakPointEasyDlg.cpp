#include "dialogs/BreakPointEasyDlg.h"

#include "core/BreakPointEasy.h"

#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

wxIMPLEMENT_DYNAMIC_CLASS(CBreakPointEasyDlg, CLoomDialog);

wxBEGIN_EVENT_TABLE(CBreakPointEasyDlg, CLoomDialog)
  EVT_CHOICE(CBreakPointEasyDlg::kFontSizeId, CBreakPointEasyDlg::OnFontSizeChoice)
wxEND_EVENT_TABLE()

namespace {
const int kFontSizes[] = {6,  7,  8,  9,  10, 11, 12, 13, 14, 15,  16,  18,  20,  22,  24,  26,  28, 32,
                          36, 40, 48, 56, 64, 72, 80, 88, 96, 104, 112, 120, 128, 136, 144, 152, 160};

// Selects the index in the choice when it has such an item, else nothing.
void SelectIndex(wxChoice* choice, int index) {
  if (!choice) return;
  if (index >= 0 && index < static_cast<int>(choice->GetCount()))
    choice->SetSelection(index);
  else
    choice->SetSelection(wxNOT_FOUND);
}

// The selected index, or the stored value when nothing is selected: OK
// without a choice keeps what was stored.
int SelectedOr(const wxChoice* choice, int stored) {
  if (!choice) return stored;
  const int selection = choice->GetSelection();
  return selection == wxNOT_FOUND ? stored : selection;
}

}  // namespace

CBreakPointEasyDlg::CBreakPointEasyDlg() { Init(); }

CBreakPointEasyDlg::CBreakPointEasyDlg(wxWindow* parent, wxWindowID id, const wxString& caption,
                                       const wxPoint& pos, const wxSize& size, long style) {
  Init();
  Create(parent, id, caption, pos, size, style);
}

bool CBreakPointEasyDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                const wxSize& size, long style) {
  if (!CLoomDialog::Create(parent, id, caption, pos, size, style)) return false;
  CreateControls();
  return true;
}

void CBreakPointEasyDlg::Init() {
  m_breakpoint.clear();
  m_fontSize = -1;
  m_alignment = 0;
  m_visibility = 0;
  m_columns = 0;
  m_marginTop.clear();
  m_marginRight.clear();
  m_marginLeft.clear();
  m_marginBottom.clear();
  m_paddingTop.clear();
  m_paddingRight.clear();
  m_paddingLeft.clear();
  m_paddingBottom.clear();
  m_fontSizeLabel = m_alignmentLabel = m_columnsLabel = nullptr;
  m_breakpointCtrl = nullptr;
  m_fontSizeCtrl = m_alignmentCtrl = m_visibilityCtrl = m_columnsCtrl = nullptr;
  m_marginTopCtrl = m_marginRightCtrl = m_marginLeftCtrl = m_marginBottomCtrl = nullptr;
  m_paddingTopCtrl = m_paddingRightCtrl = m_paddingLeftCtrl = m_paddingBottomCtrl = nullptr;
  m_fontSizeOffered = true;
  m_alignmentOffered = false;
  m_columnsOffered = false;
  m_columnsLimited = false;
  m_floatOffered = false;
}

void CBreakPointEasyDlg::CreateControls() {
  auto* top = new wxBoxSizer(wxVERTICAL);
  const wxSizerFlags label = wxSizerFlags().Align(wxALIGN_CENTER_VERTICAL | wxALIGN_LEFT);
  const wxSizerFlags group = wxSizerFlags().Expand().Border(wxALL, 5);

  // Responsive Web Design
  auto* rwdBox = new wxStaticBoxSizer(wxVERTICAL, this, _("Responsive Web Design"));
  auto* rwdGrid = new wxFlexGridSizer(2, 6, 12);
  wxStaticBox* box = rwdBox->GetStaticBox();
  rwdGrid->Add(new wxStaticText(box, wxID_STATIC, _("Breakpoint:")), label);
  const wxString widths[] = {"320", "768", "800", "980", "1024", "1280", "1920"};
  m_breakpointCtrl =
      new wxComboBox(box, kBreakpointId, wxString(), wxDefaultPosition, wxDefaultSize, WXSIZEOF(widths),
                     widths, wxCB_DROPDOWN, wxGenericValidator(&m_breakpoint));
  rwdGrid->Add(m_breakpointCtrl, wxSizerFlags().Expand());
  rwdGrid->AddGrowableCol(1);
  rwdBox->Add(rwdGrid, wxSizerFlags(1).Expand().Border(wxALL, 5));
  top->Add(rwdBox, group);

  // General
  auto* generalBox = new wxStaticBoxSizer(wxVERTICAL, this, _("General"));
  auto* generalGrid = new wxFlexGridSizer(2, 6, 12);
  box = generalBox->GetStaticBox();
  generalGrid->Add(new wxStaticText(box, wxID_STATIC, _("Visibility:")), label);
  const wxString visibilities[] = {_("default"), _("hide"), _("show"), _("float")};
  m_visibilityCtrl = new wxChoice(box, kVisibilityId, wxDefaultPosition, wxDefaultSize,
                                  WXSIZEOF(visibilities), visibilities);
  generalGrid->Add(m_visibilityCtrl, wxSizerFlags().Expand());

  m_fontSizeLabel = new wxStaticText(box, wxID_STATIC, _("Font size:"));
  generalGrid->Add(m_fontSizeLabel, label);
  wxArrayString sizes;
  sizes.Add("default");  // the sizes are numbers; their "default" stays untranslated too
  for (int size : kFontSizes) sizes.Add(wxString::Format("%d", size));
  m_fontSizeCtrl = new wxChoice(box, kFontSizeId, wxDefaultPosition, wxDefaultSize, sizes);
  generalGrid->Add(m_fontSizeCtrl, wxSizerFlags().Expand());

  m_alignmentLabel = new wxStaticText(box, wxID_STATIC, _("Alignment:"));
  generalGrid->Add(m_alignmentLabel, label);
  const wxString alignments[] = {_("default"), _("left"), _("center"), _("right")};
  m_alignmentCtrl =
      new wxChoice(box, kAlignmentId, wxDefaultPosition, wxDefaultSize, WXSIZEOF(alignments), alignments);
  generalGrid->Add(m_alignmentCtrl, wxSizerFlags().Expand());

  m_columnsLabel = new wxStaticText(box, wxID_STATIC, _("Columns:"));
  generalGrid->Add(m_columnsLabel, label);
  const wxString columns[] = {_("default"), _("1"), _("2"), _("3"), _("4"), _("5")};
  m_columnsCtrl = new wxChoice(box, kColumnsId, wxDefaultPosition, wxDefaultSize, WXSIZEOF(columns), columns);
  generalGrid->Add(m_columnsCtrl, wxSizerFlags().Expand());
  generalGrid->AddGrowableCol(1);
  generalBox->Add(generalGrid, wxSizerFlags(1).Expand().Border(wxALL, 5));
  top->Add(generalBox, group);

  // Margin and Padding: Top and Right in the first row, Left and Bottom in the
  // second.
  auto addSides = [&](const wxString& title, const int ids[4], wxString* values[4], wxTextCtrl** ctrls[4]) {
    auto* sidesBox = new wxStaticBoxSizer(wxVERTICAL, this, title);
    auto* grid = new wxFlexGridSizer(4, 6, 12);
    wxStaticBox* parent = sidesBox->GetStaticBox();
    const wxString labels[] = {_("Top:"), _("Right:"), _("Left:"), _("Bottom:")};
    for (int i = 0; i < 4; ++i) {
      grid->Add(new wxStaticText(parent, wxID_STATIC, labels[i]), label);
      *ctrls[i] = new wxTextCtrl(parent, ids[i], wxString(), wxDefaultPosition, wxSize(60, -1), 0,
                                 wxGenericValidator(values[i]));
      grid->Add(*ctrls[i], wxSizerFlags().Expand());
    }
    grid->AddGrowableCol(1);
    grid->AddGrowableCol(3);
    sidesBox->Add(grid, wxSizerFlags(1).Expand().Border(wxALL, 5));
    top->Add(sidesBox, group);
  };
  const int marginIds[] = {kMarginTopId, kMarginRightId, kMarginLeftId, kMarginBottomId};
  wxString* marginValues[] = {&m_marginTop, &m_marginRight, &m_marginLeft, &m_marginBottom};
  wxTextCtrl** marginCtrls[] = {&m_marginTopCtrl, &m_marginRightCtrl, &m_marginLeftCtrl, &m_marginBottomCtrl};
  addSides(_("Margin"), marginIds, marginValues, marginCtrls);
  const int paddingIds[] = {kPaddingTopId, kPaddingRightId, kPaddingLeftId, kPaddingBottomId};
  wxString* paddingValues[] = {&m_paddingTop, &m_paddingRight, &m_paddingLeft, &m_paddingBottom};
  wxTextCtrl** paddingCtrls[] = {&m_paddingTopCtrl, &m_paddingRightCtrl, &m_paddingLeftCtrl,
                                 &m_paddingBottomCtrl};
  addSides(_("Padding"), paddingIds, paddingValues, paddingCtrls);

  AddOkCancelButtons(top);
  SetInitialFocus(m_breakpointCtrl);
  FinishLayout(top);
}

void CBreakPointEasyDlg::LoadSettings(const CBreakPointEasy& record) {
  m_breakpoint = record.breakpoint;
  m_fontSize = record.fontSize;
  m_visibility = record.visibility;
  m_alignment = record.alignment;
  m_columns = record.columns;
  m_marginTop = CBreakPointEasy::GetSide(record.margins, 0);
  m_marginRight = CBreakPointEasy::GetSide(record.margins, 1);
  m_marginBottom = CBreakPointEasy::GetSide(record.margins, 2);
  m_marginLeft = CBreakPointEasy::GetSide(record.margins, 3);
  m_paddingTop = CBreakPointEasy::GetSide(record.paddings, 0);
  m_paddingRight = CBreakPointEasy::GetSide(record.paddings, 1);
  m_paddingBottom = CBreakPointEasy::GetSide(record.paddings, 2);
  m_paddingLeft = CBreakPointEasy::GetSide(record.paddings, 3);
}

void CBreakPointEasyDlg::SaveSettings(CBreakPointEasy& record) const {
  record.breakpoint = m_breakpoint;
  record.fontSize = m_fontSize;
  record.visibility = m_visibility;
  record.alignment = m_alignment;
  record.columns = m_columns;
  // MakeSidesText gives the empty text when all four are empty and keeps a
  // typed "|" from shifting the other sides.
  record.margins = CBreakPointEasy::MakeSidesText(m_marginTop, m_marginRight, m_marginBottom, m_marginLeft);
  record.paddings =
      CBreakPointEasy::MakeSidesText(m_paddingTop, m_paddingRight, m_paddingBottom, m_paddingLeft);
}

void CBreakPointEasyDlg::SelectValues() {
  if (m_fontSizeOffered && m_fontSizeCtrl) {
    if (m_fontSize == -1)
      m_fontSizeCtrl->SetSelection(0);
    else
      m_fontSizeCtrl->SetSelection(m_fontSizeCtrl->FindString(wxString::Format("%d", m_fontSize), true));
  }
  SelectIndex(m_alignmentCtrl, m_alignment);
  SelectIndex(m_visibilityCtrl, m_visibility);
  SelectIndex(m_columnsCtrl, m_columns);
}

void CBreakPointEasyDlg::PrepareControls() {
  SelectValues();
  if (!m_fontSizeOffered) {
    m_fontSizeCtrl->Hide();
    m_fontSizeLabel->Hide();
  }
  m_alignmentCtrl->Show(m_alignmentOffered);
  m_alignmentLabel->Show(m_alignmentOffered);
  m_columnsCtrl->Show(m_columnsOffered);
  m_columnsLabel->Show(m_columnsOffered);
  if (m_columnsLimited)
    while (m_columnsCtrl->GetCount() > 2) m_columnsCtrl->Delete(m_columnsCtrl->GetCount() - 1);
  if (!m_floatOffered)
    while (m_visibilityCtrl->GetCount() > 3) m_visibilityCtrl->Delete(m_visibilityCtrl->GetCount() - 1);
  // A value whose item was trimmed away shows no selection (and is kept on OK).
  SelectIndex(m_columnsCtrl, m_columns);
  SelectIndex(m_visibilityCtrl, m_visibility);
  Layout();
  if (GetSizer()) {
    GetSizer()->SetSizeHints(this);
    Fit();
  }
  Centre(wxBOTH);
}

bool CBreakPointEasyDlg::TransferDataToWindow() {
  if (!CLoomDialog::TransferDataToWindow()) return false;
  SelectValues();
  return true;
}

bool CBreakPointEasyDlg::TransferDataFromWindow() {
  if (!CLoomDialog::TransferDataFromWindow()) return false;
  m_alignment = SelectedOr(m_alignmentCtrl, m_alignment);
  m_visibility = SelectedOr(m_visibilityCtrl, m_visibility);
  m_columns = SelectedOr(m_columnsCtrl, m_columns);
  return true;
}

void CBreakPointEasyDlg::OnFontSizeChoice(wxCommandEvent& event) {
  const int selection = m_fontSizeCtrl->GetSelection();
  if (selection < 1)
    m_fontSize = -1;
  else
    m_fontSize = wxAtoi(m_fontSizeCtrl->GetString(selection));
  event.Skip();
}
