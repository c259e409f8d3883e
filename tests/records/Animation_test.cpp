// The animation record: defaults, the CSS tables, the shorthand text, the
// archive layout against the independent encoder's fixtures (list, owner's
// lists, older projects), damaged input, and the "animation" declarations.

#include "records/Animation.h"

#include <gtest/gtest.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <climits>
#include <memory>
#include <ostream>
#include <vector>

#include "records/AnimationCatalogue.h"
#include "records/RecordsHooks.h"
#include "support/WrittenBytes.h"
#include "support/TestHelpers.h"
#include "util/FormatVersions.h"
#include "util/Serialize.h"

inline void PrintTo(const wxString& s, std::ostream* os) { *os << '"' << s.utf8_string() << '"'; }
void PrintTo(const CAnimation& a, std::ostream* os) {
  *os << "{" << a.m_name.utf8_string() << " " << a.m_direction << " " << a.m_duration << " " << a.m_delay
      << " " << a.m_timing << " " << a.m_iterationCount << " " << a.m_fillMode << " " << a.m_playState << "}";
}

namespace {

using loomtest::StreamBytes;
using loomtest::Written;

using Bytes = std::vector<unsigned char>;

CAnimation Make(const wxString& name, int direction = 0, int duration = 1000, int delay = 0, int timing = 0,
                int iterations = -1, int fill = 0, int play = 0) {
  CAnimation a;
  a.m_name = name;
  a.m_direction = direction;
  a.m_duration = duration;
  a.m_delay = delay;
  a.m_timing = timing;
  a.m_iterationCount = iterations;
  a.m_fillMode = fill;
  a.m_playState = play;
  return a;
}

// The records of animation_list.bin and object_lists.bin.
CAnimationList Expected() {
  return {
      Make("fade"),
      Make("slide-in", 3, 2500, 250, 28, 3, 1, 1),
      Make(wxString::FromUTF8("caf\xC3\xA9 \xF0\x9F\x98\x80"), 1, -1, INT_MIN, 5, 0, 3, 0),
      Make("", 2, INT_MAX, 0, 99, -7, -1, 5),
  };
}

CTransitionList ExpectedTransitions() {
  CTransition hover;
  CTransition scroll;
  scroll.m_delay = 3;
  scroll.m_duration = 100;
  scroll.m_trigger = kTriggerScroll;
  scroll.m_property = "opacity";
  scroll.m_value = "0";
  return {hover, scroll};
}

Bytes Fixture(const char* name) {
  return loomtest::ReadBytes(loomtest::DataPath(wxString("records/animations/") + name));
}

TEST(Animation, DefaultsAndFactory) {
  const CAnimation a;
  EXPECT_EQ(a.m_name, "");
  EXPECT_EQ(a.m_direction, 0);
  EXPECT_EQ(a.m_duration, 1000);
  EXPECT_EQ(a.m_delay, 0);
  EXPECT_EQ(a.m_timing, 0);
  EXPECT_EQ(a.m_iterationCount, -1);
  EXPECT_EQ(a.m_fillMode, 0);
  EXPECT_EQ(a.m_playState, 0);

  std::unique_ptr<wxObject> obj(wxCreateDynamicObject("CAnimation"));
  ASSERT_NE(wxDynamicCast(obj.get(), CAnimation), nullptr);
  EXPECT_EQ(*wxDynamicCast(obj.get(), CAnimation), a);
}

TEST(Animation, ShorthandTexts) {
  const struct {
    CAnimation a;
    const char* text;
  } cases[] = {
      {Make("fade"), "fade 1000ms linear 0ms infinite normal"},
      {Make("fade", 0, 1000, 0, 0, 3, 1), "fade 1000ms linear 0ms 3 normal forwards"},
      {Make("fade", 0, 1000, 0, 0, 0), "fade 1000ms linear 0ms 0 normal"},
      {Make("fade", 0, 1000, 0, 0, -1, 3), "fade 1000ms linear 0ms infinite normal both"},
      {Make("x", 3, 250, 40, 28, 2, 2),
       "x 250ms cubic-bezier(0.68, -0.55, 0.265, 1.55) 40ms 2 alternate-reverse backwards"},
      {Make("y", 1, -5, -10, 5, -2), "y -5ms cubic-bezier(0.55, 0.085, 0.68, 0.53) -10ms -2 alternate"},
      // Indexes out of their tables read as index 0.
      {Make("z", 4, 1, 2, 29, 1, 4), "z 1ms linear 2ms 1 normal"},
      {Make("z", -1, 1, 2, -1, 1, -1), "z 1ms linear 2ms 1 normal"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.a.GetShorthandText(), c.text);
}

TEST(Animation, Tables) {
  const char* const directions[] = {"normal", "alternate", "reverse", "alternate-reverse"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(CAnimation::GetDirectionCss(i), directions[i]);
    EXPECT_EQ(CAnimation::GetDirectionLabel(i), directions[i]);
  }
  const char* const fills[] = {"", " forwards", " backwards", " both"};
  const char* const fillLabels[] = {"none", "forwards", "backwards", "both"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(CAnimation::GetFillModeCss(i), fills[i]);
    EXPECT_EQ(CAnimation::GetFillModeLabel(i), fillLabels[i]);
  }
  EXPECT_EQ(CAnimation::GetPlayStateLabel(0), "running");
  EXPECT_EQ(CAnimation::GetPlayStateLabel(1), "paused");
  EXPECT_EQ(CAnimation::GetIterationText(-1), "infinite");
  EXPECT_EQ(CAnimation::GetIterationText(0), "0");
  EXPECT_EQ(CAnimation::GetIterationText(INT_MIN), "-2147483648");

  const struct {
    const char* label;
    const char* css;
  } timings[] = {
      {"linear", "linear"},
      {"ease", "ease"},
      {"ease-in", "ease-in"},
      {"ease-out", "ease-out"},
      {"ease-in-out", "ease-in-out"},
      {"ease-in-quad", "cubic-bezier(0.55, 0.085, 0.68, 0.53)"},
      {"ease-out-quad", "cubic-bezier(0.25, 0.46, 0.45, 0.94)"},
      {"ease-in-out-quad", "cubic-bezier(0.455, 0.03, 0.515, 0.955)"},
      {"ease-in-cubic", "cubic-bezier(0.55, 0.055, 0.675, 0.19)"},
      {"ease-out-cubic", "cubic-bezier(0.215, 0.61, 0.355, 1)"},
      {"ease-in-out-cubic", "cubic-bezier(0.645, 0.045, 0.355, 1)"},
      {"ease-in-quart", "cubic-bezier(0.895, 0.03, 0.685, 0.22)"},
      {"ease-out-quart", "cubic-bezier(0.165, 0.84, 0.44, 1)"},
      {"ease-in-out-quart", "cubic-bezier(0.77, 0, 0.175, 1)"},
      {"ease-in-quint", "cubic-bezier(0.755, 0.05, 0.855, 0.06)"},
      {"ease-out-quint", "cubic-bezier(0.23, 1, 0.32, 1)"},
      {"ease-in-out-quint", "cubic-bezier(0.86, 0, 0.07, 1)"},
      {"ease-in-sine", "cubic-bezier(0.47, 0, 0.745, 0.715)"},
      {"ease-out-sine", "cubic-bezier(0.39, 0.575, 0.565, 1)"},
      {"ease-in-out-sine", "cubic-bezier(0.445, 0.05, 0.55, 0.95)"},
      {"ease-in-expo", "cubic-bezier(0.95, 0.05, 0.795, 0.035)"},
      {"ease-out-expo", "cubic-bezier(0.19, 1, 0.22, 1)"},
      {"ease-in-out-expo", "cubic-bezier(1, 0, 0, 1)"},
      {"ease-in-circ", "cubic-bezier(0.6, 0.04, 0.98, 0.335)"},
      {"ease-out-circ", "cubic-bezier(0.075, 0.82, 0.165, 1)"},
      {"ease-in-out-circ", "cubic-bezier(0.785, 0.135, 0.15, 0.86)"},
      {"ease-in-back", "cubic-bezier(0.6, -0.28, 0.735, 0.045)"},
      {"ease-out-back", "cubic-bezier(0.175, 0.885, 0.32, 1.275)"},
      {"ease-in-out-back", "cubic-bezier(0.68, -0.55, 0.265, 1.55)"},
  };
  ASSERT_EQ(std::size(timings), static_cast<size_t>(kAnimationTimingCount));
  for (int i = 0; i < kAnimationTimingCount; ++i) {
    EXPECT_EQ(CAnimation::GetTimingLabel(i), timings[i].label) << i;
    EXPECT_EQ(CAnimation::GetTimingCss(i), timings[i].css) << i;
  }
  for (int bad : {-1, 4, INT_MIN, INT_MAX}) {
    EXPECT_EQ(CAnimation::GetDirectionCss(bad), "normal");
    EXPECT_EQ(CAnimation::GetFillModeCss(bad), "");
    EXPECT_EQ(CAnimation::GetDirectionLabel(bad), "");
    EXPECT_EQ(CAnimation::GetFillModeLabel(bad), "");
  }
  EXPECT_EQ(CAnimation::GetTimingCss(29), "linear");
  EXPECT_EQ(CAnimation::GetTimingLabel(29), "");
  EXPECT_EQ(CAnimation::GetPlayStateLabel(2), "");
}

TEST(Animation, CopiesAndSelfAssignment) {
  for (const CAnimation& source : Expected()) {
    CAnimation copy(source);
    EXPECT_EQ(copy, source);
    CAnimation assigned;
    assigned = source;
    EXPECT_EQ(assigned, source);
    assigned.m_name += "!";
    assigned.m_duration += 1;
    EXPECT_EQ(copy, source);
    CAnimation& ref = copy;
    copy = ref;
    EXPECT_EQ(copy, source);
  }
  // Embedded NUL characters survive a copy.
  CAnimation a;
  a.m_name = wxString(L"a\0b", 3);
  EXPECT_EQ(CAnimation(a).m_name.length(), 3u);
}

TEST(Animation, ListLayoutMatchesTheIndependentEncoderAndRoundTrips) {
  const Bytes fixture = Fixture("animation_list.bin");
  ASSERT_FALSE(fixture.empty());
  loomtest::ExpectListRoundTrip(fixture, Expected(), CAnimationList(2),
                                [](wxSerialize& ar, CAnimationList& list) { return SerializeAnimationList(ar, list); });
}

TEST(Animation, OwnerListsByFormatVersion) {
  const Bytes fixture = Fixture("object_lists.bin");
  ASSERT_FALSE(fixture.empty());
  CTransitionList transitions = ExpectedTransitions();
  CAnimationList animations = Expected();
  EXPECT_EQ(Written([&](wxSerialize& ar) {
              ar.SetFormatVersion(kVerObjectAnimations - 1);  // writing ignores the version
              EXPECT_TRUE(SerializeTransitionsAndAnimations(ar, transitions, animations));
              ar.WriteInt(0x5A5A);
            }),
            fixture);

  for (int version : {kVerObjectAnimations, kFormatVersionCurrent}) {
    wxMemoryInputStream in(fixture.data(), fixture.size());
    wxSerialize ar(in);
    ar.SetFormatVersion(version);
    CTransitionList t;
    CAnimationList a;
    ASSERT_TRUE(SerializeTransitionsAndAnimations(ar, t, a));
    EXPECT_EQ(t, ExpectedTransitions());
    EXPECT_EQ(a, Expected());
    int tail = 0;
    EXPECT_TRUE(ar.ReadInt(tail));
    EXPECT_EQ(tail, 0x5A5A);
  }

  // An older project holds neither list: nothing is read, the lists are empty
  // and the owner's next item follows at once.
  const Bytes old = Written([](wxSerialize& ar) { ar.WriteInt(0x5A5A); });
  wxMemoryInputStream in(old.data(), old.size());
  wxSerialize ar(in);
  ar.SetFormatVersion(kVerObjectAnimations - 1);
  CTransitionList t = ExpectedTransitions();
  CAnimationList a = Expected();
  EXPECT_TRUE(SerializeTransitionsAndAnimations(ar, t, a));
  EXPECT_TRUE(t.empty());
  EXPECT_TRUE(a.empty());
  int tail = 0;
  EXPECT_TRUE(ar.ReadInt(tail));
  EXPECT_EQ(tail, 0x5A5A);
}

TEST(Animation, CutAtEveryByteFailsCleanly) {
  wxLogNull quiet;
  const Bytes full = Fixture("animation_list.bin");
  const CAnimationList expected = Expected();
  std::vector<size_t> ends;  // offset after each whole record
  size_t offset = 8 + 6;
  for (CAnimation a : expected) {
    offset += Written([&](wxSerialize& ar) { a.Serialize(ar); }).size() - 8;
    ends.push_back(offset);
  }
  for (size_t cut = 8; cut + 6 < full.size(); ++cut) {
    SCOPED_TRACE(cut);
    const Bytes bytes(full.begin(), full.begin() + cut);
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxSerialize ar(in);
    CAnimationList read;
    EXPECT_FALSE(SerializeAnimationList(ar, read));
    size_t whole = 0;
    while (whole < ends.size() && ends[whole] <= cut) ++whole;
    ASSERT_EQ(read.size(), whole);
    for (size_t k = 0; k < whole; ++k) EXPECT_EQ(read[k], expected[k]);
  }

  // A single record cut inside its delay keeps the fields it did not reach
  // and stays usable.
  const size_t second = ends[0];
  Bytes single(full.begin(), full.begin() + 8);
  single.insert(single.end(), full.begin() + second,
                full.begin() + second + 21 + 6 + 6 + 3);  // name, direction, duration, part of delay
  wxMemoryInputStream in(single.data(), single.size());
  wxSerialize ar(in);
  CAnimation a;
  EXPECT_FALSE(a.Serialize(ar));
  EXPECT_EQ(a.m_name, "slide-in");
  EXPECT_EQ(a.m_direction, 3);
  EXPECT_EQ(a.m_duration, 2500);
  EXPECT_EQ(a.m_delay, 0);
  EXPECT_EQ(a.m_iterationCount, -1);
  EXPECT_EQ(a.GetShorthandText(), "slide-in 2500ms linear 0ms infinite alternate-reverse");
}

TEST(Animation, ObjectMarkerInsideARecordFails) {
  const Bytes bytes = Written([](wxSerialize& ar) {
    ar.EnterObject();
    ar.WriteString("fade");
    ar.WriteInt(2);
    ar.LeaveObject();
    ar.WriteInt(7);
  });
  wxMemoryInputStream in(bytes.data(), bytes.size());
  wxSerialize ar(in);
  ASSERT_TRUE(ar.EnterObject());
  CAnimation a;
  EXPECT_FALSE(a.Serialize(ar));
  EXPECT_EQ(a.m_name, "fade");
  EXPECT_EQ(a.m_direction, 2);
  EXPECT_EQ(a.m_duration, 1000);
  EXPECT_TRUE(ar.LeaveObject());
  int after = 0;
  EXPECT_TRUE(ar.ReadInt(after));
  EXPECT_EQ(after, 7);
}

TEST(Animation, HostileCounts) {
  wxLogNull quiet;
  for (int count : {-5, INT_MAX}) {
    const Bytes bytes = Written([&](wxSerialize& ar) { ar.WriteInt(count); });
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxSerialize ar(in);
    CAnimationList list(3);
    EXPECT_FALSE(SerializeAnimationList(ar, list));
    EXPECT_TRUE(list.empty());
  }
}

class AnimationDeclarations : public ::testing::Test {
 protected:
  void SetUp() override {
    CAnimationKeyFrames fade;
    fade.m_name = "fade";
    CAnimationKeyFrames spin;
    spin.m_name = "spin";
    m_sets.Replace({fade, spin});
  }
  CAnimationCatalogue m_sets;
};

TEST_F(AnimationDeclarations, JoinedWithOnePausedDeclaration) {
  const CAnimationList list = {Make("fade"), Make("spin", 1, 500, 100, 1, 2, 3, 1)};
  EXPECT_EQ(GetAnimationDeclarations(list, m_sets),
            "   animation: fade 1000ms linear 0ms infinite normal, "
            "spin 500ms ease 100ms 2 alternate both;\r\n"
            "   animation-play-state: paused;\r\n");
}

TEST_F(AnimationDeclarations, MissingSetsContributeNothing) {
  // Names match as whole text, case-sensitively; a paused animation whose set
  // is missing does not pause the others.
  const CAnimationList list = {Make("Fade", 0, 1000, 0, 0, -1, 0, 1), Make("spin"), Make("fad"), Make("")};
  EXPECT_EQ(GetAnimationDeclarations(list, m_sets),
            "   animation: spin 1000ms linear 0ms infinite normal;\r\n");
  EXPECT_EQ(GetAnimationDeclarations({Make("gone")}, m_sets), "");
  EXPECT_EQ(GetAnimationDeclarations({}, m_sets), "");
}

TEST_F(AnimationDeclarations, ApplicationCatalogue) {
  // Without an overload argument the application's catalogue is asked.
  const CAnimationList list = {Make("fade")};
  EXPECT_EQ(GetAnimationDeclarations(list), "");
  RecordsHooks().keyFrameSets = &m_sets;
  EXPECT_EQ(GetAnimationDeclarations(list), "   animation: fade 1000ms linear 0ms infinite normal;\r\n");
  RecordsHooks().keyFrameSets = nullptr;
  EXPECT_EQ(GetAnimationDeclarations(list), "");
}

}  // namespace
