// What the test mains and helpers promise every test: a home folder of its
// own, so what the code under test saves below the home (wx's user-data
// folder, the numbered-backup fallback, caches) never reaches the user's real
// one; and outside tools that are required under CI.
#include "support/TestHelpers.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>

#include <cstdlib>
#include <string>

namespace {

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

TEST(TestHome, HomeAndXdgFoldersArePrivateAndExist) {
  const std::string home = Env("HOME");
  ASSERT_FALSE(home.empty());
  const passwd* user = getpwuid(getuid());
  ASSERT_NE(user, nullptr);
  EXPECT_NE(home, std::string(user->pw_dir));
  EXPECT_NE(home.find("/loomhome-"), std::string::npos) << home;
  EXPECT_TRUE(wxFileName::DirExists(wxString::FromUTF8(home)));
  for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) {
    const std::string folder = Env(variable);
    EXPECT_EQ(folder.rfind(home + "/", 0), 0u) << variable << "=" << folder;
    EXPECT_TRUE(wxFileName::DirExists(wxString::FromUTF8(folder))) << variable;
  }
  // wx's folders follow HOME, and so do the files the program keeps there.
  EXPECT_TRUE(wxStandardPaths::Get().GetUserDataDir().StartsWith(wxString::FromUTF8(home) + "/"));
}

// Sets CI for the life of the object and puts back what was there.
class CiScope {
 public:
  explicit CiScope(const char* value) {
    if (const char* old = std::getenv("CI")) m_old = old, m_had = true;
    setenv("CI", value, 1);
  }
  ~CiScope() {
    if (m_had)
      setenv("CI", m_old.c_str(), 1);
    else
      unsetenv("CI");
  }

 private:
  std::string m_old;
  bool m_had = false;
};

void NeedsAMissingTool() { LOOM_REQUIRE_TOOL("loomtest-no-such-tool"); }

TEST(RequireTool, AMissingToolFailsTheTestWhenCiIsSet) {
  CiScope ci("true");
  EXPECT_FATAL_FAILURE(NeedsAMissingTool(), "missing tool: loomtest-no-such-tool");
  EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(loomtest::HaveTool("loomtest-no-such-tool")),
                          "missing tool: loomtest-no-such-tool");
}

TEST(RequireTool, CiMeansSetAndNotFalse) {
  for (const auto& [value, expected] : {std::pair{"true", true}, {"1", true}, {"", false}, {"0", false},
                                        {"false", false}}) {
    CiScope ci(value);
    EXPECT_EQ(loomtest::InCi(), expected) << "CI=" << value;
  }
}

TEST(RequireTool, APresentToolLetsTheTestRun) {
  CiScope ci("true");
  LOOM_REQUIRE_TOOL("sh");
  EXPECT_TRUE(loomtest::HaveTool("sh"));
}

}  // namespace
