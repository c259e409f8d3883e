#include "dialogs/StyleManagerDlg.h"

#include "core/Border.h"
#include "core/LoomDoc.h"
#include "core/LoomObject.h"
#include "core/LoomPage.h"
#include "core/Style.h"
#include "dialogs/AddStyleDlg.h"
#include "dialogs/DialogHooks.h"
#include "dialogs/LoomDialog.h"
#include "dialogs/PagePreviewColours.h"
#include "imaging/SvgImage.h"
#include "util/TextHelpers.h"
#include "util/gui/DialogHelpers.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/filedlg.h>
#include <wx/graphics.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

#include <algorithm>
#include <functional>

// ---- wxPreviewStyle ------------------------------------------------------------------

wxBEGIN_EVENT_TABLE(wxPreviewStyle, wxStaticText)
  EVT_PAINT(wxPreviewStyle::OnPaint)
  EVT_ERASE_BACKGROUND(wxPreviewStyle::OnEraseBackground)
wxEND_EVENT_TABLE()

wxPreviewStyle::wxPreviewStyle(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                               const wxSize& size, long style, const wxString& name)
    : wxStaticText(parent, id, label, pos, size, style, name) {}

void wxPreviewStyle::OnEraseBackground(wxEraseEvent& event) {
  wxDC* dc = event.GetDC();
  if (!dc) return;
  dc->SetBackground(wxBrush(GetBackgroundColour()));
  dc->Clear();
}

void wxPreviewStyle::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  wxRect r = GetClientRect();
  r.Deflate(1);
  if (!m_style || r.width <= 0 || r.height <= 0) return;
  const CStyle& s = *m_style;

  wxBrush brush = *wxTRANSPARENT_BRUSH;
  if (s.backgroundColour.IsOk()) {
    if (!s.gradientColour.IsOk() || s.gradientColour == s.backgroundColour) {
      brush = wxBrush(s.backgroundColour);
    } else if (std::unique_ptr<wxGraphicsContext> gc{wxGraphicsContext::Create(dc)}) {
      wxGraphicsPath path = gc->CreatePath();
      const int radius = std::min({s.borderRadius, r.width / 2, r.height / 2});
      if (radius >= 1)
        path.AddRoundedRectangle(r.x, r.y, r.width, r.height, radius);
      else
        path.AddRectangle(r.x, r.y, r.width, r.height);
      gc->SetBrush(CreateGradientBrush(*gc, s.backgroundColour, s.gradientColour, s.gradientStyle, nullptr, r,
                                       path, 0));
      gc->FillPath(path);
    }
  }
  dc.SetBrush(brush);
  dc.SetPen(wxPen(wxColour(204, 204, 204), 1, wxPENSTYLE_SOLID));
  dc.DrawRectangle(r);

  wxDCClipper clip(dc, r);
  dc.SetFont(GetFont());
  dc.SetTextForeground(GetForegroundColour());
  dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
  dc.DrawLabel(_("\nStyle Example\n"), r, wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL);

  long width = 0;
  if (s.borderWidth.ToLong(&width) && width > 0 && s.borderColour.IsOk()) {
    CBorder border;
    border.SetWidth(static_cast<int>(std::min(width, 1000L)));
    border.SetColour(s.borderColour);
    border.SetRadius(s.borderRadius);
    border.SetStyle(std::max(0, s.borderStyle - 1));  // named-style codes are one above the painter's
    border.DrawRounded(dc, r, wxNullColour);
  }
}

// ---- The built-in style entry editor ----------------------------------------------------

