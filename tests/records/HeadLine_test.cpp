// The headline record: the fixture laid out by tests/data/records/items/
// make_fixtures.py, the default record's bytes, round trips (time zones
// included), deep copies of the array, and damaged lists.

#include "records/HeadLine.h"

#include "util/Serialize.h"

#include <gtest/gtest.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "support/ArchiveItems.h"
#include "support/TestHelpers.h"
#include "support/WrittenBytes.h"

inline void PrintTo(const wxString& s, std::ostream* os) { *os << '"' << s.utf8_string() << '"'; }

namespace {

using loomtest::items::kHead;
using loomtest::items::PutBe;
using loomtest::items::S;
using loomtest::items::I;
using loomtest::items::T;
using loomtest::items::Cat;

constexpr auto Written = [](const auto& fill) { return loomtest::WrittenRaw(fill); };

using Bytes = std::vector<unsigned char>;

Bytes Fixture() { return loomtest::ReadBytes(loomtest::DataPath("records/items/headline_list.bin")); }

bool ReadList(const Bytes& bytes, CHeadLineArray& list) {
  wxMemoryInputStream in(bytes.data(), bytes.size());
  wxSerialize ar(in);
  return SerializeHeadLineArray(ar, list);
}

// Sets the process time zone for the life of the object.
class TimeZone {
 public:
  explicit TimeZone(const char* zone) {
    const char* old = std::getenv("TZ");
    m_had = old != nullptr;
    if (m_had) m_old = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~TimeZone() {
    if (m_had) {
      setenv("TZ", m_old.c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  bool m_had = false;
  std::string m_old;
};

class HeadLineTest : public ::testing::Test {
 protected:
  void SetUp() override { wxLog::EnableLogging(false); }
  void TearDown() override { wxLog::EnableLogging(true); }
};

TEST_F(HeadLineTest, DefaultRecordAndItsBytes) {
  const wxDateTime before = wxDateTime::Now();
  CHeadLine headline;
  EXPECT_EQ(headline.m_subject, "");
  EXPECT_EQ(headline.m_description, "");
  EXPECT_EQ(headline.m_link, "http://");
  EXPECT_EQ(headline.m_enclosure, "");
  EXPECT_EQ(headline.m_date.GetMillisecond(), 0);
  EXPECT_LE((headline.m_date - before).GetSeconds().GetValue(), 2);

  const wxDateTime::Tm tm = headline.m_date.GetTm();
  const Bytes expected = Cat({kHead, I(100), S(u""), S(u""), S(u"http://"), S(u""),
                              T(tm.year, tm.mon + 1, tm.mday, tm.hour, tm.min, tm.sec, 0)});
  const Bytes bytes = Written([&](wxSerialize& ar) { EXPECT_TRUE(headline.Serialize(ar)); });
  EXPECT_EQ(bytes, expected);

  wxMemoryInputStream in(bytes.data(), bytes.size());
  wxSerialize ar(in);
  CHeadLine back;
  back.m_link = "other";
  EXPECT_TRUE(back.Serialize(ar));
  EXPECT_TRUE(back == headline);
}

TEST_F(HeadLineTest, FixtureReadsAndWritesBack) {
  const Bytes file = Fixture();
  ASSERT_FALSE(file.empty());
  CHeadLineArray list;
  ASSERT_TRUE(ReadList(file, list));
  ASSERT_EQ(list.GetCount(), 2u);

  const CHeadLine& first = list[0];
  EXPECT_EQ(first.m_subject, "First");
  EXPECT_EQ(first.m_description, "Line one\r\nLine two\n\ttabbed");
  EXPECT_EQ(first.m_link, "smartlink://page00042");  // stored as it is, not resolved
  EXPECT_EQ(first.m_enclosure, "/home/u/news/a.mp3");
  EXPECT_TRUE(first.m_date.IsEqualTo(wxDateTime(29, wxDateTime::Feb, 2024, 13, 45, 7, 250)));
  // The second record starts with 99 instead of 100 and reads the same way.
  EXPECT_EQ(list[1].m_subject, wxString::FromUTF8("Second \xC3\xBC"));
  EXPECT_TRUE(list[1].m_date.IsEqualTo(wxDateTime(31, wxDateTime::Dec, 1999, 23, 59, 59, 0)));

  // Written back: the same bytes, except that every record starts with 100.
  Bytes expected = file;
  const Bytes mark99 = I(99);
  auto at = std::search(expected.begin(), expected.end(), mark99.begin(), mark99.end());
  ASSERT_NE(at, expected.end());
  at[5] = 100;
  EXPECT_EQ(Written([&](wxSerialize& ar) { EXPECT_TRUE(SerializeHeadLineArray(ar, list)); }), expected);
}

TEST_F(HeadLineTest, AnyLeadingNumberReadsTheSame) {
  for (int mark : {0, 99, 100, -1, INT_MAX}) {
    SCOPED_TRACE(mark);
    const Bytes bytes = Cat({kHead, I(mark), S(u"s"), S(u"d"), S(u"l"), S(u"e"), T(2020, 1, 2, 3, 4, 5, 6)});
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxSerialize ar(in);
    CHeadLine headline;
    EXPECT_TRUE(headline.Serialize(ar));
    EXPECT_EQ(headline.m_subject, "s");
    EXPECT_EQ(headline.m_enclosure, "e");
    EXPECT_TRUE(headline.m_date.IsEqualTo(wxDateTime(2, wxDateTime::Jan, 2020, 3, 4, 5, 6)));
    EXPECT_TRUE(ar.Eof() || in.TellI() == static_cast<wxFileOffset>(bytes.size()));
  }
}

// The record holds local calendar fields: read in another zone it keeps the
// wall-clock date and time, not the instant.
TEST_F(HeadLineTest, KeepsCalendarFieldsAcrossTimeZones) {
  Bytes bytes;
  {
    TimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");  // POSIX rules: no zone database needed
    CHeadLine headline;
    headline.m_date = wxDateTime(1, wxDateTime::Jul, 2024, 12, 30, 15, 0);
    bytes = Written([&](wxSerialize& ar) { headline.Serialize(ar); });
    EXPECT_EQ(bytes[bytes.size() - 5], 12);  // the hour as written: local to the writer
  }
  {
    TimeZone zone("EST5EDT,M3.2.0,M11.1.0");
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxSerialize ar(in);
    CHeadLine back;
    EXPECT_TRUE(back.Serialize(ar));
    EXPECT_EQ(back.m_date.GetYear(), 2024);
    EXPECT_EQ(back.m_date.GetMonth(), wxDateTime::Jul);
    EXPECT_EQ(back.m_date.GetDay(), 1);
    EXPECT_EQ(back.m_date.GetHour(), 12);
    EXPECT_EQ(back.m_date.GetMinute(), 30);
    EXPECT_EQ(back.m_date.GetSecond(), 15);
  }
}

TEST_F(HeadLineTest, CopiesAreDeep) {
  CHeadLineArray list;
  CHeadLine headline;
  headline.m_subject = "one";
  headline.m_enclosure = "/tmp/x.mp3";
  list.Add(headline);
  headline.m_subject = "two";
  list.Add(headline);
  EXPECT_EQ(list[0].m_subject, "one");  // Add stored a copy

  CHeadLineArray copy(list);
  copy[0].m_subject = "changed";
  EXPECT_EQ(list[0].m_subject, "one");
  EXPECT_EQ(copy[1].m_enclosure, "/tmp/x.mp3");

  CHeadLineArray assigned;
  assigned = list;
  assigned[1].m_enclosure.clear();
  EXPECT_EQ(list[1].m_enclosure, "/tmp/x.mp3");

  CHeadLine a = list[0];
  CHeadLine& self = a;
  a = self;  // self-assignment keeps the record
  EXPECT_TRUE(a == list[0]);
  CHeadLine b;
  b = list[1];
  EXPECT_TRUE(b == list[1]);
}

TEST_F(HeadLineTest, DamagedListsFailCleanly) {
  const Bytes file = Fixture();
  for (size_t cut = 8; cut < file.size(); ++cut) {
    SCOPED_TRACE(cut);
    CHeadLineArray list;
    list.Add(CHeadLine());
    EXPECT_FALSE(ReadList(Bytes(file.begin(), file.begin() + cut), list));
    EXPECT_LE(list.GetCount(), 1u);  // only whole headlines are kept
    if (list.GetCount() == 1) {
      EXPECT_EQ(list[0].m_subject, "First");
    }
    // Still usable: the list writes and reads back equal.
    CHeadLineArray back;
    EXPECT_TRUE(ReadList(Written([&](wxSerialize& ar) { SerializeHeadLineArray(ar, list); }), back));
    ASSERT_EQ(back.GetCount(), list.GetCount());
    for (size_t i = 0; i < back.GetCount(); ++i) EXPECT_TRUE(back[i] == list[i]);
  }
  const Bytes one = Cat({I(100), S(u"s"), S(u""), S(u""), S(u""), T(2020, 1, 2, 3, 4, 5, 6)});
  CHeadLineArray list;
  EXPECT_FALSE(ReadList(Cat({kHead, I(INT_MAX), one}), list));
  EXPECT_EQ(list.GetCount(), 1u);
  // An object marker fails reads without an archive error: the list stops.
  EXPECT_FALSE(ReadList(Cat({kHead, I(INT_MAX), Bytes{'<'}, one}), list));
  EXPECT_EQ(list.GetCount(), 0u);
  list.Add(CHeadLine());
  EXPECT_TRUE(ReadList(Cat({kHead, I(-3)}), list));
  EXPECT_EQ(list.GetCount(), 0u);
}

TEST_F(HeadLineTest, FailedReadKeepsTheDefaults) {
  const Bytes cut = Cat({kHead, I(100), S(u"subject")});
  wxMemoryInputStream in(cut.data(), cut.size());
  wxSerialize ar(in);
  CHeadLine headline;
  const wxDateTime created = headline.m_date;
  EXPECT_FALSE(headline.Serialize(ar));
  EXPECT_EQ(headline.m_subject, "subject");
  EXPECT_EQ(headline.m_link, "http://");
  EXPECT_TRUE(headline.m_date.IsEqualTo(created));
}

TEST_F(HeadLineTest, RegisteredWithTheClassRegistry) {
  wxObject* object = wxCreateDynamicObject("CHeadLine");
  ASSERT_NE(object, nullptr);
  auto* headline = wxDynamicCast(object, CHeadLine);
  ASSERT_NE(headline, nullptr);
  EXPECT_EQ(headline->m_link, "http://");
  delete object;
}

}  // namespace
