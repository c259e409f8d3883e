// The page's services: switching breakpoint layouts (every object's record
// comes back byte for byte), the page size, and the page's own files through
// the embedded-file path.

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/mstream.h>

#include <memory>
#include <vector>

#include "core/LoomDoc.h"
#include "core/LoomObject.h"
#include "core/LoomPage.h"
#include "support/TestHelpers.h"
#include "util/Serialize.h"

namespace {

using Bytes = std::vector<unsigned char>;

// The object's record as written by the archive.
Bytes ObjectBytes(CLoomObject& object) {
  wxMemoryOutputStream out;
  {
    wxSerialize ar(out);
    EXPECT_TRUE(object.Serialize(ar));
  }
  Bytes b(out.GetLength());
  if (!b.empty()) out.CopyTo(b.data(), b.size());
  return b;
}

std::vector<Bytes> AllObjectBytes(CLoomPage& page) {
  std::vector<Bytes> all;
  for (size_t i = 0; i < page.GetObjectCount(); ++i) all.push_back(ObjectBytes(*page.GetObject(i)));
  return all;
}

CLoomObject* AddBox(CLoomPage& page, int id, const wxRect& rect, int parent = -1) {
  auto o = std::make_unique<CLoomObject>(rect);
  o->SetId(id);
  o->SetName(wxString::Format("box%d", id));
  o->SetParentId(parent);
  return page.AddObject(std::move(o));
}

// Changes every object so that a layout that is not restored shows.
void Disturb(CLoomPage& page, int shift) {
  for (size_t i = 0; i < page.GetObjectCount(); ++i) {
    CLoomObject* o = page.GetObject(i);
    wxRect r = o->GetRect();
    r.Offset(shift, 2 * shift);
    r.width += shift;
    o->SetRect(r, nullptr);
    o->SetVisible(i % 2 == 0);
    o->GetStyle().fontSize = 10 + shift + int(i);
    o->GetStyle().backgroundColour[0] = wxColour(shift, 0, int(i));
  }
}

class PageServices : public ::testing::Test {
 protected:
  void SetUp() override {
    CBreakPoint::SetHideNewObjects(false);
    page.m_width = 970;
    page.m_height = 1200;
    page.m_fontSize = 13;
    page.m_guides.resize(2);
    page.m_guides[0].horizontal = true;
    page.m_guides[0].position = 40;
    CLoomObject* container = AddBox(page, 1, wxRect(10, 10, 300, 200));
    container->SetVisible(false);  // a hidden container: its child keeps its own flag
    AddBox(page, 2, wxRect(20, 30, 50, 60), 1);
    CLoomObject* text = AddBox(page, 3, wxRect(400, 0, 120, 40));
    text->GetStyle().fontSize = 17;
    CBreakPoint phone;
    phone.width = 480;
    phone.pageWidth = 480;
    CBreakPoint tablet;
    tablet.width = 768;
    tablet.orientation = CBreakPoint::kOrientationLandscape;
    page.m_breakpoints = {phone, tablet};
  }

