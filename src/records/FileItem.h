#pragma once
// CFileItem: one entry of the file publisher's upload list: a file (a source
// path on the local disk, published under its own file name) or a folder (a
// sub-folder name under which its children are published). Folders nest; a
// file entry may have children too, which are published beside it. The record
// checks nothing. The archive layout is described in docs/file-format.md
// ("File item record").

#include <wx/dynarray.h>
#include <wx/object.h>
#include <wx/string.h>

class wxSerialize;
class CFileItem;

// Owning array: Add(const CFileItem&) stores a deep copy, Add(CFileItem*)
// adopts; copying copies every element deeply; Clear and the destructor
// delete them.
WX_DECLARE_OBJARRAY(CFileItem, CFileItemArray);

// Entries nested deeper than this (a top-level entry is depth 1) are read
// through and dropped with a logged warning: the format bounds nothing, and every walk of the tree
// (copying, deleting, writing, publishing) recurses.
constexpr int kMaxFileItemDepth = 256;

class CFileItem : public wxObject {
 public:
  CFileItem();
  CFileItem(const CFileItem& other);
  CFileItem& operator=(const CFileItem& other);
  ~CFileItem() override;

  // A file entry for the path: name is the path's file name with extension.
  static CFileItem MakeFile(const wxString& path);
  // A folder entry of that name, without children.
  static CFileItem MakeFolder(const wxString& name);

  // Writes or reads name, path, the folder flag, the child count and each
  // child, with the path as a file reference (CRecordWalker::Link: relative
  // to the project in an archive that carries a document, else as it is).
  // Reading replaces the children. False when a read failed (the archive
  // broke, or met an object marker): reading stops there, what was read
  // stays and the record stays usable. An owner stops reading its list at
  // the first false.
  virtual bool Serialize(wxSerialize& ar);
  // The same inside a project whose folder is projectFolder (an archive that
  // carries a document): a local path is stored relative to that folder and
  // made absolute against it again on reading.
  bool Serialize(wxSerialize& ar, const wxString& projectFolder);

  bool operator==(const CFileItem& other) const;
  bool operator!=(const CFileItem& other) const { return !(*this == other); }

  wxString m_name;  // folder: sub-folder name (empty: none); file: the path's file name
  wxString m_path;  // file: absolute source path; folder: empty
  bool m_isFolder;
  CFileItemArray m_children;

 private:
  bool SerializeTree(wxSerialize& ar, const wxString* projectFolder);

  wxDECLARE_DYNAMIC_CLASS(CFileItem);
};

// An owner's list: an 'i' count, then each entry's record, the path as the
// projectFolder argument says (null: stored as it is). Reading empties the
// list first and stops at the first entry that cannot be read whole; a
// negative count reads none. False when a read failed.
bool SerializeFileItemArray(wxSerialize& ar, CFileItemArray& items, const wxString* projectFolder = nullptr);

// How a path field is stored inside a project (an archive that carries a
// document): a local path relative to the project folder. A text holding any
// of "<", ">", "{", "}", or no ".", is stored unchanged; so is an http or
// https address on reading. Reading turns "\" into "/" and makes the path
// absolute against the project folder.
bool SerializeProjectPath(wxSerialize& ar, wxString& path, const wxString& projectFolder);
