// The test mains run every test in a home folder of its own: what the code
// under test saves below the home (wx's user-data folder, the numbered-backup
// fallback, caches) never reaches the user's real one.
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

}  // namespace
