#include "view/ViewCommands.h"

#include "core/LoomDoc.h"
#include "core/LoomPage.h"
#include "core/LoomView.h"
#include "dialogs/AddBreakPointDlg.h"
#include "dialogs/EditBreakPointsDlg.h"
#include "dialogs/PageHtmlDlg.h"
#include "view/StyleManagerSheet.h"

#include <wx/app.h>
#include <wx/intl.h>

namespace {

wxWindow* DialogParent(wxWindow* parent) {
  if (!parent && wxTheApp) parent = wxTheApp->GetTopWindow();
  return parent;
}

CLoomPageItem* ItemOfPage(CLoomPage& page, CLoomDoc* doc) {
  if (CLoomPageItem* item = page.GetPageItem()) return item;
  return doc ? doc->FindItemOfPage(&page) : nullptr;
}

void MarkPageModified(CLoomPage& page, CLoomDoc* doc) {
  if (doc)
    doc->SetPageModified(ItemOfPage(page, doc));
  else
    page.SetModified(true);
}

// While a breakpoint is shown the page's own size and guides are that
// breakpoint's; the default layout's are then those of its record.
int DefaultPageHeight(const CLoomPage& page) {
  if (page.m_activeBreakpoint >= 0 && page.m_defaultLayout.pageHeight > 0)
    return page.m_defaultLayout.pageHeight;
  return page.m_height;
}
const CGuideLineList& DefaultGuides(const CLoomPage& page) {
  return page.m_activeBreakpoint >= 0 ? page.m_defaultLayout.guideLines : page.m_guides;
}

void CopyDefaultStates(CBreakPoint& breakpoint, const CLoomPage& page) {
  for (const CBreakPointState& state : page.m_defaultLayout.states)
    breakpoint.AddObjectState(state.objectId, state.visible, wxRect(), state.style);
}

}  // namespace

CBreakPoint CViewCommands::MakeBreakPoint(const CLoomPage& page, const wxString& widthText, int orientation,
                                          const wxString& fontSizeText) {
  CBreakPoint breakpoint;
  breakpoint.width = CAddBreakPointDlg::DeviceWidthFromText(widthText);
  breakpoint.orientation = orientation;
  breakpoint.pageWidth = breakpoint.width;
  breakpoint.pageHeight = DefaultPageHeight(page);
  breakpoint.pageStyle.fontSize =
      fontSizeText.empty() ? -1 : CAddBreakPointDlg::DeviceWidthFromText(fontSizeText);
  breakpoint.guideLines = DefaultGuides(page);
  CopyDefaultStates(breakpoint, page);
  return breakpoint;
}

void CViewCommands::InitFromDefaultLayout(CBreakPoint& breakpoint, const CLoomPage& page) {
  CopyDefaultStates(breakpoint, page);
  breakpoint.guideLines = page.m_defaultLayout.guideLines;
  breakpoint.pageHeight = page.m_defaultLayout.pageHeight;
  breakpoint.pageWidth = breakpoint.width;
}

bool CViewCommands::AddBreakPoint(CLoomView& view, wxWindow* parent) {
  CLoomPage* page = view.GetPage();
  if (!page) return false;
  CAddBreakPointDlg dlg(DialogParent(parent), true, CAddBreakPointDlg::kDialogId, _("Breakpoint"));
  if (dlg.ShowModal() != wxID_OK) return false;

  CLoomDoc* doc = view.GetLoomDocument();
  page->StoreDefaultState();
  page->m_breakpoints.push_back(MakeBreakPoint(*page, dlg.m_deviceWidth, dlg.m_orientation, dlg.m_spareText));
  // The new breakpoint becomes the one shown.
  page->SelectBreakPoint(int(page->m_breakpoints.size()) - 1);

  page->SaveUndoState();
  MarkPageModified(*page, doc);
  DocumentHost().UpdateBreakPointBar();
  DocumentHost().RefreshPropertyGrid();
  view.RefreshPage();
  return true;
}

bool CViewCommands::ManageBreakPoints(CLoomView& view, wxWindow* parent) {
  CLoomPage* page = view.GetPage();
  if (!page) return false;
  // Every object shows its default values while the breakpoints are edited.
  if (page->m_activeBreakpoint != -1) {
    page->SelectBreakPoint(-1);
    DocumentHost().UpdateBreakPointBar();
    DocumentHost().RefreshPropertyGrid();
    view.RefreshPage();
  }

  CEditBreakPointsDlg dlg(DialogParent(parent), CEditBreakPointsDlg::kDialogId, _("Manage Breakpoints"));
  dlg.m_activationMode = page->m_breakpointLargerThan;
  dlg.AppendBreakPoints(page->m_breakpoints);
  dlg.FillList();
  if (dlg.ShowModal() != wxID_OK) return false;
  dlg.Prepare();

  page->StoreDefaultState();
  page->m_breakpointLargerThan = dlg.m_activationMode;
  CBreakPointList breakpoints = dlg.GetBreakPoints();
  for (CBreakPoint& breakpoint : breakpoints)
    if (breakpoint.states.empty()) InitFromDefaultLayout(breakpoint, *page);
  page->m_breakpoints = std::move(breakpoints);
  page->m_activeBreakpoint = -1;

  page->SaveUndoState();
  MarkPageModified(*page, view.GetLoomDocument());
  DocumentHost().UpdateBreakPointBar();
  view.RefreshPage();
  return true;
}

bool CViewCommands::StyleManager(CLoomView& view, wxWindow* parent) {
  CLoomDoc* doc = view.GetLoomDocument();
  if (!doc) return false;
  CStyleManagerSheet sheet(DialogParent(parent), *doc);
  if (sheet.ShowModal() != wxID_OK) return false;

  sheet.Store();
  doc->UpdateTextStyles(true);
  // Objects drawn with the old style values draw themselves again.
  doc->ClearCachedBitmaps(nullptr);
  view.RefreshPage();
  CLoomPage* page = view.GetPage();
  doc->SetPageModified(page ? ItemOfPage(*page, doc) : nullptr);
  return true;
}

bool CViewCommands::PageHtml(CLoomView& view, CLoomPageItem* item, wxWindow* parent) {
  if (item && item->IsFolder()) return false;
  CLoomPage* page = item ? item->GetPage() : view.GetPage();
  if (!page) return false;
  CLoomDoc* doc = view.GetLoomDocument();
  if (doc) page->SetDocument(doc);
  if (!page->GetPageItem()) page->SetPageItem(item ? item : ItemOfPage(*page, doc));
  return EditPageHtml(*page, DialogParent(parent));
}

bool CViewCommands::GoogleAnalytics(CLoomView& view, wxWindow* parent) {
  CLoomPage* page = view.GetPage();
  if (!page) return false;
  wxString& head = page->m_customHtml[CLoomPage::kHtmlHead];
  const bool placeholder = head.empty();
  page->m_htmlTab = 1;
  if (placeholder) head = _("<!-- Insert Google Analystics code here -->");
  // The shown page, whatever the Site Manager has selected: the placeholder
  // was put there.
  const bool ok = PageHtml(view, nullptr, parent);
  // A cancelled dialog leaves the page as it was.
  if (!ok && placeholder) head.clear();
  page->m_htmlTab = 0;
  return ok;
}
