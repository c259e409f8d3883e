#include "dialogs/SaveAsTemplateDlg.h"

// The generic message box needs its base declared first.
#include <wx/msgdlg.h>

#include <wx/generic/msgdlgg.h>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/config.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/listbox.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/textdlg.h>
#include <wx/valgen.h>

#include "core/SiteTemplate.h"
#include "util/Files.h"
#include "util/LoomAppServices.h"

wxIMPLEMENT_DYNAMIC_CLASS(CSaveAsTemplateDlg, CLoomDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(CSaveAsTemplateDlg, CLoomDialog)
  EVT_CHOICE(CSaveAsTemplateDlg::kCategoryChoiceId, CSaveAsTemplateDlg::OnCategorySelected)
  EVT_BUTTON(CSaveAsTemplateDlg::kAddCategoryId, CSaveAsTemplateDlg::OnAddCategory)
  EVT_LISTBOX(CSaveAsTemplateDlg::kTemplateListId, CSaveAsTemplateDlg::OnTemplateSelected)
  EVT_BUTTON(wxID_OK, CSaveAsTemplateDlg::OnOK)
wxEND_EVENT_TABLE()
// clang-format on

const char* const CSaveAsTemplateDlg::kCategoryKey = "/Category";
const char* const CSaveAsTemplateDlg::kCategoryDefault = "lmr13";

namespace {

// Questions and refusals use the generic message box: it is an ordinary
// modal dialog of this program, centred on ours, in every port.
int AskOrTell(wxWindow* parent, const wxString& text, const wxString& caption, long style) {
  wxGenericMessageDialog box(parent, text, caption, style | wxCENTRE);
  return box.ShowModal();
}

}  // namespace

CSaveAsTemplateDlg::CSaveAsTemplateDlg(wxWindow* parent, wxWindowID id, const wxString& title,
                                       const wxPoint& pos, const wxSize& size, long style) {
  Create(parent, id, title, pos, size, style);
}

bool CSaveAsTemplateDlg::Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                const wxSize& size, long style) {
  if (!CLoomDialog::Create(parent, id, title, pos, size, style)) return false;
  CreateControls();
  return true;
}

wxString CSaveAsTemplateDlg::GetTemplatesFolder() {
  return wxFileName(LoomApp().GetUserFolder(), "templates").GetFullPath();
}

wxString CSaveAsTemplateDlg::GetCategoryFolder(int index) const {
  const wxString base = GetTemplatesFolder();
  if (index <= 0 || !m_categoryChoice || index >= static_cast<int>(m_categoryChoice->GetCount())) return base;
  wxString folder;
  if (!SafeJoinPath(base, m_categoryChoice->GetString(index), folder)) return wxString();
  return folder;
}

void CSaveAsTemplateDlg::CreateControls() {
  auto* top = new wxBoxSizer(wxVERTICAL);

  auto* categoryRow = new wxBoxSizer(wxHORIZONTAL);
  top->Add(categoryRow, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxTOP, 5));
  categoryRow->Add(new wxStaticText(this, wxID_STATIC, _("&Save in category:")),
                   wxSizerFlags().Border(wxALL, 5).CentreVertical());
  m_categoryChoice = new wxChoice(this, kCategoryChoiceId);
  categoryRow->Add(m_categoryChoice, wxSizerFlags(1).Border(wxALL, 5).CentreVertical());
  categoryRow->Add(new wxButton(this, kAddCategoryId, _("Add category")),
                   wxSizerFlags().Border(wxALL, 5).CentreVertical());

  auto* listRow = new wxBoxSizer(wxHORIZONTAL);
  top->Add(listRow, wxSizerFlags(1).Expand().Border(wxLEFT | wxRIGHT, 5));
  m_templateList =
      new wxListBox(this, kTemplateListId, wxDefaultPosition, ConvertDialogToPixels(wxSize(300, 200)), 0,
                    nullptr, wxLB_SINGLE | wxLB_SORT | wxSIMPLE_BORDER);
  listRow->Add(m_templateList, wxSizerFlags(1).Expand().Border(wxALL, 5));

  auto* nameRow = new wxBoxSizer(wxHORIZONTAL);
  top->Add(nameRow, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT, 5));
  nameRow->Add(new wxStaticText(this, wxID_STATIC, _("&Template name:")),
               wxSizerFlags().Border(wxALL, 5).CentreVertical());
  m_nameField = new wxTextCtrl(this, kTemplateNameId, wxString());
  m_nameField->SetValidator(wxGenericValidator(&m_templateName));
  nameRow->Add(m_nameField, wxSizerFlags(1).Border(wxALL, 5).CentreVertical());

  AddOkCancelButtons(top, wxALL);

  // The start-up normally makes the folder; a user folder set up otherwise
  // (or emptied meanwhile) gets it here, so "Default" always has its folder.
  MakeDirectory(GetTemplatesFolder());

  FillCategories();
  wxString remembered = kCategoryDefault;
  if (wxConfigBase* config = wxConfigBase::Get(false)) remembered = config->Read(kCategoryKey, remembered);
  int selection = 0;
  for (unsigned i = 0; i < m_categoryChoice->GetCount(); ++i) {
    if (m_categoryChoice->GetString(i).IsSameAs(remembered, false)) {
      selection = static_cast<int>(i);
      break;
    }
  }
  m_categoryChoice->SetSelection(selection);
  FillTemplateList();

  SetInitialFocus(m_nameField);
  FinishLayout(top);
}

