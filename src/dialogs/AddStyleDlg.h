#pragma once
// CAddStyleDlg: the modal editor of one named style and its per-breakpoint
// variants. A breakpoint choice picks what the property grid edits — the
// style's own values ("Default") or one variant, listed by device width — and
// ends with three commands: add a breakpoint, manage the breakpoints, copy
// the shown values to every other variant. Every committed grid change goes
// straight into the variant being edited; the caller copies the named style
// into m_style, calls InitControls (or LoadStyle), shows the dialog and reads
// m_style back after wxID_OK. A row's context menu copies its value to the
// clipboard as text or pastes text into it.

#include "core/Style.h"
#include "dialogs/LoomDialog.h"

#include <wx/string.h>

#include <functional>

class wxChoice;
class wxMenu;
class wxPGProperty;
class wxPropertyGrid;
class wxPropertyGridEvent;

class CAddStyleDlg : public CLoomDialog {
 public:
  static constexpr int kPropertyGridId = 11150;
  static constexpr int kBreakpointChoiceId = 12401;
  static constexpr int kManageBreakpointsId = 10764;
  static constexpr int kAddBreakpointId = 10752;
  static constexpr long kDefaultStyle = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxTAB_TRAVERSAL;

  // No window yet (dynamic creation).
  CAddStyleDlg();
  CAddStyleDlg(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& caption = wxString(),
               const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
               long style = kDefaultStyle);
  ~CAddStyleDlg() override;

  bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& caption = wxString(),
              const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
              long style = kDefaultStyle);

  // Fills the (empty) grid from m_style and lists its variants in the
  // breakpoint choice; call once after m_style is filled.
  void InitControls();
  // The same, under the name the style manager uses.
  void LoadStyle() { InitControls(); }

  // The variant being edited: m_style itself for "Default", else the chosen
  // variant.
  CStyle* GetCurrentStyle();

  // Inserts a breakpoint label after every breakpoint item of a smaller
  // width and before the rest, never before "Default" nor among the three
  // command items; answers the position.
  static int InsertBreakpointItem(wxChoice* choice, const wxString& label);
  // The leading decimal number of a label (0 without one).
  static int LabelValue(const wxString& label);

  // Appends every category and row for the variant to the (empty) grid.
  void FillPropertyGrid(CStyle* variant);

  // The row's value as the grid shows it, onto the clipboard; false when the
  // clipboard cannot be opened.
  bool CopyRowValue(wxPGProperty* row);
  // The clipboard's text into the row, committed as an edit (so it is stored
  // like a typed value); false when the clipboard cannot be opened or holds
  // no text.
  bool PasteRowValue(wxPGProperty* row);

  // Chooses the command of a row's context menu; the default
  // (PopUpMenuChooser) pops the menu up at the mouse. Tests install their own
  // as CDialogHooks::menuChooser (an empty function: the default).
  using MenuChooser = std::function<int(wxWindow& window, wxMenu& menu)>;
  static int PopUpMenuChooser(wxWindow& window, wxMenu& menu);

  wxPropertyGrid* GetPropertyGrid() const { return m_propertyGrid; }
  wxChoice* GetBreakpointChoice() const { return m_breakpointChoice; }
  int GetBreakpoint() const { return m_breakpoint; }

  int m_breakpoint = -1;  // -1: "Default"; else the variant's position in m_style's list
  CStyle m_style;         // the working copy, owning its variants

 private:
  void CreateControls();
  // Deletes the breakpoint items and lists m_style's variants again.
  void ListVariants();
  void RefillGrid();
  void ApplyToAllBreakpoints();
  void ManageBreakpoints();
  void AddBreakpoint();

  void OnSelectBreakpoint(wxCommandEvent& event);
  void OnPropertyRightClick(wxPropertyGridEvent& event);
  void OnPropertyChanged(wxPropertyGridEvent& event);

  wxPropertyGrid* m_propertyGrid = nullptr;
  wxChoice* m_breakpointChoice = nullptr;

  wxDECLARE_DYNAMIC_CLASS(CAddStyleDlg);
  wxDECLARE_EVENT_TABLE();
};
