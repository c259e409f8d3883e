#include "TestHelpers.h"

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace loomtest {

wxString DataPath(const wxString& relative) {
  return wxString::FromUTF8(LOOM_TEST_DATA_DIR) + "/" + relative;
}

TempDir::TempDir() {
  wxString base = wxFileName::GetTempDir() + "/loomtest-XXXXXX";
  std::string tmpl = base.ToStdString();
  if (char* made = mkdtemp(tmpl.data())) m_path = wxString::FromUTF8(made);
}

TempDir::~TempDir() {
  if (!m_path.empty()) wxFileName::Rmdir(m_path, wxPATH_RMDIR_RECURSIVE);
}

std::vector<unsigned char> ReadBytes(const wxString& path) {
  std::ifstream in(path.utf8_string(), std::ios::binary);
  return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

bool WriteBytes(const wxString& path, const std::vector<unsigned char>& bytes) {
  std::ofstream out(path.utf8_string(), std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

std::string ReadText(const wxString& path) {
  std::ifstream in(path.utf8_string(), std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

bool WriteText(const wxString& path, const std::string& text) {
  std::ofstream out(path.utf8_string(), std::ios::binary | std::ios::trunc);
  out << text;
  return static_cast<bool>(out);
}

int RunCommand(const std::string& commandLine, std::string* output) {
  FILE* pipe = popen(commandLine.c_str(), "r");
  if (!pipe) return -1;
  std::string text;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) text.append(buf, n);
  int status = pclose(pipe);
  if (output) *output = text;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool HaveProgram(const std::string& name) {
  return RunCommand("command -v " + name + " >/dev/null 2>&1") == 0;
}

}  // namespace loomtest
