// The named-style record against fixtures written by an encoder of its own
// (tests/data/core/named/make_fixtures.py), which builds the same styles as
// FullStyle, Variant and NotSetStyle below; copies, clones, fonts and damaged
// records.

#include "core/Style.h"

#include "StyleFixtures.h"
#include "support/TestHelpers.h"
#include "support/WrittenBytes.h"
#include "util/FormatVersion.h"
#include "util/LoomAppServices.h"
#include "util/Serialize.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using stylefixtures::Describe;

using loomtest::SameBytes;

using Bytes = std::vector<unsigned char>;
constexpr int kSentinel = 0x5EED1E55;

Bytes Fixture(const wxString& name) {
  Bytes b = loomtest::ReadBytes(loomtest::DataPath("core/named/" + name));
  EXPECT_FALSE(b.empty()) << name;
  return b;
}

// Writes one record (style or variant) and the sentinel.
template <typename S>
Bytes Write(S& style, int version = kFormatVersionCurrent) {
  wxMemoryOutputStream out;
  {
    wxSerialize ar(out);
    ar.SetFormatVersion(version);
    EXPECT_TRUE(style.Serialize(ar));
    ar.WriteInt(kSentinel);
    EXPECT_TRUE(ar.IsOk());
  }
  Bytes bytes(out.GetLength());
  out.CopyTo(bytes.data(), bytes.size());
  return bytes;
}

struct ReadResult {
  bool recordOk = false;
  bool sentinelOk = false;
};

template <typename S>
ReadResult Read(const Bytes& bytes, S& style, int version = kFormatVersionCurrent) {
  wxLogNull quiet;
  wxMemoryInputStream in(bytes.data(), bytes.size());
  wxSerialize ar(in);
  ar.SetFormatVersion(version);
  ReadResult r;
  r.recordOk = style.Serialize(ar);
  int sentinel = 0;
  r.sentinelOk = ar.ReadInt(sentinel) && sentinel == kSentinel;
  return r;
}

// ---- The styles of make_fixtures.py -------------------------------------------

const wxString kFullName = wxString::FromUTF8("Heading \"Big\" | \xC3\xBC \xF0\x9D\x84\x9E");

std::unique_ptr<CResponsiveStyle> Variant(int width, int orientation, int k) {
  auto v = std::make_unique<CResponsiveStyle>();
  v->name = kFullName;
  v->fontSize = wxString::Format("%d", 10 + k);
  v->textColour = wxColour(k, 2 * k, 3 * k);
  v->backgroundColour = wxColour(200, 100 + k, 50, 64 + k);
  v->marginTop = "-1";
  v->filter[0] = k;
  v->laterText = wxString::Format("v%d", k);
  v->breakpointWidth = width;
  v->breakpointOrientation = orientation;
  return v;
}