// The style entry editor: the full named-style editor, on a copy that is
// handed back only after OK.
bool CStyleManagerDlg::EditStyleInDialog(wxWindow* parent, CStyle& style, const wxString& title) {
  CAddStyleDlg dlg(parent, CStyleManagerDlg::kEditorId, _("General"), wxDefaultPosition, wxDefaultSize,
                   wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
  dlg.m_style = style;
  dlg.Centre();
  dlg.SetTitle(title);
  dlg.LoadStyle();
  if (dlg.ShowModal() != wxID_OK) return false;
  style = dlg.m_style;
  return true;
}

namespace {
// The installed style editor, or the built-in one.
CStyleManagerDlg::StyleEditor StyleEditorToRun() {
  const CStyleManagerDlg::StyleEditor editor = DialogHooks().styleEditor;
  return editor ? editor : &CStyleManagerDlg::EditStyleInDialog;
}
}  // namespace

// ---- CStyleManagerDlg ----------------------------------------------------------------------

wxIMPLEMENT_DYNAMIC_CLASS(CStyleManagerDlg, CLoomPanel);

wxBEGIN_EVENT_TABLE(CStyleManagerDlg, CLoomPanel)
  EVT_BUTTON(CStyleManagerDlg::kAddId, CStyleManagerDlg::OnAdd)
  EVT_BUTTON(CStyleManagerDlg::kEditId, CStyleManagerDlg::OnEdit)
  EVT_BUTTON(CStyleManagerDlg::kCopyId, CStyleManagerDlg::OnCopy)
  EVT_BUTTON(CStyleManagerDlg::kRemoveId, CStyleManagerDlg::OnRemove)
  EVT_BUTTON(CStyleManagerDlg::kImportId, CStyleManagerDlg::OnImport)
  EVT_BUTTON(CStyleManagerDlg::kExportId, CStyleManagerDlg::OnExport)
  EVT_LIST_ITEM_SELECTED(CStyleManagerDlg::kListId, CStyleManagerDlg::OnSelected)
wxEND_EVENT_TABLE()

CStyleManagerDlg::CStyleManagerDlg(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                   long style) {
  Create(parent, id, pos, size, style);
}

bool CStyleManagerDlg::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                              long style) {
  if (!wxPanel::Create(parent, id, pos, size, style, "panel")) return false;
  CreateControls();
  if (GetSizer()) GetSizer()->SetSizeHints(this);
  Centre();
  return true;
}

CStyleManagerDlg::~CStyleManagerDlg() {
  if (m_preview) m_preview->SetPreviewStyle(nullptr);
}

wxColour CStyleManagerDlg::PanelBackground() const { return PagePreviewColours(m_document).background; }

void CStyleManagerDlg::CreateControls() {
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  m_list = new wxListCtrl(this, kListId, wxDefaultPosition, FromDIP(wxSize(250, 200)),
                          wxLC_REPORT | wxLC_SINGLE_SEL | wxBORDER_SIMPLE, wxDefaultValidator, "listCtrl");
  m_list->AppendColumn(_("Styles"));
  KeepListColumnFitted(m_list);
  m_list->Bind(wxEVT_LEFT_DCLICK, &CStyleManagerDlg::OnDoubleClick, this);
  row->Add(m_list, wxSizerFlags(1).Expand().Border(wxALL, 5));

  auto* buttons = new wxBoxSizer(wxVERTICAL);
  const wxSizerFlags button = wxSizerFlags().Expand().Border(wxALL, 5);
  buttons->Add(new wxButton(this, kAddId, _("&Add...")), button);
  buttons->Add(new wxButton(this, kEditId, _("&Edit...")), button);
  buttons->Add(new wxButton(this, kCopyId, _("&Copy...")), button);
  buttons->Add(new wxButton(this, kRemoveId, _("&Remove")), button);
  buttons->AddStretchSpacer();
  buttons->Add(new wxButton(this, kImportId, _("&Import...")), button);
  buttons->Add(new wxButton(this, kExportId, _("E&xport...")), button);
  row->Add(buttons, wxSizerFlags().Expand());
  top->Add(row, wxSizerFlags(1).Expand());

  top->Add(new wxStaticText(this, wxID_STATIC, _("Preview:")), wxSizerFlags().Border(wxALL, 5));
  m_preview = new wxPreviewStyle(this, kPreviewId, _("\nStyle Example\n"), wxDefaultPosition, wxDefaultSize,
                                 wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE, "staticText");
  top->Add(m_preview, wxSizerFlags().Expand().Border(wxALL, 5));
  SetSizer(top);
  UpdatePreview(-1);
}

long CStyleManagerDlg::GetSelectedRow() const {
  return m_list ? m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED) : -1;
}

void CStyleManagerDlg::AppendRow(std::unique_ptr<CStyle> style) {
  const long row = m_list->InsertItem(m_list->GetItemCount(), style->name);
  m_list->SetItemPtrData(row, reinterpret_cast<wxUIntPtr>(style.get()));
  m_rows.push_back(std::move(style));
  FitListColumn(m_list);
}

