#include "generator/HtmlGenerator.h"

#include "core/LoomDoc.h"
#include "core/LoomPage.h"
#include "util/LoomAppServices.h"

namespace {

wxString FolderPrefix(const wxString& sample) {
  wxString folder = LoomApp().GetTargetFolder(sample);
  if (!folder.empty() && !folder.EndsWith("/")) folder += "/";
  return folder;
}

}  // namespace

wxString CHtmlGenerator::GetPageHtml(CLoomPageItem* item, CLoomObjectList& objects,
                                     const wxString& outputFolder) {
  CPageWriteState state;
  state.item = item;
  state.page = item ? item->GetPage() : nullptr;
  state.outputFolder = outputFolder;
  state.cssFolder = FolderPrefix("x.css");
  state.jsFolder = FolderPrefix("x.js");
  m_scrollRevealIds.Clear();
  m_darkInvertIds.Clear();
  // Objects look each other up by name many times while a page is written:
  // one index of the page's (and the master page's) names serves them all.
  CLoomPage::NameIndexScope names(state.page);

  // The collection pass asks every object once; the sections follow in the
  // document's fixed order.
  CollectObjects(state, objects);

  wxString out;
  WritePhpPreamble(state, out);
  WriteHead(state, out);
  WritePageStyle(state, out);
  WriteStyleLinks(state, out);
  WriteObjectStyles(state, out);
  WriteScriptIncludes(state, out);
  WriteLightboxAndEffects(state, out);
  WriteReadyScripts(state, out);
  WriteBody(state, out);
  FinishPage(state, out);
  return out;
}
