// The object style record against fixtures written by an encoder of its own
// (tests/data/core/styles/make_fixtures.py), which builds the same styles as
// FullStyle, the default style and FillNotSet below.

#include "core/LoomStyle.h"

#include "StyleFixtures.h"
#include "support/TestHelpers.h"
#include "support/WrittenBytes.h"
#include "util/Serialize.h"

#include <gtest/gtest.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using stylefixtures::Describe;

using loomtest::SameBytes;

using stylefixtures::FillNotSet;
using stylefixtures::FullStyle;

using Bytes = std::vector<unsigned char>;
constexpr int kSentinel = 0x5EED1E55;

Bytes Fixture(const char* name) {
  Bytes b = loomtest::ReadBytes(loomtest::DataPath(wxString("core/styles/") + name));
  EXPECT_FALSE(b.empty()) << name;
  return b;
}

wxColour Rgba(int r, int g, int b, int a) { return wxColour(r, g, b, a); }

void FillFull(CLoomStyle& s) { s = FullStyle(); }
void FillDefault(CLoomStyle&) {}

// Field-by-field comparison, written apart from the record code. `slots`
// slots and `sides` side entries are compared.
void ExpectStylesEqual(const CLoomStyle& a, const CLoomStyle& b, int slots = 5, int sides = 5) {
  for (int i = 0; i < slots; ++i) {
    SCOPED_TRACE("slot " + std::to_string(i));
    EXPECT_EQ(Describe(a.textColour[i]), Describe(b.textColour[i]));
    EXPECT_EQ(Describe(a.backgroundColour[i]), Describe(b.backgroundColour[i]));
    EXPECT_EQ(a.backgroundImage[i], b.backgroundImage[i]);
    EXPECT_EQ(a.backgroundMode[i], b.backgroundMode[i]);
    EXPECT_EQ(a.backgroundRepeat[i], b.backgroundRepeat[i]);
    EXPECT_EQ(a.backgroundHAlign[i], b.backgroundHAlign[i]);
    EXPECT_EQ(a.backgroundVAlign[i], b.backgroundVAlign[i]);
    EXPECT_EQ(a.backgroundAlpha[i], b.backgroundAlpha[i]);
    EXPECT_EQ(a.backgroundSize[i], b.backgroundSize[i]);
    EXPECT_EQ(Describe(a.gradientColour[i]), Describe(b.gradientColour[i]));
    EXPECT_EQ(a.backgroundLevel[i], b.backgroundLevel[i]);
    EXPECT_EQ(a.gradientStyle[i], b.gradientStyle[i]);
    EXPECT_EQ(a.backgroundText[i], b.backgroundText[i]);
    EXPECT_EQ(a.gradientName[i], b.gradientName[i]);
    EXPECT_EQ(a.patternStyle[i], b.patternStyle[i]);
    EXPECT_EQ(Describe(a.borderColour[i]), Describe(b.borderColour[i]));
    EXPECT_EQ(a.borderAlpha[i], b.borderAlpha[i]);
  }
  for (int e = 0; e < sides; ++e) {
    SCOPED_TRACE("side " + std::to_string(e));
    EXPECT_EQ(Describe(a.sideBorderColour[e]), Describe(b.sideBorderColour[e]));
    EXPECT_EQ(a.sideBorderAlpha[e], b.sideBorderAlpha[e]);
    EXPECT_EQ(a.sideBorderStyle[e], b.sideBorderStyle[e]);
    EXPECT_EQ(a.cornerRadii[e], b.cornerRadii[e]);
  }
  EXPECT_EQ(a.fontName, b.fontName);
  EXPECT_EQ(a.fontSize, b.fontSize);
  EXPECT_EQ(a.bold, b.bold);
  EXPECT_EQ(a.italic, b.italic);
  EXPECT_EQ(a.underline, b.underline);
  EXPECT_EQ(a.opacity, b.opacity);
  EXPECT_EQ(a.textAlign, b.textAlign);
  EXPECT_EQ(a.extraValue, b.extraValue);
  EXPECT_EQ(a.themeBorderCode, b.themeBorderCode);
  EXPECT_EQ(a.cornerRadius, b.cornerRadius);
  EXPECT_EQ(a.shadowBlur, b.shadowBlur);
  EXPECT_EQ(a.shadowOffsetX, b.shadowOffsetX);
  EXPECT_EQ(a.shadowOffsetY, b.shadowOffsetY);
  EXPECT_EQ(Describe(a.shadowColour), Describe(b.shadowColour));
  EXPECT_EQ(a.shadowType, b.shadowType);
  EXPECT_EQ(a.shadowSpread, b.shadowSpread);
  EXPECT_EQ(Describe(a.shadowGradientColour), Describe(b.shadowGradientColour));
  EXPECT_EQ(a.shadowGradientValue, b.shadowGradientValue);
  EXPECT_EQ(a.shadowGradientStyle, b.shadowGradientStyle);
  EXPECT_EQ(a.shadowGradientName, b.shadowGradientName);
  EXPECT_EQ(a.extraPair, b.extraPair);
  EXPECT_EQ(a.padding, b.padding);
  EXPECT_EQ(a.margin, b.margin);
  EXPECT_EQ(a.flexGrow, b.flexGrow);
  EXPECT_EQ(a.flexShrink, b.flexShrink);
  EXPECT_EQ(a.flexBasis, b.flexBasis);
  EXPECT_EQ(a.flexOrder, b.flexOrder);
  EXPECT_EQ(a.flexAlignSelf, b.flexAlignSelf);
  EXPECT_EQ(a.flexMinWidth, b.flexMinWidth);
  EXPECT_EQ(a.flexMinHeight, b.flexMinHeight);
  EXPECT_EQ(a.dividerHeight, b.dividerHeight);
  EXPECT_EQ(a.dividerOffset[0], b.dividerOffset[0]);
  EXPECT_EQ(a.dividerOffset[1], b.dividerOffset[1]);
  EXPECT_EQ(a.layoutValues, b.layoutValues);
  EXPECT_EQ(a.secondFontSize, b.secondFontSize);
  EXPECT_EQ(a.secondFontName, b.secondFontName);
  EXPECT_EQ(a.secondBold, b.secondBold);
  EXPECT_EQ(a.secondItalic, b.secondItalic);
  EXPECT_EQ(a.secondUnderline, b.secondUnderline);
}

