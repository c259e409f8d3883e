#pragma once
// What the fuzz targets that reach files share: wxBase started once with the
// log silenced (no display is opened), a private folder below the temporary
// folder for the whole run, and a fresh folder in it per input that is
// removed again with everything in it.

#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/log.h>

#include <cstdint>
#include <cstdlib>

namespace loomfuzz {

// The run's private folder, removed at the end of the run.
struct CRunFolder {
  wxString path;
  ~CRunFolder() { wxFileName::Rmdir(path, wxPATH_RMDIR_RECURSIVE); }
};

// Starts wxBase once and answers the run's private folder.
inline const wxString& RunFolder() {
  static wxInitializer init;
  static const CRunFolder folder = [] {
    if (!init.IsOk()) std::abort();
    wxLog::EnableLogging(false);
    wxString made = wxFileName::CreateTempFileName(wxFileName::GetTempDir() + "/loomfuzz");
    wxRemoveFile(made);
    if (!wxFileName::Mkdir(made, 0700)) std::abort();
    return CRunFolder{made};
  }();
  return folder.path;
}

// A fresh empty folder for one input, removed with its contents when the
// object goes.
class CInputFolder {
 public:
  CInputFolder() : m_path(RunFolder() + "/input") {
    wxFileName::Rmdir(m_path, wxPATH_RMDIR_RECURSIVE);
    if (!wxFileName::Mkdir(m_path, 0700)) std::abort();
  }
  ~CInputFolder() { wxFileName::Rmdir(m_path, wxPATH_RMDIR_RECURSIVE); }
  CInputFolder(const CInputFolder&) = delete;
  CInputFolder& operator=(const CInputFolder&) = delete;
  const wxString& Path() const { return m_path; }

  // Writes the bytes into a file of that name in the folder; its path.
  wxString Write(const wxString& name, const uint8_t* data, size_t size) const {
    const wxString path = m_path + "/" + name;
    wxFFile file(path, "wb");
    if (!file.IsOpened() || (size && file.Write(data, size) != size)) std::abort();
    file.Close();
    return path;
  }

 private:
  wxString m_path;
};

}  // namespace loomfuzz
