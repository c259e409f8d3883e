#include "dialogs/GradientManagerDlg.h"

#include "dialogs/AddGradientDlg.h"
#include "dialogs/GradientManagerMeshDlg.h"
#include "util/GradientCatalogue.h"
#include "util/LoomAppServices.h"
#include "util/gui/DialogHelpers.h"
#include "util/gui/GradientDraw.h"

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>

// ---------------------------------------------------------------------------
// wxPreviewGradientBox

wxIMPLEMENT_DYNAMIC_CLASS(wxPreviewGradientBox, wxStaticText);

wxBEGIN_EVENT_TABLE(wxPreviewGradientBox, wxStaticText)
  EVT_PAINT(wxPreviewGradientBox::OnPaint)
  EVT_ERASE_BACKGROUND(wxPreviewGradientBox::OnEraseBackground)
wxEND_EVENT_TABLE()

wxPreviewGradientBox::wxPreviewGradientBox(wxWindow* parent, wxWindowID id, const wxString& label,
                                           const wxPoint& pos, const wxSize& size, long style,
                                           const wxString& name) {
  Create(parent, id, label, pos, size, style, name);
}

bool wxPreviewGradientBox::Create(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                                  const wxSize& size, long style, const wxString& name) {
  // The generic control creation gives a plain window to paint on; a native
  // label would paint its text over the gradient.
  if (!wxControl::Create(parent, id, pos, size, style, wxDefaultValidator, name)) return false;
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  wxControl::SetLabel(label);
  SetInitialSize(size);
  return true;
}

void wxPreviewGradientBox::SetLabel(const wxString& label) { wxControl::SetLabel(label); }

bool wxPreviewGradientBox::SetFont(const wxFont& font) { return wxControl::SetFont(font); }

wxSize wxPreviewGradientBox::DoGetBestSize() const {
  // Nothing to measure: the owner gives the size.
  return wxSize(16, 16);
}

void wxPreviewGradientBox::OnEraseBackground(wxEraseEvent&) {
  // The paint handler covers the whole area.
}

wxBitmap wxPreviewGradientBox::RenderBitmap(const wxSize& size) const {
  if (size.x <= 0 || size.y <= 0) return wxBitmap();
  wxBitmap bitmap(size.x, size.y);
  wxMemoryDC memory(bitmap);
  memory.SetBackground(*wxWHITE_BRUSH);
  memory.Clear();
  DrawGradient(m_gradient, memory, wxRect(0, 0, size.x, size.y), m_mesh);
  memory.SelectObject(wxNullBitmap);
  return bitmap;
}

void wxPreviewGradientBox::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  const wxBitmap bitmap = RenderBitmap(GetClientSize());
  if (bitmap.IsOk()) dc.DrawBitmap(bitmap, 0, 0);
}

// ---------------------------------------------------------------------------
// CGradientManagerDlg

wxIMPLEMENT_DYNAMIC_CLASS(CGradientManagerDlg, CLoomPanel);

wxBEGIN_EVENT_TABLE(CGradientManagerDlg, CLoomPanel)
  EVT_BUTTON(CGradientManagerDlg::kAddId, CGradientManagerDlg::OnAdd)
  EVT_BUTTON(CGradientManagerDlg::kEditId, CGradientManagerDlg::OnEdit)
  EVT_BUTTON(CGradientManagerDlg::kRemoveId, CGradientManagerDlg::OnRemove)
  EVT_BUTTON(CGradientManagerDlg::kCopyId, CGradientManagerDlg::OnCopy)
  EVT_LIST_ITEM_SELECTED(CGradientManagerDlg::kListId, CGradientManagerDlg::OnListSelected)
  EVT_LIST_DELETE_ITEM(CGradientManagerDlg::kListId, CGradientManagerDlg::OnListDeleteItem)
wxEND_EVENT_TABLE()

CGradientManagerDlg::CGradientManagerDlg() { Init(); }

CGradientManagerDlg::CGradientManagerDlg(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                         const wxSize& size, long style) {
  Init();
  Create(parent, id, pos, size, style);
}

CGradientManagerDlg::~CGradientManagerDlg() = default;

void CGradientManagerDlg::Init() {
  m_mesh = false;
  m_preview = nullptr;
  m_list = nullptr;
  m_gradients.clear();
}

bool CGradientManagerDlg::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                 long style) {
  if (!wxPanel::Create(parent, id, pos, size, style, "panel")) return false;
  CreateControls();
  if (GetSizer()) GetSizer()->SetSizeHints(this);
  Centre(wxBOTH);
  return true;
}

