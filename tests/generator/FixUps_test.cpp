// The two fix-ups before a page is written: the script list (cookie script,
// Bootstrap standing in for scroll-spy, jQuery UI effects dropped) and the
// order of the page's objects (master page and header first, background
// slide show and footer last).

#include "generator/HtmlGenerator.h"

#include "core/ObjectKind.h"
#include "generator/PageWriterQueries.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

wxArrayString List(std::initializer_list<const char*> names) {
  wxArrayString list;
  for (const char* name : names) list.Add(name);
  return list;
}

TEST(FixUps, ScriptFiles) {
  struct Case {
    const char* what;
    bool darkToggle;
    wxArrayString before, after;
  };
  const Case cases[] = {
      {"nothing to do", false, List({"jquery.js", "a.js"}), List({"jquery.js", "a.js"})},
      {"effects dropped, Bootstrap for scroll-spy", false,
       List({"jquery-ui.min.js", "jquery.ui.effect.min.js", "scrollspy.min.js"}),
       List({"jquery-ui.min.js", "bootstrap.min.js"})},
      {"only the first scroll-spy replaced", false, List({"scrollspy.min.js", "a.js", "scrollspy.min.js"}),
       List({"bootstrap.min.js", "a.js", "scrollspy.min.js"})},
      {"scroll-spy kept beside Bootstrap", false, List({"scrollspy.min.js", "bootstrap.min.js"}),
       List({"scrollspy.min.js", "bootstrap.min.js"})},
      {"effects kept without jQuery UI", false, List({"jquery.ui.effect.min.js"}),
       List({"jquery.ui.effect.min.js"})},
      {"cookie script added", true, List({"a.js"}), List({"a.js", "lw.cookie.min.js"})},
      {"cookie script once", true, List({"lw.cookie.min.js"}), List({"lw.cookie.min.js"})},
  };
  for (const Case& c : cases) {
    CHtmlGenerator generator;
    generator.m_actToggleDarkScheme = c.darkToggle;
    generator.m_scriptFiles = c.before;
    generator.AdjustScriptFiles();
    EXPECT_EQ(generator.m_scriptFiles, c.after) << c.what;
  }
}

class COrderFake : public CLoomObject, public CPageWriterQueries {
 public:
  int type = 0, position = 0;
  int GetSlideShowType() const override { return type; }
  int GetSectionPosition() const override { return position; }
};

#define ORDER_KIND(cls, id, role, ...)         \
  class cls : public COrderFake {              \
    wxDECLARE_DYNAMIC_CLASS(cls);              \
  };                                           \
  wxIMPLEMENT_DYNAMIC_CLASS(cls, CLoomObject); \
  LOOM_REGISTER_KIND(cls, id, #cls, KindRole::role, {__VA_ARGS__})

ORDER_KIND(CGenOrderMaster, 9601, MasterPage);
ORDER_KIND(CGenOrderHeader, 9602, None, KindTrait::PageSection);
ORDER_KIND(CGenOrderFooter, 9603, PageFooter, KindTrait::PageSection);
ORDER_KIND(CGenOrderSlides, 9604, SlideShow);
ORDER_KIND(CGenOrderGrid, 9605, LayoutGridPro);
ORDER_KIND(CGenOrderPlain, 9606, None);

TEST(FixUps, ObjectOrder) {
  CGenOrderMaster master;
  CGenOrderHeader header;
  CGenOrderFooter footer;
  CGenOrderSlides slides, background;
  background.type = 5;
  CGenOrderGrid grid, fixedGrid;
  fixedGrid.position = 3;
  CGenOrderPlain a, b;
  struct Case {
    const char* what;
    CLoomObjectList before, after;
  };
  const Case cases[] = {
      {"empty", {}, {}},
      {"nothing to move", {&a, &slides, &grid, &b}, {&a, &slides, &grid, &b}},
      {"header first, master second", {&a, &master, &b, &header}, {&header, &master, &a, &b}},
      {"footer before every header goes to the end", {&a, &footer, &header, &b}, {&a, &header, &b, &footer}},
      {"background slides, then the footer grid",
       {&fixedGrid, &background, &a, &slides},
       {&a, &slides, &background, &fixedGrid}},
  };
  for (const Case& c : cases) {
    CLoomObjectList objects = c.before;
    CHtmlGenerator generator;
    generator.OrderPageObjects(objects);
    EXPECT_EQ(objects, c.after) << c.what;
  }
}

}  // namespace
