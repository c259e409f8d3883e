// The binary tagged archive: golden bytes from the layout, doubles against the
// machine's 80-bit long double, round trips, damaged and hostile streams, and
// object skipping.

#include "util/Serialize.h"

#include <gtest/gtest.h>
#include <wx/file.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "support/TestHelpers.h"

// Readable failure messages for texts.
inline void PrintTo(const wxString& s, std::ostream* os) { *os << '"' << s.utf8_string() << '"'; }

namespace {

using Bytes = std::vector<unsigned char>;

const Bytes kHead = {0, 0, 0, 0, 0, 0, 0, 1};

Bytes Cat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

Bytes StreamBytes(const wxMemoryOutputStream& out) {
  Bytes b(out.GetLength());
  if (!b.empty()) out.CopyTo(b.data(), b.size());
  return b;
}

// Bytes a write archive produces (header and version included) for `fill`.
template <typename F>
Bytes Written(F fill) {
  wxMemoryOutputStream out;
  {
    wxSerialize ar(out, 1, wxEmptyString);
    EXPECT_TRUE(ar.IsOk());
    fill(ar);
  }
  return StreamBytes(out);
}

// The payload after the 8-byte head.
template <typename F>
Bytes Items(F fill) {
  Bytes b = Written(fill);
  EXPECT_GE(b.size(), 8u);
  EXPECT_TRUE(std::equal(kHead.begin(), kHead.end(), b.begin()));
  return Bytes(b.begin() + 8, b.end());
}

std::string Hex(const Bytes& b) {
  std::string s;
  char buf[4];
  for (unsigned char c : b) {
    std::snprintf(buf, sizeof buf, "%02X ", c);
    s += buf;
  }
  if (!s.empty()) s.pop_back();
  return s;
}

// An input stream that cannot tell its length or seek, like a pipe or a
// decompressor: the archive must read counted payloads in bounded chunks.
class UnsizedInputStream : public wxInputStream {
 public:
  explicit UnsizedInputStream(Bytes data) : m_data(std::move(data)) {}
  size_t Consumed() const { return m_pos; }

 protected:
  size_t OnSysRead(void* buffer, size_t size) override {
    const size_t n = std::min(size, m_data.size() - m_pos);
    if (n == 0) {
      m_lasterror = wxSTREAM_EOF;
      return 0;
    }
    std::memcpy(buffer, m_data.data() + m_pos, n);
    m_pos += n;
    return n;
  }

 private:
  Bytes m_data;
  size_t m_pos = 0;
};

wxArrayString Keep() {
  wxArrayString a;
  a.Add("keep");
  return a;
}

// Silences the archive's error log for tests that provoke many errors.
struct QuietLog {
  wxLogNull null;
};

}  // namespace

// ---------------------------------------------------------------------------
// Golden bytes

TEST(SerializeLayout, EmptyArchiveIsHeaderAndVersion) {
  EXPECT_EQ(Hex(Written([](wxSerialize&) {})), Hex(kHead));

  wxMemoryInputStream in(kHead.data(), kHead.size());
  wxSerialize ar(in, 0, wxEmptyString);
  EXPECT_TRUE(ar.IsOk());
  EXPECT_FALSE(ar.IsStoring());
  EXPECT_EQ(ar.GetStatus(), 0);
  EXPECT_EQ(ar.GetStreamVersion(), 1u);
  EXPECT_EQ(ar.GetVersion(), 1u);
}

TEST(SerializeLayout, HeaderAndVersionOfOtherWriters) {
  // A non-empty header is an untagged string; the version an untagged uint32.
  wxMemoryOutputStream out;
  { wxSerialize ar(out, 0x01020304, "Hi"); }
  EXPECT_EQ(Hex(StreamBytes(out)), "00 00 00 02 00 48 00 69 01 02 03 04");
}

TEST(SerializeLayout, ItemTags) {
  struct Case {
    const char* what;
    Bytes bytes;
    std::string hex;
  };
  wxMemoryBuffer threeBytes;
  threeBytes.AppendData("\x01\xFF\x7F", 3);
  wxArrayString list;
  list.Add("a");
  list.Add("");
  const Case cases[] = {
      {"int -1", Items([](wxSerialize& a) { a.WriteInt(-1); }), "69 04 FF FF FF FF"},
      {"int 258", Items([](wxSerialize& a) { a << 258; }), "69 04 00 00 01 02"},
      {"bool true", Items([](wxSerialize& a) { a.WriteBool(true); }), "62 01"},
      {"bool false", Items([](wxSerialize& a) { a << false; }), "62 00"},
      {"string abc", Items([](wxSerialize& a) { a.WriteString("abc"); }), "73 00 00 00 03 00 61 00 62 00 63"},
      {"wxChar pointer", Items([](wxSerialize& a) { a << L"ab"; }), "73 00 00 00 02 00 61 00 62"},
      {"null wxChar pointer", Items([](wxSerialize& a) { a << static_cast<const wxChar*>(nullptr); }),
       "73 00 00 00 00"},
      {"uint8", Items([](wxSerialize& a) { a << wxUint8(0xAB); }), "63 AB"},
      {"uint16", Items([](wxSerialize& a) { a << wxUint16(0x1234); }), "77 12 34"},
      {"uint32", Items([](wxSerialize& a) { a << wxUint32(0xDEADBEEF); }), "6C DE AD BE EF"},
      {"uint64", Items([](wxSerialize& a) { a << wxUint64(0x0123456789ABCDEFull); }),
       "71 01 23 45 67 89 AB CD EF"},
      {"point", Items([](wxSerialize& a) { a << wxPoint(1, -2); }), "49 04 00 00 00 01 FF FF FF FE"},
      {"size", Items([](wxSerialize& a) { a << wxSize(640, 480); }), "49 04 00 00 02 80 00 00 01 E0"},
      {"empty record", Items([](wxSerialize& a) { a.WriteRecord(wxMemoryBuffer()); }), "72 00 00 00 00"},
      {"record", Items([&](wxSerialize& a) { a.WriteRecord(threeBytes); }), "72 00 00 00 03 01 FF 7F"},
      {"array string", Items([&](wxSerialize& a) { a << list; }),
       "61 00 00 00 02 00 00 00 01 00 61 00 00 00 00"},
      {"datetime", Items([](wxSerialize& a) { a << wxDateTime(15, wxDateTime::Mar, 2021, 13, 45, 30, 250); }),
       "74 0F 02 07 E5 0D 2D 1E 00 FA"},
      {"invalid datetime", Items([](wxSerialize& a) { a << wxDateTime(); }), "74 00 00 00 00 00 00 00 00 00"},
      {"enter and leave", Items([](wxSerialize& a) {
         a.EnterObject();
         a.LeaveObject();
       }),
       "3C 3E"},
      {"invalid colour", Items([](wxSerialize& a) {
         wxColour c;
         SerializeColour(a, c);
       }),
       "62 00 63 00 63 00 63 00"},
      {"colour", Items([](wxSerialize& a) {
         wxColour c(1, 2, 3, 4);
         SerializeColour(a, c);
       }),
       "62 01 63 01 63 02 63 03"},
      {"string list", Items([&](wxSerialize& a) { SerializeArrayString(a, list); }),
       "69 04 00 00 00 02 73 00 00 00 01 00 61 73 00 00 00 00"},
  };
  for (const Case& c : cases) EXPECT_EQ(Hex(c.bytes), c.hex) << c.what;
}

