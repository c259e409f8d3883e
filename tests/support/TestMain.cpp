// Main of the tests that need no display: initialises wxBase only.
#include <gtest/gtest.h>
#include <wx/init.h>
#include <wx/log.h>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  wxInitializer init;
  if (!init.IsOk()) return 2;
  // Errors logged by the code under test go to stderr, never to a dialog.
  delete wxLog::SetActiveTarget(new wxLogStderr);
  return RUN_ALL_TESTS();
}
