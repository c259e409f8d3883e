#pragma once
// A home folder of the process's own: the tests and benchmarks write settings,
// caches and backups (the numbered-backup fallback, wx's user-data folder,
// chromium's profile, fontconfig's cache) below HOME and the XDG folders, and
// must leave the user's real ones alone. Uses no wx, so it can come first in
// any main, before wx or GTK read HOME.

#include <string>

namespace loomtest {

class CPrivateHome {
 public:
  // Makes a fresh folder below the temporary folder and points HOME,
  // XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_CACHE_HOME and XDG_STATE_HOME at it
  // and at folders in it. Child processes inherit them.
  CPrivateHome();
  // Removes the folder with everything in it.
  ~CPrivateHome();
  CPrivateHome(const CPrivateHome&) = delete;
  CPrivateHome& operator=(const CPrivateHome&) = delete;

  // Empty when the folder could not be made (the environment is then left as
  // it was and the reason written to stderr).
  const std::string& Path() const { return m_path; }

 private:
  std::string m_path;
};

}  // namespace loomtest
