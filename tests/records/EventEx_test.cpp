// The event record: defaults, copies, the name lookups, the archive layout
// against fixtures written by an independent encoder (make_fixtures.py), the
// older layouts, damaged and hostile streams, and the shop settings text.

#include "records/EventEx.h"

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

Bytes Fixture(const char* name) {
  return loomtest::ReadBytes(loomtest::DataPath(wxString("records/events/") + name));
}

// Bytes of a write archive filled by `fill`.

// The list the fixtures hold, in the newest layout.
CEventExList ExpectedEvents() {
  CEventExList list(3);
  CEventEx& a = list[0];
  a.m_event = "onclick";
  a.m_action = kEventAnimateJs;
  a.m_target = "(self)";
  a.m_left = "10";
  a.m_top = "20px";
  a.m_width = "50%";
  a.m_opacity = "75";
  a.m_duration = 1200;
  a.m_reserved = -7;
  a.m_easing = 32;
  a.m_effect = 20;
  a.m_length = 0;
  a.m_angle = "45";
  CEventEx& b = list[1];
  b.m_event = "onmouseenter";
  b.m_action = kEventJavascript;
  b.m_target = "Box1";
  b.m_code = wxString::FromUTF8("$('#$ID$').css('color', 'red'); // caf\xC3\xA9 \xF0\x9F\x98\x80");
  CEventEx& c = list[2];
  c.m_event = "ondocumentready";
  c.m_action = kEventEcommerce;
  c.m_x = 1;
  c.m_y = 6;
  c.m_reserved = INT_MAX;
  c.m_code = wxString::FromUTF8(
      "p-1|2|smartlink://page00012|https://example.com/cancel|SAVE|9.95|A \xC3\xA9 thing|img.png|Mug|1|EUR|1|"
      "1.00|0.50|0.25|2|300");
  c.m_easing = -1;
  c.m_effect = 21;
  c.m_length = INT_MIN;
  return list;
}

struct ReadResult {
  bool ok = false;
  CEventExList events;
  int tail = 0;
  bool tailOk = false;
};

ReadResult ReadList(const Bytes& bytes, int version) {
  ReadResult r;
  wxMemoryInputStream in(bytes.data(), bytes.size());
  wxSerialize ar(in);
  r.ok = SerializeEventList(ar, r.events, version);
  r.tailOk = ar.ReadInt(r.tail);
  return r;
}

Bytes WriteList(CEventExList events) {
  return Written([&](wxSerialize& ar) {
    EXPECT_TRUE(SerializeEventList(ar, events));
    ar.WriteInt(0x5A5A);
  });
}

TEST(EventEx, NewRecordHasTheDefaults) {
  const CEventEx e;
  EXPECT_EQ(e.m_duration, 500);
  EXPECT_EQ(e.m_length, 500);
  for (int v : {e.m_action, e.m_x, e.m_y, e.m_easing, e.m_effect, e.m_reserved}) EXPECT_EQ(v, 0);
  for (const wxString* s : {&e.m_event, &e.m_target, &e.m_value, &e.m_code, &e.m_left, &e.m_top, &e.m_width,
                            &e.m_height, &e.m_opacity, &e.m_angle})
    EXPECT_TRUE(s->empty());
}

TEST(EventEx, CreatedByClassName) {
  std::unique_ptr<wxObject> obj(wxCreateDynamicObject("CEventEx"));
  ASSERT_NE(obj, nullptr);
  auto* e = wxDynamicCast(obj.get(), CEventEx);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(*e, CEventEx());
}

TEST(EventEx, CopiesAreIndependentAndSelfAssignmentKeepsEverything) {
  const CEventExList list = ExpectedEvents();
  for (const CEventEx& source : list) {
    CEventEx copy(source);
    EXPECT_EQ(copy, source);
    CEventEx assigned;
    assigned = source;
    EXPECT_EQ(assigned, source);
    assigned.m_code += "x";
    assigned.m_reserved++;
    EXPECT_EQ(copy, source);
    CEventEx self(source);
    CEventEx& ref = self;
    self = ref;
    EXPECT_EQ(self, source);
  }
}

