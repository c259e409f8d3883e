#include "records/HyperLinkStyle.h"

#include "util/Serialize.h"

#include <gtest/gtest.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// The archive bytes, built by hand from the documented layout (not through
// wxSerialize): header (empty string) and version 1, then tagged items.
class ItemBuilder {
 public:
  ItemBuilder() { U32(0), U32(1); }
  ItemBuilder& Str(const std::u16string& s) {
    m_bytes.push_back('s');
    Units(s);
    return *this;
  }
  ItemBuilder& Bool(bool b) {
    m_bytes.push_back('b');
    m_bytes.push_back(b ? 1 : 0);
    return *this;
  }
  ItemBuilder& Int(int32_t v) {
    m_bytes.push_back('i');
    m_bytes.push_back(4);
    U32(static_cast<uint32_t>(v));
    return *this;
  }
  ItemBuilder& Colour(bool set, int r, int g, int b) {
    Bool(set);
    for (int c : {r, g, b}) {
      m_bytes.push_back('c');
      m_bytes.push_back(static_cast<unsigned char>(c));
    }
    return *this;
  }
  ItemBuilder& List(const std::vector<std::u16string>& items) {
    m_bytes.push_back('a');
    U32(static_cast<uint32_t>(items.size()));
    for (const auto& s : items) Units(s);
    return *this;
  }
  const Bytes& Get() const { return m_bytes; }

 private:
  ItemBuilder& U32(uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) m_bytes.push_back(static_cast<unsigned char>(v >> shift));
    return *this;
  }
  void Units(const std::u16string& s) {
    U32(static_cast<uint32_t>(s.size()));
    for (char16_t u : s) {
      m_bytes.push_back(static_cast<unsigned char>(u >> 8));
      m_bytes.push_back(static_cast<unsigned char>(u & 0xFF));
    }
  }
  Bytes m_bytes;
};

// Rows 1 to 4 of the default style named "n".
ItemBuilder DefaultRowsOneToFour() {
  ItemBuilder b;
  b.Str(u"n");
  b.Colour(true, 0, 0, 255).Colour(true, 128, 0, 128).Colour(true, 255, 0, 0).Colour(true, 0, 0, 255);
  for (int s = 0; s < 4; ++s) b.Colour(false, 0, 0, 0);
  for (int s = 0; s < 8; ++s) b.Bool(false);  // bold, italic
  for (int s = 0; s < 4; ++s) b.Bool(true);   // underline
  b.List({});
  return b;
}

// Rows 5 to 7 of the default style.
void DefaultRowsFiveToSeven(ItemBuilder& b) {
  for (int s = 0; s < 4; ++s) b.Colour(true, 0, 0, 0).Int(255).Int(0).Int(0).Int(0);
  b.Int(0).Int(0).Int(0).Str(u"2");
}

Bytes Write(CHyperLinkStyle& style) {
  wxMemoryOutputStream out;
  {
    wxSerialize ar(out);
    EXPECT_TRUE(style.Serialize(ar));
  }
  Bytes bytes(out.GetLength());
  out.CopyTo(bytes.data(), bytes.size());
  return bytes;
}

// Reads a style from the bytes with the format version; `after` reads what
// follows the record in the same archive.
bool Read(const Bytes& bytes, CHyperLinkStyle& style, int formatVersion,
          const std::function<void(wxSerialize&)>& after = nullptr) {
  wxMemoryInputStream in(bytes.data(), bytes.size());
  wxSerialize ar(in);
  const bool ok = style.Serialize(ar, formatVersion);
  if (after) after(ar);
  return ok;
}

