// The kind registry: roles and traits follow the class chain the way IsKindOf
// does, a class without a kind of its own answers with its nearest registered
// base, type ids and names come from the registration, and a class test by an
// unregistered name fails loudly. Also guards the rule that core never names
// a page-object class in a string.
#include "core/ObjectKind.h"
#include "core/LoomObject.h"

#include <gtest/gtest.h>
#include <wx/debug.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// A container kind, a kind derived from it with a role and trait of its own
// and two type variants, a class derived from that with no kind of its own,
// and an unrelated kind with neither role nor trait.
class CKindTestHolder : public CLoomObject {
  wxDECLARE_DYNAMIC_CLASS(CKindTestHolder);
};
wxIMPLEMENT_DYNAMIC_CLASS(CKindTestHolder, CLoomObject);
LOOM_REGISTER_KIND(CKindTestHolder, 901, "Holder", KindRole::Form, {KindTrait::PanelContainer});

class CKindTestCarousel : public CKindTestHolder {
  wxDECLARE_DYNAMIC_CLASS(CKindTestCarousel);
};
wxIMPLEMENT_DYNAMIC_CLASS(CKindTestCarousel, CKindTestHolder);
LOOM_REGISTER_KIND(CKindTestCarousel, 902, "Carousel", KindRole::Carousel, {KindTrait::GridLayout},
                   {{903, "CarouselA"}, {904, "CarouselB"}});

class CKindTestCarouselChild : public CKindTestCarousel {
  wxDECLARE_DYNAMIC_CLASS(CKindTestCarouselChild);
};
wxIMPLEMENT_DYNAMIC_CLASS(CKindTestCarouselChild, CKindTestCarousel);

class CKindTestPlain : public CLoomObject {
  wxDECLARE_DYNAMIC_CLASS(CKindTestPlain);
};
wxIMPLEMENT_DYNAMIC_CLASS(CKindTestPlain, CLoomObject);
LOOM_REGISTER_KIND(CKindTestPlain, 905, "Plain", KindRole::None, {});

