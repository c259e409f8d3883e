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

// The UTF-8 text as a JSON string literal, for the jobs tests hand to node.
std::string JsonString(const std::string& text);

// True when the environment variable CI is set (to anything but "", "0" or
// "false"): the machine is meant to have every outside tool the tests use.
bool InCi();

// For a check that a test makes only when an outside tool is there: true
// when the program is found on PATH; when it is not and CI is set, the
// running test fails.
bool HaveTool(const std::string& name);

// Called by the test mains once the command line is read: refuses to run when
// two classes share one name in wx's class table (test stand-ins must be made
// with LOOMTEST_STAND_IN, see StandIns.h) and switches the stand-ins as each
// test starts. False, with the reason on stderr, when the tests cannot run.
bool PrepareTestRun();

}  // namespace loomtest

// A test that needs an outside tool (xmllint, python3, node, chromium, ...):
// without it the test is skipped, or fails when CI is set, so a CI run never
// passes by skipping. Use in the test body or SetUp (it returns from the
// function). LOOM_REQUIRE_TOOL(name) looks the program up on PATH;
// LOOM_REQUIRE_TOOL_IF(found, what) takes the test's own finding, and `what`
// names the tool (and where it comes from) in the message.
#define LOOM_REQUIRE_TOOL(name) LOOM_REQUIRE_TOOL_IF(::loomtest::HaveProgram(name), name)
#define LOOM_REQUIRE_TOOL_IF(found, what)                                               \
  do {                                                                                  \
    if (!(found)) {                                                                     \
      if (::loomtest::InCi())                                                           \
        GTEST_FAIL() << "missing tool: " << (what) << " (required when CI is set)";    \
      GTEST_SKIP() << "missing tool: " << (what);                                       \
    }                                                                                   \
  } while (0)
