#include "dialogs/HyperLinkStyleSheetDlg.h"

#include "core/LoomDoc.h"
#include "dialogs/AddHyperLinkStyleDlg.h"
#include "dialogs/PagePreviewColours.h"
#include "records/HyperLinkStyle.h"
#include "util/gui/DialogHelpers.h"

#include <wx/button.h>
#include <wx/font.h>
#include <wx/hyperlink.h>
#include <wx/intl.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

const wxString CHyperLinkStyleSheetDlg::kSampleAddress = "https://www.example.com/";

wxIMPLEMENT_DYNAMIC_CLASS(CHyperLinkStyleSheetDlg, CLoomPanel);

// clang-format off
wxBEGIN_EVENT_TABLE(CHyperLinkStyleSheetDlg, CLoomPanel)
  EVT_BUTTON(CHyperLinkStyleSheetDlg::kAddId, CHyperLinkStyleSheetDlg::OnAdd)
  EVT_BUTTON(CHyperLinkStyleSheetDlg::kEditId, CHyperLinkStyleSheetDlg::OnEdit)
  EVT_BUTTON(CHyperLinkStyleSheetDlg::kCopyId, CHyperLinkStyleSheetDlg::OnCopy)
  EVT_BUTTON(CHyperLinkStyleSheetDlg::kRemoveId, CHyperLinkStyleSheetDlg::OnRemove)
  EVT_LIST_ITEM_SELECTED(CHyperLinkStyleSheetDlg::kListId, CHyperLinkStyleSheetDlg::OnSelected)
wxEND_EVENT_TABLE()
// clang-format on

CHyperLinkStyleSheetDlg::CHyperLinkStyleSheetDlg(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                 const wxSize& size, long style) {
  Create(parent, id, pos, size, style);
}

bool CHyperLinkStyleSheetDlg::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                     long style) {
  // The buttons' command events end here (CLoomPanel); the Style Manager's
  // own buttons must not see them.
  if (!wxPanel::Create(parent, id, pos, size, style, "panel")) return false;
  CreateControls();
  Centre(wxBOTH);
  return true;
}

// The rows' styles go with m_rows.
CHyperLinkStyleSheetDlg::~CHyperLinkStyleSheetDlg() = default;

wxColour CHyperLinkStyleSheetDlg::DefaultSampleBackground() const {
  // The sample is page content: the page's background, not the theme's.
  return PagePreviewColours(m_doc).background;
}

void CHyperLinkStyleSheetDlg::CreateControls() {
  auto* top = new wxBoxSizer(wxVERTICAL);
  SetSizer(top);
  auto* box = new wxBoxSizer(wxVERTICAL);
  top->Add(box, wxSizerFlags(1).Expand().Border(wxALL, 5));

  auto* row = new wxBoxSizer(wxHORIZONTAL);
  box->Add(row, wxSizerFlags(1).Expand());
  m_list = new wxListCtrl(this, kListId, wxDefaultPosition, ConvertDialogToPixels(wxSize(250, 200)),
                          wxLC_REPORT | wxLC_SINGLE_SEL | wxBORDER_SIMPLE);
  m_list->AppendColumn(_("Styles"));
  KeepListColumnFitted(m_list);
  row->Add(m_list, wxSizerFlags(1).Expand().Border(wxTOP | wxBOTTOM | wxLEFT, 5));

  auto* buttons = new wxBoxSizer(wxVERTICAL);
  row->Add(buttons, wxSizerFlags().Border(wxTOP | wxBOTTOM | wxLEFT, 5));
  buttons->Add(new wxButton(this, kAddId, _("&Add...")), wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT, 5));
  buttons->Add(new wxButton(this, kEditId, _("&Edit...")),
               wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxTOP, 5));
  buttons->Add(new wxButton(this, kCopyId, _("&Copy...")),
               wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxTOP, 5));
  buttons->Add(new wxButton(this, kRemoveId, _("&Remove")),
               wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxTOP, 5));

  auto* labelRow = new wxBoxSizer(wxHORIZONTAL);
  box->Add(labelRow, wxSizerFlags().Expand());
  labelRow->Add(new wxStaticText(this, wxID_STATIC, _("Preview:")),
                wxSizerFlags().CenterVertical().Border(wxALL, 5));

  // The sample sits on a strip of the page's background, as on the page.
  m_previewStrip = new wxPanel(this, wxID_ANY);
  auto* previewRow = new wxBoxSizer(wxHORIZONTAL);
  box->Add(m_previewStrip, wxSizerFlags().Expand().Border(wxBOTTOM | wxLEFT | wxRIGHT, 5));
  // No text of its own: the control shows its address.
  m_preview =
      new wxGenericHyperlinkCtrl(m_previewStrip, kPreviewId, wxString(), kSampleAddress, wxDefaultPosition,
                                 wxDefaultSize, wxHL_CONTEXTMENU | wxNO_BORDER | wxHL_ALIGN_LEFT);
  previewRow->Add(m_preview, wxSizerFlags().CenterVertical().Border(wxALL, 5));
  m_previewStrip->SetSizer(previewRow);
  ResetPreview();

  // A double-click on a row activates it; that is the list's own form of the
  // double-click (the raw mouse event goes to the list's inner window).
  m_list->Bind(wxEVT_LIST_ITEM_ACTIVATED, &CHyperLinkStyleSheetDlg::OnActivated, this);

  top->SetSizeHints(this);
}

