#include "dialogs/ObjectHtmlDlg.h"

#include "controls/ColourContext.h"
#include "core/LoomObject.h"
#include "util/TextHelpers.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/stc/stc.h>
#include <wx/textctrl.h>

#include <map>

wxIMPLEMENT_DYNAMIC_CLASS(CObjectHtmlDlg, CLoomDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(CObjectHtmlDlg, CLoomDialog)
  EVT_TEXT(CObjectHtmlDlg::kBeforeId, CObjectHtmlDlg::OnTextChanged)
  EVT_TEXT(CObjectHtmlDlg::kInsideId, CObjectHtmlDlg::OnTextChanged)
  EVT_TEXT(CObjectHtmlDlg::kAfterId, CObjectHtmlDlg::OnTextChanged)
  EVT_TEXT(CObjectHtmlDlg::kCellOrAnchorId, CObjectHtmlDlg::OnTextChanged)
  EVT_TEXT(CObjectHtmlDlg::kStyleId, CObjectHtmlDlg::OnTextChanged)
  EVT_BUTTON(CObjectHtmlDlg::kSnippetsId, CObjectHtmlDlg::OnSnippets)
  EVT_BUTTON(CObjectHtmlDlg::kWriteCodeId, CObjectHtmlDlg::OnWriteCodeWithAI)
wxEND_EVENT_TABLE();
// clang-format on

namespace {
// Head and tail of a text split at the '>' at position p; both empty when
// there is none. With keepBracket the tail starts with the '>' itself.
void SplitAt(const wxString& text, int p, bool keepBracket, wxString& head, wxString& tail) {
  if (p < 0) {
    head.clear();
    tail.clear();
    return;
  }
  head = text.Left(p);
  tail = text.Mid(keepBracket ? p : p + 1);
}

int FirstBracket(const wxString& text) { return FindCharFrom(text, '>', 0); }

// A blank and the code, or nothing for no code.
wxString Attributes(const wxString& code) { return code.empty() ? wxString() : " " + code; }

// The head with the custom style put before the closing quote of its
// style="..." attribute. Without such an attribute the style cannot show.
wxString StyledHead(const wxString& head, const wxString& customStyle) {
  if (customStyle.empty()) return head;
  const size_t s = head.find("style=\"");
  if (s == wxString::npos) return head;
  const int q = FindCharFrom(head, '"', static_cast<int>(s) + 7);
  if (q < 0) return head + customStyle;
  return head.Left(q) + customStyle + head.Mid(q);
}

// Foreground colours of the HTML lexer's styles: style, dark, light.
struct LexerColour {
  int style;
  unsigned char dark[3];
  unsigned char light[3];
};
constexpr LexerColour kLexerColours[] = {
    {wxSTC_H_TAG, {59, 104, 140}, {128, 0, 128}},
    {wxSTC_H_TAGUNKNOWN, {59, 104, 140}, {128, 0, 128}},
    {wxSTC_H_ATTRIBUTE, {255, 255, 255}, {0, 0, 0}},
    {wxSTC_H_ATTRIBUTEUNKNOWN, {255, 255, 255}, {0, 0, 0}},
    {wxSTC_H_DOUBLESTRING, {44, 150, 202}, {0, 0, 255}},
    {wxSTC_H_SINGLESTRING, {44, 150, 202}, {0, 0, 255}},
    {wxSTC_H_COMMENT, {65, 100, 59}, {70, 130, 180}},
    {wxSTC_H_ENTITY, {255, 0, 0}, {255, 0, 0}},
};

// The main window, the parent of the editor dialog.
wxWindow* MainWindow() { return wxTheApp ? wxTheApp->GetTopWindow() : nullptr; }

}  // namespace

bool RunObjectHtmlEditor(CLoomObject::CustomHtmlTexts& texts) {
  CObjectHtmlDlg dialog(MainWindow(), CObjectHtmlDlg::kPlainObject, texts.preview, texts.before, texts.inside,
                        texts.after, wxString(), texts.style, texts.hideElementPages,
                        CObjectHtmlDlg::kDialogId, _("Object HTML"));
  dialog.UpdatePreview();
  if (dialog.ShowModal() != wxID_OK) return false;
  texts.before = dialog.GetBeforeCode();
  texts.inside = dialog.GetInsideCode();
  texts.after = dialog.GetAfterCode();
  texts.style = dialog.GetCustomStyle();
  return true;
}

CObjectHtmlDlg::CObjectHtmlDlg() = default;

CObjectHtmlDlg::CObjectHtmlDlg(wxWindow* parent, int kind, const wxString& markup, const wxString& beforeCode,
                               const wxString& insideCode, const wxString& afterCode,
                               const wxString& cellOrAnchorCode, const wxString& customStyle,
                               bool hideTagTabs, wxWindowID id, const wxString& caption, const wxPoint& pos,
                               const wxSize& size, long style)
    : m_insideCode(insideCode),
      m_afterCode(afterCode),
      m_markup(markup),
      m_beforeCode(beforeCode),
      m_hideTagTabs(hideTagTabs),
      m_kind(kind == kTableCell || kind == kLinkable ? kind : kPlainObject),  // no other kind exists
      m_cellOrAnchorCode(cellOrAnchorCode),
      m_customStyle(customStyle) {
  Create(parent, id, caption, pos, size, style, wxDialogNameStr);
  CreateControls();
}

wxNotebook* CObjectHtmlDlg::GetNotebook() const { return wxDynamicCast(FindWindow(kNotebookId), wxNotebook); }

wxTextCtrl* CObjectHtmlDlg::AddEditor(wxNotebook* notebook, int id, const wxString& label) {
  auto* editor = new wxTextCtrl(notebook, id, wxString(), wxDefaultPosition, wxDefaultSize, wxTE_MULTILINE,
                                wxDefaultValidator, "text");
  editor->SetFont(wxFont(GetCodeFontSize(), wxFONTFAMILY_MODERN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL,
                         false, "Courier New"));
  notebook->AddPage(editor, label);
  return editor;
}

void CObjectHtmlDlg::CreateControls() {
  auto* top = new wxBoxSizer(wxVERTICAL);
  const wxSizerFlags item = wxSizerFlags().Border(wxALL, 5);

  top->Add(new wxStaticText(this, wxID_STATIC, _("Generated HTML for this object:")), item);

  m_preview = new wxStyledTextCtrl(this, kPreviewId, wxDefaultPosition, wxSize(800, 250), wxBORDER_THEME,
                                   "stcwindow");
  SetupPreview();
  top->Add(m_preview, wxSizerFlags(item).Proportion(1).Expand());

  auto* notebook = new wxNotebook(this, kNotebookId);
  const bool linkWrapped = m_kind == kLinkable && m_markup.Contains("<a ");
  m_beforeEditor = AddEditor(notebook, kBeforeId, _("Before Tag"));
  if (m_kind != kPlainObject || !m_hideTagTabs)
    m_insideEditor = AddEditor(notebook, kInsideId, _("Inside Tag"));
  m_afterEditor = AddEditor(notebook, kAfterId, _("After Tag"));
  if (m_kind == kTableCell) {
    m_cellOrAnchorEditor = AddEditor(notebook, kCellOrAnchorId, _("Inside Cell"));
  } else {
    if (m_kind == kLinkable || !m_hideTagTabs)
      m_styleEditor = AddEditor(notebook, kStyleId, _("Custom Style"));
    if (linkWrapped) m_cellOrAnchorEditor = AddEditor(notebook, kCellOrAnchorId, _("Inside Anchor"));
  }
  top->Add(notebook, wxSizerFlags(item).Proportion(1).Expand());

  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  const wxSizerFlags button = wxSizerFlags(item).CentreVertical();
  m_snippetsButton = new wxButton(this, kSnippetsId, _("Snippets"));
  buttons->Add(m_snippetsButton, button);
  auto* writeCode = new wxButton(this, kWriteCodeId, _("Write code with AI..."));
  // The program has no code assistant: the button is shown disabled.
  writeCode->Disable();
  buttons->Add(writeCode, button);
  buttons->AddStretchSpacer();
  AddOkCancelButtons(buttons, 0);
  top->Add(buttons, wxSizerFlags(item).Expand());

  SetInitialFocus(m_beforeEditor);
  FinishLayout(top);
}

void CObjectHtmlDlg::SetupPreview() {
  wxStyledTextCtrl* stc = m_preview;
  const wxFont font(GetCodeFontSize(), wxFONTFAMILY_MODERN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false,
                    wxString());
  stc->StyleSetFont(wxSTC_STYLE_DEFAULT, font);

  stc->SetMarginWidth(0, 0);
  stc->SetMarginType(0, wxSTC_MARGIN_NUMBER);
  stc->SetWrapMode(wxSTC_WRAP_WORD);
  for (int i = 0; i <= 34; ++i) stc->IndicatorSetStyle(i, wxSTC_INDIC_HIDDEN);

  stc->StyleSetBackground(wxSTC_STYLE_DEFAULT, wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
  stc->StyleSetForeground(wxSTC_STYLE_DEFAULT, wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
  stc->StyleClearAll();

  for (int margin = 0; margin <= 2; ++margin) stc->SetMarginWidth(margin, 0);
  stc->SetLexer(wxSTC_LEX_HTML);

  const bool dark = ColourContext().IsDarkMode();
  for (const LexerColour& c : kLexerColours) {
    const unsigned char* rgb = dark ? c.dark : c.light;
    stc->StyleSetForeground(c.style, wxColour(rgb[0], rgb[1], rgb[2]));
  }
  stc->SetReadOnly(true);
}

void CObjectHtmlDlg::StripPositionDeclarations(wxString& markup) {
  static const char* const kDeclarations[] = {"left:$LEFT$px;",     "top:$TOP$px;",
                                              "width:$WIDTH$px;",   "height:$HEIGHT$px;",
                                              "z-index:$Z_INDEX$;", "z-index:$Z_INDEX$"};
  for (const char* declaration : kDeclarations) markup.Replace(declaration, wxString());
}

wxString CObjectHtmlDlg::BuildPreview(int kind, const wxString& markup, const wxString& beforeCode,
                                      const wxString& insideCode, const wxString& afterCode,
                                      const wxString& cellOrAnchorCode, const wxString& customStyle) {
  wxString result;
  result.reserve(markup.length() * 2);
  wxString head, tail;
  const wxString inside = Attributes(insideCode);

  if (kind == kTableCell) {
    SplitAt(markup, FirstBracket(markup), false, head, tail);
    result << beforeCode << head << inside << ">" << cellOrAnchorCode << tail << afterCode;
  } else if (kind == kLinkable && markup.Contains("<a ")) {
    wxString anchorTag, rest;
    SplitAt(markup, FirstBracket(markup), false, anchorTag, rest);
    result << beforeCode << anchorTag << Attributes(cellOrAnchorCode) << ">";
    SplitAt(rest, FirstBracket(rest), false, head, tail);
    result << StyledHead(head, customStyle) << inside << ">" << tail << afterCode;
  } else if (kind == kLinkable) {
    SplitAt(markup, FirstBracket(markup), false, head, tail);
    result << beforeCode << StyledHead(head, customStyle) << inside << ">" << tail << afterCode;
  } else {
    int p = FirstBracket(markup);
    // A leading "<?php ... ?>" block: the code belongs to the tag after it.
    if (p >= 2 && markup[p - 1] == '?') p = FindCharFrom(markup, '>', p + 1);
    SplitAt(markup, p, true, head, tail);
    result << beforeCode << StyledHead(head, customStyle) << inside << tail << afterCode;
  }
  return result;
}

void CObjectHtmlDlg::UpdatePreview() {
  if (!m_preview) return;
  m_preview->Freeze();
  StripPositionDeclarations(m_markup);
  const wxString text = BuildPreview(m_kind, m_markup, m_beforeCode, m_insideCode, m_afterCode,
                                     m_cellOrAnchorCode, m_customStyle);
  m_preview->SetReadOnly(false);
  m_preview->SetText(text);
  m_preview->SetReadOnly(true);
  m_preview->Thaw();
}

bool CObjectHtmlDlg::Show(bool show) {
  const bool wasBusy = m_busy;
  m_busy = true;
  const bool changed = CLoomDialog::Show(show);
  m_busy = wasBusy;
  return changed;
}

bool CObjectHtmlDlg::TransferDataToWindow() {
  const std::pair<wxTextCtrl*, const wxString*> editors[] = {{m_beforeEditor, &m_beforeCode},
                                                             {m_insideEditor, &m_insideCode},
                                                             {m_afterEditor, &m_afterCode},
                                                             {m_cellOrAnchorEditor, &m_cellOrAnchorCode},
                                                             {m_styleEditor, &m_customStyle}};
  for (const auto& [editor, text] : editors)
    if (editor) editor->ChangeValue(*text);
  return CLoomDialog::TransferDataToWindow();
}

bool CObjectHtmlDlg::TransferDataFromWindow() {
  const std::pair<wxTextCtrl*, wxString*> editors[] = {{m_beforeEditor, &m_beforeCode},
                                                       {m_insideEditor, &m_insideCode},
                                                       {m_afterEditor, &m_afterCode},
                                                       {m_cellOrAnchorEditor, &m_cellOrAnchorCode},
                                                       {m_styleEditor, &m_customStyle}};
  for (const auto& [editor, text] : editors)
    if (editor) *text = editor->GetValue();
  return CLoomDialog::TransferDataFromWindow();
}

bool CObjectHtmlDlg::InsertCode(const wxString& code) {
  wxNotebook* notebook = GetNotebook();
  wxWindow* shown = notebook ? notebook->GetCurrentPage() : nullptr;
  for (wxTextCtrl* editor :
       {m_beforeEditor, m_insideEditor, m_afterEditor, m_cellOrAnchorEditor, m_styleEditor}) {
    if (!editor || editor != shown) continue;
    editor->WriteText(code);  // raises the change that rebuilds the preview
    editor->SetFocus();
    return true;
  }
  return false;
}

void CObjectHtmlDlg::OnTextChanged(wxCommandEvent& event) {
  event.Skip();
  if (m_busy) return;
  m_busy = true;
  TransferDataFromWindow();
  UpdatePreview();
  m_busy = false;
}

void CObjectHtmlDlg::OnSnippets(wxCommandEvent&) {
  // The program keeps no snippet library: the menu is that of an empty
  // library, the separator and "Edit...".
  wxMenu menu;
  std::map<wxString, wxString> snippets;
  wxArrayString names;
  menu.AppendSeparator();
  menu.Append(kEditSnippetsId, _("Edit..."));
  menu.Enable(kEditSnippetsId, false);  // there is no snippet list to edit

  const wxRect button = m_snippetsButton->GetRect();
  const int choice = GetPopupMenuSelectionFromUser(menu, wxPoint(button.x, button.y + button.height - 1));
  const int index = choice - kFirstSnippetId;
  if (choice != wxID_NONE && index >= 0 && index < static_cast<int>(names.size()))
    InsertCode(snippets[names[index]]);
}

void CObjectHtmlDlg::OnWriteCodeWithAI(wxCommandEvent&) {
  // The program has no code assistant; its button is always disabled.
}