CStyle FullStyle() {
  CStyle s;
  s.name = kFullName;
  s.spareNumber = 7;
  s.tag = "h2";
  s.textColour = wxColour(1, 2, 3);
  s.backgroundColour = wxColour(4, 5, 6, 128);
  s.borderColour = wxColour(7, 8, 9);
  s.borderWidth = "3";
  s.borderStyle = 10;
  s.backgroundImage = "images/bg%7C1.png";
  s.backgroundRepeat = 3;
  s.backgroundHAlign = 1;
  s.backgroundVAlign = 2;
  s.bold = "True";
  s.italic = "False";
  s.strikeOut = "True";
  s.underline = "True";
  s.fontFamily = "Verdana";
  s.fontSize = "18";
  s.marginLeft = "1px";
  s.marginTop = "2px";
  s.marginBottom = "3px";
  s.marginRight = "4px";
  s.paddingLeft = "5px";
  s.paddingTop = "6px";
  s.paddingBottom = "7px";
  s.paddingRight = "8px";
  s.extraCss = "letter-spacing: 2px;line-height: 1.5;";
  s.borderRadius = 11;
  s.boxShadowBlur = 12;
  s.boxShadowOffsetX = -3;
  s.boxShadowOffsetY = 4;
  s.boxShadowColour = wxColour(20, 21, 22);
  s.boxShadowSpare = 99;
  s.animationName = "bounce";
  s.animationDirection = 1;
  s.animationDuration = 1200;
  s.animationDelay = 300;
  s.animationTiming = 4;
  s.animationIterations = 3;
  s.transitionDelay = 50;
  s.transitionDuration = 750;
  s.transitionTiming = 2;
  s.transitionProperty = "all";
  s.textShadowBlur = 5;
  s.textShadowOffsetX = 1;
  s.textShadowOffsetY = 2;
  s.textShadowColour = wxColour(40, 41, 42);
  s.textShadowAlpha = 200;
  s.textAlign = 4;
  s.backgroundSize = "cover";
  s.animationFillMode = 3;
  s.animationPaused = 1;
  s.responsiveStyles.push_back(Variant(768, 0, 1));
  s.responsiveStyles.push_back(Variant(480, 2, 2));
  s.gradientColour = wxColour(60, 61, 62, 90);
  s.gradientStyle = 6;
  s.gradientName = "grad";
  s.patternStyle = 9;
  s.backgroundText = "bgtext";
  s.cursor = "pointer";
  s.sideBorderWidth = {2, 3, 4, 5};
  for (int i = 0; i < 4; ++i) s.sideBorderColour[i] = wxColour(70 + i, 80 + i, 90 + i);
  s.sideBorderAlpha = {101, 102, 103, 104};
  s.sideBorderStyle = {1, 2, 4, 8};
  s.cornerRadius = {6, 7, 8, 9};
  s.extraNumber = 13;
  s.filter = {1, 90, 110, 20, 45, 10, 120, 30};
  s.backdropFilter = {2, 80, 120, 30, 90, 20, 130, 40};
  s.strokeWidth = 2;
  s.strokeColour = wxColour(50, 51, 52);
  s.strokeAlpha = 180;
  s.darkBackgroundColour = wxColour(110, 111, 112);
  s.darkBorderColour = wxColour(113, 114, 115);
  s.darkShadowColour = wxColour(116, 117, 118);
  s.darkGradientColour = wxColour(119, 120, 121);
  s.darkTextColour = wxColour(122, 123, 124);
  s.darkTextShadowColour = wxColour(125, 126, 127);
  s.darkStrokeColour = wxColour(128, 129, 130);
  s.spareFlag = true;
  s.laterInt1 = 14;
  s.laterColour = wxColour(30, 31, 32);
  s.laterInt2 = 15;
  s.laterInt3 = 16;
  s.laterText = "later";
  s.laterInt4 = 17;
  s.laterInt5 = -18;
  return s;
}

CStyle NotSetStyle() {
  CStyle s;
  s.name = "plain";
  s.fontSize = "-1";
  s.boxShadowColour = wxNullColour;
  s.textShadowColour = wxNullColour;
  s.strokeColour = wxNullColour;
  s.sideBorderColour[0] = wxNullColour;
  s.sideBorderColour[2] = wxNullColour;
  s.sideBorderColour[3] = wxColour(1, 1, 1);
  s.marginLeft = "-1";
  s.paddingRight = "-1";
  return s;
}

// A reader prefilled with values of its own, so a test sees which fields a
// read left alone.
CStyle MarkerStyle() {
  CStyle s;
  s.name = "marker";
  s.extraCss = "marker: 1;";
  s.borderRadius = 901;
  s.boxShadowColour = wxColour(9, 9, 9);
  s.animationName = "marker";
  s.textAlign = 2;
  s.backgroundSize = "marker";
  auto v = std::make_unique<CResponsiveStyle>();
  v->name = "marker";
  v->breakpointWidth = 999;
  s.responsiveStyles.push_back(std::move(v));
  s.gradientColour = wxColour(9, 9, 9);
  s.extraNumber = 902;
  s.sideBorderWidth[0] = 903;
  s.filter[1] = 904;
  s.backdropFilter[7] = 905;
  s.strokeWidth = 906;
  s.strokeAlpha = 907;
  s.darkStrokeColour = wxColour(9, 9, 9);
  s.laterInt1 = 908;
  s.laterText = "marker";
  return s;
}

// ---- Byte-exact round trips ---------------------------------------------------

TEST(NamedStyleRecord, WritesTheFixtureBytesAndReadsThemBackUnchanged) {
  struct Case {
    const char* fixture;
    std::function<CStyle()> make;
  };
  const Case cases[] = {
      {"named_v1310_full.bin", FullStyle},
      {"named_v1310_default.bin", [] { return CStyle(); }},
      {"named_v1310_notset.bin", NotSetStyle},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    CStyle source = c.make();
    const Bytes fixture = Fixture(c.fixture);
    EXPECT_TRUE(SameBytes(Write(source), fixture));

    CStyle back;
    const ReadResult r = Read(fixture, back);
    EXPECT_TRUE(r.recordOk);
    EXPECT_TRUE(r.sentinelOk);
    EXPECT_TRUE(SameBytes(Write(back), fixture));
  }
}

