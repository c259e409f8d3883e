#pragma once
// CGradientManagerMeshDlg: the modal editor of one mesh gradient (its name,
// its base colour and up to 15 soft radial colour layers). A large preview
// (CMeshGradientCtrl) shows the gradient while it is edited; the user drags
// the layers' circles there, picks layers in a list and sets their colour,
// opacity, centre and size with colour buttons and sliders.
//
// Use: construct, assign m_gradient, set the title, LoadGradient, ShowModal;
// after wxID_OK call StoreGradient and read m_gradient. All editing happens
// on the preview's copy of the record; m_gradient only takes the result in
// StoreGradient (and the name as it is typed).
//
// Names: the gradient name ends up in the catalogue file and in gradient
// choice lists, where mesh gradients carry the suffix " [mesh]". Characters
// that the file cannot hold (control characters other than TAB, CR and LF)
// are replaced as they are typed or loaded (SanitizeName).

#include "dialogs/LoomDialog.h"
#include "util/GradientColor.h"

#include <wx/string.h>

class CMeshGradientCtrl;
class wxColourPicker;
class wxColourPickerEventEx;
class wxListBox;
class wxSlider;
class wxStaticText;
class wxTextCtrl;

class CGradientManagerMeshDlg : public CLoomDialog {
 public:
  // Control ids (program-wide numbers).
  static constexpr int kNameId = 11004;
  static constexpr int kLayerColourId = 11011;
  static constexpr int kBackgroundId = 11012;
  static constexpr int kPreviewId = 11013;
  static constexpr int kOpacityLabelId = 11014;
  static constexpr int kXLabelId = 11015;
  static constexpr int kYLabelId = 11016;
  static constexpr int kSizeLabelId = 11017;
  static constexpr int kLayerListId = 11027;
  static constexpr int kMoveUpId = 11054;
  static constexpr int kMoveDownId = 11055;
  static constexpr int kOpacitySliderId = 11088;
  static constexpr int kAddId = 11151;
  static constexpr int kRemoveId = 11152;
  static constexpr int kXSliderId = 11157;
  static constexpr int kYSliderId = 11158;
  static constexpr int kSizeSliderId = 16350;

  // A record holds at most this many layers besides the base colour.
  static constexpr int kMaxLayers = CGradientColor::kMaxStops - 1;

  // Members only, no window (dynamic creation).
  CGradientManagerMeshDlg();
  CGradientManagerMeshDlg(wxWindow* parent, wxWindowID id, const wxString& caption,
                          const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                          long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
  ~CGradientManagerMeshDlg() override;

  // selected = 0, no controls, an empty record.
  void Init();
  bool Create(wxWindow* parent, wxWindowID id, const wxString& caption,
              const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
              long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
  void CreateControls();

  // Shows m_gradient: call after assigning it and before showing the dialog.
  void LoadGradient();
  // Puts the edited gradient into m_gradient: call after wxID_OK.
  void StoreGradient();

  // Rebuilds the layer list: one "#RRGGBB" row per layer (entry 1 and up).
  void FillLayerList();
  // Shows the values of the selected layer in the layer controls.
  void UpdateLayerControls();

  // "50%".
  static wxString FormatPercent(int value);
  // The name with every character the catalogue file cannot hold (control
  // characters other than TAB, CR, LF; NUL included) replaced by a space.
  static wxString SanitizeName(const wxString& name);

  // The preview's working record (null before CreateControls).
  CGradientColor* GetWorkingGradient() const;

  // Handed in before LoadGradient, read back after StoreGradient.
  CGradientColor m_gradient;

  int m_selected = 0;  // layer shown in the layer controls; 0 = none
  wxString m_xText;    // last text put into the X label
  wxString m_yText;    // last text put into the Y label

  // Child windows, owned by the dialog; null until CreateControls has run.
  wxTextCtrl* m_nameField = nullptr;
  wxColourPicker* m_backgroundButton = nullptr;
  wxColourPicker* m_layerColourButton = nullptr;
  wxSlider* m_opacitySlider = nullptr;
  wxSlider* m_xSlider = nullptr;
  wxSlider* m_ySlider = nullptr;
  wxSlider* m_sizeSlider = nullptr;
  wxStaticText* m_opacityLabel = nullptr;
  wxStaticText* m_xLabel = nullptr;
  wxStaticText* m_yLabel = nullptr;
  wxStaticText* m_sizeLabel = nullptr;
  wxListBox* m_layerList = nullptr;
  CMeshGradientCtrl* m_preview = nullptr;

  // Event handlers (public so that tests can drive them as the framework does).
  void OnBackgroundColour(wxColourPickerEventEx& event);
  void OnLayerColour(wxColourPickerEventEx& event);
  void OnNameText(wxCommandEvent& event);
  void OnOpacitySlider(wxCommandEvent& event);
  void OnXSlider(wxCommandEvent& event);
  void OnYSlider(wxCommandEvent& event);
  void OnSizeSlider(wxCommandEvent& event);
  void OnSlider();
  void OnLayerListSelect(wxCommandEvent& event);
  void OnAdd(wxCommandEvent& event);
  void OnRemove(wxCommandEvent& event);
  void OnMoveUp(wxCommandEvent& event);
  void OnMoveDown(wxCommandEvent& event);
  void OnMeshSelected(wxCommandEvent& event);
  void OnMeshMoved(wxCommandEvent& event);

 private:
  int Count() const;
  void RefreshPreview();
  void SelectRow(int row);
  void SetXLabel(int value);
  void SetYLabel(int value);

  wxDECLARE_DYNAMIC_CLASS(CGradientManagerMeshDlg);
  wxDECLARE_EVENT_TABLE();
};