TEST(EventEx, EasingAndEffectNames) {
  const struct {
    int index;
    const char* easing;
    const char* effect;
  } cases[] = {
      {0, "linear", "blindhorizontal"},
      {1, "swing", "blindvertical"},
      {2, "jswing", "bounce"},
      {5, "easeInOutQuad", "dropleft"},
      {20, "easeInOutExpo", "slidedown"},
      {21, "easeInCirc", ""},
      {32, "easeInOutBounce", ""},
      {33, "", ""},
      {-1, "", ""},
  };
  for (const auto& c : cases) {
    CEventEx e;
    e.m_easing = c.index;
    e.m_effect = c.index;
    EXPECT_EQ(e.GetEasingName(), c.easing) << c.index;
    EXPECT_EQ(e.GetEffectName(), c.effect) << c.index;
  }
}

TEST(EventEx, ActionNames) {
  const struct {
    int kind;
    const char* name;
  } cases[] = {{0, "Show"},
               {3, "SetImage"},
               {13, "Animate (JavaScript)"},
               {14, "Rotate"},
               {22, "Animate (CSS3)"},
               {27, "Ecommerce"},
               {29, "Toggle Dark Color Scheme"},
               {33, "Clipboard Paste Text"},
               {34, ""},
               {-1, ""}};
  for (const auto& c : cases) {
    CEventEx e;
    e.m_action = c.kind;
    EXPECT_EQ(e.GetActionName(), c.name) << c.kind;
  }
}

TEST(EventEx, TargetText) {
  CEventEx e;
  e.m_target = "Image1";
  e.m_action = kEventJavascript;
  e.m_code = wxString('a', 50);
  EXPECT_EQ(e.GetTargetText(), wxString('a', 50));
  e.m_code = wxString('a', 50) + "b";
  EXPECT_EQ(e.GetTargetText(), wxString('a', 50) + "...");
  e.m_code = wxString(wxUniChar(0x1F600), 51);  // one character each, not two units
  EXPECT_EQ(e.GetTargetText(), wxString(wxUniChar(0x1F600), 50) + "...");

  e.m_action = kEventEcommerce;
  const struct {
    int y;
    const char* text;
  } providers[] = {{0, "ecwid"},    {3, "paypal"}, {6, "vibracartpro"},
                   {7, "webmoney"}, {8, "Image1"}, {-1, "Image1"}};
  for (const auto& p : providers) {
    e.m_y = p.y;
    EXPECT_EQ(e.GetTargetText(), p.text) << p.y;
  }
  e.m_action = kEventShow;
  EXPECT_EQ(e.GetTargetText(), "Image1");
}

TEST(EventEx, NewestLayoutMatchesTheIndependentEncoder) {
  const Bytes fixture = Fixture("event_v1310_list.bin");
  ASSERT_FALSE(fixture.empty());
  EXPECT_EQ(WriteList(ExpectedEvents()), fixture);

  // Read, compare, write again: the same bytes.
  for (int version : {INT_MAX, 1310, 290}) {
    ReadResult r = ReadList(fixture, version);
    ASSERT_TRUE(r.ok) << version;
    EXPECT_EQ(r.events, ExpectedEvents());
    EXPECT_TRUE(r.tailOk);
    EXPECT_EQ(r.tail, 0x5A5A);
    EXPECT_EQ(WriteList(r.events), fixture);
  }
}

TEST(EventEx, SingleRecordRoundTrip) {
  for (CEventEx source : ExpectedEvents()) {
    const Bytes first = Written([&](wxSerialize& ar) { EXPECT_TRUE(source.Serialize(ar)); });
    CEventEx read;
    wxMemoryInputStream in(first.data(), first.size());
    wxSerialize ar(in);
    ASSERT_TRUE(read.Serialize(ar));
    EXPECT_EQ(read, source);
    const Bytes second = Written([&](wxSerialize& ar2) { EXPECT_TRUE(read.Serialize(ar2)); });
    EXPECT_EQ(second, first);
  }
}

