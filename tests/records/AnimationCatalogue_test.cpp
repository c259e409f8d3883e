// The animations data file "animations.dat" and the application's key-frame
// catalogue: the fixture read and written back byte for byte, the written
// layout, the reader's rules, the location rule, damaged files, saving, the
// lookups and the set-name clean-up.

#include "records/AnimationCatalogue.h"
#include "records/RecordsHooks.h"

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/TestHelpers.h"
#include "util/XmlDocument.h"

inline void PrintTo(const wxString& s, std::ostream* os) { *os << '"' << s.utf8_string() << '"'; }

namespace {

using loomtest::DataPath;
using loomtest::ReadBytes;
using loomtest::TempDir;

CAnimationKeyFramesList ReadText(const wxString& text) {
  CXmlDocument doc;
  doc.Parse(text);
  CAnimationKeyFramesList sets;
  CAnimationCatalogue::ReadDocument(doc, sets);
  return sets;
}

CAnimationKeyFrames Set(const wxString& name, const wxString& alias,
                        std::vector<CAnimationKeyFrame> frames = {}) {
  CAnimationKeyFrames set;
  set.m_name = name;
  set.m_alias = alias;
  set.m_frames = std::move(frames);
  return set;
}

wxString Fixture(const char* name) { return DataPath(wxString("records/animations/") + name); }

bool CopyFixture(const char* name, const wxString& to) { return wxCopyFile(Fixture(name), to); }

TEST(AnimationCatalogue, FixtureReadsAndWritesBackUnchanged) {
  CAnimationKeyFramesList sets;
  wxString why = "x";
  ASSERT_TRUE(CAnimationCatalogue::ReadFile(Fixture("animations.dat"), sets, &why));
  EXPECT_TRUE(why.empty()) << why;
  ASSERT_EQ(sets.size(), 5u);
  EXPECT_EQ(sets[0], Set("fade", "Fade", {{0, "opacity", "0"}, {100, "opacity", "1"}}));
  ASSERT_EQ(sets[1].m_frames.size(), 4u);
  EXPECT_EQ(sets[1].m_alias, "");
  EXPECT_EQ(sets[1].m_frames[1].m_value, "30,30,90,1.5,1.5,1.0,10,0,5em,500");
  EXPECT_EQ(sets[1].m_frames[3].m_position, 100);
  EXPECT_EQ(sets[2], Set("empty", wxString::FromUTF8("Nothing \xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80")));
  EXPECT_EQ(sets[3].m_name, "fade");  // duplicates are kept
  EXPECT_EQ(sets[4], Set("escaped", "a & b <c> \"q\"", {{-5, "font-family", "\"Open Sans\", serif"}}));

  TempDir dir;
  ASSERT_TRUE(CAnimationCatalogue::WriteFile(dir.File("animations.dat"), sets));
  EXPECT_EQ(ReadBytes(dir.File("animations.dat")), ReadBytes(Fixture("animations.dat")));
}

TEST(AnimationCatalogue, WrittenLayout) {
  const wxString xml =
      CAnimationCatalogue::ToXml({Set("fade", "Fade", {{50, "opacity", "0.5"}}), Set("b", "")});
  EXPECT_EQ(xml,
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
            "<animations>\r\n"
            "\t<animation name=\"fade\" alias=\"Fade\" >\r\n"
            "\t\t<keyframe position=\"50\" property=\"opacity\" value=\"0.5\" >\t\t</keyframe>\r\n"
            "\t</animation>\r\n"
            "\t<animation name=\"b\" alias=\"\" >\t</animation>\r\n"
            "</animations>\r\n");
  // The reserved text is not stored.
  CAnimationKeyFrame frame(1, "left", "2");
  frame.m_reserved = "secret";
  EXPECT_EQ(CAnimationCatalogue::ToXml({Set("r", "", {frame})}).Find("secret"), wxNOT_FOUND);
}

TEST(AnimationCatalogue, EmptyList) {
  TempDir dir;
  ASSERT_TRUE(CAnimationCatalogue::WriteFile(dir.File("animations.dat"), {}));
  EXPECT_EQ(ReadBytes(dir.File("animations.dat")), ReadBytes(Fixture("empty.dat")));
  CAnimationKeyFramesList sets(2);
  sets.clear();
  EXPECT_TRUE(CAnimationCatalogue::ReadFile(Fixture("empty.dat"), sets));
  EXPECT_TRUE(sets.empty());
}

TEST(AnimationCatalogue, OddTextsSurviveTheRoundTrip) {
  const wxString texts[] = {"a&b",       "&amp;",        "&#233;",           "<tag attr=\"x\">",
                            "tab\there", "line\r\nnext", "caf\u00e9 \u4e2d", "'single' & \"double\""};
  CAnimationKeyFramesList sets;
  for (const wxString& t : texts) sets.push_back(Set(t, t, {{1, t, t}}));
  TempDir dir;
  ASSERT_TRUE(CAnimationCatalogue::WriteFile(dir.File("odd.dat"), sets));
  CAnimationKeyFramesList read;
  ASSERT_TRUE(CAnimationCatalogue::ReadFile(dir.File("odd.dat"), read));
  ASSERT_EQ(read.size(), sets.size());
  for (size_t i = 0; i < sets.size(); ++i) EXPECT_EQ(read[i], sets[i]) << i;
  // The file itself is well-formed XML.
  if (loomtest::HaveTool("xmllint")) {
    EXPECT_EQ(
        loomtest::RunCommand("xmllint --noout '" + std::string(dir.File("odd.dat").utf8_str()) + "' 2>&1"),
        0);
  }
}

TEST(AnimationCatalogue, ReaderRules) {
  // Any root name; only "animation" and "keyframe" elements, exact names.
  const CAnimationKeyFramesList sets = ReadText(
      "<keyframesets>"
      "<animation name=\"a\" alias=\"A\" extra=\"x\">"
      "<keyframe property=\"opacity\" value=\"1\"/>"
      "<keyframe position=\"12.7\" property=\"left\"/>"
      "<keyframe position=\"abc\" value=\"v\" other=\"o\"></keyframe>"
      "<KeyFrame position=\"5\" property=\"top\" value=\"1\"/>"
      "<note position=\"6\"/>"
      "<keyframe position=\"250\" property=\"p\" value=\"w\"/>"
      "</animation>"
      "<Animation name=\"skipped\"/>"
      "<other><animation name=\"nested\"/></other>"
      "<animation/>"
      "<animation Name=\"upper\" ALIAS=\"x\"/>"
      "</keyframesets>");
  ASSERT_EQ(sets.size(), 3u);
  EXPECT_EQ(sets[0], Set("a", "A", {{0, "opacity", "1"}, {12, "left", ""}, {0, "", "v"}, {250, "p", "w"}}));
  // A set without "name" has an empty name, not "Name".
  EXPECT_EQ(sets[1], Set("", ""));
  EXPECT_EQ(sets[2], Set("", ""));
}

TEST(AnimationCatalogue, LocationRuleAndLoad) {
  TempDir user;
  TempDir app;
  EXPECT_EQ(CAnimationCatalogue::LocateFile(user.Path(), app.Path()), app.File("animations.dat"));
  EXPECT_EQ(CAnimationCatalogue::UserFile(user.Path()), user.File("animations.dat"));

  CAnimationCatalogue catalogue;
  catalogue.Replace({Set("old", "")});
  wxString why;
  EXPECT_FALSE(catalogue.Load(user.Path(), app.Path(), &why));
  EXPECT_FALSE(why.empty());
  EXPECT_EQ(catalogue.GetCount(), 0u);

  ASSERT_TRUE(CopyFixture("animations.dat", app.File("animations.dat")));
  EXPECT_TRUE(catalogue.Load(user.Path(), app.Path(), &why)) << why;
  EXPECT_EQ(catalogue.GetCount(), 5u);

  // The user folder's copy wins once it exists, even when it is empty.
  ASSERT_TRUE(CopyFixture("empty.dat", user.File("animations.dat")));
  EXPECT_EQ(CAnimationCatalogue::LocateFile(user.Path(), app.Path()), user.File("animations.dat"));
  EXPECT_TRUE(catalogue.Load(user.Path(), app.Path()));
  EXPECT_EQ(catalogue.GetCount(), 0u);
}

TEST(AnimationCatalogue, DamagedFilesFailCleanly) {
  wxLogNull quiet;
  TempDir dir;
  const std::vector<unsigned char> full = ReadBytes(Fixture("animations.dat"));
  // Cut inside the fourth set: the sets before it are read, and the reason
  // says the file is damaged.
  const std::string text(full.begin(), full.end());
  const size_t cut = text.find("Second fade") + 4;
  ASSERT_TRUE(loomtest::WriteBytes(dir.File("cut.dat"), {full.begin(), full.begin() + cut}));
  CAnimationKeyFramesList sets;
  wxString why;
  EXPECT_FALSE(CAnimationCatalogue::ReadFile(dir.File("cut.dat"), sets, &why));
  EXPECT_FALSE(why.empty());
  ASSERT_GE(sets.size(), 3u);
  EXPECT_EQ(sets[0].m_name, "fade");
  EXPECT_EQ(sets[2].m_name, "empty");

  // Every cut reads without crashing and never invents sets.
  for (size_t n = 0; n < full.size(); n += 7) {
    ASSERT_TRUE(loomtest::WriteBytes(dir.File("part.dat"), {full.begin(), full.begin() + n}));
    CAnimationKeyFramesList part;
    CAnimationCatalogue::ReadFile(dir.File("part.dat"), part);
    EXPECT_LE(part.size(), 5u);
  }

  // Not XML at all: no sets.
  ASSERT_TRUE(loomtest::WriteBytes(dir.File("binary.dat"), {0x00, 0xFF, 0xFE, 0x12, 0x80, 0x3C}));
  sets.clear();
  CAnimationCatalogue::ReadFile(dir.File("binary.dat"), sets);
  EXPECT_TRUE(sets.empty());
  // A folder in the file's place.
  ASSERT_TRUE(wxFileName::Mkdir(dir.File("folder.dat")));
  EXPECT_FALSE(CAnimationCatalogue::ReadFile(dir.File("folder.dat"), sets, &why));
  EXPECT_TRUE(sets.empty());
}

TEST(AnimationCatalogue, SaveAndReplace) {
  wxLogNull quiet;
  TempDir user;
  CAnimationCatalogue catalogue;
  catalogue.Replace({Set("old", "")});
  const CAnimationKeyFramesList sets = {Set("fade", "Fade", {{0, "opacity", "0"}}), Set("spin", "")};
  EXPECT_TRUE(catalogue.SaveAndReplace(user.Path(), sets));
  EXPECT_EQ(catalogue.GetSets(), sets);
  EXPECT_EQ(CAnimationCatalogue::ToXml(sets),
            wxString::FromUTF8(loomtest::ReadText(user.File("animations.dat"))));
  // The reload gives the same list.
  CAnimationCatalogue again;
  EXPECT_TRUE(again.Load(user.Path(), wxString()));
  EXPECT_EQ(again.GetSets(), sets);

  // A folder that cannot be written: false, but the list is replaced all the
  // same, and nothing is written into the working folder.
  const CAnimationKeyFramesList other = {Set("x", "")};
  EXPECT_FALSE(catalogue.SaveAndReplace(user.File("missing/folder"), other));
  EXPECT_EQ(catalogue.GetSets(), other);
  EXPECT_FALSE(catalogue.SaveAndReplace(wxString(), sets));
  EXPECT_EQ(catalogue.GetSets(), sets);
  EXPECT_FALSE(wxFileName::FileExists("animations.dat"));
  // Saving the list onto itself.
  EXPECT_TRUE(catalogue.SaveAndReplace(user.Path(), catalogue.GetSets()));
  EXPECT_EQ(catalogue.GetSets(), sets);
}

TEST(AnimationCatalogue, Lookups) {
  CAnimationCatalogue catalogue;
  catalogue.Replace({Set("fade", ""), Set("spin", "Spin"), Set("fade", "Second"), Set("pulse", "")});
  ASSERT_NE(catalogue.Find("fade"), nullptr);
  EXPECT_EQ(catalogue.Find("fade"), &catalogue.GetSet(0));  // the later duplicate is never found
  EXPECT_EQ(catalogue.Find("Fade"), nullptr);
  EXPECT_EQ(catalogue.Find("fad"), nullptr);
  EXPECT_EQ(catalogue.Find(""), nullptr);
  EXPECT_TRUE(catalogue.Contains("pulse"));

  EXPECT_EQ(catalogue.GetNameFromAlias("Spin"), "spin");
  EXPECT_EQ(catalogue.GetNameFromAlias("spin"), "");  // case matters
  EXPECT_EQ(catalogue.GetNameFromAlias("Second"), "fade");
  EXPECT_EQ(catalogue.GetNameFromAlias(""), "fade");  // the first set without an alias
  EXPECT_EQ(CAnimationCatalogue().GetNameFromAlias(""), "");

  EXPECT_EQ(CAnimationCatalogue::FindSetIndexNoCase(catalogue.GetSets(), "FADE"), 0);
  EXPECT_EQ(CAnimationCatalogue::FindSetIndexNoCase(catalogue.GetSets(), "Pulse"), 3);
  EXPECT_EQ(CAnimationCatalogue::FindSetIndexNoCase(catalogue.GetSets(), "none"), -1);
  EXPECT_EQ(CAnimationCatalogue::FindSetIndexNoCase(catalogue.GetSets(), ""), -1);

  // The application's catalogue and the free alias lookup.
  EXPECT_EQ(GetKeyFramesNameFromAlias("Spin"), "");
  RecordsHooks().keyFrameSets = &catalogue;
  EXPECT_EQ(&LoomKeyFrameSets(), &catalogue);
  EXPECT_EQ(GetKeyFramesNameFromAlias("Spin"), "spin");
  RecordsHooks().keyFrameSets = nullptr;
  EXPECT_NE(&LoomKeyFrameSets(), &catalogue);
  EXPECT_FALSE(LoomKeyFrameSets().IsDisplayAliases());
  EXPECT_STREQ(kAnimationAliasKey, wxT("AnimationAlias"));
}

TEST(AnimationCatalogue, SetNameCleanUp) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"my fade", "my-fade"},           {"a b&c", "a-b_c"},
      {"Copy of fade", "Copy-of-fade"}, {"&~!@$%^*()=,./';\"\\?><[]|#", "_________________________"},
      {"keep-_:+", "keep-_:+"},         {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(CAnimationCatalogue::CleanSetName(c.in), c.out) << c.in;
}

TEST(AnimationCatalogue, FixtureSetsAsCss) {
  CAnimationKeyFramesList sets;
  ASSERT_TRUE(CAnimationCatalogue::ReadFile(Fixture("animations.dat"), sets));
  EXPECT_EQ(sets[1].GetKeyframesCss(),
            "@keyframes spin-3d\r\n{\r\n"
            "   0% { transform: rotateX(0deg) ;  }\r\n"
            "   50% { transform: perspective(500px) translate3d(10px,0px,5em) rotateX(30deg) rotateY(30deg) "
            "rotateZ(90deg) scale3d(1.5,1.5,1.0) ; width: 120px;  }\r\n"
            "   100% { transform: translate3d(0px,0px,0px) rotateX(360deg) rotateY(0deg) rotateZ(0deg) "
            "scale3d(1.0,1.0,1.0) ;  }\r\n"
            "}\r\n");
}

}  // namespace
