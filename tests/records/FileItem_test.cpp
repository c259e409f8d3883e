// The file item record: the fixture laid out by tests/data/records/items/
// make_fixtures.py, the layout of a folder tree, paths kept relative to the
// project folder, deep copies, and damaged or hostile records.

#include "records/FileItem.h"

#include "util/Serialize.h"

#include <gtest/gtest.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <algorithm>
#include <climits>
#include <cstdint>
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
using loomtest::items::B;
using loomtest::items::Cat;
using loomtest::items::Append;

constexpr auto Written = [](const auto& fill) { return loomtest::WrittenRaw(fill); };

using Bytes = std::vector<unsigned char>;

std::u16string U16(const wxString& text) {
  std::u16string out;
  for (wxUniChar c : text) out.push_back(static_cast<char16_t>(c.GetValue()));  // BMP texts only
  return out;
}

Bytes Fixture() { return loomtest::ReadBytes(loomtest::DataPath("records/items/fileitem_tree.bin")); }

bool ReadList(const Bytes& bytes, CFileItemArray& list, const wxString* folder = nullptr) {
  wxMemoryInputStream in(bytes.data(), bytes.size());
  wxSerialize ar(in);
  return SerializeFileItemArray(ar, list, folder);
}

// The tree of the layout example: folder A holding file F1 and folder B,
// which holds file F2.
CFileItem ExampleTree() {
  CFileItem a = CFileItem::MakeFolder("A");
  a.m_children.Add(CFileItem::MakeFile("/data/one.txt"));
  CFileItem b = CFileItem::MakeFolder("B");
  b.m_children.Add(CFileItem::MakeFile("/data/sub/two.pdf"));
  a.m_children.Add(b);
  return a;
}

class FileItemTest : public ::testing::Test {
 protected:
  void SetUp() override { wxLog::EnableLogging(false); }
  void TearDown() override { wxLog::EnableLogging(true); }
};

TEST_F(FileItemTest, DefaultRecordBytes) {
  CFileItem item;
  const Bytes bytes = Written([&](wxSerialize& ar) { EXPECT_TRUE(item.Serialize(ar)); });
  EXPECT_EQ(bytes, Cat({kHead, S(u""), S(u""), B(false), I(0)}));
  wxMemoryInputStream in(bytes.data(), bytes.size());
  wxSerialize ar(in);
  CFileItem back = CFileItem::MakeFolder("x");
  EXPECT_TRUE(back.Serialize(ar));
  EXPECT_TRUE(back == item);
}

TEST_F(FileItemTest, TreeLayoutAndFixtureRoundTrip) {
  CFileItem a = ExampleTree();
  const Bytes f1 = Cat({S(u"one.txt"), S(u"/data/one.txt"), B(false), I(0)});
  const Bytes f2 = Cat({S(u"two.pdf"), S(u"/data/sub/two.pdf"), B(false), I(0)});
  const Bytes expected = Cat({kHead, S(u"A"), S(u""), B(true), I(2), f1, S(u"B"), S(u""), B(true), I(1), f2});
  EXPECT_EQ(Written([&](wxSerialize& ar) { EXPECT_TRUE(a.Serialize(ar)); }), expected);

  const Bytes file = Fixture();
  ASSERT_FALSE(file.empty());
  CFileItemArray list;
  ASSERT_TRUE(ReadList(file, list));
  ASSERT_EQ(list.GetCount(), 2u);
  EXPECT_TRUE(list[0] == a);
  // A file entry with children keeps them.
  EXPECT_FALSE(list[1].m_isFolder);
  ASSERT_EQ(list[1].m_children.GetCount(), 1u);
  EXPECT_EQ(list[1].m_children[0].m_name, "d.png");
  EXPECT_EQ(Written([&](wxSerialize& ar) { EXPECT_TRUE(SerializeFileItemArray(ar, list)); }), file);
  CFileItem copy(list[1]);
  EXPECT_TRUE(copy == list[1]);
}

