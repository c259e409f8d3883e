// Breakpoints, their object states and guide lines: the records against
// fixtures written by an encoder of their own
// (tests/data/core/breakpoints/make_fixtures.py, which builds the same
// breakpoints as FullBreakPoint and the default breakpoint below), older
// format versions, damaged records, and the lookups the page and the CSS
// writer make.

#include "core/BreakPoint.h"
#include "core/GuideLine.h"
#include "core/LoomPage.h"

#include "StyleFixtures.h"
#include "support/TestHelpers.h"
#include "support/WrittenBytes.h"
#include "util/RecordWalker.h"
#include "util/Serialize.h"

#include <gtest/gtest.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <algorithm>
#include <array>
#include <climits>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using loomtest::SameBytes;

using stylefixtures::FillNotSet;
using stylefixtures::FullStyle;

using Bytes = std::vector<unsigned char>;
constexpr int kSentinel = 0x5EED1E55;
constexpr size_t kHead = 8;  // empty header and version 1

Bytes Fixture(const char* name) {
  Bytes b = loomtest::ReadBytes(loomtest::DataPath(wxString("core/breakpoints/") + name));
  EXPECT_FALSE(b.empty()) << name;
  return b;
}

// ---- Values the fixture script builds too ---------------------------------------

CBreakPoint FullBreakPoint() {
  CBreakPoint bp;
  bp.width = 768;
  bp.pageWidth = 740;
  bp.pageHeight = 1200;
  const struct {
    bool horizontal;
    int position;
    bool locked;
  } guides[] = {{true, 120, false}, {false, 300, true}, {true, -1, false}};
  for (const auto& g : guides) {
    CGuideLine& line = bp.guideLines.emplace_back();
    line.horizontal = g.horizontal;
    line.position = g.position;
    line.locked = g.locked;
  }
  bp.AddObjectState(5, true, wxRect(10, 20, 300, 40), FullStyle());
  bp.AddObjectState(7, false, wxRect(), CBreakPointState().style);
  CLoomStyle notSet;
  FillNotSet(notSet);
  bp.AddObjectState(9, true, wxRect(-4, 0, 0, 0), notSet);
  bp.AddObjectState(5, false, wxRect(1, 2, 3, 4), CLoomStyle());
  bp.extra = {1, -2, 3, INT_MAX, INT_MIN};
  bp.orientation = CBreakPoint::kOrientationPortrait;
  FillNotSet(bp.pageStyle);
  bp.pageStyle.backgroundMode[0] = 0;
  bp.pageStyle.backgroundColour[0] = wxColour(1, 2, 3, 40);
  return bp;
}

// ---- Archive helpers --------------------------------------------------------------

template <typename Fn>
Bytes WriteWith(Fn fn) {
  wxMemoryOutputStream out;
  {
    wxSerialize ar(out);
    EXPECT_TRUE(fn(ar));
    ar.WriteInt(kSentinel);
    EXPECT_TRUE(ar.IsOk());
  }
  Bytes b(out.GetLength());
  out.CopyTo(b.data(), b.size());
  return b;
}

Bytes Write(CBreakPoint bp) {
  return WriteWith([&bp](wxSerialize& ar) { return bp.Serialize(ar); });
}

Bytes StyleBytes(CLoomStyle style) {
  return WriteWith([&style](wxSerialize& ar) { return style.Serialize(ar); });
}

struct ReadResult {
  bool recordOk = false;
  bool sentinelOk = false;
};

template <typename Fn>
ReadResult ReadWith(const Bytes& bytes, int version, Fn fn) {
  wxLogNull quiet;
  wxMemoryInputStream in(bytes.data(), bytes.size());
  wxSerialize ar(in);
  ar.SetFormatVersion(version);
  ReadResult r;
  r.recordOk = fn(ar);
  int sentinel = 0;
  r.sentinelOk = ar.ReadInt(sentinel) && sentinel == kSentinel;
  return r;
}

ReadResult Read(const Bytes& bytes, CBreakPoint& bp, int version = kFormatVersionCurrent) {
  return ReadWith(bytes, version, [&bp](wxSerialize& ar) { return bp.Serialize(ar); });
}