void CStyleManagerDlg::SelectOnly(long row) {
  for (long i = 0; i < m_list->GetItemCount(); ++i) m_list->SetItemState(i, 0, wxLIST_STATE_SELECTED);
  if (row >= 0 && row < m_list->GetItemCount()) {
    m_list->SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                         wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    m_list->EnsureVisible(row);
  }
  UpdatePreview(row);
}

void CStyleManagerDlg::LoadStyles() {
  UpdatePreview(-1);
  m_list->DeleteAllItems();
  m_rows.clear();
  if (m_document)
    for (const auto& style : m_document->m_styles)
      if (style) AppendRow(std::make_unique<CStyle>(*style));
  FitListColumn(m_list);
  if (!m_rows.empty()) SelectOnly(0);
}

void CStyleManagerDlg::StoreStyles() {
  if (!m_document) return;
  m_document->m_styles.clear();
  for (const auto& style : m_rows) m_document->m_styles.emplace_back(style->Clone());
}

void CStyleManagerDlg::UpdatePreview(long row) {
  if (!m_preview) return;
  CStyle* style = row >= 0 && row < static_cast<long>(m_rows.size()) ? m_rows[row].get() : nullptr;
  m_preview->SetPreviewStyle(style);
  wxFont font = m_preview->GetFont();
  if (!style) {
    m_preview->SetForegroundColour(PagePreviewColours(m_document).text);
    m_preview->SetBackgroundColour(PanelBackground());
    font.SetWeight(wxFONTWEIGHT_NORMAL);
    font.SetUnderlined(true);
    font.SetStyle(wxFONTSTYLE_NORMAL);
  } else {
    m_preview->SetForegroundColour(style->textColour.IsOk() ? style->textColour
                                                            : PagePreviewColours(m_document).text);
    m_preview->SetBackgroundColour(style->backgroundColour.IsOk() ? style->backgroundColour
                                                                  : PanelBackground());
    if (!style->fontFamily.empty()) font.SetFaceName(style->fontFamily);
    long points = 0;
    if (!style->fontSize.empty() && style->fontSize.ToLong(&points) && points > 0 && points < 1000)
      font.SetPointSize(static_cast<int>(points));
    font.SetNumericWeight(IsTrueString(style->bold) ? 700 : 400);
    font.SetUnderlined(IsTrueString(style->underline));
    font.SetStyle(IsTrueString(style->italic) ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL);
  }
  m_preview->SetFont(font);
  m_preview->Refresh();
  Layout();
}

wxString CStyleManagerDlg::MakeNewStyleName() const {
  for (int n = 1;; ++n) {
    const wxString candidate = wxString::Format("style%d", n);
    bool taken = false;
    for (long i = 0; i < m_list->GetItemCount() && !taken; ++i)
      taken = m_list->GetItemText(i).CmpNoCase(candidate) == 0;
    if (!taken) return candidate;
  }
}

void CStyleManagerDlg::AddFrom(const CStyle& start) {
  CStyle edited(start);
  if (!StyleEditorToRun()(this, edited, _("Add Style"))) return;
  AppendRow(std::make_unique<CStyle>(edited));
  SelectOnly(static_cast<long>(m_rows.size()) - 1);
}

void CStyleManagerDlg::Add() {
  CStyle style;
  style.name = MakeNewStyleName();
  AddFrom(style);
}

void CStyleManagerDlg::Copy() {
  const long row = GetSelectedRow();
  if (row < 0 || row >= static_cast<long>(m_rows.size())) return;
  CStyle style(*m_rows[row]);
  style.name += "_copy";
  AddFrom(style);
}

void CStyleManagerDlg::Edit() {
  const long row = GetSelectedRow();
  if (row < 0 || row >= static_cast<long>(m_rows.size())) return;
  CStyle edited(*m_rows[row]);
  if (!StyleEditorToRun()(this, edited, _("Edit Style"))) return;
  // The row keeps its own style object; only its values change.
  *m_rows[row] = edited;
  m_list->SetItemText(row, edited.name);
  FitListColumn(m_list);
  UpdatePreview(row);
}

void CStyleManagerDlg::Remove() {
  const long row = GetSelectedRow();
  if (row < 0 || row >= static_cast<long>(m_rows.size())) return;
  // The preview lets go of the style before the style goes.
  UpdatePreview(-1);
  m_list->DeleteItem(row);
  m_rows.erase(m_rows.begin() + row);
  // The row that took its place (or the new last row) is selected and shown.
  if (!m_rows.empty()) SelectOnly(std::min(row, static_cast<long>(m_rows.size()) - 1));
}

