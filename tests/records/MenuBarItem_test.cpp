// The menu item record: fixtures laid out by tests/data/records/items/
// make_fixtures.py from the archive layout alone, read at every format
// version and written back byte for byte; damaged and hostile records; deep
// copies; the PHP access guards; image collection; the hamburger choices; and
// the "|"-joined item string of the flat menus.

#include "records/MenuBarItem.h"

#include "util/Serialize.h"

#include <gtest/gtest.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/propgrid/property.h>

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
using loomtest::items::Cat;
using loomtest::items::Append;
using loomtest::Written;

using Bytes = std::vector<unsigned char>;

Bytes Fixture(const char* name) {
  return loomtest::ReadBytes(loomtest::DataPath(wxString("records/items/") + name));
}

// The two top-level items of a fixture stream, read at a version.
struct Menu {
  CMenuBarItem home, members;
  bool ok = false;
  bool atEnd = false;
};
Menu ReadMenu(const Bytes& bytes, int version, bool withDocument = true) {
  Menu m;
  wxMemoryInputStream in(bytes.data(), bytes.size());
  wxSerialize ar(in);
  const bool a = m.home.Serialize(ar, version, withDocument);
  const bool b = m.members.Serialize(ar, version, withDocument);
  m.ok = a && b && ar.IsOk();
  m.atEnd = in.TellI() == static_cast<wxFileOffset>(bytes.size());
  return m;
}
Bytes WriteMenu(Menu& m, bool withDocument = true) {
  return Written([&](wxSerialize& ar) {
    m.home.Serialize(ar, kVerMenuItemCurrent, withDocument);
    m.members.Serialize(ar, kVerMenuItemCurrent, withDocument);
  });
}

class MenuBarItemTest : public ::testing::Test {
 protected:
  void SetUp() override { wxLog::EnableLogging(false); }
  void TearDown() override { wxLog::EnableLogging(true); }
};

// --- Layout --------------------------------------------------------------------

TEST_F(MenuBarItemTest, WritesTheLayoutItemByItem) {
  CMenuBarItem item;
  item.m_text = "A";
  item.m_link = "l";
  item.m_target = "_blank";
  item.m_image = "i.png";
  item.m_title = "t";
  item.m_relFlags = 5;
  item.m_roles = "r1|r2";
  item.m_accessMode = 3;
  CMenuBarItem* child = new CMenuBarItem;
  child->m_text = "B";
  item.m_children.Add(child);

  const Bytes childWithDoc = Cat({S(u"B"), S(u""), S(u""), S(u""), S(u""), I(0), I(0), I(0), S(u""), I(0)});
  const Bytes expected = Cat({kHead, S(u"A"), S(u"l"), S(u"_blank"), S(u"i.png"), S(u"t"), I(1), childWithDoc,
                              I(0), I(5), S(u"r1|r2"), I(3)});
  EXPECT_EQ(Written([&](wxSerialize& ar) { EXPECT_TRUE(item.Serialize(ar)); }), expected);

  // Without a document every record ends after its events.
  const Bytes expectedNoDoc = Cat({kHead, S(u"A"), S(u"l"), S(u"_blank"), S(u"i.png"), S(u"t"), I(1), S(u"B"),
                                   S(u""), S(u""), S(u""), S(u""), I(0), I(0), I(0)});
  EXPECT_EQ(Written([&](wxSerialize& ar) { EXPECT_TRUE(item.Serialize(ar, kVerMenuItemCurrent, false)); }),
            expectedNoDoc);
}

