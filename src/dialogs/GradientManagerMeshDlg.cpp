#include "dialogs/GradientManagerMeshDlg.h"

#include "controls/ColourPicker.h"
#include "controls/MeshGradientCtrl.h"
#include "util/CssWriters.h"
#include "util/TextHelpers.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

#include <algorithm>
#include <cmath>

wxIMPLEMENT_DYNAMIC_CLASS(CGradientManagerMeshDlg, CLoomDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(CGradientManagerMeshDlg, CLoomDialog)
  EVT_COLOURPICKEREX_CHANGED(CGradientManagerMeshDlg::kBackgroundId, CGradientManagerMeshDlg::OnBackgroundColour)
  EVT_COLOURPICKEREX_CHANGED(CGradientManagerMeshDlg::kLayerColourId, CGradientManagerMeshDlg::OnLayerColour)
  EVT_TEXT(CGradientManagerMeshDlg::kNameId, CGradientManagerMeshDlg::OnNameText)
  EVT_SLIDER(CGradientManagerMeshDlg::kOpacitySliderId, CGradientManagerMeshDlg::OnOpacitySlider)
  EVT_SLIDER(CGradientManagerMeshDlg::kXSliderId, CGradientManagerMeshDlg::OnXSlider)
  EVT_SLIDER(CGradientManagerMeshDlg::kYSliderId, CGradientManagerMeshDlg::OnYSlider)
  EVT_SLIDER(CGradientManagerMeshDlg::kSizeSliderId, CGradientManagerMeshDlg::OnSizeSlider)
  EVT_LISTBOX(CGradientManagerMeshDlg::kLayerListId, CGradientManagerMeshDlg::OnLayerListSelect)
  EVT_BUTTON(CGradientManagerMeshDlg::kAddId, CGradientManagerMeshDlg::OnAdd)
  EVT_BUTTON(CGradientManagerMeshDlg::kRemoveId, CGradientManagerMeshDlg::OnRemove)
  EVT_BUTTON(CGradientManagerMeshDlg::kMoveUpId, CGradientManagerMeshDlg::OnMoveUp)
  EVT_BUTTON(CGradientManagerMeshDlg::kMoveDownId, CGradientManagerMeshDlg::OnMoveDown)
  EVT_MESH_GRADIENT_SELECTED(CGradientManagerMeshDlg::kPreviewId, CGradientManagerMeshDlg::OnMeshSelected)
  EVT_MESH_GRADIENT_MOVED(CGradientManagerMeshDlg::kPreviewId, CGradientManagerMeshDlg::OnMeshMoved)
wxEND_EVENT_TABLE();
// clang-format on

namespace {
// A stop colour as the controls use it: a record put together by hand may
// hold an invalid colour in a slot in use, which counts as opaque black (as
// the catalogue writes it).
wxColour UsableColour(const wxColour& colour) { return colour.IsOk() ? colour : wxColour(0, 0, 0); }

// Opacity percent of an alpha, cut towards zero in single precision (so
// alpha 127 shows 49).
int OpacityFromAlpha(int alpha) { return static_cast<int>(static_cast<float>(alpha) / 255.0f * 100.0f); }

// Alpha of an opacity percent, cut towards zero in single precision (so 50
// gives 127).
int AlphaFromOpacity(int opacity) { return static_cast<int>(static_cast<float>(opacity) / 100.0f * 255.0f); }

// Whole percent of a centre fraction, cut towards zero. The fraction was
// written as value / 100 in single precision (or read from two decimals), so
// 0.29 is stored a hair below 29 %; a tolerance far below one pixel keeps
// such a value at 29 instead of sliding to 28 each time it is shown and
// written back. A centre dragged to 33.35 % still shows 33.
int PercentFromFraction(double fraction) {
  const double percent = 100.0 * fraction;
  if (!std::isfinite(percent)) return 0;
  const double clamped = std::clamp(percent, -1.0e6, 1.0e6);
  return static_cast<int>(clamped + (clamped >= 0 ? 1.0e-4 : -1.0e-4));
}

double FractionFromPercent(int value) { return static_cast<double>(static_cast<float>(value) / 100.0f); }

}  // namespace

CGradientManagerMeshDlg::CGradientManagerMeshDlg() { Init(); }

CGradientManagerMeshDlg::CGradientManagerMeshDlg(wxWindow* parent, wxWindowID id, const wxString& caption,
                                                 const wxPoint& pos, const wxSize& size, long style) {
  Init();
  Create(parent, id, caption, pos, size, style);
}

CGradientManagerMeshDlg::~CGradientManagerMeshDlg() = default;

void CGradientManagerMeshDlg::Init() {
  m_selected = 0;
  m_xText.clear();
  m_yText.clear();
  m_gradient = CGradientColor();
  m_nameField = nullptr;
  m_backgroundButton = nullptr;
  m_layerColourButton = nullptr;
  m_opacitySlider = nullptr;
  m_xSlider = nullptr;
  m_ySlider = nullptr;
  m_sizeSlider = nullptr;
  m_opacityLabel = nullptr;
  m_xLabel = nullptr;
  m_yLabel = nullptr;
  m_sizeLabel = nullptr;
  m_layerList = nullptr;
  m_preview = nullptr;
}

bool CGradientManagerMeshDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption,
                                     const wxPoint& pos, const wxSize& size, long style) {
  if (!CLoomDialog::Create(parent, id, caption, pos, size, style, "dialog")) return false;
  // Fits the dialog to its sizer, then raises the minimum to 680 x 480, and
  // centres it.
  CreateControls();
  Centre(wxBOTH);
  return true;
}