TEST_F(FileItemTest, ReadingReplacesChildren) {
  const Bytes bytes = Written([](wxSerialize& ar) { ExampleTree().Serialize(ar); });
  CFileItem item = CFileItem::MakeFolder("old");
  for (int i = 0; i < 4; ++i) item.m_children.Add(CFileItem::MakeFile(wxString::Format("/o/%d.txt", i)));
  wxMemoryInputStream in(bytes.data(), bytes.size());
  wxSerialize ar(in);
  EXPECT_TRUE(item.Serialize(ar));
  EXPECT_TRUE(item == ExampleTree());
}

TEST_F(FileItemTest, CopiesAreDeep) {
  CFileItem source = ExampleTree();
  CFileItem copy(source);
  copy.m_children[1].m_children[0].m_name = "renamed";
  EXPECT_EQ(source.m_children[1].m_children[0].m_name, "two.pdf");

  CFileItem assigned = CFileItem::MakeFile("/x/y.z");
  assigned.m_children.Add(CFileItem::MakeFile("/x/old.txt"));
  assigned = source;
  EXPECT_TRUE(assigned == source);
  CFileItem& self = assigned;
  assigned = self;
  EXPECT_TRUE(assigned == source);

  // Assigning a record one of its own descendants.
  CFileItem tree = ExampleTree();
  tree = tree.m_children[1];
  EXPECT_EQ(tree.m_name, "B");
  ASSERT_EQ(tree.m_children.GetCount(), 1u);
  EXPECT_EQ(tree.m_children[0].m_name, "two.pdf");

  CFileItemArray list;
  list.Add(source);
  CFileItemArray listCopy(list);
  listCopy[0].m_children[0].m_path = "/elsewhere.txt";
  EXPECT_EQ(list[0].m_children[0].m_path, "/data/one.txt");
}