TEST_F(MenuBarItemTest, CurrentFixtureReadsAndWritesBackByteForByte) {
  const Bytes file = Fixture("menu_v1310_tree.bin");
  ASSERT_FALSE(file.empty());
  Menu m = ReadMenu(file, kVerMenuItemCurrent);
  ASSERT_TRUE(m.ok);
  EXPECT_TRUE(m.atEnd);

  EXPECT_EQ(m.home.m_text, "Home");
  EXPECT_EQ(m.home.m_link, "smartlink://page00001");
  EXPECT_EQ(m.home.m_target, "_self");
  EXPECT_EQ(m.home.m_image, "home.png");
  EXPECT_EQ(m.home.m_title, "Start^Home page");
  EXPECT_EQ(m.home.m_relFlags, 3);
  ASSERT_EQ(m.home.m_children.GetCount(), 2u);
  const CMenuBarItem& cafe = *m.home.m_children[0];
  EXPECT_EQ(cafe.m_text, wxString::FromUTF8("Caf\xC3\xA9 \xE2\x98\x95"));
  EXPECT_EQ(cafe.m_link, "https://example.com/a|b");
  EXPECT_EQ(cafe.m_relFlags, 16);
  ASSERT_EQ(cafe.m_children.GetCount(), 1u);
  EXPECT_EQ(cafe.m_children[0]->m_text, wxString::FromUTF8("Deep \xF0\x9F\x98\x80"));
  EXPECT_EQ(cafe.m_children[0]->m_accessMode, kAccessLoggedIn);
  EXPECT_TRUE(m.home.m_children[1]->IsSeparator());
  EXPECT_EQ(m.members.m_roles, "admin| editor |o'neil");
  EXPECT_EQ(m.members.m_accessMode, kAccessRoles);
  EXPECT_EQ(m.members.m_relFlags, 6);

  EXPECT_EQ(WriteMenu(m), file);
}

TEST_F(MenuBarItemTest, RecordWithoutDocumentRoundTrips) {
  const Bytes file = Fixture("menu_v1310_nodoc_tree.bin");
  Menu m = ReadMenu(file, kVerMenuItemCurrent, false);
  ASSERT_TRUE(m.ok);
  EXPECT_TRUE(m.atEnd);
  EXPECT_EQ(m.members.m_accessMode, 0);
  EXPECT_EQ(m.members.m_roles, "");
  EXPECT_EQ(WriteMenu(m, false), file);
}

// Each older layout, read at its own version, fills what it holds and leaves
// the later fields at their defaults; writing it gives the current layout.
TEST_F(MenuBarItemTest, OlderVersionsReadTheirLayout) {
  struct Case {
    const char* file;
    int version;
    int homeRel;
    wxString membersRoles;
    int membersAccess;
  };
  const Case cases[] = {
      {"menu_v479_tree.bin", 479, 0, "", 0},
      {"menu_v579_tree.bin", 579, 0, "", 0},
      {"menu_v979_tree.bin", 979, 3, "", 0},
      {"menu_v980_tree.bin", 980, 3, "admin| editor |o'neil", 3},
  };
  Menu current = ReadMenu(Fixture("menu_v1310_tree.bin"), kVerMenuItemCurrent);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    Menu m = ReadMenu(Fixture(c.file), c.version);
    ASSERT_TRUE(m.ok);
    EXPECT_TRUE(m.atEnd);
    EXPECT_EQ(m.home.m_text, "Home");
    EXPECT_EQ(m.home.m_relFlags, c.homeRel);
    ASSERT_EQ(m.home.m_children.GetCount(), 2u);
    EXPECT_EQ(m.home.m_children[0]->m_children[0]->m_accessMode, c.version >= 980 ? 1 : 0);
    EXPECT_EQ(m.members.m_roles, c.membersRoles);
    EXPECT_EQ(m.members.m_accessMode, c.membersAccess);
    if (c.version >= 980) {
      EXPECT_EQ(WriteMenu(m), Fixture("menu_v1310_tree.bin"));
    } else {
      // Everything the old file held survives an upgrade.
      Menu upgraded = ReadMenu(WriteMenu(m), kVerMenuItemCurrent);
      EXPECT_TRUE(upgraded.home == m.home);
      EXPECT_TRUE(upgraded.members == m.members);
    }
  }
}

