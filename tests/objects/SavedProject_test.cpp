// A project file written by an earlier build of the program, holding one
// object of every page-object kind with non-default base fields, events,
// animations, several pages and folders, breakpoints and styles. Opening it
// and saving again must give the same bytes: the record code may be
// reorganised, the file format may not change. The fixture names no local
// file (its links are web addresses), so storing file references relative to
// the project's folder leaves its bytes as they are.
//
// LOOM_WRITE_SAVED_PROJECT=<path> makes the test write the file it would
// compare against instead (how the fixture was made).

#include <gtest/gtest.h>
#include <wx/object.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "core/BreakPoint.h"
#include "core/LoomDoc.h"
#include "core/LoomObject.h"
#include "core/LoomPage.h"
#include "core/Style.h"
#include "records/Animation.h"
#include "records/EventEx.h"
#include "records/HyperLinkStyle.h"
#include "support/TestHelpers.h"

namespace {

using Bytes = std::vector<unsigned char>;

const char* const kFixture = LOOM_TEST_DATA_DIR "/objects/v1310_every_kind.lmr";

std::vector<wxString> PageObjectClasses() {
  std::vector<wxString> names;
  for (const wxClassInfo* info = wxClassInfo::GetFirst(); info; info = info->GetNext())
    if (info->IsDynamic() && info->IsKindOf(wxCLASSINFO(CLoomObject)) && wxString(info->GetClassName()) != "CLoomObject")
      names.push_back(info->GetClassName());
  std::sort(names.begin(), names.end());
  return names;
}

// Gives the object's base fields values that differ from their defaults and
// from those of the other objects.
void Vary(CLoomObject& object, int n) {
  object.SetId(n);
  object.SetName(wxString::Format("obj%d", n));
  object.m_rect = wxRect(10 + n, 20 + 2 * n, 100 + n, 40 + n);
  object.m_opacity = 50 + n % 50;
  object.m_customStyle = wxString::Format("color:#%02x0000", n);
  object.m_className = n % 2 ? "lead" : "";
  object.m_bold = n % 3 == 0;
  object.m_linkUrl = n % 4 ? "https://example.org/p" + wxString::Format("%d", n) : wxString();
  object.m_beforeTagCode = "<!-- before \u00e4\u20ac -->";
  CEventEx event;
  event.m_event = "onclick";
  event.m_action = kEventShowEffect;
  event.m_target = "obj1";
  event.m_effect = n % kEventEffectCount;
  event.m_duration = 300 + n;
  object.m_events.push_back(event);
  CAnimation animation;
  animation.m_name = "fadeIn";
  animation.m_duration = 700 + n;
  object.m_animations.push_back(animation);
}

void BuildSite(CLoomDoc& doc) {
  doc.ClearItems();
  int id = 0;
  const std::vector<wxString> classes = PageObjectClasses();
  auto page = [&](const wxString& name) {
    auto item = std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, name, id++);
    item->GetPage()->m_title = "Title of " + name;
    return item;
  };
  CLoomPageItem* first = doc.AddItem(page("index"));
  CLoomPageItem* folder =
      doc.AddItem(std::make_unique<CLoomPageItem>(CLoomPageItem::kFolder, "folder", id++));
  CLoomPageItem* second = folder->AddChild(page("inner"));
  for (size_t i = 0; i < classes.size(); ++i) {
    wxObject* made = wxCreateDynamicObject(classes[i]);
    CLoomObject* object = wxDynamicCast(made, CLoomObject);
    ASSERT_NE(object, nullptr) << classes[i];
    Vary(*object, static_cast<int>(i) + 1);
    (i % 2 ? second : first)->GetPage()->AddObject(std::unique_ptr<CLoomObject>(object));
  }
  CBreakPoint bp;
  bp.width = 640;
  bp.AddObjectState(1, true, wxRect(1, 2, 30, 40), CLoomStyle());
  first->GetPage()->m_breakpoints.push_back(bp);

  auto link = std::make_unique<CHyperLinkStyle>();
  link->m_name = "navlink";
  link->m_color[0] = wxColour(10, 20, 30);
  doc.m_hyperLinkStyles.push_back(std::move(link));
  auto style = std::make_unique<CStyle>();
  style->name = "Quote";
  style->fontFamily = "Georgia";
  doc.m_styles.push_back(std::move(style));
  doc.m_siteAddress = "https://site.example";
  doc.m_mruPage = "inner";
  doc.m_customColours[3] = wxColour(1, 2, 3);
}

}  // namespace

TEST(SavedProject, OpensAndSavesToTheSameBytes) {
  if (const char* target = std::getenv("LOOM_WRITE_SAVED_PROJECT")) {
    CLoomDoc doc;
    BuildSite(doc);
    ASSERT_TRUE(doc.OnSaveDocument(target));
    GTEST_SKIP() << "wrote " << target;
  }
  const Bytes fixture = loomtest::ReadBytes(kFixture);
  ASSERT_GT(fixture.size(), 5000u);

  loomtest::TempDir dir;
  CLoomDoc doc;
  ASSERT_TRUE(doc.OnOpenDocument(kFixture)) << doc.GetFileError();
  ASSERT_EQ(doc.GetItems().size(), 2u);
  EXPECT_EQ(doc.GetItems()[0]->GetPage()->GetObjectCount() +
                doc.GetItems()[1]->GetChildren()[0]->GetPage()->GetObjectCount(),
            44u);  // one of each kind the program had when the file was written
  ASSERT_TRUE(doc.OnSaveDocument(dir.File("again.lmr")));
  EXPECT_TRUE(loomtest::ReadBytes(dir.File("again.lmr")) == fixture);
}