TEST_F(FileItemTest, PathsAreKeptRelativeToTheProjectFolder) {
  const wxString project = "/home/u/site";
  struct Case {
    wxString path;      // in the record
    wxString stored;    // in the archive
    wxString readBack;  // in the record after reading
  };
  const Case cases[] = {
      {"/home/u/site/files/a.pdf", "files/a.pdf", "/home/u/site/files/a.pdf"},
      {"/home/u/other/b.txt", "../other/b.txt", "/home/u/other/b.txt"},
      {"", "", ""},                                                           // no "."
      {"/home/u/site/README", "/home/u/site/README", "/home/u/site/README"},  // no "."
      {"/home/u/site/{x}.txt", "/home/u/site/{x}.txt", "/home/u/site/{x}.txt"},
      {"http://example.com/a.png", "http://example.com/a.png", "http://example.com/a.png"},
      {"already/relative.txt", "already/relative.txt", "/home/u/site/already/relative.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.utf8_string());
    CFileItem item = CFileItem::MakeFile(c.path);
    const Bytes bytes = Written([&](wxSerialize& ar) { EXPECT_TRUE(item.Serialize(ar, project)); });
    EXPECT_EQ(bytes, Cat({kHead, S(U16(item.m_name)), S(U16(c.stored)), B(false), I(0)}));
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxSerialize ar(in);
    CFileItem back;
    EXPECT_TRUE(back.Serialize(ar, project));
    EXPECT_EQ(back.m_path, c.readBack);
  }
  // A path written on Windows reads with forward slashes.
  const Bytes windows = Cat({kHead, S(u"c.txt"), S(u"files\\c.txt"), B(false), I(0)});
  CFileItemArray list;
  wxMemoryInputStream in(windows.data(), windows.size());
  wxSerialize ar(in);
  CFileItem item;
  EXPECT_TRUE(item.Serialize(ar, project));
  EXPECT_EQ(item.m_path, "/home/u/site/files/c.txt");
}

TEST_F(FileItemTest, CutAtEveryByteFailsCleanly) {
  const Bytes file = Fixture();
  for (size_t cut = 8; cut < file.size(); ++cut) {
    SCOPED_TRACE(cut);
    CFileItemArray list;
    list.Add(CFileItem::MakeFolder("before"));
    EXPECT_FALSE(ReadList(Bytes(file.begin(), file.begin() + cut), list));
    // Whatever was read is a well-formed tree that writes and reads back.
    CFileItemArray back;
    EXPECT_TRUE(ReadList(Written([&](wxSerialize& ar) { SerializeFileItemArray(ar, list); }), back));
    ASSERT_EQ(back.GetCount(), list.GetCount());
    for (size_t i = 0; i < back.GetCount(); ++i) EXPECT_TRUE(back[i] == list[i]);
  }
}

TEST_F(FileItemTest, HugeAndNegativeCounts) {
  const Bytes child = Cat({S(u"c"), S(u"/c"), B(false), I(0)});
  {
    CFileItemArray list;
    EXPECT_FALSE(ReadList(Cat({kHead, I(1), S(u"A"), S(u""), B(true), I(INT_MAX), child}), list));
    ASSERT_EQ(list.GetCount(), 1u);
    EXPECT_LE(list[0].m_children.GetCount(), 2u);
    EXPECT_EQ(list[0].m_children[0].m_name, "c");
  }
  {
    CFileItemArray list;
    EXPECT_FALSE(ReadList(Cat({kHead, I(INT_MAX), child}), list));
    EXPECT_LE(list.GetCount(), 2u);
  }
  {
    // An object marker fails reads without an archive error: reading stops
    // there instead of making INT_MAX empty entries.
    CFileItemArray list;
    EXPECT_FALSE(ReadList(Cat({kHead, I(INT_MAX), Bytes{'<'}, child}), list));
    EXPECT_LE(list.GetCount(), 1u);
    EXPECT_FALSE(ReadList(Cat({kHead, I(1), S(u"A"), S(u""), B(true), I(INT_MAX), Bytes{'<'}, child}), list));
    ASSERT_EQ(list.GetCount(), 1u);
    EXPECT_LE(list[0].m_children.GetCount(), 1u);
  }
  {
    // A negative child count reads no children; the next item is in step.
    const Bytes bytes = Cat({kHead, S(u"A"), S(u""), B(true), I(-9), I(31)});
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxSerialize ar(in);
    CFileItem item = ExampleTree();
    EXPECT_TRUE(item.Serialize(ar));
    EXPECT_EQ(item.m_children.GetCount(), 0u);
    int next = 0;
    EXPECT_TRUE(ar.ReadInt(next));
    EXPECT_EQ(next, 31);
  }
}

TEST_F(FileItemTest, DeepNestingIsBoundedAndKeepsTheArchiveInStep) {
  auto nested = [](int depth) {
    Bytes bytes = kHead;
    for (int d = 0; d < depth; ++d) Append(bytes, Cat({S(u"f"), S(u""), B(true), I(d + 1 < depth ? 1 : 0)}));
    Append(bytes, I(4242));
    return bytes;
  };
  for (int depth : {kMaxFileItemDepth, kMaxFileItemDepth + 1, 300000}) {
    SCOPED_TRACE(depth);
    const Bytes bytes = nested(depth);
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxSerialize ar(in);
    CFileItem item;
    EXPECT_TRUE(item.Serialize(ar));  // read whole and in step; the excess is dropped
    int kept = 1;
    for (const CFileItem* p = &item; p->m_children.GetCount() > 0; p = &p->m_children[0]) ++kept;
    EXPECT_EQ(kept, std::min(depth, kMaxFileItemDepth));
    int next = 0;
    EXPECT_TRUE(ar.ReadInt(next));
    EXPECT_EQ(next, 4242);
  }
}

TEST_F(FileItemTest, RegisteredWithTheClassRegistry) {
  wxObject* object = wxCreateDynamicObject("CFileItem");
  ASSERT_NE(object, nullptr);
  auto* item = wxDynamicCast(object, CFileItem);
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(*item == CFileItem());
  EXPECT_FALSE(item->m_isFolder);
  delete object;
}

}  // namespace
