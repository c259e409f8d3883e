#include "core/StoredPaths.h"

#include "core/LoomDoc.h"
#include "core/LoomPage.h"
#include "util/Files.h"
#include "util/Links.h"
#include "util/Serialize.h"

#include <wx/buffer.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/stdpaths.h>
#include <wx/tokenzr.h>

#include <vector>

// ---- Helpers ----------------------------------------------------------------------

// Both run for every file reference a project holds, so they test the
// characters directly rather than comparing with texts made for the test.
bool IsLinkMarker(const wxString& text) {
  if (text.length() != 1) return false;
  const wxUniChar c = text[0];
  return c == '<' || c == '>' || c == '{' || c == '}';
}

bool IsKeptLinkValue(const wxString& text) {
  return text.empty() || IsLinkMarker(text) || text.find(wxUniChar('.')) == wxString::npos || IsHttpUrl(text);
}

wxString RelativeFolderPath(const wxString& to, const wxString& from) {
  const wxArrayString a = wxStringTokenize(to, "/", wxTOKEN_STRTOK);
  const wxArrayString b = wxStringTokenize(from, "/", wxTOKEN_STRTOK);
  size_t common = 0;
  while (common < a.size() && common < b.size() && a[common] == b[common]) ++common;
  wxString path;
  for (size_t i = common; i < b.size(); ++i) path += "../";
  for (size_t i = common; i < a.size(); ++i) path += a[i] + "/";
  return path.empty() ? wxString("./") : path;
}

wxString MakeDistinctFileName(const wxString& name, const wxArrayString& taken) {
  if (taken.Index(name, true) == wxNOT_FOUND) return name;
  const size_t slash = name.find_last_of('/');
  const size_t start = slash == wxString::npos ? 0 : slash + 1;
  size_t dot = name.find_last_of('.');
  if (dot == wxString::npos || dot <= start) dot = name.length();
  const wxString stem = name.Left(dot);
  const wxString extension = name.Mid(dot);
  for (int n = 2;; ++n) {
    const wxString candidate = stem + wxString::Format("_%d", n) + extension;
    if (taken.Index(candidate, true) == wxNOT_FOUND) return candidate;
  }
}

namespace {
// The folder path of an item within the site: its folder ancestors' names
// from the top down (pages pass nothing on), then its own name when it is a
// folder, each followed by "/".
wxString FolderPathOf(const CLoomDoc& doc, const CLoomPageItem* item) {
  std::vector<const CLoomPageItem*> chain;
  const CLoomPageItem* current = item;
  // Bounded by the number of nodes: a node cannot be its own ancestor.
  while (current) {
    CLoomPageItem* parent = doc.FindParentItem(current);
    if (!parent || parent == current) break;
    chain.push_back(parent);
    current = parent;
  }
  wxString path;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    if ((*it)->IsFolder()) path += (*it)->GetName() + "/";
  if (item->IsFolder()) path += item->GetName() + "/";
  return path;
}

// The folder of a file path, or empty for an empty path.
wxString FolderOf(const wxString& path) { return path.empty() ? wxString() : wxFileName(path).GetPath(); }

bool ReadWholeFile(const wxString& path, size_t limit, wxMemoryBuffer& data) {
  wxFile file;
  if (!wxFileName::FileExists(path) || !file.Open(path, wxFile::read)) return false;
  const wxFileOffset length = file.Length();
  if (length <= 0 || static_cast<wxULongLong_t>(length) > limit) return false;
  const size_t size = static_cast<size_t>(length);
  void* target = data.GetWriteBuf(size);
  if (!target || file.Read(target, size) != static_cast<ssize_t>(size)) return false;
  data.UngetWriteBuf(size);
  return true;
}

bool SameBytes(const wxString& path, const wxMemoryBuffer& data) {
  wxMemoryBuffer existing;
  if (!ReadWholeFile(path, data.GetDataLen(), existing)) return false;
  return existing.GetDataLen() == data.GetDataLen() &&
         memcmp(existing.GetData(), data.GetData(), data.GetDataLen()) == 0;
}
}  // namespace

