#include "TestHelpers.h"

#include "StandIns.h"

#include <gtest/gtest.h>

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

bool InCi() {
  const char* ci = std::getenv("CI");
  if (!ci) return false;
  const std::string value(ci);
  return !value.empty() && value != "0" && value != "false";
}

bool HaveTool(const std::string& name) {
  if (HaveProgram(name)) return true;
  if (InCi()) ADD_FAILURE() << "missing tool: " << name << " (required when CI is set)";
  return false;
}

namespace {
// Each test runs with the stand-ins of the file that defines it; a test
// suite's set-up with those of its first test.
class CStandInSwitch : public ::testing::EmptyTestEventListener {
 public:
  void OnTestSuiteStart(const ::testing::TestSuite& suite) override {
    if (suite.total_test_count() > 0) UseStandInsOf(suite.GetTestInfo(0)->file());
  }
  void OnTestStart(const ::testing::TestInfo& test) override { UseStandInsOf(test.file()); }
};
}  // namespace

bool PrepareTestRun() {
  const wxString twice = DuplicateClassNames();
  if (!twice.empty()) {
    std::fprintf(stderr,
                 "More than one class is registered with wx under these names; define test stand-ins "
                 "with LOOMTEST_STAND_IN (tests/support/StandIns.h):\n%s",
                 static_cast<const char*>(twice.utf8_str()));
    return false;
  }
  ::testing::UnitTest::GetInstance()->listeners().Append(new CStandInSwitch);
  return true;
}

std::string JsonString(const std::string& text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20) {
      char buffer[8];
      std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
      out += buffer;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

}  // namespace loomtest