TEST(NamedStyleRecord, FixturesMatchTheIndependentEncoder) {
  LOOM_REQUIRE_TOOL("python3");
  loomtest::TempDir dir;
  const wxString folder = loomtest::DataPath("core/named");
  const std::string cmd = "python3 '" + std::string((folder + "/make_fixtures.py").utf8_str()) + "' '" +
                          std::string(dir.Path().utf8_str()) + "'";
  ASSERT_EQ(loomtest::RunCommand(cmd), 0);
  wxArrayString files;
  wxDir::GetAllFiles(dir.Path(), &files, "*.bin", wxDIR_FILES);
  EXPECT_GE(files.size(), 15u);
  for (const wxString& path : files) {
    const wxString name = wxFileName(path).GetFullName();
    SCOPED_TRACE(name.utf8_string());
    EXPECT_TRUE(SameBytes(loomtest::ReadBytes(path), Fixture(name)));
  }
}

TEST(NamedStyleRecord, FullStyleReadBackKeepsValuesAlphasAndReaderOnlyFields) {
  CStyle source = FullStyle();
  const Bytes bytes = Write(source);
  EXPECT_EQ(source.backgroundAlpha, 128);
  EXPECT_EQ(source.gradientAlpha, 90);

  CStyle back;
  back.gradientName = "mine";
  back.patternStyle = 3;
  back.backgroundText = "own";
  back.boxShadowSpare = 77;
  back.spareFlag = false;
  ASSERT_TRUE(Read(bytes, back).sentinelOk);
  EXPECT_EQ(back.name, kFullName);
  EXPECT_EQ(Describe(back.backgroundColour), "4,5,6,128");
  EXPECT_EQ(Describe(back.gradientColour), "60,61,62,90");
  EXPECT_EQ(back.backgroundAlpha, 128);
  EXPECT_EQ(back.gradientAlpha, 90);
  EXPECT_EQ(back.backgroundImage, "images/bg%7C1.png");
  EXPECT_EQ(back.marginRight, "4px");
  EXPECT_EQ(back.paddingBottom, "7px");
  EXPECT_EQ(Describe(back.darkStrokeColour), "128,129,130,255");
  EXPECT_EQ(back.laterInt5, -18);
  // Not in the record: the reader's own values stay.
  EXPECT_EQ(back.gradientName, "mine");
  EXPECT_EQ(back.patternStyle, 3);
  EXPECT_EQ(back.backgroundText, "own");
  EXPECT_EQ(back.boxShadowSpare, 77);
  EXPECT_FALSE(back.spareFlag);

  ASSERT_EQ(back.responsiveStyles.size(), 2u);
  const CResponsiveStyle& v0 = *back.responsiveStyles[0];
  const CResponsiveStyle& v1 = *back.responsiveStyles[1];
  EXPECT_EQ(v0.breakpointWidth, 768);
  EXPECT_EQ(v0.breakpointOrientation, 0);
  EXPECT_EQ(v1.breakpointWidth, 480);
  EXPECT_EQ(v1.breakpointOrientation, 2);
  EXPECT_EQ(v1.name, kFullName);
  EXPECT_EQ(v1.fontSize, "12");
  EXPECT_EQ(Describe(v1.backgroundColour), "200,102,50,66");
  EXPECT_EQ(v1.laterText, "v2");
  EXPECT_TRUE(v1.responsiveStyles.empty());
}

