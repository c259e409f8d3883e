#include "core/LoomView.h"

#include "core/LoomDoc.h"
#include "core/LoomPage.h"

#include <wx/config.h>

wxIMPLEMENT_DYNAMIC_CLASS(CLoomView, wxView);

namespace {

bool ReadMruPagePreference() {
  wxConfigBase* config = wxConfigBase::Get(false);
  bool value = false;
  if (config) config->Read("/MRUPage", &value, false);
  return value;
}

CLoomPageItem* FirstPageIn(const CLoomPageItem::Children& children) {
  for (const auto& child : children) {
    if (child->IsPage()) return child.get();
    if (CLoomPageItem* found = FirstPageIn(child->GetChildren())) return found;
  }
  return nullptr;
}

}  // namespace

CLoomDoc* CLoomView::GetLoomDocument() const { return dynamic_cast<CLoomDoc*>(GetDocument()); }

CLoomPageItem* CLoomView::FirstPage(const CLoomDoc& doc, const CLoomPageItem* item) {
  if (item) return FirstPageIn(item->GetChildren());
  for (const auto& top : doc.GetItems()) {
    if (top->IsPage()) return top.get();
    if (CLoomPageItem* found = FirstPageIn(top->GetChildren())) return found;
  }
  return nullptr;
}

void CLoomView::ShowStartPage() {
  CLoomDoc* doc = GetLoomDocument();
  if (!doc) return;
  if (!m_page) {
    CLoomPageItem* item = nullptr;
    if (ReadMruPagePreference() && !doc->m_mruPage.empty()) item = doc->FindPageItemByName(doc->m_mruPage);
    if (!item) item = FirstPage(*doc);
    if (item) {
      m_page = item->GetPage();
      m_page->SetPageItem(item);
    }
  }
  if (!m_page) return;
  ResetCanvasForPage();
  m_page->SetDocument(doc);
  m_page->SaveUndoState();
  RefreshPage();
  m_tool = kSelectTool;
  CDocumentHost& host = DocumentHost();
  host.SyncToolBox();
  host.RefreshPropertyGrid();
  host.RefreshObjectManager(true);
  host.UpdateBreakPointBar();
}
