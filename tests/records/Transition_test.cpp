// The transition record: defaults, copies, the trigger and timing names, the
// archive layout against the independent encoder's fixture, and damaged input.

#include "records/Transition.h"

#include <gtest/gtest.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <climits>
#include <memory>
#include <ostream>
#include <vector>

#include "support/WrittenBytes.h"
#include "support/TestHelpers.h"
#include "util/Serialize.h"

inline void PrintTo(const wxString& s, std::ostream* os) { *os << '"' << s.utf8_string() << '"'; }

namespace {

using loomtest::StreamBytes;
using loomtest::Written;

using Bytes = std::vector<unsigned char>;

CTransition Make(int delay, int duration, int timing, int trigger, const wxString& property,
                 const wxString& value) {
  CTransition t;
  t.m_delay = delay;
  t.m_duration = duration;
  t.m_timing = timing;
  t.m_trigger = trigger;
  t.m_property = property;
  t.m_value = value;
  return t;
}

// The records of transition_list.bin.
CTransitionList Expected() {
  return {
      Make(0, 500, 0, 6, "all", ""),
      Make(250, 1000, 28, 0, "transform", "45,1.0,1.5,0,0,10px,0"),
      Make(3, 100, 4, 9, "opacity", "0.5"),
      Make(-1, 0, 29, -1, "", wxString::FromUTF8("red, blue \xC3\xBC")),
  };
}

TEST(Transition, DefaultsAndNames) {
  const CTransition t;
  EXPECT_EQ(t.m_delay, 0);
  EXPECT_EQ(t.m_duration, 500);
  EXPECT_EQ(t.m_timing, 0);
  EXPECT_EQ(t.m_trigger, 6);
  EXPECT_EQ(t.m_property, "all");
  EXPECT_TRUE(t.m_value.empty());
  EXPECT_EQ(t.GetTriggerName(), "hover");
  EXPECT_EQ(t.GetTimingFunction(), "linear");

  std::unique_ptr<wxObject> obj(wxCreateDynamicObject("CTransition"));
  ASSERT_NE(wxDynamicCast(obj.get(), CTransition), nullptr);
  EXPECT_EQ(*wxDynamicCast(obj.get(), CTransition), t);
}

TEST(Transition, TriggerNames) {
  const char* const words[] = {"(default)", "active", "checked",       "disabled", "enabled",
                               "focus",     "hover",  "indeterminate", "target",   "scroll"};
  CTransition t;
  for (int i = 0; i < 10; ++i) {
    t.m_trigger = i;
    EXPECT_EQ(t.GetTriggerName(), words[i]);
  }
  for (int bad : {10, -1, INT_MIN, INT_MAX}) {
    t.m_trigger = bad;
    EXPECT_EQ(t.GetTriggerName(), "") << bad;
  }
}

TEST(Transition, TimingFunctions) {
  const struct {
    int timing;
    const char* text;
  } cases[] = {{0, "linear"},      {1, "ease"},
               {2, "ease-in"},     {3, "ease-out"},
               {4, "ease-in-out"}, {28, "cubic-bezier(0.68, -0.55, 0.265, 1.55)"},
               {29, ""},           {-1, ""}};
  CTransition t;
  for (const auto& c : cases) {
    t.m_timing = c.timing;
    EXPECT_EQ(t.GetTimingFunction(), c.text) << c.timing;
  }
  // Every index inside the table names a function.
  for (int i = 0; i < 29; ++i) {
    t.m_timing = i;
    EXPECT_FALSE(t.GetTimingFunction().empty()) << i;
  }
}

TEST(Transition, ScrollRecordKeepsItsFieldsAndTriggerName) {
  const CTransition t = Make(3, 100, 0, kTriggerScroll, "opacity", "0");
  EXPECT_EQ(t.GetTriggerName(), "scroll");
  EXPECT_EQ(t.m_delay, 3);  // "bottom-top"
  EXPECT_EQ(t.m_duration, 100);
}

TEST(Transition, CopiesAndSelfAssignment) {
  for (const CTransition& source : Expected()) {
    CTransition copy(source);
    EXPECT_EQ(copy, source);
    CTransition assigned;
    assigned = source;
    assigned.m_value += "!";
    EXPECT_EQ(copy, source);
    CTransition& ref = copy;
    copy = ref;
    EXPECT_EQ(copy, source);
    EXPECT_EQ(copy.m_property, source.m_property);
    EXPECT_EQ(copy.m_value, source.m_value);
  }
}

TEST(Transition, LayoutMatchesTheIndependentEncoderAndRoundTrips) {
  const Bytes fixture = loomtest::ReadBytes(loomtest::DataPath("records/events/transition_list.bin"));
  ASSERT_FALSE(fixture.empty());
  loomtest::ExpectListRoundTrip(fixture, Expected(), CTransitionList(1),
                                [](wxSerialize& ar, CTransitionList& list) { return SerializeTransitionList(ar, list); });
}

TEST(Transition, CutAtEveryByteFailsCleanly) {
  wxLogNull quiet;
  const Bytes full = loomtest::ReadBytes(loomtest::DataPath("records/events/transition_list.bin"));
  const CTransitionList expected = Expected();
  std::vector<size_t> ends;
  size_t offset = 8 + 6;
  for (CTransition t : expected) {
    offset += Written([&](wxSerialize& ar) { t.Serialize(ar); }).size() - 8;
    ends.push_back(offset);
  }
  for (size_t cut = 8; cut + 6 < full.size(); ++cut) {
    SCOPED_TRACE(cut);
    const Bytes bytes(full.begin(), full.begin() + cut);
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxSerialize ar(in);
    CTransitionList read;
    EXPECT_FALSE(SerializeTransitionList(ar, read));
    size_t whole = 0;
    while (whole < ends.size() && ends[whole] <= cut) ++whole;
    ASSERT_EQ(read.size(), whole);
    for (size_t k = 0; k < whole; ++k) EXPECT_EQ(read[k], expected[k]);
  }
  // A record read from a cut stream keeps the fields it did not reach: the
  // second record (250, 1000, 28, ...) cut inside its timing item.
  const size_t second = ends[0];
  Bytes single(full.begin(), full.begin() + 8);
  single.insert(single.end(), full.begin() + second, full.begin() + second + 6 + 6 + 3);
  wxMemoryInputStream in(single.data(), single.size());
  wxSerialize ar(in);
  CTransition t;
  t.m_value = "kept";
  EXPECT_FALSE(t.Serialize(ar));
  EXPECT_EQ(t.m_delay, 250);
  EXPECT_EQ(t.m_duration, 1000);
  EXPECT_EQ(t.m_timing, 0);
  EXPECT_EQ(t.m_property, "all");
  EXPECT_EQ(t.m_value, "kept");
  EXPECT_EQ(t.GetTriggerName(), "hover");
}

TEST(Transition, HostileCounts) {
  wxLogNull quiet;
  for (int count : {-5, INT_MAX}) {
    const Bytes bytes = Written([&](wxSerialize& ar) { ar.WriteInt(count); });
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxSerialize ar(in);
    CTransitionList list(3);
    EXPECT_FALSE(SerializeTransitionList(ar, list));
    EXPECT_TRUE(list.empty());
  }
}

}  // namespace
