#pragma once
// CAddGradientDlg ("Add Gradient Style"): the modal editor of one plain
// gradient of the application's catalogue. A name field above the gradient
// bar (CGradientCtrl), on which the user places and colours the stops, and
// four lines of help.
//
// The caller sets m_gradient, calls LoadGradient (the bar gets its own copy),
// shows the dialog modally and, after wxID_OK only, calls StoreGradient and
// reads m_gradient back: the bar's stops with the name typed into the field.
// After Cancel m_gradient still holds what the caller handed in.
//
// Names: the field's text reaches m_gradient through a validator on OK.
// Characters the catalogue file cannot hold (control characters other than
// TAB, CR and LF, which XML 1.0 forbids, and the non-characters U+FFFE and
// U+FFFF) are replaced by a space, and a name holding " [mesh]" is refused
// with the reason shown under the field, since choice lists use that suffix
// to mark mesh gradients and the name would then resolve to a mesh gradient.
// An empty name and one another gradient already has are accepted.

#include "dialogs/LoomDialog.h"
#include "util/GradientColor.h"

#include <wx/string.h>

class CGradientCtrl;
class wxStaticText;
class wxTextCtrl;

class CAddGradientDlg : public CLoomDialog {
 public:
  static constexpr int kDialogId = 10586;
  static constexpr int kNameId = 11004;
  static constexpr int kGradientCtrlId = 10591;
  static constexpr long kDefaultStyle = wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL;

  // An empty record, no window (dynamic creation).
  CAddGradientDlg();
  // An empty record, then Create. An empty caption gives "Add Gradient Style".
  CAddGradientDlg(wxWindow* parent, wxWindowID id = kDialogId, const wxString& caption = wxString(),
                  const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                  long style = kDefaultStyle);
  ~CAddGradientDlg() override;

  // Creates the window (window name "dialog") and its controls, fits the
  // dialog to its content and centres it. Always true.
  bool Create(wxWindow* parent, wxWindowID id = kDialogId, const wxString& caption = wxString(),
              const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
              long style = kDefaultStyle);

  // The bar's record = m_gradient. Call after setting m_gradient, before
  // showing.
  void LoadGradient();
  // m_gradient = the bar's record, keeping m_gradient's own name (the one
  // typed into the field). Call after the modal run ended with wxID_OK.
  void StoreGradient();

  // Validators, then the name check: false (the dialog stays open, the
  // reason shown) for a name that would resolve to a mesh gradient; other
  // unstorable characters are replaced (CleanGradientName).
  bool TransferDataFromWindow() override;

  // The name with every character the catalogue file cannot keep replaced
  // by a space.
  static wxString CleanGradientName(const wxString& name);
  // Whether a plain gradient may carry this name; on refusal `reason` says
  // why (translated).
  static bool CheckGradientName(const wxString& name, wxString* reason = nullptr);

  wxTextCtrl* GetNameCtrl() const { return m_nameCtrl; }
  CGradientCtrl* GetGradientCtrl() const { return m_gradientCtrl; }
  // The line under the name field that says why a name was refused.
  wxStaticText* GetMessageText() const { return m_messageText; }

  // Handed in by the caller, handed back after OK.
  CGradientColor m_gradient;

 private:
  void CreateControls();

  wxTextCtrl* m_nameCtrl = nullptr;
  CGradientCtrl* m_gradientCtrl = nullptr;
  wxStaticText* m_messageText = nullptr;

  wxDECLARE_DYNAMIC_CLASS(CAddGradientDlg);
};
