// Motion effects: decoding an owner's transitions and events into the
// effects' members, encoding them back, the entrance animation table and the
// anchor conversions.

#include "records/MotionEffects.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>

inline void PrintTo(const wxString& s, std::ostream* os) { *os << '"' << s.utf8_string() << '"'; }
void PrintTo(const CTransition& t, std::ostream* os) {
  *os << "{" << t.m_delay << " " << t.m_duration << " " << t.m_timing << " " << t.m_trigger << " "
      << t.m_property.utf8_string() << " '" << t.m_value.utf8_string() << "'}";
}
void PrintTo(const CEventEx& e, std::ostream* os) {
  *os << "{" << e.m_event.utf8_string() << " " << e.m_action << " " << e.m_target.utf8_string() << " '"
      << e.m_value.utf8_string() << "' y " << e.m_y << " dur " << e.m_duration << "}";
}

namespace {

CTransition Scroll(int anchor, int offset, const wxString& property, const wxString& value, int timing = 0) {
  CTransition t;
  t.m_delay = anchor;
  t.m_duration = offset;
  t.m_timing = timing;
  t.m_trigger = kTriggerScroll;
  t.m_property = property;
  t.m_value = value;
  return t;
}

CTransition Hover(const wxString& property, const wxString& value) {
  CTransition t;
  t.m_property = property;
  t.m_value = value;
  return t;
}

CEventEx Event(const wxString& name, int action, const wxString& target, const wxString& value, int y = 0,
               int duration = 500) {
  CEventEx e;
  e.m_event = name;
  e.m_action = action;
  e.m_target = target;
  e.m_value = value;
  e.m_y = y;
  e.m_duration = duration;
  return e;
}

CEventEx Reveal(const wxString& value, int y = 0, int duration = 1250, bool full = true) {
  return Event(full ? "onscrollreveal" : "onscrollrevealpartial", kEventAnimateCss3, "(self)", value, y,
               duration);
}

CEventEx Hide() { return Event("onscrollhide", kEventAnimateCss3, "(self)", "animate-fade-out", 0, 0); }

// Decode, then encode without changes (OK pressed at once).
void RoundTrip(CMotionEffects& m) {
  m.Decode();
  m.Encode();
}

TEST(MotionEffects, EntranceTable) {
  const char* const names[] = {"",
                               "transform-bounce",
                               "transform-bounce-in",
                               "transform-bounce-in-down",
                               "transform-bounce-in-left",
                               "transform-bounce-in-right",
                               "transform-bounce-in-up",
                               "animate-fade-in",
                               "animate-fade-in-down",
                               "animate-fade-in-left",
                               "animate-fade-in-right",
                               "animate-fade-in-up",
                               "animate-flash",
                               "flip-in",
                               "hole-in",
                               "transform-lightspeed-in",
                               "jello-horizontal",
                               "puff-in",
                               "transform-pulse",
                               "transform-roll-in",
                               "transform-rotate-in",
                               "animate-rotate-in-left",
                               "animate-rotate-in-right",
                               "transform-shake",
                               "slide-down-in",
                               "slide-left-in",
                               "slide-right-in",
                               "slide-up-in",
                               "transform-swing",
                               "swoop-in",
                               "transform-tada",
                               "transform-wobble",
                               "transform-scale-in",
                               "transform-zoom-in-down",
                               "transform-zoom-in-left",
                               "transform-zoom-in-right",
                               "transform-zoom-in-up"};
  ASSERT_EQ(std::size(names), static_cast<size_t>(kEntranceAnimationCount));
  for (int i = 0; i < kEntranceAnimationCount; ++i) EXPECT_EQ(GetEntranceAnimationClass(i), names[i]) << i;
  for (int bad : {37, -1, INT_MIN, INT_MAX}) {
    EXPECT_EQ(GetEntranceAnimationClass(bad), "");
    EXPECT_EQ(GetEntranceAnimationLabel(bad), "");
  }
  EXPECT_EQ(GetEntranceAnimationLabel(0), "(none)");
  EXPECT_EQ(GetEntranceAnimationLabel(7), "Fade In");
  EXPECT_EQ(GetEntranceAnimationLabel(15), "Light Speed In");
  EXPECT_EQ(GetEntranceAnimationLabel(32), "Zoom In");
  EXPECT_EQ(GetEntranceAnimationLabel(36), "Zoom In Up");
  EXPECT_EQ(GetEntranceDurationMs(0), 2000);
  EXPECT_EQ(GetEntranceDurationMs(1), 1250);
  EXPECT_EQ(GetEntranceDurationMs(2), 750);
  EXPECT_EQ(GetEntranceDurationMs(-1), 1250);
  EXPECT_EQ(TextOrDefault("", "1.0"), "1.0");
  EXPECT_EQ(TextOrDefault("0", "1.0"), "0");
}

TEST(MotionEffects, AnchorConversions) {
  const int startCodes[] = {3, 2, 6};
  const int endCodes[] = {0, 1, 5};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(StartAnchorCodeFromIndex(i), startCodes[i]);
    EXPECT_EQ(EndAnchorCodeFromIndex(i), endCodes[i]);
    EXPECT_EQ(StartAnchorIndexFromCode(startCodes[i]), i);
    EXPECT_EQ(EndAnchorIndexFromCode(endCodes[i]), i);
  }
  EXPECT_EQ(StartAnchorCodeFromIndex(3), 0);
  EXPECT_EQ(StartAnchorCodeFromIndex(-1), 0);
  EXPECT_EQ(EndAnchorCodeFromIndex(3), 0);
  // A new effect's anchors (code 0, "top") show as index 0 at both ends.
  EXPECT_EQ(StartAnchorIndexFromCode(0), 0);
  EXPECT_EQ(EndAnchorIndexFromCode(0), 0);
  for (int code : {4, 7, 8, -1}) {
    EXPECT_EQ(StartAnchorIndexFromCode(code), 0);
    EXPECT_EQ(EndAnchorIndexFromCode(code), 0);
  }
}

