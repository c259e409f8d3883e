#include "view/StyleManagerSheet.h"

#include "core/LoomDoc.h"
#include "dialogs/StyleManagerPage.h"
#include "dialogs/StyleSheetPage.h"

#include <wx/intl.h>
#include <wx/log.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>

std::vector<CStyleSheetPageSpec>& StyleSheetExtraPages() {
  static std::vector<CStyleSheetPageSpec> pages = {
      {"CHyperLinkStyleSheetDlg", "Link Styles", CStyleSheetPage::kLinkStyles},
      {"CGradientManagerDlg", "Gradient Styles", CStyleSheetPage::kGradientStyles},
      {"CGradientManagerDlg", "Mesh Gradients", CStyleSheetPage::kMeshGradients},
  };
  return pages;
}

namespace {

// A registered page class made into a page of the notebook, or null when the
// class is unknown, not a panel, or has no write-back.
wxPanel* CreateExtraPage(const wxString& className, wxWindow* notebook, CStyleSheetPage*& page) {
  page = nullptr;
  const wxClassInfo* info = wxClassInfo::FindClass(className);
  if (!info || !info->IsDynamic()) return nullptr;
  wxObject* object = info->CreateObject();
  auto* panel = wxDynamicCast(object, wxPanel);
  if (!panel) {
    delete object;
    return nullptr;
  }
  page = dynamic_cast<CStyleSheetPage*>(panel);
  if (!page) {
    // Edits on a page that cannot write them back would be lost silently.
    wxLogDebug("Style Manager: %s has no write-back; page left out", className);
    delete panel;
    return nullptr;
  }
  if (!panel->Create(notebook, wxID_ANY, wxDefaultPosition, wxDefaultSize)) {
    delete panel;
    page = nullptr;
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
    if (wxPanel* panel = CreateExtraPage(spec.className, m_notebook, page)) {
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