// A record of version 579 holds events; one of 479 does not, so its reader
// must leave the event bytes of a newer record for the next field.
TEST_F(MenuBarItemTest, EventsAreReadFromVersion480On) {
  CEventEx event;
  event.m_event = "onclick";
  event.m_action = kEventLink;
  event.m_value = "https://example.com";
  Bytes eventBytes = Written([&](wxSerialize& ar) { event.Serialize(ar); });
  eventBytes.erase(eventBytes.begin(), eventBytes.begin() + 8);

  Bytes v579 = Cat({kHead, S(u"E"), S(u""), S(u""), S(u""), S(u""), I(0), I(1), eventBytes, I(9)});
  {
    wxMemoryInputStream in(v579.data(), v579.size());
    wxSerialize ar(in);
    CMenuBarItem item;
    EXPECT_TRUE(item.Serialize(ar, 579));
    ASSERT_EQ(item.m_events.size(), 1u);
    EXPECT_TRUE(item.m_events[0] == event);
    EXPECT_EQ(item.m_relFlags, 0);
    int next = 0;
    EXPECT_TRUE(ar.ReadInt(next));
    EXPECT_EQ(next, 9);  // the 579 layout ends before relFlags
  }
  Bytes v479 = Cat({kHead, S(u"E"), S(u""), S(u""), S(u""), S(u""), I(0), I(77)});
  {
    wxMemoryInputStream in(v479.data(), v479.size());
    wxSerialize ar(in);
    CMenuBarItem item;
    item.m_events.push_back(event);  // an old record does not touch the events
    EXPECT_TRUE(item.Serialize(ar, 479));
    EXPECT_EQ(item.m_events.size(), 1u);
    int next = 0;
    EXPECT_TRUE(ar.ReadInt(next));
    EXPECT_EQ(next, 77);
  }
  // And a round trip with events at the current version.
  CMenuBarItem item;
  item.m_events.push_back(event);
  event.m_event = "onmouseover";
  item.m_events.push_back(event);
  item.m_children.Add(new CMenuBarItem(item));
  const Bytes bytes = Written([&](wxSerialize& ar) { item.Serialize(ar); });
  wxMemoryInputStream in(bytes.data(), bytes.size());
  wxSerialize ar(in);
  CMenuBarItem back;
  EXPECT_TRUE(back.Serialize(ar));
  EXPECT_TRUE(back == item);
  EXPECT_EQ(Written([&](wxSerialize& a) { back.Serialize(a); }), bytes);
}

TEST_F(MenuBarItemTest, ReadingReplacesChildrenAndEvents) {
  const Bytes file = Fixture("menu_v1310_tree.bin");
  wxMemoryInputStream in(file.data(), file.size());
  wxSerialize ar(in);
  CMenuBarItem item;
  for (int i = 0; i < 5; ++i) item.m_children.Add(new CMenuBarItem);
  item.m_events.resize(3);
  EXPECT_TRUE(item.Serialize(ar));
  EXPECT_EQ(item.m_children.GetCount(), 2u);
  EXPECT_TRUE(item.m_events.empty());
}

// --- Damaged and hostile records -------------------------------------------------

TEST_F(MenuBarItemTest, CutAtEveryByteFailsCleanlyAndLeavesAUsableItem) {
  const Bytes file = Fixture("menu_v1310_tree.bin");
  for (size_t cut = 8; cut < file.size(); ++cut) {
    SCOPED_TRACE(cut);
    Bytes part(file.begin(), file.begin() + cut);
    Menu m = ReadMenu(part, kVerMenuItemCurrent);
    EXPECT_FALSE(m.ok);
    // Usable: it copies, writes and reads back equal to itself.
    CMenuBarItem copy(m.home);
    const Bytes again = Written([&](wxSerialize& ar) { copy.Serialize(ar); });
    wxMemoryInputStream in(again.data(), again.size());
    wxSerialize ar(in);
    CMenuBarItem back;
    EXPECT_TRUE(back.Serialize(ar));
    EXPECT_TRUE(back == m.home);
  }
}