void CHyperLinkStyleSheetDlg::ResetPreview() {
  if (!m_preview) return;
  const wxColour text = PagePreviewColours(m_doc).text;
  m_preview->SetNormalColour(text);
  m_preview->SetHoverColour(text);
  m_preview->SetBackgroundColour(DefaultSampleBackground());
  if (m_previewStrip) m_previewStrip->SetBackgroundColour(DefaultSampleBackground());
  wxFont font = m_preview->GetFont();
  font.SetNumericWeight(400);
  font.SetUnderlined(true);
  font.SetStyle(wxFONTSTYLE_NORMAL);
  m_preview->SetFont(font);
  m_preview->Refresh();
}

// ---- Rows -----------------------------------------------------------------------------------

CHyperLinkStyle* CHyperLinkStyleSheetDlg::GetRowStyle(long row) const {
  if (row < 0 || row >= GetRowCount()) return nullptr;
  return m_rows[static_cast<size_t>(row)].get();
}

long CHyperLinkStyleSheetDlg::GetSelectedRow() const {
  if (!m_list) return -1;
  return m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
}

void CHyperLinkStyleSheetDlg::AppendRow(const CHyperLinkStyle& style, const wxString& name) {
  auto copy = std::make_unique<CHyperLinkStyle>(style);
  copy->m_name = name;
  const long row = m_list->InsertItem(m_list->GetItemCount(), name);
  m_list->SetItemPtrData(row, reinterpret_cast<wxUIntPtr>(copy.get()));
  m_rows.push_back(std::move(copy));
  FitListColumn(m_list);
}

