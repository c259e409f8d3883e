// The attached-object id while pages are written: edit boxes, combo boxes,
// spinners and every kind derived from them keep it; ClearObjectIndex resets
// it for all other objects.

#include <gtest/gtest.h>

#include <memory>

#include "core/LinkStrings.h"
#include "core/LoomObject.h"

namespace {

TEST(ObjectIndex, ClearedUnlessTheKindKeepsIt) {
  struct Case {
    const char* className;
    bool keeps;
  };
  const Case cases[] = {
      {"CWebEditbox", true},
      {"CWebCombobox", true},
      {"CWebjQuerySpinner", true},
      {"CWebInputGroup", true},
      {"CWebLabel", true},
      {"CWebSearch", true},
      {"CWebjQueryAutoComplete", true},
      {"CWebjQueryDatePicker", true},
      {"CWebText", false},
      {"CWebButton", false},
      {"CWebLayer", false},
      {"CLoomObject", false},
  };
  for (const Case& c : cases) {
    std::unique_ptr<CLoomObject> object(wxDynamicCast(wxCreateDynamicObject(c.className), CLoomObject));
    ASSERT_NE(object, nullptr) << c.className;
    object->m_hostObjectId = 12;
    ClearObjectIndex(object.get());
    EXPECT_EQ(object->m_hostObjectId, c.keeps ? 12 : -1) << c.className;
  }
  ClearObjectIndex(nullptr);  // nothing to do
}

}  // namespace