TEST(EventEx, OlderLayoutsStopEarlyAndTheNextRecordFollows) {
  const struct {
    const char* file;
    int version;
    const char* rewritten;
    bool hasEasing;
  } cases[] = {
      {"event_v289_list.bin", 289, "event_v289_list_rewritten.bin", true},
      {"event_v289_list.bin", 105, "event_v289_list_rewritten.bin", true},
      {"event_v104_list.bin", 104, "event_v104_list_rewritten.bin", false},
      {"event_v104_list.bin", 0, "event_v104_list_rewritten.bin", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    ReadResult r = ReadList(Fixture(c.file), c.version);
    ASSERT_TRUE(r.ok);
    EXPECT_TRUE(r.tailOk);
    EXPECT_EQ(r.tail, 0x5A5A);
    CEventExList expected = ExpectedEvents();
    for (CEventEx& e : expected) {
      e.m_angle.clear();
      if (!c.hasEasing) e.m_easing = 0;
    }
    EXPECT_EQ(r.events, expected);
    EXPECT_EQ(WriteList(r.events), Fixture(c.rewritten));
  }
}

TEST(EventEx, ReadingAnOlderFileWithTheNewestLayoutFailsInsteadOfShifting) {
  // Reading a version-104 list as if it were new must not mistake the next
  // record's name for an easing: it fails at the first wrong tag.
  wxLogNull quiet;
  ReadResult r = ReadList(Fixture("event_v104_list.bin"), INT_MAX);
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(r.events.empty());
}

TEST(EventEx, CutAtEveryByteFailsCleanly) {
  wxLogNull quiet;
  const Bytes full = Fixture("event_v1310_list.bin");
  const CEventExList expected = ExpectedEvents();
  // Byte offsets where each record ends (after the count and head).
  std::vector<size_t> ends;
  {
    size_t offset = 8 + 6;
    for (CEventEx e : expected) {
      offset += Written([&](wxSerialize& ar) { e.Serialize(ar); }).size() - 8;
      ends.push_back(offset);
    }
  }
  for (size_t cut = 8; cut + 6 < full.size(); ++cut) {  // up to the tail item
    SCOPED_TRACE(cut);
    Bytes bytes(full.begin(), full.begin() + cut);
    ReadResult r = ReadList(bytes, INT_MAX);
    EXPECT_FALSE(r.ok);
    size_t whole = 0;
    while (whole < ends.size() && ends[whole] <= cut) ++whole;
    ASSERT_EQ(r.events.size(), whole);
    for (size_t k = 0; k < whole; ++k) EXPECT_EQ(r.events[k], expected[k]);

    // A single record read from the cut stream keeps its unread fields and
    // stays a usable value.
    if (cut >= 14) {
      Bytes one(full.begin() + 14, full.begin() + cut);
      one.insert(one.begin(), full.begin(), full.begin() + 8);
      wxMemoryInputStream in(one.data(), one.size());
      wxSerialize ar(in);
      CEventEx e;
      e.m_angle = "keep";
      const bool ok = e.Serialize(ar);
      EXPECT_EQ(ok, one.size() >= ends[0] - 6);
      if (!ok) {
        EXPECT_EQ(e.m_angle, "keep");
      }
      CEventEx copy(e);
      EXPECT_EQ(copy, e);
      (void)e.GetActionName();
      (void)e.GetTargetText();
    }
  }
}

TEST(EventEx, ObjectMarkerInsideARecordFails) {
  // A record cut short by the end of its enclosing object: the archive itself
  // stays good, but the record must report that it is incomplete.
  const Bytes bytes = Written([](wxSerialize& ar) {
    ar.EnterObject();
    ar.WriteString("onclick");
    ar.WriteInt(1);
    ar.LeaveObject();
    ar.WriteInt(7);
  });
  wxMemoryInputStream in(bytes.data(), bytes.size());
  wxSerialize ar(in);
  ASSERT_TRUE(ar.EnterObject());
  CEventEx e;
  EXPECT_FALSE(e.Serialize(ar));
  EXPECT_EQ(e.m_event, "onclick");
  EXPECT_EQ(e.m_action, 1);
  EXPECT_EQ(e.m_duration, 500);
  EXPECT_TRUE(ar.LeaveObject());
  int after = 0;
  EXPECT_TRUE(ar.ReadInt(after));
  EXPECT_EQ(after, 7);
}

TEST(EventEx, HostileCounts) {
  wxLogNull quiet;
  for (int count : {-1, INT_MIN, INT_MAX, 1000000}) {
    const Bytes bytes = Written([&](wxSerialize& ar) { ar.WriteInt(count); });
    CEventExList list(2);  // emptied by the read
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxSerialize ar(in);
    EXPECT_FALSE(SerializeEventList(ar, list));
    EXPECT_TRUE(list.empty());
  }
}

TEST(ShopSettings, ComposeAndParseByPosition) {
  const wxString code = ExpectedEvents()[2].m_code;
  const CShopSettings s = CShopSettings::Parse(code);
  EXPECT_EQ(s.productId, "p-1");
  EXPECT_EQ(s.quantity, "2");
  EXPECT_EQ(s.successLink, "smartlink://page00012");
  EXPECT_EQ(s.cancelLink, "https://example.com/cancel");
  EXPECT_EQ(s.coupon, "SAVE");
  EXPECT_EQ(s.price, "9.95");
  EXPECT_EQ(s.description, wxString::FromUTF8("A \xC3\xA9 thing"));
  EXPECT_EQ(s.image, "img.png");
  EXPECT_EQ(s.name, "Mug");
  EXPECT_TRUE(s.singlePurchase);
  EXPECT_EQ(s.currency, "EUR");
  EXPECT_EQ(s.buttonKind, 1);
  EXPECT_EQ(s.baseShipping, "1.00");
  EXPECT_EQ(s.extraShipping, "0.50");
  EXPECT_EQ(s.handling, "0.25");
  EXPECT_EQ(s.addressPrompt, 2);
  EXPECT_EQ(s.weight, "300");
  EXPECT_EQ(s.Compose(), code);

  EXPECT_EQ(CShopSettings().Compose(), "|||||||||0||0||||0|");
  const CShopSettings empty = CShopSettings::Parse("");
  EXPECT_EQ(empty, CShopSettings());
  // Short texts: missing fields read as empty; numbers that are not numbers read 0.
  const CShopSettings shortOne = CShopSettings::Parse("a|b|||||||| 1||x");
  EXPECT_EQ(shortOne.productId, "a");
  EXPECT_EQ(shortOne.quantity, "b");
  EXPECT_FALSE(shortOne.singlePurchase);
  EXPECT_EQ(shortOne.buttonKind, 0);
  EXPECT_TRUE(shortOne.weight.empty());
  EXPECT_TRUE(CShopSettings::Parse("|||||||||2").singlePurchase == false);
}

TEST(ShopSettings, SeparatorInsideAFieldDoesNotShiftTheOthers) {
  CShopSettings s;
  s.productId = "A|B";
  s.successLink = "https://example.com/?a=1|2";
  s.image = "pic|1.png";
  s.description = "one | two";
  s.weight = "|";
  s.buttonKind = 1;
  s.addressPrompt = 2;
  s.singlePurchase = true;
  const wxString code = s.Compose();
  EXPECT_EQ(code.Freq('|'), CShopSettings::kFieldCount - 1);
  const wxString bar(wxUniChar(0x00A6));
  EXPECT_EQ(code, "A" + bar + "B||https://example.com/?a=1%7C2||||one " + bar +
                      " two|pic%7C1.png||1||1||||2|" + bar);
  const CShopSettings back = CShopSettings::Parse(code);
  EXPECT_EQ(back.successLink, "https://example.com/?a=1%7C2");
  EXPECT_EQ(back.buttonKind, 1);
  EXPECT_EQ(back.addressPrompt, 2);
  EXPECT_TRUE(back.singlePurchase);
  EXPECT_EQ(back.weight, bar);
  // Composing what was parsed changes nothing further.
  EXPECT_EQ(back.Compose(), code);
}

}  // namespace

TEST(EventEx, TheArchiveCarriesTheFormatVersionToTheRecords) {
  // A project reader sets the file's version on the archive once; the records
  // then read the older layout without being told.
  const Bytes fixture = Fixture("event_v104_list.bin");
  wxMemoryInputStream in(fixture.data(), fixture.size());
  wxSerialize ar(in);
  EXPECT_EQ(ar.GetFormatVersion(), kFormatVersionCurrent);
  ar.SetFormatVersion(104);
  CEventExList events;
  ASSERT_TRUE(SerializeEventList(ar, events));
  CEventExList expected = ExpectedEvents();
  for (CEventEx& e : expected) {
    e.m_angle.clear();
    e.m_easing = 0;
  }
  EXPECT_EQ(events, expected);
}
