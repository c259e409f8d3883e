// The background and border records against fixtures written by an encoder of
// their own (tests/data/core/styles/make_fixtures.py: full_background,
// notset_background, full_border build the values FullBackground and
// FullBorder build here).

#include "core/BorderStyle.h"

#include "StyleFixtures.h"
#include "core/LoomDoc.h"
#include "core/LoomStyle.h"
#include "support/TestHelpers.h"
#include "support/WrittenBytes.h"
#include "util/Serialize.h"

#include <gtest/gtest.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace {

using stylefixtures::Describe;

using loomtest::SameBytes;

using Bytes = std::vector<unsigned char>;
constexpr int kSentinel = 0x5EED1E55;

Bytes Fixture(const char* name) {
  Bytes b = loomtest::ReadBytes(loomtest::DataPath(wxString("core/styles/") + name));
  EXPECT_FALSE(b.empty()) << name;
  return b;
}

using Record = std::function<bool(wxSerialize&)>;

Bytes Write(const Record& record, CLoomDoc* doc) {
  wxMemoryOutputStream out;
  {
    wxSerialize ar(out);
    ar.SetDocument(doc);
    EXPECT_TRUE(record(ar));
    ar.WriteInt(kSentinel);
  }
  Bytes b(out.GetLength());
  out.CopyTo(b.data(), b.size());
  return b;
}

struct ReadResult {
  bool recordOk = false;
  bool sentinelOk = false;
};

ReadResult Read(const Bytes& bytes, const Record& record, CLoomDoc* doc,
                int version = kFormatVersionCurrent) {
  wxLogNull quiet;
  wxMemoryInputStream in(bytes.data(), bytes.size());
  wxSerialize ar(in);
  ar.SetDocument(doc);
  ar.SetFormatVersion(version);
  ReadResult r;
  r.recordOk = record(ar);
  int sentinel = 0;
  r.sentinelOk = ar.ReadInt(sentinel) && sentinel == kSentinel;
  return r;
}

CBackgroundStyle FullBackground() {
  CBackgroundStyle b;
  b.mode = 3;
  b.colour = wxColour(12, 34, 56, 78);
  b.gradientColour = wxColour(90, 91, 92);
  b.alpha = 78;
  b.level = 17;
  b.gradientStyle = 5;
  b.patternStyle = 8;
  b.gradientName = "Sunset";
  b.text = "bg text";
  b.image = "images/slide 1.jpg";
  b.repeat = 3;
  b.hAlign = 1;
  b.vAlign = 2;
  b.size = "cover";
  b.extraValue = 42;
  b.extraText = wxString::FromUTF8("extra \xC2\xA6 text");
  return b;
}

void ExpectBackgroundsEqual(const CBackgroundStyle& a, const CBackgroundStyle& b) {
  EXPECT_EQ(a.mode, b.mode);
  EXPECT_EQ(Describe(a.colour), Describe(b.colour));
  EXPECT_EQ(Describe(a.gradientColour), Describe(b.gradientColour));
  EXPECT_EQ(a.alpha, b.alpha);
  EXPECT_EQ(a.level, b.level);
  EXPECT_EQ(a.gradientStyle, b.gradientStyle);
  EXPECT_EQ(a.patternStyle, b.patternStyle);
  EXPECT_EQ(a.gradientName, b.gradientName);
  EXPECT_EQ(a.text, b.text);
  EXPECT_EQ(a.image, b.image);
  EXPECT_EQ(a.repeat, b.repeat);
  EXPECT_EQ(a.hAlign, b.hAlign);
  EXPECT_EQ(a.vAlign, b.vAlign);
  EXPECT_EQ(a.size, b.size);
  EXPECT_EQ(a.extraValue, b.extraValue);
  EXPECT_EQ(a.extraText, b.extraText);
}

Record BackgroundRecord(CBackgroundStyle& b) {
  return [&b](wxSerialize& ar) { return b.Serialize(ar); };
}

