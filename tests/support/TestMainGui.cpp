// Main of the GUI tests: starts a real wxApp on the display the run provides
// (scripts/test runs CTest under xvfb-run). Listing the tests needs no display.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/image.h>
#include <wx/log.h>

#include <dlfcn.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "PrivateHome.h"
#include "TestHelpers.h"

namespace {
// A failed wx assertion is a test failure, never a modal dialog that would
// hang the run.
void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg) {
  ADD_FAILURE_AT(file.utf8_str(), line) << "wx assertion failed in " << func.utf8_str() << ": "
                                        << cond.utf8_str() << " " << msg.utf8_str();
}

// An X server started without -noreset resets itself whenever its last client
// goes, and refuses connections while it does: with many test processes
// starting and ending at once, one of them now and then finds the display
// closed. So each test process first waits for a connection of its own, a few
// seconds at most, and keeps it open until it ends, which also spares the
// server a reset while the process runs. Xlib comes with wx's GTK libraries,
// so it is looked up, not linked.
void HoldDisplay() {
  using OpenFn = void* (*)(const char*);
  const auto open = reinterpret_cast<OpenFn>(dlsym(RTLD_DEFAULT, "XOpenDisplay"));
  if (!open) return;
  for (int attempt = 0; attempt < 50; ++attempt) {
    if (open(nullptr)) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
}

class CTestApp : public wxApp {
 public:
  bool OnInit() override {
    wxSetAssertHandler(FailOnAssert);
    wxInitAllImageHandlers();
    delete wxLog::SetActiveTarget(new wxLogStderr);
    return true;
  }
  int OnRun() override { return RUN_ALL_TESTS(); }
};
}  // namespace

int main(int argc, char** argv) {
  // Before GTK or wx read HOME: the tests never write into the user's home.
  loomtest::CPrivateHome home;
  ::testing::InitGoogleTest(&argc, argv);
  if (!loomtest::PrepareTestRun()) return 1;
  if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
  // Messages logged while wx starts GTK (a display that cannot be opened) go
  // to stderr too, rather than to a message box that needs that display.
  delete wxLog::SetActiveTarget(new wxLogStderr);
  HoldDisplay();
  wxApp::SetInstance(new CTestApp);
  return wxEntry(argc, argv);
}
