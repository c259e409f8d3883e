#include "dialogs/AddStyleDlg.h"

#include "controls/ColourContext.h"
#include "core/BreakPoint.h"
#include "dialogs/AddBreakPointDlg.h"
#include "dialogs/DialogHooks.h"
#include "dialogs/EditBreakPointsDlg.h"
#include "dialogs/StyleGrid.h"
#include "util/TextHelpers.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/propgrid/propgrid.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

// The number of command items at the end of the breakpoint choice.
constexpr int kCommandItems = 3;

// The style values only: never a variant list, a device width or an
// orientation.
void CopyValues(CStyle& to, const CStyle& from) {
  if (&to == &from) return;
  static_cast<CStyleValues&>(to) = static_cast<const CStyleValues&>(from);
}

// A breakpoint handed to the breakpoint manager remembers which variant it
// stands for in its variant tag: -(i + 1) for variant i. Any other value
// (the default of a breakpoint the manager adds) stands for no variant.
int VariantOfTag(int tag, size_t variants) {
  if (tag >= 0) return -1;
  const long index = -static_cast<long>(tag) - 1;
  return index < static_cast<long>(variants) ? static_cast<int>(index) : -1;
}

// The keys of the colour rows, whose cleared (unspecified) value means "not
// set".
bool IsColourRow(const wxString& key) {
  static const char* const kColourRows[] = {
      "Background Color",
      "Border Color",
      "Gradient Color",
      "Text Color",
      "Stroke Color",
      "Shadow Color",
      "Background Color (dark-theme)",
      "Border Color (dark-theme)",
      "Gradient Color (dark-theme)",
      "Text Color (dark-theme)",
      "Stroke Color (dark-theme)",
      "Shadow Color (dark-theme)",
      "Text Shadow.Shadow Color",
      "Text Shadow.Shadow Color (dark-theme)",
  };
  for (const char* row : kColourRows)
    if (key == row) return true;
  return false;
}

}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(CAddStyleDlg, CLoomDialog);

wxBEGIN_EVENT_TABLE(CAddStyleDlg, CLoomDialog)
  EVT_PG_CHANGED(CAddStyleDlg::kPropertyGridId, CAddStyleDlg::OnPropertyChanged)
  EVT_PG_RIGHT_CLICK(CAddStyleDlg::kPropertyGridId, CAddStyleDlg::OnPropertyRightClick)
  EVT_CHOICE(CAddStyleDlg::kBreakpointChoiceId, CAddStyleDlg::OnSelectBreakpoint)
wxEND_EVENT_TABLE()

CAddStyleDlg::CAddStyleDlg() = default;

CAddStyleDlg::CAddStyleDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                           const wxSize& size, long style) {
  Create(parent, id, caption, pos, size, style);
}

CAddStyleDlg::~CAddStyleDlg() = default;

bool CAddStyleDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                          const wxSize& size, long style) {
  SetExtraStyle(GetExtraStyle() | wxWS_EX_BLOCK_EVENTS);
  if (!CLoomDialog::Create(parent, id, caption, pos, size, style, wxDialogNameStr)) return false;
  CreateControls();
  // The grid holds some sixty rows: the dialog opens tall enough to show a
  // good part of them (within the screen), its minimum stays small.
  FinishLayout(GetSizer(), FromDIP(wxSize(600, 760)));
  return true;
}