TEST(SerializeLayout, CharactersBeyondTheBasicPlaneAreSurrogatePairs) {
  // U+1F600 takes two units; the count counts units.
  const wxString text = wxString::FromUTF8("a\xF0\x9F\x98\x80");
  ASSERT_EQ(text.length(), 2u);
  EXPECT_EQ(Hex(Items([&](wxSerialize& a) { a << text; })), "73 00 00 00 03 00 61 D8 3D DE 00");
}

TEST(SerializeLayout, MatchesTheIndependentFixture) {
  // v1_mixed.bin is written by make_fixtures.py from the layout alone.
  const Bytes fixture = loomtest::ReadBytes(loomtest::DataPath("archive/v1_mixed.bin"));
  ASSERT_FALSE(fixture.empty());
  wxArrayString three;
  three.Add("one");
  three.Add("");
  three.Add(wxString::FromUTF8("zwei \xC3\xA9"));
  wxMemoryBuffer rec;
  for (int i = 0; i < 256; ++i) rec.AppendByte(static_cast<char>(i));
  const Bytes mine = Written([&](wxSerialize& a) {
    a << true << wxUint8(0xAB) << wxUint16(0x1234) << wxUint32(0xDEADBEEF) << wxUint64(0x0123456789ABCDEFull)
      << -123456 << wxPoint(10, -20) << 1.0 / 3.0 << -2.5e-310
      << wxString::FromUTF8(
             "Gr\xC3\xBC\xC3\x9F"
             "e, \xF0\x9F\x98\x80!")
      << wxString() << three;
    a.WriteRecord(rec);
    a << wxDateTime(15, wxDateTime::Mar, 2021, 13, 45, 30, 250);
    a.EnterObject();
    a << 7 << wxString("inner");
    a.LeaveObject();
    wxColour c(10, 20, 30);
    SerializeColour(a, c);
    wxArrayString xy;
    xy.Add("x");
    xy.Add("y");
    SerializeArrayString(a, xy);
  });
  EXPECT_EQ(Hex(mine), Hex(fixture));
}

// ---------------------------------------------------------------------------
// Doubles

namespace {

Bytes DoublePayload(double v) {
  Bytes b = Items([&](wxSerialize& a) { a.WriteDouble(v); });
  EXPECT_EQ(b.size(), 11u);
  EXPECT_EQ(b[0], 0x64);
  return Bytes(b.begin() + 1, b.end());
}

double ReadBackDouble(const Bytes& payload) {
  Bytes stream = Cat({kHead, {0x64}, payload});
  wxMemoryInputStream in(stream.data(), stream.size());
  wxSerialize ar(in);
  double v = 12345.0;
  EXPECT_TRUE(ar.ReadDouble(v));
  return v;
}

}  // namespace

TEST(SerializeDouble, GoldenValues) {
  EXPECT_EQ(Hex(DoublePayload(1.0)), "3F FF 80 00 00 00 00 00 00 00");
  EXPECT_EQ(Hex(DoublePayload(-2.0)), "C0 00 80 00 00 00 00 00 00 00");
  EXPECT_EQ(Hex(DoublePayload(0.0)), "00 00 00 00 00 00 00 00 00 00");
  EXPECT_EQ(Hex(DoublePayload(-0.0)), "00 00 00 00 00 00 00 00 00 00");
  // Infinities keep their sign with a zero significand; NaN is written as one.
  EXPECT_EQ(Hex(DoublePayload(HUGE_VAL)), "7F FF 00 00 00 00 00 00 00 00");
  EXPECT_EQ(Hex(DoublePayload(-HUGE_VAL)), "FF FF 00 00 00 00 00 00 00 00");
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double back = ReadBackDouble(DoublePayload(nan));
  EXPECT_TRUE(std::isinf(back));
}

#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64
TEST(SerializeDouble, PayloadIsTheMachinesExtendedForm) {
  // x86 long double is the 80-bit extended form in little-endian order: its
  // first ten bytes reversed must be the payload.
  const double values[] = {1.0,
                           -1.0,
                           1.0 / 3.0,
                           -2.0 / 3.0,
                           0.1,
                           3.141592653589793,
                           -123456789.125,
                           1e300,
                           -1e308,
                           DBL_MAX,
                           DBL_MIN,
                           -DBL_MIN,
                           1e-300,
                           2.2250738585072009e-308,  // largest subnormal
                           4.9406564584124654e-324,  // smallest subnormal
                           -2.5e-310,
                           1e-320,
                           65536.0,
                           0.5,
                           std::nextafter(1.0, 2.0),
                           std::nextafter(1.0, 0.0)};
  for (double v : values) {
    const long double ld = v;
    unsigned char raw[sizeof(long double)] = {};
    std::memcpy(raw, &ld, sizeof ld);
    Bytes expected(10);
    for (int i = 0; i < 10; ++i) expected[i] = raw[9 - i];
    EXPECT_EQ(Hex(DoublePayload(v)), Hex(expected)) << v;
    EXPECT_EQ(ReadBackDouble(expected), v) << v;
  }
}

TEST(SerializeDouble, ReadsExtendedValuesBeyondDoublePrecision) {
  // A value a long-double writer made: rounds to the nearest double (or
  // close to it) and keeps its sign.
  const long double values[] = {1.0L / 3.0L, -2.0L / 7.0L, 1e-4000L, 1e4000L};
  for (long double ld : values) {
    unsigned char raw[sizeof(long double)] = {};
    std::memcpy(raw, &ld, sizeof ld);
    Bytes payload(10);
    for (int i = 0; i < 10; ++i) payload[i] = raw[9 - i];
    const double got = ReadBackDouble(payload);
    const double want = static_cast<double>(ld);
    if (std::isinf(want) || want == 0) {
      EXPECT_EQ(got, want);
    } else {
      EXPECT_NEAR(got, want, std::fabs(want) * 4 * DBL_EPSILON);
    }
  }
}
#endif

TEST(SerializeDouble, RoundTripsExactly) {
  const double values[] = {0.0,       1.0,           -1.0,
                           1.0 / 3.0, 1e-310,        -DBL_MAX,
                           DBL_MIN,   6.02214076e23, std::numeric_limits<double>::denorm_min(),
                           -HUGE_VAL, HUGE_VAL};
  for (double v : values) EXPECT_EQ(ReadBackDouble(DoublePayload(v)), v) << v;
  EXPECT_TRUE(std::signbit(ReadBackDouble(Bytes{0x80, 0, 0, 0, 0, 0, 0, 0, 0, 0})));
}

// ---------------------------------------------------------------------------
// Round trips