bool CStyleManagerDlg::ImportFrom(const wxString& path) {
  const long selected = GetSelectedRow();
  const size_t before = m_rows.size();
  if (!ImportStylesCss(path, m_rows, nullptr)) return false;
  // Existing rows may have taken new values, new rows were appended.
  for (size_t i = 0; i < before && i < m_rows.size(); ++i)
    m_list->SetItemText(static_cast<long>(i), m_rows[i]->name);
  for (size_t i = before; i < m_rows.size(); ++i) {
    const long row = m_list->InsertItem(static_cast<long>(i), m_rows[i]->name);
    m_list->SetItemPtrData(row, reinterpret_cast<wxUIntPtr>(m_rows[i].get()));
  }
  FitListColumn(m_list);
  UpdatePreview(selected);
  return true;
}

bool CStyleManagerDlg::ExportTo(const wxString& path) const { return ExportStylesCss(path, m_rows); }

void CStyleManagerDlg::OnAdd(wxCommandEvent&) { Add(); }
void CStyleManagerDlg::OnEdit(wxCommandEvent&) { Edit(); }
void CStyleManagerDlg::OnCopy(wxCommandEvent&) { Copy(); }
void CStyleManagerDlg::OnRemove(wxCommandEvent&) { Remove(); }

void CStyleManagerDlg::OnImport(wxCommandEvent&) {
  wxFileDialog dlg(this, _("Import from CSS"), wxString(), wxString(),
                   _("Cascading Style Sheets (*.css)|*.css|All Files (*.*)|*.*"), wxFD_OPEN,
                   wxDefaultPosition, wxDefaultSize, "filedlg");
  if (dlg.ShowModal() == wxID_OK) ImportFrom(dlg.GetPath());
}

void CStyleManagerDlg::OnExport(wxCommandEvent&) {
  wxFileDialog dlg(this, _("Export to CSS"), wxString(), wxString(),
                   _("Cascading Style Sheets (*.css)|*.css|All Files (*.*)|*.*"),
                   wxFD_SAVE | wxFD_OVERWRITE_PROMPT, wxDefaultPosition, wxDefaultSize, "filedlg");
  dlg.Centre();
  if (dlg.ShowModal() == wxID_OK) ExportTo(dlg.GetPath());
}

void CStyleManagerDlg::OnSelected(wxListEvent& event) { UpdatePreview(event.GetIndex()); }

void CStyleManagerDlg::OnDoubleClick(wxMouseEvent& event) {
  Edit();
  event.Skip();
}

// ---- The Style Manager dialog ----------------------------------------------------------------

namespace {

void ReleaseObjectCaches(CLoomPageItem::Children& items) {
  for (auto& item : items) {
    if (!item) continue;
    if (CLoomPage* page = item->GetPage())
      for (size_t i = 0; i < page->GetObjectCount(); ++i)
        if (CLoomObject* object = page->GetObject(i)) object->ReleaseCache();
    ReleaseObjectCaches(item->GetChildren());
  }
}

}  // namespace

bool ShowStyleManager(CLoomDoc& doc, wxWindow* parent) {
  if (!parent && wxTheApp) parent = wxTheApp->GetTopWindow();
  CLoomDialog dlg(parent, wxID_ANY, _("Style Manager"), wxDefaultPosition, wxDefaultSize,
                  wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* notebook = new wxNotebook(&dlg, wxID_ANY);
  auto* page = new CStyleManagerDlg(notebook, wxID_ANY);
  notebook->AddPage(page, _("General Styles"));
  top->Add(notebook, wxSizerFlags(1).Expand().Border(wxALL, 5));
  page->m_document = &doc;
  page->LoadStyles();
  // The dialog lays out with the buttons the base gives.
  struct Access : CLoomDialog {
    using CLoomDialog::AddOkCancelButtons;
    using CLoomDialog::FinishLayout;
  };
  (dlg.*(&Access::AddOkCancelButtons))(top, wxALL);
  (dlg.*(&Access::FinishLayout))(top, wxDefaultSize);
  if (dlg.ShowModal() != wxID_OK) return false;
  page->StoreStyles();
  // Objects drawn with the old style values draw themselves again.
  ReleaseObjectCaches(doc.GetItems());
  doc.Modify(true);
  return true;
}
