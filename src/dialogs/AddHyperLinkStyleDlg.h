#pragma once
// CAddHyperLinkStyleDlg: edits one named hyperlink style (its name and a copy
// of the style). The controls show one link state at a time, the one chosen in
// "Show style for:", and a preview below draws all four states at once.
//
// Every control change goes straight into m_style; nothing outside the dialog
// changes while it is open. The caller fills m_styleName and m_style, calls
// LoadStyle, shows the dialog modally and reads both members back after
// wxID_OK only.
//
// A state without a background is shown with the "Background:" picker at
// RGB (254, 254, 254); picking exactly that colour (or pressing
// "Transparent") takes the shown state's background away. Plain white stays
// an ordinary background colour.

#include "dialogs/LoomDialog.h"
#include "records/HyperLinkStyle.h"

#include <wx/colour.h>
#include <wx/string.h>

class wxButton;
class wxCheckBox;
class wxChoice;
class wxColourPicker;
class wxColourPickerEventEx;
class wxCommandEvent;
class wxMouseEvent;
class wxSpinCtrl;
class wxSpinEvent;
class wxGenericStaticText;
class wxTextCtrl;

class CAddHyperLinkStyleDlg : public CLoomDialog {
 public:
  // Window ids of the controls the event table reaches.
  enum {
    kDialogId = 10890,
    kNameId = 10891,
    kStateId,
    kCustomCssId,
    kColorId,
    kBackgroundId,
    kTransparentId,
    kBoldId,
    kUnderlineId,
    kItalicId,
    kBlurId,
    kOffsetXId,
    kShadowColorId,
    kOffsetYId,
    kTransitionId,
    kDurationId,
    kTimingId,
    kLineWidthId,
    kPreviewFirstId,  // the four preview samples, state i at kPreviewFirstId + i
  };

  static constexpr long kDefaultStyle = wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL;

  // Spin ranges of the per-state shadow values and the shared duration.
  static constexpr int kOffsetMin = -99;
  static constexpr int kOffsetMax = 99;
  static constexpr int kBlurMin = 0;
  static constexpr int kBlurMax = 100;
  static constexpr int kDurationMin = 0;
  static constexpr int kDurationMax = 32000;

  // The "Background:" picker colour that stands for "no background".
  static wxColour NoBackgroundColour() { return wxColour(254, 254, 254, 255); }
  // The text the four preview samples show.
  static wxString PreviewSampleText();

  // Members at their defaults, no window (dynamic creation).
  CAddHyperLinkStyleDlg();
  CAddHyperLinkStyleDlg(wxWindow* parent, wxWindowID id = kDialogId, const wxString& caption = wxString(),
                        const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                        long style = kDefaultStyle);
  ~CAddHyperLinkStyleDlg() override;

  bool Create(wxWindow* parent, wxWindowID id = kDialogId, const wxString& caption = wxString(),
              const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
              long style = kDefaultStyle);

  // Draws all four states of m_style into the preview, then shows state 0.
  // Call after filling m_styleName and m_style, before showing.
  void LoadStyle();
  // Loads the values of one state (0 to 3) into the controls; -1 (no state
  // chosen) reloads only the shared values and the name.
  void ShowLinkState(int state);

  // The state whose values the controls show: the "Show style for:"
  // selection, -1 when nothing is selected.
  int GetShownState() const;

  // Runs the validators; a "|" in the name becomes U+00A6 BROKEN BAR (also in
  // the name box), so that no list that joins names with "|" splits it.
  bool TransferDataFromWindow() override;
  // The name as the dialog keeps it: every "|" replaced by U+00A6.
  static wxString CleanStyleName(const wxString& name);

  // The controls (null before the window is created), for callers and tests.
  wxChoice* GetStateChoice() const { return m_stateChoice; }
  wxTextCtrl* GetNameText() const { return m_nameText; }
  wxColourPicker* GetColorPicker() const { return m_colorPicker; }
  wxColourPicker* GetBackgroundPicker() const { return m_backgroundPicker; }
  wxColourPicker* GetShadowColorPicker() const { return m_shadowColorPicker; }
  wxGenericStaticText* GetPreviewSample(int state) const {
    return state >= 0 && state < kHyperLinkStateCount ? m_preview[state] : nullptr;
  }
  wxCheckBox* GetBoldCheck() const { return m_boldCheck; }
  wxCheckBox* GetItalicCheck() const { return m_italicCheck; }
  wxCheckBox* GetUnderlineCheck() const { return m_underlineCheck; }
  wxSpinCtrl* GetBlurSpin() const { return m_blurSpin; }
  wxSpinCtrl* GetOffsetXSpin() const { return m_offsetXSpin; }
  wxSpinCtrl* GetOffsetYSpin() const { return m_offsetYSpin; }
  wxSpinCtrl* GetDurationSpin() const { return m_durationSpin; }
  wxChoice* GetTransitionChoice() const { return m_transitionChoice; }
  wxChoice* GetTimingChoice() const { return m_timingChoice; }
  wxTextCtrl* GetLineWidthText() const { return m_lineWidthText; }

  wxString m_styleName;  // the caller sets it before showing, reads it after OK
  CHyperLinkStyle m_style;
  bool m_isBold = false;        // "Bold" of the shown state
  bool m_isItalic = false;      // "Italic" of the shown state
  bool m_isUnderlined = false;  // "Underline" of the shown state

 private:
  void Init();
  void CreateControls();

  void OnStateSelected(wxCommandEvent& event);
  void OnPreviewLeftDown(wxMouseEvent& event);
  void OnBold(wxCommandEvent& event);
  void OnUnderline(wxCommandEvent& event);
  void OnItalic(wxCommandEvent& event);
  void OnColor(wxColourPickerEventEx& event);
  void OnBackground(wxColourPickerEventEx& event);
  void OnTransparent(wxCommandEvent& event);
  void OnShadowColor(wxColourPickerEventEx& event);
  void OnBlur(wxSpinEvent& event);
  void OnOffsetX(wxSpinEvent& event);
  void OnOffsetY(wxSpinEvent& event);
  void OnDuration(wxSpinEvent& event);
  void OnTransition(wxCommandEvent& event);
  void OnTiming(wxCommandEvent& event);
  void OnLineWidth(wxCommandEvent& event);
  void OnCustomCss(wxCommandEvent& event);

  wxChoice* m_stateChoice = nullptr;
  wxTextCtrl* m_nameText = nullptr;
  wxColourPicker* m_colorPicker = nullptr;
  wxColourPicker* m_backgroundPicker = nullptr;
  wxColourPicker* m_shadowColorPicker = nullptr;
  // Drawn by the program itself, so that a click on a sample reaches the
  // dialog on every platform.
  wxGenericStaticText* m_preview[kHyperLinkStateCount] = {};
  wxCheckBox* m_boldCheck = nullptr;
  wxCheckBox* m_italicCheck = nullptr;
  wxCheckBox* m_underlineCheck = nullptr;
  wxSpinCtrl* m_blurSpin = nullptr;
  wxSpinCtrl* m_offsetXSpin = nullptr;
  wxSpinCtrl* m_offsetYSpin = nullptr;
  wxSpinCtrl* m_durationSpin = nullptr;
  wxChoice* m_transitionChoice = nullptr;
  wxChoice* m_timingChoice = nullptr;
  wxTextCtrl* m_lineWidthText = nullptr;

  wxDECLARE_DYNAMIC_CLASS(CAddHyperLinkStyleDlg);
  wxDECLARE_EVENT_TABLE();
};