TEST(SerializeRoundTrip, EveryItemThroughOperatorsAndMethods) {
  const wxString chars = wxString::FromUTF8("\xC3\xA9 \xEF\xBF\xBD \xF0\x9F\x98\x80 \xF4\x8F\xBF\xBF end");
  wxString lone;
  lone += wxUniChar(0xD800);  // a lone surrogate stays what it was
  lone += "x";
  wxArrayString list;
  list.Add(chars);
  list.Add(wxString());
  list.Add(wxString('z', 70000));
  wxMemoryBuffer rec;
  for (int i = 0; i < 100000; ++i) rec.AppendByte(static_cast<char>(i * 7));
  const wxDateTime when(29, wxDateTime::Feb, 2024, 23, 59, 58, 999);
  wxColour colour(200, 100, 50, 10);

  const Bytes stream = Written([&](wxSerialize& a) {
    a << wxUint8(255) << wxUint16(65535) << wxUint32(4000000000u) << wxUint64(~0ull) << -2147483647 - 1
      << chars << list << L"wide" << true << -1.5e-7 << when << wxSize(-1, 7) << wxPoint(3, -4);
    a.WriteIntInt(INT32_MAX, INT32_MIN);
    a.WriteRecord(rec);
    a.WriteString(lone);
    SerializeColour(a, colour);
    SerializeArrayString(a, list);
    EXPECT_TRUE(a.IsOk());
  });

  wxMemoryInputStream in(stream.data(), stream.size());
  wxSerialize ar(in);
  wxUint8 u8 = 0;
  wxUint16 u16 = 0;
  wxUint32 u32 = 0;
  wxUint64 u64 = 0;
  int i = 0, i1 = 0, i2 = 0;
  wxString s, w, l;
  wxArrayString arr, arr2;
  bool b = false;
  double d = 0;
  wxDateTime dt;
  wxSize size;
  wxPoint point;
  wxMemoryBuffer back;
  wxColour col;
  ar >> u8 >> u16 >> u32 >> u64 >> i >> s >> arr >> w >> b >> d >> dt >> size >> point;
  EXPECT_TRUE(ar.ReadIntInt(i1, i2));
  EXPECT_TRUE(ar.ReadRecord(back));
  EXPECT_TRUE(ar.ReadString(l));
  SerializeColour(ar, col);
  SerializeArrayString(ar, arr2);
  EXPECT_TRUE(ar.IsOk()) << ar.GetErrMsg();
  EXPECT_TRUE(in.Eof() || in.TellI() == static_cast<wxFileOffset>(stream.size()));

  EXPECT_EQ(u8, 255);
  EXPECT_EQ(u16, 65535);
  EXPECT_EQ(u32, 4000000000u);
  EXPECT_EQ(u64, ~0ull);
  EXPECT_EQ(i, -2147483647 - 1);
  EXPECT_EQ(s, chars);
  EXPECT_EQ(arr, list);
  EXPECT_EQ(w, "wide");
  EXPECT_TRUE(b);
  EXPECT_EQ(d, -1.5e-7);
  EXPECT_TRUE(dt.IsEqualTo(when)) << dt.FormatISOCombined();
  EXPECT_EQ(size, wxSize(-1, 7));
  EXPECT_EQ(point, wxPoint(3, -4));
  EXPECT_EQ(i1, INT32_MAX);
  EXPECT_EQ(i2, INT32_MIN);
  ASSERT_EQ(back.GetDataLen(), rec.GetDataLen());
  EXPECT_EQ(std::memcmp(back.GetData(), rec.GetData(), rec.GetDataLen()), 0);
  EXPECT_EQ(l, lone);
  EXPECT_EQ(col, wxColour(200, 100, 50, 255));  // alpha is not stored
  EXPECT_EQ(arr2, list);
}

TEST(SerializeRoundTrip, CharactersOfTheBasicPlaneReadBack) {
  for (wxUint32 code : {0x1u, 0x7Fu, 0xE9u, 0x20ACu, 0xD7FFu, 0xE000u, 0xFFFDu, 0xFFFFu}) {
    const wxString text(wxUniChar(code), 2);
    const Bytes stream = Written([&](wxSerialize& a) { a << text; });
    ASSERT_EQ(stream.size(), 8u + 1 + 4 + 4);  // two units
    wxMemoryInputStream in(stream.data(), stream.size());
    wxSerialize ar(in);
    wxString got;
    EXPECT_TRUE(ar.ReadString(got));
    EXPECT_EQ(got, text) << code;
  }
}

TEST(SerializeRoundTrip, InvalidDateTimeReadsBackInvalid) {
  const Bytes stream = Written([](wxSerialize& a) { a << wxDateTime(); });
  wxMemoryInputStream in(stream.data(), stream.size());
  wxSerialize ar(in);
  wxDateTime dt = wxDateTime::Now();
  EXPECT_TRUE(ar.ReadDateTime(dt));
  EXPECT_FALSE(dt.IsValid());
}

TEST(SerializeRoundTrip, ColourRecord) {
  struct Case {
    wxColour in;
    bool valid;
  };
  for (const Case& c :
       {Case{wxColour(), false}, Case{wxColour(0, 0, 0, 0), true}, Case{wxColour(255, 1, 2), true}}) {
    wxColour copy = c.in;
    const Bytes stream = Written([&](wxSerialize& a) { SerializeColour(a, copy); });
    wxMemoryInputStream in(stream.data(), stream.size());
    wxSerialize ar(in);
    wxColour got(9, 9, 9);
    EXPECT_TRUE(SerializeColour(ar, got));
    EXPECT_EQ(got.IsOk(), c.valid);
    if (c.valid) {
      EXPECT_EQ(got, wxColour(c.in.Red(), c.in.Green(), c.in.Blue(), 255));
    }
  }
}

// ---------------------------------------------------------------------------
// Reading rules and errors

namespace {

// A read archive over header + the given item bytes.
struct Reader {
  explicit Reader(const Bytes& items) : data(Cat({kHead, items})), in(data.data(), data.size()), ar(in) {}
  Bytes data;
  wxMemoryInputStream in;
  wxSerialize ar;
};

}  // namespace

