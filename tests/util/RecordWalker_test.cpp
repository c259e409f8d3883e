// The record walker: the bytes of each step against the layout, the round
// trip, the stop at the first failing item, the version gate, the three
// colour forms, id lists, record lists and the object-part framing.

#include "util/RecordWalker.h"

#include <gtest/gtest.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <vector>

#include "support/ArchiveItems.h"
#include "support/WrittenBytes.h"

namespace {

using loomtest::Bytes;
using loomtest::SameBytes;
using loomtest::Written;
using namespace loomtest::items;

Bytes C(unsigned char v) { return Bytes{'c', v}; }
Bytes L(uint32_t v) {
  Bytes out{'l'};
  PutBe(out, v, 4);
  return out;
}
Bytes Pair(int32_t x, int32_t y) {
  Bytes out{'I', 4};
  PutBe(out, static_cast<uint32_t>(x), 4);
  PutBe(out, static_cast<uint32_t>(y), 4);
  return out;
}

// A small record with one field of every kind of step.
struct Sample {
  int number = 0;
  bool flag = false;
  unsigned char byte = 0;
  unsigned int kind = 0;
  wxString text;
  int x = 0, y = 0;
  wxColour strict, lenient, withAlpha;
  int alpha = 0;
  std::vector<int> ids;