// Every field as text, to compare styles (the record has no comparison).
std::string Describe(const CHyperLinkStyle& s) {
  auto colour = [](const wxColour& c) {
    return c.IsOk() ? std::to_string(c.Red()) + "," + std::to_string(c.Green()) + "," +
                          std::to_string(c.Blue()) + "," + std::to_string(c.Alpha())
                    : std::string("unset");
  };
  std::string out = "name=" + s.m_name.utf8_string() + "\n";
  for (int i = 0; i < kHyperLinkStateCount; ++i) {
    out += "state " + std::to_string(i) + ": " + colour(s.m_color[i]) + " bg " +
           colour(s.m_backgroundColor[i]) + " b" + std::to_string(s.m_bold[i]) + " i" +
           std::to_string(s.m_italic[i]) + " u" + std::to_string(s.m_underline[i]) + " shadow " +
           colour(s.m_shadowColor[i]) + " op" + std::to_string(s.m_shadowOpacity[i]) + " x" +
           std::to_string(s.m_shadowOffsetX[i]) + " y" + std::to_string(s.m_shadowOffsetY[i]) + " blur" +
           std::to_string(s.m_blur[i]) + "\n";
  }
  out += "css=" + std::to_string(s.m_customCss.size());
  for (const wxString& c : s.m_customCss) out += "|" + c.utf8_string();
  out += "\ntransition=" + std::to_string(s.m_transition) + " duration=" + std::to_string(s.m_duration) +
         " timing=" + std::to_string(s.m_timing) + " width=" + s.m_lineWidth.utf8_string() +
         " reverse=" + std::to_string(s.m_reverseTransition) + "\n";
  return out;
}

// A style with every field away from its default.
CHyperLinkStyle Busy() {
  CHyperLinkStyle s;
  s.m_name = wxString::FromUTF8("nav-link «Größe» 😀 |pipe|");
  for (int i = 0; i < kHyperLinkStateCount; ++i) {
    s.m_color[i] = wxColour(10 + i, 20 + i, 30 + i);
    s.m_backgroundColor[i] = i % 2 ? wxColour(200, 100 + i, 0) : wxNullColour;
    s.m_bold[i] = i % 2 == 0;
    s.m_italic[i] = i >= 2;
    s.m_underline[i] = i == 1;
    s.m_shadowColor[i] = wxColour(1, 2, 3 + i);
    s.m_shadowOpacity[i] = 100 + i;
    s.m_shadowOffsetX[i] = -5 - i;
    s.m_shadowOffsetY[i] = 7 + i;
    s.m_blur[i] = 2 * i;
  }
  s.m_customCss.Add("letter-spacing: 1px;");
  s.m_customCss.Add("");
  s.m_customCss.Add("text-transform: uppercase;\r\ncolor: red;");
  s.m_customCss.Add(wxString::FromUTF8("content: \"→\";"));
  s.m_transition = kLinkEffectDots;
  s.m_duration = 350;
  s.m_timing = 4;
  s.m_lineWidth = "3|6";
  s.m_reverseTransition = true;
  return s;
}

}  // namespace

TEST(HyperLinkStyle, Defaults) {
  const CHyperLinkStyle s;
  EXPECT_EQ(Describe(s),
            "name=\n"
            "state 0: 0,0,255,255 bg unset b0 i0 u1 shadow 0,0,0,255 op255 x0 y0 blur0\n"
            "state 1: 128,0,128,255 bg unset b0 i0 u1 shadow 0,0,0,255 op255 x0 y0 blur0\n"
            "state 2: 255,0,0,255 bg unset b0 i0 u1 shadow 0,0,0,255 op255 x0 y0 blur0\n"
            "state 3: 0,0,255,255 bg unset b0 i0 u1 shadow 0,0,0,255 op255 x0 y0 blur0\n"
            "css=0\n"
            "transition=0 duration=0 timing=0 width=2 reverse=0\n");
  // The class registry creates a default style by the class name.
  std::unique_ptr<wxObject> made(wxCreateDynamicObject("CHyperLinkStyle"));
  auto* style = dynamic_cast<CHyperLinkStyle*>(made.get());
  ASSERT_NE(style, nullptr);
  EXPECT_EQ(Describe(*style), Describe(s));
  EXPECT_EQ(HyperLinkEffectName(kLinkEffectSlideFromCenter), "Slide from Center");
  EXPECT_EQ(HyperLinkEffectName(9), "");
  EXPECT_EQ(HyperLinkTimingName(3), "ease-out");
  EXPECT_EQ(HyperLinkTimingName(-1), "");
}