enum class Record { kStyle, kStates };

bool Run(CLoomStyle& s, wxSerialize& ar, Record r) {
  return r == Record::kStyle ? s.Serialize(ar) : s.SerializeStates(ar);
}

// The record written, followed by the sentinel.
Bytes Write(CLoomStyle& s, Record r = Record::kStyle) {
  wxMemoryOutputStream out;
  {
    wxSerialize ar(out);
    EXPECT_TRUE(Run(s, ar, r));
    ar.WriteInt(kSentinel);
    EXPECT_TRUE(ar.IsOk());
  }
  Bytes b(out.GetLength());
  out.CopyTo(b.data(), b.size());
  return b;
}

struct ReadResult {
  bool recordOk = false;
  bool sentinelOk = false;
};

// Reads the record at a format version, then the sentinel.
ReadResult Read(const Bytes& bytes, CLoomStyle& s, int version = kFormatVersionCurrent,
                Record r = Record::kStyle) {
  wxLogNull quiet;
  wxMemoryInputStream in(bytes.data(), bytes.size());
  wxSerialize ar(in);
  ar.SetFormatVersion(version);
  ReadResult res;
  res.recordOk = Run(s, ar, r);
  int sentinel = 0;
  res.sentinelOk = ar.ReadInt(sentinel) && sentinel == kSentinel;
  return res;
}

