#pragma once
// CBreakPointEasyDlg ("Easy Breakpoint"): the simple responsive settings of
// one page object — one device width of the object's own and, for windows up
// to that width, visibility, font size, alignment, columns, margins and
// paddings. The dialog works on a copy of the object's CBreakPointEasy record:
// LoadSettings before showing, SaveSettings only after wxID_OK.
//
// Calling order: construct, LoadSettings, set the five flags, PrepareControls,
// ShowModal; on wxID_OK SaveSettings.
//
// A choice left without a selection (a stored font size missing from the
// list, a stored visibility or column count whose item the flags trimmed
// away) keeps the stored value on OK: pressing OK without choosing never
// changes what the object had.

#include "dialogs/LoomDialog.h"

#include <wx/intl.h>
#include <wx/string.h>

class CBreakPointEasy;
class wxChoice;
class wxComboBox;
class wxStaticText;
class wxTextCtrl;

class CBreakPointEasyDlg : public CLoomDialog {
 public:
  // Window ids.
  static constexpr int kDialogId = 10753;
  static constexpr int kBreakpointId = 11004;
  static constexpr int kVisibilityId = 11079;
  static constexpr int kFontSizeId = 11065;
  static constexpr int kAlignmentId = 10914;
  static constexpr int kColumnsId = 10929;
  static constexpr int kMarginTopId = 10915;
  static constexpr int kMarginRightId = 10916;
  static constexpr int kMarginLeftId = 10917;
  static constexpr int kMarginBottomId = 10918;
  static constexpr int kPaddingTopId = 11088;
  static constexpr int kPaddingRightId = 11158;
  static constexpr int kPaddingLeftId = 11157;
  static constexpr int kPaddingBottomId = 16350;
  static constexpr long kDefaultStyle = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxTAB_TRAVERSAL;

  CBreakPointEasyDlg();
  CBreakPointEasyDlg(wxWindow* parent, wxWindowID id = kDialogId,
                     const wxString& caption = _("Easy Breakpoint"), const wxPoint& pos = wxDefaultPosition,
                     const wxSize& size = wxDefaultSize, long style = kDefaultStyle);
  bool Create(wxWindow* parent, wxWindowID id = kDialogId, const wxString& caption = _("Easy Breakpoint"),
              const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
              long style = kDefaultStyle);

  // Sets every member to its initial value.
  void Init();
  // Copies the record into the members / the members into the record (the
  // record's spare text is neither read nor changed).
  void LoadSettings(const CBreakPointEasy& record);
  void SaveSettings(CBreakPointEasy& record) const;
  // Puts the loaded values into the choices, shows or hides the optional
  // rows, trims the choices by the flags and lays the dialog out again.
  void PrepareControls();

  bool TransferDataToWindow() override;
  bool TransferDataFromWindow() override;

  // Which optional controls appear; set between LoadSettings and
  // PrepareControls.
  bool m_fontSizeOffered = true;
  bool m_alignmentOffered = false;
  bool m_columnsOffered = false;
  bool m_columnsLimited = false;  // only "default" and "1"
  bool m_floatOffered = false;    // keep "float" in the visibility choice

  // The values (after OK, what SaveSettings writes).
  wxString m_breakpoint;
  int m_fontSize = -1;
  int m_alignment = 0;
  int m_visibility = 0;
  int m_columns = 0;
  wxString m_marginTop, m_marginRight, m_marginLeft, m_marginBottom;
  wxString m_paddingTop, m_paddingRight, m_paddingLeft, m_paddingBottom;

  // The controls (not owned).
  wxStaticText* m_fontSizeLabel = nullptr;
  wxStaticText* m_alignmentLabel = nullptr;
  wxStaticText* m_columnsLabel = nullptr;
  wxComboBox* m_breakpointCtrl = nullptr;
  wxChoice* m_fontSizeCtrl = nullptr;
  wxChoice* m_alignmentCtrl = nullptr;
  wxChoice* m_visibilityCtrl = nullptr;
  wxChoice* m_columnsCtrl = nullptr;
  wxTextCtrl* m_marginTopCtrl = nullptr;
  wxTextCtrl* m_marginRightCtrl = nullptr;
  wxTextCtrl* m_marginLeftCtrl = nullptr;
  wxTextCtrl* m_marginBottomCtrl = nullptr;
  wxTextCtrl* m_paddingTopCtrl = nullptr;
  wxTextCtrl* m_paddingRightCtrl = nullptr;
  wxTextCtrl* m_paddingLeftCtrl = nullptr;
  wxTextCtrl* m_paddingBottomCtrl = nullptr;

 private:
  void CreateControls();
  void SelectValues();
  void OnFontSizeChoice(wxCommandEvent& event);

  wxDECLARE_DYNAMIC_CLASS(CBreakPointEasyDlg);
  wxDECLARE_EVENT_TABLE();
};
