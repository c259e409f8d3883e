// Script includes of the head: jQuery and the page's listed scripts, the
// YouTube player set-up, the objects' head code and the built-in action
// script, which is also written into the output folder.

#include "generator/HtmlGenerator.h"

#include "records/EventEx.h"
#include "util/BuiltinFiles.h"
#include "util/Files.h"
#include "util/LoomAppServices.h"
#include "util/TextHelpers.h"

#include <wx/file.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/tokenzr.h>

namespace {

const wxString kActionScript = L"lmr13.min.js";
const wxString kDefaultJQuery = L"jquery-1.12.4.min.js";

// The page uses event actions or page features that the built-in action
// script serves (and that need jQuery).
bool UsesActionScript(const CHtmlGenerator& g) {
  return g.m_usesPopupWindows || g.m_usesScrollReveal || g.m_usesVideoBackground || g.m_actShowHide ||
         g.m_actMove || g.m_actSetImage || g.m_actMediaPlay || g.m_actMediaPause || g.m_actMediaStop ||
         g.m_actSetClass || g.m_actEffect || g.m_actAnimate || g.m_actRotate || g.m_actToggle ||
         g.m_actToggleClass;
}

bool UsesJQueryUi(const CHtmlGenerator& g) { return g.m_actEffect || g.m_actToggle || g.m_actToggleClass; }

bool HasPageEvent(const CHtmlGenerator& g, const wxString& trigger) {
  for (const auto& event : g.m_pageEvents) {
    if (event && event->m_event == trigger) return true;
  }
  return false;
}


// The "var player..." declarations of the YouTube players. The collection
// pass hands either the declarations themselves or the players' names, one a
// line.
wxString PlayerDeclarations(const wxString& players) {
  if (players.Contains(L"var ")) {
    wxString text = players;
    if (!text.EndsWith(L"\n")) text += L"\r\n";
    return text;
  }
  wxString text;
  wxStringTokenizer names(players, L"\r\n|", wxTOKEN_STRTOK);
  while (names.HasMoreTokens()) {
    const wxString name = names.GetNextToken().Strip(wxString::both);
    if (!name.empty()) text << L"var player" << MakeIdentifier(name) << L";\r\n";
  }
  return text;
}

}  // namespace

void CHtmlGenerator::WriteScriptIncludes(CPageWriteState& state, wxString& out) {
  const bool asyncLoading = m_asyncScripts && m_externalPageJs;
  const bool actionScript = UsesActionScript(*this);

  // jQuery, and jQuery UI for the effect actions.
  const bool needsJQuery = actionScript || HasPageEvent(*this, L"ondocumentready") ||
                           !m_preloaderImage.empty() ||
                           (m_usesLightboxLinks && LightboxNeedsJQuery(m_lightboxKind.Lower()));
  if (needsJQuery) {
    AddUniqueString(m_scriptFiles, kDefaultJQuery);
    if (UsesJQueryUi(*this)) AddUniqueString(m_scriptFiles, L"jquery-ui.min.js");
  }

  // One element per listed script; the mini cart is loaded at the end of the
  // body.
  for (const wxString& name : m_scriptFiles) {
    if (!name.Contains(L".js") || name == L"minicart.min.js") continue;
    const wxString file = name == kDefaultJQuery ? JQueryFileName(m_jqueryVersion) : name;
    wxString attribute;
    if (name == L"bootstrap.dropdown.min.js") {
      attribute = L" defer";
    } else if (asyncLoading) {
      attribute = L" async";
    }
    out << L"<script type=\"text/javascript\" src=\"" << state.jsFolder << file << L"\"" << attribute
        << L"></script>\r\n";
  }

  // The YouTube players: the API, the player variables and their set-up.
  if (!state.youTubePlayers.empty()) {
    out << L"<script src=\"" << LoomApp().GeneratorPreferences().youTubeApiHost
        << L"/iframe_api\" type=\"text/javascript\"" << (asyncLoading ? L" async" : L"") << L"></script>\r\n";
    out << L"<script type=\"text/javascript\">\r\n";
    out << PlayerDeclarations(state.youTubePlayers);
    out << L"function onYouTubeIframeAPIReady() {\r\n" << state.youTubeCreation << L"}\r\n";
    out << state.youTubeHandlers;
    out << L"</script>\r\n";
  }

  out << state.headCode;

  if (!actionScript) return;
  out << L"<script type=\"text/javascript\" src=\"" << state.jsFolder << kActionScript << L"\""
      << (asyncLoading ? L" async" : L"") << L"></script>\r\n";
  if (state.outputFolder.empty()) return;

  // The publish folder of scripts below the output folder (a name from the
  // site's file types, so joined safely).
  const wxString folderName = GetPublishFolder(state.outputFolder, L"x.js");
  wxString folder = state.outputFolder, reason;
  if (!folderName.empty() && !SafeJoinRelativePath(state.outputFolder, folderName, folder, &reason)) {
    ReportFailure(state.outputFolder + L"/" + folderName, reason);
    return;
  }
  const wxString path = folder + L"/" + kActionScript;
  if (!MakeDirectory(folder)) {
    ReportFailure(path, L"its folder cannot be created");
    return;
  }
  WriteBuiltinFile(path, kActionScript);
}

wxString CHtmlGenerator::JQueryFileName(int version) {
  switch (version) {
    case 0:
      return L"jquery-1.7.2.min.js";
    case 2:
      return L"jquery-4.0.0.min.js";
    case 3:
      return L"jquery-3.7.1.min.js";
    case 4:
      return L"jquery-3.7.1.slim.min.js";
    default:
      return kDefaultJQuery;
  }
}