void CGradientManagerMeshDlg::CreateControls() {
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* body = new wxBoxSizer(wxHORIZONTAL);
  top->Add(body, 1, wxEXPAND | wxALL, 8);

  // Left column: the preview and the layer list with its buttons.
  auto* left = new wxBoxSizer(wxVERTICAL);
  body->Add(left, 1, wxEXPAND | wxRIGHT, 8);

  auto* previewBox = new wxStaticBoxSizer(wxVERTICAL, this, _("Preview"));
  left->Add(previewBox, 1, wxEXPAND | wxBOTTOM, 8);
  m_preview = new CMeshGradientCtrl(previewBox->GetStaticBox(), kPreviewId, wxDefaultPosition,
                                    wxSize(320, 220), wxBORDER_THEME);
  previewBox->Add(m_preview, 1, wxEXPAND | wxALL, 8);
  auto* hint = new wxStaticText(previewBox->GetStaticBox(), wxID_ANY,
                                _("Drag the colored circles to position gradient layers"));
  previewBox->Add(hint, 0, wxLEFT | wxRIGHT | wxBOTTOM, 8);

  auto* layersBox = new wxStaticBoxSizer(wxHORIZONTAL, this, _("Layers"));
  left->Add(layersBox, 0, wxEXPAND, 0);
  wxWindow* layersParent = layersBox->GetStaticBox();
  m_layerList = new wxListBox(layersParent, kLayerListId, wxDefaultPosition, wxSize(220, 120), 0, nullptr, 0);
  layersBox->Add(m_layerList, 1, wxEXPAND | wxALL, 8);
  auto* buttons = new wxBoxSizer(wxVERTICAL);
  layersBox->Add(buttons, 0, wxTOP | wxBOTTOM | wxRIGHT, 8);
  buttons->Add(new wxButton(layersParent, kAddId, _("&Add")), 0, wxEXPAND | wxBOTTOM, 6);
  buttons->Add(new wxButton(layersParent, kRemoveId, _("&Remove")), 0, wxEXPAND | wxBOTTOM, 6);
  buttons->Add(new wxButton(layersParent, kMoveUpId, _("Move &Up")), 0, wxEXPAND | wxBOTTOM, 6);
  buttons->Add(new wxButton(layersParent, kMoveDownId, _("Move &Down")), 0, wxEXPAND, 0);

  // Right column: the name and base colour, then the selected layer.
  auto* right = new wxBoxSizer(wxVERTICAL);
  body->Add(right, 0, wxEXPAND, 0);

  auto* generalBox = new wxStaticBoxSizer(wxVERTICAL, this, _("General"));
  right->Add(generalBox, 0, wxEXPAND | wxBOTTOM, 8);
  wxWindow* generalParent = generalBox->GetStaticBox();
  auto* generalGrid = new wxFlexGridSizer(2, 2, 8, 8);
  generalGrid->AddGrowableCol(1);
  generalBox->Add(generalGrid, 1, wxEXPAND | wxALL, 8);
  const int buttonWidth = ConvertDialogToPixels(wxSize(101, -1)).x;
  generalGrid->Add(new wxStaticText(generalParent, wxID_ANY, _("&Name:")), 0, wxALIGN_CENTER_VERTICAL, 0);
  m_nameField = new wxTextCtrl(generalParent, kNameId, wxString(), wxDefaultPosition,
                               wxSize(ConvertDialogToPixels(wxSize(50, -1)).x, -1), 0,
                               wxGenericValidator(&m_gradient.m_name));
  generalGrid->Add(m_nameField, 1, wxEXPAND | wxLEFT, 5);
  generalGrid->Add(new wxStaticText(generalParent, wxID_ANY, _("Background:")), 0, wxALIGN_CENTER_VERTICAL,
                   0);
  m_backgroundButton = new wxColourPicker(generalParent, kBackgroundId, wxSize(buttonWidth, -1));
  generalGrid->Add(m_backgroundButton, 0, wxALIGN_CENTER_VERTICAL | wxALL, 4);

  auto* layerBox = new wxStaticBoxSizer(wxVERTICAL, this, _("Layer"));
  right->Add(layerBox, 1, wxEXPAND, 0);
  wxWindow* layerParent = layerBox->GetStaticBox();
  auto* layerGrid = new wxFlexGridSizer(3, 8, 8);
  layerGrid->AddGrowableCol(1);
  layerBox->Add(layerGrid, 1, wxEXPAND | wxALL, 8);

  layerGrid->Add(new wxStaticText(layerParent, wxID_ANY, _("Color:")), 0, wxALIGN_CENTER_VERTICAL, 0);
  m_layerColourButton = new wxColourPicker(layerParent, kLayerColourId, wxSize(buttonWidth, -1));
  layerGrid->Add(m_layerColourButton, 0, wxALIGN_CENTER_VERTICAL | wxALL, 4);
  layerGrid->Add(1, 1);

  // One row of the layer grid: caption, slider, value label.
  auto addSliderRow = [&](const wxString& caption, int sliderId, int value, int labelId, const wxString& text,
                          wxSlider*& slider, wxStaticText*& label) {
    layerGrid->Add(new wxStaticText(layerParent, wxID_ANY, caption), 0, wxALIGN_CENTER_VERTICAL, 0);
    slider =
        new wxSlider(layerParent, sliderId, value, 0, 100, wxDefaultPosition, wxDefaultSize, wxSL_HORIZONTAL);
    layerGrid->Add(slider, 1, wxEXPAND, 0);
    label = new wxStaticText(layerParent, labelId, text);
    layerGrid->Add(label, 0, wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL, 0);
  };
  addSliderRow(_("Opacity"), kOpacitySliderId, 100, kOpacityLabelId, "1.00", m_opacitySlider, m_opacityLabel);
  addSliderRow(_("X Position"), kXSliderId, 0, kXLabelId, "0%", m_xSlider, m_xLabel);
  addSliderRow(_("Y Position"), kYSliderId, 0, kYLabelId, "0%", m_ySlider, m_yLabel);
  addSliderRow(_("Size"), kSizeSliderId, 50, kSizeLabelId, "50%", m_sizeSlider, m_sizeLabel);

  AddOkCancelButtons(top, wxLEFT | wxRIGHT | wxBOTTOM);

  FinishLayout(top);
  SetMinSize(wxSize(680, 480));
  const wxSize current = GetSize();
  if (current.x < 680 || current.y < 480) SetSize(wxSize(std::max(current.x, 680), std::max(current.y, 480)));
}