// Field-by-field comparison; styles compare by their stored record.
void ExpectSame(const CBreakPoint& a, const CBreakPoint& b) {
  EXPECT_EQ(a.width, b.width);
  EXPECT_EQ(a.pageWidth, b.pageWidth);
  EXPECT_EQ(a.pageHeight, b.pageHeight);
  EXPECT_EQ(a.orientation, b.orientation);
  EXPECT_EQ(a.extra, b.extra);
  EXPECT_EQ(StyleBytes(a.pageStyle), StyleBytes(b.pageStyle));
  EXPECT_EQ(a.pageStyle.padding, b.pageStyle.padding);
  ASSERT_EQ(a.guideLines.size(), b.guideLines.size());
  for (size_t i = 0; i < a.guideLines.size(); ++i) {
    EXPECT_EQ(a.guideLines[i].horizontal, b.guideLines[i].horizontal) << i;
    EXPECT_EQ(a.guideLines[i].position, b.guideLines[i].position) << i;
    EXPECT_EQ(a.guideLines[i].locked, b.guideLines[i].locked) << i;
  }
  ASSERT_EQ(a.states.size(), b.states.size());
  for (size_t i = 0; i < a.states.size(); ++i) {
    SCOPED_TRACE("state " + std::to_string(i));
    EXPECT_EQ(a.states[i].objectId, b.states[i].objectId);
    EXPECT_EQ(a.states[i].visible, b.states[i].visible);
    EXPECT_EQ(a.states[i].rect, b.states[i].rect);
    EXPECT_EQ(StyleBytes(a.states[i].style), StyleBytes(b.states[i].style));
    EXPECT_EQ(a.states[i].style.padding, b.states[i].style.padding);
    EXPECT_EQ(a.states[i].style.margin, b.states[i].style.margin);
  }
}

// ---- Records -----------------------------------------------------------------------