  bool Walk(wxSerialize& ar) {
    CRecordWalker io(ar);
    io.Int(number).Bool(flag).Byte(byte).Unsigned(kind).String(text).IntPair(x, y);
    io.StrictColour(strict).LenientColour(lenient).ColourWithAlpha(withAlpha).AlphaOf(strict, alpha);
    io.IdList(ids);
    return io.Ok();
  }
};

Sample Filled() {
  Sample s;
  s.number = -7;
  s.flag = true;
  s.byte = 200;
  s.kind = 3;
  s.text = wxT("walk");
  s.x = 5;
  s.y = -6;
  s.strict = wxColour(1, 2, 3, 40);
  s.lenient = wxColour(4, 5, 6);
  s.withAlpha = wxColour(7, 8, 9, 10);
  s.ids = {11, 12};
  return s;
}

// The items Filled() writes, from the layout alone.
Bytes FilledItems() {
  return Cat({kHead, I(-7), B(true), C(200), I(3), S(u"walk"), Pair(5, -6),
              Cat({B(true), C(1), C(2), C(3)}),         // strict: no alpha
              Cat({B(true), C(4), C(5), C(6)}),         // lenient: the same items
              Cat({B(true), C(7), C(8), C(9), C(10)}),  // with alpha
              I(40),                                    // the strict colour's alpha
              Cat({L(2), I(11), I(12)})});
}

template <typename F>
bool ReadWith(const Bytes& bytes, int formatVersion, F read) {
  wxLogNull quiet;
  wxMemoryInputStream in(bytes.data(), bytes.size());
  wxSerialize ar(in);
  ar.SetFormatVersion(formatVersion);
  return read(ar);
}

TEST(RecordWalker, WritesEveryStepAsTheLayoutSays) {
  Sample s = Filled();
  EXPECT_TRUE(SameBytes(Written([&s](wxSerialize& ar) { EXPECT_TRUE(s.Walk(ar)); }), FilledItems()));
  EXPECT_EQ(s.alpha, 40);  // writing refreshes the alpha from the colour
}

TEST(RecordWalker, ReadsBackWhatItWrote) {
  Sample back;
  ASSERT_TRUE(
      ReadWith(FilledItems(), kFormatVersionCurrent, [&back](wxSerialize& ar) { return back.Walk(ar); }));
  const Sample s = Filled();
  EXPECT_EQ(back.number, s.number);
  EXPECT_EQ(back.flag, s.flag);
  EXPECT_EQ(back.byte, s.byte);
  EXPECT_EQ(back.kind, s.kind);
  EXPECT_EQ(back.text, s.text);
  EXPECT_EQ(back.x, s.x);
  EXPECT_EQ(back.y, s.y);
  EXPECT_EQ(back.strict, wxColour(1, 2, 3, 40));  // opaque as read, then the alpha item
  EXPECT_EQ(back.lenient, wxColour(4, 5, 6, wxALPHA_OPAQUE));
  EXPECT_EQ(back.withAlpha, wxColour(7, 8, 9, 10));
  EXPECT_EQ(back.ids, s.ids);
}

TEST(RecordWalker, StopsAtTheFirstFailureAndKeepsTheFieldsNotReached) {
  // Cut after the second item, or an object marker in its place: the first
  // two fields are read, the rest keep their values.
  const Bytes whole = Cat({kHead, I(1), I(2), I(3), I(4)});
  const Bytes cut(whole.begin(), whole.begin() + static_cast<long>(kHead.size() + 2 * I(0).size() + 3));
  const Bytes marker = Cat({kHead, I(1), I(2), Bytes{'<'}, I(3), I(4)});
  for (const Bytes& bytes : {cut, marker}) {
    int v[4] = {-1, -1, -1, -1};
    bool ok = true;
    ReadWith(bytes, kFormatVersionCurrent, [&](wxSerialize& ar) {
      CRecordWalker io(ar);
      io.Int(v[0]).Int(v[1]).Int(v[2]).Int(v[3]);
      ok = io.Ok();
      return ok;
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(v[0], 1);
    EXPECT_EQ(v[1], 2);
    EXPECT_EQ(v[2], -1);
    EXPECT_EQ(v[3], -1);
  }
}

TEST(RecordWalker, HasFollowsTheFormatVersionWhenReadingOnly) {
  Written([](wxSerialize& ar) {
    ar.SetFormatVersion(100);
    EXPECT_TRUE(CRecordWalker(ar).Has(kFormatVersionCurrent + 1));
  });
  ReadWith(kHead, 400, [](wxSerialize& ar) {
    CRecordWalker io(ar);
    EXPECT_TRUE(io.Has(399));
    EXPECT_TRUE(io.Has(400));
    EXPECT_FALSE(io.Has(401));
    return true;
  });
}

TEST(RecordWalker, ColourFormsMetByAnObjectMarker) {
  // Strict and with-alpha colours fail and keep their value; the lenient one
  // becomes the null colour and the walk goes on to the next item.
  const Bytes bytes = Cat({kHead, Bytes{'<'}});
  const wxColour before(1, 2, 3);
  struct Case {
    const char* name;
    CRecordWalker& (CRecordWalker::*step)(wxColour&);
    bool walkOk;
    wxColour after;
  };
  const Case cases[] = {
      {"strict", &CRecordWalker::StrictColour, false, before},
      {"with alpha", &CRecordWalker::ColourWithAlpha, false, before},
      {"lenient", &CRecordWalker::LenientColour, true, wxNullColour},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    wxColour colour = before;
    bool ok = false;
    ReadWith(bytes, kFormatVersionCurrent, [&](wxSerialize& ar) {
      CRecordWalker io(ar);
      (io.*c.step)(colour);
      ok = io.Ok();
      return ok;
    });
    EXPECT_EQ(ok, c.walkOk);
    EXPECT_EQ(colour, c.after);
  }
}

TEST(RecordWalker, IdListCountBeyondTheLimitIsDamage) {
  const Bytes bytes = Cat({kHead, L(CRecordWalker::kMaxIdListCount + 1), I(1)});
  std::vector<int> ids = {9};
  EXPECT_FALSE(ReadWith(bytes, kFormatVersionCurrent,
                        [&ids](wxSerialize& ar) { return CRecordWalker(ar).IdList(ids).Ok(); }));
  EXPECT_EQ(ids, std::vector<int>{9});
}

struct Entry {
  int value = 0;
  bool Serialize(wxSerialize& ar) { return CRecordWalker(ar).Int(value).Ok(); }
};

TEST(RecordWalker, RecordListKeepsOnlyWholeEntries) {
  std::vector<Entry> list = {{4}, {5}};
  const Bytes bytes =
      Written([&list](wxSerialize& ar) { EXPECT_TRUE(CRecordWalker(ar).RecordList(list).Ok()); });
  EXPECT_TRUE(SameBytes(bytes, Cat({kHead, I(2), I(4), I(5)})));

  // The second entry cut off: the list holds the first one only.
  const Bytes cut(bytes.begin(), bytes.end() - 2);
  std::vector<Entry> back;
  EXPECT_FALSE(ReadWith(cut, kFormatVersionCurrent,
                        [&back](wxSerialize& ar) { return CRecordWalker(ar).RecordList(back).Ok(); }));
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[0].value, 4);

  // A negative count is damage.
  std::vector<Entry> none;
  EXPECT_FALSE(ReadWith(Cat({kHead, I(-1)}), kFormatVersionCurrent,
                        [&none](wxSerialize& ar) { return CRecordWalker(ar).RecordList(none).Ok(); }));
  EXPECT_TRUE(none.empty());
}

TEST(RecordWalker, PartFramesItsFieldsAndAnOlderReaderSkipsNewerOnes) {
  // Written with three fields; a reader that knows two passes over the third
  // and stays in step with the item after the part.
  int a = 1, b = 2, c = 3, after = 4;
  const Bytes bytes = Written([&](wxSerialize& ar) {
    EXPECT_TRUE(CRecordWalker::Part(ar, [&](CRecordWalker& io) { io.Int(a).Int(b).Int(c); }));
    ar.WriteInt(after);
  });
  EXPECT_TRUE(SameBytes(bytes, Cat({kHead, Bytes{'<'}, I(1), I(2), I(3), Bytes{'>'}, I(4)})));

  int ra = 0, rb = 0, rafter = 0;
  EXPECT_TRUE(ReadWith(bytes, kFormatVersionCurrent, [&](wxSerialize& ar) {
    return CRecordWalker::Part(ar, [&](CRecordWalker& io) { io.Int(ra).Int(rb); }) && ar.ReadInt(rafter);
  }));
  EXPECT_EQ(ra, 1);
  EXPECT_EQ(rb, 2);
  EXPECT_EQ(rafter, 4);
}

}  // namespace
