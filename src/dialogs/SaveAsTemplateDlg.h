#pragma once
// CSaveAsTemplateDlg ("Save as Template"): the category and the name under
// which the open site is saved as a template. Categories are folders: the
// first entry ("Default") is the user's "templates" folder itself, every other
// entry a sub-folder of it. The dialog lists the categories and the templates
// of the chosen one, adds categories (creating their folder at once),
// remembers the category listed last under "Category" in the settings and
// asks before an existing template is replaced. It writes no template: the
// caller reads the category and name after wxID_OK and saves the site.
//
// Category and template names become folder and file names, so they must be
// single plain names: "Add category" and OK refuse anything else (a path
// separator, "..", control characters) with a message and keep the dialog
// open, so nothing is ever created or tested outside the templates folder.
// OK also refuses an empty template name, which would save a hidden ".lmrt".

#include "dialogs/LoomDialog.h"

#include <wx/string.h>

class wxChoice;
class wxListBox;
class wxTextCtrl;

class CSaveAsTemplateDlg : public CLoomDialog {
 public:
  enum {
    kCategoryChoiceId = 12101,
    kAddCategoryId,
    kTemplateListId,
    kTemplateNameId,
  };
  // The style the "Save as Template" command opens it with.
  static constexpr long kDefaultStyle = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxTAB_TRAVERSAL;

  // No window (dynamic creation); follow with Create.
  CSaveAsTemplateDlg() = default;
  CSaveAsTemplateDlg(wxWindow* parent, wxWindowID id, const wxString& title,
                     const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                     long style = kDefaultStyle);
  ~CSaveAsTemplateDlg() override = default;

  bool Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos = wxDefaultPosition,
              const wxSize& size = wxDefaultSize, long style = kDefaultStyle);

  // Builds the controls, fills the categories, selects the remembered one and
  // lists its templates.
  void CreateControls();
  // Refills the category choice: "Default", then every folder inside the
  // templates folder (hidden ones too) in the order the file system gives.
  void FillCategories();
  // Stores the selected category under "Category" and lists its templates.
  void FillTemplateList();

  // The user's templates folder ("templates" in the user folder).
  static wxString GetTemplatesFolder();
  // The folder the category entry at `index` stands for; empty when the
  // entry's text is no plain folder name.
  wxString GetCategoryFolder(int index) const;

  // Read after wxID_OK. The category is the selected entry's text (the
  // translated "Default" for the first entry).
  const wxString& GetCategory() const { return m_category; }
  const wxString& GetTemplateName() const { return m_templateName; }
  // Presets the name shown when the dialog is shown.
  void SetTemplateName(const wxString& name) { m_templateName = name; }

  wxChoice* GetCategoryChoice() const { return m_categoryChoice; }
  wxListBox* GetTemplateList() const { return m_templateList; }
  wxTextCtrl* GetNameField() const { return m_nameField; }

  // The settings key of the remembered category, and its default.
  static const char* const kCategoryKey;
  static const char* const kCategoryDefault;

 private:
  void OnCategorySelected(wxCommandEvent& event);
  void OnTemplateSelected(wxCommandEvent& event);
  void OnAddCategory(wxCommandEvent& event);
  void OnOK(wxCommandEvent& event);

  // Shows an error about a refused name; the dialog stays open.
  void ShowRefusal(const wxString& text);

  wxString m_category;
  wxString m_templateName;
  wxListBox* m_templateList = nullptr;
  wxChoice* m_categoryChoice = nullptr;
  wxTextCtrl* m_nameField = nullptr;

  wxDECLARE_DYNAMIC_CLASS(CSaveAsTemplateDlg);
  wxDECLARE_EVENT_TABLE();
};

// The document's "Save as Template" asker (installed by InstallDialogHooks):
// shows this dialog over the given parent (the main frame) and hands back
// category and name on OK.
bool AskSaveAsTemplate(wxWindow* parent, wxString& category, wxString& name);
