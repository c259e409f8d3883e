#include "dialogs/PageHtmlDlg.h"

#include "core/LoomDoc.h"
#include "core/LoomObject.h"
#include "core/LoomPage.h"
#include "core/LoomView.h"
#include "generator/HtmlGenerator.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/stc/stc.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <vector>

// ---- The page's markup as the dialog shows it ----------------------------------------

wxString CPageHtmlDlg::GeneratePageText(CLoomPage& page) {
  CHtmlGenerator generator;
  CLoomDoc* doc = page.GetDocument();
  if (doc) {
    doc->FillGenerator(&page, generator);
    generator.m_doc = doc;
    generator.m_view = dynamic_cast<CLoomView*>(doc->GetFirstView());
  }
  // The dialog shows the page's own blocks from its editors.
  for (wxString* code : {&generator.m_codeStartOfPage, &generator.m_codeHead, &generator.m_codeInsideBody,
                         &generator.m_codeAfterBody, &generator.m_codeBeforeBodyEnd,
                         &generator.m_codeEndOfPage, &generator.m_codeInsideHtml})
    code->clear();
  CLoomObjectList objects;
  for (size_t i = 0; i < page.GetObjectCount(); ++i) objects.push_back(page.GetObject(i));
  wxString html = generator.GetPageHtml(page.GetPageItem(), objects, wxString());
  if (page.m_documentType == 2) html = CHtmlGenerator::FormatHtml(html);
  return html;
}

void CPageHtmlDlg::FormatHtml(wxString& out, const wxString& html) {
  wxString text = html;
  text.Replace("<php>", "<?php");
  text.Replace("</php>", "?>");
  out.clear();
  out.reserve(text.length() + text.length() / 8);
  for (size_t i = 0; i < text.length(); ++i) {
    const wxUniChar c = text[i];
    out << c;
    if (c == '>' && i + 1 < text.length() && text[i + 1] == '<') out << "\r\n";
  }
}

// ---- CPageHtmlDlg ---------------------------------------------------------------

wxIMPLEMENT_DYNAMIC_CLASS(CPageHtmlDlg, CLoomDialog);

wxBEGIN_EVENT_TABLE(CPageHtmlDlg, CLoomDialog)
  EVT_BUTTON(CPageHtmlDlg::kSnippetsId, CPageHtmlDlg::OnSnippets)
wxEND_EVENT_TABLE()

namespace {
const char* TabLabel(int tab) {
  static const char* const kLabels[] = {"Start of Page",    "Between <head></head> tags", "Inside <body> tag",
                                        "After <body> tag", "Before </body> tag",         "End of Page",
                                        "Inside <html> tag"};
  return kLabels[tab];
}

// Position of the closing ">" of the first opening tag `name` ("<html",
// "<body") in the lower-cased text, or npos.
size_t FindTagEnd(const wxString& lower, const wxString& name) {
  size_t from = 0;
  while (true) {
    const size_t at = lower.find(name, from);
    if (at == wxString::npos) return wxString::npos;
    const size_t after = at + name.length();
    // "<html" must not match "<htmlfoo"; "<body" must not match "<bodyx".
    if (after < lower.length()) {
      const wxUniChar c = lower[after];
      if (c == '>' || c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '/')
        return lower.find('>', after);
    }
    from = after;
  }
}

}  // namespace

