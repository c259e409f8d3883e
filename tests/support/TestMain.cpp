// Main of the tests that need no display: initialises wxBase only.
#include <gtest/gtest.h>
#include <wx/init.h>
#include <wx/log.h>

#include "PrivateHome.h"
#include "TestHelpers.h"

namespace {
// A failed wx assertion is a test failure, never a message box.
void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg) {
  ADD_FAILURE_AT(file.utf8_str(), line) << "wx assertion failed in " << func.utf8_str() << ": "
                                        << cond.utf8_str() << " " << msg.utf8_str();
}
}  // namespace

int main(int argc, char** argv) {
  // Before anything reads HOME: the tests never write into the user's home.
  loomtest::CPrivateHome home;
  ::testing::InitGoogleTest(&argc, argv);
  if (!loomtest::PrepareTestRun()) return 1;
  wxInitializer init;
  if (!init.IsOk()) return 2;
  wxSetAssertHandler(FailOnAssert);
  // Errors logged by the code under test go to stderr, never to a dialog.
  delete wxLog::SetActiveTarget(new wxLogStderr);
  return RUN_ALL_TESTS();
}