namespace {

TEST(ObjectKind, RolesAndTraitsFollowTheClassChain) {
  const CLoomObject base;
  const CKindTestHolder holder;
  const CKindTestCarousel carousel;
  const CKindTestCarouselChild child;
  const CKindTestPlain plain;
  struct Case {
    const CLoomObject* object;
    bool form, carouselRole, panels, grid;
  } cases[] = {
      {&base, false, false, false, false},  {&holder, true, false, true, false},
      {&carousel, true, true, true, true},  {&child, true, true, true, true},
      {&plain, false, false, false, false}, {nullptr, false, false, false, false},
  };
  for (const Case& c : cases) {
    const std::string name =
        c.object ? wxString(c.object->GetClassInfo()->GetClassName()).utf8_string() : "null";
    EXPECT_EQ(IsKind(c.object, KindRole::Form), c.form) << name;
    EXPECT_EQ(IsKind(c.object, KindRole::Carousel), c.carouselRole) << name;
    EXPECT_EQ(HasTrait(c.object, KindTrait::PanelContainer), c.panels) << name;
    EXPECT_EQ(HasTrait(c.object, KindTrait::GridLayout), c.grid) << name;
    EXPECT_FALSE(IsKind(c.object, KindRole::Text)) << name;
    EXPECT_FALSE(HasTrait(c.object, KindTrait::TextInput)) << name;
  }
}

TEST(ObjectKind, OnlyTheRegisteringClassIsExactlyItsRole) {
  const CKindTestHolder holder;
  const CKindTestCarousel carousel;
  const CKindTestCarouselChild child;
  EXPECT_TRUE(IsExactlyKind(&carousel, KindRole::Carousel));
  EXPECT_FALSE(IsExactlyKind(&child, KindRole::Carousel));
  EXPECT_FALSE(IsExactlyKind(&carousel, KindRole::Form));
  EXPECT_TRUE(IsExactlyKind(&holder, KindRole::Form));
  EXPECT_FALSE(IsExactlyKind(nullptr, KindRole::Form));
}

TEST(ObjectKind, TypeIdsAndNamesComeFromTheRegistration) {
  const CLoomObject base;
  const CKindTestHolder holder;
  const CKindTestCarousel carousel;
  const CKindTestCarouselChild child;
  EXPECT_EQ(base.GetType(), 0);
  EXPECT_EQ(base.GetTypeName(), "Unknown");
  EXPECT_EQ(holder.GetType(), 901);
  EXPECT_EQ(holder.GetTypeName(), "Holder");
  EXPECT_EQ(carousel.GetType(), 902);
  EXPECT_EQ(carousel.GetTypeName(), "Carousel");
  // A class without a kind of its own answers with its nearest registered base.
  EXPECT_EQ(&KindOf(child), &KindOf(carousel));
  EXPECT_EQ(child.GetType(), 902);

  const CObjectKind& kind = KindOf(carousel);
  EXPECT_EQ(kind.base, &KindOf(holder));
  EXPECT_EQ(kind.base->base, &KindOf(base));
  EXPECT_EQ(kind.TypeIdOf(0), 902);
  EXPECT_EQ(kind.TypeIdOf(1), 903);
  EXPECT_EQ(kind.TypeNameOf(2), "CarouselB");
  EXPECT_EQ(kind.TypeIdOf(3), 902);  // no such variant: the kind's own
}

TEST(ObjectKind, LookUpByClassNameAndByRole) {
  const CObjectKind* carousel = FindKind("CKindTestCarousel");
  ASSERT_NE(carousel, nullptr);
  EXPECT_EQ(carousel->classInfo, wxCLASSINFO(CKindTestCarousel));
  EXPECT_EQ(FindKind("CKindTestCarouselChild"), nullptr);  // registered with wx, but no kind
  EXPECT_EQ(FindKind("CNoSuchKind"), nullptr);
  // Other test kinds of this executable register the carousel role too: the
  // first registered answers.
  const CObjectKind* firstCarousel = FindKindWithRole(KindRole::Carousel);
  ASSERT_NE(firstCarousel, nullptr);
  EXPECT_EQ(firstCarousel->role, KindRole::Carousel);
  EXPECT_EQ(FindKindWithRole(KindRole::PayPal), nullptr);  // no kind of the core tests has it
  EXPECT_EQ(FindKindWithRole(KindRole::None), nullptr);

  std::vector<std::string> names;
  for (const CObjectKind* kind : AllKinds()) names.push_back(kind->className);
  for (const char* expected : {"CLoomObject", "CKindTestHolder", "CKindTestCarousel", "CKindTestPlain"})
    EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;
}

int g_asserts = 0;
void CountAssert(const wxString&, int, const wxString&, const wxString&, const wxString&) { ++g_asserts; }

TEST(ObjectKind, ClassTestByAnUnregisteredNameFailsLoudly) {
  const CKindTestCarouselChild child;
  EXPECT_TRUE(child.IsOfClass("CKindTestHolder"));
  EXPECT_TRUE(child.IsOfClass(wxString("CKindTestCarousel")));
  EXPECT_TRUE(child.IsOfClass("CLoomObject"));
  EXPECT_FALSE(child.IsOfClass("CKindTestPlain"));

  g_asserts = 0;
  wxAssertHandler_t previous = wxSetAssertHandler(CountAssert);
  const bool literal = child.IsOfClass("CKindTestMisspelt");
  const bool text = child.IsOfClass(wxString("CKindTestCarouselChild"));  // a class, but not a kind
  wxSetAssertHandler(previous);
  EXPECT_FALSE(literal);
  EXPECT_FALSE(text);
  EXPECT_EQ(g_asserts, 2);
}

// Core asks kinds for roles and traits; it never tests a page-object class by
// a name in a string, where a misspelt name would silently answer false.
TEST(ObjectKind, CoreNamesNoPageObjectClassInAString) {
  namespace fs = std::filesystem;
  const fs::path core = fs::path(LOOM_SOURCE_DIR) / "src" / "core";
  ASSERT_TRUE(fs::is_directory(core)) << core;
  int files = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(core)) {
    const std::string ext = entry.path().extension().string();
    if (ext != ".cpp" && ext != ".h") continue;
    ++files;
    std::ifstream in(entry.path());
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      for (const char* literal : {"\"CWeb", "\"CDraw"})
        EXPECT_EQ(line.find(literal), std::string::npos)
            << entry.path().filename().string() << ":" << number << ": " << line;
    }
  }
  EXPECT_GT(files, 40);
}

}  // namespace
