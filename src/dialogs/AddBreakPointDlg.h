#pragma once
// CAddBreakPointDlg ("Breakpoint"): the device width and the orientation of
// one breakpoint. The breakpoints editor opens it for Add, Edit and Copy and
// presets the two values for Edit and Copy; the caller reads them back after
// wxID_OK and makes or changes the breakpoint itself.
//
// The width is kept as typed ("768px" stays so); its value is the leading
// decimal number (DeviceWidthFromText). OK refuses a width whose leading
// number is missing, not positive or too large, names the reason in the
// dialog and keeps it open, so no breakpoint of width 0 or below is made.

#include "dialogs/LoomDialog.h"

#include <wx/string.h>

class wxChoice;
class wxComboBox;
class wxStaticText;

class CAddBreakPointDlg : public CLoomDialog {
 public:
  static constexpr int kDialogId = 10752;
  static constexpr int kWidthId = 11004;
  // Caption, system menu, close box, tab traversal; not resizable.
  static constexpr long kDefaultStyle = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL;

  // Members at their defaults, no window (dynamic creation).
  CAddBreakPointDlg();
  CAddBreakPointDlg(wxWindow* parent, bool activationMode, wxWindowID id = kDialogId,
                    const wxString& title = wxString(), const wxPoint& pos = wxDefaultPosition,
                    const wxSize& size = wxDefaultSize, long style = kDefaultStyle);
  CAddBreakPointDlg(wxWindow* parent, wxWindowID id = kDialogId, const wxString& title = wxString(),
                    const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                    long style = kDefaultStyle);
  ~CAddBreakPointDlg() override;

  // Puts the members back to their defaults.
  void Init();
  // Nothing to do; callers call it after construction, before showing.
  void Prepare() {}

  bool TransferDataToWindow() override;
  // False (the dialog stays open) when the width is refused (CheckDeviceWidth).
  bool TransferDataFromWindow() override;

  // The leading decimal number of a width text: leading white space and one
  // sign accepted, reading stops at the first non-digit, 0 when no digit
  // leads. Values beyond the int range are clamped to it.
  static int DeviceWidthFromText(const wxString& text);
  // A width text OK accepts: a leading number from 1 to kMaxDeviceWidth. On
  // refusal `reason` says why (translated).
  static bool CheckDeviceWidth(const wxString& text, wxString* reason = nullptr);
  static constexpr int kMaxDeviceWidth = 1000000;

  // The value of m_deviceWidth.
  int GetDeviceWidthValue() const { return DeviceWidthFromText(m_deviceWidth); }

  wxComboBox* GetWidthCombo() const { return m_widthCombo; }
  wxChoice* GetOrientationChoice() const { return m_orientationChoice; }
  // The line under the controls that names why a width was refused.
  wxStaticText* GetMessageText() const { return m_messageText; }

  // Preset before ShowModal, read after wxID_OK.
  int m_orientation = 0;           // 0 none, 1 landscape, 2 portrait
  wxString m_deviceWidth = "320";  // as typed or picked
  bool m_activationMode = false;   // the caller's value; stored only
  wxString m_spareText;            // no control edits it
  int m_spareNumber = 0;           // unused

 private:
  void CreateControls();

  wxComboBox* m_widthCombo = nullptr;
  wxChoice* m_orientationChoice = nullptr;
  wxStaticText* m_messageText = nullptr;

  wxDECLARE_DYNAMIC_CLASS(CAddBreakPointDlg);
  wxDECLARE_EVENT_TABLE();
};