TEST(NamedStyleRecord, DefaultAndNotSetValuesStayNotSet) {
  CStyle source;
  Write(source);
  // Writing refreshed the stored alphas from the colours: not set is 0.
  EXPECT_EQ(source.backgroundAlpha, 0);
  EXPECT_EQ(source.gradientAlpha, 0);

  CStyle back;
  ASSERT_TRUE(Read(Fixture("named_v1310_default.bin"), back).sentinelOk);
  EXPECT_EQ(back.backgroundAlpha, 0);
  EXPECT_EQ(back.gradientAlpha, 0);
  for (const wxColour* c :
       {&back.textColour, &back.backgroundColour, &back.borderColour, &back.gradientColour, &back.laterColour,
        &back.darkBackgroundColour, &back.darkTextColour}) {
    EXPECT_FALSE(c->IsOk());
  }
  EXPECT_EQ(back.spareNumber, -1);
  EXPECT_EQ(back.animationIterations, -1);
  EXPECT_EQ(back.animationDuration, 500);
  EXPECT_EQ(Describe(back.boxShadowColour), "0,0,0,255");
  EXPECT_EQ(back.sideBorderStyle[3], 3);
  EXPECT_EQ(back.filter[6], 100);

  // Colours a new style sets are "not set" here; a reader that starts with
  // them set must end with them null.
  CStyle notSet;
  ASSERT_TRUE(Read(Fixture("named_v1310_notset.bin"), notSet).sentinelOk);
  EXPECT_EQ(notSet.fontSize, "-1");
  EXPECT_EQ(notSet.marginLeft, "-1");
  EXPECT_EQ(notSet.paddingRight, "-1");
  EXPECT_FALSE(notSet.boxShadowColour.IsOk());
  EXPECT_FALSE(notSet.textShadowColour.IsOk());
  EXPECT_FALSE(notSet.strokeColour.IsOk());
  EXPECT_FALSE(notSet.sideBorderColour[0].IsOk());
  EXPECT_EQ(Describe(notSet.sideBorderColour[1]), "0,0,0,255");
  EXPECT_FALSE(notSet.sideBorderColour[2].IsOk());
  EXPECT_EQ(Describe(notSet.sideBorderColour[3]), "1,1,1,255");
}

TEST(NamedStyleRecord, VariantRecordCarriesWidthAndOrientationAfterTheStyle) {
  auto source = Variant(1024, 1, 3);
  const Bytes fixture = Fixture("responsive_v1310.bin");
  EXPECT_TRUE(SameBytes(Write(*source), fixture));
  CResponsiveStyle back;
  const ReadResult r = Read(fixture, back);
  EXPECT_TRUE(r.recordOk);
  EXPECT_TRUE(r.sentinelOk);
  EXPECT_EQ(back.breakpointWidth, 1024);
  EXPECT_EQ(back.breakpointOrientation, 1);
  EXPECT_EQ(back.fontSize, "13");
  EXPECT_TRUE(SameBytes(Write(back), fixture));
}

// ---- Older format versions ----------------------------------------------------

