// Start-up installs every hook of every layer: after InstallHooks, as the
// program's OnInit calls it, no member of any layer's hook struct is unset,
// and the stand-ins of providers still to come answer as the empty hooks did.

#include <gtest/gtest.h>

#include "app/Hooks.h"
#include "controls/ControlsHooks.h"
#include "core/CoreHooks.h"
#include "core/LinkStrings.h"
#include "core/LoomDoc.h"
#include "core/LoomPage.h"
#include "dialogs/DialogHooks.h"
#include "imaging/ImagingHooks.h"
#include "objects/text/WebText.h"
#include "records/RecordsHooks.h"
#include "util/LoomAppServices.h"
#include "util/UtilHooks.h"

#include <memory>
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

// What the site-wide services and the link editors give for a page holding a
// text object.
struct Answers {
  wxString pageText;
  bool imageNameUsed = false;
  wxArrayString bookmarks;
  bool operator==(const Answers&) const = default;
};
Answers Ask() {
  CLoomDoc doc;
  CLoomPageItem* item = doc.AddItem(std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, "index", 1));
  doc.AddObject(item, std::make_unique<CWebText>(), false);
  Answers answers;
  int hint = 0;
  doc.CollectPageText(item, answers.pageText, hint);
  answers.imageNameUsed = doc.IsImageFileNameUsed("img0001.png", nullptr);
  FillBookmarkList(answers.bookmarks, item);
  return answers;
}

TEST(Hooks, StandInsAnswerAsTheEmptyHooks) {
  static CLoomAppServices app;
  InstallHooks(app);
  const Answers installed = Ask();
  CoreHooks().objectReaders = CDocObjectReaders();
  CoreHooks().anchorLister = nullptr;
  const Answers empty = Ask();
  InstallHooks(app);
  EXPECT_EQ(installed.pageText, empty.pageText);
  EXPECT_EQ(installed, empty);

  wxString answer = "kept";
  EXPECT_FALSE(CLoomObject::TranslateText("Translate this", answer));
  EXPECT_EQ(answer, "kept");
  wxString value = "as it was";
  EXPECT_FALSE(CoreHooks().masterPageEditor(nullptr, nullptr, value));
  EXPECT_EQ(value, "as it was");
  EXPECT_EQ(CoreHooks().webFontFaceFinder("Some Web Font"), "");
  EXPECT_FALSE(GetTextStyleHost()->HasStyleChoice());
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