// What a style that read `written` should hold: slot 4 and side entry 4 are
// not in the record and keep the reader's values.
CLoomStyle ExpectedAfterRead(const CLoomStyle& written, const CLoomStyle& reader) {
  CLoomStyle e = written;
  CLoomStyle slot4 = reader;
  e.textColour[4] = slot4.textColour[4];
  e.backgroundColour[4] = slot4.backgroundColour[4];
  e.backgroundImage[4] = slot4.backgroundImage[4];
  e.backgroundMode[4] = slot4.backgroundMode[4];
  e.backgroundRepeat[4] = slot4.backgroundRepeat[4];
  e.backgroundHAlign[4] = slot4.backgroundHAlign[4];
  e.backgroundVAlign[4] = slot4.backgroundVAlign[4];
  e.backgroundAlpha[4] = slot4.backgroundAlpha[4];
  e.backgroundSize[4] = slot4.backgroundSize[4];
  e.gradientColour[4] = slot4.gradientColour[4];
  e.backgroundLevel[4] = slot4.backgroundLevel[4];
  e.gradientStyle[4] = slot4.gradientStyle[4];
  e.backgroundText[4] = slot4.backgroundText[4];
  e.gradientName[4] = slot4.gradientName[4];
  e.patternStyle[4] = slot4.patternStyle[4];
  e.borderColour[4] = slot4.borderColour[4];
  e.borderAlpha[4] = slot4.borderAlpha[4];
  e.sideBorderColour[4] = slot4.sideBorderColour[4];
  e.sideBorderAlpha[4] = slot4.sideBorderAlpha[4];
  e.sideBorderStyle[4] = slot4.sideBorderStyle[4];
  e.cornerRadii[4] = slot4.cornerRadii[4];
  return e;
}

// ---- Byte-exact round trips ---------------------------------------------------

TEST(LoomStyleRecord, WritesTheFixtureBytesAndReadsThemBack) {
  struct Case {
    const char* fixture;
    void (*fill)(CLoomStyle&);
  };
  const Case cases[] = {
      {"style_v1310_full.bin", FillFull},
      {"style_v1310_default.bin", FillDefault},
      {"style_v1310_notset.bin", FillNotSet},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    CLoomStyle source;
    c.fill(source);
    const int fontSize = source.fontSize;
    const Bytes fixture = Fixture(c.fixture);
    EXPECT_TRUE(SameBytes(Write(source), fixture));

    CLoomStyle back;
    const ReadResult r = Read(fixture, back);
    EXPECT_TRUE(r.recordOk);
    EXPECT_TRUE(r.sentinelOk);
    // Reading what was read writes the same bytes again (a font size of 0
    // reads as 10, so the default style changes once).
    if (fontSize != 0) {
      EXPECT_TRUE(SameBytes(Write(back), fixture));
    }
  }
}

TEST(LoomStyleRecord, FullStyleComesBackWithSlotFourFromTheReader) {
  CLoomStyle source = FullStyle();
  const Bytes bytes = Write(source);
  CLoomStyle reader;
  reader.textColour[4] = Rgba(9, 9, 9, 255);
  reader.sideBorderStyle[4] = 7;
  const CLoomStyle before = reader;
  ASSERT_TRUE(Read(bytes, reader).sentinelOk);
  ExpectStylesEqual(reader, ExpectedAfterRead(FullStyle(), before));
}

TEST(LoomStyleRecord, DefaultStyleReadBack) {
  CLoomStyle source;
  const Bytes bytes = Write(source);
  // Writing refreshed the stored alphas from the colours: not set is 0.
  for (int s = 0; s < 4; ++s) EXPECT_EQ(source.backgroundAlpha[s], 0);
  EXPECT_EQ(source.backgroundAlpha[4], 255);

  CLoomStyle back;
  ASSERT_TRUE(Read(bytes, back).sentinelOk);
  // A size never given stays 0: a saved and reopened style is the same.
  EXPECT_EQ(back.fontSize, 0);
  EXPECT_EQ(back.secondFontSize, 0);
  EXPECT_EQ(Write(back), bytes);
  for (int s = 0; s < 4; ++s) {
    // Colours that were not set stay not set, so the generated CSS of a
    // reopened project does not change.
    EXPECT_FALSE(back.textColour[s].IsOk());
    EXPECT_FALSE(back.backgroundColour[s].IsOk());
    EXPECT_EQ(back.backgroundAlpha[s], 0);
    EXPECT_FALSE(back.borderColour[s].IsOk());
  }
  EXPECT_EQ(back.backgroundAlpha[4], 255);
}