void CSaveAsTemplateDlg::FillCategories() {
  m_categoryChoice->Clear();
  m_categoryChoice->Append(_("Default"));
  const wxString base = GetTemplatesFolder();
  if (!wxDirExists(base)) return;
  wxDir dir;
  {
    wxLogNull quiet;
    if (!dir.Open(base)) return;
  }
  wxString name;
  for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_DIRS | wxDIR_FILES | wxDIR_HIDDEN); more;
       more = dir.GetNext(&name)) {
    wxString path;
    if (SafeJoinPath(base, name, path) && wxDirExists(path)) m_categoryChoice->Append(name);
  }
}

void CSaveAsTemplateDlg::FillTemplateList() {
  int index = m_categoryChoice->GetSelection();
  if (index < 0) index = 0;
  m_templateList->Clear();
  if (wxConfigBase* config = wxConfigBase::Get(false)) {
    config->Write(kCategoryKey, m_categoryChoice->GetString(index));
    config->Flush();
  }
  const wxString folder = GetCategoryFolder(index);
  if (folder.empty() || !wxDirExists(folder)) return;
  wxDir dir;
  {
    wxLogNull quiet;
    if (!dir.Open(folder)) return;
  }
  wxString name;
  for (bool more = dir.GetFirst(&name, "*.lmrt", wxDIR_FILES); more; more = dir.GetNext(&name)) {
    wxString path;
    if (SafeJoinPath(folder, name, path) && wxFileExists(path))
      m_templateList->Append(wxFileName(name).GetName());
  }
}

void CSaveAsTemplateDlg::OnCategorySelected(wxCommandEvent&) { FillTemplateList(); }

void CSaveAsTemplateDlg::OnTemplateSelected(wxCommandEvent&) {
  const int selection = m_templateList->GetSelection();
  if (selection == wxNOT_FOUND) return;
  m_templateName = m_templateList->GetString(selection);
  TransferDataToWindow();
}

void CSaveAsTemplateDlg::ShowRefusal(const wxString& text) {
  AskOrTell(this, text, GetTitle(), wxOK | wxICON_ERROR);
}

void CSaveAsTemplateDlg::OnAddCategory(wxCommandEvent&) {
  wxTextEntryDialog ask(this, _("Add Category"), _("Category"), wxString(), wxOK | wxCANCEL | wxCENTRE);
  if (ask.ShowModal() != wxID_OK) return;
  const wxString text = ask.GetValue();
  if (text.empty()) return;
  wxString folder, reason;
  if (!SafeJoinPath(GetTemplatesFolder(), text, folder, &reason)) {
    ShowRefusal(wxString::Format(_("\"%s\" cannot be used as a category name: %s"), text, reason));
    return;
  }
  // Whether the folder could be made shows later: its list stays empty and
  // saving into it reports the file that cannot be written.
  MakeDirectory(folder);
  int index = wxNOT_FOUND;
  for (unsigned i = 0; i < m_categoryChoice->GetCount(); ++i) {
    if (m_categoryChoice->GetString(i) == text) {
      index = static_cast<int>(i);
      break;
    }
  }
  if (index == wxNOT_FOUND) index = m_categoryChoice->Append(text);
  m_categoryChoice->SetSelection(index);
  FillTemplateList();
}

void CSaveAsTemplateDlg::OnOK(wxCommandEvent& event) {
  TransferDataFromWindow();
  int index = m_categoryChoice->GetSelection();
  if (index < 0) index = 0;
  m_category = m_categoryChoice->GetString(index);
  if (m_templateName.empty()) {
    ShowRefusal(_("Please enter a template name."));
    return;
  }

  // The file tested is the one the "Save as Template" command writes for this
  // category and name, so the question guards exactly what is replaced.
  wxString path, reason;
  if (!SiteTemplatePath(GetTemplatesFolder(), m_category, _("Default"), m_templateName, path, &reason)) {
    ShowRefusal(wxString::Format(_("\"%s\" cannot be used as a template name: %s"), m_templateName, reason));
    return;
  }
  if (wxFileExists(path)) {
    const wxString text = wxString::Format(
        _("A template with the name '%s' already exists.\nAre you sure you want to overwrite this template?"),
        m_templateName);
    if (AskOrTell(this, text, _("Save as template"), wxYES_NO | wxICON_WARNING) != wxID_YES) return;
  }
  event.Skip();  // the standard OK handling validates, transfers and ends the dialog
}

bool AskSaveAsTemplate(wxWindow* parent, wxString& category, wxString& name) {
  if (!parent && wxTheApp) parent = wxTheApp->GetTopWindow();
  CSaveAsTemplateDlg dialog(parent, wxID_ANY, _("Save as Template"), wxDefaultPosition, wxDefaultSize,
                            CSaveAsTemplateDlg::kDefaultStyle);
  if (dialog.ShowModal() != wxID_OK) return false;
  category = dialog.GetCategory();
  name = dialog.GetTemplateName();
  return true;
}