void CGradientManagerDlg::CreateControls() {
  auto* top = new wxBoxSizer(wxVERTICAL);
  SetSizer(top);

  auto* body = new wxBoxSizer(wxVERTICAL);
  top->Add(body, 1, wxEXPAND | wxALL, 5);

  auto* listRow = new wxBoxSizer(wxHORIZONTAL);
  body->Add(listRow, 1, wxEXPAND | wxALL, 0);

  m_list = new wxListCtrl(this, kListId, wxDefaultPosition, FromDIP(wxSize(250, 200)),
                          wxLC_REPORT | wxLC_SINGLE_SEL | wxBORDER_SIMPLE);
  m_list->AppendColumn(_("Name"));
  KeepListColumnFitted(m_list);
  listRow->Add(m_list, 1, wxEXPAND | wxTOP | wxBOTTOM | wxLEFT, 5);

  auto* buttons = new wxBoxSizer(wxVERTICAL);
  listRow->Add(buttons, 0, wxTOP | wxBOTTOM | wxLEFT, 5);
  buttons->Add(new wxButton(this, kAddId, _("&Add...")), 0, wxEXPAND | wxLEFT | wxRIGHT, 5);
  buttons->Add(new wxButton(this, kEditId, _("&Edit...")), 0, wxEXPAND | wxTOP | wxLEFT | wxRIGHT, 5);
  buttons->Add(new wxButton(this, kCopyId, _("&Copy...")), 0, wxEXPAND | wxTOP | wxLEFT | wxRIGHT, 5);
  buttons->Add(new wxButton(this, kRemoveId, _("&Remove")), 0, wxEXPAND | wxTOP | wxLEFT | wxRIGHT, 5);

  auto* labelRow = new wxBoxSizer(wxHORIZONTAL);
  body->Add(labelRow, 0, wxEXPAND, 5);
  labelRow->Add(new wxStaticText(this, wxID_STATIC, _("Preview:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

  auto* previewRow = new wxBoxSizer(wxHORIZONTAL);
  body->Add(previewRow, 0, wxEXPAND | wxBOTTOM, 5);
  m_preview =
      new wxPreviewGradientBox(this, kPreviewId, _("Style Example"), wxDefaultPosition, wxSize(250, 100), 0);
  previewRow->Add(m_preview, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);

  // A double click on a row edits it; the report list hands the mouse events
  // of its rows to the list control itself first.
  m_list->Bind(wxEVT_LEFT_DCLICK, &CGradientManagerDlg::OnListDoubleClick, this);
}

void CGradientManagerDlg::FillList() {
  if (!m_list) return;
  for (const auto& record : m_gradients) m_list->InsertItem(m_list->GetItemCount(), record->m_name);
  if (m_list->GetItemCount() > 0) SelectOnly(0);
  FitListColumn(m_list);
}

long CGradientManagerDlg::GetSelectedRow() const {
  if (!m_list) return -1;
  return m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
}

void CGradientManagerDlg::ShowRecord(long row) {
  if (!m_preview) return;
  if (row >= 0 && row < static_cast<long>(m_gradients.size()))
    m_preview->m_gradient = *m_gradients[row];
  else
    m_preview->m_gradient = CGradientColor();
  m_preview->m_mesh = m_mesh;
  m_preview->Refresh(true);
}

void CGradientManagerDlg::SelectOnly(long row) {
  for (long i = 0; i < m_list->GetItemCount(); ++i) m_list->SetItemState(i, 0, wxLIST_STATE_SELECTED);
  if (row < 0 || row >= m_list->GetItemCount()) return;
  m_list->SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                       wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
  m_list->EnsureVisible(row);
  // Not every list sends its selection event for a change made in code.
  ShowRecord(row);
}

namespace {
// Both editors take a copy of the record, load it into their controls, and
// hand it back only on OK.
template <class Editor>
bool EditInDialog(Editor& dialog, CGradientColor& gradient, const wxString& title) {
  dialog.m_gradient = gradient;
  dialog.Centre(wxBOTH);
  dialog.SetTitle(title);
  dialog.LoadGradient();
  if (dialog.ShowModal() != wxID_OK) return false;
  dialog.StoreGradient();
  gradient = dialog.m_gradient;
  return true;
}
}  // namespace

bool CGradientManagerDlg::RunEditor(CGradientColor& gradient, const wxString& title) {
  if (m_mesh) {
    CGradientManagerMeshDlg dialog(this, wxID_ANY, _("Mesh Gradient Editor"), wxDefaultPosition,
                                   wxSize(760, 520), wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    if (!EditInDialog(dialog, gradient, title)) return false;
  } else {
    CAddGradientDlg dialog(this, kPlainEditorId, _("Add Gradient Style"), wxDefaultPosition, wxDefaultSize,
                           wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);
    if (!EditInDialog(dialog, gradient, title)) return false;
  }
  // Every record of a catalogue carries its catalogue's kind, whatever the
  // editor handed back.
  gradient.m_mesh = m_mesh;
  return true;
}

void CGradientManagerDlg::OnEdit(wxCommandEvent&) {
  const long row = GetSelectedRow();
  if (row < 0 || row >= static_cast<long>(m_gradients.size())) return;
  CGradientColor gradient(*m_gradients[row]);
  if (!RunEditor(gradient, m_mesh ? _("Edit Gradient Mesh") : _("Edit Gradient Style"))) return;
  *m_gradients[row] = gradient;
  m_list->SetItemText(row, gradient.m_name);
  FitListColumn(m_list);
  ShowRecord(row);
}

void CGradientManagerDlg::OnAdd(wxCommandEvent&) { AddGradient(false); }

void CGradientManagerDlg::OnCopy(wxCommandEvent&) { AddGradient(true); }

void CGradientManagerDlg::AddGradient(bool copy) {
  CGradientColor gradient;
  if (copy) {
    const long row = GetSelectedRow();
    if (row < 0 || row >= static_cast<long>(m_gradients.size())) return;
    gradient = *m_gradients[row];
    gradient.m_name = _("Copy of ") + m_gradients[row]->m_name;
  } else {
    gradient.m_name = m_mesh ? _("New Mesh") : _("New Style");
    gradient.m_mesh = m_mesh;
    gradient.AddColor(wxColour(0, 0, 0, 255), 255, 0, 0.0, 0.0);
    gradient.AddColor(wxColour(255, 255, 255, 255), 255, 0, 1.0, 0.0);
  }
  if (!RunEditor(gradient, _("Add Gradient"))) return;

  const long row = m_list->InsertItem(m_list->GetItemCount(), gradient.m_name);
  m_gradients.push_back(std::make_unique<CGradientColor>(gradient));
  FitListColumn(m_list);
  SelectOnly(row);
}

void CGradientManagerDlg::OnRemove(wxCommandEvent&) {
  const long row = GetSelectedRow();
  if (row < 0 || row >= static_cast<long>(m_gradients.size())) return;
  m_gradients.erase(m_gradients.begin() + row);
  m_list->DeleteItem(row);
  // The preview must not go on showing a gradient that is gone: the row that
  // took the removed one's place (or the new last row) becomes the selection.
  const long count = m_list->GetItemCount();
  if (count > 0)
    SelectOnly(row < count ? row : count - 1);
  else
    ShowRecord(-1);
}

void CGradientManagerDlg::OnListSelected(wxListEvent& event) {
  if (event.GetIndex() != -1) ShowRecord(event.GetIndex());
  event.Skip();
}

void CGradientManagerDlg::OnListDeleteItem(wxListEvent& event) { event.Skip(); }

void CGradientManagerDlg::OnListDoubleClick(wxMouseEvent& event) {
  wxCommandEvent none;
  OnEdit(none);
  event.Skip();
}

bool CGradientManagerDlg::SaveGradients(wxString* reason) {
  std::vector<CGradientColor> list;
  list.reserve(m_gradients.size());
  for (const auto& record : m_gradients) list.push_back(*record);
  return SaveUserGradientCatalogue(list, m_mesh, reason);
}

void CGradientManagerDlg::LoadSheetStyles(CLoomDoc&, int kind) {
  // A page made by class name may have been created through the panel's own
  // Create, which does not build the controls: build them now.
  if (!m_list && GetHandle()) {
    CreateControls();
    if (GetSizer()) GetSizer()->SetSizeHints(this);
  }
  m_mesh = kind == kMeshGradients;
  m_gradients.clear();
  if (m_list) m_list->DeleteAllItems();
  const auto& source = m_mesh ? LoomApp().MeshGradients() : LoomApp().Gradients();
  for (const CGradientColor& record : source) m_gradients.push_back(std::make_unique<CGradientColor>(record));
  FillList();
  if (m_gradients.empty()) ShowRecord(-1);
}

void CGradientManagerDlg::StoreSheetStyles(CLoomDoc&) {
  // A file that cannot be written keeps its old contents; the edits still
  // reach the application and last until the program ends.
  SaveGradients();
  auto& target = m_mesh ? LoomApp().MeshGradients() : LoomApp().Gradients();
  target.clear();
  for (const auto& record : m_gradients) target.push_back(*record);
}