TEST(LoomStyleRecord, NotSetValuesSurvive) {
  CLoomStyle source;
  FillNotSet(source);
  CLoomStyle back = FullStyle();
  ASSERT_TRUE(Read(Write(source), back).sentinelOk);
  EXPECT_EQ(back.fontSize, -1);
  EXPECT_EQ(back.secondFontSize, -1);
  EXPECT_EQ(back.backgroundMode[0], -1);
  EXPECT_EQ(back.padding, (std::array<int, 4>{-1, -1, -1, -1}));
  EXPECT_EQ(back.margin, (std::array<int, 4>{-1, -1, -1, -1}));
  EXPECT_FALSE(back.shadowColour.IsOk());
  EXPECT_FALSE(back.shadowGradientColour.IsOk());
  for (int e = 0; e < 4; ++e) EXPECT_FALSE(back.sideBorderColour[e].IsOk());
  EXPECT_TRUE(back.sideBorderColour[4].IsOk());  // entry 4 is not stored
}

TEST(LoomStyleRecord, FontSizesBelowOneReadAsTen) {
  // 0 (never given) and -1 (not set in a breakpoint's page style) come back
  // as they were; other sizes below 1 are damaged and read as 10.
  const struct {
    int stored;
    int read;
  } cases[] = {{0, 0}, {-5, 10}, {-2, 10}, {-1, -1}, {1, 1}, {72, 72}};
  for (const auto& c : cases) {
    CLoomStyle s;
    s.fontSize = c.stored;
    s.secondFontSize = c.stored;
    CLoomStyle back;
    ASSERT_TRUE(Read(Write(s), back).sentinelOk);
    EXPECT_EQ(back.fontSize, c.read) << c.stored;
    EXPECT_EQ(back.secondFontSize, c.read) << c.stored;
  }
}

TEST(LoomStyleRecord, AlphaBookkeeping) {
  CLoomStyle s;
  s.backgroundColour[1] = Rgba(1, 2, 3, 50);
  s.backgroundAlpha[1] = 200;  // stale: the colour's alpha wins when writing
  s.backgroundColour[2] = Rgba(4, 5, 6, 255);
  s.shadowColour = Rgba(7, 8, 9, 0);
  const Bytes bytes = Write(s);
  EXPECT_EQ(s.backgroundAlpha[1], 50);
  EXPECT_EQ(s.backgroundAlpha[2], 255);

  CLoomStyle back;
  ASSERT_TRUE(Read(bytes, back).sentinelOk);
  EXPECT_EQ(Describe(back.backgroundColour[1]), "1,2,3,50");
  EXPECT_EQ(back.backgroundAlpha[1], 50);
  EXPECT_EQ(Describe(back.backgroundColour[2]), "4,5,6,255");
  EXPECT_EQ(Describe(back.shadowColour), "7,8,9,0");
}