TEST_F(MenuBarItemTest, HugeAndNegativeCounts) {
  const Bytes head = Cat({S(u"X"), S(u""), S(u""), S(u""), S(u"")});
  const Bytes tail = Cat({I(0), I(2), S(u"r"), I(3)});
  // A child count far beyond the input: fails at the end of the input, after
  // at most the children that are really there.
  {
    Bytes bytes = Cat({kHead, head, I(INT_MAX), S(u"C"), S(u""), S(u""), S(u""), S(u""), I(0), tail});
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxSerialize ar(in);
    CMenuBarItem item;
    EXPECT_FALSE(item.Serialize(ar));
    EXPECT_LE(item.m_children.GetCount(), 2u);
    EXPECT_EQ(item.m_children[0]->m_text, "C");
  }
  // Huge event count: the same.
  {
    Bytes bytes = Cat({kHead, head, I(0), I(INT_MAX), tail});
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxSerialize ar(in);
    CMenuBarItem item;
    EXPECT_FALSE(item.Serialize(ar));
    EXPECT_EQ(item.m_text, "X");
  }
  // An object marker fails reads without an archive error: reading stops
  // there instead of making INT_MAX empty children.
  {
    Bytes bytes = Cat({kHead, head, I(INT_MAX), Bytes{'<'}, S(u"C")});
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxSerialize ar(in);
    CMenuBarItem item;
    EXPECT_FALSE(item.Serialize(ar));
    EXPECT_LE(item.m_children.GetCount(), 1u);
    bytes = Cat({kHead, head, I(0), I(INT_MAX), Bytes{'>'}, tail});
    wxMemoryInputStream in2(bytes.data(), bytes.size());
    wxSerialize ar2(in2);
    EXPECT_FALSE(item.Serialize(ar2));
    EXPECT_TRUE(item.m_events.empty());
  }
  // A negative count reads no children, and the fields after it still read.
  {
    Bytes bytes = Cat({kHead, head, I(-7), tail});
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxSerialize ar(in);
    CMenuBarItem item;
    item.m_children.Add(new CMenuBarItem);
    EXPECT_TRUE(item.Serialize(ar));
    EXPECT_EQ(item.m_children.GetCount(), 0u);
    EXPECT_EQ(item.m_relFlags, 2);
    EXPECT_EQ(item.m_roles, "r");
    EXPECT_EQ(item.m_accessMode, 3);
  }
}

// The format nests without bound; the reader neither recurses on it nor keeps
// more than kMaxMenuItemDepth levels, and stays in step with the archive.
TEST_F(MenuBarItemTest, DeepNestingIsBoundedAndKeepsTheArchiveInStep) {
  const Bytes head = Cat({S(u"n"), S(u""), S(u""), S(u""), S(u"")});
  const Bytes tail = Cat({I(0), I(1), S(u""), I(0)});
  auto nested = [&](int depth) {
    Bytes bytes = kHead;
    for (int d = 0; d < depth; ++d) Append(bytes, Cat({head, I(d + 1 < depth ? 1 : 0)}));
    for (int d = 0; d < depth; ++d) Append(bytes, tail);
    Append(bytes, I(4242));
    return bytes;
  };
  auto depthOf = [](const CMenuBarItem& item) {
    int depth = 1;
    for (const CMenuBarItem* p = &item; p->m_children.GetCount() > 0; p = p->m_children[0]) ++depth;
    return depth;
  };
  for (int depth : {kMaxMenuItemDepth, kMaxMenuItemDepth + 1, 200000}) {
    SCOPED_TRACE(depth);
    const Bytes bytes = nested(depth);
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxSerialize ar(in);
    CMenuBarItem item;
    EXPECT_TRUE(item.Serialize(ar));  // read whole and in step; the excess is dropped
    EXPECT_TRUE(ar.IsOk());
    EXPECT_EQ(depthOf(item), std::min(depth, kMaxMenuItemDepth));
    int next = 0;
    EXPECT_TRUE(ar.ReadInt(next));
    EXPECT_EQ(next, 4242);
    // The deepest kept item still has its own fields.
    const CMenuBarItem* p = &item;
    while (p->m_children.GetCount() > 0) p = p->m_children[0];
    EXPECT_EQ(p->m_relFlags, 1);
  }
}

// --- Copies and the array -------------------------------------------------------------

CMenuBarItem ThreeLevels() {
  CMenuBarItem root;
  root.m_text = "root";
  root.m_roles = "a|b";
  root.m_accessMode = 3;
  root.m_relFlags = 7;
  root.m_events.resize(2);
  root.m_events[1].m_event = "onclick";
  auto* mid = new CMenuBarItem;
  mid->m_text = "mid";
  auto* leaf = new CMenuBarItem;
  leaf->m_text = "leaf";
  leaf->m_image = "leaf.png";
  mid->m_children.Add(leaf);
  root.m_children.Add(mid);
  return root;
}

