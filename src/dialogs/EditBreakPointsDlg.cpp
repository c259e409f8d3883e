#include "dialogs/EditBreakPointsDlg.h"

#include "dialogs/AddBreakPointDlg.h"
#include "util/TextHelpers.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/listctrl.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>

wxIMPLEMENT_DYNAMIC_CLASS(CEditBreakPointsDlg, CLoomDialog);

wxBEGIN_EVENT_TABLE(CEditBreakPointsDlg, CLoomDialog)
  EVT_BUTTON(CEditBreakPointsDlg::kAddId, CEditBreakPointsDlg::OnAdd)
  EVT_BUTTON(CEditBreakPointsDlg::kEditId, CEditBreakPointsDlg::OnEdit)
  EVT_BUTTON(CEditBreakPointsDlg::kCopyId, CEditBreakPointsDlg::OnCopy)
  EVT_BUTTON(CEditBreakPointsDlg::kRemoveId, CEditBreakPointsDlg::OnRemove)
  EVT_BUTTON(CEditBreakPointsDlg::kRemoveAllId, CEditBreakPointsDlg::OnRemoveAll)
  EVT_BUTTON(CEditBreakPointsDlg::kMoveUpId, CEditBreakPointsDlg::OnMoveUp)
  EVT_BUTTON(CEditBreakPointsDlg::kMoveDownId, CEditBreakPointsDlg::OnMoveDown)
  EVT_UPDATE_UI(CEditBreakPointsDlg::kEditId, CEditBreakPointsDlg::OnUpdateNeedsRow)
  EVT_UPDATE_UI(CEditBreakPointsDlg::kCopyId, CEditBreakPointsDlg::OnUpdateNeedsRow)
  EVT_UPDATE_UI(CEditBreakPointsDlg::kRemoveId, CEditBreakPointsDlg::OnUpdateNeedsRow)
  EVT_UPDATE_UI(CEditBreakPointsDlg::kMoveUpId, CEditBreakPointsDlg::OnUpdateMoveUp)
  EVT_UPDATE_UI(CEditBreakPointsDlg::kMoveDownId, CEditBreakPointsDlg::OnUpdateMoveDown)
wxEND_EVENT_TABLE()

wxString GetOrientationName(int orientation) {
  switch (orientation) {
    case CBreakPoint::kOrientationNone:
      return "none";
    case CBreakPoint::kOrientationLandscape:
      return "landscape";
    case CBreakPoint::kOrientationPortrait:
      return "portrait";
    default:
      return wxString();
  }
}

int GetOrientationFromName(const wxString& name) {
  if (name == "landscape") return CBreakPoint::kOrientationLandscape;
  if (name == "portrait") return CBreakPoint::kOrientationPortrait;
  return CBreakPoint::kOrientationNone;
}

CEditBreakPointsDlg::CEditBreakPointsDlg(wxWindow* parent, wxWindowID id, const wxString& title,
                                         const wxPoint& pos, const wxSize& size, long style) {
  Create(parent, id, title, pos, size, style);
}

bool CEditBreakPointsDlg::Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                 const wxSize& size, long style) {
  if (!CLoomDialog::Create(parent, id, title.empty() ? _("Manage Breakpoints") : title, pos, size, style))
    return false;
  CreateControls();
  return true;
}

CEditBreakPointsDlg::~CEditBreakPointsDlg() = default;

