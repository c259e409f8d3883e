#include "core/SiteTemplate.h"

#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <vector>

#include "core/CoreHooks.h"
#include "core/LoomDoc.h"
#include "core/LoomPage.h"
#include "core/LoomView.h"
#include "core/StoredPaths.h"
#include "util/LoomAppServices.h"
#include "util/Files.h"
#include "util/Serialize.h"

SiteTemplateLimits& ActiveSiteTemplateLimits() {
  static SiteTemplateLimits limits;
  return limits;
}

bool SiteTemplatePath(const wxString& templatesFolder, const wxString& category,
                      const wxString& defaultCategory, const wxString& name, wxString& result,
                      wxString* reason) {
  result.clear();
  // An empty name would save a hidden ".lmrt" no list shows.
  if (name.empty()) {
    if (reason) *reason = _("The template has no name.");
    return false;
  }
  wxString folder = templatesFolder;
  if (category != defaultCategory && !SafeJoinPath(templatesFolder, category, folder, reason)) return false;
  if (!SafeJoinPath(folder, name + "." + kSiteTemplateExtension, result, reason)) return false;
  return true;
}

bool SerializeTemplatePageFiles(CLoomDoc& doc, CLoomPageItem& item, wxSerialize& ar) {
  if (CLoomPage* page = item.GetPage()) {
    page->SetDocument(&doc);
    page->SetPageItem(&item);
    if (!page->SerializeFiles(ar)) return false;
  }
  for (auto& child : item.GetChildren()) {
    if (!ar.IsOk()) return false;
    if (!SerializeTemplatePageFiles(doc, *child, ar)) return false;
  }
  return ar.IsOk();
}

namespace {

bool Fail(wxString* reason, const wxString& text) {
  if (reason) *reason = text;
  return false;
}

// The embedded-file entries the template of this tree holds: the page files
// of every node (CLoomPage::SerializeFiles; the objects on a page add none).
size_t ExpectedEntries(const CLoomPageItem& item) {
  size_t count = item.GetPage() ? CLoomPage::kPageFileCount : 0;
  for (const auto& child : item.GetChildren()) count += ExpectedEntries(*child);
  return count;
}

// Reads the embedded-file entries that follow the document record, exactly
// as CLoomDoc::ReadEmbeddedFile takes them, and checks each: the name a plain
// file name inside `folder`, the size within the limits, the bytes present.
// There must be exactly `expected` entries, the last one ending the stream.
// Nothing is written.
bool CheckEntries(wxSerialize& ar, wxInputStream& in, wxFileOffset length, const wxString& folder,
                  size_t expected, size_t maxFileSize, const SiteTemplateLimits& limits, wxString* reason) {
  if (expected > limits.maxEntries)
    return Fail(reason, wxString::Format(_("The template holds more than %zu files."), limits.maxEntries));
  for (size_t entries = 0; entries < expected; ++entries) {
    if (in.TellI() >= length)
      return Fail(reason, _("The template is damaged: it ends before the files of its pages."));
    wxString name;
    int size = 0;
    if (!ar.ReadString(name) || !ar.ReadInt(size))
      return Fail(reason, _("The template is damaged: an embedded file could not be read."));
    // Values that are not files carry no bytes.
    if (name.empty() || IsLinkMarker(name) || !name.Contains(".")) {
      if (size != 0) return Fail(reason, _("The template is damaged: an embedded file could not be read."));
      continue;
    }
    wxString target, why;
    if (!SafeJoinPath(folder, name, target, &why))
      return Fail(reason,
                  wxString::Format(_("The template names the file \"%s\", which is refused: %s"), name, why));
    if (size < 0) return Fail(reason, _("The template is damaged: an embedded file has a wrong size."));
    if (size == 0) continue;
    if (static_cast<size_t>(size) > maxFileSize)
      return Fail(reason, wxString::Format(_("The embedded file \"%s\" is too large."), name));
    wxMemoryBuffer data;
    if (!ar.ReadRecord(data) || data.GetDataLen() != static_cast<size_t>(size))
      return Fail(reason, _("The template is damaged: an embedded file could not be read."));
  }
  if (in.TellI() != length || !ar.IsOk())
    return Fail(reason, _("The template is damaged: it does not end after the files of its pages."));
  return true;
}

}  // namespace

bool CLoomDoc::OnFileSaveAsTemplate(wxWindow* parent) {
  wxString category, name;
  const SaveAsTemplateAsker& asker = CoreHooks().saveAsTemplateAsker;
  if (!asker || !asker(parent, category, name)) return false;
  // The dialog lists the category folders itself and creates a new one when
  // the user adds it; a folder that has gone missing since makes the file
  // fail to open, which is reported below.
  wxString path, reason;
  const wxString templates = wxFileName(LoomApp().GetUserFolder(), "templates").GetFullPath();
  if (!SiteTemplatePath(templates, category, _("Default"), name, path, &reason)) {
    wxLogError("%s", reason);
    return false;
  }
  return SaveAsTemplate(path);
}

