// The preview: the page shown in the view (or the whole site) generated as
// publishing would into a folder of the user's own, then opened in a
// browser.
//
// The preview folder is private to the user (permissions 0700): a folder
// inside $XDG_RUNTIME_DIR when the session has one, otherwise a folder of a
// random name made in the temporary folder for this run of the program. It
// is emptied without following symbolic links.
#include "generator/HtmlGenerator.h"

#include "core/LoomDoc.h"
#include "core/LoomObject.h"
#include "core/LoomPage.h"
#include "core/LoomView.h"
#include "util/Files.h"
#include "util/LoomAppServices.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/utils.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <exception>
#include <string>

namespace {

constexpr int kPreviewDefaultBrowser = 12155;
constexpr int kPreviewFirstBrowser = 12156;

// A folder that exists, is no symbolic link, belongs to this user and only
// this user may enter.
bool IsPrivateFolder(const wxString& path) {
  struct stat info {};
  if (lstat(path.fn_str(), &info) != 0) return false;
  return S_ISDIR(info.st_mode) && info.st_uid == getuid() && (info.st_mode & 077) == 0;
}

// A fresh folder of a random name in the temporary folder, named for the
// user; empty when none can be made.
wxString MakeTemporaryPreviewFolder() {
  wxString user = wxGetUserId();
  user.Replace("/", "_");
  const wxString pattern = wxFileName::GetTempDir() + "/loomwright-preview-" + user + "-XXXXXX";
  std::string buffer(pattern.fn_str());
  if (!mkdtemp(buffer.data())) return wxString();
  return wxString(buffer.c_str(), *wxConvFileName);
}

// The preview folder, emptied first when `empty` is set; created (0700) when
// missing. Empty when no private folder can be had.
wxString PreviewFolder(bool empty) {
  static wxString temporary;  // the random folder of this run, once made
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime && *runtime && IsPrivateFolder(wxString(runtime, *wxConvFileName))) {
    const wxString folder = wxString(runtime, *wxConvFileName) + "/loomwright-preview";
    struct stat info {};
    const bool exists = lstat(folder.fn_str(), &info) == 0;
    if (exists && empty && IsPrivateFolder(folder)) DeleteDirectory(folder);
    if (lstat(folder.fn_str(), &info) != 0) mkdir(folder.fn_str(), 0700);
    if (IsPrivateFolder(folder)) return folder;
    // Something else stands there: fall back to a folder of our own.
  }
  if (!temporary.empty() && empty && IsPrivateFolder(temporary)) {
    DeleteDirectory(temporary);
    temporary.clear();
  }
  if (temporary.empty() || !IsPrivateFolder(temporary)) temporary = MakeTemporaryPreviewFolder();
  return temporary;
}

// Clears a page's "Don't Publish" mark while it is previewed and puts it back
// on every way out.
class CPublishMarkScope {
 public:
  explicit CPublishMarkScope(CLoomPage& page) : m_page(page), m_saved(page.m_dontPublish) {
    page.m_dontPublish = 0;
  }
  ~CPublishMarkScope() { m_page.m_dontPublish = m_saved; }
  CPublishMarkScope(const CPublishMarkScope&) = delete;
  CPublishMarkScope& operator=(const CPublishMarkScope&) = delete;

 private:
  CLoomPage& m_page;
  wxByte m_saved;
};

}  // namespace

void CLoomDoc::PreviewPage(int commandId) {
  auto* view = dynamic_cast<CLoomView*>(GetFirstView());
  if (!view || !view->GetPage() || !view->GetPage()->GetPageItem()) return;
  CLoomPageItem* item = view->GetPage()->GetPageItem();
  CLoomPage* page = item->GetPage();
  DocumentHost().EndInPlaceEdit();
  const CGeneratorPreferences& prefs = LoomApp().GeneratorPreferences();

  const wxString failedMessage =
      _("Failed to generate files for preview. Please verify the permissions of temporatry folder.");
  try {
    const wxString folder = PreviewFolder(prefs.removePreviewFiles);
    if (folder.empty()) {
      DocumentHost().ShowWarningBox(_("Preview Exception"), failedMessage);
      return;
    }

    wxString extension = page->m_extension;
    if (extension.StartsWith(".")) extension.Remove(0, 1);
    if (extension.empty()) extension = "html";
    if (prefs.previewRemovePhp && extension == "php") extension = "html";
    const wxString target = folder + "/" + GetRelativePath(item, nullptr) + item->GetName() + "." + extension;

    bool generated = false;
    if (prefs.previewScope == 0) {
      CPublishMarkScope mark(*page);
      generated = GeneratePage(view, item, false, kGenerateAll, folder, true);
    } else if (prefs.previewScope == 1) {
      generated = true;
      for (auto& top : GetItems()) {
        if (!GeneratePage(view, top.get(), true, kGenerateAll, folder, true)) {
          generated = false;
          break;
        }
        if (top->GetPage() != page)
          for (size_t i = 0; i < top->GetPage()->GetObjectCount(); ++i)
            top->GetPage()->GetObject(i)->ReleaseCache();
      }
      if (generated && !WriteSearchIndex(folder)) {
        m_generateFailures.Add(folder + ": " + _("the search index cannot be written"));
        generated = false;
      }
    } else {
      return;
    }
    if (!generated) {
      wxString message = failedMessage;
      for (const wxString& failure : m_generateFailures) message += "\n" + failure;
      DocumentHost().ShowWarningBox(_("Preview Exception"), message);
      return;
    }

    wxString command;
    if (commandId != kPreviewDefaultBrowser) {
      const int n = commandId - kPreviewFirstBrowser;
      if (n >= 0 && static_cast<size_t>(n) < prefs.browserCommands.size()) command = prefs.browserCommands[n];
    }
    DocumentHost().OpenInBrowser(target, command);
  } catch (const std::exception&) {
    DocumentHost().ShowWarningBox(_("Preview Exception"), failedMessage);
  } catch (...) {
    DocumentHost().ShowWarningBox(_("Preview Exception"), failedMessage);
  }
}
