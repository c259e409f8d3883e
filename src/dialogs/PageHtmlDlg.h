#pragma once
// CPageHtmlDlg ("Page HTML"): the seven blocks of hand-written HTML a page
// carries, one editor tab each, beside a read-only view of the HTML the page
// generates with the blocks merged in at their places (rebuilt on every
// edit). The dialog works on copies: the caller reads GetText() back only when
// ShowModal answers wxID_OK.
//
// EditPageHtml runs the whole command for a page: default layout, generated
// HTML, the dialog, and on OK the blocks written back and the page marked
// modified; the page's breakpoint is restored in every case.

#include "core/LoomPage.h"
#include "dialogs/LoomDialog.h"

#include <wx/intl.h>
#include <wx/string.h>

#include <array>

class CLoomPageItem;
class wxButton;
class wxNotebook;
class wxStyledTextCtrl;
class wxTextCtrl;

class CPageHtmlDlg : public CLoomDialog {
 public:
  // The tabs in the order they stand; each edits the page block of the same
  // row of kTabBlocks.
  enum Tab { kStartOfPage, kHead, kBodyTag, kAfterBody, kBeforeEndBody, kEndOfPage, kHtmlTag, kTabCount };
  static constexpr std::array<int, kTabCount> kTabBlocks = {
      CLoomPage::kHtmlStartOfPage,  CLoomPage::kHtmlHead,          CLoomPage::kBodyTagAttributes,
      CLoomPage::kHtmlAfterBody,    CLoomPage::kHtmlBeforeEndBody, CLoomPage::kHtmlEndOfPage,
      CLoomPage::kHtmlTagAttributes};

  static constexpr int kDialogId = 10145;
  static constexpr int kPreviewId = 11049;
  static constexpr int kNotebookId = 11050;
  static constexpr int kSnippetsId = 11151;
  static constexpr int kWriteCodeId = 11015;
  static constexpr int kFirstEditorId = 11160;  // editor of tab i: kFirstEditorId + i
  static constexpr int kEditSnippetsId = 11000;
  // What a tab adds to the width of its label (the theme's padding and
  // border), as the width of the tab row is reckoned.
  static constexpr int kTabPadding = 32;
  static constexpr long kDefaultStyle =
      wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMAXIMIZE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL;

  CPageHtmlDlg();
  CPageHtmlDlg(wxWindow* parent, wxWindowID id = kDialogId, const wxString& caption = _("Page HTML"),
               const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
               long style = kDefaultStyle);

  // Filled before showing. Blocks are indexed as the page's m_customHtml
  // (CLoomPage::kHtmlHead ...); an index out of range is ignored / reads empty.
  void SetGeneratedHtml(const wxString& html) { m_generatedHtml = html; }
  const wxString& GetGeneratedHtml() const { return m_generatedHtml; }
  void SetText(int block, const wxString& text);
  wxString GetText(int block) const;
  // The tab shown first; out of range counts as 0.
  void SetInitialTab(int tab) { m_initialTab = tab >= 0 && tab < kTabCount ? tab : 0; }
  int GetInitialTab() const { return m_initialTab; }

  bool Show(bool show = true) override;
  bool TransferDataToWindow() override;
  bool TransferDataFromWindow() override;

  // Rebuilds the view from the generated HTML and the editors' texts.
  void UpdatePreview();
  // Inserts the text at the caret of the selected tab's editor.
  bool InsertCode(const wxString& code);

  wxNotebook* GetNotebook() const { return m_notebook; }
  wxTextCtrl* GetEditor(int tab) const { return tab >= 0 && tab < kTabCount ? m_editors[tab] : nullptr; }
  wxStyledTextCtrl* GetPreview() const { return m_preview; }

  // The generated HTML with the blocks (indexed as the page's) merged in:
  // start of page first, end of page last, the html-tag and body-tag
  // attributes inside those opening tags, head HTML before "</head>", the
  // after-body HTML right after the body tag and the before-end-body HTML right
  // before "</body>". Places are found in the generated HTML alone, so a block
  // holding tags cannot move another block. A place the HTML lacks takes no
  // block.
  static wxString BuildPreview(const wxString& generated,
                               const std::array<wxString, CLoomPage::kHtmlBlockCount>& blocks);

  // The page's document as the page generator writes it, without the page's
  // own custom blocks (the preview puts them in) and without writing any
  // file; turned into XHTML for an XHTML page. The page is generated as it
  // stands: the caller switches it to its default layout first.
  static wxString GeneratePageText(CLoomPage& page);
  // The HTML with every tag that directly follows another on a line of its
  // own, "<php>" and "</php>" turned into "<?php" and "?>".
  static void FormatHtml(wxString& out, const wxString& html);

 private:
  void CreateControls();
  void OnTextChanged(wxCommandEvent& event);
  void OnSnippets(wxCommandEvent& event);

  bool m_busy = false;
  wxString m_generatedHtml;
  std::array<wxString, CLoomPage::kHtmlBlockCount> m_texts;
  int m_initialTab = 0;
  wxNotebook* m_notebook = nullptr;
  std::array<wxTextCtrl*, kTabCount> m_editors{};
  wxStyledTextCtrl* m_preview = nullptr;
  wxButton* m_snippetsButton = nullptr;

  wxDECLARE_DYNAMIC_CLASS(CPageHtmlDlg);
  wxDECLARE_EVENT_TABLE();
};

// The "Page HTML" command for a page: switches it to its default layout,
// shows the dialog over `parent` (the application's top window when null) on
// the page's Page-HTML tab with the generated HTML (reformatted for an XHTML
// page), and on OK copies the blocks back and marks the page modified (no undo
// step). The page returns to the breakpoint it showed in every case. True on
// OK.
bool EditPageHtml(CLoomPage& page, wxWindow* parent = nullptr);
