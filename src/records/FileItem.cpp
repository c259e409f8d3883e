#include "records/FileItem.h"

#include "util/Links.h"
#include "util/RecordWalker.h"
#include "util/Serialize.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/arrimpl.cpp>

#include <vector>

wxIMPLEMENT_DYNAMIC_CLASS(CFileItem, wxObject);
WX_DEFINE_OBJARRAY(CFileItemArray);

CFileItem::CFileItem() : m_isFolder(false) {}

CFileItem::CFileItem(const CFileItem& other)
    : wxObject(),
      m_name(other.m_name),
      m_path(other.m_path),
      m_isFolder(other.m_isFolder),
      m_children(other.m_children) {}

CFileItem& CFileItem::operator=(const CFileItem& other) {
  if (this != &other) {
    m_name = other.m_name;
    m_path = other.m_path;
    m_isFolder = other.m_isFolder;
    // other may lie inside this entry's subtree: copy before deleting.
    CFileItemArray children(other.m_children);
    m_children.Clear();
    while (!children.IsEmpty()) m_children.Add(children.Detach(0));
  }
  return *this;
}

CFileItem::~CFileItem() = default;

CFileItem CFileItem::MakeFile(const wxString& path) {
  CFileItem item;
  item.m_path = path;
  item.m_name = wxFileName(path).GetFullName();
  return item;
}

CFileItem CFileItem::MakeFolder(const wxString& name) {
  CFileItem item;
  item.m_name = name;
  item.m_isFolder = true;
  return item;
}

bool CFileItem::operator==(const CFileItem& other) const {
  if (m_name != other.m_name || m_path != other.m_path || m_isFolder != other.m_isFolder ||
      m_children.GetCount() != other.m_children.GetCount())
    return false;
  for (size_t i = 0; i < m_children.GetCount(); ++i) {
    if (m_children[i] != other.m_children[i]) return false;
  }
  return true;
}

bool CFileItem::Serialize(wxSerialize& ar) { return SerializeTree(ar, nullptr); }

bool CFileItem::Serialize(wxSerialize& ar, const wxString& projectFolder) {
  return SerializeTree(ar, &projectFolder);
}

namespace {

bool SerializePath(wxSerialize& ar, wxString& path, const wxString* projectFolder) {
  if (projectFolder != nullptr) return SerializeProjectPath(ar, path, *projectFolder);
  // A file reference: relative to the project in an archive that carries a
  // document, as it stands otherwise.
  CRecordWalker io(ar);
  io.Link(path);
  return io.Ok();
}

// Name, path and flag, and the child count: the one to write, or the one
// read (0 for any count below 0). False when an item failed: the archive
// broke, or a read met an object marker, which fails a read without recording
// an error.
bool WalkEntryHead(wxSerialize& ar, CFileItem& item, const wxString* projectFolder, int& count) {
  CRecordWalker io(ar);
  io.String(item.m_name);
  io.Record([&item, projectFolder](wxSerialize& a) { return SerializePath(a, item.m_path, projectFolder); });
  io.Bool(item.m_isFolder);
  if (!io.IsStoring()) count = 0;
  io.Int(count);
  if (!io.IsStoring() && (!io.Ok() || count < 0)) count = 0;
  return io.Ok();
}

void WriteEntry(wxSerialize& ar, CFileItem& item, const wxString* projectFolder) {
  int count = static_cast<int>(item.m_children.GetCount());
  WalkEntryHead(ar, item, projectFolder, count);
  for (size_t i = 0; i < item.m_children.GetCount(); ++i) WriteEntry(ar, item.m_children[i], projectFolder);
}

}  // namespace

// Read with an explicit stack rather than by recursion, so that a hostile
// nesting depth costs a little heap, not stack. Entries below the depth limit
// are read through one scratch entry, to keep the archive in step, and
// dropped with a warning. The first failed read ends the record: no further entry is made,
// so a damaged count cannot make the tree grow.
bool CFileItem::SerializeTree(wxSerialize& ar, const wxString* projectFolder) {
  if (ar.IsStoring()) {
    WriteEntry(ar, *this, projectFolder);
    return ar.IsOk();
  }
  struct Frame {
    CFileItem* item;
    int remaining;
  };
  CFileItem scratch;
  bool dropped = false;
  std::vector<Frame> stack;

  m_children.Clear();
  int count = 0;
  bool good = WalkEntryHead(ar, *this, projectFolder, count);
  stack.push_back({this, count});
  while (!stack.empty()) {
    Frame& top = stack.back();
    if (!good || top.remaining <= 0) {
      stack.pop_back();
      continue;
    }
    --top.remaining;
    CFileItem* child = &scratch;
    if (static_cast<int>(stack.size()) < kMaxFileItemDepth) {
      child = new CFileItem;
      top.item->m_children.Add(child);
    } else {
      dropped = true;
    }
    good = WalkEntryHead(ar, *child, projectFolder, count);
    stack.push_back({child, count});  // `top` is stale from here on
  }
  if (dropped) {
    wxLogWarning(_("Files nested deeper than %d folders were left out."), kMaxFileItemDepth);
  }
  return good && ar.IsOk();
}

bool SerializeFileItemArray(wxSerialize& ar, CFileItemArray& items, const wxString* projectFolder) {
  bool ok = true;
  if (ar.IsStoring()) {
    ar.WriteInt(static_cast<int>(items.GetCount()));
    for (size_t i = 0; i < items.GetCount(); ++i) {
      CFileItem& item = items[i];
      ok = (projectFolder ? item.Serialize(ar, *projectFolder) : item.Serialize(ar)) && ok;
    }
    return ok && ar.IsOk();
  }
  items.Clear();
  int count = 0;
  if (!ar.ReadInt(count)) return false;
  for (int i = 0; i < count; ++i) {
    CFileItem* item = new CFileItem;
    items.Add(item);
    // An entry cut short stays as far as it was read; nothing after it is.
    if (!(projectFolder ? item->Serialize(ar, *projectFolder) : item->Serialize(ar))) return false;
  }
  return ar.IsOk();
}

bool SerializeProjectPath(wxSerialize& ar, wxString& path, const wxString& projectFolder) {
  auto isPlainPath = [](const wxString& text) {
    return text.find_first_of(wxT("<>{}")) == wxString::npos && text.Find('.') != wxNOT_FOUND;
  };
  if (ar.IsStoring()) {
    wxString stored = path;
    if (isPlainPath(path) && !projectFolder.empty()) {
      wxFileName name(path);
      // Only a local absolute path is made relative; anything else (a path
      // that is already relative, an address) is stored as it stands.
      if (name.IsAbsolute() && name.MakeRelativeTo(projectFolder)) stored = name.GetFullPath(wxPATH_UNIX);
    }
    return ar.WriteString(stored);
  }
  wxString text;
  if (!ar.ReadString(text)) return false;
  if (isPlainPath(text) && !IsHttpUrl(text) && !projectFolder.empty()) {
    text.Replace(wxT("\\"), wxT("/"));
    wxFileName name(text, wxPATH_UNIX);
    if (name.MakeAbsolute(projectFolder)) text = name.GetFullPath();
  }
  path = text;
  return true;
}