void CAddStyleDlg::CreateControls() {
  auto* top = new wxBoxSizer(wxVERTICAL);
  SetSizer(top);

  auto* row = new wxBoxSizer(wxHORIZONTAL);
  top->Add(row, 0, wxEXPAND | wxTOP | wxLEFT | wxRIGHT, 5);
  row->Add(new wxStaticText(this, wxID_STATIC, _("Breakpoints:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
  wxArrayString items;
  items.Add(_("Default"));
  items.Add(_("Add Breakpoint..."));
  items.Add(_("Manage Breakpoints..."));
  items.Add(_("Apply to All Breakpoints"));
  m_breakpointChoice = new wxChoice(this, kBreakpointChoiceId, wxDefaultPosition, wxDefaultSize, items);
  m_breakpointChoice->SetSelection(0);
  row->Add(m_breakpointChoice, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

  auto* body = new wxBoxSizer(wxVERTICAL);
  top->Add(body, 1, wxEXPAND | wxBOTTOM | wxLEFT | wxRIGHT, 5);
  m_propertyGrid = new wxPropertyGrid(this, kPropertyGridId, wxDefaultPosition, FromDIP(wxSize(300, 250)),
                                      wxPG_SPLITTER_AUTO_CENTER, "wxPropertyGrid");
  body->Add(m_propertyGrid, 1, wxEXPAND | wxALL, 6);

  // OK is the default button; Enter in the grid stays the grid's (it
  // commits the cell), the dialog base sees to that.
  AddOkCancelButtons(body);
  SetInitialFocus(m_propertyGrid);

  if (!ColourContext().IsDarkMode()) {
    const wxColour light(239, 239, 239);
    m_propertyGrid->SetMarginColour(light);
    m_propertyGrid->SetCaptionBackgroundColour(light);
    m_propertyGrid->SetCaptionTextColour(wxColour(70, 70, 70));
    m_propertyGrid->SetLineColour(light);
    m_propertyGrid->SetSelectionBackgroundColour(wxColour(207, 207, 207));
  }
}

void CAddStyleDlg::InitControls() {
  FillPropertyGrid(&m_style);
  ListVariants();
}

void CAddStyleDlg::ListVariants() {
  // Breakpoint items sit between "Default" and the three commands.
  while (static_cast<int>(m_breakpointChoice->GetCount()) > 1 + kCommandItems) m_breakpointChoice->Delete(1);
  for (size_t i = 0; i < m_style.responsiveStyles.size(); ++i) {
    const int pos =
        InsertBreakpointItem(m_breakpointChoice, IntToString(m_style.responsiveStyles[i]->breakpointWidth));
    m_breakpointChoice->SetClientData(pos, reinterpret_cast<void*>(static_cast<intptr_t>(i)));
  }
}

CStyle* CAddStyleDlg::GetCurrentStyle() {
  if (m_breakpoint >= 0 && static_cast<size_t>(m_breakpoint) < m_style.responsiveStyles.size())
    return m_style.responsiveStyles[m_breakpoint].get();
  return &m_style;
}

int CAddStyleDlg::LabelValue(const wxString& label) {
  // Leading white space and a sign, then digits up to the first other
  // character; no digits count as 0.
  const long value = std::strtol(label.mb_str(), nullptr, 10);
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

int CAddStyleDlg::InsertBreakpointItem(wxChoice* choice, const wxString& label) {
  const int count = static_cast<int>(choice->GetCount());
  const int number = LabelValue(label);
  int position = 1;
  for (int i = 1; i < count - kCommandItems; ++i)
    if (LabelValue(choice->GetString(i)) < number) position = i + 1;
  return choice->Insert(label, position);
}

void CAddStyleDlg::FillPropertyGrid(CStyle* variant) {
  if (!variant) return;
  stylegrid::FillGeneral(*m_propertyGrid, *variant);
  stylegrid::FillText(*m_propertyGrid, *variant);
  stylegrid::FillAnimation(*m_propertyGrid, *variant);
  stylegrid::FillFilters(*m_propertyGrid, *variant);
}

void CAddStyleDlg::RefillGrid() {
  m_propertyGrid->Freeze();
  m_propertyGrid->Clear();
  FillPropertyGrid(GetCurrentStyle());
  m_propertyGrid->Thaw();
}

void CAddStyleDlg::ApplyToAllBreakpoints() {
  CStyle* source = GetCurrentStyle();
  if (source != &m_style) CopyValues(m_style, *source);
  for (auto& variant : m_style.responsiveStyles)
    if (variant.get() != source) CopyValues(*variant, *source);
}

void CAddStyleDlg::ManageBreakpoints() {
  m_breakpointChoice->SetSelection(0);
  m_breakpoint = -1;

  CEditBreakPointsDlg dlg(this, kManageBreakpointsId, _("Manage Breakpoints"), wxDefaultPosition,
                          wxSize(300, 181), CEditBreakPointsDlg::kDefaultStyle);
  // A named style has no activation mode.
  if (wxPanel* panel = dlg.GetActivationPanel()) panel->Hide();
  const size_t variants = m_style.responsiveStyles.size();
  for (size_t i = 0; i < variants; ++i) {
    auto bp = std::make_unique<CBreakPoint>();
    bp->width = m_style.responsiveStyles[i]->breakpointWidth;
    bp->orientation = m_style.responsiveStyles[i]->breakpointOrientation;
    bp->extra[CBreakPoint::kVariantTagIndex] = -static_cast<int>(i) - 1;
    dlg.m_breakpoints.push_back(std::move(bp));
  }
  dlg.FillList();
  dlg.Centre();
  if (dlg.ShowModal() != wxID_OK) return;
  dlg.Prepare();

  CResponsiveStyleList rebuilt;
  for (const auto& bp : dlg.m_breakpoints) {
    if (!bp) continue;
    const int from = VariantOfTag(bp->extra[CBreakPoint::kVariantTagIndex], variants);
    std::unique_ptr<CResponsiveStyle> variant;
    if (from >= 0) {
      variant.reset(m_style.responsiveStyles[from]->Clone());
    } else {
      variant = std::make_unique<CResponsiveStyle>();
      CopyValues(*variant, m_style);
    }
    variant->breakpointWidth = bp->width;
    variant->breakpointOrientation = bp->orientation;
    rebuilt.push_back(std::move(variant));
  }
  m_style.responsiveStyles.swap(rebuilt);
  rebuilt.clear();
  ListVariants();
}

void CAddStyleDlg::AddBreakpoint() {
  CAddBreakPointDlg dlg(this, kAddBreakpointId, _("Breakpoint"), wxDefaultPosition, wxDefaultSize,
                        CAddBreakPointDlg::kDefaultStyle);
  dlg.Prepare();
  dlg.Centre();
  if (dlg.ShowModal() != wxID_OK) {
    m_breakpointChoice->SetSelection(0);
    m_breakpoint = -1;
    return;
  }
  const int pos = InsertBreakpointItem(m_breakpointChoice, dlg.m_deviceWidth);
  // A new variant starts from the style's own values, whichever was shown.
  auto variant = std::make_unique<CResponsiveStyle>();
  CopyValues(*variant, m_style);
  variant->breakpointWidth = LabelValue(dlg.m_deviceWidth);
  variant->breakpointOrientation = dlg.m_orientation;
  m_style.responsiveStyles.push_back(std::move(variant));
  m_breakpoint = static_cast<int>(m_style.responsiveStyles.size()) - 1;
  m_breakpointChoice->SetClientData(pos, reinterpret_cast<void*>(static_cast<intptr_t>(m_breakpoint)));
  m_breakpointChoice->SetSelection(pos);
}

void CAddStyleDlg::OnSelectBreakpoint(wxCommandEvent& event) {
  const int selection = m_breakpointChoice->GetSelection();
  const int count = static_cast<int>(m_breakpointChoice->GetCount());
  if (selection == 0) {
    m_breakpoint = -1;
  } else if (selection == count - 1) {
    ApplyToAllBreakpoints();
  } else if (selection == count - 2) {
    ManageBreakpoints();
  } else if (selection == count - 3) {
    AddBreakpoint();
  } else if (selection > 0) {
    const auto index = reinterpret_cast<intptr_t>(m_breakpointChoice->GetClientData(selection));
    m_breakpoint = (index >= 0 && static_cast<size_t>(index) < m_style.responsiveStyles.size())
                       ? static_cast<int>(index)
                       : -1;
  }
  RefillGrid();
  event.Skip();
}

int CAddStyleDlg::PopUpMenuChooser(wxWindow& window, wxMenu& menu) {
  return window.GetPopupMenuSelectionFromUser(menu);
}

void CAddStyleDlg::OnPropertyRightClick(wxPropertyGridEvent& event) {
  wxPGProperty* row = event.GetProperty();
  if (!row) return;
  wxMenu menu;
  menu.Append(wxID_COPY, _("Copy"));
  menu.Append(wxID_PASTE, _("Paste"));
  const MenuChooser& chooser = DialogHooks().menuChooser;
  const int chosen = chooser ? chooser(*this, menu) : PopUpMenuChooser(*this, menu);
  if (chosen == wxID_COPY)
    CopyRowValue(row);
  else if (chosen == wxID_PASTE)
    PasteRowValue(row);
}

bool CAddStyleDlg::CopyRowValue(wxPGProperty* row) {
  if (!row) return false;
  const wxString text = row->GetValueAsString(0);
  if (!wxTheClipboard->Open()) return false;
  wxTheClipboard->SetData(new wxTextDataObject(text));
  wxTheClipboard->Close();
  return true;
}

bool CAddStyleDlg::PasteRowValue(wxPGProperty* row) {
  if (!row) return false;
  if (!wxTheClipboard->Open()) return false;
  bool pasted = false;
  if (wxTheClipboard->IsSupported(wxDF_UNICODETEXT)) {
    wxTextDataObject data;
    if (wxTheClipboard->GetData(data)) {
      wxVariant value = row->GetValue();
      // Text the row cannot convert leaves the value as it was; the value is
      // committed either way.
      if (!row->StringToValue(value, data.GetText(), wxPG_PROGRAMMATIC_VALUE)) value = row->GetValue();
      m_propertyGrid->ChangePropertyValue(row, value);
      pasted = true;
    }
  }
  wxTheClipboard->Close();
  return pasted;
}

void CAddStyleDlg::OnPropertyChanged(wxPropertyGridEvent& event) {
  wxPGProperty* row = event.GetProperty();
  if (!row) return;
  const wxVariant value = row->GetValue();
  const wxString key = row->GetName();
  if (value.IsNull() && !IsColourRow(key)) return;

  CStyle* target = GetCurrentStyle();

  if (key == "Name") {
    // The name is the style's, not a variant's: all of them carry it.
    const wxString text = value.GetString();
    m_style.name = text;
    for (auto& variant : m_style.responsiveStyles) variant->name = text;
    return;
  }
  if (stylegrid::StoreGeneral(*target, key, value)) return;
  if (stylegrid::StoreText(*target, key, value)) return;
  if (stylegrid::StoreAnimation(*target, key, value)) return;
  stylegrid::StoreFilters(*target, key, value);
}