wxString CGradientManagerMeshDlg::FormatPercent(int value) { return wxString::Format("%d%%", value); }

wxString CGradientManagerMeshDlg::SanitizeName(const wxString& name) {
  wxString out;
  out.reserve(name.length());
  for (const wxUniChar c : name) {
    const wxUint32 v = c.GetValue();
    const bool allowed = v == '\t' || v == '\n' || v == '\r' || (v >= 0x20 && v < 0xD800) ||
                         (v >= 0xE000 && v <= 0xFFFD) || (v >= 0x10000 && v <= 0x10FFFF);
    out += allowed ? wxUniChar(v) : wxUniChar(' ');
  }
  return out;
}

CGradientColor* CGradientManagerMeshDlg::GetWorkingGradient() const {
  return m_preview ? &m_preview->m_gradient : nullptr;
}

int CGradientManagerMeshDlg::Count() const { return m_preview ? m_preview->m_gradient.StopCount() : 0; }

void CGradientManagerMeshDlg::RefreshPreview() {
  if (m_preview) m_preview->Refresh(false);
}

void CGradientManagerMeshDlg::SelectRow(int row) {
  if (m_layerList && row >= 0 && row < static_cast<int>(m_layerList->GetCount()))
    m_layerList->SetSelection(row);
}

void CGradientManagerMeshDlg::SetXLabel(int value) {
  m_xText = FormatPercent(value);
  m_xLabel->SetLabel(m_xText);
}

void CGradientManagerMeshDlg::SetYLabel(int value) {
  m_yText = FormatPercent(value);
  m_yLabel->SetLabel(m_yText);
}

