// The page-object record: its layout against a hand encoder written from the
// table in docs/file-format.md ("Page-object record"), the reading of older
// format versions, round trips, damaged input, and clones that store
// byte-identical to their source.
//
// The encoder lays down the object's own items itself. The embedded records
// (style, easy breakpoint, divider fills, event, transition and animation
// lists) have layouts of their own, tested with their classes; here their
// bytes come from their own writers on a separate archive, so what is checked
// is the object's field order and where each embedded record sits.

#include "core/LoomObject.h"

#include "support/ArchiveEncoder.h"
#include "support/WrittenBytes.h"

#include <gtest/gtest.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "util/Serialize.h"

inline void PrintTo(const wxString& s, std::ostream* os) { *os << '"' << s.utf8_string() << '"'; }

namespace {

using loomtest::SameBytes;
using loomtest::StreamBytes;

using Bytes = std::vector<unsigned char>;

// Bytes of a write archive after its 8-byte preamble.
Bytes WrittenItems(const std::function<void(wxSerialize&)>& fill) {
  wxMemoryOutputStream out;
  {
    wxSerialize ar(out);
    fill(ar);
    EXPECT_TRUE(ar.IsOk());
  }
  Bytes b = StreamBytes(out);
  return Bytes(b.begin() + 8, b.end());
}

// The bytes a reader of the given format version takes of a record written in
// the newest layout (older layouts of these records are prefixes of it).
Bytes PrefixReadAt(const Bytes& items, int version, const std::function<bool(wxSerialize&)>& read) {
  Bytes stream = {0, 0, 0, 0, 0, 0, 0, 1};
  stream.insert(stream.end(), items.begin(), items.end());
  wxMemoryInputStream in(stream.data(), stream.size());
  wxSerialize ar(in);
  ar.SetFormatVersion(version);
  EXPECT_TRUE(read(ar));
  const size_t used = static_cast<size_t>(in.TellI()) - 8;
  return Bytes(items.begin(), items.begin() + used);
}

using Encoder = loomtest::ArchiveEncoder;

// An object with a distinct, non-default value in every stored field.
void Populate(CLoomObject& o) {
  o.m_id = 17;
  o.m_parentId = 25003;
  o.m_secondId = 4;
  o.m_hostObjectId = 9;
  o.m_name = wxString::FromUTF8("Text\xC3\xA9\xF0\x9F\x98\x80");
  o.m_rect = wxRect(-12, 34, 560, 78);
  o.m_rectFlag = false;
  o.m_visible = false;
  o.m_locked = true;
  o.m_rotation = -45;
  o.m_opacity = 63;
  o.m_alignment = 2;
  o.m_secondaryAlignment = 3;
  o.m_afterAlignments = 7;
  o.m_className = "headline";
  o.m_borderStyle = 4;
  o.m_borderStyleExtra = 11;
  o.m_borderWidth = 3;
  o.m_borderRadius = 9;
  for (int i = 0; i < 4; ++i) o.m_sideValues[i] = 100 + i;
  o.m_bold = true;
  o.m_italic = false;
  o.m_underline = true;
  o.m_formatFlags[0] = 1;
  o.m_formatFlags[1] = 200;
  o.m_beforeTextTransform = 5;
  o.m_textTransform = 2;
  o.m_afterTextTransform = -6;
  o.m_linkUrl = "https://example.com/a?b=1";
  o.m_linkTarget = "_blank";
  o.m_linkTitle = "Example";
  o.m_linkMode = 3;
  o.m_style.fontName = "Verdana";
  o.m_style.fontSize = 21;
  // Font sizes below 1 read back as 10 (the style record's rule), so a
  // byte-exact round trip needs real sizes in both font slots.
  o.m_style.secondFontSize = 11;
  o.m_style.textColour[0] = wxColour(10, 20, 30);
  o.m_style.backgroundColour[1] = wxColour(40, 50, 60);
  o.m_style.flexBasis = "25%";
  o.m_style.padding = {1, 2, 3, 4};
  CEventEx event;
  event.m_event = "onclick";
  event.m_target = "Panel";
  event.m_action = 3;
  o.m_events = {event, CEventEx()};
  o.m_beforeTagCode = "<!-- before -->";
  o.m_insideTagCode = "data-x=\"1\"";
  o.m_afterTagCode = "<?php echo 1; ?>";
  o.m_customStyle = "color:red;";
  o.m_noTagAttributes = true;
  o.m_elementIdFlag = true;
  o.m_graphicShadowX = 4;
  o.m_graphicShadowY = -5;
  o.m_graphicShadowOpacity = 77;
  o.m_graphicShadowColour = wxColour(1, 2, 3);
  o.m_sizeMode = 0;
  o.m_maxWidth = 1200;
  o.m_sizeModeValues[0] = 64;
  o.m_sizeModeValues[1] = 48;
  o.m_sizeModeValues[2] = 5;
  CCondition condition;
  condition.m_condition = "range";
  condition.m_action = 4;
  condition.m_target = "Total";
  condition.m_expression = "[a]+[b]";
  condition.m_value = "1|10";
  o.m_conditions = {condition};
  o.m_breakpointEasy.breakpoint = "480";
  o.m_breakpointEasy.fontSize = 12;
  o.m_breakpointEasy.paddings = "1|2|3|4";
  o.m_options[0] = 0;
  o.m_options[1] = 0;
  o.m_options[2] = 1;
  o.m_options[3] = 1;
  o.m_useTheme = true;
  o.m_syncTarget = "Other";
  o.m_syncMode = 2;
  o.m_dividerName[0] = "wave-animated";
  o.m_dividerName[1] = "curve";
  o.m_dividerArrangement[1] = 1;
  o.m_dividerFlipH[0] = true;
  o.m_dividerFlipV[1] = false;
  o.m_dividerWidth[0] = 150;
  o.m_dividerShowOnScroll[1] = true;
  o.m_dividerSide[0] = true;
  o.m_dividerFill[0].colour = wxColour(9, 8, 7);
  o.m_dividerFill[1].gradientName = "Sunset";
  o.m_dividerHeight[0] = 80;
  o.m_dividerHeight[1] = 20;
  o.m_dividerOffset[0] = "10px";
  o.m_dividerOffset[1] = "-5";
  o.m_loginVisibility = 3;
  o.m_loginRoles = "admin|editor";
  o.m_modifiedSincePublish[0] = true;
  o.m_modifiedSincePublish[1] = false;
  o.m_auxiliaryFlag = true;
  o.m_mouseTrackSpeed = -3;
  o.m_tiltAngle = 15;
  o.m_assetFolder = "assets/hero";
  CTransition transition;
  transition.m_trigger = kTriggerScroll;
  o.m_transitions = {transition};
  CAnimation animation;
  animation.m_name = "fadeIn";
  o.m_animations = {animation};
}

// The record as the documented table lays it down for a reader of the given
// format version; the thresholds are the table's numbers.
Bytes Encode(CLoomObject& o, int version) {
  auto has = [version](int threshold) { return version >= threshold; };
  Encoder e;
  e.b.push_back('<');
  e.Int(o.m_id);
  e.Int(o.m_parentId);
  e.Int(o.m_secondId);
  e.Str(o.m_name);
  e.Int(o.m_rect.x);
  e.Int(o.m_rect.y);
  e.Int(o.m_rect.width);
  e.Int(o.m_rect.height);
  e.Bool(o.m_rectFlag);
  e.Bool(o.m_visible);
  e.Bool(o.m_locked);
  e.Int(o.m_rotation);
  e.Int(o.m_opacity);
  e.Int(o.m_alignment);
  e.Int(o.m_secondaryAlignment);
  e.Int(o.m_afterAlignments);
  e.Str(o.m_className);
  e.Int(o.m_borderStyle);
  e.Int(o.m_borderStyleExtra);
  e.Int(o.m_borderWidth);
  e.Int(o.m_borderRadius);
  for (int v : o.m_sideValues) e.Int(v);
  e.Bool(o.m_bold);
  e.Bool(o.m_italic);
  e.Bool(o.m_underline);
  e.Byte(o.m_formatFlags[0]);
  e.Byte(o.m_formatFlags[1]);
  e.Int(o.m_beforeTextTransform);
  e.Int(o.m_textTransform);
  e.Int(o.m_afterTextTransform);
  e.Str(o.m_linkUrl);
  e.Str(o.m_linkTarget);
  e.Str(o.m_linkTitle);
  e.Int(o.m_linkMode);
  const Bytes style = WrittenItems([&](wxSerialize& ar) { o.m_style.Serialize(ar); });
  e.Raw(PrefixReadAt(style, version, [](wxSerialize& ar) {
    CLoomStyle s;
    return s.Serialize(ar);
  }));
  // Events: only the empty list below the newest version (older event
  // layouts are not prefixes of a list).
  if (version >= 290) {
    e.Raw(WrittenItems([&](wxSerialize& ar) { SerializeEventList(ar, o.m_events); }));
  } else {
    e.Int(0);
  }
  if (has(200)) {
    e.Str(o.m_beforeTagCode);
    e.Str(o.m_insideTagCode);
    e.Str(o.m_afterTagCode);
    e.Str(o.m_customStyle);
    e.Bool(o.m_noTagAttributes);
    e.Bool(o.m_elementIdFlag);
  }
  if (has(380)) {
    e.Int(o.m_graphicShadowX);
    e.Int(o.m_graphicShadowY);
    e.Int(o.m_graphicShadowOpacity);
    e.Colour(o.m_graphicShadowColour);
  }
  if (has(400)) {
    e.Int(o.m_sizeMode);
    e.Int(o.m_maxWidth);
    for (int v : o.m_sizeModeValues) e.Int(v);
  }
  if (has(480)) {
    e.Int(static_cast<int>(o.m_conditions.size()));
    for (const CCondition& c : o.m_conditions) {
      e.Str(c.m_condition);
      e.Int(c.m_action);
      e.Str(c.m_target);
      e.Str(c.m_expression);
      e.Str(c.m_value);
    }
  }
  if (has(580)) {
    for (unsigned char v : o.m_options) e.Byte(v);
    e.Bool(o.m_useTheme);
  }
  if (has(680)) {
    e.Str(o.m_syncTarget);
    e.Int(o.m_syncMode);
    e.Int(o.m_hostObjectId);
  }
  if (has(810)) {
    for (int d = 0; d < 2; ++d) {
      e.Str(o.m_dividerName[d]);
      e.Int(o.m_dividerArrangement[d]);
      e.Bool(o.m_dividerFlipH[d]);
      e.Bool(o.m_dividerFlipV[d]);
      e.Int(o.m_dividerWidth[d]);
      e.Bool(o.m_dividerShowOnScroll[d]);
      e.Bool(o.m_dividerSide[d]);
      e.Raw(WrittenItems([&](wxSerialize& ar) { o.m_dividerFill[d].Serialize(ar); }));
      e.Int(o.m_dividerHeight[d]);
    }
  }
  if (has(880)) {
    e.Str(o.m_dividerOffset[0]);
    e.Str(o.m_dividerOffset[1]);
  }
  if (has(980)) {
    e.Int(o.m_loginVisibility);
    e.Str(o.m_loginRoles);
  }
  if (has(1100)) {
    e.Bool(o.m_modifiedSincePublish[0]);
    e.Bool(o.m_modifiedSincePublish[1]);
    e.Bool(o.m_auxiliaryFlag);
  }
  if (has(1200)) {
    e.Int(o.m_mouseTrackSpeed);
    e.Int(o.m_tiltAngle);
  }
  if (has(1300)) e.Str(o.m_assetFolder);
  if (has(290)) {
    e.Raw(WrittenItems([&](wxSerialize& ar) { SerializeTransitionList(ar, o.m_transitions); }));
    e.Raw(WrittenItems([&](wxSerialize& ar) { SerializeAnimationList(ar, o.m_animations); }));
  }
  if (has(1280)) e.Raw(WrittenItems([&](wxSerialize& ar) { o.m_breakpointEasy.Serialize(ar); }));
  e.b.push_back('>');
  return e.b;
}

// Equal byte strings, or the offset of the first difference.
Bytes Store(CLoomObject& o) {
  wxMemoryOutputStream out;
  {
    wxSerialize ar(out);
    EXPECT_TRUE(o.Serialize(ar));
  }
  return StreamBytes(out);
}

// Reads a record (plus whatever follows) at a format version.
bool Load(CLoomObject& o, const Bytes& bytes, int version, size_t length = SIZE_MAX) {
  wxMemoryInputStream in(bytes.data(), std::min(length, bytes.size()));
  wxSerialize ar(in);
  ar.SetFormatVersion(version);
  return o.Serialize(ar);
}

TEST(ObjectRecord, LayoutMatchesTheDocumentedTable) {
  CLoomObject o;
  Populate(o);
  const Bytes written = Store(o);
  const Bytes expected = Encode(o, kFormatVersionCurrent);
  EXPECT_TRUE(SameBytes(written, expected));

  // A default object too.
  CLoomObject fresh;
  EXPECT_TRUE(SameBytes(Store(fresh), Encode(fresh, kFormatVersionCurrent)));
}

TEST(ObjectRecord, RoundTripIsByteForByte) {
  CLoomObject o;
  Populate(o);
  const Bytes first = Store(o);
  CLoomObject back;
  ASSERT_TRUE(Load(back, first, kFormatVersionCurrent));
  EXPECT_TRUE(SameBytes(Store(back), first));
  EXPECT_EQ(back.m_name, o.m_name);
  EXPECT_EQ(back.m_rect, o.m_rect);
  EXPECT_EQ(back.m_conditions.size(), 1u);
  EXPECT_EQ(back.m_conditions[0], o.m_conditions[0]);
  EXPECT_EQ(back.m_events.size(), 2u);
  EXPECT_EQ(back.m_afterTagCode, "<?php echo 1; ?>");

  // Reading into an object that already holds lists replaces them.
  ASSERT_TRUE(Load(back, first, kFormatVersionCurrent));
  EXPECT_EQ(back.m_conditions.size(), 1u);
  EXPECT_EQ(back.m_events.size(), 2u);
  EXPECT_TRUE(SameBytes(Store(back), first));
}

TEST(ObjectRecord, OlderVersionsReadTheirOwnLayout) {
  // Every threshold of the table, with the version on each side of it.
  const int versions[] = {100, 199, 200, 289, 290, 379, 380,  399,  400,  479,  480,  579,  580,  679,  680,
                          809, 810, 879, 880, 979, 980, 1099, 1100, 1199, 1200, 1279, 1280, 1299, 1300, 1310};
  for (int version : versions) {
    SCOPED_TRACE(version);
    CLoomObject source;
    Populate(source);
    if (version < 290) source.m_events.clear();
    Bytes bytes = Encode(source, version);
    // A sentinel after the record shows the reader stopped exactly at its end.
    Encoder tail;
    tail.Int(0x5EA1);
    bytes.insert(bytes.end(), tail.b.begin() + 8, tail.b.end());

    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxSerialize ar(in);
    ar.SetFormatVersion(version);
    CLoomObject o;
    ASSERT_TRUE(o.Serialize(ar));
    int sentinel = 0;
    ASSERT_TRUE(ar.ReadInt(sentinel));
    EXPECT_EQ(sentinel, 0x5EA1);

    const CLoomObject defaults;
    EXPECT_EQ(o.m_id, 17);
    EXPECT_EQ(o.m_name, source.m_name);
    EXPECT_EQ(o.m_linkMode, 3);
    EXPECT_EQ(o.m_style.fontName, "Verdana");
    EXPECT_EQ(o.m_customStyle, version >= 200 ? source.m_customStyle : defaults.m_customStyle);
    EXPECT_EQ(o.m_transitions.size(), version >= 290 ? 1u : 0u);
    EXPECT_EQ(o.m_graphicShadowOpacity, version >= 380 ? 77 : 50);
    EXPECT_EQ(o.m_maxWidth, version >= 400 ? 1200 : 800);
    EXPECT_EQ(o.m_conditions.size(), version >= 480 ? 1u : 0u);
    EXPECT_EQ(o.m_breakpointEasy.breakpoint, version >= 1280 ? "480" : "");
    EXPECT_EQ(o.m_breakpointEasy.fontSize, version >= 1280 ? 12 : -1);
    EXPECT_EQ(o.m_useTheme, version >= 580);
    EXPECT_EQ(o.m_syncTarget, version >= 680 ? "Other" : "");
    EXPECT_EQ(o.m_dividerHeight[0], version >= 810 ? 80 : 50);
    EXPECT_EQ(o.m_dividerOffset[0], version >= 880 ? "10px" : "0");
    EXPECT_EQ(o.m_loginVisibility, version >= 980 ? 3 : 0);
    EXPECT_EQ(o.m_auxiliaryFlag, version >= 1100);
    EXPECT_EQ(o.m_tiltAngle, version >= 1200 ? 15 : 0);
    EXPECT_EQ(o.m_assetFolder, version >= 1300 ? "assets/hero" : "");
  }
}

TEST(ObjectRecord, NewerBaseFieldsAreSkipped) {
  // A record from a newer writer with one more base item before the end
  // marker: this reader passes over it and stays in step.
  CLoomObject source;
  Populate(source);
  Bytes bytes = Encode(source, kFormatVersionCurrent);
  bytes.pop_back();
  Encoder extra;
  extra.Str("from the future");
  extra.Int(42);
  bytes.insert(bytes.end(), extra.b.begin() + 8, extra.b.end());
  bytes.push_back('>');
  Encoder tail;
  tail.Int(7);
  bytes.insert(bytes.end(), tail.b.begin() + 8, tail.b.end());

  wxMemoryInputStream in(bytes.data(), bytes.size());
  wxSerialize ar(in);
  CLoomObject o;
  ASSERT_TRUE(o.Serialize(ar));
  int after = 0;
  ASSERT_TRUE(ar.ReadInt(after));
  EXPECT_EQ(after, 7);
  EXPECT_EQ(o.m_assetFolder, "assets/hero");
}

TEST(ObjectRecord, DamagedInputFailsCleanly) {
  wxLogNull quiet;
  CLoomObject source;
  Populate(source);
  const Bytes whole = Store(source);
  // Cut at every byte: the read fails, nothing crashes, and the object stays
  // usable: it stores a whole record, reads it back and clones.
  for (size_t cut = 8; cut < whole.size(); ++cut) {
    CLoomObject o;
    ASSERT_FALSE(Load(o, whole, kFormatVersionCurrent, cut)) << cut;
    const Bytes again = Store(o);
    CLoomObject check;
    ASSERT_TRUE(Load(check, again, kFormatVersionCurrent)) << cut;
    std::unique_ptr<CLoomObject> clone(o.Clone(nullptr, nullptr));
    ASSERT_TRUE(clone);
    EXPECT_TRUE(SameBytes(Store(*clone), again)) << cut;
  }
  // An end marker in place of a field (a record of a different class, or
  // damage): the read fails without an archive error.
  {
    Encoder e;
    e.b.push_back('<');
    e.Int(1);
    e.Int(-1);
    e.b.push_back('>');
    wxMemoryInputStream in(e.b.data(), e.b.size());
    wxSerialize ar(in);
    CLoomObject o;
    EXPECT_FALSE(o.Serialize(ar));
    EXPECT_EQ(o.m_id, 1);
    EXPECT_EQ(o.m_name, "");
  }
  // A huge condition count with one record behind it.
  {
    Bytes bytes = Encode(source, 480);
    CLoomObject probe;
    Populate(probe);
    probe.m_conditions.clear();
    // Find the count by encoding the same record with no conditions: the
    // first difference is the count.
    const Bytes none = Encode(probe, 480);
    size_t at = 0;
    while (at < none.size() && none[at] == bytes[at]) ++at;
    ASSERT_LT(at, none.size());
    // The count item ('i', size 4, four bytes) ends at the first difference.
    ASSERT_GE(at, 5u);
    const size_t countStart = at - 5;
    ASSERT_EQ(bytes[countStart], 'i');
    bytes[countStart + 2] = 0x7F;
    CLoomObject o;
    EXPECT_FALSE(Load(o, bytes, 480));
    EXPECT_LE(o.m_conditions.size(), 1u);
  }
}

TEST(ObjectRecord, CloneStoresByteIdentical) {
  CLoomObject source;
  Populate(source);
  std::unique_ptr<CLoomObject> clone(source.Clone(nullptr, nullptr));
  ASSERT_TRUE(clone);
  EXPECT_STREQ(clone->GetClassInfo()->GetClassName(), wxT("CLoomObject"));
  EXPECT_TRUE(SameBytes(Store(*clone), Store(source)));
  // The copy is deep: changing the clone leaves the source.
  clone->m_conditions[0].m_target = "Changed";
  clone->m_style.textColour[0] = wxColour(99, 99, 99);
  EXPECT_EQ(source.m_conditions[0].m_target, "Total");
  EXPECT_EQ(source.m_style.textColour[0], wxColour(10, 20, 30));

  CLoomObject fresh;
  std::unique_ptr<CLoomObject> freshClone(fresh.Clone(nullptr, nullptr));
  EXPECT_TRUE(SameBytes(Store(*freshClone), Store(fresh)));
}

TEST(ObjectRecord, CloneKeepsSpacingThatIsNotSet) {
  // The style's own assignment keeps the target's padding and margin where
  // the source's are not set; the clone must still carry "not set".
  CLoomObject source;
  Populate(source);
  source.m_style.padding.fill(CLoomStyle::kNotSet);
  source.m_style.margin.fill(CLoomStyle::kNotSet);
  std::unique_ptr<CLoomObject> clone(source.Clone(nullptr, nullptr));
  ASSERT_TRUE(clone);
  EXPECT_EQ(clone->m_style.padding, source.m_style.padding);
  EXPECT_EQ(clone->m_style.margin, source.m_style.margin);
  EXPECT_TRUE(SameBytes(Store(*clone), Store(source)));
}

}  // namespace
