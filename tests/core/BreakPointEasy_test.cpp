// The easy breakpoint record against a fixture written by an encoder of its
// own (tests/data/core/styles/make_fixtures.py, easy_record).

#include "core/BreakPointEasy.h"

#include "support/TestHelpers.h"
#include "util/Serialize.h"

#include <gtest/gtest.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <climits>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;
constexpr int kSentinel = 0x5EED1E55;

Bytes Write(CBreakPointEasy& e) {
  wxMemoryOutputStream out;
  {
    wxSerialize ar(out);
    EXPECT_TRUE(e.Serialize(ar));
    ar.WriteInt(kSentinel);
  }
  Bytes b(out.GetLength());
  out.CopyTo(b.data(), b.size());
  return b;
}

// True when the record and the sentinel after it were read.
bool Read(const Bytes& bytes, CBreakPointEasy& e, bool* recordOk = nullptr) {
  wxLogNull quiet;
  wxMemoryInputStream in(bytes.data(), bytes.size());
  wxSerialize ar(in);
  const bool ok = e.Serialize(ar);
  if (recordOk) *recordOk = ok;
  int sentinel = 0;
  return ok && ar.ReadInt(sentinel) && sentinel == kSentinel;
}

CBreakPointEasy FullEasy() {
  CBreakPointEasy e;
  e.breakpoint = "768";
  e.fontSize = 18;
  e.visibility = CBreakPointEasy::kVisibilityFloat;
  e.alignment = CBreakPointEasy::kAlignCentre;
  e.columns = 4;
  e.paddings = "10|20|30|40";
  e.margins = "1|2|3|4";
  e.spareText = "spare";
  return e;
}

void ExpectEqual(const CBreakPointEasy& a, const CBreakPointEasy& b) {
  EXPECT_EQ(a.breakpoint, b.breakpoint);
  EXPECT_EQ(a.fontSize, b.fontSize);
  EXPECT_EQ(a.visibility, b.visibility);
  EXPECT_EQ(a.alignment, b.alignment);
  EXPECT_EQ(a.columns, b.columns);
  EXPECT_EQ(a.paddings, b.paddings);
  EXPECT_EQ(a.margins, b.margins);
  EXPECT_EQ(a.spareText, b.spareText);
}

TEST(BreakPointEasy, Defaults) {
  const CBreakPointEasy e;
  EXPECT_TRUE(e.breakpoint.empty());
  EXPECT_FALSE(e.IsSet());
  EXPECT_EQ(e.fontSize, -1);
  EXPECT_EQ(e.visibility, 0);
  EXPECT_EQ(e.alignment, 0);
  EXPECT_EQ(e.columns, 0);
  EXPECT_TRUE(e.paddings.empty());
  EXPECT_TRUE(e.margins.empty());
  EXPECT_TRUE(e.spareText.empty());
}

TEST(BreakPointEasy, RoundTripIsByteExact) {
  const Bytes fixture = loomtest::ReadBytes(loomtest::DataPath("core/styles/easy_full.bin"));
  ASSERT_FALSE(fixture.empty());
  CBreakPointEasy source = FullEasy();
  EXPECT_EQ(Write(source), fixture);
  CBreakPointEasy back;
  ASSERT_TRUE(Read(fixture, back));
  ExpectEqual(back, FullEasy());
  EXPECT_EQ(Write(back), fixture);

  // Defaults survive too (font size -1 is "keep the object's own").
  CBreakPointEasy plain;
  CBreakPointEasy plainBack = FullEasy();
  ASSERT_TRUE(Read(Write(plain), plainBack));
  ExpectEqual(plainBack, CBreakPointEasy());
}

TEST(BreakPointEasy, DamagedRecordStopsAndStaysUsable) {
  const Bytes fixture = loomtest::ReadBytes(loomtest::DataPath("core/styles/easy_full.bin"));
  for (size_t cut = 8; cut < fixture.size() - 6; ++cut) {
    Bytes part(fixture.begin(), fixture.begin() + cut);
    CBreakPointEasy back;
    bool recordOk = true;
    EXPECT_FALSE(Read(part, back, &recordOk));
    EXPECT_FALSE(recordOk) << cut;
    CBreakPointEasy copy(back);
    CBreakPointEasy again;
    EXPECT_TRUE(Read(Write(copy), again)) << cut;
  }
  // A marker where the font size should be: the breakpoint was read, the
  // rest keeps its values.
  Bytes marked(fixture.begin(), fixture.begin() + 8 + 11);
  marked.push_back('>');
  marked.insert(marked.end(), fixture.begin() + 8 + 11, fixture.end());
  CBreakPointEasy back;
  bool recordOk = true;
  Read(marked, back, &recordOk);
  EXPECT_FALSE(recordOk);
  EXPECT_EQ(back.breakpoint, "768");
  EXPECT_EQ(back.fontSize, -1);
  EXPECT_TRUE(back.spareText.empty());
}

TEST(BreakPointEasy, CopyAndAssign) {
  CBreakPointEasy a = FullEasy();
  CBreakPointEasy b;
  b = a;
  ExpectEqual(b, a);
  b.margins = "changed";
  EXPECT_EQ(a.margins, "1|2|3|4");
  CBreakPointEasy& alias = b;
  b = alias;
  EXPECT_EQ(b.margins, "changed");
}

TEST(BreakPointEasy, BreakpointWidth) {
  const struct {
    const char* text;
    int width;
  } cases[] = {{"768", 768},
               {" 320", 320},
               {"1024px", 1024},
               {"", 0},
               {"abc", 0},
               {"-5", -5},
               {"+12", 12},
               {"0", 0},
               {"99999999999", INT_MAX},
               {"-99999999999", INT_MIN}};
  for (const auto& c : cases) {
    CBreakPointEasy e;
    e.breakpoint = c.text;
    EXPECT_EQ(e.GetBreakpointWidth(), c.width) << c.text;
  }
}

TEST(BreakPointEasy, SidesTexts) {
  EXPECT_EQ(CBreakPointEasy::MakeSidesText("1", "2", "3", "4"), "1|2|3|4");
  EXPECT_EQ(CBreakPointEasy::MakeSidesText("", "", "", ""), "");
  EXPECT_EQ(CBreakPointEasy::MakeSidesText("", "5px", "", ""), "|5px||");
  // A "|" typed into a value cannot shift the others.
  const wxString sides = CBreakPointEasy::MakeSidesText("1|2", "3", "4", "5");
  EXPECT_EQ(CBreakPointEasy::GetSide(sides, 0), wxString::FromUTF8("1\xC2\xA6"
                                                                   "2"));
  EXPECT_EQ(CBreakPointEasy::GetSide(sides, 1), "3");
  EXPECT_EQ(CBreakPointEasy::GetSide(sides, 3), "5");
  EXPECT_EQ(CBreakPointEasy::GetSide("1|2", 3), "");
  EXPECT_EQ(CBreakPointEasy::GetSide("1|2|3|4", 4), "");
}

TEST(BreakPointEasy, RegisteredByName) {
  wxObject* made = wxCreateDynamicObject("CBreakPointEasy");
  ASSERT_NE(made, nullptr);
  EXPECT_NE(wxDynamicCast(made, CBreakPointEasy), nullptr);
  delete made;
}

}  // namespace