TEST(BackgroundStyle, Defaults) {
  const CBackgroundStyle b;
  EXPECT_EQ(b.mode, 2);
  EXPECT_EQ(Describe(b.colour), "255,255,255,255");
  EXPECT_EQ(Describe(b.gradientColour), "255,255,255,255");
  EXPECT_EQ(b.alpha, 255);
  EXPECT_EQ(b.level, 255);
  EXPECT_EQ(b.repeat, 0);
  EXPECT_TRUE(b.image.empty());
  EXPECT_EQ(b.extraValue, 0);
}

TEST(BackgroundStyle, RoundTripsWithAndWithoutADocument) {
  CLoomDoc doc;
  struct Case {
    const char* fixture;
    CLoomDoc* doc;
  };
  const Case cases[] = {{"background_doc_v1310_full.bin", &doc}, {"background_nodoc_full.bin", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    CBackgroundStyle source = FullBackground();
    const Bytes fixture = Fixture(c.fixture);
    EXPECT_TRUE(SameBytes(Write(BackgroundRecord(source), c.doc), fixture));

    CBackgroundStyle back;
    const ReadResult r = Read(fixture, BackgroundRecord(back), c.doc);
    EXPECT_TRUE(r.recordOk);
    EXPECT_TRUE(r.sentinelOk);
    CBackgroundStyle expected = FullBackground();
    if (!c.doc) {
      // Without a document the record has no version-gated tail.
      expected.extraValue = 0;
      expected.extraText.clear();
    }
    ExpectBackgroundsEqual(back, expected);
    EXPECT_TRUE(SameBytes(Write(BackgroundRecord(back), c.doc), fixture));
  }
}

TEST(BackgroundStyle, OlderVersionsLeaveTheTailAlone) {
  CLoomDoc doc;
  const struct {
    const char* fixture;
    int version;
    bool value;
    bool text;
  } cases[] = {{"background_doc_v579_full.bin", 579, false, false},
               {"background_doc_v979_full.bin", 979, true, false},
               {"background_doc_v979_full.bin", 580, true, false},
               {"background_doc_v1310_full.bin", 980, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fixture + std::string(" at ") + std::to_string(c.version));
    CBackgroundStyle back;
    back.extraValue = -3;
    back.extraText = "kept";
    const ReadResult r = Read(Fixture(c.fixture), BackgroundRecord(back), &doc, c.version);
    EXPECT_TRUE(r.recordOk);
    EXPECT_TRUE(r.sentinelOk) << "reader did not stop at the end of the record";
    EXPECT_EQ(back.extraValue, c.value ? 42 : -3);
    EXPECT_EQ(back.extraText, c.text ? FullBackground().extraText : wxString("kept"));
    EXPECT_EQ(back.image, "images/slide 1.jpg");
  }
}

TEST(BackgroundStyle, ColourNotSetStaysNotSetAndAlphaFollowsTheColour) {
  CLoomDoc doc;
  CBackgroundStyle source = FullBackground();
  source.colour = wxNullColour;
  source.gradientColour = wxNullColour;
  const Bytes fixture = Fixture("background_doc_v1310_notset.bin");
  EXPECT_TRUE(SameBytes(Write(BackgroundRecord(source), &doc), fixture));
  EXPECT_EQ(source.alpha, 0);  // refreshed from the colour by the writer

  CBackgroundStyle back;
  ASSERT_TRUE(Read(fixture, BackgroundRecord(back), &doc).sentinelOk);
  EXPECT_FALSE(back.colour.IsOk());
  EXPECT_FALSE(back.gradientColour.IsOk());
  EXPECT_EQ(back.alpha, 0);

  // A default background keeps opaque white and alpha 255; a stale alpha
  // field gives way to the colour's own alpha.
  CBackgroundStyle plain;
  plain.alpha = 12;
  CBackgroundStyle plainBack;
  plainBack.colour = wxColour(1, 2, 3);
  ASSERT_TRUE(Read(Write(BackgroundRecord(plain), &doc), BackgroundRecord(plainBack), &doc).sentinelOk);
  EXPECT_EQ(plain.alpha, 255);
  EXPECT_EQ(Describe(plainBack.colour), "255,255,255,255");
  EXPECT_EQ(plainBack.alpha, 255);
}

TEST(BackgroundStyle, EveryCutFailsCleanly) {
  CLoomDoc doc;
  const Bytes full = Fixture("background_doc_v1310_full.bin");
  for (size_t cut = 8; cut < full.size() - 6; ++cut) {
    Bytes part(full.begin(), full.begin() + cut);
    CBackgroundStyle back;
    back.extraText = "kept";
    EXPECT_FALSE(Read(part, BackgroundRecord(back), &doc).recordOk) << cut;
    CBackgroundStyle copy = back;
    CBackgroundStyle again;
    EXPECT_TRUE(Read(Write(BackgroundRecord(copy), &doc), BackgroundRecord(again), &doc).sentinelOk) << cut;
  }
  // Cut inside the image: the colour was read, the later fields were not.
  Bytes part(full.begin(), full.begin() + 8 + 8 + 4);
  CBackgroundStyle back;
  EXPECT_FALSE(Read(part, BackgroundRecord(back), &doc).recordOk);
  EXPECT_EQ(Describe(back.colour), "12,34,56,255");
  EXPECT_EQ(back.mode, 2);
  EXPECT_EQ(back.alpha, 255);
}

TEST(BackgroundStyle, SetFromStyleCopiesOneSlot) {
  CLoomStyle style;
  for (int i = 0; i < CLoomStyle::kStates; ++i) {
    style.backgroundColour[i] = wxColour(i, 2 * i, 3 * i, 40 + i);
    style.backgroundImage[i] = wxString::Format("img%d.png", i);
    style.backgroundMode[i] = i;
    style.backgroundRepeat[i] = 10 + i;
    style.backgroundHAlign[i] = 20 + i;
    style.backgroundVAlign[i] = 30 + i;
    style.backgroundAlpha[i] = 40 + i;
    style.backgroundSize[i] = wxString::Format("size%d", i);
    style.gradientColour[i] = wxColour(9, 9, i);
    style.backgroundLevel[i] = 50 + i;
    style.gradientStyle[i] = 60 + i;
    style.backgroundText[i] = wxString::Format("text%d", i);
    style.gradientName[i] = wxString::Format("grad%d", i);
    style.patternStyle[i] = 70 + i;
  }
  CBackgroundStyle b;
  b.extraValue = 5;
  b.extraText = "mine";
  b.SetFromStyle(style, 3);
  EXPECT_EQ(Describe(b.colour), "3,6,9,43");
  EXPECT_EQ(b.image, "img3.png");
  EXPECT_EQ(b.mode, 3);
  EXPECT_EQ(b.repeat, 13);
  EXPECT_EQ(b.hAlign, 23);
  EXPECT_EQ(b.vAlign, 33);
  EXPECT_EQ(b.alpha, 43);
  EXPECT_EQ(b.size, "size3");
  EXPECT_EQ(Describe(b.gradientColour), "9,9,3,255");
  EXPECT_EQ(b.level, 53);
  EXPECT_EQ(b.gradientStyle, 63);
  EXPECT_EQ(b.text, "text3");
  EXPECT_EQ(b.gradientName, "grad3");
  EXPECT_EQ(b.patternStyle, 73);
  EXPECT_EQ(b.extraValue, 5);
  EXPECT_EQ(b.extraText, "mine");

  const CBackgroundStyle before = b;
  b.SetFromStyle(style, 5);  // no such slot
  ExpectBackgroundsEqual(b, before);
}

// ---- Border ---------------------------------------------------------------------

CBorderStyle FullBorder() {
  CBorderStyle b;
  b.colour = wxColour(200, 100, 0, 128);
  b.alpha = 128;
  b.width = 3;
  b.style = CBorderStyle::kPerSide;
  b.radius = 7;
  b.sideWidth = {1, 2, 3, 4};
  b.sideColour = {wxColour(10, 0, 0), wxColour(0, 20, 0), wxColour(0, 0, 30), wxColour(40, 40, 40)};
  b.sideAlpha = {11, 22, 33, 44};
  b.sideStyle = {1, 2, 4, 8};
  b.cornerRadius = {5, 6, 7, 8};
  return b;
}

Record BorderRecord(CBorderStyle& b) {
  return [&b](wxSerialize& ar) { return b.Serialize(ar); };
}

TEST(BorderStyle, Defaults) {
  const CBorderStyle b;
  EXPECT_FALSE(b.colour.IsOk());
  EXPECT_EQ(b.alpha, 255);
  EXPECT_EQ(b.width, 0);
  EXPECT_EQ(b.style, 3);
  EXPECT_EQ(b.radius, 0);
  for (int e = 0; e < 4; ++e) {
    EXPECT_EQ(b.sideWidth[e], 0);
    EXPECT_EQ(Describe(b.sideColour[e]), "0,0,0,255");
    EXPECT_EQ(b.sideAlpha[e], 255);
    EXPECT_EQ(b.sideStyle[e], 3);
    EXPECT_EQ(b.cornerRadius[e], 0);
  }
}

TEST(BorderStyle, PerSideRoundTripKeepsEntryOrder) {
  CBorderStyle source = FullBorder();
  const Bytes fixture = Fixture("border_full.bin");
  EXPECT_TRUE(SameBytes(Write(BorderRecord(source), nullptr), fixture));

  CBorderStyle back;
  const ReadResult r = Read(fixture, BorderRecord(back), nullptr, 100);  // no version gates
  EXPECT_TRUE(r.recordOk);
  EXPECT_TRUE(r.sentinelOk);
  EXPECT_EQ(back.style, 9);
  EXPECT_EQ(back.width, 3);
  EXPECT_EQ(back.radius, 7);
  // The alpha is a plain value; the colour item carries red, green, blue.
  EXPECT_EQ(Describe(back.colour), "200,100,0,255");
  EXPECT_EQ(back.alpha, 128);
  EXPECT_EQ(back.sideWidth, (std::array<int, 4>{1, 2, 3, 4}));
  EXPECT_EQ(back.sideAlpha, (std::array<int, 4>{11, 22, 33, 44}));
  EXPECT_EQ(back.sideStyle, (std::array<int, 4>{1, 2, 4, 8}));
  EXPECT_EQ(back.cornerRadius, (std::array<int, 4>{5, 6, 7, 8}));
  EXPECT_EQ(Describe(back.sideColour[0]), "10,0,0,255");
  EXPECT_EQ(Describe(back.sideColour[3]), "40,40,40,255");
  EXPECT_TRUE(SameBytes(Write(BorderRecord(back), nullptr), fixture));

  // A border colour that is not set stays not set.
  CBorderStyle plain;
  CBorderStyle plainBack = FullBorder();
  ASSERT_TRUE(Read(Write(BorderRecord(plain), nullptr), BorderRecord(plainBack), nullptr).sentinelOk);
  EXPECT_FALSE(plainBack.colour.IsOk());
}

TEST(BorderStyle, DamagedRecordsStopAndKeepTheRest) {
  const Bytes full = Fixture("border_full.bin");
  for (size_t cut = 8; cut < full.size() - 6; ++cut) {
    Bytes part(full.begin(), full.begin() + cut);
    CBorderStyle back;
    EXPECT_FALSE(Read(part, BorderRecord(back), nullptr).recordOk) << cut;
    CBorderStyle copy(back);
    CBorderStyle again;
    EXPECT_TRUE(Read(Write(BorderRecord(copy), nullptr), BorderRecord(again), nullptr).sentinelOk) << cut;
  }
  // An object marker after the radius: the colour and everything after it
  // keep their values.
  Bytes marked(full.begin(), full.begin() + 8 + 18);
  marked.push_back('<');
  marked.insert(marked.end(), full.begin() + 8 + 18, full.end());
  CBorderStyle back;
  EXPECT_FALSE(Read(marked, BorderRecord(back), nullptr).recordOk);
  EXPECT_EQ(back.radius, 7);
  EXPECT_FALSE(back.colour.IsOk());
  EXPECT_EQ(back.sideWidth[0], 0);
}

TEST(BorderStyle, CopiesAreIndependent) {
  CBorderStyle a = FullBorder();
  CBorderStyle b;
  b = a;
  b.sideColour[2] = wxColour(1, 1, 1);
  EXPECT_EQ(Describe(a.sideColour[2]), "0,0,30,255");
  CBorderStyle& alias = b;
  b = alias;
  EXPECT_EQ(Describe(b.sideColour[2]), "1,1,1,255");
  CBackgroundStyle x = FullBackground();
  CBackgroundStyle y(x);
  ExpectBackgroundsEqual(x, y);
}

}  // namespace