TEST(BreakPointRecord, WritesTheFixtureBytesAndReadsThemBack) {
  const struct {
    const char* fixture;
    CBreakPoint (*make)();
  } cases[] = {
      {"breakpoint_v1310_full.bin", FullBreakPoint},
      {"breakpoint_v1310_default.bin", [] { return CBreakPoint(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fixture);
    const Bytes fixture = Fixture(c.fixture);
    EXPECT_TRUE(SameBytes(Write(c.make()), fixture));

    CBreakPoint back;
    const ReadResult r = Read(fixture, back);
    EXPECT_TRUE(r.recordOk);
    EXPECT_TRUE(r.sentinelOk);
    ExpectSame(back, c.make());
    EXPECT_TRUE(SameBytes(Write(back), fixture));
  }
}

TEST(BreakPointRecord, StatesOfEveryObjectAndNotSetValuesSurvive) {
  CBreakPoint back;
  ASSERT_TRUE(Read(Fixture("breakpoint_v1310_full.bin"), back).sentinelOk);
  ASSERT_EQ(back.states.size(), 4u);
  const int ids[] = {5, 7, 9, 5};
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(back.states[i].objectId, ids[i]);

  // The state that carries no style and no rectangle.
  EXPECT_FALSE(back.states[1].HasStyle());
  EXPECT_FALSE(back.states[1].HasRect());
  // The "not set" state: every not-set value as it was.
  const CLoomStyle& s = back.states[2].style;
  EXPECT_EQ(s.fontSize, -1);
  EXPECT_EQ(s.secondFontSize, -1);
  EXPECT_EQ(s.backgroundMode[0], -1);
  EXPECT_EQ(s.padding, (std::array<int, 4>{-1, -1, -1, -1}));
  EXPECT_EQ(s.margin, (std::array<int, 4>{-1, -1, -1, -1}));
  EXPECT_FALSE(s.shadowColour.IsOk());
  EXPECT_FALSE(s.backgroundColour[0].IsOk());
  EXPECT_TRUE(back.states[2].HasRect());  // x alone makes a rectangle
  // The page style: font size not set, padding not set, a colour with alpha.
  EXPECT_EQ(back.pageStyle.fontSize, -1);
  EXPECT_EQ(back.pageStyle.padding[0], -1);
  EXPECT_EQ(back.pageStyle.backgroundColour[0], wxColour(1, 2, 3, 40));
  EXPECT_EQ(back.extra, (std::array<int, 5>{1, -2, 3, INT_MAX, INT_MIN}));
}

TEST(BreakPointRecord, DefaultBreakpointKeepsItsNotSetPageStyle) {
  CBreakPoint back;
  back.pageStyle.fontSize = 33;  // the reader's values are replaced
  back.pageStyle.backgroundMode[0] = 2;
  back.pageStyle.backgroundColour[0] = *wxRED;
  ASSERT_TRUE(Read(Fixture("breakpoint_v1310_default.bin"), back).sentinelOk);
  EXPECT_EQ(back.pageStyle.fontSize, -1);
  EXPECT_EQ(back.pageStyle.backgroundMode[0], -1);
  EXPECT_FALSE(back.pageStyle.backgroundColour[0].IsOk());
  EXPECT_EQ(back.extra, (std::array<int, 5>{10, 10, 80, 12, 2}));
}

TEST(BreakPointRecord, OlderVersionsReadTheirLayout) {
  // Below 400 neither the states nor the page carry a style.
  CBreakPoint old;
  const ReadResult r = Read(Fixture("breakpoint_v399_full.bin"), old, 399);
  EXPECT_TRUE(r.recordOk);
  EXPECT_TRUE(r.sentinelOk);
  const CBreakPoint full = FullBreakPoint();
  EXPECT_EQ(old.width, 768);
  EXPECT_EQ(old.orientation, 2);
  EXPECT_EQ(old.extra, full.extra);
  ASSERT_EQ(old.guideLines.size(), 3u);
  ASSERT_EQ(old.states.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(old.states[i].objectId, full.states[i].objectId);
    EXPECT_EQ(old.states[i].rect, full.states[i].rect);
    EXPECT_EQ(old.states[i].visible, full.states[i].visible);
    EXPECT_FALSE(old.states[i].HasStyle()) << i;
  }
  EXPECT_EQ(old.pageStyle.fontSize, -1);
  EXPECT_EQ(old.pageStyle.backgroundMode[0], -1);
  // Saving again writes the styles (the newest layout).
  EXPECT_TRUE(SameBytes(Write(old), Write([&] {
                          CBreakPoint expected = full;
                          for (CBreakPointState& s : expected.states) s.style = CBreakPointState().style;
                          expected.pageStyle = CBreakPoint().pageStyle;
                          return expected;
                        }())));

  // 479: styles are there, in the style record's own older layout.
  CBreakPoint mid;
  const ReadResult m = Read(Fixture("breakpoint_v479_full.bin"), mid, 479);
  EXPECT_TRUE(m.recordOk);
  EXPECT_TRUE(m.sentinelOk);
  ASSERT_EQ(mid.states.size(), 4u);
  EXPECT_EQ(mid.states[0].style.fontSize, 14);
  EXPECT_EQ(mid.states[0].style.padding, (std::array<int, 4>{-1, -1, -1, -1}));  // not stored before 480
}

TEST(BreakPointRecord, ListRoundTrip) {
  const Bytes fixture = Fixture("breakpoints_v1310_list.bin");
  CBreakPointList list{FullBreakPoint(), CBreakPoint()};
  EXPECT_TRUE(
      SameBytes(WriteWith([&list](wxSerialize& ar) { return SerializeBreakPointList(ar, list); }), fixture));

  CBreakPointList back(3);  // reading replaces the list
  const ReadResult r = ReadWith(fixture, kFormatVersionCurrent,
                                [&back](wxSerialize& ar) { return SerializeBreakPointList(ar, back); });
  EXPECT_TRUE(r.recordOk);
  EXPECT_TRUE(r.sentinelOk);
  ASSERT_EQ(back.size(), 2u);
  ExpectSame(back[0], list[0]);
  ExpectSame(back[1], list[1]);
}

TEST(BreakPointRecord, PageHoldsItsBreakpoints) {
  CLoomPage page;
  EXPECT_EQ(page.GetBreakpointCount(), 0u);
  EXPECT_EQ(page.m_activeBreakpoint, -1);
  page.m_breakpoints.push_back(FullBreakPoint());
  page.m_breakpoints.emplace_back();
  EXPECT_EQ(page.GetBreakpointCount(), 2u);
  EXPECT_TRUE(page.m_defaultLayout.states.empty());
  EXPECT_EQ(page.m_defaultLayout.pageStyle.fontSize, -1);
}

// ---- Damaged records -----------------------------------------------------------------

TEST(BreakPointRecord, EveryCutFailsCleanly) {
  const Bytes fixture = Fixture("breakpoint_v1310_full.bin");
  const size_t recordEnd = fixture.size() - 6;  // before the sentinel
  for (size_t cut = kHead; cut < recordEnd; ++cut) {
    Bytes bytes(fixture.begin(), fixture.begin() + cut);
    CBreakPoint bp;
    wxLogNull quiet;
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxSerialize ar(in);
    ASSERT_FALSE(bp.Serialize(ar)) << cut;
    // Only complete entries are kept, and the breakpoint can be written.
    EXPECT_LE(bp.states.size(), 4u);
    EXPECT_LE(bp.guideLines.size(), 3u);
    for (const CBreakPointState& s : bp.states) EXPECT_NE(s.objectId, 0) << cut;
    for (const CGuideLine& g : bp.guideLines) EXPECT_NE(g.position, 0) << cut;
    EXPECT_FALSE(Write(bp).empty());
  }
}

TEST(BreakPointRecord, HostileCountsEndTheRead) {
  // A breakpoint whose guide count or state count is replaced.
  CBreakPoint small;
  small.width = 480;
  small.AddObjectState(3, true, wxRect(1, 1, 1, 1), CLoomStyle());
  const Bytes good = Write(small);
  // Items: width, page width, page height (6 bytes each), then the guide
  // count, then the state count.
  const size_t guideCount = kHead + 3 * 6;
  const size_t stateCount = guideCount + 6;
  ASSERT_EQ(good[guideCount], 'i');
  ASSERT_EQ(good[stateCount], 'i');
  const struct {
    size_t at;
    int value;
  } cases[] = {
      {guideCount, INT_MAX}, {guideCount, -1}, {stateCount, INT_MAX}, {stateCount, -5}, {stateCount, 2}};
  for (const auto& c : cases) {
    Bytes bytes = good;
    for (int i = 0; i < 4; ++i)
      bytes[c.at + 2 + i] = static_cast<unsigned char>(unsigned(c.value) >> (24 - 8 * i));
    CBreakPoint bp;
    const ReadResult r = Read(bytes, bp);
    EXPECT_FALSE(r.recordOk) << c.at << " " << c.value;
    EXPECT_LE(bp.states.size(), 1u);
    EXPECT_TRUE(bp.guideLines.empty());
    EXPECT_EQ(bp.width, 480);
  }

  CBreakPointList list;
  Bytes bytes = WriteWith([](wxSerialize& ar) { return ar.WriteInt(INT_MAX); });
  EXPECT_FALSE(ReadWith(bytes, kFormatVersionCurrent, [&list](wxSerialize& ar) {
                 return SerializeBreakPointList(ar, list);
               }).recordOk);
  EXPECT_TRUE(list.empty());
}

TEST(BreakPointRecord, ScrambledBytesNeverCrash) {
  // The fuzz targets cannot link this layer; a fixed-seed scramble of the
  // list fixture stands in: every read ends, true or false, and leaves a list
  // that can be written again.
  const Bytes fixture = Fixture("breakpoints_v1310_list.bin");
  std::mt19937 random(1310);
  for (int round = 0; round < 600; ++round) {
    Bytes bytes = fixture;
    const int changes = 1 + static_cast<int>(random() % 4);
    for (int i = 0; i < changes; ++i) {
      bytes[kHead + random() % (bytes.size() - kHead)] = static_cast<unsigned char>(random());
    }
    CBreakPointList list;
    ReadWith(bytes, kFormatVersionCurrent,
             [&list](wxSerialize& ar) { return SerializeBreakPointList(ar, list); });
    EXPECT_LE(list.size(), 2u + 255u);
    for (CBreakPoint& bp : list) EXPECT_FALSE(Write(bp).empty());
  }
}

TEST(BreakPointRecord, ObjectMarkerStopsTheRead) {
  // An object marker where the orientation should be: the read stops there
  // without an archive error and leaves the orientation as it was.
  CBreakPoint bp;
  Bytes bytes = WriteWith([&bp](wxSerialize& ar) {
    CRecordWalker io(ar);
    int zero = 0, count = 0;
    io.Int(zero).Int(zero).Int(zero).Int(count).Int(count);
    for (int v : bp.extra) io.Int(v);
    ar.EnterObject();
    ar.LeaveObject();
    return io.Ok();
  });
  CBreakPoint back;
  back.orientation = 1;
  wxLogNull quiet;
  wxMemoryInputStream in(bytes.data(), bytes.size());
  wxSerialize ar(in);
  EXPECT_FALSE(back.Serialize(ar));
  EXPECT_EQ(back.orientation, 1);
}

// ---- Lookups -------------------------------------------------------------------------

TEST(BreakPoint, GetObjectState) {
  CBreakPoint bp;
  CLoomStyle styled;
  styled.fontSize = 21;
  styled.backgroundMode[0] = CLoomStyle::kBackgroundGradient;
  CLoomStyle unstyled;
  unstyled.fontSize = 99;
  unstyled.backgroundMode[0] = CLoomStyle::kBackgroundNone;
  bp.AddObjectState(1, true, wxRect(5, 6, 7, 8), styled);
  bp.AddObjectState(2, false, wxRect(0, 0, 0, 0), styled);
  bp.AddObjectState(3, true, wxRect(0, 0, 0, 4), unstyled);
  bp.AddObjectState(1, false, wxRect(9, 9, 9, 9), unstyled);  // a second state of object 1

  const wxRect preRect(100, 200, 300, 400);
  const struct {
    int id;
    bool hideNew;
    bool result;
    bool visible;
    wxRect rect;
    int fontSize;  // 12: the pre-loaded style kept
  } cases[] = {
      {1, false, true, true, wxRect(5, 6, 7, 8), 21},  // the first state of object 1 only
      {2, false, false, false, preRect, 21},           // no rectangle: flag and style only
      {3, false, true, true, wxRect(0, 0, 0, 4), 12},  // no style: the pre-loaded one stays
      {4, false, false, true, preRect, 12},            // no state, new objects shown
      {4, true, false, false, preRect, 12},            // no state, new objects hidden
      {2, true, false, false, preRect, 21},            // the preference does not touch states
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("object " + std::to_string(c.id) + (c.hideNew ? " hiding new" : ""));
    CBreakPoint::SetHideNewObjects(c.hideNew);
    bool visible = !c.visible;
    wxRect rect = preRect;
    CLoomStyle style;
    style.fontSize = 12;
    EXPECT_EQ(bp.GetObjectState(c.id, visible, rect, style), c.result);
    EXPECT_EQ(visible, c.visible);
    EXPECT_EQ(rect, c.rect);
    EXPECT_EQ(style.fontSize, c.fontSize);
  }
  CBreakPoint::SetHideNewObjects(false);

  EXPECT_TRUE(bp.HasObjectRect(1));
  EXPECT_FALSE(bp.HasObjectRect(2));
  EXPECT_TRUE(bp.HasObjectRect(3));
  EXPECT_FALSE(bp.HasObjectRect(4));
}

TEST(BreakPoint, RemoveObjectStateTakesTheFirstAndKeepsOrder) {
  CBreakPoint bp;
  for (int id : {1, 2, 1, 3}) bp.AddObjectState(id, id == 1, wxRect(id, 0, 0, 0), CLoomStyle());
  bp.states[2].rect = wxRect(50, 0, 0, 0);
  bp.RemoveObjectState(1);
  ASSERT_EQ(bp.states.size(), 3u);
  EXPECT_EQ(bp.states[0].objectId, 2);
  EXPECT_EQ(bp.states[1].objectId, 1);
  EXPECT_EQ(bp.states[1].rect.x, 50);  // the second state of object 1 is now the one seen
  EXPECT_EQ(bp.states[2].objectId, 3);
  bp.RemoveObjectState(42);
  EXPECT_EQ(bp.states.size(), 3u);
}

TEST(BreakPoint, CopiesAreDeepAndExact) {
  const CBreakPoint source = FullBreakPoint();
  CBreakPoint copy(source);
  ExpectSame(copy, source);
  // Not-set padding and margin stay not set in a copy (a plain style copy
  // would give them the default spacing).
  EXPECT_EQ(copy.states[2].style.padding[0], -1);
  EXPECT_EQ(copy.states[2].style.margin[3], -1);
  EXPECT_EQ(copy.pageStyle.padding[0], -1);

  copy.states[0].visible = false;
  copy.states[0].style.fontSize = 50;
  copy.guideLines[0].position = 999;
  copy.AddObjectState(11, true, wxRect(1, 1, 1, 1), CLoomStyle());
  EXPECT_TRUE(source.states[0].visible);
  EXPECT_EQ(source.states[0].style.fontSize, 14);
  EXPECT_EQ(source.guideLines[0].position, 120);
  EXPECT_EQ(source.states.size(), 4u);

  CBreakPoint assigned = FullBreakPoint();
  assigned.AddObjectState(77, true, wxRect(), CLoomStyle());
  assigned.Assign(CBreakPoint());  // the old states and guides are gone
  EXPECT_TRUE(assigned.states.empty());
  EXPECT_TRUE(assigned.guideLines.empty());
  EXPECT_EQ(assigned.width, 0);

  CBreakPoint self = FullBreakPoint();
  self.Assign(self);
  ExpectSame(self, FullBreakPoint());

  std::unique_ptr<CBreakPoint> clone(source.Clone());
  ExpectSame(*clone, source);

  CBreakPoint cleared = FullBreakPoint();
  cleared.Clear();
  EXPECT_TRUE(cleared.states.empty());
  EXPECT_TRUE(cleared.guideLines.empty());
  EXPECT_EQ(cleared.width, 768);
  EXPECT_EQ(cleared.pageHeight, 1200);
  EXPECT_EQ(cleared.extra, source.extra);
  EXPECT_EQ(cleared.pageStyle.backgroundColour[0], wxColour(1, 2, 3, 40));
}

TEST(BreakPoint, DefaultsAndRegistration) {
  const CBreakPoint bp;
  EXPECT_EQ(bp.width, 0);
  EXPECT_EQ(bp.orientation, CBreakPoint::kOrientationNone);
  EXPECT_EQ(bp.extra[CBreakPoint::kVariantTagIndex], CBreakPoint::kVariantTagNew);
  EXPECT_EQ(bp.pageStyle.fontSize, -1);
  EXPECT_EQ(bp.pageStyle.backgroundMode[0], -1);
  EXPECT_FALSE(bp.pageStyle.backgroundColour[0].IsOk());

  const CBreakPointState state;
  EXPECT_EQ(state.objectId, 0);
  EXPECT_FALSE(state.visible);
  EXPECT_FALSE(state.HasRect());
  EXPECT_FALSE(state.HasStyle());

  const CGuideLine guide;
  EXPECT_TRUE(guide.horizontal);
  EXPECT_EQ(guide.position, -1);
  EXPECT_FALSE(guide.locked);

  for (const char* name : {"CBreakPoint", "CBreakPointState", "CGuideLine"}) {
    std::unique_ptr<wxObject> made(wxCreateDynamicObject(name));
    EXPECT_NE(made, nullptr) << name;
  }
}

}  // namespace