// ---- Relative addresses between pages ---------------------------------------------

wxString CLoomDoc::GetRelativePath(const CLoomPageItem* a, const CLoomPageItem* b) const {
  if (!a || a == b) return wxString();
  const wxString pathA = FolderPathOf(*this, a);
  if (!b) return pathA;
  return RelativeFolderPath(pathA, FolderPathOf(*this, b));
}

wxString CLoomDoc::ResolveSmartLink(const wxString& link, const CLoomDoc* doc, const CLoomPageItem* from) {
  if (!doc) return link;
  const CLoomPageItem* target = doc->FindPageItemByLink(link);
  if (!target) return link;
  wxString rel = doc->GetRelativePath(target, from);
  wxString url;
  if (from) {
    if (rel.StartsWith("./")) rel = rel.Mid(2);
    url = "./" + rel;
  } else {
    url = "/" + rel;
  }
  url += target->GetName();
  if (target->IsPage()) url += "." + target->GetExtension();
  return url;
}

// ---- Stored form of file references ---------------------------------------------

wxString CLoomDoc::LinkToStored(const wxString& path) const {
  // Without a project file there is no folder to be relative to: the path is
  // kept as it is, so that it still names the file when read back.
  if (path.empty() || IsHttpUrl(path) || m_projectPath.empty()) return path;
  wxFileName name(path);
  // A relative text (a page address, a path already stored relative and not
  // found when read) names nothing in the current folder: it stays as it is.
  if (!name.IsAbsolute()) return path;
  name.MakeRelativeTo(FolderOf(m_projectPath));
  wxString stored = name.GetFullPath(wxPATH_UNIX);
  stored.Replace("\\", "/");
  return stored;
}

wxString CLoomDoc::LinkFromStored(const wxString& stored) const {
  if (stored.empty() || IsHttpUrl(stored)) return stored;
  auto existingBeside = [&stored](const wxString& file) -> wxString {
    if (file.empty()) return wxString();
    wxFileName name(stored);
    name.MakeAbsolute(FolderOf(file));
    return name.FileExists() ? name.GetFullPath() : wxString();
  };
  // Beside the project file, else beside the document's file name.
  wxString found = existingBeside(m_projectPath);
  if (found.empty()) found = existingBeside(GetFilename());
  // Else by its name alone in the asset folder named like the project file.
  if (found.empty() && !m_projectPath.empty()) {
    wxFileName project(m_projectPath);
    const wxString assets = project.GetPathWithSep() + project.GetName();
    wxString candidate;
    if (SafeJoinPath(assets, stored.AfterLast('/').AfterLast('\\'), candidate) &&
        wxFileName::FileExists(candidate))
      found = candidate;
  }
  // A missing file keeps its stored form.
  return found.empty() ? stored : found;
}

wxString CLoomDoc::StoredFormOfLink(const wxString& link) const {
  return IsKeptLinkValue(link) ? link : LinkToStored(link);
}

wxString CLoomDoc::LinkOfStoredForm(const wxString& stored) const {
  if (IsKeptLinkValue(stored)) return stored;
  wxString path = stored;
  path.Replace("\\", "/");
  return LinkFromStored(path);
}

bool CLoomDoc::SerializeLink(wxSerialize& archive, wxString& link) {
  if (archive.IsStoring()) return archive.WriteString(StoredFormOfLink(link));
  wxString stored;
  if (!archive.ReadString(stored)) return false;
  link = LinkOfStoredForm(stored);
  return archive.IsOk();
}

// ---- Embedded files --------------------------------------------------------------

void CLoomDoc::ClearEmbeddedFiles() {
  m_embeddedPaths.Clear();
  m_embeddedNames.Clear();
}