TEST(MotionEffects, Defaults) {
  CMotionEffects m;
  EXPECT_FALSE(m.m_enableScrollVertical || m.m_enableScrollHorizontal || m.m_enableScale ||
               m.m_enableRotate || m.m_enableTransparency || m.m_enableBlur || m.m_enableMouseTrack ||
               m.m_enableTilt3D);
  EXPECT_EQ(m.m_entrance, 0);
  EXPECT_EQ(m.m_entranceDelay, 0);
  EXPECT_EQ(m.m_entranceSpeed, 1);
  EXPECT_EQ(m.m_entrancePlay, 0);
  for (const MotionEffectSlot& slot : m.m_effects) {
    EXPECT_EQ(slot.m_start.m_delay, 0);
    EXPECT_EQ(slot.m_start.m_duration, 0);
    EXPECT_EQ(slot.m_end.m_duration, 0);
    EXPECT_EQ(slot.m_found, 0);
  }
  m.Decode();
  const char* const texts[] = {"0", "0", "1.0", "0", "1.0", "0"};
  for (int k = 0; k < kMotionEffectCount; ++k) {
    EXPECT_EQ(m.m_effects[k].m_start.m_value, texts[k]);
    EXPECT_EQ(m.m_effects[k].m_end.m_value, texts[k]);
  }
  // Nothing ticked: nothing written.
  m.Encode();
  EXPECT_TRUE(m.m_transitions.empty());
  EXPECT_TRUE(m.m_events.empty());
}

TEST(MotionEffects, OpacityPairAfterAHoverTransition) {
  CMotionEffects m;
  const CTransition hover = Hover("color", "#FF0000");
  m.m_transitions = {hover, Scroll(3, 40, "opacity", "0"), Scroll(0, -10, "opacity", "1")};
  m.Decode();
  EXPECT_TRUE(m.m_enableTransparency);
  EXPECT_FALSE(m.m_enableScrollVertical || m.m_enableBlur || m.m_enableScale);
  ASSERT_EQ(m.m_transitions.size(), 1u);
  EXPECT_EQ(m.m_effects[kMotionTransparency].m_start.m_duration, 40);
  m.Encode();
  const CTransitionList expected = {hover, Scroll(3, 40, "opacity", "0"), Scroll(0, -10, "opacity", "1")};
  EXPECT_EQ(m.m_transitions, expected);
}