bool CLoomDoc::SaveAsTemplate(const wxString& path, wxString* reason) {
  // The templates folder is shared with whoever put files there: a link at
  // the target or at a temporary name is never written through.
  bool opened = false;
  const bool ok = WriteIntoSharedFolder(path, [&](wxOutputStream& out) {
    opened = true;
    wxSerialize ar(out);
    bool written = ar.IsOk() && Serialize(ar);
    for (auto& item : m_items) {
      if (!written) break;
      written = SerializeTemplatePageFiles(*this, *item, ar);
    }
    return written && ar.IsOk();
  });
  if (!ok) {
    const wxString text = opened ? wxString::Format(_("The template \"%s\" could not be written."), path)
                                 : wxString::Format(_("File \"%s\" could not be opened for writing."), path);
    wxLogError("%s", text);
    return Fail(reason, text);
  }
  {
    wxLogNull quiet;
    // The preview of the template this one replaces no longer shows it.
    const wxString preview = ChangeFileExtension(path, "jpg");
    if (wxFileExists(preview)) wxRemoveFile(preview);
  }
  return true;
}

bool CLoomDoc::LoadFromTemplate(const wxString& path, wxString* reason) {
  const SiteTemplateLimits limits = ActiveSiteTemplateLimits();
  // The total of the embedded files is bounded by the file's size, checked
  // before anything is read.
  std::vector<char> buffer;
  wxFile file;
  wxFileOffset length = -1;
  {
    wxLogNull quiet;
    if (file.Open(path, wxFile::read)) length = file.Length();
  }
  if (length < 0) {
    const wxString text = wxString::Format(_("File \"%s\" could not be opened for reading."), path);
    wxLogError("%s", text);
    return Fail(reason, text);
  }
  {
    if (static_cast<unsigned long long>(length) > limits.maxFileBytes)
      return Fail(reason, wxString::Format(_("The template \"%s\" is too large."), path));
    buffer.resize(static_cast<size_t>(length) + 1, 0);
    if (length > 0 && file.Read(buffer.data(), static_cast<size_t>(length)) != static_cast<ssize_t>(length))
      return Fail(reason, wxString::Format(_("File \"%s\" could not be read."), path));
    buffer.resize(static_cast<size_t>(length));
  }
  file.Close();
  const wxString folder = GetTemplateDataFolder();
  // The list as it is, in its order (entries are tried in order).
  const wxArrayString appFileTypes = LoomApp().GetFileTypeList();

  // First pass: the whole template is checked without writing anything.
  {
    CLoomDoc scratch;
    scratch.m_detached = true;
    scratch.m_templateDataFolder = folder;
    wxMemoryInputStream in(buffer.data(), buffer.size());
    wxLogNull quiet;
    wxSerialize ar(in);
    bool ok = ar.IsOk() && scratch.Serialize(ar);
    if (!ok) {
      LoomApp().SetFileTypeList(appFileTypes);
      return Fail(reason, scratch.m_fileError.empty()
                              ? wxString(_("The file is not a site template or is damaged."))
                              : scratch.m_fileError);
    }
    size_t expected = 0;
    for (const auto& item : scratch.GetItems()) expected += ExpectedEntries(*item);
    if (!CheckEntries(ar, in, length, folder, expected, m_maxEmbeddedFileSize, limits, reason)) {
      LoomApp().SetFileTypeList(appFileTypes);
      return false;
    }
  }

  // Second pass: the record again, then the files unpacked into the folder.
  CLoomDoc fresh;
  fresh.m_detached = true;
  fresh.m_templateDataFolder = folder;
  fresh.m_maxEmbeddedFileSize = m_maxEmbeddedFileSize;
  bool ok = false;
  {
    wxMemoryInputStream in(buffer.data(), buffer.size());
    wxLogNull quiet;
    wxSerialize ar(in);
    ok = ar.IsOk() && fresh.Serialize(ar);
    if (ok) {
      // The embedded-file readers see the template's own version.
      const int kept = fresh.m_formatVersion;
      fresh.m_formatVersion = fresh.m_loadedFileVersion;
      ar.SetFormatVersion(fresh.m_loadedFileVersion);
      for (auto& item : fresh.m_items) {
        if (!ok) break;
        ok = SerializeTemplatePageFiles(fresh, *item, ar);
      }
      fresh.m_formatVersion = kept;
      ok = ok && ar.IsOk() && in.TellI() == length;
    }
  }
  if (!ok) {
    LoomApp().SetFileTypeList(appFileTypes);
    return Fail(reason, _("The template is damaged: its files do not match its pages."));
  }

  // The view must not keep showing a page of the site about to be replaced.
  if (auto* view = dynamic_cast<CLoomView*>(GetFirstView())) view->SetPage(nullptr);
  SwapRecordWith(fresh);
  UpdateTextStyles(true);
  if (!m_detached) FillSiteTree();
  if (GetFirstView()) DocumentHost().ShowStartPage(this);
  if (reason) reason->clear();
  return true;
}
