// The generator object: a fresh generator's defaults, the elements AddObject
// makes (order, what it takes from the object, the badge of wrapped elements
// only).

#include "core/CoreHooks.h"
#include "core/LoomPage.h"
#include "core/ObjectKind.h"
#include "generator/HtmlGenerator.h"
#include "support/StandIns.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class CTestBadge : public CLoomObject, public CLoomObject::BadgeTarget {
 public:
  wxString target;
  wxString GetBadgeTargetName() const override { return target; }
  void SetBadgeTargetName(const wxString& name) override { target = name; }

 private:
  wxDECLARE_DYNAMIC_CLASS(CTestBadge);
};
LOOMTEST_STAND_IN(CTestBadge, CLoomObject);
LOOM_REGISTER_KIND(CTestBadge, 0, "Unknown", KindRole::Badge, {});

TEST(HtmlGenerator, AFreshGeneratorHoldsTheDefaults) {
  CHtmlGenerator g;
  EXPECT_EQ(g.m_docType, 1);
  EXPECT_EQ(g.m_defaultFontName, "Arial");
  EXPECT_EQ(g.m_defaultFontSize, 10);
  EXPECT_EQ(g.m_lightboxKind, "magnificpopup");
  EXPECT_EQ(g.m_jqueryVersion, 1);
  EXPECT_EQ(g.m_underlineMode, 1);
  EXPECT_EQ(g.m_cacheBustValue, -1);
  EXPECT_TRUE(g.m_numberZIndex);
  EXPECT_TRUE(g.m_objects.empty());
  EXPECT_FALSE(g.HasFailures());
}

TEST(HtmlGenerator, AddObjectKeepsOrderAndOnlyWrappedElementsGetTheBadge) {
  CLoomPage page;
  auto* box = page.AddObject(std::make_unique<CLoomObject>(wxRect(1, 2, 30, 40)));
  box->SetName("Box1");
  box->m_loginVisibility = 3;
  box->m_loginRoles = "editor|admin";
  auto* plain = page.AddObject(std::make_unique<CLoomObject>(wxRect(0, 0, 10, 10)));
  plain->SetName("Plain1");
  auto badge = std::make_unique<CTestBadge>();
  badge->SetName("Badge1");
  badge->target = "Box1";
  page.AddObject(std::move(badge));
  auto savedWriter = CoreHooks().badgeMarkupWriter;
  CoreHooks().badgeMarkupWriter = [](CLoomObject&) { return wxString("<span class=\"badge\">3</span>"); };

  CHtmlGenerator g;
  g.AddObject(box, "<div id=\"Box1\"></div>", wxRect(1, 2, 30, 40), true, true, "s", " a", "c");
  g.AddObject(box, "<div id=\"Box1\"></div>", wxRect(1, 2, 30, 40), false, false, "", "", "");
  g.AddObject(plain, "<p></p>", wxRect(0, 0, 10, 10), true, true, "", "", "");
  CoreHooks().badgeMarkupWriter = savedWriter;

  ASSERT_EQ(g.m_objects.size(), 3u);
  const CHtmlObject& wrapped = *g.m_objects[0];
  EXPECT_EQ(wrapped.m_markup, "<div id=\"Box1\"></div><span class=\"badge\">3</span>");
  EXPECT_TRUE(wrapped.m_relative);
  EXPECT_EQ(wrapped.m_name, "Box1");
  EXPECT_EQ(wrapped.m_rect, wxRect(1, 2, 30, 40));
  EXPECT_EQ(wrapped.m_style, "s");
  EXPECT_EQ(wrapped.m_attributes, " a");
  EXPECT_EQ(wrapped.m_classes, "c");
  EXPECT_EQ(wrapped.m_accessMode, 3);
  EXPECT_EQ(wrapped.m_roles, "editor|admin");
  EXPECT_EQ(wrapped.m_tag, "div");
  // The same object again, unwrapped: its own element, no badge.
  const CHtmlObject& bare = *g.m_objects[1];
  EXPECT_EQ(bare.m_markup, "<div id=\"Box1\"></div>");
  EXPECT_FALSE(bare.m_relative);
  EXPECT_FALSE(bare.m_visible);
  // An object no badge names.
  EXPECT_EQ(g.m_objects[2]->m_markup, "<p></p>");
  EXPECT_FALSE(g.m_objects[2]->m_relative);
}

}  // namespace