wxString CPageHtmlDlg::BuildPreview(const wxString& generated,
                                    const std::array<wxString, CLoomPage::kHtmlBlockCount>& blocks) {
  const wxString lower = generated.Lower();
  struct Insertion {
    size_t pos;
    int order;  // among insertions at one place, lower goes first
    wxString text;
  };
  std::vector<Insertion> insertions;
  auto add = [&](size_t pos, int order, const wxString& text) {
    if (pos != wxString::npos && !text.empty()) insertions.push_back({pos, order, text});
  };
  add(0, 0, blocks[CLoomPage::kHtmlStartOfPage]);
  const size_t htmlEnd = FindTagEnd(lower, "<html");
  if (htmlEnd != wxString::npos) add(htmlEnd, 1, " " + blocks[CLoomPage::kHtmlTagAttributes]);
  const size_t headClose = lower.find("</head>");
  if (!blocks[CLoomPage::kHtmlHead].empty()) add(headClose, 2, blocks[CLoomPage::kHtmlHead] + "\r\n");
  const size_t bodyEnd = FindTagEnd(lower, "<body");
  if (bodyEnd != wxString::npos) {
    if (!blocks[CLoomPage::kBodyTagAttributes].empty())
      add(bodyEnd, 3, " " + blocks[CLoomPage::kBodyTagAttributes]);
    if (!blocks[CLoomPage::kHtmlAfterBody].empty())
      add(bodyEnd + 1, 4, "\r\n" + blocks[CLoomPage::kHtmlAfterBody]);
  }
  const size_t bodyClose = lower.rfind("</body>");
  if (!blocks[CLoomPage::kHtmlBeforeEndBody].empty())
    add(bodyClose, 5, blocks[CLoomPage::kHtmlBeforeEndBody] + "\r\n");
  add(generated.length(), 6, blocks[CLoomPage::kHtmlEndOfPage]);
  if (htmlEnd != wxString::npos && blocks[CLoomPage::kHtmlTagAttributes].empty())
    insertions.erase(
        std::remove_if(insertions.begin(), insertions.end(), [](const Insertion& i) { return i.order == 1; }),
        insertions.end());

  // Insert from the back so that every position still points into the
  // generated text.
  std::stable_sort(insertions.begin(), insertions.end(), [](const Insertion& a, const Insertion& b) {
    return a.pos != b.pos ? a.pos > b.pos : a.order > b.order;
  });
  wxString result = generated;
  for (const Insertion& i : insertions) result.insert(i.pos, i.text);
  return result;
}

CPageHtmlDlg::CPageHtmlDlg() = default;

CPageHtmlDlg::CPageHtmlDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                           const wxSize& size, long style) {
  Create(parent, id, caption, pos, size, style);
  CreateControls();
}

void CPageHtmlDlg::SetText(int block, const wxString& text) {
  if (block >= 0 && block < CLoomPage::kHtmlBlockCount) m_texts[block] = text;
}

wxString CPageHtmlDlg::GetText(int block) const {
  return block >= 0 && block < CLoomPage::kHtmlBlockCount ? m_texts[block] : wxString();
}