TEST_F(MenuBarItemTest, CopiesAreDeepAndIndependent) {
  CMenuBarItem source = ThreeLevels();
  auto* copy = new CMenuBarItem(source);
  EXPECT_TRUE(*copy == source);
  EXPECT_NE(copy->m_children[0], source.m_children[0]);
  EXPECT_NE(copy->m_children[0]->m_children[0], source.m_children[0]->m_children[0]);
  copy->m_children[0]->m_children[0]->m_text = "changed";
  EXPECT_EQ(source.m_children[0]->m_children[0]->m_text, "leaf");
  delete copy;
  EXPECT_EQ(source.m_children[0]->m_children[0]->m_text, "leaf");

  CMenuBarItem assigned;
  assigned.m_children.Add(new CMenuBarItem);
  assigned = source;
  EXPECT_TRUE(assigned == source);

  // Self-assignment changes nothing.
  CMenuBarItem& self = assigned;
  assigned = self;
  EXPECT_TRUE(assigned == source);

  // Assigning an item one of its own descendants replaces it by that subtree.
  CMenuBarItem tree = ThreeLevels();
  tree = *tree.m_children[0];
  EXPECT_EQ(tree.m_text, "mid");
  ASSERT_EQ(tree.m_children.GetCount(), 1u);
  EXPECT_EQ(tree.m_children[0]->m_text, "leaf");
  EXPECT_TRUE(tree.m_events.empty());
}

TEST_F(MenuBarItemTest, ArrayGrowsByTheLargerOf16AndItsCount) {
  CMenuBarItemArray items;
  EXPECT_EQ(items.GetCapacity(), 0u);
  std::vector<size_t> capacities;
  for (int i = 0; i < 65; ++i) {
    items.Add(new CMenuBarItem);
    if (capacities.empty() || capacities.back() != items.GetCapacity())
      capacities.push_back(items.GetCapacity());
  }
  EXPECT_EQ(capacities, (std::vector<size_t>{16, 32, 64, 128}));
  items.Add(nullptr);
  EXPECT_EQ(items.GetCount(), 65u);

  CMenuBarItemArray other;
  other.AppendCopies(items);
  EXPECT_EQ(other.GetCount(), 65u);
  EXPECT_GE(other.GetCapacity(), 65u);
  other.AppendCopies(other);  // doubling itself copies each item once
  EXPECT_EQ(other.GetCount(), 130u);

  CMenuBarItem* first = items[0];
  items[1]->m_text = "second";
  EXPECT_EQ(items.Detach(0), first);
  EXPECT_EQ(items[0]->m_text, "second");
  delete first;
  items.Insert(new CMenuBarItem, 0);
  EXPECT_EQ(items[1]->m_text, "second");
  items.RemoveAt(0);
  EXPECT_EQ(items.GetCount(), 64u);
  items.Clear();
  EXPECT_EQ(items.GetCount(), 0u);
  EXPECT_EQ(items.GetCapacity(), 0u);
}

// --- Access guards -------------------------------------------------------------------

TEST_F(MenuBarItemTest, AccessGuards) {
  const wxString close = "<?php } ?>\r\n";
  struct Case {
    int mode;
    wxString roles;
    wxString open;
    wxString close;
  };
  const Case cases[] = {
      {0, "admin", "", ""},
      {7, "admin", "", ""},
      {-1, "", "", ""},
      {1, "", "<?php if (isset($_SESSION['username'])) { ?>\r\n", close},
      {2, "", "<?php if (!isset($_SESSION['username'])) { ?>\r\n", close},
      {3, "", "", ""},
      {3, "admin|editor", "<?php if ($_SESSION['role'] == 'admin' || $_SESSION['role'] == 'editor') { ?>\r\n",
       close},
      // trimmed, quote removed
      {3, "  o'neil  ", "<?php if ($_SESSION['role'] == 'oneil') { ?>\r\n", close},
      // two delimiters in a row: an empty name; a trailing delimiter: none
      {3, "a||b|",
       "<?php if ($_SESSION['role'] == 'a' || $_SESSION['role'] == '' || $_SESSION['role'] == 'b') { ?>\r\n",
       close},
      {3, "|a", "<?php if ($_SESSION['role'] == '' || $_SESSION['role'] == 'a') { ?>\r\n", close},
      // a trailing backslash cannot escape the closing quote
      {3, "x\\", "<?php if ($_SESSION['role'] == 'x\\\\') { ?>\r\n", close},
      {3, "x'); evil(); ('", "<?php if ($_SESSION['role'] == 'x); evil(); (') { ?>\r\n", close},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.roles.utf8_string() + " mode " + std::to_string(c.mode));
    CMenuBarItem item;
    item.m_accessMode = c.mode;
    item.m_roles = c.roles;
    EXPECT_EQ(item.GetAccessPhp(true), c.open);
    EXPECT_EQ(item.GetAccessPhp(false), c.close);
  }
}

