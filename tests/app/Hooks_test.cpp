// Start-up installs every hook of every layer: after InstallHooks, as the
// program's OnInit calls it, no member of any layer's hook struct is unset.

#include <gtest/gtest.h>

#include "app/Hooks.h"
#include "controls/ControlsHooks.h"
#include "core/CoreHooks.h"
#include "dialogs/DialogHooks.h"
#include "imaging/ImagingHooks.h"
#include "records/RecordsHooks.h"
#include "util/AppServices.h"
#include "util/UtilHooks.h"

#include <string>
#include <vector>

namespace {

std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

template <class Hooks>
int CountHooks(const Hooks& hooks) {
  int count = 0;
  hooks.ForEachHook([&](const char*, bool) { ++count; });
  return count;
}

TEST(Hooks, StartUpInstallsEveryHookOfEveryLayer) {
  // Before installation every hook is unset, so the check below sees each one.
  const std::vector<std::string> before = UnsetHooks();
  const int total = CountHooks(UtilHooks()) + CountHooks(ImagingHooks()) + CountHooks(RecordsHooks()) +
                    CountHooks(ControlsHooks()) + CountHooks(CoreHooks()) + CountHooks(DialogHooks());
  EXPECT_EQ(static_cast<int>(before.size()), total) << Joined(before);
  EXPECT_GE(total, 30);

  static CLoomAppServices app;
  InstallHooks(app);
  for (const std::string& name : UnsetHooks()) ADD_FAILURE() << "not installed at start-up: " << name;
  EXPECT_EQ(&LoomApp(), &app);
}

TEST(Hooks, EachStructNamesItsMissingHooks) {
  CUtilHooks util;
  EXPECT_EQ(MissingHooks(util), std::vector<std::string>{"appServices"});
  CImagingHooks imaging;
  imaging.gradientBrushMaker = &BuiltInGradientBrushMaker;
  EXPECT_EQ(MissingHooks(imaging), std::vector<std::string>{"svgPathErrorReporter"});
  CDocObjectReaders readers;
  readers.plainText = [](const CLoomObject&) { return std::optional<wxString>(); };
  EXPECT_EQ(MissingHooks(readers),
            (std::vector<std::string>{"objectReaders.generatedImageName", "objectReaders.navigationItems",
                                      "objectReaders.tableCells", "objectReaders.embeddedPage",
                                      "objectReaders.embeddedPageLink", "objectReaders.frameName"}));
}

}  // namespace
