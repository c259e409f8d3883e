#pragma once
// CStyleManagerSheet ("Style Manager"): the modal property sheet of the
// site's styles — "General Styles" (CStyleManagerDlg) and the registered
// extra pages (see StyleSheetPage.h) in a notebook above the Cancel/OK row.
// The pages work on copies; Store writes every page back into the document,
// which the caller does only after OK.

#include "dialogs/LoomDialog.h"

#include <wx/string.h>

#include <functional>

#include <vector>

class CLoomDoc;
class CStyleManagerDlg;
class CStyleSheetPage;
class wxNotebook;
class wxPanel;
class wxWindow;

// One page the Style Manager offers after "General Styles": how to make it as
// a child of the notebook, its tab title (untranslated) and what it shows.
struct CStyleSheetPageSpec {
  std::function<wxPanel*(wxWindow* notebook)> create;
  wxString title;
  int kind = 0;  // CStyleSheetPage::Kind
};

// The pages after "General Styles", in tab order: "Link Styles", "Gradient
// Styles" and "Mesh Gradients". A page whose panel does not implement
// CStyleSheetPage is left out: its edits could not be written back.
std::vector<CStyleSheetPageSpec>& StyleSheetExtraPages();

class CStyleManagerSheet : public CLoomDialog {
 public:
  // Builds the pages for the document and loads them from it.
  CStyleManagerSheet(wxWindow* parent, CLoomDoc& doc);

  // Writes every page back into the document: the general styles first, then
  // the extra pages in tab order.
  void Store();

  wxNotebook* GetNotebook() const { return m_notebook; }
  CStyleManagerDlg* GetGeneralPage() const { return m_general; }
  const std::vector<CStyleSheetPage*>& GetExtraPages() const { return m_extra; }

 private:
  CLoomDoc& m_doc;
  wxNotebook* m_notebook = nullptr;
  CStyleManagerDlg* m_general = nullptr;
  std::vector<CStyleSheetPage*> m_extra;  // windows owned by the notebook
};
