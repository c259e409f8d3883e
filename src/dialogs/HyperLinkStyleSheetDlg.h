#pragma once
// CHyperLinkStyleSheetDlg: the "Link Styles" page of the Style Manager — the
// site's hyperlink styles by name, with Add, Edit, Copy and Remove through the
// link style editor, and a sample link that shows the selected style's normal
// and hover look.
//
// The page works on copies: LoadFromDocument copies the document's styles
// into the rows, every edit changes only those copies, and SaveToDocument
// (called by the owner only after the Style Manager ended with OK) replaces
// the document's list with copies of the rows, in row order.

#include "dialogs/StyleSheetPage.h"

#include <wx/colour.h>
#include "dialogs/LoomDialog.h"

#include <wx/panel.h>

#include <memory>
#include <vector>

class CHyperLinkStyle;
class CLoomDoc;
class wxGenericHyperlinkCtrl;
class wxListCtrl;
class wxListEvent;

class CHyperLinkStyleSheetDlg : public CLoomPanel, public CStyleSheetPage {
 public:
  static constexpr int kListId = 11190;
  static constexpr int kAddId = 11191;
  static constexpr int kEditId = 11192;
  static constexpr int kCopyId = 11193;
  static constexpr int kRemoveId = 11194;
  static constexpr int kPreviewId = 11195;

  // The address the sample link shows (it has no text of its own).
  static const wxString kSampleAddress;

  // Creates no window; the class registry's factory uses it.
  CHyperLinkStyleSheetDlg() = default;
  CHyperLinkStyleSheetDlg(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                          const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
  bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
              const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
  ~CHyperLinkStyleSheetDlg() override;

  // The document whose hyperlink-style list is loaded and saved; not owned.
  CLoomDoc* m_doc = nullptr;

  // Appends one row per style of m_doc's list (copies) and selects the first.
  void LoadFromDocument();
  // Replaces m_doc's list with copies of the rows' styles, in row order.
  void SaveToDocument();

  // CStyleSheetPage
  void LoadSheetStyles(CLoomDoc& doc, int kind) override;
  void StoreSheetStyles(CLoomDoc& doc) override;

  // Runs the editor for a new style ("&Add...", copy false) or for a copy of
  // the selected one ("&Copy...", copy true); OK appends and selects the row.
  void AddStyle(bool copy);
  // Shows row `row`'s style in the sample link (nothing for a row that does
  // not exist).
  void UpdatePreview(long row);
  // The first "style%d" name (n = 1, 2, ...) that no row has, ignoring case.
  wxString MakeNewStyleName() const;

  wxListCtrl* GetList() const { return m_list; }
  wxGenericHyperlinkCtrl* GetPreview() const { return m_preview; }
  long GetRowCount() const { return static_cast<long>(m_rows.size()); }
  // The style of row `row`, or null outside the rows.
  CHyperLinkStyle* GetRowStyle(long row) const;
  // The selected row, or -1.
  long GetSelectedRow() const;
  // The sample link's background when no style gives one: the page's.
  wxColour DefaultSampleBackground() const;

 private:
  void CreateControls();
  void AppendRow(const CHyperLinkStyle& style, const wxString& name);
  void SelectOnly(long row);
  void ResetPreview();
  void EditRow(long row);

  void OnAdd(wxCommandEvent& event);
  void OnEdit(wxCommandEvent& event);
  void OnCopy(wxCommandEvent& event);
  void OnRemove(wxCommandEvent& event);
  void OnSelected(wxListEvent& event);
  void OnActivated(wxListEvent& event);  // a double-click (or Enter) on a row

  wxListCtrl* m_list = nullptr;  // owned by the window tree
  // The sample link; the generic control, since the native one ignores
  // the colours it is given.
  wxGenericHyperlinkCtrl* m_preview = nullptr;  // owned by the window tree
  wxPanel* m_previewStrip = nullptr;             // the page-coloured strip under it
  // The rows' styles, in row order; each row's item data points at its entry.
  std::vector<std::unique_ptr<CHyperLinkStyle>> m_rows;

  wxDECLARE_DYNAMIC_CLASS(CHyperLinkStyleSheetDlg);
  wxDECLARE_EVENT_TABLE();
};
