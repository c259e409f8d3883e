// Children of containers: a container writing its children through a private
// generator (element numbering across the levels, the list lent to the
// container), the rectangle each child is written with, and which objects of
// the list become elements.

#include "GoldenFile.h"
#include "core/ObjectKind.h"
#include "generator/HtmlGenerator.h"
#include "generator/PageWriterQueries.h"
#include "records/EventEx.h"
#include "support/StandIns.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A page object with set answers.
class CChildObject : public CLoomObject, public CPageWriterQueries {
 public:
  wxString markup = "m";
  wxRect drawRect{0, 0, 0, 0};
  bool ownRect = false, borderBox = false, wrapped = true;
  int border = 0, padding[4] = {0, 0, 0, 0}, margin[4] = {0, 0, 0, 0};  // top, right, bottom, left
  int position = kSectionInFlow;
  wxString wrapperStyle, wrapperText, wrapperClasses;
  bool flowAsked = false;
  CLoomObjectList* listSeen = nullptr;

  wxString GetHTML(bool, bool flowLayout) override {
    flowAsked = flowLayout;
    listSeen = m_extraObjects;
    return markup;
  }
  wxRect GetDrawRect() const override { return drawRect; }
  bool UsesOwnRectForLayout() const override { return ownRect; }
  bool IsBorderBox() const override { return borderBox; }
  bool HasOuterWrapper() const override { return wrapped; }
  int GetBorderWidth(int) const override { return border; }
  int GetBorderWidthRight(int) const override { return border; }
  int GetBorderWidthBottom(int) const override { return border; }
  int GetBorderWidthLeft(int) const override { return border; }
  int GetPaddingTop() const override { return padding[0]; }
  int GetPaddingRight() const override { return padding[1]; }
  int GetPaddingBottom() const override { return padding[2]; }
  int GetPaddingLeft() const override { return padding[3]; }
  int GetMarginTop() const override { return margin[0]; }
  int GetMarginRight() const override { return margin[1]; }
  int GetMarginBottom() const override { return margin[2]; }
  int GetMarginLeft() const override { return margin[3]; }
  int GetSectionPosition() const override { return position; }
  wxString GetWrapperStyle() const override { return wrapperStyle; }
  wxString GetWrapperExtraText() const override { return wrapperText; }
  wxString GetWrapperClasses() const override { return wrapperClasses; }
  int GetTextAlign() const override { return -1; }
  int GetSizeMode() const override { return m_sizeMode; }
  wxDECLARE_DYNAMIC_CLASS(CChildObject);
};
LOOMTEST_STAND_IN(CChildObject, CLoomObject);

#define CHILD_KIND(NAME, ROLE, ...)     \
  class NAME : public CChildObject {     \
    wxDECLARE_DYNAMIC_CLASS(NAME);      \
  };                                    \
  LOOMTEST_STAND_IN(NAME, CChildObject); \
  LOOM_REGISTER_KIND(NAME, 0, "Unknown", ROLE, __VA_ARGS__)
CHILD_KIND(CChildFooter, KindRole::PageFooter, {});
CHILD_KIND(CChildGrid, KindRole::LayoutGridPro, {});
CHILD_KIND(CChildFlexBox, KindRole::FlexBoxContainer, {});
CHILD_KIND(CChildInput, KindRole::None, {KindTrait::TextInput});
CHILD_KIND(CChildText, KindRole::Text, {});

// A container: its markup holds its children, written through a private
// generator of its own with the offset of its inside.
class CChildForm : public CChildObject {
 public:
  std::vector<CLoomObject*> children;
  bool flow = false;
  wxString GetHTML(bool noCustomCode, bool flowLayout) override {
    CChildObject::GetHTML(noCustomCode, flowLayout);
    CHtmlGenerator inner;
    inner.m_flowLayout = flow;
    const wxPoint offset(-(m_rect.x + border), -(m_rect.y + border));
    return "<form id=\"" + GetName() + "\">\r\n" +
           inner.GetObjectsHtml(nullptr, children, offset, true, true) + "</form>";
  }
  wxDECLARE_DYNAMIC_CLASS(CChildForm);
};
LOOMTEST_STAND_IN(CChildForm, CChildObject);
LOOM_REGISTER_KIND(CChildForm, 0, "Unknown", KindRole::Form, {KindTrait::Container});

template <class T = CChildObject>
std::unique_ptr<T> Make(const wxString& name, int id, const wxRect& rect) {
  auto object = std::make_unique<T>();
  object->SetName(name);
  object->SetId(id);
  object->m_rect = rect;
  object->drawRect = rect;
  return object;
}

