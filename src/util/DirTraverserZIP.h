#pragma once
// wxDirTraverserZIP: puts every file below a folder into an open ZIP archive,
// with entry names relative to that folder. The caller opens the archive and
// lets wxDir::Traverse walk the folder:
//
//   wxFFileOutputStream file(zipPath);
//   wxZipOutputStream zip(file);
//   wxDirTraverserZIP traverser(zip, folder);
//   bool complete = wxDir(folder).Traverse(traverser, wxEmptyString, wxDIR_DEFAULT) != (size_t)-1
//                   && traverser.GetFailedPath().empty();
//
// The archive keeps its default UTF-8 name conversion. Folders get no entry of their own, so empty folders
// are not stored. The first file that cannot be added stops the walk; files already added stay.
//
// Symbolic links are never followed out of the tree: a linked folder is not
// entered at all (that also keeps link loops out), and a linked file is
// stored only when its target lies inside the folder; other links are
// skipped and the walk goes on.

#include <wx/dir.h>
#include <wx/string.h>

class wxZipOutputStream;

class wxDirTraverserZIP : public wxDirTraverser {
 public:
  // The archive is not owned and must outlive the traverser.
  wxDirTraverserZIP(wxZipOutputStream& archive, const wxString& baseFolder);
  ~wxDirTraverserZIP() override = default;

  wxDirTraverseResult OnFile(const wxString& filename) override;
  wxDirTraverseResult OnDir(const wxString& dirname) override;

  // The file that stopped the walk, empty while none did.
  const wxString& GetFailedPath() const { return m_failedPath; }
  // The links left out because they point outside the folder (or at a folder).
  const wxArrayString& GetSkippedLinks() const { return m_skippedLinks; }

 private:
  wxZipOutputStream* m_archive;
  wxString m_baseFolder;
  wxString m_realBase;  // the base folder with every link resolved
  wxString m_failedPath;
  wxArrayString m_skippedLinks;
};
