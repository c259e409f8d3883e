#pragma once
// Support of the script section tests: one page of a site of its own ready
// for a section writer, a check that node accepts a script, and the bodies
// of the script elements of a text.

#include "generator/HtmlGenerator.h"

#include "core/LoomDoc.h"
#include "core/LoomPage.h"
#include "support/TestHelpers.h"

#include <wx/string.h>

#include <memory>
#include <string>

namespace scripttest {

// The document with one page `name`, the page's item, a generator pointed
// at the document and a write state at the page.
struct SitePage {
  explicit SitePage(const wxString& name) {
    item = doc.AddItem(std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, name, 10001));
    page = item->GetPage();
    gen.m_doc = &doc;
    state.item = item;
    state.page = page;
  }
  CLoomDoc doc;
  CLoomPageItem* item = nullptr;
  CLoomPage* page = nullptr;
  CHtmlGenerator gen;
  CPageWriteState state;
};

// Whether node accepts the script text (node --check); the reason in `error`
// when it does not.
inline bool ScriptParses(const wxString& script, std::string& error) {
  loomtest::TempDir folder;
  loomtest::WriteText(folder.File("check.js"), std::string(script.utf8_str()));
  return loomtest::RunCommand("node --check " + folder.File("check.js").ToStdString() + " 2>&1", &error) == 0;
}

// The bodies of the script elements of an HTML text, one after another.
inline wxString ScriptBodies(const wxString& html) {
  wxString scripts;
  size_t at = 0;
  for (;;) {
    const size_t open = html.find("<script", at);
    if (open == wxString::npos) break;
    const size_t start = html.find(">", open);
    const size_t end = html.find("</script>", start);
    if (start == wxString::npos || end == wxString::npos) break;
    scripts += html.substr(start + 1, end - start - 1) + "\n";
    at = end + 9;
  }
  return scripts;
}

}  // namespace scripttest
