#pragma once
// CLoomDialog: the one base between wxDialog and every dialog of the program.
// It gives the standard Cancel/OK foot row (OK the default button, at the
// bottom right), the control that has the focus when the dialog appears, the
// keys every dialog shares and the final layout: GNOME-like spacing, fitted
// to the sizer with that size as the minimum, a larger preferred size where
// the content scrolls, always within the screen, centred. Subclasses build
// their controls in code with wxSizerFlags and fill and read them in
// TransferDataToWindow and TransferDataFromWindow; a TransferDataFromWindow
// that answers false keeps the dialog open.
//
// Keys: Escape reaches the dialog from any child. It closes the innermost
// open popup of the dialog (the colour popup) if there is one, else it
// cancels the dialog as its Cancel button does. Enter presses the default
// button, except where the focused control has a use of its own for Enter: a
// multi-line text or code editor, a property grid (Enter commits the cell), a
// list (Enter opens the row), a button, or a control that asks for every key.
//
// CLoomPanel: the base of pages hosted in a dialog (the Style Manager's
// pages). Their command events stop at the page, so they never reach the
// dialog's or the main frame's handlers of the same ids; key events go on to
// the dialog, so Escape and Enter work from inside a page.

#include <wx/dialog.h>
#include <wx/panel.h>
#include <wx/weakref.h>

class wxSizer;
class wxPopupWindow;

class CLoomDialog : public wxDialog {
 public:
  // The spacing of the dialogs, in pixels at 96 dpi.
  static constexpr int kOuterMargin = 12;  // between the dialog's edge and its content
  static constexpr int kRelatedGap = 6;    // between related controls
  static constexpr int kGroupGap = 18;     // between groups, and above the button row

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
  // (or destroyed meanwhile) gives the focus to the first control that takes
  // it, never the Cancel button.
  void SetInitialFocus(wxWindow* window) { m_initialFocus = window; }
  wxWindow* GetInitialFocus() const { return m_initialFocus.get(); }
  // The first shown, enabled control under root that takes the focus (the
  // current page of a book only), skipping Cancel; nullptr when none does.
  static wxWindow* FindFirstFocusable(wxWindow* root);

  bool Show(bool show = true) override;

  // The innermost shown popup window among the dialog's descendants, or
  // nullptr.
  wxPopupWindow* FindOpenPopup() const;
  // Whether Enter with the focus on that window presses the default button.
  static bool EnterPressesDefault(const wxWindow* focus);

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

  // Installs the top sizer with the dialog's spacing (the borders of its
  // items become the related gap, groups the group gap, the outer margin
  // around all), sizes the dialog to what the sizer needs and makes that the
  // minimum size. A preferred size (of the whole dialog) larger than that is
  // taken as far as the screen allows: content that scrolls, such as a long
  // grid, shows a good part of itself. Nothing ends up larger than the
  // screen's work area. Centres the dialog on both axes.
  void FinishLayout(wxSizer* top, const wxSize& preferred = wxDefaultSize);

 private:
  void OnCharHook(wxKeyEvent& event);
  // Sends a click to the button of that id; false when there is no such
  // enabled button.
  bool PressButton(int id);

  wxWeakRef<wxWindow> m_initialFocus;
  wxSizer* m_buttonRow = nullptr;  // the row AddOkCancelButtons made

  wxDECLARE_DYNAMIC_CLASS(CLoomDialog);
};

class CLoomPanel : public wxPanel {
 public:
  CLoomPanel() = default;

 protected:
  // Command events end here (as wxWS_EX_BLOCK_EVENTS would end them), every
  // other propagating event (the key hook) goes on to the parent.
  bool TryAfter(wxEvent& event) override;

  wxDECLARE_DYNAMIC_CLASS(CLoomPanel);
};