TEST(MotionEffects, TransformPairTicksOnlyTheEffectsThatChange) {
  CMotionEffects m;
  m.m_transitions = {Scroll(2, 0, "transform", "0,1.0,1.0,0,0,0,100"),
                     Scroll(1, 5, "transform", "0,1.0,1.0,0,0,0,-100")};
  m.Decode();
  EXPECT_TRUE(m.m_enableScrollVertical);
  EXPECT_FALSE(m.m_enableScrollHorizontal);
  EXPECT_FALSE(m.m_enableScale);  // both texts are "1.0"
  EXPECT_FALSE(m.m_enableRotate);
  EXPECT_EQ(m.m_effects[kMotionScrollVertical].m_start.m_value, "100");
  EXPECT_EQ(m.m_effects[kMotionScrollVertical].m_end.m_value, "-100");
  EXPECT_EQ(m.m_effects[kMotionScale].m_start.m_value, "1.0");
  EXPECT_EQ(m.GetAnchorSlot(kMotionRotate).m_end.m_delay, 1);
  m.Encode();
  const CTransitionList expected = {Scroll(2, 0, "transform", "0,1.0,1.0,0,0,0,100"),
                                    Scroll(1, 5, "transform", "0,1.0,1.0,0,0,0,-100")};
  EXPECT_EQ(m.m_transitions, expected);

  // All four transform effects in one pair, fields taken by position.
  CMotionEffects all;
  all.m_transitions = {Scroll(6, 10, "transform", "10,0.5,0.7,3,4,20,30", 4),
                       Scroll(5, 20, "transform", "-10,1.5,1.7,0,0,-20,-30")};
  all.Decode();
  EXPECT_TRUE(all.m_enableScrollVertical && all.m_enableScrollHorizontal && all.m_enableScale &&
              all.m_enableRotate);
  all.Encode();
  // Scale Y and the skews are not kept; the timing becomes 0.
  const CTransitionList normalised = {Scroll(6, 10, "transform", "10,0.5,0.5,0,0,20,30"),
                                      Scroll(5, 20, "transform", "-10,1.5,1.5,0,0,-20,-30")};
  EXPECT_EQ(all.m_transitions, normalised);
}

TEST(MotionEffects, ShortTransformValuesGiveEmptyTexts) {
  CMotionEffects m;
  m.m_transitions = {Scroll(3, 0, "transform", "45"), Scroll(0, 0, "transform", "90")};
  m.Decode();
  EXPECT_TRUE(m.m_enableRotate);
  EXPECT_FALSE(m.m_enableScrollVertical || m.m_enableScale);  // "" and "" are equal
  EXPECT_EQ(m.m_effects[kMotionScrollVertical].m_start.m_value, "");
  EXPECT_EQ(m.m_effects[kMotionScale].m_end.m_value, "");
  // Ticked effects with empty texts are written as "0" and "1.0".
  m.m_enableScale = true;
  m.m_enableScrollVertical = true;
  m.Encode();
  const CTransitionList expected = {Scroll(3, 0, "transform", "45,1.0,1.0,0,0,0,0"),
                                    Scroll(0, 0, "transform", "90,1.0,1.0,0,0,0,0")};
  EXPECT_EQ(m.m_transitions, expected);
}

TEST(MotionEffects, IncompletePairsAndOtherRecords) {
  CMotionEffects m;
  const CTransition center = Scroll(4, 0, "opacity", "0.5");
  const CTransition anchor8 = Scroll(8, 0, "transform", "1,1.0,1.0,0,0,0,0");
  const CTransition negative = Scroll(-1, 0, "opacity", "0");
  const CTransition grey = Scroll(3, 0, "filter", "grayscale(1)");
  const CTransition other = Scroll(3, 0, "color", "red");
  m.m_transitions = {center, Scroll(3, 0, "transform", "0,1.0,1.0,0,0,0,50"), anchor8, negative, grey, other};
  m.Decode();
  EXPECT_EQ(m.m_effects[kMotionScrollVertical].m_found, 1);
  EXPECT_FALSE(m.m_enableScrollVertical);
  const CTransitionList kept = {center, anchor8, negative, grey, other};
  EXPECT_EQ(m.m_transitions, kept);
  m.Encode();
  EXPECT_EQ(m.m_transitions, kept);  // the lone start record is gone
}

TEST(MotionEffects, BlurPair) {
  CMotionEffects m;
  m.m_transitions = {Scroll(3, 0, "filter", "blur(5px)"), Scroll(0, 0, "filter", "blur(0px) blur(1px)")};
  m.Decode();
  EXPECT_EQ(m.m_effects[kMotionBlur].m_start.m_value, "5");
  EXPECT_EQ(m.m_effects[kMotionBlur].m_end.m_value, "0 1");
  EXPECT_TRUE(m.m_enableBlur);
  m.m_effects[kMotionBlur].m_end.m_value = "";
  m.Encode();
  const CTransitionList expected = {Scroll(3, 0, "filter", "blur(5px)"), Scroll(0, 0, "filter", "blur(0px)")};
  EXPECT_EQ(m.m_transitions, expected);
}