void CEditBreakPointsDlg::CreateControls() {
  auto* top = new wxBoxSizer(wxVERTICAL);

  auto* row = new wxBoxSizer(wxHORIZONTAL);
  top->Add(row, 1, wxEXPAND | wxALL, 5);
  m_list = new wxListCtrl(this, kListId, wxDefaultPosition, ConvertDialogToPixels(wxSize(250, 200)),
                          wxLC_REPORT | wxLC_SINGLE_SEL | wxBORDER_SIMPLE);
  row->Add(m_list, 1, wxEXPAND | wxALL, 5);
  // Double-click (or Enter) on a row edits it.
  m_list->Bind(wxEVT_LIST_ITEM_ACTIVATED, &CEditBreakPointsDlg::OnListActivated, this);

  auto* buttons = new wxBoxSizer(wxVERTICAL);
  row->Add(buttons, 0, wxEXPAND | wxALL, 5);
  const auto addButton = [&](int id, const wxString& label) {
    buttons->Add(new wxButton(this, id, label), 0, wxEXPAND | wxALL, 5);
  };
  addButton(kAddId, _("&Add..."));
  addButton(kEditId, _("&Edit..."));
  addButton(kCopyId, _("&Copy..."));
  addButton(kRemoveId, _("&Remove"));
  addButton(kRemoveAllId, _("Remove All"));
  buttons->AddStretchSpacer(1);
  addButton(kMoveUpId, _("Move &Up"));
  addButton(kMoveDownId, _("Move &Down"));

  // The activation choice sits on a panel of its own so that a caller without
  // an activation mode (named styles) can hide it whole.
  m_activationPanel = new wxPanel(this, wxID_ANY);
  auto* radios = new wxBoxSizer(wxVERTICAL);
  m_smallerThan =
      new wxRadioButton(m_activationPanel, kSmallerThanId,
                        _("Activate breakpoints when browser window is smaller than the device width"),
                        wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
  m_smallerThan->SetValue(true);
  radios->Add(m_smallerThan, 0, wxALL, 5);
  m_largerThan =
      new wxRadioButton(m_activationPanel, kLargerThanId,
                        _("Activate breakpoints when browser window is larger than the device width"));
  radios->Add(m_largerThan, 0, wxALL, 5);
  m_activationPanel->SetSizer(radios);
  top->Add(m_activationPanel, 0, wxEXPAND | wxALL, 5);

  AddOkCancelButtons(top);
  SetInitialFocus(m_list);
  FinishLayout(top);
}

bool CEditBreakPointsDlg::TransferDataToWindow() {
  if (!m_largerThan) return true;
  if (m_activationMode)
    m_largerThan->SetValue(true);
  else
    m_smallerThan->SetValue(true);
  return wxDialog::TransferDataToWindow();
}

bool CEditBreakPointsDlg::TransferDataFromWindow() {
  if (!m_largerThan) return true;
  if (!wxDialog::TransferDataFromWindow()) return false;
  m_activationMode = m_largerThan->GetValue();
  return true;
}

void CEditBreakPointsDlg::AppendBreakPoints(const CBreakPointList& breakpoints) {
  for (const CBreakPoint& bp : breakpoints) m_breakpoints.emplace_back(bp.Clone());
}

CBreakPointList CEditBreakPointsDlg::GetBreakPoints() const {
  CBreakPointList out;
  out.reserve(m_breakpoints.size());
  for (const auto& bp : m_breakpoints) out.push_back(*bp);
  return out;
}

bool CEditBreakPointsDlg::EditBreakPoints(wxWindow* parent, CBreakPointList& breakpoints, bool& largerThan,
                                          const wxString& title) {
  CEditBreakPointsDlg dlg(parent, kDialogId, title.empty() ? _("Manage Breakpoints") : title);
  dlg.m_activationMode = largerThan;
  dlg.AppendBreakPoints(breakpoints);
  dlg.FillList();
  if (dlg.ShowModal() != wxID_OK) return false;
  dlg.Prepare();
  largerThan = dlg.m_activationMode;
  breakpoints = dlg.GetBreakPoints();
  return true;
}

void CEditBreakPointsDlg::FillList() {
  m_list->InsertColumn(0, _("Device width"));
  m_list->InsertColumn(1, _("Orientation"));
  m_list->SetColumnWidth(0, wxLIST_AUTOSIZE_USEHEADER);
  m_list->SetColumnWidth(1, wxLIST_AUTOSIZE_USEHEADER);
  for (const auto& bp : m_breakpoints) {
    const long row = m_list->InsertItem(m_list->GetItemCount(), IntToString(bp->width));
    m_list->SetItem(row, 1, GetOrientationName(bp->orientation));
  }
}

long CEditBreakPointsDlg::GetSelectedRow() const {
  return m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
}

bool CEditBreakPointsDlg::AskBreakPoint(long row, wxString& width, int& orientation) {
  CAddBreakPointDlg dlg(this, m_activationMode, CAddBreakPointDlg::kDialogId, _("Breakpoint"));
  if (row >= 0) {
    dlg.m_deviceWidth = m_list->GetItemText(row, 0);
    dlg.m_orientation = GetOrientationFromName(m_list->GetItemText(row, 1));
  }
  dlg.Prepare();
  if (dlg.ShowModal() != wxID_OK) return false;
  width = dlg.m_deviceWidth;
  orientation = dlg.m_orientation;
  return true;
}

void CEditBreakPointsDlg::OnAdd(wxCommandEvent&) {
  wxString width;
  int orientation = 0;
  if (!AskBreakPoint(-1, width, orientation)) return;
  const long row = m_list->InsertItem(m_list->GetItemCount(), width);
  m_list->SetItem(row, 1, GetOrientationName(orientation));
  auto bp = std::make_unique<CBreakPoint>();
  bp->width = CAddBreakPointDlg::DeviceWidthFromText(width);
  bp->orientation = orientation;
  m_breakpoints.push_back(std::move(bp));
}

void CEditBreakPointsDlg::OnEdit(wxCommandEvent&) {
  const long row = GetSelectedRow();
  if (row < 0) return;
  wxString width;
  int orientation = 0;
  if (!AskBreakPoint(row, width, orientation)) return;
  m_list->SetItem(row, 0, width);
  m_list->SetItem(row, 1, GetOrientationName(orientation));
  if (static_cast<size_t>(row) < m_breakpoints.size()) {
    m_breakpoints[row]->width = CAddBreakPointDlg::DeviceWidthFromText(width);
    m_breakpoints[row]->orientation = orientation;
  }
}

void CEditBreakPointsDlg::OnCopy(wxCommandEvent&) {
  const long row = GetSelectedRow();
  if (row < 0 || static_cast<size_t>(row) >= m_breakpoints.size()) return;
  wxString width;
  int orientation = 0;
  if (!AskBreakPoint(row, width, orientation)) return;
  const long added = m_list->InsertItem(m_list->GetItemCount(), width);
  m_list->SetItem(added, 1, GetOrientationName(orientation));
  auto bp = std::make_unique<CBreakPoint>();
  bp->Assign(*m_breakpoints[row]);
  bp->width = CAddBreakPointDlg::DeviceWidthFromText(width);
  bp->orientation = orientation;
  m_breakpoints.push_back(std::move(bp));
}

void CEditBreakPointsDlg::OnRemove(wxCommandEvent&) {
  const long row = GetSelectedRow();
  if (row < 0) return;
  m_list->DeleteItem(row);
  if (static_cast<size_t>(row) < m_breakpoints.size()) m_breakpoints.erase(m_breakpoints.begin() + row);
}

void CEditBreakPointsDlg::OnRemoveAll(wxCommandEvent&) {
  m_list->DeleteAllItems();
  m_breakpoints.clear();
}

void CEditBreakPointsDlg::SwapRows(long a, long b) {
  for (int column = 0; column < 2; ++column) {
    const wxString textA = m_list->GetItemText(a, column);
    m_list->SetItem(a, column, m_list->GetItemText(b, column));
    m_list->SetItem(b, column, textA);
  }
  if (static_cast<size_t>(a) < m_breakpoints.size() && static_cast<size_t>(b) < m_breakpoints.size()) {
    CBreakPoint temporary;
    temporary.Assign(*m_breakpoints[a]);
    m_breakpoints[a]->Assign(*m_breakpoints[b]);
    m_breakpoints[b]->Assign(temporary);
  }
  m_list->SetItemState(a, 0, wxLIST_STATE_SELECTED);
  m_list->SetItemState(b, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
}

void CEditBreakPointsDlg::OnMoveUp(wxCommandEvent&) {
  const long row = GetSelectedRow();
  if (row > 0) SwapRows(row, row - 1);
}

void CEditBreakPointsDlg::OnMoveDown(wxCommandEvent&) {
  const long row = GetSelectedRow();
  if (row >= 0 && row < m_list->GetItemCount() - 1) SwapRows(row, row + 1);
}

void CEditBreakPointsDlg::OnUpdateNeedsRow(wxUpdateUIEvent& event) {
  event.Enable(m_list && GetSelectedRow() >= 0);
}

void CEditBreakPointsDlg::OnUpdateMoveUp(wxUpdateUIEvent& event) {
  event.Enable(m_list && GetSelectedRow() > 0);
}

void CEditBreakPointsDlg::OnUpdateMoveDown(wxUpdateUIEvent& event) {
  const long row = m_list ? GetSelectedRow() : -1;
  event.Enable(row >= 0 && row < m_list->GetItemCount() - 1);
}

void CEditBreakPointsDlg::OnListActivated(wxListEvent& event) {
  wxCommandEvent edit(wxEVT_BUTTON, kEditId);
  OnEdit(edit);
  event.Skip();
}