TEST(HyperLinkStyle, WritesTheDocumentedLayout) {
  CHyperLinkStyle s;
  s.m_name = "n";
  ItemBuilder expected = DefaultRowsOneToFour();
  DefaultRowsFiveToSeven(expected);
  expected.Bool(false);
  EXPECT_EQ(Write(s), expected.Get());

  // A background that is not set is false, 0, 0, 0; colours lose their alpha.
  s.m_color[0] = wxColour(1, 2, 3, 40);
  s.m_backgroundColor[3] = wxColour(9, 8, 7);
  s.m_customCss.Add("a");
  ItemBuilder changed;
  changed.Str(u"n");
  changed.Colour(true, 1, 2, 3).Colour(true, 128, 0, 128).Colour(true, 255, 0, 0).Colour(true, 0, 0, 255);
  for (int i = 0; i < 3; ++i) changed.Colour(false, 0, 0, 0);
  changed.Colour(true, 9, 8, 7);
  for (int i = 0; i < 8; ++i) changed.Bool(false);
  for (int i = 0; i < 4; ++i) changed.Bool(true);
  changed.List({u"a"});
  DefaultRowsFiveToSeven(changed);
  changed.Bool(false);
  EXPECT_EQ(Write(s), changed.Get());

  // Rows 5 to 8 in their order: per state the shadow, then duration, timing,
  // effect, line width and the reversal.
  CHyperLinkStyle t;
  t.m_name = "n";
  t.m_shadowColor[2] = wxColour(1, 2, 3);
  t.m_shadowOpacity[2] = 100;
  t.m_shadowOffsetX[2] = -5;
  t.m_shadowOffsetY[2] = 7;
  t.m_blur[2] = 4;
  t.m_duration = 350;
  t.m_timing = 4;
  t.m_transition = kLinkEffectDots;
  t.m_lineWidth = "3|6";
  t.m_reverseTransition = true;
  ItemBuilder late = DefaultRowsOneToFour();
  for (int i = 0; i < 4; ++i) {
    if (i == 2)
      late.Colour(true, 1, 2, 3).Int(100).Int(-5).Int(7).Int(4);
    else
      late.Colour(true, 0, 0, 0).Int(255).Int(0).Int(0).Int(0);
  }
  late.Int(350).Int(4).Int(8).Str(u"3|6").Bool(true);
  EXPECT_EQ(Write(t), late.Get());
}

TEST(HyperLinkStyle, RoundTripsByteForByte) {
  CHyperLinkStyle busy = Busy();
  CHyperLinkStyle plain;
  for (CHyperLinkStyle* source : {&busy, &plain}) {
    const Bytes bytes = Write(*source);
    CHyperLinkStyle back;
    ASSERT_TRUE(Read(bytes, back, 1310));
    EXPECT_EQ(Describe(back), Describe(*source));
    EXPECT_EQ(Write(back), bytes);
  }
  // The text colour read back is opaque whatever alpha it had.
  CHyperLinkStyle translucent;
  translucent.m_color[2] = wxColour(50, 60, 70, 10);
  CHyperLinkStyle back;
  ASSERT_TRUE(Read(Write(translucent), back, 1310));
  EXPECT_EQ(back.m_color[2], wxColour(50, 60, 70, 255));
  EXPECT_FALSE(back.m_backgroundColor[2].IsOk());
}

TEST(HyperLinkStyle, ShortCustomCssListsSurvive) {
  for (size_t n = 1; n <= 3; ++n) {
    CHyperLinkStyle s;
    for (size_t i = 0; i < n; ++i) s.m_customCss.Add(wxString::Format("rule %d;", static_cast<int>(i)));
    CHyperLinkStyle back;
    ASSERT_TRUE(Read(Write(s), back, 1310));
    EXPECT_EQ(back.m_customCss, s.m_customCss) << n;
  }
}