TEST(LoomStyleRecord, ColoursOfOneValueShareTheirDataYetChangeAlone) {
  // Two styles read from one archive held in memory, as a project is read:
  // the colours of one value share their data, and one changed (its alpha
  // put back by the record, or set afterwards) leaves the others as read.
  CLoomStyle s;
  for (int slot = 0; slot < 4; ++slot) s.backgroundColour[slot] = Rgba(10, 20, 30, slot == 2 ? 128 : 255);
  s.textColour[0] = Rgba(10, 20, 30, 255);
  s.borderColour[1] = Rgba(10, 20, 30, 255);
  Bytes bytes;
  {
    wxSerialize ar(bytes);
    ASSERT_TRUE(s.Serialize(ar));
    ASSERT_TRUE(s.Serialize(ar));
  }
  wxSerialize ar(bytes.data(), bytes.size());
  CLoomStyle a, b;
  ASSERT_TRUE(a.Serialize(ar));
  ASSERT_TRUE(b.Serialize(ar));
  for (const CLoomStyle* read : {&a, &b}) {
    for (int slot = 0; slot < 4; ++slot)
      EXPECT_EQ(Describe(read->backgroundColour[slot]), slot == 2 ? "10,20,30,128" : "10,20,30,255") << slot;
    EXPECT_EQ(read->backgroundAlpha[2], 128);
    EXPECT_EQ(Describe(read->textColour[0]), "10,20,30,255");
    EXPECT_EQ(Describe(read->borderColour[1]), "10,20,30,255");
  }
  EXPECT_EQ(a.textColour[0].GetRefData(), b.borderColour[1].GetRefData());
  a.textColour[0].Set(1, 2, 3, 255);
  EXPECT_EQ(Describe(a.textColour[0]), "1,2,3,255");
  EXPECT_EQ(Describe(a.borderColour[1]), "10,20,30,255");
  EXPECT_EQ(Describe(b.textColour[0]), "10,20,30,255");
}

// ---- Older format versions ------------------------------------------------------

TEST(LoomStyleRecord, OlderVersionsReadTheirLayout) {
  const CLoomStyle full = FullStyle();
  const CLoomStyle fresh;
  struct Case {
    const char* fixture;
    int version;
  };
  const Case cases[] = {{"style_v479_full.bin", 479},   {"style_v579_full.bin", 579},
                        {"style_v809_full.bin", 809},   {"style_v879_full.bin", 879},
                        {"style_v1279_full.bin", 1279}, {"style_v1310_full.bin", 1310}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    CLoomStyle back;
    const ReadResult r = Read(Fixture(c.fixture), back, c.version);
    EXPECT_TRUE(r.recordOk);
    EXPECT_TRUE(r.sentinelOk) << "reader did not stop at the end of the record";

    CLoomStyle expected = ExpectedAfterRead(full, fresh);
    if (c.version < 480) {
      expected.padding.fill(-1);
    }
    if (c.version < 580) {
      expected.margin.fill(-1);
      expected.flexGrow = fresh.flexGrow;
      expected.flexShrink = fresh.flexShrink;
      expected.flexBasis = fresh.flexBasis;
      expected.flexAlignSelf = fresh.flexAlignSelf;
      expected.flexOrder = fresh.flexOrder;
      for (int s = 0; s < 4; ++s) {
        expected.borderAlpha[s] = fresh.borderAlpha[s];
        expected.sideBorderAlpha[s] = fresh.sideBorderAlpha[s];
      }
      expected.shadowType = fresh.shadowType;
      expected.flexMinWidth = fresh.flexMinWidth;
      expected.flexMinHeight = fresh.flexMinHeight;
    }
    if (c.version < 810) expected.dividerHeight = fresh.dividerHeight;
    if (c.version < 880) expected.dividerOffset = fresh.dividerOffset;
    if (c.version < 1280) {
      expected.shadowSpread = fresh.shadowSpread;
      expected.shadowGradientColour = fresh.shadowGradientColour;
      expected.shadowGradientValue = fresh.shadowGradientValue;
      expected.shadowGradientStyle = fresh.shadowGradientStyle;
      expected.shadowGradientName = fresh.shadowGradientName;
      expected.extraPair = fresh.extraPair;
    }
    ExpectStylesEqual(back, expected);
  }
}

// ---- Damaged records ------------------------------------------------------------

TEST(LoomStyleRecord, EveryCutFailsCleanlyAndLeavesAUsableStyle) {
  const Bytes full = Fixture("style_v1310_full.bin");
  const size_t recordEnd = full.size() - 6;  // before the sentinel item
  for (size_t cut = 8; cut < recordEnd; ++cut) {
    Bytes part(full.begin(), full.begin() + cut);
    CLoomStyle back;
    const ReadResult r = Read(part, back);
    EXPECT_FALSE(r.recordOk) << cut;
    // The style is still a good value: it copies, writes and reads back.
    CLoomStyle copy = back;
    CLoomStyle again;
    ASSERT_TRUE(Read(Write(copy), again).sentinelOk) << cut;
  }
}

