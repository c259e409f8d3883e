#pragma once
// CStyleManagerDlg: the "General Styles" page of the Style Manager — the
// site's named styles by name, with Add, Edit, Copy, Remove, CSS import and
// export, and a preview of the selected style. The page edits working copies:
// LoadStyles copies the document's styles in, StoreStyles (called only after
// the Style Manager's OK) replaces the document's list with clones of the
// rows. The preview never points at a style that is no longer a row's.
//
// wxPreviewStyle: the sample text painted with a style's background, border,
// colours and font.

#include "generator/StylesCss.h"

#include "dialogs/LoomDialog.h"

#include <wx/panel.h>
#include <wx/stattext.h>

class CLoomDoc;
class CStyle;
class wxListCtrl;
class wxListEvent;

class wxPreviewStyle : public wxStaticText {
 public:
  wxPreviewStyle() = default;
  wxPreviewStyle(wxWindow* parent, wxWindowID id, const wxString& label,
                 const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0,
                 const wxString& name = wxASCII_STR(wxStaticTextNameStr));

  void SetPreviewStyle(CStyle* style) { m_style = style; }
  CStyle* GetPreviewStyle() const { return m_style; }

 private:
  void OnPaint(wxPaintEvent& event);
  void OnEraseBackground(wxEraseEvent& event);

  CStyle* m_style = nullptr;  // not owned

  wxDECLARE_EVENT_TABLE();
};

class CStyleManagerDlg : public CLoomPanel {
 public:
  static constexpr int kListId = 11072;
  static constexpr int kAddId = 11151;
  static constexpr int kEditId = 11000;
  static constexpr int kCopyId = 11107;
  static constexpr int kRemoveId = 11152;
  static constexpr int kImportId = 11014;
  static constexpr int kExportId = 11015;
  static constexpr int kPreviewId = 11056;
  static constexpr int kEditorId = 10000;

  CStyleManagerDlg() = default;
  CStyleManagerDlg(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                   const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
  bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
              const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
  ~CStyleManagerDlg() override;

  // Set by the caller before LoadStyles; its named-style list is read and,
  // by StoreStyles, replaced.
  CLoomDoc* m_document = nullptr;

  void LoadStyles();
  void StoreStyles();
  // Shows the style of row `row` in the preview; -1 (or a row that does not
  // exist) shows none.
  void UpdatePreview(long row);

  // The style entry editor: edits the style in place and answers true on OK.
  // The built-in one (EditStyleInDialog) is a small modal dialog; tests and
  // the full editor install their own as CDialogHooks::styleEditor (nullptr:
  // the built-in one).
  using StyleEditor = bool (*)(wxWindow* parent, CStyle& style, const wxString& title);
  static bool EditStyleInDialog(wxWindow* parent, CStyle& style, const wxString& title);

  // The first "style%d" name (n = 1, 2, ...) that no row has, ignoring case.
  wxString MakeNewStyleName() const;

  // The commands (also reached through the buttons).
  void Add();
  void Edit();
  void Copy();
  void Remove();
  // Import and export through a given path (the buttons ask for it first).
  bool ImportFrom(const wxString& path);
  bool ExportTo(const wxString& path) const;

  wxListCtrl* GetList() const { return m_list; }
  wxPreviewStyle* GetPreview() const { return m_preview; }
  const CStyleRows& GetRows() const { return m_rows; }
  // The selected row, or -1.
  long GetSelectedRow() const;

 private:
  void CreateControls();
  void AppendRow(std::unique_ptr<CStyle> style);
  void SelectOnly(long row);
  void AddFrom(const CStyle& start);
  void OnAdd(wxCommandEvent& event);
  void OnEdit(wxCommandEvent& event);
  void OnCopy(wxCommandEvent& event);
  void OnRemove(wxCommandEvent& event);
  void OnImport(wxCommandEvent& event);
  void OnExport(wxCommandEvent& event);
  void OnSelected(wxListEvent& event);
  void OnDoubleClick(wxMouseEvent& event);
  // The background of the previewed page (not the theme's).
  wxColour PanelBackground() const;

  wxPreviewStyle* m_preview = nullptr;
  wxListCtrl* m_list = nullptr;
  // The row styles, in row order (row i shows m_rows[i]'s name).
  CStyleRows m_rows;

  wxDECLARE_DYNAMIC_CLASS(CStyleManagerDlg);
  wxDECLARE_EVENT_TABLE();
};

// The "Style Manager" dialog with its "General Styles" page for the
// document: OK stores the page's styles into the document and answers true;
// Cancel leaves the document as it was.
bool ShowStyleManager(CLoomDoc& doc, wxWindow* parent = nullptr);