TEST(HyperLinkStyle, OlderFormatVersionsReadFewerRows) {
  const int32_t kSentinel = 0x5EED;
  // Version 399: rows 1 to 4 only; the rest keeps its defaults.
  {
    ItemBuilder v399 = DefaultRowsOneToFour();
    v399.Int(kSentinel);
    CHyperLinkStyle s = Busy();
    s.m_name = "old";
    CHyperLinkStyle fresh;
    int next = 0;
    ASSERT_TRUE(Read(v399.Get(), fresh, 399, [&](wxSerialize& ar) { EXPECT_TRUE(ar.ReadInt(next)); }));
    EXPECT_EQ(next, kSentinel);  // the reader stopped exactly after row 4
    CHyperLinkStyle expected;
    expected.m_name = "n";
    EXPECT_EQ(Describe(fresh), Describe(expected));
  }
  // Versions 400 to 479: everything but the reversal.
  for (int version : {400, 479}) {
    CHyperLinkStyle busy = Busy();
    const Bytes full = Write(busy);
    Bytes v400(full.begin(), full.end() - 2);  // drop the last 'b' item
    ItemBuilder sentinel;
    const Bytes& tail = sentinel.Int(kSentinel).Get();
    v400.insert(v400.end(), tail.begin() + 8, tail.end());
    CHyperLinkStyle fresh;
    int next = 0;
    ASSERT_TRUE(Read(v400, fresh, version, [&](wxSerialize& ar) { EXPECT_TRUE(ar.ReadInt(next)); }));
    EXPECT_EQ(next, kSentinel) << version;
    busy.m_reverseTransition = false;
    EXPECT_EQ(Describe(fresh), Describe(busy)) << version;
  }
  // 480 and later read the reversal.
  CHyperLinkStyle busy = Busy();
  CHyperLinkStyle fresh;
  ASSERT_TRUE(Read(Write(busy), fresh, 480));
  EXPECT_TRUE(fresh.m_reverseTransition);
}

TEST(HyperLinkStyle, AnObjectMarkerEndsTheReadAndTheFieldsAfterItKeepTheirValues) {
  // A marker where the first bold flag should be fails the read without an
  // archive error: the record fails, the name and the colours before it are
  // read, and every field after it keeps its value (the shadow colours too,
  // which the colour record alone would turn into the null colour).
  wxLogNull quiet;
  ItemBuilder items;
  items.Str(u"links");
  for (int i = 0; i < 2 * kHyperLinkStateCount; ++i) items.Colour(true, i, 2 * i, 3 * i);
  Bytes bytes = items.Get();
  bytes.push_back('<');
  CHyperLinkStyle s;
  EXPECT_FALSE(Read(bytes, s, 1310));
  CHyperLinkStyle expected;
  expected.m_name = "links";
  for (int i = 0; i < kHyperLinkStateCount; ++i) {
    expected.m_color[i] = wxColour(i, 2 * i, 3 * i);
    const int j = kHyperLinkStateCount + i;
    expected.m_backgroundColor[i] = wxColour(j, 2 * j, 3 * j);
  }
  EXPECT_EQ(Describe(s), Describe(expected));
}