void CGradientManagerMeshDlg::LoadGradient() {
  if (!m_preview) return;
  m_preview->m_gradient = m_gradient;
  m_nameField->ChangeValue(SanitizeName(m_gradient.m_name));
  if (Count() >= 1) m_backgroundButton->SetColour(UsableColour(m_preview->m_gradient.m_colors[0]));
  FillLayerList();
  if (m_layerList->GetCount() > 0) {
    m_layerList->SetSelection(0);
    m_selected = 1;
    UpdateLayerControls();
    m_preview->SetSelection(1, false);
  }
}

void CGradientManagerMeshDlg::StoreGradient() {
  if (!m_preview) return;
  TransferDataFromWindow();
  m_gradient = m_preview->m_gradient;
  m_gradient.m_name = SanitizeName(m_nameField->GetValue());
}

void CGradientManagerMeshDlg::FillLayerList() {
  if (!m_layerList) return;
  m_layerList->Clear();
  const CGradientColor& g = m_preview->m_gradient;
  const int count = Count();
  for (int i = 1; i < count; ++i) m_layerList->Append(ColourToHtml(UsableColour(g.m_colors[i])));
}

void CGradientManagerMeshDlg::UpdateLayerControls() {
  if (!m_preview) return;
  const int i = m_selected;
  if (i <= 0 || i >= Count()) return;
  CGradientColor& g = m_preview->m_gradient;
  // Sends the picker's change event at once: OnLayerColour writes the same
  // colour back and refills the list.
  m_layerColourButton->SetColour(UsableColour(g.m_colors[i]));

  const int opacity = OpacityFromAlpha(UsableColour(g.m_colors[i]).Alpha());
  m_opacitySlider->SetValue(opacity);
  m_xSlider->SetValue(PercentFromFraction(g.m_positions[i]));
  m_ySlider->SetValue(PercentFromFraction(g.m_positionsY[i]));
  m_sizeSlider->SetValue(g.m_sizes[i]);

  m_opacityLabel->SetLabel(FloatToString(2, static_cast<float>(opacity) / 100.0f));
  SetXLabel(m_xSlider->GetValue());
  SetYLabel(m_ySlider->GetValue());
  m_sizeLabel->SetLabel(FormatPercent(m_sizeSlider->GetValue()));
  m_preview->SetSelection(i, false);
}

void CGradientManagerMeshDlg::OnOpacitySlider(wxCommandEvent&) { OnSlider(); }
void CGradientManagerMeshDlg::OnXSlider(wxCommandEvent&) { OnSlider(); }
void CGradientManagerMeshDlg::OnYSlider(wxCommandEvent&) { OnSlider(); }
void CGradientManagerMeshDlg::OnSizeSlider(wxCommandEvent&) { OnSlider(); }

void CGradientManagerMeshDlg::OnSlider() {
  if (!m_preview) return;
  const int i = m_selected;
  if (i <= 0 || i >= Count()) return;
  CGradientColor& g = m_preview->m_gradient;
  const wxColour colour = UsableColour(g.m_colors[i]);
  const int opacity = m_opacitySlider->GetValue();
  g.m_colors[i] = wxColour(colour.Red(), colour.Green(), colour.Blue(),
                           static_cast<unsigned char>(std::clamp(AlphaFromOpacity(opacity), 0, 255)));
  g.m_positions[i] = FractionFromPercent(m_xSlider->GetValue());
  g.m_positionsY[i] = FractionFromPercent(m_ySlider->GetValue());
  g.m_sizes[i] = m_sizeSlider->GetValue();

  m_opacityLabel->SetLabel(FloatToString(2, static_cast<float>(opacity) / 100.0f));
  SetXLabel(m_xSlider->GetValue());
  SetYLabel(m_ySlider->GetValue());
  m_sizeLabel->SetLabel(FormatPercent(m_sizeSlider->GetValue()));
  RefreshPreview();
}

void CGradientManagerMeshDlg::OnBackgroundColour(wxColourPickerEventEx& event) {
  if (!m_preview || Count() < 1) return;
  const wxColour colour = UsableColour(event.GetColour());
  m_preview->m_gradient.m_colors[0] = wxColour(colour.Red(), colour.Green(), colour.Blue(), 255);
  RefreshPreview();
}

void CGradientManagerMeshDlg::OnLayerColour(wxColourPickerEventEx& event) {
  if (!m_preview) return;
  const int i = m_selected;
  if (i <= 0 || i >= Count()) return;
  CGradientColor& g = m_preview->m_gradient;
  const wxColour picked = UsableColour(event.GetColour());
  const unsigned char alpha = UsableColour(g.m_colors[i]).Alpha();
  g.m_colors[i] = wxColour(picked.Red(), picked.Green(), picked.Blue(), alpha);
  FillLayerList();
  SelectRow(i - 1);
  RefreshPreview();
}

