#pragma once
// CEditBreakPointsDlg ("Manage Breakpoints"): the list of a page's (or a
// named style's) responsive breakpoints — add, edit, copy, remove and reorder
// them, and choose whether they activate below or above their device width.
//
// The dialog edits a working list of breakpoint copies that it owns. The
// caller sets the activation mode, appends clones of its breakpoints, calls
// FillList once and shows the dialog; after wxID_OK it calls Prepare and takes
// the mode and copies of the working list back. A cancelled dialog changes
// nothing of the caller's. EditBreakPoints does that round trip.
//
// Row i of the list shows breakpoint i of the working list; the rows hold the
// width text as typed, the breakpoints its value.

#include "core/BreakPoint.h"
#include "dialogs/LoomDialog.h"

#include <wx/string.h>

#include <memory>
#include <vector>

class wxListCtrl;
class wxListEvent;
class wxPanel;
class wxRadioButton;

// "none", "landscape", "portrait" for 0, 1, 2 (not translated); empty for any
// other value. The breakpoint menu, bar and canvas label breakpoints with it.
wxString GetOrientationName(int orientation);
// The inverse: "landscape" 1, "portrait" 2, any other text 0 (exact).
int GetOrientationFromName(const wxString& name);

class CEditBreakPointsDlg : public CLoomDialog {
 public:
  static constexpr int kDialogId = 10764;
  static constexpr int kListId = 11084;
  static constexpr int kAddId = 11151;
  static constexpr int kEditId = 11000;
  static constexpr int kCopyId = 11107;
  static constexpr int kRemoveId = 11152;
  static constexpr int kRemoveAllId = 11053;
  static constexpr int kMoveUpId = 11054;
  static constexpr int kMoveDownId = 11055;
  static constexpr int kSmallerThanId = 11033;
  static constexpr int kLargerThanId = 11034;
  static constexpr long kDefaultStyle = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxTAB_TRAVERSAL;

  CEditBreakPointsDlg() = default;
  CEditBreakPointsDlg(wxWindow* parent, wxWindowID id = kDialogId, const wxString& title = wxString(),
                      const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(300, 181),
                      long style = kDefaultStyle);
  bool Create(wxWindow* parent, wxWindowID id = kDialogId, const wxString& title = wxString(),
              const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(300, 181),
              long style = kDefaultStyle);
  ~CEditBreakPointsDlg() override;

  // Inserts the two columns and one row per breakpoint; call once, after the
  // working list is filled, before showing.
  void FillList();
  // Nothing to do; callers call it after wxID_OK, before reading back.
  void Prepare() {}

  // Appends clones of the breakpoints to the working list / copies of the
  // working list, in order.
  void AppendBreakPoints(const CBreakPointList& breakpoints);
  CBreakPointList GetBreakPoints() const;

  // Runs the dialog on copies of the breakpoints and the mode and writes both
  // back only when the user presses OK. True on OK.
  static bool EditBreakPoints(wxWindow* parent, CBreakPointList& breakpoints, bool& largerThan,
                              const wxString& title = wxString());

  bool TransferDataToWindow() override;
  bool TransferDataFromWindow() override;

  // The first selected row, or -1.
  long GetSelectedRow() const;

  wxListCtrl* GetList() const { return m_list; }
  wxRadioButton* GetSmallerThanButton() const { return m_smallerThan; }
  wxRadioButton* GetLargerThanButton() const { return m_largerThan; }
  // The window the named-style editor hides before showing the dialog (named
  // styles have no activation mode): the panel of the two radio buttons.
  wxPanel* GetActivationPanel() const { return m_activationPanel; }

  bool m_activationMode = false;  // true: larger-than mode
  std::vector<std::unique_ptr<CBreakPoint>> m_breakpoints;

 private:
  void CreateControls();
  // Shows the add-breakpoint dialog, preset when `preset` (from row `row`);
  // true on OK with the entered texts in width/orientation.
  bool AskBreakPoint(long row, wxString& width, int& orientation);
  void SwapRows(long a, long b);

  void OnAdd(wxCommandEvent& event);
  void OnEdit(wxCommandEvent& event);
  void OnCopy(wxCommandEvent& event);
  void OnRemove(wxCommandEvent& event);
  void OnRemoveAll(wxCommandEvent& event);
  void OnMoveUp(wxCommandEvent& event);
  void OnMoveDown(wxCommandEvent& event);
  void OnUpdateMoveUp(wxUpdateUIEvent& event);
  void OnUpdateMoveDown(wxUpdateUIEvent& event);
  void OnListActivated(wxListEvent& event);
  // Edit, Copy and Remove act on the selected row: enabled only with one.
  void OnUpdateNeedsRow(wxUpdateUIEvent& event);

  wxListCtrl* m_list = nullptr;
  wxPanel* m_activationPanel = nullptr;
  wxRadioButton* m_smallerThan = nullptr;
  wxRadioButton* m_largerThan = nullptr;

  wxDECLARE_DYNAMIC_CLASS(CEditBreakPointsDlg);
  wxDECLARE_EVENT_TABLE();
};
