// The clip-art record: its archive layout byte for byte, copying, and damaged
// input.
#include "records/ClipArt.h"

#include "util/Serialize.h"

#include <gtest/gtest.h>
#include <wx/mstream.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// --- An independent encoder of the archive layout ------------------------------
// Stream header: empty header string and version 1; then tagged big-endian
// items (docs/file-format.md, "Binary archive").

void Be32(Bytes& b, std::uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<unsigned char>(v >> s));
}
Bytes Header() { return {0, 0, 0, 0, 0, 0, 0, 1}; }
void Int(Bytes& b, std::int32_t v) {
  b.push_back('i');
  b.push_back(4);
  Be32(b, static_cast<std::uint32_t>(v));
}
void IntPair(Bytes& b, std::int32_t x, std::int32_t y) {
  b.push_back('I');
  b.push_back(4);
  Be32(b, static_cast<std::uint32_t>(x));
  Be32(b, static_cast<std::uint32_t>(y));
}
void Str(Bytes& b, const std::u16string& s) {
  b.push_back('s');
  Be32(b, static_cast<std::uint32_t>(s.size()));
  for (char16_t u : s) {
    b.push_back(static_cast<unsigned char>(u >> 8));
    b.push_back(static_cast<unsigned char>(u & 0xFF));
  }
}

Bytes Write(CClipArt& clip, bool* ok = nullptr) {
  wxMemoryOutputStream out;
  {
    wxSerialize ar(out);
    const bool r = clip.Serialize(ar);
    if (ok) *ok = r;
  }
  Bytes bytes(out.GetSize());
  out.CopyTo(bytes.data(), bytes.size());
  return bytes;
}

// Reads one record; `after` receives an int item that follows it, when asked.
bool Read(const Bytes& bytes, CClipArt& clip, int* after = nullptr) {
  wxMemoryInputStream in(bytes.data(), bytes.size());
  wxSerialize ar(in);
  const bool ok = clip.Serialize(ar);
  if (after) ar.ReadInt(*after);
  return ok;
}

// The record keeps its invariant and stays usable.
void ExpectConsistent(const CClipArt& clip) {
  EXPECT_GE(clip.GetCount(), 0);
  EXPECT_EQ(clip.GetPoints().size(), static_cast<size_t>(clip.GetCount()));
  EXPECT_EQ(clip.GetTypes().size(), static_cast<size_t>(clip.GetCount()));
  CClipArt copy(clip);
  EXPECT_EQ(copy, clip);
}

CClipArt Glyph() {
  CClipArt c;
  c.SetCategory("Font Awesome");
  c.SetCode(137);
  c.AddPoint(wxPoint(0, 1000), 0);
  c.AddPoint(wxPoint(500, -3), 2);
  c.AddPoint(wxPoint(1000, 1000), 2);
  c.AddPoint(wxPoint(250, 250), 3);
  c.AddPoint(wxPoint(750, 250), 3);
  c.AddPoint(wxPoint(-2147483647 - 1, 2147483647), 3);
  c.AddPoint(wxPoint(0, 0), 9);
  c.SetName(wxString::FromUTF8("n\xC3\xA4me \xF0\x9F\x98\x80"));
  return c;
}

TEST(ClipArt, NewRecordLayout) {
  CClipArt clip;
  EXPECT_EQ(clip.GetCategory(), "Wingdings");
  EXPECT_EQ(clip.GetCode(), 0);
  EXPECT_EQ(clip.GetCount(), 0);
  EXPECT_TRUE(clip.GetName().empty());

  Bytes expected = Header();
  Str(expected, u"Wingdings");
  Int(expected, 0);
  Int(expected, 0);
  Str(expected, u"");
  bool ok = false;
  EXPECT_EQ(Write(clip, &ok), expected);
  EXPECT_TRUE(ok);

  CClipArt back = Glyph();
  EXPECT_TRUE(Read(expected, back));
  EXPECT_EQ(back, CClipArt());
}

TEST(ClipArt, ShapeSetRecordsHaveNoPoints) {
  for (const char* category : {"Blobs", "Shapes"}) {
    CClipArt clip;
    clip.SetCategory(category);
    clip.SetCode(29);
    Bytes expected = Header();
    Str(expected, std::u16string(category, category + std::char_traits<char>::length(category)));
    Int(expected, 29);
    Int(expected, 0);
    Str(expected, u"");
    EXPECT_EQ(Write(clip), expected) << category;
  }
}

TEST(ClipArt, PointsLayoutAndRoundTrip) {
  CClipArt clip;
  clip.SetCategory("Material Icons");
  clip.SetCode(5);
  clip.AddPoint(wxPoint(1, 2), 0);
  clip.AddPoint(wxPoint(-3, 1000), 1);
  clip.AddPoint(wxPoint(999, 0), 7);
  clip.SetName("x");
  Bytes expected = Header();
  Str(expected, u"Material Icons");
  Int(expected, 5);
  Int(expected, 3);
  IntPair(expected, 1, 2);
  Int(expected, 0);
  IntPair(expected, -3, 1000);
  Int(expected, 1);
  IntPair(expected, 999, 0);
  Int(expected, 7);
  Str(expected, u"x");
  EXPECT_EQ(Write(clip), expected);

  // Every record reads what it wrote, byte for byte.
  for (CClipArt source : {clip, Glyph(), CClipArt()}) {
    const Bytes first = Write(source);
    CClipArt back;
    ASSERT_TRUE(Read(first, back));
    EXPECT_EQ(back, source);
    EXPECT_EQ(Write(back), first);
  }
  // A character beyond the 16-bit range is written as a surrogate pair.
  CClipArt g = Glyph();
  const Bytes bytes = Write(g);
  const Bytes tail(bytes.end() - 14, bytes.end());
  const Bytes name = {0x00, 'n', 0x00, 0xE4, 0x00, 'm', 0x00, 'e', 0x00, ' ', 0xD8, 0x3D, 0xDE, 0x00};
  EXPECT_EQ(tail, name);
}

