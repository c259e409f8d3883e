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
// stored only when its target is a regular file inside the folder; other
// links are skipped and the walk goes on. Every file is opened from the base
// folder's descriptor, one component at a time, without following links, so a
// file or folder swapped for a link after the walk listed it is left out as a
// link rather than followed. Only regular files are stored: FIFOs, sockets and
// devices are left out (never waited on) and the walk goes on.

#include <wx/dir.h>
#include <wx/string.h>

class wxZipOutputStream;

class wxDirTraverserZIP : public wxDirTraverser {
 public:
  // The archive is not owned and must outlive the traverser.
  wxDirTraverserZIP(wxZipOutputStream& archive, const wxString& baseFolder);
  ~wxDirTraverserZIP() override;
  wxDirTraverserZIP(const wxDirTraverserZIP&) = delete;
  wxDirTraverserZIP& operator=(const wxDirTraverserZIP&) = delete;

  wxDirTraverseResult OnFile(const wxString& filename) override;
  wxDirTraverseResult OnDir(const wxString& dirname) override;

  // The file that stopped the walk, empty while none did.
  const wxString& GetFailedPath() const { return m_failedPath; }
  // The links left out because they point outside the folder (or at a folder),
  // and the files met through a link on the way.
  const wxArrayString& GetSkippedLinks() const { return m_skippedLinks; }
  // The entries left out because they are neither files nor folders.
  const wxArrayString& GetSkippedOthers() const { return m_skippedOthers; }

 private:
  wxZipOutputStream* m_archive;
  wxString m_baseFolder;
  wxString m_realBase;  // the base folder with every link resolved
  int m_baseFd = -1;    // the base folder, open while the traverser lives
  wxString m_failedPath;
  wxArrayString m_skippedLinks;
  wxArrayString m_skippedOthers;
};