// --- Images and hamburger choices ---------------------------------------------------------

TEST_F(MenuBarItemTest, CollectsImagesDepthFirst) {
  CMenuBarItemArray items;
  auto add = [](CMenuBarItemArray& to, const char* image) {
    auto* item = new CMenuBarItem;
    item->m_image = image;
    to.Add(item);
    return item;
  };
  CMenuBarItem* a = add(items, "a.png");
  CMenuBarItem* b = add(items, "");
  CMenuBarItem* c = add(b->m_children, "c.png");
  CMenuBarItem* d = add(items, "d.png");
  CFileReferenceList list;
  CollectMenuItemImages(list, items);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0], &a->m_image);
  EXPECT_EQ(list[1], &c->m_image);
  EXPECT_EQ(list[2], &d->m_image);
  *list[1] = "renamed.png";  // the references are the fields themselves
  EXPECT_EQ(c->m_image, "renamed.png");
}

TEST_F(MenuBarItemTest, HamburgerAnimationChoices) {
  wxPGChoices choices;
  AddHamburgerAnimationChoices(choices);
  ASSERT_EQ(choices.GetCount(), 23u);
  EXPECT_EQ(choices.GetLabel(0), "(none)");
  EXPECT_EQ(choices.GetValue(0), 0);
  EXPECT_EQ(choices.GetLabel(5), "90 degrees");
  EXPECT_EQ(choices.GetLabel(22), "sling");
  EXPECT_EQ(choices.GetValue(22), 22);
  for (unsigned i = 0; i < choices.GetCount(); ++i) EXPECT_EQ(choices.GetValue(i), static_cast<int>(i));
}

// --- Item strings ---------------------------------------------------------------------------

TEST_F(MenuBarItemTest, ItemStringsReadAndWriteBack) {
  struct Case {
    wxString in;
    bool protectedContent;
    wxString out;
  };
  const Case cases[] = {
      {"Home|smartlink://page00003|_blank|fa-home|Title^Label|3", false, ""},
      {"Members|http://x/|_self|img.png|T|16|3|admin~editor", true, ""},
      {"A|||||0|0|", true, ""},
      {"A|||||0|3|~a~", true, ""},  // empty role names survive
      {"Home|smartlink://page00003|||||", false, "Home|smartlink://page00003||||0"},
      {"Home|l|t|i|ti|007|03|r", true, "Home|l|t|i|ti|7|3|r"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in.utf8_string());
    CMenuBarItem item;
    ParseMenuItemString(c.in, c.protectedContent, item);
    EXPECT_EQ(MenuItemString(item, c.protectedContent), c.out.empty() ? c.in : c.out);
  }

  CMenuBarItem item;
  ParseMenuItemString("Members|http://x/|_self|img.png|T|16|3|admin~editor", true, item);
  EXPECT_EQ(item.m_relFlags, 16);
  EXPECT_EQ(item.m_accessMode, 3);
  EXPECT_EQ(item.m_roles, "admin|editor");
  EXPECT_EQ(item.GetAccessPhp(true),
            "<?php if ($_SESSION['role'] == 'admin' || $_SESSION['role'] == 'editor') { ?>\r\n");

  // Two fields in, with and without protected content.
  CMenuBarItem two;
  ParseMenuItemString("Text|smartlink://page00003", false, two);
  EXPECT_EQ(MenuItemString(two, false), "Text|smartlink://page00003||||0");
  EXPECT_EQ(MenuItemString(two, true), "Text|smartlink://page00003||||0|0|");

  // Without protected content, fields 6 and 7 are neither read nor written.
  CMenuBarItem dropped;
  dropped.m_accessMode = 2;
  ParseMenuItemString("a|b|c|d|e|1|3|x~y", false, dropped);
  EXPECT_EQ(dropped.m_accessMode, 2);
  EXPECT_EQ(MenuItemString(dropped, false), "a|b|c|d|e|1");

  // Events and children are not part of the string and stay.
  CMenuBarItem withKids = ThreeLevels();
  ParseMenuItemString("x", true, withKids);
  EXPECT_EQ(withKids.m_children.GetCount(), 1u);
  EXPECT_EQ(withKids.m_events.size(), 2u);
  EXPECT_EQ(withKids.m_roles, "");
}