void CGradientManagerMeshDlg::OnNameText(wxCommandEvent&) {
  if (!m_nameField) return;
  const wxString typed = m_nameField->GetValue();
  const wxString name = SanitizeName(typed);
  if (name != typed) {
    // Replace what the catalogue file could not hold, keeping the caret.
    const long caret = m_nameField->GetInsertionPoint();
    m_nameField->ChangeValue(name);
    m_nameField->SetInsertionPoint(caret);
  }
  if (m_preview) m_preview->m_gradient.m_name = name;
  m_gradient.m_name = name;
}

void CGradientManagerMeshDlg::OnLayerListSelect(wxCommandEvent&) {
  const int row = m_layerList->GetSelection();
  m_selected = row == wxNOT_FOUND ? 0 : row + 1;
  UpdateLayerControls();
}

void CGradientManagerMeshDlg::OnMeshSelected(wxCommandEvent& event) {
  m_selected = event.GetInt();
  if (m_selected >= 1 && m_selected <= static_cast<int>(m_layerList->GetCount())) {
    m_layerList->SetSelection(m_selected - 1);
    UpdateLayerControls();
  }
}

void CGradientManagerMeshDlg::OnMeshMoved(wxCommandEvent&) {
  if (!m_preview) return;
  const int i = m_selected;
  if (i < 1 || i >= Count()) return;
  const CGradientColor& g = m_preview->m_gradient;
  m_xSlider->SetValue(PercentFromFraction(g.m_positions[i]));
  m_ySlider->SetValue(PercentFromFraction(g.m_positionsY[i]));
  SetXLabel(m_xSlider->GetValue());
  SetYLabel(m_ySlider->GetValue());
}

void CGradientManagerMeshDlg::OnAdd(wxCommandEvent&) {
  if (!m_preview) return;
  const int count = Count();
  if (count > kMaxLayers) return;
  int s = m_selected;
  if (s < 1) {
    if (count < 2) {
      m_selected = 0;
      return;
    }
    s = m_selected = 1;
  }
  if (s >= count) return;
  CGradientColor& g = m_preview->m_gradient;
  // The copy keeps the centre and lies above every other layer.
  g.m_colors[count] = UsableColour(g.m_colors[s]);
  g.m_positions[count] = g.m_positions[s];
  g.m_positionsY[count] = g.m_positionsY[s];
  g.m_sizes[count] = g.m_sizes[s];
  g.m_count = count + 1;
  FillLayerList();
  m_selected = count;
  SelectRow(count - 1);
  UpdateLayerControls();
  RefreshPreview();
}

void CGradientManagerMeshDlg::OnRemove(wxCommandEvent&) {
  if (!m_preview) return;
  const int count = Count();
  const int row = m_layerList->GetSelection();
  if (count < 3 || row == wxNOT_FOUND) return;
  const int removed = row + 1;
  if (removed >= count) return;
  CGradientColor& g = m_preview->m_gradient;
  for (int k = removed; k + 1 < count; ++k) {
    g.m_colors[k] = g.m_colors[k + 1];
    g.m_positions[k] = g.m_positions[k + 1];
    g.m_positionsY[k] = g.m_positionsY[k + 1];
    g.m_sizes[k] = g.m_sizes[k + 1];
  }
  g.m_count = count - 1;
  m_selected = std::max(1, std::min(removed, count - 2));
  FillLayerList();
  if (m_layerList->GetCount() > 0) {
    SelectRow(m_selected - 1);
    UpdateLayerControls();
  }
  RefreshPreview();
}

void CGradientManagerMeshDlg::OnMoveUp(wxCommandEvent&) {
  if (!m_preview) return;
  const int row = m_layerList->GetSelection();
  if (row == wxNOT_FOUND || row < 1) return;
  m_preview->m_gradient.SwapStops(row + 1, row);
  FillLayerList();
  SelectRow(row - 1);
  m_selected = row;
  UpdateLayerControls();
  RefreshPreview();
}

void CGradientManagerMeshDlg::OnMoveDown(wxCommandEvent&) {
  if (!m_preview) return;
  const int row = m_layerList->GetSelection();
  if (row == wxNOT_FOUND || row + 1 >= static_cast<int>(m_layerList->GetCount())) return;
  m_preview->m_gradient.SwapStops(row + 1, row + 2);
  FillLayerList();
  SelectRow(row + 1);
  m_selected = row + 2;
  UpdateLayerControls();
  RefreshPreview();
}