TEST(SerializeRead, SizedIntegers) {
  QuietLog quiet;
  struct Case {
    Bytes item;
    bool ok;
    int value;
  };
  const Case cases[] = {
      {{0x69, 1, 0xFF}, true, 255},
      {{0x69, 2, 0xFF, 0xFE}, true, 65534},
      {{0x69, 4, 0xFF, 0xFF, 0xFF, 0xFE}, true, -2},
      {{0x69, 8, 0, 0, 0, 1, 0, 0, 0, 2}, true, 2},
      {{0x69, 3, 0, 0, 1}, false, 0},
      {{0x69, 0}, false, 0},
  };
  for (const Case& c : cases) {
    Reader r(c.item);
    int v = -77;
    EXPECT_EQ(r.ar.ReadInt(v), c.ok) << Hex(c.item);
    EXPECT_EQ(v, c.ok ? c.value : -77);
    if (!c.ok) {
      EXPECT_EQ(r.ar.GetErrorCode(), wxSerialize::kErrIntSizeRead);
      EXPECT_EQ(r.ar.GetErrMsg(),
                "Cannot read back 'int' value because it's of unknown size (need 1, 2, 4 or 8)");
    }
  }
  // The pair form: two values of the given size.
  Reader r({0x49, 2, 0x00, 0x05, 0xFF, 0xFF});
  wxSize size(1, 1);
  r.ar >> size;
  EXPECT_EQ(size, wxSize(5, 65535));
  Reader bad({0x49, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  wxPoint p(1, 2);
  bad.ar >> p;
  EXPECT_EQ(p, wxPoint(1, 2));
  EXPECT_EQ(bad.ar.GetErrorCode(), wxSerialize::kErrIntSizeRead);
}

TEST(SerializeRead, AnyNonZeroByteIsTrue) {
  Reader r({0x62, 0x02, 0x62, 0x00});
  bool a = false, b = true;
  EXPECT_TRUE(r.ar.ReadBool(a));
  EXPECT_TRUE(r.ar.ReadBool(b));
  EXPECT_TRUE(a);
  EXPECT_FALSE(b);
}

TEST(SerializeRead, WrongTagStopsTheArchive) {
  QuietLog quiet;
  Reader r({0x69, 4, 0, 0, 0, 1, 0x62, 1});
  bool b = false;
  EXPECT_FALSE(r.ar.ReadBool(b));
  EXPECT_FALSE(b);
  EXPECT_EQ(r.ar.GetErrorCode(), wxSerialize::kErrWrongTag);
  EXPECT_EQ(r.ar.GetErrMsg(), "Expected chunk item of type 'bool' but got type 'i'");
  EXPECT_EQ(r.ar.GetStatus(), -2);
  EXPECT_FALSE(r.ar.IsOk());
  // Every later read fails, even one that would match, and the first error stays.
  int i = 5;
  EXPECT_FALSE(r.ar.ReadInt(i));
  EXPECT_EQ(i, 5);
  EXPECT_EQ(r.ar.GetErrorCode(), wxSerialize::kErrWrongTag);
}

TEST(SerializeRead, TagNames) {
  EXPECT_EQ(wxSerialize::GetTagName('b'), "bool");
  EXPECT_EQ(wxSerialize::GetTagName('c'), "8bits uint");
  EXPECT_EQ(wxSerialize::GetTagName('w'), "16bits uint");
  EXPECT_EQ(wxSerialize::GetTagName('l'), "32bits uint");
  EXPECT_EQ(wxSerialize::GetTagName('q'), "64bits uint");
  EXPECT_EQ(wxSerialize::GetTagName('d'), "double");
  EXPECT_EQ(wxSerialize::GetTagName('s'), "string");
  EXPECT_EQ(wxSerialize::GetTagName('r'), "data record");
  EXPECT_EQ(wxSerialize::GetTagName('I'), "I");
  EXPECT_EQ(wxSerialize::GetTagName('0'), "0");
  EXPECT_EQ(wxSerialize::GetTagName(0x2F), "0x2F");
  EXPECT_EQ(wxSerialize::GetTagName(0x00), "0x00");
  EXPECT_EQ(wxSerialize::GetTagName(0x80), "0x80");
  EXPECT_EQ(wxSerialize::GetVersionString(), "wxSerialize v1.2");
}

TEST(SerializeRead, MarkerWhereATagIsExpected) {
  Reader r({0x3C, 0x69, 4, 0, 0, 0, 9, 0x3E, 0x62, 1});
  int i = 3;
  bool b = false;
  // The marker fails the read silently and keeps failing reads until consumed.
  EXPECT_FALSE(r.ar.ReadInt(i));
  EXPECT_FALSE(r.ar.ReadInt(i));
  EXPECT_EQ(i, 3);
  EXPECT_TRUE(r.ar.IsOk());
  EXPECT_EQ(r.ar.GetStatus(), 0);
  EXPECT_TRUE(r.ar.EnterObject());
  EXPECT_TRUE(r.ar.ReadInt(i));
  EXPECT_EQ(i, 9);
  EXPECT_FALSE(r.ar.ReadBool(b));  // meets '>'
  EXPECT_TRUE(r.ar.LeaveObject());
  EXPECT_TRUE(r.ar.ReadBool(b));
  EXPECT_TRUE(b);
  EXPECT_EQ(r.ar.GetLevel(), 0);
  EXPECT_FALSE(r.ar.IsDataSkipped());
}

TEST(SerializeRead, EndOfInput) {
  QuietLog quiet;
  {
    // Before a tag: the tag reads as 0.
    Reader r({});
    int i = 1;
    EXPECT_FALSE(r.ar.ReadInt(i));
    EXPECT_EQ(r.ar.GetErrMsg(), "Expected chunk item of type 'i' but got type '0x00'");
    EXPECT_EQ(i, 1);
  }
  {
    // Inside a payload: the read fails, the stream is unusable, and the next
    // read records the end of the stream with status -1.
    Reader r({0x6C, 0, 0});
    wxUint32 v = 1;
    EXPECT_FALSE(r.ar.ReadUint32(v));
    EXPECT_EQ(v, 1u);
    EXPECT_FALSE(r.ar.IsOk());
    EXPECT_EQ(r.ar.GetErrorCode(), -1);
    EXPECT_FALSE(r.ar.ReadUint32(v));
    EXPECT_EQ(r.ar.GetErrorCode(), wxSerialize::kErrEndOfStream);
    EXPECT_EQ(r.ar.GetStatus(), -1);
    EXPECT_EQ(r.ar.GetErrMsg(), "End of stream error while reading!");
  }
}

TEST(SerializeOpen, Failures) {
  QuietLog quiet;
  {
    Bytes empty;
    wxMemoryInputStream in(empty.data(), 0);
    wxSerialize ar(in);
    EXPECT_FALSE(ar.IsOk());
    EXPECT_EQ(ar.GetErrorCode(), wxSerialize::kErrNoHeader);
    EXPECT_EQ(ar.GetErrMsg(), "No valid header found in stream but expected header ''");
    bool b = true;
    EXPECT_FALSE(ar.ReadBool(b));
    EXPECT_TRUE(b);
  }
  {
    const Bytes data = {0, 0, 0, 1, 0, 0x41, 0, 0, 0, 2};
    wxMemoryInputStream in(data.data(), data.size());
    wxSerialize ar(in, 0, "B");
    EXPECT_EQ(ar.GetErrorCode(), wxSerialize::kErrWrongHeader);
    EXPECT_EQ(ar.GetErrMsg(), "Wrong header in start of stream, expected header 'B and got 'A'");
  }
  {
    const Bytes data = {0, 0, 0, 1, 0, 0x41, 0, 0, 0, 2};
    wxMemoryInputStream in(data.data(), data.size());
    wxSerialize ar(in, 0, "A");
    EXPECT_TRUE(ar.IsOk());
    EXPECT_EQ(ar.GetStreamVersion(), 2u);
    EXPECT_EQ(ar.GetHeaderStr(), "A");
  }
  {
    const Bytes data = {0, 0, 0, 0, 0, 0, 0, 3};
    wxMemoryInputStream in(data.data(), data.size());
    wxSerialize ar(in, 2, wxEmptyString);
    EXPECT_EQ(ar.GetErrorCode(), wxSerialize::kErrBadVersion);
    EXPECT_EQ(ar.GetErrMsg(), "Invalid version in stream, got v2 but expected v3 or higher");
  }
  {
    const Bytes data = {0, 0, 0, 0, 0, 0};
    wxMemoryInputStream in(data.data(), data.size());
    wxSerialize ar(in);
    EXPECT_EQ(ar.GetErrorCode(), wxSerialize::kErrNoVersion);
  }
}

TEST(SerializeOpen, WrongDirection) {
  QuietLog quiet;
  wxMemoryOutputStream out;
  wxSerialize w(out);
  int i = 4;
  EXPECT_FALSE(w.ReadInt(i));
  EXPECT_EQ(i, 4);
  EXPECT_EQ(w.GetErrMsg(), "Cannot read while in write mode!");
  EXPECT_FALSE(w.Eof());

  wxMemoryInputStream in(kHead.data(), kHead.size());
  wxSerialize r(in);
  EXPECT_FALSE(r.WriteInt(1));
  EXPECT_EQ(r.GetErrMsg(), "Cannot write while in read mode!");
}

TEST(SerializeOpen, AfterTheFirstErrorNothingIsWritten) {
  QuietLog quiet;
  wxMemoryOutputStream out;
  wxSerialize ar(out);
  EXPECT_FALSE(ar.LeaveObject());
  EXPECT_EQ(ar.GetErrorCode(), wxSerialize::kErrLevelBelowZero);
  EXPECT_EQ(ar.GetErrMsg(), "Sync Error: Level dropped below 0, too much LeaveObject() calls ?");
  EXPECT_FALSE(ar.WriteInt(5));
  EXPECT_EQ(Hex(StreamBytes(out)), Hex(kHead));
}

// ---------------------------------------------------------------------------
// Objects

TEST(SerializeObjects, LeaveSkipsFieldsANewerWriterAdded) {
  const Bytes stream = Written([](wxSerialize& a) {
    a.EnterObject();
    a << 1;
    // Fields an older reader does not know, with a nested object.
    a << wxString("new") << 2.5 << wxUint64(9);
    a.WriteRecord(wxMemoryBuffer(10));
    wxArrayString arr;
    arr.Add("q");
    a << arr << wxDateTime::Now() << wxPoint(1, 1) << true << wxUint8(1) << wxUint16(2) << wxUint32(3);
    a.EnterObject();
    a << 5;
    a.LeaveObject();
    a.LeaveObject();
    a << wxString("after");
  });
  wxMemoryInputStream in(stream.data(), stream.size());
  wxSerialize ar(in);
  int first = 0;
  wxString after;
  EXPECT_TRUE(ar.EnterObject());
  EXPECT_TRUE(ar.ReadInt(first));
  EXPECT_TRUE(ar.LeaveObject());
  EXPECT_TRUE(ar.IsDataSkipped());
  EXPECT_TRUE(ar.ReadString(after));
  EXPECT_EQ(first, 1);
  EXPECT_EQ(after, "after");
  EXPECT_EQ(ar.GetLevel(), 0);
}

TEST(SerializeObjects, EnterSkipsItemsBeforeTheMarker) {
  Reader r({0x69, 4, 0, 0, 0, 1, 0x73, 0, 0, 0, 1, 0, 0x41, 0x3C, 0x62, 1, 0x3E});
  bool b = false;
  EXPECT_TRUE(r.ar.EnterObject());
  EXPECT_TRUE(r.ar.IsDataSkipped());
  EXPECT_TRUE(r.ar.ReadBool(b));
  EXPECT_TRUE(b);
  EXPECT_TRUE(r.ar.LeaveObject());
}

TEST(SerializeObjects, SyncErrors) {
  QuietLog quiet;
  {
    Reader r({0x62, 1, 0x3E});
    EXPECT_FALSE(r.ar.EnterObject());
    EXPECT_EQ(r.ar.GetErrMsg(),
              "Sync Error: Illegal LeaveObject() header encountered, expected EnterObject()");
  }
  {
    Reader r({0x62, 1, 0x01});
    EXPECT_FALSE(r.ar.EnterObject());
    EXPECT_EQ(r.ar.GetErrMsg(), "Unknown '0x01' header in stream");
  }
  {
    Reader r({0x3E});
    EXPECT_FALSE(r.ar.LeaveObject());
    EXPECT_EQ(r.ar.GetErrorCode(), wxSerialize::kErrLevelBelowZero);
  }
}

// ---------------------------------------------------------------------------
// Damaged and hostile streams

namespace {

// Every target starts at a sentinel; a failed read must leave it there.
struct Targets {
  bool b = false;
  wxUint8 u8 = 7;
  wxUint16 u16 = 7;
  wxUint32 u32 = 7;
  wxUint64 u64 = 7;
  int i = 7, i1 = 7, i2 = 7, obj = 7;
  double d1 = 7, d2 = 7;
  wxString s1 = "keep", s2 = "keep", inner = "keep";
  wxArrayString arr = Keep();
  wxMemoryBuffer rec;
  wxDateTime dt = wxDateTime(1, wxDateTime::Jan, 2000);
  wxColour colour = wxColour(1, 2, 3);
  wxArrayString list;
  int good = 0;  // reads that succeeded, in order
};

// Reads the fixture's items in order, stopping at the first failure; true
// when every read succeeded.
bool ReadMixed(wxSerialize& ar, Targets& t) {
  auto step = [&](bool ok) {
    if (ok) ++t.good;
    return ok;
  };
  if (!step(ar.ReadBool(t.b)) || !step(ar.ReadUint8(t.u8)) || !step(ar.ReadUint16(t.u16)) ||
      !step(ar.ReadUint32(t.u32)) || !step(ar.ReadUint64(t.u64)) || !step(ar.ReadInt(t.i)) ||
      !step(ar.ReadIntInt(t.i1, t.i2)) || !step(ar.ReadDouble(t.d1)) || !step(ar.ReadDouble(t.d2)) ||
      !step(ar.ReadString(t.s1)) || !step(ar.ReadString(t.s2)) || !step(ar.ReadArrayString(t.arr)) ||
      !step(ar.ReadRecord(t.rec)) || !step(ar.ReadDateTime(t.dt)) || !step(ar.EnterObject()) ||
      !step(ar.ReadInt(t.obj)) || !step(ar.ReadString(t.inner)) || !step(ar.LeaveObject()))
    return false;
  if (!step(SerializeColour(ar, t.colour))) return false;
  SerializeArrayString(ar, t.list);
  return step(ar.IsOk() && t.list.GetCount() == 2);
}

// The targets that the first `good` reads may have set hold the fixture's
// values; every later one keeps its sentinel.
void ExpectUnchangedAfter(const Targets& t, size_t cut) {
  const Targets fresh;
  const int g = t.good;
  SCOPED_TRACE(::testing::Message() << "cut at " << cut << ", good reads " << g);
  if (g < 1) {
    EXPECT_EQ(t.b, fresh.b);
  }
  if (g < 2) {
    EXPECT_EQ(t.u8, fresh.u8);
  }
  if (g < 3) {
    EXPECT_EQ(t.u16, fresh.u16);
  }
  if (g < 4) {
    EXPECT_EQ(t.u32, fresh.u32);
  }
  if (g < 5) {
    EXPECT_EQ(t.u64, fresh.u64);
  }
  if (g < 6) {
    EXPECT_EQ(t.i, fresh.i);
  }
  if (g < 7) {
    EXPECT_EQ(t.i1, fresh.i1);
  }
  if (g < 7) {
    EXPECT_EQ(t.i2, fresh.i2);
  }
  if (g < 8) {
    EXPECT_EQ(t.d1, fresh.d1);
  }
  if (g < 9) {
    EXPECT_EQ(t.d2, fresh.d2);
  }
  if (g < 10) {
    EXPECT_EQ(t.s1, fresh.s1);
  }
  if (g < 11) {
    EXPECT_EQ(t.s2, fresh.s2);
  }
  if (g < 12) {
    EXPECT_EQ(t.arr, fresh.arr);
  }
  if (g < 13) {
    EXPECT_EQ(t.rec.GetDataLen(), 0u);
  }
  if (g < 14) {
    EXPECT_TRUE(t.dt.IsEqualTo(fresh.dt));
  }
  if (g < 16) {
    EXPECT_EQ(t.obj, fresh.obj);
  }
  if (g < 17) {
    EXPECT_EQ(t.inner, fresh.inner);
  }
  if (g >= 1) {
    EXPECT_TRUE(t.b);
  }
  if (g >= 10) {
    EXPECT_EQ(t.s1, wxString::FromUTF8("Gr\xC3\xBC\xC3\x9F"
                                       "e, \xF0\x9F\x98\x80!"));
  }
  if (g >= 13) {
    EXPECT_EQ(t.rec.GetDataLen(), 256u);
  }
}

}  // namespace

TEST(SerializeDamaged, TheWholeFixtureReads) {
  const Bytes fixture = loomtest::ReadBytes(loomtest::DataPath("archive/v1_mixed.bin"));
  wxMemoryInputStream in(fixture.data(), fixture.size());
  wxSerialize ar(in);
  Targets t;
  ASSERT_TRUE(ReadMixed(ar, t)) << ar.GetErrMsg();
  EXPECT_EQ(t.u64, 0x0123456789ABCDEFull);
  EXPECT_EQ(t.i, -123456);
  EXPECT_EQ(t.i2, -20);
  EXPECT_EQ(t.d1, 1.0 / 3.0);
  EXPECT_EQ(t.d2, -2.5e-310);
  EXPECT_EQ(t.arr.GetCount(), 3u);
  EXPECT_EQ(t.dt.GetHour(), 13);
  EXPECT_EQ(t.dt.GetMillisecond(), 250);
  EXPECT_EQ(t.inner, "inner");
  EXPECT_EQ(t.colour, wxColour(10, 20, 30));
  EXPECT_EQ(t.list[1], "y");
}

TEST(SerializeDamaged, CutAtEveryByte) {
  QuietLog quiet;
  const Bytes fixture = loomtest::ReadBytes(loomtest::DataPath("archive/v1_mixed.bin"));
  ASSERT_GT(fixture.size(), 100u);
  for (size_t cut = 0; cut < fixture.size(); ++cut) {
    const Bytes part(fixture.begin(), fixture.begin() + cut);
    {
      wxMemoryInputStream in(part.data(), part.size());
      wxSerialize ar(in);
      Targets t;
      EXPECT_FALSE(ReadMixed(ar, t)) << "sized, cut at " << cut;
      EXPECT_FALSE(ar.IsOk()) << "sized, cut at " << cut;
      ExpectUnchangedAfter(t, cut);
    }
    {
      UnsizedInputStream in(part);
      wxSerialize ar(in);
      Targets t;
      EXPECT_FALSE(ReadMixed(ar, t)) << "unsized, cut at " << cut;
      EXPECT_FALSE(ar.IsOk()) << "unsized, cut at " << cut;
      ExpectUnchangedAfter(t, cut);
    }
  }
}

TEST(SerializeDamaged, HugeCountsFailWithoutAllocating) {
  QuietLog quiet;
  const Bytes huge = {0xFF, 0xFF, 0xFF, 0xFF};
  const Bytes tail = {0, 0x41, 0, 0x42};
  struct Case {
    const char* what;
    Bytes items;
  };
  const Case cases[] = {
      {"string", Cat({{0x73}, huge, tail})},
      {"array", Cat({{0x61}, huge, tail})},
      {"array of huge strings", Cat({{0x61, 0, 0, 0, 2}, huge, tail})},
      {"record", Cat({{0x72}, huge, tail})},
  };
  for (const Case& c : cases) {
    for (bool sized : {true, false}) {
      SCOPED_TRACE(std::string(c.what) + (sized ? " sized" : " unsized"));
      const Bytes data = Cat({kHead, c.items});
      wxMemoryInputStream min(data.data(), data.size());
      UnsizedInputStream uin(data);
      wxInputStream& in = sized ? static_cast<wxInputStream&>(min) : uin;
      wxSerialize ar(in);
      wxString s = "keep";
      wxArrayString arr = Keep();
      wxMemoryBuffer buf;
      buf.AppendData("xy", 2);
      bool ok = true;
      switch (c.items[0]) {
        case 0x73:
          ok = ar.ReadString(s);
          break;
        case 0x61:
          ok = ar.ReadArrayString(arr);
          break;
        default:
          ok = ar.ReadRecord(buf);
          break;
      }
      EXPECT_FALSE(ok);
      EXPECT_FALSE(ar.IsOk());
      EXPECT_EQ(s, "keep");
      EXPECT_EQ(arr, Keep());
      ASSERT_EQ(buf.GetDataLen(), 2u);
      EXPECT_EQ(std::memcmp(buf.GetData(), "xy", 2), 0);
      if (sized) {
        EXPECT_EQ(ar.GetErrorCode(), wxSerialize::kErrCountTooLarge);
      }
    }
  }
}

TEST(SerializeDamaged, HugeCountsWhileSkipping) {
  QuietLog quiet;
  for (wxUint8 tag : {wxUint8('s'), wxUint8('a'), wxUint8('r')}) {
    for (bool sized : {true, false}) {
      const Bytes data = Cat({kHead, {0x3C, tag, 0xFF, 0xFF, 0xFF, 0xF0, 0, 0, 0x3E}});
      wxMemoryInputStream min(data.data(), data.size());
      UnsizedInputStream uin(data);
      wxInputStream& in = sized ? static_cast<wxInputStream&>(min) : uin;
      wxSerialize ar(in);
      EXPECT_TRUE(ar.EnterObject());
      EXPECT_FALSE(ar.LeaveObject()) << tag;
      EXPECT_FALSE(ar.IsOk());
    }
  }
}

TEST(SerializeDamaged, StringListRecord) {
  QuietLog quiet;
  {
    // A count larger than the strings present: the strings read stay.
    Reader r({0x69, 4, 0, 0, 0, 5, 0x73, 0, 0, 0, 1, 0, 0x61, 0x73, 0, 0, 0, 1, 0, 0x62});
    wxArrayString list = Keep();
    EXPECT_FALSE(SerializeArrayString(r.ar, list));
    EXPECT_EQ(list.GetCount(), 2u);
    EXPECT_EQ(list[1], "b");
  }
  {
    // A made-up count over an empty rest of stream ends quickly and empty.
    Reader r({0x69, 4, 0x7F, 0xFF, 0xFF, 0xFF});
    wxArrayString list = Keep();
    EXPECT_FALSE(SerializeArrayString(r.ar, list));
    EXPECT_TRUE(list.IsEmpty());
  }
  {
    // A count that cannot be read reads as 0.
    Reader r({0x62, 1});
    wxArrayString list = Keep();
    EXPECT_FALSE(SerializeArrayString(r.ar, list));
    EXPECT_TRUE(list.IsEmpty());
  }
}

TEST(SerializeDamaged, ColourRecordFailureGivesTheNullColour) {
  QuietLog quiet;
  Reader r({0x62, 1, 0x63, 5, 0x63});
  wxColour c(1, 2, 3);
  EXPECT_FALSE(SerializeColour(r.ar, c));
  EXPECT_FALSE(c.IsOk());
}

TEST(SerializeDamaged, RecordRules) {
  QuietLog quiet;
  wxMemoryBuffer buf;
  buf.AppendData("abc", 3);
  {
    Reader r({0x72, 0, 0, 0, 0});
    EXPECT_TRUE(r.ar.ReadRecord(buf));
    EXPECT_EQ(buf.GetDataLen(), 3u);
  }
  {
    Reader r({0x72, 0, 0, 0, 5, 1, 2});
    EXPECT_FALSE(r.ar.ReadRecord(buf));
    ASSERT_EQ(buf.GetDataLen(), 3u);
    EXPECT_EQ(std::memcmp(buf.GetData(), "abc", 3), 0);
  }
  {
    Reader r({0x73, 0, 0, 0, 0});
    EXPECT_FALSE(r.ar.ReadRecord(buf));
    EXPECT_EQ(buf.GetDataLen(), 3u);
  }
  {
    Reader r({0x72, 0, 0, 0, 2, 9, 8});
    EXPECT_TRUE(r.ar.ReadRecord(buf));
    ASSERT_EQ(buf.GetDataLen(), 2u);
    EXPECT_EQ(static_cast<const unsigned char*>(buf.GetData())[0], 9);
  }
}

TEST(SerializeDamaged, OutOfRangeDateFieldsGiveTheInvalidDate) {
  Reader r({0x74, 31, 1, 0x07, 0xE5, 0, 0, 0, 0, 0});  // 31 February
  wxDateTime dt = wxDateTime::Now();
  EXPECT_TRUE(r.ar.ReadDateTime(dt));
  EXPECT_FALSE(dt.IsValid());
}

TEST(SerializeFile, ReadsAndWritesFileStreams) {
  loomtest::TempDir dir;
  const wxString path = dir.File("a.bin");
  {
    wxFileOutputStream out(path);
    wxSerialize ar(out);
    ar << wxString("file") << 42;
    EXPECT_TRUE(ar.IsOk());
  }
  wxFileInputStream in(path);
  wxSerialize ar(in);
  wxString s;
  int i = 0;
  ar >> s >> i;
  EXPECT_TRUE(ar.IsOk());
  EXPECT_EQ(s, "file");
  EXPECT_EQ(i, 42);
}

// ---------------------------------------------------------------------------
// Memory blocks, files and byte vectors

namespace {

// What a read archive says about itself, for comparing two of them.
std::string State(wxSerialize& ar) {
  return std::string(ar.IsOk() ? "ok" : "bad") + (ar.Eof() ? " eof" : "") + " code " +
         std::to_string(ar.GetErrorCode()) + " status " + std::to_string(ar.GetStatus()) + " level " +
         std::to_string(ar.GetLevel()) + (ar.IsDataSkipped() ? " skipped" : "") + " '" +
         ar.GetErrMsg().utf8_string() + "'";
}

// Reads `data` with `script`, noting the state after each step: once over a
// memory stream, once over the memory block itself.
template <typename Script>
void ExpectBlockReadsAsStream(const Bytes& data, Script script, const std::string& what) {
  std::vector<std::string> fromStream, fromBlock;
  {
    wxMemoryInputStream in(data.data(), data.size());
    wxSerialize ar(in);
    fromStream.push_back(State(ar));
    script(ar, fromStream);
  }
  {
    wxSerialize ar(data.data(), data.size());
    fromBlock.push_back(State(ar));
    script(ar, fromBlock);
  }
  EXPECT_EQ(fromBlock, fromStream) << what;
}

// Every kind of item once, then two more reads past whatever ended the input.
void ReadEverything(wxSerialize& ar, std::vector<std::string>& trace) {
  Targets t;
  const bool all = ReadMixed(ar, t);
  trace.push_back(State(ar) + " all " + std::to_string(all) + " good " + std::to_string(t.good) + " s1 '" +
                  t.s1.utf8_string() + "' record " + std::to_string(t.rec.GetDataLen()) + " list " +
                  std::to_string(t.list.GetCount()));
  for (int i = 0; i < 2; ++i) {
    wxUint32 v = 7;
    const bool ok = ar.ReadUint32(v);
    trace.push_back(State(ar) + " read " + std::to_string(ok) + " value " + std::to_string(v));
  }
}

// Bytes a vector archive holds for `fill` once the archive is gone.
template <typename F>
Bytes WrittenToVector(F fill) {
  Bytes out;
  {
    wxSerialize ar(out);
    EXPECT_TRUE(ar.IsOk());
    fill(ar);
  }
  return out;
}

// Items large and small: strings and a record longer than the archive's
// output block among short items, characters beyond the basic plane.
void FillLarge(wxSerialize& a) {
  wxMemoryBuffer big;
  for (int i = 0; i < 3 * 1024 * 1024; ++i) big.AppendByte(static_cast<char>(i * 7));
  const wxString smile = wxString::FromUTF8("\xF0\x9F\x98\x80");
  for (int i = 0; i < 40000; ++i) {
    a << i << wxString::Format("item %d", i) << (i % 3 == 0);
    if (i % 5000 == 0) a << wxString('q', 700000) + smile;
    if (i == 20000) a.WriteRecord(big);
  }
  wxArrayString list;
  list.Add(smile);
  list.Add(wxString());
  a << list << 2.5;
}

}  // namespace

TEST(SerializeMemory, BlockReadsAsTheStreamAtEveryCut) {
  QuietLog quiet;
  const Bytes fixture = loomtest::ReadBytes(loomtest::DataPath("archive/v1_mixed.bin"));
  ASSERT_GT(fixture.size(), 100u);
  for (size_t cut = 0; cut <= fixture.size(); ++cut)
    ExpectBlockReadsAsStream(Bytes(fixture.begin(), fixture.begin() + cut), ReadEverything,
                             "cut at " + std::to_string(cut));

  // The whole fixture reads, with its values.
  wxSerialize ar(fixture.data(), fixture.size());
  Targets t;
  ASSERT_TRUE(ReadMixed(ar, t)) << ar.GetErrMsg();
  EXPECT_EQ(t.s1, wxString::FromUTF8("Gr\xC3\xBC\xC3\x9F"
                                     "e, \xF0\x9F\x98\x80!"));
  EXPECT_EQ(t.u64, 0x0123456789ABCDEFull);
  EXPECT_EQ(t.d2, -2.5e-310);
  EXPECT_EQ(t.rec.GetDataLen(), 256u);
  EXPECT_EQ(t.colour, wxColour(10, 20, 30));
  EXPECT_FALSE(ar.Eof());
}

TEST(SerializeMemory, BlockKeepsTheLimitsAndErrorsOfTheStream) {
  QuietLog quiet;
  const Bytes huge = {0xFF, 0xFF, 0xFF, 0xFF};
  struct Case {
    const char* what;
    Bytes items;
  };
  const Case cases[] = {
      {"huge string", Cat({{0x73}, huge, {0, 0x41}})},
      {"huge list", Cat({{0x61}, huge, {0, 0x41}})},
      {"list of a huge string", Cat({{0x61, 0, 0, 0, 2}, huge, {0, 0x41}})},
      {"huge record", Cat({{0x72}, huge, {1, 2}})},
      {"record cut short", {0x72, 0, 0, 0, 5, 1, 2}},
      {"string cut short", {0x73, 0, 0, 0, 3, 0, 0x41}},
      {"empty record, then nothing", {0x72, 0, 0, 0, 0}},
      {"lone high surrogate", {0x73, 0, 0, 0, 2, 0xD8, 0x3D, 0, 0x41}},
      {"huge skipped string", {0x3C, 0x73, 0xFF, 0xFF, 0xFF, 0xF0, 0, 0, 0x3E}},
      {"huge skipped list", {0x3C, 0x61, 0xFF, 0xFF, 0xFF, 0xF0, 0, 0, 0x3E}},
      {"huge skipped record", {0x3C, 0x72, 0xFF, 0xFF, 0xFF, 0xF0, 0, 0, 0x3E}},
      {"skipped items", {0x3C, 0x69, 4, 0, 0, 0, 1, 0x73, 0, 0, 0, 1, 0, 0x62, 0x3C, 0x3E, 0x3E}},
      {"leave where enter is due", {0x3E, 0x3C, 0x3E}},
      {"unknown tag while skipping", {0x3C, 0x7A, 0x3E}},
      {"bad int size", {0x69, 3, 0, 0, 0}},
      {"bad int size while skipping", {0x3C, 0x49, 3, 0, 0, 0x3E}},
  };
  for (const Case& c : cases) {
    const Bytes data = Cat({kHead, c.items});
    // Every reader in turn over the same bytes, noting the state after each.
    ExpectBlockReadsAsStream(
        data,
        [](wxSerialize& ar, std::vector<std::string>& trace) {
          wxString s = "keep";
          wxArrayString arr = Keep();
          wxMemoryBuffer buf;
          int i = 7;
          trace.push_back(std::to_string(ar.ReadString(s)) + " " + s.utf8_string() + " " + State(ar));
          trace.push_back(std::to_string(ar.ReadArrayString(arr)) + " " + std::to_string(arr.GetCount()) +
                          " " + State(ar));
          trace.push_back(std::to_string(ar.ReadRecord(buf)) + " " + std::to_string(buf.GetDataLen()) + " " +
                          State(ar));
          trace.push_back(std::to_string(ar.ReadInt(i)) + " " + std::to_string(i) + " " + State(ar));
          trace.push_back(std::to_string(ar.EnterObject()) + " " + State(ar));
          trace.push_back(std::to_string(ar.LeaveObject()) + " " + State(ar));
          trace.push_back(std::to_string(ar.ReadInt(i)) + " " + State(ar));
        },
        c.what);
    ExpectBlockReadsAsStream(
        data,
        [](wxSerialize& ar, std::vector<std::string>& trace) {
          trace.push_back(std::to_string(ar.EnterObject()) + " " + State(ar));
          trace.push_back(std::to_string(ar.LeaveObject()) + " " + State(ar));
          wxMemoryBuffer buf;
          trace.push_back(std::to_string(ar.ReadRecord(buf)) + " " + State(ar));
        },
        std::string(c.what) + ", as an object");
  }

  // The end of the input inside a payload, spelled out: the read fails and
  // the next one records the end of the stream with status -1.
  const Bytes cut = Cat({kHead, {0x6C, 0, 0}});
  wxSerialize ar(cut.data(), cut.size());
  wxUint32 v = 1;
  EXPECT_FALSE(ar.ReadUint32(v));
  EXPECT_EQ(v, 1u);
  EXPECT_FALSE(ar.IsOk());
  EXPECT_TRUE(ar.Eof());
  EXPECT_EQ(ar.GetErrorCode(), -1);
  EXPECT_FALSE(ar.ReadUint32(v));
  EXPECT_EQ(ar.GetErrorCode(), wxSerialize::kErrEndOfStream);
  EXPECT_EQ(ar.GetStatus(), -1);

  // A huge count fails before anything is allocated.
  const Bytes hugeString = Cat({kHead, {0x73}, huge});
  wxSerialize big(hugeString.data(), hugeString.size());
  wxString s = "keep";
  EXPECT_FALSE(big.ReadString(s));
  EXPECT_EQ(s, "keep");
  EXPECT_EQ(big.GetErrorCode(), wxSerialize::kErrCountTooLarge);

  // No bytes at all, and no block at all: no header.
  wxSerialize none(nullptr, 0);
  EXPECT_EQ(none.GetErrorCode(), wxSerialize::kErrNoHeader);
}

TEST(SerializeMemory, FileAndVectorArchivesWriteTheStreamBytes) {
  const Bytes streamLarge = Written(FillLarge);
  ASSERT_GT(streamLarge.size(), 8u * 1024 * 1024);

  // A vector archive holds nothing of a small archive before its Flush().
  Bytes early;
  {
    wxSerialize ar(early, 1, wxEmptyString);
    ar << 5;
    EXPECT_TRUE(early.empty());
    EXPECT_TRUE(ar.Flush());
    EXPECT_EQ(Hex(early), Hex(Cat({kHead, {0x69, 4, 0, 0, 0, 5}})));
    ar << 6;
  }
  EXPECT_EQ(early.size(), 8u + 12u);

  // After an error nothing more is written, and what came before stays, as
  // on a stream.
  Bytes stopped;
  {
    QuietLog quiet;
    wxSerialize ar(stopped);
    ar << 5;
    EXPECT_FALSE(ar.LeaveObject());
    EXPECT_FALSE(ar.WriteInt(6));
    EXPECT_FALSE(ar.Flush());
  }
  EXPECT_EQ(Hex(stopped), Hex(Cat({kHead, {0x69, 4, 0, 0, 0, 5}})));

  // The same items written to a vector and to a file read back as the
  // stream archive wrote them.
  EXPECT_EQ(WrittenToVector(FillLarge), streamLarge);
  loomtest::TempDir dir;
  const wxString path = dir.File("large.bin");
  {
    wxFile file(path, wxFile::write);
    wxSerialize ar(file);
    FillLarge(ar);
    EXPECT_TRUE(ar.Flush());
    EXPECT_TRUE(ar.IsOk());
  }
  EXPECT_EQ(loomtest::ReadBytes(path), streamLarge);
  std::ostringstream standard;
  {
    wxSerialize ar(standard);
    FillLarge(ar);
    EXPECT_TRUE(ar.Flush());
  }
  const std::string text = standard.str();
  EXPECT_EQ(Bytes(text.begin(), text.end()), streamLarge);

  // Header and version of another writer, and the fixture's items.
  Bytes other;
  { wxSerialize ar(other, 0x01020304, "Hi"); }
  wxMemoryOutputStream otherStream;
  { wxSerialize ar(otherStream, 0x01020304, "Hi"); }
  EXPECT_EQ(Hex(other), Hex(StreamBytes(otherStream)));
  wxSerialize back(streamLarge.data(), streamLarge.size());
  int i = -1;
  wxString s;
  EXPECT_TRUE(back.ReadInt(i) && back.ReadString(s));
  EXPECT_EQ(s, "item 0");
}

TEST(SerializeMemory, BlockArchivesReportBytesTheTargetRefuses) {
  QuietLog quiet;
  {
    // A full disk: the error shows at the latest in Flush().
    wxFile full("/dev/full", wxFile::write_append);
    ASSERT_TRUE(full.IsOpened());
    wxSerialize ar(full);
    ar << wxString('x', 100);
    EXPECT_FALSE(ar.Flush());
    EXPECT_FALSE(ar.IsOk());
    EXPECT_EQ(ar.GetErrorCode(), wxSerialize::kErrBadOutputStream);
    EXPECT_FALSE(ar.WriteInt(1));
  }
  {
    // More than a block fails on the way, before Flush().
    wxFile full("/dev/full", wxFile::write_append);
    wxSerialize ar(full);
    for (int i = 0; i < 300000 && ar.IsOk(); ++i) ar << i;
    EXPECT_FALSE(ar.IsOk());
    EXPECT_EQ(ar.GetErrorCode(), wxSerialize::kErrBadOutputStream);
  }
  {
    std::ofstream full("/dev/full", std::ios::binary);
    ASSERT_TRUE(full.good());
    wxSerialize ar(full);
    ar << wxString('x', 100);
    EXPECT_FALSE(ar.Flush());
    EXPECT_EQ(ar.GetErrorCode(), wxSerialize::kErrBadOutputStream);
  }
  {
    wxFile closed;
    wxSerialize ar(closed);
    EXPECT_FALSE(ar.IsOk());
    EXPECT_EQ(ar.GetErrorCode(), wxSerialize::kErrBadOutputStream);
    std::ostream unusable(nullptr);
    wxSerialize onStd(unusable);
    EXPECT_EQ(onStd.GetErrorCode(), wxSerialize::kErrBadOutputStream);
  }
}
