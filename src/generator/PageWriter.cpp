#include "generator/HtmlGenerator.h"

#include "core/LoomDoc.h"
#include "core/LoomPage.h"
#include "util/LoomAppServices.h"

namespace {

wxString FolderPrefix(const wxString& sample) {
  wxString folder = LoomApp().GetTargetFolder(sample);
  if (!folder.empty() && !folder.EndsWith(L"/")) folder += L"/";
  return folder;
}

}  // namespace

wxString CHtmlGenerator::GetPageHtml(CLoomPageItem* item, CLoomObjectList& objects,
                                     const wxString& outputFolder) {
  CPageWriteState state;
  state.item = item;
  state.page = item ? item->GetPage() : nullptr;
  state.outputFolder = outputFolder;
  state.cssFolder = FolderPrefix(L"x.css");
  state.jsFolder = FolderPrefix(L"x.js");
  m_scrollRevealIds.Clear();
  m_darkInvertIds.Clear();
  // Objects look each other up by name many times while a page is written:
  // one index of the page's (and the master page's) names serves them all.
  CLoomPage::NameIndexScope names(state.page);

  // The collection pass asks every object once; the sections follow in the
  // document's fixed order.
  CollectObjects(state, objects);

  // The document holds every collected text at least once and the body
  // markup twice over (elements, then wrappers): room for all of it at once
  // spares the growing text its copies.
  size_t expected = 16384 + state.headCode.length() + state.phpCode.length() + state.readyScript.length() +
                    state.plainScript.length() + 2 * state.objectCss.length() + state.responsiveCss.length() +
                    m_bodyTopHtml.length() + m_bodyEndHtml.length();
  for (const auto& element : m_objects) expected += 2 * element->m_markup.length() + 256;
  wxString out;
  out.reserve(expected);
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