TEST(LoomStyleRecord, ReadStopsAtTheFirstFailedItem) {
  const Bytes full = Fixture("style_v1310_full.bin");
  // Header (8), font size (6): the font name item follows.
  const size_t afterFontSize = 14;
  {
    // Cut inside the font name: the size was read, nothing after it.
    Bytes part(full.begin(), full.begin() + afterFontSize + 3);
    CLoomStyle back;
    EXPECT_FALSE(Read(part, back).recordOk);
    EXPECT_EQ(back.fontSize, 14);
    EXPECT_EQ(back.fontName, "Arial");
  }
  {
    // An object marker where the font name should be: the read fails without
    // an archive error; the record must stop there and not run on.
    Bytes marked(full.begin(), full.begin() + afterFontSize);
    marked.push_back('>');
    marked.insert(marked.end(), full.begin() + afterFontSize, full.end());
    CLoomStyle back;
    EXPECT_FALSE(Read(marked, back).recordOk);
    EXPECT_EQ(back.fontSize, 14);
    EXPECT_EQ(back.fontName, "Arial");
    EXPECT_FALSE(back.bold);
    EXPECT_FALSE(back.textColour[0].IsOk());
  }
  {
    // A wrong tag in the first text colour keeps that colour and all later
    // fields at their values.
    Bytes wrong = full;
    // The first colour item follows the second font's three flags; measure
    // where by writing the items before it.
    CLoomStyle fonts = FullStyle();
    wxMemoryOutputStream out;
    {
      wxSerialize ar(out);
      ar.WriteInt(fonts.fontSize);
      ar.WriteString(fonts.fontName);
      for (int i = 0; i < 3; ++i) ar.WriteBool(false);
      ar.WriteInt(fonts.secondFontSize);
      ar.WriteString(fonts.secondFontName);
      for (int i = 0; i < 3; ++i) ar.WriteBool(false);
    }
    const size_t firstColour = out.GetLength();
    ASSERT_EQ(wrong[firstColour], 'b');
    wrong[firstColour] = 'i';
    CLoomStyle back;
    back.textColour[0] = Rgba(1, 1, 1, 255);
    EXPECT_FALSE(Read(wrong, back).recordOk);
    EXPECT_EQ(back.secondFontName, "Georgia");
    EXPECT_EQ(Describe(back.textColour[0]), "1,1,1,255");
    EXPECT_FALSE(back.backgroundColour[0].IsOk());
    EXPECT_EQ(back.opacity, 100);
  }
}

// ---- Copy, states, merge ------------------------------------------------------------

TEST(LoomStyleCopy, PaddingAndMarginGroupsAreSkippedWhenNotSet) {
  CLoomStyle target = FullStyle();
  CLoomStyle source;
  source.padding = {-1, 9, 9, 9};
  source.margin = {-1, 8, 8, 8};
  source.fontName = "Courier";
  target = source;
  EXPECT_EQ(target.fontName, "Courier");
  EXPECT_EQ(target.padding, (std::array<int, 4>{1, 2, 3, 4}));
  EXPECT_EQ(target.margin, (std::array<int, 4>{5, 6, 7, -8}));

  // Only the first value decides.
  source.padding = {0, -1, -1, -1};
  target = source;
  EXPECT_EQ(target.padding, (std::array<int, 4>{0, -1, -1, -1}));
  EXPECT_EQ(target.margin, (std::array<int, 4>{5, 6, 7, -8}));

  // The copy constructor starts from the defaults.
  CLoomStyle copy(source);
  EXPECT_EQ(copy.margin, (std::array<int, 4>{0, 0, 0, 0}));

  // Everything else is a full deep copy, slot 4 included.
  CLoomStyle full = FullStyle();
  std::unique_ptr<CLoomStyle> clone(full.Clone());
  ExpectStylesEqual(*clone, full);
  clone->backgroundImage[4] = "changed";
  EXPECT_EQ(full.backgroundImage[4], "images/bg4.png");

  // Self-assignment changes nothing.
  CLoomStyle& alias = full;
  full = alias;
  ExpectStylesEqual(full, FullStyle());

  // Deleting through the base class and through a null pointer.
  wxObject* base = new CLoomStyle(full);
  delete base;
  CLoomStyle* none = nullptr;
  delete none;
}

