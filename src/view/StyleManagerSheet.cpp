#include "view/StyleManagerSheet.h"

#include "core/LoomDoc.h"
#include "dialogs/GradientManagerDlg.h"
#include "dialogs/HyperLinkStyleSheetDlg.h"
#include "dialogs/StyleManagerDlg.h"
#include "dialogs/StyleSheetPage.h"

#include <wx/intl.h>
#include <wx/log.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>

std::vector<CStyleSheetPageSpec>& StyleSheetExtraPages() {
  static std::vector<CStyleSheetPageSpec> pages = {
      {[](wxWindow* notebook) -> wxPanel* { return new CHyperLinkStyleSheetDlg(notebook, wxID_ANY); }, "Link Styles",
       CStyleSheetPage::kLinkStyles},
      {[](wxWindow* notebook) -> wxPanel* { return new CGradientManagerDlg(notebook, wxID_ANY); },
       "Gradient Styles", CStyleSheetPage::kGradientStyles},
      {[](wxWindow* notebook) -> wxPanel* { return new CGradientManagerDlg(notebook, wxID_ANY); },
       "Mesh Gradients", CStyleSheetPage::kMeshGradients},
  };
  return pages;
}

namespace {

// The page made as a child of the notebook, or null when it has no
// write-back (the panel is then destroyed).
wxPanel* CreateExtraPage(const CStyleSheetPageSpec& spec, wxWindow* notebook, CStyleSheetPage*& page) {
  page = nullptr;
  wxPanel* panel = spec.create ? spec.create(notebook) : nullptr;
  if (!panel) return nullptr;
  page = dynamic_cast<CStyleSheetPage*>(panel);
  if (!page) {
    wxLogDebug("Style Manager: page \"%s\" has no write-back; left out", spec.title);
    panel->Destroy();
    return nullptr;
  }
  return panel;
}

}  // namespace

CStyleManagerSheet::CStyleManagerSheet(wxWindow* parent, CLoomDoc& doc)
    : CLoomDialog(parent, wxID_ANY, _("Style Manager"), wxDefaultPosition, wxDefaultSize,
                  wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_doc(doc) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  m_notebook = new wxNotebook(this, wxID_ANY);
  top->Add(m_notebook, wxSizerFlags(1).Expand().Border(wxALL, 5));

  m_general = new CStyleManagerDlg(m_notebook, wxID_ANY, wxDefaultPosition, wxDefaultSize);
  m_notebook->AddPage(m_general, _("General Styles"), true);
  std::vector<std::pair<CStyleSheetPage*, int>> loads;
  for (const CStyleSheetPageSpec& spec : StyleSheetExtraPages()) {
    CStyleSheetPage* page = nullptr;
    if (wxPanel* panel = CreateExtraPage(spec, m_notebook, page)) {
      m_notebook->AddPage(panel, wxGetTranslation(spec.title), false);
      m_extra.push_back(page);
      loads.emplace_back(page, spec.kind);
    }
  }
  const wxColour background = m_notebook->GetThemeBackgroundColour();
  if (background.IsOk())
    for (size_t n = 0; n < m_notebook->GetPageCount(); ++n)
      m_notebook->GetPage(n)->SetBackgroundColour(background);
  m_notebook->SetSelection(0);

  m_general->m_document = &m_doc;
  m_general->LoadStyles();
  for (const auto& [page, kind] : loads) page->LoadSheetStyles(m_doc, kind);

  AddOkCancelButtons(top, wxALL);
  FinishLayout(top);
}

void CStyleManagerSheet::Store() {
  m_general->StoreStyles();
  for (CStyleSheetPage* page : m_extra) page->StoreSheetStyles(m_doc);
}
