#pragma once
// CLoomDialog: the one base between wxDialog and every dialog of the program.
// It gives the standard Cancel/OK foot row, the control that has the focus
// when the dialog appears, and the final layout (fitted to the sizer, that
// size as the minimum, centred). Subclasses build their controls in code with
// wxSizerFlags and fill and read them in TransferDataToWindow and
// TransferDataFromWindow; a TransferDataFromWindow that answers false keeps
// the dialog open.

#include <wx/dialog.h>
#include <wx/weakref.h>

class wxSizer;

class CLoomDialog : public wxDialog {
 public:
  CLoomDialog() = default;
  CLoomDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos = wxDefaultPosition,
              const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE,
              const wxString& name = wxDialogNameStr);

  // Creates the window. Command events of the dialog's controls stop at the
  // dialog (wxWS_EX_BLOCK_EVENTS), so they never reach the main frame's
  // handlers of the same ids.
  bool Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos = wxDefaultPosition,
              const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE,
              const wxString& name = wxDialogNameStr);

  // The control that takes the focus each time the dialog is shown; none set
  // (or destroyed meanwhile) leaves the framework's choice.
  void SetInitialFocus(wxWindow* window) { m_initialFocus = window; }
  wxWindow* GetInitialFocus() const { return m_initialFocus.get(); }

  bool Show(bool show = true) override;

  // The point size of the code editors of the dialogs (the "FontSizeEditor"
  // preference, 10 until the application sets it from its settings). Values
  // outside 4..72 are ignored.
  static int GetCodeFontSize();
  static void SetCodeFontSize(int points);

 protected:
  // Appends the right-aligned Cancel and OK row to the sizer, OK being the
  // default button. In a horizontal sizer the row lines up after what is
  // already there (add a stretch spacer first to push it to the right).
  void AddOkCancelButtons(wxSizer* sizer, int flags = wxALL);

  // Installs the top sizer, sizes the dialog to what the sizer needs, makes
  // that the minimum size and centres the dialog on both axes.
  void FinishLayout(wxSizer* top);

 private:
  wxWeakRef<wxWindow> m_initialFocus;

  wxDECLARE_DYNAMIC_CLASS(CLoomDialog);
};