TEST(LoomStyleStates, AllFiveSlotsRoundTrip) {
  CLoomStyle source = FullStyle();
  const Bytes fixture = Fixture("states_full.bin");
  EXPECT_TRUE(SameBytes(Write(source, Record::kStates), fixture));
  CLoomStyle back;
  const ReadResult r = Read(fixture, back, 100, Record::kStates);  // no version gates
  EXPECT_TRUE(r.recordOk);
  EXPECT_TRUE(r.sentinelOk);
  CLoomStyle expected = CLoomStyle();
  for (int i = 0; i < 5; ++i) {
    expected.textColour[i] = source.textColour[i];
    expected.backgroundColour[i] = source.backgroundColour[i];
    expected.backgroundImage[i] = source.backgroundImage[i];
    expected.backgroundMode[i] = source.backgroundMode[i];
    expected.backgroundRepeat[i] = source.backgroundRepeat[i];
    expected.backgroundHAlign[i] = source.backgroundHAlign[i];
    expected.backgroundVAlign[i] = source.backgroundVAlign[i];
    expected.backgroundAlpha[i] = source.backgroundAlpha[i];
    expected.backgroundSize[i] = source.backgroundSize[i];
    expected.gradientColour[i] = source.gradientColour[i];
    expected.backgroundLevel[i] = source.backgroundLevel[i];
    expected.gradientStyle[i] = source.gradientStyle[i];
    expected.backgroundText[i] = source.backgroundText[i];
    expected.gradientName[i] = source.gradientName[i];
    expected.patternStyle[i] = source.patternStyle[i];
    expected.borderColour[i] = source.borderColour[i];
  }
  ExpectStylesEqual(back, expected);

  // Text colours that are not set stay not set.
  CLoomStyle plain;
  EXPECT_TRUE(SameBytes(Write(plain, Record::kStates), Fixture("states_default.bin")));
  CLoomStyle plainBack = FullStyle();
  ASSERT_TRUE(Read(Fixture("states_default.bin"), plainBack, 1310, Record::kStates).sentinelOk);
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(plainBack.textColour[i].IsOk()) << i;
  EXPECT_EQ(plainBack.fontName, FullStyle().fontName);  // no shared fields
}

TEST(LoomStyleStates, SelectState) {
  CLoomStyle s = FullStyle();
  s.SelectState(0);
  ExpectStylesEqual(s, FullStyle());

  s.SelectState(3);
  CLoomStyle expected = FullStyle();
  CLoomStyle shown = FullStyle();
  expected.textColour[0] = shown.textColour[3];
  expected.backgroundColour[0] = shown.backgroundColour[3];
  expected.backgroundImage[0] = shown.backgroundImage[3];
  expected.backgroundMode[0] = shown.backgroundMode[3];
  expected.backgroundRepeat[0] = shown.backgroundRepeat[3];
  expected.backgroundHAlign[0] = shown.backgroundHAlign[3];
  expected.backgroundVAlign[0] = shown.backgroundVAlign[3];
  expected.backgroundAlpha[0] = shown.backgroundAlpha[3];
  expected.backgroundSize[0] = shown.backgroundSize[3];
  expected.gradientColour[0] = shown.gradientColour[3];
  expected.backgroundLevel[0] = shown.backgroundLevel[3];
  expected.gradientStyle[0] = shown.gradientStyle[3];
  expected.backgroundText[0] = shown.backgroundText[3];
  expected.gradientName[0] = shown.gradientName[3];
  expected.patternStyle[0] = shown.patternStyle[3];
  expected.borderColour[0] = shown.borderColour[3];
  expected.borderAlpha[0] = shown.borderAlpha[3];
  ExpectStylesEqual(s, expected);

  s.SelectState(7);  // out of range: nothing
  ExpectStylesEqual(s, expected);
}