  CLoomPage page;
};

TEST_F(PageServices, SwitchingLayoutsRestoresEveryObjectByteForByte) {
  const std::vector<Bytes> original = AllObjectBytes(page);

  page.SelectBreakPoint(0);
  EXPECT_EQ(page.m_activeBreakpoint, 0);
  EXPECT_EQ(page.m_width, 480);    // the breakpoint's page width
  EXPECT_EQ(page.m_height, 1200);  // 0 keeps the page's own
  EXPECT_TRUE(page.m_guides.empty());
  // A breakpoint never shown holds no states: every object keeps its values
  // (visible unless "HideNewObjects").
  EXPECT_EQ(AllObjectBytes(page)[2], original[2]);
  Disturb(page, 5);
  page.m_guides.resize(1);
  page.m_fontSize = 20;
  const std::vector<Bytes> atPhone = AllObjectBytes(page);

  page.SelectBreakPoint(1);
  Disturb(page, 9);
  const std::vector<Bytes> atTablet = AllObjectBytes(page);
  EXPECT_NE(atTablet, atPhone);

  page.SelectBreakPoint(-1);
  EXPECT_EQ(AllObjectBytes(page), original);
  EXPECT_EQ(page.m_width, 970);
  EXPECT_EQ(page.m_height, 1200);
  EXPECT_EQ(page.m_fontSize, 13);
  ASSERT_EQ(page.m_guides.size(), 2u);
  EXPECT_EQ(page.m_guides[0].position, 40);
  EXPECT_FALSE(page.GetObject(0)->IsVisible());
  EXPECT_FALSE(page.GetObject(1)->IsVisible());  // hidden through its container only

  page.SelectBreakPoint(0);
  EXPECT_EQ(AllObjectBytes(page), atPhone);
  EXPECT_EQ(page.m_fontSize, 20);
  EXPECT_EQ(page.m_guides.size(), 1u);
  page.SelectBreakPoint(1);
  EXPECT_EQ(AllObjectBytes(page), atTablet);
  page.SelectBreakPoint(-1);
  EXPECT_EQ(AllObjectBytes(page), original);

  // Each breakpoint holds one state per object, however often it was left.
  EXPECT_EQ(page.m_breakpoints[0].states.size(), 3u);
  EXPECT_EQ(page.m_breakpoints[1].states.size(), 3u);
}

TEST_F(PageServices, SelectingTheCurrentOrAMissingIndexDoesNothing) {
  const std::vector<Bytes> original = AllObjectBytes(page);
  for (int index : {-1, 2, 99, -2}) {
    page.SelectBreakPoint(index);
    EXPECT_EQ(page.m_activeBreakpoint, -1) << index;
    EXPECT_TRUE(page.m_defaultLayout.states.empty()) << index;
  }
  page.SelectBreakPoint(1);
  Disturb(page, 3);
  const std::vector<Bytes> atTablet = AllObjectBytes(page);
  page.SelectBreakPoint(1);  // the current one: its state is not stored nor reapplied
  EXPECT_TRUE(page.m_breakpoints[1].states.empty());
  EXPECT_EQ(AllObjectBytes(page), atTablet);
  page.SelectBreakPoint(-1);
  EXPECT_EQ(AllObjectBytes(page), original);
}

TEST_F(PageServices, KeepingTheDefaultLayoutLeavesItUnchanged) {
  const std::vector<Bytes> original = AllObjectBytes(page);
  page.SelectBreakPoint(0);
  page.SelectBreakPoint(-1);
  Disturb(page, 4);  // changed in the default layout, then left without storing it
  page.SelectBreakPoint(1, 0, false, true);
  page.SelectBreakPoint(-1);
  EXPECT_EQ(AllObjectBytes(page), original);
}

TEST_F(PageServices, FindsAndReportsBreakpoints) {
  EXPECT_EQ(page.FindBreakpoint(480, 0), 0);
  EXPECT_EQ(page.FindBreakpoint(768, CBreakPoint::kOrientationLandscape), 1);
  EXPECT_EQ(page.FindBreakpoint(768, 0), -1);
  int orientation = 7;
  EXPECT_EQ(page.GetActiveBreakpoint(orientation), -1);
  EXPECT_EQ(orientation, 0);
  page.SelectBreakPoint(1);
  EXPECT_EQ(page.GetActiveBreakpoint(orientation), 768);
  EXPECT_EQ(orientation, CBreakPoint::kOrientationLandscape);
}

TEST_F(PageServices, PageSizeFollowsContentOnlyWithAutomaticSize) {
  EXPECT_EQ(page.GetPageSize(), wxSize(970, 1200));
  page.m_autoSize = true;
  wxRect extent;
  for (size_t i = 0; i < page.GetObjectCount(); ++i) extent.Union(page.GetObject(i)->GetBoundingRect());
  EXPECT_EQ(page.GetPageSize(), wxSize(extent.GetRight() + 1, extent.GetBottom() + 1));
  EXPECT_EQ(page.GetPageSize(), wxSize(520, 210));
  CLoomPage empty;
  empty.m_autoSize = true;
  EXPECT_EQ(empty.GetPageSize(), wxSize(empty.m_width, empty.m_height));
}

TEST(PageFiles, FileReferencesByIndex) {
  CLoomPage page;
  page.m_backgroundImage = "back.png";
  page.m_favIcons = "16.png|32.png|64.png";
  ASSERT_EQ(page.GetFileCount(), 4);
  EXPECT_EQ(page.GetFile(0), "back.png");
  EXPECT_EQ(page.GetFile(2), "32.png");
  EXPECT_EQ(page.GetFile(4), "");
  page.SetFile(2, "a|b.png");  // would shift the 64 pixel icon
  EXPECT_EQ(page.m_favIcons, "16.png|a%7Cb.png|64.png");
  EXPECT_EQ(page.GetFile(3), "64.png");
  page.SetFile(9, "x.png");
  EXPECT_EQ(page.m_favIcons, "16.png|a%7Cb.png|64.png");
  CLoomPage icons;
  icons.SetFile(3, "64.png");
  EXPECT_EQ(icons.m_favIcons, "||64.png");
  EXPECT_EQ(icons.GetFile(1), "");
  // Setting every icon back to empty (as reading a page without icons does)
  // leaves the field empty, not "||".
  icons.SetFile(3, "");
  EXPECT_EQ(icons.m_favIcons, "");
  CLoomPage none;
  for (int i = 1; i < CLoomPage::kPageFileCount; ++i) none.SetFile(i, none.GetFile(i));
  EXPECT_EQ(none.m_favIcons, "");
}

TEST(PageFiles, PageFilesTravelThroughTheEmbeddedFilePath) {
  loomtest::TempDir source, target;
  ASSERT_TRUE(loomtest::WriteText(source.File("back.png"), "BACKGROUND"));
  ASSERT_TRUE(wxFileName::Mkdir(source.File("icons"), wxS_DIR_DEFAULT, 0));
  ASSERT_TRUE(loomtest::WriteText(source.File("icons/back.png"), "ICON"));  // same name, other file

  CLoomDoc writerDoc;
  CLoomPage page(&writerDoc);
  page.m_backgroundImage = source.File("back.png");
  page.m_favIcons = source.File("icons/back.png") + "||";
  wxMemoryOutputStream out;
  {
    wxSerialize ar(out);
    ASSERT_TRUE(page.SerializeFiles(ar));
    ASSERT_TRUE(ar.WriteString("end"));  // the reader stops exactly where the writer did
  }

  CLoomDoc readerDoc;
  readerDoc.SetTemplateDataFolder(target.Path());
  CLoomPage copy(&readerDoc);
  wxMemoryInputStream in(out);
  wxSerialize ar(in);
  ASSERT_TRUE(copy.SerializeFiles(ar));
  wxString end;
  ASSERT_TRUE(ar.ReadString(end));
  EXPECT_EQ(end, "end");
  EXPECT_EQ(copy.GetFile(0), target.File("back.png"));
  EXPECT_EQ(loomtest::ReadText(copy.GetFile(0)), "BACKGROUND");
  ASSERT_NE(copy.GetFile(1), copy.GetFile(0));
  EXPECT_TRUE(copy.GetFile(1).StartsWith(target.Path()));
  EXPECT_EQ(loomtest::ReadText(copy.GetFile(1)), "ICON");
  EXPECT_EQ(copy.GetFile(2), "");
  EXPECT_EQ(copy.GetFile(3), "");

  CLoomPage detached;  // no document: nothing to write through
  wxMemoryOutputStream none;
  wxSerialize noneAr(none);
  EXPECT_FALSE(detached.SerializeFiles(noneAr));
}

TEST(PageFiles, ObjectsModifiedAndSiteChangedReachEveryObject) {
  CLoomPage page;
  AddBox(page, 1, wxRect(0, 0, 10, 10));
  page.SetObjectsModified(true);
  EXPECT_EQ(page.m_objectsModified, (std::array<wxByte, 3>{1, 1, 1}));
  page.SetObjectsModified(false);
  EXPECT_EQ(page.m_objectsModified, (std::array<wxByte, 3>{0, 0, 0}));
  page.NotifySiteChanged();  // no object class here reacts; it must simply reach them safely
}

}  // namespace