TEST(ContainerChildren, ContainerWritesItsChildrenFirst) {
  auto form = Make<CChildForm>("Form1", 1, wxRect(100, 50, 400, 300));
  form->border = 2;
  auto heading = Make("Heading1", 2, wxRect(120, 60, 200, 40));
  heading->markup = "<h1 id=\"Heading1\">Title</h1>";
  heading->SetParentId(1);
  auto text = Make("Text1", 3, wxRect(110, 150, 300, 100));
  text->markup = "<div id=\"Text1\">$Z_INDEX$</div>";
  text->SetParentId(1);
  text->padding[0] = text->padding[2] = 5;
  text->wrapperStyle = "overflow:hidden;";
  text->wrapperClasses = "card";
  text->wrapperText = " data-a=\"1\"";
  form->children = {heading.get(), text.get()};

  CHtmlGenerator page;
  CHtmlGenerator::ResetElementCounter();
  const CLoomObjectList top = {form.get()};
  const wxString body = page.GetObjectsHtml(nullptr, top, wxPoint(0, 0), false, false);
  EXPECT_TRUE(loomtest::golden::MatchesGoldenFile(body, "wrapper/children.html"));
  EXPECT_EQ(CHtmlGenerator::GetElementCounter(), 3);
  // The container saw the list being written while it made its markup, and
  // has none afterwards; its children did not.
  EXPECT_EQ(form->listSeen, &top);
  EXPECT_EQ(form->m_extraObjects, nullptr);
  EXPECT_EQ(heading->listSeen, nullptr);
}

TEST(ContainerChildren, FlowContainerPassesItsLayout) {
  auto form = Make<CChildForm>("Layer1", 1, wxRect(0, 0, 400, 300));
  form->flow = true;
  auto text = Make("Text1", 2, wxRect(0, 0, 300, 50));
  text->m_sizeMode = 1;
  text->SetParentId(1);
  form->children = {text.get()};
  CHtmlGenerator::ResetElementCounter();
  const wxString markup = form->GetHTML(false, false);
  EXPECT_TRUE(text->flowAsked);
  EXPECT_TRUE(markup.Contains("<div id=\"lw_Text1\" style=\"display:block;width:100%;z-index:0;\">"))
      << markup;
}