TEST_F(MenuBarItemTest, ItemStringNumbersReadAsStrtolDoes) {
  const std::pair<wxString, int> cases[] = {
      {"12", 12},
      {" 12abc", 12},
      {"+7", 7},
      {"-3", -3},
      {"x1", 0},
      {"", 0},
      {"99999999999", INT_MAX},
      {"-99999999999", INT_MIN},
      {"\t5", 5},
      {"- 5", 0},
  };
  for (const auto& [field, value] : cases) {
    SCOPED_TRACE(field.utf8_string());
    CMenuBarItem item;
    ParseMenuItemString("t|l|g|i|ti|" + field + "|" + field + "|", true, item);
    EXPECT_EQ(item.m_relFlags, value);
    EXPECT_EQ(item.m_accessMode, value);
  }
}

// A "|" inside a field would shift every field after it; MenuItemString
// replaces it, and a "~" inside a role name would split the role in two.
TEST_F(MenuBarItemTest, SeparatorsInsideFieldsDoNotShiftFields) {
  const wxString bar(wxUniChar(0x00A6));
  CMenuBarItem item;
  item.m_text = "Fish | Chips";
  item.m_link = "https://example.com/?q=a|b";
  item.m_target = "t|";
  item.m_image = "|img";
  item.m_title = "ti|tle";
  item.m_relFlags = 2;
  item.m_accessMode = 3;
  item.m_roles = "a~b|c";

  const wxString text = MenuItemString(item, true);
  EXPECT_EQ(text, "Fish " + bar + " Chips|https://example.com/?q=a%7Cb|t" + bar + "|" + bar + "img|ti" + bar +
                      "tle|2|3|a" + bar + "b~c");
  CMenuBarItem back;
  ParseMenuItemString(text, true, back);
  EXPECT_EQ(back.m_text, "Fish " + bar + " Chips");
  EXPECT_EQ(back.m_link, "https://example.com/?q=a%7Cb");
  EXPECT_EQ(back.m_relFlags, 2);
  EXPECT_EQ(back.m_accessMode, 3);
  EXPECT_EQ(back.m_roles, "a" + bar + "b|c");
  // Two roles, as the item had; never a third one called "b".
  EXPECT_EQ(back.GetAccessPhp(true),
            "<?php if ($_SESSION['role'] == 'a" + bar + "b' || $_SESSION['role'] == 'c') { ?>\r\n");
  // A clean item's string is stable.
  EXPECT_EQ(MenuItemString(back, true), text);

  EXPECT_EQ(CleanItemStringField("plain"), "plain");
  EXPECT_EQ(CleanItemStringField("a|b", true), "a%7Cb");
  EXPECT_EQ(CleanItemStringRoles("x~y|z"), "x" + bar + "y|z");
}

TEST_F(MenuBarItemTest, RegisteredWithTheClassRegistry) {
  wxObject* object = wxCreateDynamicObject("CMenuBarItem");
  ASSERT_NE(object, nullptr);
  auto* item = wxDynamicCast(object, CMenuBarItem);
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(*item == CMenuBarItem());
  EXPECT_EQ(item->m_relFlags, 0);
  EXPECT_EQ(item->m_accessMode, 0);
  delete object;
}

}  // namespace