TEST(HyperLinkStyle, CutRecordsFailCleanlyAndKeepDefaults) {
  wxLogNull quiet;
  CHyperLinkStyle busy = Busy();
  const Bytes full = Write(busy);
  const std::string whole = Describe(busy);
  const std::string defaults = Describe(CHyperLinkStyle());
  // Cut after every byte: the read fails, nothing crashes, and the style
  // stays usable: it writes a complete record again.
  for (size_t cut = 8; cut < full.size(); ++cut) {
    const Bytes part(full.begin(), full.begin() + cut);
    CHyperLinkStyle s;
    EXPECT_FALSE(Read(part, s, 1310)) << cut;
    const Bytes again = Write(s);
    CHyperLinkStyle back;
    ASSERT_TRUE(Read(again, back, 1310)) << cut;
    EXPECT_EQ(Describe(back), Describe(s)) << cut;
  }
  // Cut inside the shadow rows: the first four rows are read, the rest are
  // the defaults (the text colours after the cut included).
  {
    // Row 5 starts where a version-399 read of the record first succeeds.
    const Bytes& head = full;
    CHyperLinkStyle parsed;
    size_t row5 = 0;
    for (size_t cut = 8; cut <= head.size(); ++cut) {
      const Bytes part(head.begin(), head.begin() + cut);
      CHyperLinkStyle probe;
      if (Read(part, probe, 399)) {
        row5 = cut;
        break;
      }
    }
    ASSERT_GT(row5, 0u);
    const Bytes part(head.begin(), head.begin() + row5 + 5);  // inside the first shadow colour
    EXPECT_FALSE(Read(part, parsed, 1310));
    CHyperLinkStyle expected = busy;
    for (int i = 0; i < kHyperLinkStateCount; ++i) {
      expected.m_shadowColor[i] = wxColour(0, 0, 0);
      expected.m_shadowOpacity[i] = 255;
      expected.m_shadowOffsetX[i] = 0;
      expected.m_shadowOffsetY[i] = 0;
      expected.m_blur[i] = 0;
    }
    expected.m_transition = 0;
    expected.m_duration = 0;
    expected.m_timing = 0;
    expected.m_lineWidth = "2";
    expected.m_reverseTransition = false;
    EXPECT_EQ(Describe(parsed), Describe(expected));
  }
  // A cut inside the first text colour keeps the default colours.
  {
    CHyperLinkStyle s;
    ItemBuilder b;
    b.Str(u"x").Bool(true);
    Bytes part = b.Get();
    part.push_back('c');
    EXPECT_FALSE(Read(part, s, 1310));
    EXPECT_EQ(s.m_name, "x");
    EXPECT_EQ(s.m_color[0], wxColour(0, 0, 255));
    EXPECT_EQ(Describe(s).substr(Describe(s).find('\n')), defaults.substr(defaults.find('\n')));
  }
  EXPECT_NE(whole, defaults);
}

TEST(HyperLinkStyle, WrongItemsStopTheRead) {
  wxLogNull quiet;
  // An int where the name belongs: nothing is read, everything stays default.
  ItemBuilder b;
  b.Int(7);
  CHyperLinkStyle s;
  EXPECT_FALSE(Read(b.Get(), s, 1310));
  EXPECT_EQ(Describe(s), Describe(CHyperLinkStyle()));
  // A string list whose count claims more than the input holds.
  ItemBuilder head = DefaultRowsOneToFour();
  Bytes bytes = head.Get();
  bytes.resize(bytes.size() - 4);  // the empty list's count
  for (unsigned char c : {0x7F, 0xFF, 0xFF, 0xFF}) bytes.push_back(c);
  CHyperLinkStyle t;
  EXPECT_FALSE(Read(bytes, t, 1310));
  EXPECT_TRUE(t.m_customCss.empty());
  EXPECT_EQ(t.m_lineWidth, "2");
}

TEST(HyperLinkStyle, CopiesAreIndependent) {
  CHyperLinkStyle source = Busy();
  CHyperLinkStyle copy(source);
  EXPECT_EQ(Describe(copy), Describe(source));
  EXPECT_EQ(copy.m_name, source.m_name);  // the caller renames copies
  copy.m_customCss[0] = "changed";
  copy.m_name = "other";
  EXPECT_EQ(source.m_customCss[0], "letter-spacing: 1px;");
  EXPECT_NE(source.m_name, "other");

  CHyperLinkStyle assigned;
  assigned = source;
  EXPECT_EQ(Describe(assigned), Describe(source));
  CHyperLinkStyle& self = assigned;
  assigned = self;
  EXPECT_EQ(Describe(assigned), Describe(source));
  EXPECT_EQ(Write(assigned), Write(source));
}