TEST(NamedStyleRecord, OlderVersionsStopAtTheirGateAndKeepLaterFields) {
  const CStyle full = FullStyle();
  struct Case {
    int version;
    std::function<void(const CStyle&)> check;
  };
  const Case cases[] = {
      {119,
       [&](const CStyle& s) {
         EXPECT_EQ(s.extraCss, full.extraCss);
         EXPECT_EQ(s.paddingBottom, "7px");
         EXPECT_EQ(s.borderRadius, 901);
         EXPECT_EQ(Describe(s.boxShadowColour), "9,9,9,255");
       }},
      {289,
       [&](const CStyle& s) {
         EXPECT_EQ(s.borderRadius, 11);
         EXPECT_EQ(Describe(s.boxShadowColour), "20,21,22,255");
         EXPECT_EQ(s.animationName, "marker");
         EXPECT_EQ(s.textAlign, 2);
       }},
      {399,
       [&](const CStyle& s) {
         EXPECT_EQ(s.animationName, "bounce");
         EXPECT_EQ(s.backgroundSize, "cover");
         EXPECT_EQ(s.animationPaused, 1);
         // The variant list is not part of a 399 record: it stays.
         ASSERT_EQ(s.responsiveStyles.size(), 1u);
         EXPECT_EQ(s.responsiveStyles[0]->breakpointWidth, 999);
         EXPECT_EQ(Describe(s.gradientColour), "9,9,9,255");
       }},
      {400,
       [&](const CStyle& s) {
         ASSERT_EQ(s.responsiveStyles.size(), 2u);
         EXPECT_EQ(s.responsiveStyles[1]->breakpointWidth, 480);
         // The variants were read at 400 too: their later fields are defaults.
         EXPECT_EQ(s.responsiveStyles[1]->laterText, "");
         EXPECT_EQ(s.responsiveStyles[1]->filter[0], 0);
         EXPECT_EQ(s.extraNumber, 902);
         EXPECT_EQ(Describe(s.gradientColour), "9,9,9,255");
       }},
      {579,
       [&](const CStyle& s) {
         EXPECT_EQ(s.responsiveStyles.size(), 2u);
         EXPECT_EQ(s.sideBorderWidth[0], 903);
       }},
      {679,
       [&](const CStyle& s) {
         EXPECT_EQ(Describe(s.gradientColour), "60,61,62,90");
         EXPECT_EQ(Describe(s.backgroundColour), "4,5,6,128");
         EXPECT_EQ(s.cornerRadius[3], 9);
         EXPECT_EQ(s.extraNumber, 13);
         EXPECT_EQ(s.filter[1], 904);
         EXPECT_EQ(s.responsiveStyles[0]->sideBorderWidth[0], 1);
       }},
      {879,
       [&](const CStyle& s) {
         EXPECT_EQ(s.filter[1], 90);
         EXPECT_EQ(s.backdropFilter[7], 40);
         EXPECT_EQ(s.responsiveStyles[1]->filter[0], 2);
         EXPECT_EQ(s.strokeWidth, 906);
       }},
      {979,
       [&](const CStyle& s) {
         EXPECT_EQ(s.strokeWidth, 2);
         EXPECT_EQ(s.strokeAlpha, 180);
         EXPECT_EQ(Describe(s.darkStrokeColour), "9,9,9,255");
       }},
      {1279,
       [&](const CStyle& s) {
         EXPECT_EQ(Describe(s.darkStrokeColour), "128,129,130,255");
         EXPECT_EQ(s.laterInt1, 908);
         EXPECT_EQ(s.laterText, "marker");
         EXPECT_EQ(s.responsiveStyles[0]->laterText, "");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    CStyle reader = MarkerStyle();
    const ReadResult r = Read(Fixture(wxString::Format("named_v%d_full.bin", c.version)), reader, c.version);
    EXPECT_TRUE(r.recordOk);
    // The reader took exactly the items of that version.
    EXPECT_TRUE(r.sentinelOk);
    EXPECT_EQ(reader.name, kFullName);
    c.check(reader);
  }
}

TEST(NamedStyleRecord, CurrentFileReadAsOlderVersionIsNotTakenForIt) {
  // A reader given a lower version than the writer's reads a prefix and stops
  // before the sentinel: the version gate decides, not the data.
  CStyle reader;
  const ReadResult r = Read(Fixture("named_v1310_full.bin"), reader, 979);
  EXPECT_FALSE(r.sentinelOk);
}

// ---- Copies, clones, class information ----------------------------------------

TEST(NamedStyle, CopyClonesVariantsUnderTheTargetsName) {
  CStyle source = FullStyle();
  source.name = "source";
  source.responsiveStyles[0]->name = "other";
  source.responsiveStyles[1]->name = "else";

  CStyle target;
  target.responsiveStyles.push_back(Variant(1, 1, 9));
  target.SetCachedData(new wxObject);
  wxObject* ownCache = target.GetCachedData();
  target = source;
  EXPECT_EQ(target.name, "source");
  ASSERT_EQ(target.responsiveStyles.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(target.responsiveStyles[i]->name, "source");
    EXPECT_NE(target.responsiveStyles[i].get(), source.responsiveStyles[i].get());
  }
  EXPECT_EQ(target.responsiveStyles[0]->breakpointWidth, 768);
  EXPECT_EQ(target.responsiveStyles[1]->breakpointOrientation, 2);
  // Every value, stored or not, comes across; the cache does not.
  EXPECT_EQ(target.gradientName, "grad");
  EXPECT_EQ(target.boxShadowSpare, 99);
  EXPECT_TRUE(target.spareFlag);
  EXPECT_EQ(target.GetCachedData(), ownCache);
  CStyle copy = source;
  EXPECT_EQ(copy.GetCachedData(), nullptr);

  // Deep: changing the source's variant leaves the copies alone.
  source.responsiveStyles[0]->fontSize = "99";
  EXPECT_EQ(target.responsiveStyles[0]->fontSize, "11");
  EXPECT_TRUE(SameBytes(Write(copy), Write(target)));

  // Self-assignment and copying from one's own variant are safe.
  CStyle& self = target;
  target = self;
  EXPECT_EQ(target.responsiveStyles.size(), 2u);
  target = *target.responsiveStyles[1];
  EXPECT_EQ(target.fontSize, "12");
  EXPECT_TRUE(target.responsiveStyles.empty());
}

TEST(NamedStyle, ClonesKeepTheirClassAndBreakpoint) {
  CStyle full = FullStyle();
  std::unique_ptr<CStyle> clone(full.Clone());
  EXPECT_TRUE(SameBytes(Write(*clone), Write(full)));

  std::unique_ptr<CStyle> variantClone(full.responsiveStyles[1]->Clone());
  auto* asVariant = wxDynamicCast(variantClone.get(), CResponsiveStyle);
  ASSERT_NE(asVariant, nullptr);
  EXPECT_EQ(asVariant->breakpointWidth, 480);
  EXPECT_EQ(asVariant->breakpointOrientation, 2);

  CResponsiveStyle assigned;
  assigned = *full.responsiveStyles[0];
  EXPECT_EQ(assigned.breakpointWidth, 768);

  std::unique_ptr<wxObject> made(wxCreateDynamicObject("CResponsiveStyle"));
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(made->IsKindOf(wxCLASSINFO(CStyle)));
  std::unique_ptr<wxObject> plain(wxCreateDynamicObject("CStyle"));
  ASSERT_NE(plain, nullptr);
  EXPECT_FALSE(plain->IsKindOf(wxCLASSINFO(CResponsiveStyle)));

  CStyle::ClearVariants(full.responsiveStyles);
  EXPECT_TRUE(full.responsiveStyles.empty());
}

TEST(NamedStyle, FontFollowsFamilySizeAndFlags) {
  CStyle s;
  const wxFont* font = s.GetFont();
  ASSERT_NE(font, nullptr);
  ASSERT_TRUE(font->IsOk());
  EXPECT_EQ(font->GetFaceName(), "Arial");
  EXPECT_EQ(font->GetPointSize(), LoomApp().ScaleFontSize(12));
  EXPECT_EQ(font->GetWeight(), wxFONTWEIGHT_NORMAL);

  s.fontFamily = "Verdana";
  s.fontSize = "18pt";
  s.bold = "TRUE";
  s.italic = "true";
  s.underline = "True";
  font = s.GetFont();
  EXPECT_EQ(font->GetFaceName(), "Verdana");
  EXPECT_EQ(font->GetPointSize(), LoomApp().ScaleFontSize(18));
  EXPECT_EQ(font->GetWeight(), wxFONTWEIGHT_BOLD);
  EXPECT_EQ(font->GetStyle(), wxFONTSTYLE_ITALIC);
  EXPECT_TRUE(font->GetUnderlined());
}

// ---- Damaged records ------------------------------------------------------------

TEST(NamedStyleRecord, EveryCutFailsCleanlyAndKeepsWholeVariantsOnly) {
  const Bytes full = Fixture("named_v1310_full.bin");
  const size_t recordEnd = full.size() - 6;  // before the sentinel item
  size_t lastCount = 0;
  bool sawOne = false;
  for (size_t cut = 8; cut < recordEnd; ++cut) {
    const Bytes part(full.begin(), full.begin() + cut);
    CStyle reader = MarkerStyle();
    const ReadResult r = Read(part, reader);
    ASSERT_FALSE(r.recordOk) << "cut " << cut;
    const size_t count = reader.responsiveStyles.size();
    // The marker's list is gone once the count was reached; never more than
    // the two whole variants, and never fewer as the cut moves on.
    if (count != 1 || reader.responsiveStyles[0]->breakpointWidth != 999) {
      EXPECT_GE(count, lastCount) << "cut " << cut;
      lastCount = count;
    }
    EXPECT_LE(count, 2u);
    if (count == 1 && reader.responsiveStyles[0]->breakpointWidth == 768) sawOne = true;
    // Still a usable style.
    CStyle copy = reader;
    CStyle again;
    ASSERT_TRUE(Read(Write(copy), again).sentinelOk) << "cut " << cut;
  }
  EXPECT_TRUE(sawOne);
  EXPECT_EQ(lastCount, 2u);
}

TEST(NamedStyleRecord, DamagedVariantBlocksFail) {
  struct Case {
    const char* fixture;
    bool ok;
    size_t variants;
  };
  const Case cases[] = {
      {"named_count_negative.bin", false, 0},    {"named_count_huge.bin", false, 0},
      {"named_marker_in_variant.bin", false, 0}, {"named_nested_4.bin", true, 1},
      {"named_nested_5.bin", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    CStyle reader = MarkerStyle();
    const ReadResult r = Read(Fixture(c.fixture), reader);
    EXPECT_EQ(r.recordOk, c.ok);
    if (c.ok) {
      EXPECT_TRUE(r.sentinelOk);
    }
    // The old list was emptied before the count was read.
    ASSERT_EQ(reader.responsiveStyles.size(), c.variants);
    if (c.variants == 1) {
      EXPECT_EQ(reader.responsiveStyles[0]->breakpointWidth, 100);
    }
  }
}

}  // namespace
