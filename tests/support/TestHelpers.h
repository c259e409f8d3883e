#pragma once
// Small helpers shared by the tests: fixture paths, temporary folders, running
// an outside command and reading files as bytes.

#include <wx/string.h>

#include <string>
#include <vector>

namespace loomtest {

// Absolute path of a file below tests/data.
wxString DataPath(const wxString& relative);

// A fresh folder below the system's temporary folder, removed with its
// contents when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const wxString& Path() const { return m_path; }
  wxString File(const wxString& name) const { return m_path + "/" + name; }

 private:
  wxString m_path;
};

std::vector<unsigned char> ReadBytes(const wxString& path);
bool WriteBytes(const wxString& path, const std::vector<unsigned char>& bytes);
std::string ReadText(const wxString& path);
bool WriteText(const wxString& path, const std::string& text);

// Runs a shell command line, returns its exit status and fills its standard
// output. Only for driving outside tools (md5sum, xmllint, python3).
int RunCommand(const std::string& commandLine, std::string* output = nullptr);

// True when the program is found on PATH.
bool HaveProgram(const std::string& name);

// Called by the test mains once the command line is read: refuses to run when
// two classes share one name in wx's class table (test stand-ins must be made
// with LOOMTEST_STAND_IN, see StandIns.h) and switches the stand-ins as each
// test starts. False, with the reason on stderr, when the tests cannot run.
bool PrepareTestRun();

}  // namespace loomtest
