#pragma once
// CObjectHtmlDlg ("Object HTML"): hand-written code attached to one page
// object — HTML before the object's tag, attributes inside it, HTML after the
// object, CSS declarations added to the tag's style attribute and, for table
// cells or objects that may be wrapped in a link, HTML inside the cell or
// attributes inside the anchor tag. A read-only, syntax-coloured preview shows
// the object's markup with the code in place and is rebuilt on every change.
//
// The dialog works on copies: the caller reads the Get...() texts back only
// when ShowModal answers wxID_OK. A text whose tab was not created keeps the
// text passed in.

#include "core/LoomObject.h"
#include "dialogs/LoomDialog.h"

#include <wx/string.h>

class wxButton;
class wxNotebook;
class wxStyledTextCtrl;
class wxTextCtrl;

class CObjectHtmlDlg : public CLoomDialog {
 public:
  // Where the code goes (see BuildPreview).
  enum Kind {
    kPlainObject = 0,  // before, into and after the first tag
    kTableCell = 2,    // the first tag is the cell's opening tag; cell code follows it
    kLinkable = 3,     // may be wrapped in "<a ...>": anchor first, object tag second
  };

  // Window ids.
  static constexpr int kDialogId = 10145;
  static constexpr int kPreviewId = 11049;
  static constexpr int kNotebookId = 11050;
  static constexpr int kSnippetsId = 11151;
  static constexpr int kWriteCodeId = 11015;
  static constexpr int kBeforeId = 10133;
  static constexpr int kInsideId = 10140;
  static constexpr int kAfterId = 10141;
  static constexpr int kCellOrAnchorId = 10142;
  static constexpr int kStyleId = 11072;
  // Popup menu of the Snippets button: snippet i is kFirstSnippetId + i.
  static constexpr int kFirstSnippetId = 12022;
  static constexpr int kEditSnippetsId = 11000;
  // The style the object's editor opens the dialog with: resizable and
  // maximisable.
  static constexpr long kDefaultStyle = wxDEFAULT_DIALOG_STYLE | wxMAXIMIZE_BOX | wxRESIZE_BORDER;

  CObjectHtmlDlg();
  CObjectHtmlDlg(wxWindow* parent, int kind, const wxString& markup, const wxString& beforeCode,
                 const wxString& insideCode, const wxString& afterCode, const wxString& cellOrAnchorCode,
                 const wxString& customStyle, bool hideTagTabs, wxWindowID id, const wxString& caption,
                 const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                 long style = kDefaultStyle);

  // Rebuilds the preview from the texts. The caller calls it once after
  // construction, before showing the dialog; afterwards every edit does.
  void UpdatePreview();

  // Inserts the text at the caret of the editor of the selected tab and gives
  // that editor the focus (snippets, generated code). False when no tab is
  // selected.
  bool InsertCode(const wxString& code);

  // Sets busy while showing: the initial fill of the editors must neither copy
  // half-filled editors back nor rebuild the preview.
  bool Show(bool show = true) override;
  bool TransferDataToWindow() override;
  bool TransferDataFromWindow() override;

  // The texts (edited ones after OK).
  const wxString& GetBeforeCode() const { return m_beforeCode; }
  const wxString& GetInsideCode() const { return m_insideCode; }
  const wxString& GetAfterCode() const { return m_afterCode; }
  const wxString& GetCellOrAnchorCode() const { return m_cellOrAnchorCode; }
  const wxString& GetCustomStyle() const { return m_customStyle; }
  int GetKind() const { return m_kind; }

  // The controls; an editor whose tab was not created is null.
  wxStyledTextCtrl* GetPreview() const { return m_preview; }
  wxNotebook* GetNotebook() const;
  wxButton* GetSnippetsButton() const { return m_snippetsButton; }
  wxTextCtrl* GetBeforeEditor() const { return m_beforeEditor; }
  wxTextCtrl* GetInsideEditor() const { return m_insideEditor; }
  wxTextCtrl* GetAfterEditor() const { return m_afterEditor; }
  wxTextCtrl* GetCellOrAnchorEditor() const { return m_cellOrAnchorEditor; }
  wxTextCtrl* GetStyleEditor() const { return m_styleEditor; }

  // Removes the absolute-position declarations of the layout placeholders
  // ("left:$LEFT$px;" ... "z-index:$Z_INDEX$") from the markup, in place.
  static void StripPositionDeclarations(wxString& markup);
  // The preview text: the markup (already stripped) with the code put in
  // place for the kind. A kind other than 2 and 3 counts as 0.
  static wxString BuildPreview(int kind, const wxString& markup, const wxString& beforeCode,
                               const wxString& insideCode, const wxString& afterCode,
                               const wxString& cellOrAnchorCode, const wxString& customStyle);

 private:
  void CreateControls();
  void SetupPreview();
  wxTextCtrl* AddEditor(wxNotebook* notebook, int id, const wxString& label);
  void OnTextChanged(wxCommandEvent& event);
  void OnSnippets(wxCommandEvent& event);
  void OnWriteCodeWithAI(wxCommandEvent& event);

  bool m_busy = false;
  wxString m_insideCode;
  wxString m_afterCode;
  wxStyledTextCtrl* m_preview = nullptr;
  wxButton* m_snippetsButton = nullptr;
  wxTextCtrl* m_beforeEditor = nullptr;
  wxTextCtrl* m_insideEditor = nullptr;
  wxTextCtrl* m_afterEditor = nullptr;
  wxTextCtrl* m_cellOrAnchorEditor = nullptr;
  wxTextCtrl* m_styleEditor = nullptr;
  wxString m_markup;
  wxString m_beforeCode;
  bool m_hideTagTabs = false;
  int m_kind = kPlainObject;
  wxString m_cellOrAnchorCode;
  wxString m_customStyle;

  wxDECLARE_DYNAMIC_CLASS(CObjectHtmlDlg);
  wxDECLARE_EVENT_TABLE();
};

// The "Object HTML" dialog as the editor of CLoomObject's custom code
// (CLoomObject::EditCustomHtml, installed by InstallDialogHooks): it runs
// modally over the main window and answers true on OK.
bool RunObjectHtmlEditor(CLoomObject::CustomHtmlTexts& texts);
