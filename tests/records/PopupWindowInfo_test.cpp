// Pop-up window settings: defaults, copies, the ten items against the
// independent encoder's fixture, and damaged input.

#include "records/PopupWindowInfo.h"

#include <gtest/gtest.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <memory>
#include <ostream>
#include <vector>

#include "support/TestHelpers.h"
#include "support/WrittenBytes.h"
#include "util/Serialize.h"

inline void PrintTo(const wxString& s, std::ostream* os) { *os << '"' << s.utf8_string() << '"'; }

namespace {

using Bytes = std::vector<unsigned char>;

constexpr auto Written = [](const auto& fill) { return loomtest::WrittenRaw(fill); };

CPopupWindowInfo MenuBarOnly() {
  CPopupWindowInfo p;
  p.m_strLeft = "-1";
  p.m_strTop = "50%";
  p.m_strWidth = "abc";
  p.m_bMenuBar = true;
  return p;
}

TEST(PopupWindowInfo, DefaultsCopiesAndClassName) {
  const CPopupWindowInfo d;
  for (const wxString* s : {&d.m_strLeft, &d.m_strTop, &d.m_strWidth, &d.m_strHeight})
    EXPECT_TRUE(s->empty());
  for (bool b :
       {d.m_bResizable, d.m_bLocationBar, d.m_bMenuBar, d.m_bScrollbars, d.m_bStatusBar, d.m_bToolBar})
    EXPECT_FALSE(b);

  CPopupWindowInfo p = MenuBarOnly();
  p.m_strHeight = "  7 ";
  p.m_bToolBar = true;
  CPopupWindowInfo copy(p);
  EXPECT_EQ(copy, p);
  CPopupWindowInfo assigned;
  assigned = p;
  EXPECT_EQ(assigned, p);
  EXPECT_EQ(assigned.m_strHeight, "  7 ");  // texts stay as typed
  CPopupWindowInfo& ref = assigned;
  assigned = ref;
  EXPECT_EQ(assigned, p);

  std::unique_ptr<wxObject> obj(wxCreateDynamicObject("CPopupWindowInfo"));
  ASSERT_NE(wxDynamicCast(obj.get(), CPopupWindowInfo), nullptr);
  EXPECT_EQ(*wxDynamicCast(obj.get(), CPopupWindowInfo), d);
}

TEST(PopupWindowInfo, LayoutMatchesTheIndependentEncoder) {
  const Bytes fixture = loomtest::ReadBytes(loomtest::DataPath("records/events/popup_menubar.bin"));
  ASSERT_FALSE(fixture.empty());
  CPopupWindowInfo p = MenuBarOnly();
  EXPECT_EQ(Written([&](wxSerialize& ar) {
              EXPECT_TRUE(p.Serialize(ar));
              ar.WriteInt(0x5A5A);
            }),
            fixture);

  wxMemoryInputStream in(fixture.data(), fixture.size());
  wxSerialize ar(in);
  CPopupWindowInfo read;
  read.m_bToolBar = true;  // overwritten by the read
  ASSERT_TRUE(read.Serialize(ar));
  EXPECT_EQ(read, MenuBarOnly());
  int tail = 0;
  EXPECT_TRUE(ar.ReadInt(tail));
  EXPECT_EQ(tail, 0x5A5A);
}

TEST(PopupWindowInfo, EveryFlagRoundTripsInItsOwnPlace) {
  // One flag at a time, and the default record: write, read, write again.
  for (int flag = -1; flag < 6; ++flag) {
    CPopupWindowInfo p;
    bool* flags[] = {&p.m_bResizable,  &p.m_bLocationBar, &p.m_bMenuBar,
                     &p.m_bScrollbars, &p.m_bStatusBar,   &p.m_bToolBar};
    if (flag >= 0) *flags[flag] = true;
    const Bytes first = Written([&](wxSerialize& ar) { EXPECT_TRUE(p.Serialize(ar)); });
    // The bool items are the last six, two bytes each, in member order.
    ASSERT_GE(first.size(), 12u);
    for (int k = 0; k < 6; ++k) {
      EXPECT_EQ(first[first.size() - 12 + 2 * k], 'b');
      EXPECT_EQ(first[first.size() - 11 + 2 * k], k == flag ? 1 : 0) << flag << " " << k;
    }
    wxMemoryInputStream in(first.data(), first.size());
    wxSerialize ar(in);
    CPopupWindowInfo read;
    ASSERT_TRUE(read.Serialize(ar));
    EXPECT_EQ(read, p);
    EXPECT_EQ(Written([&](wxSerialize& ar2) { read.Serialize(ar2); }), first);
  }
}

TEST(PopupWindowInfo, CutAtEveryByteFailsCleanly) {
  wxLogNull quiet;
  const Bytes full = loomtest::ReadBytes(loomtest::DataPath("records/events/popup_menubar.bin"));
  const size_t recordEnd = full.size() - 6;
  for (size_t cut = 8; cut < recordEnd; ++cut) {
    const Bytes bytes(full.begin(), full.begin() + cut);
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxSerialize ar(in);
    CPopupWindowInfo p;
    p.m_strHeight = "kept";
    p.m_bToolBar = true;
    EXPECT_FALSE(p.Serialize(ar)) << cut;
    // The height (the fourth string, empty in the fixture) is read whole only
    // from a cut after its item; the tool bar flag is the last item.
    const size_t heightEnd = 8 + 9 + 11 + 11 + 5;
    EXPECT_EQ(p.m_strHeight, cut < heightEnd ? wxString("kept") : wxString());
    EXPECT_TRUE(p.m_bToolBar);
    CPopupWindowInfo copy(p);
    EXPECT_EQ(copy, p);
  }
}

}  // namespace
