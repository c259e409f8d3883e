#include "PrivateHome.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace loomtest {

CPrivateHome::CPrivateHome() {
  const char* tmp = std::getenv("TMPDIR");
  std::string tmpl = std::string(tmp && *tmp ? tmp : "/tmp") + "/loomhome-XXXXXX";
  if (!mkdtemp(tmpl.data())) {
    std::fprintf(stderr, "cannot make a private home folder %s: %s\n", tmpl.c_str(), std::strerror(errno));
    return;
  }
  m_path = tmpl;
  const struct {
    const char* variable;
    const char* folder;
  } kFolders[] = {{"XDG_CONFIG_HOME", "/.config"},
                  {"XDG_DATA_HOME", "/.local/share"},
                  {"XDG_CACHE_HOME", "/.cache"},
                  {"XDG_STATE_HOME", "/.local/state"}};
  setenv("HOME", m_path.c_str(), 1);
  for (const auto& f : kFolders) {
    const std::string folder = m_path + f.folder;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    setenv(f.variable, folder.c_str(), 1);
  }
}

CPrivateHome::~CPrivateHome() {
  if (m_path.empty()) return;
  std::error_code ec;
  std::filesystem::remove_all(m_path, ec);
}

}  // namespace loomtest