void CPageHtmlDlg::CreateControls() {
  auto* top = new wxBoxSizer(wxVERTICAL);
  const wxSizerFlags item = wxSizerFlags().Border(wxALL, 5);

  m_notebook = new wxNotebook(this, kNotebookId, wxDefaultPosition, wxSize(800, 220));
  const wxFont code(GetCodeFontSize(), wxFONTFAMILY_MODERN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL);
  for (int tab = 0; tab < kTabCount; ++tab) {
    auto* editor = new wxTextCtrl(m_notebook, kFirstEditorId + tab, wxString(), wxDefaultPosition,
                                  wxDefaultSize, wxTE_MULTILINE);
    editor->SetFont(code);
    editor->Bind(wxEVT_TEXT, &CPageHtmlDlg::OnTextChanged, this);
    m_notebook->AddPage(editor, wxGetTranslation(TabLabel(tab)));
    m_editors[tab] = editor;
  }
  // Every tab shows: the book is at least as wide as its tab row (each tab
  // its label plus the theme's padding), never scrolling tabs out of sight.
  int tabsWidth = 0;
  for (int tab = 0; tab < kTabCount; ++tab)
    tabsWidth += m_notebook->GetTextExtent(m_notebook->GetPageText(tab)).x + FromDIP(kTabPadding);
  m_notebook->SetMinSize(wxSize(std::max(FromDIP(800), tabsWidth + FromDIP(kTabPadding)), FromDIP(220)));
  top->Add(m_notebook, wxSizerFlags(1).Expand().Border(wxALL, 5));

  auto* commands = new wxBoxSizer(wxHORIZONTAL);
  m_snippetsButton = new wxButton(this, kSnippetsId, _("Snippets"));
  commands->Add(m_snippetsButton, item);
  auto* writeCode = new wxButton(this, kWriteCodeId, _("Write code with AI..."));
  writeCode->Enable(false);  // the program has no code assistant
  commands->Add(writeCode, item);
  top->Add(commands);

  top->Add(new wxStaticText(this, wxID_STATIC, _("Generated HTML for this page:")), item);
  m_preview =
      new wxStyledTextCtrl(this, kPreviewId, wxDefaultPosition, FromDIP(wxSize(800, 250)), wxBORDER_THEME);
  m_preview->StyleSetFont(wxSTC_STYLE_DEFAULT, code);
  m_preview->StyleSetBackground(wxSTC_STYLE_DEFAULT, wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
  m_preview->StyleSetForeground(wxSTC_STYLE_DEFAULT, wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
  m_preview->StyleClearAll();
  for (int margin = 0; margin <= 2; ++margin) m_preview->SetMarginWidth(margin, 0);
  m_preview->SetLexer(wxSTC_LEX_HTML);
  m_preview->SetWrapMode(wxSTC_WRAP_WORD);
  m_preview->SetReadOnly(true);
  top->Add(m_preview, wxSizerFlags(1).Expand().Border(wxALL, 5));

  AddOkCancelButtons(top);
  FinishLayout(top);
}

bool CPageHtmlDlg::Show(bool show) {
  if (show) {
    m_busy = true;
    TransferDataToWindow();  // the fill must not rebuild the view half-way
    m_busy = false;
    m_notebook->SetSelection(m_initialTab);
    SetInitialFocus(m_editors[m_initialTab]);
    UpdatePreview();
  }
  return CLoomDialog::Show(show);
}

bool CPageHtmlDlg::TransferDataToWindow() {
  const bool busy = m_busy;
  m_busy = true;
  for (int tab = 0; tab < kTabCount; ++tab) m_editors[tab]->ChangeValue(m_texts[kTabBlocks[tab]]);
  m_busy = busy;
  if (!m_busy) UpdatePreview();
  return CLoomDialog::TransferDataToWindow();
}

bool CPageHtmlDlg::TransferDataFromWindow() {
  if (!CLoomDialog::TransferDataFromWindow()) return false;
  for (int tab = 0; tab < kTabCount; ++tab) m_texts[kTabBlocks[tab]] = m_editors[tab]->GetValue();
  return true;
}

void CPageHtmlDlg::UpdatePreview() {
  if (!m_preview) return;
  std::array<wxString, CLoomPage::kHtmlBlockCount> blocks;
  for (int tab = 0; tab < kTabCount; ++tab) blocks[kTabBlocks[tab]] = m_editors[tab]->GetValue();
  m_preview->SetReadOnly(false);
  m_preview->SetText(BuildPreview(m_generatedHtml, blocks));
  m_preview->SetReadOnly(true);
}

bool CPageHtmlDlg::InsertCode(const wxString& code) {
  const int tab = m_notebook->GetSelection();
  if (tab < 0 || tab >= kTabCount) return false;
  m_editors[tab]->WriteText(code);
  m_editors[tab]->SetFocus();
  return true;
}

void CPageHtmlDlg::OnTextChanged(wxCommandEvent& event) {
  if (!m_busy) UpdatePreview();
  event.Skip();
}

void CPageHtmlDlg::OnSnippets(wxCommandEvent&) {
  // The program keeps no snippet library: the menu is that of an empty
  // library.
  wxMenu menu;
  menu.Append(kEditSnippetsId, _("Edit..."));
  menu.Enable(kEditSnippetsId, false);
  const wxRect button = m_snippetsButton->GetRect();
  GetPopupMenuSelectionFromUser(menu, wxPoint(button.x, button.y + button.height - 1));
}

// ---- The command -------------------------------------------------------------------

bool EditPageHtml(CLoomPage& page, wxWindow* parent) {
  if (!parent && wxTheApp) parent = wxTheApp->GetTopWindow();
  CPageHtmlDlg dlg(parent, CPageHtmlDlg::kDialogId, _("Page HTML"));
  dlg.SetInitialTab(page.m_htmlTab);

  // The generated HTML is that of the default layout.
  const int remembered = page.m_activeBreakpoint;
  page.SelectBreakPoint(-1, 0, false);

  dlg.SetGeneratedHtml(CPageHtmlDlg::GeneratePageText(page));
  for (int block = 0; block < CLoomPage::kHtmlBlockCount; ++block)
    dlg.SetText(block, page.m_customHtml[block]);

  const bool ok = dlg.ShowModal() == wxID_OK;
  if (ok) {
    for (int block = 0; block < CLoomPage::kHtmlBlockCount; ++block)
      page.m_customHtml[block] = dlg.GetText(block);
    if (page.GetDocument())
      page.GetDocument()->SetPageModified(page.GetPageItem());
    else
      page.SetModified(true);
  }
  // Back to the breakpoint shown; the default layout was stored on entering
  // it and is not stored again.
  page.SelectBreakPoint(remembered, 0, false, true);
  return ok;
}
