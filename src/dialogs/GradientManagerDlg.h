#pragma once
// CGradientManagerDlg: a page of the Style Manager that keeps one of the
// application's two gradient catalogues (plain or mesh) — the gradients by
// name, a preview of the selected one, and Add, Edit, Copy and Remove. The
// page works on its own copies: the Style Manager fills it with copies of the
// application's list, and only after the Style Manager's OK are they written
// to the catalogue file in the user folder and copied back into the
// application (StoreSheetStyles). Plain gradients are edited in
// CAddGradientDlg, mesh gradients in CGradientManagerMeshDlg.
//
// wxPreviewGradientBox: a label-sized box that paints one gradient over its
// whole area (its label is kept but never drawn).

#include "dialogs/StyleSheetPage.h"
#include "util/GradientColor.h"

#include <wx/bitmap.h>
#include "dialogs/LoomDialog.h"

#include <wx/panel.h>
#include <wx/stattext.h>

#include <memory>
#include <vector>

class wxListCtrl;
class wxListEvent;

class wxPreviewGradientBox : public wxStaticText {
 public:
  wxPreviewGradientBox() = default;
  wxPreviewGradientBox(wxWindow* parent, wxWindowID id, const wxString& label,
                       const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                       long style = 0, const wxString& name = wxASCII_STR(wxStaticTextNameStr));

  // A plain drawn window, not a native label: the label text is only stored.
  bool Create(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos = wxDefaultPosition,
              const wxSize& size = wxDefaultSize, long style = 0,
              const wxString& name = wxASCII_STR(wxStaticTextNameStr));

  // The label is stored, never shown (there is no native label to set).
  void SetLabel(const wxString& label) override;
  bool SetFont(const wxFont& font) override;

  // What a paint shows at that size: the gradient over the whole area
  // (white where a gradient without stops paints nothing).
  wxBitmap RenderBitmap(const wxSize& size) const;

  // Set by the owner, who then refreshes the box.
  bool m_mesh = false;
  CGradientColor m_gradient;

 protected:
  wxSize DoGetBestSize() const override;
#ifdef __WXGTK__
  // A native label would take the next control as its mnemonic target; this
  // box has no native label to do that with.
  bool GTKWidgetNeedsMnemonic() const override { return false; }
  void GTKWidgetDoSetMnemonic(GtkWidget*) override {}
#endif

 private:
  void OnPaint(wxPaintEvent& event);
  void OnEraseBackground(wxEraseEvent& event);

  wxDECLARE_DYNAMIC_CLASS(wxPreviewGradientBox);
  wxDECLARE_EVENT_TABLE();
};

class CGradientManagerDlg : public CLoomPanel, public CStyleSheetPage {
 public:
  static constexpr int kListId = 11072;
  static constexpr int kAddId = 11151;
  static constexpr int kEditId = 11000;
  static constexpr int kCopyId = 11107;
  static constexpr int kRemoveId = 11152;
  static constexpr int kPreviewId = 11056;
  static constexpr int kPlainEditorId = 10586;

  CGradientManagerDlg();
  CGradientManagerDlg(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                      const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
  bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
              const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
  ~CGradientManagerDlg() override;

  void Init();
  void CreateControls();

  // Adds one row per record of m_gradients; called once, after m_gradients
  // has been filled. Selects and previews the first row when there is one.
  void FillList();

  // Writes m_gradients to the page's catalogue file in the user folder
  // ("gradients-mesh.dat" on the mesh page, else "gradients.dat") through a
  // temporary file, so a failed write leaves the old file as it was. False
  // with the reason on failure.
  bool SaveGradients(wxString* reason = nullptr);

  // CStyleSheetPage: fills the page with copies of the application's plain
  // (kGradientStyles) or mesh (kMeshGradients) catalogue; the write-back saves
  // the catalogue file and replaces the application's list with copies of the
  // page's records (also when the file could not be written: the edits then
  // last until the program ends).
  void LoadSheetStyles(CLoomDoc& doc, int kind) override;
  void StoreSheetStyles(CLoomDoc& doc) override;

  // The first selected row, or -1.
  long GetSelectedRow() const;

  // The commands behind the buttons.
  void AddGradient(bool copy);

  wxListCtrl* GetList() const { return m_list; }
  wxPreviewGradientBox* GetPreview() const { return m_preview; }

  // Child windows (owned by the framework).
  wxPreviewGradientBox* m_preview = nullptr;
  wxListCtrl* m_list = nullptr;
  // false: the plain catalogue; true: the mesh catalogue. Set before FillList.
  bool m_mesh = false;
  // The page's working copies in catalogue order; row r shows record r.
  std::vector<std::unique_ptr<CGradientColor>> m_gradients;

 private:
  // The preview shows a copy of record r (an empty gradient when r is out of
  // range) and is repainted.
  void ShowRecord(long row);
  // Deselects every row, then selects, focuses and scrolls to `row`.
  void SelectOnly(long row);
  // Runs the page's editor (plain or mesh) on `gradient` with the title;
  // true and the edited record in `gradient` after OK.
  bool RunEditor(CGradientColor& gradient, const wxString& title);

  void OnAdd(wxCommandEvent& event);
  void OnEdit(wxCommandEvent& event);
  void OnCopy(wxCommandEvent& event);
  void OnRemove(wxCommandEvent& event);
  void OnListSelected(wxListEvent& event);
  void OnListDeleteItem(wxListEvent& event);
  void OnListDoubleClick(wxMouseEvent& event);

  wxDECLARE_DYNAMIC_CLASS(CGradientManagerDlg);
  wxDECLARE_EVENT_TABLE();
};