TEST(ClipArt, EmbeddedInAHolderRecord) {
  // Holders read on after the record; the next item must be in step.
  CClipArt g = Glyph();
  wxMemoryOutputStream out;
  {
    wxSerialize ar(out);
    ASSERT_TRUE(g.Serialize(ar));
    ar.WriteInt(4242);
  }
  Bytes bytes(out.GetSize());
  out.CopyTo(bytes.data(), bytes.size());
  CClipArt back;
  int after = 0;
  EXPECT_TRUE(Read(bytes, back, &after));
  EXPECT_EQ(after, 4242);
  EXPECT_EQ(back, g);
}

TEST(ClipArt, CopyClearAndAssign) {
  const CClipArt source = Glyph();
  CClipArt copy(source);
  EXPECT_EQ(copy, source);
  copy.SetPoint(1, wxPoint(7, 7));
  copy.SetType(1, 1);
  EXPECT_EQ(source.GetPoint(1), wxPoint(500, -3));
  EXPECT_EQ(source.GetType(1), 2);

  CClipArt assigned;
  assigned = source;
  EXPECT_EQ(assigned, source);
  CClipArt& self = assigned;
  assigned = self;
  EXPECT_EQ(assigned, source);
  assigned.Copy(assigned);
  EXPECT_EQ(assigned, source);

  // Copying a record without points frees the target's points.
  CClipArt empty;
  empty.SetCategory("Shapes");
  assigned = empty;
  EXPECT_EQ(assigned, empty);
  EXPECT_EQ(assigned.GetCount(), 0);

  CClipArt cleared = Glyph();
  cleared.Clear();
  EXPECT_EQ(cleared.GetCount(), 0);
  EXPECT_TRUE(cleared.GetPoints().empty());
  EXPECT_EQ(cleared.GetCategory(), "Font Awesome");
  EXPECT_EQ(cleared.GetCode(), 137);
  EXPECT_EQ(cleared.GetName(), source.GetName());

  EXPECT_FALSE(cleared.SetOutline({wxPoint(1, 1)}, {}));
  EXPECT_EQ(cleared.GetCount(), 0);
  EXPECT_TRUE(cleared.SetOutline({wxPoint(1, 1), wxPoint(2, 2)}, {0, 1}));
  EXPECT_EQ(cleared.GetCount(), 2);
}

TEST(ClipArt, EntriesPerType) {
  EXPECT_EQ(CClipArt::EntriesOfType(0), 1);
  EXPECT_EQ(CClipArt::EntriesOfType(1), 1);
  EXPECT_EQ(CClipArt::EntriesOfType(2), 2);
  EXPECT_EQ(CClipArt::EntriesOfType(3), 3);
  EXPECT_EQ(CClipArt::EntriesOfType(-4), 1);
}

TEST(ClipArt, CreatedByClassName) {
  wxObject* object = wxCreateDynamicObject("CClipArt");
  ASSERT_NE(object, nullptr);
  std::unique_ptr<wxObject> owner(object);
  CClipArt* clip = wxDynamicCast(object, CClipArt);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(*clip, CClipArt());
  EXPECT_STREQ(clip->GetClassInfo()->GetBaseClassName1(), L"wxObject");
}

TEST(ClipArt, DamagedInputFailsCleanly) {
  const Bytes good = Write(*std::make_unique<CClipArt>(Glyph()));
  // Every cut: false, and a consistent, usable record.
  for (size_t cut = 0; cut < good.size(); ++cut) {
    SCOPED_TRACE(cut);
    CClipArt clip = Glyph();
    EXPECT_FALSE(Read(Bytes(good.begin(), good.begin() + cut), clip));
    ExpectConsistent(clip);
  }

  // Counts no writer produces: negative, beyond the bound, beyond the input.
  for (std::int32_t count : {-1, -2147483647 - 1, CClipArt::kMaxPoints + 1, 2147483647, 1000}) {
    SCOPED_TRACE(count);
    Bytes b = Header();
    Str(b, u"Font Awesome");
    Int(b, 3);
    Int(b, count);
    IntPair(b, 1, 2);
    Int(b, 0);
    Str(b, u"tail");
    CClipArt clip = Glyph();
    EXPECT_FALSE(Read(b, clip));
    EXPECT_EQ(clip.GetCount(), 0);
    EXPECT_EQ(clip.GetCategory(), "Font Awesome");
    EXPECT_EQ(clip.GetCode(), 3);
    ExpectConsistent(clip);
  }

  // A wrong tag where a point should be.
  Bytes b = Header();
  Str(b, u"Font Awesome");
  Int(b, 3);
  Int(b, 2);
  IntPair(b, 1, 2);
  Int(b, 0);
  Str(b, u"not a point");
  CClipArt clip;
  EXPECT_FALSE(Read(b, clip));
  ExpectConsistent(clip);
  EXPECT_EQ(clip.GetCount(), 0);
}

}  // namespace