TEST(MotionEffects, LaterRecordsOverwriteAndOrderIsNormalised) {
  CMotionEffects m;
  const CTransition hover = Hover("opacity", "1");
  m.m_transitions = {Scroll(3, 0, "filter", "blur(2px)"), Scroll(0, 0, "filter", "blur(4px)"),
                     Scroll(3, 0, "opacity", "0.1"),      hover,
                     Scroll(2, 7, "opacity", "0.2"),      Scroll(1, 0, "opacity", "")};
  m.Decode();
  EXPECT_EQ(m.m_effects[kMotionTransparency].m_start.m_value, "0.2");
  EXPECT_TRUE(m.m_enableTransparency);
  m.Encode();
  const CTransitionList expected = {hover, Scroll(2, 7, "opacity", "0.2"), Scroll(1, 0, "opacity", "1"),
                                    Scroll(3, 0, "filter", "blur(2px)"), Scroll(0, 0, "filter", "blur(4px)")};
  EXPECT_EQ(m.m_transitions, expected);
}

TEST(MotionEffects, EntranceAnimationEvents) {
  CMotionEffects m;
  const CEventEx click = Event("onclick", 0, "Box", "");
  m.m_events = {click};
  m.Decode();
  m.m_entrance = 7;  // "Fade In"
  m.m_entrancePlay = 1;
  m.m_entranceSpeed = 2;
  m.m_entranceDelay = 20;
  m.Encode();
  ASSERT_EQ(m.m_events.size(), 3u);
  EXPECT_EQ(m.m_events[0], click);
  const CEventEx& reveal = m.m_events[1];
  EXPECT_EQ(reveal, Reveal("animate-fade-in", 20, 750));
  EXPECT_EQ(reveal.m_length, 500);
  EXPECT_EQ(m.m_events[2], Hide());

  // Decoding reads the settings back and takes both events over.
  CMotionEffects again;
  again.m_events = m.m_events;
  again.Decode();
  EXPECT_EQ(again.m_entrance, 7);
  EXPECT_EQ(again.m_entrancePlay, 1);
  EXPECT_EQ(again.m_entranceSpeed, 2);
  EXPECT_EQ(again.m_entranceDelay, 20);
  ASSERT_EQ(again.m_events.size(), 1u);
  EXPECT_EQ(again.m_events[0], click);
  again.Encode();
  EXPECT_EQ(again.m_events, m.m_events);

  // Choosing "(none)" deletes a recognised entrance animation.
  again.Decode();
  again.m_entrance = 0;
  again.Encode();
  EXPECT_EQ(again.m_events, CEventExList{click});
}

TEST(MotionEffects, EntranceSpeedsAndPlayModes) {
  const struct {
    int duration;
    int speed;
    int written;
  } cases[] = {{2000, 0, 2000}, {750, 2, 750}, {1250, 1, 1250}, {500, 1, 1250}, {0, 1, 1250}};
  for (const auto& c : cases) {
    CMotionEffects m;
    m.m_events = {Reveal("transform-bounce", 5, c.duration, false), Hide()};
    m.Decode();
    EXPECT_EQ(m.m_entranceSpeed, c.speed) << c.duration;
    EXPECT_EQ(m.m_entrancePlay, 0);
    EXPECT_EQ(m.m_entrance, 1);
    m.Encode();
    ASSERT_EQ(m.m_events.size(), 2u);
    EXPECT_EQ(m.m_events[0], Reveal("transform-bounce", 5, c.written, false));
  }
}