bool CLoomDoc::WriteEmbeddedFile(wxSerialize& archive, const wxString& path) {
  wxLogNull quiet;  // files that cannot be opened are expected
  if (path.empty()) {
    archive.WriteString(wxString());
    return archive.WriteInt(0);
  }
  const bool kept = IsLinkMarker(path) || !path.Contains(".");
  const int index = m_embeddedPaths.Index(path, true);
  const bool already = index != wxNOT_FOUND;
  wxString name;
  if (already) {
    name = m_embeddedNames[index];
  } else {
    // Another file of the same name embedded before gets a distinct name, so
    // that unpacking one does not overwrite the other.
    name = kept ? path : MakeDistinctFileName(ExtractFileName(path), m_embeddedNames);
    m_embeddedPaths.Add(path);
    m_embeddedNames.Add(name);
  }
  archive.WriteString(name);
  wxMemoryBuffer data;
  if (kept || already || !ReadWholeFile(path, m_maxEmbeddedFileSize, data)) return archive.WriteInt(0);
  archive.WriteInt(static_cast<int>(data.GetDataLen()));
  return archive.WriteRecord(data);
}

wxString CLoomDoc::GetTemplateDataFolder() const {
  if (!m_templateDataFolder.empty()) return m_templateDataFolder;
  const wxString base = wxStandardPaths::Get().GetDocumentsDir() + "/Loomwright/templatedata";
  wxString folder;
  if (!SafeJoinPath(base, wxFileName(GetTitle()).GetName(), folder)) folder = base;
  return folder;
}

wxString CLoomDoc::ReadEmbeddedFile(wxSerialize& archive) {
  wxLogNull quiet;
  wxString name;
  int size = 0;
  if (!archive.ReadString(name) || !archive.ReadInt(size)) return wxString();
  if (IsLinkMarker(name) || (!name.empty() && !name.Contains("."))) return name;
  if (name.empty()) return wxString();

  wxMemoryBuffer data;
  if (size != 0 && !archive.ReadRecord(data)) return wxString();
  const wxString folder = GetTemplateDataFolder();
  wxString target;
  // A name that is no plain file name (a folder part, "..") writes nothing.
  if (!SafeJoinPath(folder, name, target)) return wxString();
  if (size == 0) {
    // The file embedded earlier under that name.
    const int earlier = m_unpackedNames.Index(name, true);
    return earlier != wxNOT_FOUND ? m_unpackedTargets[earlier] : target;
  }
  // A damaged size, or a file above the limit, is refused.
  if (size < 0 || data.GetDataLen() != static_cast<size_t>(size) || data.GetDataLen() > m_maxEmbeddedFileSize)
    return wxString();
  MakeDirectory(folder);
  // Another file unpacked under that name earlier keeps its bytes.
  while (m_unpackedPaths.Index(target, true) != wxNOT_FOUND && !SameBytes(target, data))
    target = MakeDistinctFileName(target, m_unpackedPaths);
  // The folder is shared: a link already standing at the name is replaced, never written through.
  WriteIntoSharedFolder(target, data.GetData(), data.GetDataLen());
  if (m_unpackedPaths.Index(target, true) == wxNOT_FOUND) m_unpackedPaths.Add(target);
  const int earlier = m_unpackedNames.Index(name, true);
  if (earlier == wxNOT_FOUND) {
    m_unpackedNames.Add(name);
    m_unpackedTargets.Add(target);
  } else {
    m_unpackedTargets[earlier] = target;
  }
  return target;
}

// ---- Files and folders -----------------------------------------------------------

bool CLoomDoc::CopyFileToFolder(const wxString& folder, wxString& path) {
  if (path.empty()) return true;
  if (IsHttpUrl(path)) return false;
  wxFileName target(AddTrailingSlash(folder) + ExtractFileName(path));
  target.SetExt(target.GetExt().Lower());
  if (wxFileName(path).SameAs(target)) return false;
  if (wxFileName::FileExists(path) && wxCopyFile(path, target.GetFullPath(), true))
    path = target.GetFullPath();
  return true;
}

void CLoomDoc::SetFileNameInFolder(const wxString& folder) {
  wxFileName name(GetTitle());
  name.SetExt("lmr");
  SetFilename(AddTrailingSlash(folder) + name.GetFullName());
}