void CHyperLinkStyleSheetDlg::SelectOnly(long row) {
  for (long n = m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); n != -1;
       n = m_list->GetNextItem(n, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
    m_list->SetItemState(n, 0, wxLIST_STATE_SELECTED);
  m_list->SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                       wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
  m_list->EnsureVisible(row);
}

wxString CHyperLinkStyleSheetDlg::MakeNewStyleName() const {
  for (int n = 1;; ++n) {
    const wxString name = wxString::Format("style%d", n);
    bool taken = false;
    for (long row = 0; row < m_list->GetItemCount() && !taken; ++row)
      taken = m_list->GetItemText(row).CmpNoCase(name) == 0;
    if (!taken) return name;
  }
}

// ---- The document ---------------------------------------------------------------------------

void CHyperLinkStyleSheetDlg::LoadFromDocument() {
  if (!m_doc || !m_list) return;
  for (const auto& style : m_doc->m_hyperLinkStyles)
    if (style) AppendRow(*style, style->m_name);
  if (!m_rows.empty()) SelectOnly(0);  // the selection handler shows it
}

void CHyperLinkStyleSheetDlg::SaveToDocument() {
  if (!m_doc) return;
  m_doc->m_hyperLinkStyles.clear();
  for (const auto& style : m_rows)
    m_doc->m_hyperLinkStyles.push_back(std::make_unique<CHyperLinkStyle>(*style));
}

void CHyperLinkStyleSheetDlg::LoadSheetStyles(CLoomDoc& doc, int /*kind*/) {
  // A page made by the class registry may have been created through the
  // panel's plain window creation, which builds none of our controls.
  if (!m_list) {
    CreateControls();
    Layout();
  }
  m_doc = &doc;
  if (m_previewStrip) m_previewStrip->SetBackgroundColour(DefaultSampleBackground());
  LoadFromDocument();
}

void CHyperLinkStyleSheetDlg::StoreSheetStyles(CLoomDoc& doc) {
  m_doc = &doc;
  SaveToDocument();
}

// ---- Editing --------------------------------------------------------------------------------

void CHyperLinkStyleSheetDlg::AddStyle(bool copy) {
  if (!m_list) return;
  CAddHyperLinkStyleDlg editor(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                               wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);
  if (copy) {
    const long selected = GetSelectedRow();
    if (selected < 0) return;
    editor.m_styleName = m_list->GetItemText(selected) + "_copy";
    editor.m_style = *GetRowStyle(selected);
  } else {
    editor.m_styleName = MakeNewStyleName();
  }
  editor.CentreOnParent(wxBOTH);
  editor.SetTitle(_("Add Link Style"));
  editor.LoadStyle();
  if (editor.ShowModal() != wxID_OK) return;

  AppendRow(editor.m_style, editor.m_styleName);
  const long row = GetRowCount() - 1;
  SelectOnly(row);
  UpdatePreview(row);
}

void CHyperLinkStyleSheetDlg::EditRow(long row) {
  CHyperLinkStyle* style = GetRowStyle(row);
  if (!style) return;
  CAddHyperLinkStyleDlg editor(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                               wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);
  editor.m_styleName = m_list->GetItemText(row);
  editor.m_style = *style;
  editor.CentreOnParent(wxBOTH);
  editor.SetTitle(_("Edit Link Style"));
  editor.LoadStyle();
  if (editor.ShowModal() != wxID_OK) return;

  m_list->SetItemText(row, editor.m_styleName);
  FitListColumn(m_list);
  *style = editor.m_style;
  style->m_name = editor.m_styleName;
  UpdatePreview(row);
}

void CHyperLinkStyleSheetDlg::UpdatePreview(long row) {
  const CHyperLinkStyle* style = GetRowStyle(row);
  if (!style || !m_preview) return;
  constexpr int link = static_cast<int>(HyperLinkState::Link);
  constexpr int hover = static_cast<int>(HyperLinkState::Hover);
  m_preview->SetNormalColour(style->m_color[link]);
  m_preview->SetBackgroundColour(style->m_backgroundColor[link].IsOk() ? style->m_backgroundColor[link]
                                                                       : DefaultSampleBackground());
  wxFont font = m_preview->GetFont();
  font.SetNumericWeight(style->m_bold[link] ? 700 : 400);
  font.SetUnderlined(style->m_underline[link]);
  font.SetStyle(style->m_italic[link] ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL);
  m_preview->SetFont(font);
  m_preview->SetHoverColour(style->m_color[hover]);
  m_preview->Refresh();
}

// ---- Handlers -------------------------------------------------------------------------------

void CHyperLinkStyleSheetDlg::OnAdd(wxCommandEvent&) { AddStyle(false); }

void CHyperLinkStyleSheetDlg::OnCopy(wxCommandEvent&) { AddStyle(true); }

void CHyperLinkStyleSheetDlg::OnEdit(wxCommandEvent&) { EditRow(GetSelectedRow()); }

void CHyperLinkStyleSheetDlg::OnRemove(wxCommandEvent&) {
  const long row = GetSelectedRow();
  if (row < 0 || row >= GetRowCount()) return;
  m_list->DeleteItem(row);
  m_rows.erase(m_rows.begin() + row);
  // The sample showed the removed style; nothing is selected now, so it goes
  // back to its plain look rather than keep showing a style that is gone.
  ResetPreview();
}

void CHyperLinkStyleSheetDlg::OnSelected(wxListEvent& event) {
  UpdatePreview(event.GetIndex());
  event.Skip();
}

void CHyperLinkStyleSheetDlg::OnActivated(wxListEvent& event) {
  EditRow(GetSelectedRow());
  event.Skip();
}