TEST(ContainerChildren, RectangleOfAChild) {
  struct Case {
    const char* what;
    void (*setup)(CChildObject&);
    wxPoint offset;
    wxRect expected;
  } cases[] = {
      {"plain, moved by the offset", [](CChildObject&) {}, wxPoint(-100, -50), wxRect(0, 0, 200, 100)},
      {"borders, paddings and margins come off",
       [](CChildObject& o) {
         o.border = 1;
         o.padding[0] = 2, o.padding[1] = 3, o.padding[2] = 4, o.padding[3] = 5;
         o.margin[0] = 10, o.margin[1] = 20, o.margin[2] = 30, o.margin[3] = 40;
       },
       wxPoint(0, 0), wxRect(100, 50, 200 - 2 - 8 - 60, 100 - 2 - 6 - 40)},
      {"a border-box keeps borders and paddings",
       [](CChildObject& o) {
         o.borderBox = true;
         o.border = 1;
         o.padding[0] = 2;
         o.margin[3] = 7;
       },
       wxPoint(0, 0), wxRect(100, 50, 193, 100)},
      {"a turned object keeps its margins",
       [](CChildObject& o) {
         o.m_rotation = 30;
         o.border = 1;
         o.margin[0] = 10;
       },
       wxPoint(0, 0), wxRect(100, 50, 198, 98)},
      {"the drawn extent, unless the own rectangle is asked for",
       [](CChildObject& o) { o.drawRect = wxRect(90, 40, 220, 120); }, wxPoint(0, 0),
       wxRect(90, 40, 220, 120)},
      {"own rectangle",
       [](CChildObject& o) {
         o.drawRect = wxRect(90, 40, 220, 120);
         o.ownRect = true;
       },
       wxPoint(0, 0), wxRect(100, 50, 200, 100)},
      {"a negative width is normalised", [](CChildObject& o) { o.drawRect = wxRect(300, 50, -20, 100); },
       wxPoint(0, 0), wxRect(279, 50, 22, 100)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto child = Make("A", 1, wxRect(100, 50, 200, 100));
    c.setup(*child);
    CHtmlGenerator generator;
    generator.GetObjectsHtml(nullptr, {child.get()}, c.offset, true, true);
    ASSERT_EQ(generator.m_objects.size(), 1u);
    EXPECT_EQ(generator.m_objects[0]->m_rect, c.expected);
  }
}

// Which objects of the list become elements: attachment, the two flags,
// footers. The objects themselves stay as they were.
TEST(ContainerChildren, SelectionOfTheListedObjects) {
  std::vector<std::unique_ptr<CChildObject>> owned;
  const auto add = [&](std::unique_ptr<CChildObject> o, int parent, int attached) {
    o->SetParentId(parent);
    o->m_hostObjectId = attached;
    owned.push_back(std::move(o));
  };
  add(Make("Free", 1, wxRect(0, 0, 5, 5)), -1, -1);
  add(Make("Child", 2, wxRect(0, 0, 5, 5)), 9, -1);
  add(Make("AttachedInList", 3, wxRect(0, 0, 5, 5)), 9, 1);
  add(Make("AttachedElsewhere", 4, wxRect(0, 0, 5, 5)), 9, 77);
  add(Make<CChildInput>("InputAttached", 5, wxRect(0, 0, 5, 5)), -1, 77);
  add(Make("TopAttached", 6, wxRect(0, 0, 5, 5)), -1, 77);
  add(Make<CChildFooter>("Footer", 7, wxRect(0, 0, 5, 5)), -1, -1);
  // The group id is no attachment, even when it equals a listed object's id.
  add(Make("Grouped", 8, wxRect(0, 0, 5, 5)), 9, -1);
  owned.back()->m_secondId = 1;
  const int positions[] = {kSectionInFlow, kSectionHeaderFixed, kSectionFooterFixed, kSectionFooterFloating,
                           kSectionSticky};
  for (int p : positions) {
    auto grid = Make<CChildGrid>("Grid" + wxString::Format("%d", p), 10 + p, wxRect(0, 0, 5, 5));
    grid->position = p;
    add(std::move(grid), -1, -1);
    auto flex = Make<CChildFlexBox>("Flex" + wxString::Format("%d", p), 20 + p, wxRect(0, 0, 5, 5));
    flex->position = p;
    add(std::move(flex), -1, -1);
  }
  CLoomObjectList list;
  for (auto& o : owned) list.push_back(o.get());

  const auto written = [&](bool addDetached, bool includeFooters) {
    CHtmlGenerator generator;
    generator.GetObjectsHtml(nullptr, list, wxPoint(0, 0), addDetached, includeFooters);
    wxString names;
    for (const auto& e : generator.m_objects) names += e->m_name + " ";
    return names.Trim();
  };
  EXPECT_EQ(written(true, true),
            "Free Child AttachedElsewhere InputAttached TopAttached Footer Grouped Grid0 Flex0 Grid1 Flex1 Grid2 "
            "Flex2 Grid3 "
            "Flex3 Grid4 Flex4");
  EXPECT_EQ(written(false, false), "Free TopAttached Grid0 Flex0 Grid1 Flex1 Grid4 Flex4");
  EXPECT_EQ(written(false, true),
            "Free TopAttached Footer Grid0 Flex0 Grid1 Flex1 Grid2 Flex2 Grid3 Flex3 Grid4 Flex4");
  // Generating leaves the attachments of the site's objects alone.
  EXPECT_EQ(owned[2]->m_hostObjectId, 1);
  EXPECT_EQ(owned[5]->m_hostObjectId, 77);
}

// Text objects carry the shop attributes of their events on the wrapper.
TEST(ContainerChildren, WrapperAttributesOfTextsWithShopEvents) {
  CEventEx buy;
  buy.m_event = "onclick";
  buy.m_action = kEventEcommerce;
  buy.m_y = 6;
  buy.m_code = "P1";
  auto text = Make<CChildText>("Text1", 1, wxRect(0, 0, 5, 5));
  auto other = Make("Other1", 2, wxRect(0, 0, 5, 5));
  for (CChildObject* o : {static_cast<CChildObject*>(text.get()), other.get()}) {
    o->wrapperText = " data-w=\"1\"";
    o->m_events.push_back(buy);
  }
  CHtmlGenerator generator;
  generator.GetObjectsHtml(nullptr, {text.get(), other.get()}, wxPoint(0, 0), true, true);
  ASSERT_EQ(generator.m_objects.size(), 2u);
  EXPECT_EQ(
      generator.m_objects[0]->m_attributes,
      " data-w=\"1\" data-ecommerce-platform=\"vibracartpro\" data-product-id=\"P1\" data-currency=\"\"");
  EXPECT_EQ(generator.m_objects[1]->m_attributes, " data-w=\"1\"");
}

TEST(ContainerChildren, EmptyList) {
  CHtmlGenerator generator;
  EXPECT_EQ(generator.GetObjectsHtml(nullptr, {}, wxPoint(5, 5), true, true), wxString());
}

}  // namespace