TEST(LoomStyleMerge, UnchangedFieldsFollowTheEdit) {
  const CLoomStyle before;
  CLoomStyle after = FullStyle();
  after.padding = {40, 41, 42, 43};
  CLoomStyle mine;  // equal to before everywhere
  mine.flexGrow = 0;
  mine.MergeChanges(before, after);

  CLoomStyle expected = after;
  // Not covered: slot 4, side entry 4, padding, margin, flex fields.
  expected = ExpectedAfterRead(after, before);
  expected.padding = before.padding;
  expected.margin = before.margin;
  expected.flexGrow = before.flexGrow;
  expected.flexShrink = before.flexShrink;
  expected.flexBasis = before.flexBasis;
  expected.flexOrder = before.flexOrder;
  expected.flexAlignSelf = before.flexAlignSelf;
  expected.flexMinWidth = before.flexMinWidth;
  expected.flexMinHeight = before.flexMinHeight;
  ExpectStylesEqual(mine, expected);
}

TEST(LoomStyleMerge, OwnChangesAreKept) {
  const CLoomStyle before;
  CLoomStyle after;
  after.fontSize = 20;
  after.borderColour[1] = Rgba(1, 2, 3, 255);
  after.borderAlpha[1] = 77;
  after.sideBorderColour[2] = Rgba(4, 5, 6, 255);
  after.sideBorderAlpha[2] = 66;
  after.backgroundImage[0] = "after.png";

  CLoomStyle mine;
  mine.fontSize = 16;                             // own change: kept
  mine.borderAlpha[1] = 12;                       // taken along with the colour
  mine.sideBorderColour[2] = Rgba(9, 9, 9, 255);  // own change: alpha kept too
  mine.sideBorderAlpha[2] = 11;
  mine.MergeChanges(before, after);
  EXPECT_EQ(mine.fontSize, 16);
  EXPECT_EQ(Describe(mine.borderColour[1]), "1,2,3,255");
  EXPECT_EQ(mine.borderAlpha[1], 77);
  EXPECT_EQ(Describe(mine.sideBorderColour[2]), "9,9,9,255");
  EXPECT_EQ(mine.sideBorderAlpha[2], 11);
  EXPECT_EQ(mine.backgroundImage[0], "after.png");
}

TEST(LoomStyleBackground, HasSameBackground) {
  const CLoomStyle a = FullStyle();
  CLoomStyle b = FullStyle();
  EXPECT_TRUE(a.HasSameBackground(b, 2));
  b.textColour[2] = Rgba(0, 0, 0, 255);  // not part of the background group
  b.borderColour[2] = wxNullColour;
  EXPECT_TRUE(a.HasSameBackground(b, 2));
  b.gradientName[1] = "other";  // another slot
  EXPECT_TRUE(a.HasSameBackground(b, 2));
  EXPECT_FALSE(a.HasSameBackground(b, 1));
  b = FullStyle();
  b.backgroundColour[2] = Rgba(42, 52, 62, 0);  // alpha differs
  EXPECT_FALSE(a.HasSameBackground(b, 2));
  b = FullStyle();
  b.backgroundLevel[0] = 1;
  EXPECT_FALSE(a.HasSameBackground(b, 0));
}

TEST(LoomStyleClass, RegisteredByName) {
  wxObject* made = wxCreateDynamicObject("CLoomStyle");
  ASSERT_NE(made, nullptr);
  EXPECT_NE(wxDynamicCast(made, CLoomStyle), nullptr);
  delete made;
}

}  // namespace