TEST(MotionEffects, RevealEventsThatAreNotEntranceAnimations) {
  // An empty value matches index 0: taken over and not written back.
  CMotionEffects empty;
  empty.m_events = {Reveal("")};
  empty.Decode();
  EXPECT_EQ(empty.m_entrance, 0);
  EXPECT_TRUE(empty.m_events.empty());
  empty.Encode();
  EXPECT_TRUE(empty.m_events.empty());

  // An unknown name, another target or another action stays; so does a hide
  // event with another value. The last matching reveal wins.
  const CEventEx unknown = Reveal("my-own-animation");
  const CEventEx otherTarget = Event("onscrollreveal", kEventAnimateCss3, "Box1", "animate-fade-in");
  const CEventEx otherAction = Event("onscrollreveal", kEventShow, "(self)", "animate-fade-in");
  const CEventEx otherHide = Event("onscrollhide", kEventAnimateCss3, "(self)", "animate-fade-in");
  CMotionEffects m;
  m.m_events = {unknown,   Reveal("animate-flash", 1, 2000), otherTarget, otherAction,
                otherHide, Reveal("hole-in", 9, 750, false), Hide(),      Hide()};
  m.Decode();
  EXPECT_EQ(m.m_entrance, 14);
  EXPECT_EQ(m.m_entranceDelay, 9);
  EXPECT_EQ(m.m_entrancePlay, 0);
  const CEventExList kept = {unknown, otherTarget, otherAction, otherHide};
  EXPECT_EQ(m.m_events, kept);
  m.Encode();
  CEventExList expected = kept;
  expected.push_back(Reveal("hole-in", 9, 750, false));
  expected.push_back(Hide());
  EXPECT_EQ(m.m_events, expected);

  CMotionEffects none;
  none.m_events = {unknown};
  none.Decode();
  EXPECT_EQ(none.m_entrance, 0);
  EXPECT_EQ(none.m_events, CEventExList{unknown});
}

TEST(MotionEffects, MouseEffects) {
  CMotionEffects m;
  m.m_mouseTrackValue = -40;
  m.m_tiltValue = 0;
  m.Decode();
  EXPECT_TRUE(m.m_enableMouseTrack);
  EXPECT_FALSE(m.m_enableTilt3D);
  // A ticked effect keeps its value, even 0; an unticked one becomes 0.
  m.m_enableTilt3D = true;
  m.Encode();
  EXPECT_EQ(m.m_mouseTrackValue, -40);
  EXPECT_EQ(m.m_tiltValue, 0);
  m.Decode();
  EXPECT_FALSE(m.m_enableTilt3D);  // shown unticked the next time
  m.m_enableMouseTrack = false;
  m.Encode();
  EXPECT_EQ(m.m_mouseTrackValue, 0);
}

TEST(MotionEffects, DecodingTwiceGivesTheSameResult) {
  CMotionEffects m;
  m.m_transitions = {Scroll(3, 0, "opacity", "0"), Scroll(0, 0, "opacity", "1")};
  m.m_events = {Reveal("puff-in", 3, 2000)};
  m.Decode();
  EXPECT_TRUE(m.m_enableTransparency);
  EXPECT_EQ(m.m_entrance, 17);
  // The lists no longer hold the records: a second decode finds nothing.
  m.Decode();
  EXPECT_FALSE(m.m_enableTransparency);
  EXPECT_EQ(m.m_entrance, 0);
  EXPECT_EQ(m.m_entranceSpeed, 1);
  EXPECT_EQ(m.m_effects[kMotionTransparency].m_found, 0);
}

TEST(MotionEffects, FullRoundTripIsStable) {
  CMotionEffects m;
  m.m_transitions = {Hover("all", ""),
                     Scroll(6, 100, "transform", "15,1.2,1.2,0,0,10,20"),
                     Scroll(5, 200, "transform", "0,1.0,1.0,0,0,0,0"),
                     Scroll(3, 0, "opacity", "0.3"),
                     Scroll(1, 0, "opacity", "1"),
                     Scroll(2, 0, "filter", "blur(8px)"),
                     Scroll(0, 0, "filter", "blur(0px)")};
  m.m_events = {Event("onclick", 4, "", ""), Reveal("transform-tada", 50, 2000, false), Hide()};
  m.m_mouseTrackValue = 25;
  m.m_tiltValue = -15;
  RoundTrip(m);
  const CTransitionList first = m.m_transitions;
  const CEventExList firstEvents = m.m_events;
  EXPECT_EQ(first.size(), 7u);
  EXPECT_EQ(first[1], Scroll(6, 100, "transform", "15,1.2,1.2,0,0,10,20"));
  RoundTrip(m);
  EXPECT_EQ(m.m_transitions, first);
  EXPECT_EQ(m.m_events, firstEvents);
  EXPECT_EQ(m.m_mouseTrackValue, 25);
  EXPECT_EQ(m.m_tiltValue, -15);
}

}  // namespace
